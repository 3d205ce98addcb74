#pragma once
// The lake in memory: the tile grid, its header values and the per-cell
// tables filled after the grid, the weather of the tournament's days, the
// water colours of the view and the lake map. The rules that fill and read
// these records live in lake/.

#include <QImage>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/CellGrid.h"

namespace lwk {

constexpr int kSpeciesCount = 10;
constexpr std::uint8_t kNoCell = 255;

struct CellPos {
  std::uint8_t col = kNoCell;
  std::uint8_t row = kNoCell;
  bool operator==(const CellPos&) const = default;
};

// One fish of a cell: its taste, depth and species; all bytes 255 when empty.
struct FishSlot {
  std::uint8_t Tolerance = 255;
  std::uint8_t Drawer = 255;
  std::uint8_t Bait = 255;
  std::uint8_t Color = 255;
  std::uint8_t Retreive = 255;
  std::uint8_t Depth = 255;
  std::uint8_t Species = 255;
  bool empty() const { return Species == 255; }
  bool operator==(const FishSlot&) const = default;
};
constexpr int kFishPerCell = 6;
constexpr std::uint8_t kPanfish = 99;

// Six fish slots for every cell, indexed [column][row] like the lake grid.
// Kept on the heap: the table is 1.68 MB.
struct FishTable {
  using Cell = std::array<FishSlot, kFishPerCell>;
  std::vector<Cell> cells = std::vector<Cell>(kLakeCells * kLakeCells);
  Cell& at(int col, int row) { return cells[static_cast<size_t>(CellGrid<int>::index(col, row))]; }
  const Cell& at(int col, int row) const { return cells[static_cast<size_t>(CellGrid<int>::index(col, row))]; }
  void clear() { std::fill(cells.begin(), cells.end(), Cell{}); }
};

enum SkyKind : std::uint8_t { Sunny = 0, Cloudy = 1, PartlyCloudy = 2, Rain = 3 };
enum ClarityKind : std::uint8_t { Clear = 0, Stained = 1, Muddy = 2 };

// One day's weather, one byte per field in this order (as saved games keep it).
struct WeatherRecord {
  std::uint8_t AirTemp = 70;    // 40 ... 90 degrees
  std::uint8_t WaterTemp = 65;  // 40 ... 83 degrees
  std::uint8_t Sky = Sunny;     // 0 ... 3
  std::uint8_t WindSpeed = 5;   // 1 ... 30 mph
  std::uint8_t WindDir = 0;     // direction the wind comes from, 0 North ... 7 North West
  std::uint8_t WaterClarity = Clear;
  bool operator==(const WeatherRecord&) const = default;
};

using Forecast = std::array<WeatherRecord, 3>;

constexpr int kWaterColourSlots = 60;

// The open-water colours by which the game decides, pixel by pixel, whether a
// point of the lake view is water (lake/WaterColours.h builds and reads it).
struct WaterColourTable {
  // Colours as 0xRRGGBB; unused slots hold -1.
  std::array<std::int32_t, kWaterColourSlots> colours;
  // Index of the last used slot (the number of colours - 1; -1 when empty).
  int last = -1;
};

struct LakeState {
  CellGrid<std::uint8_t> LakeGrid;
  CellGrid<std::uint8_t> DepthMap;
  std::string LakeName;
  int LakeMaxDepth = 30;
  std::array<bool, kSpeciesCount> SpeciesPresent{};
  std::string LakeChecksum;
  // Paths are kept whole (never cut), so a long Linux path opens the right file.
  std::string LakeFilePath;
  std::string LakeMapPath;
  std::uint8_t WeighInCol = kNoCell;
  std::uint8_t WeighInRow = kNoCell;
  std::array<CellPos, 3> GasPumps{};

  // The fish of every cell.
  FishTable FishSlots;

  // The tournament's weather and today's.
  Forecast WeatherForecast{};
  WeatherRecord TodayWeather{};

  // Every colour the water tiles are drawn in; a view pixel of one of these
  // colours is water.
  WaterColourTable WaterColours{};

  // The lake map window's picture and the boat's last mark on it.
  QImage LakeMapImage;
  std::string LakeMapCaption = "LakeMap";
  int MapPrevBoatX = 0;
  int MapPrevBoatY = 0;

  // Precondition: InLake(col, row); TileForMove (lake/Tiles.h) takes any cell.
  std::uint8_t tile(int col, int row) const { return LakeGrid.at(col, row); }
};

}  // namespace lwk
