#pragma once
// A channel's equaliser band as the image holds it: five steps in role order, and the factory
// values a band takes when its channel's equaliser is reset.

#include <array>
#include <cstdint>

#include "param_image.h"

// Band types (role 0): the codes the band type boxes store and the response math draws.
inline constexpr std::int32_t PeakingBand = 0;
inline constexpr std::int32_t LowShelfBand = 1;
inline constexpr std::int32_t HighShelfBand = 2;

using BandSteps = std::array<std::int32_t, BandRoleCount>;

// The Q slot a band of this type uses: peaking bands role 3, every other type role 4.
inline BandRole QRoleOfType(std::int32_t type) { return type == PeakingBand ? BandPeakQRole : BandShelfQRole; }

// The factory value of a band field: role 0..4 of band b of n, on the Music channel's Disco copy
// when discoCopy.
std::int32_t DefaultBandValue(int role, int band, int bands, bool discoCopy);

// All five factory values of band b of n: a flat peaking band at its slot's own frequency.
BandSteps DefaultBand(int band, int bands, bool discoCopy);
