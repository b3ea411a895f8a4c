/*
 * OK passes the three ticks to the plan; without a plan nothing happens.
 */
#include "screens/17-dialogs/FStripActuals.h"

#include "farm/Plan.h"

namespace verdane {

void TfrmStripActuals::btnOKClick() {
    if (Plan) Plan->StripActuals(cbxCovers, cbxMilk, cbxCalving);
}

}  // namespace verdane
