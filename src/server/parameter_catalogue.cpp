#include "parameter_catalogue.h"

#include <cmath>

#include "panel_tables.h"
#include "system_addresses.h"

namespace {

// The System channel's cells that a control shows but that are no plain parameter: the user level
// is chosen after the system password (POST user-level), and the preset list only picks what the
// recall and save commands act on (the presets' endpoints).
bool HasOwnEndpoint(ParamAddress address) { return address == UserLevelAddress || address == PresetRecallAddress; }

int CellIndex(ParamAddress address) {
  const int channel = ChannelOf(address), slot = SlotOf(address);
  if (address < 0 || channel >= ChannelCount || slot >= ViewColumns) return -1;
  return channel * ViewColumns + slot;
}

}  // namespace

ParameterCatalogue::ParameterCatalogue() : indexOfCell_(ChannelCount * ViewColumns, -1) {
  // The Sing bank's cells: a view address is the cell of the bank the device has active, and for
  // the Sing bank the two coincide, so each control is named once, without the bank's word.
  for (int channel = 0; channel <= SystemChannel; ++channel)
    for (int slot = 0; slot < ChannelParamCount[static_cast<std::size_t>(channel)] && slot < ViewColumns; ++slot) {
      const ParamAddress address = MakeAddress(channel, slot);
      const CellNameParts parts = NameParts(address);
      const std::optional<CellRange> range = CellValueRange(address);
      if (!parts.shown || !range || HasOwnEndpoint(address)) continue;
      indexOfCell_[static_cast<std::size_t>(CellIndex(address))] = static_cast<int>(parameters_.size());
      parameters_.push_back({address, QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper(),
                             QString::fromStdString(CellName(address)), QString::fromStdString(parts.page),
                             QString::fromStdString(CellValueUnit(address)), QString::fromStdString(parts.control),
                             parts.pageNumber, *range,
                             // The window enables the Music input's gain for Administrators only.
                             address == MusicGainRow().address});
    }
}

const ServedParameter* ParameterCatalogue::At(ParamAddress address) const {
  const int cell = CellIndex(address);
  if (cell < 0) return nullptr;
  const int index = indexOfCell_[static_cast<std::size_t>(cell)];
  return index < 0 ? nullptr : &parameters_[static_cast<std::size_t>(index)];
}

const ServedParameter* ParameterCatalogue::Find(const QString& idOrName) const {
  if (idOrName.size() == 4) {
    bool hex = false;
    const int address = idOrName.toInt(&hex, 16);
    if (hex && !idOrName.startsWith(QLatin1Char('-')) && !idOrName.startsWith(QLatin1Char('+'))) return At(address);
  }
  for (const ServedParameter& parameter : parameters_)
    if (parameter.name == idOrName) return &parameter;
  return nullptr;
}

std::optional<std::int32_t> NearestStep(const ServedParameter& parameter, double x) {
  std::optional<std::int32_t> best;
  double bestDistance = 0;
  for (std::int32_t step = parameter.range.low; step <= parameter.range.high; ++step) {
    const std::optional<double> number = CellValueNumber(parameter.address, step);
    if (!number) continue;
    const double distance = std::abs(*number - x);
    if (!best || distance < bestDistance) {
      best = step;
      bestDistance = distance;
    }
  }
  return best;
}
