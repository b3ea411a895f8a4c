#pragma once

#include "Common/DatedValues.h"
#include "Common/MonthCode.h"
#include "LandTestSupport.h"
#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "herd/MobList.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockSubData.h"
#include "land/FeedWedge.h"
#include "land/WedgeMob.h"
#include "model/CompoundField.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/DateTime.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace verdane::test {

inline std::int32_t dayOf(int y, int m, int d) {
    return static_cast<std::int32_t>(EncodeDate(y, m, d));
}

// Resets the process-wide wedge view state around a test.
struct WedgeViewGuard {
    WedgeViewGuard() { ResetWedgeView(); }
    ~WedgeViewGuard() { ResetWedgeView(); }
};

// A farm whose run and display are the twelve months from June 2019, with blocks and paddocks
// added by name, the wedge allowed, dairy mobs on wedge numbers, pasture intakes per head given by
// the test (filled into the mobs' stock results by ten-day third) and a known daily net growth per
// grazing hectare filled into the plan's model periods (one period per month).
class WedgeFarm {
public:
    using Intake = std::function<float(std::int32_t day)>;

    WedgeFarm() {
        for (TMonthRange* range : {land.farm.FarmCal()->Run(), land.farm.FarmCal()->Display()}) {
            range->SetStart1Code(201906);
            range->SetCount(12);
        }
        land.farm.SetAllowWedge(true);
        // As the wedge's creation does, for the run just set.
        ResetWedgeView();
        WedgeView().WedgeDay1 = start();
        WedgeView().WedgeDay2 = start() + 15;
        setGrowth([](std::int32_t) { return 0.0f; });
    }

    TPlan& plan() { return *land.farm.Plan(); }
    TFeedWedge& wedge() { return plan().FeedWedge(); }
    std::int32_t start() { return land.farm.FarmCal()->Run()->StartDateInt(); }
    std::int32_t end() { return land.farm.FarmCal()->Run()->EndDateInt(); }

    TPastoralBlock& block(const std::string& name, float area = 100.0f) {
        return land.addBlock(name, area);
    }
    TPaddock& paddock(TPastoralBlock& block, const std::string& name, float area, float cover) {
        TPaddockList& list = block.Paddocks().List();
        if (list.Count() > 0 && block.Paddocks().IsDefault()) list.Clear();
        TPaddock& added = *list.AddPaddock();
        added.SetName(name);
        added.SetArea(area);
        added.SetInitialCover(cover);
        return added;
    }

    TEnterprise& enterprise() {
        if (!m_enterprise) m_enterprise = static_cast<TEnterprise*>(plan().Enterprises().AddItem());
        return *m_enterprise;
    }
    // A mixed-age cow mob on wedge numbers with the given milkers and dries all run.
    TDairy& mob(const std::string& name, float milkers, float dries) {
        auto& added = static_cast<TDairy&>(*enterprise().Mobs().AddSpeciesItem(TSpecies::spDairy));
        added.Names().SetByCode(201906, name);
        added.SetWedgeNumbers(true);
        added.Wedge().Milkers().Number().SetByDate(start(), milkers);
        added.Wedge().Dries().Number().SetByDate(start(), dries);
        return added;
    }
    // Fills the mob's stock results so that its groups eat the given kg DM per head per day.
    void setIntake(TDairy& target, Intake milkers, Intake dries, float milking = 100.0f,
                   float dry = 100.0f) {
        target.StockPeriods().SetOnFill([=, this](TPeriodList& sender) {
            auto& list = static_cast<TStockPeriodList&>(sender);
            const TMonthRange& run = *land.farm.FarmCal()->Run();
            for (int m = 0; m < run.Months().Count(); ++m) {
                const std::int32_t code = run.Months().GetMonth(m)->Code();
                for (std::int32_t third = 1; third <= 3; ++third) {
                    const std::int32_t first = SubMonthStartDateInt(code, third);
                    const std::int32_t last = SubMonthEndDateInt(code, third);
                    const float days = static_cast<float>(last - first + 1);
                    TStockPeriod& period = list.Add();
                    period.SetStartDate(first);
                    period.SetEndDate(last);
                    TStockSubData& onFarm = period.Data().OnFarm();
                    onFarm.All().Number().SetAllTotals((milking + dry) * days);
                    onFarm.NumDry().SetAllTotals(dry * days);
                    onFarm.Lact().Demand().Pasture().Removed().DM().SetTotal(milkers(first) *
                                                                             milking * days);
                    onFarm.Dry().Demand().Pasture().Removed().DM().SetTotal(dries(first) * dry *
                                                                            days);
                }
            }
            sender.RefreshSets();
        });
        target.StockPeriods().Touch();
    }
    // Every month's daily net growth per grazing hectare, by the month's first day.
    void setGrowth(std::function<float(std::int32_t)> growth) {
        plan().ModelPeriods().SetOnFill([=, this](TPeriodList& sender) {
            auto& list = static_cast<TModelPeriodList&>(sender);
            const TMonthRange& run = *land.farm.FarmCal()->Run();
            for (int m = 0; m < run.Months().Count(); ++m) {
                const TMonth& month = *run.Months().GetMonth(m);
                const auto days = static_cast<float>(month.Days());
                TModelPeriod& period = list.Add();
                period.SetStartDate(month.StartDateInt());
                period.SetEndDate(month.EndDateInt());
                const float area = 100.0f;
                period.Data().Feed().GrazeArea().SetAllTotals(area * days);
                period.Data().Pasture().Growth().Net2().SetTotal(growth(month.StartDateInt()) *
                                                                 area * days);
            }
            sender.RefreshSets();
        });
        plan().ModelPeriods().Touch();
    }

    LandFarm land;

private:
    TEnterprise* m_enterprise = nullptr;
};

}  // namespace verdane::test
