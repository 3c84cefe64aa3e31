// The page bar's and the channel pages' handlers on the real window, or on one page where the page
// is all a case needs: pages, MIC groups, the volume triples, radio groups, filter types, EQ pass and
// reset, Auto/Manual and Sing/Disco.

#include "binding_state.h"
#include "bmp_button.h"
#include "combo_box.h"
#include "edit.h"
#include "graph_state.h"
#include "label.h"
#include "page_control.h"
#include "one_page_fixture.h"
#include "panel_fixture.h"
#include "panel_refresh.h"
#include "panel_tables.h"
#include "spin_buttons.h"
#include "status_pane.h"
#include "track_bar.h"

namespace {

using PageHandlersTest = PanelTest;

// setCurrentIndex alone does not emit activated, which Qt sends only for a user's pick, so it is
// emitted by hand here; handlers connected to activated then run as if the user had chosen the
// item.
void Choose(ComboBox* box, int item) {
  box->setCurrentIndex(item);
  emit box->activated(item);
}

// Each button must bind its page address, set the shared EQ-pass button's Tag to that page's pass
// slot, show or hide the Sing/Disco group and both graph areas, and set the curve colour. The
// System row (FormTabBtn8) has no equaliser, so it expects the pass tag 0x030C left by the
// FormTabBtn3 row before it: the row order matters.
TEST_F(PageHandlersTest, PageButtonsBindThePageAndShowItsRegions) {
  struct Case {
    const char* button;
    ParamAddress page;
    ParamAddress eqPass;
    bool modes;
    bool graph;
    std::uint32_t curve;
  } cases[] = {
      {"FormTabBtn6", 0x0605, 0x061B, true, true, CurveOutputColour},
      {"FormTabBtn3", 0x0302, 0x030C, false, true, CurveInputColour},
      {"FormTabBtn8", 0x0907, 0x030C, false, false, CurveOutputColour},  // no equaliser: the binding stays
      {"FormTabBtn1", 0x0000, 0x0003, true, true, CurveInputColour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    C<BmpButton>(c.button)->Click();
    EXPECT_EQ(State().panel.binding.CurrentPageAddress, c.page);
    EXPECT_EQ(C<BmpButton>("MusEQAllpassBtn")->Tag, c.eqPass);
    EXPECT_EQ(C<QWidget>("SingleDiscoGrop")->isVisible(), c.modes);
    EXPECT_EQ(C<QWidget>("AdvPanel1")->isVisible(), c.graph);
    EXPECT_EQ(C<QWidget>("EQCotrolGrop")->isVisible(), c.graph);
    EXPECT_EQ(State().graph.CurveColour, c.curve);
    EXPECT_TRUE(C<BmpButton>(c.button)->isChecked());
    EXPECT_EQ(C<BmpButton>(c.button)->CaptionColor(), QColor(Qt::white));
    // Only the System page is checked for leaving no band edit current.
    if (c.page == 0x0907) {
      EXPECT_EQ(State().panel.binding.CurrentEdit, nullptr) << "the System page leaves no band edit current";
    }
  }
  // The last row pressed FormTabBtn1, so the System button pressed earlier must be released, and
  // no page switch may have sent anything.
  EXPECT_FALSE(C<BmpButton>("FormTabBtn8")->isChecked());
  EXPECT_TRUE(Sends().empty());
  // A resize on the System page redraws nothing there.
  C<BmpButton>("FormTabBtn8")->Click();
  // The window is resized with the System page current, and the page binding must be unchanged
  // afterwards.
  form->resize(form->width() + 40, form->height() + 20);
  EXPECT_EQ(State().panel.binding.CurrentPageAddress, 0x0907);
}

TEST_F(PageHandlersTest, TheMicBGroupShowsAndEditsMicBAndDrawsOrange) {
  // Slot [2][0] is filled before the page opens, so choosing MIC B is seen to load 77 onto the
  // shared MicHPFreBar.
  session.image.DeviceTable[2][0] = 77;  // MIC B's high-pass
  C<BmpButton>("FormTabBtn2")->Click();
  EXPECT_TRUE(C<BmpButton>("MicABtn")->isChecked()) << "the page opens on MIC A, shown pressed";
  // This call drains whatever opening the page queued, so the next check sees only what the group
  // choice sends.
  Sends();
  C<BmpButton>("MicBBtn")->Click();
  EXPECT_TRUE(C<BmpButton>("MicBBtn")->isChecked());
  EXPECT_FALSE(C<BmpButton>("MicABtn")->isChecked());
  EXPECT_TRUE(Sends().empty()) << "choosing a group writes nothing";
  EXPECT_EQ(C<TrackBar>("MicHPFreBar")->Position(), 77);
  EXPECT_EQ(State().graph.CurveColour, CurveMicBColour);
  EXPECT_EQ(C<Label>("EQlabel")->FontColor(), QColor(255, 102, 0));

  // The write goes to 0x0200, yet the value lands in channel 2 (MIC B) while channel 1 (MIC A)
  // stays 0: the address is the same for both groups and the chosen group decides the slot.
  C<TrackBar>("MicHPFreBar")->setValue(80);
  EXPECT_EQ(WritesTo(0x0200, Sends()), std::vector<int>{80});
  EXPECT_EQ(session.image.DeviceTable[2][0], 80);
  EXPECT_EQ(session.image.DeviceTable[1][0], 0);

  C<BmpButton>("EQResetBtn")->Click();  // resets MIC B's bands, not MIC A's
  const std::vector<Sent> sent = Sends();
  // 15 sends, every one to 0x0202, which is one per MIC band.
  ASSERT_EQ(sent.size(), 15u);
  for (const Sent& s : sent) EXPECT_EQ(s.address, 0x0202);

  C<BmpButton>("FormTabBtn1")->Click();
  // Leaving for the Music page brings back the input curve colour and the EQ label's own colour.
  EXPECT_EQ(State().graph.CurveColour, CurveInputColour);
  EXPECT_EQ(C<Label>("EQlabel")->FontColor(), QColor(199, 255, 255));
}

TEST_F(PageHandlersTest, AMasterVolumeRisesOneStepAChangeAndFallsAtOnce) {
  // The limit at slot 7 (84) is set as well, so the rise below is held back by the one-step rule
  // and not by the limit.
  session.image.DeviceTable[9][32] = 20;
  session.image.DeviceTable[9][7] = 84;
  RefreshPanel(State().panel, 9);
  auto* master = C<TrackBar>("SysMusNormalVolBar");
  ASSERT_EQ(master->Position(), 20);
  master->setValue(60);
  // Asking for 60 from 20 moves only one step, to 21, which is both written and shown on the pane;
  // the drop to 5 is written at once.
  EXPECT_EQ(master->Position(), 21);
  EXPECT_EQ(WritesTo(0x0920, Sends()), std::vector<int>{21});
  EXPECT_EQ(C<StatusPane>("SysMusNormalVolPane")->Caption(), QStringLiteral("21"));
  master->setValue(5);
  EXPECT_EQ(WritesTo(0x0920, Sends()), std::vector<int>{5});
}

TEST_F(PageHandlersTest, LoweringALimitPullsStartAndMasterDownEachSent) {
  session.image.DeviceTable[9][7] = 84;
  session.image.DeviceTable[9][6] = 50;
  session.image.DeviceTable[9][32] = 40;
  RefreshPanel(State().panel, 9);
  Sends();
  // A limit of 30 falls below the start (50) and the master (40), so one slider change gives three
  // writes, each pulled down to 30.
  C<TrackBar>("SysMusMaxVolBar")->setValue(30);
  const std::vector<Sent> sent = Sends();
  EXPECT_EQ(WritesTo(0x0907, sent), std::vector<int>{30});
  EXPECT_EQ(WritesTo(0x0906, sent), std::vector<int>{30});
  EXPECT_EQ(WritesTo(0x0920, sent), std::vector<int>{30});
  EXPECT_EQ(C<StatusPane>("SysMusMaxVolPane")->Caption(), QStringLiteral("30"));
  // A start above its limit comes back down too.
  C<TrackBar>("SysMusStartVolBar")->setValue(60);
  // A start of 60 asked for above the limit of 30 comes back to 30.
  EXPECT_EQ(C<TrackBar>("SysMusStartVolBar")->Position(), 30);
}

TEST_F(PageHandlersTest, RadioGroupsPressOneButtonAndWriteItsIndex) {
  C<BmpButton>("FormTabBtn2")->Click();
  // The second of four buttons writes index 1, counting from 0, and leaves only that button
  // checked.
  QTest::mouseClick(C<BmpButton>("MicFBERadioBtn2"), Qt::LeftButton);
  EXPECT_EQ(WritesTo(0x0101, Sends()), std::vector<int>{1});
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(C<BmpButton>("MicFBERadioBtn" + std::to_string(i))->isChecked(), i == 2) << i;

  C<QWidget>("SysUserMangerGrop")->setEnabled(true);  // as the right system password does
  // SysManagerBtn writes 1 to 0x090C, greys the user/manager group again and enables the sign
  // group and RzBmpButton138.
  C<BmpButton>("SysManagerBtn")->Click();
  EXPECT_EQ(WritesTo(0x090C, Sends()), std::vector<int>{1});
  EXPECT_FALSE(C<QWidget>("SysUserMangerGrop")->isEnabled());
  EXPECT_TRUE(C<QWidget>("SignRzGroup")->isEnabled());
  EXPECT_TRUE(C<QWidget>("RzBmpButton138")->isEnabled());
  C<BmpButton>("SysUserBtn")->Click();  // greyed until the password is entered again
  // While the group is greyed, the click on SysUserBtn leaves the sign group enabled; only after
  // the group is enabled again does the same click disable it.
  EXPECT_TRUE(C<QWidget>("SignRzGroup")->isEnabled());
  C<QWidget>("SysUserMangerGrop")->setEnabled(true);
  C<BmpButton>("SysUserBtn")->Click();
  EXPECT_FALSE(C<QWidget>("SignRzGroup")->isEnabled());
}

// The SUB output's page on its own.
class SubPageTest : public OnePageTest {
 protected:
  // Only the SUB page is built, and Build connects the link after it.
  void SetUp() override { Build(SubPage); }
};

// Each choice's index is written to its type address; the user Q bar and spin buttons follow it,
// enabled for HP item 4 and LP item 3, disabled for HP item 0.
TEST_F(SubPageTest, TheSubFilterTypesEnableTheirUserQ) {
  struct Case {
    const char* box;
    int item;
    ParamAddress type;
    const char* q;
    const char* spin;
    bool enabled;
  } cases[] = {
      {"SubMusHPType", 4, 0x0608, "SubMusHPuserQBar", "SubMusHPuserQUpDownBtn", true},
      {"SubMusHPType", 0, 0x0608, "SubMusHPuserQBar", "SubMusHPuserQUpDownBtn", false},
      {"SubMusLPType", 3, 0x060E, "SubMusLPuserQBar", "SubMusLPuserQUpDownBtn", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + std::to_string(c.item));
    Choose(C<ComboBox>(c.box), c.item);
    EXPECT_EQ(WritesTo(c.type, Sends()), std::vector<int>{c.item});
    EXPECT_EQ(C<TrackBar>(c.q)->isEnabled(), c.enabled);
    EXPECT_EQ(C<SpinButtons>(c.spin)->isEnabled(), c.enabled);
  }
}

TEST_F(PageHandlersTest, InManualTheMusicPagesEqPassAndResetDoNothing) {
  // The Music channel then stays in Manual: its EQ pass and reset send nothing, and the pass slot
  // 0x0003 keeps the value shown before.
  C<BmpButton>("AutoModeBtn")->Click();  // caption "Manual": value 0
  EXPECT_EQ(WritesTo(0x0000, Sends()), std::vector<int>{0});
  const int pass = View(0x0003);
  C<BmpButton>("MusEQAllpassBtn")->Click();
  C<BmpButton>("EQResetBtn")->Click();
  EXPECT_TRUE(Sends().empty());
  EXPECT_EQ(View(0x0003), pass);

  C<BmpButton>("FormTabBtn4")->Click();  // the other pages keep theirs
  C<BmpButton>("MusEQAllpassBtn")->Click();
  // On the Main page the same button writes 1 to that page's own pass slot 0x051D and lights both
  // the button and the EQ PASS label.
  EXPECT_EQ(WritesTo(0x051D, Sends()), std::vector<int>{1});
  EXPECT_TRUE(C<Label>("EQPassLabel")->isVisible());
  EXPECT_TRUE(C<BmpButton>("MusEQAllpassBtn")->isChecked());
}

// A phase button clicked by the user: "+" goes out as 1, "-" as 0, in one parameter write frame.
// A phase button on its own page: each case builds only the page it sits on.
struct PhaseCase {
  const char* button;
  int page;
  ParamAddress address;
  // The expected last byte of the write frame when the value sent is 1 and when it is 0.
  std::uint8_t plusChecksum, minusChecksum;
};

class PhaseClickTest : public OnePageTest, public testing::WithParamInterface<PhaseCase> {
 protected:
  // GetParam() picks the row, and only that row's page is built.
  void SetUp() override { Build(GetParam().page); }
};

TEST_P(PhaseClickTest, APhaseClickSendsOneForPlusAndZeroForMinus) {
  const PhaseCase& c = GetParam();
  // The phase slot is zeroed and the panel refreshed, so each case starts from the "-" caption
  // before the first click.
  session.image.DeviceTable[ChannelOf(c.address)][SlotOf(c.address)] = 0;
  RefreshPanel(State().panel, 20);
  auto* phase = C<BmpButton>(c.button);
  ASSERT_NE(phase, nullptr);
  ASSERT_EQ(phase->Caption(), QStringLiteral("-"));
  // The 16-bit address is split high byte first; for 0x0402 that gives 0x04 and 0x02, which take
  // bytes 4 and 5 of the frame.
  const auto hi = static_cast<std::uint8_t>(c.address >> 8), lo = static_cast<std::uint8_t>(c.address & 0xFF);
  const struct {
    const char* caption;
    std::uint8_t value, checksum;
  } clicks[] = {{"+", 1, c.plusChecksum}, {"-", 0, c.minusChecksum}};
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.caption);
    Sends();  // the device has acknowledged everything before: the click's write leaves at once
    QTest::mouseClick(phase, Qt::LeftButton);
    EXPECT_EQ(phase->Caption(), QString::fromLatin1(click.caption));
    EXPECT_EQ(View(c.address), click.value);
    // Exactly one frame must leave for each click, carrying the click's value and the row's
    // checksum after the fixed leading bytes.
    ASSERT_EQ(port.writes.size(), 1u);
    EXPECT_EQ(port.writes[0],
              (std::vector<std::uint8_t>{0xFC, 0xB1, 0x06, 0xA7, hi, lo, click.value, 0x00, click.checksum}));
  }
}

