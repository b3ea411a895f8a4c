/*
 * Lets a menu command run in a test without a window and leaves behind a record of what it did. A
 * test sets up farms on the root, queues answers in `dialogs`, `host.inputs` or `answerOK`, calls
 * a command on `commands`, and then reads the farm, the undo and action logs, `host.calls` and the
 * collected messages. The commands see the window only through the recording host, which shares
 * its filer and dialogs with the fixture. Answers must be queued before the click, since a command
 * asks for them while it runs.
 */
#pragma once

// The main window's farm, tools and Local menu commands over the process root, with a host that
// records what they asked of the window, scripted file dialogs and answers, and settings, logs
// and cache in a scratch HOME.
#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "FilerTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "farm/Question.h"
#include "farm/Selection.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "shell/FNewScenario.h"
#include "shell/LastView.h"
#include "shell/MainCommandHost.h"
#include "shell/MainCommands.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace verdane::test {

// Requests that act on the window become entries in `calls`, in the order they came. The getters
// and IsViewShown leave no entry, so a test can compare the whole list. The filer and dialogs are
// held by reference and must outlive the host.
class RecordingCommandHost : public MainCommandHost {
public:
    RecordingCommandHost(TBrackelFiler& filer, TFilerDialogs& dialogs)
        : m_filer(filer), m_dialogs(dialogs) {}

    TSelection& Selection() override { return selection; }
    TLastViewList& LastViews() override { return lastViews; }
    TBrackelFiler& Filer() override { return m_filer; }
    TFilerDialogs& Dialogs() override { return m_dialogs; }

    void EndTreeLoadingSuppression() override { calls.push_back("EndTreeLoadingSuppression"); }
    void FreeShownView() override { calls.push_back("FreeShownView"); }
    void TidyUpShownView() override { calls.push_back("TidyUpShownView"); }
    void RefreshShownView() override { calls.push_back("RefreshShownView"); }
    // The name is copied into the entry at once, so the entry stays readable after the farm has
    // been closed.
    void CloseViewsFor(TFarm& farm) override { calls.push_back("CloseViewsFor " + farm.Name()); }
    void ClearViews() override { calls.push_back("ClearViews"); }
    void LoadTreeView() override { calls.push_back("LoadTreeView"); }
    void LoadMenuPanel() override { calls.push_back("LoadMenuPanel"); }
    void SelectFirstMenuItem() override { calls.push_back("SelectFirstMenuItem"); }
    void RefreshControls() override { calls.push_back("RefreshControls"); }
    bool IsViewShown() override { return isViewShown; }

    // Takes one answer from the front for each box, nullopt being a cancel. With nothing queued
    // the test is marked as failed and the box counts as cancelled, because front() on an empty
    // deque is undefined.
    std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                        const std::string& text) override {
        calls.push_back("InputBox " + title + "|" + prompt + "|" + text);
        if (inputs.empty()) {
            ADD_FAILURE() << "an input box nobody expected: " << title;
            return std::nullopt;
        }
        std::optional<std::string> answer = inputs.front();
        inputs.pop_front();
        return answer;
    }
    // The callback plays the user and can fill in the dialog before the command goes on; without
    // one the dialog returns untouched.
    void ShowNewScenario(TfrmNewScenario& dialog) override {
        calls.push_back("ShowNewScenario");
        if (onNewScenario) onNewScenario(dialog);
    }
    void ShowFieldays() override { calls.push_back("ShowFieldays"); }

    // Matches a whole entry, arguments included: "CloseViewsFor North" is found, "CloseViewsFor"
    // alone is not.
    bool called(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    TSelection selection;
    TLastViewList lastViews;
    std::vector<std::string> calls;
    bool isViewShown = true;
    std::deque<std::optional<std::string>> inputs;
    std::function<void(TfrmNewScenario&)> onNewScenario;

private:
    TBrackelFiler& m_filer;
    TFilerDialogs& m_dialogs;
};

