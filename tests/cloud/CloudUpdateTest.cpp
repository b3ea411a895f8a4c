#include "cloud/CloudUpdate.h"

#include "CloudConnectFixture.h"
#include "Common/ProductInfo.h"
#include "cloud/CloudConnect.h"

#include <filesystem>

namespace verdane::test {
namespace {

using testing::CloudStandIn;
using testing::StandInTls;

constexpr const char* UpdateAPI = "/cloud/production/api/";

class CloudUpdateTest : public CloudConnectFixture {
protected:
    CloudUpdateTest() : server(StandInTls::Trusted) {
        useServer(server);
        connect = std::make_unique<TCloudConnect>(nullptr);
        connect->SetActionLog(&log);
        connect->SetUserID(123);
        connect->Token = "abc";
    }
    std::string statusTarget() const {
        return std::string(UpdateAPI) + "updates/status/1/" + GetBuildNumber();
    }
    int statusRequests() const {
        int count = 0;
        for (const auto& request : server.Requests())
            if (request.Target == statusTarget()) ++count;
        return count;
    }

    CloudStandIn server;
    std::unique_ptr<TCloudConnect> connect;
};

TEST_F(CloudUpdateTest, TheStatusIsAskedOnceUntilTouched) {
    server.Route({"GET", statusTarget(), 200, {}, "2"});
    TCloudUpdate update(*connect);
    EXPECT_EQ(update.Status(), 2);
    EXPECT_EQ(update.Status(), 2);
    EXPECT_EQ(statusRequests(), 1);
    server.Route({"GET", statusTarget(), 200, {}, "0"});
    update.TouchStatus();
    EXPECT_EQ(update.Status(), 0);
    EXPECT_EQ(update.Status(), 0);
    EXPECT_EQ(statusRequests(), 2);
    EXPECT_EQ(server.Requests().back().Header("Authorization"), "Basic MTIzOmFiYw==");
    EXPECT_EQ(server.Requests().back().Header("Accept"), "text/xml");
}

TEST_F(CloudUpdateTest, UnknownStatusesAreMinusOne) {
    const struct {
        const char* name;
        int status;
        const char* reply;
        bool isOffline;
        bool showsError;
    } cases[] = {
        {"a word", 200, "later", false, false},
        {"empty", 200, "", false, false},
        {"server error", 500, "3", false, true},
        {"offline", 200, "3", true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        shown.clear();
        connect->SetOffline(row.isOffline);
        server.Route({"GET", statusTarget(), row.status, {}, row.reply});
        TCloudUpdate update(*connect);
        EXPECT_EQ(update.Status(), -1);
        EXPECT_EQ(shown.size(), row.showsError ? 1u : 0u);
    }
    EXPECT_EQ(statusRequests(), 3);
}

TEST_F(CloudUpdateTest, TheInstallerArrivesWholeOrNotAtAll) {
    const std::string target = std::string(UpdateAPI) + "updates/installer/1/1";
    TCloudUpdate update(*connect);
    EXPECT_EQ(update.DestFilePathAndName(),
              GetLocalAppDir() + "/Updates/Dairy/VerdaneDairySetup.exe");
    server.Route({"GET", target, 200, {}, "installer bytes"});
    ASSERT_TRUE(update.DownloadInstaller());
    EXPECT_EQ(testing::readFile(update.DestFilePathAndName()), "installer bytes");
    EXPECT_EQ(server.Requests().back().Header("Authorization"), "Basic MTIzOmFiYw==");
    const auto lines = logTexts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Downloading Installer"), lines.end());

    // The connection ends in the middle of a chunked body: nothing of the final name stays.
    server.Route({"GET", target, 200, {"Transfer-Encoding: chunked"}, "5\r\nabcde\r\n"});
    EXPECT_FALSE(update.DownloadInstaller());
    EXPECT_EQ(shown.size(), 1u);
    for (const auto& entry : std::filesystem::directory_iterator(update.DestFilePath()))
        ADD_FAILURE() << "left behind: " << entry.path();

    // Offline (the error put it there): no request at all.
    const std::size_t asked = server.Requests().size();
    EXPECT_FALSE(update.DownloadInstaller());
    EXPECT_EQ(server.Requests().size(), asked);
}

TEST_F(CloudUpdateTest, TheSignatureComesFromItsOwnPath) {
    server.Route({"GET", std::string(UpdateAPI) + "updates/signature/1/1", 200, {}, "sig"});
    TCloudUpdate update(*connect);
    const std::string file = update.DestFilePathAndName() + ".sig";
    ASSERT_TRUE(update.DownloadSignature(file));
    EXPECT_EQ(testing::readFile(file), "sig");
}

}  // namespace
}  // namespace verdane::test
