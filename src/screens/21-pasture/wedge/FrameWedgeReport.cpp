/*
 * Shows the feed wedge of the selected farm as report pages, one for each of two view days, plus a
 * page that holds both. On a refresh the outer page finds the farm and passes it to its two day
 * reports, and each of these passes the farm's plan to a day view of its own. Painting runs
 * through a one-cell grid: GetPlotCell marks the cell as owner drawn, then DrawPlotCell paints the
 * background and lets the day view draw the chart inside it. The farm, plan and wedge pointers are
 * looked up again at each refresh, so drawing relies on the last Refresh.
 */
#include "screens/21-pasture/wedge/FrameWedgeReport.h"

#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/FeedWedge.h"
#include "screens/21-pasture/wedge/FrameWedgeDay.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <cmath>
#include <initializer_list>

namespace verdane {

// Declared abstract because it serves as the common parent of the two day classes, which differ in
// their caption and in the flag they pass to the constructor.
const TFrameDisplayClass& TFrameWedgeDayReport::Class() {
    return DeclareAbstractFrameDisplayClass<TFrameWedgeDayReport>(
        "TFrameWedgeDayReport", TFrameReport::Class(), {"Feed Wedge", "feedwedgerep", 0});
}

const TFrameDisplayClass& TFrameWedgeDayReport1::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeDayReport1>(
        "TFrameWedgeDayReport1", TFrameWedgeDayReport::Class(),
        {"Feed Wedge Current", "feedwedgerep", 0});
}

const TFrameDisplayClass& TFrameWedgeDayReport2::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeDayReport2>(
        "TFrameWedgeDayReport2", TFrameWedgeDayReport::Class(),
        {"Feed Wedge Forecast", "feedwedgerep", 0});
}

const TFrameDisplayClass& TFrameWedgeReport::Class() {
    return DeclareFrameDisplayClass<TFrameWedgeReport>("TFrameWedgeReport", TFrameReport::Class(),
                                                       {"Feed Wedge", "wedgereport", 394});
}

namespace {

// Used both as the cell's fill and as the chart's background on screen, so the chart blends into
// the page around it.
constexpr TColor WedgeReportPage = RGB(232, 232, 232);

// Accepts the farm itself or an object below it. The result is null without a selection, and the
// callers then clear their plan and wedge pointers too.
TFarm* wedgeReportFarm(TUndoObject* selected) {
    if (selected == nullptr) return nullptr;
    if (auto* farm = dynamic_cast<TFarm*>(selected)) return farm;
    return selected->GetAncestor<TFarm>();
}

}  // namespace

// ---- Day report ----

TFrameWedgeDayReport::TFrameWedgeDayReport(bool isCurrent) : FIsCurrent(isCurrent) {
    if (isCurrent)
        FWedgeDay = std::make_unique<TFrameWedgeDay1>();
    else
        FWedgeDay = std::make_unique<TFrameWedgeDay2>();
    FWedgeDay->FShowSelected = false;
    FPrintPlotScaler = 1.5f;
    HideTabs = true;
    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.Caption = "Plot";
    group.IsPlot = true;
    // With all header, total and footnote rows at zero, the single data cell is the whole group
    // and the chart gets all of its space.
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(0);
    group.Data().SetRowCount(1);
    group.Data().SetColCount(1);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    group.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };
}

// Defined here because the header only forward-declares TFrameWedgeDay, and unique_ptr needs the
// complete type to delete it.
TFrameWedgeDayReport::~TFrameWedgeDayReport() = default;

TFrameWedgeDayReport1::TFrameWedgeDayReport1() : TFrameWedgeDayReport(true) {}

TFrameWedgeDayReport2::TFrameWedgeDayReport2() : TFrameWedgeDayReport(false) {}

