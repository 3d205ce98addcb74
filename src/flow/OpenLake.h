#pragma once
// Choosing a lake or saved game and starting a new tournament on it: the
// file dialog, the new-game reset, reading the lake and its depths, stocking,
// placing the boat beside the weigh-in flag and starting the main timer.

#include <string>

#include "lake/LakeStart.h"

namespace lwk {

class Game;

// The message after any lake that cannot be played.
inline constexpr const char* kUnableToLoadLake = "Lurewick was unable to load the selected lake.";
// The dialog's filter.
inline constexpr const char* kLakeFilterText = "Lakes (*.LAK) and Saved Games (*.SAV)";

// The day-start reset of every per-day value of the lake, the boat, the
// tackle and the day.
void ResetDay(Game& g);
// Reads the lake file (LoadLakeFile), then the lake's waypoints and places
// the canoes and jet skis on it. False, with nothing of it loaded, when the
// lake file cannot be played.
bool LoadLakeForPlay(Game& g, const std::string& path);

// The "Select A Lake or Saved Game To Fish" button.
void PickLakeClick(Game& g);
// Asks for a lake or saved game (starting in the game folder) and opens it;
// Cancel changes nothing.
void OpenLake(Game& g);
// Opens the chosen lake or saved game (".SAV" anywhere in the name, in any
// letter case, is a saved game).
void OpenLake(Game& g, const std::string& path);

}  // namespace lwk
