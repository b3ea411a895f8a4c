/*
 * Shows a management report for a range of months on eight sub-pages, and prints, copies and
 * exports it. Refresh finds the report, plan, farm and calendar behind the selected object,
 * recalculates the report if it is the current one and sizes the grids, whose callbacks then read
 * the report through FData. Seven pages have grids of their own; the notes use the frame's own
 * grid, which RefillNotes and LayoutNotes fill just before output. Memo changes go through
 * generalLinesChanged, so that the grid keeps as many rows as the report has wrapped lines. FData
 * is null when the selection has no usable report, and the page is then left empty.
 */
#include "screens/24-production/FrameMonthlyReport.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/UndoObject.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/Notes.h"
#include "farm/Plan.h"
#include "grid/PrintQueue.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/Picture.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/ProcessState.h"
#include "reports/MonthlyReport.h"
#include "reports/MonthlyReportData.h"
#include "reports/MonthlyReportEvents.h"
#include "reports/MonthlyReportFeeding.h"
#include "reports/MonthlyReportGeneral.h"
#include "reports/MonthlyReportLand.h"
#include "reports/MonthlyReportLivestock.h"
#include "reports/MonthlyReportStockRec.h"
#include "reports/MonthlyReportSupp.h"
#include "screens/17-dialogs/FEditNote.h"
#include "screens/24-production/MonthlyReportGrids.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <filesystem>
#include <system_error>

