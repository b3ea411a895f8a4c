// Tarnwell's costs. Memory: the shipped converter run, through the small launcher, on one and on
// three archives at the unpack cap (each unpacks to just under 256 MiB of sequence files); each
// archive's readings are written and freed before the next is opened, so the three-archive peak
// resident set should stay within 1.25 times the one-archive peak. Reported: both peaks, their
// ratio, and the one-archive peak against the archive's unpacked size. Time: a farm's day files
// written for 1,000 and for 4,000 days; the cost should grow in proportion (ratio near 4).
#include "../tests/console/ProgramRun.h"
#include "../tests/platform/ScratchFolder.h"
#include "../tests/tarnwell/TarBuilder.h"
#include "tarnwell/FRFarm.h"
#include "tarnwell/FRSequence.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using verdane::testing::ScratchFolder;
namespace fs = std::filesystem;

constexpr std::size_t CapSequenceFiles = 100;
constexpr std::size_t CapSequenceBytes = 2500 * 1024;  // 100 of them: 244 MiB of readings

// An archive that unpacks to just under the cap: sequence files of zero readings (highly
// compressible) and incompressible padding outside var/farm, which keeps the archive large
// enough for the cap to be its maximum.
std::string archiveAtTheCap(std::size_t& unpacked) {
    tarnwell::test::TarBuilder builder;
    std::vector<tarnwell::test::SequenceReading> none;
    const std::string header = tarnwell::test::sequenceFile(2, 1394010000, u"Bench", none);
    const std::string file = header + std::string(CapSequenceBytes - header.size(), '\0');
    unpacked = 0;
    for (std::size_t i = 0; i < CapSequenceFiles; ++i) {
        builder.file("var/farm/Home/" + std::to_string(i % 10) + "/s" + std::to_string(i), file);
        unpacked += file.size();
    }
    std::string padding;
    std::uint32_t state = 2024;
    for (int i = 0; i < 96 * 1024; ++i) {
        state = state * 134775813u + 1u;
        padding += static_cast<char>(state >> 24);
    }
    unpacked += padding.size();
    return builder.file("var/padding", padding).bytes();
}

// The launcher's report of one run: status and peak resident set (KiB).
struct RunCost {
    int status = -1;
    long maxRssKiB = 0;
};

RunCost runTarnwell(const ScratchFolder& folder, const std::string& home) {
    const std::string report = folder / "cost.txt";
    const verdane::test::ProgramCommand command(home, VERDANE_LAUNCH,
                                                {report, folder / "out.txt", VERDANE_TARNWELL});
    pid_t pid = 0;
    RunCost cost;
    if (::posix_spawn(&pid, command.args()[0], nullptr, nullptr, command.args(), command.env()) !=
        0)
        return cost;
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (std::FILE* file = std::fopen(report.c_str(), "r")) {
        double user = 0.0;
        double system = 0.0;
        if (std::fscanf(file, "%d %ld %lf %lf", &cost.status, &cost.maxRssKiB, &user, &system) != 4)
            cost.status = -1;
        std::fclose(file);
    }
    return cost;
}

// Peak of a run of Tarnwell over `archives` copies of the archive, in a fresh home.
RunCost peakFor(const std::string& archive, int archives) {
    const ScratchFolder folder;
    const std::string home = folder.makeFolder("home");
    for (int i = 0; i < archives; ++i)
        folder.write("home/data/FarmworksPFS/FeedReader/Verdane/" + std::to_string(i) + ".tar.gz",
                     archive);
    return runTarnwell(folder, home);
}

void BM_TarnwellArchivesAtTheCap(benchmark::State& state) {
    std::size_t unpacked = 0;
    const std::string archive = archiveAtTheCap(unpacked);
    long one = 0;
    long three = 0;
    for (auto _ : state) {
        const RunCost single = peakFor(archive, 1);
        const RunCost triple = peakFor(archive, 3);
        if (single.status != 0 || triple.status != 0) {
            state.SkipWithError("a run failed");
            return;
        }
        one = std::max(one, single.maxRssKiB);
        three = std::max(three, triple.maxRssKiB);
    }
    state.counters["peak_1_archive_mib"] = static_cast<double>(one) / 1024.0;
    state.counters["peak_3_archives_mib"] = static_cast<double>(three) / 1024.0;
    state.counters["ratio_3_to_1"] =
        one > 0 ? static_cast<double>(three) / static_cast<double>(one) : 0.0;
    state.counters["unpacked_mib"] = static_cast<double>(unpacked) / (1024.0 * 1024.0);
    state.counters["peak_1_per_unpacked"] =
        static_cast<double>(one) * 1024.0 / static_cast<double>(unpacked);
}
BENCHMARK(BM_TarnwellArchivesAtTheCap)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// A farm of three paddocks with one reading each on every one of `days` days.
void fillDays(tarnwell::TFRFarm& farm, int days) {
    for (int p = 0; p < 3; ++p) {
        auto paddock = std::make_unique<tarnwell::TFRPaddock>(std::to_string(p + 1));
        for (int d = 0; d < days; ++d) {
            auto sequence = std::make_unique<tarnwell::TFRSequence>("s" + std::to_string(d));
            tarnwell::TFRReading reading{};
            reading.Date = 40000 + d;
            reading.Height = static_cast<std::int16_t>(50 + p);
            sequence->Add(reading);
            paddock->Add(std::move(sequence));
        }
        farm.Paddocks().Add(std::move(paddock));
    }
}

// Seconds to write the day files of `days` days into an empty folder; the median of a few runs.
double secondsToWrite(int days) {
    std::vector<double> runs;
    for (int run = 0; run < 3; ++run) {
        const ScratchFolder folder;
        tarnwell::TFRFarm farm("Home");
        fillDays(farm, days);
        const auto began = std::chrono::steady_clock::now();
        const std::size_t written = farm.WriteCSVFiles(folder.path()).size();
        runs.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        if (written != static_cast<std::size_t>(days)) return -1.0;
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

void BM_TarnwellDayFiles(benchmark::State& state) {
    double small = 0.0;
    double large = 0.0;
    for (auto _ : state) {
        small = secondsToWrite(1000);
        large = secondsToWrite(4000);
        if (small <= 0.0 || large <= 0.0) {
            state.SkipWithError("a file was not written");
            return;
        }
    }
    state.counters["ms_1000_days"] = small * 1000.0;
    state.counters["ms_4000_days"] = large * 1000.0;
    state.counters["ratio_4000_to_1000"] = large / small;
}
BENCHMARK(BM_TarnwellDayFiles)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
