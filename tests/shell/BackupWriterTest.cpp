/*
 * Tests the periodic backup of the open farms and its restoring. A tick is a direct call of the
 * writer's timer handler; the writer takes the farms from the root, adds a .bak file and its
 * record to the recovery list, and switches the recording timer off and on around the work. The
 * clock is overridden, which fixes the file names and captions that the tests compare. Restoring
 * reads a listed backup into a fresh root, whose farms are then compared with the originals as
 * JSON or as tagged bytes.
 */
#include "shell/BackupWriter.h"

#include "../herd/MobTestSupport.h"
#include "Common/VerdanePersist.h"
#include "farm/AutoBackup.h"
#include "farm/OpenFarmList.h"
#include "herd/CalvingIn.h"
#include "herd/CalvingOut.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "shell/URecovery.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The farm's JSON without lifetime identities: the tagged form does not keep those of farm units,
// which every read makes anew.
std::string jsonWithoutIdentities(TFarm& farm) {
    // The pattern relies on one space after the colon, as in "gUID": "abc", which becomes "gUID":
    // "". The key itself stays, so a copy that lost it would still differ. Being static, the
    // expression is built once for the repeated calls.
    static const std::regex identity("\"gUID\": \"[^\"]*\"");
    return std::regex_replace(farm.ToJSON(), identity, "\"gUID\": \"\"");
}

// The farm in the tagged form.
std::vector<std::uint8_t> taggedBytes(TFarm& farm) {
    MemoryStream s;
    farm.WriteStream2(s);
    return s.Bytes();
}

namespace fs = std::filesystem;
using verdane::testing::ScratchFolder;

// What the backup timer saw each time it was switched: on or off, and whether the backing-up
// flag and the root's suppression were in force at that moment.
struct TimerSwitch {
    bool enabled;
    bool backingUp;
    bool suppressed;
    bool operator==(const TimerSwitch&) const = default;
};

// The window's backup timer: it records each switch; a tick is the test's call of the handler.
class RecordingTimer : public ChangeTimer {
public:
    explicit RecordingTimer(TFarmData& root) : m_root(root) {}
    bool Enabled() const override { return m_enabled; }
    // A call that sets the state the timer already has is recorded too, so the list shows the
    // calls in order and not just the changes. The two flags are read inside the call, which is
    // what tells whether the writer had raised them by then.
    void SetEnabled(bool enabled) override {
        m_enabled = enabled;
        switches.push_back({enabled, AutoBackupInProgress(), m_root.Suppressed()});
    }
    int Interval() const override { return 300000; }
    void SetInterval(int) override {}
    void SetOnTimer(TickEvent) override {}
    std::vector<TimerSwitch> switches;

private:
    TFarmData& m_root;
    bool m_enabled = true;
};

// Two farms opened from a file into a root (as a group file or a restored backup opens them),
// a backup folder in a scratch folder, the backup timer, and an application whose activity the
// test sets.
class BackupWriterTest : public ::testing::Test {
protected:
    // One farm is marked saved and the other unsaved, so a backup that altered the marks would
    // show in either direction.
    BackupWriterTest() {
        hill.SetSaved(true);
        dale.SetSaved(false);
    }

