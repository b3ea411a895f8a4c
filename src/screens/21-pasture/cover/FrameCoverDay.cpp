/*
 * Shows and edits the pasture covers of a list of paddocks on one day, as a five-column table with
 * a total row. Refresh is the hub: it takes the selected cover point, refills and sorts the
 * paddock logs, and sets the row count, menu states and captions. The grid then pulls its contents
 * through the cell callbacks, which find a log by its row number, so the list and the row count
 * have to stay in step. Edits and commands change the logs or the plan first and then call
 * Refresh; several also ask the hosting calculator to refresh itself.
 */
#include "screens/21-pasture/cover/FrameCoverDay.h"

#include "Common/Calendar.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "farm/Blocks.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "farm/Question.h"
#include "grid/ReportCell.h"
#include "grid/ReportTypes.h"
#include "grid/cFairReport.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/17-dialogs/CoverDayTable.h"
#include "screens/17-dialogs/FCoverCalc2.h"
#include "screens/17-dialogs/FPastureHeight.h"
#include "screens/21-pasture/cover/CoverDayCDax.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "shell/MainDialogs.h"

#include <cmath>
#include <string>

namespace verdane {

// Declares the screen under its class name with the plot report's class as its parent.
const TFrameDisplayClass& TFrameCoverDay::Class() {
    return DeclareFrameDisplayClass<TFrameCoverDay>("TFrameCoverDay", TFramePlotReport::Class(),
                                                    {"Pasture Covers", "coverday", 399});
}

namespace {

// The cloud activity of a C-Dax cover import.
constexpr std::uint32_t CDaxImportActivity = 105;
constexpr const char* CDaxDialogName = "the C-Dax import dialog (TfrmCoverCDax)";

constexpr TColor CoverDayReadOnlyColor = RGB(255, 255, 224);
constexpr TColor CoverDayHeaderColor = RGB(224, 224, 224);

// The cover calculator's table: the day's screen behind the calculator's interface.
class CoverDayTableOfScreen final : public TCoverDayTable {
public:
    void SetSelObject(TCoverPoint* point) override { m_view.SetSelObject(point); }
    void SetHost(TfrmCoverCalc2* host) override { m_view.SetHost(host); }
    void SetFarmLevel(bool farmLevel) override { m_view.SetFarmLevel(farmLevel); }
    void SetShowHeight(bool showHeight) override {
        // Skips a setting the view already has. The view's SetShowHeight informs its host, so a
        // host that passes the value back here would otherwise start a loop.
        if (showHeight != m_view.ShowHeight()) m_view.SetShowHeight(showHeight);
    }
    void Refresh() override { m_view.Refresh(); }
    TFrameDisplay& View() override { return m_view; }

private:
    TFrameCoverDay m_view;
};

// Runs during static initialisation, so the factory is in place without any explicit call. Each
// call of the factory makes a new table with its own view, owned by the caller.
const bool coverDayTableRegistered = RegisterCoverDayTable(
    [] { return std::unique_ptr<TCoverDayTable>(new CoverDayTableOfScreen()); });

// Not owned. It is null until a CoverDayDialogsScope is alive, and the commands test for that.
CoverDayDialogs* g_coverDayDialogs = nullptr;

// The activity codes of the CSV import and the recording list.
constexpr std::uint32_t CoverDayCSVActivity = 107;
constexpr std::uint32_t CoverDayRecordingListActivity = 128;

// Indexed by column number, so the order must match the columns in GetColHeader and GetData. The
// last key serves the cover column in both its mass and its height form.
constexpr TCoverSort CoverDaySortKeys[] = {TCoverSort::csBlock, TCoverSort::csName,
                                           TCoverSort::csArea, TCoverSort::csWalk,
                                           TCoverSort::csCover};

}  // namespace

CoverDayDialogs* RegisteredCoverDayDialogs() {
    return g_coverDayDialogs;
}

// Remembers the registration it replaces so that scopes can nest. The dialogs are held by address
// and must outlive the scope.
CoverDayDialogsScope::CoverDayDialogsScope(CoverDayDialogs& dialogs)
    : m_previous(g_coverDayDialogs) {
    g_coverDayDialogs = &dialogs;
}

// Puts back what was registered before, which is right as long as nested scopes end in the reverse
// order of their creation.
CoverDayDialogsScope::~CoverDayDialogsScope() {
    g_coverDayDialogs = m_previous;
}

TFrameCoverDay::TFrameCoverDay() : FPaddocks(std::make_unique<TSortableCoverLogList>()) {
    // Names the registration constant, which is otherwise unread; its initialiser has done the
    // work.
    static_cast<void>(coverDayTableRegistered);
    Editable = true;
    // The first view follows the walk order, until a header click or an edit changes the key.
    FPaddocks->SetSortBy(TCoverSort::csWalk);
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.PreGroupGap = 0;
    group.MaxColWidth = 80;
    // Two header rows: the upper one holds the title, the lower one the unit or the rest of the
    // title.
    group.ColHeader().SetRowCount(2);
    group.ColHeader().SetColCount(5);
    group.Data().SetColCount(5);
    group.Total().SetRowCount(1);
    group.Total().SetColCount(5);
    // The callbacks capture this. The grid keeps them, so they rely on the frame staying at the
    // same address for as long as the grid can call them.
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetColHeader(cell); };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetData(cell); };
    group.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotal(cell); };
    group.Data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { DataAfterEdit(cell); };
    group.Data().OnEnterCell = [this](RAdudIvaruv&, TReportCellID& cell) { SelectRow(cell.Row); };
    grid.OnColumnHeaderClick = [this](RAdudIvaruv& sender, RAdudIvaruvBand& band, int col,
                                      TShiftState) {
        // The click arrives for the grid as a whole, so the band is compared by address to let
        // through just the header of the first group.
        if (&band == &sender.GetGroups(0).ColHeader()) ColumnHeaderClick(col);
    };

    m_mnuCovers.Add("Clear...").OnClick = [this](const PopupMenuEntry&) { itmClearClick(); };
    PopupMenuEntry& csv = m_mnuCovers.Add("Import (CSV File) ...");
    csv.OnClick = [this](const PopupMenuEntry&) { itmImportCSVClick(); };
    m_mnuCovers.Add("Import (C-Dax Pasture Meter) ...").OnClick = [this](const PopupMenuEntry&) {
        itmCDaxClick();
    };
    // Finds its entry by the index CDaxItem, which is 2, so it can run only after the three
    // entries above exist. An entry inserted before them would shift the index.
    requireCDax();
    m_mnuCovers.Add("-");
    m_mnuCovers.Add("Show Mass").OnClick = [this](const PopupMenuEntry&) { SetShowHeight(false); };
    m_mnuCovers.Add("Show Height").OnClick = [this](const PopupMenuEntry&) { SetShowHeight(true); };
    m_mnuCovers.Add("-");
    m_mnuCovers.Add("Conversion...").OnClick = [this](const PopupMenuEntry&) {
        itmConversionClick();
    };
    PopupMenuEntry& recording = PrintMenu().Add("Print Recording List...");
    // Stays disabled until Refresh has found both registered dialogs and at least one paddock.
    recording.Enabled = false;
    recording.OnClick = [this](const PopupMenuEntry&) { itmPrintListClick(); };
    // Mass must stay entry 0 and Height entry 1, because Refresh sets their check marks by index.
    m_mnuUnits.Add("Mass (kg DM/ha)").OnClick = [this](const PopupMenuEntry&) {
        SetShowHeight(false);
    };
    m_mnuUnits.Add("Height (cm)").OnClick = [this](const PopupMenuEntry&) { SetShowHeight(true); };
    m_mnuUnits.Add("-");
    m_mnuUnits.Add("Conversion...").OnClick = [this](const PopupMenuEntry&) {
        itmConversionClick();
    };
}

