/*
 * Checks how the local price files are kept in step with the cloud service. UpdatePriceFileDates
 * asks for each file's date, UpdateCount tells how many differ enough to be fetched, and
 * UpdatePriceFile downloads a zipped farm, stores it in the cache and makes its date current.
 * UpdateFromFarms fits the list to the price codes the cloud farms use and removes cached copies
 * no longer needed. The last test covers the stream forms in which the list is saved, including an
 * older one.
 */
#include "cloud/CloudPrices.h"

#include "CloudConnectFixture.h"
#include "Common/ProgramSwitches.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

namespace fs = std::filesystem;
using testing::CloudStandIn;
using testing::StandInTls;

constexpr const char* ApiPath = "/cloud/production/api/";

// Wraps the given element in a FileInfo reply. The root declares the i prefix, without which the
// i:nil attribute of one row would not be valid XML.
std::string updatedTimeReply(const std::string& inner) {
    return "<FileInfo xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><Name>Dairy</Name>" +
           inner + "</FileInfo>";
}

// Wires a price list to a connection, a cache and a farm list, as the price code needs all three.
// The list is declared last so that it is destroyed before the objects it points to.
class CloudPricesTest : public CloudConnectFixture {
protected:
    CloudPricesTest() : server(StandInTls::Trusted) {
        useServer(server);
        // The connection takes the service's address and trusted CA when it is made.
        connect = std::make_unique<TCloudConnect>(nullptr);
        connect->SetUserID(123);
        connect->Token = "abc";
        connect->SetActionLog(&log);
        cache.SetConnect(connect.get());
        farms.SetConnect(connect.get());
        prices.SetConnect(connect.get());
        prices.SetCache(&cache);
        prices.SetFarms(&farms);
    }
    // A farm with a recognisable name, zipped as the service sends a price file.
    static std::string zippedFarm(const std::string& name) {
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        farm.SetName(name);
        MemoryStream s;
        farm.WriteStreamZipped2(s);
        const auto& bytes = s.Bytes();
        // Copies the whole byte range, so zero bytes inside the zip data do not cut the body
        // short.
        return std::string(bytes.begin(), bytes.end());
    }

    CloudStandIn server;
    std::unique_ptr<TCloudConnect> connect;
    TCloudCache cache{nullptr};
    TCloudFarmList farms{nullptr};
    TCloudPriceList prices{nullptr};
};

TEST_F(CloudPricesTest, TheServiceDateDecidesWhetherThePriceFileIsChanged) {
    struct Row {
        const char* name;
        std::string reply;
        bool isChanged;
    };
    // Against a current date of 10:00, a service date of 11:00 is still taken as the same file and
    // 12:00 as a changed one, so a difference of exactly one hour is tolerated. A nil, malformed
    // or impossible date counts as no change.
    const Row rows[] = {
        {"the same time", updatedTimeReply("<UpdatedDate>2020-03-01T10:00:00.000</UpdatedDate>"),
         false},
        {"exactly one hour later",
         updatedTimeReply("<UpdatedDate>2020-03-01T11:00:00.000</UpdatedDate>"), false},
        {"two hours later", updatedTimeReply("<UpdatedDate>2020-03-01T12:00:00.000</UpdatedDate>"),
         true},
        {"nil", updatedTimeReply("<UpdatedDate i:nil=\"true\"/>"), false},
        {"not XML", "<FileInfo><UpdatedDate>", false},
        {"not a date", updatedTimeReply("<UpdatedDate>2020-13-45T99:00:00</UpdatedDate>"), false},
    };
    // The rows share this price, so their order matters: "nil" follows the row that found a
    // change, and shows that an unusable reply does not leave the earlier 12:00 date pending.
    TCloudPrice& price = *prices.FindOrCreateByCode(3);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        server.Route({"GET", std::string(ApiPath) + "files/updated-time/3", 200, {}, row.reply});
        price.FileDate().Current().SetXMLString("2020-03-01T10:00:00.000");
        prices.UpdatePriceFileDates();
        EXPECT_EQ(prices.UpdateCount(), row.isChanged ? 1 : 0);
    }
    const auto requests = server.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].Header("Accept"), "text/xml");
    EXPECT_EQ(requests[0].Header("Authorization"), "Basic " + connect->EncodedAuth());
    // Replies that could not be read were passed over without a dialog.
    EXPECT_TRUE(shown.empty());
}

