#pragma once
// Whether a session's image holds what its virtual device holds, cell for cell, in every block a
// download reads, with the preset names and both passwords.

#include <gtest/gtest.h>

#include "device_memory.h"
#include "param_image.h"

inline void ExpectImageIsDevice(const ParamImage& image, const DeviceMemory& m) {
  for (int c = 0; c < EqChannelCount; ++c) {
    const int block = ChannelParamCount[c] + (c == 0 ? 52 : 0);
    for (int i = 0; i < block; ++i)
      ASSERT_EQ(image.DeviceTable[c][i], m.rows[c][i]) << "channel " << c << " column " << i;
  }
  for (int k = 0; k < PresetCount; ++k) EXPECT_EQ(image.PresetNames[k], m.presets[k].name) << k;
  EXPECT_EQ(image.SystemPassword, m.systemPassword);
  EXPECT_EQ(image.PanelPassword, m.keyLockPassword);
}