TFrameCoverDay::~TFrameCoverDay() = default;

// Reaches the plan through the selected point's log; null without a selection or when the log has
// no plan.
TPlan* TFrameCoverDay::Plan() const {
    TCoverLog* log = FEvent ? FEvent->Log() : nullptr;
    return log ? log->Plan() : nullptr;
}

// Either lock is enough: the frame's own or the plan's. Without a plan the frame's lock decides
// alone.
bool TFrameCoverDay::IsLocked() const {
    TPlan* plan = Plan();
    return Locked() || (plan && plan->Locked());
}

// The day of the selected point, or 0 when nothing is selected.
std::int32_t TFrameCoverDay::date() const {
    return FEvent ? FEvent->Date() : 0;
}

void TFrameCoverDay::Refresh() {
    TFramePlotReport::Refresh();
    // An object of another type gives null here, and the screen then shows an empty table.
    FEvent = dynamic_cast<TCoverPointB*>(SelObject());
    // The list is rebuilt on each refresh, so pointers and row numbers taken from it before are
    // not to be relied on afterwards.
    FPaddocks->Clear();
    if (FEvent) FPaddocks->FillFromLogList(FEvent->Log()->Paddocks());
    // Area and cover are values on a day, so the list gets its date before it is sorted.
    FPaddocks->Date = date();
    FPaddocks->Sort();
    // Found once per refresh and handed to the paddock cells as their width sample, instead of
    // being searched for again in each cell.
    FWideStr = FPaddocks->LongestName();
    if (FEvent) Title().SetObjectName(FormatDateTime("dd mmm yy", date()));
    EnableOutputs(true, true);
    const int count = FPaddocks->Count();
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Data().SetRowCount(count);
    // A shorter list can leave the selection past its end. This has to come before the delete
    // state is worked out below, which trusts any row from 0 up.
    if (m_selectedRow >= count) m_selectedRow = -1;
    FairReport().Invalidate();
    m_isPrintListEnabled = count > 0;
    requireCDax();
    // The window's dialogs; without them the commands name the missing forms.
    const bool hasDialogs = RegisteredCoverDayDialogs() != nullptr;
    // The entry is found by its caption, so the text here and in the constructor must stay
    // identical. If one changes alone, the entry no longer gets its state and hint.
    for (int i = 0; i < m_mnuCovers.Count(); ++i) {
        PopupMenuEntry& entry = m_mnuCovers.Item(i);
        if (entry.Caption != "Import (CSV File) ...") continue;
        entry.Enabled = hasDialogs && FEvent && !IsLocked();
        entry.Hint =
            hasDialogs ? "" : MissingFormHint("the CSV cover import dialog (TfrmCoverCSV)");
    }
    for (int i = 0; i < PrintMenu().Count(); ++i) {
        PopupMenuEntry& entry = PrintMenu().Item(i);
        if (entry.Caption != "Print Recording List...") continue;
        entry.Enabled = hasDialogs && count > 0;
        entry.Hint = hasDialogs ? "" : MissingFormHint("the recording list (TRecordingList)");
    }
    m_isDeleteEnabled = m_selectedRow >= 0 && !IsLocked();
    m_unitsCaption = FShowHeight ? "Height" : "Mass";
    m_mnuUnits.Item(0).Checked = !FShowHeight;
    m_mnuUnits.Item(1).Checked = FShowHeight;
    // Warns below a quarter without dividing. With 10 paddocks, 2 measured give 8 < 10 and a
    // warning, while 3 give 12 and none. An empty list never warns.
    const int measured = FPaddocks->GetNonEmptyCountOn(date());
    if (count > 0 && measured * 4 < count) Warn(FewCoversWarning);
    // Comes last, so that the listener reads the finished delete state and units caption.
    if (OnRefreshed) OnRefreshed();
}

