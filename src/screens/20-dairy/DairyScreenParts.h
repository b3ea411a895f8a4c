#pragma once

#include "Common/SharedTypes.h"
#include "controls/model/ButtonBar.h"

#include <functional>

namespace verdane {

class Canvas;
class PopupMenuModel;
class TPlotFrame;
class TReportCellDraw;
class TShowHide;

// What the feeding and production parts of the performance page share: the milking-state bar
// ("All", "Milkers", "Dries") and the "Show" menu over their plot and table switches.

// The milking-state bar of both parts: "All", "Milkers" and "Dries", one always down, in the
// parts' colours, starting at the state the performance page last used. Owned by its part.
class TLactStateBar : public TButtonBar {
public:
    TLactStateBar();

    // "All" dsAll, "Milkers" dsLact, "Dries" dsDry.
    TDairyState State() const;
    // Presses the state's button; other states leave the bar as it is.
    void SetState(TDairyState state);
    // Shows or hides the bar; hidden, it stands at "All".
    void SetShown(bool value);
};

// "Plot", "Table", ("-" with the separator), "Show All", "Hide All"; a click toggles or sets
// the switches, then runs after.
void InitShowMenu(PopupMenuModel& menu, TShowHide& show, bool withSeparator,
                  std::function<void()> after);
// The check marks and which of "Show All" and "Hide All" shows.
void RefreshShowMenu(PopupMenuModel& menu, const TShowHide& show);

// The left edge of the plot in the plot cell of either part: the cell's left plus the margin's
// share of the cell's width, less the left axis's space measured on `canvas` (the plot's own when
// null), which depends on the axis's fonts there.
int PlotCellLeft(TPlotFrame& plot, const TReportCellDraw& cell, Canvas* canvas, float marginWidth,
                 float totWidth);

}  // namespace verdane
