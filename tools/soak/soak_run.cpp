#include "soak_run.h"

#include <QCoreApplication>
#include <algorithm>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <iterator>
#include <vector>

#include "bmp_button.h"
#include "combo_box.h"
#include "control_names.h"
#include "control_table.h"
#include "diagnostic_log.h"
#include "edit.h"
#include "graph_drawing.h"
#include "image.h"
#include "link_clock.h"
#include "link_session.h"
#include "link_texts.h"
#include "mode_folders.h"
#include "panel_tables.h"
#include "param_image.h"
#include "receiver.h"
#include "resident_memory.h"
#include "send_state.h"
#include "spin_buttons.h"
#include "sync_state.h"
#include "system_addresses.h"
#include "track_bar.h"

namespace {

constexpr char DevicePort[] = "ttyDSP0";
// Long enough for a whole download under the slowest fault, with its retries.
constexpr int SettleTicks = 10 * 60 * 1000 / LinkTickMs;
// Between two actions the clock runs up to half a second; a wait runs up to five.
constexpr int MostTicksBetween = 25;
constexpr int MostTicksWaited = 250;
// A profile's episodes: a stretch of clean line, then one of faults, each this many actions at most.
constexpr int MostActionsAStretch = 40;
constexpr int PrintedMismatches = 12;
constexpr std::size_t PrintedLogLines = 12;
// A transfer that has not moved on for a minute of the device's clock is stuck.
constexpr int StuckTransferTicks = 60 * 1000 / LinkTickMs;
constexpr int ModeFileNames = 4;
constexpr int PresetNames = 6;

// The actions and how often each is drawn, out of the sum of the weights.
enum class Action { Edit, Drag, UndoRedo, Bank, Recall, SavePreset, SaveFile, UploadFile, Reconnect, PullCable, Wait };
constexpr const char* ActionNames[] = {"edit",      "drag",        "undo/redo", "bank",       "recall", "save preset",
                                       "save file", "upload file", "reconnect", "pull cable", "wait"};
static_assert(std::size(ActionNames) == static_cast<std::size_t>(Action::Wait) + 1);
struct Weighted {
  Action action;
  int weight;
};
constexpr Weighted Actions[] = {
    {Action::Edit, 60},     {Action::Drag, 8},       {Action::UndoRedo, 8}, {Action::Bank, 4},
    {Action::Recall, 2},    {Action::SavePreset, 2}, {Action::SaveFile, 2}, {Action::UploadFile, 2},
    {Action::Reconnect, 2}, {Action::PullCable, 2},  {Action::Wait, 10},
};

void Add(FaultsMet& sum, const FaultsMet& more) {
  sum.silences += more.silences;
  sum.cutReplies += more.cutReplies;
  sum.droppedAcks += more.droppedAcks;
  sum.corruptFrames += more.corruptFrames;
  sum.noisyReplies += more.noisyReplies;
  sum.lateReplies += more.lateReplies;
}

// Whether a download fills the cell: every cell of the sound channels, and of the System channel the
// values it reads one by one. The rest of the System channel are commands (a preset recall, save or
// upload, the passwords) whose replies the link leaves alone, so the panel never learns them back.
bool DownloadReads(int channel, int column) {
  if (channel != SystemChannel) return true;
  const ParamAddress a = MakeAddress(channel, column);
  const bool command =
      a == PresetSaveAddress || a == PresetRecallAddress || a == SystemPasswordAddress || a == PanelPasswordAddress;
  return (a >= SystemValuesFirst && a <= SystemValuesLast && !command) ||
         (a >= SystemVolumesFirst && a <= SystemVolumesLast);
}

// Whether a control shows the view's cell. A channel's slots without a control of their own are bound to
// the window's placeholder edit; some of them (the odd slots of a banked output channel) read, in the
// Disco bank, the column of the slot after them, so an edit of that slot leaves them behind until the
// view is next rebuilt. No one sees them, and the device's side of them is compared cell for cell.
bool ViewShows(const ControlTable& table, int channel, int slot) {
  if (slot >= SlotColumns) return false;
  const QWidget* control = table.PrimaryControls[static_cast<std::size_t>(channel)][static_cast<std::size_t>(slot)];
  return control && control != table.panel->Example;
}

// A digest of the image, for telling where two runs of one seed part.
std::uint32_t ImageDigest(const ParamImage& image) {
  std::uint32_t digest = 2166136261u;
  auto mix = [&](std::int32_t v) { digest = (digest ^ static_cast<std::uint32_t>(v)) * 16777619u; };
  for (const auto& row : image.DeviceTable)
    for (std::int32_t v : row) mix(v);
  for (const auto& row : image.ViewTable)
    for (std::int32_t v : row) mix(v);
  return digest;
}

FaultsMet Less(FaultsMet now, const FaultsMet& before) {
  now.silences -= before.silences;
  now.cutReplies -= before.cutReplies;
  now.droppedAcks -= before.droppedAcks;
  now.corruptFrames -= before.corruptFrames;
  now.noisyReplies -= before.noisyReplies;
  now.lateReplies -= before.lateReplies;
  return now;
}

}  // namespace

