/*
 * Builds a sheet of input values from the selection and shows it in one of two layouts. Refresh
 * works out the selection's context, builds the summary and sizes the grid: four groups with a
 * column per farm when all farms are selected, otherwise one group with four caption and value
 * pairs. m_root tells the layouts apart, and the cell handlers branch on it. Before a value is
 * read or edited, SelectColumn has to set FFarm and FPlan for its column, because valueCell and
 * ValueEditable work on those fields. Edits return through DataAfterEdit, which repeats the
 * selection and the checks.
 */
#include "screens/24-production/FrameQASummary.h"

#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "Common/UUtility.h"
#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/rtl/ProcessState.h"
#include "reports/QASummary.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameQASummary::Class() {
    return DeclareFrameDisplayClass<TFrameQASummary>("TFrameQASummary", TFrameReport::Class(),
                                                     {"QA Summary", "qasumm", 351});
}

namespace {

// The grid's selected group of every QA summary screen, kept while the program runs.
int g_qaSummarySelGroup = 0;

// Clears the remembered group along with the rest of the process state.
[[maybe_unused]] const bool qaSummarySelGroupResetRegistered =
    RegisterProcessStateReset("FrameQASummary.SelGroup", [] { g_qaSummarySelGroup = 0; });

constexpr int QaSummaryGroups = 4;

}  // namespace

TFrameQASummary::TFrameQASummary() : FData(std::make_unique<TQASummary>()) {
    RAdudIvaruv& grid = FairReport();
    grid.SetGroupCount(QaSummaryGroups);
    grid.SetPaging(TReportPaging::rpNone);
    grid.MaxColWidth = 120;
    grid.SetBorder(false);
    grid.GroupHeader().SetRowCount(0);
    RAdudIvaruvBand& rangeNote = grid.FootNote();
    rangeNote.SetColCount(1);
    // The range note stays without rows until Refresh finds a range warning.
    rangeNote.SetRowCount(0);
    rangeNote.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };
    bindGroups();
    // Restores the group stored by the destructor of an earlier screen; Refresh later limits it to
    // the groups that exist.
    grid.SetSelGroup(g_qaSummarySelGroup);
}

// A change of the group count resets the groups' bands: their handlers are bound again.
void TFrameQASummary::bindGroups() {
    RAdudIvaruv& grid = FairReport();
    for (int g = 0; g < grid.GroupCount(); ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        group.GroupHeader().SetRowCount(0);
        group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
            GetHeaderCell(sender, cell);
        };
        group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
            GetDataCell(sender, cell);
        };
        group.Data().OnAfterEdit = [this](RAdudIvaruv& sender, TReportCellEdit& cell) {
            DataAfterEdit(sender, cell);
        };
    }
}

TFrameQASummary::~TFrameQASummary() {
    g_qaSummarySelGroup = FairReport().SelGroup();
}

const std::string& TFrameQASummary::SubButtonCaption(int Index) const {
    // The method returns a reference, so an index out of range needs a string that outlives the
    // call.
    static const std::string none;
    return Index >= 0 && Index < QaSummaryGroups ? m_subButtonCaptions[Index] : none;
}

void TFrameQASummary::ClickSubButtonIndex(int Index) {
    if (Index < 0 || Index >= QaSummaryGroups) return;
    // The button is stored first because SubButtonClick reads it to choose the group.
    m_subButtonDown = Index;
    SubButtonClick();
    if (OnSubButtonsChanged) OnSubButtonsChanged();
}

void TFrameQASummary::SubButtonClick() {
    // The other layout has a single group, so there is nothing to switch.
    if (!IsAllFarms()) return;
    FairReport().SetSelGroup(m_subButtonDown);
    FairReport().Invalidate();
}

// Gives 0 for a group the summary does not have. Callers use this as the bound before GetRow, so a
// cleared summary or a bad group index ends in empty cells.
int TFrameQASummary::groupRowCount(int group) const {
    return group >= 0 && group < FData->GroupCount() ? FData->GetGroup(group).RowCount() : 0;
}

