/*
 * Checks that the model days table has one row for each day of the farm's run and that the cells
 * repeat the values of the matching day record. The view is given the farm first, then a second
 * view is given the plan, and both must show the same number of rows.
 */
#include "screens/21-pasture/growth/FrameModelDays.h"

#include "Common/Calendar.h"
#include "GrowthScreenTestSupport.h"
#include "pasture/FarmDayList.h"
#include "pasture/PastureModel.h"
#include "platform/rtl/FormatDateTime.h"

namespace verdane::test {
namespace {

using ModelDaysOnSystem2 = GrowthSystem2;

TEST_F(ModelDaysOnSystem2, OneRowPerModelDayEqualToItsRecord) {
    TFrameModelDays view;
    view.SetSelObject(&m_farm);
    ASSERT_EQ(view.Plan(), &plan());
    RAdudIvaruvBand& data = view.FairReport().GetGroups(0).Data();
    TFarmDayList& days = plan().Model().Days();
    const int runDays = m_farm.FarmCal()->Run()->Days();
    ASSERT_TRUE(runDays == 365 || runDays == 366) << runDays;
    // Table and day list have the same length, so a row number can serve as the index into the
    // days below.
    ASSERT_EQ(data.RowCount(), runDays);
    ASSERT_EQ(days.Count(), runDays);
    // Every seventh row is enough of a sample: 0, 7 and so on up to 364.
    for (int row = 0; row < data.RowCount(); row += 7) {
        SCOPED_TRACE(row);
        const TFarmDay& day = days.GetDay(row);
        EXPECT_EQ(growthCellText(data, 0, row), FormatDateTime("dd mmm yy", day.FDate));
        const float expected[] = {day.FGrowthRate1,  day.GrossGrowth1(), day.NetGrowth1(),
                                  day.GrowthRate2(), day.GrossGrowth2(), day.NetGrowth2(),
                                  day.Decay2()};
        // Column 0 is the date, so column 1 goes with expected[0]. The tolerance allows for a
        // value rounded to one decimal, which is at most 0.05 off.
        for (int col = 1; col <= 7; ++col)
            EXPECT_NEAR(askGrowthCell(data, col, row)->AsFloat(), expected[col - 1], 0.051);
    }
    TFrameModelDays byPlan;
    byPlan.SetSelObject(&plan());
    EXPECT_EQ(byPlan.RowCount(), runDays);
    EXPECT_EQ(growthCellText(byPlan.FairReport().GetGroups(0).ColHeader(), 7, 0), "Decay %");
}

}  // namespace
}  // namespace verdane::test
