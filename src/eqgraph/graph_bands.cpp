/*
 * Turns a channel's view-table values into graph slots. Bands fill slots 0 onwards through
 * LoadBand. The channel's high- and low-pass filters come from a fixed per-channel table of
 * FilterRule and fill the slots after the bands through LoadFilter. A channel missing from the
 * table gets a sentinel with channel -1, which has no filters. The step/value helpers convert
 * between a dragged frequency step and what a filter's pane stores, and the response helpers
 * compute each slot's curve and sum the curves.
 */
#include "graph_bands.h"

#include <span>

#include "control_table.h"
#include "decimal_format.h"
#include "value_scales.h"

namespace {

// Filter slot codes: high-pass codes start at 100 and low-pass codes at 200, each plus a shape
// offset; the bare base means the filter is off.
constexpr int HighPassCode = 100, LowPassCode = 200;
constexpr int SecondOrderShape = 2, SteepShape = 5, TypeShapeBase = 4;
constexpr float HighPassOffFrequency = 19.0f;

struct ChannelFilters {
  int channel;
  FilterRule highPass;
  FilterRule lowPass;
  bool hasLowPass;
};

const ChannelFilters& NoFilters() {
  static const ChannelFilters none{-1, {}, {}, false};
  return none;
}

// Channel 0 is not in this table, so it has bands but no filters. The rules are static, so the
// pointers kept in GraphBand::filter stay valid.
std::span<const ChannelFilters> AllFilters() {
  static const ChannelFilters filters[] = {
      {1, {.frequencySlot = 0, .offValue = 0, .scaleOffset = -1}, {}, false},
      {3,
       {.frequencySlot = 4, .offValue = 0, .scaleOffset = -1},
       {.lowPass = true, .frequencySlot = 5, .offValue = 194, .scaleOffset = 168, .paneOrigin = 168},
       true},
      {5, {.frequencySlot = 16, .offValue = 0, .scaleOffset = -1, .slopeSlot = 18}, {}, false},
      {6,
       {.frequencySlot = 10, .offValue = 0, .scaleOffset = -1, .typeSlot = 8, .qSlot = 12},
       {.lowPass = true, .frequencySlot = 16, .typeSlot = 14, .qSlot = 18},
       true},
      {7, {.frequencySlot = 16, .offValue = 0, .scaleOffset = -1, .slopeSlot = 18}, {}, false},
      {8, {.frequencySlot = 16, .offValue = 0, .scaleOffset = -1}, {}, false},
  };
  return filters;
}

const ChannelFilters& FiltersOf(int channel) {
  for (const ChannelFilters& f : AllFilters())
    if (f.channel == channel) return f;
  return NoFilters();
}

int FilterCount(const ChannelFilters& f) { return f.channel < 0 ? 0 : f.hasLowPass ? 2 : 1; }

// The view's value at a slot of the channel; a slot past the view reads 0.
std::int32_t View(const ParamImage& image, int channel, int slot) {
  if (channel < 0 || channel >= ChannelCount || slot < 0 || slot >= ViewColumns) return 0;
  return image.ViewTable[static_cast<std::size_t>(channel)][static_cast<std::size_t>(slot)];
}

QWidget* Cell(const LayerCells<QWidget*>& layer, int channel, int slot) {
  return CellOf(layer, MakeAddress(channel, slot));
}

// s is the band's type slot, and its frequency, gain and Q follow it. Raw gain counts fifths of a
// dB up from -24, so 120 reads 0 dB and 0 reads -24 dB. Q is read from s + 3 when the code is 0
// and from s + 4 otherwise.
void LoadBand(GraphBand& band, const ParamImage& image, const ControlTable& controls, int channel, int s) {
  band.code = View(image, channel, s);
  band.frequency = static_cast<float>(FrequencyNumber(View(image, channel, s + 1)));
  band.gain = static_cast<float>(View(image, channel, s + 2) / 5.0 - 24.0);
  band.q = static_cast<float>(QNumber(View(image, channel, band.code == 0 ? s + 3 : s + 4)));
  band.frequencyControl = Cell(controls.PrimaryControls, channel, s + 1);
  band.gainControl = Cell(controls.PrimaryControls, channel, s + 2);
  band.qControl = Cell(controls.PrimaryControls, channel, s + 3);
  band.filter = nullptr;
}

void LoadFilter(GraphBand& slot, const FilterRule& rule, const ParamImage& image, const ControlTable& controls,
                int channel) {
  const int x = View(image, channel, rule.frequencySlot);
  const int base = rule.lowPass ? LowPassCode : HighPassCode;
  // When off, a high-pass filter is drawn at HighPassOffFrequency and a low-pass filter at the top
  // step of the scale.
  if (x == rule.offValue) {
    slot.code = base;
    slot.frequency = rule.lowPass ? static_cast<float>(FrequencyNumber(FrequencySteps - 1)) : HighPassOffFrequency;
  } else {
    // A type box takes precedence over a slope switch. A type of 2 on a high-pass gives 100 + 4 +
    // 2 = 106; with a slope switch, set gives 105 and unset gives 102.
    slot.code = rule.typeSlot >= 0 ? base + TypeShapeBase + View(image, channel, rule.typeSlot)
                : rule.slopeSlot >= 0 && View(image, channel, rule.slopeSlot) != 0 ? base + SteepShape
                                                                                   : base + SecondOrderShape;
    slot.frequency = static_cast<float>(FrequencyNumber(x + rule.scaleOffset));
  }
  // A gain of 0 keeps a filter's handle on the 0 dB line; a filter has no gain or Q control, only
  // its read-out pane.
  slot.gain = 0;
  slot.q = rule.qSlot >= 0 ? static_cast<float>(QNumber(View(image, channel, rule.qSlot))) : 0.0f;
  slot.frequencyControl = Cell(controls.ReadoutControls, channel, rule.frequencySlot);
  slot.gainControl = nullptr;
  slot.qControl = nullptr;
  slot.filter = &rule;
}

}  // namespace