TEST_F(CloudPricesTest, AChangedPriceFileIsDownloadedCachedAndMarkedCurrent) {
    server.Route({"GET",
                  std::string(ApiPath) + "files/updated-time/3",
                  200,
                  {},
                  updatedTimeReply("<UpdatedDate>2020-03-02T10:00:00.000</UpdatedDate>")});
    server.Route({"GET",
                  std::string(ApiPath) + "files/binary-stream/3",
                  200,
                  {},
                  zippedFarm("Dairy prices")});
    TCloudPrice& price = *prices.FindOrCreateByCode(3);
    prices.UpdatePriceFileDates();
    ASSERT_EQ(prices.UpdateCount(), 1);
    // Checking the dates only marks the file as due; nothing has been downloaded yet, so it has no
    // name.
    EXPECT_TRUE(price.FileName().empty());

    price.UpdatePriceFile();
    // The download makes the service date the current one, which is why the file is no longer due
    // without another date request.
    EXPECT_EQ(prices.UpdateCount(), 0);
    ASSERT_EQ(price.FileName().size(), 12u);
    // The cached copy gets a generated name of twelve digits from 0 to 8; a 9 would fail this
    // check.
    EXPECT_EQ(price.FileName().find_first_not_of("012345678"), std::string::npos);
    EXPECT_EQ(price.FilePath(), cache.Dir() + "/" + price.FileName());
    TFarmData root(nullptr);
    TFarm& read = *root.AddFarm();
    // Loading from the cache into a fresh farm proves that the zipped body survived both the
    // download and the storing.
    ASSERT_TRUE(price.LoadFile(read));
    EXPECT_EQ(read.Name(), "Dairy prices");
    EXPECT_EQ(server.Requests().back().Header("PreAuthenticate"), "true");
    const std::vector<std::string> logged = logTexts();
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Downloading PriceFile 3"), logged.end());

    // Forgetting the copy makes it due again; a copy that is gone cannot be loaded.
    price.DeleteFile();
    EXPECT_FALSE(fs::exists(price.FilePath()));
    EXPECT_FALSE(price.LoadFile(read));
    // No date is requested again after the reset: the service date learned earlier is enough to
    // make the count 1.
    price.Reset();
    EXPECT_TRUE(price.FileName().empty());
    EXPECT_EQ(prices.UpdateCount(), 1);
}

