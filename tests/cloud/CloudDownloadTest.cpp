// A cloud model's download into a farm and into the cache, and the data-linker update of an
// opened farm, against the local stand-in through the cloud state that owns the mirror.
#include "CloudConnectFixture.h"
#include "Common/Calendar.h"
#include "Common/UndoDictionary.h"
#include "Common/ZonedDates.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/DataLinkerDialogs.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Notes.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/CoverLog.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using testing::CloudStandIn;
using ::testing::Contains;
using ::testing::HasSubstr;
using testing::StandInTls;

constexpr const char* DownloadAPI = "/cloud/production/api/";

std::string downloadApi(const std::string& path) {
    return DownloadAPI + path;
}

// The zipped tagged bytes of a farm, as the service sends a file version.
std::string zippedFarm(TFarm& farm) {
    MemoryStream stream;
    farm.WriteStreamZipped2(stream);
    return stream.AsString();
}

// Answers the received-data question as told and records it.
class DownloadDialogs final : public DataLinkerDialogs {
public:
    bool ConfirmReceived(int count, const std::string& noun,
                         const std::string& providers) override {
        asked.push_back(std::to_string(count) + " " + noun + " from " + providers);
        return isAccepted;
    }
    bool MatchPaddocks(TCloudPaddockList&, TPlan&) override { return true; }
    bool isAccepted = true;
    std::vector<std::string> asked;
};

class CloudDownloadTest : public CloudConnectFixture {
protected:
    CloudDownloadTest() : server(StandInTls::Trusted), scope(dialogs) {
        useServer(server);
        TCloudConnect& connect = state.Connect();
        connect.HTTP().CAFile = server.CAFile();
        connect.SetActionLog(&log);
        connect.SetUserID(123);
        connect.Token = "abc";
        cloudFarm = state.Farms().Add();
        cloudFarm->SetID(31);
        cloudFarm->SetName("Hill");
        model = cloudFarm->Folders().FindOrCreateByDBName("Scenarios")->Models().Add();
        model->SetID(57);
        model->SetName("Plan B");
        file = model->Files().Current();

        source = sourceRoot.AddFarm();
        source->SetName("Server copy");
        auto* note = static_cast<TNote*>(source->Notes().AddItem());
        note->SetAuthor("Ann");
        note->SetContent("Dried off early");
        file->SetMonthCode(source->FarmCal()->Run()->Start1Code());
        file->SetStatusID(2);
    }
    ~CloudDownloadTest() override {
        root.CloseAll();
        sourceRoot.CloseAll();
    }
    void routeFile(const std::string& body) {
        server.Route({"GET", downloadApi("files/57"), 200, {}, body});
    }
    int requestCount(const std::string& target) const {
        int n = 0;
        for (const auto& request : server.Requests())
            if (request.Target == target) ++n;
        return n;
    }
    // A cached copy of the current version holding a farm of that name, in step with the
    // server's date.
    std::string cacheFarmNamed(const std::string& name) {
        TFarm& cached = *root.AddFarm();
        cached.SetName(name);
        EXPECT_TRUE(file->SaveToCache(cached, false));
        file->FileDate().Update();
        model->ServerDate().Source().SetValue(EncodeDateTime(2020, 3, 1, 0, 0, 0, 0));
        model->ServerDate().Update();
        return testing::readFile(file->FilePath()).value_or("");
    }
    std::string cachedFarmName() {
        TFarm& read = *root.AddFarm();
        EXPECT_TRUE(file->LoadFromCache(read, false));
        return read.Name();
    }

    CloudStandIn server;
    DownloadDialogs dialogs;
    DataLinkerDialogsScope scope;
    TCloudData state{nullptr, true};
    TCloudFarm* cloudFarm = nullptr;
    TCloudModel* model = nullptr;
    TCloudFile* file = nullptr;
    TFarmData sourceRoot{nullptr};
    TFarm* source = nullptr;
    TFarmData root{nullptr};
};

