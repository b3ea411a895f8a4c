/*
 * Registers the widget for the demand comparison view during static initialisation and otherwise
 * leaves the work to its base class.
 */
#include "screens/20-dairy/qt/FrameCompareDemandWidget.h"

#include "screens/20-dairy/FrameCompareDemand.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& compareDemandWidget =
    RegisterFrameWidget<FrameCompareDemandWidget>(TFrameCompareDemand::Class());

}  // namespace

FrameCompareDemandWidget::FrameCompareDemandWidget(HeldView view, QWidget* parent)
    : SuppReportWidget(std::move(view), parent) {}

FrameCompareDemandWidget::~FrameCompareDemandWidget() = default;

// Unchecked downcast: the view given to the constructor must be a TFrameCompareDemand.
TFrameCompareDemand& FrameCompareDemandWidget::Page() const {
    return static_cast<TFrameCompareDemand&>(View());
}

}  // namespace verdane
