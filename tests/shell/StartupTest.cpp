/*
 * Tests start-up, the bottom field layout, idle suspend, shutdown, the preference menus and the
 * timers, each through a GameFixture. The fixture supplies a game folder and a TestPort that
 * records message boxes, sounds, timer states and window calls. A test may first remove or replace
 * files in the folder, change the port's screen, or queue answers for the questions the game will
 * ask. It then starts the game and checks the messages shown, the controls enabled and the timers
 * running.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "shell/Files.h"
#include "support/GameFixture.h"
#include "support/OddFiles.h"

namespace lwk {
namespace {

// With every picture present and no LWK.INI, start-up shows nothing and uses default prefs. Only
// PickLake of the checked controls is enabled. The suspend timer runs but the main timer does not,
// and the theme music loops.
TEST(Startup, WithAllPicturesAndNoIniStartsQuietlyWithTheDefaults) {
  GameFixture f;
  ASSERT_TRUE(f.start());
  EXPECT_TRUE(f.port.boxes.empty()) << f.port.boxes.front().text;
  EXPECT_EQ(f.game->prefs.PlayLevel, Novice);
  EXPECT_TRUE(f.game->CanoesEnabled);
  EXPECT_TRUE(f.game->JetSkisEnabled);
  EXPECT_FALSE(f.game->view.isEnabled(Ctl::OutBtn));
  EXPECT_FALSE(f.game->view.isEnabled(Ctl::WeighInBtn));
  EXPECT_TRUE(f.game->view.isEnabled(Ctl::PickLake));
  EXPECT_FALSE(f.game->view.isEnabled(Ctl::ViewWeatherWaterConditions1));
  EXPECT_FALSE(f.game->view.lakeVisible);
  EXPECT_TRUE(f.port.timerRunning(TimerId::Suspend));
  EXPECT_FALSE(f.port.timerRunning(TimerId::Main));
  ASSERT_FALSE(f.port.sounds.empty());
  EXPECT_EQ(f.port.sounds.front().name, "theme.wav");
  EXPECT_EQ(f.port.sounds.front().mode, SoundMode::Loop);
}

// One missing tile raises a single Ok/Cancel question. Ok lets start-up go on, and the missing
// tile gets a 32 x 32 picture, the same size as tile 58, which is present.
TEST(Startup, AMissingTileAsksAndOkGoesOnWithABlankTile) {
  GameFixture f;
  ASSERT_TRUE(QFile::remove(QString::fromStdString(FindGameFile(f.folder(), "IM57.BMP"))));
  f.port.answers = {Answer::Ok};
  ASSERT_TRUE(f.start());
  ASSERT_EQ(f.port.boxes.size(), 1u);
  EXPECT_EQ(f.port.boxes[0].text, "ERROR: Unable to load file IM57.BMP");
  EXPECT_EQ(f.port.boxes[0].buttons, Buttons::OkCancel);
  EXPECT_EQ(f.game->pictures.TileBitmaps[57].size(), QSize(32, 32));
  EXPECT_EQ(f.game->pictures.TileBitmaps[58].size(), QSize(32, 32));
}

// With two tiles gone, Cancel on the first question ends start-up. IM9.BMP is never asked about,
// and the suspend timer never starts.
TEST(Startup, CancelOnAMissingTileEndsBeforeTheWindowShows) {
  GameFixture f;
  ASSERT_TRUE(QFile::remove(QString::fromStdString(FindGameFile(f.folder(), "IM3.BMP"))));
  ASSERT_TRUE(QFile::remove(QString::fromStdString(FindGameFile(f.folder(), "IM9.BMP"))));
  f.port.answers = {Answer::Cancel};
  EXPECT_FALSE(f.game->StartUp(f.folder()));
  EXPECT_EQ(f.port.texts(), std::vector<std::string>{"ERROR: Unable to load file IM3.BMP"});
  EXPECT_FALSE(f.port.timerRunning(TimerId::Suspend));
}

// Some pictures are reported by file name and others by their group's message, all listed in the
// order the game loads them. The canoe and jet ski failures switch that traffic off.
TEST(Startup, PictureFailuresUseTheirOwnMessagesAndDisableTraffic) {
  GameFixture f;
  for (const char* name :
       {"WHAM.BMP", "BOATLR.BMP", "LCD7.BMP", "redcanoe.BMP", "jetskiLL.BMP", "GPSdn.BMP", "Three.BMP", "PADDLEOF.BMP"})
    ASSERT_TRUE(QFile::remove(QString::fromStdString(FindGameFile(f.folder(), name)))) << name;
  ASSERT_TRUE(f.start());
  EXPECT_EQ(f.port.texts(), (std::vector<std::string>{
                                "ERROR: Unable to load file WHAM.BMP",
                                "ERROR: Unable to load file BOATLR.BMP",
                                "ERROR: Unable to load file LCD7.BMP",
                                "ERROR: Unable to load file PADDLEOF.BMP",
                                "ERROR: Unable to load one or more Day Images",
                                "Unable to load one or more GPS images.",
                                "ERROR: Unable to load one or more canoe bitmaps",
                                "ERROR: Unable to load one or more JetSki bitmaps",
                            }));
  // The fifth box is a plain message, not an Ok/Cancel question.
  EXPECT_EQ(f.port.boxes[4].kind, BoxKind::Plain);
  EXPECT_FALSE(f.game->CanoesEnabled);
  EXPECT_FALSE(f.game->JetSkisEnabled);
}

// For each kind of file that is not a regular one, the records, the settings and one picture each
// give their own message. The game still starts, with default settings.
TEST(Startup, SettingsRecordsAndPicturesThatAreNoFilesGetTheirMessagesAndStartUpGoesOn) {
  // BigStr.btp as a FIFO once hung start-up before the window showed;
  // BigFish.btp and LWK.INI as links to /dev/zero aborted it.
  for (test::OddKind kind : test::kOddKinds) {
    SCOPED_TRACE(test::OddKindName(kind));
    GameFixture f;
    std::vector<std::string> fifos;
    for (const char* name : {"BigFish.btp", "BigStr.btp", "LWK.INI", "WHAM.BMP"}) {
      ASSERT_TRUE(test::MakeOddFile(f.path(name), kind)) << name;
      fifos.push_back(f.path(name));
    }
    // Only the FIFO kind needs an unblocker. fired() staying false shows that start-up never
    // blocked on any of the FIFOs.
    const test::FifoUnblocker unblocker(kind == test::OddKind::Fifo ? fifos : std::vector<std::string>{});
    ASSERT_TRUE(f.start());
    EXPECT_FALSE(unblocker.fired()) << "start-up waited on a FIFO";
    EXPECT_EQ(f.port.texts(), (std::vector<std::string>{
                                  "ERROR: Unable to load file WHAM.BMP",
                                  "ERROR: Unable to read Big Fish file.",
                                  "ERROR: Unable to read Big Stringer file.",
                                  "Unable to create INI file.",
                              }));
    // Records that could not be read keep their view disabled.
    EXPECT_FALSE(f.game->view.isEnabled(Ctl::ViewRecords1));
    // The settings are the defaults; the other pictures are all there.
    EXPECT_EQ(f.game->prefs.PlayLevel, Novice);
    EXPECT_TRUE(f.game->prefs.BackgroundSounds1);
    EXPECT_TRUE(f.game->CanoesEnabled);
  }
}

// 640 x 480 is the smallest screen that runs; one pixel less in either direction shows the message
// and asks the window to close.
TEST(Startup, ScreenSizeLimits) {
  struct Case {
    int w, h;
    bool runs;
  } cases[] = {{640, 480, true}, {639, 480, false}, {640, 479, false}, {1920, 1080, true}};
  for (const Case& c : cases) {
    GameFixture f;
    f.port.screenW = c.w;
    f.port.screenH = c.h;
    EXPECT_EQ(f.start(), c.runs) << c.w << "x" << c.h;
    EXPECT_EQ(f.port.closeRequested, !c.runs);
    EXPECT_EQ(f.port.showed("Lurewick cannot run on this system.\r\rLurewick requires a video display with at "
                            "least 640 x 480\rcapability."),
              !c.runs);
  }
}

// Below 800 pixels of width, ShouldMaximize is true even though the file says NO, and the
// preference itself stays as read. At 800 the preference decides again.
TEST(Startup, ANarrowScreenAlwaysStartsMaximized) {
  GameFixture f;
  WriteFileAtomically(f.path("LWK.INI"), "[Preferences]\nFull Screen At Start=NO\n");
  f.port.screenW = 799;
  ASSERT_TRUE(f.start());
  EXPECT_FALSE(f.game->prefs.FullScreenAtStart1);
  EXPECT_TRUE(f.game->ShouldMaximize());
  f.port.screenW = 800;
  EXPECT_FALSE(f.game->ShouldMaximize());
}

// An 8-bit colour depth shows exactly one plain note, and start-up still succeeds.
TEST(Startup, LowColourDepthIsNotedAndStartUpGoesOn) {
  GameFixture f;
  f.port.depth = 8;
  ASSERT_TRUE(f.start());
  ASSERT_EQ(f.port.boxes.size(), 1u);
  EXPECT_EQ(f.port.boxes[0].kind, BoxKind::Plain);
  EXPECT_EQ(f.port.boxes[0].text.rfind("NOTE:\rLurewick Professional has detected", 0), 0u);
}

// At 640 pixels each field starts 5 pixels after the previous one ends, e.g. 5 + 282 + 5 = 292. At
// 1001 the first width is rounded down, and the last is 110 less its 5-pixel gap.
TEST(Layout, BottomFieldsShareTheWindowWidth) {
  const auto at640 = BottomFieldLayout(640);
  const int widths[4] = {282, 147, 115, 65};
  const int lefts[4] = {5, 292, 444, 564};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(at640[i].width, widths[i]);
    EXPECT_EQ(at640[i].left, lefts[i]);
  }
  const auto at1001 = BottomFieldLayout(1001);
  EXPECT_EQ(at1001[0].width, 440);  // 440.44 rounds down
  EXPECT_EQ(at1001[3].width, 110 - 5);
}

// Each tick of the suspend timer adds one quiet second. After 300 ticks there is no minimize yet.
// Input resets the count, so 300 more still do not minimize, and the 301st does and zeroes
// IdleSeconds. The application title marks the suspension and is put back on restore.
TEST(IdleSuspend, MinimizesAfter301QuietSecondsAndInputRestartsTheCount) {
  GameFixture f;
  ASSERT_TRUE(f.start());
  f.port.tick(TimerId::Suspend, 300);
  EXPECT_EQ(f.port.minimizes, 0);
  f.game->UserInput();
  f.port.tick(TimerId::Suspend, 300);
  EXPECT_EQ(f.port.minimizes, 0);
  f.port.tick(TimerId::Suspend, 1);
  EXPECT_EQ(f.port.minimizes, 1);
  EXPECT_EQ(f.game->IdleSeconds, 0);

  f.game->AppOnMinimize();
  EXPECT_EQ(f.port.appTitles.back(), "Lurewick-Suspended");
  f.game->AppOnRestore();
  EXPECT_EQ(f.port.appTitles.back(), "Lurewick");
}

// The click turns the preference off from its default of on, so even 1000 ticks never minimize.
TEST(IdleSuspend, OffMeansNeverMinimized) {
  GameFixture f;
  ASSERT_TRUE(f.start());
  f.game->SuspendIfInactive1Click();
  f.port.tick(TimerId::Suspend, 1000);
  EXPECT_EQ(f.port.minimizes, 0);
}

// Only a tournament level with fish in the livewell asks. Answering No blocks the close, and the
// question beeps once. Practice, or an empty livewell, closes without asking.
TEST(Shutdown, AsksAboutUnweighedFishOnlyOutsidePractice) {
  struct Case {
    std::uint8_t level;
    int fish;
    bool asks;
  } cases[] = {{Practice, 3, false}, {Novice, 3, true}, {Professional, 0, false}};
  for (const Case& c : cases) {
    GameFixture f;
    ASSERT_TRUE(f.start());
    f.game->prefs.PlayLevel = c.level;
    f.game->tour.LiveWellCount = c.fish;
    f.port.answers = {Answer::No};
    EXPECT_EQ(f.game->FormCloseQuery(), !c.asks);
    EXPECT_EQ(f.port.beeps, c.asks ? 1 : 0);
  }
}

// Closing writes the level just set to LWK.INI and repaints the status once with the notice. It
// plays the ending sound in Sync mode and stops the suspend timer.
TEST(Shutdown, SavesSettingsShowsTheNoticeAndPlaysTheEndingToItsEnd) {
  GameFixture f;
  ASSERT_TRUE(f.start());
  f.game->SetPlayLevel(Intermediate);
  f.game->FormClose();
  EXPECT_NE(ReadWholeFile(f.path("LWK.INI"))->find("Mode = Intermediate"), std::string::npos);
  EXPECT_EQ(f.game->view.status[2], "Please wait.....Lurewick is shutting down.....");
  EXPECT_EQ(f.port.statusRepaints, 1);
  EXPECT_EQ(f.port.sounds.back().name, "ending.wav");
  EXPECT_EQ(f.port.sounds.back().mode, SoundMode::Sync);
  EXPECT_FALSE(f.port.timerRunning(TimerId::Suspend));
}

// Each click flips both the menu mark and its working copy. Turning background sounds off stops
// the music at once. The full-screen setting only warns that it applies at the next start.
TEST(Preferences, MenusFlipTheirMarksAndCopies) {
  GameFixture f;
  ASSERT_TRUE(f.start());
  f.game->BackgroundSounds1Click();
  EXPECT_FALSE(f.game->prefs.BackgroundSoundsOn);
  EXPECT_EQ(f.port.soundStops, 1);  // the title music stops at once
  f.game->FishingSounds1Click();
  EXPECT_FALSE(f.game->prefs.FishingSoundsOn);
  f.game->ShowButtonHints1Click();
  EXPECT_FALSE(f.game->HintsShown);
  f.game->FullScreenAtStart1Click();
  EXPECT_TRUE(
      f.port.showed("Changing the startup screen size preference will not\rtake effect until the next "
                    "time Lurewick is started."));
}

// The play mode window opens through the callback only while the clock is stopped. With
// ClockRunning set, the callback is skipped and a message explains why.
TEST(Preferences, PlayModeIsLockedOnceTheClockRuns) {
  GameFixture f;
  ASSERT_TRUE(f.start());
  int opened = 0;
  f.game->SetPlayMode1Click([&] { ++opened; });
  EXPECT_EQ(opened, 1);
  f.game->tour.ClockRunning = true;
  f.game->SetPlayMode1Click([&] { ++opened; });
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(f.port.showed("The play mode cannot be changed\rafter a tournament has begun."));
}

// The caption names the lake and the mode. A TournamentDay of 1 shows as "DAY 2", since days are
// counted from zero, and day zero shows none. Practice disables the weigh-in, and going back to
// Novice does not enable it again.
TEST(Preferences, LevelCommandsSetTheCaptionAndPracticeLocksTheWeighIn) {
  GameFixture f;
  ASSERT_TRUE(f.start());
  f.game->lake.LakeName = "Heron Bay";
  f.game->EnableGameControls(true);
  EXPECT_TRUE(f.game->view.isEnabled(Ctl::WeighInBtn));
  f.game->SetPlayLevel(Practice);
  EXPECT_EQ(f.game->view.caption, "Lurewick Professional - Heron Bay - Mode: Practice");
  EXPECT_FALSE(f.game->view.isEnabled(Ctl::WeighInBtn));
  f.game->tour.TournamentDay = 1;
  f.game->SetPlayLevel(Novice);
  EXPECT_EQ(f.game->view.caption, "Lurewick Professional - Heron Bay - Mode: Novice  DAY 2");
  EXPECT_FALSE(f.game->view.isEnabled(Ctl::WeighInBtn));  // until the controls are next enabled
}

}  // namespace
}  // namespace lwk

namespace lwk {
namespace {

// Each timer's interval and whether it runs right after start-up. Only the crash and suspend
// timers start running.
TEST(Timers, EveryTimerStartsWithItsIntervalAndState) {
  GameFixture f;
  // No virtual time passes: the crash timer, running at start, would fire
  // once and stop itself.
  f.port.processEventsAdvances = false;
  ASSERT_TRUE(f.start());
  const struct {
    TimerId id;
    int interval;
    bool running;
  } timers[] = {{TimerId::Main, 50, false},     {TimerId::KeyDown, 250, false}, {TimerId::Crash, 250, true},
                {TimerId::Plop, 250, false},    {TimerId::Delay, 150, false},   {TimerId::Retreive, 100, false},
                {TimerId::Strike, 500, false},  {TimerId::Fight, 150, false},   {TimerId::Suspend, 1000, true},
                {TimerId::LiveWell, 250, false}};
  for (const auto& t : timers) {
    EXPECT_EQ(f.port.timerInterval(t.id), t.interval) << static_cast<int>(t.id);
    EXPECT_EQ(f.port.timerRunning(t.id), t.running) << static_cast<int>(t.id);
  }
}

// Once start-up has ended and a lake is showing, deactivating the window stops the main timer and
// activating it starts the timer again.
TEST(Timers, TheMainTimerStandsStillWhileTheGameIsInTheBackground) {
  GameFixture f;
  ASSERT_TRUE(f.start());
  f.game->FormResize();  // the first layout pass ends the start-up
  f.game->LakeLoading = false;
  f.game->view.lakeVisible = true;
  f.game->setTimer(TimerId::Main, true);
  f.game->FormDeactivate();
  EXPECT_FALSE(f.port.timerRunning(TimerId::Main));
  f.game->FormActivate();
  EXPECT_TRUE(f.port.timerRunning(TimerId::Main));
}

}  // namespace
}  // namespace lwk
