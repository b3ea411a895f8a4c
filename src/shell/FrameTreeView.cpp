/*
 * Builds the farm tree from the open farms, keeps its selection in step with the program's, and
 * supplies its context menus and drag rules. Load throws all nodes away and makes them again, so
 * whatever must survive a rebuild, such as expansion and the selected object, is kept in the farm
 * objects and in FSel rather than in the nodes. Mouse and key events pass through SetSelected and
 * applyNode, which update FSelected and FSel; the menus then read FSel, so a node has to be
 * selected before its menu is asked for. A node is identified by its object together with a unit
 * index, where -1 stands for no particular farmlet. The host is optional and is told of changes
 * through FHost.
 */
#include "shell/FrameTreeView.h"

#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "farm/Allocation.h"
#include "farm/Block.h"
#include "farm/BlockDisplayList.h"
#include "farm/BlockGroup.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmletData.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/rtl/Scope.h"
#include "shell/TreeDialogMakers.h"
#include "stock/StockCatalogues.h"
#include "stock/StockClassList.h"
#include "stock/StockTypes.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace verdane {

namespace {

// Enterprise node images by species: sheep, beef, deer, dairy.
constexpr int treeEnterpriseImages[] = {4, 5, 6, 5};
// The "New Mob" submenu's image by species.
constexpr int treeNewMobImages[] = {10, 11, 12, 11};
// The species-group menu item's image by species.
constexpr int treeSpeciesMenuImages[] = {8, 9, 18, 9};
constexpr int treeCollapsedSpeciesImage = 10;

// Keeps any species value inside the four-entry image tables above, so that 7, for example, is
// treated as 3 and a negative value as 0.
int treeSpeciesIndex(TSpecies species) {
    return std::clamp(static_cast<int>(species), 0, 3);
}

// Lists a node before its children and siblings in order, which is the tree read from top to
// bottom. Load relies on this when it takes the first match.
void treeCollectNodes(TTreeNode* node, std::vector<TTreeNode*>& out) {
    out.push_back(node);
    for (int i = 0; i < node->Count(); ++i) treeCollectNodes(node->Item(i), out);
}

TreeMenuItem treeMenuEntry(std::string name, std::string caption, int image = -1, int tag = 0) {
    TreeMenuItem item;
    item.Name = std::move(name);
    item.Caption = std::move(caption);
    item.ImageIndex = image;
    item.Tag = tag;
    return item;
}

TreeMenuItem treeMenuSeparator(std::string name) {
    return treeMenuEntry(std::move(name), "-");
}

bool treeCodeIn(char code, std::string_view codes) {
    return codes.find(code) != std::string_view::npos;
}

// The plan a node's object lies in: the object itself or its nearest plan above.
TPlan* treePlanOfNode(const TTreeNode& node) {
    return node.Data ? node.Data->GetAncestor<TPlan>() : nullptr;
}

}  // namespace

// Nodes --------------------------------------------------------------------------------------

TTreeNode* TTreeNodes::Add(TTreeNode* parent, std::string text, TStoreObject* data, int unit) {
    // The parent's child list, or the root list, owns the node. The raw pointer handed back stays
    // good while the lists grow, because only the unique_ptr moves, and it dies when the node is
    // deleted or the tree is cleared.
    auto node = std::make_unique<TTreeNode>(parent, std::move(text), data, unit);
    TTreeNode* added = node.get();
    if (parent)
        parent->m_children.push_back(std::move(node));
    else
        m_roots.push_back(std::move(node));
    return added;
}

// Destroys the node, so pointers to it must not be used afterwards. The node must not be null,
// since its parent is read first to find the list that owns it.
void TTreeNodes::Delete(TTreeNode* node) {
    auto& siblings = node->m_parent ? node->m_parent->m_children : m_roots;
    std::erase_if(siblings,
                  [node](const std::unique_ptr<TTreeNode>& n) { return n.get() == node; });
}

std::vector<TTreeNode*> TTreeNodes::All() const {
    std::vector<TTreeNode*> nodes;
    for (const auto& root : m_roots) treeCollectNodes(root.get(), nodes);
    return nodes;
}

TreeMenuItem* TreeMenu::Find(const std::string& name) {
    // Searches depth first, so an item's submenu is tried before the item after it, and the first
    // match wins. The popup methods dereference the result without a test, so the names they ask
    // for must match those given in buildMenus. The pointer leads into a vector and is lost once
    // that vector grows.
    std::function<TreeMenuItem*(std::vector<TreeMenuItem>&)> search =
        [&](std::vector<TreeMenuItem>& items) -> TreeMenuItem* {
        for (TreeMenuItem& item : items) {
            if (item.Name == name) return &item;
            if (TreeMenuItem* found = search(item.Items)) return found;
        }
        return nullptr;
    };
    return search(Items);
}

// Dialogs ------------------------------------------------------------------------------------

bool BasicTreeDialogs::BlockArea(const std::string& /*caption*/, TBlock& /*block*/) {
    return true;
}

bool BasicTreeDialogs::ConfirmUnitMove(TStoreObject& object, TFarmlet& unit, TPoint screen) {
    // With no callback set the answer is no, so a unit move is never confirmed by default.
    return OnConfirmUnitMove ? OnConfirmUnitMove(object, unit, screen) : false;
}

