/*
 * Declares a report page and gives its grid a single body cell in the constructor, with a handler
 * that writes nothing, so no data is read or computed.
 */
#include "screens/24-production/FrameTempDiag.h"

#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameTempDiag::Class() {
    return DeclareFrameDisplayClass<TFrameTempDiag>("TFrameTempDiag", TFrameReport::Class());
}

TFrameTempDiag::TFrameTempDiag() {
    RAdudIvaruvBand& data = FairReport().GetGroups(0).Data();
    data.SetColCount(1);
    data.SetRowCount(1);
    // The cell stays as the grid prepared it.
    data.OnGetCell = [](RAdudIvaruv&, TReportCell&) {};
}

}  // namespace verdane
