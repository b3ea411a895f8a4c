/*
 * Adds one plot frame to the report view and dresses it once in the constructor: greys, axis
 * fonts, grid lines and a 1.618 aspect ratio. After that the code here only keeps the plot's fonts
 * in step with the text size.
 */
#include "shell/FramePlotReport.h"

#include "Common/VerdanePersist.h"
#include "plot/PlotFrame.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

TFramePlotReport::TFramePlotReport() : FPlot(std::make_unique<TPlotFrame>()) {
    TPlotFrame& plot = *FPlot;
    plot.SetColorBackground(static_cast<TColor>(0x00E8E8E8));
    plot.SetColorPlot(clWhite);
    plot.SetColorGrid(static_cast<TColor>(0x00808080));
    for (TPlotAxis* axis :
         {&plot.AxisLeft(), &plot.AxisTop(), &plot.AxisRight(), &plot.AxisBottom()})
        axis->InitFonts();
    plot.AxisLeft().SetRotateCaptions(true);
    plot.AxisLeft().SetShowGrid(true);
    plot.AxisBottom().SetShowGrid(true);
    plot.SetAspectRatio(1.618f);
}

TFramePlotReport::~TFramePlotReport() {
    FPlot.reset();
}

const TFrameDisplayClass& TFramePlotReport::Class() {
    return DeclareFrameDisplayClass<TFramePlotReport>("TFramePlotReport", TFrameReport::Class());
}

void TFramePlotReport::RefreshScale() {
    // The argument is a difference, not a size: text going from 8 to 10 passes 2. It is worked out
    // against LastScale as it stands before the inherited call.
    FPlot->ScaleFonts(VerdanePersist().ScreenText() - LastScale());
    TFrameReport::RefreshScale();
}

}  // namespace verdane
