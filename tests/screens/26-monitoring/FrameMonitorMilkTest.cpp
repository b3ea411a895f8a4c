/*
 * Checks the milk monitoring grid of a plan against the plan's milk and stock results, then types
 * into cells to see where the values land and how undo reverses them. Actual milk counts for a
 * month only while that month's flag is set; otherwise the best figures equal the model's. The
 * tests lean on that switch, first for editing and clearing and then for the warning when actual
 * and model solids per milker drift apart. Edits reach the plan or the mob at once, but cells and
 * warnings are read after a Refresh.
 */
#include "screens/26-monitoring/FrameMonitorMilk.h"

#include "../18-herd/HerdReportTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "Common/UndoLog.h"
#include "dairy/DairyIntake.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/CompoundField.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Months start at column 3 with June 2020, so these are October 2020 and February 2021. With
// December 2020 as the present month, one lies in the past and the other in the future.
constexpr int MilkOctober = 7;
constexpr int MilkFebruary = 11;

// The standard farm System 2 from June 2020, monitored with December 2020 the present month.
class MonitorMilkTest : public HerdReportTest {
protected:
    MonitorMilkTest() {
        TCalendar& cal = *m_farm.FarmCal();
        cal.SetMonitoring(true);
        cal.SetCurrent1Code(202012);
        UndoLog().Clear();
        // The page gets the plan only once the calendar is in monitoring mode, so its first build
        // already knows past from future months.
        page.SetSelObject(m_farm.Plan());
    }
    ~MonitorMilkTest() override { UndoLog().Clear(); }

    TPlan& plan() { return *m_farm.Plan(); }
    float milked(std::int32_t code) {
        return plan()
            .StockPeriods()
            .AllUnits()
            .GetMonthByCode(code, 0)
            ->Data()
            .OnFarm()
            .NumMilked()
            .Daily();
    }
    // Divides the month's total solids by cow days, giving kg per milker per day: 24800 kg from
    // 400 cows over 31 days is 24800 / 12400 = 2.0. The number milked must be above zero, as
    // nothing here guards the division.
    float perMilker(std::int32_t code, bool isModel) {
        TStockPeriodSet& stock = *plan().StockPeriods().AllUnits().GetMonthByCode(code, 0);
        TMonthMilkData& milk = plan().MilkPeriods().GetMonthByCode(code, 0)->Data();
        const float solids =
            (isModel ? milk.ModelGrossMilk() : milk.BestGrossMilk()).Solids().Total();
        return solids / (stock.Data().OnFarm().NumMilked().Daily() * stock.Days());
    }
    // Actual milk for the month whose solids per milker lie `above` kg over the model's.
    void setActualAbove(std::int32_t code, float above) {
        TStockPeriodSet& stock = *plan().StockPeriods().AllUnits().GetMonthByCode(code, 0);
        const float cowDays = stock.Data().OnFarm().NumMilked().Daily() * stock.Days();
        const float model = perMilker(code, true);
        plan().UseActualNet().SetByMonth(code, 0, true);
        // A first guess: the model's solids entered as net fat, with protein at zero so that fat
        // alone carries the total. The result read back is gross and may differ from what was
        // entered.
        plan().ActualNetFat().SetTotalByMonth(code, 0, model * cowDays);
        plan().ActualNetProtein().SetTotalByMonth(code, 0, 0);
        page.Refresh();
        const float first = perMilker(code, false);
        // Corrects the guess by the gap that remains. With a model of 2.0, a wish for 0.25 above
        // and a first reading of 2.1, it enters 2.0 + (2.25 - 2.1) = 2.15, which reads back as
        // 2.25 if the gap of 0.1 stays the same.
        plan().ActualNetFat().SetTotalByMonth(code, 0,
                                              model * cowDays + (model + above - first) * cowDays);
        page.Refresh();
    }
    std::vector<std::string> warnings() {
        std::vector<std::string> found;
        for (int i = 0; i < page.PanelWarning().Count(); ++i)
            found.push_back(page.PanelWarning().GetWarning(i).Caption);
        return found;
    }

    TFrameMonitorMilk page;
};

