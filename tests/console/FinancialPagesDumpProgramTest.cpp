// The capital value, cash flow and cash forecast pages through the program itself, on the
// standard farm System 2 and with no display.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

TEST(StandardFarmFinancialDump, TheTablesOfTheFarmAndOfItsEnterpriseAreWritten) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    // A case without an operand gives the page of the whole farm, titled System 2, while /E1 gives
    // that of the enterprise, titled Dairy.
    const struct {
        const char* page;
        std::vector<std::string> operand;
        std::vector<const char*> parts;
    } cases[] = {
        {"capital value", {}, {"Capital Value for System 2", "\"$ Capital Value\"", "\"Change\""}},
        {"capital value", {"/E1"}, {"Capital Value for Dairy", "\"Mob\",\"Open\"", "\"$/kg\""}},
        {"cash flow",
         {},
         {"Cash Flow for System 2", "\"Net Milk Sales - this season\"", "\"Total\""}},
        {"cash flow", {"/E1"}, {"Cash Flow for Dairy", "\"$ Total\""}},
        {"cash forecast", {}, {"Cash Forecast for System 2", "\"Revenue\",\"Stock\""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.page) + (c.operand.empty() ? "" : " " + c.operand[0]));
        // The cases share one output path. Their titles all differ, so a page left over from the
        // case before would fail the first part.
        const std::string output = folder / "page.txt";
        std::vector<std::string> args = {farm, output};
        // The operand goes after the two paths and before /R; an empty one adds nothing.
        args.insert(args.end(), c.operand.begin(), c.operand.end());
        args.insert(args.end(), {"/R", c.page});
        const ProgramRun run = runProgram(folder, args);
        // A failed run ends the whole test, so later cases are not tried; the trace names the page
        // and operand.
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const std::string page = verdane::testing::readFile(output).value_or("");
        for (const char* part : c.parts)
            EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
    }
}

// Asking for a page that only holds other pages must end with status 1 and a message.
TEST(StandardFarmFinancialDump, TheContainerHasNoTableToWrite) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    const ProgramRun run = runProgram(folder, {farm, folder / "page.txt", "/R", "financial"});
    EXPECT_EQ(run.status, 1);
    // Both output streams are joined, so the message may arrive on either.
    EXPECT_NE((run.out + run.err).find("This page has no table to export."), std::string::npos)
        << run.out << run.err;
}

}  // namespace
}  // namespace verdane::test
