/*
 * Checks the crops screen by calling its mouse, keyboard, menu and paint handlers directly and
 * then reading back the crops, the undo log, the report cells and the drawing calls recorded on a
 * canvas. Mouse positions come from a fixed map scale, so a day and a height in hectares translate
 * to an exact pixel. A hover has to come before a press, because the hover finds the crop under
 * the pointer and the kind of drag that the press then starts. A drag suspends the crop's change
 * notices until it ends, which is why suspend counts, log entries and model runs are compared
 * before, during and after it.
 */
#include "screens/22-farm/crops/FrameCrops.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "CropScreensTestSupport.h"
#include "controls/model/MenuPanel.h"
#include "farm/Farm.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/input/InputEvents.h"
#include "platform/rtl/FormatDateTime.h"
#include "plot/PlotFrame.h"
#include "screens/17-dialogs/FPaddockSelect.h"
#include "screens/22-farm/crops/FrameCropProperties.h"
#include "screens/22-farm/crops/FrameWedgeCrops.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The crops screen on a block of the wedge farm, its map laid out at two pixels a day and ten a
// hectare (the blocks are 30 ha): x = 2 * day offset, y = 300 - 10 * hectares from the bottom.
class CropsScreenTest : public ::testing::Test {
protected:
    // Assigned in the body, after the fixture and the default of 0 for s are in place. Day offsets
    // in these tests count from this date, so offset 0 is the first day of the display calendar.
    CropsScreenTest() { s = fixture.north->Cal()->Display()->StartDate(); }

    // The mode and the block are set before the refresh that uses them, and the axes are laid out
    // last so that the fixed scale is the one in force when a test sends mouse events. Call it
    // after adding the crops a test needs.
    TFrameCrops& show(TPastoralBlock& block, bool paddockMode = false) {
        view.SetPaddockMode(paddockMode);
        view.SetSelObject(&block);
        view.Refresh();
        layOut();
        return view;
    }
    // The left axis gives the 30 ha block 300 pixels and the bottom axis gives each display day
    // two. Day offset 110 at 22 ha above the bottom is therefore pixel (220, 80). The x and y
    // helpers repeat this scale, so both must change together.
    void layOut() {
        const int days = fixture.north->Cal()->Display()->Days();
        TPlotAxis& bottom = view.Plot().AxisBottom();
        bottom.SetMinPosition(0);
        bottom.SetMaxPosition(2 * days);
        TPlotAxis& left = view.Plot().AxisLeft();
        left.SetMinPosition(0);
        left.SetMaxPosition(300);
    }
    // Both offsets are inclusive: 100 to 119 is a crop of 20 days. pos1 is measured in hectares
    // from the top of the block, while y() counts from the bottom. A crop at 5 with 6 ha covers 5
    // to 11 from the top, which is 19 to 25 from the bottom, so a pointer at y(22) hits its
    // middle.
    TCrop& crop(TPastoralBlock& block, int first, int last, float pos1, float area) {
        TCrop& added = fixture.crop(block, *fixture.kale, s + first, s + last, area);
        added.SetMapPos1(pos1);
        return added;
    }
    static int x(double offset) { return static_cast<int>(2 * offset); }
    static int y(float hectaresFromBottom) {
        return static_cast<int>(300 - 10 * hectaresFromBottom);
    }
    // The defaults describe a plain left-button event with no keys or buttons held; a move during
    // a drag must pass ssLeft itself.
    static MouseEvent at(int px, int py, TShiftState shift = {},
                         TMouseButton button = TMouseButton::mbLeft) {
        return {button, shift, px, py};
    }
    std::vector<std::string> warnings() const {
        std::vector<std::string> found;
        for (int i = 0; i < view.PanelWarning().Count(); ++i)
            found.push_back(view.PanelWarning().GetWarning(i).Caption);
        return found;
    }
    // Reads when the newest entry began, then takes the farm and the log back to that same moment.
    // The time is copied first, while the entry is still in the log. The log must hold at least
    // one entry.
    void undoLast() {
        const double began = UndoLog().GetItem(UndoLog().Count() - 1).Began();
        fixture.home().Undo(began);
        UndoLog().Undo(began);
    }

    // Declared before the view so that it is destroyed after it: the view is given blocks and
    // crops that the fixture provides.
    CropScreensFixture fixture;
    TFrameCrops view;
    double s = 0;
};

