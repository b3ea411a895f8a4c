/*
 * Runs the farm tree's commands and checks what they do to the farm, the selection and the undo
 * log. A typical test adds a farm, calls Load to build the nodes, clicks one, runs a command, and
 * reads the result back through name lists and undo captions. Answers to questions are set on the
 * dialogs object beforehand, and the same object records what was asked. Drag tests send mouse
 * events instead of calling a command. A later Load rebuilds the nodes and settles the selection
 * and any pending in-place edit.
 */
#include "Common/Calendar.h"
#include "Common/UndoClock.h"
#include "FrameTreeTestSupport.h"
#include "farm/ActionLog.h"
#include "farm/BlockDisplayList.h"
#include "herd/EventList.h"
#include "herd/Purchase.h"
#include "platform/notify/Notify.h"
#include "shell/FrameTreeView.h"
#include "shell/TreeDialogMakers.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockCatalogues.h"
#include "stock/StockClassList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

using Lines = std::vector<std::string>;

Lines blockOrder(TFarm& farm) {
    Lines names;
    TBlockDisplayList& display = farm.Plan()->Blocks().Display();
    // The display list is refreshed before reading so that the order reflects the blocks as they
    // are now.
    display.Refresh();
    for (int i = 0; i < display.Count(); ++i) names.push_back(display.GetBlock(i)->Name());
    return names;
}

Lines enterpriseNames(TFarm& farm) {
    Lines names;
    TEnterpriseList& list = farm.Plan()->Enterprises();
    for (int i = 0; i < list.Count(); ++i) names.push_back(list.GetEnterprise(i)->Name());
    return names;
}

Lines mobNames(TEnterprise& enterprise) {
    Lines names;
    for (int i = 0; i < enterprise.Mobs().Count(); ++i)
        names.push_back(enterprise.Mobs().GetMob(i)->Name());
    return names;
}

// New objects --------------------------------------------------------------------------------

TEST_F(FrameTreeTest, NewEnterprisesTakeTheBareNameFirstThenNumbers) {
    TFarm& farm = addFarm("Home");
    tree.Load();
    click(farm);
    // The argument picks the species: 1 gives beef here, and 0 gives sheep in the last test. The
    // new enterprise takes the species name and becomes the selection.
    tree.NewEnterprise(1);
    EXPECT_EQ(tree.Sel().SelObject()->Name(), "Beef");
    // The flag stays set until the next Load, which starts the edit and clears it.
    EXPECT_TRUE(tree.NewObject());
    tree.NewEnterprise(1);
    // The bare name is taken by now, so numbering starts at 2. The second command works although
    // an enterprise, not the farm, is selected.
    EXPECT_EQ(enterpriseNames(farm), (Lines{"Beef", "Beef 2"}));
    auto& second = *static_cast<TEnterprise*>(tree.Sel().SelObject());
    EXPECT_EQ(second.Species(), TSpecies::spBeef);
    EXPECT_EQ(second.DefaultUnit(), 0);
    EXPECT_EQ(undoCaptions(), (Lines{"New Beef Enterprise", "New Beef Enterprise"}));
    // The next rebuild puts the new node into in-place editing.
    tree.Load();
    // Two enterprises were made before this rebuild, but just the last one, which is the selected
    // one, goes into editing.
    EXPECT_EQ(host.edited, (Lines{"Beef 2"}));
    EXPECT_FALSE(tree.NewObject());
}

TEST_F(FrameTreeTest, NewBlocksTakeTheirKindsAreaAndUnitZeroWithoutAUnit) {
    TFarm& farm = addFarm("Home");
    tree.Load();
    click(farm);
    struct Case {
        const char* name;
        // A pointer to a member function lets one loop run three different commands.
        void (TFrameTreeView::*command)();
        float area;
        TBlockType type;
    };
    const Case cases[] = {
        {"pastoral", &TFrameTreeView::NewBlockPastoral, 100.0f, TBlockType::btPastoral},
        {"forestry", &TFrameTreeView::NewBlockForestry, 20.0f, TBlockType::btForestry},
        {"other", &TFrameTreeView::NewBlockUndeveloped, 100.0f, TBlockType::btUndeveloped}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous command left its new block selected, so each pass goes back to the farm
        // with no unit, which is -1.
        tree.Sel().SetSelObject(&farm);
        tree.Sel().SetSelUnit(-1);
        (tree.*c.command)();
        // The cast on the next line is unchecked, so the code must say that a block is selected
        // before it is made.
        ASSERT_EQ(tree.Sel().Code(), 'B');
        auto& block = *static_cast<TBlock*>(tree.Sel().SelObject());
        EXPECT_FLOAT_EQ(block.Area(), c.area);
        EXPECT_EQ(block.BlockType(), c.type);
        // The selected unit was -1, but the block must not take that over; it lands in unit 0.
        EXPECT_EQ(block.InitialUnit(), 0);
        EXPECT_EQ(undoCaptions().back(), "New Block");
    }
    // Only the pastoral block asks the block-area check and opens on its properties page.
    EXPECT_EQ(dialogs.blockAreas.size(), 1u);
    // "New Block: " is 11 characters long. The block's own name after it is left open.
    EXPECT_EQ(dialogs.blockAreas.front().substr(0, 11), "New Block: ");
    EXPECT_EQ(tree.LastView().GetByCode(u'B').Value(), "Properties");
}

