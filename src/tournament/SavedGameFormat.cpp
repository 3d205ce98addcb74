/*
 * Lays out the 2852-byte saved-game record as a table built at compile time, one entry per field
 * with its offset, size, kind, accepted range and a function that points at the matching SavedGame
 * member. The encoder and decoder both walk that table in file order and dispatch on the kind, so
 * changing the file means editing BuildLayout and nothing else. Decoding fills a fresh record and
 * stops at the first field whose bytes fail their check. CheckSavedGame then tests the fields
 * against each other, and only a record that passes is returned. Two path helpers store the lake
 * path relative to the game folder and rebuild it on load.
 */
#include "tournament/SavedGameFormat.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

#include "shell/Text1252.h"
#include "tournament/Counters.h"
#include "tournament/Real48.h"

namespace lwk {

namespace {

using Kind = SavedFieldKind;
using G = SavedGame;

// With kNoInt these are the int32 limits, so an Int field left at its default range accepts any
// value its four bytes can hold.
constexpr double kAnyInt = std::numeric_limits<std::int32_t>::max();
constexpr double kNoInt = std::numeric_limits<std::int32_t>::min();
// Upper bound for every tally and tick field.
constexpr double kCountMax = kCounterLimit;  // counters never go below 0 and stop at their limit
// A lake is 200 cells on a side: cells run 0 to 199, and kPixelMax is 6400.
constexpr int kLakeCells = 200;
// Pixel positions are relative to the lake view; a whole lake's width either
// way covers any of them and keeps the arithmetic on them far from overflow.
constexpr double kPixelMax = kLakeCells * 32;
constexpr double kCellMax = kLakeCells - 1;
constexpr double kPoundsMax = 1000;  // one fish
constexpr double kTotalMax = 10000;  // a livewell or a day's weight
constexpr double kDollarsMax = kExpensesLimit;
// Bait and colour indices run 0 to 53 and 0 to 29 here. CheckSavedGame then narrows them to the
// counts of the chosen drawer.
constexpr int kMaxBaits = 54;
constexpr int kMaxColors = 30;

// The members a field of the table reads and writes.
template <auto M>
SavedFieldRef Member(G& g, int) {
  return &(g.*M);
}
template <auto M>
SavedFieldRef LiveWellMember(G& g, int i) {
  // The index comes from the loop in BuildLayout that registered the field, so it stays within the
  // array.
  return &(g.LiveWell[static_cast<std::size_t>(i)].*M);
}
template <auto M>
SavedFieldRef RodMember(G& g, int i) {
  return &(g.RodSetups[static_cast<std::size_t>(i)].*M);
}
template <auto M>
SavedFieldRef LunkerMember(G& g, int d) {
  return &(g.DayLunker[static_cast<std::size_t>(d)].*M);
}
template <auto M>
SavedFieldRef WeatherMember(G& g, int d) {
  return &(g.WeatherForecast[static_cast<std::size_t>(d)].*M);
}
SavedFieldRef PlayerDayWeight(G& g, int d) {
  return &g.PlayerDayWeight[static_cast<std::size_t>(d)];
}
SavedFieldRef AnglerName(G& g, int k) {
  return &g.TournamentField[static_cast<std::size_t>(k)].Name;
}
// One function per day, since a SavedFieldMember has only the angler's index to pass.
template <int D>
SavedFieldRef AnglerDayWeight(G& g, int k) {
  return &g.TournamentField[static_cast<std::size_t>(k)].DayWeight[D];
}

// Capacity of the table. The builder writes to fields[count++], so the layout must keep its field
// count at or below this.
constexpr int kMaxFields = 512;

struct Layout {
  std::array<SavedGameField, kMaxFields> fields{};
  int count = 0;
};

// Fills the table in file order; In() names the group and element of the
// next field.
class LayoutBuilder {
 public:
  Layout layout;

