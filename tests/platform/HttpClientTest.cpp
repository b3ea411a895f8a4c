/*
 * Runs THttpClient against CloudStandIn, a local server that answers the routes it is given and
 * records the requests it receives. A test sets the routes first, sends through the client, then
 * compares both ends: what the client reports and what the server saw. Failures arrive as
 * exceptions: EHttpStatusError for an answer outside 2xx, EHttpTlsError for a rejected
 * certificate, and EHttpConnectError for a refused address, a stall or a name that does not
 * resolve. An empty Requests() shows that the client stopped before it sent anything.
 */
#include "platform/http/HttpClient.h"

#include "CloudStandIn.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace verdane::test {
namespace {

using verdane::testing::CloudStandIn;
using verdane::testing::StandInRequest;
using verdane::testing::StandInRoute;
using verdane::testing::StandInTls;

TEST(HttpClient, SendsOnlyItsOwnHeadersInOrderAndKeepsTheRawResponseLines) {
    CloudStandIn server;
    server.Route({"GET", "/api/users?x=1", 200, {"X-One: 1", "Location: /api/farms/77"}, "hello"});
    THttpClient client;
    client.Accept = "text/plain";
    client.AddHeader("Authorization", "Basic MTIzOmFiYw==");
    client.AddHeader("PreAuthenticate", "true");
    // BaseURL() ends in a slash, so the paths added to it start without one: "api/users?x=1" meets
    // the route "/api/users?x=1", query included.
    EXPECT_EQ(client.Get(server.BaseURL() + "api/users?x=1"), "hello");
    EXPECT_EQ(client.ResponseCode(), 200);
    EXPECT_EQ(client.Location(), "/api/farms/77");
    // A lower bound, since the status line and the two route headers make three and the server may
    // add its own. It is an ASSERT because the lines below index into the list.
    ASSERT_GE(client.ResponseHeaders().size(), 3u);
    EXPECT_EQ(client.ResponseHeaders()[0], "HTTP/1.1 200 OK");
    EXPECT_EQ(client.ResponseHeaders()[1], "X-One: 1");
    const StandInRequest request = server.Requests().at(0);
    EXPECT_EQ(request.Header("Authorization"), "Basic MTIzOmFiYw==");
    EXPECT_EQ(request.Header("PreAuthenticate"), "true");
    EXPECT_EQ(request.Header("Accept"), "text/plain");
    EXPECT_FALSE(request.HasHeader("Expect"));
    EXPECT_FALSE(request.HasHeader("Content-Type"));
}

TEST(HttpClient, PostPutAndDeleteCarryTheirBodiesAndAnswers) {
    CloudStandIn server;
    server.Route({"POST", "/p", 201, {}, "made"});
    server.Route({"PUT", "/u", 200, {}, "kept"});
    server.Route({"DELETE", "/d", 204, {}, ""});
    THttpClient client;
    client.ContentType = "application/xml";
    MemoryStream source(std::string_view("<Farm/>"));
    MemoryStream answer;
    client.Post(server.BaseURL() + "p", source, &answer);
    EXPECT_EQ(answer.AsString(), "made");
    MemoryStream second;
    // The same source was already sent by Post, and Put must still carry all of "<Farm/>": a
    // stream left at its end by the first request must not make the second body empty.
    client.Put(server.BaseURL() + "u", source, &second);
    EXPECT_EQ(second.AsString(), "kept");
    client.Delete(server.BaseURL() + "d");
    EXPECT_EQ(client.ResponseCode(), 204);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Body, "<Farm/>");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/xml");
    EXPECT_EQ(requests[1].Method, "PUT");
    EXPECT_EQ(requests[1].Body, "<Farm/>");
    EXPECT_EQ(requests[2].Method, "DELETE");
}