TEST_F(FrameTreeTest, ACancelledBlockAreaCheckTakesTheNewBlockBack) {
    TFarm& farm = addFarm("Home");
    addBlock(farm, 0, "North");
    tree.Load();
    click(farm);
    // A false answer stands for cancelling the question. The block already exists by then, so the
    // command has to remove it again, leaving North as the one pastoral block.
    dialogs.blockAreaAnswer = false;
    tree.NewBlockPastoral();
    EXPECT_EQ(farm.Plan()->Blocks().Pastoral().Count(), 1);
    EXPECT_EQ(blockOrder(farm), (Lines{"North"}));
}

TEST_F(FrameTreeTest, ANewDairyMobFollowsItsClassAndTheRunsFirstMonth) {
    TFarm& farm = addFarm("Home");
    // The run starts in June, one month before the month 7 used in the age sum below, so the
    // adjustment shows up in the result.
    farm.FarmCal()->Run()->SetStart1Month(6);
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    tree.Load();
    click(dairy);
    const TStockClassList& classes = StockClasses();
    int cowsIndex = -1;
    // NewMob takes an index into the stock class list. Looking the class up by species and plural
    // name keeps the test independent of the list's order.
    for (int i = 0; i < classes.Count(); ++i)
        if (classes.GetItem(i)->Species() == TSpecies::spDairy &&
            classes.GetItem(i)->PluralName() == "Cows")
            cowsIndex = i;
    ASSERT_GE(cowsIndex, 0);
    const TStockClass& cows = *classes.GetItem(cowsIndex);
    tree.NewMob(cowsIndex);
    ASSERT_EQ(tree.Sel().Code(), 'M');
    auto& mob = *static_cast<TMob*>(tree.Sel().SelObject());
    EXPECT_EQ(mob.Name(), "Cows");
    // The default age fits a start in month 7 and shifts with the run's first month: a start in
    // month 6 gives 6 - 7 = -1, one less than the default.
    EXPECT_EQ(mob.StartAge(), cows.DefaultAge2() + 6 - 7);
    EXPECT_EQ(mob.MobClass().Sex().Sex(), cows.Sex());
    const TPurchase& opening = mob.Events().Initial();
    EXPECT_FLOAT_EQ(opening.LiveWt(), cows.DefaultLwt());
    // The opening purchase carries the class's live weight and the run's start date, but no
    // animals yet.
    EXPECT_EQ(opening.Number(), 0);
    EXPECT_DOUBLE_EQ(opening.EventDate(), farm.FarmCal()->Run()->StartDate());
    EXPECT_EQ(undoCaptions(), (Lines{"New Mob for Dairy"}));
    EXPECT_EQ(tree.LastView().GetByCode(u'M').Value(), "Properties");
    // A second one from the mob is named apart; neither is put into editing.
    tree.NewMob(cowsIndex);
    // With a mob selected, the command adds to the enterprise that holds that mob.
    EXPECT_EQ(mobNames(dairy), (Lines{"Cows", "Cows 2"}));
    tree.Load();
    EXPECT_TRUE(host.edited.empty());
}

TEST_F(FrameTreeTest, ANewFarmUnitIsSelectedAndTheFarmShowsUnits) {
    TFarm& farm = addFarm("Home");
    setUnits(farm, {"Milking"});
    tree.Load();
    click(farm);
    tree.NewFarmlet();
    EXPECT_EQ(farm.Plan()->Farmlets().Count(), 2);
    // A unit is not selected as an object of its own: the selection is the farm's plan together
    // with a unit index. The new unit is the second, so its index is 1.
    EXPECT_EQ(tree.Sel().SelObject(), farm.Plan());
    EXPECT_EQ(tree.Sel().SelUnit(), 1);
    // Nothing in the test switches the unit display on, so the flag has to be on through the
    // command or by default.
    EXPECT_TRUE(farm.ShowFarmlets());
    EXPECT_EQ(undoCaptions(), (Lines{"New Farmlet"}));
    EXPECT_EQ(tree.LastView().GetByCode(u'P').Value(), "Properties");
}

