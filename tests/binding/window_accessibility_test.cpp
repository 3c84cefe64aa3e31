// The window as a screen reader and a keyboard user meet it: every control of the tables has a role
// and a name, sliders report their row's range and the value shown, a keyboard change reaches the
// device as the same frames as the mouse's, and Tab walks a page in reading order.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <functional>

#include "bmp_button.h"
#include "combo_box.h"
#include "edit.h"
#include "graph_state.h"
#include "panel_fixture.h"
#include "panel_tables.h"
#include "status_pane.h"
#include "track_bar.h"

namespace {

using WindowAccessibilityTest = PanelTest;

// One expectation: a control looked up by its object name, and the accessible role that control
// must report.
struct Expected {
  std::string control;
  QAccessible::Role role;
};

// Every control the tables name, with the role it must report.
std::vector<Expected> TableControls() {
  // The list is built in table order: page buttons, then every row of every page, the EQ band
  // controls, the band editor columns, the graph handles, and last a fixed set of names no table
  // lists. Nothing is de-duplicated, so a name listed twice is simply checked twice.
  std::vector<Expected> all;
  for (const PageInfo& page : Pages) all.push_back({page.button, QAccessible::PageTab});
  for (const PageRow* row : AllRows()) {
    // Only the five row types below add entries; the switch has no default, so a row of any other
    // type adds nothing.
    switch (row->type) {
      case RowType::Slider:
        all.push_back({row->slider, QAccessible::Slider});
        // Every slider row has a status pane reporting static text. Its phase button and spin box
        // are optional and are skipped when the row leaves their names empty.
        all.push_back({row->pane, QAccessible::StaticText});
        if (!row->phase.empty()) all.push_back({row->phase, QAccessible::CheckBox});
        if (!row->spin.empty()) all.push_back({row->spin, QAccessible::SpinBox});
        break;
      case RowType::Choice:
        // A choice row adds its drop-down list, and its buttons as radio buttons, the same as a
        // radio row.
        all.push_back({row->list, QAccessible::ComboBox});
        for (const RowButton& b : row->buttons) all.push_back({b.name, QAccessible::RadioButton});
        break;
      case RowType::Radio:
        for (const RowButton& b : row->buttons) all.push_back({b.name, QAccessible::RadioButton});
        break;
      case RowType::Pair:
      case RowType::Toggle:
        // On/off buttons; "EQ Reset" alone is a command.
        for (const RowButton& b : row->buttons)
          all.push_back({b.name, b.name == "EQResetBtn" ? QAccessible::Button : QAccessible::CheckBox});
        break;
    }
  }
  // Bands are numbered from 1 up to BandCountOf(group) inclusive, and each band adds 12 entries
  // (label, three images, mode box, gain bar, three edits, three spins); a group of 3 bands
  // therefore adds 36.
  for (const EqGroup& group : EqGroups)
    for (int band = 1; band <= BandCountOf(group); ++band) {
      // Captures by reference, so each call appends to the same list under the current group and
      // band.
      const auto add = [&](BandPart part, QAccessible::Role role) {
        all.push_back({BandControlName(group, part, band), role});
      };
      add(BandPart::PointLabel, QAccessible::StaticText);
      // The peak, low shelf and high shelf images of a band are all expected to report themselves
      // as graphics.
      for (BandPart part : {BandPart::PeqImage, BandPart::LsqImage, BandPart::HsqImage})
        add(part, QAccessible::Graphic);
      add(BandPart::ModeBox, QAccessible::ComboBox);
      add(BandPart::GainBar, QAccessible::Slider);
      for (BandPart part : {BandPart::GainEdit, BandPart::FreEdit, BandPart::QEdit})
        add(part, QAccessible::EditableText);
      for (BandPart part : {BandPart::GainSpin, BandPart::FreSpin, BandPart::QSpin}) add(part, QAccessible::SpinBox);
    }
  // Each band editor column adds a slider, an edit and a spin box, in that order.
  for (const BandEditorColumn& column : BandEditorColumns) {
    all.push_back({column.slider, QAccessible::Slider});
    all.push_back({column.edit, QAccessible::EditableText});
    all.push_back({column.spin, QAccessible::SpinBox});
  }
  // Graph handles are indexed from 0 to GraphSlotCount - 1, unlike bands, which start at 1.
  for (int handle = 0; handle < GraphSlotCount; ++handle)
    all.push_back({GraphHandleName(handle), QAccessible::Graphic});
  // These bitmap buttons are listed by name, since no table above yields them; each must report
  // itself as a plain button.
  for (const char* name : {"RzBmpButton1", "RzBmpButton2", "RzBmpButton3", "RzBmpButton118", "RzBmpButton121",
                           "RzBmpButton120", "RzBmpButton119", "RzBmpButton4"})
    all.push_back({name, QAccessible::Button});
  // All six must report editable text, the two names ending in Label included.
  for (const char* name :
       {"SysPassEdit", "PresetModeEdit", "FileEdit", "PanelPassWordEdit", "SysPanelLabel1", "NewPassLabel2"})
    all.push_back({name, QAccessible::EditableText});
  return all;
}

// Qt returns null for a widget with no accessible interface, which is why the first test asserts
// on the result before using it.
QAccessibleInterface* Iface(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

// Because ASSERT returns from the test body, the first missing control or interface ends the whole
// loop; the SCOPED_TRACE names the control that failed.
TEST_F(WindowAccessibilityTest, EveryControlOfTheTablesHasItsRoleAndAName) {
  for (const Expected& e : TableControls()) {
    SCOPED_TRACE(e.control);
    QWidget* control = C<QWidget>(e.control);
    ASSERT_NE(control, nullptr);
    QAccessibleInterface* iface = Iface(control);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), e.role);
    // A name made only of spaces counts as empty because of trimmed().
    EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty());
  }
}

