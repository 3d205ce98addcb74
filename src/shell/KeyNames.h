#pragma once
// Keys by the names the player reads on the keyboard, for the texts that tell
// which key to press.

#include <string>

namespace lwk {

class Game;

// "W", "Space", "F1"; empty for no key.
std::string KeyName(int key);
// The key that sets the hook while a fish strikes.
std::string HookSetKeyName(const Game& g);
// The key that steers in a direction (0 up .. 7 up-left).
std::string DirectionKeyName(const Game& g, int direction);

}  // namespace lwk
