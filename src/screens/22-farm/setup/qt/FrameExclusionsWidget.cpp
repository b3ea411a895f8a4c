/*
 * Shows a report-exclusion grid as the whole content of a properties panel. One widget class
 * serves two screens: each factory passes its own function for finding the grid, so the
 * constructor needs no knowledge of the concrete view.
 */
#include "screens/22-farm/setup/qt/FrameExclusionsWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "screens/22-farm/setup/FrameEnterpriseExclusions.h"
#include "screens/22-farm/setup/FrameFarmExclusions.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

// The unchecked cast relies on the registration below, which pairs MakeFarm, and so this function,
// with the farm screen's class.
RAdudIvaruv& farmExclusionsGrid(TViewFrame& view) {
    return static_cast<TFrameFarmExclusions&>(view).rptExclusions();
}

RAdudIvaruv& enterpriseExclusionsGrid(TViewFrame& view) {
    return static_cast<TFrameEnterpriseExclusions&>(view).rptExclusions();
}

// The reference exists for its initialiser, which registers the factory during static
// initialisation; nothing here reads it.
[[maybe_unused]] const TFrameDisplayClass& frameFarmExclusionsWidget =
    RegisterFrameWidget(TFrameFarmExclusions::Class(), &FrameExclusionsWidget::MakeFarm);
[[maybe_unused]] const TFrameDisplayClass& frameEnterpriseExclusionsWidget = RegisterFrameWidget(
    TFrameEnterpriseExclusions::Class(), &FrameExclusionsWidget::MakeEnterprise);

}  // namespace

FrameExclusionsWidget::FrameExclusionsWidget(HeldView view,
                                             RAdudIvaruv& (*gridOf)(TViewFrame& view),
                                             QWidget* parent)
    : FramePropertiesWidget(std::move(view), parent) {
    auto* layout = new ControlAlignLayout(&PanelFrame1());
    // Uses View() because the parameter was moved into the base and no longer holds the view.
    m_grid = new ReportGridWidget(gridOf(View()), &PanelFrame1());
    layout->addWidget(m_grid);
    layout->setAlign(m_grid, PanelAlign::Client);
}

FrameDisplayWidget* FrameExclusionsWidget::MakeFarm(HeldView view, QWidget* parent) {
    return new FrameExclusionsWidget(std::move(view), &farmExclusionsGrid, parent);
}

FrameDisplayWidget* FrameExclusionsWidget::MakeEnterprise(HeldView view, QWidget* parent) {
    return new FrameExclusionsWidget(std::move(view), &enterpriseExclusionsGrid, parent);
}

}  // namespace verdane
