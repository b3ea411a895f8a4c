#include "cloud/CloudActivity.h"

#include "CloudConnectFixture.h"
#include "cloud/CloudConnect.h"
#include "platform/rtl/MemoryStream.h"

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using testing::CloudStandIn;
using testing::StandInTls;

constexpr const char* LogPath = "/cloud/production/api/farms/log/";

class CloudActivityTest : public CloudConnectFixture {
protected:
    CloudActivityTest() : server(StandInTls::Trusted) {
        useServer(server);
        connect = std::make_unique<TCloudConnect>(nullptr);
        connect->SetActionLog(&log);
        connect->SetUserID(123);
        connect->Token = "abc";
        list.SetConnect(connect.get());
    }
    std::vector<std::string> targets() const {
        std::vector<std::string> seen;
        for (const auto& request : server.Requests())
            seen.push_back(request.Method + " " + request.Target);
        return seen;
    }

    CloudStandIn server;
    std::unique_ptr<TCloudConnect> connect;
    TCloudActivityList list{nullptr};
};

TEST_F(CloudActivityTest, UsesOfOneCodeInOneModelArePostedAsOnePair) {
    server.Route({"POST", std::string(LogPath) + "3105/4411", 200, {}, ""});
    server.Route({"POST", std::string(LogPath) + "1105/17", 200, {}, ""});
    server.Route({"POST", std::string(LogPath) + "109/17", 200, {}, ""});
    for (int i = 0; i < 3; ++i) list.Log(105, 4411);
    list.Log(105, 17);
    list.FindOrCreateByCode(109, 17);  // never counted: reported as its code alone
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetActivity(0)->DBCode(), 3105);

    EXPECT_TRUE(list.UploadToServer());
    EXPECT_EQ(targets(), (std::vector<std::string>{"POST " + std::string(LogPath) + "3105/4411",
                                                   "POST " + std::string(LogPath) + "1105/17",
                                                   "POST " + std::string(LogPath) + "109/17"}));
    EXPECT_EQ(server.Requests()[0].Header("Content-Type"), "application/xml");
    EXPECT_EQ(server.Requests()[0].Body, "");
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(shown.empty());

    // Reported once in this run: a later count stays for the next run.
    list.Log(105, 4411);
    EXPECT_TRUE(list.UploadToServer());
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(CloudActivityTest, AFailedReportKeepsItsCounterAndShowsTheErrorOnce) {
    server.Route({"POST", std::string(LogPath) + "2105/4411", 500, {}, ""});
    list.Log(105, 4411);
    list.Log(105, 4411);
    list.Log(106, 4411);
    EXPECT_FALSE(list.UploadToServer());
    // The error dialog takes the connection offline: the second counter is not sent.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(list.Uploaded());
}

TEST_F(CloudActivityTest, OfflineOrTrainingNothingIsSentOrShown) {
    for (const bool isTraining : {false, true}) {
        SCOPED_TRACE(isTraining ? "training" : "offline");
        TCloudConnect quiet(nullptr);
        if (isTraining)
            quiet.SetTraining(true);
        else
            quiet.SetOffline(true);
        TCloudActivityList counters(nullptr);
        counters.SetConnect(&quiet);
        counters.Log(105, 4411);
        EXPECT_FALSE(counters.UploadToServer());
        EXPECT_EQ(counters.Count(), 1);
    }
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(shown.empty());
}

TEST_F(CloudActivityTest, TheCountersKeepTheirValuesInTheTaggedAndLegacyForms) {
    list.Log(105, 4411);
    list.Log(105, 4411);
    list.Log(123, 9);
    for (const bool isLegacy : {false, true}) {
        SCOPED_TRACE(isLegacy ? "legacy" : "tagged");
        MemoryStream s;
        if (isLegacy)
            list.WriteStream(s);
        else
            list.WriteStream2(s);
        s.Seek(0);
        TCloudActivityList read(nullptr);
        if (isLegacy)
            read.ReadStream(s);
        else
            read.ReadStream2(s);
        ASSERT_EQ(read.Count(), 2);
        EXPECT_EQ(read.GetActivity(0)->DBCode(), 2105);
        EXPECT_EQ(read.GetActivity(0)->ModelID(), 4411);
        EXPECT_EQ(read.GetActivity(1)->DBCode(), 1123);
        EXPECT_EQ(s.Position(), s.Size());
    }
    // The legacy body of one counter: code, model, count.
    MemoryStream body;
    list.GetActivity(0)->WriteStream(body);
    MemoryStream expected;
    expected.WriteInt32(105);
    expected.WriteInt32(4411);
    expected.WriteInt32(2);
    EXPECT_EQ(body.Bytes(), expected.Bytes());
}

}  // namespace
}  // namespace verdane::test
