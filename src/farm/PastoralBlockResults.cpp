// The pastoral block's land and stock fills, its result child and its denominators.
#include "farm/PastoralBlock.h"

#include "Common/Calendar.h"
#include "Common/DateCache.h"
#include "Common/TimeKeeper.h"
#include "Common/UndoDaily.h"
#include "dairy/FeedClass.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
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
#include <cmath>
#include <optional>

namespace verdane {

namespace {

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

}  // namespace

void TPastoralBlock::FillLandPeriods(TPeriodList& sender) {
    std::optional<TimedTask> task;
    startTask(task, "FillLandPeriods");
    auto& list = static_cast<TLandPeriodList&>(sender);
    list.Clear();
    const TMonthRange& run = *Cal()->Run();
    {
        TDateCache starts(run.StartDateInt(), run.EndDateInt());
        starts.BuildTenDailyPeriods();
        // An event's first day and the day after its last start periods; the cache ignores
        // days outside the run.
        for (int i = 0; i < FCrops->Count(); ++i) {
            const TCrop& crop = *FCrops->GetCrop(i);
            addEventDays(starts, crop.Date1(), crop.Date2());
        }
        for (int i = 0; i < FNitrogen->Count(); ++i) {
            const TNitrogen& nitrogen = *FNitrogen->GetNitrogen(i);
            addEventDays(starts, nitrogen.Date1(), nitrogen.Date2());
        }
        for (std::int32_t i = 0; i < starts.Count(); ++i)
            if (starts.GetValue(i)) list.Add().SetStartDate(starts.GetDate(i));
    }
    list.UpdatePeriodLengths();
    list.RefreshSets();

    auto* pastureType = dynamic_cast<TPastureType*>(PastureType());
    const float area = Area();
    for (int i = 0; i < list.GetItemCount(); ++i) {
        auto& period = static_cast<TLandPeriod&>(*list.GetItem(i));
        TLandData& data = period.Data();
        TAreaData& areas = data.Area();
        const std::int32_t mid = period.MidDate();
        const std::int32_t start = period.StartDateInt();
        const auto days = static_cast<float>(period.Days());
        const float cashCrop = FCrops->CropAreaOn(mid, TFeedClass::fcCashCrop);
        const float feedCrop = FCrops->CropAreaOn(mid, TFeedClass::fcFeed) +
                               FCrops->CropAreaOn(mid, TFeedClass::fcForage);
        const float conservation = FCrops->CropAreaOn(mid, TFeedClass::fcConserved);
        const float pasture = std::max(0.0f, area - cashCrop - feedCrop - conservation);
        areas.SetPastoral(area);
        areas.SetCashCrop(cashCrop);
        areas.SetFeedCrop(feedCrop);
        areas.SetConservation(conservation);
        areas.SetNitrogen(FNitrogen->GetGrowthAreaOn(mid));
        areas.GrazeArea().SetAllTotals(pasture * days);
        const std::int32_t code = period.MonthCode();
        const std::int32_t subCode = period.SubCode();
        if (pastureType)
            data.PastureME().SetTotal(pastureType->GetQualCtrl(code % 100, subCode) * pasture *
                                      days);
        const float growth = FPGRDaily->GetDailyByMonth(code, subCode);
        data.PGRAdjusted().SetTotal(growth * pasture * days);
        data.PGRSimple().SetTotal(growth * area * days);
        data.NArea().SetTotal(FNitrogen->GetNAreaAppliedOn(start));
        data.NAmount().SetTotal(FNitrogen->GetNAmountAppliedOn(start));
        data.NResponse().SetTotal(FNitrogen->GetNResponseAppliedOn(start));
        data.NGrowth().SetTotal(FNitrogen->GetGrowthOn(mid) * days);
        data.ValidateAreas();
    }
    list.RefreshSets();
}

void TPastoralBlock::FillStockPeriods(TPeriodList& sender) {
    std::optional<TimedTask> task;
    startTask(task, "FillStockPeriods (Block)");
    auto& list = static_cast<TStockPeriodList&>(sender);
    list.Clear();
    TPlan* plan = GetParentPlan(this);
    const int unit = InitialUnit();
    if (plan && (list.UnitIndex() < 0 || list.UnitIndex() == unit)) {
        TStockPeriodSet& source = plan->StockPeriods().GetByUnit(unit).All();
        for (int i = 0; i < source.Count(); ++i) {
            const TStockPeriod& from = *source.GetPeriod(i);
            TStockPeriod& period = list.Add();
            period.SetStartDate(from.StartDateInt());
            period.SetEndDate(from.EndDateInt());
            period.Data().CopyFrom(from.Data());
            if (const TModelPeriod* model = FModelPeriods->GetByDate(from.StartDateInt())) {
                period.Data().OnFarm().ScaleBy(model->Prop());
                period.Data().InclOffFarm().ScaleBy(model->Prop());
            }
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
    FLandPeriods->AllUnits().EnsureFilled();
    return FLandPeriods.get();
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
            TLandPeriodList* land = FLandPeriods->GetByUnit(farmlet);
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
