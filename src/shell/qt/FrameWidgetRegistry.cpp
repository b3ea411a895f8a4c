#include "shell/qt/FrameWidgetRegistry.h"

#include "shell/FrameDisplay.h"
#include "shell/qt/FrameContainerWidget.h"
#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameListWidget.h"
#include "shell/qt/FramePropertiesWidget.h"
#include "shell/qt/FrameReportWidget.h"

#include <map>

namespace verdane {

namespace {

template <class Widget>
FrameWidgetFactory widgetFactory() {
    return [](HeldView view, QWidget* parent) -> FrameDisplayWidget* {
        return new Widget(std::move(view), parent);
    };
}

// Starts with the widgets of the shell's own view bases.
std::map<std::string, FrameWidgetFactory>& frameWidgetFactories() {
    static std::map<std::string, FrameWidgetFactory> factories{
        {"TFrameContainer", widgetFactory<FrameContainerWidget>()},
        {"TFrameList", widgetFactory<FrameListWidget>()},
        {"TFrameProperties", widgetFactory<FramePropertiesWidget>()},
        {"TFrameReport", widgetFactory<FrameReportWidget>()},
    };
    return factories;
}

}  // namespace

FrameWidgetRegistration::FrameWidgetRegistration(std::string className,
                                                 FrameWidgetFactory factory)
    : m_className(std::move(className)) {
    FrameWidgetFactory& slot = frameWidgetFactories()[m_className];
    m_previous = std::move(slot);
    slot = std::move(factory);
}

FrameWidgetRegistration::~FrameWidgetRegistration() {
    auto& factories = frameWidgetFactories();
    if (m_previous)
        factories[m_className] = std::move(m_previous);
    else
        factories.erase(m_className);
}

namespace {

FrameDisplayWidget* makeWidgetFor(const TFrameDisplayClass& viewClass, HeldView view,
                                  QWidget* parent) {
    const auto& factories = frameWidgetFactories();
    FrameDisplayWidget* widget = nullptr;
    for (const TFrameDisplayClass* c = &viewClass; c != nullptr && widget == nullptr;
         c = c->Base) {
        const auto found = factories.find(c->ClassName);
        if (found != factories.end() && found->second)
            widget = found->second(std::move(view), parent);
    }
    if (widget == nullptr) widget = new FrameDisplayWidget(std::move(view), parent);
    widget->Loaded();
    return widget;
}

}  // namespace

FrameDisplayWidget* MakeFrameWidget(std::unique_ptr<TFrameDisplay> view, QWidget* parent) {
    const TFrameDisplayClass& viewClass = view->ClassType();
    return makeWidgetFor(viewClass, std::move(view), parent);
}

FrameDisplayWidget* MakeBorrowingFrameWidget(TFrameDisplay& view, QWidget* parent) {
    return makeWidgetFor(view.ClassType(), HeldView::Borrowed(view), parent);
}

}  // namespace verdane
