/*
 * Shows, for each view day of a feed wedge, which paddock each current grazing group grazes.
 * Refresh finds the plan behind the selected object, runs its wedge, rebuilds the column list and
 * sizes the grid. The grid then asks for its cells through the two callbacks set in the
 * constructor, which read the column list, the counts and the wedge that Refresh left behind. Grid
 * column 0 holds the day, so grid column n shows list column n - 1.
 */
#include "screens/21-pasture/wedge/FrameWedgeAllocation.h"

#include "Common/StoreObject.h"
#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/ReportTypes.h"
#include "grid/cFairReport.h"
#include "land/FWSubMobList.h"
#include "land/FeedWedge.h"
#include "land/Grazing.h"
#include "land/WedgeMob.h"
#include "platform/rtl/FormatDateTime.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameWedgeAllocation::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeAllocation>(
        "TFrameWedgeAllocation", TFrameReport::Class(), {"Paddock Allocation", "wedgealloc", 380});
}

namespace {

constexpr TColor AllocHeaderColor = RGB(224, 224, 224);

// Grazings are looked up by half-day number. For day 100 a morning or all-day column asks for 200
// and an afternoon column for 201. Null means the group has no grazing there.
TGrazing* allocGrazing(const TAllocCol& col, std::int32_t day) {
    return col.SubMob->Grazings().GetByHalfDate(day * 2 + col.Offset());
}

}  // namespace

const char* TAllocCol::TimeAsString() const {
    switch (Time) {
        case 0:
            return "AM";
        case 1:
            return "PM";
        default:
            return "AM/PM";
    }
}

// Each column is held by its own pointer, so the returned reference stays good while later calls
// grow the vector.
TAllocCol& TAllocColList::Add() {
    m_cols.push_back(std::make_unique<TAllocCol>());
    return *m_cols.back();
}

void TAllocColList::Fill(TFeedWedge& wedge) {
    Clear();
    TFWSubMobList& subMobs = wedge.SubMobs();
    for (int i = 0; i < subMobs.Count(); ++i) {
        TWedgeSubMob* subMob = subMobs.GetSubMob(i);
        if (!subMob->IsCurrent()) continue;
        if (subMob->IsMilkers()) {
            // The two shifts of a group are added side by side, morning first. The header relies
            // on that order when it joins them under one name.
            for (std::int32_t time : {0, 1}) {
                TAllocCol& col = Add();
                col.SubMob = subMob;
                col.Time = time;
            }
        } else {
            TAllocCol& col = Add();
            col.SubMob = subMob;
            col.Time = 2;
        }
    }
    const std::int32_t day1 = wedge.WedgeDay1();
    const std::int32_t day2 = wedge.WedgeDay2();
    // The last view day is included. The shifts are judged one by one, so a group may keep its
    // afternoon column and lose its morning one. If the last day is before the first, no day is
    // tried and every column goes.
    std::erase_if(m_cols, [day1, day2](const std::unique_ptr<TAllocCol>& col) {
        for (std::int32_t day = day1; day <= day2; ++day)
            if (allocGrazing(*col, day)) return false;
        return true;
    });
}

TFrameWedgeAllocation::TFrameWedgeAllocation() : FCols(std::make_unique<TAllocColList>()) {
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.MaxColWidth = 160;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.MaxColWidth = 160;
    group.ColHeader().SetRowCount(2);
    group.ColHeader().SetColCount(1);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.Data().SetRowCount(0);
    group.Data().SetColCount(1);
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetCell(cell); };
}

TFrameWedgeAllocation::~TFrameWedgeAllocation() = default;

