/*
 * Saves and loads the local mirror of the user's cloud farms and checks when loading keeps,
 * empties or resets it. SaveToManifest writes index.dat and a plain copy, each with a second one
 * in Archive; LoadFromManifest takes index.dat and falls back to the plain copy when that is
 * absent. The folder depends on the connection's user, so the user number is set before any path
 * is asked for. Saved state is read back into a second TCloudData, so that nothing can come from
 * memory. Further tests cover the user's texts, the selection, the company request and the state
 * owned by each root.
 */
#include "cloud/CloudData.h"

#include "CloudConnectFixture.h"
#include "Common/ProgramSwitches.h"
#include "cloud/CloudActivity.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/CloudPrices.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/Warnings.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/MemoryStream.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

namespace fs = std::filesystem;
using testing::CloudStandIn;
using testing::StandInTls;

// Building the string from both ends of the buffer keeps zero bytes, which a zipped manifest may
// contain.
std::string fileText(const std::string& path) {
    const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// Every file of a folder, named by its path inside it.
std::vector<std::string> filesUnder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code a missing folder gives an empty list instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder).string());
    // The file system gives entries in no fixed order, so they are sorted for comparison with a
    // written list.
    std::sort(names.begin(), names.end());
    return names;
}

class CloudDataTest : public CloudConnectFixture {
protected:
    // The handler writes into warned, which is declared before it and therefore outlives it.
    CloudDataTest() : warnings([this](const std::string& text) { warned.push_back(text); }) {
        cloud.Connect().SetUserID(123);
    }
    // The read-only mark is not part of the fixture's objects, so it is taken back here, even when
    // an assertion ended the test early.
    ~CloudDataTest() override { SetReadOnlySession(false); }

    std::string caches() const { return m_folder / "home/data/Verdane/Caches"; }
    // A mirror of two farms, the second holding a folder with a model and two stored versions,
    // one price and one usage counter.
    static void fill(TCloudData& state) {
        state.SetUserName("Jo Bloggs");
        state.SetUserCompany("*Acme Ltd*");
        state.SetHideInactive(true);
        // Zulu goes in before Hill on purpose: only a list that gets sorted can pass the order
        // check in expectFilled.
        TCloudFarm* zulu = state.Farms().Add();
        zulu->SetID(9);
        zulu->SetName("Zulu");
        TCloudFarm* hill = state.Farms().Add();
        hill->SetID(31);
        hill->SetName("Hill");
        hill->SetPriceFileCode(5);
        TCloudModel* model = hill->Folders().FindOrCreateByName("Plans")->Models().Add();
        model->SetID(4411);
        model->SetName("Plan A");
        model->Files().FindOrCreateByFileName("000000000001");
        model->Files().FindOrCreateByFileName("000000000002");
        TCloudPrice* price = state.Prices().FindOrCreateByCode(5);
        price->SetFileName("012345678012");
        state.Activities().Log(105, 4411);
    }
    static void expectFilled(const TCloudData& state) {
        EXPECT_EQ(state.UserName(), "Jo Bloggs");
        EXPECT_TRUE(state.HideInactive());
        ASSERT_EQ(state.Farms().Count(), 2);
        // Sorted by name.
        EXPECT_EQ(state.Farms().GetFarm(0)->Name(), "Hill");
        EXPECT_EQ(state.Farms().GetFarm(1)->Name(), "Zulu");
        // A missing folder would be created here without complaint; the model count on the next
        // line is what would reveal it.
        TCloudFolder* folder = state.Farms().GetFarm(0)->Folders().FindOrCreateByName("Plans");
        ASSERT_EQ(folder->Models().Count(), 1);
        TCloudModel* model = folder->Models().GetModel(0);
        EXPECT_EQ(model->ID(), 4411);
        EXPECT_EQ(model->Name(), "Plan A");
        ASSERT_EQ(model->Files().Count(), 2);
        EXPECT_EQ(model->Files().GetFile(1)->FileName(), "000000000002");
        ASSERT_EQ(state.Prices().Count(), 1);
        EXPECT_EQ(state.Prices().GetPrice(0)->PriceCode(), 5);
        EXPECT_EQ(state.Prices().GetPrice(0)->FileName(), "012345678012");
        ASSERT_EQ(state.Activities().Count(), 1);
        // fill logged the code 105, and the stored activity reports 1000 more.
        EXPECT_EQ(state.Activities().GetActivity(0)->DBCode(), 1105);
    }

    TCloudData cloud{nullptr, true};
    std::vector<std::string> warned;
    WarningHandler warnings;
};

