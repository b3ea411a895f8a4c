#pragma once

#include <functional>
#include <string>
#include <vector>

namespace verdane {

struct TMenuItemState;

// One entry of the main window's menu bar: a top menu, a command or a submenu (Items), or with
// the caption "-" a separator. Captions keep their "&" marks ("&&" a plain "&"); ShortCut is the
// key in the form "Ctrl+Alt+E" ("F9", "Ctrl+Del"), empty for none. A hidden entry keeps its
// shortcut. Images index the window's menu image list (-1 none).
struct TMainMenuItem {
    std::string Name;
    std::string Caption;
    std::string ShortCut;
    bool Visible = true;
    bool Enabled = true;
    // Shows a check mark.
    bool Checked = false;
    int Tag = 0;
    int ImageIndex = -1;
    std::string Hint;
    std::vector<TMainMenuItem> Items;
    // The command; an entry without one is shown disabled until its command is bound.
    std::function<void(TMainMenuItem& sender)> OnClick;
    // Runs each time the entry's submenu is about to open, and before a shortcut of an entry
    // under a top menu is looked up, so that the menu's states are current.
    std::function<void(TMainMenuItem& sender)> OnPopup;

    bool IsSeparator() const { return Caption == "-"; }
    bool IsSubmenu() const { return !Items.empty() || static_cast<bool>(OnPopup); }
    // Visible and enabled, and a command bound or a submenu.
    bool CanChoose() const;
};

// What a menu's opening set, onto the item; a value left empty keeps what the item has.
void ApplyItemState(TMainMenuItem& item, const TMenuItemState& state);

// The menu bar as data: the top menus in order, each with its entries. The window half builds
// its menus from it each time one opens and routes every shortcut through ShortCutTarget.
class TMainMenu {
public:
    std::vector<TMainMenuItem> Items;

    // The entry of that name at any depth; nullptr when none.
    TMainMenuItem* Find(const std::string& name);
    const TMainMenuItem* Find(const std::string& name) const;
    // As Find, but a name the menu does not hold is a programming fault (std::logic_error).
    TMainMenuItem& Item(const std::string& name);
    // The top menu that holds the entry, or null.
    TMainMenuItem* TopMenuOf(const std::string& name);
    // Every shortcut key the menu holds, each once, in menu order.
    std::vector<std::string> ShortCuts() const;
    // The entry a shortcut runs: the first in menu order with that key that is enabled and has
    // its command bound, its submenus enabled too; visibility does not count. Null when none.
    TMainMenuItem* ShortCutTarget(const std::string& shortCut);
};

// The menu bar as designed: every entry with its caption, shortcut, visibility and enabled state,
// no command bound yet.
TMainMenu BuildMainMenu();

}  // namespace verdane
