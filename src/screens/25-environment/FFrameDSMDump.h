#pragma once

#include "shell/FrameReport.h"

#include <array>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace verdane {

class TDSMData;
class TFarm;
class TPlan;
class TReportCell;

// The dialogs the DSM report opens. The window program registers its confirmation form; without
// a registration the confirmation counts as cancelled.
class DSMDumpDialogs {
public:
    virtual ~DSMDumpDialogs() = default;
    // The confirmation of the farm's codes, season and (with includeMonth) month, run modally:
    // the proposed export file name after OK, nothing after Cancel.
    virtual std::optional<std::string> ConfirmDSM(TFarm& farm, bool includeMonth) = 0;
};
DSMDumpDialogs* RegisteredDSMDumpDialogs();
class DSMDumpDialogsScope {
public:
    explicit DSMDumpDialogsScope(DSMDumpDialogs& dialogs);
    ~DSMDumpDialogsScope();
    DSMDumpDialogsScope(const DSMDumpDialogsScope&) = delete;
    DSMDumpDialogsScope& operator=(const DSMDumpDialogsScope&) = delete;

private:
    DSMDumpDialogs* m_previous;
};

// The page "dsm report": the dairy data-export table of one plan (a farm shows its working
// plan), its eight groups one at a time on screen, all of them in every export. Writes the table
// to the "F" and "O" export files and to a text file, all three with the same bytes: Windows-1252
// lines ended by CR LF. The group shown is kept for the next DSM report while the program runs.
class TFrameDSMDump : public TFrameReport {
public:
    static constexpr int GroupCount = 8;
    // The group buttons' captions, by group.
    static constexpr std::array<const char*, GroupCount> GroupButtonCaptions = {
        "Header", "Milking Cows", "Dry Cows", "Yearlings", "Calves", "Pasture", "Farm", "General"};
    static constexpr const char* itmExportToTxtCaption = "Export to TXT...";
    static constexpr const char* itmExportToTXT1Caption = "Export to TXT ...";
    static constexpr const char* itmExportFFileCaption = "Export to \"F\" File...";
    static constexpr const char* itmExportOFileCaption = "Export to \"O\" File...";

    TFrameDSMDump();
    // Keeps the group shown for the next DSM report.
    ~TFrameDSMDump() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TDSMData& Data() const { return *FData; }

    // The group whose button is down.
    int SelectedGroup() const { return FSelectedGroup; }
    // The user pressed the button of a group: it goes down, then SubButtonClick.
    void ClickGroupButton(int group);

    void Refresh() override;
    // The grid shows the group of the button down; the data is not refilled.
    void SubButtonClick() override;
    // The cell of a group's data band, on screen and in every export.
    void GetDataCell(int group, TReportCell& Cell);
    // No footnote, caption or footer: every group's lines, Windows-1252, quotes kept as typed.
    void ExportToFile(std::ostream& F, bool DataOnly) override;
    // The "F" file (with the month) or the "O" file, after the confirmation and the save dialog.
    void itmExportCustom(bool FFile);
    // The inherited export as a ".txt" file.
    void itmExportToTxtClick();

private:
    // A print-menu entry whose failure shows through the host.
    void addDSMCommand(const char* caption, std::function<void()> command);

    TPlan* FPlan = nullptr;
    std::unique_ptr<TDSMData> FData;
    int FSelectedGroup = 0;
};

}  // namespace verdane
