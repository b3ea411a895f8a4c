// The milk prices page through the program itself, on the standard farm System 2 and with no
// display.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

TEST(StandardFarmMilkPricesDump, TheMilkPricesPageOfSystem2IsWritten) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    const std::string output = folder / "milk-prices.txt";
    const ProgramRun run = runProgram(folder, {farm, output, "/R", "milk prices"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string page = verdane::testing::readFile(output).value_or("");
    EXPECT_EQ(page.rfind("Milk Prices for System 2", 0), 0u) << page;
}

}  // namespace
}  // namespace verdane::test
