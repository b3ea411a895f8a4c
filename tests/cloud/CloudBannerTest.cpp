#include "cloud/CloudBanner.h"

#include "CloudConnectFixture.h"
#include "Common/ProductInfo.h"
#include "cloud/CloudConnect.h"

#include <filesystem>

namespace verdane::test {
namespace {

using testing::CloudStandIn;
using testing::StandInTls;

constexpr const char* LatestKey = "Qm7Xc2Rk9VwLp4TzHs8NbJd3FyGa6UeKo1WqZr5MvYt0CiAxSg2PnH==";
constexpr const char* ImageKey = "Hs2Kd7Qw4Zx9Rm1Vt6Bn3Fp8Yc5Lj0Ge7Ua2Wk4Oi9Tr6Ez1Xq3Snb==";

class CloudBannerTest : public CloudConnectFixture {
protected:
    CloudBannerTest() : server(StandInTls::Trusted) {
        useServer(server);
        settings().SetAsString("BannerURL", server.BaseURL() + "banner/api/");
        settings().SetAsString("MakerSiteURL", "www.maker.example/dairy");
        connect = std::make_unique<TCloudConnect>(nullptr);
        connect->SetActionLog(&log);
        connect->SetUserID(123);
        connect->Token = "abc";
    }
    std::string latestTarget(const std::string& key = LatestKey) const {
        return "/banner/api/banners/latest?userid=123&isdairy=1&code=" + key;
    }
    std::string imageTarget(int id) const {
        return "/banner/api/banners/image?id=" + std::to_string(id) + "&code=" + ImageKey;
    }
    void offer(int id, const std::string& url) {
        server.Route({"GET",
                      latestTarget(),
                      200,
                      {},
                      "{\"BannerID\":" + std::to_string(id) + ",\"URL\":\"" + url + "\"}"});
        server.Route({"GET",
                      imageTarget(id),
                      200,
                      {},
                      "{\"Image\":{\"type\":\"Buffer\",\"data\":[137,80,78,71," +
                          std::to_string(id) + "]}}"});
    }
    int requestsTo(const std::string& prefix) const {
        int count = 0;
        for (const auto& request : server.Requests())
            if (request.Target.rfind(prefix, 0) == 0) ++count;
        return count;
    }

