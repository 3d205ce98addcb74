#pragma once
// The GPS: its power and screens, the trail, the waypoints with their picker,
// the go-to arrow. The waypoint file is boat/WaypointFile.h.

#include <cstddef>
#include <string>

#include "shell/state/BoatState.h"

namespace lwk {

class Game;

void GPSpwrClick(Game& g);
void PlotGPSClick(Game& g);
void SetWptClick(Game& g);
void GoToWptClick(Game& g);

// Marks the boat's cell on the trail.
void GpsTrailMark(Game& g);
// Redraws the GPS screen in its mode (trail and markers, or the arrow).
void GpsRedraw(Game& g);
void ClearGpsTrail(Game& g);
// Screen filled aqua (on) or black (off).
void GpsScreenOn(Game& g);
void GpsScreenOff(Game& g);
// The GPS switched off: screen black, buttons disabled, trail wiped.
void GpsPowerOff(Game& g);
// Direction 0..7 from the boat's cell to a cell; -1 when it is the boat's own.
int GpsArrowTo(const Game& g, int col, int row);

// The waypoint picker's handlers (rows are waypoint numbers 1..100).
void WPTgridSelectCell(Game& g, int row);
void WPTgridSetEditText(Game& g, int row, const std::string& text);
void EraseBtnClick(Game& g, int row);
void PickOkBtnClick(Game& g, int row);

// Marks a waypoint's cell on the GPS screen's markers.
void SetWaypointMarker(GpsState& gps, int col, int row);
// The first unused waypoint slot (1 ... 100), 101 when all are used.
int FirstUnusedSlot(const GpsState& gps);

}  // namespace lwk
