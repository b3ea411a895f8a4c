/*
 * Turns what a command does to its surroundings into vectors and flags that a test can compare.
 * MainCommandTest owns one farm root and lends it to RecordingCommandSite, so commands and
 * assertions work on the same farms. Its guards, settings and handlers are members too, which ties
 * them to the lifetime of a single test. Tests set the view, plan, pane and answer first, run a
 * command, then read what was recorded.
 */
#pragma once

// The main window's commands over a root of their own: a site that records what the commands
// asked of the window, a help pane and forms that answer as the test says, settings in a scratch
// folder (with the machine-wide file beside the executable), logs in a scratch HOME and
// recorders of the messages and questions shown.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "Common/ProgramSwitches.h"
#include "Common/SecretStore.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "farm/ActionLog.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Question.h"
#include "farm/Selection.h"
#include "farm/Warnings.h"
#include "land/FeedWedge.h"
#include "platform/folders/Executable.h"
#include "platform/notify/Notify.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameTitle.h"
#include "shell/MainCommandSite.h"
#include "shell/MainDialogs.h"
#include "shell/SessionSwitches.h"
#include "shell/ShellSwitches.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {

// A help pane that keeps its page and visibility.
class FakeHelpPane : public THelpPane {
public:
    std::string HelpPage() const override { return page; }
    void SetHelpPage(const std::string& value) override { page = value; }
    bool Visible() const override { return visible; }
    void SetVisible(bool on) override { visible = on; }

    std::string page;
    bool visible = false;
};

// Records the window's refreshes in order, holds the shown view, selection, current plan and
// help pane the test sets, and frees the shown view when asked.
class RecordingCommandSite : public MainCommandSite {
public:
    // Keeps a reference only, so the root must outlive the site.
    explicit RecordingCommandSite(TFarmData& root) : m_root(root) {}

    TFarmData& Root() override { return m_root; }
    // A view lent through the raw pointer wins over the owned one; with neither set the result is
    // null.
    TFrameDisplay* ShownView() override { return view ? view : ownedView.get(); }
    TSelection& Selection() override { return selection; }
    TPlan* CurrentPlan() override { return plan; }
    void FarmDataChanged() override { calls.push_back("FarmDataChanged"); }
    void RefreshControls() override { calls.push_back("RefreshControls"); }
    void RefreshStatusPanels() override { calls.push_back("RefreshStatusPanels"); }
    void LoadMenuPanel() override { calls.push_back("LoadMenuPanel"); }
    void RefreshFormsAndPanels() override { calls.push_back("RefreshFormsAndPanels"); }
    void FreeShownView() override {
        calls.push_back("FreeShownView");
        // TidyUp runs while the view still exists. After it a lent view is only forgotten, while
        // an owned one is destroyed. With no view shown, the call is still recorded.
        if (TFrameDisplay* shown = ShownView()) shown->TidyUp();
        view = nullptr;
        ownedView.reset();
    }
    void ApplyPalette() override { calls.push_back("ApplyPalette"); }
    // Kept apart from calls, so a test that compares the whole call list does not see these
    // changes. The values stay in order, whereas the two help flags below hold just the last one.
    void SetTreeMultiHighlight(bool on) override { multiHighlight.push_back(on); }
    void ProcessMessages() override { calls.push_back("ProcessMessages"); }
    THelpPane* HelpPane() override { return pane; }
    void SetHelpSplitterVisible(bool on) override { splitterVisible = on; }
    void SetHelpButtonDown(bool down) override { helpButtonDown = down; }
    // The address is stored and nothing is opened, so a test can run without a browser.
    void OpenURL(const std::string& address) override { openedURLs.push_back(address); }
    void OpenDocument(const std::string& path) override { openedDocuments.push_back(path); }
    void ShowAboutBox() override { calls.push_back("ShowAboutBox"); }
    void ShowPrintPreview() override { calls.push_back("ShowPrintPreview"); }

    TFrameDisplay* view = nullptr;
    std::unique_ptr<TFrameDisplay> ownedView;
    TSelection selection;
    TPlan* plan = nullptr;
    THelpPane* pane = nullptr;
    std::vector<std::string> calls;
    std::vector<bool> multiHighlight;
    bool splitterVisible = false;
    bool helpButtonDown = false;
    std::vector<std::string> openedURLs;
    std::vector<std::string> openedDocuments;

private:
    TFarmData& m_root;
};

