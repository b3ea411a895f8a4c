/*
 * Binds the colostrum report view to its widget by registering the pair during static
 * initialisation; display itself is left to the report base class.
 */
#include "screens/20-dairy/qt/FrameColostrumReportWidget.h"

#include "screens/20-dairy/FrameColostrumReport.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameColostrumReportWidget =
    RegisterFrameWidget<FrameColostrumReportWidget>(TFrameColostrumReport::Class());

}  // namespace

FrameColostrumReportWidget::FrameColostrumReportWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {}

FrameColostrumReportWidget::~FrameColostrumReportWidget() = default;

// The downcast is unchecked and holds only because of the constructor's precondition.
TFrameColostrumReport& FrameColostrumReportWidget::ColostrumReport() const {
    return static_cast<TFrameColostrumReport&>(View());
}

}  // namespace verdane
