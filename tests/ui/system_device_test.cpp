// The System page and the mode library against the virtual device: a mode file brings a saved set
// back into the device, presets are saved and recalled, a password change reaches the device, and
// the device's key lock holds the panel at connection.

#include <QTemporaryDir>
#include <QTest>

#include "window_device_fixture.h"
#include "bmp_button.h"
#include "combo_box.h"
#include "edit.h"
#include "mode_file.h"
#include "mode_folders.h"
#include "page_control.h"
#include "panel_tables.h"
#include "track_bar.h"

namespace {

class SystemDeviceTest : public WindowDeviceTest {
 protected:
  void SetUp() override {
    WindowDeviceTest::SetUp();
    // A window-and-device fixture whose mode library works in a fresh temporary folder, so a file
    // saved by one test never shows in another, and which starts on tab 8, the tab every test here
    // goes back to for the mode and preset buttons.
    State().modeFolders.ModeFolder = std::filesystem::path(temp.path().toStdString());
    form.ModeLibrary().RefreshModeList();
    C<BmpButton>("FormTabBtn8")->Click();
  }
  // The columns a channel upload carries, as the device holds them.
  std::vector<std::int32_t> Uploaded(int channel) const {
    const auto& row = Device()[channel];
    // The row is cut at ModeLastColumn(channel), so columns past it take no part in the
    // comparisons.
    return {row.begin(), row.begin() + ModeLastColumn(channel)};
  }
  std::vector<std::vector<std::int32_t>> SoundChannels() const {
    std::vector<std::vector<std::int32_t>> rows;
    // One row for each channel from 0 up to ModeFileLastChannel inclusive, the whole set the
    // comparisons treat as one value.
    for (int c = 0; c <= ModeFileLastChannel; ++c) rows.push_back(Uploaded(c));
    return rows;
  }
  // Looks through every dialog shown so far; nothing clears shown.shown here, so an earlier
  // message still counts.
  bool Said(const std::string& text) const {
    for (const auto& s : shown.shown)
      if (s.text == text) return true;
    return false;
  }
  // Keys go through QTest one by one, so the field's own key handling runs as it would for a user,
  // unlike SetText.
  void Type(const char* name, const QString& keys) { QTest::keyClicks(C<Edit>(name), keys); }
  void Enter(const char* name) { QTest::keyClick(C<Edit>(name), Qt::Key_Return); }

