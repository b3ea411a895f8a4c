#pragma once

#include "platform/canvas/Canvas.h"

#include <cstdint>
#include <string>

namespace verdane {

// The plain half of a field's small button (TMiniButton): its faces, its look and when it acts.

enum class TButtonFace : std::uint8_t { bfCheckBox, bfEllipsis, bfDown, bfLeft, bfRight };

// What a small button looks like at one moment.
struct MiniButtonLook {
    TButtonFace Face = TButtonFace::bfEllipsis;
    int Width = 16;
    int Height = 19;
    TColor Color = clBtnFace;
    bool IsEnabled = true;
    bool IsChecked = false;  // the parent field's tick, for the check-box face
    std::string Caption;
};

// A caption centred in Arial 7 bold; without one, the face's glyph in black (clBtnShadow while
// disabled) around the button's centre, and the separator lines at its left (right of the box
// for the check box).
void PaintMiniButton(Canvas& canvas, const MiniButtonLook& look);

// Check-box and step faces act on a press; ellipsis and down faces on a click.
bool MiniButtonActsOnPress(TButtonFace face);

}  // namespace verdane
