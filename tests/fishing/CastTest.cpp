// Casting: reach, the pull toward the bow, the partner's water, the splash,
// the shore cast and the refusals.

#include <QPoint>
#include <cmath>
#include <optional>

#include "boat/Traffic.h"
#include "fishing/FishingFixture.h"
#include "flow/OpenLake.h"
#include "tournament/WeighIn.h"

namespace lwk {
namespace {

TEST(CastGeometry, ReachByRodLifeJacketAndLevel) {
  EXPECT_EQ(CastReach(3, true, Novice), 28);
  EXPECT_EQ(CastReach(9, false, Professional), 84);
  EXPECT_EQ(CastReach(0, false, Practice), 65);
  EXPECT_EQ(CastReach(0, false, Intermediate), 65);
  EXPECT_EQ(CastReach(15, true, Practice), 67);
}

// How far a point lies from the line through the bow and the click.
double OffLine(QPoint bow, QPoint click, QPoint p) {
  const double lx = click.x() - bow.x(), ly = click.y() - bow.y();
  return std::abs(lx * (p.y() - bow.y()) - ly * (p.x() - bow.x())) / std::hypot(lx, ly);
}

// Every way around the bow, short and long reaches, near and far clicks: the
// walk ends, within reach, on the click's side of the bow and on its line.
TEST(CastGeometry, ALongCastLandsWithinReachOnTheClicksLineInEveryDirection) {
  const QPoint bow(700, 600);
  for (int reach : {20, 28, 41, 57, 84, 99})
    for (int far : {reach + 1, 150, 360, 1500})
      for (int tenths = 0; tenths < 3600; tenths += 7) {
        const double a = tenths * 3.14159265358979 / 1800;
        const QPoint click(bow.x() + static_cast<int>(std::lround(far * std::cos(a))),
                           bow.y() + static_cast<int>(std::lround(far * std::sin(a))));
        if (std::hypot(click.x() - bow.x(), click.y() - bow.y()) <= reach) continue;
        const QPoint p = CastLandingPoint(bow, click, reach);
        const double d = std::hypot(p.x() - bow.x(), p.y() - bow.y());
        ASSERT_LE(d, reach) << reach << " " << far << " " << tenths;
        ASSERT_GT(d, reach - 9) << reach << " " << far << " " << tenths;  // one move past entering the reach
        ASSERT_LE(OffLine(bow, click, p), 1.0) << reach << " " << far << " " << tenths;
        ASSERT_GE((click.x() - bow.x()) * (p.x() - bow.x()) + (click.y() - bow.y()) * (p.y() - bow.y()), 0);
      }
}

TEST(CastGeometry, TheWalkMovesFromTheClickInRoundedStepsAndStopsOnceWithinReach) {
  // 100 pixels right of the bow, reach 40: h is 100, 96, ..., 40 before the
  // moves; the move made from 40 is the last, landing 36 out.
  EXPECT_EQ(CastLandingPoint({300, 300}, {400, 300}, 40), QPoint(336, 300));
  // Straight up or down when the click is above or below the bow.
  EXPECT_EQ(CastLandingPoint({300, 300}, {300, 100}, 40), QPoint(300, 264));
  EXPECT_EQ(CastLandingPoint({300, 300}, {300, 500}, 40), QPoint(300, 336));
  // Within reach nothing moves.
  EXPECT_EQ(CastLandingPoint({300, 300}, {320, 300}, 40), QPoint(320, 300));
  EXPECT_EQ(CastLandingPoint({300, 300}, {300, 340}, 40), QPoint(300, 340));
  // A 3:2 line: each move is taken as a whole from the click (12k/sqrt 13,
  // 8k/sqrt 13 rounded), never a sum of rounded 4-pixel steps.
  const QPoint p = CastLandingPoint({0, 0}, {300, 200}, 28);
  EXPECT_LE(std::hypot(p.x(), p.y()), 28);
  EXPECT_LE(OffLine({0, 0}, {300, 200}, p), 1.0);
  int x = 300, y = 200;
  CastDistanceLimit(28, 0, 0, x, y);
  EXPECT_EQ(QPoint(x, y), p);
}

TEST(CastGeometry, TheRearOfTheBoatByHeading) {
  // (dx, dy) = bow - target: dx > 0 is west of the bow, dy > 0 north.
  const struct {
    int heading, dx, dy;
    bool rear;
  } cases[] = {
      {0, 0, -30, true},   {0, 0, 30, false},    {0, 30, 0, false},  // up: behind is south
      {1, 30, -30, true},  {1, -30, 30, false},                      // up-right: behind is south-west
      {2, 30, 0, true},    {2, -30, 0, false},   {2, 0, 30, false},  // right: a click above counts as west
      {3, 30, 30, true},   {3, -30, -30, false},                     // down-right: behind is north-west
      {4, 0, 30, true},    {4, 0, -30, false},                       // down: behind is north
      {5, -30, 30, true},  {5, 30, -30, false},                      // down-left: behind is north-east
      {6, -30, 0, true},   {6, 30, 0, false},                        // left: behind is east
      {7, -30, -30, true}, {7, 30, 30, false},                       // up-left: behind is south-east
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsRearCast(c.heading, c.dx, c.dy), c.rear) << c.heading << " " << c.dx << "," << c.dy;
}

struct Casting : FishingLake {};

// Long clicks through the mouse in every direction band, near the axes and
// where the rounded 4-pixel move would be (3, 2) or (2, 3), on rods, levels
// and life-jacket states of short and long reach: the splash lands within
// reach of the bow and on the click's line. The boat faces each click, so
// none is toward the partner's water.
TEST_F(Casting, ALongClickLandsWithinTheRodsReachOnTheClicksLine) {
  const struct {
    int rod;
    bool lifeJacket;
    int level;
  } rigs[] = {{3, true, Novice}, {9, false, Professional}, {0, false, Intermediate}, {7, true, Practice}};
  // Degrees clockwise from straight up.
  const double bands[] = {0, 2, 33.7, 56.3, 88, 90, 123.7, 146.3, 178, 182, 213.7, 236.3, 268, 272, 303.7, 326.3};
  int n = 0;
  for (const auto& rig : rigs)
    for (double deg : bands) {
      SCOPED_TRACE(std::to_string(rig.rod) + " " + std::to_string(deg));
      const double a = deg * 3.14159265358979 / 180;
      placeBoat(20, 20, static_cast<int>(std::lround(deg / 45)) % 8);
      g.fishing.CurrentRod = rig.rod;
      g.boat.LifeJacketOn = rig.lifeJacket;
      g.prefs.PlayLevel = rig.level;
      const int reach = CastReach(rig.rod, rig.lifeJacket, rig.level);
      const QPoint bow(bowX(), bowY());
      const int far = 250 + 40 * (n++ % 3);
      const QPoint click(bow.x() + static_cast<int>(std::lround(far * std::sin(a))),
                         bow.y() - static_cast<int>(std::lround(far * std::cos(a))));
      std::optional<QPoint> landed;
      port.duringWait = [&] {
        if (!landed && g.fishing.LineDrawn) landed = QPoint(g.fishing.LineX, g.fishing.LineY);
      };
      port.boxes.clear();
      LakeMouseUp(g, click.x(), click.y());
      port.duringWait = nullptr;
      EXPECT_TRUE(port.boxes.empty());
      ASSERT_TRUE(landed);
      EXPECT_LE(std::hypot(landed->x() - bow.x(), landed->y() - bow.y()), reach);
      EXPECT_LE(OffLine(bow, click, *landed), 1.0);
      EXPECT_GT((click.x() - bow.x()) * (landed->x() - bow.x()) + (click.y() - bow.y()) * (landed->y() - bow.y()), 0);
      EXPECT_FALSE(g.fishing.FishOn);
    }
}

TEST_F(Casting, TheLineComesOffExactlyAtEveryAngle) {
  const QImage before = g.lakeView.surface().copy();
  for (int a = 0; a < 360; a += 7) {
    const int x = 300 + static_cast<int>(std::lround(90 * std::cos(a * 0.01745))),
              y = 240 + static_cast<int>(std::lround(90 * std::sin(a * 0.01745)));
    g.lakeView.xorLine(300, 240, x, y);
    // Two pixels wide all along, and no pixel of it is water any more.
    int changed = 0;
    for (int yy = 0; yy < 480; ++yy)
      for (int xx = 0; xx < 640; ++xx) changed += g.lakeView.pixel(xx, yy) != before.pixel(xx, yy);
    EXPECT_EQ(changed, 2 * (std::max(std::abs(x - 300), std::abs(y - 240)) + 1)) << a;
    EXPECT_FALSE(WaterTest(g, x, y)) << a;
    g.lakeView.xorLine(300, 240, x, y);
    ASSERT_EQ(g.lakeView.surface(), before) << a;
  }
  // Off the surface it is clipped, never written outside.
  g.lakeView.xorLine(600, 400, 900, 900);
  g.lakeView.xorLine(600, 400, 900, 900);
  EXPECT_EQ(g.lakeView.surface(), before);
}

TEST_F(Casting, ACastOnOpenWaterSplashesReelsInAndLeavesTheLakeAsItWas) {
  tickingMainTimer();
  const QImage before = g.lakeView.surface().copy();
  g.tour.DayTimeLeft = 10000;
  bool sawSplash = false, sawLine = false;
  port.duringWait = [&] {
    sawSplash = sawSplash || g.lakeView.pixel(g.fishing.BaitX, g.fishing.BaitY) == kSplashWhite;
    sawLine = sawLine || g.fishing.LineDrawn;
    EXPECT_FALSE(g.fishing.LakeViewEnabled);
  };
  castAt(0, -40);
  EXPECT_TRUE(sawSplash);
  EXPECT_TRUE(sawLine);
  EXPECT_TRUE(g.tour.ClockRunning);
  EXPECT_EQ(g.tour.stats.CastCount, 1);
  EXPECT_FALSE(g.fishing.FishOn);
  EXPECT_TRUE(g.fishing.LakeViewEnabled);
  // The retrieve's messages are gone; in Practice the panel says why nothing struck.
  EXPECT_EQ(g.view.status[2], NoStrikeText(NoStrikeReason::NoFish, 0));
  // Reeled 40 pixels on Slow: 40 seconds; the main timer ran meanwhile.
  EXPECT_LT(g.tour.DayTimeLeft, 10000 - 40);
  EXPECT_EQ(g.lakeView.surface(), before);
  ASSERT_GE(port.sounds.size(), 2u);
  EXPECT_EQ(port.sounds[0].name, "MYWSH1.WAV");
  EXPECT_EQ(port.sounds[0].mode, SoundMode::Sync);
  EXPECT_EQ(port.sounds[1].name, "MYPLOP.WAV");
  EXPECT_EQ(port.stuckWaits, 0);
}

TEST_F(Casting, ACastOntoLandDrawsNoSplashAndMayLoseTheBait) {
  for (int c = 20; c <= 21; ++c) setTile(c, 19, 150);
  for (int lose : {0, 1}) {
    SCOPED_TRACE(lose);
    port.sounds.clear();
    port.boxes.clear();
    g.fishing.CurrentBait = 5;
    bool sawSplash = false;
    port.duringWait = [&] {
      sawSplash = sawSplash || g.lakeView.pixel(g.fishing.BaitX, g.fishing.BaitY) == kSplashWhite;
    };
    const int casts = g.tour.stats.CastCount;
    const int time = g.tour.DayTimeLeft;
    g.Random.script({lose ? 0 : 3});
    castAt(0, -20);
    EXPECT_FALSE(sawSplash);
    ASSERT_EQ(port.sounds.size(), 1u);  // the whoosh only, no plop
    ASSERT_EQ(port.boxes.size(), 1u);
    EXPECT_EQ(port.boxes[0].text, lose ? "A WILD cast proves costly!\r\rYou have lost your bait, and some fishing time."
                                       : "Your errant cast almost caused you to\rlose your bait!");
    EXPECT_EQ(g.fishing.CurrentBait, lose ? 255 : 5);
    EXPECT_EQ(g.tour.stats.CastCount, casts + 1);
    EXPECT_GE(g.tour.DayTimeLeft, time - 1);  // nothing charged beyond the clock's own seconds
    EXPECT_FALSE(g.fishing.FishOn);
    EXPECT_FALSE(g.fishing.LineDrawn);
  }
  EXPECT_TRUE(port.neverInterruptedWithTimer());
}

TEST_F(Casting, RefusedCastsCountNothingAndLeaveTheClockStopped) {
  const struct {
    int rod, bait, throttle;
    bool outboard;
    int dy;
    const char* message;  // null: nothing at all happens
    bool formulaCounts;
  } cases[] = {
      {255, 5, 0, false, -30, "You must select a rod to use\rbefore you can cast.", true},
      {3, 255, 0, false, -30,
       "Your rod has no bait attached.\r\rThe rod cannot be cast without a bait.\rClick on the Tackle Box button to "
       "choose a bait.",
       true},
      {3, 5, 0, false, 30,
       "Casting toward the rear of the boat\ris not permitted.\r\rThat area  is your partner's water!", true},
      {3, 5, 5, true, -30,
       "Tournament rules prohibit casting while\rthe outboard motor is running. Doing so may\rcause disqualification!",
       false},
      {3, 5, 5, false, -30, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message ? c.message : "throttle without outboard");
    port.boxes.clear();
    g.fishing.CurrentRod = c.rod;
    g.fishing.CurrentBait = c.bait;
    g.boat.ThrottleSetting = c.throttle;
    g.boat.OutboardOn = c.outboard;
    g.fishing.FormulaCastsLeft = 5;
    castAt(0, c.dy);
    if (c.message) {
      ASSERT_EQ(port.boxes.size(), 1u);
      EXPECT_EQ(port.boxes[0].text, c.message);
      EXPECT_FALSE(port.boxes[0].mainTimerRunning);
    } else {
      EXPECT_TRUE(port.boxes.empty());
    }
    EXPECT_EQ(g.fishing.FormulaCastsLeft, c.formulaCounts ? 4 : 5);
    EXPECT_FALSE(g.tour.ClockRunning);
    EXPECT_EQ(g.tour.stats.CastCount, 0);
    EXPECT_FALSE(g.fishing.FishOn);
    EXPECT_TRUE(g.timerEnabled(TimerId::Main));
  }
}

TEST_F(Casting, TheLakeViewCannotScrollWhileTheLineIsOut) {
  const int left = g.lakeView.leftCol();
  port.duringWait = [&] {
    ScrollLakeView(g, left + 3, 9);
    FindBoatBtnClick(g);
    EXPECT_EQ(g.lakeView.leftCol(), left);
  };
  castAt(0, -40);
  port.duringWait = nullptr;
  EXPECT_EQ(g.lakeView.leftCol(), left);
  EXPECT_TRUE(ScrollLakeView(g, left + 3, 9));  // and can again once it is back
}

TEST_F(Casting, AJetSkiCrossingTheLineLeavesNoLinePixelsOnTheLake) {
  g.pictures.jetSkis.frameW = g.pictures.jetSkis.frameH = 18;
  g.pictures.jetSkis.frames.assign(4, Solid(18, 18, 0xFFFFFFFF));
  g.JetSkisEnabled = true;
  tickingMainTimer();
  auto& t = g.boat.traffic;
  t.JetSkisPlaced = true;
  // One ski runs right along a row that the line crosses; the other far away.
  const int lakeLeft = g.lakeView.leftCol() * kTilePixels, lakeTop = g.lakeView.topRow() * kTilePixels;
  t.JetSkis[0] = Craft{lakeLeft + bowX() - 60, lakeTop + bowY() - 90, 1, {}};
  t.JetSkis[1] = Craft{45 * 32, 45 * 32, 1, {}};
  for (size_t i = 0; i < 2; ++i) t.JetSkis[i].under.valid = false;
  // No new directions: the skis run down-right across the line.
  bool crossed = false;
  port.duringWait = [&] {
    if (g.Random.scriptEmpty()) g.Random.script({1});
    const int x = t.JetSkis[0].x - lakeLeft, y = t.JetSkis[0].y - lakeTop;
    const auto& f = g.fishing;
    crossed = crossed || (f.LineDrawn && x <= f.LineX && f.LineX < x + 18 && y + 18 > f.LineY && y < bowY());
  };
  const QImage before = g.lakeView.surface().copy();
  castAt(0, -60);
  port.duringWait = nullptr;
  g.Random.clearScript();
  EXPECT_TRUE(crossed);
  // Take the skis off: what is left is the lake, exactly as before the cast.
  for (size_t i = 2; i-- > 0;) RestorePatch(g.lakeView, t.JetSkis[i].under);
  EXPECT_EQ(g.lakeView.surface(), before);
}

TEST_F(Casting, ClosingTheGameMidRetrieveEndsTheCastCountingNothing) {
  g.tour.DayTimeLeft = 10000;
  int turns = 0;
  port.duringWait = [&] {
    if (++turns == 5) g.FormClose();  // a few steps into the retrieve
  };
  const QImage before = g.lakeView.surface().copy();
  castAt(0, -40);
  EXPECT_EQ(turns, 5);
  EXPECT_FALSE(g.fishing.FishOn);
  EXPECT_FALSE(g.fishing.LineDrawn);
  EXPECT_EQ(g.lakeView.surface(), before);
  EXPECT_EQ(g.tour.stats.CastCount, 0);
  EXPECT_EQ(g.WaitDepth, 0);
  for (TimerId id : {TimerId::Plop, TimerId::Delay, TimerId::Retreive, TimerId::Strike, TimerId::Fight})
    EXPECT_FALSE(g.timerEnabled(id));
}

// The last cast of a day: the clock runs out while the bait comes in, or the
// retrieve's time charge takes the day's last seconds and a fish strikes. The
// day's end then interrupts the cast (a game second of the main timer is
// played inside the wait), but the cast was made: the ending day's weigh-in
// counts it, and so does the fish formula.
TEST_F(Casting, ACastTheDaysEndInterruptsCountsForTheEndingDay) {
  const struct {
    int timeLeft;  // before the cast; a 40-pixel Slow retrieve charges 40 seconds
    bool strike;
  } cases[] = {{41, false}, {30, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.timeLeft);
    scroll(5, 8);  // where the fixture starts, not beside the flag of the next day
    placeBoat(20, 20, 0);
    g.fishing.CurrentRod = 3;  // the new day took the tackle off
    g.fishing.CurrentDrawer = 0;
    g.fishing.CurrentBait = 5;
    g.fishing.CurrentColor = 5;
    g.fishing.RetreiveType = 0;
    g.prefs.PlayLevel = Intermediate;
    g.tour.TournamentDay = 0;
    g.tour.ClockRunning = true;
    g.tour.HourWarningGiven = true;
    g.tour.DayTimeLeft = c.timeLeft;
    g.tour.stats = {};
    g.fishing.FormulaCastsLeft = 5;
    g.Random.clearScript();
    if (c.strike) {
      fishAt(bowX(), bowY() - 36, 0);
      g.Random.script({0, 1, 0, 0, 0, 1, 50, 0});  // splash; strike; twitch; 1.50 lb; the fight
    }
    std::optional<std::string> statsAtWeighIn;
    int formulaAtWeighIn = -1;
    port.onModal = [&](WindowId id) {
      if (id == WindowId::WeighMe && !statsAtWeighIn) {
        statsAtWeighIn = StatsText(g);
        formulaAtWeighIn = g.fishing.FormulaCastsLeft;
      }
      return ModalResult::Ok;
    };
    bool ticked = false, endedWithLineOut = false;
    port.duringWait = [&] {
      const bool reeling = g.timerEnabled(TimerId::Retreive) || g.timerEnabled(TimerId::Strike);
      if (!ticked && reeling && g.tour.DayTimeLeft <= 1) {
        ticked = true;
        port.tick(TimerId::Main, 10);
        endedWithLineOut = g.tour.DayEnding && g.fishing.LineDrawn;
      }
    };
    castAt(0, -40);
    port.duringWait = nullptr;
    port.advance(2000);  // the day's end runs once the cast has unwound
    port.onModal = nullptr;
    EXPECT_TRUE(endedWithLineOut);
    ASSERT_TRUE(statsAtWeighIn) << ::testing::PrintToString(port.texts());
    EXPECT_EQ(statsAtWeighIn->rfind("Number Of Casts Made : 1\r", 0), 0u) << *statsAtWeighIn;
    EXPECT_EQ(formulaAtWeighIn, 4);
    EXPECT_EQ(g.tour.TournamentDay, 1);
    EXPECT_EQ(g.tour.stats.CastCount, 0);  // the next day starts from none
    EXPECT_FALSE(g.fishing.FishOn);
    EXPECT_FALSE(g.fishing.LineDrawn);
    EXPECT_EQ(g.WaitDepth, 0);
  }
}

}  // namespace
}  // namespace lwk

