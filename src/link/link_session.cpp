#include "link_session.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "com_port.h"
#include "device_session.h"
#include "diagnostic_log.h"
#include "dialogs.h"
#include "frame.h"
#include "held_changes.h"
#include "link_texts.h"
#include "param_image.h"
#include "receiver.h"
#include "reconnect.h"
#include "send_queues.h"
#include "send_state.h"
#include "senders.h"
#include "system_addresses.h"
#include "ui_text.h"

namespace {

// The session's timers run as its phase has them (SessionPhase); the host starts and stops its own.
void SetTimer(DeviceSession& s, LinkTimer timer, bool on) {
  if (s.host) s.host->SetTimer(timer, on);
}

void EnterPhase(DeviceSession& s, SessionPhase phase) { s.link.Phase = phase; }

bool RepliesPace(DeviceSession& s) { return !s.options.pacedLink && !s.link.TickPaced; }

void PostPrompt(DeviceSession& s) {
  if (s.host && RepliesPace(s)) s.host->PostPrompt();
}

// What a prompt would do now: the scan has its first port to try or its acknowledgement, or a read
// step has its reply. Uploads stay on the ticks: the device may still be storing the block it has
// just acknowledged.
bool PromptDue(DeviceSession& s) {
  if (s.ScanRuns()) return s.send.DeviceAnswered == 1 || (s.link.ScanIndex == 0 && s.link.WaitingPort.empty());
  return s.StepperRuns() && s.link.TransferDirection == TransferDirection::Read &&
         s.send.TransferEvent == TransferEvent::DataFrame;
}

void UpdateStatusDialog(DeviceSession& s, bool visible) {
  if (s.host) s.host->UpdateStatusDialog(TransferPercent(s), visible);
}

void SelectLinkButton(DeviceSession& s, bool connect) {
  if (LinkWindow* window = AttachedLinkWindow(s)) window->SelectLinkButton(connect);
}

// Waiting writes are given up when a transfer begins or ends, and so is the repeat of the last one:
// sent after the transfer, it would put a value from before it back over the device's.
void EmptyPlainQueue(DeviceSession& s) {
  s.send.PlainQueue.count = 0;
  s.send.RepeatLast = false;
}

void EmptyQueues(DeviceSession& s) {
  EmptyPlainQueue(s);
  s.send.BandQueue.count = 0;
}

// The stepper stops, and with it the wait for a read reply.
void StopStepper(DeviceSession& s) {
  SetTimer(s, LinkTimer::Stepper, false);
  s.send.AwaitedReply = {};
}

// Every transfer starts waiting for its first reply. Setting the wait before the request is sent
// matters: a reply that arrives at once must not be overwritten, and a stale acknowledgement from
// before the transfer must not pass for the first reply. It also gives the first request the same
// time-out as every later one: repeated once after about 1.1 s, failed about 10 s later.
void StartTransfer(DeviceSession& s, int last, TransferDirection direction) {
  EnterPhase(s, direction == TransferDirection::Upload ? SessionPhase::Uploading
                : last == TransferStepsDownload        ? SessionPhase::Downloading
                                                       : SessionPhase::Reloading);
  SetTimer(s, LinkTimer::Scan, false);
  SetTimer(s, LinkTimer::Stepper, true);
  SetTimer(s, LinkTimer::Hold, false);
  s.link.TransferStep = 0;
  s.link.TransferLast = static_cast<std::uint8_t>(last);
  s.link.TransferDirection = direction;
  s.link.TransferTicks = 0;
  s.link.AcksOwed = 1;
  s.send.TransferEvent = TransferEvent::Waiting;
  s.send.LinkState = LinkState::NotReady;
  SetLinkLabel(s, PhaseStatusText(s.link.Phase));
  RequestStep(s, 0, direction);
}

// The port tried on the last tick had its second and did not lead to the device: why, as far as the
// port knows (a refused connection, an unknown host), else its silence.
void NoteSilentPort(DeviceSession& s) {
  if (s.link.TriedPort.empty()) return;
  const std::string trouble = s.port ? s.port->Trouble() : std::string();
  s.link.RefusedPorts.push_back(s.link.TriedPort + ": " +
                                (trouble.empty() ? UiText("Panel", PortSilentText) : trouble));
  s.link.TriedPort.clear();
}

// The link waits for its lost port: the scan timer looks for it, and nothing stands in the user's
// way meanwhile (no message box, the status dialog hidden).
void StartWaiting(DeviceSession& s, const std::string& port) {
  s.link.WaitingPort = port;
  s.link.WaitTries = 0;
  s.link.WaitSeconds = RetryPauseSeconds(port, 0);
  s.send.DeviceAnswered = 0;
  s.send.LinkState = LinkState::NotReady;
  s.send.PendingAction = LinkAction::None;
  s.send.SendSuppressed = false;
  EnterPhase(s, SessionPhase::WaitingForLostPort);
  StopStepper(s);
  SetTimer(s, LinkTimer::Hold, false);
  SetTimer(s, LinkTimer::Scan, true);
  SelectLinkButton(s, true);
  SetLinkLabel(s, PhaseStatusText(s.link.Phase), StatusRed);
  UpdateStatusDialog(s, false);
}

// Opens the port and greets the device on it; false when the port cannot be opened.
bool OpenAndGreet(DeviceSession& s, const std::string& name) {
  if (!s.port || !s.port->Open(name)) return false;
  ResetReceiver(s);  // nothing half-received on another port, or before, belongs to this one
  SendLinkControl(s, LinkHello);
  s.link.HelloRepeats = 0;
  return true;
}

// A network serial server may swallow the hello sent on a connection it has just accepted (one that
// opens the serial device only once the connection before has wound down): such a port gets the
// hello again on each of the next scan ticks, up to NetworkHelloRepeats times. True when it was sent.
bool RepeatHello(DeviceSession& s, const std::string& name) {
  if (!IsNetworkPortName(name) || s.link.HelloRepeats >= NetworkHelloRepeats || !s.port || !s.port->IsOpen() ||
      !s.port->Trouble().empty())
    return false;
  ++s.link.HelloRepeats;
  SendLinkControl(s, LinkHello);
  return true;
}

// A scan tick while waiting: the device's answer starts the download; otherwise, once the pause is
// over, the device is greeted again: on the port as it stands when it is still open (the device fell
// silent behind it), else on the port opened afresh.
void WaitTick(DeviceSession& s) {
  if (s.send.DeviceAnswered == 1) {
    AppendLog(s.log, FillText(UiText("Panel", "%1 answers again"), {s.link.WaitingPort}));
    RunLinkAction(s, LinkAction::ConnectDownload);
    return;
  }
  if (--s.link.WaitSeconds > 0) {
    RepeatHello(s, s.link.WaitingPort);
    return;
  }
  s.link.WaitSeconds = RetryPauseSeconds(s.link.WaitingPort, ++s.link.WaitTries);
  if (!s.port) return;
  if (s.port->IsOpen() && s.port->Trouble().empty()) {
    SendLinkControl(s, LinkHello);
    s.link.HelloRepeats = NetworkHelloRepeats;  // a connection that carried the link needs no repeats
    return;
  }
  if (s.port->IsOpen()) s.port->Close();
  OpenAndGreet(s, s.link.WaitingPort);
}

// The device stopped answering while its port stayed open (switched off behind its adapter, or its
// network server's line cut): the window's runs hold the changes not acknowledged and wait for the
// device on that port as for a lost one. False where the loss is to be reported instead.
bool WaitForSilentDevice(DeviceSession& s) {
  if (!s.options.reconnectLostPort || s.link.LinkPort.empty()) return false;
  AppendLog(s.log, FillText(UiText("Panel", "link lost: the device on %1 does not answer; waiting for it"),
                            {s.link.LinkPort}));
  HoldQueuedWrites(s);
  StartWaiting(s, s.link.LinkPort);
  return true;
}

// The connected link has had no answer for too long.
void ConnectedLinkFellSilent(DeviceSession& s) {
  SetTimer(s, LinkTimer::Hold, false);
  if (!WaitForSilentDevice(s)) RunLinkAction(s, LinkAction::LinkLost);
}

// Changes held while the link was down go to the device they were made on; to a device that
// answers with another identity only when the user says so.
void KeepOrDropHeldChanges(DeviceSession& s) {
  const std::string identity = s.texts.DeviceIDLabel;
  const std::string was = std::exchange(s.link.LinkIdentity, identity);
  if (HeldChangeCount(s) == 0 || was.empty() || identity == was) return;
  const bool send =
      s.dialogs && s.dialogs->Show("Prompt", OtherDeviceQuestion(s.link.LinkPort, was, identity, HeldChangeCount(s)),
                                   DialogButtons::YesNo) == DialogAnswer::Yes;
  if (!send) DropHeldChanges(s);
}

void ConnectFailed(DeviceSession& s) {
  if (!s.link.WaitingPort.empty()) {  // the port came back, but its device did not see the download through
    AppendLog(s.log, s.link.WaitingPort + ": " + TransferSilentText);
    StartWaiting(s, s.link.WaitingPort);
    return;
  }
  NoteSilentPort(s);
  EnterPhase(s, SessionPhase::Failed);
  StopStepper(s);
  SetTimer(s, LinkTimer::Scan, false);
  s.send.SendSuppressed = false;
  s.link.ConnectFailedLast = true;
  SetLinkLabel(s, PhaseStatusText(s.link.Phase), StatusRed);
  SelectLinkButton(s, false);
  UpdateStatusDialog(s, false);
  LinkEventDone(s);  // the window says what happened behind the message box, not what was going on
  std::string text = UiText("Panel", "Connect Failure!");
  if (s.link.Ports.empty()) text += "\n" + UiText("Panel", NoSerialPortText);
  for (const auto& line : s.link.RefusedPorts) text += "\n" + line;
  s.link.RefusedPorts.clear();
  ShowMessage(s.dialogs, UI_TEXT_NOOP("Panel", "Prompt"), text);
}

void TryNextPort(DeviceSession& s) {
  NoteSilentPort(s);
  if (s.port && s.port->IsOpen()) s.port->Close();
  const int count = static_cast<int>(s.link.Ports.size());
  s.link.PortIndex = s.link.ScanIndex < count ? s.link.ScanIndex : -1;
  s.link.ScanLastIndex = s.link.PortIndex;
  if (s.link.PortIndex >= 0 && s.port) {
    const std::string& name = s.link.Ports[static_cast<std::size_t>(s.link.PortIndex)];
    if (OpenAndGreet(s, name)) {
      s.link.TriedPort = name;
    } else if (s.host) {
      s.link.RefusedPorts.push_back(name + ": " + s.host->RefusalReason(name));
    }
  }
  ++s.link.ScanIndex;
}

// Moves to the next step of the running transfer and sends its request.
void AdvanceTransfer(DeviceSession& s) {
  int presetSlot = 0;
  if (s.link.TransferStep == 9) {
    presetSlot = s.send.NameSlot;
    if (++s.send.NameSlot > 15) {
      s.send.NameSlot = 0;
      s.link.TransferStep = 10;
    }
  } else if (s.link.TransferStep == 8) {
    // A download stopped after its last name request leaves the counter past the last slot, which
    // no device answers: the names then start again from the first.
    if (s.send.NameSlot >= PresetSlotCount) s.send.NameSlot = 0;
    presetSlot = s.send.NameSlot;
    ++s.send.NameSlot;
    s.link.TransferStep = 9;
  } else {
    ++s.link.TransferStep;
  }
  // Set the wait first, as in StartTransfer: the reply may arrive while the request is written.
  s.send.TransferEvent = TransferEvent::Waiting;
  s.link.TransferTicks = 0;
  s.link.AcksOwed = 1;
  RequestStep(s, s.link.TransferStep, s.link.TransferDirection, presetSlot);
}

// The running step has its reply: the transfer ends after its last step, else moves on.
void StepAnswered(DeviceSession& s) {
  if (s.link.TransferStep >= s.link.TransferLast) {
    s.send.TransferEvent = TransferEvent::None;
    StopStepper(s);
    RunLinkAction(s, LinkAction::TransferDone);
  } else {
    AdvanceTransfer(s);
  }
}

}  // namespace

