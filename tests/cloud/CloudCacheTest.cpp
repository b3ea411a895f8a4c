/*
 * Works on real files below the fixture's scratch home to check where the cloud cache lives and
 * how it is stored, reset and purged. The connection supplies user, target and training flag, and
 * the cache derives its folder from them on first use, so they are set before Dir() is asked. The
 * stream tests write a record from one cache and read it into another to see whether the saved
 * folder still counts as its own. The tests of reset and purge fix the clock first, because folder
 * names and file ages depend on it.
 */
#include "cloud/CloudCache.h"

#include "CloudConnectFixture.h"
#include "Common/ProgramSwitches.h"
#include "cloud/CloudConnect.h"
#include "platform/rtl/MemoryStream.h"

#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace verdane::test {
namespace {

namespace fs = std::filesystem;

// Gives the entry (a link itself, not its target) a local modification time.
void setModified(const std::string& path, double localDay) {
    int year, month, day, hour, minute, second, millisecond;
    DecodeDateTime(localDay, year, month, day, hour, minute, second, millisecond);
    std::tm local{};
    // The C structure counts years from 1900 and months from 0, so December 2026 becomes 126 and
    // 11.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // With -1 mktime works out itself whether daylight saving applies; a fixed 0 would put summer
    // dates an hour off.
    local.tm_isdst = -1;
    const timespec times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

class CloudCacheTest : public CloudConnectFixture {
protected:
    // The cache gets its connection only here. connect is declared before cache and so is
    // destroyed after it.
    CloudCacheTest() : connect(nullptr) {
        connect.SetUserID(123);
        connect.SetTargetDB(0);
        cache.SetConnect(&connect);
    }
    std::string caches() const { return m_folder / "home/data/Verdane/Caches"; }

    TCloudConnect connect;
    TCloudCache cache{nullptr};
};

TEST_F(CloudCacheTest, TheFolderNamesUserProductAndEnvironment) {
    struct Row {
        const char* name;
        std::int32_t target;
        bool isTraining;
        const char* folder;
    };
    // P stands for targets 0 and 1, T for 2 and 3, and another target gets no letter. Training
    // puts LOCAL in place of the user number and leaves the letter out, although its target 2
    // would give T.
    const Row rows[] = {{"production", 0, false, "123DP"},  {"staging", 1, false, "123DP"},
                        {"test", 2, false, "123DT"},        {"local", 3, false, "123DT"},
                        {"other target", 7, false, "123D"}, {"training", 2, true, "LOCALD"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs a fresh pair, since a cache keeps the first folder it worked out.
        TCloudConnect own(nullptr);
        own.SetUserID(123);
        own.SetTargetDB(row.target);
        own.SetTraining(row.isTraining);
        TCloudCache named(nullptr);
        named.SetConnect(&own);
        EXPECT_EQ(named.Dir(), caches() + "/" + row.folder);
        EXPECT_TRUE(fs::is_directory(named.Dir()));
        EXPECT_EQ(named.ArchiveDir(), named.Dir() + "/Archive");
        EXPECT_TRUE(fs::is_directory(named.ArchiveDir()));
    }
}

TEST_F(CloudCacheTest, AnOlderFolderWithoutTheLastLetterIsRenamedOnFirstUse) {
    // Written before the first call of Dir(), which does the renaming. Finding the same text
    // afterwards shows that the folder was moved and not made anew.
    m_folder.write("home/data/Verdane/Caches/123D/index.dat", "manifest");
    EXPECT_EQ(cache.Dir(), caches() + "/123DP");
    EXPECT_EQ(testing::readFile(caches() + "/123DP/index.dat"), "manifest");
    EXPECT_FALSE(fs::exists(caches() + "/123D"));
    // Worked out once: a later change of user keeps the folder.
    connect.SetUserID(456);
    EXPECT_EQ(cache.Dir(), caches() + "/123DP");
}

TEST_F(CloudCacheTest, AManifestIsValidInItsOwnFolderOrWhenWrittenPortable) {
    TCloudConnect other(nullptr);
    other.SetUserID(77);
    TCloudCache elsewhere(nullptr);
    elsewhere.SetConnect(&other);
    for (const bool isDiagnostic : {false, true}) {
        SCOPED_TRACE(isDiagnostic ? "diagnostic" : "plain");
        const ProgramSwitchGuard diagnostic(TProgramSwitch::Diagnostic, isDiagnostic);
        MemoryStream written;
        elsewhere.WriteStream2(written);
        EXPECT_EQ(elsewhere.SavedDir(), caches() + "/77DP");
        EXPECT_EQ(elsewhere.Portable(), isDiagnostic);
        EXPECT_TRUE(elsewhere.Valid());

        // The record copied into user 123's folder.
        TCloudCache copied(nullptr);
        copied.SetConnect(&connect);
        written.Seek(0);
        copied.ReadStream2(written);
        EXPECT_EQ(copied.SavedDir(), caches() + "/77DP");
        // The record names 77DP while the reader's own folder is 123DP, so only the portable flag
        // can make it valid.
        EXPECT_EQ(copied.Valid(), isDiagnostic);
    }
}

TEST_F(CloudCacheTest, TheLegacyBodyIsTheFolderThenTheFlag) {
    // The stale value shows that writing takes the folder from Dir() and not from what was saved
    // before.
    cache.SetSavedDir("stale");
    MemoryStream written;
    cache.WriteStream(written);
    EXPECT_EQ(cache.SavedDir(), cache.Dir());
    TCloudCache read(nullptr);
    read.SetConnect(&connect);
    written.Seek(0);
    read.ReadStream(written);
    EXPECT_EQ(read.SavedDir(), cache.Dir());
    EXPECT_FALSE(read.Portable());
    EXPECT_TRUE(read.Valid());
    EXPECT_EQ(written.Position(), written.Size());
}

TEST_F(CloudCacheTest, ResetsInOneMinuteSetTheFolderAsideUnderFreeNames) {
    const ClockOverride clock(EncodeDateTime(2026, 12, 14, 1, 30, 20, 0));
    m_folder.write("home/data/Verdane/Caches/123DP/index.dat", "first");
    cache.Reset();
    EXPECT_EQ(testing::readFile(caches() + "/123DP-14Dec26-0130/index.dat"), "first");
    EXPECT_TRUE(fs::is_empty(caches() + "/123DP"));
    m_folder.write("home/data/Verdane/Caches/123DP/index.dat", "second");
    // The clock has not moved, so the name ending in 0130 is taken and this folder gets an A after
    // it.
    cache.Reset();
    EXPECT_EQ(testing::readFile(caches() + "/123DP-14Dec26-0130A/index.dat"), "second");
    EXPECT_EQ(testing::readFile(caches() + "/123DP-14Dec26-0130/index.dat"), "first");
    EXPECT_TRUE(fs::is_directory(caches() + "/123DP"));
}

TEST_F(CloudCacheTest, PurgingDeletesOnlyArchiveFilesMoreThanSixAverageMonthsAway) {
    const double now = EncodeDateTime(2026, 12, 14, 12, 0, 0, 0);
    const ClockOverride clock(now);
    const std::string archive = cache.ArchiveDir();
    struct Row {
        const char* name;
        double ageDays;
        bool isKept;
    };
    // Whole months of 30.4375 days fit these rows: 212 days are 6.97 months, count as 6 and stay,
    // while 214 days are 7.03, count as 7 and go. The distance counts in both directions, so a
    // file dated 214 days ahead goes too.
    const Row rows[] = {{"a.updated", 200, true},
                        {"b.purged", 212, true},
                        {"c.deleted", 214, false},
                        {"d.disappeared", 400, false},
                        {"e.future", -214, false}};
    for (const Row& row : rows) {
        // The temporary stream closes at the end of this statement, so its write cannot renew the
        // time set next.
        std::ofstream(archive + "/" + row.name) << "x";
        setModified(archive + "/" + row.name, now - row.ageDays);
    }
    // An old link in the archive to a file outside it: the link may go, the file never.
    const std::string outside = m_folder.write("outside/keep.vdnd", "farm");
    // The target is as old as the link, so its age is not what keeps it.
    setModified(outside, now - 400);
    fs::create_symlink(outside, archive + "/link.updated");
    setModified(archive + "/link.updated", now - 400);
    // An old sub-folder is not a file of the archive.
    fs::create_directory(archive + "/old");
    setModified(archive + "/old", now - 400);

    cache.PurgeArchive();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fs::exists(archive + "/" + row.name), row.isKept);
    }
    // is_symlink looks at the link itself, where fs::exists would follow it.
    EXPECT_FALSE(fs::is_symlink(archive + "/link.updated"));
    EXPECT_EQ(testing::readFile(outside), "farm");
    EXPECT_TRUE(fs::is_directory(archive + "/old"));
}

TEST_F(CloudCacheTest, AnArchiveThatIsALinkOutOfTheCacheIsNotPurged) {
    const double now = EncodeDateTime(2026, 12, 14, 12, 0, 0, 0);
    const ClockOverride clock(now);
    const std::string outside = m_folder.write("outside/old.vdnd", "farm");
    setModified(outside, now - 400);
    fs::create_directories(cache.Dir());
    // ArchiveDir() is not called before this, as it would make a real folder where the link has to
    // go.
    fs::create_directory_symlink(m_folder / "outside", cache.Dir() + "/Archive");
    cache.PurgeArchive();
    EXPECT_EQ(testing::readFile(outside), "farm");
}

}  // namespace
}  // namespace verdane::test