SoakRun::SoakRun(std::uint32_t seed) : random_(seed) {
  session_.dialogs = &shown_;
  host_.ports = {DevicePort};
  host_.window = &form_;
  session_.host = &host_;
  session_.options.reconnectLostPort = true;  // as the window's own runs have it
  AttachLink(session_, port_);  // as the program's link driver does: replies, prompts and a vanished port
  form_.show();       // the first show presses Connect
  // The first show chooses the mode folder beside the program; the run keeps its files in a folder of
  // its own, fresh each run, so that a seed replays the same run.
  form_.State().modeFolders.ModeFolder = std::filesystem::path(modeFolder_.path().toStdString());
  form_.ModeLibrary().RefreshModeList();
  Settle();
}

void SoakRun::Tick() {
  TickLink(session_, port_, tick_++);
  // The prompts a reply asked for run once the event is done, as the program's event loop runs them.
  while (promptsRun_ < host_.prompts) {
    ++promptsRun_;
    LinkPrompt(session_);
  }
}

void SoakRun::Run(int ticks) {
  for (int i = 0; i < ticks; ++i) Tick();
}

bool SoakRun::Settle() {
  int sameStep = 0;
  for (int i = 0; i < SettleTicks; ++i) {
    const int step = session_.link.TransferStep;
    Tick();
    if (LinkSettled(session_)) return true;
    // The link has given up (a failed connect or transfer): the user presses Connect again.
    if (!session_.ScanRuns() && !session_.StepperRuns() && session_.send.LinkState != LinkState::Connected)
      form_.State().panel.Bound().LinkBtn->Click();
    // By the link's rules the first request of a transfer has no time-out: it waits for its reply
    // until Connect or Disconnect is pressed. The user presses Connect once it has stood a while.
    sameStep = session_.StepperRuns() && session_.link.TransferStep == step ? sameStep + 1 : 0;
    if (sameStep == StuckTransferTicks) {
      std::printf("  a transfer stood at step %d (%s): Connect pressed again\n", step, session_.texts.LinkLabel.c_str());
      ++stuckTransfers_;
      form_.State().panel.Bound().LinkBtn->Click();
    }
  }
  return false;
}

void SoakRun::ArmFaults(const FaultOptions& faults) {
  Add(metBefore_, device_.Met());
  device_ = VirtualDevice(device_.memory());
  device_.faults = faults;
}

FaultsMet SoakRun::MetSoFar() const {
  FaultsMet met = metBefore_;
  Add(met, device_.Met());
  return met;
}

void SoakRun::ShowPage(int page) { form_.Control<BmpButton>(Pages[static_cast<std::size_t>(page)].button)->Click(); }

void SoakRun::Act() {
  int total = 0;
  for (const Weighted& w : Actions) total += w.weight;
  int drawn = Pick(0, total - 1);
  Action action = Action::Wait;
  for (const Weighted& w : Actions) {
    if (drawn < w.weight) {
      action = w.action;
      break;
    }
    drawn -= w.weight;
  }
  if (trace)
    std::printf("  %ld ms: %s (%s; queued %d, image digest %08x)\n", static_cast<long>(port_.nowMs),
                ActionNames[static_cast<int>(action)], session_.texts.LinkLabel.c_str(),
                session_.send.PlainQueue.count + session_.send.BandQueue.count, ImageDigest(session_.image));
  switch (action) {
    case Action::Edit: EditControl(); break;
    case Action::Drag: DragHandle(); break;
    case Action::UndoRedo: UndoOrRedo(); break;
    case Action::Bank: SwitchBankOrMicGroup(); break;
    case Action::Recall: RecallPreset(); break;
    case Action::SavePreset: SavePreset(); break;
    case Action::SaveFile: SaveModeFile(); break;
    case Action::UploadFile: UploadModeFile(); break;
    case Action::Reconnect: Reconnect(); break;
    case Action::PullCable: PullCable(); break;
    case Action::Wait: Run(Pick(MostTicksBetween, MostTicksWaited)); break;
  }
  QCoreApplication::processEvents();
  // What the test doubles record would otherwise grow for the whole run.
  shown_.shown.clear();
  port_.writes.clear();
  Run(Pick(0, MostTicksBetween));
}

