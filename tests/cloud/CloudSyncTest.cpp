// Synchronisation of client sessions against the scripted account, each session with its own
// cache folder and manifest.
#include "CloudAccount.h"
#include "CloudConnectFixture.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudError.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/CloudRecordList.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/Warnings.h"
#include "platform/http/HttpClient.h"
#include "platform/notify/PendingEvents.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

namespace fs = std::filesystem;
using testing::AccountFarm;
using testing::AccountModel;
using testing::CloudAccount;
using testing::CloudStandIn;
using testing::StandInTls;

// Runs client sessions against a scripted account and compares three things after a
// synchronisation: the session's farms and models, the files in its cache folder, and what the
// account now holds. A test usually synchronises once to get a common starting point, changes one
// side or both, and synchronises again. Local changes are marked by flags on the model and its
// current file, and these have to be cleared once sent and kept when sending fails. The pump
// handlers look into a running synchronisation, which calls them as it goes. Farm files are made
// and read back through temporary roots, with the farm's name telling one version from another.
constexpr std::int32_t SyncUser = 123;
// Relative to the API's root, as the account's request count expects it; a route on the server
// needs the full path in front.
constexpr const char* FarmListPath = "farms/for-user/is-dairy/1?IncludeInActive=true";

// The zipped farm file of an empty farm of that name, as the service stores it.
std::string zippedFarm(const std::string& name, double pricesUpdated = 0.0) {
    TFarmData root(nullptr);
    root.SetTemporary(true);
    TFarm& farm = *root.AddFarm();
    farm.SetName(name);
    farm.Cloud().SetPricesUpdated(pricesUpdated);
    MemoryStream stream;
    farm.WriteStreamZipped2(stream);
    // The content is already in the stream, so the temporary farm can be closed before the bytes
    // are returned.
    root.CloseAll();
    return stream.AsString();
}

// The name of the farm cached for the model's current version.
std::string cachedFarmName(TCloudModel& model) {
    TFarmData root(nullptr);
    root.SetTemporary(true);
    TFarm& farm = *root.AddFarm();
    const bool isLoaded = model.Files().Current()->LoadFromCache(farm, false);
    // Copied out before CloseAll closes the farm. A version that cannot be loaded gives an empty
    // name, which matches none of the names the tests expect.
    const std::string name = isLoaded ? farm.Name() : std::string();
    root.CloseAll();
    return name;
}

// The name of the farm in a zipped farm file.
std::string zippedFarmName(const std::string& content) {
    TFarmData root(nullptr);
    root.SetTemporary(true);
    TFarm& farm = *root.AddFarm();
    MemoryStream stream(content);
    farm.ReadStreamZipped(stream);
    const std::string name = farm.Name();
    root.CloseAll();
    return name;
}

// The starting account has farm 31 with one model, 57, named Home in the folder Scenarios and last
// modified an hour before the account's clock. The account is built on the server, so the server
// is declared first and outlives it.
class CloudSyncTest : public CloudConnectFixture {
protected:
    CloudSyncTest() : server(StandInTls::Trusted), account(server) {
        useServer(server);
        account.SetUser(SyncUser, "Anna Brook", "Brook Farming");
        account.SetClock(EncodeDateTime(2026, 12, 1, 8, 0, 0, 0));
        AccountFarm hill;
        hill.ID = 31;
        hill.Name = "Hill";
        account.AddFarm(hill);
        AccountModel home;
        home.ID = 57;
        home.Name = "Home";
        home.FolderName = "Scenarios";
        home.ModifiedDate = EncodeDateTime(2026, 12, 1, 7, 0, 0, 0);
        home.ModifiedName = "Anna Brook";
        home.Content = zippedFarm("Hill");
        account.AddModel(31, home);
    }
    // The read-only state outlives a session object, so it is reset here even when a test ends
    // early on a failed assertion; otherwise later tests would run read-only.
    ~CloudSyncTest() override { SetReadOnlySession(false); }

    // A session of the signed-in user whose cache lies under its own data folder.
    std::unique_ptr<TCloudData> session(const std::string& name) {
        // The variable is changed just for the length of this function, so two names give two
        // separate data folders and the same name gives a shared one.
        const testing::EnvironmentGuard data("XDG_DATA_HOME", m_folder / ("data-" + name));
        auto state = std::make_unique<TCloudData>(nullptr, true);
        state->Connect().SetUserID(SyncUser);
        state->Connect().Token = "abc";
        state->Connect().HTTP().CAFile = server.CAFile();
        state->Connect().SetActionLog(&log);
        // Called for its effect: the cache folder is settled while the guard still points at this
        // session's data folder.
        state->Cache().Dir();
        return state;
    }
    int farmListReads() const { return account.RequestCount("GET", FarmListPath); }
    // Saves an empty farm into the model's current version as a local change.
    static void saveLocally(TCloudModel& model, const std::string& farmName) {
        TFarmData root(nullptr);
        root.SetTemporary(true);
        TFarm& farm = *root.AddFarm();
        farm.SetName(farmName);
        // A failed ASSERT leaves this helper and not the calling test. Saving with true marks the
        // current version as updated, which is what makes the next synchronisation upload it.
        ASSERT_TRUE(model.Files().Current()->SaveToCache(farm, true));
        root.CloseAll();
    }

