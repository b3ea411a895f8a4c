// The farm and production summaries through the program itself, on the standard farm System 2.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Each case is a separate run of the program with the page named after /R, and the written file is
// searched for titles and headings that identify its tables.
TEST(StandardFarmSummaryDump, TheOneFarmTablesAreWritten) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    const struct {
        const char* page;
        std::vector<const char*> parts;
    } cases[] = {
        {"farm summary",
         {"Farm Summary for System 2", "\"Cover\",\"(kg DM/ha)\",", "\"KPIs\"", "\"kg/cow\""}},
        {"production summary",
         {"Production Summary for System 2", "\"Milk Solids\",\"(kg MS/Farm ha/d)\",",
          "\"(BCS - end of month)\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // Both pages use this one file name, so the text has to be read back before the next pass.
        const std::string output = folder / "page.txt";
        const ProgramRun run = runProgram(folder, {farm, output, "/R", c.page});
        // A failed run ends the test here, before a file left by the pass before could be read as
        // its result.
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        // A file that can't be read counts as empty text, so every part is then reported as not
        // found.
        const std::string page = verdane::testing::readFile(output).value_or("");
        for (const char* part : c.parts)
            EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
    }
}

}  // namespace
}  // namespace verdane::test
