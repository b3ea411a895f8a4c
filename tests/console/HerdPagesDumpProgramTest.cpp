// The herd's numbers and reconciliation pages through the program itself, on the standard farm
// System 2 and with no display.
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "ProgramRun.h"
#include "StandardFarmFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The farm is written once and each case runs the program on it anew. The cases differ in what is
// selected and in the page asked for.
TEST(StandardFarmHerdPagesDump, TheNumbersAndStockReconciliationPagesWriteTheirTables) {
    ScratchSettings settings;
    verdane::testing::ScratchFolder folder;
    const std::string farm = WriteStandardFarm(folder, StandardFarmVariants[1], 2020);
    struct Case {
        const char* name;
        // Arguments that pick an enterprise or mob. An empty list leaves the whole farm selected.
        std::vector<std::string> selection;
        const char* page;
        std::vector<std::string> parts;
    };
    // "numbers" is asked for twice: with "/E1M1" it gives the mob's own table, with "/E1" the
    // reconciliation of the enterprise's mobs. A leading "\n" in a part ties it to the start of a
    // line.
    const Case cases[] = {
        {"the numbers of Cows",
         {"/E1M1"},
         "numbers",
         {"\"Open\"", "\"Close\"", "\n\"Jun 20\",\"MA\",300,"}},
        {"the mob reconciliation of the dairy enterprise",
         {"/E1"},
         "numbers",
         {"\"Mob\",\"Open\",\"Born\"", "\n\"Cows\",300,", "\"1-Year Heifers\",66", "\"Total\""}},
        {"the stock reconciliation of the farm",
         {},
         "stock rec.",
         {"\"Stock Class\"", "\"Aged Out\"", "\"Tr.Out\"", "\"Total\""}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string output = folder / "page.txt";
        std::vector<std::string> args = {farm, output};
        // The selection goes before "/R", so the second case runs with farm, output, "/E1", "/R",
        // "numbers".
        args.insert(args.end(), row.selection.begin(), row.selection.end());
        args.insert(args.end(), {"/R", row.page});
        const ProgramRun run = runProgram(folder, args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const std::string page = verdane::testing::readFile(output).value_or("");
        for (const std::string& part : row.parts)
            EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
    }
}

}  // namespace
}  // namespace verdane::test
