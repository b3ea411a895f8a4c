// The three milk tables headless on the standard farm: the milk report's cells against the stock
// results, the mob-name column, the ten-day rows, the milkers' intake rule and the net milk page's
// actual columns, units and remembered measure.
#include "screens/20-dairy/FrameMilkReport.h"

#include "../23-financial/StatementScreenTestSupport.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoDaily.h"
#include "DairyIntakeTestSupport.h"
#include "console/DataDumpFrame.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/SimpleField.h"
#include "platform/rtl/ProcessState.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The band belongs to the screen's own report, so the reference is good only as long as the screen
// lives.
RAdudIvaruvBand& milkBand(TFrameReport& screen, TBandType type) {
    return *screen.FairReport().GetGroups(0).GetBand(type);
}

std::string milkText(TFrameReport& screen, TBandType type, int col, int row) {
    return statementCellText(milkBand(screen, type), col, row);
}

// A value as a cell with BlankZero shows it.
std::string blankZero(double value, int decimals) {
    // The test is on the value before rounding: an exact zero gives an empty text, while 0.004 to
    // two decimals is still formatted as a number.
    return value == 0 ? "" : statementNumber(value, decimals);
}

// The expected cells are worked out from the farm's own period data and not written as fixed
// numbers. The tests therefore check which field, column and number of decimals a table uses, and
// not the model's results.
class MilkTables : public DairyIntakeTest {
protected:
    TPlan& plan() { return *m_farm.Plan(); }
    int displayMonths() { return cal().Display()->Months().Count(); }
};

// For a mob the table reads the figures that include stock off the farm. Each of the four fields
// has a pair of columns, the daily figure per milker and then the total, and the solids have a
// percentage in column 10 as well.
TEST_F(MilkTables, TheMilkReportOfTheCowsShowsTheirStockFieldsToTheirDecimals) {
    TFrameMilkReport screen;
    screen.SetSelObject(&cows());
    EXPECT_EQ(screen.Title().PageName(), "Milk Production");
    EXPECT_EQ(screen.Title().HelpPage(), "milkprod");
    EXPECT_EQ(screen.Title().UID, 294u);
    // The empty captions stand at columns 3, 5 and 7, the second column of each pair. The list
    // starts at column 1, while the units below start at column 2, hence the different offsets in
    // the two loops.
    const char* const tops[] = {"Month", "Milk",         "", "Milk Fat",
                                "",      "Milk Protein", "", "Milk Solids"};
    const char* const units[] = {"l/hd/d",   "Total l", "kg/hd/d",  "Total kg", "kg/hd/d",
                                 "Total kg", "kg/hd/d", "Total kg", "%"};
    for (int col = 1; col <= 8; ++col)
        EXPECT_EQ(milkText(screen, TBandType::btColHeader, col, 0), tops[col - 1]) << col;
    for (int col = 2; col <= 10; ++col)
        EXPECT_EQ(milkText(screen, TBandType::btColHeader, col, 1), units[col - 2]) << col;
    // The solids caption covers columns 8 to 10, one more than the others, because of the
    // percentage.
    EXPECT_EQ(askStatementCell(milkBand(screen, TBandType::btColHeader), 8, 0)->ColSpan, 3);
    EXPECT_FALSE(askStatementCell(milkBand(screen, TBandType::btColHeader), 2, 1)->Bold);

    ASSERT_EQ(milkBand(screen, TBandType::btData).RowCount(), displayMonths());
    TStockPeriodList& list = cows().StockPeriods().AllUnits();
    bool anyMilk = false;
    for (int row = 0; row < displayMonths(); ++row) {
        const TMonth& month = *cal().Display()->Months().GetMonth(row);
        SCOPED_TRACE(month.AsExcelString());
        EXPECT_EQ(milkText(screen, TBandType::btData, 1, row), month.AsExcelString());
        const TStockSubData& sub = list.GetMonthByCode(month.Code(), 0)->Data().InclOffFarm();
        const TSimpleField* fields[] = {&sub.GrossMilk(), &sub.GrossMilkFat(),
                                        &sub.GrossMilkProtein(), &sub.GrossMilkSolids()};
        for (int i = 0; i < 4; ++i) {
            // Field i fills columns 2 + 2i and 3 + 2i, so protein, with i = 2, is in columns 6 and
            // 7. Litres per head have one decimal, the kilograms per head two, and the totals
            // none.
            EXPECT_EQ(milkText(screen, TBandType::btData, 2 + 2 * i, row),
                      blankZero(fields[i]->DailyPerCurrentMilker(), i == 0 ? 1 : 2));
            EXPECT_EQ(milkText(screen, TBandType::btData, 3 + 2 * i, row),
                      blankZero(fields[i]->Total(), 0));
        }
        // The percentage is kilograms of solids per 100 litres: 88 kg from 1,000 litres gives
        // 8.80. A month without litres would divide by zero, so its cell must be blank.
        const float litres = sub.GrossMilk().Total();
        anyMilk = anyMilk || litres > 0;
        EXPECT_EQ(milkText(screen, TBandType::btData, 10, row),
                  litres > 0 ? blankZero(sub.GrossMilkSolids().Total() * 100.0f / litres, 2) : "");
    }
    // If no month had milk, the blank cells would match blank expectations and the loop would
    // prove nothing.
    EXPECT_TRUE(anyMilk);

    // The total rows read the period that covers the whole display range. Their figures are
    // compared through statementNumber and not blankZero, so a zero would not be expected as a
    // blank here.
    const TStockSubData& range = list.Display().Data().InclOffFarm();
    EXPECT_EQ(milkText(screen, TBandType::btTotal, 1, 0), "Total/hd");
    EXPECT_EQ(milkText(screen, TBandType::btTotal, 1, 1), "Total");
    const TSimpleField* fields[] = {&range.GrossMilk(), &range.GrossMilkFat(),
                                    &range.GrossMilkProtein(), &range.GrossMilkSolids()};
    for (int i = 0; i < 4; ++i) {
        const int col = 2 + 2 * i;
        EXPECT_EQ(milkText(screen, TBandType::btTotal, col, 0),
                  statementNumber(fields[i]->PerMaxMilker(), 0));
        EXPECT_EQ(milkText(screen, TBandType::btTotal, col, 1),
                  statementNumber(fields[i]->Total(), 0));
        // On the total row a figure spreads over its field's columns: two for volume, fat and
        // protein, and three for the solids.
        EXPECT_EQ(askStatementCell(milkBand(screen, TBandType::btTotal), col, 1)->ColSpan,
                  i == 3 ? 3 : 2);
    }
    EXPECT_GT(range.GrossMilkSolids().PerMaxMilker(), 0.0f);
}

