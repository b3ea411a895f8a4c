/*
 * Binds a wedge screen to the selected farm's plan and keeps a list of the plan's objects, one
 * hosted detail frame and the commands in step. Refresh sets the plan, calendar and wedge; a fill
 * method then rebuilds the list, and a picked item goes through SetSubObject, which checks it,
 * shows it in the detail and updates the buttons. The commands leave an undo entry and a snapshot
 * before they change the plan. Dialogs come from a registered set that may be absent, and a
 * command whose dialog is missing is disabled with a hint.
 */
#include "screens/21-pasture/wedge/FrameWedgeBase.h"

#include "Common/Calendar.h"
#include "Common/LifetimeID.h"
#include "Common/StoreList.h"
#include "Common/TypeCode.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "land/FWSubMobList.h"
#include "land/FeedWedge.h"
#include "land/WedgeMob.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/clock/Clock.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "shell/FrameClassRegistry.h"
#include "shell/MainDialogs.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockTypes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameWedgeBase::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeBase>("TFrameWedgeBase", TFrameDisplay::Class());
}

namespace {

// Not owned. Null until a WedgeBaseDialogsScope sets it, and put back when that scope ends.
WedgeBaseDialogs* g_wedgeBaseDialogs = nullptr;

// The activity codes of the new-cover commands.
constexpr std::uint32_t CDaxImportActivity = 105;
constexpr std::uint32_t PlateMeterActivity = 106;
constexpr std::uint32_t CSVImportActivity = 107;
constexpr std::uint32_t FeedReaderActivity = 108;
constexpr std::uint32_t ManualCoverActivity = 109;

// The dialogs of the new-cover menu's entries, in the menu's order; Manual Entry needs none.
constexpr std::optional<TWedgeDialog> NewEventDialogs[] = {
    TWedgeDialog::wdCDax, TWedgeDialog::wdPlateMeter, TWedgeDialog::wdFeedReader,
    TWedgeDialog::wdCSVCovers, std::nullopt};

// The registered dialogs when they hold that one, else null.
WedgeBaseDialogs* heldWedgeDialogs(TWedgeDialog dialog) {
    WedgeBaseDialogs* dialogs = RegisteredWedgeBaseDialogs();
    return dialogs && dialogs->Holds(dialog) ? dialogs : nullptr;
}

// A command's state: disabled with the missing dialog's hint, else enabled unless locked, with
// its own hint.
struct WedgeCommandState {
    bool Enabled = true;
    std::string Hint;
};
// A missing dialog is tested before the lock, so its hint shows even on a locked screen. With no
// dialog given, the lock alone decides.
WedgeCommandState wedgeCommandState(std::optional<TWedgeDialog> dialog, bool isLocked,
                                    std::string ownHint = {}) {
    if (dialog && !heldWedgeDialogs(*dialog))
        return {false, MissingFormHint(WedgeDialogName(*dialog))};
    return {!isLocked, std::move(ownHint)};
}

// The list's pictures: a framed square in a colour per kind (blocks 3, mobs 5, covers 6).
class WedgeBaseImageList : public TImageList {
public:
    // Indexes outside the table are clamped, so 9 draws as 6 and -1 as 0.
    Bitmap GetBitmap(int index) const override {
        static const TColor colours[] = {0x808080, 0x808080, 0x808080, 0x40A040,
                                         0x808080, 0x2060C0, 0xC08040};
        Bitmap picture(16, 16);
        BitmapCanvas canvas(picture);
        canvas.brush().Color = clWhite;
        canvas.fillRect({0, 0, 16, 16});
        const int last = static_cast<int>(std::size(colours)) - 1;
        canvas.brush().Color = colours[std::clamp(index, 0, last)];
        canvas.pen().Color = clBlack;
        canvas.rectangle({2, 2, 14, 14});
        return picture;
    }
};

// Null when the object's parent is not a list. Delete and duplicate then give up, while rename
// snapshots the object itself.
TStoreList* wedgeOwningList(TUndoObject& object) {
    return dynamic_cast<TStoreList*>(object.Parent());
}

// The fraction of the clock's value is the time of day, so 45000.75 becomes day 45000.
std::int32_t wedgeToday() {
    return static_cast<std::int32_t>(std::floor(Now()));
}

}  // namespace

WedgeBaseDialogs* RegisteredWedgeBaseDialogs() {
    return g_wedgeBaseDialogs;
}

