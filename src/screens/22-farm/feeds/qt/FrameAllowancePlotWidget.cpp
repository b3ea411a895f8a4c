/*
 * Replaces the report grid with a plot panel, lets the view set up its axes and paint its points,
 * and repeats the set-up whenever the view asks for a repaint.
 */
#include "screens/22-farm/feeds/qt/FrameAllowancePlotWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/PanelWidget.h"
#include "controls/PlotPanel.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelFrame.h"
#include "plot/PlotFrame.h"
#include "screens/22-farm/feeds/FrameAllowancePlot.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

// Runs at static initialisation and ties this widget class to its view class; the cast in
// AllowancePlot relies on that pairing.
[[maybe_unused]] const TFrameDisplayClass& allowancePlotWidget =
    RegisterFrameWidget<FrameAllowancePlotWidget>(TFrameAllowancePlot::Class());

}  // namespace

FrameAllowancePlotWidget::FrameAllowancePlotWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    PanelFrame().control().SetVisible(false);
    m_plot = new TPlotPanel(&pnlDisplayBack());
    m_plot->setColor(clBtnFace);
    auto* layout = dynamic_cast<ControlAlignLayout*>(pnlDisplayBack().layout());
    if (layout != nullptr) {
        layout->addWidget(m_plot);
        layout->setAlign(m_plot, PanelAlign::Client);
    }
    TFrameAllowancePlot& allowance = AllowancePlot();
    allowance.SetUpPlot(m_plot->Plot());
    m_plot->OnPaint = [this](TPlotPanel& sender, Canvas&, const TRect&) {
        AllowancePlot().PaintPoints(sender.Plot());
    };
    allowance.OnRepaintPlot = [this] {
        AllowancePlot().SetUpPlot(m_plot->Plot());
        m_plot->update();
    };
}

FrameAllowancePlotWidget::~FrameAllowancePlotWidget() {
    // The callback captures this widget, so it is removed here; a view that lives longer would
    // otherwise call into a destroyed object.
    AllowancePlot().OnRepaintPlot = nullptr;
}

TFrameAllowancePlot& FrameAllowancePlotWidget::AllowancePlot() const {
    return static_cast<TFrameAllowancePlot&>(View());
}

}  // namespace verdane