// Delete -------------------------------------------------------------------------------------

TEST_F(FrameTreeTest, DeletingTheLastBlockOfAGroupAsksNothing) {
    TFarm& farm = addFarm("Home");
    TBlock& north = addBlock(farm, 0, "North");
    addBlock(farm, 1, "Pines");
    tree.Load();
    click(north);
    tree.DeleteObject();
    // North is the one pastoral block, and the forestry block Pines does not count as another of
    // its group, so no area question comes up.
    EXPECT_TRUE(dialogs.blockAreas.empty());
    EXPECT_EQ(blockOrder(farm), (Lines{"Pines"}));
    EXPECT_EQ(undoCaptions(), (Lines{"Delete North"}));
    EXPECT_EQ(outline(), (Lines{"Home +", "  Pines"}));
}

TEST_F(FrameTreeTest, DeletingOneOfSeveralBlocksAsksAndACancelBringsItBack) {
    TFarm& farm = addFarm("Home");
    addBlock(farm, 0, "North");
    TBlock& south = addBlock(farm, 0, "South");
    tree.Load();
    Lines closed;
    // The callback notes the name at once instead of keeping the object, which is about to be
    // deleted.
    tree.SetOnCloseViewsFor([&](const TUndoObject& object) {
        closed.push_back(static_cast<const TStoreObject&>(object).Name());
    });
    click(south);
    dialogs.blockAreaAnswer = false;
    tree.DeleteObject();
    // The question is about North, the block that remains, not about South, which is being
    // deleted.
    EXPECT_EQ(dialogs.blockAreas, (Lines{"Delete Block: North"}));
    // Views are closed before the answer is known, so a cancelled delete has closed them as well.
    EXPECT_EQ(closed, (Lines{"South"}));
    EXPECT_EQ(blockOrder(farm), (Lines{"North", "South"}));
    EXPECT_EQ(outline(), (Lines{"Home +", "  North", "  South"}));
    dialogs.blockAreaAnswer = true;
    // The same reference is used after the cancel, so the block that comes back has to be the
    // original object and not a new copy.
    click(south);
    tree.DeleteObject();
    EXPECT_EQ(blockOrder(farm), (Lines{"North"}));
}

TEST_F(FrameTreeTest, DeletingAFarmUnitNodeDeletesTheUnit) {
    TFarm& farm = addFarm("Home");
    setUnits(farm, {"Milking", "Runoff"});
    farm.SetShowFarmlets(true);
    tree.Load();
    // A unit node stands for the plan plus a unit index; index 1 is Runoff.
    click(*farm.Plan(), 1);
    tree.DeleteObject();
    EXPECT_EQ(farm.Plan()->Farmlets().Count(), 1);
    EXPECT_EQ(farm.Plan()->Farmlets().GetUnit(0)->Name(), "Milking");
    EXPECT_EQ(undoCaptions(), (Lines{"Delete Runoff"}));
}

TEST_F(FrameTreeTest, FarmsAndGroupsAreNeitherDeletedNorDuplicated) {
    TFarm& farm = addFarm("Home");
    setUnits(farm, {"Milking"});
    tree.Load();
    struct Case {
        const char* name;
        TStoreObject* object;
        int unit;
    };
    // The unit index goes with the object: -1 for the farm itself, 0 for the node of its first
    // unit.
    for (const Case& c : {Case{"farm", &farm, -1}, Case{"farm unit", farm.Plan(), 0}}) {
        SCOPED_TRACE(c.name);
        tree.Sel().SetSelUnit(c.unit);
        tree.Sel().SetSelObject(c.object);
        tree.DuplicateObject();
        EXPECT_EQ(UndoLog().Count(), 0);
        EXPECT_EQ(root().Farms().Count(), 1);
        EXPECT_EQ(farm.Plan()->Farmlets().Count(), 1);
    }
    tree.Sel().SetSelUnit(-1);
    tree.Sel().SetSelObject(&farm);
    // Deleting is tried on the farm alone, because a unit node can be deleted, as the test before
    // this one shows.
    tree.DeleteObject();
    EXPECT_EQ(root().Farms().Count(), 1);
    EXPECT_EQ(UndoLog().Count(), 0);
}

