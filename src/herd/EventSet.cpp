/*
 * Holds the events that fall in one month, or in one of its three parts, and answers counts,
 * totals, averages and look-ups over them. A set keeps plain pointers in FList, while the events
 * themselves belong to the parent list. Every addition or deletion therefore goes through FParent
 * and ends with RefreshSets, after which pointers to deleted events must not be used. The figures
 * are built by filtering FList by class, by event kind or by both, and the per-head values divide
 * such totals by matching head counts. TEventSets makes the sets on first request, keyed by month
 * code and subcode.
 */
#include "herd/EventSet.h"

#include "Common/MonthCode.h"
#include "farm/RemoteMob.h"
#include "herd/Death.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/NewDryOff.h"
#include "herd/Purchase.h"
#include "herd/Relocate.h"
#include "herd/Sale.h"
#include "herd/TransferOut.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>

namespace verdane {

TEventSet::TEventSet(TEventList* parent, std::int32_t code, std::int32_t subcode, double startDate,
                     double endDate)
    : FCode(code), FSubcode(subcode), FParent(parent), FStartDate(startDate), FEndDate(endDate) {}

void TEventSet::SetRange(double startDate, double endDate) {
    FStartDate = startDate;
    FEndDate = endDate;
}

// The sort is stable, so events that CompareEvents ranks as equal keep their order.
// FindMatchingTransferIn counts same-day transfers in that order.
void TEventSet::SortByDate() {
    std::stable_sort(FList.begin(), FList.end(), [](const TMobEvent* a, const TMobEvent* b) {
        return CompareEvents(*a, *b) < 0;
    });
}

// Both end days are included: the 1st to the 10th is 10 - 1 + 1 = 10 days.
std::int32_t TEventSet::Days() const {
    return static_cast<std::int32_t>(Round(FEndDate - FStartDate + 1));
}

// Halves are cut off to give a whole day: a month of 31 days gives the 16th, and one of 30 days
// gives the 15th.
std::int32_t TEventSet::MidDate() const {
    return static_cast<std::int32_t>(Trunc((FStartDate + FEndDate) / 2));
}

int TEventSet::GetCountByType(TMobEventType kind) const {
    return static_cast<int>(std::count_if(
        FList.begin(), FList.end(), [kind](const TMobEvent* e) { return e->EventType() == kind; }));
}

// Returns the first match in the set's present order, which is the earliest only after SortByDate.
TMobEvent* TEventSet::FindByType(TMobEventType kind) const {
    for (TMobEvent* event : FList)
        if (event->EventType() == kind) return event;
    return nullptr;
}

TMobEvent* TEventSet::FindByDateAndType(double date, TMobEventType kind) const {
    for (TMobEvent* event : FList)
        if (event->EventDate() == date && event->EventType() == kind) return event;
    return nullptr;
}

namespace {

// Splits a head count by the part code the number methods take. For 50 head with 30 lactating,
// part 0 gives 50, part 1 the 20 not lactating and part 2 the 30 lactating; any other code gives
// 0.
std::int32_t partOf(std::int32_t number, std::int32_t lactating, int part) {
    switch (part) {
        case 0:
            return number;
        case 1:
            return number - lactating;
        case 2:
            return lactating;
        default:
            return 0;
    }
}

// Picks by class, so events of derived classes come along too. Callers that need a single kind
// must also test EventType. The order of the list is kept.
template <class T>
std::vector<T*> eventsOf(const std::vector<TMobEvent*>& list) {
    std::vector<T*> out;
    for (TMobEvent* event : list)
        if (auto* typed = dynamic_cast<T*>(event)) out.push_back(typed);
    return out;
}

// Purchases are TPurchase events of the purchase kind: the opening purchase is one too.
std::vector<TPurchase*> purchasesOf(const std::vector<TMobEvent*>& list) {
    std::vector<TPurchase*> out;
    for (TPurchase* purchase : eventsOf<TPurchase>(list))
        if (purchase->EventType() == TMobEventType::etPurchase) out.push_back(purchase);
    return out;
}

// Gives 0 when there are no head, which spares the callers a division by zero in an empty month.
float perHead(float total, std::int32_t head) {
    return head > 0 ? total / static_cast<float>(head) : 0.0f;
}

bool hasActualWt(const TSale& sale) {
    return sale.ActualSoldWt() > 0;
}

// A price counts as actual only if it is flagged as existing and is also above zero.
bool hasActualPrice(const TSale& sale) {
    return sale.ActualPriceExists() && sale.ActualPricePerHead() > 0;
}

}  // namespace

// Counts the events that bring animals in or take them out; matings, weighings, relocations and
// the like are passed over.
int TEventSet::TransactionCount() const {
    int count = 0;
    for (const TMobEvent* event : FList) {
        switch (event->EventType()) {
            case TMobEventType::etSale:
            case TMobEventType::etPurchase:
            case TMobEventType::etDeath:
            case TMobEventType::etWeanIn:
            case TMobEventType::etTransferOut:
            case TMobEventType::etTransferIn:
                ++count;
                break;
            default:
                break;
        }
    }
    return count;
}

std::int32_t TEventSet::GetPurchaseNumber(int part) const {
    std::int32_t sum = 0;
    for (const TPurchase* purchase : purchasesOf(FList))
        sum += partOf(purchase->Number(), purchase->LactNum(), part);
    return sum;
}

std::int32_t TEventSet::GetTransferInNumber1(int part) const {
    std::int32_t sum = 0;
    for (const TTransferIn* transfer : eventsOf<TTransferIn>(FList))
        sum += partOf(transfer->Number(), transfer->LactNum(), part);
    return sum;
}

// Adds what each sale really sold, Sold(), not the number asked for in its rule.
std::int32_t TEventSet::GetSaleNumber(int part) const {
    std::int32_t sum = 0;
    for (const TSale* sale : eventsOf<TSale>(FList))
        sum += partOf(sale->Sold(), sale->LactNum(), part);
    return sum;
}

std::int32_t TEventSet::GetTransferOutNumber1(int part) const {
    std::int32_t sum = 0;
    for (const TTransferOut* transfer : eventsOf<TTransferOut>(FList))
        sum += partOf(transfer->Sold(), transfer->LactNum(), part);
    return sum;
}

// Adds the number entered in each death's sell rule, whereas GetDeathNumber2 adds Died(), so the
// two can differ.
std::int32_t TEventSet::DeathNumber1() const {
    std::int32_t sum = 0;
    for (const TDisposeEvent* disposal : eventsOf<TDisposeEvent>(FList))
        if (disposal->EventType() == TMobEventType::etDeath) sum += disposal->Sell().Number();
    return sum;
}

std::int32_t TEventSet::GetDeathNumber2(int part) const {
    std::int32_t sum = 0;
    for (const TDeath* death : eventsOf<TDeath>(FList))
        sum += partOf(death->Died(), death->LactNum(), part);
    return sum;
}

// Only dry-offs that end in the dry state count; a TNewDryOff that leads to another state is left
// out.
std::int32_t TEventSet::DryOffNumber() const {
    std::int32_t sum = 0;
    for (const TNewDryOff* dryOff : eventsOf<TNewDryOff>(FList))
        if (dryOff->NewState() == TDryOffState::dosDry) sum += dryOff->Sold();
    return sum;
}

std::int32_t TEventSet::WeanNumber() const {
    std::int32_t sum = 0;
    for (const TWeanIn* weaning : eventsOf<TWeanIn>(FList)) sum += weaning->Number();
    return sum;
}

float TEventSet::WeanWtTotal() const {
    float sum = 0;
    for (const TWeanIn* weaning : eventsOf<TWeanIn>(FList)) sum += weaning->WeightTotal();
    return sum;
}

float TEventSet::PurchaseCost() const {
    float sum = 0;
    for (const TPurchase* purchase : purchasesOf(FList)) sum += purchase->PriceTotal();
    return sum;
}

float TEventSet::PurchaseWtTotal() const {
    float sum = 0;
    for (const TPurchase* purchase : purchasesOf(FList)) sum += purchase->WeightTotal();
    return sum;
}

// Total cost over total head, so large purchases weigh more: 10 head at 500 and 30 at 700 give
// 26000 / 40 = 650, not 600.
float TEventSet::PurchaseCostPerHead() const {
    return perHead(PurchaseCost(), GetPurchaseNumber(0));
}

float TEventSet::PurchaseWtPerHead() const {
    return perHead(PurchaseWtTotal(), GetPurchaseNumber(0));
}

// Both figures are per head, so the head count cancels out and the result equals total cost over
// total weight. The test on weight also covers a set without purchases.
float TEventSet::PurchaseCostPerKgLwt() const {
    const float weight = PurchaseWtPerHead();
    return weight > 0 ? PurchaseCostPerHead() / weight : 0.0f;
}

float TEventSet::SaleIncome() const {
    float sum = 0;
    for (const TSale* sale : eventsOf<TSale>(FList)) sum += sale->PriceTotal();
    return sum;
}

float TEventSet::SaleLwtTotal() const {
    float sum = 0;
    for (const TSale* sale : eventsOf<TSale>(FList)) sum += sale->TotalSoldLiveWt();
    return sum;
}

float TEventSet::SaleLwtPerHead() const {
    return perHead(SaleLwtTotal(), GetSaleNumber(0));
}

float TEventSet::StoreSaleIncome() const {
    float sum = 0;
    for (const TSale* sale : eventsOf<TSale>(FList))
        if (sale->SaleDest() == TSaleDest::sdStore) sum += sale->PriceTotal();
    return sum;
}

float TEventSet::StoreSaleWtTotal() const {
    float sum = 0;
    for (const TSale* sale : eventsOf<TSale>(FList))
        if (sale->SaleDest() == TSaleDest::sdStore) sum += sale->TotalSoldLiveWt();
    return sum;
}

// Divides by the head sold to store only. Using all sales would pull the average down whenever
// some went elsewhere.
float TEventSet::StoreSaleWtPerHead() const {
    return perHead(StoreSaleWtTotal(), GetSaleNumber1(TSaleDest::sdStore, false));
}

float TEventSet::WorksSaleIncome() const {
    float sum = 0;
    for (const TSale* sale : eventsOf<TSale>(FList))
        if (sale->SaleDest() == TSaleDest::sdWorks) sum += sale->PriceTotal();
    return sum;
}

float TEventSet::WorksSaleWtTotal() const {
    float sum = 0;
    for (const TSale* sale : eventsOf<TSale>(FList))
        if (sale->SaleDest() == TSaleDest::sdWorks) sum += sale->TotalSoldLiveWt();
    return sum;
}

float TEventSet::WorksSaleWtPerHead() const {
    return perHead(WorksSaleWtTotal(), GetSaleNumber1(TSaleDest::sdWorks, false));
}

// Weight() is per head, so it is multiplied by the number sold. WorksSaleWtTotal covers the same
// sales but adds up live weight.
float TEventSet::WorksCarcassWtTotal() const {
    float sum = 0;
    for (const TSale* sale : eventsOf<TSale>(FList))
        if (sale->SaleDest() == TSaleDest::sdWorks)
            sum += static_cast<float>(sale->Sold()) * sale->Weight();
    return sum;
}

float TEventSet::WorksCarcassWtPerHead() const {
    return perHead(WorksCarcassWtTotal(), GetSaleNumber1(TSaleDest::sdWorks, false));
}

// With actualOnly set, an actual weight or an actual price is enough for a sale to count;
// AnyIncompleteSales, in contrast, wants both.
std::int32_t TEventSet::GetSaleNumber1(TSaleDest dest, bool actualOnly) const {
    std::int32_t sum = 0;
    for (const TSale* sale : eventsOf<TSale>(FList))
        if (sale->SaleDest() == dest &&
            (!actualOnly || sale->ActualSoldWt() > 0 || sale->ActualPricePerHead() > 0))
            sum += sale->Sold();
    return sum;
}

// Code 1 averages Weight(), code 3 the actual weight, and other codes the modelled weight. From
// code 2 up, sales without an actual weight are left out, so codes 2 and 3 cover the same sales
// and can be compared, while code 0 models them all. The mean is weighted by head: 10 at 200 and
// 30 at 240 give 9200 / 40 = 230.
float TEventSet::GetAvgSaleWt(TSaleDest dest, int code) const {
    float sum = 0;
    float head = 0;
    for (const TSale* sale : eventsOf<TSale>(FList)) {
        if (sale->SaleDest() != dest) continue;
        if (code >= 2 && !hasActualWt(*sale)) continue;
        const float value = code == 1   ? sale->Weight()
                            : code == 3 ? sale->ActualSoldWt()
                                        : sale->ModelSoldWt();
        const float sold = static_cast<float>(sale->Sold());
        sum += value * sold;
        head += sold;
    }
    return head > 0 ? sum / head : 0.0f;
}

// Uses the same codes and weighting as GetAvgSaleWt, but here the actual price decides which sales
// are left out from code 2 up. Sales with a weight and no price can thus count there and not here.
float TEventSet::GetAvgSalePrice(TSaleDest dest, int code) const {
    float sum = 0;
    float head = 0;
    for (const TSale* sale : eventsOf<TSale>(FList)) {
        if (sale->SaleDest() != dest) continue;
        if (code >= 2 && !hasActualPrice(*sale)) continue;
        const float value = code == 1   ? sale->PricePerHead()
                            : code == 3 ? sale->ActualPricePerHead()
                                        : sale->ModelPricePerHead();
        const float sold = static_cast<float>(sale->Sold());
        sum += value * sold;
        head += sold;
    }
    return head > 0 ? sum / head : 0.0f;
}

// A sale that sold nobody is never incomplete, since it has no weight or price to wait for.
bool TEventSet::AnyIncompleteSales() const {
    for (const TSale* sale : eventsOf<TSale>(FList))
        if (sale->Sold() >= 1 && (!hasActualWt(*sale) || !hasActualPrice(*sale))) return true;
    return false;
}

bool TEventSet::HasTransfersInto(const TMob& mob) const {
    for (TTransferOut* transfer : eventsOf<TTransferOut>(FList))
        if (transfer->Dest().Mob().Target() == &mob) return true;
    return false;
}

// TAcquire also covers weanings, so the kind is tested to let only purchases and transfers in
// through.
std::int32_t TEventSet::GetPurchasesOn(double date) const {
    std::int32_t sum = 0;
    for (const TAcquire* acquisition : eventsOf<TAcquire>(FList))
        if (acquisition->EventDate() == date &&
            (acquisition->EventType() == TMobEventType::etPurchase ||
             acquisition->EventType() == TMobEventType::etTransferIn))
            sum += acquisition->Number();
    return sum;
}

// TDisposeEvent also covers deaths, which the test on kind keeps out of the sum.
std::int32_t TEventSet::GetSalesOn(double date) const {
    std::int32_t sum = 0;
    for (const TDisposeEvent* disposal : eventsOf<TDisposeEvent>(FList))
        if (disposal->EventDate() == date &&
            (disposal->EventType() == TMobEventType::etSale ||
             disposal->EventType() == TMobEventType::etTransferOut))
            sum += disposal->Sold();
    return sum;
}

// Averages over purchases alone, although GetPurchasesOn also counts transfers in for the same
// date.
float TEventSet::GetPurchaseWtOn(double date) const {
    float weight = 0;
    std::int32_t head = 0;
    for (const TPurchase* purchase : purchasesOf(FList)) {
        if (purchase->EventDate() != date) continue;
        weight += purchase->WeightTotal();
        head += purchase->Number();
    }
    return perHead(weight, head);
}

// Gives the rule shared by the day's sales. Two sales with different rules give rtRandom, and so
// does a day without a sale, so that answer alone does not prove that a random sale exists.
TSaleRuleType TEventSet::GetSaleTypeOn(double date) const {
    bool any = false;
    TSaleRuleType shared = TSaleRuleType::rtRandom;
    for (const TSale* sale : eventsOf<TSale>(FList)) {
        if (sale->EventDate() != date) continue;
        if (any && sale->RuleType() != shared) return TSaleRuleType::rtRandom;
        shared = sale->RuleType();
        any = true;
    }
    return shared;
}

// One sale that leaves entries in HistPostLwt is enough for false. A day without a sale gives
// true, so callers must check separately that something was sold.
bool TEventSet::GetSoldAllOn(double date) const {
    for (TSale* sale : eventsOf<TSale>(FList))
        if (sale->EventDate() == date && sale->HistPostLwt().Count() > 0) return false;
    return true;
}

// Null when the set has no parent list, when the parent is not a mob, or when no period covers the
// date. The result points into the mob's own periods and is not the caller's to delete.
TMobSubPeriod* TEventSet::wholeMobOn(double date) const {
    const TMob* mob = FParent ? dynamic_cast<const TMob*>(FParent->Parent()) : nullptr;
    if (!mob) return nullptr;
    TMobPeriod* period = mob->MobPeriods().AllUnits().GetByDate(date);
    return period ? &period->All() : nullptr;
}

// A result of 0 can mean an empty mob or that no period was found for the date.
std::int32_t TEventSet::GetNumberOn(double date) const {
    const TMobSubPeriod* all = wholeMobOn(date);
    return all ? all->NumberTot() : 0;
}

std::int32_t TEventSet::GetNumberOffFarmOn(double date) const {
    const TMobSubPeriod* all = wholeMobOn(date);
    return all ? all->NumberOffFarm() : 0;
}

TTransferOut* TEventSet::FindMatchingTransferOut(const TTransferIn& transferIn) const {
    const TMob* mob = transferIn.Mob();
    for (TTransferOut* transfer : eventsOf<TTransferOut>(FList))
        if (transfer->EventDate() == transferIn.EventDate() &&
            transfer->Dest().Mob().Target() == mob)
            return transfer;
    return nullptr;
}

// Several transfers can run between the same two mobs on one day, so they are paired by position.
// With SameDayIndex 1, the first match only raises found from 0 to 1 and the second is returned.
TTransferIn* TEventSet::FindMatchingTransferIn(const TTransferOut& transferOut) const {
    const int wanted = transferOut.SameDayIndex();
    const TMob* mob = transferOut.Mob();
    int found = 0;
    for (TTransferIn* transfer : eventsOf<TTransferIn>(FList)) {
        if (transfer->EventDate() != transferOut.EventDate()) continue;
        // A transfer whose source does not point to this mob can still match if it says it could
        // be dodgy and its number equals the one cached on the other side.
        const bool matches =
            transfer->Source().Mob().Target() == mob ||
            (transfer->CouldBeDodgy() && transfer->Number() == transferOut.CachedNumber());
        if (!matches) continue;
        if (found == wanted) return transfer;
        ++found;
    }
    return nullptr;
}

// The date is set before the refresh, because the rebuild sorts events into sets by date. The new
// event belongs to the parent list.
TMobEvent* TEventSet::AddEvent(const ClassInfo& eventClass) {
    TMobEvent* event = FParent->AddEvent(eventClass);
    event->SetEventDate(MidDate());
    FParent->RefreshSets();
    return event;
}

TMobEvent* TEventSet::AddAdjustmentEvent(const ClassInfo& eventClass) {
    TMobEvent* event = FParent->AddEvent(eventClass);
    event->SetEventDate(MidDate());
    // This mark is what DeleteAdjustmentEvents later goes by.
    event->SetIsStocktake(true);
    FParent->RefreshSets();
    return event;
}

void TEventSet::deleteWhere(const std::function<bool(const TMobEvent&)>& doomed) {
    // Picked first and deleted later, so FList is not changed while it is being walked. When
    // nothing matches, the refresh is skipped too.
    std::vector<TMobEvent*> picked;
    for (TMobEvent* event : FList)
        if (doomed(*event)) picked.push_back(event);
    if (picked.empty()) return;
    // One pass over the list, then one rebuild, however many are deleted.
    for (TMobEvent* event : picked) TEventList::TellPartners(*event);
    // Ordered by address for the binary search, after the partners have been told in list order.
    std::sort(picked.begin(), picked.end());
    FParent->DeleteItems([&picked](const TUndoObject& item) {
        return std::binary_search(picked.begin(), picked.end(),
                                  static_cast<const TMobEvent*>(&item));
    });
    FParent->RefreshSets();
}

void TEventSet::DeleteAll() {
    deleteWhere([](const TMobEvent&) { return true; });
}

void TEventSet::DeleteAllByType(TMobEventType kind) {
    deleteWhere([kind](const TMobEvent& event) { return event.EventType() == kind; });
}

void TEventSet::DeleteAdjustmentEvents() {
    deleteWhere([](const TMobEvent& event) { return event.IsStocktake(); });
}

// Matches on the date and the source mob and removes the first such transfer only. It returns
// straight after the refresh, since the remaining pointers were collected before the deletion.
void TEventSet::DeleteMatchingTransferIn(const TTransferOut& transferOut) {
    const TMob* mob = transferOut.Mob();
    for (TTransferIn* transfer : eventsOf<TTransferIn>(FList)) {
        if (transfer->EventDate() != transferOut.EventDate() ||
            transfer->Source().Mob().Target() != mob)
            continue;
        FParent->DeleteItem(FParent->IndexOf(transfer));
        FParent->RefreshSets();
        return;
    }
}

// Deletes only bring-back relocations dated exactly on the first of the month, such as the one
// TEventList::Extend adds. Code 202407 splits into 2024 and 7, giving 1 July 2024.
void TEventSet::DropBefore(std::int32_t code) {
    const double first = EncodeDate(code / 100, code % 100, 1);
    deleteWhere([first](const TMobEvent& event) {
        const auto* relocation = dynamic_cast<const TRelocate*>(&event);
        return relocation && relocation->Direction() == TRelocateDirection::rdBringBack &&
               relocation->EventDate() == first;
    });
}

void TEventSet::DropAfter(std::int32_t code) {
    deleteWhere([code](const TMobEvent& event) { return event.MonthCode() > code; });
}

TEventSet& TEventSets::GetItem(std::int32_t code, std::int32_t subcode) {
    // The index operator inserts an empty slot for a new key. If the code proves invalid, the slot
    // is erased before the throw; otherwise ClearContents and SortByDate would later run into a
    // null set.
    auto& slot = FList[{code, subcode}];
    if (!slot) {
        const int year = code / 100;
        const int month = code % 100;
        if (month < 1 || month > 12 || year < 1 || year > 9999 || subcode < 0 || subcode > 3) {
            FList.erase({code, subcode});
            throw Error("Invalid month code " + std::to_string(code));
        }
        const int last = DaysInAMonth(year, month);
        // Indexed by subcode: 0 is the whole month, 1 the 1st to 10th, 2 the 11th to 20th and 3
        // the rest. Code 202402 with subcode 3 runs from 21 to 29 February 2024.
        const int first[] = {1, 1, 11, 21};
        const int end[] = {last, 10, 20, last};
        slot = std::make_unique<TEventSet>(FParent, code, subcode,
                                           EncodeDate(year, month, first[subcode]),
                                           EncodeDate(year, month, end[subcode]));
    }
    return *slot;
}

// Empties the sets but keeps them and their date ranges, so references given out by GetItem stay
// valid across a rebuild.
void TEventSets::ClearContents() {
    for (auto& [key, set] : FList) set->Clear();
}

void TEventSets::SortByDate() {
    for (auto& [key, set] : FList) set->SortByDate();
}

}  // namespace verdane
