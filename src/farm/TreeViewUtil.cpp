/*
 * Measures the two text columns for the rows beneath a plan or a farm unit. Either width getter
 * starts one pass that fills both cached widths when they are stale, and later reads use the
 * cache. The owner's type code chooses which rows are walked.
 */
#include "farm/TreeViewUtil.h"

#include "Common/TypeCode.h"
#include "farm/Allocation.h"
#include "farm/Block.h"
#include "farm/BlockGroup.h"
#include "farm/Blocks.h"
#include "farm/FarmletData.h"
#include "farm/ForestryBlock.h"
#include "farm/OtherBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "platform/canvas/Canvas.h"

#include <algorithm>

namespace verdane {

int TTreeViewUtil::MaxNameWidth() {
    if (FCanvas == nullptr) return 0;
    if (!FIntact) measure();
    return FMaxNameWidth;
}

int TTreeViewUtil::MaxAreaWidth() {
    if (FCanvas == nullptr) return 0;
    if (!FIntact) measure();
    return FMaxAreaWidth;
}

void TTreeViewUtil::measure() {
    // Set before the work, so a Touch that arrives while measuring still leaves the widths stale.
    FIntact = true;
    const auto widen = [this](int& widest, const std::string& text) {
        widest = std::max(widest, FCanvas->textWidth(text));
    };
    switch (FOwner->Code()) {
        case TypeCode::Plan: {
            auto& plan = static_cast<TPlan&>(*FOwner);
            FMaxNameWidth = 0;
            FMaxAreaWidth = 0;
            const TFarmletData& units = plan.Farmlets();
            for (int i = 0; i < units.Count(); ++i) {
                // Index i names the same farm unit in both lists, so its name and area belong to
                // one row.
                widen(FMaxNameWidth, units.GetUnit(i)->Name());
                widen(FMaxAreaWidth, plan.Blocks().PastoralList().GetAreaAsString(i));
            }
            break;
        }
        case 'U': {
            auto& unit = static_cast<TFarmlet&>(*FOwner);
            FMaxNameWidth = 0;
            FMaxAreaWidth = 0;
            TPlan* plan = GetParentPlan(&unit);
            // Without a plan both widths stay 0 and count as intact until the next Touch.
            if (plan == nullptr) break;
            const int index = unit.SelfIndex();
            const TBlocks& blocks = plan->Blocks();
            // The casts give the braced list a single element type, which the loop needs.
            for (const TBlockGroup* group :
                 {static_cast<const TBlockGroup*>(&blocks.Pastoral()),
                  static_cast<const TBlockGroup*>(&blocks.Forestry()),
                  static_cast<const TBlockGroup*>(&blocks.Undeveloped())}) {
                for (int b = 0; b < group->Count(); ++b) {
                    TBlock* block = group->GetBlock(b);
                    // Blocks not allocated to this unit must not widen its columns.
                    if (!block->Allocation().Display().GetIncludes(index)) continue;
                    widen(FMaxNameWidth, block->Name());
                    widen(FMaxAreaWidth, block->AreaAsString());
                }
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace verdane
