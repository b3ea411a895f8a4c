/*
 * Works out the pasture cover figures of a comparison of farms: table values, a left axis fitted
 * to the data, and one joined line per farm. The table methods lean on inRun to leave out months
 * outside a farm's run. The axis is refitted on a refresh and PaintMember maps its points through
 * it, so the range has to be set before painting. Table, axis and lines all read the model periods
 * held by the compare items.
 */
#include "screens/25-environment/FFrameCompareCover.h"

#include "Common/Calendar.h"
#include "finance/CompareItemList.h"
#include "grid/cFairReport.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotFrame.h"
#include "shell/FrameClassRegistry.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameCompareCover::Class() {
    return DeclareFrameDisplayClass<TFrameCompareCover>(
        "TFrameCompareCover", TFramePlotReport::Class(), {"Cover", "comparecover", 219});
}

namespace {

// Carries the selected group from one page to the next: the destructor writes it, the constructor
// reads it, and the registered reset puts it back to 0.
int g_compareCoverGroup = 0;

[[maybe_unused]] const bool compareCoverMemoryReset =
    RegisterProcessStateReset("FFrameCompareCover.Memory", [] { g_compareCoverGroup = 0; });

// The smallest cover starts here, so that the axis never starts above 1000.
constexpr float CoverSmallestStart = 1111.1111f;

}  // namespace

TFrameCompareCover::TFrameCompareCover()
    : TFrameComparePlots("Pasture Cover", 500.0f, 3500.0f, "kgDM/ha", 0) {
    if (g_compareCoverGroup == 1) ClickSubButton(true);
}

TFrameCompareCover::~TFrameCompareCover() {
    g_compareCoverGroup = FairReport().SelGroup();
}

// Row codes are in the comparison's years, so CalDelta moves them into the farm's own years before
// its run is asked. FarmValue relies on the checks made here when it reads ModelPeriods and
// indexes m_rows.
bool TFrameCompareCover::inRun(const TCompareItem& item, int row) const {
    if (!item.IsData() || !item.ModelPeriods || !item.Cal || row < 0 || row > FMaxRow) return false;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(row)];
    return item.Cal->Run()->GetMonthCodeInRange(month.Code + item.CalDelta);
}

bool TFrameCompareCover::FarmValue(const TCompareItem& item, int row, float& value) {
    value = 0.0f;
    if (!inRun(item, row)) return false;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(row)];
    TModelPeriodSet* model =
        item.ModelPeriods->GetMonthByCodeOffset(month.Code, month.SubCode, FIsFarms);
    if (!model || !model->Any()) return false;
    value = model->Data().Pasture().FinishCover();
    return true;
}

// Two farms and the difference item are needed, hence at least three items. A month that only one
// farm runs gives no difference, where a missing side counted as 0 would show the other farm's
// whole cover.
bool TFrameCompareCover::DifferenceValue(int row, float& value) {
    value = 0.0f;
    if (FItems->Count() < 3) return false;
    if (!inRun(FItems->GetItem(0), row) || !inRun(FItems->GetItem(1), row)) return false;
    return TFrameComparePlots::DifferenceValue(row, value);
}

void TFrameCompareCover::SetCoverAxisRange() {
    float largest = 0.0f;
    // Covers from 1800 to 2600 give an axis from 1000 to 2860, as the starting value stays the
    // smallest; a lowest cover of 800 gives 720.
    float smallest = CoverSmallestStart;
    TCalendar* cal = Cal();
    if (cal) {
        const TMonthList& months = cal->Display()->Months();
        for (int m = 0; m < months.Count(); ++m) {
            const std::int32_t code = months.GetMonth(m)->Code();
            for (int c = 0; c < FItems->Count(); ++c) {
                const TCompareItem& item = FItems->GetItem(c);
                if (!item.IsData() || !item.ModelPeriods) continue;
                TModelPeriodSet* model = item.ModelPeriods->GetMonthByCodeOffset(code, 0, FIsFarms);
                if (!model || !model->Any()) continue;
                for (int i = 0; i < model->Count(); ++i) {
                    const TPastureData& pasture = model->GetPeriod(i)->Data().Pasture();
                    for (const float cover : {pasture.StartCover(), pasture.FinishCover()}) {
                        largest = std::max(largest, cover);
                        // A cover of 0 is kept out of the minimum, since it would pull the axis
                        // down to 0.
                        if (cover > 0.0f) smallest = std::min(smallest, cover);
                    }
                }
            }
        }
    }
    TPlotAxis& left = Plot().AxisLeft();
    left.SetMaxValue(1.1f * largest);
    left.SetMinValue(0.9f * smallest);
}

void TFrameCompareCover::PaintMember(TPlotFrame& plot) {
    Canvas* target = plot.Canvas();
    TCalendar* cal = Cal();
    if (!target || !cal) return;
    Canvas& canvas = *target;
    TPlotAxis& bottom = plot.AxisBottom();
    TPlotAxis& left = plot.AxisLeft();
    for (int c = 0; c < FItems->Count(); ++c) {
        const TCompareItem& item = FItems->GetItem(c);
        if (!item.IsData() || !item.ModelPeriods || !item.Cal) continue;
        canvas.pen().Style = PenStyle::Solid;
        canvas.pen().Width = PenWidth(plot);
        canvas.pen().Color = plot.ProcessColor(item.LineColor);
        // The display start in the farm's own years.
        double start = static_cast<double>(cal->Display()->StartDateInt());
        if (FIsFarms && item.Cal->OffsetYears() != 0)
            start = IncMonth(start, 12 * item.Cal->OffsetYears());
        // Days from the display start to the start of the farm's run; a run that begins 31 days
        // before the display gives -31.
        float x = static_cast<float>(item.Cal->Run()->StartDateInt() - std::floor(start));
        TModelPeriodList& list = *item.ModelPeriods;
        for (int i = 0; i < list.Count(); ++i) {
            const TModelPeriod& period = *list.GetPeriod(i);
            const TPastureData& pasture = period.Data().Pasture();
            const int x1 = bottom.Position(x);
            const int y1 = left.Position(pasture.StartCover());
            if (i == 0)
                canvas.moveTo(x1, y1);
            else
                canvas.lineTo(x1, y1);
            // The next period starts at the x where this one ends. If this one finishes at 2300
            // and the next starts at 2250, the line drops upright between the two.
            x += static_cast<float>(period.Days());
            canvas.lineTo(bottom.Position(x), left.Position(pasture.FinishCover()));
        }
    }
    canvas.pen().Width = 1;
}

}  // namespace verdane
