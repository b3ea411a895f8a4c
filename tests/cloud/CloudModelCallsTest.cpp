// A cloud model's own server calls against the local stand-in: creation, metadata and deletion.
#include "CloudConnectFixture.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/CloudText.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "platform/http/HttpClient.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatSettings.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using testing::CloudStandIn;
using testing::StandInTls;

// Only the path, without the host, because routes and recorded requests are compared by path.
constexpr const char* ModelApi = "/cloud/production/api/";
// Starts with a space so that it can follow "<Model" or "<File" directly. The tests compare whole
// bodies as text, so the order of the two declarations matters.
constexpr const char* ModelNamespaces =
    " xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xmlns=\"http://schemas.datacontract.org/2004/07/VerdaneCloud.WebServiceAPI.ApiObjects\"";

// Sets up one connected farm, folder and model against a local server, which records each request.
// A test adds the routes it needs, calls the model and then checks three things: the request sent,
// the model's flags and the messages in shown.
class CloudModelCallsTest : public CloudConnectFixture {
protected:
    CloudModelCallsTest() : server(StandInTls::Trusted) {
        useServer(server);
        connect.HTTP().CAFile = server.CAFile();  // read when a connection is made
        connect.SetActionLog(&log);
        connect.SetUserID(123);
        connect.Token = "abc";
        cache.SetConnect(&connect);
        farms.SetConnect(&connect);
        farms.SetCache(&cache);
        cloudFarm = farms.Add();
        cloudFarm->SetID(31);
        cloudFarm->SetName("Hill");
        // A private folder, so that the metadata body shows whether the folder name goes out with
        // its prefix.
        folder = cloudFarm->Folders().FindOrCreateByDBName("\\CReview");
        model = folder->Models().Add();
        // The ampersand makes the tests notice a name that goes into the XML without being
        // escaped.
        model->SetName("Plan & Co");
    }
    static std::string api(const std::string& path) { return ModelApi + path; }
    // Writes a date as the request bodies do. Minutes are "nn" because "mm" means the month in
    // these format strings.
    static std::string dateText(double value) {
        const FormatSettings invariant;
        return FormatDateTime("yyyy-mm-dd", value, invariant) + "T" +
               FormatDateTime("hh:nn:ss.zzz", value, invariant);
    }

    // Members are destroyed in reverse order, so the server outlives the connection, and the
    // connection outlives the cache and the farm list that point to it.
    CloudStandIn server;
    TCloudConnect connect{nullptr};
    TCloudCache cache{nullptr};
    TCloudFarmList farms{nullptr};
    TCloudFarm* cloudFarm = nullptr;
    TCloudFolder* folder = nullptr;
    TCloudModel* model = nullptr;
};

