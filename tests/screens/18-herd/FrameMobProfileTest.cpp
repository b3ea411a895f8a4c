/*
 * Checks the mob profile page through its grid: the tests build a page, hand it a mob with
 * SetSelObject and read back cells, or paint it into a recording canvas and read the calls.
 * Expected head counts and weights come from the mob's own month periods, found by month code, so
 * page and model are compared for the same farm. A change to the mob is followed by a new page
 * rather than by a refresh. The selected group outlives a page, and the last test covers how the
 * next page picks it up.
 */
#include "screens/18-herd/FrameMobProfile.h"

#include "Common/Calendar.h"
#include "HerdReportTestSupport.h"
#include "farm/Enterprise.h"
#include "grid/cFairReport.h"
#include "herd/MobList.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Group 1 of the grid is the monthly table; group 0 holds the plot and its legend.
constexpr int ProfileTable = 1;
constexpr int ProfileNumberCol = 2;
constexpr int ProfileConceptusCol = 4;
constexpr int ProfileAgeCol = 6;
constexpr int ProfilePerHeadCol = 13;

class MobProfileTest : public HerdReportTest {
protected:
    TCalendar& cal() { return *m_farm.Cal(); }
    // Month i of the display range is also grid row i, so a row's periods are found by code
    // wherever the range starts.
    std::int32_t monthCode(int i) { return cal().Display()->Months().GetMonth(i)->Code(); }
    BandCell data(TFrameMobProfile& view, int col, int row) {
        return dataCell(view, col, row, ProfileTable);
    }
    BandCell total(TFrameMobProfile& view, int col, int row) {
        return BandCell(view, ProfileTable, TBandType::btTotal, col, row);
    }
};

// The column is hidden by a width of zero, not taken out, so the column numbers above hold for
// both mobs.
TEST_F(MobProfileTest, TheConceptusColumnAndLegendShowOnlyForAMobWithConceptus) {
    for (const char* name : {"Cows", "1-Year Heifers"}) {
        SCOPED_TRACE(name);
        TMob& mob = mobNamed(name);
        const bool conceptus = mob.HasConceptus();
        TFrameMobProfile view;
        view.SetSelObject(&mob);
        EXPECT_EQ(headerCell(view, ProfileConceptusCol, 1, ProfileTable)->ColWidth == 0,
                  !conceptus);
        EXPECT_EQ(data(view, ProfileConceptusCol, 0)->ColWidth == 0, !conceptus);
        EXPECT_EQ(dataCell(view, 6, 1, 0)->Text(), "Body");
        EXPECT_EQ(dataCell(view, 6, 2, 0)->Text(), conceptus ? "Conceptus" : "");
    }
    // One mob with and one without: if both were alike, the loop would test one side only.
    EXPECT_TRUE(cows().HasConceptus());
    EXPECT_FALSE(mobNamed("1-Year Heifers").HasConceptus());
}

// On screen the plot group shows whole: the plot with its month axis below it, and the legend
// beside it, nothing painted over the plot afterwards.
TEST_F(MobProfileTest, ThePlotShowsWithItsMonthAxisAndLegend) {
    TFrameMobProfile view;
    view.SetSelObject(&cows());
    RAdudIvaruv& grid = view.FairReport();
    grid.SetSelGroup(0);
    grid.SetPanelSize(1200, 800);
    RecordingCanvas layout;
    grid.Paint(layout);  // the first paint lays the grid out
    RecordingCanvas canvas;
    grid.Paint(canvas);
    using Kind = RecordingCanvas::Kind;
    // The plot area is remembered by address for the second loop; the colours of the other marks,
    // the legend keys, are gathered in paint order, grey before red.
    const RecordingCanvas::Call* area = nullptr;
    std::vector<TColor> keys;
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == Kind::Mark && call.mark == CanvasMark::PlotArea)
            area = &call;
        else if (call.kind == Kind::Mark)
            keys.push_back(call.markColor);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(keys, (std::vector<TColor>{RGB(192, 192, 192), RGB(255, 0, 0)}));
    std::string labels;
    bool after = false;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        // Turns true at the plot area's own call and stays true, so page fills made before the
        // plot are let through.
        after = after || &call == area;
        if (!after) continue;
        if (call.kind == Kind::Text && call.points.front().Y > area->rect.Bottom &&
            call.points.front().Y < area->rect.Bottom + 30)
            labels += call.text;
        // A fill reaching over the plot area from outside it is the page painted over the plot.
        if (call.kind == Kind::FillRect && call.brush.Style != BrushStyle::Clear) {
            const TRect& r = call.rect;
            // Strict comparisons, so a fill that merely touches an edge does not meet the plot.
            // With a plot from 100 to 500 across, a fill ending at 100 passes, while one from 90
            // to 510 at the same height meets it without lying inside and fails.
            const bool meets = r.Left < area->rect.Right && r.Right > area->rect.Left &&
                               r.Top < area->rect.Bottom && r.Bottom > area->rect.Top;
            const bool inside = r.Left >= area->rect.Left && r.Right <= area->rect.Right &&
                                r.Top >= area->rect.Top && r.Bottom <= area->rect.Bottom;
            EXPECT_FALSE(meets && !inside)
                << r.Left << "," << r.Top << " " << r.Width() << "x" << r.Height();
        }
    }
    // One letter a month, June to May, read from the texts that start less than 30 below the plot.
    EXPECT_EQ(labels, "JJASONDJFMAM");
    EXPECT_LE(area->rect.Bottom + 20, 800);
}

