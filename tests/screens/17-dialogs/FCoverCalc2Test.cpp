/*
 * Exercises the cover calculator dialog and the pasture height dialog without a window, by calling
 * their handlers directly and reading back captions, axis limits and drawing calls. The fixture
 * writes known paddock covers on one day, and a dialog is given that day's cover point before
 * FormShow sorts the paddocks and works out the mean. Painting goes to a recording canvas, whose
 * calls are then counted by kind and colour. Modal runs go through runner scopes, which supply the
 * user's actions as a lambda, and the day's cover table is replaced by a fake that logs the calls
 * it gets.
 */
#include "screens/17-dialogs/FCoverCalc2.h"

#include "../21-pasture/WedgeFixture.h"
#include "land/CoverEventList.h"
#include "platform/canvas/RecordingCanvas.h"
#include "plot/PlotFrame.h"
#include "screens/17-dialogs/CoverDayTable.h"
#include "screens/17-dialogs/FPastureHeight.h"
#include "screens/17-dialogs/LandDialogRunners.h"
#include "shell/FrameDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The calculator over the North block's cover point of the fixture's measured day, with the
// paddocks' covers spread out: N1 2400 on 2 ha, N2 1800 on 2.5 ha, N3 3000 on 3 ha, N4 2100
// on 3.5 ha, N5 2700 on 4 ha, N6 1500 on 4.5 ha.
class CoverCalculatorTest : public ::testing::Test {
protected:
    // The masses are neither rising nor falling from N1 to N6, so a dialog that kept the paddocks'
    // own order would fail the sorting test. They must be written before the point is used, since
    // the dialog works from the covers of that day.
    CoverCalculatorTest() {
        const float covers[] = {2400.0f, 1800.0f, 3000.0f, 2100.0f, 2700.0f, 1500.0f};
        for (int i = 0; i < 6; ++i)
            fixture.northPaddocks[static_cast<std::size_t>(i)]->Covers().SetMassOn(
                measured(), covers[static_cast<std::size_t>(i)]);
        point = static_cast<TCoverPointB*>(fixture.north->Covers().GetByDate(measured()));
    }
    std::int32_t measured() { return fixture.day(5); }
    std::vector<std::string> sortedNames(TfrmCoverCalc2& dialog) {
        std::vector<std::string> names;
        for (int i = 0; i < dialog.Logs().Count(); ++i)
            names.push_back(dialog.Logs().GetLog(i)->Name());
        return names;
    }
    // The filled bars and the mean line of a paint on a recording canvas.
    std::vector<RecordingCanvas::Call> paint(TfrmCoverCalc2& dialog, TPlotFrame& plot) {
        // The plot's own painting lands on the same canvas first; clearing it afterwards leaves
        // just the calls of PlotPanel1Paint to be counted. The calls are returned by value because
        // the canvas ends with this function.
        RecordingCanvas canvas;
        dialog.SetUpPlot(plot);
        plot.SetCanvas(&canvas);
        plot.SetPaintRect({0, 0, 647, 400});
        plot.Paint();
        canvas.clear();
        dialog.PlotPanel1Paint(plot, canvas);
        return canvas.calls();
    }
    // Three drawing kinds count as a fill, so the test does not depend on which of them the dialog
    // uses for a bar. Outlines and hatched fills are left out by the solid brush condition.
    static int countFills(const std::vector<RecordingCanvas::Call>& calls, TColor color) {
        int count = 0;
        for (const RecordingCanvas::Call& call : calls)
            if ((call.kind == RecordingCanvas::Kind::Polygon ||
                 call.kind == RecordingCanvas::Kind::FillRect ||
                 call.kind == RecordingCanvas::Kind::Rectangle) &&
                call.brush.Color == color && call.brush.Style == BrushStyle::Solid)
                ++count;
        return count;
    }
    // Returns a pointer into the caller's vector, so that vector has to outlive it; null means no
    // pure red line was drawn. If several match, the last one wins.
    static const RecordingCanvas::Call* meanLine(const std::vector<RecordingCanvas::Call>& calls) {
        const RecordingCanvas::Call* found = nullptr;
        for (const RecordingCanvas::Call& call : calls)
            if (call.kind == RecordingCanvas::Kind::Line && call.pen.Color == RGB(255, 0, 0))
                found = &call;
        return found;
    }

