/*
 * Checks how a cloud model's file versions behave on disk and in memory, with the mirror fixture
 * supplying the farm, the cache and the clock. The fixture class adds one folder and one model,
 * and most tests reach the versions through that model's list, where the last entry counts as the
 * current one. Saving and loading pass a whole farm through the cache directory, while replaced or
 * purged copies go to the archive under an ending that tells why they left. The text test uses a
 * version that belongs to no list.
 */
#include "cloud/CloudFile.h"

#include "CloudMirrorFixture.h"
#include "Common/Calendar.h"
#include "cloud/CloudCache.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudFarm.h"
#include "cloud/CloudFarmList.h"
#include "cloud/CloudFolder.h"
#include "cloud/CloudModel.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "platform/clock/Clock.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Random.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

namespace fs = std::filesystem;

class CloudFileTest : public CloudMirrorFixture {
protected:
    CloudFileTest()
        : messages([this](const std::string& text) { shownMessages.push_back(text); }, [] {}) {
        // Region, district and model ID come back in the round-trip test, where the loaded farm
        // must report them as its own.
        cloudFarm->SetRegionID(4);
        cloudFarm->SetDistrictID(2);
        folder = cloudFarm->Folders().FindOrCreateByName("Scenarios");
        model = folder->Models().Add();
        model->SetID(4411);
        model->SetName("Plan");
    }
    // A file written at the fixture's "now", so that the archive's purge keeps it.
    static void touch(const std::string& path) {
        std::ofstream(path) << "x";
        const auto written = std::filesystem::file_time_type::clock::now();
        // This first time is the fallback: the later call takes an error_code, so a failure there
        // doesn't throw and leaves the file dated now.
        std::filesystem::last_write_time(path, written);
        std::error_code error;
        // The system clock's epoch is day 25569 in the day numbers Now() returns, so this is how
        // many days the machine's clock runs ahead of the fixture's. With the machine 10 days
        // ahead, ageDays is 10 and the file is dated 10 days back; a negative result moves it
        // forward.
        const double ageDays =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                    .count() /
                86400.0 +
            25569.0 - Now();
        std::filesystem::last_write_time(
            path,
            written - std::chrono::duration_cast<std::filesystem::file_time_type::duration>(
                          std::chrono::duration<double>(ageDays * 86400.0)),
            error);
    }

    TCloudFolder* folder = nullptr;
    TCloudModel* model = nullptr;
    // Declared before messages, whose callback appends here, so it is built earlier and destroyed
    // later.
    std::vector<std::string> shownMessages;
    NotifyHandler messages;
};

TEST_F(CloudFileTest, TheCurrentVersionIsTheLastAndAnEmptyListGetsOne) {
    TCloudFileList& files = model->Files();
    // First() only looks and leaves the list empty, whereas Current() below adds a version when
    // there is none and then keeps returning that one.
    EXPECT_EQ(files.First(), nullptr);
    TCloudFile* current = files.Current();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(files.Count(), 1);
    EXPECT_EQ(files.Current(), current);
    EXPECT_EQ(files.FindOrCreateByFileName("abc")->FileName(), "abc");
    EXPECT_EQ(files.Count(), 2);
    EXPECT_EQ(files.Current()->FileName(), "abc");
}

TEST_F(CloudFileTest, ArchivingTakesTheNextFreeNumber) {
    TCloudFile& file = *model->Files().Current();
    file.SetFileName("000111222333");
    touch(file.FilePath());
    // The plain archive name and number 1 are both taken, which leaves -2 as the next free one.
    touch(file.ArchivePath() + ".updated");
    touch(file.ArchivePath() + "-1.updated");
    file.ArchiveFile("updated");
    EXPECT_TRUE(fs::exists(file.ArchivePath() + "-2.updated"));
    EXPECT_FALSE(fs::exists(file.FilePath()));
    EXPECT_TRUE(file.NoFile());
}

TEST_F(CloudFileTest, PurgingNeverTouchesTheCurrentVersion) {
    TCloudFileList& files = model->Files();
    TCloudFile& only = *files.Current();
    // Marked for deletion, yet as the sole entry it is also the last one and therefore current, so
    // the purge must pass over it.
    only.DeleteMe = true;
    files.PurgeFiles();
    EXPECT_EQ(files.Count(), 1);

    only.SetFileName("000000000001");
    touch(only.FilePath());
    // A marked version without a file name has no file to archive; the purge still has to drop it
    // from the list.
    TCloudFile& unnamed = *files.Add();
    unnamed.DeleteMe = true;
    TCloudFile& kept = *files.Add();
    kept.SetFileName("000000000003");
    TCloudFile& current = *files.Add();
    current.DeleteMe = true;
    // Four entries stand here: marked, marked, unmarked, marked. The first two go, the third stays
    // for want of a mark and the fourth because it is last.
    files.PurgeFiles();
    ASSERT_EQ(files.Count(), 2);
    EXPECT_EQ(files.GetFile(0), &kept);
    EXPECT_EQ(files.GetFile(1), &current);
    EXPECT_TRUE(fs::exists(cache.ArchiveDir() + "/000000000001.purged"));
}

