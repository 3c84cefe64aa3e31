// The band edits as a user drives them: typing, Enter, the arrows, the wheel, the spin buttons, the
// mode boxes and the band numbers; each change is shown, stored and sent as one band write.

#include <QApplication>
#include <algorithm>
#include <QClipboard>
#include <functional>

#include "bmp_button.h"
#include "combo_box.h"
#include "control_names.h"
#include "edit.h"
#include "graph_drawing.h"
#include "image.h"
#include "label.h"
#include "panel_fixture.h"
#include "panel_refresh.h"
#include "value_ops.h"
#include "spin_buttons.h"
#include "track_bar.h"
#include "value_scales.h"

namespace {

using BandEditTest = PanelTest;

// The band write of Music band b (0-based) with its five current values.
Sent MusicBand(const DeviceSession& session, int band) {
  std::vector<int> values{band};
  for (int r = 0; r < 5; ++r) values.push_back(session.image.ViewTable[0][4 + 5 * band + r]);
  return {0x0002, values};
}

void Type(Edit* edit, const QString& text) {
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

TEST_F(BandEditTest, ATypedEntryIsConvertedClampedShownStoredAndSent) {
  StoreValue(session.image, 0x0009, 1);  // band 2 is a low shelf: its Q stops at 2.00
  struct Case {
    const char* edit;
    const char* typed;
    const char* shown;
    ParamAddress slot;
    int index;
  } cases[] = {
      {"MusFreEdit1", "1000", "1000.0", 0x0005, 204}, {"MusGainEdit1", "0.5", "0.4", 0x0006, 122},
      {"MusGainEdit1", "25", "12.0", 0x0006, 180},    {"MusGainEdit1", "-30", "-24.0", 0x0006, 0},
      {"MusQEdit1", "128", "128.00", 0x0007, 100},    {"MusQEdit1", "200", "128.00", 0x0007, 100},
      {"MusQEdit2", "128", "2.00", 0x000D, 28},       {"MusFreEdit2", "20250", "20600.0", 0x000A, 361},
  };
  Sends();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " " + c.typed);
    auto* edit = C<Edit>(c.edit);
    Type(edit, QString::fromLatin1(c.typed));
    EXPECT_EQ(edit->Text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(View(c.slot), c.index);
    EXPECT_EQ(session.image.DeviceTable[0][SlotOf(c.slot)], c.index);
    const std::vector<Sent> sent = Sends();
    EXPECT_NE(std::find(sent.begin(), sent.end(), MusicBand(session, (SlotOf(c.slot) - 4) / 5)), sent.end());
  }
}

TEST_F(BandEditTest, TheArrowsStepFromTheShownValueAndSendEachStep) {
  auto* edit = C<Edit>("MusFreEdit1");
  Type(edit, QStringLiteral("1000"));
  Sends();
  QTest::keyClick(edit, Qt::Key_Up);
  EXPECT_EQ(edit->Text(), QStringLiteral("1020.0"));
  EXPECT_EQ(View(0x0005), 205);
  EXPECT_EQ(Sends().back(), MusicBand(session, 0));
  QTest::keyClick(edit, Qt::Key_Left);
  QTest::keyClick(edit, Qt::Key_Down);
  EXPECT_EQ(View(0x0005), 203);

  Type(edit, QStringLiteral("19.7"));  // the bottom of the scale: a step down stays and is sent again
  Sends();
  QTest::keyClick(edit, Qt::Key_Down);
  EXPECT_EQ(edit->Text(), QStringLiteral("19.7"));
  EXPECT_EQ(Sends().back(), MusicBand(session, 0));
}

TEST_F(BandEditTest, TextWithoutANumberPutsTheLastGoodTextBackAndSendsNothing) {
  auto* edit = C<Edit>("MusGainEdit3");
  Type(edit, QStringLiteral("3"));
  Sends();
  for (const char* text : {"abc", "1.2.3", "-", ""}) {
    SCOPED_TRACE(text);
    edit->SetText(QString::fromLatin1(text));  // as a paste or a deletion could leave it
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->Text(), QStringLiteral("3.0"));
    EXPECT_TRUE(Sends().empty());
  }
  QTest::keyClicks(edit, QStringLiteral("x"));  // letters never reach the edit
  EXPECT_EQ(edit->Text(), QStringLiteral("3.0"));
}

