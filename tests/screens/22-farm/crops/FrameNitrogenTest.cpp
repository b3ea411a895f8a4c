/*
 * Drives the nitrogen screen by calling its mouse handlers, drawing and table callbacks directly,
 * and checks the results on the block's data, the undo log and a recording canvas. Tests based on
 * NitrogenScreenTest call show first, which selects a block, refreshes the view and then fixes the
 * pixel scale that x() and y() rely on. Mouse tests follow the handlers' order: a move without a
 * button finds the application and the kind of drag, a press starts it, and further moves change
 * the dates. The last two tests need no map scale; they ask the frame controller which page a menu
 * caption opens.
 */
#include "screens/22-farm/crops/FrameNitrogen.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "CropScreensTestSupport.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/input/InputEvents.h"
#include "plot/PlotFrame.h"
#include "screens/22-farm/crops/FrameWedgeNitrogen.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The nitrogen screen on a block of the wedge farm, its map at two pixels a day and ten a
// hectare: x = 2 * day offset, y = 300 - 10 * hectares from the bottom.
class NitrogenScreenTest : public ::testing::Test {
protected:
    // Dates are day numbers, so s + 100 is the day 100 days after the start of the display range.
    NitrogenScreenTest() { s = fixture.north->Cal()->Display()->StartDate(); }

    // The pixel positions are written after Refresh so that they are the last ones set before a
    // test uses the map. With 300 pixels for the 30 ha of the north block, one hectare is ten
    // pixels high.
    TFrameNitrogen& show(TPastoralBlock& block, bool paddockMode = false) {
        view.SetPaddockMode(paddockMode);
        view.SetSelObject(&block);
        view.Refresh();
        const int days = fixture.north->Cal()->Display()->Days();
        view.Plot().AxisBottom().SetMinPosition(0);
        view.Plot().AxisBottom().SetMaxPosition(2 * days);
        view.Plot().AxisLeft().SetMinPosition(0);
        view.Plot().AxisLeft().SetMaxPosition(300);
        return view;
    }
    static int x(double offset) { return static_cast<int>(2 * offset); }
    // Pixels count downwards while hectares count from the bottom: y(22) is 300 - 220 = 80, which
    // is 8 ha below the top of a 30 ha block.
    static int y(float hectaresFromBottom) {
        return static_cast<int>(300 - 10 * hectaresFromBottom);
    }
    // The button is the left one even for plain moves. What marks a move as a drag is ssLeft in
    // the shift state, which the caller has to pass.
    static MouseEvent at(int px, int py, TShiftState shift = {}) {
        return {TMouseButton::mbLeft, shift, px, py};
    }

    // Declared before the view, so it is destroyed after it: the block the view has selected
    // outlives the view.
    CropScreensFixture fixture;
    TFrameNitrogen view;
    double s = 0;
};

// The application covers 30 days from s + 100, so its last day is s + 129. Pulling the left edge
// 20 pixels to the left must start it 10 days earlier and leave that last day alone, which makes
// it 40 days long.
TEST_F(NitrogenScreenTest, StretchingTheLeftEdgeKeepsTheLastDayAndResumesOnce) {
    TNitrogen& applied = fixture.nitrogen(*fixture.north, s + 100, 6);
    applied.SetDays(30);
    applied.SetMapPos1(5);
    show(*fixture.north);
    // Taken as a baseline after show, because the test is about the change in the count and not
    // its absolute value.
    const std::uint8_t suspended = applied.SuspendCount();
    // The move before the press is required: it sets CropOption and DragOption, which are asserted
    // before the press. x(100) is the left edge of the application, hence the stretch.
    view.PlotPanel1MouseMove(at(x(100), y(22)));
    ASSERT_EQ(view.CropOption(), &applied);
    ASSERT_EQ(view.DragOption(), TCropDragging::cdStretchLeft);
    view.PlotPanel1MouseDown(at(x(100), y(22)));
    EXPECT_EQ(applied.SuspendCount(), suspended + 1);
    view.PlotPanel1MouseMove(at(x(90), y(22), {ShiftKey::ssLeft}));
    EXPECT_DOUBLE_EQ(applied.Date1(), s + 90);
    EXPECT_DOUBLE_EQ(applied.Date2(), s + 129);
    view.PlotPanel1MouseUp(at(x(90), y(22)));
    // Leaving the plot after the release is a second chance to resume. The count is compared only
    // after both events, so it must be back at the baseline whichever of them resumed the
    // application.
    view.PlotPanel1EnterAndExit();
    EXPECT_EQ(applied.SuspendCount(), suspended);
}

