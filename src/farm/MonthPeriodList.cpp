/*
 * Files the trade events of a list's mobs into one period per run month and answers numbers,
 * weights and money from them. The owner names the mobs, then fillFromMobs builds the periods and
 * stores pointers to the events without totalling anything. Reads on a period walk those events,
 * or the mobs' own results, each time they are called, so mobs and events must outlive the filled
 * list. Sets add or day-weight the period reads and divide the totals for per-head and
 * per-kilogram figures. The list's period and set reads go through EnsureFilled first.
 */
#include "farm/MonthPeriodList.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "farm/Enterprise.h"
#include "farm/RemoteMob.h"
#include "herd/DisposeEvent.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/TransferOut.h"
#include "stock/StockClass.h"

#include <memory>

namespace verdane {

namespace {

// Passed as a stock class to switch the class filter off, which lets the plain sale and mob reads
// share one loop with the by-class reads.
constexpr std::int32_t AnyClass = -1;

// A transfer is a sale or purchase of the list's owner only when it leads to another enterprise
// or farm.
bool countsAsTrade(TRemoteMob& link) {
    const TResolveSaleStatus status = link.SaleStatus();
    return status == TResolveSaleStatus::rssInternal || status == TResolveSaleStatus::rssExternal;
}

// The price is read through the concrete event type, so the type is tested before each cast. A
// disposal of another type adds 0 to the value, though its number and weights would still count.
float saleValue(const TDisposeEvent& event) {
    if (event.EventType() == TMobEventType::etSale)
        return static_cast<const TSale&>(event).PriceTotal();
    if (event.EventType() == TMobEventType::etTransferOut)
        return static_cast<const TTransferOut&>(event).PriceTotal();
    return 0.0f;
}

}  // namespace

// TMonthPeriod -----------------------------------------------------------------------------------

TMonthPeriodList& TMonthPeriod::list() const {
    // The cast holds only for a period whose parent is a TMonthPeriodList, as Add makes them. The
    // constructor accepts any TPeriodList, so a period built under another kind of list must not
    // call the reads that use this.
    return static_cast<TMonthPeriodList&>(*Parent());
}

TAcquire* TMonthPeriod::GetPurchase1(int index) const {
    // at() throws std::out_of_range for a bad index; a negative one turns into a huge size_t and
    // throws as well.
    return FPurchases.at(static_cast<std::size_t>(index));
}

TDisposeEvent* TMonthPeriod::GetSale1(int index) const {
    return FSales.at(static_cast<std::size_t>(index));
}

bool TMonthPeriod::inClass(const TMob& mob, std::int32_t stockClass) const {
    // Returns before the class is looked up, so a mob with no stock class in the month still
    // counts in the plain totals. With a real index such a mob is left out, which means the
    // by-class figures can add up to less than the plain one.
    if (stockClass == AnyClass) return true;
    const TStockClass* found = mob.GetStockClass1(MonthCode());
    return found && found->Index() == stockClass;
}

float TMonthPeriod::PurchaseNum() const {
    float sum = 0.0f;
    for (const TAcquire* event : FPurchases) sum += static_cast<float>(event->Number());
    return sum;
}

float TMonthPeriod::PurchaseTotalLwt() const {
    float sum = 0.0f;
    for (const TAcquire* event : FPurchases)
        sum += static_cast<float>(event->Number()) * event->LiveWt();
    return sum;
}

float TMonthPeriod::PurchaseTotalCwt() const {
    float sum = 0.0f;
    for (const TAcquire* event : FPurchases)
        sum += static_cast<float>(event->Number()) * event->ReportCarcassWt();
    return sum;
}

float TMonthPeriod::PurchaseTotalCost() const {
    float sum = 0.0f;
    for (const TAcquire* event : FPurchases) sum += event->PriceTotal();
    return sum;
}

float TMonthPeriod::SaleNum() const {
    return GetSaleNumByClass(AnyClass);
}

float TMonthPeriod::SaleTotalLwt() const {
    return GetSaleTotalLwtByClass(AnyClass);
}

float TMonthPeriod::SaleTotalCwt() const {
    return GetSaleTotalCwtByClass(AnyClass);
}

float TMonthPeriod::SaleTotalValue() const {
    return GetSaleTotalValueByClass(AnyClass);
}

float TMonthPeriod::GetSaleNumByClass(std::int32_t stockClass) const {
    float sum = 0.0f;
    for (const TDisposeEvent* event : FSales)
        if (inClass(*event->Mob(), stockClass)) sum += static_cast<float>(event->Sold());
    return sum;
}

float TMonthPeriod::GetSaleTotalLwtByClass(std::int32_t stockClass) const {
    float sum = 0.0f;
    for (const TDisposeEvent* event : FSales)
        if (inClass(*event->Mob(), stockClass)) sum += event->TotalSoldLiveWt();
    return sum;
}

float TMonthPeriod::GetSaleTotalCwtByClass(std::int32_t stockClass) const {
    float sum = 0.0f;
    for (const TDisposeEvent* event : FSales)
        if (inClass(*event->Mob(), stockClass)) sum += event->TotalSoldCarcassWt();
    return sum;
}

float TMonthPeriod::GetSaleTotalValueByClass(std::int32_t stockClass) const {
    float sum = 0.0f;
    for (const TDisposeEvent* event : FSales)
        if (inClass(*event->Mob(), stockClass)) sum += saleValue(*event);
    return sum;
}

float TMonthPeriod::avgNumber(std::int32_t stockClass) const {
    float sum = 0.0f;
    const TMonthPeriodList& owner = list();
    for (int i = 0; i < owner.MobCount(); ++i) {
        TMob& mob = *owner.GetMob(i);
        if (!inClass(mob, stockClass)) continue;
        // A mob without results for the month yields nullptr and adds nothing. Sub-code 0 is used
        // for every month lookup in these reads.
        if (TMobPeriodSet* month = mob.MobPeriods().AllUnits().GetMonthByCode(MonthCode(), 0))
            sum += month->AvgNumber();
    }
    return sum;
}

float TMonthPeriod::totalLiveWtGain(std::int32_t stockClass) const {
    float sum = 0.0f;
    const TMonthPeriodList& owner = list();
    for (int i = 0; i < owner.MobCount(); ++i) {
        TMob& mob = *owner.GetMob(i);
        if (!inClass(mob, stockClass)) continue;
        // Gain is weighted by number so that mobs can be added: 100 head gaining 0.5 kg and 300
        // gaining 1.0 kg give 50 + 300 = 350 kg a day.
        if (TMobPeriodSet* month = mob.MobPeriods().AllUnits().GetMonthByCode(MonthCode(), 0))
            sum += month->AvgNumber() * month->AvgLiveWtGain();
    }
    return sum;
}

float TMonthPeriod::AvgNumber() const {
    return avgNumber(AnyClass);
}

float TMonthPeriod::TotalLiveWtGain() const {
    return totalLiveWtGain(AnyClass);
}

float TMonthPeriod::GetAvgNumberByClass(std::int32_t stockClass) const {
    return avgNumber(stockClass);
}

float TMonthPeriod::GetTotalLiveWtGainByClass(std::int32_t stockClass) const {
    return totalLiveWtGain(stockClass);
}

float TMonthPeriod::TotalDMEaten() const {
    // Dry matter eaten: the hand-over of the pasture model leaves it alone.
    const StockFiguresScope stockFigures;
    // The scope object above has a name so that it lasts until the function returns; an unnamed
    // temporary would be gone before the loop reads its first figure.
    float sum = 0.0f;
    const TMonthPeriodList& owner = list();
    for (int i = 0; i < owner.MobCount(); ++i) {
        TMob& mob = *owner.GetMob(i);
        if (mob.Ownership() == TOwnership::osGrazedOff) continue;
        if (TStockPeriodSet* month = mob.StockPeriods().AllUnits().GetMonthByCode(MonthCode(), 0))
            sum += month->Data().InclOffFarm().All().Demand().Total().Eaten().DM().Total();
    }
    return sum;
}

float TMonthPeriod::TotalProduct() const {
    // The list's owner may be something other than an enterprise, so the cast is checked; a null
    // parent also ends in 0. Unlike the other reads, this one takes its figure from the
    // enterprise's stock and not from the list's mobs.
    auto* enterprise = dynamic_cast<TEnterprise*>(list().Parent());
    if (!enterprise) return 0.0f;
    const StockFiguresScope stockFigures;
    TStockPeriodSet* month = enterprise->StockPeriods().AllUnits().GetMonthByCode(MonthCode(), 0);
    return month ? month->Data().OnFarm().CarcassWtChange() : 0.0f;
}

// TMonthPeriodSet --------------------------------------------------------------------------------

TMonthPeriod* TMonthPeriodSet::GetPeriod(int index) const {
    return static_cast<TMonthPeriod*>(GetItem(index));
}

template <class Read>
float TMonthPeriodSet::sum(Read read) const {
    float total = 0.0f;
    for (int i = 0; i < Count(); ++i) total += read(*GetPeriod(i));
    return total;
}

// Averages cannot simply be added over months. With 100 head for 30 days and 200 for 31, the
// result is (3000 + 6200) / 61, about 150.8. A set with no days answers 0 and avoids the division.
template <class Read>
float TMonthPeriodSet::dayWeighted(Read read) const {
    if (Days() <= 0) return 0.0f;
    float total = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        const TMonthPeriod& period = *GetPeriod(i);
        total += read(period) * static_cast<float>(period.Days());
    }
    return total / static_cast<float>(Days());
}

