/*
 * Sends the plate meter's request on the chosen port and reports no records, whatever the reply;
 * typed dates are checked against the plan's cover log.
 */
#include "meters/FPlateMeter.h"

#include "farm/Plan.h"
#include "land/CoverLog.h"
#include "meters/PlateMeter.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatDateTime.h"

namespace verdane::meters {

TfrmPlateMeter::TfrmPlateMeter()
    : MeterImportForm("PM", "Connect the Plate Meter, and click \"Go\"...", BusyDateColor) {}

void TfrmPlateMeter::SetDate(std::int32_t day) {
    setDate(day);
    tmpDate = day;
}

void TfrmPlateMeter::EnterDate(std::int32_t day) {
    setDate(day);
    edtDateValidate();
}

void TfrmPlateMeter::edtDateValidate() {
    if (FPlan && FPlan->Covers().GetByDate(Date())) {
        NotifyHandler::Message("There is already a cover event on " +
                               FormatDateTime("dd mmm yy", Date()));
        // Only SetDate moves tmpDate: after SetDate(100), an accepted 105 and a refused 110, the
        // field returns to 100.
        setDate(tmpDate.value_or(0));
    }
}

void TfrmPlateMeter::btnOKClick() {
    if (Closed()) return;
    TF400Importer importer;
    importer.SetPort(Port());
    // A port failure thrown here skips the label and changed() below.
    importer.GetRecordsFromPastureMeter();
    // The reply is not decoded: say so rather than leave the dialog as if the meter answered.
    setLabel("No records found.");
    changed();
}

}  // namespace verdane::meters