namespace verdane {

const TFrameDisplayClass& TFrameMonthlyReport::Class() {
    return DeclareFrameDisplayClass<TFrameMonthlyReport>(
        "TFrameMonthlyReport", TFrameReport::Class(), {"Monthly Report", "monthly"});
}

const TFrameDisplayClass& TFrameMonthlyReport1::Class() {
    return DeclareFrameDisplayClass<TFrameMonthlyReport1>("TFrameMonthlyReport1",
                                                          TFrameMonthlyReport::Class());
}

namespace {

// Written when a page closes and read when the next one opens.
std::int32_t g_monthlyReportPage = 0;

[[maybe_unused]] const bool monthlyReportPageReset =
    RegisterProcessStateReset("FrameMonthlyReport.SelPage", [] { g_monthlyReportPage = 0; });

// The index is the page number, and it must agree with the cases in PageGrid. Notes has to stay
// last, because loops over the section grids stop at PageCount - 1.
constexpr const char* MmrPageCaptions[TFrameMonthlyReport::PageCount] = {
    "General", "Reconciliation", "Land",         "Milkers",
    "Feeding", "Supplements",    "Transactions", "Notes"};
// A placeholder: Refresh replaces it with the number of rows each section of the report really
// has.
constexpr int MmrInitialRows = 16;
constexpr int MmrWidestColumn = 100;
constexpr int MmrWidestSectionColumn = 80;
constexpr double MmrValueWeight = 3.0;

// A section grid: one group, no paging, no border, read-only; its column-header band of
// headerRows rows and its data band of the initial rows.
void mmrSetUpGrid(RAdudIvaruv& grid, int headerRows, int cols, int widest) {
    grid.SetGroupCount(1);
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetBorder(false);
    grid.ReadOnly = true;
    grid.MaxColWidth = widest;
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.ColHeader().SetRowCount(headerRows);
    group.ColHeader().SetColCount(cols);
    group.Data().SetRowCount(MmrInitialRows);
    group.Data().SetColCount(cols);
    // A grid that needs totals has to ask for them after this call, as the general grid does for
    // its hint row.
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
}

// "mmm yy" of the month's first day; "mmm" alone with shortMonth.
std::string mmrMonthText(std::int32_t code, bool shortMonth) {
    return FormatDateTime(shortMonth ? "mmm" : "mmm yy", SubMonthStartDate(code, 0));
}

}  // namespace

// Returns a reference so that the destructor can store through it. The value is not checked here;
// the constructor does that before using it.
std::int32_t& MonthlyReportRememberedPage() {
    return g_monthlyReportPage;
}

// m_layoutCanvas is initialised from m_ownLayoutCanvas, which must therefore be declared before
// it: members are initialised in the order of their declaration, not of this list.
TFrameMonthlyReport::TFrameMonthlyReport()
    : FNotes(std::make_unique<TNoteList>(nullptr)),
      m_header(std::make_unique<RAdudIvaruv>()),
      m_general(std::make_unique<RAdudIvaruv>()),
      m_reconciliation(std::make_unique<RAdudIvaruv>()),
      m_land(std::make_unique<RAdudIvaruv>()),
      m_livestock(std::make_unique<RAdudIvaruv>()),
      m_feeding(std::make_unique<RAdudIvaruv>()),
      m_supplements(std::make_unique<RAdudIvaruv>()),
      m_transactions(std::make_unique<RAdudIvaruv>()),
      m_ownLayoutCanvas(std::make_unique<RecordingCanvas>()),
      m_layoutCanvas(m_ownLayoutCanvas.get()) {
    // The eight sub-page buttons stand for the base's Plot and Table pair.
    HideTabs = true;
    Editable = true;
    for (int page = 0; page < PageCount; ++page) {
        TPanelButton& button = PageButton(page);
        button.SetCaption(MmrPageCaptions[page]);
        button.SetRadioButton(true);
        button.OnClick = [this](TPanelButton& sender) { SubButtonClick(sender); };
    }
    FBtnAdd.SetCaption("Add Memo");
    FBtnAdd.SetHint("Add Row");
    FBtnAdd.OnClick = [this](TPanelButton&) { btnAddClick(); };
    FBtnDelete.SetCaption("Delete Memo");
    FBtnDelete.SetHint("Delete Row");
    FBtnDelete.OnClick = [this](TPanelButton&) { btnDeleteClick(); };
    FBtnEdit.SetCaption("Edit Memo");
    FBtnEdit.OnClick = [this](TPanelButton&) { btnEditClick(); };
    setUpGrids();
    FSelPage = MonthlyReportRememberedPage();
    // The remembered number can be set from outside through the reference, so one that is out of
    // range falls back to the first page.
    if (FSelPage < 0 || FSelPage >= PageCount) FSelPage = 0;
    ShowPage();
}

// The footer text sits in the shared print queue and not in this page, so it has to be cleared
// here or it would stay for later printing.
TFrameMonthlyReport::~TFrameMonthlyReport() {
    MonthlyReportRememberedPage() = FSelPage;
    printing::PrintQueue().PageFoot1.clear();
}

TFrameMonthlyReport1::TFrameMonthlyReport1() {
    SetIsHarrowby(true);
}

void TFrameMonthlyReport::setUpGrids() {
    RAdudIvaruv& general = *m_general;
    mmrSetUpGrid(general, 1, 2, MmrWidestColumn);
    // Undoes the read-only state that mmrSetUpGrid has just set, so the order of the two calls
    // matters.
    general.ReadOnly = false;
    RAdudIvaruvGroup& memos = general.GetGroups(0);
    memos.Data().SetRowCount(0);
    memos.Total().SetRowCount(1);
    memos.Total().SetColCount(2);
    memos.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GeneralGetHeaderCell(sender, cell);
    };
    // This handler does more than paint: it reports the width of the value column, from which the
    // memo lines are wrapped.
    memos.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        GeneralDrawHeaderCell(sender, cell);
    };
    memos.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GeneralGetCell(sender, cell);
    };
    memos.Data().OnEnterCell = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        GeneralEnterCell(sender, cell);
    };
    memos.Data().OnDblClick = [this](RAdudIvaruv&, TReportCellID&) { GeneralDblClick(); };
    memos.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GeneralGetTotalCell(sender, cell);
    };

    // Land, milkers and feeding have the same layout and differ only in grid, caption and cell
    // function, so one loop wires all three.
    struct ThirdsGrid {
        RAdudIvaruv* grid;
        const char* caption;
        void (*cell)(const TMonthlyReport&, TReportCell&);
    };
    const ThirdsGrid thirds[] = {{m_land.get(), "Land", &MonthlyReportLandCell},
                                 {m_livestock.get(), "Milkers", &MonthlyReportLivestockCell},
                                 {m_feeding.get(), "MA Mobs Feeding", &MonthlyReportFeedingCell}};
    for (const ThirdsGrid& entry : thirds) {
        mmrSetUpGrid(*entry.grid, 1, 4, MmrWidestColumn);
        RAdudIvaruvGroup& group = entry.grid->GetGroups(0);
        // The callbacks outlive this method and the table of entries. The caption and the function
        // pointer are therefore copied into them, where a captured reference to the entry would be
        // left dangling.
        const std::string caption = entry.caption;
        group.ColHeader().OnGetCell = [this, caption](RAdudIvaruv&, TReportCell& cell) {
            if (FData != nullptr) MonthlyReportThirdsHeaderCell(*FData, caption, cell);
        };
        auto* fill = entry.cell;
        group.Data().OnGetCell = [this, fill](RAdudIvaruv&, TReportCell& cell) {
            // A grid can ask for cells while no report is selected, so the callbacks test FData at
            // each call and do not capture the report itself.
            if (FData != nullptr) fill(*FData, cell);
        };
    }

    mmrSetUpGrid(*m_supplements, 1, 8, MmrWidestSectionColumn);
    RAdudIvaruvGroup& supps = m_supplements->GetGroups(0);
    supps.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        if (FData != nullptr) MonthlyReportSuppHeaderCell(cell);
    };
    supps.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        if (FData != nullptr) MonthlyReportSuppCell(*FData, cell);
    };

    mmrSetUpGrid(*m_reconciliation, 1, 9, MmrWidestSectionColumn);
    RAdudIvaruvGroup& rec = m_reconciliation->GetGroups(0);
    rec.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        if (FData != nullptr) MonthlyReportStockRecHeaderCell(cell);
    };
    rec.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        if (FData != nullptr) MonthlyReportStockRecCell(*FData, cell);
    };

    // This grid has no header rows. The dollar sign and the background colour are read at each
    // call, so a new context or palette shows at the next painting.
    mmrSetUpGrid(*m_transactions, 0, 7, MmrWidestSectionColumn);
    m_transactions->GetGroups(0).Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        if (FData != nullptr)
            MonthlyReportEventsCell(*FData, m_dollarSign, Palette().Background.Face(), cell);
    };

    mmrSetUpGrid(*m_header, 0, 1, MmrWidestColumn);
    m_header->GetGroups(0).Data().SetRowCount(0);

    // The frame's own grid serves the notes. It has one column and starts with no rows;
    // LayoutNotes sets the row count.
    RAdudIvaruv& notes = FairReport();
    notes.SetGroupCount(1);
    notes.SetPaging(TReportPaging::rpNone);
    notes.SetBorder(false);
    notes.MaxColWidth = MmrWidestColumn;
    notes.GetGroups(0).ColHeader().SetRowCount(0);
    notes.GetGroups(0).Data().SetColCount(1);
    notes.GetGroups(0).Data().SetRowCount(0);
    notes.GetGroups(0).Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        NotesGetCell(sender, cell);
    };
}

