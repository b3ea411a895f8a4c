#pragma once

#include "model/Period.h"
#include "model/PeriodList.h"
#include "model/PeriodSet.h"

#include <cstdint>
#include <vector>

namespace verdane {

class TAcquire;
class TDisposeEvent;
class TMob;
class TMonthPeriodList;

// One run month of a plan's or an enterprise's sales and purchases. Holds the month's sale events
// (sales and transfers out) and purchase events (purchases and transfers in) without owning them:
// they belong to their mobs. Numbers, weights and money come from the events; the average number,
// gain and dry matter from the list's mobs' results of the month.
class TMonthPeriod : public TPeriod {
public:
    explicit TMonthPeriod(TPeriodList* parent) : TPeriod(parent) {}

    int PurchaseCount() const { return static_cast<int>(FPurchases.size()); }
    int SaleCount() const { return static_cast<int>(FSales.size()); }
    TAcquire* GetPurchase1(int index) const;
    TDisposeEvent* GetSale1(int index) const;
    void AddPurchase1(TAcquire& event) { FPurchases.push_back(&event); }
    void AddSale1(TDisposeEvent& event) { FSales.push_back(&event); }

    float PurchaseNum() const;
    float PurchaseTotalLwt() const;
    float PurchaseTotalCwt() const;
    float PurchaseTotalCost() const;
    float SaleNum() const;
    float SaleTotalLwt() const;
    float SaleTotalCwt() const;
    float SaleTotalValue() const;
    // Over the list's mobs: the month's mean number, and that times the mean daily gain per head.
    float AvgNumber() const;
    float TotalLiveWtGain() const;
    // Eaten DM of all animals including off farm, over the mobs that are not grazed off.
    float TotalDMEaten() const;
    // The on-farm carcass weight change of the owning enterprise's stock in the month; a list of
    // any other owner (the plan's) answers 0.
    float TotalProduct() const;
    // As the plain reads, over the sales of (or the mobs) whose stock class in the month has the
    // given index.
    float GetSaleNumByClass(std::int32_t stockClass) const;
    float GetSaleTotalLwtByClass(std::int32_t stockClass) const;
    float GetSaleTotalCwtByClass(std::int32_t stockClass) const;
    float GetSaleTotalValueByClass(std::int32_t stockClass) const;
    float GetAvgNumberByClass(std::int32_t stockClass) const;
    float GetTotalLiveWtGainByClass(std::int32_t stockClass) const;

private:
    TMonthPeriodList& list() const;
    // Whether the mob's stock class in this month has the index; a negative index takes every mob.
    bool inClass(const TMob& mob, std::int32_t stockClass) const;
    float avgNumber(std::int32_t stockClass) const;
    float totalLiveWtGain(std::int32_t stockClass) const;

    std::vector<TDisposeEvent*> FSales;
    std::vector<TAcquire*> FPurchases;
};

// The month periods of a month, the run or the display range, answering their sums and the
// per-head and per-kilogram figures that follow (0 wherever the divisor is not above 0).
class TMonthPeriodSet : public TPeriodSet {
public:
    explicit TMonthPeriodSet(TPeriodList* parentList) : TPeriodSet(parentList) {}

    TMonthPeriod* GetPeriod(int index) const;

    float PurchaseNum() const;
    float PurchaseTotalLwt() const;
    float PurchaseTotalCwt() const;
    float PurchaseTotalCost() const;
    float SaleNum() const;
    float SaleTotalLwt() const;
    float SaleTotalCwt() const;
    float SaleTotalValue() const;
    float TotalDMEaten() const;
    float TotalProduct() const;
    float GetSaleNumByClass(std::int32_t stockClass) const;
    float GetSaleTotalLwtByClass(std::int32_t stockClass) const;
    float GetSaleTotalCwtByClass(std::int32_t stockClass) const;
    float GetSaleTotalValueByClass(std::int32_t stockClass) const;
    // Day-weighted means over the set's days.
    float AvgNumber() const;
    float GetAvgNumberByClass(std::int32_t stockClass) const;
    float TotalLiveWtGain() const;
    float GetTotalLiveWtGainByClass(std::int32_t stockClass) const;
    bool GetAnyByClass(std::int32_t stockClass) const {
        return GetAvgNumberByClass(stockClass) > 0;
    }

    float AvgLiveWtGain() const;
    float SaleLwtPerHead() const;
    float SaleCwtPerHead() const;
    float SaleValuePerHead() const;
    float SaleValuePerkgLwt() const;
    float SaleValuePerkgCwt() const;
    float PurchaseLwtPerHead() const;
    float PurchaseCostPerHead() const;
    float PurchaseCostPerKgLwt() const;

private:
    template <class Read>
    float sum(Read read) const;
    template <class Read>
    float dayWeighted(Read read) const;
};

// The sales and purchases of a plan or an enterprise by run month, with the mobs whose events and
// results they are (not owned). Filled on first read by the owner's handler, which names the mobs
// and then calls fillFromMobs. Every reader fills the list first.
class TMonthPeriodList : public TPeriodList {
public:
    explicit TMonthPeriodList(TUndoObject* owner);

    TMonthPeriod& Add();
    void AddMob(TMob& mob) { FMobs.push_back(&mob); }
    void ClearMobsAndBlocks() { FMobs.clear(); }
    TMob* GetMob(int index) const;
    int MobCount() const { return static_cast<int>(FMobs.size()); }

    // The first period of the month code; nullptr when there is none.
    TMonthPeriod* GetByCode(std::int32_t code);
    // nullptr outside the list.
    TMonthPeriod* GetByDate(double date);
    TMonthPeriod* GetByStartDate(double date);
    int Count();
    TMonthPeriod* GetPeriod(int index);
    // nullptr before the run.
    TMonthPeriodSet* GetMonthByCode(std::int32_t code, std::int32_t subCode);
    TMonthPeriodSet& All();
    TMonthPeriodSet& Display();

    // For the owners' fills, after the periods were cleared and the mobs named: one period per
    // run month, then every mob's sales and purchases of a run month filed in its period (a
    // transfer only when it counts as a sale, to or from another enterprise or farm), then the
    // periods sorted and the sets rebuilt.
    void fillFromMobs();

private:
    std::vector<TMob*> FMobs;
};

}  // namespace verdane
