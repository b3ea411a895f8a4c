/*
 * Computes where the parts of a captioned field go, from plain input values and without storing
 * anything. LayoutField splits the row into caption and box, then takes prefix, suffix and button
 * widths off the box. PlaceMiniButtons separately gives the buttons their rectangles.
 */
#include "controls/model/FieldGeometry.h"

#include <algorithm>

namespace verdane {

namespace {

int fieldDecorationWidth(std::string_view text, Canvas& measure) {
    const int width = measure.textWidth(text);
    return width > 0 ? width + 4 : 0;
}

}  // namespace

FieldGeometry LayoutField(const FieldLayoutInput& input, Canvas& measure) {
    const int width = input.Width;
    const int height = input.Height;
    FieldGeometry geometry;
    // Without a caption width, the caption gets what the field leaves: 200 wide with a field of
    // 120 gives 80.
    const int captionWidth = input.CaptionWidth > 0 ? input.CaptionWidth : width - input.FieldWidth;
    geometry.CaptionRect = {0, 1, std::max(captionWidth, 0), height};
    geometry.FieldBox = {captionWidth, 0, width, height};
    {
        // Restores the canvas state at the end of this block, so the read-only font does not leak
        // to the caller.
        CanvasStateGuard state(measure);
        measure.font() = input.ReadOnlyFont;
        geometry.PrefixWidth = fieldDecorationWidth(input.Prefix, measure);
        geometry.SuffixWidth = fieldDecorationWidth(input.Suffix, measure);
    }
    const int buttons = FieldButtonsWidth(input);
    geometry.ButtonsWidth = buttons;
    const TRect& box = geometry.FieldBox;
    // In a control 200 wide with caption 80, a tick, two counted buttons and no prefix or suffix,
    // the text runs from 80 + 1 + 16 = 97 to 200 - 32 - 1 = 167.
    geometry.TextArea = {box.Left + geometry.PrefixWidth + 1 + (input.IsTickVisible ? 16 : 0), 1,
                         box.Right - geometry.SuffixWidth - buttons - 1, height - 1};
    const TRect& text = geometry.TextArea;
    geometry.EditArea = {text.Left + 2, text.Top + 2, text.Right - 2, text.Bottom - 2};
    geometry.FieldRect = {box.Left + geometry.PrefixWidth, box.Top,
                          box.Right - (geometry.SuffixWidth + buttons + 1), box.Bottom};
    return geometry;
}

int FieldButtonsWidth(const FieldLayoutInput& input) {
    int buttons = 0;
    if (input.IsMoreVisible && input.IsEnabled) buttons += 16;
    if (input.IsDownVisible) buttons += 16;
    if (input.IsPrevVisible) buttons += 16;
    if (input.IsNextVisible) buttons += 16;
    return buttons;
}

int ClampFieldWidth(int width, int controlWidth) {
    // The inner max keeps the upper bound from falling below 0, since std::clamp needs ordered
    // bounds.
    return std::clamp(width, 0, std::max(controlWidth, 0));
}

bool IsFieldEnabled(bool isEnabled, bool isCheckToEnable, bool isChecked) {
    return isEnabled && (!isCheckToEnable || isChecked);
}

int EditBoxWidthBesidePrompt(bool isTextEmpty, bool hasPrompt, int promptMargin, int areaWidth) {
    return isTextEmpty && hasPrompt ? promptMargin : areaWidth;
}

MiniButtonPlaces PlaceMiniButtons(const FieldLayoutInput& input, int boxLeft,
                                  const MiniButtonLefts& hiddenLefts) {
    const int height = input.Height - 2;
    MiniButtonPlaces places;
    places.Tick = input.IsTickVisible ? TRect{boxLeft + 1, 1, boxLeft + 17, 1 + height}
                                      : TRect{hiddenLefts.Tick, 1, hiddenLefts.Tick, 1 + height};
    int x = input.Width;
    const auto place = [&](bool isVisible, int hiddenLeft) {
        if (!isVisible) return TRect{hiddenLeft, 1, hiddenLeft, 1 + height};
        // At width 200 the first visible button spans 183 to 199 and the next 166 to 182. A hidden
        // one returns earlier and leaves x alone, so no gap remains.
        const TRect rect{x - 17, 1, x - 1, 1 + height};
        x -= 17;
        return rect;
    };
    // The call order is the order on screen from right to left, because each visible button moves
    // x for the next.
    places.More = place(input.IsMoreVisible, hiddenLefts.More);
    places.Down = place(input.IsDownVisible, hiddenLefts.Down);
    places.Next = place(input.IsNextVisible, hiddenLefts.Next);
    places.Prev = place(input.IsPrevVisible, hiddenLefts.Prev);
    return places;
}

}  // namespace verdane
