#pragma once

#include "platform/canvas/Canvas.h"

#include <string_view>

namespace verdane {

// What the layout of a captioned field depends on: the control's size, its caption and field
// widths, prefix and suffix (measured in the read-only font) and which of its small buttons are
// visible. The more button counts only while the field is enabled.
struct FieldLayoutInput {
    int Width = 0;
    int Height = 0;
    int CaptionWidth = 0;
    int FieldWidth = 0;
    std::string_view Prefix;
    std::string_view Suffix;
    Font ReadOnlyFont;
    bool IsEnabled = true;
    bool IsTickVisible = false;
    bool IsMoreVisible = false;
    bool IsDownVisible = false;
    bool IsNextVisible = false;
    bool IsPrevVisible = false;
};

// The rectangles of one field row, in the control's pixels.
struct FieldGeometry {
    TRect CaptionRect;
    TRect FieldBox;
    int PrefixWidth = 0;  // the prefix's text width + 4, or 0
    int SuffixWidth = 0;
    int ButtonsWidth = 0;  // 16 a counted right-hand button
    TRect TextArea;        // where the text is drawn
    TRect EditArea;        // where a derived field places its edit box
    TRect FieldRect;       // the box less prefix, suffix and buttons (not the tick)
};

// Measures prefix and suffix on `measure` (its state is kept).
FieldGeometry LayoutField(const FieldLayoutInput& input, Canvas& measure);

// 16 for each visible right-hand button: more (only while the field is enabled), down, previous
// and next.
int FieldButtonsWidth(const FieldLayoutInput& input);

// A caption or field width written to a control `controlWidth` wide: into 0..controlWidth.
int ClampFieldWidth(int width, int controlWidth);

// A field counts as enabled while its own flag is set and, with CheckToEnable, its tick is checked.
bool IsFieldEnabled(bool isEnabled, bool isCheckToEnable, bool isChecked);

// The width of a text or number field's edit box in an edit area `areaWidth` wide: only the
// prompt margin while the text is empty beside a prompt (so the grey prompt shows), else the
// whole area.
int EditBoxWidthBesidePrompt(bool isTextEmpty, bool hasPrompt, int promptMargin, int areaWidth);

// Where the small buttons go: the tick at the box's left, then the more, down, next and previous
// buttons right to left from the control's right edge in steps of 17, each 16 wide when visible
// and 0 when hidden (a hidden one keeps `hiddenLeft`). All sit at top 1 with height H - 2.
struct MiniButtonPlaces {
    TRect Tick;
    TRect More;
    TRect Down;
    TRect Next;
    TRect Prev;
};
struct MiniButtonLefts {
    int Tick = 0;
    int More = 0;
    int Down = 0;
    int Next = 0;
    int Prev = 0;
};
MiniButtonPlaces PlaceMiniButtons(const FieldLayoutInput& input, int boxLeft,
                                  const MiniButtonLefts& hiddenLefts);

}  // namespace verdane
