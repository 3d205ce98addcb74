#pragma once
// The main window's tackle: the Tacklebox, Rod Selection and retrieve buttons
// with their popup menus.

#include <QFont>
#include <functional>

#include "shell/Port.h"

namespace lwk {

class Game;
class TForm1;

// The narrow small sans serif of the tackle windows' lists: Arial or one
// of its metric twins where the desktop has one, so that the long rod and
// lure names fit their columns.
QFont TackleFont();

// Takes what opens a popup menu of the main window, for the port to call.
using MenuRegistry = std::function<void(MenuId, std::function<void()> open)>;

// Hangs the tackle buttons on the game's handlers and builds the TackleBox
// and RetreiveMenu popup menus (children of the main window, found by name),
// handing their openers to registerMenu.
void WireTackleControls(Game& game, TForm1& form, const MenuRegistry& registerMenu);

}  // namespace lwk
