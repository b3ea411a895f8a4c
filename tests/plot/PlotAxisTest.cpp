/*
 * Checks how an axis turns a value range and a pixel range into ticks, grid lines, labels and
 * captions. Most tests set up an axis on a recording canvas, call Paint and compare the recorded
 * calls with pixels worked out by hand or by the axis's own Position. The rest query steps,
 * decimals, widths and mappings without painting, and one paints on a real image, because a
 * recorded line does not show which of its pixels get inked. The expected offsets rest on the
 * canvas's fixed text size, 11 pixels high and 5 wide a character at 8 points, and on ticks of 4
 * pixels and gaps of 3.
 */
#include "plot/PlotAxis.h"

#include "platform/canvas/RecordingCanvas.h"
#include "platform/qt/PainterCanvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace verdane {
namespace {

using Kind = RecordingCanvas::Kind;

// The defaulted comparison lets whole label lists be matched at once, text and origin together.
struct Label {
    std::string text;
    TPoint at;
    bool operator==(const Label&) const = default;
};

std::vector<Label> labels(const RecordingCanvas& canvas) {
    std::vector<Label> result;
    for (const auto& call : canvas.calls())
        if (call.kind == Kind::Text) result.push_back({call.text, call.points[0]});
    return result;
}

// Drops the origins, for tests in which just the choice and order of the labels matter.
std::vector<std::string> texts(const RecordingCanvas& canvas) {
    std::vector<std::string> result;
    for (const auto& label : labels(canvas)) result.push_back(label.text);
    return result;
}

// The x of vertical lines that start on the axis line and reach `end` (ticks of a bottom axis).
std::set<int> ticksReaching(const RecordingCanvas& canvas, int location, int end) {
    // A set hides drawing order and repeats, so a tick drawn twice at one x counts once. The end
    // tells the kinds apart: with the line at 300, major ticks run to 305 and minor ones to 303.
    std::set<int> result;
    for (const auto& call : canvas.calls())
        if (call.kind == Kind::Line && call.points[0].Y == location && call.points[1].Y == end &&
            call.points[0].X == call.points[1].X)
            result.insert(call.points[0].X);
    return result;
}

// A bottom axis from pixel 0 to `width` at y 300.
struct BottomAxis {
    // The axis holds the address of the canvas beside it and its grid handler captures this
    // struct, so an instance has to stay where it was built and must not be copied or moved.
    TPlotAxis axis;
    RecordingCanvas canvas;
    std::set<int> grid;

