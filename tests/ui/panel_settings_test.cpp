// What the panel remembers between runs: kept and read back, a damaged file ignored, a window put
// back where it was (or on the primary screen when its screen is gone), the page last shown.

#include "panel_settings.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <memory>

#include "binding_state.h"
#include "bmp_button.h"
#include "device_session.h"
#include "diagnostic_log.h"
#include "main_window.h"
#include "scripted_dialogs.h"
#include "temp_folder.h"

namespace {

class PanelSettingsTest : public ::testing::Test {
 protected:
  QString File() const { return QString::fromStdString((folder / "panel.conf").string()); }

  TempFolder folder;
  DeviceSession session;
};

TEST_F(PanelSettingsTest, KeptValuesReadBack) {
  const PanelSettings kept{QRect(40, 60, 1200, 700), true, SystemPage, true, "/dev/ttyUSB1"};
  {
    QSettings settings(File(), QSettings::IniFormat);
    WritePanelSettings(settings, kept);
  }
  QSettings settings(File(), QSettings::IniFormat);
  const std::size_t logLines = session.log.lines.size();
  EXPECT_EQ(ReadPanelSettings(settings, session.log), kept);
  EXPECT_EQ(session.log.lines.size(), logLines);
}

// A file that is damaged, or holds values that make no sense, gives the defaults (logged once for a
// damaged file), and the next close writes a sound one over it.
TEST_F(PanelSettingsTest, DamagedFileIsIgnoredAndWrittenAfresh) {
  struct Case {
    const char* name;
    const char* bytes;
    std::size_t logLines;  // added to the diagnostic log
  };
  for (const Case& c : {Case{"not a settings file at all", "\x01\x02\xff junk\nno equals here\n[broken\n", 1},
                        Case{"values out of their ranges", "[window]\ngeometry=@Rect(\npage=99\n", 0}}) {
    SCOPED_TRACE(c.name);
    WriteBytes(folder / "panel.conf", c.bytes);
    QSettings settings(File(), QSettings::IniFormat);
    const std::size_t logLines = session.log.lines.size();
    EXPECT_EQ(ReadPanelSettings(settings, session.log), PanelSettings{});
    EXPECT_EQ(session.log.lines.size(), logLines + c.logLines);
    const PanelSettings kept{QRect(1, 2, 900, 600), false, MainPage, false, "/dev/ttyS0"};
    WritePanelSettings(settings, kept);
    QSettings again(File(), QSettings::IniFormat);
    EXPECT_EQ(ReadPanelSettings(again, session.log), kept);
  }
}

TEST(PlaceOnScreens, KeepsAWindowOnAScreenThatStillExistsElseCentresItOnThePrimary) {
  const QRect primary(0, 0, 1920, 1040), second(1920, 0, 1280, 1024);
  struct Case {
    const char* name;
    QRect kept;
    QList<QRect> screens;
    QRect placed;
  };
  const Case cases[] = {
      {"on the primary screen", {100, 80, 1131, 659}, {primary, second}, {100, 80, 1131, 659}},
      {"on the second screen", {2000, 100, 1131, 659}, {primary, second}, {2000, 100, 1131, 659}},
      {"mostly on a screen, partly off its edge", {1000, 400, 1131, 659}, {primary}, {1000, 400, 1131, 659}},
      {"on a screen that is gone", {2000, 100, 1131, 659}, {primary}, {394, 190, 1131, 659}},
      {"larger than the primary screen, which is all there is", {3500, 0, 2500, 1400}, {primary}, primary},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaceOnScreens(c.kept, c.screens, primary), c.placed);
  }
}

// The window as kept: its place, size and page on the next start, and what a closing window keeps.
TEST_F(PanelSettingsTest, WindowComesBackAsItWasLeft) {
  ScriptedDialogs shown;
  session.dialogs = &shown;
  auto form = std::make_unique<MainWindow>(session);
  const QRect place(30, 40, 1200, 700);
  ShowWindowAsKept(*form, {place, false, SystemPage, false, {}});
  OpenKeptPage(*form, {place, false, SystemPage, false, {}});
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  EXPECT_EQ(form->geometry(), place);
  EXPECT_EQ(SlotOf(form->State().panel.binding.CurrentPageAddress), SystemPage);

  form->PageButtonClicked(*form->Control<BmpButton>(Pages[SubPage].button));
  form->setGeometry(50, 60, 1150, 680);
  PanelSettings kept;
  CaptureWindow(*form, kept);
  EXPECT_EQ(kept.page, SubPage);
  EXPECT_EQ(kept.geometry, QRect(50, 60, 1150, 680));
  EXPECT_FALSE(kept.maximised);

  form->showMaximized();
  CaptureWindow(*form, kept);
  EXPECT_TRUE(kept.maximised);
  EXPECT_EQ(kept.geometry, QRect(50, 60, 1150, 680)) << "the place it goes back to when restored";
  form.reset();
}

// A kept size smaller than the window can be (kept before the window had a least size, or edited by
// hand) is not restored: the window comes back at its least size, and on the screen although the small
// one was kept in its corner.
TEST_F(PanelSettingsTest, AKeptSizeBelowTheLeastIsNotRestored) {
  ScriptedDialogs shown;
  session.dialogs = &shown;
  auto form = std::make_unique<MainWindow>(session);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect tiny(screen.right() - 320, screen.bottom() - 220, 300, 200);
  ShowWindowAsKept(*form, {tiny, false, MusicPage, false, {}});
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  EXPECT_EQ(form->size(), form->minimumSize());
  EXPECT_TRUE(screen.contains(form->geometry())) << "on a screen of " << screen.width() << "x" << screen.height();
  form.reset();
}

}  // namespace