TEST_F(BandEditTest, PastedTextGoesThroughTheSameFilterAsTyping) {
  auto* edit = C<Edit>("MusFreEdit4");
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("2 kHz: 2000.0!"));
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(edit->Text(), QStringLiteral("22000.0"));
}

// Keys as the platform sends them: Delete carries U+007F and Ctrl+A its control code, and an input
// method commits whole text. In every filtered edit (band edits, password fields) Delete deletes,
// Ctrl+A selects all, and a commit goes through the filter, full-width digits taken as digits.
TEST_F(BandEditTest, DeleteSelectAllAndInputMethodTextWorkInEveryFilteredEdit) {
  const auto key = [](Edit* edit, int code, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, code, modifiers, text);
    QApplication::sendEvent(edit, &release);
  };
  const auto commit = [](Edit* edit, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
  };
  for (const char* name : {"MusGainEdit2", "MicQEdit7", "SysPassEdit", "PanelPassWordEdit", "PassPanelLabel1"}) {
    SCOPED_TRACE(name);
    Edit* edit = C<Edit>(name);
    edit->SetText(QStringLiteral("123"));
    edit->setCursorPosition(0);
    key(edit, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    EXPECT_EQ(edit->Text(), QStringLiteral("23"));
    key(edit, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("23"));
    commit(edit, QStringLiteral("中文"));
    EXPECT_EQ(edit->Text(), QStringLiteral("23"));
    commit(edit, QStringLiteral("\uFF14\uFF15"));  // "４５"
    EXPECT_EQ(edit->Text(), QStringLiteral("45"));
  }
}

TEST_F(BandEditTest, TheWheelStepsTheCurrentEditOnlyAfterABandEditWasClicked) {
  auto* edit = C<Edit>("MusFreEdit1");
  const int before = View(0x0005);
  Wheel(edit, 120);
  EXPECT_EQ(View(0x0005), before);

  QTest::mouseClick(edit, Qt::LeftButton);
  Sends();
  for (int i = 0; i < 3; ++i) Wheel(edit, 120);
  EXPECT_EQ(View(0x0005), before + 3);
  EXPECT_EQ(Sends().back(), MusicBand(session, 0));
  // A touchpad's small turns add up to whole notches.
  Wheel(edit, -60);
  EXPECT_EQ(View(0x0005), before + 3);
  Wheel(edit, -60);
  EXPECT_EQ(View(0x0005), before + 2);

  // After a level slider moved, the wheel no longer steps the band edit.
  C<BmpButton>("FormTabBtn4")->Click();
  C<TrackBar>("MainMusLevelBar")->setValue(40);
  const int frequency = View(0x0005);
  Wheel(C<Edit>("MainFreEdit1"), 120);
  EXPECT_EQ(View(0x0005), frequency);
  EXPECT_EQ(View(0x051F), session.image.ViewTable[5][31]);
}

TEST_F(BandEditTest, SpinButtonsStepAnEditOrMoveASliderWhoseHandlerSends) {
  C<BmpButton>("FormTabBtn2")->Click();
  auto* slider = C<TrackBar>("MicHPFreBar");
  const int before = slider->Position();
  Sends();
  QTest::mouseClick(C<SpinButtons>("MicHPFreUpDownBtn"), Qt::LeftButton, {}, QPoint(6, 3));
  EXPECT_EQ(slider->Position(), before + 1);
  EXPECT_EQ(WritesTo(0x0100, Sends()), std::vector<int>{before + 1});

  auto* spin = C<SpinButtons>("MIcGainUpDownBtn2");
  QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(6, 16));
  EXPECT_EQ(View(0x010B), 119);  // one gain step below 0 dB
  EXPECT_EQ(C<Edit>("MicGainEdit2")->Text(), QStringLiteral("-0.2"));
  EXPECT_EQ(State().panel.binding.CurrentEdit, C<Edit>("MicGainEdit2"));
}

