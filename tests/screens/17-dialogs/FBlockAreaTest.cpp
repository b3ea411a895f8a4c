/*
 * Tests the dialog that makes the areas of a farm's pastoral blocks add up to the known farm area.
 * Its static Execute settles the matter silently where it can, and otherwise hands a form to a
 * callback and returns the form's OK. The fixture supplies such callbacks, which press a button
 * and record the hint. Other tests drive a form directly through the handlers of its grid, so an
 * edit or click changes the block in the plan, and the hint, header and OK state follow from the
 * new total.
 */
#include "screens/17-dialogs/FBlockArea.h"

#include "../../farm/FarmTestSupport.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/notify/Notify.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A farm of a root of its own whose working plan has the pastoral blocks of the given areas.
class BlockAreaCheck : public ::testing::Test {
protected:
    // The farm is a reference to one made by the root, so the root must be declared, and thereby
    // built, ahead of it.
    BlockAreaCheck() : farm(*root.AddFarm()) {}

    TPastoralBlockList& blocks() { return farm.Plan()->Blocks().PastoralList(); }
    TPastoralBlock& block(int i) { return *blocks().GetBlock(i); }
    void addBlocks(const std::vector<float>& areas) {
        for (const float area : areas) {
            // The list hands back its items as a more general type; the cast holds because this
            // list is the pastoral one.
            auto& added = *static_cast<TPastoralBlock*>(blocks().AddItem());
            added.SetArea(area);
        }
    }
    // A dialog shown as the window shows it, answering with OK or Cancel.
    TfrmBlockArea::ShowModal answer(bool ok) {
        return [this, ok](TfrmBlockArea& form) {
            ++shown;
            // The hint is copied before a button is pressed, so it is the text the user would have
            // seen while deciding.
            hints.push_back(form.Hint());
            if (ok)
                form.btnOKClick();
            else
                form.btnCancelClick();
        };
    }
    // A cell of the data band (or of the total band) as the grid asks for it.
    std::unique_ptr<TReportCellDraw> cell(TfrmBlockArea& form, int col, int row,
                                          bool total = false) const {
        RAdudIvaruv& grid = form.FairReport1();
        auto asked = std::make_unique<TReportCellDraw>(&grid);
        asked->Col = col;
        asked->Row = row;
        RAdudIvaruvBand& band = total ? grid.Total() : grid.Data();
        // Calls the handler that fills a cell, so text and style can be checked without painting
        // the grid.
        band.GetOnGetCell()(grid, *asked);
        return asked;
    }
    // Passes a finished cell to the after-edit handler, as the grid does when typing ends. Column
    // 1 is the area; column 0 is the name and column 2 the unit.
    void edit(TfrmBlockArea& form, int row, const std::string& text) {
        RAdudIvaruv& grid = form.FairReport1();
        TReportCellDraw edited(&grid);
        edited.Col = 1;
        edited.Row = row;
        edited.SetText(text);
        grid.Data().GetOnAfterEdit()(grid, edited);
    }

    ScratchSettings settings;
    TFarmData root{nullptr};
    TFarm& farm;
    int shown = 0;
    std::vector<std::string> hints;
    std::vector<std::string> messages;
    NotifyHandler notify{[this](const std::string& text) { messages.push_back(text); }, [] {}};
};

// The target picks the precision for both numbers: whole hectares from 10 ha up, tenths below. So
// 120 agrees with 119.6, as both round to 120, while 8.04 against 8.2 compares 8.0 with 8.2 and
// fails. A target of 9.98 is still taken in tenths and gives 10.0. Halves go to the even
// neighbour: 12.5 becomes 12, but 13.5 becomes 14 and differs from 13.
TEST(BlockAreas, AgreeAtThePrecisionTheTargetIsShownWith) {
    struct Row {
        const char* name;
        float target;
        float total;
        bool agree;
    };
    const Row rows[] = {
        {"120 against 119.6 in whole hectares", 120.0f, 119.6f, true},
        {"8.04 against 8.0 in tenths", 8.04f, 8.0f, true},
        {"10 against 8", 10.0f, 8.0f, false},
        {"8.04 against 8.2", 8.04f, 8.2f, false},
        {"a 10 ha target in whole hectares against 9.6", 10.0f, 9.6f, true},
        {"a 9.98 ha target in tenths against 10.0", 9.98f, 10.0f, true},
        {"a 9.9 ha target in tenths against 10.0", 9.9f, 10.0f, false},
        {"12.5 rounds to 12, halves to even", 12.5f, 12.0f, true},
        {"13.5 rounds to 14, halves to even", 13.5f, 13.0f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TfrmBlockArea::AreasAgree(row.target, row.total), row.agree);
    }
}

