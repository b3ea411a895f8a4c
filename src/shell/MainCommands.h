#pragma once

#include "shell/FNewScenario.h"
#include "shell/MainDialogs.h"
#include "shell/MenuItemState.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace verdane {

class MainCommandHost;
class TFarm;
class TFarmData;
class TMonthRange;
class TPlan;
class TSJRecord;

// What a command's menu item shows after its menu opened.
using CommandItemState = TMenuItemState;

// The Tools menu's items that its opening sets.
struct ToolsMenuState {
    CommandItemState itmDropLastYear;
    CommandItemState itmAusTest;
    CommandItemState itmDadoRadeza;
    CommandItemState itmTestJSON;
    CommandItemState itmResetCache;
    CommandItemState itmDataDump;
    CommandItemState itmOverseerExport;
    CommandItemState itmOverseerBulkExport;
    CommandItemState itmPGFUpload;
    CommandItemState itmPGFDownload;
    CommandItemState itmImport;
    CommandItemState itmConvert;
    CommandItemState itmWrap;
    CommandItemState itmExtend;
    CommandItemState itmDropFirstYear;
    CommandItemState itmStripActuals;
    CommandItemState itmFieldays;
    CommandItemState ResetPaddocks1;
    CommandItemState ResetCovers1;
};

// The Local menu's items that its opening sets.
struct LocalMenuState {
    CommandItemState itmSaveLocal;
    CommandItemState itmSaveOldFormat;
    CommandItemState itmOpenFromCache;
    CommandItemState itmSaveVoruzuraJSON;
    CommandItemState itmUploadVoruzuraJSON;
    CommandItemState itmSaveAsJSON;
    CommandItemState itmSaveAsZippedJSON;
};

// One farm item of the Scenario menu, added after its first three items.
struct ScenarioMenuItem {
    std::string Caption;
    TFarm* Farm = nullptr;
    bool Checked = false;
};

struct ScenarioMenuState {
    // "Add Existing..." and "Save Group...".
    bool FarmItemsEnabled = false;
    // "New Scenario...": off, saying why, while every open farm is read-only.
    CommandItemState itmNewScenario;
    std::vector<ScenarioMenuItem> Farms;
};

// The items of "Build Standard Farm": caption, system number and dry-season variant.
struct StandardFarmItem {
    const char* Name;
    const char* Caption;
    int System;
    bool Dry;
};
const std::vector<StandardFarmItem>& StandardFarmItems();

// Hints of the commands whose forms are not built yet.
// Hints of the drop commands when there is no year to drop.
inline constexpr const char* DropOneYearHint =
    "The farm runs for one year only: there is no year to drop.";
inline constexpr const char* DropLongTermHint =
    "A long-term farm runs one year: there is no year to drop.";
inline constexpr const char* WrapHint =
    "Copy final state of this mob (weights, numbers etc.) back to the start";
// Why "New Scenario..." is off: a scenario locks its base, which a read-only farm cannot take.
inline constexpr const char* NewScenarioReadOnlyHint =
    "Every open farm is read-only: a new scenario needs a farm that can be changed as its base.";
// Why "Strip Actuals..." is off for the current farm.
std::string StripActualsLockedHint(const TFarm& farm);

// The questions of the drop commands over a run range: the first twelve months, or the last
// twelve (the word "second" for a 24-month run, else "final").
std::string DropFirstYearQuestion(const TMonthRange& run);
std::string DropLastYearQuestion(const TMonthRange& run);
// The Drop Final Year command's caption for a run of that many months.
std::string DropLastYearCaption(int runMonths);
// The Extend command's caption for a run of that many months: the years it extends to for 24,
// 36 and 48 months.
std::string ExtendOneYearCaption(int runMonths);

// The Test JSON document of a farm's working plan: name, type, use, areas, topography,
// suppliers, then one record per pastoral block and one per enterprise.
void BuildTestJSON(TFarm& farm, TSJRecord& document);

// The main window's commands that act on whole farms and scenarios or write something out, and
// the rules of the Scenario, Tools and Local menus, over the process root of open farms (or the
// root given) and the window through its host. Each command logs its action-log line first.
// Owns the new-scenario dialog's state; the host and root are not owned.
class TMainCommands {
public:
    explicit TMainCommands(MainCommandHost& host, TFarmData* root = nullptr);

    // Close (the selection's farm) and Close All (the root selected).
    void itmCloseClick();

    ScenarioMenuState mnuScenariosClick();
    void itmScenarioClick(TFarm& farm);
    void NewScenario();
    TfrmNewScenario& NewScenarioDialog() { return m_newScenario; }

    ToolsMenuState mnuToolsClick();
    // The extend wizard for the current farm; whatever it did, the plans and tax years take
    // in the run as it now is.
    void itmExtendClick();
    void itmDropFirstClick();
    void itmDropLastClick();
    // The strip-actuals dialog, modal, for the current farm's working plan.
    void itmStripActualsClick();
    void itmWrapClick();
    // `index` into StandardFarmItems().
    void itmStandardFarmClick(int index);
    void itmFlattenCoverClick();
    void itmFieldaysClick();
    // The data-linker resets: the current farm's next paddock (cover) update fetches everything.
    void ResetPaddocks1Click();
    void ResetCovers1Click();
    void itmJumpClick();
    void itmDataDumpClick();
    // After the 12-month check: the previous export form freed, a new one shown modally for the
    // current farm's working plan (the root selected) or the selection's plan, and kept.
    void itmOverseerExportClick();
    // The bulk export form, modal, then freed.
    void itmOverseerBulkExportClick();
    void itmTestJSONClick();
    // The daily-intake document of the current farm's working plan into a file chosen in the
    // save dialog; nothing when no view is shown.
    void itmSaveVoruzuraJSONClick();
    void itmUploadVoruzuraJSONClick();

    LocalMenuState mnuLocalClick();
    void itmOpenFromCacheClick();
    void itmSaveOldFormatClick();
    void itmSaveAsJSONClick();
    void itmSaveAsZippedJSONClick();

private:
    TFarmData& root() const;
    void log(const std::string& text) const;
    // After a year was added or dropped: every plan's just-optimised flag cleared, its
    // denominators touched and its display range change announced.
    void yearsChanged(TFarm& farm) const;
    // A confirmed drop of twelve months, with its undo entry and snapshot, the wait cursor
    // restored in every outcome.
    void dropYear(TFarm& farm, const std::string& question, const std::string& action,
                  const std::string& name, void (TFarm::*drop)(std::int32_t));
    // The save variants run only with a farm open, outside a read-only session.
    TFarm* farmToSave() const;
    // The farm becomes current and selected and the only expanded farm; the tree reloads and
    // transfers are resolved again.
    void showScenario(TFarm& farm);

    MainCommandHost& m_host;
    TFarmData* m_root;
    TfrmNewScenario m_newScenario;
    std::unique_ptr<TOverseerExportForm> FOverseerExport;
};

}  // namespace verdane