// Gives null for the notes page and for a number out of range. Callers either loop to PageCount -
// 1 or test for null and turn to the notes grid. The page keeps ownership of the grid.
RAdudIvaruv* TFrameMonthlyReport::PageGrid(int page) const {
    switch (page) {
        case 0:
            return m_general.get();
        case 1:
            return m_reconciliation.get();
        case 2:
            return m_land.get();
        case 3:
            return m_livestock.get();
        case 4:
            return m_feeding.get();
        case 5:
            return m_supplements.get();
        case 6:
            return m_transactions.get();
        default:
            return nullptr;
    }
}

TColor TFrameMonthlyReport::NotesColor() const {
    return m_isMonthsReadOnly ? clInputFill : clWhite;
}

TColor TFrameMonthlyReport::HeaderStripColor() const {
    return DarkenColor(clBtnFace, 5);
}

// The canvas must be taken from the report before the pointer is dropped: the page does not own
// the report, and its own layout canvas is destroyed with the page, so the report could be left
// holding a dead pointer.
void TFrameMonthlyReport::TidyUp() {
    if (FData != nullptr) FData->General().SetCanvas(nullptr);
    FData = nullptr;
}

// Null returns to the page's own canvas, so m_layoutCanvas always has something to measure with. A
// canvas passed in is not owned and must live until it is replaced here.
void TFrameMonthlyReport::SetLayoutCanvas(Canvas* canvas) {
    m_layoutCanvas = canvas != nullptr ? canvas : m_ownLayoutCanvas.get();
    if (FData != nullptr) FData->General().SetCanvas(m_layoutCanvas);
}

void TFrameMonthlyReport::ShowPage() {
    for (int page = 0; page < PageCount; ++page) PageButton(page).SetDown(page == FSelPage);
    // Memos can be changed only on the general page of the current report, so the buttons are
    // hidden for an archived one.
    const bool memoButtons = FData != nullptr && FSelPage == 0 && FData->IsCurrent();
    FBtnEdit.SetVisible(memoButtons);
    FBtnDelete.SetVisible(memoButtons);
    FBtnAdd.SetVisible(memoButtons);
    if (OnStateChanged) OnStateChanged();
}

// Answers the base frame's pair of buttons, which can choose only between the first two pages.
void TFrameMonthlyReport::SubButtonClick() {
    FSelPage = TableButtonDown() ? 1 : 0;
    ShowPage();
}

// Finds the page by comparing addresses, so the sender must be one of the page's own buttons.
// Another sender leaves the selection as it was.
void TFrameMonthlyReport::SubButtonClick(TPanelButton& Sender) {
    for (int page = 0; page < PageCount; ++page)
        if (&PageButton(page) == &Sender) FSelPage = page;
    ShowPage();
}

