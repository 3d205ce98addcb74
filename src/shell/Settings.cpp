/*
 * Converts the player's settings between Prefs and INI text in four sections (rods, preferences,
 * play level, controls), and moves that text to and from a file. Reading and writing share the
 * section names, RodKey and the kPrefKeys table, so each value is written under the same key it is
 * read from.
 */
#include "shell/Settings.h"

#include <SimpleIni.h>

#include <charconv>

#include "shell/Files.h"

namespace lwk {

namespace {

constexpr const char* kRodSection = "Rod Setup";
constexpr const char* kPrefSection = "Preferences";
constexpr const char* kLevelSection = "Play Level";
constexpr const char* kModeKey = "Mode";
constexpr const char* kControlsSection = "Controls";

// Ties an INI key to a Prefs flag through a member pointer, so one table drives both reading and
// writing.
struct PrefKey {
  const char* key;
  bool Prefs::*flag;
};
// In the order they are read and written.
constexpr PrefKey kPrefKeys[] = {
    {"Background Sounds", &Prefs::BackgroundSounds1},     {"Fishing Sounds", &Prefs::FishingSounds1},
    {"Show Button Hints", &Prefs::ShowButtonHints1},      {"Suspend If Inactive", &Prefs::SuspendIfInactive1},
    {"Full Screen At Start", &Prefs::FullScreenAtStart1}, {"Show Strikes", &Prefs::ShowStrikes1},
    {"Show Cast Reach", &Prefs::ShowCastReach1},
};

// Rod 3 and "Bait" give "Rod_3_Bait"; rods count from 0.
std::string RodKey(int rod, const char* field) {
  return "Rod_" + std::to_string(rod) + "_" + field;
}

// A rod key reads as an integer; anything else (missing, garbage) is -1.
int ReadRodValue(const CSimpleIniA& ini, const std::string& key) {
  const char* v = ini.GetValue(kRodSection, key.c_str(), nullptr);
  if (!v) return -1;
  std::string s(v);
  // Spaces and tabs around the number are trimmed, so " 7 " reads as 7, and a value of only blanks
  // is -1.
  auto b = s.find_first_not_of(" \t");
  auto e = s.find_last_not_of(" \t");
  if (b == std::string::npos) return -1;
  s = s.substr(b, e - b + 1);
  int out = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The trimmed text must be all number: "7x", "+7" and values beyond int give -1, while "-3"
  // reads as -3.
  if (ec != std::errc() || p != s.data() + s.size()) return -1;
  return out;
}

}  // namespace

std::string LevelName(int level) {
  switch (level) {
    case Practice:
      return "Practice";
    case Novice:
      return "Novice";
    case Intermediate:
      return "Intermediate";
    case Professional:
      return "Professional";
    default:
      return "";
  }
}

void ReadSettingsText(const std::string& iniText, Prefs& prefs) {
  CSimpleIniA ini;
  ini.SetUnicode(true);
  ini.SetMultiKey(false);
  ini.LoadData(iniText.data(), iniText.size());

  for (int n = 0; n < kRodCount; ++n) {
    RodSetup& rod = prefs.RodSetups[static_cast<size_t>(n)];
    // Each rod is reset first, so a rod absent from the text gets -1 in every field and spare 1.
    rod = RodSetup{};
    rod.drawer = ReadRodValue(ini, RodKey(n, "Drawer"));
    rod.bait = ReadRodValue(ini, RodKey(n, "Bait"));
    rod.color = ReadRodValue(ini, RodKey(n, "Color"));
  }
  // A missing key reads as YES, and case is ignored, so "yes" is true but "Y" or "1" is false.
  for (const PrefKey& p : kPrefKeys) prefs.*(p.flag) = UpperAscii(ini.GetValue(kPrefSection, p.key, "YES")) == "YES";
  prefs.SuspendIfInactiveOn = prefs.SuspendIfInactive1;

  // A missing Mode reads as NOVICE, but a Mode matching none of the names leaves PlayLevel
  // untouched.
  const std::string mode = UpperAscii(ini.GetValue(kLevelSection, kModeKey, "NOVICE"));
  const char* names[] = {"PRACTICE", "NOVICE", "INTERMEDIATE", "PROFESSIONAL"};
  for (int level = 0; level < 4; ++level)
    if (mode == names[level]) {
      prefs.PlayLevel = static_cast<std::uint8_t>(level);
      break;
    }

  KeyBindings keys;
  bool complete = true;
  // Reading stops at the first slot without a name KeyFromName knows. Such a slot, or a set that
  // ValidBindings refuses, gives the default keys for the whole section.
  for (int slot = 0; slot < kBindingSlots && complete; ++slot) {
    const char* name = ini.GetValue(kControlsSection, SlotName(slot).c_str(), nullptr);
    keys.slot(slot) = name ? KeyFromName(name) : 0;
    complete = keys.slot(slot) != 0;
  }
  prefs.Keys = complete && ValidBindings(keys) ? keys : KeyBindings{};
}

std::string WriteSettingsText(const Prefs& prefs) {
  CSimpleIniA ini;
  ini.SetUnicode(true);
  for (int n = 0; n < kRodCount; ++n) {
    const RodSetup& rod = prefs.RodSetups[static_cast<size_t>(n)];
    ini.SetValue(kRodSection, RodKey(n, "Drawer").c_str(), std::to_string(rod.drawer).c_str());
    ini.SetValue(kRodSection, RodKey(n, "Bait").c_str(), std::to_string(rod.bait).c_str());
    ini.SetValue(kRodSection, RodKey(n, "Color").c_str(), std::to_string(rod.color).c_str());
  }
  for (const PrefKey& p : kPrefKeys) ini.SetValue(kPrefSection, p.key, prefs.*(p.flag) ? "YES" : "NO");
  const std::string level = LevelName(prefs.PlayLevel);
  // Only a PlayLevel from 0 to 3 writes Mode, as "Novice" and so on, which reading matches once
  // upper-cased.
  if (!level.empty()) ini.SetValue(kLevelSection, kModeKey, level.c_str());
  for (int slot = 0; slot < kBindingSlots; ++slot)
    ini.SetValue(kControlsSection, SlotName(slot).c_str(), KeyName(prefs.Keys.slot(slot)).c_str());
  std::string out;
  ini.Save(out);
  return out;
}

bool LoadSettingsFile(const std::string& path, Prefs& prefs) {
  // The text goes to the INI reader as bytes: it never opens the path itself.
  const OutsideFile text = ReadOutsideFile(path, kSettingsFileMaxBytes);
  // A failed or missing read parses empty text, so rods, flags, keys and level are reset to the
  // reader's defaults (level Novice) rather than kept.
  ReadSettingsText(text ? *text : std::string(), prefs);
  // A missing file is the normal first run; anything else is a failure.
  return text || text.fault == OutsideFileFault::Missing;
}

bool SaveSettingsFile(const std::string& path, const Prefs& prefs) {
  return WriteFileAtomically(path, WriteSettingsText(prefs));
}

}  // namespace lwk
