/*
 * Turns a profile into one episode's fault settings. It gathers the fault kinds the profile
 * enables and draws one of them uniformly from the caller's generator. Only that fault's fields
 * get random strengths; the rest keep FaultOptions' defaults.
 */
#include "soak_profiles.h"

#include <vector>

#include "link_session.h"

namespace {

// A reply later than the link waits for one, so that it meets its time-outs and its retries.
constexpr std::int64_t LateReplyMs = 1500;
constexpr std::int64_t LongestSilenceMs = 12000;
constexpr int LongestCutAfterBytes = 4000;
constexpr int MostNoiseBytes = 24;

// Both bounds are included: Between(r, 2, 12) can return 2 or 12.
int Between(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

}  // namespace

FaultOptions EpisodeFaults(const SoakProfile& profile, std::int64_t nowMs, std::mt19937& random) {
  std::vector<Fault> kinds;
  for (int k = 0; k < FaultKinds; ++k)
    if (profile.faults[static_cast<std::size_t>(k)]) kinds.push_back(static_cast<Fault>(k));
  FaultOptions faults;
  // A profile with no faults returns before any draw, so its episodes use no random numbers.
  if (kinds.empty()) return faults;
  switch (kinds[static_cast<std::size_t>(Between(random, 0, static_cast<int>(kinds.size()) - 1))]) {
    case Fault::Silence:
      // The silence begins up to three seconds after nowMs, not at once.
      faults.silentAfterMs = nowMs + Between(random, 0, 3000);
      faults.silentForMs = Between(random, HoldIntervalMs, LongestSilenceMs);
      break;
    case Fault::CutFrame:
      faults.cutAfterBytes = Between(random, 0, LongestCutAfterBytes);
      faults.silentForMs = Between(random, HoldIntervalMs, LongestSilenceMs);
      break;
    case Fault::LateReplies:
      // From 750 to 3000 ms, so some delays fall under LateReplyMs and some over it.
      faults.replyDelayMs = Between(random, LateReplyMs / 2, LateReplyMs * 2);
      break;
    case Fault::DroppedAcks:
      faults.dropAckEvery = Between(random, 2, 12);
      break;
    case Fault::CorruptReplies:
      faults.corruptEvery = Between(random, 2, 12);
      break;
    case Fault::LineNoise:
      faults.noiseBytes = Between(random, 1, MostNoiseBytes);
      break;
  }
  return faults;
}
