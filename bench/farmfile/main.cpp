// Writes the batch benchmark's farm as a farm file, for measuring the shipped program on it:
//   batch_farm_file outfile [seasons 1-20] [variant]
// One season and variant 0 by default.
#include "../BatchFarm.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "Usage: batch_farm_file outfile [seasons 1-20] [variant]\n");
        return 1;
    }
    const int seasons = argc >= 3 ? std::atoi(argv[2]) : 1;
    const int variant = argc == 4 ? std::atoi(argv[3]) : 0;
    if (seasons < 1 || seasons > 20 || variant < 0) {
        std::fprintf(stderr, "Usage: batch_farm_file outfile [seasons 1-20] [variant]\n");
        return 1;
    }
    try {
        verdane::TFarmData root(nullptr);
        verdane::TFarm& farm = *root.AddFarm();
        verdane::bench::BuildBatchFarm(root, farm, seasons, variant);
        farm.SaveToZipFile2(argv[1]);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
