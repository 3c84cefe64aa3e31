#include "link_session.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "com_port.h"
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

SessionState sessionState;

namespace {

SessionState& S = sessionState;
SendState& T = sendState;

void SetTimer(LinkTimer timer, bool on) {
  switch (timer) {
    case LinkTimer::Scan: S.Timer1On = on; break;
    case LinkTimer::Stepper: S.Timer2On = on; break;
    case LinkTimer::Hold: S.HoldTimerOn = on; break;
  }
  if (S.host) S.host->SetTimer(timer, on);
}

bool RepliesPace() { return !S.PacedLink && !S.TickPaced; }

void PostPrompt() {
  if (S.host && RepliesPace()) S.host->PostPrompt();
}

// What a prompt would do now: the scan has its first port to try or its acknowledgement, or a read
// step has its reply. Uploads stay on the ticks: the device may still be storing the block it has
// just acknowledged.
bool PromptDue() {
  if (S.Timer1On) return T.DeviceAnswered == 1 || (S.ScanIndex == 0 && S.WaitingPort.empty());
  return S.Timer2On && S.TransferDirection == TransferDirection::Read && T.TransferEvent == TransferEvent::DataFrame;
}

void UpdateStatusDialog(bool visible) {
  if (S.host) S.host->UpdateStatusDialog(TransferPercent(), visible);
}

void SelectLinkButton(bool connect) {
  if (LinkWindow* window = AttachedLinkWindow()) window->SelectLinkButton(connect);
}

// Waiting writes are given up when a transfer begins or ends, and so is the repeat of the last one:
// sent after the transfer, it would put a value from before it back over the device's.
void EmptyPlainQueue() {
  T.PlainQueue.count = 0;
  T.RepeatLast = false;
}

void EmptyQueues() {
  EmptyPlainQueue();
  T.BandQueue.count = 0;
}

// The stepper stops, and with it the wait for a read reply.
void StopStepper() {
  SetTimer(LinkTimer::Stepper, false);
  T.AwaitedReply = {};
}

// Every transfer starts waiting for its first reply. Setting the wait before the request is sent
// matters: a reply that arrives at once must not be overwritten, and a stale acknowledgement from
// before the transfer must not pass for the first reply. It also gives the first request the same
// time-out as every later one: repeated once after about 1.1 s, failed about 10 s later.
void StartTransfer(int last, TransferDirection direction, const char* label) {
  SetTimer(LinkTimer::Scan, false);
  SetTimer(LinkTimer::Stepper, true);
  SetTimer(LinkTimer::Hold, false);
  S.TransferStep = 0;
  S.TransferLast = static_cast<std::uint8_t>(last);
  S.TransferDirection = direction;
  S.TransferTicks = 0;
  S.AcksOwed = 1;
  T.TransferEvent = TransferEvent::Waiting;
  T.LinkState = LinkState::NotReady;
  SetLinkLabel(label);
  RequestStep(0, direction);
}

// The port tried on the last tick had its second and did not lead to the device: why, as far as the
// port knows (a refused connection, an unknown host), else its silence.
void NoteSilentPort() {
  if (S.TriedPort.empty()) return;
  const std::string trouble = comPort ? comPort->Trouble() : std::string();
  S.RefusedPorts.push_back(S.TriedPort + ": " + (trouble.empty() ? UiText("Panel", PortSilentText) : trouble));
  S.TriedPort.clear();
}

// The link waits for its lost port: the scan timer looks for it, and nothing stands in the user's
// way meanwhile (no message box, the status dialog hidden).
void StartWaiting(const std::string& port) {
  S.WaitingPort = port;
  S.WaitTries = 0;
  S.WaitSeconds = RetryPauseSeconds(port, 0);
  T.DeviceAnswered = 0;
  T.LinkState = LinkState::NotReady;
  T.PendingAction = LinkAction::None;
  T.SendSuppressed = false;
  StopStepper();
  SetTimer(LinkTimer::Hold, false);
  SetTimer(LinkTimer::Scan, true);
  SelectLinkButton(true);
  SetLinkLabel(WaitingForDeviceText, StatusRed);
  UpdateStatusDialog(false);
}

// Opens the port and greets the device on it; false when the port cannot be opened.
bool OpenAndGreet(const std::string& name) {
  if (!comPort || !comPort->Open(name)) return false;
  ResetReceiver();  // nothing half-received on another port, or before, belongs to this one
  SendLinkControl(LinkHello);
  S.HelloRepeats = 0;
  return true;
}

// A network serial server may swallow the hello sent on a connection it has just accepted (one that
// opens the serial device only once the connection before has wound down): such a port gets the
// hello again on each of the next scan ticks, up to NetworkHelloRepeats times. True when it was sent.
bool RepeatHello(const std::string& name) {
  if (!IsNetworkPortName(name) || S.HelloRepeats >= NetworkHelloRepeats || !comPort || !comPort->IsOpen() ||
      !comPort->Trouble().empty())
    return false;
  ++S.HelloRepeats;
  SendLinkControl(LinkHello);
  return true;
}

// A scan tick while waiting: the device's answer starts the download; otherwise, once the pause is
// over, the device is greeted again: on the port as it stands when it is still open (the device fell
// silent behind it), else on the port opened afresh.
void WaitTick() {
  if (T.DeviceAnswered == 1) {
    AppendLog(FillText(UiText("Panel", "%1 answers again"), {S.WaitingPort}));
    RunLinkAction(LinkAction::ConnectDownload);
    return;
  }
  if (--S.WaitSeconds > 0) {
    RepeatHello(S.WaitingPort);
    return;
  }
  S.WaitSeconds = RetryPauseSeconds(S.WaitingPort, ++S.WaitTries);
  if (!comPort) return;
  if (comPort->IsOpen() && comPort->Trouble().empty()) {
    SendLinkControl(LinkHello);
    S.HelloRepeats = NetworkHelloRepeats;  // a connection that carried the link needs no repeats
    return;
  }
  if (comPort->IsOpen()) comPort->Close();
  OpenAndGreet(S.WaitingPort);
}

// The device stopped answering while its port stayed open (switched off behind its adapter, or its
// network server's line cut): the window's runs hold the changes not acknowledged and wait for the
// device on that port as for a lost one. False where the loss is to be reported instead.
bool WaitForSilentDevice() {
  if (!S.ReconnectLostPort || S.LinkPort.empty()) return false;
  AppendLog(FillText(UiText("Panel", "link lost: the device on %1 does not answer; waiting for it"), {S.LinkPort}));
  HoldQueuedWrites();
  StartWaiting(S.LinkPort);
  return true;
}

// The connected link has had no answer for too long.
void ConnectedLinkFellSilent() {
  SetTimer(LinkTimer::Hold, false);
  if (!WaitForSilentDevice()) RunLinkAction(LinkAction::LinkLost);
}

// Changes held while the link was down go to the device they were made on; to a device that
// answers with another identity only when the user says so.
void KeepOrDropHeldChanges() {
  const std::string identity = linkTexts.DeviceIDLabel;
  const std::string was = std::exchange(S.LinkIdentity, identity);
  if (HeldChangeCount() == 0 || was.empty() || identity == was) return;
  const bool send =
      dialogs && dialogs->Show("Prompt", OtherDeviceQuestion(S.LinkPort, was, identity, HeldChangeCount()),
                               DialogButtons::YesNo) == DialogAnswer::Yes;
  if (!send) DropHeldChanges();
}

void ConnectFailed() {
  if (!S.WaitingPort.empty()) {  // the port came back, but its device did not see the download through
    AppendLog(S.WaitingPort + ": " + TransferSilentText);
    StartWaiting(S.WaitingPort);
    return;
  }
  NoteSilentPort();
  StopStepper();
  SetTimer(LinkTimer::Scan, false);
  T.SendSuppressed = false;
  S.ConnectFailedLast = true;
  SetLinkLabel(UI_TEXT_NOOP("Panel", "Device Disconnect"), StatusRed);
  SelectLinkButton(false);
  UpdateStatusDialog(false);
  LinkEventDone();  // the window says what happened behind the message box, not what was going on
  std::string text = UiText("Panel", "Connect Failure!");
  if (S.Ports.empty()) text += "\n" + UiText("Panel", NoSerialPortText);
  for (const auto& line : S.RefusedPorts) text += "\n" + line;
  S.RefusedPorts.clear();
  ShowMessage(UI_TEXT_NOOP("Panel", "Prompt"), text);
}

void TryNextPort() {
  NoteSilentPort();
  if (comPort && comPort->IsOpen()) comPort->Close();
  const int count = static_cast<int>(S.Ports.size());
  S.PortIndex = S.ScanIndex < count ? S.ScanIndex : -1;
  S.ScanLastIndex = S.PortIndex;
  if (S.PortIndex >= 0 && comPort) {
    const std::string& name = S.Ports[static_cast<std::size_t>(S.PortIndex)];
    if (OpenAndGreet(name)) {
      S.TriedPort = name;
    } else if (S.host) {
      S.RefusedPorts.push_back(name + ": " + S.host->RefusalReason(name));
    }
  }
  ++S.ScanIndex;
}

// Moves to the next step of the running transfer and sends its request.
void AdvanceTransfer() {
  int presetSlot = 0;
  if (S.TransferStep == 9) {
    presetSlot = T.NameSlot;
    if (++T.NameSlot > 15) {
      T.NameSlot = 0;
      S.TransferStep = 10;
    }
  } else if (S.TransferStep == 8) {
    // A download stopped after its last name request leaves the counter past the last slot, which
    // no device answers: the names then start again from the first.
    if (T.NameSlot >= PresetSlotCount) T.NameSlot = 0;
    presetSlot = T.NameSlot;
    ++T.NameSlot;
    S.TransferStep = 9;
  } else {
    ++S.TransferStep;
  }
  // Set the wait first, as in StartTransfer: the reply may arrive while the request is written.
  T.TransferEvent = TransferEvent::Waiting;
  S.TransferTicks = 0;
  S.AcksOwed = 1;
  RequestStep(S.TransferStep, S.TransferDirection, presetSlot);
}

// The running step has its reply: the transfer ends after its last step, else moves on.
void StepAnswered() {
  if (S.TransferStep >= S.TransferLast) {
    T.TransferEvent = TransferEvent::None;
    StopStepper();
    RunLinkAction(LinkAction::TransferDone);
  } else {
    AdvanceTransfer();
  }
}

}  // namespace

