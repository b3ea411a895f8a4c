#pragma once

#include "controls/model/PanelButton.h"
#include "screens/24-production/NoteLines.h"
#include "shell/FrameReport.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class Canvas;
class RAdudIvaruv;
class TCalendar;
class TFarm;
class TMonthlyReport;
class TNoteList;
class TPlan;
class TReportCell;
class TReportCellDraw;
class TReportCellID;

// One entry of a month picker: the month's short caption and its code.
struct TMonthPickerEntry {
    std::string Caption;
    std::int32_t Code = 0;
};

// The monthly management report of a plan: the report being prepared (refilled from the model
// at every refresh, editable) or an archived copy (read-only, shown as stored). The selected
// object is the report. Eight sub-pages: the general memos, the six section grids and the
// notes; the header strip holds the month pickers and the archive panel. The screen owns its
// grids, buttons and picker entries; the report, its plan and farm belong to the farm. It writes
// no undo-log entry of its own: it is editable, so the window's page-level entry and snapshot
// cover what it changes. The sub-page shown is remembered for the process.
class TFrameMonthlyReport : public TFrameReport {
public:
    static constexpr int PageCount = 8;

    TFrameMonthlyReport();
    ~TFrameMonthlyReport() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    bool IsHarrowby() const { return FIsHarrowby; }
    void SetIsHarrowby(bool value) { FIsHarrowby = value; }
    TMonthlyReport* Data() const { return FData; }
    TPlan* Plan() const { return FPlan; }
    std::int32_t SelPage() const { return FSelPage; }

    // The grids: the general memos, the six sections, and the empty grid that opens a print item.
    RAdudIvaruv& rptGeneral() const { return *m_general; }
    RAdudIvaruv& rptReconciliation() const { return *m_reconciliation; }
    RAdudIvaruv& rptLand() const { return *m_land; }
    RAdudIvaruv& rptLivestock() const { return *m_livestock; }
    RAdudIvaruv& rptFeeding() const { return *m_feeding; }
    RAdudIvaruv& rptSupplements() const { return *m_supplements; }
    RAdudIvaruv& rptTransactions() const { return *m_transactions; }
    RAdudIvaruv& rptHeader() const { return *m_header; }
    // The grid of a section sub-page (1 to 6), the general grid for 0; null for the notes.
    RAdudIvaruv* PageGrid(int page) const;

    // The sub-page buttons in page order ("General" ... "Notes") and the memo buttons.
    TPanelButton& PageButton(int page) { return m_pageButtons[static_cast<std::size_t>(page)]; }
    TPanelButton& btnAdd() { return FBtnAdd; }
    TPanelButton& btnDelete() { return FBtnDelete; }
    TPanelButton& btnEdit() { return FBtnEdit; }
    // Exactly the panel of the shown sub-page is visible.
    bool PageVisible(int page) const { return page == FSelPage; }

    // The header strip and the notes as the widget shows them.
    const std::vector<TMonthPickerEntry>& MonthEntries() const { return m_monthEntries; }
    int Month1Index() const { return m_month1Index; }
    int Month2Index() const { return m_month2Index; }
    // The user's choice in a picker (-1 for none); cbxMonthChange then applies both.
    void SetMonth1Index(int index) { m_month1Index = index; }
    void SetMonth2Index(int index) { m_month2Index = index; }
    bool MonthsReadOnly() const { return m_isMonthsReadOnly; }
    bool NotesReadOnly() const { return m_isMonthsReadOnly; }
    TColor NotesColor() const;
    const std::string& NotesText() const { return m_notesText; }
    bool ArchiveVisible() const { return m_isArchiveVisible; }
    TColor HeaderStripColor() const;

    // The canvas the memos wrap on outside a paint; headless a fixed-pitch recording canvas.
    // The widget gives one measuring the screen's fonts; null puts the headless one back.
    void SetLayoutCanvas(Canvas* canvas);

    void Refresh() override;
    void RefreshColor() override;
    // The report's memos let go of the screen's canvas before the report changes or the screen
    // goes.
    void TidyUp() override;
    // The base's Plot and Table buttons: the general page or the reconciliation.
    void SubButtonClick() override;
    void SubButtonClick(TPanelButton& Sender);
    void ShowPage();

