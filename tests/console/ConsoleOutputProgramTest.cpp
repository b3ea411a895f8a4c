// Console outputs through the program itself, started with limits on its memory and file size:
// a dump is written as it is made, whole or not at all, and its temporary file is never more
// open than the file it replaces.
#include "../farm/FarmTestSupport.h"
#include "../farm/PlanResultsFarm.h"
#include "../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "ProgramRun.h"
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/RunCost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iostream>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace verdane::test {
namespace {

namespace fs = std::filesystem;
using verdane::testing::ScratchFolder;

struct Limits {
    rlim_t addressSpace = RLIM_INFINITY;
    rlim_t fileSize = RLIM_INFINITY;
};

struct LimitedRun {
    int status = -1;  // the exit status; -1 when the program did not exit by itself
    std::string err;
    long peakKiB = 0;  // the program's peak resident memory
};

// The program started with `arguments` and limits, its standard output into "program.out" and
// its settings in a folder of its own; `whileRunning` is called with its process id.
LimitedRun runLimited(const ScratchFolder& folder, const std::vector<std::string>& arguments,
                      Limits limits = {}, const std::function<void(pid_t)>& whileRunning = {}) {
    const ProgramCommand command(folder.makeFolder("home"), VERDANE_PROGRAM, arguments);
    const std::string outPath = folder / "program.out";
    const std::string errPath = folder / "program.err";
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(126);
        const rlimit memory{limits.addressSpace, limits.addressSpace};
        const rlimit size{limits.fileSize, limits.fileSize};
        // A write past the file-size limit then fails with EFBIG instead of ending the process.
        ::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_AS, &memory) != 0 || ::setrlimit(RLIMIT_FSIZE, &size) != 0)
            ::_exit(126);
        ::execve(command.args()[0], command.args(), command.env());
        ::_exit(127);
    }
    LimitedRun run;
    if (pid < 0) return run;
    if (whileRunning) whileRunning(pid);
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    run.peakKiB = usage.ru_maxrss;
    run.err = verdane::testing::readFile(errPath).value_or("");
    return run;
}

std::uintmax_t sizeOf(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

// The temporary files beside `path`.
std::vector<std::string> temporariesOf(const std::string& path) {
    std::vector<std::string> found;
    const std::string name = fs::path(path).filename().string() + ".";
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
        const std::string entryName = entry.path().filename().string();
        if (entryName.starts_with(name) && entryName.ends_with(".tmp"))
            found.push_back(entry.path().string());
    }
    return found;
}

// The first temporary file beside `path`, waited for while the program runs; empty when none
// appeared within a minute.
std::string awaitTemporary(const std::string& path) {
    for (int i = 0; i < 6000; ++i) {
        const std::vector<std::string> found = temporariesOf(path);
        if (!found.empty()) return found.front();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

// A season's plan of two blocks and a dairy herd, saved; its daily dumps have 366 rows.
class ConsoleOutputProgram : public ::testing::Test {
protected:
    ConsoleOutputProgram() {
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        farm.SetName("Hill");
        PlanResultsLayout layout;
        layout.months = 12;
        layout.blocks = 2;
        layout.cows = 120;
        PlanResultsFarm::build(farm, layout);
        farm.SaveToZipFile2(m_farm);
    }

    // A CSV dump of one real key and `count` keys of no root, each cell of which is the 14
    // characters "\"x not found\",": some 5 kB a row per 1000 keys, daily unless told.
    std::vector<std::string> dump(const std::string& output, int count,
                                  const char* form = "/CDC") const {
        std::string keys = "land.Area.GrazeArea.Daily";
        for (int i = 0; i < count; ++i) keys += ",x";
        return {m_farm, output, form, keys};
    }

    ScratchSettings m_settings;
    ScratchFolder m_folder;
    const std::string m_farm = m_folder / "Hill.vdnd";
    const std::string m_output = m_folder / "dump.csv";
};

constexpr rlim_t MiB = 1024 * 1024;
// Room for the program, its libraries and the farm's run, below the big dump's size.
constexpr rlim_t MemoryLimit = 256 * MiB;
// Keys whose daily dump, some 300 MB, is larger than MemoryLimit; their list is as long as one
// argument may be.
constexpr int BigDumpKeys = 60000;

TEST_F(ConsoleOutputProgram, ADailyDumpLargerThanTheMemoryLimitIsWrittenWhole) {
    const LimitedRun run =
        runLimited(m_folder, dump(m_output, BigDumpKeys), {.addressSpace = MemoryLimit});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // A header line and 365 rows of the key list's cells.
    const std::uintmax_t rowBytes =
        std::string("\"01 Jul 2024\",12.3").size() + 14 * std::uintmax_t{BigDumpKeys};
    EXPECT_GT(sizeOf(m_output), MemoryLimit);
    EXPECT_GE(sizeOf(m_output), 365 * rowBytes);
    EXPECT_EQ(temporariesOf(m_output).size(), 0u);
}

TEST_F(ConsoleOutputProgram, AWriteFailureLeavesNoOutputFile) {
    // Larger than the memory limit and the file-size limit: the write fails part way.
    for (const bool old : {false, true}) {
        SCOPED_TRACE(old ? "over an old file" : "a new file");
        if (old)
            m_folder.write("dump.csv", "old dump\n");
        else
            fs::remove(m_output);
        const LimitedRun run = runLimited(m_folder, dump(m_output, BigDumpKeys),
                                          {.addressSpace = MemoryLimit, .fileSize = 64 * MiB});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "Cannot write the output file \"" + m_output + "\": File too large.\n");
        EXPECT_EQ(verdane::testing::readFile(m_output),
                  old ? std::optional<std::string>("old dump\n") : std::nullopt);
        EXPECT_EQ(temporariesOf(m_output).size(), 0u);
    }
}

TEST_F(ConsoleOutputProgram, RunningOutOfMemoryIsOneLineAndNoOutputFile) {
    // Limits from what barely starts the program up to what runs the dump, a MiB apart: at
    // each between, the farm's run runs out of memory, wherever in the run that is.
    bool ranOut = false;
    for (rlim_t limit = 16 * MiB; limit <= 512 * MiB; limit += MiB) {
        const LimitedRun run = runLimited(m_folder, dump(m_output, 10), {.addressSpace = limit});
        if (run.status == 0) break;
        // Below what loads the program, the system's loader fails with its own words.
        if (run.err.find("Out of memory") == std::string::npos &&
            run.err.find("bad_alloc") == std::string::npos)
            continue;
        SCOPED_TRACE(limit / MiB);
        ranOut = true;
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err,
                  "Out of memory: the action needs more memory than this process may use.\n");
        EXPECT_FALSE(fs::exists(m_output));
        EXPECT_EQ(temporariesOf(m_output).size(), 0u);
    }
    EXPECT_TRUE(ranOut) << "no limit made the run fail for want of memory";
}