  // Sets the group and element for the next Add only, because Add clears them again. Each grouped
  // field therefore needs its own In call, as the loops below make.
  constexpr LayoutBuilder& In(std::string_view group, int index) {
    group_ = group;
    index_ = index;
    return *this;
  }
  constexpr void Int(std::string_view name, int offset, SavedFieldMember m, double min = kNoInt, double max = kAnyInt) {
    Add(name, offset, 4, Kind::Int32, min, max, false, m);
  }
  // With none set, 255 is accepted in addition to min..max.
  constexpr void Byte(std::string_view name, int offset, SavedFieldMember m, double min = 0, double max = 255,
                      bool none = false) {
    Add(name, offset, 1, Kind::Byte, min, max, none, m);
  }
  constexpr void Bool(std::string_view name, int offset, SavedFieldMember m) {
    Add(name, offset, 1, Kind::Bool, 0, 1, false, m);
  }
  constexpr void Real48(std::string_view name, int offset, SavedFieldMember m, double min, double max) {
    Add(name, offset, 6, Kind::Real48, min, max, false, m);
  }
  constexpr void Double(std::string_view name, int offset, SavedFieldMember m, double min, double max) {
    Add(name, offset, 8, Kind::Double, min, max, false, m);
  }
  // The size includes the length byte, so at most size - 1 characters fit: 66 bytes hold 65
  // characters.
  constexpr void Text(std::string_view name, int offset, int size, SavedFieldMember m) {
    Add(name, offset, size, Kind::Text, 0, static_cast<double>(size - 1), false, m);
  }
  // Unused fields carry no member. EncodeField and DecodeField return before calling it.
  constexpr void Unused(int offset, int size) { Add("alignment", offset, size, Kind::Unused, 0, 0, false, nullptr); }

