/*
 * Paints and drives a slider whose range always begins at 0. Positions map to pixels along a
 * travel span: TravelStart is half the thumb, TravelLength the rest of the widget, and PositionAt
 * and CentreAt convert between them, with a vertical slider counted from the bottom. Painting, hit
 * tests and size hints all go through ThumbExtent, so a thumb picture of another size changes them
 * together. Every change of the value reaches OnChange through valueChanged.
 */
#include "track_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "accessible_controls.h"
#include "pictures.h"
#include "theme.h"

namespace {
constexpr int DefaultMax = 10;
}  // namespace

TrackBar::TrackBar(Qt::Orientation orientation, QWidget* parent)
    : QAbstractSlider(parent), accent_(theme::ChannelAccent) {
  setOrientation(orientation);
  setRange(0, DefaultMax);
  thumb_ = ThumbPicture(orientation, accent_, true);
  thumbDisabled_ = ThumbPicture(orientation, accent_, false);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(orientation == Qt::Horizontal ? QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed)
                                              : QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding));
  // valueChanged is the one signal every change of the position goes through, synchronously.
  connect(this, &QAbstractSlider::valueChanged, this, [this] {
    if (OnChange) OnChange(*this);
  });
  InstallControlAccessibility();
}

void TrackBar::SetValueReadout(QWidget* readout, const QString& unit) {
  // readout_ is a QPointer, so it reads as null once that widget is destroyed.
  readout_ = readout;
  unit_ = unit;
}

void TrackBar::sliderChange(SliderChange change) {
  if (change == SliderRangeChange) {
    // The handlers count positions from 0; a range set from outside is brought back to start there.
    if (minimum() != 0) return setRange(0, qMax(0, maximum()));
    // A tenth of the maximum, at least 1: Max 10 gives 1, Max 5 gives 1, Max 250 gives 25.
    setPageStep(qMax(1, maximum() / 10));
  }
  QAbstractSlider::sliderChange(change);
}

void TrackBar::SetSliderPicture(const QPixmap& picture) {
  thumb_ = picture;
  update();
}

void TrackBar::SetSliderPictureDisabled(const QPixmap& picture) {
  thumbDisabled_ = picture;
  update();
}

void TrackBar::SetAccent(const QColor& accent) {
  accent_ = accent;
  // Rebuilds both thumbs from the accent, replacing any picture given through SetSliderPicture.
  thumb_ = ThumbPicture(orientation(), accent_, true);
  thumbDisabled_ = ThumbPicture(orientation(), accent_, false);
  update();
}

QSize TrackBar::ThumbExtent() const {
  // The picture's logical size, so a 20×36 pixmap at ratio 2 counts as 10×18; with no picture, the
  // default thumb size.
  return thumb_.isNull() ? ThumbSize(orientation()) : thumb_.deviceIndependentSize().toSize();
}

QSize TrackBar::sizeHint() const {
  return orientation() == Qt::Horizontal ? QSize(120, ThumbExtent().height() + 2)
                                         : QSize(ThumbExtent().width() + 2, 100);
}

QSize TrackBar::minimumSizeHint() const {
  return orientation() == Qt::Horizontal ? QSize(40, ThumbExtent().height() + 2) : QSize(ThumbExtent().width() + 2, 40);
}

int TrackBar::TravelStart() const {
  const QSize t = ThumbExtent();
  return orientation() == Qt::Horizontal ? t.width() / 2 : t.height() / 2;
}

int TrackBar::TravelLength() const {
  const QSize t = ThumbExtent();
  const int length = orientation() == Qt::Horizontal ? width() - t.width() : height() - t.height();
  // At least 1, so PositionAt never divides by zero when the widget is no longer than the thumb.
  return qMax(1, length);
}

int TrackBar::PositionAt(QPoint point) const {
  const int along =
      orientation() == Qt::Horizontal ? point.x() - TravelStart() : TravelStart() + TravelLength() - point.y();
  const double fraction = qBound(0.0, double(along) / TravelLength(), 1.0);
  return qRound(fraction * maximum());
}

