/*
 * Keeps the main window's view area in step with the farm tree and the page menu. Loading the menu
 * binds its two events to this object; choosing a page then looks up the view class, keeps or
 * replaces the shown view and feeds it the selection, while Ctrl+click fills a side panel instead.
 * The shown view is owned here but placed and removed by the host, so it must leave the host
 * before it is freed. The mode stored at the last menu load affects later page lookups.
 */
#include "shell/MainViewSwitch.h"

#include "Common/UndoLog.h"
#include "controls/model/MenuPanelItem.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmletData.h"
#include "farm/Plan.h"
#include "farm/Selection.h"
#include "land/FeedWedge.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameMenuPanel.h"
#include "shell/FrameTitle.h"
#include "shell/FrameTreeView.h"
#include "shell/LastView.h"
#include "shell/UpdateLock.h"
#include "shell/ViewPlacement.h"

namespace verdane {

std::string PageNameForMode(const std::string& caption, bool harrowby) {
    // In this mode "Monthly Management Report" becomes "Monthly Management Report1"; other
    // captions pass unchanged.
    if (harrowby && caption == "Monthly Management Report") return caption + "1";
    return caption;
}

MainViewSwitch::MainViewSwitch(TFarmData& root, TFrameTreeView& tree, TFrameMenuPanel& menu,
                               const TDisplayFrameController& controller, ViewSwitchHost& host)
    : m_root(root), m_tree(tree), m_menu(menu), m_controller(controller), m_host(host) {}

MainViewSwitch::~MainViewSwitch() {
    if (FFrameDisplay) FFrameDisplay->TidyUp();
}

void MainViewSwitch::LoadMenuPanel(bool harrowby, bool wedge) {
    m_harrowby = harrowby;
    m_host.setRightPanelVisible(m_root.Any());
    TSelection& sel = m_tree.Sel();
    // Comes before the test for open farms, so a view without a selection goes even when the last
    // farm has closed.
    if (sel.None()) FreeFrameDisplay();
    if (m_root.None()) {
        // The items of the farms just closed must not stay offered.
        m_menu.Load();
        return;
    }
    if (sel.None()) return;
    m_menu.Tools = harrowby;
    m_menu.Lite = wedge;
    // Lite wins when both modes are asked for, and the host is then told that Tools is off.
    if (m_menu.Lite) m_menu.Tools = false;
    m_host.menuFormChanged(m_menu.Tools);
    // The handlers, selection and remembered views must be set before Load, which selects a page
    // and so already calls back into this object.
    m_menu.OnSelect = [this](TMenuPanelItem& item) { MenuPanelSelect(&item); };
    m_menu.OnCtrlClick = [this](TMenuPanelItem& item) { MenuPanelCtrlClick(&item); };
    m_menu.Sel = &sel;
    m_menu.LastView = &m_tree.LastView();
    m_menu.Load();
}

const TFrameDisplayClass* MainViewSwitch::pageClass(const TMenuPanelItem& item) {
    const TSelection& sel = m_tree.Sel();
    // Going through unsigned char stops sign extension where char is signed: a code of 0xE9
    // becomes 0x00E9, not 0xFFE9.
    const auto code = static_cast<char16_t>(static_cast<unsigned char>(sel.Code()));
    // The page is remembered before its class is looked up, so a page without a screen is
    // remembered too.
    m_tree.LastView().GetByCode(code).SetValue(TFrameMenuPanel::SanitiseName(item.Caption()));
    const TFrameDisplayClass* viewClass = m_controller.FrameByName(
        sel.SelObject(), sel.SelUnit(), PageNameForMode(item.Caption(), m_harrowby));
    if (viewClass != nullptr && !viewClass->Create) return nullptr;
    return viewClass;
}

void MainViewSwitch::MenuPanelSelect(TMenuPanelItem* Item) {
    if (Item == nullptr) return;
    // Held until the function returns, by whichever path, so freeing and placing views happen
    // under one lock.
    const WindowUpdateLock locked(m_host.updateLockTarget());
    const TFrameDisplayClass* viewClass = pageClass(*Item);
    m_host.setSideColumnVisible(m_host.sidePanelCount() > 0);
    // A view is kept when its class is the page's class or derives from it; otherwise, or when the
    // page has no class, it is freed.
    if (FFrameDisplay && !(viewClass && FFrameDisplay->ClassType().InheritsFrom(*viewClass)))
        FreeFrameDisplay();
    if (!FFrameDisplay && viewClass != nullptr) {
        FFrameDisplay = viewClass->Create();
        m_host.placeView(*FFrameDisplay);
        FFrameDisplay->OnHelp = [this](TFrameDisplay& sender, const std::string& helpPage) {
            m_host.viewHelp(sender, helpPage);
        };
    }
    if (!FFrameDisplay) {
        // Until every screen exists a page may have none: the view area says so.
        std::string name = TFrameMenuPanel::SanitiseName(Item->Caption());
        while (!name.empty() && name.back() == ' ') name.pop_back();
        setMissingPage("The page \"" + name + "\" is not available yet.");
        return;
    }
    setMissingPage("");

    TFrameDisplay& view = *FFrameDisplay;
    const TSelection& sel = m_tree.Sel();
    // Detaches the redraw handler on the plan's feed wedge before the view receives its unit and
    // object.
    if (TPlan* plan = sel.Plan()) plan->FeedWedge().OnRedraw = nullptr;
    view.SetLocked(selectionLocked());
    if (m_host.helpShown()) m_host.showHelpPage(view.HelpPage());
    if (TFarm* current = m_root.Current();
        current != nullptr && view.UnitAware && current->ShowFarmlets()) {
        view.SetSelUnit(sel.SelUnit());
        view.Title().SetUnitName(current->Plan()->Farmlets().GetUnit(sel.SelUnit())->Name());
    }
    view.SetSelUnit(sel.SelUnit());
    const char code = sel.Code();
    // For these three codes the view works on the plan that contains the selected object, not on
    // the object itself.
    const bool planPage = code == 'b' || code == 'e' || code == 'u';
    view.SetSelObject(planPage ? GetParentPlan(sel.SelObject()) : sel.SelObject());
    // Happens at every choice of an editable page, even when the existing view was kept. The log
    // entry precedes the snapshot, as in ConvertFarmTerm.
    if (view.Editable) {
        UndoLog().Add("", view.Title().PageName(), sel.Name());
        m_root.SaveSnapshot();
    }
}

void MainViewSwitch::MenuPanelCtrlClick(TMenuPanelItem* Item) {
    if (Item == nullptr) return;
    const WindowUpdateLock locked(m_host.updateLockTarget());
    const TFrameDisplayClass* viewClass = pageClass(*Item);
    // By now the page has already been remembered by pageClass, just as with a plain click.
    if (viewClass == nullptr) return;
    PlacedView* panel = m_host.addSidePanel(*viewClass);
    if (panel == nullptr) return;
    const TSelection& sel = m_tree.Sel();
    TFrameDisplay& view = panel->View();
    view.SetLocked(selectionLocked());
    view.SetSelObject(sel.SelObject());
    view.SetSelUnit(sel.SelUnit());
    view.RefreshTitle();
    panel->Show();
}

bool MainViewSwitch::selectionLocked() const {
    const TSelection& sel = m_tree.Sel();
    // Either lock is enough; with neither a plan nor a farm in the selection the answer is false.
    if (const TPlan* plan = sel.Plan(); plan && plan->Locked()) return true;
    const TFarm* farm = sel.Farm();
    return farm && farm->ReadOnly();
}

void MainViewSwitch::setMissingPage(const std::string& text) {
    // The host hears only of changes, so repeated clearing costs nothing.
    if (text == m_missingPage) return;
    m_missingPage = text;
    m_host.showMissingPage(text);
}

void MainViewSwitch::FreeFrameDisplay() {
    // Cleared ahead of the early return, because a missing-page message stands exactly when there
    // is no view to free.
    setMissingPage("");
    if (!FFrameDisplay) return;
    // The order matters: the view tidies up while still placed, and the host lets go of it while
    // the reference is still valid.
    FFrameDisplay->TidyUp();
    m_host.removeView(*FFrameDisplay);
    FFrameDisplay.reset();
}

}  // namespace verdane
