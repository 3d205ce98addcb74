// The main window's whole-game handlers: start-up, showing, activation,
// layout, restore and close. They reach every part of the game: the pictures
// and records at start-up, the boat on the lake view, the waypoints and
// records at the end.

#include <cmath>

#include "boat/Gps.h"
#include "boat/WaypointFile.h"
#include "fishing/Tackle.h"
#include "flow/Autosave.h"
#include "lake/BoatSprite.h"
#include "shell/Files.h"
#include "shell/Game.h"
#include "shell/PlayerFiles.h"
#include "tournament/Records.h"

namespace lwk {

bool Game::StartUp(const std::string& gameFolder) {
  // The game folder, the application title.
  GameFolder = gameFolder;
  if (GameFolder.empty() || GameFolder.back() != '/') GameFolder += '/';
  GameFiles = FolderIndex(GameFolder);
  AppTitle = "Lurewick";
  port.setAppTitle(AppTitle);

  // Colour depth: below 16 bits the colours will be off; say so and go on.
  DisplayBitsPerPixel = port.displayBitsPerPixel();
  if (DisplayBitsPerPixel < 16)
    Message(BoxKind::Plain,
            "NOTE:\rLurewick Professional has detected that your display\ris set for 16 or 256 color mode. The "
            "game will operate in\rthis mode, but colors will not be correct, and lake maps\rmay appear black. It "
            "is recommended that the game be played\rin High Color (16 bit) or True Color (24 bit) mode. See\rWindows "
            "Help for information about changing your display\rsettings.");

  // A write the last run did not finish (a crash between writing a file and
  // renaming it into place) leaves a temporary file; the real one is whole.
  DataFolder = PlayerFolderFor(GameFolder);
  RemoveLeftoverTemporaries(DataFolder);

  // The settings file: a folder we cannot write to cannot hold it.
  SettingsFile = PlayerFile(kSettingsFileName);
  SettingsFileOk = FileExists(DataFolder) && (FileExists(SettingsFile) || FolderWritable(DataFolder));
  if (!SettingsFileOk) Message(BoxKind::Error, "Unable to create INI file.");

  // Every timer starts in its own state (CrashTimer runs from the start).
  for (int i = 0; i < kTimerCount; ++i)
    port.timerChanged(static_cast<TimerId>(i), timers[i].intervalMs, timers[i].enabled);

  // Caption, random seed.
  view.caption = "Lurewick Professional";
  Random.seedFromClock();

  // No lake yet: the view is hidden and no species live anywhere.
  StartingUp = true;
  LakeLoading = true;
  view.lakeVisible = false;
  lake.SpeciesPresent.fill(false);

  // Every picture, in the order the failure messages come in.
  PictureLoadResult pics = LoadPictures(port, GameFiles, pictures);
  if (pics.cancelled) return false;
  CanoesEnabled = pics.canoesEnabled;
  JetSkisEnabled = pics.jetSkisEnabled;
  view.trollGlyphOn = false;
  view.outGlyphOn = false;

  // The lake view's pen: width 2, aqua, exclusive-or.
  lakeView.pen = {2, kAqua, true};

  // The all-time records.
  LoadRecords(*this);

  // Controls, the new-game reset, the settings.
  view.enable(Ctl::ViewWeatherWaterConditions1, false);
  view.fishFormGlyphOn = false;
  EnableGameControls(false);
  ResetGameState();
  LoadSettings();
  FillRodList(*this);

  // Title music.
  if (prefs.BackgroundSounds1) port.playSound("theme.wav", SoundMode::Loop);
  Changed();
  return true;
}

bool Game::FormShow() {
  if (port.screenWidth() < kMinScreenWidth || port.screenHeight() < kMinScreenHeight) {
    Message(BoxKind::Error,
            "Lurewick cannot run on this system.\r\rLurewick requires a video display with at least 640 x "
            "480\rcapability.");
    port.closeMainWindow();
    return false;
  }
  port.processEvents();
  IdleSeconds = 0;
  setTimer(TimerId::Suspend, true);
  boat.BumpCount = 0;
  if (view.lakeVisible) DrawBoat(*this);
  return true;
}

void Game::FormActivate() {
  if (!StartingUp) {
    port.processEvents();
    if (view.lakeVisible) DrawBoat(*this);
    port.processEvents();
    // MainTimer only runs once a lake has loaded, and stays stopped while a
    // day is ending.
    if (!LakeLoading && view.lakeVisible && !tour.DayEnding) setTimer(TimerId::Main, true);
  }
}

void Game::FormResize() {
  DialogUp = true;
  PrevLeftCol = lakeView.leftCol();
  PrevTopRow = lakeView.topRow();
  if (StartingUp) {
    port.processEvents();
    if (view.lakeVisible) DrawBoat(*this);
    StartingUp = false;
  }
  DialogUp = false;
}

void Game::AppOnRestore() {
  AppTitle = "Lurewick";
  port.setAppTitle(AppTitle);
  port.processEvents();
  if (view.lakeVisible) DrawBoat(*this);
  IdleSeconds = 0;
}

void Game::FormClose() {
  ShutDown = true;
  // A cast, retrieve or fight still waiting ends first, counting nothing.
  AbortActions();
  port.processEvents();
  SaveSettings();
  UpdateBigStringerFile(*this);
  SaveWaypointFile(*this);
  // A tournament left by a normal shutdown is not offered again.
  RemoveAutosave(*this);
  setTimer(TimerId::Main, false);
  setTimer(TimerId::KeyDown, false);
  setTimer(TimerId::Suspend, false);
  view.status[2] = "Please wait.....Lurewick is shutting down.....";
  Changed();
  port.repaintStatusBar();
  if (prefs.BackgroundSounds1) port.playSound("ending.wav", SoundMode::Sync);
}

}  // namespace lwk
