/*
 * Answers changes in the farm data and carries out the clipboard, conversion and import commands.
 * FarmDataChanged redoes the tree, controls, page and view forms, while FarmStatusChanged touches
 * only the status panels. bindRunningCommands ties the commands to their menu entries. Several
 * methods go through m_viewsPart, which bindViewCommands creates before it calls
 * bindRunningCommands.
 */
#include "Common/UndoLog.h"
#include "cloud/CloudModel.h"
#include "farm/ActionLog.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "grid/PrintQueue.h"
#include "land/FeedWedge.h"
#include "platform/notify/Notify.h"
#include "platform/notify/WaitCursor.h"
#include "shell/FVerdaneMain.h"
#include "shell/FVerdaneMainViewsPart.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameMenuPanel.h"
#include "shell/FrameTreeView.h"
#include "shell/MainDialogs.h"
#include "shell/MainRunning.h"

namespace verdane {

void TfrmVerdaneDMain::FarmDataChanged() {
    TFarmData& root = *FarmData();
    ViewsPart& part = *m_viewsPart;
    // Changed data is no longer covered by an earlier backup, so the mark is dropped before
    // anything else.
    part.backups->SetBackedUp(false);
    const WaitCursor busy;
    if (root.None()) {
        // Clearing raises no selection change, and the page menu must still let go of the view
        // and the pages of the farms just closed.
        FTree->Sel().Clear();
        LoadMenuPanel();
    }
    // The tree goes first because RefreshControls reads its selection; the shown page and the view
    // forms follow.
    LoadTreeView();
    RefreshControls();
    if (TFrameDisplay* view = frameDisplay()) view->Refresh();
    FMenu->UpdateMenuCounts();
    part.host->refreshViewForms();
    printing::PrintQueue().Ready = true;
    part.host->takeFocus();
    // Runs over all open farms each time, since a newly opened one has no handler yet; assigning
    // again replaces the old handler and adds no second call. The handler holds this window, so it
    // must not be called once the window is gone.
    for (int i = 0; i < root.Farms().Count(); ++i)
        root.Farms().GetFarm(i)->Plan()->FeedWedge().OnDateChange = [this](TFeedWedge&) {
            WedgeDateChanged();
        };
}

void TfrmVerdaneDMain::FarmStatusChanged() {
    RefreshStatusPanels();
}

// Returns at once when the reporting period has not moved, which spares the window a needless
// rebuild.
void TfrmVerdaneDMain::CalendarChanged() {
    if (!ReportingPeriodMoved(*FarmData(), FTree->Sel())) return;
    RefreshControls();
    m_viewsPart->host->refreshViewForms();
    LoadMenuPanel();
}

TPlan* TfrmVerdaneDMain::CurrentPlan() {
    // The qualifier is needed: without it the name would find this method and not the free
    // function.
    return verdane::CurrentPlan(*FarmData(), FTree->Sel());
}

void TfrmVerdaneDMain::itmCutClick() {
    FarmData()->ActionLog().LogToFile("Cut");
    m_viewsPart->host->runClipboard(TClipboardCommand::Cut);
}

void TfrmVerdaneDMain::itmCopyClick() {
    FarmData()->ActionLog().LogToFile("Copy");
    m_viewsPart->host->runClipboard(TClipboardCommand::Copy);
}

void TfrmVerdaneDMain::itmPasteClick() {
    FarmData()->ActionLog().LogToFile("Paste");
    m_viewsPart->host->runClipboard(TClipboardCommand::Paste);
}

void TfrmVerdaneDMain::itmConvertClick() {
    TFarmData& root = *FarmData();
    TFarm* farm = root.Current();
    // Without a current farm there is nothing to convert, and no message appears.
    if (farm == nullptr) return;
    NotifyHandler::Message(ConvertFarmTerm(root, *farm, UndoLog()));
    // The refresh follows the conversion because the extend and drop commands depend on whether
    // the farm is long-term.
    LoadMenuPanel();
    RefreshControls();
}

void TfrmVerdaneDMain::ImportBrak() {
    TFarmData& root = *FarmData();
    root.ActionLog().LogToFile("Import from VDN");
    const auto& make = MainDialogs().ImportBrak;
    if (!make) return;
    make()->Execute();
    // The current farm is asked for after the dialog has run, so a farm that became current during
    // the import is the one whose units are checked.
    if (TFarm* farm = root.Current()) farm->Plan()->EnsureValidUnits();
}

void TfrmVerdaneDMain::ImportPaddocksAndCoversClick() {
    TFarm* farm = FarmData()->Current();
    TCloudModel* model = farm ? farm->Cloud().Model() : nullptr;
    // Covers both a missing farm and a farm without a cloud model.
    if (!model) return;
    model->NeedsUpdate = 1;
    model->UpdateFarmFromDadoRadeza(*farm);
}

void TfrmVerdaneDMain::bindRunningCommands() {
    // Item throws std::logic_error for an unknown name, so a misspelt entry shows up when the
    // commands are bound and not when the user clicks.
    const auto bind = [this](const std::string& name, void (TfrmVerdaneDMain::*command)()) {
        MainMenu1.Item(name).OnClick = [this, command](TMainMenuItem&) { (this->*command)(); };
    };
    bind("itmCut", &TfrmVerdaneDMain::itmCutClick);
    bind("itmCopy", &TfrmVerdaneDMain::itmCopyClick);
    bind("itmPaste", &TfrmVerdaneDMain::itmPasteClick);
    bind("itmConvert", &TfrmVerdaneDMain::itmConvertClick);
    // Without its dialog the item is disabled with the missing form's hint, also when the Tools
    // menu opens.
    bind("itmImport", &TfrmVerdaneDMain::ImportBrak);
    // The command stays bound all the same; the cleared Enabled flag is what keeps both the menu
    // and a shortcut from running it.
    if (!MainDialogs().ImportBrak) {
        TMainMenuItem& import = MainMenu1.Item("itmImport");
        import.Enabled = false;
        import.Hint = MissingFormHint(ImportDialogName);
    }
    bind("itmImportPaddocksAndCovers", &TfrmVerdaneDMain::ImportPaddocksAndCoversClick);
    MainMenu1.Item("itmPGFUpload").Visible = false;
    MainMenu1.Item("itmPGFDownload").Visible = false;
}

}  // namespace verdane
