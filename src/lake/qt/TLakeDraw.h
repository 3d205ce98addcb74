#pragma once
// The lake view in the main window: shows the game's off-screen lake surface
// (crisp whole-number scaling on high-density screens), scrolls it with thumb
// tracking, tells the game its client size and hands mouse presses and
// releases on the lake to the game. Over its copy of the surface it paints
// the strike ring and the cast's reach marker under the mouse; following the
// mouse changes nothing in the game.

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

class QPainter;

namespace lwk {

class Game;

class TLakeDraw : public QAbstractScrollArea {
  Q_OBJECT
 public:
  TLakeDraw(lwk::Game& game, QWidget* parent);

  // View-relative lake pixels of a mouse press and release on the lake.
  std::function<void(int x, int y)> onMouseDown;
  std::function<void(int x, int y)> onMouseUp;

  // Whole device pixels per lake pixel (1 on ordinary screens).
  int pixelScale() const;
  // A widget point as a view-relative lake pixel.
  QPoint toLakePixel(QPoint widgetPos) const;
  // Brings the scroll bars in line with the view's first visible cell.
  void syncScrollBars();
  // The surface changed in this view-relative rectangle (lake pixels).
  void surfaceChanged(const QRect& r);
  // The game's view changed: the strike ring and the reach marker are
  // painted again where they moved, came or went.
  void overlayChanged();
  // Where the reach marker and the strike ring show now, in lake pixels
  // (empty when they do not).
  QRect markerRect() const { return markerShown_; }
  QRect ringRect() const { return ringShown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void scrolled();
  // Tells the game the client size the view has or will have when shown:
  // the window lays the view out while it is still hidden, and the first
  // lake is centred before it shows.
  void tellViewSize();
  // A rectangle of lake pixels as widget pixels, for an update.
  QRect toWidget(const QRect& lakeRect) const;
  void paintOverlay(QPainter& p);
  QRect currentMarkerRect() const;
  QRect currentRingRect() const;
  lwk::Game& game_;
  bool syncing_ = false;
  // The mouse over the lake, in lake pixels.
  bool mouseOver_ = false;
  QPoint mouse_;
  QRect markerShown_;
  bool markerGreyed_ = false;
  QRect ringShown_;
  // The strike ring pulses while it shows.
  QTimer ringPulse_;
  QElapsedTimer ringClock_;
};

}  // namespace lwk