int BasicTreeDialogs::EnterpriseMerge(TEnterprise& dragged, TEnterprise& target, TPoint screen) {
    // Different species give 1 without asking anyone. The callback sees only pairs of the same
    // species, and without a callback these give 2.
    if (dragged.Species() != target.Species()) return 1;
    return OnEnterpriseMerge ? OnEnterpriseMerge(dragged, target, screen) : 2;
}

bool BasicTreeDialogs::ScaleAvailable() const {
    return static_cast<bool>(TreeDialogMakers().Scale);
}

void BasicTreeDialogs::Scale(TEnterprise& enterprise) {
    const auto& make = TreeDialogMakers().Scale;
    // The maker may be unset, which is also what ScaleAvailable reports. The dialog gets its
    // enterprise before it is shown and is destroyed on return.
    if (!make) return;
    std::unique_ptr<TScaleDialog> dialog = make();
    dialog->SetSelObject(&enterprise);
    dialog->ShowModal();
}

// The frame ----------------------------------------------------------------------------------

TFrameTreeView::TFrameTreeView() : m_basicDialogs(std::make_unique<BasicTreeDialogs>()) {
    FDialogs = m_basicDialogs.get();
    buildMenus();
}

TFrameTreeView::~TFrameTreeView() = default;

TFarmData* TFrameTreeView::Farms() const {
    return FarmData();
}

bool TFrameTreeView::farmOpen() const {
    TFarmData* root = Farms();
    return root && root->Any();
}

void TFrameTreeView::SetSelected(TTreeNode* node) {
    // The host hears only of real changes. This moves the tree's own selection alone; applyNode
    // carries it over to FSel.
    if (node == FSelected) return;
    FSelected = node;
    if (FHost) FHost->SelectionChanged();
}

void TFrameTreeView::SetMultiHighlight(bool on) {
    if (on == FMultiHighlight) return;
    FMultiHighlight = on;
    if (FHost) FHost->Repaint();
}

// Rebuild ------------------------------------------------------------------------------------

void TFrameTreeView::Load() {
    // A call that arrives while a load is still running, say from a host callback, is dropped, as
    // it would clear the nodes the outer call is working on. The flag goes back on every return.
    if (FLoading) return;
    const ScopedAssign loading(FLoading, true);

    // The top node is remembered by its object, because the node itself is destroyed by the Clear
    // below.
    TStoreObject* topData = nullptr;
    if (FHost)
        if (TTreeNode* top = FHost->TopNode()) topData = top->Data;
    // These all point at nodes that are about to be destroyed, so they are emptied first.
    FSelected = nullptr;
    FTopItem = nullptr;
    FDragNode = nullptr;
    FDropNode = nullptr;
    FItems.Clear();

    TFarmData* root = Farms();
    if (!root || root->None()) {
        if (FHost) FHost->NodesRebuilt();
        return;
    }
    farms::TFarmList& farms = root->Farms();
    const bool several = farms.Count() > 1;
    TTreeNode* allFarms = nullptr;
    // The "All Farms" root exists only with two or more farms. With one farm allFarms stays null,
    // and the farm's node becomes a root itself.
    if (several) {
        allFarms = FItems.Add(nullptr, "All Farms", root, -1);
        allFarms->ImageIndex = 0;
        allFarms->SelectedIndex = 0;
    }
    TTreeNode* lastFarmNode = nullptr;
    TTreeNode* currentFarmNode = nullptr;
    for (int f = 0; f < farms.Count(); ++f) {
        TFarm& farm = *farms.GetFarm(f);
        // The counts must start from zero, as addUnitContent adds to them. Without this they would
        // grow with each rebuild, and DrawNode would take an object shown once for one shown
        // several times.
        farm.ClearTreeViewCounts();
        TTreeNode* farmNode = FItems.Add(allFarms, farm.NamePlusScenario(), &farm, -1);
        lastFarmNode = farmNode;
        if (&farm == root->Current()) currentFarmNode = farmNode;
        if (FFarmsOnly) continue;
        TPlan& plan = *farm.Plan();
        TFarmletData& units = plan.Farmlets();
        if (farm.ShowFarmlets()) {
            for (int u = 0; u < units.Count(); ++u) {
                TFarmlet& unit = *units.GetUnit(u);
                // All farmlet nodes of a farm carry the same plan as their data, and only the unit
                // index u tells them apart.
                TTreeNode* unitNode = FItems.Add(farmNode, unit.Caption(), &plan, u);
                addUnitContent(plan, unitNode, u, unit.ShowBlockGroups(), unit.ShowSpecies());
                if (unit.Expanded()) unitNode->Expanded = true;
            }
        } else {
            // Without farmlets the farm's node holds the content itself, with unit -1 and the
            // grouping choices of the plan in place of a farmlet's.
            addUnitContent(plan, farmNode, -1, plan.ShowBlockGroups(), plan.ShowSpecies());
            if (units.GetUnit(-1)->Expanded()) farmNode->Expanded = true;
        }
        if (farm.Expanded()) farmNode->Expanded = true;
    }
    if (several && root->Expanded()) allFarms->Expanded = true;
    // A farm that stands alone is opened whatever its stored state.
    if (!several && lastFarmNode) lastFarmNode->Expanded = true;

    if (FSel.None())
        if (TFarm* current = root->Current()) FSel.SetSelObject(current->LastSelectedObject());

    const std::vector<TTreeNode*> nodes = FItems.All();
    TTreeNode* match = nullptr;
    for (TTreeNode* node : nodes)
        if (node->Data == FSel.SelObject() &&
            (FSel.SelUnit() < 0 || node->StateIndex == FSel.SelUnit())) {
            match = node;
            break;
        }
    // A selected object that is gone (an undone new or duplicated object) leaves the selection
    // on the farm that held it, which is still the current farm, so that the view never jumps
    // to another farm.
    if (!match && lastFarmNode) {
        // This path is also taken with FFarmsOnly set, when the selected object lies below a farm
        // and so has no node. FSel is moved along with the node, so that the two agree.
        match = currentFarmNode ? currentFarmNode : lastFarmNode;
        FSel.SetSelUnit(-1);
        FSel.SetSelObject(match->Data);
    }
    FSelected = match;
    if (topData)
        for (TTreeNode* node : nodes)
            if (node->Data == topData) FTopItem = node;

    // The host must know the new nodes before one of them is opened for editing. Since FSelected
    // was set directly, without SelectionChanged, this call is also how the host learns of the
    // selection.
    if (FHost) FHost->NodesRebuilt();
    if (FNewObject && FSelected) EditText(*FSelected);
    FNewObject = false;
}

