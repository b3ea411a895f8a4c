/*
 * Checks the figures a species group derives: its money, summed month by month from its
 * enterprises, and the denominators that GetDenom picks by letter. Money and stock are entered by
 * hand and marked intact, so reading them does not start a fill that would replace them.
 * Enterprises must have their species before the groups are touched and read.
 */
#include "EnterpriseMoneyTestSupport.h"
#include "farm/SpeciesGroupList.h"

namespace verdane::test {
namespace {

class SpeciesGroupResultsTest : public EnterpriseMoneyFixture {
protected:
    // The species value is used directly as the group index, so the enum and the list of groups
    // must keep the same order.
    TSpeciesGroup& group(TSpecies species) {
        return *plan().SpeciesGroups().GetGroup(static_cast<int>(species));
    }
    // An enterprise of the species without a contract whose one mob sells store stock for the
    // amount in every run month.
    TEnterprise& addSelling(TSpecies species, float store) {
        TEnterprise& enterprise = addEnterprise();
        enterprise.SetSpecies(species);
        enterprise.SetMilkContract(nullptr);
        TStockFinancialPeriodList& money = addMob(enterprise).FinancialPeriods();
        for (int i = 0; i < cal().Run()->Months().Count(); ++i) {
            TStockFinancialPeriod& period = money.Add();
            period.SetStartDate(runMonth(i).StartDateInt());
            period.SetEndDate(runMonth(i).EndDateInt());
            period.Data().Store().AddValue2(store, 0.0f, 100.0f);
        }
        // The sets are rebuilt once all periods have their dates and amounts, and only then is the
        // list declared intact.
        money.RefreshSets();
        money.SetIntact(true);
        money.SetOnFill({});  // the hand-made money stands in for the mob's own fill
        return enterprise;
    }
};

TEST_F(SpeciesGroupResultsTest, AGroupsMoneyIsItsEnterprisesMoneyMonthByMonth) {
    addSelling(TSpecies::spDairy, 40.0f);
    addSelling(TSpecies::spBeef, 1000.0f);
    addSelling(TSpecies::spDairy, 60.0f);
    // Makes the groups sort the enterprises anew, now that each has its final species.
    plan().SpeciesGroups().Touch();
    TStockFinancialPeriodList& dairy = group(TSpecies::spDairy).FinancialPeriods();
    ASSERT_EQ(dairy.Count(), 12);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dairy.GetPeriod(i)->StartDateInt(), runMonth(i).StartDateInt());
        // The two dairy enterprises give 40 + 60 = 100 in each month; the 1000 of the beef
        // enterprise stays out.
        EXPECT_FLOAT_EQ(dairy.GetPeriod(i)->Data().Store().Dollars(), 100.0f);
    }
    EXPECT_FLOAT_EQ(
        group(TSpecies::spBeef).FinancialPeriods().GetPeriod(3)->Data().Store().Dollars(), 1000.0f);
    // A group without enterprises still has its monthly periods, with zero money in them.
    EXPECT_EQ(group(TSpecies::spSheep).FinancialPeriods().GetPeriod(3)->Data().Store().Dollars(),
              0.0f);
}

TEST_F(SpeciesGroupResultsTest, DenominatorsByCode) {
    addEnterprise();
    TStockPeriodList& stock = group(TSpecies::spDairy).StockPeriods().AllUnits();
    TStockPeriod& period = stock.Add();
    period.SetStartDate(runMonth(1).StartDateInt());
    period.SetEndDate(runMonth(1).EndDateInt());
    // Totals are head times days: 120 x 31 = 3720 over the 31 days of the month gives 120 a day.
    // The 150 including stock off the farm differs on purpose, so 'H' shows which of the two it
    // uses.
    period.Data().OnFarm().All().Number().SetAllTotals(120.0f * 31);
    period.Data().InclOffFarm().All().Number().SetAllTotals(150.0f * 31);
    stock.RefreshSets();
    // Keeps the group from merging its enterprises' stock over these numbers.
    stock.SetIntact(true);
    const std::int32_t first = runMonth(1).StartDateInt();
    const std::int32_t last = runMonth(1).EndDateInt();
    const struct {
        TSpecies species;
        char code;
        float expected;
    } rows[] = {{TSpecies::spDairy, 'S', 0}, {TSpecies::spDairy, 'B', 0},
                {TSpecies::spDairy, 'D', 0}, {TSpecies::spDairy, 'H', 120},
                {TSpecies::spDairy, 'T', 1}, {TSpecies::spSheep, 'T', 1},
                {TSpecies::spDeer, 'T', 1},  {TSpecies::spSheep, 'S', 0},
                {TSpecies::spDairy, 'Q', 0}, {TSpecies::spBeef, 'H', 0}};
    // 'T' is 1 even for a group without enterprises. 'H' is 0 for beef, which has no stock, and
    // the other letters give 0 even where there is stock.
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(row.species) << " " << row.code);
        EXPECT_FLOAT_EQ(group(row.species).GetDenom(row.code, first, last, -1), row.expected);
    }
}

}  // namespace
}  // namespace verdane::test
