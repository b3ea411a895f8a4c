/*
 * Holds the state shared by the kinds of block and keeps the daily allocation in step with the
 * initial unit. The allocation is derived: setting the unit or reading the block touches it, and
 * the callback installed by the constructor rebuilds it from InitialUnit(). The icon and the unit
 * label also come from callbacks, which look for the plan among the ancestors and cope with
 * finding none.
 */
#include "farm/Block.h"

#include "farm/Allocation.h"
#include "farm/BlockIcons.h"
#include "farm/Blocks.h"
#include "farm/FarmletData.h"
#include "farm/Plan.h"
#include "platform/canvas/Bitmap.h"
#include "platform/rtl/FormatFloat.h"

namespace verdane {

namespace {

// The initial unit is shown with the name of its farm unit.
std::string unitLabel(const TUndoObject& sender) {
    // The sender is the block's initial-unit field, so its parent is the block, where the search
    // for the plan starts.
    TPlan* plan = GetParentPlan(sender.Parent());
    if (!plan) return {};
    return plan->Farmlets().GetUnit(static_cast<const TUndoInteger&>(sender).Value())->Name();
}

}  // namespace

TBlock::TBlock(TUndoObject* parent)
    : TFarmObject(parent),
      FSortIndex(this),
      FArea(this),
      FInitialUnit(this),
      FNotes(this),
      FLifetimeID(this),
      FAllocation(std::make_unique<TAllocation>(this)) {
    FImage.SetOnRebuild([this](Bitmap& bitmap) { RebuildImage(bitmap); });
    FAllocation->SetOnUpdate(
        [this](TAllocation& allocation) { allocation.RebuildFromInitialUnit(InitialUnit()); });
    FInitialUnit.SetOnGetLabel(&unitLabel);
    FArea.SetValue(100.0f);
}

TBlock::~TBlock() = default;

void TBlock::RebuildImage(Bitmap& bitmap) {
    const TPlan* plan = owningPlan();
    RebuildBlockIcon(bitmap, TBlockIconShape::Block, FIconColor, plan && plan->Locked());
}

float TBlock::Area() {
    // Reading can therefore write, which is why this getter is not const.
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
    // The unit is stored first, because the rebuild reads it back through InitialUnit().
    FAllocation->TouchAll();
}

void TBlock::AdjustForUnitDeletion(std::int32_t unit) {
    const std::int32_t current = InitialUnit();
    // With unit 2 deleted, a block in unit 2 goes to 0, one in unit 3 goes to 2 and one in unit 1
    // is left untouched.
    if (current == unit)
        SetInitialUnit(0);
    else if (current > unit)
        SetInitialUnit(current - 1);
}

TBlocks* TBlock::Blocks() const {
    return const_cast<TBlock*>(this)->GetAncestor<TBlocks>();
}

TPlan* TBlock::owningPlan() const {
    return const_cast<TBlock*>(this)->GetAncestor<TPlan>();
}

// The initial unit is read past its setter, so the allocation is emptied and rebuilt on the next
// read, for blocks of every kind and also when the block was read into in place.
void TBlock::ReadStream2(MemoryStream& s) {
    // Clearing has to come before the read; afterwards it would wipe the identity just read.
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
    FAllocation->Clear();
    FAllocation->TouchAll();
}

char TBlock::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    const char end = TFarmObject::ReadJSON(s);
    FAllocation->Clear();
    FAllocation->TouchAll();
    return end;
}

std::string FormatHectares(float area) {
    return FormatFloat(area < 10.0f && area != 0.0f ? "0.0 ha" : "0 ha", area);
}

}  // namespace verdane
