// Opening and saving whole farms in every stored form, at 50, 400 and 800 pastoral blocks. Each
// result carries "s/MB": seconds per megabyte of the form's body (the unzipped bytes). Compare the
// sizes of one form (linear is equal figures), the forms with each other, and the zipped tagged
// form with plain zlib on the same body; not absolute times.
// BM_OpenRatios/<form> gives those comparisons as ratios taken in one run: each round opens the
// form's file at every size and inflates the form's body of that size with zlib, in turns, and the
// ratios of the round are kept; the least and the median over the rounds are reported. open_400_50
// is the 400-block open over the 50-block one (8 is linear), open_800_400 the 800 over the 400 (2
// is linear) and inflate_to_open_N zlib's inflate of the form's N-block body (the file's bytes,
// unzipped) over the open of its file (1 would be as fast as zlib).
#include "ThreadClock.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/MemoryStream.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace {

using namespace verdane;

constexpr std::uint32_t TaggedMagic = 0x03044554;

// One plan of `blocks` pastoral blocks, each with the default paddock division and three
// paddocks added to it, built as a user would through the model's own operations.
std::unique_ptr<TFarm> makeFarm(int blocks) {
    auto farm = std::make_unique<TFarm>(nullptr);
    farm->SetName("Bench");
    TPastoralBlockList& list = farm->Plan()->Blocks().PastoralList();
    for (int b = 0; b < blocks; ++b) {
        auto* block = static_cast<TPastoralBlock*>(list.AddItem());
        block->SetArea(100.0f);
        for (int p = 0; p < 3; ++p) block->Paddocks().List().AddPaddock()->SetArea(4.0f);
    }
    return farm;
}

enum class Form { Tagged, ZippedTagged, JSON, ZippedJSON, XML, Legacy, ZippedLegacy };

// The bytes of a saved file of the form, and its body (the bytes before zipping).
struct Saved {
    std::vector<std::uint8_t> file;
    std::size_t bodySize = 0;
};

Saved save(TFarm& farm, Form form) {
    Saved out;
    MemoryStream s;
    switch (form) {
        case Form::Tagged:
            s.WriteUInt32(TaggedMagic);
            farm.WriteStream2(s);
            break;
        case Form::ZippedTagged:
            farm.WriteStreamZipped2(s);
            break;
        case Form::JSON:
            s.Write(farm.ToJSON());
            break;
        case Form::ZippedJSON:
            farm.WriteJSONZipped(s, {}, 0, {}, {});
            break;
        case Form::XML:
            s.Write(farm.ToXML("Farm"));
            break;
        case Form::Legacy:
            farm.WriteStream(s);
            break;
        case Form::ZippedLegacy:
            farm.WriteStreamZipped(s);
            break;
    }
    out.file = s.TakeBytes();
    out.bodySize = out.file.size();
    return out;
}

// The farms and their saved files, made once per size.
struct Fixture {
    std::unique_ptr<TFarm> farm;
    std::map<Form, std::size_t> bodySizes;
    std::map<Form, std::string> unavailable;
    std::map<Form, std::string> paths;
    std::vector<std::uint8_t> taggedBody;
    // The body of each unzipped form, which its zipped form zips.
    std::map<Form, std::vector<std::uint8_t>> bodies;
};

// The unzipped form a form's file holds.
Form bodyForm(Form form) {
    switch (form) {
        case Form::ZippedTagged:
            return Form::Tagged;
        case Form::ZippedJSON:
            return Form::JSON;
        case Form::ZippedLegacy:
            return Form::Legacy;
        default:
            return form;
    }
}

std::string scratchFolder() {
    static const std::string folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "farmbench.XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        std::atexit([] { std::filesystem::remove_all(scratchFolder()); });
        return pattern;
    }();
    return folder;
}

