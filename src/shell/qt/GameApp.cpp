#include "shell/qt/GameApp.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

#include "boat/qt/BoatControls.h"
#include "boat/qt/TPickWPT.h"
#include "fishing/qt/FishingControls.h"
#include "fishing/qt/TRodBox.h"
#include "fishing/qt/TTBdrawer.h"
#include "fishing/qt/TackleControls.h"
#include "lake/qt/LakeControls.h"
#include "logbook/Logbook.h"
#include "logbook/qt/LogbookControls.h"
#include "shell/Game.h"
#include "shell/PlayerFiles.h"
#include "shell/qt/QtPort.h"
#include "shell/qt/TForm1.h"
#include "shell/qt/TTopNote.h"
#include "tournament/qt/TournamentControls.h"

namespace lwk {

GameApp::GameApp() : GameApp(std::make_unique<QtPort>()) {}

GameApp::GameApp(std::unique_ptr<QtPort> port) : port_(std::move(port)), game_(std::make_unique<Game>(*port_)) {}

GameApp::~GameApp() {
  port_->attach(nullptr, nullptr);
  delete main_;
  game_->listener = nullptr;
  logbook_.reset();
}

void GameApp::createWindows() {
  main_ = new TForm1(*game_);
  port_->attach(game_.get(), main_);
  // The other windows' pictures load now, in the windows' order, so that a
  // missing one says so at start-up; their widgets are built the first time
  // the game shows them (the lake map's with the lake controls), hidden, and
  // kept until the program ends.
  LoadTournamentWindowPictures(*game_);
  Game& g = *game_;
  QtPort& port = *port_;
  TForm1* main = main_;
  port.registerWindow(WindowId::LiveWell, [&g, &port, main] { return CreateLiveWellWindow(g, port, main); });
  port.registerWindow(WindowId::RodBox, [&g, main] { return new TRodBox(g, main); });
  port.registerWindow(WindowId::TBdrawer, [&g, main] { return new TTBdrawer(g, main); });
  port.registerWindow(WindowId::WeighMe, [&g, main] { return CreateWeighInWindow(g, main); });
  port.registerWindow(WindowId::ShowStan, [&g, main] { return CreateStandingsWindow(g, main); });
  port.registerWindow(WindowId::Records, [&g, main] { return CreateRecordsWindow(g, main); });
  port.registerWindow(WindowId::DQ, [&g, main] { return CreateDisqualificationWindow(g, main); });
  port.registerWindow(WindowId::TopNote, [main] { return new TTopNote(main); });
  port.registerWindow(WindowId::PickWPT, [&g, main] { return new TPickWPT(g, main); });
}

void GameApp::wireControls() {
  WireBoatControls(*game_, *main_, *port_);
  WireLakeControls(*game_, *main_, *port_, LogbookMapCatches(*game_));
  WireTackleControls(*game_, *main_,
                     [this](MenuId id, std::function<void()> open) { port_->registerMenu(id, std::move(open)); });
  WireTournamentControls(*game_, *main_, *port_);
  WireFishingControls(*game_, *main_);
  WireLogbookControls(*game_, *main_);
}

bool GameApp::start(const QString& gameFolder) {
  // The name only: a display name would be appended to every window's caption.
  QApplication::setApplicationName("Lurewick");
  // The desktop matches the windows to the game's desktop entry and icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
  // The port needs the game for sounds and timers from the first message on.
  port_->attach(game_.get(), nullptr);
  if (!game_->StartUp(QDir(gameFolder).absolutePath().toStdString())) return false;
  // The log of play lives in the player's folder, known from start-up on.
  logbook_ = AttachLogbook(*game_);
  createWindows();
  wireControls();
  main_->syncFromGame();
  const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry() : QRect();
  if (screen.isValid()) main_->move(screen.center() - main_->rect().center());
  // Full screen at start (or a narrow screen) shows the window maximized;
  // activation keeps it so (TForm1::changeEvent).
  if (game_->ShouldMaximize())
    main_->showMaximized();
  else
    main_->show();
  // On a screen that is too small FormShow has shown its message and asked
  // the window to close: the close, and with it the shutdown, runs as soon
  // as the message loop does.
  game_->FormShow();
  return true;
}

int GameApp::run(const QString& gameFolder) {
  if (!start(gameFolder)) return 0;
  // Start-up runs the first events itself (the window's first showing, a lake
  // or an interrupted tournament opened then): a player who closed the game
  // meanwhile has ended it, and the main loop would wait for a window that is
  // gone.
  if (main_ == nullptr || !main_->isVisible()) return 0;
  return QApplication::exec();
}

}  // namespace lwk