TEST_F(ConsoleOutputProgram, PeakMemoryStaysFlatAsTheDumpGrows) {
    // The same keys in 12 monthly rows and in 365 daily rows.
    const LimitedRun monthly = runLimited(m_folder, dump(m_output, BigDumpKeys, "/CMC"));
    ASSERT_EQ(monthly.status, 0) << monthly.err;
    const std::uintmax_t monthlySize = sizeOf(m_output);
    const LimitedRun daily = runLimited(m_folder, dump(m_output, BigDumpKeys));
    ASSERT_EQ(daily.status, 0) << daily.err;
    const std::uintmax_t dailySize = sizeOf(m_output);
    ASSERT_GT(dailySize, monthlySize + 250 * MiB);
    // Some 290 MB more output for a few MB more memory at most.
    const double grownKiB = static_cast<double>(daily.peakKiB - monthly.peakKiB);
    EXPECT_LT(grownKiB * 1024.0, 0.05 * static_cast<double>(dailySize - monthlySize))
        << "peak " << monthly.peakKiB << " KiB monthly, " << daily.peakKiB << " KiB daily";
}

// Replacing a private file, the new content is never in a file others may read, and a program
// stopped while it writes leaves its temporary file, which the next write removes.
TEST_F(ConsoleOutputProgram, TheTemporaryFileHasTheFinalModeAndAStaleOneIsRemoved) {
    const std::string old = m_folder.write("dump.csv", "old dump\n");
    fs::permissions(old, fs::perms(0600));
    std::string temporary;
    mode_t mode = 0;
    const LimitedRun killed = runLimited(m_folder, dump(m_output, 40000), {}, [&](pid_t pid) {
        temporary = awaitTemporary(m_output);
        struct stat info {};
        if (!temporary.empty() && ::stat(temporary.c_str(), &info) == 0)
            mode = info.st_mode & 07777;
        // Once some of the dump is in it.
        for (int i = 0; i < 3000 && sizeOf(temporary) < 1000000; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::kill(pid, SIGKILL);
    });
    ASSERT_FALSE(temporary.empty()) << "no temporary file while the program wrote";
    EXPECT_EQ(mode, 0600u);
    EXPECT_EQ(killed.status, -1);
    EXPECT_EQ(verdane::testing::readFile(m_output), "old dump\n");
    EXPECT_TRUE(fs::exists(temporary));

    const LimitedRun again = runLimited(m_folder, {"/V", m_output});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_FALSE(fs::exists(temporary));
    EXPECT_EQ(temporariesOf(m_output).size(), 0u);
    EXPECT_EQ(fs::status(m_output).permissions(), fs::perms(0600));
}

// A JSON farm of a twenty-season run whose plan holds `body`.
std::string longRunFarm(const std::string& body) {
    return R"({"cal":{"run":{"count":240}},"plan":{)" + body + "}}";
}

std::string repeated(const std::string& item, int count) {
    std::string list;
    for (int i = 0; i < count; ++i) list += (i == 0 ? "" : ",") + item;
    return list;
}

std::string mobsFarm(const std::string& mob, int count) {
    return longRunFarm(R"("enterprises":[{"mobs":[)" + repeated(mob, count) + "]}]");
}

constexpr const char* IdleMob = "{}";
constexpr const char* HeiferMob =
    R"({"events":[{"EventType":"Initial","Content":{"number":100}}]})";

// A mob without animals costs next to nothing to run: 230 of them over 240 months took 1,750 MB
// and 20 s for the monthly KPIs, against some 70 MB to open the file.
TEST(ConsoleRunMemory, MobsWithoutAnimalsCostNextToNothingToRun) {
    ScratchSettings settings;
    ScratchFolder folder;
    const std::string farm = mobsFarm(IdleMob, 230);
    const std::string path = folder.write("idle.json", farm);
    const LimitedRun opened = runLimited(folder, {path, "/N"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    for (const std::vector<std::string>& action :
         {std::vector<std::string>{path, "/KM"}, {path, "/CM", "land.area.total"}}) {
        SCOPED_TRACE(action[1]);
        const LimitedRun run = runLimited(folder, action);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::int64_t runBytes = (run.peakKiB - opened.peakKiB) * 1024;
        std::cout << action[1] << ": peak " << run.peakKiB / 1024 << " MiB, opening alone "
                  << opened.peakKiB / 1024 << " MiB\n";
        EXPECT_LE(runBytes, 230 * RunCost::IdleMobBytes);
        EXPECT_LE(run.peakKiB * 1024, RunBytesAllowed(farm.size()));
    }
}

// Whatever a small file holds, the program either refuses it at open, saying what its run would
// take and what the file allows, or runs it within 256 MiB and 64 MiB for each kilobyte of the
// file. Before, 100 empty blocks took 547 MB, 400 empty enterprises 500 MB, 100 small mobs of
// heifers some 800 MB, each from a file of a few kilobytes.
TEST(ConsoleRunMemory, ASmallFileIsRefusedAtOpenOrRunsWithinWhatItsSizeAllows) {
    ScratchSettings settings;
    ScratchFolder folder;
    const struct {
        const char* name;
        std::string farm;
        bool refused;
    } rows[] = {
        {"230 mobs without animals", mobsFarm(IdleMob, 230), false},
        {"10 mobs of heifers", mobsFarm(HeiferMob, 10), false},
        {"100 mobs of heifers", mobsFarm(HeiferMob, 100), true},
        {"100 empty blocks", longRunFarm(R"("blocks":{"pastoral":[)" + repeated("{}", 100) + "]}"),
         true},
        {"400 empty enterprises", longRunFarm(R"("enterprises":[)" + repeated("{}", 400) + "]"),
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = folder.write("small.json", row.farm);
        const LimitedRun run = runLimited(folder, {path, "/KM"});
        const std::int64_t allowed = RunBytesAllowed(row.farm.size());
        std::cout << row.name << ": " << row.farm.size() << " B, status " << run.status << ", peak "
                  << run.peakKiB / 1024 << " MiB (allowed " << allowed / RunCost::MiB << " MiB)\n";
        if (row.refused) {
            EXPECT_EQ(run.status, 1);
            const std::string line =
                "Cannot open the farm file \"" + path + "\": The run of this farm (240 months, ";
            EXPECT_EQ(run.err.substr(0, line.size()), line) << run.err;
            EXPECT_NE(run.err.find(") would take up to "), std::string::npos) << run.err;
            EXPECT_NE(run.err.find(" MB, more than its file of "), std::string::npos) << run.err;
        } else {
            EXPECT_EQ(run.status, 0) << run.err;
        }
        EXPECT_LE(run.peakKiB * 1024, allowed);
    }
}

// The farms the program writes are far from the bound: System 2 over twenty seasons opens and
// runs.
TEST(ConsoleRunMemory, AStandardFarmOfTwentySeasonsRuns) {
    ScratchSettings settings;
    ScratchFolder folder;
    const std::string path = folder / "System 2.vdnd";
    {
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2020);
        farm.FarmCal()->Run()->SetCount(240);
        farm.SaveToZipFile2(path);
    }
    const LimitedRun run = runLimited(folder, {path, "/CM", "stock.OnFarm.Lact.Number.Mean"});
    EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
}  // namespace verdane::test
