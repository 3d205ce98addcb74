/*
 * Builds, loads, marks and saves the lake's overview picture, which is held in the lake state's
 * LakeMapImage; every change is reported to the map window through windowChanged. LakeMapFormShow
 * loads the map file, or on confirmation calls BuildLakeMap, which shrinks each cell's tile into a
 * 2 x 2 block and writes the result as a BMP. DrawMapMarks then paints the boat, the gas pumps and
 * the weigh-in box, and records the boat's map point in MapPrevBoatX/Y. MapTrailStep redraws a
 * dash at that stored point and then stores the new one, so the trail starts where DrawMapMarks
 * put the boat. MapMarksLayer reads the marks back off the picture, finding dashes by their exact
 * colour and letters by re-measuring their boxes.
 */
#include "lake/LakeMap.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <vector>

#include "shell/Files.h"
#include "shell/Game.h"
#include "shell/Pictures.h"

namespace lwk {

namespace {

// Boat and trail dashes use exactly this opaque value. MapMarksLayer finds them by equality, so
// any tile-averaged pixel that happens to equal it is lifted as a mark too.
constexpr QRgb kMagenta = 0xFFFF00FFu;

// The four map pixels of a tile: the average colour of each 16 x 16 quarter.
std::array<QRgb, 4> ShrinkTile(const QImage& tile) {
  std::array<QRgb, 4> out{};
  // The loops below read a full 32 x 32 area, so a null or smaller tile gives four white map
  // pixels instead.
  if (tile.isNull() || tile.width() < 32 || tile.height() < 32) {
    out.fill(0xFFFFFFFFu);
    return out;
  }
  // RGB32 lets each scan line be read directly as QRgb words.
  const QImage t = tile.format() == QImage::Format_RGB32 ? tile : tile.convertToFormat(QImage::Format_RGB32);
  for (int q = 0; q < 4; ++q) {
    // q selects the quarter in row order: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
    // For example, q = 3 gives x0 = 16 and y0 = 16.
    const int x0 = (q % 2) * 16;
    const int y0 = (q / 2) * 16;
    // Each int sum holds at most 256 * 255 = 65280 per channel.
    int r = 0, gr = 0, b = 0;
    for (int y = y0; y < y0 + 16; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(t.constScanLine(y));
      for (int x = x0; x < x0 + 16; ++x) {
        r += qRed(line[x]);
        gr += qGreen(line[x]);
        b += qBlue(line[x]);
      }
    }
    // Dividing by the 256 pixels of a quarter gives the mean. For example, a red sum of 32640
    // becomes 127.
    out[static_cast<size_t>(q)] = qRgb(r / 256, gr / 256, b / 256);
  }
  return out;
}

void ChargeMinute(Game& g) {
  ChargeTime(g, kMapViewCost);
}

void MapChanged(Game& g) {
  g.port.windowChanged(WindowId::LakeMap);
}

QImage BlankMap() {
  QImage img(kLakeMapSize, kLakeMapSize, QImage::Format_RGB32);
  img.fill(Qt::white);
  return img;
}

}  // namespace

QImage BuildLakeMapImage(const CellGrid<std::uint8_t>& grid, const std::array<QImage, 256>& tiles) {
  std::array<std::array<QRgb, 4>, 256> small{};
  // done records which tile values are already shrunk, so each distinct value is averaged once
  // however many cells use it.
  std::array<bool, 256> done{};
  QImage img(kLakeMapSize, kLakeMapSize, QImage::Format_RGB32);
  for (int row = 0; row < kLakeCells; ++row) {
    QRgb* top = reinterpret_cast<QRgb*>(img.scanLine(row * 2));
    QRgb* bottom = reinterpret_cast<QRgb*>(img.scanLine(row * 2 + 1));
    for (int col = 0; col < kLakeCells; ++col) {
      const std::uint8_t v = grid.at(col, row);
      if (!done[v]) {
        small[v] = ShrinkTile(tiles[v]);
        done[v] = true;
      }
      const std::array<QRgb, 4>& px = small[v];
      top[col * 2] = px[0];
      top[col * 2 + 1] = px[1];
      bottom[col * 2] = px[2];
      bottom[col * 2 + 1] = px[3];
    }
  }
  img.setPixel(0, 0, 0xFFFFFFFFu);
  return img;
}

void MapBtnClick(Game& g) {
  g.port.showWindow(WindowId::LakeMap);
  g.IdleSeconds = 0;
  g.port.processEvents();
}

void LakeMapFormShow(Game& g) {
  // The minute is charged before any outcome, so even a declined build costs kMapViewCost game
  // seconds.
  ChargeMinute(g);
  LakeState& lake = g.lake;
  if (!lake.LakeMapPath.empty() && FileExists(lake.LakeMapPath)) {
    // Decoded from the checked bytes: a map path naming a FIFO or a device
    // is an unloadable map, never a hang.
    const QImage loaded = DecodePictureFile(ReadOutsideFile(lake.LakeMapPath, kLakeMapFileMaxBytes));
    // If decoding fails, the previous LakeMapImage stays in use, and the caption below is still
    // set.
    if (loaded.isNull())
      g.Message(BoxKind::Error, "Unable to load file " + lake.LakeMapPath);
    else
      lake.LakeMapImage = loaded;
    lake.LakeMapCaption = "Map of " + lake.LakeName;
  } else {
    const Answer a =
        g.Message(BoxKind::Confirm, "No map of " + lake.LakeName + " is available.\r\rWould you like to create it?",
                  Buttons::OkCancel);
    // Any answer but Ok stamps "NO MAP AVAILABLE" at (50, 50) on the current or a blank picture.
    // It then returns without drawing marks, and the text stays on the image.
    if (a != Answer::Ok) {
      if (lake.LakeMapImage.isNull()) lake.LakeMapImage = BlankMap();
      QPainter p(&lake.LakeMapImage);
      p.setPen(Qt::black);
      const QFontMetrics fm(p.font());
      p.drawText(50, 50 + fm.ascent(), "NO MAP AVAILABLE");
      p.end();
      MapChanged(g);
      return;
    }
    BuildLakeMap(g);
  }
  DrawMapMarks(g);
}

void BuildLakeMap(Game& g) {
  LakeState& lake = g.lake;
  // The busy cursor and status text are shown, and events are processed, before the slow build so
  // they appear first.
  g.port.setBusyCursor(true);
  g.view.status[2] = "Please wait....creating map of " + lake.LakeName + "....";
  g.Changed();
  g.port.processEvents();
  lake.LakeMapImage = BuildLakeMapImage(lake.LakeGrid, g.pictures.TileBitmaps);
  g.port.setBusyCursor(false);
  lake.LakeMapCaption = "Map of " + lake.LakeName;
  g.view.status[2].clear();
  g.Changed();
  MapChanged(g);

  // The map is encoded to memory first so the file is written in one atomic step. A failed encode
  // or an empty path counts as unsaved and shows the error, though the built image stays in use.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const bool encoded = lake.LakeMapImage.save(&buffer, "BMP");
  const bool saved = encoded && !lake.LakeMapPath.empty() &&
                     WriteFileAtomically(lake.LakeMapPath, std::string_view(bytes.constData(), bytes.size()));
  if (!saved)
    g.Message(BoxKind::Error,
              "Unable to create map file on disk.\r\rThis may be caused by insufficient\rdisk space, running from a "
              "CDROM, or a\rdisk drive problem.");
}

void DrawMapMarks(Game& g) {
  LakeState& lake = g.lake;
  // A null picture is replaced by a white one so the painter has a target.
  if (lake.LakeMapImage.isNull()) lake.LakeMapImage = BlankMap();
  const int wx = MapPoint(lake.WeighInCol);
  const int wy = MapPoint(lake.WeighInRow);
  const int bx = MapPoint(g.boat.BoatCol);
  const int by = MapPoint(g.boat.BoatRow);

  QPainter p(&lake.LakeMapImage);
  p.setPen(QPen(QColor::fromRgb(kMagenta), 2));
  // The boat is a 2-pixel-wide dash from its map point to 2 pixels right. For example, cell (10,
  // 20) gives a dash from (20, 40) to (22, 40).
  p.drawLine(bx, by, bx + 2, by);
  lake.MapPrevBoatX = bx;
  lake.MapPrevBoatY = by;

  QFont bold = p.font();
  bold.setBold(true);
  p.setFont(bold);
  const QFontMetrics fm(bold);
  // Pumps whose column is kNoCell are skipped. Each "G" has its top at the pump's map point.
  for (const CellPos& pump : lake.GasPumps) {
    if (pump.col == kNoCell) continue;
    p.setPen(QColor::fromRgb(kMagenta));
    p.drawText(MapPoint(pump.col), MapPoint(pump.row) + fm.ascent(), "G");
  }
  QFont plain = bold;
  plain.setBold(false);
  p.setFont(plain);
  const QFontMetrics pm(plain);
  // The W box uses the plain font's width and height at the flag's map point. MapMarksLayer
  // rebuilds this same rectangle.
  const QRect box(wx, wy, pm.horizontalAdvance("W"), pm.height());
  p.fillRect(box, Qt::yellow);
  p.setPen(Qt::blue);
  p.drawText(wx, wy + pm.ascent(), "W");
  p.end();
  MapChanged(g);
}

QImage MapMarksLayer(const Game& g) {
  const LakeState& lake = g.lake;
  // Converting to ARGB32 makes map pixels comparable with kMagenta, which carries full alpha.
  const QImage map = lake.LakeMapImage.convertToFormat(QImage::Format_ARGB32);
  QImage layer(map.size(), QImage::Format_ARGB32);
  layer.fill(Qt::transparent);
  if (map.isNull()) return layer;
  // The boat and its trail: every magenta dash.
  for (int y = 0; y < map.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(map.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(layer.scanLine(y));
    for (int x = 0; x < map.width(); ++x)
      if (from[x] == kMagenta) to[x] = kMagenta;
  }
  // The lettered marks whole, with their boxes, as DrawMapMarks sized them.
  QFont bold = QGuiApplication::font();
  // The boxes match the ones DrawMapMarks sized only while the painter's font there equals the
  // application font.
  bold.setBold(true);
  const QFontMetrics fm(bold);
  QFont plain = bold;
  plain.setBold(false);
  const QFontMetrics pm(plain);
  std::vector<QRect> boxes;
  for (const CellPos& pump : lake.GasPumps)
    if (pump.col != kNoCell)
      boxes.emplace_back(MapPoint(pump.col), MapPoint(pump.row), fm.horizontalAdvance("G"), fm.height());
  boxes.emplace_back(MapPoint(lake.WeighInCol), MapPoint(lake.WeighInRow), pm.horizontalAdvance("W"), pm.height());
  QPainter p(&layer);
  // Source mode copies the map's pixels inside each box as they are, background included, rather
  // than blending them.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& box : boxes) {
    // Clipping to the map rectangle keeps boxes near the right or bottom edge from reading past
    // the picture.
    const QRect r = box.intersected(map.rect());
    if (!r.isEmpty()) p.drawImage(r.topLeft(), map, r);
  }
  return layer;
}

void MapTrailStep(Game& g) {
  LakeState& lake = g.lake;
  // Without a picture, the step draws nothing and leaves the stored boat point unchanged.
  if (lake.LakeMapImage.isNull()) return;
  QPainter p(&lake.LakeMapImage);
  p.setPen(QPen(QColor::fromRgb(kMagenta), 2));
  // The dash goes at the stored previous point before the current one is recorded, so the boat's
  // present cell is drawn only on the next step.
  p.drawLine(lake.MapPrevBoatX, lake.MapPrevBoatY, lake.MapPrevBoatX + 2, lake.MapPrevBoatY);
  p.end();
  lake.MapPrevBoatX = MapPoint(g.boat.BoatCol);
  lake.MapPrevBoatY = MapPoint(g.boat.BoatRow);
  MapChanged(g);
}

}  // namespace lwk
