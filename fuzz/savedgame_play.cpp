// Opens a fuzzed saved game in the running game and plays on from it: a few
// hundred main-timer ticks, a cast and a weigh-in attempt, as a player who
// loads a game and fishes. The record's lake is a lake of the fuzz folder
// (made once with the lake generator), so that accepted records get past
// the lake's reading and reach the play.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "GameSupport.h"
#include "PlayLake.h"
#include "fishing/Cast.h"
#include "flow/OpenLake.h"
#include "flow/SaveAndLoad.h"
#include "lake/LakeFile.h"
#include "lake/LakeGenerator.h"
#include "tournament/Counters.h"
#include "tournament/SavedGameFormat.h"
#include "tournament/WeighIn.h"

namespace {

constexpr int kTicks = 300;       // 15 seconds of play
constexpr int kTickMs = 50;       // the main timer's beat
constexpr int kCastPixels = 120;  // beyond every rod's reach

void WriteLakeOnce() {
  static const bool written = [] {
    const lwk::GeneratedLake lake = lwk::fuzz::PlayLake();
    lwk::fuzz::WriteInput(lwk::fuzz::kPlayLakeFile, lwk::FormatLakeText(lake.name, lake.line2, lake.line3,
                                                                        lake.maxDepth, lake.species, lake.grid));
    lwk::fuzz::WriteInput(lwk::fuzz::kPlayDepthFile, lwk::FormatDepthText(*lake.depths));
    return true;
  }();
  (void)written;
}

// A counter of the running game must never pass its limit or go below 0.
void CheckCounter(int value) {
  if (value < 0 || value > lwk::kCounterLimit) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lwk::fuzz::FuzzGame& f = lwk::fuzz::TheGame();
  WriteLakeOnce();
  const lwk::SavedGameResult decoded = lwk::DecodeSavedGame(std::span<const std::uint8_t>(data, size));
  if (!decoded.ok()) return 0;
  lwk::SavedGame saved = *decoded.game;
  saved.LakeFilePath = lwk::fuzz::kPlayLakeFile;
  const lwk::SavedGameBytes bytes = lwk::EncodeSavedGame(saved);
  const std::string path =
      lwk::fuzz::WriteInput("Play.SAV", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));

  lwk::Game& g = f.game;
  lwk::OpenLake(g, path);
  f.port.runPosted();
  if (g.view.lakeVisible) {
    f.port.advance(static_cast<std::int64_t>(kTicks) * kTickMs);
    // A long cast straight ahead of the boat, as far as the rod reaches.
    static constexpr int kAheadX[] = {0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr int kAheadY[] = {-1, -1, 0, 1, 1, 1, 0, -1};
    const auto heading = static_cast<std::size_t>(g.boat.BoatHeading & 7);
    lwk::LakeMouseUp(g, g.boat.BowProbeX + kCastPixels * kAheadX[heading],
                     g.boat.BowProbeY + kCastPixels * kAheadY[heading]);
    f.port.runPosted();
    lwk::WeighInBtnClick(g);
    f.port.runPosted();
    f.port.advance(kTickMs * 20);
    const lwk::TournamentState& t = g.tour;
    for (int v : {t.LiveWellTicks, t.AeratorTicks, t.stats.CastCount, t.stats.BassCaught, t.stats.BassCulled,
                  t.stats.NonBassCaught, t.stats.ShortFishCaught, t.stats.StrikesMissed, t.stats.FishLost,
                  t.stats.LinesBroken, g.boat.CitationCount})
      CheckCounter(v);
    // Whatever the play did, the game saves a record its own loader takes.
    if (!g.lake.LakeFilePath.empty() && g.view.lakeVisible) {
      const lwk::SavedGameBytes again = lwk::EncodeSavedGame(lwk::SavedGameFromGame(g, lwk::fuzz::kPlayLakeFile));
      if (!lwk::DecodeSavedGame(std::span<const std::uint8_t>(again)).ok()) std::abort();
    }
  }
  f.port.runPosted();
  g.setTimer(lwk::TimerId::Main, false);
  f.forget();
  return 0;
}
