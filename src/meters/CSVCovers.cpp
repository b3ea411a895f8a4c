/*
 * Runs a two-step import of pasture covers from a CSV file into the paddocks' cover logs, with a
 * variant that writes onto the date of one cover event. FormShow starts the column step;
 * btnOKClick first moves on to the record step and, pressed again there, runs Import and closes.
 * RefreshForm reloads the reader's fields or records for the current step and resizes the grid,
 * whose cell callbacks then read the reader's lists directly. Both forms share FImporter, m_date
 * and FFixedDate; the derived one puts in its own day, paddock lists and OK rules through virtual
 * methods. The file has to be loaded before FormShow, since the column step is built from its
 * lines.
 */
#include "meters/CSVCovers.h"

#include "Common/Calendar.h"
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
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"

#include <cmath>
#include <exception>

namespace verdane::meters {

namespace {

constexpr TColor csvCoversCellLine = RGB(64, 64, 64);
constexpr TColor csvCoversHeaderFill = RGB(224, 224, 224);
// The parchment of display cells and the input fill of edit cells.
constexpr TColor csvCoversParchment = RGB(255, 251, 240);
constexpr TColor csvCoversUsedFill = RGB(254, 241, 181);
constexpr TColor csvCoversUnusedText = RGB(128, 128, 128);
// The order here is the order in a kind cell's list. afterFieldsEdit walks the same array to turn
// a picked caption back into a kind, so a new kind has to be added here to be both offered and
// accepted.
constexpr TVerdaneField csvCoversKinds[] = {TVerdaneField::vfNone, TVerdaneField::vfPaddock,
                                            TVerdaneField::vfDate, TVerdaneField::vfCover};
// Index 0 to 2 are the sample lines and index 3 is the kind cell. getFieldsData and
// afterFieldsEdit use the same numbering, as rows or as columns depending on the layout.
const char* const csvCoversRowCaptions[] = {"Row 1", "Row 2", "Row 3", "Import as"};
const char* const csvCoversRecordCaptions[] = {"Date", "Paddock", "Cover", "Verdane Paddock"};

// Sets the look that the cells of both grids start from. It has to run before a caller sets its
// own colour, weight or text.
void csvCoversBasicCell(TReportCell& cell, const RAdudIvaruv& grid) {
    for (TFrameSide* side :
         {&cell.Frame.Left, &cell.Frame.Top, &cell.Frame.Right, &cell.Frame.Bottom}) {
        side->Visible = true;
        side->Color = csvCoversCellLine;
    }
    cell.GradientFill = false;
    cell.Shaded = false;
    cell.Bevel = false;
    cell.Size = cell.Preview ? grid.DefaultFontSize : 7;
}

void csvCoversHeaderCell(TReportCell& cell, const RAdudIvaruv& grid) {
    csvCoversBasicCell(cell, grid);
    cell.Color = csvCoversHeaderFill;
    cell.Bold = true;
}

// Turns a cell into a white drop-down list. It overwrites the fill, so it is called after the
// parchment or used fill is set, while bold text set earlier stays.
void csvCoversListCell(TReportCell& cell) {
    cell.Style = TCellStyle::csList;
    cell.SetState(TCellState::csEditable);
    cell.DropDown = true;
    cell.Color = clWhite;
}

std::unique_ptr<RAdudIvaruv> csvCoversGrid() {
    auto grid = std::make_unique<RAdudIvaruv>();
    // The row height follows the font: a default size of 10 gives 18, and 8 gives 14.4, rounded to
    // 14.
    grid->SetRowHeight(static_cast<int>(std::lround(grid->DefaultFontSize * 1.8)));
    return grid;
}

}  // namespace

TfrmCSVCovers::TfrmCSVCovers()
    : FImporter(std::make_unique<TCSVImporter>()),
      m_rptFields(csvCoversGrid()),
      m_rptRecords(csvCoversGrid()) {
    // The fields grid starts untransposed: no header row, and the four line captions in data
    // column 0. refreshFields sets the counts again once the number of file columns is known.
    RAdudIvaruvBand& fieldsHeader = m_rptFields->ColHeader();
    fieldsHeader.SetColCount(1);
    fieldsHeader.SetRowCount(0);
    // The callbacks capture this. The form owns both grids and cannot be copied, so the pointer
    // stays valid for as long as the grids live.
    fieldsHeader.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { getFieldsHeader(cell); };
    RAdudIvaruvBand& fields = m_rptFields->Data();
    fields.SetColCount(1);
    fields.SetRowCount(4);
    fields.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { getFieldsData(cell); };
    fields.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { afterFieldsEdit(cell); };

    RAdudIvaruvBand& recordsHeader = m_rptRecords->ColHeader();
    recordsHeader.SetColCount(4);
    recordsHeader.SetRowCount(1);
    recordsHeader.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { getRecordsHeader(cell); };
    RAdudIvaruvBand& records = m_rptRecords->Data();
    records.SetColCount(4);
    // No rows until refreshRecords knows how many records the file gave.
    records.SetRowCount(0);
    records.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { getRecordsData(cell); };
    records.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { afterRecordsEdit(cell); };
}

TfrmCSVCovers::~TfrmCSVCovers() = default;

void TfrmCSVCovers::SetDate(std::int32_t day) {
    // The remembered date is set only here, so a date refused in edtDateValidate falls back to the
    // one the caller gave and not to the last one typed.
    m_date = day;
    m_rememberedDate = day;
}

bool TfrmCSVCovers::LoadFile(const std::string& path) {
    try {
        // A failed load leaves the reader's earlier lines in place, because LoadFromFile stores
        // its result only after its checks have passed.
        FImporter->LoadFromFile(path);
    } catch (const Error& error) {
        NotifyHandler::Message(error.what());
        return false;
    }
    return true;
}

void TfrmCSVCovers::FormShow() {
    // Without a plan, calendar or run the limits keep the values they had, which are 0 on a new
    // form.
    if (FPlan && FPlan->Cal() && FPlan->Cal()->Run()) {
        m_dateMin = FPlan->Cal()->Run()->StartDateInt();
        m_dateMax = FPlan->Cal()->Run()->EndDateInt();
    }
    FMode = TCSVMode::cmFields;
    RefreshForm();
}

void TfrmCSVCovers::RefreshForm() {
    // Runs before either step is rebuilt, so that the cover-day form has its day and paddock list
    // up to date when the OK state and the cells read them.
    refreshing();
    if (FMode == TCSVMode::cmFields)
        refreshFields();
    else
        refreshRecords();
}

std::string TfrmCSVCovers::selectText() const {
    return std::string("Select fields for ") + (FFixedDate ? "" : "Date ") +
           " Paddock Name and Cover, then click \"Next\"...";
}

void TfrmCSVCovers::enableFieldsOK() {
    // Day 0 stands for no date. With a paddock and a cover column chosen, a fixed date of 0 still
    // keeps OK off; with dates from the file, Ready asks for a date column instead.
    m_okEnabled = FImporter->Fields().Ready(FFixedDate) && !(FFixedDate && m_date == 0);
}

void TfrmCSVCovers::enableRecordsOK() {
    // One record with a paddock is enough, as Import passes over those without one.
    m_okEnabled = FImporter->Records().AnyPaddocks() && !(FFixedDate && m_date == 0);
}

void TfrmCSVCovers::refreshFields() {
    FImporter->LoadFields();
    const int columns = FImporter->Fields().Count();
    // Transposed, each file column is a grid row; otherwise it is a grid column after the caption
    // column. A file of 6 columns thus gives 6 rows by 4 columns, or 7 columns by 4 rows.
    if (FTransposed) {
        m_rptFields->ColHeader().SetRowCount(1);
        m_rptFields->ColHeader().SetColCount(4);
        m_rptFields->Data().SetColCount(4);
        m_rptFields->Data().SetRowCount(columns);
        // The caption names the layout a click switches to, not the one shown.
        m_formatCaption = "Show in Rows";
    } else {
        m_rptFields->ColHeader().SetRowCount(0);
        m_rptFields->ColHeader().SetColCount(1);
        m_rptFields->Data().SetColCount(columns + 1);
        m_rptFields->Data().SetRowCount(4);
        m_formatCaption = "Show in Columns";
    }
    m_rptFields->ColHeader().Touch();
    m_rptFields->Data().Touch();
    m_isDateControlsVisible = HasDateControls();
    m_isIntroVisible = true;
    m_lblSelect = selectText();
    enableFieldsOK();
    m_rptFields->Invalidate();
}

void TfrmCSVCovers::refreshRecords() {
    // This comes first because it may throw while reading the rest of the file. The captions and
    // flags below are then still those of step 1, to which btnOKClick returns.
    FImporter->LoadRecords();
    // The unique names must be built before matchRecords, which looks the paddocks up by them.
    if (FPlan) FPlan->Blocks().PastoralList().BuildUniquePaddockNames();
    matchRecords();
    m_rptRecords->Data().SetRowCount(FImporter->Records().Count());
    m_rptRecords->Data().Touch();
    m_isIntroVisible = false;
    m_isDateControlsVisible = false;
    m_topHeight = 45;
    m_lblSelect = "Select a Verdane paddock for each record, then click OK.";
    m_okCaption = "OK";
    m_rptRecords->Invalidate();
}

void TfrmCSVCovers::matchRecords() {
    if (!FPlan) return;
    TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
    TCSVRecordList& records = FImporter->Records();
    for (int i = 0; i < records.Count(); ++i) {
        TCSVRecord& record = records.GetRecord(i);
        // The full name is tried first and the number at its end second. If no paddock is called
        // "Paddock 12", the record gets the one PaddockByNumber finds for 12. A name without
        // digits at its end gives 0 and skips the second try.
        record.Paddock = blocks.PaddockByUniqueName(record.PaddockName);
        const std::int32_t number = record.PaddockNumber();
        if (!record.Paddock && number > 0) record.Paddock = blocks.PaddockByNumber(number);
    }
}

std::vector<TPaddock*> TfrmCSVCovers::blockPaddocks() const {
    std::vector<TPaddock*> paddocks;
    if (!FPlan) return paddocks;
    TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        TPaddockData& list = blocks.GetBlock(b)->Paddocks();
        for (int p = 0; p < list.Count(); ++p) paddocks.push_back(list.GetPaddock(p));
    }
    return paddocks;
}

