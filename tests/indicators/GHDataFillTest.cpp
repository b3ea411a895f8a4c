// Greenhouse gas results filled from a real herd run: a dairy mob's months by source and
// pathway, the display sums and the per-head denominators.
#include "../farm/FarmTestSupport.h"
#include "../herd/LinkedHerd.h"
#include "farm/EnterpriseList.h"
#include "herd/EventList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "indicators/GHData.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

float sum3(float a, float b, float c) {
    return static_cast<float>(static_cast<double>(a) + static_cast<double>(b) + static_cast<double>(c));
}

// One mob of 100 cows over a season from June 2020.
class GHMobFill : public ::testing::Test {
protected:
    GHMobFill() {
        m_farm.SetName("Home");
        for (TMonthRange* range : {m_farm.FarmCal()->Run(), m_farm.FarmCal()->Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12);
        }
        m_enterprise = static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
        m_enterprise->SetName("Dairy");
        m_cows = &LinkedHerd::AddMob(*m_enterprise, "Cows", true, 0, 100, 500);
        m_cows->Events().RefreshSets();
        m_cows->MobPeriods().AllUnits().ForceRun(false);
    }

    CleanProcessState m_clean;
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
    TEnterprise* m_enterprise = nullptr;
    TMob* m_cows = nullptr;
};

TEST_F(GHMobFill, DairyMonthsBySourceAndPathway) {
    TGHData data;
    data.FillFromMob(*m_cows, -1);
    EXPECT_EQ(data.Name, "Cows");
    EXPECT_EQ(data.Operand, m_cows);
    ASSERT_EQ(data.Months.Count(), 12);
    int eatingMonths = 0;
    double entericSum = 0.0;
    for (int i = 0; i < data.Months.Count(); ++i) {
        const TGHPeriod& month = *data.Months.GetPeriod(i);
        const TGHPeriodData& d = month.Data;
        SCOPED_TRACE(month.MonthCode);
        if (d.DMEaten > 0.0f) ++eatingMonths;
        EXPECT_EQ(d.Species, TSpecies::spDairy);
        EXPECT_EQ(d.EntericCH4().Raw().Total(), static_cast<float>(21.6f / 1000.0 * d.DMEaten));
        EXPECT_EQ(d.DairyCH4().Raw().Total(),
                  sum3(d.EntericCH4().Raw().Total(), d.ManureCH4().Raw().Total(),
                       d.AnaerobicCH4().Raw().Total()));
        EXPECT_NEAR(d.DairyN2O().Raw().Total(),
                    sum3(d.DirectN2O().Raw().Total(), d.VolatileN2O().Raw().Total(),
                         d.LeachingN2O().Raw().Total()),
                    1e-6f * d.DairyN2O().Raw().Total());
        for (const TGHGField* other : {&d.SheepCH4(), &d.BeefCH4(), &d.DeerCH4(), &d.SheepN2O(),
                                       &d.BeefN2O(), &d.DeerN2O(), &d.FertiliserN2O()})
            EXPECT_EQ(other->Raw().Total(), 0.0f);
        EXPECT_EQ(d.Month, month.MonthCode % 100);
        entericSum += d.EntericCH4().Raw().Total();

        // Per head by the mob's own head count over the month.
        const float heads = m_cows->GetDenom('H', month.StartDate, month.EndDate, -1);
        std::string out;
        ASSERT_TRUE(d.StringByName("DairyN2O.Raw.PerHead", out));
        EXPECT_EQ(out, TDataNode::FormatValue(heads == 0.0f ? 0.0f
                                                            : d.DairyN2O().Raw().Total() / heads));
        // The sheep field asks the mob for code 'S', which a mob answers 0.
        ASSERT_TRUE(d.StringByName("SheepCH4.Raw.PerHead", out));
        EXPECT_EQ(out, "0");
    }
    EXPECT_GT(eatingMonths, 6);
    EXPECT_NEAR(data.Display.Data.EntericCH4().Raw().Total(), entericSum, 1e-3 * entericSum);
    EXPECT_EQ(data.Display.Days(), 365);

    // The thirds of a month add up to the month.
    const TGHPeriodData& sep = data.Months.GetByCode(202009, 0)->Data;
    double thirds = 0.0;
    for (int sub = 1; sub <= 3; ++sub)
        thirds += data.SubMonths.GetByCode(202009, sub)->Data.EntericCH4().Raw().Total();
    EXPECT_NEAR(thirds, sep.EntericCH4().Raw().Total(), 1e-3 * thirds);
}

TEST_F(GHMobFill, EnterpriseAndPlanCountTheMobOnce) {
    TGHData mob;
    mob.FillFromMob(*m_cows, -1);
    TGHData enterprise;
    enterprise.FillFromEnterprise(*m_enterprise, -1);
    TGHData plan;
    plan.FillFromPlan(*m_farm.Plan(), -1);
    EXPECT_EQ(enterprise.Name, "Dairy");
    EXPECT_EQ(plan.Name, "Farm");
    const float expected = mob.Display.Data.Total().CO2E().Total();
    EXPECT_GT(expected, 0.0f);
    EXPECT_EQ(enterprise.Display.Data.Total().CO2E().Total(), expected);
    EXPECT_EQ(plan.Display.Data.Total().CO2E().Total(), expected);
    TGHData other;
    other.FillFromPlan1(*m_farm.Plan(), -1, TSpecies::spBeef);
    EXPECT_EQ(other.Display.Data.Total().Raw().Total(), 0.0f);
}

} // namespace
} // namespace verdane::test
