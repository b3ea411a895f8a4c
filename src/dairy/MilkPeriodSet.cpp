/*
 * Sums a set's periods when asked and answers from that sum. SetDays notes that a day count is
 * owed, Data passes it on and adds up the periods unless the sum is still intact, and Clear
 * empties a sum that was handed out. MaxDailyMS and the two UseActual checks read the periods
 * directly and leave the sum alone.
 */
#include "dairy/MilkPeriodSet.h"

#include "dairy/MilkPeriod.h"

#include <algorithm>
#include <cmath>

namespace verdane {

namespace {

constexpr float CalibrationTolerance = 20.0f;  // kg of milk solids

float ratioOrOne(float net, float gross) {
    return gross > 0.0f ? net / gross : 1.0f;
}

}  // namespace

TMilkPeriod* TMilkPeriodSet::GetPeriod(int index) const {
    return static_cast<TMilkPeriod*>(GetItem(index));
}

TMilkPeriodSet::TMilkPeriodSet(TPeriodList* parentList) : TPeriodSet(parentList) {}

TMilkPeriodSet::~TMilkPeriodSet() = default;

TMonthMilkData& TMilkPeriodSet::Data() {
    if (!FData) FData = std::make_unique<TMonthMilkData>(this);
    TMonthMilkData& data = *FData;
    if (m_daysOwed) {
        data.SetDays(static_cast<float>(Days()));
        data.SetDaysCovered(Days());
        m_daysOwed = false;
    }
    m_dataOut = true;
    m_daysHeld = false;
    if (data.Intact()) return data;
    data.Clear();
    const int count = Count();
    // Of three periods, number 0 is flagged first and number 2 last; a lone period gets both
    // flags.
    for (int i = 0; i < count; ++i) data.AddAdjacent(GetPeriod(i)->Data(), i == 0, i == count - 1);
    data.SetIntact(true);
    return data;
}

void TMilkPeriodSet::Clear() {
    TPeriodSet::Clear();
    // The flag is set in Data alone, after FData is made, so past this test the pointer is not
    // null.
    if (!m_dataOut) return;
    FData->Clear();
    m_dataOut = false;
}

void TMilkPeriodSet::SetDays(std::int32_t days) {
    // Compared before the base call, which would make Days() equal to the new count and hide a
    // change.
    const bool held = m_daysHeld && days == Days();
    TPeriodSet::SetDays(days);
    if (held) return;
    m_daysOwed = true;
    m_daysHeld = true;
}

bool TMilkPeriodSet::Calibrated() {
    const TMonthMilkData& data = Data();
    return std::fabs(data.ModelGrossMilk().Solids().Total() -
                     data.BestGrossMilk().Solids().Total()) <= CalibrationTolerance;
}

float TMilkPeriodSet::MaxDailyMS() const {
    float peak = 0.0f;
    for (int i = 0; i < Count(); ++i)
        peak = std::max(peak, GetPeriod(i)->Data().BestGrossMilk().Solids().Daily());
    return peak;
}

float TMilkPeriodSet::MilkFatRatio() {
    const TMonthMilkData& data = Data();
    return ratioOrOne(data.ModelNetMilk().Fat().Total(), data.ModelGrossMilk().Fat().Total());
}

float TMilkPeriodSet::MilkProteinRatio() {
    const TMonthMilkData& data = Data();
    return ratioOrOne(data.ModelNetMilk().Protein().Total(),
                      data.ModelGrossMilk().Protein().Total());
}

float TMilkPeriodSet::MilkVolumeRatio() {
    const TMonthMilkData& data = Data();
    return ratioOrOne(data.ModelNetMilk().Litres().Total(), data.ModelGrossMilk().Litres().Total());
}

bool TMilkPeriodSet::UseActualMilk() const {
    for (int i = 0; i < Count(); ++i)
        if (!GetPeriod(i)->Data().UseActualMilk()) return false;
    return true;
}

bool TMilkPeriodSet::UseActualCalfMilk() const {
    for (int i = 0; i < Count(); ++i)
        if (!GetPeriod(i)->Data().UseActualCalfMilk()) return false;
    return true;
}

}  // namespace verdane
