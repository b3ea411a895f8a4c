/*
 * Tests the table of paddock covers at one plan cover point, and the screen that lists those
 * points. The shared fixture adds a measurement for one paddock, looks up the plan's point for
 * that day and selects it. Cells are then requested one at a time through the table's own cell
 * handlers. This puts measured, estimated and unmeasured paddocks side by side, with expected
 * values worked out from the fixture's covers and the point's growth rate.
 */
#include "screens/21-pasture/wedge/FrameCoverMeasurements.h"

#include "../WedgeFixture.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/CoverLog.h"
#include "land/FWPaddockList.h"
#include "land/FeedWedge.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace verdane::test {
namespace {

// A plan cover point on the run's fifteenth day with N1 measured then; the other North paddocks
// were measured on the fifth day only, the South ones never.
class CoverMeasurementTable : public ::testing::Test {
public:
    CoverMeasurementTable() {
        // The measurement comes first, because the plan's point for that date is looked up on the
        // next line.
        wedge.northPaddocks[0]->Covers().SetMassOn(wedge.day(15), 2500.0f);
        point = wedge.plan().Covers().GetByDate(wedge.day(15));
        table.SetSelObject(point);
    }
    // Band 0 is the heading, 1 the data and anything else the total. The returned cell belongs to
    // the band and is used again by the next call, so read it before asking for another.
    TReportCellDraw& get(int band, int row, int col) {
        RAdudIvaruvGroup& group = table.FairReport().GetGroups(0);
        RAdudIvaruvBand& which =
            band == 0 ? group.ColHeader() : (band == 1 ? group.Data() : group.Total());
        TReportCellDraw& drawn = which.Cell();
        // Clears what the previous request left, so a handler that sets no text yields an empty
        // one.
        drawn.Reset();
        drawn.Row = row;
        drawn.Col = col;
        if (band == 0)
            table.GetHeaderCell(drawn);
        else if (band == 1)
            table.GetDataCell(drawn);
        else
            table.GetTotalCell(drawn);
        return drawn;
    }
    // The row texts by paddock name.
    std::map<std::string, std::vector<std::string>> rows() {
        // Rows are keyed by name so that tests don't depend on the sort order. Two paddocks of one
        // name would collapse into one entry, which the check for 12 rows would reveal.
        std::map<std::string, std::vector<std::string>> byName;
        for (int row = 0; row < table.FairReport().GetGroups(0).Data().RowCount(); ++row) {
            std::vector<std::string> texts;
            for (int col = 0; col <= 8; ++col) texts.push_back(get(1, row, col).Text());
            byName[texts[0]] = texts;
        }
        return byName;
    }