// Each case pins the exact name. A row's slider and pane both carry the row caption, and its phase
// button adds " phase", so MainMusLevelBar and MainMusLevelPane read "Music Level" while
// MainMusPhaseBtn reads "Music Level phase".
TEST_F(WindowAccessibilityTest, NamesComeFromRowCaptionsBandsAndCaptions) {
  const std::pair<const char*, const char*> cases[] = {
      {"MainMusLevelBar", "Music Level"},
      {"MainMusLevelPane", "Music Level"},
      {"MainMusPhaseBtn", "Music Level phase"},
      {"MicEQGainBar3", "MIC band 3 gain"},
      {"MIcFreUpDownBtn15", "MIC band 15 frequency"},
      {"SurQEdit2", "SUR output band 2 Q"},
      {"MicFBERadioBtn3", "MIC FBE 2"},
      {"MicABtn", "MIC A group"},
      {"FormTabBtn1", "Music"},
      {"RzBmpButton120", "Save date in PC"},
      {"EP3", "band 3"},
      {"LPF", "LPF"},
      {"SysPassEdit", "System Password"},
      {"RzBmpButton3", "Close"},
  };
  for (const auto& [control, name] : cases) {
    SCOPED_TRACE(control);
    // Comparing as QString built from UTF-8 keeps non-ASCII captions comparable.
    EXPECT_EQ(Iface(C<QWidget>(control))->text(QAccessible::Name), QString::fromUtf8(name));
  }
}

TEST_F(WindowAccessibilityTest, SlidersReportTheirRowsRangeAndTheValueShown) {
  // Switches page before the walk; the loop still visits the slider rows of every page, not only
  // that page's.
  C<BmpButton>("FormTabBtn4")->Click();
  for (const PageRow* row : AllRows()) {
    if (row->type != RowType::Slider) continue;
    SCOPED_TRACE(row->slider);
    auto* slider = C<TrackBar>(row->slider);
    QAccessibleValueInterface* value = Iface(slider)->valueInterface();
    ASSERT_NE(value, nullptr);
    // Every slider row must report 0 as its minimum, the row's max as its maximum, and the bar's
    // current position as its value.
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), row->max);
    EXPECT_EQ(value->currentValue().toInt(), slider->Position());
    const QString paneText = C<StatusPane>(row->pane)->Caption();
    // The value text is the pane caption, plus one space and the unit when the row has one; a pane
    // showing "12" on a row with unit "dB" reads "12 dB".
    EXPECT_EQ(Iface(slider)->text(QAccessible::Value),
              row->unit.empty() ? paneText : paneText + ' ' + QString::fromStdString(row->unit));
  }
  // A band gain slider reads as its gain edit shows it, after any change.
  auto* gain = C<TrackBar>("MainEQGainBar2");
  // A position set from code must reach both the gain edit and the accessible value text, and the
  // two must agree; at 105 both are expected to read "-3.0".
  gain->SetPosition(105);
  EXPECT_EQ(Iface(gain)->text(QAccessible::Value), C<Edit>("MainGainEdit2")->Text());
  EXPECT_EQ(Iface(gain)->text(QAccessible::Value), QStringLiteral("-3.0"));
  auto* hpf = C<TrackBar>("MainMusHPFreBar");
  // At position 0, the start of its range, the HPF slider must still read exactly as its pane
  // caption.
  hpf->SetPosition(0);
  EXPECT_EQ(Iface(hpf)->text(QAccessible::Value), C<StatusPane>("MainMusHPFrePane")->Caption());
}

