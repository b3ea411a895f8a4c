/*
 * Drives TFrameWedgeBase through a small derived screen, with scripted dialogs in place of the
 * real ones and a small farm to work on. A test picks a list and calls show(), which binds the
 * farm and fills the list, then runs a command and reads the result back from the list, the
 * selection, the farm and the undo log. The dialogs record what they were asked and can write
 * covers even when they report a cancel, so the tests can tell a command that was never run from
 * one that was rolled back. Availability and plan locks are tested by the state of the menus and
 * by calling the commands anyway.
 */
#include "screens/21-pasture/wedge/FrameWedgeBase.h"

#include "../WedgeFixture.h"
#include "Common/UndoLog.h"
#include "farm/Blocks.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "land/CoverEventList.h"
#include "platform/clock/Clock.h"
#include "shell/FrameClassRegistry.h"
#include "shell/MainDialogs.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A detail screen that records what the base tells it.
class RecordingWedgeDetail : public TFrameDisplay, public WedgePaddockModeDetail {
public:
    // The descriptor is a function-local static, so it has one address for the whole run. The
    // screen keeps that pointer as its detail class and the registration takes the same object.
    static const TFrameDisplayClass& Class() {
        static const TFrameDisplayClass info = MakeFrameDisplayClass<RecordingWedgeDetail>(
            "RecordingWedgeDetail", TFrameDisplay::Class());
        return info;
    }
    const TFrameDisplayClass& ClassType() const override { return Class(); }
    RecordingWedgeDetail() { ++made; }
    void SetPaddockMode(bool on) override { paddockMode = on; }
    bool paddockMode = false;
    // Counts constructions over all instances and tests, since it is static. A test that checks it
    // has to set it to 0 first, because other tests may have made a detail already.
    static inline int made = 0;
};

// A wedge screen of the kind the later pages derive: one filler chosen by the test.
class WedgeListScreen : public TFrameWedgeBase {
public:
    enum class Filler { Blocks, Mobs, SubMobs, Covers };
    // Runs the base's refresh first and then exactly one filler, so calling Refresh() again
    // rebuilds the list from the farm as it is now. Tests rely on this after they change blocks
    // directly.
    void Refresh() override {
        TFrameWedgeBase::Refresh();
        switch (filler) {
            case Filler::Blocks:
                FillBlockList();
                break;
            case Filler::Mobs:
                FillMobList();
                break;
            case Filler::SubMobs:
                FillSubMobList(false);
                break;
            case Filler::Covers:
                FillCoverList();
                break;
        }
    }
    void setIncludeAll(bool on) { FIncludeAll = on; }
    void setDetail(const TFrameDisplayClass* detail) { FSubFrameClass = detail; }
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (int i = 0; i < MenuPanel1().Count(); ++i)
            out.push_back(MenuPanel1().GetItem(i).Caption());
        return out;
    }
    // Ties the list's New entry to NewMob, so that the entry is enabled, disabled and given a hint
    // along with that command. The tests that look at the New entry call this before show().
    void newRunsNewMob() { assignNew(&TFrameWedgeBase::NewMob); }
    PopupMenuEntry& entry(const std::string& caption) { return listEntry(caption); }
    bool deleteEnabled() { return listEntry("Delete").Enabled; }
    bool duplicateEnabled() { return listEntry("Duplicate").Enabled; }
    bool renameEnabled() { return listEntry("Rename").Enabled; }
    Filler filler = Filler::Blocks;
};

// What an import writes: a cover on every paddock of every block on the day, and the plan's
// point of the day. A cancelled dialog may have written it too.
void importCovers(TPlan& plan, std::int32_t day, float mass) {
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        TPaddockList& paddocks = blocks.GetBlock(b)->Paddocks().List();
        for (int p = 0; p < paddocks.Count(); ++p)
            paddocks.GetPaddock(p)->Covers().SetMassOn(day, mass);
    }
    plan.Covers().FindOrCreateOn(day);
}

// Every stored cover point of the plan and its paddocks: the log's owner, the day and the supplied
// reading. (A block's log is not stored: it holds what the model and the paddocks give it.)
std::vector<std::string> coverPoints(TPlan& plan) {
    // Each string joins owner, day and reading, with the plan's points first and then the paddocks
    // in block order. Comparing two such lists therefore catches an added, missing or changed
    // point, and not just a different number of them.
    std::vector<std::string> points;
    auto add = [&points](const std::string& owner, const TCoverLog& log) {
        for (int i = 0; i < log.Count(); ++i)
            points.push_back(owner + " " + std::to_string(log.GetPoint(i)->Date()) + " " +
                             std::to_string(log.GetPoint(i)->Supplied()));
    };
    add("plan", plan.Covers());
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        TPaddockList& paddocks = blocks.GetBlock(b)->Paddocks().List();
        for (int p = 0; p < paddocks.Count(); ++p)
            add(paddocks.GetPaddock(p)->Name(), paddocks.GetPaddock(p)->Covers());
    }
    return points;
}

// The undo log's entries: caption and whether ratified.
std::vector<std::string> undoEntries() {
    // The ratified mark is part of the string, so a comparison also fails when a command leaves
    // the number of entries alone but ratifies one of them, turning "Delete South" into "Delete
    // South (ratified)".
    std::vector<std::string> entries;
    for (int i = 0; i < UndoLog().Count(); ++i)
        entries.push_back(UndoLog().GetItem(i).Caption() +
                          (UndoLog().GetItem(i).Ratified() ? " (ratified)" : ""));
    return entries;
}

