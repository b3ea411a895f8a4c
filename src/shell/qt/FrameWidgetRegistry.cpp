#include "shell/qt/FrameWidgetRegistry.h"

#include "shell/FrameDisplay.h"
#include "shell/FrameReport.h"
#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameReportWidget.h"

#include <map>

namespace verdane {

namespace {

std::map<std::string, FrameWidgetFactory>& frameWidgetFactories() {
    static std::map<std::string, FrameWidgetFactory> factories;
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

FrameDisplayWidget* MakeFrameWidget(std::unique_ptr<TFrameDisplay> view, QWidget* parent) {
    const auto& factories = frameWidgetFactories();
    FrameDisplayWidget* widget = nullptr;
    for (const TFrameDisplayClass* c = &view->ClassType(); c != nullptr && widget == nullptr;
         c = c->Base) {
        const auto found = factories.find(c->ClassName);
        if (found != factories.end() && found->second)
            widget = found->second(std::move(view), parent);
    }
    if (widget == nullptr) {
        if (view->ClassType().InheritsFrom(TFrameReport::Class()))
            widget = new FrameReportWidget(std::move(view), parent);
        else
            widget = new FrameDisplayWidget(std::move(view), parent);
    }
    widget->Loaded();
    return widget;
}

}  // namespace verdane
