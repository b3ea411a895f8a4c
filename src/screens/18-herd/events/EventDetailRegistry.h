#pragma once

#include <cstdint>

namespace verdane {

struct TFrameDisplayClass;

// Which detail screen class shows an event of a type code: the event list's detail factory.
// The detail screens' libraries register their classes; a type with none registered shows an
// empty detail area.
const TFrameDisplayClass* EventDetailClass(std::int32_t eventType);

// Registers the class for the type code for a scope (a screen library's lifetime, or a test); the
// class must be derived from TFrameEventProperties and outlive the registration, which puts back
// the one it replaced when it ends.
class EventDetailRegistration {
public:
    EventDetailRegistration(std::int32_t eventType, const TFrameDisplayClass& detailClass);
    ~EventDetailRegistration();
    EventDetailRegistration(const EventDetailRegistration&) = delete;
    EventDetailRegistration& operator=(const EventDetailRegistration&) = delete;

private:
    std::int32_t m_eventType;
    const TFrameDisplayClass* m_previous;
};

}  // namespace verdane
