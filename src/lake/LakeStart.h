#pragma once
// A lake made ready for a day of fishing: stocked, the boat beside the
// weigh-in flag, the lake view shown.

namespace lwk {

class Game;

// Stocks the lake, places the boat beside the flag and shows the lake view,
// the boat's background taken from the lake's tiles alone.
void StockAndShowLake(Game& g);

// Puts the boat on the first open-water cell beside the weigh-in flag: for
// 1 ... 5 cells away right, below, left, above (never column or row 0).
// False, after "ERROR: Cannot position boat!", when there is none.
bool PlaceBoat(Game& g);

}  // namespace lwk
