/*
 * Gives typed access to a season's month records, compares neighbouring months and spreads an edit
 * over the months that follow. The three Update methods share carryForward and differ only in the
 * getter and setter they pass.
 */
#include "finance/MilkPriceMonthList.h"

#include "Common/ClassRegistry.h"
#include "finance/MilkPriceMonth.h"

namespace verdane {

const ClassInfo& TFonterraMilkPriceMonthList::Info =
    RegisterClass<TFonterraMilkPriceMonthList>("TFonterraMilkPriceMonthList");
const ClassInfo& TOpenCountryMilkPriceMonthList::Info =
    RegisterClass<TOpenCountryMilkPriceMonthList>("TOpenCountryMilkPriceMonthList");

// The record class given here is what makes the unchecked casts in GetMonth and Last valid.
TFonterraMilkPriceMonthList::TFonterraMilkPriceMonthList(TUndoObject* parent)
    : TMilkPriceMonthList(parent, &TFonterraMilkPriceMonth::Info) {}

TOpenCountryMilkPriceMonthList::TOpenCountryMilkPriceMonthList(TUndoObject* parent)
    : TMilkPriceMonthList(parent, &TOpenCountryMilkPriceMonth::Info) {}

TMilkPriceMonth* TMilkPriceMonthList::GetMonth(int i) const {
    return static_cast<TMilkPriceMonth*>(GetItem(i));
}

TMilkPriceMonth* TMilkPriceMonthList::Last() const {
    return static_cast<TMilkPriceMonth*>(TFarmList::Last());
}

int TMilkPriceMonthList::IndexByMonth(int m) const {
    for (int i = 0; i < Count(); ++i)
        if (GetMonth(i)->Month() == m) return i;
    return -1;
}

// Fat is derived, so a changed CCR shows up as an increase even where Solids is the same in both
// months. The first record has no predecessor and gives 0.
float TMilkPriceMonthList::GetFatIncrease(int i) const {
    return i <= 0 ? 0.0f : GetMonth(i)->Fat() - GetMonth(i - 1)->Fat();
}

float TMilkPriceMonthList::GetProteinIncrease(int i) const {
    return i <= 0 ? 0.0f : GetMonth(i)->Pro() - GetMonth(i - 1)->Pro();
}

float TMilkPriceMonthList::GetSolidsIncrease(int i) const {
    return i <= 0 ? 0.0f : GetMonth(i)->Solids() - GetMonth(i - 1)->Solids();
}

template <class Get, class Set>
void TMilkPriceMonthList::carryForward(int i, float v, Get get, Set set) {
    if (i < 0 || i >= Count()) return;
    // Read before the loop, because the first pass overwrites record i.
    const float old = (GetMonth(i)->*get)();
    for (int j = i; j < Count(); ++j) {
        // With 6, 6, 6.5, 6 and record 0 set to 7, the result is 7, 7, 6.5, 6: the run ends at
        // 6.5, so the last 6 stays.
        TMilkPriceMonth* month = GetMonth(j);
        // Exact on purpose: the edit spreads over records that still held the same value.
        if ((month->*get)() != old) return;
        (month->*set)(v);
    }
}

// Fat and protein prices of the changed months move too, as they are computed from CCR on demand.
void TMilkPriceMonthList::UpdateCCR(int i, float v) {
    carryForward(i, v, &TMilkPriceMonth::CCR, &TMilkPriceMonth::SetCCR);
}

void TMilkPriceMonthList::UpdateSolidsPct(int i, float v) {
    carryForward(i, v, &TMilkPriceMonth::SolidsPct, &TMilkPriceMonth::SetSolidsPct);
}

// Only Solids is written; each month's own CCR still decides how the new price splits.
void TMilkPriceMonthList::UpdateSolidsPrice(int i, float v) {
    carryForward(i, v, &TMilkPriceMonth::Solids, &TMilkPriceMonth::SetSolids);
}

}  // namespace verdane