// Settings whose machine-wide file beside the executable holds the given text.
class CommandSettings {
public:
    CommandSettings(const verdane::testing::ScratchFolder& folder, const std::string& machineIni) {
        folder.makeFolder("app");
        folder.makeFolder("exe");
        // Empty text writes no file at all, which is a different case from an empty file. The file
        // is written before the store is built, so it is there from the store's first read.
        if (!machineIni.empty()) folder.write("exe/settings.ini", machineIni);
        m_store = std::make_unique<TVerdanePersist>(
            folder / "app", folder / "exe",
            std::make_unique<UserFileSecretStore>(folder / "app/secrets"));
        m_scope = std::make_unique<VerdanePersistOverride>(*m_store);
    }
    TVerdanePersist& store() { return *m_store; }

private:
    std::unique_ptr<TVerdanePersist> m_store;
    // Declared after the store, so it is destroyed first and the override never outlasts the store
    // it was made from.
    std::unique_ptr<VerdanePersistOverride> m_scope;
};

class MainCommandTest : public ::testing::Test {
protected:
    // The text becomes the machine-wide settings file; by default there is none. The initialisers
    // run in the order in which the members are declared, not in the order written here.
    explicit MainCommandTest(const std::string& machineIni = {})
        : m_home("HOME", m_folder / "home"),
          m_config("XDG_CONFIG_HOME", m_folder / "home/config"),
          m_data("XDG_DATA_HOME", m_folder / "home/data"),
          m_executable(m_folder.makeFolder("bin") + "/VerdaneDairy", {8, 0, 2, 11}),
          m_settings(m_folder, machineIni),
          m_messages([this](const std::string& text) { messages.push_back(text); }, [] {}),
          m_warnings([this](const std::string& text) { warnings.push_back(text); }),
          m_questions([this](const std::string& text) {
              questions.push_back(text);
              return answer;
          }) {
        // The environment already points at this folder through m_config; it is created here,
        // before a test body runs.
        m_folder.makeFolder("home/config");
        // The undo log is reached through a function and is no member of the fixture, so its
        // entries could outlast a test. It is cleared here and again in the destructor.
        UndoLog().Clear();
    }
    ~MainCommandTest() override {
        UndoLog().Clear();
        ResetWedgeView();
    }

    TFarm& addFarm(const std::string& name) {
        TFarm& farm = *root.AddFarm();
        farm.SetName(name);
        return farm;
    }
    // The action log's lines of this test, oldest first, without time, user and session digits
    // (at most the three the log keeps).
    std::vector<std::string> logged() const {
        std::vector<std::string> lines;
        const std::string stamp = root.ActionLog().SessionID() + " ";
        // Item 1 is the newest, so counting down from 3 gives the oldest first. A log with fewer
        // lines returns empty ones for the higher numbers, and those are skipped.
        for (int i = 3; i >= 1; --i) {
            const std::string line = root.ActionLog().GetRecentLogItem(i);
            if (line.empty()) continue;
            const std::size_t at = line.find(stamp);
            // Cuts everything up to and including the session digits and the space after them.
            // With digits "417", a line ending in "417 Close B" yields "Close B". A line without
            // the stamp is kept whole.
            lines.push_back(at == std::string::npos ? line : line.substr(at + stamp.size()));
        }
        return lines;
    }
    std::string lastLogged() const {
        const std::vector<std::string> lines = logged();
        // An empty log gives an empty string, since back() on an empty vector is undefined.
        return lines.empty() ? std::string() : lines.back();
    }
    TVerdanePersist& settings() { return m_settings.store(); }

    // Must stay the first member: the environment guards, the executable path and the settings are
    // all built from it, and it is destroyed after them.
    verdane::testing::ScratchFolder m_folder;
    verdane::testing::EnvironmentGuard m_home;
    verdane::testing::EnvironmentGuard m_config;
    verdane::testing::EnvironmentGuard m_data;
    ExecutableOverride m_executable;
    CommandSettings m_settings;
    TitlePathGuard m_titlePath{TTitlePath::tpInSubtitle};
    SessionSwitchesGuard m_switches;
    ProgramSwitchGuard m_diagnostics{TProgramSwitch::DgnReports, false};
    // These three vectors stand before the handlers that push into them through this, so they
    // exist first and are destroyed last.
    std::vector<std::string> messages;
    std::vector<std::string> warnings;
    std::vector<std::string> questions;
    // Given to every question; set it to false before running a command to test a refusal.
    bool answer = true;
    NotifyHandler m_messages;
    WarningHandler m_warnings;
    QuestionHandler m_questions;
    // Declared before the site, which holds a reference to it.
    TFarmData root{nullptr};
    RecordingCommandSite site{root};
};

}  // namespace verdane::test