// Each generated test is named after its row's button; the rows cover pages 2 to 6.
INSTANTIATE_TEST_SUITE_P(EveryKindOfPage, PhaseClickTest,
                         testing::Values(PhaseCase{"EchoEffPhaseBtn", 2, 0x0300, 0x16, 0x17},
                                         PhaseCase{"RvbDirectPhaseBtn", 2, 0x0402, 0x1B, 0x18},
                                         PhaseCase{"MainMusPhaseBtn", 3, 0x0502, 0x1A, 0x1B},
                                         PhaseCase{"CenterEchoPhaseBtn", 4, 0x070A, 0x04, 0x05},
                                         PhaseCase{"SubMicPhaseBtn", 5, 0x0606, 0x01, 0x1E},
                                         PhaseCase{"SurRvbPhaseBtn", 6, 0x080E, 0x0B, 0x08}),
                         [](const testing::TestParamInfo<PhaseCase>& row) { return std::string(row.param.button); });

// The shared EQ-pass button shows the state of the page's own slot however that slot got its value:
// lit with "EQ PASS" shown for 1, and the next click turns it off.
TEST_F(PageHandlersTest, TheEqPassButtonShowsThePagesSlotAfterAPageSwitchOrARefresh) {
  // A lit button must be checked and show the same pixmap data for its up and down pictures.
  const auto lit = [this] {
    const BmpButton* pass = C<BmpButton>("MusEQAllpassBtn");
    return pass->isChecked() && pass->Up().cacheKey() == pass->Down().cacheKey();
  };
  const auto labelShown = [this] { return C<Label>("EQPassLabel")->isVisible(); };
  const auto passWrites = [this](ParamAddress address) { return WritesTo(address, Sends()); };
  const struct {
    int page;
    ParamAddress pass;
  } cases[] = {{MusicPage, 0x0003},  {MicPage, 0x0103}, {EffectPage, 0x030C}, {MainPage, 0x051D},
               {CenterPage, 0x071B}, {SubPage, 0x061B}, {SurPage, 0x081B}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Pages[c.page].button);
    // The page switched to in between is Main, or Center when Main itself is tested, so the shared
    // button is first shown for a slot that is off.
    const int other = c.page == MainPage ? CenterPage : MainPage;  // its slot is off
    C<BmpButton>(Pages[c.page].button)->Click();
    C<BmpButton>("MusEQAllpassBtn")->Click();
    // The first click on a page whose slot is off must write exactly one value, 1.
    ASSERT_EQ(passWrites(c.pass), std::vector<int>{1});

    C<BmpButton>(Pages[other].button)->Click();
    EXPECT_FALSE(lit());
    EXPECT_FALSE(labelShown());
    C<BmpButton>(Pages[c.page].button)->Click();
    EXPECT_TRUE(lit()) << "after a page switch";
    EXPECT_TRUE(labelShown());
    C<BmpButton>("MusEQAllpassBtn")->Click();
    EXPECT_EQ(passWrites(c.pass), std::vector<int>{0});
    EXPECT_FALSE(lit());
    EXPECT_FALSE(labelShown());

    // A download that finds the pass on.
    session.image.DeviceTable[ChannelOf(c.pass)][SlotOf(c.pass)] = 1;
    // With no click at all, the refresh alone must light the button and show the label for a slot
    // that reads 1.
    RefreshPanel(State().panel, 20);
    EXPECT_TRUE(lit()) << "after a refresh";
    EXPECT_TRUE(labelShown());
    C<BmpButton>("MusEQAllpassBtn")->Click();
    EXPECT_EQ(passWrites(c.pass), std::vector<int>{0});
    EXPECT_FALSE(labelShown());
  }
}

