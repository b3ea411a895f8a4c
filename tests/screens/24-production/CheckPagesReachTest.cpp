// The indicator and check pages as the user reaches them: the page menus, the page registry and
// the console's report action on a saved standard farm; and the calf energy placeholder.
#include "../../platform/ScratchFolder.h"
#include "../23-financial/StatementScreenTestSupport.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "screens/24-production/FrameTempDiag.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Follows the check pages along the routes by which they are reached: menu entries, the registry
// that maps an object and a page name to a screen class, and the console run on a saved farm file.
// The helper here decides on the first entry with the given caption, which must be both added for
// the facts and enabled; a caption that is not found counts as not shown. The fixture supplies a
// young mob together with its console operand, so the same animal group serves the menu, registry
// and console checks.
bool checkMenuShows(PageMenuKind kind, const std::string& caption, const PageMenuFacts& facts) {
    for (const PageMenuEntry& entry : PageMenuEntries(kind, facts))
        if (entry.Caption == caption)
            return IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn) && entry.Enabled;
    return false;
}

class CheckPages : public StandardStatementFarmTest {
protected:
    // The first mob of the plan that is not a mixed-age mob, with its console operand.
    TMob* youngStock(std::string& operand) {
        // Enterprises are searched in order and, within each, their mobs; the first match ends
        // both loops.
        TEnterpriseList& enterprises = plan().Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e)
            for (int m = 0; m < enterprises.GetEnterprise(e)->Mobs().Count(); ++m) {
                TMob* mob = enterprises.GetEnterprise(e)->Mobs().GetMob(m);
                if (mob->MixedAge()) continue;
                // The console counts from 1 and the lists from 0: the third mob of the first
                // enterprise, e = 0 and m = 2, becomes "/E1M3".
                operand = "/E" + std::to_string(e + 1) + "M" + std::to_string(m + 1);
                return mob;
            }
        // If every mob is of mixed age, operand stays untouched and the caller gets null, which
        // each test asserts against before going on.
        return nullptr;
    }
};

TEST_F(CheckPages, TheMenusAndTheRegistryOpenTheFiveScreens) {
    std::string operand;
    TMob* young = youngStock(operand);
    ASSERT_NE(young, nullptr);
    PageMenuFacts plain;
    PageMenuFacts diagnostics;
    diagnostics.DiagnosticsOn = true;
    // Copied from diagnostics, so this and the next set differ from each other only in MixedAge.
    PageMenuFacts youngFacts = diagnostics;
    youngFacts.MixedAge = false;
    PageMenuFacts mixedAge = diagnostics;
    mixedAge.MixedAge = true;
    EXPECT_TRUE(checkMenuShows(PageMenuKind::AllFarms, "QA Summary", diagnostics));
    // For a farm this page shows even without diagnostics, unlike the two pages checked after it.
    EXPECT_TRUE(checkMenuShows(PageMenuKind::Farm, "QA Summary", plain));
    EXPECT_TRUE(checkMenuShows(PageMenuKind::Farm, "DB KPIs", diagnostics));
    EXPECT_FALSE(checkMenuShows(PageMenuKind::Farm, "DB KPIs", plain));
    EXPECT_TRUE(checkMenuShows(PageMenuKind::Farm, "Tuhono Whenua", diagnostics));
    EXPECT_FALSE(checkMenuShows(PageMenuKind::Farm, "Tuhono Whenua", plain));
    EXPECT_TRUE(checkMenuShows(PageMenuKind::Mob, "Calf Energy", youngFacts));
    // Diagnostics are on here too, so it is the mixed age alone that hides the entry.
    EXPECT_FALSE(checkMenuShows(PageMenuKind::Mob, "Calf Energy", mixedAge));

    // "QA Summary" is listed for the farm and for the root: both must lead to the same class.
    const struct {
        const char* page;
        TStoreObject* object;
        const char* className;
    } rows[] = {
        {"DB KPIs", &m_farm, "TFrameKPIs"},
        {"Tuhono Whenua", &m_farm, "TFrameTuhonoWhenua"},
        {"qa", &m_farm, "TFrameQA"},
        {"QA Summary", &m_farm, "TFrameQASummary"},
        {"QA Summary", &m_root, "TFrameQASummary"},
        {"Calf Energy", young, "TFrameTempDiag"},
    };
    const TDisplayFrameController controller;
    // The trace adds the page name to any failure, as all rows share the same assertions.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.page);
        const TFrameDisplayClass* viewClass = controller.FrameByName(r.object, -1, r.page);
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass->ClassName, r.className);
        ASSERT_TRUE(viewClass->Create);
        // Compares addresses: the screen that the factory creates must report the very registry
        // entry it was created from.
        EXPECT_EQ(&viewClass->Create()->ClassType(), viewClass);
    }
}

