/*
 * Edits one dairy mating: its dates, whether it is mated, and a table of submission, method,
 * conception and calving figures per period. The base class shows a seasonal mating by week; the
 * derived class shows a mob's mating for a chosen calving year, by week or month. Refresh resolves
 * the mating and its mob, sets the date limits and then fills the fields and the row count. The
 * grid's handlers ask the virtual Column and Periods what a cell stands for, so both layouts share
 * the code for content and edits. Edits change a period, reconcile the records and refresh, while
 * a changed date may put another mating in place of the shown one.
 */
#include "screens/19-reproduction/FrameDairyMating.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "controls/model/PanelButton.h"
#include "dairy/Dairy.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/MatingRecord.h"
#include "herd/MatingSpread.h"
#include "herd/MatingSpreadList.h"
#include "herd/Purchase.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Strings.h"
#include "screens/17-dialogs/EditorCells.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "screens/19-reproduction/CalvingSpreadDatabase.h"
#include "screens/19-reproduction/MatingMoves.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameReport.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <optional>
#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameDairyMating::Class() {
    return DeclareFrameDisplayClass<TFrameDairyMating>("TFrameDairyMating",
                                                       TFrameEventProperties::Class());
}

const TFrameDisplayClass& TFrameDairyMating3::Class() {
    return DeclareFrameDisplayClass<TFrameDairyMating3>("TFrameDairyMating3",
                                                        TFrameDairyMating::Class());
}

namespace {

const EventDetailRegistration dairyMatingDetailRegistration(19, TFrameDairyMating::Class());

// Seasonal columns are the week, submission, four shares, four conception rates and three calving
// columns, 13 in all. The year-round table adds the calving dates after the first column and the
// number at the end, which makes 15.
constexpr int SeasonalMatingColumnCount = 13;
constexpr int YearRoundMatingColumnCount = 15;
// Added to the earliest and latest mating dates to give the limits of the calving date.
constexpr int MatingGestationDays = 279;
constexpr TColor MatingSilver = RGB(192, 192, 192);
// The table's method columns, left to right: AI, sexed semen, embryo transfer, natural mating.
constexpr int MatingTableMethods[4] = {1, 3, 2, 0};
constexpr int MatingEmbryoTransfer = 2;
// Indexed by table position, not by method number: method 3 stands at position 1 and reads
// "Sexed". matingTableIndexOf does the conversion.
constexpr const char* MatingMethodCaptions[4] = {"AI", "Sexed", "ET", "NM"};

// The design of the detail: its width, the header panel with the fields, the bar with "DB".
constexpr int MatingPanelWidth = 480;
// The event header, the date and the three rows of fields.
constexpr int MatingFieldsHeight = 190;
constexpr int MatingBarHeight = 26;

// The reverse of MatingTableMethods: method 0 gives 3 and method 2 gives 2. An unlisted method
// falls back to 0, so the result can be used as an index in either case.
int matingTableIndexOf(int method) {
    for (int i = 0; i < 4; ++i)
        if (MatingTableMethods[i] == method) return i;
    return 0;
}

// Names the changed element in the undo log. Kinds that cannot be edited give an empty text, and
// DataAfterEdit leaves before it gets here with one of them.
const char* matingElementOf(TMatingColumnKind kind) {
    switch (kind) {
        case TMatingColumnKind::Submission:
            return "Submission %";
        case TMatingColumnKind::Share:
            return "Mating Method";
        case TMatingColumnKind::Conception:
            return "Conception %";
        case TMatingColumnKind::Calving:
            return "Calving %";
        case TMatingColumnKind::Number:
            return "Calving Number";
        default:
            return "";
    }
}

// The 2-pixel lines around the submission, method and conception groups.
void thickenMatingGroupLines(TReportCell& cell, const TMatingColumn& column) {
    const bool isFirstMethod = column.Method == MatingTableMethods[0];
    const bool isLastMethod = column.Method == MatingTableMethods[3];
    switch (column.Kind) {
        case TMatingColumnKind::Submission:
            cell.Frame.Right.Width = 2;
            break;
        case TMatingColumnKind::Share:
        case TMatingColumnKind::Conception:
            if (isFirstMethod) cell.Frame.Left.Width = 2;
            if (isLastMethod) cell.Frame.Right.Width = 2;
            break;
        case TMatingColumnKind::Calving:
            cell.Frame.Left.Width = 2;
            break;
        default:
            break;
    }
}

void sizeMatingColumn(TReportCell& cell, const TMatingColumn& column) {
    const bool isMethod =
        column.Kind == TMatingColumnKind::Share || column.Kind == TMatingColumnKind::Conception;
    // The embryo transfer columns take no width but keep their place, so the column numbers in
    // Column and the header spans of four stay right.
    if (isMethod && column.Method == MatingEmbryoTransfer)
        cell.ColWidth = 0;
    else if (column.Kind == TMatingColumnKind::Dates)
        cell.ColWidth = 2;
}

}  // namespace

