/*
 * Tests the two dialogs that deal with paddocks belonging to no block. The first asks what to do
 * about them and answers with an action number. The second lists them with check boxes and moves
 * the ticked ones into a chosen block. The assignment tests share a fixture that adds three spare
 * paddocks to a plan and fills the dialog for the block North. They follow the ticks through the
 * count and area labels to the OK button, then to the plan, the block and the undo log.
 */
#include "screens/17-dialogs/FAssignPaddocks.h"

#include "../21-pasture/WedgeFixture.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "screens/17-dialogs/FNewPaddock.h"
#include "screens/17-dialogs/LandDialogRunners.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

TEST(NewPaddockDialog, WordsTheCountAndAnswersWithTheButtonPressed) {
    struct Case {
        const char* name;
        int count;
        std::string label;
    };
    const Case cases[] = {
        {"one", 1, "1 paddock is already defined, but not assigned to any block."},
        {"three", 3, "3 paddocks are already defined, but not assigned to any block."},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TfrmNewPaddock dialog;
        dialog.SetCount(row.count);
        // This loop registers no runner, so ShowModal comes straight back and the label can be
        // read.
        dialog.ShowModal();
        EXPECT_EQ(dialog.Label1(), row.label);
    }
    struct Press {
        const char* name;
        // A member pointer lets one loop press different buttons; null means that no button is
        // pressed.
        void (TfrmNewPaddock::*button)();
        int action;
    };
    const Press presses[] = {
        {"new", &TfrmNewPaddock::btnNewClick, 0},
        {"reassign", &TfrmNewPaddock::btnReassignClick, 1},
        {"cancel", &TfrmNewPaddock::btnCancelClick, 2},
        {"close box", nullptr, 2},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.name);
        TfrmNewPaddock dialog;
        dialog.SetCount(2);
        int closed = 0;
        dialog.OnClose = [&closed] { ++closed; };
        // The runner plays the user: it is handed the dialog during ShowModal and presses the
        // row's button, if there is one.
        LandDialogRunnersScope runners({.NewPaddock = [&](TfrmNewPaddock& sender) {
            if (press.button) (sender.*press.button)();
        }});
        dialog.ShowModal();
        // Closing without a button gives 2, the same answer as Cancel, so a caller need not tell
        // the two apart.
        EXPECT_EQ(dialog.Action(), press.action);
        // OnClose is raised by the buttons, once per press; a runner that presses nothing leaves
        // the count at 0.
        EXPECT_EQ(closed, press.button ? 1 : 0);
    }
}

// The wedge fixture's plan with three paddocks in no block; the dialog offers them to North.
class AssignPaddocksTest : public ::testing::Test {
protected:
    AssignPaddocksTest() {
        for (const auto& [name, area] : std::vector<std::pair<std::string, float>>{
                 {"Spare 1", 1.2f}, {"Spare 2", 2.5f}, {"Spare 3", 0.8f}}) {
            // The paddock goes into the plan's own list and not into a block's, which is what
            // makes it unassigned.
            TPaddock& paddock = *fixture.plan().Paddocks().AddPaddock();
            paddock.SetName(name);
            paddock.SetArea(area);
            // Gives the paddock some data beyond name and area, so that a move can be checked for
            // carrying it along.
            paddock.Covers().SetMassOn(fixture.day(5), 2100.0f);
        }
        dialog.SetBlock(fixture.north);
        // Fill comes after the paddocks and the block are in place, because the rows and the
        // caption naming North are made from them.
        dialog.Fill();
    }
    TMenuPanelItem& row(int i) { return dialog.MenuPanel1().GetItem(i); }
    // A click on a row's check box, as the menu panel takes it.
    void tick(int i) {
        // Deselecting first makes the next line a real change from false to true, even for a row
        // that was clicked before. A second tick of the same row therefore unticks it.
        row(i).SetSelected(false);
        row(i).SetSelected(true);
    }
    // Returns names and areas by value, so a list taken before a move or an undo can still be
    // compared after the paddocks themselves have gone.
    std::vector<std::pair<std::string, float>> paddocksOf(const TPaddockList& list) const {
        std::vector<std::pair<std::string, float>> paddocks;
        for (int i = 0; i < list.Count(); ++i)
            paddocks.emplace_back(list.GetPaddock(i)->Name(), list.GetPaddock(i)->Area());
        return paddocks;
    }

    // Declared before the dialog and so destroyed after it, because the dialog's rows point at
    // paddocks of this plan.
    WedgeFixture fixture;
    TfrmAssignPaddocks dialog;
};

