/*
 * Loads every bitmap the game draws from the game folder into a Pictures value, and blits sprite
 * frames onto a surface. Each file is read through ReadOutsideFile with the picture byte bound,
 * then decoded and converted to 32-bit RGB. LoadPictures walks a fixed order of sets, tiles and
 * glyphs through the Loader helper, which treats a frame of the wrong size like a missing one and
 * reports each failure through the port's message boxes. Some sets fill a missing frame with a
 * placeholder; others stop at the first failure; a missing tile lets the player cancel the whole
 * load.
 */
#include "shell/Pictures.h"

#include <QPainter>

#include "shell/Files.h"
#include "shell/Port.h"

namespace lwk {

// An index past the frames draws nothing, and pixels outside the target are clipped one by one.
// Both sides of the colour test have their alpha byte forced to 0xFF, so only RGB decides: with
// kBlack as the transparent colour, a source pixel 0x00000000 is skipped too.
void SpriteSet::draw(QImage& target, int x, int y, size_t i) const {
  if (i >= frames.size()) return;
  const QImage& f = frames[i];
  for (int fy = 0; fy < f.height(); ++fy) {
    const int ty = y + fy;
    if (ty < 0 || ty >= target.height()) continue;
    const QRgb* src = reinterpret_cast<const QRgb*>(f.constScanLine(fy));
    QRgb* dst = reinterpret_cast<QRgb*>(target.scanLine(ty));
    for (int fx = 0; fx < f.width(); ++fx) {
      const int tx = x + fx;
      if (tx < 0 || tx >= target.width()) continue;
      if ((src[fx] | 0xFF000000u) != (transparent | 0xFF000000u)) dst[tx] = src[fx] | 0xFF000000u;
    }
  }
}

// An unknown name yields a static null image rather than inserting into the map, so the returned
// reference stays valid and the method can stay const.
const QImage& Pictures::single(const std::string& name) const {
  static const QImage empty;
  auto it = singles.find(name);
  return it == singles.end() ? empty : it->second;
}

QImage DecodePictureFile(const OutsideFile& file) {
  if (!file) return QImage();
  // The int cast of the size is bounded by kPictureFileMaxBytes (8 MiB), so it cannot overflow.
  QImage img = QImage::fromData(reinterpret_cast<const uchar*>(file->data()), static_cast<int>(file->size()));
  if (img.isNull()) return img;
  // Format_RGB32 is what SpriteSet::draw assumes when it reads scanlines as QRgb.
  return img.convertToFormat(QImage::Format_RGB32);
}

namespace {
QImage ReadPicture(const std::string& path) {
  return DecodePictureFile(ReadOutsideFile(path, kPictureFileMaxBytes));
}
}  // namespace

QImage LoadGamePicture(const FolderIndex& gameFiles, const std::string& name) {
  // A name the folder does not hold is not tried at all.
  if (!gameFiles.contains(name + ".BMP")) return QImage();
  return ReadPicture(gameFiles.find(name + ".BMP"));
}

QImage LoadGamePicture(const std::string& gameFolder, const std::string& name) {
  return ReadPicture(FindGameFile(gameFolder, name + ".BMP"));
}

namespace {

struct Loader {
  Port& port;
  const FolderIndex& folder;

  void error(const std::string& text) { port.messageBox(BoxKind::Error, text, Buttons::Ok); }
  void plain(const std::string& text) { port.messageBox(BoxKind::Plain, text, Buttons::Ok); }

  // Loads one frame of the given size; null when missing or of another size.
  QImage frame(const std::string& name, int w, int h) {
    // A size mismatch returns a null image, so callers handle a wrong-sized file exactly as a
    // missing one.
    QImage img = LoadGamePicture(folder, name);
    if (img.isNull() || img.width() != w || img.height() != h) return QImage();
    return img;
  }

  // A set whose every frame fails on its own with "ERROR: Unable to load
  // file {FILE}.BMP" (the file name as the failure table writes it).
  void eachWithOwnMessage(SpriteSet& set, int w, int h, QRgb transparent,
                          std::initializer_list<std::pair<const char*, const char*>> frames) {
    set.frameW = w;
    set.frameH = h;
    set.transparent = transparent;
    // The first string is the resource name looked up; the second only appears in the error text.
    for (auto [name, fileShown] : frames) {
      QImage img = frame(name, w, h);
      if (img.isNull()) {
        error(std::string("ERROR: Unable to load file ") + fileShown + ".BMP");
        // The placeholder is filled with the transparent colour, so draw shows nothing for it, and
        // the set keeps its full frame count so indices still match headings and digits.
        img = QImage(w, h, QImage::Format_RGB32);
        img.fill(transparent);
      }
      set.frames.push_back(img);
    }
  }

  // A set that fails as a whole: one message, the remaining frames skipped.
  bool allOrNothing(SpriteSet& set, int w, int h, QRgb transparent, std::initializer_list<const char*> names,
                    BoxKind kind, const std::string& message) {
    set.frameW = w;
    set.frameH = h;
    set.transparent = transparent;
    for (const char* name : names) {
      QImage img = frame(name, w, h);
      // Frames loaded before the failure stay pushed, so the set is left partial; complete(n)
      // tells it apart from a full one.
      if (img.isNull()) {
        port.messageBox(kind, message, Buttons::Ok);
        return false;
      }
      set.frames.push_back(img);
    }
    return true;
  }