LinkWindow* AttachedLinkWindow() { return S.host ? S.host->Window() : nullptr; }

int TransferPercent() {
  if (S.TransferLast == 0) return 0;
  return static_cast<int>(std::nearbyint(100.0 * S.TransferStep / S.TransferLast));
}

void LinkConnect() {
  S.WaitingPort.clear();
  S.ConnectFailedLast = false;
  SelectLinkButton(true);
  T.DeviceAnswered = 0;
  S.ScanIndex = 0;
  T.SendSuppressed = false;
  if (S.host) S.Ports = S.host->ListPorts();
  S.PortIndex = S.Ports.empty() ? -1 : 0;
  S.RefusedPorts.clear();
  S.TriedPort.clear();
  S.TickPaced = false;
  SetTimer(LinkTimer::Scan, true);
  StopStepper();
  SetTimer(LinkTimer::Hold, false);
  SetLinkLabel(UI_TEXT_NOOP("Panel", "Equipment search..."));
  S.TransferStep = 0;
  S.FirstRefreshStage = 0;
  S.TransferLast = TransferStepsChannels;
  UpdateStatusDialog(true);
  PostPrompt();  // the hello to the first port at once; the scan tick tries the next one a second later
}

void LinkDisconnect() {
  S.WaitingPort.clear();
  S.ConnectFailedLast = false;
  SelectLinkButton(false);
  T.LinkState = LinkState::NotReady;
  SetTimer(LinkTimer::Scan, false);
  StopStepper();
  SetTimer(LinkTimer::Hold, false);
  SendLinkControl(LinkGoodbye);
  SetLinkLabel(UI_TEXT_NOOP("Panel", "设备未连接"));
  S.TransferLast = TransferStepsChannels;
  UpdateStatusDialog(false);
}