const char* PhaseStatusText(SessionPhase phase) {
  switch (phase) {
    case SessionPhase::Idle: return UI_TEXT_NOOP("Panel", "设备未连接");
    case SessionPhase::Searching: return UI_TEXT_NOOP("Panel", "Equipment search...");
    case SessionPhase::Downloading: return UI_TEXT_NOOP("Panel", "Linking...");
    case SessionPhase::Connected: return UI_TEXT_NOOP("Panel", "Device is Connected");
    case SessionPhase::Recalling:
    case SessionPhase::Reloading: return UI_TEXT_NOOP("Panel", "Loading...");
    case SessionPhase::SavingPreset: return UI_TEXT_NOOP("Panel", "Saving...");
    case SessionPhase::Uploading: return UI_TEXT_NOOP("Panel", "Download...");
    case SessionPhase::WaitingForLostPort: return WaitingForDeviceText;
    case SessionPhase::Lost: return UI_TEXT_NOOP("Panel", "Unlink");
    case SessionPhase::Failed: return UI_TEXT_NOOP("Panel", "Device Disconnect");
  }
  return "";
}

LinkWindow* AttachedLinkWindow(DeviceSession& s) { return s.host ? s.host->Window() : nullptr; }

int TransferPercent(DeviceSession& s) {
  if (s.link.TransferLast == 0) return 0;
  return static_cast<int>(std::nearbyint(100.0 * s.link.TransferStep / s.link.TransferLast));
}