// ---- The seasonal detail ----

TFrameDairyMating::TFrameDairyMating()
    : FFairReportSubmission(std::make_unique<RAdudIvaruv>()),
      m_btnDB(std::make_unique<TPanelButton>()) {
    FIsMatingDetail = true;
    m_empty.Suffix = "%";
    // These four are results, filled in by showMating and not typed.
    for (TMatingNumberField* field : {&m_cowsMated, &m_inCalf, &m_empty, &m_cost})
        field->ReadOnly = true;

    m_btnDB->SetCaption("DB");
    m_btnDB->SetArrow(true);
    m_btnDB->SetArrowDir(TArrowDir::adDown);
    m_btnDB->SetArrowStyle(TArrowStyle::asMini);
    m_btnDB->SetArrowPos(TArrowPos::apRight);
    m_btnDB->SetBounds(0, 1, 50, MatingBarHeight - 2);
    m_btnDB->SetPopupMenu(&m_mnuDB);
    m_btnDB->OnClick = [this](TPanelButton&) { btnDBClick(); };
    // The submenu stays empty here; btnDBClick fills it at each click from the spreads stored at
    // that time.
    m_mnuDB.Add("Load  from Calving Spread database").SubMenu = &m_mnuDBLoad;
    m_mnuDB.Add("Save to Calving Spread database...").OnClick = [this](const PopupMenuEntry&) {
        SaveToDatabase();
    };

    RAdudIvaruv& grid = *FFairReportSubmission;
    grid.SetBorder(true);
    grid.SetBorderColor(clBlack);
    grid.SetPaging(TReportPaging::rpNone);
    grid.ResizeColumns = false;
    grid.TabAction = TTabAction::taBlur;
    grid.SetGroupCount(1);
    // A virtual call inside a constructor reaches this class's own version, so this lays out the
    // 13 seasonal columns. TFrameDairyMating3 has to call it again from its own constructor.
    setUpTable();
}

TFrameDairyMating::~TFrameDairyMating() = default;

// Sets counts and handlers without adding anything, so a second call simply replaces the first
// layout. The handlers run later and then do reach the derived overrides.
void TFrameDairyMating::setUpTable() {
    RAdudIvaruv& grid = *FFairReportSubmission;
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    RAdudIvaruvBand& header = group.ColHeader();
    header.SetRowCount(2);
    header.SetRowHeight(11);
    header.SetColCount(ColumnCount());
    header.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    header.OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawHeaderCell(cell); };
    header.OnClick = [this](RAdudIvaruv&, TReportCellID& cell) {
        // Clicks on the lower heading row are ignored.
        if (cell.Row == 0) HeaderClick(cell.Col);
    };
    RAdudIvaruvBand& data = group.Data();
    data.SetColCount(ColumnCount());
    data.SetRowCount(0);
    // The row height follows the screen text size as it is at set-up: a size of 10 gives 18.
    data.SetRowHeight(static_cast<int>(Round(VerdanePersist().ScreenText() * 1.8)));
    data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    data.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { DataAfterEdit(cell); };
}

int TFrameDairyMating::ColumnCount() const {
    return SeasonalMatingColumnCount;
}

