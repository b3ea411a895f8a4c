/*
 * Writes the records' covers on the day of the opener's cover point, which also supplies the date
 * shown.
 */
#include "meters/FCoverCDAX.h"

#include "land/CoverLog.h"

namespace verdane::meters {

TfrmCoverCDax::TfrmCoverCDax()
    : MeterImportForm("CX", "Turn the Pasture Meter on, and click \"Go\"...", ReadOnlyDateColor) {
    setDateReadOnly(true, ReadOnlyDateColor);
}

void TfrmCoverCDax::SetEvent(TCoverPoint* event) {
    FEvent = event;
    setDate(coverDate());
}

void TfrmCoverCDax::FormShow() {
    MeterImportForm::FormShow();
    // Set after the base call, so the event's current date has the last word; 0 without an event.
    setDate(coverDate());
}

std::int32_t TfrmCoverCDax::coverDate() const {
    return FEvent ? FEvent->Date() : 0;
}

void TfrmCoverCDax::writeCovers() {
    writeRecordCovers(coverDate());
}

}  // namespace verdane::meters