TEST_F(AssignPaddocksTest, ListsTheUnassignedPaddocksWithCheckBoxes) {
    EXPECT_EQ(TfrmAssignPaddocks::Caption, "Unassigned Paddocks");
    EXPECT_EQ(dialog.Panel2Caption(), "Select any paddocks that belong to North:");
    ASSERT_EQ(dialog.MenuPanel1().Count(), 3);
    const char* const captions[] = {"Spare 1 (1.2 ha)", "Spare 2 (2.5 ha)", "Spare 3 (0.8 ha)"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(row(i).Caption(), captions[i]);
        EXPECT_TRUE(row(i).CheckBox());
        EXPECT_FALSE(row(i).Checked());
        EXPECT_EQ(row(i).Margin(), 20);
        EXPECT_EQ(row(i).ImageIndex(), 0);
        EXPECT_EQ(row(i).Data, fixture.plan().Paddocks().GetPaddock(i));
    }
    EXPECT_TRUE(dialog.lblCount().empty());
    EXPECT_TRUE(dialog.lblArea().empty());
    // OK starts enabled although nothing is ticked; it is disabled once the last tick has been
    // taken away again.
    EXPECT_TRUE(dialog.OKEnabled());
}

TEST_F(AssignPaddocksTest, TickingCountsAndSumsWholeSquareMetres) {
    tick(0);
    EXPECT_EQ(dialog.lblCount(), "1 paddock selected.");
    EXPECT_EQ(dialog.lblArea(), "(1.2 ha)");
    tick(1);
    EXPECT_EQ(dialog.lblCount(), "2 paddocks selected.");
    // Summed as square metres, 12000 + 25000 = 37000, which reads as 3.7 ha without any float
    // residue.
    EXPECT_EQ(dialog.lblArea(), "(3.7 ha)");
    EXPECT_TRUE(dialog.OKEnabled());
    EXPECT_TRUE(row(1).Checked());
    EXPECT_TRUE(row(1).Bold());
    EXPECT_EQ(row(1).Color(), RGB(255, 255, 224));
    EXPECT_FALSE(row(2).Bold());
    EXPECT_EQ(row(2).Color(), clWhite);
    // Ticking the same two rows again clears them, which must also take back the labels, the bold
    // text and the row colour.
    tick(0);
    tick(1);
    EXPECT_TRUE(dialog.lblCount().empty());
    EXPECT_TRUE(dialog.lblArea().empty());
    EXPECT_FALSE(dialog.OKEnabled());
    EXPECT_FALSE(row(1).Bold());
    EXPECT_EQ(row(1).Color(), clWhite);
}

TEST_F(AssignPaddocksTest, OKMovesTheTickedPaddocksAndOneUndoPutsThemBack) {
    const auto blockBefore = paddocksOf(fixture.north->Paddocks().List());
    const int entries = UndoLog().Count();
    // The moment to undo to. It has to be taken before OK, or the move would not lie after it.
    const double before = UndoNow();
    tick(0);
    tick(2);
    int closed = 0;
    dialog.OnClose = [&closed] { ++closed; };
    dialog.btnOKClick();
    EXPECT_EQ(closed, 1);
    // Moved paddocks are appended behind the block's own, in the order of the list.
    auto expected = blockBefore;
    expected.emplace_back("Spare 1", 1.2f);
    expected.emplace_back("Spare 3", 0.8f);
    EXPECT_EQ(paddocksOf(fixture.north->Paddocks().List()), expected);
    EXPECT_EQ(paddocksOf(fixture.plan().Paddocks()),
              (std::vector<std::pair<std::string, float>>{{"Spare 2", 2.5f}}));
    // Copied whole: the covers came along.
    TPaddock& moved = *fixture.north->Paddocks().GetPaddock(6);
    EXPECT_EQ(moved.Covers().GetMassOn(fixture.day(5)), 2100.0f);
    EXPECT_EQ(moved.Block(), fixture.north);
    // Two paddocks moved make one undo entry, so a single undo brings both back.
    EXPECT_EQ(UndoLog().Count(), entries + 1);

    fixture.plan().Undo(before);
    EXPECT_EQ(paddocksOf(fixture.north->Paddocks().List()), blockBefore);
    // The order matters here too: Spare 1 returns to its place ahead of Spare 2 and not to the
    // end.
    EXPECT_EQ(paddocksOf(fixture.plan().Paddocks()),
              (std::vector<std::pair<std::string, float>>{
                  {"Spare 1", 1.2f}, {"Spare 2", 2.5f}, {"Spare 3", 0.8f}}));
}

TEST_F(AssignPaddocksTest, OKWithNothingTickedAndCancelMoveNothing) {
    const auto blockBefore = paddocksOf(fixture.north->Paddocks().List());
    const int entries = UndoLog().Count();
    // OK is pressed with no row ticked, and then Cancel with one ticked; neither may move a
    // paddock or leave an undo entry.
    dialog.btnOKClick();
    tick(1);
    dialog.btnCancelClick();
    EXPECT_EQ(paddocksOf(fixture.north->Paddocks().List()), blockBefore);
    EXPECT_EQ(fixture.plan().Paddocks().Count(), 3);
    EXPECT_EQ(UndoLog().Count(), entries);
}

}  // namespace
}  // namespace verdane::test
