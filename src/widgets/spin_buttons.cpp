/*
 * Implements the arrow pair: a left press picks a half by its y position, fires once straight
 * away, and arms repeat_ to fire again after FirstRepeatMs and then every RepeatMs. held_ is the
 * state shared by the mouse handlers, the timer and painting. Release is the one place that stops
 * the timer and clears held_, and each path that can lose the mouse (release, deactivation,
 * disabling, hiding, an overlay) calls it.
 */
#include "spin_buttons.h"

#include <QApplication>
#include <cstdlib>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include "accessible_controls.h"
#include "theme.h"

namespace {
// Delay before the first repeat; Repeat then shortens the interval to RepeatMs, and the next press
// starts again at this delay.
constexpr int FirstRepeatMs = 400;
constexpr int RepeatMs = 80;
}  // namespace

SpinButtons::SpinButtons(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(&repeat_, &QTimer::timeout, this, &SpinButtons::Repeat);
  InstallControlAccessibility();
}

void SpinButtons::Step(bool up) {
  if (up && OnUpRightClick) OnUpRightClick(*this);
  if (!up && OnDownLeftClick) OnDownLeftClick(*this);
}

void SpinButtons::Fire() {
  if (held_ != Half::None) Step(held_ == Half::UpRight);
}

// A dialog or a menu of another window has taken the mouse.
bool SpinButtons::Overlaid() const {
  const QWidget* modal = QApplication::activeModalWidget();
  const QWidget* popup = QApplication::activePopupWidget();
  return (modal && modal != window()) || (popup && popup != window());
}

void SpinButtons::Repeat() {
  // Checked on each tick: while a modal dialog or popup of another window is active, the hold ends
  // instead of stepping.
  if (Overlaid()) return Release();
  repeat_.setInterval(RepeatMs);
  Fire();
}

void SpinButtons::Release() {
  repeat_.stop();
  // The timer is stopped even when nothing is held; the repaint happens only when a half was shown
  // pressed.
  if (held_ == Half::None) return;
  held_ = Half::None;
  update();
}

void SpinButtons::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // The upper half when y is below the middle: for a height of 20, y from 0 to just under 10 picks
  // the upper half, 10 and above the lower.
  held_ = event->position().y() < height() / 2.0 ? Half::UpRight : Half::DownLeft;
  update();
  // Armed before the first event runs, so that a hold its handler ends stays ended: a dialog the
  // handler opens deactivates the window and takes the release with it.
  repeat_.start(FirstRepeatMs);
  Fire();
}

void SpinButtons::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  Release();
}

bool SpinButtons::event(QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate) Release();
  return QWidget::event(event);
}

void SpinButtons::wheelEvent(QWheelEvent* event) {
  // wheel_ turns the angle delta into a signed count of whole notches; each notch is one Step,
  // upward when positive. The event is accepted so it does not reach the parent.
  const int notches = wheel_.Add(event->angleDelta().y());
  for (int i = 0; i < std::abs(notches); ++i) Step(notches > 0);
  event->accept();
}

void SpinButtons::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange && !isEnabled()) Release();
  QWidget::changeEvent(event);
}

void SpinButtons::hideEvent(QHideEvent* event) {
  Release();
  QWidget::hideEvent(event);
}

void SpinButtons::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Each half is inset half a pixel so its one-pixel outline is sharp, and the held half gets the
  // darker gradient. Triangles reach at most 3.5 to each side and 2.5 tall: at 13×20, half is 10
  // and both caps apply.
  const qreal half = height() / 2.0;
  const QRectF halves[2] = {QRectF(0.5, 0.5, width() - 1.0, half - 1.0),
                            QRectF(0.5, half + 0.5, width() - 1.0, half - 1.0)};
  const QColor arrow = isEnabled() ? QColor(20, 34, 64) : QColor(130, 136, 150);
  for (int i = 0; i < 2; ++i) {
    const bool down = held_ == (i == 0 ? Half::UpRight : Half::DownLeft);
    QLinearGradient fill(halves[i].topLeft(), halves[i].bottomLeft());
    fill.setColorAt(0, down ? QColor(170, 186, 210) : QColor(238, 242, 250));
    fill.setColorAt(1, down ? QColor(214, 224, 238) : QColor(190, 202, 220));
    painter.setPen(QPen(QColor(72, 90, 122), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(halves[i], 2, 2);
    const QPointF c = halves[i].center();
    const qreal w = qMin<qreal>(3.5, width() / 3.0), h = qMin<qreal>(2.5, halves[i].height() / 3.0);
    QPainterPath triangle;
    if (i == 0) {
      triangle.moveTo(c.x() - w, c.y() + h / 2 + 0.5);
      triangle.lineTo(c.x() + w, c.y() + h / 2 + 0.5);
      triangle.lineTo(c.x(), c.y() - h / 2 - 0.5);
    } else {
      triangle.moveTo(c.x() - w, c.y() - h / 2 - 0.5);
      triangle.lineTo(c.x() + w, c.y() - h / 2 - 0.5);
      triangle.lineTo(c.x(), c.y() + h / 2 + 0.5);
    }
    triangle.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(arrow);
    painter.drawPath(triangle);
  }
}
