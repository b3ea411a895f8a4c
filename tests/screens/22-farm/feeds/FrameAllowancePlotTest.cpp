// The allowance plot headless: its points against the cow model's periods read directly, over
// every open farm whichever object is selected, and what it draws.
#include "screens/22-farm/feeds/FrameAllowancePlot.h"

#include "SuppScreenTestSupport.h"
#include "dairy/Dairy.h"
#include "dairy/DairyPeriod.h"
#include "dairy/ZevareData.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "herd/EventList.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/NewDryOff.h"
#include "herd/SaleRule.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/Error.h"
#include "plot/PlotFrame.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// One expected dot: x is the energy figure, y the logarithm of the allowance, and the code is 1
// for once-a-day milking and 2 for twice.
struct Point {
    float x;
    float y;
    std::int32_t code;
};

// The points of a farm's working plan, from its dairy periods.
std::vector<Point> pointsOf(TFarm& farm) {
    // Walks enterprises, mobs and periods in list order and adds the once-a-day group first. The
    // order matters, because expectSame compares the points by index.
    std::vector<Point> points;
    TEnterpriseList& enterprises = farm.Plan()->Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
        for (int m = 0; m < mobs.Count(); ++m) {
            auto* dairy = dynamic_cast<TDairy*>(mobs.GetMob(m));
            // Mobs that are not dairy herds, and herds for which ZevareCountryAny() is false, add
            // no points.
            if (!dairy || !dairy->ZevareCountryAny()) continue;
            TMobPeriodList& periods = dairy->MobPeriods().AllUnits();
            for (int i = 0; i < periods.Count(); ++i) {
                auto& period = dynamic_cast<TDairyPeriod&>(*periods.GetPeriod(i));
                // Both groups of a period share this x, since it comes from the period as a whole:
                // a mean energy of 216 gives 216 / 10.8 = 20.
                const float x = period.GetMEByState(TDairyState::dsLact, TEnergyFactor::efTotal,
                                                    TPeriodPos::ppMean) /
                                10.8f;
                // A group adds a point only if it has data and a positive feed supply. An
                // allowance of zero or less gives y = 0, as the logarithm is not defined there; an
                // allowance of 1 gives 0 as well.
                for (const auto& [group, code] :
                     {std::pair<TZevareData*, std::int32_t>{&period.OADData(), 1},
                      {&period.TADData(), 2}})
                    if (group->Any() && group->FeedSupplyPast() > 0)
                        points.push_back(
                            {x, group->PastAllow() > 0 ? std::log(group->PastAllow()) : 0.0f,
                             code});
            }
        }
    }
    return points;
}

// Compares the view's records with points worked out from the dairy periods. The view is tidied up
// in the destructor, while the farms of the base class still exist.
class AllowancePlot : public StandardSuppFarmTest {
protected:
    ~AllowancePlot() override { view.TidyUp(); }
    std::vector<Point> shown() {
        std::vector<Point> points;
        for (int i = 0; i < view.Records().Count(); ++i) {
            const TAPRecord& record = view.Records().GetRecord(i);
            // A record's Allowance is the x value and its Intake the y value, in the order in
            // which Point takes them.
            points.push_back({record.Allowance, record.Intake, record.Code});
        }
        return points;
    }
    static void expectSame(const std::vector<Point>& actual, const std::vector<Point>& expected) {
        // Stops this helper if the sizes differ, because the loop indexes both lists by the length
        // of the first.
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_FLOAT_EQ(actual[i].x, expected[i].x) << i;
            EXPECT_FLOAT_EQ(actual[i].y, expected[i].y) << i;
            EXPECT_EQ(actual[i].code, expected[i].code) << i;
        }
    }
    // Half the herd goes to once-a-day milking instead of the whole of it.
    void halfTheHerdOnceADay() {
        // Changes the first mob of the first enterprise. The tests call this before they select an
        // object, so that the records are built from the changed herd.
        TMob& cows = *plan().Enterprises().GetEnterprise(0)->Mobs().GetMob(0);
        for (int i = 0; i < cows.Events().Count(); ++i)
            if (auto* dryOff = dynamic_cast<TNewDryOff*>(cows.Events().GetEvent(i));
                dryOff && dryOff->NewState() == TDryOffState::dosOAD) {
                // With 50 percent moved, the rest of the herd stays on twice a day, and so one
                // period can hold both groups.
                dryOff->Sell().SetVerb(TSaleVerb::svPercent);
                dryOff->Sell().SetAmount(50);
            }
    }

    TFrameAllowancePlot view;
};

TEST_F(AllowancePlot, IsTheDiagnosticPageOfAllFarmsFarmsAndPlans) {
    for (TStoreObject* object :
         {static_cast<TStoreObject*>(&m_root), static_cast<TStoreObject*>(&m_farm),
          static_cast<TStoreObject*>(&plan())})
        EXPECT_EQ(TDisplayFrameController().FrameByName(object, -1, "allowance plot"),
                  &TFrameAllowancePlot::Class());
    EXPECT_EQ(view.Title().UID, 204u);
}

