#include "cloud/CloudConnect.h"

#include "CloudConnectFixture.h"
#include "farm/Proxy.h"
#include "platform/http/HttpClient.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <chrono>
#include <regex>
#include <thread>

namespace verdane::test {
namespace {

using testing::CloudStandIn;
using testing::StandInTls;

// Expected in the gateway's header when the secret store holds no key, and searched for in the
// log, where it must not appear.
constexpr const char* GatewayKey = "c4b08d3e6a9f1c7b5d2e8a0f6c3b9d17";

class CloudConnectTest : public CloudConnectFixture {
protected:
    // Searches every log line for the token, for the encoded login and for the gateway key. EXPECT
    // rather than ASSERT lets one run report all lines that hold one of them.
    void expectNoSecretLogged() const {
        for (const std::string& line : logTexts()) {
            EXPECT_EQ(line.find("abc"), std::string::npos) << line;
            EXPECT_EQ(line.find("MTIzOmFiYw=="), std::string::npos) << line;
            EXPECT_EQ(line.find(GatewayKey), std::string::npos) << line;
        }
    }
};

TEST_F(CloudConnectTest, BasicAuthenticationArrivesExactlyAndTheLogHoldsAddressAndTime) {
    CloudStandIn server(StandInTls::Trusted);
    // The path is the production base followed by the connection's URL, so a wrong base would miss
    // the route and give a 404.
    server.Route({"GET", "/cloud/production/api/users/companyname", 200, {}, "Hill Dairies"});
    auto connect = connectTo(server);
    connect->Authenticate();
    connect->HTTP().Accept = "text/plain";
    connect->URL = "users/companyname";
    std::string text;
    EXPECT_TRUE(connect->Get1(text));
    EXPECT_TRUE(connect->OK());
    EXPECT_EQ(text, "Hill Dairies");
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.Header("Authorization"), "Basic MTIzOmFiYw==");
    EXPECT_EQ(request.Header("PreAuthenticate"), "true");
    // Authenticate alone must not send the gateway's key to the cloud service.
    EXPECT_FALSE(request.HasHeader("Ocp-Apim-Subscription-Key"));
    const auto lines = logTexts();
    // A successful GET leaves two lines: the full address, then the short path with the seconds
    // taken, to three decimals.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], connect->URLFull());
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("users/companyname [0-9]+\\.[0-9]{3}s")))
        << lines[1];
    expectNoSecretLogged();
}

TEST_F(CloudConnectTest, TheGatewayGetsItsKeyAndNoAuthorization) {
    CloudStandIn server(StandInTls::Trusted);
    server.Route({"POST", "/classic/voruzura-data/55", 200, {}, ""});
    auto connect = connectTo(server);
    connect->Authenticate();
    // Called after Authenticate on purpose: the basic login set there has to be gone from the
    // request, or the gateway would receive the user's token.
    connect->Authenticate2();
    connect->HTTP().ContentType = "application/json";
    // URLExt takes a whole address, so the production base is not put before it.
    connect->URLExt = server.BaseURL() + "classic/voruzura-data/55";
    MemoryStream body(std::string_view("{\"file_id\":0}"));
    connect->Post1(body);
    EXPECT_TRUE(connect->OK()) << connect->ErrMessage();
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.Header("Ocp-Apim-Subscription-Key"), GatewayKey);
    EXPECT_FALSE(request.HasHeader("Authorization"));
    EXPECT_EQ(request.Body, "{\"file_id\":0}");
    EXPECT_TRUE(m_secrets.empty()) << "the built-in key is a default, not written anywhere";
    EXPECT_EQ(settings().GetAsString("AggSubscriptionKey"), "");
    expectNoSecretLogged();
}

TEST_F(CloudConnectTest, AStoredGatewayKeyComesFromTheSecretStore) {
    // The store's entry is the setting's name in lower case. A key found there takes the place of
    // the built-in one.
    m_secrets["aggsubscriptionkey"] = "0123456789abcdef0123456789abcdef";
    TCloudConnect connect(nullptr);
    connect.Authenticate2();
    // ASSERT protects the index below, and the count of one shows that the key is the only header
    // added.
    ASSERT_EQ(connect.HTTP().Headers().size(), 1u);
    EXPECT_EQ(connect.HTTP().Headers()[0].second, "0123456789abcdef0123456789abcdef");
}