TEST_F(CloudDataTest, WithoutAManifestTheMirrorIsEmpty) {
    // This farm shows that loading clears what is in memory even when there is no file to read.
    cloud.Farms().Add()->SetName("Left over");
    cloud.LoadFromManifest();
    EXPECT_EQ(cloud.Farms().Count(), 0);
    // The argument chooses the form: false gives index.dat, true the plain copy. The backups have
    // the same names inside Archive.
    EXPECT_EQ(cloud.GetManifestFilePath(false), caches() + "/123DP/index.dat");
    EXPECT_EQ(cloud.GetManifestFilePath(true), caches() + "/123DP/284630943651");
    EXPECT_EQ(cloud.GetManifestBackupPath(false), caches() + "/123DP/Archive/index.dat");
    EXPECT_EQ(cloud.GetManifestBackupPath(true), caches() + "/123DP/Archive/284630943651");
}

TEST_F(CloudDataTest, SaveThenLoadRestoresTheMirrorFromEitherForm) {
    fill(cloud);
    cloud.SaveToManifest();
    EXPECT_GT(cloud.SavedDate(), 0.0);
    EXPECT_EQ(filesUnder(caches() + "/123DP"),
              (std::vector<std::string>{"284630943651", "Archive/284630943651", "Archive/index.dat",
                                        "index.dat"}));
    for (const bool isPlain : {false, true}) {
        SCOPED_TRACE(isPlain ? "plain copy" : "index.dat");
        // The second round removes index.dat, which forces the load to use the plain copy.
        if (isPlain) fs::remove(cloud.GetManifestFilePath(false));
        TCloudData read(nullptr, true);
        read.Connect().SetUserID(123);
        read.LoadFromManifest();
        expectFilled(read);
        // The company is not part of the plain copy.
        EXPECT_EQ(read.UserCompany(), isPlain ? "" : "Acme Ltd");
        EXPECT_EQ(read.SavedDate(), cloud.SavedDate());
    }
    EXPECT_TRUE(warned.empty());
}

TEST_F(CloudDataTest, AFailedManifestWriteRaisesAndLeavesTheEarlierFiles) {
    fill(cloud);
    cloud.SaveToManifest();
    const std::string before = fileText(cloud.GetManifestFilePath(false));
    // The archive's zipped copy cannot be replaced: the save stops there with the file error.
    fs::remove(cloud.GetManifestBackupPath(false));
    // A folder that is not empty now stands where the file belongs, so no file can take its place.
    // filesUnder lists regular files only, which is why Archive/index.dat is absent from the list
    // below.
    fs::create_directories(cloud.GetManifestBackupPath(false) + "/blocked");
    // With the farms gone, a manifest written by mistake would read back as 0 farms; the 2 found
    // at the end must come from the earlier save.
    cloud.Farms().ClearWithoutUndo();
    EXPECT_THROW(cloud.SaveToManifest(), FileError);
    EXPECT_EQ(fileText(cloud.GetManifestFilePath(false)), before);
    // Nothing half-written is left beside them.
    EXPECT_EQ(filesUnder(caches() + "/123DP"),
              (std::vector<std::string>{"284630943651", "Archive/284630943651", "index.dat"}));
    TCloudData read(nullptr, true);
    read.Connect().SetUserID(123);
    read.LoadFromManifest();
    EXPECT_EQ(read.Farms().Count(), 2);
}

TEST_F(CloudDataTest, ASecondSessionWritesNoManifestButReadsOne) {
    fill(cloud);
    cloud.SaveToManifest();
    const auto written = fs::last_write_time(cloud.GetManifestFilePath(false));
    // Saving in a read-only session raises nothing; it just leaves the files alone, so the changed
    // name never reaches the disk.
    SetReadOnlySession(true);
    cloud.SetUserName("Changed");
    cloud.SaveToManifest();
    EXPECT_EQ(fs::last_write_time(cloud.GetManifestFilePath(false)), written);
    TCloudData read(nullptr, true);
    read.Connect().SetUserID(123);
    read.LoadFromManifest();
    EXPECT_EQ(read.UserName(), "Jo Bloggs");
}

