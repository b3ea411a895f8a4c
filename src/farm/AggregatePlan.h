#pragma once

#include "Common/StoreObject.h"
#include "farm/LaterBody.h"

#include <memory>

namespace verdane {

struct ClassInfo;
class TLandPeriodList;
class TModelPeriodList;
class TPlanFinancialPeriodList;
class TStockPeriodList;

// The combined plan over all open farms, owned by the root of open farms: four result lists
// (stock, land, financial, model) summed over the working plans of the open farms on the root
// calendar. Not built yet: the lists exist and are touched and refreshed, but nothing fills
// them, and it answers no denominators. Its farm and total areas are those of the open farms.
class TAggregatePlan : public TLaterBody<TStoreObject> {
public:
    static const ClassInfo& Info;
    explicit TAggregatePlan(TUndoObject* parent);
    ~TAggregatePlan() override;
    char Code() const override { return 'L'; }

    TPlanFinancialPeriodList& FinancialPeriods() const { return *FFinancialPeriods; }
    TModelPeriodList& ModelPeriods() const { return *FModelPeriods; }
    TStockPeriodList& StockPeriods() const { return *FStockPeriods; }
    TLandPeriodList& LandPeriods() const { return *FLandPeriods; }

    // Over every open farm, the farm (total) area of its working plan's blocks for all units;
    // 0 outside a root of open farms.
    float FarmArea() const;
    float TotalArea() const;

    // Touches the financial, model, stock and land lists, in this order.
    void TouchAll();
    void RefreshSets();

private:
    std::unique_ptr<TPlanFinancialPeriodList> FFinancialPeriods;
    std::unique_ptr<TModelPeriodList> FModelPeriods;
    std::unique_ptr<TStockPeriodList> FStockPeriods;
    std::unique_ptr<TLandPeriodList> FLandPeriods;
};

}  // namespace verdane
