/*
 * Builds the milking-state bar and the "Show" menu, and works out where a plot starts inside its
 * report cell. The bar maps button index to state and back, so State and SetState must agree with
 * the order in which the constructor adds the captions. Menu entries are found again by caption,
 * so InitShowMenu has to fill a menu before RefreshShowMenu can update it.
 */
#include "screens/20-dairy/DairyScreenParts.h"

#include "Common/VerdanePalette.h"
#include "controls/model/ButtonBar.h"
#include "controls/model/PopupMenuModel.h"
#include "grid/ReportCell.h"
#include "plot/PlotFrame.h"
#include "screens/20-dairy/LastLactState.h"
#include "shell/ShowHide.h"

#include <cmath>

namespace verdane {

TLactStateBar::TLactStateBar() {
    for (const char* caption : {"All", "Milkers", "Dries"}) Add().SetCaption(caption);
    SetMultiSelect(false);
    SetAllowAllUp(false);
    SetEnabled(true);
    SetButtonColors(LightenColor(clBtnFace, 40), RGB(224, 224, 224));
    for (int i = 0; i < Count(); ++i) GetItem(i).SetTextColor(clBlack);
    SetVisible(true);
    SetItemIndex(0);
    // Replaces index 0 with the remembered state; a state that SetState does not handle leaves
    // "All" pressed.
    SetState(LastLactState());
}

TDairyState TLactStateBar::State() const {
    switch (ItemIndex()) {
        case 1:
            return TDairyState::dsLact;
        case 2:
            return TDairyState::dsDry;
        default:
            return TDairyState::dsAll;
    }
}

void TLactStateBar::SetState(TDairyState state) {
    switch (state) {
        case TDairyState::dsAll:
            SetItemIndex(0);
            break;
        case TDairyState::dsLact:
            SetItemIndex(1);
            break;
        case TDairyState::dsDry:
            SetItemIndex(2);
            break;
        default:
            break;
    }
}

void TLactStateBar::SetShown(bool value) {
    SetVisible(value);
    // A hidden bar must not keep filtering by a state the user can no longer see.
    if (!value) SetState(TDairyState::dsAll);
}

namespace {

PopupMenuEntry* showMenuEntry(PopupMenuModel& menu, const char* caption) {
    for (int i = 0; i < menu.Count(); ++i)
        if (menu.Item(i).Caption == caption) return &menu.Item(i);
    return nullptr;
}

}  // namespace

void InitShowMenu(PopupMenuModel& menu, TShowHide& show, bool withSeparator,
                  std::function<void()> after) {
    menu.Clear();
    menu.Add("Plot");
    menu.Add("Table");
    if (withSeparator) menu.Add("-");
    menu.Add("Show All");
    menu.Add("Hide All");
    // Each handler copies `after`, which may be empty, but refers to `show`, which therefore has
    // to outlive the menu's entries.
    const auto bind = [&](const char* caption, std::function<void()> action) {
        showMenuEntry(menu, caption)->OnClick = [action, after](const PopupMenuEntry&) {
            action();
            if (after) after();
        };
    };
    bind("Plot", [&show] { show.Plot().Toggle(); });
    bind("Table", [&show] { show.Table().Toggle(); });
    bind("Show All", [&show] { show.ShowAll(); });
    bind("Hide All", [&show] { show.HideAll(); });
}

void RefreshShowMenu(PopupMenuModel& menu, const TShowHide& show) {
    const bool plot = show.Plot().Visible();
    const bool table = show.Table().Visible();
    showMenuEntry(menu, "Plot")->Checked = plot;
    showMenuEntry(menu, "Table")->Checked = table;
    // With just one of the two visible, "Hide All" is the entry offered.
    showMenuEntry(menu, "Show All")->Visible = !plot && !table;
    showMenuEntry(menu, "Hide All")->Visible = plot || table;
}

int PlotCellLeft(TPlotFrame& plot, const TReportCellDraw& cell, Canvas* canvas, float marginWidth,
                 float totWidth) {
    Canvas* previous = plot.Canvas();
    if (canvas != nullptr) plot.SetCanvas(canvas);
    const int space = plot.AxisLeft().AxisSpace();
    plot.SetCanvas(previous);
    plot.AxisLeft();
    // A cell at 10, 300 wide, with margin 1 of 8 and an axis space of 30 gives 10 + 37 - 30 = 17;
    // the 37.5 is truncated.
    return cell.Left + static_cast<int>(std::trunc(cell.Width() * marginWidth / totWidth)) - space;
}

}  // namespace verdane
