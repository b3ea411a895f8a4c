/*
 * Builds a tabbed page from four existing report frames and adds no behaviour of its own beyond
 * choosing them and their captions.
 */
#include "screens/21-pasture/reports/FramePastureReports.h"

#include "screens/21-pasture/growth/FrameNetGrowth1.h"
#include "screens/21-pasture/growth/FramePastureHistory.h"
#include "screens/21-pasture/reports/FrameCoverReport.h"
#include "screens/21-pasture/reports/FrameQuality.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

// No activity code of its own: each tab counts its page's.
const TFrameDisplayClass& TFramePastureReports::Class() {
    return DeclareFrameDisplayClass<TFramePastureReports>(
        "TFramePastureReports", TFrameContainer::Class(), {"Pasture", "pasture", 0});
}

// The calls run in tab order, so adding a frame between two others shifts the position of those
// after it.
TFramePastureReports::TFramePastureReports() {
    AddFrame(TFrameNetGrowth1::Class(), "Growth");
    AddFrame(TFrameCoverReportA::Class(), "Cover");
    AddFrame(TFrameQuality::Class(), "Quality");
    AddFrame(TFramePastureHistory::Class(), "Compare Growth");
}

}  // namespace verdane
