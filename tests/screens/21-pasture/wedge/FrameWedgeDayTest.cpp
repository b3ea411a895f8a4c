/*
 * Drives the wedge day views without a window and checks their bars, colours, header, date
 * navigation, selection and land use changes. A test adds paddocks to a farm, hands the plan to a
 * view through SetSelObject and calls Refresh, which fills the view's paddock list. Painting onto
 * a recording canvas gives the entries their Bar rectangles, so the tests paint before they read a
 * bar. The view days live in the shared WedgeView and the selection on the paddocks themselves,
 * which is why a change made through one view can be seen in another.
 */
#include "screens/21-pasture/wedge/FrameWedgeDay.h"

#include "../WedgeFixture.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "land/CropList.h"
#include "land/NitrogenList.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLegend.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A wedge of one block without animals or growth, so that every day's cover is the initial one.
class StillWedge {
public:
    // Silage is of class fcConserved and turnips of class fcFeed. That difference decides whether
    // a paddock put into them shows as conservation or as a feed crop, and which land use submenu
    // offers them. The post-graze of 1500 and the rotation of 30 are read back by the header test.
    StillWedge() {
        block = &farm.block("Flat", 40.0f);
        TFeedList& feeds = farm.land.farm.Feeds();
        silage = feeds.AddFeed("Pasture silage", TFeedClass::fcConserved, "tonnes", 1000.0f, 35.0f,
                               10.5f, 80.0f, 70.0f, 45.0f, 5.0f, 200.0f, 0.0f, 0.0f, 0.0f, 0);
        turnips = feeds.AddFeed("Turnips", TFeedClass::fcFeed, "tonnes", 1000.0f, 35.0f, 10.5f,
                                80.0f, 70.0f, 45.0f, 5.0f, 200.0f, 0.0f, 0.0f, 0.0f, 0);
        farm.wedge().SetPostGraze(0, 1500.0f);
        farm.wedge().SetRotation(0, 30.0f);
    }
    TPaddock& paddock(const std::string& name, float area, float cover) {
        return farm.paddock(*block, name, area, cover);
    }
    // Days count from one, so day(1) is the first date of the run and day(5) is start + 4.
    std::int32_t day(int n) { return farm.start() + n - 1; }

    // Declared ahead of the farm, so the guard is built first and destroyed last and spans the
    // farm's whole life.
    WedgeViewGuard view;
    WedgeFarm farm;
    TPastoralBlock* block = nullptr;
    TFeed* silage = nullptr;
    TFeed* turnips = nullptr;
};

// Returned by fillOf when no rectangle matches. It lies above the 24-bit range that RGB can give,
// so a bar that was not drawn fails every colour comparison instead of matching one by chance.
constexpr TColor WedgeNoFill = 0x1FFFFFFF;

// Paints a view's plot onto a recording canvas as the plot panel does.
struct PaintedWedgeView {
    // The view sets up the plot before it is painted, and its own painting runs as the callback
    // inside PaintPlotPicture. Afterwards the axes can turn values into pixels and the view's bars
    // hold the rectangles drawn on the 800 by 500 canvas.
    explicit PaintedWedgeView(TFrameWedgeDay& view) {
        view.SetUpPlot(plot, false);
        const TRect rect{0, 0, 800, 500};
        PaintPlotPicture(
            plot, canvas, rect, rect,
            [&](Canvas& target, const TRect&) { view.PlotPanelPaint(plot, target); }, nullptr,
            false);
    }
    // The fill of the rectangle drawn at the bar's place.
    TColor fillOf(const TRect& bar) const {
        // The match is on the exact rectangle, and the first one recorded wins. A bar that is one
        // pixel off therefore counts as not drawn.
        for (const auto& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::Rectangle && call.rect == bar)
                return call.brush.Color;
        return WedgeNoFill;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::Text) out.push_back(call.text);
        return out;
    }
    // Returns whole calls and not just a count, so that a test can check the end points and the
    // pen width of a line as well.
    std::vector<RecordingCanvas::Call> linesOfColour(TColor colour) const {
        std::vector<RecordingCanvas::Call> out;
        for (const auto& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::Line && call.pen.Color == colour)
                out.push_back(call);
        return out;
    }
    TPlotFrame plot;
    RecordingCanvas canvas;
};

