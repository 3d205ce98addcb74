#pragma once
// The field of forty computer anglers and the player, their day weights, the
// daily lunker award and the standings window with its printout.

#include <array>
#include <string>
#include <vector>

#include "shell/Numbers.h"
#include "shell/state/TournamentState.h"

namespace lwk {

class Game;

// The computer anglers' names, row k of the field takes name k.
extern const std::array<const char*, kFieldSize> CompetitorNames;

// Two decimals, "." whatever the locale.
std::string Fixed2(double v);
// A name cut to its first n characters (never inside a character).
std::string CutName(const std::string& name, int n);

// A new tournament: the forty anglers with no weight, the player's row, and
// the entry form asking for the player's name.
void NewField(Game& g);
// The whole-pound range of the computer anglers' day weights by play level.
int FieldWeightRange(int playLevel);
// One text-built weight: whole pounds a, hundredths written as b is (so b 5
// gives a.5); below 1 pound counts as 0.
double TextWeight(int a, int b);
// The computer anglers' weights for the day and the day's lunker award; the
// player wins the award when playerBiggestFish is heavier than the lunker.
void GenerateFieldWeights(Game& g, int day, double playerBiggestFish);

// Empties the standings window's grid (positions only, no names or weights,
// nobody highlighted): a new game or tournament shows nothing of the last.
void ClearStandings(TournamentState& t);

// The days weighed in so far (0..3): the day being weighed counts from its
// weigh-in on.
int DaysFished(const TournamentState& t);
// The rows of the field (0..40) in the standings' order, heaviest total
// first, as the standings window lists them.
std::array<int, kPlayerRow + 1> StandingsOrder(const TournamentState& t);

// One angler's line on the standings chart: the day weights of the days
// fished so far.
struct StandingsChartLine {
  std::string name;
  std::vector<double> dayWeights;
  bool player = false;
};
// The standings chart: the leaders (the first `leaders` of the standings)
// and, when not among them, the player, in the standings' order.
std::vector<StandingsChartLine> StandingsChartLines(const TournamentState& t, int leaders = 5);

// Fills the standings window's contents (sorted field, highlight, title).
void StandingsFormShow(Game& g);
// Opens the standings window modally.
void ShowStandings(Game& g);
// The main window's "View Current Standings" menu item.
void ViewCurrentStandings1Click(Game& g);
// The printout's name, also proposed as its file name: "Standings after Day 2",
// "Final Standings".
std::string StandingsPrintName(const TournamentState& t);
// Prints the standings as shown.
void StandingsPrintBtnClick(Game& g);

}  // namespace lwk
