// Report modules and their cells, and the allowance plot's records.
#include "indicators/ReportModule.h"

#include "grid/ReportCell.h"
#include "indicators/AllowancePlot.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// A module of `columns` columns of `rows` cells, each cell's text its own column and row.
void fill(TReportModule& module, int columns, int rows) {
    // Columns are appended to what the module already holds, so the texts match the positions only
    // if it starts empty.
    for (int c = 0; c < columns; ++c) {
        TRMCol& col = module.Add();
        for (int r = 0; r < rows; ++r) col.Add().Text = std::to_string(c) + "," + std::to_string(r);
    }
}

TEST(ReportModule, AModuleWithoutColumnsCoversNothingAndHasNoNeighbours) {
    TReportModule module;
    // The extent is inclusive, with X2 at X1 plus the column count less 1. An empty module
    // therefore ends one before it starts: at (3, 5) X2 is 2 and Y2 is 4.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{3, 5}}) {
        module.SetOrigin(x, y);
        EXPECT_EQ(module.Count(), 0);
        EXPECT_EQ(module.RowCount(), 0);
        EXPECT_EQ(module.X2(), x - 1);
        EXPECT_EQ(module.Y2(), y - 1);
        for (int c = x - 2; c <= x + 2; ++c)
            for (int r = y - 2; r <= y + 2; ++r) {
                EXPECT_FALSE(module.GetIncludes(c, r)) << c << "," << r;
                EXPECT_FALSE(module.GetJustAbove(c, r) || module.GetJustBelow(c, r) ||
                             module.GetJustLeft(c, r) || module.GetJustRight(c, r))
                    << c << "," << r;
                EXPECT_EQ(module.GetCell(c, r), nullptr);
            }
    }
    // The last pass left the origin at (3, 5), so Clear has to bring it back to (0, 0) itself.
    module.Clear();
    EXPECT_EQ(module.X1, 0);
    EXPECT_EQ(module.Y1, 0);
}

// Three columns of two rows at (4, 10): columns 4 to 6, rows 10 and 11.
TEST(ReportModule, ItsExtentAndNeighboursMoveWithItsOrigin) {
    TReportModule module;
    fill(module, 3, 2);
    ASSERT_EQ(module.RowCount(), 2);
    // GetCell counts from the report's corner, not the module's. This cell is at (2, 1) while the
    // origin is (0, 0) and at (6, 11) once it is (4, 10). The pointer stays good because a move
    // changes the origin and leaves the cells alone.
    const TRMCell* corner = module.GetCell(2, 1);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->Text, "2,1");
    module.SetOrigin(4, 10);
    EXPECT_EQ(module.X2(), 6);
    EXPECT_EQ(module.Y2(), 11);
    EXPECT_EQ(module.GetCell(6, 11), corner);
    EXPECT_EQ(module.GetCell(4, 10)->Text, "0,0");
    EXPECT_EQ(module.GetCell(2, 1), nullptr);
    EXPECT_EQ(module.GetCell(7, 11), nullptr);
    EXPECT_EQ(module.GetCell(6, 12), nullptr);
    EXPECT_EQ(corner->Text, "2,1");
    // A neighbour shares an edge with the module: column 3 or 7 beside rows 10 and 11, or row 9 or
    // 12 along columns 4 to 6. Diagonal spots such as (3, 9) and spots two away such as (5, 8)
    // count for no side.
    const struct {
        int c, r;
        bool includes, above, below, left, right;
    } rows[] = {
        {4, 10, true, false, false, false, false}, {6, 11, true, false, false, false, false},
        {5, 9, false, true, false, false, false},  {5, 12, false, false, true, false, false},
        {3, 11, false, false, false, true, false}, {7, 10, false, false, false, false, true},
        {3, 9, false, false, false, false, false}, {7, 12, false, false, false, false, false},
        {7, 9, false, false, false, false, false}, {3, 12, false, false, false, false, false},
        {5, 8, false, false, false, false, false}, {8, 10, false, false, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.c) + "," + std::to_string(row.r));
        EXPECT_EQ(module.GetIncludes(row.c, row.r), row.includes);
        EXPECT_EQ(module.GetJustAbove(row.c, row.r), row.above);
        EXPECT_EQ(module.GetJustBelow(row.c, row.r), row.below);
        EXPECT_EQ(module.GetJustLeft(row.c, row.r), row.left);
        EXPECT_EQ(module.GetJustRight(row.c, row.r), row.right);
    }
    module.Clear();
    EXPECT_EQ(module.Count(), 0);
    EXPECT_EQ(module.X1, 0);
    EXPECT_EQ(module.Y1, 0);
}

