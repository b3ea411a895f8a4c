// The milk solids pages headless on the standard farm System 2 of 2020: the plan's table and
// step line, the open farms compared with their difference column and range note, the
// remembered group, and where the pages are reached from the menus.
#include "screens/20-dairy/FrameMilkSolids.h"

#include "../18-herd/HerdReportTestSupport.h"
#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "farm/OpenFarmList.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/SimpleField.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Rounding.h"
#include "plot/PlotFrame.h"
#include "screens/20-dairy/FrameColostrumReport.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// These are group indices in the page's FairReport: group 0 holds the plot with its legend cells,
// group 1 the month table. Cell lookups pass them as the last argument, so a change in the order
// of the page's groups has to be matched here.
constexpr int SolidsPlotGroup = 0;
constexpr int SolidsTableGroup = 1;

// A value as a cell of 2 decimals that blanks zero shows it.
std::string milkSolidsText(float value) {
    // The zero test comes before the rounding, so 0 gives an empty text while 0.004 still gives
    // "0.00".
    if (value == 0) return "";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// What the plot cell draws on screen over a box of 700 by 430 pixels.
template <class Page>
RecordingCanvas drawnMilkSolidsPlot(Page& page) {
    // The canvas is a local that the cell only borrows: drawing ends before the return, and
    // callers receive the finished record of calls.
    RecordingCanvas canvas;
    TReportCellDraw cell(&page.FairReport());
    cell.Reset();
    cell.Row = 0;
    cell.Col = 0;
    cell.Preview = true;
    cell.Canvas = &canvas;
    cell.Left = 0;
    cell.Top = 0;
    cell.Right = 700;
    cell.Bottom = 430;
    page.DrawPlotCell(page.FairReport(), cell);
    return canvas;
}

// Keeps the recorded order, which callers rely on when they index steps and joints. The pen colour
// is what tells a farm's line from the axes and the frame.
std::vector<RecordingCanvas::Call> milkSolidsLines(const RecordingCanvas& canvas, TColor colour) {
    std::vector<RecordingCanvas::Call> lines;
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Line && call.pen.Color == colour)
            lines.push_back(call);
    return lines;
}

// The plot is checked per milker, whereas the table is checked with DailyPerMaxMilker. The two
// divide by different cow numbers, so they can't stand in for each other.
float milkSolidsPerMilkerOf(TStockPeriod& period) {
    return period.Data().OnFarm().GrossMilkSolids().DailyPerMilker();
}

class MilkSolidsPages : public HerdReportTest {
protected:
    TPlan& plan() { return *m_farm.Plan(); }
    TMonthList& months() { return plan().Cal()->Display()->Months(); }
    TFarm& addFarm(int startYear) {
        // The farm is added to the root before it is filled, so a comparison page that has already
        // been opened needs a Refresh to take it in.
        TFarm& farm = *m_root.AddFarm();
        TFarmGenerator().FillStandardFarm(farm, 2, false, startYear);
        return farm;
    }
};

