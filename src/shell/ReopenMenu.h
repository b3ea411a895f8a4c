#pragma once

#include <string>
#include <vector>

namespace verdane {

class TPersistList;

// One item of the File menu's "Reopen" submenu.
struct ReopenMenuItem {
    // "&", the item's number from 1, a blank and the shown path.
    std::string Caption;
    // A cloud model's identifier, 0 for a local file.
    int Tag = 0;
};

// The submenu's items from the recent entries (oldest first), newest first. An entry of a whole
// number, "::" and a path is a cloud model: the number is its tag and only the path shows. A
// shown path longer than 80 characters becomes its first 3, "..." and its last 77.
std::vector<ReopenMenuItem> ReopenMenuItems(const std::vector<std::string>& recent);
std::vector<ReopenMenuItem> ReopenMenuItems(const TPersistList& recent);

}  // namespace verdane