void OnScanTick() {
  if (!S.WaitingPort.empty()) return WaitTick();
  UpdateStatusDialog(true);
  if (T.DeviceAnswered == 1) {
    RunLinkAction(LinkAction::ConnectDownload);
    return;
  }
  if (S.ScanIndex > S.ScanLastIndex + 1 || S.PortIndex < 0) {
    S.ScanIndex = 0;
    RunLinkAction(LinkAction::ConnectFailed);
    return;
  }
  if (!S.TriedPort.empty() && RepeatHello(S.TriedPort)) return;
  TryNextPort();
}

void OnTransferStepTick() {
  ReceiverTimePassed(StepperIntervalMs);
  if (S.TransferTicks < 100) ++S.TransferTicks;
  UpdateStatusDialog(true);
  const bool replied =
      T.TransferEvent == TransferEvent::DataFrame ||
      (T.TransferEvent == TransferEvent::Acknowledged && S.TransferDirection == TransferDirection::Upload);
  if (replied) {
    // A read reply is the one asked for (the receiver drops any other); an upload step sent twice
    // is acknowledged twice, and the second acknowledgement must not pass for the next step's.
    if (--S.AcksOwed > 0) {
      T.TransferEvent = TransferEvent::CopyAckWaiting;
      S.TransferTicks = 0;
    } else {
      StepAnswered();
    }
  } else if (T.TransferEvent == TransferEvent::CopyAckWaiting && S.TransferTicks >= CopyAckWaitTicks) {
    StepAnswered();  // the copy's acknowledgement is lost, or the first one answered the copy
  } else if (T.TransferEvent == TransferEvent::Waiting && S.TransferTicks > 10) {
    if (!S.TickPaced && !S.PacedLink)
      AppendLog(UiText("Panel", "no reply within 1.1 s: the transfers of this connection keep to the 100 ms steps"));
    S.TickPaced = true;
    if (S.TransferStep == 0) {
      RequestStep(0, S.TransferDirection);
      if (S.TransferDirection == TransferDirection::Upload) ++S.AcksOwed;
    }
    T.TransferEvent = TransferEvent::Repeated;
    S.TransferTicks = 0;
  } else if (T.TransferEvent == TransferEvent::Repeated && S.TransferTicks >= 100) {
    T.TransferEvent = TransferEvent::None;
    // A reload or an upload runs on a link that was connected: its device is waited for as when the
    // connected link falls silent.
    if (S.TransferLast == TransferStepsChannels && S.WaitingPort.empty() && WaitForSilentDevice()) return;
    if (S.PortIndex >= 0 && S.PortIndex < static_cast<int>(S.Ports.size()))
      S.RefusedPorts.push_back(S.Ports[static_cast<std::size_t>(S.PortIndex)] + ": " +
                               UiText("Panel", TransferSilentText));
    RunLinkAction(LinkAction::ConnectFailed);
  }
}

