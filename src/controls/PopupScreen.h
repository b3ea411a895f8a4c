#pragma once

#include "platform/canvas/Canvas.h"

namespace verdane {

// The screen metrics the drop-downs fit themselves against: the virtual screen's size and the
// width of a vertical scroll bar.
struct PopupScreen {
    int Width = 0;
    int Height = 0;
    int ScrollBarWidth = 0;
};

// The metrics in force: those of a PopupScreenGuard, else the desktop's (needs a
// QApplication).
PopupScreen CurrentPopupScreen();

// Replaces the desktop's metrics for a scope (tests).
class PopupScreenGuard {
public:
    explicit PopupScreenGuard(const PopupScreen& screen);
    ~PopupScreenGuard();
    PopupScreenGuard(const PopupScreenGuard&) = delete;
    PopupScreenGuard& operator=(const PopupScreenGuard&) = delete;

private:
    const PopupScreen* m_previous;
    PopupScreen m_screen;
};

// A drop-down that would pass the screen's right edge moves left by its own width; one that
// would come within 30 pixels of the bottom moves up by its own height. Gives the new top left.
TPoint FitPopupOnScreen(const TRect& popup, const PopupScreen& screen);

}  // namespace verdane
