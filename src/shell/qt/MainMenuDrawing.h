#pragma once

#include "shell/qt/MenuDrawStyle.h"

#include <string>

class QMenu;
class QMenuBar;

namespace verdane {

// How the main window draws an item of its menus, by the item's name and the name of the menu
// that holds it: the diagnosis and testing commands as diagnostic items, the Scenario menu's
// items and the two Overseer exports as scenario items, the rest as the platform draws them.
TMenuDrawKind MainMenuDrawKind(const std::string& itemName, const std::string& menuName);

// Gives the menu the drawing style and marks its items (a submenu by its menu's object name, a
// command by its action's), then does the same for each submenu whenever it is about to show.
void ApplyMainMenuDrawing(QMenu& menu);
// Applies the drawing to every menu of the bar each time it is about to show, after the window
// has rebuilt its entries (connections made after the window's run after them).
void InstallMainMenuDrawing(QMenuBar& bar);

}  // namespace verdane