// With the plan selected the table takes the on-farm part, where the cows' own table includes the
// stock that is off the farm.
TEST_F(MilkTables, APlanReadsTheOnFarmPartAndAMonthWithoutLitresLeavesThePercentBlank) {
    TFrameMilkReport screen;
    screen.SetSelObject(&plan());
    TStockPeriodList& list = plan().StockPeriods().AllUnits();
    int dryMonths = 0;
    for (int row = 0; row < displayMonths(); ++row) {
        const std::int32_t code = cal().Display()->Months().GetMonth(row)->Code();
        const TStockSubData& sub = list.GetMonthByCode(code, 0)->Data().OnFarm();
        EXPECT_EQ(milkText(screen, TBandType::btData, 3, row),
                  blankZero(sub.GrossMilk().Total(), 0));
        // Months with milk are done at this point; the check below is for the blank percentage
        // alone.
        if (sub.GrossMilk().Total() > 0) continue;
        ++dryMonths;
        EXPECT_EQ(milkText(screen, TBandType::btData, 10, row), "");
    }
    // The herd is dried off over winter.
    EXPECT_GT(dryMonths, 0);
    const TStockSubData& range = list.Display().Data().OnFarm();
    EXPECT_EQ(milkText(screen, TBandType::btTotal, 2, 0),
              statementNumber(range.GrossMilk().PerMaxMilker(), 0));
    EXPECT_EQ(milkText(screen, TBandType::btTotal, 8, 1),
              statementNumber(range.GrossMilkSolids().Total(), 0));
}