std::string WedgeDialogName(TWedgeDialog dialog) {
    switch (dialog) {
        case TWedgeDialog::wdNewMob:
            return "the new mob dialog (TfrmWedgeNewMob)";
        case TWedgeDialog::wdCDax:
            return "the C-Dax import dialog (TfrmCDax)";
        case TWedgeDialog::wdPlateMeter:
            return "the plate-meter import dialog (TfrmPlateMeter)";
        case TWedgeDialog::wdCSVCovers:
            return "the CSV cover wizard (TfrmCSVCovers)";
        case TWedgeDialog::wdFeedReader:
            return "the feed-reader import dialog (TfrmFeedReader)";
        case TWedgeDialog::wdInputQuery:
            return "the rename box (InputQuery)";
    }
    return {};
}

// Keeps the former registration so that scopes can nest. They must end in the reverse order of
// their start, and the dialogs must outlive the scope, as only their address is kept.
WedgeBaseDialogsScope::WedgeBaseDialogsScope(WedgeBaseDialogs& dialogs)
    : m_previous(g_wedgeBaseDialogs) {
    g_wedgeBaseDialogs = &dialogs;
}

WedgeBaseDialogsScope::~WedgeBaseDialogsScope() {
    g_wedgeBaseDialogs = m_previous;
}

TFrameWedgeBase::TFrameWedgeBase() : m_menuPanel(std::make_unique<TMenuPanel>()) {
    Editable = true;
    SetShowPopout(false);
    m_menuPanel->SetImages(&ImageList1());
    m_menuPanel->SetColor(Palette().ListView.Face());
    m_menuPanel->SetPopupMenu(&m_mnuList);

    m_toolBarMob.Wide.SetCaption("New Mob");
    m_toolBarMob.Wide.SetHint("New Mob");
    m_toolBarMob.Wide.OnClick = [this](TPanelButton&) { NewMob(); };
    m_toolBarMob.Duplicate.SetHint("Duplicate Mob");
    m_toolBarMob.Delete.SetHint("Delete Mob");
    m_toolBarEvent.Wide.SetCaption("New Cover");
    m_toolBarEvent.Wide.SetHint("New Cover Measurement");
    m_toolBarEvent.Wide.SetArrow(true);
    m_toolBarEvent.Wide.SetPopupMenu(&m_mnuNewEvent);
    m_toolBarEvent.Duplicate.SetHint("Duplicate Cover Measurement");
    m_toolBarEvent.Delete.SetHint("Delete Cover Measurement");
    m_toolBarBlock.Wide.SetCaption("New Block");
    m_toolBarBlock.Wide.SetHint("New Block");
    m_toolBarBlock.Wide.OnClick = [this](TPanelButton&) { NewBlock(); };
    m_toolBarBlock.Duplicate.SetHint("Duplicate Block");
    m_toolBarBlock.Delete.SetHint("Delete Block");
    // The three bars share these two handlers, because both commands act on the current selection
    // and work out its kind themselves.
    for (TWedgeToolBar* bar : {&m_toolBarMob, &m_toolBarEvent, &m_toolBarBlock}) {
        bar->Duplicate.OnClick = [this](TPanelButton&) { DuplicateItem(); };
        bar->Delete.OnClick = [this](TPanelButton&) { DeleteItem(); };
    }

    // listEntry finds these entries by caption, so a caption changed here must change in the
    // lookups too. "New" gets its action later, from assignNew.
    m_mnuList.Add("New");
    m_mnuList.Add("-");
    m_mnuList.Add("Duplicate").OnClick = [this](const PopupMenuEntry&) { DuplicateItem(); };
    m_mnuList.Add("Delete").OnClick = [this](const PopupMenuEntry&) { DeleteItem(); };
    m_mnuList.Add("Rename").OnClick = [this](const PopupMenuEntry&) { itmRenameClick(); };

    // EnableButtons pairs these entries with NewEventDialogs by position, so both must keep the
    // same order. The hidden entries still count: with them in place "CSV File Import..." is index
    // 3 and "Manual Entry" index 4.
    m_mnuNewEvent.Add("C-Dax Pasture Meter...").OnClick = [this](const PopupMenuEntry&) {
        NewCDAXEvent();
    };
    PopupMenuEntry& plateMeter = m_mnuNewEvent.Add("F400 Plate Meter...");
    plateMeter.OnClick = [this](const PopupMenuEntry&) { NewPlateMeterEvent(); };
    plateMeter.Visible = false;
    PopupMenuEntry& feedReader = m_mnuNewEvent.Add("Feed Reader...");
    feedReader.OnClick = [this](const PopupMenuEntry&) { NewFeedReaderEvent(); };
    feedReader.Visible = false;
    m_mnuNewEvent.Add("CSV File Import...").OnClick = [this](const PopupMenuEntry&) {
        NewCSVEvent();
    };
    m_mnuNewEvent.Add("Manual Entry").OnClick = [this](const PopupMenuEntry&) { NewManualEvent(); };

    PersistedLeftWidth left(m_leftWidth);
    VerdanePersist().LoadPanel(left, PanelLayoutName());
    // Comes last, since it looks up menu entries that must have been added by then.
    EnableButtons();
}

