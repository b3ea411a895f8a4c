// The main window's Tools menu: its opening, the year commands, wrap, the standard farms,
// flatten cover, the show-stand model, the jump to the performance page, the data dump and the
// Overseer export's check.
#include "Common/Calendar.h"
#include "Common/ProgramSwitches.h"
#include "Common/TypeCode.h"
#include "Common/UUtility.h"
#include "Common/UndoLog.h"
#include "console/DataDump.h"
#include "console/UGenerator.h"
#include "farm/ActionLog.h"
#include "farm/CloudInfo.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "farm/Question.h"
#include "farm/Selection.h"
#include "finance/TaxYearList.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "platform/clock/Clock.h"
#include "platform/notify/Notify.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "shell/FieldaysForm.h"
#include "shell/FilerDialogs.h"
#include "shell/LastView.h"
#include "shell/MainCommandHost.h"
#include "shell/MainCommands.h"
#include "shell/MainDialogs.h"
#include "shell/ShellSwitches.h"
#include "shell/UFiler.h"

namespace verdane {

namespace {

// Works out the state of the Tools menu and carries out its commands on years, mobs, generated
// farms and exports. Opening the menu only computes captions, hints and enabled flags; the
// commands repeat the checks they depend on, since they read the current farm and selection afresh
// when they run. Commands that edit an existing farm's years or a mob record an undo entry and a
// snapshot before the change. Dropping and extending years then share one refresh of the plans,
// tax years and shown view. Dialogs come from registered makers, and a command whose maker is
// absent opens nothing.
std::string toolsMonthCaption(const TMonthRange& run, int index) {
    return run.Months().GetMonth(index)->AsString2();
}

// Gives null unless the selection is a mob and its object really is a TMob, so callers need only
// one null test. The menu, the wrap and the jump all decide through it.
TMob* toolsSelectedMob(TSelection& selection) {
    return selection.Code() == TypeCode::Mob ? dynamic_cast<TMob*>(selection.Mob()) : nullptr;
}

// Tests the range on display, not the run: a farm with a 36-month run passes while its view shows
// 12 months.
bool toolsDisplayIsTwelveMonths(TFarm& farm) {
    return farm.FarmCal()->Display()->Count() == 12;
}

}  // namespace

// Built on the first call and kept for the life of the program, so the reference stays valid. A
// position in this list is the argument of itmStandardFarmClick, so reordering the entries changes
// which farm an index builds.
const std::vector<StandardFarmItem>& StandardFarmItems() {
    static const std::vector<StandardFarmItem> items = {
        {"itmSystem1", "System 1", 1, false},          {"itmSystem2", "System 2", 2, false},
        {"itmSystem3wet", "System 3 (wet)", 3, false}, {"itmSystem3dry", "System 3 (dry)", 3, true},
        {"itmSystem4wet", "System 4 (wet)", 4, false}, {"itmSystem4dry", "System 4 (dry)", 4, true},
        {"itmSystem5", "System 5", 5, false},
    };
    return items;
}

// Names months 0 and 11, so the run must have at least twelve; the drop command tests this before
// asking.
std::string DropFirstYearQuestion(const TMonthRange& run) {
    return "Drop the first (" + toolsMonthCaption(run, 0) + " - " + toolsMonthCaption(run, 11) +
           ") year from this farm?";
}

// The last twelve months are n - 12 to n - 1. A run of 24 asks about the second year, months 12 to
// 23; a run of 36 asks about the final year, months 24 to 35. A run under twelve months would give
// a negative index.
std::string DropLastYearQuestion(const TMonthRange& run) {
    const int n = run.Count();
    return std::string("Drop the ") + (n == 24 ? "second" : "final") + " (" +
           toolsMonthCaption(run, n - 12) + " - " + toolsMonthCaption(run, n - 1) +
           ") year from this farm?";
}

// Read-only is tested first, so a farm that is both read-only and locked is given the read-only
// reason. The caller has already found that stripping is not possible.
std::string StripActualsLockedHint(const TFarm& farm) {
    if (farm.ReadOnly()) return farm.Name() + " is open read-only: its actuals cannot be stripped.";
    return "The plan of " + farm.Name() + " is locked: its actuals cannot be stripped.";
}

// A run of 36 gives the final-year wording and 24 the second-year wording. Shorter runs, and 0 for
// no open farm, also give the latter, though the menu item is then disabled.
std::string DropLastYearCaption(int runMonths) {
    return runMonths > 24 ? "Drop Final Year" : "Drop Second Year";
}

// The caption names the length after extending: 24 months plus 12 is 3 years. Other lengths, 12
// among them, get the plain caption.
std::string ExtendOneYearCaption(int runMonths) {
    switch (runMonths) {
        case 24:
            return "Extend One Year (to 3 years)";
        case 36:
            return "Extend One Year (to 4 years)";
        case 48:
            return "Extend One Year (to 5 years)";
        default:
            return "Extend One Year";
    }
}

// Tools menu -----------------------------------------------------------------------------------

ToolsMenuState TMainCommands::mnuToolsClick() {
    TFarmData& farms = root();
    TFarm* const farm = farms.Current();
    const bool farmOpen = farm != nullptr;
    TSelection& selection = m_host.Selection();
    ToolsMenuState state;

    // 1.
    const int runMonths = farmOpen ? farm->FarmCal()->Run()->Count() : 0;
    // With no farm open runMonths is 0, so this caption and the tests below need no separate case.
    state.itmDropLastYear.Caption = DropLastYearCaption(runMonths);

    // 2.
    state.itmAusTest.Visible = false;
    for (CommandItemState* shown :
         {&state.itmDadoRadeza, &state.itmTestJSON, &state.itmResetCache, &state.itmDataDump,
          &state.itmOverseerExport, &state.itmOverseerBulkExport})
        shown->Visible = true;
    state.itmPGFUpload.Visible = false;
    state.itmPGFDownload.Visible = false;

    // 3.
    state.itmImport.Enabled = farmOpen;
    state.itmTestJSON.Enabled = farmOpen;
    state.itmConvert.Enabled = farmOpen;
    // The reverse of its neighbours: the cache can be reset only while no farm is open.
    state.itmResetCache.Enabled = !farmOpen;
    if (farmOpen) {
        if (farm->General().LongTerm()) {
            state.itmConvert.Caption = "Convert to Short Term";
        } else {
            state.itmConvert.Caption = "Convert to Long Term";
            // Going to long term needs a run of exactly 12 months, so a 24-month farm shows the
            // caption but cannot use it. A long-term farm can be converted back at any run length.
            state.itmConvert.Enabled = runMonths == 12;
        }
    }

    // 4. Without its registered form an Overseer item stays disabled.
    const char code = selection.Code();
    // These kinds of selection allow an export; others, such as the root of all farms, leave the
    // data dump and the Overseer export disabled.
    const bool planSelected = code == TypeCode::Block || code == TypeCode::Enterprise ||
                              code == TypeCode::Farm || code == TypeCode::Mob ||
                              code == TypeCode::Plan;
    state.itmDataDump.Enabled = planSelected;
    state.itmOverseerExport.Enabled = planSelected;
    state.itmOverseerBulkExport.Enabled = true;
    RequireForm(state.itmOverseerExport, static_cast<bool>(MainDialogs().OverseerExport),
                OverseerExportFormName);
    RequireForm(state.itmOverseerBulkExport, static_cast<bool>(MainDialogs().OverseerBulkExport),
                OverseerBulkExportFormName);

    // 5.
    const TMob* mob = toolsSelectedMob(selection);
    // The null test comes first, so the mob is read only when one is selected. The item also needs
    // a mixed-age mob and diagnostic reports turned on.
    state.itmWrap.Visible = mob && mob->MixedAge() && DiagnosticReports();
    state.itmWrap.Caption = "Wrap (copy end to start) " + selection.Name();
    state.itmWrap.Hint = WrapHint;

    // 6. Extend and strip actuals open their dialogs where the window registered them.
    // The drop commands act on the current farm; one year of run, or a long-term farm, leaves
    // nothing to drop.
    const bool longTerm = farmOpen && farm->General().LongTerm();
    // A short-term run of 12 months gives false and one of 24 gives true. itmDropFirstClick and
    // itmDropLastClick repeat the length test.
    const bool canDrop = farmOpen && !longTerm && runMonths > 12;
    for (CommandItemState* drop : {&state.itmDropFirstYear, &state.itmDropLastYear}) {
        drop->Enabled = canDrop;
        // An allowed drop clears the hint; otherwise being long-term is named before being one
        // year long, as a long-term farm may meet both. With no farm open the hint is left as it
        // was.
        if (farmOpen) drop->Hint = canDrop ? "" : longTerm ? DropLongTermHint : DropOneYearHint;
    }
    // Extend follows the selection's farm as the window's refresh does: a short-term farm of
    // fewer than 60 months, anything but all farms selected.
    TFarm* const selectedFarm = selection.Farm();
    // The tests run from left to right, so the selected farm is known to exist before its settings
    // and calendar are read. A run of 48 months may still be extended, one of 60 may not.
    const bool canExtend = farmOpen && selection.Exists() && code != TypeCode::AllFarms &&
                           selectedFarm && !selectedFarm->General().LongTerm() &&
                           selectedFarm->FarmCal()->Run()->Count() < 60;
    state.itmExtend.Enabled = canExtend;
    state.itmExtend.Hint = "";
    if (canExtend)
        state.itmExtend.Caption = ExtendOneYearCaption(selectedFarm->FarmCal()->Run()->Count());
    RequireForm(state.itmExtend, static_cast<bool>(MainDialogs().Extend), "the extend wizard");
    // A locked plan, or one of a read-only farm, keeps its actuals.
    const bool canStrip = farmOpen && farm->Plan() && !farm->Plan()->Locked();
    state.itmStripActuals.Visible = farmOpen;
    state.itmStripActuals.Enabled = canStrip;
    // The reason is given only for an open farm; without one the item is hidden and there is no
    // farm to name.
    if (farmOpen && !canStrip) state.itmStripActuals.Hint = StripActualsLockedHint(*farm);
    // The dialog's registration matters only once the plan allows stripping, so the reason about a
    // locked plan is not mixed with one about a missing dialog.
    if (canStrip)
        RequireForm(state.itmStripActuals, static_cast<bool>(MainDialogs().StripActuals),
                    "the strip-actuals dialog");

    state.itmFieldays.Enabled = FieldaysFormRegistered();
    // Enabled is an optional value; reading it here relies on the line above having just set it.
    state.itmFieldays.Hint = *state.itmFieldays.Enabled ? "" : FieldaysUnavailable;
    state.ResetPaddocks1.Enabled = farmOpen;
    state.ResetCovers1.Enabled = farmOpen;
    return state;
}

// Years ----------------------------------------------------------------------------------------

void TMainCommands::yearsChanged(TFarm& farm) const {
    // Goes through every plan of the farm, not just the working one, because they all share the
    // farm's run and so are all affected by a change in its length.
    for (int i = 0; i < farm.Plans().Count(); ++i) {
        TPlan& plan = *farm.Plans().GetPlan(i);
        plan.SetJustOptimised(false);
        plan.TouchDenominators();
        plan.DisplayRangeChanged();
    }
}

void TMainCommands::itmExtendClick() {
    TFarm* const farm = root().Current();
    // An unregistered wizard leaves this empty, and the command then ends before it logs.
    const auto& make = MainDialogs().Extend;
    if (!farm || !make) return;
    log("Extend one year");
    {
        const std::unique_ptr<TExtendDialog> dialog = make();
        dialog->SetFarm(farm);
        // The farm is selected only when the wizard reports success. The dialog is destroyed at
        // the end of this block, before the plans are refreshed.
        if (dialog->Execute()) m_host.Selection().SetSelObject(farm);
    }
    yearsChanged(*farm);
    farm->TaxYears().TouchCurrentYear();
    m_host.RefreshShownView();
}

void TMainCommands::itmDropFirstClick() {
    TFarm* const farm = root().Current();
    if (!farm) return;
    log("Drop First Year");
    const TMonthRange& run = *farm->FarmCal()->Run();
    // A run of twelve months or less has no year to drop, and no twelfth month to name.
    if (run.Count() <= 12) return;
    // The question is built from the run as it stands, before the drop changes which months lie at
    // its start.
    dropYear(*farm, DropFirstYearQuestion(run), "Drop", "First Year", &TFarm::DropFirstYear);
}

void TMainCommands::itmDropLastClick() {
    TFarm* const farm = root().Current();
    if (!farm) return;
    // Logged under this text whichever caption the command shows.
    log("Drop Second Year");
    const TMonthRange& run = *farm->FarmCal()->Run();
    // The same bound as for the first year: a run of 12 months or less would leave nothing.
    if (run.Count() <= 12) return;
    // The whole caption serves as the undo entry's name, with an empty action, so a 36-month run
    // is recorded as "Drop Final Year".
    dropYear(*farm, DropLastYearQuestion(run), "", DropLastYearCaption(run.Count()),
             &TFarm::DropLastYear);
}

void TMainCommands::dropYear(TFarm& farm, const std::string& question, const std::string& action,
                             const std::string& name, void (TFarm::*drop)(std::int32_t)) {
    // Asked before anything is touched, so a refusal leaves no undo entry and no snapshot.
    if (!QuestionHandler::Confirm(question)) return;
    {
        const WaitCursor busy;
        // The entry and then the snapshot must come before the drop, since undo needs the farm as
        // it was with the year still in it.
        UndoLog().Add(action, name, "");
        farm.SaveSnapshot();
        (farm.*drop)(12);
        m_host.Selection().SetSelObject(&farm);
        // Runs after the drop, so that the plans work from the shortened run.
        yearsChanged(farm);
    }
    // Tax years and the view are refreshed last, once the plans have taken in the new run and the
    // wait cursor has gone.
    farm.TaxYears().TouchCurrentYear();
    m_host.RefreshShownView();
}

void TMainCommands::itmStripActualsClick() {
    TFarm* const farm = root().Current();
    const auto& make = MainDialogs().StripActuals;
    // The same conditions as the menu's, tested again because the plan may be locked after the
    // menu was opened. The plan is tested for null before its lock is read.
    if (!farm || !make || !farm->Plan() || farm->Plan()->Locked()) return;
    std::unique_ptr<TStripActualsDialog> dialog = make();
    dialog->SetPlan(farm->Plan());
    dialog->ShowModal();
}

// Mobs -----------------------------------------------------------------------------------------

void TMainCommands::itmWrapClick() {
    TSelection& selection = m_host.Selection();
    TMob* const mob = toolsSelectedMob(selection);
    if (!mob) return;
    // Entry and snapshot come before Wrap, which overwrites the mob's starting state with its
    // final one.
    UndoLog().Add("Wrap", "", selection.Name());
    mob->SaveSnapshot();
    mob->Wrap();
}

// Finds a mob to show by filling each gap in the selection: the current farm, its working plan,
// the first enterprise, then the first mixed-age mob. If a step finds nothing the command ends
// with the selection unchanged, though the shown view has been tidied and the line logged.
void TMainCommands::itmJumpClick() {
    TFarmData& farms = root();
    if (farms.None()) return;
    m_host.TidyUpShownView();
    log("Jump to Performance Screen");

    TSelection& selection = m_host.Selection();
    TFarm* const farm = selection.Farm() ? selection.Farm() : farms.Current();
    if (!farm) return;
    TPlan* const plan = selection.Plan() ? selection.Plan() : farm->Plan();
    if (!plan) return;
    // The cast gives null both when no enterprise is selected and when the object is of another
    // type; either way the plan's first enterprise is used.
    auto* enterprise = dynamic_cast<TEnterprise*>(selection.Enterprise());
    if (!enterprise) {
        if (plan->Enterprises().Count() == 0) return;
        enterprise = plan->Enterprises().GetEnterprise(0);
    }
    TMob* mob = toolsSelectedMob(selection);
    if (!mob) {
        const TMobList& mobs = enterprise->Mobs();
        // The test on mob in the loop condition stops at the first mixed-age mob, so list order
        // decides between several.
        for (int i = 0; i < mobs.Count() && !mob; ++i)
            if (mobs.GetMob(i)->MixedAge()) mob = mobs.GetMob(i);
        if (!mob) return;
    }

    // Farm, plan and enterprise are expanded before the tree is loaded, so that the mob's node is
    // in view.
    farm->SetExpanded(true);
    plan->SetExpanded(true);
    enterprise->SetExpanded(true);
    // The page to show is stored before the mob is selected and the menu panel loaded, so that
    // they find it in place.
    m_host.LastViews().GetByCode(u'M').SetValue("Performance");
    selection.SetSelObject(mob);
    m_host.LoadTreeView();
    m_host.LoadMenuPanel();
}

// Farms ----------------------------------------------------------------------------------------

void TMainCommands::itmStandardFarmClick(int index) {
    const std::vector<StandardFarmItem>& items = StandardFarmItems();
    // An index outside the list ends the command before it logs or adds a farm.
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    TFarmData& farms = root();
    log("Generate Standard Farm");
    int year = 0;
    int month = 0;
    int day = 0;
    // Only the year is used; the month and day are there because DecodeDate fills all three.
    DecodeDate(Now(), year, month, day);
    TFarm& farm = *farms.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, items[static_cast<std::size_t>(index)].System,
                                      items[static_cast<std::size_t>(index)].Dry, year);
}

