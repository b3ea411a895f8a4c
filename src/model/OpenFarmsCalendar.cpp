/*
 * Keeps one process-wide calendar pointer as a stack linked through the registering objects, which
 * must therefore end in reverse order.
 */
#include "model/OpenFarmsCalendar.h"

namespace verdane {

namespace {
TCalendar* registered = nullptr;
}  // namespace

OpenFarmsCalendar::OpenFarmsCalendar(TCalendar& calendar) : m_previous(registered) {
    registered = &calendar;
}

OpenFarmsCalendar::~OpenFarmsCalendar() {
    registered = m_previous;
}

TCalendar* OpenFarmsCalendar::Current() {
    return registered;
}

}  // namespace verdane
