/*
 * Runs the import of a feed-reader CSV file as a dialog state without a window. FormShow sets the
 * date limits and lists the waiting files; the first OK click reads the chosen file into FData and
 * matches its records to paddocks, and the second stores the heights and moves the file away.
 * FDone tells the two clicks apart. The grid asks for its cells through callbacks that read FData,
 * and an edit changes the record there, so what is shown and what is stored come from the same
 * records.
 */
#include "meters/FeedReader.h"

#include "Common/Calendar.h"
#include "Common/ProductInfo.h"
#include "Common/UndoDictionary.h"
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
#include "meters/FRData.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace verdane::meters {

namespace fs = std::filesystem;

namespace {

// The report styles of the dialog's grid: parchment headers, read-only parchment data cells and
// an edit-style column.
constexpr TColor feedReaderCellLine = RGB(64, 64, 64);
constexpr TColor feedReaderHeaderFill = RGB(224, 224, 224);
constexpr TColor feedReaderInputFill = RGB(255, 255, 224);

// Frame, fill and text size shared by header and data cells. It leaves Color alone, so both
// callers set that themselves.
void feedReaderBasicCell(TReportCell& cell, const RAdudIvaruv& grid) {
    for (TFrameSide* side :
         {&cell.Frame.Left, &cell.Frame.Top, &cell.Frame.Right, &cell.Frame.Bottom}) {
        side->Visible = true;
        side->Color = feedReaderCellLine;
    }
    cell.GradientFill = false;
    cell.Shaded = false;
    cell.Bevel = false;
    cell.Size = cell.Preview ? grid.DefaultFontSize : 7;
}

// The length test comes first because size() - 4 would wrap around for a shorter name and substr
// would throw. It also refuses a bare ".csv". The case is ignored, so "A.CSV" counts.
bool isCsvName(const std::string& name) {
    if (name.size() <= 4) return false;
    return LowerCase(name.substr(name.size() - 4)) == ".csv";
}

// "<stem> (2).csv", "(3)", ... for a name already processed.
std::string numberedName(const std::string& name, int k) {
    // Only the last extension is split off: "a.b.csv" with k = 2 gives "a.b (2).csv".
    const fs::path path(name);
    return path.stem().string() + " (" + std::to_string(k) + ")" + path.extension().string();
}

}  // namespace

// Builds the grid with four columns and no data rows; LoadRecords sets the row count later. The
// callbacks hold `this`, which stays valid because the grid belongs to the dialog and the dialog
// cannot be copied.
TfrmFeedReader::TfrmFeedReader(std::string appRoot)
    : FData(std::make_unique<TFRData>()),
      m_folder((appRoot.empty() ? ProductInfo().AppRoot() : appRoot) + "/FeedReader"),
      m_grid(std::make_unique<RAdudIvaruv>()) {
    m_label = "Select a session file and date, and click \"Go\"...";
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

// Defined here because the header only forward-declares TFRData and RAdudIvaruv, and unique_ptr
// needs the complete types to delete them.
TfrmFeedReader::~TfrmFeedReader() = default;

// The only place that writes tmpDate, the day edtDateValidate returns to when it refuses a date.
void TfrmFeedReader::SetDate(std::int32_t day) {
    m_date = day;
    tmpDate = day;
}

// For "Farm 12 Mar 24.csv" the pattern " Mar " is found at 7, so the day is read at 5 (12) and the
// year at 12 (24), giving 12 March 2024.
std::int32_t TfrmFeedReader::DateFromFileName(std::string_view name) {
    // The converter writes English month names whatever the user's settings.
    static const FormatSettings english;
    for (int month = 0; month < 12; ++month) {
        const std::string pattern =
            " " + english.ShortMonthNames[static_cast<std::size_t>(month)] + " ";
        const std::size_t p = name.find(pattern);
        // Room is needed for two day characters before the match and, after the five of the
        // pattern, two for the year. Without this test p - 2 could wrap around.
        if (p == std::string_view::npos || p < 2 || p + 7 > name.size()) continue;
        int day = 0;
        int yy = 0;
        if (!TryStrToInt(name.substr(p - 2, 2), day) || !TryStrToInt(name.substr(p + 5, 2), yy))
            continue;
        // Two-digit years turn at 80: 79 becomes 2079 and 80 becomes 1980.
        const int year = yy < 80 ? yy + 2000 : yy + 1900;
        double date = 0.0;
        // A day the month does not have, such as 31 Feb, does not end the search; the later months
        // are still tried.
        if (!TryEncodeDate(year, month + 1, day, date)) continue;
        return static_cast<std::int32_t>(date);
    }
    return 0;
}

// The order found here is also the order of the drop-down list in GetDataCell. Without a plan the
// list is empty.
std::vector<TPaddock*> TfrmFeedReader::blockPaddocks() const {
    std::vector<TPaddock*> paddocks;
    if (!FPlan) return paddocks;
    TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        TPaddockData& list = blocks.GetBlock(b)->Paddocks();
        for (int p = 0; p < list.Count(); ++p) paddocks.push_back(list.GetPaddock(p));
    }
    return paddocks;
}

