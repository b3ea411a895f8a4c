#pragma once

// A filer over a root of its own, with scripted dialogs, its settings, logs and cache in a scratch
// HOME and a recorder of the messages shown.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/dialog/CloudDialog.h"
#include "farm/ActionLog.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Warnings.h"
#include "land/FeedWedge.h"
#include "platform/folders/Executable.h"
#include "platform/notify/Notify.h"
#include "shell/FilerDialogs.h"
#include "shell/UFiler.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {

// Answers each dialog with the next scripted answer; a dialog with none left fails the test and
// is cancelled.
class ScriptedDialogs : public TFilerDialogs {
public:
    std::deque<std::vector<std::string>> opens;
    std::deque<std::string> saves;
    std::deque<int> answers;

    std::vector<TFileDialogOptions> openOptions;
    std::vector<TFileDialogOptions> saveOptions;
    // The farm names each prompt asked about, and how many prompts were made.
    std::vector<std::string> asked;
    int prompts = 0;

    std::vector<std::string> Open(const TFileDialogOptions& options) override {
        openOptions.push_back(options);
        if (opens.empty()) {
            ADD_FAILURE() << "an open dialog nobody expected: " << options.Title;
            return {};
        }
        std::vector<std::string> chosen = opens.front();
        opens.pop_front();
        return chosen;
    }
    std::string Save(const TFileDialogOptions& options) override {
        saveOptions.push_back(options);
        if (saves.empty()) {
            ADD_FAILURE() << "a save dialog nobody expected: " << options.Title;
            return {};
        }
        std::string chosen = saves.front();
        saves.pop_front();
        return chosen;
    }
    std::unique_ptr<TSaveChangesPrompt> MakeSaveChangesPrompt() override {
        ++prompts;
        return std::make_unique<Prompt>(*this);
    }

    // The cloud dialogs asked for, in order, and what each does when shown: the scripted step
    // answers whether the dialog completed; without one it is cancelled. cloudMade sees the
    // state as the dialog is made, before the filer synchronises for it.
    std::vector<TCloudDialogType> cloudDialogs;
    std::function<bool(TCloudDialogType type, TFarmData& farms)> cloudStep;
    std::function<void(TCloudDialogType type, TFarmData& farms)> cloudMade;
    std::unique_ptr<TCloudDialogForm> MakeCloudDialog(TCloudDialogType type,
                                                      TFarmData& farms) override {
        cloudDialogs.push_back(type);
        if (cloudMade) cloudMade(type, farms);
        return std::make_unique<CloudForm>(*this, type, farms);
    }

private:
    class CloudForm : public TCloudDialogForm {
    public:
        CloudForm(ScriptedDialogs& dialogs, TCloudDialogType type, TFarmData& farms)
            : m_dialogs(dialogs), m_type(type), m_farms(farms) {}
        bool ShowModal() override {
            return m_dialogs.cloudStep && m_dialogs.cloudStep(m_type, m_farms);
        }

    private:
        ScriptedDialogs& m_dialogs;
        TCloudDialogType m_type;
        TFarmData& m_farms;
    };

    class Prompt : public TSaveChangesPrompt {
    public:
        explicit Prompt(ScriptedDialogs& dialogs) : m_dialogs(dialogs) {}
        int Ask(const std::string& FarmName) override {
            m_dialogs.asked.push_back(FarmName);
            if (m_dialogs.answers.empty()) {
                ADD_FAILURE() << "a question nobody expected about " << FarmName;
                return Cancel;
            }
            const int answer = m_dialogs.answers.front();
            m_dialogs.answers.pop_front();
            return answer;
        }

    private:
        ScriptedDialogs& m_dialogs;
    };
};

class FilerTest : public ::testing::Test {
protected:
    FilerTest()
        : m_home("HOME", m_folder / "home"),
          m_config("XDG_CONFIG_HOME", m_folder / "home/config"),
          m_data("XDG_DATA_HOME", m_folder / "home/data"),
          m_cache("XDG_CACHE_HOME", m_folder / "home/cache"),
          m_executable(m_folder.makeFolder("exe") + "/VerdaneDairy", {8, 0, 2, 11}),
          m_messages([this](const std::string& text) { messages.push_back(text); }, [] {}),
          m_warnings([this](const std::string& text) { warnings.push_back(text); }) {
        m_folder.makeFolder("home/config");
        m_folder.makeFolder("home/cache");
        // The cloud commands synchronise first; no test reaches the default host.
        root.Cloud().Connect().SetOffline(true);
    }
    // A new farm sets the feed-wedge screens' days, which every plan of the process shares.
    ~FilerTest() override { ResetWedgeView(); }

    std::string path(const std::string& relative) const { return m_folder / relative; }
    std::string folder(const std::string& relative) const { return m_folder.makeFolder(relative); }
    // A farm of that name saved in the current form at the path.
    std::string writeFarm(const std::string& relative, const std::string& name) const {
        const std::string file = m_folder / relative;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        TFarm farm(nullptr);
        farm.SetName(name);
        farm.SaveToZipFile2(file);
        return file;
    }
    std::vector<std::string> farmNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < root.Farms().Count(); ++i)
            names.push_back(root.Farms().GetFarm(i)->Name());
        return names;
    }
    // The newest line of the root's action log without its time, user and session digits.
    std::string lastLogged() const {
        const std::string line = root.ActionLog().GetRecentLogItem(1);
        const std::string stamp = root.ActionLog().SessionID() + " ";
        const std::size_t at = line.find(stamp);
        return at == std::string::npos ? line : line.substr(at + stamp.size());
    }

    verdane::testing::ScratchFolder m_folder;
    verdane::testing::EnvironmentGuard m_home;
    verdane::testing::EnvironmentGuard m_config;
    verdane::testing::EnvironmentGuard m_data;
    verdane::testing::EnvironmentGuard m_cache;
    ExecutableOverride m_executable;
    ScratchSettings m_settings;
    std::vector<std::string> messages;
    std::vector<std::string> warnings;
    NotifyHandler m_messages;
    WarningHandler m_warnings;
    TFarmData root{nullptr};
    ScriptedDialogs dialogs;
    TBrackelFiler filer{dialogs, &root};
};

}  // namespace verdane::test