// A change made with the keyboard and the same change made with the mouse, each from the same state.
struct KeyAndMouse {
  // Label passed to SCOPED_TRACE.
  const char* what;
  // Object name of the page button clicked before the case runs.
  const char* page;
  std::function<void(MainWindow&)> prepare;  // brings the control to the start; its frames are dropped
  // The keyboard action whose frames are recorded first.
  std::function<void(MainWindow&)> key;
  // The mouse action expected to send the very same frames.
  std::function<void(MainWindow&)> mouse;
};

// The click point at which the slider reaches its far end: the right edge at mid height for a
// horizontal bar, the top at mid width otherwise. A 200 × 20 horizontal bar is clicked at (199,
// 10).
QPoint SliderEnd(TrackBar* bar) {
  return bar->Orientation() == Qt::Horizontal ? QPoint(bar->width() - 1, bar->height() / 2)
                                              : QPoint(bar->width() / 2, 0);
}

TEST_F(WindowAccessibilityTest, AKeyboardChangeSendsTheFramesOfTheSameMouseChange) {
  // slider and button return finders that look the control up again in the given window on each
  // call, so the stored lambdas hold only a name.
  const auto slider = [](const char* name) { return [name](MainWindow& f) { return f.Control<TrackBar>(name); }; };
  const auto button = [](const char* name) { return [name](MainWindow& f) { return f.Control<BmpButton>(name); }; };
  // Halves the maximum with integer division; a maximum of 255 gives 127.
  const auto toMiddle = [](auto find) { return [find](MainWindow& f) { find(f)->SetPosition(find(f)->Max() / 2); }; };
  const auto endKey = [](auto find) { return [find](MainWindow& f) { QTest::keyClick(find(f), Qt::Key_End); }; };
  const auto endClick = [](auto find) {
    return [find](MainWindow& f) { QTest::mouseClick(find(f), Qt::LeftButton, {}, SliderEnd(find(f))); };
  };
  // Clicks only when the check state differs from the wanted one, so running it twice ends in the
  // same state.
  const auto turned = [](auto find, bool on) {
    return [find, on](MainWindow& f) {
      if (find(f)->isChecked() != on) find(f)->Click();
    };
  };
  const auto press = [](auto find, Qt::Key key) {
    return [find, key](MainWindow& f) { QTest::keyClick(find(f), key); };
  };
  // With no position given, QTest clicks at the widget's centre.
  const auto click = [](auto find) { return [find](MainWindow& f) { QTest::mouseClick(find(f), Qt::LeftButton); }; };

  // In the Sing/Disco case, prepare presses Sing so that Disco is a real change. In the radio
  // case, Right from button 1 must match a click on button 2.
  const KeyAndMouse cases[] = {
      {"row slider", "FormTabBtn4", toMiddle(slider("MainRmsRatioBar")), endKey(slider("MainRmsRatioBar")),
       endClick(slider("MainRmsRatioBar"))},
      {"band gain slider", "FormTabBtn1", toMiddle(slider("MusEQGainBar4")), endKey(slider("MusEQGainBar4")),
       endClick(slider("MusEQGainBar4"))},
      {"master volume", "FormTabBtn1", toMiddle(slider("SysMicNormalVolBar")), endKey(slider("SysMicNormalVolBar")),
       endClick(slider("SysMicNormalVolBar"))},
      {"phase button", "FormTabBtn3", turned(button("EchoEffPhaseBtn"), true),
       press(button("EchoEffPhaseBtn"), Qt::Key_Space), click(button("EchoEffPhaseBtn"))},
      {"mute", "FormTabBtn4", turned(button("MainLmuteBtn"), false), press(button("MainLmuteBtn"), Qt::Key_Return),
       click(button("MainLmuteBtn"))},
      {"Sing/Disco", "FormTabBtn1", click(button("SingModeBtn")), press(button("DiscoModeBtn"), Qt::Key_Space),
       click(button("DiscoModeBtn"))},
      {"radio group", "FormTabBtn2", click(button("MicFBERadioBtn1")), press(button("MicFBERadioBtn1"), Qt::Key_Right),
       click(button("MicFBERadioBtn2"))},
  };
  for (const KeyAndMouse& c : cases) {
    SCOPED_TRACE(c.what);
    C<BmpButton>(c.page)->Click();
    c.prepare(*form);
    // Called only to drain; the next call then returns exactly the frames of the keyboard change.
    Sends();
    c.key(*form);
    const std::vector<Sent> byKey = Sends();
    // Preparing again puts the mouse at the keyboard's starting state. Without it, the mouse would
    // start where the key left off and could send nothing.
    c.prepare(*form);
    Sends();
    c.mouse(*form);
    const std::vector<Sent> byMouse = Sends();
    // Without this, two empty sends would compare equal and the case would pass.
    EXPECT_FALSE(byKey.empty());
    EXPECT_EQ(byKey, byMouse);
  }
}