TEST_F(MilkSolidsPages, TheTableShowsThePlansSolidsPerMaximumMilker) {
    TFrameMilkSolids page;
    // The page is handed the farm, not the plan, and has to find the farm's plan by itself; the
    // check of Plan() below holds it to that.
    page.SetSelObject(&m_farm);
    EXPECT_EQ(page.Title().PageName(), "Milk Solids");
    EXPECT_EQ(page.Title().UID, 296u);
    EXPECT_FALSE(page.Title().HelpPage().empty());
    EXPECT_EQ(page.Plan(), &plan());
    EXPECT_EQ(headerCell(page, 0, 0, SolidsTableGroup)->Text(), "Month");
    EXPECT_EQ(headerCell(page, 1, 0, SolidsTableGroup)->Text(), "Milk Solids");
    EXPECT_EQ(headerCell(page, 1, 1, SolidsTableGroup)->Text(), "(kg/cow/day)");
    EXPECT_FALSE(headerCell(page, 1, 1, SolidsTableGroup)->Bold);
    EXPECT_EQ(page.FairReport().GetGroups(SolidsTableGroup).Data().ColCount(), 2);
    ASSERT_EQ(page.FairReport().GetGroups(SolidsTableGroup).Data().RowCount(), months().Count());

    TStockPeriodList& stock = plan().StockPeriods().AllUnits();
    int filled = 0;
    for (int row = 0; row < months().Count(); ++row) {
        const TMonth& month = *months().GetMonth(row);
        SCOPED_TRACE(month.AsExcelString());
        EXPECT_EQ(dataCell(page, 0, row, SolidsTableGroup)->Text(), month.AsExcelString());
        // The second argument picks the part of the month: 0 is the month as a whole, 1 to 3 are
        // its thirds.
        const float value = stock.GetMonthByCode(month.Code(), 0)
                                ->Data()
                                .OnFarm()
                                .GrossMilkSolids()
                                .DailyPerMaxMilker();
        filled += value > 0 ? 1 : 0;
        EXPECT_EQ(dataCell(page, 1, row, SolidsTableGroup)->Text(), milkSolidsText(value));
    }
    // Blank cells would match blank expectations on a farm without milk, so more than six months
    // must hold a real value for the loop to prove anything.
    EXPECT_GT(filled, 6);

    // By thirds: three rows a month, the caption over the three.
    page.TenDaily = true;
    // Setting TenDaily alone doesn't rebuild the rows; the new row count is read after this
    // Refresh.
    page.Refresh();
    EXPECT_EQ(page.FairReport().GetGroups(SolidsTableGroup).Data().RowCount(),
              3 * months().Count());
    // Rows run as 3 * month + third, counted from 0, so row 3 is the first third of month 1. Its
    // caption cell spans rows 3 to 5, and the covered cells keep an empty text.
    EXPECT_EQ(dataCell(page, 0, 3, SolidsTableGroup)->RowSpan, 3);
    EXPECT_EQ(dataCell(page, 0, 3, SolidsTableGroup)->Text(),
              months().GetMonth(1)->AsExcelString());
    EXPECT_EQ(dataCell(page, 0, 4, SolidsTableGroup)->Text(), "");
    // Row 4 is 3 * 1 + 1, the second third of month 1, hence part 2 here.
    TStockPeriodSet& third = *stock.GetMonthByCode(months().GetMonth(1)->Code(), 2);
    EXPECT_EQ(dataCell(page, 1, 4, SolidsTableGroup)->Text(),
              milkSolidsText(third.Data().OnFarm().GrossMilkSolids().DailyPerMaxMilker()));
}

TEST_F(MilkSolidsPages, SolidsWithoutMilkersShowBlank) {
    TStockPeriodList& stock = plan().StockPeriods().AllUnits();
    TStockPeriodSet* dry = nullptr;
    int dryRow = -1;
    for (int row = 0; row < months().Count() && dry == nullptr; ++row) {
        TStockPeriodSet* set = stock.GetMonthByCode(months().GetMonth(row)->Code(), 0);
        // The first month without solids is taken, and its row is kept with it because the page is
        // later read by row. Setting dry also ends the loop.
        if (set->Data().OnFarm().GrossMilkSolids().Total() == 0) dry = set, dryRow = row;
    }
    ASSERT_NE(dry, nullptr);
    TSimpleField& solids = dry->Data().OnFarm().GrossMilkSolids();
    solids.SetTotal(50);
    // A month can have no solids and yet have milkers, in which case 50 would give a rate above
    // zero. This stops the test there, as the blank cell below must come from the lack of milkers.
    ASSERT_EQ(solids.DailyPerMaxMilker(), 0);
    TFrameMilkSolids page;
    // The total has to be changed before this call, since the page fills its cells from the stock
    // periods here.
    page.SetSelObject(&plan());
    EXPECT_EQ(dataCell(page, 1, dryRow, SolidsTableGroup)->Text(), "");
    // The page read the solids set above, not results made afresh.
    EXPECT_EQ(stock.GetMonthByCode(months().GetMonth(dryRow)->Code(), 0)
                  ->Data()
                  .OnFarm()
                  .GrossMilkSolids()
                  .Total(),
              50);
}

