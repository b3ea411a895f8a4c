// How the readers of user files grow with their input: each benchmark reads an input of n and of
// 4n items and reports both times and their ratio. Linear reading gives a ratio near 4; the bound
// stated for each is 8, and a ratio above it fails the benchmark (quadratic reading gives 16).
// Read: stock-class schemes (rules of one line), the growth-rate libraries "pgr.lib" (up to the
// sites it may hold) and "pgr.txt" (one site per region), a group index listing missing farms, and
// the first step of the CSV cover import (its cost should not grow with the file at all: bound 2).
#include "../tests/platform/ScratchFolder.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "land/PGRLibrary.h"
#include "land/PGRegionList.h"
#include "meters/CSVCovers.h"
#include "platform/ini/IniFile.h"
#include "platform/notify/Notify.h"
#include "shell/FilerDialogs.h"
#include "shell/UFiler.h"
#include "stock/StockClassScheme.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using verdane::testing::ScratchFolder;

// The fastest of `runs` runs, in seconds.
double secondsOf(const std::function<void()>& read, int runs = 3) {
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        const auto began = std::chrono::steady_clock::now();
        read();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
    return best;
}

// Writes the inputs of n and 4n items (`write(n)` answers the file), then reads each (`read`
// answers false when it read wrongly) and reports.
void reportGrowth(benchmark::State& state, const char* what, int n, double bound,
                  const std::function<std::string(int)>& write,
                  const std::function<bool(const std::string&, int)>& read) {
    const std::string smallFile = write(n);
    const std::string largeFile = write(4 * n);
    double small = 0.0;
    double large = 0.0;
    bool isRead = true;
    for (auto _ : state) {
        small = secondsOf([&] { isRead = read(smallFile, n) && isRead; });
        // Slow readings are timed once.
        large = secondsOf([&] { isRead = read(largeFile, 4 * n) && isRead; }, small < 0.1 ? 3 : 1);
    }
    const double ratio = small > 0.0 ? large / small : 0.0;
    state.counters["ms_n"] = small * 1000.0;
    state.counters["ms_4n"] = large * 1000.0;
    state.counters["ratio_4n_to_n"] = ratio;
    state.counters["bound"] = bound;
    // The figures also when the run fails, which hides its counters.
    std::printf("%s: n %.1f ms, 4n %.1f ms, ratio %.2f (bound %.1f)\n", what, small * 1000.0,
                large * 1000.0, ratio, bound);
    if (!isRead) {
        state.SkipWithError("an input was read wrongly");
    } else if (ratio > bound) {
        state.SkipWithError("the reading grows faster than its input");
    }
}

// A scheme file whose "Ewes" line has `rules` rules.
std::string schemeFile(const ScratchFolder& folder, int rules) {
    std::string text = "[Ewes]\r\nRule0=00Lamb\r\n";
    for (int k = 1; k < rules; ++k)
        text += "Rule" + std::to_string(k) + "=07Class " + std::to_string(k) + "\r\n";
    return folder.write("Scheme " + std::to_string(rules) + ".ini", text);
}

void BM_StockClassSchemeLoad(benchmark::State& state) {
    const ScratchFolder folder;
    reportGrowth(
        state, "scheme rules", 10'000, 8.0,
        [&folder](int rules) { return schemeFile(folder, rules); },
        [](const std::string& file, int rules) {
            verdane::TStockClassScheme scheme;
            scheme.LoadFromFile(file);
            return scheme.GetLine(0)->Count() == rules;
        });
}
BENCHMARK(BM_StockClassSchemeLoad)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Lines of `regions` regions of one site each: "pgr.lib" lines lead with the country code.
std::string growthLibrary(const ScratchFolder& folder, int regions, bool withCountry) {
    std::string text;
    for (int r = 0; r < regions; ++r) {
        if (withCountry) text += "0,";
        text += "Region" + std::to_string(r) + ",Site" + (withCountry ? ",Note" : "");
        for (int m = 1; m <= 12; ++m) text += "," + std::to_string(10 + m);
        text += "\r\n";
    }
    return folder.write(std::to_string(regions) + (withCountry ? "/pgr.lib" : "/pgr.txt"), text);
}

