// The release package end to end: the archive holds what the game ships and
// nothing the player makes, the packaged installer starts, its install flow
// puts a runnable game into a fresh home folder, and the game starts there.
//
// The package is made by the build target "package"; under ctest a fixture
// builds that target before these tests run. Run by hand without a package,
// they are skipped.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <memory>

#include "ScriptedDialogs.h"
#include "ZipFixtures.h"
#include "setup/Unzipper.h"
#include "setup/qt/SetupForm.h"

namespace lwk::setup::test {
namespace {

const QString kPackage = QStringLiteral(LWK_RELEASE_DIR);

class PackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QFileInfo::exists(kPackage + "/INSTALL.$$$")) {
      const std::string missing = "No release package in " + kPackage.toStdString();
      // Under ctest the package was to be made first: its absence is a fault.
      if (qEnvironmentVariableIsSet("LWK_PACKAGE_REQUIRED")) FAIL() << missing;
      GTEST_SKIP() << missing
                   << ": build it with cmake --build <build folder> --target package, or run the tests through "
                      "ctest, which builds it first";
    }
    ASSERT_TRUE(home.isValid());
    oldHome = qgetenv("HOME");
    oldData = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
  }
  void TearDown() override {
    qputenv("HOME", oldHome);
    qputenv("XDG_DATA_HOME", oldData);
  }

  QStringList ShippedNames() {
    TUnzipper unzipper;
    unzipper.SetZipFilename(kPackage + "/INSTALL.$$$");
    QStringList names;
    for (const ZipDirEntry& entry : unzipper.ZipContents()) names << entry.FileName;
    return names;
  }

  QProcessEnvironment Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home.path());
    env.insert("XDG_DATA_HOME", home.path() + "/.local/share");
    return env;
  }

  // Starts a program and tells whether it is still running after two
  // seconds; stops it then.
  struct Run {
    bool started = false;
    bool keptRunning = false;
    int exitCode = 0;
    QString output;
  };
  Run StartAndStop(const QString& program, const QString& folder) {
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, {});
    Run run;
    run.started = process.waitForStarted(5000);
    if (!run.started) return run;
    run.keptRunning = !process.waitForFinished(2000);
    if (run.keptRunning) {
      process.terminate();
      if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
      }
    } else {
      run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
  }

  // Runs the packaged installer's install flow with the player accepting
  // everything, into drive C: (the fresh home folder). The installed folder,
  // or empty on failure.
  QString InstallPackage() {
    ScriptedDialogs dialogs;
    TForm1 form(dialogs, kPackage);
    if (!form.FormCreate()) {
      ADD_FAILURE() << dialogs.Texts().join('\n').toStdString();
      return {};
    }
    EXPECT_EQ(form.dDrive->text(), "C:");
    EXPECT_EQ(form.dDir->text(), "LWK");
    dialogs.answers = {SetupAnswer::Yes, SetupAnswer::Cancel};
    form.StartBtnClick();
    if (!form.InstallDone()) {
      ADD_FAILURE() << dialogs.Texts().join('\n').toStdString();
      return {};
    }
    return QDir(home.path()).filePath("LWK");
  }

  QTemporaryDir home;
  QByteArray oldHome;
  QByteArray oldData;
};

TEST_F(PackageTest, ShipsTheGameAndNothingThePlayerMakes) {
  for (const char* part : {"setup", "libunzdll.so", "setup.$$$", "INSTALL.$$$"}) {
    EXPECT_TRUE(QFileInfo::exists(kPackage + "/" + part)) << part;
  }
  EXPECT_TRUE(QFileInfo::exists(kPackage + "/../lurewick-setup.tar.gz"));
  EXPECT_EQ(ReadAll(kPackage + "/setup.$$$"), "Lurewick Professional\nINSTALL.$$$\nC:\nLWK\n");

  const QStringList names = ShippedNames();
  EXPECT_TRUE(names.contains("lwk"));
  EXPECT_TRUE(names.contains("readme.txt"));
  for (const QString& name : names) {
    const QString upper = name.toUpper();
    EXPECT_FALSE(upper == "LWK.INI" || upper.endsWith(".BTP") || upper.endsWith(".WPT") || upper.endsWith(".SAV"))
        << name.toStdString();
    EXPECT_FALSE(name.contains('/')) << name.toStdString();
  }
}

