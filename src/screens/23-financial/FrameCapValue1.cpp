/*
 * Fills a grid with the opening and closing capital value of the mobs in the selected enterprise
 * or species group, and the change between the two. Refresh loads FData and derives the row count
 * and the name width from it; the grid then asks for its cells through the callbacks wired in the
 * constructor, which read that shared state. A changed selection therefore shows only after
 * Refresh. The callbacks agree on one column layout: 0 is the name, 1 to 5 the opening block, 6 to
 * 10 the closing block and 11 the change.
 */
#include "screens/23-financial/FrameCapValue1.h"

#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "farm/Enterprise.h"
#include "farm/FarmContext.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "finance/CapValData.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "screens/23-financial/StatementGrid.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameCapValue1::Class() {
    return DeclareFrameDisplayClass<TFrameCapValue1>("TFrameCapValue1", TFrameReport::Class(),
                                                     {"Capital Value", "capitalvalue", 213});
}

namespace {

// Per column: the value's width sample and decimals.
struct CapValueMobColumn {
    const char* wideStr;
    std::int32_t decimals;
};
// Indexed directly by Cell.Col, so it needs FMaxCol + 1 = 12 entries in column order. Entry 0 is a
// placeholder, because the name column takes its width sample from FWideStr.
constexpr CapValueMobColumn CapValueMobColumns[] = {
    {"", 0},       {"10,000", 0}, {"100", 0}, {"100", 0},  {"0.00", 2},    {"100,000", 0},
    {"10,000", 0}, {"100", 0},    {"100", 0}, {"0.00", 2}, {"100,000", 0}, {"100,000", 0},
};

// Both blocks share one set of cases: column 3 reads the value per head from row.Start and column
// 8 the same figure from row.Finish. Column 11 reaches the default. Column 0 would reach it too,
// so the caller handles the name before calling this.
double capValueMobValue(const TCapValRow& row, int col) {
    const TCapValPoint& point = col <= 5 ? row.Start : row.Finish;
    switch (col) {
        case 1:
        case 6:
            return point.Number;
        case 2:
        case 7:
            return point.LiveWt;
        case 3:
        case 8:
            return point.PerHead();
        case 4:
        case 9:
            return point.PerKg();
        case 5:
        case 10:
            return point.Total;
        default:
            return row.TotChange();
    }
}

}  // namespace

TFrameCapValue1::TFrameCapValue1() : FData(std::make_unique<TCapValData>()) {
    Editable = false;
    FFinancial = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpTab);
    grid.ReadOnly = true;
    grid.MaxColWidth = 70;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetColCount(FMaxCol + 1);
    group.ColHeader().SetRowCount(2);
    group.Data().SetColCount(FMaxCol + 1);
    group.Data().SetRowCount(1);
    group.Total().SetColCount(FMaxCol + 1);
    group.Total().SetRowCount(1);
    group.FootNote().SetRowCount(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTotalCell(sender, cell);
    };
}

// Defined here because the header only forward-declares TCapValData, and unique_ptr needs the
// complete type to delete it.
TFrameCapValue1::~TFrameCapValue1() = default;

std::string TFrameCapValue1::currencySign() const {
    return FContext != nullptr ? FContext->DollarSign() : "$";
}

void TFrameCapValue1::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.FootNote().SetRowCount(0);
    FData->Clear();
    FContext = nullptr;
    TStoreObject* selected = SelObject() != nullptr ? StoreObject() : nullptr;
    if (selected != nullptr) {
        // The context is taken whether or not rows can be filled; without it currencySign falls
        // back to "$".
        if (TPlan* plan = TFrameStatement::StatementPlan(*selected)) FContext = plan->Context();
        // Class and type code must both match. An object that passes only one of the tests leaves
        // the table empty.
        if (auto* enterprise = dynamic_cast<TEnterprise*>(selected);
            enterprise != nullptr && selected->Code() == TypeCode::Enterprise) {
            FData->FillFromEnterprise(*enterprise);
        } else if (auto* species = dynamic_cast<TSpeciesGroup*>(selected);
                   species != nullptr && selected->Code() == TypeCode::SpeciesGroup) {
            FData->FillFromGroup(*species);
        }
    }
    // Read after the fill, since the longest name depends on the rows. Header, data and total
    // cells all use it, which keeps the name column at one width.
    FWideStr = FData->LongestName();
    // The index of the last row, so -1 when there are no rows.
    FMaxRow = FData->Count() - 1;
    group.Data().SetRowCount(FData->Count());
    FairReport().Invalidate();
}

