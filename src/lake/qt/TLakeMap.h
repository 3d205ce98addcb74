#pragma once
// The lake map window: not modal, sizeable, the map picture stretched over
// the whole client area. Opening it runs the game's map handling; any key
// brings the main window back to the front. Where the game keeps a log of
// the player's casts, a "My Catches" switch in the corner lays the cells
// where the player landed fish on this lake over the map, in this window
// only: the map's picture and its file never change.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;

namespace lwk {

class Game;

// A lake cell where the player landed fish: how many and the heaviest.
struct MapCatch {
  int col = 0;
  int row = 0;
  int fish = 0;
  double heaviest = 0;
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
};

}  // namespace lwk