// The CSV wizard: records what the base asks of it; when shown it imports, and says so when it
// is to add.
class RecordingCSVWizard : public WedgeCSVCoversWizard, public PersistedWindow {
public:
    // Keeps references to the log and the plan, so both must outlive the wizard. The log belongs
    // to the scripted dialogs because the wizard itself is handed over as a unique_ptr and the
    // test keeps no hold on it.
    RecordingCSVWizard(std::string& log, bool fileChosen, bool adds, TPlan& plan, std::int32_t day)
        : m_log(log), m_fileChosen(fileChosen), m_adds(adds), m_plan(plan), m_day(day) {}
    PersistedWindow& Layout() override { return *this; }
    bool LoadFile() override {
        m_log += "file;";
        return m_fileChosen;
    }
    // Writes the covers before it answers, whatever the answer is. With m_adds false this plays a
    // wizard that was cancelled after it had written, which the command then has to take back.
    bool ShowModal() override {
        m_log += "shown;";
        importCovers(m_plan, m_day, 2250.0f);
        return m_adds;
    }
    // Reading the bounds is what the tests take as saving the layout, hence the word logged here.
    // The method is const but may still append, because m_log is a reference and the string it
    // refers to is not const.
    WindowBounds bounds() const override {
        m_log += "saved;";
        return {10, 20, 640, 480};
    }
    bool isMaximised() const override { return false; }
    void SetBounds(const WindowBounds&) override { m_log += "laid out;"; }
    void setMaximised(bool) override {}

private:
    std::string& m_log;
    bool m_fileChosen;
    bool m_adds;
    TPlan& m_plan;
    std::int32_t m_day;
};

// Answers the dialogs as the test says.
class ScriptedWedgeDialogs : public WedgeBaseDialogs {
public:
    bool Holds(TWedgeDialog dialog) const override { return held.count(dialog) != 0; }
    // An empty choice stands for a cancelled dialog. The call is counted and the position recorded
    // either way, so a test can tell a cancelled dialog from one that was never opened.
    std::optional<TWedgeNewMobChoice> NewMob(TCalendar&, int left, int top) override {
        ++newMobCalls;
        newMobAt = {left, top};
        return newMob;
    }
    // Counts the call before anything else, as the other import dialogs do. On confirmation it
    // returns the plan's own point for the day, and null means cancelled, although the plan has
    // been written to by then.
    TCoverPoint* CDax(TPlan& plan, std::int32_t date) override {
        ++importCalls;
        cdaxDate = date;
        if (!cdaxConfirms) {
            // A dialog that wrote before it was cancelled.
            plan.Covers().FindOrCreateOn(date)->SetMass(1999.0f);
            return nullptr;
        }
        TCoverPoint* point = plan.Covers().FindOrCreateOn(date);
        point->SetMass(2100.0f);
        return point;
    }
    // The plate meter and the feed reader import whether they then add or are cancelled.
    bool PlateMeter(TPlan& plan, std::int32_t date) override {
        ++importCalls;
        plateDate = date;
        importCovers(plan, date, 2150.0f);
        return plateAdds;
    }
    std::unique_ptr<WedgeCSVCoversWizard> CSVCovers(TPlan& plan, std::int32_t date) override {
        ++importCalls;
        csvDate = date;
        // The call has already been counted here, so a missing wizard still shows as one import
        // attempt. Null differs from a wizard whose file choice was cancelled, which gets as far
        // as LoadFile().
        if (!csvWizardMade) return nullptr;
        return std::make_unique<RecordingCSVWizard>(wizardLog, csvFileChosen, csvAdds, plan, date);
    }
    // Unlike the other imports this one is given no day, so the day comes from feedReaderDate.
    // Tests that look for the imported covers set it before they run the command.
    bool FeedReader(TPlan& plan) override {
        ++importCalls;
        ++feedReaderCalls;
        importCovers(plan, feedReaderDate, 2400.0f);
        return feedReaderAdds;
    }
    // The caption and prompt are recorded even when the box is cancelled. Without an answer the
    // value is left as it came in and false is returned.
    bool InputQuery(const std::string& caption, const std::string& prompt,
                    std::string& value) override {
        queryCaption = caption;
        queryPrompt = prompt;
        if (!answer) return false;
        value = *answer;
        return true;
    }

    // Every dialog is held by default, so a test that says nothing about availability finds all
    // commands enabled. Tests of missing dialogs replace or clear this set and then have the
    // screen work out its buttons again.
    std::set<TWedgeDialog> held = {TWedgeDialog::wdNewMob,     TWedgeDialog::wdCDax,
                                   TWedgeDialog::wdPlateMeter, TWedgeDialog::wdCSVCovers,
                                   TWedgeDialog::wdFeedReader, TWedgeDialog::wdInputQuery};
    std::optional<TWedgeNewMobChoice> newMob;
    int newMobCalls = 0;
    TPoint newMobAt;
    int importCalls = 0;
    // The defaults differ: this dialog confirms unless told otherwise, while the plate meter, the
    // wizard and the feed reader report that they added nothing until a test sets their flags.
    bool cdaxConfirms = true;
    std::int32_t cdaxDate = 0;
    std::int32_t plateDate = 0;
    bool plateAdds = false;
    std::int32_t csvDate = 0;
    bool csvWizardMade = true;
    bool csvFileChosen = false;
    bool csvAdds = false;
    std::string wizardLog;
    int feedReaderCalls = 0;
    std::int32_t feedReaderDate = 0;
    bool feedReaderAdds = false;
    std::optional<std::string> answer;
    std::string queryCaption;
    std::string queryPrompt;
};

class FrameWedgeBaseTest : public ::testing::Test {
protected:
    FrameWedgeBaseTest() : scope(dialogs) {}

    // The filler and the farm must be set before Refresh(), which reads both. Calling show() again
    // with another filler reuses the same screen, so one test can go through several lists.
    void show(WedgeListScreen::Filler filler) {
        screen.filler = filler;
        screen.SetSelObject(&fixture.home());
        screen.Refresh();
    }
    // The entry the window writes when it opens the page, ratified once something changed.
    void pageOpened() {
        UndoLog().Add("", "Covers", fixture.home().Name());
        UndoLog().Ratify();
    }
    // Undoes the farm to the last entry of the undo log.
    void undoLastEntry() {
        // The check keeps the index below from becoming -1 on an empty log. The undo goes to the
        // farm and not to the screen, so a test that goes on using the screen calls Refresh() or
        // AfterUndo() itself.
        ASSERT_GT(UndoLog().Count(), 0);
        fixture.home().Undo(UndoLog().GetItem(UndoLog().Count() - 1).Began());
    }
    // Counts the plan's own points only. Points held by the paddocks are seen through
    // coverPoints().
    int pointCount() { return fixture.plan().Covers().Count(); }
    TPastoralBlockList& blocks() { return fixture.plan().Blocks().PastoralList(); }
    TMobList& mobs() { return fixture.mob->ParentList() ? *fixture.mob->ParentList() : *mobList(); }
    TMobList* mobList() { return &fixture.farm.enterprise().Mobs(); }

