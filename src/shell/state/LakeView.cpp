/*
 * Keeps the lake view's surface image, which cell sits at its top-left, the tiles painted from the
 * grid's pictures and the cast line drawn into it. Each change to the surface is reported to port
 * as a rectangle in view pixels. While the line is out, scrolling, paintAll and paintCell do
 * nothing, so the exclusive-or line is not painted over; only a resize repaints everything.
 */
#include "shell/state/LakeView.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "shell/Pictures.h"
#include "shell/Port.h"

namespace lwk {

void LakeView::setViewSize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // An unchanged size returns early, keeping the surface, its line and the first cell as they are.
  if (width == surface_.width() && height == surface_.height()) return;
  surface_ = QImage(width, height, QImage::Format_RGB32);
  surface_.fill(Qt::black);
  // A larger view may leave the first cell beyond the last page (but the
  // view stays where it is while the line is out).
  if (!isLineOut()) {
    // With a view 10 whole cells wide, leftCol_ can be at most kLakeCells - 10, or 0 when the view
    // is wider than the lake.
    leftCol_ = std::clamp(leftCol_, 0, std::max(0, kLakeCells - visibleColCount()));
    topRow_ = std::clamp(topRow_, 0, std::max(0, kLakeCells - visibleRowCount()));
  }
  // A fresh surface holds no line to protect: every tile is painted.
  paintEvery();
}

int LakeView::visibleColCount() const {
  // Only whole tiles count; a partly shown tile at the right or bottom edge is left out.
  return std::min(kLakeCells, surface_.width() / kTilePixels);
}
int LakeView::visibleRowCount() const {
  return std::min(kLakeCells, surface_.height() / kTilePixels);
}

bool LakeView::scrollTo(int col, int row) {
  col = std::clamp(col, 0, std::max(0, kLakeCells - visibleColCount()));
  row = std::clamp(row, 0, std::max(0, kLakeCells - visibleRowCount()));
  if (col == leftCol_ && row == topRow_) return false;
  // Returns true only when the view moved. While loading is set, the position changes but nothing
  // is painted.
  if (isLineOut()) return false;
  leftCol_ = col;
  topRow_ = row;
  if (!(loading && *loading)) paintAll();
  return true;
}

void LakeView::paintAll() {
  if (isLineOut()) return;
  paintEvery();
}

void LakeView::paintEvery() {
  // The one extra column and row, and the <= in the loops, reach the partly shown edge tiles;
  // drawCell skips cells that lie off the surface.
  const int cols = surface_.width() / kTilePixels + 1;
  const int rows = surface_.height() / kTilePixels + 1;
  QPainter p(&surface_);
  for (int c = 0; c <= cols; ++c)
    for (int r = 0; r <= rows; ++r) drawCell(p, leftCol_ + c, topRow_ + r);
  reportChanged(0, 0, surface_.width(), surface_.height());
}

void LakeView::xorLine(int x0, int y0, int x1, int y1) {
  // Bresenham's line, two pixels wide: each point and its neighbour across
  // the line's main direction, so no pixel is taken twice (which would undo it).
  const QRgb bits = pen.colour & 0x00FFFFFFu;  // the picture stays opaque
  const int w = surface_.width();
  const int h = surface_.height();
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  // A steep line is thickened sideways along x, a flat one downwards along y.
  const bool steep = -dy > dx;
  const int thick = std::max(1, pen.width);
  auto flip = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    QRgb* p = reinterpret_cast<QRgb*>(surface_.scanLine(y)) + x;
    *p = pen.exclusiveOr ? (*p ^ bits) : pen.colour;
  };
  int x = x0, y = y0, err = dx + dy;
  while (true) {
    for (int k = 0; k < thick; ++k) steep ? flip(x + k, y) : flip(x, y + k);
    if (x == x1 && y == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  // The reported rectangle is the line's bounding box, padded by the pen's thickness on each side.
  reportChanged(std::min(x0, x1) - thick, std::min(y0, y1) - thick, dx + 2 * thick + 1, -dy + 2 * thick + 1);
}

void LakeView::paintCell(int col, int row) {
  if (isLineOut()) return;
  {
    QPainter p(&surface_);
    drawCell(p, col, row);
  }
  reportChanged((col - leftCol_) * kTilePixels, (row - topRow_) * kTilePixels, kTilePixels, kTilePixels);
}

void LakeView::reportChanged(int x, int y, int w, int h) {
  if (port) port->surfaceChanged(x, y, w, h);
}

void LakeView::drawCell(QPainter& p, int col, int row) {
  const int x = (col - leftCol_) * kTilePixels;
  const int y = (row - topRow_) * kTilePixels;
  if (x >= surface_.width() || y >= surface_.height() || x + kTilePixels <= 0 || y + kTilePixels <= 0) return;
  // Cells outside the lake, or any cell while grid or pictures is missing, are painted black; a
  // tile with no picture is painted white.
  if (!InLake(col, row) || !grid || !pictures) {
    p.fillRect(x, y, kTilePixels, kTilePixels, Qt::black);
    return;
  }
  const QImage& tile = pictures->TileBitmaps[grid->at(col, row)];
  if (tile.isNull())
    p.fillRect(x, y, kTilePixels, kTilePixels, Qt::white);
  else
    p.drawImage(x, y, tile);
}

}  // namespace lwk
