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
// Not a shift state: the key came from the numeric keypad. FormKeyDown and
// FormKeyUp take it off before they look at the shift state.
constexpr int kKeypad = 8;

// Key codes are Qt's (Qt::Key_W == 'W', Qt::Key_F1, Qt::Key_Space). The
// bound direction keys, the numeric keypad's 8 9 6 3 2 1 4 7 and the arrow
// keys steer; two arrows held together steer the diagonal between them.
// Returns the key, or 0 when the game swallowed it.
int FormKeyDown(Game& g, int key, int shift);
// Ends an outboard run: the throttle falls back to idle.
void FormKeyUp(Game& g, int key, int shift);
// A key let go while another window of the game had the keyboard: an arrow
// counts as no longer held, and nothing else happens.
void ArrowReleased(Game& g, int key, int shift);

}  // namespace lwk
