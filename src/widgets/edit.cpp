#include "edit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

#include "theme.h"

Edit::Edit(QWidget* parent) : QLineEdit(parent), frameColor_(theme::EditFrame) {
  setFrame(false);
  setTextMargins(3, 0, 2, 0);
  setFont(theme::UiFont(12));
  QPalette p = palette();
  p.setColor(QPalette::Base, theme::EditFill);
  p.setColor(QPalette::Text, theme::EditText);
  p.setColor(QPalette::Disabled, QPalette::Base, theme::DisabledFill);
  p.setColor(QPalette::Disabled, QPalette::Text, theme::DisabledText);
  setPalette(p);
  setAutoFillBackground(true);
}

void Edit::SetFrameColor(const QColor& color) {
  frameColor_ = color;
  update();
}

void Edit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  painter.setPen(QPen(isEnabled() ? frameColor_ : frameColor_.lighter(130), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

namespace {

// Ctrl or Meta makes a key a shortcut, unless Alt comes with it and a character is typed: AltGr.
bool IsShortcut(const QKeyEvent* event, QChar typed) {
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if (!(modifiers & (Qt::ControlModifier | Qt::MetaModifier))) return false;
  return !(modifiers & Qt::AltModifier) || !typed.isPrint();
}

// The character the key types, or none for a command.
QChar CharacterOf(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QChar(13);
    case Qt::Key_Backspace: return QChar(8);
    default: break;
  }
  const QChar typed = event->text().isEmpty() ? QChar() : event->text().front();
  if (!typed.isPrint() || IsShortcut(event, typed)) return QChar();
  return typed;
}

// A full-width form stands for its plain character.
QChar Plain(QChar key) {
  if (key.decompositionTag() != QChar::Wide) return key;
  const QString plain = key.decomposition();
  return plain.size() == 1 ? plain.front() : key;
}

}  // namespace

// One character at a time, so that a handler that looks at the text sees what typing would show it.
void Edit::TypeIn(const QString& text) {
  if (!OnKeyPress) return insert(text);
  for (QChar key : text) {
    key = Plain(key);
    OnKeyPress(*this, key);
    if (key.isPrint()) insert(QString(key));
  }
}

// A commit ends the composition (taking what it replaces away) and is then typed in like a paste;
// a composition that goes on after it shows again.
void Edit::inputMethodEvent(QInputMethodEvent* event) {
  if (!OnKeyPress || event->commitString().isEmpty() || isReadOnly()) return QLineEdit::inputMethodEvent(event);
  QInputMethodEvent ended;
  ended.setCommitString(QString(), event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&ended);
  TypeIn(event->commitString());
  if (!event->preeditString().isEmpty()) {
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composing);
  }
  event->accept();
}

void Edit::keyPressEvent(QKeyEvent* event) {
  if (OnKeyDown) OnKeyDown(*this, event->key());
  // The Paste keys are a command, not a character: what they bring is typed in.
  if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
    TypeIn(QGuiApplication::clipboard()->text());
    event->accept();
    return;
  }
  const QChar original = CharacterOf(event);
  if (!original.isNull() && OnKeyPress) {
    QChar key = Plain(original);
    OnKeyPress(*this, key);
    if (key.isNull()) {
      event->accept();
      return;
    }
    if (key != original) {
      if (key.isPrint()) insert(QString(key));
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void Edit::mouseReleaseEvent(QMouseEvent* event) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
    deselect();
    TypeIn(clipboard->text(QClipboard::Selection));
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick) OnClick(*this);
}

void Edit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Leaving the window or opening a menu is not leaving the edit.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  if (OnExit) OnExit(*this);
}

void Edit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // Qt's Paste entry runs QLineEdit::paste, which would take the clipboard in untyped. Which entry it
  // is shows by its connection, made in the one form or the other depending on the Qt version.
  for (QAction* action : menu->actions()) {
    if (disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
        disconnect(action, SIGNAL(triggered()), this, SLOT(paste())))
      connect(action, &QAction::triggered, this, [this] { TypeIn(QGuiApplication::clipboard()->text()); });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void Edit::dropEvent(QDropEvent* event) {
  // A drop from the edit itself only moves text that is already in it.
  if (event->source() == this || isReadOnly() || !event->mimeData()->hasText()) return QLineEdit::dropEvent(event);
  event->acceptProposedAction();
  setCursorPosition(cursorPositionAt(event->position().toPoint()));
  TypeIn(event->mimeData()->text());
  // Hides the drop caret that QLineEdit showed while the text was dragged over it.
  QDragLeaveEvent over;
  QLineEdit::dragLeaveEvent(&over);
}
