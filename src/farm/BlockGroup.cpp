#include "farm/BlockGroup.h"

#include "farm/BlockList.h"
#include "platform/canvas/Bitmap.h"

namespace verdane {

TBlockGroup::TBlockGroup(TUndoObject* parent) : TFarmObject(parent) {
    FImage.SetOnRebuild([this](Bitmap& bitmap) { RebuildImage(bitmap); });
}

TBlockGroup::~TBlockGroup() = default;

void TBlockGroup::RebuildImage(Bitmap&) {}

int TBlockGroup::Count() const { return FList ? FList->Count() : 0; }

TBlock* TBlockGroup::GetBlock(int index) const { return FList->GetBlock(index); }

int TBlockGroup::IndexOf(const TBlock* block) const { return FList ? FList->IndexOf(block) : -1; }

float TBlockGroup::GetArea(std::int32_t unit) const { return FList ? FList->GetArea(unit) : 0.0f; }

void TBlockGroup::Clear() {
    if (FList) FList->Clear();
}

}  // namespace verdane