// Translates a column number into a kind and, for shares and conception rates, a method number.
// Column 3 is the share of method 3 and column 8 the conception rate of method 2. Numbers above 11
// give the female share.
TMatingColumn TFrameDairyMating::Column(int col) const {
    using K = TMatingColumnKind;
    if (col == 0) return {K::Period};
    if (col == 1) return {K::Submission};
    if (col >= 2 && col <= 5) return {K::Share, MatingTableMethods[col - 2]};
    if (col >= 6 && col <= 9) return {K::Conception, MatingTableMethods[col - 6]};
    if (col == 10) return {K::Calving};
    if (col == 11) return {K::Cumulative};
    return {K::Female};
}

// Searches through the virtual Column, so it finds 10 in the seasonal table and 11 in the
// year-round one.
int TFrameDairyMating::CalvingColumn() const {
    for (int col = 0; col < ColumnCount(); ++col)
        if (Column(col).Kind == TMatingColumnKind::Calving) return col;
    return 0;
}

TMatingPeriodList* TFrameDairyMating::Periods() const {
    return FMating ? &FMating->Spread().Weeks() : nullptr;
}

// Null without a mating or for a row outside the list; the data handlers stop on it.
TMatingPeriod* TFrameDairyMating::periodOfRow(int row) const {
    TMatingPeriodList* periods = Periods();
    if (!periods || row < 0 || row >= periods->Count()) return nullptr;
    return periods->GetPeriod(row);
}

// A seasonal week for which Any is false keeps its percentages blank, while the year-round table
// shows them for every period.
bool TFrameDairyMating::isSubmissionShown(const TMatingPeriod& period) const {
    return !m_isSeasonal || period.Any();
}

// Leaves the lock to its callers. A conception rate needs something mated by that method in the
// period; the other editable kinds stay open in empty periods, so that these can be filled.
bool TFrameDairyMating::isEditable(const TMatingColumn& column, const TMatingPeriod& period) const {
    switch (column.Kind) {
        case TMatingColumnKind::Submission:
        case TMatingColumnKind::Share:
        case TMatingColumnKind::Calving:
        case TMatingColumnKind::Number:
            return true;
        case TMatingColumnKind::Conception:
            return period.GetAnyByMethod(column.Method) && isSubmissionShown(period);
        default:
            return false;
    }
}

// ---- The table ----

void TFrameDairyMating::GetHeaderCell(TReportCell& cell) {
    TFrameReport::InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Bevel = false;
    cell.Bold = false;
    const TMatingColumn column = Column(cell.Col);
    // GetDataCell calls the same two helpers, which keeps widths and thick lines equal in heading
    // and data.
    sizeMatingColumn(cell, column);
    thickenMatingGroupLines(cell, column);
    using K = TMatingColumnKind;
    if (cell.Row == 0) {
        switch (column.Kind) {
            case K::Period:
                cell.SetText("Week");
                // The cell covers both heading rows, which is why the lower row has no case for
                // this kind.
                cell.RowSpan = 2;
                return;
            case K::Dates:
                cell.SetText("Calving Date");
                cell.RowSpan = 2;
                return;
            case K::Submission:
                cell.SetText("Subm.");
                cell.Frame.Bottom.Hide();
                return;
            case K::Share:
                // The leftmost method's column carries the caption for the group and spans all
                // four; the others lie under it.
                if (column.Method != MatingTableMethods[0]) return;
                cell.SetText("% of Submissions");
                cell.ColSpan = 4;
                return;
            case K::Conception:
                if (column.Method != MatingTableMethods[0]) return;
                cell.SetText("Conception Rates (%)");
                cell.ColSpan = 4;
                return;
            case K::Calving:
                cell.SetText("Calving");
                // Spans from here to the right edge: 3 columns in the seasonal table, 4 in the
                // year-round one.
                cell.ColSpan = ColumnCount() - cell.Col;
                return;
            default:
                return;
        }
    }
    switch (column.Kind) {
        case K::Submission:
            cell.SetText("%");
            // With the line between the two rows hidden on both sides, "Subm." and "%" read as one
            // heading.
            cell.Frame.Top.Hide();
            return;
        case K::Share:
        case K::Conception:
            return cell.SetText(MatingMethodCaptions[matingTableIndexOf(column.Method)]);
        case K::Calving:
            return cell.SetText("%");
        case K::Cumulative:
            return cell.SetText("cum%");
        case K::Female:
            return cell.SetText("fem%");
        case K::Number:
            return cell.SetText("Number");
        default:
            return;
    }
}

