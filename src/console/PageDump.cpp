/*
 * Keeps the process's single page writer pointer in a function-local static, which the getter
 * reads and the setter exchanges through one shared accessor.
 */
#include "console/PageDump.h"

namespace verdane {

namespace {

TPageDumpWriter*& registeredPageDumpWriter() {
    static TPageDumpWriter* writer = nullptr;
    return writer;
}

}  // namespace

TPageDumpWriter* PageDumpWriter() {
    return registeredPageDumpWriter();
}

TPageDumpWriter* SetPageDumpWriter(TPageDumpWriter* writer) {
    TPageDumpWriter* previous = registeredPageDumpWriter();
    registeredPageDumpWriter() = writer;
    return previous;
}

}  // namespace verdane
