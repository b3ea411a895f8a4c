#pragma once

#include "Common/SharedTypes.h"

#include <functional>

namespace verdane {

class PopupMenuModel;
class TButtonBar;
class TShowHide;

// What the feeding and production parts of the performance page share: the milking-state bar
// ("All", "Milkers", "Dries") and the "Show" menu over their plot and table switches.

// The three buttons, one always down, in the parts' colours; "All" pressed.
void InitLactStateBar(TButtonBar& bar);
// "All" dsAll, "Milkers" dsLact, "Dries" dsDry.
TDairyState LactStateOfBar(const TButtonBar& bar);
// Presses the state's button; other states leave the bar as it is.
void SetLactStateOfBar(TButtonBar& bar, TDairyState state);

// "Plot", "Table", ("-" with the separator), "Show All", "Hide All"; a click toggles or sets
// the switches, then runs after.
void InitShowMenu(PopupMenuModel& menu, TShowHide& show, bool withSeparator,
                  std::function<void()> after);
// The check marks and which of "Show All" and "Hide All" shows.
void RefreshShowMenu(PopupMenuModel& menu, const TShowHide& show);

}  // namespace verdane
