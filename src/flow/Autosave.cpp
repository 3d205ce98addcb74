#include "flow/Autosave.h"

#include <algorithm>
#include <cstdio>

#include "flow/OpenLake.h"
#include "flow/SaveAndLoad.h"
#include "shell/Files.h"
#include "shell/Game.h"
#include "tournament/Clock.h"

namespace lwk {

namespace {

// The quarter hour of the day a clock reading lies in: 32 for a full day,
// one less each time the clock reaches a multiple of 900 seconds.
int Quarter(int dayTimeLeft) {
  return (std::max(dayTimeLeft, 0) + kAutosaveSeconds - 1) / kAutosaveSeconds;
}

// Whether the running game may be saved now: a tournament on a lake, no
// cast, retrieve, fight or other long action under way, no lake loading, no
// day ending, and no shutdown run (a close in the middle of a load lets the
// load finish afterwards).
bool MaySave(const Game& g) {
  const FishingState& f = g.fishing;
  return g.AutosaveOn && !g.ShutDown && g.view.lakeVisible && !g.LakeLoading && !g.tour.DayEnding &&
         g.tour.TournamentDay < kTournamentDays && !f.FishOn && !f.CastInFlight && g.WaitDepth == 0;
}

}  // namespace

std::string AutosavePath(Game& g) {
  return g.PlayerFile(kAutosaveFileName);
}

bool Autosave(Game& g) {
  // The next quarter hour counts from here, whether this one is written or not.
  g.AutosaveQuarter = Quarter(g.tour.DayTimeLeft);
  if (!MaySave(g)) return false;
  return WriteSavedGame(g, AutosavePath(g));
}

void AutosaveOnClock(Game& g) {
  // A quarter hour passed during a cast is saved once the cast is over.
  if (!g.tour.ClockRunning || Quarter(g.tour.DayTimeLeft) >= g.AutosaveQuarter || !MaySave(g)) return;
  Autosave(g);
}

void RemoveAutosave(Game& g) {
  const std::string path = AutosavePath(g);
  if (FileExists(path)) std::remove(path.c_str());
}

std::string ResumeQuestion(const std::string& lakeName, int playLevel, int tournamentDay, int dayTimeLeft) {
  if (playLevel == Practice) return "Your practice on " + lakeName + " was interrupted. Continue it?";
  return "Your tournament on " + lakeName + " was interrupted on day " + std::to_string(tournamentDay + 1) + " with " +
         ClockText(dayTimeLeft) + " left. Continue it?";
}

bool OfferAutosave(Game& g) {
  const std::string path = AutosavePath(g);
  if (!FileExists(path)) return false;
  const SavedGameResult saved = ReadSavedGame(path);
  if (!saved.ok()) {
    g.port.beep();
    g.Message(BoxKind::Error, kUnableToLoadSavedGameFile);
    RemoveAutosave(g);
    return false;
  }
  const SavedGame& s = *saved.game;
  const std::string question = ResumeQuestion(s.LakeName, s.PlayLevel, s.TournamentDay, s.DayTimeLeft);
  if (g.Message(BoxKind::Confirm, question, Buttons::YesNo) != Answer::Yes) {
    RemoveAutosave(g);
    return false;
  }
  OpenLake(g, path);
  if (g.view.lakeVisible && !g.LakeLoading) return true;
  RemoveAutosave(g);
  return false;
}

}  // namespace lwk
