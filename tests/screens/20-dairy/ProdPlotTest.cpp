/*
 * Checks what the dairy production plot draws by painting it into a recording canvas and reading
 * the recorded calls back, so no pixels are compared. The first tests try the bar-start rule and
 * the lactation labels alone, on small hand-made numbers. The others set up the cows of the test
 * farm, select them in a view, paint it, and then count calls by kind, pen or text. Expected
 * positions come from the view's own axes, read after the paint.
 */
#include "Common/MonthCodeSeries.h"
#include "DairyIntakeTestSupport.h"
#include "herd/AutoDryOff.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/SimpleField.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/FormatFloat.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "screens/20-dairy/FrameDairyProd.h"
#include "screens/20-dairy/LabelOnPlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace verdane::test {
namespace {

using Kind = RecordingCanvas::Kind;

TEST(ProdBarStart, AChangeOfMoreThanATenthIsAStepAndLessASlope) {
    EXPECT_EQ(ProdBarStart(0.0f, 0.1f), 0.0f);    // a slope from the previous height
    EXPECT_EQ(ProdBarStart(0.0f, 0.11f), 0.11f);  // a step
    EXPECT_EQ(ProdBarStart(1.5f, 1.45f), 1.5f);
    EXPECT_EQ(ProdBarStart(1.5f, 1.2f), 1.2f);
}

TEST(LabelOnPlot, ALactationIsItsTotalOverItsLargestHerdAtItsHighestPoint) {
    TLabelOnPlotList labels;
    // A new list has a label ready without any Add. Later calls return the same one until a new
    // lactation starts, as the last line of this test checks.
    TLabelOnPlot& first = labels.Current();
    first.Units = "kgMS/hd";
    first.PlotXMax = 400;
    first.Take(50, 200, 0.0f, 90.0f);  // no milk yet: no place
    first.Take(60, 180, 1200.0f, 100.0f);
    first.Take(70, 150, 1500.0f, 120.0f);
    // Only the place ignores this period. Its milk still counts, 1200 + 1500 + 900 = 3600, while
    // the herd stays at its largest, 120, and not at the latest 110.
    first.Take(80, 170, 900.0f, 110.0f);  // lower: the label stays at the highest point
    EXPECT_EQ(first.XPos, 70);
    // Y grows downwards on the canvas, so the highest point has the smallest Y: 150 out of 180,
    // 150 and 170.
    EXPECT_EQ(first.YPos, 150);
    EXPECT_EQ(first.num, 120.0f);
    EXPECT_EQ(first.Text(), "30 kgMS/hd");  // 3600 / 120
    EXPECT_EQ(labels.Count(), 1);
    EXPECT_EQ(&labels.Current(), &first);
}

TEST(LabelOnPlot, APeriodWithoutMilkAfterMilkStartsTheNextLactationsLabel) {
    TLabelOnPlotList labels;
    // The right edge and the unit are given once here. Each label that TakePeriod starts later
    // must inherit them, which the checks on label 1 below rely on.
    labels.Add(500, "kgMS/hd");
    labels.TakePeriod(10, 200, 0.0f, 0.0f);  // milkers, but no milk yet: the same label
    EXPECT_EQ(labels.Count(), 1);
    labels.TakePeriod(20, 150, 800.0f, 100.0f);
    labels.TakePeriod(30, 160, 700.0f, 100.0f);
    EXPECT_EQ(labels.Count(), 1);
    // Milk dropping to zero starts the next label at once, before that lactation has any milk.
    // Label 0 is then complete: (800 + 700) / 100 = 15.
    labels.TakePeriod(40, 300, 0.0f, 90.0f);  // interrupted
    ASSERT_EQ(labels.Count(), 2);
    EXPECT_EQ(labels.GetLabel(0).Text(), "15 kgMS/hd");
    EXPECT_EQ(labels.GetLabel(1).PlotXMax, 500);
    EXPECT_EQ(labels.GetLabel(1).Units, "kgMS/hd");
    labels.TakePeriod(50, 120, 600.0f, 80.0f);
    EXPECT_EQ(labels.GetLabel(1).Text(), "8 kgMS/hd");  // 600 / 80 = 7.5, to the even 8
    EXPECT_EQ(labels.GetLabel(1).XPos, 50);
}

TEST(LabelOnPlot, TheTextStaysInsideThePlot) {
    RecordingCanvas canvas;
    TLabelOnPlot label;
    label.Units = "kgMS/hd";
    label.mstot = 4010.0f;
    label.num = 10.0f;
    label.PlotXMax = 300;
    // Only 10 pixels from the right edge at 300, so the text of 4010 / 10 = 401 has to be shifted
    // left to fit.
    label.XPos = 290;
    label.YPos = 40;
    // An arbitrary pen position, so that the checks below can tell whether Draw puts the pen back
    // where it found it.
    canvas.moveTo(7, 9);
    label.Draw(canvas);
    const auto text = std::find_if(canvas.calls().begin(), canvas.calls().end(),
                                   [](const auto& call) { return call.kind == Kind::Text; });
    ASSERT_NE(text, canvas.calls().end());
    EXPECT_EQ(text->text, "401 kgMS/hd");
    EXPECT_LE(text->points[0].X + canvas.textWidth(text->text), 300 - 2);
    EXPECT_EQ(canvas.penPos().X, 7);
    EXPECT_EQ(canvas.penPos().Y, 9);
    label.XPos = -20;
    label.Draw(canvas);
    // Draw stores the corrected place in the label itself, so the left margin can be checked on
    // XPos without searching the calls.
    EXPECT_GE(label.XPos, 2);
    // A label with neither milk nor heads must leave the canvas untouched. The canvas is cleared
    // first because it still holds the calls of the two draws above.
    TLabelOnPlot empty;
    canvas.clear();
    empty.Draw(canvas);
    EXPECT_TRUE(canvas.calls().empty());
}

class ProdPlot : public DairyIntakeTest {
protected:
    // Paints the whole picture at one fixed size. Clearing first means the counting helpers see
    // the latest paint only; without it the checks for zero after a second paint would find the
    // calls of the first. Read axis positions after this call, so that they belong to the same
    // rectangle as the recorded points.
    void paint(TFrameDairyProd& view) {
        m_canvas.clear();
        const TRect rect{0, 0, 899, 319};
        PaintPlotPicture(
            view.Plot(), m_canvas, rect, rect,
            [&](Canvas& canvas, const TRect& area) { view.pltProdPaint(canvas, area); }, {}, true);
    }
    int count(const std::function<bool(const RecordingCanvas::Call&)>& match) const {
        return static_cast<int>(
            std::count_if(m_canvas.calls().begin(), m_canvas.calls().end(), match));
    }
    // Finds the labels by their unit, so it holds for any total per head.
    int labelTexts() const {
        return count([](const auto& call) {
            return call.kind == Kind::Text && call.text.find("kgMS/hd") != std::string::npos;
        });
    }
    // The dashed pen sets the lines of name changes apart from the solid ones.
    int dashedLines() const {
        return count([](const auto& call) {
            return call.kind == Kind::Line && call.pen.Style == PenStyle::Dash;
        });
    }
    // Bars are recorded as polygons, so rectangles can stand for the badges.
    int badges() const {
        return count([](const auto& call) { return call.kind == Kind::Rectangle; });
    }
    // Vertical lines in the grid grey, from the month ends and the dry-off lines.
    std::set<int> greyVerticals(const TFrameDairyProd& view) const {
        std::set<int> xs;
        // The plot passes its colours through ProcessColor, so the plain grey has to go the same
        // way before it is compared with a recorded pen.
        const TColor grey = view.Plot().ProcessColor(RGB(128, 128, 128));
        for (const auto& call : m_canvas.calls())
            if (call.kind == Kind::Line && call.pen.Color == grey &&
                call.points[0].X == call.points[1].X)
                xs.insert(call.points[0].X);
        return xs;
    }

