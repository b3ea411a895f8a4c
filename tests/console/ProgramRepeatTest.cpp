// The same command line on the same farm, run twice: the program's output is the same bytes.
// Nothing a run does at start-up (such as choosing the action log's session digits) may move the
// process's random generator, which the herd model draws from.
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::ScratchFolder;

TEST(ProgramRepeat, TwoRunsOfOneCommandLinePrintTheSameBytes) {
    ScratchFolder folder;
    const std::string file = WriteStandardFarm(folder, StandardFarmVariants[0], 2020);
    const std::vector<std::string> arguments = {
        file, "/E1M1", "/CMC",
        "stock.OnFarm.Lact.Number.Mean,stock.OnFarm.GrossMilkSolids,model.Pasture.StartCover"};
    const ProgramRun first = runProgram(folder, arguments);
    const ProgramRun second = runProgram(folder, arguments);
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_GT(first.out.size(), 100u);
    EXPECT_EQ(first.out, second.out);
}

}  // namespace
}  // namespace verdane::test
