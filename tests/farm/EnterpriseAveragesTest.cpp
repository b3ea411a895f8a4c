/*
 * Checks the average mature weight and the replacement rate that an enterprise works out from its
 * mobs. Each row describes its mobs as Herd values, which enterpriseOf turns into real mobs with
 * one stock period over the single month of the run. The expected figures count mixed-age mobs
 * alone, weighted by their head.
 */
#include "EnterpriseMoneyTestSupport.h"

namespace verdane::test {
namespace {

// Mobs whose stock over August alone, the display range, is given by hand.
class EnterpriseAveragesTest : public EnterpriseMoneyFixture {
protected:
    EnterpriseAveragesTest() { setRun(202008, 1); }
    struct Herd {
        bool mixedAge;
        float head;
        float liveWt;
        float initial;
        float sold;
        float died;
    };
    TEnterprise& enterpriseOf(const std::vector<Herd>& herds) {
        TEnterprise& enterprise = addEnterprise();
        for (const Herd& herd : herds) {
            TMob& mob = addMob(enterprise);
            mob.SetMixedAge(herd.mixedAge);
            TStockPeriodList& list = mob.StockPeriods().AllUnits();
            TStockPeriod& period = list.Add();
            period.SetStartDate(runMonth(0).StartDateInt());
            period.SetEndDate(runMonth(0).EndDateInt());
            // The stock totals are sums over days, so a daily figure is multiplied by the days of
            // the period. Live weight is multiplied by head as well: 500 a head for 100 head
            // counts as 50000 a day.
            const float days = static_cast<float>(period.Days());
            // Off the farm only, so that the on-farm part cannot stand in for it.
            TStockSubData& all = period.Data().InclOffFarm();
            all.All().Number().SetAllTotals(herd.head * days);
            all.LiveWt().SetAllTotals(herd.liveWt * herd.head * days);
            all.Initial().SetCount(herd.initial);
            all.Sold().SetCount(herd.sold);
            all.Died().SetCount(herd.died);
            list.RefreshSets();
            // Marked intact last, once the period and its figures are in place, so that the list
            // is taken as it stands.
            list.SetIntact(true);
        }
        return enterprise;
    }
};

// In the first row the weight is (50000 + 120000) / 400 = 425, not the plain mean of 450.
// Replacement is sold plus died over the opening count: (10 + 5 + 20 + 0) / 400 = 8.75 %. Counting
// the young mob would give 400 and about 18.9 %. Without mixed-age stock there is nothing to
// divide by and both answers are 0.
TEST_F(EnterpriseAveragesTest, MatureWeightAndReplacementOverTheMixedAgeMobs) {
    const struct {
        const char* name;
        std::vector<Herd> herds;
        float matureWt;
        float replacement;
    } rows[] = {
        {"two mixed-age mobs and young stock",
         {{true, 100, 500, 100, 10, 5}, {false, 50, 200, 50, 50, 0}, {true, 300, 400, 300, 20, 0}},
         (100.0f * 500 + 300.0f * 400) / 400,
         35.0f * 100 / 400},
        {"young stock only", {{false, 50, 200, 50, 50, 0}}, 0, 0},
        {"no mobs", {}, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TEnterprise& enterprise = enterpriseOf(row.herds);
        EXPECT_FLOAT_EQ(enterprise.AvgMatureWt(), row.matureWt);
        EXPECT_FLOAT_EQ(enterprise.AvgReplacementRate(), row.replacement);
    }
}

}  // namespace
}  // namespace verdane::test
