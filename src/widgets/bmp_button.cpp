/*
 * Draws the picture button and keeps its hover state. Each setter stores a pixmap or colour and
 * repaints. paintEvent picks the picture through Shown from the enabled, down, hover and checked
 * states; the enter, leave and mouse-move events keep the hover flag. Clicks reach OnClick through
 * Qt's clicked signal, so mouse, keyboard and accessibility clicks run the same handler. Arrow
 * keys on a radio button find a neighbour among its parent's direct children and click it.
 */
#include "bmp_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "accessible_controls.h"
#include "theme.h"

BmpButton::BmpButton(const QString& caption, QWidget* parent) : QAbstractButton(parent), captionColor_(Qt::black) {
  setText(caption);
  setFont(theme::UiFont(12));
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // clicked comes from a full press and release inside an enabled button, or from click(), so a
  // disabled button never runs OnClick.
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (OnClick) OnClick(*this);
  });
  InstallControlAccessibility();
}

void BmpButton::SetUp(const QPixmap& picture) {
  up_ = picture;
  update();
}

void BmpButton::SetDown(const QPixmap& picture) {
  down_ = picture;
  update();
}

void BmpButton::SetDisabled(const QPixmap& picture) {
  disabled_ = picture;
  update();
}

void BmpButton::SetStayDown(const QPixmap& picture) {
  stayDown_ = picture;
  update();
}

void BmpButton::SetHot(const QPixmap& picture) {
  hot_ = picture;
  update();
}

void BmpButton::SetCaptionColor(const QColor& color) {
  captionColor_ = color;
  update();
}

void BmpButton::SetWidth(int width) {
  // A fixed width keeps layouts from stretching the button; resize applies the width at once, even
  // outside a layout.
  setFixedWidth(width);
  resize(width, height());
}

QSize BmpButton::sizeHint() const {
  // Without an Up picture the size comes from the caption: its width plus 16 by 22 high, so a
  // caption 40 pixels wide gives 56 by 22.
  if (!up_.isNull()) return up_.deviceIndependentSize().toSize();
  return {fontMetrics().horizontalAdvance(text()) + 16, 22};
}

const QPixmap& BmpButton::Shown() const {
  // A disabled button without a Disabled picture shows Up, which paintEvent then fades.
  if (!isEnabled()) return disabled_.isNull() ? up_ : disabled_;
  // Down without a Down picture shows Up, with the caption drawn a pixel lower by paintEvent.
  if (isDown() && !down_.isNull()) return down_;
  // A checked button (the selected page) keeps its look: its caption is chosen for it.
  if (hovered_ && !isDown() && !isChecked() && !hot_.isNull()) return hot_;
  return up_;
}

void BmpButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QPixmap& picture = Shown();
  // Fades to 45% only when there is no Disabled picture of its own.
  const bool faded = !isEnabled() && disabled_.isNull();
  if (faded) painter.setOpacity(0.45);
  if (!picture.isNull()) painter.drawPixmap(rect(), picture);
  if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
    painter.setOpacity(0.7);
    painter.setPen(QPen(captionColor_, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The ring is inset 2.5 pixels so that the 1-pixel pen lands on whole pixels inside the edge.
    painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
  }
  if (text().isEmpty()) return;
  // The caption of a disabled button is dimmed to 55%, whether or not the picture was faded.
  painter.setOpacity(isEnabled() ? 1.0 : 0.55);
  painter.setPen(captionColor_);
  const QRect textRect = isDown() ? rect().translated(0, 1) : rect();
  painter.drawText(textRect, Qt::AlignCenter, text());
}

// While the mouse holds the button, Qt holds back the leave event until the release; the moves tell
// when the pointer has left, so that the button shows Up rather than Hot.
void BmpButton::mouseMoveEvent(QMouseEvent* event) {
  const bool inside = rect().contains(event->position().toPoint());
  if (inside != hovered_) {
    hovered_ = inside;
    update();
  }
  QAbstractButton::mouseMoveEvent(event);
}

BmpButton* BmpButton::RadioNeighbour(bool forward) const {
  if (!parentWidget()) return nullptr;
  QList<BmpButton*> group;
  // Keeps this button even when it is disabled or hidden, so that its own index is always found;
  // command siblings and disabled or hidden radios are skipped. With siblings A, this, B in child
  // order, forward gives B and backward gives A; past either end the index is out of range and
  // null comes back, so the arrows do not wrap.
  for (BmpButton* b : parentWidget()->findChildren<BmpButton*>(Qt::FindDirectChildrenOnly))
    if (b == this || (b->kind_ == ButtonKind::Radio && b->isEnabled() && !b->isHidden())) group << b;
  const qsizetype at = group.indexOf(const_cast<BmpButton*>(this)) + (forward ? 1 : -1);
  return at >= 0 && at < group.size() ? group[at] : nullptr;
}

void BmpButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    click();
    return;
  }
  const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
  // Other buttons, and keys other than the arrows, go to QAbstractButton, which handles Space and
  // moves the focus on arrows.
  if (kind_ != ButtonKind::Radio || !(forward || key == Qt::Key_Left || key == Qt::Key_Up))
    return QAbstractButton::keyPressEvent(event);
  if (BmpButton* next = RadioNeighbour(forward)) {
    // The focus moves first, so the neighbour already has it when its click handler runs; at the
    // group's end nothing happens.
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    next->click();
  }
}

void BmpButton::enterEvent(QEnterEvent* event) {
  // Hover is set on entry and cleared on leaving, so Shown can switch between Hot and Up.
  hovered_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void BmpButton::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}