Fixture& fixture(int blocks) {
    static std::map<int, Fixture> fixtures;
    auto found = fixtures.find(blocks);
    if (found != fixtures.end()) return found->second;
    Fixture& f = fixtures[blocks];
    f.farm = makeFarm(blocks);
    for (Form form : {Form::Tagged, Form::JSON, Form::Legacy}) {
        try {
            const Saved body = save(*f.farm, form);
            f.bodySizes[form] = body.bodySize;
            f.bodies[form] = body.file;
            if (form == Form::Tagged) f.taggedBody = body.file;
        } catch (const std::exception& error) {
            // A form that cannot be saved yet (legacy bodies of classes still to be built).
            f.unavailable[form] = std::string("cannot be saved: ") + error.what();
        }
    }
    f.bodySizes[Form::ZippedTagged] = f.bodySizes[Form::Tagged];
    f.bodySizes[Form::ZippedJSON] = f.bodySizes[Form::JSON];
    f.bodySizes[Form::XML] = save(*f.farm, Form::XML).bodySize;
    if (f.bodySizes.count(Form::Legacy))
        f.bodySizes[Form::ZippedLegacy] = f.bodySizes[Form::Legacy];
    else
        f.unavailable[Form::ZippedLegacy] = f.unavailable[Form::Legacy];
    return f;
}

void perMegabyte(benchmark::State& state, std::size_t bodySize) {
    state.counters["MB"] = static_cast<double>(bodySize) / 1e6;
    state.counters["s/MB"] = benchmark::Counter(
        static_cast<double>(bodySize) / 1e6,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// What a save makes before the file is written: the text forms are written to the file as the
// text they are built in (as the program's own saves do), the others as their stream's bytes.
void saveOnce(TFarm& farm, Form form) {
    if (form == Form::JSON || form == Form::XML) {
        const std::string text = form == Form::JSON ? farm.ToJSON() : farm.ToXML("Farm");
        benchmark::DoNotOptimize(text.data());
        return;
    }
    Saved saved = save(farm, form);
    benchmark::DoNotOptimize(saved.file.data());
}

// The file of the form at the size, written once.
const std::string& formFile(Fixture& f, int blocks, Form form) {
    std::string& path = f.paths[form];
    if (path.empty()) {
        path = scratchFolder() + "/farm" + std::to_string(blocks) + "-" +
               std::to_string(static_cast<int>(form));
        WriteFileAtomically(path, save(*f.farm, form).file);
    }
    return path;
}

void BM_Save(benchmark::State& state, Form form) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    if (!f.bodySizes.count(form)) {
        state.SkipWithError(f.unavailable[form].c_str());
        return;
    }
    for (auto _ : state) saveOnce(*f.farm, form);
    perMegabyte(state, f.bodySizes[form]);
}

void BM_Open(benchmark::State& state, Form form) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    if (!f.bodySizes.count(form)) {
        state.SkipWithError(f.unavailable[form].c_str());
        return;
    }
    const std::string& path = formFile(f, static_cast<int>(state.range(0)), form);
    for (auto _ : state) {
        auto farm = std::make_unique<TFarm>(nullptr);
        farm->LoadFromFile(path);
        state.PauseTiming();
        farm.reset();
        state.ResumeTiming();
    }
    perMegabyte(state, f.bodySizes[form]);
}

// Plain zlib on the tagged body: at zlib's default level and at the best (9), since the
// archive library's own default for deflate may be either.
void BM_Deflate(benchmark::State& state, int level) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    const std::vector<std::uint8_t>& body = f.taggedBody;
    std::vector<std::uint8_t> out(compressBound(body.size()));
    for (auto _ : state) {
        uLongf size = out.size();
        if (compress2(out.data(), &size, body.data(), body.size(), level) != Z_OK)
            state.SkipWithError("deflate failed");
        benchmark::DoNotOptimize(out.data());
    }
    perMegabyte(state, body.size());
}

void BM_Inflate(benchmark::State& state) {
    Fixture& f = fixture(static_cast<int>(state.range(0)));
    const std::vector<std::uint8_t>& body = f.taggedBody;
    std::vector<std::uint8_t> packed(compressBound(body.size()));
    uLongf packedSize = packed.size();
    compress2(packed.data(), &packedSize, body.data(), body.size(), Z_DEFAULT_COMPRESSION);
    std::vector<std::uint8_t> out(body.size());
    for (auto _ : state) {
        uLongf size = out.size();
        if (uncompress(out.data(), &size, packed.data(), packedSize) != Z_OK)
            state.SkipWithError("inflate failed");
        benchmark::DoNotOptimize(out.data());
    }
    perMegabyte(state, body.size());
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(50)->Arg(400)->Arg(800)->Unit(benchmark::kMillisecond);
}

