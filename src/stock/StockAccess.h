#pragma once

namespace verdane {

class TBVYearLists;
class TBVYears;
class TMobClass;
class TPrice;

// What the stock catalogues reach of the objects above them. The mob, plan and farm classes
// implement these; each user finds the nearest ancestor that does.

// The mob that owns a mob class (its parent) and, for a dairy mob, its breeding values.
class MobAccess {
public:
    virtual ~MobAccess() = default;
    virtual TMobClass& MobClass() = 0;
    // Drops the mob's cached mature weights; called whenever its mob class changes.
    virtual void TouchMatureLwts() = 0;
};

// The plan that holds a mob: its choice of breeding-value years (its child "BV").
class StockPlanAccess {
public:
    virtual ~StockPlanAccess() = default;
    virtual TBVYears& BV() = 0;
};

// The farm: its breeding-value year lists (its child "BVYears"), the working plan's choice of
// years (null when the farm has no plan), the touch of every result of the farm, and what the
// price sets read of it.
class StockFarmAccess {
public:
    virtual ~StockFarmAccess() = default;
    virtual TBVYearLists& BVYears() = 0;
    virtual TBVYears* WorkingPlanBV() = 0;
    virtual void TouchAll() = 0;
    virtual void TouchFinancial() = 0;
    // The farm's Reference flag.
    virtual bool FarmReference() const = 0;
    // The general options' index of the price set in use.
    virtual int PriceIndex() const = 0;
    virtual void SetPriceIndex(int index) = 0;
    // The context's region (0 none) and whether it lies in the South Island.
    virtual int ContextRegion() const = 0;
    virtual bool ContextSouthIsland() const = 0;
    // The farm's dairy region.
    virtual int FarmDairyRegion() const = 0;
    // Some enterprise of some plan of the farm prices with the set.
    virtual bool AnyEnterprisePricesWith(const TPrice& set) const = 0;
};

}  // namespace verdane
