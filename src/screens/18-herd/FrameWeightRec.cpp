/*
 * A live weight reconciliation is laid out as a grid: a row per mob for an enterprise or species
 * group, a row per enterprise for a farm or plan, and a total row beneath. The constructor ties
 * the grid's three bands to cell handlers. Refresh then records the kind of selection, collects
 * the row objects and sets the row count; the handlers later fill single cells from that stored
 * state. The row pointers are borrowed from the farm's objects, so Refresh has to run again when
 * those lists change.
 */
#include "screens/18-herd/FrameWeightRec.h"

#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "farm/SpeciesGroupList.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/TransactionField.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameWeightRec::Class() {
    return DeclareFrameDisplayClass<TFrameWeightRec>("TFrameWeightRec", TFrameReport::Class(),
                                                     {"Weight Reconciliation", {}, 395});
}

namespace {

constexpr TColor WeightRecHeaderFace = RGB(224, 224, 224);

// Picks one of two views of the figures for all units together: with the stock off the farm, or
// the stock on it alone. The result refers into the given period set.
TStockSubData& weightRecDisplayed(TStockPeriodListSet& periods, bool inclOffFarm) {
    TStockData& data = periods.AllUnits().Display().Data();
    return inclOffFarm ? data.InclOffFarm() : data.OnFarm();
}

}  // namespace

// Column counts are FMaxCol + 1 because FMaxCol is the index of the last column. The data band
// starts with no rows, so its handler has nothing to fill until Refresh sets a count.
TFrameWeightRec::TFrameWeightRec() {
    RAdudIvaruv& grid = FairReport();
    grid.SetBorder(false);
    grid.SetPaging(TReportPaging::rpTab);
    grid.SetGroupCount(1);
    grid.MaxColWidth = 80;
    grid.GroupHeader().SetRowCount(0);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.ColHeader().SetRowCount(2);
    group.ColHeader().SetColCount(FMaxCol + 1);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetColHeaderCell(sender, cell);
    };
    group.Data().SetColCount(FMaxCol + 1);
    group.Data().SetRowCount(0);
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Total().SetColCount(FMaxCol + 1);
    group.Total().SetRowCount(1);
    group.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTotalCell(sender, cell);
    };
}

void TFrameWeightRec::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    // StoreObject is asked for only when something is selected; otherwise the code is '\0'.
    m_selected = SelObject() ? StoreObject() : nullptr;
    const char code = m_selected ? m_selected->Code() : '\0';
    std::vector<std::string> names;
    switch (code) {
        case TypeCode::Enterprise:
        case TypeCode::SpeciesGroup: {
            // The kind is remembered because the cell handlers run later and use it to choose
            // between the mob and the enterprise list. Both lists are cleared, so just one of them
            // can hold rows.
            m_code = code;
            m_mobs.clear();
            m_enterprises.clear();
            if (auto* enterprise = dynamic_cast<TEnterprise*>(m_selected)) {
                TMobList& mobs = enterprise->Mobs();
                for (int i = 0; i < mobs.Count(); ++i) m_mobs.push_back(mobs.GetMob(i));
            } else if (auto* group = dynamic_cast<TSpeciesGroup*>(m_selected)) {
                for (int i = 0; i < group->MobCount(); ++i) m_mobs.push_back(group->GetMob(i));
            }
            for (TMob* mob : m_mobs) names.push_back(mob->Name());
            break;
        }
        case TypeCode::Farm:
        case TypeCode::Plan: {
            m_code = code;
            m_mobs.clear();
            m_enterprises.clear();
            // A farm is shown through its plan, so both kinds end in the same enterprise list.
            // With no plan the list stays empty and the grid gets no data rows.
            TPlan* plan = code == TypeCode::Farm ? static_cast<TFarm*>(m_selected)->Plan()
                                                 : dynamic_cast<TPlan*>(m_selected);
            if (plan) {
                TEnterpriseList& enterprises = plan->Enterprises();
                for (int i = 0; i < enterprises.Count(); ++i)
                    m_enterprises.push_back(enterprises.GetEnterprise(i));
            }
            for (TEnterprise* enterprise : m_enterprises) names.push_back(enterprise->Name());
            break;
        }
        default:
            // Any other object keeps the rows it had.
            break;
    }
    // Holds after a case above has rebuilt the rows. When another kind of object left the old rows
    // in place, m_code still names the earlier kind and the old widest name stays with them.
    if (m_code == code) {
        FWideName.clear();
        // Length is counted in bytes, not drawn width, and the first of several equally long names
        // wins. Column 0 of the data and total rows gets this name as its WideStr.
        for (const std::string& name : names)
            if (name.size() > FWideName.size()) FWideName = name;
    }
    // The choice of list must match the one in GetDataCell, or rows would be counted from one list
    // and filled from the other.
    const int rows = static_cast<int>(
        m_code == TypeCode::Enterprise || m_code == TypeCode::SpeciesGroup ? m_mobs.size()
                                                                           : m_enterprises.size());
    FairReport().GetGroups(0).Data().SetRowCount(rows);
    // Becomes -1 when there are no rows.
    FMaxRow = rows - 1;
    FairReport().Invalidate();
}