  QTemporaryDir temp;
};

TEST_F(SystemDeviceTest, AModeFileBringsTheSavedSetBackIntoTheDevice) {
  // The snapshot is taken before the save, so the reload below must bring back exactly these rows.
  const auto saved = SoundChannels();
  C<Edit>("FileEdit")->SetText(QStringLiteral("Backup"));
  C<BmpButton>("RzBmpButton120")->Click();
  ASSERT_EQ(State().modeFolders.ModeFileNames, std::vector<std::string>{"Backup"});

  C<BmpButton>("FormTabBtn4")->Click();
  // Each ternary picks a value that differs from what the device holds, so the change is real: if
  // column 0 of channel 5 already is 77, 78 is set.
  C<TrackBar>("MainMusLevelBar")->setValue(Device()[5][0] == 77 ? 78 : 77);
  C<TrackBar>("MainEQGainBar2")->setValue(Device()[5][37] == 150 ? 151 : 150);
  C<BmpButton>("FormTabBtn2")->Click();
  C<TrackBar>("MicHPFreBar")->setValue(Device()[1][0] == 12 ? 13 : 12);
  RunUntilSettled();
  // Without a real difference the reload below would pass without restoring anything.
  ASSERT_NE(SoundChannels(), saved);

  C<BmpButton>("FormTabBtn8")->Click();
  C<BmpButton>("RzBmpButton119")->Click();
  RunUntilSettled();
  EXPECT_EQ(SoundChannels(), saved);
  C<BmpButton>("FormTabBtn4")->Click();
  // The track bar is checked too, so the window, not only the device, reads the reloaded set back.
  EXPECT_EQ(C<TrackBar>("MainMusLevelBar")->Position(), saved[5][0]);
  EXPECT_FALSE(Said("文件不存在"));
}

TEST_F(SystemDeviceTest, APresetIsSavedUnderItsNameAndRecalled) {
  // Typing the device's own system password and then choosing the manager level gives the rights a
  // preset save needs; row 9 column 12 set to 1 is the device's record of that level.
  Type("SysPassEdit", QString::fromStdString(device.memory().systemPassword));
  C<BmpButton>("RzBmpButton118")->Click();
  C<BmpButton>("SysManagerBtn")->Click();
  RunUntilSettled();
  ASSERT_EQ(Device()[9][12], 1);

  auto* presets = C<ComboBox>("SysModeBox");
  presets->SetItemIndex(2);
  C<Edit>("PresetModeEdit")->SetText(QStringLiteral("Party"));
  C<BmpButton>("RzBmpButton138")->Click();
  RunUntilSettled();
  EXPECT_TRUE(Said("Save OK!"));
  // The device keeps the name in the form FitPresetName gives it, so the test compares with that
  // and not with the raw text.
  EXPECT_EQ(device.memory().presets[2].name, FitPresetName("Party"));
  // Item index 2 is the third preset, listed with its number as "3-Party".
  EXPECT_EQ(presets->Items()[2], QStringLiteral("3-Party"));
  const auto atSave = SoundChannels();

  C<BmpButton>("FormTabBtn4")->Click();
  C<TrackBar>("MainMusLevelBar")->setValue(Device()[5][0] == 5 ? 6 : 5);
  RunUntilSettled();
  C<BmpButton>("FormTabBtn8")->Click();
  presets->SetItemIndex(2);
  C<BmpButton>("RzBmpButton121")->Click();
  RunUntilSettled();
  EXPECT_EQ(SoundChannels(), atSave);
  EXPECT_EQ(C<TrackBar>("MainMusLevelBar")->Position(), atSave[5][0]);
}

TEST_F(SystemDeviceTest, TheKeyLockPasswordChangeReachesTheDevice) {
  const std::string old = device.memory().keyLockPassword;
  // The new password always differs from the old: "4321" unless the old one already is "4321".
  const std::string next = old == "4321" ? "1234" : "4321";
  Type("PassPanelLabel1", QString::fromStdString(old));
  Enter("PassPanelLabel1");
  Type("NewPassLabel1", QString::fromStdString(next));
  Enter("NewPassLabel1");
  Type("NewPassLabel2", QString::fromStdString(next));
  Enter("NewPassLabel2");
  RunUntilSettled();
  EXPECT_EQ(device.memory().keyLockPassword, next);
  // The panel's copy of the password follows the device's, and exactly one message, the change's
  // own, was shown.
  EXPECT_EQ(session.image.PanelPassword, next);
  ASSERT_EQ(shown.shown.size(), 1u);
  EXPECT_EQ(shown.shown[0].text, KeyLockPasswordChange.changed);
}

class KeyLockedDeviceTest : public WindowDeviceTest {
 protected:
  void SetUp() override {
    // The lock flag, row 9 column 13, is set before the base SetUp, so the window's first
    // connection already finds the device locked.
    device.memory().rows[9][13] = 1;  // the key lock is on
    WindowDeviceTest::SetUp();
  }
  // The panel counts as locked while the lock group is visible.
  bool Locked() { return C<QWidget>("FirstCheckGrop")->isVisible(); }
};

TEST_F(KeyLockedDeviceTest, TheLockHoldsThePanelOncePerConnection) {
  ASSERT_TRUE(Locked());
  // At connection the lock moves the panel to the System page and disables the top tiles.
  EXPECT_EQ(C<PageControl>("FormPageItem")->ActivePageIndex(), SystemPage);
  EXPECT_FALSE(C<QWidget>("TopTileGrop")->isEnabled());
  QTest::keyClicks(C<Edit>("PanelPassWordEdit"), QString::fromStdString(device.memory().keyLockPassword));
  C<BmpButton>("RzBmpButton4")->Click();
  EXPECT_FALSE(Locked());
  ASSERT_EQ(shown.shown.size(), 1u);
  EXPECT_EQ(shown.shown[0].text, "Unlock Success");

  // A refresh of the same connection must not bring the lock back once it was opened.
  C<BmpButton>("DiscoModeBtn")->Click();  // a refresh of the same connection
  RunUntilSettled();
  EXPECT_FALSE(Locked());

  // A new link is a new connection, so the lock holds the panel again.
  C<BmpButton>("LinkBtn")->Click();
  RunUntilSettled();
  EXPECT_TRUE(Locked());
}

}  // namespace
