#pragma once
// Casting: a release of the mouse over the water throws the bait there, as
// far as the rod reaches, never toward the partner's end of the boat; the
// splash, the shore cast, and the hand-over to the retrieve.

#include <QPoint>
#include <optional>

namespace lwk {

class Game;

// Reach of each rod in pixels.
int MaxCastDistance(int rod);
// The rod's reach with the life jacket and the play level.
int CastReach(int rod, bool lifeJacketOn, int playLevel);

// A step of about 4 pixels along the line from a point toward the bow, with
// (dx, dy) = bow - point; straight up or down when dx = 0.
struct PixelStep {
  int x = 0, y = 0;
};
PixelStep StepTowardBow(int dx, int dy);

// Where a cast toward `click` lands with reach R: the click itself when it
// lies within R of the bow, else the click pulled in along its line toward
// the bow, the k-th move putting it round(4k |cos a|), round(4k |sin a|)
// pixels from the click (a the line's angle, straight up or down when the
// click is above or below the bow). The distance h is measured before each
// move and the walk stops after a move once R >= h, so the bait always lands
// within R of the bow and within a pixel of the click's line.
QPoint CastLandingPoint(QPoint bow, QPoint click, int reach);

// Pulls the target (x, y) in toward the bow as CastLandingPoint does.
void CastDistanceLimit(int reach, int bowX, int bowY, int& x, int& y);

// True when a target at (dx, dy) = bow - target lies behind the boat on the
// given heading (the partner's water). A difference of 0 counts as 0.1.
bool IsRearCast(int heading, int dx, int dy);

// What a release of the mouse at view pixel `click` does with the tackle in
// use: where the bait lands after the reach limit, and whether the cast is
// refused there. The cast itself decides by this, and so does the reach
// marker, so the marker never shows a landing the cast would not make.
struct CastAim {
  QPoint landing;
  bool rear = false;         // toward the partner's water
  bool motorBlocks = false;  // the outboard's throttle is up: no cast
  bool refused() const { return rear || motorBlocks; }
};
CastAim AimCast(const Game& g, QPoint click);
// A release casts only with the throttle at 0.
bool MotorBlocksCast(const Game& g);
// A rod and a bait are in use.
bool RodInUse(const Game& g);
bool BaitOnRod(const Game& g);
// The rod's reach as the cast takes it now.
int CurrentCastReach(const Game& g);

// The marker the lake view shows under the mouse: where a release there would
// land, greyed where the cast would be refused. Empty while no cast could
// begin (no rod or bait in use, the line out, no lake yet) or with Show Cast
// Reach off. Reads the game and changes nothing.
struct ReachMark {
  QPoint at;
  bool greyed = false;
};
std::optional<ReachMark> CastReachMarker(const Game& g, QPoint mouse);

// The mouse released over the lake view, at view pixels (x, y).
void LakeMouseUp(Game& g, int x, int y);
// The cast itself, with the target in BaitX, BaitY. False when it was
// aborted and counts nothing (the window closes, another lake opens); a cast
// the day's end interrupts counts as made.
bool CastOperation(Game& g);

// The splash animation's two timers.
void PlopTimerTimer(Game& g);
void DelayTimerTimer(Game& g);

// The cast line, bow to (x, y), drawn and taken off with the view's
// exclusive-or pen; the traffic is lifted around it and the boat redrawn.
void DrawCastLine(Game& g, int x, int y);
void EraseCastLine(Game& g);

// A short pause with the picture on the lake shown meanwhile.
void PauseMs(Game& g, int ms);

}  // namespace lwk