// After AutoModeBtn, the output level, phase and filter controls, the Sing/Disco buttons and
// MusScrollBox are disabled, while RMS, delay, mute and the MIC high-pass stay enabled.
TEST_F(PageHandlersTest, AutoManualEnablesTheOutputLevelAndFilterControlsOnly) {
  C<BmpButton>("AutoModeBtn")->Click();
  for (const char* name :
       {"MainMusLevelBar", "MainMusPhaseBtn", "MainMusHPFreBar", "MainHPFreUpDownBtn", "MainMusHPslope",
        "MainMusHPslope2", "SubMusHPType", "SurMusHPFreBar", "SingModeBtn", "DiscoModeBtn", "MusScrollBox"})
    EXPECT_FALSE(C<QWidget>(name)->isEnabled()) << name;
  for (const char* name : {"MainRmsLevelBar", "MainLdelayBar", "MainLmuteBtn", "SurRmsAttackBar", "MicHPFreBar"})
    EXPECT_TRUE(C<QWidget>(name)->isEnabled()) << name;
  C<BmpButton>("ManulModeBtn")->Click();
  // Both clicks are seen together: 0 from AutoModeBtn and then 1 from ManulModeBtn.
  EXPECT_EQ(WritesTo(0x0000, Sends()), (std::vector<int>{0, 1}));
  EXPECT_TRUE(C<QWidget>("MainMusLevelBar")->isEnabled());
  EXPECT_FALSE(C<QWidget>("SubMusHPuserQBar")->isEnabled()) << "the user Q follows its filter type";
}