    // The order of these members matters. They are built from top to bottom and destroyed from
    // bottom to top, so the dialogs exist before the scope takes them, and the screen is gone
    // before the dialogs and the farm it refers to.
    WedgeFixture fixture;
    ScriptedWedgeDialogs dialogs;
    WedgeBaseDialogsScope scope;
    WedgeListScreen screen;
};

TEST(FrameWedgeBaseClasses, TheBaseAndTheDayViewsAreRegistered) {
    ScratchSettings settings;
    for (const char* name :
         {"TFrameWedgeBase", "TFrameWedgeDay1", "TFrameWedgeDay2", "TFrameWedgeDay3"}) {
        SCOPED_TRACE(name);
        const TFrameDisplayClass* found = FindFrameDisplayClass(name);
        ASSERT_NE(found, nullptr);
        ASSERT_TRUE(static_cast<bool>(found->Create));
        // An instance is made and asked for its own class, so a registration whose creator builds
        // some other class fails here. Finding the descriptor by name would not show that.
        EXPECT_EQ(found->Create()->ClassType().ClassName, name);
    }
}

TEST_F(FrameWedgeBaseTest, AllBlocksComesFirstOnlyWithTwoBlocksAndSelectsThePlan) {
    screen.setIncludeAll(true);
    show(WedgeListScreen::Filler::Blocks);
    ASSERT_EQ(screen.captions(), (std::vector<std::string>{"All Blocks", "North", "South"}));
    EXPECT_EQ(screen.MenuPanel1().GetItem(1).SubCaption(),
              "(" + fixture.north->AreaAsString() + ")");
    EXPECT_EQ(screen.MenuPanel1().GetItem(0).SubCaption(), "");
    // The "All Blocks" entry stands for the plan itself, and as the first entry it is the one
    // selected after filling. It has no area in brackets, unlike the blocks below it.
    EXPECT_EQ(screen.SubObject(), &fixture.plan());
    EXPECT_EQ(WedgeLastSelected().Plan, &fixture.plan());

    // Removes South from the list directly, without the screen's command. With one block left the
    // refresh drops the "All Blocks" entry, and the selection moves from the plan to North.
    blocks().DeleteItem(1);
    screen.Refresh();
    EXPECT_EQ(screen.captions(), (std::vector<std::string>{"North"}));
    EXPECT_EQ(screen.SubObject(), fixture.north);
}

TEST_F(FrameWedgeBaseTest, FillersListTheirKindsAndKeepTheSelection) {
    show(WedgeListScreen::Filler::Mobs);
    EXPECT_EQ(screen.captions(), (std::vector<std::string>{"Herd"}));
    EXPECT_EQ(screen.MenuPanel1().GetItem(0).ImageIndex(), 5);

    show(WedgeListScreen::Filler::SubMobs);
    // One mob gives two entries here, and the second carries the mob's Dries object as its data.
    ASSERT_EQ(screen.MenuPanel1().Count(), 2);
    EXPECT_EQ(screen.MenuPanel1().GetItem(1).Data, &fixture.mob->Wedge().Dries());

    show(WedgeListScreen::Filler::Covers);
    ASSERT_EQ(screen.MenuPanel1().Count(), pointCount());
    EXPECT_EQ(screen.MenuPanel1().GetItem(0).Caption(),
              fixture.plan().Covers().GetPoint(0)->Caption());

    show(WedgeListScreen::Filler::Blocks);
    // Selecting in the menu changes SubObject() as a click would. The refresh that follows fills
    // the list anew, and South must still be the selected object and its entry still marked.
    screen.MenuPanel1().GetItem(1).SetSelected(true);
    ASSERT_EQ(screen.SubObject(), fixture.south);
    screen.Refresh();
    EXPECT_EQ(screen.SubObject(), fixture.south);
    EXPECT_TRUE(screen.MenuPanel1().GetItem(1).Selected());
}

TEST_F(FrameWedgeBaseTest, AnEmptyListHidesTheDetailAndDisablesDeleteAndDuplicate) {
    screen.setDetail(&RecordingWedgeDetail::Class());
    show(WedgeListScreen::Filler::Blocks);
    ASSERT_TRUE(screen.ClientVisible());
    ASSERT_TRUE(screen.deleteEnabled());
    // The higher index goes first. Deleting block 0 first would move South down to 0 and leave
    // nothing at index 1.
    blocks().DeleteItem(1);
    blocks().DeleteItem(0);
    screen.Refresh();
    EXPECT_EQ(screen.MenuPanel1().Count(), 0);
    EXPECT_EQ(screen.SubObject(), nullptr);
    EXPECT_FALSE(screen.ClientVisible());
    // Two separate effects are checked: the client area is hidden, and the screen also no longer
    // has a detail frame.
    EXPECT_EQ(screen.Frame(), nullptr);
    EXPECT_FALSE(screen.deleteEnabled());
    EXPECT_FALSE(screen.duplicateEnabled());
    EXPECT_FALSE(screen.pnlToolBarBlock().Delete.Enabled());
}

