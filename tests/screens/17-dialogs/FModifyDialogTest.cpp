// The auto-adjust dialog's states with the live-weight tool on System 2 of 2020, shown by a
// scripted stand-in for the window and run without a thread.
#include "../../farm/FarmTestSupport.h"
#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/WorkerOwnsModel.h"
#include "console/UGenerator.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "farm/Question.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "land/CoverLog.h"
#include "pasture/ModelPeriodListSet.h"
#include "pasture/PastureSettings.h"
#include "screens/17-dialogs/FModifyLwt.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace verdane::test {
namespace {

// Replaces the modal loop with a callback: ShowModal returns as soon as Script does, so Execute
// runs from start to end within the test. Close only sets a flag, which lets a script go on after
// pressing a button and lets the test check that the dialog asked to close.
class ScriptedLwtDialog final : public TfrmModifyLwt {
public:
    std::function<void(ScriptedLwtDialog&)> Script;
    int Shown = 0;
    bool Closed = false;

protected:
    void ShowModal() override {
        ++Shown;
        // FormShow runs before the script, so scripts find the list, help text and buttons in the
        // state a user would first see.
        FormShow();
        if (Script) Script(*this);
    }
    void Close() override { Closed = true; }
};

class ModifyDialogOnSystem2 : public ::testing::Test {
protected:
    // m_farm is bound to a farm owned by m_root, so m_root has to stay declared ahead of it.
    ModifyDialogOnSystem2() : m_farm(*m_root.AddFarm()) {
        TFarmGenerator().FillStandardFarm(m_farm, 2, false, 2020);
        // Attached after the standard farm is filled, so the generator's own notices are not
        // counted and m_changes starts from 0.
        m_root.SetOnChange([this](TFarmData&) { ++m_changes; });
        UndoLog().Clear();
    }
    // The log is reached through a free function rather than held by the fixture. Clearing it here
    // happens while the farm still exists, since members are destroyed after this body.
    ~ModifyDialogOnSystem2() override { UndoLog().Clear(); }
    TPlan& plan() { return *m_farm.Plan(); }
    // Gives the first row with this caption, or -1 when there is none, which is also the value of
    // ItemIndex for no selected row.
    int rowOf(const ScriptedLwtDialog& form, const std::string& caption) {
        for (std::size_t i = 0; i < form.ListView1.size(); ++i)
            if (form.ListView1[i].Caption == caption) return static_cast<int>(i);
        return -1;
    }
    void run(ScriptedLwtDialog& form) {
        form.Plan = &plan();
        form.Execute();
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
    int m_changes = 0;
};

TEST_F(ModifyDialogOnSystem2, ShowsTheHelpAndEnablesGoOnceATickIsSet) {
    ScriptedLwtDialog form;
    std::string help;
    // The flags start at the opposite of what is expected, so a script that never ran would fail
    // the checks.
    bool enabledAtStart = true;
    bool enabledAfterTick = false;
    bool plotWithoutRow = true;
    form.Script = [&](ScriptedLwtDialog& f) {
        help = f.LabelHelp;
        enabledAtStart = f.btnGoEnabled;
        f.ListView1.at(0).Checked = true;
        f.ListView1Click();
        enabledAfterTick = f.btnGoEnabled;
        // Moving the selection off the list must hide the plot even though row 0 is still ticked.
        f.ItemIndex = -1;
        f.ListView1Click();
        plotWithoutRow = f.PlotVisible;
    };
    run(form);
    EXPECT_EQ(help,
              "Select mobs to be reduced by ticking the boxes, then click the Go button.\r"
              "(right-click on the list to select all).");
    EXPECT_FALSE(enabledAtStart);
    EXPECT_TRUE(enabledAfterTick);
    EXPECT_FALSE(plotWithoutRow);
    EXPECT_EQ(form.Caption, "Reduce Live Weights / Intake");
}

TEST_F(ModifyDialogOnSystem2, ClosingBeforeGoChangesNothingAndCallsTheRootsHandlerOnce) {
    const std::string before = m_farm.ToJSON();
    ScriptedLwtDialog form;
    form.Script = [&](ScriptedLwtDialog& f) {
        f.itmSelectAllClick();
        EXPECT_FALSE(f.FormCloseQuery() == false);
    };
    run(form);
    // One notice for the whole Execute, however many rows were ticked inside it.
    EXPECT_EQ(m_changes, 1);
    EXPECT_EQ(m_farm.ToJSON(), before);
    // The handler is back: the next notice reaches it.
    m_root.FireOnChange();
    EXPECT_EQ(m_changes, 2);
}

TEST_F(ModifyDialogOnSystem2, CoversInTheDisplayRangeWarnOnceAndOKClearsThemUntilCancel) {
    const TMonthRange& display = *m_farm.FarmCal()->Display();
    plan().Covers().FindOrCreateOn(display.StartDateInt() + 40)->SetMass(2200.0f);
    plan().Covers().FindOrCreateOn(display.StartDateInt() + 80)->SetMass(2300.0f);
    std::vector<std::string> asked;
    bool answer = false;
    // The handler reads answer by reference, so setting it to true further down changes the reply
    // for the second dialog without a new handler.
    const QuestionHandler questions([&](const std::string& text) {
        asked.push_back(text);
        return answer;
    });
    {
        // Answering no ends Execute before ShowModal, so Shown stays 0 and both covers remain.
        ScriptedLwtDialog refused;
        run(refused);
        EXPECT_EQ(refused.Shown, 0);
        EXPECT_EQ(plan().Covers().Count(), 2);
    }
    answer = true;
    int coversShown = -1;
    ScriptedLwtDialog form;
    form.Script = [&](ScriptedLwtDialog& f) {
        coversShown = plan().Covers().Count();
        f.btnCancelClick();
    };
    run(form);
    // Two entries, one for each run: the question is asked once per dialog, not once per cover,
    // although two covers lie in the range.
    EXPECT_EQ(asked, (std::vector<std::string>(2, "Warning: Actual covers will be deleted.")));
    EXPECT_EQ(coversShown, 0);
    EXPECT_TRUE(form.Closed);
    EXPECT_EQ(plan().Covers().Count(), 2);
}

TEST_F(ModifyDialogOnSystem2, SelectEnterpriseTicksExactlyThatEnterprisesMobs) {
    ScriptedLwtDialog form;
    std::vector<bool> ticks;
    std::string caption;
    form.Script = [&](ScriptedLwtDialog& f) {
        f.ItemIndex = 0;
        // The popup handler writes the enterprise's name into the caption from the current row, so
        // ItemIndex has to be set first and the caption read afterwards.
        f.PopupMenu1Popup();
        caption = f.PopupMenu1.Item(TfrmModify::itmSelectEnterprise).Caption;
        f.itmSelectEnterpriseClick();
        for (const TModifyListRow& row : f.ListView1) ticks.push_back(row.Item->Selected);
    };
    run(form);
    TEnterpriseList& enterprises = plan().Enterprises();
    const TEnterprise* first = enterprises.GetMob(0)->Enterprise();
    ASSERT_EQ(static_cast<int>(ticks.size()), enterprises.MobCount());
    // Row i of the list is taken to be mob i of the plan, which the equal counts asserted above
    // make safe to index.
    for (int i = 0; i < enterprises.MobCount(); ++i)
        EXPECT_EQ(ticks[static_cast<std::size_t>(i)], enterprises.GetMob(i)->Enterprise() == first)
            << i;
    EXPECT_EQ(caption, "Select All " + first->Name());
    EXPECT_TRUE(form.PopupMenu1.Item(TfrmModify::itmSelectEnterprise).Visible);
}

// A tool listing enterprises: the enterprise items and their separator are hidden.
class ScriptedEnterpriseDialog final : public TfrmModifyLwt {
public:
    std::vector<bool> visible;

protected:
    void InitTool() override {
        TfrmModifyLwt::InitTool();
        // Assigned after the base call so that this name is the one that stands.
        FObjectName = "enterprise";
    }
    void ShowModal() override {
        FormShow();
        for (int i = 0; i < PopupMenu1.Count(); ++i) visible.push_back(PopupMenu1.Item(i).Visible);
    }
    void Close() override {}
};

TEST_F(ModifyDialogOnSystem2, AListOfEnterprisesHidesTheEnterpriseItems) {
    ScriptedEnterpriseDialog form;
    form.Plan = &plan();
    form.Execute();
    EXPECT_EQ(form.visible, (std::vector<bool>{true, false, false, true, false}));
}

// Doubles the cows' events so that the display range is infeasible and the tool has something to
// reduce. The log is cleared afterwards, so nothing the scaling recorded is mistaken for an entry
// of the dialog.
class ModifyLwtOnDoubledCows : public ModifyDialogOnSystem2 {
protected:
    ModifyLwtOnDoubledCows() {
        TEnterpriseList& enterprises = plan().Enterprises();
        for (int i = 0; i < enterprises.MobCount(); ++i)
            if (enterprises.GetMob(i)->Name() == "Cows")
                enterprises.GetMob(i)->Events().Scale(2.0f);
        UndoLog().Clear();
    }
    void tickCowsAndGo(ScriptedLwtDialog& f) {
        f.ItemIndex = rowOf(f, cowsCaption());
        // A failed ASSERT returns from this helper only, and the calling script carries on. It
        // also keeps -1 from being cast to a huge index in the next line.
        ASSERT_GE(f.ItemIndex, 0);
        f.ListView1.at(static_cast<std::size_t>(f.ItemIndex)).Checked = true;
        f.ListView1Click();
        f.btnGoClick();
    }
    // The mob is found by its short name, but the list shows LongName. Without such a mob the
    // result is empty.
    std::string cowsCaption() {
        TEnterpriseList& enterprises = plan().Enterprises();
        for (int i = 0; i < enterprises.MobCount(); ++i)
            if (enterprises.GetMob(i)->Name() == "Cows") return enterprises.GetMob(i)->LongName();
        return {};
    }
};

TEST_F(ModifyLwtOnDoubledCows, OKKeepsTheLoweredPlanAndCancelRestoresItToTheByte) {
    const std::string before = m_farm.ToJSON();
    ASSERT_FALSE(plan().ModelPeriods().AllUnits().Display().Feasible());
    // The model runs of the search tell the window's status only once the worker has ended.
    int statusWhileOwned = 0;
    int statusAfter = 0;
    // Sorts each status notice by whether the worker owned the model when it came. The first
    // counter must stay 0, and the second must reach at least 1 to show that the notices were held
    // back, not lost.
    m_root.SetOnStatusChange(
        [&](TFarmData&) { ++(WorkerOwnsModel() ? statusWhileOwned : statusAfter); });
    std::string help;
    ScriptedLwtDialog ok;
    ok.Script = [&](ScriptedLwtDialog& f) {
        tickCowsAndGo(f);
        help = f.LabelHelp;
        // No thread is used, so the search is already over when btnGoClick returns and the state
        // can be checked at once.
        EXPECT_EQ(f.State(), TModifyState::Finished);
        EXPECT_EQ(f.ProgressBarPosition, 100);
        f.btnOKClick();
    };
    run(ok);
    // Either outcome of the search is accepted. What is tested is that the help text,
    // JustOptimised() and the plan agree on it.
    const bool feasible = plan().ModelPeriods().AllUnits().Display().Feasible();
    EXPECT_EQ(help, std::string(feasible ? "The farm is now feasible."
                                         : "The farm is still not feasible.") +
                        " Click OK to keep the changes, or Cancel to undo them.");
    EXPECT_EQ(plan().JustOptimised(), feasible);
    EXPECT_NE(m_farm.ToJSON(), before);
    EXPECT_EQ(m_changes, 1);
    EXPECT_EQ(statusWhileOwned, 0);
    EXPECT_GE(statusAfter, 1);

    // A fresh plan state for the Cancel: undo the kept run through the log's entry.
    const std::string kept = m_farm.ToJSON();
    ScriptedLwtDialog cancel;
    cancel.Script = [&](ScriptedLwtDialog& f) {
        tickCowsAndGo(f);
        f.btnCancelClick();
    };
    // Counted after the OK run, so the cancelled run must leave both the farm and the log as OK
    // left them, not as they were at the start of the test.
    const int entries = UndoLog().Count();
    run(cancel);
    EXPECT_EQ(m_farm.ToJSON(), kept);
    EXPECT_EQ(UndoLog().Count(), entries);
}

}  // namespace
}  // namespace verdane::test
