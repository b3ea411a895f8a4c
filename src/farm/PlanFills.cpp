// The plan's land and milk fills.
#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/UndoDaily.h"
#include "dairy/MilkPeriod.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/BlockList.h"
#include "farm/Blocks.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/ForestryBlock.h"
#include "farm/OtherBlock.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/Target.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/CoverLog.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "model/TenDailyMerge.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace verdane {

namespace {

// The target's cover, minimum and maximum of one month.
struct MonthCovers {
    float target = 0.0f;
    float min = 0.0f;
    float max = 0.0f;
};

// The target's covers by month code, each month asked once: the periods of a month and of the
// month after ask for them, in date order.
class CoversByMonth {
public:
    explicit CoversByMonth(const TTarget& target) : m_target(target) {}
    const MonthCovers& Of(std::int32_t code) {
        for (const Held& held : m_held)
            if (held.isSet && held.code == code) return held.covers;
        Held& held = m_held[m_next];
        m_next = 1 - m_next;
        held = {true,
                code,
                {m_target.GetTargetCover(code), m_target.GetMinCover(code),
                 m_target.GetMaxCover(code)}};
        return held.covers;
    }

private:
    struct Held {
        bool isSet = false;
        std::int32_t code = 0;
        MonthCovers covers;
    };
    const TTarget& m_target;
    Held m_held[2];
    int m_next = 0;
};

// The target, minimum and maximum covers at a point of a month: the straight line from the
// previous month's end-of-month values to this month's, reached at the share r of the month.
void setTargetCovers(const MonthCovers& previous, const MonthCovers& now, float r, float pasture,
                     TLandData& data, bool isStart) {
    const auto line = [&](float before, float after) {
        return (before * (1.0f - r) + after * r) * pasture;
    };
    const auto point = [isStart](TCoverField& field) -> TSimpleField& {
        return isStart ? field.Start() : field.Finish();
    };
    point(data.TargetCover()).SetTotal(line(previous.target, now.target));
    point(data.TargetCoverMin()).SetTotal(line(previous.min, now.min));
    point(data.TargetCoverMax()).SetTotal(line(previous.max, now.max));
}

// A stock period keeps the graze area it last read from the plan's land periods: after a land
// refill that leaves the stock lists standing it reads the new areas. Only the periods forget:
// a set keeps the sum it was given until its list refiles it.
void forgetStockGrazeAreas(TStockPeriodListSet& stock) {
    const auto forget = [](TPeriodList& list) {
        for (int i = 0; i < list.GetItemCount(); ++i)
            static_cast<TStockPeriod&>(*list.GetItem(i)).forgetAreas();
    };
    forget(stock.AllUnits());
    for (int i = 0; i < stock.Count(); ++i) forget(stock.GetItem(i));
}

}  // namespace

void TPlan::FillLandPeriods(TPeriodList& sender) {
    auto& list = static_cast<TLandPeriodList&>(sender);
    const int unit = list.UnitIndex();
    TPastoralBlockList& blocks = FBlocks->PastoralList();
    std::vector<TLandPeriodList*> sources;
    sources.reserve(static_cast<std::size_t>(blocks.Count()));
    for (int i = 0; i < blocks.Count(); ++i) {
        TPastoralBlock& block = *blocks.GetBlock(i);
        if (unit >= 0 && block.InitialUnit() != unit) continue;
        sources.push_back(block.LandPeriods().GetByUnit(unit));
    }
    // Cover readings start periods; the merge passes over days outside the run.
    std::vector<std::int32_t> coverDays;
    coverDays.reserve(static_cast<std::size_t>(FCovers->Count()));
    for (int i = 0; i < FCovers->Count(); ++i) coverDays.push_back(FCovers->GetPoint(i)->Date());
    MergeTenDaily(list, sources, coverDays);

    const float forestry = FBlocks->Forestry().List().GetArea(unit);
    const float undeveloped = FBlocks->Undeveloped().List().GetArea(unit);
    TFarm* farm = owningFarm();
    std::optional<CoversByMonth> covers;
    if (farm) covers.emplace(farm->Target());
    for (int i = 0; i < list.GetItemCount(); ++i) {
        auto& period = static_cast<TLandPeriod&>(*list.GetItem(i));
        TLandData& data = period.Data();
        data.Area().SetForestry(forestry);
        data.Area().SetUndeveloped(undeveloped);
        if (!covers) continue;
        const std::int32_t code = period.MonthCode();
        const MonthCovers previous = covers->Of(PrevMonthCode(code));
        const MonthCovers now = covers->Of(code);
        if (!(previous.min > 0.0f && now.min > 0.0f)) continue;
        int year = 0, month = 0, day = 0;
        DecodeDate(period.StartDateInt(), year, month, day);
        const auto monthDays = static_cast<float>(DaysInAMonth(year, month));
        const float pasture = data.Area().Pasture();
        setTargetCovers(previous, now, static_cast<float>(day - 1) / monthDays, pasture, data,
                        true);
        DecodeDate(period.EndDateInt(), year, month, day);
        setTargetCovers(previous, now, static_cast<float>(day) / monthDays, pasture, data, false);
    }
    list.RefreshSets();
    forgetStockGrazeAreas(*FStockPeriods);
}