    // Declared before the table, so it is destroyed after it and the table's plan outlives the
    // table.
    WedgeFixture wedge;
    TCoverPoint* point = nullptr;
    TFrameCoverMeasurement table;
};

TEST_F(CoverMeasurementTable, MeasuredEstimatedAndNeverMeasuredPaddocks) {
    ASSERT_NE(point, nullptr);
    ASSERT_EQ(table.Plan(), &wedge.plan());
    EXPECT_EQ(wedge.wedge().Paddocks().SelEvent, point);
    const float rate = point->NetGrowth();
    auto byName = rows();
    ASSERT_EQ(byName.size(), 12u);
    const std::string prior = FormatDateTime("dd mmm yy", wedge.day(5));
    // Measured on the day: no "*".
    EXPECT_EQ(byName["N1"][5], "2,500");
    EXPECT_EQ(byName["N1"][6], prior);
    EXPECT_EQ(byName["N1"][7], "2,300");
    // The growth since the prior measurement: (2500 - 2300) / 10 days = 20.
    EXPECT_EQ(byName["N1"][8], "20");
    // Measured earlier: the estimate with "*".
    const std::string estimate = FormatFloat("#,##0", 2300.0f + rate * 10.0f);
    EXPECT_EQ(byName["N3"][5], estimate + "*");
    EXPECT_EQ(byName["N3"][6], prior);
    EXPECT_EQ(byName["N3"][7], "2,300");
    // Never measured: no cover, no prior cells.
    for (const char* name : {"S1", "S6"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(byName[name][5], "");
        EXPECT_EQ(byName[name][6], "");
        EXPECT_EQ(byName[name][7], "");
    }
    EXPECT_EQ(byName["S6"][4], "Crop");
    EXPECT_EQ(byName["S1"][4], "Pasture");
    EXPECT_EQ(byName["N2"][4], "Pasture (+N)");
}

// N1 has area 2.0 and the other five North paddocks 2.5 to 4.5, 19.5 together. At a rate of 15 the
// mean would be (2 x 2500 + 17.5 x 2450) / 19.5, about 2,455. The unmeasured South paddocks stay
// out of the mean, but their area does count in the total of 39.0.
TEST_F(CoverMeasurementTable, TotalsAreAreaWeightedMeansOfThePaddocksWithValues) {
    const float rate = point->NetGrowth();
    double weighted = 2.0 * 2500.0;
    double area = 2.0;
    for (int i = 1; i < 6; ++i) {
        const double a = 2.0 + 0.5 * i;
        weighted += a * (2300.0 + rate * 10.0);
        area += a;
    }
    const TFWPaddockList& paddocks = wedge.wedge().Paddocks();
    EXPECT_NEAR(paddocks.GetApparentCover(wedge.day(15)), weighted / area, 0.5);
    // N1 counts here with its 2300 of the fifth day, not the 2500 measured on the day itself.
    EXPECT_NEAR(paddocks.GetPriorCover(wedge.day(15)), 2300.0, 0.01);
    EXPECT_EQ(get(2, 0, 0).Text(), "Total");
    EXPECT_EQ(get(2, 0, 3).Text(), "39.0");
    EXPECT_EQ(get(2, 0, 5).Text(), FormatFloat("#,##0", weighted / area));
    EXPECT_EQ(get(2, 0, 7).Text(), "2,300");
    // Before any measurement nothing has a value.
    EXPECT_EQ(paddocks.GetPriorCover(wedge.day(3)), 0.0f);
}

TEST_F(CoverMeasurementTable, CoverClickedTwiceSortsUpThenDown) {
    EXPECT_EQ(table.SortCol(), 0);
    table.HeaderClick(5);
    EXPECT_EQ(table.SortCol(), 5);
    EXPECT_FALSE(table.SortReverse());
    // Paddocks without a cover sort lowest, so the first row going up is blank.
    EXPECT_EQ(get(1, 0, 5).Text(), "");
    table.HeaderClick(5);
    EXPECT_TRUE(table.SortReverse());
    // N1 leads with 2,500 as long as the others' estimates stay below it, which means a growth
    // rate under 20 a day.
    EXPECT_EQ(get(1, 0, 0).Text(), "N1");
    EXPECT_EQ(get(0, 0, 5).Text(), "Cover");
    EXPECT_EQ(get(0, 1, 8).Text(), "kg DM/ha/d");
}

TEST(CoverMeasurementOutsideRun, AnEarlyPointShowsNoStatus) {
    WedgeFixture wedge;
    const std::int32_t early = wedge.farm.start() - 10;
    // The date lies before the farm's start, where there is no paddock day from which to read a
    // status.
    wedge.northPaddocks[0]->Covers().SetMassOn(early, 2400.0f);
    TCoverPoint* point = wedge.plan().Covers().GetByDate(early);
    ASSERT_NE(point, nullptr);
    TFrameCoverMeasurement table;
    table.SetSelObject(point);
    RAdudIvaruvBand& data = table.FairReport().GetGroups(0).Data();
    ASSERT_GT(data.RowCount(), 0);
    for (int row = 0; row < data.RowCount(); ++row) {
        TReportCellDraw& cell = data.Cell();
        cell.Reset();
        cell.Row = row;
        // Column 4 is the status, which reads "Pasture" or "Crop" for days inside the run.
        cell.Col = 4;
        table.GetDataCell(cell);
        EXPECT_EQ(cell.Text(), "");
    }
}

TEST(CoverMeasurementsList, ListsThePlanPointsAndShowsTheSelectedOne) {
    WedgeFixture wedge;
    wedge.northPaddocks[0]->Covers().SetMassOn(wedge.day(15), 2500.0f);
    TFrameCoverMeasurements screen;
    screen.SetSelObject(&wedge.home());
    const int points = wedge.plan().Covers().Count();
    // The menu has one button for each of the plan's cover points.
    EXPECT_EQ(screen.MenuPanel1().Count(), points);
    EXPECT_EQ(screen.HeaderCaption1(), "Covers");
    auto* detail = dynamic_cast<TFrameCoverMeasurement*>(screen.Frame());
    ASSERT_NE(detail, nullptr);
    // Nothing was clicked, so the screen has picked a point by itself.
    EXPECT_NE(detail->Event(), nullptr);
}

}  // namespace
}  // namespace verdane::test
