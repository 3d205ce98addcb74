#pragma once
// Hooks the livewell button and the records menu item of the main window to
// the core, and creates the livewell and records windows.

class QWidget;

namespace lwk {

class Game;
class TForm1;
class QtPort;

// The pictures of the livewell and the notice of disqualification, loaded at
// start-up (a missing livewell picture says so then), before any of these
// windows is built.
void LoadTournamentWindowPictures(Game& game);
// The livewell window and the records window.
QWidget* CreateLiveWellWindow(Game& game, QtPort& port, QWidget* parent);
QWidget* CreateRecordsWindow(Game& game, QWidget* parent);
// The weigh-in, standings and disqualification windows.
QWidget* CreateWeighInWindow(Game& game, QWidget* parent);
QWidget* CreateStandingsWindow(Game& game, QWidget* parent);
QWidget* CreateDisqualificationWindow(Game& game, QWidget* parent);

void WireTournamentControls(Game& game, TForm1& form, QtPort& port);

}  // namespace lwk
