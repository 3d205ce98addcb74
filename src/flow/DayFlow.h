#pragma once
// The flow of the three days of a tournament: the clock's display with the
// one-hour warning and the time-out, the end of a day, the next day's start,
// the day banner and the end of the tournament. The day ends through
// Game::BeginDayEnd and Game::EndDayLater.

#include <string>

namespace lwk {

class Game;

constexpr int kHourWarningSeconds = 3600;
constexpr int kBannerMs = 2000;  // how long the day banner stays over the lake

// The clock display, the one-hour warning and the time-out check; nothing in
// Practice.
void UpdateClock(Game& g);

// A long message in the message window, shown with MainTimer stopped.
void MessageWindow(Game& g, const std::string& text);

// The common end of a day: the weigh-in window, then the next day or the end
// of the tournament. Runs once Game::BeginDayEnd's handler has returned.
void EndDay(Game& g);
void StartNextDay(Game& g);
// "Day One" .. "Day Three" over the middle of the lake view for two seconds.
void DayBanner(Game& g);
// The final question; No ends the program, Yes opens the choice of a lake.
void EndTournament(Game& g);

}  // namespace lwk
