/*
 * Passes messages and beeps to the handler registered last, or falls back when there is none.
 * Handlers form a stack through m_previous, with g_current at its top. Each static call first
 * moves itself to the interface thread, so the handler's functions run there.
 */
#include "platform/notify/Notify.h"

#include "platform/rtl/InterfaceThread.h"

#include <iostream>
#include <utility>

namespace verdane {

namespace {

NotifyHandler* g_current = nullptr;

}  // namespace

NotifyHandler::NotifyHandler(ShowMessage showMessage, Beep beep, ShowDetailedMessage showDetailed)
    : m_showMessage(std::move(showMessage)),
      m_beep(std::move(beep)),
      m_showDetailed(std::move(showDetailed)),
      m_previous(g_current) {
    g_current = this;
}

NotifyHandler::~NotifyHandler() {
    // Correct only when handlers end in the reverse order of their creation, as scoped objects do.
    g_current = m_previous;
}

void NotifyHandler::Message(const std::string& text) {
    if (!OnInterfaceThread()) {
        // The text is captured by value, so the queued call does not depend on the caller's
        // string.
        RunOnInterfaceThread([text] { Message(text); }, false);
        return;
    }
    if (g_current != nullptr && g_current->m_showMessage) {
        g_current->m_showMessage(text);
        return;
    }
    std::cerr << text << '\n';
}

void NotifyHandler::MessageWithDetails(const std::string& text, const std::string& details) {
    if (!OnInterfaceThread()) {
        RunOnInterfaceThread([text, details] { MessageWithDetails(text, details); }, false);
        return;
    }
    if (g_current != nullptr && g_current->m_showDetailed) {
        g_current->m_showDetailed(text, details);
        return;
    }
    // Without a detailed form the details are dropped here, whereas stderr below gets both.
    if (g_current != nullptr && g_current->m_showMessage) {
        g_current->m_showMessage(text);
        return;
    }
    std::cerr << text << '\n' << details;
    if (!details.empty() && details.back() != '\n') std::cerr << '\n';
}

void NotifyHandler::MessageBeep() {
    if (!OnInterfaceThread()) {
        RunOnInterfaceThread([] { MessageBeep(); }, false);
        return;
    }
    if (g_current != nullptr && g_current->m_beep) g_current->m_beep();
}

}  // namespace verdane