TEST_F(FrameWedgeBaseTest, TheDetailIsMadeOnceInPaddockModeAndTakesTheLock) {
    RecordingWedgeDetail::made = 0;
    FrameDisplayClassRegistration registration(RecordingWedgeDetail::Class());
    screen.setDetail(&RecordingWedgeDetail::Class());
    show(WedgeListScreen::Filler::Blocks);
    auto* detail = dynamic_cast<RecordingWedgeDetail*>(screen.Frame());
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->paddockMode);
    EXPECT_EQ(detail->SelObject(), fixture.north);
    EXPECT_FALSE(detail->Locked());
    EXPECT_EQ(WedgeLastSelected().Block, fixture.north);

    // The lock is set between two selections. The detail was given North unlocked, and the
    // selection of South passes it both the new object and the lock, while the count of 1 shows
    // that the same detail was used again.
    fixture.plan().SetLocked(true);
    screen.SetSubObject(fixture.south);
    EXPECT_EQ(screen.Frame(), detail);
    EXPECT_EQ(RecordingWedgeDetail::made, 1);
    EXPECT_EQ(detail->SelObject(), fixture.south);
    EXPECT_TRUE(detail->Locked());
}

TEST_F(FrameWedgeBaseTest, AnObjectOfAnotherPlanIsTakenAsNone) {
    WedgeFixture other;
    show(WedgeListScreen::Filler::Blocks);
    // The other fixture has its own plan, so its North is foreign to this screen although it has
    // the same name. The previous selection is not kept: the result is null.
    screen.SetSubObject(other.north);
    EXPECT_EQ(screen.SubObject(), nullptr);
    // A screen without a farm has no plan to compare with, so it also takes every block offered
    // here as none.
    WedgeListScreen unbound;
    unbound.SetSubObject(fixture.north);
    EXPECT_EQ(unbound.SubObject(), nullptr);
}

TEST_F(FrameWedgeBaseTest, AfterAnUndoThatRemovesTheSelectedObjectNothingIsSelected) {
    show(WedgeListScreen::Filler::Blocks);
    screen.NewBlock();
    TUndoObject* added = screen.SubObject();
    ASSERT_EQ(blocks().Count(), 3);
    // Confirms that the new block was selected on being added, at index 2 after North and South.
    // Without this, an empty selection at the end would prove nothing.
    ASSERT_EQ(added, blocks().GetBlock(2));
    undoLastEntry();
    ASSERT_EQ(blocks().Count(), 2);
    // undoLastEntry() changes the farm only, so the screen has to be told. AfterUndo() finds that
    // the selected block is no longer in the plan and selects nothing, not a neighbour.
    screen.AfterUndo();
    EXPECT_EQ(screen.SubObject(), nullptr);
}

TEST_F(FrameWedgeBaseTest, DeletingTheLastItemSelectsTheNewLastAndUndoBringsItBack) {
    show(WedgeListScreen::Filler::Blocks);
    screen.SetSubObject(fixture.south);
    screen.DeleteItem();
    EXPECT_EQ(blocks().Count(), 1);
    // South was at index 1 and only index 0 is left, so the selection falls back to the new last
    // block.
    EXPECT_EQ(screen.SubObject(), fixture.north);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Delete South");
    undoLastEntry();
    EXPECT_EQ(blocks().Count(), 2);

    screen.Refresh();
    screen.SetSubObject(fixture.north);
    screen.DeleteItem();
    // The remaining block is fetched from the list by index and not through fixture.south, because
    // that block has been deleted and brought back by the undo since the fixture was built.
    screen.SetSubObject(blocks().GetBlock(0));
    screen.DeleteItem();
    EXPECT_EQ(blocks().Count(), 0);
    EXPECT_EQ(screen.SubObject(), nullptr);
}

TEST_F(FrameWedgeBaseTest, DeletingASubMobDeletesItsMobAndSelectsTheNextMobsDries) {
    TDairy& second = fixture.farm.mob("Heifers", 0.0f, 40.0f);
    show(WedgeListScreen::Filler::SubMobs);
    screen.SetSubObject(&fixture.mob->Wedge().Milkers());
    screen.DeleteItem();
    ASSERT_EQ(mobList()->Count(), 1);
    // The item deleted was the first mob's Milkers, yet the whole mob is gone and the selection
    // lands on the Dries of the mob that follows, not on its Milkers.
    EXPECT_EQ(screen.SubObject(), &second.Wedge().Dries());
}

TEST_F(FrameWedgeBaseTest, DeletingACoverPointRemovesItsDayAndUndoes) {
    show(WedgeListScreen::Filler::Covers);
    const int before = pointCount();
    ASSERT_GT(before, 0);
    TCoverPoint* point = fixture.plan().Covers().GetByDate(fixture.day(5));
    ASSERT_NE(point, nullptr);
    screen.SetSubObject(point);
    screen.DeleteItem();
    // Deleting the plan's point clears the day on the paddocks as well. The undo has to bring back
    // both, including the paddock's reading of 2300, and not just the plan's point.
    EXPECT_FALSE(fixture.plan().Covers().GetAnyOn(fixture.day(5)));
    EXPECT_FALSE(fixture.northPaddocks[0]->Covers().GetAnyOn(fixture.day(5)));
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Action(), "Delete");
    undoLastEntry();
    EXPECT_TRUE(fixture.plan().Covers().GetAnyOn(fixture.day(5)));
    EXPECT_FLOAT_EQ(fixture.northPaddocks[0]->Covers().GetMassOn(fixture.day(5)), 2300.0f);
}

TEST_F(FrameWedgeBaseTest, DuplicatingAMobGivesAUniqueCopyInItsEnterprise) {
    show(WedgeListScreen::Filler::SubMobs);
    // The original's link is cleared before copying, and the copy is then expected to have none
    // either.
    fixture.mob->SetOtherMob(nullptr);
    screen.SetSubObject(&fixture.mob->Wedge().Dries());
    screen.DuplicateItem();
    ASSERT_EQ(mobList()->Count(), 2);
    TMob* copy = mobList()->GetMob(1);
    const std::int32_t first = fixture.home().FarmCal()->Run()->Start1Code();
    // Mob names are kept by month, so the copy's name is read for the first month of the run.
    // "Herd" is taken by the original, which makes the copy "Herd 2". The copy is made from the
    // Dries entry, but its Milkers become the selection.
    EXPECT_EQ(copy->Names().GetMostRecent(first), "Herd 2");
    EXPECT_EQ(copy->OpenState(), TOpenState::osNone);
    EXPECT_EQ(copy->OtherMob(), nullptr);
    EXPECT_EQ(screen.SubObject(), &copy->Wedge().Milkers());
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(),
              "Duplicate " + fixture.mob->Wedge().Dries().Name());
}

