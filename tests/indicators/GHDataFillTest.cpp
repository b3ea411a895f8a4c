// Greenhouse gas results filled from a real herd run: a dairy mob's months by source and
// pathway, the display sums and the per-head denominators.
#include "../farm/FarmTestSupport.h"
#include "../herd/LinkedHerd.h"
#include "Common/ReadBudget.h"
#include "farm/AggregatePlan.h"
#include "farm/Blocks.h"
#include "farm/EnterpriseList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "herd/EventList.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "indicators/GHData.h"
#include "indicators/ProdData.h"
#include "land/NitrogenList.h"
#include "model/OpenFarmsCalendar.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

float sum3(float a, float b, float c) {
    return static_cast<float>(static_cast<double>(a) + static_cast<double>(b) +
                              static_cast<double>(c));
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

    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
    TEnterprise* m_enterprise = nullptr;
    TMob* m_cows = nullptr;
};

TEST_F(GHMobFill, DairyMonthsBySourceAndPathway) {
    TGHData data;
    data.FillFromMob(*m_cows, -1);
    EXPECT_EQ(data.Name, "Cows");
    EXPECT_EQ(data.Operand.FarmObject(), m_cows);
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
        EXPECT_EQ(
            out, TDataNode::FormatValue(heads == 0.0f ? 0.0f : d.DairyN2O().Raw().Total() / heads));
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

// Within a millionth of the expected value.
void expectClose(float actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-6 * std::fabs(expected) + 1e-9) << what;
}

// The stock inputs and nitrogen flows of a period that add up over its mobs (kg, head, MJ).
std::vector<float> summedOf(const TGHPeriodData& d) {
    return {d.HeadCount,   d.DMEaten,  d.MEEaten,           d.LWGain,
            d.MilkProtein, d.FaecalDM, d.FaecalDMAnaerobic, d.NIntake,
            d.NLWG,        d.NProduct, d.NExcreted,         d.NUrine,
            d.NDung,       d.NLagoon};
}

TEST_F(GHMobFill, TwoMobsSumTheirEmissionsInputsAndNitrogen) {
    TMob& heifers = LinkedHerd::AddMob(*m_enterprise, "Heifers", false, 22, 40, 420);
    heifers.Events().RefreshSets();
    TGHData cows, heifersOnly, both;
    cows.FillFromMob(*m_cows, -1);
    heifersOnly.FillFromMob(heifers, -1);
    both.FillFromEnterprise(*m_enterprise, -1);
    ASSERT_EQ(both.Months.Count(), 12);
    int withBoth = 0;
    double faecal = 0.0;
    for (int i = 0; i < both.Months.Count(); ++i) {
        const TGHPeriodData& d = both.Months.GetPeriod(i)->Data;
        const TGHPeriodData& first = cows.Months.GetPeriod(i)->Data;
        const TGHPeriodData& second = heifersOnly.Months.GetPeriod(i)->Data;
        SCOPED_TRACE(both.Months.GetPeriod(i)->MonthCode);
        faecal += d.FaecalDM;
        if (first.DMEaten <= 0.0f || second.DMEaten <= 0.0f) continue;
        ++withBoth;
        EXPECT_EQ(d.Species, second.Species);
        EXPECT_EQ(d.Days, second.Days);
        const std::vector<float> a = summedOf(first);
        const std::vector<float> b = summedOf(second);
        const std::vector<float> sum = summedOf(d);
        EXPECT_GT(d.HeadCount, second.HeadCount);
        for (std::size_t k = 0; k < sum.size(); ++k)
            expectClose(sum[k], static_cast<double>(a[k]) + b[k], "input " + std::to_string(k));
        expectClose(d.EntericCH4().Raw().Total(),
                    static_cast<double>(first.EntericCH4().Raw().Total()) +
                        second.EntericCH4().Raw().Total(),
                    "enteric methane");
        expectClose(
            d.DairyN2O().Raw().Total(),
            static_cast<double>(first.DairyN2O().Raw().Total()) + second.DairyN2O().Raw().Total(),
            "dairy nitrous oxide");
    }
    EXPECT_EQ(withBoth, 12);
    // The display period carries the faecal dry matter of its months; a refill does not add to it.
    both.FillFromEnterprise(*m_enterprise, -1);
    EXPECT_NEAR(both.Display.Data.FaecalDM, faecal, 1e-5 * faecal);
    EXPECT_GT(both.Display.Data.FaecalDMAnaerobic, 0.0f);
}

// A mob of another species: the dairy mob is the only concrete mob, so the species is put in.
class TDeerMob : public TDairy {
public:
    using TDairy::TDairy;
    TSpecies Species() const override { return TSpecies::spDeer; }
};

