/*
 * Links the main window to the view switch that chooses and places its pages. Requests go from the
 * form to m_viewsPart->views, which acts on the window through ViewsSwitchHost; that in turn sets
 * the form's own panels or passes the call to the window half. bindViewCommands has to run before
 * the other methods that use m_viewsPart, because it creates it. The splitter handlers and
 * fitMenuColumn keep the columns and their splitters together.
 */
#include "Common/StoreObject.h"
#include "Common/UndoLog.h"
#include "farm/ActionLog.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/Selection.h"
#include "shell/FVerdaneMain.h"
#include "shell/FVerdaneMainViewsPart.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameMenuPanel.h"
#include "shell/FrameTreeView.h"
#include "shell/MainDialogs.h"
#include "shell/ShellSwitches.h"

#include <array>
#include <cstdint>

namespace verdane {

namespace {

// The least width of the tree and page-menu columns.
constexpr int ViewsMinColumnWidth = 20;

// The activity counted against a cloud model when the feed-wedge mode is chosen.
constexpr std::uint32_t ViewsWedgeActivity = 104;

// The Tools menu's items that its monitoring form does not offer.
constexpr std::array<const char*, 6> ViewsToolsOnlyItems = {"itmExtend",       "itmDropFirstYear",
                                                            "itmDropLastYear", "itmStripActuals",
                                                            "itmImport",       "itmConvert"};

// The window as its view switching sees it: the form's own panels and menu items here, the
// shown view's widget, the side panels and the painting lock through the window half, the help
// pane through the form's help bindings.
class ViewsSwitchHost : public ViewSwitchHost {
public:
    ViewsSwitchHost(TfrmVerdaneDMain& form, TMainViewsHost*& host) : m_form(form), m_host(host) {}