TEST_F(CloudPricesTest, AFailedDownloadKeepsTheFileDueAndShowsTheError) {
    server.Route({"GET", std::string(ApiPath) + "files/binary-stream/5", 500, {}, ""});
    TCloudPrice& price = *prices.FindOrCreateByCode(5);
    // Setting the service date by hand makes the file due without a date request, so the download
    // is the first request the server sees.
    price.FileDate().Source().SetXMLString("2020-03-02T10:00:00.000");
    price.UpdatePriceFile();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(price.FileName().empty());
    // A failed download must leave the dates as they were, or the file would pass for current with
    // no copy behind it.
    EXPECT_EQ(prices.UpdateCount(), 1);
    // The error dialog took the session offline: nothing more is asked.
    EXPECT_TRUE(connect->Offline());
    // While offline the date is returned as an empty string, and the request count below stays at
    // the one failed download.
    EXPECT_EQ(price.GetServerDate(), "");
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(CloudPricesTest, OfflineOrTrainingNothingIsAsked) {
    for (const bool isTraining : {false, true}) {
        SCOPED_TRACE(isTraining ? "training" : "offline");
        // Each pass uses its own connection with a single flag set, so offline and training are
        // each shown to be enough to stop the requests.
        TCloudConnect quiet(nullptr);
        if (isTraining)
            quiet.SetTraining(true);
        else
            quiet.SetOffline(true);
        TCloudPriceList list(nullptr);
        list.SetConnect(&quiet);
        TCloudPrice& price = *list.FindOrCreateByCode(3);
        EXPECT_EQ(price.GetServerDate(), "");
        TFarmData root(nullptr);
        // The download reports failure through its result and shows no dialog, as the empty list
        // of shown messages confirms at the end.
        EXPECT_FALSE(price.DownloadPriceFile(*root.AddFarm()));
        list.UpdatePriceFileDates();
        EXPECT_EQ(list.UpdateCount(), 0);
    }
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(shown.empty());
}

TEST_F(CloudPricesTest, ThePriceListFollowsTheCodesOfTheCloudFarms) {
    for (const std::int32_t code : {3, 5}) {
        TCloudFarm* farm = farms.Add();
        farm->SetPriceFileCode(code);
    }
    // A second farm with code 3 must not produce a second price: the codes 3, 5 and 3 give two
    // entries, in the order first met.
    farms.Add()->SetPriceFileCode(3);
    TCloudPrice* unused = prices.FindOrCreateByCode(9);
    unused->SetFileName("000000000009");
    // A real file is written under the unused price's name, so that its removal can be seen on
    // disk.
    std::ofstream(unused->FilePath()) << "x";

    prices.UpdateFromFarms();
    ASSERT_EQ(prices.Count(), 2);
    EXPECT_EQ(prices.GetPrice(0)->PriceCode(), 3);
    EXPECT_EQ(prices.GetPrice(1)->PriceCode(), 5);
    EXPECT_EQ(prices.GetByCode(9), nullptr);
    // The path is built from the cache directory because price 9 has left the list and its pointer
    // should no longer be relied on.
    EXPECT_FALSE(fs::exists(cache.Dir() + "/000000000009"));

    // Without farms every price goes with its cached copy.
    for (int i = 0; i < prices.Count(); ++i) {
        // The names end in the index, giving "000000000000" and "000000000001", the two files
        // looked for below.
        prices.GetPrice(i)->SetFileName("00000000000" + std::to_string(i));
        std::ofstream(prices.GetPrice(i)->FilePath()) << "x";
    }
    farms.ClearWithoutUndo();
    prices.UpdateFromFarms();
    EXPECT_EQ(prices.Count(), 0);
    EXPECT_FALSE(fs::exists(cache.Dir() + "/000000000000"));
    EXPECT_FALSE(fs::exists(cache.Dir() + "/000000000001"));
}

// Each stored form has its own pair of methods, and a stream must be read by the partner of the
// method that wrote it. Both forms must keep the code, the name, the file name and the dates.
TEST_F(CloudPricesTest, PricesKeepTheirFieldsInEveryStoredForm) {
    TCloudPrice& price = *prices.FindOrCreateByCode(3);
    price.SetName("Dairy");
    price.SetFileName("012345678012");
    price.FileDate().Source().SetXMLString("2020-03-02T10:00:00.000");
    price.FileDate().Current().SetXMLString("2020-03-01T10:00:00.000");
    for (const bool isLegacy : {false, true}) {
        SCOPED_TRACE(isLegacy ? "legacy" : "tagged");
        MemoryStream s;
        isLegacy ? prices.WriteStream(s) : prices.WriteStream2(s);
        s.Seek(0);
        TCloudPriceList read(nullptr);
        isLegacy ? read.ReadStream(s) : read.ReadStream2(s);
        ASSERT_EQ(read.Count(), 1);
        EXPECT_EQ(read.GetPrice(0)->PriceCode(), 3);
        EXPECT_EQ(read.GetPrice(0)->Name(), "Dairy");
        EXPECT_EQ(read.GetPrice(0)->FileName(), "012345678012");
        EXPECT_EQ(read.GetPrice(0)->FileDate().Source().XMLString(),
                  price.FileDate().Source().XMLString());
        // The service date is a day after the current one, so a price that was due when saved is
        // still due when read.
        EXPECT_TRUE(read.GetPrice(0)->FileDate().Changed());
        // The reader must consume exactly what was written; stopping early or late would put
        // whatever follows in the stream out of step.
        EXPECT_EQ(s.Position(), s.Size());
    }

    // The older form: three prices of file name and date, coded 1 to 3.
    MemoryStream old;
    // Writes the older layout by hand: a file name followed by its dates, three times over, with
    // no code or price name.
    for (int i = 0; i < 3; ++i) {
        TCloudPrice one(nullptr);
        TUndoString fileName(nullptr);
        fileName.SetValue("name" + std::to_string(i));
        fileName.WriteStream(old);
        one.FileDate().WriteStream(old);
    }
    old.Seek(0);
    TCloudPriceList read(nullptr);
    // A price already in the list shows that reading replaces the contents: the count afterwards
    // is 3, not 4, and code 7 is gone.
    read.FindOrCreateByCode(7);
    read.ReadStreamOld(old);
    ASSERT_EQ(read.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        // This form stores no codes, so they come from the position: the entry at index 0 gets
        // code 1 and the one at index 2 gets code 3.
        EXPECT_EQ(read.GetPrice(i)->PriceCode(), i + 1);
        EXPECT_EQ(read.GetPrice(i)->FileName(), "name" + std::to_string(i));
    }
    EXPECT_EQ(old.Position(), old.Size());
}

}  // namespace
}  // namespace verdane::test
