#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>

namespace verdane {

// Where a dated measurement came from: this program or one of two outside farm-data systems.
// Stored as one byte.
enum class TEventSource : std::uint8_t { esVerdane = 0, esCRS = 1, esFarmIQ = 2 };

// The identity of an imported event. The class operations here give the colours that mark
// imported data by source; the stored identity itself belongs to the cover events.
class TImportEventID {
public:
    // The button face for a source outside the three.
    static TColor ColorBySource(TEventSource source);
    static TColor TextColorBySource(TEventSource source);
};

}  // namespace verdane