TEST_F(MonitorMilkTest, AMonthsCellsAreThePlansStockAndMilkResults) {
    EXPECT_EQ(page.ColCount(), 15);
    EXPECT_EQ(headerCell(page, 0, 0)->ColSpan, 3);
    EXPECT_EQ(headerCell(page, 0, 0)->Text(), "");
    ASSERT_EQ(page.Mobs().size(), 1u);
    // One mob takes one row, row 7, which puts pasture offered at row 8 and its quality at row 9.
    // More mobs would move both down.
    EXPECT_EQ(page.FairReport().GetGroups(0).Data().RowCount(), 10);
    EXPECT_EQ(dataCell(page, 1, 7)->Text(), "Cows");
    EXPECT_EQ(dataCell(page, 0, 0)->Text(), "Milk");
    EXPECT_EQ(dataCell(page, 2, 0)->Text(), "litres");
    const std::int32_t october = 202010;
    // perMilker divides by this number, so a month without milkers would make the checks below
    // meaningless.
    ASSERT_GT(milked(october), 0);
    TMonthMilkData& milk = plan().MilkPeriods().GetMonthByCode(october, 0)->Data();
    // Whole litres, solids per milker to two decimals.
    EXPECT_NEAR(dataCell(page, MilkOctober, 4)->AsFloat(), milk.BestCalfMilk().Litres().Total(),
                0.5);
    EXPECT_EQ(dataCell(page, MilkOctober, 4)->TextColor, TFrameMonitorMilk::ModelColor);
    EXPECT_NEAR(dataCell(page, MilkOctober, 6)->AsFloat(), perMilker(october, true), 0.005);
    // Row 5 is the best estimate and row 6 the model's; no actual milk is entered yet.
    EXPECT_NEAR(dataCell(page, MilkOctober, 5)->AsFloat(), perMilker(october, false), 0.005);
    EXPECT_EQ(dataCell(page, MilkOctober, 6)->Decimals, 2);
    EXPECT_TRUE(dataCell(page, MilkOctober, 6)->Bold);
    // A month without actual milk shows blank and not 0, since 0 is a value the user can enter.
    EXPECT_EQ(dataCell(page, MilkOctober, 0)->Text(), "");
    EXPECT_EQ(dataCell(page, MilkOctober, 0)->TextColor, TFrameMonitorMilk::ActualColor);
    // Future months: no milk or pasture offered edits, quality still.
    EXPECT_TRUE(dataCell(page, MilkOctober, 0).editable());
    EXPECT_TRUE(dataCell(page, MilkOctober, 8).editable());
    EXPECT_FALSE(dataCell(page, MilkFebruary, 0).editable());
    EXPECT_FALSE(dataCell(page, MilkFebruary, 4).editable());
    EXPECT_FALSE(dataCell(page, MilkFebruary, 8).editable());
    EXPECT_EQ(dataCell(page, MilkFebruary, 8)->Text(), "");
    EXPECT_TRUE(dataCell(page, MilkFebruary, 9).editable());
}

TEST_F(MonitorMilkTest, ActualLitresKeepTheirFlagAtZeroAndClearingOneCellClearsAllThree) {
    // Zero is a real entry. The stored total is 0 with or without it, so only the flag tells
    // "entered as nothing" from "not entered", and the cell shows "0" in the one case and blank in
    // the other.
    typeInto(page, MilkOctober, 0, "0");
    // Taken from the first edit, so that undoing to this time later reverses all the edits after
    // it too.
    const double began = UndoLog().GetItem(UndoLog().Count() - 1).Began();
    EXPECT_TRUE(plan().UseActualNet().GetByMonth(202010, 0));
    EXPECT_EQ(plan().ActualNetMilk().GetTotalByMonth(202010, 0), 0.0f);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), "Actual Milk Yield");
    page.Refresh();
    EXPECT_EQ(dataCell(page, MilkOctober, 0)->Text(), "0");
    typeInto(page, MilkOctober, 1, "5000");
    typeInto(page, MilkOctober, 2, "4000");
    page.Refresh();
    // Row 3 adds the two solids typed above: 5000 + 4000.
    EXPECT_EQ(dataCell(page, MilkOctober, 3)->AsInteger(), 9000);
    // The actual solids replace the model's while the flag is set.
    EXPECT_GT(std::fabs(perMilker(202010, false) - perMilker(202010, true)), 0.01f);
    // Emptying the litres alone drops the month's flag, so the solids stop counting as well and
    // the best figure returns to the model's.
    typeInto(page, MilkOctober, 0, "");
    EXPECT_FALSE(plan().UseActualNet().GetByMonth(202010, 0));
    page.Refresh();
    EXPECT_FLOAT_EQ(perMilker(202010, false), perMilker(202010, true));
    EXPECT_EQ(dataCell(page, MilkOctober, 0)->Text(), "");
    // One undo per edit: back to before the first, no actual milk at all.
    m_root.Undo(began);
    UndoLog().Undo(began);
    EXPECT_FALSE(plan().UseActualNet().GetByMonth(202010, 0));
    EXPECT_EQ(plan().ActualNetFat().GetTotalByMonth(202010, 0), 0.0f);
    EXPECT_EQ(plan().ActualNetProtein().GetTotalByMonth(202010, 0), 0.0f);
}

