/*
 * Lays out the columns of a farm comparison. FillWithFarms drops the old columns, adds one for
 * each farm included in reports, and may finish with a difference column. The columns borrow their
 * farm, calendar and period lists, so they must not be used after those are gone.
 */
#include "finance/CompareItemList.h"

#include "Common/UUtility.h"
#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "herd/StockPeriodListSet.h"
#include "pasture/ModelPeriodListSet.h"

namespace verdane {

std::string TCompareItem::Name1() const {
    // Difference wins if both flags are set.
    if (Difference) return "Difference";
    if (Total) return "Total";
    return FName1;
}

std::string TCompareItem::Name2() const {
    if (Difference || Total) return {};
    return FName2;
}

TCompareItem& TCompareItemList::Add() {
    FItems.push_back(std::make_unique<TCompareItem>());
    return *FItems.back();
}

void TCompareItemList::Clear() {
    while (!FItems.empty()) FItems.pop_back();
}

int TCompareItemList::DataCount() const {
    int n = 0;
    for (const auto& item : FItems)
        if (item->IsData()) ++n;
    return n;
}

void TCompareItemList::FillWithFarms(TFarmData& farmData) {
    Clear();
    Cal = &farmData.Cal();
    // Must come before the loop, which reads each farm's compare name.
    farmData.BuildCompareNames();
    int farmColumns = 0;
    for (int i = 0; i < farmData.Farms().Count(); ++i) {
        TFarm* farm = farmData.Farms().GetFarm(i);
        if (!farm->IncludeInReports()) continue;
        TCompareItem& item = Add();
        item.Source = farm;
        item.Name = farm->CompareName().ShortName;
        std::string line1;
        std::string line2;
        SplitInTwoLines(item.Name, line1, line2);
        item.SetName1(std::move(line1));
        item.SetName2(std::move(line2));
        item.Cal = farm->FarmCal();
        item.CalDelta = farm->CalDelta();
        TPlan& plan = *farm->Plan();
        item.StockPeriods = &plan.StockPeriods().AllUnits();
        item.ModelPeriods = &plan.ModelPeriods().AllUnits();
        // Skipped farms use up no colour: if farms 0 and 2 are included, they get colours 0 and 1.
        item.LineColor = ComparisonColor(farmColumns);
        ++farmColumns;
    }
    // Count is still the number of farm columns here, since nothing else has been added since
    // Clear.
    if (Count() == 2) Add().Difference = true;
}

void TCompareItemList::FillWithUnits(TPlan& /*plan*/, bool /*includeTotal*/) {}

}  // namespace verdane