// Fills one parent with its blocks and then its enterprises, limited to what the given unit
// includes. Load calls it for each farmlet, or once with -1 for the whole farm, so one object can
// get several nodes.
void TFrameTreeView::addUnitContent(TPlan& plan, TTreeNode* parent, int unit, bool showGroups,
                                    bool showSpecies) {
    TBlocks& blocks = plan.Blocks();
    TBlockDisplayList& display = blocks.Display();
    display.Refresh();
    // A null group means no filter by group. The blocks keep the order of the display list either
    // way.
    const auto addBlocks = [&](TTreeNode* under, const TBlockGroup* group) {
        for (int i = 0; i < display.Count(); ++i) {
            TBlock* block = display.GetBlock(i);
            if (!block->Allocation().Display().GetIncludes(unit)) continue;
            if (group && group->IndexOf(block) < 0) continue;
            FItems.Add(under, block->Name(), block, unit);
        }
    };
    if (showGroups) {
        // When the second and third groups are both empty, the first is captioned "Blocks", as
        // there is nothing to tell it apart from. Otherwise it shows its own name.
        const bool onlyPastoral = blocks.GetByIndex(1)->None() && blocks.GetByIndex(2)->None();
        for (int g = 0; g < 3; ++g) {
            TBlockGroup* group = blocks.GetByIndex(g);
            if (group->None()) continue;
            const std::string caption = g == 0 && onlyPastoral ? "Blocks" : group->Name();
            // The group's node gets -1 although the blocks under it carry the unit, so a search
            // for a group node with a unit of 0 or more finds nothing.
            addBlocks(FItems.Add(parent, caption, group, -1), group);
        }
    } else {
        addBlocks(parent, nullptr);
    }

    TEnterpriseList& enterprises = plan.Enterprises();
    const auto addEnterprises = [&](TTreeNode* under, const TSpeciesGroup* group) {
        for (int e = 0; e < enterprises.Count(); ++e) {
            TEnterprise& enterprise = *enterprises.GetEnterprise(e);
            if (group && enterprise.Species() != group->Species()) continue;
            if (!enterprise.GetVisibleForUnit(unit)) continue;
            // One more for each node made. An enterprise visible in three farmlets ends at 3, and
            // DrawNode marks its other nodes from 2 upwards.
            enterprise.SetTreeViewCount(enterprise.TreeViewCount() + 1);
            TTreeNode* node = FItems.Add(under, enterprise.Name(), &enterprise, unit);
            node->ImageIndex = treeEnterpriseImages[treeSpeciesIndex(enterprise.Species())];
            node->SelectedIndex = node->ImageIndex;
            const TAuxMobList& mobs = enterprise.Mobs().Visible();
            for (int m = 0; m < mobs.Count(); ++m) {
                TMob& mob = *mobs.GetMob(m);
                // A visible mob is still left out of a unit it is not allocated to, so the same
                // enterprise can list different mobs under different farmlets.
                if (!mob.Allocation().Display().GetIncludes(unit)) continue;
                mob.SetTreeViewCount(mob.TreeViewCount() + 1);
                FItems.Add(node, mob.Name(), &mob, unit);
            }
            if (enterprise.Expanded() && mobs.Any()) node->Expanded = true;
        }
    };
    if (showSpecies) {
        TSpeciesGroupList& groups = plan.SpeciesGroups();
        for (int g = 0; g < groups.Count(); ++g) {
            TSpeciesGroup& group = *groups.GetGroup(g);
            // A species with nothing in this unit gets no node, so no empty heading appears.
            if (!group.GetAnyForUnit(unit)) continue;
            TTreeNode* node = FItems.Add(parent, group.Name(), &group, unit);
            addEnterprises(node, &group);
            if (group.Expanded()) node->Expanded = true;
        }
    } else {
        addEnterprises(parent, nullptr);
    }
}

