// Tarnwell run as a user runs it: its folders in a scratch home, the archives built here.
#include "../console/ProgramRun.h"
#include "TarBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tarnwell {
namespace {

namespace fs = std::filesystem;
using test::March5th2014Unix;
using test::sequenceFile;
using test::TarBuilder;
using test::unixTime;
using verdane::testing::readFile;
using verdane::testing::ScratchFolder;

std::string readingsAt(int unixDay, int hour, int minute, std::vector<std::int16_t> heights,
                       int version = 2) {
    std::vector<test::SequenceReading> readings;
    for (const std::int16_t h : heights) readings.push_back({-37.7, 175.3, 40, 2, h});
    return sequenceFile(version, unixTime(unixDay, hour, minute), u"Operator", readings);
}

// The home the program is started with (see ProgramCommand): roaming data under config, local
// data under data.
struct Home {
    ScratchFolder scratch;
    std::string home = scratch.makeFolder("home");
    std::string source = home + "/data/FarmworksPFS/FeedReader/Verdane";
    std::string output = home + "/config/Verdane/FeedReader";

    void addArchive(const std::string& name, const std::string& bytes) const {
        fs::create_directories(source);
        scratch.write("home/data/FarmworksPFS/FeedReader/Verdane/" + name, bytes);
    }
    std::vector<std::string> outputNames() const {
        std::vector<std::string> names;
        std::error_code error;
        for (fs::directory_iterator it(output, error), end; !error && it != end;
             it.increment(error))
            names.push_back(it->path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Every path under the scratch folder, so that a stray write anywhere shows.
    std::vector<std::string> everything() const {
        std::vector<std::string> paths;
        for (auto it = fs::recursive_directory_iterator(scratch.path());
             it != fs::recursive_directory_iterator(); ++it)
            paths.push_back(fs::relative(it->path(), scratch.path()).string());
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    verdane::test::ProgramRun run(const std::vector<std::string>& arguments = {}) const {
        return verdane::test::runProgram(scratch, arguments);
    }
};

std::string homeArchive() {
    return TarBuilder()
        .file("var/farm/Home/10/a", readingsAt(March5th2014Unix, 9, 0, {100, 125}))
        .file("var/farm/Home/10/b-header-only", readingsAt(March5th2014Unix + 3, 9, 0, {}))
        .file("var/farm/Home/9/a", readingsAt(March5th2014Unix, 9, 5, {80}))
        .file("var/farm/Home/9/b", readingsAt(March5th2014Unix + 1, 9, 5, {90}))
        .file("var/farm/Home/P2/a", readingsAt(March5th2014Unix, 9, 10, {12}, 1))
        // 23:30 UTC is still 5 March; the partial record after the reading is ignored.
        .file("var/farm/Home/P2/b", readingsAt(March5th2014Unix, 23, 30, {13}) + "\x01\x02\x03")
        .file("var/farm/Home/North, West/a", readingsAt(March5th2014Unix, 9, 20, {60}))
        .file("var/farm/Home/Back/a", readingsAt(March5th2014Unix + 1, 9, 20, {33}))
        .bytes();
}

TEST(TarnwellProgram, ConvertsEveryArchiveIntoOneFilePerFarmAndDay) {
    const Home home;
    home.addArchive("2014-03-05.tar.gz", homeArchive());
    home.addArchive(
        "2014-03-05b.tar.gz",
        TarBuilder().file("var/farm/Home/7/a", readingsAt(March5th2014Unix, 11, 0, {41})).bytes());
    const auto run = home.run();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(home.outputNames(),
              (std::vector<std::string>{"Home 05 Mar 14.csv", "Home 05 Mar 141.csv",
                                        "Home 06 Mar 14.csv"}));
    const auto reference =
        readFile(std::string(VERDANE_TEST_DATA) + "/tarnwell/home-05-mar-14.csv");
    ASSERT_TRUE(reference);
    EXPECT_EQ(*readFile(home.output + "/Home 05 Mar 14.csv"), *reference);
    EXPECT_EQ(*readFile(home.output + "/Home 05 Mar 141.csv"), "7,41.0\r\n");
    EXPECT_EQ(*readFile(home.output + "/Home 06 Mar 14.csv"), "Back,33.0\r\n9,90.0\r\n");
    // The archives stay where they were.
    EXPECT_TRUE(fs::exists(home.source + "/2014-03-05.tar.gz"));
}

TEST(TarnwellProgram, ACorruptArchiveIsReportedOnceAndTheGoodOneConverted) {
    const Home home;
    home.addArchive("a.tar.gz", "\x1f\x8b garbage that is not a gzip stream");
    home.addArchive("b.tar.gz", homeArchive());
    const auto run = home.run();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.rfind("FileError: The archive ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("a.tar.gz"), std::string::npos);
    EXPECT_EQ(home.outputNames(),
              (std::vector<std::string>{"Home 05 Mar 14.csv", "Home 06 Mar 14.csv"}));
}

TEST(TarnwellProgram, HostileEntriesWriteNothingOutsideTheTemporaryFolder) {
    const Home home;
    const std::string outside = home.scratch / "outside";
    home.addArchive("hostile.tar.gz",
                    TarBuilder()
                        .file("../../../../x", "up")
                        .file(outside, "absolute")
                        .symlink("var/farm/Link", home.scratch.path())
                        .symlink("var/farm/Home/9/seq", outside)
                        .file("var/farm/Home/9/s", readingsAt(March5th2014Unix, 9, 0, {70}))
                        .bytes());
    const std::vector<std::string> before = home.everything();
    const auto run = home.run();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_EQ(home.outputNames(), std::vector<std::string>{"Home 05 Mar 14.csv"});
    EXPECT_EQ(*readFile(home.output + "/Home 05 Mar 14.csv"), "9,70.0\r\n");
    // Only the program's output, its folders and the run's own logs are new.
    std::vector<std::string> added;
    for (const std::string& path : home.everything())
        if (!std::binary_search(before.begin(), before.end(), path)) added.push_back(path);
    EXPECT_EQ(added, (std::vector<std::string>{"home/config", "home/config/Verdane",
                                               "home/config/Verdane/FeedReader",
                                               "home/config/Verdane/FeedReader/Home 05 Mar 14.csv",
                                               "program.err", "program.out"}));
}

// An archive that takes the program a while: 40 sequence files of 2.5 MiB of readings, and
// incompressible padding outside var/farm so that its unpacked size stays within the cap.
std::string slowArchive(TarBuilder builder = TarBuilder()) {
    std::string records(2560 * 1024, '\0');
    for (int i = 0; i < 40; ++i)
        builder.file("var/farm/Home/" + std::to_string(i) + "/s",
                     readingsAt(March5th2014Unix, 9, 0, {}) + records);
    std::string padding;
    std::uint32_t state = 12345;
    for (int i = 0; i < 256 * 1024; ++i) {
        state = state * 134775813u + 1u;
        padding += static_cast<char>(state >> 24);
    }
    return builder.file("var/padding", padding).bytes();
}

// The temporary folders ("Temp...") left in the output folder.
std::vector<std::string> tempFolders(const Home& home) {
    std::vector<std::string> names;
    for (const std::string& name : home.outputNames())
        if (name.starts_with("Temp")) names.push_back(name);
    return names;
}

// Starts the program in the home; 0 when it could not start.
pid_t startProgram(const Home& home) {
    const verdane::test::ProgramCommand command(home.home, VERDANE_PROGRAM, {});
    pid_t pid = 0;
    if (::posix_spawn(&pid, command.args()[0], nullptr, nullptr, command.args(), command.env()) !=
        0)
        return 0;
    return pid;
}

// Waits until the run has made its temporary folder; false when it ended first.
bool awaitTemporaryFolder(const Home& home, pid_t pid, int& status) {
    const auto began = std::chrono::steady_clock::now();
    while (tempFolders(home).empty() &&
           std::chrono::steady_clock::now() - began < std::chrono::seconds(20)) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return !tempFolders(home).empty();
}

// SIGTERM, SIGINT and SIGHUP while an archive is unpacked or read: the run's temporary folder is
// removed and the program ends with 128 + the signal.
TEST(TarnwellProgram, ASignalRemovesTheTemporaryFolderAndEndsWith128PlusTheSignal) {
    const std::string archive = slowArchive();
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const Home home;
        home.addArchive("slow.tar.gz", archive);
        const pid_t pid = startProgram(home);
        ASSERT_NE(pid, 0);
        int status = 0;
        ASSERT_TRUE(awaitTemporaryFolder(home, pid, status)) << "the run ended before the signal";
        ::kill(pid, signal);
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_EQ(tempFolders(home), std::vector<std::string>{});
    }
}

// An archive entry named like the marker cannot make the folder of a running conversion look
// like a killed run's to another run, which would delete it under the first.
TEST(TarnwellProgram, AnArchiveCannotMakeARunningConversionsFolderLookStale) {
    const Home home;
    home.addArchive("slow.tar.gz",
                    slowArchive(TarBuilder().file(".tarnwell-run", "Tarnwell 999999999 1\n")));
    const pid_t first = startProgram(home);
    ASSERT_NE(first, 0);
    int status = 0;
    ASSERT_TRUE(awaitTemporaryFolder(home, first, status)) << "the run ended at once";
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The second run removes the stale folders it finds, then converts the archive itself.
    const auto second = home.run();
    EXPECT_EQ(second.status, 0) << second.err;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(home.outputNames(),
              (std::vector<std::string>{"Home 05 Mar 14.csv", "Home 05 Mar 141.csv"}));
}

// A folder that a killed run left is removed by the next run; another run's folder stays.
TEST(TarnwellProgram, ALaterRunRemovesTheFolderOfAKilledRun) {
    const Home home;
    home.addArchive("a.tar.gz", homeArchive());
    const pid_t gone = [] {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        int status = 0;
        ::waitpid(child, &status, 0);
        return child;
    }();
    home.scratch.write("home/config/Verdane/FeedReader/TempKilled/.tarnwell-run",
                       "Tarnwell " + std::to_string(gone) + " 1\n");
    home.scratch.write("home/config/Verdane/FeedReader/TempKilled/var/farm/Home/9/s", "left");
    home.scratch.write("home/config/Verdane/FeedReader/TempLiving/.tarnwell-run",
                       "Tarnwell " + std::to_string(::getpid()) + " 0\n");
    const auto run = home.run();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(tempFolders(home), std::vector<std::string>{"TempLiving"});
    EXPECT_EQ(home.outputNames(),
              (std::vector<std::string>{"Home 05 Mar 14.csv", "Home 06 Mar 14.csv", "TempLiving"}));
}

TEST(TarnwellProgram, ArgumentsChangeNothing) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"/help"}, {"-o", "elsewhere.csv", "extra"}}) {
        SCOPED_TRACE(arguments.empty() ? std::string("none") : arguments.front());
        const Home home;
        home.addArchive("a.tar.gz", homeArchive());
        const auto run = home.run(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(home.outputNames(),
                  (std::vector<std::string>{"Home 05 Mar 14.csv", "Home 06 Mar 14.csv"}));
    }
}

TEST(TarnwellProgram, NoExportFolderIsASilentRunThatWritesNothing) {
    const Home home;
    const auto run = home.run();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_FALSE(fs::exists(home.output));
}

}  // namespace
}  // namespace tarnwell
