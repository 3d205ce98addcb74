#include "lake/qt/TLakeDraw.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "fishing/Cast.h"
#include "lake/LakeViewRules.h"
#include "shell/Game.h"

namespace lwk {

namespace {

// The strike ring: a ripple that grows from the bait and starts again, in
// yellow on a dark rim so it shows on every water colour.
constexpr int kRingPulseMs = 30;
constexpr int kRingCycleMs = 360;
constexpr double kRingInner = 8;
constexpr double kRingOuter = 20;
constexpr int kRingBox = 25;  // half the side of the square it covers, rim included
// The reach marker: a small cross in a circle, white on a dark rim, grey
// with a slash where the cast would be refused.
constexpr double kMarkerRadius = 4.5;
constexpr int kMarkerBox = 9;

const QColor kRim(0, 0, 0, 210);
const QColor kRingColour(255, 226, 0);
const QColor kMarkerColour(255, 255, 255);
const QColor kGreyedColour(190, 190, 190);
const QColor kGreyedRim(0, 0, 0, 150);

void RimmedCircle(QPainter& p, QPointF c, double r, const QColor& colour, const QColor& rim, double width) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(rim, width + 2.5));
  p.drawEllipse(c, r, r);
  p.setPen(QPen(colour, width));
  p.drawEllipse(c, r, r);
}