 private:
  constexpr void Add(std::string_view name, int offset, int size, Kind kind, double min, double max, bool none,
                     SavedFieldMember m) {
    layout.fields[static_cast<std::size_t>(layout.count++)] =
        SavedGameField{group_, index_, name, offset, size, kind, min, max, none, m};
    group_ = {};
    index_ = -1;
  }
  std::string_view group_;
  int index_ = -1;
};

// Offsets are written out by hand. CoversTheRecordOnce below rejects any gap, overlap or wrong
// total at compile time.
constexpr Layout BuildLayout() {
  LayoutBuilder b;
  b.Int("DayTimeLeft", 0, Member<&G::DayTimeLeft>, 0, 28800);
  b.Int("BoatX", 4, Member<&G::BoatX>, -kPixelMax, kPixelMax);
  b.Int("BoatY", 8, Member<&G::BoatY>, -kPixelMax, kPixelMax);
  b.Int("BowProbeX", 12, Member<&G::BowProbeX>, -kPixelMax, kPixelMax);
  b.Int("BowProbeY", 16, Member<&G::BowProbeY>, -kPixelMax, kPixelMax);
  b.Int("BoatHeading", 20, Member<&G::BoatHeading>, 0, 7);
  b.Int("SternProbeX", 24, Member<&G::SternProbeX>, -kPixelMax, kPixelMax);
  b.Int("SternProbeY", 28, Member<&G::SternProbeY>, -kPixelMax, kPixelMax);
  b.Int("ThrottleSetting", 32, Member<&G::ThrottleSetting>, 0, 20);
  b.Int("StartThrottleSetting", 36, Member<&G::StartThrottleSetting>);
  // 0 once the outboard or the paddle has been chosen, else the motor's 1 ... 3.
  b.Int("TrollSpeed", 40, Member<&G::TrollSpeed>, 0, 3);
  b.Int("BaitX", 44, Member<&G::BaitX>, -kPixelMax, kPixelMax);
  b.Int("BaitY", 48, Member<&G::BaitY>, -kPixelMax, kPixelMax);
  b.Bool("FishOn", 52, Member<&G::FishOn>);
  // Pads so the 6-byte reals start at 54.
  b.Unused(53, 1);
  b.Real48("FuelLevel", 54, Member<&G::FuelLevel>, 0, 100);
  b.Real48("TrollBatteryCharge", 60, Member<&G::TrollBatteryCharge>, 0, 100);
  b.Real48("MainBatteryCharge", 66, Member<&G::MainBatteryCharge>, 0, 100);
  b.Bool("DepthFinderOn", 72, Member<&G::DepthFinderOn>);
  b.Bool("LifeJacketOn", 73, Member<&G::LifeJacketOn>);
  b.Unused(74, 2);
  // Loading raises a negative first visible column or row to 0.
  b.Int("PrevLeftCol", 76, Member<&G::PrevLeftCol>, -kLakeCells, kCellMax);
  b.Int("PrevTopRow", 80, Member<&G::PrevTopRow>, -kLakeCells, kCellMax);
  b.Int("ViewTopRow", 84, Member<&G::ViewTopRow>, -kLakeCells, kCellMax);
  b.Int("ViewLeftCol", 88, Member<&G::ViewLeftCol>, -kLakeCells, kCellMax);
  b.Bool("TrollingOn", 92, Member<&G::TrollingOn>);
  b.Bool("PaddleOn", 93, Member<&G::PaddleOn>);
  b.Bool("OutboardOn", 94, Member<&G::OutboardOn>);
  b.Text("LakeName", 95, 66, Member<&G::LakeName>);
  b.Text("LakeMapPath", 161, 66, Member<&G::LakeMapPath>);
  b.Text("LakeFilePath", 227, 66, Member<&G::LakeFilePath>);
  b.Byte("BoatCol", 293, Member<&G::BoatCol>, 0, kCellMax);
  b.Byte("BoatRow", 294, Member<&G::BoatRow>, 0, kCellMax);
  b.Byte("BowCol", 295, Member<&G::BowCol>, 0, kCellMax);
  b.Byte("BowRow", 296, Member<&G::BowRow>, 0, kCellMax);
  b.Byte("SternCol", 297, Member<&G::SternCol>, 0, kCellMax);
  b.Byte("SternRow", 298, Member<&G::SternRow>, 0, kCellMax);
  b.Byte("BaitCol", 299, Member<&G::BaitCol>, 0, kCellMax);
  b.Byte("BaitRow", 300, Member<&G::BaitRow>, 0, kCellMax);
  b.Bool("AeratorOn", 301, Member<&G::AeratorOn>);
  b.Unused(302, 2);
  // Five 12-byte places: an 8-byte weight, species, alive and 2 pad bytes. 304 + 5 × 12 = 364,
  // where LiveWellCount begins.
  for (int i = 0; i < 5; ++i) {
    const int at = 304 + 12 * i;
    b.In("LiveWell", i).Double("Weight", at, LiveWellMember<&SavedLiveWellSlot::Weight>, 0, kPoundsMax);
    b.In("LiveWell", i).Byte("Species", at + 8, LiveWellMember<&SavedLiveWellSlot::Species>, 0, 2, true);
    b.In("LiveWell", i).Bool("Alive", at + 9, LiveWellMember<&SavedLiveWellSlot::Alive>);
    b.Unused(at + 10, 2);
  }
  b.Int("LiveWellCount", 364, Member<&G::LiveWellCount>, 0, 5);
  // Sixteen 16-byte rods from 368: 368 + 256 = 624, where CurrentRod begins.
  for (int i = 0; i < 16; ++i) {
    const int at = 368 + 16 * i;
    b.In("RodSetups", i).Int("Drawer", at, RodMember<&SavedRodSetup::Drawer>, -1, 6);
    b.In("RodSetups", i).Int("Bait", at + 4, RodMember<&SavedRodSetup::Bait>, -1, kMaxBaits - 1);
    b.In("RodSetups", i).Int("Color", at + 8, RodMember<&SavedRodSetup::Color>, -1, kMaxColors - 1);
    b.In("RodSetups", i).Byte("Spare", at + 12, RodMember<&SavedRodSetup::Spare>);
    b.Unused(at + 13, 3);
  }
  b.Byte("CurrentRod", 624, Member<&G::CurrentRod>, 0, 15, true);
  b.Byte("CurrentDrawer", 625, Member<&G::CurrentDrawer>, 0, 6, true);
  b.Byte("CurrentBait", 626, Member<&G::CurrentBait>, 0, kMaxBaits - 1, true);
  b.Byte("CurrentColor", 627, Member<&G::CurrentColor>, 0, kMaxColors - 1, true);
  b.Byte("PlayLevel", 628, Member<&G::PlayLevel>, 0, 3);
  b.Byte("RetreiveType", 629, Member<&G::RetreiveType>, 0, 4);
  b.Bool("MainBatteryDeadShown", 630, Member<&G::MainBatteryDeadShown>);
  b.Bool("RearCast", 631, Member<&G::RearCast>);
  b.Bool("StopGoPhase", 632, Member<&G::StopGoPhase>);
  b.Byte("GraphColumn", 633, Member<&G::GraphColumn>);
  b.Byte("GraphBottomY", 634, Member<&G::GraphBottomY>);
  b.Unused(635, 1);
  b.Int("GraphFishCol", 636, Member<&G::GraphFishCol>);
  b.Int("GraphFishRow", 640, Member<&G::GraphFishRow>);
  b.Byte("FormulaCastsLeft", 644, Member<&G::FormulaCastsLeft>, 0, 11);
  b.Bool("CastInFlight", 645, Member<&G::CastInFlight>);
  b.Bool("FormulaSpent", 646, Member<&G::FormulaSpent>);
  b.Bool("BoatStuck", 647, Member<&G::BoatStuck>);
  b.Bool("RetreiveStepDone", 648, Member<&G::RetreiveStepDone>);
  b.Unused(649, 3);
  b.Int("CastCount", 652, Member<&G::CastCount>, 0, kCountMax);
  b.Int("CitationCount", 656, Member<&G::CitationCount>, 0, kCountMax);
  // The gear at the collision (0 Forward, 2 Reverse) or the heading 0 ... 7.
  b.Byte("StuckMode", 660, Member<&G::StuckMode>, 0, 7);
  b.Unused(661, 1);  // reserved, written as 0
  b.Byte("StrikingSlot", 662, Member<&G::StrikingSlot>, 0, 5);
  b.Bool("ClockRunning", 663, Member<&G::ClockRunning>);
  b.Bool("HourWarningGiven", 664, Member<&G::HourWarningGiven>);
  b.Byte("TournamentDay", 665, Member<&G::TournamentDay>, 0, 2);
  b.Unused(666, 2);
  b.Double("LiveWellTotal", 668, Member<&G::LiveWellTotal>, 0, kTotalMax);
  b.Double("DayExpenses", 676, Member<&G::DayExpenses>, 0, kDollarsMax);
  // The field name is empty, so name() gives "PlayerDayWeight[1]" with no member part.
  for (int d = 0; d < 3; ++d) b.In("PlayerDayWeight", d).Double("", 684 + 8 * d, PlayerDayWeight, 0, kTotalMax);
  // The static name and member tables let the inner loop pick a day with a runtime index.
  constexpr std::array<std::string_view, 3> kDayWeightNames{"DayWeight[0]", "DayWeight[1]", "DayWeight[2]"};
  constexpr std::array<SavedFieldMember, 3> kDayWeights{AnglerDayWeight<0>, AnglerDayWeight<1>, AnglerDayWeight<2>};
  // 41 entries of 48 bytes each: a 21-byte name, 3 pad bytes and three doubles. 708 + 41 × 48 =
  // 2676, where DayLunker begins.
  for (int k = 0; k < kSavedFieldSize; ++k) {
    const int at = 708 + 48 * k;
    b.In("TournamentField", k).Text("Name", at, 21, AnglerName);
    b.Unused(at + 21, 3);
    for (std::size_t d = 0; d < 3; ++d)
      b.In("TournamentField", k)
          .Double(kDayWeightNames[d], at + 24 + 8 * static_cast<int>(d), kDayWeights[d], 0, kTotalMax);
  }
  // Entries of 32 bytes: an 8-byte weight, a 21-byte name and 3 pad bytes. The third is 29 bytes,
  // ending at 2769.
  for (int d = 0; d < 3; ++d) {
    const int at = 2676 + 32 * d;
    b.In("DayLunker", d).Double("Weight", at, LunkerMember<&SavedLunkerEntry::Weight>, 0, kPoundsMax);
    b.In("DayLunker", d).Text("Name", at + 8, 21, LunkerMember<&SavedLunkerEntry::Name>);
    if (d < 2) b.Unused(at + 29, 3);  // the third entry is packed: AnglerName follows at once
  }
  // 2769 + 21 = 2790. Two pad bytes then bring the next Int to 2792.
  b.Text("AnglerName", 2769, 21, Member<&G::AnglerName>);
  b.Unused(2790, 2);
  b.Int("AeratorTicks", 2792, Member<&G::AeratorTicks>, 0, kCountMax);
  b.Int("LiveWellTicks", 2796, Member<&G::LiveWellTicks>, 0, kCountMax);
  b.Bool("LifeJacketWarned", 2800, Member<&G::LifeJacketWarned>);
  b.Unused(2801, 3);
  b.Int("BassCaught", 2804, Member<&G::BassCaught>, 0, kCountMax);
  b.Int("BassCulled", 2808, Member<&G::BassCulled>, 0, kCountMax);
  b.Int("NonBassCaught", 2812, Member<&G::NonBassCaught>, 0, kCountMax);
  b.Int("ShortFishCaught", 2816, Member<&G::ShortFishCaught>, 0, kCountMax);
  b.Int("LinesBroken", 2820, Member<&G::LinesBroken>, 0, kCountMax);
  b.Int("StrikesMissed", 2824, Member<&G::StrikesMissed>, 0, kCountMax);
  b.Int("FishLost", 2828, Member<&G::FishLost>, 0, kCountMax);
  // Three 6-byte forecasts from 2832 end at 2850. Two pad bytes complete the 2852.
  for (int d = 0; d < 3; ++d) {
    const int at = 2832 + 6 * d;
    b.In("WeatherForecast", d).Byte("AirTemp", at, WeatherMember<&WeatherRecord::AirTemp>, 40, 90);
    b.In("WeatherForecast", d).Byte("WaterTemp", at + 1, WeatherMember<&WeatherRecord::WaterTemp>, 40, 83);
    b.In("WeatherForecast", d).Byte("Sky", at + 2, WeatherMember<&WeatherRecord::Sky>, 0, 3);
    b.In("WeatherForecast", d).Byte("WindSpeed", at + 3, WeatherMember<&WeatherRecord::WindSpeed>, 1, 30);
    b.In("WeatherForecast", d).Byte("WindDir", at + 4, WeatherMember<&WeatherRecord::WindDir>, 0, 7);
    b.In("WeatherForecast", d).Byte("WaterClarity", at + 5, WeatherMember<&WeatherRecord::WaterClarity>, 0, 2);
  }
  b.Unused(2850, 2);
  return b.layout;
}

// Evaluated during compilation, so the table costs nothing at run time and the static_assert can
// inspect it.
constexpr Layout kLayout = BuildLayout();

// Every byte of the record once, in order.
constexpr bool CoversTheRecordOnce(const Layout& layout) {
  int next = 0;
  for (int i = 0; i < layout.count; ++i) {
    const SavedGameField& f = layout.fields[static_cast<std::size_t>(i)];
    if (f.offset != next || f.size <= 0) return false;
    next += f.size;
  }
  return next == kSavedGameSize;
}
static_assert(CoversTheRecordOnce(kLayout), "the saved game's layout must cover its 2852 bytes once, in order");

// Least significant byte first, whatever the host's byte order.
void PutU32(std::uint8_t* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}
std::uint32_t GetU32(const std::uint8_t* at) {
  std::uint32_t v = 0;
  // Folds from the top byte down. Bytes 20 70 00 00 (hex) read as 0x7020 = 28704.
  for (int i = 3; i >= 0; --i) v = (v << 8) | at[i];
  return v;
}
void PutU64(std::uint8_t* at, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) at[i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}
std::uint64_t GetU64(const std::uint8_t* at) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | at[i];
  return v;
}

// Whatever the locale: "2.5", never "2,5".
std::string Number(double v) {
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  return std::string(buf, end);
}

// For example: "BoatHeading at offset 20 is 9, outside 0 to 7".
std::string OutOfRange(const SavedGameField& f, double v) {
  std::string text = f.name() + " at offset " + std::to_string(f.offset) + " is " + Number(v) + ", outside " +
                     Number(f.min) + " to " + Number(f.max);
  if (f.noneAllowed) text += " (or 255, none)";
  return text;
}

bool InRange(const SavedGameField& f, double v) {
  return v >= f.min && v <= f.max;
}

// Decodes one field into the record; the problem when the bytes do not make
// a value the game can use.
std::optional<std::string> DecodeField(const SavedGameField& f, const std::uint8_t* at, SavedGame& g) {
  if (f.kind == Kind::Unused) return std::nullopt;
  const SavedFieldRef ref = f.member(g, f.index);
  switch (f.kind) {
    case Kind::Int32: {
      // Reinterprets the bits as two's complement: FF FF FF FF reads as -1, which RodSetups fields
      // accept as "none".
      const auto v = static_cast<std::int32_t>(GetU32(at));
      if (!InRange(f, v)) return OutOfRange(f, v);
      *std::get<std::int32_t*>(ref) = v;
      return std::nullopt;
    }
    case Kind::Byte: {
      const std::uint8_t v = at[0];
      // 255 passes here only when the layout marked the field with none; CurrentRod accepts it,
      // PlayLevel does not.
      if (!InRange(f, v) && !(f.noneAllowed && v == 255)) return OutOfRange(f, v);
      *std::get<std::uint8_t*>(ref) = v;
      return std::nullopt;
    }
    case Kind::Bool:
      // Only 0 and 1 are accepted, so a saved flag reads back exactly as written.
      if (at[0] > 1) return OutOfRange(f, at[0]);
      *std::get<bool*>(ref) = at[0] == 1;
      return std::nullopt;
    case Kind::Real48: {
      Real48Bytes r{};
      std::memcpy(r.data(), at, r.size());
      const double v = DecodeReal48(r);
      if (!InRange(f, v)) return OutOfRange(f, v);
      *std::get<double*>(ref) = v;
      return std::nullopt;
    }
    case Kind::Double: {
      const double v = std::bit_cast<double>(GetU64(at));
      // NaN compares false against both bounds. This check gives NaN and infinities their own
      // message instead of a range report.
      if (!std::isfinite(v)) return f.name() + " at offset " + std::to_string(f.offset) + " is not a number";
      if (!InRange(f, v)) return OutOfRange(f, v);
      *std::get<double*>(ref) = v;
      return std::nullopt;
    }
    case Kind::Text: {
      const int length = at[0];
      // For LakeName (66 bytes), a length byte above 65 is refused rather than cut short.
      if (length > f.size - 1)
        return f.name() + " at offset " + std::to_string(f.offset) + " claims " + std::to_string(length) +
               " characters, its field holds " + std::to_string(f.size - 1);
      *std::get<std::string*>(ref) =
          FromWindows1252(std::string_view(reinterpret_cast<const char*>(at + 1), static_cast<std::size_t>(length)));
      return std::nullopt;
    }
    case Kind::Unused:
      return std::nullopt;
  }
  // Reached only by a value outside the enumeration.
  return std::nullopt;
}

// Writes into a buffer zeroed by EncodeSavedGame, so untouched bytes, including those after a
// text's characters, stay 0.
void EncodeField(const SavedGameField& f, SavedGame& g, std::uint8_t* at) {
  if (f.kind == Kind::Unused) return;  // alignment stays 0
  const SavedFieldRef ref = f.member(g, f.index);
  switch (f.kind) {
    case Kind::Int32:
      // A negative value is written as its two's complement bits, which GetU32 and the cast in
      // DecodeField turn back into the same value.
      PutU32(at, static_cast<std::uint32_t>(*std::get<std::int32_t*>(ref)));
      break;
    case Kind::Byte:
      at[0] = *std::get<std::uint8_t*>(ref);
      break;
    case Kind::Bool:
      at[0] = *std::get<bool*>(ref) ? 1 : 0;
      break;
    case Kind::Real48: {
      const Real48Bytes r = EncodeReal48(*std::get<double*>(ref));
      std::memcpy(at, r.data(), r.size());
      break;
    }
    case Kind::Double:
      PutU64(at, std::bit_cast<std::uint64_t>(*std::get<double*>(ref)));
      break;
    case Kind::Text: {
      // The cap of size - 1 keeps the length below the field's limit, so the copy never reaches
      // the next field.
      const std::string bytes = ToWindows1252(*std::get<std::string*>(ref), static_cast<std::size_t>(f.size - 1));
      at[0] = static_cast<std::uint8_t>(bytes.size());
      std::memcpy(at + 1, bytes.data(), bytes.size());
      break;
    }
    case Kind::Unused:
      break;
  }
}

// Empty means all three are -1. Otherwise the drawer must be 0..6, which also bounds the table
// lookups, and bait and colour must be below that drawer's counts. A partly empty setup such as
// Drawer 2 with Bait -1 fails.
bool RodSetupValid(const SavedRodSetup& r) {
  if (r.Drawer == -1 && r.Bait == -1 && r.Color == -1) return true;
  if (r.Drawer < 0 || r.Drawer > 6) return false;
  const auto d = static_cast<std::size_t>(r.Drawer);
  return r.Bait >= 0 && r.Bait < kDrawerBaitCounts[d] && r.Color >= 0 && r.Color < kDrawerColourCounts[d];
}

}  // namespace