    WedgeFixture fixture;
    TCoverPointB* point = nullptr;
};

TEST_F(CoverCalculatorTest, SortsThePaddocksAndWorksOutTheAreaWeightedMean) {
    ASSERT_NE(point, nullptr);
    // Without a registered table the calculator shows its chart alone.
    CoverDayTableScope noTable(nullptr);
    // Built after the scope above, because the dialog already has its table, or none, once it is
    // constructed.
    TfrmCoverCalc2 dialog;
    EXPECT_EQ(dialog.CoverTable(), nullptr);
    dialog.SetEvent(point);
    dialog.FormShow();
    EXPECT_EQ(dialog.Caption(), "Cover Measurements 05 Jun 19");
    EXPECT_EQ(sortedNames(dialog), (std::vector<std::string>{"N6", "N2", "N4", "N1", "N5", "N3"}));
    // (2400 x 2 + 1800 x 2.5 + 3000 x 3 + 2100 x 3.5 + 2700 x 4 + 1500 x 4.5) / 19.5 = 2215.4.
    EXPECT_EQ(dialog.HeaderText(), "Mean Cover: 2215 kg DM/ha");
    EXPECT_EQ(dialog.LeftCaption(), "kg DM/ha");
    // The bottom axis runs over the summed areas, 2 + 2.5 + 3 + 3.5 + 4 + 4.5 = 19.5 ha, and the
    // left axis leaves a tenth above the highest cover, 3000 x 1.1 = 3300.
    EXPECT_FLOAT_EQ(dialog.BottomMax(), 19.5f);
    EXPECT_FLOAT_EQ(dialog.LeftMax(), 3300.0f);

    TPlotFrame plot;
    const std::vector<RecordingCanvas::Call> calls = paint(dialog, plot);
    EXPECT_EQ(countFills(calls, RGB(192, 220, 192)), 6);
    const RecordingCanvas::Call* line = meanLine(calls);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->pen.Width, 1);
    // The line is drawn at the unrounded mean, 43200 / 19.5 = 2215.38, not at the 2215 of the
    // header, and spans the whole bottom axis from 0 to 19.5.
    EXPECT_EQ(line->points[0].Y, plot.AxisLeft().Position(43200.0f / 19.5f));
    EXPECT_EQ(line->points[0].X, plot.AxisBottom().Position(0.0f));
    EXPECT_EQ(line->points[1].X, plot.AxisBottom().Position(19.5f));
}

TEST_F(CoverCalculatorTest, APaddockWithACoverButNoAreaGetsNoBarAndNoWeight) {
    // N3 keeps its cover of 3000 but loses its 3 ha, so it must drop out of both the weighted sum
    // and the total area: 19.5 - 3 = 16.5.
    fixture.northPaddocks[2]->SetArea(0.0f);
    TfrmCoverCalc2 dialog;
    dialog.SetEvent(point);
    dialog.FormShow();
    // N3's 3000 leaves the mean: (43200 - 9000) / 16.5 = 2072.7.
    EXPECT_EQ(dialog.HeaderText(), "Mean Cover: 2073 kg DM/ha");
    EXPECT_FLOAT_EQ(dialog.BottomMax(), 16.5f);
    TPlotFrame plot;
    EXPECT_EQ(countFills(paint(dialog, plot), RGB(192, 220, 192)), 5);
}

// With no paddock measured the total area is zero, and the mean must still read 0 in both units
// instead of the result of a division by zero.
TEST_F(CoverCalculatorTest, NoCoversOnTheDateGiveAMeanOfZeroNoBarsAndZeroAxes) {
    // Creates the point on a day and block for which this test writes no paddock covers, so the
    // point exists while its log list gives nothing to draw.
    auto* empty =
        static_cast<TCoverPointB*>(fixture.south->Covers().FindOrCreateOn(fixture.day(7)));
    TfrmCoverCalc2 dialog;
    dialog.SetEvent(empty);
    dialog.FormShow();
    EXPECT_EQ(dialog.HeaderText(), "Mean Cover: 0 kg DM/ha");
    EXPECT_EQ(dialog.BottomMax(), 0.0f);
    EXPECT_EQ(dialog.LeftMax(), 0.0f);
    TPlotFrame plot;
    const std::vector<RecordingCanvas::Call> calls = paint(dialog, plot);
    EXPECT_EQ(countFills(calls, RGB(192, 220, 192)), 0);
    // The zero limits must reach the plot's axes through SetUpPlot too, not just the dialog's own
    // getters.
    EXPECT_EQ(plot.AxisLeft().MaxValue(), 0.0f);
    EXPECT_EQ(plot.AxisBottom().MaxValue(), 0.0f);
    dialog.SetShowHeight(true);
    EXPECT_EQ(dialog.HeaderText(), "Mean Height: 0.0 cm");
}

