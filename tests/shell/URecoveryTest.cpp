#include "shell/URecovery.h"

#include "../platform/ScratchFolder.h"
#include "Common/ProductInfo.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

namespace fs = std::filesystem;
using verdane::testing::EnvironmentGuard;
using verdane::testing::ScratchFolder;

// The backup folder of a product whose per-user folders lie in a scratch home, at a fixed clock.
class RecoveryTest : public ::testing::Test {
protected:
    RecoveryTest() { fs::create_directories(backupDir); }

    std::vector<std::string> filesOnDisk() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(backupDir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // A backup made by AddFile a minute after the previous one, written as an empty file.
    TRecoveryFile& addWritten(TRecovery& recovery) {
        clock.Advance(1.0 / 1440);
        TRecoveryFile& file = recovery.AddFile();
        file.Date = Now();
        std::ofstream(file.FileNameWithDir()) << "";
        return file;
    }

    // Writes an empty file of that name into the backup folder.
    std::string inFolder(const std::string& name, const std::string& bytes) const {
        const std::string path = backupDir + "/" + name;
        std::ofstream(path) << bytes;
        return path;
    }

    ScratchFolder home;
    EnvironmentGuard homeVariable{"HOME", home.path()};
    EnvironmentGuard config{"XDG_CONFIG_HOME", home / "config"};
    EnvironmentGuard data{"XDG_DATA_HOME", home / "data"};
    TProductInfo product;
    std::string backupDir = product.BackupDir();
    ClockOverride clock{EncodeDateTime(2020, 3, 5, 14, 7, 0, 0)};
};

TEST_F(RecoveryTest, FirstBackupInAnEmptyFolderIsIndexZeroNamedAndCaptionedByItsTime) {
    TRecovery recovery(backupDir);
    EXPECT_FALSE(recovery.Any());
    EXPECT_EQ(recovery.MostRecent(), nullptr);
    TRecoveryFile& file = recovery.AddFile();
    EXPECT_EQ(file.Index, 0);
    EXPECT_EQ(file.FileName(), "00503201407.bak");
    EXPECT_EQ(file.Date, 0.0);
    EXPECT_EQ(file.FileNameWithDir(), backupDir + "/00503201407.bak");
    file.Date = Now();
    EXPECT_EQ(file.Caption(), "Thu 05 Mar 20 02:07 pm");
    EXPECT_EQ(recovery.Count(), 1);
    EXPECT_TRUE(filesOnDisk().empty());
}

TEST_F(RecoveryTest, IndexesRotateSoTheFifthInARowIsZeroAgain) {
    TRecovery recovery(backupDir);
    std::vector<int> indexes;
    for (int i = 0; i < 6; ++i) indexes.push_back(addWritten(recovery).Index);
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(recovery.NextIndex(), 2);
    EXPECT_EQ(recovery.MostRecent()->FileName(), "10503201413.bak");
}

TEST_F(RecoveryTest, UpdatePrunesToFortyThinningOldHistoryAndKeepingTheFiveNewest) {
    struct Row {
        const char* name;
        std::vector<int> indexes;  // oldest first
        int removed;               // position, oldest first, of the one file that goes
    };
    std::vector<Row> rows;
    Row rotation{"indexes 0 to 3 in rotation", {}, 0};
    for (int i = 0; i < 41; ++i) rotation.indexes.push_back(i % 4);
    rows.push_back(rotation);
    Row rotationFromThree{"rotation starting at 3", {}, 1};
    for (int i = 0; i < 41; ++i) rotationFromThree.indexes.push_back((i + 3) % 4);
    rows.push_back(rotationFromThree);
    Row allThree{"every index 3", std::vector<int>(41, 3), 0};
    rows.push_back(allThree);
    Row onlyNewestThin{"only the five newest are not 3", std::vector<int>(41, 3), 0};
    for (int i = 36; i < 41; ++i) onlyNewestThin.indexes[static_cast<std::size_t>(i)] = 1;
    rows.push_back(onlyNewestThin);

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(backupDir);
        fs::create_directories(backupDir);
        TRecovery recovery(backupDir);
        std::vector<std::string> names;
        for (const int index : row.indexes) {
            TRecoveryFile& file = addWritten(recovery);
            file.Index = index;
            names.push_back(file.FileName());
        }
        recovery.Update();
        ASSERT_EQ(recovery.Count(), 40);
        std::set<std::string> expected(names.begin(), names.end());
        expected.erase(names[static_cast<std::size_t>(row.removed)]);
        std::set<std::string> listed;
        for (int i = 0; i < recovery.Count(); ++i) listed.insert(recovery.GetFile(i).FileName());
        EXPECT_EQ(listed, expected);
        const std::vector<std::string> onDisk = filesOnDisk();
        EXPECT_EQ(std::set<std::string>(onDisk.begin(), onDisk.end()), expected);
        for (int i = 1; i < recovery.Count(); ++i)
            EXPECT_GT(recovery.GetFile(i - 1).Date, recovery.GetFile(i).Date);
    }
}

