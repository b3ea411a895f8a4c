// The supply and demand page through the program itself, on the standard farm System 2 and with
// no display.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

TEST(StandardFarmSupplyDemandDump, TheFarmsTableIsWritten) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    const std::string output = folder / "page.txt";
    const ProgramRun run = runProgram(folder, {farm, output, "/R", "Supply/Demand"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string page = verdane::testing::readFile(output).value_or("");
    for (const char* part : {"Supply/Demand for System 2", "\"Supply kg DM Daily Total\"",
                             "\"Net Growth\"", "\"Average\"", "\"Total\""})
        EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
}

}  // namespace
}  // namespace verdane::test
