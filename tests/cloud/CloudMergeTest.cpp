// The merges of the mirror with the server's farm list and with another session's manifest.
#include "CloudConnectFixture.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFile.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "cloud/CloudRecordList.h"
#include "platform/rtl/DateTime.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace verdane::test {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t MergeUser = 123;

// The machine's clock as a day number: the archive keeps what is near its files' real times.
double mergeSystemNow() {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // Day 25569 is the system clock's epoch, and the seconds since then add days and fractions:
    // 43200 seconds would give 25569.5.
    return 25569.0 + static_cast<double>(seconds.count()) / 86400.0;
}

class CloudMergeTest : public CloudConnectFixture {
protected:
    // Members are built in declaration order, so the clock is set before the mirror is created.
    CloudMergeTest() : m_now(mergeSystemNow()) {
        cloud.Connect().SetUserID(MergeUser);
        cloud.Connect().SetActionLog(&log);
    }

    TFarmRecord& farmRecord(std::int32_t id, const std::string& name) {
        // A merge empties the record list, so a test that merges twice has to add its farms and
        // models again for the second round.
        TFarmRecord& record = *cloud.RECORDS().Add();
        record.ID = id;
        record.Name = name;
        record.PriceFileCode = 3;
        record.UserRole = 1;
        return record;
    }
    static TModelRecord& modelRecord(TFarmRecord& farm, std::int32_t id, const std::string& name,
                                     const std::string& folder) {
        TModelRecord& record = *farm.Add();
        record.ID = id;
        record.Name = name;
        record.SetFolderName(folder);
        // These defaults differ from what a fresh local version holds, so a test can tell values
        // taken from the server from values kept here. Tests overwrite single fields afterwards.
        record.ModDate.SetValue(EncodeDateTime(2026, 12, 1, 9, 0, 0, 0));
        record.ModName = "Server User";
        record.MonthCode = 7;
        record.StatusID = 2;
        return record;
    }
    static TCloudModel& localModel(TCloudData& state, std::int32_t farmID,
                                   const std::string& folder, std::int32_t id,
                                   const std::string& name) {
        // Each level is looked up before it is created, so repeated calls with the same farm and
        // folder gather their models in one place.
        TCloudFarm& farm = *state.Farms().FindOrCreateByID(farmID);
        TCloudModel& model =
            *farm.Folders().FindOrCreateByDBName(folder)->Models().FindOrCreateByID(id);
        model.SetName(name);
        return model;
    }
    // A cached file for the model's current version.
    static TCloudFile& cached(TCloudModel& model, const std::string& fileName) {
        TCloudFile& file = *model.Files().Current();
        // The name goes first because the path is derived from it. The file must really exist,
        // since the tests later check whether it was archived or left in the cache.
        file.SetFileName(fileName);
        std::ofstream(file.FilePath()) << "farm";
        return file;
    }

    ClockOverride m_now;
    TCloudData cloud{nullptr, true};
};

