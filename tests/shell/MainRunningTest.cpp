/*
 * Exercises the helpers around the running main window: finding the current plan, collecting crash
 * report fields, reacting to a moved reporting period, converting a farm's term, wording the
 * offline warning and locking the window's painting. Some tests pass their own root, selection and
 * log. Others work on the process-wide root and undo log, so they open a FarmDataScope or clear
 * the log before they compare anything.
 */
#include "shell/MainRunning.h"

#include "../herd/MobTestSupport.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "farm/ActionLog.h"
#include "farm/General.h"
#include "farm/Selection.h"
#include "finance/PlanFinancialPeriodList.h"
#include "shell/MainShutDown.h"
#include "shell/UpdateLock.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class CurrentPlanTest : public ::testing::Test {
protected:
    ScratchSettings settings;
    // This root is handed to the functions as an argument, so the tests of this fixture need no
    // process-wide root.
    TFarmData root{nullptr};
    TSelection sel;
};

TEST_F(CurrentPlanTest, AnswersThePlanOfEachCaseAndNoneRatherThanAGuess) {
    EXPECT_EQ(CurrentPlan(root, sel), nullptr) << "no farm open";

    TFarm& hill = *root.AddFarm();
    TPlan& only = *hill.Plan();
    auto* enterprise = static_cast<TEnterprise*>(only.Enterprises().AddItem());
    TMob& mob = *enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
    // From here on there is one farm with one plan, so the selection can be empty, the farm or a
    // mob and still lead to that plan.
    root.SetCurrent(&hill);
    EXPECT_EQ(CurrentPlan(root, sel), &only) << "nothing selected, one plan";
    sel.SetSelObject(&hill);
    EXPECT_EQ(CurrentPlan(root, sel), &only) << "farm of one plan";
    sel.SetSelObject(&mob);
    EXPECT_EQ(CurrentPlan(root, sel), &only) << "a mob";
    // Selecting the root means all farms, and the answer is no plan even though just one exists at
    // this point.
    sel.SetSelObject(&root);
    EXPECT_EQ(CurrentPlan(root, sel), nullptr) << "all farms";

    // The second plan makes the earlier answers ambiguous. The farm now gives the plan just added,
    // the mob still gives the plan it lives in, and an empty selection, which gave the single plan
    // before, gives none.
    TPlan& second = *static_cast<TPlan*>(hill.Plans().AddItem());
    ASSERT_EQ(hill.Plans().Count(), 2);
    sel.SetSelObject(&hill);
    EXPECT_EQ(CurrentPlan(root, sel), &second) << "farm of several plans: the selection's plan";
    sel.SetSelObject(&mob);
    EXPECT_EQ(CurrentPlan(root, sel), &only) << "a mob of the first plan";
    sel.Clear();
    EXPECT_EQ(CurrentPlan(root, sel), nullptr) << "nothing selected, several plans";
}

TEST_F(CurrentPlanTest, CrashFieldsBeforeAnyFarmOpensAreTheLastActionAndLogEntriesOnly) {
    TUndoLog log;
    const std::vector<CrashReportField> none = CrashReportFields(root, log);
    // Without a farm there is no FarmName field, but the other four are present with empty values,
    // so the report keeps its shape.
    EXPECT_EQ(none, (std::vector<CrashReportField>{{"Last Action", ""},
                                                   {"Last Log Entry1", ""},
                                                   {"Last Log Entry2", ""},
                                                   {"Last Log Entry3", ""}}));

    TFarm& hill = *root.AddFarm();
    hill.SetName("Hill");
    log.Add("Rename", "Mob", "Heifers");
    // Last Action is compared with the last ratified message below, so the entry has to be
    // ratified first.
    log.Ratify();
    const std::vector<CrashReportField> open = CrashReportFields(root, log);
    // Five fields are FarmName plus the four of the report without a farm. The assertion stops the
    // test before open[4] could be read out of range.
    ASSERT_EQ(open.size(), 5u);
    EXPECT_EQ(open[0], (CrashReportField{"FarmName", "Hill"}));
    EXPECT_EQ(open[1], (CrashReportField{"Last Action", log.LastRatifiedMessage()}));
    // The three parts given to Add come back as one sentence: "Rename", "Mob" and "Heifers" make
    // "Rename Mob for Heifers".
    EXPECT_EQ(open[1].second, "Rename Mob for Heifers");
    EXPECT_EQ(open[2].first, "Last Log Entry1");
    EXPECT_EQ(open[4].first, "Last Log Entry3");
}

TEST(CrashReportDetails, ListsTheFieldsOfTheProcessRootOneALine) {
    // Asked before the scope below sets up a root, the details are an empty string and not a list
    // of empty fields.
    EXPECT_EQ(CrashReportDetails(), "");
    ScratchSettings settings;
    FarmDataScope roots;
    // The log is shared by the whole process. An entry left by another test would otherwise appear
    // behind Last Action.
    UndoLog().Clear();
    roots.root().AddFarm()->SetName("Hill");
    EXPECT_EQ(CrashReportDetails(),
              "FarmName: Hill\nLast Action: \nLast Log Entry1: \nLast Log Entry2: \n"
              "Last Log Entry3: \n");
}