    explicit BottomAxis(float minValue, float maxValue, int width = 1000) {
        axis.SetAxisOrientation(TAxisOrient::aoBottom);
        axis.SetMinValue(minValue);
        axis.SetMaxValue(maxValue);
        axis.SetMinPosition(0);
        axis.SetMaxPosition(width);
        axis.SetLocation(300);
        axis.SetCanvas(&canvas);
        axis.SetShowCaptions(true);
        axis.OnDrawGrid = [this](TPlotAxis&, bool vertical, int pos) {
            // A bottom axis asks for vertical grid lines and passes the pixel, not the value.
            EXPECT_TRUE(vertical);
            grid.insert(pos);
        };
    }
    std::set<int> pixelsOf(const std::vector<float>& values) const {
        std::set<int> result;
        // Expected pixels go through the axis's own mapping, so they carry the same rounding as
        // the drawing. The mapping itself is checked against plain numbers in
        // PositionAndValueMapBothWays.
        for (float v : values) result.insert(axis.Position(v));
        return result;
    }
};

TEST(TPlotAxis, AutomaticStepsFollowTheRange) {
    struct Row {
        float range;
        float step;
    };
    // Each step cuts its range into 5 to 10 parts: 100 / 20 = 5, 300 / 50 = 6, 800 / 100 = 8 and 2
    // / 0.2 = 10. Grid and labels share the step of the major ticks, and minor ticks halve it.
    for (const Row& row : {Row{100, 20}, Row{300, 50}, Row{800, 100}, Row{2, 0.2f}, Row{5, 0.5f},
                           Row{0.3f, 0.05f}}) {
        SCOPED_TRACE(row.range);
        TPlotAxis axis;
        axis.SetMaxValue(row.range);
        EXPECT_FLOAT_EQ(axis.MajorTickSpace(), row.step);
        EXPECT_FLOAT_EQ(axis.GridSpace(), row.step);
        EXPECT_FLOAT_EQ(axis.LabelSpace(), row.step);
        EXPECT_FLOAT_EQ(axis.MinorTickSpace(), row.step / 2);
    }
    TPlotAxis narrow;
    narrow.SetMaxValue(0.3f);
    // A range of 0.3 has a label step of 0.05, which needs two decimals to be shown exactly.
    EXPECT_EQ(narrow.LabelDecimals(), 2);
}

TEST(TPlotAxis, DecimalsFollowTheLabelStep) {
    struct Row {
        float step;
        int decimals;
    };
    for (const Row& row : {Row{20, 0}, Row{1, 0}, Row{0.5f, 1}, Row{0.2f, 1}, Row{0.05f, 2}}) {
        SCOPED_TRACE(row.step);
        TPlotAxis axis;
        axis.SetAutoLabel(false);
        axis.SetLabelSpace(row.step);
        EXPECT_EQ(axis.LabelDecimals(), row.decimals);
    }
    // A negative step has no meaningful number of decimals and falls back to 0.
    TPlotAxis broken;
    broken.SetAutoLabel(false);
    broken.SetLabelSpace(-1);
    EXPECT_EQ(broken.LabelDecimals(), 0);
}

TEST(TPlotAxis, SettersNotifyOnlyOnChangeAndSpacingsStoreOnlyWhenManual) {
    TPlotAxis axis;
    int changes = 0;
    axis.OnChange = [&] { ++changes; };
    // These two calls pass the values a new axis already has, a maximum of 1 and an empty caption,
    // so no notification is due.
    axis.SetMaxValue(1);
    axis.SetCaption1("");
    EXPECT_EQ(changes, 0);
    axis.SetMaxValue(50);
    axis.SetCaption1("Days");
    EXPECT_EQ(changes, 2);
    axis.SetLocation(7);  // a plain assignment
    EXPECT_EQ(changes, 2);

    // While the spacing is automatic the 3 is dropped and the step stays 5, derived from the range
    // 0..50. The same call takes effect once automatic ticks are off.
    axis.SetMajorTickSpace(3);
    EXPECT_FLOAT_EQ(axis.MajorTickSpace(), 5);
    axis.SetAutoMajorTick(false);
    axis.SetMajorTickSpace(3);
    EXPECT_FLOAT_EQ(axis.MajorTickSpace(), 3);
    // Decimals follow the same rule: the 4 is ignored until automatic decimals are off, because a
    // label step of 5 needs none.
    axis.SetLabelDecimals(4);
    EXPECT_EQ(axis.LabelDecimals(), 0);
    axis.SetAutoDecimal(false);
    axis.SetLabelDecimals(4);
    EXPECT_EQ(axis.LabelDecimals(), 4);

    PlotFont font = axis.LabelFont();
    const int before = changes;
    // Fonts are compared by content, so handing back an unchanged copy notifies nobody.
    axis.SetLabelFont(font);
    EXPECT_EQ(changes, before);
    font.Size = 12;
    axis.SetLabelFont(font);
    EXPECT_EQ(changes, before + 1);
    // The argument is added to each size in points, not multiplied: the label font goes from 12 to
    // 14 and the caption font from 8 to 10.
    axis.ScaleFonts(2);
    EXPECT_EQ(axis.LabelFont().Size, 14);
    EXPECT_EQ(axis.Caption1Font().Size, 10);
    axis.FadeFonts(true);
    EXPECT_EQ(axis.Caption2Font().Color, clSilver);
    // Resetting the fonts restores the size of 8 but keeps the faded state, so the colour is still
    // silver.
    axis.InitFonts();
    EXPECT_EQ(axis.LabelFont().Size, 8);
    EXPECT_EQ(axis.LabelFont().Color, clSilver);
}

TEST(TPlotAxis, PositionAndValueMapBothWays) {
    // A scale of 0.05 pixels a unit puts values exactly halfway between two pixels, which shows
    // the rounding rule.
    TPlotAxis bottom;
    bottom.SetAxisOrientation(TAxisOrient::aoBottom);
    bottom.SetMaxValue(100);
    bottom.SetMinPosition(0);
    bottom.SetMaxPosition(5);
    EXPECT_EQ(bottom.Position(10), 0);  // 0.5 rounds to even
    EXPECT_EQ(bottom.Position(30), 2);  // 1.5 rounds to even
    EXPECT_EQ(bottom.Position(100), 5);
    EXPECT_FLOAT_EQ(bottom.Value(4), 80);

    // A new axis is a left one. Its values grow upward while pixels grow downward, so the minimum
    // value sits at the maximum position: 0 maps to 120, 10 to 20, and pixel 70 back to (120 - 70)
    // / 10 = 5.
    TPlotAxis left;
    left.SetMaxValue(10);
    left.SetMinPosition(20);
    left.SetMaxPosition(120);
    EXPECT_EQ(left.Position(0), 120);
    EXPECT_EQ(left.Position(10), 20);
    EXPECT_FLOAT_EQ(left.Value(70), 5);
    EXPECT_FLOAT_EQ(left.PixelsPerUnit(), 10);

    // An empty value range would divide by zero. Position then answers the minimum position and
    // the scale is 0, and once the pixel range is empty as well, Value answers the minimum value.
    TPlotAxis empty;
    empty.SetMinValue(3);
    empty.SetMaxValue(3);
    empty.SetMinPosition(8);
    empty.SetMaxPosition(90);
    EXPECT_EQ(empty.Position(50), 8);
    EXPECT_EQ(empty.PixelsPerUnit(), 0);
    empty.SetMaxPosition(8);
    EXPECT_FLOAT_EQ(empty.Value(40), 3);
}

TEST(TPlotAxis, HundredHasTicksGridAndLabelsInsideTheEnds) {
    BottomAxis b(0, 100);
    b.axis.Paint();
    // The values 0 and 100 get no tick, grid line or label, since they lie on the ends of the
    // axis. Minor ticks are also drawn under the major ones, so 20, 40, 60 and 80 appear in both
    // sets.
    EXPECT_EQ(ticksReaching(b.canvas, 300, 305), b.pixelsOf({20, 40, 60, 80}));
    EXPECT_EQ(ticksReaching(b.canvas, 300, 303), b.pixelsOf({10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_EQ(b.grid, b.pixelsOf({20, 40, 60, 80}));
    EXPECT_EQ(texts(b.canvas), (std::vector<std::string>{"20", "40", "60", "80"}));
    // Top-left origin: centred on the tick, below the tick and the gap.
    EXPECT_EQ(labels(b.canvas)[0].at, (TPoint{200 - 5, 300 + 4 + 3}));
}

TEST(TPlotAxis, MonthAxisLabelsTheSlotsFromTheStartMonth) {
    // Twelve slots of 100 pixels each. The ticks stand on the borders between months and the
    // labels in the middle of the slots, so June is centred at 0.5, pixel 50.
    BottomAxis b(0, 12, 1200);
    b.axis.SetStartMonth(6);
    EXPECT_FLOAT_EQ(b.axis.MaxValue(), 12);
    EXPECT_TRUE(b.axis.OffsetLabels());
    b.axis.Paint();
    EXPECT_EQ(texts(b.canvas), (std::vector<std::string>{"J", "J", "A", "S", "O", "N", "D", "J",
                                                         "F", "M", "A", "M"}));
    std::set<int> at;
    // Adding 2 undoes the centring of a one-letter label, 5 / 2 in whole pixels, and gives back
    // the pixel it was centred on.
    for (const auto& label : labels(b.canvas)) at.insert(label.at.X + 2);  // half of 5 pixels
    EXPECT_EQ(
        at, b.pixelsOf({0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f, 8.5f, 9.5f, 10.5f, 11.5f}));
    EXPECT_EQ(ticksReaching(b.canvas, 300, 305), b.pixelsOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    // With 3 months instead of 12 over the same 1200 pixels, the labels change from one letter to
    // three.
    BottomAxis zoomed(0, 12, 1200);
    zoomed.axis.SetStartMonth(6);
    zoomed.axis.SetMaxValue(3);
    zoomed.axis.Paint();
    EXPECT_EQ(texts(zoomed.canvas), (std::vector<std::string>{"Jun", "Jul", "Aug"}));
}

TEST(TPlotAxis, MonthSetUpIsManualAndStaysWhenTheStartMonthIsCleared) {
    TPlotAxis axis;
    axis.SetStartMonth(6);
    EXPECT_FALSE(axis.AutoMajorTick());
    EXPECT_FALSE(axis.AutoLabel());
    EXPECT_FLOAT_EQ(axis.MinorTickSpace(), 0.5f);
    EXPECT_EQ(axis.MonthLabels().front(), "Jun");
    EXPECT_EQ(axis.MonthLabels().back(), "May");
    // Clearing the month does not undo the set-up: the range of 12, the step of 1 and the manual
    // modes all stay.
    axis.SetStartMonth(0);
    EXPECT_FLOAT_EQ(axis.MaxValue(), 12);
    EXPECT_FALSE(axis.AutoGrid());
    EXPECT_FLOAT_EQ(axis.GridSpace(), 1);

    struct Row {
        int month;
        int year;
        float days;
    };
    // The length depends on whether the twelve months from the start include a 29 February. June
    // 2019 and March 2019 both reach the one in 2020 and give 366, while March 2020 starts just
    // after it and February 2019 ends just before it, so both give 365.
    for (const Row& row : {Row{6, 2019, 366}, Row{3, 2019, 366}, Row{3, 2020, 365},
                           Row{1, 2020, 366}, Row{2, 2019, 365}, Row{7, 0, 365}}) {
        SCOPED_TRACE(row.month * 10000 + row.year);
        TPlotAxis days;
        days.SetStartYear(row.year);
        days.SetTrueMonths(true);
        days.SetStartMonth(row.month);
        EXPECT_FLOAT_EQ(days.MaxValue(), row.days);
    }
}

TEST(TPlotAxis, TrueMonthsTickMonthEndsAndLabelMidMonths) {
    // Setting the start month replaces the maximum of 12 by 366 days, so 3660 pixels make 10
    // pixels a day.
    BottomAxis b(0, 12, 3660);
    b.axis.SetStartYear(2019);
    b.axis.SetTrueMonths(true);
    b.axis.SetStartMonth(6);
    EXPECT_FLOAT_EQ(b.axis.MaxValue(), 366);
    b.axis.Paint();
    // These are running sums of month lengths from June: 30, 30 + 31 = 61, and so on, with 29 days
    // for February between 245 and 274. The last sum, 366, is the axis end and gets no tick.
    EXPECT_EQ(ticksReaching(b.canvas, 300, 305),
              b.pixelsOf({30, 61, 92, 122, 153, 183, 214, 245, 274, 305, 335}));
    EXPECT_EQ(b.grid, b.pixelsOf({30, 61, 92, 122, 153, 183, 214, 245, 274, 305, 335}));
    const auto drawn = labels(b.canvas);
    ASSERT_EQ(drawn.size(), 12u);
    EXPECT_EQ(drawn[0].text, "J");
    EXPECT_EQ(drawn[2].text, "A");
    EXPECT_EQ(drawn[0].at.X + 2, b.axis.Position(15));
    // July covers days 30 to 61 with its middle at 45.5, and May covers 335 to 366 with its middle
    // at 350.5. Both half days go up, to 46 and 351.
    EXPECT_EQ(drawn[1].at.X + 2, b.axis.Position(46));
    EXPECT_EQ(drawn[11].at.X + 2, b.axis.Position(351));
}

TEST(TPlotAxis, CloseLabelsAreSkippedUnlessTheyMayOverlap) {
    BottomAxis close(0, 100, 40);
    close.axis.Paint();
    // Labels at 8, 16, 24 and 32 are 10 pixels wide: every second one touches its neighbour.
    EXPECT_EQ(texts(close.canvas), (std::vector<std::string>{"20", "60"}));

    BottomAxis overlapping(0, 100, 40);
    overlapping.axis.SetOverlapLabels(true);
    overlapping.axis.Paint();
    EXPECT_EQ(texts(overlapping.canvas), (std::vector<std::string>{"20", "40", "60", "80"}));

    // 32-point labels are 42 pixels wide: the one at 80 would end past the axis end.
    BottomAxis wide(0, 100, 100);
    // Allowing overlap lifts the check between neighbours but not the one at the axis end. The
    // label at 80 would reach 80 + 21 = 101, past 100, while the one at 20 is drawn although it
    // starts at -1.
    wide.axis.SetOverlapLabels(true);
    PlotFont big;
    big.Size = 32;
    wide.axis.SetLabelFont(big);
    wide.axis.Paint();
    EXPECT_EQ(texts(wide.canvas), (std::vector<std::string>{"20", "40", "60"}));

    BottomAxis custom(0, 100, 100);
    // Custom labels obey the end limit too and need no Paint: "Last" is 20 pixels wide and would
    // reach 95 + 10 = 105, so it is dropped.
    custom.axis.DrawCustomLabel(95, "Last");
    custom.axis.DrawCustomLabel(50, "Mid");
    EXPECT_EQ(labels(custom.canvas), (std::vector<Label>{{"Mid", {50 - 7, 307}}}));
}

// A left axis over pixels 0..400 at x 100, values 0..100.
struct LeftAxis {
    // The orientation is left at its default, which is the left side. As with BottomAxis, the axis
    // points at the canvas beside it, so an instance must not be copied or moved.
    TPlotAxis axis;
    RecordingCanvas canvas;
    LeftAxis() {
        axis.SetMaxValue(100);
        axis.SetMinPosition(0);
        axis.SetMaxPosition(400);
        axis.SetLocation(100);
        axis.SetCanvas(&canvas);
    }
};

TEST(TPlotAxis, LeftLabelsCentreOnTheTickOrHangFromItWithoutCaptions) {
    LeftAxis centred;
    centred.axis.Paint();
    auto drawn = labels(centred.canvas);
    ASSERT_EQ(drawn.size(), 4u);
    // Upward from the bottom: 20 first, right-aligned before the tick and the gap.
    EXPECT_EQ(drawn[0], (Label{"20", {100 - 7 - 10, 320 - 5}}));

    LeftAxis hanging;
    hanging.axis.SetShowCaptions(false);
    hanging.axis.Paint();
    drawn = labels(hanging.canvas);
    ASSERT_EQ(drawn.size(), 4u);
    // Without captions the top of the text sits on the tick itself, so the half height is not
    // taken off.
    EXPECT_EQ(drawn[0], (Label{"20", {100 - 7 - 10, 320}}));
}

TEST(TPlotAxis, LabelOriginsFollowTheSide) {
    struct Row {
        const char* name;
        TAxisOrient side;
        TPoint first;  // the label "20" at pixel 80 of 0..400 (320 on the upward sides)
    };
    // "20" is 10 wide and 11 high; ticks 4 and gap 3 put text 7 from the axis line at 100.
    for (const Row& row : {Row{"left", TAxisOrient::aoLeft, {100 - 7 - 10, 320 - 5}},
                           Row{"right", TAxisOrient::aoRight, {100 + 7, 320 - 5}},
                           Row{"bottom", TAxisOrient::aoBottom, {80 - 5, 100 + 7}},
                           Row{"top", TAxisOrient::aoTop, {80 - 5, 100 - 7 - 11}}}) {
        SCOPED_TRACE(row.name);
        RecordingCanvas canvas;
        TPlotAxis axis;
        axis.SetAxisOrientation(row.side);
        axis.SetMaxValue(100);
        axis.SetMinPosition(0);
        axis.SetMaxPosition(400);
        axis.SetLocation(100);
        axis.SetCanvas(&canvas);
        axis.Paint();
        const auto drawn = labels(canvas);
        ASSERT_EQ(drawn.size(), 4u);
        EXPECT_EQ(drawn[0], (Label{"20", row.first}));
    }
}

TEST(TPlotAxis, ValueLabelsReplaceNumbersByIndex) {
    // The axis is given a pointer to this list, which is declared first and so outlives it.
    const std::vector<std::string> names{"zero", "one", "two"};
    BottomAxis b(0, 5);
    b.axis.SetAutoLabel(false);
    b.axis.SetLabelSpace(1);
    b.axis.SetValueLabels(&names);
    b.axis.Paint();
    // Labels stand at 1 to 4, and each value is the index into the list. The indexes 3 and 4 lie
    // past its end and give empty texts, which are still drawn.
    EXPECT_EQ(texts(b.canvas), (std::vector<std::string>{"one", "two", "", ""}));
}

TEST(TPlotAxis, DayNumbersShowAsDates) {
    BottomAxis b(43600, 43700);
    b.axis.SetDayNumbers(true);
    b.axis.Paint();
    const auto shown = texts(b.canvas);
    ASSERT_FALSE(shown.empty());
    // The range of 100 has a step of 20, and 43600 is the axis end, so the first label is 43620.
    EXPECT_EQ(shown[0], "04 Jun 19");  // day 43620
    EXPECT_EQ(b.axis.MaxLabelWidth(), 9 * 5);
}

TEST(TPlotAxis, AxisSpaceAddsTicksLabelsCaptionsAndGaps) {
    BottomAxis bottom(0, 100);
    // Across a bottom axis labels count with their height, so the sum is tick, one text line and
    // gap. Each caption adds a line of 11, and the two captions together add one more gap.
    EXPECT_EQ(bottom.axis.AxisSpace(), 4 + 11 + 3);
    bottom.axis.SetCaption1("Days");
    bottom.axis.SetCaption2("of the year");
    EXPECT_EQ(bottom.axis.AxisSpace(), 4 + 11 + 11 + 11 + 3 + 3);
    bottom.axis.SetShowTickMarks(false);
    // Turning captions off removes the space of the labels too, although ShowLabels was not
    // touched.
    bottom.axis.SetShowCaptions(false);
    EXPECT_EQ(bottom.axis.AxisSpace(), 0);

    LeftAxis left;
    // The width is that of the widest label, and the axis ends count even though Paint leaves
    // their labels out.
    EXPECT_EQ(left.axis.MaxLabelWidth(), 15);  // "100"
    EXPECT_EQ(left.axis.AxisSpace(), 4 + 15 + 3);
    left.axis.SetCaption1("kg");
    left.axis.SetCaption2("DM/ha");
    // Upright captions on a left axis take the width of the wider one, "DM/ha" with 25 pixels.
    // Rotated, they lie side by side and take two text heights, 22.
    EXPECT_EQ(left.axis.AxisSpace(), 4 + 15 + 25 + 3 + 3);
    left.axis.SetRotateCaptions(true);
    EXPECT_EQ(left.axis.AxisSpace(), 4 + 15 + 22 + 3 + 3);
    left.axis.SetMinValue(-250);
    EXPECT_EQ(left.axis.MaxLabelWidth(), 20);  // "-250"

    LeftAxis bare;
    // Without a canvas there is no text to measure, so the tick marks alone remain.
    bare.axis.SetCanvas(nullptr);
    EXPECT_EQ(bare.axis.AxisSpace(), 4);
}

TEST(TPlotAxis, PrintingMeasuresInSevenPoints) {
    LeftAxis left;
    left.axis.SetPrinting(true);
    // The resolution changes after the canvas was attached and still counts, so the width is
    // measured at the time of the query.
    left.canvas.setPixelsPerInch(600);
    // 7 points at 600 pixels per inch: 58 pixels high, 29 wide a character.
    EXPECT_EQ(left.axis.MaxLabelWidth(), 3 * 29);
}

TEST(TPlotAxis, CaptionsGoBesideTheLabelsAndTurnWhenRotated) {
    BottomAxis bottom(0, 100, 400);
    bottom.axis.SetCaption1("Days");
    bottom.axis.SetCaption2("of year");
    bottom.axis.SetShowLabels(false);
    bottom.axis.SetShowTickMarks(false);
    bottom.axis.Paint();
    // AxisSpace: 11 + 11 + 3.
    EXPECT_EQ(labels(bottom.canvas), (std::vector<Label>{{"of year", {200 - 17, 300 + 25 - 11}},
                                                         {"Days", {200 - 10, 300 + 25 - 22}}}));

    LeftAxis rotated;
    rotated.axis.SetCaption1("kg");
    rotated.axis.SetRotateCaptions(true);
    rotated.axis.SetShowLabels(false);
    rotated.axis.SetShowTickMarks(false);
    rotated.axis.Paint();
    int found = 0;
    for (const auto& call : rotated.canvas.calls())
        if (call.kind == Kind::Text) {
            ++found;
            EXPECT_EQ(call.font.Orientation, 900);
            // Orientation is in tenths of a degree, so the text runs upward. It therefore starts
            // below the middle of the axis, at 200 plus half its length of 10, and 14 pixels out,
            // one text height and the gap.
            EXPECT_EQ(call.points[0], (TPoint{100 - 14, 200 + 5}));
        }
    EXPECT_EQ(found, 1);
    // The canvas font is back to upright, so later text is not turned.
    EXPECT_EQ(rotated.canvas.font().Orientation, 0);

    // A trial run paints without captions.
    LeftAxis trial;
    trial.axis.SetCaption1("kg");
    trial.axis.SetTrialRun(true);
    trial.axis.Paint();
    for (const auto& label : labels(trial.canvas)) EXPECT_NE(label.text, "kg");
}

TEST(TPlotAxis, FrameTopContinuesTheLeftLineAcrossTheLabels) {
    LeftAxis left;
    left.axis.SetFrameTop(true);
    left.axis.SetCaption1("kg");
    left.axis.SetShowTickMarks(false);
    left.axis.SetShowLabels(false);
    left.axis.Paint();
    std::vector<std::pair<TPoint, TPoint>> lines;
    for (const auto& call : left.canvas.calls())
        if (call.kind == Kind::Line) lines.push_back({call.points[0], call.points[1]});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (std::pair<TPoint, TPoint>{{100, 400}, {100, 0}}));
    // The second line covers the whole axis space to the left: 10 pixels for "kg" and 3 for the
    // gap.
    EXPECT_EQ(lines[1], (std::pair<TPoint, TPoint>{{100, 0}, {100 - 13, 0}}));
}

TEST(TPlotAxis, AssignCopiesTheListedFieldsOnly) {
    TPlotAxis source;
    source.SetMinValue(5);
    source.SetMaxValue(50);
    source.SetCaption1("A");
    source.SetShowGrid(false);
    source.SetAutoMajorTick(false);
    source.SetMajorTickSpace(7);
    source.SetRotateCaptions(true);
    source.SetAxisOrientation(TAxisOrient::aoTop);
    source.SetBackgroundColor(clSilver);
    // The month set-up overrides earlier values of the source: the maximum goes from 50 to 12 and
    // the tick step from 7 to 1. The target shows 12 and 1 for that reason.
    source.SetStartMonth(4);

    TPlotAxis target;
    int changes = 0;
    target.OnChange = [&] { ++changes; };
    target.Assign(source);
    EXPECT_GE(changes, 1);
    EXPECT_FLOAT_EQ(target.MinValue(), 5);
    EXPECT_FLOAT_EQ(target.MaxValue(), 12);
    EXPECT_EQ(target.Caption1(), "A");
    EXPECT_FALSE(target.ShowGrid());
    EXPECT_FLOAT_EQ(target.MajorTickSpace(), 1);
    EXPECT_TRUE(target.RotateCaptions());
    EXPECT_TRUE(target.OffsetLabels());
    // Side, background and start month stay the target's own. It thus takes over the month spacing
    // and the shifted labels without knowing a start month.
    EXPECT_EQ(target.AxisOrientation(), TAxisOrient::aoLeft);
    EXPECT_EQ(target.BackgroundColor(), clWhite);
    EXPECT_EQ(target.StartMonth(), 0);
}

TEST(TPlotAxis, FarRangesCostNoMoreThanNearOnes) {
    // Near 1e9 neighbouring floats are 64 apart, so 64 is the smallest step that still moves the
    // value. Ten steps span the range, and the 9 labels inside the ends remain.
    BottomAxis far(1.0e9f, 1.0e9f + 640, 1000);
    far.axis.SetAutoLabel(false);
    far.axis.SetLabelSpace(64);
    far.axis.SetShowTickMarks(false);
    far.axis.SetShowGrid(false);
    far.axis.Paint();
    EXPECT_EQ(texts(far.canvas).size(), 9u);

    // A step too small to move the value ends the walk instead of hanging it.
    BottomAxis stuck(1.0e9f, 1.0e9f + 640, 1000);
    stuck.axis.SetAutoMajorTick(false);
    // Adding 1 to 1e9 gives 1e9 again in a float, so the loop would make no progress.
    stuck.axis.SetMajorTickSpace(1);
    stuck.axis.Paint();
    EXPECT_TRUE(ticksReaching(stuck.canvas, 300, 305).empty());
}

TEST(TPlotAxis, TicksLeaveOutTheirEndPixel) {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        TPlotAxis axis;
        axis.SetAxisOrientation(TAxisOrient::aoBottom);
        axis.SetMaxValue(100);
        axis.SetMinPosition(0);
        axis.SetMaxPosition(50);
        axis.SetLocation(10);
        axis.SetShowLabels(false);
        // The axis line would ink row 10 and hide whether ticks start there or stand at the ends.
        axis.SetShowFrame(false);
        axis.SetShowGrid(false);
        axis.SetCanvas(&canvas);
        axis.Paint();
    }
    auto isInked = [&](int x, int y) { return image.pixel(x, y) != qRgb(255, 255, 255); };
    // The scale is half a pixel a unit, so value 20 is at x 10. A tick of size 4 inks the row of
    // the axis line and 4 more, 10..14, and its line ends on the uninked row 15.
    for (int y = 10; y <= 14; ++y) EXPECT_TRUE(isInked(10, y)) << y;  // major at 20
    EXPECT_FALSE(isInked(10, 15));
    for (int y = 10; y <= 12; ++y) EXPECT_TRUE(isInked(5, y)) << y;  // minor at 10
    EXPECT_FALSE(isInked(5, 13));
    EXPECT_FALSE(isInked(0, 10));  // no tick at either end
    EXPECT_FALSE(isInked(50, 10));
}

}  // namespace
}  // namespace verdane