// Called for both header rows. Block and Paddock span the two rows; the other columns put a title
// in row 0 and a unit or second word in row 1.
void TFrameCoverDay::GetColHeader(TReportCell& cell) {
    cell.Color = CoverDayHeaderColor;
    cell.Frame.Top.Show();
    cell.Frame.Bottom.Show();
    cell.Frame.Left.Show();
    cell.Frame.Right.Show();
    cell.Size = 8;
    switch (cell.Col) {
        case 0:
            cell.SetText("Block");
            cell.RowSpan = 2;
            cell.ColWidth = 1.5;
            break;
        case 1:
            cell.SetText("Paddock");
            cell.RowSpan = 2;
            cell.ColWidth = 2.0;
            break;
        case 2:
            cell.SetText(cell.Row == 0 ? "Area" : "ha");
            break;
        case 3:
            cell.SetText(cell.Row == 0 ? "Walk" : "Order");
            break;
        case 4:
            if (cell.Row == 0)
                cell.SetText(FShowHeight ? "Height" : "Mass");
            else
                cell.SetText(FShowHeight ? "cm" : "kgDM/ha");
            cell.Frame.Right.Shadow();
            break;
        default:
            return;
    }
    // The marker goes in the upper row of the sorted column, 1 when reversed and -1 otherwise.
    // After an edit the key is csTag, which matches no column, so no marker is shown. The column
    // is a valid index here because the default case has returned.
    if (cell.Row == 0 && CoverDaySortKeys[cell.Col] == FPaddocks->SortByKey())
        cell.SortMarker = FPaddocks->Reverse ? 1 : -1;
}

