/*
 * Shows and edits one supplement's stock movements, a row per month or third of a month, in the
 * chosen measure. Refresh takes the supplement, feed, calendar and context from the selected
 * object and builds m_rows; the grid callbacks then turn a row into its period set through rowSet
 * and a column into a figure through ColumnValue. An edit runs the other way: DataAfterEdit
 * converts the typed figure to feed units and stores it in the supplement. IsCellEditable decides
 * both how a cell is painted and whether an edit is accepted, so the two cannot differ.
 */
#include "screens/22-farm/feeds/FrameSuppInventory.h"

#include "Common/Calendar.h"
#include "Common/ProgramSwitches.h"
#include "Common/UndoLog.h"
#include "dairy/Feed.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/notify/Notify.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameSuppInventory::Class() {
    return DeclareFrameDisplayClass<TFrameSuppInventory>("TFrameSuppInventory",
                                                         TFrameReport::Class());
}

namespace {

// Columns 0 to 8, where 0 is the month. Columns 6 and 7 keep their numbers but are given no width,
// so Close stays column 8.
constexpr int InventoryColumns = 9;
constexpr int OpenCol = 1;
constexpr int BuyCol = 2;
constexpr int SellCol = 4;

struct InventoryMeasureEntry {
    const char* caption;
    TFeedMeasure measure;
};
constexpr InventoryMeasureEntry InventoryMeasures[] = {
    {"Units", TFeedMeasure::fmUnits},
    {"DM", TFeedMeasure::fmTDM},
    {"Utilised DM", TFeedMeasure::fmUtilTDM},
};

// 1 decimal between 0 and 100 either way, else none; 0 blank.
void setInventoryQuantity(TReportCell& cell, float value) {
    // The size is taken without its sign, so 42.35 and -42.35 both get one decimal, while 100 and
    // -250 get none.
    const float size = std::fabs(value);
    cell.BlankZero = true;
    cell.Decimals = size > 0 && size < 100 ? 1 : 0;
    cell.SetAsFloat(value);
}

}  // namespace

TFrameSuppInventory::TFrameSuppInventory() {
    Editable = true;
    HideTabs = true;

    for (const InventoryMeasureEntry& entry : InventoryMeasures) {
        PopupMenuEntry& item = m_mnuMeasure.Add(entry.caption);
        // The tag carries the measure so that Refresh can tick the entry in use.
        item.Tag = static_cast<int>(entry.measure);
        item.OnClick = [this, measure = entry.measure](const PopupMenuEntry&) {
            SetMeasure(measure);
        };
    }
    SetUpDropDown(m_btnMeasure, m_mnuMeasure, 100);

    RAdudIvaruv& grid = FairReport();
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.MaxColWidth = 80;
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(2);
    group.ColHeader().SetColCount(InventoryColumns);
    group.Data().SetRowCount(0);
    group.Data().SetColCount(InventoryColumns);
    group.Total().SetRowCount(1);
    group.Total().SetColCount(InventoryColumns);
    group.FootNote().SetRowCount(0);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    group.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    group.Data().OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { DataAfterEdit(cell); };
    group.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };
}

TFrameSuppInventory::~TFrameSuppInventory() = default;

// The plan is asked through the supplement, so with no supplement only the view's own lock counts.
bool TFrameSuppInventory::isLocked() const {
    if (Locked()) return true;
    const TPlan* plan = FSupp ? FSupp->Plan() : nullptr;
    return plan && plan->Locked();
}

std::string TFrameSuppInventory::measureCaption() const {
    switch (SuppInventoryMeasure()) {
        case TFeedMeasure::fmTDM:
            return "DM";
        case TFeedMeasure::fmUtilTDM:
            return "Utilised DM";
        default:
            // In units the button shows the feed's own unit name, and plain "Units" only while
            // there is no feed.
            return FFeed ? FFeed->UnitName() : "Units";
    }
}

void TFrameSuppInventory::SetMeasure(TFeedMeasure measure) {
    SetSuppInventoryMeasure(measure);
    // A full Refresh is needed because the button caption, the ticked entry, the header suffix and
    // the figures all depend on the measure.
    Refresh();
}

