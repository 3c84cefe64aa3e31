#pragma once
// The link session: finds the port where the device answers, runs the transfers (connect download,
// reload after a preset recall, upload of a mode file), keeps the connected link alive, drains the
// write queues and reports a lost or failed link. The three timer ticks are plain functions; the Qt
// link driver only calls them from its timers and carries out what LinkHost asks for.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "link_action.h"
#include "link_state.h"
#include "link_window.h"
#include "ui_text.h"

class ComPort;
class DeviceSession;

enum class LinkTimer { Scan, Stepper, Hold };

inline constexpr int ScanIntervalMs = 1000;
inline constexpr int StepperIntervalMs = 100;
inline constexpr int HoldIntervalMs = 20;

// What the session needs from the link driver around it: its timers, the port list, the status dialog,
// and the main window it was handed (null while none is attached).
class LinkHost {
 public:
  virtual ~LinkHost() = default;
  virtual void SetTimer(LinkTimer timer, bool on) = 0;
  // The system's serial ports, read again at every Connect.
  virtual std::vector<std::string> ListPorts() = 0;
  // Why a port could not be opened, in one line for the user.
  virtual std::string RefusalReason(const std::string& port) = 0;
  // The status dialog takes the status text and the progress (0..100); visible or hidden.
  virtual void UpdateStatusDialog(int percent, bool visible) = 0;
  virtual LinkWindow* Window() = 0;
  // Runs LinkPrompt once from the event loop, as soon as the event being handled is done: never
  // from inside the call, so a reply's handler does not send the next request from within itself.
  virtual void PostPrompt() = 0;
  // Something arrived that the supervision must see within a tick (bytes of an unfinished unit, an
  // acknowledgement that lets a queued write or preset action go): tick it within HoldIntervalMs,
  // after counting the quiet ticks that have passed since its last tick (CountQuietHoldTicks).
  virtual void WakeHold() = 0;
};

inline constexpr int TransferStepsDownload = 27;  // last step of the connect download
inline constexpr int TransferStepsChannels = 8;   // last step of a reload or an upload

// An upload step that was sent twice waits, once acknowledged, for the copy's acknowledgement too,
// so that it cannot pass for the next step's. A device slow enough to need the repeat answers the
// copy about one step time-out (1.1 s) after the first; the wait leaves room beyond that.
inline constexpr int CopyAckWaitTicks = 20;

// Where the session stands. The scan timer runs while it searches or waits, the stepper while a
// transfer runs, the supervision while the link is up (connected, a preset recall or save waiting for
// the device); everything the window, the status dialog and the windowless runs show of the link
// is worded from it.
enum class SessionPhase {
  Idle,                // never connected, or disconnected by the user
  Searching,           // the scan tries the ports one by one
  Downloading,         // the connect download (also the one after a lost port came back)
  Connected,           // connected and idle
  Recalling,           // a preset recall was sent: the reload starts on its acknowledgement
  SavingPreset,        // a preset save waits to leave, or for its acknowledgement
  Reloading,           // reading the channels again after a preset recall
  Uploading,           // sending a mode file's channels
  WaitingForLostPort,  // the port vanished or the device fell silent: looked for until it answers
  Lost,                // the connected link had no answer and was given up
  Failed,              // no port led to the device, or it stopped answering during the download
};

// The status text of a phase, in the original wording: the window and the status dialog show it in
// their language.
const char* PhaseStatusText(SessionPhase phase);

// Which timers run in a phase.
constexpr bool ScanRunsIn(SessionPhase phase) {
  return phase == SessionPhase::Searching || phase == SessionPhase::WaitingForLostPort;
}
constexpr bool StepperRunsIn(SessionPhase phase) {
  return phase == SessionPhase::Downloading || phase == SessionPhase::Reloading || phase == SessionPhase::Uploading;
}
constexpr bool SupervisionRunsIn(SessionPhase phase) {
  return phase == SessionPhase::Connected || phase == SessionPhase::Recalling || phase == SessionPhase::SavingPreset;
}

// How a session runs, chosen by whoever drives it.
struct SessionOptions {
  // Pacing: a read transfer sends its next request as soon as the reply to the last one has been
  // handled, and the scan sends the hello and starts the download without waiting for a tick.
  // pacedLink (--paced-link) keeps every step on the ticks.
  bool pacedLink = false;
  // A port that vanishes while the link runs on it (reconnect.h), or a device that falls silent
  // behind a port still open, is looked for on the scan timer until it answers, and the link then
  // downloads and sends the changes held meanwhile (held_changes.h). Only the window's runs turn this
  // on; elsewhere the loss is reported as before.
  bool reconnectLostPort = false;
};

