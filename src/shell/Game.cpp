/*
 * Holds the shell side of the game object: idle suspend, preference toggles, the window caption,
 * timer bookkeeping, sounds, messages and long actions. Timers are records in timers, and setTimer
 * and setTimerInterval tell the port only when a value changes. Messages and modal windows that
 * interrupt play stop MainTimer through MainTimerHold for as long as they are open. WaitUntil,
 * AbortActions, Defer and RunDeferred share WaitDepth, AbortWaits and the Deferred queue. Deferred
 * calls run only once no wait is in progress.
 */
#include "shell/Game.h"

#include <algorithm>
#include <cmath>

#include "shell/Files.h"
#include "shell/PlayerFiles.h"

namespace lwk {

// Splits the width into four fields with 5-pixel gaps. At W = 640 the widths are 282, 147, 115 and
// 65, and the left edges are 5, 292, 444 and 564.
std::array<FieldBox, 4> BottomFieldLayout(int W) {
  const int widths[4] = {static_cast<int>(std::lround(W * 0.44)), static_cast<int>(std::lround(W * 0.23)),
                         static_cast<int>(std::lround(W * 0.18)), static_cast<int>(std::lround(W * 0.11)) - 5};
  std::array<FieldBox, 4> out{};
  int left = 5;
  for (int i = 0; i < 4; ++i) {
    out[static_cast<size_t>(i)] = {left, widths[i]};
    left += widths[i] + 5;
  }
  return out;
}

// lakeView keeps pointers into this object's own members, so they are valid only while this Game
// lives at this address.
Game::Game(Port& p) : port(p) {
  lakeView.grid = &lake.LakeGrid;
  lakeView.pictures = &pictures;
  lakeView.port = &port;
  lakeView.lineOut = &fishing.FishOn;
  lakeView.loading = &LakeLoading;
}

void ChargeTime(Game& g, int seconds) {
  // For example, 30 seconds left and 45 charged leaves 0.
  g.tour.DayTimeLeft = std::max(0, g.tour.DayTimeLeft - seconds);
}

void Game::FormDeactivate() {
  setTimer(TimerId::Main, false);
}

void Game::EnableGameControls(bool enabled) {
  for (Ctl c : {Ctl::TackleBtn, Ctl::RodSelBtn, Ctl::RetrBtn, Ctl::TrollBtn, Ctl::OutBtn, Ctl::PaddLeBtn, Ctl::MapBtn,
                Ctl::LJButt, Ctl::LWButt, Ctl::FindBoatBtn, Ctl::Throttle, Ctl::GearBox, Ctl::FishFormulaBtn,
                Ctl::SaveGameBtn, Ctl::GraphOn, Ctl::GraphOff, Ctl::TmtrSpd, Ctl::GasUpBtn, Ctl::GPSpwr})
    view.enable(c, enabled);
  // The weigh-in button is never enabled in Practice, even when every other control is.
  view.enable(Ctl::WeighInBtn, enabled && prefs.PlayLevel != Practice);
  Changed();
}

void Game::SuspendTimerTimer() {
  if (!prefs.SuspendIfInactiveOn) return;
  ++IdleSeconds;
  // With SuspendTimer at its 1000 ms default, each call is one second, so the window minimizes on
  // the 301st idle second.
  if (IdleSeconds > kIdleSecondsLimit) {
    IdleSeconds = 0;
    port.minimizeApp();
  }
}

void Game::AppOnMinimize() {
  AppTitle = "Lurewick-Suspended";
  port.setAppTitle(AppTitle);
}

void Game::OpenHelp() {
  DialogUp = true;
  port.openHelp(1);
  DialogUp = false;
}

void Game::LoadSettings() {
  // A failed load leaves whatever prefs held. When the settings file is not usable, prefs are read
  // from empty settings text instead.
  if (SettingsFileOk && !LoadSettingsFile(SettingsFile, prefs)) Message(BoxKind::Error, "Unable to create INI file.");
  if (!SettingsFileOk) ReadSettingsText("", prefs);
  HintsShown = prefs.ShowButtonHints1;
  prefs.SuspendIfInactiveOn = prefs.SuspendIfInactive1;
  if (prefs.PlayLevel == Practice) view.enable(Ctl::WeighInBtn, false);
  Changed();
}

void Game::SaveSettings() {
  if (!SaveSettingsFile(SettingsFile, prefs)) Message(BoxKind::Error, "ERROR: Unable to save the settings file.");
}

void Game::SetPlayMode1Click(const std::function<void()>& openSkillMenu) {
  DialogUp = true;
  IdleSeconds = 0;
  // The skill menu opens only before the tournament clock runs.
  if (tour.ClockRunning)
    Message(BoxKind::Plain, "The play mode cannot be changed\rafter a tournament has begun.");
  else if (openSkillMenu)
    openSkillMenu();
  DialogUp = false;
}

void Game::BackgroundSounds1Click() {
  IdleSeconds = 0;
  prefs.BackgroundSounds1 = !prefs.BackgroundSounds1;
  prefs.BackgroundSoundsOn = prefs.BackgroundSounds1;
  // Turning background sounds off also stops a sound already playing.
  if (!prefs.BackgroundSoundsOn) port.stopSound();
  Changed();
}

void Game::FishingSounds1Click() {
  IdleSeconds = 0;
  prefs.FishingSounds1 = !prefs.FishingSounds1;
  prefs.FishingSoundsOn = prefs.FishingSounds1;
  Changed();
}

void Game::ShowButtonHints1Click() {
  IdleSeconds = 0;
  prefs.ShowButtonHints1 = !prefs.ShowButtonHints1;
  HintsShown = prefs.ShowButtonHints1;
  Changed();
}

void Game::SuspendIfInactive1Click() {
  IdleSeconds = 0;
  prefs.SuspendIfInactive1 = !prefs.SuspendIfInactive1;
  prefs.SuspendIfInactiveOn = prefs.SuspendIfInactive1;
  Changed();
}

void Game::FullScreenAtStart1Click() {
  prefs.FullScreenAtStart1 = !prefs.FullScreenAtStart1;
  Changed();
  Message(BoxKind::Plain,
          "Changing the startup screen size preference will not\rtake effect until the next time Lurewick is "
          "started.");
}

std::string Game::CaptionText() const {
  std::string text = "Lurewick Professional - " + lake.LakeName + " - Mode: " + LevelName(prefs.PlayLevel);
  // TournamentDay counts from 0, so day 0 shows as "DAY 1".
  if (prefs.PlayLevel != Practice) text += "  DAY " + std::to_string(tour.TournamentDay + 1);
  return text;
}

void Game::SetPlayLevel(int level) {
  IdleSeconds = 0;
  prefs.PlayLevel = static_cast<std::uint8_t>(level);
  view.caption = CaptionText();
  if (level == Practice) view.enable(Ctl::WeighInBtn, false);
  Changed();
}

bool Game::FormCloseQuery() {
  if (tour.LiveWellCount > 0 && prefs.PlayLevel != Practice) {
    port.beep();
    Answer a = Message(BoxKind::Confirm,
                       "You have fish in the livewell that\rhave not been weighed in yet.\r\rAre you SURE you want "
                       "to quit?",
                       Buttons::YesNo);
    // Any answer but Yes keeps the game open.
    if (a != Answer::Yes) return false;
  }
  return true;
}

void Game::setTimer(TimerId id, bool enabled) {
  TimerState& t = timers[static_cast<int>(id)];
  // Only a real change reaches the port, so repeated calls are harmless.
  if (t.enabled == enabled) return;
  t.enabled = enabled;
  port.timerChanged(id, t.intervalMs, t.enabled);
}

void Game::setTimerInterval(TimerId id, int ms) {
  TimerState& t = timers[static_cast<int>(id)];
  if (t.intervalMs == ms) return;
  t.intervalMs = ms;
  port.timerChanged(id, t.intervalMs, t.enabled);
}

void Game::PlayBackgroundSound(const std::string& name, SoundMode mode) {
  if (prefs.BackgroundSoundsOn) port.playSound(name, mode);
}

void Game::PlayFishingSound(const std::string& name, SoundMode mode) {
  if (prefs.FishingSoundsOn) port.playSound(name, mode);
}

Game::MainTimerHold::MainTimerHold(Game& g) : game_(g), wasRunning_(g.timerEnabled(TimerId::Main)) {
  game_.setTimer(TimerId::Main, false);
}

Game::MainTimerHold::~MainTimerHold() {
  // A day end that began while the hold was alive keeps MainTimer stopped.
  if (wasRunning_ && !game_.tour.DayEnding) game_.setTimer(TimerId::Main, true);
}

Answer Game::PlayMessage(BoxKind kind, const std::string& text, Buttons buttons) {
  const MainTimerHold hold(*this);
  return port.messageBox(kind, text, buttons);
}

Answer Game::PlayMessageAtCorner(BoxKind kind, const std::string& text) {
  const MainTimerHold hold(*this);
  return port.messageBoxAtCorner(kind, text, Buttons::Ok);
}

ModalResult Game::PlayModal(WindowId id) {
  const MainTimerHold hold(*this);
  return port.showModal(id);
}

bool Game::BeginDayEnd() {
  // A day past the last tournament day means the tournament is over. DayEnding is set first, so a
  // second call in the same end returns false.
  if (tour.DayEnding || tour.TournamentDay > kTournamentDays - 1) return false;
  tour.DayEnding = true;
  setTimer(TimerId::Main, false);
  setTimer(TimerId::KeyDown, false);
  AbortActions();
  return true;
}

std::string Game::PlayerFile(const std::string& name) {
  // When the player's files live in the game folder, the case-insensitive index of that folder
  // finds them.
  if (DataFolder.empty() || DataFolder == GameFolder) return Files().find(name);
  return PlayerFilePath(DataFolder, name);
}

const FolderIndex& Game::Files() {
  std::string folder = GameFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  // The index is rebuilt when the normalized folder differs or the index reports itself stale.
  if (GameFiles.folder() != folder || GameFiles.stale()) GameFiles = FolderIndex(folder);
  return GameFiles;
}

bool Game::WaitUntil(const std::function<bool()>& done) {
  ++WaitDepth;
  port.waitUntil([&] { return AbortWaits || done(); });
  // This is read before the outermost wait clears AbortWaits, so every nested wait in an aborted
  // chain returns false.
  const bool completed = !AbortWaits;
  if (--WaitDepth == 0) {
    AbortWaits = false;
    // Calls deferred while the action waited run now that it has unwound.
    if (!Deferred.empty() && !DeferredPosted) {
      // This posts at most once while a RunDeferred is still pending.
      DeferredPosted = true;
      port.post([this] { RunDeferred(); });
    }
  }
  return completed;
}

void Game::AbortActions() {
  if (WaitDepth > 0) AbortWaits = true;
}

void Game::Defer(std::function<void()> fn) {
  Deferred.push_back(std::move(fn));
  if (!DeferredPosted) {
    DeferredPosted = true;
    port.post([this] { RunDeferred(); });
  }
}

void Game::RunDeferred() {
  // The flag is cleared first, so a Defer made by a running call posts again.
  DeferredPosted = false;
  // A long action still waiting: run when it has unwound (WaitUntil posts again).
  if (WaitDepth > 0) return;
  while (!Deferred.empty()) {
    auto fn = std::move(Deferred.front());
    Deferred.pop_front();
    fn();
    // If a call began a long action, the rest of the queue stays and runs after that wait unwinds
    // and WaitUntil posts again.
    if (WaitDepth > 0) return;
  }
}

PlaySession Game::CurrentSession() const {
  return {lake.LakeName, lake.LakeChecksum, int{prefs.PlayLevel},
          prefs.PlayLevel == Practice ? std::string() : tour.AnglerName};
}

}  // namespace lwk