    CloudStandIn server;
    CloudAccount account;
};

// The server's lock names the session's own user, 123, and locally it appears as -1. A lock that
// this session does not hold keeps its user ID, as the read-only test further down shows.
TEST_F(CloudSyncTest, AFirstSyncMirrorsTheAccountAndWritesTheManifest) {
    account.EditModel(57, [](AccountModel& model) {
        model.Locked = true;
        model.LockUser = SyncUser;
        model.LockName = "Anna Brook";
    });
    auto cloud = session("a");
    // The first flag reads the farm list even if it was read within the last ten seconds, the
    // second downloads files for offline use, and the third asks for the progress dialog.
    cloud->Synchronise(false, false, false);
    EXPECT_EQ(cloud->UserName(), "Anna Brook");
    TCloudModel* home = cloud->Farms().GetModelByID(57);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->Name(), "Home");
    EXPECT_EQ(home->FolderDBName(), "Scenarios");
    EXPECT_EQ(home->LockID(), -1);
    EXPECT_TRUE(fs::exists(cloud->GetManifestFilePath(false)));
    EXPECT_TRUE(fs::exists(cloud->GetManifestFilePath(true)));
    EXPECT_FALSE(cloud->SyncInProgress());
    EXPECT_TRUE(shown.empty());
}

// One synchronisation has to create the model, put it in its folder and upload its file.
// SetCreated marks it as unknown to the server; without the saved file there would be no content
// to upload.
TEST_F(CloudSyncTest, AModelMadeOfflineIsCreatedMovedAndUploaded) {
    auto cloud = session("a");
    cloud->Synchronise(true, false, false);
    TCloudFarm& hill = *cloud->Farms().FindByID(31);
    TCloudModel& plan = *hill.Folders().FindOrCreateByDBName("\\CReview")->Models().Add();
    plan.SetName("Plan B");
    plan.SetCreated(true);
    saveLocally(plan, "Hill");
    // A farm of the main root open on the new model takes its server identity.
    const FarmDataScope main;
    TFarm& open = *main.root().AddFarm();
    // The open farm is linked to the model before that has a server ID, so the IDs checked below
    // can only have arrived during the synchronisation.
    open.Cloud().SetModel(&plan);
    cloud->Synchronise(true, false, false);

    const AccountModel made = account.ModelByName("Plan B");
    ASSERT_NE(made.ID, 0);
    // The reference taken before the synchronisation is still in use: the model gets its ID in
    // place and is not replaced by a new object.
    EXPECT_EQ(plan.ID(), made.ID);
    EXPECT_EQ(made.FolderName, "\\CReview");
    EXPECT_FALSE(made.Content.empty());
    EXPECT_FALSE(plan.Created());
    EXPECT_FALSE(plan.Modified());
    EXPECT_FALSE(plan.Files().Current()->Updated());
    EXPECT_EQ(open.Cloud().ModelID(), made.ID);
    EXPECT_EQ(open.Cloud().FarmID(), 31);
    EXPECT_TRUE(shown.empty());
    main.root().CloseAll();
}

TEST_F(CloudSyncTest, AServerMoveAndLocalRenameMeetInTheNextSync) {
    auto cloud = session("a");
    cloud->Synchronise(true, false, false);
    account.EditModel(57, [](AccountModel& model) {
        model.FolderName = "Archive 2026";
        model.Name = "Home Moved";
        model.Locked = true;
        model.LockUser = 77;
        model.LockName = "Other User";
    });
    // Nothing has changed locally, so the server's folder, name and lock are taken over as they
    // are.
    cloud->Synchronise(true, false, false);
    TCloudModel* home = cloud->Farms().GetModelByID(57);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->FolderDBName(), "Archive 2026");
    EXPECT_EQ(home->Name(), "Home Moved");
    EXPECT_TRUE(home->LockedByOther());
    EXPECT_EQ(home->LockName(), "Other User");

    // Moved here and renamed here, then the server moves it back: the local state is sent.
    TCloudFolder& mine = *cloud->Farms().FindByID(31)->Folders().FindOrCreateByDBName("Mine");
    TCloudModel& moved = *mine.Models().Add();
    // A local move is a copy into the target folder followed by removal from the old one, so
    // Assign has to come before Remove. The moved flag is what tells the synchronisation to send
    // the new folder.
    moved.Assign(*home);
    home->Folder()->Models().Remove(home);
    moved.SetMoved(true);
    moved.Rename("Home Local");
    // Now both sides disagree about the folder: Mine here, Scenarios on the server. The pending
    // local move wins and is written back to the account.
    account.EditModel(57, [](AccountModel& model) { model.FolderName = "Scenarios"; });
    cloud->Synchronise(true, false, false);
    const AccountModel sent = account.Model(57);
    EXPECT_EQ(sent.FolderName, "Mine");
    EXPECT_EQ(sent.Name, "Home Local");
    // Looked up again by ID, because the old pointer belongs to the entry removed above.
    EXPECT_EQ(cloud->Farms().GetModelByID(57)->FolderDBName(), "Mine");
    EXPECT_FALSE(cloud->Farms().GetModelByID(57)->Modified());
}

