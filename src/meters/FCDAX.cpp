/*
 * Checks a typed day against the plan's cover log, then writes the meter's records on the chosen
 * day and keeps that day's cover point.
 */
#include "meters/FCDAX.h"

#include "farm/Plan.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatDateTime.h"

namespace verdane::meters {

TfrmCDax::TfrmCDax()
    : MeterImportForm("CX", "Turn the Pasture Meter on, and click \"Go\"...", BusyDateColor) {}

void TfrmCDax::SetDate(std::int32_t day) {
    setDate(day);
    tmpDate = day;
}

void TfrmCDax::EnterDate(std::int32_t day) {
    if (DateReadOnly()) return;
    setDate(day);
    edtDateValidate();
}

void TfrmCDax::edtDateValidate() {
    if (FPlan && FPlan->Covers().GetByDate(Date())) {
        NotifyHandler::Message("There is already a cover event on " +
                               FormatDateTime("dd mmm yy", Date()));
        // EnterDate leaves tmpDate alone, so a refusal returns to the last SetDate day, or 0
        // before any.
        setDate(tmpDate.value_or(0));
    }
}

void TfrmCDax::writeCovers() {
    const std::int32_t day = Date();
    // Without a plan or a true result, FEvent keeps its value.
    if (writeRecordCovers(day) && FPlan) FEvent = FPlan->Covers().FindOrCreateOn(day);
}

}  // namespace verdane::meters
