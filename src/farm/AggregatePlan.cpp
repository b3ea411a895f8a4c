#include "farm/AggregatePlan.h"

#include "Common/ClassRegistry.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "land/LandPeriodListSet.h"
#include "pasture/ModelPeriodListSet.h"
#include "finance/PlanFinancialPeriodList.h"
#include "herd/StockPeriodListSet.h"

namespace verdane {

const ClassInfo& TAggregatePlan::Info = RegisterClass<TAggregatePlan>("TAggregatePlan", 'L');

TAggregatePlan::TAggregatePlan(TUndoObject* parent) : TLaterBody<TStoreObject>(parent) {
    FStockPeriods = std::make_unique<TStockPeriodList>(this);
    FStockPeriods->SetAreaSource(this);
    FLandPeriods = std::make_unique<TLandPeriodList>(this);
    FFinancialPeriods = std::make_unique<TPlanFinancialPeriodList>(this);
    FModelPeriods = std::make_unique<TModelPeriodList>(this);
}

TAggregatePlan::~TAggregatePlan() {
    FModelPeriods.reset();
    FFinancialPeriods.reset();
    FLandPeriods.reset();
    FStockPeriods.reset();
}

namespace {

template <class Area>
float sumOverOpenFarms(const TAggregatePlan& aggregate, Area area) {
    const auto* root = dynamic_cast<const TFarmData*>(aggregate.Parent());
    if (!root) return 0.0f;
    double sum = 0.0;
    const farms::TFarmList& open = root->Farms();
    for (int i = 0; i < open.Count(); ++i)
        if (TFarm* farm = open.GetFarm(i)) sum += area(farm->Plan()->Blocks());
    return static_cast<float>(sum);
}

}  // namespace

float TAggregatePlan::FarmArea() const {
    return sumOverOpenFarms(*this, [](const TBlocks& blocks) { return blocks.GetAreaFarm(-1); });
}

float TAggregatePlan::TotalArea() const {
    return sumOverOpenFarms(*this, [](const TBlocks& blocks) { return blocks.GetAreaTotal(-1); });
}

void TAggregatePlan::TouchAll() {
    FFinancialPeriods->Touch();
    FModelPeriods->Touch();
    FStockPeriods->Touch();
    FLandPeriods->Touch();
}

void TAggregatePlan::RefreshSets() {
    FStockPeriods->RefreshSets();
    FLandPeriods->RefreshSets();
    FFinancialPeriods->RefreshSets();
    FModelPeriods->RefreshSets();
}

}  // namespace verdane
