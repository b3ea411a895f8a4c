/*
 * Keeps confirmation handlers as a chain, newest in g_current, and puts a question to that newest
 * one on the interface thread. Each destructor puts back the handler its constructor found, so
 * handlers have to end in reverse order of creation.
 */
#include "farm/Question.h"

#include "platform/rtl/InterfaceThread.h"

#include <utility>

namespace verdane {

namespace {
QuestionHandler* g_current = nullptr;
}  // namespace

QuestionHandler::QuestionHandler(Ask ask) : m_ask(std::move(ask)), m_previous(g_current) {
    g_current = this;
}

QuestionHandler::~QuestionHandler() {
    g_current = m_previous;
}

bool QuestionHandler::Confirm(const std::string& text) {
    // A worker thread waits for the interface thread's answer.
    if (!OnInterfaceThread()) {
        bool answer = true;
        // The lambda borrows this frame's locals, so the call must not return before it has run.
        RunOnInterfaceThread([&answer, &text] { answer = Confirm(text); }, true);
        return answer;
    }
    if (g_current && g_current->m_ask) return g_current->m_ask(text);
    return true;
}

}  // namespace verdane
