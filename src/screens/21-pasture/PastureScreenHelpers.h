#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"

#include <array>
#include <cstdint>

namespace verdane {

class TUndoObject;
enum class TPaddockStatus : std::uint8_t;

// The fill colours of a paddock drawn by its land status.
inline constexpr TColor PastureStatusColor = RGB(197, 215, 185);
inline constexpr TColor NitrogenStatusColor = RGB(153, 204, 153);
inline constexpr TColor ConservationStatusColor = RGB(254, 241, 181);
inline constexpr TColor CropStatusColor = RGB(192, 217, 217);
inline constexpr TColor WedgeTargetLineColor = RGB(0, 0, 128);
// A selected bar or row: its status colour darkened by this percentage.
inline constexpr int SelectedDarkenPercent = 25;

// Pasture, nitrogen, conservation, or the crop colour for any other status.
TColor PaddockStatusColor(TPaddockStatus status);
TColor SelectedStatusColor(TColor statusColor);

// The cover plots' colours.
inline constexpr TColor CoverLineColor = RGB(46, 139, 87);
inline constexpr TColor TargetCoverColor = RGB(197, 215, 185);
inline constexpr TColor MinCoverFeasibleColor = RGB(128, 128, 128);
inline constexpr TColor MinCoverInfeasibleColor = RGB(255, 0, 0);
// The minimum-cover line is never drawn below this cover (kg DM/ha).
inline constexpr float MinCoverFloor = 1700.0f;
inline constexpr TColor MeasuredCoverColor = RGB(0, 0, 255);
inline constexpr TColor InactiveCoverColor = RGB(192, 192, 192);
inline constexpr TColor SortTriangleColor = clGray;

// The corners of the grey sort triangle behind a column caption whose text ends at captionRight,
// centred on y, for a scale s: it starts 3 pixels right of the caption.
std::array<TPoint, 3> SortTriangleCorners(int captionRight, int y, int s);
void DrawSortTriangle(Canvas& canvas, int captionRight, int y, int s);

// The objects last selected on the feed wedge screens, kept while the program runs so that a
// screen opened later can start on them. Plain pointers, never followed: a screen only compares
// them with the objects of its plan.
struct WedgeLastSelection {
    TUndoObject* Block = nullptr;
    TUndoObject* Mob = nullptr;
    TUndoObject* Plan = nullptr;
    TUndoObject* SubMob = nullptr;
};
WedgeLastSelection& WedgeLastSelected();
// All four slots empty again (tests).
void ResetWedgeLastSelected();

}  // namespace verdane
