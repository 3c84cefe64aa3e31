/*
 * Clamps a write against the limit that the view holds for the same channel's row pair.
 * VolumeManagementRows must hold a start and a limit for each master row, in the same order.
 */
#include "volume_limits.h"

#include <algorithm>

#include "panel_tables.h"

std::vector<CellWrite> VolumeLimitedWrites(const ParamImage& image, ParamAddress address, std::int32_t value) {
  const std::vector<PageRow>& managed = VolumeManagementRows();  // start, limit, start, limit, ...
  for (std::size_t i = 0; i < MasterVolumeRows().size(); ++i) {
    const ParamAddress master = MasterVolumeRows()[i].address;
    const ParamAddress start = managed[2 * i].address, limit = managed[2 * i + 1].address;
    if (address == master || address == start) return {{address, std::min(value, ViewValue(image, limit))}};
    if (address != limit) continue;
    std::vector<CellWrite> writes;
    // The start is checked before the master. Example: with start 10, master 8 and a new limit of
    // 5, the writes are start 5, master 5, limit 5.
    for (const ParamAddress lowered : {start, master})
      if (ViewValue(image, lowered) > value) writes.push_back({lowered, value});
    writes.push_back({address, value});
    return writes;
  }
  return {{address, value}};
}
