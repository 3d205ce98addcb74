#pragma once
// The Novice's look back at the day after the weigh-in: what the casts came
// to, the tackle the fish took, and why the others were refused, summed from
// the day's casts (so it works with the logbook off too).

#include <string>
#include <vector>

#include "shell/PlayListener.h"

namespace lwk {

class Game;

// The summary's text for a day's casts.
std::string WhatWorkedText(const std::vector<CastEvent>& casts);
// The weigh-in window's "What Worked Today" button (Novice only).
void WhatWorkedBtnClick(Game& g);

}  // namespace lwk