void LinkConnect(DeviceSession& s) {
  s.link.WaitingPort.clear();
  s.link.ConnectFailedLast = false;
  SelectLinkButton(s, true);
  s.send.DeviceAnswered = 0;
  s.link.ScanIndex = 0;
  s.send.SendSuppressed = false;
  if (s.host) s.link.Ports = s.host->ListPorts();
  s.link.PortIndex = s.link.Ports.empty() ? -1 : 0;
  s.link.RefusedPorts.clear();
  s.link.TriedPort.clear();
  s.link.TickPaced = false;
  EnterPhase(s, SessionPhase::Searching);
  SetTimer(s, LinkTimer::Scan, true);
  StopStepper(s);
  SetTimer(s, LinkTimer::Hold, false);
  SetLinkLabel(s, PhaseStatusText(s.link.Phase));
  s.link.TransferStep = 0;
  s.link.FirstRefreshStage = 0;
  s.link.TransferLast = TransferStepsChannels;
  UpdateStatusDialog(s, true);
  PostPrompt(s);  // the hello to the first port at once; the scan tick tries the next one a second later
}

void LinkDisconnect(DeviceSession& s) {
  s.link.WaitingPort.clear();
  s.link.ConnectFailedLast = false;
  SelectLinkButton(s, false);
  s.send.LinkState = LinkState::NotReady;
  EnterPhase(s, SessionPhase::Idle);
  SetTimer(s, LinkTimer::Scan, false);
  StopStepper(s);
  SetTimer(s, LinkTimer::Hold, false);
  SendLinkControl(s, LinkGoodbye);
  SetLinkLabel(s, PhaseStatusText(s.link.Phase));
  s.link.TransferLast = TransferStepsChannels;
  UpdateStatusDialog(s, false);
}

