/*
 * Shows one cost per stock class in a six-column grid and writes edited values back to the farm's
 * prices. Columns come in pairs of caption and value; the pair picks a stock group and the row
 * picks the class within it. ClassIndexOf makes that translation for both drawing and editing, so
 * a typed value lands on the class it was shown for. Refresh sets the farm, its prices and the
 * edit permission, which the callbacks test before they use them.
 */
#include "screens/23-financial/FrameHealthPrices.h"

#include "Common/CurrencyExchange.h"
#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "shell/FrameClassRegistry.h"
#include "stock/LocalPrices.h"
#include "stock/StockCatalogues.h"
#include "stock/StockClass.h"
#include "stock/StockClassList.h"

#include <array>

namespace verdane {

const TFrameDisplayClass& TFrameHealthPrices::Class() {
    return DeclareFrameDisplayClass<TFrameHealthPrices>("TFrameHealthPrices", TFrameReport::Class(),
                                                        {"Animal Health Costs", "health", 277});
}

namespace {

// Per group of two columns: the first class's catalogue index, the number of classes and the
// caption column's width sample.
struct HealthPriceGroup {
    const char* caption;
    int firstClass;
    int count;
    const char* sample;
};

// The ranges adjoin in the catalogue: 0 to 8, 9 to 20 and 21 to 29. A changed count or a class
// inserted in the catalogue moves the first index of the groups after it.
constexpr std::array<HealthPriceGroup, 3> HealthPriceGroups = {{
    {"Sheep", 0, TFrameHealthPrices::SheepCount, "Wether Hogget"},
    {"Beef", 9, TFrameHealthPrices::BeefCount, "2-Year Heifer"},
    {"Deer", 21, TFrameHealthPrices::DeerCount, "3-Year Stag"},
}};

const HealthPriceGroup* healthGroupOf(int col) {
    if (col < 0 || col >= TFrameHealthPrices::ColCount) return nullptr;
    // Integer division pairs the columns: 2 and 3 both give group 1. The range check above keeps
    // the index within the three entries.
    return &HealthPriceGroups[static_cast<std::size_t>(col / 2)];
}

}  // namespace

TFrameHealthPrices::TFrameHealthPrices() {
    Editable = true;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.MaxColWidth = 200;
    grid.SetBorder(false);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetColCount(ColCount);
    group.ColHeader().SetRowCount(2);
    group.Data().SetColCount(ColCount);
    group.Data().SetRowCount(RowCount);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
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

TFrameHealthPrices::~TFrameHealthPrices() = default;

// Row 3 in column 2 gives 9 + 3 = 12. Row 9 in column 0 gives -1, because the first group has nine
// classes, numbered 0 to 8; without that check it would run on into the next group's classes.
int TFrameHealthPrices::ClassIndexOf(int row, int col) {
    const HealthPriceGroup* group = healthGroupOf(col);
    if (!group || row < 0 || row >= group->count) return -1;
    return group->firstClass + row;
}

void TFrameHealthPrices::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FFarm = SelObject() ? SelObject()->GetAncestor<TFarm>() : nullptr;
    // Points into the farm and is not owned, so it is taken anew on each refresh and is null when
    // the selection lies in no farm.
    FPrices = FFarm ? &FFarm->Prices() : nullptr;
    FCanEdit = FFarm && FFarm->Exchange().CanEdit();
    if (FFarm) Warn(FFarm->Exchange().Warning());
    // The row count fits the longest group, the twelve beef classes; the shorter groups leave
    // their last three rows unused.
    FairReport().GetGroups(0).Data().SetRowCount(FFarm ? RowCount : 0);
    FairReport().Invalidate();
}

void TFrameHealthPrices::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.Alignment = TCellAlignment::caCenter;
    Cell.WideStr = "0000";
    Cell.BlankZero = true;
    Cell.Decimals = 0;
    const int col = Cell.Col;
    if (col % 2 == 1) Cell.ColWidth = 0.5;
    // The top row is a single title spanning all columns, so its other cells return without text.
    // The second row holds the group captions and units.
    if (Cell.Row == 0) {
        if (col == 0) {
            Cell.ColSpan = ColCount;
            Cell.SetText("Animal Health Costs");
        }
        return;
    }
    const HealthPriceGroup* group = healthGroupOf(col);
    if (!group) return;
    if (col % 2 == 0)
        Cell.SetText(group->caption);
    else
        Cell.SetText((FFarm ? FFarm->Context().DollarSign() : std::string("$")) + " / hd / yr");
}

void TFrameHealthPrices::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBasicCell(Cell);
    const int row = Cell.Row;
    const int col = Cell.Col;
    const HealthPriceGroup* group = healthGroupOf(col);
    if (!group) return;
    const int classIndex = ClassIndexOf(row, col);
    if (col % 2 == 0) {
        Cell.Color = Palette().Background.Face();
        Cell.Alignment = TCellAlignment::caCenterLeft;
        // Sets the width from a sample text instead of the names shown, so the column also keeps
        // its width in rows without a class.
        Cell.WideStr = group->sample;
        if (classIndex >= 0) Cell.SetText(StockClasses().GetItem(classIndex)->Name());
    } else {
        // Matches the half width the header gives odd columns.
        Cell.ColWidth = 0.5;
        Cell.Decimals = 2;
        Cell.Alignment = TCellAlignment::caCenterRight;
        Cell.WideStr = "100.00";
        Cell.BlankZero = true;
        if (classIndex >= 0) {
            if (FPrices) Cell.SetAsFloat(FPrices->GetAnHealthNotUsed(classIndex));
            // Editing needs both an unlocked frame and the farm's permission; DataAfterEdit tests
            // the same conditions again before it stores anything.
            if (!Locked() && FCanEdit) Cell.SetState(TCellState::csEditable);
        } else {
            // Below a group's last class, such as row 10 in column 1, the value cell is shaded and
            // cannot be edited.
            Cell.Shaded = true;
            Cell.SetState(TCellState::csDisplay);
        }
    }
    // Frames only around the classes a group has.
    if (classIndex < 0) Cell.Frame.Hide();
}

void TFrameHealthPrices::DataAfterEdit(RAdudIvaruv&, TReportCellEdit& Cell) {
    // Even columns hold captions, so only odd ones can carry a value to store.
    if (!FPrices || Locked() || !FCanEdit || Cell.Col % 2 == 0) return;
    const int classIndex = ClassIndexOf(Cell.Row, Cell.Col);
    if (classIndex < 0) return;
    double number = 0;
    // Text that is not a number was refused by the grid, which keeps the old value.
    if (!Cell.TryAsFloat(number)) return;
    FPrices->SetAnHealthNotUsed(classIndex, static_cast<float>(number));
    // Redraws from the prices, so the cell shows the value as stored.
    FairReport().Invalidate();
}

}  // namespace verdane