TEST_F(CloudDownloadTest, ADownloadReadsTheFarmAndGivesItTheModelsIdentity) {
    routeFile(zippedFarm(*source));
    TFarm& farm = *root.AddFarm();
    farm.SetSaved(false);

    ASSERT_TRUE(model->DownloadFile(farm));

    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Method, "GET");
    EXPECT_EQ(farm.FileName(), "Hill | Plan B");
    EXPECT_EQ(farm.Name(), "Server copy");
    const TCloudInfo& cloud = farm.Cloud();
    EXPECT_TRUE(cloud.IsCloud());
    EXPECT_EQ(cloud.FarmID(), 31);
    EXPECT_EQ(cloud.ModelID(), 57);
    EXPECT_EQ(cloud.MonthCode(), file->MonthCode());
    EXPECT_EQ(cloud.Status(), 2);
    EXPECT_EQ(cloud.Model(), model);
    EXPECT_EQ(farm.FarmCal()->StoredCurrent1Code(), file->MonthCode());
    EXPECT_EQ(file->NoteContent(), "Dried off early");
    EXPECT_EQ(file->NoteHeader(), "Ann");
    EXPECT_TRUE(farm.Saved());
    EXPECT_THAT(logTexts(), Contains("Downloading File 57 Hill:Plan B"));
    EXPECT_TRUE(shown.empty());
}

TEST_F(CloudDownloadTest, NoIDOfflineOrTrainingSendNothing) {
    routeFile(zippedFarm(*source));
    TFarm& farm = *root.AddFarm();
    model->SetID(0);
    EXPECT_FALSE(model->DownloadFile(farm));
    model->SetID(57);
    state.Connect().SetTraining(true);
    EXPECT_FALSE(model->DownloadFile(farm));
    state.Connect().SetTraining(false);
    state.Connect().SetOffline(true);
    EXPECT_FALSE(model->DownloadFile(farm));
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(shown.empty());
}

TEST_F(CloudDownloadTest, OnDemandDownloadsOnlyWhenTheServerChangedOrNothingIsCached) {
    const std::string cached = cacheFarmNamed("Cached copy");
    routeFile(zippedFarm(*source));

    model->DownloadIfNeeded();
    EXPECT_TRUE(server.Requests().empty()) << "in step and cached: nothing to do";
    EXPECT_EQ(testing::readFile(file->FilePath()).value_or(""), cached);

    model->ServerDate().Source().SetValue(EncodeDateTime(2020, 3, 4, 0, 0, 0, 0));
    model->DownloadIfNeeded();
    EXPECT_EQ(requestCount(downloadApi("files/57")), 1);
    EXPECT_EQ(cachedFarmName(), "Server copy");
    EXPECT_FALSE(model->ServerDate().Changed());
    EXPECT_FALSE(file->FileDate().Changed());
    EXPECT_THAT(logTexts(), Contains("Downloading on Demand"));

    // A vanished cache file is fetched again, whatever the dates say.
    std::filesystem::remove(file->FilePath());
    model->DownloadIfNeeded();
    EXPECT_EQ(requestCount(downloadApi("files/57")), 2);
    EXPECT_FALSE(file->NoFile());
}

TEST_F(CloudDownloadTest, AnUnreadableDownloadFailsAndKeepsTheCachedFileAndDates) {
    const std::string cached = cacheFarmNamed("Cached copy");
    const std::string whole = zippedFarm(*source);
    const double fileDate = file->FileDate().Current().Value();
    for (const std::string& body : {whole.substr(0, whole.size() / 2), std::string("not a farm")}) {
        SCOPED_TRACE(body.size());
        routeFile(body);
        model->ServerDate().Source().SetValue(EncodeDateTime(2020, 3, 4, 0, 0, 0, 0));
        state.Connect().SetOffline(false);

        TFarm& farm = *root.AddFarm();
        EXPECT_FALSE(model->DownloadFile(farm));
        EXPECT_FALSE(farm.Cloud().IsCloud());

        state.Connect().SetOffline(false);
        model->DownloadIfNeeded();
        EXPECT_EQ(testing::readFile(file->FilePath()).value_or(""), cached);
        EXPECT_DOUBLE_EQ(file->FileDate().Current().Value(), fileDate);
        EXPECT_TRUE(model->ServerDate().Changed());
    }
    EXPECT_EQ(cachedFarmName(), "Cached copy");
    EXPECT_FALSE(shown.empty());
}

// The data-linker update after opening ----------------------------------------------------

