/*
 * Shows the quality issues of the selected farm's or plan's list in a three-column grid and lets
 * the user mark them as ignored. Refresh finds the plan, has its list filled and sizes the grid to
 * it; the cell handlers then fetch the issue for their row through issueAt. A changed Ignore box
 * comes back through DataAfterEdit, which records undo data before altering the issue. CanIgnore
 * decides in each of these steps whether marks may change.
 */
#include "screens/24-production/FrameQA.h"

#include "Common/UndoLog.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/rtl/ProcessState.h"
#include "reports/QAIssueList.h"
#include "screens/23-financial/FarmOrPlanSource.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameQA::Class() {
    return DeclareFrameDisplayClass<TFrameQA>("TFrameQA", TFrameReport::Class(),
                                              {"Quality Assurance Report", "qa", 350});
}

namespace {

// The grid's selected group of every QA screen, kept while the program runs.
int g_qaSelGroup = 0;

// Puts the remembered group back to 0 when the process state is reset, so no selection carries
// over.
[[maybe_unused]] const bool qaSelGroupResetRegistered =
    RegisterProcessStateReset("FrameQA.SelGroup", [] { g_qaSelGroup = 0; });

constexpr int QaColumns = 3;
const char* const QaHeaders[QaColumns] = {"Object", "Description", "Ignore"};
const double QaWidths[QaColumns] = {2.0, 5.0, 1.0};

}  // namespace

TFrameQA::TFrameQA() {
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpTab);
    grid.SetGroupCount(1);
    grid.GroupHeader().SetRowCount(0);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetColCount(QaColumns);
    group.ColHeader().SetRowCount(1);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    group.Data().SetColCount(QaColumns);
    // A starting size only; Refresh replaces it with the number of issues.
    group.Data().SetRowCount(21);
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Data().OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
        DataAfterEdit(sender, cell);
    };
    // Takes up the group that the last destroyed screen of this kind stored in its destructor.
    grid.SetSelGroup(g_qaSelGroup);
}

TFrameQA::~TFrameQA() {
    g_qaSelGroup = FairReport().SelGroup();
}

bool TFrameQA::CanIgnore() const {
    if (FPlan == nullptr || Locked()) return false;
    // A plan whose owner is not a TFarm has no read-only flag to obey, so its marks may be
    // changed.
    const auto* farm = dynamic_cast<const TFarm*>(FPlan->Farm());
    return farm == nullptr || !farm->ReadOnly();
}

void TFrameQA::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FPlan = FarmOrPlanOf(SelObject());
    RAdudIvaruv& grid = FairReport();
    // Only the Ignore boxes are ever editable, and only while ignore marks may change.
    grid.ReadOnly = !CanIgnore();
    RAdudIvaruvBand& data = grid.GetGroups(0).Data();
    if (FPlan != nullptr) {
        // The list has to be filled before it is counted, as the row count is taken from the
        // result.
        FPlan->QA().FillIssues();
        data.SetRowCount(FPlan->QA().Count());
    } else {
        data.SetRowCount(0);
    }
    grid.Invalidate();
}

// Gives null for a row outside the list or when no plan is shown; the callers then leave the cell
// empty or drop the edit.
TQAIssue* TFrameQA::issueAt(int row) const {
    if (FPlan == nullptr || row < 0 || row >= FPlan->QA().Count()) return nullptr;
    return FPlan->QA().GetItem(row);
}

void TFrameQA::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBasicCell(Cell);
    if (Cell.Col < 0 || Cell.Col >= QaColumns || Cell.Row != 0) return;
    Cell.ColWidth = QaWidths[Cell.Col];
    Cell.SetText(QaHeaders[Cell.Col]);
}

void TFrameQA::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.Color = clInputFill;
    Cell.Alignment = TCellAlignment::caLeft;
    Cell.BlankZero = true;
    Cell.ShrinkText = false;
    if (Cell.Col < 0 || Cell.Col >= QaColumns) return;
    Cell.ColWidth = QaWidths[Cell.Col];
    const TQAIssue* issue = issueAt(Cell.Row);
    if (issue == nullptr) return;
    const bool isIgnored = issue->Ignore();
    if (isIgnored) Cell.TextColor = clGrayText;
    switch (Cell.Col) {
        case 0:
            Cell.SetText(issue->ObjectName());
            break;
        case 1:
            Cell.SetText(issue->Caption());
            break;
        default:
            Cell.Style = TCellStyle::csCheckBox;
            Cell.SetState(CanIgnore() ? TCellState::csEditable : TCellState::csDisplay);
            Cell.SetAsBoolean(isIgnored);
            break;
    }
}

void TFrameQA::DataAfterEdit(RAdudIvaruv&, TReportCellEdit& Cell) {
    if (Cell.Col != 2 || !CanIgnore()) return;
    TQAIssue* issue = issueAt(Cell.Row);
    if (issue == nullptr) return;
    const bool ignore = Cell.AsBoolean();
    // An unchanged box ends here, so it leaves no empty undo step.
    if (issue->Ignore() == ignore) return;
    // The log entry and the snapshot must come before SetIgnore: taken afterwards, the snapshot
    // would already hold the new mark and undo could not bring back the old one.
    UndoLog().Add("", "Ignore", "");
    FPlan->QA().SaveSnapshot();
    issue->SetIgnore(ignore);
    FairReport().Invalidate();
}

}  // namespace verdane
