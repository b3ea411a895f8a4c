#include "platform/notify/WaitCursor.h"

#include <utility>

namespace verdane {

namespace {

WaitCursorHandler* g_current = nullptr;
int g_depth = 0;

}  // namespace

WaitCursorHandler::WaitCursorHandler(Show show) : m_show(std::move(show)), m_previous(g_current) {
    g_current = this;
}

WaitCursorHandler::~WaitCursorHandler() {
    g_current = m_previous;
}

void WaitCursorHandler::ShowBusy(bool busy) {
    if (g_current != nullptr && g_current->m_show) g_current->m_show(busy);
}

WaitCursor::WaitCursor() {
    if (g_depth++ == 0) WaitCursorHandler::ShowBusy(true);
}

WaitCursor::~WaitCursor() {
    if (--g_depth == 0) WaitCursorHandler::ShowBusy(false);
}

}  // namespace verdane
