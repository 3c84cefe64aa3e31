#include "combo_box.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

TEST(ComboBoxTest, SettingTheItemFromCodeRunsNoHandlerButTheUsersChoiceDoes) {
  ComboBox box;
  box.SetItems({"PEQ", "LSEQ", "HSEQ"});
  int changes = 0;
  box.OnChange = [&](ComboBox& sender) {
    ++changes;
    EXPECT_EQ(sender.ItemIndex(), 1);
  };
  box.SetItemIndex(2);
  EXPECT_EQ(box.ItemIndex(), 2);
  EXPECT_EQ(changes, 0);

  box.SetItemIndex(0);
  QTest::keyClick(&box, Qt::Key_Down);  // the user picks the next item
  EXPECT_EQ(box.ItemIndex(), 1);
  EXPECT_EQ(changes, 1);
}

TEST(ComboBoxTest, AnItemNumberItDoesNotHaveShowsNoSelection) {
  ComboBox box;
  box.SetItems({"0dB", "3dB", "6dB"});
  for (int index : {3, 13, -2}) {
    box.SetItemIndex(1);
    box.SetItemIndex(index);
    EXPECT_EQ(box.ItemIndex(), -1) << index;
  }
}

TEST(ComboBoxTest, ReplacingTheItemsKeepsThemInOrder) {
  ComboBox box;
  box.SetItems({"1-", "2-"});
  box.SetItems({"1-Live", "2-Club", "3-Hall"});
  EXPECT_EQ(box.Items(), (QStringList{"1-Live", "2-Club", "3-Hall"}));
}

TEST(ComboBoxTest, TheCurrentIndexPropertyIsAChoiceFromCode) {
  ComboBox box;
  box.SetItems({"PEQ", "LSEQ", "HSEQ"});
  int changes = 0;
  box.OnChange = [&](ComboBox&) { ++changes; };
  EXPECT_TRUE(box.setProperty("currentIndex", 2));
  EXPECT_EQ(box.ItemIndex(), 2);
  EXPECT_EQ(changes, 0);
}

// A wheel turned over a closed list changes it only once the user has chosen the list (it has the
// focus), and then as the user's own choice; merely passing over it, the wheel changes nothing and
// goes no further, so the window does not step a band edit with it either.
TEST(ComboBoxTest, TheWheelChangesAClosedListOnlyWhenItHasTheFocus) {
  QWidget window;
  auto* box = new ComboBox(&window);
  auto* elsewhere = new ComboBox(&window);
  elsewhere->move(0, 40);
  box->SetItems({"PEQ", "LSEQ", "HSEQ"});
  box->SetItemIndex(0);
  int changes = 0;
  box->OnChange = [&](ComboBox&) { ++changes; };
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const auto turn = [box](int delta) {
    const QPointF at(box->width() / 2.0, box->height() / 2.0);
    QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::sendEvent(box, &wheel);
    return wheel.isAccepted();
  };

  elsewhere->setFocus();
  EXPECT_TRUE(turn(-120)) << "the wheel went on to the window";
  EXPECT_EQ(box->ItemIndex(), 0);
  EXPECT_EQ(changes, 0);

  box->setFocus();
  EXPECT_TRUE(turn(-120));
  EXPECT_EQ(box->ItemIndex(), 1);
  EXPECT_EQ(changes, 1);
}

}  // namespace