TEST_F(WindowAccessibilityTest, ThePageButtonsAreReachedAndPressedFromTheKeyboard) {
  auto* music = C<BmpButton>(Pages[MusicPage].button);
  // TabFocusReason gives the button focus as if it had been reached by keyboard, so the Tab that
  // follows moves on from it.
  music->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(form->focusWidget(), C<BmpButton>(Pages[MicPage].button));
  QTest::keyClick(form->focusWidget(), Qt::Key_Space);
  // Space must do what a click does: move the binding's current page onto the Mic channel, check
  // the button and show the Mic sheet.
  EXPECT_EQ(ChannelOf(State().panel.binding.CurrentPageAddress), Pages[MicPage].channel);
  EXPECT_TRUE(C<BmpButton>(Pages[MicPage].button)->isChecked());
  EXPECT_TRUE(C<QWidget>(Pages[MicPage].sheet)->isVisible());
}

// The focusable controls of a page in reading order: its row columns left to right, each row's
// controls left to right, then the band columns, each top to bottom.
std::vector<std::string> ReadingOrder(int page) {
  // For each row the order is slider, phase, list, then its buttons, except on choice rows, which
  // add only their list. Spin boxes, panes and band labels are left out of the expected chain.
  std::vector<std::string> order;
  for (const RowColumn& column : PageRows(page))
    for (const PageRow& row : column) {
      if (!row.slider.empty()) order.push_back(row.slider);
      if (!row.phase.empty()) order.push_back(row.phase);
      if (!row.list.empty()) order.push_back(row.list);
      if (row.type != RowType::Choice)
        for (const RowButton& b : row.buttons) order.push_back(b.name);
    }
  // EqGroups is indexed by the page number, so page N's band controls come from group N.
  const EqGroup& group = EqGroups[static_cast<std::size_t>(page)];
  for (int band = 1; band <= BandCountOf(group); ++band)
    for (BandPart part : {BandPart::ModeBox, BandPart::GainBar, BandPart::GainEdit, BandPart::FreEdit, BandPart::QEdit})
      order.push_back(BandControlName(group, part, band));
  return order;
}

TEST_F(WindowAccessibilityTest, TabWalksAPageInReadingOrder) {
  for (int page : {MainPage, EffectPage}) {
    SCOPED_TRACE(page);
    C<BmpButton>(Pages[static_cast<std::size_t>(page)].button)->Click();
    const std::vector<std::string> expected = ReadingOrder(page);
    QWidget* sheet = C<QWidget>(Pages[static_cast<std::size_t>(page)].sheet);
    // The walk starts on the first expected control and the walked list starts with its name, so
    // the two lists align position by position.
    C<QWidget>(expected.front())->setFocus(Qt::TabFocusReason);
    std::vector<std::string> walked{expected.front()};
    // Presses Tab size − 1 times, once for each control after the first.
    for (std::size_t i = 1; i < expected.size(); ++i) {
      QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
      QWidget* now = form->focusWidget();
      // Stops at the first Tab that leaves the page's sheet, reporting the last control reached
      // inside it.
      ASSERT_TRUE(now && sheet->isAncestorOf(now)) << "left the page after " << walked.back();
      walked.push_back(now->objectName().toStdString());
    }
    EXPECT_EQ(walked, expected);
    // Shift+Tab walks back.
    QTest::keyClick(form->focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(form->focusWidget()->objectName().toStdString(), expected[expected.size() - 2]);
  }
}

}  // namespace
