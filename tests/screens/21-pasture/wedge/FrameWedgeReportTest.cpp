// The feed wedge's printable report: two day charts over day views of their own, without
// selection highlights, queued for printing.
#include "screens/21-pasture/wedge/FrameWedgeReport.h"

#include "../../../platform/ScratchFolder.h"
#include "../WedgeFixture.h"
#include "Common/VerdanePersist.h"
#include "grid/PrintQueue.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/Picture.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/FormatDateTime.h"
#include "screens/21-pasture/wedge/FrameWedgeDay.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The day report's cell over the rectangle, drawn on screen or printed.
RecordingCanvas drawDayCell(TFrameWedgeDayReport& view, const TRect& box, bool preview) {
    // Returned by value, so the caller gets a recording that outlives the cell pointing at it
    // here.
    RecordingCanvas canvas;
    TReportCellDraw cell(&view.FairReport());
    cell.Reset();
    // Set after Reset, which therefore cannot undo it, and before GetPlotCell, so both the filling
    // and the drawing see the same mode.
    cell.Preview = preview;
    view.GetPlotCell(cell);
    cell.Canvas = &canvas;
    cell.Left = box.Left;
    cell.Top = box.Top;
    cell.Right = box.Right;
    cell.Bottom = box.Bottom;
    view.DrawPlotCell(cell);
    return canvas;
}

// Accepts either kind of filled box and compares the brush colour exactly, so a slightly different
// shade does not count.
bool anyFill(const RecordingCanvas& canvas, TColor colour) {
    for (const auto& call : canvas.calls())
        if ((call.kind == RecordingCanvas::Kind::Rectangle ||
             call.kind == RecordingCanvas::Kind::FillRect) &&
            call.brush.Color == colour)
            return true;
    return false;
}

// Matches the whole string: a date drawn as part of a longer caption is not found.
bool anyText(const RecordingCanvas& canvas, const std::string& text) {
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text && call.text == text) return true;
    return false;
}

class WedgeReport : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so paddocks selected or view days
    // moved in one test are not carried over in this member.
    WedgeFixture fixture;
};

TEST_F(WedgeReport, BothDaysAreBoundToTheFarmAndCaptionedByTheirViewDay) {
    // A scenario: its days name it with the farm.
    fixture.home().SetScenarioName("Dry");
    TFrameWedgeReport report;
    // Binding alone fills the titles, as no Refresh is called before the checks. The scenario name
    // therefore has to be set earlier to appear in "Riverside - Dry".
    report.SetSelObject(&fixture.home());
    EXPECT_EQ(report.Plan(), &fixture.plan());
    EXPECT_EQ(report.Wedge(), &fixture.wedge());
    EXPECT_EQ(report.Title().PageName(), "Feed Wedge");
    EXPECT_EQ(report.Title().UID, 394u);
    EXPECT_EQ(report.Title().HelpPage(), "wedgereport");
    EXPECT_FLOAT_EQ(report.PrintPlotScale(), 3.0f);
    // The table holds references to the views inside the report, so the checks read the live
    // objects and the report must outlive the table.
    const struct {
        TFrameWedgeDayReport& day;
        const char* pageName;
        std::int32_t viewDay;
    } days[] = {
        {report.WedgeDay1(), "Feed Wedge Current", fixture.day(10)},
        {report.WedgeDay2(), "Feed Wedge Forecast", fixture.day(20)},
    };
    for (const auto& d : days) {
        SCOPED_TRACE(d.pageName);
        EXPECT_EQ(d.day.Farm(), &fixture.home());
        EXPECT_EQ(d.day.Wedge(), &fixture.wedge());
        EXPECT_EQ(d.day.Title().PageName(), d.pageName);
        EXPECT_EQ(d.day.Title().ObjectName(), "Riverside - Dry");
        EXPECT_EQ(d.day.Title().DateRange, FormatDateTime("dd mmm yy", d.viewDay));
        EXPECT_EQ(d.day.Title().HelpPage(), "feedwedgerep");
        // The factor for one day's chart, half the report's own 3.0. The printing test below finds
        // it again in the height of the printed row.
        EXPECT_FLOAT_EQ(d.day.PrintPlotScale(), 1.5f);
        // This switch is what keeps the selection highlight off the report; the next test checks
        // the drawn result.
        EXPECT_FALSE(d.day.WedgeDay().FShowSelected);
        EXPECT_EQ(d.day.WedgeDay().Plan(), &fixture.plan());
        EXPECT_EQ(d.day.WedgeDay().ViewDate(), d.viewDay);
        // The whole chart is one plot cell, so the data band has a single row.
        EXPECT_EQ(d.day.FairReport().GetGroups(0).Data().RowCount(), 1);
        EXPECT_TRUE(d.day.FairReport().GetGroups(0).IsPlot);
    }
    // The view days moved elsewhere: both follow at the next refresh.
    fixture.setViewDays(fixture.day(40), fixture.day(55));
    report.Refresh();
    EXPECT_EQ(report.WedgeDay1().Title().DateRange, FormatDateTime("dd mmm yy", fixture.day(40)));
    EXPECT_EQ(report.WedgeDay2().Title().DateRange, FormatDateTime("dd mmm yy", fixture.day(55)));
}

