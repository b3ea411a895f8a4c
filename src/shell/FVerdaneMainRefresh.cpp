/*
 * Brings the window's buttons, menu entries, caption and side boxes into line with the open farms
 * and the tree's selection. SelectionChanged loads the page menu and then runs RefreshControls,
 * which sets the tool buttons, copies their state into the File menu and finishes with
 * RefreshStatusPanels and notifyMenus. Later steps overwrite earlier ones on the same button or
 * entry, so the numbered order matters. RefreshStatusPanels can also run alone; it keeps the
 * calendar it shows in m_calendarBoxCal.
 */
#include "Common/Calendar.h"
#include "Common/ProductInfo.h"
#include "Common/ProgramSwitches.h"
#include "Common/TypeCode.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "pasture/ModelPeriodListSet.h"
#include "shell/FVerdaneMain.h"
#include "shell/FrameTreeView.h"
#include "shell/MainCommands.h"
#include "shell/ShellSwitches.h"

namespace verdane {

namespace {

// The months of the farm's run range.
int refreshRunMonths(TFarm& farm) {
    return farm.FarmCal()->Run()->Count();
}

// A selection without a plan counts as unlocked, so such an object is limited only by its own
// CanDelete, CanRename and similar answers.
bool refreshPlanLocked(TSelection& selection) {
    TPlan* plan = selection.Plan();
    return plan && plan->Locked();
}

}  // namespace

void TfrmVerdaneDMain::SelectionChanged() {
    LoadMenuPanel();
    RefreshControls();
}

// The farms-only switch is set before the load so that the load runs under the current view mode;
// the host is told last, when the tree is filled.
void TfrmVerdaneDMain::LoadTreeView() {
    FTree->SetFarmsOnly(ViewMode() != TViewMode::Pro);
    FTree->Load();
    m_host->TreeLoaded();
}

// One pass in a fixed order: first states, then what the selection changes, then the File menu's
// copies, then the current farm's saving state. A new rule for a button has to go before the step
// that copies it or after the step that overwrites it.
void TfrmVerdaneDMain::RefreshControls() {
    TFarmData& root = *FarmData();
    TSelection& selection = FTree->Sel();
    const bool farmOpen = root.Farms().Count() > 0;
    const int farmCount = root.Farms().Count();
    const char code = selection.Code();
    const bool readOnlySession = ReadOnlySession();

    // 1. The boxes at the right and the reporting period.
    pnlButtonsRight.SetVisible(farmOpen);
    // The calendar box follows the selection in RefreshStatusPanels, the last step.
    TFarm* selectedFarm = selection.Farm();
    // 2. 3.
    pnlOffline.SetVisible(root.Cloud().Offline());
    MainMenu1.Item("mnuScenarios").Visible = true;
    // 4. Text size: "Smaller" and "Larger" stay as the constructor leaves them, disabled. The
    // pages' fixed layouts are drawn for the text size 8 and clip at a larger one.
    MainMenu1.Item("itmSmallerText").Enabled = false;
    MainMenu1.Item("itmLargerText").Enabled = false;
    // 5.
    MainMenu1.Item("itmCalculateNow").Visible = false;
    MainMenu1.Item("itmFileReopen").Enabled = VerdanePersist().Recent().Any();
    // 6. The tool buttons' first states.
    btnClose1.SetEnabled(farmOpen);
    btnCloseAll.SetEnabled(farmOpen);
    btnSave1.SetHint("Save");
    btnSave1.SetEnabled(false);
    btnSaveAll.SetHint("Save All");
    btnSaveAll.SetEnabled(false);
    // The caption and enabled state are set only in step 10; with neither a farm nor all farms
    // selected, this pass leaves both as they were.
    TMainMenuItem& saveAs = MainMenu1.Item("itmSaveAs");
    saveAs.Hint = "Save As...";
    // 7. The diagnostic commands.
    for (const char* name :
         {"itmBuildStandardFarm", "itmFlattenCover", "itmFieldays", "Divider12", "Divider17"})
        MainMenu1.Item(name).Visible = DiagnosticReports();
    // 8. The buttons for all farms or for one.
    const bool allFarms = code == TypeCode::AllFarms;
    // Exactly one button of each pair is visible afterwards, and step 11 relies on that to pick
    // the close button it copies.
    btnCloseAll.SetVisible(allFarms);
    btnSaveAll.SetVisible(allFarms);
    btnSave1.SetVisible(!allFarms);
    btnClose1.SetVisible(!allFarms);
    // 9.
    const int helpWidth = btnHelp1.Width();
    // The widths follow the help button: at a width of 30 the back panel gets 5 * 30 + 2 = 152 and
    // each front panel 60.
    pnlToolsBack.SetWidth(5 * helpWidth + 2);
    pnlToolsFront1.SetWidth(2 * helpWidth);
    pnlToolsFront2.SetWidth(2 * helpWidth);
    // 10. The selection's farm or all farms.
    if (selection.Exists()) {
        if (allFarms) {
            btnCloseAll.SetEnabled(true);
            btnSave1.SetHint("Save All");
            // btnSaveAll keeps this answer, while btnSave1 is set again in step 18 from the
            // current farm whenever a farm is open.
            const bool anyUnsaved = !root.AllSaved();
            btnSave1.SetEnabled(anyUnsaved);
            btnSaveAll.SetEnabled(anyUnsaved);
            saveAs.Caption = "Save As...";
            saveAs.Enabled = false;
        } else if (selectedFarm) {
            if (farmCount > 1) {
                btnClose1.SetHint("Close " + selectedFarm->Name());
                btnSave1.SetHint("Save " + selectedFarm->Name());
            }
            btnClose1.SetEnabled(true);
            btnSave1.SetEnabled(!selectedFarm->Saved());
            // Built from the hint set just above: with two farms open and "Hill" selected it reads
            // "Save Hill As...", with one farm the hint is still "Save" from step 6 and it reads
            // "Save As...".
            saveAs.Caption = btnSave1.Hint() + " As...";
            saveAs.Enabled = !readOnlySession;
        }
    }
    // 11. The File menu copies the buttons.
    TMainMenuItem& close = MainMenu1.Item("itmClose1");
    const TPanelButton& closeButton = btnCloseAll.Visible() ? btnCloseAll : btnClose1;
    close.Enabled = closeButton.Enabled();
    close.Caption = closeButton.Hint();
    close.ImageIndex = btnCloseAll.Visible() ? 19 : 18;
    TMainMenuItem& save = MainMenu1.Item("itmSave");
    save.Enabled = btnSave1.Enabled();
    save.Caption = btnSave1.Caption();
    // 12.
    TMainMenuItem& saveGroup = MainMenu1.Item("itmSaveGroup");
    // Hiding an entry does not stop a shortcut, because ShortCutTarget ignores visibility; the
    // enabled state is what holds the command back when fewer than two farms are open.
    saveGroup.Visible = false;
    saveGroup.Enabled = farmCount > 1;
    // 13. 14. Extend and drop, for one short-term farm.
    TMainMenuItem& extend = MainMenu1.Item("itmExtend");
    TMainMenuItem& dropFirst = MainMenu1.Item("itmDropFirstYear");
    TMainMenuItem& dropLast = MainMenu1.Item("itmDropLastYear");
    // All three start disabled, so a long-term farm, all farms or an empty selection leaves them
    // off.
    extend.Enabled = false;
    dropFirst.Enabled = false;
    dropLast.Enabled = false;
    if (selection.Exists() && !allFarms && selectedFarm && !selectedFarm->General().LongTerm()) {
        const int runMonths = refreshRunMonths(*selectedFarm);
        // The run stays between 12 and 60 months: at 12 only extending is offered, at 36 all three
        // commands, at 60 only dropping. The caption is renewed only while extending is possible.
        extend.Enabled = runMonths < 60;
        if (extend.Enabled) extend.Caption = ExtendOneYearCaption(runMonths);
        dropFirst.Enabled = runMonths > 12;
        dropLast.Enabled = runMonths > 12;
    }
    // 15. Undo.
    TUndoLog& undo = UndoLog();
    // Only ratified steps count here; with none left, the plain "Undo" replaces the message of an
    // earlier step.
    btnUndo1.SetEnabled(undo.RatifiedCount() > 0);
    if (btnUndo1.Enabled()) {
        btnUndo1.SetHint("Undo " + undo.LastRatifiedMessage());
        btnUndo1.SetShowHint(true);
    } else {
        btnUndo1.SetHint("Undo");
    }
    // 16.
    for (const char* name : {"itmClearUndo", "itmForceError", "itmNetPromoterScore"})
        MainMenu1.Item(name).Visible = true;
    refreshCommandItems();
    // 17. The object commands.
    MainMenu1.Item("itmRename").Enabled = false;
    if (TStoreObject* object = selection.SelObject()) {
        // A locked plan blocks all four commands, even where the object itself would allow them.
        const bool unlocked = !refreshPlanLocked(selection);
        MainMenu1.Item("itmDelete").Enabled = object->CanDelete() && unlocked;
        MainMenu1.Item("itmDuplicate").Enabled = object->CanDuplicate() && unlocked;
        MainMenu1.Item("itmRename").Enabled = object->CanRename() && unlocked;
        MainMenu1.Item("itmScale").Enabled = object->CanScale() && unlocked;
    }
    MainMenu1.Item("itmTouch").Visible = false;
    // 18. Saving the current farm.
    if (farmOpen) {
        // The current farm decides here, not the selected one, and its answer replaces what steps
        // 10 and 11 gave the button and the menu entry.
        TFarm* current = root.Current();
        const bool canSave = !readOnlySession && current && !current->Saved();
        btnSave1.SetEnabled(canSave);
        save.Enabled = canSave;
    }
    // 19. 20. The caption.
    std::string caption = TProductInfo::Name();
    // The file name appears only while a single farm is open; with two or more, or with an empty
    // file name, the caption goes on without it.
    if (farmCount == 1) {
        const std::string fileName = root.Farms().GetFarm(0)->FileName();
        if (!fileName.empty()) caption += " - " + fileName;
    }
    // Nothing else tells the user that the current farm cannot be saved: the caption and the
    // status bar say so.
    const TFarm* shownFarm = root.Current();
    const bool currentReadOnly = shownFarm && shownFarm->ReadOnly();
    if (currentReadOnly) caption += ReadOnlyMark;
    // " (Training)" or " (Offline)": how the session works with the cloud.
    caption += root.Cloud().Connect().Suffix();
    StatusBar1.SetCaption(currentReadOnly ? ReadOnlyStatus : "");
    StatusBar1.SetVisible(currentReadOnly);
    m_caption = caption;
    m_host->SetCaption(caption);
    pnlLeft.SetVisible(true);
    Splitter1.SetVisible(true);
    // The splitter sits on the panel's right edge: a panel at 0 with a width of 200 puts it at
    // 200.
    Splitter1.SetLeft(pnlLeft.Left() + pnlLeft.Width());
    m_host->SetApplicationTitle(caption);
    // 21.
    RefreshStatusPanels();
    // Comes last, so that whoever is notified finds the menu entries in their final state.
    notifyMenus();
}

// Three cases, the first two leaving early: no farm open, all farms selected, and anything else.
// Each stores m_calendarBoxCal before it tells the host, so the field and the notice always agree.
void TfrmVerdaneDMain::RefreshStatusPanels() {
    TFarmData& root = *FarmData();
    TSelection& selection = FTree->Sel();
    const int farmCount = root.Farms().Count();

    pnlStatusBox.SetVisible(true);
    pnlCalendarBox.SetVisible(true);
    if (farmCount == 0) {
        pnlAlignYears.SetVisible(false);
        pnlTermLabel1.SetVisible(false);
        pnlTermLabel2.SetVisible(false);
        pnlStatusBox.SetVisible(false);
        // Drops the pointer so that the box does not go on showing the calendar of a farm that has
        // been closed.
        m_calendarBoxCal = nullptr;
        m_host->CalendarBoxChanged(nullptr);
        return;
    }
    if (selection.Code() == TypeCode::AllFarms) {
        pnlAlignYears.SetVisible(farmCount > 1);
        pnlTermLabel1.SetVisible(false);
        pnlTermLabel2.SetVisible(false);
        pnlStatusBox.SetVisible(false);
        // No single farm is selected here, so the box shows the calendar of the farm data itself.
        m_calendarBoxCal = &root.Cal();
        m_host->CalendarBoxChanged(m_calendarBoxCal);
        pnlButtonsRight.CalcSize();
        return;
    }
    if (pnlStatusBox.Visible()) {
        // Both items are switched off first; without a current farm they stay off, and the host is
        // still told to redraw.
        FStatusBox.Farm().SetActive(false);
        FStatusBox.TheUnit().SetActive(false);
        if (TFarm* current = root.Current()) {
            TStatusItem& farmItem = FStatusBox.Farm();
            farmItem.SetActive(true);
            TModelPeriodList& results = current->Plan()->ModelPeriods().AllUnits();
            farmItem.SetIntact(results.Intact());
            // Feasibility is read only from intact results; otherwise the item keeps its earlier
            // value, with Intact set to false.
            if (results.Intact()) farmItem.SetFeasible(results.Display().Feasible());
        }
        m_host->StatusBoxChanged();
    }
    m_calendarBoxCal = selection.Cal();
    m_host->CalendarBoxChanged(m_calendarBoxCal);
    pnlTermLabel1.SetVisible(true);
    pnlTermLabel2.SetVisible(true);
    if (TFarm* current = root.Current())
        pnlTermLabel1.SetCaption(current->General().LongTermAsString1());
    // Hidden first and shown again only for an unstable mob; the cast gives null for a missing
    // object or one of another type, which leaves the panel hidden.
    pnlUnstableMob.SetVisible(false);
    if (selection.Code() == TypeCode::Mob)
        if (auto* mob = dynamic_cast<TMob*>(selection.SelObject()); mob && mob->DisplayUnstable())
            pnlUnstableMob.SetVisible(true);
}

}  // namespace verdane
