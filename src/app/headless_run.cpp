#include "headless_run.h"

#include <QCoreApplication>
#include <QObject>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "device_session.h"
#include "diagnostic_log.h"
#include "dialogs.h"
#include "link_driver.h"
#include "link_session.h"
#include "mode_compare.h"
#include "mode_library.h"
#include "param_image.h"
#include "port_list.h"
#include "receiver.h"
#include "send_state.h"
#include "serve_run.h"
#include "settings_sheet.h"
#include "ui_text.h"

namespace {

// Disagreeing cells are listed one a line up to this many; the rest are counted.
constexpr std::size_t DisagreementLines = 20;

// One line on stderr; a text of several lines is joined with "; ".
void Say(const std::string& text) {
  std::string line;
  for (const char c : text) line += c == '\n' ? std::string("; ") : std::string(1, c);
  std::fprintf(stderr, "%s%s\n", MessagePrefix, line.c_str());
}

// Each line of the text on a line of its own: a failure's heading, then each port tried with why it
// failed, which a list of several ports would bury in one long line.
void SayEachLine(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) Say(line);
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
  return joined;
}

// What a run without a window says when the session enters a phase; nothing for the phases that a
// failure message follows or that a transfer's end repeats.
std::string ProgressWords(SessionPhase phase, const SessionState& s) {
  switch (phase) {
    case SessionPhase::Searching:
      return s.Ports.empty() ? std::string()
                             : FillText(UiText("Panel", "searching for the device on %1"), {Joined(s.Ports)});
    case SessionPhase::Downloading:
      if (s.PortIndex < 0 || s.PortIndex >= static_cast<int>(s.Ports.size())) return {};
      return FillText(UiText("Panel", "the device answered on %1; downloading its set"),
                      {s.Ports[static_cast<std::size_t>(s.PortIndex)]});
    case SessionPhase::Uploading: return UiText("Panel", "uploading the file's set");
    case SessionPhase::Reloading: return UiText("Panel", "reading the device again");
    default: return {};
  }
}

// The session's window and dialogs in one, printing instead of showing, around the link driver
// that drives the device. It counts completed transfers and notices the messages by which the
// session reports a failed or lost link.
class HeadlessLink : public QObject, public LinkWindow, public Dialogs {
 public:
  HeadlessLink(std::vector<std::string> ports, SessionOptions options) : driver_(options) {
    driver_.SetFixedPorts(std::move(ports));
    driver_.SetLinkWindow(this);
    driver_.Session().dialogs = this;
  }
  ~HeadlessLink() override {
    driver_.Session().dialogs = nullptr;
    driver_.SetLinkWindow(nullptr);
  }

  DeviceSession& Session() { return driver_.Session(); }

  // Runs the link until the transfer under way ends (true) or the session gives up (false).
  bool AwaitTransfer() {
    const int before = transfersDone_;
    while (transfersDone_ == before && !failed_) {
      const DeviceSession& s = driver_.Session();
      if (!s.ScanRuns() && !s.StepperRuns() && !s.SupervisionRuns()) return false;  // nothing under way
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return !failed_;
  }

  void SelectLinkButton(bool) override {}
  void ImageReloaded() override { ++transfersDone_; }
  void ShowMainWindow() override {}
  void RebuildPresetList() override {}
  void ShowLinkTexts() override {
    const DeviceSession& s = driver_.Session();
    if (s.Phase() == shownPhase_) return;
    shownPhase_ = s.Phase();
    if (const std::string words = ProgressWords(shownPhase_, s.link); !words.empty()) Say(words);
  }

  // The session's messages are its failures ("Connect Failure!", "Device Disconnect!"). Nothing
  // here agrees to a question.
  DialogAnswer Show(const std::string&, const std::string& text, DialogButtons buttons) override {
    SayEachLine(text);
    failed_ = true;
    switch (buttons) {
      case DialogButtons::Ok: return DialogAnswer::Ok;
      case DialogButtons::OkCancel: return DialogAnswer::Cancel;
      case DialogButtons::YesNo: return DialogAnswer::No;
    }
    return DialogAnswer::Cancel;
  }
  void Pause(int) override {}

 private:
  LinkDriver driver_;
  int transfersDone_ = 0;
  bool failed_ = false;
  SessionPhase shownPhase_ = SessionPhase::Idle;
};

std::string FileFailure(const std::string& file, const ModeFileResult& result) {
  std::string text = file + ": " + result.message;
  if (!result.detail.empty() && result.message.find(result.detail) == std::string::npos)
    text += " (" + result.detail + ")";
  return text;
}

HeadlessExit Backup(HeadlessLink& link, const std::string& file) {
  // A file that cannot be written is known before the device is troubled.
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  std::error_code error;
  if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
    Say(FillText(UiText("Panel", "%1: the folder %2 does not exist"), {file, folder.string()}));
    return HeadlessExit::FileNotWritten;
  }
  LinkConnect(link.Session());
  if (!link.AwaitTransfer()) return HeadlessExit::NoDevice;
  const ModeFileContent content = ModeFileContentOf(link.Session().image.DeviceTable);
  const ModeFileResult written = WriteModeFile(file, EncodeModeFile(content));
  SayGoodbyeIfConnected(link.Session());
  if (!written.ok()) {
    Say(FileFailure(file, written));
    return HeadlessExit::FileNotWritten;
  }
  Say(FillText(UiText("Panel", "saved %1 values to %2"), {std::to_string(content.values.size()), file}));
  return HeadlessExit::Done;
}

