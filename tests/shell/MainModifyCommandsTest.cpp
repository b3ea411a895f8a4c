/*
 * Checks which modify tools the menu offers for a plan and what happens when one is run. The real
 * dialogs are replaced by fakes, installed through `MainDialogsScope`, that write their events
 * into one shared record. The model is not run either: a fill callback supplies one period whose
 * deficit makes the plan feasible or infeasible. Tests set up the farm and its status first, then
 * read `ModifyMenuState` or run a command and compare messages, log lines and events.
 */
#include "shell/MainModifyCommands.h"

#include "Common/Calendar.h"
#include "MainCommandTestSupport.h"
#include "farm/General.h"
#include "farm/Plan.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// What the modify forms were given and did, in order.
struct ModifyFormRecord {
    std::vector<std::string> events;
};

class FakeModifyForm : public TModifyDialog {
public:
    // The form keeps a reference to the record, which must therefore outlive it.
    FakeModifyForm(ModifyFormRecord& record, std::string name)
        : m_record(record), m_name(std::move(name)) {}
    // Writing an event on destruction lets a test see that the command releases the form, and that
    // it does so after the run.
    ~FakeModifyForm() override { m_record.events.push_back(m_name + " freed"); }
    void SetPlan(TPlan* plan) override {
        m_record.events.push_back(m_name + (plan ? " plan" : " no plan"));
    }
    void Execute() override { m_record.events.push_back(m_name + " run"); }

private:
    ModifyFormRecord& m_record;
    std::string m_name;
};

class FakeCalibrationForm : public TCalibratePastureDialog {
public:
    explicit FakeCalibrationForm(ModifyFormRecord& record) : m_record(record) {}
    void SetPlan(TPlan* plan) override {
        m_record.events.push_back(plan ? "calibrate plan" : "calibrate no plan");
    }
    void ShowModal() override { m_record.events.push_back("calibrate shown"); }

private:
    ModifyFormRecord& m_record;
};

TMainDialogMakers modifyMakers(ModifyFormRecord& record) {
    TMainDialogMakers makers;
    // Both lambdas hold the record by reference and are called long after this function has
    // returned, so the caller's record must live as long as the makers. `name` is a plain pointer,
    // which is fine for the string literals passed below.
    auto maker = [&record](const char* name) {
        return [&record, name] { return std::make_unique<FakeModifyForm>(record, name); };
    };
    makers.ModifyPGR = maker("PGR");
    makers.ModifyNitrogen = maker("Nitrogen");
    makers.ModifyLwt = maker("Lwt");
    makers.ModifyNumbers = maker("Numbers");
    makers.ModifySell = maker("Sell");
    makers.CalibratePasture = [&record] { return std::make_unique<FakeCalibrationForm>(record); };
    return makers;
}

class MainModifyCommandsTest : public MainCommandTest {
protected:
    MainModifyCommandsTest() : m_forms(modifyMakers(record)) {}

    // The plan's model periods: one period over the run, feasible or not, in place of a model run.
    static void fillModel(TPlan& plan, bool feasible) {
        // The callback runs later, when the periods are filled, and holds `plan` by reference, so
        // the plan must still exist then.
        plan.ModelPeriods().SetOnFill([&plan, feasible](TPeriodList& sender) {
            auto& list = static_cast<TModelPeriodList&>(sender);
            // A repeated fill starts from an empty list, so there is one period however often it
            // runs.
            list.Clear();
            TModelPeriod& period = list.Add();
            const std::int32_t start = plan.Cal()->Run()->StartDateInt();
            const std::int32_t end = plan.Cal()->Run()->EndDateInt();
            period.SetStartDate(start);
            period.SetEndDate(end);
            // Both end dates count, hence the 1: a run from day 100 to day 109 has 10 days.
            period.SetDays(end - start + 1);
            const auto days = static_cast<float>(period.Days());
            period.Data().Feed().DMNet().SetTotal(100 * days);
            // This figure decides the status: a deficit of 0 makes the plan feasible, and 10 for
            // each day makes it infeasible. Scaling by the days keeps the daily figure the same
            // for a run of any length.
            period.Data().Feed().Deficit().SetTotal(feasible ? 0.0f : 10 * days);
            period.Data().Feed().GrazeArea().SetAllTotals(10 * days);
            // The covers belong to the start and the finish of the period, so unlike the feed
            // totals they are not multiplied by the days.
            period.Data().Pasture().GreenCover().Start().SetTotal(1800 * 10);
            period.Data().Pasture().GreenCover().Finish().SetTotal(1900 * 10);
            list.RefreshSets();
        });
    }
    // The farm's model run as the status asks: 0 not run, 1 infeasible, 2 feasible.
    static void runModel(TFarm& farm, int status) {
        TPlan& plan = *farm.Plan();
        // Status 0 leaves the callback unset and asks the model for nothing, so the plan stays as
        // not run.
        if (status == 0) return;
        fillModel(plan, status == 2);
        // Called for its effect, not its result: asking for the days makes the model work through
        // the filled periods and settle its status.
        plan.Model().Days();
    }