void OnScanTick(DeviceSession& s) {
  if (!s.link.WaitingPort.empty()) return WaitTick(s);
  UpdateStatusDialog(s, true);
  if (s.send.DeviceAnswered == 1) {
    RunLinkAction(s, LinkAction::ConnectDownload);
    return;
  }
  if (s.link.ScanIndex > s.link.ScanLastIndex + 1 || s.link.PortIndex < 0) {
    s.link.ScanIndex = 0;
    RunLinkAction(s, LinkAction::ConnectFailed);
    return;
  }
  if (!s.link.TriedPort.empty() && RepeatHello(s, s.link.TriedPort)) return;
  TryNextPort(s);
}

void OnTransferStepTick(DeviceSession& s) {
  ReceiverTimePassed(s, StepperIntervalMs);
  if (s.link.TransferTicks < 100) ++s.link.TransferTicks;
  UpdateStatusDialog(s, true);
  const bool replied =
      s.send.TransferEvent == TransferEvent::DataFrame ||
      (s.send.TransferEvent == TransferEvent::Acknowledged && s.link.TransferDirection == TransferDirection::Upload);
  if (replied) {
    // A read reply is the one asked for (the receiver drops any other); an upload step sent twice
    // is acknowledged twice, and the second acknowledgement must not pass for the next step's.
    if (--s.link.AcksOwed > 0) {
      s.send.TransferEvent = TransferEvent::CopyAckWaiting;
      s.link.TransferTicks = 0;
    } else {
      StepAnswered(s);
    }
  } else if (s.send.TransferEvent == TransferEvent::CopyAckWaiting && s.link.TransferTicks >= CopyAckWaitTicks) {
    StepAnswered(s);  // the copy's acknowledgement is lost, or the first one answered the copy
  } else if (s.send.TransferEvent == TransferEvent::Waiting && s.link.TransferTicks > 10) {
    if (!s.link.TickPaced && !s.options.pacedLink)
      AppendLog(s.log,
                UiText("Panel", "no reply within 1.1 s: the transfers of this connection keep to the 100 ms steps"));
    s.link.TickPaced = true;
    if (s.link.TransferStep == 0) {
      RequestStep(s, 0, s.link.TransferDirection);
      if (s.link.TransferDirection == TransferDirection::Upload) ++s.link.AcksOwed;
    }
    s.send.TransferEvent = TransferEvent::Repeated;
    s.link.TransferTicks = 0;
  } else if (s.send.TransferEvent == TransferEvent::Repeated && s.link.TransferTicks >= 100) {
    s.send.TransferEvent = TransferEvent::None;
    // A reload or an upload runs on a link that was connected: its device is waited for as when the
    // connected link falls silent.
    if (s.link.TransferLast == TransferStepsChannels && s.link.WaitingPort.empty() && WaitForSilentDevice(s)) return;
    if (s.link.PortIndex >= 0 && s.link.PortIndex < static_cast<int>(s.link.Ports.size()))
      s.link.RefusedPorts.push_back(s.link.Ports[static_cast<std::size_t>(s.link.PortIndex)] + ": " +
                                    UiText("Panel", TransferSilentText));
    RunLinkAction(s, LinkAction::ConnectFailed);
  }
}

