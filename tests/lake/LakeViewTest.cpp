/*
 * Tests the lake view rules against a Game wired to a TestPort: centring on the boat, hiding it
 * under a bridge, keeping it on its cell while the view scrolls, and deciding water by the colour
 * on the view. The fixture fills the grid with tile 0, gives flat tiles and an all-white 16x16
 * boat in eight frames, and sets a 448x352 view of 14x11 tiles of 32 pixels. boatAt sets the
 * boat's cell, derives its pixel position from the view's left column and top row, then recomputes
 * the probes and saves the background, in that order.
 */
#include <gtest/gtest.h>

#include "lake/BoatSprite.h"
#include "lake/LakeTestData.h"
#include "lake/LakeViewRules.h"
#include "lake/WaterColours.h"
#include "shell/Game.h"
#include "support/TestPort.h"

namespace lwk {
namespace {

struct LakeViewRules : ::testing::Test {
  TestPort port;
  Game game{port};
  void SetUp() override {
    port.game = &game;
    game.pictures.TileBitmaps = testdata::FlatTiles();
    QImage boat(16, 16, QImage::Format_RGB32);
    boat.fill(qRgb(250, 250, 250));
    game.pictures.boat.frames.assign(8, boat);
    game.lake.LakeGrid.fill(0);
    game.ResetGameState();
    game.lakeView.setViewSize(448, 352);  // 14 x 11 tiles
    game.view.lakeVisible = true;
  }
  void boatAt(int col, int row) {
    game.boat.BoatCol = static_cast<std::uint8_t>(col);
    game.boat.BoatRow = static_cast<std::uint8_t>(row);
    // Pixel position is the cell's offset from the view's first column times 32; for example,
    // column 15 with left column 10 gives 160.
    game.boat.BoatX = (col - game.lakeView.leftCol()) * 32;
    game.boat.BoatY = (row - game.lakeView.topRow()) * 32;
    RecomputeBoatProbes(game);
    SaveBoatBackground(game);
  }
};

TEST_F(LakeViewRules, FindMyBoatCentresTheBoatWithinTheLake) {
  // Each case is a boat column and the left column expected after the click. Column 100 centred
  // gives 100 - 7 = 93, column 3 clamps to 0, and column 199 clamps to 200 - 14 = 185. Row 100
  // always gives 95.
  const struct { int boatCol, firstCol; } cases[] = {{3, 0}, {100, 93}, {199, 185}};
  for (const auto& c : cases) {
    // The view is moved away first, so each case shows the click itself doing the scrolling.
    ScrollLakeView(game, 50, 50);
    game.boat.BoatCol = static_cast<std::uint8_t>(c.boatCol);
    game.boat.BoatRow = 100;
    FindBoatBtnClick(game);
    EXPECT_EQ(game.lakeView.leftCol(), c.firstCol) << c.boatCol;
    EXPECT_EQ(game.lakeView.topRow(), 95);
  }
  // Centring on a boat that can be seen shows no message box and leaves no dialog up.
  EXPECT_TRUE(port.boxes.empty());
  EXPECT_FALSE(game.DialogUp);
}

TEST_F(LakeViewRules, UnderABridgeTheBoatIsHiddenAndFindMyBoatSaysSo) {
  game.lake.LakeGrid.at(20, 20) = 77;
  boatAt(20, 20);
  ASSERT_EQ(game.boat.BowCol, 20);
  // A point 7 pixels inside the boat is not the boat's white, so the boat is not drawn on this
  // cell.
  EXPECT_NE(game.lakeView.pixel(game.boat.BoatX + 7, game.boat.BoatY + 7), qRgb(250, 250, 250));
  FindBoatBtnClick(game);
  EXPECT_EQ(port.texts(), std::vector<std::string>{"Your boat is under the bridge, so\rit's not currently visible."});
  boatAt(22, 20);
  // Two columns further on, the same point is white again: the boat is drawn.
  EXPECT_EQ(game.lakeView.pixel(game.boat.BoatX + 7, game.boat.BoatY + 7), qRgb(250, 250, 250));
}

TEST_F(LakeViewRules, ScrollingKeepsTheBoatOnItsLakeSpot) {
  ScrollLakeView(game, 10, 10);
  boatAt(15, 14);
  const int x = game.boat.BoatX, y = game.boat.BoatY;
  ScrollLakeView(game, 11, 10);  // one column to the right
  // Scrolling one column right moves the boat 32 pixels left on screen while its cell stays the
  // same.
  EXPECT_EQ(game.boat.BoatX, x - 32);
  EXPECT_EQ(game.boat.BoatY, y);
  EXPECT_EQ(game.boat.BoatCol, 15);
  EXPECT_EQ(game.PrevLeftCol, 11);
  // The boat is drawn again over the fresh tiles.
  EXPECT_EQ(game.lakeView.pixel(game.boat.BoatX + 7, game.boat.BoatY + 7), qRgb(250, 250, 250));
  // Requests beyond the grid are clamped to the last whole page.
  ScrollLakeView(game, 500, -4);
  EXPECT_EQ(game.lakeView.leftCol(), 200 - 14);
  EXPECT_EQ(game.lakeView.topRow(), 0);
  // The left column clamps from 500 to 186 and the top row from -4 to 0, so the boat's x becomes
  // (15 - 186) * 32 = -5472, off the view to the left.
  EXPECT_EQ(game.boat.BoatX, (15 - 186) * 32);
}

TEST_F(LakeViewRules, WaterIsDecidedByTheColourOnTheView) {
  game.lake.LakeGrid.at(1, 0) = 150;  // land
  ScrollLakeView(game, 0, 0);
  game.lakeView.paintAll();
  BuildWaterColours(game);
  // Pixel (5,5) lies in cell (0,0) of tile 0. WaterTest also stores the colour it sampled there,
  // which the next check compares with the view.
  EXPECT_TRUE(WaterTest(game, 5, 5));
  EXPECT_EQ(game.boat.SampledColour, game.lakeView.pixel(5, 5));
  // Pixel (40,5) falls in cell (1,0), the land tile set above.
  EXPECT_FALSE(WaterTest(game, 40, 5));
  EXPECT_FALSE(WaterTest(game, -1, 5));  // outside the view
}

}  // namespace
}  // namespace lwk
