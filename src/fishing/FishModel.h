#pragma once
// What the fish of the bait's cell decide at each step of a retrieve, and the
// fish formula that makes every fish one step bolder for twelve casts.

#include <vector>

#include "shell/PlayListener.h"
#include "shell/state/FishingState.h"
#include "shell/state/LakeState.h"

namespace lwk {

class Game;

// The offer a cast made to the fish: what StrikeCheck compares.
struct FishOffer {
  int retrieve = 0, drawer = 0, bait = 0, colour = 0;
  bool formula = false;  // the fish formula in effect: every fish one step bolder
  int level = 0;
};
// Why no fish struck on a cast, read from the fish of the cells its steps
// looked into by StrikeCheck's own rules, without drawing: the furthest rung
// any fish reached. A step whose fish did not look and whose offer fit a fish
// is "let it pass". No steps: no step reached a fish.
NoStrikeReason ExplainNoStrike(const FishTable& fish, const std::vector<StrikeLook>& steps, const FishOffer& offer);
// The player's words for a reason (the status bar after a Practice cast).
std::string NoStrikeText(NoStrikeReason reason, int retrieve);

// Asked once per retrieve step: true when a fish of the bait's cell strikes;
// StrikingSlot then names it.
bool StrikeCheck(Game& g);

// The "Fish Formula" button: in effect for the next twelve casts, 15 seconds.
void FishFormulaBtnClick(Game& g);
// Run after every release on the lake that reached the cast operation,
// whether the cast was made or refused.
void FormulaCastCount(Game& g);

// The fishing values a new day starts with (program start and every day
// start): no cast out, the formula spent, its button off.
void ResetFishingForDay(Game& g);

}  // namespace lwk
