/*
 * Shows a table with one row per day of the feed wedge, headed by the chosen field. The view group
 * and view field are the shared state: the setters change them and call Refresh, which finds the
 * plan again, sizes the grid and invalidates it. The grid then asks GetHeaderCell and GetDataCell
 * for its contents, cell by cell.
 */
#include "screens/21-pasture/wedge/FrameWedgeStockInspector.h"

#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/FeedWedge.h"
#include "platform/rtl/FormatDateTime.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameWedgeStockInspector::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeStockInspector>(
        "TFrameWedgeStockInspector", TFrameDisplay::Class(), {"History", "wedge", 0});
}

namespace {

constexpr TColor StockInspectorCaptionColor = RGB(221, 218, 210);
constexpr TColor StockInspectorValueColor = RGB(254, 241, 181);

// Splits the fields into land and stock fields. SetViewGroup and FieldButtonVisible both rely on
// this split, so a new field has to be placed here for the two to agree.
bool stockInspectorIsLandField(TViewField field) {
    return field == TViewField::vfArea || field == TViewField::vfGrowth ||
           field == TViewField::vfCover;
}

}  // namespace

TFrameWedgeStockInspector::TFrameWedgeStockInspector()
    : m_fairReport1(std::make_unique<RAdudIvaruv>()) {
    // Row 0 is the field's title across all three columns, row 1 holds the captions of the two
    // value columns.
    m_fairReport1->ColHeader().SetRowCount(2);
    m_fairReport1->ColHeader().SetColCount(3);
    m_fairReport1->ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        GetHeaderCell(cell);
    };
    m_fairReport1->Data().SetRowCount(0);
    m_fairReport1->Data().SetColCount(3);
    m_fairReport1->Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        GetDataCell(cell);
    };
}

TFrameWedgeStockInspector::~TFrameWedgeStockInspector() = default;

// The field is corrected before Refresh, so the headers are rebuilt with a field that suits the
// group. From All with Target, choosing Land gives Area; choosing Dries next gives Intake, since
// the earlier Target is not remembered.
void TFrameWedgeStockInspector::SetViewGroup(TViewGroup value) {
    if (value == FViewGroup) return;
    FViewGroup = value;
    if (value == TViewGroup::vgLand) {
        if (!stockInspectorIsLandField(FViewField)) FViewField = TViewField::vfArea;
    } else if (stockInspectorIsLandField(FViewField)) {
        FViewField = TViewField::vfIntake;
    }
    Refresh();
}

void TFrameWedgeStockInspector::SetViewField(TViewField value) {
    if (value == FViewField) return;
    FViewField = value;
    Refresh();
}

bool TFrameWedgeStockInspector::FieldButtonVisible(TViewField field) const {
    // True when field and group are both land or both not. For vgMilkers, vfIntake compares false
    // with false and is shown, while vfCover compares true with false and is hidden.
    return stockInspectorIsLandField(field) == (FViewGroup == TViewGroup::vgLand);
}

void TFrameWedgeStockInspector::Refresh() {
    TFrameDisplay::Refresh();
    TUndoObject* selected = SelObject();
    FPlan = selected ? selected->GetAncestor<TPlan>() : nullptr;
    // Falls back to the farm's plan when no plan is found from the selection itself.
    if (!FPlan && selected)
        if (auto* farm = selected->GetAncestor<TFarm>()) FPlan = farm->Plan();
    FWedge = FPlan ? &FPlan->FeedWedge() : nullptr;
    Title().SetPageName("History");
    Title().SetIncludeObject(false);
    SetShowPopout(false);
    // Indexed by the value of TViewGroup, so the captions must keep the order of that enum.
    static const char* const groups[] = {"All", "Milkers", "Dries", "Land"};
    m_subHeader = groups[static_cast<int>(FViewGroup)];
    // Without a wedge, or with a negative day count, the table has no data rows.
    m_fairReport1->Data().SetRowCount(FWedge ? std::max(FWedge->WedgeDays(), 0) : 0);
    // GetHeaderCell sets a span while the grid fetches its cells, so the stored spans are dropped
    // before the cells are fetched again.
    m_fairReport1->ColHeader().ResetSpanInfo();
    m_fairReport1->Data().ResetSpanInfo();
    m_fairReport1->Invalidate();
}

void TFrameWedgeStockInspector::GetHeaderCell(TReportCell& cell) {
    // Both tables are indexed by the value of TViewField and must follow its order. For example,
    // vfGrowth is 3 and gives the title Growth with the columns Rate and Net.
    static const char* const fields[] = {"Intake", "Target", "Area", "Growth", "Cover"};
    static const char* const columns[][2] = {{"Number", "Intake"},
                                             {"PreGraze", "PostGraze"},
                                             {"Total", "Pasture"},
                                             {"Rate", "Net"},
                                             {"Cover", "Rotation"}};
    const int field = static_cast<int>(FViewField);
    cell.Frame.Show();
    cell.Frame.SetColor(clBlack);
    cell.Color = StockInspectorCaptionColor;
    if (cell.Row == 0) {
        // Columns 1 and 2 lie under the title's span and need no text.
        if (cell.Col != 0) return;
        cell.ColSpan = 3;
        cell.Bold = true;
        cell.Color = DarkenColor(StockInspectorCaptionColor, 10);
        cell.SetText(fields[field]);
        return;
    }
    // The same width as in GetDataCell, so that header and dates agree on the first column.
    if (cell.Col == 0) cell.ColWidth = 1.2;
    if (cell.Col >= 1 && cell.Col <= 2) cell.SetText(columns[field][cell.Col - 1]);
}

void TFrameWedgeStockInspector::GetDataCell(TReportCell& cell) {
    cell.Frame.Show();
    cell.Frame.SetColor(clBlack);
    if (cell.Col == 0) {
        cell.ColWidth = 1.2;
        cell.Color = StockInspectorCaptionColor;
        // Row 0 is the wedge's first day and each row adds one day, so row 3 shows the date three
        // days after WedgeDay1.
        if (FWedge) cell.SetText(FormatDateTime("dd mmm yy", FWedge->WedgeDay1() + cell.Row));
        return;
    }
    cell.Color = StockInspectorValueColor;
    cell.SetState(TCellState::csDisplay);
}

}  // namespace verdane