float TMonthPeriodSet::PurchaseNum() const {
    return sum([](const TMonthPeriod& p) { return p.PurchaseNum(); });
}

float TMonthPeriodSet::PurchaseTotalLwt() const {
    return sum([](const TMonthPeriod& p) { return p.PurchaseTotalLwt(); });
}

float TMonthPeriodSet::PurchaseTotalCwt() const {
    return sum([](const TMonthPeriod& p) { return p.PurchaseTotalCwt(); });
}

float TMonthPeriodSet::PurchaseTotalCost() const {
    return sum([](const TMonthPeriod& p) { return p.PurchaseTotalCost(); });
}

float TMonthPeriodSet::SaleNum() const {
    return sum([](const TMonthPeriod& p) { return p.SaleNum(); });
}

float TMonthPeriodSet::SaleTotalLwt() const {
    return sum([](const TMonthPeriod& p) { return p.SaleTotalLwt(); });
}

float TMonthPeriodSet::SaleTotalCwt() const {
    return sum([](const TMonthPeriod& p) { return p.SaleTotalCwt(); });
}

float TMonthPeriodSet::SaleTotalValue() const {
    return sum([](const TMonthPeriod& p) { return p.SaleTotalValue(); });
}

float TMonthPeriodSet::TotalDMEaten() const {
    return sum([](const TMonthPeriod& p) { return p.TotalDMEaten(); });
}

