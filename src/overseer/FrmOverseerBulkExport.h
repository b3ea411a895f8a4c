#pragma once

#include <functional>
#include <memory>
#include <string>

namespace verdane {

class TFarmData;
class TFrameOverseerGrid;
class TOverseerBulkExport;
class TOverseerFile;

// A control of the bulk export wizard as its state.
struct TBulkExportControl {
    std::string Caption;
    bool Enabled = true;
    bool Visible = true;
    bool Default = false;
};

struct TBulkExportProgress {
    bool Visible = false;
    int Max = 100;
    int Position = 0;
};

// The bulk export wizard's state: page 0 chooses the template, page 1 the folders, and pages 2
// on each show one farm file of the source folder, filled into a fresh copy of the template and
// saved to the output folder when the page is left. Without pausing for each farm one Next on
// the folder page runs every farm. Its Qt half shows the dialogs and closes. Owns the settings
// and rows, the project, the grid and a private root of open farms with the one farm each file
// is read into.
class TfrmOverseerBulkExport {
public:
    static constexpr const char* Caption = "Bulk Export to Overseer";
    static constexpr const char* Filter = "Overseer Files|*.ovp";
    static constexpr const char* DefaultExt = "ovp";
    static constexpr const char* NoSourceFiles = "No source files found.";
    static constexpr const char* OutputIsTemplate =
        "The output file would replace the Overseer template: ";

    TfrmOverseerBulkExport();
    ~TfrmOverseerBulkExport();
    TfrmOverseerBulkExport(const TfrmOverseerBulkExport&) = delete;
    TfrmOverseerBulkExport& operator=(const TfrmOverseerBulkExport&) = delete;

    TOverseerBulkExport& Overseer() const { return *FOverseer; }
    TOverseerFile& OverseerFile() const { return *FOverseerFile; }
    TFrameOverseerGrid& Grid() const { return *FGrid; }
    TFarmData& VerdaneData() const { return *FVerdaneData; }
    int Page() const { return FPage; }

    std::string FormCaption = Caption;
    TBulkExportControl btnLoad{"Load OVP Template File..."};
    TBulkExportControl btnBack{"Back", false};
    TBulkExportControl btnNext{"Next", false};
    // "(x Rows)" at design time, cleared at creation.
    TBulkExportControl lblRows{""};
    TBulkExportProgress ProgressBar1;
    bool pnlSelectVisible = false;
    bool GridVisible = false;
    std::string edtVdnDir;
    std::string edtOvpDir;
    bool edtShowDialogs = true;

    // The template's open dialog and the folder dialogs (starting at the folder given): the
    // choice, or empty when the user cancelled.
    std::function<std::string()> OpenDialog1;
    std::function<std::string(const std::string& folder)> SelectFolder;
    // Closes the wizard.
    std::function<void()> OnClose;
    // Lets the window repaint between farms.
    std::function<void()> ProcessMessages;

    void btnLoadClick();
    void btnBackClick();
    void btnNextClick();
    void btnVdnDirClick();
    void btnOvpDirClick();
    // FPauseForEachFarm from the check box.
    void edtShowDialogsClick();

    // Reads the template afresh, reads row r's farm file into the private root's farm and fills
    // the project from its working plan.
    void LoadRow(int r);
    // Writes the project to the output folder under row r's project name, replacing a file of
    // that name; a name that is the template's own file is refused with a message.
    void SaveRow(int r);
    // LoadRow, then SaveRow.
    void ExportRow(int r);

private:
    void ShowPage();
    void LeavePage();
    // The page after the current one; false when the wizard closed.
    bool nextPage();

    std::unique_ptr<TOverseerBulkExport> FOverseer;
    std::unique_ptr<TOverseerFile> FOverseerFile;
    std::unique_ptr<TFarmData> FVerdaneData;
    std::unique_ptr<TFrameOverseerGrid> FGrid;
    int FPage = 0;
};

}  // namespace verdane