// Finds the figures for the total row in the selected object's own stock periods; the rows above
// are not added up. An enterprise or species group includes its stock off the farm, while a farm
// or plan counts the stock on the farm alone, as its enterprise rows do.
TStockSubData* TFrameWeightRec::totalData() const {
    switch (m_code) {
        case TypeCode::Enterprise:
            if (auto* enterprise = dynamic_cast<TEnterprise*>(m_selected))
                return &weightRecDisplayed(enterprise->StockPeriods(), true);
            return nullptr;
        case TypeCode::SpeciesGroup:
            if (auto* group = dynamic_cast<TSpeciesGroup*>(m_selected))
                return &weightRecDisplayed(group->StockPeriods(), true);
            return nullptr;
        case TypeCode::Farm:
        case TypeCode::Plan: {
            TPlan* plan = m_code == TypeCode::Farm ? static_cast<TFarm*>(m_selected)->Plan()
                                                   : dynamic_cast<TPlan*>(m_selected);
            return plan ? &weightRecDisplayed(plan->StockPeriods(), false) : nullptr;
        }
        default:
            return nullptr;
    }
}

// The sides every band draws: left on columns 0, 1 and 10, right on 0 and 9, a shadowed right on
// the last column; the rest hidden.
void TFrameWeightRec::initWeightRecCell(TReportCell& Cell) {
    // Clears all sides first, so callers must show their top and bottom sides after this call, not
    // before it.
    Cell.Frame.Hide();
    if (Cell.Col == 0 || Cell.Col == 1 || Cell.Col == 10) Cell.Frame.Left.Show();
    if (Cell.Col == 0 || Cell.Col == 9) Cell.Frame.Right.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    // The "In" and "Out" columns after "Open" get no width; the data and total handlers leave them
    // without figures.
    if (Cell.Col == 2 || Cell.Col == 3) Cell.ColWidth = 0;
    if (Cell.Col == 0) Cell.ColWidth = 2.0;
}

void TFrameWeightRec::GetColHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = WeightRecHeaderFace;
    initWeightRecCell(Cell);
    const bool isTop = Cell.Row == 0;
    if (isTop) Cell.Frame.Top.Show();
    if (!isTop) Cell.Frame.Bottom.Show();
    // For captions that fill both header rows. The top cell spans the two, so it also has to draw
    // the bottom side; the call for the second row sets no text.
    const auto spanBoth = [&](const char* caption) {
        if (!isTop) return;
        Cell.SetText(caption);
        Cell.RowSpan = 2;
        Cell.Frame.Bottom.Show();
    };
    switch (Cell.Col) {
        case 0:
            if (isTop) {
                Cell.SetText("Live Weight");
            } else {
                Cell.SetText("(total kg)");
                Cell.Bold = false;
            }
            return;
        case 1:
            return spanBoth("Open");
        case 2:
            if (!isTop) Cell.SetText("In");
            return;
        case 3:
            if (!isTop) Cell.SetText("Out");
            return;
        case 4:
            return spanBoth("Die");
        case 5:
            return spanBoth("Buy");
        case 6:
            return spanBoth("Sell");
        case 7:
            // The caption covers columns 7 and 8, which is why column 8 sets no text in the top
            // row. Below it the two columns have their own "In" and "Out".
            if (isTop) {
                Cell.SetText("Transfer");
                Cell.ColSpan = 2;
            } else {
                Cell.SetText("In");
            }
            return;
        case 8:
            if (!isTop) Cell.SetText("Out");
            return;
        case 9:
            return spanBoth("Close");
        case 10:
            // One caption split over the two header rows, without a span.
            Cell.SetText(isTop ? "Net Lwt" : "Prod.");
            return;
        default:
            return;
    }
}

void TFrameWeightRec::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    initWeightRecCell(Cell);
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == 1) Cell.Frame.Bottom.Show();
    // Rows alternate from white: row 0 is white, row 1 shaded, row 2 white.
    Cell.Color = Cell.Row % 2 == 1 ? GetRowShading(Cell.Preview) : clWhite;
    // The dash is what remains in a cell that no later step fills, such as one whose row lies
    // beyond the list.
    Cell.SetText("-");
    Cell.BlankZero = true;
    Cell.Decimals = 0;
    if (Cell.Col == 0) {
        Cell.ShrinkText = false;
        Cell.Alignment = TCellAlignment::caCenterLeft;
        Cell.WideStr = FWideName;
    }
    // Negative rows leave here, before the cast to an unsigned type would turn -1 into a huge
    // index.
    if (Cell.Col == 2 || Cell.Col == 3 || Cell.Row < 0) return;
    const auto row = static_cast<std::size_t>(Cell.Row);
    if (m_code == TypeCode::Enterprise || m_code == TypeCode::SpeciesGroup) {
        if (row < m_mobs.size()) fillMobCell(Cell, *m_mobs[row]);
        return;
    }
    if (row >= m_enterprises.size()) return;
    TEnterprise& enterprise = *m_enterprises[row];
    // The name is set here because fillStockCell has no case for column 0.
    if (Cell.Col == 0) return Cell.SetText(enterprise.Name());
    fillStockCell(Cell, weightRecDisplayed(enterprise.StockPeriods(), false));
}

