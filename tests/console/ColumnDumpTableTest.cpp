/*
 * Cuts a run of months into dump rows at each interval, and checks the columns' marks, headers,
 * widths and values and the axis drawn from them. The row tests need no results, just a farm whose
 * calendar is set, and they build a new row list at each call. The column tests put text cells
 * straight into the columns, as values are held as text and read back as numbers. The axis figures
 * depend on one another: the gap and the range give the label indices, and these with the format
 * give the label texts and their width.
 */
#include "console/ColumnDumpTable.h"

#include "Common/Calendar.h"
#include "farm/Farm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

// A farm whose run starts in June 2020 and lasts `months` months.
struct RunRange {
    explicit RunRange(int months) {
        farm.Cal()->Run()->SetStart1Code(202006);
        farm.Cal()->Run()->SetCount(months);
    }
    // Builds from the calendar as it stands at the call, so a test can move the start between
    // calls and gets rows for the new range.
    TColumnDumpRowList rows(TColumnDumpInterval interval) {
        TColumnDumpRowList list;
        list.Build(*farm.Cal(), interval);
        return list;
    }
    TFarm farm{nullptr};
};

TEST(ColumnDumpRows, EveryIntervalCutsTheRunRange) {
    RunRange run(12);
    const TColumnDumpRowList monthly = run.rows(TColumnDumpInterval::ciMonthly);
    ASSERT_EQ(monthly.Count(), 12);
    EXPECT_EQ(monthly.GetRow(0).Caption, "Jun 2020");
    EXPECT_EQ(monthly.GetRow(0).Days(), 30);
    EXPECT_EQ(monthly.GetRow(11).Caption, "May 2021");

    const TColumnDumpRowList tenDaily = run.rows(TColumnDumpInterval::ciTenDaily);
    // Each month gives two thirds of ten days and a last one with the days that remain, so 12
    // months give 36 rows.
    ASSERT_EQ(tenDaily.Count(), 36);
    EXPECT_EQ(tenDaily.GetRow(0).Caption, "1-10 Jun 2020");
    EXPECT_EQ(tenDaily.GetRow(1).Caption, "11-20 Jun 2020");
    EXPECT_EQ(tenDaily.GetRow(2).Caption, "21-30 Jun 2020");
    EXPECT_EQ(tenDaily.GetRow(0).Days(), 10);
    // End dates are inclusive, so the next row starts one day after; 21 to 28 February likewise
    // counts 8 days.
    EXPECT_EQ(tenDaily.GetRow(1).StartDate, tenDaily.GetRow(0).EndDate + 1);
    // February 2021 is the ninth month: its last third ends on the 28th.
    EXPECT_EQ(tenDaily.GetRow(8 * 3 + 2).Caption, "21-28 Feb 2021");
    EXPECT_EQ(tenDaily.GetRow(8 * 3 + 2).Days(), 8);

    const TColumnDumpRowList daily = run.rows(TColumnDumpInterval::ciDaily);
    ASSERT_EQ(daily.Count(), 365);
    EXPECT_EQ(daily.GetRow(0).Caption, "01 Jun 2020");
    EXPECT_EQ(daily.GetRow(364).Caption, "31 May 2021");

    const TColumnDumpRowList annual = run.rows(TColumnDumpInterval::ciAnnually);
    ASSERT_EQ(annual.Count(), 1);
    EXPECT_EQ(annual.GetRow(0).Caption, "Jun 2020 - May 2021");
    EXPECT_EQ(annual.GetRow(0).Days(), 365);
    EXPECT_EQ(annual.GetRow(0).EndDate, daily.GetRow(364).EndDate);
}

TEST(ColumnDumpRows, LastYearOfAnUnevenRunEndsWithTheRun) {
    // Eighteen months give one full year and a second row of the six months left over, which must
    // stop at the run's end and not at a full year.
    RunRange run(18);
    const TColumnDumpRowList annual = run.rows(TColumnDumpInterval::ciAnnually);
    ASSERT_EQ(annual.Count(), 2);
    EXPECT_EQ(annual.GetRow(1).Caption, "Jun 2021 - Nov 2021");
    EXPECT_EQ(annual.GetRow(1).EndDate, run.farm.Cal()->Run()->EndDateInt());
    // A leap February gives a 29-day last third.
    RunRange leap(12);
    // Twelve months from February 2023 end with January 2024, whose last third is row 35 and has
    // 11 days. Starting in February 2024 puts the leap month first, so its last third is row 2 and
    // the run has 366 days.
    leap.farm.Cal()->Run()->SetStart1Code(202302);
    EXPECT_EQ(leap.rows(TColumnDumpInterval::ciTenDaily).GetRow(12 * 3 - 1).Caption,
              "21-31 Jan 2024");
    leap.farm.Cal()->Run()->SetStart1Code(202402);
    EXPECT_EQ(leap.rows(TColumnDumpInterval::ciTenDaily).GetRow(2).Caption, "21-29 Feb 2024");
    EXPECT_EQ(leap.rows(TColumnDumpInterval::ciDaily).Count(), 366);
}