void TFrameQASummary::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    // Both are cleared first, so a selection that yields no context empties the sheet instead of
    // keeping the previous one. m_root is set for all farms alone, which makes IsAllFarms true for
    // that layout only.
    m_root = nullptr;
    FContext = nullptr;
    TStoreObject* selected = SelObject() != nullptr ? StoreObject() : nullptr;
    const char code = selected != nullptr ? selected->Code() : TypeCode::NoSelection;
    if (code == TypeCode::AllFarms) {
        m_root = dynamic_cast<TFarmData*>(selected);
        if (m_root != nullptr) FContext = &m_root->Context();
    } else if (code == TypeCode::Farm) {
        if (auto* farm = dynamic_cast<TFarm*>(selected)) FContext = &farm->Context();
    } else if (code == TypeCode::Plan) {
        if (TPlan* plan = GetParentPlan(selected)) FContext = plan->Context();
    }
    if (FContext != nullptr)
        FData->Build(selected, *FContext);
    else
        FData->Clear();

    RAdudIvaruv& grid = FairReport();
    grid.FootNote().SetRowCount(0);
    if (m_root != nullptr) {
        // The column headers read each farm's CompareName, so the names are built before the grid
        // asks for them.
        m_root->BuildCompareNames();
        const int farms = m_root->Farms().IncludedCount();
        // One caption column plus one per included farm: 3 farms give 4 columns, the last being 3.
        FColCount = farms + 1;
        FMaxCol = farms;
        grid.SetGroupCount(QaSummaryGroups);
        // Binding has to follow SetGroupCount, which drops the handlers; the sizes are set after
        // that for the same reason.
        bindGroups();
        for (int g = 0; g < QaSummaryGroups; ++g) {
            RAdudIvaruvGroup& group = grid.GetGroups(g);
            group.Caption = g < FData->GroupCount() ? FData->GetGroup(g).Caption() : "";
            group.ColHeader().SetRowCount(2);
            group.ColHeader().SetColCount(FColCount);
            group.Data().SetColCount(FColCount);
            group.Data().SetRowCount(groupRowCount(g));
            // The spans depend on which rows are headers, and that can change with each build.
            group.ColHeader().ResetSpanInfo();
            group.Data().ResetSpanInfo();
            m_subButtonCaptions[g] = group.Caption;
        }
        m_isSubButtonsShown = true;
        // The grid's selected group may lie outside the four buttons, so it is clamped: -1 becomes
        // 0 and 5 becomes 3. Button and grid are then set to the same group.
        m_subButtonDown = std::clamp(grid.SelGroup(), 0, QaSummaryGroups - 1);
        grid.SetSelGroup(m_subButtonDown);
        if (m_root->RangeWarning()) grid.FootNote().SetRowCount(1);
    } else {
        grid.SetGroupCount(1);
        bindGroups();
        RAdudIvaruvGroup& group = grid.GetGroups(0);
        group.Caption.clear();
        // Each group takes a caption and a value column, so there are 8 columns and the last is 7.
        FColCount = 2 * QaSummaryGroups;
        FMaxCol = FColCount - 1;
        m_isSubButtonsShown = false;
        group.ColHeader().SetRowCount(1);
        group.ColHeader().SetColCount(FColCount);
        group.Data().SetColCount(FColCount);
        // The groups share one band, so it is as tall as the longest group; onePlanDataCell fills
        // the space below the shorter ones.
        group.Data().SetRowCount(FContext != nullptr ? FData->MaxRowCount() : 0);
        group.ColHeader().ResetSpanInfo();
        group.Data().ResetSpanInfo();
    }
    grid.Invalidate();
    if (OnSubButtonsChanged) OnSubButtonsChanged();
}

