#pragma once

#include <functional>
#include <string>
#include <vector>

namespace verdane {

class PopupMenuModel;

// One entry of a popup menu; the caption "-" makes it a separator.
struct PopupMenuEntry {
    std::string Caption;
    bool Checked = false;
    bool Visible = true;
    bool Enabled = true;
    int Tag = 0;
    // Shown as the entry's tool tip; empty for none.
    std::string Hint;
    // The menu the entry opens as its sub-menu (not owned); its entries report their own clicks.
    PopupMenuModel* SubMenu = nullptr;
    // Runs when the user chooses the entry; gets a copy, so it may clear the menu.
    std::function<void(const PopupMenuEntry& sender)> OnClick;
};

// A popup menu as plain data: its owner fills it, the window half shows it (with check marks and
// separators, greying disabled entries, leaving hidden ones out) and reports the choice through
// Click.
class PopupMenuModel {
public:
    PopupMenuEntry& Add(const std::string& caption);
    void Clear() { m_entries.clear(); }
    int Count() const { return static_cast<int>(m_entries.size()); }
    // index must lie inside the menu.
    PopupMenuEntry& Item(int index) { return m_entries.at(static_cast<std::size_t>(index)); }
    const PopupMenuEntry& Item(int index) const {
        return m_entries.at(static_cast<std::size_t>(index));
    }
    // Runs the handler of the entry at index; nothing for an index outside the menu or a
    // disabled entry.
    void Click(int index);

private:
    std::vector<PopupMenuEntry> m_entries;
};

}  // namespace verdane
