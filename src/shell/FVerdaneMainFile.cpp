/*
 * Runs the window's file commands, handing the file work to FFiler and then bringing the tree and
 * controls into line with the result. New, open and reopen first clear the view forms, then reload
 * the tree from the shared farm data. FileSave and FileSaveAs call TidyUp on the current display,
 * if there is one, before a farm is written. The group saves do nothing unless at least two farms
 * are open.
 */
#include "Common/PersistList.h"
#include "Common/TypeCode.h"
#include "Common/UndoObject.h"
#include "Common/ValueLists.h"
#include "Common/VerdanePersist.h"
#include "farm/ActionLog.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/General.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "platform/notify/WaitCursor.h"
#include "shell/FVerdaneMain.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameTreeView.h"
#include "shell/ShellSwitches.h"
#include "shell/UFiler.h"

namespace verdane {

namespace {

constexpr char16_t FileFarmCode = u'F';
constexpr float NewFarmInitialCover = 2000.0f;

// The pointer is dereferenced directly, so the farm data must exist before a command here runs.
TFarmData& fileRoot() {
    return *FarmData();
}

void fileLog(const std::string& text) {
    fileRoot().ActionLog().LogToFile(text);
}

bool fileAnyFarm() {
    return fileRoot().Farms().Count() > 0;
}

}  // namespace

// The selection is emptied before New runs, so a false result leaves nothing selected and the tree
// not reloaded.
void TfrmVerdaneDMain::FileNew() {
    m_host->ClearViewForms();
    FTree->Sel().SetSelUnit(-1);
    FTree->Sel().Clear();
    if (!FFiler->New(true, false, 0, 0)) return;
    TFarm* farm = fileRoot().Current();
    farm->General().SetLongTerm(false);
    TPastoralBlockList& blocks = farm->Plan()->Blocks().PastoralList();
    if (blocks.PastoralCount() > 0) {
        // Paddocks made later, when the block gets its area, start at the cover too.
        TPaddockData& paddocks = blocks.GetPastoralBlock(0)->Paddocks();
        paddocks.SetDefaultCover(NewFarmInitialCover);
        paddocks.List().SetInitialCover(NewFarmInitialCover);
    }
    FTree->Sel().SetSelObject(farm);
    FTree->LastView().GetByCode(FileFarmCode).Clear();
    LoadTreeView();
    RefreshControls();
}

// The name of the menu entry or button picks the route into the filer; a name not listed here
// falls through to Open.
void TfrmVerdaneDMain::FileOpen(const std::string& senderName) {
    m_host->ClearViewForms();
    FTree->Sel().Clear();
    if (senderName == "itmOpenLocal") {
        fileLog("Open Local");
        FFiler->OpenLocal(false);
    } else if (senderName == "itmOpen" || senderName == "btnOpen1" ||
               senderName == "itmAddExisting") {
        fileLog("Open File");
        FFiler->Add();
    } else if (senderName.empty()) {
        FFiler->InitialOpen();
    } else {
        FFiler->Open();
    }
    LoadTreeView();
    // Farms that bring newly imported paddocks or covers open in the feed-wedge mode.
    farms::TFarmList& farms = fileRoot().Farms();
    // Walks all the farms, not just the new ones; the flags tell which have imports still to be
    // shown.
    for (int i = 0; i < farms.Count(); ++i) {
        TImportFlags& flags = farms.GetFarm(i)->Plan()->ImportFlags();
        if (!flags.Paddocks && !flags.Covers) continue;
        SetViewMode(TViewMode::Wedge);
        barMode.SetItemIndex(0);
        // Covers win when both flags are set. If several farms are flagged, the value set for the
        // last one stays.
        FTree->LastView().GetByCode(FileFarmCode).SetValue(flags.Covers ? "Covers" : "Land");
        // Clearing the farm's own flags keeps the next open from switching the view again.
        flags.Clear();
    }
    RefreshControls();
}

void TfrmVerdaneDMain::FileReopen(const TMainMenuItem& sender) {
    fileLog("Reopen File");
    m_host->ClearViewForms();
    {
        // The guard lives only for this block, so it has ended, early return included, before the
        // tree is reloaded.
        const SuspendGuard suspended(fileRoot());
        const std::vector<TMainMenuItem>& items = MainMenu1.Item("itmFileReopen").Items;
        int position = -1;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].Name == sender.Name) position = static_cast<int>(i);
        if (position < 0) return;
        // The menu runs in the opposite order to the stored list: with 5 recent files, menu
        // position 0 becomes index 4 and position 4 becomes index 0.
        FFiler->Reopen(VerdanePersist().Recent().Count() - position - 1, sender.Tag);
    }
    const WaitCursor busy;
    if (TFarm* current = fileRoot().Current()) {
        FTree->Sel().SetSelUnit(-1);
        FTree->Sel().SetSelObject(current);
        FTree->LastView().GetByCode(FileFarmCode).Clear();
        LoadTreeView();
        RefreshControls();
    }
}

void TfrmVerdaneDMain::FileSave() {
    if (!fileAnyFarm()) return;
    if (TFrameDisplay* view = frameDisplay()) view->TidyUp();
    fileLog("File Save");
    TSelection& selection = FTree->Sel();
    // With the all-farms node selected each farm is saved in turn; otherwise just the current one,
    // and nothing when no selection exists.
    if (selection.Code() == TypeCode::AllFarms) {
        farms::TFarmList& farms = fileRoot().Farms();
        for (int i = 0; i < farms.Count(); ++i) FFiler->Save(farms.GetFarm(i));
    } else if (selection.Exists()) {
        FFiler->Save(fileRoot().Current());
    }
    RefreshControls();
}

void TfrmVerdaneDMain::FileSaveAs(const std::string& senderName) {
    if (!fileAnyFarm()) return;
    if (TFrameDisplay* view = frameDisplay()) view->TidyUp();
    fileLog("File Save As");
    TFarm* current = fileRoot().Current();
    // Read before saving, because the answer decides afterwards whether the tree must be reloaded.
    const bool wasReadOnly = current && current->ReadOnly();
    if (senderName == "itmSaveLocal" || senderName == "itmSaveLocal2")
        FFiler->SaveAsLocal(current, false);
    else
        FFiler->SaveAs(current);
    RefreshControls();
    if (wasReadOnly) LoadTreeView();
}

void TfrmVerdaneDMain::FileSaveGroupIndex() {
    if (fileRoot().Farms().Count() <= 1) return;
    FFiler->SaveGroupIndex();
    RefreshControls();
}

void TfrmVerdaneDMain::FileSaveGroupFile() {
    if (fileRoot().Farms().Count() <= 1) return;
    FFiler->SaveGroupFile();
    RefreshControls();
}

void TfrmVerdaneDMain::FileExit() {
    fileLog("File/Exit");
    m_host->CloseWindow();
}

// The filer's answer about unsaved changes is passed back as the result of the close query.
bool TfrmVerdaneDMain::FormCloseQuery() {
    return FFiler->SaveChangesFirst(false);
}

}  // namespace verdane