void TFrameWedgeDayReport::Refresh() {
    TFrameReport::Refresh();
    FFarm = wedgeReportFarm(SelObject());
    FPlan = FFarm ? FFarm->Plan() : nullptr;
    FWedge = FPlan ? &FPlan->FeedWedge() : nullptr;
    // The plan can be the same object with changed contents, so an unchanged selection still needs
    // an explicit refresh. This branch also runs when both are null.
    if (FWedgeDay->SelObject() != FPlan)
        FWedgeDay->SetSelObject(FPlan);
    else
        FWedgeDay->Refresh();
    Title().DateRange = FWedge ? FWedge->GetWedgeDayAsString(FIsCurrent ? 1 : 2) : std::string();
    FairReport().Invalidate();
    Title().SetPageName(FIsCurrent ? "Feed Wedge Current" : "Feed Wedge Forecast");
    Title().SetObjectName(FFarm ? FFarm->NamePlusScenario() : std::string());
}

void TFrameWedgeDayReport::GetPlotCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.OwnerDraw = true;
}

// The inset is rounded once per axis and used on both sides, which keeps the chart centred. A cell
// 200 wide and 100 high at 0,0 gives dx 10 and dy 5, so the chart runs from 10,5 to 190,95.
TRect TFrameWedgeDayReport::ChartRect(const TRect& cell) {
    const int dx = static_cast<int>(std::lround(cell.Width() * 0.05));
    const int dy = static_cast<int>(std::lround(cell.Height() * 0.05));
    return {cell.Left + dx, cell.Top + dy, cell.Right - dx, cell.Bottom - dy};
}

void TFrameWedgeDayReport::DrawPlotCell(TReportCellDraw& cell) {
    if (cell.Canvas == nullptr) return;
    TColor background = WedgeReportPage;
    if (cell.Preview) {
        cell.Color = WedgeReportPage;
    } else {
        InitBasicCell(cell);
        // Set after InitBasicCell so that white and the hidden frame are what cell.Draw uses on
        // paper.
        cell.Color = clWhite;
        cell.Frame.Hide();
        background = clWhite;
    }
    // The cell is painted before the chart, which would otherwise be covered. Without a plan the
    // page stays an empty background.
    cell.Draw();
    if (FPlan == nullptr) return;
    FWedgeDay->DrawPlotToCanvas(*cell.Canvas, ChartRect(cell.AsRect()), background, cell.Preview);
}

// ---- Report ----

TFrameWedgeReport::TFrameWedgeReport()
    : FWedgeDay1(std::make_unique<TFrameWedgeDayReport1>()),
      FWedgeDay2(std::make_unique<TFrameWedgeDayReport2>()) {
    FPrintPlotScaler = 3.0f;
    HideTabs = true;
    // The view's own grid holds nothing; the day reports print the charts.
    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.IncludeWhenPrinting = false;
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(0);
    group.Data().SetRowCount(0);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
}

TFrameWedgeReport::~TFrameWedgeReport() {
    // The destructor body runs before the members are destroyed, so both day reports still exist
    // while they tidy up.
    FWedgeDay2->TidyUp();
    FWedgeDay1->TidyUp();
}

void TFrameWedgeReport::Refresh() {
    TFrameReport::Refresh();
    if (onLayOut) onLayOut();
    TFarm* farm = wedgeReportFarm(SelObject());
    FPlan = farm ? farm->Plan() : nullptr;
    FWedge = FPlan ? &FPlan->FeedWedge() : nullptr;
    // The list names the base type because the two pointers have different types, from which no
    // common element type could be deduced. Each report gets the farm rather than the plan and
    // derives its own plan from it.
    for (TFrameWedgeDayReport* day :
         std::initializer_list<TFrameWedgeDayReport*>{FWedgeDay1.get(), FWedgeDay2.get()}) {
        if (day->SelObject() != farm)
            day->SetSelObject(farm);
        else
            day->Refresh();
    }
    FairReport().Invalidate();
}

void TFrameWedgeReport::AddToPrintQueue(bool ANewItem) {
    TFrameReport::AddToPrintQueue(ANewItem);
    FWedgeDay1->AddToPrintQueue(ANewItem);
    // Passes false whatever the caller asked for, so it has to follow the current day's call;
    // queued earlier, it would not join that day's item.
    FWedgeDay2->AddToPrintQueue(false);
}

}  // namespace verdane