// FIsHarrowby blocks adding and deleting memos, while editing the selected one stays possible. A
// memo must also allow its own deletion. Has to run again whenever the selection or the report
// changes.
void TFrameMonthlyReport::enableMemoButtons() {
    FBtnAdd.SetEnabled(!FIsHarrowby);
    TMonthlyReportMemo* memo = FData != nullptr ? FData->General().SelMemo() : nullptr;
    FBtnDelete.SetEnabled(memo != nullptr && !FIsHarrowby && memo->CanDelete());
    FBtnEdit.SetEnabled(memo != nullptr);
}

// Needs FData and FCal, which Refresh has checked. An index stays -1 when the report's month is
// not in the display range, as can happen with an older report, and cbxMonthChange then keeps the
// month it has.
void TFrameMonthlyReport::fillPickers() {
    m_monthEntries.clear();
    m_month1Index = -1;
    m_month2Index = -1;
    const TMonthList& months = FCal->Display()->Months();
    for (int i = 0; i < months.Count(); ++i) {
        const TMonth& month = *months.GetMonth(i);
        m_monthEntries.push_back({month.ShortCaption(), month.Code()});
        if (month.Code() == FData->FirstMonth()) m_month1Index = i;
        if (month.Code() == FData->LastMonth()) m_month2Index = i;
    }
}

void TFrameMonthlyReport::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FData = dynamic_cast<TMonthlyReport*>(SelObject());
    FPlan = FData != nullptr ? GetParentPlan(FData) : nullptr;
    FFarm = FData != nullptr ? dynamic_cast<TFarm*>(FData->Farm()) : nullptr;
    FCal = FPlan != nullptr ? FPlan->Cal() : nullptr;
    // A report without a plan or calendar is treated as no report. After this line a test of FData
    // is enough to know that both are there.
    if (FPlan == nullptr || FCal == nullptr) FData = nullptr;
    ShowPage();
    if (FData == nullptr) {
        m_monthEntries.clear();
        m_month1Index = m_month2Index = -1;
        m_isArchiveVisible = false;
        m_notesText.clear();
        if (OnStateChanged) OnStateChanged();
        return;
    }
    m_dollarSign = FPlan->Context() != nullptr ? FPlan->Context()->DollarSign() : "$";
    enableMemoButtons();
    const bool current = FData->IsCurrent();
    // Only the current report is calculated again. An archived one keeps the figures stored with
    // it, even if the plan has changed since.
    if (current) FData->Fill(*FPlan);

    Title().SetPageName(FData->Caption() + " Management Report");
    Title().SetObjectName(FFarm != nullptr ? FFarm->NamePlusScenario() : std::string());
    Title().DateRange = mmrMonthText(FData->FirstMonth(), false);
    // A report for one month shows a single date, such as "Jun 21"; a longer one shows both ends,
    // as in "Jun 21 - Aug 21".
    if (FData->LastMonth() != FData->FirstMonth())
        Title().DateRange += " - " + mmrMonthText(FData->LastMonth(), false);
    setHeaderCaption(current ? "Create New Report" : FData->Header2());

    m_isMonthsReadOnly = !current;
    m_notesText = FData->Notes();
    m_isArchiveVisible = current;
    fillPickers();

    // The rows must be built before their count is read for the transactions grid below.
    FData->Events().BuildRows();
    for (RAdudIvaruv* grid : {m_land.get(), m_livestock.get(), m_feeding.get()}) {
        // The number of columns depends on the report, so the four columns from setUpGrids are
        // only a start. Header and data must get the same number.
        const int cols = FData->ColCount();
        grid->GetGroups(0).ColHeader().SetColCount(cols);
        grid->GetGroups(0).Data().SetColCount(cols);
    }
    m_land->GetGroups(0).Data().SetRowCount(FData->Land().RowCount());
    m_livestock->GetGroups(0).Data().SetRowCount(FData->Livestock().RowCount());
    m_feeding->GetGroups(0).Data().SetRowCount(FData->Feeding().RowCount());
    m_supplements->GetGroups(0).Data().SetRowCount(FData->Supps().Count());
    m_reconciliation->GetGroups(0).Data().SetRowCount(FData->StockRec().RowCount());
    m_transactions->GetGroups(0).Data().SetRowCount(FData->Events().RowCount());

    TMonthlyReportGeneral& general = FData->General();
    // Memo lines come from wrapping measured text, so the canvas has to be in place before
    // generalLinesChanged asks for the line count.
    general.SetCanvas(m_layoutCanvas);
    generalLinesChanged();
    // Removes rows left by an earlier print or copy. Until the next layout the text of the notes
    // is held in m_notesText.
    FairReport().GetGroups(0).Data().SetRowCount(0);

    for (int page = 0; page < PageCount - 1; ++page) PageGrid(page)->Invalidate();
    m_general->GetGroups(0).Data().ResetSpanInfo();
    if (OnStateChanged) OnStateChanged();
}