// Gives the names in list order, which for the bar views is the order from left to right.
std::vector<std::string> wedgeBarNames(TFrameWedgeDay& view) {
    std::vector<std::string> out;
    for (int i = 0; i < view.Paddocks().Count(); ++i)
        out.push_back(view.Paddocks().Paddocks(i).Paddock().Name());
    return out;
}

class StillWedgeDay : public ::testing::Test {
protected:
    // The plan has to be set before Refresh, which builds the paddock list from it. Paddocks and
    // view days must be in place by then too, or a further Refresh is needed.
    void show(TFrameWedgeDay& view) {
        view.SetSelObject(&still.farm.plan());
        view.Refresh();
    }
    StillWedge still;
    TFrameWedgeDay1 current;
};

// The expected order is D (3000), A and C (2500 each), then B (2000). A was added before C, with B
// between them, so the tie shows that equal covers keep their earlier order.
TEST_F(StillWedgeDay, PastureBarsDescendAndEqualCoversKeepTheWedgeOrder) {
    still.paddock("A", 2.0f, 2500.0f);
    still.paddock("B", 3.0f, 2000.0f);
    still.paddock("C", 1.0f, 2500.0f);
    still.paddock("D", 2.0f, 3000.0f);
    show(current);
    ASSERT_EQ(wedgeBarNames(current), (std::vector<std::string>{"D", "A", "C", "B"}));
    PaintedWedgeView painted(current);
    for (int i = 1; i < current.Paddocks().Count(); ++i) {
        SCOPED_TRACE(i);
        const TRect& before = current.Paddocks().Paddocks(i - 1).Bar;
        const TRect& bar = current.Paddocks().Paddocks(i).Bar;
        // Neighbouring bars share one pixel column, so their borders fall on each other and do not
        // double up.
        EXPECT_EQ(bar.Left, before.Right - 1);
        // Pixel rows count downwards, so a lower cover gives a larger Top.
        EXPECT_GE(bar.Top, before.Top);
    }
    EXPECT_EQ(current.Paddocks().Paddocks(1).Bar.Top, current.Paddocks().Paddocks(2).Bar.Top);
    EXPECT_LT(current.Paddocks().Paddocks(0).Bar.Top, current.Paddocks().Paddocks(1).Bar.Top);
    // The bottom axis measures area: 2 + 3 + 1 + 2 gives 8.
    EXPECT_EQ(painted.plot.AxisBottom().MaxValue(), 8.0f);
}

// The covers are picked so that a mistake shows. Kept at 3500 would come first and Crop at 900
// last if they were sorted with the pasture by cover, yet both must follow Low and stand at the
// same height.
TEST_F(StillWedgeDay, ConservedAndCroppedBarsStandAtTwoThousandAfterThePasture) {
    TPaddock& low = still.paddock("Low", 2.0f, 1800.0f);
    TPaddock& kept = still.paddock("Kept", 1.0f, 3500.0f);
    TPaddock& crop = still.paddock("Crop", 1.0f, 900.0f);
    still.paddock("High", 2.0f, 2600.0f);
    kept.PutIntoCrop(still.day(2), *still.silage);
    crop.PutIntoCrop(still.day(2), *still.turnips);
    // The view day is set before show, and it falls after the land use changes of day 2, so both
    // are in force.
    WedgeView().WedgeDay1 = still.day(5);
    show(current);
    ASSERT_EQ(wedgeBarNames(current), (std::vector<std::string>{"High", "Low", "Kept", "Crop"}));
    EXPECT_EQ(current.Paddocks().Paddocks(2).Status(), TPaddockStatus::psConservation);
    // Only the two pasture paddocks count: 2 + 2 gives 4, and (2 x 2600 + 2 x 1800) / 4 gives
    // 2200. With Kept and Crop included, both the area and the average would differ.
    EXPECT_FLOAT_EQ(current.Paddocks().PastArea(), 4.0f);
    EXPECT_FLOAT_EQ(current.Paddocks().Cover(), 2200.0f);
    PaintedWedgeView painted(current);
    const int twoThousand = painted.plot.AxisLeft().Position(2000.0f);
    EXPECT_EQ(current.Paddocks().Paddocks(2).Bar.Top, twoThousand);
    EXPECT_EQ(current.Paddocks().Paddocks(3).Bar.Top, twoThousand);
    const std::vector<std::string> texts = painted.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "2200"), texts.end());
    // The target line ends at 4 on the area axis, where the pasture ends, and does not run on over
    // the conserved and cropped bars. Its left end stands at the pre-graze target of the view day.
    const auto target = painted.linesOfColour(WedgeTargetLineColor);
    ASSERT_EQ(target.size(), 1u);
    EXPECT_EQ(target[0].points[1].X, painted.plot.AxisBottom().Position(4.0f));
    EXPECT_EQ(target[0].points[0].Y,
              painted.plot.AxisLeft().Position(still.farm.wedge().GetPreGraze(still.day(5))));
    EXPECT_EQ(target[0].pen.Width, 2);
    (void)low;
}

