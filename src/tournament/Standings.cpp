/*
 * Keeps the tournament field and turns it into standings. NewField fills each computer row from
 * CompetitorNames and asks for the player's name. After each weigh-in, GenerateFieldWeights draws
 * the field's day weights and picks the day's lunker. StandingsOrder ranks every row by total, and
 * that one order feeds the window grid (StandingsFormShow), the chart lines and the printout. All
 * of them read TournamentDay, DayEnding and TournamentOver to decide how many day columns to show.
 * StandingsPrintBtnClick prints the grid as StandingsFormShow last filled it.
 */
#include "tournament/Standings.h"

#include <QString>
#include <algorithm>
#include <charconv>

#include "shell/Game.h"

namespace lwk {

// Indexed by field row: NewField gives row k the name at k, and GenerateFieldWeights takes the
// lunker winner's name from here by the same row index.
const std::array<const char*, kFieldSize> CompetitorNames{{
    "Dale Whitacre",  "Rosa Quintanilla", "Hank Belvedere",  "Marcy Tollund",    "Earl Fennimore", "Juniper Haskett",
    "Tomas Ruzicka",  "Lorna Pettibone",  "Wade Ashcombe",   "Bettina Crull",    "Otis Ravenell",  "Priya Lakewood",
    "Clem Doubleday", "Yvette Marchand",  "Boyd Kettering",  "Nadia Sorensen",   "Ruben Ochoa",    "Gail Brisbane",
    "Virgil Stamper", "Keiko Yamaura",    "Lyle Underhill",  "Dot Fairweather",  "Amos Petrakis",  "Shirl McGowan",
    "Buck Lindqvist", "Tamsin Avery",     "Ezra Holloway",   "Carmen Villalba",  "Rusty Oberholt", "Imogen Tate",
    "Jerome Bassett", "Wanda Kowalczyk",  "Floyd Merriwell", "Ingrid Halvorsen", "Cletus Boone",   "Mae Armistead",
    "Desmond Okafor", "Lottie Greer",     "Harlan Voss",     "Opal Treadwell",
}};

namespace {

// The field's rows plus the player's row at kPlayerRow, so the grid, the order and the highlight
// flags all cover the player too.
constexpr int kStandingsRows = kPlayerRow + 1;

// The standings printout's columns at 300 dots per inch: position, angler,
// the three days and the total. A 12-point row of the widest common sans face
// ends well before the next column starts.
constexpr std::array<int, 6> kColumnX{200, 300, 925, 1300, 1650, 2000};
// The rule under the headings reaches past the end of the TOTAL column.
constexpr int kRuleDashes = 110;

// Both must hold: TournamentOver alone, before the third day, does not make the standings final.
bool FinalStandings(const TournamentState& t) {
  return t.TournamentDay >= 2 && t.TournamentOver;
}

// Goes through QString so letters outside ASCII change case as well.
std::string Upper(const std::string& s) {
  return QString::fromStdString(s).toUpper().toStdString();
}

// The weight built from the text of a, a point and b, cut to 6 characters
// and read with "." whatever the locale.
double BuiltWeight(int a, int b) {
  // The parts are joined as text, so b is read as written after the point: a 5 and b 7 give 5.7,
  // not 5.07, and b 45 gives 5.45.
  std::string text = std::to_string(a) + "." + std::to_string(b);
  // Keeps at most six characters, so "123.456" would be read as 123.45.
  if (text.size() > 6) text.resize(6);
  double v = 0;
  // from_chars ignores the locale; text that fails to parse yields 0.
  auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
  return r.ec == std::errc() ? v : 0;
}

}  // namespace

// to_chars with fixed format ignores the locale. A small negative such as -0.001 rounds to
// "-0.00", which is shown as "0.00".
std::string Fixed2(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  std::string s(buf, r.ptr);
  return s == "-0.00" ? "0.00" : s;
}

// The length n is counted in UTF-16 units of the QString, not in bytes of the UTF-8 input.
std::string CutName(const std::string& name, int n) {
  QString s = QString::fromStdString(name);
  if (s.size() > n) {
    int cut = n;
    // Never split a pair of surrogates: that would cut a character in two.
    if (cut > 0 && s.at(cut - 1).isHighSurrogate()) --cut;
    s.truncate(cut);
  }
  return s.toStdString();
}

// Each row keeps only its position text ("1", "2", ...), and the other five cells are emptied.
// Later partial fills leave untouched columns blank.
void ClearStandings(TournamentState& t) {
  StandingsView& v = t.standings;
  for (int p = 0; p < kStandingsRows; ++p) v.rows[static_cast<size_t>(p)] = {std::to_string(p + 1), "", "", "", "", ""};
  v.highlighted = {};
  v.title.clear();
}

// Starts a tournament with every row's day weights empty and the lunker awards reset. The player's
// row is written twice: first with the name left over from before, then with the new one once the
// form is answered.
void NewField(Game& g) {
  TournamentState& t = g.tour;
  ClearStandings(t);
  for (int k = 0; k < kFieldSize; ++k)
    t.TournamentField[static_cast<size_t>(k)] = {CompetitorNames[static_cast<size_t>(k)], {}};
  t.TournamentField[kPlayerRow] = {t.AnglerName, {}};
  t.DayLunker = {};
  // The entry form.
  t.AnglerName.clear();
  const auto entered = g.port.inputBox("Lurewick Tournament Entry Form", "Enter Your Name", "");
  // A cancelled form leaves the name empty, so it falls through to the default below.
  if (entered) t.AnglerName = CutName(*entered, kAnglerNameMax);
  // A name that is empty or only blanks, after cutting, becomes "Unknown Angler".
  if (QString::fromStdString(t.AnglerName).trimmed().isEmpty()) t.AnglerName = "Unknown Angler";
  t.TournamentField[kPlayerRow].Name = t.AnglerName;
}

// The result is passed to g.Random as the bound for a computer angler's whole pounds.
int FieldWeightRange(int playLevel) {
  switch (playLevel) {
    case Novice:
      return 17;
    case Intermediate:
      return 19;
    default:
      return 21;  // Practice and Professional
  }
}

// Whole pounds of 0 always count as nothing: a 0 and b 57 build 0.57, which becomes 0.
double TextWeight(int a, int b) {
  const double v = BuiltWeight(a, b);
  return v < 1.0 ? 0 : v;
}

// Writes only day `day` of each computer row; a day outside the tournament is ignored. The
// player's row is not touched here.
void GenerateFieldWeights(Game& g, int day, double playerBiggestFish) {
  TournamentState& t = g.tour;
  if (day < 0 || day >= kTournamentDays) return;
  const size_t d = static_cast<size_t>(day);
  // Each computer angler's weight is built as TextWeight(Random(range), Random(100)).
  const int range = FieldWeightRange(g.prefs.PlayLevel);
  for (int k = 0; k < kFieldSize; ++k) {
    const int a = g.Random(range);
    const int b = g.Random(100);
    t.TournamentField[static_cast<size_t>(k)].DayWeight[d] = TextWeight(a, b);
  }
  // The day's lunker: between 3 and 7.99 pounds.
  const int whole = 3 + g.Random(5);
  // For example, whole 5 and a draw of 4 give 5.4.
  double lunker = BuiltWeight(whole, g.Random(100));
  auto weightOf = [&](int k) -> double& { return t.TournamentField[static_cast<size_t>(k)].DayWeight[d]; };
  int winner = 0;
  bool anyone = false;
  // Finds whether at least one angler reached the lunker weight. This is what lets the redraw loop
  // below end.
  for (int k = 0; k < kFieldSize; ++k) anyone = anyone || weightOf(k) >= lunker;
  if (anyone) {
    // Rows are drawn at random until one at or above the lunker weight is hit, so each qualifying
    // angler has the same chance.
    do {
      winner = g.Random(kFieldSize);
    } while (weightOf(winner) < lunker);
    // A winner within a pound of the lunker gets the lunker weight as his day weight. For lunker
    // 5.4, a day of 6.1 becomes 5.4, while a day of 6.5 stays.
    if (weightOf(winner) < lunker + 1.0) weightOf(winner) = lunker;
  } else {
    // Nobody reached it: the heaviest angler of the day takes the award with
    // the fish his day weight stands for.
    for (int k = 1; k < kFieldSize; ++k)
      if (weightOf(k) > weightOf(winner)) winner = k;
    lunker = weightOf(winner);
  }
  t.DayLunker[d] = {lunker, CompetitorNames[static_cast<size_t>(winner)]};
  // The player takes the award only with a strictly heavier fish; a tie stays with the field.
  if (playerBiggestFish > lunker) t.DayLunker[d] = {playerBiggestFish, t.AnglerName};
}

// For example, TournamentDay 1 with DayEnding set gives 2, and the result never exceeds
// kTournamentDays.
int DaysFished(const TournamentState& t) {
  return std::clamp(t.TournamentDay + (t.DayEnding ? 1 : 0), 0, kTournamentDays);
}

// Returns row indexes, not positions. The lambda looks up totals through `order`, so each swap is
// seen by the next comparison.
std::array<int, kStandingsRows> StandingsOrder(const TournamentState& t) {
  std::array<int, kStandingsRows> order{};
  for (int k = 0; k < kStandingsRows; ++k) order[static_cast<size_t>(k)] = k;
  // With i over every place and j over every place, a swap whenever place j holds less than place
  // i leaves the heaviest total first. For totals [1, 2], the pass at i=1, j=0 swaps them to [2,
  // 1].
  auto total = [&](int p) { return t.TournamentField[static_cast<size_t>(order[static_cast<size_t>(p)])].total(); };
  // Every pair compared and swapped in place: anglers of equal totals keep
  // the places this sort has always given them.
  for (int i = 0; i < kStandingsRows; ++i)
    for (int j = 0; j < kStandingsRows; ++j)
      if (total(j) < total(i)) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
  return order;
}

// Each line has exactly DaysFished weights, so the chart draws only the days already weighed.
std::vector<StandingsChartLine> StandingsChartLines(const TournamentState& t, int leaders) {
  const int days = DaysFished(t);
  std::vector<StandingsChartLine> lines;
  auto line = [&](int row) {
    const AnglerEntry& e = t.TournamentField[static_cast<size_t>(row)];
    StandingsChartLine l{e.Name, {}, row == kPlayerRow};
    for (int d = 0; d < days; ++d) l.dayWeights.push_back(e.DayWeight[static_cast<size_t>(d)]);
    return l;
  };
  const std::array<int, kStandingsRows> order = StandingsOrder(t);
  bool playerShown = false;
  // A negative `leaders` shows no leaders, and one above the row count shows everyone.
  for (int p = 0; p < std::clamp(leaders, 0, kStandingsRows); ++p) {
    lines.push_back(line(order[static_cast<size_t>(p)]));
    playerShown = playerShown || lines.back().player;
  }
  // When the player is not among the leaders, the player's line is added last.
  if (!playerShown) lines.push_back(line(kPlayerRow));
  return lines;
}

// Only the day columns already weighed are rewritten. The others keep what ClearStandings left,
// which is why day 0 clears first.
void StandingsFormShow(Game& g) {
  TournamentState& t = g.tour;
  StandingsView& v = t.standings;
  if (t.TournamentDay == 0) ClearStandings(t);
  const std::array<int, kStandingsRows> order = StandingsOrder(t);
  const std::string me = Upper(t.AnglerName);
  for (int p = 0; p < kStandingsRows; ++p) {
    const AnglerEntry& e = t.TournamentField[static_cast<size_t>(order[static_cast<size_t>(p)])];
    auto& row = v.rows[static_cast<size_t>(p)];
    row[0] = std::to_string(p + 1);
    row[1] = e.Name;
    row[2] = Fixed2(e.DayWeight[0]);
    if (t.TournamentDay >= 1) row[3] = Fixed2(e.DayWeight[1]);
    if (FinalStandings(t)) row[4] = Fixed2(e.DayWeight[2]);
    row[5] = Fixed2(e.total());
    // The highlight is a case-blind substring match of the player's name, so any other angler
    // whose name contains it is highlighted too.
    v.highlighted[static_cast<size_t>(p)] = Upper(e.Name).find(me) != std::string::npos;
  }
  v.title = FinalStandings(t) ? "Final Standings" : "Day " + std::to_string(t.TournamentDay + 1) + " Standings";
}

void ShowStandings(Game& g) {
  StandingsFormShow(g);
  g.port.showModal(WindowId::ShowStan);
}

void ViewCurrentStandings1Click(Game& g) {
  // DialogUp stays set for the whole time the message or the standings window is open.
  g.DialogUp = true;
  g.IdleSeconds = 0;
  if (g.tour.TournamentDay == 0)
    g.PlayMessage(BoxKind::Plain, "The weigh in has not happened yet\rso no standings are available.");
  else {
    StandingsFormShow(g);
    g.PlayModal(WindowId::ShowStan);
  }
  g.DialogUp = false;
}

std::string StandingsPrintName(const TournamentState& t) {
  if (FinalStandings(t)) return "Final Standings";
  // During a weigh-in the day being weighed is already in the standings.
  const int weighed = std::min(t.TournamentDay + (t.DayEnding ? 1 : 0), kTournamentDays);
  // For example, day index 1 during its weigh-in gives "Standings after Day 2"; before any
  // weigh-in it is plain "Standings".
  return weighed > 0 ? "Standings after Day " + std::to_string(weighed) : "Standings";
}

void StandingsPrintBtnClick(Game& g) {
  const TournamentState& t = g.tour;
  const StandingsView& v = t.standings;
  g.port.setBusyCursor(true);
  auto canvas = g.port.beginPrint(StandingsPrintName(t));
  // No canvas means printing did not start; the busy cursor is still restored before returning.
  if (!canvas) {
    g.port.setBusyCursor(false);
    return;
  }
  const bool final = FinalStandings(t);
  constexpr int x = 200;
  canvas->setFont("Ariel", 16, true);
  canvas->textOut(
      x, 100,
      final ? "Final Standings --    Date: " + g.port.todayText()
            : "Current Standings For Day " + std::to_string(t.TournamentDay + 1) + "    Date: " + g.port.todayText());
  canvas->setFont("Ariel", 12, false);
  canvas->textOut(x, 200, "Body Of Water: " + g.lake.LakeName);
  canvas->textOut(x, 250, "Skill Level: " + LevelName(g.prefs.PlayLevel));
  canvas->textOut(x, 300, "Angler: " + t.AnglerName);
  // Each heading starts where its column starts, so it stands over its
  // figures whatever the width of the printer's face; the rule under the
  // headings runs across all the columns.
  canvas->textOut(kColumnX[1], 400, "Angler");
  canvas->textOut(kColumnX[2], 400, "Day 1 Wgt");
  canvas->textOut(kColumnX[3], 400, "Day 2 Wgt");
  canvas->textOut(kColumnX[4], 400, "Day 3 Wgt");
  canvas->textOut(kColumnX[5], 400, "TOTAL");
  canvas->textOut(x, 450, std::string(kRuleDashes, '-'));
  int y = 490;
  // Rows come from the standings view, so the printout matches the last StandingsFormShow. The day
  // columns follow the same conditions as the grid.
  for (const auto& row : v.rows) {
    canvas->textOut(kColumnX[0], y, row[0]);
    canvas->textOut(kColumnX[1], y, row[1]);
    canvas->textOut(kColumnX[2], y, row[2]);
    if (t.TournamentDay >= 1) canvas->textOut(kColumnX[3], y, row[3]);
    if (final) canvas->textOut(kColumnX[4], y, row[4]);
    canvas->textOut(kColumnX[5], y, row[5]);
    y += 50;
  }
  auto lunkerLine = [&](int d) {
    const LunkerEntry& l = t.DayLunker[static_cast<size_t>(d)];
    canvas->textOut(x, y, "Day " + std::to_string(d + 1) + " Lunker : " + l.Name + " - " + Fixed2(l.Weight) + " lbs.");
    y += 50;
  };
  // One lunker line for each day shown in the columns, written below the last row.
  lunkerLine(0);
  if (t.TournamentDay >= 1) lunkerLine(1);
  if (final) lunkerLine(2);
  canvas->endDoc();
  g.port.setBusyCursor(false);
}

}  // namespace lwk