// Duplicate ----------------------------------------------------------------------------------

TEST_F(FrameTreeTest, DuplicatingBeefTwoWithNoBeefNamesTheCopyBeef) {
    TFarm& farm = addFarm("Home");
    TEnterprise& beef2 = addEnterprise(farm, TSpecies::spBeef, "Beef 2");
    addMob(beef2, "Steers");
    tree.Load();
    click(beef2);
    tree.DuplicateObject();
    // The copy is named from "Beef", without the number of its source. That bare name is free, so
    // the copy takes it and comes after its source in the list.
    EXPECT_EQ(enterpriseNames(farm), (Lines{"Beef 2", "Beef"}));
    auto& copy = *static_cast<TEnterprise*>(tree.Sel().SelObject());
    EXPECT_EQ(copy.Name(), "Beef");
    EXPECT_EQ(copy.Species(), TSpecies::spBeef);
    EXPECT_EQ(mobNames(copy), (Lines{"Steers"}));
    // A copy left in the loading state would not behave like an ordinary enterprise, so the
    // command has to end that state.
    EXPECT_FALSE(copy.Loading());
    EXPECT_EQ(undoCaptions(), (Lines{"Duplicate Beef 2"}));
}

TEST_F(FrameTreeTest, DuplicatedBlocksAndMobsAreNamedApart) {
    TFarm& farm = addFarm("Home");
    TBlock& north = addBlock(farm, 0, "North");
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    TMob& cows = addMob(dairy, "Cows");
    tree.Load();
    click(north);
    tree.DuplicateObject();
    EXPECT_EQ(blockOrder(farm), (Lines{"North", "North 2"}));
    // The area question names the block being copied, not the copy "North 2".
    EXPECT_EQ(dialogs.blockAreas, (Lines{"Duplicate Block: North"}));
    click(cows);
    tree.DuplicateObject();
    EXPECT_EQ(mobNames(dairy), (Lines{"Cows", "Cows 2"}));
    auto& copy = *static_cast<TMob*>(tree.Sel().SelObject());
    EXPECT_EQ(copy.OpenState(), TOpenState::osNone);
    // The lifetime ID tells one mob from another, so the copy needs a new one and must not inherit
    // its source's.
    EXPECT_NE(copy.LifetimeID().GUID().AsString(), cows.LifetimeID().GUID().AsString());
}

// Undoing a duplicate takes its copy away; the selection falls back to the farm that held it, not
// to another open farm.
TEST_F(FrameTreeTest, UndoingADuplicateSelectsTheFarmOfTheCopy) {
    TFarm& home = addFarm("Home");
    TEnterprise& dairy = addEnterprise(home, TSpecies::spDairy, "Dairy");
    addMob(dairy, "Cows");
    // Both farms are called "Home" and both hold a "Dairy"; the scenario name sets them apart. A
    // fallback that searched by name could end up in the wrong farm.
    TFarm& scenario = addFarm("Home");
    scenario.SetScenarioName("High n");
    addEnterprise(scenario, TSpecies::spDairy, "Dairy");
    tree.Load();
    click(dairy);
    // The time has to be taken before the command, because Undo is given this moment to go back
    // to.
    const double noted = UndoNow();
    tree.DuplicateObject();
    ASSERT_EQ(enterpriseNames(home), (Lines{"Dairy", "Dairy 2"}));
    root().Undo(noted);
    // The selected copy no longer exists after the undo, so the checks on the selection wait for
    // this rebuild.
    tree.Load();
    EXPECT_EQ(enterpriseNames(home), (Lines{"Dairy"}));
    EXPECT_EQ(tree.Sel().SelObject(), &home);
    EXPECT_EQ(tree.Sel().SelUnit(), -1);
}

// Rename and scale ---------------------------------------------------------------------------

TEST_F(FrameTreeTest, RenamingAUnitInPlaceRenamesTheUnit) {
    TFarm& farm = addFarm("Home");
    setUnits(farm, {"Milking", "Runoff"});
    farm.SetShowFarmlets(true);
    tree.Load();
    click(*farm.Plan(), 1);
    tree.RenameObject();
    // The command just opens the in-place editor. The unit gets its new name when the finished
    // edit is reported through TreeView1Edited.
    ASSERT_EQ(host.edited, (Lines{"Runoff"}));
    TTreeNode& node = *nodeOf(*farm.Plan(), 1);
    tree.TreeView1Edited(node, "Hill block");
    EXPECT_EQ(farm.Plan()->Farmlets().GetUnit(1)->Name(), "Hill block");
    EXPECT_EQ(node.Text, "Hill block");
    // The undo caption carries the old name.
    EXPECT_EQ(undoCaptions(), (Lines{"Rename Runoff"}));
}