void TFrameMonthlyReport::RefreshColor() {
    TFrameReport::RefreshColor();
    const TColor face = Palette().Background.Face();
    for (int page = 0; page < PageCount - 1; ++page) {
        PageGrid(page)->BackColor1 = face;
        PageGrid(page)->BackColor2 = face;
    }
}

// Reads the two picker positions, writes the months to the report and rewords the matching memo
// before refreshing. An archived report is left untouched.
void TFrameMonthlyReport::cbxMonthChange() {
    if (FData == nullptr || FCal == nullptr || !FData->IsCurrent()) return;
    // Returns the month at a picker position, or the given code when the position is -1 or past
    // the end of the list.
    const auto codeAt = [this](int index, std::int32_t code) {
        return index >= 0 && index < static_cast<int>(m_monthEntries.size())
                   ? m_monthEntries[static_cast<std::size_t>(index)].Code
                   : code;
    };
    FData->SetCode1(codeAt(m_month1Index, FData->FirstMonth()));
    FData->SetCode2(codeAt(m_month2Index, FData->LastMonth()));
    // If the end lies before the start, the end moves. Choosing August as the start of a report
    // that ends in June gives August to August.
    if (FData->Code2() < FData->Code1()) FData->SetCode2(FData->Code1());
    const std::int32_t code1 = FData->FirstMonth();
    const std::int32_t code2 = FData->LastMonth();
    TMonthlyReportGeneral& general = FData->General();
    if (code1 == code2) {
        // The memo is renamed before its value is set, so the text goes into the existing memo
        // under its new key.
        general.RenameKey("Months", "Month");
        general.SetByKey("Month", mmrMonthText(code1, false));
    } else {
        general.RenameKey("Month", "Months");
        // The first year is dropped when both months share it: June to August 2021 gives "Jun -
        // Aug 21", while November 2021 to January 2022 gives "Nov 21 - Jan 22".
        const bool oneYear = MonthCodeYear(code1) == MonthCodeYear(code2);
        general.SetByKey("Months",
                         mmrMonthText(code1, oneYear) + " - " + mmrMonthText(code2, false));
    }
    Refresh();
}

void TFrameMonthlyReport::Memo1Change(const std::string& text) {
    if (FData == nullptr || !FData->IsCurrent()) return;
    {
        // The inner block ends the guard right after the notes are set, so the suppression does
        // not reach the lines that follow.
        const SuppressGuard quiet(*FData);
        FData->SetNotes(text);
    }
    // No refresh runs here, so the page's own copy of the text has to be updated by hand.
    m_notesText = text;
    printing::PrintQueue().Ready = true;
}

void TFrameMonthlyReport::pnlArchiveClick() {
    if (FData == nullptr || FPlan == nullptr || !FData->IsCurrent()) return;
    TMonthlyReportData& store = FPlan->MonthlyReports();
    // Archive is given the plan but not the report, so this makes sure that the report on the page
    // is the one the store holds as current.
    if (&store.Current() != FData) return;
    store.Archive(*FPlan);
    Refresh();
}

void TFrameMonthlyReport::btnAddClick() {
    if (FData == nullptr || !FData->IsCurrent() || FIsHarrowby) return;
    TMonthlyReportGeneral& general = FData->General();
    general.SetCanvas(m_layoutCanvas);
    // The new memo is selected because btnEditClick edits whichever memo is selected. Rows and
    // buttons are brought up to date before the editor opens.
    general.AddMemo()->SetSelected(true);
    generalLinesChanged();
    enableMemoButtons();
    btnEditClick();
}

// The editor works on copies of the key and content, and nothing reaches the memo unless it is
// closed with OK. The key can be changed only for a memo that could also be deleted.
void TFrameMonthlyReport::btnEditClick() {
    if (FData == nullptr || !FData->IsCurrent()) return;
    TMonthlyReportMemo* memo = FData->General().SelMemo();
    if (memo == nullptr) return;
    TfrmEditNote editor;
    editor.Key = memo->Key();
    editor.Content = memo->Content();
    editor.CanEditKey = memo->CanDelete() && !FIsHarrowby;
    editor.FontSize = VerdanePersist().ScreenText();
    editor.Left = EditorLeft;
    editor.Top = EditorTop;
    editor.ShowModal();
    if (!editor.OK()) return;
    memo->SetKey(editor.Key);
    memo->SetContent(editor.Content);
    // New content may wrap to another number of lines, so the rows are counted again.
    generalLinesChanged();
}

