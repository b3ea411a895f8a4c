/*
 * Hosts the monitoring sub-pages behind three linked menus: a view, then a mob, then a page for
 * that mob. Selections cascade, because choosing an item in one menu fills the next and selects an
 * entry there, whose select event carries on until a sub-page is shown. Views that belong to the
 * plan skip the other two menus. The last mob name and the last page are remembered, so switching
 * view or plan lands on the same place where it still exists. One sub-page lives at a time, owned
 * here, and it is reused while its class stays the same.
 */
#include "screens/26-monitoring/FrameMonitorDairy.h"

#include "Common/UndoLog.h"
#include "Common/VerdanePalette.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <array>
#include <utility>

namespace verdane {

const TFrameDisplayClass& TFrameMonitorDairy::Class() {
    return DeclareFrameDisplayClass<TFrameMonitorDairy>(
        "TFrameMonitorDairy", TFrameDisplay::Class(), {"Harrowby", "dairyharrowby", 305});
}

namespace {

constexpr int MonitorMenuMargin = 5;
constexpr const char* MonitorMilkers = "Milkers";

struct MonitorFirstMenuItem {
    const char* caption;
    // -1 for a sub-page of the plan, else the kind of mob listed.
    int mobKind;
};

// The kinds must agree with what MobKind returns, and the captions of the plan's views must match
// the sub-page table, since both are looked up by text.
constexpr std::array<MonitorFirstMenuItem, 7> MonitorFirstMenu = {{
    {"Land", -1},
    {"Calving Numbers", -1},
    {"Calf Tally", -1},
    {"Milkers", 0},
    {"Other Mobs", 2},
    {"Off Farm Mobs", 1},
    {"Farm Production", -1},
}};

// The two page lists must differ in length, because fillPages tells them apart by count alone.
constexpr std::array<const char*, 5> MonitorMilkerPages = {"Milking Frequency", "Condition Score",
                                                           "Transactions", "Feeding", "Location"};
constexpr std::array<const char*, 3> MonitorOtherPages = {"Transactions", "Feeding", "Location"};

// The sub-pages, by the caption that chooses them. A class not yet registered shows nothing.
constexpr std::array<std::pair<const char*, const char*>, 9> MonitorSubPageClasses = {{
    {"Land", "TFrameMonitorLand"},
    {"Calving Numbers", "TFrameMonitorCalvings"},
    {"Calf Tally", "TFrameMonitorCalfTally"},
    {"Farm Production", "TFrameMonitorMilk"},
    {"Milking Frequency", "TFrameMonitorFrequency"},
    {"Condition Score", "TFrameMonitorBCS"},
    {"Transactions", "TFrameMonitorTransactions"},
    {"Feeding", "TFrameMonitorFeeding"},
    {"Location", "TFrameMonitorLocation"},
}};

// Selects the item alone, firing the panel's select event.
void monitorSelectOnly(TMenuPanel& panel, TMenuPanelItem& item) {
    // Deselecting the others first means the handler that runs on the next line finds a single
    // selected item.
    panel.Master().DeselectAllBut(&item);
    item.SetSelected(true);
}

}  // namespace

void TMonitorSubPage::AskPanelHeight(int height) const {
    // Without an owner the request is dropped, so a sub-page can also be used outside this host.
    if (m_owner) m_owner->SetPanelHeight(height);
}

TFrameMonitorDairy::TFrameMonitorDairy() {
    Editable = true;
    const TColor face = Palette().ListView.Face();
    m_menuPanel1.SetColor(face);
    m_menuPanel2.SetColor(face);
    m_menuPanel3.SetColor(face);
    for (const MonitorFirstMenuItem& entry : MonitorFirstMenu) {
        TMenuPanelItem& item = m_menuPanel1.Add(entry.caption);
        item.SetMargin(MonitorMenuMargin);
        // The arrow marks entries that open a list of mobs.
        item.Arrow = entry.mobKind >= 0;
    }
    // The handlers are attached after the first menu is filled, and the first selection is left to
    // Refresh, when farm and plan are known.
    m_menuPanel1.OnSelect = [this](TMenuPanelItem& sender) { MenuPanel1Select(&sender); };
    m_menuPanel2.OnSelect = [this](TMenuPanelItem& sender) { MenuPanel2Select(&sender); };
    m_menuPanel3.OnSelect = [this](TMenuPanelItem& sender) { MenuPanel3Select(&sender); };
    m_menuPanel2.SetVisible(false);
    m_menuPanel3.SetVisible(false);
}

TFrameMonitorDairy::~TFrameMonitorDairy() {
    // The callbacks are cleared before the sub-page is freed, so listeners are not called with a
    // page that is being destroyed.
    OnPagesChanged = nullptr;
    OnSubPageFreeing = nullptr;
    OnPlotChanged = nullptr;
    freeSubPage();
}

// Returns an empty name for a caption without a page of its own, which showSubPage takes as a
// request to show nothing.
std::string TFrameMonitorDairy::SubPageClassName(const std::string& caption) {
    for (const auto& [pageCaption, className] : MonitorSubPageClasses)
        if (caption == pageCaption) return className;
    return {};
}

// Cuts a bracketed suffix, so "Milkers (3)" gives "Milkers" and still matches the tables and the
// remembered names.
std::string TFrameMonitorDairy::ChosenCaption(const std::string& caption) {
    const std::size_t bracket = caption.find(" (");
    return bracket == std::string::npos ? caption : caption.substr(0, bracket);
}

// Lactation is tested first, so a lactating mob that is grazed off is listed under the milkers,
// not the off-farm mobs.
int TFrameMonitorDairy::MobKind(const TMob& mob) {
    if (mob.IsLactatingCows()) return 0;
    if (mob.Ownership() == TOwnership::osGrazedOff) return 1;
    return 2;
}

// The order matters: the page tidies up, then listeners get it while it is still alive to let go
// of it, and then it is destroyed.
void TFrameMonitorDairy::freeSubPage() {
    if (!FFrameDisplay) return;
    FFrameDisplay->TidyUp();
    if (OnSubPageFreeing) OnSubPageFreeing(*FFrameDisplay);
    FFrameDisplay.reset();
}

void TFrameMonitorDairy::pagesChanged() {
    if (OnPagesChanged) OnPagesChanged();
}

// Shows the object on a page of the named class, or clears the area when the name is empty,
// unregistered or has no creator.
void TFrameMonitorDairy::showSubPage(const std::string& className, TUndoObject* object) {
    const TFrameDisplayClass* viewClass =
        className.empty() ? nullptr : FindFrameDisplayClass(className);
    if (viewClass && !viewClass->Create) viewClass = nullptr;
    // Class descriptors are compared by address. Going from one mob to another on the same page
    // therefore keeps the existing frame and just hands it the new object.
    if (!FFrameDisplay || !viewClass || &FFrameDisplay->ClassType() != viewClass) {
        freeSubPage();
        if (viewClass) {
            FFrameDisplay = viewClass->Create();
            FFrameDisplay->Hosted = true;
            if (auto* subPage = dynamic_cast<TMonitorSubPage*>(FFrameDisplay.get()))
                subPage->SetMonitorOwner(this);
            // The sub-page's help button reaches whoever shows the page's help.
            FFrameDisplay->OnHelp = [this](TFrameDisplay&, const std::string& helpPage) {
                if (OnHelp) OnHelp(*this, helpPage);
            };
        }
        pagesChanged();
    }
    if (!FFrameDisplay) return;
    // With no plan the page is locked, as it is for a locked plan.
    FFrameDisplay->SetLocked(!FPlan || FPlan->Locked());
    FFrameDisplay->SetSelObject(object);
    if (FFrameDisplay->Editable) {
        // Opening an editable page writes an undo entry under the page's caption and saves a
        // snapshot from the farm's root, giving edits made there a state to go back to.
        UndoLog().Add("", FFrameDisplay->Title().PageCaption(), "");
        if (FFarm)
            if (TUndoObject* root = FFarm->Root()) root->SaveSnapshot();
    }
}

void TFrameMonitorDairy::MenuPanel1Select(TMenuPanelItem* Sender) {
    if (!Sender) return;
    FLastView = ChosenCaption(Sender->Caption());
    int kind = -1;
    for (const MonitorFirstMenuItem& entry : MonitorFirstMenu)
        if (FLastView == entry.caption) kind = entry.mobKind;
    if (kind < 0) {
        m_menuPanel2.SetVisible(false);
        m_menuPanel3.SetVisible(false);
        pagesChanged();
        showSubPage(SubPageClassName(FLastView), FPlan);
        return;
    }
    // If there are mobs, filling the list has already selected one and shown its page by the time
    // this returns, so just the empty case is left to handle.
    fillMobs(kind);
    if (!m_menuPanel2.Any()) {
        m_menuPanel2.SetVisible(false);
        m_menuPanel3.SetVisible(false);
        FSelMob = nullptr;
        pagesChanged();
        showSubPage({}, FPlan);
    }
}

// Lists the plan's mobs of one kind across all its enterprises. The menu items hold plain pointers
// to the mobs, so the list has to be refilled when the plan changes.
void TFrameMonitorDairy::fillMobs(int kind) {
    m_menuPanel2.Clear();
    FSelMob = nullptr;
    if (!FPlan) return;
    TEnterpriseList& enterprises = FPlan->Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
        for (int m = 0; m < mobs.Count(); ++m) {
            TMob* mob = mobs.GetMob(m);
            if (!mob || MobKind(*mob) != kind) continue;
            TMenuPanelItem& item = m_menuPanel2.Add(mob->Name());
            item.Data = mob;
            item.Arrow = true;
            item.SetMargin(MonitorMenuMargin);
            m_menuPanel2.SetVisible(true);
            m_menuPanel3.SetVisible(true);
            // Mobs are remembered by name, not pointer, which lets the choice survive a switch to
            // another plan. If two mobs share the name, the later one ends up selected.
            if (item.Caption() == FLastMob) monitorSelectOnly(m_menuPanel2, item);
        }
    }
    pagesChanged();
    // Falls back to the first mob when the remembered name is not in this list.
    if (m_menuPanel2.Any() && !m_menuPanel2.AnySelected())
        monitorSelectOnly(m_menuPanel2, m_menuPanel2.GetItem(0));
}

