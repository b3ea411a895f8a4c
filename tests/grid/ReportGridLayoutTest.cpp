// The grid on the screen: column layout, areas, scrolling, paging, painting, hit testing and
// column resizing, on the recording canvas.

#include "GridScreen.h"
#include "grid/PrintInfo.h"
#include "grid/ReportCell.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace verdane {
namespace {

using testing::GridScreen;
using Kind = RecordingCanvas::Kind;

// Copies the recorded calls of one kind and keeps their recorded order. Tests below rely on that
// order when they index the result, for example to take the first clip or compare border lines one
// after another.
std::vector<RecordingCanvas::Call> callsOf(const RecordingCanvas& canvas, Kind kind) {
    std::vector<RecordingCanvas::Call> found;
    for (const auto& call : canvas.calls())
        if (call.kind == kind) found.push_back(call);
    return found;
}

// ---- Row layout ----

TEST(GridRowLayout, ColumnsShareTheWidthByWeightWithinTheGroupsBounds) {
    // A group bound of 0 sets no limit in these cases, while -1 lets the report's own bound
    // through. x1 and x2 hold the expected left and right edges per column.
    struct Case {
        const char* name;
        int groupMax;
        int groupMin;
        int reportMax;
        std::vector<int> x1;
        std::vector<int> x2;
    };
    // The weights are 1, 2 and 1, so 400 pixels give a unit of 100. A maximum of 50 halves the
    // unit: the columns take 200 pixels and are centred from (400 - 200) / 2 = 100. A minimum of
    // 150 needs 600 pixels, more than there is, so the columns start at 0 and run past the right
    // side.
    const Case cases[] = {
        {"no bounds", 0, 0, 0, {0, 100, 300}, {100, 300, 400}},
        {"group max 50", 50, 0, 0, {100, 150, 250}, {150, 250, 300}},
        {"report max through the group", -1, -1, 50, {100, 150, 250}, {150, 250, 300}},
        {"group min 150 overflows from the left", 0, 150, 0, {0, 150, 450}, {150, 450, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridScreen s;
        s.grid.MaxColWidth = c.reportMax;
        s.group().MaxColWidth = c.groupMax;
        s.group().MinColWidth = c.groupMin;
        std::set<int> drawn;
        RAdudIvaruvBand& band = s.data();
        GridScreen::shape(band, 1, 3, 14,
                          [&](TReportCell& cell) { cell.ColWidth = cell.Col == 1 ? 2 : 1; });
        grid::TPrintInfo dest;
        dest.Canvas = &s.canvas;
        // The right side is 401 because layout uses one pixel less than the page width, which
        // leaves a round 400 to divide.
        dest.PageRect = {0, 0, 401, 300};
        band.DrawRow(dest, 0, true, true);
        EXPECT_EQ(band.X1, c.x1);
        EXPECT_EQ(band.X2, c.x2);
        EXPECT_EQ(band.ColLeft, c.x1);
        EXPECT_EQ(band.ColRight, c.x2);
        EXPECT_EQ(band.ScreenWidth, 400);
        // MaxRight follows the columns and not the page: in the overflow case it is 600 while
        // ScreenWidth stays 400.
        EXPECT_EQ(band.MaxRight, c.x2.back());
        EXPECT_EQ(dest.YPos, 14);
        // The strip left of the centred columns is the free area's colour.
        const auto fills = callsOf(s.canvas, Kind::FillRect);
        // The strip is 15 high, the row's 14 pixels plus one. When the columns start at 0 there is
        // no room on the left, and the test expects no such fill.
        bool hasLeftStrip = false;
        for (const auto& call : fills)
            if (call.rect == TRect{0, 0, c.x1[0], 15}) hasLeftStrip = call.brush.Color == clBtnFace;
        EXPECT_EQ(hasLeftStrip, c.x1[0] > 0);
    }
}

// With weights 1, 0 and 1 over 200 pixels, column 1 keeps its place in the edge arrays but has
// equal left and right edges, both 100. Code that walks the arrays must therefore accept an empty
// column.
TEST(GridRowLayout, AColumnOfNoWeightTakesNoRoomAndIsNeverDrawnOrHit) {
    GridScreen s;
    std::vector<std::pair<int, int>> asked;
    GridScreen::shape(s.data(), 2, 3, 14, [&](TReportCell& cell) {
        cell.ColWidth = cell.Col == 1 ? 0 : 1;
        cell.SetState(TCellState::csEditable);
        asked.emplace_back(cell.Col, cell.Row);
    });
    s.paint(201, 100);
    // Requests made during the first paint, which also lays the grid out, are dropped. Only those
    // of a repaint with a settled layout are checked.
    asked.clear();
    s.grid.Paint(s.canvas);
    for (const auto& [col, row] : asked) EXPECT_NE(col, 1);
    EXPECT_EQ(s.data().ColLeft, (std::vector<int>{0, 100, 100}));
    EXPECT_EQ(s.data().ColRight, (std::vector<int>{100, 100, 200}));
    int col = -1;
    int row = -1;
    bool atButton = false;
    bool atCentre = false;
    // x = 100 is the left edge of both column 1 and column 2. The hit must go to column 2, the one
    // that has width.
    s.grid.HitTest(s.data(), 100, 5, col, row, atButton, atCentre);
    EXPECT_EQ(col, 2);
}

// When the weights add up to zero there is no unit to divide the width by. A real run then draws
// nothing and leaves YPos at 0, while a dry run still advances by the row height of 14.
TEST(GridRowLayout, DryRunsAdvanceWithoutDrawingAndNoWeightDrawsNothing) {
    GridScreen s;
    GridScreen::shape(s.data(), 1, 2, 14, [](TReportCell& cell) { cell.ColWidth = 0; });
    grid::TPrintInfo dest;
    dest.Canvas = &s.canvas;
    dest.PageRect = {0, 0, 200, 300};
    s.data().DrawRow(dest, 0, true, true);
    EXPECT_EQ(dest.YPos, 0);
    dest.DryRun = true;
    s.data().DrawRow(dest, 0, true, true);
    EXPECT_EQ(dest.YPos, 14);
    EXPECT_TRUE(s.canvas.calls().empty());
}

TEST(GridRowLayout, APageFooterRowSitsOnThePageBottom) {
    GridScreen s;
    RAdudIvaruvBand& footer = s.grid.PageFooter();
    std::vector<TRect> rects;
    GridScreen::shape(footer, 1, 1, 10);
    // The handler receives a plain TReportCell, but the rectangle belongs to TReportCellDraw. The
    // cast is valid only because the cell passed during drawing is of that derived type.
    footer.OnGetCell = [&](RAdudIvaruv&, TReportCell& cell) {
        rects.push_back(static_cast<TReportCellDraw&>(cell).AsRect());
    };
    grid::TPrintInfo dest;
    dest.Canvas = &s.canvas;
    dest.DestType = TPrintDestType::dtPrinter;
    // The row is placed from the page bottom, 500 - 10 = 490, whatever YPos says. YPos still moves
    // on by the row height, from 40 to 50, as for an ordinary row.
    dest.PageRect = {0, 0, 101, 500};
    dest.YPos = 40;
    footer.DrawRow(dest, 0, true, true);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects.back(), (TRect{0, 490, 100, 500}));
    EXPECT_EQ(dest.YPos, 50);
}

TEST(GridSizes, BandGroupAndGridHeightsInPixels) {
    GridScreen s;
    grid::TPrintInfo dest;
    dest.Canvas = &s.canvas;
    GridScreen::shape(s.group().GroupHeader(), 1, 1, 20);
    GridScreen::shape(s.group().ColHeader(), 2, 1, 14);
    GridScreen::shape(s.data(), 10, 1, 14);
    EXPECT_EQ(s.data().PixelsPerRow(dest), 14);
    EXPECT_EQ(s.data().PixelsPerBand(dest), 140);
    // The argument scales the result: 10 rows of 14 pixels are 140, and a factor of 2.0 makes them
    // 280.
    EXPECT_EQ(s.data().PixelsPerBand1(2.0), 280);
    EXPECT_EQ(s.group().PixelsPerGroup1(1.0), 20 + 28 + 140);
    // Both this band and the grid's own data band get a negative height. The result must be 0, as
    // a negative row height would turn every sum built on it around.
    s.data().SetRowHeight(-1);
    s.grid.Data().SetRowHeight(-5);
    EXPECT_EQ(s.data().PixelsPerRow(dest), 0);
    s.data().SetRowHeight(14);
    // With no gap set on the group the answer is 20; a value of the group's own, 5 here, replaces
    // it.
    EXPECT_EQ(s.group().PixelsPerPreGroupGap(dest), 20);
    s.group().PreGroupGap = 5;
    EXPECT_EQ(s.group().PixelsPerPreGroupGap(dest), 5);

    s.paint(100, 100);
    EXPECT_EQ(s.grid.MinHeightWithoutScrolling(), 20 + 28 + 140 + 3);
    // After the change of group count the expected sum holds only two groups of 3 rows by 10
    // pixels, the 20 pixel gap between them and the 3 extra pixels. The header heights shaped
    // earlier no longer count.
    s.grid.SetGroupCount(2);
    for (int g = 0; g < 2; ++g) GridScreen::shape(s.data(g), 3, 1, 10);
    s.grid.SetPaging(TReportPaging::rpScroll);
    EXPECT_EQ(s.grid.MinHeightWithoutScrolling(), 30 + 20 + 30 + 3);
}

// ---- Areas and the scroll bar ----

TEST(GridLayout, AreasShrinkFromTheDataAreaUp) {
    // h1 to h4 are the heights of group header, column header, data and footnote. As the panel
    // shrinks, the data gives way first, then the column header, then the footnote, and the group
    // header last. At 40 pixels, 20 and 10 go to group header and footnote, so the column header
    // is cut from 15 to 10 and the data gets 0.
    struct Case {
        int panel;
        int h1, h2, h3, h4;
    };
    // Group header 20, column header 14 (+1), footnote 10.
    const Case cases[] = {
        {200, 20, 15, 155, 10}, {40, 20, 10, 0, 10}, {25, 20, 0, 0, 5}, {15, 15, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        GridScreen s;
        GridScreen::shape(s.group().GroupHeader(), 1, 1, 20);
        GridScreen::shape(s.group().ColHeader(), 1, 1, 14);
        GridScreen::shape(s.group().FootNote(), 1, 1, 10);
        GridScreen::shape(s.data(), 5, 1, 14);
        s.paint(100, c.panel);
        EXPECT_EQ(s.grid.Height1, c.h1);
        EXPECT_EQ(s.grid.Height2, c.h2);
        EXPECT_EQ(s.grid.Height3, c.h3);
        EXPECT_EQ(s.grid.Height4, c.h4);
    }
}

// The panel of 15 pixels is less than the 20 of the group header, so that area takes the whole
// height. The other bands may still ask for cells, but these have to lie at or below the panel's
// bottom edge.
TEST(GridLayout, AGridShorterThanItsHeadersShowsTheGroupHeaderOnly) {
    GridScreen s;
    GridScreen::shape(s.group().GroupHeader(), 1, 1, 20);
    // The top of every cell drawn below the group header.
    std::vector<int> tops;
    const auto record = [&](RAdudIvaruv&, TReportCell& cell) {
        tops.push_back(static_cast<TReportCellDraw&>(cell).Top);
    };
    GridScreen::shape(s.group().ColHeader(), 1, 1, 14);
    GridScreen::shape(s.group().FootNote(), 1, 1, 10);
    GridScreen::shape(s.data(), 5, 1, 14);
    s.group().ColHeader().OnGetCell = record;
    s.group().FootNote().OnGetCell = record;
    s.data().OnGetCell = record;
    s.paint(100, 15);
    // The painting that follows is the one under test, so tops recorded by the first paint are
    // thrown away.
    tops.clear();
    s.grid.Paint(s.canvas);
    EXPECT_EQ(s.grid.Height1, 15);
    EXPECT_EQ(s.grid.Height2 + s.grid.Height3 + s.grid.Height4, 0);
    // Whatever lies below starts under the panel's bottom, and the data is clipped away.
    ASSERT_FALSE(tops.empty());
    for (const int top : tops) EXPECT_GE(top, 15);
    const TRect clip = s.grid.DataRect();
    EXPECT_LE(clip.Bottom, 15);
}

TEST(GridLayout, DataThatFitsHidesTheBarAndGivesHeadersTheFullWidth) {
    GridScreen s;
    // Five rows of 14 need 70 of the 200 pixels, so no bar is needed; the 50 rows below need 700
    // and force one.
    GridScreen::shape(s.data(), 5, 1, 14);
    s.paint(300, 200);
    EXPECT_FALSE(s.grid.VScrollBar().Visible);
    EXPECT_EQ(s.grid.Width2, 300);
    EXPECT_EQ(s.grid.TopRow, 0);

    GridScreen::shape(s.data(), 50, 1, 14);
    // The row count changed after a paint, so the grid is invalidated before it is painted again
    // and measured with 50 rows.
    s.grid.Invalidate();
    s.paint(300, 200);
    const TGridScrollBar& bar = s.grid.VScrollBar();
    EXPECT_TRUE(bar.Visible);
    // A visible bar takes 16 pixels from the header width, 300 to 284, and starts one pixel
    // further right at 285.
    EXPECT_EQ(s.grid.Width2, 284);
    EXPECT_EQ(bar.Left, 285);
    EXPECT_EQ(bar.Top, 0);
    EXPECT_EQ(bar.Height, s.grid.Height2 + s.grid.Height3);
    EXPECT_EQ(bar.LargeChange, s.grid.Height3 - 20);
    // The maximum is the full content height, 50 rows of 14, and not that height less the visible
    // part.
    EXPECT_EQ(bar.Max, 700);
    EXPECT_GT(s.host.scrollBarChanges, 0);
}

TEST(GridScrolling, ScrollRowReadsAndWritesThroughTheBarsLength) {
    GridScreen s;
    // Content 900 pixels, data area 120: maximum 900 and page 100.
    GridScreen::shape(s.data(), 100, 1, 9);
    s.paint(200, 121);
    ASSERT_EQ(s.grid.Height3, 120);
    ASSERT_EQ(s.grid.VScrollBar().Max + s.grid.VScrollBar().Page(), 1000);
    // Row 10 of 100 over a length of 1000 gives 100, and the position lands 3 pixels beyond it.
    // Reading back, 103 * 100 / 1000 is 10.3, which is cut to 10, so the row survives the round
    // trip.
    s.grid.SetScrollRow(10);
    EXPECT_EQ(s.grid.VScrollBar().Position, 103);
    EXPECT_EQ(s.grid.ScrollRow(), 10);
    // A row far past the end is clamped to the bar's maximum of 900.
    s.grid.SetScrollRow(1000);
    EXPECT_EQ(s.grid.VScrollBar().Position, 900);
}

TEST(GridScrolling, TheWheelAndPageKeysMoveWithinTheRangeAndRepaintTheDataArea) {
    GridScreen s;
    GridScreen::shape(s.data(), 100, 1, 9);
    s.paint(200, 121);
    struct Step {
        int wheel;
        std::uint16_t key;
        int position;
    };
    // The steps build on each other, so their order matters. A wheel delta of 120 is worth 20
    // pixels: -600 moves from 20 to 120. The delta of 2400 would go 400 up from 100 and stops at
    // 0, and -12000 would go 2000 down and stops at 900. The page keys move by the bar's page of
    // 100.
    const Step steps[] = {{-120, 0, 20},    {-600, 0, 120},     {120, 0, 100},    {2400, 0, 0},
                          {-12000, 0, 900}, {0, VK_PRIOR, 800}, {0, VK_NEXT, 900}};
    for (const Step& step : steps) {
        s.host.rects.clear();
        if (step.key != 0) {
            KeyEvent key{step.key, {}, ""};
            s.grid.KeyDown(key);
            // The grid sets Key to 0 to mark the key as used.
            EXPECT_EQ(key.Key, 0);
        } else {
            EXPECT_TRUE(s.grid.MouseWheel({{}, step.wheel, 5, 5}));
        }
        EXPECT_EQ(s.grid.VScrollBar().Position, step.position);
        EXPECT_EQ(s.grid.TopRow, step.position);
        // Exactly one rectangle is expected per step: scrolling repaints the data area and leaves
        // the fixed headers alone.
        EXPECT_EQ(s.host.rects, std::vector<TRect>{s.grid.DataRect()});
    }
    s.host.rects.clear();
    // The bar already stands at 900. The wheel is still reported as handled, but since nothing
    // moves no repaint is requested.
    EXPECT_TRUE(s.grid.MouseWheel({{}, -120, 5, 5}));
    EXPECT_TRUE(s.host.rects.empty());

    // Despite its name, TopRow holds a pixel position here, the same 450 as the bar and the band's
    // ScrollTop.
    s.grid.VScrollChange(450);
    EXPECT_EQ(s.grid.TopRow, 450);
    EXPECT_EQ(s.data().ScrollTop, 450);
    s.grid.Refresh(true);
    EXPECT_EQ(s.grid.VScrollBar().Position, 0);
}

TEST(GridPaint, TheDataBandAsksOnlyForTheRowsInViewAndSpansReachingIn) {
    GridScreen s;
    std::set<int> rows;
    int calls = 0;
    GridScreen::shape(s.data(), 10000, 2, 14, [&](TReportCell& cell) {
        ++calls;
        rows.insert(cell.Row);
        // One span of 3 rows at row 50 is enough to widen the range for the whole band: any later
        // view starts two rows early, in case a span from above reaches into it.
        if (cell.Row == 50 && cell.Col == 0) cell.RowSpan = 3;
    });
    s.paint(200, 201);
    ASSERT_EQ(s.grid.Height3, 200);
    // Position 1400 puts row 100 at the top: rows from 100 - 3 + 1 to (200 + 1400 + 1) div 14.
    s.grid.VScrollChange(1400);
    calls = 0;
    rows.clear();
    s.grid.Paint(s.canvas);
    EXPECT_EQ(*rows.begin(), 98);
    EXPECT_EQ(*rows.rbegin(), 114);
    // Rows 98 to 114 are 17 rows, each asked once for its 2 columns, out of 10000 rows in the
    // band.
    EXPECT_EQ(calls, 17 * 2);

    // With FastDraw the span pass asks row 0 alone, so the first paint stays small too.
    GridScreen fast;
    int fastCalls = 0;
    GridScreen::shape(fast.data(), 10000, 2, 14, [&](TReportCell&) { ++fastCalls; });
    fast.data().FastDraw = true;
    fast.paint(200, 201);
    // Two requests come from the span pass on row 0. The paint adds rows 0 to (200 + 0 + 1) div 14
    // = 14, which are 15 rows of 2 cells. Spans below row 0 are not looked for in this mode.
    EXPECT_EQ(fastCalls, 2 + 15 * 2);
}

TEST(GridPaint, HeadersStayFixedAboveTheScrolledDataAndTheTotalFollowsTheLastRow) {
    GridScreen s;
    // Entries are kept in drawing order, so the positions checked below also prove which band is
    // drawn first.
    std::vector<std::pair<TBandType, int>> tops;
    const auto record = [&](RAdudIvaruv&, TReportCell& cell) {
        if (cell.Col == 0)
            tops.emplace_back(cell.BandType(), static_cast<TReportCellDraw&>(cell).Top);
    };
    GridScreen::shape(s.group().GroupHeader(), 1, 1, 20);
    GridScreen::shape(s.group().ColHeader(), 1, 1, 14);
    GridScreen::shape(s.data(), 20, 1, 10);
    GridScreen::shape(s.group().Total(), 1, 1, 10);
    for (TBandType type :
         {TBandType::btGroupHeader, TBandType::btColHeader, TBandType::btData, TBandType::btTotal})
        s.group().GetBand(type)->OnGetCell = record;
    s.paint(100, 100);
    s.grid.VScrollChange(150);
    tops.clear();
    s.grid.Paint(s.canvas);
    // Areas: group header 0-20, column header 20-35, data from 34 (over the header's last line).
    ASSERT_FALSE(tops.empty());
    EXPECT_EQ(tops.front(), (std::pair{TBandType::btGroupHeader, 0}));
    EXPECT_EQ(tops[1], (std::pair{TBandType::btColHeader, 20}));
    EXPECT_EQ(tops[2].first, TBandType::btData);
    // The integer division picks row 15 as the first visible row; its top is 34 - 150 + 150 = 34,
    // right at the start of the data area.
    EXPECT_EQ(tops[2].second, 34 - 150 + 10 * (150 / 10));
    // The total hangs on the content and not on the panel: 20 rows of 10 end at 200, which
    // scrolling by 150 brings to 84.
    EXPECT_EQ(tops.back(), (std::pair{TBandType::btTotal, 34 - 150 + 200}));
    const auto clips = callsOf(s.canvas, Kind::Clip);
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(clips[0].rect, (TRect{0, 34, s.grid.Width2 + 1, 100}));
}

TEST(GridPaint, TheBorderClosesBelowTheContentUnlessAFootnoteFollows) {
    for (const bool hasFootnote : {false, true}) {
        SCOPED_TRACE(hasFootnote);
        GridScreen s;
        GridScreen::shape(s.data(), 3, 1, 10);
        if (hasFootnote) GridScreen::shape(s.group().FootNote(), 1, 1, 10);
        // The unusual colour serves as a marker that separates the border from other lines on the
        // canvas.
        s.grid.SetBorderColor(RGB(1, 2, 3));
        s.paint(100, 100);
        std::vector<std::pair<TPoint, TPoint>> lines;
        for (const auto& call : callsOf(s.canvas, Kind::Line))
            if (call.pen.Color == RGB(1, 2, 3)) lines.emplace_back(call.points[0], call.points[1]);
        // Content: data from 0 (no column header rows), 30 pixels.
        std::vector<std::pair<TPoint, TPoint>> expected = {
            {{0, 30}, {0, 0}}, {{0, 0}, {99, 0}}, {{99, 0}, {99, 30}}};
        // The expected path runs up the left side, along the top, down the right side and back
        // along the bottom. With a footnote the closing line is left out, and the comparison also
        // fixes the order and direction of the lines.
        if (!hasFootnote) expected.push_back({{99, 30}, {0, 30}});
        EXPECT_EQ(lines, expected);
    }
}

TEST(GridPaint, TheFreeAreaIsGradedInSixtyFourStrips) {
    GridScreen s;
    GridScreen::shape(s.data(), 1, 1, 10);
    s.grid.BackColor1 = RGB(0, 0, 0);
    s.grid.BackColor2 = RGB(128, 64, 255);
    s.paint(128, 50);
    std::vector<RecordingCanvas::Call> strips;
    // The single row ends at 10, so the free area begins at 11. Matching both top and bottom
    // leaves out rectangles drawn for anything else.
    for (const auto& call : callsOf(s.canvas, Kind::Rectangle))
        if (call.rect.Top == 11 && call.rect.Bottom == 50) strips.push_back(call);
    ASSERT_EQ(strips.size(), 64u);
    // Fill rectangle 0..129 wide: strip k starts at Round(k * 129 / 64) and is 3 wide.
    EXPECT_EQ(strips[0].rect, (TRect{0, 11, 3, 50}));
    EXPECT_EQ(strips[1].rect.Left, 2);
    EXPECT_EQ(strips[63].rect.Left, 127);
    EXPECT_EQ(strips[0].brush.Color, RGB(0, 0, 0));
    EXPECT_EQ(strips[32].brush.Color, RGB(64, 32, 128));
    // Strip k takes k / 64 of the way between the colours, so the last one stops just short of
    // BackColor2: 128 * 63 / 64 = 126 and 255 * 63 / 64 is about 251.
    EXPECT_EQ(strips[63].brush.Color, RGB(126, 63, 251));
    // The pen outlines each rectangle, so a different pen colour would show as vertical lines in
    // the gradient.
    EXPECT_EQ(strips[63].pen.Color, strips[63].brush.Color);
}

TEST(GridPaint, FadedColoursMoveEightyPercentToWhite) {
    RAdudIvaruv grid;
    grid.SetFaded(true);
    // Black moves each channel from 0 by 80 percent of 255, which is 204. White has no distance
    // left to move.
    EXPECT_EQ(grid.ProcessColor(clBlack), RGB(204, 204, 204));
    EXPECT_EQ(grid.ProcessColor(clWhite), clWhite);
    grid.SetFaded(false);
    EXPECT_EQ(grid.ProcessColor(clBlack), clBlack);
}

// ---- Paging ----

TEST(GridPaging, StackedGroupsShowNoFootnotesAndAPressSelectsTheGroupUnderIt) {
    GridScreen s;
    s.grid.SetGroupCount(2);
    s.grid.PreGroupGap = 6;
    int footnotes = 0;
    for (int g = 0; g < 2; ++g) {
        GridScreen::shape(s.group(g).ColHeader(), 1, 1, 10);
        GridScreen::shape(s.data(g), 3, 2, 10,
                          [](TReportCell& cell) { cell.SetState(TCellState::csSelectable); });
        GridScreen::shape(s.group(g).FootNote(), 1, 1, 10);
        s.group(g).FootNote().OnGetCell = [&](RAdudIvaruv&, TReportCell&) { ++footnotes; };
    }
    s.grid.SetPaging(TReportPaging::rpScroll);
    s.paint(200, 300);
    EXPECT_EQ(footnotes, 0);
    // Stacked groups have no fixed header areas: both heights are 0 and the headers scroll along
    // with the data.
    EXPECT_EQ(s.grid.Height1, 0);
    EXPECT_EQ(s.grid.Height2, 0);
    // Group 0: header 0-10, data 10-40; gap 6; group 1: header 46-56, data 56-86.
    EXPECT_EQ(s.data(1).ScreenTop - s.data(1).ScrollTop, 56);
    s.grid.MouseDown({TMouseButton::mbLeft, {}, 50, 60});
    EXPECT_EQ(s.grid.SelGroup(), 1);
    EXPECT_EQ(s.grid.SelBandType(), TBandType::btData);
    EXPECT_EQ(s.grid.SelRow(), 0);
    // y = 25 lies in the first group, whose data starts at 10, so (25 - 10) div 10 selects row 1.
    s.grid.MouseDown({TMouseButton::mbLeft, {}, 50, 25});
    EXPECT_EQ(s.grid.SelGroup(), 0);
    EXPECT_EQ(s.grid.SelRow(), 1);
}

TEST(GridPaging, AResizeOfStackedGroupsGoesBackToTheTop) {
    GridScreen s;
    GridScreen::shape(s.data(), 100, 1, 10);
    s.grid.SetPaging(TReportPaging::rpScroll);
    s.paint(200, 100);
    s.grid.VScrollChange(300);
    // Only the height changes, from 100 to 90, and that alone resets the position.
    s.grid.SetPanelSize(200, 90);
    EXPECT_EQ(s.grid.VScrollBar().Position, 0);
}

TEST(GridPaging, TabsFollowTheGroupsAndATabChangeStartsAtTheTop) {
    GridScreen s;
    s.grid.SetGroupCount(2);
    s.grid.SetPaging(TReportPaging::rpTab);
    EXPECT_TRUE(s.grid.TabsShown());
    s.group(0).Caption = "Cows";
    s.group(1).Caption = "Heifers";
    for (int g = 0; g < 2; ++g) GridScreen::shape(s.data(g), 100, 1, 10);
    // The value waits on the second group while the first is shown. It takes effect at the first
    // paint after the tab change, so TabChange itself still leaves the position at 0.
    s.group(1).TopRow = 20;
    s.paint(200, 101);
    EXPECT_EQ(s.grid.TabCaptions(), (std::vector<std::string>{"Cows", "Heifers"}));
    EXPECT_EQ(s.grid.TabIndex(), 0);
    EXPECT_GT(s.host.tabChanges, 0);
    // The first tab is scrolled away from the top so that the reset after the tab change can be
    // seen.
    s.grid.VScrollChange(200);

    s.grid.TabChange(1);
    EXPECT_EQ(s.grid.SelGroup(), 1);
    EXPECT_EQ(s.grid.VScrollBar().Position, 0);
    EXPECT_TRUE(s.grid.NeedsCalc);
    // The group's TopRow is restored once: row 20 of 100 over 1000 + 80 pixels.
    s.paint(200, 101);
    // Row 20 of 100 over 1080 gives 216, and the same 3 extra pixels as in SetScrollRow make 219.
    EXPECT_EQ(s.grid.VScrollBar().Position, 219);
    // -1 means that no row is waiting to be restored, so later paints leave the user's scrolling
    // alone.
    EXPECT_EQ(s.group(1).TopRow, -1);
    EXPECT_EQ(s.grid.TabIndex(), 1);

    // A single group needs no tabs, so they disappear even though the paging mode is still rpTab.
    s.grid.SetGroupCount(1);
    EXPECT_FALSE(s.grid.TabsShown());
}

TEST(GridPaging, TabsAreDrawnWithCentredCaptionsAndFreeStrips) {
    GridScreen s;
    s.grid.SetGroupCount(2);
    s.group(1).Caption = "Heifers";
    s.group(1).TabTextColor = RGB(0, 0, 200);
    s.grid.BackColor1 = RGB(10, 20, 30);
    s.grid.DrawTab(s.canvas, 1, {60, 2, 130, 20}, 200);
    const auto texts = callsOf(s.canvas, Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    // 8-point Arial at 72 pixels per inch measures 4 pixels a character, 8 high.
    EXPECT_EQ(texts[0].points[0], (TPoint{60 + 35 - 28 / 2, 2 + 9 - 8 / 2}));
    EXPECT_EQ(texts[0].font.Color, RGB(0, 0, 200));
    std::vector<TRect> fills;
    for (const auto& call : callsOf(s.canvas, Kind::FillRect)) {
        EXPECT_EQ(call.brush.Color, RGB(10, 20, 30));
        fills.push_back(call.rect);
    }
    // The fills are the tab itself, the strip of 2 pixels above it, and the rest of the row from
    // the tab's right edge to the width of 200 passed in.
    EXPECT_EQ(fills, (std::vector<TRect>{{60, 2, 130, 20}, {60, 0, 131, 2}, {130, 0, 200, 20}}));
}

// ---- Hit testing ----

TEST(GridHitTest, BandsByHeightCellsByColumnAndRowAndTheirButtonsAndCentres) {
    GridScreen s;
    GridScreen::shape(s.group().GroupHeader(), 1, 1, 20);
    GridScreen::shape(s.group().ColHeader(), 1, 3, 14);
    GridScreen::shape(s.data(), 4, 3, 20, [](TReportCell& cell) {
        // The cell at column 0, row 1 covers two columns and two rows, so hits on any of its four
        // places must report column 0, row 1.
        if (cell.Col == 0 && cell.Row == 1) cell.ColSpan = 2;
        if (cell.Col == 0 && cell.Row == 1) cell.RowSpan = 2;
    });
    GridScreen::shape(s.group().Total(), 1, 3, 14);
    GridScreen::shape(s.group().FootNote(), 1, 1, 10);
    s.paint(301, 300);
    // Data from 34 to 114, total to 128, footnote at 290.
    RAdudIvaruvGroup& g = s.group();
    EXPECT_EQ(s.grid.BandAtY(5), &g.GroupHeader());
    EXPECT_EQ(s.grid.BandAtY(25), &g.ColHeader());
    EXPECT_EQ(s.grid.BandAtY(50), &g.Data());
    EXPECT_EQ(s.grid.BandAtY(120), &g.Total());
    EXPECT_EQ(s.grid.BandAtY(295), &s.grid.FootNote());

    struct Case {
        int x, y;
        int col, row;
        bool atButton, atCentre;
    };
    // Columns are 100 wide and data rows 20 high from y = 34. The point (150, 85) falls in column
    // 1, row (85 - 34) div 20 = 2, which the merged cell covers, so the answer is 0, 1. Points
    // outside go to the nearest cell: x = 400 gives the last column, and y = 500 the last row.
    const Case cases[] = {
        {10, 40, 0, 0, false, false},  {99, 40, 0, 0, true, false},
        {50, 44, 0, 0, false, true},   {150, 60, 0, 1, false, false},
        {280, 85, 2, 2, false, false}, {400, 40, 2, 0, false, false},
        {150, 85, 0, 1, false, false}, {150, 500, 1, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::pair{c.x, c.y}));
        int col = -1;
        int row = -1;
        // The flags start as true and the indexes as -1, values that differ from the expected ones
        // in most cases, so an output HitTest failed to set would be noticed.
        bool atButton = true;
        bool atCentre = true;
        s.grid.HitTest(g.Data(), c.x, c.y, col, row, atButton, atCentre);
        EXPECT_EQ(col, c.col);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(atButton, c.atButton);
        EXPECT_EQ(atCentre, c.atCentre);
    }
    TRect rect{};
    // The flag decides whether spans count: without it the rectangle is the cell's own 100 by 20,
    // with it the merged 200 by 40.
    s.grid.CellRect(g.Data(), 0, 1, false, rect);
    EXPECT_EQ(rect, (TRect{0, 54, 100, 74}));
    s.grid.CellRect(g.Data(), 0, 1, true, rect);
    EXPECT_EQ(rect, (TRect{0, 54, 200, 94}));
    TRect untouched{1, 2, 3, 4};
    // CellRect leaves the rectangle as it was for this band, so a caller has to give it a
    // meaningful value beforehand.
    s.grid.CellRect(s.grid.FootNote(), 0, 0, true, untouched);
    EXPECT_EQ(untouched, (TRect{1, 2, 3, 4}));
    EXPECT_EQ(s.grid.CellRectAtPos(150, 60), (TRect{0, 54, 200, 94}));
    int col = -1;
    int row = -1;
    s.grid.CellAtPos(250, 40, col, row);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 0);
}

TEST(GridHitTest, AfterScrollingAPressFindsTheDataBeforeTheNextPaint) {
    GridScreen s;
    GridScreen::shape(s.data(), 100, 1, 10);
    GridScreen::shape(s.group().Total(), 1, 1, 10);
    s.paint(100, 101);
    // The total sits below the last row drawn: row (100 + 0 + 1) div 10 = 10 ends at 110.
    EXPECT_EQ(s.group().Total().ScreenTop - s.group().Total().ScrollTop, 110);
    s.grid.VScrollChange(305);
    // The last row in view is now (100 + 305 + 1) div 10 = 40, which ends at 410, and 410 - 305 is
    // 105. The value is read before any repaint, so scrolling itself must place the bands; the
    // same check after Paint shows that both agree.
    EXPECT_EQ(s.group().Total().ScreenTop - s.group().Total().ScrollTop, 105);
    EXPECT_EQ(s.grid.BandAtY(60), &s.data());
    s.grid.Paint(s.canvas);
    EXPECT_EQ(s.group().Total().ScreenTop - s.group().Total().ScrollTop, 105);
    EXPECT_EQ(s.grid.BandAtY(60), &s.data());
}

// ---- Column resizing ----

struct ResizeScreen : GridScreen {
    // Header and data handlers read the same weights, so their columns line up. Four equal weights
    // over 401 pixels give columns of 100.
    std::vector<double> weights{1, 1, 1, 1};
    std::vector<std::string> clicks;
    // The handlers capture this, so the object must stay where it was built. Painting comes last
    // because the mouse tests need a finished layout with column edges.
    ResizeScreen() {
        GridScreen::shape(group().ColHeader(), 1, 4, 14,
                          [this](TReportCell& cell) { cell.ColWidth = weights[cell.Col]; });
        GridScreen::shape(data(), 3, 4, 14,
                          [this](TReportCell& cell) { cell.ColWidth = weights[cell.Col]; });
        grid.OnColumnHeaderClick = [this](RAdudIvaruv&, RAdudIvaruvBand&, int col, TShiftState) {
            clicks.push_back("header " + std::to_string(col));
        };
        paint(401, 200);
    }
};

TEST(GridColumnResize, PressZonesMovesAndTheReleaseArithmetic) {
    ResizeScreen s;
    RAdudIvaruvBand& header = s.group().ColHeader();
    ASSERT_EQ(header.ColLeft, (std::vector<int>{0, 100, 200, 300}));
    // Just right of column 2's left edge: column 1 is resized.
    s.grid.MouseMove({TMouseButton::mbLeft, {}, 203, 5});
    EXPECT_TRUE(s.host.splitCursor);
    s.grid.MouseMove({TMouseButton::mbLeft, {}, 150, 5});
    EXPECT_FALSE(s.host.splitCursor);
    s.grid.MouseDown({TMouseButton::mbLeft, {}, 203, 5});
    EXPECT_EQ(s.grid.ResizeColumn, 1);
    // The line starts on the column edge at 200, not at the pressed x of 203. Its lower limit is
    // the left edge of column 1, so the column cannot be dragged below zero width.
    EXPECT_EQ(s.grid.ResizeColumnX, 200);
    EXPECT_EQ(s.grid.ResizeColumnMinX, 100);
    EXPECT_TRUE(s.grid.ResizeLineShown());
    // The line is one pixel wide and runs through the header row of 14 and the three data rows of
    // 14.
    EXPECT_EQ(s.grid.ResizeLineRect(), (TRect{200, 0, 201, 14 + 42}));
    s.host.rects.clear();
    // x = 50 is clamped to the limit of 100. The old place of the line is repainted first to erase
    // it, then the new one.
    s.grid.MouseMove({TMouseButton::mbLeft, {}, 50, 5});
    EXPECT_EQ(s.grid.ResizeColumnX, 100);
    EXPECT_EQ(s.host.rects, (std::vector<TRect>{{200, 0, 201, 56}, {100, 0, 101, 56}}));

    double seenOld = 0;
    double seenNew = 0;
    s.grid.OnColumnResize = [&](RAdudIvaruv&, RAdudIvaruvBand& band, int col, double old,
                                double& width) {
        EXPECT_EQ(&band, &header);
        EXPECT_EQ(col, 1);
        seenOld = old;
        seenNew = width;
    };
    // The release position counts, not the last drag: 250 less the column's left edge at 100 gives
    // 150 pixels.
    s.grid.MouseUp({TMouseButton::mbLeft, {}, 250, 5});
    // u = 401 / 4; new = 150 / u; new += (new - 1) / 4 * 3.
    const double unit = 401.0 / 4;
    const double plain = 150 / unit;
    EXPECT_DOUBLE_EQ(seenOld, 1);
    // A larger weight also raises the total, so the plain 150 / 100.25, about 1.496, would come
    // out at only some 133 of 400 pixels. The added term raises it to about 1.868, which gives
    // about 153, close to the 150 asked for.
    EXPECT_DOUBLE_EQ(seenNew, plain + (plain - 1) / 4 * 3);
    EXPECT_DOUBLE_EQ(header.ColWidths[1], seenNew);
    // The data band receives the same width as the header; otherwise the columns would no longer
    // line up.
    EXPECT_DOUBLE_EQ(s.data().ColWidths[1], seenNew);
    EXPECT_EQ(s.grid.ResizeColumn, -1);
    EXPECT_FALSE(s.grid.ResizeLineShown());
    EXPECT_TRUE(s.grid.NeedsCalc);
    EXPECT_TRUE(s.clicks.empty());
}

TEST(GridColumnResize, TheHandlerMayChangeTheWidthAndOtherPressesClickTheHeader) {
    ResizeScreen s;
    s.grid.MaxColWidth = 50;
    s.grid.OnColumnResize = [](RAdudIvaruv&, RAdudIvaruvBand&, int, double, double& width) {
        // The width is passed by reference, so what the handler leaves in it is stored in both
        // bands in place of the computed value.
        width = 2.5;
    };
    // Just left of column 0's right edge: column 0 itself.
    s.grid.MouseDown({TMouseButton::mbLeft, {}, 97, 5});
    EXPECT_EQ(s.grid.ResizeColumn, 0);
    EXPECT_EQ(s.grid.ResizeColumnMinX, 0);
    s.grid.MouseUp({TMouseButton::mbLeft, {}, 120, 5});
    EXPECT_DOUBLE_EQ(s.group().ColHeader().ColWidths[0], 2.5);
    EXPECT_DOUBLE_EQ(s.data().ColWidths[0], 2.5);

    // The first column's left edge resizes nothing.
    s.grid.MouseDown({TMouseButton::mbLeft, {}, 2, 5});
    // A header click is reported on the press, with no release needed. Nothing was painted after
    // the resize, so x = 150 still falls in column 1 of the earlier layout. The press at 97 began
    // a resize and is absent from the list.
    s.grid.MouseDown({TMouseButton::mbLeft, {}, 150, 5});
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"header 0", "header 1"}));
    EXPECT_EQ(s.grid.ResizeColumn, -1);
}

}  // namespace
}  // namespace verdane
