/*
 * Adapts the cloud connection, help and update objects to the interfaces the dialogs use. Most
 * calls are passed straight on; search results come back through a sink that writes into the
 * caller's list. The connection, help and update objects are held by reference and must outlive
 * this adapter, which owns just the wrapper round the update check.
 */
#include "screens/17-dialogs/CloudSessionServices.h"

#include "cloud/CloudConnect.h"
#include "cloud/CloudHelp.h"
#include "cloud/CloudUpdate.h"
#include "screens/17-dialogs/help/UHelpSearch.h"

#include <filesystem>

namespace verdane {

namespace {

// The help search's results filled into the help pane's list.
class SessionSearchSink final : public HelpSearchSink {
public:
    explicit SessionSearchSink(TSearchResultList& results) : m_results(results) {}
    void Reset(const std::string& searchTerm) override {
        m_results.Clear();
        m_results.SearchTerm = searchTerm;
    }
    void AddResult(const std::string& code, const std::string& title) override {
        TSearchResult& result = m_results.Add();
        result.Code = code;
        result.Title = title;
    }

private:
    TSearchResultList& m_results;
};

class SessionUpdateService final : public UpdateService {
public:
    explicit SessionUpdateService(TCloudUpdate& updates) : m_updates(updates) {}
    int Status() override { return m_updates.Status(); }
    void TouchStatus() override { m_updates.TouchStatus(); }
    bool DownloadInstaller() override {
        // The signature of an earlier download is removed first, so that a download that stops
        // halfway does not leave it beside a newer installer. The error_code overload does not
        // throw on a file system error.
        const std::string signature = UpdateSignaturePath(DestFilePathAndName());
        std::error_code ignored;
        std::filesystem::remove(signature, ignored);
        // The signature is requested only once the installer has arrived, and true means that both
        // calls succeeded.
        return m_updates.DownloadInstaller() && m_updates.DownloadSignature(signature);
    }
    std::string DestFilePath() const override { return m_updates.DestFilePath(); }
    std::string DestFilePathAndName() const override { return m_updates.DestFilePathAndName(); }

private:
    TCloudUpdate& m_updates;
};

}  // namespace

CloudSessionServices::CloudSessionServices(TCloudConnect& connect, TCloudHelp& help,
                                           TCloudUpdate& updates)
    : m_connect(connect),
      m_help(help),
      m_updates(std::make_unique<SessionUpdateService>(updates)) {}

CloudSessionServices::~CloudSessionServices() = default;

bool CloudSessionServices::Offline() const {
    return m_connect.Offline();
}

bool CloudSessionServices::SearchOnServer(const std::string& text, TSearchResultList& results) {
    SessionSearchSink sink(results);
    return m_help.Main().SearchOnServer(text, sink);
}

UpdateService& CloudSessionServices::Updates() {
    return *m_updates;
}

bool CloudSessionServices::DownloadHelp() {
    // Offline the answer is false even when the help pages are already installed.
    if (m_connect.Offline()) return false;
    m_help.Main().UpdateIfNeeded();
    m_help.Cloud().UpdateIfNeeded();
    std::error_code error;
    // Success is judged by the start page on disk, not by the outcome of the updates: pages
    // installed earlier still give true.
    return std::filesystem::is_regular_file(m_help.Main().LocalPath() + "/index.htm", error);
}

}  // namespace verdane