TEST(CloudLocationTest, TheIDIsTheDigitsAfterTheFirstEqualsOfTheLastLocationLine) {
    struct Case {
        std::vector<std::string> lines;
        std::int32_t id;
    };
    // Digits are gathered from everything after the first equals sign, so "1x2&b=3" gives 123. The
    // header's name must match in case. A later Location line replaces an earlier result only if
    // it has an equals sign: "b?id=6" does, while "b/6" leaves the 5. No usable line, or a number
    // too large for 32 bits, gives -1.
    const Case cases[] = {
        {{"Location: models?id=57"}, 57},
        {{"Location: models/57"}, -1},
        {{"Location: files?a=1x2&b=3"}, 123},
        {{"location: models?id=57"}, -1},
        {{"Location: a?id=5", "Server: x=9", "Location: b?id=6"}, 6},
        {{"Location: a?id=5", "Location: b/6"}, 5},
        {{"Location: a?id=99999999999"}, -1},
        {{}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(IDAfterLocationEquals(c.lines), c.id) << c.lines.size();
}

TEST_F(CloudModelCallsTest, ACreateTakesTheIDOnlyFromALocationWithAnEquals) {
    server.Route({"POST", api("models/create-model/31"), 201, {"Location: models?id=57"}, ""});
    // The flag stands for a creation still to be sent. It is cleared only once the server's ID has
    // been read.
    model->SetCreated(true);
    EXPECT_TRUE(model->CreateOnServer());
    EXPECT_EQ(model->ID(), 57);
    EXPECT_FALSE(model->Created());
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Header("Content-Type"), "application/xml");
    // The body carries no model ID because the server assigns it, and the farm is named by the 31
    // in the path.
    EXPECT_EQ(
        server.Requests()[0].Body,
        std::string("<Model") + ModelNamespaces +
            "><IsMonitoring>false</IsMonitoring><ModelName>Plan &amp; Co</ModelName></Model>");
    EXPECT_TRUE(shown.empty());
}

TEST_F(CloudModelCallsTest, ACreateWhoseLocationHasNoEqualsFailsAndStaysPending) {
    server.Route({"POST", api("models/create-model/31"), 201, {"Location: models/57"}, ""});
    model->SetCreated(true);
    // The server answers 201, but without an ID the model could not be addressed later, so the
    // call counts as failed. The ID stays 0 and the creation stays pending.
    EXPECT_FALSE(model->CreateOnServer());
    EXPECT_EQ(model->ID(), 0);
    EXPECT_TRUE(model->Created());
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(CloudModelCallsTest, NeverLockedMetadataSendsAndKeepsTheCurrentTime) {
    server.Route({"POST", api("models/update-model/"), 200, {}, ""});
    model->SetID(57);
    model->SetRenamed(true);
    // A zero date means that the model was never locked. The next step depends on it, so it is
    // asserted first.
    ASSERT_EQ(model->LockDate().Value(), 0.0);
    EXPECT_TRUE(model->UploadMetadata());
    // The model keeps the same time that it sent. The fixed text can only match while the clock is
    // held at that moment.
    EXPECT_EQ(dateText(model->LockDate().Value()), "2020-03-06T03:07:30.000");
    EXPECT_FALSE(model->Renamed());
    ASSERT_EQ(server.Requests().size(), 1u);
    // An unlocked model sends user 0.
    EXPECT_EQ(server.Requests()[0].Body,
              std::string("<Model") + ModelNamespaces +
                  "><CheckedOutDate>2020-03-06T03:07:30.000</CheckedOutDate>"
                  "<CheckedOutUser>0</CheckedOutUser>"
                  "<FolderName>\\CReview</FolderName><IsMonitoring>false</IsMonitoring>"
                  "<Locked>false</Locked><ModelID>57</ModelID>"
                  "<ModelName>Plan &amp; Co</ModelName></Model>");
}

TEST_F(CloudModelCallsTest, MetadataOfAModelLockedByMeSendsMyUserIDAndMonitoringByName) {
    server.Route({"POST", api("models/update-model/"), 200, {}, ""});
    model->SetID(57);
    model->SetName("Actual");
    model->SetIsMonitoring(true);
    model->Lock();  // sends at once
    // The flag is down again because the call made by Lock succeeded.
    EXPECT_FALSE(model->LockChanged());
    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string body = server.Requests()[0].Body;
    // The ID comes from the connection's user, and the name is sent as it reads, "Monitoring", not
    // as it was set.
    EXPECT_NE(body.find("<CheckedOutUser>123</CheckedOutUser>"), std::string::npos) << body;
    EXPECT_NE(body.find("<Locked>true</Locked>"), std::string::npos);
    EXPECT_NE(body.find("<ModelName>Monitoring</ModelName>"), std::string::npos);
    // Nothing pending, or no ID: nothing is sent.
    EXPECT_FALSE(model->UploadMetadata());
    // A pending move is not enough: without an ID there is no model on the server to update, so
    // the request count stays at 1.
    model->SetID(0);
    model->SetMoved(true);
    EXPECT_FALSE(model->UploadMetadata());
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(CloudModelCallsTest, AFailedMetadataCallKeepsTheFlagsAndShowsTheError) {
    server.Route({"POST", api("models/update-model/"), 500, {}, ""});
    model->SetID(57);
    model->SetMoved(true);
    EXPECT_FALSE(model->UploadMetadata());
    // The flag has to survive a failure, or the move would never be sent again.
    EXPECT_TRUE(model->Moved());
    EXPECT_EQ(shown.size(), 1u);
    // A failed call puts the connection offline. The second upload below is therefore refused
    // before anything is sent, and the server still counts one request.
    EXPECT_TRUE(connect.Offline());
    model->SetRenamed(true);
    EXPECT_FALSE(model->UploadMetadata());
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(CloudModelCallsTest, ADeleteArchivesTheCachedFileAsDeleted) {
    server.Route({"POST", api("models/delete-model/57"), 200, {}, ""});
    model->SetID(57);
    model->Delete();
    TCloudFile& file = *model->Files().Current();
    file.SetFileName("000111222333");
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // and no longer open when the deletion moves it.
    std::ofstream(file.FilePath()) << "x";
    EXPECT_TRUE(model->DeleteFromServer());
    EXPECT_FALSE(model->Deleted());
    EXPECT_FALSE(std::filesystem::exists(file.FilePath()));
    // The cached file is moved, not erased: it leaves its place in the cache and can be found in
    // the archive under the added ending.
    EXPECT_TRUE(std::filesystem::exists(file.ArchivePath() + ".deleted"));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Body, "");
}

TEST_F(CloudModelCallsTest, TrainingAndOfflineSendNothing) {
    model->SetID(57);
    model->SetRenamed(true);
    // Offline, all three calls report failure without sending or showing anything, so the pending
    // flags can wait.
    connect.SetOffline(true);
    EXPECT_FALSE(model->CreateOnServer());
    EXPECT_FALSE(model->UploadMetadata());
    EXPECT_FALSE(model->DeleteFromServer());
    connect.SetOffline(false);
    // Training holds requests back on its own, even though the connection is online again.
    connect.SetTraining(true);
    EXPECT_FALSE(model->UploadMetadata());
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(shown.empty());
}

// The file uploads of a version: record, content and the intake document.
class CloudFileUploadTest : public CloudModelCallsTest {
protected:
    CloudFileUploadTest() {
        // Must match the 57 in the path that routeCreate serves.
        model->SetID(57);
        file = model->Files().Current();
        file->SetMonthCode(5);
        file->SetStatusID(11);
        file->SetStatusChanged(true);
        farm = root.AddFarm();
        settings().SetAsString("AggProdURL", server.BaseURL() + "classic/voruzura-data/");
    }
    // Runs before any member or the base fixture is destroyed, so the farms close while the
    // connection and the server still exist.
    ~CloudFileUploadTest() override { root.CloseAll(); }
    void routeCreate(const std::string& location) {
        server.Route({"POST", api("files/create-file/57"), 201, {location}, ""});
    }
    // Compares the whole path, so a request to another ID is not counted.
    int count(const std::string& method, const std::string& target) const {
        int n = 0;
        for (const auto& request : server.Requests())
            if (request.Method == method && request.Target == target) ++n;
        return n;
    }

    TFarmData root{nullptr};
    TFarm* farm = nullptr;
    TCloudFile* file = nullptr;
};

TEST_F(CloudFileUploadTest, TheRecordIsOneLineAndTheContentStoresTheStatusLessTen) {
    routeCreate("Location: files?id=901");
    server.Route({"POST", api("files/update-file/901"), 200, {}, ""});
    EXPECT_TRUE(file->UploadToServer(*farm));
    // The record goes first because its answer gives the ID, 901, that the content is then sent
    // to.
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[0].Header("Content-Type"), "application/xml");
    // The farm has no update time yet, and a zero date is written as 1899-12-30, the day from
    // which these dates count. The status still goes out as 11 here.
    EXPECT_EQ(server.Requests()[0].Body,
              std::string("<File") + ModelNamespaces +
                  "><FarmLastUpdatedAt>1899-12-30T00:00:00.000</FarmLastUpdatedAt>"
                  "<ModelId>57</ModelId><ModifiedDate>2020-03-06T03:07:30.000</ModifiedDate>"
                  "<ModifiedUser>123</ModifiedUser><MonthCode>5</MonthCode>"
                  "<SerialNumber></SerialNumber><Status>11</Status></File>");
    EXPECT_EQ(server.Requests()[1].Header("Content-Type"), "application/octet-stream");
    EXPECT_FALSE(server.Requests()[1].Body.empty());
    // After the content is stored the status drops by ten, 11 - 10 = 1, and the farm's cloud
    // details below carry the same 1.
    EXPECT_EQ(file->StatusID(), 1);
    EXPECT_FALSE(file->StatusChanged());
    EXPECT_EQ(farm->FileName(), "Hill | Plan & Co");
    EXPECT_TRUE(farm->Cloud().IsCloud());
    EXPECT_EQ(farm->Cloud().FarmID(), 31);
    EXPECT_EQ(farm->Cloud().ModelID(), 57);
    EXPECT_EQ(farm->Cloud().MonthCode(), 5);
    EXPECT_EQ(farm->Cloud().Status(), 1);
    EXPECT_TRUE(farm->Saved());
    EXPECT_FALSE(file->ModifiedDate().IsZero());
    EXPECT_TRUE(shown.empty());
}

TEST_F(CloudFileUploadTest, ALocationWithoutEqualsSendsNoContentAndFails) {
    routeCreate("Location: files/901");
    std::int32_t fileID = 0;
    // Creating the record succeeds by the server's answer alone, and a missing ID shows only as
    // -1. A caller has to check the ID as well, as UploadToServer does when it stops before the
    // content.
    EXPECT_TRUE(file->CreateFileOnServer(fileID, *farm));
    EXPECT_EQ(fileID, -1);
    EXPECT_FALSE(file->UploadToServer(*farm));
    EXPECT_EQ(server.Requests().size(), 2u);  // two record requests, no content
    EXPECT_EQ(count("POST", api("files/update-file/-1")), 0);
    EXPECT_EQ(file->StatusID(), 11);
    EXPECT_TRUE(file->StatusChanged());
}

TEST_F(CloudFileUploadTest, AFailedContentUploadKeepsTheStatusChangeForTheNextUpload) {
    routeCreate("Location: files?id=901");
    server.Route({"POST", api("files/update-file/901"), 500, {}, ""});
    EXPECT_FALSE(file->UploadToServer(*farm));
    EXPECT_TRUE(file->StatusChanged());
    EXPECT_TRUE(file->Updated());
    // The status drops by ten only after the content has arrived. Doing it earlier would make the
    // next attempt send 1 instead of 11.
    EXPECT_EQ(file->StatusID(), 11);
    // The modified date is also set only on success.
    EXPECT_TRUE(file->ModifiedDate().IsZero());
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(CloudFileUploadTest, AMonitoringUploadPostsTheIntakeOnlyWhenTheSyncIsOn) {
    model->SetIsMonitoring(true);
    routeCreate("Location: files?id=901");
    server.Route({"POST", api("files/update-file/901"), 200, {}, ""});
    // The path ends in the farm's ID, not the model's or the file's.
    server.Route({"POST", "/classic/voruzura-data/31", 200, {}, ""});
    settings().SetAsBool("VoruzuraSync", false);
    // With the setting off the upload itself still succeeds, and only the extra document is left
    // out.
    EXPECT_TRUE(file->UploadToServer(*farm));
    EXPECT_EQ(count("POST", "/classic/voruzura-data/31"), 0);

    settings().SetAsBool("VoruzuraSync", true);
    file->SetStatusID(0);
    EXPECT_TRUE(file->UploadToServer(*farm));
    ASSERT_EQ(count("POST", "/classic/voruzura-data/31"), 1);
    // The document goes out last, since it contains the file ID that the record request returned.
    const auto posted = server.Requests().back();
    EXPECT_EQ(posted.Header("Content-Type"), "application/json");
    EXPECT_TRUE(posted.HasHeader("Ocp-Apim-Subscription-Key"));
    // This address takes its own key header, so the cloud's sign-in must not be sent along.
    EXPECT_FALSE(posted.HasHeader("Authorization"));
    EXPECT_NE(posted.Body.find("901"), std::string::npos) << posted.Body;
    // The same connection serves the later cloud calls, so nothing of this address may be left in
    // it.
    EXPECT_TRUE(connect.URLExt.empty());
}

}  // namespace
}  // namespace verdane::test
