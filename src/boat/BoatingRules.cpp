/*
 * Enforces two boating rules during play: no speeding beside a no-wake buoy, and no running
 * without a life jacket. NoWakeCheck and LifeJacketCheck each roll a random chance, stop the boat,
 * then either show a citation that may cost day time or call Disqualify. Both checks add to the
 * boat's citation count and day expenses. Disqualify only shows a note at Practice level;
 * otherwise it starts the day's end, shows the DQ window, releases the live well and ends the day
 * later.
 */
#include "boat/BoatingRules.h"

#include <algorithm>

#include "lake/Tiles.h"
#include "shell/Game.h"
#include "shell/state/LakeState.h"
#include "tournament/Counters.h"
#include "tournament/WeighIn.h"

namespace lwk {

namespace {

// A check cites only when g.Random is given this value and returns 0; any other result lets the
// boat pass.
constexpr int kNoWakeChance = 20;
constexpr int kLifeJacketChance = 1000;
// With three earlier citations the counter reaches 4, which is not below this limit, so the fourth
// and every later one disqualifies instead of showing a message.
constexpr int kNoWakeDisqualifies = 4;

constexpr const char* kNoWakeCitation =
    "You have just received a citation for\rSPEEDING in a No Wake zone.\r\rValuable fishing time is lost, you "
    "receive\ra $50 fine, and you may be disqualified!";
constexpr const char* kLifeJacketCitation =
    "You have just been stopped by a tournament\rofficial and given a citation for running your\routboard motor "
    "without having your LIFE JACKET on.\r\rYou have received a $100 fine, and lost some\rfishing time.\r\rHe "
    "warns you that if you are stopped for this violation\ragain, you will be disqualified from this day of "
    "the\rtournament.";
constexpr const char* kLifeJacketNote =
    "NOTE: You have been stopped for failing\rto wear your life jacket while running your outboard "
    "motor.\r\rIf you had been fishing in a tournament,\ryou would have been disqualified for this violation.";
constexpr const char* kSpeedingNote =
    "NOTE: You have been stopped for speeding in a\rNO WAKE zone.....again!\r\rIf you had been fishing in a "
    "tournament,\ryou would have been disqualified for this violation.";

// The official stops the boat: the throttle ramp ends at idle.
void StopBoat(Game& g) {
  g.setTimer(TimerId::KeyDown, false);
  g.boat.ThrottleSetting = 1;
  g.view.throttlePos = 19;
  g.Changed();
}

// A message of the rules, with MainTimer stopped; time is lost only when the
// whole penalty is still left in the day.
void CitationMessage(Game& g, const char* text, int seconds) {
  g.PlayMessage(BoxKind::Plain, text);
  if (g.tour.DayTimeLeft >= seconds) ChargeTime(g, seconds);
}

}  // namespace

bool Speeding(const Game& g) {
  const BoatState& b = g.boat;
  // Settings 5 and below never count as speeding, whatever buoys are near.
  if (b.ThrottleSetting <= 5) return false;
  const int lastCol = g.lakeView.colCount() - 1;
  const int lastRow = g.lakeView.rowCount() - 1;
  // Scans the 3x3 block of cells around the bow, clipped to the view's grid: a bow at column 0
  // checks columns 0 and 1 only.
  for (int c = std::max(0, b.BowCol - 1); c <= std::min(lastCol, b.BowCol + 1); ++c)
    for (int r = std::max(0, b.BowRow - 1); r <= std::min(lastRow, b.BowRow + 1); ++r)
      if (g.lake.tile(c, r) == kNoWakeBuoyTile) return true;
  return false;
}

void NoWakeCheck(Game& g) {
  BoatState& b = g.boat;
  if (!Speeding(g)) return;
  if (g.Random(kNoWakeChance) != 0) return;
  g.PlayBackgroundSound("MYSIREN.WAV");
  ++b.NoWakeCitations;
  StopBoat(g);
  // Citations 1 to 3 show the message and may cost time.
  if (b.NoWakeCitations < kNoWakeDisqualifies) {
    CitationMessage(g, kNoWakeCitation, kNoWakeSeconds);
  } else {
    b.SpeedingDQ = true;
    Disqualify(g, DqReason::Speeding);
  }
  // The citation counts on the day that earned it, also when it disqualified.
  CountUp(b.CitationCount);
  AddExpense(b.DayExpenses, kNoWakeFine);
}

void LifeJacketCheck(Game& g) {
  BoatState& b = g.boat;
  if (b.LifeJacketOn) return;
  if (g.Random(kLifeJacketChance) != 0) return;
  StopBoat(g);
  // The first stop only warns; LifeJacketWarned stays set, so any later stop disqualifies.
  if (!b.LifeJacketWarned) {
    CitationMessage(g, kLifeJacketCitation, kLifeJacketCitationSeconds);
    b.LifeJacketWarned = true;
  } else {
    Disqualify(g, DqReason::LifeJacket);
  }
  CountUp(b.CitationCount);
  AddExpense(b.DayExpenses, kLifeJacketFine);
}

void Disqualify(Game& g, DqReason reason) {
  if (g.prefs.PlayLevel == Practice) {
    g.PlayMessage(BoxKind::Plain, reason == DqReason::LifeJacket ? kLifeJacketNote : kSpeedingNote);
    return;
  }
  // When BeginDayEnd returns false, no caption, window or live-well release happens.
  if (!g.BeginDayEnd()) return;
  g.tour.DqCaption = reason == DqReason::LifeJacket ? "Notice Of Disqualification: Failure To Wear Life Jacket"
                                                    : "Notice Of Disqualification: Speeding In No Wake Zone";
  g.port.showModal(WindowId::DQ);
  ReleaseLiveWell(g);
  g.EndDayLater();
}

}  // namespace lwk
