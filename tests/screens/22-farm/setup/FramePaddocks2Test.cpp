/*
 * Exercises the screen that lists the paddocks of a block, or the unassigned ones of a plan,
 * beside an embedded editor for the selected paddock. Tests set up paddocks directly in the data,
 * show the owning object, then use the screen's commands and compare the list, the selection, the
 * data and the undo log. The screen refreshes itself after its own commands, but changes made
 * behind its back, undo among them, need another show before its captions are read.
 */
#include "screens/22-farm/setup/FramePaddocks2.h"

#include "Common/LifetimeID.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "SetupScreenTestSupport.h"
#include "controls/model/CustomPanel.h"
#include "farm/Blocks.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "screens/17-dialogs/FNewPaddock.h"
#include "screens/17-dialogs/LandDialogRunners.h"
#include "shell/FrameTitle.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Works on the plan's first pastoral block and keeps one view per test. The helpers fetch the
// block and its list anew on each call, so no pointer is held across an undo.
class Paddocks : public SetupFarmTest {
protected:
    TPastoralBlock& block() { return *plan().Blocks().PastoralList().GetPastoralBlock(0); }
    TPaddockList& paddocks() { return block().Paddocks().List(); }
    // The block of that area with paddocks of these areas, "Paddock 1" on.
    void setPaddocks(float blockArea, const std::vector<float>& areas) {
        block().SetArea(blockArea);
        while (paddocks().Count() > 0) paddocks().DeleteItem(0);
        for (float area : areas) {
            // The old paddocks are gone by now and the name is taken before the new one joins the
            // list, so the numbering starts at 1 and runs on without gaps.
            const std::string name = paddocks().UniqueName("Paddock ");
            TPaddock* paddock = paddocks().AddPaddock();
            paddock->SetName(name);
            paddock->SetArea(area);
        }
    }
    TFramePaddocks2& show(TUndoObject& object, bool locked = false) {
        // The lock is set before the refresh, so that the list and the embedded editor are built
        // with it in force.
        m_view.SetLocked(locked);
        m_view.SetSelObject(&object);
        m_view.Refresh();
        return m_view;
    }
    std::vector<std::string> warnings() const {
        std::vector<std::string> found;
        for (int i = 0; i < m_view.PanelWarning().Count(); ++i)
            found.push_back(m_view.PanelWarning().GetWarning(i).Caption);
        return found;
    }
    // Undoes the last entry of the undo log, as the main window's Undo does.
    void undoLast() {
        // Entries are identified by their start time. The farm's data and the log are wound back
        // separately, and both need the same time to stay in step. The log must hold at least one
        // entry.
        const double began = UndoLog().GetItem(UndoLog().Count() - 1).Began();
        m_farm.Undo(began);
        UndoLog().Undo(began);
    }

    TFramePaddocks2 m_view;
};

