// A cloud model's download into a farm and into the cache, and the data-linker update of an
// opened farm, against the local stand-in through the cloud state that owns the mirror.
#include "CloudConnectFixture.h"
#include "Common/Calendar.h"
#include "Common/UndoDictionary.h"
#include "Common/ZonedDates.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudCover.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/CloudPrices.h"
#include "cloud/DataLinkerDialogs.h"
#include "console/UGenerator.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/Notes.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpensePlanList.h"
#include "finance/MilkContract.h"
#include "finance/MilkContractList.h"
#include "finance/MilkPriceYear.h"
#include "finance/MilkPriceYearList.h"
#include "finance/TaxYear.h"
#include "finance/TaxYearList.h"
#include "land/CoverLog.h"
#include "platform/http/HttpClient.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/BVYear.h"
#include "stock/BVYearList.h"
#include "stock/BVYearLists.h"
#include "stock/Price.h"
#include "stock/PriceList.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using testing::CloudStandIn;
using ::testing::Contains;
using ::testing::HasSubstr;
using testing::StandInTls;

// Starts with a slash because the recorded request targets are compared with it as whole strings,
// for example "/cloud/production/api/files/57".
constexpr const char* DownloadAPI = "/cloud/production/api/";

std::string downloadApi(const std::string& path) {
    return DownloadAPI + path;
}

// The zipped tagged bytes of a farm, as the service sends a file version.
std::string zippedFarm(TFarm& farm) {
    // The farm is written through its own stream code, so a test changes what the server sends by
    // changing the farm before this call. The string may hold zero bytes, so it has to be passed
    // on with its length and not as a C string.
    MemoryStream stream;
    farm.WriteStreamZipped2(stream);
    return stream.AsString();
}

// Answers the received-data question as told and records it.
class DownloadDialogs final : public DataLinkerDialogs {
public:
    // The question is stored as one line, such as "2 Pasture Walk from "Agri One"", and before the
    // answer is given, so a declined question is counted as well.
    bool ConfirmReceived(int count, const std::string& noun,
                         const std::string& providers) override {
        asked.push_back(std::to_string(count) + " " + noun + " from " + providers);
        return isAccepted;
    }
    // Agrees without linking anything, so a test that needs a linked paddock has to set the
    // paddock's own ID first.
    bool MatchPaddocks(TCloudPaddockList&, TPlan&) override { return true; }
    bool isAccepted = true;
    std::vector<std::string> asked;
};

class CloudDownloadTest : public CloudConnectFixture {
protected:
    // Members are built in the order of their declaration, so dialogs exists by the time scope
    // takes it, although it isn't named in this list.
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