bool TfrmCSVCovers::takenAbove(const TPaddock* paddock, int row) const {
    const TCSVRecordList& records = FImporter->Records();
    // Only rows above count, so a row's own paddock stays in its list. A paddock held by row 0 is
    // missing from the list of row 1, while row 0 is still offered the one held by row 5.
    for (int r = 0; r < row && r < records.Count(); ++r)
        if (records.GetRecord(r).Paddock == paddock) return true;
    return false;
}

void TfrmCSVCovers::getFieldsHeader(TReportCell& cell) {
    csvCoversHeaderCell(cell, *m_rptFields);
    if (cell.Col >= 0 && cell.Col < 4) cell.SetText(csvCoversRowCaptions[cell.Col]);
    if (cell.Col == 3) cell.ColWidth = 2;
}

void TfrmCSVCovers::getFieldsData(TReportCell& cell) {
    csvCoversBasicCell(cell, *m_rptFields);
    int column = 0;
    int line = 0;
    // Both layouts are reduced to a file column and a line from 0 to 3, and the rest of the method
    // works on those alone. Row 2, Col 3 when transposed and Row 3, Col 3 when not both mean the
    // kind of file column 2.
    if (FTransposed) {
        column = cell.Row;
        line = cell.Col;
        if (cell.Col == 3) cell.ColWidth = 2;
    } else {
        if (cell.Col == 0) {
            csvCoversHeaderCell(cell, *m_rptFields);
            if (cell.Row >= 0 && cell.Row < 4) cell.SetText(csvCoversRowCaptions[cell.Row]);
            return;
        }
        column = cell.Col - 1;
        line = cell.Row;
    }
    if (column < 0 || column >= FImporter->Fields().Count()) return;
    const TCSVField& field = FImporter->Fields().GetField(column);
    cell.Color = csvCoversParchment;
    if (field.InUse()) {
        cell.Bold = true;
        cell.Color = csvCoversUsedFill;
    } else {
        cell.TextColor = csvCoversUnusedText;
    }
    if (line < 3) {
        cell.SetText(field.Caption[static_cast<std::size_t>(line)]);
        return;
    }
    csvCoversListCell(cell);
    cell.SetText(VerdaneFieldCaption(field.VerdaneField));
    // The entries are gathered only when the grid asks for them, since each one searches all
    // columns.
    if (!cell.NeedsList) return;
    cell.Items.clear();
    for (const TVerdaneField kind : csvCoversKinds) {
        if (kind == TVerdaneField::vfDate && !offersDate()) continue;
        bool isTaken = false;
        // Keeps a kind to one column. With Paddock Name on column 0 and Cover on column 1, an
        // unused column 2 is offered "Ignore", and "Date" if dates come from the file. "Ignore"
        // may be on many columns and is not checked.
        if (kind != TVerdaneField::vfNone && kind != field.VerdaneField)
            for (int j = 0; j < FImporter->Fields().Count() && !isTaken; ++j)
                isTaken = j != column && FImporter->Fields().GetField(j).VerdaneField == kind;
        if (!isTaken) cell.Items.push_back(VerdaneFieldCaption(kind));
    }
}

