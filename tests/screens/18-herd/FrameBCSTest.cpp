// The condition score pages: one object's plot and table, and the comparison of open farms.
#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "HerdReportTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/OpenFarmList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotFrame.h"
#include "screens/18-herd/FrameBCSReport.h"
#include "screens/18-herd/FrameCompareBCS.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace verdane::test {
namespace {

using BCSPages = HerdReportTest;

// The comparison colours of the dairy mob's dry, twice-a-day, once-a-day and mean lines.
constexpr int BCSLineColours[] = {0, 1, 2, 3};

// The lines the plot cell draws on screen, over a box of 700 by 430 pixels.
RecordingCanvas drawnBCSPlot(TFrameReport& view, void (*draw)(TFrameReport&, TReportCellDraw&)) {
    // Records the drawing calls without a real device, so tests can look at colours and points
    // instead of pixels.
    RecordingCanvas canvas;
    TReportCellDraw cell(&view.FairReport());
    // Reset comes before the fields are set, so it can't undo the values given below.
    cell.Reset();
    cell.Row = 0;
    cell.Col = 0;
    cell.Preview = true;
    cell.Canvas = &canvas;
    cell.Left = 0;
    cell.Top = 0;
    cell.Right = 700;
    cell.Bottom = 430;
    // The function passed in knows the page's real class, which lets one helper serve both kinds
    // of page.
    draw(view, cell);
    return canvas;
}

// Counts line calls and not curves: one series is drawn as many short segments, so tests compare
// with 0 or a lower bound.
int bcsLinesIn(const RecordingCanvas& canvas, TColor colour) {
    return static_cast<int>(std::count_if(
        canvas.calls().begin(), canvas.calls().end(), [colour](const RecordingCanvas::Call& call) {
            return call.kind == RecordingCanvas::Kind::Line && call.pen.Color == colour;
        }));
}

// The cast is not checked at run time, so this may be passed only together with a TFrameBCSReport.
void drawBCSReport(TFrameReport& view, TReportCellDraw& cell) {
    static_cast<TFrameBCSReport&>(view).DrawPlotCell(view.FairReport(), cell);
}

// The counterpart for the comparison page; it may be given only a TFrameCompareBCS.
void drawBCSCompare(TFrameReport& view, TReportCellDraw& cell) {
    static_cast<TFrameCompareBCS&>(view).DrawPlotCell(view.FairReport(), cell);
}

TEST_F(BCSPages, TheAxisRunsFromTheLowestPositiveToTheHighestStartScore) {
    TEnterprise& dairy = *m_farm.Plan()->Enterprises().GetEnterprise(0);
    TFrameBCSReport page;
    page.SetSelObject(&dairy);
    TStockPeriodList& periods = dairy.StockPeriods().AllUnits();
    // Each start value lies at the far end of the range, so the first real score replaces it.
    float lowest = 10, highest = 0;
    for (int i = 0; i < periods.Count(); ++i) {
        const float score = periods.GetPeriod(i)->Data().OnFarm().BCS().Start().DailyPerZevare();
        highest = std::max(highest, score);
        // A score of 0 means that there is none in that period. Counting it would pull the axis
        // down to 0.
        if (score > 0) lowest = std::min(lowest, score);
    }
    // Shows that at least one real score was found, so the limits below don't rest on the start
    // values.
    ASSERT_GT(highest, 0);
    ASSERT_LT(lowest, 10);
    // The ends leave a tenth of room: scores from 4.0 to 5.0 would give an axis from 3.6 to 5.5.
    EXPECT_FLOAT_EQ(page.Plot().AxisLeft().MinValue(), 0.9f * lowest);
    EXPECT_FLOAT_EQ(page.Plot().AxisLeft().MaxValue(), 1.1f * highest);

    // An enterprise's one line is sea green; no mob legend.
    EXPECT_GT(bcsLinesIn(drawnBCSPlot(page, drawBCSReport), ComparisonColor(1)), 10);
    // This is the cell where a dairy mob's page has its legend; for an enterprise it stays blank.
    EXPECT_EQ(BandCell(page, 0, TBandType::btData, 6, 1)->Text(), "");

    // The bobby calves are sold young: the cow model runs none of them.
    TFrameBCSReport bobbies;
    bobbies.SetSelObject(&mobNamed("Bobby Calves"));
    // With no score found the search keeps its start values, 10 and 0, which give 0.9 × 10 = 9 and
    // 1.1 × 0 = 0. The minimum is then above the maximum.
    EXPECT_FLOAT_EQ(bobbies.Plot().AxisLeft().MinValue(), 9.0f);
    EXPECT_FLOAT_EQ(bobbies.Plot().AxisLeft().MaxValue(), 0.0f);
}

TEST_F(BCSPages, ADairyMobDrawsALineForEachMilkingStateItHas) {
    TFrameBCSReport page;
    page.SetSelObject(&mobNamed("1-Year Heifers"));
    ASSERT_NE(page.MobPeriods(), nullptr);
    bool anyOAD = false, anyDry = false;
    TMobPeriodSet& periods = page.MobPeriods()->All();
    for (int i = 0; i < periods.Count(); ++i) {
        anyOAD = anyOAD || periods.GetPeriod(i)->OAD().Any();
        anyDry = anyDry || periods.GetPeriod(i)->Dry().Any();
    }
    // These two preconditions give the line counts their meaning: the mob has no once-a-day cows
    // but does have dry ones.
    ASSERT_FALSE(anyOAD);
    ASSERT_TRUE(anyDry);
    const RecordingCanvas canvas = drawnBCSPlot(page, drawBCSReport);
    EXPECT_GT(bcsLinesIn(canvas, ComparisonColor(0)), 0);
    EXPECT_GT(bcsLinesIn(canvas, ComparisonColor(3)), 0);
    // A milking state the mob lacks draws no line at all, not one along zero.
    EXPECT_EQ(bcsLinesIn(canvas, ComparisonColor(2)), 0);
    const char* const legend[] = {"Dry", "TAD", "OAD", "Mean"};
    // The legend names all four lines in rows 1 to 4, even the once-a-day one that is not drawn
    // here.
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(BandCell(page, 0, TBandType::btData, 6, r)->Text(), legend[r - 1]);
}

// The axis takes the mob's four lines in: the dry cows' score runs above the herd's mean.
TEST_F(BCSPages, EveryLineOfTheCowsStaysBetweenTheAxisEnds) {
    TFrameBCSReport page;
    page.SetSelObject(&cows());
    const RecordingCanvas canvas = drawnBCSPlot(page, drawBCSReport);
    // Read after the drawing, so the rectangle belongs to the plot just recorded.
    const TRect& area = page.Plot().PlotRect();
    int lines = 0;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        if (call.kind != RecordingCanvas::Kind::Line) continue;
        const bool isSeries =
            std::any_of(std::begin(BCSLineColours), std::end(BCSLineColours),
                        [&](int i) { return call.pen.Color == ComparisonColor(i); });
        // Passes over lines in other colours, such as those of the axes, which may lie outside the
        // plot area.
        if (!isSeries) continue;
        ++lines;
        for (const TPoint& point : call.points) {
            // Y grows downwards on the canvas, so Top is the smaller bound and Bottom the larger.
            EXPECT_GE(point.Y, area.Top);
            EXPECT_LE(point.Y, area.Bottom);
        }
    }
    // Without a minimum the loop would also pass if no series line had been drawn.
    EXPECT_GT(lines, 100);
}