    CloudStandIn server;
    std::unique_ptr<TCloudConnect> connect;
};

TEST_F(CloudBannerTest, ANewBannerIsCachedAndItsImageFetchedOnce) {
    offer(5, "https://www.example.com/offer");
    TCloudBanner banner(*connect);
    EXPECT_EQ(banner.LocalPath(), GetLocalAppDir() + "/Banners");
    banner.UpdateIfNeeded();
    EXPECT_TRUE(banner.HasBanner());
    EXPECT_EQ(testing::readFile(banner.LocalFileName()), "5\r\nhttps://www.example.com/offer\r\n");
    EXPECT_EQ(testing::readFile(banner.ImageFileName()), std::string("\x89PNG\x05"));
    EXPECT_EQ(banner.ClickURL(), "https://www.example.com/offer");
    const auto lines = logTexts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Downloading Banner Image 1"), lines.end());

    // The next session: the same banner writes the version file again and downloads nothing.
    TCloudBanner next(*connect);
    next.UpdateIfNeeded();
    EXPECT_EQ(requestsTo("/banner/api/banners/image"), 1);
    EXPECT_EQ(requestsTo("/banner/api/banners/latest"), 2);
    EXPECT_TRUE(next.HasBanner());
    EXPECT_TRUE(connect->URLExt.empty());
    EXPECT_TRUE(connect->URLKey.empty());
}

TEST_F(CloudBannerTest, BannerRequestsCarryOnlyTheirKey) {
    offer(2, "www.example.com");
    connect->Authenticate();  // an earlier cloud request's credentials
    TCloudBanner banner(*connect);
    banner.UpdateIfNeeded();
    ASSERT_EQ(server.Requests().size(), 2u);
    for (const auto& request : server.Requests()) {
        EXPECT_FALSE(request.HasHeader("Authorization")) << request.Target;
        EXPECT_FALSE(request.HasHeader("PreAuthenticate")) << request.Target;
    }
    for (const std::string& line : logTexts()) {
        EXPECT_EQ(line.find(LatestKey), std::string::npos) << line;
        EXPECT_EQ(line.find(ImageKey), std::string::npos) << line;
    }
    EXPECT_TRUE(m_secrets.empty()) << "the built-in keys are defaults, not written anywhere";
    EXPECT_EQ(banner.ClickURL(), "http://www.example.com");

    m_secrets["bannerlatestkey"] = "stored-key";
    server.Route({"GET", latestTarget("stored-key"), 200, {}, ""});
    TCloudBanner stored(*connect);
    stored.UpdateIfNeeded();
    EXPECT_EQ(server.Requests().back().Target, latestTarget("stored-key"));
    EXPECT_EQ(stored.Latest.Version, 0);
}

TEST_F(CloudBannerTest, NoBannerOpensTheMakersSite) {
    server.Route({"GET", latestTarget(), 200, {}, "{\"BannerID\":0,\"URL\":\"\"}"});
    TCloudBanner banner(*connect);
    banner.UpdateIfNeeded();
    EXPECT_FALSE(banner.HasBanner());
    EXPECT_EQ(banner.ClickURL(), "http://www.maker.example/dairy");
    EXPECT_EQ(requestsTo("/banner/api/banners/image"), 0);
}

TEST_F(CloudBannerTest, OneFailureStopsTheBannerForTheSessionSilently) {
    const struct {
        const char* name;
        int status;
        const char* reply;
    } cases[] = {
        {"server error", 500, ""},
        {"not JSON", 200, "<html/>"},
        {"no identity", 200, "{\"URL\":\"https://x.example\"}"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        server.Route({"GET", latestTarget(), row.status, {}, row.reply});
        const int before = requestsTo("/banner/api/banners/latest");
        TCloudBanner banner(*connect);
        banner.UpdateIfNeeded();
        banner.UpdateIfNeeded();
        EXPECT_TRUE(banner.Offline());
        EXPECT_EQ(requestsTo("/banner/api/banners/latest"), before + 1);
        EXPECT_FALSE(connect->Offline());
        EXPECT_TRUE(shown.empty());
    }
}

TEST_F(CloudBannerTest, OnlyWebAddressesWithAHostAreClickable) {
    const struct {
        const char* stored;
        const char* click;
    } cases[] = {
        {"https://www.example.com/a?b=1", "https://www.example.com/a?b=1"},
        {"HTTP://Example.com", "HTTP://Example.com"},
        {"www.example.com", "http://www.example.com"},
        {"example.com:8080/x", "http://example.com:8080/x"},
        {"javascript:x", ""},
        {"file:///x", ""},
        {"http://", ""},
        {"https:///path", ""},
        {"ftp://example.com", ""},
        {"http://user@evil.example", ""},
        {"http://a b.example", ""},
        {"", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.stored);
        TCloudBanner banner(*connect);
        banner.Latest.Version = 4;
        banner.Current.URL = row.stored;
        EXPECT_EQ(banner.ClickURL(), row.click);
    }
}

TEST_F(CloudBannerTest, TheVersionFileReadsWhatItCan) {
    const struct {
        const char* name;
        std::string bytes;
        int version;
        const char* url;
    } cases[] = {
        {"both lines", "7\r\nhttps://a.example\r\n", 7, "https://a.example"},
        {"no number", "seven\r\nhttps://a.example\r\n", 0, "https://a.example"},
        {"one line", "3\r\n", 3, ""},
    };
    TCloudBanner banner(*connect);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        TCloudBannerVersion version(banner);
        version.Version = 9;
        version.URL = "old";
        const std::string file = m_folder.write("dairy.txt", row.bytes);
        version.ReadFromFile(file);
        EXPECT_EQ(version.Version, row.version);
        EXPECT_EQ(version.URL, row.url);
    }
    TCloudBannerVersion untouched(banner);
    untouched.Version = 9;
    untouched.ReadFromFile(m_folder / "missing.txt");
    EXPECT_EQ(untouched.Version, 9);
}

}  // namespace
}  // namespace verdane::test
