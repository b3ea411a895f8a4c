/*
 * Checks the minimum cover report, whose table shows for each month a ratio of two stock totals
 * and a daily value per head. The view takes its stock periods from the object it is given, and
 * the expected figures are computed here from the same list. For a mob the table can gain a column
 * of names, which appears only when the name changes within the months shown.
 */
#include "screens/21-pasture/reports/FrameMinCover.h"

#include "../growth/GrowthScreenTestSupport.h"
#include "Common/Calendar.h"
#include "Common/MonthCodeSeries.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/DietField.h"
#include "model/IntakeField.h"

#include <string>
#include <vector>

namespace verdane::test {
namespace {

RAdudIvaruvBand& minCoverTable(TFrameMinCover& view, TBandType type) {
    return *view.FairReport().GetGroups(TFrameMinCover::TableGroup).GetBand(type);
}

class MinCoverOnSystem2 : public GrowthSystem2 {
protected:
    // Relies on the generated farm having at least one enterprise with a mob; its first mob is
    // named "Cows".
    TMob& cows() { return *plan().Enterprises().GetEnterprise(0)->Mobs().GetMob(0); }
};

TEST_F(MinCoverOnSystem2, EachMonthIsMinCovOverTheDryMatterEatenAndKPerHeadPerDay) {
    TFrameMinCover view;
    view.SetSelObject(&m_farm);
    TStockPeriodList& stock = plan().StockPeriods().AllUnits();
    ASSERT_EQ(view.StockPeriods(), &stock);
    const TMonthList& months = m_farm.FarmCal()->Display()->Months();
    RAdudIvaruvBand& data = minCoverTable(view, TBandType::btData);
    ASSERT_EQ(data.RowCount(), months.Count());
    // Months without intake expect 0, so a farm that ate nothing would pass the whole loop. This
    // flag makes sure the ratio was tested at least once.
    bool anyEaten = false;
    for (int row = 0; row < months.Count(); ++row) {
        const TMonth& month = *months.GetMonth(row);
        SCOPED_TRACE(month.Code());
        TStockSubData& all = stock.GetMonthByCode(month.Code(), 0)->Data().InclOffFarm();
        const float eaten = all.All().Demand().Total().Eaten().DM().Total();
        // A month with nothing eaten gives 0 instead of a division by zero. Otherwise a MinCov
        // total of 3,600,000 over 2,000 eaten gives 1800, compared below as a whole number.
        const float expected = eaten == 0.0f ? 0.0f : all.MinCov().Total() / eaten;
        anyEaten = anyEaten || eaten > 0.0f;
        EXPECT_EQ(growthCellText(data, 1, row), month.ShortCaption());
        EXPECT_NEAR(askGrowthCell(data, 2, row)->AsFloat(), expected, 0.51);
        const auto k = askGrowthCell(data, 3, row);
        EXPECT_EQ(k->Decimals, 5);
        // Just over half of the fifth decimal, in line with the five decimals the cell shows.
        EXPECT_NEAR(k->AsFloat(), all.DMK().DailyPerHead(), 0.000006);
    }
    EXPECT_TRUE(anyEaten);
}

TEST_F(MinCoverOnSystem2, AMobWhoseNameChangesGetsTheNameColumnAndALineAtTheChange) {
    TFrameMinCover view;
    view.SetSelObject(&cows());
    EXPECT_FALSE(view.DynamicMobName());
    EXPECT_TRUE(view.NameChangeMonths().empty());
    RAdudIvaruvBand& data = minCoverTable(view, TBandType::btData);
    // While the name stays the same, the column is still there, but with no width and no text.
    EXPECT_EQ(askGrowthCell(data, 0, 0)->ColWidth, 0.0);
    EXPECT_EQ(growthCellText(data, 0, 0), "");

    // November 2020 is the sixth month from June, hence row 5. The name is changed in the mob's
    // own data, so the view needs a Refresh to see it.
    cows().Names().SetByCode(202011, "Milkers");
    view.Refresh();
    ASSERT_TRUE(view.DynamicMobName());
    EXPECT_EQ(view.NameChangeMonths(), std::vector<int>{5});
    const auto first = askGrowthCell(data, 0, 0);
    EXPECT_EQ(first->ColWidth, 0.5);
    EXPECT_EQ(first->Text(), "Cows");
    EXPECT_TRUE(first->RotateText);
    // The spans fill the year: "Cows" takes rows 0 to 4 and "Milkers" rows 5 to 11, which makes 5
    // + 7 = 12. Rows inside a span, such as row 3, give no text.
    EXPECT_EQ(first->RowSpan, 5);
    EXPECT_EQ(growthCellText(data, 0, 3), "");
    const auto renamed = askGrowthCell(data, 0, 5);
    EXPECT_EQ(renamed->Text(), "Milkers");
    EXPECT_EQ(renamed->RowSpan, 7);
    // The heading reaches over the name column and the month column beside it.
    EXPECT_EQ(askGrowthCell(minCoverTable(view, TBandType::btColHeader), 0, 0)->ColSpan, 2);
}

TEST_F(MinCoverOnSystem2, APlanWithAUnitSelectedReportsTheWholePlan) {
    TFrameMinCover view;
    view.SetSelUnit(0);
    view.SetSelObject(&plan());
    // The chosen unit has no effect on this report, unlike the cover report, which switches to the
    // unit's land list.
    EXPECT_EQ(view.StockPeriods(), &plan().StockPeriods().AllUnits());
}

TEST_F(MinCoverOnSystem2, TheChosenTabReopens) {
    {
        TFrameMinCover view;
        EXPECT_EQ(view.FairReport().SelGroup(), 0);
        view.FairReport().SetSelGroup(TFrameMinCover::TableGroup);
    }
    // Made after the first view is gone, so its group has to come from the stored choice.
    TFrameMinCover next;
    EXPECT_EQ(next.FairReport().SelGroup(), TFrameMinCover::TableGroup);
}

}  // namespace
}  // namespace verdane::test
