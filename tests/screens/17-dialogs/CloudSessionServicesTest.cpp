// The dialogs' cloud services over the real cloud classes, against the stand-in service.
#include "screens/17-dialogs/CloudSessionServices.h"

#include "../../cloud/CloudConnectFixture.h"
#include "Common/ProductInfo.h"
#include "UpdateTestSupport.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudHelp.h"
#include "cloud/CloudUpdate.h"
#include "platform/notify/Notify.h"
#include "screens/17-dialogs/FUpdates2.h"
#include "screens/17-dialogs/help/UHelpSearch.h"

namespace verdane::test {
namespace {

using testing::CloudStandIn;
using testing::StandInTls;

constexpr const char* SessionAPI = "/cloud/production/api/";

// Takes the place of the desktop around the updates dialog. OpenFolder reports success and keeps
// the path, so a test can count how often the dialog went on to open something without a real
// folder window.
class SessionSite final : public TUpdatesSite {
public:
    void ProcessMessages() override {}
    bool OpenFolder(const std::string& path) override {
        opened.push_back(path);
        return true;
    }
    void Close() override {}
    void EndProgram() override { ++ended; }
    std::vector<std::string> opened;
    int ended = 0;
};

class CloudSessionServicesTest : public CloudConnectFixture {
protected:
    // The help and update services are built from the connection, and the session services from
    // all three. The members are declared in that same order, so on destruction the session
    // services go first, and the connection and the server last.
    CloudSessionServicesTest()
        : server(StandInTls::Trusted),
          notify([this](const std::string& text) { messages.push_back(text); }, [] {}) {
        useServer(server);
        connect = std::make_unique<TCloudConnect>(nullptr);
        connect->SetUserID(123);
        connect->Token = "abc";
        help = std::make_unique<TCloudHelp>(*connect);
        updates = std::make_unique<TCloudUpdate>(*connect);
        services = std::make_unique<CloudSessionServices>(*connect, *help, *updates);
        // The dialog verifies against this file, while the tests sign with the key object it came
        // from.
        key.writePublicKey(keyFile);
    }
    // Sets up the three answers an update needs: the status for the running build, the installer
    // bytes and their signature. The status body "3" is what the dialog later shows as its Status.
    void offerUpdate(const std::string& installer, const std::string& signature) {
        server.Route({"GET",
                      std::string(SessionAPI) + "updates/status/1/" + GetBuildNumber(),
                      200,
                      {},
                      "3"});
        server.Route(
            {"GET", std::string(SessionAPI) + "updates/installer/1/1", 200, {}, installer});
        server.Route(
            {"GET", std::string(SessionAPI) + "updates/signature/1/1", 200, {}, signature});
    }

    CloudStandIn server;
    std::unique_ptr<TCloudConnect> connect;
    std::unique_ptr<TCloudHelp> help;
    std::unique_ptr<TCloudUpdate> updates;
    std::unique_ptr<CloudSessionServices> services;
    SigningKey key;
    // Built from the base fixture's folder, which exists before the members do, so the constructor
    // body can already write to this path.
    std::string keyFile = m_folder / "publisher.pem";
    SessionSite site;
    NotifyHandler notify;
    std::vector<std::string> messages;
};

TEST_F(CloudSessionServicesTest, TheHelpSearchFillsTheHelpPanesList) {
    server.Route({"GET",
                  std::string(SessionAPI) + "help/search/calving/40/0/1",
                  200,
                  {},
                  "<ArrayOfResult><Result><Code>calving_1</Code><Title>Calving</Title></Result>"
                  "</ArrayOfResult>"});
    // Makes these services the ones that CloudServices() returns, for as long as the scope lives.
    const CloudServicesScope registered(*services);
    TSearchResultList results;
    // A leftover entry shows that a search replaces the list: the count afterwards is 1, not 2.
    results.Add().Code = "stale";
    EXPECT_TRUE(CloudServices().SearchOnServer("calving?", results));
    // The question mark is dropped before the request, which is why the route above is for plain
    // "calving".
    EXPECT_EQ(results.SearchTerm, "calving");
    ASSERT_EQ(results.Count(), 1);
    EXPECT_EQ(results.GetItem(0).Code, "calving_1");
    EXPECT_EQ(results.GetItem(0).Title, "Calving");
    EXPECT_FALSE(CloudServices().Offline());
    connect->SetOffline(true);
    EXPECT_TRUE(CloudServices().Offline());
    EXPECT_FALSE(CloudServices().SearchOnServer("calving", results));
    // A search that fails offline empties the list too, so earlier hits are not shown as its
    // result.
    EXPECT_EQ(results.Count(), 0);
}

TEST_F(CloudSessionServicesTest, TheUpdatesDialogInstallsOnlyAVerifiedDownload) {
    const struct {
        const char* name;
        bool isSigned;
        std::size_t opened;
    } cases[] = {
        {"signed", true, 1},
        {"not signed by the publisher", false, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The rows share one fixture, so what the previous row recorded has to go before this one
        // is counted.
        site.opened.clear();
        messages.clear();
        const std::string installer = "setup bytes";
        // The genuine signature is made over the same bytes that are served; the other row serves
        // text that is no signature of them.
        offerUpdate(installer, row.isSigned ? key.sign(installer) : std::string("forged"));
        updates->TouchStatus();
        TfrmUpdates2 dialog(*services, site);
        dialog.PublicKeyFile = keyFile;
        dialog.SetStartingUp(true);
        EXPECT_TRUE(TfrmUpdates2::ShowsAtStartUp(*services));
        dialog.FormShow();
        EXPECT_EQ(dialog.Status(), 3);
        dialog.btnInstallClick();
        // The installer is written to disk in both rows. What the signature decides is whether it
        // is opened.
        EXPECT_EQ(testing::readFile(updates->DestFilePathAndName()), installer);
        EXPECT_EQ(site.opened.size(), row.opened);
        // Exactly one of the two happens: a signed update opens once and gives 1 - 1 = 0 messages,
        // an unsigned one opens nothing and gives 1 - 0 = 1.
        EXPECT_EQ(messages.size(), 1 - row.opened);
    }
}

}  // namespace
}  // namespace verdane::test