TEST_F(FrameTreeTest, EditingIsRefusedForFarmsMobsAndLockedPlans) {
    TFarm& farm = addFarm("Home");
    TBlock& north = addBlock(farm, 0, "North");
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    TMob& cows = addMob(dairy, "Cows");
    tree.Load();
    for (TStoreObject* object :
         {static_cast<TStoreObject*>(&farm), static_cast<TStoreObject*>(&cows)}) {
        click(*object);
        EXPECT_FALSE(tree.TreeView1Editing(*nodeOf(*object))) << object->Name();
    }
    // A refused edit leaves no undo entry.
    EXPECT_EQ(UndoLog().Count(), 0);
    click(north);
    // The block can be edited here and not after the lock, so the last refusal comes from the
    // locked plan and not from the kind of node.
    EXPECT_TRUE(tree.TreeView1Editing(*nodeOf(north)));
    tree.TreeView1Edited(*nodeOf(north), "Front");
    EXPECT_EQ(north.Name(), "Front");
    farm.Plan()->SetLocked(true);
    EXPECT_FALSE(tree.TreeView1Editing(*nodeOf(north)));
}

TEST_F(FrameTreeTest, RenameAndScaleWithoutTheirDialogsSaySoAndLog) {
    TFarm& farm = addFarm("Home");
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    TMob& cows = addMob(dairy, "Cows");
    Lines shown;
    // Catches the messages shown to the user, so the test can compare them at the end.
    NotifyHandler notify([&](const std::string& text) { shown.push_back(text); }, [] {});
    tree.Load();
    click(cows);
    tree.RenameObject();
    const std::string stamp = root().ActionLog().SessionID() + " ";
    // A log line has the session ID and a blank before the action text, so everything up to the
    // end of that stamp is cut off. Item 1 is the newest entry.
    const auto lastLogged = [&] {
        const std::string line = root().ActionLog().GetRecentLogItem(1);
        return line.substr(line.find(stamp) + stamp.size());
    };
    // The logged text depends on the selection: "Rename Mob" for a mob, but "Rename Object" when
    // nothing is selected, as a later test shows.
    EXPECT_EQ(lastLogged(), "Rename Mob");
    click(dairy);
    tree.ScaleObject();
    EXPECT_EQ(lastLogged(), "Scale Object");
    EXPECT_EQ(shown, (Lines{RenameMobUnavailable, ScaleUnavailable}));
    // Neither command changes the mob, since there is no dialog to carry it out.
    EXPECT_EQ(mobNames(dairy), (Lines{"Cows"}));
}

// A scale dialog that records what it was shown for.
class RecordingScale : public TScaleDialog {
public:
    explicit RecordingScale(Lines& shown) : m_shown(shown) {}
    void SetSelObject(TStoreObject* object) override { m_object = object; }
    // SetSelObject has to run before ShowModal, because the pointer is null until then.
    void ShowModal() override { m_shown.push_back("Scale " + m_object->Name()); }

private:
    // The list belongs to the test, so what was recorded is still there after the dialog has been
    // destroyed.
    Lines& m_shown;
    TStoreObject* m_object = nullptr;
};

TEST_F(FrameTreeTest, TheRegisteredScaleDialogEnablesTheCommandAndOpensOnTheEnterprise) {
    TFarm& farm = addFarm("Home");
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    // Replaces the fixture's recording dialogs with a set whose scale command depends on a
    // registered maker.
    BasicTreeDialogs basic;
    tree.SetDialogs(&basic);
    tree.Load();
    click(dairy);
    EXPECT_FALSE(basic.ScaleAvailable());
    // Item states are worked out when the menu is prepared, so this call is repeated after the
    // maker is registered.
    tree.MenuForSelection();
    EXPECT_FALSE(tree.mnuEnterprise().Find("itmScale")->Enabled);

    Lines shown;
    // The maker captures the list by reference. The list is declared before the registration and
    // so outlives it.
    TTreeDialogMakers makers;
    makers.Scale = [&shown]() -> std::unique_ptr<TScaleDialog> {
        return std::make_unique<RecordingScale>(shown);
    };
    const TreeDialogMakersScope registered(std::move(makers));
    EXPECT_TRUE(basic.ScaleAvailable());
    tree.MenuForSelection();
    const TreeMenuItem& scale = *tree.mnuEnterprise().Find("itmScale");
    EXPECT_TRUE(scale.Enabled);
    EXPECT_EQ(scale.Hint, "");
    tree.ScaleObject();
    EXPECT_EQ(shown, (Lines{"Scale Dairy"}));
}

