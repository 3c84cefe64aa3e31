#pragma once
// The link's two status texts that the main window shows: the status line and the device identity.
// Each change is shown at once by the main window attached to the link, if any.

#include <cstdint>
#include <string>

class DeviceSession;

struct LinkTexts {
  std::string LinkLabel = "设备未连接";     // in the original wording: the window shows it in its language
  std::uint32_t LinkLabelColor = 0x000000;  // 0xRRGGBB; kept when only the text changes
  std::string DeviceIDLabel;
};

// Sets the status text and keeps its colour.
void SetLinkLabel(DeviceSession& session, std::string text);
// Sets the status text and its colour (0xRRGGBB).
void SetLinkLabel(DeviceSession& session, std::string text, std::uint32_t color);
void SetDeviceIDLabel(DeviceSession& session, std::string text);
