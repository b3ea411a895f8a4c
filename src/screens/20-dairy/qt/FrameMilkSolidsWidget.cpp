/*
 * Makes one widget class serve two plot report pages, with its two sub-buttons captioned from the
 * grid of the page it was given.
 */
#include "screens/20-dairy/qt/FrameMilkSolidsWidget.h"

#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"
#include "grid/cFairReport.h"
#include "screens/20-dairy/FrameMilkSolids.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameMilkSolidsWidget =
    RegisterFrameWidget<FrameMilkSolidsWidget>(TFrameMilkSolids::Class());
[[maybe_unused]] const TFrameDisplayClass& frameCompareMilkWidget =
    RegisterFrameWidget<FrameMilkSolidsWidget>(TFrameCompareMilk::Class());

}  // namespace

FrameMilkSolidsWidget::FrameMilkSolidsWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    RAdudIvaruv& grid = MilkSolids().FairReport();
    // Group 0 names the plot button and group 1 the table button, so the page's grid must already
    // hold both groups when its widget is built.
    btnPlot().Button().SetCaption(grid.GetGroups(0).Caption);
    btnTable().Button().SetCaption(grid.GetGroups(1).Caption);
}

FrameMilkSolidsWidget::~FrameMilkSolidsWidget() = default;

// The unchecked cast goes to the base class that both registered page types share.
TFramePlotReport& FrameMilkSolidsWidget::MilkSolids() const {
    return static_cast<TFramePlotReport&>(View());
}

}  // namespace verdane
