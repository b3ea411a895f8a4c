// The main window's farm, scenario, tools, export and Local menu commands: the rules of
// TMainCommands bound to the window's menu items and buttons, reaching the window through
// FarmCommandHost.
#include "controls/model/MenuPanel.h"
#include "farm/Farm.h"
#include "shell/FVerdaneMain.h"
#include "shell/FieldaysForm.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameMenuPanel.h"
#include "shell/FrameTreeView.h"
#include "shell/MainCommandHost.h"
#include "shell/MainCommands.h"
#include "shell/MainDialogs.h"
#include "shell/UFiler.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace verdane {

// The window as the farm commands ask for it. The form owns it and outlives it.
class TfrmVerdaneDMain::FarmCommandHost : public MainCommandHost {
public:
    explicit FarmCommandHost(TfrmVerdaneDMain& form) : m_form(form) {}

    // Null until SetCommandDialogs supplies an implementation, so the dialog calls below test it
    // each time.
    std::unique_ptr<MainCommandDialogs> dialogs;

    TSelection& Selection() override { return m_form.FTree->Sel(); }
    TLastViewList& LastViews() override { return m_form.FTree->LastView(); }
    // Dereferences FFiler, as Dialogs does. The window's Destroy frees the filer and the tree, so
    // no farm command may run after it.
    TBrackelFiler& Filer() override { return *m_form.FFiler; }
    TFilerDialogs& Dialogs() override { return m_form.FFiler->Dialogs(); }

    // Only lifts the flag that holds back tree loading; it does not load the tree itself, which is
    // what LoadTreeView is for.
    void EndTreeLoadingSuppression() override { m_form.FSuppressTreeLoad = false; }
    void FreeShownView() override { m_form.FreeFrameDisplay(); }
    void TidyUpShownView() override {
        // frameDisplay returns null when no view is open, and IsViewShown is defined by that same
        // test. Tidying or refreshing is then a no-op, so commands need not ask first.
        if (TFrameDisplay* view = m_form.frameDisplay()) view->TidyUp();
    }
    void RefreshShownView() override {
        if (TFrameDisplay* view = m_form.frameDisplay()) view->Refresh();
    }
    void CloseViewsFor(TFarm& farm) override { m_form.FTree->closeViewsFor(farm); }
    void ClearViews() override { m_form.m_host->ClearViewForms(); }
    void LoadTreeView() override { m_form.LoadTreeView(); }
    void LoadMenuPanel() override { m_form.LoadMenuPanel(); }
    void SelectFirstMenuItem() override {
        // A panel with no selectable item gives null, and the selection is then left as it is.
        if (TMenuPanelItem* first = m_form.FMenu->MenuPanel1().FirstSelectable())
            first->SetSelected(true);
    }
    void RefreshControls() override { m_form.RefreshControls(); }
    bool IsViewShown() override { return m_form.frameDisplay() != nullptr; }

    std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                        const std::string& text) override {
        // Without dialogs the caller gets no value, which differs from an empty text, so commands
        // must handle a missing answer.
        if (!dialogs) return std::nullopt;
        return dialogs->InputBox(title, prompt, text);
    }
    void ShowNewScenario(TfrmNewScenario& dialog) override {
        if (dialogs) dialogs->ShowNewScenario(dialog);
    }
    void ShowFieldays() override { ShowFieldaysForm(); }

private:
    TfrmVerdaneDMain& m_form;
};

// Ties the host and the commands together in one object. Members are built in declaration order
// and commands is constructed from host, so host has to stay declared first; destruction then runs
// the other way round.
struct TfrmVerdaneDMain::FarmCommandState {
    explicit FarmCommandState(TfrmVerdaneDMain& form) : host(form), commands(host) {}

    FarmCommandHost host;
    TMainCommands commands;
};

void TfrmVerdaneDMain::SetCommandDialogs(std::unique_ptr<MainCommandDialogs> dialogs) {
    // Needs bindFarmCommands to have run, since that creates m_farmCommands. Passing null takes
    // the dialogs away again.
    m_farmCommands->host.dialogs = std::move(dialogs);
}

