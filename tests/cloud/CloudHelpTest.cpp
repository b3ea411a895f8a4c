/*
 * Checks how help modules are named, downloaded, unpacked, searched and put to use, against a test
 * server that answers from registered routes and records its requests. The fixture points a
 * connection at that server and builds the help object on it. Tests publish a version number and
 * an archive, run the update, and then look at the help folder and at the recorded requests. Where
 * an update must start afresh, a test builds another help object on the same connection, because
 * the latest version is asked for once per object. The last test follows a downloaded pasture
 * table into a farm run.
 */
#include "cloud/CloudHelp.h"

#include "CloudConnectFixture.h"
#include "Common/Calendar.h"
#include "Common/ProductInfo.h"
#include "TestZip.h"
#include "cloud/CloudConnect.h"
#include "console/UGenerator.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/HelpModuleFolder.h"
#include "land/PGRegionList.h"
#include "land/PastureLibrary.h"
#include "land/PastureSite.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"

#include <filesystem>
#include <map>

namespace verdane::test {
namespace {

using testing::CloudStandIn;
using testing::StandInTls;
using testing::testArchive;
using testing::TestEntry;

// Ends with a slash, so the paths given to requestsTo and the search targets start without one.
constexpr const char* HelpAPI = "/cloud/production/api/";

// The help search's results as pairs.
class RecordingSink final : public HelpSearchSink {
public:
    void Reset(const std::string& searchTerm) override {
        term = searchTerm;
        // Clearing here lets one sink serve several searches without mixing their results; the
        // counter shows how many searches reached it.
        results.clear();
        ++resets;
    }
    void AddResult(const std::string& code, const std::string& title) override {
        results.emplace_back(code, title);
    }
    std::string term;
    std::vector<std::pair<std::string, std::string>> results;
    int resets = 0;
};

class CloudHelpTest : public CloudConnectFixture {
protected:
    CloudHelpTest() : server(StandInTls::Trusted) {
        // The connection is created after the server is in place, and its user ID and token are
        // set before the first request, since the download test checks the Authorization header.
        useServer(server);
        connect = std::make_unique<TCloudConnect>(nullptr);
        connect->SetActionLog(&log);
        connect->SetUserID(123);
        connect->Token = "abc";
        help = std::make_unique<TCloudHelp>(*connect);
    }
    void publish(int version, const std::string& archive) {
        // The main module asks under number 3, so this publishes for that module only; the cloud
        // module has number 4.
        server.Route(
            {"GET", std::string(HelpAPI) + "help/version/3", 200, {}, std::to_string(version)});
        server.Route({"GET", std::string(HelpAPI) + "help/zipfile/3", 200, {}, archive});
    }
    std::string mainFolder() const { return GetLocalAppDir() + "/Help/MainDP"; }
    int requestsTo(const std::string& path) const {
        int count = 0;
        // Compares the whole target, so a request with anything added to the path isn't counted.
        for (const auto& request : server.Requests())
            if (request.Target == HelpAPI + path) ++count;
        return count;
    }

