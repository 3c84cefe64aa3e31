#include "port_refusal.h"

#include <windows.h>

namespace {

// Ports from COM10 up open only by their name in the device namespace; the lower ones take it too.
constexpr char DeviceNamespace[] = "\\\\.\\";

std::string RefusalForError(const std::string& name, DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return name + " is not present on this computer";
    case ERROR_ACCESS_DENIED:
      // Windows opens a serial port for one program at a time and tells the next one exactly this.
      return "access denied: another program may be using " + name;
    case ERROR_SHARING_VIOLATION:
    case ERROR_BUSY: return "in use by another program";
    default: return "Windows refused to open " + name + " (error " + std::to_string(error) + ")";
  }
}

}  // namespace

std::string PortRefusalReason(const std::string& name) {
  if (name.empty()) return "no port name given";
  const std::string path = name.rfind(DeviceNamespace, 0) == 0 ? name : DeviceNamespace + name;
  // Opened as the serial port itself is: for reading and writing, shared with nobody.
  const HANDLE port = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (port == INVALID_HANDLE_VALUE) return RefusalForError(name, GetLastError());
  CloseHandle(port);
  return name + " opens now: it was busy a moment ago";
}