TEST(HttpClient, AStatusOutside2xxRaisesTheStatusError) {
    CloudStandIn server;
    THttpClient client;
    try {
        client.Get(server.BaseURL() + "missing");
        FAIL() << "no failure";
    } catch (const EHttpStatusError& e) {
        EXPECT_STREQ(e.ClassName(), "EHttpStatusError");
        EXPECT_EQ(std::string(e.what()), "HTTP/1.1 404 Not Found");
        EXPECT_EQ(e.Code(), 404);
    }
    // The code stays readable on the client after the exception has been handled.
    EXPECT_EQ(client.ResponseCode(), 404);
}

TEST(HttpClient, FollowsRedirectsOnlyWhenAsked) {
    CloudStandIn server;
    server.Route({"GET", "/old", 302, {"Location: /new"}, ""});
    server.Route({"GET", "/new", 200, {}, "moved"});
    THttpClient client;
    // With redirects off, a 302 is one more status outside 2xx and raises.
    EXPECT_THROW(client.Get(server.BaseURL() + "old"), EHttpStatusError);
    client.HandleRedirects = true;
    EXPECT_EQ(client.Get(server.BaseURL() + "old"), "moved");
    // The final answer carries no Location, so this value is the one from the 302 on the way.
    EXPECT_EQ(client.Location(), "/new");
}

TEST(HttpClient, ARedirectKeepsOrDropsTheMethodAsBrowsersDoAndItsOwnBodyIsDropped) {
    // method and body are what the second request must carry: 302 and 303 turn the POST into a GET
    // without a body, while 307 and 308 repeat it as it was.
    struct Row {
        const char* name;
        int status;
        const char* method;
        const char* body;
    };
    const Row rows[] = {{"303 after a POST", 303, "GET", ""},
                        {"302 after a POST", 302, "GET", ""},
                        {"307 after a POST", 307, "POST", "farm"},
                        {"308 after a POST", 308, "POST", "farm"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CloudStandIn server;
        server.Route({"POST", "/old", row.status, {"Location: /new"}, "the redirect's own body"});
        // Set for the expected method only, so a request with the wrong method has no route here
        // to answer it.
        server.Route({row.method, "/new", 200, {}, "moved"});
        THttpClient client;
        client.HandleRedirects = true;
        MemoryStream source(std::string_view("farm"));
        MemoryStream answer;
        client.Post(server.BaseURL() + "old", source, &answer);
        EXPECT_EQ(answer.AsString(), "moved");
        // 5 is the length of "moved". The 23 bytes of the redirect's own body are neither counted
        // nor, as the line above shows, left in front of the answer.
        EXPECT_EQ(client.ResponseBodyBytes(), 5);
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[1].Method, row.method);
        EXPECT_EQ(requests[1].Body, row.body);
    }
}

TEST(HttpClient, HttpsNeverRedirectsToPlainHttp) {
    CloudStandIn secure(StandInTls::Trusted);
    CloudStandIn plain;
    secure.Route({"GET", "/start", 302, {"Location: " + plain.BaseURL() + "landing"}, ""});
    plain.Route({"GET", "/landing", 200, {}, "in the clear"});
    THttpClient client;
    client.CAFile = secure.CAFile();
    client.HandleRedirects = true;
    // Redirects are on, so the 302 itself is no failure; what raises is the step from https to
    // http. The empty request list then shows that the plain server was not contacted with a
    // request.
    EXPECT_THROW(client.Get(secure.BaseURL() + "start"), EHttpConnectError);
    EXPECT_TRUE(plain.Requests().empty());
}

TEST(HttpClient, TheResponseMediaTypeIsTheLastResponsesWithoutParameters) {
    CloudStandIn server;
    server.Route({"GET", "/page", 200, {"Content-Type: Text/HTML ; charset=utf-8"}, "<html/>"});
    server.Route({"GET", "/plain", 200, {}, "words"});
    THttpClient client;
    client.Get(server.BaseURL() + "page");
    // "Text/HTML ; charset=utf-8" is cut at the semicolon, trimmed and put in lower case, so
    // callers can compare it directly.
    EXPECT_EQ(client.ResponseMediaType(), "text/html");
    client.Get(server.BaseURL() + "plain");
    // The client is reused on purpose: a type left over from the first answer would still read
    // "text/html" here.
    EXPECT_EQ(client.ResponseMediaType(), "text/plain");
}