TEST_F(FrameWedgeBaseTest, DuplicatingABlockNamesTheCopyUniquely) {
    show(WedgeListScreen::Filler::Blocks);
    screen.SetSubObject(fixture.north);
    // The expected name is worked out before the command runs. Afterwards the copy already uses
    // it, and UniqueName() would have to find another.
    const std::string unique = blocks().UniqueName("North");
    screen.DuplicateItem();
    ASSERT_EQ(blocks().Count(), 3);
    EXPECT_EQ(screen.SubObject(), blocks().GetBlock(2));
    EXPECT_EQ(blocks().GetBlock(2)->Name(), unique);
    EXPECT_EQ(blocks().GetBlock(2)->Paddocks().List().Count(), 6);
}

TEST_F(FrameWedgeBaseTest, RenamingAMobNamesItsFirstRunMonthAndUndoes) {
    show(WedgeListScreen::Filler::Mobs);
    dialogs.answer = "Milkers";
    screen.SetSubObject(fixture.mob);
    screen.itmRenameClick();
    EXPECT_EQ(dialogs.queryCaption, "Rename");
    EXPECT_EQ(dialogs.queryPrompt, "Enter New Name for Herd");
    const std::int32_t first = fixture.home().FarmCal()->Run()->Start1Code();
    // Reads the entry stored for exactly the first run month, to show that the rename was written
    // there and that the undo put "Herd" back in the same place.
    EXPECT_EQ(fixture.mob->Names().GetByCode(first), "Milkers");
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Rename Herd");
    undoLastEntry();
    EXPECT_EQ(fixture.mob->Names().GetByCode(first), "Herd");

    show(WedgeListScreen::Filler::Blocks);
    screen.SetSubObject(fixture.south);
    dialogs.answer = "Lower";
    screen.itmRenameClick();
    EXPECT_EQ(fixture.south->Name(), "Lower");
    // With no answer the box counts as cancelled, and the block keeps the name from the rename
    // before.
    dialogs.answer.reset();
    screen.itmRenameClick();
    EXPECT_EQ(fixture.south->Name(), "Lower");
}

TEST_F(FrameWedgeBaseTest, NewMobIsADairyMobOfTheFirstEnterpriseNamedForTheFirstMonth) {
    show(WedgeListScreen::Filler::Mobs);
    screen.NewMobButtonLeft = 40;
    screen.NewMobButtonTop = 60;
    // No choice has been scripted yet, so this call is a cancelled dialog and the farm keeps its
    // single mob.
    screen.NewMob();
    EXPECT_EQ(mobList()->Count(), 1);

    // The choice asks for the name "Herd", which the existing mob has, so the new one becomes
    // "Herd 2". The other values are expected to reach the mob unchanged: the sex, not mixed age,
    // and a start age of 20.
    dialogs.newMob = TWedgeNewMobChoice{TSexType::sxDairyHeifer, false, 20, "Herd"};
    screen.NewMob();
    ASSERT_EQ(mobList()->Count(), 2);
    TMob* added = mobList()->GetMob(1);
    const std::int32_t first = fixture.home().FarmCal()->Run()->Start1Code();
    EXPECT_EQ(added->Names().GetMostRecent(first), "Herd 2");
    EXPECT_TRUE(added->WedgeNumbers());
    EXPECT_FALSE(added->MixedAge());
    EXPECT_EQ(added->StartAge(), 20);
    EXPECT_EQ(added->MobClass().Sex().Sex(), TSexType::sxDairyHeifer);
    EXPECT_EQ(screen.SubObject(), added);
    EXPECT_EQ(dialogs.newMobAt, (TPoint{40, 60}));
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Add Mob");
}

TEST_F(FrameWedgeBaseTest, DefaultCoverDatesSkipTakenDaysWithinTheirBounds) {
    const std::int32_t start = fixture.farm.start();
    const std::int32_t end = fixture.farm.end();
    struct Row {
        const char* name;
        std::int32_t today;
        std::vector<std::int32_t> taken;
        bool bounded;
        std::int32_t expected;
    };
    // The search starts at today, moved into the run, and goes forward past taken days: with start
    // + 40 and start + 41 taken it gives start + 42. A day before the run becomes the start in
    // both modes. Only the bounded mode pulls a day after the run back to the end, while the
    // unbounded one keeps end + 30.
    const Row rows[] = {
        {"points today and tomorrow", start + 40, {start + 40, start + 41}, true, start + 42},
        {"before the run", start - 30, {}, true, start},
        {"before the run, start taken", start - 30, {start}, false, start + 1},
        {"import after the run", end + 30, {}, true, end},
        {"manual entry after the run", end + 30, {}, false, end + 30},
    };
    show(WedgeListScreen::Filler::Covers);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (std::int32_t taken : row.taken) fixture.plan().Covers().FindOrCreateOn(taken);
        // The half puts the clock at midday. The expected dates are whole days, so the time of day
        // has to be dropped.
        ClockOverride clock(row.today + 0.5);
        EXPECT_EQ(screen.DefaultCoverDate(row.bounded), row.expected);
        // Takes the row's points out again, so that they do not count as taken days for the rows
        // that follow.
        for (std::int32_t taken : row.taken) fixture.plan().Covers().DeleteByDate(taken, false);
    }
}