TEST_F(MobProfileTest, RowsShowTheMonthsStartAndAMixedAgeMobReadsMA) {
    TFrameMobProfile view;
    view.SetSelObject(&cows());
    // Rows count from 0, so 11 is the twelfth month.
    ASSERT_EQ(view.MaxRow(), 11);
    for (int r = 0; r <= view.MaxRow(); ++r) {
        SCOPED_TRACE(r);
        TMobPeriodSet* set = cows().MobPeriods().AllUnits().GetMonthByCode(monthCode(r), 0);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(data(view, 1, r)->Text(), cal().Display()->Months().GetMonth(r)->StartCaption());
        EXPECT_EQ(data(view, ProfileNumberCol, r)->AsFloat(), set->First()->All().NumberTot());
        EXPECT_NEAR(data(view, 5, r)->AsFloat(), set->First()->All().StartLwt(), 0.05);
        EXPECT_EQ(data(view, ProfileAgeCol, r)->Text(), "MA");
    }
    EXPECT_EQ(total(view, 1, 0)->Text(), "Final");
    EXPECT_EQ(total(view, 1, 1)->Text(), "Average");
    EXPECT_EQ(total(view, ProfileAgeCol, 0)->Text(), "MA");
    EXPECT_NEAR(total(view, ProfileNumberCol, 1)->AsFloat(),
                cows().MobPeriods().AllUnits().Display().AvgNumber(), 0.5);
    // A young mob shows its age in months.
    TFrameMobProfile heifers;
    heifers.SetSelObject(&mobNamed("1-Year Heifers"));
    EXPECT_NE(dataCell(heifers, ProfileAgeCol, 0, ProfileTable)->Text(), "MA");
    EXPECT_FALSE(dataCell(heifers, ProfileAgeCol, 0, ProfileTable)->Text().empty());
}

TEST_F(MobProfileTest, PerHeadValueIsBlankWhenTheMonthStartsWithoutAnimals) {
    // Calves born into a month hold animals there but none at its start.
    int found = 0;
    TMobList& mobs = cows().Enterprise()->Mobs();
    for (int m = 0; m < mobs.Count(); ++m) {
        TMob& mob = *mobs.GetMob(m);
        TFrameMobProfile view;
        view.SetSelObject(&mob);
        for (int r = 0; r <= view.MaxRow(); ++r) {
            TMobPeriodSet* set = mob.MobPeriods().AllUnits().GetMonthByCode(monthCode(r), 0);
            // Months the mob holds no periods for are passed over before First() is used.
            if (!set || set->Count() == 0 || !set->Any()) continue;
            SCOPED_TRACE(mob.Name() + " " + std::to_string(r));
            if (set->First()->All().NumberTot() >= 1) {
                EXPECT_FALSE(data(view, ProfilePerHeadCol, r)->Text().empty());
                continue;
            }
            // Counted so that the test fails if no mob has such a month, rather than passing
            // without a check.
            ++found;
            EXPECT_EQ(data(view, ProfilePerHeadCol, r)->Text(), "");
        }
    }
    EXPECT_GT(found, 0);
}

TEST_F(MobProfileTest, ANameChangeAddsTheNameColumnAndWidensFinalAndAverage) {
    TMob& mob = mobNamed("1-Year Heifers");
    {
        TFrameMobProfile view;
        view.SetSelObject(&mob);
        // With one name all season the name column has no width and Final keeps to a single
        // column.
        EXPECT_EQ(headerCell(view, 0, 0, ProfileTable)->ColWidth, 0);
        EXPECT_EQ(total(view, 0, 0)->ColSpan, 1);
    }
    // Row 5 is the sixth month, so the old name covers rows 0 to 4 (span 5) and the new one rows 5
    // to 11 (span 7).
    mob.Names().SetByCode(monthCode(5), "Rising Twos");
    TFrameMobProfile view;
    view.SetSelObject(&mob);
    EXPECT_EQ(headerCell(view, 0, 0, ProfileTable)->ColWidth, 0.5);
    EXPECT_EQ(headerCell(view, 0, 0, ProfileTable)->ColSpan, 2);
    BandCell first = data(view, 0, 0);
    EXPECT_EQ(first->Text(), "1-Year Heifers");
    EXPECT_EQ(first->RowSpan, 5);
    EXPECT_TRUE(first->RotateText);
    BandCell second = data(view, 0, 5);
    EXPECT_EQ(second->Text(), "Rising Twos");
    EXPECT_EQ(second->RowSpan, 7);
    EXPECT_EQ(total(view, 0, 0)->Text(), "Final");
    EXPECT_EQ(total(view, 0, 0)->ColSpan, 2);
    EXPECT_EQ(total(view, 0, 1)->Text(), "Average");
    EXPECT_EQ(total(view, 0, 1)->ColSpan, 2);
}

TEST_F(MobProfileTest, TheNextPageOpensOnTheGroupTheLastOneClosedOn) {
    {
        TFrameMobProfile view;
        view.SetSelObject(&cows());
        EXPECT_EQ(view.FairReport().SelGroup(), 0);
        // The choice is kept beyond this page's life: the page built next has no mob set and still
        // opens on this group.
        view.FairReport().SetSelGroup(ProfileTable);
    }
    {
        TFrameMobProfile view;
        EXPECT_EQ(view.FairReport().SelGroup(), ProfileTable);
        // Puts the shared choice back to 0, which the first page of this test expects to find.
        view.FairReport().SetSelGroup(0);
    }
    TFrameMobProfile view;
    EXPECT_EQ(view.FairReport().SelGroup(), 0);
}

}  // namespace
}  // namespace verdane::test
