/*
 * Registers the report widget for the TFrameCompareSD view and gives typed access to that view;
 * the rest comes from SuppReportWidget.
 */
#include "screens/24-production/qt/FrameCompareSDWidget.h"

#include "screens/24-production/FrameCompareSD.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& compareSDWidget =
    RegisterFrameWidget<FrameCompareSDWidget>(TFrameCompareSD::Class());

}  // namespace

FrameCompareSDWidget::FrameCompareSDWidget(HeldView view, QWidget* parent)
    : SuppReportWidget(std::move(view), parent) {}

FrameCompareSDWidget::~FrameCompareSDWidget() = default;

TFrameCompareSD& FrameCompareSDWidget::Page() const {
    // Unchecked cast: the registration above pairs this widget with that view class.
    return static_cast<TFrameCompareSD&>(View());
}

}  // namespace verdane
