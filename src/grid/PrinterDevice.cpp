/*
 * Holds one process-wide pointer to the printer in force, which scoped registrations replace and
 * put back.
 */
#include "grid/PrinterDevice.h"

namespace verdane {

namespace {

PrinterDevice* g_printer = nullptr;

}  // namespace

PrinterDevice* CurrentPrinter() {
    return g_printer;
}

PrinterDevice& RequirePrinter() {
    if (g_printer == nullptr) throw PrinterError("No printer is installed.");
    return *g_printer;
}

PrinterRegistration::PrinterRegistration(PrinterDevice& APrinter) : m_previous(g_printer) {
    g_printer = &APrinter;
}

PrinterRegistration::~PrinterRegistration() {
    // Registrations must end in reverse order, or an ended one's printer returns.
    g_printer = m_previous;
}

}  // namespace verdane
