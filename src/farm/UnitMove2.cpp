/*
 * Describes a move of animals between two farm units and finds those units. Both are held as
 * indexes and looked up in the enclosing plan on each call, so the captions follow a renamed unit.
 */
#include "farm/UnitMove2.h"

#include "Common/ClassRegistry.h"
#include "farm/FarmletData.h"
#include "farm/Plan.h"

namespace verdane {

const ClassInfo& TUnitMove2::Info = RegisterClass<TUnitMove2>("TUnitMove2", 'T');

TUnitMove2::TUnitMove2(TUndoObject* parent) : TAcquire(parent), FDestIndex(this) {}

const ChildTable& TUnitMove2::Children() {
    static const ChildTable table(TAcquire::Children(),
                                  {{"DestIndex", 16, &ChildOf<&TUnitMove2::FDestIndex>}});
    return table;
}

TFarmlet* TUnitMove2::unitAt(std::int32_t index) const {
    // The ancestor search is not const, hence the cast; nothing is changed here.
    TPlan* plan = const_cast<TUnitMove2*>(this)->GetAncestor<TPlan>();
    return plan ? plan->Farmlets().GetUnit(index) : nullptr;
}

TFarmlet* TUnitMove2::Dest() const {
    return unitAt(DestIndex());
}

TFarmlet* TUnitMove2::Source() const {
    return unitAt(SourceIndex());
}

std::string TUnitMove2::Caption() const {
    const TFarmlet* unit = Dest();
    // Without a unit the caption ends after "To ".
    return "Move To " + (unit ? unit->Name() : std::string());
}

std::string TUnitMove2::AltCaption() const {
    const TFarmlet* unit = Source();
    return "Move From " + (unit ? unit->Name() : std::string());
}

std::string TUnitMove2::DatedAltCaption() const {
    return DateYearAsString() + "  " + AltCaption();
}

}  // namespace verdane
