// The widgets of the feed wedge's cover, paddock, paddock list and cover measurement tables: the
// report widget over each view's grid.
#include "screens/21-pasture/wedge/FrameCoverMeasurements.h"
#include "screens/21-pasture/wedge/FrameWedgeBlocks.h"
#include "screens/21-pasture/wedge/FrameWedgeCovers.h"
#include "screens/21-pasture/wedge/FrameWedgePaddockList.h"
#include "shell/qt/FrameReportWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& wedgeCoverWidget =
    RegisterFrameWidget<FrameReportWidget>(TFrameWedgeCover::Class());
[[maybe_unused]] const TFrameDisplayClass& wedgePaddockListWidget =
    RegisterFrameWidget<FrameReportWidget>(TFrameWedgePaddockList::Class());
[[maybe_unused]] const TFrameDisplayClass& coverMeasurementWidget =
    RegisterFrameWidget<FrameReportWidget>(TFrameCoverMeasurement::Class());
[[maybe_unused]] const TFrameDisplayClass& wedgePaddocksWidget =
    RegisterFrameWidget<FrameReportWidget>(TFrameWedgePaddocks::Class());

}  // namespace

}  // namespace verdane