// The second session downloads files as well, so that the first one's new version can be read from
// the second one's own cache.
TEST_F(CloudSyncTest, TwoSessionsWithTheirOwnCachesSeeEachOthersChanges) {
    auto first = session("a");
    auto second = session("b");
    first->Synchronise(true, false, false);
    second->Synchronise(true, true, false);
    // With a shared folder the second session would find the first one's file without downloading
    // anything, and the test would prove nothing.
    ASSERT_NE(first->Cache().Dir(), second->Cache().Dir());

    // The first renames and moves the file and saves a new version of it.
    TCloudModel& home = *first->Farms().GetModelByID(57);
    home.Rename("Home Plan");
    TCloudFolder& plans = *first->Farms().FindByID(31)->Folders().FindOrCreateByDBName("Plans");
    TCloudModel& moved = *plans.Models().Add();
    moved.Assign(home);
    home.Folder()->Models().Remove(&home);
    moved.SetMoved(true);
    saveLocally(moved, "First Hill");
    // Takes the server's version as seen, which leaves an upload to do and no newer server file to
    // fetch.
    moved.ServerDate().Update();
    // Moves the account on by a day, so that the new version can be dated after the one the second
    // session already has.
    account.SetClock(EncodeDateTime(2026, 12, 2, 8, 0, 0, 0));
    first->Synchronise(true, false, false);

    second->Synchronise(true, true, false);
    TCloudModel* seen = second->Farms().GetModelByID(57);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->Name(), "Home Plan");
    EXPECT_EQ(seen->FolderDBName(), "Plans");
    EXPECT_EQ(cachedFarmName(*seen), "First Hill");
    EXPECT_TRUE(fs::exists(first->GetManifestFilePath(false)));
    EXPECT_TRUE(fs::exists(second->GetManifestFilePath(false)));
    EXPECT_TRUE(shown.empty());
}

// The cut reply still names farm 31 but stops before its models. Read as a complete list it would
// make model 57 look deleted, and its cached file would go to the archive with the extension
// .disappeared.
TEST_F(CloudSyncTest, ATruncatedFarmListArchivesNothing) {
    auto cloud = session("a");
    cloud->Synchronise(true, false, false);
    TCloudModel& home = *cloud->Farms().GetModelByID(57);
    saveLocally(home, "Hill");
    home.Files().Current()->FileDate().Update();
    const std::string cached = home.Files().Current()->FilePath();
    // Takes the place of the account's own reply for this path, so the next read of the list gets
    // the cut text with status 200.
    server.Route({"GET",
                  "/cloud/production/api/" + std::string(FarmListPath),
                  200,
                  {},
                  "<ArrayOfFarm><Farm><FarmID>31</FarmID><FarmName>Hi"});
    cloud->Synchronise(true, false, false);
    ASSERT_NE(cloud->Farms().GetModelByID(57), nullptr);
    EXPECT_TRUE(fs::exists(cached));
    for (const auto& entry : fs::directory_iterator(cloud->Cache().ArchiveDir()))
        EXPECT_NE(entry.path().extension(), ".disappeared") << entry.path();
    EXPECT_TRUE(fs::exists(cloud->GetManifestFilePath(false)));
}

// A reply to the farm list's request that is not a farm list.
struct NotAFarmList {
    // Becomes part of the test's name, so it may hold letters and digits but no spaces or
    // punctuation.
    const char* name;
    std::vector<std::string> headerLines;
    std::string body;
};

// GoogleTest finds this function through the argument's namespace and prints the short name in
// place of the struct's raw contents.
void PrintTo(const NotAFarmList& reply, std::ostream* out) {
    *out << reply.name;
}

class CloudSyncNotAFarmListTest : public CloudSyncTest,
                                  public ::testing::WithParamInterface<NotAFarmList> {};

// Well-formed as XML too, so the row that labels it application/xml cannot be turned away for
// broken markup; it has to be recognised by what it contains.
constexpr const char* SignInPage =
    "<!DOCTYPE html><html><head><title>Sign in</title></head>"
    "<body><form action=\"/login\"><input name=\"user\"/></form></body></html>";

// The files moved into the archive folder and what they hold; the manifest kept there is left out.
std::map<std::string, std::string> archivedFiles(const TCloudData& cloud) {
    // Synchronisation may write these while it runs, so counting them would report a change where
    // no cached file was moved.
    const fs::path manifests[] = {fs::path(cloud.GetManifestFilePath(false)).filename(),
                                  fs::path(cloud.GetManifestFilePath(true)).filename()};
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(cloud.Cache().ArchiveDir())) {
        const fs::path name = entry.path().filename();
        if (name == manifests[0] || name == manifests[1]) continue;
        // A file that cannot be read still gets an entry, with "?" as its content, so it is not
        // missed in the comparison by name.
        files[name.string()] = testing::readFile(entry.path().string()).value_or("?");
    }
    return files;
}

