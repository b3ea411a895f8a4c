/*
 * Keeps the source in force in one shared pointer; a scope replaces it and later restores the one
 * it found, so nested scopes must end in reverse order.
 */
#include "land/PastureHistorySource.h"

namespace verdane {

namespace {
PastureHistorySource* registeredHistorySource = nullptr;
}

PastureHistorySource* RegisteredPastureHistorySource() {
    return registeredHistorySource;
}

PastureHistorySourceScope::PastureHistorySourceScope(PastureHistorySource& source)
    : m_previous(registeredHistorySource) {
    registeredHistorySource = &source;
}

PastureHistorySourceScope::~PastureHistorySourceScope() {
    registeredHistorySource = m_previous;
}

}  // namespace verdane
