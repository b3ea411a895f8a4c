// Drag handles: the press-move-release machine, the hit rules and how handles are drawn.

#include "plot/DragHandle.h"

#include "platform/canvas/RecordingCanvas.h"
#include "plot/PlotFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

// A list whose events and cursors are logged.
struct DragScene {
    TDragHandleList list;
    std::vector<std::string> log;
    // The last cursor the list asked for; tests also set it by hand to see a later reset.
    TDragCursor cursor = TDragCursor::Default;

    DragScene() {
        // The handlers capture this, so a scene has to stay where it was built; a copy's list
        // would still log into the first scene.
        list.OnCursor = [this](TDragCursor value) { cursor = value; };
        list.OnDragStart = [this] { log.push_back("start"); };
        list.OnDragMove = [this] {
            log.push_back("move " + std::to_string(list.Current()->NewX()) + "," +
                          std::to_string(list.Current()->NewY()));
        };
        list.OnDragEnd = [this] { log.push_back("end"); };
        list.OnDragClick = [this] { log.push_back("click"); };
        list.OnDragCancel = [this] { log.push_back("cancel"); };
    }
    TDragHandle& point(int x, int y) {
        // Tests keep the returned reference while they add more handles, so Add must not move the
        // existing ones.
        TDragHandle& handle = list.Add();
        handle.X = x;
        handle.Y = y;
        return handle;
    }
};

// The press needs only to be near the handle. From (101, 51) to (103, 53) the mouse moves two
// pixels each way, which is too little for a drag, so the release counts as a click.
TEST(TDragHandleList, APressAndAMoveOfTwoPixelsIsAClick) {
    DragScene s;
    TDragHandle& handle = s.point(100, 50);
    s.list.MouseDownAt(101, 51);
    EXPECT_EQ(s.list.Status(), TDragStatus::dsPreDrag);
    EXPECT_EQ(s.list.Current(), &handle);
    s.list.MouseMoveAt(103, 53);
    EXPECT_EQ(s.list.Status(), TDragStatus::dsPreDrag);
    s.list.MouseUpAt(103, 53);
    EXPECT_EQ(s.log, std::vector<std::string>{"click"});
    EXPECT_EQ(s.list.Status(), TDragStatus::dsNone);
    // The current handle stays until the next press.
    EXPECT_EQ(s.list.Current(), &handle);
}

// The move from y 50 to 53 is just enough to start. That move logs only "start"; the first "move"
// comes with the next mouse move.
TEST(TDragHandleList, MovingThreePixelsStartsADragThatMovesAndEnds) {
    DragScene s;
    s.point(100, 50);
    s.list.MouseDownAt(100, 50);
    s.list.MouseMoveAt(100, 53);
    EXPECT_EQ(s.log, std::vector<std::string>{"start"});
    EXPECT_EQ(s.list.Status(), TDragStatus::dsDragging);
    // The start does not take the mouse position.
    EXPECT_EQ(s.list.Current()->NewY(), 50);
    // Stands in for a cursor shown during the drag, so that the reset to Default on release can be
    // seen.
    s.cursor = TDragCursor::SizeVertical;
    s.list.MouseMoveAt(104, 70);
    s.list.MouseMoveAt(104, 72);
    // The release ends the drag without another "move", even though it carries a position.
    s.list.MouseUpAt(104, 72);
    EXPECT_EQ(s.log, (std::vector<std::string>{"start", "move 104,70", "move 104,72", "end"}));
    EXPECT_EQ(s.cursor, TDragCursor::Default);
    EXPECT_EQ(s.list.Status(), TDragStatus::dsNone);
}

TEST(TDragHandleList, APressAwayFromEveryHandleDragsNothing) {
    DragScene s;
    s.point(100, 50);
    s.list.MouseDownAt(200, 150);
    EXPECT_EQ(s.list.Current(), nullptr);
    // Far more than three pixels, yet without a handle taken by the press no drag may start.
    s.list.MouseMoveAt(230, 180);
    s.list.MouseUpAt(230, 180);
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(s.list.Status(), TDragStatus::dsNone);
}

// The mouse at (103, 51) is closer to the second handle at (104, 52) than to the first at (100,
// 50), so the order of adding decides and not the distance.
TEST(TDragHandleList, OfTwoHandlesInReachTheFirstAddedIsTaken) {
    DragScene s;
    TDragHandle& first = s.point(100, 50);
    s.point(104, 52);
    EXPECT_EQ(s.list.HandleAt(103, 51), &first);
    s.list.MouseDownAt(103, 51);
    EXPECT_EQ(s.list.Current(), &first);
    EXPECT_TRUE(s.list.Any());
    EXPECT_EQ(s.list.Count(), 2);
    EXPECT_EQ(s.list.Last(), &s.list.GetHandle(1));
}

