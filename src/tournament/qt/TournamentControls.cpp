/*
 * Creates the tournament dialogs, loads their pictures, and maps main-window controls to the core
 * actions. Of the windows made here, only the livewell window registers with the port to refresh
 * on view changes; the others are returned with no listener added.
 */
#include "tournament/qt/TournamentControls.h"

#include "flow/SaveAndLoad.h"
#include "shell/Game.h"
#include "shell/Pictures.h"
#include "shell/qt/QtPort.h"
#include "shell/qt/TForm1.h"
#include "tournament/Livewell.h"
#include "tournament/Records.h"
#include "tournament/Standings.h"
#include "tournament/WeighIn.h"
#include "tournament/qt/TDQ.h"
#include "tournament/qt/TLiveWell.h"
#include "tournament/qt/TRecords.h"
#include "tournament/qt/TShowStan.h"
#include "tournament/qt/TWeighMe.h"

namespace lwk {

void LoadTournamentWindowPictures(Game& game) {
  LoadLiveWellPictures(game);
  // The notice of disqualification's picture: without it the notice shows
  // no picture, and says nothing about it.
  const QImage dq = LoadGamePicture(game.Files(), "DQ");
  // A null image is not stored, so the "DQ" key is missing from the pictures rather than holding
  // an empty picture.
  if (!dq.isNull()) game.pictures.singles["DQ"] = dq;
}

QWidget* CreateLiveWellWindow(Game& game, QtPort& port, QWidget* parent) {
  auto* w = new TLiveWell(game, parent);
  // From here on, every view notification from the port re-syncs the livewell window.
  port.addViewListener([w] { w->syncFromGame(); });
  return w;
}

QWidget* CreateRecordsWindow(Game& game, QWidget* parent) {
  return new TRecords(game, parent);
}

QWidget* CreateWeighInWindow(Game& game, QWidget* parent) {
  return new TWeighMe(game, parent);
}

QWidget* CreateStandingsWindow(Game& game, QWidget* parent) {
  return new TShowStan(game, parent);
}

QWidget* CreateDisqualificationWindow(Game& game, QWidget* parent) {
  return new TDQ(game, parent);
}

// The handlers capture the game by reference, so the game must outlive the form; the port is not
// used here.
void WireTournamentControls(Game& game, TForm1& form, QtPort&) {
  auto& h = form.clickHandlers;
  h[Ctl::LWButt] = [&game] { ShowLiveWell(game); };
  h[Ctl::ViewRecords1] = [&game] { ViewRecords1Click(game); };
  h[Ctl::WeighInBtn] = [&game] { WeighInBtnClick(game); };
  h[Ctl::ViewCurrentStandings1] = [&game] { ViewCurrentStandings1Click(game); };
  h[Ctl::SaveGameBtn] = [&game] { SaveGame(game); };
}

}  // namespace lwk
