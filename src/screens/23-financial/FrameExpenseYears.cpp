/*
 * Shows the seasons of the selected expense plan, with the expense year editor as the sub-frame.
 * Refresh caches the plan and its industry flag, and AddItem and EnableButtons go by that flag.
 * The season list is looked up from the selection on each use, so filling the menu does not depend
 * on the cached plan. Changes to the plan's name or flag do nothing without a plan or while the
 * frame is locked.
 */
#include "screens/23-financial/FrameExpenseYears.h"

#include "Common/UndoLog.h"
#include "controls/model/PanelButton.h"
#include "farm/Farm.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "screens/23-financial/FrameExpenseYear.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameExpenseYears::Class() {
    return DeclareFrameDisplayClass<TFrameExpenseYears>("TFrameExpenseYears", TFrameList::Class(),
                                                        {"Expense Years", "expenses"});
}

namespace {

constexpr int ExpenseYearImage = 3;

// The first of "Season", "Season 2", "Season 3" ... that no season stores. A season's Name is
// its plan's name and year range, so the list's own UniqueName would never see these.
std::string uniqueSeasonName(const TExpenseYearList& list) {
    // Gaps are refilled: with "Season" and "Season 3" stored, n = 1 is taken and n = 2 returns
    // "Season 2". The loop ends because k seasons can take at most k candidates.
    for (int n = 1;; ++n) {
        const std::string candidate = n == 1 ? "Season" : "Season " + std::to_string(n);
        bool isTaken = false;
        for (int i = 0; i < list.Count() && !isTaken; ++i)
            isTaken = list.GetYear(i)->StoredName() == candidate;
        if (!isTaken) return candidate;
    }
}

}  // namespace

TFrameExpenseYears::TFrameExpenseYears() {
    FSubFrameClass = &TFrameExpenseYear::Class();
    FSubCaption = "Expense Year";
    FImageIndex = ExpenseYearImage;
    FFinancial = true;
    HideTabs = true;
    SetShowPopout(false);
    btnDuplicate11().SetCaption("Duplicate Year");
    btnDelete11().SetCaption("Delete Year");
}

TFrameExpenseYears::~TFrameExpenseYears() = default;

// Null when nothing is selected or the selection is not an expense plan, so callers check before
// use.
TExpenseYearList* TFrameExpenseYears::years() const {
    auto* plan = dynamic_cast<TExpensePlan*>(SelObject());
    return plan ? &plan->Years() : nullptr;
}

TStoreList* TFrameExpenseYears::GetList() {
    return years();
}

void TFrameExpenseYears::FillMenu() {
    FMenu.clear();
    if (TExpenseYearList* list = years()) {
        // Sorts the plan's own list, not a copy, so menu entry i and season i stay the same item.
        list->SortByYear();
        for (int i = 0; i < list->Count(); ++i) {
            TExpenseYear& year = *list->GetYear(i);
            TListMenuEntry entry = MenuEntryFor(year);
            entry.Caption = year.YearRangeAsString();
            FMenu.push_back(std::move(entry));
        }
    }
    MenuFilled();
}

void TFrameExpenseYears::AddItem() {
    TExpenseYearList* list = years();
    if (!list || !Farm() || Locked() || m_isIndustry) return;
    UndoLog().Add("Add", "Expense Season", "");
    // Taken before the list is touched, so the snapshot holds the farm without the new season.
    Farm()->SaveSnapshot();
    const std::string name = uniqueSeasonName(*list);
    TExpenseYear* year = list->AddBlankYear();
    year->SetName(name);
    FSubObject = year;
    EnableButtons();
}

void TFrameExpenseYears::EnableButtons() {
    // The base class goes first so that the industry plan's disabling has the last word.
    TFrameList::EnableButtons();
    if (!m_isIndustry) return;
    btnNew11().SetEnabled(false);
    btnDuplicate11().SetEnabled(false);
    btnDelete11().SetEnabled(false);
    PopupMenuModel& menu = mnuList();
    for (int i = 0; i < menu.Count(); ++i) menu.Item(i).Enabled = false;
}

void TFrameExpenseYears::Refresh() {
    // Plan and flag are set ahead of the base refresh, so overrides reached from it see the new
    // selection.
    FExp = dynamic_cast<TExpensePlan*>(SelObject());
    m_isIndustry = FExp && FExp->SystemDNZ();
    TFrameList::Refresh();
    Title().SetPageName("");
    m_name = FExp ? FExp->Name() : std::string();
    // Drops text typed for the previously shown plan, which must not rename this one.
    m_typedName.reset();
    m_isDairyNZChecked = FExp && FExp->SystemDNZ();
    EnableButtons();
}

void TFrameExpenseYears::ExpensePlanNameTyped(const std::string& text) {
    m_typedName = text;
}

void TFrameExpenseYears::edtExpensePlanNameValidate(const std::string& text) {
    m_typedName.reset();
    if (!FExp || Locked()) return;
    FExp->SetName(text);
    m_name = FExp->Name();
}

void TFrameExpenseYears::edtDairyNZClick(bool checked) {
    if (!FExp || Locked()) return;
    FExp->SetSystemDNZ(checked);
    // Read back from the plan, so the box shows the flag it holds.
    m_isDairyNZChecked = FExp->SystemDNZ();
}

void TFrameExpenseYears::TidyUp() {
    TFrameList::TidyUp();
    if (m_typedName) edtExpensePlanNameValidate(*m_typedName);
}

}  // namespace verdane
