/*
 * Checks how the farm tree builds its nodes, finds its selection again, stores expansion in the
 * farm objects and sets up its context menus. Most tests build farms by hand, call Load(), and
 * then either compare outline() with the expected lines or click a node and look at the selection
 * or the menu that follows. Mouse, expand and popup handlers are called directly, in the order a
 * window would call them, and the recording host counts rebuilds and repaints. Menu tests need a
 * click first, because the menu is chosen and filled from the current selection.
 */
#include "shell/FrameTreeView.h"

#include "FrameTreeTestSupport.h"
#include "farm/SpeciesGroupList.h"
#include "stock/StockCatalogues.h"
#include "stock/StockClassList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using Lines = std::vector<std::string>;

// Rebuild ------------------------------------------------------------------------------------

TEST_F(FrameTreeTest, OneFarmIsAnExpandedRootWithoutAllFarms) {
    TFarm& farm = addFarm("Home");
    // Both stored flags are off, the farm's own and that of unit -1, yet a lone farm's node must
    // come up expanded.
    farm.SetExpanded(false);
    farm.Plan()->Farmlets().GetUnit(-1)->SetExpanded(false);
    addBlock(farm, 0, "North");
    tree.Load();
    EXPECT_EQ(outline(), (Lines{"Home +", "  North"}));
    EXPECT_EQ(host.rebuilds, 1);
}

TEST_F(FrameTreeTest, TwoFarmsHangUnderAllFarmsExpandedOnlyByTheRootsFlag) {
    addFarm("Home").SetExpanded(false);
    addFarm("Hill").SetExpanded(false);
    // The flags of unit -1 are switched off as well as the farms' own, so that neither farm line
    // ends in " +".
    for (int i = 0; i < 2; ++i)
        root().Farms().GetFarm(i)->Plan()->Farmlets().GetUnit(-1)->SetExpanded(false);
    root().SetExpanded(false);
    tree.Load();
    EXPECT_EQ(outline(), (Lines{"All Farms #0", "  Home", "  Hill"}));
    // The same image is used when the node is selected, so its icon does not change with the
    // selection.
    EXPECT_EQ(tree.Items().Root(0)->SelectedIndex, 0);
    EXPECT_EQ(tree.Items().Root(0)->Data, &root());
    // The flag is changed on the root object, and the node shows it after the next Load().
    root().SetExpanded(true);
    tree.Load();
    EXPECT_EQ(outline().front(), "All Farms #0 +");
}

TEST_F(FrameTreeTest, AnEnterpriseWithMobsInTwoUnitsIsListedUnderBothAndCountedTwice) {
    TFarm& farm = addFarm("Home");
    setUnits(farm, {"Milking", "Runoff"});
    farm.SetShowFarmlets(true);
    // The enterprise's own default unit is 0. It is the initial units of its mobs, 0 and 1, that
    // bring it under both unit nodes.
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    TMob& cows = addMob(dairy, "Cows", 0);
    TMob& heifers = addMob(dairy, "Heifers", 1);
    tree.Load();
    EXPECT_EQ(outline(), (Lines{"Home +", "  Milking @0", "    Dairy @0 #5", "      Cows @0",
                                "  Runoff @1", "    Dairy @1 #5", "      Heifers @1"}));
    // The count is the number of nodes that show the object: two for the enterprise, one for each
    // mob.
    EXPECT_EQ(dairy.TreeViewCount(), 2);
    EXPECT_EQ(cows.TreeViewCount(), 1);
    EXPECT_EQ(heifers.TreeViewCount(), 1);
    // A second rebuild counts afresh.
    tree.Load();
    EXPECT_EQ(dairy.TreeViewCount(), 2);
}

