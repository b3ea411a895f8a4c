/*
 * Drives the cover view and the target cover editor without widgets, by filling report cells as
 * the grid would and recording what they draw. A cell is first described by the view's Get method
 * and then drawn by its Draw method. On screen the plot row places a panel, and in print it draws
 * the plot itself, so many tests run both ways and compare. The farm comes from a shared fixture,
 * and calendar changes are made before the farm is selected. Other tests cover print fonts, menus,
 * fading, header height and the lines of the plot.
 */
#include "../../../platform/ScratchFolder.h"
#include "../WedgeFixture.h"
#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "grid/PrintQueue.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Picture.h"
#include "platform/canvas/RecordingCanvas.h"
#include "plot/PlotFont.h"
#include "plot/PlotFrame.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "screens/21-pasture/cover/AxisPrintFonts.h"
#include "screens/21-pasture/cover/FrameCover2.h"
#include "screens/21-pasture/cover/FrameTargetCover2.h"
#include "shell/ShowHide.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Image i is i + 1 pixels wide, so a drawn image tells its index.
class WidthCodedImages : public TImageList {
public:
    // The extra pixel keeps image 0 apart from no image at all, which glyphOf reports as 0.
    Bitmap GetBitmap(int index) const override { return Bitmap(index + 1, 16); }
};

// The frames are locals of the test bodies, so they are destroyed before the fixture whose farm
// they have selected.
class CoverDrawing : public ::testing::Test {
protected:
    // The plot row's cell over the rectangle, drawn on the canvas on screen or printed.
    static void drawPlotRow(TFrameCover2& view, Canvas& canvas, const TRect& box, bool preview) {
        // Follows the order a cell needs: reset, place and preview flag first, then the view's
        // description, and last the canvas and edges for drawing. Preview is true for the screen
        // and false for print.
        TReportCellDraw cell(&view.FairReport());
        cell.Reset();
        cell.Row = 0;
        cell.Col = 0;
        cell.Preview = preview;
        view.GetPlotCell(cell);
        cell.Canvas = &canvas;
        cell.Left = box.Left;
        cell.Top = box.Top;
        cell.Right = box.Right;
        cell.Bottom = box.Bottom;
        view.DrawPlotCell(cell);
    }
    static bool anyLineIn(const RecordingCanvas& canvas, TColor colour) {
        for (const auto& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::Line && call.pen.Color == colour) return true;
        return false;
    }
    // The header cell of the column drawn on screen or printed; the width of the image drawn,
    // 0 for none.
    static int glyphOf(TFrameCover2& view, int col, bool preview) {
        // A fresh canvas for each call, so that an image from an earlier cell cannot be taken for
        // this one.
        RecordingCanvas canvas;
        TReportCellDraw cell(&view.FairReport());
        cell.Reset();
        cell.Row = 0;
        cell.Col = col;
        cell.Preview = preview;
        view.GetTableCell(cell);
        cell.Canvas = &canvas;
        cell.Left = 100;
        cell.Top = 10;
        // Read after GetTableCell, which can widen the span. At 30 pixels a column, a cell over
        // three columns runs from 100 to 190.
        cell.Right = 100 + 30 * cell.ColSpan;
        cell.Bottom = 30;
        view.DrawTableCell(cell);
        int width = 0;
        // If several images were drawn, the last one gives the width.
        for (const auto& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::DrawTransparent) width = call.picture.Width();
        return width;
    }

    WedgeFixture fixture;
};

TEST_F(CoverDrawing, OnScreenThePlotRowPlacesThePanelPrintedItDrawsThePlot) {
    TFrameCover2 cover;
    cover.SetSelObject(&fixture.home());
    int placed = 0;
    cover.OnPlacePlot = [&] { ++placed; };
    const TRect box{10, 20, 810, 320};

    RecordingCanvas screen;
    drawPlotRow(cover, screen, box, true);
    EXPECT_EQ(placed, 1);
    ASSERT_TRUE(cover.PlotPanelVisible());
    const TRect& panel = cover.PlotPanelRect();
    EXPECT_EQ(panel.Top, box.Top);
    // For this box the panel must end at 808 across and 319 down, which leaves the cell's right
    // and bottom edges uncovered.
    EXPECT_EQ(panel.Right, box.Right - 2);
    EXPECT_EQ(panel.Bottom, box.Bottom - 1);
    // The caption columns are a fifth of the width: the legend sits left of the plot.
    EXPECT_GT(panel.Left, box.Left + box.Width() / 10);
    // With a box 800 wide starting at 10, the left edge has to fall between 90 and 170, the upper
    // limit being the end of the caption columns.
    EXPECT_LT(panel.Left, box.Left + box.Width() / 5);
    // On screen the row must leave the curve to the panel, or it would be drawn twice.
    EXPECT_FALSE(anyLineIn(screen, CoverLineColor));

    RecordingCanvas printed;
    drawPlotRow(cover, printed, box, false);
    // Still 1 from the screen pass: printing must not move the panel.
    EXPECT_EQ(placed, 1);
    EXPECT_TRUE(anyLineIn(printed, CoverLineColor));
    // The printing state must not outlast the cell, as the same plot is painted on screen
    // afterwards.
    EXPECT_FALSE(cover.pltCover().Printing());
}

