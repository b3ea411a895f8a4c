/*
 * Gathers one dot per milking group with pasture on offer, from the periods of each dairy mob
 * under the selected farm data, and draws them as a scatter. Refresh rebuilds FRecords, and both
 * the height of the left axis and the dots come from that list, so it has to run before painting.
 * The report grid is reduced to one owner-drawn cell whose callbacks lead to DrawPlot. A plot
 * panel on screen is told through OnRepaintPlot and can use SetUpPlot and PaintPoints directly,
 * which gives it the same picture.
 */
#include "screens/22-farm/feeds/FrameAllowancePlot.h"

#include "Common/TypeCode.h"
#include "dairy/Dairy.h"
#include "dairy/DairyPeriod.h"
#include "dairy/ZevareData.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "plot/PlotFrame.h"
#include "shell/FrameClassRegistry.h"

#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameAllowancePlot::Class() {
    return DeclareFrameDisplayClass<TFrameAllowancePlot>(
        "TFrameAllowancePlot", TFramePlotReport::Class(), {"Allowance Plot", "allowanceplot", 204});
}

namespace {

// Energy divided by this gives the x value: a mean of 216 lands at 20 on the bottom axis.
constexpr float AllowanceStdQuality = 10.8f;
constexpr std::int32_t OnceADayCode = 1;
constexpr std::int32_t TwiceADayCode = 2;

TColor allowanceDotColor(std::int32_t code) {
    switch (code) {
        case OnceADayCode:
            return RGB(255, 0, 0);
        case TwiceADayCode:
            return RGB(0, 0, 255);
        default:
            return RGB(0, 128, 0);
    }
}

}  // namespace

TFrameAllowancePlot::TFrameAllowancePlot() {
    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetGroupCount(1);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.Caption = "Plot";
    group.IsPlot = true;
    group.MinPlotAspectRatio = 1.618f;
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(0);
    group.Data().SetRowCount(1);
    group.Data().SetColCount(1);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    // Both callbacks capture this, so they must not be called after the frame is gone.
    group.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    group.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };
    HideTabs = true;
    SetUpPlot(Plot());
}

void TFrameAllowancePlot::AddMobRecords(TMob& mob) {
    // Only a dairy mob has cow-model groups.
    auto* dairy = dynamic_cast<TDairy*>(&mob);
    if (!dairy || !dairy->ZevareCountryAny()) return;
    TMobPeriodList& periods = dairy->MobPeriods().AllUnits();
    const int count = periods.Count();
    for (int i = 0; i < count; ++i) {
        auto* period = dynamic_cast<TDairyPeriod*>(periods.GetPeriod(i));
        if (!period) continue;
        // Worked out once per period, so the once-a-day and twice-a-day dots of one period stand
        // at the same x.
        const float x =
            period->GetMEByState(TDairyState::dsLact, TEnergyFactor::efTotal, TPeriodPos::ppMean) /
            AllowanceStdQuality;
        const auto add = [&](TZevareData& group, std::int32_t code) {
            // Written as !(x > 0) so that a NaN supply is skipped too; a test for <= 0 would let
            // it through.
            if (!group.Any() || !(group.FeedSupplyPast() > 0)) return;
            TAPRecord& record = FRecords.Add();
            record.Allowance = x;
            const float allowance = group.PastAllow();
            // Natural logarithm: an allowance of 20 plots at about 3.0. Zero or less has no
            // logarithm and plots at 0.
            record.Intake = allowance > 0 ? std::log(allowance) : 0.0f;
            record.Code = code;
        };
        add(period->OADData(), OnceADayCode);
        add(period->TADData(), TwiceADayCode);
    }
}