// Drag and drop ------------------------------------------------------------------------------

TEST(TreeDragRules, AMoveOfFivePixelsStartsNothingSix) {
    // Horizontal and vertical distance count separately: 5 pixels both ways start nothing,
    // although the straight line between the points is about 7 pixels long. Six pixels along one
    // axis are enough, in either direction.
    EXPECT_FALSE(TreeDragStarts({100, 100}, {105, 95}));
    EXPECT_TRUE(TreeDragStarts({100, 100}, {106, 100}));
    EXPECT_TRUE(TreeDragStarts({100, 100}, {100, 94}));
}

TEST_F(FrameTreeTest, DraggingStartsAfterSixPixelsOnADraggableNode) {
    TFarm& farm = addFarm("Home");
    TBlock& north = addBlock(farm, 0, "North");
    tree.Load();
    tree.TreeView1MouseDown(TreeMouseButton::mbLeft, {20, 20}, nodeOf(north));
    // The press alone merely arms the drag. Once the pointer has moved far enough, this flag gives
    // way to Dragging.
    EXPECT_TRUE(tree.DragStarted());
    tree.TreeView1MouseMove({25, 25});
    EXPECT_FALSE(tree.Dragging());
    // The distance is measured from the press at {20, 20}, not from the last move: 26 - 20 = 6,
    // although the pointer moved just one pixel sideways since.
    tree.TreeView1MouseMove({26, 20});
    EXPECT_TRUE(tree.Dragging());
    EXPECT_FALSE(tree.DragStarted());
    EXPECT_EQ(tree.DragObject(), &north);
    tree.TreeView1EndDrag();
    EXPECT_EQ(tree.DragObject(), nullptr);
    EXPECT_EQ(tree.DragUnit(), -1);
    // Releasing the button first starts nothing.
    tree.TreeView1MouseDown(TreeMouseButton::mbLeft, {20, 20}, nodeOf(north));
    tree.TreeView1MouseUp(TreeMouseButton::mbLeft, {20, 20});
    // The move is 20 pixels long, so it is the released button that prevents the drag.
    tree.TreeView1MouseMove({40, 40});
    EXPECT_FALSE(tree.Dragging());
}

class FrameTreeDragTest : public FrameTreeTest {
protected:
    // Plays a whole drag from press to end and notes whether the target took it. A failed ASSERT
    // here leaves this helper but not the calling test, and accepted then keeps its earlier value.
    void drag(TStoreObject& from, int fromUnit, TStoreObject& onto, int ontoUnit) {
        TTreeNode* source = nodeOf(from, fromUnit);
        ASSERT_NE(source, nullptr);
        tree.TreeView1MouseDown(TreeMouseButton::mbLeft, {0, 0}, source);
        // Ten pixels down, well past the five that are ignored.
        tree.TreeView1MouseMove({0, 10});
        ASSERT_TRUE(tree.Dragging());
        TTreeNode* target = nodeOf(onto, ontoUnit);
        ASSERT_NE(target, nullptr);
        accepted = tree.TreeView1DragOver(target);
        // The drop is sent only after the target has accepted it. The point matters to tests that
        // check where the question appears.
        if (accepted) tree.TreeView1DragDrop({300, 200});
        tree.TreeView1EndDrag();
    }
    bool accepted = false;
};

