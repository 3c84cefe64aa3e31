/*
 * Keeps the panel's window and link values in a QSettings object between runs and puts them back
 * on the main window. ReadPanelSettings takes each value on its own, falling back to its default
 * when it is missing or out of range, and to all defaults when the file's status is an error.
 * CaptureWindow fills the window's part before WritePanelSettings stores the values.
 * ShowWindowAsKept has to run first, since OpenKeptPage relies on that first showing having opened
 * the Music page.
 */
#include "panel_settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QVariant>

#include "binding_state.h"
#include "bmp_button.h"
#include "diagnostic_log.h"
#include "main_window.h"
#include "ui_text.h"

namespace {

constexpr char GeometryKey[] = "window/geometry";
constexpr char MaximisedKey[] = "window/maximised";
constexpr char PageKey[] = "window/page";
constexpr char PacedLinkKey[] = "link/pacedLink";
constexpr char LastPortKey[] = "link/lastPort";

// A kept window counts as on a screen when at least this share of its area lies on it.
constexpr double ShareOnScreen = 0.5;

// An empty rectangle, such as the part of a window that misses a screen, counts as zero. The
// product is taken in 64 bits, so a large rectangle cannot overflow an int.
qint64 Area(const QRect& rect) { return rect.isEmpty() ? 0 : qint64{rect.width()} * rect.height(); }

}  // namespace

PanelSettings ReadPanelSettings(QSettings& settings, DiagnosticLog& log) {
  PanelSettings values;
  // A status error returns every default before any key is read.
  if (settings.status() != QSettings::NoError) {
    const std::string file = settings.fileName().toStdString();
    AppendLog(log,
              settings.status() == QSettings::FormatError
                  ? FillText(UiText("Panel", "settings file %1 is damaged; starting with the defaults"), {file})
                  : FillText(UiText("Panel", "settings file %1 cannot be read; starting with the defaults"), {file}));
    return values;
  }
  const QRect geometry = settings.value(GeometryKey).toRect();
  if (geometry.isValid()) values.geometry = geometry;
  values.maximised = settings.value(MaximisedKey, false).toBool();
  bool number = false;
  const int page = settings.value(PageKey).toInt(&number);
  // A missing or non-numeric value, or a page outside 0..PageCount-1, leaves the default page.
  if (number && page >= 0 && page < PageCount) values.page = page;
  values.pacedLink = settings.value(PacedLinkKey, false).toBool();
  values.lastPort = settings.value(LastPortKey).toString().toStdString();
  return values;
}

void WritePanelSettings(QSettings& settings, const PanelSettings& values) {
  // A null geometry removes the key, so the next read also finds none.
  if (values.geometry.isValid())
    settings.setValue(GeometryKey, values.geometry);
  else
    settings.remove(GeometryKey);
  settings.setValue(MaximisedKey, values.maximised);
  settings.setValue(PageKey, values.page);
  settings.setValue(PacedLinkKey, values.pacedLink);
  settings.setValue(LastPortKey, QString::fromStdString(values.lastPort));
  settings.sync();
}

QRect PlaceOnScreens(const QRect& kept, const QList<QRect>& screens, const QRect& primary) {
  // For example, a 1000×800 window has an area of 800000, so it needs 400000 on one screen: a
  // 500×800 overlap keeps it in place, while a 450×800 overlap (360000) does not.
  for (const QRect& screen : screens)
    if (Area(kept & screen) >= ShareOnScreen * Area(kept)) return kept;
  if (primary.isEmpty()) return kept;  // no screen to judge by
  // Each side is capped at the primary screen's side, then the rectangle is centred there.
  QRect placed(QPoint(), kept.size().boundedTo(primary.size()));
  placed.moveCenter(primary.center());
  return placed;
}

void CaptureWindow(const MainWindow& form, PanelSettings& values) {
  values.maximised = form.isMaximized();
  // While the window is maximised, normalGeometry is where it returns on restore, so the kept
  // geometry stays the unmaximised one.
  values.geometry = values.maximised ? form.normalGeometry() : form.geometry();
  const int page = SlotOf(form.State().panel.binding.CurrentPageAddress);
  if (page >= 0 && page < PageCount) values.page = page;
}

void ShowWindowAsKept(MainWindow& form, const PanelSettings& values) {
  if (values.geometry.isValid()) {
    // A size below the least the window takes is not restored; the window is judged and placed at the
    // size it will have.
    QRect kept = values.geometry;
    // The minimum is applied before the screen check, so the check judges the size the window will
    // really have.
    kept.setSize(kept.size().expandedTo(form.minimumSize()));
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens << screen->availableGeometry();
    const QScreen* primary = QGuiApplication::primaryScreen();
    form.setGeometry(PlaceOnScreens(kept, screens, primary ? primary->availableGeometry() : QRect()));
  }
  if (values.maximised)
    form.showMaximized();
  else
    form.show();
}

void OpenKeptPage(MainWindow& form, const PanelSettings& values) {
  if (values.page == MusicPage) return;  // the first showing has opened it
  // When no such button is found, the page stays as the first showing left it.
  if (auto* button = form.Control<BmpButton>(Pages[static_cast<std::size_t>(values.page)].button)) {
    form.PageButtonClicked(*button);
    button->setFocus();
  }
}
