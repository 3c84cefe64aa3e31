#pragma once
// Whether what the window shows is on the device, read off the write queues, the acknowledgement
// handshake and whether the link is running: every change acknowledged, changes still leaving (also
// those waiting for a preset save to complete), or changes not on the device: left behind by a lost
// link, or made during a transfer, whose refresh puts the device's values back.

#include <string>

class DeviceSession;

enum class SyncKind { OnDevice, Sending, NotOnDevice, NotConnected };

struct SyncSummary {
  SyncKind kind = SyncKind::NotConnected;
  int changes = 0;  // writes waiting, or left unsent
  bool operator==(const SyncSummary&) const = default;
};

SyncSummary SummariseSync(DeviceSession& session);

// "1 change", "3 changes".
std::string ChangeCountText(int changes);
// "All changes on the device", "Sending 3 changes…", "3 changes not on the device", "Not connected".
std::string SyncText(const SyncSummary& summary);
// While the link waits for its device: "Waiting for the device…", with the changes not on it
// ("Waiting for the device… 2 changes not on the device").
std::string WaitingSyncText(const SyncSummary& summary);