TEST_F(FrameTreeDragTest, AMobOntoAnotherUnitAsksToChangeFarmlet) {
    TFarm& farm = addFarm("Home");
    setUnits(farm, {"Milking", "Runoff"});
    farm.SetShowFarmlets(true);
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    TMob& cows = addMob(dairy, "Cows", 0);
    tree.Load();
    // A false answer cancels the move, so the mob must stay in unit 0 and nothing may reach the
    // undo log.
    dialogs.confirmAnswer = false;
    drag(cows, 0, *farm.Plan(), 1);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(dialogs.unitMoves, (Lines{"Move Cows into Runoff?"}));
    EXPECT_EQ(dialogs.confirmAt, (TPoint{300, 200}));
    EXPECT_EQ(cows.InitialUnit(), 0);
    EXPECT_EQ(UndoLog().Count(), 0);
    // One rebuild comes from Load and one from the drop, which rebuilds the tree even when the
    // move is cancelled.
    EXPECT_EQ(host.rebuilds, 2);
    // The cancelled move leaves the mob where it was; the rebuild falls back to the farm.
    EXPECT_EQ(tree.Sel().SelObject(), &farm);
    dialogs.confirmAnswer = true;
    drag(cows, 0, *farm.Plan(), 1);
    // With the same drag confirmed, the mob changes unit, and the selection follows it to its node
    // there.
    EXPECT_EQ(cows.InitialUnit(), 1);
    EXPECT_EQ(undoCaptions(), (Lines{"Unit Move Cows"}));
    EXPECT_EQ(tree.Sel().SelObject(), &cows);
    EXPECT_EQ(tree.Sel().SelUnit(), 1);
}

TEST_F(FrameTreeDragTest, BeefOntoSheepRearrangesWithoutAsking) {
    TFarm& farm = addFarm("Home");
    addEnterprise(farm, TSpecies::spSheep, "Sheep");
    TEnterprise& sheep = *farm.Plan()->Enterprises().GetEnterprise(0);
    addEnterprise(farm, TSpecies::spDeer, "Deer");
    TEnterprise& beef = addEnterprise(farm, TSpecies::spBeef, "Beef");
    tree.Load();
    drag(beef, -1, sheep, -1);
    ASSERT_TRUE(accepted);
    // The species differ, so there is nothing to merge and no question.
    EXPECT_TRUE(dialogs.merges.empty());
    // The dragged enterprise goes directly before its target, and the others keep their order.
    EXPECT_EQ(enterpriseNames(farm), (Lines{"Beef", "Sheep", "Deer"}));
    EXPECT_EQ(undoCaptions(), (Lines{"Move Beef"}));
    EXPECT_EQ(tree.Sel().SelObject(), &beef);
}

TEST_F(FrameTreeDragTest, TwoDairyEnterprisesMergeWhenTheUserSaysSo) {
    TFarm& farm = addFarm("Home");
    TEnterprise& north = addEnterprise(farm, TSpecies::spDairy, "North herd");
    addMob(north, "Cows");
    TEnterprise& south = addEnterprise(farm, TSpecies::spDairy, "South herd");
    addMob(south, "Heifers");
    tree.Load();
    // An answer of 2 leaves both enterprises as they are; 0, used further down, merges them.
    dialogs.mergeAnswer = 2;
    drag(south, -1, north, -1);
    EXPECT_EQ(dialogs.merges, (Lines{"South herd onto North herd"}));
    EXPECT_EQ(enterpriseNames(farm), (Lines{"North herd", "South herd"}));
    dialogs.mergeAnswer = 0;
    drag(south, -1, north, -1);
    EXPECT_EQ(enterpriseNames(farm), (Lines{"North herd"}));
    // The target survives the merge and is selected. The mobs of the dragged enterprise follow its
    // own.
    EXPECT_EQ(mobNames(north), (Lines{"Cows", "Heifers"}));
    EXPECT_EQ(tree.Sel().SelObject(), &north);
}

TEST_F(FrameTreeDragTest, APastoralBlockOntoAForestryBlockSwapsThem) {
    TFarm& farm = addFarm("Home");
    TBlock& north = addBlock(farm, 0, "North");
    addBlock(farm, 0, "South");
    TBlock& pines = addBlock(farm, 1, "Pines");
    tree.Load();
    ASSERT_EQ(blockOrder(farm), (Lines{"North", "South", "Pines"}));
    drag(north, -1, pines, -1);
    ASSERT_TRUE(accepted);
    // The first and third blocks trade places and South stays between them. Inserting North before
    // Pines would have given South, North, Pines.
    EXPECT_EQ(blockOrder(farm), (Lines{"Pines", "South", "North"}));
    EXPECT_EQ(outline(), (Lines{"Home +", "  Pines", "  South", "  North"}));
}

