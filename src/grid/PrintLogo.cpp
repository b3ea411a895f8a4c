/*
 * Keeps one process-wide logo pointer; each registration remembers the one before, so nested
 * registrations must end in reverse order.
 */
#include "grid/PrintLogo.h"

namespace verdane {

namespace {

const Bitmap* g_printLogo = nullptr;

}  // namespace

const Bitmap* PrintLogo() {
    return g_printLogo;
}

PrintLogoRegistration::PrintLogoRegistration(const Bitmap& ALogo) : m_previous(g_printLogo) {
    g_printLogo = &ALogo;
}

PrintLogoRegistration::~PrintLogoRegistration() {
    g_printLogo = m_previous;
}

}  // namespace verdane
