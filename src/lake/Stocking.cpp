/*
 * Stocks the lake with fish. StockLake reseeds the game's generator from the clock and gathers the
 * grid, depths, allowed species, play level and today's weather. StockFish then walks every
 * non-land cell and gives it a few random fish. ApplyWeather shifts each fish's tolerance and
 * retrieve by that weather.
 */
#include "lake/Stocking.h"

#include "shell/Game.h"
#include "shell/Random.h"

namespace lwk {

namespace {

void ApplyWeather(const WeatherRecord& w, FishSlot& f) {
  // Tolerance drops by 2 only from 2 or more, so a tolerance of 1 stays 1 however cold it is.
  auto colder = [&f] {
    if (f.Tolerance >= 2) f.Tolerance -= 2;
    if (f.Retreive >= 1 && f.Retreive <= 3) f.Retreive -= 1;
  };
  auto bolder = [&f] {
    if (f.Tolerance < 9) f.Tolerance += 1;
  };
  if (w.AirTemp < 55) colder();
  if (w.WaterTemp < 55) colder();
  if (w.Sky == Cloudy || w.Sky == Rain) bolder();
  if (w.WindSpeed >= 16) {
    bolder();
    if (f.Retreive < 3) f.Retreive += 1;
  }
  // Clear water lowers tolerance by 1 (never below 0); stained water adds one step and muddy water
  // two, each capped at 9.
  switch (w.WaterClarity) {
    case Clear:
      if (f.Tolerance > 0) f.Tolerance -= 1;
      break;
    case Stained:
      bolder();
      break;
    case Muddy:
      bolder();
      bolder();
      break;
    default:
      break;
  }
}

}  // namespace

void StockFish(const StockingInputs& in, Random& random, FishTable& table) {
  table.clear();
  bool anySpecies = false;
  for (bool b : in.speciesPresent) anySpecies = anySpecies || b;
  // Without this check, the species redraw loop below could never end.
  if (!anySpecies || !in.grid || !in.depths) return;

  for (int col = 0; col < kLakeCells; ++col) {
    for (int row = 0; row < kLakeCells; ++row) {
      const int t = in.grid->at(col, row);
      if (t >= kFirstLandTile) continue;
      // k runs from 0 to f, so a cover cell gets f + 1 = 6 tries.
      const int f = IsCoverTile(t) ? 5 : random(5) + 1;
      FishTable::Cell& cell = table.at(col, row);
      for (int k = 0; k <= f; ++k) {
        // A try only keeps a fish when the draw is 0; other slots keep what clear() left.
        if (random(3) != 0) continue;
        FishSlot fish;
        fish.Tolerance = static_cast<std::uint8_t>(random(10));
        const int drawer = random(7);
        fish.Drawer = static_cast<std::uint8_t>(drawer);
        fish.Bait = static_cast<std::uint8_t>(random(kDrawerBaitCounts[static_cast<size_t>(drawer)]));
        fish.Color = static_cast<std::uint8_t>(random(kDrawerColourCounts[static_cast<size_t>(drawer)]));
        fish.Retreive = static_cast<std::uint8_t>(random(5));
        fish.Depth = static_cast<std::uint8_t>(random(in.depths->at(col, row) + 1));
        int species;
        if (in.novice)
          species = random(2) == 0 ? random(3) : random(10);
        else
          species = random(10);
        while (!in.speciesPresent[static_cast<size_t>(species)]) species = random(10);
        // Species 3, 4 and 9 on a panfish tile become panfish.
        if ((species == 3 || species == 4 || species == 9) && IsPanfishTile(t)) species = kPanfish;
        if (random(10) == 0) species = kPanfish;
        fish.Species = static_cast<std::uint8_t>(species);
        ApplyWeather(in.weather, fish);
        cell[static_cast<size_t>(k)] = fish;
      }
    }
  }
}

void StockLake(Game& g) {
  // StockFish alone repeats for a given sequence; the clock seed makes each stocking differ.
  g.Random.seedFromClock();
  StockingInputs in;
  in.grid = &g.lake.LakeGrid;
  in.depths = &g.lake.DepthMap;
  in.speciesPresent = g.lake.SpeciesPresent;
  in.novice = g.prefs.PlayLevel == Novice;
  in.weather = g.lake.TodayWeather;
  StockFish(in, g.Random, g.lake.FishSlots);
}

}  // namespace lwk