    // Members are destroyed in reverse order: the help object goes before the connection it was
    // built on, and the server goes last.
    CloudStandIn server;
    std::unique_ptr<TCloudConnect> connect;
    std::unique_ptr<TCloudHelp> help;
};

TEST_F(CloudHelpTest, FoldersAndFilesAreNamedByModuleAndEnvironment) {
    // A folder name joins the module, the product's cache code and a letter for the environment.
    // With code D that makes MainDP.
    EXPECT_EQ(help->Main().DirName(), std::string("Main") + ProductInfo().CacheCode() + "P");
    EXPECT_EQ(help->Cloud().DirName(), "CloudDP");
    EXPECT_EQ(help->Cloud().LocalPath(), GetLocalAppDir() + "/Help/CloudDP");
    EXPECT_EQ(help->Cloud().ZipFilePath(), GetLocalAppDir() + "/Help/Help4.zip");
    // The same help object answers with T in place of P after the switch, so the name has to be
    // worked out at each call and not kept from construction.
    connect->SetTargetDB(2);
    EXPECT_EQ(help->Main().DirName(), "MainDT");
}

TEST_F(CloudHelpTest, TheStyleSheetFollowsTheTextSize) {
    settings().SetScreenText(8);
    help->RefreshCSSFiles();
    for (TCloudHelpModule* module : {&help->Main(), &help->Cloud()}) {
        // The sheet is written into both module folders although nothing has been downloaded.
        // value() throws if either file is missing.
        const std::string css = testing::readFile(module->LocalPath() + "/vdnhlp.css").value();
        EXPECT_NE(css.find("\r\n  font-size        : 11px;\r\n"), std::string::npos) << css;
        EXPECT_NE(css.find("\r\n  font-size        : 14px;\r\n"), std::string::npos) << css;
        // Searching backwards from position 0 can match only at the very start, so this requires
        // the sheet to open with the BODY rule.
        EXPECT_EQ(css.rfind("BODY            { background-color : #FFFFCC;\r\n", 0), 0u);
        EXPECT_EQ(std::count(css.begin(), css.end(), '\n'), 18);
        EXPECT_EQ(css.substr(css.size() - 4), " }\r\n");
    }
}

TEST_F(CloudHelpTest, AModuleWithoutVersionFileDownloadsAndUnpacksTheLatest) {
    // The archive mixes an explicit folder entry, a file inside it and a name with a backslash,
    // which must unpack as a file b.png in a folder images.
    publish(1, testArchive({{"index.htm", "<p>home</p>"},
                            {"pages/", "", TestEntry::Kind::Folder},
                            {"pages/a.htm", "A"},
                            {"images\\b.png", "B"}}));
    // Without a version.txt the installed version counts as 0, so published version 1 is newer and
    // starts a download.
    EXPECT_EQ(help->Main().Current(), 0);
    help->Main().UpdateIfNeeded();
    const std::string folder = mainFolder();
    EXPECT_EQ(testing::readFile(folder + "/index.htm"), "<p>home</p>");
    EXPECT_EQ(testing::readFile(folder + "/pages/a.htm"), "A");
    EXPECT_EQ(testing::readFile(folder + "/images/b.png"), "B");
    // Neither this file nor the style sheet is in the archive; the update writes both itself. The
    // number recorded here is what Current() reports afterwards and what later sessions compare
    // with.
    EXPECT_EQ(testing::readFile(folder + "/version.txt"), "1\r\n");
    EXPECT_TRUE(std::filesystem::exists(folder + "/vdnhlp.css"));
    EXPECT_FALSE(std::filesystem::exists(help->Main().ZipFilePath()));
    EXPECT_EQ(help->Main().Current(), 1);
    // The zip file must be the last thing asked for, since the header is read from the newest
    // request.
    const auto download = server.Requests().back();
    EXPECT_EQ(download.Header("Authorization"), "Basic MTIzOmFiYw==");
    const auto lines = logTexts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Help File MainDP Current 0 Latest 1"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Downloading Help File 3"), lines.end());

    // The same version again: nothing is downloaded, and Latest is asked once a session.
    TCloudHelp again(*connect);
    again.Main().UpdateIfNeeded();
    again.Main().UpdateIfNeeded();
    EXPECT_EQ(requestsTo("help/zipfile/3"), 1);
    // The first help object asked once and the second once more, although the second ran its
    // update twice. Its installed version already equals the latest, so the zip count stays at 1.
    EXPECT_EQ(requestsTo("help/version/3"), 2);
}

