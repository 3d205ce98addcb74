/*
 * Builds the text of the day's look back from the cast events alone. One pass counts each outcome
 * and each refusal reason into fixed arrays. It also tallies the landed fish under a "bait
 * (colour), retrieve" key. The text then gives the totals, a line of losses, the three best takers
 * and the refusals, most frequent first, with its lines split by "\r". The button handler shows it
 * in a plain message for the game's DayCasts.
 */
#include "fishing/WhatWorked.h"

#include <algorithm>
#include <array>
#include <map>

#include "fishing/FishModel.h"
#include "fishing/Tackle.h"
#include "shell/Game.h"

namespace lwk {

namespace {

// Only n == 1 takes the singular: Plural(1, "cast", "casts") gives "1 cast", while 0 gives "0
// casts".
std::string Plural(int n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string WhatWorkedText(const std::vector<CastEvent>& casts) {
  if (casts.empty()) return "What worked today\r\rYou made no casts today.";
  std::array<int, 9> outcomes{};
  std::array<int, 8> reasons{};
  // Fish landed by bait, colour and retrieve.
  std::map<std::string, int> takers;
  for (const CastEvent& e : casts) {
    const int o = static_cast<int>(e.outcome);
    // An outcome outside 0..8 or a reason outside 0..7 is left out of its count, but it still
    // counts as a cast.
    if (o >= 0 && o < 9) ++outcomes[static_cast<size_t>(o)];
    const int r = static_cast<int>(e.reason);
    if (r >= 0 && r < 8) ++reasons[static_cast<size_t>(r)];
    if (e.outcome == CastOutcome::Landed)
      ++takers[e.baitName + " (" + e.colourName + "), " + std::string(RetreiveName(e.retrieve)) + " retrieve"];
  }
  // Strikes come from each event's struck flag, not from the outcomes, so they can differ from the
  // fish landed.
  const int strikes =
      static_cast<int>(std::count_if(casts.begin(), casts.end(), [](const CastEvent& e) { return e.struck; }));
  std::string text = "What worked today\r\r" + Plural(static_cast<int>(casts.size()), "cast", "casts") + ", " +
                     Plural(strikes, "strike", "strikes") + ", " +
                     Plural(outcomes[static_cast<size_t>(CastOutcome::Landed)], "fish landed", "fish landed") + ".";
  const int missed = outcomes[static_cast<size_t>(CastOutcome::Missed)];
  const int lost =
      outcomes[static_cast<size_t>(CastOutcome::Lost)] + outcomes[static_cast<size_t>(CastOutcome::LineBroken)];
  const int snags =
      outcomes[static_cast<size_t>(CastOutcome::SnagFreed)] + outcomes[static_cast<size_t>(CastOutcome::SnagBaitLost)];
  const int shore = outcomes[static_cast<size_t>(CastOutcome::ShoreCast)];
  // The line appears when any of the four counts is nonzero, and then it prints all four, zeros
  // included: "0 strikes missed, 2 fish lost, 0 snags, 0 casts onto the shore."
  if (missed + lost + snags + shore > 0)
    text += "\r" + Plural(missed, "strike", "strikes") + " missed, " + Plural(lost, "fish", "fish") + " lost, " +
            Plural(snags, "snag", "snags") + ", " + Plural(shore, "cast", "casts") + " onto the shore.";
  if (!takers.empty()) {
    std::vector<std::pair<std::string, int>> best(takers.begin(), takers.end());
    // The stable sort keeps the map's alphabetical key order among equal counts, so with two keys
    // at 2 fish the one that sorts first by name is listed first, and at most three are shown.
    std::stable_sort(best.begin(), best.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    text += "\r\rThe fish took:";
    for (size_t i = 0; i < best.size() && i < 3; ++i)
      text += "\r  " + best[i].first + ": " + Plural(best[i].second, "fish", "fish");
  }
  // The refusals, most frequent first.
  std::vector<int> order;
  for (int r = 0; r < 8; ++r)
    if (reasons[static_cast<size_t>(r)] > 0) order.push_back(r);
  // Ties keep ascending reason index, because order was filled from 0 upwards.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return reasons[static_cast<size_t>(a)] > reasons[static_cast<size_t>(b)]; });
  if (!order.empty()) {
    text += "\r\rWhy the fish refused:";
    for (int r : order)
      text += "\r  " + NoStrikeText(static_cast<NoStrikeReason>(r), -1) + ": " +
              Plural(reasons[static_cast<size_t>(r)], "cast", "casts");
  }
  return text;
}

void WhatWorkedBtnClick(Game& g) {
  g.Message(BoxKind::Plain, WhatWorkedText(g.DayCasts));
}

}  // namespace lwk
