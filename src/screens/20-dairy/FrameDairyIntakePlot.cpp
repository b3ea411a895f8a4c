// The feeding plot of TFrameDairyIntake: its set-up, the plot cell, the paint and the drags.

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "Common/UndoObject.h"
#include "Common/VerdanePalette.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/DairyPeriod.h"
#include "dairy/DairyPeriodSet.h"
#include "dairy/Feed.h"
#include "dairy/ZevareData.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "grid/ReportCell.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobSubPeriod.h"
#include "land/WedgeMob.h"
#include "plot/DragHandle.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "plot/XORLines.h"
#include "screens/20-dairy/DairyScreenParts.h"
#include "screens/20-dairy/FrameDairyIntake.h"

#include <cmath>
#include <vector>

namespace verdane {

namespace {

// Draws a mob's feed intake over the display range of the calendar and lets the user drag monthly
// levels to rescale the diet. BindPlot chooses the plot and handle list that the rest works on,
// and preparePlot fits its axes. Painting lays down the offered total, the supplements over it,
// then the monthly line with its handles. A drag starts by logging and snapshotting the farm and
// suspending it, each move scales one month's diet and redraws a rubber band, and the end or
// cancel releases the suspension. Several frames may follow one drag, but only the sender changes
// data.
constexpr TColor clIntakePlotGrey = RGB(224, 224, 224);
constexpr TColor clIntakePlotGrid = RGB(128, 128, 128);
constexpr TColor clHighestOffered = RGB(210, 96, 96);

// Mean numbers of milkers and dries over a period: the wedge sub-mobs' over its days, else
// the period's own head counts.
struct IntakePeriodNumbers {
    float Milkers = 0;
    float Dries = 0;
};

IntakePeriodNumbers intakePeriodNumbers(TDairy& mob, TMobPeriod& period) {
    IntakePeriodNumbers numbers;
    if (mob.WedgeNumbers()) {
        const std::int32_t first = period.StartDateInt();
        // The range is inclusive: a period starting on day 100 with 30 days runs to day 129.
        const std::int32_t last = first + period.Days() - 1;
        numbers.Milkers = mob.Wedge().Milkers().GetNumberByRange(first, last);
        numbers.Dries = mob.Wedge().Dries().GetNumberByRange(first, last);
    } else {
        numbers.Milkers = static_cast<float>(period.Lact().NumberTot());
        numbers.Dries = static_cast<float>(period.Dry().NumberTot());
    }
    return numbers;
}

// Zero for a state whose animals are missing from the period.
bool intakeStateMissing(TDairyState state, const IntakePeriodNumbers& numbers) {
    // True only for dsDry without dries or dsLact without milkers. Any other state, such as dsAll,
    // gives false even when both numbers are zero, so callers that care must test the sum
    // themselves.
    return (state == TDairyState::dsDry && numbers.Dries <= 0) ||
           (state == TDairyState::dsLact && numbers.Milkers <= 0);
}

}  // namespace

// Applies the fixed look. BindPlot runs it on every binding, because the plot bound may be a
// different object that has not had these settings.
void TFrameDairyIntake::setUpPlot() {
    TPlotFrame& plot = *m_plot;
    plot.SetMargin(-1);
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(clIntakePlotGrid);
    plot.SetColorBackground(clIntakePlotGrey);
    TPlotAxis& left = plot.AxisLeft();
    left.SetShowTickMarks(true);
    left.SetAutoMinorTick(false);
    left.SetMinorTickSize(0);
    left.SetShowLabels(true);
    left.SetShowGrid(true);
    left.SetMaxValue(25);
    left.SetAutoGrid(true);
    left.SetCaption1("kgDM/hd/day");
    left.SetCaption2("Offered");
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetShowTickMarks(false);
    bottom.SetShowLabels(false);
    bottom.SetShowGrid(false);
    bottom.SetTrueMonths(false);
    bottom.SetAutoGrid(true);
    // Matches the axis maximum set above. preparePlot later reapplies FMax to the axis, so a
    // differing value here would change the scale as soon as a calendar is present.
    FMax = 25;
}

// Either argument may be null, and each falls back on its own to the frame's own object. The
// members hold plain pointers, so a plot or list passed in must outlive the binding.
void TFrameDairyIntake::BindPlot(TPlotFrame* plot, TDragHandleList* handles) {
    m_plot = plot != nullptr ? plot : m_ownPlot.get();
    m_handles = handles != nullptr ? handles : m_ownHandles.get();
    m_handles->Plot = m_plot;
    // Must come before preparePlot, which reads the FMax that this call resets.
    setUpPlot();
    m_plot->SetFaded(Faded());
    if (FCal != nullptr) preparePlot();
}

// Needs both a bound plot and a calendar; BindPlot checks for the calendar before calling.
void TFrameDairyIntake::preparePlot() {
    TPlotFrame& plot = *m_plot;
    TMonthList& subMonths = FCal->Display()->SubMonths();
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetMinValue(0);
    // With no sub-months the total width would leave the axis with no range, so a width of 1
    // stands in.
    bottom.SetMaxValue(subMonths.Count() > 0 ? subMonths.TotalWidth() : 1.0f);
    TPlotAxis& left = plot.AxisLeft();
    left.SetMaxValue(FMax);
    left.SetAutoGrid(true);
}

// Takes a day counted from the start of the display range, not a date: with a display starting on
// day 1000, a period starting on day 1010 is asked for as 10. FCal must be set.
float TFrameDairyIntake::widthByDay(std::int32_t day) const {
    return FCal->Display()->SubMonths().GetWidthByDay(day);
}

// ---- The plot cell ----

void TFrameDairyIntake::DrawPlotCell(RAdudIvaruv& Sender, TReportCellDraw& Cell) {
    if (Cell.Col != 0) return;
    Cell.Color = clIntakePlotGrey;
    Cell.Draw();
    TPlotFrame& plot = *m_plot;
    int L = PlotCellLeft(plot, Cell, Cell.Canvas, FMarginWidth, FTotWidth);
    Cell.Frame.SetVisible(true);
    plot.AxisLeft().SetFrameTop(true);
    // A preview paints no plot here. It only records where the plot panel belongs and tells the
    // owner through OnPlacePlot.
    if (Cell.Preview) {
        plot.SetColorBackground(clIntakePlotGrey);
        m_plotPanelRect = {L, Cell.Top, Cell.Right - 1, Cell.Bottom - 1};
        m_isPlotPanelVisible = true;
        if (OnPlacePlot) OnPlacePlot();
        Cell.DrawFrame();
        return;
    }
    if (Cell.Canvas == nullptr) return;
    // Resets the plot on every way out, exceptions included, so that the shared plot does not keep
    // printing mode or a pointer to the cell's canvas.
    struct PrintingGuard {
        TPlotFrame& plot;
        ~PrintingGuard() {
            plot.SetPrinting(false);
            plot.SetTrialRun(false);
            plot.SetCanvas(nullptr);
            plot.AxisLeft();
        }
    } printing{plot};
    plot.SetPrinting(true);
    plot.SetColorBackground(clIntakePlotGrey);
    const auto paint = [this](Canvas& canvas, const TRect& rect) { pltIntakePaint(canvas, rect); };
    TRect area{L, Cell.Top, Cell.Right - 1, Cell.Bottom - 1};
    // The picture is painted twice. After the trial pass the left axis is asked again for its
    // space, and the real pass uses a left edge worked out from that answer.
    plot.SetTrialRun(true);
    PaintPlotPicture(plot, *Cell.Canvas, area, area, paint, {}, true);
    plot.SetTrialRun(false);
    // Places the axis space to the left of the margin's end. With Left 10, a cell width of 600, a
    // margin of 20 out of 120 and an axis space of 40, L is 10 + 100 - 40 = 70, so the axis space
    // ends at 110.
    L = Cell.Left + static_cast<int>(std::trunc(Cell.Width() * FMarginWidth / FTotWidth)) -
        plot.AxisLeft().AxisSpace();
    area.Left = L;
    PaintPlotPicture(plot, *Cell.Canvas, area, area, paint, {}, true);
}

// ---- The paint ----

void TFrameDairyIntake::pltIntakePaint(Canvas& ACanvas, const TRect& ARect) {
    if (FFirstTime) {
        // The first paint draws no data; the repaint asked for here draws it, so that the plot
        // never stays empty until some later refresh.
        FFirstTime = false;
        // The flag is already cleared, so a handler that repaints at once reaches the drawing
        // below instead of looping here.
        if (OnRepaintPlot) OnRepaintPlot();
        return;
    }
    TPlotFrame& plot = *m_plot;
    // Cleared before the checks below, so that a frame without a mob or calendar keeps no handles
    // from an earlier paint.
    m_handles->Clear();
    if (FMob == nullptr || FCal == nullptr) return;
    TMonthRange& display = *FCal->Display();
    if (display.SubMonths().Count() == 0) return;
    const TDairyState state = LactState();
    const std::int32_t displayStart = display.StartDateInt();
    TDairyIntake& intake = FMob->Intake();
    const bool wedge = FMob->WedgeNumbers();
    TMobPeriodSet& periods = FMob->MobPeriods().AllUnits().Display();
    const int count = periods.Count();
    // The period's numbers walk its days: read once for the total and every supplement line.
    std::vector<IntakePeriodNumbers> numbersOf;
    numbersOf.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        numbersOf.push_back(
            intakePeriodNumbers(*FMob, *static_cast<TDairyPeriod*>(periods.GetPeriod(i))));

    // Total offered; a clear brush style is the frame's plain fill in the bar colour.
    int previous = 0;
    for (int i = 0; i < count; ++i) {
        auto* period = static_cast<TDairyPeriod*>(periods.GetPeriod(i));
        const std::int32_t day1 = period->StartDateInt() - displayStart;
        const float x1 = widthByDay(day1);
        // Measured to the day after the period's last, so that bars of adjoining periods meet
        // without a gap.
        const float x2 = widthByDay(day1 + period->Days());
        float start = 0;
        float finish = 0;
        // Wedge numbers give one diet figure per period, hence a level bar, zeroed when the state
        // has no animals. Otherwise the bar slopes from the period's starting total to its
        // finishing total.
        if (wedge) {
            start = intake.Diet().GetDMRemoved(state, period->MonthCode(), period->SubCode());
            if (intakeStateMissing(state, numbersOf[static_cast<std::size_t>(i)])) start = 0;
            finish = start;
        } else {
            start = period->GetDMTotal(state, TPeriodPos::ppStart, false);
            finish = period->GetDMTotal(state, TPeriodPos::ppFinish, false);
        }
        plot.DrawPolyBar(x1, start, x2, finish, clPastureGreen, BrushStyle::Clear, i == 0,
                         i == count - 1, previous);
    }

    // Supplements stacked at the foot: line j's bar reaches the sum of lines j to the last.
    TDairyFeedList& feeds = intake.Feeds();
    // Each pass paints over the foot of the one before, so the order matters. For feeds of 3, 2
    // and 1 the bars reach 6, 3 and 1, leaving visible bands of 3, 2 and 1.
    for (int j = 0; j < feeds.Count(); ++j) {
        const TFeed* feed = feeds.GetFeed(j)->Feed();
        const TColor color = LightenColor(feed != nullptr ? feed->Color() : clWhite, 50);
        // Declared inside the feed loop so that nothing carries over from another supplement's
        // bars.
        int previousBar = 0;
        for (int i = 0; i < count; ++i) {
            auto* period = static_cast<TDairyPeriod*>(periods.GetPeriod(i));
            const std::int32_t day1 = period->StartDateInt() - displayStart;
            const float x1 = widthByDay(day1);
            const float x2 = widthByDay(day1 + period->Days());
            const IntakePeriodNumbers& numbers = numbersOf[static_cast<std::size_t>(i)];
            float height = 0;
            // The sum test catches an empty period under dsAll, which intakeStateMissing does not
            // report.
            if (numbers.Milkers + numbers.Dries > 0 && !intakeStateMissing(state, numbers)) {
                // A supplement with no diet item for this state adds nothing to the stack.
                for (int k = j; k < feeds.Count(); ++k)
                    if (TDietSubItem* item = feeds.GetFeed(k)->GetByState(state))
                        height += item->GetDMRemoved(period->MonthCode(), period->SubCode());
            }
            plot.DrawBar(x1, x2, height, color, BrushStyle::Clear, i == 0, i == count - 1,
                         previousBar);
        }
    }

    // The highest offered total of each month, with its handle in cow-model months.
    if (!wedge && !FMob->LockMilkProd() && !plot.Faded() && state != TDairyState::dsAll) {
        TPlotAxis& bottom = plot.AxisBottom();
        TPlotAxis& left = plot.AxisLeft();
        ACanvas.pen().Color = plot.ProcessColor(clHighestOffered);
        ACanvas.pen().Width = 1;
        ACanvas.pen().Style = PenStyle::Solid;
        TMonthList& months = display.Months();
        for (int m = 0; m < months.Count(); ++m) {
            TMonth& month = *months.GetMonth(m);
            const int x1 = bottom.Position(widthByDay(month.StartDateInt() - displayStart));
            // The end date is the month's last day, so one is added to reach the start of the next
            // month.
            const int x2 = bottom.Position(widthByDay(month.EndDateInt() + 1 - displayStart));
            // A month with no set, or with one of another type, gives null here and is drawn at
            // zero.
            auto* set = dynamic_cast<TDairyPeriodSet*>(
                FMob->MobPeriods().AllUnits().GetMonthByCode(month.Code(), 0));
            const float highest = set != nullptr ? set->GetMaxDMIntake2(state, false) : 0.0f;
            const int y = left.Position(highest);
            // Later months first draw a riser from the previous level to their own, which makes
            // the line a staircase.
            if (m == 0)
                ACanvas.moveTo(x1, y);
            else
                ACanvas.lineTo(x1, y);
            ACanvas.lineTo(x2, y);
            // Skips only the handle; the month's level has already been drawn.
            if (set == nullptr || Locked() || !isCowModelMonth(month.Code())) continue;
            // The lactating percentage decides whether the viewed state has animals: at 100 there
            // are no dries to drag, and at 0 no milkers.
            const bool hasState =
                set->AvgNumber() > 0 &&
                (state == TDairyState::dsDry ? set->AvgLactPct() < 100 : set->AvgLactPct() > 0);
            if (!hasState) continue;
            TDragHandle& handle = m_handles->Add();
            handle.X = (x1 + x2) / 2;
            handle.Y = y;
            // pltIntakeDragMove reads this code back to know which month's diet to scale.
            handle.Code = month.Code();
            handle.Selected = FMob->GetFixedStartLwt(month.Code());
            handle.Draw(ACanvas);
            // Drawing the handle may change the pen and its position. Both are restored so that
            // the next riser starts from the end of this month's level.
            ACanvas.pen().Color = plot.ProcessColor(clHighestOffered);
            ACanvas.pen().Width = 1;
            ACanvas.pen().Style = PenStyle::Solid;
            ACanvas.moveTo(x2, y);
        }
    }

    // Month ends over the grid.
    plot.ClearClippingRegion(ACanvas);
    // Redrawn after the bars, whose fill covers the earlier grid.
    plot.RedrawGrid();
    TMonthList& subMonths = display.SubMonths();
    float end = 0;
    for (int i = 0; i < subMonths.Count(); ++i) {
        TMonth& part = *subMonths.GetMonth(i);
        // Running sum in axis units: widths of 10, 10 and 11 put the ends at 10, 20 and 31. Parts
        // that do not close a month still advance it, though they get no line.
        end += part.Width();
        if (part.SubCode() == 0 || part.SubCode() == 3)
            plot.AxisBottom().DrawGridLine(plot.AxisBottom().Position(end));
    }

    if (!plot.Faded()) {
        TMonthList& months = display.Months();
        const TMonthlyString& names = FMob->Names();
        // The count is tested first because First and Last are dereferenced. Dotted lines are
        // needed only where the mob's name changes within the range.
        if (months.Count() > 0 &&
            names.GetHasMultipleValues(months.First()->Code(), months.Last()->Code())) {
            const TRect& area = plot.PlotRect();
            // Starts at the second month, since each line marks a change from the month before.
            for (int m = 1; m < months.Count(); ++m) {
                const std::int32_t code = months.GetMonth(m)->Code();
                if (names.GetMostRecent(code) == names.GetMostRecent(PrevMonthCode(code))) continue;
                const int x = plot.AxisBottom().Position(
                    widthByDay(months.GetMonth(m)->StartDateInt() - displayStart));
                ACanvas.pen().Color = plot.ProcessColor(clBlack);
                ACanvas.pen().Width = 1;
                ACanvas.pen().Style = PenStyle::Dot;
                ACanvas.moveTo(x, area.Bottom);
                ACanvas.lineTo(x, area.Top);
            }
            ACanvas.pen().Style = PenStyle::Solid;
        }
        plot.RedrawFrame();
    }
}

// ---- Drags ----

void TFrameDairyIntake::pltIntakeDragStart(bool IsSender) {
    // A held m_dragSuspend means a drag is already under way, so a second start is ignored.
    if (!IsSender || FMob == nullptr || FFarm == nullptr || Locked() || m_dragSuspend) return;
    // An entry and a snapshot, so that the drag can be undone, and cancelled below.
    UndoLog().Add("", "Total Intake", FMob->Name());
    // Taken from the entry just added; cancelling uses it to roll back both the data and the log.
    m_dragBegan = UndoLog().GetItem(UndoLog().Count() - 1).Began();
    // The snapshot goes to the enclosing farm data, or to the farm itself if there is none.
    // pltIntakeDragCancel must pick the same object to find it again.
    TUndoObject* root = FFarm->GetAncestor<TFarmData>();
    (root != nullptr ? root : static_cast<TUndoObject*>(FFarm))->SaveSnapshot();
    // Held until the drag ends or is cancelled. Its presence is also how the move and cancel
    // handlers know that a drag was accepted.
    m_dragSuspend = std::make_unique<SuspendGuard>(*FFarm);
}

// The sender first applies the new value to the mob. Other frames skip that and only rebuild their
// line from the mob's current figures.
void TFrameDairyIntake::pltIntakeDragMove(bool IsSender) {
    if (FMob == nullptr || FCal == nullptr) return;
    TPlotFrame& plot = *m_plot;
    const TDairyState state = LactState();
    if (IsSender) {
        if (!m_dragSuspend) return;
        TDragHandle* handle = m_handles->Current();
        if (handle == nullptr) return;
        const std::int32_t code = handle->Code;
        // Turns the handle's pixel position back into an offered amount on the left axis, the
        // reverse of Position in the paint.
        const float value = plot.AxisLeft().Value(handle->NewY());
        FMob->SetSolveFor(code, 0, TZevareSolveFor::sfME);
        FMob->Intake().ScaleUtilisedDietTo(state, code, 0, value);
    }
    TXORLine& line = FXORLines->Current();
    line.Clear();
    TMonthRange& display = *FCal->Display();
    const std::int32_t displayStart = display.StartDateInt();
    TMonthList& months = display.Months();
    bool previousDrawn = false;
    for (int m = 0; m < months.Count(); ++m) {
        TMonth& month = *months.GetMonth(m);
        const int x1 = plot.AxisBottom().Position(widthByDay(month.StartDateInt() - displayStart));
        const int x2 =
            plot.AxisBottom().Position(widthByDay(month.EndDateInt() + 1 - displayStart));
        auto* set = dynamic_cast<TDairyPeriodSet*>(
            FMob->MobPeriods().AllUnits().GetMonthByCode(month.Code(), 0));
        // Uses the same query as the paint, so the band lies where the line will be drawn.
        const float highest = set != nullptr ? set->GetMaxDMIntake2(state, false) : 0.0f;
        const int y = plot.AxisLeft().Position(highest);
        TMobPeriod* first = set != nullptr ? set->First() : nullptr;
        const bool drawn = first != nullptr && first->All().InitialNumber() > 0;
        // A month is joined to the one before only if both have animals. With months stocked,
        // empty, stocked, the third is drawn but not joined.
        line.Add(x1, y, x2, y, drawn, drawn && previousDrawn);
        previousDrawn = drawn;
    }
    drawRubberBand();
}

void TFrameDairyIntake::drawRubberBand() {
    if (OnRubberBand) OnRubberBand(*FXORLines, false);
}

void TFrameDairyIntake::eraseRubberBand() {
    // The handler receives the lines still filled, with true for erasing; without a handler the
    // lines are simply emptied.
    if (OnRubberBand)
        OnRubberBand(*FXORLines, true);
    else
        FXORLines->Clear();
}

void TFrameDairyIntake::pltIntakeDragEnd(bool IsSender) {
    // Done before the suspension is released, while the picture beneath the band is still the one
    // it was drawn on.
    eraseRubberBand();
    // Resuming runs the model once and refreshes every view.
    if (IsSender) m_dragSuspend.reset();
}

void TFrameDairyIntake::pltIntakeDragCancel(bool IsSender) {
    eraseRubberBand();
    if (!IsSender || !m_dragSuspend) return;
    // FFarm is not null here, because a drag is suspended only after pltIntakeDragStart has
    // checked it.
    TUndoObject* root = FFarm->GetAncestor<TFarmData>();
    (root != nullptr ? root : static_cast<TUndoObject*>(FFarm))->Undo(m_dragBegan);
    UndoLog().Undo(m_dragBegan);
    // Released last, so that the model resumes on the restored data and not on the abandoned diet.
    m_dragSuspend.reset();
}

}  // namespace verdane