TFrameWedgeBase::~TFrameWedgeBase() {
    releaseFrame();
}

// One shared static list, so the address given to a menu panel outlives the page.
const TImageList& TFrameWedgeBase::ImageList1() {
    static const WedgeBaseImageList images;
    return images;
}

// Listeners are told while the frame still exists, so they can let go of it before it is
// destroyed. With no frame nothing is sent. The destructor takes this path too.
void TFrameWedgeBase::releaseFrame() {
    if (!FFrame) return;
    if (onSubFrameReleasing) onSubFrameReleasing();
    FFrame.reset();
}

void TFrameWedgeBase::contentChanged() {
    if (onContentChanged) onContentChanged();
}

TFarm* TFrameWedgeBase::farm() const {
    return FPlan ? dynamic_cast<TFarm*>(FPlan->Farm()) : nullptr;
}

bool TFrameWedgeBase::IsLocked() const {
    return Locked() || (FPlan && FPlan->Locked());
}

// An unknown caption falls back to the first entry, so the menu must not be empty when this is
// called.
PopupMenuEntry& TFrameWedgeBase::listEntry(const std::string& caption) {
    for (int i = 0; i < m_mnuList.Count(); ++i)
        if (m_mnuList.Item(i).Caption == caption) return m_mnuList.Item(i);
    return m_mnuList.Item(0);
}

// The command is remembered as well as bound, because EnableButtons needs to know whether "New"
// depends on the new mob dialog.
void TFrameWedgeBase::assignNew(void (TFrameWedgeBase::*command)()) {
    m_newCommand = command;
    listEntry("New").OnClick = [this, command](const PopupMenuEntry&) { (this->*command)(); };
    EnableButtons();
}

// Compares addresses and never reads through the pointer, so AfterUndo can ask about an object
// that an undo has taken away. It walks the plan, its blocks, each mob with its milker and dry
// groups, and the covers. A new kind of list item must be added here, or SetSubObject will turn it
// into null.
bool TFrameWedgeBase::IsPlanObject(const TUndoObject* object) const {
    if (!FPlan || !object) return false;
    if (object == FPlan) return true;
    const TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
    for (int i = 0; i < blocks.Count(); ++i)
        if (blocks.GetBlock(i) == object) return true;
    TEnterpriseList& enterprises = FPlan->Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        const TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
        for (int m = 0; m < mobs.Count(); ++m) {
            const TMob* mob = mobs.GetMob(m);
            if (mob == object || &mob->Wedge().Milkers() == object ||
                &mob->Wedge().Dries() == object)
                return true;
        }
    }
    const TCoverLog& covers = FPlan->Covers();
    for (int i = 0; i < covers.Count(); ++i)
        if (covers.GetPoint(i) == object) return true;
    return false;
}

// An object from outside the bound plan counts as no selection. Picking the same object again is
// not skipped: the detail is given it once more.
void TFrameWedgeBase::SetSubObject(TUndoObject* value) {
    if (!IsPlanObject(value)) value = nullptr;
    FSubObject = value;
    ShowSubFrame();
    EnableButtons();
}