void TFrameSuppInventory::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    // A selected object of another type gives null, and feed, calendar and context then become
    // null as well; the methods below test for this.
    FSupp = dynamic_cast<TSupplement*>(SelObject());
    FFeed = FSupp ? FSupp->Feed() : nullptr;
    FCal = FSupp ? FSupp->Cal() : nullptr;
    TPlan* plan = FSupp ? FSupp->Plan() : nullptr;
    FContext = plan ? plan->Context() : nullptr;
    if (FContext) Title().SetPageName(FContext->GetLabelSupplement(false) + " Inventory");

    m_btnMeasure.SetCaption(measureCaption());
    TickMenuEntry(m_mnuMeasure, static_cast<int>(SuppInventoryMeasure()));

    // Without a calendar or a feed there are no rows. TenDaily chooses between months and thirds.
    m_rows = FCal && FFeed ? SuppMonthRows(*FCal, TenDaily) : std::vector<TSuppMonthRow>{};
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Data().SetRowCount(static_cast<int>(m_rows.size()));
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    FairReport().Invalidate();
}

// Gives null for a row outside m_rows or with no supplement, so callers must test the result. The
// sub-code picks the third within the month.
TSuppPeriodSet* TFrameSuppInventory::rowSet(int row) const {
    if (!FSupp || row < 0 || row >= static_cast<int>(m_rows.size())) return nullptr;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(row)];
    return FSupp->Periods().GetMonthByCode(month.Code, month.SubCode);
}

// Period sets are read in feed units and converted in one place at the end, so the columns share
// the same measure. Columns 0, 6 and 7 return 0 before any conversion. The month code is passed on
// because the conversion takes the month into account; the total row passes 0.
float TFrameSuppInventory::ColumnValue(TSuppPeriodSet& set, int col, std::int32_t monthCode) const {
    if (!FFeed) return 0;
    float units = 0;
    switch (col) {
        case 1:
            units = set.Open();
            break;
        case 2:
            units = set.BoughtInclAuto();
            break;
        case 3:
            units = set.Produced();
            break;
        case 4:
            units = set.Sold();
            break;
        case 5:
            units = set.Consumed();
            break;
        case 8:
            units = set.Close();
            break;
        default:
            return 0;
    }
    return FFeed->UnitsToMeasure(units, monthCode, SuppInventoryMeasure());
}

// Only Open, Buy and Sell can be typed in; the other columns stay closed even in diagnostic mode.
// Outside that mode opening stock is entered in the first row only.
bool TFrameSuppInventory::IsCellEditable(int row, int col) {
    if (col != OpenCol && col != BuyCol && col != SellCol) return false;
    if (!FFeed || row < 0 || row >= static_cast<int>(m_rows.size())) return false;
    // Diagnostic mode opens the other rows' cells, never a locked view's.
    if (isLocked()) return false;
    if (DiagnosticMode()) return true;
    if (col == OpenCol) return row == 0;
    if (FFeed->FeedClass() != TFeedClass::fcForage) return true;
    // A grazed crop is traded only where its model already trades.
    TSuppPeriodSet* set = rowSet(row);
    if (!set) return false;
    // For a forage feed with 0 sold in a month, Sell is closed in that row; with 3 sold it is
    // open. Buy is judged in the same way, counting automatic purchases.
    return (col == BuyCol ? set->BoughtInclAuto() : set->Sold()) > 0;
}

void TFrameSuppInventory::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfEdit);
    // Each caption set in row 0 spans both header rows, so row 1 gets only its basic format.
    if (cell.Row != 0) return;
    cell.RowSpan = 2;
    switch (cell.Col) {
        case 0: {
            cell.ColWidth = 1.5;
            // The month column's caption is drawn by DrawMonthHeaderCell.
            cell.OwnerDraw = true;
            std::string suffix;
            switch (SuppInventoryMeasure()) {
                case TFeedMeasure::fmTDM:
                    suffix = " (t DM)";
                    break;
                case TFeedMeasure::fmUtilTDM:
                    suffix = " (t utilised DM)";
                    break;
                default:
                    suffix = " (" + (FFeed ? FFeed->UnitName() : std::string()) + ")";
                    break;
            }
            SetTwoLineCaption(cell, (FFeed ? FFeed->Caption() : std::string()) + suffix);
            return;
        }
        case 1:
            return cell.SetText("Open");
        case 2:
            return cell.SetText(FFeed && FFeed->Name() == ColostrumFeedName ? "Vat" : "Buy");
        case 3:
            return cell.SetText("Prod.");
        case 4:
            return cell.SetText("Sell");
        case 5:
            return cell.SetText("Feed");
        case 6:
        case 7:
            cell.ColWidth = 0;
            return;
        case 8:
            if (cell.Preview) cell.Frame.Right.Shadow();
            return cell.SetText("Close");
        default:
            return;
    }
}

