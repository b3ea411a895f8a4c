#pragma once

#include "../platform/ScratchFolder.h"
#include "CloudStandIn.h"
#include "Common/SecretStore.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudError.h"
#include "farm/ActionLog.h"
#include "platform/clock/Clock.h"
#include "platform/folders/Executable.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace verdane::test {

// Secrets kept in a map the test can read.
class MapSecretStore : public SecretStore {
public:
    explicit MapSecretStore(std::map<std::string, std::string>& entries) : m_entries(entries) {}
    std::optional<std::string> lookup(std::string_view name) const override {
        const auto found = m_entries.find(std::string(name));
        if (found == m_entries.end()) return std::nullopt;
        return found->second;
    }
    void store(std::string_view name, std::string_view secret) override {
        m_entries[std::string(name)] = std::string(secret);
    }

private:
    std::map<std::string, std::string>& m_entries;
};

// A scratch settings store and action-log folder, and a recording error handler that closes
// the form with OK, or with Exit when isExitChosen.
class CloudConnectFixture : public ::testing::Test {
protected:
    CloudConnectFixture()
        : m_home("HOME", m_folder / "home"),
          m_config("XDG_CONFIG_HOME", m_folder / "home/config"),
          m_data("XDG_DATA_HOME", m_folder / "home/data"),
          m_executable(m_folder.makeFolder("exe") + "/VerdaneDairy", {8, 0, 2, 11}),
          m_clock(EncodeDateTime(2020, 3, 5, 14, 7, 30, 0)) {
        m_folder.makeFolder("home/config");
        m_folder.makeFolder("app");
        m_store = std::make_unique<TVerdanePersist>(m_folder / "app", m_folder / "exe",
                                                    std::make_unique<MapSecretStore>(m_secrets));
        m_scope = std::make_unique<VerdanePersistOverride>(*m_store);
        SetCloudErrorHandler([this](TfrmCloudError& form) {
            shown.push_back(form.Info());
            memo = form.MemoLines();
            text1 = form.lblText1();
            if (isExitChosen)
                form.btnExitClick();
            else
                form.btnOKClick();
        });
        SetCloudShutdownRequest([this] { ++shutdowns; });
    }

    TVerdanePersist& settings() { return *m_store; }
    // Points the production base at the stand-in and trusts its CA.
    void useServer(const testing::CloudStandIn& server) {
        settings().SetAsString("CloudHost", "127.0.0.1:" + std::to_string(server.Port()));
        settings().SetAsString("CloudCAFile", server.CAFile());
    }
    // A connection to the stand-in through the production base, signed in as user 123 with
    // token "abc", logging to the fixture's action log. Settings the connection reads when made
    // are to be set before.
    std::unique_ptr<TCloudConnect> connectTo(const testing::CloudStandIn& server) {
        useServer(server);
        auto connect = std::make_unique<TCloudConnect>(nullptr);
        connect->SetActionLog(&log);
        connect->SetUserID(123);
        connect->Token = "abc";
        return connect;
    }
    // The action log's texts, without the date, user and session that begin each line.
    std::vector<std::string> logTexts() const {
        std::vector<std::string> texts;
        const std::string root = m_folder / "home";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
            const std::string text = testing::readFile(entry.path().string()).value_or("");
            std::size_t start = 0;
            for (std::size_t end; (end = text.find('\n', start)) != std::string::npos;
                 start = end + 1) {
                const std::string line = text.substr(start, end - start);
                const std::size_t mark = line.find(log.SessionID() + " ");
                texts.push_back(mark == std::string::npos
                                    ? line
                                    : line.substr(mark + log.SessionID().size() + 1));
            }
        }
        return texts;
    }

    testing::ScratchFolder m_folder;
    testing::EnvironmentGuard m_home;
    testing::EnvironmentGuard m_config;
    testing::EnvironmentGuard m_data;
    ExecutableOverride m_executable;
    ClockOverride m_clock;
    std::map<std::string, std::string> m_secrets;
    std::unique_ptr<TVerdanePersist> m_store;
    std::unique_ptr<VerdanePersistOverride> m_scope;
    TActionLog log;
    std::vector<CloudErrorInfo> shown;
    std::vector<std::string> memo;
    std::string text1;
    bool isExitChosen = false;
    int shutdowns = 0;
};

}  // namespace verdane::test
