#pragma once
// What the game's rules read from a tile value: land, bridges, the flag, the
// pumps, the no-wake buoy, the edge markers, cover and panfish water. Every
// predicate takes any int and answers false for a value outside 0 ... 255;
// TileForMove reads the lake's grid and is the one way to look up a cell that
// may lie outside the lake.

#include <array>
#include <initializer_list>
#include <utility>

#include "shell/state/LakeState.h"

namespace lwk {

constexpr int kGasPumpTile = 163;
constexpr int kWeighInFlagTile = 255;
constexpr int kNoWakeBuoyTile = 56;
constexpr int kFirstLandTile = 150;  // this value and every one above it is land
constexpr int kLastRowMarker = 253;
constexpr int kLastColumnMarker = 254;

// Tiles the boat passes under (and is hidden by).
constexpr bool IsBridgeTile(int v) {
  return v == 77 || v == 78 || v == 79 || v == 160 || v == 161 || v == 162;
}

namespace detail {

constexpr std::array<bool, 256> MakeTileSet(std::initializer_list<std::pair<int, int>> ranges) {
  std::array<bool, 256> set{};
  for (auto [lo, hi] : ranges)
    for (int t = lo; t <= hi; ++t) set[static_cast<std::size_t>(t)] = true;
  return set;
}

inline constexpr std::array<bool, 256> kCoverTiles = MakeTileSet({{15, 15},
                                                                  {21, 35},
                                                                  {44, 67},
                                                                  {70, 73},
                                                                  {75, 95},
                                                                  {99, 99},
                                                                  {101, 103},
                                                                  {108, 117},
                                                                  {119, 120},
                                                                  {125, 128},
                                                                  {133, 134},
                                                                  {136, 138},
                                                                  {140, 144},
                                                                  {146, 149}});
inline constexpr std::array<bool, 256> kPanfishTiles =
    MakeTileSet({{21, 24}, {26, 29}, {44, 49}, {52, 55}, {63, 63}, {108, 109}, {116, 117}, {119, 120}, {125, 126}});

}  // namespace detail

// Cover tiles always get six tries at a fish when the lake is stocked.
constexpr bool IsCoverTile(int t) {
  return t >= 0 && t < 256 && detail::kCoverTiles[static_cast<std::size_t>(t)];
}
// On panfish tiles striped bass, white bass and walleye are panfish instead.
constexpr bool IsPanfishTile(int t) {
  return t >= 0 && t < 256 && detail::kPanfishTiles[static_cast<std::size_t>(t)];
}

// The tile of a cell for movement and traffic. Any (col, row) may be asked:
// a cell outside the lake reads as blocking land (the last-column marker), so
// it never indexes the grid.
constexpr int TileForMove(const LakeState& lake, int col, int row) {
  if (!InLake(col, row)) return kLastColumnMarker;
  return lake.tile(col, row);
}

}  // namespace lwk