TEST_F(PageHandlersTest, SingAndDiscoShowTheirOwnBank) {
  // Disco writes 1 to 0x0001 and makes bank 1 active, so band 2's frequency slot 0x000A shows 35
  // from the Disco copy; Sing brings back 41.
  C<BmpButton>("DiscoModeBtn")->Click();
  EXPECT_EQ(WritesTo(0x0001, Sends()), std::vector<int>{1});
  EXPECT_EQ(session.image.ActiveBank, 1);
  EXPECT_EQ(View(0x000A), 35);  // the Disco copy's factory frequency of band 2
  EXPECT_TRUE(C<BmpButton>("DiscoModeBtn")->isChecked());
  C<BmpButton>("SingModeBtn")->Click();
  EXPECT_EQ(View(0x000A), 41);
}

// Clicking a MIC band's frequency edit moves MicPanScrollBar to bring the band into view: band 11
// gives 1 and band 13 gives 3, then band 3 pulls it back to 2, band 12 keeps 2 and band 1 gives 0.
TEST_F(PageHandlersTest, SelectingAMicBandKeepsItInView) {
  C<BmpButton>("FormTabBtn2")->Click();
  auto* scroller = C<TrackBar>("MicPanScrollBar");
  const struct {
    int band;  // 1-based, as its number reads
    int position;
  } steps[] = {{11, 1}, {13, 3}, {3, 2}, {12, 2}, {1, 0}};
  for (const auto& step : steps) {
    QTest::mouseClick(C<Edit>("MicFreEdit" + std::to_string(step.band)), Qt::LeftButton);
    EXPECT_EQ(scroller->Position(), step.position) << step.band;
  }
}

}  // namespace
