// The mirror's server calls against the local stand-in: a farm's creation, rename and
// deactivation, the farm-name count and the server's farm list.
#include "CloudConnectFixture.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudRecordList.h"

#include <memory>
#include <string>

namespace verdane::test {
namespace {

using testing::CloudStandIn;
using testing::StandInTls;

// Drives a farm list and a record list through one connection to a scripted local server, then
// checks both the request that went out and the state left in the objects. A test registers its
// routes first, makes the call, and then reads the server's recorded requests and the fixture's
// list of shown errors. Farms added to the list reach the server through the list's connection,
// while the record list holds its own pointer to the same connection. Failures surface in
// different ways: some open an error dialog, others just leave a message or a false or -1 result.
constexpr const char* Api = "/cloud/production/api/";
// Compared byte for byte with the start of the request body, so the leading space and the order of
// the two attributes count.
constexpr const char* Namespaces =
    " xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xmlns=\"http://schemas.datacontract.org/2004/07/VerdaneCloud.WebServiceAPI.ApiObjects\"";

// The member order matters on destruction: the two lists go before the connection they were given
// as a raw pointer, and the connection goes before the server.
class CloudServerCallsTest : public CloudConnectFixture {
protected:
    CloudServerCallsTest() : server(StandInTls::Trusted) {
        useServer(server);
        connect = std::make_unique<TCloudConnect>(nullptr);
        connect->SetActionLog(&log);
        connect->SetUserID(123);
        connect->Token = "abc";
        farms.SetConnect(connect.get());
        records.Connect = connect.get();
    }
    static std::string api(const std::string& path) { return Api + path; }

    CloudStandIn server;
    std::unique_ptr<TCloudConnect> connect;
    TCloudFarmList farms{nullptr};
    TCloudRecordList records{true};
};

// The ID 124 is what the Location value farms/12/x4 leaves when its non-digits are dropped.
// RegionID packs two numbers, 12 * 100 + 3 = 1203. The name goes in as UTF-8 and is sent with the
// ampersand escaped and the accented letter as the single byte E9.
TEST_F(CloudServerCallsTest, CreatingAFarmPostsOneAlphabeticalLineAndTakesTheNewID) {
    server.Route({"POST", api("farms"), 201, {"Location: farms/12/x4"}, ""});
    TCloudFarm& farm = *farms.Add();
    farm.SetName("Hill & Dal\xC3\xA9");
    farm.SetRegionID(12);
    farm.SetDistrictID(3);
    EXPECT_TRUE(farm.CreateOnServer());
    EXPECT_EQ(farm.ID(), 124);
    ASSERT_EQ(server.Requests().size(), 1u);
    const auto request = server.Requests().at(0);
    EXPECT_EQ(request.Header("Content-Type"), "application/xml");
    EXPECT_EQ(request.Body, std::string("<Farm") + Namespaces +
                                "><EstArea>0.0</EstArea><FarmName>Hill &amp; Dal\xE9</FarmName>"
                                "<GSTNumber></GSTNumber><IsDairy>1</IsDairy><IsReal>0</IsReal>"
                                "<RegionID>1203</RegionID><UserID>123</UserID></Farm>");
    EXPECT_TRUE(shown.empty());
}

// Renaming Hill to Hill sends nothing; Top is sent within Rename itself, which then clears the
// flag. Deactivation takes two steps: DeActivate sets the flag, and DeactivateOnServer sends the
// request and clears it.
TEST_F(CloudServerCallsTest, ARenameIsSentOnceAndADeactivationDeletesTheFarm) {
    server.Route({"PUT", api("farms"), 200, {}, ""});
    server.Route({"DELETE", api("farms/55"), 200, {}, ""});
    TCloudFarm& farm = *farms.Add();
    farm.SetID(55);
    farm.SetName("Hill");
    farm.Rename("Hill");
    EXPECT_TRUE(server.Requests().empty());
    farm.Rename("Top");
    EXPECT_FALSE(farm.Renamed());
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Body, std::string("<Farm") + Namespaces +
                                             "><FarmID>55</FarmID><FarmName>Top</FarmName></Farm>");

