// Undo and redo on the real window: a gesture is one step, undoing it sends the old value back
// through the senders and shows it, the keys win over a line edit's own undo, and changes from
// elsewhere end the history. The sync indicator reads the queues and the handshake.

#include <QAccessible>
#include <QUndoStack>

#include "bmp_button.h"
#include "control_lookup.h"
#include "control_names.h"
#include "edit.h"
#include "graph_drawing.h"
#include "graph_state.h"
#include "image.h"
#include "label.h"
#include "link_session.h"
#include "panel_fixture.h"
#include "panel_refresh.h"
#include "panel_tables.h"
#include "reconnect.h"
#include "send_queues.h"
#include "senders.h"
#include "value_scales.h"

namespace {

constexpr ParamAddress MicBand4Frequency = 0x0100 + 4 + 5 * 3 + 1;

class EditHistoryTest : public PanelTest {
 protected:
  void ShowPage(int page) { C<BmpButton>(Pages[page].button)->Click(); }
  void Key(QWidget* to, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(to, key, modifiers);
    QCoreApplication::processEvents();  // the gesture ends once its release has been handled
  }
  void Undo(QWidget* focus) { Key(focus, Qt::Key_Z, Qt::ControlModifier); }
  void Redo(QWidget* focus) { Key(focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
  // The band frames of MIC band 4 among those sent; a repeat of the last one counts once.
  std::vector<Sent> Band4Writes() {
    std::vector<Sent> band;
    for (const Sent& s : Sends())
      if (s.address == 0x0102 && s.values.at(0) == 3 && (band.empty() || band.back() != s)) band.push_back(s);
    return band;
  }
  // Presses MIC band 4's handle and moves it right by `moves` steps of 2 pixels; the pointer's
  // place, for the release.
  QPoint PressBand4AndMoveRight(int moves) {
    QPoint at = State().graphView.GraphHandles[3]->mapTo(form.get(), QPoint(7, 7));
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, at);
    for (int i = 0; i < moves; ++i) QTest::mouseMove(form->windowHandle(), at += QPoint(2, 0));
    return at;
  }
  QString SyncShown() {
    form->ShowSyncState();
    return C<Label>(ControlName::SyncStateLabel)->Caption();
  }
};

TEST_F(EditHistoryTest, OneDragOfAHandleIsUndoneWithOneWriteAndRedoneWithAnother) {
  ShowPage(1);
  const int from = View(MicBand4Frequency);
  const QPoint at = PressBand4AndMoveRight(12);
  QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
  const int to = View(MicBand4Frequency);
  ASSERT_GT(to, from + 2);
  EXPECT_EQ(form->UndoStack().count(), 1);
  EXPECT_TRUE(C<BmpButton>(ControlName::UndoBtn)->isEnabled());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(C<BmpButton>(ControlName::UndoBtn))->text(QAccessible::Name),
            QStringLiteral("Undo"));
  Sends();

  Undo(form.get());
  EXPECT_EQ(View(MicBand4Frequency), from);
  EXPECT_EQ(PrimaryAs<Edit>(State().panel.table, MicBand4Frequency)->Text().toStdString(), FrequencyScale[from]);
  std::vector<Sent> sent = Band4Writes();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].values[2], from);
  EXPECT_TRUE(C<BmpButton>(ControlName::RedoBtn)->isEnabled());

  C<BmpButton>(ControlName::RedoBtn)->Click();
  EXPECT_EQ(View(MicBand4Frequency), to);
  sent = Band4Writes();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].values[2], to);
  EXPECT_EQ(form->UndoStack().count(), 1);  // the redo is not a new step
}

// The graph tick applies a dragged handle's last position once the handle is let go; that position
// belongs to the drag's step, so redo puts the band where the handle ended.
TEST_F(EditHistoryTest, ADragsStepHoldsThePositionTheTickAppliesAfterTheRelease) {
  ShowPage(1);
  const int from = View(MicBand4Frequency);
  const QPoint at = PressBand4AndMoveRight(6);
  ASSERT_GT(View(MicBand4Frequency), from);
  // The last position is taken but not yet applied: that is left to the tick.
  const int last = View(MicBand4Frequency) + 4;
  State().graph.DragFrequencyStep = static_cast<float>(last);
  QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
  form->Graph().OnGraphFollowTick();
  ASSERT_EQ(View(MicBand4Frequency), last);
  ASSERT_EQ(form->UndoStack().count(), 1);
  Sends();

  Undo(form.get());
  EXPECT_EQ(View(MicBand4Frequency), from);
  Redo(form.get());
  EXPECT_EQ(View(MicBand4Frequency), last);
  const std::vector<Sent> sent = Band4Writes();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().values[2], last);
}