bool HasGraph(int channel) { return channel == 0 || FiltersOf(channel).channel >= 0; }

const FilterRule* FilterOfHandle(int channel, int handle) {
  const ChannelFilters& f = FiltersOf(channel);
  if (f.channel < 0) return nullptr;
  if (handle == HighPassHandle) return &f.highPass;
  if (handle == LowPassHandle && f.hasLowPass) return &f.lowPass;
  return nullptr;
}

int FilterSlotOfHandle(int channel, int handle) {
  if (!FilterOfHandle(channel, handle)) return -1;
  // The filters follow the bands: with 5 bands, the high-pass filter is slot 5 and the low-pass
  // filter slot 6.
  return EqBandCount[static_cast<std::size_t>(channel)] + (handle == LowPassHandle ? 1 : 0);
}

// For the channel-3 low-pass (paneOrigin 168, offValue 194), a step below the top such as 170
// stores 2, and the top step stores 194. FilterStepOfValue maps both values back.
int FilterValueOfStep(const FilterRule& rule, int step) {
  if (rule.lowPass && rule.offValue >= 0 && step == FrequencySteps - 1) return rule.offValue;
  return step - rule.paneOrigin;
}

int FilterStepOfValue(const FilterRule& rule, int value) {
  if (rule.lowPass && value == rule.offValue) return FrequencySteps - 1;
  return value + rule.paneOrigin;
}

std::optional<LoadedBands> LoadGraphBands(GraphState& graph, const ParamImage& image, const ControlTable& controls,
                                          int band, int channel) {
  if (channel < 0 || channel >= EqChannelCount || !HasGraph(channel)) return std::nullopt;
  const int bands = EqBandCount[static_cast<std::size_t>(channel)];
  for (int i = 0; i < bands; ++i)
    if (band == AllGraphBands || band == i)
      LoadBand(graph.GraphBands[static_cast<std::size_t>(i)], image, controls, channel,
               BandFieldSlot(channel, i, BandTypeRole));
  const ChannelFilters& filters = FiltersOf(channel);
  // The filter slots are loaded whichever band was asked for, so a single-band draw still
  // refreshes them.
  for (int handle : {HighPassHandle, LowPassHandle}) {
    const FilterRule* rule = FilterOfHandle(channel, handle);
    if (!rule) continue;
    GraphBand& slot = graph.GraphBands[static_cast<std::size_t>(FilterSlotOfHandle(channel, handle))];
    LoadFilter(slot, *rule, image, controls, channel);
    // The handle finds the filter's control under its own index too.
    GraphBand& byHandle = graph.GraphBands[static_cast<std::size_t>(handle)];
    byHandle.frequencyControl = slot.frequencyControl;
    byHandle.filter = rule;
  }
  return LoadedBands{bands, FilterCount(filters)};
}

void ComputeSlotResponse(GraphState& graph, int slot) {
  GraphBand& band = graph.GraphBands[static_cast<std::size_t>(slot)];
  // The frequency is rounded half to even, to whole Hz, before the response is computed.
  BandResponse(band.row, band.code, static_cast<int>(RoundHalfEven(band.frequency)), band.gain, band.q);
}

void SumSlotResponses(const GraphState& graph, int last, ResponseRow& sum) {
  // The sum is zeroed first so that it covers only slots 0..last inclusive; a last of -1 gives a
  // flat zero curve.
  sum.fill(0.0f);
  for (int i = 0; i <= last; ++i) {
    const ResponseRow& row = graph.GraphBands[static_cast<std::size_t>(i)].row;
    for (std::size_t j = 0; j < sum.size(); ++j) sum[j] += row[j];
  }
}
