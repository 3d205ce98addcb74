// What every kind of cast announces to the log of play: its outcome, whether a
// fish struck, the catch and its fate, and at Practice and Novice why nothing
// struck; the Practice angler reads the reason in the status bar.

#include <algorithm>
#include <functional>
#include <iterator>

#include "fishing/FishingFixture.h"
#include "fishing/WhatWorked.h"
#include "shell/state/TournamentState.h"
#include "tournament/Livewell.h"

namespace lwk {
namespace {

// Collects each announced cast in order so a test can read the events back after castAt returns;
// weigh-ins and records are only counted.
struct CastRecorder : PlayListener {
  std::vector<CastEvent> casts;
  int weighIns = 0, records = 0;
  void CastMade(const CastEvent& e) override { casts.push_back(e); }
  void WeighedIn(const WeighInEvent&) override { ++weighIns; }
  void RecordSet(const RecordEvent&) override { ++records; }
};

struct CastLog : FishingLake {
  CastRecorder log;
  void SetUp() override {
    FishingLake::SetUp();
    // Set after the base SetUp and cleared in TearDown, so the game never keeps a pointer to this
    // fixture's recorder once the test ends.
    g.listener = &log;
    // Sets the hook as soon as a fish strikes.
    port.duringWait = [this] {
      // Space is pressed only while the Strike timer runs, so the hook is set on every strike; the
      // "missed" kind clears this hook so its strike goes unanswered.
      if (g.timerEnabled(TimerId::Strike)) pressSpace();
    };
  }
  void TearDown() override { g.listener = nullptr; }
  // A livewell of five 2-pound bass.
  void fullLiveWell() {
    for (LiveWellSlot& f : g.tour.LiveWell) f = {2.0, 0, true};
    // Setting the count to kLiveWellPlaces makes the livewell read as full. Against five 2-pound
    // fish, a 1.50 lb catch is released as no heavier and a 7.50 lb catch culls one.
    g.tour.LiveWellCount = kLiveWellPlaces;
  }
  // Weeds that hold a bait in the cell before the bow.
  void weeds() {
    // Tile index 50 gets a solid green bitmap, and the cell in front of the bow is set to it, so
    // the snag kinds have something to catch on.
    g.pictures.TileBitmaps[50] = Solid(32, 32, kLandGreen);
    setTile(20, 19, 50);
  }
  // Draws of a strike at the first step and a fight of the fish: small
  // (1.50 lb) or big (7.50 lb), then the fight's ending draws.
  std::vector<int> fight(bool big, const std::vector<int>& ending) {
    return fightFor(big ? std::vector<int>{20, 0, 7, 50} : std::vector<int>{0, 1, 50}, true, ending);
  }
  // The same with the weight's own draws, for a bass or another species.
  static std::vector<int> fightFor(const std::vector<int>& weight, bool bass, const std::vector<int>& ending) {
    // The script is consumed in order: the four leading draws, then the weight, then a quiet
    // fight, then the ending. An extra or missing draw leaves the script non-empty, which the kind
    // test rejects.
    std::vector<int> draws{0, 1, 0, 0};
    for (int d : weight) draws.push_back(d);
    for (int d : quietFight(bass)) draws.push_back(d);
    for (int d : ending) draws.push_back(d);
    return draws;
  }
};

// One row per kind: arrange prepares the game, dy is the click offset given to castAt, and the
// remaining fields are the expected event. The weight is checked only for Landed.
struct CastKind {
  const char* name;
  std::function<void(CastLog&)> arrange;
  int dy;
  CastOutcome outcome;
  bool struck;
  CatchFate fate;
  NoStrikeReason reason;  // at Practice
  double weight = 0;      // landed
};
const CastKind kCastKinds[] = {
    {"snag freed",
     [](CastLog& t) {
       t.weeds(), t.script({0, 3, 7});
     },
     -36, CastOutcome::SnagFreed, false, CatchFate::None, NoStrikeReason::None},
    {"snag lost",
     [](CastLog& t) {
       t.weeds(), t.script({0, 3, 0});
     },
     -36, CastOutcome::SnagBaitLost, false, CatchFate::None, NoStrikeReason::None},
    {"shore", [](CastLog& t) { t.setTile(20, 19, 150), t.setTile(21, 19, 150), t.script({3}); }, -20,
     CastOutcome::ShoreCast, false, CatchFate::None, NoStrikeReason::None},
    {"missed",
     [](CastLog& t) {
       t.fishAt(t.bowX(), t.bowY() - 36, 0, 5);
       t.port.duringWait = nullptr;
       t.script({0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
     },
     -40, CastOutcome::Missed, true, CatchFate::None, NoStrikeReason::None},
    {"lost",
     [](CastLog& t) {
       t.fishAt(t.bowX(), t.bowY() - 36, 0);
       t.script(t.fight(false, {0, 2}));
     },
     -40, CastOutcome::Lost, true, CatchFate::None, NoStrikeReason::None},
    {"line broken",
     [](CastLog& t) {
       // Differs from "landed" only in the rod and in the ending draws {1, 0}, and is expected to
       // end in LineBroken.
       t.g.fishing.CurrentRod = 11;
       t.fishAt(t.bowX(), t.bowY() - 36, 0);
       t.script(t.fight(true, {1, 0}));
     },
     -40, CastOutcome::LineBroken, true, CatchFate::None, NoStrikeReason::None},
    {"landed",
     [](CastLog& t) {
       t.fishAt(t.bowX(), t.bowY() - 36, 0);
       t.script(t.fight(true, {1}));
     },
     -40, CastOutcome::Landed, true, CatchFate::IntoLiveWell, NoStrikeReason::None, 7.5},
    {"landed short",
     [](CastLog& t) {
       t.fishAt(t.bowX(), t.bowY() - 36, 0);
       // The weight draws {0, 0, 50} give 0.5 lb, which is expected to be released as short.
       t.script(t.fightFor({0, 0, 50}, true, {1}));
     },
     -40, CastOutcome::Landed, true, CatchFate::ReleasedShort, NoStrikeReason::None, 0.5},
    {"landed not a bass",
     [](CastLog& t) {
       // A fish of species 5 is used with the non-bass fight draws, and the 3 lb catch is released
       // as not a bass.
       t.fishAt(t.bowX(), t.bowY() - 36, 5);
       t.script(t.fightFor({3}, false, {1}));
     },
     -40, CastOutcome::Landed, true, CatchFate::ReleasedNotBass, NoStrikeReason::None, 3},
    {"landed no heavier",
     [](CastLog& t) {
       t.fullLiveWell();
       t.fishAt(t.bowX(), t.bowY() - 36, 0);
       t.script(t.fight(false, {1}));
     },
     -40, CastOutcome::Landed, true, CatchFate::ReleasedNoHeavier, NoStrikeReason::None, 1.5},
    {"landed culling",
     [](CastLog& t) {
       t.fullLiveWell();
       t.fishAt(t.bowX(), t.bowY() - 36, 0);
       t.script(t.fight(true, {1}));
     },
     -40, CastOutcome::Landed, true, CatchFate::Culled, NoStrikeReason::None, 7.5},
    {"empty water", [](CastLog&) {}, -40, CastOutcome::NoStrike, false, CatchFate::None, NoStrikeReason::NoFish},
};

// Each kind in a fresh game of its own.
struct CastLogKind : CastLog, ::testing::WithParamInterface<int> {};

TEST_P(CastLogKind, IsAnnouncedWithItsOutcome) {
  // The parameter is an index into kCastKinds, so each kind runs in a fresh fixture.
  const CastKind& c = kCastKinds[GetParam()];
  {
    SCOPED_TRACE(c.name);
    c.arrange(*this);
    castAt(0, c.dy);
    // Every scripted draw must be used: an unused draw means the cast took a different path than
    // the row describes.
    EXPECT_TRUE(g.Random.scriptEmpty());
    ASSERT_EQ(log.casts.size(), 1u);
    const CastEvent& e = log.casts[0];
    EXPECT_EQ(e.outcome, c.outcome);
    EXPECT_EQ(e.struck, c.struck);
    EXPECT_EQ(e.fate, c.fate);
    EXPECT_EQ(e.reason, c.reason);
    // These values are the tackle the fixture starts with, so they are the same for every kind.
    EXPECT_EQ(e.drawer, 0);
    EXPECT_EQ(e.bait, 5);
    EXPECT_EQ(e.retrieve, 0);
    EXPECT_EQ(e.day, 1);
    EXPECT_FALSE(e.rodName.empty());
    EXPECT_EQ(e.category, "Crankbaits & Hard Jerkbaits");
    if (c.outcome == CastOutcome::Landed) {
      EXPECT_EQ(e.species, g.fishing.LastFight.species);
      EXPECT_DOUBLE_EQ(e.weight, c.weight);
    }
    // The Practice angler reads the reason until the next line goes out.
    if (c.reason != NoStrikeReason::None) {
      // A second cast with one draw checks, during its wait, that the status line is back to " ".
      // The reason therefore lasts only until the next line goes out.
      EXPECT_EQ(g.view.status[2], NoStrikeText(c.reason, 0));
      g.Random.script({0});
      port.duringWait = [this] { EXPECT_EQ(g.view.status[2], " "); };
      castAt(0, -8);
    }
  }
}

// The rows' names become test names. Spaces are replaced because googletest accepts only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(EveryKind, CastLogKind, ::testing::Range(0, static_cast<int>(std::size(kCastKinds))),
                         [](const auto& info) {
                           std::string name = kCastKinds[info.param].name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

// The Novice's day summed up from the day's casts, the log on or off.
TEST_F(CastLog, TheDaySummaryCountsOutcomesTakersAndRefusals) {
  g.prefs.PlayLevel = Novice;
  // With the listener off, DayCasts is still filled, so the summary does not depend on the log.
  g.listener = nullptr;
  castAt(0, -40);  // empty water: no fish along the path
  castAt(0, -40);
  fishAt(bowX(), bowY() - 36, 0);
  script(fight(true, {1}));
  // Two empty casts and then one landed 7.50 lb fish give 3 casts, 1 strike and 1 landed. Index 2
  // is the landed cast.
  castAt(0, -40);
  ASSERT_EQ(g.DayCasts.size(), 3u);
  const std::string text = WhatWorkedText(g.DayCasts);
  // Only the header up to the takers section is compared exactly. The rest is searched for,
  // because it holds tackle names.
  EXPECT_EQ(text.substr(0, text.find("\r\rThe fish took")), "What worked today\r\r3 casts, 1 strike, 1 fish landed.");
  EXPECT_NE(text.find("\r  " + g.DayCasts[2].baitName + " (" + g.DayCasts[2].colourName + "), Slow retrieve: 1 fish"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Why the fish refused:\r  No fish along the path of that cast: 2 casts"), std::string::npos)
      << text;
  // An empty list gives a fixed sentence instead of zero counts.
  EXPECT_EQ(WhatWorkedText({}), "What worked today\r\rYou made no casts today.");
  // A new day starts from nothing.
  ResetDayStatistics(g);
  EXPECT_TRUE(g.DayCasts.empty());
}

TEST_F(CastLog, ReasonsAreKeptAtPracticeAndNoviceOnlyAndShownAtPracticeOnly) {
  for (int level : {Practice, Novice, Intermediate, Professional}) {
    SCOPED_TRACE(level);
    log.casts.clear();
    g.view.status[2] = " ";
    g.prefs.PlayLevel = static_cast<std::uint8_t>(level);
    castAt(0, -40);
    ASSERT_EQ(log.casts.size(), 1u);
    const bool kept = level == Practice || level == Novice;
    EXPECT_EQ(log.casts[0].reason, kept ? NoStrikeReason::NoFish : NoStrikeReason::None);
    EXPECT_EQ(g.view.status[2] != " ", level == Practice);
    // The day's record keeps the same reason as the announced event, including None above Novice.
    EXPECT_EQ(g.DayCasts.back().reason, log.casts[0].reason);
  }
}

// The ladder of reasons against hand-made cells: one fish in cell (5, 5),
// offered retrieve 1, drawer 2, bait 10, colour 4, read at every level.
TEST(NoStrikeReasons, TheFishThatCameNearestNamesTheRungAtEachLevel) {
  using R = NoStrikeReason;
  // Both sentinels are negative, so the tolerance >= 0 test below places no fish for either.
  constexpr int kNoFishHere = -1, kNoSteps = -2;
  const struct {
    const char* name;
    int tolerance, retrieve, drawer, bait, colour;  // tolerance kNoFishHere: an empty cell
    // looked is the flag of the step over (5, 5); formula is passed through in the offer.
    bool looked, formula;
    // Indexed by the level itself, so Practice through Professional must be 0 to 3 in this order.
    std::array<R, 4> expected;  // Practice, Novice, Intermediate, Professional
  } cases[] = {
      {"no steps",
       kNoSteps,
       0,
       0,
       0,
       0,
       true,
       false,
       {R::NoStepReachedFish, R::NoStepReachedFish, R::NoStepReachedFish, R::NoStepReachedFish}},
      {"no fish", kNoFishHere, 0, 0, 0, 0, true, false, {R::NoFish, R::NoFish, R::NoFish, R::NoFish}},
      {"wary", 0, 1, 2, 10, 4, true, false, {R::TooWary, R::TooWary, R::TooWary, R::TooWary}},
      {"wary, formula",
       0,
       0,
       2,
       10,
       4,
       true,
       true,
       {R::WrongRetrieve, R::WrongRetrieve, R::WrongRetrieve, R::WrongRetrieve}},
      {"retrieve",
       2,
       0,
       2,
       10,
       4,
       true,
       false,
       {R::WrongRetrieve, R::WrongRetrieve, R::WrongRetrieve, R::WrongRetrieve}},
      {"category",
       2,
       1,
       3,
       10,
       4,
       true,
       false,
       {R::WrongCategory, R::WrongCategory, R::WrongCategory, R::WrongCategory}},
      {"model", 2, 1, 2, 13, 4, true, false, {R::BaitTooFar, R::LetItPass, R::BaitTooFar, R::BaitTooFar}},
      {"colour", 2, 1, 2, 12, 7, true, false, {R::ColourTooFar, R::LetItPass, R::LetItPass, R::ColourTooFar}},
      {"fit, not looked", 2, 1, 2, 12, 6, false, false, {R::LetItPass, R::LetItPass, R::LetItPass, R::LetItPass}},
      {"strikes at anything", 8, 4, 6, 0, 0, false, false, {R::LetItPass, R::LetItPass, R::LetItPass, R::LetItPass}},
  };
  for (const auto& c : cases) {
    for (int level : {Practice, Novice, Intermediate, Professional}) {
      SCOPED_TRACE(std::string(c.name) + " at level " + std::to_string(level));
      FishTable fish;
      if (c.tolerance >= 0)
        fish.at(5, 5)[3] = FishSlot{static_cast<std::uint8_t>(c.tolerance),
                                    static_cast<std::uint8_t>(c.drawer),
                                    static_cast<std::uint8_t>(c.bait),
                                    static_cast<std::uint8_t>(c.colour),
                                    static_cast<std::uint8_t>(c.retrieve),
                                    3,
                                    0};
      // A wary neighbour in the cell before: the furthest fish counts.
      fish.at(5, 6)[0] = FishSlot{0, 2, 10, 4, 0, 3, 1};
      std::vector<StrikeLook> steps;
      // The walk passes the wary neighbour, then the case's cell, then a far cell with no fish. As
      // in "category", a fish in drawer 3 against offered drawer 2 names WrongCategory even though
      // the neighbour came first.
      if (c.tolerance != kNoSteps) steps = {{5, 6, true}, {5, 5, c.looked}, {40, 40, true}};
      // For the empty cell the neighbour is left off the path, so no step meets any fish and the
      // answer is NoFish, not a rung about the neighbour.
      if (c.tolerance == kNoFishHere) steps = {{5, 5, true}, {7, 7, false}};
      // The offer is retrieve 1, drawer 2, bait 10, colour 4. In "wary" the fish matches all four
      // with tolerance 0 and is still TooWary, but with formula set and a fish wanting retrieve 0
      // the answer becomes WrongRetrieve.
      const R got = ExplainNoStrike(fish, steps, {1, 2, 10, 4, c.formula, level});
      EXPECT_EQ(got, c.expected[static_cast<size_t>(level)]);
      // Every reason the ladder can return must have a non-empty text at the second text argument
      // as well.
      EXPECT_FALSE(NoStrikeText(got, 1).empty());
    }
  }
}

}  // namespace
}  // namespace lwk