TEST_F(CloudMergeTest, ServerMovesFollowUnlessMovedHereAndLocalNamesStay) {
    struct Case {
        const char* name;
        bool isMovedLocally;
        bool isRenamedLocally;
        bool isTargetPresent;
        const char* expectedFolder;
        const char* expectedName;
    };
    // The server puts model 57 in Review under Server Name in each row. Its folder is followed
    // unless the model was moved here, and its name unless it was renamed here; the two marks work
    // independently, so the last row takes the folder but keeps the name.
    const Case cases[] = {
        {"moved on the server into a new folder", false, false, false, "Review", "Server Name"},
        {"moved on the server into a folder there", false, false, true, "Review", "Server Name"},
        {"moved here and not sent", true, false, true, "Mine", "Server Name"},
        {"renamed here", false, true, true, "Review", "Local Name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCloudData state(nullptr, true);
        state.Connect().SetUserID(MergeUser);
        TCloudModel& model = localModel(state, 31, "Mine", 57, "Local Name");
        model.SetMoved(c.isMovedLocally);
        model.SetRenamed(c.isRenamedLocally);
        // When the target folder is to exist already, it holds model 58. The server list then has
        // to name 58 as well, or the merge would treat it as vanished.
        if (c.isTargetPresent) localModel(state, 31, "Review", 58, "Other");
        TFarmRecord& farm = *state.RECORDS().Add();
        farm.ID = 31;
        farm.Name = "Hill";
        TModelRecord& record = modelRecord(farm, 57, "Server Name", "Review");
        record.Locked = true;
        record.LockID = 77;
        record.SetLockName("Other User");
        record.LockDate.SetValue(EncodeDateTime(2026, 12, 2, 10, 0, 0, 0));
        if (c.isTargetPresent) modelRecord(farm, 58, "Other", "Review");

        EXPECT_TRUE(state.UpdateFromRecords());
        // Looked up by ID again, so the checks don't depend on a move keeping the same model
        // object.
        TCloudModel* merged = state.Farms().GetModelByID(57);
        ASSERT_NE(merged, nullptr);
        EXPECT_EQ(merged->Folder()->Name(), c.expectedFolder);
        EXPECT_EQ(merged->Name(), c.expectedName);
        EXPECT_TRUE(merged->Locked());
        EXPECT_EQ(merged->LockID(), 77);
        EXPECT_EQ(merged->LockName(), "Other User");
        EXPECT_EQ(merged->LockDate().Value(), EncodeDateTime(2026, 12, 2, 10, 0, 0, 0));
        EXPECT_EQ(merged->ServerDate().Source().Value(), EncodeDateTime(2026, 12, 1, 9, 0, 0, 0));
        TCloudFile& current = *merged->Files().Current();
        EXPECT_EQ(current.ModifiedDate().Value(), EncodeDateTime(2026, 12, 1, 9, 0, 0, 0));
        EXPECT_EQ(current.ModifiedName(), "Server User");
        EXPECT_EQ(current.MonthCode(), 7);
        EXPECT_EQ(current.StatusID(), 2);
        // One model of that ID remains; an emptied folder went with the spare folders.
        int count = 0;
        TCloudFolderList& folders = state.Farms().FindByID(31)->Folders();
        for (int i = 0; i < folders.Count(); ++i)
            for (int j = 0; j < folders.GetFolder(i)->Models().Count(); ++j)
                count += folders.GetFolder(i)->Models().GetModel(j)->ID() == 57 ? 1 : 0;
        EXPECT_EQ(count, 1);
        ASSERT_NE(folders.FindByDBName("Mine"), nullptr);
        // The folder Mine is still found after its model has left, now with no models in it; only
        // the row with the local move keeps it at 1.
        EXPECT_EQ(folders.FindByDBName("Mine")->Models().Count(), c.isMovedLocally ? 1 : 0);
    }
}

TEST_F(CloudMergeTest, ALocalLockOrStatusChangeIsKeptAndMyServerLockIsThisSessions) {
    TCloudModel& mine = localModel(cloud, 31, "Scenarios", 57, "Mine");
    TCloudModel& changed = localModel(cloud, 31, "Scenarios", 58, "Changed");
    // This model was freed here and the server hasn't heard of it yet. The record below still
    // reports it as locked by the same user, and the pending change must win.
    changed.SetLockChanged(true);
    changed.SetLocked(false);
    TCloudFile& changedFile = *changed.Files().Current();
    // The same holds for status and month: the marked local values 5 and 3 stay in place of the
    // record's 2 and 7.
    changedFile.SetStatusChanged(true);
    changedFile.SetStatusID(5);
    changedFile.SetMonthCode(3);
    TFarmRecord& farm = farmRecord(31, "Hill");
    for (const std::int32_t id : {57, 58}) {
        TModelRecord& record = modelRecord(farm, id, id == 57 ? "Mine" : "Changed", "Scenarios");
        record.Locked = true;
        record.LockID = MergeUser;
    }
    cloud.UpdateFromRecords();
    EXPECT_TRUE(mine.Locked());
    // A server lock in this user's name is stored as -1, the value that stands for this session,
    // and that makes LockedByMe true. Another user's lock keeps its real ID, as the 77 in the test
    // before.
    EXPECT_EQ(mine.LockID(), -1);
    EXPECT_TRUE(mine.LockedByMe());
    EXPECT_FALSE(changed.Locked());
    EXPECT_EQ(changedFile.StatusID(), 5);
    EXPECT_EQ(changedFile.MonthCode(), 3);

    // A later list that still says so keeps it this session's; one that frees it frees it.
    modelRecord(farmRecord(31, "Hill"), 57, "Mine", "Scenarios").Locked = false;
    cloud.UpdateFromRecords();
    EXPECT_FALSE(cloud.Farms().GetModelByID(57)->Locked());
}

TEST_F(CloudMergeTest, VanishedModelsAreArchivedAndAFarmWithModelsSurvives) {
    TCloudModel& kept = localModel(cloud, 31, "Scenarios", 57, "Kept");
    TCloudFile& vanishedFile =
        cached(localModel(cloud, 31, "Scenarios", 58, "Vanished"), "000000000058");
    // Both paths are taken before the merge, because the version object goes away together with
    // its model.
    const std::string vanishedPath = vanishedFile.FilePath();
    const std::string vanishedArchive = vanishedFile.ArchivePath() + ".disappeared";
    TCloudModel& created = localModel(cloud, 44, "Scenarios", 0, "Made Here");
    // The mark for a model made here protects it: the server can't list what it hasn't been told
    // of, so its absence doesn't mean it vanished.
    created.SetCreated(true);
    const std::string goneArchive =
        cached(localModel(cloud, 45, "Scenarios", 59, "Gone Too"), "000000000059").ArchivePath() +
        ".disappeared";
    cloud.Farms().FindOrCreateByID(46)->SetName("Empty");
    cached(localModel(cloud, 47, "Scenarios", 60, "Moved Away"), "000000000060");
    // Farms 44 to 47 vanished; the list reports model 60 in farm 31 now.
    TFarmRecord& farm = farmRecord(31, "Hill");
    modelRecord(farm, 57, "Kept", "Scenarios");
    modelRecord(farm, 60, "Moved Away", "Scenarios");
    // The results below show the order of work: listed models move first, then farms without
    // models go, then vanished models are archived. Farm 47 is emptied by the move and goes at
    // once, while farm 45 still holds model 59 at that check and stays until the next merge.
    cloud.UpdateFromRecords();

    EXPECT_EQ(cloud.RECORDS().Count(), 0);
    // Comparing addresses shows that an unchanged model is updated in place and not rebuilt.
    EXPECT_EQ(cloud.Farms().GetModelByID(57), &kept);
    EXPECT_EQ(cloud.Farms().GetModelByID(58), nullptr);
    EXPECT_TRUE(fs::exists(vanishedArchive));
    EXPECT_FALSE(fs::exists(vanishedPath));
    ASSERT_NE(cloud.Farms().FindByID(44), nullptr);  // holds a model made here
    EXPECT_EQ(cloud.Farms().FindByID(44)->Folders().FindByDBName("Scenarios")->Models().Count(), 1);
    ASSERT_NE(cloud.Farms().FindByID(45), nullptr);  // held its vanished model at the check
    EXPECT_FALSE(cloud.Farms().FindByID(45)->AnyModels());
    EXPECT_TRUE(fs::exists(goneArchive));
    EXPECT_EQ(cloud.Farms().FindByID(46), nullptr);
    EXPECT_EQ(cloud.Farms().FindByID(47), nullptr);  // its model moved away
    ASSERT_NE(cloud.Farms().GetModelByID(60), nullptr);
    EXPECT_EQ(cloud.Farms().GetModelByID(60)->FarmID(), 31);
    // Moving to another farm leaves the cached file where it is, so the model can still be opened
    // without a new download.
    EXPECT_TRUE(fs::exists(cloud.Farms().GetModelByID(60)->Files().Current()->FilePath()));

    // An empty list: every model not made here goes, and every farm that then holds none.
    cloud.UpdateFromRecords();
    EXPECT_EQ(cloud.Farms().GetModelByID(57), nullptr);
    EXPECT_EQ(cloud.Farms().GetModelByID(60), nullptr);
    EXPECT_EQ(cloud.Farms().FindByID(45), nullptr);
    EXPECT_NE(cloud.Farms().FindByID(44), nullptr);
    EXPECT_EQ(cloud.Farms().FindByID(44)->Folders().FindByDBName("Scenarios")->Models().Count(), 1);
}

TEST_F(CloudMergeTest, AChangedPriceCodeMakesThePricesCountAsChanged) {
    TCloudModel& model = localModel(cloud, 31, "Scenarios", 57, "Plan");
    cloud.Farms().FindByID(31)->SetPriceFileCode(3);
    TCloudFile& current = *model.Files().Current();
    const double priceFileDate = EncodeDateTime(2026, 11, 1, 0, 0, 0, 0);
    // Each round merges twice: first with code 3 on both sides, then with the code under test.
    // Only 5 differs from the stored 3, so only that round may report changed prices.
    for (const std::int32_t code : {3, 5}) {
        SCOPED_TRACE(code);
        current.PriceDate().Source().SetValue(priceFileDate);
        modelRecord(farmRecord(31, "Hill"), 57, "Plan", "Scenarios")
            .ModDate.SetValue(priceFileDate);
        cloud.Farms().FindByID(31)->SetPriceFileCode(3);
        cloud.UpdateFromRecords();
        EXPECT_EQ(cloud.Farms().FindByID(31)->PriceFileCode(), 3);
        // The baseline: with equal codes and dates the prices must not count as changed, or the
        // last check of the round would prove nothing.
        EXPECT_EQ(current.PriceDate().Changed(), false);
        cloud.RECORDS().Clear();
        TFarmRecord& changed = farmRecord(31, "Hill");
        changed.PriceFileCode = code;
        // The date is the same as in the first merge, which leaves the price code as the only
        // possible cause of a change.
        modelRecord(changed, 57, "Plan", "Scenarios").ModDate.SetValue(priceFileDate);
        cloud.UpdateFromRecords();
        EXPECT_EQ(current.PriceDate().Changed(), code != 3);
    }
}

TEST_F(CloudMergeTest, AnotherSessionsOwnLockShowsAsHeldByThisUser) {
    cloud.SetUserName("Anna Brook");
    TCloudData other(nullptr, true);
    other.Connect().SetUserID(MergeUser);
    TCloudModel& held = localModel(other, 31, "Scenarios", 57, "Held There");
    held.SetLocked(true);
    // In the other mirror -1 means its own session holds the lock. Carried over unchanged it would
    // look like a lock of this session, so the merge has to translate it.
    held.SetLockID(-1);
    TCloudModel& free = localModel(other, 31, "Review", 58, "Free");
    TCloudFile& version = *free.Files().FindOrCreateByFileName("000000000058");
    version.ModifiedDate().SetValue(EncodeDateTime(2026, 12, 3, 0, 0, 0, 0));
    version.SetModifiedName("Anna Brook");
    version.SetMonthCode(9);
    version.SetStatusID(4);
    version.FileDate().Current().SetValue(EncodeDateTime(2026, 12, 3, 0, 0, 0, 0));
    free.ServerDate().Source().SetValue(EncodeDateTime(2026, 12, 2, 0, 0, 0, 0));
    TCloudModel& mine = localModel(other, 31, "Scenarios", 59, "Mine Elsewhere");
    mine.SetLocked(true);
    // The opposite case: the other session sees this lock under the plain user ID, as one of the
    // same user held elsewhere, and here it must become this session's own -1.
    mine.SetLockID(MergeUser);

    localModel(cloud, 31, "Scenarios", 58, "Free").SetRenamed(true);
    // The other mirror doesn't hold this model, and it isn't marked as made here, so the merge
    // removes it.
    localModel(cloud, 31, "Scenarios", 61, "Gone There");
    cloud.UpdateFromManifest(other);

    TCloudModel& shownHeld = *cloud.Farms().GetModelByID(57);
    EXPECT_TRUE(shownHeld.Locked());
    // The lock now carries the real user ID and the name set on this mirror, while LockedByMe
    // stays false: same user, different session.
    EXPECT_EQ(shownHeld.LockID(), MergeUser);
    EXPECT_EQ(shownHeld.LockName(), "Anna Brook");
    EXPECT_FALSE(shownHeld.LockedByMe());
    EXPECT_EQ(cloud.Farms().GetModelByID(59)->LockID(), -1);
    TCloudModel& moved = *cloud.Farms().GetModelByID(58);
    EXPECT_EQ(moved.Folder()->Name(), "Review");
    EXPECT_EQ(moved.Name(), "Free");  // renamed here: the local name, which equals it
    EXPECT_EQ(moved.ServerDate().Source().Value(), EncodeDateTime(2026, 12, 2, 0, 0, 0, 0));
    // This lookup would create an empty version if the merge had brought none, so the real proof
    // lies in the values checked after it.
    TCloudFile& merged = *moved.Files().FindOrCreateByFileName("000000000058");
    EXPECT_EQ(merged.ModifiedName(), "Anna Brook");
    EXPECT_EQ(merged.MonthCode(), 9);
    EXPECT_EQ(merged.StatusID(), 4);
    EXPECT_EQ(merged.FileDate().Current().Value(), EncodeDateTime(2026, 12, 3, 0, 0, 0, 0));
    // The test sets no price date in the other mirror; the value expected here matches the dates
    // given to the version itself.
    EXPECT_EQ(merged.PriceDate().Current().Value(), EncodeDateTime(2026, 12, 3, 0, 0, 0, 0));
    EXPECT_EQ(cloud.Farms().GetModelByID(61), nullptr);
}

}  // namespace
}  // namespace verdane::test