TEST_F(RecoveryTest, UpdateCutsALongHistoryToFortyKeepingEveryFourthAmongTheOld) {
    TRecovery recovery(backupDir);
    for (int i = 0; i < 60; ++i) addWritten(recovery);
    recovery.Update();
    ASSERT_EQ(recovery.Count(), 40);
    // The 20 that went are the oldest non-3 files; the five newest are the last five made.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(recovery.GetFile(i).Index, (59 - i) % 4);
    int threes = 0;
    for (int i = 0; i < 40; ++i) threes += recovery.GetFile(i).Index == 3 ? 1 : 0;
    EXPECT_EQ(threes, 15);
    EXPECT_EQ(filesOnDisk().size(), 40u);
}

// The file's last-modified time set to a local wall-clock time.
void setModified(const std::string& path, int year, int month, int day, int hour, int minute) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    const auto moment = std::chrono::system_clock::from_time_t(std::mktime(&local));
    fs::last_write_time(path, std::chrono::file_clock::from_sys(moment));
}

TEST_F(RecoveryTest, LoadFilesListsBackupsByTheirTimeAndSkipsNamesWithoutAnIndex) {
    setModified(inFolder("20102201030.bak", ""), 2020, 2, 1, 10, 30);
    setModified(inFolder("30302201500.BAK", ""), 2020, 3, 3, 15, 0);
    inFolder("copy of 1.bak", "");
    inFolder("10101201200.bak.tmp", "");
    inFolder("notes.txt", "");
    fs::create_directories(backupDir + "/1folder.bak");

    TRecovery recovery(backupDir);
    ASSERT_EQ(recovery.Count(), 2);
    const TRecoveryFile& newest = *recovery.MostRecent();
    EXPECT_EQ(newest.FileName(), "30302201500.BAK");
    EXPECT_EQ(newest.Index, 3);
    EXPECT_EQ(newest.Caption(), "Tue 03 Mar 20 03:00 pm");
    EXPECT_EQ(recovery.GetFile(1).Index, 2);
    EXPECT_EQ(recovery.GetFile(1).Caption(), "Sat 01 Feb 20 10:30 am");
    EXPECT_EQ(recovery.NextIndex(), 0);

    const TRecovery missing(backupDir + "/none");
    EXPECT_EQ(missing.Count(), 0);
}

TEST_F(RecoveryTest, DeleteRemovesTheFileWhileClearAndTheDestructorLeaveFiles) {
    {
        TRecovery recovery(backupDir);
        addWritten(recovery);
        addWritten(recovery);
        const std::string gone = recovery.GetFile(0).FileName();
        recovery.Delete(0);
        EXPECT_EQ(recovery.Count(), 1);
        EXPECT_FALSE(fs::exists(backupDir + "/" + gone));
        fs::remove(recovery.GetFile(0).FileNameWithDir());
        recovery.Delete(0);  // already gone: silent
        EXPECT_EQ(recovery.Count(), 0);
        addWritten(recovery);
        recovery.Clear();
        EXPECT_EQ(recovery.Count(), 0);
        addWritten(recovery);
        EXPECT_THROW(recovery.GetFile(1), Error);
    }
    EXPECT_EQ(filesOnDisk().size(), 2u);
}

TEST_F(RecoveryTest, PruningRemovesALinkInTheBackupFolderNeverTheFileItPointsTo) {
    const std::string farmFile = home.write("farms/Hill.vdnd", "farm");
    fs::create_symlink(farmFile, backupDir + "/00101200800.bak");
    setModified(backupDir + "/00101200800.bak", 2020, 1, 1, 8, 0);
    TRecovery recovery(backupDir);
    ASSERT_EQ(recovery.Count(), 1);
    for (int i = 0; i < 40; ++i) addWritten(recovery);
    recovery.Update();
    EXPECT_EQ(recovery.Count(), 40);
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(backupDir + "/00101200800.bak")));
    EXPECT_EQ(verdane::testing::readFile(farmFile), "farm");
}

}  // namespace
}  // namespace verdane::test
