// Our controls draw themselves, so they must still tell Qt's accessibility layer what they are, and
// take the keyboard as the controls they stand for.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "bmp_button.h"
#include "image.h"
#include "spin_buttons.h"
#include "status_pane.h"
#include "track_bar.h"

namespace {

// Returns the interface that Qt's accessibility layer hands to assistive tools; several tests
// dereference it without a null check, so they rely on each control having one.
QAccessibleInterface* Iface(QWidget& widget) { return QAccessible::queryAccessibleInterface(&widget); }

// The bar's minimum is never set, so the 0 expected below is the bar's default; with position 42
// of 143, the value interface must report all three numbers.
TEST(AccessibilityTest, EachControlReportsItsRoleNameAndValue) {
  TrackBar bar;
  bar.SetMax(143);
  bar.SetPosition(42);
  BmpButton button(QStringLiteral("EQ Reset"));
  StatusPane pane;
  pane.SetCaption(QStringLiteral("-12.0dB"));

  QAccessibleInterface* slider = Iface(bar);
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->role(), QAccessible::Slider);
  ASSERT_NE(slider->valueInterface(), nullptr);
  EXPECT_EQ(slider->valueInterface()->currentValue().toInt(), 42);
  EXPECT_EQ(slider->valueInterface()->minimumValue().toInt(), 0);
  EXPECT_EQ(slider->valueInterface()->maximumValue().toInt(), 143);
  EXPECT_EQ(slider->text(QAccessible::Value), QStringLiteral("42"));  // without a read-out: the position

  QAccessibleInterface* push = Iface(button);
  ASSERT_NE(push, nullptr);
  EXPECT_EQ(push->role(), QAccessible::Button);
  EXPECT_EQ(push->text(QAccessible::Name), QStringLiteral("EQ Reset"));

  QAccessibleInterface* readout = Iface(pane);
  ASSERT_NE(readout, nullptr);
  EXPECT_EQ(readout->role(), QAccessible::StaticText);
  EXPECT_EQ(readout->text(QAccessible::Name), QStringLiteral("-12.0dB"));

  // Image and SpinButtons are checked for their role only.
  Image image;
  SpinButtons spin;
  EXPECT_EQ(Iface(image)->role(), QAccessible::Graphic);
  EXPECT_EQ(Iface(spin)->role(), QAccessible::SpinBox);
}

// One row of the table: the trace label, the kind and the checkable flag given to the button, and
// the role its interface must then report.
struct ButtonCase {
  const char* what;
  ButtonKind kind;
  bool checkable;
  QAccessible::Role role;
};

// The role depends on the kind and the checkable flag together: the same Command kind reads as
// Button when plain but as CheckBox when checkable.
TEST(AccessibilityTest, AButtonsRoleFollowsItsKindAndItsStateFollowsTheButton) {
  const ButtonCase cases[] = {
      {"command", ButtonKind::Command, false, QAccessible::Button},
      {"on/off", ButtonKind::Command, true, QAccessible::CheckBox},
      {"radio", ButtonKind::Radio, true, QAccessible::RadioButton},
      {"page", ButtonKind::PageTab, true, QAccessible::PageTab},
  };
  // Each case builds a fresh button, so the click count and the disabled state of one case cannot
  // carry into the next.
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.what);
    BmpButton button(QStringLiteral("Mute"));
    button.SetKind(c.kind);
    button.setCheckable(c.checkable);
    int clicks = 0;
    button.OnClick = [&](BmpButton&) { ++clicks; };
    // The interface is fetched once and queried again after setChecked and setEnabled, so its
    // state must follow the widget as it is now.
    QAccessibleInterface* iface = Iface(button);
    EXPECT_EQ(iface->role(), c.role);
    EXPECT_EQ(iface->state().checkable, c.checkable);
    if (c.checkable) {
      EXPECT_FALSE(iface->state().checked);
      button.setChecked(true);
      EXPECT_TRUE(iface->state().checked);
    }
    // The press action is a click, as the user's: the handler runs, and a disabled button takes none.
    ASSERT_NE(iface->actionInterface(), nullptr);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    // Once disabled, the same press action must leave the count at 1, and the state must report
    // the button as disabled.
    button.setEnabled(false);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(iface->state().disabled);
  }
}

// The button has no caption, so the Name can only come from the accessible name set on it.
TEST(AccessibilityTest, AnAccessibleNameWinsOverTheCaption) {
  BmpButton radio;
  radio.setAccessibleName(QStringLiteral("MIC FBE 2"));
  EXPECT_EQ(Iface(radio)->text(QAccessible::Name), QStringLiteral("MIC FBE 2"));
}