void TfrmCSVCovers::afterFieldsEdit(TReportCellEdit& cell) {
    // The reverse of the mapping in getFieldsData. Untransposed, the caption column gives -1 and
    // is turned away by the range check below.
    const int column = FTransposed ? cell.Row : cell.Col - 1;
    const bool isKindCell = FTransposed ? cell.Col == 3 : cell.Row == 3;
    if (!isKindCell || column < 0 || column >= FImporter->Fields().Count()) return;
    // Starting from the present kind means that a text matching no caption changes nothing.
    TVerdaneField chosen = FImporter->Fields().GetField(column).VerdaneField;
    for (const TVerdaneField kind : csvCoversKinds)
        if (cell.Text() == VerdaneFieldCaption(kind)) chosen = kind;
    SetKind(column, chosen);
}

void TfrmCSVCovers::SetKind(int column, TVerdaneField kind) {
    if (column < 0 || column >= FImporter->Fields().Count()) return;
    FImporter->Fields().GetField(column).VerdaneField = kind;
    // The OK state is worked out before changed() runs, so that an OnChange handler reads the new
    // value.
    enableFieldsOK();
    m_rptFields->Invalidate();
    changed();
}

void TfrmCSVCovers::getRecordsHeader(TReportCell& cell) {
    csvCoversHeaderCell(cell, *m_rptRecords);
    // A cover day's records have no date of their own.
    const bool isShown = cell.Col > 0 || HasDateControls();
    if (isShown && cell.Col >= 0 && cell.Col < 4) cell.SetText(csvCoversRecordCaptions[cell.Col]);
    if (cell.Col == 3) cell.ColWidth = 2;
}