void TFrameTreeView::Refresh() {
    // With FIntact set the nodes are kept and only the selection is looked up again; otherwise the
    // tree is rebuilt. The flag is set again on both paths, so each rebuild wanted through Refresh
    // needs it cleared beforehand.
    if (FIntact) {
        TTreeNode* last = nullptr;
        for (TTreeNode* node : FItems.All())
            if (node->Data == FSel.SelObject()) last = node;
        SetSelected(last);
    } else {
        Load();
    }
    FIntact = true;
}

void TFrameTreeView::MakeActive() {
    TFarmData* root = Farms();
    if (!root) return;
    TFarm* farm = root->Current();
    if (!farm) return;
    // Neither step adds or removes nodes here, so a repaint is asked for and not a Load.
    farm->Activate();
    root->ResolveAllTransfers();
    if (FHost) FHost->Repaint();
}

void TFrameTreeView::ShowHideFarmlets() {
    TFarmData* root = Farms();
    TFarm* farm = root ? root->Current() : nullptr;
    if (!farm) return;
    // Farmlet nodes come or go with this setting, so the tree has to be rebuilt and any node
    // pointer held by the caller is dead afterwards.
    farm->SetShowFarmlets(!farm->ShowFarmlets());
    Load();
}

void TFrameTreeView::TouchObject() {
    TStoreObject* object = FSel.SelObject();
    switch (FSel.Code()) {
        case TypeCode::Block:
            // The block code does not settle the concrete class, hence the checked cast: pastoral
            // blocks have their own Touch, and other blocks are just marked through Change.
            if (auto* pastoral = dynamic_cast<TPastoralBlock*>(object))
                pastoral->Touch();
            else
                object->Change();
            break;
        case TypeCode::Enterprise:
            static_cast<TEnterprise*>(object)->TouchAll();
            break;
        case TypeCode::Farm:
            static_cast<TFarm*>(object)->TouchAll();
            break;
        case TypeCode::Mob:
            static_cast<TMob*>(object)->Touch();
            break;
        case TypeCode::Plan:
            // A farmlet node stands for its plan, so touching one farmlet touches the whole plan.
            static_cast<TPlan*>(object)->TouchAll();
            break;
        default:
            break;
    }
}

void TFrameTreeView::itmSaveClick() {
    if (FOnSave) FOnSave(*this);
}

void TFrameTreeView::itmCloseClick() {
    if (FOnClose) FOnClose(*this);
}

void TFrameTreeView::itmGroupBlocksClick(bool fromUnitMenu) {
    // The farmlet menu changes the selected unit's own setting. This branch returns even if no
    // unit is selected, so the command never falls through to the farm.
    if (fromUnitMenu) {
        TPlan* plan = FSel.Plan();
        if (plan && FSel.SelUnit() >= 0) {
            TFarmlet& unit = *plan->Farmlets().GetUnit(FSel.SelUnit());
            unit.SetShowBlockGroups(!unit.ShowBlockGroups());
        }
        return;
    }
    if (!farmOpen()) return;
    if (TFarm* farm = Farms()->Current()) farm->SetShowBlockGroups(!farm->ShowBlockGroups());
}

void TFrameTreeView::itmGroupEnterprisesClick(bool fromUnitMenu) {
    // Works like itmGroupBlocksClick: the farmlet menu switches the selected unit alone, and the
    // farm menu switches the current farm.
    if (fromUnitMenu) {
        TPlan* plan = FSel.Plan();
        if (plan && FSel.SelUnit() >= 0) {
            TFarmlet& unit = *plan->Farmlets().GetUnit(FSel.SelUnit());
            unit.SetShowSpecies(!unit.ShowSpecies());
        }
        return;
    }
    if (!farmOpen()) return;
    if (TFarm* farm = Farms()->Current()) farm->SetShowSpecies(!farm->ShowSpecies());
}

// Selection ----------------------------------------------------------------------------------

void TFrameTreeView::applyNode(TTreeNode* node) {
    if (!node) return;
    // The unit goes in before the object, as in Load, so that the new object is never paired with
    // the unit of the node left behind.
    FSel.SetSelUnit(node->StateIndex);
    FSel.SetSelObject(node->Data);
}

void TFrameTreeView::TreeView1Click(TTreeNode* node) {
    // A click beside the nodes arrives as null and leaves the selection as it was.
    if (!node) return;
    SetSelected(node);
    applyNode(node);
    // The multiple highlight follows FSel.SelObject(), so rows other than the two whose selection
    // changed may need painting again.
    if (FMultiHighlight && FHost) FHost->Repaint();
}

void TFrameTreeView::TreeView1KeyUp(TreeKey key) {
    if (key != TreeKey::Up && key != TreeKey::Down) return;
    // The host must already have moved FSelected through SetSelected when the key comes up; this
    // only passes it on to FSel. Keys other than Up and Down do not get this far.
    applyNode(FSelected);
    if (FMultiHighlight && FHost) FHost->Repaint();
}