TEST_F(CloudDataTest, AnOldPlainCopyReadsHideInactiveAndTheOldPriceForm) {
    // Version 1000: the connection's target in one byte, no HideInactive, three old prices, no
    // counters and no cache record.
    MemoryStream s;
    s.WriteInt16(1000);
    s.WriteInt32(123);
    s.WriteUInt8(0);
    TUndoString name(nullptr);
    name.SetValue("Jo Bloggs");
    name.WriteStream(s);
    TUndoDateTime saved(nullptr);
    saved.WriteStream(s);
    s.WriteInt32(0);
    // The old prices hold a file name and a date but no code. The reader numbers them by position,
    // so the third one, old2, gets code 3.
    for (int i = 0; i < 3; ++i) {
        TUndoString fileName(nullptr);
        fileName.SetValue("old" + std::to_string(i));
        fileName.WriteStream(s);
        TSyncDate date(nullptr);
        date.WriteStream(s);
    }
    const std::string path = cloud.GetManifestFilePath(true);
    const auto& bytes = s.Bytes();
    WriteFileAtomically(path, std::string(bytes.begin(), bytes.end()));
    // A folder saved elsewhere would be discarded, but no cache record is read at 1000.
    cloud.LoadFromManifest();
    EXPECT_EQ(cloud.UserName(), "Jo Bloggs");
    // The old form has no such field, and the value then becomes true.
    EXPECT_TRUE(cloud.HideInactive());
    ASSERT_EQ(cloud.Prices().Count(), 3);
    EXPECT_EQ(cloud.Prices().GetPrice(2)->PriceCode(), 3);
    EXPECT_EQ(cloud.Prices().GetPrice(2)->FileName(), "old2");
    EXPECT_EQ(cloud.Activities().Count(), 0);
    EXPECT_TRUE(fs::exists(path));
    // Only the copy itself is there: loading has neither set the folder aside nor written an
    // index.dat.
    EXPECT_EQ(filesUnder(caches()).size(), 1u);
    EXPECT_TRUE(warned.empty());
}

TEST_F(CloudDataTest, APlainCopyOfAnotherFolderResetsTheCacheExceptInTraining) {
    for (const bool isTraining : {false, true}) {
        SCOPED_TRACE(isTraining ? "training" : "normal");
        TCloudData other(nullptr, true);
        other.Connect().SetUserID(456);
        fill(other);
        other.SaveToManifest();
        TCloudData read(nullptr, true);
        read.Connect().SetUserID(123);
        // Set before the path is asked for, because training selects a folder of its own.
        read.Connect().SetTraining(isTraining);
        const std::string target = read.GetManifestFilePath(true);
        // The copied record still names the folder of user 456, which is what the load compares
        // with its own.
        fs::copy_file(other.GetManifestFilePath(true), target,
                      fs::copy_options::overwrite_existing);
        read.LoadFromManifest();
        // Outside training the foreign copy is refused and the mirror ends up empty; in training
        // both farms are accepted.
        EXPECT_EQ(read.Farms().Count(), isTraining ? 2 : 0);
        // A reset sets the folder aside under a dated name and starts an empty one.
        EXPECT_EQ(fs::exists(target), isTraining);
    }
    bool isSetAside = false;
    for (const auto& entry : fs::directory_iterator(caches()))
        if (entry.path().filename().string().rfind("123DP-", 0) == 0) isSetAside = true;
    EXPECT_TRUE(isSetAside);
}

TEST_F(CloudDataTest, ADamagedManifestGivesItsErrorOrTheStreamMessage) {
    fill(cloud);
    cloud.SaveToManifest();
    const std::string tagged = fileText(cloud.GetManifestFilePath(false));
    const std::string plain = fileText(cloud.GetManifestFilePath(true));

    // A cut-short or hostile index.dat raises the reader's error and leaves the mirror empty.
    for (const std::string& damaged :
         {tagged.substr(0, tagged.size() / 2), std::string("PK\x03\x04garbage", 11)}) {
        // The first text is half a manifest. The second begins with a zip signature but has no
        // archive behind it, so the form is recognised and the reading fails.
        WriteFileAtomically(cloud.GetManifestFilePath(false), damaged);
        TCloudData read(nullptr, true);
        read.Connect().SetUserID(123);
        EXPECT_THROW(read.LoadFromManifest(), FileError);
        EXPECT_EQ(read.Farms().Count(), 0);
    }

    // A cut-short plain copy: offline the message, online the cache is set aside.
    fs::remove(cloud.GetManifestFilePath(false));
    for (const bool isOffline : {true, false}) {
        SCOPED_TRACE(isOffline ? "offline" : "online");
        // Written again in each round. Only the last 20 bytes are missing, so the reader gets
        // through much of the data before it runs out.
        WriteFileAtomically(cloud.GetManifestFilePath(true), plain.substr(0, plain.size() - 20));
        TCloudData read(nullptr, true);
        read.Connect().SetUserID(123);
        read.Connect().SetOffline(isOffline);
        // The list is shared by both rounds, and an old message would spoil the second comparison.
        warned.clear();
        read.LoadFromManifest();
        EXPECT_EQ(warned, isOffline ? std::vector<std::string>{CloudStreamReadError}
                                    : std::vector<std::string>{});
        // Offline the damaged file stays in place, as the cache could not be filled again from the
        // service; online the reset moves it away with its folder.
        EXPECT_EQ(fs::exists(read.GetManifestFilePath(true)), isOffline);
        if (!isOffline) {
            EXPECT_EQ(read.Farms().Count(), 0);
        }
    }
}

