/*
 * Shows the paddock covers of one plan cover point as a sortable table, within a screen that lists
 * the plan's points. Refresh derives the plan, calendar and feed wedge from the selected point,
 * runs the wedge and takes the row count and widest texts from its paddock list. The grid then
 * pulls cells through the callbacks set in the constructor, which read that same list in its
 * sorted order. A header click reorders the list and refreshes. Column numbers 0 to 8 tie together
 * the captions, alignments, sort cases and cell cases, so a column must be changed in all of them.
 */
#include "screens/21-pasture/wedge/FrameCoverMeasurements.h"

#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "farm/Paddock.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/ReportTypes.h"
#include "grid/cFairReport.h"
#include "land/CoverLog.h"
#include "land/FWPaddockList.h"
#include "land/FeedWedge.h"
#include "land/PaddockDay.h"
#include "platform/rtl/FormatDateTime.h"
#include "screens/21-pasture/PastureScreenHelpers.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

const TFrameDisplayClass& TFrameCoverMeasurement::Class() {
    return DeclareFrameDisplayClass<TFrameCoverMeasurement>(
        "TFrameCoverMeasurement", TFrameReport::Class(),
        {"Cover Measurements", "wedgemeasurements", 0});
}

const TFrameDisplayClass& TFrameCoverMeasurements::Class() {
    return DeclareFrameDisplayClass<TFrameCoverMeasurements>(
        "TFrameCoverMeasurements", TFrameWedgeBase::Class(), {"Covers", "wedgemeasurements", 392});
}

namespace {

constexpr TColor MeasurementHeaderColor = RGB(224, 224, 224);
constexpr int MeasurementLastCol = 8;
constexpr int MeasurementImage = 13;

// Nitrogen status counts as pasture too. In any other status the cover column stays blank and the
// growth column shows no estimate.
bool measurementPastureOn(const TPaddock& paddock, std::int32_t day) {
    const TPaddockStatus status = paddock.GetStatusOn(day);
    return status == TPaddockStatus::psPasture || status == TPaddockStatus::psNitrogen;
}

}  // namespace

TFrameCoverMeasurement::TFrameCoverMeasurement() {
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpNone);
    grid.SetBorder(false);
    grid.MaxColWidth = 80;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.MaxColWidth = 80;
    group.GroupHeader().SetRowCount(0);
    // Row 0 of the header carries the captions and row 1 the units.
    group.ColHeader().SetRowCount(2);
    group.Data().SetRowCount(0);
    group.Total().SetRowCount(1);
    group.FootNote().SetRowCount(0);
    // Header, data and total share one column count so that their cells line up: the last index is
    // 8, which makes 9 columns.
    for (RAdudIvaruvBand* band : {&group.ColHeader(), &group.Data(), &group.Total()})
        band->SetColCount(MeasurementLastCol + 1);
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

TFrameCoverMeasurement::~TFrameCoverMeasurement() = default;

void TFrameCoverMeasurement::Refresh() {
    TFrameReport::Refresh();
    // Each pointer is derived from the one before it, so a missing link leaves the later ones
    // null. Without a wedge FRows stays 0 and the table is empty.
    FEvent = dynamic_cast<TCoverPoint*>(SelObject());
    FPlan = FEvent ? FEvent->GetAncestor<TPlan>() : nullptr;
    FCal = FPlan ? FPlan->Cal() : nullptr;
    FWedge = FPlan ? &FPlan->FeedWedge() : nullptr;
    Title().SetPageName("Cover Measurements");
    Title().SetHelpPage("wedgemeasurements");
    Title().SetObjectName(FEvent ? FormatDateTime("dd mmm yy", FEvent->Date()) : "");
    FRows = 0;
    if (FWedge) {
        // The wedge runs before its list is sorted, counted and measured, so that those steps see
        // the result of this run.
        FWedge->Run();
        TFWPaddockList& paddocks = FWedge->Paddocks();
        // The list belongs to the plan's wedge, so it has to be told which point this table is
        // showing.
        paddocks.SelEvent = FEvent;
        // Only the first refresh with a wedge sets the order, by name ascending. Later ones skip
        // this, which preserves the column picked in HeaderClick.
        if (FNotYetSorted) {
            FSortCol = 0;
            FSortReverse = false;
            sortPaddocks();
            FNotYetSorted = false;
        }
        FRows = paddocks.SortedCount();
        FWideName = paddocks.LongestName();
        FWideAbbrev = paddocks.LongestAbbrev();
        FWideBlock = paddocks.LongestBlockName();
        FWideStatus = paddocks.LongestStatus();
    }
    FairReport().GetGroups(0).Data().SetRowCount(FRows);
    FairReport().Invalidate();
    EnableOutputs(true, true);
}

bool TFrameCoverMeasurement::inRun() const {
    if (!FEvent || !FCal || !FCal->Run()) return false;
    const std::int32_t day = FEvent->Date();
    // Both ends count as inside: with a run from day 100 to day 200, day 200 passes and day 201
    // does not.
    return day >= FCal->Run()->StartDateInt() && day <= FCal->Run()->EndDateInt();
}