// A selected paddock's bar is darkened on the wedge screen's own views, never on the report.
TEST_F(WedgeReport, SelectedPaddocksAreDrawnLikeTheOthers) {
    fixture.northPaddocks[0]->SetSelected(true);
    fixture.northPaddocks[2]->SetSelected(true);
    // The highlight is derived from the normal bar colour, so the test follows if that colour
    // changes.
    const TColor highlighted = SelectedStatusColor(PastureStatusColor);
    TFrameWedgeReport report;
    report.SetSelObject(&fixture.home());
    const TRect box{0, 0, 800, 500};
    for (TFrameWedgeDayReport* day :
         std::initializer_list<TFrameWedgeDayReport*>{&report.WedgeDay1(), &report.WedgeDay2()}) {
        for (const bool preview : {true, false}) {
            SCOPED_TRACE(preview);
            const RecordingCanvas canvas = drawDayCell(*day, box, preview);
            // Shows that bars were drawn at all; without it a blank chart would also pass the
            // check for no highlight.
            EXPECT_TRUE(anyFill(canvas, PastureStatusColor));
            EXPECT_FALSE(anyFill(canvas, highlighted));
        }
    }
    // The same chart with the option on shows them.
    TFrameWedgeDay1 screen;
    // The screen view is bound to the plan, while the report takes the farm. Finding the highlight
    // here shows that the selection does reach a chart, which gives the two negative checks above
    // their meaning.
    screen.SetSelObject(&fixture.plan());
    RecordingCanvas canvas;
    screen.DrawPlotToCanvas(canvas, box, clWhite, false);
    EXPECT_TRUE(anyFill(canvas, highlighted));
}

// On screen a grey page with the day above the chart; printed, white without frame lines. The
// chart keeps 5 % of the cell clear on every side.
TEST_F(WedgeReport, TheCellIsAPageWithTheChartInsetByFivePercent) {
    TFrameWedgeReport report;
    report.SetSelObject(&fixture.home());
    TFrameWedgeDayReport& day = report.WedgeDay1();
    const TRect box{10, 20, 810, 520};
    // The box is 800 by 500, so 5 % is 40 across and 25 down: left 10 + 40 = 50, right 810 - 40 =
    // 770, top 20 + 25 = 45, bottom 520 - 25 = 495. The origin is not zero, so an inset taken from
    // the coordinates instead of the size would show up.
    const TRect chart = TFrameWedgeDayReport::ChartRect(box);
    EXPECT_EQ(chart.Left, 50);
    EXPECT_EQ(chart.Right, 770);
    EXPECT_EQ(chart.Top, 45);
    EXPECT_EQ(chart.Bottom, 495);
    const std::string date = FormatDateTime("dd mmm yy", fixture.day(10));
    const RecordingCanvas screen = drawDayCell(day, box, true);
    EXPECT_TRUE(anyFill(screen, RGB(232, 232, 232)));
    EXPECT_TRUE(anyText(screen, date));
    const RecordingCanvas printed = drawDayCell(day, box, false);
    EXPECT_FALSE(anyFill(printed, RGB(232, 232, 232)));
    EXPECT_FALSE(anyText(printed, date));
    for (const auto& call : printed.calls())
        if (call.kind == RecordingCanvas::Kind::Line && call.points.size() == 2) {
            // A line may run either way, hence min and max. One pixel of slack is allowed, so X
            // may range from 49 to 771 here.
            EXPECT_GE(std::min(call.points[0].X, call.points[1].X), chart.Left - 1);
            EXPECT_LE(std::max(call.points[0].X, call.points[1].X), chart.Right + 1);
        }
}

