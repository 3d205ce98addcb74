/*
 * Runs the boat's three ways of moving (outboard, trolling motor and paddle), along with fuel,
 * batteries, refuelling, the life jacket and the start-of-day reset. The button handlers keep
 * BoatState and the view's glyphs and levers in step: switching one mode on switches the others
 * off. The throttle setting runs from 0 (off) through 1 (idle) to 20, and the lever position is
 * always 20 minus the setting. ThrottleChange records a limit, and while a direction key is held
 * the KeyDown timer raises the setting toward that limit one step per tick. MoveStep charges
 * UseEnergy after each step.
 */
#include "boat/Motors.h"

#include "boat/DepthFinder.h"
#include "boat/Gps.h"
#include "boat/Steering.h"
#include "lake/BoatSprite.h"
#include "shell/Game.h"
#include "shell/Numbers.h"
#include "tournament/Counters.h"

namespace lwk {

namespace {

constexpr double kMinStartCharge = 35;  // the outboard will not start below this
// Fuel burned per step is the throttle setting times this. At setting 20 that is 0.08, so a full
// tank of 100 lasts 1250 steps.
constexpr double kFuelPerThrottle = 0.004;
// UseEnergy clamps the trolling speed to 1..3 before indexing, so speed 3 drains 0.016 charge per
// step.
constexpr double kTrollDrain[4] = {0, 0.008, 0.012, 0.016};  // by speed 1..3
constexpr int kRpmPerThrottle = 280;
constexpr int kLifeJacketSeconds = 30;
// In reverse the climb stops once the setting reaches this, however high the limit.
constexpr int kReverseTopThrottle = 6;

void ThrottleIdle(Game& g) {
  g.boat.ThrottleSetting = 1;
  g.view.throttlePos = 19;
}

// The outboard's levers back at rest: throttle off, gear in neutral.
void ThrottleOffInNeutral(Game& g) {
  g.view.throttlePos = 20;
  g.view.gearPos = kGearNeutral;
  g.boat.ThrottleSetting = 0;
}

}  // namespace

// Shows 0 with the outboard off; otherwise 280 per setting, so setting 5 reads 1400. Now and then
// g.Random(2) nudges the per-setting figure up or down before the multiply, which makes the
// reading jitter.
void RefreshTach(Game& g) {
  const BoatState& b = g.boat;
  int rpm = 0;
  if (b.OutboardOn) {
    if (g.Random(10) == 0)
      rpm = (kRpmPerThrottle + g.Random(2)) * b.ThrottleSetting;
    else if (g.Random(10) == 0)
      rpm = (kRpmPerThrottle - g.Random(2)) * b.ThrottleSetting;
    else
      rpm = kRpmPerThrottle * b.ThrottleSetting;
  }
  g.view.tach = std::to_string(rpm);
}

void OutBtnClick(Game& g) {
  BoatState& b = g.boat;
  b.OutboardOn = !b.OutboardOn;
  // A weak battery switches the motor back off but does not return. The off branch below then puts
  // the levers at rest and clears the glyph.
  if (b.OutboardOn && b.MainBatteryCharge < kMinStartCharge) {
    b.OutboardOn = false;
    g.PlayMessage(BoxKind::Plain, "Your Main Battery is too weak to\rstart the outboard.");
  }
  // With an empty tank the start fails with a sound and a message, and the handler returns before
  // either branch below.
  if (b.OutboardOn && b.FuelLevel <= 0) {
    b.OutboardOn = false;
    b.ThrottleSetting = 0;
    g.PlayBackgroundSound(g.Random(2) == 0 ? "NoStart1.wav" : "NoStart2.wav");
    g.PlayMessage(BoxKind::Plain, "The outboard motor won't start.\rYou are out of gas!");
    RefreshTach(g);
    g.UserInput();
    g.Changed();
    return;
  }
  if (b.OutboardOn) {
    g.view.outGlyphOn = true;
    g.view.trollGlyphOn = false;
    ThrottleIdle(g);
    b.TrollingOn = false;
    b.PaddleOn = false;
    b.TrollSpeed = 0;
    g.view.paddleGlyphOn = false;
    g.view.enable(Ctl::TmtrSpd, false);
    g.PlayBackgroundSound("Start1f.wav");
  } else {
    g.view.outGlyphOn = false;
    ThrottleOffInNeutral(g);
  }
  g.port.processEvents();
  RefreshTach(g);
  g.UserInput();
  g.Changed();
}

void TrollBtnClick(Game& g) {
  BoatState& b = g.boat;
  b.TrollingOn = !b.TrollingOn;
  if (b.TrollingOn) {
    g.view.enable(Ctl::TmtrSpd, true);
    g.view.trollGlyphOn = true;
    g.view.outGlyphOn = false;
    b.OutboardOn = false;
    b.PaddleOn = false;
    // The speed is read from the control as it stands; TmtrSpdChange keeps it current afterwards.
    b.TrollSpeed = g.view.tmtrSpd;
    ThrottleOffInNeutral(g);
    g.view.paddleGlyphOn = false;
  } else {
    g.view.trollGlyphOn = false;
  }
  RefreshTach(g);
  g.UserInput();
  g.Changed();
}

void PaddLeBtnClick(Game& g) {
  BoatState& b = g.boat;
  // Whichever way the paddle toggles, the outboard and trolling motor are shut off. Only switching
  // the paddle on disables the trolling-speed control.
  b.PaddleOn = !b.PaddleOn;
  g.view.trollGlyphOn = false;
  g.view.outGlyphOn = false;
  b.OutboardOn = false;
  b.TrollingOn = false;
  b.TrollSpeed = 0;
  ThrottleOffInNeutral(g);
  if (b.PaddleOn) g.view.enable(Ctl::TmtrSpd, false);
  g.view.paddleGlyphOn = b.PaddleOn;
  RefreshTach(g);
  g.UserInput();
  g.Changed();
}

void TmtrSpdChange(Game& g) {
  g.boat.TrollSpeed = g.view.tmtrSpd;
  g.UserInput();
}

void ThrottleChange(Game& g) {
  BoatState& b = g.boat;
  // Ignored while the outboard button is disabled. Lever position 20 gives setting 0, 19 gives
  // idle and 0 gives full throttle. Any setting above 0 starts the outboard without the button.
  if (!g.view.isEnabled(Ctl::OutBtn)) return;
  b.ThrottleSetting = 20 - g.view.throttlePos;
  if (b.ThrottleSetting > 0) {
    g.view.outGlyphOn = true;
    b.OutboardOn = true;
    g.view.trollGlyphOn = false;
    g.view.paddleGlyphOn = false;
    b.TrollingOn = false;
    b.PaddleOn = false;
  } else {
    g.view.outGlyphOn = false;
    b.OutboardOn = false;
  }
  RefreshTach(g);
  g.view.status[2] = "Throttle limit has been set...";
  // The lever sets the ceiling that KeyDownTimerTimer climbs to; a lever at 8 gives a limit of 12.
  b.ThrottleLimit = b.ThrottleSetting;
  // Between key presses a running outboard idles; a motor set to off stays off.
  if (!g.timerEnabled(TimerId::KeyDown) && b.ThrottleSetting > 0) b.ThrottleSetting = 1;
  g.UserInput();
  g.Changed();
}

void GearBoxChange(Game& g) {
  g.UserInput();
  // The status bar's way out of a grounding names the gear still to shift to.
  if (g.boat.BoatStuck) g.Changed();
}

void KeyDownTimerTimer(Game& g) {
  BoatState& b = g.boat;
  g.UserInput();  // the key is still held
  // Nothing happens at full throttle, with the outboard off or in neutral. In reverse, starting
  // from idle, the setting goes 2, 3, 4, 5, 6 and then holds.
  if (b.ThrottleSetting >= 20 || !b.OutboardOn || g.view.gearPos == kGearNeutral) return;
  const bool reverse = g.view.gearPos == kGearReverse;
  if (b.ThrottleSetting < b.ThrottleLimit && (!reverse || b.ThrottleSetting < kReverseTopThrottle)) {
    ++b.ThrottleSetting;
    g.view.throttlePos = 20 - b.ThrottleSetting;
    RefreshTach(g);
    g.Changed();
  }
}

void UseEnergy(Game& g) {
  BoatState& b = g.boat;
  if (b.OutboardOn) {
    if (b.FuelLevel > 0) {
      b.FuelLevel -= b.ThrottleSetting * kFuelPerThrottle;
      // The clamp makes FuelLevel exactly 0, so the message shows once, on the step that empties
      // the tank. After that the FuelLevel > 0 test fails and nothing more is drained.
      if (b.FuelLevel < 0) b.FuelLevel = 0;
      if (b.FuelLevel == 0) {
        g.PlayMessage(BoxKind::Plain, "You're out of gas!\r\rMaybe there is a marina nearby\rwhere you can refuel.");
        g.port.processEvents();
        DrawBoat(g);
      }
    }
  } else if (b.TrollingOn) {
    const int speed = b.TrollSpeed < 1 ? 1 : (b.TrollSpeed > 3 ? 3 : b.TrollSpeed);
    b.TrollBatteryCharge -= kTrollDrain[speed];
    if (b.TrollBatteryCharge < 0) b.TrollBatteryCharge = 0;
    if (b.TrollBatteryCharge == 0) {
      g.PlayMessage(BoxKind::Plain,
                    "Your trolling motor battery is\rdead. You will need to use the\routboard motor or the paddle "
                    "to move\rthe boat.");
      g.port.processEvents();
      DrawBoat(g);
    }
  }
}

// Powers down everything the main battery feeds before marking it dead.
void MainBatteryShutdown(Game& g) {
  BoatState& b = g.boat;
  GpsScreenOff(g);
  GraphScreenOff(g);
  b.DepthFinderOn = false;
  GpsPowerOff(g);
  g.tour.AeratorOn = false;
  g.view.aeratorGlyphOn = false;
  g.PlayMessage(BoxKind::Plain,
                "Your Main Battery is dead.\r\rThe livewell aerator, LCD Graph, and\rGPS are unable to function.");
  b.MainBatteryDead = true;
  g.Changed();
}

void GasUpBtnClick(Game& g) {
  BoatState& b = g.boat;
  // While DialogUp is set, the canoe and jet ski steps stand still.
  g.DialogUp = true;
  bool atPump = false;
  // The boat counts as at a pump only when a pump sits directly above, below, left or right of its
  // cell; a diagonal pump is not enough.
  for (const CellPos& p : g.lake.GasPumps) {
    if (p.col == kNoCell) continue;
    const int dc = p.col - b.BoatCol;
    const int dr = p.row - b.BoatRow;
    if ((dc == 0 && (dr == 1 || dr == -1)) || (dr == 0 && (dc == 1 || dc == -1))) atPump = true;
  }
  if (atPump) {
    // The price uses the gauge, not FuelLevel, halved with integer division: a gauge of 35 costs
    // (100 - 35) / 2 = 32.
    const int price = (100 - g.view.fuelGauge) / 2;
    const std::string amount = FormatFixed(price, 2);
    g.PlayMessage(BoxKind::Plain, std::string("\"Old Sarge\", the marina owner, inserts the\rgas nozzle into your "
                                              "boat, and fills the tank.\r\rYou hand him $") +
                                      amount + " and you're ready to go.");
    b.FuelLevel = 100;
    AddExpense(b.DayExpenses, price);
  } else {
    g.Message(BoxKind::Plain, "You are not close enough to the\rgas pumps for the hose to reach your boat.");
  }
  g.DialogUp = false;
  g.UserInput();
  g.Changed();
}

void LJButtClick(Game& g) {
  BoatState& b = g.boat;
  b.LifeJacketOn = !b.LifeJacketOn;
  g.view.lifeJacketGlyphOn = b.LifeJacketOn;
  // Each toggle costs 30 seconds, but only once the clock is running.
  if (g.tour.ClockRunning) ChargeTime(g, kLifeJacketSeconds);
  g.UserInput();
  g.Changed();
}

// The boat starts the day with a full tank and full batteries, engines off, the lever at rest in
// neutral, no grounding, a throttle limit of 20, the GPS off with its trail cleared, and day
// expenses of 50.
void ResetBoatDay(Game& g) {
  BoatState& b = g.boat;
  b.BoatStuck = false;
  b.StuckMode = 0;
  b.ThrottleLimit = 20;
  b.ThrottleSetting = 0;
  b.DayExpenses = 50;
  g.TickDivider = 10;
  b.FuelLevel = b.TrollBatteryCharge = b.MainBatteryCharge = 100;
  g.view.fuelGauge = g.view.trollGauge = g.view.mainGauge = 100;
  b.DepthFinderOn = false;
  b.GpsOn = false;
  b.gps.PlotMode = true;
  b.gps.Arrow = -1;
  b.TrollingOn = b.PaddleOn = b.OutboardOn = b.LifeJacketOn = false;
  ClearGpsTrail(g);
  g.setTimer(TimerId::KeyDown, false);
  b.MainBatteryDead = false;
  g.view.outGlyphOn = g.view.trollGlyphOn = g.view.paddleGlyphOn = g.view.lifeJacketGlyphOn = false;
  g.view.throttlePos = 20;
  g.view.gearPos = kGearNeutral;
  g.view.gpsPwrOn = false;
  for (Ctl c : {Ctl::PlotGPS, Ctl::SetWpt, Ctl::GoToWpt}) g.view.enable(c, false);
  GpsScreenOff(g);
  GraphScreenOff(g);
  RefreshTach(g);
}

}  // namespace lwk