// Stores the state in the object as well, which is where the next Load reads it. An enterprise has
// a single state for all its nodes, so after a rebuild they open or close alike in every farmlet.
void TFrameTreeView::TreeView1Expanded(TTreeNode& node, bool expanded) {
    node.Expanded = expanded;
    if (node.Data) {
        switch (node.Data->Code()) {
            case TypeCode::AllFarms:
                static_cast<TFarmData*>(node.Data)->SetExpanded(expanded);
                break;
            case TypeCode::Enterprise:
                static_cast<TEnterprise*>(node.Data)->SetExpanded(expanded);
                break;
            case TypeCode::Farm:
                static_cast<TFarm*>(node.Data)->SetExpanded(expanded);
                break;
            case TypeCode::SpeciesGroup:
                static_cast<TSpeciesGroup*>(node.Data)->SetExpanded(expanded);
                if (!expanded) {
                    node.ImageIndex = treeCollapsedSpeciesImage;
                    node.SelectedIndex = treeCollapsedSpeciesImage;
                    if (FHost) FHost->NodeChanged(node);
                }
                break;
            case TypeCode::Plan:
                // The farmlet keeps this state and not the plan, since all farmlet nodes share
                // that plan.
                if (node.StateIndex >= 0)
                    static_cast<TPlan*>(node.Data)
                        ->Farmlets()
                        .GetUnit(node.StateIndex)
                        ->SetExpanded(expanded);
                break;
            default:
                break;
        }
    }
    applyNode(FSelected);
}

void TFrameTreeView::TreeView1DblClick(TTreeNode* node) {
    if (!node || !node->Data || node->Data->Code() != TypeCode::Farm) return;
    // Must come before ShowHideFarmlets, whose Load reads the farm's state to open its new node.
    // That call also destroys the node passed in, so nothing may use it from there on.
    static_cast<TFarm*>(node->Data)->SetExpanded(true);
    ShowHideFarmlets();
    FSel.Change();
}

void TFrameTreeView::TreeView1MouseDown(TreeMouseButton button, TPoint point, TTreeNode* node) {
    if (!node || !node->Data || !farmOpen()) return;
    // Any button selects, so that a context menu opened by the right button finds its object in
    // FSel. Only the left button goes on to prepare a drag.
    SetSelected(node);
    applyNode(node);
    if (button != TreeMouseButton::mbLeft) return;
    if (!treeCodeIn(node->Data->Code(), "MEFB")) return;
    // This only arms the drag; TreeView1MouseMove starts it once the pointer has gone far enough.
    // Object and unit are stored beside the node because Load drops the node pointer.
    FDragStarted = true;
    FDragStartX = point.X;
    FDragStartY = point.Y;
    FDragNode = node;
    FDragObject = node->Data;
    FDragUnit = node->StateIndex;
}

void TFrameTreeView::TreeView1MouseMove(TPoint point) {
    // Does nothing until a press has armed the drag, and disarms it on starting, so one press
    // starts at most one drag.
    if (!FDragStarted) return;
    if (!TreeDragStarts({FDragStartX, FDragStartY}, point)) return;
    FDragStarted = false;
    FDragging = true;
}

void TFrameTreeView::TreeView1MouseUp(TreeMouseButton button, TPoint /*point*/) {
    if (button == TreeMouseButton::mbLeft) FDragStarted = false;
}

// Menus --------------------------------------------------------------------------------------