class CloudDataLinkerUpdateTest : public CloudDownloadTest {
protected:
    CloudDataLinkerUpdateTest() {
        model->SetIsMonitoring(true);
        model->SetLocked(true);
        model->SetLockID(-1);
        farm = root.AddFarm();
        farm->Cloud().PaddocksUpdatedDate().UTC().SetValue(EncodeDateTime(2021, 3, 4, 5, 6, 7, 0));
        farm->Cloud().CoversUpdatedDate().UTC().SetValue(EncodeDateTime(2021, 1, 2, 3, 4, 5, 0));
        paddocksPath = downloadApi("paddocks/paddocks/31/20210304050607");
        const TMonthRange& run = *farm->FarmCal()->Run();
        coversPath = downloadApi("paddocks/observations/31/20210102030405/" +
                                 FormatDateTime("yyyymmdd", run.StartDateInt()) + "000000/" +
                                 FormatDateTime("yyyymmdd", run.EndDateInt() + 1) + "000000");
        server.Route({"GET", paddocksPath, 200, {}, "<ArrayOfPaddock/>"});
    }
    void routeCovers(const std::string& observations) {
        server.Route({"GET",
                      coversPath,
                      200,
                      {},
                      "<ArrayOfObservation xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" +
                          observations + "</ArrayOfObservation>"});
    }
    static std::string observation(int paddock, const std::string& date, int value) {
        return "<Observation><ID>1</ID><SessionID>2</SessionID><PaddockID>" +
               std::to_string(paddock) + "</PaddockID><Category>Cover</Category><Date>" + date +
               "</Date><Key>k</Key><Label>l</Label><Value>" + std::to_string(value) +
               "</Value><LastUpdatedAt>" + date +
               "</LastUpdatedAt><ProviderName>Agri One</ProviderName></Observation>";
    }

    TFarm* farm = nullptr;
    std::string paddocksPath;
    std::string coversPath;
};

TEST_F(CloudDataLinkerUpdateTest, TheUpdateRunsOncePerOpeningAndOnlyForALockedModel) {
    routeCovers("");
    model->NeedsUpdate = 1;
    model->UpdateFarmFromDadoRadeza(*farm);
    model->UpdateFarmFromDadoRadeza(*farm);
    EXPECT_EQ(model->NeedsUpdate, 0);
    EXPECT_EQ(requestCount(paddocksPath), 1);
    EXPECT_EQ(requestCount(coversPath), 1);
    EXPECT_TRUE(dialogs.asked.empty()) << "no observations: no question";

    model->SetLocked(false);
    model->NeedsUpdate = 1;
    model->UpdateFarmFromDadoRadeza(*farm);
    EXPECT_EQ(model->NeedsUpdate, 0);
    model->SetLocked(true);
    model->NeedsUpdate = 1;
    state.Connect().SetOffline(true);
    model->UpdateFarmFromDadoRadeza(*farm);
    EXPECT_EQ(requestCount(paddocksPath), 1);
    EXPECT_EQ(requestCount(coversPath), 1);
}

TEST_F(CloudDataLinkerUpdateTest, NewObservationsAreAskedForAsPastureWalksAndAppliedOnYes) {
    const LocalTimeZoneGuard zone("UTC");
    auto& block = static_cast<TPastoralBlock&>(*farm->Plan()->Blocks().PastoralList().AddItem());
    TPaddock& linked = *block.Paddocks().List().AddPaddock();
    linked.IDs().SetValueFor("DL", "501");
    const std::int32_t start = farm->FarmCal()->Run()->StartDateInt();
    const std::string day1 = FormatDateTime("yyyy-mm-dd", start + 10) + "T13:00:00Z";
    const std::string day2 = FormatDateTime("yyyy-mm-dd", start + 20) + "T13:00:00Z";
    routeCovers(observation(501, day1, 2100) + observation(502, day1, 2200) +
                observation(501, day2, 2300) + observation(502, day2, 0));
    for (const bool isAccepted : {false, true}) {
        SCOPED_TRACE(isAccepted);
        dialogs.isAccepted = isAccepted;
        dialogs.asked.clear();
        model->NeedsUpdate = 1;
        model->UpdateFarmFromDadoRadeza(*farm);
        EXPECT_EQ(dialogs.asked, (std::vector<std::string>{"2 Pasture Walk from \"Agri One\""}));
        EXPECT_FLOAT_EQ(linked.Covers().GetMassOn(start + 10), isAccepted ? 2100.0f : 0.0f);
        EXPECT_FLOAT_EQ(linked.Covers().GetMassOn(start + 20), isAccepted ? 2300.0f : 0.0f);
    }
}

}  // namespace
}  // namespace verdane::test