void TFrameMonthlyReport::btnDeleteClick() {
    if (FData == nullptr || !FData->IsCurrent() || FIsHarrowby) return;
    TMonthlyReportGeneral& general = FData->General();
    TMonthlyReportMemo* memo = general.SelMemo();
    // Tests the same conditions as the button state, because the method can be called while the
    // button is out of date.
    if (memo == nullptr || !memo->CanDelete()) return;
    general.DeleteItem(memo->Index());
    // Must come before generalLinesChanged, which sizes the grid from the line count.
    general.TouchLines();
    generalLinesChanged();
    enableMemoButtons();
}

// Makes the grid's rows equal to the report's lines. FData must not be null; the callers test it
// first. Spans are reset because each name cell covers the lines of its memo, and these may have
// moved.
void TFrameMonthlyReport::generalLinesChanged() {
    const int lines = FData->General().LineCount();
    RAdudIvaruvGroup& memos = m_general->GetGroups(0);
    memos.Data().SetRowCount(lines);
    // The hint row only under lines.
    memos.Total().SetRowCount(lines > 0 ? 1 : 0);
    memos.Data().ResetSpanInfo();
    m_general->Invalidate();
}

void TFrameMonthlyReport::GeneralDblClick() {
    if (FData != nullptr && FData->IsCurrent()) btnEditClick();
}

// ---- The general grid ----

void TFrameMonthlyReport::GeneralGetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    if (FData == nullptr) return;
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Alignment = TCellAlignment::caLeft;
    if (Cell.Col == 0) {
        Cell.SetText("Name");
    } else if (Cell.Col == 1) {
        Cell.SetText("Value");
        // The data and total cells use the same weight, which keeps the value column equally wide
        // in each band.
        Cell.ColWidth = MmrValueWeight;
        // Owner drawing is what brings this cell to GeneralDrawHeaderCell, where its width is
        // measured.
        Cell.OwnerDraw = true;
        Cell.Frame.Right.Shadow();
    }
}

// The width is passed on even when there is no canvas to paint on, so measuring does not depend on
// real painting.
void TFrameMonthlyReport::GeneralDrawHeaderCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    if (Cell.Canvas != nullptr) Cell.Draw();
    if (FData == nullptr || Cell.Col != 1) return;
    generalMeasured(Cell.Width(), Cell.Preview);
}

// Wraps the memos to the width just drawn. If the grid was given 10 rows and the new width makes
// 12 lines, a refresh gives it 12. For printed output only the width is set.
void TFrameMonthlyReport::generalMeasured(int width, bool onScreen) {
    TMonthlyReportGeneral& general = FData->General();
    // The memos keep the screen's measuring canvas: the paint's canvas ends with the paint.
    general.SetCanvas(m_layoutCanvas);
    general.SetDrawWidth(width);
    // The flag stops a refresh that leads to another drawing of the header from starting a second
    // refresh inside the first. It is cleared on failure too, or later width changes would be
    // ignored.
    if (!onScreen || m_isRemeasuring) return;
    if (general.LineCount() == m_general->GetGroups(0).Data().RowCount()) return;
    m_isRemeasuring = true;
    try {
        Refresh();
    } catch (...) {
        m_isRemeasuring = false;
        throw;
    }
    m_isRemeasuring = false;
}

void TFrameMonthlyReport::GeneralGetCell(RAdudIvaruv&, TReportCell& Cell) {
    if (FData == nullptr) return;
    TMonthlyReportGeneral& general = FData->General();
    if (Cell.Row < 0 || Cell.Row >= general.LineCount()) return;
    InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.SetState(TCellState::csSelectable);
    Cell.Alignment = TCellAlignment::caLeft;
    Cell.Color = clWhite;
    // Rows are wrapped lines, not memos, so several rows can belong to one memo and are
    // highlighted together. Printed output never shows the highlight.
    TMonthlyReportMemo* memo = general.MemoByLine(Cell.Row);
    if (Cell.Preview && memo != nullptr && memo->Selected()) {
        Cell.Color = clHighlight;
        Cell.TextColor = clHighlightText;
    }
    if (Cell.Col == 1) {
        Cell.ColWidth = MmrValueWeight;
        Cell.Frame.Right.Shadow();
        Cell.SetText(general.GetLine(Cell.Row));
        // The inner lines of a memo hide their top border, so that its lines read as one cell.
        if (!general.First(Cell.Row)) Cell.Frame.Top.Hide();
        if (!general.Last(Cell.Row + 1)) Cell.Frame.Bottom.Hide();
        Cell.Frame.Left.Hide();
    } else if (Cell.Col == 0) {
        // The name is set on the memo's first line and spans the rest: for a memo of three lines,
        // one cell covers three rows.
        if (general.First(Cell.Row)) {
            Cell.SetText(general.GetKey(Cell.Row));
            Cell.RowSpan = general.KeySpan(Cell.Row);
        }
        Cell.Frame.Right.Hide();
    }
}

