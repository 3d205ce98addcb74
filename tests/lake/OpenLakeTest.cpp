/*
 * Tests opening lake files into a Game wired to a TestPort over a temporary folder. Opening is
 * tried on the bundled lakes, lakes with a missing, broken or all-zero depth file, refused lakes,
 * paths that are no regular file, and saved games handed to a hook. Waypoints must stay with their
 * own lake, and the view must be painted only once. The fixture sets a 448x352 view of 14x11
 * tiles. write puts a file in the folder and returns its path. refused() is the shared outcome of
 * a failed open: the unable-to-load message shown, the lake hidden, the main timer off and
 * Ctl::OutBtn disabled. PlaceBoatRules calls PlaceBoat directly on a grid of tile 150 around one
 * flag.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>

#include "boat/Gps.h"
#include "lake/LakeFile.h"
#include "lake/LakeTestData.h"
#include "lake/OpenLake.h"
#include "shell/Files.h"
#include "shell/Game.h"
#include "support/GameFixture.h"
#include "support/OddFiles.h"
#include "support/TestPort.h"

namespace lwk {
namespace {

struct OpenLakeFlow : ::testing::Test {
  QTemporaryDir dir;
  TestPort port;
  Game game{port};
  void SetUp() override {
    port.game = &game;
    game.GameFolder = folder();
    game.pictures.TileBitmaps = testdata::FlatTiles();
    game.lakeView.setViewSize(448, 352);  // 14 x 11 tiles
    game.ResetGameState();
  }
  std::string folder() const { return dir.path().toStdString() + "/"; }
  std::string write(const std::string& name, const std::string& text) {
    testdata::WriteText(folder() + name, text);
    return folder() + name;
  }
  bool refused() const {
    return port.showed(kUnableToLoadLake) && !game.view.lakeVisible && !game.timerEnabled(TimerId::Main) &&
           !game.view.isEnabled(Ctl::OutBtn);
  }
};

TEST_F(OpenLakeFlow, ABundledLakeOpensCentredOnTheFlagWithTheBoatBesideIt) {
  for (const char* name : {"CedarFork", "GraniteLake", "Sawgrass"}) {
    SCOPED_TRACE(name);
    const std::string lak = folder() + name + ".LAK";
    // The bundled lake and its depth file are given the same base name in the temporary folder, so
    // the depth file is found beside the lake.
    ShareGameFile(std::string(LWK_GAME_DIR "/") + name + ".LAK", lak);
    ShareGameFile(std::string(LWK_GAME_DIR "/") + name + ".dpt", folder() + name + ".dpt");
    port.boxes.clear();
    port.openFiles.push_back(lak);
    PickLakeClick(game);
    const LakeState& lake = game.lake;
    ASSERT_NE(lake.WeighInCol, kNoCell);
    // Centring puts the flag 7 columns and 5 rows in from the view's corner, half of 14 by 11,
    // clamped at 0; a flag in column 3 gives left column 0.
    EXPECT_EQ(game.lakeView.leftCol(), std::max(0, lake.WeighInCol - 7));
    EXPECT_EQ(game.lakeView.topRow(), std::max(0, lake.WeighInRow - 5));
    // The boat must be within a combined column and row distance of 5 from the flag, on a cell of
    // tile 0.
    EXPECT_LE(std::abs(game.boat.BoatCol - lake.WeighInCol) + std::abs(game.boat.BoatRow - lake.WeighInRow), 5);
    EXPECT_EQ(lake.tile(game.boat.BoatCol, game.boat.BoatRow), 0);
    // The boat was placed on the centred view: it is on screen.
    EXPECT_GE(game.boat.BoatX, 0);
    EXPECT_LT(game.boat.BoatX, 448);
    EXPECT_GE(game.boat.BoatY, 0);
    EXPECT_LT(game.boat.BoatY, 352);
    EXPECT_TRUE(game.view.lakeVisible);
    EXPECT_FALSE(game.LakeLoading);
    EXPECT_TRUE(game.timerEnabled(TimerId::Main));
    EXPECT_TRUE(game.view.isEnabled(Ctl::MapBtn));
    EXPECT_TRUE(game.view.isEnabled(Ctl::ViewWeatherWaterConditions1));
    EXPECT_EQ(game.view.caption, "Lurewick Professional - " + lake.LakeName + " - Mode: Practice");
    // A busy cursor count back at 0 means each busy cursor set while loading was undone.
    EXPECT_EQ(port.busyCursor, 0);
    EXPECT_GT(port.soundStops, 0);
    // Every lake that comes with the game ships with its depth file: it opens without a word.
    EXPECT_TRUE(port.boxes.empty());
  }
}

TEST_F(OpenLakeFlow, ALakeWithoutADepthFileGetsItsDepthsWorkedOut) {
  OpenLake(game, write("NoDepths.LAK", testdata::LakeText(testdata::OpenLakeGrid())));
  ASSERT_TRUE(game.view.lakeVisible);
  // Without a .dpt file, one message is shown and depths are worked out, at least one of them
  // above zero.
  EXPECT_EQ(port.texts(), std::vector<std::string>{"Depth file not found. Assigning depths automatically."});
  const auto& depths = game.lake.DepthMap.cells;
  EXPECT_GT(*std::max_element(depths.begin(), depths.end()), 0);
}

TEST_F(OpenLakeFlow, CancelChangesNothing) {
  game.tour.TournamentDay = 2;
  // With no path queued in openFiles, the pick is a cancel: no state changes and no message
  // appears.
  PickLakeClick(game);
  EXPECT_EQ(game.tour.TournamentDay, 2);
  EXPECT_TRUE(port.boxes.empty());
}

TEST_F(OpenLakeFlow, ALakeWithoutAFlagIsRefusedAfterItsMessage) {
  // A hand-made lake: its header lines, then 200 rows of 200 zeros, so no cell holds the flag.
  std::string example = "A\r\n\r\n\r\n30\r\nL\r\n1D4CF0\r\n";
  std::string row = "0";
  for (int c = 1; c < 200; ++c) row += ",0";
  for (int r = 0; r < 200; ++r) example += row + "\r\n";
  OpenLake(game, write("example.LAK", example));
  ASSERT_EQ(port.texts(),
            (std::vector<std::string>{"ERROR: Unable to find WEIGH-IN flag on lake!", kUnableToLoadLake}));
  EXPECT_TRUE(refused());
  // The busy cursor is undone on this refusal too.
  EXPECT_EQ(port.busyCursor, 0);
}

TEST_F(OpenLakeFlow, UnplayableLakesAreRefusedCleanly) {
  CellGrid<std::uint8_t> lastColumnFlag = testdata::OpenLakeGrid();
  lastColumnFlag.at(50, 50) = 0;
  // Moving the flag to column 199 is the "flag in the last column" case below.
  lastColumnFlag.at(199, 20) = 255;
  std::string changed = testdata::LakeText(testdata::OpenLakeGrid());
  changed.replace(changed.find("Test"), 4, "Best");
  const struct {
    const char* what;
    std::string lake;
    std::string depths;  // empty: no depth file
  } cases[] = {
      {"no species letter", testdata::LakeText(testdata::OpenLakeGrid(), "none"), ""},
      {"checksum does not match", changed, ""},
      {"flag in the last column", testdata::LakeText(lastColumnFlag), ""},
      {"depth file out of range", testdata::LakeText(testdata::OpenLakeGrid()), std::string(200, '9')},
      {"depth file too short", testdata::LakeText(testdata::OpenLakeGrid()), "1,2,3\r\n"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    port.boxes.clear();
    // Each case gets a fresh base name, so a depth file written for an earlier case is never
    // picked up.
    const std::string base = "case" + std::to_string(n++);
    if (!c.depths.empty()) write(base + ".dpt", c.depths);
    OpenLake(game, write(base + ".LAK", c.lake));
    EXPECT_TRUE(refused());
    EXPECT_EQ(port.texts().back(), kUnableToLoadLake);
  }
}

TEST_F(OpenLakeFlow, ALakeOrDepthFileThatIsNoFileIsRefusedAndAWaypointFileIsReported) {
  // A lake path naming a FIFO once held the game for good, one naming
  // /dev/zero read until memory ran out.
  const std::string lake = testdata::LakeText(testdata::OpenLakeGrid());
  int n = 0;
  for (test::OddKind kind : test::kOddKinds) {
    SCOPED_TRACE(test::OddKindName(kind));
    const std::string base = folder() + "odd" + std::to_string(n++);
    // Covers the three paths each kind makes: the lake, the depth file and the waypoint file.
    const test::FifoUnblocker unblocker({base + ".LAK", base + "d.dpt", base + "w.wpt"});
    // The lake itself.
    ASSERT_TRUE(test::MakeOddFile(base + ".LAK", kind));
    port.boxes.clear();
    OpenLake(game, base + ".LAK");
    EXPECT_TRUE(refused());
    EXPECT_EQ(port.texts(), std::vector<std::string>{kUnableToLoadLake});
    // Its depth file: as unreadable as a damaged one.
    testdata::WriteText(base + "d.LAK", lake);
    ASSERT_TRUE(test::MakeOddFile(base + "d.dpt", kind));
    port.boxes.clear();
    // The lake itself is good here; only the depth file beside d.LAK is odd.
    OpenLake(game, base + "d.LAK");
    EXPECT_TRUE(refused());
    EXPECT_EQ(port.texts(), std::vector<std::string>{kUnableToLoadLake});
    // Its waypoint file: the lake opens without waypoints, after the message.
    testdata::WriteText(base + "w.LAK", lake);
    ASSERT_TRUE(test::MakeOddFile(base + "w.wpt", kind));
    port.boxes.clear();
    OpenLake(game, base + "w.LAK");
    EXPECT_TRUE(game.view.lakeVisible);
    EXPECT_TRUE(game.boat.gps.LoadFailed);
    // With the waypoint file refused, no waypoints are loaded and the next free slot is 1.
    EXPECT_EQ(game.boat.gps.NextFreeWpt, 1);
    // The waypoint message comes first; the depth message follows because no depth file exists for
    // w.LAK.
    EXPECT_EQ(port.texts(),
              (std::vector<std::string>{
                  "ERROR: Unable to read the waypoint file " + base + "w.wpt\r\rThe lake has no waypoints.",
                  "Depth file not found. Assigning depths automatically.",
              }));
    EXPECT_FALSE(unblocker.fired()) << "opening the lake waited on a FIFO";
  }
  // A lake file far past any lake's size is no lake either.
  port.boxes.clear();
  // A valid lake padded with kLakeFileMaxBytes spaces is over the size limit and is refused.
  OpenLake(game, write("huge.LAK", lake + std::string(kLakeFileMaxBytes, ' ')));
  EXPECT_TRUE(refused());
}

TEST_F(OpenLakeFlow, WaypointsStayWithTheirOwnLakeWhateverOpensNext) {
  // Two lakes the player fished before, each with two waypoints on file.
  GpsState other;
  other.Waypoints[1] = Waypoint{3, 4, "Weed bed"};
  other.Waypoints[2] = Waypoint{5, 6, "Creek mouth"};
  const std::string otherBytes = EncodeWaypoints(other);
  // The size check makes sure the file later compared byte for byte holds the two waypoints as
  // encoded.
  ASSERT_EQ(otherBytes.size(), 120u);
  std::string badChecksum = testdata::LakeText(testdata::OpenLakeGrid());
  badChecksum.replace(badChecksum.find("Test"), 4, "Best");
  const struct {
    const char* what;
    std::string lake;
    std::string depths;
  } refusedLakes[] = {
      {"refused on reading", badChecksum, ""},
      {"refused after reading", testdata::LakeText(testdata::OpenLakeGrid()), std::string(200, '9')},
  };
  const std::string good = write("good.LAK", testdata::LakeText(testdata::OpenLakeGrid()));
  OpenLake(game, good);
  ASSERT_TRUE(game.view.lakeVisible);
  GpsState& gps = game.boat.gps;
  // The open lake gets a waypoint not yet on file, marked by Dirty.
  gps.Waypoints[1] = Waypoint{50, 50, "Flag"};
  gps.NextFreeWpt = 2;
  gps.Dirty = true;
  int n = 0;
  for (const auto& c : refusedLakes) {
    SCOPED_TRACE(c.what);
    const std::string base = "refused" + std::to_string(n++);
    port.boxes.clear();
    write(base + ".wpt", otherBytes);
    if (!c.depths.empty()) write(base + ".dpt", c.depths);
    OpenLake(game, write(base + ".LAK", c.lake));
    ASSERT_TRUE(refused());
    // A refused lake leaves the earlier lake open with its waypoints in memory, whether the
    // refusal came on reading or after it.
    EXPECT_EQ(game.lake.LakeFilePath, good);
    EXPECT_EQ(gps.Waypoints[1].text, "Flag");
    EXPECT_EQ(gps.NextFreeWpt, 2);
    // Saving now writes good.wpt from memory and leaves the refused lake's file exactly as it was
    // written.
    SaveWaypointFile(game);  // as quitting does
    EXPECT_EQ(ReadWholeFile(folder() + base + ".wpt"), otherBytes);
    EXPECT_EQ(ReadWholeFile(folder() + "good.wpt"), EncodeWaypoints(gps));
  }
  // A new waypoint, then another lake in the same run: the first lake keeps it.
  gps.Waypoints[2] = Waypoint{51, 50, "Point"};
  gps.NextFreeWpt = 3;
  gps.Dirty = true;
  const std::string expected = EncodeWaypoints(gps);
  // Opening another lake first writes the changed waypoints of the one being left, then starts the
  // new lake with none.
  OpenLake(game, write("second.LAK", testdata::LakeText(testdata::OpenLakeGrid())));
  ASSERT_TRUE(game.view.lakeVisible);
  EXPECT_EQ(ReadWholeFile(folder() + "good.wpt"), expected);
  EXPECT_EQ(gps.NextFreeWpt, 1);  // the second lake has none yet
}

// Switching lakes writes the old lake's waypoint file only when its waypoints
// changed; a file left as it was keeps its very inode.
TEST_F(OpenLakeFlow, AWaypointFileIsWrittenOnlyWhenItsWaypointsChanged) {
  GpsState onFile;
  onFile.Waypoints[1] = Waypoint{3, 4, "Weed bed"};
  const std::string first = write("first.LAK", testdata::LakeText(testdata::OpenLakeGrid()));
  write("first.wpt", EncodeWaypoints(onFile));
  const std::string second = write("second.LAK", testdata::LakeText(testdata::OpenLakeGrid()));
  // Gives 0 when the file does not exist.
  auto inode = [this](const std::string& name) {
    struct stat st {};
    return ::stat((folder() + name).c_str(), &st) == 0 ? st.st_ino : 0;
  };
  const auto fileBefore = inode("first.wpt");

  OpenLake(game, first);
  ASSERT_TRUE(game.view.lakeVisible);
  // Switching lakes with nothing changed writes no waypoint file for either lake.
  OpenLake(game, second);  // nothing changed on the first lake
  OpenLake(game, first);   // nor on the second, which has no file
  EXPECT_EQ(inode("first.wpt"), fileBefore);
  EXPECT_EQ(inode("second.wpt"), 0u);

  // A new waypoint is written once, when the lake is left.
  game.boat.gps.Waypoints[2] = Waypoint{5, 6, "Creek mouth"};
  game.boat.gps.NextFreeWpt = 3;
  game.boat.gps.Dirty = true;
  const std::string expected = EncodeWaypoints(game.boat.gps);
  OpenLake(game, second);
  EXPECT_EQ(ReadWholeFile(folder() + "first.wpt"), expected);
  const auto rewritten = inode("first.wpt");
  // At this point only second.LAK's waypoints are in memory, and they are unchanged, so no
  // second.wpt appears.
  SaveWaypointFile(game);  // as quitting does: the second lake is unchanged
  OpenLake(game, first);
  OpenLake(game, second);
  EXPECT_EQ(inode("first.wpt"), rewritten);
  EXPECT_EQ(inode("second.wpt"), 0u);
  // None of these switches shows a message about waypoints.
  for (const std::string& text : port.texts()) EXPECT_EQ(text.find("waypoint"), std::string::npos) << text;
}

// The view is painted once, when the lake is whole: not again when the
// loading scrolls to the flag.
TEST_F(OpenLakeFlow, OpeningALakePaintsTheViewOnce) {
  const std::string lake = write("far.LAK", testdata::LakeText(testdata::OpenLakeGrid()));
  int wholeViewPaints = 0;
  // Counts only surface changes that cover the whole view, which is what a full paint reports.
  port.onSurfaceChanged = [&](int x, int y, int w, int h) {
    if (x == 0 && y == 0 && w == game.lakeView.width() && h == game.lakeView.height()) ++wholeViewPaints;
  };
  // Opening starts from the top-left corner and from far away, and each time must scroll to the
  // flag yet paint the whole view just once.
  for (const auto& start : {std::pair{0, 0}, std::pair{150, 150}}) {
    // Clears LakeLoading so each round starts as if no opening were under way.
    game.LakeLoading = false;
    game.lakeView.scrollTo(start.first, start.second);
    wholeViewPaints = 0;
    OpenLake(game, lake);
    ASSERT_TRUE(game.view.lakeVisible);
    EXPECT_NE(game.lakeView.leftCol(), start.first);
    EXPECT_EQ(wholeViewPaints, 1) << "from " << start.first << "," << start.second;
  }
}

TEST_F(OpenLakeFlow, ADepthFileOfZerosIsTakenAsItStands) {
  std::string zeros;
  // Builds 200 rows of 200 zeros.
  std::string row = "0";
  for (int c = 1; c < 200; ++c) row += ",0";
  for (int r = 0; r < 200; ++r) zeros += row + "\r\n";
  // A depth file with the upper-case extension .DPT is found for Flat.LAK, and its all-zero depths
  // are kept rather than worked out again.
  write("Flat.DPT", zeros);
  OpenLake(game, write("Flat.LAK", testdata::LakeText(testdata::OpenLakeGrid())));
  EXPECT_TRUE(game.view.lakeVisible);
  EXPECT_EQ(*std::max_element(game.lake.DepthMap.cells.begin(), game.lake.DepthMap.cells.end()), 0);
  EXPECT_FALSE(port.showed("Depth file not found. Assigning depths automatically."));
}

TEST_F(OpenLakeFlow, SavedGamesAreKnownByTheirFileNameInAnyCase) {
  std::vector<std::string> handed;
  // The hook records each path it is handed and reports success.
  game.lake.hooks.LoadGame = [&handed](Game&, const std::string& path) {
    handed.push_back(path);
    return true;
  };
  // All three names reach the hook, including old.Sav.backup, where ".Sav" is followed by more of
  // the name.
  for (const std::string name : {"Day2.SAV", "day2.sav", "old.Sav.backup"}) OpenLake(game, folder() + name);
  EXPECT_EQ(handed.size(), 3u);
  // A dotted folder name is no saved game.
  const std::string savage = folder() + "j.savage/";
  QDir().mkpath(QString::fromStdString(savage));
  testdata::WriteText(savage + "Pond.LAK", testdata::LakeText(testdata::OpenLakeGrid()));
  OpenLake(game, savage + "Pond.LAK");
  EXPECT_EQ(handed.size(), 3u);
  EXPECT_TRUE(game.view.lakeVisible);
  // Without saved-game code a saved game is refused, not half-loaded.
  game.lake.hooks.LoadGame = nullptr;
  // With no LoadGame hook, a .SAV path gets the full refusal.
  OpenLake(game, folder() + "x.SAV");
  EXPECT_TRUE(refused());
}

struct PlaceBoatRules : OpenLakeFlow {
  CellGrid<std::uint8_t>& g = game.lake.LakeGrid;
  void flagAt(int c, int r) {
    // Every cell is set to 150, with the flag 255 at (c,r) and the weigh-in cell set directly,
    // without any file.
    g.fill(150);
    g.at(c, r) = 255;
    game.lake.WeighInCol = static_cast<std::uint8_t>(c);
    game.lake.WeighInRow = static_cast<std::uint8_t>(r);
  }
  CellPos boat() const { return {game.boat.BoatCol, game.boat.BoatRow}; }
};

TEST_F(PlaceBoatRules, TriesRightBelowLeftAboveAtEachDistance) {
  flagAt(100, 100);
  // Open cells lie at distance 2 to the left, above and below; below is chosen over left and
  // above.
  for (auto [c, r] : {std::pair{98, 100}, {100, 98}, {100, 102}}) g.at(c, r) = 0;
  ASSERT_TRUE(PlaceBoat(game));
  EXPECT_EQ(boat(), (CellPos{100, 102}));  // below wins at distance 2
  // Opening a cell at distance 2 to the right makes right the choice over below.
  g.at(102, 100) = 0;
  ASSERT_TRUE(PlaceBoat(game));
  EXPECT_EQ(boat(), (CellPos{102, 100}));
  // The boat's pixel x follows from its new column and the view's left column.
  EXPECT_EQ(game.boat.BoatX, (102 - game.lakeView.leftCol()) * 32);
}

TEST_F(PlaceBoatRules, EdgesOfTheLake) {
  // Flag in the last column: right is skipped, below is taken.
  flagAt(199, 50);
  g.at(199, 51) = 0;
  ASSERT_TRUE(PlaceBoat(game));
  // From column 199 the cell to the right would be column 200, outside the grid, so the cell below
  // is taken.
  EXPECT_EQ(boat(), (CellPos{199, 51}));
  // Column 0 and row 0 are never used.
  flagAt(1, 1);
  g.at(0, 1) = 0;
  g.at(1, 0) = 0;
  game.boat.BoatCol = 7;
  // Open cells exist only in column 0 and row 0 next to this flag; PlaceBoat fails with a message
  // and leaves BoatCol at its earlier 7.
  EXPECT_FALSE(PlaceBoat(game));
  EXPECT_EQ(port.texts().back(), "ERROR: Cannot position boat!");
  EXPECT_EQ(game.boat.BoatCol, 7);
}

TEST_F(OpenLakeFlow, AFlagInRowZeroPutsTheViewAtTheTop) {
  CellGrid<std::uint8_t> g = testdata::OpenLakeGrid();
  // The cell at (50,50) is cleared and the flag is put at (3,0) in row 0.
  g.at(50, 50) = 0;
  g.at(3, 0) = 255;
  OpenLake(game, write("top.LAK", testdata::LakeText(g)));
  // Centring on column 3, row 0 clamps the view's corner to (0,0).
  EXPECT_EQ(game.lakeView.topRow(), 0);
  EXPECT_EQ(game.lakeView.leftCol(), 0);
  // The boat lands on the cell right of the flag, (4,0).
  EXPECT_EQ(game.boat.BoatCol, 4);
  EXPECT_EQ(game.boat.BoatRow, 0);
}

}  // namespace
}  // namespace lwk