// Unlike the list cut off halfway, such a reply counts as a failed request: the error is shown
// once and the session goes offline. The model carries an unsent change, the state in which taking
// the reply for an empty account would cost the most.
TEST_P(CloudSyncNotAFarmListTest, IsAFailedRequestThatChangesNothing) {
    auto cloud = session("a");
    cloud->Synchronise(true, false, false);
    TCloudModel& home = *cloud->Farms().GetModelByID(57);
    saveLocally(home, "Hill");
    ASSERT_TRUE(home.Files().Current()->Updated());
    const std::string cached = home.Files().Current()->FilePath();
    const auto cachedBefore = testing::readFile(cached);
    const auto archiveBefore = archivedFiles(*cloud);
    server.Route({"GET", "/cloud/production/api/" + std::string(FarmListPath), 200,
                  GetParam().headerLines, GetParam().body});
    cloud->Synchronise(true, false, false);

    EXPECT_EQ(shown.size(), 1u) << "the failed request is shown";
    EXPECT_TRUE(cloud->Offline());
    // Compared inside EXPECT_TRUE so that a failure does not print the binary content of both
    // files.
    EXPECT_TRUE(testing::readFile(cached) == cachedBefore) << "the cached file stays as it was";
    const auto archiveAfter = archivedFiles(*cloud);
    // The names are compared on their own first, since a failure then lists the files that were
    // added or lost; the contents follow in a plain true or false check.
    const auto names = [](const std::map<std::string, std::string>& files) {
        std::vector<std::string> keys;
        for (const auto& file : files) keys.push_back(file.first);
        return keys;
    };
    EXPECT_EQ(names(archiveAfter), names(archiveBefore)) << "nothing is moved to the archive";
    EXPECT_TRUE(archiveAfter == archiveBefore);
    EXPECT_EQ(cloud->Farms().Count(), 1);
    TCloudModel* kept = cloud->Farms().GetModelByID(57);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->Files().Current()->Updated()) << "the unsent change is still to be sent";
}

// The empty list labelled as plain text is the sharpest row: its body alone would be a valid reply
// saying that the user has no farms. The missing body and the user document arrive with status 200
// too, so the status cannot decide.
INSTANTIATE_TEST_SUITE_P(
    Replies, CloudSyncNotAFarmListTest,
    ::testing::Values(
        NotAFarmList{"SignInPage", {"Content-Type: text/html; charset=utf-8"}, SignInPage},
        NotAFarmList{"SignInPageNamedAsXML", {"Content-Type: application/xml"}, SignInPage},
        NotAFarmList{"AnotherDocument", {}, "<User><FullName>Anna Brook</FullName></User>"},
        NotAFarmList{"AnEmptyListNamedAsText", {"Content-Type: text/plain"}, "<ArrayOfFarm/>"},
        NotAFarmList{"NoBody", {}, ""}),
    [](const ::testing::TestParamInfo<NotAFarmList>& info) { return info.param.name; });

// Three changes wait at once: a rename, an upload and a new model. The creation comes before the
// other two, so when it is refused the session goes offline, they are not tried, and their flags
// stay set for a later synchronisation.
TEST_F(CloudSyncTest, AFailedCreateStopsTheLaterStepsAndTheManifestIsStillWritten) {
    auto cloud = session("a");
    cloud->Synchronise(true, false, false);
    TCloudModel& home = *cloud->Farms().GetModelByID(57);
    home.Rename("Home Renamed");
    saveLocally(home, "Hill");
    TCloudModel& plan =
        *cloud->Farms().FindByID(31)->Folders().FindOrCreateByDBName("Scenarios")->Models().Add();
    plan.SetName("Plan B");
    plan.SetCreated(true);
    // The first synchronisation wrote this file; with it gone, finding it again proves that the
    // failed run wrote its own.
    fs::remove(cloud->GetManifestFilePath(false));
    server.Route({"POST", "/cloud/production/api/models/create-model/31", 500, {}, ""});
    // Earlier requests stay in the server's record, so the ones sent by the next call are those
    // from this index on.
    const int before = static_cast<int>(server.Requests().size());
    cloud->Synchronise(true, false, false);

    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(cloud->Offline());
    std::vector<std::string> after;
    for (std::size_t i = static_cast<std::size_t>(before); i < server.Requests().size(); ++i)
        after.push_back(server.Requests()[i].Method + " " + server.Requests()[i].Target);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back(), "POST /cloud/production/api/models/create-model/31");
    EXPECT_EQ(account.RequestCount("POST", "models/update-model/"), 0);
    EXPECT_TRUE(home.Renamed());
    EXPECT_TRUE(home.Files().Current()->Updated());
    EXPECT_TRUE(fs::exists(cloud->GetManifestFilePath(false)));
    // Offline, a later call sends nothing and still writes the manifest.
    fs::remove(cloud->GetManifestFilePath(false));
    cloud->Synchronise(true, false, false);
    // The sum is the number of requests after the failed run, so equality means that the offline
    // call added none.
    EXPECT_EQ(server.Requests().size(), static_cast<std::size_t>(before) + after.size());
    EXPECT_TRUE(fs::exists(cloud->GetManifestFilePath(false)));
}

