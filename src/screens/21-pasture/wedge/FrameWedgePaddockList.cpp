/*
 * Shows the paddocks of the selected plan's feed wedge as a sortable grid with a two-row header,
 * one row per sorted paddock and a total row. Refresh finds the plan, runs the wedge, caches its
 * first view day and widest texts, and sizes the data band; the grid then pulls its contents
 * through the cell handlers, which read that cached state. A header click changes the sort column
 * or direction, reorders the wedge's own paddock list and refreshes. Rows are therefore looked up
 * by their position in that sorted list, and no copy of the paddocks is held here.
 */
#include "screens/21-pasture/wedge/FrameWedgePaddockList.h"

#include "Common/VerdanePalette.h"
#include "farm/Farm.h"
#include "farm/Paddock.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/ReportTypes.h"
#include "grid/cFairReport.h"
#include "land/FWPaddockList.h"
#include "land/FeedWedge.h"
#include "land/PaddockDay.h"
#include "platform/rtl/FormatDateTime.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameWedgePaddockList::Class() {
    return DeclareFrameDisplayClass<TFrameWedgePaddockList>(
        "TFrameWedgePaddockList", TFrameReport::Class(), {"Paddock List", "wedgepaddock", 393});
}

namespace {

constexpr TColor PaddockListHeaderColor = RGB(224, 224, 224);
// Index of the last column, not the number of columns: the bands are given 5 + 1 = 6 columns,
// numbered 0 to 5.
constexpr int PaddockListLastCol = 5;

// The order of the tests decides which plan wins: the selection itself or a plan above it comes
// before the plan its farm reports. Something selected inside a plan thus shows that plan, even
// when the farm's Plan() is a different one. The result is null when neither a plan nor a farm is
// found.
TPlan* paddockListPlanOf(TUndoObject* selected) {
    if (!selected) return nullptr;
    if (auto* plan = dynamic_cast<TPlan*>(selected)) return plan;
    if (auto* plan = selected->GetAncestor<TPlan>()) return plan;
    if (auto* farm = dynamic_cast<TFarm*>(selected)) return farm->Plan();
    if (auto* farm = selected->GetAncestor<TFarm>()) return farm->Plan();
    return nullptr;
}

// The frame of a cell of a band with rows rows: outer left, shadowed right after the last
// column, the band's top and bottom.
void paddockListFrame(TReportCell& cell, int rows) {
    // Starts from no edges, so inner cells stay unframed. With rows = 2, row 0 gets the top edge
    // and row 1 the bottom; with rows = 1 the same row gets both.
    cell.Frame.Hide();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == PaddockListLastCol) cell.Frame.Right.Shadow();
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == rows - 1) cell.Frame.Bottom.Show();
}

}  // namespace

TFrameWedgePaddockList::TFrameWedgePaddockList() {
    HideTabs = true;
    Title().SetPageName("Paddock List");
    Title().SetHelpPage("wedgepaddock");
    Title().UID = 393;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.MaxColWidth = 100;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.MaxColWidth = 100;
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(2);
    // The data band stays empty until Refresh knows how many paddocks there are; the header's two
    // rows and the single total row are fixed.
    group.Data().SetRowCount(0);
    group.Total().SetRowCount(1);
    group.FootNote().SetRowCount(0);
    for (RAdudIvaruvBand* band : {&group.ColHeader(), &group.Data(), &group.Total()})
        band->SetColCount(PaddockListLastCol + 1);
    group.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    group.ColHeader().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) {
        DrawHeaderCell(cell);
    };
    group.ColHeader().OnClick = [this](RAdudIvaruv&, TReportCellID& cell) {
        HeaderClick(cell.Col);
    };
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    group.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };
}

TFrameWedgePaddockList::~TFrameWedgePaddockList() = default;