void TFrameWedgeBase::ShowSubFrame() {
    // Without a selection the detail is tidied up while it still exists, then released, so the
    // next selection creates a new one.
    if (!FSubObject) {
        m_isClientVisible = false;
        if (FFrame) FFrame->TidyUp();
        releaseFrame();
        contentChanged();
        return;
    }
    if (auto* named = dynamic_cast<TStoreObject*>(FSubObject)) {
        // The last pick of each kind is recorded apart from the others. Objects that are not a
        // TStoreObject are shown but not recorded.
        WedgeLastSelection& last = WedgeLastSelected();
        switch (named->Code()) {
            case TypeCode::Block:
                last.Block = FSubObject;
                // Where the list can offer the whole plan, picking a single block cancels a
                // remembered plan pick, so the two do not stand side by side.
                if (FIncludeAll) last.Plan = nullptr;
                break;
            case TypeCode::Mob:
                last.Mob = FSubObject;
                break;
            case TypeCode::Plan:
                last.Plan = FSubObject;
                break;
            case TypeCode::WedgeSubMob:
                last.SubMob = FSubObject;
                break;
            default:
                break;
        }
    }
    m_isClientVisible = true;
    // The frame is created once and reused until the selection is cleared. Its paddock mode and
    // host are set here, before it receives its first object.
    if (!FFrame && FSubFrameClass && FSubFrameClass->Create) {
        FFrame = FSubFrameClass->Create();
        if (auto* paddockMode = dynamic_cast<WedgePaddockModeDetail*>(FFrame.get()))
            paddockMode->SetPaddockMode(true);
        if (auto* cover = dynamic_cast<WedgeHostedCoverDetail*>(FFrame.get()))
            cover->SetWedgeHost(this);
        if (onSubFrameCreated) onSubFrameCreated();
    }
    if (FFrame) {
        // The detail takes the host's lock: a locked wedge screen edits nothing through it.
        FFrame->SetLocked(IsLocked());
        FFrame->SetSelObject(FSubObject);
    }
    contentChanged();
}

// Run after a change of selection or of the "New" command. With nothing selected or under a lock,
// delete and duplicate are both off. A TStoreObject answers for itself, while any other object can
// be deleted but not duplicated.
void TFrameWedgeBase::EnableButtons() {
    bool canDelete = false;
    bool canDuplicate = false;
    if (FSubObject && !IsLocked()) {
        if (auto* named = dynamic_cast<TStoreObject*>(FSubObject)) {
            canDelete = named->CanDelete();
            canDuplicate = named->CanDuplicate();
        } else {
            canDelete = true;
        }
    }
    const bool isLocked = IsLocked();
    listEntry("Delete").Enabled = canDelete;
    listEntry("Duplicate").Enabled = canDuplicate;
    // Renaming is offered for named objects only, and not while locked.
    const WedgeCommandState rename = wedgeCommandState(TWedgeDialog::wdInputQuery, isLocked);
    listEntry("Rename").Enabled =
        rename.Enabled && dynamic_cast<TStoreObject*>(FSubObject) != nullptr;
    listEntry("Rename").Hint = rename.Hint;
    const WedgeCommandState newMob = wedgeCommandState(TWedgeDialog::wdNewMob, isLocked, "New Mob");
    // "New" needs the mob dialog only when NewMob is the command bound to it. For other commands
    // the lock alone decides.
    const WedgeCommandState newItem = wedgeCommandState(m_newCommand == &TFrameWedgeBase::NewMob
                                                            ? std::optional(TWedgeDialog::wdNewMob)
                                                            : std::nullopt,
                                                        isLocked);
    listEntry("New").Enabled = newItem.Enabled;
    listEntry("New").Hint = newItem.Hint;
    for (TWedgeToolBar* bar : {&m_toolBarMob, &m_toolBarEvent, &m_toolBarBlock}) {
        bar->Delete.SetEnabled(canDelete);
        bar->Duplicate.SetEnabled(canDuplicate);
        bar->Wide.SetEnabled(!isLocked);
    }
    // Overrides what the loop has just set, because the mob button also depends on its dialog and
    // must come after it.
    m_toolBarMob.Wide.SetEnabled(newMob.Enabled);
    m_toolBarMob.Wide.SetHint(newMob.Hint);
    // Stops at the shorter of the menu and the table, so an entry added to the menu alone keeps
    // its state rather than reading past the table.
    for (int i = 0; i < m_mnuNewEvent.Count() && i < std::ssize(NewEventDialogs); ++i) {
        const WedgeCommandState entry = wedgeCommandState(NewEventDialogs[i], isLocked);
        m_mnuNewEvent.Item(i).Enabled = entry.Enabled;
        m_mnuNewEvent.Item(i).Hint = entry.Hint;
    }
    contentChanged();
}

TMenuPanelItem& TFrameWedgeBase::addListItem(const std::string& caption,
                                             const std::string& subCaption, TUndoObject* object,
                                             int imageIndex) {
    TMenuPanelItem& item = m_menuPanel->Add(caption);
    if (!subCaption.empty()) item.SetSubCaption(subCaption);
    item.OnSelect = [this](TMenuPanelItem& sender) { ListItemSelect(sender); };
    item.Data = object;
    item.SetImageIndex(imageIndex);
    // This is how a selection survives a refill, and how an object that a command put straight
    // into FSubObject becomes the marked item.
    if (object && object == FSubObject) item.SetSelected(true);
    return item;
}