TEST_F(MilkSolidsPages, ThePlotDrawsOneFlatStepPerStockPeriodClippedToThePlotArea) {
    TFrameMilkSolids page;
    page.SetSelObject(&plan());
    TStockPeriodList& stock = plan().StockPeriods().AllUnits();
    float highest = 0;
    // The scale is set by the highest value of the stock periods, which are what the plot draws,
    // not by the months of the table.
    for (int i = 0; i < stock.Count(); ++i)
        highest = std::max(highest, milkSolidsPerMilkerOf(*stock.GetPeriod(i)));
    ASSERT_GT(highest, 0);
    // The axis leaves a tenth of headroom above the highest step: a peak of 2.0 gives an axis up
    // to 2.2.
    EXPECT_FLOAT_EQ(page.Plot().AxisLeft().MaxValue(), 1.1f * highest);
    EXPECT_EQ(page.Plot().AxisTop().Caption1(), "Milk Solids");
    EXPECT_TRUE(page.Plot().AxisTop().Caption1Font().Bold);
    EXPECT_EQ(page.Plot().AxisLeft().Caption1(), "Milksolids production (kg/cow/day)");

    const RecordingCanvas canvas = drawnMilkSolidsPlot(page);
    TPlotFrame& plot = page.Plot();
    const std::vector<RecordingCanvas::Call> lines = milkSolidsLines(canvas, ComparisonColor(1));
    // Each period gives one flat step and each change of period one upright joint, so 3 periods
    // give step, joint, step, joint, step: 2 * 3 - 1 = 5 lines.
    ASSERT_EQ(static_cast<int>(lines.size()), 2 * stock.Count() - 1);
    RecordingCanvas measure;
    // Pixels per millimetre depend on the canvas the plot is set to, so one is lent for the
    // measurement. It is taken back at once because the page, declared earlier, outlives this
    // local canvas. The expected pen is half a millimetre, rounded to whole pixels.
    plot.SetCanvas(&measure);
    const int width = static_cast<int>(Round(0.5 * plot.PixelsPerMm()));
    plot.SetCanvas(nullptr);
    EXPECT_GT(width, 0);
    EXPECT_EQ(lines.front().pen.Width, width);
    TCalendar& cal = *plan().Cal();
    // The bottom axis counts days from the start of the display, which may come before the run. If
    // the run starts 31 days into the display, the first step begins at 31, and a period of 10
    // days carries it to 41.
    float x = static_cast<float>(cal.Run()->StartDate() - cal.Display()->StartDate());
    for (int i = 0; i < stock.Count(); ++i) {
        SCOPED_TRACE(i);
        TStockPeriod& period = *stock.GetPeriod(i);
        const int y = plot.AxisLeft().Position(milkSolidsPerMilkerOf(period));
        // Steps sit at the even indices and the joint leading into step i at 2 * i - 1, so period
        // 2 has its step at 4 and its joint at 3.
        const RecordingCanvas::Call& step = lines[static_cast<std::size_t>(2 * i)];
        EXPECT_EQ(step.points.at(0).X, plot.AxisBottom().Position(x));
        // The end of one step is the start of the next, so x moves on between the two checks and
        // is never reset inside the loop.
        x += static_cast<float>(period.Days());
        EXPECT_EQ(step.points.at(1).X, plot.AxisBottom().Position(x));
        EXPECT_EQ(step.points.at(0).Y, y);
        EXPECT_EQ(step.points.at(1).Y, y);
        if (i > 0) {
            const RecordingCanvas::Call& joint = lines[static_cast<std::size_t>(2 * i - 1)];
            // A joint stays at one x, the day the period changes, and ends at the level of the new
            // step.
            EXPECT_EQ(joint.points.at(0).X, joint.points.at(1).X);
            EXPECT_EQ(joint.points.at(1).Y, y);
        }
    }
    // Every step is drawn inside the plot area's clip, the frame's lines left out.
    const TRect area = plot.PlotRect();
    // The left and top edges move in by one pixel so that the steps don't paint over the frame.
    const TRect inside{area.Left + 1, area.Top + 1, area.Right, area.Bottom};
    bool isClipped = false;
    int clippedLines = 0;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        // The calls are replayed in order to know which clip is in force at each line. A clip to
        // any other rectangle counts as not clipped.
        if (call.kind == RecordingCanvas::Kind::Clip) isClipped = call.rect == inside;
        if (call.kind == RecordingCanvas::Kind::ClearClip) isClipped = false;
        if (call.kind == RecordingCanvas::Kind::Line && call.pen.Color == ComparisonColor(1))
            clippedLines += isClipped ? 1 : 0;
    }
    EXPECT_EQ(clippedLines, static_cast<int>(lines.size()));
    EXPECT_EQ(dataCell(page, 6, 1, SolidsPlotGroup)->Text(), "Milk Solids");
    // The plot cell covers columns 0 to 5, which makes column 6 the first one free for the legend.
    EXPECT_EQ(dataCell(page, 0, 0, SolidsPlotGroup)->ColSpan, 6);
    EXPECT_EQ(dataCell(page, 0, 0, SolidsPlotGroup)->RowSpan, 20);
}

