// A game folder the game cannot write to, as a system-wide install is: the
// settings, records, saved games and the waypoints and maps of its lakes go
// to the player's data folder, and nothing is ever written into the game
// folder. The folder is made really read-only by tests/shell/read-only-game.sh
// (a read-only mount for root, for whom permissions do not stop a write),
// which passes it in LWK_READONLY_GAME_DIR with a second copy of a lake in
// its subfolder "other".
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "boat/Gps.h"
#include "boat/WaypointFile.h"
#include "flow/OpenLake.h"
#include "flow/SaveAndLoad.h"
#include "lake/LakeMap.h"
#include "shell/Files.h"
#include "shell/Game.h"
#include "shell/PlayerFiles.h"
#include "support/TestPort.h"
#include "tournament/Records.h"
#include "tournament/SavedGameFormat.h"

namespace lwk {
namespace {

// Every file and folder below a folder, by relative path, with its size and
// change time.
std::map<QString, QString> Snapshot(const QString& folder) {
  std::map<QString, QString> state;
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo f(it.next());
    state[QDir(folder).relativeFilePath(f.filePath())] =
        QString::number(f.size()) + " " + QString::number(f.lastModified().toMSecsSinceEpoch());
  }
  return state;
}

std::set<QString> FilesBelow(const QString& folder) {
  std::set<QString> names;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) names.insert(QDir(folder).relativeFilePath(it.next()));
  return names;
}

class ReadOnlyGameFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    game = qEnvironmentVariable("LWK_READONLY_GAME_DIR");
    if (game.isEmpty()) GTEST_SKIP() << "runs through ctest (tests/shell/read-only-game.sh makes its folder)";
    if (!game.endsWith('/')) game += '/';
    // The folder must really refuse a write, or the test shows nothing.
    ASSERT_FALSE(FolderWritable(game.toStdString())) << game.toStdString() << " is writable";
    ASSERT_TRUE(home.isValid());
    oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    data = home.path() + "/lurewick/";
    before = Snapshot(game);
  }
  void TearDown() override {
    if (game.isEmpty()) return;
    qputenv("XDG_DATA_HOME", oldDataHome);
    EXPECT_EQ(Snapshot(game), before) << "the read-only game folder changed";
  }
  std::string path(const char* name) const { return (game + name).toStdString(); }

  QString game;
  QString data;
  QTemporaryDir home;
  QByteArray oldDataHome;
  std::map<QString, QString> before;
};

TEST_F(ReadOnlyGameFolder, EveryPlayerFileGoesToTheDataFolderAndASavedGameNamesItsLakeByTheGameFolder) {
  TestPort port;
  Game g(port);
  port.game = &g;
  ASSERT_TRUE(g.StartUp(game.toStdString()) && g.FormShow());
  EXPECT_TRUE(port.boxes.empty()) << port.boxes.front().text;  // no "Unable to create INI file."
  EXPECT_EQ(g.GameFolder, game.toStdString());
  EXPECT_EQ(g.DataFolder, data.toStdString());

  OpenLake(g, path("CedarFork.LAK"));
  ASSERT_TRUE(g.view.lakeVisible);
  // A waypoint, the lake's map, both records, a saved game, the settings.
  g.boat.gps.Waypoints[1] = Waypoint{40, 50, "Stump field"};
  g.boat.gps.Dirty = true;
  SaveWaypointFile(g);
  BuildLakeMap(g);
  ASSERT_TRUE(SaveBigFishRecords(g));
  ASSERT_TRUE(SaveBigStringerRecords(g));
  const std::string savedGames = SavedGamesFolder(g.GameFolder, g.PlayerFolder());
  EXPECT_EQ(savedGames, (data + "Saved Games/").toStdString());
  ASSERT_TRUE(WriteSavedGame(g, savedGames + "Day1.SAV"));
  g.SaveSettings();
  EXPECT_TRUE(port.boxes.empty()) << port.boxes.front().text;

  const QString lakeFolder = QFileInfo(QString::fromStdString(g.lake.LakeMapPath)).dir().dirName();
  const QString lakeFiles = "Lakes/" + lakeFolder + "/";
  // The autosave of the tournament under way lies there too.
  EXPECT_EQ(FilesBelow(data),
            (std::set<QString>{"LWK.INI", "BigFish.btp", "BigStr.btp", "Saved Games/Day1.SAV", "autosave.sav",
                               lakeFiles + "CedarFork.wpt", lakeFiles + "CedarFork.bmp"}));

  // The saved game names its lake relative to the game folder, so it opens
  // in a game installed elsewhere; it opens here with its waypoint.
  const auto bytes = ReadWholeFile(savedGames + "Day1.SAV");
  ASSERT_TRUE(bytes);
  const SavedGameResult saved = DecodeSavedGame(std::string_view(*bytes));
  ASSERT_TRUE(saved.ok()) << saved.error;
  EXPECT_EQ(saved.game->LakeFilePath, "CedarFork.LAK");
  TestPort port2;
  Game again(port2);
  port2.game = &again;
  ASSERT_TRUE(again.StartUp(game.toStdString()) && again.FormShow());
  OpenLake(again, savedGames + "Day1.SAV");
  ASSERT_TRUE(again.view.lakeVisible) << (port2.boxes.empty() ? "" : port2.boxes.front().text);
  EXPECT_EQ(again.boat.gps.Waypoints[1].text, "Stump field");
}

TEST_F(ReadOnlyGameFolder, LakesOfOneNameInTwoReadOnlyFoldersKeepTheirOwnFiles) {
  const std::string player = data.toStdString();
  const std::string here = LakeFilePathFor(path("CedarFork.LAK"), ".wpt", player);
  const std::string there = LakeFilePathFor(path("other/CedarFork.LAK"), ".wpt", player);
  EXPECT_NE(QFileInfo(QString::fromStdString(here)).dir(), QFileInfo(QString::fromStdString(there)).dir());
  for (const std::string& p : {here, there}) {
    EXPECT_EQ(p.rfind(player + "Lakes/", 0), 0u) << p;
    EXPECT_TRUE(p.ends_with("/CedarFork.wpt")) << p;
  }
  // One lake's map and waypoints share its folder; the key stays from run to run.
  EXPECT_EQ(ReplaceExtension(here, "bmp"), LakeFilePathFor(path("CedarFork.LAK"), "bmp", player));
  EXPECT_EQ(here, LakeFilePathFor(game.toStdString() + "./CedarFork.LAK", ".wpt", player));
}

}  // namespace
}  // namespace lwk