// Plan and wedge are looked up again at each call, so a changed selection takes effect here.
// Without a plan the wedge is null and the grid keeps only its header and total rows.
void TFrameWedgePaddockList::Refresh() {
    TFrameReport::Refresh();
    FPlan = paddockListPlanOf(SelObject());
    FWedge = FPlan ? &FPlan->FeedWedge() : nullptr;
    int rows = 0;
    if (FWedge) {
        // The wedge runs first, and the day, the widest texts and the row count are read from it
        // afterwards.
        FWedge->Run();
        TFWPaddockList& paddocks = FWedge->Paddocks();
        FDay = FWedge->WedgeDay1();
        FDayText = FormatDateTime("dd mmm yy", FDay);
        FWideName = paddocks.LongestName();
        FWideAbbrev = paddocks.LongestAbbrev();
        FWideBlock = paddocks.LongestBlockName();
        FWideStatus = paddocks.LongestStatus();
        // Only the first refresh that has a wedge sets the default order, by name and not
        // reversed. Later refreshes leave the sort column and direction the user has chosen. FDay
        // is already set at this point, which the status and cover sorts depend on.
        if (FNotYetSorted) {
            FSortCol = 0;
            FSortReverse = false;
            sortPaddocks();
            FNotYetSorted = false;
        }
        rows = paddocks.SortedCount();
    }
    FairReport().GetGroups(0).Data().SetRowCount(rows);
    FairReport().Invalidate();
    EnableOutputs(true, true);
}

// Reorders the wedge's list in place by the current column and direction. Column 0 falls to the
// default branch, and status and cover are compared as they stand on FDay.
void TFrameWedgePaddockList::sortPaddocks() {
    if (!FWedge) return;
    TFWPaddockList& paddocks = FWedge->Paddocks();
    switch (FSortCol) {
        case 1:
            paddocks.SortByAbbrev(FSortReverse);
            break;
        case 2:
            paddocks.SortByBlock(FSortReverse);
            break;
        case 3:
            paddocks.SortByArea(FSortReverse);
            break;
        case 4:
            paddocks.SortByStatus(FDay, FSortReverse);
            break;
        case 5:
            paddocks.SortByCover(FDay, FSortReverse);
            break;
        default:
            paddocks.SortByName(FSortReverse);
            break;
    }
}

// A click on the current sort column flips the direction; another column starts unreversed. From
// column 0, clicking 3 sorts by area, clicking 3 again reverses it, and clicking 0 returns to
// names unreversed. Either header row works, since only the column is passed on.
void TFrameWedgePaddockList::HeaderClick(int col) {
    if (col < 0 || col > PaddockListLastCol) return;
    if (col == FSortCol) {
        FSortReverse = !FSortReverse;
    } else {
        FSortCol = col;
        FSortReverse = false;
    }
    // The sort has to be done here because Refresh sorts by itself only the first time.
    sortPaddocks();
    Refresh();
}

void TFrameWedgePaddockList::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Color = PaddockListHeaderColor;
    paddockListFrame(cell, 2);
    if (cell.Row == 0) {
        // Together with the hidden top edge of row 1, this makes caption and unit look like one
        // header cell.
        cell.Frame.Bottom.Hide();
        // Routes the caption row through DrawHeaderCell, which adds the sort triangle.
        cell.OwnerDraw = true;
        cell.Highlight = false;
        static const char* const captions[] = {"Name", "Abbrev", "Block", "Area"};
        if (cell.Col < 4)
            cell.SetText(captions[cell.Col]);
        else if (cell.Col == 4)
            cell.SetText("Status (" + FDayText + ")");
        else
            cell.SetText("Cover (" + FDayText + ")");
        if (cell.Col == 0) cell.ColWidth = 2.0;
        return;
    }
    cell.Frame.Top.Hide();
    cell.Italic = true;
    cell.Bold = false;
    cell.Size = 8;
    if (cell.Col == 3) cell.SetText("ha");
    if (cell.Col == 5) cell.SetText("kg DM/ha");
}