// Plain here; the year-round table overrides it to add a picture to its first heading.
void TFrameDairyMating::DrawHeaderCell(TReportCellDraw& cell) {
    cell.Draw();
}

void TFrameDairyMating::GetDataCell(TReportCell& cell) {
    TMatingPeriod* period = periodOfRow(cell.Row);
    if (!period) return;
    const TMatingColumn column = Column(cell.Col);
    TFrameReport::InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    cell.BlankZero = true;
    cell.Decimals = 0;
    cell.SetState(TCellState::csSelectable);
    sizeMatingColumn(cell, column);
    thickenMatingGroupLines(cell, column);
    const bool isShown = isSubmissionShown(*period);
    using K = TMatingColumnKind;
    switch (column.Kind) {
        case K::Period:
            TFrameReport::InitHeader2Cell(cell, TReportFormat::rfEdit);
            cell.SetState(TCellState::csDisplay);
            if (!m_isSeasonal) {
                cell.SetText(period->WeekCaption());
            } else {
                const int count = Periods()->Count();
                // The last row of a short table is marked as open-ended. With 8 rows it reads
                // "8+"; from 11 rows on, the last row is a plain number.
                const bool isSpare = cell.Row == count - 1 && cell.Row < 10;
                cell.SetText(std::to_string(cell.Row + 1) + (isSpare ? "+" : ""));
            }
            break;
        case K::Dates:
            cell.Alignment = TCellAlignment::caLeft;
            cell.SetText(period->DateCaption());
            break;
        case K::Submission:
            if (isShown) cell.SetAsFloat(period->SubmPct());
            break;
        case K::Share:
            if (isShown) cell.SetAsFloat(period->GetPctByMethod(column.Method));
            break;
        case K::Conception:
            if (isShown && period->GetAnyByMethod(column.Method)) {
                cell.SetAsFloat(period->GetConcPctByMethod(column.Method));
                // Black marks a rate that exists for the period itself, silver one for which
                // GetConcPctExists is false.
                cell.TextColor = period->GetConcPctExists(column.Method) ? clBlack : MatingSilver;
            }
            break;
        case K::Calving:
            if (isShown) cell.SetAsFloat(period->CalvingPct());
            break;
        case K::Cumulative: {
            float sum = 0;
            // Adds the calving shares from the first period down to this row: 20, 15 and 10 give
            // 45 in the third row.
            for (int i = 0; i <= cell.Row; ++i) sum += Periods()->GetPeriod(i)->CalvingPct();
            cell.SetAsFloat(sum);
            break;
        }
        case K::Female:
            if (isShown) cell.SetAsFloat(period->FemalePct());
            break;
        case K::Number:
            cell.SetAsInteger(period->Number());
            break;
    }
    if (isEditable(column, *period)) {
        // Editable cells are white even in a locked view; only the state decides whether typing is
        // possible.
        cell.Color = clWhite;
        if (!Locked()) cell.SetState(TCellState::csEditable);
    }
}

