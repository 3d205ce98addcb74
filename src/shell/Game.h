#pragma once
// The one game object: every piece of game state as plain records (shell/state/),
// owned here for the life of the program, and the shell's own handlers (idle
// suspend, preferences, timers, messages, long actions). Each subsystem's
// rules are free functions over Game in its own folder (lake/, tournament/,
// boat/, fishing/). The handlers that string whole flows together (start-up,
// the window's show, activation and close, the new-game reset, the main
// timer, the end of a day) are declared here and defined in flow/.

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "shell/Controls.h"
#include "shell/Files.h"
#include "shell/Pictures.h"
#include "shell/PlayListener.h"
#include "shell/Port.h"
#include "shell/Random.h"
#include "shell/Settings.h"
#include "shell/state/BoatState.h"
#include "shell/state/FishingState.h"
#include "shell/state/LakeState.h"
#include "shell/state/LakeView.h"
#include "shell/state/TournamentState.h"

namespace lwk {

struct TimerState {
  int intervalMs = 0;
  bool enabled = false;
};

// Interval and running state of every timer at start-up.
constexpr std::array<TimerState, kTimerCount> kTimerDefaults{{
    {50, false},    // MainTimer: started when a lake has loaded
    {250, false},   // KeyDownTimer: throttle ramp
    {250, true},    // CrashTimer: removes the crash picture
    {250, false},   // PlopTimer
    {150, false},   // DelayTimer
    {100, false},   // RetreiveTimer
    {500, false},   // StrikeTimer
    {150, false},   // FightTimer
    {1000, false},  // SuspendTimer: started when the window is first shown
    {250, false},   // Timer1 of the livewell window
    {2000, false},  // the day banner's wait
}};

constexpr int kIdleSecondsLimit = 300;  // idle seconds before the game minimizes
constexpr int kMinScreenWidth = 640;
constexpr int kMinScreenHeight = 480;
constexpr int kMaximizeBelowWidth = 800;

// One bottom-panel field: its left edge and width in pixels.
struct FieldBox {
  int left;
  int width;
};
// The four bottom fields (rod, bait, colour, retrieve) at window width W.
std::array<FieldBox, 4> BottomFieldLayout(int windowWidth);

class Game;

// Takes seconds from the day's fishing time, never below 0.
void ChargeTime(Game& g, int seconds);

class Game {
 public:
  explicit Game(Port& port);

  Port& port;
  lwk::Random Random;
  Prefs prefs;
  Pictures pictures;
  MainView view;
  LakeState lake;
  LakeView lakeView;
  BoatState boat;
  FishingState fishing;
  TournamentState tour;
  std::array<TimerState, kTimerCount> timers = kTimerDefaults;
  // Who keeps the log of play (the angler's logbook); null: no log. The rules
  // only announce to it and never depend on it.
  PlayListener* listener = nullptr;
  // Today's casts as announced, for the Novice's "What worked today".
  std::vector<CastEvent> DayCasts;
  // The lake, level and angler that casts and weigh-ins belong to.
  PlaySession CurrentSession() const;

  // The lake pixels under the boat sprite and where they came from (BoatRect).
  QImage BoatBackground;
  int BoatRectX = 0;
  int BoatRectY = 0;

  // Start-up state.
  std::string GameFolder;  // with a trailing separator
  // The folder of the player's settings, records and saved games: the game
  // folder when it is writable (shell/PlayerFiles.h).
  std::string DataFolder;  // with a trailing separator
  const std::string& PlayerFolder() const { return DataFolder.empty() ? GameFolder : DataFolder; }
  // A file of the player's folder by name in any letter case (the game
  // folder's index when the player's files live there).
  std::string PlayerFile(const std::string& name);
  // The game folder's files by name in any case, listed once at start-up.
  FolderIndex GameFiles;
  // The index of the game folder, listed again only when the game folder is
  // another one or its entries changed since the listing (a file the game
  // wrote, a lake a player added), never on a name it does not hold.
  const FolderIndex& Files();
  std::string SettingsFile;
  bool SettingsFileOk = true;
  int DisplayBitsPerPixel = 0;
  bool StartingUp = true;
  bool LakeLoading = true;
  bool DialogUp = false;
  int IdleSeconds = 0;
  bool CanoesEnabled = false;
  bool JetSkisEnabled = false;
  int TickDivider = 10;
  // First visible column and row of the lake view at the last scroll or resize.
  int PrevLeftCol = 0;
  int PrevTopRow = 0;
  std::array<int, 8> DirectionKeys{'W', 'E', 'D', 'C', 'X', 'Z', 'A', 'Q'};
  bool HintsShown = true;
  std::string AppTitle = "Lurewick";