TEST_F(NitrogenScreenTest, InPaddockModeNoApplicationStretchesVertically) {
    TNitrogen& applied = fixture.nitrogen(*fixture.north, s + 100, 6);
    applied.SetMapPos1(5);
    // An event placed on paddocks would offer no vertical stretch in either mode, so the
    // comparison of the modes needs an application without paddocks.
    ASSERT_EQ(applied.Paddocks().Count(), 0);
    for (const bool paddockMode : {false, true}) {
        SCOPED_TRACE(paddockMode);
        show(*fixture.north, paddockMode);
        const TRect r = CropRect(applied, view.MapScale());
        // One pixel above the rectangle belongs only to the top edge's zone. When that zone is not
        // offered, the point hits nothing, so the paddock pass expects no application at all
        // rather than a move.
        view.PlotPanel1MouseMove(at((r.Left + r.Right) / 2, r.Top - 1));
        if (paddockMode)
            EXPECT_EQ(view.CropOption(), nullptr);
        else
            EXPECT_EQ(view.DragOption(), TCropDragging::cdStretchTop);
    }
}

TEST_F(NitrogenScreenTest, ThePressSnapsToThePeriodsPastureAreas) {
    TNitrogen& applied = fixture.nitrogen(*fixture.north, s + 100, 6);
    applied.SetMapPos1(5);
    show(*fixture.north);
    // Day 102 is four pixels right of the left edge, so the press lands in the body of the
    // application.
    view.PlotPanel1MouseMove(at(x(102), y(22)));
    view.PlotPanel1MouseDown(at(x(102), y(22)));
    const std::vector<float> pasture = view.PastureAreas();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(pasture.empty());
    // std::find compares the floats exactly, so the areas must reach the snap list unrounded.
    for (const float area : pasture)
        EXPECT_NE(std::find(view.Snaps().Y.begin(), view.Snaps().Y.end(), area),
                  view.Snaps().Y.end());
    // Five pixels on a map of 300 pixels for 30 ha give a vertical snap tolerance of 0.5 ha.
    EXPECT_FLOAT_EQ(view.Snaps().DY, 30.0f * 5 / 300);
    // No release follows the press in this test, so the drag is ended explicitly.
    view.EndDrag();
}

// Works out the expected hatching from the land periods and compares it with the recorded diagonal
// fills in drawing order. Each hatched rectangle starts at its period's first day and reaches down
// to the line of its pasture area.
TEST_F(NitrogenScreenTest, TheHatchFollowsEachPeriodsPastureArea) {
    show(*fixture.south);
    RecordingCanvas canvas;
    view.DrawNitrogens(canvas, false);
    TLandPeriodSet& periods = fixture.south->LandPeriods().AllUnits().Display();
    std::vector<TRect> hatched;
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::FillRect &&
            call.brush.Style == BrushStyle::BDiagonal)
            hatched.push_back(call.rect);
    int days = 0;
    std::size_t next = 0;
    for (int i = 0; i < periods.Count(); ++i) {
        // The left edge is taken before the period's own days are added: if the first period had
        // 31 days, the second would start at 31 days, or pixel 62.
        const int x1 = view.Plot().AxisBottom().Position(static_cast<float>(days));
        days += periods.GetPeriod(i)->Days();
        const int yPasture =
            view.Plot().AxisLeft().Position(periods.GetPeriod(i)->Data().Area().Pasture());
        // Pasture that reaches the top of the plot leaves nothing to hatch. Such a period is
        // skipped without advancing next, so the two sequences stay in step.
        if (yPasture <= view.Plot().PlotRect().Top) continue;
        // An assertion that stops the test, since the next lines index the vector with next.
        ASSERT_LT(next, hatched.size());
        EXPECT_EQ(hatched[next].Left, x1);
        EXPECT_EQ(hatched[next].Bottom, yPasture);
        ++next;
    }
    // Catches surplus rectangles that no period accounts for.
    EXPECT_EQ(next, hatched.size());
    // The turnip crop takes S6 out of pasture for a while: some period is hatched.
    EXPECT_GT(hatched.size(), 0u);
}