        // The source lives under its own root, apart from the farms that are read into, so a name
        // or note found after a download can only have come through the transferred bytes.
        source = sourceRoot.AddFarm();
        source->SetName("Server copy");
        auto* note = static_cast<TNote*>(source->Notes().AddItem());
        note->SetAuthor("Ann");
        note->SetContent("Dried off early");
        // The version takes its month from the source's own run. The download test later expects
        // this same code in the farm's calendar and in its cloud details.
        file->SetMonthCode(source->FarmCal()->Run()->Start1Code());
        file->SetStatusID(2);
    }
    // Farms are closed while the cloud state still exists, since a downloaded farm keeps a pointer
    // to its model through Cloud().Model().
    ~CloudDownloadTest() override {
        root.CloseAll();
        sourceRoot.CloseAll();
    }
    // The number in the path is the model's ID and not one of the file's own, so a changed model
    // ID would miss this route.
    void routeFile(const std::string& body) {
        server.Route({"GET", downloadApi("files/57"), 200, {}, body});
    }
    // Counts exact matches over the whole test. The list is not cleared between steps, so a later
    // step expects the running total: 1 after the first download, 2 after the second.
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
        // Setting only the Source of a date leaves it Changed(), and Update() settles it. Both
        // dates are settled here, so nothing is due until a test moves the server's date.
        file->FileDate().Update();
        model->ServerDate().Source().SetValue(EncodeDateTime(2020, 3, 1, 0, 0, 0, 0));
        model->ServerDate().Update();
        return testing::readFile(file->FilePath()).value_or("");
    }
    // Reads into a new farm through the file itself, which proves that the cached bytes are still
    // a readable farm and not merely that a file exists.
    std::string cachedFarmName() {
        TFarm& read = *root.AddFarm();
        EXPECT_TRUE(file->LoadFromCache(read, false));
        return read.Name();
    }

    // The order of these members matters: dialogs comes before the scope that refers to it, and
    // the server and the cloud state come before the farm roots, so they outlive the farms when
    // members are destroyed in reverse.
    CloudStandIn server;
    DownloadDialogs dialogs;
    DataLinkerDialogsScope scope;
    TCloudData state{nullptr, true};
    // These three point into the cloud state and are not owned here. They are set in the
    // constructor and stay valid as long as the state keeps the items.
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
    // Marked unsaved first, so that Saved() being true at the end shows the download itself set
    // it.
    farm.SetSaved(false);

    ASSERT_TRUE(model->DownloadFile(farm));

    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Method, "GET");
    // The file name is made from the cloud farm and model names, while the farm's own name comes
    // from the downloaded bytes. The two differ on purpose, so a mix-up would show.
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
    // The version's note fields are filled from the note inside the received farm; the test never
    // sets them on the file.
    EXPECT_EQ(file->NoteContent(), "Dried off early");
    EXPECT_EQ(file->NoteHeader(), "Ann");
    EXPECT_TRUE(farm.Saved());
    EXPECT_THAT(logTexts(), Contains("Downloading File 57 Hill:Plan B"));
    EXPECT_TRUE(shown.empty());
}

// Each of the three conditions is tried alone: the ID is restored before training is switched on,
// and training is off before going offline. The route would answer with a good farm, so a false
// result can't come from a failed request.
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

    // Both dates stand at 1 March and the cache file exists, so neither reason to download
    // applies.
    model->DownloadIfNeeded();
    EXPECT_TRUE(server.Requests().empty()) << "in step and cached: nothing to do";
    EXPECT_EQ(testing::readFile(file->FilePath()).value_or(""), cached);

    // The server's date moves from 1 to 4 March while the settled one stays, which makes the
    // download due. After it the cache holds the server's farm and both dates are settled again.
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
    // The first body is a real farm cut in half and the second is ten characters of plain text, so
    // both a broken archive and something that isn't one are covered. The trace prints the body's
    // length to tell them apart.
    for (const std::string& body : {whole.substr(0, whole.size() / 2), std::string("not a farm")}) {
        SCOPED_TRACE(body.size());
        routeFile(body);
        model->ServerDate().Source().SetValue(EncodeDateTime(2020, 3, 4, 0, 0, 0, 0));
        // A failed download may leave the connection offline, and an offline model sends nothing.
        // Going online before each attempt makes sure the unreadable body is really received and
        // the failure isn't just a skipped request.
        state.Connect().SetOffline(false);

        TFarm& farm = *root.AddFarm();
        EXPECT_FALSE(model->DownloadFile(farm));
        // The farm must not take on the model's identity when its contents couldn't be read.
        EXPECT_FALSE(farm.Cloud().IsCloud());

        state.Connect().SetOffline(false);
        model->DownloadIfNeeded();
        EXPECT_EQ(testing::readFile(file->FilePath()).value_or(""), cached);
        EXPECT_DOUBLE_EQ(file->FileDate().Current().Value(), fileDate);
        // The server's date is still unsettled, so the next call on demand tries again instead of
        // treating the old cache file as current.
        EXPECT_TRUE(model->ServerDate().Changed());
    }
    EXPECT_EQ(cachedFarmName(), "Cached copy");
    EXPECT_FALSE(shown.empty());
}

