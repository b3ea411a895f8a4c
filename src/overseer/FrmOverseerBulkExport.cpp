/*
 * Runs a bulk export as a wizard: page 0 picks a template, page 1 the folders, and each later page
 * holds one farm. Going forward, nextPage leaves the current page, which stores the folders or
 * saves the farm, then shows the next page and loads its farm. One project object and one farm
 * object are reused for all rows, so a row has to be saved before the next is loaded.
 */
#include "overseer/FrmOverseerBulkExport.h"

#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "overseer/FrameOverseerGrid.h"
#include "overseer/OverseerBulkExport.h"
#include "overseer/OverseerFile.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"

#include <filesystem>
#include <system_error>

namespace verdane {

namespace {

// Both names of one file, as far as the file system resolves them.
bool bulkIsSameFile(const std::string& first, const std::string& second) {
    // weakly_canonical accepts a path whose last parts do not exist yet, as with an output not
    // written so far. If either name cannot be resolved, the plain strings are compared instead.
    std::error_code error;
    const std::filesystem::path a = std::filesystem::weakly_canonical(first, error);
    if (error) return first == second;
    const std::filesystem::path b = std::filesystem::weakly_canonical(second, error);
    if (error) return first == second;
    return a == b;
}

}  // namespace

TfrmOverseerBulkExport::TfrmOverseerBulkExport()
    : FOverseer(std::make_unique<TOverseerBulkExport>()),
      FOverseerFile(std::make_unique<TOverseerFile>()),
      FVerdaneData(std::make_unique<TFarmData>(nullptr)),
      FGrid(std::make_unique<TFrameOverseerGrid>()) {
    // LoadRow dereferences Current() without a check, so the farm it loads into is added up front.
    FVerdaneData->AddFarm();
    FGrid->SetOverseerFile(FOverseerFile.get());
}

// Defined here, where the owned types are complete, because unique_ptr needs that to delete them.
TfrmOverseerBulkExport::~TfrmOverseerBulkExport() = default;

// Resets every control first, then applies the exceptions for the page, so nothing carries over
// from the page before. The grid stays hidden until nextPage has loaded a farm.
void TfrmOverseerBulkExport::ShowPage() {
    btnLoad.Enabled = false;
    btnNext.Caption = "Next >>";
    btnNext.Enabled = true;
    btnNext.Default = true;
    btnBack.Caption = "<< Back";
    btnBack.Enabled = true;
    btnBack.Default = false;
    pnlSelectVisible = false;
    GridVisible = false;
    lblRows.Visible = true;
    if (FPage == 0) {
        btnLoad.Enabled = true;
        btnBack.Enabled = false;
        btnNext.Enabled = false;
        lblRows.Visible = false;
    } else if (FPage == 1) {
        pnlSelectVisible = true;
        btnNext.Enabled = !FOverseer->VdnDir().empty() && !FOverseer->OvpDir().empty();
    } else {
        btnBack.Enabled = false;
        // Without pausing, both buttons stay disabled, so a click handled by ProcessMessages
        // cannot turn a page in mid-run.
        btnNext.Enabled = FOverseer->FPauseForEachFarm;
    }
}

// Page p holds row p - 2. With 3 rows, pages 2 to 4 save rows 0 to 2, and page 5 has nothing to
// save.
void TfrmOverseerBulkExport::LeavePage() {
    if (FPage == 1) {
        FOverseer->SetVdnDir(edtVdnDir);
        FOverseer->SetOvpDir(edtOvpDir);
        FOverseer->BuildRows();
    } else if (FPage >= 2 && FPage - 2 < FOverseer->RowCount()) {
        SaveRow(FPage - 2);
    }
}

void TfrmOverseerBulkExport::btnLoadClick() {
    const std::string fileName = OpenDialog1 ? OpenDialog1() : std::string();
    // A cancelled or unset dialog gives an empty name and changes nothing.
    if (fileName.empty()) return;
    FOverseer->FTemplateName = fileName;
    btnLoad.Enabled = false;
    btnBack.Enabled = false;
    btnNext.Enabled = false;
    pnlSelectVisible = true;
    edtShowDialogs = FOverseer->FPauseForEachFarm;
    edtVdnDir = FOverseer->VdnDir();
    edtOvpDir = FOverseer->OvpDir();
    FPage = 1;
    ShowPage();
}

void TfrmOverseerBulkExport::edtShowDialogsClick() {
    FOverseer->FPauseForEachFarm = edtShowDialogs;
}

void TfrmOverseerBulkExport::btnVdnDirClick() {
    const std::string folder = SelectFolder ? SelectFolder(FOverseer->VdnDir()) : std::string();
    if (folder.empty()) return;
    FOverseer->SetVdnDir(folder);
    edtVdnDir = FOverseer->VdnDir();
}

void TfrmOverseerBulkExport::btnOvpDirClick() {
    const std::string folder = SelectFolder ? SelectFolder(FOverseer->OvpDir()) : std::string();
    if (folder.empty()) return;
    FOverseer->SetOvpDir(folder);
    edtOvpDir = FOverseer->OvpDir();
}

void TfrmOverseerBulkExport::btnBackClick() {
    LeavePage();
    if (FPage > 0) --FPage;
    ShowPage();
}

void TfrmOverseerBulkExport::btnNextClick() {
    // Without pausing each farm's page is left at once, as if Next were pressed again.
    while (nextPage() && !FOverseer->FPauseForEachFarm) {
    }
}

// Returns true when a farm has been loaded but not yet saved; the save happens in LeavePage on the
// next call. If that save throws, FPage has not moved.
bool TfrmOverseerBulkExport::nextPage() {
    FormCaption = Caption;
    LeavePage();
    ++FPage;
    ShowPage();
    const int rows = FOverseer->RowCount();
    if (FPage == rows + 1) btnNext.Caption = "Close";
    // With no rows, leaving page 1 gives FPage 2, above 0 + 1, so the form closes at once and the
    // message follows.
    if (FPage > rows + 1) {
        if (OnClose) OnClose();
        if (rows == 0) NotifyHandler::Message(NoSourceFiles);
        return false;
    }
    if (FPage < 2) return false;
    const int r = FPage - 2;
    ProgressBar1.Visible = true;
    ProgressBar1.Max = rows;
    LoadRow(r);
    ProgressBar1.Position = FPage - 1;
    lblRows.Caption = "File " + std::to_string(FPage - 1) + " of " + std::to_string(rows);
    if (ProcessMessages) ProcessMessages();
    if (FOverseer->FPauseForEachFarm) {
        FormCaption = std::string(Caption) + " - " + FOverseer->Rows(r).VdnName();
        FGrid->SetOverseerFile(FOverseerFile.get());
        // The stock tabs depend on the loaded project, so they are rebuilt after LoadRow.
        FGrid->Prepare();
        GridVisible = true;
    }
    return true;
}

void TfrmOverseerBulkExport::LoadRow(int r) {
    const TBulkExportRow& row = FOverseer->Rows(r);
    // The template is loaded afresh for each row, before the plan is filled in.
    FOverseerFile->LoadFromFile(FOverseer->FTemplateName);
    TFarm& farm = *FVerdaneData->Current();
    farm.LoadFromFile(TOverseerBulkExport::InFolder(FOverseer->VdnDir(), row.VdnName()));
    FOverseerFile->UpdateFromVerdane(*farm.Plan());
}

void TfrmOverseerBulkExport::SaveRow(int r) {
    const std::string fileName =
        TOverseerBulkExport::InFolder(FOverseer->OvpDir(), FOverseer->Rows(r).OvpName());
    // Checked before writing, since overwriting the template would change the starting point of
    // every later row.
    if (bulkIsSameFile(fileName, FOverseer->FTemplateName))
        throw FileError(std::string(OutputIsTemplate) + fileName);
    FOverseerFile->SaveToFile(fileName);
}

// Exports one row without touching the page or the grid.
void TfrmOverseerBulkExport::ExportRow(int r) {
    LoadRow(r);
    SaveRow(r);
}

}  // namespace verdane