float TMonthPeriodSet::TotalProduct() const {
    return sum([](const TMonthPeriod& p) { return p.TotalProduct(); });
}

float TMonthPeriodSet::GetSaleNumByClass(std::int32_t stockClass) const {
    return sum([stockClass](const TMonthPeriod& p) { return p.GetSaleNumByClass(stockClass); });
}

float TMonthPeriodSet::GetSaleTotalLwtByClass(std::int32_t stockClass) const {
    return sum(
        [stockClass](const TMonthPeriod& p) { return p.GetSaleTotalLwtByClass(stockClass); });
}

float TMonthPeriodSet::GetSaleTotalCwtByClass(std::int32_t stockClass) const {
    return sum(
        [stockClass](const TMonthPeriod& p) { return p.GetSaleTotalCwtByClass(stockClass); });
}

float TMonthPeriodSet::GetSaleTotalValueByClass(std::int32_t stockClass) const {
    return sum(
        [stockClass](const TMonthPeriod& p) { return p.GetSaleTotalValueByClass(stockClass); });
}

float TMonthPeriodSet::AvgNumber() const {
    return dayWeighted([](const TMonthPeriod& p) { return p.AvgNumber(); });
}

float TMonthPeriodSet::GetAvgNumberByClass(std::int32_t stockClass) const {
    return dayWeighted(
        [stockClass](const TMonthPeriod& p) { return p.GetAvgNumberByClass(stockClass); });
}