TEST_F(CloudConnectTest, TheKeyJoinsTheQueryAndStaysOutOfTheLog) {
    CloudStandIn server(StandInTls::Trusted);
    // The key is joined with & when URL already has a query and with ? when it has none. The two
    // routes spell out both forms, so a wrong join finds no answer.
    server.Route({"GET", "/cloud/production/api/help/search?x=1&code=k1", 200, {}, "a"});
    server.Route({"GET", "/cloud/production/api/help/version?code=k1", 200, {}, "b"});
    auto connect = connectTo(server);
    connect->Authenticate();
    connect->URLKey = "k1";
    std::string text;
    connect->URL = "help/search?x=1";
    EXPECT_TRUE(connect->Get1(text)) << connect->ErrMessage();
    connect->URL = "help/version";
    EXPECT_TRUE(connect->Get1(text)) << connect->ErrMessage();
    EXPECT_EQ(text, "b");
    for (const std::string& line : logTexts()) EXPECT_EQ(line.find("code"), std::string::npos);
}

TEST_F(CloudConnectTest, URLExtReplacesRootAndPathInTheRequestAndTheErrorLine) {
    CloudStandIn server(StandInTls::Trusted);
    auto connect = connectTo(server);
    connect->Authenticate();
    connect->URL = "users";
    // Nothing is routed at this address. The request has to fail so that there is an error line to
    // look at, yet the server still records the target it was asked for.
    connect->URLExt = server.BaseURL() + "elsewhere/banner";
    std::string text;
    EXPECT_FALSE(connect->Get1(text));
    EXPECT_EQ(server.Requests().at(0).Target, "/elsewhere/banner");
    connect->DisplayErrorMessage();
    ASSERT_EQ(shown.size(), 1u);
    // An external address is shown whole, without the letter that marks the target.
    EXPECT_EQ(shown[0].URL, connect->URLExt);
    // rfind with position 0 can match only at the start, so this tests the beginning of the line.
    EXPECT_EQ(logTexts().at(1).rfind(connect->URLExt + " ", 0), 0u);
}

TEST_F(CloudConnectTest, TheErrorLineNamesTheTarget) {
    struct Row {
        std::int32_t target;
        const char* url;
    };
    // The letter comes from the target, and target 3 has none: its entry stays empty, without even
    // the path.
    const Row rows[] = {{0, "P: users"}, {1, "S: users"}, {2, "T: users"}, {3, ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.target);
        TCloudConnect connect(nullptr);
        connect.SetTargetDB(row.target);
        connect.URL = "users";
        // Going offline opens the form without sending anything, which is enough to see the line
        // made from target and URL.
        connect.GoOffline();
        ASSERT_FALSE(shown.empty());
        // The list of shown forms grows with each row, so the last entry belongs to this one.
        EXPECT_EQ(shown.back().URL, row.url);
    }
}