// The panel's frame draws its axis before the paint draws the curves: the axis the plot row
// leaves must already have the paint's scale, or the first paint draws the curves against
// another scale than its labels.
TEST_F(CoverDrawing, ThePlotRowLeavesTheAxisAtThePaintsScale) {
    TFrameCover2 cover;
    cover.SetSelObject(&fixture.home());
    RecordingCanvas screen;
    drawPlotRow(cover, screen, {10, 20, 810, 320}, true);
    // Read before pltCoverPaint, which may set the axis again. Reading it later would compare the
    // paint's scale with itself.
    const float drawnAxis = cover.pltCover().AxisLeft().MaxValue();
    RecordingCanvas curves;
    cover.pltCoverPaint(cover.pltCover(), curves);
    EXPECT_EQ(drawnAxis, cover.pltCover().AxisLeft().MaxValue());
    // Equality alone would also hold for an axis that neither step had touched. The fixture's
    // paddocks start with covers between 2050 and 2600, so a fitted axis has to reach at least
    // 2000.
    EXPECT_GE(drawnAxis, 2000.0f);
}

TEST(AxisPrintFonts, SevenPointsWhileItLastsAndTheOldSizesAfterAnyEnd) {
    TPlotFrame plot;
    TPlotAxis& left = plot.AxisLeft();
    PlotFont caption = left.Caption1Font();
    // A size other than the 8 expected for the labels, so the check after the block tells a
    // restored font from one merely set to a fixed size.
    caption.Size = 10;
    left.SetCaption1Font(caption);
    try {
        // The small fonts last as long as this object. The exception leaves the block while it is
        // alive, so the sizes must come back through its destructor, during unwinding.
        const AxisPrintFonts fonts(left);
        EXPECT_EQ(left.LabelFont().Size, 7);
        EXPECT_EQ(left.Caption1Font().Size, 7);
        EXPECT_EQ(left.Caption2Font().Size, 7);
        throw std::runtime_error("printer gone");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(left.LabelFont().Size, 8);
    EXPECT_EQ(left.Caption1Font().Size, 10);
}

// A queued block that records onto a canvas and writes a token file.
class CoverStubBlock : public Picture {
public:
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    int PixelsPerInch() const override { return m_pixelsPerInch; }
    // Keeps the size and resolution it was asked for, so that the getters report them back, and
    // passes the resolution on to the canvas as well.
    Canvas& BeginRecording(int AWidth, int AHeight, int APixelsPerInch) override {
        m_width = AWidth;
        m_height = AHeight;
        m_pixelsPerInch = APixelsPerInch;
        m_canvas.setPixelsPerInch(APixelsPerInch);
        return m_canvas;
    }
    // The mapping arguments are ignored; what is drawn is recorded in the caller's own
    // coordinates.
    Canvas& BeginMappedRecording(int AWidth, int AHeight, int, int, int APixelsPerInch) override {
        return BeginRecording(AWidth, AHeight, APixelsPerInch);
    }
    void EndRecording() override {}
    void SaveToFile(const std::string& AFileName) const override {
        // Leaves a real file behind for the code that handles the block by name. The content is a
        // mere token, so nothing can be read back from it.
        std::ofstream out(AFileName, std::ios::trunc);
        out << "block";
    }
    void LoadFromFile(const std::string&) override {}

private:
    RecordingCanvas m_canvas;
    int m_width = 0;
    int m_height = 0;
    int m_pixelsPerInch = 0;
};

TEST_F(CoverDrawing, PrintingDrawsTheAxisAtSevenPointsAndTakesTheNextItemAgain) {
    testing::ScratchFolder folder;
    // Points the queue at the scratch folder before anything is printed, so the block files land
    // there. The folder is declared first and therefore outlives the pictures' registration and
    // both frames.
    printing::ResetPrintQueue(folder.path());
    PictureFactoryRegistration pictures{[] { return std::make_unique<CoverStubBlock>(); }};
    TFrameCover2 cover;
    TFrameTargetCover2 editor;
    // The two views declare pltCover and DrawPlotCell separately, so each row carries its own
    // access to them. This lets one loop test both.
    struct Row {
        const char* name;
        TFrameReport& view;
        std::function<TPlotFrame&()> plot;
        std::function<void(TReportCellDraw&)> draw;
    };
    const Row rows[] = {
        {"cover", cover, [&]() -> TPlotFrame& { return cover.pltCover(); },
         [&](TReportCellDraw& cell) { cover.DrawPlotCell(cell); }},
        {"target", editor, [&]() -> TPlotFrame& { return editor.pltCover(); },
         [&](TReportCellDraw& cell) { editor.DrawPlotCell(cell); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.view.SetSelObject(&fixture.home());
        std::vector<int> sizes;
        // Takes the place of the plot row's draw handler in order to look at the fonts in
        // mid-print, since they are back to normal once printing returns. It must pass the cell on
        // to the view, or the plot would not be drawn.
        row.view.FairReport().GetGroups(0).Data().OnDrawCell = [&](RAdudIvaruv&,
                                                                   TReportCellDraw& cell) {
            // Sampled at the first column, once per drawn row. The sizes must already be 7 here,
            // before the view's own drawing starts, so they are set around the whole print and not
            // inside DrawPlotCell.
            if (cell.Col == 0) {
                sizes.push_back(row.plot().AxisLeft().LabelFont().Size);
                sizes.push_back(row.plot().AxisLeft().Caption1Font().Size);
            }
            row.draw(cell);
        };
        // Set for each view, so the check at the end of the loop shows that this print has left
        // the queue ready for the next item.
        printing::PrintQueue().Ready = true;
        row.view.btnPrintClick();
        // Without a sample the loop below would check nothing and still pass.
        ASSERT_FALSE(sizes.empty());
        for (int size : sizes) EXPECT_EQ(size, 7);
        EXPECT_EQ(row.plot().AxisLeft().LabelFont().Size, 8);
        EXPECT_EQ(row.plot().AxisLeft().Caption1Font().Size, 8);
        EXPECT_TRUE(printing::PrintQueue().Ready);
    }
    printing::ResetPrintQueue();
}

TEST_F(CoverDrawing, MonthHeadersShowTheExpandOrCollapseImageOnScreenOnly) {
    WidthCodedImages images;
    TFrameCover2 cover;
    cover.ImageListExpand = &images;
    // The code of the first displayed month. It is expanded before the farm is selected, so the
    // columns are laid out with its parts.
    const std::int32_t code = fixture.home().FarmCal()->Display()->Start1Code();
    fixture.home().FarmCal()->SetExpanded(code, true);
    cover.SetSelObject(&fixture.home());
    // Column 2 is the expanded month's first part (spanning), column 5 the next whole month.
    EXPECT_EQ(glyphOf(cover, 2, true), 3);
    // A width of 4 stands for image 3, the one for a collapsed month; the expanded month above
    // gives 3 and so image 2. The same header must yield 0 in print and again when the view is
    // faded.
    EXPECT_EQ(glyphOf(cover, 5, true), 4);
    EXPECT_EQ(glyphOf(cover, 5, false), 0);
    cover.SetFaded(true);
    EXPECT_EQ(glyphOf(cover, 5, true), 0);
}

TEST_F(CoverDrawing, RefreshSetsTheMenusChecksWithoutWritingAnything) {
    TFrameCover2 cover;
    cover.Show().SetActive(true);
    cover.SetSelObject(&fixture.home());
    cover.itmSmoothClick(TSmoothInterval::siMonthly);
    cover.itmShowTableClick();
    // Counted after the two clicks, so that just the refreshes below are measured.
    const int entries = UndoLog().Count();
    // Overwrites the stored value behind the view's back. If Refresh set the menu by way of the
    // click handler, the handler would store the monthly choice again and the 1 would be lost.
    VerdanePersist().SetAsInt("smoothmincov", 1);
    for (int i = 0; i < 3; ++i) cover.Refresh();
    EXPECT_EQ(VerdanePersist().GetAsInt("smoothmincov"), 1);
    EXPECT_EQ(cover.Smooth(), TSmoothInterval::siMonthly);
    // The check marks must follow the view's state, monthly smoothing and a hidden table, and not
    // the value just stored.
    EXPECT_TRUE(cover.mnuSmooth().Item(2).Checked);
    EXPECT_FALSE(cover.mnuShow().Item(1).Checked);
    EXPECT_FALSE(cover.Show().Table().Visible());
    EXPECT_EQ(UndoLog().Count(), entries);
}

TEST_F(CoverDrawing, AnEditMakesTheGridTheActiveControl) {
    TFrameCover2 cover;
    cover.SetSelObject(&fixture.home());
    TFrameTargetCover2 editor;
    editor.SetSelObject(&fixture.home());
    int coverActivations = 0;
    int editorActivations = 0;
    cover.OnMakeActive = [&] { ++coverActivations; };
    editor.OnMakeActive = [&] { ++editorActivations; };
    auto type = [](TFrameReport& view, const std::function<void(TReportCellEdit&)>& afterEdit,
                   int row, int col) {
        // Mimics the grid after typing: a cell with its row, column and new text is handed to the
        // view's handler.
        TReportCellDraw edit(&view.FairReport());
        edit.Row = row;
        edit.Col = col;
        edit.SetText("2100");
        afterEdit(edit);
    };
    const auto coverEdit = [&](TReportCellEdit& edit) { cover.TableAfterEdit(edit); };
    const auto editorEdit = [&](TReportCellEdit& edit) { editor.TableAfterEdit(edit); };
    type(cover, coverEdit, 1, 1);
    type(cover, coverEdit, 1, 3);
    // The minimum row takes no edit.
    type(cover, coverEdit, 2, 3);
    type(editor, editorEdit, 2, 3);
    // Two of the three edits on the cover view count, those in row 1. The editor's single edit
    // must show up in its own counter alone, as each view activates its own grid.
    EXPECT_EQ(coverActivations, 2);
    EXPECT_EQ(editorActivations, 1);
}

TEST_F(CoverDrawing, TableFramesOpenTheCaptionCornerAndCloseTheEdges) {
    TFrameCover2 cover;
    cover.SetSelObject(&fixture.home());
    TFrameTargetCover2 editor;
    editor.SetSelObject(&fixture.home());
    struct Row {
        const char* name;
        bool isTarget;
        int row, col;
        char side;
        bool visible;
        TColor colour;
    };
    // For a hidden side the colour is a filler, because the loop compares colours of visible sides
    // only.
    const Row rows[] = {
        {"cover caption corner, right", false, 0, 0, 'R', false, clBlack},
        {"cover Start header, left", false, 0, 1, 'L', false, clBlack},
        {"cover first month, left", false, 1, 2, 'L', true, clBlack},
        {"cover later month, left", false, 1, 3, 'L', true, RGB(224, 224, 224)},
        {"cover forecast row, top", false, 1, 3, 'T', true, clBlack},
        {"target caption corner, top", true, 0, 0, 'T', false, clBlack},
        {"target Start header, left", true, 0, 1, 'L', false, clBlack},
        {"target month header, top", true, 0, 2, 'T', true, clBlack},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TReportCellDraw cell(row.isTarget ? &editor.FairReport() : &cover.FairReport());
        cell.Reset();
        cell.Row = row.row;
        cell.Col = row.col;
        if (row.isTarget)
            editor.GetTableCell(cell);
        else
            cover.GetTableCell(cell);
        // A side other than 'L' or 'R' is read as the top, so a new row testing a bottom edge
        // would need a branch of its own.
        const TFrameSide& side = row.side == 'L'   ? cell.Frame.Left
                                 : row.side == 'R' ? cell.Frame.Right
                                                   : cell.Frame.Top;
        EXPECT_EQ(side.Visible, row.visible);
        if (row.visible) {
            EXPECT_EQ(side.Color, row.colour);
        }
    }
    // The last row's bottom is shadowed: two pixels wide.
    TReportCellDraw last(&editor.FairReport());
    // Row 3 is the editor's last row. Reset comes first, as it would wipe a row and column set
    // before it.
    last.Reset();
    last.Row = 3;
    last.Col = 4;
    editor.GetTableCell(last);
    EXPECT_EQ(last.Frame.Bottom.Width, 2);
}

TEST_F(CoverDrawing, FadedHidesTheButtonsAndTheShowFrameAndFadesThePlot) {
    TFrameCover2 cover;
    cover.Show().SetActive(true);
    cover.SetSelObject(&fixture.home());
    int toolBars = 0;
    cover.OnToolBarChanged = [&] { ++toolBars; };
    // Both must be visible beforehand, or finding them hidden after fading would prove nothing.
    ASSERT_TRUE(cover.ShowFrameVisible());
    ASSERT_TRUE(cover.ButtonsVisible());
    cover.SetFaded(true);
    EXPECT_FALSE(cover.ShowFrameVisible());
    EXPECT_FALSE(cover.ButtonsVisible());
    EXPECT_TRUE(cover.pltCover().Faded());
    EXPECT_EQ(cover.BarColor(), cover.pltCover().ProcessColor(cover.Palette().Background.Face()));
    // Guards the line above: if fading left the colour as it was, both sides there would agree and
    // the test would pass without any fading.
    EXPECT_NE(cover.BarColor(), ColorToRGB(cover.Palette().Background.Face()));
    // Asks for at least one notice and not an exact number, so a change that reports more than
    // once still passes.
    EXPECT_GT(toolBars, 0);
    cover.SetFaded(false);
    EXPECT_TRUE(cover.ShowFrameVisible());
    EXPECT_FALSE(cover.pltCover().Faded());
}

TEST_F(CoverDrawing, HeaderHeightCountsTheMarginsOnlyWhileAnythingShows) {
    TFrameCover2 cover;
    cover.Show().SetActive(true);
    cover.SetSelObject(&fixture.home());
    const int shown = cover.HeaderHeight();
    // The qualified call reaches the base class's height and bypasses the override. On top of it
    // come a fixed 30, the warning's height and the 14 for the margins.
    EXPECT_EQ(shown, cover.TViewFrame::HeaderHeight() + 30 + cover.WarningHeight() + 14);
    cover.itmHideAllClick();
    EXPECT_FALSE(cover.GridVisible());
    // Hiding everything takes off just the 14. The fixed 30 stays, so the header does not collapse
    // along with the grid.
    EXPECT_EQ(cover.HeaderHeight(), shown - 14);
}

TEST_F(CoverDrawing, GridLinesStandAtMonthBoundariesNotBetweenTenDayParts) {
    const std::int32_t code = fixture.home().FarmCal()->Display()->Start1Code();
    fixture.home().FarmCal()->SetExpanded(code, true);
    TFrameCover2 cover;
    cover.SetSelObject(&fixture.home());
    TPlotFrame plot;
    // The test sets up a plot of its own in place of the view's, so the painting can be recorded
    // at a known size.
    cover.SetUpPlot(plot);
    RecordingCanvas canvas;
    const TRect rect{0, 0, 900, 400};
    // The callback draws the curves and grid lines through the view, on the same plot that the
    // picture's axes belong to.
    PaintPlotPicture(
        plot, canvas, rect, rect,
        [&](Canvas& target, const TRect&) { cover.pltCoverPaint(plot, target); }, nullptr, false);
    std::vector<int> verticals;
    // A grid line is vertical when both ends share their X. The colour test keeps out axes and
    // curves that happen to run straight up.
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Line && call.pen.Color == plot.ColorGrid() &&
            call.points[0].X == call.points[1].X)
            verticals.push_back(call.points[0].X);
    TPlotAxis& bottom = plot.AxisBottom();
    auto drawnAt = [&](float width) {
        const int x = bottom.Position(width);
        // No tolerance: the line has to stand on the very pixel that the axis computes for the
        // position.
        for (int v : verticals)
            if (std::abs(v - x) <= 0) return true;
        return false;
    };
    // The expanded month's parts end at 0.7, 1.4 and 2.1 units; the next month at 3.1.
    EXPECT_FALSE(drawnAt(0.7f));
    EXPECT_FALSE(drawnAt(1.4f));
    // Each part of the expanded month takes 0.7 units, so the third one ends at 2.1, which is also
    // the month's end and gets a line. A whole month adds 1 and gives 3.1.
    EXPECT_TRUE(drawnAt(2.1f));
    EXPECT_TRUE(drawnAt(3.1f));
}

TEST_F(CoverDrawing, AWhollyFutureDisplayDashesTheWholeCoverLine) {
    TCalendar& calendar = *fixture.home().FarmCal();
    calendar.SetMonitoring(true);
    // The display starts at 201907, just after the current month 201906, so nothing shown is past
    // or current. The calendar is set before the view selects the farm, which then starts out with
    // these dates.
    calendar.Display()->SetStart1Code(201907);
    calendar.Display()->SetCount(11);
    calendar.UpdateCurrentMonth(201906);
    TFrameCover2 cover;
    cover.SetSelObject(&fixture.home());
    TPlotFrame plot;
    cover.SetUpPlot(plot);
    RecordingCanvas canvas;
    const TRect rect{0, 0, 900, 400};
    PaintPlotPicture(
        plot, canvas, rect, rect,
        [&](Canvas& target, const TRect&) { cover.pltCoverPaint(plot, target); }, nullptr, false);
    int pieces = 0;
    for (const auto& call : canvas.calls()) {
        // Other lines, such as axes and grid, are skipped, as they may be long.
        if (call.kind != RecordingCanvas::Kind::Line || call.pen.Color != CoverLineColor) continue;
        ++pieces;
        const double length =
            std::hypot(call.points[1].X - call.points[0].X, call.points[1].Y - call.points[0].Y);
        // A dash is 3 pen widths long.
        EXPECT_LE(length, 3.0 * std::max(call.pen.Width, 1) + 1.0);
    }
    // Makes sure that the length check had something to check. A cover line drawn solid would give
    // few and long pieces, while a dashed one gives many short ones.
    EXPECT_GT(pieces, 20);
}

TEST_F(CoverDrawing, TheTargetEditorsPlotRowPlacesThePanelOrDrawsTheBand) {
    TFrameTargetCover2 editor;
    editor.SetSelObject(&fixture.home());
    int placed = 0;
    editor.OnPlacePlot = [&] { ++placed; };
    TReportCellDraw cell(&editor.FairReport());
    const TRect box{0, 0, 800, 300};
    // One cell serves all three drawings, so it is reset each time to keep nothing from the pass
    // before.
    auto draw = [&](Canvas& canvas, bool preview) {
        cell.Reset();
        cell.Row = 0;
        cell.Col = 0;
        cell.Preview = preview;
        editor.GetPlotCell(cell);
        cell.Canvas = &canvas;
        cell.Left = box.Left;
        cell.Top = box.Top;
        cell.Right = box.Right;
        cell.Bottom = box.Bottom;
        editor.DrawPlotCell(cell);
    };
    RecordingCanvas screen;
    draw(screen, true);
    EXPECT_EQ(placed, 1);
    ASSERT_TRUE(editor.PlotPanelVisible());
    // One pixel above the box, unlike the cover view, whose panel starts at the box's own top.
    EXPECT_EQ(editor.PlotPanelRect().Top, box.Top - 1);
    EXPECT_FALSE(editor.LegendPanelVisible());
    bool bandOnScreen = false;
    // Looks for a polygon of any colour, which is stricter than the printed case below, where just
    // those in the target colour count.
    for (const auto& call : screen.calls())
        bandOnScreen = bandOnScreen || call.kind == RecordingCanvas::Kind::Polygon;
    EXPECT_FALSE(bandOnScreen);

    RecordingCanvas printed;
    draw(printed, false);
    int bands = 0;
    for (const auto& call : printed.calls())
        if (call.kind == RecordingCanvas::Kind::Polygon && call.brush.Color == TargetCoverColor)
            ++bands;
    EXPECT_GT(bands, 0);
    // The count from the screen pass must not grow, as printing draws the band into the cell and
    // leaves the panel alone.
    EXPECT_EQ(placed, 1);

    // In miniature the legend gets a panel of its own, which was hidden in the normal view above.
    // The flag is set before the cell is drawn again, since the panels are placed in that step.
    editor.SetMiniature(true);
    RecordingCanvas miniature;
    draw(miniature, true);
    EXPECT_TRUE(editor.LegendPanelVisible());
    EXPECT_GT(editor.LegendPanelRect().Right, 0);
    // For the 800 by 300 box the legend may reach 320 across and 180 down, and it must not be
    // empty in either direction.
    EXPECT_LE(editor.LegendPanelRect().Right, box.Width() * 2 / 5);
    EXPECT_GT(editor.LegendPanelRect().Bottom, 0);
    EXPECT_LE(editor.LegendPanelRect().Bottom, box.Height() * 3 / 5);
}

}  // namespace
}  // namespace verdane::test