// A control of a channel page, as the user reaches it: a slider moved, a list stepped, a button
// pressed, a value typed, a spin button clicked.
void SoakRun::EditControl() {
  ShowPage(Pick(MusicPage, SurPage));
  std::vector<QWidget*> live;
  for (const auto* layer : {&form_.State().panel.table.PrimaryControls, &form_.State().panel.table.StepControls})
    for (const auto& row : *layer)
      for (QWidget* control : row)
        if (control && control->isVisible() && control->isEnabled()) live.push_back(control);
  if (live.empty()) return;
  QWidget* control = live[static_cast<std::size_t>(Pick(0, static_cast<int>(live.size()) - 1))];
  if (auto* bar = qobject_cast<TrackBar*>(control)) {
    bar->setValue(Pick(bar->minimum(), bar->maximum()));
  } else if (auto* box = qobject_cast<ComboBox*>(control)) {
    QTest::keyClick(box, Pick(0, 1) ? Qt::Key_Down : Qt::Key_Up);
  } else if (auto* button = qobject_cast<BmpButton*>(control)) {
    button->Click();
  } else if (auto* edit = qobject_cast<Edit*>(control)) {
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    const int number = Pick(-30, 20000);
    QTest::keyClicks(edit, Pick(0, 1) ? QString::number(number) : QString::number(number / 10.0, 'f', 1));
    QTest::keyClick(edit, Qt::Key_Return);
  } else if (auto* spin = qobject_cast<SpinButtons*>(control)) {
    spin->Step(Pick(0, 1) == 1);
  }
}

