#pragma once

#include "herd/MobEvent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace verdane {

struct ClassInfo;
class TEventList;
class TMob;
class TMobSubPeriod;
class TTransferIn;
class TTransferOut;
enum class TSaleDest : std::uint8_t;
enum class TSaleRuleType : std::uint8_t;

// A transient, sorted, non-owning view of some of a mob's events over a date range (both days
// included): a month (Subcode 0), a ten-day third of it (1-3), or one of the list's range sets
// (Code 0). Meaningful until the list next changes; the list's RefreshSets refills it.
class TEventSet {
public:
    TEventSet(TEventList* parent, std::int32_t code, std::int32_t subcode, double startDate,
              double endDate);

    std::int32_t Code() const { return FCode; }
    std::int32_t Subcode() const { return FSubcode; }
    TEventList* Parent() const { return FParent; }
    double StartDate() const { return FStartDate; }
    double EndDate() const { return FEndDate; }
    void SetRange(double startDate, double endDate);

    int Count() const { return static_cast<int>(FList.size()); }
    TMobEvent* GetEvent(int index) const { return FList.at(static_cast<std::size_t>(index)); }
    const std::vector<TMobEvent*>& Events() const { return FList; }
    void Add(TMobEvent* event) { FList.push_back(event); }
    void Clear() { FList.clear(); }
    // Date, then SortOrder, then UID.
    void SortByDate();

    std::int32_t Days() const;
    std::int32_t MidDate() const;
    int GetCountByType(TMobEventType kind) const;
    TMobEvent* FindByType(TMobEventType kind) const;
    TMobEvent* FindByDateAndType(double date, TMobEventType kind) const;
    // Sales, purchases, deaths, weanings and transfers out and in.
    int TransactionCount() const;

    // Head counts: part 0 every head, 1 those not lactating, 2 the lactating ones.
    std::int32_t GetPurchaseNumber(int part) const;
    std::int32_t GetTransferInNumber1(int part) const;
    std::int32_t GetSaleNumber(int part) const;
    std::int32_t GetTransferOutNumber1(int part) const;
    int DeathCount() const { return GetCountByType(TMobEventType::etDeath); }
    // The head the death events' sell rules name.
    std::int32_t DeathNumber1() const;
    // The head the run let die, by part as for the head counts.
    std::int32_t GetDeathNumber2(int part) const;
    // The head the run dried off by dry-offs to dry.
    std::int32_t DryOffNumber() const;
    std::int32_t WeanNumber() const;
    float WeanWtTotal() const;

    // Purchases only (not transfers in); per-head values are 0 without head.
    float PurchaseCost() const;
    float PurchaseWtTotal() const;
    float PurchaseCostPerHead() const;
    float PurchaseWtPerHead() const;
    float PurchaseCostPerKgLwt() const;

    float SaleIncome() const;
    float SaleLwtTotal() const;
    float SaleLwtPerHead() const;
    float StoreSaleIncome() const;
    float StoreSaleWtTotal() const;
    float StoreSaleWtPerHead() const;
    float WorksSaleIncome() const;
    float WorksSaleWtTotal() const;
    float WorksSaleWtPerHead() const;
    float WorksCarcassWtTotal() const;
    float WorksCarcassWtPerHead() const;
    // Head sold to the destination; with actualOnly, only sales with an actual weight or price.
    std::int32_t GetSaleNumber1(TSaleDest dest, bool actualOnly) const;
    // Head-weighted means over the sales to the destination: code 0 the model value of every
    // sale, 1 the best value, 2 the model value of the sales with an actual value, 3 that
    // actual value; 0 without head.
    float GetAvgSaleWt(TSaleDest dest, int code) const;
    float GetAvgSalePrice(TSaleDest dest, int code) const;
    // A sale of at least one head lacks a positive actual weight or price.
    bool AnyIncompleteSales() const;

    bool HasTransfersInto(const TMob& mob) const;
    std::int32_t GetPurchasesOn(double date) const;
    std::int32_t GetSalesOn(double date) const;
    float GetPurchaseWtOn(double date) const;
    // The rule type all sales of the day share; rtRandom when none or they differ.
    TSaleRuleType GetSaleTypeOn(double date) const;
    bool GetSoldAllOn(double date) const;
    // The head, and those off the farm, of the mob's whole-mob period holding the date; 0
    // outside the periods. Reading the periods may run the herd.
    std::int32_t GetNumberOn(double date) const;
    std::int32_t GetNumberOffFarmOn(double date) const;
    std::int32_t CloseNumber() const { return GetNumberOn(FEndDate); }