// Ends every fill method. If the former selection is not in the new list, the detail is closed
// first and then the first item is selected. An empty list leaves nothing selected.
void TFrameWedgeBase::finishFill() {
    bool anySelected = false;
    for (int i = 0; i < m_menuPanel->Count(); ++i)
        anySelected = anySelected || m_menuPanel->GetItem(i).Selected();
    if (!anySelected) SetSubObject(nullptr);
    if (!FSubObject && m_menuPanel->Count() > 0) m_menuPanel->GetItem(0).SetSelected(true);
    EnableButtons();
}

void TFrameWedgeBase::ListItemSelect(TMenuPanelItem& item) {
    // Data was stored from a TUndoObject pointer in addListItem, so it must be cast back to that
    // same type and not to a derived class.
    SetSubObject(static_cast<TUndoObject*>(item.Data));
}

void TFrameWedgeBase::FillBlockList() {
    m_menuPanel->Clear();
    if (FPlan) {
        TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
        // The entry for the whole plan carries the plan itself as its object. With a single block
        // it would show the same land twice, so it appears from two blocks up.
        if (FIncludeAll && blocks.Count() > 1) addListItem("All Blocks", {}, FPlan, 3);
        for (int i = 0; i < blocks.Count(); ++i) {
            TPastoralBlock* block = blocks.GetBlock(i);
            addListItem(block->Name(), "(" + block->AreaAsString() + ")", block, 3);
        }
    }
    finishFill();
}

void TFrameWedgeBase::FillMobList() {
    m_menuPanel->Clear();
    if (FPlan) {
        TEnterpriseList& enterprises = FPlan->Enterprises();
        for (int e = 0; e < enterprises.Count(); ++e) {
            const TAuxMobList& visible = enterprises.GetEnterprise(e)->Mobs().Visible();
            for (int m = 0; m < visible.Count(); ++m) {
                TMob* mob = visible.GetMob(m);
                // Mobs that graze off the farm or are left out of the wedge are not listed, though
                // IsPlanObject still accepts them.
                if (mob->Ownership() == TOwnership::osGrazedOff || !mob->Wedge().Include())
                    continue;
                addListItem(mob->Name(), {}, mob, 5);
            }
        }
    }
    finishFill();
}

// Lists the wedge's grazing groups rather than whole mobs, so the selection is then a
// TWedgeSubMob. Delete and duplicate step from it to its mob.
void TFrameWedgeBase::FillSubMobList(bool currentOnly) {
    m_menuPanel->Clear();
    if (FWedge) {
        TFWSubMobList& subMobs = FWedge->SubMobs();
        for (int i = 0; i < subMobs.Count(); ++i) {
            TWedgeSubMob* subMob = subMobs.GetSubMob(i);
            if (currentOnly && !subMob->IsCurrent()) continue;
            addListItem(subMob->Name(), {}, subMob, 5);
        }
    }
    finishFill();
}

void TFrameWedgeBase::FillCoverList() {
    m_menuPanel->Clear();
    if (FPlan) {
        TCoverLog& covers = FPlan->Covers();
        for (int i = 0; i < covers.Count(); ++i) {
            TCoverPoint* point = covers.GetPoint(i);
            addListItem(point->Caption(), {}, point, 6);
        }
    }
    finishFill();
}

// The farm is the selected object or one above it. Without a farm the plan, calendar and wedge all
// become null, and the commands and fill methods check for that. The list is not refilled here.
void TFrameWedgeBase::Refresh() {
    TFrameDisplay::Refresh();
    TFarm* selectedFarm = SelObject() ? SelObject()->GetAncestor<TFarm>() : nullptr;
    FPlan = selectedFarm ? selectedFarm->Plan() : nullptr;
    FCal = FPlan ? FPlan->Cal() : nullptr;
    FWedge = FPlan ? &FPlan->FeedWedge() : nullptr;
    PersistedLeftWidth left(m_leftWidth);
    VerdanePersist().LoadPanel(left, PanelLayoutName());
    // On a farm without wedge rights the mob tool bar loses its buttons and becomes a strip with a
    // note in their place.
    if (selectedFarm && !selectedFarm->AllowWedge()) {
        m_toolBarMob.Wide.SetVisible(false);
        m_toolBarMob.Duplicate.SetVisible(false);
        m_toolBarMob.Delete.SetVisible(false);
        m_toolBarMob.Enabled = false;
        m_toolBarMob.Height = 32;
        m_toolBarMob.RaisedInnerBevel = true;
        m_isNoEditVisible = true;
        m_noEditText = "Use Harrowby or Pro mode to create and edit mobs.";
    }
    if (FFrame) FFrame->Refresh();
    contentChanged();
}