TEST_F(BandEditTest, ChoosingAShelfSendsTheModeAndShowsTheShelfsOwnQWithoutSendingIt) {
  session.image.ViewTable[0][8] = 20;  // band 1's shelving Q: 1.26
  Sends();
  auto* box = C<ComboBox>("MusModeBox1");
  box->setCurrentIndex(1);
  emit box->activated(1);
  const std::vector<Sent> sent = Sends();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].values[1], 1);
  EXPECT_EQ(C<Edit>("MusQEdit1")->Text(), QStringLiteral("1.26"));
  EXPECT_EQ(State().panel.binding.LastChangedAddress, 0x0004);
  // The mode image of the shelf lights, the others dim.
  EXPECT_EQ(C<Image>("MusLSQBtn1")->Picture().cacheKey(), C<Image>(ControlName::ModeOnImages[1])->Picture().cacheKey());
  EXPECT_EQ(C<Image>("MusPEQBtn1")->Picture().cacheKey(),
            C<Image>(ControlName::ModeOffImages[0])->Picture().cacheKey());
  // A mode image chooses its mode the same way.
  QTest::mouseClick(C<Image>("MusHSQBtn1"), Qt::LeftButton);
  EXPECT_EQ(box->ItemIndex(), 2);
  EXPECT_EQ(View(0x0004), 2);
}

TEST_F(BandEditTest, ABandNumberSelectsItsFrequencyEdit) {
  C<BmpButton>("FormTabBtn4")->Click();
  QTest::mouseClick(C<Label>("MainEQPointLabel3"), Qt::LeftButton);
  EXPECT_EQ(State().panel.binding.CurrentEdit, C<Edit>("MainFreEdit3"));
  EXPECT_EQ(State().panel.binding.CurrentEdit->Tag, 0x0529);
  EXPECT_EQ(State().panel.binding.SelectedBand[3], 2);
  EXPECT_FALSE(C<Label>("MainEQPointLabel3")->Transparent());
  EXPECT_TRUE(C<Label>("MainEQPointLabel2")->Transparent());
}

TEST_F(BandEditTest, ClickingAButtonCommitsTheEditBeingTypedInFirst) {
  C<BmpButton>("FormTabBtn4")->Click();
  auto* edit = C<Edit>("MainFreEdit2");
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("1000"));
  QTest::mouseClick(C<BmpButton>("MainLmuteBtn"), Qt::LeftButton);
  EXPECT_EQ(edit->Text(), QStringLiteral("1000.0"));
  EXPECT_EQ(View(0x0524), 204);
  EXPECT_EQ(WritesTo(0x051A, Sends()), std::vector<int>{1});
}

TEST_F(BandEditTest, TheCommonBandEditorFollowsTheLastChangeOnThePageAndItsEditsNeverWrite) {
  Type(C<Edit>("MusGainEdit2"), QStringLiteral("-3"));
  EXPECT_EQ(C<TrackBar>("ComEQGainBar")->Tag, 0x000B);
  RefreshPanel(State().panel, 0);
  EXPECT_EQ(C<Label>("COMEQlabel")->Caption(), QString::fromUtf8("调节当前EQ段：2"));
  EXPECT_EQ(C<Edit>("ComEQGainEdit")->Text(), QStringLiteral("-3.0dB"));
  EXPECT_EQ(C<TrackBar>("ComEQGainBar")->Position(), 105);
  Sends();
  // Its slider and spin buttons act on that band.
  C<TrackBar>("ComEQGainBar")->setValue(110);
  EXPECT_EQ(View(0x000B), 110);
  EXPECT_EQ(C<Edit>("MusGainEdit2")->Text(), QStringLiteral("-2.0"));
  EXPECT_EQ(Sends().back(), MusicBand(session, 1));
  // Its edits only show: typing, Enter and leaving them write nothing.
  auto* editorFre = C<Edit>("ComEQFreEdit");
  editorFre->setFocus();
  Sends();  // leaving the band edit committed it once more
  QTest::keyClick(editorFre, Qt::Key_Return);
  QTest::keyClick(editorFre, Qt::Key_Up);
  C<Edit>("MusFreEdit5")->setFocus();
  EXPECT_TRUE(Sends().empty());
}

// ---- the common band editor

