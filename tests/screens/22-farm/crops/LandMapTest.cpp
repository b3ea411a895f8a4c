/*
 * Checks the geometry and dragging rules behind the land maps without a screen. An event is turned
 * into a pixel rectangle, the rectangle into drag zones, and a pointer position into the event and
 * zone it hits. Dragging then changes the event from the state saved at the press, and snapping is
 * a separate later step that uses lists built from the other events. The tests share one scale,
 * which ties the two axes to the display range, the run and the block's area.
 */
#include "screens/22-farm/crops/LandMap.h"

#include "Common/Calendar.h"
#include "CropScreensTestSupport.h"
#include "farm/PastoralBlock.h"
#include "plot/PlotAxis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The north block's map at two pixels a day and ten pixels a hectare: x = 2 * day offset,
// y = 300 - 10 * hectares from the bottom (the block is 30 ha).
class LandMapTest : public ::testing::Test {
protected:
    // The scale holds pointers to the two axes, so a test that changes an axis later also changes
    // what the scale yields.
    LandMapTest() {
        const TMonthRange& display = *fixture.north->Cal()->Display();
        const TMonthRange& run = *fixture.north->Cal()->Run();
        s = display.StartDate();
        days = display.Days();
        bottom.SetAxisOrientation(TAxisOrient::aoBottom);
        bottom.SetMinValue(0);
        bottom.SetMaxValue(static_cast<float>(days));
        bottom.SetMinPosition(0);
        bottom.SetMaxPosition(2 * days);
        left.SetAxisOrientation(TAxisOrient::aoLeft);
        left.SetMinValue(0);
        left.SetMaxValue(30);
        left.SetMinPosition(0);
        left.SetMaxPosition(300);
        scale = {&bottom,
                 &left,
                 s,
                 display.EndDate(),
                 run.StartDate(),
                 run.EndDate(),
                 fixture.north->Area()};
    }

    // Days are offsets from s and both are included; pos1 is in hectares from the top of the
    // block. The crop stays in the north block's list, so crops made in a loop pile up unless they
    // are deleted.
    TCrop& crop(int first, int last, float pos1, float area) {
        TCrop& added = fixture.crop(*fixture.north, *fixture.kale, s + first, s + last, area);
        added.SetMapPos1(pos1);
        return added;
    }
    static int x(double offset) { return static_cast<int>(2 * offset); }
    static int y(float hectaresFromBottom) {
        return static_cast<int>(300 - 10 * hectaresFromBottom);
    }

    CropScreensFixture fixture;
    TPlotAxis bottom;
    TPlotAxis left;
    TLandMapScale scale;
    double s = 0;
    int days = 0;
};

