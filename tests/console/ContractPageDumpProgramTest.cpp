// A mob's contract report through the program itself, on the standard farm System 2 and with no
// display.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// Runs the program once against a freshly written farm, sending the report to a file, then checks
// the exit status, the error text and fragments of the page.
TEST(StandardFarmContractDump, TheContractReportOfAMobWritesItsTables) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    const std::string output = folder / "contract.txt";
    const ProgramRun run = runProgram(folder, {farm, output, "/E1M1", "/R", "contract"});
    // Stops the test here on failure, since the page checks mean nothing after a failed run.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // An unreadable file becomes an empty page, which fails the checks below.
    const std::string page = verdane::testing::readFile(output).value_or("");
    // Searching back from position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(page.rfind("Contract Report for Cows", 0), 0u) << page;
    // Each part is sought on its own, so their order is not checked; the leading newline pins the
    // "Jun 20" row to a line start.
    for (const char* part : {"\"(Not a contract mob)\"", "\"Date\",\"Age\",\"Number\",\"Weeks\"",
                             "\n\"Jun 20\",\"MA\",", "\"Start/Incoming\"", "\"Intake\""})
        EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
}

}  // namespace
}  // namespace verdane::test
