// Renders every page of the main window to PNG files, for looking at the window without a display:
// the window connects to the built-in virtual device first, so every control shows the device's
// values as a user sees them after Connect.
// Usage: dsp-panel-screenshots [--language original|en|zh_CN] <folder>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSaveFile>

#include "bmp_button.h"
#include "demo_device.h"
#include "edit.h"
#include "language.h"
#include "main_window.h"
#include "panel_tables.h"
#include "send_state.h"
#include "sync_state.h"
#include "link_status_dialog.h"
#include "link_driver.h"
#include "value_ops.h"
#include "value_scales.h"

namespace {

bool Save(MainWindow& form, const QDir& folder, const QString& name) {
  QApplication::processEvents();
  const QString file = folder.filePath(name + QStringLiteral(".png"));
  // Replaced whole or not at all, as every file the programs write.
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly) || !form.grab().save(&out, "PNG") || !out.commit()) return false;
  qInfo("%s", qPrintable(file));
  return true;
}

// Runs the event loop until the download from the device has finished, or gives up after a while.
bool WaitForDownload(const DeviceSession& session) {
  QElapsedTimer clock;
  clock.start();
  while (session.send.LinkState != LinkState::Connected && clock.elapsed() < 20000)
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 100);
  return session.send.LinkState == LinkState::Connected;
}

// Runs the event loop until every change is on the device, so the bottom bar's sync state reads the
// same on every run however fast the device answers; gives up after a while.
void WaitUntilSent(DeviceSession& session) {
  QElapsedTimer clock;
  clock.start();
  while (SummariseSync(session).kind == SyncKind::Sending && clock.elapsed() < 10000)
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 100);
}

// A few bands raised, lowered and narrowed as a user types them, each sent to the device.
void ShapeBands(MainWindow& form, int page) {
  struct Entry {
    BandPart field;
    int band;
    ValueKind kind;
    double value;
  };
  constexpr ValueKind F = ValueKind::Frequency, G = ValueKind::Gain, Q = ValueKind::Q;
  const Entry entries[] = {
      {BandPart::FreEdit, 2, F, 100},  {BandPart::GainEdit, 2, G, 6},  {BandPart::QEdit, 2, Q, 0.7},
      {BandPart::FreEdit, 5, F, 1000}, {BandPart::GainEdit, 5, G, -9}, {BandPart::QEdit, 5, Q, 8},
      {BandPart::FreEdit, 8, F, 6000}, {BandPart::GainEdit, 8, G, 12}, {BandPart::QEdit, 8, Q, 1.4}};
  for (const Entry& e : entries)
    if (auto* edit = form.Control<Edit>(BandControlName(EqGroups[page], e.field, e.band)))
      ApplyValue(form.State().panel, edit, ValueStep::None, ApplyMode::Commit, TextToIndex(e.kind, e.value));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  const QStringList arguments = QApplication::arguments();
  const bool languageGiven = arguments.size() == 4 && arguments[1] == QStringLiteral("--language");
  const std::optional<Language> language =
      languageGiven ? LanguageOfCode(arguments[2].toStdString()) : std::optional(Language::Original);
  if ((arguments.size() != 2 && !languageGiven) || !language) {
    qCritical("usage: dsp-panel-screenshots [--language original|en|zh_CN] <folder>");
    return 2;
  }
  UseLanguage(*language);
  QDir folder(arguments.last());
  if (!folder.mkpath(QStringLiteral("."))) {
    qCritical("cannot make %s", qPrintable(arguments.last()));
    return 1;
  }

  DemoDevice device;
  const QString port = device.Start();
  LinkDriver link;
  MainWindow form(link.Session());
  LinkStatusDialog status(link.Session());
  link.SetStatusDialog(&status);
  link.SetLinkWindow(&form);
  link.SetFixedPorts({port.toStdString()});
  form.show();
  if (port.isEmpty() || !WaitForDownload(link.Session()))
    qWarning("No download from the virtual device: the pages show the start-up values.");

  bool saved = true;
  for (int page = 0; page < PageCount; ++page) {
    form.Control<BmpButton>(Pages[page].button)->Click();
    const QString caption = QString::fromUtf8(Pages[page].buttonCaption).simplified().replace(' ', '-').toLower();
    saved &= Save(form, folder, QStringLiteral("page-%1-%2").arg(page + 1).arg(caption));
  }
  // The graph with a few bands shaped, on the Music and the MIC page.
  for (int page : {0, 1}) {
    form.Control<BmpButton>(Pages[page].button)->Click();
    ShapeBands(form, page);
    WaitUntilSent(link.Session());
    form.Control<BmpButton>(Pages[page].button)->Click();
    saved &= Save(form, folder,
                  QStringLiteral("graph-%1-shaped").arg(page == 0 ? QStringLiteral("music") : QStringLiteral("mic")));
  }
  // The System page as the key lock leaves it: the lock panel on show, the page bar and the pages
  // greyed until the right password is typed.
  form.Control<QWidget>("FirstCheckGrop")->show();
  form.Control<QWidget>("TopTileGrop")->setEnabled(false);
  form.Control<QWidget>("FormPageItem")->setEnabled(false);
  saved &= Save(form, folder, QStringLiteral("page-8-system-locked"));
  return saved ? 0 : 1;
}