// Without a calendar run the limits keep their values. While both are still 0, EnableOK cannot
// turn the button on, since it also demands a date other than 0.
void TfrmFeedReader::FormShow() {
    if (FPlan && FPlan->Cal() && FPlan->Cal()->Run()) {
        m_dateMin = FPlan->Cal()->Run()->StartDateInt();
        m_dateMax = FPlan->Cal()->Run()->EndDateInt();
    }
    m_files.clear();
    m_fileIndex = -1;
    std::error_code error;
    // The error_code forms keep a missing or unreadable folder from throwing: the loop ends and
    // the files found so far are listed. Subfolders are not entered, so files already in
    // "Processed Files" do not come back.
    for (fs::directory_iterator it(m_folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // A separate error code, so that one entry whose type cannot be read is skipped without
        // ending the scan.
        std::error_code kind;
        if (isCsvName(name) && it->is_regular_file(kind)) m_files.push_back(name);
    }
    // Name order, so that the first file is the same on every machine.
    std::sort(m_files.begin(), m_files.end());
    if (!m_files.empty()) {
        m_fileIndex = 0;
        const std::int32_t day = DateFromFileName(m_files.front());
        // A name without a date, or with one outside the run, leaves the date field as it was.
        if (day >= m_dateMin && day <= m_dateMax && day != 0) m_date = day;
    }
    EnableOK();
}

// An index outside the list counts as no file, which turns OK off through edtFileChange.
void TfrmFeedReader::ChooseFile(int index) {
    m_fileIndex = index >= 0 && index < static_cast<int>(m_files.size()) ? index : -1;
    edtFileChange();
}

void TfrmFeedReader::edtFileChange() {
    if (m_fileIndex >= 0) {
        const std::int32_t day = DateFromFileName(m_files[static_cast<std::size_t>(m_fileIndex)]);
        if (day != 0 && day >= m_dateMin && day <= m_dateMax) m_date = day;
    }
    EnableOK();
}

void TfrmFeedReader::EnterDate(std::int32_t day) {
    m_date = day;
    edtDateValidate();
}

// A refused day falls back to tmpDate, or to 0 when SetDate was never called, and 0 keeps OK off.
// EnableOK runs before the message, so that the button fits the typed date while it shows, and
// again after the date may have changed back.
void TfrmFeedReader::edtDateValidate() {
    EnableOK();
    if (FPlan && FPlan->Covers().GetByDate(m_date)) {
        NotifyHandler::Message("There is already a cover event on " +
                               FormatDateTime("dd mmm yy", m_date));
        m_date = tmpDate.value_or(0);
    }
    EnableOK();
}

// The condition for reading a file; both limits are allowed days. LoadRecords and afterEdit set
// the flag by another rule, that some record has a paddock.
void TfrmFeedReader::EnableOK() {
    m_okEnabled = m_date >= m_dateMin && m_date <= m_dateMax && m_date != 0 && m_fileIndex >= 0;
}

// The same button reads on the first click and applies on the next. The dialog closes only after
// ApplyRecords has returned.
void TfrmFeedReader::btnOKClick() {
    if (!FDone) {
        LoadRecords();
        return;
    }
    ApplyRecords();
    FCancelled = false;
    m_closed = true;
}

void TfrmFeedReader::btnCancelClick() {
    FCancelled = true;
    m_closed = true;
}

// FDone is cleared first and set last. If ReadFromFile throws, the next click therefore reads
// again instead of applying, and OK stays off until a change of file or date calls EnableOK.
void TfrmFeedReader::LoadRecords() {
    m_okEnabled = false;
    m_footNoteVisible = false;
    FDone = false;
    m_okCaption = "OK";
    if (m_fileIndex < 0) return;
    const std::string name = m_files[static_cast<std::size_t>(m_fileIndex)];
    FData->ReadFromFile(m_folder + "/" + name);
    FData->RemoveEmptyRecords();
    // Set only after a successful read, and kept apart from m_fileIndex, so that choosing another
    // file afterwards does not change which one is moved.
    m_loadedFile = name;
    // The unique names must exist before the grid is used: the cells show them and afterEdit finds
    // the chosen paddock by them.
    if (FPlan) FPlan->Blocks().PastoralList().BuildUniquePaddockNames();
    MatchRecords();
    // One matched record is enough; ApplyRecords skips those without a paddock.
    m_okEnabled = FData->AnyPaddocks();
    m_label = FData->Any() ? "Select a Verdane paddock for each record, then click OK."
                           : "No records found.";
    m_grid->Data().SetRowCount(FData->Count());
    m_grid->Data().Touch();
    m_gridVisible = true;
    m_grid->Invalidate();
    FDone = true;
}

// Tries the ID stored under "FR" by an earlier import first, then the paddock's number. A choice
// the user once made by hand thus wins over the number the next time. A name such as "Paddock 12"
// is looked up as "12".
void TfrmFeedReader::MatchRecords() {
    if (!FPlan) return;
    TPastoralBlockList& blocks = FPlan->Blocks().PastoralList();
    for (int i = 0; i < FData->Count(); ++i) {
        TFRRecord& record = FData->GetRecord(i);
        // Clears an earlier match, so that a second run does not keep an outdated paddock.
        record.Paddock = nullptr;
        // A name without digits has no identity of its own: "0" would match whichever paddock
        // took such a name last.
        if (record.PaddockID() != 0)
            record.Paddock = blocks.PaddockByID("FR", record.PaddockIDAsString());
        if (!record.Paddock) record.Paddock = blocks.PaddockByNumber(record.PaddockID());
    }
}

void TfrmFeedReader::GetHeaderCell(TReportCell& cell) {
    feedReaderBasicCell(cell, *m_grid);
    cell.Color = feedReaderHeaderFill;
    static const char* const captions[] = {"FarmID", "PaddockID", "Height (mm)", "Verdane Paddock"};
    if (cell.Col >= 0 && cell.Col < 4) cell.SetText(captions[cell.Col]);
    if (cell.Col == 3) cell.ColWidth = 2;
}

void TfrmFeedReader::GetDataCell(TReportCell& cell) {
    feedReaderBasicCell(cell, *m_grid);
    if (cell.Col == 3) {
        // The edit style: on screen the input fill, here overridden by the list cell's white.
        cell.Color = feedReaderInputFill;
        cell.ColWidth = 2;
    } else {
        cell.Color = clWhite;
    }
    // Cells outside the records get only their style; GetRecord would throw for such an index.
    if (cell.Row < 0 || cell.Row >= FData->Count()) return;
    const TFRRecord& record = FData->GetRecord(cell.Row);
    switch (cell.Col) {
        case 0:
            cell.SetText(record.Name);
            break;
        case 2:
            cell.Decimals = 1;
            cell.SetAsFloat(record.Height);
            break;
        case 3: {
            cell.Style = TCellStyle::csList;
            cell.SetState(TCellState::csEditable);
            cell.DropDown = true;
            cell.Color = clWhite;
            cell.SetText(record.Paddock ? record.Paddock->UniqueName() : SelectPaddock);
            // Building the list compares each paddock with the rows above, so it is done only when
            // the grid asks for it.
            if (cell.NeedsList) {
                // The "none" entry must stay first, because afterEdit takes item 0 as no paddock.
                cell.Items = {SelectPaddock};
                for (TPaddock* paddock : blockPaddocks()) {
                    bool takenAbove = false;
                    // Only rows above count. In row 2 the paddocks of rows 0 and 1 are left out,
                    // while one matched in row 3 is still offered.
                    for (int r = 0; r < cell.Row && !takenAbove; ++r)
                        takenAbove = FData->GetRecord(r).Paddock == paddock;
                    if (!takenAbove) cell.Items.push_back(paddock->UniqueName());
                }
            }
            break;
        }
        default:
            break;
    }
}

// Item 0 clears the match, and other items are looked up by their unique name. OK is then
// recomputed, since this edit may have set the first paddock or removed the last.
void TfrmFeedReader::afterEdit(TReportCellEdit& cell) {
    if (cell.Col != 3 || cell.Row < 0 || cell.Row >= FData->Count()) return;
    TFRRecord& record = FData->GetRecord(cell.Row);
    if (cell.ItemIndex == 0 || !FPlan)
        record.Paddock = nullptr;
    else
        record.Paddock = FPlan->Blocks().PastoralList().PaddockByUniqueName(cell.Text());
    m_okEnabled = FData->AnyPaddocks();
    m_grid->Invalidate();
    if (OnChange) OnChange();
}

// Writes each matched height to its paddock's point on m_date. Records that share a paddock also
// share that point, so the later row's height stands.
void TfrmFeedReader::ApplyRecords() {
    bool applied = false;
    for (int i = 0; i < FData->Count(); ++i) {
        const TFRRecord& record = FData->GetRecord(i);
        if (!record.Paddock) continue;
        // The day's point of the paddock (a second point of one day would never be read).
        TCoverPoint* point = record.Paddock->Covers().FindOrCreateOn(m_date);
        // The mean height as a height reading: the day's cover event calibrates it.
        point->SetHeight(record.Height);
        if (TCoverEvent* event = point->Event()) event->SetMethod(TCoverMethod2::cmFeedReader);
        // Remembers the ID for MatchRecords in the next import. A name without digits has ID 0 and
        // is not stored, as it would not identify the paddock.
        if (record.PaddockID() != 0)
            record.Paddock->IDs().SetValueFor("FR", record.PaddockIDAsString());
        applied = true;
    }
    // The plan's own log gets a point only when a record was applied, so FEvent stays null
    // otherwise.
    if (applied && FPlan) {
        FEvent = FPlan->Covers().FindOrCreateOn(m_date);
        if (TCoverEvent* event = FEvent->Event()) event->SetMethod(TCoverMethod2::cmFeedReader);
    }
    // The move comes last, so the file leaves the waiting folder only after its heights are
    // stored.
    if (!m_loadedFile.empty()) moveToProcessed(m_loadedFile);
}

// Failures end in a message and do not reach the caller: the covers are already stored by now, and
// the dialog must still close.
void TfrmFeedReader::moveToProcessed(const std::string& name) {
    const std::string processed = m_folder + "/Processed Files";
    const std::string from = m_folder + "/" + name;
    try {
        std::error_code error;
        // A folder that already exists is not an error here.
        fs::create_directories(processed, error);
        if (error)
            throw FileSystemError(
                "Unable to create the folder " + processed + ": " + error.message(),
                error.message());
        // A name already processed gets the next free number.
        if (MoveFileIfAbsent(from, processed + "/" + name)) return;
        // Tries "a (2).csv", "a (3).csv" and so on. The loop has no upper limit and ends with a
        // successful move or an exception.
        for (int k = 2;; ++k)
            if (MoveFileIfAbsent(from, processed + "/" + numberedName(name, k))) return;
    } catch (const std::exception& e) {
        NotifyHandler::Message("The file " + name +
                               " could not be moved to \"Processed Files\": " + e.what());
    }
}

}  // namespace verdane::meters
