// The object commands of the farm tree and its drag and drop.
#include "Common/Calendar.h"
#include "Common/LifetimeID.h"
#include "Common/StoreList.h"
#include "Common/TypeCode.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "Common/UndoObject.h"
#include "farm/ActionLog.h"
#include "farm/Block.h"
#include "farm/BlockDisplayList.h"
#include "farm/BlockGroup.h"
#include "farm/BlockList.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmletData.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "herd/StockPeriodListSet.h"
#include "land/LandPeriodListSet.h"
#include "model/PeriodList.h"
#include "model/PeriodListSet.h"
#include "platform/notify/Notify.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameTreeView.h"
#include "stock/BreedObject.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockCatalogues.h"
#include "stock/StockClassList.h"
#include "stock/StockTypes.h"

#include <string_view>

namespace verdane {

namespace {

// Activity code counted against the farm's cloud model for a new farm unit.
constexpr std::uint32_t cmdNewFarmletActivity = 123;

// The codes string is a set of one-character type codes; the commands use it to turn away
// selections they do not handle.
bool cmdCodeIn(char code, std::string_view codes) {
    return codes.find(code) != std::string_view::npos;
}

// Holds an enterprise's loading flag for a scope.
class TreeEnterpriseLoadingGuard {
public:
    // The previous flag is read before the body sets it, so a guard inside an enterprise that is
    // already loading does not end that loading early. A null enterprise makes the guard do
    // nothing.
    explicit TreeEnterpriseLoadingGuard(TEnterprise* enterprise)
        : m_enterprise(enterprise), m_previous(enterprise && enterprise->Loading()) {
        if (m_enterprise) m_enterprise->SetLoading(true);
    }
    ~TreeEnterpriseLoadingGuard() {
        if (m_enterprise) m_enterprise->SetLoading(m_previous);
    }
    TreeEnterpriseLoadingGuard(const TreeEnterpriseLoadingGuard&) = delete;
    TreeEnterpriseLoadingGuard& operator=(const TreeEnterpriseLoadingGuard&) = delete;

private:
    TEnterprise* m_enterprise;
    bool m_previous;
};

}  // namespace

void TFrameTreeView::logAction(const std::string& text) const {
    if (TFarmData* root = Farms()) root->ActionLog().LogToFile(text);
}

void TFrameTreeView::closeViewsFor(const TUndoObject& object) {
    if (FOnCloseViewsFor) FOnCloseViewsFor(object);
}

// New objects --------------------------------------------------------------------------------

void TFrameTreeView::NewBlockPastoral() {
    newBlock(0);
}

void TFrameTreeView::NewBlockForestry() {
    newBlock(1);
}

void TFrameTreeView::NewBlockUndeveloped() {
    newBlock(2);
}

// The kind is the index of the plan's block group, as the three callers above pass it: 0 pastoral,
// 1 forestry, 2 undeveloped. The block is created and selected first; a pastoral one then has to
// pass the area dialog, and a refusal undoes the creation.
void TFrameTreeView::newBlock(int kind) {
    if (!farmOpen()) return;
    TPlan* plan = FSel.Plan();
    if (!plan) return;
    TFarm* farm = Farms()->Current();
    if (!farm) return;
    // Taken before the log entry and the snapshot, so the time given to Undo below precedes the
    // whole step.
    const double noted = UndoNow();
    UndoLog().Add("New", "Block", "");
    farm->SaveSnapshot();
    if (kind == 0) FLastView.GetByCode(u'B').ToProperties();
    TBlockGroup& group = *plan->Blocks().GetByIndex(kind);
    auto& block = *static_cast<TBlock*>(group.List().AddItem());
    // Starting areas: 20 for forestry, 100 for the two other kinds.
    block.SetArea(kind == 1 ? 20.0f : 100.0f);
    FSel.SetSelObject(&block);
    FNewObject = true;
    // A negative selected unit means no farm unit is selected; the block then starts in unit 0.
    block.SetInitialUnit(FSel.SelUnit() < 0 ? 0 : FSel.SelUnit());
    if (kind == 0 && !FDialogs->BlockArea("New Block", block)) {
        farm->Undo(noted);
        Load();
    }
}

void TFrameTreeView::NewEnterprise(int species) {
    if (!farmOpen()) return;
    TPlan* plan = FSel.Plan();
    // The number is cast to TSpecies below, so values outside 0 to 3 have to stop here, before
    // anything is logged or saved.
    if (!plan || species < 0 || species > 3) return;
    TFarm* farm = Farms()->Current();
    if (!farm) return;
    const auto kind = static_cast<TSpecies>(species);
    const std::string word = SpeciesToString(kind);
    UndoLog().Add("New", word + " Enterprise", "");
    farm->SaveSnapshot();
    TEnterpriseList& enterprises = plan->Enterprises();
    auto& enterprise = *static_cast<TEnterprise*>(enterprises.AddItem());
    enterprise.SetSpecies(kind);
    // The species word serves as undo text and as the base of the name; UniqueName adapts it to
    // the names already in the plan's list.
    enterprise.SetName(enterprises.UniqueName(word, true));
    enterprise.SetDefaultUnit(FSel.SelUnit() < 0 ? 0 : FSel.SelUnit());
    FSel.SetSelObject(&enterprise);
    FNewObject = true;
}

// Builds a mob from a stock class and, for its breeds, from a model mob. The classIndex must be
// that of an item in StockClasses(). Class, name, age and opening purchase are filled in before
// the planned gains are initialised, and the mob is selected once it is complete.
void TFrameTreeView::NewMob(int classIndex) {
    if (!farmOpen()) return;
    auto* enterprise = static_cast<TEnterprise*>(FSel.Enterprise());
    if (!enterprise) return;
    TFarm* farm = Farms()->Current();
    if (!farm) return;
    TMobList& mobs = enterprise->Mobs();
    // The selected mob is the model, else the last one of the enterprise. It is looked up before
    // the new mob is added, which could otherwise become its own model. In an enterprise without
    // mobs there is none, and the breeds stay as AddSpeciesItem left them.
    TMob* model = FSel.Code() == TypeCode::Mob
                      ? static_cast<TMob*>(FSel.SelObject())
                      : (mobs.Any() ? mobs.GetMob(mobs.Count() - 1) : nullptr);
    const TStockClass& stockClass = *StockClasses().GetItem(classIndex);
    UndoLog().Add("New", "Mob", enterprise->Name());
    farm->SaveSnapshot();
    TMob& mob = *mobs.AddSpeciesItem(enterprise->Species());
    if (model) {
        mob.MobClass().SireBreed().SetBreed(model->MobClass().SireBreed().Breed());
        mob.MobClass().DamBreed().SetBreed(model->MobClass().DamBreed().Breed());
    }
    mob.SetInitialUnit(FSel.SelUnit());
    mob.MobClass().Sex().SetSex(stockClass.Sex());
    TMonthRange& run = *farm->FarmCal()->Run();
    // Mob names are kept by month, so the class name is entered under the first month of the run.
    // MakeNameUnique has to follow, since it works on that name.
    mob.Names().SetByCode(run.Start1Code(), stockClass.PluralName());
    mob.MakeNameUnique();
    if (!stockClass.CanAge()) mob.SetMixedAge(true);
    // The class's default age counts for a run starting in month 7 and is shifted by the
    // difference: a start in month 9 adds 2, a start in month 1 takes off 6.
    mob.SetStartAge(stockClass.DefaultAge2() + run.StartMonth() - 7);
    TPurchase& opening = mob.Events().Initial();
    opening.SetEventDate(run.StartDate());
    opening.SetLiveWt(stockClass.DefaultLwt());
    // The planned gains are set up for a mob with head; the opening purchase then goes back to
    // none, also when that fails.
    opening.SetNumber(10);
    // Whether InitialiseLwgs returns or throws, the temporary 10 head must not stay in the opening
    // purchase; a failure is passed on after the number is back at 0.
    try {
        mob.InitialiseLwgs();
    } catch (...) {
        opening.SetNumber(0);
        throw;
    }
    opening.SetNumber(0);
    FLastView.GetByCode(u'M').ToProperties();
    FSel.SetSelObject(&mob);
    Farms()->ResolveAllTransfers();
}

void TFrameTreeView::NewFarmlet() {
    if (!farmOpen()) return;
    TFarm* farm = Farms()->Current();
    if (!farm) return;
    // The activity is counted only when the farm has a cloud model and a sink is registered;
    // without either, the unit is created just the same.
    if (farm->Cloud().HasModel())
        if (ActivitySink* sink = RegisteredActivitySink())
            sink->LogActivity(*farm->Cloud().Model(), cmdNewFarmletActivity);
    UndoLog().Add("New", "Farmlet", "");
    farm->SaveSnapshot();
    FLastView.GetByCode(u'P').ToProperties();
    TPlan& plan = *farm->Plan();
    TFarmletData& units = plan.Farmlets();
    units.List().AddItem();
    // A farm unit has no selection object of its own: it is selected as the plan together with a
    // unit index, here the last one. DeleteObject and the in-place editing recognise a unit by the
    // same pair.
    FSel.SetSelUnit(units.Count() - 1);
    FSel.SetSelObject(&plan);
    FNewObject = true;
    farm->SetShowFarmlets(true);
}

// Delete, duplicate, rename, scale -----------------------------------------------------------

void TFrameTreeView::DeleteObject() {
    // Works in two ways. A plan selected with a unit index of 0 or more stands for a farm unit,
    // which is removed from the plan's farmlets and ends the command. A block, enterprise or mob
    // is deleted from its own list, after which the tree node, the selection and the transfers are
    // brought into line.
    if (!farmOpen()) return;
    TFarmData& root = *Farms();
    // Kept in a local because the selection changes below, while the steps after the deletion
    // still depend on what kind of object was deleted.
    const char code = FSel.Code();
    if (code == TypeCode::Plan && FSel.SelUnit() >= 0) {
        TPlan& plan = *FSel.Plan();
        TFarmletData& units = plan.Farmlets();
        if (FSel.SelUnit() >= units.Count()) return;
        UndoLog().Add("Delete", units.GetUnit(FSel.SelUnit())->Name(), "");
        root.SaveSnapshot();
        units.List().DeleteItem(FSel.SelUnit());
        return;
    }
    if (!cmdCodeIn(code, "BEM")) return;
    TStoreObject& object = *FSel.SelObject();
    auto& list = *static_cast<TUndoList*>(FSel.List());
    const double noted = UndoNow();
    UndoLog().Add("Delete", object.Name(), "");
    root.SaveSnapshot();
    // Views are closed while the object still exists, since the handler receives a reference to
    // it.
    closeViewsFor(object);
    list.DeleteItem(list.IndexOf(&object));
    // Past DeleteItem the object's address is only compared, not followed. The host hears of the
    // node before it is removed, and the drag and drop pointers are cleared so that none is left
    // on the removed node.
    if (FSelected && FSelected->Data == &object) {
        if (FHost) FHost->NodeDeleting(*FSelected);
        FItems.Delete(FSelected);
        FSelected = nullptr;
        FDragNode = nullptr;
        FDropNode = nullptr;
    }
    // With no node selected the first root takes over; in an empty tree the selection object
    // becomes null.
    if (!FSelected && FItems.RootCount() > 0) SetSelected(FItems.Root(0));
    FSel.SetSelObject(FSelected ? FSelected->Data : nullptr);
    // The remaining blocks go through the area dialog, starting from the first one, and a refusal
    // takes the deletion back. Deleting the last block skips the dialog and simply reloads.
    if (code == TypeCode::Block && list.Any()) {
        if (!FDialogs->BlockArea("Delete Block", *static_cast<TBlock*>(list.GetItem(0)))) {
            root.Undo(noted);
            Load();
        }
    } else {
        Load();
    }
    // Transfers can involve the mobs just removed, so they are resolved again without them. Blocks
    // do not need this.
    if (code == TypeCode::Enterprise || code == TypeCode::Mob) root.ResolveAllTransfers();
}

// Adds an empty item to the source's list, copies the source into it, then corrects what a copy
// must not share: lifetime IDs, a mob's open state and partner, and the name. The copy becomes the
// selection, and the whole farm is touched and its transfers resolved at the end.
void TFrameTreeView::DuplicateObject() {
    if (!farmOpen()) return;
    const char code = FSel.Code();
    if (!cmdCodeIn(code, "BEM")) return;
    TFarmData& root = *Farms();
    TStoreObject& source = *FSel.SelObject();
    UndoLog().Add("Duplicate", source.Name(), "");
    root.SaveSnapshot();
    auto& list = *static_cast<TStoreList*>(FSel.List());
    const double noted = UndoNow();
    TStoreObject* copy = nullptr;
    // A mob has to be created for its species, so mobs do not go through the plain AddItem used
    // for blocks and enterprises.
    if (code == TypeCode::Mob)
        copy = static_cast<TMobList&>(list).AddSpeciesItem(static_cast<TMob&>(source).Species());
    else
        copy = static_cast<TStoreObject*>(list.AddItem());
    {
        // The list stays suspended while the contents are copied and the lifetime IDs initialised.
        // InitialiseAll comes after Assign so that it covers the copied contents too; the guard
        // ends with this block, before species and name are set.
        const SuspendGuard suspended(list);
        copy->Assign(source);
        TLifetimeID::InitialiseAll(*copy);
    }
    if (code == TypeCode::Enterprise) {
        // The species is not a stored value, so the copy would otherwise stay dairy.
        auto& enterprise = *static_cast<TEnterprise*>(copy);
        enterprise.SetSpecies(static_cast<TEnterprise&>(source).Species());
        enterprise.TouchAll();
    }
    if (code == TypeCode::Mob) {
        auto& mob = static_cast<TMob&>(*copy);
        mob.Touch();
        // Assign has just copied the source, so open state and other mob are cleared here: the
        // duplicate starts without a link to the mob its source is tied to.
        mob.SetOpenState(TOpenState::osNone);
        mob.SetOtherMob(nullptr);
        mob.MakeNameUnique();
        static_cast<TMob&>(source).MobPeriods().AllUnits().ForceRun(false);
    }
    // A mob's shown names are kept by month and were made unique above; its plain stored name
    // is not shown, so it is left alone.
    if (code != TypeCode::Mob) {
        // For a block the guard gets null and has no effect; an enterprise counts as loading while
        // its name is changed.
        const TreeEnterpriseLoadingGuard loading(
            code == TypeCode::Enterprise ? static_cast<TEnterprise*>(copy) : nullptr);
        // The copy first moves to a unique name, so that it no longer counts as a bearer of the
        // source's name. Only if the list then has no item of that name does the copy take it.
        copy->SetName(list.UniqueName(copy->Name(), true));
        if (!list.ContainsThisName(source.Name())) copy->SetName(source.Name());
    }
    FSel.SetSelObject(copy);
    if (code == TypeCode::Block &&
        !FDialogs->BlockArea("Duplicate Block", *static_cast<TBlock*>(list.GetItem(0)))) {
        root.Undo(noted);
        Load();
    }
    root.TouchAll();
    root.ResolveAllTransfers();
}

void TFrameTreeView::RenameObject() {
    // Mobs carry names by month and are renamed in a dialog of their own; other objects are edited
    // in place in the tree. Both paths log the action before checking for an open farm, so the log
    // also shows requests that had no effect.
    if (FSel.Code() == TypeCode::Mob) {
        logAction("Rename Mob");
        if (!farmOpen()) return;
        if (!FDialogs->RenameMobAvailable()) {
            NotifyHandler::Message(RenameMobUnavailable);
            return;
        }
        FDialogs->RenameMob(*static_cast<TMob*>(FSel.SelObject()));
        return;
    }
    logAction("Rename Object");
    if (farmOpen() && FSelected) EditText(*FSelected);
}

void TFrameTreeView::ScaleObject() {
    logAction("Scale Object");
    // Scaling applies to enterprises alone; with another selection the command ends silently after
    // logging.
    if (!farmOpen() || FSel.Code() != TypeCode::Enterprise) return;
    if (!FDialogs->ScaleAvailable()) {
        NotifyHandler::Message(ScaleUnavailable);
        return;
    }
    FDialogs->Scale(*static_cast<TEnterprise*>(FSel.SelObject()));
}

// In-place editing ---------------------------------------------------------------------------

bool TFrameTreeView::TreeView1Editing(TTreeNode& node) {
    // Decides whether the node may be edited and, if so, opens the undo step. What may be renamed
    // is judged by the selection, the plan's lock by the node's own data.
    if (!farmOpen()) return false;
    const TStoreObject* selected = FSel.SelObject();
    const char code = FSel.Code();
    // A farm unit can be renamed although the selected object is the plan, hence the separate test
    // beside CanRename.
    const bool unitNode = code == TypeCode::Plan && FSel.SelUnit() >= 0;
    const bool renamable =
        selected && selected->CanRename() && code != TypeCode::Mob && code != TypeCode::Farm;
    if (!renamable && !unitNode) return false;
    if (node.Data)
        if (TPlan* plan = node.Data->GetAncestor<TPlan>(); plan && plan->Locked()) return false;
    // The entry and the snapshot are made here, while the old text still stands; TreeView1Edited
    // changes the name without saving anything itself.
    UndoLog().Add("Rename", node.Text, "");
    Farms()->SaveSnapshot();
    return true;
}

void TFrameTreeView::TreeView1Edited(TTreeNode& node, const std::string& text) {
    if (!node.Data) return;
    // For a unit node the data object is the plan, so the new text must go to the farmlet and not
    // to the plan's own name.
    if (FSel.Code() == TypeCode::Plan && FSel.SelUnit() >= 0 &&
        node.Data->Code() == TypeCode::Plan) {
        TFarmletData& units = static_cast<TPlan*>(node.Data)->Farmlets();
        if (FSel.SelUnit() >= units.Count()) return;
        TFarmlet& unit = *units.GetUnit(FSel.SelUnit());
        unit.SetName(text);
        node.Text = unit.Name();
    } else {
        node.Data->SetName(text);
        // The node takes the name read back from the object, so the tree shows what SetName stored
        // rather than what was typed.
        node.Text = node.Data->Name();
    }
    if (FHost) FHost->NodeChanged(node);
}

void TFrameTreeView::EditText(TTreeNode& node) {
    if (TreeView1Editing(node) && FHost) FHost->StartEditing(node);
}

// Drag and drop ------------------------------------------------------------------------------

bool TFrameTreeView::TreeView1DragOver(TTreeNode* node) {
    if (!node) return false;
    // The target is recorded even when the answer is false. TreeView1DragDrop is given just a
    // screen point and works from these fields.
    FDropNode = node;
    FDropObject = node->Data;
    FDropUnit = node->StateIndex;
    return TreeDragAccepts(FDragObject, FDragUnit, FDropObject, FDropUnit);
}

// Clears both ends of the drag; -1 stands for no unit. It assigns constants only, so calling it
// again after a drop has already cleared the state changes nothing.
void TFrameTreeView::endDragState() {
    FDragging = false;
    FDragStarted = false;
    FDragNode = nullptr;
    FDragObject = nullptr;
    FDragUnit = -1;
    FDropNode = nullptr;
    FDropObject = nullptr;
    FDropUnit = -1;
}

void TFrameTreeView::TreeView1EndDrag() {
    endDragState();
}

// Completes a drop in one of two ways: a unit move assigns the dragged object to another farm unit
// after confirmation, and the other drops merge enterprises or reorder a list. Both paths log and
// take a snapshot before changing data, then meet at the end to select the result and reload the
// tree.
void TFrameTreeView::TreeView1DragDrop(TPoint screen) {
    TStoreObject* dragged = FDragObject;
    TStoreObject* target = FDropObject;
    if (!dragged || !target || !farmOpen()) {
        endDragState();
        return;
    }
    TStoreObject* selectAfter = dragged;
    const int dropUnit = FDropUnit;
    const bool unitMove = IsTreeUnitMove(FDragUnit, FDropUnit) && cmdCodeIn(dragged->Code(), "BEM");
    TFarmData& root = *Farms();
    if (unitMove) {
        TPlan* plan = target->GetAncestor<TPlan>();
        // Every index gives a unit (the whole farm outside the list).
        TFarmlet* unit = plan ? plan->Farmlets().GetUnit(dropUnit) : nullptr;
        if (unit && FDialogs->ConfirmUnitMove(*dragged, *unit, screen)) {
            UndoLog().Add("Unit Move", dragged->Name(), "");
            root.SaveSnapshot();
            switch (dragged->Code()) {
                case TypeCode::Mob:
                    static_cast<TMob*>(dragged)->SetInitialUnit(dropUnit);
                    break;
                case TypeCode::Block:
                    static_cast<TBlock*>(dragged)->SetInitialUnit(dropUnit);
                    // Land periods belong to pastoral blocks; for other blocks the cast gives null
                    // and the new unit is all that changes.
                    if (auto* pastoral = dynamic_cast<TPastoralBlock*>(dragged))
                        pastoral->LandPeriods().AllUnits().ForceRun(false);
                    break;
                case TypeCode::Enterprise: {
                    auto& enterprise = *static_cast<TEnterprise*>(dragged);
                    enterprise.SetDefaultUnit(dropUnit);
                    TMobList& mobs = enterprise.Mobs();
                    // All mobs get the new unit before the first run is forced, so no run works
                    // with an enterprise split between two units.
                    for (int i = 0; i < mobs.Count(); ++i) mobs.GetMob(i)->SetInitialUnit(dropUnit);
                    for (int i = 0; i < mobs.Count(); ++i)
                        mobs.GetMob(i)->StockPeriods().AllUnits().ForceRun(false);
                    break;
                }
                default:
                    break;
            }
        }
    } else {
        UndoLog().Add("Move", dragged->Name(), "");
        root.SaveSnapshot();
        // Null when the target's parent is not an undo list; the repositioning below checks for
        // that.
        auto* list = dynamic_cast<TUndoList*>(target->Parent());
        switch (dragged->Code()) {
            case TypeCode::Enterprise: {
                auto& from = *static_cast<TEnterprise*>(dragged);
                auto* into = dynamic_cast<TEnterprise*>(target);
                if (!into) break;
                // The answer 0 merges the dragged enterprise into the target and 1 reorders the
                // two; other answers leave both as they are.
                const int action = FDialogs->EnterpriseMerge(from, *into, screen);
                if (action == 0) {
                    into->MergeFrom(from);
                    auto& enterprises = *static_cast<TUndoList*>(from.Parent());
                    enterprises.DeleteItem(enterprises.IndexOf(&from));
                    // The dragged enterprise has been deleted from its list by now, so the
                    // selection must move to the one that absorbed it.
                    selectAfter = into;
                    root.ResolveAllTransfers();
                } else if (action == 1 && list) {
                    list->Reposition(list->IndexOf(dragged), list->IndexOf(target));
                }
                break;
            }
            case TypeCode::Block: {
                auto* into = dynamic_cast<TBlock*>(target);
                TBlocks* blocks = static_cast<TBlock*>(dragged)->Blocks();
                if (!into || !blocks) break;
                TBlockDisplayList& display = blocks->Display();
                // Blocks are repositioned by their place in the display list, so that list is
                // brought up to date before the two indexes are read from it.
                display.Update();
                blocks->Reposition(display.IndexOf(static_cast<TBlock*>(dragged)),
                                   display.IndexOf(into));
                break;
            }
            default:
                // Reordering needs both objects in the same list; an index from another list would
                // mean nothing here.
                if (list && list == dragged->Parent())
                    list->Reposition(list->IndexOf(dragged), list->IndexOf(target));
                break;
        }
    }
    FSel.SetSelObject(selectAfter);
    FSel.SetSelUnit(dropUnit);
    // Cleared before Load, so that no drag or drop pointer is held across the reload of the tree.
    endDragState();
    Load();
}

}  // namespace verdane
