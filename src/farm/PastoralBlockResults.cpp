// The pastoral block's land and stock fills, its result child and its denominators.
#include "Common/Calendar.h"
#include "Common/DateCache.h"
#include "Common/TimeKeeper.h"
#include "Common/UndoDaily.h"
#include "dairy/Feed.h"
#include "dairy/FeedClass.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "land/CropList.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "land/NitrogenList.h"
#include "land/PastureTypeList.h"
#include "pasture/ModelPeriodListSet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace verdane {

namespace block_fill {

// Runs the fill as a task of the root's timer, stopped in every outcome.
void startTask(std::optional<TimedTask>& task, std::string_view name) {
    if (TFarmData* root = FarmData()) task.emplace(root->TimeKeeper(), name);
}

// Flags the whole day of a date and the day after the whole day of another; dates of a
// damaged file that no day number holds flag nothing.
void addEventDays(TDateCache& starts, double first, double last) {
    constexpr double limit = 1e9;
    if (std::isfinite(first) && std::fabs(first) < limit)
        starts.Add(static_cast<std::int32_t>(std::trunc(first)));
    if (std::isfinite(last) && std::fabs(last) < limit)
        starts.Add(static_cast<std::int32_t>(std::trunc(last)) + 1);
}

// For days asked in ascending order, the indexes (ascending) of the items whose span of days
// holds the day, and of those given without a span: the land fill asks every period's days of
// every crop and application, and each lies in few periods.
class TDaySweep {
public:
    void Add(int index, double first, double last) { m_items.push_back({first, last, index}); }
    void AddAlways(int index) { m_always.push_back(index); }

    std::span<const int> On(double day) {
        if (!m_started || day < m_lastDay) restart();
        m_lastDay = day;
        while (m_next < m_items.size() && m_items[m_next].first <= day)
            m_active.push_back(m_items[m_next++]);
        std::erase_if(m_active, [day](const Item& item) { return item.last < day; });
        m_result.assign(m_always.begin(), m_always.end());
        for (const Item& item : m_active) m_result.push_back(item.index);
        std::sort(m_result.begin(), m_result.end());
        return m_result;
    }

private:
    struct Item {
        double first;
        double last;
        int index;
    };

    void restart() {
        if (!m_started)
            std::stable_sort(m_items.begin(), m_items.end(),
                             [](const Item& a, const Item& b) { return a.first < b.first; });
        m_started = true;
        m_next = 0;
        m_active.clear();
    }

    std::vector<Item> m_items;
    std::vector<int> m_always;
    std::vector<Item> m_active;
    std::vector<int> m_result;
    std::size_t m_next = 0;
    bool m_started = false;
    double m_lastDay = 0;
};

bool finiteDate(double date) {
    return std::isfinite(date) && std::fabs(date) < 1e9;
}

// The crops that may be in the ground: a crop wrapping the year end, or of a damaged date, on
// every day.
TDaySweep cropSweep(const TCropList& crops) {
    TDaySweep sweep;
    for (int i = 0; i < crops.Count(); ++i) {
        const TCrop& crop = *crops.GetCrop(i);
        if (finiteDate(crop.Date1()) && finiteDate(crop.Date2()) && crop.Date1() <= crop.Date2())
            sweep.Add(i, crop.Date1(), crop.Date2());
        else
            sweep.AddAlways(i);
    }
    return sweep;
}

// The applications that may respond (growth) or be applied on a day: from the day before the
// first to the day after the last (the response rounds the days); for growth, every day in a
// long-term run, whose responses wrap.
TDaySweep nitrogenSweep(const TNitrogenList& nitrogen, bool growth) {
    TDaySweep sweep;
    for (int i = 0; i < nitrogen.Count(); ++i) {
        const TNitrogen& application = *nitrogen.GetNitrogen(i);
        const double first = application.Date1();
        if ((growth && application.LongTerm()) || !finiteDate(first)) {
            sweep.AddAlways(i);
            continue;
        }
        const auto days = static_cast<double>(std::max(application.Days(), 0));
        sweep.Add(i, first - 1, first + days + 1);
    }
    return sweep;
}

// Whether each crop lies in the run, asked once per fill: every period asks for its crops.
std::vector<bool> cropsInScope(const TCropList& crops) {
    std::vector<bool> inScope(static_cast<std::size_t>(crops.Count()));
    for (int i = 0; i < crops.Count(); ++i)
        inScope[static_cast<std::size_t>(i)] = crops.GetCrop(i)->InScope();
    return inScope;
}

// The crop list's CropAreaOn over the crops of the indexes alone, in the same order.
float cropAreaOn(const TCropList& crops, const std::vector<bool>& inScope, double date,
                 TFeedClass feedClass, std::span<const int> indexes) {
    float area = 0.0f;
    for (const int i : indexes) {
        const TCrop& crop = *crops.GetCrop(i);
        if (!crop.Feed() || crop.Feed()->FeedClass() != feedClass ||
            !inScope[static_cast<std::size_t>(i)])
            continue;
        const bool inGround = crop.Date2() < crop.Date1()
                                  ? date <= crop.Date2() || date >= crop.Date1()
                                  : crop.Date1() <= date && date <= crop.Date2();
        if (inGround) area += crop.Area();
    }
    return area;
}

// The nitrogen list's sums over the applications of the indexes alone, in the same order.
struct NitrogenOn {
    float growthArea = 0.0f;
    float growth = 0.0f;
    float appliedArea = 0.0f;
    float appliedAmount = 0.0f;
    float appliedResponse = 0.0f;
};

NitrogenOn nitrogenOn(const TNitrogenList& nitrogen, double mid, std::span<const int> responding,
                      double start, std::span<const int> applied) {
    NitrogenOn on;
    for (const int i : responding) {
        const TNitrogen& application = *nitrogen.GetNitrogen(i);
        on.growthArea += application.GetGrowthAreaOn(mid);
        on.growth += application.GetGrowthOn(mid);
    }
    for (const int i : applied) {
        const TNitrogen& application = *nitrogen.GetNitrogen(i);
        if (application.Date1() != start) continue;
        on.appliedArea += application.Area();
        on.appliedAmount += application.Amount();
        on.appliedResponse += application.Amount() * application.Response();
    }
    return on;
}

// The list's period i made ready for the dates start..end and a copy over all its figures:
// nothing kept of the last figures' areas. Over other days its dates go to 0, so that setting
// them passes the days on to the data; a period already over those days passed them on when it
// got them.
TStockPeriod& refreshed(TStockPeriodList& list, int i, std::int32_t start, std::int32_t end) {
    auto& period = static_cast<TStockPeriod&>(*list.GetItem(i));
    period.forgetAreas();
    if (period.StartDateInt() == start && period.EndDateInt() == end) return period;
    period.SetStartDate(0);
    period.SetEndDate(0);
    return period;
}

// Gives the period the dates start..end. A period holding them and their day count already is
// left alone: its other date figures follow from the start date, so setting them again would
// change nothing.
void setDates(TStockPeriod& period, std::int32_t start, std::int32_t end) {
    if (period.StartDateInt() == start && period.EndDateInt() == end &&
        period.Days() == end - start + 1)
        return;
    period.SetStartDate(start);
    period.SetEndDate(end);
}

}  // namespace block_fill