class BandEditorTest : public PanelTest {
 protected:
  // The editor's three columns: slider, edit and spin buttons.
  struct Column {
    TrackBar* slider;
    Edit* edit;
    SpinButtons* spin;
  };
  Column Fre() { return {C<TrackBar>("ComEQFreBar"), C<Edit>("ComEQFreEdit"), C<SpinButtons>("ComEQFreUpDownBtn")}; }
  Column Gain() {
    return {C<TrackBar>("ComEQGainBar"), C<Edit>("ComEQGainEdit"), C<SpinButtons>("ComEQGainUpDownBtn")};
  }
  Column Q() {
    return {C<TrackBar>("ComEQQvalueBar"), C<Edit>("ComEQQvalueEdit"), C<SpinButtons>("ComEQQvalueUpDownBtn")};
  }
  QString Title() { return C<Label>("COMEQlabel")->Caption(); }
  static QString Titled(int band) { return QString::fromUtf8("调节当前EQ段：") + QString::number(band); }

  // The editor shows the band whose frequency field is `frequency`, its Q column on `q`, each
  // slider at its slot's value and each edit reading what its slider shows.
  void ExpectShows(ParamAddress frequency, ParamAddress q) {
    const std::pair<Column, ParamAddress> columns[] = {{Fre(), frequency}, {Gain(), frequency + 1}, {Q(), q}};
    const int kinds[] = {2, 3, 4};
    for (int i = 0; i < 3; ++i) {
      const auto& [column, slot] = columns[i];
      SCOPED_TRACE(column.slider->objectName().toStdString());
      EXPECT_EQ(column.slider->Tag, slot);
      EXPECT_EQ(column.spin->Tag, slot);
      EXPECT_EQ(column.slider->Position(), View(slot));
      const QString text =
          QString::fromStdString(ValueKindText(KindOfHint(kinds[i]), column.slider->Position()).value_or(""));
      EXPECT_EQ(column.edit->Text(), kinds[i] == 3 ? text + QStringLiteral("dB") : text);
    }
    EXPECT_TRUE(C<QWidget>("EQCotrolGrop")->isEnabled());
  }
};

// The editor never edits a band out of sight: a page switch shows that page's selected band (band 1
// when none was chosen there), the System page leaves it empty and disabled, and a download shows
// the selected band of the page on show whatever was changed last elsewhere.
TEST_F(BandEditorTest, ItShowsTheSelectedBandOfThePageOnShow) {
  // At start, before any download: the Music page's band 1, not three empty edits.
  EXPECT_EQ(Title(), Titled(1));
  ExpectShows(0x0005, 0x0007);

  Type(C<Edit>("MusQEdit3"), QStringLiteral("2"));  // Music band 3
  EXPECT_EQ(Title(), Titled(3));
  ExpectShows(0x000F, 0x0011);

  C<BmpButton>("FormTabBtn3")->Click();  // Effect: nothing selected there yet
  EXPECT_EQ(Title(), Titled(1));
  ExpectShows(0x030E, 0x0310);
  const int musicGain = View(0x0010);
  Sends();
  Gain().slider->setValue(130);
  EXPECT_EQ(View(0x030F), 130);
  EXPECT_EQ(View(0x0010), musicGain);
  for (const Sent& sent : Sends()) EXPECT_NE(sent.address, 0x0002) << "no Music band write";
  ExpectShows(0x030E, 0x0310);

  C<BmpButton>("FormTabBtn8")->Click();  // System: no equaliser
  EXPECT_EQ(Title(), QString::fromUtf8("调节当前EQ段："));
  for (const Column& column : {Fre(), Gain(), Q()}) EXPECT_TRUE(column.edit->Text().isEmpty());
  EXPECT_FALSE(C<QWidget>("EQCotrolGrop")->isEnabled());

  C<BmpButton>("FormTabBtn1")->Click();  // back on Music: its band 3 is still selected
  EXPECT_EQ(Title(), Titled(3));
  ExpectShows(0x000F, 0x0011);

  // A download while the last change was made on another page.
  C<BmpButton>("FormTabBtn4")->Click();
  Type(C<Edit>("MainGainEdit2"), QStringLiteral("3"));
  C<BmpButton>("FormTabBtn1")->Click();
  session.image.DeviceTable[0][16] = 150;  // Music band 3's gain on the device
  RefreshPanel(State().panel, 20);
  EXPECT_EQ(Title(), Titled(3));
  ExpectShows(0x000F, 0x0011);
  EXPECT_EQ(Gain().slider->Position(), 150);
}

