/*
 * Turns a mob's simulated periods and events into its two result lists, one of stock figures and
 * one of money. The stock fill makes one stock period for each mob period. The financial fill
 * makes one period for each run month, works out grazing, capital, health, shed and interest from
 * the month's sets, then adds the money of dated events and, for dairy, the matings. The event and
 * mating passes look up periods by date or code, so they come after the month loop. Amounts go in
 * with the farmer's share from the plan's sharing scheme. Both lists are offered as extra children
 * of the mob, and asking for one runs its fill.
 */
#include "Common/Calendar.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/SupplementList.h"
#include "farm/Allocation.h"
#include "farm/Plan.h"
#include "farm/RemoteMob.h"
#include "finance/AgewiseContract.h"
#include "finance/Contract.h"
#include "finance/DairyShare.h"
#include "finance/ExpenseArray.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "finance/MonthlyContract.h"
#include "finance/ShareItem.h"
#include "finance/SimpleContract.h"
#include "finance/StockFinancialPeriod.h"
#include "finance/StockFinancialPeriodList.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/TransferOut.h"
#include "pasture/ModelPeriodListSet.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockClass.h"

namespace verdane {

namespace {

// The farmer's shares (percent) of the money streams of the stock fill; 100 without a scheme.
struct FarmerShares {
    explicit FarmerShares(const TDairyShare* scheme) {
        if (!scheme) return;
        grazeIncome = scheme->GrazeIncome().Farmer();
        grazeCost = scheme->GrazeCost().Farmer();
        capitalValue = scheme->CapValStock().Farmer();
        sellStock = scheme->SellStockIncome().Farmer();
        calfIncome = scheme->CalfIncome().Farmer();
        buyStock = scheme->BuyStock().Farmer();
        health = scheme->HealthCost().Farmer();
        shed = scheme->ShedCost().Farmer();
        interest = scheme->InterestStock().Farmer();
        ai = scheme->AICost().Farmer();
    }
    float grazeIncome = 100.0f;
    float grazeCost = 100.0f;
    float capitalValue = 100.0f;
    float sellStock = 100.0f;
    float calfIncome = 100.0f;
    float buyStock = 100.0f;
    float health = 100.0f;
    float shed = 100.0f;
    float interest = 100.0f;
    float ai = 100.0f;
};

// What one run month of the mob gives the grazing formulas.
struct GrazingMonth {
    // The periods are required, but the stock set may be null; the weight-gain contract then
    // charges nothing.
    TMobPeriodSet& periods;
    TStockPeriodSet* stock;
    std::int32_t code;
    float periodDays;
    float age;
};

// A grazing contract's charge for the month, for the share f of the mob it applies to.
float grazingFee(const TContract& contract, const GrazingMonth& month, float f) {
    // Fees by head are weekly, so days become weeks without rounding. A 30-day month is 4.286
    // weeks: 100 head with half the mob away at a fee of 7 cost 100 x 0.5 x 4.286 x 7 = 1500.
    const float weeks = month.periodDays / 7.0f;
    // The last two digits of a month code are the calendar month, so 202403 gives 3 and a monthly
    // fee repeats from year to year.
    const int calendarMonth = month.code % 100;
    switch (contract.ContractType()) {
        case TContractType::ctByAge:
            // The stated contract type and the object's class must agree. If the cast fails, the
            // charge is zero.
            if (const auto* byAge = dynamic_cast<const TAgewiseContract*>(&contract))
                return month.periods.AvgNumber() * f * weeks * byAge->FeeByAge(month.age);
            return 0.0f;
        case TContractType::ctByDMAge:
            // Feed-based fees are divided by 100: 20000 of dry matter at a fee of 12 for half the
            // mob gives 20000 x 12 x 0.5 / 100 = 1200.
            if (const auto* byAge = dynamic_cast<const TAgewiseContract*>(&contract))
                return month.periods.TotalDM() * byAge->FeeByAge(month.age) * f / 100.0f;
            return 0.0f;
        case TContractType::ctByWeightGain: {
            const auto* simple = dynamic_cast<const TSimpleContract*>(&contract);
            if (!simple || !month.stock) return 0.0f;
            const TStockSubData& data = month.stock->Data().InclOffFarm();
            // Transfers are taken back out so that moving animals does not count as growth.
            // Opening at 10000 kg with 2000 in, 1500 out and 12500 at the end is a gain of 12500 +
            // 1500 - 10000 - 2000 = 2000 kg. A loss gives a negative charge.
            const float gain = data.Final().TotLiveWt() + data.TransferOut().TotLiveWt() -
                               data.Initial().TotLiveWt() - data.TransferIn().TotLiveWt();
            return gain * simple->Value() * f;
        }
        case TContractType::ctByDMMonth:
            if (const auto* monthly = dynamic_cast<const TMonthlyContract*>(&contract))
                return month.periods.TotalDM() * monthly->GetMonthlyFee(calendarMonth) / 100.0f * f;
            return 0.0f;
        case TContractType::ctByMonth:
            if (const auto* monthly = dynamic_cast<const TMonthlyContract*>(&contract))
                return month.periods.AvgNumber() * f * weeks *
                       monthly->GetMonthlyFee(calendarMonth);
            return 0.0f;
        default:
            return 0.0f;
    }
}

// Adds to what the item already holds, so several events in one period build up a total. The head
// count is kept apart from the dollars and is not reduced by the farmer's share.
void addTrade(TStockFinancialParameter& item, float dollars, float number, float kg,
              float farmShare) {
    item.AddValue2(dollars, kg, farmShare);
    item.SetTotNumber(item.TotNumber() + number);
}

// The money of one event in its financial period.
void addEventMoney(TMobEvent& event, TStockFinancialData& data, const FarmerShares& shares) {
    switch (event.EventType()) {
        case TMobEventType::etSale: {
            auto* sale = dynamic_cast<TSale*>(&event);
            if (!sale) return;
            const auto sold = static_cast<float>(sale->Sold());
            // Works sales are recorded on carcass weight, store sales on live weight, so the
            // kilograms of the two items are not comparable.
            if (sale->SaleDest() == TSaleDest::sdWorks)
                addTrade(data.Works(), sale->PriceTotal(), sold, sale->TotalSoldCarcassWt(),
                         sale->IsDairyCalf() ? shares.calfIncome : shares.sellStock);
            else
                addTrade(data.Store(), sale->PriceTotal(), sold, sale->TotalSoldLiveWt(),
                         shares.sellStock);
            return;
        }
        case TMobEventType::etPurchase: {
            auto* purchase = dynamic_cast<TAcquire*>(&event);
            if (!purchase) return;
            addTrade(data.Purchases(), purchase->PriceTotal(),
                     static_cast<float>(purchase->Number()), purchase->WeightTotal(),
                     shares.buyStock);
            return;
        }
        case TMobEventType::etTransferOut: {
            auto* transfer = dynamic_cast<TTransferOut*>(&event);
            if (!transfer) return;
            // Each case below either sets this or returns, so it is set by the time it is
            // dereferenced. A transfer with no sale status moves animals without any money.
            TStockFinancialParameter* into = nullptr;
            switch (transfer->Dest().SaleStatus()) {
                case TResolveSaleStatus::rssInternal:
                    into = &data.InternalSales();
                    break;
                case TResolveSaleStatus::rssExternal:
                    into = &data.Store();
                    break;
                case TResolveSaleStatus::rssNone:
                    return;
            }
            addTrade(*into, transfer->PriceTotal(), static_cast<float>(transfer->Sold()),
                     transfer->TotalSoldLiveWt(), shares.sellStock);
            return;
        }
        case TMobEventType::etTransferIn: {
            auto* transfer = dynamic_cast<TTransferIn*>(&event);
            if (!transfer) return;
            TStockFinancialParameter* into = nullptr;
            switch (transfer->Source().SaleStatus()) {
                case TResolveSaleStatus::rssInternal:
                    into = &data.InternalPurchases();
                    break;
                // A transfer from outside is booked together with ordinary purchases; only
                // internal ones have an item of their own.
                case TResolveSaleStatus::rssExternal:
                    into = &data.Purchases();
                    break;
                case TResolveSaleStatus::rssNone:
                    return;
            }
            addTrade(*into, transfer->PriceTotal(), static_cast<float>(transfer->Number()),
                     transfer->WeightTotal(), shares.buyStock);
            return;
        }
        default:
            return;
    }
}

}  // namespace

void TMob::FillStockPeriods(TPeriodList& sender) {
    auto& list = static_cast<TStockPeriodList&>(sender);
    list.Clear();
    // An index from 0 to 999 is checked against the mob's allocation. If the mob is not allocated
    // to that unit the list stays empty, but its sets are still refreshed to match. Indexes
    // outside the range skip the check.
    const int unit = list.UnitIndex();
    if (unit >= 0 && unit < 1000 && !FAllocation->All().GetIncludes(unit)) {
        list.RefreshSets();
        return;
    }
    // The supplement demands are worked out before the mob periods are read below. A mob without a
    // plan skips this.
    if (TPlan* plan = GetParentPlan(this)) plan->Supps().CalculateMobDemands();
    TMobPeriodList& periods = FMobPeriods->AllUnits();
    const int count = periods.Count();
    const bool grazedOff = Ownership() == TOwnership::osGrazedOff;
    for (int i = 0; i < count; ++i) {
        TMobPeriod& x = *periods.GetPeriod(i);
        // The following period is handed over along with the current one; it is null for the last
        // period.
        TMobPeriod* next = i + 1 < count ? periods.GetPeriod(i + 1) : nullptr;
        TStockPeriod& period = list.Add();
        period.SetStartDate(x.StartDate());
        period.SetEndDate(x.EndDate());
        // Each period is filled twice from the same source: once for the whole mob with shares of
        // 1, once for the part on the farm. A grazed-off mob has on-farm shares of 0 whatever its
        // periods say; otherwise dry, lactating and all animals each use their own share.
        period.withData([&](TStockData& data) {
            data.InclOffFarm().FillFromMobPeriod(x, next, 1.0f, 1.0f, 1.0f);
            if (grazedOff)
                data.OnFarm().FillFromMobPeriod(x, next, 0.0f, 0.0f, 0.0f);
            else
                data.OnFarm().FillFromMobPeriod(x, next, x.Dry().POnFarm(), x.Lact().POnFarm(),
                                                x.All().POnFarm());
        });
    }
    list.RefreshSets();
}

// Rebuilds the list from nothing on each call, since the event pass adds to totals and would count
// twice on old periods. Without a plan the shares stay at 100 and the costs that need expense
// rates are left out.
void TMob::FillFinancialPeriods(TPeriodList& sender) {
    auto& list = static_cast<TStockFinancialPeriodList&>(sender);
    list.Clear();
    TPlan* plan = GetParentPlan(this);
    const FarmerShares shares(plan ? plan->Sharing() : nullptr);
    TExpensePlan* expenses = plan ? plan->ExpensePlan() : nullptr;
    // The sharing scheme, the expense plan and its first year are made as defaults on first use,
    // and making them touches this list's money: made before anything is read, they must not
    // leave the list stale.
    if (expenses && Cal()->Run()->Months().Count() > 0)
        expenses->Years().GetNearestByCode(Cal()->Run()->Months().GetMonth(0)->Code());
    list.SetIntact(true);
    TStockPeriodList& stock = FStockPeriods->AllUnits();
    TMobPeriodList& periods = FMobPeriods->AllUnits();

    const TOwnership ownership = Ownership();
    TContract* contractOff = ContractOff();
    TContract* contractOn = ContractOn();
    // Shed cost needs both the right sex type and some milk fat over the whole run, so a herd that
    // never milked is not charged.
    const bool producesMilk = MobClass().Sex().Sex() == TSexType::sxDairyHeifer &&
                              stock.All().Data().InclOffFarm().GrossMilkFat().Total() > 0.0f;

    const TMonthList& months = Cal()->Run()->Months();
    // A mob whose run held nothing has no money by the month either: no animals to cost, sell
    // or graze, no events, no matings. (Its periods are filled here as the first month's
    // lookup below would fill them.)
    if (months.Count() > 0) {
        // The fill has to come before the idle test, because the idle flag is set by the mob's run
        // and would otherwise tell of an earlier one.
        periods.EnsureFilled();
        if (RanIdle()) {
            list.RefreshSets();
            return;
        }
    }
    for (int m = 0; m < months.Count(); ++m) {
        const TMonth& month = *months.GetMonth(m);
        const std::int32_t code = month.Code();
        // The period is added before the mob's sets are looked up, so a month without mob data
        // still stands in the list with its dates and can take event money.
        TStockFinancialPeriod& period = list.Add();
        period.SetStartDate(month.StartDateInt());
        period.SetEndDate(month.EndDateInt());
        TMobPeriodSet* mobSet = periods.GetMonthByCode(code, 0);
        if (!mobSet) continue;
        TStockPeriodSet* stockSet = stock.GetMonthByCode(code, 0);
        TStockFinancialData& data = period.Data();
        const auto periodDays = static_cast<float>(period.Days());
        // The costs by the day take a leap February as 28 days; grazing by the week does not.
        const float days = period.Days() == 29 ? 28.0f : periodDays;
        const float number = mobSet->AvgNumber();
        // The values are given by position and must follow the field order of GrazingMonth. The
        // days here are the true ones, with a leap February at 29.
        const GrazingMonth grazing{*mobSet, stockSet, code, periodDays, GetAge1(code)};

        if (contractOff &&
            (ownership == TOwnership::osNormal || ownership == TOwnership::osGrazedOff)) {
            // A grazed-off mob is charged whole. A normal mob is charged for its part away: 50 of
            // an average 200 gives 0.25. An average of zero would divide by zero, so it gives 0.
            float offFarm = 1.0f;
            if (ownership != TOwnership::osGrazedOff)
                offFarm = number == 0.0f ? 0.0f : mobSet->AvgNumberOffFarm() / number;
            data.ModelGrazingOff().SetValueByShare(grazingFee(*contractOff, grazing, offFarm),
                                                   shares.grazeCost);
        }
        if (contractOn && ownership == TOwnership::osGrazedOn)
            data.GrazingOn().SetValueByShare(grazingFee(*contractOn, grazing, 1.0f),
                                             shares.grazeIncome);
        // The largest number is recorded even when there is no contract and so no fee.
        const auto largest = static_cast<float>(mobSet->MaxNumber());
        if (ownership == TOwnership::osGrazedOn) data.GrazingOn().SetMaxNumber(largest);
        if (ownership == TOwnership::osGrazedOff) data.ModelGrazingOff().SetMaxNumber(largest);

        data.CapValStart().SetValueByShare(mobSet->GetCapitalValue(TPeriodPos::ppStart),
                                           shares.capitalValue);
        data.CapValEnd().SetValueByShare(mobSet->GetCapitalValue(TPeriodPos::ppFinish),
                                         shares.capitalValue);
        data.SetDMEaten(mobSet->TotalDM());

        TExpenseYear* year = expenses ? expenses->Years().GetNearestByCode(code) : nullptr;
        // Grazing, capital values and dry matter eaten need no expense rates and are already set
        // by now; only health, shed cost and interest are lost without a year.
        if (!year) continue;
        TExpenseModel& rates = year->Model();
        // The whole month uses the stock class of its first period. The rate is yearly: 300 head
        // for 30 days at 20 cost 300 x 30 x 20 / 365 = 493.
        if (TMobPeriod* first = mobSet->First())
            if (const TStockClass* stockClass = first->StockClass())
                data.ModelHealth().SetValueByShare(
                    number * days * rates.Health().GetByStockClass(stockClass->Index()) / 365.0f,
                    shares.health);
        // Only the lactating part of the herd is charged. With 300 head, 80 percent in milk, 30
        // days and a rate of 73 the cost is 240 x 30 x 73 / 365 = 1440.
        if (producesMilk)
            if (const auto* dairySet = dynamic_cast<const TDairyPeriodSet*>(mobSet))
                data.ModelShedCost().SetValueByShare(number * dairySet->AvgLactPct() / 100.0f *
                                                         days * rates.ShedCost().Value() / 365.0f,
                                                     shares.shed);
        // Interest runs on the month's mean capital value: 73000 at 10 percent for 30 days is 7300
        // x 30 / 365 = 600.
        data.ModelInterest().SetValueByShare(mobSet->GetCapitalValue(TPeriodPos::ppMean) *
                                                 rates.InterestRate() / 100.0f * days / 365.0f,
                                             shares.interest);
    }

    TEventSet& events = FEvents->All();
    for (int i = 0; i < events.Count(); ++i) {
        TMobEvent& event = *events.GetEvent(i);
        // An event dated outside the periods finds none and adds no money.
        if (auto* period =
                static_cast<TStockFinancialPeriod*>(list.GetItemByDate(event.EventDate())))
            addEventMoney(event, period->Data(), shares);
    }
    if (Species() == TSpecies::spDairy) {
        // The matings by month in one pass; the periods run in month order.
        const std::vector<MatingMonth> matings = GetMatingsByMonth();
        // This position only moves forward, so the matings must be in ascending month order like
        // the periods.
        auto next = matings.begin();
        for (int i = 0; i < list.GetItemCount(); ++i) {
            TPeriod& period = *list.GetItem(i);
            const std::int32_t code = period.MonthCode();
            while (next != matings.end() && next->code < code) ++next;
            // With matings in 202310 and 202312, the period 202311 moves on to 202312, finds no
            // match and gets zero; the next period then matches.
            const bool any = next != matings.end() && next->code == code;
            TStockFinancialParameter& breeding =
                static_cast<TStockFinancialPeriod&>(period).Data().ModelBreeding();
            breeding.SetValueByShare(any ? next->cost : 0.0f, shares.ai);
            breeding.SetTotNumber(static_cast<float>(any ? next->count : 0));
        }
    }
    list.RefreshSets();
}

// The two result lists come after the base class's children. This count, GetChildEx and
// GetChildNameEx must agree on that order.
int TMob::ChildCountEx() const {
    return TFarmObject::ChildCountEx() + 2;
}

TJSONObject* TMob::GetChildEx(int i) const {
    const int base = TFarmObject::ChildCountEx();
    if (i == base) {
        // The list runs the plan's model and takes its eaten pasture quality itself.
        FStockPeriods->AllUnits().ForceRun(false);
        return FStockPeriods.get();
    }
    if (i == base + 1) {
        // The list is brought up to date before it is handed out, so a reader of the children does
        // not get an unfilled one.
        FFinancialPeriods->ForceRun(false);
        return FFinancialPeriods.get();
    }
    return TFarmObject::GetChildEx(i);
}

std::string TMob::GetChildNameEx(int i) const {
    const int base = TFarmObject::ChildCountEx();
    if (i == base) return "StockPeriods";
    if (i == base + 1) return "FinancialPeriods";
    return TFarmObject::GetChildNameEx(i);
}

}  // namespace verdane