// Each paddock has a cover of its own, so no two bars share a rectangle and fillOf finds the right
// one for each.
TEST_F(StillWedgeDay, BarsTakeTheirStatusColoursAndASelectedOneIsDarkened) {
    TPaddock& grass = still.paddock("Grass", 2.0f, 2500.0f);
    TPaddock& boosted = still.paddock("Boosted", 2.0f, 2400.0f);
    TPaddock& kept = still.paddock("Kept", 2.0f, 2300.0f);
    TPaddock& crop = still.paddock("Crop", 2.0f, 2200.0f);
    TPaddock& high = still.paddock("High", 1.0f, 4500.0f);
    boosted.ApplyNitrogen(still.day(3));
    kept.PutIntoCrop(still.day(3), *still.silage);
    crop.PutIntoCrop(still.day(3), *still.turnips);
    WedgeView().WedgeDay1 = still.day(4);
    show(current);
    // The flag is set on the paddock after the list was built and before painting, so it must be
    // read while the bars are drawn.
    grass.SetSelected(true);
    PaintedWedgeView painted(current);
    const TWedgeDayPaddockList& bars = current.Paddocks();
    struct Row {
        TPaddock* paddock;
        TColor fill;
    };
    // Grass and High are both plain pasture. The selected Grass is expected at three quarters of
    // High's colour: 197 becomes 148, 215 becomes 161 and 185 becomes 139.
    const Row rows[] = {
        {&grass, RGB(148, 161, 139)}, {&boosted, RGB(153, 204, 153)}, {&kept, RGB(254, 241, 181)},
        {&crop, RGB(192, 217, 217)},  {&high, RGB(197, 215, 185)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.paddock->Name());
        const int index = bars.IndexOf(row.paddock);
        // IndexOf must find the paddock before its result is used as an index, so a negative one
        // ends the test here.
        ASSERT_GE(index, 0);
        EXPECT_EQ(painted.fillOf(bars.Paddocks(index).Bar), row.fill);
    }
    // A cover of 4500 is too tall for the axis, and the bar is cut off at the top edge of the
    // plot.
    EXPECT_EQ(bars.Paddocks(bars.IndexOf(&high)).Bar.Top, painted.plot.PlotRect().Top);
    // Five bars give four legend entries, because the two pasture paddocks share one.
    EXPECT_EQ(current.Legend().Count(), 4);
    EXPECT_EQ(current.Legend().GetItem(1)->Caption, "Pasture + N");
}