float TMonthPeriodSet::TotalLiveWtGain() const {
    return dayWeighted([](const TMonthPeriod& p) { return p.TotalLiveWtGain(); });
}

float TMonthPeriodSet::GetTotalLiveWtGainByClass(std::int32_t stockClass) const {
    return dayWeighted(
        [stockClass](const TMonthPeriod& p) { return p.GetTotalLiveWtGainByClass(stockClass); });
}

namespace {

// Testing for above 0 covers an empty month, where both totals are 0, and also turns a negative
// divisor into 0.
float ratio(float part, float whole) {
    return whole > 0.0f ? part / whole : 0.0f;
}

}  // namespace

// Both reads are weighted by the same days, so the quotient is gain per head weighted by animals
// and days. Two equally long months with 100 head at 0.5 kg and 300 at 1.0 kg give 175 / 200 =
// 0.875, not the plain mean of 0.75.
float TMonthPeriodSet::AvgLiveWtGain() const {
    return ratio(TotalLiveWtGain(), AvgNumber());
}

// Totals are divided only after adding up the periods, so large sales weigh more: 10 head of 5000
// kg and 30 of 12000 kg together give 17000 / 40 = 425 kg, not the 450 midway between the two
// months.
float TMonthPeriodSet::SaleLwtPerHead() const {
    return ratio(SaleTotalLwt(), SaleNum());
}

float TMonthPeriodSet::SaleCwtPerHead() const {
    return ratio(SaleTotalCwt(), SaleNum());
}

float TMonthPeriodSet::SaleValuePerHead() const {
    return ratio(SaleTotalValue(), SaleNum());
}

float TMonthPeriodSet::SaleValuePerkgLwt() const {
    return ratio(SaleTotalValue(), SaleTotalLwt());
}

float TMonthPeriodSet::SaleValuePerkgCwt() const {
    return ratio(SaleTotalValue(), SaleTotalCwt());
}

float TMonthPeriodSet::PurchaseLwtPerHead() const {
    return ratio(PurchaseTotalLwt(), PurchaseNum());
}

float TMonthPeriodSet::PurchaseCostPerHead() const {
    return ratio(PurchaseTotalCost(), PurchaseNum());
}

float TMonthPeriodSet::PurchaseCostPerKgLwt() const {
    return ratio(PurchaseTotalCost(), PurchaseTotalLwt());
}

// TMonthPeriodList -------------------------------------------------------------------------------

TMonthPeriodList::TMonthPeriodList(TUndoObject* owner)
    : TPeriodList(owner, &CreatePeriodSet<TMonthPeriodSet>) {}

TMonthPeriod& TMonthPeriodList::Add() {
    auto period = std::make_unique<TMonthPeriod>(this);
    // The reference is taken before the move because period is empty afterwards. The object itself
    // stays where it is, now owned by the list.
    TMonthPeriod& added = *period;
    AddPeriod(std::move(period));
    return added;
}

TMob* TMonthPeriodList::GetMob(int index) const {
    return FMobs.at(static_cast<std::size_t>(index));
}

TMonthPeriod* TMonthPeriodList::GetByCode(std::int32_t code) {
    const int count = Count();
    for (int i = 0; i < count; ++i)
        if (GetPeriod(i)->MonthCode() == code) return GetPeriod(i);
    return nullptr;
}

TMonthPeriod* TMonthPeriodList::GetByDate(double date) {
    return static_cast<TMonthPeriod*>(EnsureFilled().GetItemByDate(date));
}

