// libFuzzer target: the feed-reader files. The first byte picks the reader: a sequence file
// (then the paddock's means and the CSV lines are made), a converter's CSV file as the import
// reads it, or a whole archive unpacked and read as Tarnwell does. Bad input must end in a file
// or conversion error, never a crash, hang or large allocation.
#include "meters/FRData.h"
#include "tarnwell/FRData.h"
#include "tarnwell/FRFarm.h"
#include "tarnwell/FRPaddock.h"
#include "tarnwell/FRSequence.h"

#include "platform/rtl/Error.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string& scratchRoot() {
    static std::string root = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "feed-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return root;
}

void fuzzSequence(const std::vector<std::uint8_t>& bytes) {
    tarnwell::TFRPaddock paddock("P1");
    auto sequence = std::make_unique<tarnwell::TFRSequence>("s");
    sequence->ReadFromBytes(bytes, "fuzz");
    const std::int32_t day = sequence->Date();
    for (int i = 0; i < sequence->Count() && i < 4; ++i) (void)sequence->GetReading(i).AsString();
    paddock.Add(std::move(sequence));
    (void)paddock.GetMeanByDate(day);
    (void)paddock.Number();
}

void fuzzCsv(const std::vector<std::uint8_t>& bytes) {
    verdane::meters::TFRData data;
    data.ReadFromText(bytes, "fuzz.csv");
    data.RemoveEmptyRecords();
    for (int i = 0; i < data.Count(); ++i) (void)data.GetRecord(i).PaddockIDAsString();
}

void fuzzArchive(const std::vector<std::uint8_t>& bytes) {
    const std::string root = scratchRoot();
    const std::string archive = root + "/input.tar.gz";
    std::ofstream(archive, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    tarnwell::TFRData data({root + "/app", root + "/source"});
    data.ImportArchive(archive);
    for (int i = 0; i < data.Count(); ++i) {
        tarnwell::TFRFarm& farm = data.GetFarm(i);
        farm.Paddocks().Sort();
        for (int p = 0; p < farm.Paddocks().Count(); ++p)
            for (int s = 0; s < farm.Paddocks().GetPaddock(p).Count(); ++s)
                (void)farm.Paddocks().GetPaddock(p).GetMeanByDate(
                    farm.Paddocks().GetPaddock(p).GetSequence(s).Date());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::vector<std::uint8_t> bytes(data + 1, data + size);
    try {
        switch (data[0] % 3) {
            case 0:
                fuzzSequence(bytes);
                break;
            case 1:
                fuzzCsv(bytes);
                break;
            default:
                fuzzArchive(bytes);
                break;
        }
    } catch (const verdane::Error&) {
    }
    return 0;
}
