#pragma once
// The autosave: the running tournament kept in one saved game in the
// player's folder, so that a crash, a kill or a laptop that lost its power
// costs at most a quarter hour of the day. It is written, atomically and in
// the saved game's format, when play starts on a lake, at each day's start
// (after the weigh-in) and each time the day's clock passes a quarter hour;
// never while a cast, retrieve or fight is under way, and never with a
// message: a write that fails is tried again at the next of those moments.
// A normal shutdown and the end of a tournament remove it; a start-up that
// finds it offers to continue the tournament.
//
// Writing it draws nothing from Random, charges no time and changes nothing
// that a saved game holds.

#include <string>

namespace lwk {

class Game;

inline constexpr const char* kAutosaveFileName = "autosave.sav";
// Seconds of the day between two autosaves while the clock runs.
constexpr int kAutosaveSeconds = 900;

// The autosave's path in the player's folder.
std::string AutosavePath(Game& g);
// One of the autosave's moments: writes it if the game may be saved now
// (true when it was written); the next quarter hour counts from here.
bool Autosave(Game& g);
// Once per game second: writes the autosave when the day's clock has passed
// a quarter hour since the last one, or the last was put off by a cast.
void AutosaveOnClock(Game& g);
void RemoveAutosave(Game& g);
// The question for an autosave of this record's tournament.
std::string ResumeQuestion(const std::string& lakeName, int playLevel, int tournamentDay, int dayTimeLeft);
// At start-up: offers an autosave a crash or a kill left behind. Yes, the
// default, continues it as a saved game is continued; No removes it, and so
// does a failed load (after the saved game's message). True when the
// tournament goes on.
bool OfferAutosave(Game& g);

}  // namespace lwk
