/*
 * Divides a pane's height evenly among its side panels, leaving the remainder of the division to
 * the last.
 */
#include "shell/SidePanelLayout.h"

namespace verdane {

std::vector<SidePanelPlace> LayOutSidePanels(int clientHeight, int count) {
    std::vector<SidePanelPlace> places;
    if (count <= 0) return places;
    // A height of 100 with three panels gives 33 each, splitters at 33 and 66, and 34 left for the
    // last.
    const int h = clientHeight / count;
    places.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        SidePanelPlace& place = places[static_cast<std::size_t>(i)];
        place.FillsRest = i == count - 1;
        place.Height = h;
        place.HasSplitter = i > 0;
        place.SplitterTop = i * h;
    }
    return places;
}

}  // namespace verdane