    void setRightPanelVisible(bool visible) override { m_form.pnlRight.SetVisible(visible); }
    void setSideColumnVisible(bool visible) override {
        m_form.pnlRight1.SetVisible(visible);
        m_form.splRight1.SetVisible(visible);
    }
    int sidePanelCount() const override { return m_host->sidePanelCount(); }
    // Called with the form of the Tools menu now in use; it readies the mode bar as well as the
    // menu entries.
    void menuFormChanged(bool tools) override {
        m_form.MainMenu1.Item("itmNew").Visible = false;
        m_form.pnlBar.SetVisible(true);
        TButtonBarItem& pro = m_form.ModeP();
        pro.SetEnabled(true);
        pro.SetCaption("Pro");
        // A pressed button keeps its colour; only a raised one is painted white.
        if (!pro.Down()) pro.SetColor(clWhite);
        // The flag is inverted: tools true hides the six entries, false shows them. Hiding leaves
        // their shortcuts working, since ShortCutTarget looks at the enabled state and not at
        // visibility.
        for (const char* name : ViewsToolsOnlyItems) m_form.MainMenu1.Item(name).Visible = !tools;
    }
    PlacedView* addSidePanel(const TFrameDisplayClass& viewClass) override {
        return m_host->addSidePanel(viewClass);
    }
    void placeView(TFrameDisplay& view) override { m_host->placeView(view); }
    void removeView(TFrameDisplay& view) override { m_host->removeView(view); }
    void showMissingPage(const std::string& text) override { m_host->showMissingPage(text); }
    void viewHelp(TFrameDisplay&, const std::string& helpPage) override {
        m_form.ToggleHelpPanel(helpPage);
    }
    // The help button's pressed state is the record of whether help is open.
    bool helpShown() const override { return m_form.btnHelp1.Down(); }
    void showHelpPage(const std::string& helpPage) override {
        if (THelpPane* pane = m_form.HelpPane()) pane->SetHelpPage(helpPage);
    }
    UpdateLockTarget* updateLockTarget() override { return m_host->updateLockTarget(); }

private:
    TfrmVerdaneDMain& m_form;
    // The form's current window half, which may change after this is made.
    TMainViewsHost*& m_host;
};

}  // namespace

// Deleting needs the complete ViewsPart, which is known here; code that merely holds the pointer
// can do without its definition.
void TfrmVerdaneDMain::ViewsPartDeleter::operator()(ViewsPart* part) const {
    delete part;
}

// Null selects the part's own nullHost, so callers use the host without testing it.
// ViewsSwitchHost refers to this same pointer and follows the change at once.
void TfrmVerdaneDMain::setViewsHost(TMainViewsHost* host) {
    m_viewsPart->host = host ? host : &m_viewsPart->nullHost;
}

// May be null, and callers test for it before refreshing the page.
TFrameDisplay* TfrmVerdaneDMain::frameDisplay() const {
    return m_viewsPart->views->FrameDisplay();
}

const std::string& TfrmVerdaneDMain::MissingPage() const {
    return m_viewsPart->views->MissingPage();
}

void TfrmVerdaneDMain::FreeFrameDisplay() {
    m_viewsPart->views->FreeFrameDisplay();
}

void TfrmVerdaneDMain::LoadMenuPanel() {
    const TViewMode mode = ViewMode();
    // The two flags carry the three modes: Harrowby gives true and false, Wedge false and true,
    // and Pro false for both. The column is fitted after the load because its width depends on the
    // entries now shown.
    m_viewsPart->views->LoadMenuPanel(mode == TViewMode::Harrowby, mode == TViewMode::Wedge);
    fitMenuColumn();
    notifyMenus();
}

void TfrmVerdaneDMain::fitMenuColumn() {
    // The column keeps the width it was given unless the menu now shown needs more, measured in
    // the menu's own fonts; without a window there is nothing to measure on.
    TMenuPanel& panel = FMenu->MenuPanel1();
    Canvas* canvas = panel.host() != nullptr ? panel.host()->measuringCanvas() : nullptr;
    if (canvas == nullptr) return;
    const int needed = panel.RequiredWidth(*canvas);
    // The column only ever grows here: with 180 needed, a width of 150 becomes 180 and a width of
    // 200 stays.
    if (pnlMenu.Width() >= needed) return;
    pnlMenu.SetWidth(needed);
    Splitter2.SetLeft(pnlMenu.Left() + pnlMenu.Width());
}

void TfrmVerdaneDMain::MenuPanelSelect(TMenuPanelItem* Item) {
    m_viewsPart->views->MenuPanelSelect(Item);
}

void TfrmVerdaneDMain::ShowObjectPage(TStoreObject& object, const std::string& caption) {
    // Remembers the page before the menu is loaded, so that the load can open on it. The step
    // through unsigned char keeps a code above 127 from being sign-extended: the byte 0xE9 becomes
    // 0x00E9 and not 0xFFE9.
    FTree->LastView()
        .GetByCode(static_cast<char16_t>(static_cast<unsigned char>(object.Code())))
        .SetValue(TFrameMenuPanel::SanitiseName(caption));
    TSelection& selection = FTree->Sel();
    // Must be read before SetSelObject, after which the comparison would no longer tell whether
    // the object had been selected already.
    const bool isSelected = selection.SelObject() == &object;
    selection.SetSelObject(&object);
    LoadTreeView();
    // Selecting the same object again is no change of selection, so the page menu has to be loaded
    // explicitly to bring up the remembered page.
    if (isSelected) LoadMenuPanel();
}

void TfrmVerdaneDMain::MenuPanelCtrlClick(TMenuPanelItem* Item) {
    m_viewsPart->views->MenuPanelCtrlClick(Item);
}

// A null Sender means no mode was chosen: the mode and the tree stay, but the left column is
// shown, the current farm selected and the page menu loaded again.
void TfrmVerdaneDMain::ChangeToolsMode(TButtonBar* Sender) {
    TFarmData& root = *FarmData();
    root.ActionLog().LogToFile("Change Tools Mode");
    if (Sender != nullptr) {
        // The order must match the buttons of the mode bar: index 0 is Wedge, 1 Harrowby, 2 Pro.
        // An index of -1 or 3 changes nothing.
        static constexpr std::array<TViewMode, 3> byItem = {TViewMode::Wedge, TViewMode::Harrowby,
                                                            TViewMode::Pro};
        const int index = Sender->ItemIndex();
        if (index < 0 || index >= static_cast<int>(byItem.size())) return;
        const TViewMode chosen = byItem[static_cast<std::size_t>(index)];
        // Choosing the mode already in effect ends here, so the selection is kept and no activity
        // is logged.
        if (chosen == ViewMode()) return;
        // Set before the tree is loaded, because LoadTreeView asks ViewMode whether to show farms
        // only.
        SetViewMode(chosen);
        LoadTreeView();
    }
    pnlLeft.SetVisible(true);
    Splitter1.SetVisible(true);
    TFarm* current = root.Current();
    FTree->Sel().SetSelObject(current);
    LoadMenuPanel();
    // Counted only when the user picks the wedge mode on the bar and the current farm has a cloud
    // model; without a registered sink nothing is logged.
    if (Sender != nullptr && ViewMode() == TViewMode::Wedge && current != nullptr &&
        current->Cloud().HasModel())
        if (ActivitySink* sink = RegisteredActivitySink())
            sink->LogActivity(*current->Cloud().Model(), ViewsWedgeActivity);
}

// FarmDataChanged hangs this on the feed wedge of each open farm. The undo log is ratified before
// the page and the view forms are drawn again.
void TfrmVerdaneDMain::WedgeDateChanged() {
    UndoLog().Ratify();
    if (TFrameDisplay* view = frameDisplay()) view->Refresh();
    m_viewsPart->host->refreshViewForms();
}

void TfrmVerdaneDMain::Splitter1Moved() {
    // The limit is applied before the splitter is placed: a column dragged to 5 goes back to 20,
    // and the splitter stands at its left edge plus 20.
    if (pnlLeft.Width() < ViewsMinColumnWidth) pnlLeft.SetWidth(ViewsMinColumnWidth);
    Splitter1.SetLeft(pnlLeft.Left() + pnlLeft.Width());
}

void TfrmVerdaneDMain::Splitter2Moved() {
    if (pnlMenu.Width() < ViewsMinColumnWidth) pnlMenu.SetWidth(ViewsMinColumnWidth);
    Splitter2.SetLeft(pnlMenu.Left() + pnlMenu.Width());
}

void TfrmVerdaneDMain::bindViewCommands() {
    // Comes first, since everything below works on the new part. The switch host is made next
    // because the view switch is built on it, and bindRunningCommands and bindBackups follow once
    // the part is complete.
    m_viewsPart.reset(new ViewsPart);
    ViewsPart& part = *m_viewsPart;
    part.switchHost = std::make_unique<ViewsSwitchHost>(*this, part.host);
    part.views = std::make_unique<MainViewSwitch>(*FarmData(), *FTree, *FMenu, FController,
                                                  *part.switchHost);
    barMode.OnClick = [this](TButtonBar& bar) { ChangeToolsMode(&bar); };
    Splitter1.OnMoved = [this](TSplitter&) { Splitter1Moved(); };
    Splitter2.OnMoved = [this](TSplitter&) { Splitter2Moved(); };
    bindRunningCommands();
    bindBackups();
}

}  // namespace verdane
