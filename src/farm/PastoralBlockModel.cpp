// The pastoral block's hook into the per-block pasture model.
#include "Common/TimeKeeper.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "land/CoverLog.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/MultiBlockPastureModel.h"

#include <optional>

namespace verdane {

// Fills the block's model periods on demand, as the handler PostModel installs. The plan's
// multi-block model runs first, because the cover points then read their values from the periods
// it fills.
void TPastoralBlock::RunModel(TPeriodList& list) {
    TFarmData* root = GetAncestor<TFarmData>();
    if (!root) root = FarmData();
    std::optional<TimedTask> task;
    if (root) task.emplace(root->TimeKeeper(), "RunModel (Block)");
    TPlan* plan = GetParentPlan(this);
    if (!plan) return;
    plan->MultiBlockModel().Run(&list);
    for (int i = 0; i < FCovers->Count(); ++i) {
        TCoverPoint& point = *FCovers->GetPoint(i);
        // A mass other than 0 is kept; only points at 0 take the final cover of the period holding
        // their date.
        if (point.Mass() != 0.0f) continue;
        if (TModelPeriod* period = FModelPeriods->GetByDate(point.Date()))
            point.SetComputed(period->readData(
                [](const TModelData& data) { return data.Pasture().FinalCover(); }));
    }
}

// Detaches the handler, so filling the periods cannot start RunModel until PostModel puts it back.
void TPastoralBlock::PreModel() {
    FModelPeriods->SetOnFill({});
}

void TPastoralBlock::PostModel() {
    FModelPeriods->SetOnFill([this](TPeriodList& list) { RunModel(list); });
}

}  // namespace verdane
