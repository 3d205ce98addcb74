// The boating rules: no wake near the buoys, the life jacket, the citations
// and the disqualification.

#include "boat/BoatFixture.h"
#include "boat/BoatingRules.h"
#include "boat/Motors.h"
#include "lake/Tiles.h"

namespace lwk {
namespace {

// The citation message expected for each no-wake citation at the tournament levels, and for the
// first three in Practice.
constexpr const char* kNoWake =
    "You have just received a citation for\rSPEEDING in a No Wake zone.\r\rValuable fishing time is lost, you "
    "receive\ra $50 fine, and you may be disqualified!";
// The message Practice shows from the fourth no-wake citation onward, in place of a
// disqualification.
constexpr const char* kSpeedingNote =
    "NOTE: You have been stopped for speeding in a\rNO WAKE zone.....again!\r\rIf you had been fishing in a "
    "tournament,\ryou would have been disqualified for this violation.";

struct Rules : BoatLake {
  // Sets the bow cell and throttle directly, with no sprite move, so the checks read exactly these
  // values.
  void bowAt(int col, int row, int throttle) {
    g.boat.BowCol = static_cast<std::uint8_t>(col);
    g.boat.BowRow = static_cast<std::uint8_t>(row);
    g.boat.ThrottleSetting = throttle;
  }
};

TEST_F(Rules, SpeedingIsAboveThrottleFiveNextToABuoy) {
  setTile(20, 20, kNoWakeBuoyTile);
  // A buoy in the grid's corner cell, written without a repaint, to test neighbours at the lake's
  // edge.
  g.lake.LakeGrid.at(0, 0) = kNoWakeBuoyTile;
  const struct {
    int col, row, throttle;
    bool speeding;
  } cases[] = {{21, 21, 6, true}, {21, 21, 5, false}, {22, 20, 20, false},  {19, 19, 6, true},
               {1, 1, 6, true},   {0, 1, 6, true},    {199, 199, 20, false}};
  for (const auto& c : cases) {
    bowAt(c.col, c.row, c.throttle);
    EXPECT_EQ(Speeding(g), c.speeding) << c.col << "," << c.row << " at " << c.throttle;
  }
}

TEST_F(Rules, AboutOneSpeedingStepInTwentyIsCited) {
  setTile(20, 20, kNoWakeBuoyTile);
  g.Random.seed(7);
  int cited = 0;
  for (int i = 0; i < 2000; ++i) {
    bowAt(21, 20, 6);
    // Resetting the count each step keeps these citations below the fourth, so none of them
    // disqualifies.
    g.boat.NoWakeCitations = 0;
    const int before = g.boat.CitationCount;
    NoWakeCheck(g);
    cited += g.boat.CitationCount - before;
  }
  // One in twenty of 2000 steps is about 100 citations; the bounds allow for chance.
  EXPECT_GT(cited, 60);
  EXPECT_LT(cited, 140);
  // Throttle 5 draws nothing and is never cited.
  const auto draws = g.Random.draws();
  bowAt(21, 20, 5);
  for (int i = 0; i < 100; ++i) NoWakeCheck(g);
  // An unchanged draw count shows that throttle 5 never reaches the random citation draw.
  EXPECT_EQ(g.Random.draws(), draws);
}

TEST_F(Rules, ACitationFinesStopsTheBoatAndCostsTimeOnlyWhenThereIsEnough) {
  setTile(20, 20, kNoWakeBuoyTile);
  g.prefs.BackgroundSoundsOn = true;
  g.setTimer(TimerId::Main, true);
  // 5000 s loses 600; with exactly 600 left the loss is taken and reaches 0; with 550 left, less
  // than 600, no time is taken.
  const struct { int left, after; } cases[] = {{5000, 4400}, {600, 0}, {550, 550}};
  for (const auto& c : cases) {
    bowAt(21, 20, 12);
    g.view.throttlePos = 8;
    g.boat.NoWakeCitations = 0;
    g.tour.DayTimeLeft = c.left;
    const double spent = g.boat.DayExpenses;
    // A scripted 0 makes the citation draw succeed on every case.
    g.Random.script({0});
    NoWakeCheck(g);
    EXPECT_EQ(g.tour.DayTimeLeft, c.after);
    EXPECT_DOUBLE_EQ(g.boat.DayExpenses, spent + 50);
    EXPECT_EQ(g.boat.ThrottleSetting, 1);
    // The stop is checked on both the throttle setting (1) and the throttle control's position
    // (19).
    EXPECT_EQ(g.view.throttlePos, 19);
    EXPECT_EQ(port.texts().back(), kNoWake);
    EXPECT_EQ(port.sounds.back().name, "MYSIREN.WAV");
  }
  // The life jacket: a warning first, 900 s only while 900 remain.
  g.boat.LifeJacketOn = false;
  g.tour.DayTimeLeft = 1000;
  g.Random.script({0});
  LifeJacketCheck(g);
  // 1000 s minus the 900 s life-jacket loss.
  EXPECT_EQ(g.tour.DayTimeLeft, 100);
  EXPECT_TRUE(g.boat.LifeJacketWarned);
  // The three no-wake fines make 150, and the life-jacket citation brings the day's expenses to
  // 300.
  EXPECT_DOUBLE_EQ(g.boat.DayExpenses, 50 + 150 + 100);
  // Three no-wake citations plus one for the life jacket; the no-wake counter reset does not touch
  // this total.
  EXPECT_EQ(g.boat.CitationCount, 4);
  g.boat.LifeJacketWarned = false;
  g.tour.DayTimeLeft = 800;
  g.Random.script({0});
  LifeJacketCheck(g);
  // With only 800 s left, below 900, no time is taken.
  EXPECT_EQ(g.tour.DayTimeLeft, 800);
  // Wearing it: no draw, no citation.
  g.boat.LifeJacketOn = true;
  const auto draws = g.Random.draws();
  LifeJacketCheck(g);
  EXPECT_EQ(g.Random.draws(), draws);
  // No citation paused the main timer, and it is still running at the end.
  EXPECT_TRUE(port.neverInterruptedWithTimer());
  EXPECT_TRUE(g.timerEnabled(TimerId::Main));
}

TEST_F(Rules, PracticeRepeatsTheNoteAndTheDayGoesOn) {
  g.prefs.PlayLevel = Practice;
  setTile(20, 20, kNoWakeBuoyTile);
  for (int i = 0; i < 6; ++i) {
    // The life-jacket citation leaves the no-wake count alone, so the note still begins at the
    // fourth no-wake stop.
    if (i == 4) {  // a life-jacket citation between them changes nothing
      g.boat.LifeJacketOn = false;
      g.Random.script({0});
      LifeJacketCheck(g);
    }
    bowAt(21, 20, 9);
    g.Random.script({0});
    NoWakeCheck(g);
    EXPECT_EQ(port.texts().back(), i < 3 ? kNoWake : kSpeedingNote) << i;
  }
  EXPECT_EQ(g.boat.NoWakeCitations, 6);
  EXPECT_TRUE(g.boat.SpeedingDQ);
  // In Practice the disqualification flag is set, but no window opens and the day goes on, even
  // after the posted work runs.
  EXPECT_TRUE(port.modalShown.empty());
  EXPECT_FALSE(g.tour.DayEnding);
  port.runPosted();
  EXPECT_TRUE(port.modalShown.empty());
}

TEST_F(Rules, TheFourthNoWakeCitationDisqualifiesAfterTheStep) {
  g.prefs.PlayLevel = Novice;
  g.setTimer(TimerId::Main, true);
  setTile(20, 20, kNoWakeBuoyTile);
  g.tour.LiveWell[0] = {3.0, 0, true};
  g.tour.LiveWellCount = 1;
  // Three earlier citations, so this step is the fourth.
  g.boat.NoWakeCitations = 3;
  bowAt(21, 20, 9);
  g.Random.script({0});
  NoWakeCheck(g);
  ASSERT_EQ(port.modalShown.size(), 1u);
  EXPECT_EQ(port.modalShown[0], WindowId::DQ);
  EXPECT_EQ(g.tour.DqCaption, "Notice Of Disqualification: Speeding In No Wake Zone");
  // Disqualification empties the livewell: both the count and the stored weight are zeroed.
  EXPECT_EQ(g.tour.LiveWellCount, 0);
  EXPECT_EQ(g.tour.LiveWell[0].Weight, 0);
  // Only this step's citation is counted, because the three earlier ones were set directly.
  EXPECT_EQ(g.boat.CitationCount, 1);
  EXPECT_TRUE(g.tour.DayEnding);
  EXPECT_FALSE(g.timerEnabled(TimerId::Main));
  // The day ends once this handler returns, through exactly one posted task.
  ASSERT_EQ(port.posted.size(), 1u);  // the day ends once this handler returned
  EXPECT_TRUE(port.neverInterruptedWithTimer());
}

}  // namespace
}  // namespace lwk