    RecordingCanvas m_canvas;
};

TEST_F(ProdPlot, TheMilkSolidsViewLabelsItsLactationsAndDriesDrawNothing) {
    TFrameDairyProd view;
    view.SetSelObject(&cows());
    ASSERT_EQ(view.ProdView(), TProdView::pvMS);
    paint(view);
    ASSERT_GT(view.LabelsOnPlot().Count(), 0);
    EXPECT_GT(labelTexts(), 0);
    const TLabelOnPlot& label = view.LabelsOnPlot().GetLabel(0);
    EXPECT_GT(label.num, 0);
    // The expected text is built from the label's own total and heads, so this checks the format
    // and the division but not the amounts. The next test compares those with the herd's data.
    EXPECT_EQ(label.Text(), FormatFloat("0", label.mstot / label.num) + " kgMS/hd");
    // White bars outlined in black reach above the axis.
    const int zero = view.Plot().AxisLeft().Position(0);
    // Smaller Y is higher, so a point more than 5 pixels above the zero line shows a bar with real
    // height.
    EXPECT_GT(count([&](const auto& call) {
                  return call.kind == Kind::Polygon &&
                         std::any_of(call.points.begin(), call.points.end(),
                                     [&](const TPoint& p) { return p.Y < zero - 5; });
              }),
              0);

    view.SetLactState(TDairyState::dsDry);
    // The changed state reaches the plot through Refresh, so it comes before the paint.
    view.Refresh();
    paint(view);
    EXPECT_EQ(labelTexts(), 0);
    // Polygons lying flat on the axis are allowed; none may rise above it, not even by a pixel.
    EXPECT_EQ(count([&](const auto& call) {
                  return call.kind == Kind::Polygon &&
                         std::any_of(call.points.begin(), call.points.end(),
                                     [&](const TPoint& p) { return p.Y < zero; });
              }),
              0);
}

// The mob's periods are days: each takes its own day's milk, not its month's or third's.
TEST_F(ProdPlot, TheLactationLabelsHoldTheMobsMilkOnce) {
    TFrameDairyProd view;
    view.SetSelObject(&cows());
    paint(view);
    const TLabelOnPlotList& labels = view.LabelsOnPlot();
    ASSERT_GT(labels.Count(), 0);
    float labelled = 0;
    float heads = 0;
    for (int i = 0; i < labels.Count(); ++i) {
        // Milk is summed over all the labels, but heads take the maximum, because the same cows
        // return in each lactation.
        labelled += labels.GetLabel(i).mstot;
        heads = std::max(heads, labels.GetLabel(i).num);
    }
    const TStockSubData& herd = cows().StockPeriods().AllUnits().Display().Data().InclOffFarm();
    const float milk = herd.GrossMilkSolids().Total();
    ASSERT_GT(milk, 0);
    // A tolerance of a thousandth covers float summing. Giving each day its whole month's milk
    // would make the sum about thirty times too large, far outside it.
    EXPECT_NEAR(labelled, milk, 0.001f * milk);
    // No more heads than the herd ever milks, and per head what a season's cow gives.
    EXPECT_GT(heads, 0);
    EXPECT_LE(heads, static_cast<float>(cows().MobPeriods().AllUnits().Display().MaxNumber()));
    const float perHead = labels.GetLabel(0).mstot / labels.GetLabel(0).num;
    EXPECT_GT(perHead, 200);
    EXPECT_LT(perHead, 700);
}

TEST_F(ProdPlot, ARenameInMarchGetsOneDashedLineAtItsFirstDay) {
    // The code is year and month, 202103 for March 2021, and the name holds from that month on.
    cows().Names().SetByCode(202103, "Herd");
    TFrameDairyProd view;
    view.SetSelObject(&cows());
    paint(view);
    ASSERT_EQ(dashedLines(), 1);
    const auto line =
        std::find_if(m_canvas.calls().begin(), m_canvas.calls().end(), [](const auto& call) {
            return call.kind == Kind::Line && call.pen.Style == PenStyle::Dash;
        });
    TMonthRange& display = *cal().Display();
    // The axis runs in widths of the displayed months, not in days. The day offset of 1 March from
    // the start of the display is therefore turned into a width first, and that into a pixel.
    const int march = view.Plot().AxisBottom().Position(display.SubMonths().GetWidthByDay(
        display.GetMonthByCode(202103)->StartDateInt() - display.StartDateInt()));
    EXPECT_EQ(line->points[0].X, march);

    TFrameDairyProd same;
    // An entry that leaves the name as it was is no change, so it gets no line.
    cows().Names().SetByCode(202103, "Cows");
    same.SetSelObject(&cows());
    paint(same);
    EXPECT_EQ(dashedLines(), 0);
}

TEST_F(ProdPlot, AFadedPlotDrawsNoDryOffsBadgesNameLinesLabelsOrActualLine) {
    // Everything a faded plot leaves out is set up first: dry-offs 200 days after calving, a
    // rename, and an actual milk figure for October. The unfaded paint proves that each is really
    // drawn, without which the zero counts at the end would mean nothing.
    cows().AutoDryOff().DaysAfterCalving().SetValue(200);
    cows().Names().SetByCode(202103, "Herd");
    m_farm.Plan()->UseActualNet().SetByMonth(202010, 0, true);
    m_farm.Plan()->ActualNetFat().SetTotalByMonth(202010, 0, 30000.0f);
    TFrameDairyProd view;
    view.SetSelObject(&cows());
    paint(view);
    ASSERT_GT(cows().AutoDryOff().Events().Count(), 0);
    EXPECT_GT(badges(), 0);
    EXPECT_GT(dashedLines(), 0);
    EXPECT_GT(labelTexts(), 0);
    // The actual line is recognised by its pen, two pixels times the plot's scale, rounded: 2 at
    // scale 1, 3 at scale 1.5.
    const int wide = static_cast<int>(2 * view.Plot().PixelScale() + 0.5f);
    EXPECT_GT(
        count([&](const auto& call) { return call.kind == Kind::Line && call.pen.Width == wide; }),
        0);

    view.SetFaded(true);
    paint(view);
    EXPECT_EQ(badges(), 0);
    EXPECT_EQ(dashedLines(), 0);
    EXPECT_EQ(labelTexts(), 0);
    EXPECT_EQ(
        count([&](const auto& call) { return call.kind == Kind::Line && call.pen.Width == wide; }),
        0);
}

TEST_F(ProdPlot, MonthLinesFallAfterWholeMonthsAndThirdThirdsOnly) {
    constexpr std::int32_t October = 202010;
    // October is split into thirds before the view is made, so the display holds both whole months
    // and thirds.
    cal().SetExpanded(October, true);
    TFrameDairyProd view;
    view.SetSelObject(&cows());
    paint(view);
    // Dry-off lines share the grid's grey, so a single event would add verticals that are not
    // month ends.
    ASSERT_EQ(cows().AutoDryOff().Events().Count(), 0);
    TMonthList& parts = cal().Display()->SubMonths();
    std::set<int> expected;
    std::set<int> thirds;
    float end = 0;
    for (int i = 0; i < parts.Count(); ++i) {
        // Adding up the widths gives the end of each part, which is where its line would fall.
        // Parts with sub code 1 or 2 end inside the month and get none.
        end += parts.GetMonth(i)->Width();
        const int x = view.Plot().AxisBottom().Position(end);
        if (parts.GetMonth(i)->SubCode() == 1 || parts.GetMonth(i)->SubCode() == 2)
            thirds.insert(x);
        else
            expected.insert(x);
    }
    const std::set<int> drawn = greyVerticals(view);
    for (const int x : expected) EXPECT_TRUE(drawn.count(x) == 1) << x;
    for (const int x : thirds) EXPECT_EQ(drawn.count(x), 0u) << x;
}

TEST_F(ProdPlot, EveryViewDrawsForTheCows) {
    for (const TProdView view : {TProdView::pvBCS, TProdView::pvLwt, TProdView::pvNum}) {
        SCOPED_TRACE(static_cast<int>(view));
        TFrameDairyProd prod;
        prod.SetSelObject(&cows());
        prod.SetProdView(view);
        EXPECT_EQ(prod.ProdView(), view);
        paint(prod);
        // A loose lower bound that asks for a drawn picture without fixing its exact make-up.
        EXPECT_GT(count([](const auto& call) {
                      return call.kind == Kind::Line || call.kind == Kind::Polygon ||
                             call.kind == Kind::FillRect;
                  }),
                  20);
        // The lactation labels belong to the milk solids view alone.
        EXPECT_EQ(labelTexts(), 0);
    }
    TFrameDairyProd prod;
    prod.SetSelObject(&cows());
    prod.SetProdView(TProdView::pvBCS);
    // The captions follow from choosing the view; no paint is needed before reading them.
    const TPlotAxis& left = prod.Plot().AxisLeft();
    EXPECT_EQ(left.Caption1(), "Body Condition");
    EXPECT_EQ(left.Caption2(), "Score");
}

}  // namespace
}  // namespace verdane::test
