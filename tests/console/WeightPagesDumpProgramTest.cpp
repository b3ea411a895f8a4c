// The profile, live weights and weight reconciliation pages through the program itself, on the
// standard farm System 2 and with no display.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Three pages are dumped from one saved farm, each by a separate run: two for a single mob and one
// for the whole farm.
TEST(StandardFarmWeightPagesDump, TheProfileLiveWeightsAndWeightRecPagesWriteTheirTables) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    // The selection holds the operands that pick an object. /E1M1 is the first mob of the first
    // enterprise, and an empty list leaves the page on the farm.
    struct Case {
        const char* name;
        std::vector<std::string> selection;
        const char* page;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"the profile of Cows", {"/E1M1"}, "profile", {"\"Number\"", "\"Final\"", "\"Average\""}},
        {"the live weights of Cows",
         {"/E1M1"},
         "live weights",
         {"\"Start\"", "\"Gain\"", "\"g/d\""}},
        {"the weight reconciliation of the farm",
         {},
         "weight rec.",
         {"\"Live Weight\"", "\"Net Lwt\"", "\"Total\""}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string output = folder / "page.txt";
        std::vector<std::string> args = {farm, output};
        // The selection has to come before /R and the page name. For the profile the arguments are
        // farm, output, /E1M1, /R, profile.
        args.insert(args.end(), row.selection.begin(), row.selection.end());
        args.insert(args.end(), {"/R", row.page});
        const ProgramRun run = runProgram(folder, args);
        // Stops at the first failed run, so a page left in the shared output file is not searched
        // in its place.
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        // If the file can't be read the page is empty, and each missing part is reported with the
        // case's name.
        const std::string page = verdane::testing::readFile(output).value_or("");
        for (const std::string& part : row.parts)
            EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
    }
}

}  // namespace
}  // namespace verdane::test