TEST_F(FrameWedgeBaseTest, ManualAndMeterCoverCommands) {
    show(WedgeListScreen::Filler::Covers);
    const std::int32_t today = fixture.day(40);
    ClockOverride clock(today + 0.25);
    screen.NewManualEvent();
    auto* point = dynamic_cast<TCoverPoint*>(screen.SubObject());
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->Date(), today);
    EXPECT_TRUE(point->Event()->NewlyCreated());
    EXPECT_EQ(point->Event()->Method(), TCoverMethod2::cmVisual);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Add Cover Event");

    // The manual entry has just taken day 40, so this command is offered day 41.
    screen.NewCDAXEvent();
    EXPECT_EQ(dialogs.cdaxDate, today + 1);
    ASSERT_NE(screen.SubObject(), nullptr);
    EXPECT_EQ(dynamic_cast<TCoverPoint*>(screen.SubObject())->Date(), today + 1);

    const int before = pointCount();
    dialogs.cdaxConfirms = false;
    screen.NewCDAXEvent();
    EXPECT_EQ(pointCount(), before);
    EXPECT_FALSE(fixture.plan().Covers().GetAnyOn(today + 2));

    // The cancelled import before this wrote to day 42 and was taken back. The plate meter being
    // offered day 42 again confirms that the day is free.
    screen.NewPlateMeterEvent();
    EXPECT_EQ(dialogs.plateDate, today + 2);
    screen.NewFeedReaderEvent();
    EXPECT_EQ(dialogs.feedReaderCalls, 1);
}

TEST_F(FrameWedgeBaseTest, TheCSVWizardShowsOnlyOnceAFileIsChosenAndKeepsItsLayout) {
    show(WedgeListScreen::Filler::Covers);
    ClockOverride clock(fixture.day(30) + 0.5);
    screen.NewCSVEvent();
    EXPECT_EQ(dialogs.csvDate, fixture.day(30));
    // Without a file the wizard is never shown, but its layout is still read back and kept.
    EXPECT_EQ(dialogs.wizardLog.find("shown;"), std::string::npos);
    EXPECT_NE(dialogs.wizardLog.find("file;"), std::string::npos);
    EXPECT_NE(dialogs.wizardLog.find("saved;"), std::string::npos);
    // Clears the log so that the searches below can match only the second run. Looking for
    // "file;shown;" as one piece also proves the order, with nothing logged between the two.
    dialogs.wizardLog.clear();
    dialogs.csvFileChosen = true;
    dialogs.csvAdds = true;
    screen.NewCSVEvent();
    EXPECT_NE(dialogs.wizardLog.find("file;shown;"), std::string::npos);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Caption(), "Add Cover CSV Import");
}

TEST_F(FrameWedgeBaseTest, AFeedReaderImportThatAddsCoversIsOneUndoStepThatTakesThemAll) {
    show(WedgeListScreen::Filler::Covers);
    pageOpened();
    const std::vector<std::string> before = coverPoints(fixture.plan());
    const int entries = UndoLog().Count();
    const std::int32_t day = fixture.day(45);
    dialogs.feedReaderDate = day;
    dialogs.feedReaderAdds = true;
    screen.NewFeedReaderEvent();
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    // The old count is also the index of the one entry added. The checks on the first North
    // paddock and the last South one show that the import reached both blocks before the single
    // undo removes everything.
    EXPECT_EQ(UndoLog().GetItem(entries).Caption(), "Add Feed Reader Cover Event");
    EXPECT_TRUE(fixture.plan().Covers().GetAnyOn(day));
    EXPECT_FLOAT_EQ(fixture.northPaddocks[0]->Covers().GetMassOn(day), 2400.0f);
    EXPECT_FLOAT_EQ(fixture.southPaddocks[5]->Covers().GetMassOn(day), 2400.0f);
    undoLastEntry();
    EXPECT_EQ(coverPoints(fixture.plan()), before);
}

// A dialog that adds nothing, also one that wrote before it was cancelled, leaves no undo step:
// the plan and the undo log are as before the command.
TEST_F(FrameWedgeBaseTest, AnImportThatAddsNothingLeavesThePlanAndTheUndoLogAsBefore) {
    struct Row {
        const char* name;
        std::function<void(ScriptedWedgeDialogs&)> script;
        void (TFrameWedgeBase::*command)();
    };
    // The scripts share one dialogs object and their settings stay on from row to row. The
    // cancelled wizard therefore has to come before the row without a wizard, which leaves
    // csvWizardMade false.
    const Row rows[] = {
        {"feed reader cancelled", [](ScriptedWedgeDialogs& d) { d.feedReaderAdds = false; },
         &TFrameWedgeBase::NewFeedReaderEvent},
        {"plate meter added nothing", [](ScriptedWedgeDialogs& d) { d.plateAdds = false; },
         &TFrameWedgeBase::NewPlateMeterEvent},
        {"CSV file choice cancelled", [](ScriptedWedgeDialogs& d) { d.csvFileChosen = false; },
         &TFrameWedgeBase::NewCSVEvent},
        {"CSV wizard cancelled",
         [](ScriptedWedgeDialogs& d) {
             d.csvFileChosen = true;
             d.csvAdds = false;
         },
         &TFrameWedgeBase::NewCSVEvent},
        {"no CSV wizard", [](ScriptedWedgeDialogs& d) { d.csvWizardMade = false; },
         &TFrameWedgeBase::NewCSVEvent},
        {"C-Dax cancelled", [](ScriptedWedgeDialogs& d) { d.cdaxConfirms = false; },
         &TFrameWedgeBase::NewCDAXEvent},
    };
    show(WedgeListScreen::Filler::Covers);
    ClockOverride clock(fixture.day(30) + 0.5);
    dialogs.feedReaderDate = fixture.day(31);
    pageOpened();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.script(dialogs);
        const std::vector<std::string> points = coverPoints(fixture.plan());
        const std::vector<std::string> entries = undoEntries();
        const int calls = dialogs.importCalls;
        (screen.*row.command)();
        // Proves that the dialog was really asked. Without it, a command that did nothing at all
        // would also leave the points and the undo entries unchanged.
        EXPECT_EQ(dialogs.importCalls, calls + 1);
        EXPECT_EQ(coverPoints(fixture.plan()), points);
        EXPECT_EQ(undoEntries(), entries);
    }
}

