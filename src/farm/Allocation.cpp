/*
 * Derives a day-by-day series of unit numbers and, from it, the sets of units met in the run range
 * and in the display range. Rebuilding is lazy: TouchAll only lowers the flags, the next Units()
 * calls the bound handler, and the next All() or Display() scans the series. That handler can
 * therefore run in the middle of filling a set.
 */
#include "farm/Allocation.h"

#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "farm/FarmletData.h"
#include "farm/Plan.h"

#include <algorithm>

namespace verdane {

void TAllocationCache::Clear() {
    FUnitSet.reset();
    FUnitCount = 0;
}

void TAllocationCache::Add(int unit) {
    // Skipping a unit already in the set keeps FUnitCount equal to the number of bits set: adding
    // 3, 3, 5 counts 2.
    if (unit < 0 || unit > 255 || FUnitSet.test(static_cast<std::size_t>(unit))) return;
    FUnitSet.set(static_cast<std::size_t>(unit));
    ++FUnitCount;
}

bool TAllocationCache::GetIncludes(int unit) const {
    if (unit < 0) return true;
    if (unit > 255) return false;
    return FUnitSet.test(static_cast<std::size_t>(unit));
}

TAllocation::TAllocation(TUndoObject* owner)
    : m_owner(owner), FUnits(std::make_unique<TDailyByte>(nullptr)) {
    FUnits->SetCarryFwd(true);
}

TAllocation::~TAllocation() = default;

TPlan* TAllocation::Plan() const {
    return GetParentPlan(m_owner);
}

TDailyByte& TAllocation::Units() {
    if (!FIntact) {
        FIntact = true;
        if (FOnUpdate) FOnUpdate(*this);
    }
    return *FUnits;
}

std::uint8_t TAllocation::GetByDate(std::int32_t day) {
    return Units().GetValueAt(day);
}

std::uint8_t TAllocation::GetByMonth1(std::int32_t code, std::int32_t part) {
    return Units().GetByMonth(code, part);
}

const TAllocationCache& TAllocation::All() {
    if (!FAll.Intact()) fill(FAll, true);
    return FAll;
}

const TAllocationCache& TAllocation::Display() {
    if (!FDisplay.Intact()) fill(FDisplay, false);
    return FDisplay;
}

// FIntact is left alone: a rebuild calls this after Units() has raised the flag, and lowering it
// here would make the next read run the handler again.
void TAllocation::Clear() {
    FUnits->Clear();
    FAll.Touch();
    FDisplay.Touch();
}

void TAllocation::TouchAll() {
    FIntact = false;
    FAll.Touch();
    FDisplay.Touch();
}

void TAllocation::RebuildFromInitialUnit(std::int32_t initialUnit) {
    Clear();
    TPlan* plan = Plan();
    if (!plan || !plan->Farm()) return;
    const std::int32_t unit = std::clamp(initialUnit, 0, 255);
    FUnits->SetValueAt(plan->Cal()->Run()->StartDateInt(), static_cast<std::uint8_t>(unit));
}

// Without a plan (an owner outside a farm) the set stays empty.
void TAllocation::fill(TAllocationCache& cache, bool runRange) {
    cache.Clear();
    TPlan* plan = Plan();
    if (plan && plan->Farm()) {
        const TMonthRange& range = runRange ? *plan->Cal()->Run() : *plan->Cal()->Display();
        const std::int32_t d1 = range.StartDateInt();
        const std::int32_t d2 = range.EndDateInt();
        TDailyByte& units = Units();
        // Units are stored as bytes, so index 256 would be cast to 0 and tested as unit 0.
        const int count = std::min(plan->Farmlets().Count(), 256);
        for (int i = 0; i < count; ++i)
            if (units.GetIncludes(static_cast<std::uint8_t>(i), d1, d2)) cache.Add(i);
    }
    // Raised last because Units() above may run a rebuild, whose Clear touches this same cache.
    cache.SetIntact(true);
}

}  // namespace verdane