void TFrameTreeView::buildMenus() {
    // Wraps a command that takes no arguments as a menu callback. The returned lambda holds this
    // and the command by value, so it stays usable after buildMenus and its locals are gone.
    const auto click = [this](void (TFrameTreeView::*command)()) {
        return [this, command](const TreeMenuItem&) { (this->*command)(); };
    };
    // Commands that make an enterprise need a species, which travels in the item's Tag: a fixed 3
    // in the farm and plan menus, and the group's own species in the species menu.
    const auto enterprise = [this](const TreeMenuItem& item) { NewEnterprise(item.Tag); };
    // The full size is set before references to the entries are taken, as a later resize could
    // move the menus and leave those references dangling.
    FMenus.resize(7);

    TreeMenu& all = FMenus[0];
    all.Name = "mnuAllFarms";
    all.Items.push_back(treeMenuEntry("itmSaveAll", "Save All", 1));
    all.Items.back().OnClick = click(&TFrameTreeView::itmSaveClick);
    all.Items.push_back(treeMenuEntry("itmCloseAll", "Close All", 3));
    all.Items.back().OnClick = click(&TFrameTreeView::itmCloseClick);

    // The suffix keeps the names of the farm menu's copy apart from those of the plan menu's copy.
    // The popup methods look the items up with that suffix included.
    const auto newBlockMenu = [&](const std::string& suffix, const std::string& other) {
        TreeMenuItem block = treeMenuEntry("itmNewBlock" + suffix, "New Block", 7);
        block.Visible = false;
        block.Items.push_back(treeMenuEntry("itmNewDairyBlock" + suffix, "Pastoral", 7));
        block.Items.back().OnClick = click(&TFrameTreeView::NewBlockPastoral);
        block.Items.push_back(treeMenuEntry("itmNewForestryBlock" + suffix, "Forestry", 15));
        block.Items.back().OnClick = click(&TFrameTreeView::NewBlockForestry);
        block.Items.push_back(treeMenuEntry("itmNewOtherBlock" + suffix, other, 17));
        block.Items.back().OnClick = click(&TFrameTreeView::NewBlockUndeveloped);
        return block;
    };
    // The flag fixed here tells the handlers whether to act on the selected farmlet or on the
    // current farm.
    const auto groupMenu = [&](const std::string& suffix, bool fromUnitMenu) {
        TreeMenuItem group = treeMenuEntry("itmGroup" + suffix, "Group");
        group.Items.push_back(treeMenuEntry("itmGroupBlocks" + suffix, "Blocks"));
        group.Items.back().Checkable = true;
        group.Items.back().OnClick = [this, fromUnitMenu](const TreeMenuItem&) {
            itmGroupBlocksClick(fromUnitMenu);
        };
        group.Items.push_back(treeMenuEntry("itmGroupEnterprises" + suffix, "Enterprises"));
        group.Items.back().Checkable = true;
        group.Items.back().OnClick = [this, fromUnitMenu](const TreeMenuItem&) {
            itmGroupEnterprisesClick(fromUnitMenu);
        };
        return group;
    };

    TreeMenu& farm = FMenus[1];
    farm.Name = "mnuFarm";
    farm.Items.push_back(treeMenuEntry("itmSave", "Save", 0));
    farm.Items.back().OnClick = click(&TFrameTreeView::itmSaveClick);
    farm.Items.push_back(treeMenuEntry("itmClose", "Close", 2));
    farm.Items.back().OnClick = click(&TFrameTreeView::itmCloseClick);
    farm.Items.push_back(treeMenuEntry("itmMakeActive", "Make Active"));
    farm.Items.back().OnClick = click(&TFrameTreeView::MakeActive);
    farm.Items.push_back(treeMenuSeparator("sepMakeActive"));
    farm.Items.push_back(treeMenuEntry("itmFarmletView", "Farmlet View"));
    farm.Items.back().Visible = false;
    farm.Items.back().OnClick = click(&TFrameTreeView::ShowHideFarmlets);
    farm.Items.push_back(treeMenuSeparator("sepFarmletView"));
    farm.Items.push_back(newBlockMenu("", "Other"));
    farm.Items.push_back(treeMenuEntry("itmNewEnterprise", "New Enterprise", 9, 3));
    farm.Items.back().Visible = false;
    farm.Items.back().OnClick = enterprise;
    farm.Items.push_back(treeMenuEntry("itmNewFarmlet", "New Farmlet", 5));
    farm.Items.back().OnClick = click(&TFrameTreeView::NewFarmlet);
    farm.Items.push_back(treeMenuSeparator("sepGroup"));
    farm.Items.push_back(groupMenu("", false));

    TreeMenu& plan = FMenus[2];
    plan.Name = "mnuPlan";
    plan.Items.push_back(newBlockMenu("1", "Undeveloped"));
    plan.Items.push_back(treeMenuEntry("itmNewEnterprise1", "New Enterprise", 9, 3));
    plan.Items.back().Visible = false;
    plan.Items.back().OnClick = enterprise;
    plan.Items.push_back(treeMenuSeparator("sepGroup1"));
    plan.Items.push_back(groupMenu("1", true));
    plan.Items.push_back(treeMenuSeparator("sepDelete1"));
    plan.Items.push_back(treeMenuEntry("itmDeleteUnit", "Delete", 14));
    plan.Items.back().OnClick = click(&TFrameTreeView::DeleteObject);

    const auto objectCommands = [&](TreeMenu& menu, const std::string& suffix) {
        menu.Items.push_back(treeMenuEntry("itmDuplicate" + suffix, "Duplicate", 13));
        menu.Items.back().OnClick = click(&TFrameTreeView::DuplicateObject);
        menu.Items.push_back(treeMenuEntry("itmDelete" + suffix, "Delete", 14));
        menu.Items.back().OnClick = click(&TFrameTreeView::DeleteObject);
        menu.Items.push_back(treeMenuEntry("itmRename" + suffix, "Rename"));
        menu.Items.back().OnClick = click(&TFrameTreeView::RenameObject);
        menu.Items.push_back(treeMenuEntry("itmScale" + suffix, "Scale..."));
        menu.Items.back().OnClick = click(&TFrameTreeView::ScaleObject);
    };
    TreeMenu& enterprises = FMenus[3];
    enterprises.Name = "mnuEnterprise";
    enterprises.Items.push_back(treeMenuEntry("itmNewMob", "New Mob"));
    enterprises.Items.push_back(treeMenuSeparator("sepNewMob"));
    objectCommands(enterprises, "");

    TreeMenu& generic = FMenus[4];
    generic.Name = "mnuGeneric";
    objectCommands(generic, "1");
    generic.Items.push_back(treeMenuSeparator("sepTouch"));
    generic.Items.push_back(treeMenuEntry("itmTouch", "Touch"));
    generic.Items.back().Diagnostic = true;
    generic.Items.back().OnClick = click(&TFrameTreeView::TouchObject);

    TreeMenu& species = FMenus[5];
    species.Name = "mnuSpecies";
    // Must stay the first item, because MenuForSelection sets the tag, image and caption on the
    // front entry.
    species.Items.push_back(treeMenuEntry("itmNewSpeciesEnterprise", "New Enterprise"));
    species.Items.back().OnClick = enterprise;

    TreeMenu& blockGroup = FMenus[6];
    blockGroup.Name = "mnuBlockGroup";
    // Has no command yet; MenuForSelection gives it one, with caption and image, each time the
    // menu is wanted.
    blockGroup.Items.push_back(treeMenuEntry("itmNewGroupBlock", "New Block"));
}

