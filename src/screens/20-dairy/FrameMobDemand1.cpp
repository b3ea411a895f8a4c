/*
 * Shows a mob's dry matter demand beside its intake in a table with one row per display month and
 * a total row. Refresh takes the mob and its calendar from the selected object and sizes the
 * table; the grid then asks for its cells one at a time, and the figure cells look up the mob's
 * period sets afresh, with nothing cached between them. The narrow name column at the left takes
 * width only while NameChanges holds, a test that the header, data and total cells have to make
 * alike.
 */
#include "screens/20-dairy/FrameMobDemand1.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/DietField.h"
#include "platform/rtl/ProcessState.h"
#include "screens/18-herd/MobWeightParts.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameMobDemand1::Class() {
    return DeclareFrameDisplayClass<TFrameMobDemand1>("TFrameMobDemand1", TFrameReport::Class(),
                                                      {"Energy", "mobdemand1", 299});
}

namespace {

constexpr int MobEnergyLastCol = 4;
constexpr TColor MobEnergyHeaderGrey = RGB(224, 224, 224);
int g_mobEnergyGroup = 0;

// The registration runs when this constant is initialised; the constant itself is not read. The
// reset puts the group back to 0, the value g_mobEnergyGroup starts with.
[[maybe_unused]] const bool mobEnergyMemoryReset =
    RegisterProcessStateReset("FrameMobDemand1.Memory", [] { g_mobEnergyGroup = 0; });

// The mean head count, the demand and the intake of a mob-period and stock-period set pair.
struct MobEnergyValues {
    bool any = false;
    float number = 0.0f;
    float demand = 0.0f;
    float intake = 0.0f;
};

// A missing or empty mob set leaves any false, which the cells take as blank rather than as zero.
// The stock set is optional: without it the head count and demand are still given and intake stays
// 0.
MobEnergyValues mobEnergyValuesOf(TMobPeriodSet* mobSet, TStockPeriodSet* stockSet) {
    MobEnergyValues values;
    if (!mobSet || !mobSet->Any()) return values;
    values.any = true;
    values.number = mobSet->AvgNumber();
    values.demand = mobSet->TotalDM();
    if (stockSet)
        values.intake = stockSet->Data().InclOffFarm().All().Demand().GetTotDMEaten(false);
    return values;
}

}  // namespace

int LastMobDemandGroup() {
    return g_mobEnergyGroup;
}

TFrameMobDemand1::TFrameMobDemand1() {
    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetPaging(TReportPaging::rpTab);
    grid.SetBorder(false);
    grid.GroupHeader().SetRowCount(0);
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& table = grid.GetGroups(0);
    table.Caption = "Table";
    table.MaxColWidth = 100;
    table.GroupHeader().SetRowCount(0);
    table.FootNote().SetRowCount(0);
    for (RAdudIvaruvBand* band : {&table.ColHeader(), &table.Data(), &table.Total()})
        band->SetColCount(MobEnergyLastCol + 1);
    table.ColHeader().SetRowCount(1);
    table.Data().SetRowCount(0);
    table.Total().SetRowCount(1);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    table.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };
    grid.SetSelGroup(g_mobEnergyGroup);
}

TFrameMobDemand1::~TFrameMobDemand1() {
    g_mobEnergyGroup = FairReport().SelGroup();
}

bool TFrameMobDemand1::NameChanges() const {
    return FMob && FCal && weightPageNameChanges(*FMob, *FCal);
}

// Any selection but a mob leaves both pointers null; the table then has no data rows and the total
// row shows only its caption.
void TFrameMobDemand1::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);
    FMob = dynamic_cast<TMob*>(SelObject());
    FCal = FMob ? FMob->Cal() : nullptr;
    RAdudIvaruv& grid = FairReport();
    RAdudIvaruvGroup& table = grid.GetGroups(0);
    // Column 0 spans two columns or none depending on NameChanges, so spans kept from the last mob
    // have to go before the cells are asked for again.
    table.ColHeader().ResetSpanInfo();
    table.Data().ResetSpanInfo();
    table.Total().ResetSpanInfo();
    table.Data().SetRowCount(FCal ? FCal->Display()->Months().Count() : 0);
    grid.Invalidate();
}