void TFrameSuppInventory::GetDataCell(TReportCell& cell) {
    if (cell.Row < 0 || cell.Row >= static_cast<int>(m_rows.size())) return;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(cell.Row)];
    const TMonthEra era = month.Month ? month.Month->Era() : TMonthEra::meNone;
    InitDataCell(cell, TReportFormat::rfEdit, era);
    if (cell.Col == 6 || cell.Col == 7) cell.ColWidth = 0;
    if (cell.Col == 0) {
        cell.ColWidth = 1.5;
        if (!month.IsFirst()) return;
        // With thirds, the row with sub-code 1 carries the month's name across 3 rows, and the
        // rows for the second and third thirds return above without text. A whole month has
        // sub-code 0 and needs no span.
        if (month.SubCode == 1) cell.RowSpan = 3;
        return cell.SetText(month.Month ? month.Month->ShortCaption() : std::string());
    }
    if (cell.Col == FMaxCol && cell.Preview) cell.Frame.Right.Shadow();
    TSuppPeriodSet* set = rowSet(cell.Row);
    // A row without a period set stays empty, but whether it can be edited is still decided below.
    if (set) setInventoryQuantity(cell, ColumnValue(*set, cell.Col, month.Code));
    if (!IsCellEditable(cell.Row, cell.Col)) return;
    cell.SetState(TCellState::csEditable);
    // A grazed crop's opening stock keeps the era colour.
    const bool keepsColour = cell.Col == OpenCol && FFeed->FeedClass() == TFeedClass::fcForage;
    if (!keepsColour) cell.Color = clWhite;
}

void TFrameSuppInventory::GetTotalCell(TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfEdit, TMonthEra::meNone);
    cell.Frame.Bottom.Shadow();
    if (cell.Col == 6 || cell.Col == 7) cell.ColWidth = 0;
    if (cell.Col == 0) {
        cell.ColWidth = 1.5;
        return cell.SetText("Total");
    }
    if (cell.Col == FMaxCol && cell.Preview) cell.Frame.Right.Shadow();
    if (!FSupp || !FFeed) return;
    // Read from the supplement's set for the whole display range, not added up from the rows;
    // adding up Open or Close would count the same stock once per row.
    setInventoryQuantity(cell, ColumnValue(FSupp->Periods().Display(), cell.Col, 0));
}

// Checks again that the cell may be edited, which also proves the row index valid for the use of
// m_rows below. Nothing is logged or stored until the text has been read as a number.
void TFrameSuppInventory::DataAfterEdit(TReportCellEdit& cell) {
    if (!FSupp || !FFeed || !IsCellEditable(cell.Row, cell.Col)) return;
    // A refused number changes nothing; an emptied cell stores 0.
    double typed = 0;
    if (!cell.TryAsFloat(typed)) {
        NotifyHandler::Message("'" + cell.Text() + "' is not a valid number.");
        return;
    }
    // Undo entry and snapshot are made before the supplement changes, so that they hold the
    // earlier figures. The farm data is preferred for the snapshot, with the supplement's farm as
    // the fallback.
    UndoLog().Add("", "Supplements", FFeed->Name());
    if (auto* root = FSupp->GetAncestor<TFarmData>())
        root->SaveSnapshot();
    else if (TStoreObject* farm = FSupp->Farm())
        farm->SaveSnapshot();
    if (OnMakeActive) OnMakeActive();
    const TSuppMonthRow month = m_rows[static_cast<std::size_t>(cell.Row)];
    // Reverses the conversion in ColumnValue with the same month and measure, so that the cell
    // shows the typed figure in the measure it was typed in.
    const float units =
        FFeed->MeasureToUnits(static_cast<float>(typed), month.Code, SuppInventoryMeasure());
    switch (cell.Col) {
        case OpenCol:
            FSupp->SetOpen(month.Code, month.SubCode, units);
            break;
        case BuyCol:
            FSupp->SetBought(month.Code, month.SubCode, units);
            break;
        case SellCol:
            FSupp->SetSold(month.Code, month.SubCode, units);
            break;
        default:
            break;
    }
    // The whole grid is redrawn, not just the edited cell, because the change also reaches the
    // total row and can alter other cells.
    FairReport().Invalidate();
}

}  // namespace verdane