TEST_F(CoverCalculatorTest, HeightsRelabelWithoutReorderingTheBars) {
    TfrmCoverCalc2 dialog;
    dialog.SetEvent(point);
    dialog.FormShow();
    const std::vector<std::string> byCover = sortedNames(dialog);
    int changes = 0;
    dialog.OnChange = [&changes] { ++changes; };
    dialog.SetShowHeight(true);
    // Just a real change of the unit notifies: the second call passes the value already set, and
    // the count stays at 1.
    EXPECT_EQ(changes, 1);
    dialog.SetShowHeight(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dialog.LeftCaption(), "cm");
    // The height comes from the event's slope and intercept, so the test checks the prefix and the
    // unit and leaves the number open. A result of 0 from rfind with start 0 means the text begins
    // with the prefix.
    EXPECT_EQ(dialog.HeaderText().rfind("Mean Height: ", 0), 0u);
    EXPECT_EQ(dialog.HeaderText().substr(dialog.HeaderText().size() - 3), " cm");
    EXPECT_EQ(sortedNames(dialog), byCover);
    const TCoverEvent& event = *point->Event();
    // The axis is the highest cover turned into a height by the event and divided by ten for cm,
    // with the same tenth of headroom as in the cover view.
    EXPECT_FLOAT_EQ(dialog.LeftMax(), 1.1f * event.MassToHeight(3000.0f) / 10.0f);
    TPlotFrame plot;
    EXPECT_EQ(countFills(paint(dialog, plot), RGB(192, 220, 192)), 6);
}

TEST_F(CoverCalculatorTest, CancelUndoesTheCoverEditsSinceTheShowing) {
    struct Case {
        const char* name;
        bool cancel;
    };
    // The cancel case has to come first: it puts back 2400, 1800 and 3000, from which the ok case
    // then starts. The other way round, cancel would restore the 1000, 1100 and 1200 that ok had
    // kept.
    for (const Case& row : {Case{"cancel", true}, Case{"ok", false}}) {
        SCOPED_TRACE(row.name);
        // The runner stands in for the user while ShowModal is running, so the edits fall after
        // the dialog has taken its state at the showing and before the button closes it.
        LandDialogRunnersScope runners({.CoverCalc2 = [&](TfrmCoverCalc2& dialog) {
            for (int i = 0; i < 3; ++i)
                fixture.northPaddocks[static_cast<std::size_t>(i)]->Covers().SetMassOn(
                    measured(), 1000.0f + 100.0f * static_cast<float>(i));
            dialog.RefreshContent();
            // After the edits N1 is lowest with 1000, ahead of N2 with 1100; before them N6 led
            // with 1500. RefreshContent therefore has to sort again, not merely redraw.
            EXPECT_EQ(sortedNames(dialog).front(), "N1");
            if (row.cancel)
                dialog.btnCancelClick();
            else
                dialog.btnOKClick();
        }});
        TfrmCoverCalc2 dialog;
        dialog.SetEvent(point);
        dialog.ShowModal();
        // N4 is never edited, so its 2100 must hold in both cases and shows that undoing touches
        // nothing else.
        const float expected[] = {row.cancel ? 2400.0f : 1000.0f, row.cancel ? 1800.0f : 1100.0f,
                                  row.cancel ? 3000.0f : 1200.0f, 2100.0f};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(
                fixture.northPaddocks[static_cast<std::size_t>(i)]->Covers().GetMassOn(measured()),
                expected[i])
                << i;
    }
}

