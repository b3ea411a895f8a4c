/*
 * Reads pasture records from a meter through FImporter, matches them to the plan's paddocks and
 * lets the user correct the matches in a grid. The first OK click runs go, which waits for the
 * reading while still handling user events, and then listRecords filters, sorts, matches and shows
 * the result; a later click writes the covers. Because events are handled during the wait, the
 * click methods can run inside go, and FDone, m_closed and the importer's Started state keep them
 * from disturbing each other. The grid callbacks touch the records only once m_isListed is set.
 */
#include "meters/MeterImportForm.h"

#include "Common/Calendar.h"
#include "Common/UndoDictionary.h"
#include "Common/VerdanePersist.h"
#include "farm/Blocks.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "meters/CDax.h"
#include "platform/notify/PendingEvents.h"

#include <cmath>

namespace verdane::meters {

namespace {

// The records grid's styles: parchment headers and read-only cells, an edit-style column.
constexpr TColor meterImportCellLine = RGB(64, 64, 64);
constexpr TColor meterImportHeaderFill = RGB(224, 224, 224);
constexpr TColor meterImportInputFill = RGB(255, 255, 224);
// One step of the wait for the meter.
constexpr int meterImportWaitMilliseconds = 500;

// Common look of header and data cells; the callers choose the fill colour afterwards.
void meterImportBasicCell(TReportCell& cell, const RAdudIvaruv& grid) {
    for (TFrameSide* side :
         {&cell.Frame.Left, &cell.Frame.Top, &cell.Frame.Right, &cell.Frame.Bottom}) {
        side->Visible = true;
        side->Color = meterImportCellLine;
    }
    cell.GradientFill = false;
    cell.Shaded = false;
    cell.Bevel = false;
    cell.Size = cell.Preview ? grid.DefaultFontSize : 7;
}

}  // namespace

// The port and the "fresh" choice come from the persisted settings and are written back by the
// destructor. The grid starts without data rows until listRecords sets their number.
MeterImportForm::MeterImportForm(std::string key, std::string label, TColor readOnlyColor)
    : FImporter(std::make_unique<TCDAXImporter>()),
      m_key(std::move(key)),
      m_readOnlyColor(readOnlyColor),
      m_grid(std::make_unique<RAdudIvaruv>()),
      m_port(VerdanePersist().GetAsInt("CDaxPort")),
      m_isFresh(VerdanePersist().GetAsBool("CDaxFresh")),
      m_label(std::move(label)) {
    RAdudIvaruvBand& header = m_grid->ColHeader();
    header.SetColCount(4);
    header.SetRowCount(1);
    header.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    RAdudIvaruvBand& data = m_grid->Data();
    data.SetColCount(4);
    data.SetRowCount(0);
    data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    data.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { afterEdit(cell); };
    // The report views' rows: 1.8 times the text size.
    m_grid->SetRowHeight(static_cast<int>(std::lround(m_grid->DefaultFontSize * 1.8)));
}

// Saves both settings however the dialog ended, after Cancel as well as after OK.
MeterImportForm::~MeterImportForm() {
    VerdanePersist().SetAsBool("CDaxFresh", m_isFresh);
    VerdanePersist().SetAsInt("CDaxPort", m_port);
}

TCDAXRecordList& MeterImportForm::Records() const {
    return FImporter->Data();
}

// Calling an empty std::function would throw, so a window that sets no handler is allowed.
void MeterImportForm::changed() {
    if (OnChange) OnChange();
}

void MeterImportForm::FormShow() {
    if (FPlan && FPlan->Cal() && FPlan->Cal()->Run()) {
        m_dateMin = FPlan->Cal()->Run()->StartDateInt();
        m_dateMax = FPlan->Cal()->Run()->EndDateInt();
    }
}

// Ignored once showBusy has turned the arrows off, so the port shown stays the one handed to the
// importer.
void MeterImportForm::UpDown1Click(bool isUp) {
    if (!m_arrowsEnabled) return;
    m_port += isUp ? 1 : -1;
}

// Locks the inputs for the time of the reading. listRecords later replaces the caption, label,
// date colour and OK state set here.
void MeterImportForm::showBusy() {
    m_okCaption = "Busy";
    m_okEnabled = false;
    m_arrowsEnabled = false;
    m_fieldsReadOnly = true;
    m_dateColor = m_readOnlyColor;
    m_label = "Importing...";
    m_footNoteVisible = false;
}

// Before the reading is done a click starts it, unless it has already started: clicks can arrive
// from the event handling inside go. Afterwards it writes the covers, and if writeCovers throws,
// m_closed stays unset and the dialog remains open.
void MeterImportForm::btnOKClick() {
    if (m_closed) return;
    if (!FDone) {
        if (!FImporter->Started()) go();
        return;
    }
    if (!m_okEnabled) return;
    writeCovers();
    FCancelled = false;
    m_closed = true;
}

// Waits in steps of half a second and handles pending events between them, so the window keeps
// responding and Cancel can get through. The port must be set before Start.
void MeterImportForm::go() {
    showBusy();
    changed();
    FImporter->FPort = m_port;
    FDone = false;
    FImporter->Start();
    bool isSpaced = false;
    while (!FDone) {
        if (FImporter->WaitFor(meterImportWaitMilliseconds)) {
            FDone = true;
            break;
        }
        // The label switches between two spellings at each step, which shows the user that the
        // wait goes on.
        isSpaced = !isSpaced;
        m_label = isSpaced ? "Importing ..." : "Importing...";
        changed();
        PendingEventsHandler::ProcessPendingEvents();
    }
    // Cancel while waiting closed the dialog: nothing more is shown or read.
    if (m_closed) return;
    listRecords(true);
}

// Fills the list with test data instead of reading the meter, then follows the same path as a
// reading. It is refused once a reading has started or finished, since it would write into the
// same importer.
void MeterImportForm::pnlTestClick() {
    if (FDone || m_closed || FImporter->Started()) return;
    m_testVisible = false;
    showBusy();
    FImporter->FPort = m_port;
    FDone = false;
    FImporter->FillWithTestData();
    FDone = true;
    listRecords(false);
}

// isRead is true for records from the meter and false for test data, which skips both filters so
// that all its records are listed.
void MeterImportForm::listRecords(bool isRead) {
    m_grown = true;
    m_okCaption = "OK";
    m_label = "Import Complete.";
    m_dateColor = dateColorAfterReading();
    TCDAXRecordList& records = Records();
    if (isRead) {
        records.RemoveEmptyRecords();
        // Old records are dropped only on the user's "fresh" setting, while empty ones are dropped
        // from each reading.
        if (m_isFresh) records.RemoveOldRecords();
    }
    // Sorting must come before the rows are shown, because a grid row is the index of its record.
    records.Sort();
    // Needed before the grid is used, as the cells show these names and afterEdit searches by
    // them.
    if (FPlan) FPlan->Blocks().PastoralList().BuildUniquePaddockNames();
    MatchRecords();
    m_okEnabled = records.AnyPaddocks();
    if (records.Any())
        m_label = "Select a Verdane paddock for each record, then click OK.";
    else if (!records.FError.empty())
        m_label = records.FError;
    else
        m_label = "No records found.";
    // From here on GetDataCell and afterEdit may use the records. During the reading they return
    // early and leave the list alone.
    m_isListed = true;
    m_grid->Data().SetRowCount(records.Count());
    m_grid->Data().Touch();
    m_gridVisible = true;
    m_grid->Invalidate();
}

// The ID stored under m_key by an earlier import is tried first, the paddock's number second.
// SetPaddock is called even when both fail, so a previous match does not remain.
void MeterImportForm::MatchRecords() {
    if (!FPlan) return;
    TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
    TCDAXRecordList& records = Records();
    for (int i = 0; i < records.Count(); ++i) {
        TCDAXRecord& record = records.GetRecord(i);
        TPaddock* paddock = blocks.PaddockByID(m_key, record.CDaxIDAsString());
        if (!paddock) paddock = blocks.PaddockByNumber(record.PaddockID());
        record.SetPaddock(paddock);
    }
}

// Returns whether at least one record had a paddock and was written. Records sharing a paddock
// write to the same point of the day, so the last one in list order stands.
bool MeterImportForm::writeRecordCovers(std::int32_t day) {
    bool isWritten = false;
    const TCDAXRecordList& records = Records();
    for (int i = 0; i < records.Count(); ++i) {
        const TCDAXRecord& record = records.GetRecord(i);
        TPaddock* paddock = record.Paddock();
        if (!paddock) continue;
        // The day's point of the paddock: a second point on one day would never be read.
        TCoverPoint* point = paddock->Covers().FindOrCreateOn(day);
        point->SetHeight(record.Height());
        // The record's own slope and intercept go along with its height, so the event keeps the
        // calibration that belongs to the reading.
        if (TCoverEvent* event = point->Event()) {
            event->SetSlope(record.Slope());
            event->SetIntercept(record.Intercept());
            event->SetMethod(TCoverMethod2::cmCDAX);
        }
        // Lets MatchRecords find this paddock by ID next time, even where the user had to choose
        // it by hand.
        paddock->IDs().SetValueFor(m_key, record.CDaxIDAsString());
        isWritten = true;
    }
    return isWritten;
}

// May run inside the loop of go. Setting FDone ends that loop, and m_closed then makes go return
// before it lists anything.
void MeterImportForm::btnCancelClick() {
    if (!FDone) {
        // The meter call cannot be interrupted: the reading goes on alone, into its own list.
        FImporter->Abandon();
        FDone = true;
    }
    FCancelled = true;
    m_closed = true;
}

// Goes through the blocks in order, which fixes the order of the drop-down entries; empty without
// a plan.
std::vector<TPaddock*> MeterImportForm::blockPaddocks() const {
    std::vector<TPaddock*> paddocks;
    if (!FPlan) return paddocks;
    TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        TPaddockData& list = blocks.GetBlock(b)->Paddocks();
        for (int p = 0; p < list.Count(); ++p) paddocks.push_back(list.GetPaddock(p));
    }
    return paddocks;
}

