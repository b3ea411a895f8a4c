/*
 * Tests the growth rates screen: its nine plot series, its table and the remembered choice of
 * group. The series are checked one by one against a model day, then the chart is drawn on a
 * recording canvas so that the line colours can be read from the calls. The table cells are asked
 * for directly, with no window.
 */
#include "screens/21-pasture/growth/FrameGrowthRates.h"

#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "GrowthScreenTestSupport.h"
#include "pasture/FarmDayList.h"
#include "pasture/PastureModel.h"
#include "platform/canvas/RecordingCanvas.h"
#include "plot/PlotFrame.h"

#include <set>

namespace verdane::test {
namespace {

using GrowthRatesOnSystem2 = GrowthSystem2;

TEST_F(GrowthRatesOnSystem2, TheNineSeriesAreTheDayRatesInTheirColours) {
    const auto& series = TFrameGrowthRates::PlotSeries();
    ASSERT_EQ(series.size(), 9u);
    const char* const captions[] = {"PGR1", "PGN1", "Net1", "Net2", "PGN2",
                                    "PGR2", "Net3", "PGN3", "PGR3"};
    TFarmDay& day = plan().Model().Days().GetDay(100);
    const float values[] = {day.FGrowthRate1, day.GrowthRateN1(), day.NetGrowth1(),
                            day.NetGrowth2(), day.GrowthRateN2(), day.GrowthRate2(),
                            day.FNetGrowth3,  day.GrowthRateN3(), day.GrowthRate3()};
    for (std::size_t i = 0; i < series.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(series[i].Caption, captions[i]);
        // Colours follow the series order from 4, so the nine series take the indexes 4 to 12 that
        // the drawn lines are checked for below.
        EXPECT_EQ(series[i].ColorIndex, static_cast<int>(i) + 4);
        EXPECT_FLOAT_EQ(series[i].Value(day), values[i]);
    }

    TFrameGrowthRates view;
    view.SetSelObject(&m_farm);
    ASSERT_EQ(view.Plan(), &plan());
    RecordingCanvas canvas;
    // The axis limits are read after this call, and the canvas keeps each drawing call for the
    // colour check.
    view.DrawChart(canvas, {0, 0, 900, 500}, false);
    EXPECT_FLOAT_EQ(view.Plot().AxisLeft().MaxValue(), 80.0f);
    EXPECT_FLOAT_EQ(view.Plot().AxisBottom().MaxValue(),
                    static_cast<float>(plan().Model().Days().Count()));
    std::set<TColor> colours;
    // Lines of other widths are left out, so thinner ones can't stand in for a missing series.
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Line && call.pen.Width == 2)
            colours.insert(call.pen.Color);
    // A set holds a colour once, so 1 means that it was used, not how often.
    for (int index = 4; index <= 12; ++index) EXPECT_EQ(colours.count(SeriesColor(index)), 1u);
}

TEST_F(GrowthRatesOnSystem2, TheTableHasItsHeadingsAndEmptyMonthRows) {
    TFrameGrowthRates view;
    view.SetSelObject(&plan());
    RAdudIvaruvGroup& table = view.FairReport().GetGroups(1);
    EXPECT_EQ(growthCellText(table.ColHeader(), 0, 0), "Month");
    EXPECT_EQ(askGrowthCell(table.ColHeader(), 1, 0)->ColSpan, 8);
    EXPECT_EQ(growthCellText(table.ColHeader(), 10, 2), "Net Growth");
    EXPECT_TRUE(askGrowthCell(table.ColHeader(), 5, 1)->Italic);
    const int months = m_farm.FarmCal()->Display()->Months().Count();
    ASSERT_EQ(table.Data().RowCount(), months);
    for (int col = 1; col < TFrameGrowthRates::TableCols; ++col)
        EXPECT_EQ(growthCellText(table.Data(), col, 0), "");
    EXPECT_TRUE(askGrowthCell(table.Total(), 7, 0)->Italic);
}

TEST_F(GrowthRatesOnSystem2, TheChosenGroupIsKeptForTheNextScreen) {
    {
        TFrameGrowthRates view;
        view.ClickSubButton(true);
    }
    TFrameGrowthRates next;
    EXPECT_EQ(next.FairReport().SelGroup(), 1);
    // Puts the choice back for the tests that follow.
    next.ClickSubButton(false);
}

}  // namespace
}  // namespace verdane::test
