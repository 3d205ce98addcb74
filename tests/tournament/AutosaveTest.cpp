// The autosave: when the running tournament is kept, that keeping it changes
// nothing of the game, and the offer to continue it at the next start.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "flow/Autosave.h"
#include "flow/DayFlow.h"
#include "flow/OpenLake.h"
#include "flow/SaveAndLoad.h"
#include "shell/Files.h"
#include "support/GameFixture.h"

namespace lwk {
namespace {

struct AutosaveGame : ::testing::Test {
  GameFixture fx;
  Game& g = *fx.game;
  TestPort& port = fx.port;

  void SetUp() override {
    ASSERT_TRUE(fx.start());
    g.FormResize();
    g.prefs.BackgroundSounds1 = g.prefs.BackgroundSoundsOn = false;
  }
  void openLake(int level = Novice, const std::string& lake = "CedarFork.LAK") {
    g.prefs.PlayLevel = static_cast<std::uint8_t>(level);
    port.inputs.push_back(std::string("Casey Brook"));
    OpenLake(g, fx.path(lake));
    port.runPosted();
    ASSERT_TRUE(g.view.lakeVisible);
  }
  std::string path() { return fx.path(kAutosaveFileName); }
  bool saved() { return FileExists(path()); }
  // The autosave's record; fails the test when there is none.
  SavedGame record() {
    const SavedGameResult r = ReadSavedGame(path());
    EXPECT_TRUE(r.ok()) << r.error;
    return r.ok() ? *r.game : SavedGame{};
  }
  void seconds(int n) { port.tick(TimerId::Main, 10 * n); }
};

TEST_F(AutosaveGame, ItIsWrittenAtPlayStartEachQuarterHourAndEachDayStartButNeverDuringACast) {
  openLake();
  // Play starts on the lake: the tournament as it stands.
  ASSERT_TRUE(saved());
  EXPECT_EQ(record().AnglerName, "Casey Brook");
  EXPECT_EQ(record().DayTimeLeft, kDaySeconds);
  QFile::remove(QString::fromStdString(path()));

  // The clock passes 07:45:00.
  g.tour.ClockRunning = true;
  g.tour.DayTimeLeft = 27904;
  seconds(3);
  EXPECT_FALSE(saved());
  seconds(1);
  ASSERT_TRUE(saved());
  EXPECT_EQ(record().DayTimeLeft, 27900);
  QFile::remove(QString::fromStdString(path()));

  // A quarter hour passed with a line out is kept once the line is in.
  g.fishing.FishOn = true;
  g.tour.DayTimeLeft = 27002;
  seconds(10);
  EXPECT_FALSE(saved());
  g.fishing.FishOn = false;
  seconds(1);
  ASSERT_TRUE(saved());
  EXPECT_EQ(record().DayTimeLeft, 26991);
  QFile::remove(QString::fromStdString(path()));

  // A write that fails (a folder in the file's place) says nothing and is
  // tried again at the next quarter hour.
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(path())));
  const size_t boxes = port.boxes.size();
  g.tour.DayTimeLeft = 26101;
  seconds(2);
  EXPECT_EQ(port.boxes.size(), boxes);
  ASSERT_TRUE(QDir().rmdir(QString::fromStdString(path())));
  seconds(60);
  EXPECT_FALSE(saved());
  g.tour.DayTimeLeft = 25201;
  seconds(2);
  ASSERT_TRUE(saved());
  EXPECT_EQ(record().DayTimeLeft, 25200);

  // The day ends with the weigh-in: the next day's start is kept with the
  // day's weight in the standings.
  ASSERT_TRUE(g.BeginDayEnd());
  g.EndDayLater();
  port.runPosted();
  ASSERT_EQ(g.tour.TournamentDay, 1);
  EXPECT_EQ(record().TournamentDay, 1);
  EXPECT_EQ(record().DayTimeLeft, kDaySeconds);
  EXPECT_TRUE(port.neverInterruptedWithTimer());
}

TEST_F(AutosaveGame, KeepingItDrawsNothingChargesNothingAndChangesNothingSaved) {
  openLake();
  g.tour.ClockRunning = true;
  g.tour.DayTimeLeft = 20000;
  const auto before = EncodeSavedGame(SavedGameFromGame(g, "CedarFork.LAK"));
  const std::uint64_t draws = g.Random.draws();
  ASSERT_TRUE(Autosave(g));
  EXPECT_EQ(g.Random.draws(), draws);
  EXPECT_EQ(EncodeSavedGame(SavedGameFromGame(g, "CedarFork.LAK")), before);
  // What it wrote is what the save button writes.
  EXPECT_EQ(*ReadWholeFile(path()), std::string(before.begin(), before.end()));
}

TEST_F(AutosaveGame, AShutdownRemovesIt) {
  openLake();
  ASSERT_TRUE(saved());
  ASSERT_TRUE(g.FormCloseQuery());
  g.FormClose();
  EXPECT_FALSE(saved());
}