// Takes a mob's figures from its mob periods for all units, except column 7, which reads the
// transfer in from the mob's on-farm stock periods. Columns without a case keep the dash.
void TFrameWeightRec::fillMobCell(TReportCell& Cell, TMob& mob) {
    TMobPeriodSet& display = mob.MobPeriods().AllUnits().Display();
    const auto total = [&](TStockTransaction st) { return display.GetTotalLiveWt(st); };
    switch (Cell.Col) {
        case 0:
            return Cell.SetText(mob.Name());
        case 1:
            return Cell.SetAsFloat(total(TStockTransaction::stInitial));
        case 4:
            return Cell.SetAsFloat(total(TStockTransaction::stDied));
        case 5:
            return Cell.SetAsFloat(total(TStockTransaction::stBought));
        case 6:
            return Cell.SetAsFloat(total(TStockTransaction::stSold));
        case 7:
            return Cell.SetAsFloat(
                weightRecDisplayed(mob.StockPeriods(), false).TransferIn().TotLiveWt());
        case 8:
            return Cell.SetAsFloat(total(TStockTransaction::stTrOut));
        case 9:
            return Cell.SetAsFloat(total(TStockTransaction::stFinal));
        case 10:
            // The mob periods' own transfer-in, not column 7's.
            return Cell.SetAsFloat(display.WeightChange());
        default:
            return;
    }
}

// Serves both the enterprise rows and the total row, so a column means the same in each. The
// caller decides whether stock off the farm is included.
void TFrameWeightRec::fillStockCell(TReportCell& Cell, const TStockSubData& data) {
    switch (Cell.Col) {
        case 1:
            return Cell.SetAsFloat(data.Initial().TotLiveWt());
        case 4:
            return Cell.SetAsFloat(data.Died().TotLiveWt());
        case 5:
            return Cell.SetAsFloat(data.Bought().TotLiveWt());
        case 6:
            return Cell.SetAsFloat(data.Sold().TotLiveWt());
        case 7:
            return Cell.SetAsFloat(data.TransferIn().TotLiveWt());
        case 8:
            return Cell.SetAsFloat(data.TransferOut().TotLiveWt());
        case 9:
            return Cell.SetAsFloat(data.Final().TotLiveWt());
        case 10:
            // Production is the weight that left or remains, less the weight that was there or
            // came in. With 3000 sold, 9000 at the close, 500 transferred out, 8000 at the
            // opening, 1000 bought, 200 transferred in and no ageing, it is 12500 - 9200 = 3300.
            // Deaths are not added back, so they lower the result. Ageing in and out counts here
            // but has no column, so the visible figures need not add up to this one.
            return Cell.SetAsFloat(data.Sold().TotLiveWt() + data.Final().TotLiveWt() +
                                   data.TransferOut().TotLiveWt() + data.AgeOut().TotLiveWt() -
                                   data.Initial().TotLiveWt() - data.Bought().TotLiveWt() -
                                   data.TransferIn().TotLiveWt() - data.AgeIn().TotLiveWt());
        default:
            return;
    }
}

void TFrameWeightRec::GetTotalCell(RAdudIvaruv&, TReportCell& Cell) {
    InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    initWeightRecCell(Cell);
    Cell.Frame.Top.Show();
    Cell.Frame.Bottom.Shadow();
    Cell.Color = Cell.Row % 2 == 1 ? GetRowShading(Cell.Preview) : clWhite;
    Cell.SetText("-");
    // Unlike the data rows, the total does not blank a zero.
    Cell.BlankZero = false;
    Cell.Bold = true;
    Cell.Decimals = 0;
    if (Cell.Col == 0) {
        Cell.ShrinkText = false;
        Cell.Alignment = TCellAlignment::caCenterLeft;
        Cell.WideStr = FWideName;
        // Returns before the figures are looked up, so the caption appears even when there are
        // none.
        return Cell.SetText("Total");
    }
    if (Cell.Col == 2 || Cell.Col == 3) return;
    // Without figures, for instance when a plan is missing, the cell keeps its dash.
    if (TStockSubData* data = totalData()) fillStockCell(Cell, *data);
}

}  // namespace verdane
