#pragma once
// Each channel's three volumes (Music, MIC, Effect: master, start and limit) keep the start and the
// master volume at or below the limit, as the window's sliders keep them: a start or master volume
// set above the limit stops at it, and a limit set below either of them takes it down with it. Plain
// C++: no Qt here.

#include <cstdint>
#include <vector>

#include "param_image.h"

struct CellWrite {
  ParamAddress address = 0;
  std::int32_t value = 0;
  bool operator==(const CellWrite&) const = default;
};

// What setting `address` to `value` writes, in the order the window's sliders send it: the start and
// then the master volume a lowered limit takes down, then the cell itself (a start or master volume
// no higher than the limit). Any other cell is written as it is.
std::vector<CellWrite> VolumeLimitedWrites(const ParamImage& image, ParamAddress address, std::int32_t value);
