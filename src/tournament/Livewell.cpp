/*
 * Handles a landed fish and the livewell that holds the day's catch. LandFish decides whether a
 * fish is released, added or culled, and SortLiveWell keeps the five places heaviest first with
 * their total. The livewell picture in g.tour.LiveWellImage is rebuilt from a background plus one
 * sprite per filled place, at the positions kept in FishSpritePos. While the window is open, the
 * livewell timer animates the fish and the aerator spray. LoadLiveWellPictures fills the pictures
 * these drawings take, and RestoreBackground falls back to a plain fill when a background is
 * missing.
 */
#include "tournament/Livewell.h"

#include <QPainter>
#include <charconv>
#include <utility>

#include "shell/Files.h"
#include "shell/Game.h"
#include "tournament/Counters.h"
#include "tournament/Records.h"
#include "tournament/RecordsFile.h"

namespace lwk {

namespace {

constexpr std::uint8_t kSmallmouth = 1;
constexpr std::uint8_t kLastWeighable = 2;  // 0..2 are the bass that can be weighed in

// There are twelve frames, and FishPictureIndex picks one as the size class (0..2), plus 3 when
// facing left, plus 6 for Smallmouth, so Largemouth and Spotted share the first six.
const char* const kFishPictureNames[12] = {"SmLMr", "MedLMr", "BigLMr", "SmLMl", "MedLMl", "BigLMl",
                                           "SmSMr", "MedSMr", "BigSMr", "SmSMl", "MedSMl", "BigSMl"};

// Fixed notation with two decimals, "." whatever the locale.
std::string Fixed2(double v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  return std::string(buf, res.ptr);
}

int SizeClass(double weight) {
  // Below 2.5 lb is small (0), below 6 lb is medium (1), and anything heavier is big (2); for
  // example, 4.0 lb gives 1.
  return weight < 2.5 ? 0 : weight < 6 ? 1 : 2;
}

const QImage& Background(const Game& g) {
  return g.pictures.single(g.tour.AeratorOn ? "LWrun" : "LWnormal");
}

// The livewell picture back to its background: the aerator's water or still water.
void RestoreBackground(Game& g) {
  const QImage& bg = Background(g);
  // Only a background of exactly the livewell's size is copied, and anything else gives a plain
  // fill, so the picture always has kLiveWellW x kLiveWellH pixels; copy() keeps the stored
  // background untouched by fish drawn later.
  if (bg.width() == kLiveWellW && bg.height() == kLiveWellH) {
    g.tour.LiveWellImage = bg.copy();
  } else {
    g.tour.LiveWellImage = QImage(kLiveWellW, kLiveWellH, QImage::Format_RGB32);
    g.tour.LiveWellImage.fill(qRgb(0x30, 0x60, 0x80));
  }
}

void DrawFish(Game& g, int index, int x, int y) {
  const SpriteSet& set = g.pictures.fishPictures;
  // An index outside the frames draws nothing.
  if (index >= 0 && static_cast<size_t>(index) < set.frames.size())
    set.draw(g.tour.LiveWellImage, x, y, static_cast<size_t>(index));
}

// One step of a swimming fish along one axis: r = 0 drifts up the axis
// unless it is past `high`, r = 1 drifts down unless it is at `low`.
std::uint8_t Drift(Game& g, std::uint8_t v, int low, int high) {
  int p = v;
  if (g.Random(2) == 0) {
    if (p < high)
      p += g.Random(5);
    else
      p -= g.Random(5);
  } else {
    if (p > low)
      p -= g.Random(5);
    else
      p += g.Random(5);
  }
  // The clamp keeps a step near either edge from wrapping in the uint8_t.
  return static_cast<std::uint8_t>(std::clamp(p, 0, 255));
}

}  // namespace

std::string LandedSpeciesName(Game& g, std::uint8_t species) {
  static const char* const kNames[10] = {"Largemouth",    "Smallmouth", "Spotted Bass", "Striped Bass", "White Bass",
                                         "Northern Pike", "Pickerel",   "Drum",         "Bowfin",       "Walleye"};
  // Codes 0..9 have fixed names, kPanfish draws a name at random on each call, and any other code
  // gives an empty name.
  if (species < 10) return kNames[species];
  if (species != kPanfish) return "";
  if (g.Random(100) == 0) return "Catfish";
  if (g.Random(4) == 0) return "Crappie";
  if (g.Random(4) == 0) return "Rock Bass";
  return "Bluegill";
}

std::string LiveWellSpeciesName(std::uint8_t species) {
  static const char* const kNames[3] = {"Largemouth", "Smallmouth", "Spotted"};
  return species <= kLastWeighable ? kNames[species] : "";
}

int FishPictureIndex(double weight, std::uint8_t species, bool facingLeft) {
  return SizeClass(weight) + (facingLeft ? 3 : 0) + (species == kSmallmouth ? 6 : 0);
}

void LandFish(Game& g, std::uint8_t species, double weight) {
  TournamentState& t = g.tour;
  const std::string name = LandedSpeciesName(g, species);

  // The checks run in this order, so a non-bass is released whatever its weight and counts only as
  // NonBassCaught, never as BassCaught.
  if (species > kLastWeighable) {
    g.PlayMessage(BoxKind::Plain, "You've managed to land the fish, but\runfortunately it's a " + name +
                                      ", which you\rcannot weigh in!");
    CountUp(t.stats.NonBassCaught);
    g.fishing.trace.fate = CatchFate::ReleasedNotBass;
    return;
  }
  // A short bass counts both as short and as a bass caught.
  if (weight < kLegalWeight) {
    g.PlayMessage(BoxKind::Plain, "This fish is smaller than the legal size\rof 12 inches so it must be released.");
    CountUp(t.stats.ShortFishCaught);
    CountUp(t.stats.BassCaught);
    g.fishing.trace.fate = CatchFate::ReleasedShort;
    return;
  }
  // Because the places are sorted heaviest first, the last place is the lightest fish or empty
  // (weight 0); with 5, 4, 3, 2.5 and 2.1 lb held, a 2.1 lb fish is released and a 2.2 lb fish
  // replaces the 2.1.
  LiveWellSlot& lightest = t.LiveWell[kLiveWellPlaces - 1];
  if (weight <= lightest.Weight) {
    g.PlayMessage(BoxKind::Plain,
                  "This fish is the same size or smaller than the smallest\rfish you have. Sadly, you release it.");
    CountUp(t.stats.BassCaught);
    g.fishing.trace.fate = CatchFate::ReleasedNoHeavier;
    return;
  }

  CountUp(t.stats.BassCaught);
  // A weight of 0 in the last place means a free place, so the fish is added without culling.
  g.fishing.trace.fate = lightest.Weight == 0 ? CatchFate::IntoLiveWell : CatchFate::Culled;
  if (lightest.Weight == 0) {
    g.PlayMessage(BoxKind::Plain, "You have landed the fish!\rIt's a " + Fixed2(weight) + " lb. " + name +
                                      ".\r\rAdding fish to Livewell.");
  } else {
    g.PlayMessage(BoxKind::Plain, "You have landed the fish!\rCulling smaller fish. Adding " + Fixed2(weight) +
                                      " lb. " + name + "\rto Livewell.");
    CountUp(t.stats.BassCulled);
  }
  // The culled fish, if any, is simply replaced.
  lightest = {weight, species, true};
  // The count stops at five, so a cull keeps it at five.
  if (t.LiveWellCount < kLiveWellPlaces) ++t.LiveWellCount;
  ChargeTime(g, kLandingCharge);

  // The new fish's picture at a place of its own.
  const int index = FishPictureIndex(weight, species, false);
  const int x = 5 + g.Random(100);
  const int y = 20 + g.Random(70);
  // The picture may not exist yet, so it gets its background before the fish is drawn onto it.
  if (t.LiveWellImage.isNull()) RestoreBackground(g);
  DrawFish(g, index, x, y);
  // The position is stored before the sort below, and SortLiveWell moves the slots but not
  // FishSpritePos; LiveWellFormShow picks fresh positions for every filled place when the window
  // opens.
  t.FishSpritePos[static_cast<size_t>(t.LiveWellCount - 1)] = {static_cast<std::uint8_t>(x),
                                                               static_cast<std::uint8_t>(y)};

  SortLiveWell(g);

  // The table is sorted first because CheckBigFishRecord compares against its last entry as the
  // lightest.
  SortBigFishRecords(t.records.BigFishRecords);
  if (CheckBigFishRecord(g, species, weight)) {
    g.PlayMessage(BoxKind::Plain,
                  "This fish is one of the TOP TEN fish\rever caught!\r\rAdding it to the all-time records!");
    SaveBigFishRecords(g);
    if (g.listener) g.listener->RecordSet({g.CurrentSession(), RecordKind::BigFish, weight, species});
  }
  g.Changed();
}

void SortLiveWell(Game& g) {
  auto& w = g.tour.LiveWell;
  // Swapping whenever w[i] outweighs w[j], over every pair, leaves the places heaviest first, with
  // the empty ones (weight 0) at the end.
  for (size_t i = 0; i < w.size(); ++i)
    for (size_t j = 0; j < w.size(); ++j)
      if (w[i].Weight > w[j].Weight) std::swap(w[i], w[j]);
  double total = 0;
  // The total is summed again from all five places, so empty places add nothing.
  for (const LiveWellSlot& s : w) total += s.Weight;
  g.tour.LiveWellTotal = total;
  g.tour.TotalWeightCaption = Fixed2(total);
}

void ClearLiveWell(Game& g) {
  TournamentState& t = g.tour;
  t.LiveWell.fill(LiveWellSlot{});
  t.LiveWellCount = 0;
  t.AeratorOn = false;
  g.view.aeratorGlyphOn = false;
  // Yesterday's total and fish must not show in today's livewell.
  t.LiveWellTotal = 0;
  t.TotalWeightCaption = "0";
  // Restoring the background wipes yesterday's fish pictures and shows still water, since the
  // aerator is now off.
  RestoreBackground(g);
}

void ResetDayStatistics(Game& g) {
  g.tour.stats = DayStatistics{};
  // The day's list of casts is cleared along with the counters.
  g.DayCasts.clear();
}

void LoadLiveWellPictures(Game& g) {
  Pictures& p = g.pictures;
  auto failed = [&g](const char* name) {
    g.Message(BoxKind::Error, "Unable to load file " + UpperAscii(name) + ".BMP");
  };
  SpriteSet& fish = p.fishPictures;
  fish.frameW = kFishPictureW;
  fish.frameH = kFishPictureH;
  fish.transparent = kBlack;
  fish.frames.clear();
  for (const char* name : kFishPictureNames) {
    QImage img = LoadGamePicture(g.Files(), name);
    // A missing or wrongly sized fish frame shows its message and is replaced by a frame filled
    // with the set's transparent colour, so all twelve indices stay in place.
    if (img.isNull() || img.width() != kFishPictureW || img.height() != kFishPictureH) {
      failed(name);
      img = QImage(kFishPictureW, kFishPictureH, QImage::Format_RGB32);
      img.fill(fish.transparent);
    }
    fish.frames.push_back(img);
  }
  for (const char* name : {"LWindOn", "LWindOff", "LWnormal", "LWrun"}) {
    QImage img = LoadGamePicture(g.Files(), name);
    const bool tank = name[2] == 'n' || name[2] == 'r';  // LWnormal, LWrun
    // Only the two tank backgrounds must match the livewell's size; the glyphs LWindOn and
    // LWindOff are taken at any size.
    if (img.isNull() || (tank && (img.width() != kLiveWellW || img.height() != kLiveWellH))) {
      failed(name);
      // A failed picture is removed, so no picture from an earlier load stays in use.
      p.singles.erase(name);
      continue;
    }
    p.singles[name] = img;
  }
  // Rebuilding the picture here gives it the newly loaded background.
  RestoreBackground(g);
}

void ShowLiveWell(Game& g) {
  g.DialogUp = true;
  g.PlayModal(WindowId::LiveWell);
  // Looking into the livewell while the day's clock runs costs the same fishing time as landing a
  // fish.
  if (g.tour.ClockRunning) ChargeTime(g, kLandingCharge);
  g.IdleSeconds = 0;
  g.DialogUp = false;
  g.Changed();
}

void LiveWellFormShow(Game& g) {
  TournamentState& t = g.tour;
  g.view.aeratorGlyphOn = t.AeratorOn;
  // Every filled place gets a new random position each time the window opens.
  for (size_t i = 0; i < t.LiveWell.size(); ++i)
    if (t.LiveWell[i].Weight > 0)
      t.FishSpritePos[i] = {static_cast<std::uint8_t>(5 + g.Random(100)), static_cast<std::uint8_t>(20 + g.Random(70))};
  DrawLiveWell(g);
  // The livewell timer runs only while the window is open, and LiveWellFormClose stops it.
  g.setTimer(TimerId::LiveWell, true);
  g.Changed();
}

void LiveWellFormClose(Game& g) {
  g.setTimer(TimerId::LiveWell, false);
}

void ToggleAerator(Game& g) {
  TournamentState& t = g.tour;
  g.UserInput();
  // With the main battery at zero, the aerator is forced off rather than toggled, and the message
  // explains why.
  if (g.boat.MainBatteryCharge > 0) {
    t.AeratorOn = !t.AeratorOn;
  } else {
    g.PlayMessage(BoxKind::Plain, "Your Main Battery is dead.\rThe Livewell Aerator will not function.");
    t.AeratorOn = false;
  }
  g.view.aeratorGlyphOn = t.AeratorOn;
  DrawLiveWell(g);
  g.Changed();
}

void DrawLiveWell(Game& g) {
  TournamentState& t = g.tour;
  RestoreBackground(g);
  for (size_t i = 0; i < t.LiveWell.size(); ++i) {
    const LiveWellSlot& s = t.LiveWell[i];
    if (s.Weight > 0)
      DrawFish(g, FishPictureIndex(s.Weight, s.Species, false), t.FishSpritePos[i].x, t.FishSpritePos[i].y);
  }
}

void AnimateLiveWell(Game& g) {
  TournamentState& t = g.tour;
  RestoreBackground(g);
  for (size_t i = 0; i < t.LiveWell.size(); ++i) {
    const LiveWellSlot& s = t.LiveWell[i];
    if (s.Weight <= 0) continue;
    const bool left = g.Random(10) == 0;  // now and then the fish turns round for a frame
    const int index = FishPictureIndex(s.Weight, s.Species, left);
    SpritePos& pos = t.FishSpritePos[i];
    // Only live fish drift, and their moved positions persist in FishSpritePos from one tick to
    // the next.
    if (g.Random(3) == 0 && s.Alive) {
      pos.x = Drift(g, pos.x, 10, 100);
      pos.y = Drift(g, pos.y, 20, 70);
    }
    DrawFish(g, index, pos.x, pos.y);
  }
  // The spray is drawn after the fish, so it shows on top of them.
  if (t.AeratorOn) {
    // The aerator's spray: two white streaks from its nozzle.
    QPainter p(&t.LiveWellImage);
    p.setPen(QPen(Qt::white));
    for (int k = 0; k < 2; ++k) {
      const int x = g.Random(50);
      const int y = 20 + g.Random(25);
      p.drawLine(10, 10, x, y);
    }
  }
  g.Changed();
}

LiveWellPanels LiveWellPanelTexts(const Game& g) {
  LiveWellPanels out;
  const TournamentState& t = g.tour;
  // Only the first LiveWellCount places are listed, and an empty place leaves its texts blank.
  for (int i = 0; i < std::min(t.LiveWellCount, kLiveWellPlaces); ++i) {
    const LiveWellSlot& s = t.LiveWell[static_cast<size_t>(i)];
    if (s.Weight <= 0) continue;
    out.weights[static_cast<size_t>(i)] = Fixed2(s.Weight);
    out.species[static_cast<size_t>(i)] = LiveWellSpeciesName(s.Species);
  }
  return out;
}

}  // namespace lwk