void TFrameQASummary::SelectColumn(int A) {
    // Both are cleared first, so a column without a farm cannot inherit the one chosen for the
    // previous cell.
    FFarm = nullptr;
    FPlan = nullptr;
    if (A < 0) return;
    TStoreObject* selected = SelObject() != nullptr ? StoreObject() : nullptr;
    if (selected == nullptr) return;
    switch (selected->Code()) {
        case TypeCode::AllFarms:
            // A is the farm's place among the included farms here. For a single farm or plan only
            // its sign matters, as all value columns show the same plan.
            if (m_root != nullptr && A < m_root->Farms().IncludedCount())
                FFarm = m_root->Farms().GetIncluded(A);
            if (FFarm != nullptr) FPlan = FFarm->Plan();
            break;
        case TypeCode::Farm:
            FFarm = dynamic_cast<TFarm*>(selected);
            if (FFarm != nullptr) FPlan = FFarm->Plan();
            break;
        case TypeCode::Plan:
            FPlan = GetParentPlan(selected);
            if (FPlan != nullptr) FFarm = dynamic_cast<TFarm*>(FPlan->Farm());
            break;
        default:
            break;
    }
}

bool TFrameQASummary::ValueEditable(const TQARow& Row) const {
    if (FPlan == nullptr || Locked()) return false;
    // A plan without a TFarm has no read-only flag to check, so the row alone decides.
    if (FFarm != nullptr && FFarm->ReadOnly()) return false;
    return Row.GetEditable(*FPlan);
}

void TFrameQASummary::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    if (Cell.Col < 0 || Cell.Col >= FColCount) return;
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    if (!IsAllFarms()) {
        if (Cell.Row != 0) return;
        // Two columns per group: columns 4 and 5 both give group 2.
        const int g = Cell.Col / 2;
        Cell.ColWidth = 1.0;
        if (Cell.Col % 2 == 0) {
            Cell.ColSpan = 2;
            // The caption in column 6 covers column 7, so it has to draw the table's right edge in
            // its place.
            if (Cell.Col + 1 == FMaxCol) Cell.Frame.Right.Shadow();
        }
        if (g < FData->GroupCount()) Cell.SetText(FData->GetGroup(g).Caption());
        return;
    }
    if (Cell.Col == 0) {
        // The empty corner cell covers both header rows.
        if (Cell.Row == 0) Cell.RowSpan = 2;
        return;
    }
    SelectColumn(Cell.Col - 1);
    if (FFarm == nullptr) return;
    std::string line1;
    std::string line2;
    // The farm's name is spread over the two header rows, and the line between them is hidden so
    // that they read as one cell.
    SplitInTwoLines(FFarm->CompareName().ShortName, line1, line2);
    if (Cell.Row == 0) {
        Cell.Frame.Bottom.Hide();
        Cell.SetText(line1);
    } else {
        Cell.Frame.Top.Hide();
        Cell.SetText(line2);
    }
}

// Works on the FPlan of the last SelectColumn call, so the caller must have selected this cell's
// column. Header rows carry no value and only take the header look.
void TFrameQASummary::valueCell(TReportCell& Cell, const TQARow& Row) {
    if (FPlan == nullptr) return;
    if (Row.IsHeader()) {
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
        return;
    }
    Cell.SetText(Row.GetValue(*FPlan));
    if (ValueEditable(Row)) {
        Cell.SetState(TCellState::csEditable);
        Cell.Color = clWhite;
    }
    if (Row.DropDown()) {
        Cell.Style = TCellStyle::csList;
        // The choices are filled in only when the grid asks for them, not on each drawing of the
        // cell.
        if (Cell.NeedsList) Row.FillList(*FPlan, Cell.Items);
    }
}

void TFrameQASummary::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    if (IsAllFarms())
        allFarmsDataCell(Cell);
    else
        onePlanDataCell(Cell);
}