// A stand-in for the cover table of the day's screen.
class FakeCoverTable : public TCoverDayTable {
public:
    // Holds the log by reference, so the test's vector must outlive the table. Each setter logs a
    // word for its argument, which makes both the order and the values of the calls visible in one
    // comparison.
    explicit FakeCoverTable(std::vector<std::string>& log) : m_log(log) {}
    void SetSelObject(TCoverPoint* point) override { m_log.push_back(point ? "object" : "none"); }
    void SetHost(TfrmCoverCalc2* host) override { m_log.push_back(host ? "host" : "no host"); }
    void SetFarmLevel(bool farmLevel) override { m_log.push_back(farmLevel ? "farm" : "block"); }
    void SetShowHeight(bool showHeight) override { m_log.push_back(showHeight ? "cm" : "kg"); }
    void Refresh() override { m_log.push_back("refresh"); }
    TFrameDisplay& View() override { return m_view; }

private:
    std::vector<std::string>& m_log;
    TFrameDisplay m_view;
};

TEST_F(CoverCalculatorTest, HostsTheRegisteredCoverTable) {
    std::vector<std::string> log;
    CoverDayTableScope table([&log] { return std::make_unique<FakeCoverTable>(log); });
    TfrmCoverCalc2 dialog;
    ASSERT_NE(dialog.CoverTable(), nullptr);
    dialog.SetEvent(point);
    dialog.FarmLevel = true;
    dialog.FormShow();
    dialog.SetShowHeight(true);
    // The order is the contract: host and object arrive before the first refresh, and a change of
    // unit passes on the unit and the farm level before it refreshes again, so the table never
    // refreshes on stale settings.
    EXPECT_EQ(log, (std::vector<std::string>{"host", "object", "farm", "refresh", "cm", "farm",
                                             "refresh"}));
}

TEST(PastureHeightDialog, SlopeAndInterceptConvertBetweenFieldsAndTheEvent) {
    TfrmPastureHeight dialog;
    EXPECT_FALSE(dialog.OK());
    dialog.SetSlope(25.0f);
    dialog.SetIntercept(475.0f);
    EXPECT_EQ(dialog.SlopeField(), 25.0f);
    // The intercept field shows the mass at 1 cm, one slope above the stored intercept: 475 + 25 =
    // 500. Writing 500 back takes the slope off again and gives 475.
    EXPECT_EQ(dialog.InterceptField(), 500.0f);
    dialog.SetInterceptField(500.0f);
    EXPECT_EQ(dialog.Intercept(), 475.0f);
    // The fields hold whole numbers.
    dialog.SetSlopeField(12.4f);
    EXPECT_EQ(dialog.Slope(), 12.0f);

    WedgeFixture fixture;
    TCoverEvent& event = *fixture.north->Covers().GetByDate(fixture.day(5))->Event();
    event.SetSlope(3.0f);
    event.SetIntercept(400.0f);
    struct Case {
        const char* name;
        bool ok;
        float slope;
        float intercept;
    };
    // The event's slope is ten times smaller than the field's, so 3 shows as 30 and 400 as 400 +
    // 30 = 430. On OK, 25 becomes 2.5 and 500 becomes 500 - 25 = 475, using the new slope; the old
    // one would give 470.
    for (const Case& row : {Case{"cancel", false, 3.0f, 400.0f}, Case{"ok", true, 2.5f, 475.0f}}) {
        SCOPED_TRACE(row.name);
        LandDialogRunnersScope runners({.PastureHeight = [&](TfrmPastureHeight& shown) {
            // Shown per cm, the intercept at 1 cm.
            EXPECT_EQ(shown.SlopeField(), 30.0f);
            EXPECT_EQ(shown.InterceptField(), 430.0f);
            shown.SetSlopeField(25.0f);
            shown.SetInterceptField(500.0f);
            if (row.ok)
                shown.btnOKClick();
            else
                shown.btnCancelClick();
        }});
        EXPECT_EQ(TfrmPastureHeight::Edit(event), row.ok);
        EXPECT_FLOAT_EQ(event.Slope(), row.slope);
        EXPECT_FLOAT_EQ(event.Intercept(), row.intercept);
        // Puts the event back so that each case opens on the same 30 and 430 that the runner
        // expects.
        event.SetSlope(3.0f);
        event.SetIntercept(400.0f);
    }
}

}  // namespace
}  // namespace verdane::test