// A handle of the page's graph pressed, moved a few steps and let go.
void SoakRun::DragHandle() {
  ShowPage(Pick(MusicPage, SurPage));
  std::vector<Image*> handles;
  for (Image* handle : form_.State().graphView.GraphHandles)
    if (handle && handle->isVisible()) handles.push_back(handle);
  if (handles.empty()) return;
  Image* handle = handles[static_cast<std::size_t>(Pick(0, static_cast<int>(handles.size()) - 1))];
  QPoint at = handle->mapTo(&form_, handle->rect().center());
  QTest::mousePress(form_.windowHandle(), Qt::LeftButton, {}, at);
  const QPoint step(Pick(-3, 3), Pick(-3, 3));
  // The graph's tick applies the handle's place; it is run here rather than left to its timer, whose
  // turns depend on the wall clock, so that a seed gives the same run every time.
  for (int moves = Pick(1, 20); moves > 0; --moves) {
    const QPoint next = at + step;
    if (!form_.rect().contains(next)) break;  // the pointer stays on the window
    QTest::mouseMove(form_.windowHandle(), at = next);
    form_.Graph().OnGraphFollowTick();
    Run(Pick(0, 2));
  }
  QTest::mouseRelease(form_.windowHandle(), Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
  form_.Graph().OnGraphFollowTick();
}

void SoakRun::UndoOrRedo() {
  auto* button = form_.Control<BmpButton>(Pick(0, 1) ? ControlName::UndoBtn : ControlName::RedoBtn);
  if (button->isEnabled()) button->Click();
}

void SoakRun::SwitchBankOrMicGroup() {
  const PanelControls& panel = form_.State().panel.Bound();
  BmpButton* buttons[] = {panel.SingModeBtn, panel.DiscoModeBtn, panel.MicABtn, panel.MicBBtn};
  BmpButton* button = buttons[Pick(0, 3)];
  if (button->isVisible() && button->isEnabled()) button->Click();
}

// A recall reloads the panel only when it leaves at once: one that has to wait behind other writes, or
// is pressed while no link runs, leaves later as a plain write (or not at all) and the panel keeps its
// image, which is the link's rule. The current preset is never read back, so the user recalls on a
// quiet link, as the status line asks.
void SoakRun::RecallPreset() {
  if (!LinkSettled(session_)) return;
  ShowPage(SystemPage);
  form_.Control<ComboBox>("SysModeBox")->SetItemIndex(Pick(0, PresetCount - 1));
  form_.Control<BmpButton>(ControlName::RzBmpButton121)->Click();
}

// Saving a preset takes the manager's level: the system password, then the manager's button.
void SoakRun::SavePreset() {
  ShowPage(SystemPage);
  QTest::keyClicks(form_.Control<Edit>(ControlName::SysPassEdit), QString::fromStdString(session_.image.SystemPassword));
  form_.Control<BmpButton>(ControlName::RzBmpButton118)->Click();
  auto* manager = form_.Control<BmpButton>("SysManagerBtn");
  if (manager->isEnabled()) manager->Click();
  Run(Pick(0, MostTicksBetween));
  form_.Control<ComboBox>("SysModeBox")->SetItemIndex(Pick(0, PresetCount - 1));
  form_.Control<Edit>(ControlName::PresetModeEdit)->SetText(QStringLiteral("Soak %1").arg(Pick(1, PresetNames)));
  auto* save = form_.Control<BmpButton>(ControlName::RzBmpButton138);
  if (save->isEnabled()) save->Click();
}

void SoakRun::SaveModeFile() {
  ShowPage(SystemPage);
  form_.Control<Edit>(ControlName::FileEdit)->SetText(QStringLiteral("soak%1").arg(Pick(1, ModeFileNames)));
  form_.Control<BmpButton>(ControlName::RzBmpButton120)->Click();
}

// By the link's rules an upload starts only on a connected link and drops the plain writes still
// waiting (the System channel's among them, which a mode file does not carry), and a file loaded
// while no link runs stays in the image without reaching the device; so the user uploads on a quiet
// link.
void SoakRun::UploadModeFile() {
  if (form_.State().modeFolders.ModeFileNames.empty() || !LinkSettled(session_)) return;
  ShowPage(SystemPage);
  const auto& names = form_.State().modeFolders.ModeFileNames;
  const std::string& name = names[static_cast<std::size_t>(Pick(0, static_cast<int>(names.size()) - 1))];
  form_.Control<Edit>(ControlName::FileEdit)->SetText(QString::fromStdString(name));
  form_.Control<BmpButton>(ControlName::RzBmpButton119)->Click();
}

void SoakRun::Reconnect() {
  form_.State().panel.Bound().UnLinkBtn->Click();
  Run(Pick(0, MostTicksBetween));
  form_.State().panel.Bound().LinkBtn->Click();
}

// The adapter pulled out just after some edits, a few more made while it is out, and put back: the
// link looks for it each second, downloads again and then sends what was held. When it is pulled on a
// link that runs no transfer and has no change it means to drop, and nothing is edited while it is out,
// the device must end up holding every value the panel held when it went, the writes that were queued
// or on the line among them: a change lost at the pull shows here, where the check at the profile's end
// would find the panel agreeing with the device on the old value.
void SoakRun::PullCable() {
  if (!port_.IsOpen()) return;
  // Pulled while the writes of the last edits are still queued or on the line.
  for (int n = Pick(0, 3); n > 0; --n) EditControl();
  const bool nothingDropped = session_.send.LinkState == LinkState::Connected && !session_.StepperRuns() &&
                              session_.send.PendingAction == LinkAction::None && session_.send.ReplacedChanges.none();
  const auto held = session_.image.DeviceTable;
  port_.unplugged = true;
  port_.Close();
  if (port_.onLost) port_.onLost();
  const int edits = Pick(0, 5);
  for (int n = edits; n > 0; --n) {
    EditControl();
    Run(Pick(0, MostTicksBetween));
  }
  Run(Pick(0, MostTicksWaited));
  port_.unplugged = false;
  if (!nothingDropped || edits > 0 || !Settle()) return;
  const DeviceRows& memory = device_.memory().rows;
  for (int c = 0; c < DeviceChannels; ++c)
    for (int k = 0; k < DeviceColumns; ++k)
      if (DownloadReads(c, k) && held[c][k] != memory[c][k] && lostChanges_++ < PrintedMismatches)
        std::printf("  lost at the pull at %ld ms: %d:%d was %d on the panel, the device holds %d\n",
                    static_cast<long>(port_.nowMs), c, k, held[c][k], memory[c][k]);
}

ProfileReport SoakRun::RunProfile(const SoakProfile& profile, std::int64_t wallMs, long maxActions) {
  ProfileReport report;
  report.name = profile.name;
  report.residentStartKb = ResidentKilobytes();
  const FaultsMet metAtStart = MetSoFar();
  const long lostBefore = lostChanges_;
  const std::int64_t startMs = port_.nowMs;
  QElapsedTimer clock;
  clock.start();
  bool faulty = false;
  while (clock.elapsed() < wallMs && (maxActions == 0 || report.actions < maxActions)) {
    // Clean stretches and fault episodes take turns.
    ArmFaults(faulty ? EpisodeFaults(profile, port_.nowMs, random_) : FaultOptions{});
    faulty = !faulty;
    for (int n = Pick(1, MostActionsAStretch);
         n > 0 && clock.elapsed() < wallMs && (maxActions == 0 || report.actions < maxActions); --n) {
      Act();
      ++report.actions;
    }
  }
  ArmFaults({});
  report.faults = Less(MetSoFar(), metAtStart);
  report.mismatches += lostChanges_ - lostBefore;
  const int stuckBefore = stuckTransfers_;
  Check(report);
  report.stuckTransfers = stuckTransfers_ - stuckBefore;
  report.simulatedMs = port_.nowMs - startMs;
  report.residentEndKb = ResidentKilobytes();
  return report;
}

void SoakRun::Check(ProfileReport& report) {
  auto differs = [&](const char* what, int channel, int column, std::int32_t panel, std::int32_t other) {
    ++report.cells;
    if (panel == other) return;
    if (report.mismatches++ < PrintedMismatches)
      std::printf("  %s mismatch at %d:%d: panel %d, other %d\n", what, channel, column, panel, other);
  };
  if (!Settle()) {
    std::printf(
        "  the link did not become quiet: %s (scan %d, stepper %d, step %d of %d, pending action %d, clear to "
        "send %d, queued %d, receiver stage %d, waiting for port '%s')\n",
        session_.texts.LinkLabel.c_str(), session_.ScanRuns(), session_.StepperRuns(), session_.link.TransferStep,
        session_.link.TransferLast, static_cast<int>(session_.send.PendingAction), session_.send.ClearToSend,
        session_.send.PlainQueue.count + session_.send.BandQueue.count, static_cast<int>(session_.receive.RxStage),
        session_.link.WaitingPort.c_str());
    // The link's own account of its last steps.
    const std::size_t shown = std::min<std::size_t>(session_.log.lines.size(), PrintedLogLines);
    for (auto line = session_.log.lines.end() - static_cast<std::ptrdiff_t>(shown); line != session_.log.lines.end(); ++line)
      std::printf("    log: %s\n", line->c_str());
    ++report.mismatches;
    return;
  }
  const ParamImage panel = session_.image;
  const SyncSummary sync = SummariseSync(session_);
  const DeviceRows& memory = device_.memory().rows;
  for (int c = 0; c < DeviceChannels; ++c)
    for (int k = 0; k < DeviceColumns; ++k)
      if (DownloadReads(c, k)) differs("device", c, k, panel.DeviceTable[c][k], memory[c][k]);

  Reconnect();  // a fresh download
  if (!Settle()) {
    std::printf("  the fresh download did not end: %s\n", session_.texts.LinkLabel.c_str());
    ++report.mismatches;
    return;
  }
  for (int c = 0; c < DeviceChannels; ++c)
    for (int k = 0; k < DeviceColumns; ++k)
      differs("download", c, k, panel.DeviceTable[c][k], session_.image.DeviceTable[c][k]);
  if (sync.kind != SyncKind::OnDevice) {
    std::printf("  before the download: %s\n", SyncText(sync).c_str());
    return;
  }
  for (int c = 0; c < ChannelCount; ++c)
    for (int k = 0; k < ViewColumns; ++k)
      if (ViewShows(form_.State().panel.table, c, k))
        differs("view", c, k, panel.ViewTable[c][k], session_.image.ViewTable[c][k]);
}
