// Writes one standard dairy farm for the clock's year as a farm file:
//   StandardFarm outfile [system 1-5] [dry|wet]
// System 2 by default. The file is written whole or not at all. "-h" and "--help" print the
// usage; any other argument that starts with "-" is a switch this program does not know, never a
// file name.
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace {

constexpr const char* Usage = "Usage: StandardFarm outfile [system 1-5] [dry|wet]\n";

int usage() {
    std::fputs(Usage, stderr);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (argument.starts_with('-')) return usage();
    }
    if (argc < 2 || argc > 4) return usage();
    int system = 2;
    if (argc >= 3) {
        const std::string_view text = argv[2];
        if (text.size() != 1 || text[0] < '1' || text[0] > '5') return usage();
        system = text[0] - '0';
    }
    bool dry = false;
    if (argc == 4) {
        const std::string_view variant = argv[3];
        if (variant != "dry" && variant != "wet") return usage();
        dry = variant == "dry";
    }
    try {
        const verdane::FarmDataScope process;
        verdane::TFarm& farm = *process.root().AddFarm();
        int year = 0, month = 0, day = 0;
        verdane::DecodeDate(verdane::Now(), year, month, day);
        verdane::TFarmGenerator().FillStandardFarm(farm, system, dry, year);
        farm.SaveToZipFile2(argv[1]);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