void BM_GrowthRateLibraryLoad(benchmark::State& state) {
    const ScratchFolder folder;
    reportGrowth(
        state, "pgr.lib regions", verdane::TPGRegionList::MaxLibrarySites / 4, 8.0,
        [&folder](int regions) { return growthLibrary(folder, regions, true); },
        [](const std::string& file, int regions) {
            verdane::TPGRegionList list(nullptr, 0);
            list.FillFromFile(file, 0);
            return list.Count() == regions;
        });
}
BENCHMARK(BM_GrowthRateLibraryLoad)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_SimpleGrowthRateLibraryLoad(benchmark::State& state) {
    const ScratchFolder folder;
    reportGrowth(
        state, "pgr.txt regions", 10'000, 8.0,
        [&folder](int regions) { return growthLibrary(folder, regions, false); },
        [](const std::string& file, int regions) {
            verdane::TPGRLibrary library;
            library.LoadFromFile(file);
            return library.Count() == regions;
        });
}
BENCHMARK(BM_SimpleGrowthRateLibraryLoad)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// Dialogs nobody answers: the group index is opened directly.
class NoDialogs : public verdane::TFilerDialogs {
public:
    std::vector<std::string> Open(const verdane::TFileDialogOptions&) override { return {}; }
    std::string Save(const verdane::TFileDialogOptions&) override { return {}; }
    std::unique_ptr<verdane::TSaveChangesPrompt> MakeSaveChangesPrompt() override {
        return nullptr;
    }
    std::unique_ptr<verdane::TCloudDialogForm> MakeCloudDialog(verdane::TCloudDialogType,
                                                               verdane::TFarmData&) override {
        return nullptr;
    }
};

void BM_GroupIndexOpen(benchmark::State& state) {
    const ScratchFolder folder;
    int messages = 0;
    const verdane::NotifyHandler notify([&messages](const std::string&) { ++messages; }, [] {});
    const auto writeIndex = [&folder](int farms) {
        std::string text = "[Farms]\r\n";
        for (int i = 0; i < farms; ++i)
            text += "Farm" + std::to_string(i) + "=Missing " + std::to_string(i) + ".vdnd\r\n";
        return folder.write("Group " + std::to_string(farms) + ".vdndi", text);
    };
    reportGrowth(state, "group index farms", 2'500, 8.0, writeIndex,
                 [&messages](const std::string& index, int) {
                     NoDialogs dialogs;
                     verdane::TFarmData root(nullptr);
                     verdane::TBrackelFiler filer(dialogs, &root);
                     messages = 0;
                     filer.OpenGroupIndex(index);
                     return messages >= 1 && root.Farms().Count() == 0;
                 });
}
BENCHMARK(BM_GroupIndexOpen)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The wizard's first step on a file of `megabytes` MiB of cover lines: the file chosen and its
// columns shown.
void BM_CSVCoverImportFirstStep(benchmark::State& state) {
    const ScratchFolder folder;
    const std::string line = "Paddock 3,5/03/2014,2450\n";
    const auto writeCovers = [&folder, &line](int megabytes) {
        const std::string file = folder / ("covers " + std::to_string(megabytes) + ".csv");
        std::ofstream out(file, std::ios::binary);
        out << "Paddock,Date,Cover\n";
        for (std::size_t written = 0; written < (std::size_t{1} << 20) * megabytes;
             written += line.size())
            out << line;
        return file;
    };
    reportGrowth(state, "CSV file MiB, first step", 4, 2.0, writeCovers,
                 [](const std::string& file, int) {
                     verdane::meters::TfrmCSVCovers wizard;
                     if (!wizard.LoadFile(file)) return false;
                     wizard.FormShow();
                     return wizard.Importer().Fields().Count() == 3;
                 });
}
BENCHMARK(BM_CSVCoverImportFirstStep)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