TEST_F(CloudDownloadTest, ADownloadTheCacheRefusesStaysDue) {
    const std::string cached = cacheFarmNamed("Cached copy");
    std::vector<std::string> messages;
    // Collects the messages shown while it is in scope. It is declared after the vector it writes
    // to, so it is destroyed first.
    const NotifyHandler handler([&messages](const std::string& text) { messages.push_back(text); },
                                [] {});
    model->SetIsMonitoring(true);
    // Has to be set before the farm is zipped on the next line, because the body is a snapshot.
    // The long-term mark then arrives with the download and clashes with the monitoring model when
    // the cache is written.
    source->General().SetLongTerm(true);
    routeFile(zippedFarm(*source));
    model->ServerDate().Source().SetValue(EncodeDateTime(2020, 3, 4, 0, 0, 0, 0));

    model->DownloadIfNeeded();

    // The one request shows that the refusal comes after the transfer, at the point of saving. The
    // old cache file and the unsettled server date both survive it.
    EXPECT_EQ(requestCount(downloadApi("files/57")), 1);
    EXPECT_EQ(messages, (std::vector<std::string>{"Can't save a long-term file into Monitoring."}));
    EXPECT_EQ(testing::readFile(file->FilePath()).value_or(""), cached);
    EXPECT_TRUE(model->ServerDate().Changed());
}

// The data-linker update after opening ----------------------------------------------------

