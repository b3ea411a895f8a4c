/*
 * Fills a table of operating expense rows from the selected plan and paints it through two cell
 * callbacks. Refresh has to run first: it stores the plan, the calendar and the rows, and the
 * callbacks read all three each time a cell is drawn. The divisors are not cached, so a cell drawn
 * later asks the plan again. Without a plan they are 0 and the currency sign falls back to "$".
 */
#include "screens/23-financial/FrameOpex.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "farm/FarmContext.h"
#include "farm/Plan.h"
#include "finance/Opex.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <array>

namespace verdane {

const TFrameDisplayClass& TFrameOpex::Class() {
    return DeclareFrameDisplayClass<TFrameOpex>("TFrameOpex", TFrameStatement::Class(),
                                                {"Operating Expenses", "opex", 3331});
}

namespace {

// The labels of the expense groups, categories 1 to 6.
constexpr std::array<const char*, 6> opexGroupLabels = {"Labour",  "Stock", "Feed",
                                                        "Grazing", "Other", "Overheads"};

}  // namespace

TFrameOpex::TFrameOpex() : FRows(std::make_unique<TOpexFarm>()) {
    Editable = false;

    // Not fast drawing: the group labels and the closing lines are spans, which fast drawing
    // leaves out.
    SetUpStatementGroup(
        {TReportPaging::rpTab, 6, 2, 21, 0},
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetHeaderCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); });
}

TFrameOpex::~TFrameOpex() = default;

float TFrameOpex::area() const {
    return FPlan != nullptr ? FPlan->DenomArea() : 0.0f;
}

float TFrameOpex::cows() const {
    return FPlan != nullptr ? FPlan->GetDenomCows(FirstDisplayMonthCode(FCal)) : 0.0f;
}

float TFrameOpex::milkSolids() const {
    return FPlan != nullptr ? FPlan->GetDenomMS(FirstDisplayMonthCode(FCal)) : 0.0f;
}

void TFrameOpex::Refresh() {
    TFrameStatement::Refresh();
    EnableOutputs(true, true);
    // The page answers for plans and farm units only: an empty table elsewhere.
    const TStatementSource source = StatementSource("P");
    FPlan = source.Plan;
    FCal = source.Cal;
    if (source.HasStatement()) {
        // Fill is handed the plan alone, so the rows need their calendar before it runs.
        FRows->Cal = FCal;
        FRows->Fill(*FPlan);
        FRows->RemoveEmptyRows();
    } else {
        FRows->Clear();
    }
    ApplySharing(source.IsShared);
    // The row count is taken after the empty rows are gone, and the old spans are dropped because
    // the category blocks may now start and end on other rows.
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Data().SetRowCount(FRows->Count());
    group.Data().ResetSpanInfo();
    FairReport().Invalidate();
}

void TFrameOpex::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    const TFarmContext* context = FPlan != nullptr ? FPlan->Context() : nullptr;
    SixColumnHeaderCell(Cell, context != nullptr ? context->DollarSign() : "$", 1.0, area(), cows(),
                        milkSolids());
}

void TFrameOpex::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    const TReportRow* row = StartSixColumnDataCell(Cell, *FRows);
    if (row == nullptr) return;
    switch (Cell.Col) {
        case 0:
            Cell.ColWidth = 1.0;
            // Only the first row of a category writes the label and spans the rest. In a category
            // of three rows the first gets RowSpan 3 and the other two leave with just the column
            // width set.
            if (!OpensCategory(*FRows, Cell.Row)) break;
            Cell.RowSpan = FRows->CategoryCount(row->Category);
            // The bounds keep the array index valid: category 4 reads entry 3, "Grazing". Rows
            // outside 1 to 6 have no group label, so their own caption takes both caption columns.
            if (row->Category >= 1 && row->Category <= 6) {
                Cell.SetText(opexGroupLabels[static_cast<std::size_t>(row->Category - 1)]);
            } else {
                Cell.SetText(row->GetCaption(1));
                Cell.Alignment = TCellAlignment::caLeft;
                Cell.ColSpan = 2;
            }
            break;
        case 1:
            Cell.ColWidth = 2.0;
            Cell.Alignment = TCellAlignment::caLeft;
            Cell.SetText(row->GetCaption(1));
            break;
        default:
            // The share is looked up at drawing time, so the cell follows the current choice
            // without refilling the rows.
            SixColumnValueCell(Cell, row->GetByGroup(ShareIndex()), area(), cows(), milkSolids());
            break;
    }
}

}  // namespace verdane
