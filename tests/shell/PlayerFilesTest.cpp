// Where the player's files go when the game folder is writable (a folder the
// installer made, the build's game folder): beside the game, as always, and
// nothing in the desktop's data folder. The read-only cases are in
// ReadOnlyGameTest.cpp, which runs on a folder the game really cannot write.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "boat/Gps.h"
#include "boat/WaypointFile.h"
#include "flow/OpenLake.h"
#include "lake/LakeFile.h"
#include "shell/PlayerFiles.h"
#include "support/GameFixture.h"
#include "tournament/Records.h"

namespace lwk {
namespace {

// XDG_DATA_HOME pointed at a folder of the test's own while it runs.
struct DataHome {
  QTemporaryDir dir;
  QByteArray old = qgetenv("XDG_DATA_HOME");
  bool wasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
  DataHome() { qputenv("XDG_DATA_HOME", dir.path().toUtf8()); }
  ~DataHome() {
    if (wasSet)
      qputenv("XDG_DATA_HOME", old);
    else
      qunsetenv("XDG_DATA_HOME");
  }
};

TEST(PlayerFiles, AWritableGameFolderKeepsEveryPlayerFileBesideTheGame) {
  DataHome home;
  GameFixture f;
  ASSERT_TRUE(f.start());
  Game& g = *f.game;
  EXPECT_EQ(g.DataFolder, f.folder());
  EXPECT_EQ(g.SettingsFile, f.path("LWK.INI"));
  EXPECT_EQ(BigFishFilePath(g), f.path("BigFish.btp"));
  EXPECT_EQ(BigStringerFilePath(g), f.path("BigStr.btp"));
  EXPECT_EQ(SavedGamesFolder(g.GameFolder, g.PlayerFolder()), f.folder());

  OpenLake(g, f.path("CedarFork.LAK"));
  ASSERT_TRUE(g.view.lakeVisible);
  EXPECT_EQ(g.lake.LakeMapPath, f.path("CedarFork.bmp"));
  EXPECT_EQ(WaypointFilePath(g.lake.LakeFilePath, g.PlayerFolder()), f.path("CedarFork.wpt"));
  g.SaveSettings();
  EXPECT_TRUE(QFile::exists(QString::fromStdString(f.path("LWK.INI"))));
  EXPECT_TRUE(QDir(home.dir.path()).isEmpty()) << "the data folder is used only for a read-only game";
}

TEST(PlayerFiles, TheGameFindsItsDataInTheSharedFolderOnlyWhenInstalledInAGamesFolder) {
  QTemporaryDir root;
  const QString usr = root.path() + "/usr";
  ASSERT_TRUE(QDir().mkpath(usr + "/games"));
  ASSERT_TRUE(QDir().mkpath(usr + "/share/games/lurewick"));
  // Without its help file the shared folder is not the game's.
  EXPECT_EQ(GameDataFolderFor((usr + "/games").toStdString()), (usr + "/games/").toStdString());
  QFile help(usr + "/share/games/lurewick/LWKHELP.HLP");
  ASSERT_TRUE(help.open(QIODevice::WriteOnly));
  help.close();
  EXPECT_EQ(GameDataFolderFor((usr + "/games").toStdString()), (usr + "/share/games/lurewick/").toStdString());
  // A game folder of the player's own, whatever lies next to it.
  ASSERT_TRUE(QDir().mkpath(root.path() + "/LWK"));
  EXPECT_EQ(GameDataFolderFor((root.path() + "/LWK").toStdString()), (root.path() + "/LWK/").toStdString());
}

TEST(PlayerFiles, TheDataFolderFollowsXdgDataHome) {
  DataHome home;
  EXPECT_EQ(UserDataFolder(), home.dir.path().toStdString() + "/lurewick/");
}

}  // namespace
}  // namespace lwk