TMonthPeriod* TMonthPeriodList::GetByStartDate(double date) {
    return static_cast<TMonthPeriod*>(EnsureFilled().GetItemByStartDate(date));
}

int TMonthPeriodList::Count() {
    return EnsureFilled().GetItemCount();
}

TMonthPeriod* TMonthPeriodList::GetPeriod(int index) {
    return static_cast<TMonthPeriod*>(EnsureFilled().GetItem(index));
}

TMonthPeriodSet* TMonthPeriodList::GetMonthByCode(std::int32_t code, std::int32_t subCode) {
    return static_cast<TMonthPeriodSet*>(EnsureFilled().MonthsByCode().GetItem(code, subCode));
}

TMonthPeriodSet& TMonthPeriodList::All() {
    // The qualified name reaches the base class read; a plain All() on this class would call this
    // function again.
    return static_cast<TMonthPeriodSet&>(EnsureFilled().TPeriodList::All());
}

TMonthPeriodSet& TMonthPeriodList::Display() {
    return static_cast<TMonthPeriodSet&>(EnsureFilled().TPeriodList::Display());
}

void TMonthPeriodList::fillFromMobs() {
    const TMonthList& months = SetsCalendar().Run()->Months();
    // Nothing can be filed without run months, and GetMonth(0) below needs at least one. The sets
    // are still refreshed so that they match the empty list.
    if (months.Count() == 0) {
        RefreshSets();
        return;
    }
    for (int i = 0; i < months.Count(); ++i) {
        TMonthPeriod& period = Add();
        period.SetStartDate(months.GetMonth(i)->StartDateInt());
        period.SetEndDate(months.GetMonth(i)->EndDateInt());
    }
    // The periods are the run months in order, so an event's month gives its period directly.
    const std::int32_t firstCode = months.GetMonth(0)->Code();
    auto periodOf = [&](const TMobEvent& event) -> TMonthPeriod* {
        // With a run starting in July, a September event gets index 2. An event before the run
        // gives a negative index and one after it an index past the end; both are dropped.
        // GetItemCount and GetItem are used here because Count and GetPeriod would ask for a fill
        // while one is under way.
        const std::int32_t index = MonthsBetweenCodes(firstCode, event.MonthCode());
        if (index < 0 || index >= GetItemCount()) return nullptr;
        auto* period = static_cast<TMonthPeriod*>(GetItem(index));
        return period->MonthCode() == event.MonthCode() ? period : nullptr;
    };
    // Mobs are taken as named, with no check for repeats: a mob added twice has its events filed
    // twice and doubles its share of every total.
    for (TMob* mob : FMobs) {
        const TEventSet& events = mob->Events().All();
        for (int i = 0; i < events.Count(); ++i) {
            TMobEvent& event = *events.GetEvent(i);
            TMonthPeriod* period = periodOf(event);
            if (!period) continue;
            // The event type decides which cast is valid, so a case and its cast must change
            // together. Purchases and transfers in share TAcquire, sales and transfers out
            // TDisposeEvent. Other event types are not trade and are ignored.
            switch (event.EventType()) {
                case TMobEventType::etSale:
                    period->AddSale1(static_cast<TDisposeEvent&>(event));
                    break;
                case TMobEventType::etPurchase:
                    period->AddPurchase1(static_cast<TAcquire&>(event));
                    break;
                case TMobEventType::etTransferOut: {
                    auto& transfer = static_cast<TTransferOut&>(event);
                    if (countsAsTrade(transfer.Dest())) period->AddSale1(transfer);
                    break;
                }
                case TMobEventType::etTransferIn: {
                    auto& transfer = static_cast<TTransferIn&>(event);
                    if (countsAsTrade(transfer.Source())) period->AddPurchase1(transfer);
                    break;
                }
                default:
                    break;
            }
        }
    }
    // Sorting waits until all events are filed, because periodOf relies on the periods standing in
    // run month order. The sets are refreshed last, from the final order.
    SortByDate();
    RefreshSets();
}

}  // namespace verdane
