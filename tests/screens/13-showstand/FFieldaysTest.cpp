/*
 * Runs the field days form without a window: the tests press its two "Go" buttons, move its
 * sliders and read back its labels, its series and its JSON summary. The form works on the
 * process-wide open farms and undo log, so the fixture resets both before and after each test and
 * sets up the farm data before showing the form. Painting goes to a recording canvas, and the
 * lines drawn are picked out by pen colour and compared with the summary through the plot's axes.
 * The expected dates depend on a clock held in March 2020.
 */
#include "screens/13-showstand/FFieldays.h"

#include "Common/UndoLog.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace verdane {
namespace {

// The form's model half on the process root, with the clock in March 2020.
class FieldaysForm : public ::testing::Test {
protected:
    FieldaysForm() {
        // The order matters: state left by an earlier test is dropped first, then the farm data is
        // set up, and only then is the form shown.
        reset();
        InitialiseFarmData();
        form.FormShow();
    }
    // Runs before the members are destroyed, so the open farms go while the form and the clock
    // override still exist.
    ~FieldaysForm() override { reset(); }
    static void reset() {
        ResetOpenFarms();
        UndoLog().Clear();
        // The undo log outlives the test, so its handler and its switch are put back along with
        // its entries.
        UndoLog().SetOnRatify(nullptr);
        UndoLog().SetNoRatify(false);
    }
    nlohmann::json summary() const { return nlohmann::json::parse(form.Summary()); }
    std::string day(double date) const { return FormatDateTime("dd mmm yy", date); }

    // The plot laid out as a 325 x 230 panel paints it, with the handler in its OnPaint.
    RecordingCanvas paint(TPlotFrame& plot, bool isCover) {
        RecordingCanvas canvas;
        plot.SetCanvas(&canvas);
        plot.SetPaintRect({0, 0, 325, 230});
        plot.SetSourceRect({0, 0, 325, 230});
        plot.OnPaint = [&](TPlotFrame& sender, Canvas& on, const TRect&) {
            if (isCover)
                form.pnlCoverPaint(sender, on);
            else
                form.pnlGrowthPaint(sender, on);
        };
        plot.Paint();
        return canvas;
    }
    static std::vector<RecordingCanvas::Call> linesIn(const RecordingCanvas& canvas, TColor color) {
        std::vector<RecordingCanvas::Call> lines;
        // The calls keep the order in which they were drawn, and the tests rely on this when they
        // index the lines.
        for (const auto& call : canvas.calls())
            if (call.kind == RecordingCanvas::Kind::Line && call.pen.Color == color)
                lines.push_back(call);
        return lines;
    }

