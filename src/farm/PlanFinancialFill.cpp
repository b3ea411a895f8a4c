/*
 * Rebuilds a plan's monthly money results and answers the model-priced costs that the expense
 * lines can ask for. The fill runs in three passes over the months: supplements and feed interest,
 * then stock, summed feed costs and nitrogen, then expenses. The order matters, because modelCost
 * reads the same period list while the last pass is still writing expenses. A running flag stops
 * the fill from starting again inside itself. Money is divided by the farmer's percentages as it
 * is stored, and yearly model costs are kept in a cache per cost.
 */
#include "farm/PlanFinancialFill.h"

#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "dairy/Feed.h"
#include "dairy/FeedClass.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "finance/DairyShare.h"
#include "finance/ExpFinancialData.h"
#include "finance/ExpenseField.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "finance/FeedClassFinancialData.h"
#include "finance/FeedFinancialData.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriod.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/ShareItem.h"
#include "finance/StockFinancialData.h"
#include "finance/StockFinancialParameter.h"
#include "finance/StockFinancialPeriodList.h"
#include "finance/StockFinancialPeriodSet.h"
#include "land/NitrogenList.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/Scope.h"

#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

namespace verdane {

namespace plan_financial_fill {

// A plan without a sharing scheme, or a scheme without this line, leaves the whole amount with the
// farmer, so callers never test for either case.
float farmerShare(const TDairyShare* scheme, TShareLine line) {
    if (!scheme) return 100.0f;
    // The enum value is used directly as an index into the scheme, so the order of TShareLine has
    // to match the order of the scheme's items.
    const TShareItem* item = scheme->GetByIndex(static_cast<int>(line));
    return item ? item->Farmer() : 100.0f;
}

// Says where one feed class books its money and with which percentages. A null record means the
// class has no record of its own.
struct ClassTarget {
    TFeedClassFinancialData* record = nullptr;
    // False keeps opening and closing capital values out of the class record; NonCashCrop can
    // still receive them.
    bool capitalValues = false;
    float incomeShare = 100.0f;
    float costShare = 100.0f;
};

// The record pointer refers into feed, so the result must not outlive it. Conserved, feed, forage
// and bought feed share one income percentage, while the cost percentage follows the class.
ClassTarget targetOf(TFeedFinancialData& feed, TFeedClass feedClass,
                     const FeedMoneyShares& shares) {
    switch (feedClass) {
        case TFeedClass::fcConserved:
            return {&feed.Conservation(), true, shares.feedIncome, shares.consCost};
        case TFeedClass::fcCashCrop:
            return {&feed.CashCrop(), true, shares.cropIncome, shares.cashCropCost};
        case TFeedClass::fcFeed:
            return {&feed.FeedCrop(), true, shares.feedIncome, shares.forageCost};
        // Forage shares FeedCrop's record with fcFeed and differs only in its capital flag. An
        // opening value of 500 therefore leaves FeedCrop's capital unchanged but is still added to
        // NonCashCrop.
        case TFeedClass::fcForage:
            return {&feed.FeedCrop(), false, shares.feedIncome, shares.forageCost};
        case TFeedClass::fcBought:
        case TFeedClass::fcCalfFeed:
            return {&feed.BoughtFeed(), true, shares.feedIncome, shares.boughtFeed};
    }
    // A class outside the cases gets a null record, which AddSupplementMonth tests before writing.
    return {};
}

// Dry matter is a quantity and not money, so it is accumulated without a sharing percentage.
void addDMSold(TFeedClassFinancialData& record, float kg) {
    record.SetDMSold(static_cast<float>(static_cast<double>(record.DMSold()) + kg));
}

// An expense line of a period, the expense year's line it takes and the sharing line that
// divides it.
struct ExpenseRow {
    // The size of ExpenseRows is written out as 35. Removing a row without lowering it still
    // compiles and leaves a zero-valued row, which the fill would handle like a real line; an
    // added row needs a larger size.
    TExpFinancialData::Item line;
    int yearLine;
    TShareLine share;
};

// Every line but Inventory, which the feed's change in capital value gives.
constexpr std::array<ExpenseRow, 35> ExpenseRows{{
    {TExpFinancialData::Item::Wages, expense_line::Wages, TShareLine::Wages},
    {TExpFinancialData::Item::MgtWage, expense_line::MgtWage, TShareLine::MgtWage},
    {TExpFinancialData::Item::Health, expense_line::Health, TShareLine::HealthCost},
    {TExpFinancialData::Item::Breeding, expense_line::Breeding, TShareLine::AICost},
    {TExpFinancialData::Item::ShedCost, expense_line::ShedCost, TShareLine::ShedCost},
    {TExpFinancialData::Item::Electricity, expense_line::Electricity, TShareLine::Electricity},
    {TExpFinancialData::Item::Conservation, expense_line::Conservation, TShareLine::ConsCost},
    {TExpFinancialData::Item::CashCrop, expense_line::CashCrop, TShareLine::CashCropCost},
    {TExpFinancialData::Item::FeedCrop, expense_line::FeedCrop, TShareLine::ForageCost},
    {TExpFinancialData::Item::BoughtFeed, expense_line::BoughtFeed, TShareLine::BoughtFeed},
    {TExpFinancialData::Item::CalfFeed, expense_line::CalfFeed, TShareLine::CalfFeed},
    {TExpFinancialData::Item::GrazingOff, expense_line::Grazing, TShareLine::GrazeCost},
    {TExpFinancialData::Item::RunOff, expense_line::RunOff, TShareLine::RunOffLease},
    {TExpFinancialData::Item::RunOffAdj, expense_line::RunOffAdj, TShareLine::RunOffAdj},
    {TExpFinancialData::Item::Fertiliser, expense_line::FertExclN, TShareLine::Fertiliser},
    {TExpFinancialData::Item::Nitrogen, expense_line::Nitrogen, TShareLine::NitrogenCost},
    {TExpFinancialData::Item::Irrigation, expense_line::Irrigation, TShareLine::Irrigation},
    {TExpFinancialData::Item::Regrassing, expense_line::Regrassing, TShareLine::RegrassCost},
    {TExpFinancialData::Item::WeedPest, expense_line::WeedPest, TShareLine::WeedAndPest},
    {TExpFinancialData::Item::Vehicles, expense_line::Vehicles, TShareLine::Vehicles},
    {TExpFinancialData::Item::Fuel, expense_line::Fuel, TShareLine::Fuel},
    {TExpFinancialData::Item::RMLand, expense_line::RMLand, TShareLine::RMBuildings},
    {TExpFinancialData::Item::RMPlant, expense_line::RMPlant, TShareLine::RMPlant},
    {TExpFinancialData::Item::Freight, expense_line::Freight, TShareLine::Freight},
    {TExpFinancialData::Item::Misc, expense_line::Misc, TShareLine::Misc},
    {TExpFinancialData::Item::Admin, expense_line::Admin, TShareLine::Admin},
    {TExpFinancialData::Item::Insurance, expense_line::Insurance, TShareLine::Insurance},
    {TExpFinancialData::Item::ACC, expense_line::ACC, TShareLine::ACC},
    {TExpFinancialData::Item::Rates, expense_line::Rates, TShareLine::Rates},
    {TExpFinancialData::Item::Depreciation, expense_line::Depreciation, TShareLine::Depreciation},
    {TExpFinancialData::Item::Lease, expense_line::Lease, TShareLine::Lease},
    {TExpFinancialData::Item::Interest, expense_line::Interest, TShareLine::Interest},
    {TExpFinancialData::Item::Principal, expense_line::Principal, TShareLine::Principal},
    {TExpFinancialData::Item::Drawings, expense_line::Drawings, TShareLine::Drawings},
    {TExpFinancialData::Item::Taxation, expense_line::Taxation, TShareLine::Taxation},
}};

// A line item answers its own node, which the fill sets.
TFinancialParameter& expenseLine(TExpFinancialData& expenses, TExpFinancialData::Item item) {
    // Going through as_const selects the const form of Get. The cast then takes off only the const
    // added here, since expenses itself arrives as a modifiable object.
    return const_cast<TFinancialParameter&>(std::as_const(expenses).Get(item));
}

// Copies the figures into a plain struct, so that AddSupplementMonth needs no supplement or period
// set to work on.
SuppMonthMoney monthMoney(const TSuppPeriodSet& set) {
    SuppMonthMoney money;
    money.openCapValue = set.OpenCapValue();
    money.closeCapValue = set.CloseCapValue();
    money.sellIncome = set.SellIncome();
    money.totCost = set.TotCost();
    money.prodCost = set.ProdCost();
    money.regrassingCost = set.RegrassingCost();
    money.buyCost = set.BuyCost();
    money.rawDMSold = set.TotRawDMSold();
    return money;
}

// NonCashCrop's cost line becomes the sum of that line of Conservation, FeedCrop and
// BoughtFeed.
void sumNonCashCost(TFeedFinancialData& feed,
                    TFinancialParameter& (TFeedClassFinancialData::*line)()) {
    // The member pointer picks the same line in all four records, so one function serves buying,
    // production, regrassing and total cost.
    TFinancialParameter& target = (feed.NonCashCrop().*line)();
    // Clearing first makes this a recalculation: lines of 100, 50 and 30 give 180 however often it
    // runs. Anything added to the target beforehand is lost. No percentage is passed, because the
    // three source lines were divided when their supplements were added.
    target.Clear();
    target.AddValue1((feed.Conservation().*line)());
    target.AddValue1((feed.FeedCrop().*line)());
    target.AddValue1((feed.BoughtFeed().*line)());
}

// A block's nitrogen cost by month code, summed in the list's order as GetCostByMonth sums.
std::unordered_map<std::int32_t, float> nitrogenCostsByMonth(const TNitrogenList& list) {
    // One pass over the applications replaces a search of the list for each month of the plan.
    std::unordered_map<std::int32_t, float> costs;
    for (int i = 0; i < list.Count(); ++i) {
        const TNitrogen& application = *list.GetNitrogen(i);
        // A new key starts at zero, so applications in the same month add up: 200 and 150 give
        // 350. A month without an application gets no entry, and the fill reads that as zero.
        costs[application.MonthCode()] += application.BestCost();
    }
    return costs;
}

// Callers must handle null, which is the answer when the plan has no expense plan. The lookup can
// also add a first season to an empty year list, so it is not a pure read.
TExpenseYear* nearestYear(TPlan& plan, std::int32_t code) {
    TExpensePlan* expenses = plan.ExpensePlan();
    return expenses ? expenses->Years().GetNearestByCode(code) : nullptr;
}

}  // namespace plan_financial_fill

void AddSupplementMonth(TFeedFinancialData& feed, TFeedClass feedClass, const SuppMonthMoney& money,
                        const FeedMoneyShares& shares) {
    using namespace plan_financial_fill;
    const ClassTarget target = targetOf(feed, feedClass, shares);
    if (TFeedClassFinancialData* record = target.record) {
        // Both capital values use the CapValCrop percentage whatever the class, unlike income and
        // costs, which take the percentages chosen by targetOf.
        if (target.capitalValues) {
            record->CapValStart().AddValueByShare(money.openCapValue, shares.capValCrop);
            record->CapValEnd().AddValueByShare(money.closeCapValue, shares.capValCrop);
        }
        record->Income().AddValueByShare(money.sellIncome, target.incomeShare);
        record->Cost().AddValueByShare(money.totCost, target.costShare);
        addDMSold(*record, money.rawDMSold);
        record->ProdCost1().AddValueByShare(money.prodCost, target.costShare);
        record->RegrassingCost().AddValueByShare(money.regrassingCost, target.costShare);
        record->BuyCost().AddValueByShare(money.buyCost, target.costShare);
    }
    // Cash crop stops here, which is what keeps its money out of the NonCashCrop totals. A class
    // without a record of its own does continue and is counted below.
    if (feedClass == TFeedClass::fcCashCrop) return;
    // Costs are deliberately absent from this part: sumNonCashCost clears and rebuilds them from
    // the class records later, so a cost added here would be wiped.
    TFeedClassFinancialData& nonCash = feed.NonCashCrop();
    nonCash.CapValStart().AddValueByShare(money.openCapValue, shares.capValCrop);
    nonCash.CapValEnd().AddValueByShare(money.closeCapValue, shares.capValCrop);
    nonCash.Income().AddValueByShare(money.sellIncome, shares.feedIncome);
    addDMSold(nonCash, money.rawDMSold);
}

// Needs the month's capital values to be complete, since it works from their mean. It sets the
// interest and does not add to it, so a repeated call replaces the earlier figure.
void SetFeedInterest(TFeedFinancialData& feed, float ratePercent, std::int32_t days,
                     float interestFeedShare) {
    // Counting 29 days as 28 gives a leap-year February the same interest as any other. A mean of
    // 10000 at 7.3 percent over 29 days gives 10000 x 7.3 / 100 x 28 / 365 = 56.
    const double counted = days == 29 ? 28.0 : static_cast<double>(days);
    for (TFeedClassFinancialData* record :
         {&feed.Conservation(), &feed.CashCrop(), &feed.FeedCrop(), &feed.BoughtFeed()}) {
        // The mean is taken from the total part, so the sharing percentage is applied once, when
        // the interest is stored.
        const double mean = record->GetCapValMean(TSharePart::shTot);
        record->Interest().SetValueByShare(
            static_cast<float>(mean * ratePercent / 100.0 * counted / 365.0), interestFeedShare);
    }
}

// The sender must be a TPlanFinancialPeriodList, as the cast below is unchecked. Its old periods
// are dropped and one is added for each month of the calendar's run.
void TPlan::FillFinancialPeriods(TPeriodList& sender) {
    using namespace plan_financial_fill;
    // Pricing an expense line can lead back to this list through modelCost; a nested call returns
    // at once and leaves the outer fill's periods alone.
    if (FRunningFinancials) return;
    // The flag is put back on leaving the scope, so each way out of the function ends the running
    // state.
    const ScopedAssign running(FRunningFinancials, true);
    const WaitCursor busy;
    auto& list = static_cast<TPlanFinancialPeriodList&>(sender);

    list.Clear();
    // The percentages are read once up front, so every supplement in every month is divided on the
    // same terms.
    const TDairyShare* scheme = Sharing();
    FeedMoneyShares shares;
    shares.capValCrop = farmerShare(scheme, TShareLine::CapValCrop);
    shares.forageCost = farmerShare(scheme, TShareLine::ForageCost);
    shares.consCost = farmerShare(scheme, TShareLine::ConsCost);
    shares.cashCropCost = farmerShare(scheme, TShareLine::CashCropCost);
    shares.cropIncome = farmerShare(scheme, TShareLine::CropIncome);
    shares.feedIncome = farmerShare(scheme, TShareLine::FeedIncome);
    shares.boughtFeed = farmerShare(scheme, TShareLine::BoughtFeed);
    const float nitrogenShare = farmerShare(scheme, TShareLine::NitrogenCost);
    const float interestShare = farmerShare(scheme, TShareLine::InterestFeed);
    const float capValShare = shares.capValCrop;
    // The farm's default expense plan, and a first season for an empty one, are taken here
    // without a change notice: a read that changed the plan would make every result stale.
    const TMonthList& months = Cal()->Run()->Months();
    {
        const SuppressGuard quietPointer(FExpensePlan);
        // An empty run has no month 0 to read, hence the count test before the lookup.
        if (TExpensePlan* expenses = ExpensePlan(); expenses && months.Count() > 0) {
            const SuppressGuard quietYears(expenses->Years());
            // The returned year is not used. The call is made for its effect on an empty year
            // list, while the notices are held back.
            expenses->Years().GetNearestByCode(months.GetMonth(0)->Code());
        }
    }

    // Feed, month by month. The supplements are refreshed once: nothing the refresh reads (the
    // blocks' crops) changes while the money fills, and each refresh makes the list work out its
    // dairy feeding again.
    FSupps->Refresh();
    for (int i = 0; i < months.Count(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        const std::int32_t code = month.Code();
        // The period is added before any supplement is looked at, so a month without feed still
        // has one for stock and expenses.
        TPlanFinancialPeriod& period = list.Add();
        period.SetStartDate(month.StartDateInt());
        period.SetEndDate(month.EndDateInt());
        TFeedFinancialData& feed = period.Data().Feed();
        const int supplements = FSupps->Count();
        for (int s = 0; s < supplements; ++s) {
            TSupplement& supplement = *FSupps->GetSupp(s);
            const TFeed* food = supplement.Feed();
            const TSuppPeriodSet* set = supplement.Periods().GetMonthByCode(code, 0);
            // A supplement without a feed or without figures for this month adds nothing.
            if (food && set) AddSupplementMonth(feed, food->FeedClass(), monthMoney(*set), shares);
        }
        // Recomputed from the month's sums, the interest stands as after the last supplement;
        // a month without supplements keeps none.
        if (supplements > 0) {
            // The year is looked up for each month because a run can cross from one expense year
            // into another with a different rate. Without a year the rate is 0, and so is the
            // interest.
            const TExpenseYear* year = nearestYear(*this, code);
            const float rate = year ? year->Model().InterestRate() : 0.0f;
            // Both dates belong to the month, hence the + 1: day numbers 100 to 130 make 31 days.
            SetFeedInterest(feed, rate, month.EndDateInt() - month.StartDateInt() + 1,
                            interestShare);
        }
    }
    // The model-priced expense lines below read the list while it fills.
    list.SetIntact(true);
    // Done before the expense pass because modelCost looks its month up by code in this list.
    list.RefreshSets();

    TPastoralBlockList& blocks = FBlocks->PastoralList();
    std::vector<std::unordered_map<std::int32_t, float>> nitrogen;
    for (int b = 0; b < blocks.PastoralCount(); ++b)
        nitrogen.push_back(nitrogenCostsByMonth(blocks.GetPastoralBlock(b)->Nitrogen()));
    // Stock, the summed feed costs and nitrogen have to be in every period before the first
    // expense line is priced, so this pass finishes before the next begins.
    for (int i = 0; i < list.GetItemCount(); ++i) {
        auto& period = static_cast<TPlanFinancialPeriod&>(*list.GetItem(i));
        const std::int32_t code = period.MonthCode();
        TPlanFinancialData& data = period.Data();
        for (int e = 0; e < FEnterprises->Count(); ++e) {
            TStockFinancialPeriodList& stock = FEnterprises->GetEnterprise(e)->FinancialPeriods();
            if (TStockFinancialPeriodSet* set = stock.GetMonthByCode(code, 0))
                data.Stock().AddFrom(set->DataToAdd(), false);
        }
        TFeedFinancialData& feed = data.Feed();
        // These sums wait until all supplements are in their class records. The Regrassing model
        // cost reads the NonCashCrop line formed here.
        sumNonCashCost(feed, &TFeedClassFinancialData::BuyCost);
        sumNonCashCost(feed, &TFeedClassFinancialData::ProdCost1);
        sumNonCashCost(feed, &TFeedClassFinancialData::RegrassingCost);
        sumNonCashCost(feed, &TFeedClassFinancialData::Cost);
        for (const auto& costs : nitrogen) {
            const auto found = costs.find(code);
            // Each block is added in turn with the same percentage, so the period ends with the
            // nitrogen cost of all pastoral blocks.
            feed.NitrogenCost().AddValueByShare(found == costs.end() ? 0.0f : found->second,
                                                nitrogenShare);
        }
    }

    for (int i = 0; i < list.GetItemCount(); ++i) {
        auto& period = static_cast<TPlanFinancialPeriod&>(*list.GetItem(i));
        const std::int32_t code = period.MonthCode();
        TExpenseYear* year = nearestYear(*this, code);
        // Without an expense year the month's expenses, Inventory included, are not written.
        if (!year) continue;
        year->SetInUse();
        // The year is given its plan before its fields are read, since model-priced lines need the
        // plan to answer.
        year->SetPlan(this);
        TExpFinancialData& expenses = period.Data().Expenses();
        for (const ExpenseRow& row : ExpenseRows)
            expenseLine(expenses, row.line)
                .SetValueByShare(year->GetInternalField(row.yearLine).GetTotalByMonth(code),
                                 farmerShare(scheme, row.share));
        // The sign is turned because this is an expense line: a change of +1200 in feed capital is
        // entered as -1200 and lowers the expenses, while a fall in feed capital raises them.
        expenses.Inventory().SetValueByShare(-period.Data().Feed().CapValChangeAll().Dollars(),
                                             capValShare);
    }
    // The sets were last refreshed before stock, nitrogen and expenses were written, so they are
    // refreshed again from the finished periods.
    list.RefreshSets();
}

// The model costs ------------------------------------------------------------------------------

namespace plan_financial_fill {

// Works on the data of one month or of a whole display range alike, which lets modelCost use it
// for both. It returns whole dollars amounts before any calf feed adjustment.
float modelCostOf(TPlan::AnnualCost cost, const TPlanFinancialData& data) {
    const TFeedFinancialData& feed = data.Feed();
    const TStockFinancialData& stock = data.Stock();
    switch (cost) {
        case TPlan::AnnualCost::Conservation:
            // Regrassing is taken out because the Regrassing cost reports it: a cost of 900 that
            // includes 200 of regrassing answers 700. Forage is treated in the same way.
            return feed.Conservation().Cost().Dollars() -
                   feed.Conservation().RegrassingCost().Dollars();
        case TPlan::AnnualCost::CashCrop:
            return feed.CashCrop().Cost().Dollars();
        case TPlan::AnnualCost::Forage:
            return feed.FeedCrop().Cost().Dollars() - feed.FeedCrop().RegrassingCost().Dollars();
        case TPlan::AnnualCost::Feed:
            return feed.BoughtFeed().Cost().Dollars();
        case TPlan::AnnualCost::CalfFeed:
            // Calf feed is not held in the period data; modelCost gets it from calfFeedCost and
            // does not use this zero.
            return 0.0f;
        case TPlan::AnnualCost::Grazing:
            return stock.ModelGrazingOff().Dollars();
        case TPlan::AnnualCost::Nitrogen:
            return feed.NitrogenCost().Dollars();
        case TPlan::AnnualCost::Regrassing:
            return feed.NonCashCrop().RegrassingCost().Dollars() +
                   feed.CashCrop().RegrassingCost().Dollars();
        case TPlan::AnnualCost::Health:
            return stock.ModelHealth().Dollars();
        case TPlan::AnnualCost::Breeding:
            return stock.ModelBreeding().Dollars();
        case TPlan::AnnualCost::ShedCost:
            return stock.ModelShedCost().Dollars();
    }
    return 0.0f;
}

}  // namespace plan_financial_fill

// Prices what calves ate of bought and calf feed in one month, straight from the supplements. It
// refreshes nothing itself; modelCost either calls RefreshFinancial or reads the financial periods
// first.
float TPlan::calfFeedCost(std::int32_t code) {
    double sum = 0.0;
    for (int s = 0; s < FSupps->Count(); ++s) {
        TSupplement& supplement = *FSupps->GetSupp(s);
        TFeed* feed = supplement.Feed();
        // These are the two classes that targetOf books to BoughtFeed, so the sum can be
        // subtracted from that record's cost.
        if (!feed || (feed->FeedClass() != TFeedClass::fcBought &&
                      feed->FeedClass() != TFeedClass::fcCalfFeed))
            continue;
        const TSuppPeriodSet* set = supplement.Periods().GetMonthByCode(code, 0);
        if (!set) continue;
        // Consumption x month price x paid ratio: 500 at 0.8 with a ratio of 0.5 adds 200.
        sum += static_cast<double>(set->CalfConsumed()) *
               feed->CashPrices().GetDailyByMonth(code, 0) * supplement.PaidFor().Ratio();
    }
    return static_cast<float>(sum);
}

// A nonzero c asks for that month and is worked out on each call. Zero asks for the yearly figure,
// which is cached.
float TPlan::modelCost(AnnualCost cost, std::int32_t c) {
    using plan_financial_fill::modelCostOf;
    if (c != 0) {
        if (cost == AnnualCost::CalfFeed) {
            // This path reads no financial period, so the refresh has to be asked for explicitly.
            RefreshFinancial();
            return calfFeedCost(c);
        }
        TPlanFinancialPeriodSet* month = FFinancialPeriods->GetMonthByCode(c, 0);
        if (!month) return 0.0f;
        // A month of one period is read there: its sum would hold the same figures, and the
        // fill asks for each month while the month's sum is not yet formed.
        const float value =
            modelCostOf(cost, month->Count() == 1 ? month->GetPeriod(0)->Data() : month->Data());
        // Calf feed has a cost line of its own, so it is taken out here to avoid counting it
        // twice: 1000 of bought feed with 200 eaten by calves answers 800.
        if (cost == AnnualCost::Feed) return value - calfFeedCost(c);
        return value;
    }
    TCacheSingle& annual = ModelCost(cost);
    // The cached figure stands until its intact mark is removed, so a change that affects these
    // costs has to clear that mark.
    if (annual.Intact()) return annual.Value();
    const TMonthList& display = Cal()->Display()->Months();
    const int count = display.Count();
    double value = 0.0;
    // With no months displayed the answer is 0, and the division by count below is never reached.
    if (count > 0) {
        if (cost != AnnualCost::CalfFeed)
            value = modelCostOf(cost, FFinancialPeriods->Display().Data());
        else
            RefreshFinancial();
        if (cost == AnnualCost::CalfFeed || cost == AnnualCost::Feed) {
            double calf = 0.0;
            for (int i = 0; i < count; ++i) calf += calfFeedCost(display.GetMonth(i)->Code());
            value = cost == AnnualCost::CalfFeed ? calf : value - calf;
        }
        // Scales the displayed range to a full year: 3000 over 6 months becomes 6000, and a
        // 12-month range is unchanged.
        value = value * 12.0 / count;
    }
    annual.SetValue(static_cast<float>(value));
    // Marked intact only after the value is stored; from then on calls for this cost return at the
    // check above.
    annual.SetIntact(true);
    return annual.Value();
}

}  // namespace verdane