void TFrameDairyMating::DataAfterEdit(TReportCellEdit& cell) {
    TMatingPeriod* period = periodOfRow(cell.Row);
    if (!FMating || !period || Locked()) return;
    const TMatingColumn column = Column(cell.Col);
    if (!isEditable(column, *period)) return;
    // The log entry and the farm's snapshot must come before the setters below, or an undo would
    // bring back the figures already changed.
    UndoLog().Add("", matingElementOf(column.Kind), FMob ? FMob->Name() : std::string());
    if (TStoreObject* farm = FarmObject()) farm->SaveSnapshot();
    FFairReportSubmission->SetFocus();
    const std::optional<double> entered = EnteredNumber(cell);
    if (!entered) return;
    const auto value = static_cast<float>(*entered);
    using K = TMatingColumnKind;
    switch (column.Kind) {
        case K::Submission:
            period->SetSubmPct(value);
            break;
        case K::Share:
            period->SetPctByMethod(column.Method, value);
            break;
        case K::Conception:
            // Emptying a conception cell removes the period's own rate instead of storing a 0, and
            // the cell goes back to silver.
            if (Trim(cell.Text()).empty())
                period->ClearConcPct(column.Method);
            else
                period->SetConcPctByMethod(column.Method, value);
            break;
        case K::Calving:
            period->SetCalvingPct(value);
            break;
        case K::Number:
            period->SetExpectedNumber(value);
            break;
        default:
            return;
    }
    // Reconciled before the refresh, so the totals in the header fields are read from records that
    // agree with the edited period.
    FMating->Spread().Records().Reconcile();
    Refresh();
}

// ---- The "DB" menu ----

void TFrameDairyMating::btnDBClick() {
    // Cleared before the early return below, so no entry of an earlier click is left over when
    // there is no list of stored spreads.
    m_mnuDBLoad.Clear();
    const bool canChange = FMating && !Locked();
    // The same condition as in showMating, evaluated again when the menu opens.
    for (int i = 0; i < m_mnuDB.Count(); ++i) m_mnuDB.Item(i).Enabled = canChange;
    TMatingSpreadList* spreads = FMating ? StoredCalvingSpreads(*FMating) : nullptr;
    if (!spreads) return;
    FillStoredSpreadsMenu(m_mnuDBLoad, *spreads,
                          [this](TMatingSpread& stored) { LoadFromDatabase(stored); });
}

void TFrameDairyMating::SaveToDatabase() {
    if (!FMating || Locked()) return;
    TMatingSpreadList* spreads = StoredCalvingSpreads(*FMating);
    // No list means there is nowhere to store the spread, and the mating stays as it is.
    if (!spreads) return;
    SaveCalvingSpread(*spreads, FMating->Spread());
    Refresh();
}

void TFrameDairyMating::LoadFromDatabase(TMatingSpread& stored) {
    if (!FMating || Locked()) return;
    LoadCalvingSpread(*FMating, stored);
    Refresh();
}

// ---- The header's fields ----

void TFrameDairyMating::chkMatedClick(bool checked) {
    if (!FMating || Locked()) return;
    FMating->SetMated(checked);
    Refresh();
}

void TFrameDairyMating::edtDateValidate(double date) {
    if (!FMating || DateReadOnly()) return;
    // The base class handles the date first; moveToDate then places the mating by it.
    TFrameEventProperties::edtDateValidate(date);
    moveToDate();
}

void TFrameDairyMating::edtCalvingValidate(double date) {
    if (!FMating || DateReadOnly()) return;
    // The mob's event sets are refreshed only when the date really differs. moveToDate runs in
    // both cases and so also brings the field back in step.
    if (date != FMating->CalvingDate()) {
        FMating->SetCalvingDate(date);
        if (FMob) FMob->Events().RefreshSets();
    }
    moveToDate();
}

void TFrameDairyMating::moveToDate() {
    // The default answer is the present mating without a move, which also holds when FHistoryOnly
    // rules out placing it. Any other move must come with a mating, as it is dereferenced below.
    TMatingPlace place{FMating, TMatingMove::None};
    if (!FHistoryOnly) place = PlaceMatingByDate(*FMating);
    if (place.Move == TMatingMove::None) return Refresh();
    goOnWith(*place.Mating);
}

// The seasonal detail follows the replacement by making it the selected object and telling its
// owner through OnEventReplaced.
void TFrameDairyMating::goOnWith(TDairyMating& mating) {
    FMating = &mating;
    SetSelObject(&mating);
    if (OnEventReplaced) OnEventReplaced(mating);
}

// ---- Refresh ----