TEST_F(LandMapTest, TheRectangleIsLimitedToTheAxisAndTheBlockButTheCropIsNot) {
    struct Case {
        const char* what;
        int first, last;
        float pos1, area;
        TRect rect;
    };
    const int end = 2 * days;
    // The right and bottom edges lie one pixel past the end. In the first case days 10 to 19 end
    // where day 20 starts, at 40, giving 41, and 5 + 6 = 11 ha gives 111. In the last case 25 + 10
    // ha is cut at the block's 30 ha, giving 301.
    const std::vector<Case> cases = {
        {"inside", 10, 19, 5, 6, {20, 50, 41, 111}},
        {"before the display range", -30, 4, 0, 30, {0, 0, 11, 301}},
        {"past the display range", 360, 400, 20, 3, {720, 200, end + 1, 231}},
        {"above the block", 0, 9, -4, 10, {0, 0, 21, 61}},
        {"below the block", 0, 9, 25, 10, {0, 250, 21, 301}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TCrop& added = crop(c.first, c.last, c.pos1, c.area);
        EXPECT_EQ(CropRect(added, scale), c.rect);
        // Clipping applies to the rectangle alone; the crop keeps its position and area even when
        // part of it lies outside.
        EXPECT_FLOAT_EQ(added.MapPos1(), c.pos1);
        EXPECT_FLOAT_EQ(added.Area(), c.area);
    }
}

TEST_F(LandMapTest, ZonesAreTheEdgesThenTheInside) {
    const TRect r{20, 50, 41, 111};
    struct Case {
        int x, y;
        bool vertical;
        TCropDragging zone;
    };
    using enum TCropDragging;
    // The side zones cover 18 to 20 and 39 to 41, the bottom zone 109 to 111. At a corner the side
    // wins while the pointer is level with the rectangle, so (20, 110) is left, but (20, 49) lies
    // above it and is top. Without vertical stretching, a point on the top edge moves the crop and
    // one just outside hits nothing.
    const std::vector<Case> cases = {
        {18, 50, true, cdStretchLeft},    {20, 110, true, cdStretchLeft},
        {17, 60, true, cdNone},           {39, 60, true, cdStretchRight},
        {41, 60, true, cdStretchRight},   {42, 60, true, cdNone},
        {30, 48, true, cdStretchTop},     {30, 50, true, cdStretchTop},
        {30, 48, false, cdNone},          {30, 50, false, cdTranslate},
        {30, 109, true, cdStretchBottom}, {30, 111, true, cdStretchBottom},
        {30, 111, false, cdNone},         {30, 80, true, cdTranslate},
        {20, 49, true, cdStretchTop},     {30, 112, true, cdNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(CropHitZone(r, c.x, c.y, c.vertical), c.zone);
    }
}

// Both crops lie 5 to 11 ha down the block and overlap on days 20 to 40. Day 30 is in both, day 45
// only in the second and day 60 in neither.
TEST_F(LandMapTest, TheSelectedCropIsHitFirstThenTheLaterCrops) {
    TCrop& first = crop(10, 40, 5, 6);
    TCrop& second = crop(20, 50, 5, 6);
    // Tells the hit test which events may be stretched vertically: here those without paddocks.
    const auto none = [](const TLandEvent& event) { return event.Paddocks().Count() == 0; };
    const TCropList& list = fixture.north->Crops();
    EXPECT_EQ(LandMapHitTest(list, nullptr, scale, x(30), y(22), none).Event, &second);
    EXPECT_EQ(LandMapHitTest(list, &first, scale, x(30), y(22), none).Event, &first);
    // Selection gives priority only where the selected crop is actually under the pointer.
    EXPECT_EQ(LandMapHitTest(list, &first, scale, x(45), y(22), none).Event, &second);
    EXPECT_EQ(LandMapHitTest(list, nullptr, scale, x(60), y(22), none).Event, nullptr);
    // Without area a crop cannot be picked.
    second.SetArea(0);
    EXPECT_EQ(LandMapHitTest(list, nullptr, scale, x(30), y(22), none).Event, &first);
}

TEST_F(LandMapTest, ACropOnPaddocksOffersNoTopOrBottomZone) {
    TCrop& turnips = fixture.turnipCrop();
    ASSERT_GT(turnips.Paddocks().Count(), 0);
    // A copy with the other block's area; it still points to the same two axes.
    TLandMapScale south = scale;
    south.BlockArea = fixture.south->Area();
    const TRect r = CropRect(turnips, south);
    const auto none = [](const TLandEvent& event) { return event.Paddocks().Count() == 0; };
    // The middle keeps clear of the side zones, so only the vertical position decides the outcome.
    const int middle = (r.Left + r.Right) / 2;
    // One pixel above the rectangle would be the top zone for a crop without paddocks. The next
    // hit, on the top edge itself, already counts as inside.
    const TLandMapHit top =
        LandMapHitTest(fixture.south->Crops(), nullptr, south, middle, r.Top - 1, none);
    EXPECT_EQ(top.Option, TCropDragging::cdNone);
    const TLandMapHit inside =
        LandMapHitTest(fixture.south->Crops(), nullptr, south, middle, r.Top, none);
    EXPECT_EQ(inside.Option, TCropDragging::cdTranslate);
    EXPECT_EQ(inside.Event, &turnips);
}

TEST_F(LandMapTest, SnapListsHoldEveryOtherEdgeOnce) {
    TCrop& dragged = crop(10, 40, 5, 6);
    crop(50, 69, 2, 3);
    crop(70, 89, 5, 2);
    TLandMapSnaps snaps;
    BuildSnapLists(snaps, fixture.north->Crops(), &dragged, scale, 10, {});
    const auto start = static_cast<std::int32_t>(s);
    // A crop contributes its first day and the day after its last. Days 50 to 69 and 70 to 89
    // share day 70, which is listed once, and the dragged crop's own days 10 and 41 are absent.
    // The ends of the display range are added as well.
    EXPECT_EQ(snaps.X,
              (std::vector<std::int32_t>{start, start + 50, start + 70, start + 90, start + days}));
    // The dragged crop's bottom at 11 ha is missing. The 5 is there because the two other crops
    // meet at it, and 0 and 30 are the block's edges.
    EXPECT_EQ(snaps.Y, (std::vector<float>{0, 2, 5, 7, 30}));
    // Ten pixels are five days at two pixels a day and one hectare at ten pixels a hectare.
    EXPECT_FLOAT_EQ(snaps.DX, 5.0f);
    EXPECT_FLOAT_EQ(snaps.DY, 1.0f);

    // Nitrogen: five pixels' worth, and the pasture areas after the block's.
    BuildSnapLists(snaps, fixture.north->Crops(), &dragged, scale, 5, {30, 24.5f, 2});
    // The areas 30 and 2 are already listed and are not repeated. 24.5 goes to the end, so the
    // list is not sorted as a whole.
    EXPECT_EQ(snaps.Y, (std::vector<float>{0, 2, 5, 7, 30, 24.5f}));
    EXPECT_FLOAT_EQ(snaps.DX, 2.5f);
    EXPECT_FLOAT_EQ(snaps.DY, 0.5f);

    // An axis without length keeps the tolerance from before.
    bottom.SetMaxPosition(0);
    // The axis now has no length to turn pixels into days with. Ten pixels would otherwise give 5
    // days, but the 2.5 from the previous call stays.
    BuildSnapLists(snaps, fixture.north->Crops(), &dragged, scale, 10, {});
    EXPECT_FLOAT_EQ(snaps.DX, 2.5f);
}

TEST_F(LandMapTest, DragsStopAtTheirLimits) {
    using enum TCropDragging;
    const double re = scale.RunEnd;
    // The limits are a length of two days and an area of 0.3 ha when stretching, and the range or
    // the block otherwise. Pulling the top below the bottom edge at 11 ha gives 10.7 and 0.3. A
    // move keeps length and area: 6 ha in a 30 ha block can start no lower than 24.
    struct Case {
        const char* what;
        TCropDragging drag;
        int toX, toY;
        double date1, date2;
        float pos1, area;
    };
    // Every case starts from a crop of days 100 to 119 from 5 to 11 ha down the block, pressed
    // at day 110, 22 ha from the bottom.
    const std::vector<Case> cases = {
        {"left past the right edge", cdStretchLeft, x(200), y(22), s + 118, s + 119, 5, 6},
        {"left before the display", cdStretchLeft, -40, y(22), s, s + 119, 5, 6},
        {"right past the left edge", cdStretchRight, x(50), y(22), s + 100, s + 101, 5, 6},
        {"right past the display", cdStretchRight, x(days + 50), y(22), s + 100, scale.DisplayEnd,
         5, 6},
        {"top past the bottom", cdStretchTop, x(110), y(2), s + 100, s + 119, 10.7f, 0.3f},
        {"top to the block's top", cdStretchTop, x(110), -30, s + 100, s + 119, 0, 11},
        {"bottom past the top", cdStretchBottom, x(110), y(29), s + 100, s + 119, 5, 0.3f},
        {"bottom to the block's bottom", cdStretchBottom, x(110), 330, s + 100, s + 119, 5, 25},
        {"move", cdTranslate, x(130), y(20), s + 120, s + 139, 7, 6},
        {"move against the run end", cdTranslate, x(days + 100), y(22), re - 19, re, 5, 6},
        {"move before the run", cdTranslate, x(-100), y(22), s, s + 19, 5, 6},
        {"move out of the block", cdTranslate, x(110), y(-40), s + 100, s + 119, 24, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TCrop& added = crop(100, 119, 5, 6);
        // A move is measured from this saved state: from day 110 to 130 shifts the start by 20
        // days, and from 22 to 20 ha above the bottom shifts the position from 5 to 7.
        const TLandMapDragStart start{x(110), y(22), added.MapPos1(), added.Date1()};
        DragLandEvent(added, c.drag, scale, start, c.toX, c.toY, false);
        EXPECT_DOUBLE_EQ(added.Date1(), c.date1);
        EXPECT_DOUBLE_EQ(added.Date2(), c.date2);
        EXPECT_NEAR(added.MapPos1(), c.pos1, 1e-4);
        EXPECT_NEAR(added.Area(), c.area, 1e-4);
    }
}

TEST_F(LandMapTest, AMoveSnapsEdgeToEdgeWithTiesToTheEarlierDayAndTheStartEdge) {
    crop(100, 119, 20, 2);  // starts at 100, ends before 120
    crop(106, 139, 24, 2);  // starts at 106
    struct Case {
        const char* what;
        int first, last;
        float pos1;
        double snapped1;
        float snappedPos1;
    };
    // The tolerance is 5 days and 1 ha. In the first case the end falls on day 103, three days
    // from both 100 and 106; the earlier wins and the start becomes 80. In the fourth, the start
    // at 98 and the end at 102 are both two days from 100, and the start is the one placed there.
    // In the last, 16.9 + 3 = 19.9 snaps to 20.
    const std::vector<Case> cases = {
        {"end to another's start", 83, 102, 0.4f, 80, 0},
        {"start to another's day after", 123, 130, 12.0f, 120, 12.0f},
        {"equal days: the earlier wins", 103, 132, 12.0f, 100, 12.0f},
        {"one day, both edges: the start wins", 98, 101, 12.0f, 100, 12.0f},
        {"too far", 80, 85, 12.0f, 80, 12.0f},
        {"bottom to another's top", 160, 169, 16.9f, 160, 17.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TCrop& moved = crop(c.first, c.last, c.pos1, 3);
        TLandMapSnaps snaps;
        BuildSnapLists(snaps, fixture.north->Crops(), &moved, scale, 10, {});
        // Snapping shifts the whole crop, so its length must come out unchanged whichever edge was
        // caught.
        const std::int32_t length = moved.Days();
        SnapLandEvent(moved, snaps, false);
        EXPECT_DOUBLE_EQ(moved.Date1(), s + c.snapped1);
        EXPECT_EQ(moved.Days(), length);
        EXPECT_NEAR(moved.MapPos1(), c.snappedPos1, 1e-4);
        // Removed so that its edges do not become snap targets for the next case.
        moved.List()->DeleteItem(moved.List()->IndexOf(&moved));
    }
}

TEST_F(LandMapTest, NitrogenStretchesThroughItsDaysAndSnapsToAPastureArea) {
    TNitrogen& applied = fixture.nitrogen(*fixture.north, s + 100, 3);
    applied.SetDays(30);
    applied.SetMapPos1(12.2f);
    const TLandMapDragStart start{x(110), y(15), applied.MapPos1(), applied.Date1()};

    DragLandEvent(applied, TCropDragging::cdStretchLeft, scale, start, x(90), y(15), true);
    // A stretch puts the edge at the pointer's day, not at the distance moved since the press: the
    // pointer went back 20 days, yet the start moves only from 100 to 90.
    EXPECT_DOUBLE_EQ(applied.Date1(), s + 90);
    EXPECT_DOUBLE_EQ(applied.Date2(), s + 129);
    DragLandEvent(applied, TCropDragging::cdStretchRight, scale, start, x(100), y(15), true);
    // Days 90 to 100 with both ends included.
    EXPECT_EQ(applied.Days(), 11);

    // Moved by 3.4 days; the snap targets of the other events are far, the pasture area near.
    const TLandMapDragStart moveStart{x(95), y(15), applied.MapPos1(), applied.Date1()};
    DragLandEvent(applied, TCropDragging::cdTranslate, scale, moveStart, x(95) + 7, y(15), true);
    // Seven pixels at two a day are 3.5 days, and the start lands on the whole day 93.
    EXPECT_DOUBLE_EQ(applied.Date1(), s + 93);
    EXPECT_EQ(applied.Days(), 11);
    TLandMapSnaps snaps;
    // Five pixels allow 0.5 ha, so the position 12.2 is near enough to be drawn to the pasture
    // area of 12.5.
    BuildSnapLists(snaps, fixture.north->Nitrogen(), &applied, scale, 5, {12.5f});
    SnapLandEvent(applied, snaps, true);
    EXPECT_EQ(applied.Days(), 11);
    EXPECT_NEAR(applied.MapPos1(), 12.5f, 1e-4);
}

}  // namespace
}  // namespace verdane::test
