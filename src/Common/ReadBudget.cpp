#include "Common/ReadBudget.h"

#include "platform/rtl/Error.h"

namespace verdane {

namespace {

bool g_isReading = false;
std::int64_t g_objectsLeft = 0;
std::int64_t g_objectsMade = 0;

}  // namespace

ReadBudgetGuard::ReadBudgetGuard(std::size_t bytes) : m_isOutermost(!g_isReading) {
    if (!m_isOutermost) return;
    g_isReading = true;
    g_objectsMade = 0;
    g_objectsLeft = BaseObjects + ObjectsPerByte * static_cast<std::int64_t>(bytes);
}

ReadBudgetGuard::~ReadBudgetGuard() {
    if (!m_isOutermost) return;
    g_isReading = false;
    g_objectsLeft = 0;
    g_objectsMade = 0;
}

void ChargeReadObject() {
    if (!g_isReading) return;
    ++g_objectsMade;
    if (--g_objectsLeft < 0) throw FileError("The file holds more than its size allows");
}

std::int64_t ReadObjectsMade() {
    return g_objectsMade;
}

}  // namespace verdane
