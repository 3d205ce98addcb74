#pragma once
// The main window's keys: every key reaches the game first. They steer the
// boat, set the hook, and reach the tacklebox, saving and the trolling motor
// (Alt+B, Alt+S, Alt+T).

namespace lwk {

class Game;

// Shift-state bits of a key event.
constexpr int kShiftShift = 1;
constexpr int kShiftAlt = 2;
constexpr int kShiftCtrl = 4;

// Key codes are Qt's (Qt::Key_W == 'W', Qt::Key_F1, Qt::Key_Space).
// Returns the key, or 0 when the game swallowed it.
int FormKeyDown(Game& g, int key, int shift);
// Ends an outboard run: the throttle falls back to idle.
void FormKeyUp(Game& g, int key, int shift);

}  // namespace lwk