TEST_F(CropsScreenTest, ADragChangesTheCropOnceAndUndoesInOneStep) {
    TCrop& moved = crop(*fixture.north, 100, 119, 5, 6);
    show(*fixture.north);
    UndoLog().Ratify();
    // Later checks are relative to this count and not to zero, so they hold whatever suspensions
    // the crop already has.
    const std::uint8_t suspended = moved.SuspendCount();
    const int entries = UndoLog().Count();

    view.PlotPanel1MouseMove(at(x(110), y(22)));
    // The hover alone already settles the crop and the kind of drag. Asserted, since the rest of
    // the test means nothing if the pointer missed the crop.
    ASSERT_EQ(view.CropOption(), &moved);
    ASSERT_EQ(view.DragOption(), TCropDragging::cdTranslate);
    view.PlotPanel1MouseDown(at(x(110), y(22)));
    EXPECT_EQ(view.SelCrop(), &moved);
    EXPECT_EQ(view.Dragging(), TCropDragging::cdTranslate);
    EXPECT_EQ(moved.SuspendCount(), suspended + 1);
    // The pointer goes from day 110 to 120, 130 and 140, a shift of 30 days in all. Dates 100 and
    // 119 become 130 and 149, so the length stays at 20 days.
    for (int step = 1; step <= 3; ++step)
        view.PlotPanel1MouseMove(at(x(110 + 10 * step), y(22), {ShiftKey::ssLeft}));
    EXPECT_DOUBLE_EQ(moved.Date1(), s + 130);
    EXPECT_DOUBLE_EQ(moved.Date2(), s + 149);
    // The changes are held while the drag lasts, and passed on at its end.
    EXPECT_TRUE(moved.ChangedWhileSuspended());
    view.PlotPanel1MouseUp(at(x(140), y(22)));
    EXPECT_EQ(view.Dragging(), TCropDragging::cdNone);
    EXPECT_EQ(moved.SuspendCount(), suspended);
    EXPECT_FALSE(moved.ChangedWhileSuspended());
    // Leaving the map afterwards resumes nothing more.
    view.PlotPanel1EnterAndExit();
    EXPECT_EQ(moved.SuspendCount(), suspended);

    // Three moves leave a single entry. The old count is also the index of the new entry, as the
    // log is indexed from 0.
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    EXPECT_EQ(UndoLog().GetItem(entries).Element(), moved.Caption());
    EXPECT_EQ(UndoLog().GetItem(entries).Operand(), "North");
    undoLast();
    EXPECT_DOUBLE_EQ(moved.Date1(), s + 100);
    EXPECT_DOUBLE_EQ(moved.Date2(), s + 119);
}

// The block's model runs once for a whole drag: not while the crop moves, once after release.
TEST_F(CropsScreenTest, ADragRunsTheBlocksModelOnce) {
    TCrop& moved = crop(*fixture.north, 100, 119, 5, 6);
    show(*fixture.north);
    TModelPeriodList& model = fixture.north->ModelPeriods();
    // Fills the model before the counter goes in, so that the first fill is not counted as a run
    // caused by the drag.
    model.EnsureFilled();
    int runs = 0;
    // Wraps the existing fill handler: it counts the call and then passes it on, so the model is
    // still really filled. The old handler is captured while the argument is built, before
    // SetOnFill replaces it.
    model.SetOnFill([&runs, run = model.OnFill()](TPeriodList& list) {
        ++runs;
        run(list);
    });

    view.PlotPanel1MouseMove(at(x(110), y(22)));
    view.PlotPanel1MouseDown(at(x(110), y(22)));
    for (int step = 1; step <= 3; ++step) {
        view.PlotPanel1MouseMove(at(x(110 + 10 * step), y(22), {ShiftKey::ssLeft}));
        // Asks for the model after each move; a change passed on during the drag would show up
        // here as a run.
        model.EnsureFilled();
    }
    EXPECT_EQ(runs, 0);
    view.PlotPanel1MouseUp(at(x(140), y(22)));
    model.EnsureFilled();
    // The second request finds the model already filled, so the count stays at 1.
    model.EnsureFilled();
    EXPECT_EQ(runs, 1);
    EXPECT_DOUBLE_EQ(moved.Date1(), s + 130);
}

