#include "CloudConnectFixture.h"
#include "cloud/CloudConnect.h"

namespace verdane::test {
namespace {

using testing::CloudStandIn;
using testing::StandInTls;

using CloudConnectLocalTest = CloudConnectFixture;

// Target 3 is the local development server on its fixed port, over plain http.
TEST_F(CloudConnectLocalTest, TheLocalTargetTalksPlainHttpTo127001) {
    CloudStandIn server(StandInTls::None, 63796);
    server.Route({"GET", "/api/users", 200, {}, "<User/>"});
    TCloudConnect connect(nullptr);
    connect.SetActionLog(&log);
    connect.SetTargetDB(3);
    connect.SetUserID(123);
    connect.Token = "abc";
    connect.Authenticate();
    connect.URL = "users";
    std::string text;
    EXPECT_TRUE(connect.Get1(text)) << connect.ErrMessage();
    EXPECT_EQ(text, "<User/>");
    EXPECT_EQ(server.Requests().at(0).Header("Authorization"), "Basic MTIzOmFiYw==");
    connect.URL = "farms";
    EXPECT_FALSE(connect.Get1(text));
    connect.DisplayErrorMessage();
    ASSERT_EQ(shown.size(), 1u);
    // Target 3 has no letter for the error line, which leaves the whole address empty.
    EXPECT_EQ(shown[0].URL, "");
    EXPECT_EQ(shown[0].Code, "404");
}

}  // namespace
}  // namespace verdane::test
