/*
 * Drives the block list, the block detail page and the paddock table by the calls a grid or button
 * would make, then checks the farm model behind them. The paddock tests share a helper that builds
 * one block, selects it in the table, has the table fill a cell and hands typed text back through
 * its after-edit call. Rows count from 0, and the row after the last paddock is an empty one for
 * adding. Locking is followed by a refresh before its effect is checked.
 */
#include "screens/21-pasture/wedge/FrameWedgeBlocks.h"

#include "../WedgeFixture.h"
#include "Common/UndoLog.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "screens/21-pasture/growth/FramePastureGrowth2.h"
#include "shell/DisplayFrameController.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A 20 ha block with the given paddock areas, shown in the paddock table.
struct PaddockTable {
    // The paddocks are made before the block is selected, so the table finds them at once. Their
    // names follow their position: three areas give P1, P2 and P3.
    explicit PaddockTable(const std::vector<float>& areas) {
        block = &farm.block("Home", 20.0f);
        for (std::size_t i = 0; i < areas.size(); ++i)
            farm.paddock(*block, "P" + std::to_string(i + 1), areas[i], 2000.0f);
        table.SetSelObject(block);
    }
    // Band 1 is the data band, any other number the total band. The band's own cell is refilled on
    // each call, so use one result before asking that band for another.
    TReportCellDraw& get(int band, int row, int col) {
        RAdudIvaruvGroup& group = table.FairReport().GetGroups(0);
        RAdudIvaruvBand& which = band == 1 ? group.Data() : group.Total();
        TReportCellDraw& drawn = which.Cell();
        drawn.Reset();
        drawn.Row = row;
        drawn.Col = col;
        if (band == 1)
            table.GetDataCell(drawn);
        else
            table.GetTotalCell(drawn);
        return drawn;
    }
    // A failed ASSERT here leaves this helper but not the test that called it.
    void type(int row, int col, const std::string& text) {
        TReportCellDraw& cell = get(1, row, col);
        ASSERT_EQ(cell.State(), TCellState::csEditable);
        cell.SetText(text);
        table.AfterEdit(cell);
    }
    int count() { return block->Paddocks().Count(); }
    std::string name(int i) { return block->Paddocks().GetPaddock(i)->Name(); }

    WedgeViewGuard view;
    WedgeFarm farm;
    TPastoralBlock* block = nullptr;
    TFrameWedgePaddocks table;
};

