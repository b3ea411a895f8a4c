/*
 * Forwards a task's start, steps and end to the progress handler registered last, skipping any
 * function left empty. Handlers stack through m_previous and must end in reverse order.
 */
#include "platform/notify/PleaseWait.h"

#include <utility>

namespace verdane {

namespace {

PleaseWaitHandler* g_current = nullptr;

}  // namespace

PleaseWaitHandler::PleaseWaitHandler(Show show, Step step, Close close)
    : m_show(std::move(show)),
      m_step(std::move(step)),
      m_close(std::move(close)),
      m_previous(g_current) {
    g_current = this;
}

PleaseWaitHandler::~PleaseWaitHandler() {
    g_current = m_previous;
}

PleaseWait::PleaseWait(const std::string& message, int progressMax) {
    // The handler is looked up afresh on each call, not remembered by the task.
    if (g_current != nullptr && g_current->m_show) g_current->m_show(message, progressMax);
}

PleaseWait::~PleaseWait() {
    if (g_current != nullptr && g_current->m_close) g_current->m_close();
}

void PleaseWait::SetProgress(int progress) {
    if (g_current != nullptr && g_current->m_step) g_current->m_step(progress);
}

}  // namespace verdane