void TfrmCSVCovers::getRecordsData(TReportCell& cell) {
    csvCoversBasicCell(cell, *m_rptRecords);
    cell.Color = csvCoversParchment;
    if (cell.Col == 3) cell.ColWidth = 2;
    if (cell.Row < 0 || cell.Row >= FImporter->Records().Count()) return;
    const TCSVRecord& record = FImporter->Records().GetRecord(cell.Row);
    // The date and paddock columns go through virtual methods, because the cover-day form fills
    // them differently.
    switch (cell.Col) {
        case 0:
            getRecordDate(cell, record);
            break;
        case 1:
            cell.SetText(record.PaddockName);
            break;
        case 2:
            cell.SetText(record.Cover);
            break;
        case 3:
            csvCoversListCell(cell);
            getRecordPaddock(cell, cell.Row, record);
            break;
        default:
            break;
    }
}

void TfrmCSVCovers::getRecordDate(TReportCell& cell, const TCSVRecord& record) {
    if (FFixedDate) {
        cell.SetText(FormatDateTime("dd mmm yy", m_date));
        return;
    }
    const std::int32_t day = record.DateAsInt();
    // A date that cannot be read is shown as it stands in the file behind a question mark, "soon"
    // as "?soon". Import skips such a record, as its day is 0.
    cell.SetText(day != 0 ? FormatDateTime("dd mmm yy", day) : "?" + record.Date);
}

void TfrmCSVCovers::getRecordPaddock(TReportCell& cell, int row, const TCSVRecord& record) {
    cell.SetText(record.Paddock ? record.Paddock->UniqueName() : SelectPaddock);
    if (!cell.NeedsList) return;
    cell.Items = {SelectPaddock};
    for (TPaddock* paddock : blockPaddocks())
        if (!takenAbove(paddock, row)) cell.Items.push_back(paddock->UniqueName());
}

