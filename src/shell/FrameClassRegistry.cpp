#include "shell/FrameClassRegistry.h"

#include "platform/rtl/Error.h"

#include <map>

namespace verdane {

namespace {

// Made on first use, so that registrations from static initialisers of any library find it.
std::map<std::string, const TFrameDisplayClass*, std::less<>>& registeredFrameClasses() {
    static std::map<std::string, const TFrameDisplayClass*, std::less<>> classes;
    return classes;
}

}  // namespace

const TFrameDisplayClass& RegisterFrameDisplayClass(const TFrameDisplayClass& viewClass) {
    const auto [slot, isNew] =
        registeredFrameClasses().try_emplace(viewClass.ClassName, &viewClass);
    if (!isNew && slot->second != &viewClass)
        throw Error("A second view class is named " + viewClass.ClassName + ".");
    return viewClass;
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