TEST_F(AllowancePlot, EveryPointIsAMilkingGroupsEnergyAndLogAllowance) {
    view.SetSelObject(&m_farm);
    // Selecting a farm still leads the view to the root above it, from which all open farms are
    // reached.
    EXPECT_EQ(view.Root(), &m_root);
    const std::vector<Point> expected = pointsOf(m_farm);
    expectSame(shown(), expected);
    std::map<std::int32_t, int> codes;
    for (const Point& point : expected) ++codes[point.code];
    // The whole herd goes to once a day late in the season: red points after blue ones, never
    // two at one x.
    EXPECT_GT(codes[1], 0);
    EXPECT_GT(codes[2], 0);
    // A period's once-a-day point is added right before its twice-a-day point, so comparing
    // neighbours is enough to find a period with both.
    for (std::size_t i = 1; i < expected.size(); ++i)
        EXPECT_FALSE(expected[i].x == expected[i - 1].x && expected[i].code == 2 &&
                     expected[i - 1].code == 1);
}

TEST_F(AllowancePlot, APeriodWithBothGroupsAddsARedAndABluePointAtOneX) {
    halfTheHerdOnceADay();
    view.SetSelObject(&plan());
    const std::vector<Point> points = shown();
    expectSame(points, pointsOf(m_farm));
    int pairs = 0;
    // Code 1 followed directly by code 2 marks a period with both groups, and the two must then
    // share their x.
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i - 1].code == 1 && points[i].code == 2) {
            ++pairs;
            EXPECT_EQ(points[i - 1].x, points[i].x);
        }
    // At least one pair has to be found, or the comparison inside the loop would never have run.
    EXPECT_GT(pairs, 0);
}

TEST_F(AllowancePlot, AFarmSelectedPlotsTheFarmsOfEveryOpenFarm) {
    TFarm& second = *m_root.AddFarm();
    TFarmGenerator().FillStandardFarm(second, 1, false, 2020);
    view.SetSelObject(&second);
    std::vector<Point> expected = pointsOf(m_farm);
    const std::vector<Point> more = pointsOf(second);
    // The second farm must add points of its own, or the check could not tell one farm from two.
    ASSERT_FALSE(more.empty());
    expected.insert(expected.end(), more.begin(), more.end());
    expectSame(shown(), expected);
    // Selecting the root itself has to give the same points in the same order as selecting one of
    // its farms.
    view.SetSelObject(&m_root);
    expectSame(shown(), expected);
}

TEST_F(AllowancePlot, WithoutCowModelDataOnlyTheAxesAndTheReferenceLineAreDrawn) {
    // The bare farm gets a root of its own, because under the fixture's root the standard farm
    // would add its points.
    TFarmData root(nullptr);
    TFarm& bare = *root.AddFarm();
    view.SetSelObject(&bare);
    EXPECT_EQ(view.Records().Count(), 0);
    RecordingCanvas canvas;
    view.DrawPlot(canvas, {0, 0, 600, 400});
    TPlotFrame& plot = view.Plot();
    EXPECT_EQ(plot.AxisBottom().MaxValue(), 30);
    EXPECT_EQ(plot.AxisBottom().Caption1(), "Diet Past DM");
    EXPECT_EQ(plot.AxisLeft().Caption1(), "FS Past");
    // The line from (0, 0) to (20, 4) in axis units.
    bool isLine = false;
    // Position() turns axis units into canvas coordinates, so the line is found wherever the axes
    // are laid out. Both ends must match exactly and in this order.
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Line && call.points.size() == 2 &&
            call.points[0] == TPoint{plot.AxisBottom().Position(0), plot.AxisLeft().Position(0)} &&
            call.points[1] == TPoint{plot.AxisBottom().Position(20), plot.AxisLeft().Position(4)})
            isLine = true;
    EXPECT_TRUE(isLine);
    // The local root is destroyed when the test ends, before the fixture's destructor runs, so the
    // view has to let go of it here.
    view.TidyUp();
}

TEST_F(AllowancePlot, TheDotsAreRedForOnceADayAndBlueForTwice) {
    halfTheHerdOnceADay();
    view.SetSelObject(&m_farm);
    RecordingCanvas canvas;
    view.DrawPlot(canvas, {0, 0, 600, 400});
    // The axis ends a tenth above the highest value: a maximum of 4 gives 4.4.
    EXPECT_FLOAT_EQ(view.Plot().AxisLeft().MaxValue(), 1.1f * view.Records().MaxIntake());
    std::map<TColor, int> dots;
    // Each dot is a wide point of its colour inside a black one.
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Line && call.points.size() == 2 &&
            call.points[0] == call.points[1])
            ++dots[call.pen.Color];
    EXPECT_GT(dots[RGB(255, 0, 0)], 0);
    EXPECT_GT(dots[RGB(0, 0, 255)], 0);
    // Each record draws one coloured point and one black one, so either count must equal the
    // number of records.
    EXPECT_EQ(dots[RGB(255, 0, 0)] + dots[RGB(0, 0, 255)], view.Records().Count());
    EXPECT_EQ(dots[clBlack], view.Records().Count());
}

// The page is only a plot, so an export has to end in an Error even when a farm with data is
// selected.
TEST_F(AllowancePlot, HasNoTableToExport) {
    view.SetSelObject(&m_farm);
    std::ostringstream out;
    EXPECT_THROW(view.ExportToFile(out, false), Error);
}

}  // namespace
}  // namespace verdane::test
