#pragma once
// ValueKind: the kind a control carries, which selects the range its value is clamped to and the
// text it shows (value_scales.h gives both). A kind may be any number; the kinds not named here have
// neither a range nor a text form.

#include "param_image.h"  // BandRole

enum class ValueKind : int {
  None = 0,
  ComboItem = 1,        // a combo box's own items (the band type boxes)
  Frequency = 2,        // band frequency edits
  Gain = 3,             // band gain edits
  Q = 4,                // band Q edits; the range depends on the band's type
  HighPass = 6,         // "Off", then frequencies from 19.7 Hz
  LowPass = 7,          // frequencies from 500 Hz, then "Off"
  Level = 8,            // 0..100 as it is
  MixLevel = 9,         // twice the step
  EchoRepeatTime = 10,  // the step less 50
  EffectTime = 11,      // twice the step
  ReverbTime = 12,      // 62.5 times the step
  EffectHighPass = 13,  // as HighPass
  LimiterLevel = 14,    // the step less 20 (dBu)
  LimiterRatio = 15,
  LimiterRelease = 16,
  LimiterAttack = 17,
  Delay = 18,       // tenths of a millisecond
  SubFilterQ = 19,  // the SUB filters' user Q, 0.40 to 1.50
};

// The kind a number names.
constexpr ValueKind KindOfHint(int hint) { return static_cast<ValueKind>(hint); }

// The kind of a band field's edit: Frequency, Gain, or Q for either Q slot; the type has none here.
constexpr ValueKind BandFieldKind(int role) {
  switch (role) {
    case BandFrequencyRole: return ValueKind::Frequency;
    case BandGainRole: return ValueKind::Gain;
    case BandPeakQRole:
    case BandShelfQRole: return ValueKind::Q;
    default: return ValueKind::None;
  }
}
