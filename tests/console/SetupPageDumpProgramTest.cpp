// The farm set-up pages through the program itself, on a saved standard farm and with no display.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace verdane::test {
namespace {

using verdane::testing::readFile;

TEST(SetupPageDumpProgram, TheLandUseOfSystem2IsItsTable) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    const std::string output = folder / "land.txt";
    const ProgramRun run = runProgram(folder, {farm, output, "/R", "land use"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string page = readFile(output).value_or("");
    for (const char* part :
         {"Land Use for System 2", "\"(ha)\",\"Pasture\",\"Nitrogen\",\"Conservation\"",
          "\"Jun 20\",", "\"May 21\",", "\"Average\","})
        EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
}

// The property and exclusion pages disable their outputs: the console says there is no table.
TEST(SetupPageDumpProgram, ThePropertyAndExclusionPagesHaveNoTable) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    const std::string output = folder / "page.txt";
    for (const char* operand : {"/F", "/E1"})
        for (const char* page : {"properties", "exclusions"}) {
            SCOPED_TRACE(std::string(page) + " " + operand);
            const ProgramRun run = runProgram(folder, {farm, output, "/R", page, operand});
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, "This page has no table to export.\n");
            EXPECT_FALSE(std::filesystem::exists(output));
        }
}

}  // namespace
}  // namespace verdane::test
