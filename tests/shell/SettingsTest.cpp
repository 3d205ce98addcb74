/*
 * Tests reading and writing of the settings file. LoadSettingsFile and ReadSettingsText fill a
 * Prefs from INI-style text and keep the defaults wherever a value is missing or unreadable.
 * SaveSettingsFile and WriteSettingsText write text that reads back into the same Prefs. The cases
 * pin down how each section is parsed: the play level's Mode, the Yes/No preferences, the numeric
 * rod values, and the Controls section, which is taken only when it is whole and valid.
 */
#include <QtCore/qnamespace.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "shell/Files.h"
#include "shell/Settings.h"

namespace lwk {
namespace {

// A file that does not exist still loads and reports success. Every preference flag then defaults
// to on, the level to Novice, and every rod's drawer, bait and colour to -1.
TEST(Settings, EmptyOrMissingFileGivesTheDefaults) {
  QTemporaryDir dir;
  Prefs prefs;
  ASSERT_TRUE(LoadSettingsFile(dir.filePath("LWK.INI").toStdString(), prefs));
  EXPECT_TRUE(prefs.BackgroundSounds1 && prefs.FishingSounds1 && prefs.ShowButtonHints1 && prefs.SuspendIfInactive1 &&
              prefs.FullScreenAtStart1 && prefs.ShowStrikes1 && prefs.ShowCastReach1);
  EXPECT_EQ(prefs.PlayLevel, Novice);
  for (const RodSetup& rod : prefs.RodSetups) {
    EXPECT_EQ(rod.drawer, -1);
    EXPECT_EQ(rod.bait, -1);
    EXPECT_EQ(rod.color, -1);
  }
}

// Each case starts from its own level. The mode name is matched regardless of case. A name outside
// the four levels, or an empty one, leaves the earlier level in place.
TEST(Settings, ModeIsMatchedUpperCasedAndUnknownModesLeaveTheLevel) {
  struct Case {
    const char* mode;
    std::uint8_t before;
    std::uint8_t after;
  } cases[] = {
      {"professional", Practice, Professional},
      {"Intermediate", Practice, Intermediate},
      {"PRACTICE", Novice, Practice},
      {"Expert", Practice, Practice},  // not a level: a fresh start stays at Practice
      {"", Intermediate, Intermediate},
  };
  for (const Case& c : cases) {
    Prefs prefs;
    prefs.PlayLevel = c.before;
    ReadSettingsText(std::string("[Play Level]\nMode=") + c.mode + "\n", prefs);
    EXPECT_EQ(prefs.PlayLevel, c.after) << c.mode;
  }
}

// Only "yes", in any case, turns a preference on; "Y", "NO" and "true" all read as off.
// SuspendIfInactiveOn follows SuspendIfInactive1. Keys absent from the text keep their defaults.
TEST(Settings, PreferencesAreOnOnlyForYesInAnyCase) {
  Prefs prefs;
  ReadSettingsText(
      "[Preferences]\nBackground Sounds=yes\nFishing Sounds=Y\nShow Button Hints=NO\nSuspend If Inactive=Yes\n"
      "Full Screen At Start=true\n",
      prefs);
  EXPECT_TRUE(prefs.BackgroundSounds1);
  EXPECT_FALSE(prefs.FishingSounds1);
  EXPECT_FALSE(prefs.ShowButtonHints1);
  EXPECT_TRUE(prefs.SuspendIfInactive1);
  EXPECT_TRUE(prefs.SuspendIfInactiveOn);
  EXPECT_FALSE(prefs.FullScreenAtStart1);
  // A settings file from before the lake view's strike ring and reach marker
  // turns both on.
  EXPECT_TRUE(prefs.ShowStrikes1);
  EXPECT_TRUE(prefs.ShowCastReach1);
}

// A line without a key is skipped, and so is the lone "=". A value that is not a whole number,
// such as "x7", gives -1, while spaces around a number, as in " 12 ", are accepted. Rods not named
// keep -1.
TEST(Settings, GarbageRodValuesAndLinesReadAsNone) {
  Prefs prefs;
  ReadSettingsText("this is not ini\n[Rod Setup]\nRod_0_Drawer=3\nRod_0_Bait=x7\nRod_0_Color= 12 \n=\n", prefs);
  EXPECT_EQ(prefs.RodSetups[0].drawer, 3);
  EXPECT_EQ(prefs.RodSetups[0].bait, -1);
  EXPECT_EQ(prefs.RodSetups[0].color, 12);
  EXPECT_EQ(prefs.RodSetups[1].drawer, -1);
}

// The written form is "Key = Value", with spaces around the sign, YES/NO for flags, the level's
// name, and key names such as "Return". Unchanged values are written too, as "Up-Left = Q" shows
// for a default binding.
TEST(Settings, SaveWritesExactlyTheListedSectionsAndKeysAndRoundTrips) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("LWK.INI").toStdString();
  Prefs prefs;
  prefs.FishingSounds1 = false;
  prefs.ShowStrikes1 = false;
  prefs.PlayLevel = Professional;
  prefs.RodSetups[12] = {2, 5, 7, 1};
  prefs.Keys.Directions[0] = 'I';
  prefs.Keys.HookSet = Qt::Key_Return;
  ASSERT_TRUE(SaveSettingsFile(path, prefs));
  const std::string text = *ReadWholeFile(path);

