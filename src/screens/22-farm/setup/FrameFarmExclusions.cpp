/*
 * Draws 15 fixed rows against one column per season and writes each accepted tick straight to the
 * selected farm. Refresh finds the farm and fills FYears from its calendar's display range; the
 * grid then calls back for its cells, and drawing and editing turn a column into a season by the
 * same offset of 2. The captions, the row groups and IsEditableRow rest on the same row numbers,
 * which are also the indexes given to the farm's exclusions, so they must change together.
 */
#include "screens/22-farm/setup/FrameFarmExclusions.h"

#include "Common/Calendar.h"
#include "Common/FarmObject.h"
#include "farm/Exclusions.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "screens/22-farm/setup/SeasonColumns.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameReport.h"

namespace verdane {

const TFrameDisplayClass& TFrameFarmExclusions::Class() {
    return DeclareFrameDisplayClass<TFrameFarmExclusions>(
        "TFrameFarmExclusions", TFrameProperties::Class(), {"Exclusions", "farmexclusions", 264});
}

namespace {

constexpr int FarmExclusionRows = 15;
constexpr double FarmCaptionColumnWidth = 0.5;

const char* const FarmExclusionCaptions[FarmExclusionRows] = {
    "Supply",    "Demand",     "Financial",  "Scanning", "Tailing",
    "Weaning",   "Financial",  "Conception", "Marking",  "Weaning",
    "Financial", "Conception", "Marking",    "Weaning",  "Financial"};

// The group caption of column 0 that starts at the row, and how many rows it spans.
struct FarmRowGroup {
    int Row;
    int Rows;
    const char* Caption;
};
// The groups must join without gaps to cover all rows: 0 + 3 = 3, 3 + 4 = 7, 7 + 4 = 11, 11 + 4 =
// 15.
const FarmRowGroup FarmRowGroups[] = {
    {0, 3, "Farm"}, {3, 4, "Sheep"}, {7, 4, "Beef"}, {11, 4, "Deer"}};

}  // namespace

TFrameFarmExclusions::TFrameFarmExclusions() : FExclusions(std::make_unique<RAdudIvaruv>()) {
    Editable = true;
    RAdudIvaruv& grid = *FExclusions;
    grid.SetPaging(TReportPaging::rpNone);
    RAdudIvaruvBand& header = grid.ColHeader();
    header.SetRowCount(1);
    header.SetColCount(2);
    header.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    RAdudIvaruvBand& data = grid.Data();
    data.SetRowCount(FarmExclusionRows);
    data.SetColCount(2);
    data.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    data.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) { DataAfterEdit(cell); };
}

TFrameFarmExclusions::~TFrameFarmExclusions() = default;

// Rows 6, 10 and 14 are the last of their species groups, as in 3 + 4 - 1 = 6.
bool TFrameFarmExclusions::IsEditableRow(int row) {
    return row == 0 || row == 1 || row == 2 || row == 6 || row == 10 || row == 14;
}

bool TFrameFarmExclusions::IsLocked() const {
    return Locked() || (FFarm && FFarm->Plan()->Locked());
}

void TFrameFarmExclusions::Refresh() {
    // The columns follow the seasons found, also when the refresh stops part-way.
    struct ColumnCounts {
        TFrameFarmExclusions& view;
        // Runs on every way out of Refresh; with FYears still empty, the grid falls back to its 2
        // caption columns.
        ~ColumnCounts() {
            RAdudIvaruv& grid = *view.FExclusions;
            grid.ColHeader().SetColCount(view.FYears.Count() + 2);
            grid.Data().SetColCount(view.FYears.Count() + 2);
            grid.ColHeader().ResetSpanInfo();
            grid.Data().ResetSpanInfo();
            grid.Invalidate();
        }
    } counts{*this};
    // Emptied before the base refresh, so that seasons of an earlier farm are not counted if that
    // call throws.
    FYears.Clear();
    TFrameProperties::Refresh();
    EnableOutputs(false, false);
    FFarm = SelObject() ? dynamic_cast<TFarm*>(FindFarm(SelObject())) : nullptr;
    FCal = FFarm ? FFarm->FarmCal() : nullptr;
    if (FCal) FCal->Display()->FillYears(FYears);
    // The width is 0.5 for the group captions, 1 for the row captions and 1 per season: 3 seasons
    // give 4.5.
    SizeSeasonGridPanel(*this, *FExclusions, FarmCaptionColumnWidth + 1 + FYears.Count());
}

void TFrameFarmExclusions::GetHeaderCell(TReportCell& cell) {
    InitSeasonCaptionCell(cell);
    if (cell.Col == 0) cell.ColWidth = FarmCaptionColumnWidth;
    if (cell.Col == 0) {
        cell.ColSpan = 2;
        cell.SetText("Exclude");
        return;
    }
    const int season = cell.Col - 2;
    if (season >= 0 && season < FYears.Count())
        cell.SetText(SeasonCaption(FYears.GetValue(season)));
}

void TFrameFarmExclusions::GetDataCell(TReportCell& cell) {
    if (cell.Row < 0 || cell.Row >= FarmExclusionRows) return;
    if (cell.Col == 0) {
        InitSeasonCaptionCell(cell);
        cell.ColWidth = FarmCaptionColumnWidth;
        cell.RotateText = true;
        // Caption and span go on the first row of a group; its other rows keep just the caption
        // style.
        for (const FarmRowGroup& group : FarmRowGroups)
            if (cell.Row == group.Row) {
                cell.RowSpan = group.Rows;
                cell.SetText(group.Caption);
            }
        return;
    }
    if (cell.Col == 1) {
        InitSeasonCaptionCell(cell);
        cell.Alignment = TCellAlignment::caLeft;
        cell.SetText(FarmExclusionCaptions[cell.Row]);
        return;
    }
    const int season = cell.Col - 2;
    if (!FFarm || season < 0 || season >= FYears.Count()) return;
    if (!IsEditableRow(cell.Row)) {
        InitSeasonCaptionCell(cell);
        return;
    }
    InitSeasonCheckCell(
        cell, FFarm->Exclusions().GetByIndexAndYear(cell.Row, FYears.GetValue(season)), IsLocked());
}

void TFrameFarmExclusions::DataAfterEdit(TReportCellEdit& cell) {
    const int season = cell.Col - 2;
    // The farm, lock and ranges are tested again at the time of the edit, and a tick that fails
    // them is dropped without an error.
    if (!FFarm || IsLocked() || !IsEditableRow(cell.Row) || season < 0 || season >= FYears.Count())
        return;
    FFarm->Exclusions().SetByIndexAndYear(cell.Row, FYears.GetValue(season), cell.AsBoolean());
}

}  // namespace verdane
