/*
 * Stores the link's status line, its colour and the device identity in the session, and has the
 * attached window, if any, show each change at once.
 */
#include "link_texts.h"

#include <utility>

#include "device_session.h"
#include "link_session.h"

namespace {

void Changed(DeviceSession& s) {
  if (LinkWindow* window = AttachedLinkWindow(s)) window->ShowLinkTexts();
}

}  // namespace

void SetLinkLabel(DeviceSession& s, std::string text) {
  s.texts.LinkLabel = std::move(text);
  Changed(s);
}

void SetLinkLabel(DeviceSession& s, std::string text, std::uint32_t color) {
  s.texts.LinkLabelColor = color;
  SetLinkLabel(s, std::move(text));
}

void SetDeviceIDLabel(DeviceSession& s, std::string text) {
  s.texts.DeviceIDLabel = std::move(text);
  Changed(s);
}
