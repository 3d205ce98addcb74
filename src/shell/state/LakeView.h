#pragma once
// The lake view's drawing surface: an off-screen picture of the visible part
// of the lake. Tiles, the boat, the traffic, splashes and the cast line are
// drawn into it; the water test reads its pixels; the window only copies it
// to the screen. Exposing the window never wipes a sprite.

#include <QImage>

#include "shell/CellGrid.h"

class QPainter;

namespace lwk {

struct Pictures;
class Port;

class LakeView {
 public:
  // Size of the view's client area in pixels; the surface is rebuilt and
  // every visible tile repainted.
  void setViewSize(int width, int height);
  int width() const { return surface_.width(); }
  int height() const { return surface_.height(); }

  int leftCol() const { return leftCol_; }
  int topRow() const { return topRow_; }
  // Whole tiles that fit in the client area.
  int visibleColCount() const;
  int visibleRowCount() const;
  int colCount() const { return kLakeCells; }
  int rowCount() const { return kLakeCells; }

  // Scrolls so that (col, row) is the first visible cell, clamped to the
  // grid (never beyond the last whole page), and repaints (unless a lake is
  // loading). Returns true when it moved. The surface alone: ScrollLakeView
  // (lake/LakeViewRules.h) also keeps the boat on its lake spot, and is what
  // the game calls.
  bool scrollTo(int col, int row);

  // Repaints every visible tile from the grid (unless suppressed).
  void paintAll();
  // Draws the segment with the view's pen, exclusive-or: drawing the same
  // segment again restores every pixel exactly. Clipped to the surface.
  void xorLine(int x0, int y0, int x1, int y1);
  // Repaints one cell if it is visible.
  void paintCell(int col, int row);

  QImage& surface() { return surface_; }
  const QImage& surface() const { return surface_; }
  // The colour at a view pixel; black outside the surface.
  QRgb pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_.width() || y >= surface_.height()) return 0xFF000000u;
    return reinterpret_cast<const QRgb*>(surface_.constScanLine(y))[x];
  }

  // The view's drawing pen; the cast line is drawn with it and erased by
  // drawing it again, which exclusive-or makes exact.
  struct Pen {
    int width = 1;
    QRgb colour = 0xFF000000u;
    bool exclusiveOr = false;
  } pen;

  // Tells the port that a view-relative rectangle of the surface changed.
  void reportChanged(int x, int y, int w, int h);

  // What the view paints from and whom it tells. Set once by the game.
  const CellGrid<std::uint8_t>* grid = nullptr;
  const Pictures* pictures = nullptr;
  Port* port = nullptr;
  // The line is out (the fishing state's FishOn). While it is, cells are not
  // repainted, so the exclusive-or cast line is never painted over, and the
  // view never scrolls, by any path: the line, the splash and the water test
  // read the surface at view pixels.
  const bool* lineOut = nullptr;
  // A lake is loading (Game's LakeLoading): a scroll only moves the first
  // visible cell; the loading paints every tile once, when the lake is whole.
  const bool* loading = nullptr;

 private:
  void drawCell(QPainter& p, int col, int row);
  void paintEvery();
  bool isLineOut() const { return lineOut && *lineOut; }

  QImage surface_{1, 1, QImage::Format_RGB32};
  int leftCol_ = 0;
  int topRow_ = 0;
};

}  // namespace lwk