// "LiveWell[2].Species" for a grouped field, "PlayerDayWeight[1]" when the field name is empty,
// "DayTimeLeft" for a plain field.
std::string SavedGameField::name() const {
  if (group.empty()) return std::string(field);
  std::string text = std::string(group) + "[" + std::to_string(index) + "]";
  if (!field.empty()) text += "." + std::string(field);
  return text;
}

// Only the first count entries; the rest of the fixed array is left default.
std::span<const SavedGameField> SavedGameLayout() {
  return {kLayout.fields.data(), static_cast<std::size_t>(kLayout.count)};
}

// Value-initialised to zeros, so alignment bytes come out 0 without being written.
SavedGameBytes EncodeSavedGame(const SavedGame& game) {
  SavedGameBytes bytes{};
  // The layout hands out pointers into a record it may write to; encoding
  // only reads through them.
  SavedGame& g = const_cast<SavedGame&>(game);
  for (const SavedGameField& f : SavedGameLayout()) EncodeField(f, g, bytes.data() + f.offset);
  return bytes;
}

std::optional<std::string> CheckSavedGame(const SavedGame& g) {
  for (std::size_t i = 0; i < g.LiveWell.size(); ++i) {
    const SavedLiveWellSlot& s = g.LiveWell[i];
    // 255 marks an empty place, which must weigh exactly 0.
    if (s.Species == 255 && s.Weight != 0.0)
      return "LiveWell[" + std::to_string(i) + "] is empty but holds a weight of " + Number(s.Weight);
    // Species above 2, including 255, means no bass.
    if (s.Weight > 0.0 && s.Species > 2) return "LiveWell[" + std::to_string(i) + "] holds a weight but no bass";
  }
  // The livewell fills from its first place: the count names exactly the
  // places that hold a fish.
  for (std::size_t i = 0; i < g.LiveWell.size(); ++i) {
    // LiveWellCount is range-checked to 0..5. With a count of 2, places 0 and 1 must weigh more
    // than 0, and places 2 to 4 must weigh 0.
    const bool counted = static_cast<std::int64_t>(i) < g.LiveWellCount;
    if (counted != (g.LiveWell[i].Weight > 0.0))
      return "LiveWellCount is " + std::to_string(g.LiveWellCount) + " but LiveWell[" + std::to_string(i) + "] " +
             (counted ? "is empty" : "holds a fish");
  }
  for (std::size_t i = 0; i < g.RodSetups.size(); ++i)
    if (!RodSetupValid(g.RodSetups[i]))
      return "RodSetups[" + std::to_string(i) + "] is neither empty nor a bait and colour of its drawer";
  // Without a drawer, bait and colour must both be 255. With a drawer, each may be 255 or an index
  // within that drawer.
  if (g.CurrentDrawer == 255) {
    if (g.CurrentBait != 255 || g.CurrentColor != 255) return "CurrentBait or CurrentColor is set without a drawer";
  } else {
    const std::size_t d = g.CurrentDrawer;
    if (g.CurrentBait != 255 && g.CurrentBait >= kDrawerBaitCounts[d])
      return "CurrentBait " + std::to_string(g.CurrentBait) + " is not a bait of drawer " + std::to_string(d);
    if (g.CurrentColor != 255 && g.CurrentColor >= kDrawerColourCounts[d])
      return "CurrentColor " + std::to_string(g.CurrentColor) + " is not a colour of drawer " + std::to_string(d);
  }
  return std::nullopt;
}

