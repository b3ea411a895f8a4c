/*
 * Shows a menu of a plan's supplements and keeps an inner inventory view for the selected one.
 * Refresh takes the plan from the selected object, rebuilds both menus, settles FSelected and then
 * makes, updates or frees the inner view to match. Selecting, adding and deleting all work by
 * changing FSelected and bringing the rest into line with it. The host, which may be null, is told
 * when the menu is filled, when the inner view is made or about to go, and when the controls
 * change.
 */
#include "screens/22-farm/feeds/FrameSuppInventories.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "grid/cFairReport.h"
#include "platform/rtl/Error.h"
#include "screens/22-farm/feeds/FrameSuppInventory.h"
#include "screens/22-farm/feeds/SuppScreenParts.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameList.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameSuppInventories::Class() {
    return DeclareFrameDisplayClass<TFrameSuppInventories>(
        "TFrameSuppInventories", TFrameReport::Class(), {"Supplement Inventory", "suppinv", 0});
}

namespace {

constexpr const char* SuppsPanel = "Supps";
constexpr int NewButtonWidth = 130;
constexpr int DeleteButtonWidth = 70;

}  // namespace

TFrameSuppInventories::TFrameSuppInventories() {
    Editable = true;
    HideTabs = true;
    SetUpDropDown(m_btnNew, m_mnuNew, NewButtonWidth);
    m_btnNew.SetCaption("New Supplement");
    m_btnDelete.SetWidth(DeleteButtonWidth);
    m_btnDelete.SetCaption("Delete");
    m_btnDelete.OnClick = [this](TPanelButton&) { DeleteSupplement(); };
    // Its own grid shows nothing: the inner view holds the table.
    FairReport().SetGroupCount(0);
}

// A TidyUp sets FSupps to null, so marks it has cleared are not cleared again here.
TFrameSuppInventories::~TFrameSuppInventories() {
    if (FSupps) FSupps->UnmarkAll();
    freeInventory();
}

// A lock on the view or on the plan is enough to stop adding and deleting, and it is handed on to
// the inner view.
bool TFrameSuppInventories::isLocked() const {
    return Locked() || (FPlan && FPlan->Locked());
}

// Saved at once, because Refresh loads the stored width again.
void TFrameSuppInventories::SplitterMoved(int menuWidth) {
    m_menuWidth = menuWidth;
    PersistedLeftWidth panel(m_menuWidth);
    VerdanePersist().SavePanel(panel, SuppsPanel);
}

// The order matters: the supplement list is refreshed before the menus read it, FillMenu settles
// FSelected before showSelected acts on it, and the buttons come last because they depend on both
// the selection and the lock.
void TFrameSuppInventories::Refresh() {
    FPlan = SuppPlanOf(SelObject());
    TFarm* farm = FPlan ? FPlan->owningFarm() : nullptr;
    FContext = farm ? &farm->Context() : nullptr;
    const std::string label = FContext ? FContext->GetLabelSupplement(false) : "Supplement";
    Title().SetPageName(label + " Inventory");
    m_btnNew.SetCaption(FContext && FContext->UK() ? "New Feed" : "New Supplement");

    TFrameReport::Refresh();
    EnableOutputs(true, true);
    PersistedLeftWidth panel(m_menuWidth);
    VerdanePersist().LoadPanel(panel, SuppsPanel);

    FSupps = FPlan ? &FPlan->Supps() : nullptr;
    FCal = FPlan ? FPlan->Cal() : nullptr;
    FFeeds = farm ? &farm->Feeds() : nullptr;
    if (FSupps) FSupps->Refresh();

    fillNewMenu();
    FillMenu();
    showSelected();
    if (FInventory) FInventory->Refresh();
    EnableButtons();
    if (m_host) m_host->controlsChanged();
}

void TFrameSuppInventories::RefreshColor() {
    TFrameReport::RefreshColor();
    m_menuColor = Palette().ListView.Face();
    if (FInventory) FInventory->RefreshColor();
    if (m_host) m_host->controlsChanged();
}

void TFrameSuppInventories::TidyUp() {
    TFrameReport::TidyUp();
    if (FSupps) FSupps->UnmarkAll();
    // With no list, NewSupplement and DeleteSupplement return at once until Refresh sets it again.
    FSupps = nullptr;
    if (FInventory) FInventory->TidyUp();
}

void TFrameSuppInventories::fillNewMenu() {
    m_mnuNew.Clear();
    if (!FFeeds || !FSupps) return;
    for (int i = 0; i < FFeeds->Count(); ++i) {
        TFeed* feed = FFeeds->GetFeed(i);
        // Cash crops are not offered, nor are feeds already in use in the display range. The
        // entries keep feed pointers, so the menu is rebuilt at each Refresh.
        if (feed->FeedClass() == TFeedClass::fcCashCrop || FSupps->GetDisplayInUse(*feed)) continue;
        m_mnuNew.Add(feed->Caption()).OnClick = [this, feed](const PopupMenuEntry&) {
            NewSupplement(*feed);
        };
    }
}

