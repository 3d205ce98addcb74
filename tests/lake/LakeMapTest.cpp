/*
 * Tests the lake map window on a flat test lake: the question shown when no map file exists, the
 * 60 s charged for each look, and the 400x400 map saved at LakeMapPath. Boat and pump marks appear
 * only on the shown image, never in the file. Further tests cover the trail behind the boat and
 * the messages for paths that cannot be written or read. SetUp places the map path in a subfolder
 * of a temporary directory and creates that subfolder, so saving works unless a test points
 * elsewhere.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "lake/LakeMap.h"
#include "lake/LakeTestData.h"
#include "shell/Game.h"
#include "support/OddFiles.h"
#include "support/TestPort.h"

namespace lwk {
namespace {

constexpr const char* kAskText = "No map of Pine Lake is available.\r\rWould you like to create it?";

struct LakeMapWindow : ::testing::Test {
  QTemporaryDir dir;
  TestPort port;
  Game game{port};
  void SetUp() override {
    port.game = &game;
    game.pictures.TileBitmaps = testdata::FlatTiles();
    game.lake.LakeGrid = testdata::OpenLakeGrid();
    game.lake.LakeName = "Pine Lake";
    game.lake.LakeMapPath = dir.path().toStdString() + "/j.doe/Pine.bmp";
    QDir().mkpath(dir.path() + "/j.doe");
    game.lake.WeighInCol = 199;
    game.lake.WeighInRow = 0;
    // Only the first gas pump has a position; the other two are default.
    game.lake.GasPumps = {CellPos{60, 50}, CellPos{}, CellPos{}};
    game.boat.BoatCol = 100;
    game.boat.BoatRow = 120;
  }
};

TEST_F(LakeMapWindow, DecliningCostsAMinuteAndShowsNoMap) {
  // Declining still costs a minute, and with 30 s left the clock stops at 0. No file is written.
  game.tour.DayTimeLeft = 30;
  port.answers.push_back(Answer::Cancel);
  LakeMapFormShow(game);
  EXPECT_EQ(game.tour.DayTimeLeft, 0);
  ASSERT_EQ(port.boxes.size(), 1u);
  EXPECT_EQ(port.boxes[0].text, kAskText);
  EXPECT_EQ(port.boxes[0].buttons, Buttons::OkCancel);
  const QImage& img = game.lake.LakeMapImage;
  int dark = 0;
  for (int x = 50; x < 150; ++x)
    for (int y = 50; y < 70; ++y) dark += qGray(img.pixel(x, y)) < 100;
  // Counts dark pixels where the text is drawn on the white image; more than 10 means words are
  // there.
  EXPECT_GT(dark, 10);                                  // the words "NO MAP AVAILABLE"
  EXPECT_EQ(img.pixel(200, 240), qRgb(255, 255, 255));  // no boat mark
  EXPECT_FALSE(QFile::exists(QString::fromStdString(game.lake.LakeMapPath)));
}

TEST_F(LakeMapWindow, TheMapIsBuiltOnceKeptBesideTheLakeAndMarked) {
  game.tour.DayTimeLeft = 1000;
  LakeMapFormShow(game);
  // Each look costs 60 s, whether the map is built (1000 to 940) or loaded (940 to 880).
  EXPECT_EQ(game.tour.DayTimeLeft, 940);
  EXPECT_EQ(port.texts(), std::vector<std::string>{kAskText});
  EXPECT_EQ(game.lake.LakeMapCaption, "Map of Pine Lake");
  const QImage saved(QString::fromStdString(game.lake.LakeMapPath));
  ASSERT_EQ(saved.size(), QSize(400, 400));
  EXPECT_EQ(saved.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(saved.pixel(10, 10), game.pictures.TileBitmaps[0].pixel(0, 0));  // no marks in the file
  const QImage& shown = game.lake.LakeMapImage;
  // Cells map to pixels as x = 2*col + 1 and y = 2*row, so the boat at (100, 120) lands on (201,
  // 240).
  EXPECT_EQ(shown.pixel(201, 240), qRgb(255, 0, 255));  // boat at (100, 120)
  int yellow = 0, blue = 0;                             // the blue W on its yellow box at (398, 0)
  for (int y = 0; y < 12; ++y) {
    yellow += shown.pixel(398, y) == qRgb(255, 255, 0);
    blue += qBlue(shown.pixel(399, y)) > 200 && qRed(shown.pixel(399, y)) < 100;
  }
  EXPECT_GT(yellow, 0);
  EXPECT_GT(blue, 0);
  // A later look loads the file without asking.
  port.boxes.clear();
  LakeMapFormShow(game);
  EXPECT_TRUE(port.boxes.empty());
  EXPECT_EQ(game.tour.DayTimeLeft, 880);
}

TEST_F(LakeMapWindow, TheTrailLagsOneStepBehindTheBoat) {
  LakeMapFormShow(game);
  game.boat.BoatCol = 110;
  // Each step draws at the boat's previous cell: col 110 becomes x 221 once the boat has moved on
  // to 120 (x 241).
  MapTrailStep(game);
  game.boat.BoatCol = 120;
  MapTrailStep(game);
  const QImage& img = game.lake.LakeMapImage;
  EXPECT_EQ(img.pixel(221, 240), qRgb(255, 0, 255));  // dash where the boat was a step before
  EXPECT_NE(img.pixel(241, 240), qRgb(255, 0, 255));  // none yet at the boat itself
}

TEST_F(LakeMapWindow, FileFaultsAreToldAndTheMapStillShows) {
  // The folder does not exist, so saving fails and the message appears, but the built map is still
  // shown.
  game.lake.LakeMapPath = dir.path().toStdString() + "/no such folder/Pine.bmp";
  LakeMapFormShow(game);
  EXPECT_EQ(port.texts().back(),
            "Unable to create map file on disk.\r\rThis may be caused by insufficient\rdisk space, running from a "
            "CDROM, or a\rdisk drive problem.");
  EXPECT_EQ(game.lake.LakeMapImage.size(), QSize(400, 400));
  // A map file that is not a picture.
  game.lake.LakeMapPath = dir.path().toStdString() + "/broken.bmp";
  testdata::WriteText(game.lake.LakeMapPath, "not a picture");
  port.boxes.clear();
  LakeMapFormShow(game);
  EXPECT_EQ(port.texts(), std::vector<std::string>{"Unable to load file " + game.lake.LakeMapPath});
  EXPECT_EQ(game.lake.LakeMapImage.size(), QSize(400, 400));
  // A map file that is no file: the same message, and the game goes on.
  for (test::OddKind kind : test::kOddKinds) {
    SCOPED_TRACE(test::OddKindName(kind));
    game.lake.LakeMapPath = dir.path().toStdString() + "/odd.bmp";
    ASSERT_TRUE(test::MakeOddFile(game.lake.LakeMapPath, kind));
    // If the load blocked on a FIFO, the unblocker would fire to release it, and the check below
    // fails.
    const test::FifoUnblocker unblocker({game.lake.LakeMapPath});
    port.boxes.clear();
    LakeMapFormShow(game);
    EXPECT_FALSE(unblocker.fired()) << "the map waited on a FIFO";
    ASSERT_FALSE(port.texts().empty());
    // Only the first message is checked, because more may follow it.
    EXPECT_EQ(port.texts().front(), "Unable to load file " + game.lake.LakeMapPath);
    EXPECT_EQ(game.lake.LakeMapImage.size(), QSize(400, 400));
  }
}

}  // namespace
}  // namespace lwk