void LinkPrompt() {
  if (!PromptDue()) return;
  if (S.Timer1On) {
    OnScanTick();
    return;
  }
  StepAnswered();
  // The stepper counts the new request's time-out from now, as if it had been sent on a tick.
  if (S.Timer2On) SetTimer(LinkTimer::Stepper, true);
}

namespace {
constexpr int TicksPerSecond = 1000 / HoldIntervalMs;  // the idle count that sends a keep-alive
constexpr int LastQuietTick = TicksPerSecond - 1;
}  // namespace

int HoldQuietTicks() {
  if (T.PendingAction != LinkAction::None || T.PlainQueue.count != 0 || T.BandQueue.count != 0 || T.RepeatLast ||
      receiveState.RxStage != RxHunting)
    return 0;
  return std::max(0, LastQuietTick - T.IdleTicks);
}

void CountQuietHoldTicks(int ticks) {
  if (ticks <= 0) return;
  T.IdleTicks += std::min(ticks, std::max(0, LastQuietTick - T.IdleTicks));
  ReceiverTimePassed(ticks * HoldIntervalMs);
}

void HoldTicksPassed(int ticks) {
  CountQuietHoldTicks(ticks - 1);
  OnSupervisionTick();
}

void RestartSupervision() {
  if (S.HoldTimerOn) SetTimer(LinkTimer::Hold, true);
}