TEST(TDragHandle, PointsAreHitWithinElevenPixelsAndLinesWithinThree) {
    DragScene s;
    TDragHandle& point = s.point(100, 50);
    TDragHandle& vertical = s.list.Add();
    vertical.X = 100;
    vertical.Target = TDragTarget::dtVLine;
    TDragHandle& horizontal = s.list.Add();
    horizontal.Y = 50;
    horizontal.Target = TDragTarget::dtHLine;
    struct Row {
        const TDragHandle* handle;
        int x;
        int y;
        bool isNear;
    };
    // The limits are inclusive. A point's reach is a square: (89, 39) is 11 away on both axes and
    // still hits, while 88 is 12 away and misses. A line looks at one coordinate only, so y 999 or
    // -5 does not matter to the vertical one.
    const Row rows[] = {
        {&point, 89, 39, true},       {&point, 111, 61, true},     {&point, 88, 50, false},
        {&point, 100, 62, false},     {&vertical, 97, 999, true},  {&vertical, 103, -5, true},
        {&vertical, 96, 50, false},   {&vertical, 104, 50, false}, {&horizontal, 0, 47, true},
        {&horizontal, 700, 53, true}, {&horizontal, 0, 54, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.x) + "," + std::to_string(row.y));
        EXPECT_EQ(row.handle->IsNearTo(row.x, row.y), row.isNear);
    }
}

TEST(TDragHandleList, CursorsFollowTheLinesUnderTheMouseAndCancelEndsADrag) {
    DragScene s;
    TDragHandle& vertical = s.list.Add();
    vertical.X = 100;
    vertical.Target = TDragTarget::dtVLine;
    TDragHandle& horizontal = s.list.Add();
    horizontal.Y = 300;
    horizontal.Target = TDragTarget::dtHLine;
    // Moving without a press only sets the cursor. A vertical line is dragged sideways, hence the
    // horizontal size cursor, and the other way round.
    s.list.MouseMoveAt(101, 10);
    EXPECT_EQ(s.cursor, TDragCursor::SizeHorizontal);
    s.list.MouseMoveAt(10, 302);
    EXPECT_EQ(s.cursor, TDragCursor::SizeVertical);
    s.list.MouseMoveAt(10, 10);
    EXPECT_EQ(s.cursor, TDragCursor::Default);
    // This press takes the vertical line, and the move of ten pixels starts the drag.
    s.list.MouseDownAt(100, 5);
    s.list.MouseMoveAt(110, 5);
    // Set by hand so that the reset done by CancelDrag is visible.
    s.cursor = TDragCursor::SizeHorizontal;
    s.list.CancelDrag();
    EXPECT_EQ(s.cursor, TDragCursor::Default);
    EXPECT_EQ(s.log, (std::vector<std::string>{"start", "cancel"}));
    EXPECT_EQ(s.list.Status(), TDragStatus::dsNone);
    // The button is still down when a drag is cancelled, so a release follows; it must add neither
    // "end" nor "click".
    s.list.MouseUpAt(110, 5);
    EXPECT_EQ(s.log.size(), 2u);
}

// Handlers may rebuild the handles while the mouse is down. The current handle therefore has to
// outlive Clear, and the drag goes on with it.
TEST(TDragHandleList, HandlesMadeAnewDuringADragKeepTheCurrentOne) {
    DragScene s;
    TDragHandle& handle = s.point(100, 50);
    handle.Code = 7;
    s.list.MouseDownAt(100, 50);
    s.list.MouseMoveAt(100, 60);
    s.list.Clear();
    // The new handle has the same place but no code set, so the 7 below proves that Current is
    // still the old one.
    s.point(100, 50);
    ASSERT_NE(s.list.Current(), nullptr);
    EXPECT_EQ(s.list.Current()->Code, 7);
    s.list.MouseMoveAt(100, 65);
    s.list.MouseUpAt(100, 65);
    EXPECT_EQ(s.log, (std::vector<std::string>{"start", "move 100,65", "end"}));
}

// Handles drawn on a 96-pixel-per-inch recording canvas: 9-point Arial is 12 high, s = 0.8.
std::vector<RecordingCanvas::Call> linesOf(const RecordingCanvas& canvas) {
    std::vector<RecordingCanvas::Call> lines;
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Line) lines.push_back(call);
    return lines;
}