    void tick() { writer.tmrBackupTimer(); }
    // Counts regular files alone, so a folder whose name ends in .bak is not taken for a backup;
    // the failed write test depends on this. A backup folder that does not exist yet counts as 0.
    int backupsOnDisk() const {
        if (!fs::exists(backupDir)) return 0;
        int n = 0;
        for (const auto& entry : fs::directory_iterator(backupDir))
            n += entry.path().extension() == ".bak" && entry.is_regular_file() ? 1 : 0;
        return n;
    }
    // Lists whatever lies in the folder, subfolders and leftover temporary files included. The
    // order is that of the directory iterator, which is unspecified, so compare it directly only
    // where one entry is expected. The folder must exist, or the iterator throws.
    std::vector<std::string> namesOnDisk() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(backupDir))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // The members are initialised in this order and depend on it: the scratch folder comes before
    // the backup path and the farms' file, the root before the farms, and the writer last, since
    // it takes the root, the recovery list and the timer.
    ScratchSettings settings;
    ScratchFolder folder;
    std::string backupDir = folder / "Backup";
    ClockOverride now{EncodeDateTime(2020, 3, 5, 14, 7, 0, 0)};
    TFarmData root{nullptr};
    // The comma expression first loads both farms into the root and then binds the first of them.
    // The next member can take farm 1 only because this initialiser has already run.
    TFarm& hill = (root.Farms().LoadFromFile(openFile()), *root.Farms().GetFarm(0));
    TFarm& dale = *root.Farms().GetFarm(1);
    RecordingTimer timer{root};
    TRecovery recovery{backupDir};
    bool active = true;
    // The activity is asked through the lambda at the time of a tick, so a test can change the
    // flag after the writer has been made.
    BackupWriter writer{root, recovery, timer, [this] { return active; }};

private:
    // The two farms as a file, made once for the fixture.
    std::string openFile() {
        // Runs while the fixture is still being constructed, so it may use the scratch folder but
        // none of the members declared after the farms. The farms are built in a root of their own
        // and reach the fixture's root through the file alone.
        TFarmData made{nullptr};
        for (const char* name : {"Hill", "Dale"}) {
            TFarm& farm = *made.AddFarm();
            farm.LoadDefaultLibraries();
            farm.SetName(name);
        }
        const std::string path = folder / "open.vdndg";
        made.Farms().SaveToZipFile2(path);
        return path;
    }
};

TEST_F(BackupWriterTest, TwoFarmsWrittenAndRestoredIntoAnEmptyRootGiveTheSameJSON) {
    tick();
    ASSERT_EQ(recovery.Count(), 1);
    // The name is an index digit followed by day, month, year, hour and minute: 0, then 05 03 20
    // 14 07 for 5 March 2020 at 14:07.
    EXPECT_EQ(recovery.GetFile(0).FileName(), "00503201407.bak");
    EXPECT_DOUBLE_EQ(recovery.GetFile(0).Date, Now());
    EXPECT_TRUE(writer.BackedUp());
    EXPECT_TRUE(timer.Enabled());
    EXPECT_TRUE(hill.Saved());
    EXPECT_FALSE(dale.Saved());

    TFarmData restored{nullptr};
    RestoreBackup(restored, recovery.GetFile(0));
    ASSERT_EQ(restored.Farms().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        TFarm& farm = *root.Farms().GetFarm(i);
        TFarm& copy = *restored.Farms().GetFarm(i);
        // Compared whole, not by EXPECT_EQ: a diff of two long farms takes a minute to print.
        EXPECT_TRUE(jsonWithoutIdentities(copy) == jsonWithoutIdentities(farm)) << farm.Name();
    }
    EXPECT_FALSE(restored.Suspended());
}

TEST_F(BackupWriterTest, TheTimerIsOffWhileTheFlagAndSuppressionHoldAndBackAfterBoth) {
    tick();
    // Both entries have the flags down: the timer goes off before the backing-up flag and the
    // suppression are raised, and comes on again after both are lowered. Any other order would put
    // a true in one of the entries.
    EXPECT_EQ(timer.switches,
              (std::vector<TimerSwitch>{{false, false, false}, {true, false, false}}));
    EXPECT_EQ(recovery.Count(), 1);
}

