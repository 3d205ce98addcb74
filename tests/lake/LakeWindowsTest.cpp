/*
 * Drives the Qt windows over a game started from a fixture folder with an 800x600 main window: the
 * lake widget with its scroll bars and mouse, the map window, and the boat's saved background.
 * open queues a lake path as the answer to the open-file request, clicks Pick Lake, then processes
 * events so the widgets catch up. The tests check that the game's state and the widgets agree, and
 * save screenshots of each bundled lake and of the map.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "flow/OpenLake.h"
#include "lake/BoatSprite.h"
#include "lake/LakeMap.h"
#include "lake/LakeViewRules.h"
#include "lake/qt/TLakeDraw.h"
#include "lake/qt/TLakeMap.h"
#include "shell/qt/TForm1.h"
#include "support/MainWindowFixture.h"

namespace lwk {
namespace {

struct LakeWindows : ::testing::Test {
  GameFixture f;
  std::unique_ptr<TForm1> form;
  void SetUp() override {
    // StartUp runs before the window exists, then FormShow and FormResize run once it is shown.
    // Boxes raised during start-up are cleared, so each test sees only its own messages.
    ASSERT_TRUE(f.game->StartUp(f.folder()));
    form = ShowMainWindow(f, 800, 600);
    ASSERT_TRUE(f.game->FormShow());
    f.game->FormResize();
    QApplication::processEvents();
    f.port.boxes.clear();
  }
  void open(const std::string& lake) {
    f.port.openFiles.push_back(f.path(lake));
    PickLakeClick(*f.game);
    QApplication::processEvents();
  }
};

TEST_F(LakeWindows, EachBundledLakeShowsCentredOnTheFlagWithTheBoat) {
  for (const char* name : {"CedarFork", "GraniteLake", "Sawgrass"}) {
    SCOPED_TRACE(name);
    open(std::string(name) + ".LAK");
    Game& g = *f.game;
    TLakeDraw* lake = form->lake();
    ASSERT_TRUE(lake->isVisible());
    // Scroll bar values count tiles, so they must equal the view's first column and first row.
    EXPECT_EQ(lake->horizontalScrollBar()->value(), g.lakeView.leftCol());
    EXPECT_EQ(lake->verticalScrollBar()->value(), g.lakeView.topRow());
    // The view's size is the lake widget's client area.
    EXPECT_EQ(g.lakeView.width(), lake->viewport()->width());
    // The flag's pixel x from the view's left edge must lie within 48 pixels, one and a half
    // tiles, of the view's centre.
    const int flagX = (g.lake.WeighInCol - g.lakeView.leftCol()) * 32;
    EXPECT_NEAR(flagX, g.lakeView.width() / 2, 48);
    EXPECT_EQ(form->windowTitle().toStdString(), g.CaptionText());
    EXPECT_TRUE(form->grab().save(ScreenshotPath(QString(name) + ".png")));
  }
}

TEST_F(LakeWindows, TheScrollBarsAndTheMouseReachTheGame) {
  open("CedarFork.LAK");
  Game& g = *f.game;
  TLakeDraw* lake = form->lake();
  const int boatX = g.boat.BoatX;
  // Setting the value as a drag would moves the game's view, so the boat moves 32 pixels left on
  // screen.
  lake->horizontalScrollBar()->setValue(g.lakeView.leftCol() + 1);  // dragging the thumb
  EXPECT_EQ(g.boat.BoatX, boatX - 32);
  ScrollLakeView(g, 20, 30);
  QApplication::processEvents();
  // The other direction is not automatic: after the game scrolls, syncScrollBars has to be called
  // before the bar shows row 30.
  lake->syncScrollBars();
  EXPECT_EQ(lake->verticalScrollBar()->value(), 30);
  std::vector<std::pair<int, int>> ups;
  // onMouseUp gets viewport coordinates; a press and release at (40,50) must give exactly one call
  // carrying those.
  lake->onMouseUp = [&ups](int x, int y) { ups.emplace_back(x, y); };
  const QPointF at(40, 50);
  QMouseEvent press(QEvent::MouseButtonPress, at, lake->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, lake->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(lake->viewport(), &press);
  QApplication::sendEvent(lake->viewport(), &release);
  EXPECT_EQ(ups, (std::vector<std::pair<int, int>>{{40, 50}}));
}

TEST_F(LakeWindows, TheMapWindowShowsTheLakeWithItsMarks) {
  open("GraniteLake.LAK");
  Game& g = *f.game;
  TLakeMap map(g, form.get());
  bool raised = false;
  map.onRaiseMainWindow = [&raised] { raised = true; };
  // Making the map costs 60 from the day's time left, taken when the window is shown.
  const int before = g.tour.DayTimeLeft;
  map.show();  // the player said OK to making the map
  QApplication::processEvents();
  EXPECT_EQ(g.tour.DayTimeLeft, before - 60);
  EXPECT_EQ(map.windowTitle().toStdString(), "Map of " + g.lake.LakeName);
  EXPECT_EQ(map.pos(), QPoint(0, 0));
  // Showing the map also writes it to the file named by LakeMapPath.
  EXPECT_TRUE(QFile::exists(QString::fromStdString(g.lake.LakeMapPath)));
  map.resize(400, 400);
  QApplication::processEvents();
  EXPECT_TRUE(map.grab().save(ScreenshotPath("GraniteLake-map.png")));
  // Pressing D in the map window calls onRaiseMainWindow.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, "d");
  QApplication::sendEvent(&map, &key);
  EXPECT_TRUE(raised);
  // A tool window of the main window: it stays in sight above it.
  EXPECT_TRUE(map.isVisible());
  EXPECT_EQ(map.windowType(), Qt::Tool);
  EXPECT_EQ(map.parentWidget(), form.get());
}

TEST_F(LakeWindows, TheBoatsFirstBackgroundIsTheLakeAlone) {
  // The application becomes active while a lake opens: the boat is drawn
  // before the opening saves what lies under it.
  for (const char* name : {"CedarFork", "GraniteLake", "Sawgrass"}) {
    SCOPED_TRACE(name);
    Game& g = *f.game;
    // The port's own onViewChanged is kept so the hook can chain to it and be put back after
    // opening.
    const auto sync = f.port.onViewChanged;
    bool posted = false;
    // The first time the lake becomes visible during opening, FormActivate is posted once, so
    // activation runs while the opening is still going on.
    f.port.onViewChanged = [&] {
      sync();
      if (g.view.lakeVisible && !posted) {
        posted = true;
        f.port.post([&g] { g.FormActivate(); });
      }
    };
    open(std::string(name) + ".LAK");
    f.port.onViewChanged = sync;
    ASSERT_TRUE(g.view.lakeVisible);
    // LakeTilesUnder gives the tiles alone under the boat's rectangle. The saved background must
    // equal them, with no boat pixels in it.
    const QImage lake = LakeTilesUnder(g, g.BoatRectX, g.BoatRectY, kBoatSize, kBoatSize);
    EXPECT_EQ(g.BoatBackground.convertToFormat(QImage::Format_RGB32), lake);
    // The boat leaves its spot: the spot shows the lake again.
    EraseBoat(g);
    // After erasing, the view under the boat's rectangle must hold the lake tiles again.
    EXPECT_EQ(g.lakeView.surface().copy(g.BoatRectX, g.BoatRectY, kBoatSize, kBoatSize), lake);
  }
}

}  // namespace
}  // namespace lwk
