/*
 * Connects the main window's menus and buttons to the command objects that carry out the work. A
 * click runs a small window method, which forwards to one of the objects in CommandSite; that
 * object acts on the window again through the site's overrides. Menus that depend on the current
 * state are worked out by free functions when they open, and the result is copied onto the items.
 * bindEditCommands has to run before any of this, since it creates the site and then attaches the
 * handlers.
 */
#include "Common/UndoLog.h"
#include "cloud/CloudData.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "platform/clipboard/Clipboard.h"
#include "shell/FVerdaneMainCommandSite.h"
#include "shell/FVerdaneMainViewsPart.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameTreeView.h"
#include "shell/MainDialogs.h"
#include "shell/MainObjectMenu.h"
#include "shell/MainWindowServices.h"

#include <string>
#include <vector>

namespace verdane {

// The site ----------------------------------------------------------------------------------------

TfrmVerdaneDMain::CommandSite::CommandSite(TfrmVerdaneDMain& owner) : form(owner) {
    // The command objects are members with initialisers, so they have already been given this site
    // while helpPane was still null. They must not count on the pane during their own
    // construction. Where no maker is registered the pane stays null for good, and HelpPane
    // returns null.
    if (const auto& make = MainDialogs().HelpPane) helpPane = make();
    if (helpPane) helpPane->SetOnCloseClick([this] { form.btnHelpCloseClick(); });
}

TFarmData& TfrmVerdaneDMain::CommandSite::Root() {
    return *FarmData();
}

TFrameDisplay* TfrmVerdaneDMain::CommandSite::ShownView() {
    return form.frameDisplay();
}

// Needs a live FTree, which the window's Destroy frees, so commands that use the selection must
// not run after that.
TSelection& TfrmVerdaneDMain::CommandSite::Selection() {
    return form.FTree->Sel();
}

TPlan* TfrmVerdaneDMain::CommandSite::CurrentPlan() {
    return form.CurrentPlan();
}

void TfrmVerdaneDMain::CommandSite::FarmDataChanged() {
    form.FarmDataChanged();
}

void TfrmVerdaneDMain::CommandSite::RefreshControls() {
    form.RefreshControls();
}

void TfrmVerdaneDMain::CommandSite::RefreshStatusPanels() {
    form.RefreshStatusPanels();
}

void TfrmVerdaneDMain::CommandSite::LoadMenuPanel() {
    form.LoadMenuPanel();
}

void TfrmVerdaneDMain::CommandSite::RefreshFormsAndPanels() {
    form.m_viewsPart->host->refreshViewForms();
}

void TfrmVerdaneDMain::CommandSite::FreeShownView() {
    form.FreeFrameDisplay();
}

void TfrmVerdaneDMain::CommandSite::ApplyPalette() {
    // The window is recoloured first, then the shown view if there is one; with no view open the
    // second step is skipped.
    form.ApplyColours();
    if (TFrameDisplay* view = ShownView()) view->RefreshColor();
}

void TfrmVerdaneDMain::CommandSite::SetTreeMultiHighlight(bool on) {
    form.FTree->SetMultiHighlight(on);
}

void TfrmVerdaneDMain::CommandSite::ProcessMessages() {
    // m_windowServices is optional. This call and the ones below that open an address, a document,
    // the about box or the print preview quietly do nothing without it.
    if (form.m_windowServices) form.m_windowServices->ProcessMessages();
}

void TfrmVerdaneDMain::CommandSite::SetHelpSplitterVisible(bool on) {
    form.spHelp.SetVisible(on);
}

void TfrmVerdaneDMain::CommandSite::SetHelpButtonDown(bool down) {
    form.btnHelp1.SetDown(down);
}

void TfrmVerdaneDMain::CommandSite::OpenURL(const std::string& address) {
    if (form.m_windowServices) form.m_windowServices->OpenURL(address);
}

void TfrmVerdaneDMain::CommandSite::OpenDocument(const std::string& path) {
    if (form.m_windowServices) form.m_windowServices->OpenDocument(path);
}

void TfrmVerdaneDMain::CommandSite::ShowAboutBox() {
    if (form.m_windowServices) form.m_windowServices->ShowAboutBox();
}

void TfrmVerdaneDMain::CommandSite::ShowPrintPreview() {
    if (form.m_windowServices) form.m_windowServices->ShowPrintPreview();
}

// Deleting needs the complete CommandSite type, which this file has. Code that sees only its
// declaration can still hold the owning pointer through this deleter.
void TfrmVerdaneDMain::CommandSiteDeleter::operator()(CommandSite* site) const {
    delete site;
}

// Null has two causes: bindEditCommands has not run yet, or no help pane maker was registered.
// Callers have to test the result.
THelpPane* TfrmVerdaneDMain::HelpPane() const {
    return m_commands ? m_commands->HelpPane() : nullptr;
}

// Edit menu ---------------------------------------------------------------------------------------

void TfrmVerdaneDMain::mnuEditClick() {
    // FocusedControl fills this flag in through its argument. It starts as false so that it has a
    // defined value when there are no window services, in which case the focus counts as Other.
    bool gridCanUseClipboard = false;
    const TFocusedControl focus = m_windowServices
                                      ? m_windowServices->FocusedControl(gridCanUseClipboard)
                                      : TFocusedControl::Other;
    // One call decides every Edit item from the undo log, the focus and the clipboard, so the
    // lines below only copy its answer and hold no rules of their own.
    const TEditMenuState state =
        EditMenuState(UndoLog(), focus, gridCanUseClipboard, CurrentClipboard().HasText());
    TMainMenuItem& undo = MainMenu1.Item("itmUndo");
    undo.Caption = state.UndoCaption;
    undo.Enabled = state.UndoEnabled;
    MainMenu1.Item("itmCut").Enabled = state.CutEnabled;
    MainMenu1.Item("itmCopy").Enabled = state.CopyEnabled;
    MainMenu1.Item("itmPaste").Enabled = state.PasteEnabled;
    MainMenu1.Item("itmClearUndoBuffer").Visible = state.ClearUndoBufferVisible;
    MainMenu1.Item("itmTrimMemorySize").Visible = state.TrimMemorySizeVisible;
}

void TfrmVerdaneDMain::itmUndoClick() {
    commands().edit.itmUndoClick();
}

void TfrmVerdaneDMain::FormActivate() {
    commands().edit.FormActivate();
}

void TfrmVerdaneDMain::itmClearUndoClick() {
    commands().edit.itmClearUndoClick();
}

void TfrmVerdaneDMain::itmTrimMemorySizeClick() {
    commands().edit.itmTrimMemorySizeClick();
}

// Display and settings ----------------------------------------------------------------------------

void TfrmVerdaneDMain::itmTextSizeClick(bool larger) {
    commands().display.itmTextSizeClick(larger);
}

void TfrmVerdaneDMain::itmRandomColorClick() {
    commands().display.itmRandomColorClick();
}

void TfrmVerdaneDMain::itmResetCacheClick() {
    commands().display.itmResetCacheClick();
}

void TfrmVerdaneDMain::itmSettingsClick() {
    commands().settings.itmSettingsClick();
}

void TfrmVerdaneDMain::itmModelSettingsClick() {
    commands().settings.itmModelSettingsClick();
}

void TfrmVerdaneDMain::closeModelSettings() {
    // FormClose relies on this during closing, so the command site must still exist at that point.
    commands().settings.CloseModelSettings();
}

void TfrmVerdaneDMain::itmStockClassesClick() {
    commands().settings.itmStockClassesClick();
}

void TfrmVerdaneDMain::ShowDiagnostics1Click() {
    commands().display.ShowDiagnostics1Click();
}

void TfrmVerdaneDMain::itmShowExclusionsClick() {
    commands().display.itmShowExclusionsClick();
}

void TfrmVerdaneDMain::itmShowOpenCountryClick() {
    commands().display.itmShowOpenCountryClick();
}

void TfrmVerdaneDMain::cbxAlignClick(bool checked) {
    commands().display.cbxAlignClick(checked);
}

// Modify menu -------------------------------------------------------------------------------------

void TfrmVerdaneDMain::mnuModifyClick() {
    // The plan is fetched through the site, which asks the window for it, so this menu judges the
    // same plan that the commands themselves will work on.
    const TModifyMenuState state = ModifyMenuState(commands().CurrentPlan(), FarmData()->Current());
    ApplyItemState(MainMenu1.Item("itmCalibratePasture"), state.CalibratePasture);
    ApplyItemState(MainMenu1.Item("itmModifyPasture"), state.ModifyPasture);
    ApplyItemState(MainMenu1.Item("itmModifyNitrogen"), state.ModifyNitrogen);
    ApplyItemState(MainMenu1.Item("itmModifyWeights"), state.ModifyWeights);
    ApplyItemState(MainMenu1.Item("itmModifyNumbers"), state.ModifyNumbers);
    ApplyItemState(MainMenu1.Item("itmModifySales"), state.ModifySales);
}

void TfrmVerdaneDMain::ShowAutoPGR() {
    commands().modify.ShowAutoPGR();
}

void TfrmVerdaneDMain::ShowAutoNitr() {
    commands().modify.ShowAutoNitr();
}

void TfrmVerdaneDMain::ShowAutoLwt() {
    commands().modify.ShowAutoLwt();
}

void TfrmVerdaneDMain::ShowAutoNumbers() {
    commands().modify.ShowAutoNumbers();
}

void TfrmVerdaneDMain::ShowAutoSale() {
    commands().modify.ShowAutoSale();
}

void TfrmVerdaneDMain::itmCalibratePastureClick() {
    commands().modify.itmCalibratePastureClick();
}

// Object menu -------------------------------------------------------------------------------------

void TfrmVerdaneDMain::mnuObjectClick() {
    // Two facts decide the New items: whether there is any farm data, and the code of the node
    // selected in the tree.
    const TObjectMenuState state = ObjectMenuState(FarmData()->Any(), FTree->Sel().Code());
    ApplyItemState(MainMenu1.Item("itmNewObject"), state.NewObject);
    ApplyItemState(MainMenu1.Item("itmNewBlock"), state.NewBlock);
    ApplyItemState(MainMenu1.Item("itmNewEnterprise"), state.NewEnterprise);
    ApplyItemState(MainMenu1.Item("itmNewMob"), state.NewMob);
}

void TfrmVerdaneDMain::itmNewMobClick() {
    // Despite its name this runs when the New Mob submenu opens, and it changes only which entries
    // are visible.
    std::vector<TMainMenuItem>& items = MainMenu1.Item("itmNewMob").Items;
    std::vector<TNewMobEntry> entries;
    entries.reserve(items.size());
    // Separators are passed on as entries too, so that positions match: the flag at index 2
    // belongs to the item at index 2, whatever kind it is.
    for (const TMainMenuItem& item : items) entries.push_back({item.IsSeparator(), item.Tag});
    const std::vector<bool> visible = NewMobVisibility(entries, NewMobSpecies(FTree->Sel()));
    // Relies on NewMobVisibility returning at least one flag for each entry, since the index is
    // not checked.
    for (std::size_t i = 0; i < items.size(); ++i) items[i].Visible = visible[i];
}

void TfrmVerdaneDMain::TouchObject() {
    commands().display.TouchObject();
}

// Binding -----------------------------------------------------------------------------------------

void TfrmVerdaneDMain::bindEditCommands() {
    UseFourDigitYears();
    // The site comes before the bindings because mnuModifyClick, called further down, already uses
    // it. It is made with new because m_commands frees it through its own deleter.
    m_commands.reset(new CommandSite(*this));
    const auto bind = [this](const char* name, void (TfrmVerdaneDMain::*command)()) {
        // The stored handler captures the window and the method pointer by value, so it stays
        // usable after the local bind helper is gone. The name is used at once and not kept.
        MainMenu1.Item(name).OnClick = [this, command](TMainMenuItem&) { (this->*command)(); };
    };
    // Same shape as bind, but it fills OnPopup, so the handler runs when a menu opens and can
    // refresh the items before they are used.
    const auto popup = [this](const char* name, void (TfrmVerdaneDMain::*handler)()) {
        MainMenu1.Item(name).OnPopup = [this, handler](TMainMenuItem&) { (this->*handler)(); };
    };

    popup("mnuEdit", &TfrmVerdaneDMain::mnuEditClick);
    bind("itmUndo", &TfrmVerdaneDMain::itmUndoClick);
    // The button goes through the same method as the menu item, so both undo in the same way.
    btnUndo1.OnClick = [this](TPanelButton&) { itmUndoClick(); };
    bind("itmClearUndoBuffer", &TfrmVerdaneDMain::itmClearUndoClick);
    bind("itmClearUndo", &TfrmVerdaneDMain::itmClearUndoClick);
    bind("itmTrimMemorySize", &TfrmVerdaneDMain::itmTrimMemorySizeClick);

    // Bound by hand because bind accepts only methods without arguments, while the two text size
    // items share one method and differ in its flag.
    MainMenu1.Item("itmSmallerText").OnClick = [this](TMainMenuItem&) { itmTextSizeClick(false); };
    MainMenu1.Item("itmLargerText").OnClick = [this](TMainMenuItem&) { itmTextSizeClick(true); };
    bind("itmRandomColor", &TfrmVerdaneDMain::itmRandomColorClick);
    bind("itmResetCache", &TfrmVerdaneDMain::itmResetCacheClick);
    bind("itmSettings", &TfrmVerdaneDMain::itmSettingsClick);
    bind("itmStockClasses", &TfrmVerdaneDMain::itmStockClassesClick);
    bind("ShowDiagnostics1", &TfrmVerdaneDMain::ShowDiagnostics1Click);
    bind("itmShowExclusions", &TfrmVerdaneDMain::itmShowExclusionsClick);
    bind("itmShowOpenCountry", &TfrmVerdaneDMain::itmShowOpenCountryClick);

    popup("mnuModify", &TfrmVerdaneDMain::mnuModifyClick);
    bind("itmCalibratePasture", &TfrmVerdaneDMain::itmCalibratePastureClick);
    bind("itmModifyPasture", &TfrmVerdaneDMain::ShowAutoPGR);
    bind("itmModifyNitrogen", &TfrmVerdaneDMain::ShowAutoNitr);
    bind("itmModifyWeights", &TfrmVerdaneDMain::ShowAutoLwt);
    bind("itmModifyNumbers", &TfrmVerdaneDMain::ShowAutoNumbers);
    bind("itmModifySales", &TfrmVerdaneDMain::ShowAutoSale);
    // Until the menu first opens, the tools without their forms are off.
    mnuModifyClick();

    popup("mnuObject", &TfrmVerdaneDMain::mnuObjectClick);
    popup("itmNewMob", &TfrmVerdaneDMain::itmNewMobClick);
    bind("itmTouch", &TfrmVerdaneDMain::TouchObject);

    bindHelpCommands();
    // Applies the states that do not depend on a menu opening, such as those that follow from
    // being offline. They stay as set until this method is called again.
    refreshCommandItems();
}

void TfrmVerdaneDMain::refreshCommandItems() {
    // Remote support counts as available when either an installer or a page is configured; one of
    // the two is enough.
    const TMainFormItemStates states =
        MainFormItemStates(FarmData()->Cloud().Offline(),
                           !RemoteSupportInstaller().empty() || !RemoteSupportPage().empty());
    ApplyItemState(MainMenu1.Item("itmSettings"), states.Settings);
    ApplyItemState(MainMenu1.Item("itmStockClasses"), states.StockClasses);
    ApplyItemState(MainMenu1.Item("itmHelp"), states.Help);
    // The state may leave Enabled unset. The button then counts as enabled, and only an explicit
    // false turns it off.
    btnHelp1.SetEnabled(states.Help.Enabled.value_or(true));
    // Without a hint in the state the button keeps whatever hint it had, since nothing here clears
    // an earlier one.
    if (states.Help.Hint) {
        btnHelp1.SetHint(*states.Help.Hint);
        btnHelp1.SetShowHint(true);
    }
    ApplyItemState(MainMenu1.Item("itmUpdates"), states.Updates);
    ApplyItemState(MainMenu1.Item("itmNetPromoterScore"), states.NetPromoterScore);
    ApplyItemState(MainMenu1.Item("itmRunTeamViewer"), states.RunTeamViewer);
    ApplyItemState(MainMenu1.Item("itmGoOffline"), states.GoOffline);
}

}  // namespace verdane