  bool single(Pictures& p, const std::string& name, int w, int h, const std::string& fileShown) {
    QImage img = LoadGamePicture(folder, name);
    // A width of 0 skips the size check; every caller here passes 0, 0.
    if (img.isNull() || (w > 0 && (img.width() != w || img.height() != h))) {
      error("ERROR: Unable to load file " + fileShown + ".BMP");
      return false;
    }
    p.singles[name] = img;
    return true;
  }
};

}  // namespace

PictureLoadResult LoadPictures(Port& port, const FolderIndex& gameFiles, Pictures& p) {
  PictureLoadResult result;
  Loader L{port, gameFiles};

  L.eachWithOwnMessage(p.effects, 32, 32, kBlack, {{"kapow", "KAPOW"}, {"wham", "WHAM"}, {"slam1", "SLAM1"}});
  L.eachWithOwnMessage(p.splashes, 16, 16, kBlack,
                       {{"Plop1", "Plop1"},
                        {"Plop2", "Plop2"},
                        {"FishJmp0", "FishJmp0"},
                        {"FishJmp1", "FishJmp1"},
                        {"FishJmp2", "FishJmp2"},
                        {"TailW0", "TailW0"},
                        {"TailW1", "TailW1"},
                        {"Slam", "Slam"}});
  L.eachWithOwnMessage(p.boat, 16, 16, kBlack,
                       {{"BoatUp", "BOATUP"},
                        {"BoatUR", "BOATUR"},
                        {"BoatR", "BOATR"},
                        {"BoatLR", "BOATLR"},
                        {"BoatDn", "BOATDN"},
                        {"BoatLL", "BOATLL"},
                        {"BoatL", "BOATL"},
                        {"BoatUL", "BOATUL"}});
  L.eachWithOwnMessage(p.lcd, 11, 17, kBlack,
                       {{"LCD0", "LCD0"},
                        {"LCD1", "LCD1"},
                        {"LCD2", "LCD2"},
                        {"LCD3", "LCD3"},
                        {"LCD4", "LCD4"},
                        {"LCD5", "LCD5"},
                        {"LCD6", "LCD6"},
                        {"LCD7", "LCD7"},
                        {"LCD8", "LCD8"},
                        {"LCD9", "LCD9"},
                        {"LCDCOLON", "LCDCOLON"}});
  L.single(p, "LCDclear", 0, 0, "LCDCLEAR");

  // Tiles IM0 to IM255 fill TileBitmaps by number; after OK a missing tile becomes plain white.
  for (int n = 0; n < 256; ++n) {
    const std::string name = "IM" + std::to_string(n);
    QImage img = L.frame(name, 32, 32);
    if (img.isNull()) {
      Answer a = port.messageBox(BoxKind::Error, "ERROR: Unable to load file " + name + ".BMP", Buttons::OkCancel);
      if (a == Answer::Cancel) {
        result.cancelled = true;
        // Returning here leaves every later set, glyph and banner unloaded.
        return result;
      }
      img = QImage(32, 32, QImage::Format_RGB32);
      img.fill(Qt::white);
    }
    p.TileBitmaps[static_cast<size_t>(n)] = img;
  }

  const std::pair<const char*, const char*> glyphs[] = {
      {"TMon", "TMON"},         {"TMoff", "TMOFF"},     {"Outbon", "OUTBON"},     {"Outboff", "OUTBOFF"},
      {"LJackOff", "LJACKOFF"}, {"LJackOn", "LJACKON"}, {"PaddleOn", "PADDLEON"}, {"PaddleOf", "PADDLEOF"},
      {"FishForm", "FISHFORM"}, {"FFoff", "FFOFF"}};
  // A glyph's failure is reported but changes nothing in the result.
  for (auto [name, shown] : glyphs) L.single(p, name, 0, 0, shown);

  L.allOrNothing(p.dayBanners, 107, 58, kBlack, {"One", "Two", "Three", "Day", "Monster"}, BoxKind::Plain,
                 "ERROR: Unable to load one or more Day Images");
  L.allOrNothing(p.gpsArrows, 32, 32, kAqua, {"GPSup", "GPSur", "GPSrgt", "GPSlr", "GPSdn", "GPSll", "GPSlft", "GPSul"},
                 BoxKind::Plain, "Unable to load one or more GPS images.");
  // Only the canoe and jet-ski outcomes are kept; a failed day-banner or GPS set just leaves its
  // SpriteSet partial.
  result.canoesEnabled = L.allOrNothing(p.canoes, 18, 9, kBlack, {"grncanoe", "redcanoe"}, BoxKind::Error,
                                        "ERROR: Unable to load one or more canoe bitmaps");
  result.jetSkisEnabled = L.allOrNothing(p.jetSkis, 18, 18, kBlack, {"jetskiUR", "jetskiLR", "jetskiLL", "jetskiUL"},
                                         BoxKind::Error, "ERROR: Unable to load one or more JetSki bitmaps");
  return result;
}

}  // namespace lwk
