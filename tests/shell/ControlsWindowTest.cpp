// The keys on the real main window: the keypad, the Controls dialog from the
// preference menu, the gear control's labels, and the question that offers
// an interrupted tournament at the next start.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include "boat/Motors.h"
#include "flow/Autosave.h"
#include "flow/OpenLake.h"
#include "lake/qt/TLakeDraw.h"
#include "shell/Files.h"
#include "shell/qt/QtPort.h"
#include "shell/qt/TControls.h"
#include "support/MainWindowFixture.h"
#include "support/WidgetClicks.h"

namespace lwk {
namespace {

void Press(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, modifiers);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(w, &down);
  QApplication::sendEvent(w, &up);
}

// Closes whatever window is still waiting after a while: a test that went
// wrong fails instead of waiting for a player.
struct ModalGuard {
  QTimer timer;
  ModalGuard() {
    timer.setInterval(8000);
    QObject::connect(&timer, &QTimer::timeout, [] {
      while (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    timer.start();
  }
};

struct ControlsWindow : ::testing::Test {
  GameFixture f;
  Game& g = *f.game;
  std::unique_ptr<TForm1> form;
  void SetUp() override {
    ASSERT_TRUE(g.StartUp(f.folder()));
    g.prefs.FullScreenAtStart1 = false;
    g.prefs.BackgroundSounds1 = g.prefs.BackgroundSoundsOn = false;
    form = ShowMainWindow(f, 900, 640);
    ASSERT_TRUE(g.FormShow());
    g.FormResize();
  }
  void openLake() {
    f.port.inputs.push_back(std::string("Casey Brook"));
    OpenLake(g, f.path("CedarFork.LAK"));
    f.port.runPosted();
    ASSERT_TRUE(g.view.lakeVisible);
    g.boat.traffic.CanoesPlaced = g.boat.traffic.JetSkisPlaced = false;
  }
};

TEST_F(ControlsWindow, TheKeypadSteersThroughTheMainWindowWhateverNumLockSays) {
  openLake();
  g.boat.LifeJacketOn = true;
  PaddLeBtnClick(g);
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    int dx, dy;
  } cases[] = {{Qt::Key_8, Qt::KeypadModifier, 0, -1},
               {Qt::Key_PageDown, Qt::KeypadModifier, 1, 1},
               {Qt::Key_Left, Qt::NoModifier, -1, 0},
               {Qt::Key_8, Qt::NoModifier, 0, 0}};  // the main keys' 8 does not steer
  for (const auto& c : cases) {
    const int x = g.boat.BoatX, y = g.boat.BoatY;
    QKeyEvent down(QEvent::KeyPress, c.key, c.modifiers);
    QApplication::sendEvent(form->lake(), &down);
    EXPECT_EQ(g.boat.BoatX - x, c.dx) << std::hex << c.key;
    EXPECT_EQ(g.boat.BoatY - y, c.dy) << std::hex << c.key;
  }
}

TEST_F(ControlsWindow, TheControlsDialogRebindsTheKeysRefusesClashesAndStopsTheClock) {
  openLake();
  ASSERT_TRUE(g.timerEnabled(TimerId::Main));
  ModalGuard guard;
  WidgetWatchers watch;
  bool timerWhileOpen = true;
  QString refusal, clash, screenshot;
  watch.when([] { return qobject_cast<TControls*>(QApplication::activeModalWidget()) != nullptr; },
             [&] {
               auto* d = qobject_cast<TControls*>(QApplication::activeModalWidget());
               timerWhileOpen = g.timerEnabled(TimerId::Main);
               EXPECT_EQ(d->slotButton(0)->text(), "W");
               EXPECT_EQ(d->slotButton(kHookSetSlot)->text(), "Space");
               d->slotButton(0)->click();
               EXPECT_EQ(d->capturing(), 0);
               Press(d->slotButton(0), Qt::Key_F1);
               refusal = d->note()->text();
               d->slotButton(0)->click();
               Press(d->slotButton(0), Qt::Key_I);
               d->slotButton(kHookSetSlot)->click();
               Press(d->slotButton(kHookSetSlot), Qt::Key_Return);  // taken, not the dialog's OK
               d->slotButton(2)->click();
               Press(d->slotButton(2), Qt::Key_I);
               clash = d->note()->text();
               d->grab().save(ScreenshotPath("controls-dialog.png"));
               EXPECT_TRUE(d->isVisible());
               d->okBtn()->click();
             });
  form->controlsItem()->trigger();
  EXPECT_FALSE(timerWhileOpen);
  EXPECT_TRUE(g.timerEnabled(TimerId::Main));
  EXPECT_EQ(refusal, "F1 opens the help.");
  EXPECT_EQ(clash, "I already steers Up.");
  EXPECT_EQ(g.DirectionKeys[0], Qt::Key_I);
  EXPECT_EQ(g.DirectionKeys[2], Qt::Key_D);
  EXPECT_EQ(g.HookSetKey, Qt::Key_Return);
  // Kept in LWK.INI, and read back at the next start.
  g.SaveSettings();
  const std::string ini = *ReadWholeFile(g.SettingsFile);
  EXPECT_NE(ini.find("[Controls]"), std::string::npos);
  EXPECT_NE(ini.find("Up = I"), std::string::npos);
  TestPort port;
  Game again(port);
  ASSERT_TRUE(again.StartUp(f.folder()));
  EXPECT_EQ(again.DirectionKeys[0], Qt::Key_I);
  EXPECT_EQ(again.HookSetKey, Qt::Key_Return);

  // Cancel keeps the keys as they were.
  watch.when([] { return qobject_cast<TControls*>(QApplication::activeModalWidget()) != nullptr; },
             [] {
               auto* d = qobject_cast<TControls*>(QApplication::activeModalWidget());
               d->defaultsBtn()->click();
               d->reject();
             });
  form->controlsItem()->trigger();
  EXPECT_EQ(g.DirectionKeys[0], Qt::Key_I);
}

TEST_F(ControlsWindow, AClickOnFNOrRShiftsTheGearOnlyWhileTheLeverMoves) {
  auto* lever = static_cast<QSlider*>(form->control(Ctl::GearBox));
  // No lake: the lever is disabled, and so are its labels.
  Click(form->gearLabel(0), QPoint(3, 3));
  EXPECT_EQ(g.view.gearPos, 1);
  openLake();
  form->syncFromGame();
  ASSERT_TRUE(lever->isEnabled());
  for (int gear : {2, 0, 1}) {
    Click(form->gearLabel(gear), QPoint(3, 3));
    EXPECT_EQ(g.view.gearPos, gear);
    EXPECT_EQ(lever->value(), gear);
  }
}

// The test's port with the desktop's own message boxes.
struct RealBoxPort : TestPort {
  QtPort desktop;
  Answer messageBox(BoxKind kind, const std::string& text, Buttons buttons) override {
    boxes.push_back({kind, text, buttons});
    return desktop.messageBox(kind, text, buttons);
  }
};

TEST(ResumeQuestion, TheInterruptedTournamentIsOfferedWithYesAsTheDefault) {
  GameFixture crashed;
  ASSERT_TRUE(crashed.start());
  crashed.game->prefs.PlayLevel = Novice;
  crashed.port.inputs.push_back(std::string("Casey Brook"));
  OpenLake(*crashed.game, crashed.path("CedarFork.LAK"));
  ASSERT_TRUE(FileExists(crashed.path(kAutosaveFileName)));

  RealBoxPort port;
  Game g(port);
  port.game = &g;
  ASSERT_TRUE(g.StartUp(crashed.folder()));
  TForm1 form(g);
  port.onViewChanged = [&form] { form.syncFromGame(); };
  port.onSurfaceChanged = [&form](int x, int y, int w, int h) { form.lakeSurfaceChanged(QRect(x, y, w, h)); };
  port.desktop.attach(&g, &form);
  form.resize(900, 640);
  form.show();
  QApplication::processEvents();
  ModalGuard guard;
  WidgetWatchers watch;
  QString text;
  watch.when([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
             [&] {
               auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
               text = box->text();
               box->grab().save(ScreenshotPath("resume-question.png"));
               Press(box, Qt::Key_Return);  // the default answer
             });
  EXPECT_TRUE(OfferAutosave(g));
  port.desktop.attach(nullptr, nullptr);
  EXPECT_EQ(text, "Your tournament on Cedar Fork Reservoir was interrupted on day 1 with 08:00:00 left. Continue it?");
  EXPECT_TRUE(g.view.lakeVisible);
  EXPECT_EQ(g.tour.AnglerName, "Casey Brook");
}

}  // namespace
}  // namespace lwk
