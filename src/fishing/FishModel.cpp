/*
 * Decides at each retrieve step whether a fish in the bait's cell strikes, and explains after a
 * strikeless cast how near the offer came. StrikeCheck logs every step into f.trace.steps.
 * ExplainNoStrike later re-reads those steps with the same tolerance tests to rank the closest
 * miss. While FormulaSpent is false, every fish's tolerance is one higher. FishFormulaBtnClick
 * arms the formula, FormulaCastCount spends it, and ResetFishingForDay switches it off.
 */
#include "fishing/FishModel.h"

#include <algorithm>

#include "shell/Game.h"

namespace lwk {

namespace {
constexpr int kFormulaSeconds = 15;
constexpr int kFormulaCasts = 11;  // counts down to 0: twelve casts in all
// A fish whose tolerance, with the formula counted, reaches this strikes at any offer.
constexpr int kStrikesAtAnything = 8;
}  // namespace

bool StrikeCheck(Game& g) {
  FishingState& f = g.fishing;
  // View pixels become lake cells by adding the view's scroll in pixels and dividing by the tile
  // size.
  const int col = DivTrunc(g.lakeView.leftCol() * kTilePixels + f.BaitX, kTilePixels);
  const int row = DivTrunc(g.lakeView.topRow() * kTilePixels + f.BaitY, kTilePixels);
  // One step in three the fish do not look at all.
  const bool looked = g.Random(3) != 0;
  // Every step is logged, looked or not, so that ExplainNoStrike sees the whole path of the bait.
  f.trace.steps.push_back({CellByte(col), CellByte(row), looked});
  if (!looked) return false;
  // BaitCol and BaitRow move only on steps where the fish looked.
  f.BaitCol = CellByte(col);
  f.BaitRow = CellByte(row);
  if (!InLake(f.BaitCol, f.BaitRow)) return false;  // beyond the lake: no fish live there
  const auto& cell = g.lake.FishSlots.at(f.BaitCol, f.BaitRow);
  const int level = g.prefs.PlayLevel;
  for (int slot = 0; slot < kFishPerCell; ++slot) {
    const FishSlot& fish = cell[static_cast<size_t>(slot)];
    if (fish.empty()) continue;
    // The formula widens tolerance by one; a tolerance of 0 or less fails the offer test.
    const int tol = fish.Tolerance + (f.FormulaSpent ? 0 : 1);
    bool strikes = false;
    // Novice needs only retrieve and drawer to match, Intermediate adds the bait, and higher
    // levels add the colour. For example, with tol 2 and bait 5, fish baits 3 to 7 fit.
    if (tol > 0 && fish.Retreive == f.RetreiveType && fish.Drawer == f.CurrentDrawer) {
      if (level == Novice) {
        strikes = true;
      } else if (f.CurrentBait - tol <= fish.Bait && fish.Bait <= f.CurrentBait + tol) {
        strikes = level == Intermediate || (f.CurrentColor - tol <= fish.Color && fish.Color <= f.CurrentColor + tol);
      }
    }
    if (!strikes && tol >= kStrikesAtAnything) strikes = true;
    if (strikes) {
      // Slots are scanned from 0, so the first fitting fish is the one that strikes.
      f.StrikingSlot = static_cast<std::uint8_t>(slot);
      return true;
    }
  }
  return false;
}

namespace {

// How far down the ladder one fish came for the offer (LetItPass: it fit).
NoStrikeReason FishRung(const FishSlot& fish, const FishOffer& o) {
  // The same widening as StrikeCheck, with the formula flag taken from the offer rather than from
  // FishingState.
  const int tol = fish.Tolerance + (o.formula ? 1 : 0);
  // The tests follow StrikeCheck's order, so the rung returned is the first test this fish fails.
  if (tol >= kStrikesAtAnything) return NoStrikeReason::LetItPass;
  if (tol <= 0) return NoStrikeReason::TooWary;
  if (fish.Retreive != o.retrieve) return NoStrikeReason::WrongRetrieve;
  if (fish.Drawer != o.drawer) return NoStrikeReason::WrongCategory;
  if (o.level == Novice) return NoStrikeReason::LetItPass;
  if (!(o.bait - tol <= fish.Bait && fish.Bait <= o.bait + tol)) return NoStrikeReason::BaitTooFar;
  if (o.level == Intermediate) return NoStrikeReason::LetItPass;
  if (!(o.colour - tol <= fish.Color && fish.Color <= o.colour + tol)) return NoStrikeReason::ColourTooFar;
  return NoStrikeReason::LetItPass;
}

}  // namespace

NoStrikeReason ExplainNoStrike(const FishTable& fish, const std::vector<StrikeLook>& steps, const FishOffer& offer) {
  // Nothing was logged: the bait never swam a step.
  if (steps.empty()) return NoStrikeReason::NoStepReachedFish;
  NoStrikeReason best = NoStrikeReason::NoFish;
  for (const StrikeLook& step : steps) {
    // Steps outside the lake have no fish and leave the result unchanged.
    if (!InLake(step.col, step.row)) continue;
    for (const FishSlot& f : fish.at(step.col, step.row)) {
      if (f.empty()) continue;
      const NoStrikeReason r = FishRung(f, offer);
      // std::max keeps the greatest reason seen; a path with no fish leaves NoFish.
      best = std::max(best, r);
    }
  }
  return best;
}

std::string NoStrikeText(NoStrikeReason reason, int retrieve) {
  static const char* const kPace[5] = {"a slow", "a medium", "a fast", "a rippin'", "a stop-and-go"};
  // A retrieve outside 0 to 4 reads as "this retrieve".
  const std::string pace = retrieve >= 0 && retrieve < 5 ? kPace[retrieve] : "this";
  switch (reason) {
    case NoStrikeReason::NoStepReachedFish:
      return "The bait never swam long enough for a fish to see it";
    case NoStrikeReason::NoFish:
      return "No fish along the path of that cast";
    case NoStrikeReason::TooWary:
      return "Fish here, but they are too wary to bite";
    case NoStrikeReason::WrongRetrieve:
      return "Fish here, but none wants " + pace + " retrieve today";
    case NoStrikeReason::WrongCategory:
      return "They like the retrieve, but not that kind of bait";
    case NoStrikeReason::BaitTooFar:
      return "Right kind of bait, but not that model";
    case NoStrikeReason::ColourTooFar:
      return "Right bait, wrong colour";
    case NoStrikeReason::LetItPass:
      return "A fish liked it but let it swim by - try again";
    case NoStrikeReason::None:
      break;
  }
  return {};
}

void FishFormulaBtnClick(Game& g) {
  g.IdleSeconds = 0;
  g.fishing.FormulaCastsLeft = kFormulaCasts;
  g.view.fishFormGlyphOn = true;
  // Charged whether or not the day's clock has started.
  ChargeTime(g, kFormulaSeconds);
  // Clearing FormulaSpent is what adds one to each tolerance in StrikeCheck.
  g.fishing.FormulaSpent = false;
  g.Changed();
}

void FormulaCastCount(Game& g) {
  FishingState& f = g.fishing;
  // The count falls first; only once it is at 0 does the next call spend the formula and turn the
  // glyph off, and only once.
  if (f.FormulaCastsLeft > 0) {
    --f.FormulaCastsLeft;
  } else if (!f.FormulaSpent) {
    g.view.fishFormGlyphOn = false;
    f.FormulaSpent = true;
    g.Changed();
  }
}

void ResetFishingForDay(Game& g) {
  FishingState& f = g.fishing;
  f.FishOn = false;
  f.CastInFlight = false;
  f.HookSetPressed = false;
  f.LineDrawn = false;
  f.PlopRect.valid = false;
  f.LakeViewEnabled = true;
  f.FormulaCastsLeft = 0;
  f.FormulaSpent = true;
  g.view.fishFormGlyphOn = false;
  // These are the same five timers that an aborted cast stops.
  for (TimerId t : {TimerId::Plop, TimerId::Delay, TimerId::Retreive, TimerId::Strike, TimerId::Fight})
    g.setTimer(t, false);
}

}  // namespace lwk