TEST_F(CloudConnectTest, A404GetFailsThenTheErrorDisplayGoesOffline) {
    CloudStandIn server(StandInTls::Trusted);
    auto connect = connectTo(server);
    connect->Authenticate();
    connect->URL = "farms/by-name/North";
    // The old text must not survive a failed request, or a caller could take it for the answer.
    std::string text = "stale";
    EXPECT_FALSE(connect->Get1(text));
    EXPECT_FALSE(connect->OK());
    EXPECT_EQ(text, "");
    // The error's class name and its message are joined without a separator.
    EXPECT_EQ(connect->ErrMessage(), "EHttpStatusErrorHTTP/1.1 404 Not Found");
    auto lines = logTexts();
    // A failed GET logs the same two lines as a successful one and adds the error as a third.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("farms/by-name/North [0-9]+\\.[0-9]{3}s")));
    EXPECT_EQ(lines[2], connect->ErrMessage());

    // The failed request alone leaves the connection online; showing the error is what takes it
    // offline.
    EXPECT_FALSE(connect->Offline());
    connect->DisplayErrorMessage();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].URL, "P: farms/by-name/North");
    EXPECT_EQ(shown[0].Code, "404");
    EXPECT_EQ(shown[0].ID, "123");
    EXPECT_EQ(shown[0].Error, connect->ErrMessage());
    EXPECT_FALSE(shown[0].IsNotAnError);
    EXPECT_FALSE(shown[0].IsStartup);
    EXPECT_EQ(memo.at(1), "URL   = P: farms/by-name/North");
    EXPECT_TRUE(connect->Offline());
    EXPECT_EQ(connect->Suffix(), " (Offline)");
    // The fixture's handler pressed OK, and only Exit asks for a shutdown.
    EXPECT_EQ(shutdowns, 0);
    lines = logTexts();
    EXPECT_EQ(lines.back(), connect->ErrMessage());
    expectNoSecretLogged();
}

TEST_F(CloudConnectTest, ExitInTheStartupFormAsksForShutdown) {
    // The fixture's handler reads this flag while the form is being shown, so it is set before the
    // call.
    isExitChosen = true;
    TCloudConnect connect(nullptr);
    connect.DisplayStartupErrorMessage();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].IsStartup);
    EXPECT_EQ(shutdowns, 1);
    // Choosing Exit still takes the connection offline; the shutdown is only requested and the
    // program runs on meanwhile.
    EXPECT_TRUE(connect.Offline());
}

TEST_F(CloudConnectTest, GoOfflineShowsTheOfflineNote) {
    TCloudConnect connect(nullptr);
    connect.SetActionLog(&log);
    connect.SetUserID(9);
    connect.GoOffline();
    ASSERT_EQ(shown.size(), 1u);
    // The same form serves a deliberate change to offline, marked so that it does not present
    // itself as a failure.
    EXPECT_TRUE(shown[0].IsNotAnError);
    EXPECT_EQ(shown[0].Error, "User selected go offline");
    EXPECT_EQ(text1, "You are now working offline.");
    EXPECT_EQ(memo.back(), "Error = User selected go offline");
    EXPECT_TRUE(connect.Offline());
    EXPECT_EQ(logTexts(), std::vector<std::string>{"User selected go offline"});
}

