// libFuzzer target: the feed-reader files. The first byte picks the reader: a sequence file
// (then the paddock's means and the CSV lines are made), a converter's CSV file as the import
// reads it, or a whole archive unpacked and read as Tarnwell does. Bad input must end in a file
// or conversion error, never a crash, hang or large allocation; an archive read is written as
// Tarnwell writes it and read back by the import with every paddock name unchanged.
#include "../platform/ScratchFolder.h"
#include "meters/FRData.h"
#include "platform/rtl/Error.h"
#include "tarnwell/FRData.h"
#include "tarnwell/FRFarm.h"
#include "tarnwell/FRPaddock.h"
#include "tarnwell/FRSequence.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Removed with what is in it when the target ends.
const std::string& scratchRoot() {
    static const verdane::testing::ScratchFolder root;
    return root.path();
}

void fuzzSequence(const std::vector<std::uint8_t>& bytes) {
    tarnwell::TFRPaddock paddock("P1");
    auto sequence = std::make_unique<tarnwell::TFRSequence>("s");
    int shown = 0;
    sequence->ReadFromBytes(bytes, "fuzz", [&shown](const tarnwell::TFRReading& reading) {
        if (shown++ < 4) (void)reading.AsString();
    });
    const std::int32_t day = sequence->Date();
    if (shown != sequence->Count()) std::abort();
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

// The day files of a farm read back by the import: the same paddocks, names byte for byte.
void checkRoundTrip(tarnwell::TFRFarm& farm, const std::vector<std::string>& written) {
    if (static_cast<int>(written.size()) > farm.Events().Count()) std::abort();
    for (std::size_t e = 0; e < written.size(); ++e) {
        const std::int32_t day = farm.Events().GetEvent(static_cast<int>(e)).Date();
        std::vector<std::string> expected;
        for (int p = 0; p < farm.Paddocks().Count(); ++p)
            if (farm.Paddocks().GetPaddock(p).GetAnyByDate(day))
                expected.push_back(farm.Paddocks().GetPaddock(p).Name());
        verdane::meters::TFRData data;
        data.ReadFromFile(written[e]);
        if (data.Count() != static_cast<int>(expected.size())) std::abort();
        for (int i = 0; i < data.Count(); ++i)
            if (data.GetRecord(i).Name != expected[static_cast<std::size_t>(i)]) std::abort();
    }
}

void fuzzArchive(const std::vector<std::uint8_t>& bytes) {
    const std::string root = scratchRoot();
    const std::string archive = root + "/input.tar.gz";
    std::ofstream(archive, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    const tarnwell::TFRFolders folders{root + "/app", root + "/source"};
    tarnwell::TFRData data(folders);
    data.ImportArchive(archive);
    // Each farm written as the run writes it, into a folder emptied for each input.
    std::error_code error;
    std::filesystem::remove_all(folders.OutputFolder(), error);
    std::filesystem::create_directories(folders.OutputFolder(), error);
    for (int i = 0; i < data.Count(); ++i) data.GetFarm(i).Paddocks().Sort();
    for (int i = 0; i < data.Count(); ++i) {
        tarnwell::TFRFarm& farm = data.GetFarm(i);
        checkRoundTrip(farm, farm.WriteCSVFiles(folders.OutputFolder()));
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
