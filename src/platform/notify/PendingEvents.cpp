#include "platform/notify/PendingEvents.h"

#include <utility>

namespace verdane {

namespace {

PendingEventsHandler* g_pendingEventsHandler = nullptr;

}  // namespace

PendingEventsHandler::PendingEventsHandler(Process process)
    : m_process(std::move(process)), m_previous(g_pendingEventsHandler) {
    g_pendingEventsHandler = this;
}

PendingEventsHandler::~PendingEventsHandler() {
    g_pendingEventsHandler = m_previous;
}

void PendingEventsHandler::ProcessPendingEvents() {
    // Copied first: the handler may end its own registration while it runs.
    if (g_pendingEventsHandler == nullptr || !g_pendingEventsHandler->m_process) return;
    const Process process = g_pendingEventsHandler->m_process;
    process();
}

}  // namespace verdane