    EXPECT_FALSE(farm.DeactivateOnServer());  // nothing pending
    farm.DeActivate();
    EXPECT_TRUE(farm.DeactivateOnServer());
    EXPECT_FALSE(farm.Deactivated());
    EXPECT_EQ(server.Requests().back().Method, "DELETE");
}

TEST_F(CloudServerCallsTest, AFailedRenameKeepsItsFlagAndShowsTheError) {
    server.Route({"PUT", api("farms"), 500, {}, ""});
    TCloudFarm& farm = *farms.Add();
    farm.SetID(55);
    farm.Rename("Top");
    // The flag stays set because the server never took the new name, so the rename still counts as
    // unsent.
    EXPECT_TRUE(farm.Renamed());
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(CloudServerCallsTest, OfflineTheFarmCallsSendNothingAndKeepTheirFlags) {
    connect->SetOffline(true);
    TCloudFarm& farm = *farms.Add();
    farm.SetID(55);
    EXPECT_FALSE(farm.CreateOnServer());
    farm.Rename("Top");
    EXPECT_TRUE(farm.Renamed());
    farm.DeActivate();
    EXPECT_FALSE(farm.DeactivateOnServer());
    EXPECT_TRUE(farm.Deactivated());
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(shown.empty());
}

// The name is reduced before it goes into the path: "My Farm!" asks for MyFarm. An answer of -1
// means that no count is known, which keeps it apart from a count of zero; it comes from a reply
// that does not parse, from an error status and from being offline.
TEST_F(CloudServerCallsTest, TheFarmNameCountIsTheReplysChildCount) {
    server.Route({"GET",
                  api("farms/by-name/MyFarm"),
                  200,
                  {},
                  "<ArrayOfFarm><Farm/><Farm/><Farm/></ArrayOfFarm>"});
    server.Route({"GET", api("farms/by-name/Broken"), 200, {}, "<ArrayOfFarm><Farm>"});
    EXPECT_EQ(farms.FarmCountByName("My Farm!"), 3);
    EXPECT_EQ(farms.FarmCountByName("Broken"), -1);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(farms.FarmCountByName("Missing"), -1);  // 404: the error dialog
    EXPECT_EQ(shown.size(), 1u);

    const std::size_t sent = server.Requests().size();
    connect->SetOffline(true);
    EXPECT_EQ(farms.FarmCountByName("My Farm"), -1);
    EXPECT_EQ(server.Requests().size(), sent);
}

// Mixes the odd cases one reply can hold: elements that are empty, marked nil or left out, and two
// whose names differ in case alone, StatusId and StatusID.
constexpr const char* FarmList =
    "<ArrayOfFarm xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
    "<Farm><FarmID>7</FarmID><FarmName>Hill</FarmName><RegionID>1203</RegionID>"
    "<EstArea></EstArea><UserName>Jo Bloggs</UserName><Models>"
    "<Model><ModelID>70</ModelID><ModelName i:nil=\"true\"/><ModifiedName i:nil=\"true\"/>"
    "<CheckedOutUser>0</CheckedOutUser><CheckedOutName>Someone</CheckedOutName>"
    "<FolderName></FolderName><IsMonitoring>true</IsMonitoring><StatusId>2</StatusId>"
    "<StatusID>9</StatusID></Model>"
    "<Model><ModelID>71</ModelID><ModelName>Plan</ModelName><FolderName/></Model>"
    "</Models></Farm>"
    "<Farm><FarmID>8</FarmID><FarmName i:nil=\"true\"/><RegionID>7</RegionID>"
    "<Active i:nil=\"true\"/><IsDairy>false</IsDairy></Farm>"
    "</ArrayOfFarm>";

TEST_F(CloudServerCallsTest, TheFarmListReplyFillsTheRecordsByElementName) {
    server.Route({"GET", api("farms/for-user/is-dairy/1?IncludeInActive=true"), 200, {}, FarmList});
    EXPECT_TRUE(records.LoadFromServer());
    EXPECT_EQ(server.Requests().at(0).Header("Accept"), "text/xml");
    ASSERT_EQ(records.Count(), 2);
    EXPECT_EQ(records.UserName, "Jo Bloggs");
    const TFarmRecord& hill = *records.GetFarm(0);
    EXPECT_EQ(hill.ID, 7);
    // 1203 splits into 1203 / 100 = 12 and 1203 % 100 = 3; in the same way the second farm's 7
    // gives region 0 and district 7.
    EXPECT_EQ(hill.RegionID(), 12);
    EXPECT_EQ(hill.DistrictID(), 3);
    EXPECT_EQ(hill.EstArea, 0.0f);
    // The first farm has no Active element and counts as active, while the nil one of the second
    // farm reads as false.
    EXPECT_TRUE(hill.Active);
    EXPECT_TRUE(hill.IsDairy);
    ASSERT_EQ(hill.Count(), 2);
    const TModelRecord& actual = *hill.GetModel(0);
    EXPECT_EQ(actual.Name, "?");
    EXPECT_EQ(actual.ModName, "Verdane Helpdesk");
    EXPECT_EQ(actual.LockName(), "Verdane Helpdesk");
    // An empty folder name falls back on IsMonitoring: when it is true the model belongs to
    // Monitoring, and without it to Scenarios.
    EXPECT_EQ(actual.FolderName(), "Monitoring");
    EXPECT_EQ(actual.StatusID, 2);
    EXPECT_EQ(hill.GetModel(1)->FolderName(), "Scenarios");
    EXPECT_TRUE(hill.AnyMonitor());

    const TFarmRecord& other = *records.GetFarm(1);
    EXPECT_EQ(other.Name, "?");
    EXPECT_EQ(other.RegionID(), 0);
    EXPECT_EQ(other.DistrictID(), 7);
    EXPECT_FALSE(other.Active);
    EXPECT_TRUE(other.IsDairy);
    EXPECT_TRUE(shown.empty());
}

TEST_F(CloudServerCallsTest, AReplyThatStopsHalfwayKeepsWhatWasReadAndAnswersFalse) {
    struct Row {
        const char* name;
        std::string reply;
        int farms;
    };
    // The cut at 400 characters falls inside the first farm's first model, when that farm is
    // already in the list. In the second row reading stops at the FarmID "x": farm 3 and the farm
    // under way stay, and the last one is not reached.
    const Row rows[] = {{"truncated", std::string(FarmList).substr(0, 400), 1},
                        {"not a number",
                         "<ArrayOfFarm><Farm><FarmID>3</FarmID></Farm><Farm><FarmName>B</FarmName>"
                         "<FarmID>x</FarmID></Farm><Farm/></ArrayOfFarm>",
                         2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.Route(
            {"GET", api("farms/for-user/is-dairy/1?IncludeInActive=true"), 200, {}, row.reply});
        EXPECT_FALSE(records.LoadFromServer());
        // Two farms after the second row, not three, also shows that a load empties the list
        // before it reads.
        EXPECT_EQ(records.Count(), row.farms);
        EXPECT_NE(connect->ErrMessage().find("The farm list could not be read"), std::string::npos)
            << connect->ErrMessage();
    }
    EXPECT_EQ(records.GetFarm(1)->Name, "B");
    EXPECT_TRUE(shown.empty());
}

TEST_F(CloudServerCallsTest, TheUserRecordGivesTheFullNameAndOfflineNothingIsAsked) {
    server.Route({"GET",
                  api("users"),
                  200,
                  {},
                  "<User><FullName>Jo Bloggs</FullName><Email>x</Email></User>"});
    EXPECT_TRUE(records.LoadUserFromServer());
    EXPECT_EQ(records.UserName, "Jo Bloggs");
    // An empty record serves as a marker: in training mode the load has to give up before it
    // clears the list.
    records.Add();
    connect->SetTraining(true);
    EXPECT_FALSE(records.LoadFromServer());
    EXPECT_EQ(records.Count(), 1);  // not even emptied
    EXPECT_EQ(server.Requests().size(), 1u);
}

}  // namespace
}  // namespace verdane::test
