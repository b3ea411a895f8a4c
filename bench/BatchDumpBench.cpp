// What a batch user waits for: 20 generated one-season farms (ten pastoral blocks with crops and
// nitrogen, the linked herd of 200 cows fed maize) dumped by the shipped program, each in a
// fresh process, two processes at a time as on a machine of two cores. Each dump writes five
// model, land and stock keys monthly as CSV. Reported: wall seconds per 1,000 farms (the
// batch's wall time scaled), the largest and the mean peak resident set of a process, and the
// processor seconds of a farm (user and system), each dump's as a small launcher measures it (a
// child's peak resident set starts at its parent's, which here holds the farms it built).
// Building and saving the farms is not timed.
#include "../tests/console/ProgramRun.h"
#include "../tests/platform/ScratchFolder.h"
#include "BatchFarm.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using namespace verdane;
using verdane::testing::ScratchFolder;

constexpr int BatchFarms = 20;
constexpr int BatchAtOnce = 2;
constexpr const char* BatchKeys =
    "model.Pasture.Cover.DM.Daily,model.Feed.GrossGrowth.PerFarmHa,land.Area.GrazeArea.Daily,"
    "stock.OnFarm.All.Number.Daily,stock.OnFarm.All.Demand.Pasture.Eaten.DM.DailyPerHead";

// Starts the program on the farm with its settings in home and its output in out, through the
// launcher, which writes what the dump cost into report; 0 when it could not start.
pid_t startDump(const std::string& farm, const std::string& out, const std::string& report,
                const std::string& home) {
    const test::ProgramCommand command(home, VERDANE_LAUNCH,
                                       {report, out, VERDANE_PROGRAM, farm, "/CMC", BatchKeys});
    pid_t pid = 0;
    const int spawned =
        ::posix_spawn(&pid, command.args()[0], nullptr, nullptr, command.args(), command.env());
    return spawned == 0 ? pid : 0;
}

// The launcher's report of one dump.
struct DumpCost {
    int status = -1;
    long maxRssKiB = 0;
    double processorSeconds = 0.0;
};

DumpCost readReport(const std::string& report) {
    DumpCost cost;
    std::FILE* file = std::fopen(report.c_str(), "r");
    if (!file) return cost;
    double user = 0.0;
    double system = 0.0;
    if (std::fscanf(file, "%d %ld %lf %lf", &cost.status, &cost.maxRssKiB, &user, &system) != 4)
        cost.status = -1;
    std::fclose(file);
    cost.processorSeconds = user + system;
    return cost;
}

void BM_BatchOfOneSeasonFarms(benchmark::State& state) {
    ScratchFolder folder;
    const std::string home = folder.makeFolder("home");
    std::vector<std::string> farms;
    for (int i = 0; i < BatchFarms; ++i) {
        TFarmData root(nullptr);
        TFarm& farm = *root.AddFarm();
        bench::BuildBatchFarm(root, farm, 1, i);
        farms.push_back(folder / ("farm" + std::to_string(i) + ".vdnd"));
        farm.SaveToZipFile2(farms.back());
    }
    double wall = 0.0;
    double processor = 0.0;
    long maxRss = 0;
    double rssSum = 0.0;
    long dumps = 0;
    for (auto _ : state) {
        std::map<pid_t, int> running;
        int next = 0;
        const auto began = std::chrono::steady_clock::now();
        while (next < BatchFarms || !running.empty()) {
            while (next < BatchFarms && static_cast<int>(running.size()) < BatchAtOnce) {
                const std::string number = std::to_string(next);
                const pid_t pid = startDump(farms[static_cast<std::size_t>(next)],
                                            folder / ("out" + number + ".csv"),
                                            folder / ("cost" + number + ".txt"), home);
                if (pid == 0) {
                    state.SkipWithError("the program did not start");
                    return;
                }
                running[pid] = next++;
            }
            int status = 0;
            const pid_t done = ::waitpid(-1, &status, 0);
            const auto found = running.find(done);
            if (done <= 0 || found == running.end()) continue;
            const std::string report = folder / ("cost" + std::to_string(found->second) + ".txt");
            running.erase(found);
            const DumpCost cost = readReport(report);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || cost.status != 0) {
                state.SkipWithError("a dump failed");
                return;
            }
            maxRss = std::max(maxRss, cost.maxRssKiB);
            rssSum += static_cast<double>(cost.maxRssKiB);
            processor += cost.processorSeconds;
            ++dumps;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["s_per_1000_farms"] = wall / runs / BatchFarms * 1000.0;
    state.counters["cpu_s_per_farm"] = dumps > 0 ? processor / static_cast<double>(dumps) : 0.0;
    state.counters["peak_rss_mib_max"] = static_cast<double>(maxRss) / 1024.0;
    state.counters["peak_rss_mib_mean"] =
        dumps > 0 ? rssSum / static_cast<double>(dumps) / 1024.0 : 0.0;
}
BENCHMARK(BM_BatchOfOneSeasonFarms)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