void TMainCommands::itmFlattenCoverClick() {
    const std::optional<std::string> text =
        m_host.InputBox("Flatten Cover", "Target year-round cover:", "2250");
    // No value means the box was cancelled, which is different from an empty text: that goes on to
    // the conversion below and fails there.
    if (!text) return;
    log("Flatten Cover");
    double cover = 0;
    // Kept as the command always behaved: a text that is no number raises the conversion
    // error to the window's handler, and nothing changes.
    if (!TryStrToFloat(*text, cover, CurrentFormat().DecimalSeparator))
        throw ConvertError("'" + *text + "' is not a valid floating point value");
    // Looked up after the text is converted, so a bad number is reported even when no farm is
    // open.
    TFarm* const farm = root().Current();
    if (!farm) return;
    TFarmGenerator().FlattenCoverTo(*farm, static_cast<float>(cover));
}

void TMainCommands::itmFieldaysClick() {
    TFarmData& farms = root();
    m_host.TidyUpShownView();
    // Every farm is about to be closed, so unsaved changes are offered for saving first, and a
    // cancel leaves them all open.
    if (!m_host.Filer().SaveChangesFirst(false)) return;
    farms.CloseAll();
    log("Fieldays");
    m_host.ShowFieldays();
}

// Sets the stored update time back to zero and fetches nothing itself. Without a current farm it
// does nothing.
void TMainCommands::ResetPaddocks1Click() {
    if (TFarm* const farm = root().Current()) farm->Cloud().SetPaddocksUpdated(0.0);
}

