/*
 * Drives the action log against a scratch home folder and a clock set by hand, then reads back the
 * day files and the short list of recent lines. The fixture redirects the settings folders and the
 * executable path before a log is made, so the path and time stamp of a line are known exactly.
 * The session digits are random, so the expected lines take them from the log under test. Further
 * tests cover blocked folders, exceptions, the offline mark, the undo log as a source of lines,
 * and the process's random generator, which must stay untouched.
 */
#include "farm/ActionLog.h"

#include "../platform/ScratchFolder.h"
#include "Common/UndoLog.h"
#include "FarmTestSupport.h"
#include "farm/CloudStateAccess.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "platform/clock/Clock.h"
#include "platform/folders/Executable.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::EnvironmentGuard;
using verdane::testing::readFile;
using verdane::testing::ScratchFolder;

// The settings folders of a scratch HOME, an executable without an "ini" folder beside it, and
// the clock at 5 March 2020 14:07.
class ActionLogTest : public ::testing::Test {
protected:
    ActionLogTest()
        : m_home("HOME", m_folder / "home"),
          m_config("XDG_CONFIG_HOME", m_folder / "home/config"),
          m_data("XDG_DATA_HOME", m_folder / "home/data"),
          m_executable(m_folder.makeFolder("exe") + "/VerdaneDairy", {8, 0, 2, 11}),
          m_clock(EncodeDateTime(2020, 3, 5, 14, 7, 30, 0)) {
        m_folder.makeFolder("home/config");
    }

    // Where the logs go without an "ini" folder beside the executable.
    std::string logs() const { return m_folder / "home/config/Verdane/Logs"; }
    // A missing file gives an empty list, just as an empty file does. Text after the last line
    // break is not returned but fails the check below: for two lines of one letter each, start
    // moves from 0 to 2 to 4 and ends at the size of the text.
    std::vector<std::string> linesOf(const std::string& path) const {
        std::vector<std::string> lines;
        const std::optional<std::string> text = readFile(path);
        if (!text) return lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text->substr(start, end - start));
        EXPECT_EQ(start, text->size()) << "the last line ends with a line break";
        return lines;
    }

    // The folder comes first since the members below build their paths from it; members are
    // destroyed in reverse order, so it also outlives them.
    ScratchFolder m_folder;
    EnvironmentGuard m_home;
    EnvironmentGuard m_config;
    EnvironmentGuard m_data;
    ExecutableOverride m_executable;
    ClockOverride m_clock;
};

TEST_F(ActionLogTest, ALineGoesToTheDaysFileWithTheTimeTheUserAndTheSessionDigits) {
    TActionLog log;
    // The ID carries its own leading space, which is why the expected lines join it directly to
    // the 0 before it.
    EXPECT_TRUE(std::regex_match(log.SessionID(), std::regex(" [0-9]{4}")));
    log.LogToFile("Open Local");
    // The clock goes from 14:07:30 to 14:08:30; seconds are left out of the stamp.
    m_clock.Advance(EncodeTime(0, 1, 0, 0));
    log.LogToFile("File Save");
    EXPECT_EQ(linesOf(logs() + "/2020/20200305D.txt"),
              (std::vector<std::string>{"05 Mar 20 14:07 0" + log.SessionID() + " Open Local",
                                        "05 Mar 20 14:08 0" + log.SessionID() + " File Save"}));
}

TEST_F(ActionLogTest, TheFirstLineOfADayOrAYearStartsItsOwnFileAndFolder) {
    TActionLog log;
    m_clock.Set(EncodeDateTime(2020, 12, 31, 23, 59, 0, 0));
    log.LogToFile("late");
    // The same log object crosses midnight and the year's end, so the folder and file must be
    // worked out afresh for each line.
    m_clock.Set(EncodeDateTime(2021, 1, 1, 0, 0, 10, 0));
    log.LogToFile("early");
    m_clock.Set(EncodeDateTime(2021, 1, 2, 0, 0, 0, 0));
    log.LogToFile("next day");
    const std::string digits = log.SessionID();
    EXPECT_EQ(linesOf(logs() + "/2020/20201231D.txt"),
              std::vector<std::string>{"31 Dec 20 23:59 0" + digits + " late"});
    EXPECT_EQ(linesOf(logs() + "/2021/20210101D.txt"),
              std::vector<std::string>{"01 Jan 21 00:00 0" + digits + " early"});
    EXPECT_EQ(linesOf(logs() + "/2021/20210102D.txt"),
              std::vector<std::string>{"02 Jan 21 00:00 0" + digits + " next day"});
}

TEST_F(ActionLogTest, AnIniFolderBesideTheExecutableTakesTheLogs) {
    // The folder is made before the log is created; the check at the end shows that the usual
    // place then gets nothing at all.
    const std::string ini = m_folder.makeFolder("exe/ini");
    TActionLog log;
    log.LogToFile("Show Help");
    EXPECT_EQ(linesOf(ini + "/Logs/2020/20200305D.txt").size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(logs()));
}