namespace {

void setMilk(TMonthMilk& milk, float litres, float fat, float protein) {
    milk.Litres().SetTotal(litres);
    milk.Fat().SetTotal(fat);
    milk.Protein().SetTotal(protein);
}

void copyMilk(TMonthMilk& into, const TMonthMilk& from) {
    setMilk(into, from.Litres().Total(), from.Fat().Total(), from.Protein().Total());
}

}  // namespace

void TPlan::FillMilkPeriods(TPeriodList& sender) {
    auto& list = static_cast<TMilkPeriodList&>(sender);
    // A refill over the same thirds takes its periods back emptied: a period costs far more to
    // make than to empty.
    std::vector<std::unique_ptr<TPeriod>> kept = list.TakePeriods();
    const TMonthList& months = Cal()->Run()->Months();
    std::vector<std::pair<std::int32_t, std::int32_t>> thirds;
    thirds.reserve(static_cast<std::size_t>(months.Count()) * 3);
    for (int i = 0; i < months.Count(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        const std::int32_t first = month.StartDateInt();
        for (int third = 1; third <= 3; ++third) {
            const std::int32_t start = first + 10 * (third - 1);
            thirds.emplace_back(start, third < 3 ? start + 9 : month.EndDateInt());
        }
    }
    const bool isSame =
        kept.size() == thirds.size() &&
        std::equal(thirds.begin(), thirds.end(), kept.begin(), [](const auto& span, const auto& p) {
            return p->StartDateInt() == span.first && p->EndDateInt() == span.second;
        });
    if (isSame) {
        for (auto& period : kept) {
            static_cast<TMilkPeriod&>(*period).Renew();
            list.AddPeriod(std::move(period));
        }
    } else {
        kept.clear();
        for (const auto& [start, end] : thirds) {
            TMilkPeriod& period = list.Add();
            period.SetStartDate(start);
            period.SetEndDate(end);
        }
    }
    // The herd runs before the colostrum supplement is looked up: the dairy feeding skips mobs
    // not yet run, and the supplement of a diet's colostrum is added only by that feeding.
    TStockPeriodList& stock = FStockPeriods->AllUnits();
    stock.RunIfNeeded1();
    // Without a colostrum supplement the model feeds no milk to calves: net milk is gross milk.
    TSupplement* colostrum = FSupps->Colostrum();
    TSuppPeriodList* colostrumPeriods = colostrum ? &colostrum->Periods() : nullptr;
    for (int i = 0; i < months.Count(); ++i) {
        const std::int32_t code = months.GetMonth(i)->Code();
        for (int third = 1; third <= 3; ++third) {
            auto& period = static_cast<TMilkPeriod&>(*list.GetItem(3 * i + third - 1));
            TMonthMilkData& data = period.Data();
            if (TStockPeriodSet* set = stock.GetMonthByCode(code, third)) {
                const TStockSubData& gross = set->Data().InclOffFarm();
                setMilk(data.ModelGrossMilk(), gross.GrossMilk().Total(),
                        gross.GrossMilkFat().Total(), gross.GrossMilkProtein().Total());
            }
            const TMonthMilk& modelGross = data.ModelGrossMilk();
            if (colostrumPeriods) {
                const TSuppPeriodSet* fed = colostrumPeriods->GetMonthByCode(code, third);
                const float litres = fed ? fed->BoughtInclAuto() : 0.0f;
                setMilk(data.ModelCalfMilk(), litres, litres * modelGross.FatRatio(),
                        litres * modelGross.ProteinRatio());
            }
            const float calfLitres = FActualCalfMilk->GetTotalByMonth(code, third);
            setMilk(data.ActualCalfMilk(), calfLitres, calfLitres * modelGross.FatRatio(),
                    calfLitres * modelGross.ProteinRatio());
            const bool useActualCalf = FUseActualCalfMilk->GetByMonth(code, third);
            copyMilk(data.BestCalfMilk(),
                     useActualCalf ? data.ActualCalfMilk() : data.ModelCalfMilk());
            const TMonthMilk& modelCalf = data.ModelCalfMilk();
            setMilk(data.ModelNetMilk(), modelGross.Litres().Total() - modelCalf.Litres().Total(),
                    modelGross.Fat().Total() - modelCalf.Fat().Total(),
                    modelGross.Protein().Total() - modelCalf.Protein().Total());
            setMilk(data.ActualNetMilk(), FActualNetMilk->GetTotalByMonth(code, third),
                    FActualNetFat->GetTotalByMonth(code, third),
                    FActualNetProtein->GetTotalByMonth(code, third));
            const bool useActualNet = FUseActualNet->GetByMonth(code, third);
            copyMilk(data.BestNetMilk(), useActualNet ? data.ActualNetMilk() : data.ModelNetMilk());
            const TMonthMilk& bestNet = data.BestNetMilk();
            const TMonthMilk& bestCalf = data.BestCalfMilk();
            setMilk(data.BestGrossMilk(), bestNet.Litres().Total() + bestCalf.Litres().Total(),
                    bestNet.Fat().Total() + bestCalf.Fat().Total(),
                    bestNet.Protein().Total() + bestCalf.Protein().Total());
            data.SetUseActualMilk(useActualNet);
            data.SetUseActualCalfMilk(useActualCalf);
        }
    }
    list.SortByDate();
    list.RefreshSets();
    FEnterprises->TouchAllFinancial();
}

}  // namespace verdane