TEST(HttpClient, TlsVerifiesTheChainAndTheHostName) {
    struct Row {
        const char* name;
        StandInTls tls;
        bool isTrusted;
    };
    const Row rows[] = {{"the tests' CA for 127.0.0.1", StandInTls::Trusted, true},
                        {"a certificate for another host", StandInTls::OtherHost, false},
                        {"a certificate from an unknown CA", StandInTls::UnknownCA, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CloudStandIn server(row.tls);
        server.Route({"GET", "/ok", 200, {}, "secure"});
        THttpClient client;
        // CAFile is set in each row, so the rows differ in the server's certificate and not in how
        // the client is set up.
        client.CAFile = server.CAFile();
        if (row.isTrusted) {
            EXPECT_EQ(client.Get(server.BaseURL() + "ok"), "secure");
        } else {
            EXPECT_THROW(client.Get(server.BaseURL() + "ok"), EHttpTlsError);
            EXPECT_TRUE(server.Requests().empty()) << "nothing is sent before the check";
        }
    }
}

TEST(HttpClient, AStalledServerEndsInTheFailurePathWithinTheLimit) {
    CloudStandIn server;
    // The answer is held back for 8 seconds, while LowSpeedTime is 2. The 5-second bound below
    // lies between them: it leaves room for a slow machine, yet a client that waited for the
    // answer would miss it.
    server.Route({"GET", "/slow", 200, {}, "late", std::chrono::milliseconds(8000)});
    THttpClient client;
    client.LowSpeedTime = 2;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(client.Get(server.BaseURL() + "slow"), EHttpConnectError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(HttpClient, PlainHttpGoesOnlyTo127001) {
    CloudStandIn server;
    server.Route({"GET", "/api/users", 200, {}, "<User/>"});
    THttpClient client;
    client.AddHeader("Authorization", "Basic MTIzOmFiYw==");
    const std::string elsewhere =
        "http://localhost:" + std::to_string(server.Port()) + "/api/users";
    try {
        client.Get(elsewhere);
        FAIL() << "plain http to another host name was sent";
    } catch (const EHttpConnectError& e) {
        // The refusal must not look like a failed name lookup, which callers can tell apart
        // through IsNameFailure().
        EXPECT_FALSE(e.IsNameFailure());
    }
    EXPECT_TRUE(server.Requests().empty()) << "the credentials never left in the clear";
    // The address alone is not enough: another scheme is refused even for 127.0.0.1.
    EXPECT_THROW(client.Get("ftp://127.0.0.1/x"), EHttpConnectError);
    EXPECT_EQ(client.Get(server.BaseURL() + "api/users"), "<User/>");
}

TEST(HttpClient, AnUnknownHostIsANameFailure) {
    THttpClient client;
    try {
        // The top-level domain "invalid" is reserved and never resolves, so the lookup fails
        // before there is a server to talk to.
        client.Get("https://no-such-host.invalid/api/");
        FAIL() << "the name resolved";
    } catch (const EHttpConnectError& e) {
        EXPECT_TRUE(e.IsNameFailure());
    }
}

TEST(HttpClient, EncodeURLKeepsTheStructureAndEncodesTheRest) {
    // The space becomes %20, but the %20 already there stays and does not turn into %2520. The
    // characters that divide the URL, such as "/", "?", "=" and "&", are kept.
    EXPECT_EQ(EncodeURL("https://h/api/help/search/dry cow/40/x?a=1&b=%20"),
              "https://h/api/help/search/dry%20cow/40/x?a=1&b=%20");
    // \xC4\x81 is one letter in UTF-8 and is encoded byte by byte as %C4%81. The "w" after it is
    // no hex digit, so the escape in the literal ends where it should.
    EXPECT_EQ(EncodeURL("https://h/farms/by-name/Te \xC4\x81whiti\"<>"),
              "https://h/farms/by-name/Te%20%C4%81whiti%22%3C%3E");
}

}  // namespace
}  // namespace verdane::test
