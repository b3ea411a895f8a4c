#include "farm/AggregatePlan.h"

#include "Common/ClassRegistry.h"
#include "land/LandPeriodListSet.h"
#include "pasture/ModelPeriodListSet.h"
#include "farm/PlanFinancialPeriodList.h"
#include "farm/StockPeriodListSet.h"

namespace verdane {

const ClassInfo& TAggregatePlan::Info = RegisterClass<TAggregatePlan>("TAggregatePlan", 'L');

TAggregatePlan::TAggregatePlan(TUndoObject* parent) : TLaterBody<TStoreObject>(parent) {
    FStockPeriods = std::make_unique<TStockPeriodList>(this);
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