void TFrameWedgePaddockList::DrawHeaderCell(TReportCellDraw& cell) {
    // The normal cell is painted first, so the triangle lands on top of it.
    cell.Draw();
    if (cell.Row != 0 || cell.Col != FSortCol || !cell.Canvas) return;
    // The right end of the centred caption: with the centre at 100 and a text 40 pixels wide, the
    // triangle is placed from 120.
    const int captionRight = cell.CenterX() + cell.Canvas->textWidth(cell.Text()) / 2;
    DrawSortTriangle(*cell.Canvas, captionRight, cell.CenterY(), FSortReverse ? -1 : 1);
}

void TFrameWedgePaddockList::GetDataCell(TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    const int rows = FWedge ? FWedge->Paddocks().SortedCount() : 0;
    paddockListFrame(cell, rows);
    // Odd rows are shaded and even rows white, so the first row, 0, is white.
    cell.Color = cell.Row % 2 == 1 ? GetRowShading(cell.Preview) : clWhite;
    static const TCellAlignment alignments[] = {
        TCellAlignment::caCenterLeft,  TCellAlignment::caCenterLeft, TCellAlignment::caCenterLeft,
        TCellAlignment::caCenterRight, TCellAlignment::caCenterLeft, TCellAlignment::caCenterRight};
    const std::string* const widths[] = {&FWideName, &FWideAbbrev, &FWideBlock,
                                         &FWideArea, &FWideStatus, &FWideCover};
    if (cell.Col < 0 || cell.Col > PaddockListLastCol) return;
    cell.Alignment = alignments[cell.Col];
    cell.WideStr = *widths[cell.Col];
    if (cell.Col == 0) cell.ColWidth = 2.0;
    // Alignment and width are set before this test, so a cell outside the list still gets its
    // column's layout but no text.
    if (cell.Row < 0 || cell.Row >= rows) return;
    TPaddock* paddock = FWedge->Paddocks().GetSortedPaddock(cell.Row)->Paddock;
    // There may be no entry for the day; status and cover then stay blank while the other columns
    // are still filled.
    const TPaddockDay* day = paddock->Days().GetByDate(FDay);
    switch (cell.Col) {
        case 0:
            cell.SetText(paddock->Name());
            break;
        case 1:
            cell.SetText(paddock->Abbrev());
            break;
        case 2:
            cell.SetText(paddock->Block() ? paddock->Block()->Name() : "");
            break;
        case 3:
            cell.Decimals = 2;
            cell.SetAsFloat(paddock->Area());
            break;
        case 4:
            if (day) cell.SetText(day->StatusAsString());
            break;
        case 5:
            cell.BlankZero = true;
            // Cover appears only for a day with pasture, and a zero is shown as blank.
            if (day && day->Pasture()) cell.SetAsFloat(day->PostGrowth);
            break;
        default:
            break;
    }
}

// Draws its own frame instead of calling paddockListFrame, because this single row closes the
// table with a shadowed bottom edge.
void TFrameWedgePaddockList::GetTotalCell(TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    cell.Frame.Hide();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == PaddockListLastCol) cell.Frame.Right.Shadow();
    cell.Frame.Top.Show();
    cell.Frame.Bottom.Shadow();
    if (cell.Col == 0) cell.ColWidth = 2.0;
    if (!FWedge) return;
    TFWPaddockList& paddocks = FWedge->Paddocks();
    switch (cell.Col) {
        case 0:
            cell.Alignment = TCellAlignment::caCenterLeft;
            cell.SetText("Total (" + std::to_string(paddocks.Count()) + " Paddocks)");
            break;
        case 3:
            cell.Alignment = TCellAlignment::caCenterRight;
            // The same width text as the area column's data cells, so both bands ask for the same
            // width.
            cell.WideStr = FWideArea;
            cell.Decimals = 1;
            cell.SetAsFloat(paddocks.Area());
            break;
        case 5:
            cell.Alignment = TCellAlignment::caCenterRight;
            cell.WideStr = FWideCover;
            cell.BlankZero = true;
            // FDay is passed for both arguments, the same day whose covers the rows above show.
            cell.SetAsFloat(paddocks.GetPostCover(FDay, FDay));
            break;
        default:
            break;
    }
}

}  // namespace verdane
