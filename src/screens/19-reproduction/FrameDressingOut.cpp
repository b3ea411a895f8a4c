/*
 * Shows and edits the dressing-out table of one farm as a grid. Refresh finds the farm of the
 * selected object and sizes the data band; the grid then asks GetDataCell for each cell and hands
 * each edit to DataAfterEdit. Both find their table through itemOfColumn, so a column reads from
 * and writes to the same item. The captions are drawn as row 0 and column 0 of the data band,
 * since the header bands are given no rows.
 */
#include "screens/19-reproduction/FrameDressingOut.h"

#include "farm/Farm.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "screens/17-dialogs/EditorCells.h"
#include "shell/FrameClassRegistry.h"
#include "stock/DressingOut.h"
#include "stock/DressingOutItem.h"

#include <optional>

namespace verdane {

const TFrameDisplayClass& TFrameDressingOut::Class() {
    return DeclareFrameDisplayClass<TFrameDressingOut>(
        "TFrameDressingOut", TFrameReport::Class(),
        {"Dressing Out Percentages", "dressingout", 256});
}

TFrameDressingOut::TFrameDressingOut() {
    Editable = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.MaxColWidth = 80;
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    RAdudIvaruvBand& data = group.Data();
    data.SetColCount(Columns);
    data.SetRowCount(0);
    data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    data.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { DataAfterEdit(cell); };
}

TFrameDressingOut::~TFrameDressingOut() = default;

void TFrameDressingOut::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FFarm = dynamic_cast<TFarm*>(FindFarm(SelObject()));
    RAdudIvaruvBand& data = FairReport().GetGroups(0).Data();
    data.SetColCount(Columns);
    // Without a farm the band has no rows, so an object outside a farm leaves the page blank.
    data.SetRowCount(FFarm ? Rows : 0);
    FairReport().Invalidate();
}

TDressingOutItem* TFrameDressingOut::itemOfColumn(int col) const {
    if (!FFarm) return nullptr;
    TDressingOut& items = FFarm->DressingOut();
    switch (col) {
        case 1:
            return &items.DairyHeifer();
        case 2:
            return &items.DairyCow();
        case 3:
            return &items.DairyBull();
        default:
            return nullptr;
    }
}

// Row numbers go to the items unchanged: row 0 is the caption row, and rows 1 to 6 are the bands
// that GetPct, SetPct and GetRangeLabel are asked for.
void TFrameDressingOut::GetDataCell(TReportCell& cell) {
    if (!FFarm) return;
    if (cell.Col == 0) {
        InitHeader2Cell(cell, TReportFormat::rfEdit);
        cell.ColWidth = 2;
        if (cell.Row == 0) {
            cell.Bold = true;
            cell.SetText("Live Weight");
        } else {
            cell.SetText(FFarm->DressingOut().DairyHeifer().GetRangeLabel(cell.Row));
        }
    } else if (TDressingOutItem* item = itemOfColumn(cell.Col)) {
        if (cell.Row == 0) {
            InitHeader1Cell(cell, TReportFormat::rfEdit);
            cell.Bold = true;
            cell.SetText(item->Caption());
        } else {
            InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
            cell.Decimals = 1;
            cell.SetAsFloat(item->GetPct(cell.Row));
            // The state and the colour go together: a locked view leaves the cell without
            // csEditable and tints it.
            if (Locked()) {
                cell.Color = EditorReadOnlyColor;
            } else {
                cell.Color = clWhite;
                cell.SetState(TCellState::csEditable);
            }
        }
    }
    if (cell.Col == Columns - 1) cell.Frame.Right.Shadow();
    if (cell.Row == Rows - 1) cell.Frame.Bottom.Shadow();
}

void TFrameDressingOut::DataAfterEdit(TReportCellEdit& cell) {
    TDressingOutItem* item = itemOfColumn(cell.Col);
    // Column 0 has no item and row 0 holds captions, so an edit there ends here.
    if (!item || Locked() || cell.Row < 1 || cell.Row >= Rows) return;
    FairReport().SetFocus();
    const std::optional<double> entered = EnteredNumber(cell);
    if (entered) item->SetPct(cell.Row, static_cast<float>(*entered));
    // The redraw also follows a refused entry, so that the cell shows the stored percentage again.
    FairReport().Invalidate();
}

}  // namespace verdane
