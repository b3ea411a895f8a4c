/*
 * Shows the selected enterprise's report exclusions as check boxes and writes each tick straight
 * back to the enterprise. The constructor binds the grid's callbacks once; Refresh then picks the
 * enterprise, fills FYears from its calendar's display range and sizes both bands to match. Column
 * 0 holds captions, so the cell callbacks find a season at FYears index column minus one. No tick
 * is cached here: cells read the exclusions when drawn.
 */
#include "screens/22-farm/setup/FrameEnterpriseExclusions.h"

#include "Common/Calendar.h"
#include "farm/Enterprise.h"
#include "farm/Exclusions.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "screens/22-farm/setup/SeasonColumns.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameReport.h"

namespace verdane {

const TFrameDisplayClass& TFrameEnterpriseExclusions::Class() {
    return DeclareFrameDisplayClass<TFrameEnterpriseExclusions>(
        "TFrameEnterpriseExclusions", TFrameProperties::Class(),
        {"Exclusions", "entexclusions", 258});
}

namespace {

// Rows 0 to 3 are the exclusion types and row 4 is the note. The captions must stay in the same
// order as the types in RowType, since both are indexed by row.
constexpr int EnterpriseExclusionRows = 5;
constexpr int EnterpriseNoteRow = 4;
const char* const EnterpriseExclusionCaptions[] = {"Conception", "Birth", "Weaning", "Financial"};

}  // namespace

TFrameEnterpriseExclusions::TFrameEnterpriseExclusions()
    : FExclusions(std::make_unique<RAdudIvaruv>()) {
    Editable = true;
    RAdudIvaruv& grid = *FExclusions;
    grid.SetPaging(TReportPaging::rpNone);
    RAdudIvaruvBand& header = grid.ColHeader();
    header.SetRowCount(1);
    header.SetColCount(1);
    header.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    RAdudIvaruvBand& data = grid.Data();
    data.SetRowCount(EnterpriseExclusionRows);
    data.SetColCount(1);
    data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    data.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { DataAfterEdit(cell); };
}

TFrameEnterpriseExclusions::~TFrameEnterpriseExclusions() = default;

// On false, type is left as the caller set it, so callers must test the result before using it.
bool TFrameEnterpriseExclusions::RowType(int row, TExclusionType& type) {
    static const TExclusionType types[] = {TExclusionType::etScan, TExclusionType::etBirth,
                                           TExclusionType::etWean, TExclusionType::etFinancial};
    if (row < 0 || row >= EnterpriseNoteRow) return false;
    type = types[row];
    return true;
}

// Either lock is enough. Without an enterprise, or a plan above it, only the screen's own lock
// counts.
bool TFrameEnterpriseExclusions::IsLocked() const {
    if (Locked()) return true;
    const auto* plan = FEnterprise ? FEnterprise->GetAncestor<TPlan>() : nullptr;
    return plan && plan->Locked();
}

void TFrameEnterpriseExclusions::Refresh() {
    // Cleared first because FYears is refilled only when there is a calendar; otherwise the grid
    // shrinks to its caption column.
    FYears.Clear();
    TFrameProperties::Refresh();
    EnableOutputs(false, false);
    FEnterprise = dynamic_cast<TEnterprise*>(SelObject());
    FCal = FEnterprise ? FEnterprise->Cal() : nullptr;
    if (FCal) FCal->Display()->FillYears(FYears);
    RAdudIvaruv& grid = *FExclusions;
    grid.ColHeader().SetColCount(FYears.Count() + 1);
    grid.Data().SetColCount(FYears.Count() + 1);
    // The note's span depends on the number of seasons, so spans worked out for the previous count
    // must not be kept.
    grid.ColHeader().ResetSpanInfo();
    grid.Data().ResetSpanInfo();
    grid.Invalidate();
    SizeSeasonGridPanel(*this, grid, 1 + FYears.Count());
}

void TFrameEnterpriseExclusions::GetHeaderCell(TReportCell& cell) {
    InitSeasonCaptionCell(cell);
    if (cell.Col == 0) {
        cell.SetText("Exclude");
        return;
    }
    const int season = cell.Col - 1;
    if (season < FYears.Count()) cell.SetText(SeasonCaption(FYears.GetValue(season)));
}

void TFrameEnterpriseExclusions::GetDataCell(TReportCell& cell) {
    if (cell.Row == EnterpriseNoteRow) {
        TFrameReport::InitBasicCell(cell);
        if (cell.Col == 0) {
            // Covers the caption column and the seasons: with three seasons the note spans four
            // columns.
            cell.ColSpan = FYears.Count() + 1;
            cell.Alignment = TCellAlignment::caLeft;
            cell.SetText("NB. Financial exclusions apply only to the enterprise reports.");
        }
        return;
    }
    TExclusionType type{};
    if (!RowType(cell.Row, type)) return;
    if (cell.Col == 0) {
        InitSeasonCaptionCell(cell);
        cell.Alignment = TCellAlignment::caLeft;
        cell.SetText(EnterpriseExclusionCaptions[cell.Row]);
        return;
    }
    const int season = cell.Col - 1;
    if (!FEnterprise || season >= FYears.Count()) return;
    InitSeasonCheckCell(cell, FEnterprise->Exclusions().GetExclusion(type, FYears.GetValue(season)),
                        IsLocked());
}

void TFrameEnterpriseExclusions::DataAfterEdit(TReportCellEdit& cell) {
    TExclusionType type{};
    const int season = cell.Col - 1;
    // The checks are repeated at the time of writing; a negative season is the caption column, and
    // RowType turns away the note row.
    if (!FEnterprise || IsLocked() || !RowType(cell.Row, type) || season < 0 ||
        season >= FYears.Count())
        return;
    FEnterprise->Exclusions().SetExclusion(type, FYears.GetValue(season), cell.AsBoolean());
}

}  // namespace verdane
