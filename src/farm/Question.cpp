#include "farm/Question.h"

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
    if (g_current && g_current->m_ask) return g_current->m_ask(text);
    return true;
}

}  // namespace verdane