// Processor seconds of the work on this thread: the machine's load counts no more than it must.
double workSeconds(const std::function<void()>& work) {
    const double start = ThreadSeconds();
    work();
    return ThreadSeconds() - start;
}

// Seconds of the fastest of `tries` opens of the file (the farm freed untimed).
double openSeconds(const std::string& path, int tries) {
    double best = 0.0;
    for (int i = 0; i < tries; ++i) {
        auto farm = std::make_unique<TFarm>(nullptr);
        const double took = workSeconds([&] { farm->LoadFromFile(path); });
        farm.reset();
        if (i == 0 || took < best) best = took;
    }
    return best;
}

// Seconds of the fastest of `tries` inflates of a body.
double inflateSeconds(const std::vector<std::uint8_t>& body, int tries) {
    std::vector<std::uint8_t> packed(compressBound(body.size()));
    uLongf packedSize = packed.size();
    compress2(packed.data(), &packedSize, body.data(), body.size(), Z_DEFAULT_COMPRESSION);
    std::vector<std::uint8_t> out(body.size());
    double best = 0.0;
    for (int i = 0; i < tries; ++i) {
        uLongf size = out.size();
        const double took =
            workSeconds([&] { uncompress(out.data(), &size, packed.data(), packedSize); });
        benchmark::DoNotOptimize(out.data());
        if (i == 0 || took < best) best = took;
    }
    return best;
}

void BM_OpenRatios(benchmark::State& state, Form form) {
    constexpr int Sizes[] = {50, 400, 800};
    constexpr int Rounds = 5;
    for (const int blocks : Sizes)
        if (!fixture(blocks).bodySizes.count(form)) {
            state.SkipWithError(fixture(blocks).unavailable[form].c_str());
            return;
        }
    std::map<std::string, std::vector<double>> ratios;
    for (auto _ : state) {
        for (int round = 0; round < Rounds; ++round) {
            std::map<int, double> open;
            for (const int blocks : Sizes) {
                Fixture& f = fixture(blocks);
                // Small farms open in a few milliseconds: the best of several opens each.
                const int tries = blocks == 50 ? 5 : 2;
                open[blocks] = openSeconds(formFile(f, blocks, form), tries);
                const double inflate = inflateSeconds(f.bodies.at(bodyForm(form)), tries);
                ratios["inflate_to_open_" + std::to_string(blocks)].push_back(inflate /
                                                                              open[blocks]);
            }
            ratios["open_400_50"].push_back(open[400] / open[50]);
            ratios["open_800_400"].push_back(open[800] / open[400]);
        }
    }
    for (auto& [name, values] : ratios) {
        std::sort(values.begin(), values.end());
        state.counters[name + "_min"] = values.front();
        state.counters[name + "_median"] = values[values.size() / 2];
    }
}

BENCHMARK_CAPTURE(BM_Save, Tagged, Form::Tagged)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Save, ZippedTagged, Form::ZippedTagged)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Save, JSON, Form::JSON)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Save, ZippedJSON, Form::ZippedJSON)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Save, XML, Form::XML)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Save, Legacy, Form::Legacy)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Save, ZippedLegacy, Form::ZippedLegacy)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Open, Tagged, Form::Tagged)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Open, ZippedTagged, Form::ZippedTagged)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Open, JSON, Form::JSON)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Open, ZippedJSON, Form::ZippedJSON)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Open, Legacy, Form::Legacy)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Open, ZippedLegacy, Form::ZippedLegacy)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Deflate, DefaultLevel, Z_DEFAULT_COMPRESSION)->Apply(sizes);
BENCHMARK_CAPTURE(BM_Deflate, BestLevel, Z_BEST_COMPRESSION)->Apply(sizes);
BENCHMARK(BM_Inflate)->Apply(sizes);
BENCHMARK_CAPTURE(BM_OpenRatios, Tagged, Form::Tagged)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_OpenRatios, ZippedTagged, Form::ZippedTagged)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_OpenRatios, JSON, Form::JSON)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_OpenRatios, ZippedJSON, Form::ZippedJSON)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_OpenRatios, Legacy, Form::Legacy)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_OpenRatios, ZippedLegacy, Form::ZippedLegacy)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
