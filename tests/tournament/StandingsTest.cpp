// The field: the entry form, the computer anglers' day weights by level, the
// daily lunker, the standings and their printout.

#include <QDate>
#include <QLocale>

#include "tournament/RecordsFile.h"
#include "tournament/TournamentFixture.h"

namespace lwk {
namespace {

using Standings = TournamentLake;

// The tenth of December makes both month and day two digits, so each locale's numeric short date
// is at its longest for this year.
TEST(TodayText, FitsTheTenCharactersOfTheRecordsWholeInEveryLocale) {
  const QDate day(2026, 12, 10);
  // The C locale's short date is eleven characters: the numeric form instead.
  EXPECT_EQ(TodayText(QLocale::c(), day), "2026-12-10");
  for (const char* name : {"en_US", "de_DE", "fr_FR", "ja_JP"}) {
    const QLocale locale(name);
    const std::string text = TodayText(locale, day);
    SCOPED_TRACE(name + (" " + text));
    EXPECT_LE(QString::fromStdString(text).size(), 10);
    const QString shortDate = locale.toString(day, QLocale::ShortFormat);
    // A locale's short date is required word for word only when it fits the ten characters; a
    // longer one only has to meet the length check above.
    if (shortDate.size() <= 10) {
      EXPECT_EQ(text, shortDate.toStdString());
    }
  }
}

// The fixture's SetUp already answered the entry form with "Casey Brook", so the player's row
// holds that name and row 0 holds the first computer angler's.
TEST_F(Standings, TheEntryFormNamesThePlayer) {
  EXPECT_EQ(g.tour.AnglerName, "Casey Brook");
  EXPECT_EQ(g.tour.TournamentField[kPlayerRow].Name, "Casey Brook");
  EXPECT_EQ(g.tour.TournamentField[0].Name, CompetitorNames[0]);
  EXPECT_EQ(port.inputPrompts.back(), "Enter Your Name");
  // No answer and an all-blank answer both fall back to "Unknown Angler"; longer names are cut to
  // twenty characters, not bytes, so "Zoë Ångström-Lindqvist" keeps its accented letters whole and
  // ends at "Lindqvi".
  const struct {
    std::optional<std::string> typed;
    const char* name;
  } cases[] = {{std::nullopt, "Unknown Angler"},
               {std::string("   "), "Unknown Angler"},
               {std::string("Bartholomew Featherstone"), "Bartholomew Feathers"},
               {std::string("Zoë Ångström-Lindqvist"), "Zoë Ångström-Lindqvi"}};
  for (const auto& c : cases) {
    // Each case queues one answer, which the following NewField reads from its entry prompt.
    port.inputs.push_back(c.typed);
    NewField(g);
    EXPECT_EQ(g.tour.AnglerName, c.name);
  }
  // The computer anglers' names are counted in characters through QString, the same measure as the
  // player's cut.
  for (const char* n : CompetitorNames) EXPECT_LE(QString(n).size(), kAnglerNameMax) << n;
}

TEST(FieldWeights, AreBuiltFromTheirText) {
  // The second argument is read as the digits after the point, so 5 and 50 both give .5; a zero
  // pound part gives a weight of zero whatever follows.
  EXPECT_DOUBLE_EQ(TextWeight(7, 5), 7.5);
  EXPECT_DOUBLE_EQ(TextWeight(7, 50), 7.5);
  EXPECT_DOUBLE_EQ(TextWeight(12, 3), 12.3);
  EXPECT_DOUBLE_EQ(TextWeight(16, 99), 16.99);
  EXPECT_EQ(TextWeight(0, 99), 0);
  EXPECT_DOUBLE_EQ(TextWeight(1, 0), 1.0);
  // A range of 17 pairs with Novice weights never above 16.99 and 21 with Professional weights
  // never above 20.99, as the next test checks.
  EXPECT_EQ(FieldWeightRange(Practice), 21);
  EXPECT_EQ(FieldWeightRange(Novice), 17);
  EXPECT_EQ(FieldWeightRange(Intermediate), 19);
  EXPECT_EQ(FieldWeightRange(Professional), 21);
}

TEST_F(Standings, TheFieldStaysInItsRangeAndTheLunkerHolderCarriesTheLunker) {
  // Three hundred runs per level cycle through the three days, so each day's lunker and weights
  // are regenerated a hundred times.
  for (int level : {Novice, Professional}) {
    g.prefs.PlayLevel = static_cast<std::uint8_t>(level);
    double heaviest = 0;
    for (int run = 0; run < 300; ++run) {
      GenerateFieldWeights(g, run % 3, 0);
      const LunkerEntry& l = g.tour.DayLunker[static_cast<size_t>(run % 3)];
      EXPECT_GE(l.Weight, 3.0);
      EXPECT_LT(l.Weight, 8.0);
      bool holder = false;
      for (int k = 0; k < kFieldSize; ++k) {
        const double w = g.tour.TournamentField[static_cast<size_t>(k)].DayWeight[static_cast<size_t>(run % 3)];
        heaviest = std::max(heaviest, w);
        // A day weight is either zero or at least one pound, matching TextWeight's zero for a zero
        // pound part.
        EXPECT_TRUE(w == 0 || w >= 1.0);
        if (l.Name == CompetitorNames[static_cast<size_t>(k)]) {
          holder = true;
          EXPECT_GE(w, l.Weight);
          // The holder's day weight is either the lunker itself or at least a pound heavier than
          // it.
          if (w < l.Weight + 1.0) {
            EXPECT_EQ(w, l.Weight);
          }
        }
      }
      EXPECT_TRUE(holder);
    }
    EXPECT_LE(heaviest, level == Novice ? 16.99 : 20.99);
  }
}

// Each angler draws a pair of numbers; angler 7 draws 2.50 and all others 1.20, so nobody reaches
// the 3.10 lunker and angler 7's 2.50 becomes the day's lunker.
TEST_F(Standings, NobodyReachingTheLunkerGivesItToTheHeaviestAngler) {
  g.Random.clearScript();
  for (int k = 0; k < kFieldSize; ++k)
    if (k == 7)
      g.Random.script({2, 50});
    else
      g.Random.script({1, 20});
  g.Random.script({0, 10});  // lunker 3.10
  GenerateFieldWeights(g, 0, 2.5);
  EXPECT_EQ(g.tour.DayLunker[0].Name, CompetitorNames[7]);
  EXPECT_DOUBLE_EQ(g.tour.DayLunker[0].Weight, 2.5);  // the player's fish equals it: no award
  // On day 2 every angler has 1.20 and the player's 1.25 fish is heavier than any of them, so the
  // player takes the lunker at that weight.
  g.Random.clearScript();
  for (int k = 0; k < kFieldSize; ++k) g.Random.script({1, 20});
  g.Random.script({0, 10});
  GenerateFieldWeights(g, 1, 1.25);
  EXPECT_EQ(g.tour.DayLunker[1].Name, "Casey Brook");
  EXPECT_DOUBLE_EQ(g.tour.DayLunker[1].Weight, 1.25);
}

TEST_F(Standings, SortByTotalAndShowOnlyTheDaysWeighed) {
  auto& f = g.tour.TournamentField;
  // Totals of k % 5 give each weight from 0 to 4 several times, so ties at the top and the sort's
  // handling of them are exercised.
  for (int k = 0; k < kFieldSize; ++k) f[static_cast<size_t>(k)].DayWeight = {static_cast<double>(k % 5), 0, 0};
  f[kPlayerRow].DayWeight = {4.0, 0, 0};
  f[3].Name = "Casey Brookfield";  // holds the player's name: highlighted too
  g.tour.TournamentDay = 1;        // after the first weigh-in
  ViewCurrentStandings1Click(g);
  ASSERT_EQ(port.modalShown.back(), WindowId::ShowStan);
  const StandingsView& v = g.tour.standings;
  EXPECT_EQ(v.title, "Day 2 Standings");
  int fours = 0;
  for (size_t p = 0; p < v.rows.size(); ++p) {
    if (p > 0) {
      // Rows run from the heaviest total down; equal totals may come in any order.
      EXPECT_GE(*WeightValue(v.rows[p - 1][5]), *WeightValue(v.rows[p][5]));
    }
    fours += v.rows[p][5] == "4.00";
    // After the first weigh-in the day-two column reads 0.00 while the day-three column stays
    // blank.
    EXPECT_EQ(v.rows[p][3], "0.00");
    EXPECT_EQ(v.rows[p][4], "");
    EXPECT_EQ(v.highlighted[p], v.rows[p][1] == "Casey Brook" || v.rows[p][1] == "Casey Brookfield");
  }
  EXPECT_EQ(fours, 9);  // eight anglers and the player tie; every one appears
  EXPECT_TRUE(port.neverInterruptedWithTimer());

  // Before any weigh-in the standings window is replaced by a message.
  g.tour.TournamentDay = 0;
  ViewCurrentStandings1Click(g);
  EXPECT_EQ(port.texts().back(), "The weigh in has not happened yet\rso no standings are available.");
}

// The chart's lines: the first five of the standings, in the grid's order, and
// the player (added when not among them), each with the days fished so far.
TEST_F(Standings, TheChartFollowsTheLeadersAndThePlayerOverTheDaysFished) {
  const struct {
    int tournamentDay;
    bool dayEnding;
    int days;
  } daysCases[] = {{0, false, 0}, {0, true, 1}, {1, false, 1}, {1, true, 2}, {2, false, 2}, {2, true, 3}, {3, true, 3}};
  for (const auto& c : daysCases) {
    g.tour.TournamentDay = c.tournamentDay;
    g.tour.DayEnding = c.dayEnding;
    EXPECT_EQ(DaysFished(g.tour), c.days) << c.tournamentDay << " " << c.dayEnding;
  }
  auto& f = g.tour.TournamentField;
  for (int k = 0; k < kFieldSize; ++k)
    f[static_cast<size_t>(k)].DayWeight = {1.0 + k % 7, 2.0 + (k * 3) % 11, 9.0};  // day 3 not fished yet
  g.tour.TournamentDay = 1;
  g.tour.DayEnding = true;  // the second day's weigh-in
  // With 1.0 on day 2 the player's total of 5.0 is below the top five and is added as a sixth
  // line; with 30.0 the total of 34.0 beats every computer angler's best of 7.0 plus 12.0, so the
  // player leads and only five lines come back.
  for (const double playerDay2 : {1.0, 30.0}) {
    f[kPlayerRow].DayWeight = {4.0, playerDay2, 0};
    StandingsFormShow(g);
    const std::vector<StandingsChartLine> lines = StandingsChartLines(g.tour);
    const bool leading = playerDay2 > 20;
    SCOPED_TRACE(leading ? "player leads" : "player trails");
    ASSERT_EQ(lines.size(), leading ? 5u : 6u);
    for (size_t i = 0; i < 5; ++i) {
      const auto& row = g.tour.standings.rows[i];
      EXPECT_EQ(lines[i].name, row[1]) << i;
      ASSERT_EQ(lines[i].dayWeights.size(), 2u) << i;
      EXPECT_EQ(Fixed2(lines[i].dayWeights[0]), row[2]) << i;
      EXPECT_EQ(Fixed2(lines[i].dayWeights[1]), row[3]) << i;
    }
    int players = 0;
    for (const StandingsChartLine& l : lines) players += l.player;
    EXPECT_EQ(players, 1);
    EXPECT_EQ(lines[0].player, leading);
    EXPECT_EQ(lines.back().player, !leading);
    const StandingsChartLine& me = leading ? lines.front() : lines.back();
    EXPECT_EQ(me.name, "Casey Brook");
    EXPECT_EQ(me.dayWeights, (std::vector<double>{4.0, playerDay2}));
  }
}

// A finished tournament's final standings, then a new tournament whose player
// skips the standings after day 1: the day-2 view shows nothing of the last
// tournament, and the grid is empty before any weigh-in.
TEST_F(Standings, ANewTournamentStartsWithEmptyStandings) {
  auto& f = g.tour.TournamentField;
  // Every row totals 7.5, and the day-three column shows 3.50 once the tournament is over.
  for (auto& e : f) e.DayWeight = {1.5, 2.5, 3.5};
  g.tour.TournamentDay = 2;
  g.tour.TournamentOver = true;
  StandingsFormShow(g);
  ASSERT_EQ(g.tour.standings.rows[0][4], "3.50");

  // The new game reset and the entry form, as opening a lake runs them.
  g.ResetGameState();
  // The reset leaves each row with only its place number and no highlight.
  for (size_t p = 0; p < g.tour.standings.rows.size(); ++p) {
    const std::array<std::string, 6> empty{std::to_string(p + 1), "", "", "", "", ""};
    EXPECT_EQ(g.tour.standings.rows[p], empty) << p;
    EXPECT_FALSE(g.tour.standings.highlighted[p]) << p;
  }
  // A stale cell planted after the reset shows that NewField itself clears the view, not only
  // ResetGameState.
  g.tour.standings.rows[5][4] = "9.99";  // whatever the view held, the new field clears it
  port.inputs.push_back(std::string("Robin Reel"));
  NewField(g);
  EXPECT_EQ(g.tour.standings.rows[5][4], "");
  for (auto& e : f) e.DayWeight = {2.0, 0, 0};
  g.tour.TournamentDay = 1;  // day 1 weighed in, its standings never looked at
  ViewCurrentStandings1Click(g);
  for (const auto& row : g.tour.standings.rows) {
    EXPECT_EQ(row[2], "2.00");
    EXPECT_EQ(row[4], "") << row[1];
    EXPECT_EQ(row[5], "2.00");
  }
}

TEST_F(Standings, ThePrintoutFollowsTheGrid) {
  g.tour.TournamentDay = 2;
  g.tour.TournamentOver = true;
  g.tour.DayLunker = {LunkerEntry{5.5, "Dale Whitacre"}, LunkerEntry{3.25, "Casey Brook"},
                      LunkerEntry{7.0, "Opal Treadwell"}};
  StandingsFormShow(g);
  StandingsPrintBtnClick(g);
  ASSERT_EQ(port.printJobs.size(), 1u);
  const auto& t = port.printJobs[0].texts;
  auto at = [&](int x, int y) {
    for (const auto& p : t)
      if (p.x == x && p.y == y) return p.text;
    return std::string("<none>");
  };
  // Only the start is checked, since the date that follows comes from the day the test runs.
  EXPECT_EQ(at(200, 100).rfind("Final Standings --    Date: ", 0), 0u);
  EXPECT_EQ(at(200, 200), "Body Of Water: Test Pond");
  EXPECT_EQ(at(200, 250), "Skill Level: Novice");
  EXPECT_EQ(at(200, 300), "Angler: Casey Brook");
  // The headings over their columns, the rule under them across all of them.
  EXPECT_EQ(at(300, 400), "Angler");
  EXPECT_EQ(at(925, 400), "Day 1 Wgt");
  EXPECT_EQ(at(1300, 400), "Day 2 Wgt");
  EXPECT_EQ(at(1650, 400), "Day 3 Wgt");
  EXPECT_EQ(at(2000, 400), "TOTAL");
  EXPECT_EQ(at(200, 450), std::string(110, '-'));
  // Rows start at y 490 and step down by 50; the last row checked is 40 steps below, at 2490, and
  // the three lunker lines follow 50 apart from 2540.
  EXPECT_EQ(at(200, 490), "1");
  EXPECT_EQ(at(300, 490), g.tour.standings.rows[0][1]);
  EXPECT_EQ(at(925, 490), "0.00");
  EXPECT_EQ(at(1650, 490), "0.00");
  EXPECT_EQ(at(2000, 490 + 40 * 50), "0.00");
  EXPECT_EQ(at(200, 2540), "Day 1 Lunker : Dale Whitacre - 5.50 lbs.");
  EXPECT_EQ(at(200, 2590), "Day 2 Lunker : Casey Brook - 3.25 lbs.");
  EXPECT_EQ(at(200, 2640), "Day 3 Lunker : Opal Treadwell - 7.00 lbs.");
}

}  // namespace
}  // namespace lwk
