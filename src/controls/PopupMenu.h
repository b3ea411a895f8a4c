#pragma once

#include <QPoint>

#include <memory>

class QMenu;
class QWidget;

namespace verdane {

class PopupMenuModel;

// The menu's entries as a QMenu without a parent: captions, separators for "-", check marks on
// checked entries, disabled entries greyed, hidden entries hidden; each action's data is the
// entry's index.
std::unique_ptr<QMenu> MakeQMenu(const PopupMenuModel& menu);

// Shows the menu at a screen point for the widget and waits for the choice; the chosen entry's
// handler runs after the menu has closed, unless the widget went away meanwhile.
void ShowPopupMenu(PopupMenuModel& menu, QPoint screenPoint, QWidget* widget);

}  // namespace verdane