TEST_F(BCSPages, TheTableGivesTheEndScoreOfEachMonthOrPeriod) {
    TFrameBCSReport page;
    page.SetSelObject(&cows());
    TStockPeriodList& stock = cows().StockPeriods().AllUnits();
    TMonthList& months = m_farm.FarmCal()->Display()->Months();
    EXPECT_EQ(headerCell(page, 1, 0, 1)->Text(), "Body Condition Score");
    EXPECT_EQ(headerCell(page, 1, 1, 1)->Text(), "(end of month)");
    // MaxRow is the last index and not a count: 11 stands for twelve months.
    ASSERT_EQ(page.MaxRow(), 11);
    bool anyScore = false;
    for (int r = 0; r < 12; ++r) {
        SCOPED_TRACE(r);
        // Looks the month up by its code, because the table follows the display calendar, whose
        // row numbers need not match positions in the stock periods.
        const float score = stock.GetMonthByCode(months.GetMonth(r)->Code(), 0)
                                ->Data()
                                .OnFarm()
                                .BCS()
                                .Finish()
                                .DailyPerZevare();
        BandCell cell = dataCell(page, 1, r, 1);
        // A month without a score is left blank instead of showing 0.00.
        if (score == 0) {
            EXPECT_EQ(cell->Text(), "");
            continue;
        }
        anyScore = true;
        EXPECT_EQ(cell->Decimals, 2);
        char text[32];
        // Formatted with the two decimals the cell declares, so the comparison is on the text the
        // user reads.
        std::snprintf(text, sizeof text, "%.2f", score);
        EXPECT_EQ(cell->Text(), text);
    }
    EXPECT_TRUE(anyScore);
    // Setting the flag is not enough; the rows and headings change with Refresh.
    page.TenDaily = true;
    page.Refresh();
    EXPECT_EQ(headerCell(page, 1, 1, 1)->Text(), "(end of period)");
    // Three periods for each of the twelve months.
    EXPECT_EQ(page.FairReport().GetGroups(1).Data().RowCount(), 36);
}

