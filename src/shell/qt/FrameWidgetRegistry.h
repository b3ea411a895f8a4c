#pragma once

#include "shell/qt/ViewFrameWidget.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class FrameDisplayWidget;
class TFrameDisplay;

struct TFrameDisplayClass;

// Makes the widget of a view of one class, holding the view as given.
using FrameWidgetFactory = std::function<FrameDisplayWidget*(HeldView view, QWidget* parent)>;

template <class Widget>
FrameWidgetFactory FrameWidgetFactoryOf() {
    return [](HeldView view, QWidget* parent) -> FrameDisplayWidget* {
        return new Widget(std::move(view), parent);
    };
}

// Registers the widget of a view class for the program's lifetime, from a static initialiser of
// the screen's qt/ half:
//   [[maybe_unused]] const TFrameDisplayClass& frameDairyWidget =
//       RegisterFrameWidget<FrameDairyWidget>(TFrameDairy::Class());
// A class that has a widget already raises Error.
const TFrameDisplayClass& RegisterFrameWidget(const TFrameDisplayClass& viewClass,
                                              FrameWidgetFactory factory);
template <class Widget>
const TFrameDisplayClass& RegisterFrameWidget(const TFrameDisplayClass& viewClass) {
    return RegisterFrameWidget(viewClass, FrameWidgetFactoryOf<Widget>());
}
// The classes that have a widget of their own, by name.
std::vector<const TFrameDisplayClass*> RegisteredFrameWidgetClasses();

// Registers the widget of a view class for a scope (tests); it puts back the one it replaced when
// it ends.
class FrameWidgetRegistration {
public:
    FrameWidgetRegistration(const TFrameDisplayClass& viewClass, FrameWidgetFactory factory);
    ~FrameWidgetRegistration();
    FrameWidgetRegistration(const FrameWidgetRegistration&) = delete;
    FrameWidgetRegistration& operator=(const FrameWidgetRegistration&) = delete;

private:
    std::string m_className;
    const TFrameDisplayClass* m_previousClass = nullptr;
    FrameWidgetFactory m_previous;
};

// The widget of a view: the one registered for its class, else for the nearest base class that
// has one, else the report view's own for report views and the display view's own for the
// others; then Loaded, once the widget has made its controls.
FrameDisplayWidget* MakeFrameWidget(std::unique_ptr<TFrameDisplay> view, QWidget* parent = nullptr);
// The same for a view held elsewhere, which must outlive the widget.
FrameDisplayWidget* MakeBorrowingFrameWidget(TFrameDisplay& view, QWidget* parent = nullptr);

}  // namespace verdane
