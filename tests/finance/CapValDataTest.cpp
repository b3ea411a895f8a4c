// The livestock capital value table over a real herd run.
#include "finance/CapValData.h"

#include "../farm/FarmTestSupport.h"
#include "../herd/LinkedHerd.h"
#include "farm/SpeciesGroupList.h"
#include "finance/TaxYear.h"
#include "finance/TaxYearList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane::test {
namespace {
namespace cap_val_data {

// The value per kg divides the total by heads times the weight of one head: 20000 / (10 * 500) =
// 4. Whether a point has anything at all depends on its heads alone, so a total of 100 without
// heads still counts as nothing and gives zero per head.
TEST(CapValPoint, PerHeadAndPerKgGuardAgainstNoHeadsAndNoWeight) {
    struct Case {
        float number, liveWt, total, perHead, perKg;
        bool any;
    };
    const Case cases[] = {
        {10.0f, 500.0f, 20000.0f, 2000.0f, 4.0f, true},
        {10.0f, 0.0f, 20000.0f, 2000.0f, 0.0f, true},  // heads without weight
        {0.0f, 500.0f, 0.0f, 0.0f, 0.0f, false},
        {0.0f, 0.0f, 100.0f, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        TCapValPoint point;
        point.Number = c.number;
        point.LiveWt = c.liveWt;
        point.Total = c.total;
        EXPECT_FLOAT_EQ(point.PerHead(), c.perHead) << c.number << " " << c.liveWt;
        EXPECT_FLOAT_EQ(point.PerKg(), c.perKg) << c.number << " " << c.liveWt;
        EXPECT_EQ(point.Any(), c.any) << c.number;
    }
}

// "Cows" and "Bull" both have four letters, and the row added first wins. A change is finish minus
// start, so the totals give 1050 - 1110 = -60 and the row of cows 900 - 1000 = -100. An empty
// table answers with an empty name and zeros.
TEST(CapValDataBasics, TotalsAndTheFirstOfTheLongestNames) {
    TCapValData data;
    EXPECT_EQ(data.LongestName(), "");
    EXPECT_EQ(data.TotChange(), 0.0f);
    const struct {
        const char* name;
        float start, finish;
    } rows[] = {{"Ab", 100.0f, 150.0f}, {"Cows", 1000.0f, 900.0f}, {"Bull", 10.0f, 0.0f}};
    for (const auto& r : rows) {
        TCapValRow& row = data.Add();
        row.Name = r.name;
        row.Start.Total = r.start;
        row.Finish.Total = r.finish;
    }
    EXPECT_EQ(data.Count(), 3);
    EXPECT_EQ(data.LongestName(), "Cows");
    EXPECT_FLOAT_EQ(data.TotStart(), 1110.0f);
    EXPECT_FLOAT_EQ(data.TotFinish(), 1050.0f);
    EXPECT_FLOAT_EQ(data.TotChange(), -60.0f);
    EXPECT_FLOAT_EQ(data.GetRow(1).TotChange(), -100.0f);
    data.Clear();
    EXPECT_EQ(data.Count(), 0);
    EXPECT_EQ(data.TotStart(), 0.0f);
}

class CapValDataHerd : public ::testing::Test {
protected:
    // Declared before the herd, so the settings are in place when the herd is built and outlast it
    // when the fixture is torn down.
    ScratchSettings settings;
    LinkedHerd herd{1};

    void SetUp() override {
        // Valued at the tax values, so that every mob with animals has a value.
        herd.plan().SetCapValMethod(TCapValMethod::cmTax);
        herd.farm().TaxYears().Add2015Year();
    }
};

TEST_F(CapValDataHerd, EnterpriseListsTheMobsWithAnimalsAtEitherEnd) {
    TCapValData data;
    data.FillFromEnterprise(herd.enterprise());
    // The calves and bobbies are born and sold within the season; the heifers leave for the
    // cows on 20 June.
    ASSERT_EQ(data.Count(), 2);
    // The bobbies do have animals and a mean value during the season. Their missing row therefore
    // shows that the table looks at the two ends only, and not that the mob had nothing to value.
    TMobPeriodSet& bobbies = herd.bobbies().MobPeriods().AllUnits().Display();
    EXPECT_GT(bobbies.MaxNumber(), 0);
    EXPECT_GT(bobbies.GetCapitalValue(TPeriodPos::ppMean), 0.0f);
    const TCapValRow& cows = data.GetRow(0);
    const TCapValRow& heifers = data.GetRow(1);
    EXPECT_EQ(cows.Name, "Cows");
    EXPECT_EQ(heifers.Name, "Heifers");
    EXPECT_FLOAT_EQ(cows.Start.Number, 150.0f);
    EXPECT_GT(cows.Finish.Number, 0.0f);
    EXPECT_GT(cows.Finish.LiveWt, 0.0f);
    // The live weight of a point is that of one animal, not of the mob: 150 cows still show 500.
    EXPECT_FLOAT_EQ(cows.Start.LiveWt, 500.0f);
    EXPECT_FLOAT_EQ(heifers.Start.Number, 50.0f);
    // The heifers keep their row because they were there at the start. Their empty finish has to
    // give zero per head and per kg.
    EXPECT_FLOAT_EQ(heifers.Finish.Number, 0.0f);
    EXPECT_EQ(heifers.Finish.PerHead(), 0.0f);
    EXPECT_EQ(heifers.Finish.PerKg(), 0.0f);

    TMobPeriodSet& shown = herd.cows().MobPeriods().AllUnits().Display();
    // The totals have to be the mob's own capital values at the start and finish positions, so the
    // table and the mob's display set cannot drift apart.
    EXPECT_FLOAT_EQ(cows.Start.Total, shown.GetCapitalValue(TPeriodPos::ppStart));
    EXPECT_FLOAT_EQ(cows.Finish.Total, shown.GetCapitalValue(TPeriodPos::ppFinish));
    EXPECT_GT(cows.Start.Total, 0.0f);
    float change = 0.0f;
    for (int i = 0; i < data.Count(); ++i) change += data.GetRow(i).TotChange();
    EXPECT_FLOAT_EQ(data.TotChange(), change);
    EXPECT_FLOAT_EQ(data.TotStart(), cows.Start.Total + heifers.Start.Total);
}

TEST_F(CapValDataHerd, EnterpriseWithoutMobsGivesAnEmptyTable) {
    auto& empty = static_cast<TEnterprise&>(*herd.plan().Enterprises().AddItem());
    TCapValData data;
    // The stale row proves that a fill empties the table first, even when it then finds nothing to
    // add.
    data.Add().Name = "stale";
    data.FillFromEnterprise(empty);
    EXPECT_EQ(data.Count(), 0);
    EXPECT_EQ(data.TotStart(), 0.0f);
    EXPECT_EQ(data.TotFinish(), 0.0f);
    EXPECT_EQ(data.LongestName(), "");
}

// The mob of the second enterprise comes after all rows of the first, so the order is by
// enterprise and not by name: "Grazers" would otherwise stand before "Heifers".
TEST_F(CapValDataHerd, GroupRowsRunEnterpriseByEnterpriseMobByMob) {
    auto& second = static_cast<TEnterprise&>(*herd.plan().Enterprises().AddItem());
    second.SetName("Runoff");
    TDairy& grazers = LinkedHerd::AddMob(second, "Grazers", false, 22, 20, 400);
    grazers.Events().RefreshSets();
    TSpeciesGroup& dairy = *herd.plan().SpeciesGroups().GetGroup(3);
    ASSERT_EQ(dairy.Count(), 2);
    TCapValData data;
    data.FillFromGroup(dairy);
    std::vector<std::string> names;
    for (int i = 0; i < data.Count(); ++i) names.push_back(data.GetRow(i).Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Cows", "Heifers", "Grazers"}));
    // Twenty grazers at both ends: this mob stays for the whole season, unlike the heifers.
    EXPECT_FLOAT_EQ(data.GetRow(2).Start.Number, 20.0f);
    EXPECT_FLOAT_EQ(data.GetRow(2).Finish.Number, 20.0f);
    // "Heifers" and "Grazers" are equally long; "Heifer Calves" has no row.
    EXPECT_EQ(data.LongestName(), "Heifers");
}

}  // namespace cap_val_data
}  // namespace
}  // namespace verdane::test
