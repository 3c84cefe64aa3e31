// The control table of the real window: every cell finds its control, and the build stamps each
// bound control with its address.

#include "bmp_button.h"
#include "control_cells.h"
#include "control_lookup.h"
#include "edit.h"
#include "image.h"
#include "panel_fixture.h"
#include "panel_tables.h"
#include "track_bar.h"

namespace {

using ControlTableTest = PanelTest;

// Walks every entry of ControlCells() and looks it up in the table its layer names: Primary,
// Readout and Step cells are found by address alone, and any other layer goes through TripleOf,
// which also takes the cell's index. The widget found must be non-null and carry the cell's own
// name, so a cell bound to the wrong control fails here.
TEST_F(ControlTableTest, EveryCellFindsItsControl) {
  for (const ControlCell& cell : ControlCells()) {
    SCOPED_TRACE(cell.name);
    QWidget* found = cell.layer == Layer::Primary   ? CellOf(State().panel.table.PrimaryControls, cell.address)
                     : cell.layer == Layer::Readout ? CellOf(State().panel.table.ReadoutControls, cell.address)
                     : cell.layer == Layer::Step    ? CellOf(State().panel.table.StepControls, cell.address)
                                                    : TripleOf(State().panel.table, cell.address, cell.index);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->objectName().toStdString(), cell.name);
  }
  // Every band of every EQ group, up to BandCountOf for that group, needs a point label, while
  // every band's frequency-slider entry is the one MusEQTrackBar1 control, shared across all
  // groups and bands.
  for (int g = 0; g < EqGroupCount; ++g)
    for (int band = 0; band < BandCountOf(EqGroups[g]); ++band) {
      EXPECT_NE(State().panel.table.BandPointLabels[g][band], nullptr);
      EXPECT_EQ(State().panel.table.BandFreqSliders[g][band], C<TrackBar>("MusEQTrackBar1"));
    }
}

// Each listed control's Tag must equal the address given for it; per the test's name, a control
// sitting in several cells keeps the address of the last cell the build visits.
TEST_F(ControlTableTest, BoundControlsCarryTheAddressOfTheLastCellTheySitIn) {
  const struct {
    const char* name;
    int tag;
  } cases[] = {{"MusQEdit1", 0x0008},          {"MusFreEdit1", 0x0005},       {"MusGainEdit1", 0x0006},
               {"MusModeBox1", 0x0004},        {"MusEQGainBar1", 0x0006},     {"MainMusHPslope2", 0x0512},
               {"CenterMusHPslope2", 0x0712},  {"MicFBERadioBtn1", 0x0101},   {"SysInput", 0x090E},
               {"SysMusNormalVolBar", 0x0920}, {"MusEQTrackBar1", 0x0831},    {"SurQUpDownBtn5", 0x0834},
               {"SubMusLPuserQPane", 0x0612},  {"MIcFreUpDownBtn15", 0x014B}, {"ManulModeBtn", 0x0000}};
  for (const auto& c : cases) EXPECT_EQ(ControlDataOf(C<QWidget>(c.name))->Tag, c.tag) << c.name;
  // The three mode images of band 1 share tag 0x0004, the same as MusModeBox1, and are told apart
  // only by Number: 0, 1 and 2 in the order PEQ, LSQ, HSQ.
  for (int mode = 0; mode < 3; ++mode) {
    auto* image = C<Image>(std::string(mode == 0 ? "MusPEQBtn1" : mode == 1 ? "MusLSQBtn1" : "MusHSQBtn1"));
    EXPECT_EQ(image->Tag, 0x0004);
    EXPECT_EQ(image->Number, mode);
  }
}

// Equal cacheKey values mean the two pixmaps share the same data, so this checks which sliders
// were given the MIC high-pass bar's pictures rather than just equal-looking ones.
TEST_F(ControlTableTest, ChannelSlidersWearTheMicHighPassTrackAndSystemSlidersTheirOwn) {
  const qint64 mic = C<TrackBar>("MicHPFreBar")->SliderPicture().cacheKey();
  EXPECT_EQ(C<TrackBar>("MainMusLevelBar")->SliderPicture().cacheKey(), mic);
  EXPECT_EQ(C<TrackBar>("EchoTimeBar")->SliderPictureDisabled().cacheKey(),
            C<TrackBar>("MicHPFreBar")->SliderPictureDisabled().cacheKey());
  EXPECT_NE(C<TrackBar>("SysMusMaxVolBar")->SliderPicture().cacheKey(), mic);
}

TEST_F(ControlTableTest, TheDeviceStartsInManualAndStrayAddressesFindNothing) {
  EXPECT_EQ(session.image.DeviceTable[0][0], 1);
  EXPECT_TRUE(C<BmpButton>("ManulModeBtn")->isChecked());
  // Every stray address, including -1 and 0x10000, must make CellOf return nullptr instead of some
  // control.
  for (ParamAddress stray : {0x0200, 0x0A00, 0x0B00, 0x0051, 0x10000, -1, 0x0935})
    EXPECT_EQ(CellOf(State().panel.table.PrimaryControls, stray), nullptr) << stray;
}

}  // namespace