// The Value text comes from the read-out attached last: a StatusPane gives its caption, a space
// and the unit ("50" and "%" give "50 %"), while a QLineEdit gives its text unchanged.
TEST(AccessibilityTest, ASliderReadsAsItsReadOutShowsItAndIsSetAsByTheUser) {
  TrackBar bar;
  bar.SetMax(100);
  StatusPane pane;
  pane.SetCaption(QStringLiteral("50"));
  QLineEdit edit(QStringLiteral("-3.0dB"));
  int changes = 0;
  bar.OnChange = [&](TrackBar&) { ++changes; };
  QAccessibleInterface* iface = Iface(bar);

  bar.SetValueReadout(&pane, QStringLiteral("%"));
  EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("50 %"));
  bar.SetValueReadout(&edit);
  EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("-3.0dB"));

  // Setting the value and stepping it act as the user would: 30 and then one step up give 31, and
  // each runs OnChange, which makes two changes.
  iface->valueInterface()->setCurrentValue(30);
  EXPECT_EQ(bar.Position(), 30);
  iface->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(bar.Position(), 31);
  EXPECT_EQ(changes, 2);
  // While the bar is disabled, neither the set to 80 nor the decrease moves it or runs OnChange.
  bar.setEnabled(false);
  iface->valueInterface()->setCurrentValue(80);
  iface->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
  EXPECT_EQ(bar.Position(), 31);
  EXPECT_EQ(changes, 2);
}

// A pane with an accessible name keeps that name and reports its caption as the Value; a pane
// without one falls back to its caption as the Name.
TEST(AccessibilityTest, APaneNamedByItsRowKeepsItsNameAndShowsItsTextAsItsValue) {
  StatusPane named, unnamed;
  named.setAccessibleName(QStringLiteral("Music Level"));
  named.SetCaption(QStringLiteral("70"));
  unnamed.SetCaption(QStringLiteral("80"));
  EXPECT_EQ(Iface(named)->text(QAccessible::Name), QStringLiteral("Music Level"));
  EXPECT_EQ(Iface(named)->text(QAccessible::Value), QStringLiteral("70"));
  EXPECT_EQ(Iface(unnamed)->text(QAccessible::Name), QStringLiteral("80"));
}

// Each increase runs OnUpRightClick once and each decrease runs OnDownLeftClick once; once
// disabled, an increase runs nothing.
TEST(AccessibilityTest, SpinButtonsStepThroughTheirActions) {
  SpinButtons spin;
  int up = 0, down = 0;
  spin.OnUpRightClick = [&](SpinButtons&) { ++up; };
  spin.OnDownLeftClick = [&](SpinButtons&) { ++down; };
  QAccessibleActionInterface* actions = Iface(spin)->actionInterface();
  ASSERT_NE(actions, nullptr);
  actions->doAction(QAccessibleActionInterface::increaseAction());
  actions->doAction(QAccessibleActionInterface::decreaseAction());
  actions->doAction(QAccessibleActionInterface::decreaseAction());
  EXPECT_EQ(up, 1);
  EXPECT_EQ(down, 2);
  spin.setEnabled(false);
  actions->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(up, 1);
}

// A radio group of four buttons with a command button among them; the third radio is disabled.
struct RadioGroupKeys : ::testing::Test {
  // Builds four checkable radios in one parent, each recording its index when clicked; a command
  // button goes in right after radio 1, so the children run radio 0, radio 1, other, radio 2,
  // radio 3.
  RadioGroupKeys() {
    for (int i = 0; i < 4; ++i) {
      radios[i] = new BmpButton(QString::number(i), &group);
      radios[i]->SetKind(ButtonKind::Radio);
      radios[i]->setCheckable(true);
      radios[i]->OnClick = [this, i](BmpButton&) { clicked.push_back(i); };
      if (i == 1) new BmpButton(QStringLiteral("other"), &group);
    }
    // With radio 2 disabled, an arrow moving on from radio 1 must pass over both the command
    // button and radio 2.
    radios[2]->setEnabled(false);
  }
  // The group is declared first, so it already exists when the constructor body makes the buttons
  // as its children, and it deletes them when it is destroyed.
  QWidget group;
  BmpButton* radios[4];
  std::vector<int> clicked;
};

// Trace: Left at the start and Right at the end click nothing; Right on 0 clicks 1, Down on 1
// clicks 3, Up on 3 clicks 1, giving {1, 3, 1}, and the focus follows to the radio clicked last.
TEST_F(RadioGroupKeys, TheArrowsClickTheNextEnabledRadioOfTheGroupWithoutWrapping) {
  QTest::keyClick(radios[0], Qt::Key_Left);  // the group's start: nothing
  QTest::keyClick(radios[0], Qt::Key_Right);
  QTest::keyClick(radios[1], Qt::Key_Down);   // over the command button and the disabled radio
  QTest::keyClick(radios[3], Qt::Key_Right);  // the group's end: nothing
  QTest::keyClick(radios[3], Qt::Key_Up);
  EXPECT_EQ(clicked, (std::vector<int>{1, 3, 1}));
  EXPECT_EQ(group.focusWidget(), radios[1]);
}

// Each of the three keys clicks the radio that receives it, never a neighbour, so radio 1 is
// clicked three times.
TEST_F(RadioGroupKeys, SpaceAndEnterClickTheRadioItself) {
  QTest::keyClick(radios[1], Qt::Key_Space);
  QTest::keyClick(radios[1], Qt::Key_Return);
  QTest::keyClick(radios[1], Qt::Key_Enter);
  EXPECT_EQ(clicked, (std::vector<int>{1, 1, 1}));
}

}  // namespace
