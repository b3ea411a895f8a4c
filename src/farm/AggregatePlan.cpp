#include "farm/AggregatePlan.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "finance/PlanFinancialPeriod.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "land/LandPeriodListSet.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

namespace verdane {

const ClassInfo& TAggregatePlan::Info = RegisterClass<TAggregatePlan>("TAggregatePlan", 'L');

TAggregatePlan::TAggregatePlan(TUndoObject* parent) : TStoreObject(parent) {
    FStockPeriods = std::make_unique<TStockPeriodList>(this);
    FStockPeriods->SetAreaSource(this);
    FStockPeriods->SetOnFill([this](TPeriodList& list) { FillStockPeriods(list); });
    FLandPeriods = std::make_unique<TLandPeriodList>(this);
    FLandPeriods->SetOnFill([this](TPeriodList& list) { FillLandPeriods(list); });
    FFinancialPeriods = std::make_unique<TPlanFinancialPeriodList>(this);
    FFinancialPeriods->SetOnFill([this](TPeriodList& list) { FillFinancialPeriods(list); });
    FModelPeriods = std::make_unique<TModelPeriodList>(this);
    FModelPeriods->SetOnFill([this](TPeriodList& list) { FillModelPeriods(list); });
}

TAggregatePlan::~TAggregatePlan() {
    FModelPeriods.reset();
    FFinancialPeriods.reset();
    FLandPeriods.reset();
    FStockPeriods.reset();
}

namespace {

template <class Area>
float sumOverOpenFarms(const TAggregatePlan& aggregate, Area area) {
    const auto* root = dynamic_cast<const TFarmData*>(aggregate.Parent());
    if (!root) return 0.0f;
    double sum = 0.0;
    const farms::TFarmList& open = root->Farms();
    for (int i = 0; i < open.Count(); ++i)
        if (TFarm* farm = open.GetFarm(i)) sum += area(farm->Plan()->Blocks());
    return static_cast<float>(sum);
}

// The last day of a farm's period moved back by whole years: a February end keeps to the
// month's end when only one of the two years is a leap year.
std::int32_t shiftedEnd(std::int32_t end, int months) {
    if (months == 0) return end;
    const auto shifted = static_cast<std::int32_t>(IncMonth(end, months));
    int year = 0, month = 0, day = 0;
    DecodeDate(end, year, month, day);
    if (month != 2) return shifted;
    int shiftedYear = 0, shiftedMonth = 0, shiftedDay = 0;
    DecodeDate(shifted, shiftedYear, shiftedMonth, shiftedDay);
    const bool wasLeap = IsLeapYear(year);
    const bool isLeap = IsLeapYear(shiftedYear);
    if (wasLeap && !isLeap && shiftedDay == 29) return shifted - 1;
    if (isLeap && !wasLeap && shiftedDay == 28) return shifted + 1;
    return shifted;
}

// Cuts the list's periods so that one starts on every day of `starts` (sorted) that falls
// inside a period; the data of a cut period is shared by days. The sets are not refreshed.
template <class List>
void splitAt(List& list, const std::vector<std::int32_t>& starts) {
    auto next = starts.begin();
    for (int i = 0; i < list.GetItemCount() && next != starts.end(); ++i) {
        auto& period =
            static_cast<std::remove_reference_t<decltype(list.Add())>&>(*list.GetItem(i));
        while (next != starts.end() && *next <= period.StartDateInt()) ++next;
        if (next != starts.end() && *next <= period.EndDateInt())
            period.Split(*next, list.AddAfter(period));
    }
}

// The first and last days of a farm's period on the root calendar.
struct ShiftedSpan {
    std::int32_t start;
    std::int32_t end;
};

// One span per root run month, each cut at the days of `cuts` (sorted) inside it: the periods
// splitting the empty months at those days would give.
std::vector<ShiftedSpan> cutMonths(const TMonthList& months,
                                   const std::vector<std::int32_t>& cuts) {
    std::vector<ShiftedSpan> spans;
    spans.reserve(static_cast<std::size_t>(months.Count()) + cuts.size());
    auto next = cuts.begin();
    for (int i = 0; i < months.Count(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        std::int32_t start = month.StartDateInt();
        const std::int32_t end = month.EndDateInt();
        while (next != cuts.end() && *next <= start) ++next;
        for (; next != cuts.end() && *next <= end; ++next) {
            spans.push_back({start, *next - 1});
            start = *next;
        }
        spans.push_back({start, end});
    }
    return spans;
}

void renew(TStockPeriod& period) {
    period.Renew();
}
void renew(TLandPeriod& period) {
    period.Renew();
    period.SetDays(period.Days());
}
void renew(TModelPeriod& period) {
    period.Renew();
}

// Adds the cut months to the emptied list. When `kept` (the periods the list held) has exactly
// these dates, its periods are emptied and taken back instead: a period costs far more to make
// than to empty, and an emptied one reads as a new one.
template <class List>
void addCutMonths(List& list, const TMonthList& months, const std::vector<std::int32_t>& cuts,
                  std::vector<std::unique_ptr<TPeriod>>& kept) {
    using Period = std::remove_reference_t<decltype(list.Add())>;
    const std::vector<ShiftedSpan> spans = cutMonths(months, cuts);
    const bool same =
        kept.size() == spans.size() &&
        std::equal(spans.begin(), spans.end(), kept.begin(), [](ShiftedSpan span, const auto& p) {
            return p->StartDateInt() == span.start && p->EndDateInt() == span.end;
        });
    if (same) {
        for (auto& period : kept) {
            renew(static_cast<Period&>(*period));
            list.AddPeriod(std::move(period));
        }
        kept.clear();
        return;
    }
    kept.clear();
    for (const ShiftedSpan span : spans) {
        auto& period = list.Add();
        period.SetStartDate(span.start);
        period.SetEndDate(span.end);
    }
}

int openFarmCount(const TFarmData* root) {
    if (!root) return 0;
    int count = 0;
    const farms::TFarmList& open = root->Farms();
    for (int f = 0; f < open.Count(); ++f)
        if (open.GetFarm(f)) ++count;
    return count;
}

// Rebuilds the list as one period per root run month plus the sum of every open farm's
// all-units list of the kind, shifted by the farm's year offset onto the root calendar. Each
// farm first cuts the list at its periods' starts and at the days after their ends, all at
// once (the first farm's cuts are made as the months are added); its periods then match whole
// periods of the list. The sources fill with the list empty, as Clear leaves it; with one farm
// or none, the list's own periods are taken back when the months are cut as before.
template <class List, class SourceOf>
void fillCombined(const TAggregatePlan& aggregate, List& list, SourceOf sourceOf) {
    std::vector<std::unique_ptr<TPeriod>> kept = list.TakePeriods();
    const auto* root = dynamic_cast<const TFarmData*>(aggregate.Parent());
    // A later farm splits periods that hold the earlier farms' sums: those are made afresh.
    if (openFarmCount(root) > 1) kept.clear();
    const TMonthList& months = list.SetsCalendar().Run()->Months();
    bool monthsAdded = false;
    if (root) {
        const farms::TFarmList& open = root->Farms();
        for (int f = 0; f < open.Count(); ++f) {
            TFarm* farm = open.GetFarm(f);
            if (!farm) continue;
            List& source = sourceOf(*farm->Plan());
            const int shift = -12 * farm->FarmCal()->OffsetYears();
            auto& all = source.All();
            std::vector<ShiftedSpan> spans;
            std::vector<std::int32_t> cuts;
            spans.reserve(static_cast<std::size_t>(all.Count()));
            for (int j = 0; j < all.Count(); ++j) {
                const auto& from = *all.GetPeriod(j);
                const std::int32_t start =
                    shift == 0 ? from.StartDateInt()
                               : static_cast<std::int32_t>(IncMonth(from.StartDateInt(), shift));
                const std::int32_t end = shiftedEnd(from.EndDateInt(), shift);
                spans.push_back({start, end});
                if (end < start) continue;
                cuts.push_back(start);
                cuts.push_back(end + 1);
            }
            std::sort(cuts.begin(), cuts.end());
            cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
            if (monthsAdded) {
                splitAt(list, cuts);
            } else {
                addCutMonths(list, months, cuts, kept);
                monthsAdded = true;
            }
            list.RefreshSets();
            // The search starts afresh with the farm's first period that is added.
            bool isFirst = true;
            for (int j = 0; j < all.Count(); ++j) {
                const ShiftedSpan span = spans[static_cast<std::size_t>(j)];
                if (span.end < span.start) continue;
                auto& matched = list.FindOrCreateToMatch(span.start, span.end, isFirst);
                isFirst = false;
                for (int k = 0; k < matched.Count(); ++k)
                    matched.GetPeriod(k)->Data().AddFrom(all.GetPeriod(j)->Data());
            }
        }
    }
    if (!monthsAdded) addCutMonths(list, months, {}, kept);
    list.RefreshSets();
}

}  // namespace

float TAggregatePlan::FarmArea() const {
    return sumOverOpenFarms(*this, [](const TBlocks& blocks) { return blocks.GetAreaFarm(-1); });
}

float TAggregatePlan::TotalArea() const {
    return sumOverOpenFarms(*this, [](const TBlocks& blocks) { return blocks.GetAreaTotal(-1); });
}

float TAggregatePlan::GetDenom(char code, std::int32_t day1, std::int32_t day2, int) {
    switch (code) {
        case 'A':
        case 'E':
        case 'F':
        case 'G':
            return FLandPeriods->AvgAreaBetween(code, day1, day2);
        case 'H':
        case 'M':
            return FStockPeriods->AvgNumberBetween(code, day1, day2, true);
        case 'T':
            return 1.0f;
        default:
            return 0.0f;
    }
}

void TAggregatePlan::FillStockPeriods(TPeriodList& sender) {
    fillCombined(*this, static_cast<TStockPeriodList&>(sender),
                 [](TPlan& plan) -> TStockPeriodList& { return plan.StockPeriods().AllUnits(); });
}

void TAggregatePlan::FillLandPeriods(TPeriodList& sender) {
    fillCombined(*this, static_cast<TLandPeriodList&>(sender),
                 [](TPlan& plan) -> TLandPeriodList& { return plan.LandPeriods().AllUnits(); });
}

void TAggregatePlan::FillModelPeriods(TPeriodList& sender) {
    fillCombined(*this, static_cast<TModelPeriodList&>(sender),
                 [](TPlan& plan) -> TModelPeriodList& { return plan.ModelPeriods().AllUnits(); });
}

void TAggregatePlan::FillFinancialPeriods(TPeriodList& sender) {
    auto& list = static_cast<TPlanFinancialPeriodList&>(sender);
    list.Clear();
    const auto* root = dynamic_cast<const TFarmData*>(Parent());
    const TMonthList& months = list.SetsCalendar().Run()->Months();
    for (int i = 0; i < months.Count(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        TPlanFinancialPeriod& period = list.Add();
        period.SetStartDate(month.StartDateInt());
        period.SetEndDate(month.EndDateInt());
        if (!root) continue;
        const farms::TFarmList& open = root->Farms();
        for (int f = 0; f < open.Count(); ++f) {
            TFarm* farm = open.GetFarm(f);
            if (!farm) continue;
            const TCalendar& cal = *farm->FarmCal();
            if (!cal.Run()->GetMonthCodeInRangeOffset(month.Code(), true)) continue;
            const std::int32_t code = month.Code() + cal.OffsetYears() * 100;
            TPlanFinancialPeriodSet* set = farm->Plan()->FinancialPeriods().GetMonthByCode(code, 0);
            if (set && set->Any()) period.Data().AddFrom(set->Data(), false);
        }
    }
    list.RefreshSets();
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