    // The report as one document: the seven section grids in page order, then the notes laid
    // out as lines of FairReport. The logo is left off what the report queues.
    void AddToPrintQueue(bool ANewItem) override;
    // The shown sub-page's grid, or the notes when they are not empty.
    void CopyImageToClipboard() override;
    // The shown sub-page's grid as text, or the notes when they are not empty.
    void CopyTextToClipboard() override;
    // Each section with its caption and an empty line, then the notes when not empty.
    void ExportToFile(std::ostream& F, bool DataOnly) override;
    // The base export, its file name and headings without the object's name.
    void itmExportClick() override;
    // The note at ANoteIndex of the scratch notes (all when negative) into the lines of
    // FairReport, wrapped to AWidth; nothing while a layout runs.
    void LayoutNotes(int AWidth, int ANoteIndex);
    const std::vector<TNoteLine>& NoteLines() const { return FLines; }
    // The report's notes as the one note of the scratch list (none when empty); the width the
    // notes wrap to.
    void RefillNotes();
    int NotesWrapWidth();
    void NotesGetCell(RAdudIvaruv& Sender, TReportCell& Cell);

    void cbxMonthChange();
    void pnlArchiveClick();
    void Memo1Change(const std::string& text);
    void btnAddClick();
    void btnEditClick();
    void btnDeleteClick();
    void GeneralDblClick();

    // The general grid's cells; the Value header measures the column for the memo lines.
    void GeneralGetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GeneralDrawHeaderCell(RAdudIvaruv& Sender, TReportCellDraw& Cell);
    void GeneralGetCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GeneralGetTotalCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GeneralEnterCell(RAdudIvaruv& Sender, TReportCellID& Cell);

    // After a refresh or a change of sub-page: the widget shows the state again.
    std::function<void()> OnStateChanged;

    // Where the memo editor opens, in screen pixels; the widget sets it from the mouse.
    int EditorLeft = 0;
    int EditorTop = 0;

protected:
    bool FIsHarrowby = false;

private:
    void setUpGrids();
    void enableMemoButtons();
    void fillPickers();
    // The general grid's rows follow the memos' lines.
    void generalLinesChanged();
    // Sets the section's width and refreshes once when the line count changed on screen.
    void generalMeasured(int width, bool onScreen);

    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    TCalendar* FCal = nullptr;
    std::vector<TNoteLine> FLines;
    std::unique_ptr<TNoteList> FNotes;
    bool FRepaginating = false;
    TMonthlyReport* FData = nullptr;
    std::unique_ptr<RAdudIvaruv> m_header;
    std::int32_t FSelPage = 0;

    std::unique_ptr<RAdudIvaruv> m_general;
    std::unique_ptr<RAdudIvaruv> m_reconciliation;
    std::unique_ptr<RAdudIvaruv> m_land;
    std::unique_ptr<RAdudIvaruv> m_livestock;
    std::unique_ptr<RAdudIvaruv> m_feeding;
    std::unique_ptr<RAdudIvaruv> m_supplements;
    std::unique_ptr<RAdudIvaruv> m_transactions;
    std::array<TPanelButton, PageCount> m_pageButtons;
    TPanelButton FBtnAdd;
    TPanelButton FBtnDelete;
    TPanelButton FBtnEdit;
    std::unique_ptr<Canvas> m_ownLayoutCanvas;
    Canvas* m_layoutCanvas = nullptr;
    std::vector<TMonthPickerEntry> m_monthEntries;
    int m_month1Index = -1;
    int m_month2Index = -1;
    bool m_isMonthsReadOnly = false;
    bool m_isArchiveVisible = false;
    std::string m_notesText;
    std::string m_dollarSign = "$";
    bool m_isRemeasuring = false;

    // The sub-heading of printed and copied sections: the farm's name, ", " and the caption.
    std::string outputSubCaption() const;
};

// The same screen for the monitoring page set: memos can be neither added, deleted nor renamed.
class TFrameMonthlyReport1 : public TFrameMonthlyReport {
public:
    TFrameMonthlyReport1();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

// The sub-page the next report screen opens on (0 to 7); a screen writes its own back as it goes.
std::int32_t& MonthlyReportRememberedPage();

}  // namespace verdane
