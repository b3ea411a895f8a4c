// The main window's Close, Scenario menu and Local menu commands.
#include "Common/TypeCode.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "cloud/CloudData.h"
#include "farm/ActionLog.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "farm/Selection.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/Error.h"
#include "shell/LastView.h"
#include "shell/MainCommandHost.h"
#include "shell/MainCommands.h"
#include "shell/UFiler.h"

#include <utility>
#include <vector>

namespace verdane {

// Closes farms, creates and switches scenarios, opens and saves local files, and works out what
// the Scenario and Local menus show. Handlers reach the open farms through root() and the window
// through the host, and the menu handlers only return state for the window to apply. The root's
// current farm and the host's selection are separate state, so a command that opens, closes or
// switches a farm has to update both before the tree or controls are reloaded. Closing and opening
// also depend on order: questions come before changes, and views and selection are let go before
// the farm they show.
TMainCommands::TMainCommands(MainCommandHost& host, TFarmData* root) : m_host(host), m_root(root) {}

// The root given at construction wins; otherwise the global one is looked up on each call, so this
// object may be built before the global root exists. Callers get a valid reference or an Error,
// and need no null check.
TFarmData& TMainCommands::root() const {
    TFarmData* farms = m_root ? m_root : FarmData();
    if (!farms) throw Error("No farms can be opened or saved before the program has started.");
    return *farms;
}

// Goes through root(), so logging before there is a root throws just as the command itself would.
void TMainCommands::log(const std::string& text) const {
    root().ActionLog().LogToFile(text);
}

// Close ----------------------------------------------------------------------------------------

void TMainCommands::itmCloseClick() {
    TFarmData& farms = root();
    log("Close");
    m_host.EndTreeLoadingSuppression();
    // The locks are given up before the question; a cancelled close takes them back, so that
    // no other user can take a model that is still being edited here.
    std::vector<std::pair<TFarm*, bool>> retained;
    // Each farm is stored with the flag it had, so a cancelled close puts back exactly that mix
    // rather than locking every farm.
    for (int i = 0; i < farms.Farms().Count(); ++i) {
        TFarm* farm = farms.Farms().GetFarm(i);
        retained.emplace_back(farm, farm->Cloud().RetainLock());
        farm->Cloud().SetRetainLock(false);
    }
    m_host.FreeShownView();

    TSelection& selection = m_host.Selection();
    // The selection is read before it can be cleared below. With the root selected every open farm
    // closes, otherwise just the selection's farm.
    const bool closeAll = selection.Code() == TypeCode::AllFarms;
    if (!m_host.Filer().SaveChangesFirst(!closeAll)) {
        for (auto& [farm, lock] : retained) farm->Cloud().SetRetainLock(lock);
        return;
    }

    // Held in a local because the loop may clear the selection. If the selection has no farm this
    // is null, matches nothing, and no farm is closed.
    TFarm* const selectedFarm = selection.Farm();
    // The index moves on only past a farm that stays open. Closing takes the farm out of the list
    // and the next one slides into its place: with three farms and Close All, i stays 0 for all
    // three passes.
    for (int i = 0; i < farms.Farms().Count();) {
        TFarm* farm = farms.Farms().GetFarm(i);
        if (!closeAll && farm != selectedFarm) {
            ++i;
            continue;
        }
        // CloseCurrent acts on the current farm, so the farm to close is made current first. Its
        // views and the selection are released before it goes, so that neither refers to a closed
        // farm.
        farms.SetCurrent(farm);
        log("Close " + farm->Name());
        m_host.CloseViewsFor(*farm);
        if (selection.Farm() == farm) selection.Clear();
        farms.CloseCurrent();
    }
    // Covers Close All, where the selection is the root and so is not cleared by the test inside
    // the loop.
    if (farms.None()) selection.Clear();
    m_host.LoadTreeView();
    m_host.LoadMenuPanel();

    // One time is taken for both purges, so farms and undo entries are measured against the same
    // moment.
    const double now = UndoNow();
    farms.Purge(now);
    UndoLog().Purge(now);
    farms.Cloud().Synchronise(false, false, true);
}

// Scenarios ------------------------------------------------------------------------------------

ScenarioMenuState TMainCommands::mnuScenariosClick() {
    TFarmData& farms = root();
    ScenarioMenuState state;
    state.FarmItemsEnabled = farms.Any();
    bool anyWritable = false;
    for (int i = 0; i < farms.Farms().Count(); ++i)
        anyWritable = anyWritable || !farms.Farms().GetFarm(i)->ReadOnly();
    state.itmNewScenario.Enabled = anyWritable;
    // Three cases: a writable farm gives an enabled item without a hint, only read-only farms give
    // a disabled item with the reason, and no open farm gives a disabled item without a hint.
    state.itmNewScenario.Hint = anyWritable || farms.None() ? "" : NewScenarioReadOnlyHint;
    TFarm* const current = farms.Current();
    for (int i = 0; i < farms.Farms().Count(); ++i) {
        TFarm* farm = farms.Farms().GetFarm(i);
        state.Farms.push_back({farm->NamePlusScenario(), farm, farm == current});
    }
    return state;
}

void TMainCommands::showScenario(TFarm& farm) {
    TFarmData& farms = root();
    farms.SetCurrent(&farm);
    TSelection& selection = m_host.Selection();
    selection.SetSelObject(&farm);
    for (int i = 0; i < farms.Farms().Count(); ++i) {
        TFarm* open = farms.Farms().GetFarm(i);
        open->SetExpanded(open == selection.SelObject());
    }
    m_host.LoadTreeView();
    farms.ResolveAllTransfers();
}

void TMainCommands::itmScenarioClick(TFarm& farm) {
    showScenario(farm);
}

// Prepares the dialog, shows it, then copies the chosen base into a new farm. Leaving before
// AddFarm changes no farm.
void TMainCommands::NewScenario() {
    TFarmData& farms = root();
    log("New Scenario");
    m_newScenario.Prepare(farms);
    if (m_newScenario.Farms().empty()) return;
    m_host.ShowNewScenario(m_newScenario);
    TFarm* const base = m_newScenario.Base();
    // The base is about to be locked and perhaps renamed, so a read-only base is refused here as
    // well, whatever the dialog accepted.
    if (!m_newScenario.Confirmed() || !base || base->ReadOnly()) return;

    TFarm& scenario = *farms.AddFarm();
    // The copy comes first, so that the name, file fields and locks set below are not overwritten
    // by the base's values.
    scenario.Assign(*base);
    scenario.SetScenarioName(m_newScenario.Name());
    // No file of its own: a save must not write over the base farm's file.
    scenario.SetFileName("");
    scenario.SetFileNameWithPath("");
    // Unlocking the copy keeps it editable even when an earlier scenario had already locked the
    // base.
    scenario.Plans().LockAll(false);
    base->Plans().LockAll(true);
    // A base that already carries a scenario name keeps it, as when a scenario is itself used as a
    // base.
    if (base->ScenarioName().empty()) base->SetScenarioName("Base");
    showScenario(scenario);
}

// Local menu -----------------------------------------------------------------------------------

LocalMenuState TMainCommands::mnuLocalClick() {
    LocalMenuState state;
    const bool farmOpen = root().Any();
    state.itmSaveLocal.Visible = farmOpen;
    state.itmSaveLocal.Enabled = farmOpen;
    for (CommandItemState* shown :
         {&state.itmSaveOldFormat, &state.itmOpenFromCache, &state.itmSaveVoruzuraJSON,
          &state.itmUploadVoruzuraJSON, &state.itmSaveAsJSON, &state.itmSaveAsZippedJSON})
        shown->Visible = true;
    state.itmSaveVoruzuraJSON.Enabled = true;
    state.itmUploadVoruzuraJSON.Enabled = true;
    return state;
}

void TMainCommands::itmOpenFromCacheClick() {
    TFarmData& farms = root();
    m_host.ClearViews();
    TSelection& selection = m_host.Selection();
    selection.Clear();
    log("Open from cache");
    m_host.Filer().OpenFromCache(false);

    const WaitCursor busy;
    TFarm* const farm = farms.Current();
    // The saved flag is read before the selection and controls change and is put back at the end,
    // so that showing a farm just opened does not alter it.
    const bool saved = farm && farm->Saved();
    m_host.LastViews().GetByCode(u'F').Clear();
    if (farms.Farms().Count() < 2)
        selection.SetSelObject(farm);
    else
        selection.SetSelObject(&farms);
    m_host.SelectFirstMenuItem();
    m_host.RefreshControls();
    if (farm) farm->SetSaved(saved);
}

TFarm* TMainCommands::farmToSave() const {
    // A read-only session is ruled out before the root is looked up; null tells the save commands
    // to do nothing.
    if (ReadOnlySession()) return nullptr;
    return root().Current();
}

void TMainCommands::itmSaveOldFormatClick() {
    TFarm* farm = farmToSave();
    if (!farm) return;
    log("Save old format");
    m_host.TidyUpShownView();
    m_host.Filer().SaveAsLocal(farm, true);
}

void TMainCommands::itmSaveAsJSONClick() {
    TFarm* farm = farmToSave();
    if (!farm) return;
    log("Save As JSON");
    m_host.TidyUpShownView();
    m_host.Filer().SaveAsJSON(farm, "");
}

void TMainCommands::itmSaveAsZippedJSONClick() {
    TFarm* farm = farmToSave();
    if (!farm) return;
    log("Save As JSON");
    m_host.TidyUpShownView();
    m_host.Filer().SaveAsZippedJSON(farm, "");
}

}  // namespace verdane
