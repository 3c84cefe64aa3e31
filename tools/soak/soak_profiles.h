#pragma once
// The fault profiles of a soak run: the line clean, each of the virtual device's faults alone, and
// all of them mixed. A faulty profile alternates clean stretches with fault episodes, so that the
// link keeps being driven through its recoveries rather than sitting in one long failure.

#include <array>
#include <cstdint>
#include <random>
#include <string_view>

#include "fault_options.h"

enum class Fault { Silence, CutFrame, LateReplies, DroppedAcks, CorruptReplies, LineNoise };
inline constexpr int FaultKinds = 6;

struct SoakProfile {
  std::string_view name;
  std::array<bool, FaultKinds> faults{};  // which faults its episodes draw from
};

inline constexpr std::array<SoakProfile, FaultKinds + 2> SoakProfiles{{
    {"clean", {}},
    {"silence", {true}},
    {"cut-frame", {false, true}},
    {"late-replies", {false, false, true}},
    {"dropped-acks", {false, false, false, true}},
    {"corrupt-replies", {false, false, false, false, true}},
    {"line-noise", {false, false, false, false, false, true}},
    {"mix", {true, true, true, true, true, true}},
}};

// The faults of one episode starting at nowMs on the device's clock: one of the profile's faults, drawn
// at random, with random strength. A clean profile's episodes are clean.
FaultOptions EpisodeFaults(const SoakProfile& profile, std::int64_t nowMs, std::mt19937& random);