TEST_F(Paddocks, TheTotalIsComparedWithTheBlockAreaInTenthsOfAHectare) {
    build();
    // Areas are compared after rounding to one decimal. In the first case 24.98 + 24.98 = 49.96
    // rounds to 50.0, which equals the block's area, so no warning appears and the label reads 50.
    // The last case shows 12.34 as 12.3.
    const struct {
        float blockArea;
        std::vector<float> paddocks;
        std::vector<std::string> warnings;
        const char* label;
    } cases[] = {
        {50.0f, {24.98f, 24.98f}, {}, "Total Area: 50 ha"},
        {50.0f,
         {45.0f},
         {"Total paddock area is less than block area (50 ha)."},
         "Total Area: 45 ha"},
        {50.0f,
         {30.0f, 25.0f},
         {"Total paddock area is greater than block area (50 ha)."},
         "Total Area: 55 ha"},
        {12.0f, {12.0f}, {}, "Total Area: 12 ha"},
        {12.34f, {12.34f}, {}, "Total Area: 12.3 ha"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        setPaddocks(c.blockArea, c.paddocks);
        show(block());
        EXPECT_EQ(warnings(), c.warnings);
        EXPECT_EQ(m_view.lblTotalArea(), c.label);
    }
    EXPECT_EQ(m_view.Title().PageName(), "Properties");
    EXPECT_EQ(m_view.HelpPage(), "paddockedit");
    EXPECT_EQ(m_view.Title().UID, 334u);
}

TEST_F(Paddocks, TheListShowsTheBlocksPaddocksAndTheFirstIsSelected) {
    buildStandard();
    show(block());
    // Without this the comparison of names would pass on two empty lists.
    ASSERT_GT(paddocks().Count(), 0);
    std::vector<std::string> names;
    for (int i = 0; i < paddocks().Count(); ++i) names.push_back(paddocks().GetPaddock(i)->Name());
    EXPECT_EQ(m_view.ItemCaptions(), names);
    EXPECT_EQ(m_view.ItemIndex(), 0);
    ASSERT_NE(m_view.Frame(), nullptr);
    EXPECT_EQ(m_view.Frame()->Paddock(), paddocks().GetPaddock(0));
    EXPECT_EQ(m_view.Frame()->Title().PageName(), "Paddock Properties");
    // Selecting another item must move the embedded editor to that paddock, not just the highlight
    // in the list.
    m_view.SelectItem(1);
    EXPECT_EQ(m_view.Frame()->Paddock(), paddocks().GetPaddock(1));
    EXPECT_EQ(m_view.Frame()->edtName.Text, paddocks().GetPaddock(1)->Name());
    // The editor takes hundredths although the total is judged in tenths.
    EXPECT_EQ(m_view.Frame()->edtArea.Decimals, 2);
    // The caption button's height is the window's, handed down as a number.
    SetCaptionButtonHeight(30);
    EXPECT_EQ(m_view.DefaultHeight(), 30 + m_view.PanelBack().Height() + 26);
    EXPECT_EQ(m_view.DefaultWidth(), m_view.PanelBack().Width() + 20);
}

TEST_F(Paddocks, TheEmbeddedScreenEditsThePaddock) {
    build();
    setPaddocks(20.0f, {10.0f, 10.0f});
    show(block());
    // Entries go straight to the paddock: the values are read back from the data below with no
    // refresh or confirmation in between.
    TFramePaddock& frame = *m_view.Frame();
    ASSERT_TRUE(frame.edtName.Enter(std::string("Creek")));
    ASSERT_TRUE(frame.edtArea.Enter(7.25f));
    ASSERT_TRUE(frame.edtAbbrev.Enter(std::string("Ck")));
    ASSERT_TRUE(frame.edtWalkOrder.Enter(3.0f));
    TPaddock& paddock = *paddocks().GetPaddock(0);
    EXPECT_EQ(paddock.Name(), "Creek");
    EXPECT_FLOAT_EQ(paddock.Area(), 7.25f);
    EXPECT_EQ(paddock.Abbrev(), "Ck");
    EXPECT_EQ(paddock.WalkOrder(), 3);
    EXPECT_FALSE(frame.edtWalkOrder.DisplayZero);
}

// Runs through the three commands in turn, checking after each the selection, the wording of the
// log entry and that a single undo takes back just that command.
TEST_F(Paddocks, NewDuplicateAndDeleteEachUndoInOneStep) {
    build();
    setPaddocks(20.0f, {});
    show(block());
    // With nothing to select there is no embedded editor, so Frame() is null and callers must
    // check it.
    EXPECT_EQ(m_view.Frame(), nullptr);
    m_view.NewPaddockClick();
    m_view.NewPaddockClick();
    EXPECT_EQ(m_view.ItemCaptions(), (std::vector<std::string>{"Paddock 1", "Paddock 2"}));
    EXPECT_EQ(m_view.ItemIndex(), 1);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), "Paddock");
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Action(), "Add");
    undoLast();
    // The undo worked on the farm, not through the view, so the list has to be shown again.
    show(block());
    EXPECT_EQ(m_view.ItemCaptions(), (std::vector<std::string>{"Paddock 1"}));

    setPaddocks(20.0f, {5.0f, 5.0f, 5.0f});
    show(block());
    m_view.SelectItem(2);
    TPaddock& third = *paddocks().GetPaddock(2);
    // Kept as text so that it can be compared with the duplicate's: a copy takes over the area but
    // needs a name and an identity of its own.
    const std::string guid = third.LifetimeID().GUID().AsString();
    m_view.DuplicateClick();
    ASSERT_EQ(paddocks().Count(), 4);
    TPaddock& copy = *paddocks().GetPaddock(3);
    EXPECT_EQ(copy.Name(), "Paddock 4");
    EXPECT_FLOAT_EQ(copy.Area(), 5.0f);
    EXPECT_NE(copy.LifetimeID().GUID().AsString(), guid);
    EXPECT_EQ(m_view.SelPaddock(), &copy);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Action(), "Duplicate");
    // A duplicate is logged under the name of the paddock it was made from, whereas a new one is
    // logged simply as "Paddock".
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), "Paddock 3");
    undoLast();
    EXPECT_EQ(paddocks().Count(), 3);

    // Deleting the last selects the new last; deleting the only one removes the embedded screen.
    show(block());
    m_view.SelectItem(2);
    m_view.DeleteClick();
    EXPECT_EQ(m_view.ItemCaptions(), (std::vector<std::string>{"Paddock 1", "Paddock 2"}));
    // Index 2 of three was deleted, so the selection drops to 1, the last one left.
    EXPECT_EQ(m_view.ItemIndex(), 1);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Action(), "Delete");
    undoLast();
    EXPECT_EQ(paddocks().Count(), 3);
    setPaddocks(20.0f, {5.0f});
    show(block());
    m_view.DeleteClick();
    EXPECT_TRUE(m_view.ItemCaptions().empty());
    EXPECT_EQ(m_view.Frame(), nullptr);
}