void LinkEventDone() {
  if (LinkWindow* window = AttachedLinkWindow()) window->ShowSyncState();
}

void AttachLink(ComPort& port) {
  port.onReceived = [](std::size_t count) {
    ComPortRxChar(count);
    if (PromptDue()) PostPrompt();
    if (S.HoldTimerOn && S.host && HoldQuietTicks() == 0) S.host->WakeHold();
    LinkEventDone();
  };
  port.onLost = [] {
    LinkPortVanished();
    LinkEventDone();
  };
}

void LinkPortVanished() {
  if (!S.ReconnectLostPort || S.LinkPort.empty() || !(S.HoldTimerOn || S.Timer2On)) return;
  AppendLog(FillText(UiText("Panel", "link lost: %1 is gone; waiting for it to come back"), {S.LinkPort}));
  HoldQueuedWrites();
  StartWaiting(S.LinkPort);
}

void OnSupervisionTick() {
  ReceiverTimePassed(HoldIntervalMs);
  T.IdleTicks = T.IdleTicks > 50 ? 50 : T.IdleTicks + 1;

  if (T.ClearToSend && T.PendingAction != LinkAction::None) {
    const LinkAction action = T.PendingAction;
    T.PendingAction = LinkAction::None;
    RunLinkAction(action);
    T.NoReplySeconds = 0;
    T.IdleTicks = 0;
  } else if (T.PendingAction != LinkAction::None && T.IdleTicks == 50) {
    T.IdleTicks = 0;
    // A save parked behind a frame whose acknowledgement is lost would wait for good: that frame
    // goes again each silent second, and its acknowledgement lets the save leave.
    if (T.PendingAction == LinkAction::SendWaitingSave) ResendUnacknowledged();
    if (++T.NoReplySeconds > 50) {
      T.NoReplySeconds = 0;
      ConnectedLinkFellSilent();
      return;
    }
  }

  DrainPlainQueue();
  DrainBandQueue();

  if (T.LinkState == LinkState::Connected && T.IdleTicks == 50) {
    T.IdleTicks = 0;
    ++T.NoReplySeconds;
    if (T.ClearToSend) {
      T.ClearToSend = false;
      T.NoReplySeconds = 0;
      SendLinkControl(LinkKeepAlive);
    } else if (T.NoReplySeconds % 3 == 0) {
      // The frame whose acknowledgement is missing goes again, whatever it was: entry 0 of the
      // plain queue may be a write from long before (or from an earlier session) that would put an
      // old value back on the device.
      ResendUnacknowledged();
    }
    if (T.NoReplySeconds > 10) {
      T.NoReplySeconds = 0;
      ConnectedLinkFellSilent();
    }
  }
}

