// Writes the batch benchmark's farm as a farm file, for measuring the shipped program on it:
//   batch_farm_file outfile [seasons 1-20] [variant] [blocks 1-1000]
// One season, variant 0 and 10 blocks by default.
#include "../BatchFarm.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv) {
    constexpr const char* Usage =
        "Usage: batch_farm_file outfile [seasons 1-20] [variant] [blocks 1-1000]\n";
    if (argc < 2 || argc > 5) {
        std::fputs(Usage, stderr);
        return 1;
    }
    const int seasons = argc >= 3 ? std::atoi(argv[2]) : 1;
    const int variant = argc >= 4 ? std::atoi(argv[3]) : 0;
    const int blocks = argc == 5 ? std::atoi(argv[4]) : 10;
    if (seasons < 1 || seasons > 20 || variant < 0 || blocks < 1 || blocks > 1000) {
        std::fputs(Usage, stderr);
        return 1;
    }
    try {
        verdane::TFarmData root(nullptr);
        verdane::TFarm& farm = *root.AddFarm();
        verdane::bench::BuildBatchFarm(root, farm, seasons, variant, blocks);
        farm.SaveToZipFile2(argv[1]);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