    // The first transfer out of the transfer in's day whose destination mob is its mob.
    TTransferOut* FindMatchingTransferOut(const TTransferIn& transferIn) const;
    // The transfer in of the transfer out's day at its same-day position among those that come
    // from its mob (or, read from old files, could and carry its cached number).
    TTransferIn* FindMatchingTransferIn(const TTransferOut& transferOut) const;

    // Total setters (EventSetSetters.cpp): each turns a total typed for the set, or for one day
    // of it, into changes of the mob's events, and rebuilds the sets when it changed which
    // events there are. The part argument is not used: totals are over every head. Setters
    // of disposals re-run the herd, since what an event disposes of is a result of the run.
    // None raises on its own; a total that lowering every event to 0 cannot reach is left
    // above the target.
    void SetPurchaseNumber(int part, std::int32_t value);
    void SetTransferInNumber1(int part, std::int32_t value);
    void SetSaleNumber(int part, std::int32_t value);
    void SetTransferOutNumber1(int part, std::int32_t value);
    // Spreads the deaths as one event on the 16th of each month of a set of 15 days or more,
    // by the monthly death rate that gives the total; the death events of 0 are deleted
    // afterwards, also when an exception passes.
    void SetDeathNumber1(std::int32_t value);
    // Removes sales, then adds purchases, to raise the head count at the set's end; removes
    // purchases, then adds sales, to lower it.
    void SetCloseNumber(std::int32_t value);
    void SetNumberOn(double date, std::int32_t value);
    void SetPurchasesOn(double date, std::int32_t value);
    void SetSalesOn(double date, std::int32_t value);
    // The relocation event of the day (made when missing) sends value head off, or none for 0.
    void SetNumberOffFarmOn(double date, std::int32_t value);
    void SetPurchaseWtOn(double date, float weight);
    void SetSaleTypeOn(double date, TSaleRuleType ruleType);

    // Editing: each acts on the parent list, then rebuilds its sets.
    TMobEvent* AddEvent(const ClassInfo& eventClass);
    TMobEvent* AddAdjustmentEvent(const ClassInfo& eventClass);
    void DeleteAll();
    void DeleteAllByType(TMobEventType kind);
    void DeleteAdjustmentEvents();
    // The first transfer in of the day whose source mob is the transfer out's; the sets are
    // rebuilt only when one was deleted.
    void DeleteMatchingTransferIn(const TTransferOut& transferOut);
    // The bring-backs dated on the first day of the month of the code.
    void DropBefore(std::int32_t code);
    void DropAfter(std::int32_t code);

private:
    void SetAcquiredNumber(TMobEventType kind, std::int32_t target);
    void SetDisposedNumber(TMobEventType kind, std::int32_t target);
    // The All sub-period of the whole-mob period holding the date; nullptr when none.
    TMobSubPeriod* wholeMobOn(double date) const;
    void deleteWhere(const std::function<bool(const TMobEvent&)>& doomed);

    std::int32_t FCode;
    std::int32_t FSubcode;
    std::vector<TMobEvent*> FList;
    TEventList* FParent;
    double FStartDate;
    double FEndDate;
};

// The event list's cache of month and third sets by month code and sub-code. A set, once made,
// lives as long as the cache, so references to it stay valid across refreshes.
class TEventSets {
public:
    explicit TEventSets(TEventList* parent) : FParent(parent) {}

    // The set of that month code and sub-code, made empty with its range on first use. Raises
    // Error for a code that is no month.
    TEventSet& GetItem(std::int32_t code, std::int32_t subcode);
    int Count() const { return static_cast<int>(FList.size()); }
    // Empties every set and keeps them.
    void ClearContents();
    void Clear() { FList.clear(); }
    void SortByDate();

private:
    TEventList* FParent;
    std::map<std::pair<std::int32_t, std::int32_t>, std::unique_ptr<TEventSet>> FList;
};

}  // namespace verdane