class CloudDataLinkerUpdateTest : public CloudDownloadTest {
protected:
    // The model is locked and monitoring because an unlocked one sends no requests and one that
    // isn't monitoring loads nothing. The paths are fixed here from the farm's dates and run, so a
    // test that changed those afterwards would miss the routes.
    CloudDataLinkerUpdateTest() {
        model->SetIsMonitoring(true);
        model->SetLocked(true);
        model->SetLockID(-1);
        farm = root.AddFarm();
        // The stored update times end up in the request paths as year, month, day, hour, minute
        // and second. 4 March 2021 at 05:06:07 becomes 20210304050607, with different digits in
        // each part so that a swap would fail.
        farm->Cloud().PaddocksUpdatedDate().UTC().SetValue(EncodeDateTime(2021, 3, 4, 5, 6, 7, 0));
        farm->Cloud().CoversUpdatedDate().UTC().SetValue(EncodeDateTime(2021, 1, 2, 3, 4, 5, 0));
        paddocksPath = downloadApi("paddocks/paddocks/31/20210304050607");
        const TMonthRange& run = *farm->FarmCal()->Run();
        // The covers path holds the last update, the run's first day and the day after its last,
        // both at midnight. A run ending on 30 June 2021 would give 20210701000000, which takes in
        // the whole of the last day.
        coversPath = downloadApi("paddocks/observations/31/20210102030405/" +
                                 FormatDateTime("yyyymmdd", run.StartDateInt()) + "000000/" +
                                 FormatDateTime("yyyymmdd", run.EndDateInt() + 1) + "000000");
        // The paddock answer is an empty list throughout, so the tests differ only in their
        // observations.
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
    // The ID and session are the same in each observation, so only paddock, date and value tell
    // them apart. The provider name is the one quoted in the question to the user.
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
    // The first call clears NeedsUpdate, so this second one sends nothing and both counts stay at
    // one.
    model->UpdateFarmFromDadoRadeza(*farm);
    EXPECT_EQ(model->NeedsUpdate, 0);
    EXPECT_EQ(requestCount(paddocksPath), 1);
    EXPECT_EQ(requestCount(coversPath), 1);
    EXPECT_TRUE(dialogs.asked.empty()) << "no observations: no question";

    model->SetLocked(false);
    // An unlocked model still uses up its flag but makes no request. The last step is locked and
    // due again, but offline, so the totals at the end are still those of the first update.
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
    // Keeps 13:00Z on the same calendar day. In a zone twelve hours ahead it would be 01:00 on the
    // next day, and the masses would land on start + 11 and start + 21.
    const LocalTimeZoneGuard zone("UTC");
    auto& block = static_cast<TPastoralBlock&>(*farm->Plan()->Blocks().PastoralList().AddItem());
    TPaddock& linked = *block.Paddocks().List().AddPaddock();
    // Only ID 501 has a paddock on this farm; the observations for 502 have nowhere to go.
    linked.IDs().SetValueFor("DL", "501");
    const std::int32_t start = farm->FarmCal()->Run()->StartDateInt();
    const std::string day1 = FormatDateTime("yyyy-mm-dd", start + 10) + "T13:00:00Z";
    const std::string day2 = FormatDateTime("yyyy-mm-dd", start + 20) + "T13:00:00Z";
    routeCovers(observation(501, day1, 2100) + observation(502, day1, 2200) +
                observation(501, day2, 2300) + observation(502, day2, 0));
    // Declining comes first, because masses accepted in the first pass would still be there in the
    // second. It also shows that a monitoring model offers declined observations again.
    for (const bool isAccepted : {false, true}) {
        SCOPED_TRACE(isAccepted);
        dialogs.isAccepted = isAccepted;
        dialogs.asked.clear();
        model->NeedsUpdate = 1;
        model->UpdateFarmFromDadoRadeza(*farm);
        // Four observations on two days are offered as 2 walks, so the question doesn't count
        // single observations.
        EXPECT_EQ(dialogs.asked, (std::vector<std::string>{"2 Pasture Walk from \"Agri One\""}));
        EXPECT_FLOAT_EQ(linked.Covers().GetMassOn(start + 10), isAccepted ? 2100.0f : 0.0f);
        EXPECT_FLOAT_EQ(linked.Covers().GetMassOn(start + 20), isAccepted ? 2300.0f : 0.0f);
    }
}

TEST_F(CloudDataLinkerUpdateTest, DeclinedObservationsAreNotOfferedAgainWhereNothingIsLoaded) {
    const std::int32_t start = farm->FarmCal()->Run()->StartDateInt();
    routeCovers(observation(501, FormatDateTime("yyyy-mm-dd", start + 10) + "T13:00:00Z", 2100));
    dialogs.isAccepted = false;
    model->NeedsUpdate = 1;
    model->UpdateFarmFromDadoRadeza(*farm);
    ASSERT_EQ(dialogs.asked.size(), 1u);

    // A scenario loads nothing from the data linker; the monitoring farm's leftovers stay out.
    model->SetIsMonitoring(false);
    model->NeedsUpdate = 1;
    model->UpdateFarmFromDadoRadeza(*farm);
    EXPECT_EQ(dialogs.asked.size(), 1u);
    // The declined observation has been dropped from the shared covers, and the unchanged request
    // count shows that it wasn't fetched again either.
    EXPECT_EQ(state.Covers().Count(), 0);
    EXPECT_EQ(requestCount(coversPath), 1);
}

// The price refresh of an opened version ------------------------------------------------------

class CloudPriceRefreshTest : public CloudDownloadTest {
protected:
    CloudPriceRefreshTest()
        : messages([this](const std::string& text) { shownMessages.push_back(text); }, [] {}) {
        // The cloud farm names its price file by code, and the price entry is created under the
        // same code, which is how UpdatePrices gets from the farm to this entry.
        cloudFarm->SetPriceFileCode(2);
        price = state.Prices().FindOrCreateByCode(2);
        farm = root.AddFarm();
        TFarmGenerator().FillStandardFarm(*farm, 2, false, 2020);
    }
    // The price file: another standard farm with one mark in each list the refresh copies.
    void cachePriceFile() {
        TFarm& prices = *sourceRoot.AddFarm();
        // Filled with the same arguments as the farm under test, so the marks added below are what
        // tells the two apart. They have to be in place before SaveFile writes the farm.
        TFarmGenerator().FillStandardFarm(prices, 2, false, 2020);
        prices.SetName("Prices North");
        prices.TaxYears().FindOrAddYear(2031);
        prices.Feeds().GetFeed(0)->SetName("Price feed");
        prices.ExpensePlans().FindOrCreateByName("Price plan", false);
        static_cast<TBVYear*>(prices.BVYears().Economic().AddItem())->Year().SetValue(2034);
        // The year must be later than those of the standard farm, because the test looks for it as
        // the most recent one.
        prices.MilkContracts()
            .FindOrCreateByName("Price milk", TMilkPriceType::mpFonterra)
            ->Years()
            ->FindOrCreateByYear(2033);
        price->SaveFile(prices);
    }
    bool hasExpensePlan(const std::string& name) {
        for (int i = 0; i < farm->ExpensePlans().Count(); ++i)
            if (farm->ExpensePlans().GetPlan(i)->Name() == name) return true;
        return false;
    }