    // Noon on 4 March 2020. Declared before `form`, so the override already holds while the form
    // is constructed and still holds when it is destroyed.
    const ClockOverride clock{EncodeDate(2020, 3, 4) + 0.5};
    TfrmFieldays form;
};

TEST_F(FieldaysForm, ShowingSetsTheCalvingRangeAroundTheClocksYear) {
    EXPECT_EQ(day(form.CalvingDate), "25 Jul 20");
    EXPECT_EQ(day(form.CalvingMin), "01 Jun 20");
    EXPECT_EQ(day(form.CalvingMax), "31 May 21");
    // Half of the width, rounded down: 231 / 2 gives 115.
    EXPECT_EQ(form.FormResize(231), 115);
    EXPECT_FALSE(form.SecondRowVisible);
    EXPECT_EQ(form.Nitrogen.PosLabel, "80 kg N/ha");
    EXPECT_EQ(form.Feeding.MaxLabel, "60");
    EXPECT_EQ(form.RegionItems().size(), 9u);
    EXPECT_EQ(form.RegionItems()[2], "Hawke's Bay");
}

// The axes are set up even with no farm open; only the lines are missing. Green is the colour of
// the cover line and red that of the demand line.
TEST_F(FieldaysForm, NoOpenFarmDrawsNothing) {
    TPlotFrame growth, cover;
    form.SetUpPlots(growth, cover);
    EXPECT_EQ(growth.AxisTop().Caption1(), "Growth");
    EXPECT_EQ(cover.AxisTop().Caption1(), "Cover");
    EXPECT_EQ(cover.AxisBottom().StartMonth(), 6);
    EXPECT_EQ(cover.Margin(), 12);
    EXPECT_TRUE(linesIn(paint(cover, true), RGB(0, 128, 0)).empty());
    EXPECT_TRUE(linesIn(paint(growth, false), RGB(255, 0, 0)).empty());
    EXPECT_TRUE(form.CoverSeries().empty());
}

TEST_F(FieldaysForm, TheFirstGoShowsTheReturnedValuesAndThePlotsTheSummary) {
    form.btnGoClick(TGoButton::btnGo1);
    // Fatal, since the values below are shown only after a successful run.
    ASSERT_TRUE(form.SecondRowVisible);
    const nlohmann::json json = summary();
    struct Row {
        const char* key;
        const TFieldaysSlider& slider;
        const char* unit;
    };
    for (const Row& row :
         {Row{"supplements", form.Feeding, " %"}, Row{"nitrogen", form.Nitrogen, " kgN/ha"},
          Row{"conserved", form.Conservation, " ha"}}) {
        SCOPED_TRACE(row.key);
        const auto& range = json[row.key];
        EXPECT_EQ(row.slider.Min, range["min"].get<int>());
        EXPECT_EQ(row.slider.Max, range["max"].get<int>());
        EXPECT_EQ(row.slider.Position, range["current"].get<int>());
        EXPECT_EQ(row.slider.MinLabel, std::to_string(range["min"].get<int>()));
        EXPECT_EQ(row.slider.MaxLabel, std::to_string(range["max"].get<int>()));
        EXPECT_EQ(row.slider.PosLabel, std::to_string(range["current"].get<int>()) + row.unit);
    }
    EXPECT_EQ(form.GrowthCaption2,
              "Demand " + FormatFloat("0.00", json["totdemand"].get<double>()));

    // The cover line runs through the summary's covers, the demand line through its demands.
    const auto cover = form.CoverSeries();
    ASSERT_EQ(cover.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        // The tolerances allow for rounding to a whole number for the cover and to one decimal for
        // the demand, with a little more for floating point.
        EXPECT_NEAR(cover[i].first, json["cover"][i].get<double>(), 0.5 + 1e-3);
        EXPECT_NEAR(form.DemandSeries()[i], json["demand"][i].get<double>(), 0.05 + 1e-4);
    }
    // Each month has a start and an end, while the summary lists 13 covers: one for each month's
    // start and, at index 12, the one for the end of the year.
    EXPECT_NEAR(cover[11].second, json["cover"][12].get<double>(), 0.5 + 1e-3);

    TPlotFrame growth, coverPlot;
    form.SetUpPlots(growth, coverPlot);
    const auto greens = linesIn(paint(coverPlot, true), RGB(0, 128, 0));
    // Twelve lines within the months and eleven joining one month's end to the next one's start
    // make 23.
    ASSERT_EQ(greens.size(), 23u);
    const TPlotAxis& left = coverPlot.AxisLeft();
    EXPECT_EQ(left.MaxValue(), 3500.0f);
    EXPECT_EQ(greens[0].points[0],
              (TPoint{coverPlot.AxisBottom().Position(0), left.Position(cover[0].first)}));
    EXPECT_EQ(greens[22].points[1],
              (TPoint{coverPlot.AxisBottom().Position(12), left.Position(cover[11].second)}));
    for (std::size_t i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        // A vertex of month i's start (the last: the end of the year), against the summary.
        const TPoint vertex =
            i < 12 ? greens[i == 0 ? 0 : 2 * i - 1].points[i == 0 ? 0 : 1] : greens[22].points[1];
        // One pixel of difference is allowed, as the summary's value and the series may round to
        // neighbouring pixels.
        EXPECT_LE(std::abs(vertex.Y - left.Position(json["cover"][i].get<float>())), 1);
    }
    const RecordingCanvas growthCanvas = paint(growth, false);
    const auto reds = linesIn(growthCanvas, RGB(255, 0, 0));
    // Twelve demands, each drawn at the middle of its month, are joined by eleven lines. Line i
    // ends at month i + 1, hence the 0.5 added to the position and the index i + 1 in the summary.
    ASSERT_EQ(reds.size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        const TPoint at = reds[i].points[1];
        EXPECT_EQ(at.X, growth.AxisBottom().Position(static_cast<float>(i + 1) + 0.5f));
        EXPECT_LE(std::abs(at.Y - growth.AxisLeft().Position(json["demand"][i + 1].get<float>())),
                  1);
    }
    EXPECT_EQ(linesIn(growthCanvas, RGB(0, 128, 0)).size(), 11u);
    EXPECT_EQ(growth.AxisRight().MaxValue(), 100.0f);
}

TEST_F(FieldaysForm, TheSecondGoUsesTheSlidersAndTheSeason) {
    form.btnGoClick(TGoButton::btnGo1);
    EXPECT_EQ(form.Nitrogen.Max, 250);
    // The season is changed between the two runs, and the nitrogen limit goes from 250 to 200 with
    // it. The 120 chosen lies under both limits and is kept.
    form.SeasonIndex = 1;
    form.tbrNitrogenChange(120);
    EXPECT_EQ(form.Nitrogen.PosLabel, "120 kg N/ha");
    form.tbrFeedingChange(35);
    EXPECT_EQ(form.Feeding.PosLabel, "35 %");
    form.tbrConservationChange(12);
    EXPECT_EQ(form.Conservation.PosLabel, "12 ha");
    form.btnGoClick(TGoButton::btnGo2);
    EXPECT_EQ(form.Nitrogen.Max, 200);
    EXPECT_EQ(form.Nitrogen.MaxLabel, "200");
    EXPECT_EQ(form.Feeding.Position, 35);
    EXPECT_EQ(summary()["supplements"]["current"].get<int>(), 35);
    // The unit is written differently by the two paths: "kg N/ha" while the slider moves and
    // "kgN/ha" after a run. The label therefore shows which of them set it last.
    EXPECT_EQ(form.Nitrogen.PosLabel, "120 kgN/ha");
}

TEST_F(FieldaysForm, AreaZeroRunsAHundredHectaresAndKeepsZero) {
    form.Area = 0;
    form.btnGoClick(TGoButton::btnGo1);
    // The 100 ha used for the run are not written back to the field.
    EXPECT_EQ(form.Area, 0.0);
    TFarm& farm = *FarmData()->Current();
    EXPECT_FLOAT_EQ(farm.Plan()->Blocks().PastoralList().GetBlock(0)->Area(), 100.0f);
    // The farm built stays open; the next "Go" uses it again.
    form.btnGoClick(TGoButton::btnGo1);
    // Compares addresses, so a new farm with equal figures would not pass.
    EXPECT_EQ(FarmData()->Current(), &farm);
}

TEST_F(FieldaysForm, TheCalvingDateComesBackInTheFieldsRange) {
    // The date goes into the run and comes back from it, so pressing "Go" twice shows that it does
    // not drift by a day or a year.
    form.btnGoClick(TGoButton::btnGo1);
    EXPECT_EQ(day(form.CalvingDate), "25 Jul 20");
    form.btnGoClick(TGoButton::btnGo1);
    EXPECT_EQ(day(form.CalvingDate), "25 Jul 20");
    // A day of January next year is not moved before the range.
    form.CalvingDate = EncodeDate(2021, 1, 10);
    form.btnGoClick(TGoButton::btnGo1);
    EXPECT_EQ(day(form.CalvingDate), "10 Jan 21");
}

}  // namespace
}  // namespace verdane