TEST_F(CheckPages, TheConsoleWritesTheirTables) {
    std::string young;
    // Called for the operand; the mob itself is only checked to exist.
    ASSERT_NE(youngStock(young), nullptr);
    verdane::testing::ScratchFolder folder;
    const std::string farmFile = folder / "System2.vdnd";
    const std::string output = folder / "page.txt";
    // Saved once, before the loop; every console run loads this same file.
    m_farm.SaveToZipFile2(farmFile);
    const struct {
        const char* page;
        std::string object;  // empty: the farm
        const char* expected;
    } cases[] = {
        {"db kpis", "", "\"Month\",\"Total\",\"Denom\",\"Mean\",\"Start\",\"Finish\""},
        {"tuhono whenua", "", "records)"},
        {"qa", "", "\"Object\",\"Description\",\"Ignore\""},
        {"qa summary", "", "\"Prices\",,\"Feeds\",,\"Land\",,\"Animals\""},
        {"calf energy", young, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        std::vector<std::string> arguments = {farmFile, output, "/R", c.page};
        // The operand goes last and only for a row that names an object; without it the report is
        // about the farm.
        if (!c.object.empty()) arguments.push_back(c.object);
        // A fresh root for each run, so the console works on what it loads from the file and not
        // on the fixture's farm.
        TFarmData consoleRoot(nullptr);
        TConsoleParams params;
        params.Fill(arguments);
        std::ostringstream out, err;
        TVerdaneConsole console(consoleRoot);
        // Exit code 0 is asserted before the output is read, and the error text is printed if the
        // run fails.
        ASSERT_EQ(console.Execute(params, out, err), 0) << err.str();
        EXPECT_EQ(err.str(), "");
        const std::optional<std::string> table = verdane::testing::readFile(output);
        ASSERT_TRUE(table.has_value());
        // Looks for a part of the table only, so the figures may change without breaking the test.
        EXPECT_NE(table->find(c.expected), std::string::npos) << *table;
    }
}

TEST_F(CheckPages, CalfEnergyShowsOneEmptyCellAndExportsNoTable) {
    std::string operand;
    TMob* young = youngStock(operand);
    ASSERT_NE(young, nullptr);
    TFrameTempDiag screen;
    // The mob was chosen as not of mixed age, the kind for which the menu offers this page.
    screen.SetSelObject(young);
    EXPECT_EQ(screen.Title().PageName(), "");
    EXPECT_EQ(screen.Title().UID, 0u);
    RAdudIvaruvBand& data = screen.FairReport().GetGroups(0).Data();
    // The size is checked before the cell at column 0 and row 0 is asked for.
    EXPECT_EQ(data.ColCount(), 1);
    EXPECT_EQ(data.RowCount(), 1);
    EXPECT_EQ(statementCellText(data, 0, 0), "");

    std::ostringstream dataOnly;
    screen.ExportToFile(dataOnly, true);
    EXPECT_EQ(dataOnly.str(), "");
    // The second export passes false for the flag, and its text has to begin with the screen's
    // caption.
    std::ostringstream full;
    screen.ExportToFile(full, false);
    // Must not be empty, because an empty heading would match at the start of any text and the
    // check would prove nothing.
    const std::string heading = screen.DisplayCaption();
    ASSERT_FALSE(heading.empty());
    // With 0 as its position, rfind can only match at the very start, so this tests for a prefix.
    EXPECT_EQ(full.str().rfind(heading, 0), 0u) << full.str();
    // Headings only: no line holds a cell of a table.
    EXPECT_EQ(full.str().find(','), std::string::npos) << full.str();
}

}  // namespace
}  // namespace verdane::test