TEST_F(CloudFileTest, ASmallFarmRoundTripsThroughTheCacheAndTakesTheCloudIdentity) {
    const RandSeedGuard seed(7);
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    farm.SetName("New Farm 3");
    TCloudFile& file = *model->Files().Current();
    ASSERT_TRUE(file.SaveToCache(farm, true));
    const std::string name = file.FileName();
    ASSERT_EQ(name.size(), 12u);
    // The name consists of digits from 0 to 8, so a 9 fails here just as a letter would.
    EXPECT_EQ(name.find_first_not_of("012345678"), std::string::npos) << name;
    EXPECT_TRUE(fs::is_regular_file(cache.Dir() + "/" + name));
    // Saving also rewrites the farm it is given: New Farm 3 gives way to the cloud farm's name,
    // and the scenario takes the model's name.
    EXPECT_EQ(farm.Name(), "Hill");
    EXPECT_EQ(farm.ScenarioName(), "Plan");
    EXPECT_EQ(file.ModifiedName(), "Jo Bloggs");
    EXPECT_EQ(file.ModifiedInitials(), "JB");
    EXPECT_FALSE(file.ModifiedDate().IsZero());
    EXPECT_GT(file.FileModDateUTC13(), 0.0);
    EXPECT_DOUBLE_EQ(file.FileDate().Source().Value(), file.FileModDateUTC13());
    EXPECT_TRUE(file.Updated());

    // A second save moves the first copy to the archive.
    ASSERT_TRUE(file.SaveToCache(farm, false));
    // The name is reused, so the earlier copy has to leave the cache directory before the new one
    // can take its place.
    EXPECT_EQ(file.FileName(), name);
    EXPECT_TRUE(fs::exists(cache.ArchiveDir() + "/" + name + ".updated"));

    // Loading into a separate farm shows that the name and cloud identity come from the load and
    // not from the object that was saved.
    TFarmData other(nullptr);
    TFarm& opened = *other.AddFarm();
    ASSERT_TRUE(file.LoadFromCache(opened, true));
    EXPECT_EQ(opened.Name(), "Hill");
    EXPECT_EQ(opened.FileName(), "Hill | Plan");
    EXPECT_TRUE(opened.Saved());
    EXPECT_EQ(opened.Cloud().FarmID(), 31);
    EXPECT_EQ(opened.Cloud().ModelID(), 4411);
    EXPECT_EQ(opened.Cloud().Model(), model);
    EXPECT_TRUE(opened.Cloud().IsCloud());
    EXPECT_EQ(opened.Context().Region(), 4);
    EXPECT_EQ(opened.Context().District(), 2);
    EXPECT_TRUE(model->LockedByMe());
    other.CloseAll();
}

TEST_F(CloudFileTest, ALongTermFarmIsRefusedByAMonitoringModel) {
    model->SetIsMonitoring(true);
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    farm.General().SetLongTerm(true);
    TCloudFile& file = *model->Files().Current();
    EXPECT_FALSE(file.SaveToCache(farm, true));
    EXPECT_EQ(shownMessages,
              std::vector<std::string>{"Can't save a long-term file into Monitoring."});
    // The refusal comes before a file name is given, so the version stays unnamed and the load
    // below has nothing to open.
    EXPECT_TRUE(file.FileName().empty());
    EXPECT_FALSE(file.LoadFromCache(farm, false));
}

TEST_F(CloudFileTest, StatusAndDateTexts) {
    TCloudFile file(nullptr);
    struct Row {
        std::int32_t status;
        const char* shortText;
        const char* longText;
    };
    const Row rows[] = {{0, "Farmer", "Ready for update."},
                        {11, "Consultant", "Ready for review."},
                        {12, "Reviewed", "Reviewed."},
                        {3, "", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        file.SetStatusID(row.status);
        // A month code of 0 blanks the long text whatever the status, while the short text depends
        // on the status alone.
        file.SetMonthCode(0);
        EXPECT_EQ(file.StatusAsString(), row.shortText);
        EXPECT_EQ(file.StatusAsString1(), "");
        file.SetMonthCode(202612);
        EXPECT_EQ(file.StatusAsString1(), row.longText);
    }
    EXPECT_EQ(file.MonthAsString(), "December 2026");
    EXPECT_EQ(file.MonthAsString1(), "Dec 26");
    // Month codes are year times 100 plus month, so 202613 asks for month 13 and yields an empty
    // text.
    file.SetMonthCode(202613);
    EXPECT_EQ(file.MonthAsString(), "");
    file.SetModifiedName("Smith & Co");
    EXPECT_EQ(file.ModifiedName1(), "Smith && Co");
    EXPECT_EQ(file.ModifiedAsString(), "S&C");
    EXPECT_EQ(file.ModifiedAsString1(), "");
    file.SetNoteHeader("  Jo  ");
    EXPECT_EQ(file.NoteCaption(), "Jo");
}

}  // namespace
}  // namespace verdane::test
