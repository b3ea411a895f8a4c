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

TMonthMilkData& TMilkPeriodSet::Data() {
    if (FData.Intact()) return FData;
    FData.Clear();
    const int count = Count();
    for (int i = 0; i < count; ++i) FData.AddAdjacent(GetPeriod(i)->Data(), i == 0, i == count - 1);
    FData.SetIntact(true);
    return FData;
}

void TMilkPeriodSet::Clear() {
    TPeriodSet::Clear();
    FData.Clear();
}

void TMilkPeriodSet::SetDays(std::int32_t days) {
    TPeriodSet::SetDays(days);
    FData.SetDays(static_cast<float>(days));
    FData.SetDaysCovered(days);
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
