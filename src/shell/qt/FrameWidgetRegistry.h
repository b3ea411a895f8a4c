#pragma once

#include "shell/qt/ViewFrameWidget.h"

#include <functional>
#include <memory>
#include <string>

namespace verdane {

class FrameDisplayWidget;
class TFrameDisplay;

// Makes the widget of a view of one class, holding the view as given.
using FrameWidgetFactory = std::function<FrameDisplayWidget*(HeldView view, QWidget* parent)>;

// Registers the widget of the view class of that name for a scope (a screen library's lifetime,
// or a test); a registration puts back the one it replaced when it ends.
class FrameWidgetRegistration {
public:
    FrameWidgetRegistration(std::string className, FrameWidgetFactory factory);
    ~FrameWidgetRegistration();
    FrameWidgetRegistration(const FrameWidgetRegistration&) = delete;
    FrameWidgetRegistration& operator=(const FrameWidgetRegistration&) = delete;

private:
    std::string m_className;
    FrameWidgetFactory m_previous;
};

// The widget of a view: the one registered for its class, else for the nearest base class that
// has one, else the report view's own for report views and the display view's own for the
// others; then Loaded, once the widget has made its controls.
FrameDisplayWidget* MakeFrameWidget(std::unique_ptr<TFrameDisplay> view, QWidget* parent = nullptr);
// The same for a view held elsewhere, which must outlive the widget.
FrameDisplayWidget* MakeBorrowingFrameWidget(TFrameDisplay& view, QWidget* parent = nullptr);

}  // namespace verdane
