#include "port_refusal.h"

#include <windows.h>

#include "ui_text.h"

namespace {

// Ports from COM10 up open only by their name in the device namespace; the lower ones take it too.
constexpr char DeviceNamespace[] = "\\\\.\\";

std::string RefusalForError(const std::string& name, DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return FillText(UiText("Panel", "%1 is not present on this computer"), {name});
    case ERROR_ACCESS_DENIED:
      // Windows opens a serial port for one program at a time and tells the next one exactly this.
      return FillText(UiText("Panel", "access denied: another program may be using %1"), {name});
    case ERROR_SHARING_VIOLATION:
    case ERROR_BUSY: return UiText("Panel", "in use by another program");
    default: return FillText(UiText("Panel", "Windows refused to open %1 (error %2)"), {name, std::to_string(error)});
  }
}

}  // namespace

std::string PortRefusalReason(const std::string& name) {
  if (name.empty()) return UiText("Panel", "no port name given");
  const std::string path = name.rfind(DeviceNamespace, 0) == 0 ? name : DeviceNamespace + name;
  // Opened as the serial port itself is: for reading and writing, shared with nobody.
  const HANDLE port = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (port == INVALID_HANDLE_VALUE) return RefusalForError(name, GetLastError());
  CloseHandle(port);
  return FillText(UiText("Panel", "%1 opens now: it was busy a moment ago"), {name});
}
