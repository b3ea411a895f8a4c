/*
 * Sets the profitability of a farm's plans next to each other in a compact form. Refresh rebuilds
 * the comparison from the selected farm, then gives header and data the same column count and
 * takes the data rows from the comparison. Drawing goes through the two cell methods, which
 * compute nothing themselves but pass the comparison on to the shared statement helpers.
 */
#include "screens/23-financial/FrameFarmProfitability.h"

#include "Common/Calendar.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "finance/Profitability.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameFarmProfitability::Class() {
    return DeclareFrameDisplayClass<TFrameFarmProfitability>(
        "TFrameFarmProfitability", TFrameStatement::Class(), {"Profitability", {}, 266});
}

TFrameFarmProfitability::TFrameFarmProfitability()
    : FData(std::make_unique<TProfitabilityCompare>()) {
    Editable = false;
    // Not fast drawing: the group labels and the closing lines are spans.
    SetUpStatementGroup(
        {TReportPaging::rpTab, 6, 2, 20, 0},
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetHeaderCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); });
    FairReport().MaxColWidth = 120;
}

TFrameFarmProfitability::~TFrameFarmProfitability() = default;

void TFrameFarmProfitability::Refresh() {
    TFrameStatement::Refresh();
    EnableOutputs(true, true);
    // StoreObject is asked for only when something is selected; otherwise the cast below yields a
    // null farm.
    TStoreObject* selected = SelObject() != nullptr ? StoreObject() : nullptr;
    FFarm = dynamic_cast<TFarm*>(selected);
    const bool isShared = ComparePlans(
        *FData, FFarm, [this]() -> TReportFarm& { return FData->Add(); },
        [this](TReportFarm& statement, TPlan& plan) {
            // The calendar is the farm's, so the statements of all its plans share it, and it is
            // set before Fill runs.
            statement.Cal = FFarm->FarmCal();
            auto& rows = static_cast<TProfitabilityFarm&>(statement);
            // Set ahead of Fill, so the rows are built with the compact form already chosen.
            rows.Compact = true;
            rows.Fill(plan, false);
        });
    ApplySharing(isShared);

    // Counted after ComparePlans, since the number of statements is known only then.
    m_colCount = FData->Count() + CaptionColumns(TCompareHeader::chFarm);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetColCount(m_colCount);
    group.ColHeader().SetRowCount(2);
    group.Data().SetColCount(m_colCount);
    group.Data().SetRowCount(FData->RowCount());
    group.Data().ResetSpanInfo();
    FairReport().Invalidate();
}

void TFrameFarmProfitability::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    CompareHeaderCell(Cell, *FData, TCompareHeader::chFarm, 0.5, m_colCount - 1);
}

void TFrameFarmProfitability::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    // Built on the first call and reused for every later cell; its 0.5 is the value the header
    // call passes too.
    static const NarrowCompareStyle style{2, {"Revenue", "Expenses"}, 0, 2, 0.5, true, true};
    NarrowCompareDataCell(Cell, *FData, style, m_colCount - 1);
}

}  // namespace verdane
