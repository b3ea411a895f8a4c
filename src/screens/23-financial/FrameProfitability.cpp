/*
 * Shows a compact operating profit statement for one plan or for several plans added together, and
 * also offers the same screen to the Data Dump under its class name. Refresh fills the rows and
 * stores the context and the three divisors, and the header and data callbacks draw from these.
 * Both uses run through the same screen class, so a change to the rows or cells here also reaches
 * the dumped text.
 */
#include "screens/23-financial/FrameProfitability.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "console/DataDumpFrame.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "finance/Profitability.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameProfitability::Class() {
    return DeclareFrameDisplayClass<TFrameProfitability>(
        "TFrameProfitability", TFrameStatement::Class(), {"Profitability", {}, 347});
}

namespace {

// The category whose caption runs across both caption columns instead of standing under a group
// label.
constexpr std::int32_t OperatingProfitCategory = 2;

// The screen as the Data Dump reads it: no window, a plan selected, the grid's comma text.
class ProfitabilityDataDumpFrame : public TDataDumpFrame {
public:
    void SetTenDaily(bool value) override { m_screen.TenDaily = value; }
    void SetSelObject(TStoreObject* object) override { m_screen.SetSelObject(object); }
    void SetTag1(int value) override { m_screen.Tag1 = value; }
    void GetCSV1(std::vector<std::string>& ACSV) override { m_screen.GetCSV1(ACSV); }

private:
    // Held by value, so each dump frame has its own screen, whose selection and rows end with it.
    TFrameProfitability m_screen;
};

// Registered by a namespace-scope object during static initialisation; the factory builds a new
// frame on each call.
const DataDumpFrameScope profitabilityDataDumpRegistration(
    "TFrameProfitability", []() -> std::unique_ptr<TDataDumpFrame> {
        return std::make_unique<ProfitabilityDataDumpFrame>();
    });

}  // namespace

TFrameProfitability::TFrameProfitability() : FRows(std::make_unique<TProfitabilityFarm>()) {
    // Set once here and kept for every later Fill.
    FRows->Compact = true;
    Editable = false;

    // The range warning is the only footnote this table can have, so the note callback needs no
    // test of the row.
    SetUpStatementGroup(
        {}, [this](RAdudIvaruv& sender, TReportCell& cell) { GetHeaderCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { InitRangeNoteCell(sender, cell); });
}

TFrameProfitability::~TFrameProfitability() = default;

void TFrameProfitability::Refresh() {
    TFrameStatement::Refresh();
    EnableOutputs(true, true);
    const TStatementSource source = StatementSource("AFP");
    Title().SetCombined(source.Code == TypeCode::AllFarms);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    // No note unless this refresh finds a range warning; a row left from the previous selection
    // would be wrong for the new one.
    group.FootNote().SetRowCount(0);

    if (source.HasStatement()) {
        FFarmData = source.FarmData;
        FPlan = source.Plan;
        FCal = source.Cal;
        FContext = source.Context;
        if (source.FarmData != nullptr) {
            // AddFrom adds to what is already there, so the previous statement has to go before
            // the first farm is added.
            FRows->Clear();
            TProfitabilityFarm farmRows;
            // The scratch rows must be in the same compact form as FRows, or the two statements
            // would not match line for line when added.
            farmRows.Compact = true;
            for (TPlan* plan : source.Plans) {
                // Each farm over its own calendar, its months looked up without the year offset.
                farmRows.Cal = plan->Cal();
                farmRows.Fill(*plan, false);
                FRows->AddFrom(farmRows);
            }
            // Empty rows are kept in this mode.
            if (source.RangeWarning) group.FootNote().SetRowCount(1);
        } else {
            FRows->Cal = FCal;
            // A single plan uses the calendar of the source, and its empty rows are dropped, so
            // its table can be shorter than a summed one.
            FRows->Fill(*FPlan, false);
            FRows->RemoveEmptyRows();
        }
    } else {
        // Other objects have no statement: the headers over an empty table.
        FRows->Clear();
    }
    // The area comes without a unit or selector choice, as this page has no denominator selector.
    FDenomArea = source.DenomArea();
    FDenomCows = source.DenomCows();
    FDenomMS = source.DenomMS();

    ApplySharing(source.IsShared);
    // Follows the filling, since the row count differs between the summed, single and empty cases;
    // old spans would cover the wrong rows.
    group.Data().SetRowCount(FRows->Count());
    group.Data().ResetSpanInfo();
    FairReport().Invalidate();
}

void TFrameProfitability::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    SixColumnHeaderCell(Cell, FContext != nullptr ? FContext->DollarSign() : "$", 0.5, FDenomArea,
                        FDenomCows, FDenomMS);
}

void TFrameProfitability::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    const TReportRow* row = StartSixColumnDataCell(Cell, *FRows);
    if (row == nullptr) return;
    switch (Cell.Col) {
        case 0:
            Cell.ColWidth = 0.5;
            if (!OpensCategory(*FRows, Cell.Row)) break;
            // The label cell reaches over its whole category: one with four rows opens with
            // RowSpan 4, and the next three rows write nothing in this column.
            Cell.RowSpan = FRows->CategoryCount(row->Category);
            if (row->Category == OperatingProfitCategory) {
                Cell.SetText(row->GetCaption(1));
                Cell.Alignment = TCellAlignment::caLeft;
                Cell.Bold = true;
                // The second column is covered here, so the caption that case 1 sets for this row
                // does not show.
                Cell.ColSpan = 2;
            } else {
                Cell.SetText(Cell.Row == 0 ? "Revenue" : "Expenses");
                Cell.RotateText = true;
            }
            break;
        case 1:
            Cell.ColWidth = 2.0;
            Cell.Alignment = TCellAlignment::caLeft;
            Cell.SetText(row->GetCaption(2));
            break;
        default:
            // Value columns take the current share of the row and leave the division to the shared
            // helper, which gets all three divisors and picks by column.
            SixColumnValueCell(Cell, row->GetByGroup(ShareIndex()), FDenomArea, FDenomCows,
                               FDenomMS);
            break;
    }
}

}  // namespace verdane