void MeterImportForm::GetHeaderCell(TReportCell& cell) {
    meterImportBasicCell(cell, *m_grid);
    cell.Color = meterImportHeaderFill;
    static const char* const captions[] = {"FarmID", "PaddockID", "Height (mm)", "Verdane Paddock"};
    if (cell.Col >= 0 && cell.Col < 4) cell.SetText(captions[cell.Col]);
    if (cell.Col == 3) cell.ColWidth = 2;
}

void MeterImportForm::GetDataCell(TReportCell& cell) {
    meterImportBasicCell(cell, *m_grid);
    if (cell.Col == 3) {
        // The edit style: on screen the input fill, here overridden by the list cell's white.
        cell.Color = meterImportInputFill;
        cell.ColWidth = 2;
    } else {
        cell.Color = clWhite;
    }
    // Until the records are listed a cell gets its style only, with no text.
    if (!m_isListed) return;
    const TCDAXRecordList& records = Records();
    if (cell.Row < 0 || cell.Row >= records.Count()) return;
    const TCDAXRecord& record = records.GetRecord(cell.Row);
    switch (cell.Col) {
        case 0:
            cell.SetAsInteger(record.FarmID());
            break;
        case 1:
            cell.SetAsInteger(record.PaddockID());
            break;
        case 2:
            cell.Decimals = 1;
            cell.SetAsFloat(record.Height());
            break;
        case 3: {
            cell.Style = TCellStyle::csList;
            cell.SetState(TCellState::csEditable);
            cell.DropDown = true;
            cell.Color = clWhite;
            cell.SetText(record.Paddock() ? record.Paddock()->UniqueName() : SelectPaddock);
            if (cell.NeedsList) {
                // Item 0 has to be the "none" entry, since afterEdit clears the paddock on that
                // index.
                cell.Items = {SelectPaddock};
                for (TPaddock* paddock : blockPaddocks()) {
                    bool isTakenAbove = false;
                    // Looks only at the rows above: a paddock taken in row 0 is missing from the
                    // list of row 1, but one taken in row 1 is still offered in row 0.
                    for (int r = 0; r < cell.Row && !isTakenAbove; ++r)
                        isTakenAbove = records.GetRecord(r).Paddock() == paddock;
                    if (!isTakenAbove) cell.Items.push_back(paddock->UniqueName());
                }
            }
            break;
        }
        default:
            break;
    }
}

// Stores the choice in the record itself, so the lists of the rows below leave that paddock out
// the next time they are built.
void MeterImportForm::afterEdit(TReportCellEdit& cell) {
    if (!m_isListed) return;
    TCDAXRecordList& records = Records();
    if (cell.Col != 3 || cell.Row < 0 || cell.Row >= records.Count()) return;
    TCDAXRecord& record = records.GetRecord(cell.Row);
    if (cell.ItemIndex == 0 || !FPlan)
        record.SetPaddock(nullptr);
    else
        record.SetPaddock(FPlan->Blocks().PastoralList().PaddockByUniqueName(cell.Text()));
    // Clearing the last match turns OK off again, and the first new one turns it on.
    m_okEnabled = records.AnyPaddocks();
    m_grid->Invalidate();
    changed();
}

}  // namespace verdane::meters
