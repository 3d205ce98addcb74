/*
 * Runs the retrieve that follows a cast: the bait walks back toward the bow in fixed steps. Each
 * step tests for a snag and asks StrikeCheck. When a fish strikes, Strike runs the hook-set window
 * and Fight plays the fish out. The waits run through WaitUntil on flags set by the three timer
 * handlers and by FormMouseDown. A false wait means the cast was given up, and that false goes
 * straight back to the caller. Outcomes go into f.trace for the cast's announcement.
 */
#include "fishing/Retrieve.h"

#include <QPainter>
#include <array>
#include <charconv>
#include <cmath>

#include "boat/Traffic.h"
#include "fishing/Cast.h"
#include "fishing/FishModel.h"
#include "fishing/Tackle.h"
#include "lake/LakeViewRules.h"
#include "lake/Tiles.h"
#include "shell/Game.h"
#include "tournament/Counters.h"
#include "tournament/Livewell.h"

namespace lwk {

namespace {

enum Retreive { Slow = 0, Medium = 1, Fast = 2, Rippin = 3, StopAndGo = 4 };

// Seconds of fishing time per pixel of line reeled in, by retrieve.
constexpr std::array<double, 5> kSecondsPerPixel{1.0, 0.5, 1.0 / 3.0, 0.25, 1.0};
// The wait of one step, by retrieve.
constexpr std::array<int, 5> kStepMs{150, 100, 50, 2, 100};
constexpr int kStopAndGoPauseMs = 500;
constexpr int kAlmostSnaggedPauseMs = 700;
constexpr int kTwitchMs = 50;
constexpr int kTwitchPixels = 3;
constexpr int kSlamMs = 60;
constexpr int kSlamHalf = 15;
constexpr int kSlamRect = 31;
constexpr int kMonsterMs = 200;
constexpr double kMonsterPounds = 5.0;
constexpr int kJumpMs = 60;
constexpr int kJumpHalf = 7;
constexpr int kJumpRect = 15;
constexpr int kBrokenLineSeconds = 60;
constexpr double kLineBreakPounds = 6.0;
constexpr int kSnagOffChance = 20;  // one snag in 20 loses the bait
constexpr int kSlamFrame = 2;       // slam1 among the effects
constexpr size_t kMonsterFrame = 4;
constexpr size_t kFirstJumpFrame = 2;

int RetreiveIndex(const FishingState& f) {
  // An out-of-range retrieve falls back to Medium, so every lookup by retrieve stays in bounds.
  return (f.RetreiveType >= Slow && f.RetreiveType <= StopAndGo) ? f.RetreiveType : Medium;
}

bool IsBass(int species) {
  // Only species 0 to 2 can jump in a fight or show the monster picture.
  return species >= 0 && species <= 2;
}

// Tiles where a fouled bait nearly always comes free (open weeds, lily pads).
bool SoftCoverTile(int t) {
  return t == 34 || (t >= 108 && t <= 117) || t == 125 || t == 126 || (t >= 140 && t <= 143) || t == 149;
}

std::string TwoDecimals(double v) {
  char buf[32];
  // Fixed notation with two decimals: 1.5 becomes "1.50".
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  return std::string(buf, r.ptr);
}

double ParseWeight(const std::string& text) {
  double v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must parse, or the weight is 0; integer text such as "3" parses too.
  return (r.ec == std::errc() && r.ptr == text.data() + text.size()) ? v : 0.0;
}

// Shows a picture over the lake for a moment and puts back what was under it.
void FlashPicture(Game& g, const SpriteSet& set, size_t frame, int x, int y, int minW, int minH, int ms) {
  // The saved area is at least the given size and at least one frame, so putting it back covers
  // the whole picture.
  const int w = std::max(minW, set.frameW);
  const int h = std::max(minH, set.frameH);
  QImage under;
  WithTrafficLifted(g, [&] {
    under = g.lakeView.surface().copy(x, y, w, h);
    if (frame < set.frames.size()) set.draw(g.lakeView.surface(), x, y, frame);
  });
  g.port.surfaceChanged(x, y, w, h);
  PauseMs(g, ms);
  WithTrafficLifted(g, [&] {
    QPainter p(&g.lakeView.surface());
    // Source mode copies the saved pixels exactly instead of blending them over the picture.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x, y, under);
  });
  g.port.surfaceChanged(x, y, w, h);
}

std::string PriceText(int drawer) {
  return drawer >= 0 && drawer < kDrawerCount ? std::string(Drawers[static_cast<size_t>(drawer)].price) : std::string();
}

// The message of a lost bait ends with what it costs to replace.
void LostBaitMessage(Game& g, const std::string& first, bool atCorner = false) {
  const std::string text = first + "\r\rThe lost bait costs $" + PriceText(g.fishing.CurrentDrawer) + " to replace!";
  if (atCorner)
    g.PlayMessageAtCorner(BoxKind::Plain, text);
  else
    g.PlayMessage(BoxKind::Plain, text);
}

// The fight: rounds of the fish pulling about, the jumps, then the ending.
bool Fight(Game& g, FishSlot& fish, int species, double weight) {
  FishingState& f = g.fishing;
  // 7 to 16 rounds.
  const int rounds = g.Random(10) + 7;
  for (int i = 0; i < rounds; ++i) {
    g.setTimer(TimerId::Fight, true);
    // Each round waits for FightTimerTimer to switch the Fight timer off; a given-up wait abandons
    // the whole cast.
    if (!g.WaitUntil([&] { return !g.timerEnabled(TimerId::Fight); })) return false;
    if (IsBass(species) && g.Random(3) == 0) {
      for (size_t k = 0; k < 3; ++k) {
        FlashPicture(g, g.pictures.splashes, kFirstJumpFrame + k, f.BaitX - kJumpHalf, f.BaitY - kJumpHalf, kJumpRect,
                     kJumpRect, kJumpMs);
        if (g.prefs.FishingSoundsOn) {
          // The second splash sound is drawn only when the first draw fails.
          if (g.Random(5) == 0)
            g.PlayFishingSound("MYSPL1.WAV");
          else if (g.Random(5) == 0)
            g.PlayFishingSound("MYSPL2.WAV");
        }
      }
    }
  }
  f.RetreiveStepDone = true;
  f.FishOn = false;
  EraseCastLine(g);

  // The fight counts as landed unless one of the draws below changes it.
  f.LastFight = {FightEnd::Landed, species, weight};
  // One fight in ten loses the fish, whatever it weighs.
  if (g.Random(10) == 0) {
    f.LastFight.end = FightEnd::Lost;
    f.trace.outcome = CastOutcome::Lost;
    CountUp(g.tour.stats.FishLost);
    g.PlayFishingSound("uhoh1.wav");
    static const char* const kGotAway[5] = {"After a valiant struggle, the fish escapes!", "The fish got off!",
                                            "Somehow, the fish threw the bait and swims free!",
                                            "As luck would have it, you lost the fish!",
                                            "The fish managed to straighten the hook and get off!"};
    const int which = g.Random(5);
    g.PlayMessage(BoxKind::Plain, kGotAway[which]);
  } else if (weight > kLineBreakPounds && LightLineRod(f.CurrentRod) && g.Random(15) == 0) {
    f.LastFight.end = FightEnd::LineBroken;
    f.trace.outcome = CastOutcome::LineBroken;
    g.PlayFishingSound("aw.wav");
    LostBaitMessage(g,
                    "The fish BROKE YOUR LINE! It was a MONSTER!\rYou will need to select another bait\rfor this "
                    "rod, or pick another rod.");
    LoseBait(g);
    // The minute is charged only when a full minute of the day is left.
    if (g.tour.DayTimeLeft >= kBrokenLineSeconds) ChargeTime(g, kBrokenLineSeconds);
    CountUp(g.tour.stats.LinesBroken);
    CountUp(g.tour.stats.FishLost);
  } else {
    f.trace.outcome = CastOutcome::Landed;
    f.trace.species = species;
    f.trace.weight = weight;
    LandFish(g, static_cast<std::uint8_t>(species), weight);
  }
  g.port.processEvents();
  // Caught or lost, the fish has left the cell.
  fish = FishSlot{};
  g.Changed();
  return true;
}

}  // namespace

bool LightLineRod(int rod) {
  return rod == 0 || rod == 7 || (rod >= 11 && rod <= 15);
}

bool SurfaceBait(int drawer, int bait) {
  return drawer == 3 || (drawer == 2 && (bait == 7 || bait == 14)) || (drawer == 4 && (bait == 0 || bait == 53));
}

std::string FishWeight(Game& g, int s) {
  // Species 3 to 9 weigh a whole 0 to 7 pounds.
  if (s >= 3 && s <= 9) return std::to_string(g.Random(8));
  // Two draws added together bunch the weight in the middle: 0.10 plus 0.00 to 1.94 gives 0.10 to
  // 2.04 pounds.
  if (s == kPanfish) {
    // Panfish: a few ounces to about two pounds, most near a pound.
    return TwoDecimals(0.10 + (g.Random(100) + g.Random(96)) * 0.01);
  }
  // Only species 0 can draw r of 18 to 20, and r 20 is its heavy tail. There, one draw in 200
  // widens the range to 16 pounds and another to 18.
  const int r = s == 0 ? g.Random(21) : g.Random(18);
  int p = 0;
  if ((r >= 0 && r <= 9) || r == 12 || r == 13 || r == 14 || r == 16) {
    p = g.Random(2);
  } else if (r == 10 || r == 11 || r == 18) {
    p = g.Random(3);
  } else if (r == 15 || r == 19) {
    p = g.Random(4);
  } else if (r == 17) {
    p = g.Random(6);
  } else if (r == 20) {
    const int x = g.Random(200);
    p = g.Random(12);
    if (x == 77) p = g.Random(16);
    if (x == 44) p = g.Random(18);
  }
  // Whole pounds plus 0.00 to 0.99, never below 0.5; for example, p 3 and a draw of 42 give 3.42.
  const double w = std::max(0.5, p + g.Random(100) * 0.01);
  return TwoDecimals(w);
}

bool SnagCheck(Game& g) {
  FishingState& f = g.fishing;
  const int tile = TileForMove(g.lake, f.BaitCol, f.BaitRow);
  // With tile 0 there is no cover to snag on, and an earlier fouled flag is cleared.
  if (tile == 0) {
    f.BaitFouled = false;
    return false;
  }
  // A bait off the water is fouled. Soft cover then frees it 14 times in 15, and a snag rating of
  // n frees it once in n, so a rating of 1 never snags.
  f.BaitFouled = !WaterTest(g, f.BaitX, f.BaitY);
  if (SoftCoverTile(tile) && g.Random(15) != 0) f.BaitFouled = false;
  if (g.Random(f.BaitSnagRating) == 0) f.BaitFouled = false;
  return f.BaitFouled;
}

bool Retrieve(Game& g) {
  FishingState& f = g.fishing;
  const BoatState& b = g.boat;
  const int type = RetreiveIndex(f);
  const int dx = b.BowProbeX - f.BaitX;
  const int dy = b.BowProbeY - f.BaitY;
  // The straight distance to the bow; for example, dx 30 and dy 40 give 50.
  const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
  // The whole walk is charged before the first step, at the retrieve's rate: 50 pixels at Medium
  // cost 25 seconds, even when a snag or a strike ends the walk early.
  ChargeTime(g, static_cast<int>(std::lround(d * kSecondsPerPixel[static_cast<size_t>(type)])));
  const long quarter = std::lround(d * 0.25);
  // About a quarter of the distance, less two, so the bait stops short of the bow. For example, d
  // 50 gives 13 quarters and 11 steps, and under 10 pixels there is no step.
  const long steps = quarter < 3 ? 0 : quarter - 2;
  const PixelStep step = StepTowardBow(dx, dy);

  for (long i = 0; i < steps; ++i) {
    f.BaitX += step.x;
    f.BaitY += step.y;
    // The old line comes off before the snag test, so a snag ends the retrieve with no line drawn.
    EraseCastLine(g);
    if (SnagCheck(g)) {
      g.port.processEvents();
      if (g.Random(kSnagOffChance) == 0) {
        f.trace.outcome = CastOutcome::SnagBaitLost;
        g.PlayFishingSound("uhoh1.wav");
        LostBaitMessage(g,
                        "Your bait has snagged, and you\rhave lost it.\r\rYou will need to select another "
                        "bait\rfor this rod, or pick another rod.",
                        /*atCorner=*/true);
        LoseBait(g);
      } else {
        f.trace.outcome = CastOutcome::SnagFreed;
        g.view.status[2] = "You ALMOST lost your bait in a snag!";
        g.Changed();
        g.PlayFishingSound("HIT1.wav");
        PauseMs(g, kAlmostSnaggedPauseMs);
      }
      g.setTimer(TimerId::Retreive, false);
      // Either snag ending finishes the cast and returns true: the cast counts, it was not
      // abandoned.
      return true;
    }
    DrawCastLine(g, f.BaitX, f.BaitY);
    f.RetreiveStepDone = false;
    g.setTimerInterval(TimerId::Retreive, kStepMs[static_cast<size_t>(type)]);
    // Stop-and-go pauses half a second before each step's timer starts.
    if (type == StopAndGo) {
      f.StopGoPhase = false;
      PauseMs(g, kStopAndGoPauseMs);
    }
    g.setTimer(TimerId::Retreive, true);
    // Only a given-up wait inside Strike abandons the cast; a miss or a finished fight carries on
    // to the test below.
    if (StrikeCheck(g) && !Strike(g)) return false;
    // After a hook set HookSetPressed is still set, so a fought fish ends the retrieve here, as a
    // press between steps does.
    if (f.HookSetPressed) {
      f.HookSetPressed = false;
      g.setTimer(TimerId::Retreive, false);
      break;
    }
    const bool practice = g.prefs.PlayLevel == Practice;
    // Outside Practice the wait also ends when the day's time reaches 0, so the bait cannot keep
    // swimming past the day's end.
    if (!g.WaitUntil([&] { return f.RetreiveStepDone || (g.tour.DayTimeLeft <= 0 && !practice); })) return false;
    if (!f.RetreiveStepDone) {
      // The day's time ran out: stop waiting at once.
      g.setTimer(TimerId::Retreive, false);
      f.RetreiveStepDone = true;
    }
  }
  // After a fight FishOn is already false and Fight has erased the line.
  if (f.FishOn) EraseCastLine(g);
  return true;
}

bool Strike(Game& g) {
  FishingState& f = g.fishing;
  const int col = f.BaitCol, row = f.BaitRow;
  // A reference into the lake's table: a miss lowers this fish's tolerance, and a fight empties
  // the slot.
  FishSlot& fish = g.lake.FishSlots.at(col, row)[f.StrikingSlot];

  f.trace.struck = true;
  // The twitch of the line.
  const int tx = f.BaitX + (g.Random(2) == 0 ? kTwitchPixels : -kTwitchPixels);
  const int ty = f.BaitY + (g.Random(2) == 0 ? kTwitchPixels : -kTwitchPixels);
  EraseCastLine(g);
  DrawCastLine(g, tx, ty);
  PauseMs(g, kTwitchMs);
  EraseCastLine(g);
  DrawCastLine(g, f.BaitX, f.BaitY);

  if (SurfaceBait(f.CurrentDrawer, f.CurrentBait))
    FlashPicture(g, g.pictures.effects, kSlamFrame, f.BaitX - kSlamHalf, f.BaitY - kSlamHalf, kSlamRect, kSlamRect,
                 kSlamMs);
  g.PlayFishingSound("DCHORD.WAV");

  // The hook-set window.
  static constexpr std::array<int, 4> kWindowMs{400, 600, 400, 250};
  // A level past Professional takes Practice's window.
  const int level = g.prefs.PlayLevel <= Professional ? int{g.prefs.PlayLevel} : int{Practice};
  f.StrikeTimeUp = false;
  g.setTimerInterval(TimerId::Strike, kWindowMs[static_cast<size_t>(level)]);
  g.setTimer(TimerId::Strike, true);
  f.HookSetPressed = false;
  // The wait ends when FormMouseDown sets HookSetPressed or StrikeTimerTimer sets StrikeTimeUp.
  if (!g.WaitUntil([&] { return f.HookSetPressed || f.StrikeTimeUp; })) return false;

  if (!f.HookSetPressed) {
    g.view.status[2] = "YOU MISSED THE FISH!";
    f.trace.outcome = CastOutcome::Missed;
    // A missed fish grows warier, but this never brings its tolerance below 1.
    if (fish.Tolerance > 1) --fish.Tolerance;
    CountUp(g.tour.stats.StrikesMissed);
    g.Changed();
    return true;
  }
  g.setTimer(TimerId::Strike, false);
  g.view.status[2] = "FISH ON!";
  f.StrikeTimeUp = false;
  g.Changed();

  // With drawer 3, species 7 or 9 become panfish before the weight is drawn.
  if (f.CurrentDrawer == 3 && (fish.Species == 7 || fish.Species == 9)) fish.Species = kPanfish;
  const int species = fish.Species;
  // The weight passes through its two-decimal text, so the value kept is the one the player sees.
  const double weight = ParseWeight(FishWeight(g, species));

  if (IsBass(species) && weight > kMonsterPounds)
    FlashPicture(g, g.pictures.dayBanners, kMonsterFrame, g.boat.BoatX - 50, g.boat.BoatY - 25, 107, 58, kMonsterMs);
  return Fight(g, fish, species, weight);
}

void RetreiveTimerTimer(Game& g) {
  g.setTimer(TimerId::Retreive, false);
  // Each timer handler only switches itself off and sets the flag that the waiting loop tests.
  g.fishing.RetreiveStepDone = true;
}

void StrikeTimerTimer(Game& g) {
  g.setTimer(TimerId::Strike, false);
  g.fishing.StrikeTimeUp = true;
  // Time up wins: the press flag is cleared so that Strike reads a miss.
  g.fishing.HookSetPressed = false;
}

void FightTimerTimer(Game& g) {
  FishingState& f = g.fishing;
  EraseCastLine(g);
  const int oldX = f.BaitX, oldY = f.BaitY;
  const int sx = g.Random(2) == 0 ? 1 : -1;
  // The bait moves up to 6 pixels on each axis per round.
  f.BaitX += sx * g.Random(7);
  const int sy = g.Random(2) == 0 ? 1 : -1;
  f.BaitY += sy * g.Random(7);
  // The fish cannot swim onto land (nor off the view).
  if (!WaterTest(g, f.BaitX, f.BaitY)) {
    // A move onto land is undone, so the line stays on the water.
    f.BaitX = oldX;
    f.BaitY = oldY;
  }
  DrawCastLine(g, f.BaitX, f.BaitY);
  g.setTimer(TimerId::Fight, false);
  g.port.processEvents();
}

void FormMouseDown(Game& g) {
  g.IdleSeconds = 0;
  // Presses count only while a line is out; Retrieve and Strike read this flag.
  if (g.fishing.FishOn) g.fishing.HookSetPressed = true;
}

}  // namespace lwk
