/*
 * Binds SuppReportWidget to the TFrameIntake2 view and adds nothing but typed access to it.
 */
#include "screens/20-dairy/qt/FrameIntake2Widget.h"

#include "screens/20-dairy/FrameIntake2.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& intakeWidget =
    RegisterFrameWidget<FrameIntake2Widget>(TFrameIntake2::Class());

}  // namespace

FrameIntake2Widget::FrameIntake2Widget(HeldView view, QWidget* parent)
    : SuppReportWidget(std::move(view), parent) {}

FrameIntake2Widget::~FrameIntake2Widget() = default;

// Unchecked cast; a view of another type must not be passed to the constructor.
TFrameIntake2& FrameIntake2Widget::Page() const {
    return static_cast<TFrameIntake2&>(View());
}

}  // namespace verdane
