#pragma once
// What the panel remembers between runs, in the user's configuration folder: the window's place and
// size and whether it was maximised, the page last shown, the link's pacing (--paced-link) and the
// port where the device last answered, which the next scan of the system's ports tries first.
// dsp-panel's main reads them at start and writes them when the window has closed; nothing else
// does, so tests and the other programs leave them alone. A file that cannot be read or is damaged
// is ignored with one line in the diagnostic log, and the next close writes a sound one.

#include <QList>
#include <QRect>
#include <string>

#include "panel_tables.h"

class QSettings;
struct DiagnosticLog;
class MainWindow;

// QSettings finds the panel's file by these (QCoreApplication's organisation domain and application
// name). The domain rather than an organisation name, which would also move the mode folder below
// the user's data folder.
inline constexpr char SettingsDomain[] = "dsppanel.github.io";

struct PanelSettings {
  QRect geometry;  // the window's normal (not maximised) place and size; null when none was kept
  bool maximised = false;
  int page = MusicPage;
  bool pacedLink = false;
  std::string lastPort;  // empty when no device has answered yet
  bool operator==(const PanelSettings&) const = default;
};

// The kept values; the defaults for any that are missing or make no sense, and for all of them when
// the file cannot be read or is damaged (logged once, in the log given).
PanelSettings ReadPanelSettings(QSettings& settings, DiagnosticLog& log);
// Writes them over whatever the file held, a damaged file included.
void WritePanelSettings(QSettings& settings, const PanelSettings& values);

// Where a kept window goes: where it was when most of it still lies on one of the screens, else
// the same size (shrunk to fit) centred on the primary screen.
QRect PlaceOnScreens(const QRect& kept, const QList<QRect>& screens, const QRect& primary);

// The window's part, taken from it as it is.
void CaptureWindow(const MainWindow& form, PanelSettings& values);
// Places the window as kept (on a screen that still exists, and no smaller than the window can be)
// and shows it, maximised if it was.
void ShowWindowAsKept(MainWindow& form, const PanelSettings& values);
// Opens the kept page; the window has run its first showing, which opens the Music page.
void OpenKeptPage(MainWindow& form, const PanelSettings& values);
