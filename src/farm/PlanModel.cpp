// The plan's model period fills and the checks it answers from the whole-farm model.
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "model/TenDailyMerge.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureModel.h"
#include "pasture/PastureSettings.h"

#include <cmath>
#include <vector>

namespace verdane {

void TPlan::FillModelPeriods(TPeriodList& list) {
    FModelPeriods->AllUnitsAvg().EnsureFilled();
    FModel->Run(list);
}

// Merges the model results of the blocks that belong to the list's unit. The sources are borrowed
// pointers into the blocks, used only during this call.
void TPlan::FillModelPeriodsAvg(TPeriodList& list) {
    const int unit = list.UnitIndex();
    TPastoralBlockList& blocks = FBlocks->PastoralList();
    std::vector<TModelPeriodList*> sources;
    sources.reserve(static_cast<std::size_t>(blocks.Count()));
    for (int i = 0; i < blocks.Count(); ++i) {
        TPastoralBlock& block = *blocks.GetBlock(i);
        // A negative unit index takes every block; otherwise only blocks whose initial unit
        // matches are merged, and there may be none.
        if (unit >= 0 && block.InitialUnit() != unit) continue;
        sources.push_back(&block.ModelPeriods());
    }
    MergeTenDaily(static_cast<TModelPeriodList&>(list), sources);
}

// Compares pasture cover at the first and last model period. A plan that is not long term, or has
// no periods, passes without a comparison.
bool TPlan::Sustainable() {
    if (!LongTerm()) return true;
    // The whole-farm list itself: with the block average on, AllUnits answers the merge.
    auto& list = static_cast<TModelPeriodList&>(FModelPeriods->TPeriodListSet::AllUnits());
    TModelPeriodSet& all = list.All();
    if (all.None()) return true;
    const float start = all.GetPeriod(0)->readData(
        [](const TModelData& data) { return data.Pasture().StartCover(); });
    const float finish = all.GetPeriod(all.Count() - 1)->readData([](const TModelData& data) {
        return data.Pasture().FinishCover();
    });
    // The limit itself fails: with a tolerance of 50, covers of 2000 and 2050 are not sustainable,
    // but 2000 and 2049 are.
    return std::fabs(start - finish) < static_cast<float>(pastureSettings().SustainableTolerance);
}

// Answers the same question from the blocks' own periods. Covers are summed before comparing, so a
// gain of 60 on one block offsets a loss of 60 on another.
bool TPlan::Sustainable1() {
    if (!LongTerm()) return true;
    TPastoralBlockList& blocks = FBlocks->PastoralList();
    float starts = 0.0f;
    float finishes = 0.0f;
    for (int i = 0; i < blocks.Count(); ++i) {
        TModelPeriodSet& all = blocks.GetBlock(i)->ModelPeriods().All();
        if (all.None()) continue;
        starts += all.GetPeriod(0)->readData(
            [](const TModelData& data) { return data.Pasture().StartCover(); });
        finishes += all.GetPeriod(all.Count() - 1)->readData([](const TModelData& data) {
            return data.Pasture().FinishCover();
        });
    }
    // The allowance grows with the number of blocks: four blocks must differ by less than 80 in
    // total.
    return std::fabs(starts - finishes) < 20.0f * static_cast<float>(blocks.Count());
}

// Stops at the first enterprise with stock for the unit; a plan without enterprises answers false.
bool TPlan::GetAnyStock(int unit) {
    for (int i = 0; i < FEnterprises->Count(); ++i)
        if (FEnterprises->GetEnterprise(i)->GetAnyStock(unit)) return true;
    return false;
}

}  // namespace verdane
