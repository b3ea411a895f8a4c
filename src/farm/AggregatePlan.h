#pragma once

#include "Common/StoreObject.h"
#include "model/AggregateDenominators.h"

#include <memory>

namespace verdane {

struct ClassInfo;
class TLandPeriodList;
class TModelPeriodList;
class TPeriodList;
class TPlanFinancialPeriodList;
class TStockPeriodList;

// The combined plan over all open farms, owned by the root of open farms: four result lists
// (stock, land, financial, model) summed over the working plans of the open farms on the root
// calendar. The stock, land and model lists start from one period per root run month and take
// every farm's period boundaries, each farm's results shifted back by its calendar's year
// offset. Its farm and total areas are those of the open farms.
class TAggregatePlan : public TStoreObject, public AggregateDenominators {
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
    // 'A', 'E', 'F', 'G' the land list's mean area, 'H' and 'M' the stock list's mean head
    // count on the farms, 'T' 1, else 0; the farm unit is not used.
    float GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) override;

    // Fill handlers of the stock, land and model lists.
    void FillStockPeriods(TPeriodList& sender);
    void FillLandPeriods(TPeriodList& sender);
    void FillModelPeriods(TPeriodList& sender);
    // One period per root run month, each the sum of the month of every open farm whose run
    // holds it, shifted by the farm's year offset.
    void FillFinancialPeriods(TPeriodList& sender);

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
