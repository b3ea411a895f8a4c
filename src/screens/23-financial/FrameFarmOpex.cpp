/*
 * Compares the operating expenses of a farm's plans in one grid. Refresh fills the comparison with
 * a statement per plan through ComparePlans, then sizes the grid from the result. The cell
 * callbacks set up in the constructor read that comparison and the stored column count, so both
 * must be current before the grid draws.
 */
#include "screens/23-financial/FrameFarmOpex.h"

#include "Common/Calendar.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "finance/Opex.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameFarmOpex::Class() {
    return DeclareFrameDisplayClass<TFrameFarmOpex>("TFrameFarmOpex", TFrameStatement::Class(),
                                                    {"Operating Expenses", "opex", 265});
}

TFrameFarmOpex::TFrameFarmOpex() : FData(std::make_unique<TOpexCompare>()) {
    Editable = false;
    // Not fast drawing: the group labels and the closing lines are spans.
    SetUpStatementGroup(
        {TReportPaging::rpTab, 6, 2, 20, 0},
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetHeaderCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); });
    FairReport().MaxColWidth = 120;
}

TFrameFarmOpex::~TFrameFarmOpex() = default;

void TFrameFarmOpex::Refresh() {
    TFrameStatement::Refresh();
    EnableOutputs(true, true);
    TStoreObject* selected = SelObject() != nullptr ? StoreObject() : nullptr;
    // Null when the selection is not a farm; the fill callback below dereferences it, so it may
    // run only with a farm.
    FFarm = dynamic_cast<TFarm*>(selected);
    const bool isShared = ComparePlans(
        *FData, FFarm, [this]() -> TReportFarm& { return FData->Add(); },
        [this](TReportFarm& statement, TPlan& plan) {
            statement.Cal = FFarm->FarmCal();
            // The cast relies on the first callback handing out statements made by this
            // comparison's own Add.
            static_cast<TOpexFarm&>(statement).Fill(plan);
        });
    ApplySharing(isShared);

    // One column per statement after the caption columns; the cell methods pass the last index,
    // m_colCount - 1.
    m_colCount = FData->Count() + CaptionColumns(TCompareHeader::chFarm);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetColCount(m_colCount);
    group.ColHeader().SetRowCount(2);
    group.Data().SetColCount(m_colCount);
    group.Data().SetRowCount(FData->RowCount());
    // Spans worked out for the former rows and columns would not fit the new size.
    group.Data().ResetSpanInfo();
    FairReport().Invalidate();
}

void TFrameFarmOpex::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    CompareHeaderCell(Cell, *FData, TCompareHeader::chFarm, 1.0, m_colCount - 1);
}

void TFrameFarmOpex::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    static const NarrowCompareStyle style{
        1, {"Labour", "Stock", "Feed", "Grazing", "Other", "Overheads"}, 1, 7, 1.0, false, true};
    NarrowCompareDataCell(Cell, *FData, style, m_colCount - 1);
}

}  // namespace verdane
