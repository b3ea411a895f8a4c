/*
 * Shows the covers of a log's paddocks on the day of one cover point, as a table and as a bar
 * chart. RefreshContent is the centre: it rebuilds the sorted list and works out the header, the
 * mean and the axis limits, which SetUpPlot and PlotPanel1Paint then only read. FormShow must run
 * before the user can change anything, because its time stamp is what btnCancelClick undoes to.
 * Covers are kept as mass and pass through shown() on their way to the chart.
 */
#include "screens/17-dialogs/FCoverCalc2.h"

#include "Common/UndoClock.h"
#include "farm/Plan.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "plot/PlotFrame.h"
#include "screens/17-dialogs/CoverDayTable.h"
#include "screens/17-dialogs/LandDialogRunners.h"

#include <vector>

namespace verdane {

TfrmCoverCalc2::TfrmCoverCalc2() : FLogs(std::make_unique<TSortableCoverLogList>()) {
    FLogs->SetSortBy(TCoverSort::csCover);
    // The table is optional: no maker may be registered, or the maker may return null, so each
    // later use tests m_table.
    if (const CoverDayTableMaker& maker = RegisteredCoverDayTable()) {
        m_table = maker();
        if (m_table) m_table->SetHost(this);
    }
}

// Defaulted here because the header only forward-declares the list and table types, and unique_ptr
// needs them complete to delete them.
TfrmCoverCalc2::~TfrmCoverCalc2() = default;

void TfrmCoverCalc2::SetEvent(TCoverPointB* point) {
    FEvent = point;
    if (m_table) m_table->SetSelObject(point);
}

// The table learns the unit before RefreshContent refreshes it; the other way round it would be
// refreshed in the old unit.
void TfrmCoverCalc2::SetShowHeight(bool showHeight) {
    if (showHeight == FShowHeight) return;
    FShowHeight = showHeight;
    if (m_table) m_table->SetShowHeight(showHeight);
    RefreshContent();
}

std::int32_t TfrmCoverCalc2::date() const {
    return FEvent != nullptr ? FEvent->Date() : 0;
}

TPlan* TfrmCoverCalc2::plan() const {
    TCoverLog* log = FEvent != nullptr ? FEvent->Log() : nullptr;
    return log != nullptr ? log->Plan() : nullptr;
}

// The day's event converts mass to height, and the division by 10 gives the cm of the axis
// caption: a height of 85 is shown as 8.5. Without an event there is no calibration and the result
// is 0.
float TfrmCoverCalc2::shown(float cover) const {
    if (!FShowHeight) return cover;
    const TCoverEvent* event = FEvent != nullptr ? FEvent->Event() : nullptr;
    return event != nullptr ? event->MassToHeight(cover) / 10.0f : 0.0f;
}

void TfrmCoverCalc2::FormShow() {
    m_timeStamp = UndoNow();
    if (TPlan* owner = plan()) owner->SaveSnapshot();
    if (FEvent != nullptr) m_caption = "Cover Measurements " + FormatDateTime("dd mmm yy", date());
    RefreshContent();
}

// FormShow runs even without a registered runner, so the snapshot is taken and the content filled
// although no window appears.
void TfrmCoverCalc2::ShowModal() {
    FormShow();
    if (const auto& runner = LandDialogRunners().CoverCalc2) runner(*this);
}

void TfrmCoverCalc2::RefreshContent() {
    FLogs->Clear();
    if (TCoverLog* log = FEvent != nullptr ? FEvent->Log() : nullptr)
        FLogs->FillFromLogList(log->Paddocks());
    const std::int32_t day = date();
    // The day is set before Sort, which orders the logs by their cover on it.
    FLogs->Date = day;
    m_mean = FLogs->GetMeanOn(day);
    if (FShowHeight) {
        m_leftCaption = "cm";
        m_header =
            "Mean Height: " + FormatFloat("0.0", FLogs->GetMeanHeightOn(day) / 10.0f) + " cm";
    } else {
        m_leftCaption = "kg DM/ha";
        m_header = "Mean Cover: " + FormatFloat("0", m_mean) + " kg DM/ha";
    }
    m_bottomMax = 0.0f;
    m_leftMax = 0.0f;
    FLogs->Sort();
    m_bottomMax = FLogs->GetTotAreaOn(day);
    // Leaves a tenth of headroom above the tallest bar: a highest cover of 3000 gives an axis up
    // to 3300.
    m_leftMax = 1.1f * shown(FLogs->GetMaxCoverOn(day));
    if (m_table) {
        m_table->SetFarmLevel(FarmLevel);
        m_table->Refresh();
    }
    if (OnChange) OnChange();
}

void TfrmCoverCalc2::SetUpPlot(TPlotFrame& plot) const {
    plot.SetAspectRatio(1.618f);
    plot.SetColorGrid(clGray);
    plot.SetColorPlot(RGB(255, 251, 240));
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetMinValue(0.0f);
    bottom.SetMaxValue(m_bottomMax);
    bottom.SetShowGrid(true);
    bottom.SetAutoGrid(true);
    bottom.SetCaption1("ha");
    TPlotAxis& left = plot.AxisLeft();
    left.SetMinValue(0.0f);
    left.SetMaxValue(m_leftMax);
    left.SetShowGrid(true);
    left.SetAutoGrid(true);
    left.SetCaption1(m_leftCaption);
}

void TfrmCoverCalc2::PlotPanel1Paint(TPlotFrame& plot, Canvas& canvas) {
    if (FEvent == nullptr) return;
    const std::int32_t day = date();
    struct Bar {
        float X1;
        float X2;
        float Y;
    };
    // The bars are collected before drawing because DrawBar is told which one is last, and that is
    // known only once the empty paddocks are left out.
    std::vector<Bar> bars;
    float x = 0.0f;
    for (int i = 0; i < FLogs->Count(); ++i) {
        const TCoverLog& log = *FLogs->GetLog(i);
        const float area = log.GetAreaOn(day);
        const float cover = log.GetMassOn(day);
        // Written as a negated test so that a NaN is skipped too. A skipped paddock does not
        // advance x, so areas of 2, 0 and 3 give bars from 0 to 2 and from 2 to 5 with no gap.
        if (!(area > 0.0f) || !(cover > 0.0f)) continue;
        bars.push_back({x, x + area, shown(cover)});
        x += area;
    }
    int previous = 0;
    for (std::size_t i = 0; i < bars.size(); ++i)
        plot.DrawBar(bars[i].X1, bars[i].X2, bars[i].Y, BarColor, BrushStyle::Clear, i == 0,
                     i + 1 == bars.size(), previous);
    // The grid is drawn again over the bars, and the mean line last so that it lies on top of
    // both.
    plot.RedrawGrid();
    const int y = plot.AxisLeft().Position(shown(m_mean));
    canvas.pen() = Pen{};
    canvas.pen().Color = plot.ProcessColor(MeanLineColor);
    canvas.moveTo(plot.AxisBottom().Position(plot.AxisBottom().MinValue()), y);
    canvas.lineTo(plot.AxisBottom().Position(plot.AxisBottom().MaxValue()), y);
}

void TfrmCoverCalc2::btnOKClick() {
    if (OnClose) OnClose();
}

void TfrmCoverCalc2::btnCancelClick() {
    // The undo comes before OnClose, so its handler finds the plan already restored.
    if (TPlan* owner = plan()) owner->Undo(m_timeStamp);
    if (OnClose) OnClose();
}

}  // namespace verdane