void TfrmVerdaneDMain::bindFarmCommands() {
    m_farmCommands = std::make_shared<FarmCommandState>(*this);
    // The handlers below store this raw pointer, so they are valid only while m_farmCommands still
    // holds the state made above.
    TMainCommands* const commands = &m_farmCommands->commands;
    const auto bind = [this, commands](const std::string& name, void (TMainCommands::*command)()) {
        // The handler calls the command object directly and captures nothing of the window.
        // Commands whose result must be applied to menu items go through window methods instead.
        MainMenu1.Item(name).OnClick = [commands, command](TMainMenuItem&) {
            (commands->*command)();
        };
    };

    // The menu item, both close buttons and the tree's close event all end in itmCloseClick, so a
    // change to the closing rule reaches the four of them.
    MainMenu1.Item("itmClose1").OnClick = [this](TMainMenuItem&) { itmCloseClick(); };
    btnClose1.OnClick = [this](TPanelButton&) { itmCloseClick(); };
    btnCloseAll.OnClick = [this](TPanelButton&) { itmCloseClick(); };
    FTree->SetOnClose([this](TFrameTreeView&) { itmCloseClick(); });

    MainMenu1.Item("mnuScenarios").OnPopup = [this](TMainMenuItem&) { mnuScenariosClick(); };
    bind("itmNewScenario", &TMainCommands::NewScenario);

    MainMenu1.Item("mnuTools").OnPopup = [this](TMainMenuItem&) { mnuToolsClick(); };
    bind("itmExtend", &TMainCommands::itmExtendClick);
    bind("itmDropFirstYear", &TMainCommands::itmDropFirstClick);
    bind("itmDropLastYear", &TMainCommands::itmDropLastClick);
    bind("itmWrap", &TMainCommands::itmWrapClick);
    bind("itmStripActuals", &TMainCommands::itmStripActualsClick);
    const std::vector<StandardFarmItem>& systems = StandardFarmItems();
    for (std::size_t i = 0; i < systems.size(); ++i)
        MainMenu1.Item(systems[i].Name).OnClick = [commands, i](TMainMenuItem&) {
            // The position in StandardFarmItems is what identifies the farm: the first entry calls
            // itmStandardFarmClick(0), the second passes 1. The index is captured by value,
            // because the loop variable is gone by the time of a click.
            commands->itmStandardFarmClick(static_cast<int>(i));
        };
    bind("itmFlattenCover", &TMainCommands::itmFlattenCoverClick);
    bind("itmFieldays", &TMainCommands::itmFieldaysClick);
    bind("itmJump", &TMainCommands::itmJumpClick);
    bind("itmDataDump", &TMainCommands::itmDataDumpClick);
    bind("itmOverseerExport", &TMainCommands::itmOverseerExportClick);
    bind("itmOverseerBulkExport", &TMainCommands::itmOverseerBulkExportClick);
    bind("itmTestJSON", &TMainCommands::itmTestJSONClick);
    bind("ResetPaddocks1", &TMainCommands::ResetPaddocks1Click);
    bind("ResetCovers1", &TMainCommands::ResetCovers1Click);

    MainMenu1.Item("mnuLocal").OnPopup = [this](TMainMenuItem&) { mnuLocalClick(); };
    bind("itmOpenFromCache", &TMainCommands::itmOpenFromCacheClick);
    bind("itmSaveOldFormat", &TMainCommands::itmSaveOldFormatClick);
    bind("itmSaveAsJSON", &TMainCommands::itmSaveAsJSONClick);
    bind("itmSaveAsZippedJSON", &TMainCommands::itmSaveAsZippedJSONClick);
    bind("itmSaveVoruzuraJSON", &TMainCommands::itmSaveVoruzuraJSONClick);
    bind("itmUploadVoruzuraJSON", &TMainCommands::itmUploadVoruzuraJSONClick);

    // The intake JSON upload is not built yet: left unbound, so shown disabled; the opening
    // gives the reason.
}

void TfrmVerdaneDMain::itmCloseClick() {
    m_farmCommands->commands.itmCloseClick();
}

