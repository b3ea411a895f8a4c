#include "Common/ReadBudget.h"

#include "platform/rtl/Error.h"

namespace verdane {

using detail::g_readBudgetActive;
using detail::g_readObjectsLeft;
using detail::g_readObjectsMade;

ReadBudgetGuard::ReadBudgetGuard(std::size_t bytes) : m_isOutermost(!g_readBudgetActive) {
    if (!m_isOutermost) return;
    g_readBudgetActive = true;
    g_readObjectsMade = 0;
    g_readObjectsLeft = BaseObjects + ObjectsPerByte * static_cast<std::int64_t>(bytes);
}

ReadBudgetGuard::~ReadBudgetGuard() {
    if (!m_isOutermost) return;
    g_readBudgetActive = false;
    g_readObjectsLeft = 0;
    g_readObjectsMade = 0;
}

void detail::ReadBudgetExceeded() {
    throw FileError("The file holds more than its size allows");
}

std::int64_t ReadObjectsMade() {
    return g_readObjectsMade;
}

}  // namespace verdane
