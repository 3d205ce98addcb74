#pragma once
// Steering the boat: one movement step, the water test and keeping the boat
// in view. The main window's keys (flow/Keys.h) drive it.

#include <cstdint>

namespace lwk {

class Game;

// The gear lever's positions.
constexpr int kGearForward = 0;
constexpr int kGearNeutral = 1;
constexpr int kGearReverse = 2;

// One movement step in direction d (0 up .. 7 up-left). False when the probed
// point is not water: the caller then runs Collide.
bool MoveStep(Game& g, int d);

// Scrolls the view when the boat nears an edge; true when it scrolled.
bool FollowBoat(Game& g);

}  // namespace lwk
