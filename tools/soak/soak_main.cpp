// dsp-panel-soak: drives the real panel window (offscreen) against an in-process virtual device
// with random but reproducible actions, one fault profile after another, and checks at the end of
// each that the device holds what the panel shows. Exit status 1 on any mismatch.
//
// Usage: dsp-panel-soak [--seed N] [--seconds S | --minutes M] [--actions N[,N...]] [--profile NAME] [--trace]
//   --seconds / --minutes  wall time for the whole run, shared out evenly among the profiles (60 s)
//   --actions N[,N...]     at most N actions a profile, or one count for each profile in turn (the last
//                          count holds for the rest); with its seed, the counts a run printed replay it
//   --profile NAME         only this profile (clean, silence, cut-frame, late-replies, dropped-acks,
//                          corrupt-replies, line-noise, mix)
//   --trace                prints each action with the device's clock and the link's status

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "soak_run.h"

namespace {

constexpr int DefaultSeconds = 60;

QtMessageHandler qtMessages = nullptr;

// The offscreen platform says it cannot raise the window each time the link brings it to the front:
// thousands of lines of noise in a long run.
void WithoutRaiseNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (!message.contains(QStringLiteral("does not support raise()"))) qtMessages(type, context, message);
}

struct SoakOptions {
  std::uint32_t seed = 1;
  double seconds = DefaultSeconds;
  std::vector<long> actions;
  std::string profile;
  bool trace = false;
};

// "154,170,181": one count after another.
std::vector<long> Counts(const char* list) {
  std::vector<long> counts;
  std::istringstream in(list);
  for (std::string count; std::getline(in, count, ',');) counts.push_back(std::atol(count.c_str()));
  return counts;
}

bool Parse(int argc, char** argv, SoakOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--trace") {
      options.trace = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    if (arg == "--seed")
      options.seed = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
    else if (arg == "--seconds")
      options.seconds = std::atof(value);
    else if (arg == "--minutes")
      options.seconds = std::atof(value) * 60;
    else if (arg == "--actions")
      options.actions = Counts(value);
    else if (arg == "--profile")
      options.profile = value;
    else
      return false;
  }
  return options.seconds > 0;
}

void Print(const ProfileReport& r) {
  const FaultsMet& f = r.faults;
  std::printf(
      "%-16s actions %7ld  simulated %6.0f s  faults: silences %d (cut replies %d), dropped acks %d, corrupt "
      "frames %d, noisy replies %d, late replies %d  stuck transfers %d  cells %ld  mismatches %ld  VmRSS %ld -> %ld "
      "kB\n",
      r.name.c_str(), r.actions, static_cast<double>(r.simulatedMs) / 1000.0, f.silences, f.cutReplies,
      f.droppedAcks, f.corruptFrames, f.noisyReplies, f.lateReplies, r.stuckTransfers, r.cells, r.mismatches, r.residentStartKb,
      r.residentEndKb);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  qtMessages = qInstallMessageHandler(WithoutRaiseNotes);
  SoakOptions options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: dsp-panel-soak [--seed N] [--seconds S | --minutes M] [--actions N[,N...]] [--profile NAME] [--trace]\n");
    return 2;
  }
  std::vector<SoakProfile> profiles;
  for (const SoakProfile& p : SoakProfiles)
    if (options.profile.empty() || p.name == options.profile) profiles.push_back(p);
  if (profiles.empty()) {
    std::fprintf(stderr, "no profile named %s\n", options.profile.c_str());
    return 2;
  }
  std::printf("seed %u, %.0f s over %zu profiles\n", options.seed, options.seconds, profiles.size());
  SoakRun run(options.seed);
  run.trace = options.trace;
  const auto share = static_cast<std::int64_t>(options.seconds * 1000 / static_cast<double>(profiles.size()));
  long mismatches = 0;
  std::string done;  // the actions each profile did: with the seed, what replays this run
  for (std::size_t i = 0; i < profiles.size(); ++i) {
    const long most = options.actions.empty() ? 0 : options.actions[std::min(i, options.actions.size() - 1)];
    const ProfileReport report = run.RunProfile(profiles[i], share, most);
    Print(report);
    mismatches += report.mismatches;
    done += (done.empty() ? "" : ",") + std::to_string(report.actions);
  }
  std::printf("%s\n", mismatches == 0 ? "no mismatches" : "MISMATCHES FOUND");
  // The counts bound the replay; ten times the wall time lets it reach them on a slower machine.
  if (mismatches != 0)
    std::printf("replay: --seed %u --actions %s --seconds %.0f%s%s\n", options.seed, done.c_str(), options.seconds * 10,
                options.profile.empty() ? "" : " --profile ", options.profile.c_str());
  return mismatches == 0 ? 0 : 1;
}