int TrackBar::CentreAt(int position) const {
  const int max = maximum();
  // Out-of-range positions are clamped, and a Max of 0 puts the thumb at the start. Position 3 of
  // 10 over a length of 120 is offset 36: centre 41 horizontally, or 5 + 120 - 36 = 89 vertically.
  const int offset = max == 0 ? 0 : int(qRound(double(qBound(0, position, max)) / max * TravelLength()));
  return orientation() == Qt::Horizontal ? TravelStart() + offset : TravelStart() + TravelLength() - offset;
}

QRect TrackBar::ThumbRect() const {
  const QSize t = ThumbExtent();
  // sliderPosition rather than value, so the thumb follows a drag even before the drag's position
  // has become the value.
  const int centre = CentreAt(sliderPosition());
  if (orientation() == Qt::Horizontal)
    return QRect(centre - t.width() / 2, (height() - t.height()) / 2, t.width(), t.height());
  return QRect((width() - t.width()) / 2, centre - t.height() / 2, t.width(), t.height());
}

void TrackBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRect thumb = ThumbRect();
  const bool enabled = isEnabled();
  QRectF groove, filled;
  if (orientation() == Qt::Horizontal) {
    const qreal y = height() / 2.0 - 2.5;
    // The groove runs 3 pixels past each end of the travel and is 5 thick, centred across; the
    // filled part reaches from the 0 end to the thumb's centre, and for a vertical slider that end
    // is the bottom.
    groove = QRectF(TravelStart() - 3, y, TravelLength() + 6, 5);
    filled = QRectF(groove.left(), y, thumb.center().x() - groove.left(), 5);
  } else {
    const qreal x = width() / 2.0 - 2.5;
    groove = QRectF(x, TravelStart() - 3, 5, TravelLength() + 6);
    filled = QRectF(x, thumb.center().y(), 5, groove.bottom() - thumb.center().y());
  }
  painter.setPen(QPen(theme::TrackBorder, 1));
  painter.setBrush(theme::TrackGroove);
  painter.drawRoundedRect(groove, 2.5, 2.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(enabled ? accent_ : QColor(110, 116, 130));
  painter.drawRoundedRect(filled.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
  // Without a disabled picture, the enabled one is drawn.
  const QPixmap& picture = enabled || thumbDisabled_.isNull() ? thumb_ : thumbDisabled_;
  painter.drawPixmap(thumb, picture);
  if (hasFocus()) {
    painter.setPen(QPen(QColor(255, 255, 255, 120), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(thumb).adjusted(-1.5, -1.5, 1.5, 1.5), 3, 3);
  }
}

void TrackBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractSlider::mousePressEvent(event);
  // A press on the thumb grabs it where it was hit; a press beside it jumps there first.
  const QPoint point = event->position().toPoint();
  const QRect thumb = ThumbRect();
  // The centre as top-left plus half the size undoes exactly the placement ThumbRect makes.
  const QPoint centre = thumb.topLeft() + QPoint(thumb.width() / 2, thumb.height() / 2);
  if (thumb.contains(point)) {
    // Keeping the offset stops the thumb from jumping to put its centre under the pointer;
    // mouseMoveEvent subtracts it.
    grabOffset_ = point - centre;
  } else {
    grabOffset_ = QPoint();
    setSliderPosition(PositionAt(point));
  }
  setSliderDown(true);
}

void TrackBar::mouseMoveEvent(QMouseEvent* event) {
  if (isSliderDown() && (event->buttons() & Qt::LeftButton))
    setSliderPosition(PositionAt(event->position().toPoint() - grabOffset_));
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) setSliderDown(false);
}

// The wheel over a slider moves that slider, one position per notch, up for a turn away from the
// user; it never passes on to the window, which would step a band edit instead.
void TrackBar::wheelEvent(QWheelEvent* event) {
  const QPoint turn = event->angleDelta();
  // A sideways-only wheel turn is used when there is no vertical one, and inverted controls flip
  // the sign. SetPosition goes through setValue, which keeps the result inside 0..Max.
  const int delta = turn.y() != 0 ? turn.y() : turn.x();
  const int notches = wheel_.Add(invertedControls() ? -delta : delta);
  if (notches != 0) SetPosition(Position() + notches);
  event->accept();
}
