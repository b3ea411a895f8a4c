/*
 * Keeps one process-wide map from event type code to detail class, which scoped registrations
 * write and the lookup reads.
 */
#include "screens/18-herd/events/EventDetailRegistry.h"

#include <map>

namespace verdane {

namespace {

std::map<std::int32_t, const TFrameDisplayClass*>& eventDetailClasses() {
    // Built on first use, so a registration run during static initialization finds it ready.
    static std::map<std::int32_t, const TFrameDisplayClass*> classes;
    return classes;
}

}  // namespace

const TFrameDisplayClass* EventDetailClass(std::int32_t eventType) {
    const auto& classes = eventDetailClasses();
    const auto found = classes.find(eventType);
    return found == classes.end() ? nullptr : found->second;
}

EventDetailRegistration::EventDetailRegistration(std::int32_t eventType,
                                                 const TFrameDisplayClass& detailClass)
    : m_eventType(eventType), m_previous(EventDetailClass(eventType)) {
    // The initializer list has already read the old entry, so overlapping registrations of one
    // type must end in reverse order.
    eventDetailClasses()[eventType] = &detailClass;
}

EventDetailRegistration::~EventDetailRegistration() {
    auto& classes = eventDetailClasses();
    if (m_previous)
        classes[m_eventType] = m_previous;
    else
        classes.erase(m_eventType);
}

}  // namespace verdane