TEST_F(CloudSyncTest, AManifestThatCannotBeWrittenIsShownNotRaised) {
    auto cloud = session("a");
    // A folder where the plain manifest belongs.
    fs::create_directories(cloud->GetManifestFilePath(true) + "/taken");
    // The folder made above is not empty, so a write that replaces its target cannot succeed
    // either. The handler collects the warning that takes the place of an exception.
    std::vector<std::string> warned;
    const WarningHandler warnings([&](const std::string& text) { warned.push_back(text); });
    EXPECT_NO_THROW(cloud->Synchronise(true, false, false));
    EXPECT_EQ(warned.size(), 1u);
    // The failure comes at the last step, and the models read from the server before it are kept.
    EXPECT_NE(cloud->Farms().GetModelByID(57), nullptr);
    EXPECT_FALSE(cloud->SyncInProgress());
    // The re-entry flag was cleared: the next call runs.
    fs::remove_all(cloud->GetManifestFilePath(true));
    cloud->Synchronise(true, false, false);
    // Two reads, one for each call: had the first left the in-progress state set, the second would
    // have returned without asking.
    EXPECT_EQ(farmListReads(), 2);
    EXPECT_TRUE(fs::is_regular_file(cloud->GetManifestFilePath(true)));
}

// The handler runs inside the outer call and calls Synchronise again. That inner call must return
// without a request and without writing the manifest, because the outer one is still changing the
// data it would save.
TEST_F(CloudSyncTest, AReEntryFromTheMessageLoopReturnsAtOnceWithoutWritingTheManifest) {
    auto cloud = session("a");
    int nested = 0;
    bool isManifestWrittenByNested = false;
    const PendingEventsHandler pump([&] {
        // Later pumps are counted but do nothing, so the nested call is made exactly once.
        if (nested++ > 0) return;
        // Noted before the nested call, so that a manifest already there is not put down to it.
        const bool existed = fs::exists(cloud->GetManifestFilePath(false));
        cloud->Synchronise(true, false, false);
        isManifestWrittenByNested = !existed && fs::exists(cloud->GetManifestFilePath(false));
    });
    cloud->Synchronise(true, false, false);
    // More than one pump shows that the outer call carried on after the nested one had returned.
    EXPECT_GT(nested, 1);
    EXPECT_FALSE(isManifestWrittenByNested);
    EXPECT_EQ(farmListReads(), 1);
    EXPECT_TRUE(fs::exists(cloud->GetManifestFilePath(false)));
    EXPECT_FALSE(cloud->SyncInProgress());
}

TEST_F(CloudSyncTest, WithinTenSecondsTheListIsNotReadAgainButChangesAreSent) {
    auto cloud = session("a");
    cloud->Synchronise(false, false, false);
    EXPECT_EQ(farmListReads(), 1);
    cloud->Farms().GetModelByID(57)->Rename("Home Two");
    // The list is still fresh, so this call skips reading it but sends the rename all the same.
    cloud->Synchronise(false, false, false);
    EXPECT_EQ(farmListReads(), 1);
    EXPECT_EQ(account.Model(57).Name, "Home Two");
    cloud->Synchronise(true, false, false);
    EXPECT_EQ(farmListReads(), 2);
    {
        // Ten seconds on, a call without the always flag reads the list again.
        const ClockOverride later(Now() + 11.0 / 86400.0);
        cloud->Synchronise(false, false, false);
        EXPECT_EQ(farmListReads(), 3);
    }
}

// Three runs follow: a full one, a quick one with nothing to send, and a quick one with a rename.
// The dialog exists during all three; what differs is when it becomes visible.
TEST_F(CloudSyncTest, TheDialogStaysHiddenInAQuickSyncUntilACountedStepShowsIt) {
    auto cloud = session("a");
    struct Seen {
        bool isVisible;
        std::string text;
    };
    std::vector<Seen> seen;
    // The dialog is gone once Synchronise returns, so its state has to be sampled from within, at
    // each pump.
    const PendingEventsHandler pump([&] {
        if (const TfrmCloudSyncDialog* dialog = cloud->SyncDialog())
            seen.push_back({dialog->Visible(), dialog->Text()});
    });
    cloud->Synchronise(false, false, true);
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.front().isVisible);  // a full one shows at once
    EXPECT_EQ(seen.front().text, "Please wait...");
    EXPECT_EQ(cloud->SyncDialog(), nullptr);

    seen.clear();
    cloud->Synchronise(false, false, true);
    ASSERT_FALSE(seen.empty());
    // The list was read moments ago and nothing is pending, so no step has work to count and the
    // dialog stays hidden to the end.
    for (const Seen& s : seen) EXPECT_FALSE(s.isVisible) << s.text;

    seen.clear();
    cloud->Farms().GetModelByID(57)->Rename("Home Two");
    cloud->Synchronise(false, false, true);
    bool isShown = false;
    for (const Seen& s : seen) {
        // Looks at the first visible sample alone: its text names the step that brought the dialog
        // up, here the sending of the rename.
        if (s.isVisible && !isShown) {
            EXPECT_EQ(s.text, "Updating Files");
        }
        isShown = isShown || s.isVisible;
    }
    EXPECT_TRUE(isShown);
}

