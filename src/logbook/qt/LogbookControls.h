#pragma once
// Hooks the angler's logbook to the main window: the help menu's "Angler's
// Logbook" opens the Logbook window, and the lake map's catch layer reads the
// player's catches from the log.

#include "lake/qt/TLakeMap.h"

namespace lwk {

class Game;
class TForm1;

void WireLogbookControls(Game& game, TForm1& form);

// The catches of a lake as the log holds them, each time read afresh through
// a read-only connection of its own; a log that cannot be read gives none and
// says why.
MapCatchSource LogbookMapCatches(Game& game);

}  // namespace lwk