void LinkPrompt(DeviceSession& s) {
  if (!PromptDue(s)) return;
  if (s.ScanRuns()) {
    OnScanTick(s);
    return;
  }
  StepAnswered(s);
  // The stepper counts the new request's time-out from now, as if it had been sent on a tick.
  if (s.StepperRuns()) SetTimer(s, LinkTimer::Stepper, true);
}

namespace {
constexpr int TicksPerSecond = 1000 / HoldIntervalMs;  // the idle count that sends a keep-alive
constexpr int LastQuietTick = TicksPerSecond - 1;
}  // namespace

int HoldQuietTicks(DeviceSession& s) {
  if (s.send.PendingAction != LinkAction::None || s.send.PlainQueue.count != 0 || s.send.BandQueue.count != 0 ||
      s.send.RepeatLast || s.receive.RxStage != RxHunting)
    return 0;
  return std::max(0, LastQuietTick - s.send.IdleTicks);
}

void CountQuietHoldTicks(DeviceSession& s, int ticks) {
  if (ticks <= 0) return;
  s.send.IdleTicks += std::min(ticks, std::max(0, LastQuietTick - s.send.IdleTicks));
  ReceiverTimePassed(s, ticks * HoldIntervalMs);
}

void HoldTicksPassed(DeviceSession& s, int ticks) {
  CountQuietHoldTicks(s, ticks - 1);
  OnSupervisionTick(s);
}

void RestartSupervision(DeviceSession& s) {
  if (s.SupervisionRuns()) SetTimer(s, LinkTimer::Hold, true);
}