// Fills one cell from the log at that row of the sorted list. A locked screen turns the editable
// cells into selectable ones.
void TFrameCoverDay::GetData(TReportCell& cell) {
    if (cell.Row < 0 || cell.Row >= FPaddocks->Count()) return;
    TCoverLog* log = FPaddocks->GetLog(cell.Row);
    const std::int32_t day = date();
    const TCellState editable = IsLocked() ? TCellState::csSelectable : TCellState::csEditable;
    cell.Frame.Top.Show();
    cell.Frame.Bottom.Show();
    cell.Frame.Left.Show();
    cell.Frame.Right.Show();
    switch (cell.Col) {
        case 0:
            cell.SetText(log->BlockName());
            cell.Alignment = TCellAlignment::caLeft;
            // A paddock can be moved to another block just at farm level. The choices are an empty
            // name followed by the plan's pastoral blocks.
            if (FFarmLevel && !IsLocked()) {
                cell.SetState(TCellState::csEditable);
                cell.Style = TCellStyle::csList;
                cell.Color = clWhite;
                cell.Items.push_back("");
                if (TPlan* plan = Plan()) {
                    TPastoralBlockList& blocks = plan->Blocks().PastoralList();
                    for (int i = 0; i < blocks.Count(); ++i)
                        cell.Items.push_back(blocks.GetBlock(i)->Name());
                }
            } else {
                cell.SetState(TCellState::csSelectable);
                cell.Color = CoverDayReadOnlyColor;
            }
            break;
        case 1:
            cell.SetText(log->Name());
            cell.SetState(editable);
            cell.Alignment = TCellAlignment::caCenterLeft;
            cell.WideStr = FWideStr;
            break;
        case 2:
            cell.SetState(editable);
            cell.Decimals = 2;
            cell.SetAsFloat(log->GetAreaOn(day));
            break;
        case 3:
            cell.SetState(editable);
            cell.SetAsInteger(log->WalkOrder());
            break;
        case 4: {
            cell.SetState(editable);
            cell.BlankZero = true;
            cell.Frame.Right.Shadow();
            cell.Shaded = false;
            // Heights are stored in tenths of the centimetres shown: a stored 85 appears as 8.5.
            // Mass is shown as stored, without decimals.
            cell.Decimals = FShowHeight ? 1 : 0;
            if (log->GetFromOn(day) == TCoverFrom::cfSupplied) {
                cell.SetAsFloat(FShowHeight ? log->GetHeightOn(day) / 10.0f : log->GetMassOn(day));
            } else {
                // A cover that was not supplied is no cell value: the cell gets 0, which BlankZero
                // blanks, and the derived figure appears as a prompt. This keeps entered and
                // derived covers apart.
                cell.SetAsFloat(0.0);
                const float shown =
                    FShowHeight ? log->GetDisplayHeightOn(day) / 10.0f : log->GetDisplayMassOn(day);
                if (shown > 0.0f) cell.Prompt = FormatFloat(FShowHeight ? "0.0" : "0", shown);
            }
            break;
        }
        default:
            break;
    }
}

// Column 0 spans the first three columns and column 4 holds the mean; column 3 gets shading and
// frame but no text.
void TFrameCoverDay::GetTotal(TReportCell& cell) {
    const std::int32_t day = date();
    cell.Shaded = true;
    cell.Frame.Bottom.Shadow();
    if (cell.Col == 0) {
        cell.ColSpan = 3;
        cell.Alignment = TCellAlignment::caLeft;
        const int measured = FPaddocks->GetNonEmptyCountOn(day);
        std::string text = "Total";
        // One measured paddock gives "Total (1 Paddock measured)", three give "Total (3 Paddocks
        // measured)", and none leaves plain "Total".
        if (measured > 0)
            text += " (" + std::to_string(measured) + " Paddock" + (measured != 1 ? "s" : "") +
                    " measured)";
        cell.SetText(text);
    } else if (cell.Col == 4) {
        cell.Frame.Right.Shadow();
        cell.Decimals = FShowHeight ? 1 : 0;
        cell.SetAsFloat(FShowHeight ? FPaddocks->GetMeanHeightOn(day) / 10.0f
                                    : FPaddocks->GetMeanOn(day));
    }
}