void TFrameCoverMeasurement::sortPaddocks() {
    if (!FWedge || !FEvent) return;
    TFWPaddockList& paddocks = FWedge->Paddocks();
    // Status, cover, prior date, prior cover and growth depend on the date, so those sorts are
    // given the point's day; name, abbreviation, block and area are not.
    const std::int32_t day = FEvent->Date();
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
            paddocks.SortByStatus(day, FSortReverse);
            break;
        case 5:
            paddocks.SortByApparentCover(day, FSortReverse);
            break;
        case 6:
            paddocks.SortByPriorDate(day, FSortReverse);
            break;
        case 7:
            paddocks.SortByPriorCover(day, FSortReverse);
            break;
        case 8:
            paddocks.SortByNetGrowth(day, FSortReverse);
            break;
        default:
            paddocks.SortByName(FSortReverse);
            break;
    }
}

void TFrameCoverMeasurement::HeaderClick(int col) {
    if (col < 0 || col > MeasurementLastCol) return;
    // From the initial name order, a click on column 5 sorts by cover ascending, a second click
    // reverses it, and a click on column 3 then starts ascending by area.
    if (col == FSortCol) {
        FSortReverse = !FSortReverse;
    } else {
        FSortCol = col;
        FSortReverse = false;
    }
    // The sort has to be done here, because Refresh sorts by itself only the first time.
    sortPaddocks();
    Refresh();
}

void TFrameCoverMeasurement::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Color = MeasurementHeaderColor;
    // Frames are cleared first and then shown only at the outer edges, so the header reads as one
    // block without inner lines.
    cell.Frame.Hide();
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == 1) cell.Frame.Bottom.Show();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == MeasurementLastCol) cell.Frame.Right.Shadow();
    if (cell.Col == 0) cell.ColWidth = 2.0;
    if (cell.Row == 0) {
        static const char* const captions[] = {"Name",       "Abbrev",      "Block",
                                               "Area",       "Status",      "Cover",
                                               "Prior Date", "Prior Cover", "Net Growth"};
        // Row 0 is owner-drawn so that DrawHeaderCell can add the sort triangle beside the
        // caption.
        cell.OwnerDraw = true;
        cell.Highlight = false;
        if (cell.Col >= 0 && cell.Col <= MeasurementLastCol) cell.SetText(captions[cell.Col]);
        return;
    }
    cell.Italic = true;
    cell.Bold = false;
    cell.Size = 8;
    if (cell.Col == 3) cell.SetText("ha");
    if (cell.Col == 5 || cell.Col == 7) cell.SetText("kg DM/ha");
    if (cell.Col == 8) cell.SetText("kg DM/ha/d");
}

void TFrameCoverMeasurement::DrawHeaderCell(TReportCellDraw& cell) {
    cell.Draw();
    if (cell.Row != 0 || cell.Col != FSortCol || !cell.Canvas) return;
    // Half the text width from the centre is the right end of a centred caption: a centre of 100
    // and a width of 40 put the triangle at 120.
    const int captionRight = cell.CenterX() + cell.Canvas->textWidth(cell.Text()) / 2;
    DrawSortTriangle(*cell.Canvas, captionRight, cell.CenterY(), FSortReverse ? -1 : 1);
}

void TFrameCoverMeasurement::GetDataCell(TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    cell.Frame.Hide();
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == MeasurementLastCol) cell.Frame.Right.Shadow();
    // Odd rows are shaded and even rows white, counted by position in the table, so the stripes
    // stay regular after a sort.
    cell.Color = cell.Row % 2 == 1 ? GetRowShading(cell.Preview) : clWhite;
    if (cell.Col < 0 || cell.Col > MeasurementLastCol) return;
    // Indexed by column, one entry for each of the 9; the range check above keeps the lookup
    // inside the array.
    static const TCellAlignment alignments[] = {
        TCellAlignment::caCenterLeft,  TCellAlignment::caCenterLeft,
        TCellAlignment::caCenterLeft,  TCellAlignment::caCenterRight,
        TCellAlignment::caCenterLeft,  TCellAlignment::caCenterRight,
        TCellAlignment::caCenterRight, TCellAlignment::caCenterRight,
        TCellAlignment::caCenterRight};
    cell.Alignment = alignments[cell.Col];
    switch (cell.Col) {
        case 0:
            cell.ColWidth = 2.0;
            // The WideStr texts come from the whole list or from fixed samples, not from this row,
            // so a column is measured the same way in each row.
            cell.WideStr = FWideName;
            break;
        case 1:
            cell.WideStr = FWideAbbrev;
            break;
        case 2:
            cell.WideStr = FWideBlock;
            break;
        case 3:
            cell.WideStr = FWideArea;
            break;
        case 4:
            cell.WideStr = FWideStatus;
            break;
        case 5:
        case 7:
            cell.WideStr = FWideCover;
            break;
        default:
            break;
    }
    // The row is checked against the list's present count as well as FRows, since the shared list
    // may have changed since the last Refresh.
    if (!FWedge || !FEvent || cell.Row < 0 || cell.Row >= FRows ||
        cell.Row >= FWedge->Paddocks().SortedCount())
        return;
    paddockCell(cell, *FWedge->Paddocks().GetSortedPaddock(cell.Row)->Paddock);
}