void TfrmCSVCovers::editRecordPaddock(TReportCellEdit& cell, TCSVRecord& record) {
    // Entry 0 is the "Select Paddock..." line, so 0 or no selection clears the paddock. The other
    // entries are unique names put there by getRecordPaddock, so the text is enough to find the
    // paddock again.
    if (cell.ItemIndex <= 0 || !FPlan)
        record.Paddock = nullptr;
    else
        record.Paddock = FPlan->Blocks().PastoralList().PaddockByUniqueName(cell.Text());
}

void TfrmCSVCovers::afterRecordsEdit(TReportCellEdit& cell) {
    if (cell.Col != 3 || cell.Row < 0 || cell.Row >= FImporter->Records().Count()) return;
    editRecordPaddock(cell, FImporter->Records().GetRecord(cell.Row));
    enableRecordsOK();
    m_rptRecords->Invalidate();
    changed();
}

void TfrmCSVCovers::changed() {
    if (OnChange) OnChange();
}

void TfrmCSVCovers::edtChooseDateValidate(int itemIndex) {
    FFixedDate = itemIndex == 0;
    // The whole step is refreshed because the kinds on offer, the date field, the prompt and the
    // OK rule all depend on this choice.
    RefreshForm();
}

void TfrmCSVCovers::edtDateValidate(std::int32_t day) {
    m_date = day;
    // Day 0 is not looked up, as it means that the field is empty.
    if (FPlan && day != 0 && FPlan->Covers().GetByDate(day)) {
        NotifyHandler::Message("There is already a cover event on " +
                               FormatDateTime("dd mmm yy", day));
        m_date = m_rememberedDate;
        RefreshForm();
        return;
    }
    enableFieldsOK();
}

void TfrmCSVCovers::btnFormatClick() {
    FTransposed = !FTransposed;
    RefreshForm();
}

void TfrmCSVCovers::btnOKClick() {
    if (FMode == TCSVMode::cmFields) {
        // The mode is changed first because RefreshForm picks the step by it; the handler below
        // puts it back.
        FMode = TCSVMode::cmPaddocks;
        try {
            RefreshForm();
        } catch (const FileError& error) {
            // The file's other lines could not be read: the first step stays as it was.
            FMode = TCSVMode::cmFields;
            NotifyHandler::Message(error.what());
        }
        return;
    }
    Import();
    // FCancelled is true from the start, so a dialog that ends in any way other than this counts
    // as cancelled.
    FCancelled = false;
    m_closed = true;
}

void TfrmCSVCovers::btnCancelClick() {
    FCancelled = true;
    m_closed = true;
}

std::int32_t TfrmCSVCovers::importDay(const TCSVRecord& record) const {
    return FFixedDate ? m_date : record.DateAsInt();
}

void TfrmCSVCovers::Import() {
    std::int32_t runStart = 0;
    std::int32_t runEnd = 0;
    const bool hasRun = FPlan && FPlan->Cal() && FPlan->Cal()->Run();
    if (hasRun) {
        runStart = FPlan->Cal()->Run()->StartDateInt();
        runEnd = FPlan->Cal()->Run()->EndDateInt();
    }
    int refused = 0;
    int outside = 0;
    m_coversAdded = 0;
    const TCSVRecordList& records = FImporter->Records();
    for (int i = 0; i < records.Count(); ++i) {
        const TCSVRecord& record = records.GetRecord(i);
        // Records without a paddock or a usable day are passed over silently. Only those outside
        // the run or already measured are counted for the message.
        if (!record.Paddock) continue;
        const std::int32_t day = importDay(record);
        const std::int32_t cover = record.CoverAsInt();
        if (day <= 0) continue;
        // A cover far outside the plan would stretch the paddock's log over years no one sees.
        if (hasRun && (day < runStart || day > runEnd)) {
            ++outside;
            continue;
        }
        // Reached only after the day checks, so a skipped record creates no point. A point without
        // mass is filled, and one with mass is kept. If two records name the same paddock and day,
        // the first writes its cover and the second is refused because of it.
        TCoverPoint* point = record.Paddock->Covers().FindOrCreateOn(day);
        if (point->Mass() > 0.0f) {
            ++refused;
            continue;
        }
        point->SetMass(static_cast<float>(cover));
        // The method belongs to the event; a point without one gets only its mass.
        if (TCoverEvent* event = point->Event()) event->SetMethod(TCoverMethod2::cmCSV);
        ++m_coversAdded;
    }
    std::string message;
    if (refused > 0)
        message = (refused == 1 ? std::string("1 record was")
                                : std::to_string(refused) + " records were") +
                  " not used because the paddock" + (refused > 1 ? "s" : "") +
                  " already had a cover measurement.";
    // The two sentences are independent and joined by a blank. One refused and two outside give "1
    // record was not used because the paddock already had a cover measurement. 2 records were not
    // used because their date lies outside the plan's run range."
    if (outside > 0) {
        if (!message.empty()) message += " ";
        message += outside == 1 ? "1 record was not used because its date lies outside the "
                                  "plan's run range."
                                : std::to_string(outside) +
                                      " records were not used because their date lies outside "
                                      "the plan's run range.";
    }
    if (!message.empty()) NotifyHandler::Message(message);
}