TEST_F(MonitorMilkTest, AQuarterKiloMismatchWarnsExceptInTheFirstMonthWithMilkers) {
    EXPECT_EQ(page.YieldMismatchMonth(), "");
    EXPECT_TRUE(warnings().empty());
    std::vector<TMonth*> withMilkers;
    TMonthList& months = m_farm.FarmCal()->Display()->Months();
    // Collects the months up to the present that have milkers, in display order, so index 0 is the
    // first such month, the one exempt from the warning.
    for (int i = 0; i < months.Count(); ++i)
        if (months.GetMonth(i)->Era() != TMonthEra::meFuture &&
            milked(months.GetMonth(i)->Code()) > 0)
            withMilkers.push_back(months.GetMonth(i));
    ASSERT_GE(withMilkers.size(), 3u);
    setActualAbove(withMilkers[0]->Code(), 0.25f);
    // Confirms that the gap really is there, so the missing warning below comes from the exemption
    // and not from a failed setup.
    EXPECT_NEAR(perMilker(withMilkers[0]->Code(), false) - perMilker(withMilkers[0]->Code(), true),
                0.25f, 1e-3);
    EXPECT_EQ(page.YieldMismatchMonth(), "");
    // The same gap in the third such month must warn; the first month keeps its gap and is still
    // passed over.
    setActualAbove(withMilkers[2]->Code(), 0.25f);
    const std::string caption = withMilkers[2]->AsString3();
    EXPECT_EQ(page.YieldMismatchMonth(), caption);
    EXPECT_EQ(warnings(),
              (std::vector<std::string>{"Uncalibrated Milk Production in " + caption + " "}));
    // A gap of 0.15 is accepted where 0.25 was not, so the limit lies between them.
    setActualAbove(withMilkers[2]->Code(), 0.15f);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(MonitorMilkTest, AGrazedOffMobShowsNoSolidsAndARenamedMobItsNewName) {
    // The cell must hold a figure first, or the blank after the change would prove nothing.
    ASSERT_FALSE(dataCell(page, MilkOctober, 7)->Text().empty());
    cows().SetOwnership(TOwnership::osGrazedOff);
    cows().Names().SetByCode(202006, "Milking Herd");
    page.Refresh();
    EXPECT_EQ(dataCell(page, MilkOctober, 7)->Text(), "");
    // A name of two words is split: the cell's text keeps "Milking" and the second line, kept
    // apart in NameLines2, holds "Herd".
    EXPECT_EQ(dataCell(page, 1, 7)->Text(), "Milking");
    EXPECT_EQ(page.NameLines2().front(), "Herd");
}

TEST_F(MonitorMilkTest, PastureEditsReachTheMobAndOneUndoRestoresThem) {
    TDairyIntake& intake = cows().Intake();
    // The pasture figure is read from the cows' own intake for lactating cows, so the test sees
    // the edit arrive in the mob and not just in the cell.
    const float offered = intake.Past().GetDMRemoved(TDairyState::dsLact, 202010, 0);
    ASSERT_GT(offered, 0);
    typeInto(page, MilkOctober, 8, "9.5");
    const double began = UndoLog().GetItem(UndoLog().Count() - 1).Began();
    EXPECT_NEAR(intake.Past().GetDMRemoved(TDairyState::dsLact, 202010, 0), 9.5f, 1e-4);
    m_root.Undo(began);
    UndoLog().Undo(began);
    EXPECT_NEAR(intake.Past().GetDMRemoved(TDairyState::dsLact, 202010, 0), offered, 1e-4);
    typeInto(page, MilkOctober, 9, "11.5");
    EXPECT_FLOAT_EQ(intake.PastQualActual().GetDailyByMonth(202010, 0), 11.5f);
    page.Refresh();
    // A typed quality turns black, while the next month, not edited, keeps the model's colour; the
    // entry does not spread forward.
    EXPECT_EQ(dataCell(page, MilkOctober, 9)->TextColor, clBlack);
    EXPECT_EQ(dataCell(page, MilkOctober + 1, 9)->TextColor, TFrameMonitorMilk::ModelColor);
}

}  // namespace
}  // namespace verdane::test