void TMainCommands::ResetCovers1Click() {
    if (TFarm* const farm = root().Current()) farm->Cloud().SetCoversUpdated(0.0);
}

// Exports --------------------------------------------------------------------------------------

void TMainCommands::itmDataDumpClick() {
    TFarm* const farm = root().Current();
    if (!farm) return;
    // Checked before the log line, so a refused dump leaves only the message.
    if (!toolsDisplayIsTwelveMonths(*farm)) {
        NotifyHandler::Message("Select a 12-month view before running the Data Dump.");
        return;
    }
    log("Data Dump");
    // The dump takes the selection's plan, while the 12-month check above looked at the current
    // farm. Without a selected plan it stops before the dialog.
    TPlan* const plan = m_host.Selection().Plan();
    if (!plan) return;
    // The file is named after the farm that owns the selected plan, which need not be the current
    // one; the current farm's name is used if the plan has no owner.
    TFarm* const planFarm = plan->owningFarm();
    TFileDialogOptions options;
    options.Title = "Export to File";
    options.DefaultExt = "csv";
    options.Filter = "CSV file|*.csv";
    options.OverwritePrompt = true;
    options.FileName =
        SafeFileName((planFarm ? planFarm->Name() : farm->Name()) + " Data Dump.csv", true);
    const std::string fileName = m_host.Dialogs().Save(options);
    if (fileName.empty()) return;
    // The rows are gathered only once a file is chosen, so a cancelled dialog does no work.
    TDataDump dump;
    dump.TenDaily = false;
    dump.FillCSV(*plan);
    dump.WriteCSVToFile(fileName);
}