TEST_F(BackupWriterTest, ADairyMobsCalvingRecordsAreInTheBackupAsInMemory) {
    auto* enterprise = static_cast<TEnterprise*>(hill.Plan()->Enterprises().AddItem());
    auto* mob = static_cast<TDairy*>(enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
    const auto day = [](int month, int d) {
        return static_cast<std::int32_t>(EncodeDate(2020, month, d));
    };
    TCalvingRecordList& records = mob->CalvingOut().GetByYear(2020).Records();
    records.FindOrCreateByDaySex(day(8, 1), true)->NumModel = 5;
    records.FindOrCreateByDaySex(day(8, 2), false)->NumActual().SetValue(3);
    mob->CalvingIn().FindOrCreateByDay(day(8, 1)).Sources().FindOrCreatebyMob(mob).NumModel = 5;
    mob->CalvingIn().FindOrCreateByDay(day(8, 3)).NumActual().SetValue(4);
    // Taken before the tick, so it serves twice: to show that writing the backup left the farm in
    // memory alone, and as the measure for the restored copy.
    const std::string before = jsonWithoutIdentities(hill);

    tick();
    ASSERT_EQ(recovery.Count(), 1);
    // The count is checked before the lookup that follows, because that lookup would create a
    // missing record and hide the loss.
    EXPECT_EQ(records.Count(), 2);
    EXPECT_EQ(records.FindOrCreateByDaySex(day(8, 1), true)->NumModel, 5);
    EXPECT_EQ(mob->CalvingIn().Count(), 2);
    EXPECT_TRUE(jsonWithoutIdentities(hill) == before);

    TFarmData restored{nullptr};
    RestoreBackup(restored, recovery.GetFile(0));
    TFarm& copy = *restored.Farms().GetFarm(0);
    EXPECT_TRUE(jsonWithoutIdentities(copy) == before);
    EXPECT_EQ(taggedBytes(copy), taggedBytes(hill));
}

TEST_F(BackupWriterTest, TicksWithoutAChangeWriteOneBackupAndAChangeAnother) {
    tick();
    tick();
    EXPECT_EQ(recovery.Count(), 1);
    // Stands for a change of a farm. Without it the second tick found the backup still current and
    // wrote nothing.
    writer.SetBackedUp(false);
    // The clock counts in days, so 5.0 / 1440 is five minutes.
    now.Advance(5.0 / 1440);
    tick();
    EXPECT_EQ(recovery.Count(), 2);
    EXPECT_EQ(recovery.MostRecent()->Index, 1);
    EXPECT_EQ(backupsOnDisk(), 2);
}

TEST_F(BackupWriterTest, NothingIsWrittenUnlessEveryConditionHolds) {
    struct Row {
        const char* name;
        bool active;
        bool autoBackup;
        bool backedUp;
        bool farmOpen;
    };
    // Each row breaks exactly one of the four conditions and keeps the other three, so a backup
    // written in a row points to the check that failed.
    const Row rows[] = {{"another application is in front", false, true, false, true},
                        {"setting AutoBackup off", true, false, false, true},
                        {"no change since the last backup", true, true, true, true},
                        {"no farm open", true, true, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TFarmData empty{nullptr};
        TFarmData& used = row.farmOpen ? root : empty;
        bool isActive = row.active;
        BackupWriter rowWriter(used, recovery, timer, [&isActive] { return isActive; });
        VerdanePersist().SetAsBool("AutoBackup", row.autoBackup);
        rowWriter.SetBackedUp(row.backedUp);
        rowWriter.tmrBackupTimer();
        EXPECT_EQ(recovery.Count(), 0);
        // A skipped tick must leave the mark as it was. Were it set here, the change would count
        // as backed up and later ticks would skip it too.
        EXPECT_EQ(rowWriter.BackedUp(), row.backedUp);
        EXPECT_TRUE(timer.Enabled());
        VerdanePersist().SetAsBool("AutoBackup", true);
    }
    EXPECT_EQ(backupsOnDisk(), 0);
}

TEST_F(BackupWriterTest, AnInactiveApplicationWritesAtItsFirstTickWhileActive) {
    active = false;
    tick();
    tick();
    EXPECT_EQ(recovery.Count(), 0);
    active = true;
    tick();
    EXPECT_EQ(recovery.Count(), 1);
}

TEST_F(BackupWriterTest, AFailedWriteLeavesNoRecordNoFileAndTriesAgainAtTheNextTick) {
    // The backup's own name taken by a folder: the finished file cannot be put in place.
    fs::create_directories(backupDir + "/00503201407.bak");
    EXPECT_THROW(writer.tmrBackupTimer(), FileError);
    EXPECT_EQ(recovery.Count(), 0);
    EXPECT_FALSE(writer.BackedUp());
    EXPECT_TRUE(timer.Enabled());
    EXPECT_FALSE(AutoBackupInProgress());
    EXPECT_FALSE(root.Suppressed());
    // The one entry is the folder made above, so the failed write left no temporary file beside
    // it.
    EXPECT_EQ(namesOnDisk(), (std::vector<std::string>{"00503201407.bak"}));

    now.Advance(5.0 / 1440);
    tick();
    ASSERT_EQ(recovery.Count(), 1);
    // The index digit is 0 again because the failed attempt added no record; the minutes have
    // moved from 07 to 12, so the name no longer meets the folder.
    EXPECT_EQ(recovery.GetFile(0).FileName(), "00503201412.bak");
    EXPECT_TRUE(writer.BackedUp());
    EXPECT_EQ(backupsOnDisk(), 1);
}

// The writer puts the timer back to the state it found. If it simply switched the timer on after
// its work, this last backup would start the ticks again.
TEST_F(BackupWriterTest, AStoppedTimerStaysStoppedAfterTheLastBackupAtShutDown) {
    timer.SetEnabled(false);
    writer.tmrBackupTimer();
    EXPECT_EQ(recovery.Count(), 1);
    EXPECT_FALSE(timer.Enabled());
}

TEST_F(BackupWriterTest, TheRestoreMenuListsBackupsNewestFirstByTheirCaption) {
    tick();
    writer.SetBackedUp(false);
    now.Set(EncodeDateTime(2020, 3, 6, 9, 30, 0, 0));
    tick();
    EXPECT_EQ(RestoreMenuEntries(recovery),
              (std::vector<RestoreMenuEntry>{{"Fri 06 Mar 20 09:30 am", "10603200930.bak"},
                                             {"Thu 05 Mar 20 02:07 pm", "00503201407.bak"}}));
    // The list runs from newest to oldest, so the older backup is at position 1 although its name
    // starts with index 0. The digit in the name is not the list position.
    EXPECT_EQ(recovery.findFile("00503201407.bak"), &recovery.GetFile(1));
    EXPECT_EQ(recovery.findFile("20503201407.bak"), nullptr);
}

// The refusal is a text for the user, empty when restoring is allowed. One open farm has its own
// wording; 2 and 5 share the plural one.
TEST(RestoreBackup, IsRefusedWhileFarmsAreOpen) {
    EXPECT_EQ(RestoreRefusal(0), "");
    EXPECT_EQ(RestoreRefusal(1), "Close the current farm before restoring a backup.");
    EXPECT_EQ(RestoreRefusal(2), "Close all farms before restoring a backup.");
    EXPECT_EQ(RestoreRefusal(5), "Close all farms before restoring a backup.");
}

TEST_F(BackupWriterTest, ABrokenBackupRaisesTheFileErrorAndLeavesNoFarmOpen) {
    fs::create_directories(backupDir);
    std::ofstream(backupDir + "/10503201400.bak") << "not a zip file";
    // A new list is made because the file was put in the folder after the fixture's list had been
    // constructed. The broken file is still listed; its content fails when it is restored.
    TRecovery broken(backupDir);
    ASSERT_EQ(broken.Count(), 1);
    TFarmData restored{nullptr};
    EXPECT_THROW(RestoreBackup(restored, broken.GetFile(0)), FileError);
    EXPECT_EQ(restored.Farms().Count(), 0);
    EXPECT_FALSE(restored.Suspended());
}

}  // namespace
}  // namespace verdane::test