// Writes the edited value to the log behind the row, while keeping the rows where the user sees
// them.
void TFrameCoverDay::DataAfterEdit(TReportCellEdit& cell) {
    if (!FEvent || IsLocked() || cell.Row < 0 || cell.Row >= FPaddocks->Count()) return;
    // Freezes the current order: each log is tagged with its row and the list is then sorted by
    // tag. Without this, changing a walk order from 3 to 12 would move the paddock away on the
    // Refresh below. It lasts until a header click picks another key.
    for (int i = 0; i < FPaddocks->Count(); ++i) FPaddocks->GetLog(i)->SetTag(i);
    if (FPaddocks->SortByKey() != TCoverSort::csTag) FPaddocks->SetSortBy(TCoverSort::csTag);
    // Tags rise with the row number, so a reversed order left from an earlier header click would
    // turn the table upside down and cell.Row would pick the wrong log.
    FPaddocks->Reverse = false;
    FPaddocks->Sort();
    TCoverLog* log = FPaddocks->GetLog(cell.Row);
    const std::int32_t day = date();
    switch (cell.Col) {
        case 0:
            log->SetBlockName(cell.Text());
            break;
        case 1:
            log->SetName(cell.Text());
            break;
        case 2:
            log->SetAreaOn(day, static_cast<float>(cell.AsFloat()));
            break;
        case 3:
            log->SetWalkOrder(cell.AsInteger());
            break;
        case 4:
            if (FShowHeight)
                log->SetHeightOn(day, static_cast<float>(cell.AsFloat() * 10.0));
            else
                log->SetMassOn(day, static_cast<float>(cell.AsFloat()));
            break;
        default:
            return;
    }
    Refresh();
    refreshHost();
}

// Re-sorts the existing list without refilling it, as no data has changed; redrawing the grid is
// enough.
void TFrameCoverDay::ColumnHeaderClick(int col) {
    if (col < 0 || col > 4) return;
    FPaddocks->SetSortBy(CoverDaySortKeys[col]);
    FPaddocks->Sort();
    FairReport().Invalidate();
}

// A row outside the list counts as no selection. The Refresh updates the delete state that depends
// on it.
void TFrameCoverDay::SelectRow(int row) {
    m_selectedRow = row >= 0 && row < FPaddocks->Count() ? row : -1;
    Refresh();
}

void TFrameCoverDay::refreshHost() {
    if (FHost) FHost->RefreshContent();
}

// Does nothing unless the plan belongs to a TFarm with a cloud model and a sink is registered, so
// commands can call it without checking first.
void TFrameCoverDay::LogActivity(std::uint32_t code) const {
    TPlan* plan = Plan();
    TFarm* owner = plan ? dynamic_cast<TFarm*>(plan->Farm()) : nullptr;
    if (!owner || !owner->Cloud().HasModel()) return;
    if (ActivitySink* sink = RegisteredActivitySink())
        sink->LogActivity(*owner->Cloud().Model(), code);
}

void TFrameCoverDay::itmImportCSVClick() {
    TPlan* plan = Plan();
    CoverDayDialogs* dialogs = RegisteredCoverDayDialogs();
    if (!FEvent || !plan || IsLocked() || !dialogs) return;
    // The undo entry and the snapshot come before the form, so that they hold the plan as it was
    // before the import.
    UndoLog().Add("Add", "Cover CSV Import", "");
    plan->SaveSnapshot();
    LogActivity(CoverDayCSVActivity);
    if (std::unique_ptr<CoverDayCSVImport> form = dialogs->CoverCSV(*plan, *FEvent)) {
        // The layout is restored before the form can appear and saved even when LoadFile fails and
        // the form is not shown.
        VerdanePersist().LoadForm(form->Layout(), "CSVCovers");
        if (form->LoadFile()) form->ShowModal();
        VerdanePersist().SaveForm(form->Layout(), "CSVCovers");
    }
    touch();
    Refresh();
    refreshHost();
}

void TFrameCoverDay::itmPrintListClick() {
    CoverDayDialogs* dialogs = RegisteredCoverDayDialogs();
    if (!dialogs || FPaddocks->Count() == 0) return;
    // A cancelled print ends here, with no refresh and no logged activity.
    if (!dialogs->PrintRecordingList(*FPaddocks)) return;
    Refresh();
    LogActivity(CoverDayRecordingListActivity);
}