void RunLinkAction(LinkAction action) {
  switch (action) {
    case LinkAction::TransferDone: {
      S.WaitingPort.clear();
      if (S.TransferLast == TransferStepsDownload) KeepOrDropHeldChanges();
      const std::int32_t deviceBank = paramImage.DeviceTable[0][1];  // as read, before the held changes
      ApplyHeldChanges();
      paramImage.ActiveBank = paramImage.DeviceTable[0][1];
      if (S.FirstRefreshStage == 0) S.FirstRefreshStage = 1;
      if (LinkWindow* window = AttachedLinkWindow()) window->ImageReloaded();
      T.ReplacedChanges.reset();  // the refresh has put the device's values in their place
      T.LinkState = LinkState::Connected;
      EmptyQueues();
      SendHeldChanges(deviceBank);
      SelectLinkButton(true);
      SetLinkLabel(UI_TEXT_NOOP("Panel", "Device is Connected"), StatusBlue);
      UpdateStatusDialog(false);
      if (LinkWindow* window = AttachedLinkWindow()) window->ShowMainWindow();
      SetTimer(LinkTimer::Hold, true);
      break;
    }
    case LinkAction::Reload:
      HoldWritesTheReloadMisses();
      EmptyQueues();
      StartTransfer(TransferStepsChannels, TransferDirection::Read, UI_TEXT_NOOP("Panel", "Loading..."));
      break;
    case LinkAction::SaveAcknowledged:
      if (LinkWindow* window = AttachedLinkWindow()) window->RebuildPresetList();
      T.LinkState = LinkState::Connected;
      SetLinkLabel(UI_TEXT_NOOP("Panel", "Device is Connected"), StatusBlue);
      ShowMessage("Prompt", UI_TEXT_NOOP("Panel", "Save OK!"));
      break;
    case LinkAction::ConnectDownload:
      // A preset action of the connection before does not carry over to the new one.
      T.PendingAction = LinkAction::None;
      EmptyQueues();
      if (S.WaitingPort.empty() && S.PortIndex >= 0 && S.PortIndex < static_cast<int>(S.Ports.size()))
        S.LinkPort = S.Ports[static_cast<std::size_t>(S.PortIndex)];
      S.RefusedPorts.clear();
      S.TriedPort.clear();
      StartTransfer(TransferStepsDownload, TransferDirection::Read, UI_TEXT_NOOP("Panel", "Linking..."));
      break;
    case LinkAction::SendWaitingSave:  // the save leaves and waits for its acknowledgement in turn
      T.ClearToSend = false;
      T.PendingAction = LinkAction::SaveAcknowledged;
      WriteText(PresetSaveAddress, T.PresetSaveText);
      break;
    case LinkAction::Upload:
      if (T.LinkState != LinkState::Connected) return;
      HoldWritesTheUploadMisses();
      EmptyPlainQueue();
      StartTransfer(TransferStepsChannels, TransferDirection::Upload, UI_TEXT_NOOP("Panel", "Download..."));
      break;
    case LinkAction::LinkLost:
      StopStepper();
      SetTimer(LinkTimer::Scan, false);
      T.SendSuppressed = false;
      T.LinkState = LinkState::NotReady;
      SelectLinkButton(false);
      SetLinkLabel(UI_TEXT_NOOP("Panel", "Unlink"), StatusRed);
      UpdateStatusDialog(false);
      LinkEventDone();
      ShowMessage("Prompt", UI_TEXT_NOOP("Panel", "Device Disconnect!"));
      break;
    case LinkAction::ConnectFailed: ConnectFailed(); break;
    case LinkAction::None: break;
  }
}

bool StartPresetSave(int slot, std::string_view name) {
  if (T.LinkState != LinkState::Connected || slot < 0 || slot >= PresetSlotCount) return false;
  const std::string kept(name.substr(0, PresetNameChars));
  paramImage.PresetNames[static_cast<std::size_t>(slot)] = kept;
  T.PresetSaveText = std::string{static_cast<char>(slot), '\0'} + kept;
  T.PendingAction = LinkAction::SendWaitingSave;
  T.LinkState = LinkState::NotReady;
  T.NoReplySeconds = 0;
  T.IdleTicks = 0;  // the frame before the save has a whole second to be acknowledged
  RestartSupervision();
  SetLinkLabel(UI_TEXT_NOOP("Panel", "Saving..."));
  return true;
}

void SayGoodbyeIfConnected() {
  if (T.LinkState == LinkState::Connected) SendLinkControl(LinkGoodbye);
}
