// The monitoring page through the program itself: a display view without a table of its own.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace verdane::test {
namespace {

TEST(MonitorPageDump, TheHarrowbyPageOfAFarmHasNoTable) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    const std::string output = folder / "harrowby.txt";
    const ProgramRun run = runProgram(folder, {farm, output, "/R", "harrowby"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "This page has no table to export.\n");
    EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
}  // namespace verdane::test