class MainCommandsTest : public ::testing::Test {
protected:
    // The handlers append to vectors declared ahead of them. `answerOK` is read when a question
    // comes, so a test may change it between two clicks.
    MainCommandsTest()
        : m_home("HOME", m_folder / "home"),
          m_config("XDG_CONFIG_HOME", m_folder / "home/config"),
          m_data("XDG_DATA_HOME", m_folder / "home/data"),
          m_cache("XDG_CACHE_HOME", m_folder / "home/cache"),
          m_executable(m_folder.makeFolder("exe") + "/VerdaneDairy", {8, 0, 2, 11}),
          m_messages([this](const std::string& text) { messages.push_back(text); }, [] {}),
          m_warnings([this](const std::string& text) { warnings.push_back(text); }),
          m_questions([this](const std::string& text) {
              questions.push_back(text);
              return answerOK;
          }) {
        m_folder.makeFolder("home/config");
        m_folder.makeFolder("home/cache");
        // The undo log is shared beyond the fixture, so it is emptied here for tests that expect
        // exact counts.
        UndoLog().Clear();
    }
    ~MainCommandsTest() override {
        // The destructor's body runs before the members go, so the log is emptied while the farms
        // still exist.
        UndoLog().Clear();
        ResetWedgeView();
    }

    TFarmData& root() { return m_scope.root(); }
    std::string path(const std::string& relative) const { return m_folder / relative; }
    // A saved farm of that name whose run and display start in June 2020; its run has `months`.
    TFarm& addFarm(const std::string& name, int months = 12) {
        // Month codes are year * 100 + month, so 202006 is June 2020. The display stays at 12
        // months whatever the run is, and the saved mark is set last, after the edits.
        TFarm& farm = *root().AddFarm();
        farm.SetName(name);
        TCalendar& cal = *farm.FarmCal();
        cal.Run()->SetStart1Code(202006);
        cal.Run()->SetCount(months);
        cal.Display()->SetStart1Code(202006);
        cal.Display()->SetCount(12);
        farm.SetSaved(true);
        return farm;
    }
    static TEnterprise& addEnterprise(TFarm& farm, TSpecies species, const std::string& name) {
        auto& enterprise = *static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
        enterprise.SetSpecies(species);
        enterprise.SetName(name);
        return enterprise;
    }
    static TMob& addMob(TEnterprise& enterprise, const std::string& name, bool mixedAge) {
        TMob& mob = *enterprise.Mobs().AddSpeciesItem(enterprise.Species());
        // The name is entered under the run's first month, so the farm's run must be set before
        // mobs are added.
        mob.Names().SetByCode(mob.Cal()->Run()->Start1Code(), name);
        mob.SetMixedAge(mixedAge);
        return mob;
    }
    std::vector<std::string> farmNames() {
        std::vector<std::string> names;
        for (int i = 0; i < root().Farms().Count(); ++i)
            names.push_back(root().Farms().GetFarm(i)->Name());
        return names;
    }
    // The action log's newest lines, newest first, without time, user and session digits.
    std::string logged(int i = 1) {
        // Cuts the line after the session ID and its space, leaving text such as "Drop First
        // Year". A line without that ID comes back whole, so a mismatch shows it in full.
        const std::string line = root().ActionLog().GetRecentLogItem(i);
        const std::string stamp = root().ActionLog().SessionID() + " ";
        const std::size_t at = line.find(stamp);
        return at == std::string::npos ? line : line.substr(at + stamp.size());
    }

    // Members are built in this order and destroyed in reverse. The folder and environment come
    // first so that settings and root see the scratch paths; dialogs, filer, host and commands
    // follow, as each refers to those before it.
    verdane::testing::ScratchFolder m_folder;
    verdane::testing::EnvironmentGuard m_home;
    verdane::testing::EnvironmentGuard m_config;
    verdane::testing::EnvironmentGuard m_data;
    verdane::testing::EnvironmentGuard m_cache;
    ExecutableOverride m_executable;
    ScratchSettings m_settings;
    std::vector<std::string> messages;
    std::vector<std::string> warnings;
    std::vector<std::string> questions;
    bool answerOK = true;
    NotifyHandler m_messages;
    WarningHandler m_warnings;
    QuestionHandler m_questions;
    FarmDataScope m_scope;
    ScriptedDialogs dialogs;
    TBrackelFiler filer{dialogs};
    RecordingCommandHost host{filer, dialogs};
    TMainCommands commands{host};
};

}  // namespace verdane::test