void TFrameMonthlyReport::GeneralGetTotalCell(RAdudIvaruv&, TReportCell& Cell) {
    if (FData == nullptr || FData->General().LineCount() == 0) return;
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    if (Cell.Col != 0) return;
    Cell.ColSpan = 2;
    Cell.ColWidth = MmrValueWeight;
    Cell.Italic = true;
    Cell.Bold = false;
    Cell.Frame.Right.Shadow();
    Cell.Frame.Bottom.Shadow();
    // The hint appears only on screen and for the current report, since an archived one cannot be
    // edited.
    if (Cell.Preview && FData->IsCurrent()) Cell.SetText("(Double-click on a row to edit)");
}

void TFrameMonthlyReport::GeneralEnterCell(RAdudIvaruv&, TReportCellID& Cell) {
    if (FData == nullptr) return;
    TMonthlyReportGeneral& general = FData->General();
    if (Cell.Row < 0 || Cell.Row >= general.LineCount()) return;
    TMonthlyReportMemo* memo = general.MemoByLine(Cell.Row);
    if (memo == nullptr) return;
    // Tested before the selection is set, so entering another line of the same memo causes no
    // repainting.
    if (!memo->Selected()) {
        m_general->Invalidate();
        m_general->GetGroups(0).Data().ResetSpanInfo();
    }
    memo->SetSelected(true);
    FBtnEdit.SetEnabled(true);
    FBtnDelete.SetEnabled(!FIsHarrowby && memo->CanDelete());
}

// ---- Output: print, copy and export ----

namespace {

// Restores a Boolean on leaving the scope, also on failure.
class MmrFlagRestore {
public:
    // The value written back is the one passed as after, not the one the flag had on entry. This
    // lets a caller force the final state, as the printing code does to end with the logo on.
    MmrFlagRestore(bool& flag, bool during, bool after) : m_flag(flag), m_saved(after) {
        m_flag = during;
    }
    // The flag is passed by value as the after argument, so its present state is copied before the
    // other constructor changes it.
    MmrFlagRestore(bool& flag, bool during) : MmrFlagRestore(flag, during, flag) {}
    ~MmrFlagRestore() { m_flag = m_saved; }
    MmrFlagRestore(const MmrFlagRestore&) = delete;
    MmrFlagRestore& operator=(const MmrFlagRestore&) = delete;

private:
    bool& m_flag;
    bool m_saved;
};

// Called while another exception is being handled, so it must not throw: the error code form is
// used and its result dropped. An empty name means that no file was made.
void mmrRemoveFile(const std::string& fileName) {
    std::error_code ignored;
    if (!fileName.empty()) std::filesystem::remove(fileName, ignored);
}

}  // namespace

std::string TFrameMonthlyReport::outputSubCaption() const {
    return (FFarm != nullptr ? FFarm->Name() : std::string()) + ", " +
           (FData != nullptr ? FData->Caption() : std::string());
}

// Leaves FNotes with one note or none, so callers need only test for a count of 0 and then lay out
// note 0.
void TFrameMonthlyReport::RefillNotes() {
    FNotes->ClearWithoutUndo();
    if (FData == nullptr || FData->Notes().empty()) return;
    auto* note = dynamic_cast<TNote*>(FNotes->AddItem());
    if (note != nullptr) note->SetContent(FData->Notes());
}

int TFrameMonthlyReport::NotesWrapWidth() {
    return NoteWrapWidth(*m_layoutCanvas, 6.5);
}

// Returns at once if a layout is already running. FLines is replaced by each layout, so a note
// must be sent to its output before the next one is laid out.
void TFrameMonthlyReport::LayoutNotes(int AWidth, int ANoteIndex) {
    if (FRepaginating) return;
    LayoutNoteLines(FNotes.get(), *m_layoutCanvas, AWidth, ANoteIndex, false, FRepaginating,
                    FLines);
    FairReport().GetGroups(0).Data().SetRowCount(static_cast<int>(FLines.size()));
}

void TFrameMonthlyReport::NotesGetCell(RAdudIvaruv&, TReportCell& Cell) {
    // The rows of the grid and FLines are set together, but a late request for a row that has gone
    // must not index past the end.
    if (Cell.Row < 0 || Cell.Row >= static_cast<int>(FLines.size())) return;
    InitNoteLineCell(Cell, FLines[static_cast<std::size_t>(Cell.Row)].Text);
    Cell.Color = clWhite;
}