// Access by index to a column or its cells throws when out of range, whereas the module's own
// GetCell returns null for a spot it does not cover.
TEST(ReportModule, AnIndexOutsideAColumnOrTheColumnsIsTheListsError) {
    TReportModule module;
    fill(module, 2, 3);
    EXPECT_THROW(module.GetCol(2), Error);
    EXPECT_THROW(module.GetCol(-1), Error);
    EXPECT_THROW(module.GetCol(0).GetCell(3), Error);
    EXPECT_EQ(module.GetCol(1).GetCell(2).Text, "1,2");
    // Column 1 still has its three cells, yet the module reports no rows once column 0 is empty.
    module.GetCol(0).Clear();
    EXPECT_EQ(module.RowCount(), 0);
}

TEST(ReportModule, ACellFormatsAGridCell) {
    TRMCell fresh;
    EXPECT_FALSE(fresh.Bold);
    EXPECT_EQ(fresh.ColSpan, 1);
    EXPECT_TRUE(fresh.FrameLeft && fresh.FrameRight && fresh.FrameBottom && fresh.FrameTop);
    EXPECT_FALSE(fresh.Shaded);
    EXPECT_EQ(fresh.Text, "");

    TRMCell header;
    header.Bold = true;
    header.Shaded = true;
    header.ColSpan = 8;
    header.FrameLeft = false;
    header.Text = "Stock Numbers";
    // The cell starts as a date with its frame hidden, so Apply has to clear the date state and
    // switch on the three edges the header wants, not just leave them as they are.
    TReportCell cell(nullptr);
    cell.SetAsDate(45000.0);
    ASSERT_TRUE(cell.IsDate);
    cell.Frame.Hide();
    header.Apply(cell);
    EXPECT_EQ(cell.Text(), "Stock Numbers");
    EXPECT_FALSE(cell.IsDate);
    EXPECT_TRUE(cell.Bold);
    EXPECT_EQ(cell.ColSpan, 8);
    EXPECT_EQ(cell.Color, 0xE0E0E0u);
    EXPECT_FALSE(cell.Frame.Left.Visible);
    EXPECT_TRUE(cell.Frame.Right.Visible);
    EXPECT_TRUE(cell.Frame.Bottom.Visible);
    EXPECT_TRUE(cell.Frame.Top.Visible);

    // Applied to the same cell, the plain format has to undo what the header left: bold, the span
    // of 8, the grey shading and the hidden left edge.
    TRMCell plain;
    plain.FrameTop = false;
    plain.FrameBottom = false;
    plain.Apply(cell);
    EXPECT_EQ(cell.Text(), "");
    EXPECT_FALSE(cell.Bold);
    EXPECT_EQ(cell.ColSpan, 1);
    EXPECT_EQ(cell.Color, 0xFFFFFFu);
    EXPECT_TRUE(cell.Frame.Left.Visible);
    EXPECT_FALSE(cell.Frame.Top.Visible);
    EXPECT_FALSE(cell.Frame.Bottom.Visible);
}

TEST(APRecordList, HoldsItsPointsInOrderAndTheLargestOfEachCoordinate) {
    TAPRecordList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.MaxAllowance(), 0.0f);
    EXPECT_EQ(list.MaxIntake(), 0.0f);
    // The maximum is taken from zero upwards, so a list with nothing but negative intakes gives 0
    // and not -0.5.
    for (const float intake : {-3.0f, -0.5f}) list.Add().Intake = intake;
    EXPECT_EQ(list.MaxIntake(), 0.0f);
    TAPRecord& point = list.Add();
    EXPECT_EQ(point.Allowance, 0.0f);
    EXPECT_EQ(point.Intake, 0.0f);
    EXPECT_EQ(point.Code, 0);
    point.Allowance = 14.5f;
    point.Intake = 11.0f;
    point.Code = 2;
    list.Add().Allowance = 9.0f;
    EXPECT_EQ(list.Count(), 4);
    // The reference was taken before a fourth record was added and still names the third, so
    // adding does not move the records already there.
    EXPECT_EQ(&list.GetRecord(2), &point);
    EXPECT_EQ(list.MaxAllowance(), 14.5f);
    EXPECT_EQ(list.MaxIntake(), 11.0f);
    EXPECT_THROW(list.GetRecord(4), Error);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // A cleared list can be filled again, and its positions start over at 0.
    TAPRecord& again = list.Add();
    EXPECT_EQ(&list.GetRecord(0), &again);
    EXPECT_EQ(list.Count(), 1);
}

}  // namespace
}  // namespace verdane::test