    NotifyHandler messages;
    std::vector<std::string> shownMessages;
    TCloudPrice* price = nullptr;
    TFarm* farm = nullptr;
    // Date values count in days, so an hour is 1/24 and the later step can add it directly.
    const double priceDate = EncodeDateTime(2020, 3, 1, 8, 0, 0, 0);
};

TEST_F(CloudPriceRefreshTest, ANewerPriceFileUpdatesEveryPriceListOfTheFarm) {
    cachePriceFile();
    // Settling the price entry's own date marks its cached copy as current, so the refresh needs
    // no request. The version's own price date is still unset, which is what makes the refresh
    // due.
    price->FileDate().Source().SetValue(priceDate);
    price->FileDate().Update();
    ASSERT_EQ(farm->TaxYears().FindByYear(2031), nullptr);
    ASSERT_EQ(farm->Feeds().FindByName("Price feed"), nullptr);

    file->UpdatePrices(*farm);

    ASSERT_NE(farm->TaxYears().FindByYear(2031), nullptr);
    ASSERT_NE(farm->Schedules().AutoPrices(), nullptr);
    // Compares exact times, so Now() has to give the same instant here as it did during the
    // refresh.
    EXPECT_DOUBLE_EQ(farm->Schedules().AutoPrices()->AutoLastUpdated(), Now());
    EXPECT_TRUE(hasExpensePlan("Price plan"));
    EXPECT_NE(farm->Feeds().FindByName("Price feed"), nullptr);
    EXPECT_NE(farm->BVYears().Economic().GetByYear(2034), nullptr);
    TMilkContract* fonterra = farm->MilkContracts().AutoFonterra();
    ASSERT_NE(fonterra, nullptr);
    ASSERT_NE(fonterra->Years()->MostRecent1(), nullptr);
    EXPECT_EQ(fonterra->Years()->MostRecent1()->Year(), 2033);
    EXPECT_DOUBLE_EQ(file->PriceDate().Current().Value(), priceDate);
    EXPECT_DOUBLE_EQ(farm->Cloud().PricesUpdated(), priceDate);
    EXPECT_THAT(logTexts(), Contains(HasSubstr("Updating Prices from Prices North (Code 2) ")));
    EXPECT_TRUE(shownMessages.empty());
    EXPECT_TRUE(server.Requests().empty()) << "the cached copy serves";

    // Once applied, the same date changes nothing, nor does one exactly an hour later.
    price->FileDate().Current().SetValue(priceDate + 1.0 / 24.0);
    file->UpdatePrices(*farm);
    const auto texts = logTexts();
    // The log keeps the entries of both calls, so a count of one means that the second call didn't
    // apply the prices again.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& text) {
                                return text.find("Updating Prices from") != std::string::npos;
                            }),
              1);
    EXPECT_DOUBLE_EQ(file->PriceDate().Current().Value(), priceDate);
}

TEST_F(CloudPriceRefreshTest, AnUnreadablePriceFileShowsTheMessageAndStaysDue) {
    // No price file is saved under this name, and being offline rules out fetching one, so the
    // refresh is due but has nothing to read.
    price->SetFileName("000111222333");
    price->FileDate().Source().SetValue(priceDate);
    price->FileDate().Update();
    state.Connect().SetOffline(true);

    file->UpdatePrices(*farm);

    EXPECT_EQ(shownMessages,
              (std::vector<std::string>{"There was a problem updating prices for this farm. \r"
                                        "Try closing all files and resetting the cache (from the "
                                        "Tools menu) to fix this error."}));
    // The price date stays at zero and Changed(), so a later opening tries again, and the farm
    // doesn't claim prices it never received.
    EXPECT_DOUBLE_EQ(file->PriceDate().Current().Value(), 0.0);
    EXPECT_TRUE(file->PriceDate().Changed());
    EXPECT_DOUBLE_EQ(farm->Cloud().PricesUpdated(), 0.0);
}

}  // namespace
}  // namespace verdane::test