TEST_F(CloudHelpTest, AFailedUpdateKeepsTheOldHelp) {
    const struct {
        const char* name;
        int status;
        std::string archive;
    } cases[] = {
        {"damaged archive", 200, "PK\x03\x04 not really an archive, cut short......"},
        {"failed download", 500, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string folder = mainFolder();
        // Both rows start from the same installed version 1, and the server offers 2, so an update
        // is really attempted each time.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/version.txt", std::ios::binary) << "1\r\n";
        std::ofstream(folder + "/index.htm", std::ios::binary) << "old";
        server.Route({"GET", std::string(HelpAPI) + "help/version/3", 200, {}, "2"});
        server.Route({"GET", std::string(HelpAPI) + "help/zipfile/3", row.status, {}, row.archive});
        // A new object per row, because one that had already asked for the latest version would
        // not ask again.
        TCloudHelp fresh(*connect);
        fresh.Main().UpdateIfNeeded();
        EXPECT_EQ(testing::readFile(folder + "/index.htm"), "old");
        EXPECT_EQ(testing::readFile(folder + "/version.txt"), "1\r\n");
        EXPECT_EQ(fresh.Main().Current(), 1);
        // The folder ending in .new beside the module's own must not be left behind, whether the
        // unpacking or the download failed.
        EXPECT_FALSE(std::filesystem::exists(folder + ".new"));
        connect->SetOffline(false);  // the failed download's error dialog put it offline
    }
}

TEST_F(CloudHelpTest, EntriesLeadingOutsideOrLinksAreNotUnpacked) {
    // The module unpacks into Help/MainDP, so both ../x and pages/../../x would end up at this
    // path.
    const std::string outside = GetLocalAppDir() + "/Help/x";
    publish(3, testArchive({{"../x", "escaped"},
                            {"pages/../../x", "escaped"},
                            {"/tmp/verdane-help-absolute", "escaped"},
                            {"link", "/etc/passwd", TestEntry::Kind::Link},
                            {"kept.htm", "kept"}}));
    help->Main().UpdateIfNeeded();
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_FALSE(std::filesystem::exists("/tmp/verdane-help-absolute"));
    // symlink_status looks at the link itself. A plain exists would follow it and report on its
    // target instead.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(mainFolder() + "/link")));
    // Refused entries don't stop the rest: the ordinary file at the end of the archive is still
    // unpacked.
    EXPECT_EQ(testing::readFile(mainFolder() + "/kept.htm"), "kept");
}

TEST_F(CloudHelpTest, VersionsThatAreNoNumbersOrOfflineAskForNothing) {
    const struct {
        const char* name;
        bool isOffline;
        std::string reply;
    } cases[] = {
        {"a word", false, "soon"},
        {"offline", true, "5"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        connect->SetOffline(row.isOffline);
        publish(1, testArchive({{"index.htm", "x"}}));
        // Registered after publish so that this reply replaces version 1. In the offline row the
        // server would offer 5, yet Latest() must stay 0.
        server.Route({"GET", std::string(HelpAPI) + "help/version/3", 200, {}, row.reply});
        TCloudHelp fresh(*connect);
        EXPECT_EQ(fresh.Main().Latest(), 0);
        fresh.Main().UpdateIfNeeded();
        // With 0 as the latest version nothing counts as newer, so not even the module's folder is
        // created.
        EXPECT_FALSE(std::filesystem::exists(mainFolder()));
    }
    EXPECT_EQ(requestsTo("help/zipfile/3"), 0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(CloudHelpTest, SearchSendsTheTermAsOneSafeSegmentAndReadsTheResults) {
    // The second result has a nil code that still contains text; the nil mark wins and the code
    // comes out empty, while its title is kept.
    const std::string reply =
        "<ArrayOfHelpSearchResult xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<HelpSearchResult><Code>milk_01</Code><Title>Milk &amp; fat</Title></HelpSearchResult>"
        "<HelpSearchResult><Code i:nil=\"true\">x</Code><Title>No page</Title></HelpSearchResult>"
        "</ArrayOfHelpSearchResult>";
    // The sink is told the stripped term, and the address gets its encoded form. Spaces and the
    // characters / ? : @ are dropped. A term of dots alone is shown as typed but sent as an empty
    // segment, because dot segments have a meaning of their own in a path. Bytes outside ASCII are
    // percent-encoded one by one, so C3 A9 becomes %C3%A9.
    const struct {
        const char* name;
        const char* text;
        const char* term;
        const char* target;
    } cases[] = {
        {"plain", "milk fat", "milkfat", "help/search/milkfat/40/0/1"},
        {"stripped only", "/?:@", "", "help/search//40/0/1"},
        {"dots only", "..", "..", "help/search//40/0/1"},
        {"non-ASCII", "r\xC3\xA9sum\xC3\xA9", "r\xC3\xA9sum\xC3\xA9",
         "help/search/r%C3%A9sum%C3%A9/40/0/1"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        server.Route({"GET", std::string(HelpAPI) + row.target, 200, {}, reply});
        RecordingSink sink;
        EXPECT_TRUE(help->Main().SearchOnServer(row.text, sink));
        EXPECT_EQ(sink.term, row.term);
        EXPECT_EQ(server.Requests().back().Target, std::string(HelpAPI) + row.target);
        ASSERT_EQ(sink.results.size(), 2u);
        EXPECT_EQ(sink.results[0],
                  std::make_pair(std::string("milk_01"), std::string("Milk & fat")));
        EXPECT_EQ(sink.results[1], std::make_pair(std::string(), std::string("No page")));
    }
    server.Route({"GET", std::string(HelpAPI) + "help/search/milk/40/1/1", 200, {}, "<broken"});
    RecordingSink sink;
    // An unreadable reply still returns true with no results, so true means the server answered
    // and not that anything was found. The cloud module sends 1 where the main module sends 0.
    EXPECT_TRUE(help->Cloud().SearchOnServer("milk", sink));
    EXPECT_TRUE(sink.results.empty());

    connect->SetOffline(true);
    EXPECT_FALSE(help->Main().SearchOnServer("milk", sink));
    // The broken reply and the offline attempt each reset the sink, so an offline search also
    // clears earlier results even though it returns false.
    EXPECT_EQ(sink.resets, 2);
}

// The net pasture grown over the run of a standard farm whose blocks take the library's selected
// site, as the growth screen applies it.
float grownOnLibrarySite(TFarmData& root, TFarm& farm) {
    TPastureSite* site = root.PastureLibrary().SelSite();
    // The marker for no selected site is negative, so the caller's check for growth above zero
    // fails on it.
    if (site == nullptr) return -1.0f;
    TPlan& plan = *farm.Plan();
    const TMonthList& months = farm.FarmCal()->Run()->Months();
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    // Each run month is split into three parts. Rates are read by calendar month but stored by
    // month code, so a run that crosses a year end still picks the rate of the right month.
    for (int b = 0; b < blocks.PastoralCount(); ++b)
        for (int i = 0; i < months.Count(); ++i)
            for (std::int32_t sub = 1; sub <= 3; ++sub)
                blocks.GetPastoralBlock(b)->PGRDaily().SetDailyByMonth(
                    months.GetMonth(i)->Code(), sub,
                    site->GetByMonth(months.GetMonth(i)->Month(), sub));
    TModelPeriodList& model = plan.ModelPeriods().AllUnits();
    // The run comes after the new rates are in place; the growth read below would otherwise not
    // reflect them.
    model.ForceRun(false);
    float grown = 0.0f;
    for (int i = 0; i < months.Count(); ++i)
        grown += model.GetMonthByCode(months.GetMonth(i)->Code(), 0)
                     ->Data()
                     .Feed()
                     .NetGrowth1()
                     .DM()
                     .Total();
    return grown;
}

TEST_F(CloudHelpTest, TheStandardFarmRunsOnTheDownloadedTableWhileTheLookupIsRegistered) {
    // A poor site: 7 kg DM/ha/day all year.
    std::string rates;
    // Adds one value per calendar month, twelve in all, to the end of the single library row.
    for (int m = 0; m < 12; ++m) rates += ",7";
    publish(1, testArchive({{"pgr.lib", "0,Downloaded,Hilltop,\"\"" + rates + "\r\n"}}));
    help->Main().UpdateIfNeeded();
    const struct {
        const char* name;
        bool isRegistered;
        bool hasFile;
        const char* region;
    } cases[] = {
        {"downloaded file", true, true, "Downloaded"},
        {"no lookup", false, true, "Northland"},
        {"lookup without file", true, false, "Northland"},
    };
    std::map<std::string, float> grown;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The file is removed for good and not published again, so the row without it has to come
        // last.
        if (!row.hasFile) std::filesystem::remove(mainFolder() + "/pgr.lib");
        TCloudHelp session(*connect);
        // Registration must precede FillRegions, which picks between the downloaded table and the
        // built-in one. It lasts only as long as this row's session object, so the next row starts
        // without a lookup.
        if (row.isRegistered) session.RegisterHelpFolder();
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
        root.PastureLibrary().FillRegions();
        ASSERT_NE(root.PastureLibrary().SelRegion(), nullptr);
        EXPECT_EQ(root.PastureLibrary().SelRegion()->Name(), row.region);
        grown[row.name] = grownOnLibrarySite(root, farm);
        EXPECT_GT(grown[row.name], 0.0f);
    }
    // With the last session gone no lookup remains, so later tests in this process see the
    // built-in table again.
    EXPECT_FALSE(HelpModuleFolder::LocalPath().has_value());
    // Exact equality is fair here: both rows run the same farm on the same built-in table, so not
    // even rounding may differ.
    EXPECT_EQ(grown["no lookup"], grown["lookup without file"]);
    EXPECT_LT(grown["downloaded file"], grown["no lookup"] / 2);
}

}  // namespace
}  // namespace verdane::test