TEST_F(CloudConnectTest, PostPutAndDeleteLogAsTheyShould) {
    CloudStandIn server(StandInTls::Trusted);
    server.Route({"POST", "/cloud/production/api/farms", 201, {"Location: farms/4711"}, ""});
    server.Route({"PUT", "/cloud/production/api/farms", 200, {}, "<ok/>"});
    server.Route({"DELETE", "/cloud/production/api/farms/4711", 200, {}, ""});
    auto connect = connectTo(server);
    connect->Authenticate();
    connect->URL = "farms";
    MemoryStream body(std::string_view("<Farm/>"));
    connect->Post1(body);
    EXPECT_TRUE(connect->OK());
    EXPECT_EQ(connect->HTTP().Location(), "farms/4711");
    MemoryStream answer;
    MemoryStream again(std::string_view("<Farm/>"));
    connect->Put2(again, answer);
    EXPECT_EQ(answer.AsString(), "<ok/>");
    const std::size_t linesBeforeDelete = logTexts().size();
    // POST and PUT have each logged an address and a time, which makes four. The DELETE below must
    // add nothing.
    EXPECT_EQ(linesBeforeDelete, 4u);
    connect->URL = "farms/4711";
    connect->Delete();
    EXPECT_TRUE(connect->OK());
    EXPECT_EQ(logTexts().size(), linesBeforeDelete);
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(CloudConnectTest, AStalledServerFailsWithinTheConfiguredTime) {
    // Set before connectTo, as the connection may read it when it is made.
    settings().SetAsInt("CloudLowSpeedTime", 2);
    CloudStandIn server(StandInTls::Trusted);
    server.Route(
        {"GET", "/cloud/production/api/users", 200, {}, "late", std::chrono::milliseconds(8000)});
    auto connect = connectTo(server);
    connect->Authenticate();
    connect->URL = "users";
    std::string text;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(connect->Get1(text));
    // The answer would come after 8 seconds and the limit is 2, so ending within 5 shows that the
    // limit stopped the wait and not the answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(connect->ErrMessage().rfind("EHttpConnectError", 0), 0u);
}

TEST_F(CloudConnectTest, TlsFailuresAreTheTlsError) {
    for (const StandInTls tls : {StandInTls::OtherHost, StandInTls::UnknownCA}) {
        CloudStandIn server(tls);
        auto connect = connectTo(server);
        // Authenticate is left out, since the handshake fails before any header could be sent.
        connect->URL = "users";
        std::string text;
        EXPECT_FALSE(connect->Get1(text));
        EXPECT_EQ(connect->ErrMessage().rfind("EHttpTlsError", 0), 0u) << connect->ErrMessage();
    }
}

TEST_F(CloudConnectTest, AnUnknownHostIsCalledANetworkFailure) {
    // The top-level name invalid is reserved and never resolves, so the lookup fails on any
    // network.
    settings().SetAsString("CloudHost", "no-such-host.invalid");
    TCloudConnect connect(nullptr);
    connect.URL = "users";
    std::string text;
    EXPECT_FALSE(connect.Get1(text));
    connect.DisplayErrorMessage();
    ASSERT_EQ(shown.size(), 1u);
    const std::string suffix = "  Looks like a network failure.";
    // Without this check a shorter text would make the subtraction below wrap round and substr
    // throw.
    ASSERT_GE(shown[0].Error.size(), suffix.size());
    EXPECT_EQ(shown[0].Error.substr(shown[0].Error.size() - suffix.size()), suffix);
    EXPECT_EQ(shown[0].Error.rfind("EHttpConnectError", 0), 0u);
}

TEST_F(CloudConnectTest, RequestsWaitThroughTheRegisteredHookWhichCanCancelThem) {
    CloudStandIn server(StandInTls::Trusted);
    server.Route({"GET",
                  "/cloud/production/api/files/8",
                  200,
                  {},
                  "zip bytes",
                  std::chrono::milliseconds(200)});
    server.Route({"POST", "/cloud/production/api/files/update-file/9", 200, {}, ""});
    server.Route({"GET",
                  "/cloud/production/api/files/10",
                  200,
                  {},
                  "late",
                  std::chrono::milliseconds(8000)});
    int waits = 0;
    bool isCancelling = false;
    // Declared before the hook, which captures it by reference, and filled only afterwards; the
    // hook first uses it during a request.
    std::unique_ptr<TCloudConnect> connect;
    int nested = 0;
    SetCloudWaitHook(
        [&](const std::function<bool()>& isFinished, const std::function<void()>& cancel) {
            while (!isFinished()) {
                // Only the first wait tries a nested request, so the tries can be counted.
                if (++waits == 1) {
                    // A request from the message loop meanwhile is refused and shows nothing.
                    std::string text;
                    // A refusal adds 1 and a success 100, so a total of 1 means exactly one try,
                    // and that it was refused.
                    nested += connect->Get1(text) ? 100 : 1;
                    connect->DisplayErrorMessage();
                }
                // The loop goes on after a cancel until the request reports that it has finished,
                // so cancel may be called several times.
                if (isCancelling) cancel();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    connect = connectTo(server);
    connect->URL = "files/8";
    MemoryStream stream;
    EXPECT_TRUE(connect->Get2(stream));
    EXPECT_EQ(stream.AsString(), "zip bytes");
    EXPECT_GT(waits, 0);
    EXPECT_EQ(nested, 1);
    EXPECT_TRUE(shown.empty());
    // The refused request never reached the server.
    EXPECT_EQ(server.Requests().size(), 1u);

    // Back to zero, so that the count below can come only from the POST.
    waits = 0;
    connect->URL = "files/update-file/9";
    MemoryStream upload(std::string_view("PK"));
    connect->Post1(upload);
    EXPECT_TRUE(connect->OK()) << connect->ErrMessage();
    EXPECT_GT(waits, 0) << "a POST waits through the hook as well";

    isCancelling = true;
    connect->URL = "files/10";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(connect->Get2(stream));
    // The route answers after 8 seconds, so a time under 4 shows that the cancel really broke off
    // the transfer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_TRUE(connect->Cancelled());
    EXPECT_EQ(connect->ErrMessage(), "EHttpCancelledErrorThe request was cancelled");
    // A cancel is the user's choice and not a failure: no form appears and the connection stays
    // online.
    connect->DisplayErrorMessage();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(connect->Online());
}

TEST_F(CloudConnectTest, TheProgramsProxySettingsCarryARequestThroughTheProxy) {
    CloudStandIn proxyServer;
    // For plain http a proxy receives the whole address as its request target, not just the path,
    // so the route is written that way.
    proxyServer.Route({"GET", "http://127.0.0.1:63796/api/users", 200, {}, "<User/>"});
    settings().SetAsBool("UseProxy", true);
    settings().SetAsString("ProxyServer", "127.0.0.1");
    settings().SetAsInt("ProxyPort", proxyServer.Port());
    settings().SetAsBool("ProxyAuth", true);
    settings().SetAsString("ProxyUsername", "milker");
    TProxy proxy;
    proxy.SetPassword("pw");
    TCloudConnect connect(nullptr);
    // Target 3 uses plain http. With https the proxy would see only a request for a tunnel and not
    // the address itself.
    connect.SetTargetDB(3);
    connect.SetProxy(&proxy);
    connect.Authenticate();
    connect.URL = "users";
    std::string text;
    EXPECT_TRUE(connect.Get1(text)) << connect.ErrMessage();
    EXPECT_EQ(text, "<User/>");
    const auto requests = proxyServer.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Target, "http://127.0.0.1:63796/api/users");
    // The user name comes from the settings and the password from the proxy object; both must
    // reach the header.
    EXPECT_EQ(requests[0].Header("Proxy-Authorization"), "Basic bWlsa2VyOnB3");
    EXPECT_EQ(m_secrets.count("proxypassword"), 1u) << "the password lives in the secret store";
    EXPECT_EQ(settings().GetAsString("ProxyPassword"), "");
}

TEST_F(CloudConnectTest, TrainingWorksOfflineAndStaysOfflineAfterwards) {
    TCloudConnect connect(nullptr);
    EXPECT_TRUE(connect.Online());
    EXPECT_EQ(connect.Suffix(), "");
    connect.SetTraining(true);
    EXPECT_TRUE(connect.Offline());
    // Training also means offline, but its own suffix comes first.
    EXPECT_EQ(connect.Suffix(), " (Training)");
    connect.SetTraining(false);
    // Leaving training does not bring the connection back online.
    EXPECT_TRUE(connect.Offline());
    EXPECT_EQ(connect.Suffix(), " (Offline)");
}

TEST_F(CloudConnectTest, AddressesByTarget) {
    // This setting replaces the gateway address for targets 0 and 1 only; the rows for 2 and above
    // keep the test gateway.
    settings().SetAsString("AggProdURL", "https://prod.example/agg/");
    struct Row {
        std::int32_t target;
        const char* root;
        const char* voruzura;
    };
    const Row rows[] = {
        {0, "https://api.verdane-cloud.example/cloud/production/api/", "https://prod.example/agg/"},
        {1, "https://api.verdane-cloud.example/cloud/staging/api/", "https://prod.example/agg/"},
        {2, "https://api.verdane-cloud.example/cloud/test/api/",
         "https://gateway-test.verdane-data.example/classic/voruzura-data/"},
        {3, "http://127.0.0.1:63796/api/",
         "https://gateway-test.verdane-data.example/classic/voruzura-data/"},
        {4, "", "https://gateway-test.verdane-data.example/classic/voruzura-data/"}};
    // Target 4 is outside the known ones: its cloud root is empty, while the gateway address falls
    // back to the test one.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.target);
        TCloudConnect connect(nullptr);
        connect.SetTargetDB(row.target);
        EXPECT_EQ(connect.URLRoot(), row.root);
        EXPECT_EQ(connect.VoruzuraURL(), row.voruzura);
    }
}

TEST_F(CloudConnectTest, EncodedAuthIsBase64OfIdColonToken) {
    struct Row {
        std::int32_t id;
        const char* token;
        const char* encoded;
    };
    // The rows cover each padding. 123:abc has 7 bytes, one over a multiple of three, and ends in
    // two equals signs; 42:ab has 5 and ends in one; the row with -5 has 6 and needs none. There
    // the letter outside ASCII counts as its two UTF-8 bytes, and the minus sign is kept.
    const Row rows[] = {{123, "abc", "MTIzOmFiYw=="},
                        {0, "", "MDo="},
                        {-5, "k\xC3\xA4", "LTU6a8Ok"},
                        {42, "ab", "NDI6YWI="}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.encoded);
        TCloudConnect connect(nullptr);
        connect.SetUserID(row.id);
        connect.Token = row.token;
        EXPECT_EQ(connect.EncodedAuth(), row.encoded);
    }
}

TEST_F(CloudConnectTest, TheLegacyFormIsWrittenAndSkippedByVersion) {
    TCloudConnect written(nullptr);
    written.SetUserID(77);
    written.SetTargetDB(2);
    MemoryStream s;
    written.WriteStream(s);
    // Four bytes for the user and four for the target.
    EXPECT_EQ(s.Size(), 8u);

    TCloudConnect reader(nullptr);
    reader.SetUserID(5);
    reader.SetTargetDB(1);
    MemoryStream newer(s.Bytes());
    reader.ReadStreamVersion(newer, 1002);
    EXPECT_EQ(newer.Position(), 8u);
    MemoryStream older(s.Bytes());
    // Up to version 1001 the target took one byte, so 4 + 1 = 5 bytes are passed over. Reading
    // eight would swallow the start of whatever follows in the stream.
    reader.ReadStreamVersion(older, 1001);
    EXPECT_EQ(older.Position(), 5u);
    MemoryStream current(s.Bytes());
    reader.ReadStream(current);
    EXPECT_EQ(current.Position(), 8u);
    // The values are read past and dropped; the reader keeps its own 5 and 1 and not the writer's
    // 77 and 2.
    EXPECT_EQ(reader.UserID(), 5);
    EXPECT_EQ(reader.TargetDB(), 1);
    // Two bytes are too few even for the user number.
    MemoryStream truncated(std::string_view("\x01\x02"));
    EXPECT_THROW(reader.ReadStreamVersion(truncated, 1002), StreamReadError);
}

TEST_F(CloudConnectTest, TheTaggedReadKeepsTheSessionsUserAndTarget) {
    TCloudConnect written(nullptr);
    written.SetUserID(77);
    written.SetTargetDB(2);
    MemoryStream s;
    written.WriteStream2(s);

    TCloudConnect reader(nullptr);
    reader.SetUserID(5);
    reader.SetTargetDB(1);
    MemoryStream whole(s.Bytes());
    reader.ReadStream2(whole);
    EXPECT_EQ(reader.UserID(), 5);
    EXPECT_EQ(reader.TargetDB(), 1);

    std::vector<std::uint8_t> cut = s.Bytes();
    // Losing the last two bytes must raise an error and leave user and target as they were, not
    // half replaced.
    cut.resize(cut.size() - 2);
    MemoryStream broken(cut);
    EXPECT_THROW(reader.ReadStream2(broken), Error);
    EXPECT_EQ(reader.UserID(), 5);
    EXPECT_EQ(reader.TargetDB(), 1);

    TCloudConnect check(nullptr);
    MemoryStream again(s.Bytes());
    // Naming the base class passes by the connection's own ReadStream2, which would put the
    // session's values back. So the stored ones become visible.
    check.TUndoObject::ReadStream2(again);
    EXPECT_EQ(check.UserID(), 77) << "the stream holds the writer's values";
}

}  // namespace
}  // namespace verdane::test