// Keeps the old selection only if it is still listed, otherwise takes the first entry. With B
// selected and only A and C listed, A becomes selected; with nothing listed, FSelected ends as
// null.
void TFrameSuppInventories::FillMenu() {
    m_menu.clear();
    bool isSelectedListed = false;
    if (FSupps) {
        const int count = FSupps->Count();
        for (int i = 0; i < count; ++i) {
            TSupplement* supplement = FSupps->GetSupp(i);
            if (supplement->IsDisplayEmpty()) continue;
            TSuppMenuEntry entry;
            entry.Supplement = supplement;
            if (TFeed* feed = supplement->Feed()) {
                entry.Caption = feed->Caption();
                entry.Glyph = feed->Image();
            }
            // The old selection is only compared by address here, so it need not belong to the
            // list now shown.
            entry.Selected = supplement == FSelected;
            isSelectedListed = isSelectedListed || entry.Selected;
            m_menu.push_back(std::move(entry));
        }
    }
    if (!isSelectedListed) FSelected = nullptr;
    if (!FSelected && !m_menu.empty()) {
        m_menu.front().Selected = true;
        FSelected = m_menu.front().Supplement;
    }
    if (m_host) m_host->menuFilled();
}

// The host hears of it first, while the inner view still exists, so that it can let go of it; the
// view is then tidied and destroyed.
void TFrameSuppInventories::freeInventory() {
    if (!FInventory) return;
    if (m_host) m_host->subFrameFreeing();
    FInventory->TidyUp();
    FInventory.reset();
}

// Reuses the inner view when there is one and only gives it the new supplement. The host is told
// of a new view after its lock and its supplement are set.
void TFrameSuppInventories::showSelected() {
    if (!FSelected) {
        freeInventory();
        return;
    }
    const bool isNew = !FInventory;
    if (isNew) FInventory = std::make_unique<TFrameSuppInventory>();
    FInventory->SetLocked(isLocked());
    FInventory->SetSelObject(FSelected);
    if (isNew && m_host) m_host->subFrameCreated();
}

// Besides setting the buttons, this can drop the selection and the inner view, so callers must not
// count on FSelected afterwards.
void TFrameSuppInventories::EnableButtons() {
    m_btnNew.SetEnabled(FSupps != nullptr && !isLocked());
    bool canDelete = false;
    if (FSelected && !isLocked()) {
        try {
            // Production is tested over all periods, not just the display range: a supplement
            // produced only outside the displayed months still cannot be deleted.
            canDelete = FSelected->Periods().All().Produced() == 0;
        } catch (const Error&) {
            // A supplement whose results cannot be read is not offered any more.
            FSelected = nullptr;
            freeInventory();
        }
    }
    m_btnDelete.SetEnabled(canDelete);
}

void TFrameSuppInventories::SelectSupplement(TSupplement* supplement) {
    FSelected = supplement;
    for (TSuppMenuEntry& entry : m_menu) entry.Selected = entry.Supplement == supplement;
    // Done before showSelected because it may clear FSelected; showSelected then finds null and
    // leaves no inner view.
    EnableButtons();
    showSelected();
    if (m_host) m_host->controlsChanged();
}

void TFrameSuppInventories::NewSupplement(TFeed& feed) {
    if (!FSupps || isLocked()) return;
    TSupplement* supplement = FSupps->FindOrCreateByFeed(feed);
    if (!supplement) return;
    // Selection and mark are both set before Refresh, since FillMenu drops a selection it does not
    // list.
    FSelected = supplement;
    supplement->SetMarked(true);
    Refresh();
}

// The undo entry and snapshot come before the change so that they hold the state with the
// supplement. The farm data takes the snapshot where it is an ancestor, otherwise the plan does.
void TFrameSuppInventories::DeleteSupplement() {
    if (!FSupps || !FSelected || !m_btnDelete.Enabled()) return;
    const int index = FSupps->IndexOf(FSelected);
    if (index < 0) return;
    UndoLog().Add("Delete", FSelected->Name(), "");
    if (auto* root = FSelected->GetAncestor<TFarmData>())
        root->SaveSnapshot();
    else
        FPlan->SaveSnapshot();
    // The selection and the inner view both point at the supplement, so they go before the list
    // deletes it.
    FSelected = nullptr;
    freeInventory();
    FSupps->DeleteItem(index);
    Refresh();
}

// This and the clipboard and CSV outputs below do nothing while no supplement is selected, as
// there is then no inner view.
void TFrameSuppInventories::AddToPrintQueue(bool ANewItem) {
    if (FInventory) FInventory->AddToPrintQueue(ANewItem);
}

void TFrameSuppInventories::CopyTextToClipboard() {
    if (FInventory) FInventory->CopyTextToClipboard();
}

void TFrameSuppInventories::CopyImageToClipboard() {
    if (FInventory) FInventory->CopyImageToClipboard();
}

void TFrameSuppInventories::GetCSV1(std::vector<std::string>& Lines) {
    if (FInventory) FInventory->GetCSV1(Lines);
}

void TFrameSuppInventories::ExportToFile(std::ostream& F, bool DataOnly) {
    // Without an inner view the call goes to TFrameDisplay's own export rather than being dropped.
    if (FInventory)
        FInventory->ExportToFile(F, DataOnly);
    else
        TFrameDisplay::ExportToFile(F, DataOnly);
}

}  // namespace verdane