void TMainCommands::itmOverseerExportClick() {
    TFarm* const farm = root().Current();
    if (!farm) return;
    if (!toolsDisplayIsTwelveMonths(*farm)) {
        NotifyHandler::Message("Select a 12-month view before exporting to Overseer.");
        return;
    }
    // Freed only after the 12-month check, so a refused export keeps the earlier form. From here
    // on it is gone, even if no maker is registered.
    FOverseerExport.reset();
    log("Export to Overseer");
    const auto& maker = MainDialogs().OverseerExport;
    if (!maker) return;
    TSelection& selection = m_host.Selection();
    TPlan* plan = selection.Plan();
    // The root stands for all farms, so a plan held by the selection is not used then; the current
    // farm's working plan replaces it.
    if (!plan || selection.SelObject() == &root()) plan = farm->Plan();
    FOverseerExport = maker();
    FOverseerExport->SetPlan(plan);
    FOverseerExport->ShowModal();
}

// Needs neither an open farm nor a 12-month view. The form is owned by a local, so it is freed on
// return, unlike the single export's form, which is kept in FOverseerExport.
void TMainCommands::itmOverseerBulkExportClick() {
    log("Overseer bulk export");
    const auto& maker = MainDialogs().OverseerBulkExport;
    if (!maker) return;
    const std::unique_ptr<TOverseerBulkExportForm> form = maker();
    form->ShowModal();
}

}  // namespace verdane