TEST_F(CropsScreenTest, AnOuterSuspensionOutlivesTheDrag) {
    TCrop& moved = crop(*fixture.north, 100, 119, 5, 6);
    show(*fixture.north);
    // Holds the crop before the drag adds its own suspension. Leaving the map and then releasing
    // the button are two ways to end the same drag, and together they must not take away this
    // outer hold.
    SuspendGuard outer(moved);
    view.PlotPanel1MouseMove(at(x(110), y(22)));
    view.PlotPanel1MouseDown(at(x(110), y(22)));
    view.PlotPanel1MouseMove(at(x(120), y(22), {ShiftKey::ssLeft}));
    view.PlotPanel1EnterAndExit();
    view.PlotPanel1MouseUp(at(x(120), y(22)));
    EXPECT_TRUE(moved.Suspended());
}

TEST_F(CropsScreenTest, ALockedViewSelectsButStartsNoDrag) {
    // An earlier crop, there so that the target is not the one selected when the screen opens;
    // otherwise the press could not be seen to select it.
    crop(*fixture.north, 10, 40, 2, 3);
    TCrop& target = crop(*fixture.north, 100, 119, 5, 6);
    fixture.plan().SetLocked(true);
    show(*fixture.north);
    ASSERT_NE(view.SelCrop(), &target);
    const int entries = UndoLog().Count();
    view.PlotPanel1MouseMove(at(x(110), y(22)));
    view.PlotPanel1MouseDown(at(x(110), y(22)));
    EXPECT_EQ(view.SelCrop(), &target);
    EXPECT_EQ(view.Dragging(), TCropDragging::cdNone);
    EXPECT_FALSE(target.Suspended());
    // A move of 20 days with the button down, which would shift the dates if the press had started
    // a drag.
    view.PlotPanel1MouseMove(at(x(130), y(22), {ShiftKey::ssLeft}));
    EXPECT_DOUBLE_EQ(target.Date1(), s + 100);
    EXPECT_EQ(UndoLog().Count(), entries);
}

// The filled rectangles drawn in the colour.
std::vector<TRect> filledIn(const RecordingCanvas& canvas, TColor color) {
    std::vector<TRect> found;
    // Takes both ways of drawing a box, but only with a solid brush. The result keeps the drawing
    // order, so front() is the first box painted in that colour.
    for (const RecordingCanvas::Call& call : canvas.calls())
        if ((call.kind == RecordingCanvas::Kind::Rectangle ||
             call.kind == RecordingCanvas::Kind::FillRect) &&
            call.brush.Style == BrushStyle::Solid && call.brush.Color == color)
            found.push_back(call.rect);
    return found;
}

TEST_F(CropsScreenTest, PaintingACropOutsideTheBlockDrawsItClampedAndWritesNothing) {
    // At 27 ha with an area of 6 the crop reaches 33, which is 3 ha past the end of the 30 ha
    // block.
    TCrop& outside = crop(*fixture.north, 10, 29, 27, 6);
    show(*fixture.north);
    outside.SetMapPos1(27);  // the refresh put it back inside; painting must not
    RecordingCanvas canvas;
    {
        // A change made while painting would be held here.
        SuspendGuard held(outside);
        view.DrawCrops(canvas, false);
        EXPECT_FALSE(outside.ChangedWhileSuspended());
    }
    EXPECT_FLOAT_EQ(outside.MapPos1(), 27);
    EXPECT_FLOAT_EQ(outside.MapPos2(), 33);
    // From 3 ha above the bottom down to the bottom, not below it.
    const std::vector<TRect> drawn = filledIn(canvas, LightenColor(fixture.kale->Color(), 50));
    ASSERT_FALSE(drawn.empty());
    // The last day, offset 29, is covered in full, so the box runs to the start of day 30 plus one
    // pixel. In numbers it is left 20, top 270, right 61 and bottom 301.
    EXPECT_EQ(drawn.front(), (TRect{x(10), y(3), x(30) + 1, y(0) + 1}));
}