TEST(WedgePaddockTable, TheTotalComparesTenthsOfAHectare) {
    // 10.04 + 10 = 20.04 rounds to 20.0, the block's area, and passes; 10.06 + 10 = 20.06 rounds
    // to 20.1 and turns the total red. The area cells still show two decimals.
    const struct {
        float first;
        const char* total;
        bool red;
    } cases[] = {
        {10.04f, "Total", false},
        {10.06f, "Total (should be 20.0)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        PaddockTable t({c.first, 10.0f});
        EXPECT_EQ(t.get(2, 0, 0).Text(), c.total);
        EXPECT_EQ(t.get(2, 0, 0).TextColor == RGB(255, 0, 0), c.red);
        EXPECT_EQ(t.get(1, 0, 2).Text(), c.first < 10.05f ? "10.04" : "10.06");
    }
}

TEST(WedgePaddockTable, TypingIntoTheEmptyRowAddsAPaddock) {
    PaddockTable t({5.0f, 5.0f, 5.0f});
    EXPECT_EQ(t.table.FairReport().GetGroups(0).Data().RowCount(), 4);
    t.table.SelectRow(3);
    t.type(3, 0, "Back");
    ASSERT_EQ(t.count(), 4);
    EXPECT_EQ(t.name(3), "Back");
    // Row 3 now holds the new paddock, so the selection moves on to the fresh empty row.
    EXPECT_EQ(t.table.SelectedRow(), 4);
    EXPECT_EQ(t.table.FairReport().GetGroups(0).Data().RowCount(), 5);
    // An area that is not a number changes nothing; a negative one is refused by the model.
    t.type(0, 2, "7x");
    EXPECT_FLOAT_EQ(t.block->Paddocks().GetPaddock(0)->Area(), 5.0f);
    t.type(0, 2, "-2");
    EXPECT_FLOAT_EQ(t.block->Paddocks().GetPaddock(0)->Area(), 5.0f);
    t.type(0, 2, "6.5");
    EXPECT_FLOAT_EQ(t.block->Paddocks().GetPaddock(0)->Area(), 6.5f);
}

TEST(WedgePaddockTable, ButtonsFollowTheSelectedRow) {
    PaddockTable t({5.0f, 5.0f, 5.0f});
    // Row 3 is the empty row, where just Add applies. Rows 0 and 2 are the ends of the order, so
    // each loses one move.
    const struct {
        int row;
        bool isDelete, isUp, isDown;
    } cases[] = {
        {0, true, false, true},
        {1, true, true, true},
        {2, true, true, false},
        {3, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        t.table.SelectRow(c.row);
        EXPECT_TRUE(t.table.btnAdd().Enabled());
        EXPECT_EQ(t.table.btnDelete().Enabled(), c.isDelete);
        EXPECT_EQ(t.table.btnMoveUp().Enabled(), c.isUp);
        EXPECT_EQ(t.table.btnMoveDown().Enabled(), c.isDown);
    }
    t.table.SetLocked(true);
    t.table.Refresh();
    // Row 1 allowed delete and both moves before, so it is the lock that turns them off here.
    t.table.SelectRow(1);
    EXPECT_FALSE(t.table.btnDelete().Enabled());
    EXPECT_FALSE(t.table.btnMoveUp().Enabled());
    EXPECT_NE(t.get(1, 1, 0).State(), TCellState::csEditable);
}

TEST(WedgePaddockTable, DeleteAndMovesLogTheirEntries) {
    PaddockTable t({5.0f, 5.0f, 5.0f});
    auto last = [] {
        const TUndoLogItem& item = UndoLog().GetItem(UndoLog().Count() - 1);
        return item.Caption();
    };
    t.table.SelectRow(1);
    t.table.btnMoveUpClick();
    EXPECT_EQ(t.name(0), "P2");
    EXPECT_EQ(t.table.SelectedRow(), 0);
    const std::string recede = last();
    EXPECT_NE(recede.find("Recede"), std::string::npos) << recede;
    EXPECT_NE(recede.find("P2"), std::string::npos) << recede;
    // The selection followed P2 up to row 0, so this moves P2 back to row 1 and the delete below
    // removes it.
    t.table.btnMoveDownClick();
    EXPECT_EQ(t.name(0), "P1");
    EXPECT_EQ(t.table.SelectedRow(), 1);
    EXPECT_NE(last().find("Advance"), std::string::npos) << last();
    t.table.btnDeleteClick();
    EXPECT_EQ(t.count(), 2);
    EXPECT_NE(last().find("Delete"), std::string::npos) << last();
    t.farm.land.farm.Undo(UndoLog().GetItem(UndoLog().Count() - 1).Began());
    EXPECT_EQ(t.count(), 3);
}

TEST(WedgeBlockDetail, NameAndAreaWriteTheBlock) {
    WedgeViewGuard view;
    WedgeFarm farm;
    TPastoralBlock& block = farm.block("Empty", 0.0f);
    TFrameWedgeBlock detail;
    detail.SetSelObject(&block);
    EXPECT_EQ(detail.FramePaddocks().Block(), &block);
    EXPECT_EQ(detail.FrameGrowth().Block(), &block);
    // Entering an area for a block without paddocks creates them: 40 ha becomes 20 paddocks of 2
    // ha.
    detail.edtAreaValue = 40.0f;
    detail.edtAreaValidate();
    ASSERT_EQ(block.Paddocks().Count(), 20);
    for (int i = 0; i < 20; ++i) EXPECT_FLOAT_EQ(block.Paddocks().GetPaddock(i)->Area(), 2.0f);
    detail.edtNameText = "Hill";
    // The name's validate call was not made, so TidyUp has to write the pending text.
    detail.TidyUp();
    EXPECT_EQ(block.Name(), "Hill");
    detail.SetLocked(true);
    detail.Refresh();
    detail.edtNameText = "Flat";
    detail.edtNameValidate();
    EXPECT_EQ(block.Name(), "Hill");
    detail.ClientWidth = 900;
    EXPECT_EQ(detail.LeftWidth(), 300);
}

TEST(WedgeBlocksScreen, ListsTheBlocksAndOpensFromTheLandRow) {
    WedgeFixture wedge;
    TFrameWedgeBlocks screen;
    screen.SetSelObject(&wedge.home());
    EXPECT_EQ(screen.MenuPanel1().Count(), 2);
    EXPECT_TRUE(screen.pnlToolBarBlock().Visible);
    EXPECT_FALSE(screen.pnlToolBarMob().Visible);
    EXPECT_NE(dynamic_cast<TFrameWedgeBlock*>(screen.Frame()), nullptr);
    const TDisplayFrameController controller;
    // Makes the test fail if the Land row is gone, since the check inside the loop would then not
    // run.
    bool found = false;
    for (const PageMenuRow& row : PageMenuRows(PageMenuKind::FarmLite))
        if (std::string(row.Caption) == "Land") {
            found = true;
            EXPECT_EQ(controller.FrameByName(&wedge.home(), -1, row.Caption),
                      &TFrameWedgeBlocks::Class());
        }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace verdane::test