TEST_F(FrameTreeTest, BlockGroupsShowOnlyGroupsWithBlocks) {
    struct Case {
        const char* name;
        std::vector<int> kinds;
        Lines expected;
    };
    const Case cases[] = {
        {"only pastoral blocks make one node Blocks",
         {0, 0},
         {"Home +", "  Blocks", "    B0", "    B1"}},
        {"pastoral and forestry keep their names",
         {0, 1},
         {"Home +", "  Pastoral", "    B0", "  Forestry", "    B1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the farm of the previous case. With two farms open the tree would start with "All
        // Farms" and the expected lines would not match.
        root().CloseAll();
        TFarm& farm = addFarm("Home");
        farm.SetShowBlockGroups(true);
        // Blocks are numbered in the order of kinds, so {0, 1} gives a pastoral B0 and a forestry
        // B1.
        for (std::size_t i = 0; i < c.kinds.size(); ++i)
            addBlock(farm, c.kinds[i], "B" + std::to_string(i));
        tree.Load();
        EXPECT_EQ(outline(), c.expected);
    }
}

TEST_F(FrameTreeTest, AGroupWithBlocksButNoneInAUnitStillHasAnEmptyNodeThere) {
    TFarm& farm = addFarm("Home");
    setUnits(farm, {"Milking", "Runoff"});
    farm.SetShowFarmlets(true);
    // With units shown, grouping is switched on for each unit and not through the farm's own flag.
    for (int u = 0; u < 2; ++u) farm.Plan()->Farmlets().GetUnit(u)->SetShowBlockGroups(true);
    // The forestry block is added first, yet Pastoral is listed first, so the group nodes follow
    // the order of the groups and not the order in which blocks were added.
    addBlock(farm, 1, "Pines", 1);
    addBlock(farm, 0, "North", 0);
    tree.Load();
    // Group nodes carry no " @u" because their state index is negative, while the blocks inside
    // them show their unit.
    EXPECT_EQ(outline(),
              (Lines{"Home +", "  Milking @0", "    Pastoral", "      North @0", "    Forestry",
                     "  Runoff @1", "    Pastoral", "    Forestry", "      Pines @1"}));
}

TEST_F(FrameTreeTest, EnterpriseImagesFollowTheirSpecies) {
    TFarm& farm = addFarm("Home");
    addEnterprise(farm, TSpecies::spSheep, "Sheep");
    addEnterprise(farm, TSpecies::spBeef, "Beef");
    addEnterprise(farm, TSpecies::spDeer, "Deer");
    addEnterprise(farm, TSpecies::spDairy, "Dairy");
    tree.Load();
    // Beef and dairy share image 5. The enterprises appear in the order they were added, not
    // sorted by species.
    EXPECT_EQ(outline(), (Lines{"Home +", "  Sheep #4", "  Beef #5", "  Deer #6", "  Dairy #5"}));
}

TEST_F(FrameTreeTest, SpeciesGroupsHoldTheirEnterprisesAndCollapseToImageTen) {
    TFarm& farm = addFarm("Home");
    farm.SetShowSpecies(true);
    addEnterprise(farm, TSpecies::spBeef, "Steers");
    addEnterprise(farm, TSpecies::spDairy, "Dairy");
    farm.Plan()->SpeciesGroups().Touch();
    tree.Load();
    const Lines lines = outline();
    // The lines are the farm, a species group, Steers, a second species group and Dairy, so each
    // enterprise has a group of its own.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], "    Steers #5");
    EXPECT_EQ(lines[4], "    Dairy #5");
    TTreeNode& group = *tree.Items().All()[1];
    // The casts to TSpeciesGroup below rely on this code, so the test stops here if the node is of
    // another kind.
    ASSERT_EQ(group.Data->Code(), 'G');
    tree.TreeView1Expanded(group, true);
    EXPECT_TRUE(static_cast<TSpeciesGroup*>(group.Data)->Expanded());
    // Collapsing has two effects: the node takes image 10 for both its normal and its selected
    // state, and the group object remembers that it is closed.
    tree.TreeView1Expanded(group, false);
    EXPECT_EQ(group.ImageIndex, 10);
    EXPECT_EQ(group.SelectedIndex, 10);
    EXPECT_FALSE(static_cast<TSpeciesGroup*>(group.Data)->Expanded());
}

TEST_F(FrameTreeTest, FarmsOnlyListsOnlyFarms) {
    TFarm& home = addFarm("Home");
    addBlock(home, 0, "North");
    addEnterprise(home, TSpecies::spDairy, "Dairy");
    addFarm("Hill");
    tree.SetFarmsOnly(true);
    tree.Load();
    root().SetExpanded(true);
    // "All Farms" and the two farms; the block and the enterprise of "Home" must not appear.
    EXPECT_EQ(outline().size(), 3u);
    // Only the first six characters are compared, which leaves out the image, unit and expansion
    // marks that outline() may add.
    EXPECT_EQ(outline()[1].substr(0, 6), "  Home");
    EXPECT_EQ(outline()[2].substr(0, 6), "  Hill");
}

TEST_F(FrameTreeTest, ARebuildInsideARebuildIsIgnored) {
    TFarm& farm = addFarm("Home");
    addBlock(farm, 0, "North");
    int nested = 0;
    // A rebuild sets the selection again, which raises this event, so the nested Load() runs while
    // the outer one is still under way.
    tree.Sel().SetOnChange([&](TSelection&) {
        ++nested;
        tree.Load();
    });
    tree.Load();
    // Shows that the handler did run. Without this, the single rebuild below would prove nothing.
    EXPECT_GE(nested, 1);
    EXPECT_EQ(host.rebuilds, 1);
    // The loading state must be cleared at the end, or later calls to Load() would be ignored too.
    EXPECT_FALSE(tree.Loading());
}

// Reselection --------------------------------------------------------------------------------

TEST_F(FrameTreeTest, ARebuildSelectsTheSelectedObjectAgainInItsUnit) {
    TFarm& farm = addFarm("Home");
    setUnits(farm, {"Milking", "Runoff"});
    farm.SetShowFarmlets(true);
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    addMob(dairy, "Cows", 0);
    addMob(dairy, "Heifers", 1);
    tree.Load();
    // The enterprise has a node in each unit. The first one is in unit 0, so choosing unit 1 shows
    // that the rebuild matches the unit as well as the object.
    click(dairy, 1);
    EXPECT_EQ(tree.Sel().SelObject(), &dairy);
    EXPECT_EQ(tree.Sel().SelUnit(), 1);
    tree.Load();
    ASSERT_NE(tree.Selected(), nullptr);
    EXPECT_EQ(tree.Selected()->Data, &dairy);
    EXPECT_EQ(tree.Selected()->StateIndex, 1);
}

// The farm that held the object is the current one, not the last farm (here "Hill").
TEST_F(FrameTreeTest, WhenTheSelectedObjectIsGoneItsFarmIsSelectedWithNoUnit) {
    TFarm& home = addFarm("Home");
    addFarm("Hill");
    setUnits(home, {"Milking", "Runoff"});
    home.SetShowFarmlets(true);
    TEnterprise& dairy = addEnterprise(home, TSpecies::spDairy, "Dairy");
    addMob(dairy, "Cows", 1);
    tree.Load();
    click(dairy, 1);
    TEnterpriseList& list = home.Plan()->Enterprises();
    // The nodes still point at the enterprise until Load() replaces them. Nothing below uses the
    // reference dairy again.
    list.DeleteItem(list.IndexOf(&dairy));
    tree.Load();
    EXPECT_EQ(tree.Sel().SelObject(), &home);
    EXPECT_EQ(tree.Sel().SelUnit(), -1);
    ASSERT_NE(tree.Selected(), nullptr);
    EXPECT_EQ(tree.Selected()->Data, &home);
}

TEST_F(FrameTreeTest, RefreshOfAnIntactTreeOnlyMovesTheSelection) {
    TFarm& farm = addFarm("Home");
    TBlock& north = addBlock(farm, 0, "North");
    TBlock& south = addBlock(farm, 0, "South");
    // The tree has not been loaded yet, so this first Refresh() does a full rebuild.
    tree.Refresh();
    EXPECT_EQ(host.rebuilds, 1);
    // Changing the selected object does not make the nodes stale, so the next Refresh() keeps them
    // and only selects another one.
    tree.Sel().SetSelObject(&south);
    tree.Refresh();
    EXPECT_EQ(host.rebuilds, 1);
    EXPECT_EQ(tree.Selected()->Data, &south);
    // Touch() marks the tree as out of date. The Refresh() that follows must both rebuild, giving
    // a count of 2, and select the new object.
    tree.Touch();
    tree.Sel().SetSelObject(&north);
    tree.Refresh();
    EXPECT_EQ(host.rebuilds, 2);
    EXPECT_EQ(tree.Selected()->Data, &north);
}

// Selection and expansion --------------------------------------------------------------------

TEST_F(FrameTreeTest, ExpandingStoresTheFlagOfEachKindAndReappliesTheSelection) {
    TFarm& farm = addFarm("Home");
    setUnits(farm, {"Milking"});
    farm.SetShowFarmlets(true);
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    addMob(dairy, "Cows", 0);
    tree.Load();
    TTreeNode& unitNode = *nodeOf(*farm.Plan(), 0);
    TTreeNode& enterpriseNode = *nodeOf(dairy, 0);
    TTreeNode& farmNode = *nodeOf(farm);
    // The second argument is the new state, so false stands for a collapse. Each kind of node
    // writes it to a different object: the unit, the enterprise or the farm.
    tree.TreeView1Expanded(unitNode, false);
    EXPECT_FALSE(farm.Plan()->Farmlets().GetUnit(0)->Expanded());
    tree.TreeView1Expanded(enterpriseNode, true);
    EXPECT_TRUE(dairy.Expanded());
    tree.TreeView1Expanded(farmNode, false);
    EXPECT_FALSE(farm.Expanded());
    // With the enterprise's node selected, opening the farm's node must leave the enterprise and
    // its unit as the selection and not switch to the farm.
    tree.SetSelected(&enterpriseNode);
    tree.TreeView1Expanded(farmNode, true);
    EXPECT_EQ(tree.Sel().SelObject(), &dairy);
    EXPECT_EQ(tree.Sel().SelUnit(), 0);
}

TEST_F(FrameTreeTest, DoubleClickOnAFarmSwitchesToTheUnitView) {
    TFarm& farm = addFarm("Home");
    int changes = 0;
    tree.Load();
    // Attached after Load(), so only changes caused by the double click are counted.
    tree.Sel().SetOnChange([&](TSelection&) { ++changes; });
    tree.TreeView1DblClick(nodeOf(farm));
    EXPECT_TRUE(farm.ShowFarmlets());
    EXPECT_TRUE(farm.Expanded());
    EXPECT_GE(changes, 1);
    // The farm has no blocks or enterprises, so the outline is its own node plus one for each
    // unit. The test does not call Load() here, so the double click has to rebuild the tree
    // itself.
    EXPECT_EQ(outline().size(), 1u + static_cast<std::size_t>(farm.Plan()->Farmlets().Count()));
}

TEST_F(FrameTreeTest, MultiHighlightRepaintsOnClickOnly) {
    TFarm& farm = addFarm("Home");
    TBlock& north = addBlock(farm, 0, "North");
    tree.Load();
    click(north);
    // A plain click asks for no repaint. Switching multi-highlight on asks for one at once, and
    // each click after that for one more, hence 0, 1 and 2.
    EXPECT_EQ(host.repaints, 0);
    tree.SetMultiHighlight(true);
    EXPECT_EQ(host.repaints, 1);
    click(north);
    EXPECT_EQ(host.repaints, 2);
}

// Menus --------------------------------------------------------------------------------------

TEST_F(FrameTreeTest, ALockedPlanOpensNoMenuButOnAUnitNode) {
    TFarm& farm = addFarm("Home");
    setUnits(farm, {"Milking"});
    TBlock& north = addBlock(farm, 0, "North");
    farm.Plan()->SetLocked(true);
    tree.Load();
    struct Case {
        const char* name;
        TStoreObject* object;
        int unit;
        bool opens;
    };
    // The farm view is set explicitly, so the farm and the block are tested outside any unit node.
    farm.SetShowFarmlets(false);
    tree.Load();
    for (const Case& c : {Case{"farm", &farm, -1, false}, Case{"block", &north, -1, false}}) {
        SCOPED_TRACE(c.name);
        click(*c.object, c.unit);
        EXPECT_EQ(tree.Sel().SelObject(), c.object);
        // The handler returns whether a menu was opened. The click has still moved the selection,
        // even though the locked plan refuses the menu.
        EXPECT_EQ(tree.TreeView1ContextPopup(nodeOf(*c.object, c.unit), {50, 60}), c.opens);
    }
    EXPECT_TRUE(host.menus.empty());
    farm.SetShowFarmlets(true);
    tree.Load();
    click(*farm.Plan(), 0);
    // A unit's node opens its menu even in a locked plan, but there the command for a new block is
    // shown disabled and not hidden.
    EXPECT_TRUE(tree.TreeView1ContextPopup(nodeOf(*farm.Plan(), 0), {50, 60}));
    EXPECT_EQ(host.menus, (Lines{"mnuPlan"}));
    EXPECT_EQ(host.popupAt, (TPoint{50, 60}));
    EXPECT_FALSE(tree.mnuPlan().Find("itmNewBlock1")->Enabled);
    EXPECT_TRUE(tree.mnuPlan().Find("itmNewBlock1")->Visible);
}

// A read-only farm shows its menu with every command disabled, saying why, rather than none.
TEST_F(FrameTreeTest, AReadOnlyFarmsMenuShowsItsCommandsDisabledWithAHint) {
    TFarm& farm = addFarm("Home");
    TBlock& north = addBlock(farm, 0, "North");
    farm.SetReadOnly(true);
    farm.SetShowFarmlets(false);
    tree.Load();
    for (TStoreObject* object :
         {static_cast<TStoreObject*>(&farm), static_cast<TStoreObject*>(&north)}) {
        SCOPED_TRACE(object->Name());
        click(*object, -1);
        // Emptied for each object, so that the checks cannot pass on the menu left from the
        // previous one.
        host.shownMenu = {};
        ASSERT_TRUE(tree.TreeView1ContextPopup(nodeOf(*object, -1), {50, 60}));
        ASSERT_FALSE(host.shownMenu.Items.empty());
        int commands = 0;
        // Held in a std::function so that it can call itself for the items of submenus, which must
        // be disabled as well.
        std::function<void(const std::vector<TreeMenuItem>&)> check =
            [&](const std::vector<TreeMenuItem>& items) {
                for (const TreeMenuItem& item : items) {
                    if (item.IsSeparator()) continue;
                    ++commands;
                    EXPECT_FALSE(item.Enabled) << item.Caption;
                    EXPECT_EQ(item.Hint, TreeReadOnlyHint) << item.Caption;
                    check(item.Items);
                }
            };
        check(host.shownMenu.Items);
        // Guards against a menu made up of separators alone, for which the checks above would pass
        // without looking at a command.
        EXPECT_GT(commands, 0);
    }
    // The tree's own menus keep their states for a farm that is not read-only.
    farm.SetReadOnly(false);
    click(farm, -1);
    ASSERT_TRUE(tree.TreeView1ContextPopup(nodeOf(farm, -1), {50, 60}));
    bool anyEnabled = false;
    // Only the top level is examined, and one enabled item is enough.
    for (const TreeMenuItem& item : host.shownMenu.Items) anyEnabled = anyEnabled || item.Enabled;
    EXPECT_TRUE(anyEnabled);
}

TEST_F(FrameTreeTest, TheMenuFollowsTheSelectedCode) {
    TFarm& home = addFarm("Home");
    addFarm("Hill");
    // Both groupings must be on before Load(), because the group objects used below are taken from
    // the parents of the enterprise's and the block's nodes.
    home.SetShowSpecies(true);
    home.SetShowBlockGroups(true);
    TEnterprise& deer = addEnterprise(home, TSpecies::spDeer, "Deer");
    TMob& stags = addMob(deer, "Stags");
    TBlock& pines = addBlock(home, 1, "Pines");
    home.Plan()->SpeciesGroups().Touch();
    root().SetExpanded(true);
    tree.Load();
    struct Case {
        const char* name;
        TStoreObject* object;
        const char* menu;
    };
    TStoreObject* group = nodeOf(deer)->Parent()->Data;
    TStoreObject* blockGroup = nodeOf(pines)->Parent()->Data;
    const Case cases[] = {{"all farms", &root(), "mnuAllFarms"},
                          {"farm", &home, "mnuFarm"},
                          {"enterprise", &deer, "mnuEnterprise"},
                          {"mob", &stags, "mnuGeneric"},
                          {"block", &pines, "mnuGeneric"},
                          {"species group", group, "mnuSpecies"},
                          {"block group", blockGroup, "mnuBlockGroup"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(*c.object);
        ASSERT_TRUE(tree.TreeView1ContextPopup(nodeOf(*c.object), {1, 1}));
        // The host adds each menu's name to its list, so the last entry belongs to the popup just
        // opened. Mobs and blocks share one menu, whose items are adjusted to the selection.
        EXPECT_EQ(host.menus.back(), c.menu);
    }
    // The kind-specific items.
    click(*group);
    tree.MenuForSelection();
    // Taken after MenuForSelection(), which fills in this item for the group that was clicked.
    const TreeMenuItem& newDeer = tree.mnuSpecies().Items.front();
    EXPECT_EQ(newDeer.Caption, "New Deer Enterprise");
    EXPECT_EQ(newDeer.Tag, 2);
    EXPECT_EQ(newDeer.ImageIndex, 18);
    click(*blockGroup);
    tree.MenuForSelection();
    const TreeMenuItem& newBlock = tree.mnuBlockGroup().Items.front();
    EXPECT_EQ(newBlock.Caption, "New Forestry Block");
    // The tag is the index of the block group, 1 for forestry, the same number that addBlock takes
    // as its kind.
    EXPECT_EQ(newBlock.Tag, 1);
    EXPECT_EQ(newBlock.ImageIndex, 15);
    click(pines);
    tree.MenuForSelection();
    // In the menu shared by blocks and mobs, the scale item is hidden for a block. For a mob it is
    // visible but disabled.
    EXPECT_FALSE(tree.mnuGeneric().Find("itmScale1")->Visible);
    click(stags);
    tree.MenuForSelection();
    const TreeMenuItem& scale = *tree.mnuGeneric().Find("itmScale1");
    EXPECT_TRUE(scale.Visible);
    EXPECT_FALSE(scale.Enabled);
    EXPECT_FALSE(tree.mnuGeneric().Find("itmRename1")->Enabled);
    EXPECT_EQ(tree.mnuGeneric().Find("itmRename1")->Hint, RenameMobUnavailable);
    EXPECT_TRUE(tree.mnuGeneric().Find("itmTouch")->Diagnostic);
}

TEST_F(FrameTreeTest, TheNewMobMenuWalksTheCatalogueForTheSpecies) {
    TFarm& farm = addFarm("Home");
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    tree.Load();
    click(dairy);
    tree.MenuForSelection();
    const TreeMenuItem& newMob = *tree.mnuEnterprise().Find("itmNewMob");
    EXPECT_EQ(newMob.ImageIndex, 11);
    const TStockClassList& classes = StockClasses();
    std::vector<int> expected;
    // The expected list holds the dairy classes among indexes 0 to 45, leaving out 34, 35 and 36.
    // A dairy class at 33 or 37 is therefore listed, one at 35 is not.
    for (int i = 0; i < 46; ++i)
        if (classes.GetItem(i)->Species() == TSpecies::spDairy && (i < 34 || i > 36))
            expected.push_back(i);
    // An empty list would let the comparison at the end pass on an empty menu.
    ASSERT_FALSE(expected.empty());
    std::vector<int> listed;
    const TStockClass* previous = nullptr;
    bool separatorBefore = false;
    for (const TreeMenuItem& item : newMob.Items) {
        if (item.IsSeparator()) {
            EXPECT_FALSE(separatorBefore) << "two separators in a row";
            EXPECT_NE(previous, nullptr) << "a separator before the first class";
            separatorBefore = true;
            continue;
        }
        // The item's tag is the index of its class in the catalogue.
        const TStockClass& stockClass = *classes.GetItem(item.Tag);
        EXPECT_EQ(item.Caption, stockClass.PluralName());
        if (previous) {
            // Checks both directions: a separator stands between two classes of different sex, and
            // none between two of the same sex.
            EXPECT_EQ(separatorBefore, stockClass.Sex() != previous->Sex()) << item.Caption;
        }
        previous = &stockClass;
        separatorBefore = false;
        listed.push_back(item.Tag);
    }
    // The order counts as well: the menu keeps the order of the catalogue.
    EXPECT_EQ(listed, expected);
    // Sheep enterprises get their own classes and image.
    TEnterprise& sheep = addEnterprise(farm, TSpecies::spSheep, "Sheep");
    // The new enterprise has no node until the tree is rebuilt, and click() needs one.
    tree.Load();
    click(sheep);
    tree.MenuForSelection();
    EXPECT_EQ(tree.mnuEnterprise().Find("itmNewMob")->ImageIndex, 10);
    for (const TreeMenuItem& item : tree.mnuEnterprise().Find("itmNewMob")->Items)
        if (!item.IsSeparator()) {
            EXPECT_EQ(classes.GetItem(item.Tag)->Species(), TSpecies::spSheep);
        }
}

TEST_F(FrameTreeTest, TheFarmMenuInBothUnitStates) {
    TFarm& farm = addFarm("Home");
    farm.SetShowBlockGroups(true);
    tree.Load();
    click(farm);
    struct Case {
        const char* name;
        bool units;
    };
    for (const Case& c : {Case{"whole farm", false}, Case{"farm units", true}}) {
        SCOPED_TRACE(c.name);
        farm.SetShowFarmlets(c.units);
        // Called directly after the flag changes, without a reload, so the items must be set from
        // the farm's present state each time.
        tree.mnuFarmPopup();
        TreeMenu& menu = tree.mnuFarm();
        EXPECT_EQ(menu.Find("itmGroup")->Visible, !c.units);
        EXPECT_EQ(menu.Find("itmNewBlock")->Visible, !c.units);
        EXPECT_EQ(menu.Find("itmNewEnterprise")->Visible, !c.units);
        EXPECT_EQ(menu.Find("itmNewFarmlet")->Visible, c.units);
        EXPECT_FALSE(menu.Find("itmFarmletView")->Visible);
        // This farm is the only one open, so there is no namesake to choose between.
        EXPECT_FALSE(menu.Find("itmMakeActive")->Visible);
        // The check marks follow the farm's own grouping flags: blocks were switched on above,
        // enterprises were left alone.
        EXPECT_TRUE(menu.Find("itmGroupBlocks")->Checked);
        EXPECT_FALSE(menu.Find("itmGroupEnterprises")->Checked);
        EXPECT_EQ(menu.Find("itmNewEnterprise")->Tag, 3);
    }
}

TEST_F(FrameTreeTest, GroupItemsToggleTheFarmOrTheUnitFlag) {
    TFarm& farm = addFarm("Home");
    setUnits(farm, {"Milking"});
    tree.Load();
    click(farm);
    tree.mnuFarm().Find("itmGroupEnterprises")->OnClick({});
    EXPECT_TRUE(farm.ShowSpecies());
    farm.SetShowFarmlets(true);
    tree.Load();
    click(*farm.Plan(), 0);
    // The same kind of command on a unit's node must change that unit's flag and leave the farm's
    // flag as it was.
    tree.mnuPlan().Find("itmGroupBlocks1")->OnClick({});
    EXPECT_TRUE(farm.Plan()->Farmlets().GetUnit(0)->ShowBlockGroups());
    EXPECT_FALSE(farm.ShowBlockGroups());
}

TEST_F(FrameTreeTest, SaveAndCloseItemsRaiseTheirEvents) {
    addFarm("Home");
    Lines raised;
    // The items only raise these events and the owner of the tree does the work, so the handlers
    // just note which one was called.
    tree.SetOnSave([&](TFrameTreeView&) { raised.push_back("save"); });
    tree.SetOnClose([&](TFrameTreeView&) { raised.push_back("close"); });
    tree.mnuAllFarms().Find("itmSaveAll")->OnClick({});
    tree.mnuFarm().Find("itmClose")->OnClick({});
    EXPECT_EQ(raised, (Lines{"save", "close"}));
}

TEST_F(FrameTreeTest, MakeActiveActivatesTheCurrentFarmAmongItsNamesakes) {
    TFarm& first = addFarm("Home");
    TFarm& second = addFarm("Home");
    // The first farm added becomes the active one, which makes the second farm the candidate.
    ASSERT_TRUE(first.Active());
    tree.Load();
    // Both farms have the same name, but click() finds the node by the object's address and so
    // picks the second.
    click(second);
    tree.mnuFarmPopup();
    EXPECT_TRUE(tree.mnuFarm().Find("itmMakeActive")->Visible);
    EXPECT_TRUE(tree.mnuFarm().Find("sepMakeActive")->Visible);
    tree.mnuFarm().Find("itmMakeActive")->OnClick({});
    EXPECT_TRUE(second.Active());
    EXPECT_FALSE(first.Active());
    // The single repaint comes from the activation, since a click asks for none while
    // multi-highlight is off.
    EXPECT_EQ(host.repaints, 1);
    // Visibility is worked out when the menu pops up, so this has to run again before the item
    // disappears for the farm that is now active.
    tree.mnuFarmPopup();
    EXPECT_FALSE(tree.mnuFarm().Find("itmMakeActive")->Visible);
}

TEST_F(FrameTreeTest, TouchOnAMobOrABlockMarksItsFarmChanged) {
    TFarm& farm = addFarm("Home");
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    TMob& cows = addMob(dairy, "Cows");
    TBlock& pines = addBlock(farm, 1, "Pines");
    tree.Load();
    for (TStoreObject* object :
         {static_cast<TStoreObject*>(&cows), static_cast<TStoreObject*>(&pines)}) {
        SCOPED_TRACE(object->Name());
        click(*object);
        // Set after the click, so that only TouchObject() can be what clears it. A mob lies below
        // an enterprise and a block below a block group, and the change must reach the farm from
        // both.
        farm.SetSaved(true);
        tree.TouchObject();
        EXPECT_FALSE(farm.Saved());
    }
}

}  // namespace
}  // namespace verdane::test