TEST_F(StillWedgeDay, TurningCropsOffRemovesThemFromThisViewOnly) {
    still.paddock("Grass", 2.0f, 2500.0f);
    TPaddock& crop = still.paddock("Crop", 2.0f, 2200.0f);
    crop.PutIntoCrop(still.day(1), *still.turnips);
    WedgeView().WedgeDay1 = still.day(2);
    WedgeView().WedgeDay2 = still.day(3);
    TFrameWedgeDay2 forecast;
    show(current);
    show(forecast);
    ASSERT_EQ(current.Paddocks().Count(), 2);
    // The item is looked up by its caption, so the test does not depend on its place in the menu.
    for (int i = 0; i < current.mnuShow().Count(); ++i)
        if (current.mnuShow().Item(i).Caption == "Paddocks in Crop") current.mnuShow().Click(i);
    EXPECT_FALSE(current.FShowCrop);
    EXPECT_EQ(wedgeBarNames(current), (std::vector<std::string>{"Grass"}));
    // The forecast is rebuilt before it is counted. Without this Refresh its old list would hold
    // two paddocks even if the setting were shared.
    forecast.Refresh();
    EXPECT_EQ(forecast.Paddocks().Count(), 2);
}

// InfoCell takes the column first and then the row. Columns 0 and 2 hold captions, and the value
// stands in the column to the right of each.
TEST_F(StillWedgeDay, TheHeaderAndTheTableOfTheViewDay) {
    still.paddock("Grass", 2.0f, 2500.0f);
    WedgeView().WedgeDay1 = still.day(10);
    show(current);
    EXPECT_EQ(current.Caption(), "Current  (" + FormatDateTime("dd mmm yy", still.day(10)) + ")");
    EXPECT_EQ(current.InfoCell(0, 0).Text, "Rotation");
    EXPECT_EQ(current.InfoCell(1, 0).Text, "30");
    // The farm has no animals, so the number reads 0 while the intake below it stays blank.
    EXPECT_EQ(current.InfoCell(1, 1).Text, "0");
    EXPECT_EQ(current.InfoCell(1, 2).Text, "");
    EXPECT_EQ(current.InfoCell(2, 1).Text, "Post Graze");
    EXPECT_EQ(current.InfoCell(3, 1).Text, "1500");
    EXPECT_EQ(current.InfoCell(0, 0).Color, RGB(223, 227, 232));
    EXPECT_EQ(current.InfoCell(3, 2).Color, RGB(255, 255, 224));
    // The third view is a plain list whose caption carries no date.
    TFrameWedgeDay3 list;
    show(list);
    EXPECT_EQ(list.Caption(), "Paddocks");
}