TEST_F(FrameTreeDragTest, AMobMovesDirectlyBeforeItsTarget) {
    struct Case {
        const char* name;
        int from;
        int onto;
        Lines expected;
    };
    // Dropping B on D takes B out and puts it directly before D, giving A, C, B, D, E. Dropping D
    // on B gives A, D, B, C, E. Moving down must allow for the gap that the dragged mob leaves
    // above its target.
    const Case cases[] = {{"down", 1, 3, {"A", "C", "B", "D", "E"}},
                          {"up", 3, 1, {"A", "D", "B", "C", "E"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closes the farm of the previous pass, so the tree holds a single "Home" and the mob
        // pointers are collected afresh.
        root().CloseAll();
        TFarm& farm = addFarm("Home");
        TEnterprise& sheep = addEnterprise(farm, TSpecies::spSheep, "Sheep");
        std::vector<TMob*> mobs;
        for (const char* name : {"A", "B", "C", "D", "E"}) mobs.push_back(&addMob(sheep, name));
        tree.Load();
        drag(*mobs[static_cast<std::size_t>(c.from)], -1, *mobs[static_cast<std::size_t>(c.onto)],
             -1);
        ASSERT_TRUE(accepted);
        EXPECT_EQ(mobNames(sheep), c.expected);
        EXPECT_EQ(tree.Sel().SelObject(), mobs[static_cast<std::size_t>(c.from)]);
    }
}

TEST_F(FrameTreeDragTest, DropsThatNoRuleAcceptsAreRefused) {
    TFarm& farm = addFarm("Home");
    TEnterprise& dairy = addEnterprise(farm, TSpecies::spDairy, "Dairy");
    TMob& cows = addMob(dairy, "Cows");
    TBlock& north = addBlock(farm, 0, "North");
    tree.Load();
    // A mob fits neither a block nor itself, and a pointer over no node has no target at all. None
    // of the three may leave an undo entry.
    drag(cows, -1, north, -1);
    EXPECT_FALSE(accepted);
    drag(cows, -1, cows, -1);
    EXPECT_FALSE(accepted);
    EXPECT_FALSE(tree.TreeView1DragOver(nullptr));
    EXPECT_EQ(UndoLog().Count(), 0);
}

TEST_F(FrameTreeTest, WithNoFarmOpenCommandsChangeNothing) {
    // Loading without a farm gives an empty tree and no selection, so each command below has to
    // cope with a null object.
    tree.Load();
    EXPECT_EQ(tree.Items().Count(), 0);
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {{"new block", [&] { tree.NewBlockPastoral(); }},
                          {"new enterprise", [&] { tree.NewEnterprise(3); }},
                          {"new mob", [&] { tree.NewMob(0); }},
                          {"new farm unit", [&] { tree.NewFarmlet(); }},
                          {"delete", [&] { tree.DeleteObject(); }},
                          {"duplicate", [&] { tree.DuplicateObject(); }},
                          {"rename", [&] { tree.RenameObject(); }},
                          {"scale", [&] { tree.ScaleObject(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        EXPECT_EQ(UndoLog().Count(), 0);
        EXPECT_EQ(root().Farms().Count(), 0);
        EXPECT_EQ(tree.Sel().SelObject(), nullptr);
    }
    // Rename and scale still say they were asked for.
    EXPECT_NE(root().ActionLog().GetRecentLogItem(1).find("Scale Object"), std::string::npos);
    // Rename ran just before scale, so its entry is the second newest.
    EXPECT_NE(root().ActionLog().GetRecentLogItem(2).find("Rename Object"), std::string::npos);
}

TEST_F(FrameTreeTest, NewObjectsFromAUnitNodeBelongToThatUnit) {
    TFarm& farm = addFarm("Home");
    setUnits(farm, {"Milking", "Runoff"});
    farm.SetShowFarmlets(true);
    tree.Load();
    // With a unit node selected, new objects take its index, here 1, instead of the 0 used when
    // the farm itself is selected.
    click(*farm.Plan(), 1);
    tree.NewBlockForestry();
    EXPECT_EQ(static_cast<TBlock*>(tree.Sel().SelObject())->InitialUnit(), 1);
    // Selection and nodes have changed with the new block, so the tree is rebuilt and the unit
    // clicked again before the next command.
    tree.Load();
    click(*farm.Plan(), 1);
    tree.NewEnterprise(0);
    auto& sheep = *static_cast<TEnterprise*>(tree.Sel().SelObject());
    EXPECT_EQ(sheep.Name(), "Sheep");
    EXPECT_EQ(sheep.DefaultUnit(), 1);
    tree.Load();
    // The enterprise has no mobs yet, so its default unit decides where it is shown: under Runoff
    // and not under Milking.
    EXPECT_NE(nodeOf(sheep, 1), nullptr);
    EXPECT_EQ(nodeOf(sheep, 0), nullptr);
}

}  // namespace
}  // namespace verdane::test
