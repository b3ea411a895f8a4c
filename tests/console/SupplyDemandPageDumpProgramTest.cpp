// The supply and demand page through the program itself, on the standard farm System 2 and with
// no display.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Runs the same page twice, first with no operand, which gives the farm's own table, and then with
// /B1 for a block.
TEST(StandardFarmSupplyDemandDump, TheTablesOfTheFarmAndOfABlockAreWritten) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    // The block's title stops before the name, so the test doesn't depend on what the standard
    // farm calls its first block.
    const struct {
        const char* name;
        std::vector<std::string> operand;
        const char* title;
    } cases[] = {{"the farm", {}, "Supply/Demand for System 2"},
                 {"the first block", {"/B1"}, "Supply/Demand for "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string output = folder / "page.txt";
        std::vector<std::string> args = {farm, output};
        // The operand goes between the output file and /R. The block case becomes farm, output,
        // /B1, /R, Supply/Demand; the farm case inserts nothing here.
        args.insert(args.end(), c.operand.begin(), c.operand.end());
        args.insert(args.end(), {"/R", "Supply/Demand"});
        const ProgramRun run = runProgram(folder, args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const std::string page = verdane::testing::readFile(output).value_or("");
        // The title is checked together with the headings, one month's row and the two closing
        // rows, which both cases must have.
        for (const char* part : {c.title, "\"Supply kg DM Daily Total\"", "\"Net Growth\"",
                                 "\"Jun 20\",", "\"Average\",", "\"Total\","})
            EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
    }
}

}  // namespace
}  // namespace verdane::test
