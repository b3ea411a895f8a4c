#pragma once

// The main window's plain half over a process root of its own, with scripted file dialogs, a
// host that records what the window asked of its Qt half, settings, logs and the temporary folder
// in a scratch HOME, and recorders of the messages and warnings shown.
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "FilerTestSupport.h"
#include "console/CommandLine.h"
#include "console/UGenerator.h"
#include "farm/OpenFarms.h"
#include "shell/FVerdaneMain.h"
#include "shell/ShellSwitches.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {

class RecordingMainHost : public TMainFormHost {
public:
    void MenusChanged() override { ++menuChanges; }
    void SetCaption(const std::string& caption) override { captions.push_back(caption); }
    void StartTimer(int milliseconds) override { timerStarts.push_back(milliseconds); }
    void StopTimer() override { ++timerStops; }
    void ShowSplash(const std::string& version, bool cloudSync) override {
        splashes.push_back(version + (cloudSync ? " sync" : ""));
        if (cloudSync && onSplashSync) onSplashSync();
    }
    bool ShiftDown() override { return shift; }
    void CloseWindow() override { ++closes; }
    void LoadWindowLayout(const std::string& name) override { layouts.push_back(name); }
    void SaveWindowLayout(const std::string& name) override { savedLayouts.push_back(name); }
    void ClearViewForms() override { ++viewFormClears; }

    // The splash box's cloud work, when a test runs it.
    std::function<void()> onSplashSync;
    int menuChanges = 0;
    std::vector<std::string> captions;
    std::vector<int> timerStarts;
    int timerStops = 0;
    std::vector<std::string> splashes;
    bool shift = false;
    int closes = 0;
    std::vector<std::string> layouts;
    std::vector<std::string> savedLayouts;
    int viewFormClears = 0;
};

class MainFormTest : public ::testing::Test {
protected:
    MainFormTest()
        : m_home("HOME", m_folder / "home"),
          m_config("XDG_CONFIG_HOME", m_folder / "home/config"),
          m_data("XDG_DATA_HOME", m_folder / "home/data"),
          m_cache("XDG_CACHE_HOME", m_folder / "home/cache"),
          m_temp("TMPDIR", m_folder.makeFolder("tmp")),
          m_executable(m_folder.makeFolder("exe") + "/VerdaneDairy", {8, 0, 2, 11}),
          m_messages([this](const std::string& text) { messages.push_back(text); }, [] {}),
          m_warnings([this](const std::string& text) { warnings.push_back(text); }) {
        m_folder.makeFolder("home/config");
        m_folder.makeFolder("home/cache");
        UndoLog().Clear();
    }
    ~MainFormTest() override {
        m_form.reset();
        UndoLog().Clear();
        SetAutoTest(false);
        SetReadOnlySession(false);
        SetViewMode(TViewMode::Pro);
        ResetWedgeView();
    }

    // The window for a command line (without the program path).
    TfrmVerdaneDMain& makeForm(const std::vector<std::string>& arguments = {}) {
        TConsoleParams params;
        params.Fill(arguments);
        m_form = std::make_unique<TfrmVerdaneDMain>(arguments, params, dialogs);
        m_form->SetHost(&host);
        return *m_form;
    }
    TfrmVerdaneDMain& form() { return *m_form; }
    TFarmData& root() { return m_scope.root(); }

    std::string path(const std::string& relative) const { return m_folder / relative; }
    // A farm of that name saved in the current form at the path.
    std::string writeFarm(const std::string& relative, const std::string& name) const {
        const std::string file = m_folder / relative;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        TFarm farm(nullptr);
        farm.SetName(name);
        farm.SaveToZipFile2(file);
        return file;
    }
    // The standard System 2 farm of the season from June 2020, saved at the path.
    std::string writeSystemTwo(const std::string& relative) const {
        const std::string file = m_folder / relative;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        TFarm farm(nullptr);
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
        farm.SaveToZipFile2(file);
        return file;
    }
    TFarm& addFarm(const std::string& name) {
        TFarm& farm = *root().AddFarm();
        farm.SetName(name);
        return farm;
    }
    TMainMenuItem& item(const std::string& name) { return m_form->MainMenu1.Item(name); }

    verdane::testing::ScratchFolder m_folder;
    verdane::testing::EnvironmentGuard m_home;
    verdane::testing::EnvironmentGuard m_config;
    verdane::testing::EnvironmentGuard m_data;
    verdane::testing::EnvironmentGuard m_cache;
    verdane::testing::EnvironmentGuard m_temp;
    ExecutableOverride m_executable;
    ScratchSettings m_settings;
    std::vector<std::string> messages;
    std::vector<std::string> warnings;
    NotifyHandler m_messages;
    WarningHandler m_warnings;
    FakeClock m_clock;
    FarmDataScope m_scope;
    ScriptedDialogs dialogs;
    RecordingMainHost host;
    std::unique_ptr<TfrmVerdaneDMain> m_form;
};

}  // namespace verdane::test