// The deer digestibility table ends with 2099: a season from June 2100 has none. The error ends
// the fill and reaches the caller, and the production data set of the mob is freed on the way:
// what the failed fill leaves on the heap is far less than one such set.
TEST(GHDigestibilityError, ReachesTheCallerWithTheProductionSetFreed) {
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    for (TMonthRange* range : {farm.FarmCal()->Run(), farm.FarmCal()->Display()}) {
        range->SetStart1Code(210006);
        range->SetCount(12);
    }
    auto& enterprise = *static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
    TMobList& mobs = enterprise.Mobs();
    auto& deer = static_cast<TDeerMob&>(*mobs.Add(std::make_unique<TDeerMob>(&mobs)));
    deer.Names().SetByCode(210006, "Hinds");
    deer.SetMixedAge(true);
    TPurchase& opening = deer.Events().Initial();
    opening.SetNumber(50);
    opening.SetLiveWt(100);
    deer.Events().RefreshSets();
    deer.MobPeriods().AllUnits().ForceRun(false);

    TGHData data;
    const auto fill = [&] {
        try {
            data.FillFromMob(deer, -1);
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), "invalid year");
        }
    };
    // A first fill brings every list the fill reads up to date.
    fill();
    const ReadBudgetGuard counting(0);
    const std::int64_t before = ReadBytesTaken();
    fill();
    const std::int64_t left = ReadBytesTaken() - before;
    std::int64_t production = 0;
    {
        const std::int64_t start = ReadBytesTaken();
        TProdData set;
        set.ValueDeaths = set.ValueLostFound = set.InclAdult = set.InclMinor = true;
        set.KPIExtract = true;
        set.FillFromMob(deer, -1, false);
        production = ReadBytesTaken() - start;
    }
    ASSERT_GT(production, 10000);
    EXPECT_LT(left, production / 10) << "bytes left by the failed fill";
}

// Two farms open together, each with its cows and a block of 20 ha dressed with 25 kg N/ha on
// 8 September.
class GHAllFarms : public ::testing::Test {
protected:
    GHAllFarms() {
        addFarm("Home", 100);
        addFarm("Away", 60);
        m_root.UpdateCalendar();
    }
    void addFarm(const std::string& name, std::int32_t cows) {
        TFarm& farm = *m_root.AddFarm();
        farm.SetName(name);
        for (TMonthRange* range : {farm.FarmCal()->Run(), farm.FarmCal()->Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12);
        }
        auto& enterprise = *static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
        enterprise.SetName("Dairy");
        TMob& mob = LinkedHerd::AddMob(enterprise, "Cows", true, 0, cows, 500);
        mob.Events().RefreshSets();
        auto& block = *static_cast<TPastoralBlock*>(farm.Plan()->Blocks().PastoralList().AddItem());
        block.SetArea(20.0f);
        auto& nitrogen = *static_cast<TNitrogen*>(block.Nitrogen().AddItem());
        nitrogen.SetDate1(EncodeDate(2020, 9, 8));
        nitrogen.SetArea(20.0f);
        nitrogen.SetRate(25.0f);
        m_farms.push_back(&farm);
    }

    TFarmData m_root{nullptr};
    // The combined plan's lists take their periods from the calendar of the open farms.
    OpenFarmsCalendar m_calendar{m_root.Cal()};
    std::vector<TFarm*> m_farms;
};

TEST_F(GHAllFarms, EveryFarmsPlanOverTheRootCalendarWithTheCombinedPlansDenominators) {
    TGHData all;
    all.FillFromAllFarms(m_root);
    EXPECT_EQ(all.Name, "Combined");
    EXPECT_EQ(all.Operand.Combined(), &m_root.Combined());
    EXPECT_EQ(all.Operand.FarmObject(), nullptr);
    EXPECT_EQ(all.Farmlet, -1);
    // Neither event names its fertiliser.
    EXPECT_EQ(all.UnknownFerts, 2);

    TGHData home, away;
    home.FillFromPlan(*m_farms[0]->Plan(), -1);
    away.FillFromPlan(*m_farms[1]->Plan(), -1);
    ASSERT_EQ(all.Months.Count(), 12);
    ASSERT_EQ(home.Months.Count(), 12);
    for (int i = 0; i < all.Months.Count(); ++i) {
        const TGHPeriod& month = *all.Months.GetPeriod(i);
        const TGHPeriodData& d = month.Data;
        const TGHPeriodData& a = home.Months.GetPeriod(i)->Data;
        const TGHPeriodData& b = away.Months.GetPeriod(i)->Data;
        SCOPED_TRACE(month.MonthCode);
        for (const TGHPeriodData::Child child :
             {TGHPeriodData::chEntericCH4, TGHPeriodData::chDairyN2O,
              TGHPeriodData::chFertiliserN2O, TGHPeriodData::chHydrolysisCO2,
              TGHPeriodData::chTotal})
            expectClose(
                d.Field(child).CO2E().Total(),
                static_cast<double>(a.Field(child).CO2E().Total()) + b.Field(child).CO2E().Total(),
                d.GetChildName(child));
        EXPECT_EQ(d.FertiliserN2O().Raw().Total() > 0.0f, month.MonthCode == 202009);

        // Per head by the combined plan's head count; its sheep, beef and deer counts are 0.
        const float heads = m_root.Combined().GetDenom('H', month.StartDate, month.EndDate, -1);
        ASSERT_GT(heads, 150.0f);
        std::string out;
        ASSERT_TRUE(d.StringByName("DairyN2O.Raw.PerHead", out));
        EXPECT_EQ(out, TDataNode::FormatValue(d.DairyN2O().Raw().Total() / heads));
        ASSERT_TRUE(d.StringByName("SheepCH4.Raw.PerHead", out));
        EXPECT_EQ(out, "0");
    }
    EXPECT_EQ(all.Display.Days(), 365);
    expectClose(all.Display.Data.Total().CO2E().Total(),
                static_cast<double>(home.Display.Data.Total().CO2E().Total()) +
                    away.Display.Data.Total().CO2E().Total(),
                "display total");
}

}  // namespace
}  // namespace verdane::test