void TPastoralBlock::FillLandPeriods(TPeriodList& sender) {
    std::optional<TimedTask> task;
    block_fill::startTask(task, "FillLandPeriods");
    auto& list = static_cast<TLandPeriodList&>(sender);
    const TMonthRange& run = *Cal()->Run();
    std::vector<std::int32_t> startDays;
    {
        TDateCache starts(run.StartDateInt(), run.EndDateInt());
        starts.BuildTenDailyPeriods();
        // An event's first day and the day after its last start periods; the cache ignores
        // days outside the run.
        for (int i = 0; i < FCrops->Count(); ++i) {
            const TCrop& crop = *FCrops->GetCrop(i);
            block_fill::addEventDays(starts, crop.Date1(), crop.Date2());
        }
        for (int i = 0; i < FNitrogen->Count(); ++i) {
            const TNitrogen& nitrogen = *FNitrogen->GetNitrogen(i);
            block_fill::addEventDays(starts, nitrogen.Date1(), nitrogen.Date2());
        }
        startDays = starts.FlaggedDates();
    }
    // A refill over the same days writes into the periods it has: a period costs far more to
    // make than to empty.
    const bool renew = list.StartsOn(startDays);
    if (!renew) {
        list.Clear();
        for (const std::int32_t start : startDays) list.Add().SetStartDate(start);
    }
    list.UpdatePeriodLengths();
    // The figures below read the periods alone; the sets are filed once, at the end.

    auto* pastureType = dynamic_cast<TPastureType*>(PastureType());
    const float area = Area();
    block_fill::TDaySweep crops = block_fill::cropSweep(*FCrops);
    const std::vector<bool> cropsInScope = block_fill::cropsInScope(*FCrops);
    block_fill::TDaySweep growing = block_fill::nitrogenSweep(*FNitrogen, true);
    block_fill::TDaySweep applied = block_fill::nitrogenSweep(*FNitrogen, false);
    // By month (1 to 12) and sub-code (0 to 3).
    std::array<std::optional<float>, 13 * 4> qualities;
    // The growth rate of the last month code and sub-code asked: the periods of a third ask in
    // turn.
    std::int32_t growthCode = 0;
    std::int32_t growthSubCode = -1;
    float growth = 0.0f;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        auto& period = static_cast<TLandPeriod&>(*list.GetItem(i));
        if (renew) period.Renew();
        TLandData& data = period.Data();
        TAreaData& areas = data.Area();
        const std::int32_t mid = period.MidDate();
        const std::int32_t start = period.StartDateInt();
        const auto days = static_cast<float>(period.Days());
        const std::span<const int> inGround = crops.On(mid);
        const auto cropArea = [&](TFeedClass feedClass) {
            return block_fill::cropAreaOn(*FCrops, cropsInScope, mid, feedClass, inGround);
        };
        const float cashCrop = cropArea(TFeedClass::fcCashCrop);
        const float feedCrop = cropArea(TFeedClass::fcFeed) + cropArea(TFeedClass::fcForage);
        const float conservation = cropArea(TFeedClass::fcConserved);
        const block_fill::NitrogenOn nitrogen =
            block_fill::nitrogenOn(*FNitrogen, mid, growing.On(mid), start, applied.On(start));
        const float pasture = std::max(0.0f, area - cashCrop - feedCrop - conservation);
        areas.SetPastoral(area);
        areas.SetCashCrop(cashCrop);
        areas.SetFeedCrop(feedCrop);
        areas.SetConservation(conservation);
        areas.SetNitrogen(nitrogen.growthArea);
        areas.GrazeArea().SetAllTotals(pasture * days);
        const std::int32_t code = period.MonthCode();
        const std::int32_t subCode = period.SubCode();
        if (pastureType) {
            // The same for every period of a month's third: asked once per fill.
            std::optional<float>& quality =
                qualities[static_cast<std::size_t>((code % 100) * 4 + subCode)];
            if (!quality) quality = pastureType->GetQualCtrl(code % 100, subCode);
            data.PastureME().SetTotal(*quality * pasture * days);
        }
        if (code != growthCode || subCode != growthSubCode) {
            growth = FPGRDaily->GetDailyByMonth(code, subCode);
            growthCode = code;
            growthSubCode = subCode;
        }
        data.PGRAdjusted().SetTotal(growth * pasture * days);
        data.PGRSimple().SetTotal(growth * area * days);
        data.NArea().SetTotal(nitrogen.appliedArea);
        data.NAmount().SetTotal(nitrogen.appliedAmount);
        data.NResponse().SetTotal(nitrogen.appliedResponse);
        data.NGrowth().SetTotal(nitrogen.growth * days);
        data.ValidateAreas();
    }
    list.RefreshSets();
}

