#pragma once

#include <vector>

namespace verdane {

// Where one side panel goes in the pane: the last fills the rest, every other is aligned to the
// top with the shared height; the first has no splitter, every later one's splitter sits at the
// sum of the heights above it.
struct SidePanelPlace {
    bool FillsRest = false;
    int Height = 0;
    bool HasSplitter = false;
    int SplitterTop = 0;
};

// The places of `count` panels in a pane of that client height; none for no panels.
std::vector<SidePanelPlace> LayOutSidePanels(int clientHeight, int count);

}  // namespace verdane