TEST_F(NitrogenScreenTest, CropAreaLabelsSitInsideAHatchedRunDeepEnoughForThem) {
    // Draws the south block at a given map height and sorts out the hatching and the labels. The
    // labels are pointers to recorded calls, so the caller supplies the canvas, which must outlive
    // them and not be drawn on again while they are in use.
    const auto draw = [&](int plotHeight, std::vector<TRect>& hatched,
                          std::vector<const RecordingCanvas::Call*>& labels,
                          RecordingCanvas& canvas) {
        show(*fixture.south);
        // Has to follow show, which sets the height back to 300. A height of 3000 gives ten times
        // the usual pixels per hectare, and 30 gives a tenth.
        view.Plot().AxisLeft().SetMaxPosition(plotHeight);
        view.DrawNitrogens(canvas, false);
        for (const RecordingCanvas::Call& call : canvas.calls()) {
            if (call.kind == RecordingCanvas::Kind::FillRect &&
                call.brush.Style == BrushStyle::BDiagonal)
                hatched.push_back(call.rect);
            if (call.kind == RecordingCanvas::Kind::Text && call.text == "Crop Area")
                labels.push_back(&call);
        }
    };
    RecordingCanvas deep;
    std::vector<TRect> hatched;
    std::vector<const RecordingCanvas::Call*> labels;
    draw(3000, hatched, labels, deep);
    ASSERT_FALSE(hatched.empty());
    ASSERT_FALSE(labels.empty());
    const int width = deep.textWidth("Crop Area");
    for (const RecordingCanvas::Call* label : labels) {
        const TPoint origin = label->points.at(0);
        EXPECT_EQ(label->font.Color, RGB(64, 64, 64));
        // Only the vertical position is tested against single rectangles, because a label may run
        // across several neighbouring periods.
        const bool inside = std::any_of(hatched.begin(), hatched.end(), [&](const TRect& r) {
            return origin.Y >= r.Top && origin.Y < r.Bottom;
        });
        EXPECT_TRUE(inside);
        // The start values are the label's own opposite ends. If no rectangle reached past them,
        // left would stay at origin.X + width and the first check below would fail.
        int left = origin.X + width;
        int right = origin.X;
        for (const TRect& r : hatched) {
            left = std::min(left, r.Left);
            right = std::max(right, r.Right);
        }
        EXPECT_GE(origin.X, left);
        EXPECT_LE(origin.X + width, right);
    }
    // A map too shallow for the text still hatches but labels nothing.
    RecordingCanvas shallow;
    std::vector<TRect> thinHatch;
    std::vector<const RecordingCanvas::Call*> none;
    draw(30, thinHatch, none, shallow);
    EXPECT_FALSE(thinHatch.empty());
    EXPECT_TRUE(none.empty());
}

TEST_F(NitrogenScreenTest, NewNitrogenTakesTheDefaultPlaceAndACancelledMapNothing) {
    show(*fixture.north);
    view.NewNitrogen();
    TNitrogen* added = view.SelNitrogen();
    ASSERT_NE(added, nullptr);
    // The default is a quarter of the block: 30 / 4 = 7.5 ha.
    EXPECT_FLOAT_EQ(added->Area(), 30.0f / 4);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), "Nitrogen");

    // The script leaves the paddock map untouched, which counts as cancelling it. Paddock mode is
    // switched on next so that NewNitrogen goes through this map.
    ScriptedPaddockMap cancel([](TfrmPaddockSelect&) {});
    show(*fixture.north, true);
    // Both baselines are read after the first addition, so they already include that application
    // and its undo entry.
    const int count = fixture.north->Nitrogen().Count();
    const int entries = UndoLog().Count();
    view.NewNitrogen();
    EXPECT_EQ(fixture.north->Nitrogen().Count(), count);
    EXPECT_EQ(UndoLog().Count(), entries);
}

