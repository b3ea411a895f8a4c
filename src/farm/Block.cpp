#include "farm/Block.h"

#include "farm/BlockIcons.h"
#include "farm/Blocks.h"
#include "farm/Plan.h"
#include "platform/canvas/Bitmap.h"
#include "platform/rtl/FormatFloat.h"

namespace verdane {

TBlock::TBlock(TUndoObject* parent)
    : TFarmObject(parent),
      FSortIndex(this),
      FArea(this),
      FInitialUnit(this),
      FNotes(this),
      FLifetimeID(this) {
    FImage.SetOnRebuild([this](Bitmap& bitmap) { RebuildImage(bitmap); });
    FArea.SetValue(100.0f);
}

TBlock::~TBlock() = default;

void TBlock::RebuildImage(Bitmap& bitmap) {
    const TPlan* plan = owningPlan();
    RebuildBlockIcon(bitmap, TBlockIconShape::Block, FIconColor, plan && plan->Locked());
}

float TBlock::Area() {
    if (FArea.Value() < 0.0f) FArea.SetValue(0.0f);
    return FArea.Value();
}

void TBlock::SetArea(float area) {
    FArea.SetValue(area);
}

float TBlock::AreaFarm() {
    return BlockType() == TBlockType::btPastoral ? Area() : 0.0f;
}

std::string TBlock::AreaAsString() {
    return FormatHectares(Area());
}

std::int32_t TBlock::InitialUnit() const {
    const std::int32_t unit = FInitialUnit.Value();
    return unit < 0 ? 0 : unit;
}

void TBlock::SetInitialUnit(std::int32_t unit) {
    FInitialUnit.SetValue(unit);
}

TBlocks* TBlock::Blocks() const {
    return const_cast<TBlock*>(this)->GetAncestor<TBlocks>();
}

TPlan* TBlock::owningPlan() const {
    return const_cast<TBlock*>(this)->GetAncestor<TPlan>();
}

void TBlock::ReadStream2(MemoryStream& s) {
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
}

char TBlock::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    return TFarmObject::ReadJSON(s);
}

std::string FormatHectares(float area) {
    return FormatFloat(area < 10.0f && area != 0.0f ? "0.0 ha" : "0 ha", area);
}

}  // namespace verdane