TEST_F(MilkSolidsPages, ThePageOpensOnTheGroupTheLastOneClosedOn) {
    {
        // The inner block ends this page's life before the next is built, so the group can only be
        // carried over by state held outside the page object.
        TFrameMilkSolids first;
        EXPECT_EQ(first.FairReport().SelGroup(), SolidsPlotGroup);
        first.ClickSubButton(true);
    }
    {
        TFrameMilkSolids next;
        EXPECT_EQ(next.FairReport().SelGroup(), SolidsTableGroup);
        // The comparison page still opens on the plot: the group is remembered for each kind of
        // page separately.
        TFrameCompareMilk compare;
        EXPECT_EQ(compare.FairReport().SelGroup(), SolidsPlotGroup);
    }
    // The remembered group is process state, so a reset brings back the plot as the opening group.
    ResetAllProcessState();
    TFrameMilkSolids afterReset;
    EXPECT_EQ(afterReset.FairReport().SelGroup(), SolidsPlotGroup);
}

TEST_F(MilkSolidsPages, TwoFarmsGetADifferenceAndBlanksOutsideARun) {
    addFarm(2021);
    TFrameCompareMilk page;
    page.SetSelObject(&m_root);
    EXPECT_EQ(page.Title().UID, 226u);
    EXPECT_TRUE(page.Title().Compare());
    ASSERT_EQ(m_root.Farms().IncludedCount(), 2);
    // One month column, two farms and the difference make four.
    ASSERT_EQ(page.ColCount(), 4);
    EXPECT_EQ(headerCell(page, 1, 0, SolidsTableGroup)->Text(), "Milk Solids (kg/cow/day)");
    EXPECT_EQ(headerCell(page, 3, 1, SolidsTableGroup)->Text(), "Difference");
    for (int col = 1; col <= 2; ++col)
        EXPECT_EQ(headerCell(page, col, 1, SolidsTableGroup)->Text(),
                  m_root.Farms().GetIncluded(col - 1)->CompareName().ShortName);
    EXPECT_EQ(page.FootNoteShown(), m_root.RangeWarning());
    EXPECT_TRUE(page.FootNoteShown());
    EXPECT_EQ(page.FairReport().FootNote().RowCount(), 1);

    int blanks = 0, differences = 0;
    for (int row = 0; row < page.RowCount(); ++row) {
        SCOPED_TRACE(row);
        float first = 0, second = 0;
        // FarmSolids answers whether the farm runs in that row and hands the value back through
        // its last argument. A false answer means a blank cell, which is not the same as a run
        // whose solids are zero.
        const bool runs[] = {page.FarmSolids(0, row, first), page.FarmSolids(1, row, second)};
        for (int farm = 0; farm < 2; ++farm) {
            if (runs[farm]) {
                EXPECT_EQ(dataCell(page, farm + 1, row, SolidsTableGroup)->Text(),
                          milkSolidsText(farm == 0 ? first : second));
                continue;
            }
            ++blanks;
            EXPECT_EQ(dataCell(page, farm + 1, row, SolidsTableGroup)->Text(), "");
        }
        // A difference needs both farms in the row; with only one running, the cell stays blank
        // instead of showing that farm's value.
        if (!runs[0] || !runs[1]) {
            EXPECT_EQ(dataCell(page, 3, row, SolidsTableGroup)->Text(), "");
        } else {
            differences += second != first ? 1 : 0;
            // The difference is the second farm less the first: 1.50 and 1.80 give "0.30", the
            // other way round "-0.30", and equal values a blank.
            EXPECT_EQ(dataCell(page, 3, row, SolidsTableGroup)->Text(),
                      milkSolidsText(second - first));
        }
    }
    EXPECT_GT(blanks, 0);
    EXPECT_GT(differences + blanks, 0);
    const RecordingCanvas canvas = drawnMilkSolidsPlot(page);
    // Here the included farms take the comparison colours from 0 upwards, while the page of a
    // single plan draws its line in colour 1.
    EXPECT_FALSE(milkSolidsLines(canvas, ComparisonColor(0)).empty());
    EXPECT_FALSE(milkSolidsLines(canvas, ComparisonColor(1)).empty());
    EXPECT_EQ(dataCell(page, 6, 2, SolidsPlotGroup)->Text(),
              m_root.Farms().GetIncluded(1)->CompareName().ShortName);
}