TEST_F(NitrogenScreenTest, TheTableHasANotesColumnOnlyForAnApplicationWithoutCost) {
    // Starts five days before the display range and, at 30 days, runs into it up to s + 24.
    TNitrogen& early = fixture.nitrogen(*fixture.north, s - 5, 3, "Early");
    early.SetDays(30);
    // The pass with the early application must come first, because the second pass removes it from
    // the block. After that early is no longer touched.
    for (const bool withEarly : {true, false}) {
        SCOPED_TRACE(withEarly);
        if (!withEarly)
            fixture.north->Nitrogen().DeleteItem(fixture.north->Nitrogen().IndexOf(&early));
        show(*fixture.north);
        if (withEarly) {
            ASSERT_FALSE(early.CostApplies());
        }
        // Columns count from zero, so a MaxCol of 8 means nine columns, as the ColCount check
        // below confirms.
        EXPECT_EQ(view.MaxCol(), withEarly ? 8 : 7);
        EXPECT_EQ(view.Notes().size(), withEarly ? 1u : 0u);
        TReportCell header(&view.FairReport());
        // Column 8 is asked for in both passes: its heading text does not depend on whether the
        // table currently extends that far.
        header.Col = 8;
        view.GetHeaderCell(view.FairReport(), header);
        EXPECT_EQ(header.Text(), "Notes");
        EXPECT_EQ(view.FairReport().GetGroups(1).ColHeader().ColCount(), view.MaxCol() + 1);
        TReportCell total(&view.FairReport());
        view.GetTotalCell(view.FairReport(), total);
        EXPECT_EQ(total.Text(), "Total (whole block)");
        TReportCell rate(&view.FairReport());
        rate.Col = 2;
        view.GetTotalCell(view.FairReport(), rate);
        ASSERT_GT(fixture.north->Nitrogen().DisplayAmount(), 0.0f);
        // The total rate is the amount spread over the block's 30 ha. The tolerance of 0.5 accepts
        // a value rounded to a whole number.
        EXPECT_NEAR(rate.AsFloat(), fixture.north->Nitrogen().DisplayAmount() / 30.0, 0.5);
    }
}

// The crop and nitrogen pages edit the block's events in their details, so the window gives
// them an undo entry of their own when it shows them: their edits are never undone under the
// caption of a page shown before ("Undo Edit Properties for Cows").
TEST(CropAndNitrogenPages, ThePagesTheMenusOpenAreEditable) {
    CropScreensFixture fixture;
    const TDisplayFrameController controller;
    const struct {
        const TStoreObject* object;
        const char* page;
    } cases[] = {{fixture.north, "Crops"},
                 {fixture.north, "Nitrogen"},
                 {&fixture.home(), "Crops"},
                 {&fixture.home(), "Nitrogen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " of " + c.object->Name());
        const TFrameDisplayClass* viewClass = controller.FrameByName(c.object, -1, c.page);
        ASSERT_NE(viewClass, nullptr);
        ASSERT_TRUE(viewClass->Create);
        const std::unique_ptr<TFrameDisplay> view = viewClass->Create();
        EXPECT_TRUE(view->Editable) << viewClass->ClassName;
    }
    // Clears the wedge's redraw callback before the fixture is torn down, so nothing is called
    // through it by then.
    fixture.wedge().OnRedraw = nullptr;
}

TEST(NitrogenPageReach, TheBlockMenuOpensTheMapAndTheLiteFarmMenuTheWedgePage) {
    CropScreensFixture fixture;
    const TDisplayFrameController controller;
    // The expected classes are held as pointers to the class descriptors, so the check below is
    // for the very same descriptor and not for an equal name.
    const struct {
        PageMenuKind kind;
        const TStoreObject* object;
        const TFrameDisplayClass* viewClass;
    } cases[] = {
        {PageMenuKind::Block, fixture.north, &TFrameNitrogen::Class()},
        {PageMenuKind::FarmLite, &fixture.home(), &TFrameWedgeNitrogen::Class()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viewClass->ClassName);
        // Without this flag a menu that has no "Nitrogen" row would pass, as the loop would check
        // nothing.
        bool found = false;
        for (const PageMenuRow& row : PageMenuRows(c.kind)) {
            if (std::string(row.Caption) != "Nitrogen") continue;
            found = true;
            EXPECT_EQ(controller.FrameByName(c.object, -1, row.Caption), c.viewClass);
        }
        EXPECT_TRUE(found);
    }
    TFrameWedgeNitrogen page;
    page.SetSelObject(&fixture.home());
    page.Refresh();
    EXPECT_EQ(page.Title().UID, 391u);
    fixture.wedge().OnRedraw = nullptr;
}

}  // namespace
}  // namespace verdane::test
