/*
 * Chooses the Qt widget for a shell view by the view's class. Registrations fill one shared map
 * from class name to factory, and the two Make functions search it from the view's class up
 * through its Base chain. RegisterFrameWidget adds a lasting entry, while a
 * FrameWidgetRegistration replaces one for its own lifetime.
 */
#include "shell/qt/FrameWidgetRegistry.h"

#include "platform/rtl/Error.h"
#include "shell/FrameContainer.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameList.h"
#include "shell/FrameProperties.h"
#include "shell/FrameReport.h"
#include "shell/qt/FrameContainerWidget.h"
#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameListWidget.h"
#include "shell/qt/FramePropertiesWidget.h"
#include "shell/qt/FrameReportWidget.h"

#include <map>

namespace verdane {

namespace {

// A class's widget factory, with the class it was registered for.
struct FrameWidgetEntry {
    // Not owned; the class record must outlive the entry.
    const TFrameDisplayClass* ViewClass = nullptr;
    FrameWidgetFactory Factory;
};

// Starts with the widgets of the shell's own view bases.
std::map<std::string, FrameWidgetEntry, std::less<>>& frameWidgetFactories() {
    // Built on the first call, so registrations made during static initialisation find it ready in
    // whatever order they run.
    static std::map<std::string, FrameWidgetEntry, std::less<>> factories = [] {
        std::map<std::string, FrameWidgetEntry, std::less<>> bases;
        for (FrameWidgetEntry entry : {
                 FrameWidgetEntry{&TFrameContainer::Class(),
                                  FrameWidgetFactoryOf<FrameContainerWidget>()},
                 FrameWidgetEntry{&TFrameList::Class(), FrameWidgetFactoryOf<FrameListWidget>()},
                 FrameWidgetEntry{&TFrameProperties::Class(),
                                  FrameWidgetFactoryOf<FramePropertiesWidget>()},
                 FrameWidgetEntry{&TFrameReport::Class(),
                                  FrameWidgetFactoryOf<FrameReportWidget>()},
             })
            bases.emplace(entry.ViewClass->ClassName, std::move(entry));
        return bases;
    }();
    return factories;
}

}  // namespace

// Refuses a name already present, including the four the map starts with, and leaves the earlier
// entry in place.
const TFrameDisplayClass& RegisterFrameWidget(const TFrameDisplayClass& viewClass,
                                              FrameWidgetFactory factory) {
    const auto [slot, isNew] = frameWidgetFactories().try_emplace(
        viewClass.ClassName, FrameWidgetEntry{&viewClass, std::move(factory)});
    if (!isNew) throw Error("A second widget is registered for " + viewClass.ClassName + ".");
    return viewClass;
}

// Lists the classes in order of name, as the map keeps them.
std::vector<const TFrameDisplayClass*> RegisteredFrameWidgetClasses() {
    std::vector<const TFrameDisplayClass*> list;
    for (const auto& [name, entry] : frameWidgetFactories()) list.push_back(entry.ViewClass);
    return list;
}

FrameWidgetRegistration::FrameWidgetRegistration(const TFrameDisplayClass& viewClass,
                                                 FrameWidgetFactory factory)
    : m_className(viewClass.ClassName) {
    // Creates an empty entry when the name is new, so an empty m_previous later means there was
    // nothing to restore.
    FrameWidgetEntry& slot = frameWidgetFactories()[m_className];
    m_previousClass = slot.ViewClass;
    m_previous = std::move(slot.Factory);
    slot = {&viewClass, std::move(factory)};
}

// Overlapping registrations for one class must end in reverse order, since each puts back what it
// found.
FrameWidgetRegistration::~FrameWidgetRegistration() {
    auto& factories = frameWidgetFactories();
    if (m_previous)
        factories[m_className] = {m_previousClass, std::move(m_previous)};
    else
        factories.erase(m_className);
}

namespace {

FrameDisplayWidget* makeWidgetFor(const TFrameDisplayClass& viewClass, HeldView view,
                                  QWidget* parent) {
    const auto& factories = frameWidgetFactories();
    FrameDisplayWidget* widget = nullptr;
    // The nearest registered ancestor wins: a class without an entry whose Base is TFrameList gets
    // a FrameListWidget. A factory must return a widget, because the view has already been moved
    // into it.
    for (const TFrameDisplayClass* c = &viewClass; c != nullptr && widget == nullptr; c = c->Base) {
        const auto found = factories.find(c->ClassName);
        if (found != factories.end() && found->second.Factory)
            widget = found->second.Factory(std::move(view), parent);
    }
    if (widget == nullptr) widget = new FrameDisplayWidget(std::move(view), parent);
    // Runs once the widget is fully constructed, for the plain fallback as well.
    widget->Loaded();
    return widget;
}

}  // namespace

FrameDisplayWidget* MakeFrameWidget(std::unique_ptr<TFrameDisplay> view, QWidget* parent) {
    // Read before the call, because the move could otherwise empty view first; view must not be
    // null.
    const TFrameDisplayClass& viewClass = view->ClassType();
    return makeWidgetFor(viewClass, std::move(view), parent);
}

// The caller keeps ownership of the view.
FrameDisplayWidget* MakeBorrowingFrameWidget(TFrameDisplay& view, QWidget* parent) {
    return makeWidgetFor(view.ClassType(), HeldView::Borrowed(view), parent);
}

}  // namespace verdane