    // Declared before `m_forms`, so it is constructed before the makers take a reference to it and
    // destroyed after they are gone.
    ModifyFormRecord record;
    MainDialogsScope m_forms;
    TMainModifyCommands commands{site};
};

// The status picks the captions, also for a locked plan. Pasture and numbers are off when the plan
// is locked or has just been optimised; nitrogen, weights and sales are off when it is locked or
// already feasible. The term only swaps two items: sales show in the short term and numbers in the
// long term.
TEST_F(MainModifyCommandsTest, TheMenuFollowsTheModelStatusTheLocksAndTheTerm) {
    struct Case {
        const char* name;
        int status;
        bool justOptimised;
        bool locked;
        bool longTerm;
        const char* pasture;
        const char* numbers;
        bool pastureAndNumbersOn;
        bool feasibilityToolsOn;
    };
    const Case cases[] = {
        {"not run", 0, false, false, false, "Adjust Pasture Growth...", "Adjust Numbers...", true,
         true},
        {"infeasible", 1, false, false, false, "Increase Pasture Growth...", "Reduce Numbers...",
         true, true},
        {"feasible", 2, false, false, false, "Reduce Pasture Growth...", "Increase Numbers...",
         true, false},
        {"just optimised", 1, true, false, false, "Increase Pasture Growth...", "Reduce Numbers...",
         false, true},
        {"locked", 1, false, true, false, "Increase Pasture Growth...", "Reduce Numbers...", false,
         false},
        {"long term, feasible", 2, false, false, true, "Reduce Pasture Growth...",
         "Increase Numbers...", true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TFarm& farm = addFarm(row.name);
        if (row.longTerm) farm.General().SetLongTerm(true);
        TPlan& plan = *farm.Plan();
        plan.SetJustOptimised(row.justOptimised);
        plan.SetLocked(row.locked);
        runModel(farm, row.status);
        ASSERT_EQ(static_cast<int>(plan.Model().Status()), row.status);

        const TModifyMenuState state = ModifyMenuState(&plan, &farm);
        const bool editable = !row.locked;
        EXPECT_EQ(state.ModifyPasture.Caption, row.pasture);
        EXPECT_EQ(state.ModifyNumbers.Caption, row.numbers);
        EXPECT_EQ(state.ModifyWeights.Caption, "Reduce Pasture Offered/Live Weights...");
        EXPECT_EQ(state.ModifyPasture.Enabled, row.pastureAndNumbersOn);
        EXPECT_EQ(state.ModifyNumbers.Enabled, row.pastureAndNumbersOn);
        EXPECT_EQ(state.ModifyNitrogen.Enabled, row.feasibilityToolsOn);
        EXPECT_EQ(state.ModifyWeights.Enabled, row.feasibilityToolsOn);
        EXPECT_EQ(state.ModifySales.Enabled, row.feasibilityToolsOn);
        EXPECT_EQ(state.CalibratePasture.Enabled, editable);
        EXPECT_EQ(state.CalibratePasture.Visible, editable);
        EXPECT_EQ(state.ModifySales.Visible, !row.longTerm);
        EXPECT_EQ(state.ModifyNumbers.Visible, row.longTerm);
        // Closes the row's farm so that the next row starts without it.
        root.CloseAll();
    }
}

TEST_F(MainModifyCommandsTest, NoPlanDisablesEveryItemAndLeavesTheRestAlone) {
    const TModifyMenuState state = ModifyMenuState(nullptr, nullptr);
    for (const TMenuItemState* item :
         {&state.CalibratePasture, &state.ModifyPasture, &state.ModifyNitrogen,
          &state.ModifyWeights, &state.ModifyNumbers, &state.ModifySales}) {
        EXPECT_EQ(item->Enabled, false);
        // Caption and visibility are optional values. Left empty they state nothing about the
        // item, which differs from an empty caption or a hidden item.
        EXPECT_FALSE(item->Caption.has_value());
        EXPECT_FALSE(item->Visible.has_value());
    }
}

TEST_F(MainModifyCommandsTest, AMissingToolIsDisabledWithAHintNamingIt) {
    TFarm& farm = addFarm("Home");
    // An inner scope with no makers takes the place of the fixture's fakes until the test ends.
    MainDialogsScope none{TMainDialogMakers{}};
    const TModifyMenuState state = ModifyMenuState(farm.Plan(), &farm);
    EXPECT_EQ(state.ModifyNitrogen.Enabled, false);
    EXPECT_EQ(state.ModifyNitrogen.Hint, "The nitrogen tool is not available in this version.");
    EXPECT_EQ(state.CalibratePasture.Enabled, false);
    // Visibility follows the lock alone, so an unlocked plan still shows the calibration item,
    // disabled, when its maker is absent.
    EXPECT_EQ(state.CalibratePasture.Visible, true);
    EXPECT_EQ(state.ModifyPasture.Caption, "Adjust Pasture Growth...");
}

TEST_F(MainModifyCommandsTest, AFeasibleFarmStopsTheThreeFeasibilityTools) {
    TFarm& farm = addFarm("Home");
    runModel(farm, 2);
    site.plan = farm.Plan();
    struct Case {
        TModifyTool tool;
        const char* name;
        bool stops;
        const char* logLine;
    };
    // The rows that stop have no log line; the null is never read, because only the other branch
    // compares `logLine`.
    const Case cases[] = {{TModifyTool::PGR, "PGR", false, "Modify PGR"},
                          {TModifyTool::Nitrogen, "Nitrogen", true, nullptr},
                          {TModifyTool::Lwt, "Lwt", true, nullptr},
                          {TModifyTool::Numbers, "Numbers", false, "Modify Numbers"},
                          {TModifyTool::Sale, "Sell", true, nullptr}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        record.events.clear();
        messages.clear();
        // The log is not cleared between rows, so a stopped tool is recognised by the last line
        // staying the same.
        const std::string before = lastLogged();
        commands.ShowModifyTool(row.tool);
        if (row.stops) {
            EXPECT_EQ(messages, (std::vector<std::string>{"Farm is already feasible."}));
            EXPECT_TRUE(record.events.empty());
            EXPECT_EQ(lastLogged(), before);
        } else {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(lastLogged(), row.logLine);
            const std::string name = row.name;
            // The order matters: the form has its plan before it runs, and it is freed by the time
            // the command returns.
            EXPECT_EQ(record.events,
                      (std::vector<std::string>{name + " plan", name + " run", name + " freed"}));
        }
    }
}

TEST_F(MainModifyCommandsTest, AnInfeasibleFarmRunsEachToolOnTheCurrentPlan) {
    TFarm& farm = addFarm("Home");
    runModel(farm, 1);
    site.plan = farm.Plan();
    commands.ShowAutoNitr();
    commands.ShowAutoLwt();
    commands.ShowAutoSale();
    EXPECT_EQ(logged(),
              (std::vector<std::string>{"Modify Nitrogen", "Modify Lwt", "Modify Sales"}));
    // Three tools with three events each: plan, run and freed.
    EXPECT_EQ(record.events.size(), 9u);
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainModifyCommandsTest, WithNoFarmOpenTheToolsAndCalibrationDoNothing) {
    commands.ShowAutoPGR();
    commands.itmCalibratePastureClick();
    EXPECT_TRUE(record.events.empty());
    EXPECT_TRUE(logged().empty());
}

TEST_F(MainModifyCommandsTest, CalibrationGetsTheWorkingPlanModally) {
    addFarm("Home");
    commands.itmCalibratePastureClick();
    EXPECT_EQ(lastLogged(), "Calibrate Pasture");
    // `site.plan` is not set in this test, yet a plan that is not null must reach the form.
    // `FakeCalibrationForm` records no release, so two events are the whole list.
    EXPECT_EQ(record.events, (std::vector<std::string>{"calibrate plan", "calibrate shown"}));
}

}  // namespace
}  // namespace verdane::test
