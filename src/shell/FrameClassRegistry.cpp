#include "shell/FrameClassRegistry.h"

#include "platform/rtl/Error.h"

#include <map>

namespace verdane {

namespace {

using ClassMap = std::map<std::string, const TFrameDisplayClass*, std::less<>>;

// Made on first use, so that registrations from static initialisers of any library find it.
ClassMap& classMap() {
    static ClassMap classes;
    return classes;
}

std::vector<frame_class_detail::Declarer>& noted() {
    static std::vector<frame_class_detail::Declarer> declarers;
    return declarers;
}

// The classes, every declarer noted so far run first. A declarer registers through
// RegisterFrameDisplayClass, which comes here again: the list is taken before any runs.
ClassMap& registeredFrameClasses() {
    while (!noted().empty()) {
        const std::vector<frame_class_detail::Declarer> declarers = std::move(noted());
        noted().clear();
        for (const frame_class_detail::Declarer declare : declarers) declare();
    }
    return classMap();
}

}  // namespace

bool frame_class_detail::NoteDeclarer(Declarer declarer) {
    noted().push_back(declarer);
    return true;
}

const TFrameDisplayClass& frame_class_detail::RegisterDeclared(
    const TFrameDisplayClass& viewClass) {
    const auto [slot, isNew] = classMap().try_emplace(viewClass.ClassName, &viewClass);
    if (!isNew && slot->second != &viewClass)
        throw Error("A second view class is named " + viewClass.ClassName + ".");
    return viewClass;
}

const TFrameDisplayClass& RegisterFrameDisplayClass(const TFrameDisplayClass& viewClass) {
    // The declared classes first: a name they take is taken.
    registeredFrameClasses();
    return frame_class_detail::RegisterDeclared(viewClass);
}

const TFrameDisplayClass* FindFrameDisplayClass(std::string_view className) {
    const auto& classes = registeredFrameClasses();
    const auto found = classes.find(className);
    return found == classes.end() ? nullptr : found->second;
}

std::vector<const TFrameDisplayClass*> RegisteredFrameDisplayClasses() {
    std::vector<const TFrameDisplayClass*> list;
    for (const auto& [name, viewClass] : registeredFrameClasses()) list.push_back(viewClass);
    return list;
}

FrameDisplayClassRegistration::FrameDisplayClassRegistration(const TFrameDisplayClass& viewClass)
    : m_className(viewClass.ClassName), m_previous(FindFrameDisplayClass(viewClass.ClassName)) {
    registeredFrameClasses()[m_className] = &viewClass;
}

FrameDisplayClassRegistration::~FrameDisplayClassRegistration() {
    auto& classes = registeredFrameClasses();
    if (m_previous)
        classes[m_className] = m_previous;
    else
        classes.erase(m_className);
}

}  // namespace verdane
