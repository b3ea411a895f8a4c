#pragma once

// A farm for whole-farm model runs: pastoral blocks of one pasture type, their land periods and
// the plan's land and stock periods filled by hand, one period per run (the plan's own land fill
// is not hooked and its stock fill is replaced), and one mob so that the plan has stock. The
// plan's farm-unit stock lists copy the whole farm's for the mob's unit and are empty for the
// others. Shared by the model tests and the model benchmark.

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "farm/Allocation.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockSubData.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "land/PastureTypeList.h"
#include "model/CompoundField.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureModel.h"

#include <cstdint>
#include <vector>

namespace verdane::test {

struct PastureFarmSpec {
    std::int32_t startCode = 202106;
    std::int32_t months = 1;
    int blocks = 1;
    float blockArea = 10.0f;  // ha each
    float growth = 50.0f;     // kg DM/ha/day, potential
    float head = 30.0f;       // on the farm
    float demand = 12.0f;     // kg DM/head/day, net and removed
    float potential = 15.0f;  // kg DM/head/day
    float accessibility = 0.05f;
    float waste = 0.0f;
    float initialCover = 2000.0f;
    bool noLossNoDecay = true;
    // The first of the built-in pasture types in place of a new one (noLossNoDecay unused).
    bool builtInType = false;
};

class PastureFarm {
public:
    explicit PastureFarm(const PastureFarmSpec& layout = {}) : m_spec(layout) {
        for (TMonthRange* range : {farm.FarmCal()->Run(), farm.FarmCal()->Display()}) {
            range->SetStart1Code(layout.startCode);
            range->SetCount(layout.months);
        }
        if (layout.builtInType) {
            farm.PastureTypes().LoadDefaults();
            type = static_cast<TPastureType*>(farm.PastureTypes().GetItem(0));
        } else {
            type = static_cast<TPastureType*>(farm.PastureTypes().AddItem());
            type->SetNoLoss(layout.noLossNoDecay);
            type->SetNoDecay(layout.noLossNoDecay);
        }
        for (int i = 0; i < layout.blocks; ++i) {
            auto* block = static_cast<TPastoralBlock*>(blockList().AddItem());
            block->SetArea(layout.blockArea);
            block->SetPastureType(type);
            blocks.push_back(block);
        }
        blockList().SetInitialCover(layout.initialCover);
        auto* enterprise = static_cast<TEnterprise*>(plan().Enterprises().AddItem());
        mob = enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
        mob->Events().Initial().SetNumber(static_cast<std::int32_t>(layout.head));
        fillResults();
    }

    TPlan& plan() { return *farm.Plan(); }
    TPastoralBlockList& blockList() { return plan().Blocks().PastoralList(); }
    TPastureModel& model() { return plan().Model(); }
    TModelPeriodList& wholeFarm() {
        return static_cast<TModelPeriodList&>(plan().ModelPeriods().TPeriodListSet::AllUnits());
    }
    std::int32_t runStart() const { return farm.FarmCal()->Run()->StartDateInt(); }
    std::int32_t runEnd() const { return farm.FarmCal()->Run()->EndDateInt(); }

