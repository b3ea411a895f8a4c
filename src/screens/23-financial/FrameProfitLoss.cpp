/*
 * Builds a forecast profit and loss table for one plan, or adds up several plans, and draws it
 * with its own header, data and footnote callbacks. Refresh picks the source, fills the rows,
 * drops the empty ones and then stores the divisors and the last row. The callbacks draw from that
 * stored state, so a change of selection or area unit shows only after another Refresh.
 */
#include "screens/23-financial/FrameProfitLoss.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "controls/model/DenomSelect.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "finance/ProfitLoss.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameProfitLoss::Class() {
    return DeclareFrameDisplayClass<TFrameProfitLoss>(
        "TFrameProfitLoss", TFrameStatement::Class(),
        {"Forecast Profit and Loss", "profitloss", 348});
}

namespace {

// The profit line and its empty second half.
constexpr std::int32_t ProfitLossClosingCategory = 14;

}  // namespace

TFrameProfitLoss::TFrameProfitLoss() : FRows(std::make_unique<TProfitLossFarm>()) {
    Editable = false;

    FDenom = MakeAreaDenom("profitloss", FbtnDenom);
    // FMaxCol is the index of the last column, 6, so the band has FMaxCol + 1 = 7 columns: three
    // for captions and four for values.
    SetUpStatementGroup(
        {TReportPaging::rpNone, FMaxCol + 1, 1, 20, 2},
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetHeaderCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); },
        [this](RAdudIvaruv& sender, TReportCell& cell) { GetFootNoteCell(sender, cell); });
    FairReport().SetBorder(false);
    FairReport().MaxColWidth = 100;
}

TFrameProfitLoss::~TFrameProfitLoss() {
    // Unhooks the change callback before the members are destroyed, so the selector cannot call
    // into a half-destroyed screen.
    FDenom->OnSelChange = nullptr;
}

std::string TFrameProfitLoss::currencySign() const {
    // There is no context until a statement has been loaded, yet the headers are drawn over an
    // empty table too.
    return FContext != nullptr ? FContext->DollarSign() : "$";
}

void TFrameProfitLoss::Refresh() {
    TFrameStatement::Refresh();
    EnableOutputs(true, true);
    const TStatementSource source = StatementSource("AFP");
    Title().SetCombined(source.Code == TypeCode::AllFarms);
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    // Back to the two fixed notes on each refresh; a third row from an earlier range warning would
    // otherwise stay.
    group.FootNote().SetRowCount(2);

    if (source.HasStatement()) {
        FFarmData = source.FarmData;
        FPlan = source.Plan;
        FCal = source.Cal;
        FContext = source.Context;
        if (source.FarmData != nullptr) {
            // Each farm's months with its year offset, summed line by line.
            FRows->Clear();
            // One scratch statement serves all plans in turn: it is filled for a plan, then added
            // to the sum in FRows, which was cleared first so that earlier figures are not counted
            // again.
            TProfitLossFarm farmRows;
            for (TPlan* plan : source.Plans) {
                farmRows.Cal = FCal;
                farmRows.Fill(*FCal, *plan, false, true);
                FRows->AddFrom(farmRows);
            }
        } else {
            FRows->Cal = FCal;
            FRows->Fill(*FCal, *FPlan, false, false);
        }
        // Done after the summing, so a line that is empty for one farm but 500 for another stays
        // in the table with 500.
        FRows->RemoveEmptyRows();
        if (source.RangeWarning) group.FootNote().SetRowCount(3);
    } else {
        // Other objects have no statement: the headers over an empty table.
        FRows->Clear();
    }
    // The area depends on the unit and on the selector's choice, while cows and milk solids do
    // not.
    FDenomArea = source.Area(SelUnit(), FDenom->SelCode());
    FDenomCows = source.DenomCows();
    FDenomMS = source.DenomMS();

    ApplySharing(source.IsShared);
    group.Data().SetRowCount(FRows->Count());
    group.Data().ResetSpanInfo();
    // Needs the final rows: removing empty ones moves the closing line up, and GetDataCell puts
    // the bottom shadow on this row.
    FMaxRow = MaxRowOf(*FRows, ProfitLossClosingCategory);
    FairReport().Invalidate();
}

void TFrameProfitLoss::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Color = clHeaderFill;
    Cell.Frame.Hide();
    Cell.Frame.SetColor(clBlack);
    Cell.Frame.Top.Show();
    Cell.Frame.Bottom.Show();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    const std::string sign = currencySign();
    switch (Cell.Col) {
        case 0:
            Cell.ColWidth = 0.8;
            // One blank heading covers the three caption columns; columns 1 and 2 only contribute
            // their widths.
            Cell.ColSpan = 3;
            break;
        case 1:
            Cell.ColWidth = 1.0;
            break;
        case 2:
            Cell.ColWidth = 1.5;
            break;
        case 3:
            Cell.SetText(sign + " Total");
            break;
        case 4:
            Cell.SetText(sign + FDenom->Caption());
            break;
        case 5:
            Cell.SetText(sign + "/cow");
            break;
        case 6:
            Cell.SetText(sign + "/kg MS");
            break;
        default:
            break;
    }
}

void TFrameProfitLoss::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    const TReportRow* row = RowOf(*FRows, Cell.Row);
    // A row outside the statement leaves the cell untouched.
    if (row == nullptr) return;
    if (Cell.Col <= 1)
        InitHeader2Cell(Cell, TReportFormat::rfParchment);
    else
        InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    // All edges are cleared first, then the outer ones and the category box are switched on one by
    // one; hiding later would wipe them.
    Cell.Frame.Hide();
    Cell.Frame.SetColor(clBlack);
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    BoxCategory(Cell, *FRows, Cell.Row);
    if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Shadow();
    if (Cell.Col == FMaxCol) Cell.Frame.Right.Shadow();
    if (row->IsTotal) Cell.Bold = true;
    if (row->Category == ProfitLossClosingCategory) Cell.RowSpan = 2;

    if (Cell.Col <= 2) {
        CaptionCell(Cell, *row);
    } else {
        if (Cell.Col == 3) Cell.Frame.Left.Show();
        // The same amount feeds all four value columns and only the divisor differs. With 400
        // cows, a line of 120000 shows 120000 as the total, where the divisor is 1, and 300 per
        // cow.
        const double value = row->GetByGroup(ShareIndex());
        switch (Cell.Col) {
            case 3:
                ValueCell(Cell, value, 1.0, 0, "0000000");
                break;
            case 4:
                ValueCell(Cell, value, FDenomArea, 0, "0000");
                break;
            case 5:
                ValueCell(Cell, value, FDenomCows, 0, "0000");
                break;
            default:
                ValueCell(Cell, value, FDenomMS, 2, "0.00");
                break;
        }
    }
    ShadeCell(Cell, *row, ProfitLossClosingCategory);
}

void TFrameProfitLoss::GetFootNoteCell(RAdudIvaruv& Sender, TReportCell& Cell) {
    // Row 2 exists only when Refresh found a range warning; rows 0 and 1 are the statement's own
    // notes.
    if (Cell.Row == 2) {
        InitRangeNoteCell(Sender, Cell);
        return;
    }
    InitBasicCell(Cell);
    Cell.Frame.SetVisible(false);
    Cell.Color = Palette().Footnote.Face();
    // The small size is for the screen; a preview keeps the size set by InitBasicCell.
    if (!Cell.Preview) Cell.Size = 6;
    Cell.SetText(TProfitLossFarm::GetFootNote(Cell.Row));
}

}  // namespace verdane