void TFrameDairyMating::matingDateBounds(int monthsBefore, double& minDate, double& maxDate) const {
    // Needs a calendar; Refresh checks for one before it calls applyDateBounds.
    const TMonthRange& run = *Cal()->Run();
    // A long-term run with a mixed-age mob and no acquisition cannot go back before the run's
    // start. In the other cases the given number of months before it is allowed: 24 for the
    // seasonal detail, 36 for the year-round one.
    const bool fromRunStart = !FAcquire && IsLongTerm() && FMob && FMob->MixedAge();
    minDate = fromRunStart ? run.StartDate() : IncMonth(run.StartDate(), -monthsBefore);
    // A mating carried by an acquisition has to lie at least one day before it; otherwise the
    // run's end is the limit.
    maxDate = FAcquire ? FAcquire->EventDate() - 1 : run.EndDate();
}

void TFrameDairyMating::applyDateBounds() {
    double minDate = 0;
    double maxDate = 0;
    matingDateBounds(24, minDate, maxDate);
    setDateBounds(minDate, maxDate);
    m_calving.Min = minDate + MatingGestationDays;
    m_calving.Max = maxDate + MatingGestationDays;
}

void TFrameDairyMating::Refresh() {
    // The base refresh comes first, then the mating with its mob and acquisition, then the limits
    // that depend on them, and the display last.
    TFrameEventProperties::Refresh();
    FMating = dynamic_cast<TDairyMating*>(Event());
    FMob = FMating ? FMating->DairyMob() : nullptr;
    FAcquire = FMating ? FMating->CarryingAcquisition() : nullptr;
    if (FMating && Cal()) applyDateBounds();
    showMating();
}

void TFrameDairyMating::showMating() {
    const bool canChange = FMating && !Locked();
    m_mated.Checked = FMating && FMating->Mated();
    m_mated.Enabled = canChange;
    m_btnDB->SetEnabled(canChange);
    for (int i = 0; i < m_mnuDB.Count(); ++i) m_mnuDB.Item(i).Enabled = canChange;
    m_calving.ReadOnly = DateReadOnly();

    RAdudIvaruv& grid = *FFairReportSubmission;
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    TMatingPeriodList* periods = Periods();
    // Without a mating the table has no rows, so no data cell asks for a period.
    group.Data().SetRowCount(periods ? periods->Count() : 0);
    if (FMating) {
        Title().SetPageName("");
        Title().SetObjectName(FMating->DatedShortCaption());
        TMatingSpread& spread = FMating->Spread();
        // A negative count is shown as 0.
        m_cowsMated.Value = std::max(FMating->NumMated(), 0);
        m_inCalf.Value = FMating->InCalfNum();
        m_empty.Value = spread.EmptyPct();
        m_cost.Value = spread.Records().Cost();
        m_calving.Date = FMating->CalvingDate();
    }
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    grid.Invalidate();
    // Has to follow the new row count, because the panel's height is taken from the table. The
    // callback comes after it, so a listener finds the final size.
    FitPanelToTable();
    if (onContentChanged) onContentChanged();
}

// The height is 216 pixels for fields and bar plus what the table needs to show all its rows: a
// table of 250 gives 466.
void TFrameDairyMating::FitPanelToTable() {
    setPanelSize(MatingPanelWidth, MatingFieldsHeight + MatingBarHeight +
                                       FFairReportSubmission->MinHeightWithoutScrolling());
}

// ---- The year-round detail ----

TFrameDairyMating3::TFrameDairyMating3() {
    m_isSeasonal = false;
    // Lays the table out again, now with this class's 15 columns. It sets the header's handler
    // too, so the replacement below must come after it.
    setUpTable();
    RAdudIvaruvGroup& group = FairReportSubmission().GetGroups(0);
    group.Data().FastDraw = true;
    // Takes the shared heading and then changes its corner cell alone, whose text follows the
    // period length and whose picture DrawHeaderCell adds.
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        GetHeaderCell(cell);
        if (cell.Row != 0 || cell.Col != 0) return;
        cell.SetText(FMonthly ? "Month" : "Week");
        cell.OwnerDraw = true;
    };
}

