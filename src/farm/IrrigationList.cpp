/*
 * Registers the irrigation classes, ties the list to its item class and finds the block that owns
 * it.
 */
#include "farm/IrrigationList.h"

#include "Common/ClassRegistry.h"
#include "farm/PastoralBlock.h"

namespace verdane {

const ClassInfo& TIrrigation::Info = RegisterClass<TIrrigation>("TIrrigation");
const ClassInfo& TIrrigationList::Info = RegisterClass<TIrrigationList>("TIrrigationList");

TIrrigationList::TIrrigationList(TUndoObject* parent)
    : TLaterBody<TFarmList>(parent, &TIrrigation::Info) {}

TPastoralBlock* TIrrigationList::Block() const {
    // Null when the parent is missing or is not a pastoral block.
    return dynamic_cast<TPastoralBlock*>(Parent());
}

}  // namespace verdane