void TFrameMonitorDairy::fillPages(bool isMilker) {
    const int wanted = isMilker ? static_cast<int>(MonitorMilkerPages.size())
                                : static_cast<int>(MonitorOtherPages.size());
    // Milkers have five pages and other mobs three, so an equal count means the right list is
    // already there. Keeping it preserves the selected page when moving between mobs of the same
    // sort.
    if (m_menuPanel3.Count() == wanted) return;
    m_menuPanel3.Clear();
    const auto add = [this](const char* caption) {
        m_menuPanel3.Add(caption).SetMargin(MonitorMenuMargin);
    };
    if (isMilker)
        for (const char* caption : MonitorMilkerPages) add(caption);
    else
        for (const char* caption : MonitorOtherPages) add(caption);
}

void TFrameMonitorDairy::MenuPanel2Select(TMenuPanelItem* Sender) {
    if (!Sender) return;
    FSelMob = static_cast<TMob*>(Sender->Data);
    m_menuPanel3.SetVisible(FSelMob != nullptr);
    if (FSelMob) FLastMob = FSelMob->Name();
    fillPages(FSelMob && MobKind(*FSelMob) == 0);
    pagesChanged();
    if (TMenuPanelItem* selected = m_menuPanel3.FirstSelected()) {
        // The page menu was kept with its selection, so its handler is called directly to show the
        // new mob on that page.
        MenuPanel3Select(selected);
        return;
    }
    // Milkers have their own remembered page, while the other two mob views share one. "Condition
    // Score" chosen for milkers thus does not disturb "Feeding" chosen for the rest.
    const std::string& remembered =
        FLastView == MonitorMilkers ? FLastMilkersPage : FLastNonMilkersPage;
    for (int i = 0; i < m_menuPanel3.Count(); ++i)
        if (m_menuPanel3.GetItem(i).Caption() == remembered) {
            monitorSelectOnly(m_menuPanel3, m_menuPanel3.GetItem(i));
            return;
        }
    if (m_menuPanel3.Any()) monitorSelectOnly(m_menuPanel3, m_menuPanel3.GetItem(0));
}