void TFrameWedgeBase::RefreshColor() {
    TFrameDisplay::RefreshColor();
    m_menuPanel->SetColor(Palette().ListView.Face());
    m_headerFace1 = Palette().Header.Face();
    m_headerText1 = Palette().Header.Text();
    if (FFrame) FFrame->RefreshColor();
    contentChanged();
}

// The detail is tidied only while it has an object to work on.
void TFrameWedgeBase::TidyUp() {
    TFrameDisplay::TidyUp();
    if (FFrame && FSubObject) FFrame->TidyUp();
}

// An undo can remove the selected object, so the selection is dropped when the plan no longer
// holds it.
void TFrameWedgeBase::AfterUndo() {
    if (!IsPlanObject(FSubObject)) SetSubObject(nullptr);
}

// Saved at once under the name that Refresh loads from; otherwise the next Refresh would bring
// back the old width.
void TFrameWedgeBase::Splitter2Moved(int newWidth) {
    m_leftWidth = newWidth;
    PersistedLeftWidth left(m_leftWidth);
    VerdanePersist().SavePanel(left, PanelLayoutName());
}

// Does nothing without a farm, a cloud model or a registered sink, so callers need no checks of
// their own.
void TFrameWedgeBase::LogActivity(std::uint32_t code) const {
    TFarm* owner = farm();
    if (!owner || !owner->Cloud().HasModel()) return;
    if (ActivitySink* sink = RegisteredActivitySink())
        sink->LogActivity(*owner->Cloud().Model(), code);
}

void TFrameWedgeBase::NewBlock() {
    if (!FPlan || IsLocked()) return;
    UndoLog().Add("Add", "Block", "");
    FPlan->SaveSnapshot();
    // Set directly, so the detail does not change here. The next fill finds the new block through
    // FSubObject and marks it.
    FSubObject = FPlan->Blocks().PastoralList().AddItem();
}

void TFrameWedgeBase::NewMob() {
    if (!FPlan || !FCal || IsLocked()) return;
    WedgeBaseDialogs* dialogs = heldWedgeDialogs(TWedgeDialog::wdNewMob);
    if (!dialogs) return;
    const std::optional<TWedgeNewMobChoice> choice =
        dialogs->NewMob(*FCal, NewMobButtonLeft, NewMobButtonTop);
    // A cancelled dialog returns before the undo entry and the snapshot, so it leaves no empty
    // undo step.
    if (!choice) return;
    UndoLog().Add("Add", "Mob", "");
    FPlan->SaveSnapshot();
    TEnterpriseList& enterprises = FPlan->Enterprises();
    TEnterprise* enterprise = enterprises.Count() > 0 ? enterprises.GetEnterprise(0) : nullptr;
    // A plan without enterprises gets a dairy one to hold the mob. It is made after the snapshot,
    // so it belongs to the same undo step.
    if (!enterprise) {
        enterprise = static_cast<TEnterprise*>(enterprises.AddItem());
        enterprise->SetSpecies(TSpecies::spDairy);
    }
    TMob* mob = enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy);
    mob->SetWedgeNumbers(true);
    mob->MobClass().Sex().SetSex(choice->Sex);
    mob->SetMixedAge(choice->MixedAge);
    mob->SetStartAge(choice->StartAge);
    // The name is filed under the run's start code, which is why the command needs a calendar. It
    // is made unique only once it is set.
    mob->Names().SetByCode(FCal->Run()->Start1Code(), choice->DefaultName);
    mob->MakeNameUnique();
    FSubObject = mob;
}

// Starts from today, moves it into the run, then steps on past days that already have a cover.
// With today 45010, a run starting at 45020 and covers on 45020 and 45021, the result is 45022.
// Without a calendar the run does not limit it.
std::int32_t TFrameWedgeBase::DefaultCoverDate(bool boundByRunEnd) const {
    std::int32_t day = wedgeToday();
    if (FCal) {
        day = std::max(day, FCal->Run()->StartDateInt());
        if (boundByRunEnd) day = std::min(day, FCal->Run()->EndDateInt());
    }
    if (FPlan)
        while (FPlan->Covers().GetAnyOn(day)) ++day;
    return day;
}