void TFrameAllowancePlot::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, false);
    TUndoObject* selected = SelObject();
    // Reset first, so that with nothing selected the plot becomes empty instead of keeping the
    // previous root.
    FRoot = nullptr;
    if (selected) {
        // The all-farms node is the farm data itself; anything else looks up to its ancestor, so
        // selecting one farm still plots every farm.
        if (selected->Code() == TypeCode::AllFarms)
            FRoot = dynamic_cast<TFarmData*>(selected);
        else
            FRoot = selected->GetAncestor<TFarmData>();
    }
    FRecords.Clear();
    if (FRoot) {
        farms::TFarmList& farms = FRoot->Farms();
        for (int f = 0; f < farms.Count(); ++f) {
            TFarm* farm = farms.GetFarm(f);
            TPlan* plan = farm ? farm->Plan() : nullptr;
            if (!plan) continue;
            TEnterpriseList& enterprises = plan->Enterprises();
            for (int e = 0; e < enterprises.Count(); ++e) {
                TMobList& mobs = enterprises.GetEnterprise(e)->Mobs();
                for (int m = 0; m < mobs.Count(); ++m) AddMobRecords(*mobs.GetMob(m));
            }
        }
    }
    // Must follow the rebuilding of FRecords, because the left axis maximum is taken from the new
    // records.
    SetUpPlot(Plot());
    FairReport().GetGroups(0).Data().ResetSpanInfo();
    FairReport().Invalidate();
    if (OnRepaintPlot) OnRepaintPlot();
}

void TFrameAllowancePlot::SetUpPlot(TPlotFrame& plot) const {
    plot.SetColorBackground(clBtnFace);
    plot.SetColorPlot(clBtnFace);
    plot.SetColorGrid(clWhite);
    plot.SetMargin(11);
    for (TPlotAxis* axis : {&plot.AxisLeft(), &plot.AxisBottom()}) {
        axis->InitFonts();
        axis->SetShowGrid(false);
        axis->SetAutoDecimal(false);
        axis->SetLabelDecimals(1);
        axis->SetMinValue(0);
    }
    // Leaves a tenth of headroom: a highest point of 3.0 gives an axis up to 3.3.
    const float highest = 1.1f * FRecords.MaxIntake();
    // Without a point above 0 the axis still needs a range to draw.
    plot.AxisLeft().SetMaxValue(highest > 0 ? highest : 1.0f);
    plot.AxisLeft().SetCaption1("FS Past");
    // Fixed, unlike the left axis: an energy of 324 (324 / 10.8 = 30) reaches the right edge.
    plot.AxisBottom().SetMaxValue(30);
    plot.AxisBottom().SetCaption1("Diet Past DM");
}

void TFrameAllowancePlot::PaintPoints(TPlotFrame& plot) {
    for (int i = 0; i < FRecords.Count(); ++i) {
        const TAPRecord& record = FRecords.GetRecord(i);
        plot.DrawMarker(record.Allowance, record.Intake, TMarkerStyle::msDot,
                        allowanceDotColor(record.Code));
    }
    // The reference line runs from (0, 0) to (20, 4) in axis units, which Position turns into
    // canvas places. It comes after the dots and so lies over them.
    if (Canvas* canvas = plot.Canvas()) {
        canvas->moveTo(plot.AxisBottom().Position(0), plot.AxisLeft().Position(0));
        canvas->lineTo(plot.AxisBottom().Position(20), plot.AxisLeft().Position(4));
    }
}

void TFrameAllowancePlot::DrawPlot(Canvas& canvas, const TRect& rect) {
    TPlotFrame& plot = Plot();
    SetUpPlot(plot);
    // Takes the canvas off the frame on every way out, an exception included, so the frame keeps
    // no pointer to a canvas that belongs to the caller.
    struct PlotCanvasRelease {
        TPlotFrame& plot;
        ~PlotCanvasRelease() { plot.SetCanvas(nullptr); }
    } release{plot};
    PaintPlotPicture(
        plot, canvas, rect, rect, [this, &plot](Canvas&, const TRect&) { PaintPoints(plot); },
        nullptr, true);
}

void TFrameAllowancePlot::GetPlotCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.OwnerDraw = true;
}

void TFrameAllowancePlot::DrawPlotCell(TReportCellDraw& cell) {
    if (!cell.Canvas) return;
    DrawPlot(*cell.Canvas, cell.AsRect());
    // Drawn after the picture, which would otherwise paint over the border.
    cell.DrawFrame();
}

// This and the two exports below name TFrameDisplay explicitly, which passes over whatever
// TFramePlotReport does for them.
void TFrameAllowancePlot::CopyTextToClipboard() {
    TFrameDisplay::CopyTextToClipboard();
}

void TFrameAllowancePlot::GetCSV1(std::vector<std::string>& Lines) {
    TFrameDisplay::GetCSV1(Lines);
}

void TFrameAllowancePlot::ExportToFile(std::ostream& F, bool DataOnly) {
    TFrameDisplay::ExportToFile(F, DataOnly);
}

}  // namespace verdane
