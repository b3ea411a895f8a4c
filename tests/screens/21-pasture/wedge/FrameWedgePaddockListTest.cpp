/*
 * Checks the wedge screen's paddock table by asking for single cells, much as a report would, and
 * comparing their text, colour and order. The fixture binds the list to a farm of twelve known
 * paddocks. From there get() fetches one header, data or total cell, and column() calls it for
 * each data row. Sorting acts on the wedge's own paddock list, so the order is checked both in the
 * cells and in that list. The last test uses a generated farm instead and compares only counts.
 */
#include "screens/21-pasture/wedge/FrameWedgePaddockList.h"

#include "../../../farm/FarmTestSupport.h"
#include "../WedgeFixture.h"
#include "Common/VerdanePalette.h"
#include "console/UGenerator.h"
#include "farm/FarmData.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/FWPaddockList.h"
#include "land/PaddockDay.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/FormatDateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

class WedgePaddockListTable : public ::testing::Test {
public:
    WedgePaddockListTable() { list.SetSelObject(&wedge.home()); }
    // Band 0 is the header, 1 the data, and other values give the total. The result refers to the
    // band's own cell, which the next call for that band resets, so read it before asking for
    // another.
    TReportCellDraw& get(int band, int row, int col) {
        RAdudIvaruvGroup& group = list.FairReport().GetGroups(0);
        RAdudIvaruvBand& which =
            band == 0 ? group.ColHeader() : (band == 1 ? group.Data() : group.Total());
        TReportCellDraw& drawn = which.Cell();
        // Reset comes before Row and Col, so that nothing from the previous cell carries over and
        // the new position survives for the callback.
        drawn.Reset();
        drawn.Row = row;
        drawn.Col = col;
        if (band == 0)
            list.GetHeaderCell(drawn);
        else if (band == 1)
            list.GetDataCell(drawn);
        else
            list.GetTotalCell(drawn);
        return drawn;
    }
    std::vector<std::string> column(int col) {
        std::vector<std::string> texts;
        for (int row = 0; row < list.FairReport().GetGroups(0).Data().RowCount(); ++row)
            texts.push_back(get(1, row, col).Text());
        return texts;
    }

    WedgeFixture wedge;
    TFrameWedgePaddockList list;
};

TEST_F(WedgePaddockListTable, FirstRefreshSortsByNameAndListsEveryPaddock) {
    ASSERT_EQ(list.Plan(), &wedge.plan());
    EXPECT_EQ(list.SortCol(), 0);
    EXPECT_FALSE(list.SortReverse());
    const std::vector<std::string> expected = {"N1", "N2", "N3", "N4", "N5", "N6",
                                               "S1", "S2", "S3", "S4", "S5", "S6"};
    EXPECT_EQ(column(0), expected);
    EXPECT_EQ(get(1, 0, 2).Text(), "North");
    EXPECT_EQ(get(1, 0, 3).Text(), "2.00");
    EXPECT_EQ(get(2, 0, 0).Text(), "Total (12 Paddocks)");
    // The total keeps one decimal (39.0) where the data rows show two (2.00).
    EXPECT_EQ(get(2, 0, 3).Text(), "39.0");
    const std::string day = FormatDateTime("dd mmm yy", wedge.day(10));
    EXPECT_EQ(get(0, 0, 4).Text(), "Status (" + day + ")");
    EXPECT_EQ(get(0, 0, 5).Text(), "Cover (" + day + ")");
    EXPECT_EQ(get(0, 1, 5).Text(), "kg DM/ha");
    // Rows count from 0, so the second row is shaded and the first stays white.
    EXPECT_EQ(get(1, 1, 1).Color, GetRowShading(true));
    EXPECT_EQ(get(1, 0, 1).Color, clWhite);
}

TEST_F(WedgePaddockListTable, CoverClickedTwiceSortsUpThenDown) {
    TFWPaddockList& paddocks = wedge.wedge().Paddocks();
    list.HeaderClick(5);
    EXPECT_EQ(list.SortCol(), 5);
    EXPECT_FALSE(list.SortReverse());
    std::vector<std::string> ascending = column(0);
    // The crop paddock comes first and shows "Crop" with no cover.
    EXPECT_EQ(ascending.front(), "S6");
    EXPECT_EQ(get(1, 0, 4).Text(), "Crop");
    EXPECT_EQ(get(1, 0, 5).Text(), "");
    float previous = 0.0f;
    // Starts at 1 because row 0 is the crop paddock, whose cover is blank.
    for (int row = 1; row < paddocks.SortedCount(); ++row) {
        const TPaddockDay* day =
            paddocks.GetSortedPaddock(row)->Paddock->Days().GetByDate(wedge.day(10));
        ASSERT_NE(day, nullptr);
        EXPECT_GE(day->PostGrowth, previous);
        previous = day->PostGrowth;
        EXPECT_NE(get(1, row, 5).Text(), "");
    }
    list.HeaderClick(5);
    EXPECT_TRUE(list.SortReverse());
    std::vector<std::string> descending = column(0);
    // Reversing moves the crop paddock too: it goes from first to last instead of staying on top.
    EXPECT_EQ(descending.back(), "S6");
    // The rows are the wedge list's own shared order.
    for (int row = 0; row < paddocks.SortedCount(); ++row)
        EXPECT_EQ(descending[static_cast<std::size_t>(row)],
                  paddocks.GetSortedPaddock(row)->Paddock->Name());
    // Another column starts ascending again.
    list.HeaderClick(1);
    EXPECT_EQ(list.SortCol(), 1);
    EXPECT_FALSE(list.SortReverse());
}

TEST(WedgePaddockListStandardFarm, System2ListsEveryPastoralPaddock) {
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    WedgeViewGuard view;
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
    farm.SetAllowWedge(true);
    TPlan& plan = *farm.Plan();
    plan.FeedWedge().InitialiseDates();
    // Declared after the farm, so the list is destroyed first, while the farm it is bound to still
    // exists.
    TFrameWedgePaddockList list;
    list.SetSelObject(&farm);
    ASSERT_EQ(list.Plan(), &plan);
    const int count = plan.FeedWedge().Paddocks().Count();
    // The count comes from the plan, not from a fixed number. Without this check an empty list
    // would satisfy the comparisons below.
    EXPECT_GT(count, 0);
    EXPECT_EQ(list.FairReport().GetGroups(0).Data().RowCount(), count);
    RAdudIvaruvBand& total = list.FairReport().GetGroups(0).Total();
    TReportCellDraw& cell = total.Cell();
    cell.Reset();
    cell.Row = 0;
    cell.Col = 0;
    list.GetTotalCell(cell);
    EXPECT_EQ(cell.Text(), "Total (" + std::to_string(count) + " Paddocks)");
}

}  // namespace
}  // namespace verdane::test