// The name column appears only once the mob has more than one name in the display months. Each
// name is then one rotated cell, spread over the rows of the months in which it applies.
TEST_F(MilkTables, AMobRenamedOnceShowsBothNamesRotatedOverTheirMonths) {
    const TMonthList& months = cal().Display()->Months();
    const std::string first = cows().Names().GetMostRecent(months.First()->Code());
    // This loop has to run before the rename, as the new name stays on the cows for the rest of
    // the test. The hidden column is still there, with a width of zero.
    for (const bool isTenDaily : {false, true}) {
        SCOPED_TRACE(isTenDaily);
        TFrameMilkReport single;
        single.TenDaily = isTenDaily;
        single.SetSelObject(&cows());
        EXPECT_FALSE(single.IsNameColumnShown());
        EXPECT_EQ(askStatementCell(milkBand(single, TBandType::btData), 0, 0)->ColWidth, 0.0);
        EXPECT_EQ(milkText(single, TBandType::btData, 0, 0), "");
    }
    // The new name holds from the fifth display month on. With twelve months the names span 4 and
    // 8 rows in the monthly table, and 12 and 24 rows in the ten-day one.
    cows().Names().SetByCode(months.GetMonth(4)->Code(), "Herd B");
    for (const bool isTenDaily : {false, true}) {
        SCOPED_TRACE(isTenDaily);
        const int perMonth = isTenDaily ? 3 : 1;
        TFrameMilkReport screen;
        screen.TenDaily = isTenDaily;
        screen.SetSelObject(&cows());
        ASSERT_TRUE(screen.IsNameColumnShown());
        const auto header = askStatementCell(milkBand(screen, TBandType::btColHeader), 0, 0);
        EXPECT_EQ(header->Text(), "Month");
        EXPECT_EQ(header->ColSpan, 2);
        EXPECT_EQ(header->RowSpan, 2);
        const auto firstName = askStatementCell(milkBand(screen, TBandType::btData), 0, 0);
        EXPECT_EQ(firstName->Text(), first);
        EXPECT_TRUE(firstName->RotateText);
        EXPECT_EQ(firstName->RowSpan, 4 * perMonth);
        EXPECT_EQ(firstName->ColWidth, 0.5);
        const auto second = askStatementCell(milkBand(screen, TBandType::btData), 0, 4 * perMonth);
        EXPECT_EQ(second->Text(), "Herd B");
        EXPECT_TRUE(second->RotateText);
        EXPECT_EQ(second->RowSpan, (months.Count() - 4) * perMonth);
        // Checks a row inside the first name's span, the start of the second month: the name must
        // not be written there again.
        EXPECT_EQ(milkText(screen, TBandType::btData, 0, 1 * perMonth), "");
        // The total's caption moves into the name column.
        const auto total = askStatementCell(milkBand(screen, TBandType::btTotal), 0, 0);
        EXPECT_EQ(total->Text(), "Total/hd");
        EXPECT_EQ(total->ColSpan, 2);
    }
}

TEST_F(MilkTables, TenDayModeTriplesTheRowsAndTheMonthHeaderSwitchesIt) {
    TFrameMilkReport screen;
    screen.SetSelObject(&cows());
    ASSERT_FALSE(screen.TenDaily);
    // The click is made by hand on column 1, the month column, and passed straight to the handler.
    TReportCellID click(&screen.FairReport());
    click.Col = 1;
    screen.MonthHeaderClick(screen.FairReport(), click);
    ASSERT_TRUE(screen.TenDaily);
    ASSERT_EQ(milkBand(screen, TBandType::btData).RowCount(), 3 * displayMonths());
    // MaxRow is the index of the last row and not a count: twelve months make 36 rows and a MaxRow
    // of 35.
    EXPECT_EQ(screen.MaxRow(), 3 * displayMonths() - 1);
    const TMonth& month = *cal().Display()->Months().GetMonth(5);
    // Three rows to a month put the sixth month, index 5, on rows 15 to 17. Its caption is on the
    // first of them and spans all three.
    const auto monthCell = askStatementCell(milkBand(screen, TBandType::btData), 1, 15);
    EXPECT_EQ(monthCell->Text(), month.AsExcelString());
    EXPECT_EQ(monthCell->RowSpan, 3);
    EXPECT_EQ(milkText(screen, TBandType::btData, 1, 16), "");
    // Grey lines close each month's thirds.
    EXPECT_TRUE(askStatementCell(milkBand(screen, TBandType::btData), 4, 15)->Frame.Top.Visible);
    EXPECT_EQ(askStatementCell(milkBand(screen, TBandType::btData), 4, 15)->Frame.Top.Color,
              RGB(128, 128, 128));
    EXPECT_FALSE(askStatementCell(milkBand(screen, TBandType::btData), 4, 16)->Frame.Top.Visible);
    TStockPeriodList& list = cows().StockPeriods().AllUnits();
    for (int third = 1; third <= 3; ++third) {
        const TStockSubData& sub = list.GetMonthByCode(month.Code(), third)->Data().InclOffFarm();
        // Thirds count from 1, so 14 + third gives rows 15, 16 and 17.
        EXPECT_EQ(milkText(screen, TBandType::btData, 3, 14 + third),
                  blankZero(sub.GrossMilk().Total(), 0));
    }
    // The same click switches back, so the handler toggles the mode.
    screen.MonthHeaderClick(screen.FairReport(), click);
    EXPECT_EQ(milkBand(screen, TBandType::btData).RowCount(), displayMonths());
}

