/*
 * Checks where the parts of a captioned field fall and how wide its buttons are. Tests of the
 * layout start from one plain field of 140 x 21 and switch on extra parts, so the expected numbers
 * can be worked out from that base. LayoutField measures text on the canvas it is given, while
 * button widths and places are worked out from the input alone. The remaining tests cover the
 * small rules for clamping, enabling and the prompt.
 */
#include "controls/model/FieldGeometry.h"

#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace verdane {
namespace {

// A 140 x 21 field with a 70-pixel box, as a new field is.
FieldLayoutInput newFieldLayout() {
    // Fields not set here keep their defaults, which show no affixes and no buttons.
    FieldLayoutInput input;
    input.Width = 140;
    input.Height = 21;
    input.FieldWidth = 70;
    return input;
}

TEST(LayoutField, TheBoxTheTextAndTheEditAreaOfAPlainField) {
    RecordingCanvas measure;
    const FieldGeometry geometry = LayoutField(newFieldLayout(), measure);
    EXPECT_EQ(geometry.CaptionRect, (TRect{0, 1, 70, 21}));
    EXPECT_EQ(geometry.FieldBox, (TRect{70, 0, 140, 21}));
    // The text area lies one pixel inside the box, and the edit area below two pixels further in
    // on each side.
    EXPECT_EQ(geometry.TextArea, (TRect{71, 1, 139, 20}));
    EXPECT_EQ(geometry.EditArea, (TRect{73, 3, 137, 18}));
    // One pixel is given up at the right even without a suffix or buttons: 140 - (0 + 0 + 1) =
    // 139.
    EXPECT_EQ(geometry.FieldRect, (TRect{70, 0, 139, 21}));
    EXPECT_EQ(geometry.ButtonsWidth, 0);
}

TEST(LayoutField, PrefixSuffixTickAndButtonsNarrowTheTextArea) {
    FieldLayoutInput input = newFieldLayout();
    input.CaptionWidth = 40;  // the caption's width wins over the field width
    input.Prefix = "$";
    input.Suffix = "kg";
    input.ReadOnlyFont.Height = 10;  // the recording canvas: 5 pixels a character
    input.IsTickVisible = true;
    input.IsDownVisible = true;
    input.IsNextVisible = true;
    RecordingCanvas measure;
    // Differs from the read-only font on purpose: measuring in this font would change the affix
    // widths, and failing to restore it would show in the check after the layout.
    measure.font().Height = 30;
    const FieldGeometry geometry = LayoutField(input, measure);
    EXPECT_EQ(measure.font().Height, 30);  // measured in the read-only font, state kept
    EXPECT_EQ(geometry.CaptionRect, (TRect{0, 1, 40, 21}));
    EXPECT_EQ(geometry.PrefixWidth, 5 + 4);
    EXPECT_EQ(geometry.SuffixWidth, 10 + 4);
    EXPECT_EQ(geometry.ButtonsWidth, 32);
    // From the left come the caption 40, the prefix 9, the border 1 and the tick 16, giving 66.
    // From the right the suffix 14, the buttons 32 and the border 1 are taken off, giving 93.
    EXPECT_EQ(geometry.TextArea, (TRect{40 + 9 + 1 + 16, 1, 140 - 14 - 32 - 1, 20}));
    // The tick is not taken off the field rectangle.
    EXPECT_EQ(geometry.FieldRect, (TRect{40 + 9, 0, 140 - (14 + 32 + 1), 21}));
}

TEST(FieldButtonsWidth, SixteenAVisibleButtonAndTheMoreOnlyWhileEnabled) {
    struct Row {
        const char* name;
        bool isEnabled;
        bool more, down, next, prev, tick;
        int expected;
    };
    // Being disabled removes the more button and no other: the third row keeps 16 for the down
    // button, and the last keeps 32 for both steppers.
    const Row rows[] = {{"none", true, false, false, false, false, false, 0},
                        {"all four", true, true, true, true, true, false, 64},
                        {"the more while disabled", false, true, true, false, false, false, 16},
                        {"the tick counts not", true, false, false, false, false, true, 0},
                        {"steppers", false, false, false, true, true, false, 32}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FieldLayoutInput input = newFieldLayout();
        input.IsEnabled = row.isEnabled;
        input.IsMoreVisible = row.more;
        input.IsDownVisible = row.down;
        input.IsNextVisible = row.next;
        input.IsPrevVisible = row.prev;
        input.IsTickVisible = row.tick;
        EXPECT_EQ(FieldButtonsWidth(input), row.expected);
        RecordingCanvas measure;
        // The full layout must report the same width as the separate function, or the text area
        // would not match the buttons.
        EXPECT_EQ(LayoutField(input, measure).ButtonsWidth, row.expected);
    }
}

TEST(PlaceMiniButtons, TickAtTheBoxRightHandButtonsInStepsOfSeventeen) {
    FieldLayoutInput input = newFieldLayout();
    input.IsTickVisible = true;
    input.IsMoreVisible = true;
    input.IsNextVisible = true;
    // The 70 is the left edge of the box. The five numbers are the buttons' present left edges,
    // which hidden buttons keep.
    const MiniButtonPlaces places = PlaceMiniButtons(input, 70, {1, 2, 3, 4, 5});
    EXPECT_EQ(places.Tick, (TRect{71, 1, 87, 20}));
    // The rightmost button ends one pixel inside the field, at 139, and is 16 wide. The next
    // visible one starts 17 further left, at 106; the hidden down button takes no step.
    EXPECT_EQ(places.More, (TRect{123, 1, 139, 20}));
    EXPECT_EQ(places.Down, (TRect{3, 1, 3, 20}));  // hidden: no width, where it was
    EXPECT_EQ(places.Next, (TRect{106, 1, 122, 20}));
    EXPECT_EQ(places.Prev, (TRect{5, 1, 5, 20}));
    input.IsTickVisible = false;
    EXPECT_EQ(PlaceMiniButtons(input, 70, {1, 2, 3, 4, 5}).Tick, (TRect{1, 1, 1, 20}));
}

TEST(ClampFieldWidth, IntoZeroToTheControlsWidth) {
    EXPECT_EQ(ClampFieldWidth(50, 140), 50);
    EXPECT_EQ(ClampFieldWidth(200, 140), 140);
    EXPECT_EQ(ClampFieldWidth(-5, 140), 0);
    // A control width below zero must not come through as the upper limit, so the result is still
    // 0.
    EXPECT_EQ(ClampFieldWidth(10, -3), 0);
}

TEST(IsFieldEnabled, TheOwnFlagAndWithCheckToEnableTheTick) {
    EXPECT_TRUE(IsFieldEnabled(true, false, false));
    EXPECT_FALSE(IsFieldEnabled(true, true, false));
    // Once the second flag is set the tick decides, but the tick cannot enable a field whose own
    // flag is off.
    EXPECT_TRUE(IsFieldEnabled(true, true, true));
    EXPECT_FALSE(IsFieldEnabled(false, true, true));
    EXPECT_FALSE(IsFieldEnabled(false, false, true));
}

TEST(EditBoxWidthBesidePrompt, ThePromptMarginOnlyForAnEmptyTextBesideAPrompt) {
    // Both conditions must hold for the width to shrink to 2; if either is missing the full 64
    // stays.
    EXPECT_EQ(EditBoxWidthBesidePrompt(true, true, 2, 64), 2);
    EXPECT_EQ(EditBoxWidthBesidePrompt(false, true, 2, 64), 64);
    EXPECT_EQ(EditBoxWidthBesidePrompt(true, false, 2, 64), 64);
}

}  // namespace
}  // namespace verdane