TEST_F(BCSPages, ThePageOpensOnTheGroupTheLastOneClosedOn) {
    {
        TFrameBCSReport first;
        first.SetSelObject(&cows());
        EXPECT_EQ(first.FairReport().SelGroup(), 0);
        // Moves the page from group 0 to group 1. The page must then be destroyed, at the end of
        // this block, before the next one is built.
        first.ClickSubButton(true);
        EXPECT_EQ(first.FairReport().SelGroup(), 1);
    }
    {
        // The group is taken up on construction, before any object has been selected.
        TFrameBCSReport next;
        EXPECT_EQ(next.FairReport().SelGroup(), 1);
        // Each class keeps its own.
        TFrameCompareBCS compare;
        EXPECT_EQ(compare.FairReport().SelGroup(), 0);
    }
    // The remembered group is state of the process, so it outlives the pages and only a reset
    // brings new ones back to group 0.
    ResetAllProcessState();
    TFrameBCSReport afterReset;
    EXPECT_EQ(afterReset.FairReport().SelGroup(), 0);
}

class CompareBCS : public HerdReportTest {
protected:
    // The root owns the new farm and counts it among the open ones. A page already built shows it
    // only after a Refresh.
    TFarm& addFarm(int startYear) {
        TFarm& farm = *m_root.AddFarm();
        TFarmGenerator().FillStandardFarm(farm, 2, false, startYear);
        return farm;
    }
};

TEST_F(CompareBCS, TwoFarmsGetADifferenceColumnAndOneOrThreeNone) {
    addFarm(2020);
    TFrameCompareBCS page;
    page.SetSelObject(&m_root);
    ASSERT_EQ(m_root.Farms().IncludedCount(), 2);
    // One column for the month, one for each of the two farms and one for the difference.
    EXPECT_EQ(page.ColCount(), 4);
    EXPECT_EQ(headerCell(page, 3, 1, 1)->Text(), "Difference");
    EXPECT_EQ(headerCell(page, 1, 0, 1)->Text(), "Body Condition Score (end of month)");
    bool anyScore = false;
    for (int r = 0; r < page.RowCount(); ++r) {
        float first = 0, other = 0;
        ASSERT_TRUE(page.FarmScore(0, r, first));
        ASSERT_TRUE(page.FarmScore(1, r, other));
        anyScore = anyScore || first > 0;
        // The same farm twice: equal columns and no difference.
        EXPECT_EQ(dataCell(page, 1, r, 1)->Text(), dataCell(page, 2, r, 1)->Text());
        // The blank cells are exactly those with a score of 0, so no farm shows a zero as if it
        // were measured.
        EXPECT_EQ(dataCell(page, 1, r, 1)->Text().empty(), first == 0);
        EXPECT_EQ(dataCell(page, 3, r, 1)->Text(), "");
    }
    EXPECT_TRUE(anyScore);
    // The second farm's line is sea green.
    EXPECT_GT(bcsLinesIn(drawnBCSPlot(page, drawBCSCompare), ComparisonColor(1)), 10);

    addFarm(2020);
    page.Refresh();
    // Still four, now the month and three farms. The count alone can't show that the difference
    // has gone, so the heading is checked as well.
    EXPECT_EQ(page.ColCount(), 4);
    EXPECT_NE(headerCell(page, 3, 1, 1)->Text(), "Difference");
    EXPECT_EQ(headerCell(page, 3, 1, 1)->Text(),
              m_root.Farms().GetIncluded(2)->CompareName().ShortName);

    // The later farm is closed first, so that index 1 still means the same farm for the second
    // call.
    m_root.Farms().CloseItem(2);
    m_root.Farms().CloseItem(1);
    page.Refresh();
    EXPECT_EQ(page.ColCount(), 2);
}

TEST_F(CompareBCS, AFarmWhoseRunMissesAMonthShowsBlankThere) {
    // A start year of 2021 shifts this farm's run against the first farm's, so some rows are
    // covered by only one of them.
    addFarm(2021);
    TFrameCompareBCS page;
    page.SetSelObject(&m_root);
    ASSERT_EQ(page.ColCount(), 4);
    EXPECT_TRUE(page.FootNoteShown());
    int blanks = 0;
    for (int r = 0; r < page.RowCount(); ++r) {
        SCOPED_TRACE(r);
        float first = 0, second = 0;
        // FarmScore returns false when the farm's run does not reach the row's month. That differs
        // from a score of 0, which returns true.
        const bool runs[] = {page.FarmScore(0, r, first), page.FarmScore(1, r, second)};
        for (int farm = 0; farm < 2; ++farm) {
            if (runs[farm]) continue;
            ++blanks;
            EXPECT_EQ(dataCell(page, farm + 1, r, 1)->Text(), "");
            // A difference needs both farms, so one missing month blanks it too.
            EXPECT_EQ(dataCell(page, 3, r, 1)->Text(), "");
        }
        // Equal scores are left out because their difference is shown as blank.
        if (runs[0] && runs[1] && second != first) {
            EXPECT_NE(dataCell(page, 3, r, 1)->Text(), "");
        }
    }
    // Makes sure that the runs really differ somewhere; otherwise the checks for blanks would
    // never have run.
    EXPECT_GT(blanks, 0);
    page.TenDaily = true;
    page.Refresh();
    EXPECT_EQ(headerCell(page, 1, 0, 1)->Text(), "Body Condition Score (end of period)");
}

}  // namespace
}  // namespace verdane::test
