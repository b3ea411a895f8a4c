/*
 * Works out one mob's share of the farm's milk solids, by month and by third of a month, where
 * sub-code 0 means the whole month. The share is either the model's own or a stored percentage,
 * and the status picks between them. Actual solids are that share of the farm's best figure, and
 * the per-head, calibration and axis figures build on it. PreCalibrate turns model shares into
 * stored ones. A missing plan, mob or period set reads as 0 or as no actual milk.
 */
#include "dairy/MobMilk.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/UndoDaily.h"
#include "dairy/Dairy.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilkData.h"
#include "farm/Plan.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace verdane {

const ClassInfo& TMobMilk::Info = RegisterClass<TMobMilk>("TMobMilk");

namespace mob_milk {

struct Days {
    std::int32_t first = 0;
    std::int32_t last = 0;
};

Days daysOf(std::int32_t code, std::int32_t subCode) {
    Days days;
    TUndoDaily::PeriodDays(code, subCode, days.first, days.last);
    return days;
}

// The length the per-head figures divide by: 10 days for the first two thirds, the rest of
// the month for the third, the month itself for sub-code 0.
float periodLength(std::int32_t code, std::int32_t subCode) {
    // Both ends count, hence the + 1. A 31-day month gives a last third of 11 days, a 28-day month
    // one of 8.
    const Days month = daysOf(code, 0);
    const auto monthDays = static_cast<float>(month.last - month.first + 1);
    if (subCode == 1 || subCode == 2) return 10;
    if (subCode == 3) return monthDays - 20;
    return monthDays;
}

float farmSolids(TPlan* plan, std::int32_t code, std::int32_t subCode, bool best) {
    if (!plan) return 0;
    TMilkPeriodSet* set = plan->MilkPeriods().GetMonthByCode(code, subCode);
    if (!set) return 0;
    TMonthMilkData& data = set->Data();
    return (best ? data.BestGrossMilk() : data.ModelGrossMilk()).Solids().Total();
}

TStockSubData* mobStock(TDairy* mob, std::int32_t code, std::int32_t subCode) {
    if (!mob) return nullptr;
    TStockPeriodSet* set = mob->StockPeriods().AllUnits().GetMonthByCode(code, subCode);
    return set ? &set->Data().InclOffFarm() : nullptr;
}

}  // namespace mob_milk

TMobMilk::TMobMilk(TUndoObject* parent)
    : TUndoObject(parent),
      FPercent(std::make_unique<TDailySingle>(this)),
      FStatus(std::make_unique<TDailyByte>(this)) {}

TMobMilk::~TMobMilk() = default;

const ChildTable& TMobMilk::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Percent", 0, &ChildOf<&TMobMilk::FPercent>},
                                   {"Status", 1, &ChildOf<&TMobMilk::FStatus>}});
    return table;
}

TDairy* TMobMilk::Mob() const {
    return dynamic_cast<TDairy*>(Parent());
}

TPlan* TMobMilk::plan() const {
    // The cast is there because this method is const and GetParentPlan is handed a non-const
    // object.
    return GetParentPlan(const_cast<TMobMilk*>(this));
}

float TMobMilk::GetModelMS(std::int32_t code, std::int32_t subCode) const {
    TStockSubData* stock = mob_milk::mobStock(Mob(), code, subCode);
    return stock ? stock->GrossMilkSolids().Total() : 0;
}

float TMobMilk::GetModelFarmMS(std::int32_t code, std::int32_t subCode) const {
    return mob_milk::farmSolids(plan(), code, subCode, false);
}

float TMobMilk::GetBestFarmMS(std::int32_t code, std::int32_t subCode) const {
    return mob_milk::farmSolids(plan(), code, subCode, true);
}

bool TMobMilk::GetHasActual(std::int32_t code, std::int32_t subCode) const {
    TPlan* owner = plan();
    return owner && owner->UseActualNet().GetByMonth(code, subCode);
}

TMobMilkStatus TMobMilk::GetStatus(std::int32_t code, std::int32_t subCode) const {
    const mob_milk::Days days = mob_milk::daysOf(code, subCode);
    // One differing day is enough for msMixed. Past this test the first day speaks for the whole
    // range.
    if (!FStatus->GetUniformBetween(days.first, days.last)) return TMobMilkStatus::msMixed;
    return static_cast<TMobMilkStatus>(FStatus->GetValueAt(days.first));
}

void TMobMilk::SetStatus(std::int32_t code, std::int32_t subCode, TMobMilkStatus status) {
    const mob_milk::Days days = mob_milk::daysOf(code, subCode);
    FStatus->SetValueBetween(days.first, days.last, static_cast<std::uint8_t>(status));
}