TEST_F(AutosaveGame, AShutdownDuringTheDayBannerOfALoadLeavesNoAutosave) {
  openLake();
  ASSERT_TRUE(saved());
  const std::string copy = fx.path("Kept.SAV");
  ASSERT_TRUE(WriteSavedGame(g, copy));
  // The window closes while the loaded game's day banner waits.
  port.duringWait = [this] {
    if (!g.ShutDown && g.FormCloseQuery()) g.FormClose();
  };
  OpenLake(g, copy);
  port.runPosted();
  EXPECT_TRUE(g.ShutDown);
  EXPECT_FALSE(saved());
}

TEST_F(AutosaveGame, TheEndOfTheTournamentRemovesIt) {
  // The last day's weigh-in: gone before the question of another tournament.
  openLake();
  ASSERT_TRUE(saved());
  g.tour.TournamentDay = kTournamentDays - 1;
  bool savedAtQuestion = true;
  port.onBox = [&](const TestPort::Box& box) {
    if (box.text.find("The tournament is over") == 0) savedAtQuestion = saved();
  };
  port.answers.push_back(Answer::No);
  ASSERT_TRUE(g.BeginDayEnd());
  g.EndDayLater();
  port.runPosted();
  EXPECT_FALSE(savedAtQuestion);
  EXPECT_TRUE(port.quitRequested);
  EXPECT_FALSE(saved());
}

TEST_F(AutosaveGame, TheNextStartOffersItAndYesNoOrABrokenFileEachEndAsTheyShould) {
  const struct {
    const char* what;
    int level;
    Answer answer;
    std::string damage;  // bytes written over the autosave, or a lake removed
    const char* question;
    const char* error;
    bool resumed;
    bool kept;
  } cases[] = {
      {"yes", Intermediate, Answer::Yes, "",
       "Your tournament on Cedar Fork Reservoir was interrupted on day 1 with 05:32:55 left. Continue it?", nullptr,
       true, true},
      {"no", Novice, Answer::No, "",
       "Your tournament on Cedar Fork Reservoir was interrupted on day 1 with 05:32:55 left. Continue it?", nullptr,
       false, false},
      {"practice", Practice, Answer::Yes, "", "Your practice on Cedar Fork Reservoir was interrupted. Continue it?",
       nullptr, true, true},
      {"broken file", Novice, Answer::Yes, "not a saved game", nullptr, kUnableToLoadSavedGameFile, false, false},
      {"its lake gone", Novice, Answer::Yes, "lake", nullptr, kUnableToLoadSavedGame, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameFixture crashed;
    ASSERT_TRUE(crashed.start());
    Game& before = *crashed.game;
    before.prefs.PlayLevel = static_cast<std::uint8_t>(c.level);
    crashed.port.inputs.push_back(std::string("Casey Brook"));
    OpenLake(before, crashed.path("CedarFork.LAK"));
    before.tour.ClockRunning = true;
    before.tour.DayTimeLeft = 19975;
    ASSERT_TRUE(Autosave(before));
    const std::string file = crashed.path(kAutosaveFileName);
    if (c.damage == "lake") {
      QFile::remove(QString::fromStdString(crashed.path("CedarFork.LAK")));
    } else if (!c.damage.empty()) {
      ASSERT_TRUE(WriteFileAtomically(file, c.damage));
    }
    // The game ends without its shutdown; the next start finds the file.
    TestPort port;
    Game again(port);
    port.game = &again;
    ASSERT_TRUE(again.StartUp(crashed.folder()));
    ASSERT_TRUE(again.FormShow());
    port.answers.push_back(c.answer);
    EXPECT_EQ(OfferAutosave(again), c.resumed);
    port.runPosted();
    if (c.question) {
      ASSERT_FALSE(port.boxes.empty());
      EXPECT_EQ(port.boxes.front().text, c.question);
      EXPECT_EQ(port.boxes.front().buttons, Buttons::YesNo);
    }
    if (c.error) {
      EXPECT_TRUE(port.showed(c.error));
    }
    EXPECT_EQ(FileExists(file), c.kept);
    EXPECT_EQ(again.view.lakeVisible, c.resumed);
    if (c.resumed) {
      EXPECT_EQ(again.tour.DayTimeLeft, 19975);
      EXPECT_EQ(again.tour.AnglerName, "Casey Brook");
      EXPECT_EQ(again.prefs.PlayLevel, c.level);
      EXPECT_TRUE(again.timerEnabled(TimerId::Main));
    }
  }
  // No autosave, no question.
  GameFixture fresh;
  ASSERT_TRUE(fresh.start());
  EXPECT_FALSE(OfferAutosave(*fresh.game));
  EXPECT_TRUE(fresh.port.boxes.empty());
}

}  // namespace
}  // namespace lwk