TEST_F(CropsScreenTest, APaddockModeMapShadesTheViewDays) {
    show(*fixture.south, true);
    // Set after show(), so the band must come from the view days read while painting. Day 50 lies
    // at offset 49 on the map, which puts the band from x 98 to 118 over the full height of the
    // plot.
    fixture.setViewDays(fixture.day(50), fixture.day(60));
    RecordingCanvas canvas;
    view.PlotPanel1Paint(canvas, {});
    const TRect& area = view.Plot().PlotRect();
    const std::vector<TRect> bands = filledIn(canvas, DarkenColor(view.Plot().ColorPlot(), 10));
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0], (TRect{x(49), area.Top, x(59), area.Bottom}));

    show(*fixture.south, false);
    // Drops the recorded calls of the first painting, whose band would otherwise be found again.
    canvas.clear();
    view.PlotPanel1Paint(canvas, {});
    EXPECT_TRUE(filledIn(canvas, DarkenColor(view.Plot().ColorPlot(), 10)).empty());
}

TEST_F(CropsScreenTest, NewCropsTakeTheFeedDefaultsAndTheDefaultPlace) {
    show(*fixture.north);
    TFeed& feed = *fixture.maize;
    // The expected date below holds only for a feed without a default start month; its crop is
    // centred in the display instead.
    ASSERT_EQ(feed.DefStartMonth(), 0);
    view.NewCropClick(feed);
    TCrop* added = view.SelCrop();
    ASSERT_NE(added, nullptr);
    const TMonthRange& display = *fixture.north->Cal()->Display();
    // Integer division rounds down. A display of 18 months and a feed of 4 would give month index
    // 7.
    const int index = (display.Months().Count() - feed.DefMonths()) / 2;
    // The start day counts from 1, hence the subtraction: a start day of 1 is the first of the
    // month.
    EXPECT_DOUBLE_EQ(added->Date1(),
                     display.GetFirstByCalMonth(display.Months().GetMonth(index)->Month()) +
                         feed.DefStartDay() - 1);
    // A quarter of the block, centred: 7.5 ha starting at 15 - 3.75 = 11.25 and ending at 18.75.
    EXPECT_FLOAT_EQ(added->MapPos1(), 30.0f / 2 - 30.0f / 8);
    EXPECT_FLOAT_EQ(added->Area(), 30.0f / 4);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), "maize Crop");

    // In paddock mode with no paddock chosen: the default place again.
    ScriptedPaddockMap none([](TfrmPaddockSelect& dialog) { dialog.btnOKClick(); });
    show(*fixture.south, true);
    view.NewCropClick(feed);
    ASSERT_NE(view.SelCrop(), nullptr);
    EXPECT_EQ(view.SelCrop()->Paddocks().Count(), 0);
    EXPECT_FLOAT_EQ(view.SelCrop()->MapPos1(), 30.0f / 2 - 30.0f / 8);
    EXPECT_FLOAT_EQ(view.SelCrop()->Area(), 30.0f / 4);
}

TEST_F(CropsScreenTest, ACancelledPaddockMapAddsAndLogsNothing) {
    // The script returns without pressing OK, and that counts as a cancel.
    ScriptedPaddockMap cancel([](TfrmPaddockSelect&) {});
    show(*fixture.south, true);
    const int crops = fixture.south->Crops().Count();
    const int entries = UndoLog().Count();
    view.NewCropClick(*fixture.kale);
    EXPECT_EQ(fixture.south->Crops().Count(), crops);
    EXPECT_EQ(UndoLog().Count(), entries);
}

TEST_F(CropsScreenTest, DuplicateIsOffsetAndDeleteSelectsTheFirst) {
    TCrop& original = crop(*fixture.north, 100, 119, 5, 6);
    show(*fixture.north);
    view.SetSelCrop(&original);
    view.DuplicateCrop();
    TCrop* copy = view.SelCrop();
    ASSERT_NE(copy, &original);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->Overlays(original));
    EXPECT_NE(copy->Name(), original.Name());
    // rfind from position 0 is a prefix test: the copy's name begins with the original's and, by
    // the check above, has something added.
    EXPECT_EQ(copy->Name().rfind(original.Name(), 0), 0u);

    view.DeleteCrop();
    EXPECT_EQ(fixture.north->Crops().IndexOf(copy), -1);
    view.Refresh();
    EXPECT_EQ(view.SelCrop(), &original);
}

