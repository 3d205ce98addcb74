/*
 * Tests the codec for the fixed 2852-byte saved-game record on its own, with no game or files
 * involved apart from the lake-path helpers. HandMadeSave supplies a valid file whose values are
 * known. Most tests change a few bytes at known offsets through its i32, u8, f64 and raw writers,
 * then check whether DecodeSavedGame accepts the result and which field its error names.
 * EncodeSavedGame is checked against the same file byte for byte, except for the junk bytes that
 * meaningful() zeroes. SavedGameLayout is checked for gaps and overlaps against the same total
 * size.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>

#include "tournament/Counters.h"
#include "tournament/HandMadeSave.h"
#include "tournament/SavedGameFormat.h"

namespace lwk {
namespace {

using ::testing::HasSubstr;

// The expected values are the ones HandMadeSave writes. They include negative coordinates, a
// 65-character lake path, non-ASCII names and an empty livewell place, so each decoder branch
// reads a value that is not zero.
TEST(SavedGame, ReadsEveryFieldOfAHandMadeFile) {
  const HandMadeSave file;
  const SavedGameResult r = DecodeSavedGame(std::span<const std::uint8_t>(file.bytes));
  ASSERT_TRUE(r.ok()) << r.error;
  const SavedGame& g = *r.game;
  EXPECT_EQ(g.DayTimeLeft, 12345);
  EXPECT_EQ(g.BoatX, 320);
  EXPECT_EQ(g.BoatY, -16);
  EXPECT_EQ(g.BoatHeading, 7);
  EXPECT_EQ(g.SternProbeY, -3);
  EXPECT_EQ(g.ThrottleSetting, 20);
  EXPECT_EQ(g.StartThrottleSetting, 99);
  EXPECT_EQ(g.TrollSpeed, 0);
  EXPECT_EQ(g.BaitY, 200);
  EXPECT_TRUE(g.FishOn);
  EXPECT_EQ(g.FuelLevel, 100.0);
  EXPECT_EQ(g.TrollBatteryCharge, 75.0);
  EXPECT_EQ(g.MainBatteryCharge, 0.0);
  EXPECT_TRUE(g.DepthFinderOn);
  EXPECT_FALSE(g.LifeJacketOn);
  EXPECT_EQ(g.PrevTopRow, 20);
  EXPECT_EQ(g.ViewTopRow, 21);
  EXPECT_EQ(g.ViewLeftCol, -1);
  EXPECT_TRUE(g.OutboardOn);
  EXPECT_FALSE(g.PaddleOn);
  EXPECT_EQ(g.LakeName, "Lac \u00E9t\u00E9 \u20AC");
  EXPECT_EQ(g.LakeMapPath, "");
  // 65 characters is the most the path field holds: a length byte followed by 65 bytes of text,
  // which the record test below also shows for LakeName.
  EXPECT_EQ(g.LakeFilePath, std::string(65, 'p'));
  EXPECT_EQ(g.BoatCol, 199);
  EXPECT_EQ(g.BowRow, 1);
  EXPECT_EQ(g.BaitRow, 151);
  EXPECT_TRUE(g.AeratorOn);
  EXPECT_EQ(g.LiveWell[0].Weight, 5.25);
  EXPECT_EQ(g.LiveWell[1].Species, 2);
  EXPECT_FALSE(g.LiveWell[1].Alive);
  // Species 255 together with weight 0 is how the file marks an empty livewell place. The refused
  // cases below pair 255 with a nonzero weight.
  EXPECT_EQ(g.LiveWell[4].Species, 255);
  EXPECT_EQ(g.LiveWellCount, 3);
  // Drawer -1 means the rod has no tackle. It is accepted only when the rod's bait is unset too,
  // as the "bait with no drawer" case below shows.
  EXPECT_EQ(g.RodSetups[0].Drawer, -1);
  EXPECT_EQ(g.RodSetups[4].Bait, 53);
  EXPECT_EQ(g.RodSetups[15].Drawer, 6);
  EXPECT_EQ(g.RodSetups[15].Color, 10);
  EXPECT_EQ(g.RodSetups[7].Spare, 1);
  EXPECT_EQ(g.CurrentRod, 4);
  EXPECT_EQ(g.CurrentDrawer, 4);
  EXPECT_EQ(g.CurrentBait, 53);
  EXPECT_EQ(g.CurrentColor, 29);
  EXPECT_EQ(g.PlayLevel, 3);
  EXPECT_EQ(g.RetreiveType, 4);
  EXPECT_TRUE(g.MainBatteryDeadShown);
  EXPECT_FALSE(g.RearCast);
  EXPECT_TRUE(g.StopGoPhase);
  EXPECT_EQ(g.GraphColumn, 63);
  EXPECT_EQ(g.GraphBottomY, 37);
  EXPECT_EQ(g.GraphFishCol, 101);
  EXPECT_EQ(g.GraphFishRow, 102);
  EXPECT_EQ(g.FormulaCastsLeft, 11);
  EXPECT_TRUE(g.CastInFlight);
  EXPECT_FALSE(g.FormulaSpent);
  EXPECT_TRUE(g.BoatStuck);
  EXPECT_TRUE(g.RetreiveStepDone);
  EXPECT_EQ(g.CastCount, 77);
  EXPECT_EQ(g.CitationCount, 2);
  EXPECT_EQ(g.StuckMode, 2);
  EXPECT_EQ(g.StrikingSlot, 5);
  EXPECT_TRUE(g.ClockRunning);
  EXPECT_TRUE(g.HourWarningGiven);
  EXPECT_EQ(g.TournamentDay, 2);
  EXPECT_EQ(g.LiveWellTotal, 10.75);
  EXPECT_EQ(g.DayExpenses, 153.5);
  EXPECT_EQ(g.PlayerDayWeight[2], 9.75);
  EXPECT_EQ(g.TournamentField[0].Name, "Angler 0");
  EXPECT_EQ(g.TournamentField[39].DayWeight[2], 39.5);
  // A name may be 20 bytes at most; a length byte of 21 is refused.
  EXPECT_EQ(g.TournamentField[40].Name, std::string(20, 'Z'));
  EXPECT_EQ(g.DayLunker[0].Weight, 3.0);
  EXPECT_EQ(g.DayLunker[2].Name, "Lunker 3");
  EXPECT_EQ(g.DayLunker[2].Weight, 5.0);
  EXPECT_EQ(g.AnglerName, "Jo M\u00FCller");
  EXPECT_EQ(g.AeratorTicks, 4000);
  EXPECT_EQ(g.LiveWellTicks, 6000);
  EXPECT_TRUE(g.LifeJacketWarned);
  EXPECT_EQ(g.BassCaught, 10);
  EXPECT_EQ(g.ShortFishCaught, 13);
  EXPECT_EQ(g.FishLost, 16);
  EXPECT_EQ(g.WeatherForecast[0].AirTemp, 40);
  EXPECT_EQ(g.WeatherForecast[1].WaterTemp, 83);
  EXPECT_EQ(g.WeatherForecast[1].WaterClarity, 2);
  EXPECT_EQ(g.WeatherForecast[2].WindDir, 5);
}

// The round trip goes through decode and encode only. The junk bytes in meaningful() are zero, so
// the encoder must write zeros there rather than copy anything. ASSERT stops at the first
// differing offset and marks it if it is a junk byte.
TEST(SavedGame, WritingWhatWasReadGivesTheSameBytesWithZeroAlignment) {
  const HandMadeSave file;
  const SavedGameResult r = DecodeSavedGame(std::span<const std::uint8_t>(file.bytes));
  ASSERT_TRUE(r.ok()) << r.error;
  const SavedGameBytes out = EncodeSavedGame(*r.game);
  const auto expected = file.meaningful();
  for (int at = 0; at < kSavedGameSize; ++at)
    ASSERT_EQ(out[at], expected[at]) << "offset " << at << (file.junk.count(at) ? " (junk)" : "");
}

// Each field must start where the previous one ended. A gap, an overlap or a reordered field stops
// the walk at that field's name, and the final sum must equal the record size.
TEST(SavedGame, TheLayoutCoversEveryByteOnceInOrder) {
  int next = 0;
  for (const SavedGameField& f : SavedGameLayout()) {
    ASSERT_EQ(f.offset, next) << f.name();
    next += f.size;
  }
  EXPECT_EQ(next, kSavedGameSize);
}

// Text is stored as Windows-1252 with a length byte and truncated by characters. The 67-character
// lake name is cut to 65: 60 'a' and 5 é, each é one byte 0xE9, so offsets 96 to 160 hold it. The
// last byte is a whole é, not half of a UTF-8 pair. 湖 is not in Windows-1252 and becomes "?", and
// the angler name is cut to its 20-character limit.
TEST(SavedGame, ANewRecordIsAValidSaveAndTextsAreFittedToTheirFields) {
  SavedGame g;
  g.LakeName = std::string(60, 'a') + "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9";  // 67 characters, 74 bytes
  g.AnglerName = "\u6E56 Lake \u00C5ngler and more";                                 // a character outside Windows-1252
  g.DayLunker[2].Name = std::string(30, 'L');
  const SavedGameBytes bytes = EncodeSavedGame(g);
  EXPECT_EQ(bytes.size(), 2852u);
  EXPECT_EQ(bytes[95], 65);
  EXPECT_EQ(bytes[95 + 65], 0xE9);  // the last kept character is whole
  const SavedGameResult r = DecodeSavedGame(std::span<const std::uint8_t>(bytes));
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.game->LakeName, std::string(60, 'a') + "\u00E9\u00E9\u00E9\u00E9\u00E9");
  EXPECT_EQ(r.game->AnglerName, "? Lake \u00C5ngler and mo");
  EXPECT_EQ(r.game->DayLunker[2].Name, std::string(20, 'L'));
  // The third lunker's name field runs from 2748 to 2768 (length byte plus 20). A 30-character
  // name that was not truncated would overwrite AnglerName's length byte at 2769 with 'L'.
  EXPECT_EQ(bytes[2769], 20);  // the packed third lunker did not run into AnglerName
}

// Every wrong length is refused, including an empty buffer and one twice the size. The error must
// state the required size.
TEST(SavedGame, OnlyExactly2852BytesAreASavedGame) {
  const HandMadeSave file;
  for (std::size_t size : {std::size_t{0}, std::size_t{2851}, std::size_t{2853}, std::size_t{5704}}) {
    std::vector<std::uint8_t> b = file.bytes;
    b.resize(size, 0);
    const SavedGameResult r = DecodeSavedGame(std::span<const std::uint8_t>(b));
    EXPECT_FALSE(r.ok()) << size;
    EXPECT_THAT(r.error, HasSubstr("2852 bytes")) << size;
  }
  std::string asText(file.bytes.begin(), file.bytes.end());
  // The string_view overload reads the same bytes as the span overload.
  EXPECT_TRUE(DecodeSavedGame(std::string_view(asText)).ok());
}

// Each case makes one field of a valid file invalid. The error must name that field, or the
// livewell place or rod for checks that span several fields.
TEST(SavedGame, RefusesValuesTheGameCannotUse) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* field;  // expected in the error
    std::function<void(HandMadeSave&)> poke;
  };
  const Case cases[] = {
      {"DayTimeLeft", [](HandMadeSave& f) { f.i32(0, 28801); }},
      {"DayTimeLeft", [](HandMadeSave& f) { f.i32(0, -1); }},
      {"BoatX", [](HandMadeSave& f) { f.i32(4, std::numeric_limits<std::int32_t>::max()); }},
      {"BoatHeading", [](HandMadeSave& f) { f.i32(20, 8); }},
      {"ThrottleSetting", [](HandMadeSave& f) { f.i32(32, 21); }},
      {"TrollSpeed", [](HandMadeSave& f) { f.i32(40, 4); }},
      {"FishOn", [](HandMadeSave& f) { f.u8(52, 2); }},
      {"FuelLevel",
       [](HandMadeSave& f) {
         f.raw(54, {0x87, 0, 0, 0, 0, 0x4A});
       }},  // 101
      {"MainBatteryCharge",
       [](HandMadeSave& f) {
         f.raw(66, {0x81, 0, 0, 0, 0, 0x80});
       }},  // -1
      {"ViewTopRow", [](HandMadeSave& f) { f.i32(84, 200); }},
      {"LakeName", [](HandMadeSave& f) { f.u8(95, 66); }},
      {"LakeFilePath", [](HandMadeSave& f) { f.u8(227, 255); }},
      {"BoatCol", [](HandMadeSave& f) { f.u8(293, 200); }},
      {"BaitRow", [](HandMadeSave& f) { f.u8(300, 255); }},
      {"LiveWell[0].Weight", [nan](HandMadeSave& f) { f.f64(304, nan); }},
      {"LiveWell[1].Weight", [](HandMadeSave& f) { f.f64(316, -0.5); }},
      {"LiveWell[0].Species", [](HandMadeSave& f) { f.u8(312, 3); }},
      {"LiveWell[3]", [](HandMadeSave& f) { f.f64(340, 1.5); }},  // a weight in an empty place
      {"LiveWell[0]", [](HandMadeSave& f) { f.u8(312, 255); }},   // a weight with no bass
      {"LiveWellCount", [](HandMadeSave& f) { f.i32(364, 6); }},
      // The count must name exactly the places that hold a fish (the file's three).
      {"LiveWellCount", [](HandMadeSave& f) { f.i32(364, 0); }},
      {"LiveWellCount", [](HandMadeSave& f) { f.i32(364, 2); }},
      {"LiveWellCount", [](HandMadeSave& f) { f.i32(364, 4); }},
      {"LiveWellCount",
       [](HandMadeSave& f) {
         // Zero weight and species 255 make place 1 a valid empty place. The count of 3 then names
         // more places than the two that hold fish.
         f.f64(304 + 12 * 1, 0.0);  // place 1 emptied: fish in places 0 and 2 only
         f.u8(312 + 12 * 1, 255);
       }},
      {"RodSetups[0].Drawer", [](HandMadeSave& f) { f.i32(368, 7); }},
      {"RodSetups[0]", [](HandMadeSave& f) { f.i32(368 + 4, 3); }},          // a bait with no drawer
      {"RodSetups[4]", [](HandMadeSave& f) { f.i32(368 + 64, 2); }},         // bait 53 is not a spoon
      {"RodSetups[15]", [](HandMadeSave& f) { f.i32(368 + 240 + 8, 11); }},  // jigs have 11 colours
      {"CurrentRod", [](HandMadeSave& f) { f.u8(624, 16); }},
      {"CurrentDrawer", [](HandMadeSave& f) { f.u8(625, 7); }},
      {"CurrentBait", [](HandMadeSave& f) { f.u8(625, 0); }},  // 53 is past crankbait 47
      {"CurrentColor",
       [](HandMadeSave& f) {
         // Writes the drawer, bait and colour bytes at 625 to 627 in one go, so the drawer and
         // bait are consistent and only the colour is out of range.
         f.raw(625, {3, 255, 11});
       }},                                                       // topwater has 11 colours
      {"CurrentBait", [](HandMadeSave& f) { f.u8(625, 255); }},  // a bait without a drawer
      {"PlayLevel", [](HandMadeSave& f) { f.u8(628, 4); }},
      {"RetreiveType", [](HandMadeSave& f) { f.u8(629, 5); }},
      {"FormulaCastsLeft", [](HandMadeSave& f) { f.u8(644, 12); }},
      {"CastCount", [](HandMadeSave& f) { f.i32(652, -1); }},
      {"StuckMode", [](HandMadeSave& f) { f.u8(660, 8); }},
      {"StrikingSlot", [](HandMadeSave& f) { f.u8(662, 6); }},
      {"TournamentDay", [](HandMadeSave& f) { f.u8(665, 3); }},
      {"DayExpenses", [inf](HandMadeSave& f) { f.f64(676, inf); }},
      {"DayExpenses", [](HandMadeSave& f) { f.f64(676, kExpensesLimit * 1.5); }},
      {"PlayerDayWeight[1]", [](HandMadeSave& f) { f.f64(692, -1.0); }},
      {"TournamentField[40].Name", [](HandMadeSave& f) { f.u8(708 + 48 * 40, 21); }},
      {"TournamentField[3].DayWeight[0]", [nan](HandMadeSave& f) { f.f64(708 + 48 * 3 + 24, -nan); }},
      {"DayLunker[2].Name", [](HandMadeSave& f) { f.u8(2748, 21); }},
      {"AnglerName", [](HandMadeSave& f) { f.u8(2769, 200); }},
      {"LiveWellTicks", [](HandMadeSave& f) { f.i32(2796, std::numeric_limits<std::int32_t>::min()); }},
      {"WeatherForecast[0].AirTemp", [](HandMadeSave& f) { f.u8(2832, 39); }},
      {"WeatherForecast[1].WaterTemp", [](HandMadeSave& f) { f.u8(2839, 84); }},
      {"WeatherForecast[2].Sky", [](HandMadeSave& f) { f.u8(2846, 4); }},
      {"WeatherForecast[2].WindSpeed", [](HandMadeSave& f) { f.u8(2847, 0); }},
      {"WeatherForecast[2].WindDir", [](HandMadeSave& f) { f.u8(2848, 8); }},
      {"WeatherForecast[2].WaterClarity", [](HandMadeSave& f) { f.u8(2849, 3); }},
  };
  // A fresh file for every case, so each decode sees exactly one bad value.
  for (const Case& c : cases) {
    HandMadeSave file;
    c.poke(file);
    const SavedGameResult r = DecodeSavedGame(std::span<const std::uint8_t>(file.bytes));
    EXPECT_FALSE(r.ok()) << c.field;
    EXPECT_THAT(r.error, HasSubstr(c.field));
  }
}

// Every counter play adds to is taken from 0 up to the limit at which play
// stops it, and refused below or above: nothing loaded can wrap on the next
// tick, cast or catch.
TEST(SavedGame, CountersLoadFromZeroUpToTheirLimitOnly) {
  // Every counter is a 32-bit field at its offset. The last four sit from 2816 to 2831, just
  // before the weather forecast at 2832.
  const struct {
    const char* field;
    int offset;
  } counters[] = {{"CastCount", 652},    {"CitationCount", 656},  {"AeratorTicks", 2792},  {"LiveWellTicks", 2796},
                  {"BassCaught", 2804},  {"BassCulled", 2808},    {"NonBassCaught", 2812}, {"ShortFishCaught", 2816},
                  {"LinesBroken", 2820}, {"StrikesMissed", 2824}, {"FishLost", 2828}};
  for (const auto& c : counters) {
    SCOPED_TRACE(c.field);
    // The accepted values are the edges 0 and the limit plus one ordinary value. Past the limit,
    // play would stop the counter, so a loaded value above it could never occur.
    for (std::int32_t v : {0, 1, kCounterLimit}) {
      HandMadeSave file;
      file.i32(c.offset, v);
      EXPECT_TRUE(DecodeSavedGame(std::span<const std::uint8_t>(file.bytes)).ok()) << v;
    }
    // One step outside each edge and both int32 extremes are refused, and the error names the
    // counter.
    for (std::int32_t v :
         {-1, kCounterLimit + 1, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}) {
      HandMadeSave file;
      file.i32(c.offset, v);
      const SavedGameResult r = DecodeSavedGame(std::span<const std::uint8_t>(file.bytes));
      EXPECT_FALSE(r.ok()) << v;
      EXPECT_THAT(r.error, HasSubstr(c.field)) << v;
    }
  }
}

// StoredLakePath gives the path relative to the game folder when the lake lies inside it, and the
// whole path otherwise. It gives nullopt when the text would not fit the 65-byte field or has a
// character outside Windows-1252, because such a path could not be read back.
TEST(SavedGame, TheLakePathIsStoredRelativeToTheGameFolderOrWhole) {
  const std::string game = "/home/jo/Lurewick";
  const std::string longFolder = "/home/jo/" + std::string(60, 'f');
  struct Case {
    std::string lake;
    std::optional<std::string> stored;
  };
  // "Lurewick2" shares a string prefix with the game folder but is a sibling, so containment is
  // decided by path components. The "lakes/.." case is normalised before the relative path is
  // taken.
  const Case cases[] = {
      {game + "/Pine.LAK", "Pine.LAK"},
      {game + "/lakes/../Pine.LAK", "Pine.LAK"},
      {game + "/more/Deep.LAK", "more/Deep.LAK"},
      {game + "/" + std::string(70, 'x') + ".LAK", std::nullopt},  // too long even inside
      {"/home/j.doe/lakes/Pine.LAK", "/home/j.doe/lakes/Pine.LAK"},
      {"/home/jo/Lurewick2/Pine.LAK", "/home/jo/Lurewick2/Pine.LAK"},  // a sibling folder is outside
      {longFolder + "/Pine.LAK", std::nullopt},
      {"/home/jo/\u6E56/Pine.LAK", std::nullopt},  // would come back as "?"
      {"/home/jo/\u00C5s/Pine.LAK", "/home/jo/\u00C5s/Pine.LAK"},
  };
  for (const Case& c : cases) {
    const auto stored = StoredLakePath(c.lake, game);
    EXPECT_EQ(stored, c.stored) << c.lake;
    // Only paths that were stored are round-tripped. LakePathFromStored must give back the
    // normalised absolute path, so "lakes/../Pine.LAK" comes back as game/Pine.LAK.
    if (stored) {
      EXPECT_EQ(LakePathFromStored(*stored, game), std::filesystem::path(c.lake).lexically_normal().string());
    }
  }
  // A trailing slash on the game folder gives the same relative path.
  EXPECT_EQ(StoredLakePath(game + "/Pine.LAK", game + "/"), "Pine.LAK");
}

}  // namespace
}  // namespace lwk
