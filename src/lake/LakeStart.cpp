#include "lake/LakeStart.h"

#include "lake/BoatSprite.h"
#include "lake/Stocking.h"
#include "shell/Game.h"

namespace lwk {

void StockAndShowLake(Game& g) {
  // Fish, then the boat beside the flag.
  StockLake(g);
  PlaceBoat(g);
  RecomputeBoatProbes(g);
  g.BoatRectX = g.boat.BoatX;
  g.BoatRectY = g.boat.BoatY;
  // The lake view replaces the title picture.
  g.lakeView.paintAll();
  g.LakeLoading = false;
  g.view.lakeVisible = true;
  g.Changed();
  g.port.processEvents();
  // The window may have drawn the boat while it showed the view: the pixels
  // under it come from the lake's tiles, so its first move leaves no copy.
  SaveBoatBackgroundFromLake(g);
}

bool PlaceBoat(Game& g) {
  const int c = g.lake.WeighInCol;
  const int r = g.lake.WeighInRow;
  auto open = [&g](int col, int row) { return InLake(col, row) && g.lake.tile(col, row) == 0; };
  int foundCol = -1;
  int foundRow = -1;
  for (int i = 1; i <= 5 && foundCol < 0; ++i) {
    if (c + i < 200 && open(c + i, r)) {
      foundCol = c + i;
      foundRow = r;
    } else if (r + i < 200 && open(c, r + i)) {
      foundCol = c;
      foundRow = r + i;
    } else if (c - i >= 1 && open(c - i, r)) {
      foundCol = c - i;
      foundRow = r;
    } else if (r - i >= 1 && open(c, r - i)) {
      foundCol = c;
      foundRow = r - i;
    }
  }
  if (foundCol < 0) {
    g.Message(BoxKind::Error, "ERROR: Cannot position boat!");
    return false;
  }
  BoatState& b = g.boat;
  b.BoatCol = static_cast<std::uint8_t>(foundCol);
  b.BoatRow = static_cast<std::uint8_t>(foundRow);
  b.BoatX = (foundCol - g.lakeView.leftCol()) * kTilePixels;
  b.BoatY = (foundRow - g.lakeView.topRow()) * kTilePixels;
  b.BoatHeading = g.Random(8);
  RecomputeBoatProbes(g);
  return true;
}

}  // namespace lwk
