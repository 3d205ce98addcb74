/*
 * Moves the boat one step at a time and keeps it on screen. MoveStep checks, in order, a fish on
 * the line, the far edge, fuel, the trolling battery and neutral gear, and any of these ends the
 * step early. Otherwise it moves the boat by a step scaled to the throttle or trolling speed,
 * probes for water, scrolls or saves the background, and burns energy. It then applies the
 * outboard's boating rules and extends the GPS and map trails. The return value tells the caller
 * whether the new spot is water.
 */
#include "boat/Steering.h"

#include <algorithm>
#include <cmath>

#include "boat/BoatingRules.h"
#include "boat/Gps.h"
#include "boat/Motors.h"
#include "lake/BoatSprite.h"
#include "lake/LakeMap.h"
#include "lake/LakeViewRules.h"
#include "lake/Tiles.h"
#include "shell/Game.h"

namespace lwk {

namespace {

// Pixel steps of the eight directions.
constexpr int kStepDx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
// Directions run clockwise from up: d 2 moves (+1, 0) per unit of step, and d 5 moves (-1, +1).
constexpr int kStepDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

// The edge guard keeps the bow out of the lake's last two columns and rows.
bool AtFarEdge(const Game& g, int d) {
  // Only directions 1 to 5, which move right or down, are guarded. With 200 columns, a bow in
  // column 198 blocks a move to the right.
  const BoatState& b = g.boat;
  const int cols = g.lakeView.colCount();
  const int rows = g.lakeView.rowCount();
  switch (d) {
    case 1:
    case 2:
      return b.BowCol >= cols - 2;
    case 3:
      return b.BowCol >= cols - 2 || b.BowRow >= rows - 2;
    case 4:
    case 5:
      return b.BowRow >= rows - 2;
    default:
      return false;
  }
}

}  // namespace

bool FollowBoat(Game& g) {
  LakeView& v = g.lakeView;
  const BoatState& b = g.boat;
  // A page is 80% of the visible rows, rounded, and the same page is used for columns: 15 visible
  // rows scroll by 12. Only the first edge that matches scrolls on each call. Targets clamp to 0
  // at the left and top, and to the last full view at the right and bottom.
  const int page = static_cast<int>(std::lround(0.8 * v.visibleRowCount()));
  const int left = v.leftCol();
  const int top = v.topRow();
  if (b.BoatX < 60 && left > 0) return ScrollLakeView(g, std::max(0, left - page), top);
  if (DivTrunc(b.BoatX, kTilePixels) > v.width() / kTilePixels - 3 && v.colCount() - v.visibleColCount() > left) {
    const int col = b.BoatCol + page < v.colCount() ? left + page : v.colCount() - v.visibleColCount();
    return ScrollLakeView(g, col, top);
  }
  if (b.BoatY < 30 && top > 0) return ScrollLakeView(g, left, std::max(0, top - page));
  if (DivTrunc(b.BoatY, kTilePixels) > v.height() / kTilePixels - 3 && v.rowCount() - v.visibleRowCount() > top) {
    const int row = b.BoatRow + page < v.rowCount() ? top + page : v.rowCount() - v.visibleRowCount();
    return ScrollLakeView(g, left, row);
  }
  return false;
}

bool MoveStep(Game& g, int d) {
  BoatState& b = g.boat;
  // While a fish is on the boat stays put, and true means no collision.
  if (g.fishing.FishOn) return true;
  g.tour.ClockRunning = true;

  // Stopping the key timer and dropping to idle means a held key cannot push the boat past the
  // edge.
  if (AtFarEdge(g, d)) {
    g.setTimer(TimerId::KeyDown, false);
    if (b.OutboardOn) {
      b.ThrottleSetting = 1;
      g.view.throttlePos = 19;
    } else {
      b.ThrottleSetting = 0;
    }
    g.port.processEvents();
    DrawBoat(g);
    return true;
  }
  if (b.OutboardOn && b.FuelLevel <= 0) {
    g.PlayMessage(BoxKind::Plain, "You're OUT OF GAS...remember?");
    g.port.processEvents();
    DrawBoat(g);
    return true;
  }
  if (b.TrollingOn && b.TrollBatteryCharge <= 0) {
    g.PlayMessage(BoxKind::Plain, "Your trolling motor battery is dead....remember?");
    g.port.processEvents();
    DrawBoat(g);
    return true;
  }
  if (!b.TrollingOn && !b.PaddleOn && g.view.gearPos == kGearNeutral) {
    g.PlayMessage(BoxKind::Plain,
                  "The boat is in NEUTRAL. To move the\rboat with the outboard motor, you must\rshift the gear to "
                  "forward or reverse.");
    return true;
  }
  if (b.OutboardOn) {
    // Only the first step with the outboard starts the timer at idle. Later steps leave the
    // setting for KeyDownTimerTimer to raise.
    if (!g.timerEnabled(TimerId::KeyDown)) {
      g.setTimer(TimerId::KeyDown, true);
      b.ThrottleSetting = 1;
      g.view.throttlePos = 19;
    }
  } else {
    g.setTimer(TimerId::KeyDown, false);
  }

  EraseBoat(g);
  const bool reverse = b.OutboardOn && g.view.gearPos == kGearReverse;
  // In reverse the boat still moves in direction d but faces the opposite way (d 2 gives heading
  // 6), and the stern probe leads.
  b.BoatHeading = reverse ? (d + 4) % 8 : d;
  // The step is the trolling speed, else the throttle setting, else 1. At throttle 5, moving right
  // adds 5 to BoatX.
  int s = 1;
  if (b.TrollingOn)
    s = b.TrollSpeed;
  else if (b.OutboardOn)
    s = b.ThrottleSetting;
  b.BoatX += kStepDx[d] * s;
  b.BoatY += kStepDy[d] * s;
  RecomputeBoatProbes(g);

  bool r = reverse ? WaterTest(g, b.SternProbeX, b.SternProbeY) : WaterTest(g, b.BowProbeX, b.BowProbeY);
  const int bowTile = TileForMove(g.lake, b.BowCol, b.BowRow);
  // The bow's tile overrides the probe: a land tile always collides and a bridge tile never does.
  if (bowTile >= kFirstLandTile) r = false;
  if (IsBridgeTile(bowTile)) r = true;

  if (!FollowBoat(g)) SaveBoatBackground(g);
  UseEnergy(g);
  // The boating rules while the outboard runs. A disqualification ends the
  // day: this step does nothing more (no trail, no collision).
  if (b.OutboardOn) {
    NoWakeCheck(g);
    if (g.tour.DayEnding) return true;
    LifeJacketCheck(g);
    if (g.tour.DayEnding) return true;
  }
  if (b.GpsOn) {
    GpsTrailMark(g);
    GpsRedraw(g);
  }
  if (g.port.windowVisible(WindowId::LakeMap)) MapTrailStep(g);
  return r;
}

}  // namespace lwk