TEST_F(ActionLogTest, LinesWrittenOfflineAfterTheCloudIsAttachedAreMarked) {
    TActionLog log;
    // UserID stays 0, as in the lines of a log without a cloud, so the mark is the only difference
    // between the two prefixes.
    struct OfflineCloud : CloudStateAccess {
        std::string UserName() const override { return {}; }
        std::int32_t UserID() const override { return 0; }
        bool Offline() const override { return true; }
    } cloud;
    log.LogToFile("before");
    log.SetCloud(&cloud);
    log.LogToFile("after");
    EXPECT_EQ(
        linesOf(logs() + "/2020/20200305D.txt"),
        (std::vector<std::string>{"05 Mar 20 14:07 0" + log.SessionID() + " before",
                                  "05 Mar 20 14:07 0" + log.SessionID() + " [Offline] after"}));
}

TEST_F(ActionLogTest, TheLastThreeLinesAreKeptNewestFirst) {
    TActionLog log;
    // Positions 1 to 3 are the valid ones; 0 and 4 give an empty string, as does a position not
    // yet filled.
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(log.GetRecentLogItem(i), "");
    const std::string stamp = "05 Mar 20 14:07 0" + log.SessionID() + " ";
    log.LogToFile("one");
    EXPECT_EQ(log.GetRecentLogItem(1), stamp + "one");
    EXPECT_EQ(log.GetRecentLogItem(2), "");
    for (const char* text : {"two", "three", "four"}) log.LogToFile(text);
    EXPECT_EQ(log.GetRecentLogItem(1), stamp + "four");
    EXPECT_EQ(log.GetRecentLogItem(2), stamp + "three");
    EXPECT_EQ(log.GetRecentLogItem(3), stamp + "two");
    EXPECT_EQ(log.GetRecentLogItem(4), "");
}

TEST_F(ActionLogTest, AFolderThatCannotBeMadeDropsTheLineSilently) {
    std::vector<std::string> shown;
    const NotifyHandler notify([&shown](const std::string& text) { shown.push_back(text); }, [] {});
    TActionLog log;
    // This line gives the recent list one entry, against which the later losses are checked.
    log.LogToFile("kept");
    const std::string kept = log.GetRecentLogItem(1);
    // A file where next year's folder would go, and a day file that is a folder.
    m_folder.write("home/config/Verdane/Logs/2021", "not a folder");
    std::filesystem::create_directories(logs() + "/2020/20200306D.txt");
    m_clock.Set(EncodeDateTime(2021, 2, 1, 9, 0, 0, 0));
    EXPECT_NO_THROW(log.LogToFile("lost in 2021"));
    m_clock.Set(EncodeDateTime(2020, 3, 6, 9, 0, 0, 0));
    EXPECT_NO_THROW(log.LogToFile("lost on the 6th"));
    EXPECT_TRUE(shown.empty());
    // A line that could not be written is left out of the recent list too, so the first one is
    // still the newest.
    EXPECT_EQ(log.GetRecentLogItem(1), kept);
    EXPECT_EQ(log.GetRecentLogItem(2), "");
}

TEST_F(ActionLogTest, AnExceptionIsLoggedThenShownOnce) {
    std::vector<std::string> shown;
    const NotifyHandler notify([&shown](const std::string& text) { shown.push_back(text); }, [] {});
    TActionLog log;
    log.LogException(FileError("Unable to open this file (5999)"));
    EXPECT_EQ(shown, std::vector<std::string>{"Unable to open this file (5999)"});
    EXPECT_EQ(linesOf(logs() + "/2020/20200305D.txt"),
              std::vector<std::string>{"05 Mar 20 14:07 0" + log.SessionID() +
                                       " Unable to open this file (5999)"});
}

TEST_F(ActionLogTest, TheProcessRootLogsEveryRatifiedUndoEntry) {
    ScratchSettings settings;
    const FarmDataScope process;
    // Nothing is written to the log by hand here: ratifying the entry alone produces the line,
    // with its three parts joined into one sentence.
    UndoLog().Add("Edit", "Paddocks", "North");
    UndoLog().Ratify();
    TActionLog& log = process.root().ActionLog();
    EXPECT_EQ(log.GetRecentLogItem(1),
              "05 Mar 20 14:07 0" + log.SessionID() + " Edit Paddocks for North");
    EXPECT_EQ(linesOf(logs() + "/2020/20200305D.txt").size(), 1u);
}

// The digits have a generator of their own: the model's draws after the log was created are the
// ones they would have been without it.
TEST_F(ActionLogTest, ChoosingTheSessionDigitsLeavesTheProcessGeneratorAlone) {
    const RandSeedGuard seed(31101963u);
    const auto created = std::make_unique<TActionLog>();
    EXPECT_EQ(RandSeed(), 31101963u);
    std::vector<std::string> digits;
    // Each pass makes and drops a new log, so a draw from the shared generator would show in the
    // seed checked next.
    for (int i = 0; i < 20; ++i) digits.push_back(TActionLog().SessionID());
    EXPECT_EQ(RandSeed(), 31101963u);
    // Not one fixed number: twenty logs made in a row do not all share their digits.
    EXPECT_NE(std::count(digits.begin(), digits.end(), digits.front()), 20);
}

}  // namespace
}  // namespace verdane::test