TEST_F(FrameWedgeBaseTest, ACommandWhoseDialogIsMissingIsDisabledWithItsHint) {
    dialogs.held = {TWedgeDialog::wdInputQuery, TWedgeDialog::wdFeedReader};
    screen.newRunsNewMob();
    show(WedgeListScreen::Filler::Mobs);
    PopupMenuModel& menu = screen.mnuNewEvent();
    struct Row {
        const char* name;
        bool enabled;
        std::string hint;
        bool expectedEnabled;
        std::string expectedHint;
    };
    // The states are copied when the rows are built, so show() has to come first. Only the rename
    // box and the feed reader are held here. Manual entry needs no dialog and stays enabled, and
    // an enabled menu entry has an empty hint while the toolbar button keeps its usual one.
    const Row rows[] = {
        {"New Mob", screen.pnlToolBarMob().Wide.Enabled(), screen.pnlToolBarMob().Wide.Hint(),
         false, "The new mob dialog (TfrmWedgeNewMob) is not available in this version."},
        {"New", screen.entry("New").Enabled, screen.entry("New").Hint, false,
         "The new mob dialog (TfrmWedgeNewMob) is not available in this version."},
        {"C-Dax Pasture Meter...", menu.Item(0).Enabled, menu.Item(0).Hint, false,
         "The C-Dax import dialog (TfrmCDax) is not available in this version."},
        {"F400 Plate Meter...", menu.Item(1).Enabled, menu.Item(1).Hint, false,
         "The plate-meter import dialog (TfrmPlateMeter) is not available in this version."},
        {"Feed Reader...", menu.Item(2).Enabled, menu.Item(2).Hint, true, ""},
        {"CSV File Import...", menu.Item(3).Enabled, menu.Item(3).Hint, false,
         "The CSV cover wizard (TfrmCSVCovers) is not available in this version."},
        {"Manual Entry", menu.Item(4).Enabled, menu.Item(4).Hint, true, ""},
        {"Rename", screen.entry("Rename").Enabled, screen.entry("Rename").Hint, true, ""},
        {"New Cover", screen.pnlToolBarEvent().Wide.Enabled(), screen.pnlToolBarEvent().Wide.Hint(),
         true, "New Cover Measurement"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.enabled, row.expectedEnabled);
        EXPECT_EQ(row.hint, row.expectedHint);
    }

    // Called anyway, the commands of missing dialogs ask nothing and change nothing.
    dialogs.newMob = TWedgeNewMobChoice{TSexType::sxDairyHeifer, true, 0, "New"};
    const int entries = UndoLog().Count();
    screen.NewMob();
    screen.NewCDAXEvent();
    screen.NewPlateMeterEvent();
    screen.NewCSVEvent();
    EXPECT_EQ(dialogs.newMobCalls, 0);
    EXPECT_EQ(dialogs.importCalls, 0);
    EXPECT_EQ(mobList()->Count(), 1);
    EXPECT_EQ(UndoLog().Count(), entries);

    dialogs.held.clear();
    // Changing the held set does not touch the screen, so EnableButtons() is called to work out
    // the entries and hints again.
    screen.EnableButtons();
    EXPECT_FALSE(screen.renameEnabled());
    EXPECT_EQ(screen.entry("Rename").Hint,
              "The rename box (InputQuery) is not available in this version.");
    dialogs.answer = "Milkers";
    screen.itmRenameClick();
    // The box records its caption whenever it is asked, so the empty caption shows that it was not
    // opened. The scripted answer would otherwise have renamed the mob.
    EXPECT_EQ(dialogs.queryCaption, "");
    EXPECT_EQ(fixture.mob->Name(), "Herd");

    dialogs.held = {TWedgeDialog::wdNewMob, TWedgeDialog::wdCDax};
    screen.EnableButtons();
    EXPECT_TRUE(screen.pnlToolBarMob().Wide.Enabled());
    EXPECT_EQ(screen.pnlToolBarMob().Wide.Hint(), "New Mob");
    EXPECT_TRUE(screen.entry("New").Enabled);
    EXPECT_EQ(screen.entry("New").Hint, "");
    EXPECT_TRUE(menu.Item(0).Enabled);
    EXPECT_EQ(menu.Item(0).Hint, "");
    // The choice scripted earlier is still in place, so once the dialog is held again the same
    // command adds the second mob.
    screen.NewMob();
    EXPECT_EQ(mobList()->Count(), 2);
}

TEST_F(FrameWedgeBaseTest, TheTwoHiddenNewCoverEntriesStayHiddenWhateverIsHeld) {
    // Copied first, because the loop overwrites dialogs.held.
    const std::set<TWedgeDialog> everything = dialogs.held;
    // Tries all dialogs, none, and just the two that belong to the hidden entries, so neither
    // holding nor lacking a dialog may bring its entry into view.
    const std::set<TWedgeDialog> helds[] = {
        everything, {}, {TWedgeDialog::wdFeedReader, TWedgeDialog::wdPlateMeter}};
    for (const std::set<TWedgeDialog>& held : helds) {
        SCOPED_TRACE(held.size());
        dialogs.held = held;
        show(WedgeListScreen::Filler::Covers);
        EXPECT_FALSE(screen.mnuNewEvent().Item(1).Visible);
        EXPECT_FALSE(screen.mnuNewEvent().Item(2).Visible);
        EXPECT_TRUE(screen.mnuNewEvent().Item(0).Visible);
    }
    // Hidden, the feed reader's command still works when called.
    dialogs.feedReaderDate = fixture.day(12);
    dialogs.feedReaderAdds = true;
    screen.NewFeedReaderEvent();
    EXPECT_TRUE(fixture.plan().Covers().GetAnyOn(fixture.day(12)));
}

TEST_F(FrameWedgeBaseTest, TheTwoHiddenNewCoverEntriesStayHidden) {
    show(WedgeListScreen::Filler::Covers);
    PopupMenuModel& menu = screen.mnuNewEvent();
    // Asserted before the loop, which reads indexes 0 to 4. Other tests also address the entries
    // by these positions, so a changed order would affect them too.
    ASSERT_EQ(menu.Count(), 5);
    const char* captions[] = {"C-Dax Pasture Meter...", "F400 Plate Meter...", "Feed Reader...",
                              "CSV File Import...", "Manual Entry"};
    const bool visible[] = {true, false, false, true, true};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(captions[i]);
        EXPECT_EQ(menu.Item(i).Caption, captions[i]);
        EXPECT_EQ(menu.Item(i).Visible, visible[i]);
    }
}