void LinkEventDone(DeviceSession& s) {
  if (LinkWindow* window = AttachedLinkWindow(s)) window->ShowSyncState();
  if (s.observer) s.observer->LinkEventHandled();
}

void AttachLink(DeviceSession& s, ComPort& port) {
  s.port = &port;
  port.onReceived = [&s](std::size_t count) {
    ComPortRxChar(s, count);
    if (PromptDue(s)) PostPrompt(s);
    if (s.SupervisionRuns() && s.host && HoldQuietTicks(s) == 0) s.host->WakeHold();
    LinkEventDone(s);
  };
  port.onLost = [&s] {
    LinkPortVanished(s);
    LinkEventDone(s);
  };
  port.onLog = [&s](const std::string& line) { AppendLog(s.log, line); };
}

void LinkPortVanished(DeviceSession& s) {
  if (!s.options.reconnectLostPort || s.link.LinkPort.empty() || !(s.SupervisionRuns() || s.StepperRuns())) return;
  AppendLog(s.log, FillText(UiText("Panel", "link lost: %1 is gone; waiting for it to come back"), {s.link.LinkPort}));
  HoldQueuedWrites(s);
  StartWaiting(s, s.link.LinkPort);
}

void OnSupervisionTick(DeviceSession& s) {
  ReceiverTimePassed(s, HoldIntervalMs);
  s.send.IdleTicks = s.send.IdleTicks > 50 ? 50 : s.send.IdleTicks + 1;

  if (s.send.ClearToSend && s.send.PendingAction != LinkAction::None) {
    const LinkAction action = s.send.PendingAction;
    s.send.PendingAction = LinkAction::None;
    RunLinkAction(s, action);
    s.send.NoReplySeconds = 0;
    s.send.IdleTicks = 0;
  } else if (s.send.PendingAction != LinkAction::None && s.send.IdleTicks == 50) {
    s.send.IdleTicks = 0;
    // A save parked behind a frame whose acknowledgement is lost would wait for good: that frame
    // goes again each silent second, and its acknowledgement lets the save leave.
    if (s.send.PendingAction == LinkAction::SendWaitingSave) ResendUnacknowledged(s);
    if (++s.send.NoReplySeconds > 50) {
      s.send.NoReplySeconds = 0;
      ConnectedLinkFellSilent(s);
      return;
    }
  }

  DrainPlainQueue(s);
  DrainBandQueue(s);

  if (s.send.LinkState == LinkState::Connected && s.send.IdleTicks == 50) {
    s.send.IdleTicks = 0;
    ++s.send.NoReplySeconds;
    if (s.send.ClearToSend) {
      s.send.ClearToSend = false;
      s.send.NoReplySeconds = 0;
      SendLinkControl(s, LinkKeepAlive);
    } else if (s.send.NoReplySeconds % 3 == 0) {
      // The frame whose acknowledgement is missing goes again, whatever it was: entry 0 of the
      // plain queue may be a write from long before (or from an earlier session) that would put an
      // old value back on the device.
      ResendUnacknowledged(s);
    }
    if (s.send.NoReplySeconds > 10) {
      s.send.NoReplySeconds = 0;
      ConnectedLinkFellSilent(s);
    }
  }
}

