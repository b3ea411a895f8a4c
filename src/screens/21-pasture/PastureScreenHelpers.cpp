/*
 * Gives the pasture screens their shared status colours, the sort triangle and the memory of the
 * last wedge selection. That selection lives in one process-wide object, which a registered reset
 * empties.
 */
#include "screens/21-pasture/PastureScreenHelpers.h"

#include "Common/VerdanePalette.h"
#include "farm/Paddock.h"
#include "platform/rtl/ProcessState.h"

namespace verdane {

namespace {

[[maybe_unused]] const bool wedgeLastSelectedReset =
    RegisterProcessStateReset("PastureScreens.WedgeLastSelected", [] { ResetWedgeLastSelected(); });

}  // namespace

TColor PaddockStatusColor(TPaddockStatus status) {
    switch (status) {
        case TPaddockStatus::psPasture:
            return PastureStatusColor;
        case TPaddockStatus::psNitrogen:
            return NitrogenStatusColor;
        case TPaddockStatus::psConservation:
            return ConservationStatusColor;
        default:
            return CropStatusColor;
    }
}

TColor SelectedStatusColor(TColor statusColor) {
    return DarkenColor(statusColor, SelectedDarkenPercent);
}

std::array<TPoint, 3> SortTriangleCorners(int captionRight, int y, int s) {
    // The triangle points down and stays 8 wide at any scale. With captionRight 100, y 20 and s 2
    // the corners are (103, 16), (111, 16) and (107, 24).
    const int x = captionRight + 3;
    return {{{x, y - 2 * s}, {x + 8, y - 2 * s}, {x + 4, y + 2 * s}}};
}

void DrawSortTriangle(Canvas& canvas, int captionRight, int y, int s) {
    const std::array<TPoint, 3> corners = SortTriangleCorners(captionRight, y, s);
    canvas.pen().Color = SortTriangleColor;
    canvas.brush().Color = SortTriangleColor;
    canvas.brush().Style = BrushStyle::Solid;
    canvas.polygon({corners.begin(), corners.end()});
}

WedgeLastSelection& WedgeLastSelected() {
    // Created on first use, so it is ready even when called during static initialisation.
    static WedgeLastSelection slots;
    return slots;
}

void ResetWedgeLastSelected() {
    WedgeLastSelected() = WedgeLastSelection();
}

}  // namespace verdane