TEST_F(Paddocks, WithUnassignedPaddocksNewAsksFirst) {
    build();
    setPaddocks(20.0f, {10.0f});
    plan().Paddocks().AddPaddock()->SetName("Loose");
    int answer = 2;
    std::string asked;
    TLandDialogRunners runners;
    runners.NewPaddock = [&answer, &asked](TfrmNewPaddock& form) {
        asked = form.Label1();
        if (answer == 0) form.btnNewClick();
        if (answer == 2) form.btnCancelClick();
    };
    // Replaces the real dialog until the end of the test. The captured variables are declared
    // earlier and so outlive it.
    const LandDialogRunnersScope scope(runners);
    show(block());
    const int entries = UndoLog().Count();
    m_view.NewPaddockClick();
    EXPECT_NE(asked.find("1 paddock is already defined, but not assigned to any block."),
              std::string::npos);
    EXPECT_EQ(paddocks().Count(), 1);
    // Cancelling must leave no trace, not even an empty undo entry; only the accepted request adds
    // one.
    EXPECT_EQ(UndoLog().Count(), entries);
    answer = 0;
    m_view.NewPaddockClick();
    EXPECT_EQ(paddocks().Count(), 2);
    EXPECT_EQ(UndoLog().Count(), entries + 1);
}

TEST_F(Paddocks, AFarmShowsTheWorkingPlansUnassignedPaddocks) {
    build();
    plan().Paddocks().AddPaddock()->SetName("Loose");
    show(m_farm);
    EXPECT_EQ(m_view.Title().PageName(), "Unassigned Paddocks");
    EXPECT_EQ(m_view.ItemCaptions(), std::vector<std::string>{"Loose"});
    // Unassigned paddocks have no block area to be measured against, so no warning is due.
    EXPECT_TRUE(warnings().empty());
    show(plan());
    // Selecting the farm or its plan leads to the same unassigned list.
    EXPECT_EQ(m_view.Paddocks(), &plan().Paddocks());
}

TEST_F(Paddocks, ALockedViewOffersNoCommandAndNoInput) {
    build();
    setPaddocks(20.0f, {10.0f, 10.0f});
    show(block(), true);
    EXPECT_FALSE(m_view.CanAdd());
    EXPECT_FALSE(m_view.CanChange());
    // The commands are called although they are not on offer, because they must themselves do
    // nothing under a lock and not rely on a disabled button.
    m_view.NewPaddockClick();
    m_view.DuplicateClick();
    m_view.DeleteClick();
    EXPECT_EQ(paddocks().Count(), 2);
    ASSERT_NE(m_view.Frame(), nullptr);
    for (const TPropertyField* field : m_view.Frame()->pnlPaddock.Fields)
        EXPECT_FALSE(field->TakesInput()) << field->Caption;
    // The same view is unlocked again, so the lock must not stick to the editor's fields.
    show(block(), false);
    EXPECT_TRUE(m_view.CanChange());
    EXPECT_TRUE(m_view.Frame()->edtName.TakesInput());
}

TEST_F(Paddocks, TheListWidthIsKeptUnderPaddocks) {
    build();
    show(block());
    EXPECT_EQ(m_view.ListWidth(), 150);
    // The width is stored as the splitter moves, not when the view closes: the second view picks
    // up 210 while the first still exists.
    m_view.Splitter1Moved(210);
    TFramePaddocks2 other;
    other.SetSelObject(&block());
    other.Refresh();
    EXPECT_EQ(other.ListWidth(), 210);
    // Widths below 20 are raised to 20, so the list can't be dragged out of sight.
    other.Splitter1Moved(5);
    EXPECT_EQ(other.ListWidth(), 20);
}

}  // namespace
}  // namespace verdane::test
