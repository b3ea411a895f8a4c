/*
 * Builds the expense plan menu from the farm's plan list and adjusts plans after the base class
 * has added or copied one. FillMenu takes the plans in sorted order and splits them on SystemDNZ.
 * AddItem and DuplicateItem leave the list work to the base and compare the selection before and
 * after to learn whether it did anything.
 */
#include "screens/23-financial/FrameExpensePlans.h"

#include "controls/model/PanelButton.h"
#include "farm/Farm.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpensePlanList.h"
#include "finance/ExpenseYearList.h"
#include "screens/23-financial/FrameExpensePlan.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameReport.h"

namespace verdane {

const TFrameDisplayClass& TFrameExpensePlans::Class() {
    return DeclareFrameDisplayClass<TFrameExpensePlans>("TFrameExpensePlans", TFrameList::Class(),
                                                        {"Expenses", "expenses", 262});
}

namespace {

constexpr int ExpensePlanImage = 20;

TListMenuEntry planHeaderEntry(const char* caption) {
    TListMenuEntry entry;
    entry.Caption = caption;
    entry.Style = TMenuItemStyle::isHeader;
    entry.Color = TFrameExpensePlans::HeaderColor;
    entry.TextColor = TFrameExpensePlans::HeaderTextColor;
    return entry;
}

TListMenuEntry planDividerEntry() {
    TListMenuEntry entry;
    entry.Style = TMenuItemStyle::isDivider;
    return entry;
}

}  // namespace

TFrameExpensePlans::TFrameExpensePlans() {
    FSubFrameClass = &TFrameExpensePlan::Class();
    FSubCaption = "Expense Plan";
    FImageIndex = ExpensePlanImage;
    FFinancial = true;
    HideTabs = true;
    btnDuplicate11().SetCaption("Duplicate Plan");
    btnDelete11().SetCaption("Delete Plan");
}

TFrameExpensePlans::~TFrameExpensePlans() = default;

TStoreList* TFrameExpensePlans::GetList() {
    return Farm() ? &Farm()->ExpensePlans() : nullptr;
}

void TFrameExpensePlans::Refresh() {
    // Drops the pointer to the former farm's list before the base refresh; FillMenu sets it again
    // from the current farm.
    FPlans = nullptr;
    TFrameList::Refresh();
}

void TFrameExpensePlans::FillMenu() {
    FPlans = Farm() ? &Farm()->ExpensePlans() : nullptr;
    FMenu.clear();
    if (FPlans) {
        const bool anyIndustry = FPlans->GetAnyDairyNZ(true);
        const bool anyOther = FPlans->GetAnyDairyNZ(false);
        // Pass 0 takes the industry plans and pass 1 the rest, both in the same sorted order. Two
        // industry plans and no others give the "Dairy NZ" header, two entries and a divider;
        // without industry plans, pass 0 adds nothing and pass 1 adds no heading.
        for (int pass = 0; pass < 2; ++pass) {
            const bool isIndustryPass = pass == 0;
            if (anyIndustry) {
                if (isIndustryPass)
                    FMenu.push_back(planHeaderEntry("Dairy NZ"));
                else if (anyOther)
                    FMenu.push_back(planHeaderEntry("Other"));
                else
                    FMenu.push_back(planDividerEntry());
            }
            for (int i = 0; i < FPlans->Count(); ++i) {
                TExpensePlan& plan = *FPlans->GetSortedPlan(i);
                if (plan.SystemDNZ() != isIndustryPass) continue;
                TListMenuEntry entry = MenuEntryFor(plan);
                if (isIndustryPass) entry.Color = clInputFill;
                FMenu.push_back(std::move(entry));
            }
        }
    }
    MenuFilled();
}

void TFrameExpensePlans::AddItem() {
    TStoreObject* const before = SubObject();
    TFrameList::AddItem();
    // An unchanged selection means nothing was added, and going on would give a blank season to an
    // existing plan.
    if (!FList || FList->Count() == 0 || SubObject() == before) return;
    if (auto* plan = dynamic_cast<TExpensePlan*>(FList->GetStoreItem(FList->Count() - 1)))
        plan->Years().AddBlankYear();
}

void TFrameExpensePlans::DuplicateItem() {
    TStoreObject* const original = SubObject();
    TFrameList::DuplicateItem();
    // Without this return, a copy that was not made would clear the flags of the original plan.
    if (SubObject() == original) return;
    if (auto* copy = dynamic_cast<TExpensePlan*>(SubObject())) {
        copy->SetSystem(false);
        // Clearing this flag also moves the copy out of the "Dairy NZ" part of the menu.
        copy->SetSystemDNZ(false);
    }
}

}  // namespace verdane
