#include "flow/Keys.h"

#include <QtCore/qnamespace.h>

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

// The arrow keys' bits in Game::HeldArrows, and the direction each steers.
struct Arrow {
  int key;
  int bit;
  int direction;
};
constexpr Arrow kArrows[4] = {{Qt::Key_Up, 1, 0}, {Qt::Key_Right, 2, 2}, {Qt::Key_Down, 4, 4}, {Qt::Key_Left, 8, 6}};

const Arrow* ArrowOf(int key, bool keypad) {
  if (keypad) return nullptr;
  for (const Arrow& a : kArrows)
    if (a.key == key) return &a;
  return nullptr;
}

// The direction an arrow steers with the other arrows held now: up with
// right held is up-right. Two opposite arrows held leave the pressed one alone.
int ArrowDirection(const Game& g, const Arrow& pressed) {
  const bool vertical = pressed.bit == 1 || pressed.bit == 4;
  const int across = g.HeldArrows & (vertical ? (2 | 8) : (1 | 4));
  if (across == 0 || across == (vertical ? (2 | 8) : (1 | 4))) return pressed.direction;
  const bool up = (vertical ? pressed.bit : across) == 1;
  const bool right = (vertical ? across : pressed.bit) == 2;
  if (up) return right ? 1 : 7;
  return right ? 3 : 5;
}

// The direction a key steers, -1 for none. Only a key bound to two
// directions (which the Controls dialog never allows) would need their order
// of comparison.
int KeyDirection(const Game& g, int key, bool keypad) {
  if (keypad) {
    const int d = KeypadDirection(key);
    if (d >= 0) return d;
  }
  if (const Arrow* a = ArrowOf(key, keypad)) return ArrowDirection(g, *a);
  for (int d : kKeyOrder)
    if (key == g.DirectionKeys[static_cast<size_t>(d)]) return d;
  return -1;
}

// Whether a step in direction d may move the boat while it is stuck: only
// the move that backs it off.
bool BacksOff(const Game& g, int d) {
  const BoatState& b = g.boat;
  if (b.OutboardOn) {
    if (b.StuckMode == kGearForward) return g.view.gearPos == kGearReverse;
    if (b.StuckMode == kGearReverse) return g.view.gearPos == kGearForward;
    return false;
  }
  return d == (b.BoatHeading + 4) % 8;
}

}  // namespace

int FormKeyDown(Game& g, int key, int shift) {
  BoatState& b = g.boat;
  const bool keypad = shift & kKeypad;
  shift &= ~kKeypad;
  if (const Arrow* a = ArrowOf(key, keypad)) g.HeldArrows |= a->bit;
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
    if (key == g.HookSetKey) g.fishing.HookSetPressed = true;
    return 0;
  }
  if (key == Qt::Key_Space || key == g.HookSetKey) return 0;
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
  const int direction = KeyDirection(g, key, keypad);
  if (direction < 0) return 0;
  if (b.ThrottleSetting == 0 && !b.TrollingOn && !b.PaddleOn) {
    g.PlayMessage(BoxKind::Plain,
                  "Before the boat will move, you\rmust start the outboard motor,\rlower the trolling motor, or use "
                  "the\remergency paddle.");
    return 0;
  }
  if (b.BoatStuck) {
    if (!BacksOff(g, direction)) return 0;
    b.BoatStuck = false;
    // The crash picture comes off before the boat backs away, so that the
    // step's water test reads the lake and not the picture.
    if (b.traffic.crash.valid) CrashTimerTimer(g);
  }
  if (!MoveStep(g, direction) && !g.tour.DayEnding) Collide(g);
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

void ArrowReleased(Game& g, int key, int shift) {
  if (const Arrow* a = ArrowOf(key, shift & kKeypad)) g.HeldArrows &= ~a->bit;
}

void FormKeyUp(Game& g, int key, int shift) {
  BoatState& b = g.boat;
  ArrowReleased(g, key, shift);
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