// Manual greys the Music band columns, and the editor with them while it edits a Music band.
TEST_F(BandEditorTest, ItIsDisabledWithTheBandColumnsItEdits) {
  auto* editor = C<QWidget>("EQCotrolGrop");
  C<BmpButton>("AutoModeBtn")->Click();  // "Manual"
  ASSERT_FALSE(C<Edit>("MusFreEdit1")->isEnabled());
  EXPECT_FALSE(editor->isEnabled());
  C<BmpButton>("FormTabBtn3")->Click();  // the Effect bands stay enabled
  EXPECT_TRUE(editor->isEnabled());
  C<BmpButton>("FormTabBtn1")->Click();
  EXPECT_FALSE(editor->isEnabled());
  C<BmpButton>("ManulModeBtn")->Click();  // "Auto"
  EXPECT_TRUE(editor->isEnabled());
}

// Its spin buttons step the band changed last; its edits follow its sliders; a shelving band's Q
// stops at 2.00 (step 28) whichever way the editor moves it.
TEST_F(BandEditorTest, ItsControlsStepTheLastChangedBandWithinItsRange) {
  Type(C<Edit>("MusGainEdit2"), QStringLiteral("-3"));  // step 105
  Sends();
  Gain().spin->Step(true);
  EXPECT_EQ(View(0x000B), 106);
  EXPECT_EQ(Sends().back(), MusicBand(session, 1));
  Type(C<Edit>("MusFreEdit4"), QStringLiteral("1000"));  // step 204
  Fre().spin->Step(false);
  EXPECT_EQ(View(0x0014), 203);
  EXPECT_EQ(View(0x000B), 106);
  ExpectShows(0x0014, 0x0016);

  QTest::mouseClick(C<Image>("MusLSQBtn2"), Qt::LeftButton);  // band 2 becomes a low shelf
  ExpectShows(0x000A, 0x000D);
  const struct {
    const char* way;
    std::function<void()> up;
  } ways[] = {
      {"arrow", [&] { QTest::keyClick(Q().slider, Qt::Key_Up); }},
      {"spin", [&] { Q().spin->Step(true); }},
      {"wheel", [&] { Wheel(Q().slider, 120); }},
      {"drag past the end", [&] { Q().slider->setValue(Q().slider->Position() + 30); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    Q().slider->setValue(27);
    ASSERT_EQ(View(0x000D), 27);
    for (int i = 0; i < 3; ++i) way.up();
    EXPECT_EQ(View(0x000D), 28);
    EXPECT_EQ(C<Edit>("MusQEdit2")->Text(), QStringLiteral("2.00"));
    ExpectShows(0x000A, 0x000D);
  }
}

// ---- the wheel

// The wheel over a slider or a spin button acts on that control, armed or not; over the band area,
// the graph and anything else it steps the current band edit once one has been clicked.
TEST_F(BandEditTest, TheWheelActsOnTheSliderOrSpinButtonUnderIt) {
  C<TrackBar>("SysMusMaxVolBar")->SetPosition(84);  // room for the master volume to rise
  auto* volume = C<TrackBar>("SysMusNormalVolBar");
  const int frequency = View(0x0005);
  int level = volume->Position();
  Wheel(volume, 120);
  EXPECT_EQ(volume->Position(), ++level);

  QTest::mouseClick(C<Edit>("MusFreEdit1"), Qt::LeftButton);
  Wheel(volume, 120);
  EXPECT_EQ(volume->Position(), ++level);
  EXPECT_EQ(View(0x0005), frequency);

  const int gain3 = View(0x0010);
  Wheel(C<SpinButtons>("MusGainUpDownBtn3"), -120);
  EXPECT_EQ(View(0x0010), gain3 - 1);
  Wheel(C<TrackBar>("MusEQGainBar3"), 120);
  EXPECT_EQ(View(0x0010), gain3);

  // Elsewhere: the current edit, now band 3's gain edit, which the spin buttons made current.
  Wheel(C<QWidget>("MusScrollBox"), 120);
  Wheel(State().graphView.Image1, 120);
  EXPECT_EQ(View(0x0010), gain3 + 2);
  EXPECT_EQ(volume->Position(), level);
}

// Over a closed list the wheel belongs to the list: it steps no band edit, and it changes the list
// (as the user's choice, sent to the device) only once the list has the focus.
TEST_F(BandEditTest, TheWheelOverAClosedListChangesItOnlyWithTheFocus) {
  QApplication::setActiveWindow(form.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTest::mouseClick(C<Edit>("MusFreEdit1"), Qt::LeftButton);  // the wheel now steps this edit
  const int frequency = View(0x0005);
  auto* mode = C<ComboBox>("MusModeBox2");
  const int type = mode->ItemIndex();
  ASSERT_LT(type + 1, mode->count());

  Wheel(mode, -120);
  EXPECT_EQ(mode->ItemIndex(), type);
  EXPECT_EQ(View(0x0005), frequency);

  mode->setFocus();
  Wheel(mode, -120);
  EXPECT_EQ(mode->ItemIndex(), type + 1);
  EXPECT_EQ(View(0x0009), type + 1);
  EXPECT_EQ(View(0x0005), frequency);
}

// A page switch makes that page's selected band edit current: the wheel steps it, not the edit
// current on the page left. (The arrows step the band edit they are typed into.)
TEST_F(BandEditTest, APageSwitchMakesThatPagesSelectedBandEditCurrent) {
  C<BmpButton>("FormTabBtn4")->Click();
  QTest::mouseClick(C<Label>("MainEQPointLabel3"), Qt::LeftButton);
  C<BmpButton>("FormTabBtn1")->Click();
  QTest::mouseClick(C<Edit>("MusFreEdit2"), Qt::LeftButton);
  const int music = View(0x000A);
  const int main3 = View(0x0529);

  C<BmpButton>("FormTabBtn4")->Click();
  EXPECT_EQ(State().panel.binding.CurrentEdit, C<Edit>("MainFreEdit3"));
  Wheel(State().graphView.Image1, 120);
  EXPECT_EQ(View(0x0529), main3 + 1);
  Wheel(C<QWidget>("MainScrollBar"), -120);
  Wheel(C<QWidget>("MainScrollBar"), -120);
  EXPECT_EQ(View(0x0529), main3 - 1);
  EXPECT_EQ(View(0x000A), music);
}

TEST_F(BandEditTest, KeysAndWheelDoNothingWhileTheCurrentEditIsDisabledOrThePanelLocked) {
  auto* edit = C<Edit>("MusFreEdit1");
  QTest::mouseClick(edit, Qt::LeftButton);
  const int before = View(0x0005);
  C<BmpButton>("AutoModeBtn")->Click();  // Manual greys the Music band columns
  ASSERT_FALSE(edit->isEnabled());
  Wheel(form.get(), 120);
  EXPECT_EQ(View(0x0005), before);

  C<BmpButton>("ManulModeBtn")->Click();
  State().panel.Bound().FirstCheckGrop->show();
  Wheel(edit, 120);
  QTest::keyClick(edit, Qt::Key_Up);
  EXPECT_EQ(View(0x0005), before);
}

// While a transfer runs, a band edit (typed, or a graph drag's frequency shown without being sent)
// changes what the window shows and nothing of the device side: the refresh that ends the transfer
// shows the device's values again, and nothing is sent.
TEST_F(BandEditTest, BandEditsDuringATransferStayOutOfTheDeviceSide) {
  const auto deviceSide = session.image.DeviceTable;
  session.send.LinkState = LinkState::NotReady;
  session.link.Phase = SessionPhase::Reloading;  // a transfer runs
  Type(C<Edit>("MusGainEdit1"), QStringLiteral("6"));
  ApplyValue(State().panel, C<Edit>("MusFreEdit2"), ValueStep::None, ApplyMode::ShowOnly, 100);
  EXPECT_EQ(View(0x0006), 150);
  EXPECT_EQ(View(0x000A), 100);
  EXPECT_EQ(session.image.DeviceTable, deviceSide);
  EXPECT_EQ(session.send.ReplacedChanges.count(), 2u);
  EXPECT_TRUE(port.writes.empty());
  RefreshPanel(State().panel, 0);
  EXPECT_EQ(View(0x0006), deviceSide[0][6]);
  EXPECT_EQ(View(0x000A), deviceSide[0][10]);
}

}  // namespace
