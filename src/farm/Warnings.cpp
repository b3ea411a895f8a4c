#include "farm/Warnings.h"

#include "platform/rtl/InterfaceThread.h"

#include <utility>

namespace verdane {

namespace {
WarningHandler* g_current = nullptr;
}  // namespace

WarningHandler::WarningHandler(Show show) : m_show(std::move(show)), m_previous(g_current) {
    g_current = this;
}

WarningHandler::~WarningHandler() {
    g_current = m_previous;
}

void WarningHandler::Warn(const std::string& text) {
    // A worker thread's warning is shown by the interface thread; the worker goes on.
    if (!OnInterfaceThread()) {
        RunOnInterfaceThread([text] { Warn(text); }, false);
        return;
    }
    if (g_current && g_current->m_show) g_current->m_show(text);
}

}  // namespace verdane
