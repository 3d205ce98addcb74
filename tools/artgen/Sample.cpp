/*
 * Turns a fixed character map of a small lake into a grid of tile numbers, and paints such a grid
 * into one image. SampleLakeCells reads each map character with its eight neighbours and builds a
 * land mask. It then picks a tile per character: roads by which neighbours are road-like, bridges
 * by which side touches land, and shore pieces from the canonicalised mask. ComposeLake treats
 * each number as an index into a list of 32-pixel tiles and copies them, magnified by an integer
 * scale, into a single picture.
 */
#include "Sample.h"

#include <string>

#include "lake/TileCatalogue.h"

namespace lwk::art {

using namespace lwk::tiles;

namespace {

// '.' water, 'T' forest, '#' grass, 'H' house, 'R' road, 'M' marina building
// (2 x 2), 'P' parking, 'G' gas pump, 'F' weigh-in flag, 'm' boat ramp, 'B'
// bridge over water, 'D' dock, 'w' weedy shore, 'l' lily-pad shore, 'L' lily
// pads, 'x' no-wake buoy, 'k' rocks, 'b' moored boat, 'e' weed bed, 'q' rocky
// shore.
const char* const kMap[] = {
    "TTTTTTTTTTTTTTTTTT",  //
    "TH#RRRRRRRRRRRRRT#",  //
    "T#HR##MM#PR#F##R##",  //
    "T##R##MMGPm####R##",  //
    "T##..lD........B..",  //
    "T#l.....b.....eB..",  //
    "T#..L......k...B..",  //
    "TT#..........wwR##",  //
    "TT##.....x....#R#H",  //
    "TTT#w.......q##RTT",  //
    "TTTT##......##TRTT",  //
    "TTTTTTTT...TTTTRTT",  //
    "TTTTTTTTTTTTTTTRTT",  //
};

// Only the listed water-side characters count as water. Every other character, including road,
// parking and the marina, counts as land in the neighbour masks.
bool IsLandChar(char c) {
  return c != '.' && c != 'B' && c != 'D' && c != 'w' && c != 'l' && c != 'L' && c != 'x' && c != 'k' && c != 'b' &&
         c != 'e' && c != 'q';
}

}  // namespace

std::vector<std::vector<int>> SampleLakeCells() {
  // The width comes from the first row, so every row of kMap must be as long as it.
  const int rows = static_cast<int>(std::size(kMap));
  const int cols = static_cast<int>(std::string(kMap[0]).size());
  // Coordinates are clamped, so a neighbour off the map repeats the nearest edge cell: at(-1, 0)
  // reads kMap[0][0], a 'T'.
  auto at = [&](int c, int r) {
    c = std::clamp(c, 0, cols - 1);
    r = std::clamp(r, 0, rows - 1);
    return kMap[r][c];
  };
  auto land = [&](int c, int r) { return IsLandChar(at(c, r)); };
  // Road, bridge and boat-ramp cells are the ones a road links up with.
  auto roadish = [&](int c, int r) {
    const char ch = at(c, r);
    return ch == 'R' || ch == 'B' || ch == 'm';
  };
  std::vector<std::vector<int>> out(static_cast<std::size_t>(rows),
                                    std::vector<int>(static_cast<std::size_t>(cols), 0));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const char ch = at(c, r);
      int v = 150;
      std::uint8_t mask = 0;
      // Each neighbour that is land sets one bit of the eight.
      if (land(c, r - 1)) mask |= kN;
      if (land(c + 1, r)) mask |= kE;
      if (land(c, r + 1)) mask |= kS;
      if (land(c - 1, r)) mask |= kW;
      if (land(c + 1, r - 1)) mask |= kNE;
      if (land(c + 1, r + 1)) mask |= kSE;
      if (land(c - 1, r + 1)) mask |= kSW;
      if (land(c - 1, r - 1)) mask |= kNW;
      const std::uint8_t m = CanonicalLandMask(mask);
      auto feature = [&](int first) {  // a one-sided feature piece for land N, E, S, W
        // Returns first, first + 1, first + 2 or first + 3 only when the canonical mask is exactly
        // one side. Any other mask falls back to the general shore tile.
        if (m == kN) return first;
        if (m == kE) return first + 1;
        if (m == kS) return first + 2;
        if (m == kW) return first + 3;
        return ShoreTileFor(m);
      };
      switch (ch) {
        case 'T':
          v = 154;
          break;
        case '#':
          v = 150;
          break;
        case 'H':
          // Houses cycle through three tiles by position: at column 1, row 1 the value is 183 + 2
          // % 3 = 185.
          v = 183 + (c + r) % 3;
          break;
        case 'P':
          // Parking alternates by row: the 'P' on row 2 gets 180 and the one on row 3 gets 181.
          v = r % 2 ? 181 : 180;
          break;
        case 'G':
          v = 163;
          break;
        case 'F':
          v = 255;
          break;
        case 'm':
          v = 182;
          break;
        case 'M': {
          // The quadrant of the 2 x 2 marina comes from whether the cell to the left or above is
          // also 'M'. The block at columns 6-7, rows 2-3 becomes 187, 188 over 189, 190.
          const bool left = at(c - 1, r) != 'M';
          const bool top = at(c, r - 1) != 'M';
          v = top ? (left ? 187 : 188) : (left ? 189 : 190);
          break;
        }
        case 'R': {
          // Sets bits for road-like neighbours on the four sides. The scan keeps the last tile in
          // 164..178 whose links match exactly, and leaves 150 when none does. The 'R' at column
          // 3, row 1 has road-like cells only east and south, so links is kE | kS.
          std::uint8_t links = 0;
          if (roadish(c, r - 1)) links |= kN;
          if (roadish(c + 1, r)) links |= kE;
          if (roadish(c, r + 1)) links |= kS;
          if (roadish(c - 1, r)) links |= kW;
          for (int t = 164; t <= 178; ++t)
            if (Tile(t).links == links) v = t;
          break;
        }
        case 'B': {
          // A bridge runs north-south when a road-like cell lies above or below. In column 15, row
          // 4 has road (land) above and gets 79, row 5 has bridges both ways and gets 77, and row
          // 6 has road below and gets 160.
          const bool ns = roadish(c, r - 1) || roadish(c, r + 1);
          if (ns)
            v = land(c, r - 1) ? 79 : land(c, r + 1) ? 160 : 77;
          else
            v = land(c - 1, r) ? 161 : land(c + 1, r) ? 162 : 78;
          break;
        }
        case 'D':
          v = feature(30);
          break;
        case 'w':
          // Weedy shore has its own pieces for land both north and west, or both south and east.
          // Other masks go through feature.
          v = m == (kN | kW) ? 48 : m == (kS | kE) ? 49 : feature(44);
          break;
        case 'l':
          v = feature(52);
          break;
        case 'q':
          v = feature(140);
          break;
        case 'L':
          v = 21;
          break;
        case 'x':
          v = 56;
          break;
        case 'k':
          v = 72;
          break;
        case 'b':
          v = 64;
          break;
        case 'e':
          v = 26;
          break;
        default:
          // Open water '.' ends up here, so water next to land takes the shore tile for its mask.
          v = ShoreTileFor(m);
          break;
      }
      // Runs after the switch so it overrides the shore choice: the water at column 10, row 4,
      // under the ramp on row 3, becomes 35.
      if (ch == '.' && at(c, r - 1) == 'm') v = 35;
      out[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = v;
    }
  return out;
}

QImage ComposeLake(const std::vector<std::vector<int>>& cells, const std::vector<QImage>& tiles, int scale) {
  const int rows = static_cast<int>(cells.size());
  // An empty grid gives a 0 x 0 image without reading cells[0].
  const int cols = rows ? static_cast<int>(cells[0].size()) : 0;
  // Each cell covers 32 * scale pixels, so the 18 x 13 sample at scale 2 gives 1152 x 832.
  QImage img(cols * 32 * scale, rows * 32 * scale, QImage::Format_RGB32);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // Cell values index tiles directly, so each must be below tiles.size(), and each row must be
      // as long as the first.
      const QImage& t =
          tiles[static_cast<std::size_t>(cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])];
      // Nearest-neighbour magnification: with scale 2, output offset x = 5 reads source column 2.
      // Each tile must be at least 32 x 32.
      for (int y = 0; y < 32 * scale; ++y)
        for (int x = 0; x < 32 * scale; ++x)
          img.setPixel(c * 32 * scale + x, r * 32 * scale + y, t.pixel(x / scale, y / scale));
    }
  return img;
}

}  // namespace lwk::art
