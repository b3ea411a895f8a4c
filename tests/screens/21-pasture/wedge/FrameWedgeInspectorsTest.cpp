/*
 * Drives two wedge inspectors against a WedgeFixture and checks the text they put into report
 * cells. No window is painted: a test loads the report's own cell object with a row and column,
 * passes it to the inspector's cell handler and reads the text back. Both inspectors need
 * SetSelObject with the plan and then Refresh before a cell is read. A change to the view days
 * needs another Refresh.
 */
#include "../WedgeFixture.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/rtl/FormatDateTime.h"
#include "screens/21-pasture/wedge/FrameWedgeMobInspector.h"
#include "screens/21-pasture/wedge/FrameWedgeStockInspector.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

class WedgeStockInspector : public ::testing::Test {
protected:
    WedgeStockInspector() {
        inspector.SetSelObject(&wedge.plan());
        inspector.Refresh();
    }
    // Row 0, column 0 gives the title of the current field and row 1 gives the column captions.
    // The cell belongs to the report and is reused, so it is reset before each read.
    std::string header(int row, int col) {
        TReportCellDraw& cell = inspector.FairReport1().ColHeader().Cell();
        cell.Reset();
        cell.Row = row;
        cell.Col = col;
        inspector.GetHeaderCell(cell);
        return cell.Text();
    }
    std::string day(int row) {
        TReportCellDraw& cell = inspector.FairReport1().Data().Cell();
        cell.Reset();
        cell.Row = row;
        cell.Col = 0;
        inspector.GetDataCell(cell);
        return cell.Text();
    }

    WedgeFixture wedge;
    TFrameWedgeStockInspector inspector;
};

TEST_F(WedgeStockInspector, RowsRunFromViewDayOne) {
    EXPECT_EQ(inspector.Title().PageName(), "History");
    // Both end days count: day 10 to day 20 gives 11 rows, and the window of day 12 alone further
    // down gives one.
    EXPECT_EQ(inspector.FairReport1().Data().RowCount(), 11);
    EXPECT_EQ(day(0), FormatDateTime("dd mmm yy", wedge.day(10)));
    EXPECT_EQ(day(10), FormatDateTime("dd mmm yy", wedge.day(20)));
    wedge.setViewDays(wedge.day(12), wedge.day(12));
    inspector.Refresh();
    EXPECT_EQ(inspector.FairReport1().Data().RowCount(), 1);
    EXPECT_EQ(day(0), FormatDateTime("dd mmm yy", wedge.day(12)));
}

TEST_F(WedgeStockInspector, GroupAndFieldSwitchTogether) {
    struct Step {
        const char* name;
        bool isGroup;
        int value;
        TViewGroup group;
        TViewField field;
        const char* title;
        const char* first;
        const char* second;
        const char* subHeader;
    };
    // The steps build on each other, as the inspector is not reset between them. Switching the
    // group to land while the field is Target moves the field to Area, and switching from land
    // with Growth to milkers moves it to Intake.
    const Step steps[] = {
        {"targets", false, 1, TViewGroup::vgAll, TViewField::vfTarget, "Target", "PreGraze",
         "PostGraze", "All"},
        {"land takes area", true, 3, TViewGroup::vgLand, TViewField::vfArea, "Area", "Total",
         "Pasture", "Land"},
        {"growth", false, 3, TViewGroup::vgLand, TViewField::vfGrowth, "Growth", "Rate", "Net",
         "Land"},
        {"milkers take intake", true, 1, TViewGroup::vgMilkers, TViewField::vfIntake, "Intake",
         "Number", "Intake", "Milkers"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The same integer is cast to a group or to a field, so 3 means vgLand in one step and
        // vfGrowth in the next.
        if (step.isGroup)
            inspector.SetViewGroup(static_cast<TViewGroup>(step.value));
        else
            inspector.SetViewField(static_cast<TViewField>(step.value));
        EXPECT_EQ(inspector.ViewGroup(), step.group);
        EXPECT_EQ(inspector.ViewField(), step.field);
        EXPECT_EQ(header(0, 0), step.title);
        EXPECT_EQ(header(1, 1), step.first);
        EXPECT_EQ(header(1, 2), step.second);
        EXPECT_EQ(inspector.SubHeaderCaption(), step.subHeader);
        const bool isLand = step.group == TViewGroup::vgLand;
        EXPECT_EQ(inspector.FieldButtonVisible(TViewField::vfIntake), !isLand);
        EXPECT_EQ(inspector.FieldButtonVisible(TViewField::vfTarget), !isLand);
        EXPECT_EQ(inspector.FieldButtonVisible(TViewField::vfArea), isLand);
    }
}

TEST(WedgeMobInspector, CaptionsTheStateAndLeavesValuesEmpty) {
    WedgeFixture wedge;
    TFrameWedgeMobInspector inspector;
    inspector.SetSelObject(&wedge.plan());
    inspector.Refresh();
    EXPECT_EQ(inspector.Plan(), &wedge.plan());
    const char* const captions[] = {"Current State",  "Number",          "Pasture Intake",
                                    "Pre-Graze Mass", "Post Graze Mass", "GR"};
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        TReportCellDraw& cell = inspector.FairReport1().ColHeader().Cell();
        cell.Reset();
        cell.Row = row;
        cell.Col = 0;
        inspector.GetStateCell(cell);
        EXPECT_EQ(cell.Text(), captions[row]);
        // Both columns are read through one cell object, so it is reset again before the value
        // column.
        cell.Reset();
        cell.Row = row;
        cell.Col = 1;
        inspector.GetStateCell(cell);
        EXPECT_EQ(cell.Text(), "");
    }
    EXPECT_EQ(TFrameWedgeMobInspector::Buttons(1).Hint, "Reduce Mob Numbers");
}

}  // namespace
}  // namespace verdane::test
