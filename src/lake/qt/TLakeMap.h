#pragma once
// The lake map window: not modal, sizeable, the map picture stretched over
// the whole client area. Opening it runs the game's map handling; any key
// brings the main window back to the front. Where the game keeps a log of
// the player's casts, a "My Catches" switch in the corner lays the cells
// where the player landed fish on this lake over the map, in this window
// only: the map's picture and its file never change.

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;

namespace lwk {

class Game;

// A lake cell where the player landed fish: how many, the heaviest of any
// species, and how many of them were bass (largemouth, smallmouth, spotted)
// with the heaviest of those.
struct MapCatch {
  int col = 0;
  int row = 0;
  int fish = 0;
  double heaviest = 0;
  int bass = 0;
  double heaviestBass = 0;
};
// The catches on the lake with this checksum; an empty list when none are
// known. A non-empty message in *note tells why none could be read.
using MapCatchSource = std::function<std::vector<MapCatch>(const std::string& lakeChecksum, std::string* note)>;

class TLakeMap : public QWidget {
  Q_OBJECT
 public:
  explicit TLakeMap(lwk::Game& game, QWidget* parent = nullptr);

  // Shows the game's map picture and caption again (the port calls it when
  // the game says the map changed).
  void refresh();

  // Brings the main window to the front; by default the top-level window
  // named "TForm1".
  std::function<void()> onRaiseMainWindow;

  // Where the catch layer reads the catches; shows the layer's switch.
  void setCatchSource(MapCatchSource source);
  QCheckBox* catchLayerBox() const { return catchBox_; }
  // Switches the catch layer; on, it reads the catches of the lake open now.
  void setCatchLayer(bool on);
  // The catches drawn while the layer is on.
  const std::vector<MapCatch>& catchMarks() const { return catches_; }

  // The colours of the marks: a bass of 5 pounds or more, lighter bass, and
  // cells where only other species were landed.
  static QColor bigBassColour() { return {0xe0, 0x20, 0x10}; }
  static QColor bassColour() { return {0xff, 0xb0, 0x00}; }
  static QColor otherFishColour() { return {0xb8, 0xc4, 0xcc}; }
  // The side of a cell's mark in window pixels: about one cell, never less
  // than 3 pixels, so close cells stay apart where the map is small.
  double markSize() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void readCatches();
  void placeCatchBox();

  lwk::Game& game_;
  MapCatchSource catchSource_;
  QCheckBox* catchBox_ = nullptr;
  std::vector<MapCatch> catches_;
  // The map's marks lifted off the picture, kept while the picture is the same.
  QImage marks_;
  qint64 marksKey_ = -1;
};

}  // namespace lwk