// A queued block that records onto a canvas and writes a token file.
class WedgeStubBlock : public Picture {
public:
    // Zero until a recording begins, then the size passed to the latest one.
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    // Fixed, whatever resolution the caller asks for when recording.
    int PixelsPerInch() const override { return 600; }
    Canvas& BeginRecording(int AWidth, int AHeight, int) override {
        m_width = AWidth;
        m_height = AHeight;
        return m_canvas;
    }
    // Drops the two mapping arguments in the middle and records at the plain width and height.
    Canvas& BeginMappedRecording(int AWidth, int AHeight, int, int, int APixelsPerInch) override {
        return BeginRecording(AWidth, AHeight, APixelsPerInch);
    }
    void EndRecording() override {}
    // Truncates, so saving again to the same name replaces the token instead of adding to it.
    void SaveToFile(const std::string& AFileName) const override {
        std::ofstream out(AFileName, std::ios::trunc);
        out << "block";
    }
    // Does nothing, so loading a saved token leaves the size and the recorded calls as they were.
    void LoadFromFile(const std::string&) override {}

private:
    RecordingCanvas m_canvas;
    int m_width = 0;
    int m_height = 0;
};

TEST_F(WedgeReport, PrintingQueuesBothChartsOnOneItem) {
    testing::ScratchFolder folder;
    // The queue is shared by the whole program. It is reset first, so that the item count below
    // covers this test's printing alone.
    printing::ResetPrintQueue(folder.path());
    // Registered before anything is printed; the factory hands out a new block on each call, so
    // two charts do not share a canvas.
    PictureFactoryRegistration pictures{[] { return std::make_unique<WedgeStubBlock>(); }};
    TFrameWedgeReport report;
    report.SetSelObject(&fixture.home());
    // The height of each chart's row while it is printed.
    std::vector<int> printedRows;
    for (TFrameWedgeDayReport* day :
         std::initializer_list<TFrameWedgeDayReport*>{&report.WedgeDay1(), &report.WedgeDay2()}) {
        RAdudIvaruvBand& data = day->FairReport().GetGroups(0).Data();
        // Replaces the view's own draw handler but still calls DrawPlotCell, so the chart is drawn
        // as usual. The row height is read inside the handler because the value in force during
        // printing is wanted. The handler refers to locals, so these must last until printing is
        // done.
        data.OnDrawCell = [day, &data, &printedRows](RAdudIvaruv&, TReportCellDraw& cell) {
            if (!cell.Preview) printedRows.push_back(data.RowHeight());
            day->DrawPlotCell(cell);
        };
    }
    printing::PrintQueue().Ready = true;
    report.AddToPrintQueue(true);
    printing::TPrintItemList& items = printing::PrintQueue().Items();
    ASSERT_EQ(items.Count(), 1);
    // Each chart's row was printed at one and a half times the plot row's height.
    const int printedRow =
        static_cast<int>(std::lround(VerdanePersist().ScreenRowHeight() * 15.0 * 1.5));
    // One entry per chart means that each was drawn once for print. With a screen row height of
    // 20, for example, the expected height is 20 * 15 * 1.5 = 450; lround settles products that
    // end in a half.
    ASSERT_EQ(printedRows.size(), 2u);
    for (const int height : printedRows) EXPECT_EQ(height, printedRow);
    printing::TPrintItem& item = *items.Last();
    EXPECT_TRUE(item.IsPlot);
    // One queue item holds both charts as separate blocks, which is why the list has one entry and
    // the item two.
    ASSERT_EQ(item.Count(), 2);
    // Each block carries its day's caption; the item keeps the last one's.
    EXPECT_EQ(item.Heading2, "Feed Wedge Forecast for Riverside");
    EXPECT_EQ(item.SubHeading, FormatDateTime("dd mmm yy", fixture.day(20)));
    // Done while the scratch folder still exists, as that is destroyed only when the test body
    // ends.
    printing::ResetPrintQueue();
}

}  // namespace
}  // namespace verdane::test