// Columns 3 to 5 hold the intake, live weight and condition, and are filled only where the average
// number of lactating animals is above zero. The ten-day rows are used so that the rule is checked
// for each third.
TEST_F(MilkTables, TheMilkersLeaveIntakeWeightAndConditionBlankInAThirdWithoutMilkers) {
    TFrameMilkers screen;
    screen.TenDaily = true;
    screen.SetSelObject(&cows());
    EXPECT_EQ(screen.Title().PageName(), "Milkers Report");
    EXPECT_EQ(screen.Title().UID, 293u);
    EXPECT_EQ(milkBand(screen, TBandType::btTotal).RowCount(), 0);
    EXPECT_EQ(milkText(screen, TBandType::btColHeader, 3, 1), "kgDM/h/d");
    EXPECT_EQ(milkText(screen, TBandType::btColHeader, 10, 0), "MS%");
    TMobPeriodList& periods = cows().MobPeriods().AllUnits();
    int dry = 0;
    int milking = 0;
    for (int row = 0; row < 3 * displayMonths(); ++row) {
        // The screen itself translates a row into its month and third, so the lookup below uses
        // the same period as the row's cells.
        const std::int32_t code = screen.RowMonthCode(row);
        const std::int32_t third = screen.RowSubCode(row);
        // The list hands out the general period set, but the count by lactation state is read from
        // the dairy one. The assertion stops the test if a period is of another kind.
        auto* set = dynamic_cast<TDairyPeriodSet*>(periods.GetMonthByCode(code, third));
        ASSERT_NE(set, nullptr);
        const float lactating = set->GetAvgNumberByState1(TDairyState::dsLact);
        EXPECT_EQ(milkText(screen, TBandType::btData, 2, row), blankZero(lactating, 1));
        if (lactating > 0) {
            ++milking;
            EXPECT_EQ(milkText(screen, TBandType::btData, 4, row), blankZero(set->AvgLiveWt(), 1));
            EXPECT_EQ(milkText(screen, TBandType::btData, 5, row), blankZero(set->AvgBCS(), 2));
            EXPECT_EQ(milkText(screen, TBandType::btData, 3, row),
                      blankZero(set->GetAvgDailyDMPerHead(TEnergyFactor::efTotal), 1));
        } else {
            ++dry;
            for (int col = 3; col <= 5; ++col)
                EXPECT_EQ(milkText(screen, TBandType::btData, col, row), "") << row << " " << col;
        }
    }
    // Both kinds of third must turn up, or one branch of the loop would never have been checked.
    EXPECT_GT(dry, 0);
    EXPECT_GT(milking, 0);
}