TEST_F(PackageTest, InstallsAGameThatStarts) {
  // The packaged installer itself starts and waits for the player.
  const Run installer = StartAndStop(kPackage + "/setup", kPackage);
  ASSERT_TRUE(installer.started);
  EXPECT_TRUE(installer.keptRunning) << "setup ended with " << installer.exitCode << ": "
                                     << installer.output.toStdString();

  const QString folder = InstallPackage();
  ASSERT_FALSE(folder.isEmpty());
  for (const QString& name : ShippedNames()) EXPECT_TRUE(QFileInfo::exists(folder + "/" + name)) << name.toStdString();
  EXPECT_EQ(Permissions(folder + "/lwk") & 0111, 0111);
  EXPECT_TRUE(QFileInfo::exists(home.path() + "/.local/share/applications/lurewick.desktop"));

  // The installed game starts from there.
  const Run game = StartAndStop(folder + "/lwk", folder);
  ASSERT_TRUE(game.started);
  // A game that ends at once, whatever its exit code, did not start.
  EXPECT_TRUE(game.keptRunning) << "lwk ended with " << game.exitCode << ": " << game.output.toStdString();
}

TEST_F(PackageTest, InstallsTheBundledLakes) {
  const QString folder = InstallPackage();
  ASSERT_FALSE(folder.isEmpty());
  const QStringList lakes = QDir(folder).entryList({"*.LAK", "*.lak"}, QDir::Files);
  if (lakes.isEmpty()) GTEST_SKIP() << "no bundled lake in the package yet (the lakes come from the lake tools)";
  const QString tool = folder + "/lwk-lake";
  for (const QString& lake : lakes) {
    SCOPED_TRACE(lake.toStdString());
    EXPECT_GT(QFileInfo(folder + "/" + lake).size(), 0);
    if (!QFileInfo::exists(tool)) continue;
    // The installed lake tool loads each installed lake with the game's own code.
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.setWorkingDirectory(folder);
    check.start(tool, {"check", lake});
    ASSERT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAll().toStdString();
  }
}

// The package script on a game folder of its own: only listed files ship,
// and a listed file that is missing or one the player makes stops it.
class PackageScript : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    for (const char* folder : {"game", "manifests", "release"}) QDir(dir.path()).mkpath(folder);
    ASSERT_TRUE(WriteAll(Path("game/lwk"), "program"));
    ASSERT_TRUE(WriteAll(Path("game/readme.txt"), "read me"));
    ASSERT_TRUE(WriteAll(Path("game/THEME.WAV"), "wave"));
    ASSERT_TRUE(WriteAll(Path("game/POND.LAK"), "lake"));
    ASSERT_TRUE(WriteAll(Path("game/LWK.INI"), "the player's settings"));
    ASSERT_TRUE(WriteAll(Path("game/BigFish.btp"), "the player's records"));
    ASSERT_TRUE(WriteAll(Path("game/SETUPBG.BMP"), "background"));
  }
  QString Path(const QString& rest) const { return QDir(dir.path()).filePath(rest); }
  // Runs the script; the exit code, with its output in `output`.
  int Package() {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(
        QStringLiteral(LWK_CMAKE_COMMAND),
        {"-DGAME_DIR=" + Path("game"), "-DSETUP_BIN_DIR=" LWK_SETUP_BIN_DIR, "-DMANIFEST_DIR=" + Path("manifests"),
         "-DRELEASE_DIR=" + Path("release"), "-DWITH_LAKE_TOOL=0", "-P", QStringLiteral(LWK_PACKAGE_SCRIPT)});
    process.waitForFinished(120000);
    output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }
  QStringList Shipped() {
    TUnzipper unzipper;
    unzipper.SetZipFilename(Path("release/lurewick-setup/INSTALL.$$$"));
    QStringList names;
    for (const ZipDirEntry& entry : unzipper.ZipContents()) names << entry.FileName;
    names.sort();
    return names;
  }

  QTemporaryDir dir;
  QString output;
};

TEST_F(PackageScript, ShipsExactlyTheListedFiles) {
  ASSERT_TRUE(WriteAll(Path("manifests/data.txt"), "THEME.WAV\n\n"));
  ASSERT_TRUE(WriteAll(Path("manifests/lakes.txt"), "POND.LAK\n"));
  ASSERT_EQ(Package(), 0) << output.toStdString();
  EXPECT_EQ(Shipped(), (QStringList{"POND.LAK", "THEME.WAV", "lwk", "readme.txt"}));
  EXPECT_TRUE(QFileInfo::exists(Path("release/lurewick-setup/SETUPBG.BMP")));
  EXPECT_TRUE(QFileInfo::exists(Path("release/lurewick-setup.tar.gz")));
}

TEST_F(PackageScript, StopsOnAMissingOrForbiddenFile) {
  struct Case {
    const char* listed;
    const char* said;
  } cases[] = {
      {"THEME.WAV\nGONE.WAV\n", "GONE.WAV (listed in"},
      {"LWK.INI\n", "LWK.INI (listed in"},
      {"BigFish.btp\n", "must not ship"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listed);
    ASSERT_TRUE(WriteAll(Path("manifests/data.txt"), c.listed));
    EXPECT_NE(Package(), 0);
    EXPECT_TRUE(output.contains(c.said)) << output.toStdString();
  }
}

}  // namespace
}  // namespace lwk::setup::test
