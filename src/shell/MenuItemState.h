#pragma once

#include <optional>
#include <string>

namespace verdane {

// What a menu's opening sets on one of its items; a value left empty keeps what the item has.
struct TMenuItemState {
    std::optional<bool> Enabled;
    std::optional<bool> Visible;
    std::optional<std::string> Caption;
    std::optional<std::string> Hint;
};

}  // namespace verdane