void RimmedLines(QPainter& p, const QVector<QLineF>& lines, const QColor& colour, const QColor& rim, double width) {
  p.setPen(QPen(rim, width + 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLines(lines);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLines(lines);
}

}  // namespace

TLakeDraw::TLakeDraw(Game& game, QWidget* parent) : QAbstractScrollArea(parent), game_(game) {
  setObjectName("Lake");
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The view paints every pixel itself: no background erase, no flicker.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAttribute(Qt::WA_NoSystemBackground);
  horizontalScrollBar()->setTracking(true);
  verticalScrollBar()->setTracking(true);
  horizontalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setSingleStep(1);
  if (parent) parent->installEventFilter(this);
  viewport()->setMouseTracking(true);
  ringPulse_.setInterval(kRingPulseMs);
  connect(&ringPulse_, &QTimer::timeout, this, [this] {
    if (!ringShown_.isEmpty()) viewport()->update(toWidget(ringShown_));
  });
  syncScrollBars();
}

bool TLakeDraw::eventFilter(QObject* watched, QEvent* event) {
  // The window's layout pass sets this view's geometry; a hidden widget
  // gets no resize event for it, so read the geometry once the pass is done.
  if (event->type() == QEvent::Resize && !isVisible())
    QMetaObject::invokeMethod(
        this, [this] { tellViewSize(); }, Qt::QueuedConnection);
  return QAbstractScrollArea::eventFilter(watched, event);
}

void TLakeDraw::tellViewSize() {
  QSize s = viewport()->size();
  if (!isVisible()) {
    // Both scroll bars are always shown; the viewport is laid out on show.
    s = QSize(width() - verticalScrollBar()->sizeHint().width(), height() - horizontalScrollBar()->sizeHint().height());
  }
  const double f = devicePixelRatioF() / pixelScale();
  LakeViewResized(game_, static_cast<int>(std::floor(s.width() * f)), static_cast<int>(std::floor(s.height() * f)));
  syncScrollBars();
  viewport()->update();
}

int TLakeDraw::pixelScale() const {
  return std::max(1, static_cast<int>(std::floor(devicePixelRatioF())));
}

QPoint TLakeDraw::toLakePixel(QPoint p) const {
  const double f = devicePixelRatioF() / pixelScale();
  return {static_cast<int>(std::floor(p.x() * f)), static_cast<int>(std::floor(p.y() * f))};
}

void TLakeDraw::syncScrollBars() {
  syncing_ = true;
  const LakeView& v = game_.lakeView;
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* vb = verticalScrollBar();
  h->setRange(0, std::max(0, v.colCount() - v.visibleColCount()));
  vb->setRange(0, std::max(0, v.rowCount() - v.visibleRowCount()));
  h->setPageStep(std::max(1, v.visibleColCount()));
  vb->setPageStep(std::max(1, v.visibleRowCount()));
  h->setValue(v.leftCol());
  vb->setValue(v.topRow());
  syncing_ = false;
}

QRect TLakeDraw::toWidget(const QRect& r) const {
  const double f = pixelScale() / devicePixelRatioF();  // lake pixels to widget pixels
  return QRect(static_cast<int>(std::floor(r.x() * f)), static_cast<int>(std::floor(r.y() * f)),
               static_cast<int>(std::ceil(r.width() * f)) + 1, static_cast<int>(std::ceil(r.height() * f)) + 1);
}

void TLakeDraw::surfaceChanged(const QRect& r) {
  viewport()->update(toWidget(r));
}

QRect TLakeDraw::currentMarkerRect() const {
  if (!mouseOver_) return {};
  const auto mark = CastReachMarker(game_, mouse_);
  if (!mark) return {};
  return QRect(mark->at.x() - kMarkerBox, mark->at.y() - kMarkerBox, 2 * kMarkerBox + 1, 2 * kMarkerBox + 1);
}

QRect TLakeDraw::currentRingRect() const {
  const LakeOverlay& o = game_.view.overlay;
  if (!o.strikeRing) return {};
  return QRect(o.strikeX - kRingBox, o.strikeY - kRingBox, 2 * kRingBox + 1, 2 * kRingBox + 1);
}

void TLakeDraw::overlayChanged() {
  const QRect marker = currentMarkerRect();
  // A marker that greys or clears where it stands is painted again too.
  const auto mark = mouseOver_ ? CastReachMarker(game_, mouse_) : std::nullopt;
  const bool greyed = mark && mark->greyed;
  if (marker != markerShown_ || greyed != markerGreyed_) {
    markerGreyed_ = greyed;
    if (!markerShown_.isEmpty()) viewport()->update(toWidget(markerShown_));
    if (!marker.isEmpty()) viewport()->update(toWidget(marker));
    markerShown_ = marker;
  }
  const QRect ring = currentRingRect();
  if (ring != ringShown_) {
    if (!ringShown_.isEmpty()) viewport()->update(toWidget(ringShown_));
    if (!ring.isEmpty()) viewport()->update(toWidget(ring));
    if (ringShown_.isEmpty() && !ring.isEmpty()) ringClock_.start();
    ringShown_ = ring;
  }
  if (ringShown_.isEmpty())
    ringPulse_.stop();
  else if (!ringPulse_.isActive())
    ringPulse_.start();
}

void TLakeDraw::paintOverlay(QPainter& p) {
  const double f = pixelScale() / devicePixelRatioF();
  p.save();
  p.scale(f, f);
  p.setRenderHint(QPainter::Antialiasing, true);
  const LakeOverlay& o = game_.view.overlay;
  if (o.strikeRing && !ringShown_.isEmpty()) {
    const QPointF c(o.strikeX + 0.5, o.strikeY + 0.5);
    const double phase =
        ringClock_.isValid() ? static_cast<double>(ringClock_.elapsed() % kRingCycleMs) / kRingCycleMs : 0.0;
    // A steady ring round the bait, and a ripple running out from it.
    RimmedCircle(p, c, kRingInner, kRingColour, kRim, 2.5);
    RimmedCircle(p, c, kRingInner + (kRingOuter - kRingInner) * phase, kRingColour, kRim, 2.0);
  }
  if (!markerShown_.isEmpty()) {
    if (const auto mark = CastReachMarker(game_, mouse_)) {
      const QPointF c(mark->at.x() + 0.5, mark->at.y() + 0.5);
      const QColor& colour = mark->greyed ? kGreyedColour : kMarkerColour;
      const QColor& rim = mark->greyed ? kGreyedRim : kRim;
      const double r = kMarkerRadius;
      RimmedCircle(p, c, r, colour, rim, 1.6);
      QVector<QLineF> lines;
      if (mark->greyed) {
        // A slash across: no cast there.
        lines << QLineF(c + QPointF(-r - 2, r + 2), c + QPointF(r + 2, -r - 2));
      } else {
        lines << QLineF(c + QPointF(-r - 3, 0), c + QPointF(-r + 2, 0))
              << QLineF(c + QPointF(r - 2, 0), c + QPointF(r + 3, 0))
              << QLineF(c + QPointF(0, -r - 3), c + QPointF(0, -r + 2))
              << QLineF(c + QPointF(0, r - 2), c + QPointF(0, r + 3));
      }
      RimmedLines(p, lines, colour, rim, 1.6);
    }
  }
  p.restore();
}

void TLakeDraw::paintEvent(QPaintEvent*) {
  syncScrollBars();
  QPainter p(viewport());
  QImage shown = game_.lakeView.surface();  // shared, not copied
  // One lake pixel covers a whole number of device pixels: nearest neighbour.
  shown.setDevicePixelRatio(devicePixelRatioF() / pixelScale());
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(0, 0, shown);
  // Over the copy only: the surface itself stays as the rules drew it.
  paintOverlay(p);
}

void TLakeDraw::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  tellViewSize();
}

void TLakeDraw::scrollContentsBy(int, int) {
  scrolled();
}

void TLakeDraw::scrolled() {
  if (syncing_) return;
  ScrollLakeView(game_, horizontalScrollBar()->value(), verticalScrollBar()->value());
  viewport()->update();
}

void TLakeDraw::mousePressEvent(QMouseEvent* event) {
  game_.UserInput();
  const QPoint p = toLakePixel(event->position().toPoint());
  if (onMouseDown) onMouseDown(p.x(), p.y());
}

void TLakeDraw::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = toLakePixel(event->position().toPoint());
  if (onMouseUp) onMouseUp(p.x(), p.y());
}

void TLakeDraw::mouseMoveEvent(QMouseEvent* event) {
  mouseOver_ = true;
  mouse_ = toLakePixel(event->position().toPoint());
  overlayChanged();
}

bool TLakeDraw::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Leave) {
    mouseOver_ = false;
    overlayChanged();
  }
  return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace lwk