float TMobMilk::GetPercent(std::int32_t code, std::int32_t subCode) const {
    // The month's percentage is weighted by solids. If the thirds come to 50, 50 and 50 kg and the
    // month's best is 400, the result is 37.5. GetActualMS is called with sub-codes 1 to 3, which
    // skip this branch, so the recursion stops after one level. With no best solids the month
    // falls through to the rules for a third.
    if (subCode == 0) {
        const float best = GetBestFarmMS(code, 0);
        if (best > 0) {
            float actual = 0;
            for (std::int32_t third = 1; third <= 3; ++third) actual += GetActualMS(code, third);
            return actual * 100 / best;
        }
    }
    // Any status but msDefault, msMixed included, reads the stored percentage. Under msDefault the
    // mob's model share counts: 300 kg of the farm's 1200 gives 25.
    if (GetStatus(code, subCode) != TMobMilkStatus::msDefault) {
        const mob_milk::Days days = mob_milk::daysOf(code, subCode);
        return FPercent->GetDailyBetween(days.first, days.last);
    }
    const float farm = GetModelFarmMS(code, subCode);
    return farm > 0 ? GetModelMS(code, subCode) * 100 / farm : 0;
}

void TMobMilk::SetPercent(std::int32_t code, std::int32_t subCode, float percent) {
    const mob_milk::Days days = mob_milk::daysOf(code, subCode);
    // Leaves the status alone, so GetPercent goes on giving the model share while that is
    // msDefault.
    FPercent->SetDailyBetween(days.first, days.last, percent);
}

float TMobMilk::GetActualMS(std::int32_t code, std::int32_t subCode) const {
    return GetBestFarmMS(code, subCode) * GetPercent(code, subCode) / 100;
}

void TMobMilk::SetActualMS(std::int32_t code, std::int32_t subCode, float solids) {
    const float best = GetBestFarmMS(code, subCode);
    // The inverse of GetActualMS: 300 kg against a best of 1200 stores 25. With no best solids
    // there is nothing to take a share of, and the call changes nothing.
    if (best > 0) SetPercent(code, subCode, solids * 100 / best);
}

float TMobMilk::perHeadPerDay(float solids, std::int32_t code, std::int32_t subCode) const {
    TStockSubData* stock = mob_milk::mobStock(Mob(), code, subCode);
    // 400 kg from 100 milked cows over a 10-day third is 400 / 1000, or 0.4 per head and day. No
    // stock or no cows milked gives 0 instead of a division by zero.
    const float headDays =
        stock ? stock->NumMilked().Daily() * mob_milk::periodLength(code, subCode) : 0.0f;
    return headDays > 0 ? solids / headDays : 0;
}

float TMobMilk::GetModelMSDailyPerHead(std::int32_t code, std::int32_t subCode) const {
    return perHeadPerDay(GetModelMS(code, subCode), code, subCode);
}

float TMobMilk::GetActualMSDailyPerHead(std::int32_t code, std::int32_t subCode) const {
    return perHeadPerDay(GetActualMS(code, subCode), code, subCode);
}

bool TMobMilk::GetCalibrated(std::int32_t code, std::int32_t subCode) const {
    // Without actual milk there is nothing to calibrate against, so the answer is false even if
    // the figures agree.
    if (!GetHasActual(code, subCode)) return false;
    return std::fabs(GetModelMS(code, subCode) - GetActualMS(code, subCode)) <= 20;
}

float TMobMilk::AxisMax() const {
    TPlan* owner = plan();
    if (!owner) return 0;
    const TMonthList& months = owner->Cal()->Display()->Months();
    float highest = 0;
    for (int m = 0; m < months.Count(); ++m) {
        const std::int32_t code = months.GetMonth(m)->Code();
        for (std::int32_t third = 1; third <= 3; ++third) {
            // Dividing by the third's own length lets an 11-day third compare fairly with a 10-day
            // one.
            const float days = mob_milk::periodLength(code, third);
            highest = std::max(highest, GetModelMS(code, third) / days);
            if (GetHasActual(code, third))
                highest = std::max(highest, GetActualMS(code, third) / days);
        }
    }
    // Leaves a tenth of headroom: a peak of 200 gives 220.
    return highest * 1.1f;
}

void TMobMilk::PreCalibrate(std::int32_t code) {
    // The shares must be read before any status changes, because leaving msDefault switches
    // GetPercent from the model share to the stored percentage. A third at a model share of 25
    // thus keeps 25 as its stored value; thirds with another status keep that status and get their
    // own percentage written back.
    std::array<float, 3> shares{};
    for (std::int32_t third = 1; third <= 3; ++third)
        shares[static_cast<std::size_t>(third - 1)] = GetPercent(code, third);
    for (std::int32_t third = 1; third <= 3; ++third)
        if (GetStatus(code, third) == TMobMilkStatus::msDefault)
            SetStatus(code, third, TMobMilkStatus::msNone);
    for (std::int32_t third = 1; third <= 3; ++third)
        SetPercent(code, third, shares[static_cast<std::size_t>(third - 1)]);
}

}  // namespace verdane