// Queues the header grid, the seven sections in page order and then the notes. The header goes
// first because the logo is switched off after it.
void TFrameMonthlyReport::AddToPrintQueue(bool ANewItem) {
    AddGridToPrintQueue(*m_header, "*", "", ANewItem);
    // The logo is on again afterwards, also on failure.
    const MmrFlagRestore logo(PrintWithLogo1, false, true);
    const std::string sub = outputSubCaption();
    for (int page = 0; page < PageCount - 1; ++page)
        AddGridToPrintQueue(*PageGrid(page), MmrPageCaptions[page], sub, ANewItem);

    RAdudIvaruv& notes = FairReport();
    notes.GetGroups(0).Caption = "Notes";
    RefillNotes();
    const int width = NotesWrapWidth();
    // The first pass only finds the first and last notes that produce lines, so that the second
    // knows where the margins belong. With no such note, the method ends without queueing any.
    int first = -1;
    int last = -1;
    for (int i = 0; i < FNotes->Count(); ++i) {
        LayoutNotes(width, i);
        if (FLines.empty()) continue;
        if (first < 0) first = i;
        last = i;
    }
    if (first < 0) return;
    // These guards set each flag to the value it already has. Their purpose is to restore it after
    // the loop below has changed it.
    const MmrFlagRestore top(PrintWithTopMargin, PrintWithTopMargin);
    const MmrFlagRestore bottom(PrintWithBottomMargin, PrintWithBottomMargin);
    const MmrFlagRestore header(PrintWithHeader, PrintWithHeader);
    for (int i = first; i <= last; ++i) {
        LayoutNotes(width, i);
        if (FLines.empty()) continue;
        // The notes are joined as one run: the first gets the top margin and header, the last the
        // bottom margin. With a single note first and last are both 0, so it gets all of them.
        PrintWithTopMargin = i == first;
        PrintWithBottomMargin = i == last;
        PrintWithHeader = i == first;
        PrintWithLogo1 = false;
        AddGridToPrintQueue(notes, "Notes", sub, ANewItem && i == first);
    }
}

void TFrameMonthlyReport::CopyImageToClipboard() {
    RAdudIvaruv* grid = PageGrid(FSelPage);
    // The notes page has no section grid, so its text is laid out in the frame's grid first.
    // Without notes the clipboard keeps what it had.
    if (grid == nullptr) {
        RefillNotes();
        if (FNotes->Count() == 0) return;
        LayoutNotes(NotesWrapWidth(), 0);
        grid = &FairReport();
    }
    const std::string caption = MmrPageCaptions[FSelPage];
    // Declared outside the try block so that the file can be removed on both ways out. If
    // rendering itself fails the name is still empty and nothing is removed. The picture is
    // destroyed at the end of the block, before the file goes.
    std::string fileName;
    try {
        fileName = RenderGroupToMetafile(*grid, caption, outputSubCaption(), 0, false);
        std::unique_ptr<Picture> picture = CreatePicture();
        picture->LoadFromFile(fileName);
        CurrentClipboard().SetPicture(*picture);
    } catch (...) {
        mmrRemoveFile(fileName);
        throw;
    }
    mmrRemoveFile(fileName);
}

// The notes page takes the same detour as when copying the image: refill, lay out note 0, then
// copy the frame's grid.
void TFrameMonthlyReport::CopyTextToClipboard() {
    if (RAdudIvaruv* grid = PageGrid(FSelPage)) {
        grid->CopyTextToClipboard(MmrPageCaptions[FSelPage], "");
        return;
    }
    RefillNotes();
    if (FNotes->Count() == 0) return;
    LayoutNotes(NotesWrapWidth(), 0);
    FairReport().CopyTextToClipboard("Notes", "");
}

// Writes the seven section grids whichever page is shown, each followed by an empty line. The
// notes come last and are left out when there are none.
void TFrameMonthlyReport::ExportToFile(std::ostream& F, bool DataOnly) {
    for (int page = 0; page < PageCount - 1; ++page) {
        PageGrid(page)->ExportToFile(F, MmrPageCaptions[page], DataOnly, "");
        F << "\r\n";
    }
    RefillNotes();
    if (FNotes->Count() == 0) return;
    LayoutNotes(NotesWrapWidth(), 0);
    FairReport().ExportToFile(F, "Notes", DataOnly, "");
}

void TFrameMonthlyReport::itmExportClick() {
    // The object name is switched off in the title during the export. The local struct puts the
    // earlier setting back when the method ends, also if the export throws.
    const bool included = Title().IncludeObject();
    Title().SetIncludeObject(false);
    struct Restore {
        TFrameTitle& title;
        bool value;
        ~Restore() { title.SetIncludeObject(value); }
    } restore{Title(), included};
    TFrameReport::itmExportClick();
}

}  // namespace verdane