TEST(ReportingPeriodMoved, RebuildsTheAggregateSetsOnlyForAllFarms) {
    ScratchSettings settings;
    FarmDataScope roots;
    TFarmData& root = roots.root();
    TSelection sel;
    EXPECT_FALSE(ReportingPeriodMoved(root, sel)) << "no farm open";
    TFarm& hill = *root.AddFarm();
    TFarm& dale = *root.AddFarm();
    root.SetCurrent(&hill);
    struct Row {
        const char* name;
        TStoreObject* selected;
        bool rebuildsFarm;
    };
    // With all farms selected, Hill's periods stay intact. With Hill selected they are dropped.
    // The call answers true in both cases.
    const Row rows[] = {{"all farms", &root, false}, {"a farm", &hill, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sel.SetSelObject(row.selected);
        root.SetCurrent(&hill);
        // Both plans are brought to an intact state in each pass, so a set that is no longer
        // intact afterwards can only have been dropped by the call under test.
        for (TFarm* farm : {&hill, &dale}) {
            farm->Plan()->RefreshFinancial();
            ASSERT_TRUE(farm->Plan()->FinancialPeriods().Intact());
        }
        // Set in each pass because the call has to clear the flag on the current farm's plan
        // whether or not it drops the periods.
        hill.Plan()->SetJustOptimised(true);
        EXPECT_TRUE(ReportingPeriodMoved(root, sel));
        EXPECT_EQ(hill.Plan()->FinancialPeriods().Intact(), !row.rebuildsFarm);
        EXPECT_TRUE(dale.Plan()->FinancialPeriods().Intact()) << "only the current farm";
        EXPECT_FALSE(hill.Plan()->JustOptimised());
    }
}

class ConvertTest : public MobFixture {};

TEST_F(ConvertTest, ALongTermFarmBecomesShortTermInOneUndoableEntry) {
    TUndoLog& log = UndoLog();
    log.Clear();
    m_farm.General().SetLongTerm(true);
    // The plan starts collapsed so that the expanded state checked below must come from the
    // conversion.
    m_farm.Plan()->SetExpanded(false);
    const std::string message = ConvertFarmTerm(m_root, m_farm, log);
    EXPECT_EQ(message, "Farm is now Short Term.");
    EXPECT_FALSE(m_farm.General().LongTerm());
    EXPECT_TRUE(m_farm.Plan()->Expanded());
    ASSERT_EQ(log.Count(), 1);
    EXPECT_EQ(log.GetItem(0).Caption(), "Convert to Short Term");
    EXPECT_TRUE(log.GetItem(0).Ratified());

    // Undoing to the moment the entry began brings the long term setting back, which shows that
    // the entry covers the change.
    m_farm.Undo(log.GetItem(0).Began());
    EXPECT_TRUE(m_farm.General().LongTerm());

    // The undo left the farm long term, so two calls in a row go to short term and back. The last
    // log entry then carries the caption of the second call.
    EXPECT_EQ(ConvertFarmTerm(m_root, m_farm, log), "Farm is now Short Term.");
    EXPECT_EQ(ConvertFarmTerm(m_root, m_farm, log), "Farm is now Long Term.");
    EXPECT_EQ(log.GetItem(log.Count() - 1).Caption(), "Convert to Long Term");
    EXPECT_TRUE(m_farm.General().LongTerm());
}

TEST(OfflineWarning, TakesTheSingularWordingForOneFileAndThePluralForMore) {
    EXPECT_EQ(OfflineWarningText(1),
              "One file has been modified, but not yet uploaded because this session is "
              "offline.\nIt will be uploaded in your next online session.\n\nIf you are "
              "connected to the internet, consider relaunching Verdane now.");
    EXPECT_EQ(OfflineWarningText(3),
              "3 files have been modified, but not yet uploaded because this session is "
              "offline.\nThey will be uploaded in your next online session.\n\nIf you are "
              "connected to the internet, consider relaunching Verdane now.");
    // The log line keeps the same "file(s)" wording for any number, unlike the text shown to the
    // user.
    EXPECT_EQ(OfflineWarningLogLine(1), "Show offline message at close, 1 file(s) pending.");
    EXPECT_EQ(OfflineWarningLogLine(3), "Show offline message at close, 3 file(s) pending.");
}

// A window that records every change of its painting lock.
class RunningLockWindow : public UpdateLockTarget {
public:
    bool updatesLocked() const override { return m_locked; }
    // Each call is recorded, even one that repeats the present state, so a needless lock or unlock
    // would show up in the list.
    void setUpdatesLocked(bool locked) override {
        m_locked = locked;
        changes.push_back(locked);
    }
    std::vector<bool> changes;

private:
    bool m_locked = false;
};

// The inner lock finds the window already locked and must leave it so when it ends. The outer lock
// is released while the exception unwinds the stack. That gives exactly two changes, true then
// false, where two independent locks would give four.
TEST(WindowUpdateLock, UnlocksWhenAnErrorPassesAndLeavesAnOuterLockInForce) {
    RunningLockWindow window;
    EXPECT_THROW(
        {
            const WindowUpdateLock outer(&window);
            { const WindowUpdateLock inner(&window); }
            EXPECT_TRUE(window.updatesLocked());
            throw std::runtime_error("view failed");
        },
        std::runtime_error);
    EXPECT_FALSE(window.updatesLocked());
    EXPECT_EQ(window.changes, (std::vector<bool>{true, false}));
    // A null window is allowed: the lock is made and destroyed without a target.
    const WindowUpdateLock headless(nullptr);
}

}  // namespace
}  // namespace verdane::test