void TPastoralBlock::FillStockPeriods(TPeriodList& sender) {
    std::optional<TimedTask> task;
    block_fill::startTask(task, "FillStockPeriods (Block)");
    auto& list = static_cast<TStockPeriodList&>(sender);
    TPlan* plan = GetParentPlan(this);
    const int unit = InitialUnit();
    TStockPeriodSet* source = plan && (list.UnitIndex() < 0 || list.UnitIndex() == unit)
                                  ? &plan->StockPeriods().GetByUnit(unit).All()
                                  : nullptr;
    // A refill of as many periods overwrites the periods it has (their sets are rebuilt below);
    // any other starts afresh.
    const int count = source ? source->Count() : 0;
    if (list.GetItemCount() != count) list.Clear();
    if (source) {
        // The model periods are daily, each its own block of memory: found all before the
        // copies, the searches wait for memory side by side instead of one at a time.
        std::vector<std::int32_t> starts(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            starts[static_cast<std::size_t>(i)] = source->GetPeriod(i)->StartDateInt();
        std::vector<TPeriod*> models(starts.size());
        FModelPeriods->EnsureFilled().GetItemsByDates(starts, models);
        for (int i = 0; i < count; ++i) {
            const TStockPeriod& from = *source->GetPeriod(i);
            TStockPeriod& period =
                i < list.GetItemCount()
                    ? block_fill::refreshed(list, i, from.StartDateInt(), from.EndDateInt())
                    : list.Add();
            block_fill::setDates(period, from.StartDateInt(), from.EndDateInt());
            // Both branches scaled by the share of the model period: the whole tree.
            if (const auto* model =
                    static_cast<const TModelPeriod*>(models[static_cast<std::size_t>(i)]))
                period.copyScaledDataFrom(from, model->Prop());
            else
                period.copyDataFrom(from);
        }
    }
    list.RefreshSets();
}

int TPastoralBlock::ChildCountEx() const {
    return TBlock::ChildCountEx() + 1;
}

TJSONObject* TPastoralBlock::GetChildEx(int i) const {
    const int own = TBlock::ChildCountEx();
    if (i < own) return TBlock::GetChildEx(i);
    if (i > own) return nullptr;
    TLandPeriodListSet& land = landPeriods();
    land.AllUnits().EnsureFilled();
    return &land;
}

std::string TPastoralBlock::GetChildNameEx(int i) const {
    const int own = TBlock::ChildCountEx();
    if (i < own) return TBlock::GetChildNameEx(i);
    return i == own ? "LandPeriods" : std::string();
}

float TPastoralBlock::GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) {
    switch (code) {
        case 'A':
        case 'F':
            return Area();
        case 'E':
        case 'G': {
            TLandPeriodList* land = LandPeriods().GetByUnit(farmlet);
            return land ? land->AvgAreaBetween(code, day1, day2) : 0.0f;
        }
        case 'B':
        case 'D':
        case 'H':
        case 'M':
        case 'N':
        case 'S':
        case 'X':
            return FStockPeriods->AvgNumberBetween(code, day1, day2, true);
        case 'T':
            return 1.0f;
        default:
            return 0.0f;
    }
}

}  // namespace verdane