struct SessionState {
  SessionPhase Phase = SessionPhase::Idle;
  std::vector<std::string> Ports;  // the ports the scan tries
  int PortIndex = -1;              // the port tried, an index into Ports; -1 selects nothing
  int ScanIndex = 0;
  int ScanLastIndex = 0;
  std::uint8_t TransferStep = 0;
  std::uint8_t TransferLast = 0;
  ::TransferDirection TransferDirection = ::TransferDirection::Read;
  std::uint8_t TransferTicks = 0;  // 100 ms ticks since the last step, up to 100
  int AcksOwed = 0;                // acknowledgements the running upload step has still coming
  int FirstRefreshStage = 0;
  std::vector<std::string> RefusedPorts;  // "port: reason" lines of the running scan and transfer
  std::string TriedPort;                  // opened on the last scan tick, its answer still awaited
  // Set for the rest of a connection once a step has missed its reply's time-out: every step then
  // keeps to the ticks, as with SessionOptions::pacedLink.
  bool TickPaced = false;
  std::string LinkPort;            // the port whose device answered, kept once the link has ended
  std::string WaitingPort;         // the lost port being looked for; empty while not waiting
  int WaitTries = 0;               // tries that found nothing since the wait began
  int WaitSeconds = 0;             // scan ticks until the next try
  int HelloRepeats = 0;            // hellos sent again on the network port opened last (reconnect.h)
  bool ConnectFailedLast = false;  // the last Connect, or the wait, ended in "Connect Failure!"
  std::string LinkIdentity;        // the device identity the last connect download read
};

// The failure message's lines beside "Connect Failure!": a port opened that nothing answered, a
// transfer that lost its device, and a system without any serial port.
inline constexpr char PortSilentText[] = UI_TEXT_NOOP("Panel", "no answer in 1 s");
inline constexpr char TransferSilentText[] = UI_TEXT_NOOP("Panel", "the device stopped answering during the transfer");
inline constexpr char NoSerialPortText[] =
    UI_TEXT_NOOP("Panel", "the system lists no serial port; to try the panel without a device, start it with --demo");

inline constexpr std::uint32_t StatusRed = 0xFF0000;
inline constexpr std::uint32_t StatusBlue = 0x003399;

void LinkConnect(DeviceSession& session);
void LinkDisconnect(DeviceSession& session);
void OnScanTick(DeviceSession& session);          // every 1000 ms
void OnTransferStepTick(DeviceSession& session);  // every 100 ms
void OnSupervisionTick(DeviceSession& session);   // every 20 ms
// An idle supervision need not wake every 20 ms: while nothing is queued or pending, a tick only
// counts towards the next keep-alive. HoldQuietTicks says how many coming ticks would only count
// (0: tick as usual); the link driver then waits that much longer and passes the ticks in one go to
// HoldTicksPassed, which counts all but the last and runs OnSupervisionTick for the last. What the
// device sees, and when, is that of a tick every 20 ms. A write that resets the idle count, or
// queues, restarts the supervision's timer (SetTimer on), so it ticks again within 20 ms.
int HoldQuietTicks(DeviceSession& session);
void CountQuietHoldTicks(DeviceSession& session, int ticks);
void HoldTicksPassed(DeviceSession& session, int ticks);
// A write has reset the idle count or queued: the supervision starts counting afresh.
void RestartSupervision(DeviceSession& session);
// The follow-up the session posts through LinkHost::PostPrompt: the first port of a scan, the
// download once the hello is acknowledged, or the next read request once the last reply has been
// handled. Anything else (already done on a tick, a transfer stopped meanwhile) is left alone.
void LinkPrompt(DeviceSession& session);
// After each tick, prompt or arrival: lets the attached window show its sync state anew.
void LinkEventDone(DeviceSession& session);
// Makes the port the session's own: its received bytes go to the receiver and then let the session
// step on at once, a port that vanishes starts the wait for it (SessionOptions::reconnectLostPort),
// and its log lines go to the session's diagnostic log.
void AttachLink(DeviceSession& session, ComPort& port);
// The running link's port has closed itself, its other end gone: with reconnectLostPort, the writes
// still queued are held, the status says the panel waits for the device, and the scan timer looks
// for the port again; the device's answer starts the download. Without a running link nothing
// happens.
void LinkPortVanished(DeviceSession& session);
void RunLinkAction(DeviceSession& session, LinkAction action);
// Saves the device's set as preset `slot` (0..14) under `name` (cut to 20 characters): the name goes
// into PresetNames, the status reads "Saving..." and the save frame leaves on the supervision tick
// once the device has acknowledged the frame before it, so "Save OK!" answers the save itself. A
// frame before it left unacknowledged for a second is sent again, so that a lost acknowledgement
// costs the save about a second. Changes made while the save waits are sent once it has completed.
// Only while connected and idle; otherwise nothing changes and the result is false.
bool StartPresetSave(DeviceSession& session, int slot, std::string_view name);
// The main window attached to the session's host, or null.
LinkWindow* AttachedLinkWindow(DeviceSession& session);
// Closing the main window: the goodbye frame when connected.
void SayGoodbyeIfConnected(DeviceSession& session);
// The status dialog's progress: TransferStep / TransferLast in percent, halves to even.
int TransferPercent(DeviceSession& session);