TEST_F(CropsScreenTest, TheTableMarksFreeAndRegrassingCrops) {
    struct Case {
        bool regrassing;
        bool onRunStart;
        std::string marks;
        std::size_t notes;
    };
    // The letters are fixed to their meaning: [a] is a crop starting on the first day and [b] is
    // regrassing. A crop that is only regrassing is marked [b] although it has the only note.
    const std::vector<Case> cases = {{false, false, "", 0},
                                     {true, false, "[b]", 1},
                                     {false, true, "[a]", 1},
                                     {true, true, "[a,b]", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marks);
        // The cases share one block, so the crop of the previous case must go first or its notes
        // would be counted too.
        TCropList& crops = fixture.north->Crops();
        while (crops.Count() > 0) crops.DeleteItem(0);
        TCrop& planted = crop(*fixture.north, c.onRunStart ? 0 : 40, 80, 5, 6);
        planted.SetRegrassing(c.regrassing);
        show(*fixture.north);
        EXPECT_EQ(view.Notes().size(), c.notes);
        // MaxCol is the index of the last column, so the header has one column more: 11 without
        // notes and 12 with them.
        EXPECT_EQ(view.MaxCol(), c.notes == 0 ? 10 : 11);
        RAdudIvaruvGroup& group = view.FairReport().GetGroups(1);
        EXPECT_EQ(group.ColHeader().ColCount(), view.MaxCol() + 1);
        EXPECT_EQ(group.FootNote().RowCount(), static_cast<int>(c.notes));
        TReportCell marks(&view.FairReport());
        // Column 11 is asked for even when the table ends at 10; the cell is then expected to be
        // empty.
        marks.Col = 11;
        view.GetDataCell(view.FairReport(), marks);
        EXPECT_EQ(marks.Text(), c.marks);
        TReportCell header(&view.FairReport());
        header.Col = view.MaxCol();
        view.GetHeaderCell(view.FairReport(), header);
        EXPECT_EQ(header.Text() == "Notes", c.notes > 0);
        for (std::size_t i = 0; i < view.Notes().size(); ++i) {
            TReportCell note(&view.FairReport());
            note.Row = static_cast<int>(i);
            view.GetFootNoteCell(view.FairReport(), note);
            // The first footnote is [a] only if the crop starts on the first day. With regrassing
            // alone, row 0 already holds [b].
            EXPECT_EQ(note.Text().substr(0, 3), i == 0 && c.onRunStart ? "[a]" : "[b]");
        }
    }
}

TEST_F(CropsScreenTest, TooMuchCropWarnsWithTheMonth) {
    // Each crop fits the 30 ha block alone, at 0 to 20 and 10 to 30, but on the same days they add
    // up to 40 ha.
    crop(*fixture.north, 100, 200, 0, 20);
    crop(*fixture.north, 100, 200, 10, 20);
    show(*fixture.north);
    const std::vector<std::string> found = warnings();
    ASSERT_FALSE(found.empty());
    // Compares only the start of the text, as the month follows the bracket.
    EXPECT_EQ(found[0].rfind("Total crop area exceeds block area (", 0), 0u);
}

TEST_F(CropsScreenTest, UpAndDownStopAtTheEndsAndDeleteRemovesTheSelectedCrop) {
    TCrop& first = crop(*fixture.north, 10, 40, 2, 3);
    TCrop& second = crop(*fixture.north, 60, 90, 5, 3);
    TCrop& third = crop(*fixture.north, 120, 150, 9, 3);
    show(*fixture.north);
    view.SetSelCrop(&first);
    const struct {
        std::uint16_t key;
        TCrop* selected;
    } steps[] = {{VK_UP, &first},   {VK_DOWN, &second}, {VK_DOWN, &third},
                 {VK_DOWN, &third}, {VK_UP, &second},   {VK_UP, &first}};
    for (const auto& step : steps) {
        view.PlotPanel1KeyDown({step.key, {}, {}});
        EXPECT_EQ(view.SelCrop(), step.selected);
        ASSERT_TRUE(view.MenuPanel1().AnySelected());
    }
    view.SetSelCrop(&second);
    view.PlotPanel1KeyDown({VK_DELETE, {}, {}});
    EXPECT_EQ(fixture.north->Crops().IndexOf(&second), -1);
    EXPECT_EQ(fixture.north->Crops().Count(), 2);
    EXPECT_NE(fixture.north->Crops().IndexOf(&first), -1);
    EXPECT_NE(fixture.north->Crops().IndexOf(&third), -1);
}