// Both sessions use the same data folder, so the second one reads the manifest the first one
// writes. Read-only, it must leave the server and that file untouched and learn of changes through
// the manifest.
TEST_F(CloudSyncTest, AReadOnlySecondSessionSendsNothingAndMergesANewerManifest) {
    auto first = session("shared");
    first->Synchronise(true, false, false);
    SetReadOnlySession(true);
    auto second = session("shared");
    second->LoadFromManifest();
    ASSERT_NE(second->Farms().GetModelByID(57), nullptr);

    // Serves as a marker: this name survives as long as the manifest is no newer than the one
    // loaded, and is overwritten as soon as a newer one is merged.
    second->Farms().GetModelByID(57)->SetName("Seen Here");
    second->Synchronise(true, false, false);  // nothing newer yet
    EXPECT_EQ(second->Farms().GetModelByID(57)->Name(), "Seen Here");

    // The first session takes the server's lock and writes a newer manifest.
    account.EditModel(57, [](AccountModel& model) {
        model.Locked = true;
        model.LockUser = SyncUser;
        model.Name = "Home Locked";
    });
    // The state applies to both sessions, so it is lifted while the first one synchronises and
    // writes, and set again before the second one runs.
    SetReadOnlySession(false);
    {
        // Adds a whole day, so that the manifest written here is clearly newer than the one the
        // second session loaded.
        const ClockOverride later(Now() + 1.0);
        first->Synchronise(true, false, false);
    }
    ASSERT_TRUE(first->Farms().GetModelByID(57)->LockedByMe());
    SetReadOnlySession(true);
    // Taken after the first session's last run, so any difference after the next call can only
    // come from the second one.
    const std::size_t requests = server.Requests().size();
    const auto written = fs::last_write_time(first->GetManifestFilePath(false));
    const double savedDate = second->SavedDate();
    second->Synchronise(true, false, true);
    EXPECT_EQ(server.Requests().size(), requests);
    EXPECT_EQ(fs::last_write_time(first->GetManifestFilePath(false)), written);
    EXPECT_EQ(second->SavedDate(), savedDate);
    EXPECT_EQ(second->SyncDialog(), nullptr);
    TCloudModel* home = second->Farms().GetModelByID(57);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->Name(), "Home Locked");
    EXPECT_TRUE(home->Locked());
    // The same lock that the first session counts as its own appears here with the user's ID and
    // not as -1, although both sessions belong to one user.
    EXPECT_EQ(home->LockID(), SyncUser);  // held by the first session
    EXPECT_EQ(home->LockName(), "Anna Brook");
}

// A session whose copy of "Home" was downloaded, last synchronised on 14 December 2026 and
// changed since, while the server holds a newer version.
class CloudContentionTest : public CloudSyncTest {
protected:
    // The order builds the contention. The role and name are set before the first synchronisation,
    // so they are part of the common state; that call downloads the file; then the local copy is
    // changed, and last the server gets other content with a later date. Both versions now differ
    // from the one they share.
    void prepare(std::int32_t role, const std::string& serverName) {
        account.EditFarm(31, [&](AccountFarm& farm) { farm.RoleID = role; });
        account.EditModel(57, [&](AccountModel& model) { model.Name = serverName; });
        cloud = session("a");
        cloud->Synchronise(true, true, false);
        home = cloud->Farms().GetModelByID(57);
        ASSERT_NE(home, nullptr);
        ASSERT_EQ(cachedFarmName(*home), "Hill");
        saveLocally(*home, "Local Hill");
        // This date ends up in the name of the contention copy: 14 December 2026 gives "14 Dec
        // 26".
        home->Files().Current()->FileDate().Current().SetValue(
            EncodeDateTime(2026, 12, 14, 12, 0, 0, 0));
        account.EditModel(57, [](AccountModel& model) {
            model.Content = zippedFarm("Server Hill");
            model.ModifiedDate = EncodeDateTime(2026, 12, 15, 9, 0, 0, 0);
        });
    }

    std::unique_ptr<TCloudData> cloud;
    // Points into the session's farms, so it is valid only until the session is reset or prepare
    // starts another.
    TCloudModel* home = nullptr;
};

