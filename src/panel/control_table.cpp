/*
 * Address-to-control lookups over the ControlTable: an address outside the channels, the slots or
 * 16 bits, or a triple index outside 0..2, yields null instead of indexing out of bounds.
 */
#include "control_table.h"

const PanelControls& BoundPanel(const ControlTable& table) {
  // One shared all-null PanelControls stands in while the table has no window.
  static const PanelControls none;
  return table.panel ? *table.panel : none;
}

namespace {

bool InTable(ParamAddress address) {
  return address >= 0 && ChannelOf(address) < ChannelCount && SlotOf(address) < SlotColumns && address <= 0xFFFF;
}

}  // namespace

QWidget* CellOf(const LayerCells<QWidget*>& layer, ParamAddress address) {
  if (!InTable(address)) return nullptr;
  return layer[static_cast<std::size_t>(ChannelOf(address))][static_cast<std::size_t>(SlotOf(address))];
}

QWidget* TripleOf(const ControlTable& table, ParamAddress address, int index) {
  if (!InTable(address) || index < 0 || index > 2) return nullptr;
  return table.TripleControls[static_cast<std::size_t>(ChannelOf(address))][static_cast<std::size_t>(SlotOf(address))]
                             [static_cast<std::size_t>(index)];
}
