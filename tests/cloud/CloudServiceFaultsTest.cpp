// The connection against a service that misbehaves: replies that redirect to another host, that
// are far too large, and that trickle in.
#include "CloudConnectFixture.h"
#include "PeakMemory.h"
#include "cloud/CloudConnect.h"
#include "platform/http/HttpClient.h"
#include "platform/rtl/MemoryStream.h"

#include <chrono>
#include <string>

namespace verdane::test {
namespace {

using testing::CloudStandIn;
using testing::StandInRoute;
using testing::StandInTls;

// Sets a connection against scripted servers that answer badly and checks that it gives up, or
// holds back its credentials, in a controlled way. A row of each table gets its own server and
// connection, so no request or setting of a connection carries over. Limits are written to the
// settings before the connections are made, and the outcome is read from the return value, the
// error message and, where it matters, the memory or time used.
constexpr std::int64_t MiB = 1 << 20;

class CloudServiceFaultsTest : public CloudConnectFixture {};

// Authenticate2 puts the gateway's key on the request and Authenticate the basic credentials. Both
// must be dropped when the redirect leads to another host, while a redirect within the host keeps
// them, or the service's own redirects would be refused.
TEST_F(CloudServiceFaultsTest, NoKeyOrCredentialFollowsARedirectToAnotherHost) {
    struct Row {
        const char* name;
        bool isGateway;
        bool isOtherHost;
    };
    const Row rows[] = {{"the gateway's key, another host", true, true},
                        {"basic credentials, another host", false, true},
                        {"basic credentials, the same host", false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CloudStandIn service(StandInTls::Trusted);
        // Listens on a second loopback address, so that the host itself differs and not just the
        // port.
        CloudStandIn other(StandInTls::Trusted, 0, "127.0.0.2");
        CloudStandIn& landing = row.isOtherHost ? other : service;
        service.Route({"GET", "/start", 302, {"Location: " + landing.BaseURL() + "landing"}, ""});
        landing.Route({"GET", "/landing", 200, {}, "landed"});
        auto connect = connectTo(service);
        if (row.isGateway)
            connect->Authenticate2();
        else
            connect->Authenticate();
        connect->HTTP().HandleRedirects = true;
        connect->URLExt = service.BaseURL() + "start";
        std::string text;
        EXPECT_TRUE(connect->Get1(text)) << connect->ErrMessage();
        EXPECT_EQ(text, "landed");

        const auto first = service.Requests().at(0);
        // The first request has to carry the header, since otherwise its absence after the
        // redirect would prove nothing.
        EXPECT_TRUE(first.HasHeader(row.isGateway ? "Ocp-Apim-Subscription-Key" : "Authorization"));
        const auto requests = landing.Requests();
        ASSERT_FALSE(requests.empty());
        // On the same host this list also holds the request for /start, so the landing is the last
        // entry and not the first.
        const auto& landed = requests.back();
        EXPECT_EQ(landed.Target, "/landing");
        if (row.isOtherHost) {
            EXPECT_FALSE(landed.HasHeader("Ocp-Apim-Subscription-Key"));
            EXPECT_FALSE(landed.HasHeader("Authorization"));
        } else {
            EXPECT_EQ(landed.Header("Authorization"), "Basic MTIzOmFiYw==")
                << "the service's own redirects keep working";
        }
    }
}

// With a length the reply could be turned down from its headers; without one the excess shows up
// only while reading, for text and for a download alike.
TEST_F(CloudServiceFaultsTest, AReplyOverTheCapFailsClearlyWithinBoundedMemory) {
    settings().SetAsInt("CloudMaxReplyMB", 1);
    struct Row {
        const char* name;
        bool isStream;
        bool isLengthSent;
    };
    const Row rows[] = {{"text with its length", false, true},
                        {"text without a length", false, false},
                        {"a download without a length", true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CloudStandIn server(StandInTls::Trusted);
        StandInRoute huge{"GET", "/cloud/production/api/files/8", 200, {}, "PK"};
        huge.FillBytes = 64 * MiB;
        huge.OmitLength = !row.isLengthSent;
        server.Route(huge);
        auto connect = connectTo(server);
        connect->Authenticate();
        connect->URL = "files/8";
        bool isOK = true;
        // Created before the buffers, so that whatever the reply makes them grow to counts towards
        // the peak.
        const testing::PeakMemoryProbe growth;
        {
            std::string text;
            MemoryStream stream;
            isOK = row.isStream ? connect->Get2(stream) : connect->Get1(text);
        }
        const std::int64_t peak = growth.Growth();
        EXPECT_FALSE(isOK);
        EXPECT_NE(connect->ErrMessage().find("larger than 1 MB"), std::string::npos)
            << connect->ErrMessage();
        EXPECT_NE(connect->ErrMessage().find("CloudMaxReplyMB"), std::string::npos)
            << connect->ErrMessage();
#if !defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer adds memory of its own, so the bound is left out there. 16 MiB is a
        // quarter of the 64 MiB sent, which a client that buffered the whole reply would exceed.
        ASSERT_TRUE(growth.Works());
        EXPECT_LE(peak, 16 * MiB) << "peak growth " << peak / MiB << " MiB";
#endif
    }
}

// The two settings differ, 2 and 3 seconds, so each row also shows which of them applied.
TEST_F(CloudServiceFaultsTest, AServerThatTricklesIsCutOffAtTheDeadline) {
    settings().SetAsInt("CloudRequestTimeout", 2);
    settings().SetAsInt("CloudDownloadTimeout", 3);
    struct Row {
        const char* name;
        bool isStream;
        int deadline;
    };
    const Row rows[] = {{"a request", false, 2}, {"a download", true, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CloudStandIn server(StandInTls::Trusted);
        // Two bytes a second: 24 bytes take 12 seconds.
        StandInRoute drip{"GET", "/cloud/production/api/users", 200, {}, std::string(24, 'a')};
        // Something arrives each second, so a timeout on silence would not fire; the limit has to
        // cover the whole transfer.
        drip.DripInterval = std::chrono::milliseconds(1000);
        drip.DripBytes = 2;
        server.Route(drip);
        auto connect = connectTo(server);
        connect->Authenticate();
        connect->URL = "users";
        const auto start = std::chrono::steady_clock::now();
        std::string text;
        MemoryStream stream;
        const bool isOK = row.isStream ? connect->Get2(stream) : connect->Get1(text);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(isOK);
        // A request must end between 1.9 and 4 seconds and a download between 2.9 and 5, far short
        // of the 12 seconds the full reply would take.
        EXPECT_LT(elapsed, std::chrono::seconds(row.deadline + 2));
        EXPECT_GE(elapsed, std::chrono::seconds(row.deadline) - std::chrono::milliseconds(100));
        const std::string within = "within " + std::to_string(row.deadline) + " seconds";
        EXPECT_NE(connect->ErrMessage().find(within), std::string::npos) << connect->ErrMessage();
    }
}

}  // namespace
}  // namespace verdane::test