  for (const char* needle :
       {"[Rod Setup]", "[Preferences]", "[Play Level]", "Rod_12_Color = 7", "Rod_12_Drawer = 2", "Rod_0_Bait = -1",
        "Background Sounds = YES", "Fishing Sounds = NO", "Show Button Hints = YES", "Suspend If Inactive = YES",
        "Full Screen At Start = YES", "Show Strikes = NO", "Show Cast Reach = YES", "Mode = Professional",
        "[Controls]", "Up = I", "Up-Left = Q", "Set The Hook = Return"})
    EXPECT_NE(text.find(needle), std::string::npos) << needle;
  // 48 rod keys, 7 preferences, 1 mode, 9 keys of the controls and nothing else.
  int keys = 0;
  // Each " = " marks one written key, so this count must match exactly; any extra key line in the
  // output would make it fail.
  for (size_t p = text.find(" = "); p != std::string::npos; p = text.find(" = ", p + 1)) ++keys;
  EXPECT_EQ(keys, 48 + 7 + 1 + 9);

  // Reading the file back restores each changed value, and the whole key binding set compares
  // equal.
  Prefs back;
  ASSERT_TRUE(LoadSettingsFile(path, back));
  EXPECT_FALSE(back.FishingSounds1);
  EXPECT_FALSE(back.ShowStrikes1);
  EXPECT_TRUE(back.ShowCastReach1);
  EXPECT_EQ(back.PlayLevel, Professional);
  EXPECT_EQ(back.RodSetups[12].bait, 5);
  EXPECT_EQ(back.Keys, prefs.Keys);
}

// The Controls section replaces the default keys only when all nine bindings are present and
// acceptable. An unknown name, a duplicate key, a key the game uses itself (F1), Space, an arrow
// or a modifier combination makes the whole section fall back to KeyBindings{}, not just the bad
// line.
TEST(Settings, AControlsSectionThatIsMissingIncompleteOrRefusedGivesTheDefaultKeys) {
  const std::string full =
      "Up=I\nUp-Right=O\nRight=L\nDown-Right=.\nDown=,\nDown-Left=M\nLeft=J\nUp-Left=U\nSet The Hook=Return\n";
  KeyBindings chosen;
  chosen.Directions = {'I', 'O', 'L', '.', ',', 'M', 'J', 'U'};
  chosen.HookSet = Qt::Key_Return;
  struct Case {
    const char* what;
    std::string text;
    KeyBindings expected;
  } cases[] = {
      {"a whole section", "[Controls]\n" + full, chosen},
      {"no section", "", KeyBindings{}},
      {"a key missing", "[Controls]\n" + full.substr(0, full.find("Set The Hook")), KeyBindings{}},
      {"a name no key has", "[Controls]\n" + full + "Up=Banana\n", KeyBindings{}},
      {"one key twice", "[Controls]\n" + full + "Left=I\n", KeyBindings{}},
      {"a key the game uses", "[Controls]\n" + full + "Right=F1\n", KeyBindings{}},
      {"Space steering", "[Controls]\n" + full + "Down=Space\n", KeyBindings{}},
      {"an arrow", "[Controls]\n" + full + "Up=Up\n", KeyBindings{}},
      {"a modifier", "[Controls]\n" + full + "Up=Ctrl+W\n", KeyBindings{}},
  };
  for (const Case& c : cases) {
    Prefs prefs;
    ReadSettingsText(c.text, prefs);
    EXPECT_EQ(prefs.Keys, c.expected) << c.what;
  }
}

// Level 7 writes no Mode line at all, and LevelName gives an empty name for it, while level 2 is
// "Intermediate".
TEST(Settings, NoModeIsWrittenForALevelOutsideTheFour) {
  Prefs prefs;
  prefs.PlayLevel = 7;
  EXPECT_EQ(WriteSettingsText(prefs).find("Mode"), std::string::npos);
  EXPECT_EQ(LevelName(7), "");
  EXPECT_EQ(LevelName(2), "Intermediate");
}

}  // namespace
}  // namespace lwk
