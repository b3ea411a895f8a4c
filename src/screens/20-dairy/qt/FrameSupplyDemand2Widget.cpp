/*
 * Ties the supply and demand page to its widget, leaving all construction to the base class.
 */
#include "screens/20-dairy/qt/FrameSupplyDemand2Widget.h"

#include "screens/20-dairy/FrameSupplyDemand2.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& supplyDemandWidget =
    RegisterFrameWidget<FrameSupplyDemand2Widget>(TFrameSupplyDemand2::Class());

}  // namespace

FrameSupplyDemand2Widget::FrameSupplyDemand2Widget(HeldView view, QWidget* parent)
    : SuppReportWidget(std::move(view), parent) {}

FrameSupplyDemand2Widget::~FrameSupplyDemand2Widget() = default;

// The cast is unchecked and relies on the registration above, which pairs this widget with
// TFrameSupplyDemand2 views.
TFrameSupplyDemand2& FrameSupplyDemand2Widget::Page() const {
    return static_cast<TFrameSupplyDemand2&>(View());
}

}  // namespace verdane
