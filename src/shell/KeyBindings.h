#pragma once
// The keys that steer the boat and set the hook, as the player binds them in
// the Controls dialog. Key codes are Qt's (Qt::Key_W == 'W'). The arrow keys
// and the numeric keypad always steer as well, whatever is bound.

#include <array>
#include <string>

namespace lwk {

class Game;

// The eight directions in heading order, then the hook set.
constexpr int kHookSetSlot = 8;
constexpr int kBindingSlots = 9;

struct KeyBindings {
  std::array<int, 8> Directions{'W', 'E', 'D', 'C', 'X', 'Z', 'A', 'Q'};
  int HookSet = 0x20;  // Space
  int& slot(int i) { return i == kHookSetSlot ? HookSet : Directions[static_cast<size_t>(i)]; }
  int slot(int i) const { return i == kHookSetSlot ? HookSet : Directions[static_cast<size_t>(i)]; }
  bool operator==(const KeyBindings&) const = default;
};

// "Up", "Up-Right", ... "Up-Left", "Set The Hook": the dialog's rows and the
// keys of the settings file's Controls section.
std::string SlotName(int slot);

// A key as the player reads it and the settings file keeps it ("W",
// "Space", "PgUp", "F5"); empty for a key without a name.
std::string KeyName(int key);
// The key of a name KeyName gives; 0 for anything else.
int KeyFromName(const std::string& name);
// The hook-set key's name, as the game names it to the player.
std::string HookSetKeyName(const Game& g);
// The name of the key bound to a direction (0 up .. 7 up-left).
std::string DirectionKeyName(const Game& g, int direction);

// The direction a key of the numeric keypad steers (8 9 6 3 2 1 4 7 with
// Num Lock on, their arrows, PgUp, PgDn, End and Home with it off); -1 for
// any other key.
int KeypadDirection(int key);

// Why a key pressed in the Controls dialog cannot go into a slot; empty when
// it can. withAlt, withShiftOrCtrl: the modifiers held with it; keypad: it
// came from the numeric keypad.
std::string KeyRefusal(const KeyBindings& bindings, int slot, int key, bool withAlt = false,
                       bool withShiftOrCtrl = false, bool keypad = false);
// Every binding a player could have made: each key allowed in its slot and
// bound once.
bool ValidBindings(const KeyBindings& bindings);

}  // namespace lwk
