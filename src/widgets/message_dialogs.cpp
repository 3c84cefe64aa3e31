#include "message_dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include "language.h"

namespace {

// The buttons a box can carry, each with its caption.
struct BoxButton {
  QMessageBox::StandardButton button;
  const char* caption;
};
constexpr BoxButton BoxButtons[]{{QMessageBox::Ok, QT_TRANSLATE_NOOP("Panel", "OK")},
                                 {QMessageBox::Cancel, QT_TRANSLATE_NOOP("Panel", "Cancel")},
                                 {QMessageBox::Yes, QT_TRANSLATE_NOOP("Panel", "Yes")},
                                 {QMessageBox::No, QT_TRANSLATE_NOOP("Panel", "No")}};

}  // namespace

DialogAnswer MessageDialogs::Show(const std::string& caption, const std::string& text, DialogButtons buttons) {
  QMessageBox box(owner_);
  // A fixed text is looked up whole; a composed one comes already in the language, and stays as it is.
  box.setWindowTitle(Tr(PanelContext, caption));
  box.setText(Tr(PanelContext, text));
  // Messages are plain boxes; only a question carries an icon.
  box.setIcon(buttons == DialogButtons::Ok ? QMessageBox::NoIcon : QMessageBox::Question);
  switch (buttons) {
    case DialogButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case DialogButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Ok);
      break;
    case DialogButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      break;
  }
  for (const BoxButton& b : BoxButtons)
    if (QAbstractButton* shown = box.button(b.button)) shown->setText(Tr(PanelContext, b.caption));
  switch (box.exec()) {
    case QMessageBox::Yes: return DialogAnswer::Yes;
    case QMessageBox::No: return DialogAnswer::No;
    case QMessageBox::Cancel: return DialogAnswer::Cancel;
    case QMessageBox::Ok: return DialogAnswer::Ok;
    default:  // closed without a button: the cautious answer
      return buttons == DialogButtons::YesNo      ? DialogAnswer::No
             : buttons == DialogButtons::OkCancel ? DialogAnswer::Cancel
                                                  : DialogAnswer::Ok;
  }
}

void MessageDialogs::Pause(int milliseconds) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}
