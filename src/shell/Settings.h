#pragma once
// The player's preferences, the play level and the rigging of the 16 rods,
// kept between runs in LWK.INI in the game folder.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/KeyBindings.h"

namespace lwk {

enum PlayLevelValue : std::uint8_t { Practice = 0, Novice = 1, Intermediate = 2, Professional = 3 };

// "Practice", "Novice", "Intermediate", "Professional"; empty for any other value.
std::string LevelName(int level);

struct RodSetup {
  int drawer = -1;
  int bait = -1;
  int color = -1;
  int spare = 1;
  bool operator==(const RodSetup&) const = default;
};
constexpr int kRodCount = 16;

// The check marks of the preference menu and the play level.
struct Prefs {
  bool BackgroundSounds1 = true;
  bool FishingSounds1 = true;
  bool ShowButtonHints1 = true;
  bool SuspendIfInactive1 = true;
  bool FullScreenAtStart1 = true;
  // Pictures and hints over the lake view: a ring and a status text when a
  // fish strikes, a marker where a cast would land. They change no rule.
  bool ShowStrikes1 = true;
  bool ShowCastReach1 = true;
  std::uint8_t PlayLevel = Practice;
  std::array<RodSetup, kRodCount> RodSetups{};
  // The keys bound in the Controls dialog, in a section of their own. A
  // section that is missing, incomplete or binds a key the dialog would
  // refuse reads as the default keys.
  KeyBindings Keys{};

  // The copies the rules read; refreshed by the new-game reset and the menus.
  bool BackgroundSoundsOn = true;
  bool FishingSoundsOn = true;
  bool SuspendIfInactiveOn = true;
};

// INI text <-> preferences. Reading never fails: missing or garbled values
// read as their defaults, an unknown Mode leaves the level as it was.
void ReadSettingsText(const std::string& iniText, Prefs& prefs);
std::string WriteSettingsText(const Prefs& prefs);

// The settings file's name in the game folder, and the most bytes it may
// hold: a few dozen short lines, with ample room for a player's comments.
constexpr const char* kSettingsFileName = "LWK.INI";
constexpr std::size_t kSettingsFileMaxBytes = 64 * 1024;

// Loads LWK.INI; a missing file reads as empty. False when the file exists
// but cannot be read, or is no settings file at all (a folder, a FIFO, a
// device, a file past the bound): the preferences then keep their defaults.
bool LoadSettingsFile(const std::string& path, Prefs& prefs);
// Writes LWK.INI through a temporary file and a rename; false on failure
// (the old file is then kept).
bool SaveSettingsFile(const std::string& path, const Prefs& prefs);

}  // namespace lwk