TEST_F(CropsScreenTest, ARightPressSelectsAndOpensTheMenuWithoutADrag) {
    crop(*fixture.north, 10, 40, 2, 3);
    TCrop& target = crop(*fixture.north, 100, 119, 5, 6);
    show(*fixture.north);
    ASSERT_NE(view.SelCrop(), &target);
    int opened = 0;
    int atX = -1;
    int atY = -1;
    // Records the place passed to the menu, which must be the pressed pixel itself, here (220,
    // 80).
    view.OnPopupMenu = [&](int px, int py) {
        ++opened;
        atX = px;
        atY = py;
    };
    view.PlotPanel1MouseMove(at(x(110), y(22)));
    view.PlotPanel1MouseDown(at(x(110), y(22), {}, TMouseButton::mbRight));
    EXPECT_EQ(view.SelCrop(), &target);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(atX, x(110));
    EXPECT_EQ(atY, y(22));
    EXPECT_EQ(view.Dragging(), TCropDragging::cdNone);
    EXPECT_FALSE(target.Suspended());
    view.PlotPanel1MouseMove(at(x(130), y(22), {ShiftKey::ssRight}));
    EXPECT_DOUBLE_EQ(target.Date1(), s + 100);
    // The handler refers to local variables of this test, while the view lives on until the test
    // object is destroyed.
    view.OnPopupMenu = nullptr;
}

TEST_F(CropsScreenTest, TheWedgeDetailWarnsOfACropWithoutPaddocksUnlessTheMapIsOpen) {
    TCrop& bare = crop(*fixture.north, 100, 119, 5, 6);
    const std::string warning =
        bare.Caption() + " on " + FormatDateTime("d mmmm", bare.Date1()) + " has no paddocks.";
    // Looks for the exact text among the warnings, so other warnings on the same screen do not
    // affect the result.
    const auto warned = [&](TFrameCrops& screen) {
        for (int i = 0; i < screen.PanelWarning().Count(); ++i)
            if (screen.PanelWarning().GetWarning(i).Caption == warning) return true;
        return false;
    };
    TFrameCrops1 detail;
    detail.SetSelObject(fixture.north);
    detail.Refresh();
    EXPECT_TRUE(warned(detail));
    {
        // While this guard lives the paddock map counts as open, and a refresh leaves the warning
        // out. The block limits it to this one check.
        const PaddockSelectShowingGuard showing;
        detail.Refresh();
        EXPECT_FALSE(warned(detail));
    }
    // Outside the wedge the same crop gives no such warning.
    show(*fixture.north);
    EXPECT_FALSE(warned(view));
}

TEST(CropsPageReach, TheBlockMenuOpensTheMapAndTheLiteFarmMenuTheWedgePage) {
    CropScreensFixture fixture;
    const TDisplayFrameController controller;
    // Both menus have a row called Crops, but it leads to different pages depending on the menu's
    // kind of object.
    const struct {
        PageMenuKind kind;
        const TStoreObject* object;
        const TFrameDisplayClass* viewClass;
    } cases[] = {
        {PageMenuKind::Block, fixture.north, &TFrameCrops::Class()},
        {PageMenuKind::FarmLite, &fixture.home(), &TFrameWedgeCrops::Class()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viewClass->ClassName);
        bool found = false;
        for (const PageMenuRow& row : PageMenuRows(c.kind)) {
            if (std::string(row.Caption) != "Crops") continue;
            found = true;
            EXPECT_EQ(controller.FrameByName(c.object, -1, row.Caption), c.viewClass);
        }
        // Without this check a menu lacking the row would pass, since the comparison in the loop
        // would never run.
        EXPECT_TRUE(found);
    }
    const std::unique_ptr<TFrameDisplay> view = TFrameWedgeCrops::Class().Create();
    view->SetSelObject(&fixture.home());
    view->Refresh();
    // A cast to a reference throws if the class created some other page, so the test fails here
    // and not on a bad pointer.
    auto& page = dynamic_cast<TFrameWedgeCrops&>(*view);
    EXPECT_EQ(page.HeaderCaption1(), "Blocks");
    EXPECT_EQ(page.Title().UID, 384u);
    fixture.wedge().OnRedraw = nullptr;
}

}  // namespace
}  // namespace verdane::test
