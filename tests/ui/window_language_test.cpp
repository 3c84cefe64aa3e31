// The window in each language: the captions, the status texts and the sync indicator read in the
// language chosen, a switch re-texts the open window at once, and Original shows the texts as written.

#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "bmp_button.h"
#include "device_session.h"
#include "graph_state.h"
#include "label.h"
#include "language.h"
#include "link_session.h"
#include "link_texts.h"
#include "main_window.h"
#include "panel_tables.h"
#include "param_image.h"
#include "sync_state.h"
#include "link_status_dialog.h"

namespace {

struct LanguageCase {
  Language language;
  const char* saveButton;   // RzBmpButton120
  const char* musicButton;  // FormTabBtn1
  const char* linkLabel;    // the page bar's status for "设备未连接"
  const char* notConnected;
  const char* bandGainName;   // the Music page's band 3 gain edit, to a screen reader
  const char* musicGainName;  // the Music gain list
  const char* kiloHertz;      // the graph's 1 kHz label
  const char* topGain;        // the graph's 12 dB label
  const char* slope;          // the Main page's first filter slope, beside its radio button
  const char* qtCancel;       // Qt's own dialogs' Cancel button
  const char* readout;        // the graph's read-out of a band at 0 dB, Q 1.00, 1 kHz
};

const LanguageCase Cases[]{
    {Language::Original, "Save date in PC", "Music", "设备未连接", "Not connected", "Music band 3 gain", "Music Gain",
     "1KHz", "12dB", "12dB", "Cancel", "0.0dB\nQ:1.00\n1000.00Hz"},
    {Language::English, "Save data on PC", "Music", "Device not connected", "Not connected", "Music band 3 gain",
     "Music gain", "1 kHz", "12 dB", "12 dB/oct", "Cancel", "0.0 dB\nQ: 1.00\n1000.00 Hz"},
    {Language::Chinese, "保存数据到电脑", "音乐", "设备未连接", "未连接", "音乐 第3段 增益", "音乐增益", "1 kHz",
     "12 dB", "12 dB/倍频程", "取消", "0.0 dB\nQ值: 1.00\n1000.00 Hz"},
};

class WindowLanguageTest : public ::testing::TestWithParam<LanguageCase> {
 protected:
  void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
  void TearDown() override { UseLanguage(Language::Original); }
  QString Caption(const char* name) { return form.Control<BmpButton>(name)->Caption(); }
  // The language change reaches the widgets as a posted event.
  void Switch(Language language) {
    UseLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  }

