#include "flow/Keys.h"

#include <QtCore/qnamespace.h>

#include <algorithm>

#include "boat/Motors.h"
#include "boat/Steering.h"
#include "boat/Traffic.h"
#include "fishing/Tackle.h"
#include "flow/SaveAndLoad.h"
#include "lake/BoatSprite.h"
#include "lake/Tiles.h"
#include "shell/Game.h"

namespace lwk {

namespace {

// The order in which a key is compared with the direction keys: up, down,
// left, right, up-left, down-left, up-right, down-right.
constexpr int kKeyOrder[8] = {0, 4, 6, 2, 7, 5, 1, 3};

// Seconds of fishing time one step costs.
constexpr int kPaddleStepSeconds = 20;
constexpr int kTrollStepSeconds = 9;
constexpr int kOutboardStepSeconds = 4;

// Whether a key may move the boat while it is stuck: only the move that backs
// it off.
bool BacksOff(const Game& g, int key) {
  const BoatState& b = g.boat;
  if (b.OutboardOn) {
    if (b.StuckMode == kGearForward) return g.view.gearPos == kGearReverse;
    if (b.StuckMode == kGearReverse) return g.view.gearPos == kGearForward;
    return false;
  }
  return key == g.DirectionKeys[static_cast<size_t>((b.BoatHeading + 4) % 8)];
}

}  // namespace

int FormKeyDown(Game& g, int key, int shift) {
  BoatState& b = g.boat;
  g.UserInput();
  if (key == Qt::Key_F1) {
    g.OpenHelp();
    return 0;
  }
  if (shift == kShiftShift || shift == kShiftCtrl) return key;
  // The day is ending (a disqualification, a time-out, a weigh-in): no key
  // moves the boat until the next day has started. Nor while a lake or a
  // saved game loads (its day banner waits with the motors as saved): a
  // move would cost the loaded day time, and Alt+S would save a game that
  // is only half there.
  if (g.tour.DayEnding || g.LakeLoading) return 0;
  if (g.fishing.FishOn) {
    if (key == Qt::Key_Space) g.fishing.HookSetPressed = true;
    return 0;
  }
  if (key == Qt::Key_Space) return 0;
  if (shift == kShiftAlt) {
    switch (key) {
      // Like their buttons, these do nothing while no lake is loaded.
      case Qt::Key_B:  // the tacklebox
        if (g.view.isEnabled(Ctl::TackleBtn)) TackleBtnClick(g);
        break;
      case Qt::Key_S:  // save the game
        if (g.view.isEnabled(Ctl::SaveGameBtn)) SaveGame(g);
        break;
      case Qt::Key_T:
        TrollBtnClick(g);
        break;
      default:
        break;
    }
    return 0;
  }
  if (key == Qt::Key_S) return 0;
  if (std::find(g.DirectionKeys.begin(), g.DirectionKeys.end(), key) == g.DirectionKeys.end()) return 0;
  if (b.ThrottleSetting == 0 && !b.TrollingOn && !b.PaddleOn) {
    g.PlayMessage(BoxKind::Plain,
                  "Before the boat will move, you\rmust start the outboard motor,\rlower the trolling motor, or use "
                  "the\remergency paddle.");
    return 0;
  }
  if (b.BoatStuck) {
    if (!BacksOff(g, key)) return 0;
    b.BoatStuck = false;
    // The crash picture comes off before the boat backs away, so that the
    // step's water test reads the lake and not the picture.
    if (b.traffic.crash.valid) CrashTimerTimer(g);
  }
  for (int d : kKeyOrder) {
    if (key != g.DirectionKeys[static_cast<size_t>(d)]) continue;
    if (!MoveStep(g, d) && !g.tour.DayEnding) Collide(g);
    break;
  }
  if (g.tour.DayEnding) return key;
  if (b.PaddleOn)
    ChargeTime(g, kPaddleStepSeconds);
  else if (b.TrollingOn)
    ChargeTime(g, kTrollStepSeconds);
  else if (b.OutboardOn)
    ChargeTime(g, kOutboardStepSeconds);
  if (TileForMove(g.lake, b.BowCol, b.BowRow) == 0) b.BumpCount = 0;
  g.Changed();
  return key;
}

void FormKeyUp(Game& g, int, int) {
  BoatState& b = g.boat;
  g.UserInput();
  if (b.OutboardOn) {
    g.setTimer(TimerId::KeyDown, false);
    b.ThrottleSetting = 1;
    g.view.throttlePos = 19;
    b.ThrottleLimit = 20;
    if (!b.BoatStuck) g.view.status[2].clear();
    RefreshTach(g);
    g.Changed();
  }
  if (g.view.lakeVisible) DrawBoat(g);
}

}  // namespace lwk