// A disc is a line of no length drawn with a thick pen. A selected handle is a black disc of 6
// with a red one of 5 on top, leaving a black rim; an unselected one is a single grey disc of 6.
TEST(TDragHandle, PointHandlesAreDiscsOfTheirSizesAndColours) {
    DragScene s;
    TDragHandle& handle = s.point(40, 30);
    handle.Selected = true;
    RecordingCanvas canvas;
    // A width that Draw does not use itself, to see that the canvas gets its own pen back.
    canvas.pen().Width = 3;
    handle.Draw(canvas);
    auto lines = linesOf(canvas);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen.Width, 6);
    EXPECT_EQ(lines[0].pen.Color, clBlack);
    EXPECT_EQ(lines[1].pen.Width, 5);
    EXPECT_EQ(lines[1].pen.Color, RGB(255, 0, 0));
    for (const auto& line : lines) {
        EXPECT_EQ(line.points[0], (TPoint{40, 30}));
        EXPECT_EQ(line.points[1], (TPoint{40, 30}));
    }
    EXPECT_EQ(canvas.pen().Width, 3);

    canvas.clear();
    handle.Selected = false;
    handle.Draw(canvas);
    lines = linesOf(canvas);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.Width, 6);
    EXPECT_EQ(lines[0].pen.Color, clGray);

    canvas.clear();
    handle.Style = TDragHandleStyle::dsInvisible;
    handle.Draw(canvas);
    EXPECT_TRUE(linesOf(canvas).empty());

    canvas.clear();
    handle.Style = TDragHandleStyle::dsDefault;
    // A negative coordinate leaves the canvas untouched: not even a pen or font change may be
    // recorded.
    handle.X = -1;
    handle.Draw(canvas);
    EXPECT_TRUE(canvas.calls().empty());
}

TEST(TDragHandle, TheDiamondIsSixRingsOfBlackAndWhite) {
    DragScene s;
    TDragHandle& handle = s.point(40, 30);
    handle.Style = TDragHandleStyle::dsDiamond;
    RecordingCanvas canvas;
    handle.Draw(canvas);
    const auto lines = linesOf(canvas);
    // Six rings of four line segments each.
    ASSERT_EQ(lines.size(), 24u);
    // Half sizes from the centre outwards. Size 2 occurs twice, black and then white, so the later
    // ring covers the earlier one and the order of drawing matters.
    const int halfSizes[] = {0, 1, 2, 2, 3, 4};
    const TColor colours[] = {clWhite, clBlack, clBlack, clWhite, clWhite, clBlack};
    for (int ring = 0; ring < 6; ++ring) {
        SCOPED_TRACE(ring);
        const int l = halfSizes[ring];
        // Ring n takes the lines from 4n to 4n + 3. Its first runs from the top corner to the
        // right one and its last comes back to the top. For ring 4 with l = 3 that is (40, 27) to
        // (43, 30), closing at (40, 27).
        const auto& first = lines[static_cast<std::size_t>(ring * 4)];
        EXPECT_EQ(first.points[0], (TPoint{40, 30 - l}));
        EXPECT_EQ(first.points[1], (TPoint{40 + l, 30}));
        EXPECT_EQ(lines[static_cast<std::size_t>(ring * 4 + 3)].points[1], (TPoint{40, 30 - l}));
        EXPECT_EQ(first.pen.Color, colours[ring]);
        EXPECT_EQ(first.pen.Width, 1);
    }
}

TEST(TDragHandle, GuideLinesRunAcrossThePlot) {
    DragScene s;
    TPlotFrame plot;
    plot.AxisLeft().SetMinPosition(20);
    plot.AxisLeft().SetMaxPosition(180);
    plot.AxisBottom().SetMinPosition(30);
    plot.AxisBottom().SetMaxPosition(370);
    // Draw takes the ends of the guide lines from this plot's axis positions.
    s.list.Plot = &plot;
    TDragHandle& vertical = s.list.Add();
    vertical.X = 100;
    // Outside the axis range of 20 to 180, so a line that started at the handle's own Y would be
    // noticed.
    vertical.Y = 5;
    vertical.Target = TDragTarget::dtVLine;
    TDragHandle& horizontal = s.list.Add();
    horizontal.X = 5;
    horizontal.Y = 90;
    horizontal.Target = TDragTarget::dtHLine;
    RecordingCanvas canvas;
    vertical.Draw(canvas);
    horizontal.Draw(canvas);
    const auto lines = linesOf(canvas);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points[0], (TPoint{100, 20}));
    EXPECT_EQ(lines[0].points[1], (TPoint{100, 180}));
    EXPECT_EQ(lines[1].points[0], (TPoint{30, 90}));
    EXPECT_EQ(lines[1].points[1], (TPoint{370, 90}));
    EXPECT_EQ(lines[0].pen.Width, 1);
    EXPECT_EQ(lines[0].pen.Color, clBlack);
}

}  // namespace
}  // namespace verdane