    // The land and stock periods, each one period over the whole run, marked intact. The land
    // lists keep these stand-ins over touches in place of the blocks' and the plan's fills.
    void fillResults() {
        const std::int32_t first = runStart();
        const std::int32_t last = runEnd();
        const float area = m_spec.blockArea * static_cast<float>(m_spec.blocks);
        for (TPastoralBlock* block : blocks) {
            block->LandPeriods().SetOnFill(
                [this](TPeriodList& list) { fillLand(list, m_spec.blockArea); });
            block->LandPeriods().AllUnits().Touch();
            block->LandPeriods().AllUnits().EnsureFilled();
        }
        plan().LandPeriods().SetOnFill([this, area](TPeriodList& list) { fillLand(list, area); });
        plan().LandPeriods().AllUnits().Touch();
        plan().LandPeriods().AllUnits().EnsureFilled();

        // The plan's own stock fill would replace these with its enterprises' merged lists.
        plan().StockPeriods().SetOnFill([this](TPeriodList& list) { fillUnitStock(list); });
        TStockPeriodList& stock = plan().StockPeriods().AllUnits();
        stock.Clear();
        setStock(stock, first, last);
        stockChanged();
    }
    // A stock period boundary on the day (the periods keep the same rates).
    void splitStockAt(std::int32_t day) {
        TStockPeriodList& stock = plan().StockPeriods().AllUnits();
        stock.Clear();
        setStock(stock, runStart(), day - 1);
        setStock(stock, day, runEnd());
        stockChanged();
    }
    // After the whole farm's stock periods were changed by hand: the units' lists follow.
    void stockChanged() {
        TStockPeriodList& stock = plan().StockPeriods().AllUnits();
        stock.RefreshSets();
        stock.SetIntact(true);
        TStockPeriodListSet& lists = plan().StockPeriods();
        for (int i = 0; i < lists.Count(); ++i) lists.GetItem(i).Touch();
    }

    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    TPastureType* type = nullptr;
    std::vector<TPastoralBlock*> blocks;
    TMob* mob = nullptr;

private:
    template <class Period>
    static void span(Period& period, std::int32_t first, std::int32_t last) {
        period.SetStartDate(first);
        period.SetEndDate(last);
        period.SetDays(last - first + 1);
    }
    // A farm unit's list: the whole farm's periods when the mob is in the unit, else none. The
    // whole farm's list keeps what was set by hand.
    void fillUnitStock(TPeriodList& sender) {
        if (sender.UnitIndex() < 0) return;
        auto& list = static_cast<TStockPeriodList&>(sender);
        list.Clear();
        if (mob->Allocation().All().GetIncludes(sender.UnitIndex())) {
            TStockPeriodList& all = plan().StockPeriods().AllUnits();
            for (int i = 0; i < all.GetItemCount(); ++i) {
                auto& from = static_cast<TStockPeriod&>(*all.GetItem(i));
                TStockPeriod& period = list.Add();
                span(period, from.StartDateInt(), from.EndDateInt());
                period.Data().CopyFrom(from.Data());
            }
        }
        list.RefreshSets();
    }
    void fillLand(TPeriodList& list, float area) {
        auto& land = static_cast<TLandPeriodList&>(list);
        land.Clear();
        TLandPeriod& period = land.Add();
        span(period, runStart(), runEnd());
        setLand(period.Data(), area, static_cast<float>(runEnd() - runStart() + 1));
        land.RefreshSets();
    }
    void setLand(TLandData& data, float area, float days) {
        data.Area().SetPastoral(area);
        data.Area().GrazeArea().SetAllTotals(area * days);
        data.PGRAdjusted().SetTotal(m_spec.growth * area * days);
        data.PGRSimple().SetTotal(m_spec.growth * area * days);
    }
    void setStock(TStockPeriodList& list, std::int32_t first, std::int32_t last) {
        TStockPeriod& period = list.Add();
        span(period, first, last);
        const auto days = static_cast<float>(last - first + 1);
        const float headDays = m_spec.head * days;
        TStockSubData& onFarm = period.Data().OnFarm();
        onFarm.All().Number().SetAllTotals(headDays);
        onFarm.All().Demand().Pasture().Removed().DM().SetTotal(m_spec.demand * headDays);
        onFarm.All().Demand().Pasture().Eaten().ME().SetTotal(m_spec.demand * 10.8f * headDays);
        onFarm.DMPot().SetTotal(m_spec.potential * headDays);
        onFarm.DMK().SetAllTotals(m_spec.accessibility * headDays);
        onFarm.DMWaste().SetTotal(m_spec.waste * headDays);
    }

    PastureFarmSpec m_spec;
};

}  // namespace verdane::test
