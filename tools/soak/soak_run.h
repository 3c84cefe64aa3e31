#pragma once
// A soak run: the real main window (offscreen) connected to an in-process virtual device over an
// in-memory port, on a simulated clock in one thread, driven through its handlers by random but
// reproducible actions, profile by profile. At the end of each profile, once the link is quiet, the
// panel's image is compared with the device's memory and with a fresh download.

#include <QTemporaryDir>
#include <cstdint>
#include <random>
#include <string>

#include "device_session.h"
#include "fake_link_host.h"
#include "main_window.h"
#include "scripted_dialogs.h"
#include "soak_profiles.h"
#include "virtual_device.h"
#include "virtual_device_port.h"

struct ProfileReport {
  std::string name;
  long actions = 0;
  FaultsMet faults;
  long cells = 0;       // cells compared
  long mismatches = 0;  // of those, how many differed
  long residentStartKb = -1;
  long residentEndKb = -1;
  std::int64_t simulatedMs = 0;  // time on the device's clock the profile took
  int stuckTransfers = 0;        // transfers the check found standing at one step, and restarted
};

class SoakRun {
 public:
  explicit SoakRun(std::uint32_t seed);

  // Runs the profile until wallMs have passed or maxActions actions are done (0: no limit), then
  // checks the image. Prints every mismatch it finds.
  ProfileReport RunProfile(const SoakProfile& profile, std::int64_t wallMs, long maxActions);

  bool trace = false;  // prints each action as it is done

 private:
  void Act();
  void EditControl();
  void DragHandle();
  void UndoOrRedo();
  void RecallPreset();
  void SavePreset();
  void SaveModeFile();
  void UploadModeFile();
  void Reconnect();
  void PullCable();
  void SwitchBankOrMicGroup();

  void ShowPage(int page);
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  // Moves the simulated clock one tick on: the line, the link's timers and the prompts they asked for.
  void Tick();
  // Runs the link's timers for so many ticks of the simulated clock.
  void Run(int ticks);
  // Runs until the link is quiet, pressing Connect again if it has given up; false if it never settles.
  bool Settle();
  // Puts a device with the faults in place of the old one, with the old one's memory: a fault that
  // strikes once (a silence, a cut) can strike again.
  void ArmFaults(const FaultOptions& faults);
  FaultsMet MetSoFar() const;
  // Compares the panel's image with the device and with a fresh download; prints each difference.
  void Check(ProfileReport& report);

  std::mt19937 random_;
  int tick_ = 0;
  FaultsMet metBefore_;  // faults met by the devices replaced so far
  int stuckTransfers_ = 0;
  int promptsRun_ = 0;
  long lostChanges_ = 0;  // cells a pulled adapter lost
  QTemporaryDir modeFolder_;

  ScriptedDialogs shown_;
  FakeHost host_;
  VirtualDevice device_;
  VirtualDevicePort port_{device_};
  DeviceSession session_;
  MainWindow form_{session_};
};
