#pragma once

namespace verdane {

// Where a control docks in its parent (the window layer's align layout); Custom is laid out by
// its owner.
enum class PanelAlign { None, Top, Bottom, Left, Right, Client, Custom };

}  // namespace verdane