// In each case the server's version takes the model's place and the local one is archived. A
// farmer's local work also lives on as a new model, named after the original with the user's
// initials and the date of the last synchronisation. An associate gets no copy, and neither does a
// model whose name already has that form, so copies of copies do not pile up.
TEST_F(CloudContentionTest, AFileChangedOnBothSidesIsCopiedUnlessTheUserIsAnAssociate) {
    struct Case {
        const char* name;
        std::int32_t role;
        const char* serverName;
        const char* copyName;  // empty: no copy
    };
    const Case cases[] = {
        {"a farmer", 1, "Home", "Home (AB 14 Dec 26)"},
        {"an associate", 3, "Home", ""},
        {"a contention copy already", 1, "Home (CD 01 Dec 26)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case: drops the copy it created, puts back the original content and
        // date, and below removes session a's cache folder, so the next session starts without
        // files.
        account.EditFarm(31, [](AccountFarm& farm) { farm.Models.resize(1); });
        account.EditModel(57, [](AccountModel& model) {
            model.Content = zippedFarm("Hill");
            model.ModifiedDate = EncodeDateTime(2026, 12, 1, 7, 0, 0, 0);
        });
        fs::remove_all(m_folder / "data-a");
        // The count runs on over the cases, so only its growth is compared at the end.
        const int creates = account.RequestCount("POST", "models/create-model/31");
        prepare(c.role, c.serverName);
        const std::string localPath = home->Files().Current()->FilePath();
        // Worked out before the synchronisation, which replaces the current version and its state.
        const std::string archived = home->Files().Current()->ArchivePath() + ".updated";
        cloud->Synchronise(true, false, false);

        // Downloads are switched off for this call, yet the newer server file arrives: resolving a
        // contention fetches it regardless.
        EXPECT_EQ(cachedFarmName(*home), "Server Hill");
        EXPECT_FALSE(home->ServerDate().Changed());
        EXPECT_FALSE(home->Files().Current()->Updated());
        EXPECT_TRUE(fs::exists(archived));
        const AccountModel copy = account.ModelByName(c.copyName);
        TCloudModel* localCopy = cloud->Farms()
                                     .FindByID(31)
                                     ->Folders()
                                     .FindByDBName("Scenarios")
                                     ->Models()
                                     .FindByName(c.copyName);
        // An empty copyName stands for no copy, in which case the account and the local folder
        // must both still hold one model.
        if (*c.copyName) {
            ASSERT_NE(copy.ID, 0);
            EXPECT_EQ(zippedFarmName(copy.Content), "Local Hill");
            EXPECT_EQ(copy.FolderName, "Scenarios");
            ASSERT_NE(localCopy, nullptr);
            EXPECT_EQ(localCopy->ID(), copy.ID);
            EXPECT_FALSE(localCopy->Created());
            EXPECT_FALSE(localCopy->Modified());
            EXPECT_FALSE(localCopy->Files().Current()->Updated());
            EXPECT_EQ(cachedFarmName(*localCopy), "Local Hill");
        } else {
            EXPECT_EQ(account.Farms().front().Models.size(), 1u);
            EXPECT_EQ(
                cloud->Farms().FindByID(31)->Folders().FindByDBName("Scenarios")->Models().Count(),
                1);
        }
        EXPECT_EQ(account.RequestCount("POST", "models/create-model/31") - creates,
                  *c.copyName ? 1 : 0);
        EXPECT_TRUE(shown.empty());
        // Closes the session before the next case deletes its folder; home points nowhere valid
        // until prepare sets it again.
        cloud.reset();
    }
}

// A refused creation must not cost the user any work. The copy stays in the folder with its
// created and updated flags, so a later synchronisation can send it, while the original model has
// already taken the server's version.
TEST_F(CloudContentionTest, ACopyTheServerRefusesKeepsTheLocalWorkAndStaysToBeCreated) {
    prepare(1, "Home");
    server.Route({"POST", "/cloud/production/api/models/create-model/31", 500, {}, ""});
    cloud->Synchronise(true, false, false);
    EXPECT_EQ(shown.size(), 1u);
    TCloudModel* copy = cloud->Farms()
                            .FindByID(31)
                            ->Folders()
                            .FindByDBName("Scenarios")
                            ->Models()
                            .FindByName("Home (AB 14 Dec 26)");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->Created());
    EXPECT_EQ(cachedFarmName(*copy), "Local Hill");
    EXPECT_TRUE(copy->Files().Current()->Updated());
    EXPECT_EQ(cachedFarmName(*home), "Server Hill");
    // The next merge keeps a model still to be created.
    cloud->RECORDS().Clear();
    cloud->UpdateFromRecords();
    EXPECT_NE(cloud->Farms()
                  .FindByID(31)
                  ->Folders()
                  .FindByDBName("Scenarios")
                  ->Models()
                  .FindByName("Home (AB 14 Dec 26)"),
              nullptr);
}