namespace lwk {
namespace {

TEST_F(Casting, PickingALakeMidFightEndsTheCastFirstThenAsksForTheLake) {
  FishSlot& fish = fishAt(bowX(), bowY() - 36, 0);
  port.openFiles.push_back(std::nullopt);  // the player then cancels the dialog
  std::size_t filesLeftInFight = 0;
  bool picked = false;
  port.duringWait = [&] {
    if (g.timerEnabled(TimerId::Strike)) pressSpace();
    if (g.timerEnabled(TimerId::Fight) && !picked) {
      picked = true;
      PickLakeClick(g);
      filesLeftInFight = port.openFiles.size();
    }
  };
  g.Random.script({0, 1, 0, 0, 0, 1, 50, 0});  // splash; strike; twitch; 1.50 lb; seven rounds
  castAt(0, -40);
  EXPECT_TRUE(picked);
  EXPECT_EQ(filesLeftInFight, 1u);  // not asked while the fight was waiting
  EXPECT_EQ(g.fishing.LastFight.end, FightEnd::None);
  EXPECT_EQ(fish.Species, 0);  // the fish was neither landed nor lost
  EXPECT_EQ(g.tour.stats.CastCount, 0);
  EXPECT_EQ(g.tour.stats.FishLost, 0);
  EXPECT_FALSE(g.fishing.FishOn);
  port.runPosted();
  EXPECT_TRUE(port.openFiles.empty());  // and now the lake dialog opened
}

}  // namespace
}  // namespace lwk

namespace lwk {
namespace {

TEST_F(Casting, ResizingTheViewMidRetrieveKeepsTheLineAndTheViewWhereTheyAre) {
  LakeViewResized(g, 700, 500);
  const QImage expected = g.lakeView.surface().copy();
  LakeViewResized(g, 640, 480);
  const int left = g.lakeView.leftCol();
  int turns = 0;
  port.duringWait = [&] {
    if (++turns == 4) LakeViewResized(g, 700, 500);
  };
  castAt(0, -40);
  EXPECT_GT(turns, 4);
  EXPECT_EQ(g.lakeView.leftCol(), left);
  EXPECT_EQ(g.lakeView.surface(), expected);
}

}  // namespace
}  // namespace lwk