TEST_F(BlockAreaCheck, AFarmWithoutACloudModelGoesOnWithoutTheDialog) {
    addBlocks({70.0f, 20.0f});
    // With no farm area passed in and no cloud model to supply one, there is nothing to compare
    // with, so the caller is told to go on.
    EXPECT_TRUE(TfrmBlockArea::Execute("Import Block", block(0), answer(false)));
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(block(0).Area(), 70.0f);
}

TEST_F(BlockAreaCheck, TheSilentPathsOfAKnownFarmArea) {
    struct Row {
        const char* name;
        std::vector<float> areas;
        float farmArea;
        std::vector<float> after;
    };
    const Row rows[] = {
        {"no farm area", {70.0f, 20.0f}, 0.0f, {70.0f, 20.0f}},
        {"one block takes the farm area", {70.0f}, 120.0f, {120.0f}},
        {"120 ha with blocks of 70 and 49.6", {70.0f, 49.6f}, 120.0f, {70.0f, 49.6f}},
        {"8.04 ha with blocks of 5 and 3", {5.0f, 3.0f}, 8.04f, {5.0f, 3.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one plan, so the blocks of the previous row are removed first.
        blocks().ClearWithoutUndo();
        addBlocks(row.areas);
        // The callback would press Cancel and turn the result false, so true together with a count
        // of 0 proves that no dialog was shown. A lone block is given the farm area outright;
        // several blocks are left alone when their sum agrees, as 70 + 49.6 does with 120.
        EXPECT_TRUE(TfrmBlockArea::Execute("Edit Area", block(0), row.farmArea, answer(false)));
        EXPECT_EQ(shown, 0);
        for (std::size_t i = 0; i < row.after.size(); ++i)
            EXPECT_EQ(block(static_cast<int>(i)).Area(), row.after[i]);
    }
}

TEST_F(BlockAreaCheck, AreasThatDisagreeAskAndTheAnswerIsTheDialogsOK) {
    addBlocks({5.0f, 3.0f});
    EXPECT_TRUE(TfrmBlockArea::Execute("New Block", block(0), 10.0f, answer(true)));
    EXPECT_FALSE(TfrmBlockArea::Execute("New Block", block(0), 10.0f, answer(false)));
    // An empty callback is a valid argument and counts as a refusal, so the caller does not go on
    // with areas that disagree.
    EXPECT_FALSE(TfrmBlockArea::Execute("New Block", block(0), 10.0f, {}))
        << "without a way to ask, as Cancel";
    EXPECT_EQ(shown, 2);
    // 5 + 3 = 8, which leaves 2 of the 10 ha to be added.
    EXPECT_EQ(hints[0], "Edit areas, or click on a block name to increase its area by 2.0 ha.");
}

TEST_F(BlockAreaCheck, TheHintHeaderAndOKFollowTheAreasAsTheyAreEdited) {
    addBlocks({5.0f, 3.0f});
    TfrmBlockArea form;
    int changes = 0;
    form.OnHintChanged = [&] { ++changes; };
    form.SetPlan(*farm.Plan(), 10.0f);
    form.SetCaption("Import Block");
    EXPECT_EQ(form.TargetAreaAsString(), "10 ha");
    EXPECT_FALSE(form.OKEnabled());
    EXPECT_EQ(form.Hint(), "Edit areas, or click on a block name to increase its area by 2.0 ha.");
    EXPECT_EQ(form.Header(), "Total farm area should be 10 ha.");

    // The total becomes 5 + 8 = 13, so the hint turns from increasing to reducing by 3.
    edit(form, 1, "8");
    EXPECT_EQ(block(1).Area(), 8.0f);
    EXPECT_EQ(form.Hint(), "Edit areas, or click on a block name to reduce its area by 3.0 ha.");
    // A click on a name lets that block take up the whole difference: 5 - 3 = 2, and 2 + 8 meets
    // the target. The hint then empties and the header changes from the target back to the
    // caption.
    form.BlockNameClick(0);
    EXPECT_EQ(block(0).Area(), 2.0f);
    EXPECT_TRUE(form.OKEnabled());
    EXPECT_EQ(form.Hint(), "");
    EXPECT_EQ(form.Header(), "Import Block");
    EXPECT_GE(changes, 3);
}

TEST_F(BlockAreaCheck, ClickingABlockWhenTheOthersExceedTheTargetSetsItToNought) {
    addBlocks({20.0f, 60.0f});
    TfrmBlockArea form;
    form.SetPlan(*farm.Plan(), 50.0f);
    // The click reaches the grid's data band on a name.
    RAdudIvaruv& grid = form.FairReport1();
    TReportCellDraw clicked(&grid);
    clicked.Col = 0;
    clicked.Row = 0;
    grid.Data().GetOnClick()(grid, clicked);
    // The other block alone has 60 of the 50 ha, so this one would need -10; an area stops at 0.
    // The total is then 60, still 10 over, which the hint reports.
    EXPECT_EQ(block(0).Area(), 0.0f);
    EXPECT_EQ(form.Hint(), "Edit areas, or click on a block name to reduce its area by 10 ha.");
    clicked.Col = 1;
    grid.Data().GetOnClick()(grid, clicked);
    EXPECT_EQ(block(0).Area(), 0.0f) << "only the name fills";
}

TEST_F(BlockAreaCheck, AnAreaThatIsNoNumberIsReportedAndKept) {
    addBlocks({5.0f, 3.0f});
    TfrmBlockArea form;
    form.SetPlan(*farm.Plan(), 10.0f);
    edit(form, 0, "12a");
    // Text that fails to parse leaves the block as it was and produces one message; the next valid
    // entry works as usual.
    EXPECT_EQ(block(0).Area(), 5.0f);
    EXPECT_EQ(messages, std::vector<std::string>{"'12a' is not a valid number."});
    edit(form, 0, "6.5");
    EXPECT_EQ(block(0).Area(), 6.5f);
}

TEST_F(BlockAreaCheck, TheGridShowsBlueNamesAreasByTheTenHectareRuleAndTheTotal) {
    addBlocks({5.0f, 49.6f});
    block(0).SetName("North");
    TfrmBlockArea form;
    form.SetPlan(*farm.Plan(), 60.0f);
    EXPECT_EQ(form.FairReport1().Data().RowCount(), 2);
    const auto name = cell(form, 0, 0);
    EXPECT_EQ(name->Text(), "North");
    EXPECT_EQ(name->TextColor, RGB(0, 0, 255));
    EXPECT_TRUE(name->Underline);
    EXPECT_EQ(name->ColWidth, 3.0);
    EXPECT_EQ(cell(form, 1, 0)->Text(), "5.0");
    EXPECT_EQ(cell(form, 1, 0)->State(), TCellState::csEditable);
    EXPECT_FALSE(cell(form, 1, 0)->Frame.Right.Visible);
    // Precision goes by the size of each value: 5 is shown in tenths, while 49.6 is past 10 ha and
    // is rounded to a whole 50. The total of 54.6 is shown as 55 by the same rule.
    EXPECT_EQ(cell(form, 1, 1)->Text(), "50");
    EXPECT_EQ(cell(form, 2, 1)->Text(), "ha");
    EXPECT_FALSE(cell(form, 2, 1)->Frame.Left.Visible);
    EXPECT_EQ(cell(form, 0, 0, true)->Text(), "Total");
    EXPECT_EQ(cell(form, 1, 0, true)->Text(), "55");
    EXPECT_EQ(cell(form, 1, 0, true)->State(), TCellState::csDisplay);
}

TEST_F(BlockAreaCheck, TheFormIsAsTallAsItsRowsOf20PixelsUpToTheScreenLess45Pixels) {
    addBlocks({5.0f, 3.0f});
    TfrmBlockArea form;
    form.SetPlan(*farm.Plan(), 10.0f);
    // Two blocks and the total, 20 pixels each, and the grid's 3.
    EXPECT_EQ(form.FormHeight(28, 64, 0, 2000), 63 + 28 + 64 + 30);
    addBlocks(std::vector<float>(40, 1.0f));
    // The plan is set again after blocks were added, so that the height is worked out for the new
    // rows.
    form.SetPlan(*farm.Plan(), 10.0f);
    EXPECT_EQ(form.FormHeight(28, 64, 0, 2000), (42 + 1) * 20 + 3 + 28 + 64 + 30);
    // The 985 pixels wanted do not fit, so the height is cut to 700 - 45 = 655. With a screen that
    // starts at -200 the bottom lies at 500, which leaves 455.
    EXPECT_EQ(form.FormHeight(28, 64, 0, 700), 655);
    EXPECT_EQ(form.FormHeight(28, 64, -200, 700), 455) << "the virtual screen's bottom";
}

}  // namespace
}  // namespace verdane::test
