#include "shell/FrameClassRegistry.h"

#include "shell/FrameDisplay.h"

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
    registeredFrameClasses()[viewClass.ClassName] = &viewClass;
    return viewClass;
}

const TFrameDisplayClass* FindFrameDisplayClass(std::string_view className) {
    const auto& classes = registeredFrameClasses();
    const auto found = classes.find(className);
    return found == classes.end() ? nullptr : found->second;
}

FrameDisplayClassRegistration::FrameDisplayClassRegistration(const TFrameDisplayClass& viewClass)
    : m_className(viewClass.ClassName), m_previous(FindFrameDisplayClass(viewClass.ClassName)) {
    RegisterFrameDisplayClass(viewClass);
}

FrameDisplayClassRegistration::~FrameDisplayClassRegistration() {
    auto& classes = registeredFrameClasses();
    if (m_previous)
        classes[m_className] = m_previous;
    else
        classes.erase(m_className);
}

}  // namespace verdane