void RunLinkAction(DeviceSession& s, LinkAction action) {
  switch (action) {
    case LinkAction::TransferDone: {
      // The stepper has stopped: the refresh below stores the device's values as they are, not as
      // changes made during a transfer.
      EnterPhase(s, SessionPhase::Connected);
      s.link.WaitingPort.clear();
      if (s.link.TransferLast == TransferStepsDownload) KeepOrDropHeldChanges(s);
      const std::int32_t deviceBank = s.image.DeviceTable[0][1];  // as read, before the held changes
      ApplyHeldChanges(s);
      s.image.ActiveBank = s.image.DeviceTable[0][1];
      if (s.link.FirstRefreshStage == 0) s.link.FirstRefreshStage = 1;
      if (LinkWindow* window = AttachedLinkWindow(s)) window->ImageReloaded();
      if (s.observer) s.observer->ViewReloaded();
      s.send.ReplacedChanges.reset();  // the refresh has put the device's values in their place
      s.send.LinkState = LinkState::Connected;
      EmptyQueues(s);
      SendHeldChanges(s, deviceBank);
      SelectLinkButton(s, true);
      SetLinkLabel(s, PhaseStatusText(s.link.Phase), StatusBlue);
      UpdateStatusDialog(s, false);
      if (LinkWindow* window = AttachedLinkWindow(s)) window->ShowMainWindow();
      SetTimer(s, LinkTimer::Hold, true);
      break;
    }
    case LinkAction::Reload:
      HoldWritesTheReloadMisses(s);
      EmptyQueues(s);
      StartTransfer(s, TransferStepsChannels, TransferDirection::Read);
      break;
    case LinkAction::SaveAcknowledged:
      if (LinkWindow* window = AttachedLinkWindow(s)) window->RebuildPresetList();
      s.send.LinkState = LinkState::Connected;
      EnterPhase(s, SessionPhase::Connected);
      SetLinkLabel(s, PhaseStatusText(s.link.Phase), StatusBlue);
      ShowMessage(s.dialogs, "Prompt", UI_TEXT_NOOP("Panel", "Save OK!"));
      break;
    case LinkAction::ConnectDownload:
      // A preset action of the connection before does not carry over to the new one.
      s.send.PendingAction = LinkAction::None;
      EmptyQueues(s);
      if (s.link.WaitingPort.empty() && s.link.PortIndex >= 0 &&
          s.link.PortIndex < static_cast<int>(s.link.Ports.size()))
        s.link.LinkPort = s.link.Ports[static_cast<std::size_t>(s.link.PortIndex)];
      s.link.RefusedPorts.clear();
      s.link.TriedPort.clear();
      StartTransfer(s, TransferStepsDownload, TransferDirection::Read);
      break;
    case LinkAction::SendWaitingSave:  // the save leaves and waits for its acknowledgement in turn
      s.send.ClearToSend = false;
      s.send.PendingAction = LinkAction::SaveAcknowledged;
      WriteText(s, PresetSaveAddress, s.send.PresetSaveText);
      break;
    case LinkAction::Upload:
      if (s.send.LinkState != LinkState::Connected) return;
      HoldWritesTheUploadMisses(s);
      EmptyPlainQueue(s);
      StartTransfer(s, TransferStepsChannels, TransferDirection::Upload);
      break;
    case LinkAction::LinkLost:
      EnterPhase(s, SessionPhase::Lost);
      StopStepper(s);
      SetTimer(s, LinkTimer::Scan, false);
      s.send.SendSuppressed = false;
      s.send.LinkState = LinkState::NotReady;
      SelectLinkButton(s, false);
      SetLinkLabel(s, PhaseStatusText(s.link.Phase), StatusRed);
      UpdateStatusDialog(s, false);
      LinkEventDone(s);
      ShowMessage(s.dialogs, "Prompt", UI_TEXT_NOOP("Panel", "Device Disconnect!"));
      break;
    case LinkAction::ConnectFailed: ConnectFailed(s); break;
    case LinkAction::None: break;
  }
}

bool StartPresetSave(DeviceSession& s, int slot, std::string_view name) {
  if (s.send.LinkState != LinkState::Connected || slot < 0 || slot >= PresetSlotCount) return false;
  const std::string kept(name.substr(0, PresetNameChars));
  s.image.PresetNames[static_cast<std::size_t>(slot)] = kept;
  s.send.PresetSaveText = std::string{static_cast<char>(slot), '\0'} + kept;
  s.send.PendingAction = LinkAction::SendWaitingSave;
  s.send.LinkState = LinkState::NotReady;
  EnterPhase(s, SessionPhase::SavingPreset);
  s.send.NoReplySeconds = 0;
  s.send.IdleTicks = 0;  // the frame before the save has a whole second to be acknowledged
  RestartSupervision(s);
  SetLinkLabel(s, PhaseStatusText(s.link.Phase));
  return true;
}

void SayGoodbyeIfConnected(DeviceSession& s) {
  if (s.send.LinkState == LinkState::Connected) SendLinkControl(s, LinkGoodbye);
}
