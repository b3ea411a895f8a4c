/*
 * Maps the source of an event to a colour and a text colour, with defaults for other values.
 */
#include "Common/ImportEventID.h"

namespace verdane {

TColor TImportEventID::ColorBySource(TEventSource source) {
    switch (source) {
        case TEventSource::esVerdane:
            return 0xE0E0E0;
        case TEventSource::esCRS:
            return 0x92C9C9;
        case TEventSource::esFarmIQ:
            return 0xA18401;
    }
    // Reached by a byte outside the enumerators.
    return clBtnFace;
}

TColor TImportEventID::TextColorBySource(TEventSource source) {
    return source == TEventSource::esFarmIQ ? 0xDDDDDD : clBlack;
}

}  // namespace verdane
