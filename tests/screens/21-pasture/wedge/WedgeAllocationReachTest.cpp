// Where the paddock allocation and wedge mob pages are reached: the lite farm menu, and the
// console's report action on a saved farm.
#include "../../../platform/ScratchFolder.h"
#include "../WedgeFixture.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "farm/FarmData.h"
#include "screens/21-pasture/wedge/FrameWedgeAllocation.h"
#include "screens/21-pasture/wedge/FrameWedgeGrazings.h"
#include "screens/21-pasture/wedge/FrameWedgeMobs.h"
#include "shell/DisplayFrameController.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Every caption is looked up twice: first among the rows of the lite farm menu, then, by the row's
// own caption, through the controller, whose answer must be the page class listed beside it.
TEST(WedgeAllocationReach, TheLiteFarmMenuOpensThePages) {
    WedgeFixture wedge;
    const TDisplayFrameController controller;
    const struct {
        const char* caption;
        const TFrameDisplayClass* opens;
    } cases[] = {
        {"Animals", &TFrameWedgeMobs::Class()},
        {"Paddock Allocation", &TFrameWedgeGrazings::Class()},
        {"Paddock Allocation ", &TFrameWedgeAllocation::Class()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // Without this flag a caption missing from the menu would pass unnoticed, since the
        // comparison in the loop would never run.
        bool found = false;
        for (const PageMenuRow& row : PageMenuRows(PageMenuKind::FarmLite)) {
            // The match is exact, trailing space included: "Paddock Allocation" and "Paddock
            // Allocation " are two rows that open two different pages.
            if (std::string(row.Caption) != c.caption) continue;
            found = true;
            EXPECT_EQ(controller.FrameByName(&wedge.home(), -1, row.Caption), c.opens);
        }
        EXPECT_TRUE(found);
    }
}

TEST(WedgeAllocationReach, TheConsoleWritesTheShiftTable) {
    verdane::testing::ScratchFolder folder;
    const std::string farmFile = folder / "Wedge.vdnd";
    const std::string output = folder / "page.txt";
    {
        // The fixture ends with this block, so the console below has just the saved file to work
        // from.
        WedgeFixture wedge;
        wedge.home().SaveToZipFile2(farmFile);
    }
    TFarmData consoleRoot(nullptr);
    TConsoleParams params;
    // The page name is given in lower case but keeps its trailing space, which tells the
    // allocation page from the grazings page.
    params.Fill({farmFile, output, "/R", "paddock allocation "});
    std::ostringstream out, err;
    TVerdaneConsole console(consoleRoot);
    ASSERT_EQ(console.Execute(params, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    // If nothing could be read, the search below finds no heading and the test fails there.
    const std::string table = verdane::testing::readFile(output).value_or("");
    EXPECT_NE(table.find("\"Day\""), std::string::npos) << table;
}

}  // namespace
}  // namespace verdane::test