void TFrameMonitorDairy::MenuPanel3Select(TMenuPanelItem* Sender) {
    if (!Sender) return;
    const std::string caption = ChosenCaption(Sender->Caption());
    (FLastView == MonitorMilkers ? FLastMilkersPage : FLastNonMilkersPage) = caption;
    showSubPage(SubPageClassName(caption), FSelMob);
}

void TFrameMonitorDairy::Refresh() {
    TFrameDisplay::Refresh();
    EnableOutputs(false, false);
    // The previous plan is kept for the comparison below. Farm and plan must be set before a menu
    // item is selected, because the handlers read them.
    TPlan* before = FPlan;
    FFarm = dynamic_cast<TFarm*>(SelObject());
    FPlan = FFarm ? FFarm->Plan() : nullptr;
    if (!m_menuPanel1.AnySelected() && m_menuPanel1.Any())
        monitorSelectOnly(m_menuPanel1, m_menuPanel1.GetItem(0));
    if (FFrameDisplay && FPlan != before) {
        TUndoObject* shown = FFrameDisplay->SelObject();
        // A mob on show belongs to the previous plan, so the first menu's handler runs again to
        // rebuild the mob list and find the mob of the same name. A page showing the plan itself
        // is simply given the new one.
        if (dynamic_cast<TMob*>(shown)) {
            if (TMenuPanelItem* first = m_menuPanel1.FirstSelected()) MenuPanel1Select(first);
        } else if (dynamic_cast<TPlan*>(shown) || !shown) {
            FFrameDisplay->SetSelObject(FPlan);
        }
    }
    if (FFrameDisplay) FFrameDisplay->Refresh();
}

void TFrameMonitorDairy::RefreshColor() {
    TFrameDisplay::RefreshColor();
    if (FFrameDisplay) FFrameDisplay->RefreshColor();
}

void TFrameMonitorDairy::TidyUp() {
    TFrameDisplay::TidyUp();
}

std::string TFrameMonitorDairy::HelpPage() const {
    if (FFrameDisplay) return FFrameDisplay->HelpPage();
    return TFrameDisplay::HelpPage();
}

// A request that reaches the space below the top part makes the plot fill it. With a back height
// of 600 and a TopHeight of 50, 550 fills and 549 is taken as a plain height.
void TFrameMonitorDairy::SetPanelHeight(int AHeight) {
    const bool fills = AHeight >= m_backHeight - TopHeight;
    // While filling, the stored height stays as it was, so a second, different request that also
    // fills changes nothing and sends no notice.
    const int height = fills ? m_plotHeight : AHeight;
    if (fills == m_isPlotFilling && height == m_plotHeight) return;
    m_isPlotFilling = fills;
    m_plotHeight = height;
    if (OnPlotChanged) OnPlotChanged();
}

}  // namespace verdane