void TFrameTreeView::mnuFarmPopup() {
    TreeMenu& menu = mnuFarm();
    TFarmData* root = Farms();
    TFarm* farm = root ? root->Current() : nullptr;
    // With no current farm this counts as active, so "Make Active" is hidden rather than offered
    // for nothing.
    const bool active = !farm || farm->Active();
    menu.Find("itmMakeActive")->Visible = !active;
    menu.Find("sepMakeActive")->Visible = !active;
    menu.Find("itmFarmletView")->Visible = false;
    menu.Find("itmGroupBlocks")->Checked = farm && farm->ShowBlockGroups();
    menu.Find("itmGroupEnterprises")->Checked = farm && farm->ShowSpecies();
    // In farmlet view blocks, enterprises and grouping belong to the farmlets' own menu, so the
    // farm menu hides them and offers a new farmlet in their place.
    const bool units = farm && farm->ShowFarmlets();
    menu.Find("itmGroup")->Visible = !units;
    menu.Find("itmNewBlock")->Visible = !units;
    menu.Find("itmNewEnterprise")->Visible = !units;
    menu.Find("itmNewFarmlet")->Visible = units;
}

void TFrameTreeView::mnuPlanPopup() {
    TreeMenu& menu = mnuPlan();
    TPlan* plan = FSel.Plan();
    // Stays null without a plan or a chosen farmlet, and both check marks are then cleared.
    TFarmlet* unit =
        plan && FSel.SelUnit() >= 0 ? plan->Farmlets().GetUnit(FSel.SelUnit()) : nullptr;
    menu.Find("itmGroupBlocks1")->Checked = unit && unit->ShowBlockGroups();
    menu.Find("itmGroupEnterprises1")->Checked = unit && unit->ShowSpecies();
    menu.Find("itmNewBlock1")->Visible = true;
    const bool unlocked = plan && !plan->Locked();
    menu.Find("itmNewBlock1")->Enabled = unlocked;
    menu.Find("itmNewEnterprise1")->Enabled = unlocked;
}

void TFrameTreeView::mnuEnterprisePopup() {
    TreeMenu& menu = mnuEnterprise();
    TreeMenuItem& newMob = *menu.Find("itmNewMob");
    // The submenu is filled afresh for the enterprise's species each time. Without the clear, the
    // entries of earlier popups would pile up.
    newMob.Items.clear();
    auto* enterprise = static_cast<TEnterprise*>(FSel.Enterprise());
    if (!enterprise) return;
    const TSpecies species = enterprise->Species();
    newMob.ImageIndex = treeNewMobImages[treeSpeciesIndex(species)];
    const TStockClassList& classes = StockClasses();
    bool any = false;
    TSexType lastSex{};
    // Only indexes 0 to 45 are looked at, and 34 to 36 are left out. The index i becomes the
    // item's Tag and so what NewMob receives, so it must remain the place in the catalogue and not
    // a place in the menu.
    for (int i = 0; i < classes.Count() && i < 46; ++i) {
        if (i >= 34 && i <= 36) continue;
        const TStockClass& stockClass = *classes.GetItem(i);
        if (stockClass.Species() != species) continue;
        // A separator goes in wherever the sex changes from the last class added. Two classes of
        // one sex followed by one of another give a single separator, before the third, and the
        // test of any prevents one at the top.
        if (any && stockClass.Sex() != lastSex)
            newMob.Items.push_back(treeMenuSeparator("sepNewMob" + std::to_string(i)));
        TreeMenuItem item =
            treeMenuEntry("itmNewMob" + std::to_string(i), stockClass.PluralName(), -1, i);
        item.OnClick = [this](const TreeMenuItem& sender) { NewMob(sender.Tag); };
        newMob.Items.push_back(std::move(item));
        any = true;
        lastSex = stockClass.Sex();
    }
    const bool scale = FDialogs && FDialogs->ScaleAvailable();
    TreeMenuItem& scaleItem = *menu.Find("itmScale");
    scaleItem.Enabled = scale;
    scaleItem.Hint = scale ? std::string() : ScaleUnavailable;
}

// Scale is shown for a mob but acts only on enterprises, so it is disabled there; Rename of a mob
// needs the mob-name dialog.
void TFrameTreeView::mnuGenericPopup() {
    TreeMenu& menu = mnuGeneric();
    const char code = FSel.Code();
    TreeMenuItem& scale = *menu.Find("itmScale1");
    scale.Visible = code == TypeCode::Mob;
    scale.Enabled = false;
    scale.Hint = "Scaling acts only on enterprises.";
    TreeMenuItem& rename = *menu.Find("itmRename1");
    // Objects other than mobs can be renamed without a dialog, so they do not depend on what
    // FDialogs offers.
    const bool mobRename = code != TypeCode::Mob || (FDialogs && FDialogs->RenameMobAvailable());
    rename.Enabled = mobRename;
    rename.Hint = mobRename ? std::string() : RenameMobUnavailable;
}

