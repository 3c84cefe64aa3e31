#include "sync_state.h"

#include "device_session.h"
#include "held_changes.h"
#include "link_session.h"
#include "reconnect.h"
#include "send_state.h"
#include "senders.h"
#include "ui_text.h"

SyncSummary SummariseSync(DeviceSession& s) {
  const int queued = s.send.PlainQueue.count + s.send.BandQueue.count;
  const int replaced = static_cast<int>(s.send.ReplacedChanges.count());
  const int held = HeldChangeCount(s);  // made while the link was down, sent once it is back
  const bool running = s.SupervisionRuns() || s.StepperRuns();
  if (!running)
    return {queued + replaced + held > 0 ? SyncKind::NotOnDevice : SyncKind::NotConnected, queued + replaced + held};
  // Changes made during a transfer never reach the device: its refresh shows the device's values.
  if (replaced + held > 0) return {SyncKind::NotOnDevice, replaced + held};
  // On a connected link a write is on its way until the device acknowledges it.
  const int waiting = queued + (s.send.LinkState == LinkState::Connected && ChangeAwaitingAcknowledgement(s) ? 1 : 0);
  return {waiting > 0 ? SyncKind::Sending : SyncKind::OnDevice, waiting};
}

std::string ChangeCountText(int changes) {
  return FillText(changes == 1 ? UiText("Panel", "%1 change") : UiText("Panel", "%1 changes"),
                  {std::to_string(changes)});
}

std::string SyncText(const SyncSummary& summary) {
  const std::string changes = ChangeCountText(summary.changes);
  switch (summary.kind) {
    case SyncKind::OnDevice: return UiText("Panel", "All changes on the device");
    case SyncKind::Sending: return FillText(UiText("Panel", "Sending %1…"), {changes});
    case SyncKind::NotOnDevice: return FillText(UiText("Panel", "%1 not on the device"), {changes});
    case SyncKind::NotConnected: return UiText("Panel", "Not connected");
  }
  return {};
}

std::string WaitingSyncText(const SyncSummary& summary) {
  if (summary.changes == 0) return UiText("Panel", WaitingForDeviceText);
  return FillText(UiText("Panel", "Waiting for the device… %1 not on the device"), {ChangeCountText(summary.changes)});
}
