// The net growth page through the program itself, on a saved standard farm and with no display.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

using verdane::testing::readFile;

// Each pass hands the program the same farm file and a different page name, so both names must
// lead to the same table. The name follows "/R" as a single argument although it holds a space.
TEST(GrowthPagesDumpProgram, BothNamesOfTheNetGrowthPageWriteItsTable) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    for (const char* name : {"pasture growth", "net growth"}) {
        SCOPED_TRACE(name);
        const std::string output = folder / "growth.txt";
        const ProgramRun run = runProgram(folder, {farm, output, "/R", name});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        // A file that can't be read becomes an empty text, so the searches below report it part by
        // part.
        const std::string page = readFile(output).value_or("");
        // The 2020 season runs from June to May, so "Jun 20" and "May 21" are its two ends.
        for (const char* part : {"Pasture Growth for System 2",
                                 "\"kgDM/ha/d\",\"Potential\",\"Adjusted for\",\"Nitrogen\"",
                                 "\"Jun 20\",", "\"May 21\",", "\"Total (kg DM/ha)\","})
            EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
    }
}

}  // namespace
}  // namespace verdane::test