// Each boundary between blocks is drawn from both sides, for example as the right edge of column 5
// and the left edge of column 6. Call it after Frame.Hide, which would otherwise remove these
// lines.
void TFrameCapValue1::groupLines(TReportCell& Cell) const {
    if (Cell.Col == 0 || Cell.Col == 5 || Cell.Col == 10) Cell.Frame.Right.Show();
    if (Cell.Col == 1 || Cell.Col == 6 || Cell.Col == 11) Cell.Frame.Left.Show();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
}

void TFrameCapValue1::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = clHeaderFill;
    Cell.Frame.Hide();
    groupLines(Cell);
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == 1) Cell.Frame.Bottom.Show();
    const std::string sign = currencySign();
    if (Cell.Row == 0) {
        switch (Cell.Col) {
            case 0:
                Cell.ColWidth = 2.0;
                // The name heading covers both header rows, so it draws the bottom line itself.
                Cell.RowSpan = 2;
                Cell.Frame.Bottom.Show();
                Cell.Alignment = TCellAlignment::caCenter;
                Cell.WideStr = FWideStr;
                Cell.SetText("Mob");
                break;
            case 1:
            case 6:
                // Open covers columns 1 to 5 and Close 6 to 10. The spanning cell draws the right
                // edge of its block, because groupLines gives that edge to columns 5 and 10 only.
                Cell.ColSpan = 5;
                Cell.Frame.Right.Show();
                Cell.SetText(Cell.Col == 1 ? "Open" : "Close");
                break;
            case 11:
                Cell.Frame.Bottom.Show();
                Cell.SetText("Change");
                break;
            default:
                break;
        }
        return;
    }
    static const char* const capValueMobHeads[] = {"Number", "kg/hd", "/hd", "/kg", " Total"};
    if (Cell.Col == 11) {
        Cell.SetText(sign + " Total");
    } else if (Cell.Col >= 1) {
        // Column 8 gives k = (8 - 1) % 5 = 2, the heading "/hd" with the currency sign in front;
        // column 6 gives k = 0, "Number", which is no money and gets no sign.
        const int k = (Cell.Col - 1) % 5;
        Cell.SetText(k >= 2 ? sign + capValueMobHeads[k] : std::string(capValueMobHeads[k]));
    }
}

void TFrameCapValue1::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    if (Cell.Row < 0 || Cell.Row >= FData->Count()) return;
    const TCapValRow& row = FData->GetRow(Cell.Row);
    if (Cell.Col == 0)
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.Frame.Hide();
    groupLines(Cell);
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Show();
    Cell.Color = Cell.Row % 2 == 1 ? GetRowShading(Cell.Preview) : clWhite;
    Cell.SetText("");
    Cell.BlankZero = true;
    if (Cell.Col == 0) {
        Cell.ColWidth = 2.0;
        Cell.Alignment = TCellAlignment::caCenterLeft;
        Cell.ShrinkText = false;
        Cell.WideStr = FWideStr;
        Cell.SetText(row.Name);
        return;
    }
    // Keeps the index into CapValueMobColumns within its 12 entries.
    if (Cell.Col > FMaxCol) return;
    const CapValueMobColumn& column = CapValueMobColumns[Cell.Col];
    Cell.Alignment = TCellAlignment::caCenterRight;
    Cell.WideStr = column.wideStr;
    Cell.Decimals = column.decimals;
    Cell.SetAsFloat(capValueMobValue(row, Cell.Col));
}

// With three mobs FMaxRow is 2, the last data row is white and the total is shaded. With none, -1
// % 2 is -1 in C++, not 0, so the total is white.
void TFrameCapValue1::GetTotalCell(RAdudIvaruv&, TReportCell& Cell) {
    if (Cell.Col == 0)
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.Frame.Hide();
    groupLines(Cell);
    Cell.Frame.Top.Show();
    Cell.Frame.Bottom.Shadow();
    // The total continues the alternation of the data rows.
    Cell.Color = FMaxRow % 2 == 0 ? GetRowShading(Cell.Preview) : clWhite;
    Cell.SetText("");
    Cell.BlankZero = true;
    Cell.Alignment = TCellAlignment::caCenterRight;
    Cell.WideStr = "100,000";
    // Numbers, live weights and unit values are not totalled; their cells keep the empty text set
    // above.
    switch (Cell.Col) {
        case 0:
            Cell.Alignment = TCellAlignment::caCenterLeft;
            Cell.ColWidth = 2.0;
            Cell.WideStr = FWideStr;
            Cell.SetText("Total");
            break;
        case 5:
            Cell.SetAsFloat(FData->TotStart());
            break;
        case 10:
            Cell.SetAsFloat(FData->TotFinish());
            break;
        case 11:
            Cell.SetAsFloat(FData->TotChange());
            break;
        default:
            break;
    }
}

}  // namespace verdane
