// Where the covers, paddock list and cover measurement pages are reached: the lite farm menu,
// and the console's report action on a saved farm.
#include "../../../platform/ScratchFolder.h"
#include "../WedgeFixture.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "farm/FarmData.h"
#include "screens/21-pasture/wedge/FrameCoverMeasurements.h"
#include "screens/21-pasture/wedge/FrameWedgeCovers.h"
#include "screens/21-pasture/wedge/FrameWedgePaddockList.h"
#include "shell/DisplayFrameController.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace verdane::test {
namespace {

TEST(WedgeLandReach, TheLiteFarmMenuOpensThePages) {
    // The fixture stays alive through both loops because its home farm is handed to every lookup.
    WedgeFixture wedge;
    const TDisplayFrameController controller;
    const struct {
        const char* caption;
        const TFrameDisplayClass* opens;
    } cases[] = {
        {"Covers", &TFrameWedgeCovers::Class()},
        {"Paddock List", &TFrameWedgePaddockList::Class()},
        {"Cover Measurements", &TFrameCoverMeasurements::Class()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // Set by the first matching row and checked after the inner loop, so a renamed or dropped
        // menu row fails under its traced caption.
        bool found = false;
        for (const PageMenuRow& row : PageMenuRows(PageMenuKind::FarmLite)) {
            if (std::string(row.Caption) != c.caption) continue;
            found = true;
            // The classes are compared by address, so the controller must return the very object
            // that Class() refers to.
            EXPECT_EQ(controller.FrameByName(&wedge.home(), -1, row.Caption), c.opens);
        }
        EXPECT_TRUE(found);
    }
}

TEST(WedgeLandReach, TheConsoleWritesThePaddockList) {
    verdane::testing::ScratchFolder folder;
    const std::string farmFile = folder / "Wedge.vdnd";
    const std::string output = folder / "page.txt";
    {
        // Saving happens in its own block: the fixture is gone before the console starts, and what
        // the report shows must have come through the file.
        WedgeFixture wedge;
        wedge.home().SaveToZipFile2(farmFile);
    }
    TFarmData consoleRoot(nullptr);
    TConsoleParams params;
    params.Fill({farmFile, output, "/R", "paddock list"});
    std::ostringstream out, err;
    TVerdaneConsole console(consoleRoot);
    // This must hold before the output is looked at; on failure the console's error text is
    // printed with it.
    ASSERT_EQ(console.Execute(params, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    const std::string table = verdane::testing::readFile(output).value_or("");
    // The total line proves that the paddocks of both blocks came back from the file, twelve in
    // number.
    EXPECT_NE(table.find("Total (12 Paddocks)"), std::string::npos) << table;
    // The quotes are part of the search, so a longer name that merely starts with N1 would not
    // satisfy it.
    EXPECT_NE(table.find("\"N1\""), std::string::npos) << table;
}

}  // namespace
}  // namespace verdane::test