// The monthly intake is an average weighted by days. Thirds of 10, 10 and 11 days at 20, 18 and 16
// kg give 556 / 31 = 17.94, where a plain mean gives 18.
TEST_F(MilkTables, TheMilkersMonthlyIntakeIsTheDietsDMEatenOverTheThirdsWithAnimals) {
    TFrameMilkers screen;
    screen.SetSelObject(&cows());
    TMobPeriodList& periods = cows().MobPeriods().AllUnits();
    int checked = 0;
    for (int row = 0; row < displayMonths(); ++row) {
        const std::int32_t code = screen.RowMonthCode(row);
        // Months for which this returns false are passed over; the count after the loop makes sure
        // that at least one month was compared.
        if (!cows().GetZevareCountry(code, false)) continue;
        double eaten = 0;
        double days = 0;
        for (int third = 1; third <= 3; ++third) {
            TMobPeriodSet* set = periods.GetMonthByCode(code, third);
            // A third without animals adds neither feed nor days. Counting its days would pull the
            // average down: 20 and 18 kg over two thirds of 10 days must give 19, not a figure
            // spread over the whole month.
            if (!set->Any()) continue;
            eaten += static_cast<double>(
                         cows().Intake().Diet().GetDMEaten(TDairyState::dsLact, code, third)) *
                     set->Days();
            days += set->Days();
        }
        ASSERT_GT(days, 0);
        EXPECT_FLOAT_EQ(screen.IntakePerHead(row), static_cast<float>(eaten / days));
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// Adds a lookup of the plan's milk for a whole month, sub code 0, which is the period behind a row
// of the monthly table.
class NetMilk : public MilkTables {
protected:
    TMonthMilkData& milk(std::int32_t code) {
        return plan().MilkPeriods().GetMonthByCode(code, 0)->Data();
    }
};

// Columns 3 to 5 are the model's and 6 to 8 the actuals in the same order, so an actual column is
// compared with the one three to its left. The farm is selected here, while the expected figures
// come from its plan.
TEST_F(NetMilk, WithoutActualsTheActualColumnsShowTheModelInGreyAndTurnBlackOnceEntered) {
    TFrameNetMilk2 screen;
    screen.SetSelObject(&m_farm);
    EXPECT_EQ(screen.Title().UID, 325u);
    EXPECT_EQ(screen.Title().HelpPage(), "milk");
    EXPECT_EQ(milkText(screen, TBandType::btColHeader, 3, 0), "Milk Volume Model litres");
    EXPECT_EQ(milkText(screen, TBandType::btColHeader, 6, 0), "Milk Volume Actual litres");
    EXPECT_EQ(milkText(screen, TBandType::btColHeader, 7, 1), "Calves/Penicillin");
    int milked = -1;
    for (int row = 0; row < displayMonths(); ++row) {
        const std::int32_t code = screen.RowMonthCode(row);
        TMonthMilkData& data = milk(code);
        SCOPED_TRACE(code);
        EXPECT_EQ(milkText(screen, TBandType::btData, 2, row), blankZero(data.GetDenom('N'), 0));
        for (int col = 6; col <= 8; ++col) {
            const auto cell = askStatementCell(milkBand(screen, TBandType::btData), col, row);
            EXPECT_EQ(cell->Text(), milkText(screen, TBandType::btData, col - 3, row));
            EXPECT_EQ(cell->TextColor, RGB(128, 128, 128));
        }
        // Remembers the first month with modelled net milk. The loop goes on after that, as the
        // grey text is checked for each month.
        if (milked < 0 && data.ModelNetMilk().Litres().Total() > 0) milked = row;
    }
    ASSERT_GE(milked, 0);

    const std::int32_t code = screen.RowMonthCode(milked);
    // Sets the flag for the whole month and for each of its thirds. The plan is changed directly
    // and not through the screen, so the Refresh is needed before the cells are read again.
    for (int third = 0; third <= 3; ++third) plan().UseActualNet().SetByMonth(code, third, true);
    screen.Refresh();
    for (int col : {6, 8})
        EXPECT_EQ(askStatementCell(milkBand(screen, TBandType::btData), col, milked)->TextColor,
                  clBlack);
    // Column 7, the milk for calves and penicillin, stays grey: the flag set above is for the net
    // milk alone. The month after it stays grey too, so one month's flag does not colour the next.
    EXPECT_EQ(askStatementCell(milkBand(screen, TBandType::btData), 7, milked)->TextColor,
              RGB(128, 128, 128));
    EXPECT_EQ(askStatementCell(milkBand(screen, TBandType::btData), 6, milked + 1)->TextColor,
              RGB(128, 128, 128));
}

TEST_F(NetMilk, DailyPerCowLeavesTheTotalRowAsTotals) {
    TFrameNetMilk2 screen;
    screen.SetSelObject(&plan());
    EXPECT_EQ(screen.btnUnits().Caption(), "Total");
    // Reads the total row while the units are still totals, as the unit click below changes the
    // same screen. Index 0 is column 2, hence the col - 2 later.
    const std::vector<std::string> totals = [&] {
        std::vector<std::string> row;
        for (int col = 2; col <= 8; ++col)
            row.push_back(milkText(screen, TBandType::btTotal, col, 0));
        return row;
    }();
    TMonthMilkData& range = plan().MilkPeriods().Display().Data();
    // The range's denominator is asked for with 'X', while the month rows in the test above use
    // 'N'.
    EXPECT_EQ(totals[0], statementNumber(range.GetDenom('X'), 0));
    EXPECT_EQ(totals[1], statementNumber(range.ModelGrossMilk().Litres().Total(), 0));
    screen.itmUnitsClick(screen.mnuUnits().Item(1));
    EXPECT_EQ(screen.View(), 1);
    EXPECT_EQ(screen.btnUnits().Caption(), "Daily Per Cow");
    for (int col = 2; col <= 8; ++col)
        EXPECT_EQ(milkText(screen, TBandType::btTotal, col, 0),
                  totals[static_cast<std::size_t>(col - 2)]);
    for (int row = 0; row < displayMonths(); ++row) {
        TMonthMilkData& data = milk(screen.RowMonthCode(row));
        // The daily figure divides by the same 'N' denominator as column 2 of the month rows.
        // Volume per cow has one decimal; the solids further down have two.
        EXPECT_EQ(milkText(screen, TBandType::btData, 3, row),
                  blankZero(data.ModelGrossMilk().Litres().GetByCode1('N', true), 1));
    }
    // The measure is changed while the daily unit is on, so the loop below checks both choices
    // together. The column caption also changes its unit from litres to kg.
    screen.itmMeasureClick(screen.mnuMeasure().Item(3));
    EXPECT_EQ(screen.btnMeasure().Caption(), "Solids");
    EXPECT_EQ(milkText(screen, TBandType::btColHeader, 3, 0), "Milk Solids Model kg");
    for (int row = 0; row < displayMonths(); ++row) {
        TMonthMilkData& data = milk(screen.RowMonthCode(row));
        EXPECT_EQ(milkText(screen, TBandType::btData, 5, row),
                  blankZero(data.ModelNetMilk().Solids().GetByCode1('N', true), 2));
    }
}

TEST_F(NetMilk, TheMeasureOutlivesTheViewAndTheUnitsStartAtTotal) {
    // The measure is remembered outside the screen, so this test needs it at its default when it
    // starts. A measure picked earlier in the same process, such as the solids in the test above,
    // must have been reset by then.
    EXPECT_EQ(LastNetMilkPart(), TMilkPart::mpVolume);
    {
        TFrameNetMilk2 screen;
        screen.SetSelObject(&plan());
        screen.itmMeasureClick(screen.mnuMeasure().Item(1));
        // The first screen changes both choices and is destroyed at the end of the block, so what
        // the next one starts with cannot come from a living screen: the fat is kept, and the
        // units are back at item 0.
        screen.itmUnitsClick(screen.mnuUnits().Item(1));
        EXPECT_EQ(screen.Part(), TMilkPart::mpFat);
    }
    TFrameNetMilk2 next;
    next.SetSelObject(&plan());
    EXPECT_EQ(next.Part(), TMilkPart::mpFat);
    EXPECT_EQ(next.btnMeasure().Caption(), "Fat");
    EXPECT_EQ(next.View(), 0);
    EXPECT_EQ(next.btnUnits().Caption(), "Total");
    // The reset brings back the volume for new screens, which shows that the remembered measure is
    // part of the process state. It also keeps the fat chosen here from reaching a later test.
    ResetAllProcessState();
    EXPECT_EQ(TFrameNetMilk2().Part(), TMilkPart::mpVolume);
}

}  // namespace
}  // namespace verdane::test