// The size is checked first, so every field's offset is inside the buffer. Range errors come
// before the cross-field checks, and the first problem found is the one reported.
SavedGameResult DecodeSavedGame(std::span<const std::uint8_t> bytes) {
  SavedGameResult result;
  if (bytes.size() != static_cast<std::size_t>(kSavedGameSize)) {
    result.error =
        "a saved game is " + std::to_string(kSavedGameSize) + " bytes, this file has " + std::to_string(bytes.size());
    return result;
  }
  // A fresh record: a failed load never touches a game the caller already holds.
  SavedGame g;
  for (const SavedGameField& f : SavedGameLayout()) {
    if (auto problem = DecodeField(f, bytes.data() + f.offset, g)) {
      result.error = std::move(*problem);
      return result;
    }
  }
  if (auto problem = CheckSavedGame(g)) {
    result.error = std::move(*problem);
    return result;
  }
  result.game = std::move(g);
  return result;
}

// Treats the characters as raw bytes of the file.
SavedGameResult DecodeSavedGame(std::string_view bytes) {
  return DecodeSavedGame(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// Both paths are normalised before comparing, so segments like "a/../b" do not hide that the lake
// lies inside the game folder.
std::optional<std::string> StoredLakePath(const std::string& lakePath, const std::string& gameDir) {
  namespace fs = std::filesystem;
  const fs::path lake = fs::path(lakePath).lexically_normal();
  std::string stored = lake.string();
  if (!gameDir.empty()) {
    fs::path folder = fs::path(gameDir).lexically_normal();
    // A normalised "dir/" keeps an empty filename. Taking its parent yields "dir", which
    // lexically_relative compares correctly.
    if (folder.has_relative_path() && !folder.has_filename()) folder = folder.parent_path();  // "dir/" is "dir"
    const fs::path relative = lake.lexically_relative(folder);
    // An empty result means no relative form exists (for example, a different root), and a leading
    // ".." means the lake lies outside the folder; both keep the whole path. With gameDir "/game/"
    // and lake "/game/lakes/a.lak", the stored path is "lakes/a.lak".
    if (!relative.empty() && *relative.begin() != "..") stored = relative.string();
  }
  // The field holds Windows-1252 characters only; anything the code page
  // lacks would come back as "?" and name another file.
  const std::string bytes = ToWindows1252(stored);
  // The round trip catches any character that converts to "?", and the size check measures
  // Windows-1252 bytes against the field's 65.
  if (bytes.size() > static_cast<std::size_t>(kSavedPathMax) || FromWindows1252(bytes) != stored) return std::nullopt;
  return stored;
}

std::string LakePathFromStored(const std::string& stored, const std::string& gameDir) {
  namespace fs = std::filesystem;
  const fs::path p(stored);
  // An absolute path is used as stored. With no game folder, a relative path is left to resolve
  // against the current directory.
  if (p.is_absolute() || gameDir.empty()) return stored;
  return (fs::path(gameDir) / p).lexically_normal().string();
}

}  // namespace lwk
