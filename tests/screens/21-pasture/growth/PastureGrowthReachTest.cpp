// Where the potential growth editor and the pasture covers page are reached: the block's and the
// farm's page menus, and the console's report action on a saved farm.
#include "../../../platform/ScratchFolder.h"
#include "GrowthScreenTestSupport.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlockList.h"
#include "screens/21-pasture/cover/FramePasture.h"
#include "screens/21-pasture/growth/FramePastureGrowth2.h"
#include "shell/DisplayFrameController.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace verdane::test {
namespace {

// DiagnosticsOn keeps its default here. The caption is compared exactly, so a trailing space
// counts.
bool pastureMenuShows(PageMenuKind kind, const std::string& caption) {
    PageMenuFacts facts;
    facts.Pastoral = true;
    facts.UnitsShown = true;
    for (const PageMenuEntry& entry : PageMenuEntries(kind, facts))
        if (entry.Caption == caption)
            return IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn) && entry.Enabled;
    return false;
}

using PastureGrowthReach = GrowthSystem2;

TEST_F(PastureGrowthReach, TheBlockAndFarmMenusOpenTheEditorAndTheCoversPage) {
    TStoreObject* block = plan().Blocks().PastoralList().GetPastoralBlock(0);
    // The space at the end of "Pasture Growth " matters: with it the block's item opens the
    // potential growth editor, while "Pasture Growth" without it opens TFrameNetGrowth1.
    const struct {
        PageMenuKind kind;
        const char* caption;
        TStoreObject* object;
        const TFrameDisplayClass* opens;
    } reaches[] = {
        {PageMenuKind::Block, "Pasture Growth ", block, &TFramePastureGrowth2::Class()},
        {PageMenuKind::Block, "Pasture Covers", block, &TFramePasture::Class()},
        {PageMenuKind::Farm, "Pasture Covers", &m_farm, &TFramePasture::Class()},
    };
    const TDisplayFrameController controller;
    for (const auto& r : reaches) {
        SCOPED_TRACE(r.caption);
        EXPECT_TRUE(pastureMenuShows(r.kind, r.caption));
        EXPECT_EQ(controller.FrameByName(r.object, -1, r.caption), r.opens);
    }
    // The lookup also takes the short lower-case name "cover ", again with its trailing space.
    EXPECT_EQ(controller.FrameByName(&m_farm, -1, "cover "), &TFramePasture::Class());
}

TEST_F(PastureGrowthReach, TheConsoleWritesTheGrowthTable) {
    verdane::testing::ScratchFolder folder;
    const std::string farmFile = folder / "System2.vdnd";
    const std::string output = folder / "page.txt";
    m_farm.SaveToZipFile2(farmFile);
    // A root apart from the fixture's, so the table written has to come from the saved file and
    // not from the farm in memory.
    TFarmData consoleRoot(nullptr);
    TConsoleParams params;
    // The farm file comes first, then the output file, then the report action with the page's
    // caption. The caption is in lower case, so the match must not depend on case.
    params.Fill({farmFile, output, "/R", "pasture growth "});
    std::ostringstream out, err;
    TVerdaneConsole console(consoleRoot);
    // Ends the test on a failed run, before the output file is read, and prints the console's
    // error text.
    ASSERT_EQ(console.Execute(params, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    // An unreadable output file becomes an empty text, so the searches below fail with a message.
    // The quotes searched for are part of the file, where text fields are written quoted.
    const std::string table = verdane::testing::readFile(output).value_or("");
    EXPECT_NE(table.find("\"Potential Growth\""), std::string::npos) << table;
    EXPECT_NE(table.find("\"kgDM/ha/d\""), std::string::npos) << table;
}

}  // namespace
}  // namespace verdane::test
