#pragma once
// The day's clock: the countdown of the eight hours and how it reads. Every
// charge of fishing time goes through ChargeTime (shell/Game.h); the flow of
// the days lives in flow/DayFlow.h.

#include <string>

namespace lwk {

class Game;

// "HH:MM:SS" of the seconds left (below 0 shows as 0).
std::string ClockText(int seconds);

// One game second of the main timer: the countdown (while the clock runs).
void ClockSecond(Game& g);

}  // namespace lwk
