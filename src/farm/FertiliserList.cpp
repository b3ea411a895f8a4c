/*
 * Registers the fertiliser classes and links each list to its item class and its pastoral block.
 */
#include "farm/FertiliserList.h"

#include "Common/ClassRegistry.h"
#include "farm/PastoralBlock.h"

namespace verdane {

const ClassInfo& TFertiliser::Info = RegisterClass<TFertiliser>("TFertiliser");
const ClassInfo& TFertiliserList::Info = RegisterClass<TFertiliserList>("TFertiliserList");

TFertiliserList::TFertiliserList(TUndoObject* parent)
    : TLaterBody<TFarmList>(parent, &TFertiliser::Info) {}

TPastoralBlock* TFertiliserList::Block() const {
    // Null when the parent is missing or is not a pastoral block.
    return dynamic_cast<TPastoralBlock*>(Parent());
}

}  // namespace verdane
