/*
 * Checks the monthly energy table of a mob by working each cell out again from the mob's own
 * periods. Every test calls buildStandard first, because the mobs and the displayed months come
 * from that farm. The fixture keeps one page, which show points at a mob and refreshes before
 * table reads its cells. Demand and number come from the mob periods, intake from the stock
 * periods, and both are matched to a row by month code.
 */
#include "screens/20-dairy/FrameMobDemand1.h"

#include "../22-farm/setup/SetupScreenTestSupport.h"
#include "Common/Calendar.h"
#include "farm/EnterpriseList.h"
#include "herd/Mob.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/DietField.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

class MobEnergy : public SetupFarmTest {
protected:
    TMob& mob(const std::string& name) {
        TMob* found = plan().Enterprises().FindMobByName(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    TFrameMobDemand1& show(TMob& shown) {
        m_view.SetSelObject(&shown);
        m_view.Refresh();
        return m_view;
    }
    RAdudIvaruvGroup& table() { return m_view.FairReport().GetGroups(0); }
    // Runs the number through a report cell, so the expected text gets the report's own rounding
    // and blanks a zero.
    std::string valueText(float value, int decimals) {
        TReportCell cell(&m_view.FairReport());
        cell.Reset();
        cell.Decimals = decimals;
        cell.BlankZero = true;
        cell.SetAsFloat(value);
        return cell.Text();
    }

    TFrameMobDemand1 m_view;
};

TEST_F(MobEnergy, MonthRowsSetDemandBesideIntakeOffTheFarmIncluded) {
    buildStandard();
    EXPECT_EQ(m_view.Title().PageName(), "Energy");
    EXPECT_EQ(m_view.HelpPage(), "mobdemand1");
    EXPECT_EQ(m_view.Title().UID, 299u);
    // The same page is shown for each mob in turn, so cells left over from the previous mob would
    // fail here too.
    for (const char* name : {"Cows", "Heifer Calves", "Heifer Calves off farm"}) {
        SCOPED_TRACE(name);
        TMob& shown = mob(name);
        show(shown);
        const TMonthList& months = display().Months();
        ASSERT_EQ(table().Data().RowCount(), months.Count());
        // The empty first entry lets the array be indexed by column number; column 0 has no width
        // while the mob keeps one name.
        const char* const headers[] = {"", "Date", "Number", "Demand", "Intake"};
        for (int col = 1; col <= 4; ++col)
            EXPECT_EQ(setupCellText(table().ColHeader(), col, 0), headers[col]);
        EXPECT_EQ(askSetupCell(table().ColHeader(), 0, 0)->ColWidth, 0.0);
        TMobPeriodList& mobs = shown.MobPeriods().AllUnits();
        TStockPeriodList& stock = shown.StockPeriods().AllUnits();
        int empty = 0;
        float demandSum = 0.0f;
        float intakeSum = 0.0f;
        for (int row = 0; row < months.Count(); ++row) {
            const TMonth& month = *months.GetMonth(row);
            SCOPED_TRACE(month.ShortCaption());
            EXPECT_EQ(setupCellText(table().Data(), 1, row), month.StartCaption());
            TMobPeriodSet* mobSet = mobs.GetMonthByCode(month.Code(), 0);
            TStockPeriodSet* stockSet = stock.GetMonthByCode(month.Code(), 0);
            ASSERT_TRUE(mobSet && stockSet);
            // A month without animals shows blanks in all three value columns and adds nothing to
            // the sums.
            if (!mobSet->Any()) {
                ++empty;
                for (int col = 2; col <= 4; ++col)
                    EXPECT_EQ(setupCellText(table().Data(), col, row), "");
                continue;
            }
            // Intake includes feed eaten off the farm; the on-farm figure alone would be zero for
            // the grazed-off mob.
            const float intake = stockSet->Data().InclOffFarm().All().Demand().GetTotDMEaten(false);
            demandSum += mobSet->TotalDM();
            intakeSum += intake;
            EXPECT_EQ(setupCellText(table().Data(), 2, row), valueText(mobSet->AvgNumber(), 0));
            EXPECT_EQ(setupCellText(table().Data(), 3, row), valueText(mobSet->TotalDM(), 1));
            EXPECT_EQ(setupCellText(table().Data(), 4, row), valueText(intake, 1));
            EXPECT_EQ(askSetupCell(table().Data(), 3, row)->Alignment, TCellAlignment::caCenter);
        }
        // The calf mobs are born into the season: their first months hold no animals.
        if (std::string(name) != "Cows") {
            EXPECT_GT(empty, 0);
        }
        EXPECT_EQ(setupCellText(table().Total(), 1, 0), "Total");
        // Number is an average per month, so it gets no total.
        EXPECT_EQ(setupCellText(table().Total(), 2, 0), "");
        // The sums are floats added up row by row, so the total may differ by a thousandth plus
        // 0.1: for 20000 that is 20.1.
        EXPECT_NEAR(askSetupCell(table().Total(), 3, 0)->AsFloat(), demandSum,
                    1e-3f * demandSum + 0.1f);
        EXPECT_NEAR(askSetupCell(table().Total(), 4, 0)->AsFloat(), intakeSum,
                    1e-3f * intakeSum + 0.1f);
        EXPECT_GT(intakeSum, 0.0f);
    }
    // The off-farm mob eats nothing on the farm; its intake is what it eats off it.
    TMob& away = mob("Heifer Calves off farm");
    ASSERT_EQ(away.Ownership(), TOwnership::osGrazedOff);
    EXPECT_EQ(away.StockPeriods().AllUnits().Display().Data().OnFarm().All().Demand().GetTotDMEaten(
                  false),
              0.0f);
}

TEST_F(MobEnergy, ARenamedMobGetsTheRotatedNameColumn) {
    buildStandard();
    TMob& cows = mob("Cows");
    const TMonthList& months = display().Months();
    // The new name holds from month 5 on, counted from 0. The first name thus covers rows 0 to 4,
    // a span of 5, and "Herd" starts in row 5.
    cows.Names().SetByCode(months.GetMonth(5)->Code(), "Herd");
    show(cows);
    ASSERT_TRUE(m_view.NameChanges());
    // With a name change, column 0 becomes visible, and "Date" and "Total" move into it, each
    // spanning the name and date columns.
    const auto header = askSetupCell(table().ColHeader(), 0, 0);
    EXPECT_EQ(header->Text(), "Date");
    EXPECT_EQ(header->ColSpan, 2);
    const auto first = askSetupCell(table().Data(), 0, 0);
    EXPECT_TRUE(first->RotateText);
    EXPECT_EQ(first->Text(), "Cows");
    EXPECT_EQ(first->RowSpan, 5);
    EXPECT_EQ(setupCellText(table().Data(), 0, 5), "Herd");
    EXPECT_EQ(setupCellText(table().Total(), 0, 0), "Total");
    EXPECT_EQ(askSetupCell(table().Total(), 0, 0)->ColSpan, 2);
}

TEST_F(MobEnergy, ADairyMobReachesItByPageName) {
    buildStandard();
    TMob& cows = mob("Cows");
    // The page's name is "Energy", so the lower-case request shows that the lookup ignores case.
    EXPECT_EQ(TDisplayFrameController().FrameByName(&cows, -1, "energy"),
              &TFrameMobDemand1::Class());
}

}  // namespace
}  // namespace verdane::test
