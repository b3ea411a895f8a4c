/*
 * Tells the registered handler when the outermost busy scope begins and ends. Guards share one
 * depth count, which only the interface thread touches.
 */
#include "platform/notify/WaitCursor.h"

#include "platform/rtl/InterfaceThread.h"

#include <utility>

namespace verdane {

namespace {

WaitCursorHandler* g_waitHandler = nullptr;
int g_waitDepth = 0;

}  // namespace

WaitCursorHandler::WaitCursorHandler(Show show)
    : m_show(std::move(show)), m_previous(g_waitHandler) {
    g_waitHandler = this;
}

WaitCursorHandler::~WaitCursorHandler() {
    g_waitHandler = m_previous;
}

void WaitCursorHandler::ShowBusy(bool busy) {
    if (g_waitHandler != nullptr && g_waitHandler->m_show) g_waitHandler->m_show(busy);
}

// Off the interface thread (a worker's model run) the cursor is left alone.
WaitCursor::WaitCursor() : m_shown(OnInterfaceThread()) {
    // Two nested guards take the depth 0, 1, 2 and back to 0; the handler is called at the first
    // and last step only. m_shown keeps both ends in agreement.
    if (m_shown && g_waitDepth++ == 0) WaitCursorHandler::ShowBusy(true);
}

WaitCursor::~WaitCursor() {
    if (m_shown && --g_waitDepth == 0) WaitCursorHandler::ShowBusy(false);
}

}  // namespace verdane