void TFrameQASummary::allFarmsDataCell(TReportCell& Cell) {
    const int g = Cell.Group;
    // Set per cell from the cell's own group, since the groups differ in length. An empty group
    // gives -1, so no row counts as part of it.
    FMaxRow = groupRowCount(g) - 1;
    if (Cell.Col < 0 || Cell.Col >= FColCount) return;
    const bool isOfGroup = Cell.Row >= 0 && Cell.Row <= FMaxRow;
    if (Cell.Col == 0) {
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
        if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
        if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Shadow();
        if (!isOfGroup) return;
        const TQARow& row = FData->GetGroup(g).GetRow(Cell.Row);
        Cell.Alignment = TCellAlignment::caLeft;
        Cell.SetText(row.Caption());
        if (row.IsHeader()) {
            Cell.Bold = true;
            // A header row's caption runs across all farm columns, so this cell also draws the
            // right edge.
            Cell.ColSpan = FColCount;
            Cell.Frame.Right.Shadow();
        } else if (!row.Identical(*m_root)) {
            Cell.TextColor = DifferentColor;
        }
        return;
    }
    SelectColumn(Cell.Col - 1);
    InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Shadow();
    if (!isOfGroup) return;
    valueCell(Cell, FData->GetGroup(g).GetRow(Cell.Row));
}

// Even columns hold captions and odd ones values, with Col / 2 as the group. The band is as tall
// as the longest group, so a row may lie below this group's last one.
void TFrameQASummary::onePlanDataCell(TReportCell& Cell) {
    if (Cell.Col < 0 || Cell.Col >= FColCount || Cell.Row < 0) return;
    const int g = Cell.Col / 2;
    const int rows = groupRowCount(g);
    const int lastRow = rows - 1;
    Cell.ColWidth = 1.0;
    if (Cell.Col % 2 == 0) {
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
        if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
        if (Cell.Row == lastRow) Cell.Frame.Bottom.Shadow();
        if (Cell.Row < rows) {
            const TQARow& row = FData->GetGroup(g).GetRow(Cell.Row);
            Cell.Alignment = TCellAlignment::caLeft;
            Cell.SetText(row.Caption());
            if (row.IsHeader()) {
                Cell.Bold = true;
                Cell.ColSpan = 2;
                if (Cell.Col + 1 == FMaxCol) Cell.Frame.Right.Shadow();
            }
            return;
        }
        // Below a shorter group: its table closed by a line, the background face beneath.
        Cell.ColSpan = 2;
        Cell.Color = Palette().Background.Face();
        Cell.Frame.Hide();
        if (Cell.Row == rows) Cell.Frame.Top.Show();
        // Beneath a short group, a side line is drawn only where the neighbour still has rows.
        // With groups of 10, 6 and 12 rows, row 8 of the middle one gets both lines, row 11 only
        // the right one.
        if (g > 0 && Cell.Row < groupRowCount(g - 1)) Cell.Frame.Left.Show();
        if (g < QaSummaryGroups - 1 && Cell.Row < groupRowCount(g + 1)) Cell.Frame.Right.Show();
        return;
    }
    SelectColumn(Cell.Col - 1);
    InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    if (Cell.Row == lastRow) Cell.Frame.Bottom.Shadow();
    // Below the group, the caption column's span of 2 already covers this cell.
    if (Cell.Row >= rows) return;
    valueCell(Cell, FData->GetGroup(g).GetRow(Cell.Row));
}

void TFrameQASummary::DataAfterEdit(RAdudIvaruv&, TReportCellEdit& Cell) {
    // FFarm and FPlan may still belong to the cell drawn last, so the edited column is selected
    // again. Column 0 selects nothing, and the edit ends at the null plan.
    SelectColumn(Cell.Col - 1);
    if (FPlan == nullptr) return;
    // With all farms the grid group is the summary group; otherwise the grid has one group and the
    // column tells which is meant.
    const int g = IsAllFarms() ? Cell.Group : Cell.Col / 2;
    if (Cell.Row < 0 || Cell.Row >= groupRowCount(g)) return;
    const TQARow& row = FData->GetGroup(g).GetRow(Cell.Row);
    // The grid offers only editable cells; an edit that reaches here otherwise changes nothing.
    if (row.IsHeader() || !ValueEditable(row)) return;
    row.SetValue(*FPlan, Cell.Text());
}

}  // namespace verdane