int TFrameDairyMating3::ColumnCount() const {
    return YearRoundMatingColumnCount;
}

TMatingColumn TFrameDairyMating3::Column(int col) const {
    if (col == 0) return {TMatingColumnKind::Period};
    if (col == 1) return {TMatingColumnKind::Dates};
    if (col == YearRoundMatingColumnCount - 1) return {TMatingColumnKind::Number};
    // The extra dates column moves the seasonal columns 1 to 12 one place to the right: column 5
    // here is column 4 there, the share of method 2.
    return TFrameDairyMating::Column(col - 1);
}

TMatingPeriodList* TFrameDairyMating3::Periods() const {
    if (!FMating) return nullptr;
    // Weeks and months come from the same spread, so switching changes the rows shown and not the
    // mating.
    return FMonthly ? &FMating->Spread().Months() : &FMating->Spread().Weeks();
}

void TFrameDairyMating3::DrawHeaderCell(TReportCellDraw& cell) {
    cell.Draw();
    if (cell.Row != 0 || cell.Col != 0) return;
    if (cell.Preview && !Faded() && ImageListExpand && cell.Canvas) {
        // Right-aligned for a picture 16 pixels wide, but never left of the cell's own edge. In a
        // cell 22 pixels high it starts 4 below the top.
        const int x = std::max(cell.Right - 16, cell.Left);
        const int y = cell.Top + (cell.Height() - 16) / 2 + 1;
        cell.Canvas->drawTransparent(x, y, ImageListExpand->GetBitmap(FMonthly ? 2 : 3));
    }
    // The frame is drawn again last, since the picture may have covered part of it.
    cell.DrawFrame();
}

void TFrameDairyMating3::HeaderClick(int col) {
    if (col != 0) return;
    FMonthly = !FMonthly;
    // Needed because the number of rows differs between weeks and months.
    Refresh();
}

void TFrameDairyMating3::SetCalvingYear(std::int32_t year) {
    FCalvingYear = year;
    // Cleared first, so without a mob or with a year of 0 or less no mating of an earlier year
    // stays shown.
    m_yearMating = nullptr;
    auto* mob = dynamic_cast<TDairy*>(SelObject());
    if (!mob || year <= 0) return;
    TEventList& events = mob->Events();
    // Has to be asked before the next call, which creates a missing mating and would make the
    // answer false each time. Showing a year can therefore add an event to the mob, and only then
    // are the sets refreshed.
    const bool isNew = events.FindMatingByCalvingYear1(year) == nullptr;
    m_yearMating = events.FindOrCreateMatingByCalvingYear(year);
    if (isNew) events.RefreshSets();
}

TMobEvent* TFrameDairyMating3::ShownEvent() const {
    return m_yearMating;
}

// Unlike the seasonal version it leaves the selected object alone, because that is the mob, which
// Refresh and SetCalvingYear look for.
void TFrameDairyMating3::goOnWith(TDairyMating& mating) {
    m_yearMating = &mating;
    FMating = &mating;
    Refresh();
}

void TFrameDairyMating3::applyDateBounds() {
    double minDate = 0;
    double maxDate = 0;
    matingDateBounds(36, minDate, maxDate);
    m_calving.Min = minDate + MatingGestationDays;
    m_calving.Max = maxDate + MatingGestationDays;
    // The mating date takes its limits from the mating itself; the wider range worked out above
    // serves the calving date only.
    setDateBounds(FMating->MinDate(), FMating->MaxDate());
}

void TFrameDairyMating3::Refresh() {
    // The year's mating as it stands now: undo or a date move may have replaced it.
    auto* mob = dynamic_cast<TDairy*>(SelObject());
    // The mating is looked up before the base refresh, which works with the event shown. Without a
    // mob or a year there is none.
    if (mob && FCalvingYear > 0)
        SetCalvingYear(FCalvingYear);
    else
        m_yearMating = nullptr;
    TFrameDairyMating::Refresh();
}

}  // namespace verdane