// ---- The cover day's import ----

TfrmCoverCSV::TfrmCoverCSV() : FPaddocks(std::make_unique<TSortableCoverLogList>()) {
    // The day comes from the event, so the base class must not look for a date column.
    FFixedDate = true;
    FPaddocks->SetSortBy(TCoverSort::csWalk);
    FPaddocks->Reverse = false;
}

TfrmCoverCSV::~TfrmCoverCSV() = default;

void TfrmCoverCSV::FormShow() {
    FMode = TCSVMode::cmFields;
    RefreshForm();
}

void TfrmCoverCSV::refreshing() {
    FPaddocks->Clear();
    // Without an event or its log the list stays empty. Without an event the day is also 0, and
    // Import then writes nothing.
    if (FEvent && FEvent->Log()) FPaddocks->FillFromLogList(FEvent->Log()->Paddocks());
    FPaddocks->Date = FEvent ? FEvent->Date() : 0;
    FPaddocks->Sort();
    m_date = FEvent ? FEvent->Date() : 0;
}

std::string TfrmCoverCSV::selectText() const {
    return "Select fields for  Paddock Name and Cover, then click \"Next\"...";
}

void TfrmCoverCSV::enableFieldsOK() {
    // Unlike the base rule, this one does not look at m_date, as the user has no date to enter
    // here.
    m_okEnabled = FImporter->Fields().Ready(true);
}

void TfrmCoverCSV::enableRecordsOK() {
    m_okEnabled = FImporter->Records().AnyPaddocks();
}

std::int32_t TfrmCoverCSV::importDay(const TCSVRecord&) const {
    return FEvent ? FEvent->Date() : 0;
}

// Leaves the cell blank, to go with the empty heading that getRecordsHeader gives this column.
void TfrmCoverCSV::getRecordDate(TReportCell&, const TCSVRecord&) {}

std::vector<TPaddock*> TfrmCoverCSV::offeredPaddocks(int row) const {
    std::vector<TPaddock*> offered;
    for (int i = 0; i < FPaddocks->Count(); ++i) {
        // A log without an owner has no paddock to offer and is left out.
        TPaddock* paddock = FPaddocks->GetLog(i)->OwnerPaddock();
        if (paddock && !takenAbove(paddock, row)) offered.push_back(paddock);
    }
    return offered;
}

void TfrmCoverCSV::getRecordPaddock(TReportCell& cell, int row, const TCSVRecord& record) {
    cell.SetText(record.Paddock ? record.Paddock->Name() : SelectPaddock);
    if (!cell.NeedsList) return;
    cell.Items = {SelectPaddock};
    for (TPaddock* paddock : offeredPaddocks(row)) cell.Items.push_back(paddock->Name());
}

void TfrmCoverCSV::editRecordPaddock(TReportCellEdit& cell, TCSVRecord& record) {
    // Builds the list again as getRecordPaddock did; the edited row has no part in it, so the
    // positions agree. Entry 3 is offered[2], since entry 0 is the "Select Paddock..." line. Going
    // by position keeps two paddocks with the same shown name apart.
    const std::vector<TPaddock*> offered = offeredPaddocks(cell.Row);
    const int k = cell.ItemIndex;
    record.Paddock = k >= 1 && k <= static_cast<int>(offered.size())
                         ? offered[static_cast<std::size_t>(k - 1)]
                         : nullptr;
}

}  // namespace verdane::meters
