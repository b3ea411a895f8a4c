/*
 * Builds a table of opening and closing livestock values with one row per mob. Each fill clears
 * the table, adds a row for every mob of the enterprise or of the group's enterprises, and finally
 * drops the rows without heads. The totals are summed from the remaining rows on each call.
 */
#include "finance/CapValData.h"

#include "farm/Enterprise.h"
#include "farm/SpeciesGroupList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"

#include <algorithm>

namespace verdane {

float TCapValPoint::PerKg() const {
    // For 10 heads of 500 kg worth 15000 in total, this gives 15000 / 5000 = 3 per kg.
    const float kg = LiveWt * Number;
    return kg > 0.0f ? Total / kg : 0.0f;
}

TCapValRow& TCapValData::Add() {
    FRows.push_back(std::make_unique<TCapValRow>());
    return *FRows.back();
}

void TCapValData::FillFromEnterprise(TEnterprise& enterprise) {
    Clear();
    addEnterpriseRows(enterprise);
    removeEmptyRows();
}

void TCapValData::FillFromGroup(TSpeciesGroup& group) {
    Clear();
    for (int i = 0; i < group.Count(); ++i) addEnterpriseRows(*group.GetEnterprise(i));
    removeEmptyRows();
}

void TCapValData::addEnterpriseRows(TEnterprise& enterprise) {
    TMobList& mobs = enterprise.Mobs();
    for (int i = 0; i < mobs.Count(); ++i) addMobRow(*mobs.GetMob(i));
}

void TCapValData::addMobRow(TMob& mob) {
    // The reference stays valid when later rows are added, as the vector holds pointers to the
    // rows.
    TCapValRow& row = Add();
    row.Name = mob.Name();
    TMobPeriodSet& set = mob.MobPeriods().AllUnits().Display();
    row.Start.Total = set.GetCapitalValue(TPeriodPos::ppStart);
    row.Finish.Total = set.GetCapitalValue(TPeriodPos::ppFinish);
    // With no periods in the set, the number and weight keep their zeros.
    if (TMobPeriod* first = set.First()) {
        row.Start.Number = static_cast<float>(first->All().InitialNumber());
        row.Start.LiveWt = first->All().InitialLwt();
    }
    if (TMobPeriod* last = set.Last()) {
        row.Finish.Number = static_cast<float>(last->All().NumberTot());
        row.Finish.LiveWt = last->All().EndLwt();
    }
}

void TCapValData::removeEmptyRows() {
    // Any looks at head counts only, so a row without heads at both ends goes whatever its totals
    // are.
    std::erase_if(FRows, [](const std::unique_ptr<TCapValRow>& row) { return !row->Any(); });
}

float TCapValData::TotStart() const {
    float sum = 0.0f;
    for (const auto& row : FRows) sum += row->Start.Total;
    return sum;
}

float TCapValData::TotFinish() const {
    float sum = 0.0f;
    for (const auto& row : FRows) sum += row->Finish.Total;
    return sum;
}

std::string TCapValData::LongestName() const {
    std::string longest;
    for (const auto& row : FRows)
        if (row->Name.size() > longest.size()) longest = row->Name;
    return longest;
}

}  // namespace verdane
