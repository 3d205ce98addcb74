#pragma once
// The three-day weather forecast of a tournament and the conditions of the
// day: sky, air and water temperature, wind, water clarity. The fish model
// reads the day's record when it stocks the lake.

#include <array>
#include <cstdint>
#include <string>

#include "shell/state/LakeState.h"

namespace lwk {

class Game;
class Random;

// Rolls the three days. The draws come in a fixed order so that one random
// sequence always gives the same forecast: day 1 air, water sign, water
// amount, the limit draw when one applies, sky, wind, direction, clarity;
// days 2 and 3 air sign, air amount, water sign, water amount, sky, wind,
// direction. "Plus or minus" adds when its sign draw Random(2) is 0.
Forecast RollForecast(Random& random);

// The text of "View Weather && Water Conditions" for a day (0, 1, 2).
std::string WeatherMessage(const WeatherRecord& w, int tournamentDay);

// The help menu's "View Weather && Water Conditions".
void ViewWeatherWaterConditions1Click(Game& g);

}  // namespace lwk
