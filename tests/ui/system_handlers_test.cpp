// The System page on the real window: the system password and the user level, the changes of both
// device passwords key by key, the lock panel, and the recall and save of the device's presets.

#include <QTest>

#include <functional>

#include "panel_fixture.h"
#include "fake_link_host.h"
#include "bmp_button.h"
#include "combo_box.h"
#include "diagnostic_log.h"
#include "edit.h"
#include "link_texts.h"
#include "page_control.h"
#include "panel_refresh.h"
#include "panel_tables.h"
#include "system_addresses.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// One frame the panel wrote: its address and its data bytes as they are.
struct Written {
  ParamAddress address;
  Bytes data;
  // Defaulted equality lets EXPECT_EQ compare whole lists of frames.
  bool operator==(const Written&) const = default;
};

// Prints a frame in hex for gtest's failure messages, and sets std::dec back at the end so the
// stream is not left in hex.
std::ostream& operator<<(std::ostream& out, const Written& w) {
  out << std::hex << "0x" << w.address << " [";
  for (int b : w.data) out << ' ' << b;
  return out << " ]" << std::dec;
}

class SystemPageTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    C<BmpButton>("FormTabBtn8")->Click();
  }

  // Every frame written since the last call, acknowledged or not.
  std::vector<Written> Frames() {
    std::vector<Written> frames;
    for (const auto& bytes : port.writes)
      frames.push_back({bytes[4] << 8 | bytes[5], Bytes(bytes.begin() + 6, bytes.end() - 1)});
    // Clearing the port makes each call return only the frames written since the previous call.
    port.writes.clear();
    return frames;
  }
  static Bytes Digits(const std::string& text) {
    Bytes digits;
    // Each character becomes its digit value, so "888888" gives six bytes of 8, the form in which
    // a password is written to the device.
    for (char c : text) digits.push_back(static_cast<std::uint8_t>(c - '0'));
    return digits;
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& s : shown.shown) texts.push_back(s.text);
    // The texts come back in the order shown and are then cleared, so the next call sees only new
    // messages.
    shown.shown.clear();
    return texts;
  }
  // The refresh after a download, which also leaves the preset list and the groups as it finds them.
  void Downloaded() {
    RefreshPanel(State().panel, 20);
    // The writes of the refresh itself are dropped, so Frames sees only what the test causes.
    port.writes.clear();
  }
  // Keys as typed, each going to the field's key handler first.
  static void Type(Edit* field, const QString& keys) { QTest::keyClicks(field, keys); }
  static void Enter(Edit* field) { QTest::keyClick(field, Qt::Key_Return); }
};

// ---- the system password and the user level

TEST_F(SystemPageTest, OnlyDigitsReachThePasswordFields) {
  // Each field is enabled and focused by hand, since some of them start disabled, and typed keys
  // must reach the field.
  for (const char* name : {"SysPassEdit", "PanelPassWordEdit", "SysPanelLabel1", "PassPanelLabel1"}) {
    SCOPED_TRACE(name);
    auto* field = C<Edit>(name);
    field->setEnabled(true);
    field->setFocus();
    Type(field, QStringLiteral("1a2-3 .4"));
    // Only the digits of "1a2-3 .4" are kept, while Backspace still works.
    EXPECT_EQ(field->Text(), QStringLiteral("1234"));
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->Text(), QStringLiteral("123"));
  }
}