void TFrameWedgeAllocation::Refresh() {
    TFrameReport::Refresh();
    // A block's plan, a farm's working plan or the plan itself; nothing for other objects.
    FPlan = nullptr;
    if (auto* named = dynamic_cast<TStoreObject*>(SelObject())) {
        // The code picks the type for the static casts below, so a case must match the class that
        // carries its code. A block takes the plan it sits under and falls back to its farm's
        // plan.
        switch (named->Code()) {
            case 'B':
                FPlan = named->GetAncestor<TPlan>();
                if (!FPlan)
                    if (auto* farm = named->GetAncestor<TFarm>()) FPlan = farm->Plan();
                break;
            case 'F':
                FPlan = static_cast<TFarm*>(named)->Plan();
                break;
            case 'P':
                FPlan = static_cast<TPlan*>(named);
                break;
            default:
                break;
        }
    }
    FWedge = FPlan ? &FPlan->FeedWedge() : nullptr;
    if (FWedge) {
        // The wedge runs before its groups and day count are read, so the columns and rows are
        // built after the run.
        FWedge->Run();
        FCols->Fill(*FWedge);
        FRowCount = std::max(FWedge->WedgeDays(), 0);
    } else {
        FCols->Clear();
        FRowCount = 0;
    }
    // One more than the list for the day column, so the grid keeps a column even when there is no
    // plan.
    FColCount = FCols->Count() + 1;
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.ColHeader().SetColCount(FColCount);
    group.Data().SetColCount(FColCount);
    group.Data().SetRowCount(FRowCount);
    // Header spans depend on which columns stand next to each other, so the old ones are dropped
    // once the counts have changed.
    group.ColHeader().ResetSpanInfo();
    group.Data().ResetSpanInfo();
    FairReport().Invalidate();
    EnableOutputs(true, true);
}

void TFrameWedgeAllocation::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Color = AllocHeaderColor;
    if (cell.Col == 0) {
        cell.ColWidth = 0.5;
        if (cell.Row == 0) {
            cell.SetText("Day");
            cell.RowSpan = 2;
        }
        return;
    }
    if (cell.Col > FCols->Count()) return;
    const TAllocCol& col = FCols->GetCol(cell.Col - 1);
    const bool isLast = cell.Col == FColCount - 1;
    // Takes list indexes, not grid columns. For grid column 3, whose own index is 2, the left
    // neighbour is index 1 (Col - 2) and the right one is index 3 (Col). Indexes outside the list
    // count as no match.
    auto sameGroupAt = [this, &col](int index, std::int32_t time) {
        if (index < 0 || index >= FCols->Count()) return false;
        const TAllocCol& other = FCols->GetCol(index);
        return other.SubMob == col.SubMob && other.Time == time;
    };
    if (isLast) cell.Frame.Right.Shadow();
    if (cell.Row == 0) {
        // The morning cell to the left spans this one and already carries the name. An afternoon
        // column without its morning goes on and shows the name itself.
        if (col.Time == 1 && sameGroupAt(cell.Col - 2, 0)) return;
        cell.SetText(col.SubMob->Name());
        if (col.Time == 0 && sameGroupAt(cell.Col, 1)) {
            cell.ColSpan = 2;
            // The spanning cell ends at the table's edge although its own column is not the last.
            // With one milking group there are 3 columns; the morning is column 1, and 1 + 1 is
            // the last index, 2.
            if (cell.Col + 1 == FColCount - 1) cell.Frame.Right.Shadow();
        }
        // Together with the hidden top line of the row below, this makes the name and "AM/PM" read
        // as one cell.
        if (col.Time == 2) cell.Frame.Bottom.Hide();
        return;
    }
    cell.SetText(col.TimeAsString());
    switch (col.Time) {
        case 0:
            cell.Frame.Right.Hide();
            break;
        case 1:
            cell.Frame.Left.Hide();
            break;
        default:
            cell.Frame.Top.Hide();
            break;
    }
}

void TFrameWedgeAllocation::GetCell(TReportCell& cell) {
    if (cell.Col == 0)
        InitHeader2Cell(cell, TReportFormat::rfParchment);
    else
        InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    // Start from no lines and add back just those on the outer edge of the table.
    cell.Frame.Hide();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == FRowCount - 1) cell.Frame.Bottom.Shadow();
    if (cell.Col == FColCount - 1) cell.Frame.Right.Shadow();
    if (!FWedge || cell.Row < 0 || cell.Row >= FRowCount) return;
    const std::int32_t day = FWedge->WedgeDay1() + cell.Row;
    if (cell.Col == 0) {
        cell.ColWidth = 0.5;
        cell.SetText(FormatDateTime("dd mmm yy", day));
        return;
    }
    if (cell.Col > FCols->Count()) return;
    cell.Color = cell.Row % 2 == 0 ? clWhite : GetRowShading(cell.Preview);
    const TAllocCol& col = FCols->GetCol(cell.Col - 1);
    cell.Alignment = TCellAlignment::caCenterLeft;
    // The longest name of the whole group is given in every row, so it does not depend on which
    // paddock this row shows.
    cell.WideStr = col.SubMob->Grazings().LongestPaddockName();
    if (const TGrazing* grazing = allocGrazing(col, day)) cell.SetText(grazing->PaddockName1());
}

}  // namespace verdane