// Shared path of the four import commands. These dialogs are handed the plan itself, so the undo
// entry and snapshot must come before they open. A case that added something returns; one that
// breaks out falls through to the rollback at the end.
void TFrameWedgeBase::newImportEvent(const char* element, TWedgeDialog dialog) {
    if (!FPlan || IsLocked()) return;
    WedgeBaseDialogs* dialogs = heldWedgeDialogs(dialog);
    if (!dialogs) return;
    // Taken before the entry is logged, so that winding back to this moment takes the entry with
    // it.
    const double noted = UndoNow();
    UndoLog().Add("Add", element, "");
    FPlan->SaveSnapshot();
    const std::int32_t date = DefaultCoverDate(true);
    switch (dialog) {
        case TWedgeDialog::wdCDax:
            // The only import that hands back its point, which is selected here. Its activity is
            // logged only on success, while the other imports log theirs before the dialog opens.
            if (TCoverPoint* made = dialogs->CDax(*FPlan, date)) {
                SetSubObject(made);
                LogActivity(CDaxImportActivity);
                return;
            }
            break;
        case TWedgeDialog::wdPlateMeter:
            LogActivity(PlateMeterActivity);
            if (dialogs->PlateMeter(*FPlan, date)) return;
            break;
        case TWedgeDialog::wdCSVCovers: {
            LogActivity(CSVImportActivity);
            std::unique_ptr<WedgeCSVCoversWizard> wizard = dialogs->CSVCovers(*FPlan, date);
            bool isAdded = false;
            // No wizard counts as nothing added. If no file is loaded the wizard is not shown, but
            // its layout is still saved.
            if (wizard) {
                VerdanePersist().LoadForm(wizard->Layout(), "CSVCovers");
                if (wizard->LoadFile()) isAdded = wizard->ShowModal();
                VerdanePersist().SaveForm(wizard->Layout(), "CSVCovers");
            }
            if (isAdded) return;
            break;
        }
        case TWedgeDialog::wdFeedReader:
            LogActivity(FeedReaderActivity);
            if (dialogs->FeedReader(*FPlan)) return;
            break;
        default:
            break;
    }
    // Nothing was added: an undo step would restore nothing, and what a cancelled dialog wrote
    // goes with it.
    FPlan->Undo(noted);
    // The log is wound back separately from the plan, to the same moment, so that it keeps no
    // entry for an import that added nothing.
    UndoLog().Undo(noted);
}

void TFrameWedgeBase::NewCDAXEvent() {
    newImportEvent("CDAX Cover Event", TWedgeDialog::wdCDax);
}

void TFrameWedgeBase::NewPlateMeterEvent() {
    newImportEvent("F400 Cover Event", TWedgeDialog::wdPlateMeter);
}

void TFrameWedgeBase::NewCSVEvent() {
    newImportEvent("Cover CSV Import", TWedgeDialog::wdCSVCovers);
}

void TFrameWedgeBase::NewFeedReaderEvent() {
    newImportEvent("Feed Reader Cover Event", TWedgeDialog::wdFeedReader);
}

void TFrameWedgeBase::NewManualEvent() {
    if (!FPlan || IsLocked()) return;
    UndoLog().Add("Add", "Cover Event", "");
    FPlan->SaveSnapshot();
    LogActivity(ManualCoverActivity);
    // Worked out before the point is added, so the new point cannot itself count as a cover on the
    // day. Here the end of the run sets no limit.
    const std::int32_t date = DefaultCoverDate(false);
    auto* point = static_cast<TCoverPoint*>(FPlan->Covers().AddItem());
    point->SetDate(date);
    if (TCoverEvent* event = point->Event()) {
        event->SetNewlyCreated(true);
        event->SetMethod(TCoverMethod2::cmVisual);
    }
    // Unlike the new block and new mob commands, this one opens the detail at once, ready for the
    // figures to be entered.
    SetSubObject(point);
}

