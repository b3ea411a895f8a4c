/*
 * Checks how operand switches such as /E2, /B* and /U3 pick parts of a farm, and how the picked
 * parts are listed by name or as a tree. One farm layout serves both halves: a fixture saves it
 * and runs the console in process on the file, while the last test keeps the farm in memory and
 * drives the operand list and the tree printer directly. Codes in switches and trees count from 1,
 * but the list and unit indexes in the code count from 0, so unit index 2 is U3. An operand list
 * is parsed first, then narrowed to units, then built, and only then read.
 */
#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "console/CommandLine.h"
#include "console/ConsoleOperandList.h"
#include "console/ConsoleRunner.h"
#include "console/OperandSource.h"
#include "console/TreeOutline.h"
#include "farm/BlockList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmletData.h"
#include "farm/ForestryBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace verdane {
namespace {

// The farm "Hill" with three named units, two dairy enterprises and blocks in units 0 and 1.
void fillFarm(TFarm& farm) {
    farm.SetName("Hill");
    farm.SetShowFarmlets(true);
    TPlan& plan = *farm.Plan();
    // A new plan already has its first unit, which is only renamed here. The two units added next
    // get indexes 1 and 2, shown as U2 and U3.
    plan.Farmlets().GetUnit(0)->SetName("Home");
    static_cast<TFarmlet*>(plan.Farmlets().List().AddItem())->SetName("Runoff");
    static_cast<TFarmlet*>(plan.Farmlets().List().AddItem())->SetName("Hills");
    TBlocks& blocks = plan.Blocks();
    // North is given no unit and is expected in the first one: the case with /B* and /U1 lists it
    // alone.
    auto* north = static_cast<TBlock*>(blocks.PastoralList().AddItem());
    north->SetName("North");
    auto* south = static_cast<TBlock*>(blocks.PastoralList().AddItem());
    south->SetName("South");
    south->SetInitialUnit(1);
    // Forestry blocks are kept in a list of their own and numbered from 1 again, which is why the
    // expected trees show both North and Pines as B1.
    auto* pines = static_cast<TBlock*>(blocks.Forestry().List().AddItem());
    pines->SetName("Pines");
    pines->SetInitialUnit(1);
    static_cast<TStoreObject*>(plan.Enterprises().AddItem())->SetName("Dairy");
    static_cast<TStoreObject*>(plan.Enterprises().AddItem())->SetName("Young stock");
}

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

// Runs the console in process on a saved farm, so the switches act on what was read from the file
// and not on the objects that built it.
class SavedFarmOperands : public ::testing::Test {
protected:
    SavedFarmOperands() {
        TFarm farm(nullptr);
        fillFarm(farm);
        farm.SaveToZipFile2(m_file);
    }
    // Takes the arguments by value because the farm file is put in front of them, leaving the
    // caller's table of cases unchanged.
    RunResult run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), m_file);
        TConsoleParams params;
        params.Fill(arguments);
        std::ostringstream out;
        std::ostringstream err;
        // A new root for each run, so a farm opened by one case is not still there for the next.
        TFarmData root(nullptr);
        TVerdaneConsole console(root);
        const int status = console.Execute(params, out, err);
        return {status, out.str(), err.str()};
    }

    test::ScratchSettings m_settings;
    testing::ScratchFolder m_folder;
    const std::string m_file = m_folder / "Hill.vdnd";
};

// A selection that matches nothing is no error: the sheep group prints an empty text and the empty
// third unit only its heading, both with status 0. Blocks keep their farm-wide codes when a unit
// narrows the tree, so South is still B2 under /U2. Both enterprises are in the dairy group, yet
// /S* prints its name once.
TEST_F(SavedFarmOperands, EnterprisesGroupsAndUnitsAreOperands) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::string expected;
    } cases[] = {
        {"tree",
         {"/T"},
         "\n[F1] Hill\n  [B1] North\n  [B2] South\n  [B1] Pines\n  [E1] Dairy\n"
         "  [E2] Young stock\n  [U1] Home\n  [U2] Runoff\n  [U3] Hills\n"},
        {"the second enterprise", {"/E2", "/N"}, "Young stock\n"},
        {"every enterprise", {"/E*", "/N"}, "Dairy\nYoung stock\n"},
        {"the dairy group", {"/S4", "/N"}, "Dairy\n"},
        {"the sheep group, which has no enterprise", {"/S1", "/N"}, ""},
        {"every group with enterprises", {"/S*", "/N"}, "Dairy\n"},
        {"what lies in the second unit",
         {"/U2", "/T"},
         "\n[F1] Hill (Runoff)\n  [B2] South\n  [B1] Pines\n"},
        {"blocks of the first unit", {"/B*", "/U1", "/N"}, "North\n"},
        {"the third unit holds nothing", {"/U3", "/T"}, "\n[F1] Hill (Hills)\n"},
        {"every unit", {"/B2", "/U*", "/N"}, "South\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult result = run(c.arguments);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, c.expected);
        EXPECT_EQ(result.err, "");
    }
}

TEST(PlanOperandSource, MobsAreSelectedByEnterpriseAndPosition) {
    TFarm farm(nullptr);
    fillFarm(farm);
    TEnterpriseList& enterprises = farm.Plan()->Enterprises();
    // Mob names are stored by date code; the code of the run's start is used for both names.
    const std::int32_t code = farm.FarmCal()->Run()->Start1Code();
    std::vector<TMob*> mobs;
    for (const char* name : {"Cows", "Heifers"}) {
        TMob* mob = enterprises.GetEnterprise(0)->Mobs().AddSpeciesItem(TSpecies::spDairy);
        mob->Names().SetByCode(code, name);
        mobs.push_back(mob);
    }
    // Index 2 is the unit Hills, U3 in a switch. Only Heifers is placed there, so the unit can
    // tell the two mobs apart.
    mobs[1]->SetInitialUnit(2);

    TConsoleOperandList second;
    second.ParseOperands(farm, "E1M2");
    // An empty unit text sets no limit, so E1M2 is found although no unit is named.
    second.ParseFarmlets(farm, "");
    second.Build(farm);
    ASSERT_EQ(second.Count(), 1);
    EXPECT_EQ(second.GetOperand(0).Operand, mobs[1]);
    EXPECT_EQ(second.GetOperand(0).Code, "E1M2");

    TConsoleOperandList inUnit;
    // The wildcards alone would match both mobs; the unit parsed next leaves only Heifers.
    inUnit.ParseOperands(farm, "E*M*");
    inUnit.ParseFarmlets(farm, "U3");
    inUnit.Build(farm);
    ASSERT_EQ(inUnit.Count(), 1);
    EXPECT_EQ(inUnit.GetOperand(0).Operand, mobs[1]);
    // The operand carries the unit's index counted from 0, so U3 is stored as 2.
    EXPECT_EQ(inUnit.GetOperand(0).Farmlet, 2);

    const auto lists = MakePlanOperandSource(farm);
    std::string tree;
    // With unit 2 the heading gains the unit's name and Cows is dropped, while Heifers keeps the
    // code E1M2 and is not renumbered to M1.
    ShowTree(tree, *lists, "", *enterprises.GetEnterprise(0), 2);
    EXPECT_EQ(tree, "\n[E1] Dairy (Hills)\n  [E1M2] Heifers\n");
    std::string groupTree;
    // Group index 3 is shown as G4. The unit -1 stands for no unit, so the heading has no name in
    // brackets.
    ShowTree(groupTree, *lists, "", lists->GetGroup(3), -1);
    EXPECT_EQ(groupTree, "\n[G4] Dairy\n");
}

}  // namespace
}  // namespace verdane
