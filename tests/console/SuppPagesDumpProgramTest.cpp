// The supplement summary and the feed allocation through the program itself, on the standard farm
// System 2 and with no display.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The farm is written once and both pages are dumped from it, each by its own run of the program.
TEST(StandardFarmSuppDumps, TheSummaryAndTheAllocationOfSystem2AreWritten) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    // The page text is handed to /R exactly as it stands, including the space at the end of
    // "supplements ". The parts are fragments, so figures in the tables can change without
    // breaking the test.
    const struct {
        const char* page;
        std::vector<const char*> parts;
    } cases[] = {
        {"supplements ",
         {"Supplement Summary for System 2", "\"Feed\",\"Units\",\"Open\",\"Buy\",\"Produce\"",
          "\"Pasture Silage\",\"tonnes DM\"", "\"Maize bought\",\"tonnes DM\""}},
        {"allocation",
         {"Allocation for System 2", "\"Intake kgDM\",\"Dairy\"", "\"/Farm ha/d\"", "\"Average\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const std::string output = folder / "page.txt";
        const ProgramRun run = runProgram(folder, {farm, output, "/R", c.page});
        // Fatal, since the output name is shared: after a failed second run the file could still
        // hold the first page.
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const std::string page = verdane::testing::readFile(output).value_or("");
        // Each part is looked for separately and in no set order, and a miss prints the part with
        // the whole page.
        for (const char* part : c.parts)
            EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
    }
}

}  // namespace
}  // namespace verdane::test
