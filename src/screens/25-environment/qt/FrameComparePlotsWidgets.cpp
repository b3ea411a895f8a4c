// The comparison pages across farms: the report widget with the page's drop-down buttons after
// the Print button.
#include "screens/22-farm/feeds/qt/SuppReportWidget.h"
#include "screens/25-environment/FFrameCompareCover.h"
#include "screens/25-environment/FFrameCompareGHG.h"
#include "screens/25-environment/FFrameCompareSupply.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& compareGHGWidget =
    RegisterFrameWidget<SuppReportWidget>(TFrameCompareGHG::Class());
[[maybe_unused]] const TFrameDisplayClass& compareSupplyWidget =
    RegisterFrameWidget<SuppReportWidget>(TFrameCompareSupply::Class());
[[maybe_unused]] const TFrameDisplayClass& compareCoverWidget =
    RegisterFrameWidget<SuppReportWidget>(TFrameCompareCover::Class());

}  // namespace

}  // namespace verdane