// Lists cells one a line up to DisagreementLines, then counts the rest.
template <typename Cells, typename Line>
void SayCells(const Cells& cells, Line line) {
  for (std::size_t i = 0; i < cells.size() && i < DisagreementLines; ++i) Say(line(cells[i]));
  if (cells.size() > DisagreementLines)
    Say(FillText(UiText("Panel", "and %1 more cells"), {std::to_string(cells.size() - DisagreementLines)}));
}

void ReportDisagreement(const ParamImage& image, const std::vector<ModeValue>& differing, const std::string& file) {
  Say(FillText(UiText("Panel", "the device holds other values than %1 in %2 cells"),
               {file, std::to_string(differing.size())}));
  SayCells(differing, [&image](const ModeValue& cell) {
    return MismatchText(
        cell, image.DeviceTable[static_cast<std::size_t>(cell.channel())][static_cast<std::size_t>(cell.column())]);
  });
}

HeadlessExit Restore(HeadlessLink& link, const std::string& file, bool force) {
  const ModeFileLines lines = ReadModeFile(file);
  ModeFileReport report;
  report.result = lines.result;
  if (lines.result.ok()) report = CheckModeLines(lines.lines);
  if (!report.result.ok()) {
    Say(FileFailure(file, report.result));
    return HeadlessExit::DamagedFile;
  }
  // The device may take values the panel does not know, so --force lets such a file through.
  const std::vector<ModeValue> outside = ValuesOutOfRange(report.content);
  if (!outside.empty()) {
    Say(force ? FillText(UiText("Panel",
                                "%1: %2 values outside the ranges of their controls, restored all the same (--force)"),
                         {file, std::to_string(outside.size())})
              : FillText(UiText("Panel",
                                "%1: %2 values outside the ranges of their controls; the device is left alone (--force "
                                "restores it all the same)"),
                         {file, std::to_string(outside.size())}));
    SayCells(outside, OutOfRangeText);
    if (!force) return HeadlessExit::OutOfRange;
  } else {
    Say(FillText(UiText("Panel", "%1: %2 values, good"), {file, std::to_string(report.content.values.size())}));
  }
  DeviceSession& session = link.Session();
  LinkConnect(session);
  if (!link.AwaitTransfer()) return HeadlessExit::NoDevice;
  ApplyModeLines(session.image, lines.lines);
  RunLinkAction(session, LinkAction::Upload);
  if (!link.AwaitTransfer()) return HeadlessExit::NoDevice;
  RunLinkAction(session, LinkAction::Reload);  // and read them back
  if (!link.AwaitTransfer()) return HeadlessExit::NoDevice;
  SayGoodbyeIfConnected(session);
  const std::vector<ModeValue> differing = CellsDiffering(report.content, session.image.DeviceTable);
  if (!differing.empty()) {
    ReportDisagreement(session.image, differing, file);
    return HeadlessExit::DeviceDisagrees;
  }
  Say(FillText(UiText("Panel", "the device holds every value of %1"), {file}));
  return HeadlessExit::Done;
}

}  // namespace

HeadlessExit RunHeadless(const CommandLine& options) {
  if (!options.serve.isEmpty()) return RunServe(options);
  std::vector<std::string> ports;
  for (const QString& port : options.ports) ports.push_back(port.toStdString());
  SessionOptions sessionOptions;
  sessionOptions.pacedLink = options.pacedLink;
  HeadlessLink link(std::move(ports), sessionOptions);
  StartLogCopy(options, link.Session().log);
  if (!options.backup.isEmpty()) return Backup(link, options.backup.toStdString());
  return Restore(link, options.restore.toStdString(), options.force);
}

void StartLogCopy(const CommandLine& options, DiagnosticLog& log) {
  if (options.logFile.isEmpty() || CopyLogToFile(log, options.logFile.toStdString())) return;
  std::fprintf(stderr, "dsp-panel: the log file %s cannot be opened for appending.\n", qPrintable(options.logFile));
  std::exit(static_cast<int>(HeadlessExit::Usage));
}