TEST_F(SystemPageTest, AWrongOrMissingSystemPasswordIsAnErrorAndSendsNothing) {
  struct Case {
    const char* what;
    std::string stored;
    QString typed;
  };
  const Case cases[] = {
      {"before the first download", "", QString()},
      {"before the first download, six digits", "", QStringLiteral("123456")},
      {"wrong", "888888", QStringLiteral("888887")},
      {"too short", "888888", QStringLiteral("88888")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty stored password stands for one not yet received from the device; then even six
    // typed digits are refused.
    session.image.SystemPassword = c.stored;
    Type(C<Edit>("SysPassEdit"), c.typed);
    C<BmpButton>("RzBmpButton118")->Click();
    ASSERT_EQ(shown.shown.size(), 1u);
    EXPECT_EQ(shown.shown[0].caption, "prompt");
    EXPECT_EQ(shown.shown[0].text, "Password error");
    EXPECT_EQ(shown.shown[0].buttons, DialogButtons::Ok);
    shown.shown.clear();
    // Every refusal empties the field, keeps the user level choice closed and sends nothing.
    EXPECT_TRUE(C<Edit>("SysPassEdit")->Text().isEmpty());
    EXPECT_FALSE(C<QWidget>("SysUserMangerGrop")->isEnabled());
    EXPECT_TRUE(Frames().empty());
  }
}

TEST_F(SystemPageTest, TheSystemPasswordOpensTheUserLevelChoiceOnceAndIsSentBack) {
  session.image.SystemPassword = "888888";
  // The download's own writes are cleared first, so the only frame is the password sent back.
  Downloaded();
  Type(C<Edit>("SysPassEdit"), QStringLiteral("888888"));
  C<BmpButton>("RzBmpButton118")->Click();
  EXPECT_TRUE(shown.shown.empty());
  EXPECT_TRUE(C<Edit>("SysPassEdit")->Text().isEmpty());
  EXPECT_TRUE(C<QWidget>("SysUserMangerGrop")->isEnabled());
  EXPECT_EQ(Frames(), (std::vector<Written>{{SystemPasswordAddress, Digits("888888")}}));

  // The acknowledgement is fed before the click, so the level's write is answered at once.
  port.Feed({AckStart, AckOk});
  C<BmpButton>("SysManagerBtn")->Click();
  // The manager level is written as 1 in two bytes, low byte first, to 0x090C, row 9 column 12;
  // the choice then closes, and saving is opened.
  EXPECT_EQ(Frames(), (std::vector<Written>{{0x090C, {1, 0}}}));
  EXPECT_FALSE(C<QWidget>("SysUserMangerGrop")->isEnabled());
  EXPECT_TRUE(C<QWidget>("RzBmpButton138")->isEnabled());
  EXPECT_TRUE(C<QWidget>("SignRzGroup")->isEnabled());
}

// With the link not ready the right password still empties the field without a message, but it
// opens nothing and sends nothing.
TEST_F(SystemPageTest, TheRightSystemPasswordWithoutALinkDoesNothingMore) {
  session.image.SystemPassword = "888888";
  session.send.LinkState = LinkState::NotReady;
  Type(C<Edit>("SysPassEdit"), QStringLiteral("888888"));
  C<BmpButton>("RzBmpButton118")->Click();
  EXPECT_TRUE(shown.shown.empty());
  EXPECT_TRUE(C<Edit>("SysPassEdit")->Text().isEmpty());
  EXPECT_FALSE(C<QWidget>("SysUserMangerGrop")->isEnabled());
  EXPECT_TRUE(Frames().empty());
}

// ---- changing a password, key by key

class PasswordChangeTest : public SystemPageTest, public ::testing::WithParamInterface<const PasswordChangeFields*> {
 protected:
  void SetUp() override {
    SystemPageTest::SetUp();
    old = C<Edit>(change().fields[0]);
    fresh = C<Edit>(change().fields[1]);
    again = C<Edit>(change().fields[2]);
    // The stored password is set to a known code, so the tests know what to type as the old one.
    Stored() = Code('1');
  }
  const PasswordChangeFields& change() const { return *GetParam(); }
  // The change's member pointer picks which password string of session.image this run works on.
  std::string& Stored() { return session.image.*change().stored; }
  // A password of the change's length: "1111", "123456", ...
  std::string Code(char first) const {
    std::string code;
    // Digits count up from first and wrap after 9: with length 4, Code('1') is "1234" and
    // Code('8') is "8901".
    for (int i = 0; i < change().length; ++i) code += static_cast<char>('0' + (first - '0' + i) % 10);
    return code;
  }
  static QString Q(const std::string& text) { return QString::fromStdString(text); }
  // Types the old password and the two new ones, each followed by the extra key that moves on.
  void Enter3(const std::string& newCode, const std::string& againCode) {
    // Each Enter is the extra key a field needs, because a field opens the next one only on a key
    // that comes after its entry is complete.
    Type(old, Q(Stored()));
    Enter(old);
    Type(fresh, Q(newCode));
    Enter(fresh);
    Type(again, Q(againCode));
    Enter(again);
  }
  void ExpectReset() {
    // Each field's name is printed on failure, so the message shows which field kept its text.
    for (Edit* field : {old, fresh, again}) EXPECT_TRUE(field->Text().isEmpty()) << field->objectName().toStdString();
    EXPECT_FALSE(fresh->isEnabled());
    EXPECT_FALSE(again->isEnabled());
  }

  Edit* old = nullptr;
  Edit* fresh = nullptr;
  Edit* again = nullptr;
};

TEST_P(PasswordChangeTest, EachFieldOpensOneKeyAfterTheEntryBeforeItIsComplete) {
  const std::string stored = Stored(), next = Code('5');
  Type(old, Q(stored));
  EXPECT_FALSE(fresh->isEnabled()) << "the last digit is not in the field yet when its key is handled";
  Enter(old);
  EXPECT_TRUE(fresh->isEnabled());
  EXPECT_FALSE(again->isEnabled());
  Type(fresh, Q(next));
  EXPECT_FALSE(again->isEnabled());
  Enter(fresh);
  EXPECT_TRUE(again->isEnabled());
  Type(again, Q(next));
  // Nothing is sent while the repeat field holds all its digits; only the next key completes the
  // change.
  EXPECT_TRUE(Frames().empty());
  // Any key completes the change, a digit too: it must not land in the emptied field.
  QTest::keyClick(again, Qt::Key_9);

  // The new password goes out as digit bytes to the change's own address, and the stored copy
  // follows.
  EXPECT_EQ(Frames(), (std::vector<Written>{{change().address, Digits(next)}}));
  EXPECT_EQ(Stored(), next);
  EXPECT_EQ(Messages(), std::vector<std::string>{change().changed});  // the emptied fields are explained
  ExpectReset();
}

TEST_P(PasswordChangeTest, ALetterIsKeptOutButStillMovesTheChangeOn) {
  Type(old, Q(Stored()));
  // The X is kept out of the field, yet as a key after the complete entry it opens the next field.
  QTest::keyClick(old, Qt::Key_X);
  EXPECT_EQ(old->Text(), Q(Stored()));
  EXPECT_TRUE(fresh->isEnabled());
}

TEST_P(PasswordChangeTest, TwoDifferentNewPasswordsAreRefusedAndNothingIsSent) {
  const std::string stored = Stored();
  // Two different new passwords give the one message, send nothing, keep the stored password, and
  // empty and close the fields.
  Enter3(Code('5'), Code('6'));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Password different!"});
  EXPECT_TRUE(Frames().empty());
  EXPECT_EQ(Stored(), stored);
  ExpectReset();
}

TEST_P(PasswordChangeTest, TheOldPasswordAgainChangesNothing) {
  const std::string stored = Stored();
  // Entering the old password as the new one is silent and sends nothing.
  Enter3(stored, stored);
  EXPECT_TRUE(shown.shown.empty());
  EXPECT_TRUE(Frames().empty());
  EXPECT_EQ(Stored(), stored);
  ExpectReset();
}

TEST_P(PasswordChangeTest, TheNewFieldsStayClosedWithoutTheOldPasswordALinkOrADownload) {
  struct Case {
    const char* what;
    std::function<void()> set;
    QString typed;
  };
  const Case cases[] = {
      {"wrong old password", [] {}, Q(Code('2'))},
      {"not connected", [this] { session.send.LinkState = LinkState::NotReady; }, Q(Code('1'))},
      {"no password received yet", [this] { Stored().clear(); }, QString()},
      {"a password of the wrong length", [this] { Stored() = "12"; }, QStringLiteral("12")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the same stored code and a connected link, and then changes one thing.
    Stored() = Code('1');
    session.send.LinkState = LinkState::Connected;
    c.set();
    // The field is cleared because the case before may have left its text.
    old->clear();
    Type(old, c.typed);
    Enter(old);
    // Enter is pressed twice, so even a second key after the entry does not open the new fields.
    Enter(old);
    EXPECT_FALSE(fresh->isEnabled());
    EXPECT_FALSE(again->isEnabled());
    EXPECT_TRUE(shown.shown.empty());
  }
  // Frames is checked once, after all cases, so a frame from any case fails the test.
  EXPECT_TRUE(Frames().empty());
}

TEST_P(PasswordChangeTest, ANewPasswordIsTakenOnlyWhenItIsDigitsAndWasSent) {
  const std::string stored = Stored();
  // A text put in without the keys (as a paste past the filter could) is no password.
  Type(old, Q(stored));
  Enter(old);
  // setText passes by the key filter; an x takes the place of the second digit.
  fresh->setText(Q(Code('5')).replace(1, 1, QLatin1Char('x')));
  Enter(fresh);
  again->setText(fresh->Text());
  Enter(again);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Password not changed: a password holds only the digits 0 to 9."});
  EXPECT_TRUE(Frames().empty());
  EXPECT_EQ(Stored(), stored);
  ExpectReset();

  // A write that does not go out leaves the password the device still has.
  port.Close();
  Enter3(Code('5'), Code('5'));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Password not changed: it could not be sent to the device."});
  EXPECT_EQ(Stored(), stored);
  ExpectReset();
}

// Every TEST_P runs once for each password change; the names label the runs in the test output.
INSTANTIATE_TEST_SUITE_P(BothPasswords, PasswordChangeTest,
                         ::testing::Values(&SystemPasswordChange, &KeyLockPasswordChange),
                         [](const ::testing::TestParamInfo<const PasswordChangeFields*>& row) {
                           return row.param == &SystemPasswordChange ? "System" : "KeyLock";
                         });

// ---- the lock panel

TEST_F(SystemPageTest, TheKeyLockHoldsThePanelUntilItsPasswordIsGivenOncePerConnection) {
  session.image.PanelPassword = "1234";
  // Row 9 column 13 set to 1 turns the key lock on.
  session.image.DeviceTable[9][13] = 1;
  // Another page is opened first, so the test sees the lock move the panel to the System page.
  C<BmpButton>("FormTabBtn1")->Click();
  // Stage 1 marks the first refresh of a connection; the later refresh leaves it at 2 and the lock
  // stays open.
  session.link.FirstRefreshStage = 1;
  Downloaded();
  auto* lock = C<QWidget>("FirstCheckGrop");
  auto* field = C<Edit>("PanelPassWordEdit");
  ASSERT_TRUE(lock->isVisible());
  EXPECT_EQ(C<PageControl>("FormPageItem")->ActivePageIndex(), SystemPage);

  // An empty entry, one digit off, one too many and one too few: each empties the field and keeps
  // the panel locked, with no message.
  for (const char* wrong : {"", "1235", "12345", "123"}) {
    SCOPED_TRACE(wrong);
    Type(field, QString::fromLatin1(wrong));
    C<BmpButton>("RzBmpButton4")->Click();
    EXPECT_TRUE(field->Text().isEmpty());
    EXPECT_TRUE(lock->isVisible());
    EXPECT_FALSE(C<QWidget>("TopTileGrop")->isEnabled());
    EXPECT_FALSE(C<QWidget>("FormPageItem")->isEnabled());
  }
  EXPECT_TRUE(shown.shown.empty());

  Type(field, QStringLiteral("1234"));
  C<BmpButton>("RzBmpButton4")->Click();
  ASSERT_EQ(shown.shown.size(), 1u);
  EXPECT_EQ(shown.shown[0].text, "Unlock Success");
  EXPECT_EQ(shown.shown[0].caption, ApplicationTitle);
  EXPECT_FALSE(lock->isVisible());
  EXPECT_TRUE(C<QWidget>("TopTileGrop")->isEnabled());
  EXPECT_TRUE(C<QWidget>("FormPageItem")->isEnabled());
  EXPECT_TRUE(field->Text().isEmpty());
  // Unlocking sends nothing to the device.
  EXPECT_TRUE(Frames().empty());

  Downloaded();  // a later refresh of the same connection, a Sing/Disco switch say
  EXPECT_FALSE(lock->isVisible());
  EXPECT_EQ(session.link.FirstRefreshStage, 2);
}

TEST_F(SystemPageTest, AKeyLockPasswordOfAnotherLengthNeverUnlocks) {
  // The typed password matches the stored one but is six digits long, and the lock still holds, so
  // its length is checked as well as its digits.
  session.image.PanelPassword = "123456";
  session.image.DeviceTable[9][13] = 1;
  session.link.FirstRefreshStage = 1;
  Downloaded();
  Type(C<Edit>("PanelPassWordEdit"), QStringLiteral("123456"));
  C<BmpButton>("RzBmpButton4")->Click();
  EXPECT_TRUE(C<QWidget>("FirstCheckGrop")->isVisible());
  EXPECT_TRUE(shown.shown.empty());
}

// ---- the device's presets

class PresetTest : public SystemPageTest {
 protected:
  void SetUp() override {
    SystemPageTest::SetUp();
    host.window = form.get();
    // The fake host gets the window, and the session uses it as its host.
    session.host = &host;
    presets = C<ComboBox>("SysModeBox");
    name = C<Edit>("PresetModeEdit");
    call = C<BmpButton>("RzBmpButton121");
    save = C<BmpButton>("RzBmpButton138");
    // The device names become "Name1", "Name2" and so on, so each list item can be told apart.
    for (int k = 0; k < PresetSlotCount; ++k) session.image.PresetNames[k] = "Name" + std::to_string(k + 1);
    // The device reports preset 2, which the refresh shows as list item 2, "3-Name3".
    session.image.DeviceTable[9][2] = 2;
    Downloaded();
  }
  void Choose(int item) {
    presets->SetItemIndex(item);
    // After setting the index the list's handler is called directly with the list.
    form->PresetListChosen(*presets);
  }
  void Administrator() {
    // Row 9 column 12 of the view table set to 1 is the manager level, the one the save checks;
    // the save button is enabled by hand.
    session.image.ViewTable[9][12] = 1;
    save->setEnabled(true);
  }
  // The supervision ticks for about a second, the device answering nothing.
  void Ticks(int n = 50) {
    for (int i = 0; i < n; ++i) OnSupervisionTick(session);
  }

  FakeHost host;
  ComboBox* presets = nullptr;
  Edit* name = nullptr;
  BmpButton* call = nullptr;
  BmpButton* save = nullptr;
};

TEST_F(PresetTest, ThePresetNameIsTheItemWithoutItsNumber) {
  EXPECT_EQ(name->Text(), QStringLiteral("Name3"));
  for (int item : {1, 9, 14}) {
    Choose(item);
    // Item k shows PresetNames[k], and no choice (-1) empties the name field.
    EXPECT_EQ(name->Text(), QString::fromStdString(session.image.PresetNames[item])) << item;
  }
  Choose(-1);
  EXPECT_TRUE(name->Text().isEmpty());
}

TEST_F(PresetTest, CallAsksAndRecallsOnlyOnYes) {
  Choose(2);
  // The No answer sends nothing; only the second click sends the recall.
  shown.answers = {DialogAnswer::No};
  call->Click();
  ASSERT_EQ(shown.shown.size(), 1u);
  EXPECT_EQ(shown.shown[0].caption, "prompt");
  EXPECT_EQ(shown.shown[0].text, "Load to 3-Name3?");
  EXPECT_EQ(shown.shown[0].buttons, DialogButtons::YesNo);
  EXPECT_TRUE(Frames().empty());

  call->Click();
  // The recall writes item index 2 as two bytes, low byte first, and the panel then waits to
  // reload.
  EXPECT_EQ(Frames(), (std::vector<Written>{{PresetRecallAddress, {2, 0}}}));
  EXPECT_EQ(session.send.PendingAction, LinkAction::Reload);
  EXPECT_EQ(session.texts.LinkLabel, "Loading...");
}

// The device pads its names with blanks: the questions read the name without them, while the name
// field, which a save sends, keeps the name as the device has it.
TEST_F(PresetTest, TheQuestionsReadANameWithoutItsPaddingBlanks) {
  session.image.PresetNames[2] = "Jazz      ";
  Downloaded();
  Administrator();
  Choose(2);
  shown.answers = {DialogAnswer::No, DialogAnswer::No};
  call->Click();
  save->Click();
  // The question keeps the two blanks after "to", as the panel writes it.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Load to 3-Jazz?", "Save Mode to  3-Jazz?"}));
  EXPECT_EQ(name->Text(), QStringLiteral("Jazz      "));
}

TEST_F(PresetTest, WithoutAChosenPresetCallAndSaveDoNothing) {
  // The device reported a preset number outside 1..15: the list has no choice.
  session.image.DeviceTable[9][2] = 0xFFFF;
  Downloaded();
  ASSERT_EQ(presets->ItemIndex(), -1);
  Administrator();
  const auto names = session.image.PresetNames;
  call->Click();
  save->Click();
  // A few ticks let any queued save go out, so an empty Frames means none was queued.
  Ticks(3);
  EXPECT_TRUE(shown.shown.empty());
  EXPECT_TRUE(Frames().empty());
  EXPECT_EQ(session.image.PresetNames, names);
  EXPECT_EQ(session.send.PendingAction, LinkAction::None);
}

TEST_F(PresetTest, TheUserLevelCannotSave) {
  save->setEnabled(true);
  save->Click();
  EXPECT_EQ(Messages(), std::vector<std::string>{"User mode can not save operation!"});
  Ticks();
  // Other frames, such as keep-alives, may go out during the ticks; only a save frame fails the
  // test.
  for (const Written& frame : Frames()) EXPECT_NE(frame.address, PresetSaveAddress);
  EXPECT_EQ(session.send.PendingAction, LinkAction::None);
}

TEST_F(PresetTest, SaveOkFollowsTheDevicesAcknowledgementOfTheSave) {
  Administrator();
  Choose(2);
  name->SetText(QStringLiteral("Party"));
  shown.answers = {DialogAnswer::No};
  save->Click();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Save Mode to  3-Party?"});
  // On No the name stays as it was; only Yes stores the new one.
  EXPECT_EQ(session.image.PresetNames[2], "Name3");

  save->Click();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Save Mode to  3-Party?"});
  EXPECT_EQ(session.image.PresetNames[2], "Party");
  EXPECT_EQ(session.texts.LinkLabel, "Saving...");
  // One tick sends the queued save.
  OnSupervisionTick(session);
  // Data is the item index as two bytes, then each name character less 0x20 ('P', 0x50, gives
  // 0x30), padded with zero bytes to 22.
  Bytes data{2, 0, 'P' - 0x20, 'a' - 0x20, 'r' - 0x20, 't' - 0x20, 'y' - 0x20};
  data.resize(22);
  EXPECT_EQ(Frames(), (std::vector<Written>{{PresetSaveAddress, data}}));
  // Fifty ticks with no answer bring no Save OK!.
  Ticks();
  EXPECT_TRUE(shown.shown.empty()) << "no Save OK! before the device acknowledges";

  port.Feed({AckStart, AckOk});
  OnSupervisionTick(session);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Save OK!"});
  // After the acknowledgement the item shows the new name, the choice stays on it, and the link is
  // back to connected.
  EXPECT_EQ(presets->Items()[2], QStringLiteral("3-Party"));
  EXPECT_EQ(presets->ItemIndex(), 2);
  EXPECT_EQ(session.send.LinkState, LinkState::Connected);
  EXPECT_EQ(session.texts.LinkLabel, "Device is Connected");
}

TEST_F(PresetTest, ASaveWaitsForTheFrameInFlightAndItsOwnAcknowledgement) {
  Administrator();
  // With ClearToSend false the save must wait behind the keep-alive in flight.
  session.send.ClearToSend = false;  // a keep-alive is on its way
  save->Click();
  Messages();
  Ticks(3);
  EXPECT_TRUE(Frames().empty());

  port.Feed({AckStart, AckOk});  // the keep-alive's acknowledgement
  // The keep-alive's acknowledgement frees the link, and the next tick sends the save.
  OnSupervisionTick(session);
  const std::vector<Written> frames = Frames();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].address, PresetSaveAddress);
  Ticks();
  EXPECT_TRUE(shown.shown.empty());
  // Only the save's own acknowledgement brings Save OK!.
  port.Feed({AckStart, AckOk});
  OnSupervisionTick(session);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Save OK!"});
}

TEST_F(PresetTest, ASaveTheDeviceNeverAcknowledgesEndsInTheLossOfTheLink) {
  Administrator();
  save->Click();
  Messages();
  // 2600 ticks with no acknowledgement end in the loss of the link.
  Ticks(52 * 50);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Device Disconnect!"});
  EXPECT_EQ(session.texts.LinkLabel, "Unlink");
}

TEST_F(PresetTest, WithoutALinkSavingChangesNoNameAndLeavesNoSavingBehind) {
  Administrator();
  session.send.LinkState = LinkState::NotReady;
  const std::string label = session.texts.LinkLabel;
  save->Click();
  // The refusal is said at once, the name and the link label stay as they were, and nothing is
  // left pending or sent.
  EXPECT_EQ(Messages(), std::vector<std::string>{"The device is not connected or busy: nothing was saved."});
  Ticks();
  EXPECT_EQ(session.image.PresetNames[2], "Name3");
  EXPECT_EQ(session.texts.LinkLabel, label);
  EXPECT_EQ(session.send.PendingAction, LinkAction::None);
  EXPECT_TRUE(Frames().empty());
}

}  // namespace