// Marks both the selected point and the plan's covers as changed, for commands that alter the set
// of paddocks or bring in data.
void TFrameCoverDay::touch() {
    if (!FEvent) return;
    FEvent->Touch();
    if (TPlan* plan = Plan()) plan->Covers().Touch();
}

void TFrameCoverDay::btnNewClick() {
    TPlan* plan = Plan();
    if (!FEvent || !plan || IsLocked()) return;
    // At farm level the paddock goes into the plan's own list, otherwise into the block that owns
    // the log. A log without a block adds nothing.
    if (FFarmLevel)
        plan->Paddocks().AddPaddock();
    else if (TPastoralBlock* block = FEvent->Log()->OwnerBlock())
        block->Paddocks().List().AddPaddock();
    else
        return;
    touch();
    Refresh();
}

void TFrameCoverDay::btnDeleteClick() {
    if (FEvent && !IsLocked() && m_selectedRow >= 0 && m_selectedRow < FPaddocks->Count()) {
        if (TPaddock* paddock = FPaddocks->GetLog(m_selectedRow)->OwnerPaddock()) {
            // The paddock is removed through the list that holds it, which may be the plan's or a
            // block's, rather than through the sorted list shown here.
            if (auto* list = dynamic_cast<TPaddockList*>(paddock->Parent())) {
                list->DeleteItem(list->IndexOf(paddock));
                // Cleared because the next paddock moves up into this row and would otherwise
                // become the target of a second delete.
                m_selectedRow = -1;
                touch();
            }
        }
    }
    Refresh();
    refreshHost();
}

void TFrameCoverDay::itmClearClick() {
    if (!FEvent || IsLocked()) return;
    const std::int32_t day = date();
    if (!QuestionHandler::Confirm("Delete covers for all paddocks on " +
                                  FormatDateTime("dd mmm yy", day) + ". Are you sure?"))
        return;
    // Goes through the log's own paddocks and sets the mass on this day to 0; covers on other days
    // are not addressed.
    TCoverLogList& logs = FEvent->Log()->Paddocks();
    for (int i = 0; i < logs.Count(); ++i) logs.GetLog(i)->SetMassOn(day, 0.0f);
    FEvent->Touch();
    Refresh();
    refreshHost();
}

// The field is set before the host hears of it, so a call coming back through the table finds the
// value already in place and stops.
void TFrameCoverDay::SetShowHeight(bool showHeight) {
    FShowHeight = showHeight;
    if (FHost) FHost->SetShowHeight(showHeight);
    Refresh();
}

void TFrameCoverDay::requireCDax() {
    PopupMenuEntry& cdax = m_mnuCovers.Item(CDaxItem);
    const bool isRegistered = static_cast<bool>(RegisteredCoverDayCDaxImport());
    cdax.Enabled = isRegistered;
    cdax.Hint = isRegistered ? std::string() : MissingFormHint(CDaxDialogName);
}

void TFrameCoverDay::itmCDaxClick() {
    const CoverDayCDaxImport& import = RegisteredCoverDayCDaxImport();
    TPlan* plan = Plan();
    if (!import || !FEvent || !plan || IsLocked()) return;
    // Taken before the undo entry is added, so that undoing back to this time covers the entry and
    // the snapshot made next.
    const double noted = UndoNow();
    UndoLog().Add("Add", "CDAX Cover Event", "");
    plan->SaveSnapshot();
    if (import(*plan, *FEvent)) {
        auto* owner = dynamic_cast<TFarm*>(plan->Farm());
        if (owner && owner->Cloud().HasModel())
            if (ActivitySink* sink = RegisteredActivitySink())
                sink->LogActivity(*owner->Cloud().Model(), CDaxImportActivity);
    } else {
        // A cancelled import is rolled back twice, once in the plan and once in the undo log, so
        // that no entry is left for a change that did not happen.
        plan->Undo(noted);
        UndoLog().Undo(noted);
    }
    Refresh();
    refreshHost();
}

void TFrameCoverDay::itmConversionClick() {
    // The conversion belongs to the cover event behind the point; without one there is nothing to
    // edit.
    TCoverEvent* event = FEvent ? FEvent->Event() : nullptr;
    if (!event || IsLocked()) return;
    TfrmPastureHeight::Edit(*event);
    Refresh();
}

}  // namespace verdane