// In Disco, Main's view slot 19 shows the unbanked limiter attack. No control edits that slot, so
// an EQ Reset's step leaves it out, and undoing the reset sends the bands back without touching the
// attack the user set before.
TEST_F(EditHistoryTest, UndoWritesOnlyWhatAControlOfTheWindowEdits) {
  constexpr ParamAddress Attack = 0x0514, AttackInDisco = 0x0513, Band1Gain = 0x0520;
  session.image.DeviceTable[5][SlotOf(Band1Gain)] = 150;
  ShowPage(3);
  QTest::mouseClick(C<BmpButton>("DiscoModeBtn"), Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_EQ(session.image.ActiveBank, 1);
  ASSERT_EQ(View(Band1Gain), 150);
  const int attack = View(Attack);
  Key(C<QWidget>("MainRmsAttackBar"), Qt::Key_Up);
  ASSERT_NE(View(Attack), attack);
  QTest::mouseClick(C<BmpButton>("EQResetBtn"), Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_EQ(View(Band1Gain), 120);
  Sends();

  Undo(form.get());
  const std::vector<Sent> sent = Sends();
  EXPECT_EQ(View(Band1Gain), 150);
  EXPECT_NE(std::find(sent.begin(), sent.end(), Sent{0x051C, {0, 0, 5, 150, 16, 10}}), sent.end());
  EXPECT_TRUE(WritesTo(AttackInDisco, sent).empty());
  EXPECT_TRUE(WritesTo(Attack, sent).empty());
  EXPECT_EQ(View(Attack), attack + 1);
}

TEST_F(EditHistoryTest, EachEntryAndClickIsOneStepAndTheWindowsKeysWinInAnEdit) {
  ShowPage(0);
  auto* edit = C<Edit>("MusGainEdit2");
  auto* mute = C<BmpButton>("MusEQAllpassBtn");
  const int gain = View(0x000B), pass = View(mute->Tag);
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("6"));
  Key(edit, Qt::Key_Return);
  QTest::mouseClick(mute, Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_EQ(View(0x000B), 150);
  ASSERT_NE(View(mute->Tag), pass);
  EXPECT_EQ(form->UndoStack().count(), 2);

  edit->setFocus();
  Undo(edit);  // the click on the button goes first
  EXPECT_EQ(View(mute->Tag), pass);
  EXPECT_EQ(View(0x000B), 150);
  Undo(edit);
  EXPECT_EQ(View(0x000B), gain);
  EXPECT_EQ(edit->Text(), QStringLiteral("0.0"));
  Redo(edit);
  EXPECT_EQ(View(0x000B), 150);
}

TEST_F(EditHistoryTest, ChangesFromElsewhereEndTheHistory) {
  ShowPage(0);
  const auto edited = [&] {
    auto* edit = C<Edit>("MusGainEdit1");
    QTest::mouseClick(edit, Qt::LeftButton);
    Key(edit, Qt::Key_Up);
    ASSERT_EQ(form->UndoStack().count(), 1);
  };
  edited();
  form->ImageReloaded();  // a download or a preset recall
  EXPECT_EQ(form->UndoStack().count(), 0);
  edited();
  QTest::mouseClick(C<BmpButton>("DiscoModeBtn"), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(form->UndoStack().count(), 0);
  ShowPage(1);
  QCoreApplication::processEvents();
  QTest::mouseClick(C<BmpButton>("MicBBtn"), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(form->UndoStack().count(), 0);
}

// While the key lock holds the panel, undo and redo do nothing, by the keys typed into the lock's
// own field or by the buttons; once unlocked they work again.
TEST_F(EditHistoryTest, TheKeyLockHoldsUndoAndRedo) {
  constexpr ParamAddress Gain1 = 0x0006;
  ShowPage(0);
  auto* edit = C<Edit>("MusGainEdit1");
  QTest::mouseClick(edit, Qt::LeftButton);
  const int gain = View(Gain1);
  Key(edit, Qt::Key_Up);
  Key(edit, Qt::Key_Up);
  Undo(edit);
  ASSERT_EQ(View(Gain1), gain + 1);
  ASSERT_TRUE(form->UndoStack().canUndo() && form->UndoStack().canRedo());

  session.image.PanelPassword = "1234";
  session.image.DeviceTable[9][13] = 1;  // the key lock is on
  session.link.FirstRefreshStage = 1;
  RefreshPanel(State().panel, 20);
  auto* field = C<Edit>("PanelPassWordEdit");
  ASSERT_TRUE(C<QWidget>("FirstCheckGrop")->isVisible());
  Sends();
  field->setFocus();
  Undo(field);
  Redo(field);
  C<BmpButton>(ControlName::UndoBtn)->Click();
  C<BmpButton>(ControlName::RedoBtn)->Click();
  EXPECT_EQ(View(Gain1), gain + 1);
  EXPECT_EQ(form->UndoStack().index(), 1);
  EXPECT_TRUE(Sends().empty());

  QTest::keyClicks(field, QStringLiteral("1234"));
  C<BmpButton>("RzBmpButton4")->Click();
  ASSERT_FALSE(C<QWidget>("FirstCheckGrop")->isVisible());
  C<BmpButton>(ControlName::UndoBtn)->Click();
  EXPECT_EQ(View(Gain1), gain);
  EXPECT_FALSE(Sends().empty());
}

// The System page's own settings are the device's administration, not edits: choosing the user
// level, switching the key lock and changing a password make no step.
TEST_F(EditHistoryTest, TheUserLevelTheKeyLockAndThePasswordsAreNoSteps) {
  session.image.SystemPassword = "888888";
  session.image.PanelPassword = "1234";
  ShowPage(SystemPage);
  const auto click = [&](const char* name) {
    QTest::mouseClick(C<QWidget>(name), Qt::LeftButton);
    QCoreApplication::processEvents();
  };
  const auto type = [&](const char* name, const char* keys) {
    QTest::keyClicks(C<Edit>(name), QString::fromLatin1(keys));
    Key(C<Edit>(name), Qt::Key_Return);
  };
  type("SysPassEdit", "888888");
  click("RzBmpButton118");
  ASSERT_TRUE(C<QWidget>("SysUserMangerGrop")->isEnabled());
  click("SysManagerBtn");
  click("SysPanelBtn2");
  type("PassPanelLabel1", "1234");
  type("NewPassLabel1", "5678");
  type("NewPassLabel2", "5678");
  ASSERT_EQ(session.image.PanelPassword, "5678");
  ASSERT_EQ(View(0x090C), 1);
  ASSERT_EQ(View(0x090D), 1);
  EXPECT_EQ(form->UndoStack().count(), 0);
}

TEST_F(EditHistoryTest, TheSyncIndicatorFollowsTheQueuesAndTheLink) {
  session.link.Phase = SessionPhase::Connected;  // the link is up: the port scan that found it has ended
  Sends();
  EXPECT_EQ(SyncShown(), QStringLiteral("All changes on the device"));
  session.send.ClearToSend = false;  // a write in flight: the next writes wait
  session.send.Unacknowledged = BuildFrame(CmdWrite, 0x0502, std::vector<std::uint8_t>{1, 0});
  WriteParam(session, 0x0500, 3);
  WriteParam(session, 0x0501, 4);
  EXPECT_EQ(SyncShown(), QStringLiteral("Sending 3 changes\u2026"));
  session.link.Phase = SessionPhase::Lost;
  EXPECT_EQ(SyncShown(), QStringLiteral("2 changes not on the device"));
  EXPECT_EQ(C<Label>(ControlName::SyncStateLabel)->FontColor(), QColor(255, 80, 80));
  session.link.Phase = SessionPhase::Connected;
  Sends();
  EXPECT_EQ(SyncShown(), QStringLiteral("All changes on the device"));
}

// Before the first download has ended the controls show defaults, not the device: the indicator
// claims nothing about the changes while a port scan or a transfer runs.
TEST_F(EditHistoryTest, TheSyncIndicatorSaysConnectingDuringAScanOrATransfer) {
  session.link.Phase = SessionPhase::Idle;
  Sends();
  for (SessionPhase phase : {SessionPhase::Searching, SessionPhase::Downloading}) {
    session.link.Phase = phase;
    EXPECT_EQ(SyncShown(), QStringLiteral("Connecting\u2026"));
    session.link.Phase = SessionPhase::Idle;
  }
  session.link.Phase = SessionPhase::Connected;
  EXPECT_EQ(SyncShown(), QStringLiteral("All changes on the device"));
}

// While the link waits for its lost port the indicator says so, in red, with the changes it holds;
// once the link is back it counts them down.
TEST_F(EditHistoryTest, TheSyncIndicatorSaysWaitingWhileTheLostPortIsLookedFor) {
  session.options.reconnectLostPort = true;
  session.link.LinkPort = "COM1";
  session.link.Phase = SessionPhase::Connected;
  LinkPortVanished(session);
  EXPECT_EQ(SyncShown(), QString::fromUtf8(WaitingForDeviceText));
  WriteParam(session, 0x0500, 3);
  EXPECT_EQ(SyncShown(), QStringLiteral("Waiting for the device… 1 change not on the device"));
  EXPECT_EQ(C<Label>(ControlName::SyncStateLabel)->FontColor(), QColor(255, 80, 80));
}

}  // namespace
