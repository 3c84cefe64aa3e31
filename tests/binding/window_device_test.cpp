// The whole panel against the virtual device, in one thread on a simulated clock: Connect shows the
// device's values on every page, a device in Auto or in Disco included, and what a user does with the
// controls ends up in the device's memory, banks and MIC groups included.

#include "window_device_fixture.h"

#include "bmp_button.h"
#include "combo_box.h"
#include "control_names.h"
#include "edit.h"
#include "graph_state.h"
#include "label.h"
#include "panel_tables.h"
#include "reconnect.h"
#include "status_pane.h"
#include "track_bar.h"
#include "value_scales.h"

#include <QTest>

namespace {

TEST_F(WindowDeviceTest, ConnectShowsTheDevicesValues) {
  EXPECT_EQ(session.texts.LinkLabel, "Device is Connected");
  EXPECT_EQ(C<TrackBar>("EchoTimeBar")->Position(), Device()[3][7]);
  EXPECT_EQ(C<TrackBar>("MainRmsLevelBar")->Position(), Device()[5][22]);
  EXPECT_EQ(C<TrackBar>("SysMusNormalVolBar")->Position(), Device()[9][32]);
  EXPECT_EQ(C<Edit>("MusFreEdit1")->Text().toStdString(), ValueKindText(ValueKind::Frequency, Device()[0][5]).value());
  EXPECT_EQ(C<ComboBox>("SubMusHPType")->ItemIndex(), Device()[6][8]);
  EXPECT_TRUE(shown.shown.empty());
}

// The device is switched off behind its adapter, which stays plugged in, just as an edit leaves, and
// is back on 20 s later: the window waits for it without a message box, saying so with the change it
// holds, and the change reaches the device by itself.
TEST_F(WindowDeviceTest, ADeviceSwitchedOffAndOnIsBackWithTheChangeMadeMeanwhile) {
  session.options.reconnectLostPort = true;
  device.faults.silentAfterMs = port.nowMs;
  device.faults.silentForMs = 20000;
  C<BmpButton>("FormTabBtn4")->Click();
  C<TrackBar>("MainMusLevelBar")->setValue(77);
  for (int tick = 0; tick < 15000 / LinkTickMs && session.texts.LinkLabel != WaitingForDeviceText; ++tick)
    TickLink(session, port, tick);
  ASSERT_EQ(session.texts.LinkLabel, WaitingForDeviceText);
  form.ShowSyncState();  // as the link driver does after each tick
  auto* bar = C<Label>(ControlName::SyncStateLabel);
  EXPECT_EQ(bar->Caption(), QStringLiteral("Waiting for the device\u2026 1 change not on the device"));
  EXPECT_EQ(bar->FontColor(), QColor(255, 80, 80));
  EXPECT_TRUE(shown.shown.empty());
  RunUntilSettled();
  EXPECT_EQ(Device()[5][0], 77);
  EXPECT_TRUE(shown.shown.empty());
}

TEST_F(WindowDeviceTest, EditsMadeWithTheControlsLandInTheDevice) {
  auto* frequency = C<Edit>("MusFreEdit1");
  QTest::mouseClick(frequency, Qt::LeftButton);
  frequency->selectAll();
  QTest::keyClicks(frequency, QStringLiteral("1000"));
  QTest::keyClick(frequency, Qt::Key_Return);
  C<BmpButton>("FormTabBtn4")->Click();
  C<TrackBar>("MainMusLevelBar")->setValue(77);
  const int muted = Device()[5][26];
  C<BmpButton>("MainLmuteBtn")->Click();
  C<BmpButton>("FormTabBtn2")->Click();
  C<BmpButton>("MicBBtn")->Click();
  C<TrackBar>("MicHPFreBar")->setValue(12);
  C<TrackBar>("MicEQGainBar3")->setValue(150);
  RunUntilSettled();

  EXPECT_EQ(Device()[0][5], 204);
  EXPECT_EQ(Device()[5][0], 77);
  EXPECT_EQ(Device()[5][26], 1 - muted);
  EXPECT_EQ(Device()[2][0], 12);
  EXPECT_EQ(Device()[2][16], 150);
  EXPECT_NE(Device()[1][16], 150);

  // Disco shows and edits the other bank of the Music channel and the outputs.
  C<BmpButton>("DiscoModeBtn")->Click();
  RunUntilSettled();
  EXPECT_EQ(Device()[0][1], 1);
  C<BmpButton>("FormTabBtn4")->Click();
  EXPECT_EQ(C<TrackBar>("MainMusLevelBar")->Position(), Device()[5][1]);
  C<TrackBar>("MainMusLevelBar")->setValue(33);
  RunUntilSettled();
  EXPECT_EQ(Device()[5][1], 33);
  EXPECT_EQ(Device()[5][0], 77);
}

// The device is in Auto: its own controls set the output mix, the output filters and the bank.
class AutoDeviceTest : public WindowDeviceTest {
 protected:
  void SetUp() override {
    device.memory().rows[0][0] = 0;
    WindowDeviceTest::SetUp();
  }
};

TEST_F(AutoDeviceTest, AfterTheDownloadTheOutputMixFiltersAndBankAreLocked) {
  ASSERT_EQ(session.image.ViewTable[0][0], 0);
  EXPECT_TRUE(C<BmpButton>("AutoModeBtn")->isChecked());
  EXPECT_FALSE(C<BmpButton>("ManulModeBtn")->isChecked());
  const struct {
    int page;
    const char* prefix;
    std::vector<const char*> mixes;
    std::vector<const char*> filters;
    std::vector<const char*> free;  // the limiter, delays and mutes stay the user's
  } cases[] = {
      {MainPage,
       "Main",
       {"Mus", "Mic", "Echo", "Rvb"},
       {"MainMusHPFreBar", "MainHPFreUpDownBtn", "MainMusHPslope", "MainMusHPslope2"},
       {"MainRmsAttackBar", "MainLdelayBar", "MainLmuteBtn"}},
      {CenterPage,
       "Center",
       {"Mus", "Mic", "Echo", "Rvb"},
       {"CenterMusHPFreBar", "CenterHPFreUpDownBtn", "CenterMusHPslope", "CenterMusHPslope2"},
       {"CenterRmsLevelBar", "CenterdelayBar", "CentermuteBtn"}},
      {SubPage,
       "Sub",
       {"Mus", "Mic"},
       {"SubMusHPType", "SubMusHPFreBar", "SubHPFreUpDownBtn", "SubMusLPType", "SubMusLPFreBar", "SubLPFreUpDownBtn"},
       {"SubRmsRatioBar", "SubdelayBar", "SubmuteBtn"}},
      {SurPage,
       "Sur",
       {"Mus", "Mic", "Echo", "Rvb"},
       {"SurMusHPFreBar", "SurHPFreUpDownBtn"},
       {"SurRmsReleaseBar", "SurRdelayBar", "SurRmuteBtn"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefix);
    C<BmpButton>(Pages[c.page].button)->Click();  // showing the page enables nothing
    std::vector<std::string> locked{"SingModeBtn", "DiscoModeBtn"};
    for (const char* mix : c.mixes) {
      locked.push_back(std::string(c.prefix) + mix + "LevelBar");
      locked.push_back(std::string(c.prefix) + mix + "PhaseBtn");
    }
    locked.insert(locked.end(), c.filters.begin(), c.filters.end());
    for (const std::string& name : locked) EXPECT_FALSE(C<QWidget>(name.c_str())->isEnabled()) << name;
    for (const char* name : c.free) EXPECT_TRUE(C<QWidget>(name)->isEnabled()) << name;
  }
}

// The device is in Disco, with other values in its Disco copies than in its Sing ones.
class DiscoDeviceTest : public WindowDeviceTest {
 protected:
  static constexpr int SingFrequency = 100, DiscoFrequency = 200, SingLevel = 30, DiscoLevel = 60;
  void SetUp() override {
    DeviceRows& rows = device.memory().rows;
    rows[0][1] = 1;
    rows[0][5] = SingFrequency;  // Music band 1's frequency
    rows[0][BankSlot(0, 5, 1)] = DiscoFrequency;
    rows[5][0] = SingLevel;  // Main's music level
    rows[5][BankSlot(5, 0, 1)] = DiscoLevel;
    WindowDeviceTest::SetUp();
  }
};

TEST_F(DiscoDeviceTest, AfterTheDownloadDiscoIsPressedAndItsBankShown) {
  EXPECT_TRUE(C<BmpButton>("DiscoModeBtn")->isChecked());
  EXPECT_FALSE(C<BmpButton>("SingModeBtn")->isChecked());
  EXPECT_EQ(session.image.ActiveBank, 1);
  EXPECT_EQ(C<Edit>("MusFreEdit1")->Text().toStdString(), FrequencyScale[DiscoFrequency]);
  EXPECT_FLOAT_EQ(State().graph.GraphBands[0].frequency, static_cast<float>(FrequencyNumber(DiscoFrequency)));
  C<BmpButton>("FormTabBtn4")->Click();
  EXPECT_EQ(C<TrackBar>("MainMusLevelBar")->Position(), DiscoLevel);

  // An edit lands in the Disco copy, in the panel's image and in the device.
  C<TrackBar>("MainMusLevelBar")->setValue(DiscoLevel + 5);
  RunUntilSettled();
  EXPECT_EQ(Device()[5][BankSlot(5, 0, 1)], DiscoLevel + 5);
  EXPECT_EQ(Device()[5][0], SingLevel);
  EXPECT_EQ(session.image.DeviceTable[5][BankSlot(5, 0, 1)], DiscoLevel + 5);
  EXPECT_EQ(session.image.DeviceTable[5][0], SingLevel);
}

}  // namespace