// Needs FEvent to be set, which GetDataCell checks before calling.
void TFrameCoverMeasurement::paddockCell(TReportCell& cell, TPaddock& paddock) {
    const std::int32_t day = FEvent->Date();
    TCoverLog& covers = paddock.Covers();
    const bool isPasture = measurementPastureOn(paddock, day);
    const bool isMeasured = covers.GetMeasuredOnDate(day);
    const float rate = FEvent->NetGrowth();
    // A prior date of 0 or less is taken as no earlier measurement, and both prior columns are
    // then left blank.
    const std::int32_t prior = covers.GetPreviousDate(day);
    switch (cell.Col) {
        case 0:
            cell.SetText(paddock.Name());
            break;
        case 1:
            cell.SetText(paddock.Abbrev());
            break;
        case 2:
            cell.SetText(paddock.Block() ? paddock.Block()->Name() : "");
            break;
        case 3:
            cell.Decimals = 1;
            cell.SetAsFloat(paddock.Area());
            break;
        case 4:
            // Day records are looked up only inside the calendar's run; a day without a record
            // leaves the status blank.
            if (inRun())
                if (const TPaddockDay* paddockDay = paddock.Days().GetByDate(day))
                    cell.SetText(paddockDay->StatusAsString());
            break;
        case 5: {
            if (!isPasture) break;
            cell.BlankZero = true;
            const float cover = covers.GetApparentCover(day, rate);
            cell.SetAsFloat(cover);
            // The star is appended after SetAsFloat because it extends the text that call
            // formatted. An estimate of 2150 is starred, a measured 2150 is not, and a zero gets
            // no star, so it can stay blank.
            if (!isMeasured && cover > 0.0f) cell.SetText(cell.Text() + "*");
            break;
        }
        case 6:
            if (prior > 0) cell.SetText(FormatDateTime("dd mmm yy", prior));
            break;
        case 7:
            cell.BlankZero = true;
            if (prior > 0) cell.SetAsFloat(covers.GetMassOn(prior));
            break;
        case 8: {
            cell.BlankZero = true;
            const float growth = covers.GetNetGrowth(day);
            // Growth found by the log comes first. Otherwise the point's own rate stands in,
            // starred, for an unmeasured paddock on pasture with a positive estimated cover. With
            // no growth, a rate of 45 and a cover of 1900 it shows 45 and a star; a measured
            // paddock would show nothing.
            if (growth > 0.0f) {
                cell.SetAsFloat(growth);
            } else if (!isMeasured && isPasture && rate > 0.0f &&
                       covers.GetApparentCover(day, rate) > 0.0f) {
                cell.SetAsFloat(rate);
                cell.SetText(cell.Text() + "*");
            }
            break;
        }
        default:
            break;
    }
}

void TFrameCoverMeasurement::GetTotalCell(TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    cell.Frame.Hide();
    cell.Frame.Bottom.Shadow();
    if (cell.Col == MeasurementLastCol) cell.Frame.Right.Shadow();
    cell.Color = clWhite;
    cell.BlankZero = true;
    cell.Alignment = TCellAlignment::caCenterRight;
    // Without a point or wedge the row keeps its frame and colour but has no text, not even the
    // "Total" label.
    if (!FWedge || !FEvent) return;
    TFWPaddockList& paddocks = FWedge->Paddocks();
    const std::int32_t day = FEvent->Date();
    switch (cell.Col) {
        case 0:
            // The label covers the name and abbreviation columns.
            cell.ColSpan = 2;
            cell.ColWidth = 2.0;
            cell.Alignment = TCellAlignment::caCenterLeft;
            cell.SetText("Total");
            break;
        case 3:
            cell.Decimals = 1;
            cell.WideStr = FWideArea;
            cell.SetAsFloat(paddocks.Area());
            break;
        case 5:
            cell.WideStr = FWideCover;
            // The cover totals are asked of the paddock list as a whole; the displayed cells are
            // not added up here.
            cell.SetAsFloat(paddocks.GetApparentCover(day));
            break;
        case 7:
            cell.WideStr = FWideCover;
            cell.SetAsFloat(paddocks.GetPriorCover(day));
            break;
        default:
            break;
    }
}

TFrameCoverMeasurements::TFrameCoverMeasurements() {
    FSubFrameClass = &TFrameCoverMeasurement::Class();
    FSubCaption = "Cover";
    FImageIndex = MeasurementImage;
    setHeaderCaption1("Covers");
    FIncludeAll = true;
    // The screen starts with the plan held by WedgeLastSelected, after the detail class and
    // captions have been set.
    SetSubObject(WedgeLastSelected().Plan);
}

void TFrameCoverMeasurements::Refresh() {
    TFrameWedgeBase::Refresh();
    // The list is filled last, from the state the base refresh leaves behind.
    FillCoverList();
}

}  // namespace verdane
