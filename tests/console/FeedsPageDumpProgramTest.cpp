// The feeds database's page through the program itself, on the standard farm System 2 and with no
// display.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

TEST(StandardFarmFeedsDump, TheReportPageOfSystem2IsTheFeedsTable) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    const std::string output = folder / "feeds.txt";
    const ProgramRun run = runProgram(folder, {farm, output, "/R", "report"});
    // Stops here if the program failed, showing its error text, since the page would then mean
    // nothing.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // A missing output file reads as empty text, so the checks below fail with a message.
    const std::string page = verdane::testing::readFile(output).value_or("");
    // The parts are looked for anywhere in the page. Further feeds and columns may therefore be
    // added, but a change in the quoting or order of the columns listed here fails.
    for (const char* part :
         {"Feeds for System 2", "\"Name\",\"Class\",\"Units\",\"Unit Size\"", "\"Production Cost\"",
          "\"MJME/kgDM\"", "\"Pasture Silage\",\"Conserved\",\"tonnes DM\"",
          "\"Maize bought\",\"Bought\",\"tonnes DM\"", "\"Calf Meal\",\"Calf Feed\",\"tonnes\""})
        EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
}

}  // namespace
}  // namespace verdane::test
