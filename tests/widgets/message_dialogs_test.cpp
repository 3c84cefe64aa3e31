/*
 * Checks that MessageDialogs::Show returns the answer that matches the button pressed, shows its
 * caption, text and icon, and translates the box into the chosen language, and that Pause waits
 * without serving the event loop. Each box is answered by a zero-delay single-shot timer armed
 * before Show. The timer can only fire once an event loop turns, so it runs inside the box's own
 * modal loop, where it finds the box as the active modal widget.
 */
#include "message_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "language.h"

namespace {

// Answers the message box that is about to open by pressing one of its buttons (or none: Escape).
void AnswerNextBox(QMessageBox::StandardButton press, QString* caption = nullptr, QString* text = nullptr,
                   QMessageBox::Icon* icon = nullptr) {
  // Captured by value, so the lambda keeps the button and the out-pointers after this function
  // returns; the pointed-to locals must still exist when it fires, which holds while the caller is
  // inside Show.
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // ASSERT_NE only returns from the lambda; with no modal box nothing is answered.
    ASSERT_NE(box, nullptr);
    if (caption) *caption = box->windowTitle();
    if (text) *text = box->text();
    if (icon) *icon = box->icon();
    // NoButton stands for closing the box without a choice: reject() is what Escape does.
    if (press == QMessageBox::NoButton)
      box->reject();
    else
      box->button(press)->click();
  });
}

TEST(MessageDialogsTest, ShowsTheMessageAndReturnsTheButtonPressed) {
  struct Case {
    DialogButtons buttons;
    QMessageBox::StandardButton press;
    DialogAnswer answer;
  };
  // A message is a plain box; only a question carries an icon.
  const Case cases[] = {
      {DialogButtons::Ok, QMessageBox::Ok, DialogAnswer::Ok},
      {DialogButtons::OkCancel, QMessageBox::Ok, DialogAnswer::Ok},
      {DialogButtons::OkCancel, QMessageBox::Cancel, DialogAnswer::Cancel},
      {DialogButtons::YesNo, QMessageBox::Yes, DialogAnswer::Yes},
      {DialogButtons::YesNo, QMessageBox::No, DialogAnswer::No},
      // Closed without a button: the answer that changes nothing.
      {DialogButtons::YesNo, QMessageBox::NoButton, DialogAnswer::No},
      {DialogButtons::OkCancel, QMessageBox::NoButton, DialogAnswer::Cancel},
  };
  MessageDialogs dialogs;
  for (const Case& c : cases) {
    QString caption, text;
    // Starts at Warning, which no case expects, so an icon that was never read cannot pass.
    QMessageBox::Icon icon = QMessageBox::Warning;
    AnswerNextBox(c.press, &caption, &text, &icon);
    EXPECT_EQ(dialogs.Show("prompt", "文件不存在", c.buttons), c.answer);
    EXPECT_EQ(caption, QStringLiteral("prompt"));
    EXPECT_EQ(text, QString::fromUtf8("文件不存在"));
    // An Ok-only box is a message with no icon; every other button set is a question.
    EXPECT_EQ(icon, c.buttons == DialogButtons::Ok ? QMessageBox::NoIcon : QMessageBox::Question);
  }
}

// A box's title, text and buttons read in the language chosen; Original shows them as written.
TEST(MessageDialogsTest, ABoxSpeaksTheLanguageChosen) {
  const struct {
    Language language;
    const char* caption;
    const char* text;
    const char* yes;
    const char* no;
  } cases[] = {
      {Language::Original, "prompt", "文件不存在", "Yes", "No"},
      {Language::English, "Notice", "File not found", "Yes", "No"},
      {Language::Chinese, "提示", "文件不存在", "是", "否"},
  };
  MessageDialogs dialogs;
  for (const auto& c : cases) {
    // Tags any failure in this pass with the language's code.
    SCOPED_TRACE(LanguageCode(c.language));
    UseLanguage(c.language);
    QString caption, text, yes, no;
    // Taken by reference: the lambda fires while the Show below is still open, so this pass's
    // locals are still live.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      caption = box->windowTitle();
      text = box->text();
      yes = box->button(QMessageBox::Yes)->text();
      no = box->button(QMessageBox::No)->text();
      box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(dialogs.Show("prompt", "文件不存在", DialogButtons::YesNo), DialogAnswer::No);
    EXPECT_EQ(caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(text, QString::fromUtf8(c.text));
    EXPECT_EQ(yes, QString::fromUtf8(c.yes));
    EXPECT_EQ(no, QString::fromUtf8(c.no));
  }
  // Puts back the untranslated language so that later tests do not inherit the last case's
  // Chinese.
  UseLanguage(Language::Original);
}

TEST(MessageDialogsTest, APauseWaitsWithoutRunningTimers) {
  MessageDialogs dialogs;
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  // A zero-interval timer fires on every turn of the event loop, so a tick count still at zero
  // shows that Pause never turned it.
  timer.start(0);
  QElapsedTimer clock;
  clock.start();
  dialogs.Pause(20);
  EXPECT_GE(clock.elapsed(), 20);
  EXPECT_EQ(ticks, 0);
}

}  // namespace
