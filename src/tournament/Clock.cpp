/*
 * Formats the seconds left as an "HH:MM:SS" clock text and counts the day down one second per tick
 * while the clock runs, stopping at zero.
 */
#include "tournament/Clock.h"

#include <algorithm>

#include "shell/Game.h"

namespace lwk {

namespace {

std::string TwoDigits(int v) {
  return (v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace

std::string ClockText(int seconds) {
  const int s = std::max(seconds, 0);
  const int h = s / 3600;
  // For example, 3725 seconds gives h = 1, m = 125 / 60 = 2 and 3725 % 60 = 5, so "01:02:05".
  const int m = (s - 3600 * h) / 60;
  return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s % 60);
}

void ClockSecond(Game& g) {
  if (g.tour.ClockRunning && g.tour.DayTimeLeft > 0) --g.tour.DayTimeLeft;
}

}  // namespace lwk