void TfrmVerdaneDMain::mnuScenariosClick() {
    // The command object works out what the menu should show, and this method only carries it over
    // to the items. It runs at each opening, so the farm list is rebuilt every time.
    const ScenarioMenuState state = m_farmCommands->commands.mnuScenariosClick();
    for (const char* name : {"itmAddExisting", "itmScenarioSaveGroup"})
        MainMenu1.Item(name).Enabled = state.FarmItemsEnabled;
    ApplyItemState(MainMenu1.Item("itmNewScenario"), state.itmNewScenario);
    // The farm items are the menu's only entries without a name.
    std::vector<TMainMenuItem>& items = MainMenu1.Item("mnuScenarios").Items;
    // The entries from the previous opening go first; otherwise each opening would add the farms
    // once more. For the same reason no permanent item of this menu may be left without a name.
    std::erase_if(items, [](const TMainMenuItem& item) { return item.Name.empty(); });
    // Farms start after the first three named items, or at the end if there are fewer. With 5
    // named items the position is 3, with 2 it is 2, so the iterator never passes the end.
    auto at = items.begin() + std::min<std::ptrdiff_t>(3, std::ssize(items));
    for (const ScenarioMenuItem& farmItem : state.Farms) {
        TMainMenuItem entry;
        entry.Caption = farmItem.Caption;
        entry.Checked = farmItem.Checked;
        // The handler keeps this pointer, not the farm, so the entry is good only while that farm
        // exists. Rebuilding at each opening replaces old pointers.
        TFarm* const farm = farmItem.Farm;
        entry.OnClick = [this, farm](TMainMenuItem&) {
            m_farmCommands->commands.itmScenarioClick(*farm);
        };
        // Inserting may move the vector's storage, so the returned iterator replaces the old one.
        // Stepping past the new entry keeps the farms in order: two farms starting at 3 land at 3
        // and 4, and the named item that was at 3 moves to 5.
        at = items.insert(at, std::move(entry)) + 1;
    }
    notifyMenus();
}

void TfrmVerdaneDMain::mnuToolsClick() {
    const ToolsMenuState state = m_farmCommands->commands.mnuToolsClick();
    // A copy, because state is const and the import item also depends on whether its dialog is
    // registered, which the command object's answer is combined with here.
    CommandItemState import = state.itmImport;
    const bool isImportBuilt = static_cast<bool>(MainDialogs().ImportBrak);
    RequireForm(import, isImportBuilt, ImportDialogName);
    // Done after RequireForm, so that it replaces any hint the state brought along when the dialog
    // is there.
    if (isImportBuilt) import.Hint = std::string();
    // The table holds pointers to states that live until the method ends. The first row must point
    // to the adjusted import copy and not to state.itmImport, or the two steps above would have no
    // effect.
    const std::pair<const char*, const CommandItemState*> items[] = {
        {"itmImport", &import},
        {"itmDropLastYear", &state.itmDropLastYear},
        {"itmAusTest", &state.itmAusTest},
        {"itmDadoRadeza", &state.itmDadoRadeza},
        {"itmTestJSON", &state.itmTestJSON},
        {"itmResetCache", &state.itmResetCache},
        {"itmDataDump", &state.itmDataDump},
        {"itmOverseerExport", &state.itmOverseerExport},
        {"itmOverseerBulkExport", &state.itmOverseerBulkExport},
        {"itmPGFUpload", &state.itmPGFUpload},
        {"itmPGFDownload", &state.itmPGFDownload},
        {"itmConvert", &state.itmConvert},
        {"itmWrap", &state.itmWrap},
        {"itmExtend", &state.itmExtend},
        {"itmDropFirstYear", &state.itmDropFirstYear},
        {"itmStripActuals", &state.itmStripActuals},
        {"itmFieldays", &state.itmFieldays},
        {"ResetPaddocks1", &state.ResetPaddocks1},
        {"ResetCovers1", &state.ResetCovers1},
    };
    for (const auto& [name, item] : items) ApplyItemState(MainMenu1.Item(name), *item);
    // Sent once after the whole loop, so listeners see the menu with all its items updated.
    notifyMenus();
}

void TfrmVerdaneDMain::mnuLocalClick() {
    const LocalMenuState state = m_farmCommands->commands.mnuLocalClick();
    // Pairs each item name with its state, as mnuToolsClick does, but with no adjustments, so the
    // rows point straight into state. A new Local item needs a row here for its state to be
    // refreshed on opening, besides its handler in bindFarmCommands.
    const std::pair<const char*, const CommandItemState*> items[] = {
        {"itmSaveLocal", &state.itmSaveLocal},
        {"itmSaveOldFormat", &state.itmSaveOldFormat},
        {"itmOpenFromCache", &state.itmOpenFromCache},
        {"itmSaveVoruzuraJSON", &state.itmSaveVoruzuraJSON},
        {"itmUploadVoruzuraJSON", &state.itmUploadVoruzuraJSON},
        {"itmSaveAsJSON", &state.itmSaveAsJSON},
        {"itmSaveAsZippedJSON", &state.itmSaveAsZippedJSON},
    };
    for (const auto& [name, item] : items) ApplyItemState(MainMenu1.Item(name), *item);
    notifyMenus();
}

}  // namespace verdane
