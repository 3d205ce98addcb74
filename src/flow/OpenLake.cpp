#include "flow/OpenLake.h"

#include <array>

#include "boat/DepthFinder.h"
#include "boat/Gps.h"
#include "boat/Motors.h"
#include "boat/Traffic.h"
#include "boat/WaypointFile.h"
#include "fishing/FishModel.h"
#include "fishing/Tackle.h"
#include "flow/Autosave.h"
#include "flow/DayFlow.h"
#include "flow/SaveAndLoad.h"
#include "lake/BoatSprite.h"
#include "lake/Depths.h"
#include "lake/LakeFile.h"
#include "lake/LakeViewRules.h"
#include "shell/Files.h"
#include "shell/Game.h"
#include "tournament/Livewell.h"
#include "tournament/Standings.h"

namespace lwk {

void ResetDay(Game& g) {
  g.tour.DayTimeLeft = kDaySeconds;
  ResetFishingForDay(g);
  g.setTimer(TimerId::Main, false);
  g.boat.CitationCount = 0;
  g.tour.stats.CastCount = 0;
  g.tour.AeratorOn = false;
  g.BoatRectX = g.BoatRectY = 0;
  g.BoatBackground = QImage();
  ClearLiveWell(g);
  g.view.fishFormGlyphOn = false;
  g.tour.ClockRunning = false;
  g.tour.AeratorTicks = g.tour.LiveWellTicks = 0;
  ResetTackleForDay(g);
  // The day's citations and statistics.
  g.boat.LifeJacketWarned = false;
  g.boat.SpeedingDQ = false;
  g.boat.NoWakeCitations = 0;
  ResetDayStatistics(g);
  // The boat's own day: motors off, full tank and batteries, instruments off.
  ResetBoatDay(g);
}

bool LoadLakeForPlay(Game& g, const std::string& path) {
  if (!LoadLakeFile(g, path)) return false;
  // The lake's waypoints, then the canoes and jet skis.
  LoadWaypointFile(g, g.lake.LakeFilePath);
  PlaceWaterTraffic(g);
  return true;
}

void PickLakeClick(Game& g) {
  g.IdleSeconds = 0;
  if (g.WaitDepth > 0) {
    // A cast is out: it ends first, then the lake is chosen.
    g.AbortActions();
    g.Defer([&g] { PickLakeClick(g); });
    return;
  }
  OpenLake(g);
  g.port.stopSound();
}

void OpenLake(Game& g) {
  const std::optional<std::string> path =
      g.port.openFileDialog("Select A Lake or Saved Game To Fish", {{kLakeFilterText, "*.LAK *.SAV"}}, g.GameFolder);
  if (!path || path->empty()) return;
  OpenLake(g, *path);
}

namespace {

// The lake the player had before an attempt to open another: its path and
// its waypoints, which go back to it when the new one is refused, so that
// quitting never writes one lake's waypoints over another's file.
struct PreviousLake {
  std::string path;
  std::array<Waypoint, kWaypointSlots + 1> waypoints;
  std::array<std::array<std::uint8_t, kScreenSize>, kScreenSize> markers;
  int nextFree, selected;
  bool available, dirty, loadFailed;

  explicit PreviousLake(const Game& g)
      : path(g.lake.LakeFilePath),
        waypoints(g.boat.gps.Waypoints),
        markers(g.boat.gps.Markers),
        nextFree(g.boat.gps.NextFreeWpt),
        selected(g.boat.gps.SelectedWpt),
        available(g.boat.gps.WaypointsAvailable),
        dirty(g.boat.gps.Dirty),
        loadFailed(g.boat.gps.LoadFailed) {}
  void restore(Game& g) const {
    GpsState& gps = g.boat.gps;
    g.lake.LakeFilePath = path;
    gps.Waypoints = waypoints;
    gps.Markers = markers;
    gps.NextFreeWpt = nextFree;
    gps.SelectedWpt = selected;
    gps.WaypointsAvailable = available;
    gps.Dirty = dirty;
    gps.LoadFailed = loadFailed;
  }
};

// A lake that cannot be played: controls off, the message, nothing more.
// A refused saved game has told the player why itself.
void RefuseLake(Game& g, bool withMessage = true) {
  g.EnableGameControls(false);
  g.view.enable(Ctl::ViewWeatherWaterConditions1, false);
  g.port.setBusyCursor(false);
  if (withMessage) g.Message(BoxKind::Error, kUnableToLoadLake);
  g.Changed();
}

}  // namespace

void OpenLake(Game& g, const std::string& path) {
  // The waypoints of the lake played so far are kept before another opens.
  SaveWaypointFile(g);
  const PreviousLake previous(g);
  auto refuse = [&](bool withMessage = true) {
    previous.restore(g);
    RefuseLake(g, withMessage);
  };
  // Busy; the map closes, the title picture shows while the lake loads.
  g.port.setBusyCursor(true);
  if (g.port.windowVisible(WindowId::LakeMap)) g.port.hideWindow(WindowId::LakeMap);
  g.view.lakeVisible = false;
  g.LakeLoading = true;
  g.Changed();
  // A new game on an empty grid.
  g.ResetGameState();
  g.lake.LakeGrid.fill(0);

  // A saved game restores its own state over the reset game. Only the
  // file's own name counts: a folder such as "j.savage" holds lakes too.
  const size_t slash = path.find_last_of('/');
  const std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
  if (UpperAscii(fileName).find(".SAV") != std::string::npos) {
    if (!LoadGame(g, path)) {
      refuse(false);
      return;
    }
    BuildWaterColours(g);
    g.port.setBusyCursor(false);
    g.setTimer(TimerId::Main, true);
    Autosave(g);
    return;
  }

  // The lake file.
  g.lake.LakeFilePath = path;
  if (!LoadLakeForPlay(g, path)) {
    refuse();
    return;
  }
  // A lake without its weigh-in flag cannot be played.
  if (!FindWeighInFlag(g)) {
    refuse();
    return;
  }
  FindGasPumps(g);
  // The flag in the middle of the view.
  CentreViewOn(g, g.lake.WeighInCol, g.lake.WeighInRow);
  // Depths from the depth file, else made up from the tiles.
  const std::string depthPath = DepthFilePathFor(g, path);
  if (FileExists(depthPath)) {
    if (!ReadDepthFile(g, depthPath)) {
      refuse();
      return;
    }
  } else {
    AssignDepths(g);
  }
  StockAndShowLake(g);
  // The player's day weights and the caption.
  g.tour.PlayerDayWeight = {};
  g.view.caption = g.CaptionText();
  // Instruments and glyphs off.
  g.boat.MainBatteryDead = false;
  g.view.paddleGlyphOn = false;
  g.view.trollGlyphOn = false;
  g.view.outGlyphOn = false;
  g.view.aeratorGlyphOn = false;
  g.view.lifeJacketGlyphOn = false;
  GraphScreenOff(g);
  // Motor off, neutral.
  g.view.throttlePos = 20;
  g.view.gearPos = 1;
  // The water colours of this lake's tiles, the controls, the day.
  BuildWaterColours(g);
  RefreshTach(g);
  DayBanner(g);
  g.EnableGameControls(true);
  UpdateClock(g);
  // The new tournament's field and the player's name.
  NewField(g);
  // The weather of the three days can be looked at now.
  g.view.enable(Ctl::ViewWeatherWaterConditions1, true);
  g.Changed();
  g.port.processEvents();
  DrawBoat(g);
  // Play.
  g.port.setBusyCursor(false);
  g.setTimer(TimerId::Main, true);
  Autosave(g);
}

}  // namespace lwk
