#include "screens/20-dairy/DairyScreenParts.h"

#include "Common/VerdanePalette.h"
#include "controls/model/ButtonBar.h"
#include "controls/model/PopupMenuModel.h"
#include "shell/ShowHide.h"

namespace verdane {

void InitLactStateBar(TButtonBar& bar) {
    for (const char* caption : {"All", "Milkers", "Dries"}) bar.Add().SetCaption(caption);
    bar.SetMultiSelect(false);
    bar.SetAllowAllUp(false);
    bar.SetEnabled(true);
    bar.SetButtonColors(LightenColor(clBtnFace, 40), RGB(224, 224, 224));
    for (int i = 0; i < bar.Count(); ++i) bar.GetItem(i).SetTextColor(clBlack);
    bar.SetVisible(true);
    bar.SetItemIndex(0);
}

TDairyState LactStateOfBar(const TButtonBar& bar) {
    switch (bar.ItemIndex()) {
        case 1:
            return TDairyState::dsLact;
        case 2:
            return TDairyState::dsDry;
        default:
            return TDairyState::dsAll;
    }
}

void SetLactStateOfBar(TButtonBar& bar, TDairyState state) {
    switch (state) {
        case TDairyState::dsAll:
            bar.SetItemIndex(0);
            break;
        case TDairyState::dsLact:
            bar.SetItemIndex(1);
            break;
        case TDairyState::dsDry:
            bar.SetItemIndex(2);
            break;
        default:
            break;
    }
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
    showMenuEntry(menu, "Show All")->Visible = !plot && !table;
    showMenuEntry(menu, "Hide All")->Visible = plot || table;
}

}  // namespace verdane
