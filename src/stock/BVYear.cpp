/*
 * Holds one year's trait values as undoable children in an array indexed by trait. The child table
 * exposes each array slot under its own name and ID, and both readers go through the base class
 * after clearing the identity. Whether a year may be deleted depends on the farm's working plan.
 */
#include "stock/BVYear.h"

#include "Common/ClassRegistry.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "stock/BVYears.h"
#include "stock/StockAccess.h"

namespace verdane {

const ClassInfo& TBVYear::Info = RegisterClass<TBVYear>("TBVYear", '@');

namespace {

// The table takes a plain function for each child, which cannot carry an index; the template makes
// one function per slot, so valueOf<2> yields Protein.
template <std::size_t I>
TUndoObject* valueOf(TUndoObject& owner) {
    return static_cast<TBVYear&>(owner).GetByIndex(static_cast<int>(I));
}

}  // namespace

TBVYear::TBVYear(TUndoObject* parent)
    : TFarmObject(parent),
      FLifetimeID(this),
      FValues{TUndoSingle(this), TUndoSingle(this), TUndoSingle(this), TUndoSingle(this),
              TUndoSingle(this), TUndoSingle(this), TUndoSingle(this), TUndoSingle(this)},
      FYear(this) {
    // A new year starts as the current calendar year; callers that load or copy data overwrite it.
    int year, month, day;
    DecodeDate(Now(), year, month, day);
    FYear.SetValue(year);
}

const ChildTable& TBVYear::Children() {
    // The inherited Name takes position 0, so the IDs here start at 1, and trait index i has ID i
    // + 2.
    static const ChildTable table(TFarmObject::Children(),
                                  {{"LifetimeID", 1, &ChildOf<&TBVYear::FLifetimeID>},
                                   {"MilkVol", 2, &valueOf<0>},
                                   {"Fat", 3, &valueOf<1>},
                                   {"Protein", 4, &valueOf<2>},
                                   {"BCS", 5, &valueOf<3>},
                                   {"Lwt", 6, &valueOf<4>},
                                   {"Fert", 7, &valueOf<5>},
                                   {"SCC", 8, &valueOf<6>},
                                   {"Surv", 9, &valueOf<7>},
                                   {"Year", 10, &ChildOf<&TBVYear::FYear>}});
    return table;
}

TUndoSingle* TBVYear::GetByIndex(int i) {
    return i >= 0 && i < BVTraitCount ? &FValues[static_cast<std::size_t>(i)] : nullptr;
}

const TUndoSingle* TBVYear::GetByIndex(int i) const {
    return i >= 0 && i < BVTraitCount ? &FValues[static_cast<std::size_t>(i)] : nullptr;
}

// Without a farm above it or a working plan, a year counts as unused and can be deleted. The
// comparison is by object, so another year with the same number does not count.
bool TBVYear::IsInUse() const {
    auto* self = const_cast<TBVYear*>(this);
    auto* farm = self->GetAncestor<StockFarmAccess>();
    TBVYears* choice = farm ? farm->WorkingPlanBV() : nullptr;
    if (!choice) return false;
    return choice->Economic() == this || choice->Genetic() == this;
}

void TBVYear::ReadStream2(MemoryStream& s) {
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
}

char TBVYear::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    return TFarmObject::ReadJSON(s);
}

}  // namespace verdane