  DeviceSession session;
  MainWindow form{session};
};

TEST_P(WindowLanguageTest, ASwitchReTextsTheOpenWindow) {
  const LanguageCase& c = GetParam();
  Switch(c.language);
  EXPECT_EQ(Caption("RzBmpButton120"), QString::fromUtf8(c.saveButton));
  EXPECT_EQ(Caption("FormTabBtn1"), QString::fromUtf8(c.musicButton));
  EXPECT_EQ(Caption("LanguageBtn"), LanguageName(c.language));
  EXPECT_EQ(form.Control<Label>("SyncStateLabel")->Caption(), QString::fromUtf8(c.notConnected));
  // The link keeps its status in the original wording; the window shows it in the language.
  EXPECT_EQ(session.texts.LinkLabel, "设备未连接");
  EXPECT_EQ(form.Control<Label>("LinkLabel")->Caption(), QString::fromUtf8(c.linkLabel));
  // The names a screen reader reads, composed from captions, follow too.
  EXPECT_EQ(form.Control<QWidget>(BandControlName(EqGroups[0], BandPart::GainEdit, 3))->accessibleName(),
            QString::fromUtf8(c.bandGainName));
  EXPECT_EQ(form.Control<QWidget>("SysMusInputLevelBox")->accessibleName(), QString::fromUtf8(c.musicGainName));
  // The graph's axis and the slopes, units spaced in a translation; the gain label keeps its own
  // words although a slope button's original says the same.
  EXPECT_EQ(form.Control<Label>("EQLabelX16")->Caption(), QString::fromUtf8(c.kiloHertz));
  EXPECT_EQ(form.Control<Label>("EQLabelY6")->Caption(), QString::fromUtf8(c.topGain));
  // A radio button's caption is the label beside it.
  EXPECT_EQ(form.Control<QWidget>("MainMusHPslope")->parentWidget()->findChildren<Label*>().value(0)->Caption(),
            QString::fromUtf8(c.slope));
  // Qt's own dialogs (file, print) speak the language through Qt's catalogues.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.qtCancel));
  // And back: Original shows every text as written.
  Switch(Language::Original);
  EXPECT_EQ(Caption("RzBmpButton120"), QStringLiteral("Save date in PC"));
  EXPECT_EQ(form.Control<Label>("LinkLabel")->Caption(), QString::fromUtf8("设备未连接"));
  EXPECT_EQ(form.Control<QWidget>("SysMusInputLevelBox")->accessibleName(), QStringLiteral("Music Gain"));
  EXPECT_EQ(form.Control<Label>("EQLabelX16")->Caption(), QStringLiteral("1KHz"));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// The read-out beside a band's handle words its units as the axis does.
TEST_P(WindowLanguageTest, TheGraphReadOutSpeaksTheLanguage) {
  Switch(GetParam().language);
  session.image.ViewTable[0][5] = 204;  // 1000 Hz
  session.image.ViewTable[0][6] = 120;  // 0 dB
  session.image.ViewTable[0][7] = 16;   // Q 1.00
  form.DrawGraph(0, 0);
  EXPECT_EQ(form.State().graphView.EQlabel->Caption(), QString::fromUtf8(GetParam().readout));
}

// The title bar's language menu offers the languages as one choice: the one in use marked, and
// choosing another leaves it the only one marked.
TEST_P(WindowLanguageTest, TheLanguageMenuIsOneChoice) {
  const LanguageCase& c = GetParam();
  Switch(c.language);
  QStringList marked;
  bool exclusive = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      EXPECT_TRUE(action->isCheckable());
      if (action->isChecked()) marked << action->text();
      QActionGroup* group = action->actionGroup();
      exclusive = group && group->isExclusive() && group->actions().size() == static_cast<int>(Languages.size());
    }
    menu->close();
  });
  form.Control<BmpButton>("LanguageBtn")->Click();
  EXPECT_EQ(marked, QStringList{LanguageName(c.language)});
  EXPECT_TRUE(exclusive);
}

TEST_P(WindowLanguageTest, TheStatusDialogAndComposedTextsFollow) {
  const LanguageCase& c = GetParam();
  Switch(c.language);
  LinkStatusDialog status(session);
  EXPECT_EQ(status.windowTitle(), Tr(PanelContext, "Device Staus"));
  EXPECT_EQ(status.findChild<QLabel*>("LinkLabel")->text(), QString::fromUtf8(c.linkLabel));
  EXPECT_EQ(SyncText({SyncKind::NotConnected, 0}), c.notConnected);
}

// The next start shows the language remembered, unless --language names another; the window built
// then reads in it from the first.
TEST_P(WindowLanguageTest, TheNextStartShowsTheLanguageRemembered) {
  const LanguageCase& c = GetParam();
  SaveLanguage(c.language);
  EXPECT_EQ(SavedLanguage(), c.language);
  EXPECT_EQ(StartLanguage(""), c.language);
  EXPECT_EQ(StartLanguage("en"), Language::English);
  EXPECT_EQ(LanguageOfCode(LanguageCode(c.language)), c.language);
  UseLanguage(StartLanguage(""));
  MainWindow started(session);
  EXPECT_EQ(started.Control<BmpButton>("RzBmpButton120")->Caption(), QString::fromUtf8(c.saveButton));
  EXPECT_EQ(started.Control<BmpButton>("LanguageBtn")->Caption(), LanguageName(c.language));
  SaveLanguage(Language::Original);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguageTest, ::testing::ValuesIn(Cases),
                         [](const auto& p) { return std::string(LanguageCode(p.param.language)); });

}  // namespace
