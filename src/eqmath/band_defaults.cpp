/*
 * Gives each band field its factory step: peaking type, flat gain and Q, and a frequency spread
 * evenly by the band's index over 360 steps from step 5, or on the Disco copy 24 steps apart from
 * step 11.
 */
#include "band_defaults.h"

#include "decimal_format.h"

namespace {

constexpr std::int32_t FlatGainStep = 120;  // 0.0 dB
constexpr std::int32_t PeakQStep = 16;      // 1.00
constexpr std::int32_t ShelfQStep = 10;     // 0.71
constexpr int LastFrequencyStep = 360;
constexpr int FirstDefaultStep = 5;
// The Disco copy of the Music bands starts low and climbs two thirds of an octave a band.
constexpr int DiscoFirstStep = 11;
constexpr int DiscoStepsPerBand = 24;

}  // namespace

std::int32_t DefaultBandValue(int role, int band, int bands, bool discoCopy) {
  switch (role) {
    case BandTypeRole: return PeakingBand;
    case BandFrequencyRole:
      if (discoCopy) return DiscoFirstStep + DiscoStepsPerBand * band;
      // With 15 bands each band is 24 steps on: band 3 is Round(360 / 15 x 3) + 5 = 77.
      return static_cast<std::int32_t>(RoundHalfEven(static_cast<double>(LastFrequencyStep) / bands * band)) +
             FirstDefaultStep;
    case BandGainRole: return FlatGainStep;
    case BandPeakQRole: return PeakQStep;
    default: return ShelfQStep;
  }
}

BandSteps DefaultBand(int band, int bands, bool discoCopy) {
  BandSteps steps{};
  for (int role = 0; role < BandRoleCount; ++role) steps[role] = DefaultBandValue(role, band, bands, discoCopy);
  return steps;
}