TEST_F(MilkSolidsPages, TheFarmCountSetsTheColumns) {
    TFrameCompareMilk page;
    page.SetSelObject(&m_root);
    // One farm over its own range: no note.
    EXPECT_EQ(page.ColCount(), 2);
    EXPECT_FALSE(page.FootNoteShown());
    EXPECT_EQ(page.FairReport().FootNote().RowCount(), 0);

    addFarm(2020);
    addFarm(2020);
    page.Refresh();
    // Three farms also make four columns, as two farms and their difference do, so the header of
    // the last column is what shows that it is a farm.
    ASSERT_EQ(page.ColCount(), 4);
    EXPECT_EQ(headerCell(page, 3, 1, SolidsTableGroup)->Text(),
              m_root.Farms().GetIncluded(2)->CompareName().ShortName);

    for (int i = 0; i < m_root.Farms().Count(); ++i)
        m_root.Farms().GetFarm(i)->SetIncludeInReports(false);
    // Leaving every farm out is a valid state: just the month column remains, and the plot must
    // draw no line at all, not even its frame.
    page.Refresh();
    EXPECT_EQ(page.ColCount(), 1);
    EXPECT_EQ(page.FairReport().GetGroups(SolidsTableGroup).Data().ColCount(), 1);
    const RecordingCanvas canvas = drawnMilkSolidsPlot(page);
    for (const RecordingCanvas::Call& call : canvas.calls())
        EXPECT_NE(call.kind, RecordingCanvas::Kind::Line);
}

// The class the page entry of the menu opens for the object; null when the menu has none.
const TFrameDisplayClass* milkSolidsOpened(PageMenuKind kind, const std::string& caption,
                                           TStoreObject& object, bool diagnosticsOn) {
    PageMenuFacts facts;
    facts.DiagnosticsOn = diagnosticsOn;
    for (const PageMenuEntry& entry : PageMenuEntries(kind, facts)) {
        if (entry.Caption != caption) continue;
        if (entry.Kind != PageItemKind::Page && entry.Kind != PageItemKind::Diag) continue;
        // An entry can be in the list and still not be added to the menu, as a diagnostic page is
        // when diagnostics are off. That counts as opening nothing.
        if (!IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn)) return nullptr;
        // The class is looked up by the entry's caption, so a caption that differs from the page's
        // name would find no match here.
        return TDisplayFrameController().FrameByName(&object, -1, entry.Caption);
    }
    return nullptr;
}

TEST_F(MilkSolidsPages, TheMenusOpenThePages) {
    const struct {
        const char* name;
        PageMenuKind kind;
        const char* caption;
        TStoreObject* object;
        bool diagnosticsOn;
        const TFrameDisplayClass* opens;
    } cases[] = {
        {"farm", PageMenuKind::Farm, "Milk Solids", &m_farm, false, &TFrameMilkSolids::Class()},
        {"all farms", PageMenuKind::AllFarms, "Milk Solids", &m_root, false,
         &TFrameCompareMilk::Class()},
        {"colostrum", PageMenuKind::Farm, "Colostrum", &m_farm, true,
         &TFrameColostrumReport::Class()},
        {"colostrum without diagnostics", PageMenuKind::Farm, "Colostrum", &m_farm, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Class descriptors are compared by address, with null standing for a menu that doesn't
        // offer the page.
        EXPECT_EQ(milkSolidsOpened(c.kind, c.caption, *c.object, c.diagnosticsOn), c.opens);
    }
    // A mob's page by its name shows the plan that holds the mob.
    EXPECT_EQ(TDisplayFrameController().FrameByName(&cows(), -1, "Milk Solids"),
              &TFrameMilkSolids::Class());
    TFrameMilkSolids page;
    page.SetSelObject(&cows());
    EXPECT_EQ(page.Plan(), &plan());
}

}  // namespace
}  // namespace verdane::test