TEST_F(FrameWedgeBaseTest, WithoutWedgeOptionsTheMobToolBarOnlyTellsTheUser) {
    fixture.home().SetAllowWedge(false);
    show(WedgeListScreen::Filler::Mobs);
    TWedgeToolBar& bar = screen.pnlToolBarMob();
    EXPECT_FALSE(bar.Wide.Visible());
    EXPECT_FALSE(bar.Duplicate.Visible());
    EXPECT_FALSE(bar.Delete.Visible());
    EXPECT_FALSE(bar.Enabled);
    EXPECT_EQ(bar.Height, 32);
    EXPECT_TRUE(screen.NoEditLabelVisible());
    EXPECT_EQ(screen.NoEditLabelText(), "Use Harrowby or Pro mode to create and edit mobs.");
    // Only editing is withheld: the mob is still listed and selected.
    EXPECT_EQ(screen.SubObject(), fixture.mob);
}

// Every command leaves a locked plan as it was, and the menu offers none of them.
TEST_F(FrameWedgeBaseTest, ALockedPlanTakesNoCommand) {
    // All dialogs are scripted to succeed, here and below, so that nothing but the lock can keep a
    // command from changing the plan.
    dialogs.newMob = TWedgeNewMobChoice{TSexType::sxDairyHeifer, true, 0, "New"};
    dialogs.answer = "Renamed";
    struct Row {
        const char* name;
        WedgeListScreen::Filler filler;
        std::function<void(WedgeListScreen&)> command;
    };
    const Row rows[] = {
        {"new block", WedgeListScreen::Filler::Blocks, [](WedgeListScreen& s) { s.NewBlock(); }},
        {"delete block", WedgeListScreen::Filler::Blocks,
         [](WedgeListScreen& s) { s.DeleteItem(); }},
        {"duplicate block", WedgeListScreen::Filler::Blocks,
         [](WedgeListScreen& s) { s.DuplicateItem(); }},
        {"rename block", WedgeListScreen::Filler::Blocks,
         [](WedgeListScreen& s) { s.itmRenameClick(); }},
        {"new mob", WedgeListScreen::Filler::Mobs, [](WedgeListScreen& s) { s.NewMob(); }},
        {"delete mob", WedgeListScreen::Filler::Mobs, [](WedgeListScreen& s) { s.DeleteItem(); }},
        {"duplicate mob", WedgeListScreen::Filler::Mobs,
         [](WedgeListScreen& s) { s.DuplicateItem(); }},
        {"rename mob", WedgeListScreen::Filler::Mobs,
         [](WedgeListScreen& s) { s.itmRenameClick(); }},
        {"manual cover", WedgeListScreen::Filler::Covers,
         [](WedgeListScreen& s) { s.NewManualEvent(); }},
        {"meter cover", WedgeListScreen::Filler::Covers,
         [](WedgeListScreen& s) { s.NewCDAXEvent(); }},
        {"plate meter", WedgeListScreen::Filler::Covers,
         [](WedgeListScreen& s) { s.NewPlateMeterEvent(); }},
        {"CSV import", WedgeListScreen::Filler::Covers,
         [](WedgeListScreen& s) { s.NewCSVEvent(); }},
        {"feed reader", WedgeListScreen::Filler::Covers,
         [](WedgeListScreen& s) { s.NewFeedReaderEvent(); }},
        {"delete cover", WedgeListScreen::Filler::Covers,
         [](WedgeListScreen& s) { s.DeleteItem(); }},
    };
    dialogs.plateAdds = true;
    dialogs.csvFileChosen = true;
    dialogs.csvAdds = true;
    dialogs.feedReaderAdds = true;
    dialogs.feedReaderDate = fixture.day(50);
    screen.newRunsNewMob();
    // Locked before the loop, so that each show() works out its buttons for a locked plan.
    fixture.plan().SetLocked(true);
    const std::int32_t first = fixture.home().FarmCal()->Run()->Start1Code();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        show(row.filler);
        // Something must be selected. Delete, duplicate and rename would otherwise have nothing to
        // act on, and the row would pass without testing the lock.
        ASSERT_NE(screen.SubObject(), nullptr);
        EXPECT_FALSE(screen.deleteEnabled());
        EXPECT_FALSE(screen.duplicateEnabled());
        EXPECT_FALSE(screen.renameEnabled());
        EXPECT_FALSE(screen.entry("New").Enabled);
        for (TWedgeToolBar* bar :
             {&screen.pnlToolBarMob(), &screen.pnlToolBarEvent(), &screen.pnlToolBarBlock()})
            EXPECT_FALSE(bar->Wide.Enabled());
        for (int i = 0; i < screen.mnuNewEvent().Count(); ++i)
            EXPECT_FALSE(screen.mnuNewEvent().Item(i).Enabled)
                << screen.mnuNewEvent().Item(i).Caption;
        const int logCount = UndoLog().Count();
        row.command(screen);
        // The undo log must not grow either, so a command may not add a step and leave it empty.
        // All parts of the plan are checked after every row, which also catches a command that
        // changes something other than its own list.
        EXPECT_EQ(UndoLog().Count(), logCount);
        EXPECT_EQ(blocks().Count(), 2);
        EXPECT_EQ(fixture.north->Name(), "North");
        EXPECT_EQ(mobList()->Count(), 1);
        EXPECT_EQ(fixture.mob->Names().GetByCode(first), "Herd");
        EXPECT_EQ(pointCount(), 1);
        // Both counters stay at 0 through all rows: the lock stops a command before its dialog is
        // opened, not after the user has answered.
        EXPECT_EQ(dialogs.newMobCalls, 0);
        EXPECT_EQ(dialogs.importCalls, 0);
    }
}

}  // namespace
}  // namespace verdane::test