// Call this before setting a column's own format: the head count column lowers the decimals to 0
// afterwards.
void TFrameMobDemand1::setNumberCell(TReportCell& cell) {
    cell.Alignment = TCellAlignment::caCenter;
    cell.Decimals = 1;
    cell.BlankZero = true;
    cell.WideStr = "0000";
}

void TFrameMobDemand1::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Color = MobEnergyHeaderGrey;
    cell.Alignment = TCellAlignment::caCenter;
    if (cell.Col == 0) {
        // Width 0 hides the name column, and the return leaves the caption to column 1. When the
        // names do change, column 0 spans both and carries "Date" itself.
        if (!NameChanges()) {
            cell.ColWidth = 0;
            return;
        }
        cell.ColWidth = 0.5;
        cell.ColSpan = 2;
        return cell.SetText("Date");
    }
    static const char* const Captions[] = {"", "Date", "Number", "Demand", "Intake"};
    if (cell.Col <= MobEnergyLastCol) cell.SetText(Captions[cell.Col]);
    if (cell.Col == MobEnergyLastCol) cell.Frame.Right.Shadow();
}

void TFrameMobDemand1::GetDataCell(TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    cell.Color = cell.Row % 2 == 1 ? GetRowShading(cell.Preview) : clWhite;
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Col == MobEnergyLastCol) cell.Frame.Right.Shadow();
    if (!FMob || !FCal) return;
    const std::int32_t code = weightPageMonthCode(*FCal, cell.Row);
    if (code == 0) return;
    if (cell.Col == 0) {
        if (!NameChanges()) {
            cell.ColWidth = 0;
            return;
        }
        cell.ColWidth = 0.5;
        cell.Color = GetRowShading(cell.Preview);
        return weightPageNameCell(cell, *FMob, *FCal, cell.Row);
    }
    if (cell.Col == 1) {
        cell.Alignment = TCellAlignment::caCenter;
        return cell.SetText(FCal->Display()->Months().GetMonth(cell.Row)->StartCaption());
    }
    const MobEnergyValues values =
        mobEnergyValuesOf(FMob->MobPeriods().AllUnits().GetMonthByCode(code, 0),
                          FMob->StockPeriods().AllUnits().GetMonthByCode(code, 0));
    // The format comes before the test, so a month without mob periods is a blank cell with the
    // same layout as its neighbours.
    setNumberCell(cell);
    if (!values.any) return;
    if (cell.Col == 2) {
        cell.Decimals = 0;
        return cell.SetAsFloat(values.number);
    }
    if (cell.Col == 3) return cell.SetAsFloat(values.demand);
    if (cell.Col == 4) cell.SetAsFloat(values.intake);
}

void TFrameMobDemand1::GetTotalCell(TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    cell.Color = clWhite;
    cell.Frame.Bottom.Shadow();
    if (cell.Col == MobEnergyLastCol) cell.Frame.Right.Shadow();
    if (cell.Col == 0) {
        if (!NameChanges()) {
            cell.ColWidth = 0;
            return;
        }
        cell.ColWidth = 0.5;
        cell.ColSpan = 2;
    }
    if (cell.Col <= 1) {
        cell.Alignment = TCellAlignment::caCenter;
        cell.Bold = true;
        // With the name column shown, column 0 spans columns 0 and 1 and holds the caption; with
        // it hidden, column 0 has returned above and column 1 holds it.
        if (cell.Col == 0 || !NameChanges()) cell.SetText("Total");
        return;
    }
    if (!FMob || !FCal) return;
    // The totals come from the sets of the whole display range, not from adding up the month rows.
    // Only demand and intake are filled in; column 2 stays blank.
    const MobEnergyValues values = mobEnergyValuesOf(&FMob->MobPeriods().AllUnits().Display(),
                                                     &FMob->StockPeriods().AllUnits().Display());
    setNumberCell(cell);
    if (!values.any) return;
    if (cell.Col == 3) return cell.SetAsFloat(values.demand);
    if (cell.Col == 4) cell.SetAsFloat(values.intake);
}

}  // namespace verdane