// Three models are involved: 57 has an upload waiting, 58 and 59 have no local file. Cancelling
// after the first download must spare 59 but must not hold back the upload or the manifest.
TEST_F(CloudSyncTest, LaterDuringDownloadsStopsOnlyTheDownloads) {
    for (const std::int32_t id : {58, 59}) {
        AccountModel plan;
        plan.ID = id;
        plan.Name = "Plan " + std::to_string(id);
        plan.FolderName = "Scenarios";
        plan.Content = zippedFarm("Plan Farm");
        plan.ModifiedDate = EncodeDateTime(2026, 12, 1, 7, 0, 0, 0);
        account.AddModel(31, plan);
    }
    auto cloud = session("a");
    cloud->Synchronise(true, false, false);
    TCloudModel& home = *cloud->Farms().GetModelByID(57);
    saveLocally(home, "Local Hill");
    home.ServerDate().Update();  // an upload only
    int downloadsSeen = 0;
    const PendingEventsHandler pump([&] {
        TfrmCloudSyncDialog* dialog = cloud->SyncDialog();
        // Pumps from other steps are ignored, and so are those after the cancel, which keeps the
        // count at 2.
        if (!dialog || dialog->Text() != "Downloading Files" || dialog->Cancelled()) return;
        EXPECT_TRUE(dialog->CancelVisible());
        EXPECT_EQ(dialog->SubText(), "(in case your next session is offline)");
        // The first sighting lets file 58 through; the cancel on the second comes before file 59
        // is requested.
        if (++downloadsSeen == 2) dialog->btnCancelClick();
    });
    fs::remove(cloud->GetManifestFilePath(false));
    cloud->Synchronise(true, true, true);

    EXPECT_EQ(downloadsSeen, 2);
    EXPECT_EQ(account.RequestCount("GET", "files/58"), 1);
    EXPECT_EQ(account.RequestCount("GET", "files/59"), 0);
    EXPECT_EQ(account.RequestCount("GET", "files/57"), 0);
    EXPECT_EQ(cachedFarmName(*cloud->Farms().GetModelByID(58)), "Plan Farm");
    // The model itself is listed as usual; it simply has no cached file until a later download.
    EXPECT_TRUE(cloud->Farms().GetModelByID(59)->Files().Current()->NoFile());
    EXPECT_EQ(zippedFarmName(account.Model(57).Content), "Local Hill");
    EXPECT_FALSE(home.Files().Current()->Updated());
    EXPECT_TRUE(fs::exists(cloud->GetManifestFilePath(false)));
}

// Both price files carry the same date, and the farm's own prices are given that date too. The
// date therefore offers no reason to refresh, and the changed price code has to be what causes it.
TEST_F(CloudSyncTest, AChangedPriceCodeMakesTheNextPriceRefreshApplyThePriceFile) {
    const double priceDate = EncodeDateTime(2026, 11, 1, 0, 0, 0, 0);
    account.SetPriceFile(3, priceDate, zippedFarm("Prices Three"));
    account.SetPriceFile(5, priceDate, zippedFarm("Prices Five"));
    account.EditModel(57,
                      [&](AccountModel& model) { model.Content = zippedFarm("Hill", priceDate); });
    auto cloud = session("a");
    cloud->Synchronise(true, true, false);
    TCloudFile& current = *cloud->Farms().GetModelByID(57)->Files().Current();
    TFarmData root(nullptr);
    root.SetTemporary(true);
    TFarm& open = *root.AddFarm();
    ASSERT_TRUE(current.LoadFromCache(open, false));
    const auto applied = [&] {
        int count = 0;
        // rfind with position 0 matches at the start of the line alone. The text ends in "Prices",
        // the first word of both price files' farm names, so either file would be counted.
        for (const std::string& line : logTexts())
            count += line.rfind("Updating Prices from Prices", 0) == 0 ? 1 : 0;
        return count;
    };
    current.UpdatePrices(open);
    // A synchronisation that leaves the code as it was must not trigger a refresh either, hence
    // the second attempt before the count is checked.
    cloud->Synchronise(true, false, false);
    current.UpdatePrices(open);
    EXPECT_EQ(applied(), 0);  // the prices it holds are the price file's

    account.EditFarm(31, [](AccountFarm& farm) { farm.PriceFileCode = 5; });
    cloud->Synchronise(true, false, false);
    EXPECT_EQ(cloud->Farms().FindByID(31)->PriceFileCode(), 5);
    // The farm has been open since before the code changed; the refresh still has to notice the
    // new code and apply file 5 once.
    current.UpdatePrices(open);
    ASSERT_EQ(applied(), 1);
    root.CloseAll();
}

// Hiding the progress state is not enough if no pump follows, because a window is repainted only
// when events are processed. The last sample must therefore already see it hidden or gone.
TEST_F(CloudSyncTest, AShownProgressStateIsGoneAtTheLastPump) {
    auto cloud = session("a");
    std::vector<bool> isShown;
    const PendingEventsHandler pump([&] {
        const TfrmCloudSyncDialog* state = cloud->SyncDialog();
        // A missing dialog counts as not shown, so the handler also works for pumps before it is
        // created and after it is destroyed.
        isShown.push_back(state && state->Visible());
    });
    cloud->Synchronise(true, false, true);
    // Two samples at least, or the first and the last would be the same one and the two checks
    // would contradict each other.
    ASSERT_GE(isShown.size(), 2u);
    EXPECT_TRUE(isShown.front());
    EXPECT_FALSE(isShown.back()) << "a shown progress window would stay up after the sync";
}

}  // namespace
}  // namespace verdane::test