TEST(ColumnDumpCols, SymbolsHeadersAndValues) {
    TColumnDumpColList cols;
    std::string symbols;
    // Twelve signs are given out in the order the columns are added, and then letters follow, so
    // the 13th and 14th columns get "a" and "b".
    for (int i = 0; i < 14; ++i) symbols += cols.Add().Symbol;
    EXPECT_EQ(symbols, "o#~^@x-%$!&=ab");
    TColumnDumpCol& caption = cols.AddHeader();
    EXPECT_EQ(caption.Symbol, '.');
    // The header column goes to the front although it was added last, which shifts the index of
    // the columns already there.
    EXPECT_EQ(&cols.GetColumn(0), &caption);

    TColumnDumpCol col;
    col.Header = "Land.area.graze";
    col.Rows = {"12.5", "xyz not found", "-3", "123456789"};
    col.SplitHeader();
    EXPECT_EQ(col.HeaderRows, (std::vector<std::string>{"Land", "area", "graze"}));
    // The width is that of the longest header part or cell: "xyz not found" has 13 characters,
    // more than the 9 of "123456789".
    EXPECT_EQ(col.MaxWidth, 13);
    EXPECT_EQ(col.CamelCaseHeader(), "land.area.graze");
    EXPECT_EQ(col.Legend(), ". Land.area.graze");
    EXPECT_FLOAT_EQ(col.GetValue(0), 12.5f);
    // A cell of words counts as 0, so the smallest value here is the -3 of a real cell.
    EXPECT_FLOAT_EQ(col.GetValue(1), 0.0f);
    EXPECT_FLOAT_EQ(col.MaxValue(), 123456789.0f);
    EXPECT_FLOAT_EQ(col.MinValue(), -3.0f);

    TColumnDumpCol plain;
    plain.Header = "xyz";
    plain.SplitHeader();
    EXPECT_EQ(plain.HeaderRows, std::vector<std::string>{"xyz"});
    EXPECT_EQ(plain.MaxWidth, 3);
    EXPECT_EQ(plain.CamelCaseHeader(), "xyz");
    EXPECT_FLOAT_EQ(plain.MaxValue(), 0.0f);
}

TEST(ColumnDumpCols, TheAxisFollowsTheValueRange) {
    // Top and bottom are label indices, and a label's value is its index times the gap. For 0 to
    // 950 with a gap of 200, 950 / 200 is rounded up to 5, so the axis ends at 1000. For -5 to 12
    // with a gap of 10, the indices 2 and -1 give 20 and -10. Columns that lie wholly below zero
    // still get a top index of 0. The width is that of the longest label with a space on either
    // side, as in " -10.0 " with 7.
    const struct Case {
        const char* name;
        std::vector<std::vector<std::string>> columns;
        float gap;
        std::int64_t top;
        std::int64_t bottom;
        const char* format;
        int width;
        const char* topLabel;
        const char* bottomLabel;
    } cases[] = {
        {"0 to 950 doubles the gap", {{"0", "950"}}, 200, 5, 0, "0", 6, " 1000 ", "    0 "},
        {"-5 to 12 over two columns",
         {{"-5", "3"}, {"12"}},
         10,
         2,
         -1,
         "0.0",
         7,
         "  20.0 ",
         " -10.0 "},
        {"small values", {{"0.02", "0.35"}}, 0.1f, 4, 0, "0.000", 7, " 0.400 ", " 0.000 "},
        {"every value the same negative number takes a gap of 1",
         {{"-3", "-3"}},
         1,
         0,
         -3,
         "0.00",
         7,
         "  0.00 ",
         " -3.00 "},
        {"no values", {}, 1, 0, 0, "0.00", 6, " 0.00 ", " 0.00 "},
        {"text cells read 0", {{"abc", "land not found"}}, 1, 0, 0, "0.00", 6, " 0.00 ", " 0.00 "},
        {"a negative maximum", {{"-40", "-10"}}, 10, 0, -4, "0.0", 7, "   0.0 ", " -40.0 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TColumnDumpColList cols;
        for (const auto& cells : c.columns) cols.Add().Rows = cells;
        EXPECT_FLOAT_EQ(cols.AxisLabelGap(), c.gap);
        EXPECT_EQ(cols.AxisLabelMaxIndex(), c.top);
        EXPECT_EQ(cols.AxisLabelMinIndex(), c.bottom);
        EXPECT_EQ(cols.AxisLabelFormat(), c.format);
        EXPECT_EQ(cols.AxisLabelWidth(), c.width);
        EXPECT_EQ(cols.GetAxisLabel(c.top), c.topLabel);
        EXPECT_EQ(cols.GetAxisLabel(c.bottom), c.bottomLabel);
        // The blank stands beside the lines without a label, so it must be as wide as the labels
        // or the axis would not line up.
        EXPECT_EQ(cols.AxisLabelBlank(), std::string(static_cast<std::size_t>(c.width), ' '));
    }
}

}  // namespace
}  // namespace verdane