void TFrameWedgeBase::DeleteItem() {
    if (!FSubObject || !FPlan || IsLocked()) return;
    if (auto* point = dynamic_cast<TCoverPoint*>(FSubObject)) {
        // Undoable: an entry and a snapshot of the plan before the points go.
        UndoLog().Add("Delete", point->Caption(), "");
        FPlan->SaveSnapshot();
        // Covers are removed by date rather than by the selected object, and the selection is left
        // as it is.
        FPlan->Covers().DeleteByDate(point->Date(), true);
        return;
    }
    TUndoObject* object = FSubObject;
    // A grazing group is part of its mob, and it is the mob that sits in a list, so the whole mob
    // is deleted.
    if (auto* subMob = dynamic_cast<TWedgeSubMob*>(object)) object = subMob->Mob();
    auto* named = dynamic_cast<TStoreObject*>(object);
    TStoreList* list = object ? wedgeOwningList(*object) : nullptr;
    if (!named || !list) return;
    list->SaveSnapshot();
    UndoLog().Add("Delete", named->Name(), "");
    const int index = list->IndexOf(object);
    if (index >= 0) list->DeleteItem(index);
    const int count = list->Count();
    TUndoObject* next = nullptr;
    // After the deletion the old index points at the item that followed. With 4 items, deleting
    // index 1 picks the new index 1, and deleting index 3 picks min(3, 2) = 2, the new last one.
    // An emptied list leaves no selection.
    if (count > 0) next = list->GetItem(std::max(0, std::min(index, count - 1)));
    if (auto* mob = dynamic_cast<TMob*>(next)) next = &mob->Wedge().Dries();
    FSubObject = next;
}

void TFrameWedgeBase::DuplicateItem() {
    auto* source = dynamic_cast<TStoreObject*>(FSubObject);
    if (!source || !FPlan || IsLocked()) return;
    // Noted before the source is swapped for its mob, because the end of the method needs to know
    // what was selected.
    const bool wasSubMob = source->Code() == 'S';
    UndoLog().Add("Duplicate", source->Name(), "");
    if (wasSubMob) source = static_cast<TWedgeSubMob*>(source)->Mob();
    TStoreList* list = source ? wedgeOwningList(*source) : nullptr;
    if (!list) return;
    list->SaveSnapshot();
    const bool isMob = source->Code() == 'M';
    TStoreObject* copy = nullptr;
    if (isMob) {
        auto* mobList = dynamic_cast<TMobList*>(list);
        if (!mobList) return;
        // A mob is added by species, so the copy is created as the same species before its
        // contents are assigned.
        copy = mobList->AddSpeciesItem(static_cast<TMob*>(source)->Species());
    } else {
        copy = dynamic_cast<TStoreObject*>(list->AddItem());
    }
    if (!copy) return;
    copy->Assign(*source);
    // A copy is a new object: it takes identities of its own.
    TLifetimeID::InitialiseAll(*copy);
    if (isMob) {
        auto* mob = static_cast<TMob*>(copy);
        // Whatever Assign brought over, the copy starts with no open state and no link to another
        // mob.
        mob->Touch();
        mob->SetOpenState(TOpenState::osNone);
        mob->SetOtherMob(nullptr);
        mob->MakeNameUnique();
    }
    const std::string former = copy->Name();
    // The copy steps aside to a unique name first, so that the search below cannot match the copy
    // itself. If no other item has the former name, it is given back. A copy of "North" finds
    // "North" on its source and keeps the unique name.
    copy->SetName(list->UniqueName(former));
    bool formerTaken = false;
    for (int i = 0; i < list->Count() && !formerTaken; ++i)
        formerTaken = list->GetStoreItem(i)->Name() == former;
    if (!formerTaken) copy->SetName(former);
    FSubObject = copy;
    // The selection goes back to a grazing group, the kind of object that was selected before. It
    // is the copy's milkers, whichever group was duplicated.
    if (wasSubMob && isMob) FSubObject = &static_cast<TMob*>(copy)->Wedge().Milkers();
}

void TFrameWedgeBase::itmRenameClick() {
    auto* named = dynamic_cast<TStoreObject*>(FSubObject);
    if (!named || !FCal || IsLocked()) return;
    WedgeBaseDialogs* dialogs = heldWedgeDialogs(TWedgeDialog::wdInputQuery);
    if (!dialogs) return;
    const std::string oldName = named->Name();
    std::string name = oldName;
    // The box edits its own copy of the name, and a cancel leaves before anything is logged or
    // saved.
    if (!dialogs->InputQuery("Rename", "Enter New Name for " + oldName, name)) return;
    // Undoable: an entry and a snapshot of the owning list before the name changes.
    UndoLog().Add("Rename", oldName, "");
    if (TStoreList* list = wedgeOwningList(*named))
        list->SaveSnapshot();
    else
        named->SaveSnapshot();
    // A mob's name is stored under the run's start code, as in NewMob, so it does not go through
    // SetName as other objects do.
    if (named->Code() == 'M')
        static_cast<TMob*>(named)->Names().SetByCode(FCal->Run()->Start1Code(), name);
    else
        named->SetName(name);
}

}  // namespace verdane