TEST_F(CloudDataTest, TheUserPropertiesComeFromTheStoredTexts) {
    struct Row {
        const char* stored;
        const char* company;
    };
    // At most one star goes from each end, and blanks are trimmed before and after. So **Two**
    // keeps one pair, * Spaced * also loses its inner blanks, the star inside A*B stays, and a
    // lone star leaves nothing.
    const Row rows[] = {{"*Acme Ltd*", "Acme Ltd"}, {"  Acme Ltd ", "Acme Ltd"}, {"A*B", "A*B"},
                        {"**Two**", "*Two*"},       {"* Spaced *", "Spaced"},    {"*", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        cloud.SetUserCompany(row.stored);
        EXPECT_EQ(cloud.UserCompany(), row.company);
    }
    cloud.SetUserName("Jo & Sam Bloggs");
    // In a caption a single ampersand usually marks the shortcut letter, so a literal one is
    // doubled.
    EXPECT_EQ(cloud.UserDisplayName(), "Jo && Sam Bloggs");
    // Each word gives its first character, and the ampersand counts as a word.
    EXPECT_EQ(cloud.UserInitials(), "J&SB");
}

TEST_F(CloudDataTest, TheSelectionFollowsTheFirstSelectedFarm) {
    fill(cloud);
    EXPECT_EQ(cloud.SelFarm(), nullptr);
    EXPECT_EQ(cloud.SelModel(), nullptr);
    EXPECT_EQ(cloud.SelFolder(), nullptr);
    // Hill is at index 1 here because the farms still stand in the order they were added; after a
    // load it would be at 0.
    TCloudFarm* hill = cloud.Farms().GetFarm(1);
    TCloudFolder* plans = hill->Folders().FindOrCreateByName("Plans");
    TCloudFolder* other = hill->Folders().FindOrCreateByName("Other");
    TCloudModel* model = plans->Models().GetModel(0);
    model->SetSelected(true);
    // A model without its farm selected is not the selection.
    EXPECT_FALSE(cloud.AnySelModel());
    hill->SetSelected(true);
    EXPECT_EQ(cloud.SelFarm(), hill);
    EXPECT_EQ(cloud.SelModel(), model);
    EXPECT_EQ(cloud.SelFolder(), plans);
    // Until now the folder was the one holding the selected model. A folder flagged itself takes
    // precedence over that.
    other->SelectedFlag = 1;
    EXPECT_EQ(cloud.SelFolder(), other);
    EXPECT_TRUE(cloud.AnySelFolder());
}

TEST_F(CloudDataTest, TheCompanyComesFromTheServiceWithoutItsStars) {
    CloudStandIn server(StandInTls::Trusted);
    // Comes before the mirror is made, since the connection inside it may read its settings on
    // construction.
    useServer(server);
    TCloudData online(nullptr, true);
    online.Connect().SetUserID(123);
    online.Connect().Token = "abc";
    server.Route({"GET", "/cloud/production/api/users/companyname", 200, {}, "*Acme Ltd*"});
    online.UpdateUserCompany();
    EXPECT_EQ(online.UserCompany(), "Acme Ltd");
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Header("Accept"), "text/plain");
    EXPECT_EQ(server.Requests()[0].Header("Content-Type"), "text/plain");

    // A failure shows the error dialog and keeps the company; offline nothing is asked.
    server.Route({"GET", "/cloud/production/api/users/companyname", 500, {}, ""});
    online.UpdateUserCompany();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(online.UserCompany(), "Acme Ltd");
    // Showing the error took the connection offline, which is why the next call sends nothing.
    EXPECT_TRUE(online.Offline());
    online.UpdateUserCompany();
    // One request succeeded and one failed; the third call added none.
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(CloudDataTest, EveryRootMakesItsOwnStateThroughItsProxy) {
    TFarmData root(nullptr);
    TCloudData& state = root.Cloud();
    EXPECT_TRUE(state.IsDairy());
    // The same object and not a copy, so a change to the root's proxy settings also reaches the
    // cloud connection.
    EXPECT_EQ(state.Proxy(), &root.Proxy());
    EXPECT_FALSE(state.Offline());
    state.GoOffline();
    EXPECT_TRUE(state.Offline());
    state.SetUserName("Jo Bloggs");
    // The root has no name of its own here but gives the one held by its cloud state.
    EXPECT_EQ(root.CloudUserName(), "Jo Bloggs");
    TFarmData other(nullptr);
    EXPECT_NE(&other.Cloud(), &state);
}

}  // namespace
}  // namespace verdane::test