// Each row holds both shared days before and after one action. The buttons of the current view
// move the two days together and keep the gap between them, while the days controls of the
// forecast move only the second day.
TEST_F(StillWedgeDay, DateNavigationStaysInTheRun) {
    still.paddock("Grass", 2.0f, 2500.0f);
    const std::int32_t start = still.farm.start();
    const std::int32_t end = still.farm.end();
    TFrameWedgeDay2 forecast;
    show(current);
    show(forecast);
    struct Row {
        const char* name;
        std::int32_t day1, day2;
        std::function<void()> act;
        std::int32_t expect1, expect2;
    };
    using B = TWedgeDateButton;
    // Some rows rest on month lengths. From start + 40 a month back is at most 31 days, so it
    // stays inside the run and the plain IncMonth result is expected. From start + 5 it would fall
    // before the run, so the first day stops at start and the gap of 9 puts the second at start +
    // 9. Going forward from end - 20 the second day stops at end and the first at end - 9.
    const Row rows[] = {
        {"back one day", start + 10, start + 19, [&] { current.btnDateClick(B::BackDay); },
         start + 9, start + 18},
        {"back one day at the start", start, start + 9, [&] { current.btnDateClick(B::BackDay); },
         start, start + 9},
        {"forward one day", start + 10, start + 19, [&] { current.btnDateClick(B::ForwardDay); },
         start + 11, start + 20},
        {"forward one day at the end", end - 9, end, [&] { current.btnDateClick(B::ForwardDay); },
         end - 9, end},
        {"back one month", start + 40, start + 49, [&] { current.btnDateClick(B::BackMonth); },
         static_cast<std::int32_t>(IncMonth(start + 40, -1)),
         static_cast<std::int32_t>(IncMonth(start + 40, -1)) + 9},
        {"back one month near the start", start + 5, start + 14,
         [&] { current.btnDateClick(B::BackMonth); }, start, start + 9},
        {"forward one month near the end", end - 20, end - 11,
         [&] { current.btnDateClick(B::ForwardMonth); }, end - 9, end},
        {"days forward", start, start + 9, [&] { forecast.btnDateClick(B::DaysForward); }, start,
         start + 10},
        {"days forward stops at 120", start, start + 119,
         [&] { forecast.btnDateClick(B::DaysForward); }, start, start + 119},
        {"days back", start, start + 9, [&] { forecast.btnDateClick(B::DaysBack); }, start,
         start + 8},
        {"days back stops at one", start, start, [&] { forecast.btnDateClick(B::DaysBack); }, start,
         start},
        {"typing 200", start, start + 9, [&] { forecast.edtDaysChange(200); }, start, start + 120},
        {"typing 200 near the end", end - 50, end - 40, [&] { forecast.edtDaysChange(200); },
         end - 50, end},
        {"typing -5", start + 3, start + 9, [&] { forecast.edtDaysChange(-5); }, start + 3,
         start + 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both days are written before every action, so no row depends on what the row before it
        // left behind.
        WedgeView().WedgeDay1 = row.day1;
        WedgeView().WedgeDay2 = row.day2;
        row.act();
        EXPECT_EQ(WedgeView().WedgeDay1, row.expect1);
        EXPECT_EQ(WedgeView().WedgeDay2, row.expect2);
    }
    WedgeView().WedgeDay1 = start + 3;
    WedgeView().WedgeDay2 = start + 9;
    forecast.Refresh();
    // The text is the difference between the two days: 9 - 3 gives 6.
    EXPECT_EQ(forecast.DaysText(), "6");
    EXPECT_EQ(forecast.DaysSuffix(), "days");
    EXPECT_FALSE(forecast.DateNavigatorVisible());
    EXPECT_TRUE(forecast.DaysEditorVisible());
    EXPECT_TRUE(forecast.DateButtonEnabled(B::DaysBack));
    // With the span covering the whole run neither day has room to move, so the buttons go off in
    // both directions.
    WedgeView().WedgeDay1 = start;
    WedgeView().WedgeDay2 = end;
    current.Refresh();
    EXPECT_FALSE(current.DateButtonEnabled(B::BackDay));
    EXPECT_FALSE(current.DateButtonEnabled(B::ForwardMonth));
}

// Four bars in a row, Z (highest) to W, selected by clicks at their middles.
class WedgeDaySelection : public StillWedgeDay {
protected:
    // The paddocks are added from the lowest cover to the highest, so the bar order is the reverse
    // of the order of adding. Painting comes last because it needs the filled list, and click
    // needs the rectangles it sets.
    WedgeDaySelection() {
        still.paddock("W", 2.0f, 2000.0f);
        still.paddock("X", 2.0f, 2200.0f);
        still.paddock("Y", 2.0f, 2400.0f);
        still.paddock("Z", 2.0f, 2600.0f);
        show(current);
        painted = std::make_unique<PaintedWedgeView>(current);
    }
    // Aims at the middle of the bar and three pixels above its foot, which hits a bar of any usual
    // height. The release matters too: until it comes, later moves of the mouse count as a drag.
    void click(int bar, TShiftState shift = {}, TMouseButton button = TMouseButton::mbLeft) {
        const TRect& r = current.Paddocks().Paddocks(bar).Bar;
        MouseEvent event{button, shift, (r.Left + r.Right) / 2, r.Bottom - 3};
        current.MouseDown(event);
        current.MouseUp(event);
    }
    // Joins the one-letter names in the view's own order, so the result shows which paddocks are
    // selected and how the view arranges them.
    std::string selected(TFrameWedgeDay& view) {
        std::string out;
        for (int i = 0; i < view.Paddocks().Count(); ++i)
            if (view.Paddocks().Paddocks(i).Selected())
                out += view.Paddocks().Paddocks(i).Paddock().Name();
        return out;
    }
    std::unique_ptr<PaintedWedgeView> painted;
};

// FLastBar is the anchor for a range. A plain click sets it, a shift click selects from it without
// moving it, and a ctrl click moves it only when it adds a bar, not when it takes one away.
TEST_F(WedgeDaySelection, ClicksShiftCtrlAndKeys) {
    const TShiftState shift{ShiftKey::ssShift};
    const TShiftState ctrl{ShiftKey::ssCtrl};
    ASSERT_EQ(wedgeBarNames(current), (std::vector<std::string>{"Z", "Y", "X", "W"}));
    click(1);
    EXPECT_EQ(selected(current), "Y");
    EXPECT_EQ(current.Paddocks().FLastBar, 1);
    // The range runs from the anchor at 1 to the clicked bar 3, which gives Y, X and W.
    click(3, shift);
    EXPECT_EQ(selected(current), "YXW");
    EXPECT_EQ(current.Paddocks().FLastBar, 1);
    click(2, ctrl);
    EXPECT_EQ(selected(current), "YW");
    EXPECT_EQ(current.Paddocks().FLastBar, 1);
    click(0, ctrl);
    EXPECT_EQ(selected(current), "ZYW");
    EXPECT_EQ(current.Paddocks().FLastBar, 0);
    click(0, ctrl);
    EXPECT_EQ(selected(current), "YW");
    EXPECT_EQ(current.Paddocks().FLastBar, 0);

    // Right changes nothing here, although the anchor is at 0. Left then replaces both selected
    // bars by Z, the one before Y, and a second Left finds no bar further on and keeps Z.
    current.KeyDown({VK_RIGHT, {}, ""});
    EXPECT_EQ(selected(current), "YW");
    current.KeyDown({VK_LEFT, {}, ""});
    EXPECT_EQ(selected(current), "Z");
    current.KeyDown({VK_LEFT, {}, ""});
    EXPECT_EQ(selected(current), "Z");
    current.KeyDown({VK_RIGHT, shift, ""});
    EXPECT_EQ(selected(current), "ZY");

    // The point lies in the top right corner, above the lowest bar, and a plain press on no bar
    // clears the selection.
    current.MouseDown({TMouseButton::mbLeft, {}, 799, 2});
    EXPECT_EQ(selected(current), "");
}

// Selecting through the list entry does not set the anchor, so it is still -1. The shift click
// then has no range to fill and adds X alone, leaving Y out.
TEST_F(WedgeDaySelection, ShiftWithoutAnAnchorSelectsTheBarAndKeepsTheOthers) {
    current.Paddocks().Paddocks(0).SetSelected(true);
    ASSERT_EQ(current.Paddocks().FLastBar, -1);
    click(2, {ShiftKey::ssShift});
    EXPECT_EQ(selected(current), "ZX");
}

TEST_F(WedgeDaySelection, ADragPastFivePixelsActsAsShift) {
    const TRect& first = current.Paddocks().Paddocks(0).Bar;
    const TRect& third = current.Paddocks().Paddocks(2).Bar;
    const int y = first.Bottom - 3;
    const int x = (first.Left + first.Right) / 2;
    current.MouseDown({TMouseButton::mbLeft, {}, x, y});
    // A move of exactly five pixels is not yet a drag. Beyond that the range runs from the pressed
    // bar to the one under the pointer, without any shift key in the event.
    current.MouseMove({TMouseButton::mbLeft, {}, x + 5, y});
    EXPECT_EQ(selected(current), "Z");
    current.MouseMove({TMouseButton::mbLeft, {}, (third.Left + third.Right) / 2, y});
    EXPECT_EQ(selected(current), "ZYX");
    // The release ends the drag wherever it happens. The move back to Z that follows must not
    // shrink the selection.
    current.MouseUp({TMouseButton::mbLeft, {}, 0, 0});
    current.MouseMove({TMouseButton::mbLeft, {}, x, y});
    EXPECT_EQ(selected(current), "ZYX");
}

TEST_F(WedgeDaySelection, ASelectionInOneViewShowsInTheOtherTwo) {
    TFrameWedgeDay2 forecast;
    TFrameWedgeDay3 list;
    show(forecast);
    show(list);
    click(1);
    EXPECT_EQ(selected(forecast), "Y");
    EXPECT_EQ(selected(list), "Y");
    ASSERT_EQ(wedgeBarNames(list), (std::vector<std::string>{"W", "X", "Y", "Z"}));
    // Rows count from zero, so a point two pixels into the fourth row hits Z. The list runs from W
    // to Z, the reverse of the bars, and Up therefore leads to Y.
    list.MouseDown({TMouseButton::mbLeft, {}, 3, list.RowHeight() * 3 + 2});
    EXPECT_EQ(selected(current), "Z");
    list.KeyDown({VK_UP, {}, ""});
    EXPECT_EQ(selected(current), "Y");
    RecordingCanvas canvas;
    list.PaintRows(canvas, 150);
    // Each row's rectangle reaches one pixel into the next row, so the borders coincide as they do
    // between bars.
    EXPECT_EQ(list.Paddocks().Paddocks(2).Bar,
              (TRect{0, 2 * list.RowHeight(), 150, 3 * list.RowHeight() + 1}));
}

TEST_F(WedgeDaySelection, TheRightButtonSelectsAndOpensTheLandUseMenu) {
    int opened = 0;
    current.onPaddockMenu = [&](int, int) { ++opened; };
    click(0);
    // The right click replaces the earlier selection of Z by X and then opens the menu. The count
    // of one shows that the left click opened nothing.
    click(2, {}, TMouseButton::mbRight);
    EXPECT_EQ(selected(current), "X");
    EXPECT_EQ(opened, 1);
    PopupMenuModel& menu = current.mnuPaddock();
    EXPECT_TRUE(menu.Item(0).Enabled);
    EXPECT_TRUE(menu.Item(1).Enabled);
    EXPECT_TRUE(menu.Item(2).Enabled);
    // The last item stays off while the paddock is in plain pasture. The next test shows it turn
    // on once there is a crop.
    EXPECT_FALSE(menu.Item(3).Enabled);
    ASSERT_EQ(current.mnuCrop().Count(), 1);
    EXPECT_EQ(current.mnuCrop().Item(0).Caption, "Turnips");
    ASSERT_EQ(current.mnuConserve().Count(), 1);
    EXPECT_EQ(current.mnuConserve().Item(0).Caption, "Pasture silage");
}

// Two paddocks of 2.0 each must end in one crop of 4.0, not in two crops, and one undo must take
// both out again.
TEST_F(WedgeDaySelection, LandUseChangesPutPaddocksIntoOneCropAndUndoInOneStep) {
    const std::int32_t date = current.ViewDate();
    click(0);
    click(1, {ShiftKey::ssShift});
    ASSERT_EQ(selected(current), "ZY");
    current.mnuCrop().Click(0);
    TCropList& crops = still.block->Crops();
    ASSERT_EQ(crops.Count(), 1);
    EXPECT_FLOAT_EQ(crops.GetCrop(0)->Area(), 4.0f);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Add Turnips Crop");
    // Keeps a reference to the paddock and not to its list entry, so that its status can be
    // followed through the changes and undos below.
    TPaddock& z = current.Paddocks().Paddocks(0).Paddock();
    EXPECT_EQ(z.GetStatusOn(date), TPaddockStatus::psFeedCrop);

    // The popup handler works out which items are enabled, so it has to run again after each
    // change before the flags are read.
    current.mnuPaddockPopup();
    EXPECT_FALSE(current.mnuPaddock().Item(0).Enabled);
    EXPECT_FALSE(current.mnuPaddock().Item(2).Enabled);
    EXPECT_TRUE(current.mnuPaddock().Item(3).Enabled);
    // Undo takes the Began value of the last log entry and so goes back to the state before that
    // entry.
    still.farm.land.farm.Undo(UndoLog().GetItem(UndoLog().Count() - 1).Began());
    EXPECT_EQ(crops.Count(), 0);
    EXPECT_EQ(z.GetStatusOn(date), TPaddockStatus::psPasture);

    // No click is made in between, so the selection must have outlived the undo for the nitrogen
    // to reach the paddock.
    current.ApplyNitrogen();
    EXPECT_EQ(z.GetStatusOn(date), TPaddockStatus::psNitrogen);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Apply Nitrogen");
    current.mnuPaddockPopup();
    EXPECT_FALSE(current.mnuPaddock().Item(2).Enabled);
    still.farm.land.farm.Undo(UndoLog().GetItem(UndoLog().Count() - 1).Began());
    EXPECT_EQ(z.GetStatusOn(date), TPaddockStatus::psPasture);

    // Only the first of the two selected paddocks goes into a crop here, so RestorePasture meets a
    // mixed selection. Undoing it brings the crop back and does not lead further back to pasture.
    z.PutIntoCrop(date, *still.turnips);
    current.RestorePasture();
    EXPECT_EQ(z.GetStatusOn(date), TPaddockStatus::psPasture);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Restore Pasture");
    still.farm.land.farm.Undo(UndoLog().GetItem(UndoLog().Count() - 1).Began());
    EXPECT_EQ(z.GetStatusOn(date), TPaddockStatus::psFeedCrop);
}

TEST_F(WedgeDaySelection, ALockedPlanTakesNoLandUseChange) {
    // The selection is made before the lock, so the changes below are refused because of the lock
    // and not for want of a paddock.
    click(0);
    still.farm.plan().SetLocked(true);
    current.mnuPaddockPopup();
    for (int i = 0; i < current.mnuPaddock().Count(); ++i)
        EXPECT_FALSE(current.mnuPaddock().Item(i).Enabled);
    const int logCount = UndoLog().Count();
    TPaddock& z = current.Paddocks().Paddocks(0).Paddock();
    current.PutIntoCrop(*still.turnips);
    current.ApplyNitrogen();
    // The call on the paddock itself goes past the lock and adds no log entry. It gives
    // RestorePasture a crop that it could remove, and the crops are counted after it for that
    // reason.
    z.PutIntoCrop(current.ViewDate(), *still.turnips);
    const int crops = still.block->Crops().Count();
    current.RestorePasture();
    EXPECT_EQ(still.block->Crops().Count(), crops);
    EXPECT_EQ(still.block->Nitrogen().Count(), 0);
    EXPECT_EQ(UndoLog().Count(), logCount);
    EXPECT_EQ(z.GetStatusOn(current.ViewDate()), TPaddockStatus::psFeedCrop);
}

// The fixture farm as a whole: grazing moves the covers, the crop and the nitrogen show.
TEST(WedgeDayOnFixture, TheFixtureFarmShowsItsCropNitrogenAndAnimals) {
    WedgeFixture fixture;
    TFrameWedgeDay1 current;
    current.SetSelObject(&fixture.plan());
    current.Refresh();
    ASSERT_EQ(current.Paddocks().Count(), 12);
    const TWedgeDayPaddockList& bars = current.Paddocks();
    EXPECT_EQ(bars.Paddocks(bars.IndexOf(fixture.southPaddocks[5])).Status(),
              TPaddockStatus::psFeedCrop);
    // The sixth south paddock is in crop, so it stands last, at index 11 of the twelve bars.
    EXPECT_EQ(bars.Paddocks(11).Paddock().Name(), "S6");
    EXPECT_EQ(bars.Paddocks(bars.IndexOf(fixture.northPaddocks[1])).Status(),
              TPaddockStatus::psNitrogen);
    EXPECT_EQ(current.InfoCell(1, 1).Text, "150");
    EXPECT_EQ(current.InfoCell(1, 2).Text, "12.0");
    RecordingCanvas canvas;
    current.DrawPlotToCanvas(canvas, {0, 0, 1618, 1000}, clWhite, true);
    bool tableDrawn = false;
    // The result is carried along with an or, so that a later call with another text cannot reset
    // it. The caption is looked for among all drawn texts, wherever the table was placed.
    for (const auto& call : canvas.calls())
        tableDrawn =
            tableDrawn || (call.kind == RecordingCanvas::Kind::Text && call.text == "Pre Graze");
    EXPECT_TRUE(tableDrawn);
}

}  // namespace
}  // namespace verdane::test
