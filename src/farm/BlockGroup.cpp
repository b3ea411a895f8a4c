/*
 * Passes counting, lookup, area and clearing on to the block list the group owns, and draws the
 * group's icon according to the plan's lock.
 */
#include "farm/BlockGroup.h"

#include "farm/BlockIcons.h"
#include "farm/BlockList.h"
#include "farm/Plan.h"
#include "platform/canvas/Bitmap.h"

namespace verdane {

TBlockGroup::TBlockGroup(TUndoObject* parent) : TFarmObject(parent) {
    FImage.SetOnRebuild([this](Bitmap& bitmap) { RebuildImage(bitmap); });
}

TBlockGroup::~TBlockGroup() = default;

void TBlockGroup::RebuildImage(Bitmap& bitmap) {
    RebuildBlockIcon(bitmap, TBlockIconShape::BlockGroup, FIconColor, planLocked());
}

bool TBlockGroup::planLocked() {
    const TPlan* plan = GetAncestor<TPlan>();
    return plan && plan->Locked();
}

int TBlockGroup::Count() const {
    // The base constructor makes no list, so a group still without one counts as empty.
    return FList ? FList->Count() : 0;
}

TBlock* TBlockGroup::GetBlock(int index) const {
    // Needs the list to exist, which any index below Count() ensures.
    return FList->GetBlock(index);
}

int TBlockGroup::IndexOf(const TBlock* block) const {
    return FList ? FList->IndexOf(block) : -1;
}

float TBlockGroup::GetArea(std::int32_t unit) const {
    return FList ? FList->GetArea(unit) : 0.0f;
}

void TBlockGroup::Clear() {
    if (FList) FList->Clear();
}

}  // namespace verdane