// Picks the menu by the code in FSel and brings it up to date in place. The pointer leads to a
// menu the frame owns, which the next call may change; null means that this kind of object has no
// menu.
TreeMenu* TFrameTreeView::MenuForSelection() {
    switch (FSel.Code()) {
        case TypeCode::AllFarms:
            return &mnuAllFarms();
        case TypeCode::Block:
        case TypeCode::Mob:
            mnuGenericPopup();
            return &mnuGeneric();
        case TypeCode::Enterprise:
            mnuEnterprisePopup();
            return &mnuEnterprise();
        case TypeCode::Farm:
            mnuFarmPopup();
            return &mnuFarm();
        case TypeCode::SpeciesGroup: {
            auto& group = *static_cast<TSpeciesGroup*>(FSel.SelObject());
            TreeMenuItem& item = mnuSpecies().Items.front();
            const int species = treeSpeciesIndex(group.Species());
            item.Tag = species;
            item.ImageIndex = treeSpeciesMenuImages[species];
            item.Caption = "New " + group.Name() + " Enterprise";
            return &mnuSpecies();
        }
        case TypeCode::Plan:
            mnuPlanPopup();
            return &mnuPlan();
        case TypeCode::BlockGroup: {
            static const char* const captions[] = {"New Pastoral Block", "New Forestry Block",
                                                   "New 'Other' Block"};
            static const int images[] = {7, 15, 17};
            static void (TFrameTreeView::*const commands[])() = {
                &TFrameTreeView::NewBlockPastoral, &TFrameTreeView::NewBlockForestry,
                &TFrameTreeView::NewBlockUndeveloped};
            auto& group = *static_cast<TBlockGroup*>(FSel.SelObject());
            // Clamped so that the three parallel tables are never read out of range. A kind of 1
            // takes the second entry of each: "New Forestry Block", image 15 and NewBlockForestry.
            const int kind = std::clamp(static_cast<int>(group.BlockType()), 0, 2);
            TreeMenuItem& item = mnuBlockGroup().Items.front();
            item.Tag = kind;
            item.ImageIndex = images[kind];
            item.Caption = captions[kind];
            item.OnClick = [this, command = commands[kind]](const TreeMenuItem&) {
                (this->*command)();
            };
            return &mnuBlockGroup();
        }
        default:
            return nullptr;
    }
}

bool TFrameTreeView::TreeView1ContextPopup(TTreeNode* node, TPoint screen) {
    if (!node || !node->Data) return false;
    const bool unitNode = node->Data->Code() == TypeCode::Plan && node->StateIndex >= 0;
    // A farm lies above its plan, so looking upwards from it would find none, and it is asked for
    // the plan directly.
    TPlan* plan = node->Data->Code() == TypeCode::Farm ? static_cast<TFarm*>(node->Data)->Plan()
                                                       : treePlanOfNode(*node);
    // The menu comes from FSel and not from the node passed in, so the mouse press must have
    // selected that node already.
    TreeMenu* menu = MenuForSelection();
    if (!menu) return false;
    // Farmlet nodes are let through even when the plan is locked; mnuPlanPopup has by then
    // disabled their commands for new blocks and enterprises.
    if (plan && plan->Locked() && !unitNode) {
        // A read-only farm offers its commands disabled, saying why; a locked plan none.
        const TFarm* farm = node->Data->Code() == TypeCode::Farm ? static_cast<TFarm*>(node->Data)
                                                                 : node->Data->GetAncestor<TFarm>();
        if (!farm || !farm->ReadOnly()) return false;
        // Works on a copy, because disabling the frame's own menu would last: many of its items
        // are never enabled again by the popup methods.
        TreeMenu shown = *menu;
        DisableTreeMenu(shown.Items, TreeReadOnlyHint);
        if (FHost) FHost->Popup(shown, screen);
        return true;
    }
    if (FHost) FHost->Popup(*menu, screen);
    return true;
}

void DisableTreeMenu(std::vector<TreeMenuItem>& items, const std::string& hint) {
    for (TreeMenuItem& item : items) {
        // Separators stay untouched, while submenus are followed to any depth, so no entry inside
        // one remains usable. A hint already set on an item is replaced.
        if (item.IsSeparator()) continue;
        item.Enabled = false;
        item.Hint = hint;
        DisableTreeMenu(item.Items, hint);
    }
}

// The drag rules -----------------------------------------------------------------------------

bool IsTreeUnitMove(int dragUnit, int dropUnit) {
    // Both ends must be real farmlets and differ: 0 to 2 is a move, but 1 to 1 and -1 to 2 are
    // not.
    return dragUnit >= 0 && dropUnit >= 0 && dragUnit != dropUnit;
}

bool TreeDragAccepts(const TStoreObject* dragged, int dragUnit, const TStoreObject* target,
                     int dropUnit) {
    if (!dragged || !target) return false;
    // Objects with the same parent can be dropped on each other within one unit, whatever their
    // type.
    if (dragged->Parent() == target->Parent() && dragUnit == dropUnit && dragged != target)
        return true;
    if (treeCodeIn(dragged->Code(), "BEM") && IsTreeUnitMove(dragUnit, dropUnit)) return true;
    if (dragged->Code() == TypeCode::Block && target->Code() == TypeCode::Block) {
        const auto* a = static_cast<const TBlock*>(dragged);
        const auto* b = static_cast<const TBlock*>(target);
        // The first test keeps two blocks without a list from matching merely because both
        // pointers are null.
        return a->Blocks() && a->Blocks() == b->Blocks();
    }
    return false;
}

bool TreeDragStarts(TPoint press, TPoint now) {
    // Each direction is measured by itself and must exceed 5. From (100, 100), a move to (105, 95)
    // is still a click, while one to (106, 100) starts a drag.
    return std::abs(now.X - press.X) > 5 || std::abs(now.Y - press.Y) > 5;
}

}  // namespace verdane
