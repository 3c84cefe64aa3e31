#pragma once
// Channel 9 doubles as the device's command and status area. These are the addresses the link
// itself treats specially, the codes it sends to the link-control address, and the single values
// that the panel's own rules (beyond their table rows) name.

#include <cstdint>

#include "param_image.h"

inline constexpr ParamAddress PresetNameAddress = 0x0900;      // read with the slot; reply: the name
inline constexpr ParamAddress PresetSaveAddress = 0x0901;      // slot and name
inline constexpr ParamAddress PresetRecallAddress = 0x0902;    // value = preset slot
inline constexpr int PresetSlotCount = 15;                     // the device's presets, slots 0..14
inline constexpr int PresetNameChars = 20;                     // the longest preset name
inline constexpr ParamAddress SystemPasswordAddress = 0x0904;  // 6 digits
inline constexpr ParamAddress PanelPasswordAddress = 0x0905;   // 4 digits
inline constexpr ParamAddress ChannelUploadAddress = 0x090F;
inline constexpr ParamAddress ChannelReadAddress = 0x0910;
inline constexpr ParamAddress LinkControlAddress = 0x0930;
inline constexpr ParamAddress DeviceIdentityAddress = 0x0940;  // read only, 4 bytes

// The system values the connect download reads one by one, in two runs (the passwords among the
// first are never read back by a device).
inline constexpr ParamAddress SystemValuesFirst = 0x0901;
inline constexpr ParamAddress SystemValuesLast = 0x090E;
inline constexpr ParamAddress SystemVolumesFirst = 0x0920;  // the master volumes of Music, MIC, Effect
inline constexpr ParamAddress SystemVolumesLast = 0x0922;

inline constexpr ParamAddress MusicInputGainAddress = 0x0903;  // 0 dB, 3 dB, 6 dB
inline constexpr ParamAddress UserLevelAddress = 0x090C;       // 0 User, 1 Administrators
inline constexpr ParamAddress KeyLockAddress = 0x090D;         // Auto Key Lock: 0 Disable, 1 Enable
inline constexpr ParamAddress MusicPortAddress = 0x090E;       // Music Port 1 or 2

// The SUB channel's filter types and their user Q, which the panel enables together.
inline constexpr ParamAddress SubHighPassTypeAddress = 0x0608;
inline constexpr ParamAddress SubHighPassQAddress = 0x060C;
inline constexpr ParamAddress SubLowPassTypeAddress = 0x060E;
inline constexpr ParamAddress SubLowPassQAddress = 0x0612;

inline constexpr std::uint8_t LinkHello = 0x11;
inline constexpr std::uint8_t LinkKeepAlive = 0x66;
inline constexpr std::uint8_t LinkGoodbye = 0xAA;
