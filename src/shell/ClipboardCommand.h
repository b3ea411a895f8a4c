#pragma once

#include <cstdint>

namespace verdane {

// The Edit menu's clipboard commands, which act on the focused edit box or report grid.
enum class TClipboardCommand : std::uint8_t { Cut, Copy, Paste };

}  // namespace verdane