  // Start-up (program entry up to showing the main window). False when the
  // player cancelled on a missing tile: the program ends at once.
  // (flow/MainWindow.cpp, like the main window's other whole-game handlers.)
  bool StartUp(const std::string& gameFolder);
  // Shows the main window: false when the screen is too small (the message
  // was shown and the program must end).
  bool FormShow();
  // Start maximized: the preference, or a screen narrower than 800 pixels.
  bool ShouldMaximize() const { return prefs.FullScreenAtStart1 || port.screenWidth() < kMaximizeBelowWidth; }
  void FormActivate();
  void FormDeactivate();
  // One layout pass of the main window: remembers the view's first cell, and
  // on the first pass draws the boat and clears StartingUp.
  void FormResize();
  void FormClick() { IdleSeconds = 0; }

  void EnableGameControls(bool enabled);
  // The new-game reset (flow/NewGame.cpp).
  void ResetGameState();

  // Idle suspend.
  void SuspendTimerTimer();
  void AppOnMinimize();
  void AppOnRestore();
  // Any input on the main window.
  void UserInput() { IdleSeconds = 0; }

  // Help.
  void OpenHelp();

  // Settings.
  void LoadSettings();
  void SaveSettings();

  // Preference and play-level menus.
  void SetPlayMode1Click(const std::function<void()>& openSkillMenu);
  void BackgroundSounds1Click();
  void FishingSounds1Click();
  void ShowButtonHints1Click();
  void SuspendIfInactive1Click();
  void FullScreenAtStart1Click();
  void SetPlayLevel(int level);  // Practice1Click .. Professional1Click
  std::string CaptionText() const;

  // Shutdown. FormCloseQuery asks about fish in the livewell; false keeps
  // the game open. FormClose runs the rest of the shutdown.
  bool FormCloseQuery();
  void FormClose();

  // Timers.
  void setTimer(TimerId id, bool enabled);
  void setTimerInterval(TimerId id, int ms);
  bool timerEnabled(TimerId id) const { return timers[static_cast<int>(id)].enabled; }
  // An enabled timer elapsed: runs its handler (flow/MainTimer.cpp).
  void timerFired(TimerId id);
  // The 50 ms heartbeat (flow/MainTimer.cpp).
  void MainTimerTimer();

  // Holds MainTimer stopped while it lives: no game time passes while a
  // message or window that interrupts play is open. When the hold ends the
  // timer runs again if it ran when the hold began, unless the day has begun
  // to end meanwhile (a time-out, a weigh-in, a disqualification): then it
  // stays stopped until the next day starts.
  class [[nodiscard]] MainTimerHold {
   public:
    explicit MainTimerHold(Game& g);
    ~MainTimerHold();
    MainTimerHold(const MainTimerHold&) = delete;
    MainTimerHold& operator=(const MainTimerHold&) = delete;

   private:
    Game& game_;
    bool wasRunning_;
  };
  MainTimerHold HoldMainTimer() { return MainTimerHold(*this); }

  // Sound helpers honouring the preferences.
  void PlayBackgroundSound(const std::string& name, SoundMode mode = SoundMode::Async);
  void PlayFishingSound(const std::string& name, SoundMode mode = SoundMode::Async);

  // Message helpers.
  Answer Message(BoxKind kind, const std::string& text, Buttons buttons = Buttons::Ok) {
    return port.messageBox(kind, text, buttons);
  }
  // A message that interrupts play: shown with MainTimer stopped, restarted after.
  Answer PlayMessage(BoxKind kind, const std::string& text, Buttons buttons = Buttons::Ok);
  // The same, placed at the main window's top-left corner.
  Answer PlayMessageAtCorner(BoxKind kind, const std::string& text);
  // A modal window that interrupts play, shown the same way.
  ModalResult PlayModal(WindowId id);

  // --- The end of a day ---
  // Starts the end of the day from inside a handler (a time-out, the
  // weigh-in, a disqualification): false when a day end is already under way
  // or the tournament is over. MainTimer stops and stays stopped, and every
  // waiting cast, retrieve or fight is aborted.
  bool BeginDayEnd();
  // Runs the common end of the day (the weigh-in window, then the next day
  // or the end of the tournament; flow/DayFlow.cpp) once the handler running
  // now and every long action have unwound.
  void EndDayLater();

  void Changed() { port.viewChanged(); }

  // --- Long actions and the flow of a day ---
  // Waits until done() holds, timers and input running meanwhile. False when
  // the wait was aborted (the window closes, a lake or saved game opens, the
  // day ends): the action that waited must then unwind without counting or
  // charging anything more.
  bool WaitUntil(const std::function<bool()>& done);
  // Makes every wait in progress return false at once. Has no effect when no
  // action is waiting, so it never spoils the next action.
  void AbortActions();
  // Runs fn after the handler running now has returned and every long action
  // has unwound: day changes (weigh-in, time-out, disqualification) and the
  // opening of another lake go through here, so no step finishes on the next
  // day's state.
  void Defer(std::function<void()> fn);
  // How many long actions are waiting now (nested waits count each).
  int WaitDepth = 0;
  bool AbortWaits = false;

 private:
  void RunDeferred();
  std::deque<std::function<void()>> Deferred;
  bool DeferredPosted = false;
};

}  // namespace lwk
