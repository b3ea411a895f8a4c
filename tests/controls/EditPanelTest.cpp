/*
 * Checks the base edit field by its properties, by the calls it paints onto a RecordingCanvas and
 * by the pixels of the real widget. Tests with a canvas call PaintField and then look up the
 * recorded texts and rectangles, which gives fonts, colours and positions without a screen. Other
 * tests cover settings that act on each other, such as enabled, read-only and tick, and the events
 * for keys, clicks, changes and validation, where the changed mark left by one call decides what
 * the next does.
 */
#include "controls/EditPanel.h"

#include "ControlsTestSupport.h"
#include "controls/MiniButton.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace verdane {
namespace {

using testing_support::callsOf;
using testing_support::textCall;
using testing_support::textsDrawn;
using Kind = RecordingCanvas::Kind;

// Counts the repaints the field asks for.
class CountingField : public TEditPanel {
public:
    // Calls made while the TEditPanel constructor runs cannot reach the override, so the count
    // starts at 0.
    int repaints = 0;

protected:
    void Invalidate() override {
        ++repaints;
        TEditPanel::Invalidate();
    }
};

TEST(TEditPanel, ConstructorDefaults) {
    TEditPanel field;
    EXPECT_EQ(field.width(), 140);
    EXPECT_EQ(field.height(), 21);
    EXPECT_EQ(field.FieldWidth(), 70);
    EXPECT_EQ(field.CaptionWidth(), 0);
    EXPECT_EQ(field.Font().Name, "Arial");
    EXPECT_EQ(field.Font().Height, 11);
    EXPECT_FALSE(field.Font().Bold);
    EXPECT_EQ(field.PromptMargin(), 2);
    EXPECT_EQ(field.FieldColor(), clWindow);
    EXPECT_EQ(field.ReadOnlyColor(), clBtnFace);
    EXPECT_EQ(field.CaptionColor(), field.Font().Color);
    EXPECT_TRUE(field.Enabled());
    EXPECT_FALSE(field.ReadOnly());
    EXPECT_FALSE(field.Changed());
    EXPECT_EQ(field.GetText(), "");
    // The middle of the field box, not of the control: the box is the right 70 of 140 pixels, so
    // its centre is at 105.
    EXPECT_EQ(field.FieldCenterX(), 140 - 35);
    const std::vector<std::pair<TMiniButton*, TButtonFace>> faces{
        {&field.ButtonTick(), TButtonFace::bfCheckBox},
        {&field.ButtonMore(), TButtonFace::bfEllipsis},
        {&field.ButtonDown(), TButtonFace::bfDown},
        {&field.ButtonNext(), TButtonFace::bfRight},
        {&field.ButtonPrev(), TButtonFace::bfLeft}};
    for (const auto& [button, face] : faces) {
        EXPECT_EQ(button->Face(), face);
        EXPECT_FALSE(button->Visible());
        EXPECT_EQ(button->y(), 1);
        EXPECT_EQ(button->width(), 16);
    }
}

TEST(TEditPanel, WidthsAreClampedIntoTheControl) {
    struct Row {
        const char* name;
        bool isCaption;
        int written;
        int expected;
    };
    // Both widths are kept within 0 to 140, the width of the control; 141 is the first value too
    // wide.
    const Row rows[] = {{"caption too wide", true, 500, 140}, {"caption negative", true, -5, 0},
                        {"caption inside", true, 50, 50},     {"field too wide", false, 141, 140},
                        {"field negative", false, -1, 0},     {"field inside", false, 90, 90}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new field, since writing one width can change the other.
        TEditPanel field;
        if (row.isCaption) {
            field.SetCaptionWidth(row.written);
            EXPECT_EQ(field.CaptionWidth(), row.expected);
        } else {
            field.SetFieldWidth(row.written);
            EXPECT_EQ(field.FieldWidth(), row.expected);
        }
    }
    TEditPanel field;
    field.SetCaptionWidth(50);
    // The caption takes its space from the field: 140 - 50 leaves 90, in place of the default 70.
    EXPECT_EQ(field.FieldWidth(), 90);
}

TEST(TEditPanel, PropertyWritesRepaintOnlyOnChange) {
    CountingField field;
    field.SetPrefix("$");
    field.SetSuffix("kg");
    field.SetPrompt("none");
    field.SetFieldColor(clWhite);
    field.SetCaption("Mass");
    field.SetHideText(true);
    EXPECT_EQ(field.repaints, 6);
    // The same values again, then three writes of values the field has by default; none of them
    // may repaint.
    field.SetPrefix("$");
    field.SetSuffix("kg");
    field.SetPrompt("none");
    field.SetFieldColor(clWhite);
    field.SetCaption("Mass");
    field.SetHideText(true);
    field.SetEnabled(true);
    field.SetReadOnly(false);
    field.SetFieldWidth(70);
    EXPECT_EQ(field.repaints, 6);
    field.SetBold(true);
    EXPECT_TRUE(field.FieldFont().Bold);
    EXPECT_EQ(field.repaints, 7);
}

TEST(TEditPanel, EnabledFollowsTheTickWithCheckToEnable) {
    TEditPanel field;
    // From here Enabled() needs both the tick and the field's own setting. Without a tick it is
    // false, with one it follows SetEnabled.
    field.SetCheckToEnable(true);
    EXPECT_FALSE(field.Enabled());
    field.SetChecked(true);
    EXPECT_TRUE(field.Enabled());
    field.SetEnabled(false);
    EXPECT_FALSE(field.Enabled());
    EXPECT_EQ(field.CaptionColor(), clGrayText);
    EXPECT_FALSE(field.ButtonNext().Enabled());
    EXPECT_FALSE(field.ButtonPrev().Enabled());
    EXPECT_FALSE(field.ButtonDown().Enabled());
    field.SetEnabled(true);
    EXPECT_EQ(field.CaptionColor(), field.Font().Color);
    EXPECT_TRUE(field.ButtonDown().Enabled());
    field.SetReadOnly(true);
    EXPECT_FALSE(field.ButtonDown().Enabled());
    EXPECT_FALSE(field.GetCanEdit());
    // Passing through disabled and back must not enable the down button, as the field is still
    // read-only. The next button does not depend on read-only and comes back.
    field.SetEnabled(false);
    field.SetEnabled(true);
    EXPECT_FALSE(field.ButtonDown().Enabled());
    EXPECT_TRUE(field.ButtonNext().Enabled());
}

TEST(TEditPanel, CheckToEnableWithoutTickDropsTheMoreButtonFromTheWidth) {
    TEditPanel field;
    field.SetEllipsis(true);
    field.ButtonDown().Show();
    // Two buttons of 16 pixels each. Once a tick is required but missing, the more button takes no
    // room and 16 are left.
    EXPECT_EQ(field.GetButtonsWidth(), 32);
    field.SetCheckToEnable(true);
    EXPECT_EQ(field.GetButtonsWidth(), 16);
    field.SetChecked(true);
    EXPECT_EQ(field.GetButtonsWidth(), 32);
}

TEST(TEditPanel, GrayIfDisabledSetsTheFieldColour) {
    TEditPanel field;
    field.SetEnabled(false);
    field.GrayIfDisabled();
    EXPECT_EQ(field.FieldColor(), clBtnFace);
    field.SetEnabled(true);
    field.GrayIfDisabled();
    EXPECT_EQ(field.FieldColor(), clWindow);
}

TEST(TEditPanel, GeometryWithPrefixSuffixTickAndTwoButtons) {
    TEditPanel field;
    field.resize(200, 21);
    field.SetFieldWidth(120);
    field.SetPrefix("$");   // 5 + 4 on the recording canvas's read-only font of 11 pixels
    field.SetSuffix("kg");  // 10 + 4
    field.ButtonTick().Show();
    field.ButtonDown().Show();
    field.ButtonNext().Show();
    RecordingCanvas canvas;
    const FieldGeometry geometry = field.Geometry(canvas);
    EXPECT_EQ(geometry.CaptionRect, (TRect{0, 1, 80, 21}));
    EXPECT_EQ(geometry.FieldBox, (TRect{80, 0, 200, 21}));
    EXPECT_EQ(geometry.PrefixWidth, 9);
    EXPECT_EQ(geometry.SuffixWidth, 14);
    EXPECT_EQ(geometry.ButtonsWidth, 32);
    // Left is the box at 80, plus 9 for the prefix and 17 for the tick: 106. Right is 200 less 32
    // for the buttons, 14 for the suffix and 1 more: 153. The tick stands on the left and is not
    // counted in ButtonsWidth.
    EXPECT_EQ(geometry.TextArea, (TRect{106, 1, 153, 20}));
    EXPECT_EQ(geometry.EditArea, (TRect{108, 3, 151, 18}));
    // Runs from the end of the prefix, 80 + 9 = 89, to the right end of the text area at the full
    // height of the box, so the tick lies inside it.
    EXPECT_EQ(geometry.FieldRect, (TRect{89, 0, 153, 21}));

    field.PaintField(canvas);
    // Buttons are placed from the right edge inwards in steps of 17, one pixel more than their
    // width: down first, then next.
    EXPECT_EQ(field.ButtonDown().geometry(), QRect(200 - 17, 1, 16, 19));
    EXPECT_EQ(field.ButtonNext().geometry(), QRect(200 - 34, 1, 16, 19));
    EXPECT_EQ(field.ButtonTick().geometry(), QRect(81, 1, 16, 19));
    // Prefix and suffix beside the text area, at y 4.
    EXPECT_EQ(textCall(canvas, "$").points.at(0), (TPoint{106 - 5 - 1, 4}));
    EXPECT_EQ(textCall(canvas, "kg").points.at(0), (TPoint{155, 4}));
}

TEST(TEditPanel, NegativeCaptionLeavesAnEmptyCaptionRect) {
    TEditPanel field;
    field.SetFieldWidth(140);
    RecordingCanvas canvas;
    // A field as wide as the control leaves 140 - 140 = 0 for the caption, so the rectangle has no
    // width but keeps its top and bottom.
    EXPECT_EQ(field.Geometry(canvas).CaptionRect, (TRect{0, 1, 0, 21}));
    EXPECT_EQ(field.Geometry(canvas).FieldBox, (TRect{0, 0, 140, 21}));
}

TEST(TEditPanel, PromptShowsOnlyWhileTheTextIsEmpty) {
    TEditPanel field;
    field.SetPrompt("type here");
    RecordingCanvas canvas;
    field.PaintField(canvas);
    const auto prompt = textCall(canvas, "type here");
    ASSERT_EQ(prompt.kind, Kind::TextRect);
    EXPECT_EQ(prompt.font.Color, clGray);
    const TRect text = field.Geometry(canvas).TextArea;
    // The prompt starts 2 pixels further right than typed text, at left + 4 against left + 2
    // below, and is cut off 2 pixels earlier.
    EXPECT_EQ(prompt.points.at(0), (TPoint{text.Left + 4, 4}));
    EXPECT_EQ(prompt.rect, (TRect{text.Left, text.Top, text.Right - 2, text.Bottom}));

    field.SetText("x");
    // Without this the prompt of the first painting would still be found.
    canvas.clear();
    field.PaintField(canvas);
    // Kind::Clip stands here for a text that was not found; a prompt that was drawn would be a
    // TextRect as above.
    EXPECT_EQ(textCall(canvas, "type here").kind, Kind::Clip);
    const auto shown = textCall(canvas, "x");
    EXPECT_EQ(shown.rect, text);
    EXPECT_EQ(shown.points.at(0), (TPoint{text.Left + 2, 4}));
    EXPECT_EQ(shown.brush.Color, clWindow);
}

TEST(TEditPanel, DisabledFieldIsAGreyCaptionAndAnEmptyBox) {
    TEditPanel field;
    field.SetCaption("Area");
    field.SetPrefix("$");
    field.SetSuffix("ha");
    field.SetText("12");
    field.SetEnabled(false);
    RecordingCanvas canvas;
    field.PaintField(canvas);
    // Prefix, suffix and text are all set, yet the caption is the one text drawn.
    EXPECT_EQ(textsDrawn(canvas), (std::vector<std::string>{"Area"}));
    EXPECT_EQ(textCall(canvas, "Area").font.Color, clGrayText);
    const auto boxes = callsOf(canvas, Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rect, (TRect{70, 0, 140, 21}));
    EXPECT_EQ(boxes[0].brush.Color, clBtnFace);
    EXPECT_EQ(boxes[0].pen.Color, clGray);
}

TEST(TEditPanel, OnScreenADisabledFieldIsAnEmptyGreyBoxInAGreyFrame) {
    using testing_support::pixel;
    TEditPanel field;
    field.SetCaption("Area");
    field.SetText("12345");
    field.SetSuffix("ha");
    // Collects the inside of the box without its frame: 68 columns by 19 rows, 1292 pixels.
    const auto boxPixels = [](const QImage& image) {
        std::vector<TColor> colours;
        for (int y = 1; y < 20; ++y)
            for (int x = 71; x < 139; ++x) colours.push_back(pixel(image, x, y));
        return colours;
    };
    const QImage enabled = field.grab().toImage();
    EXPECT_EQ(pixel(enabled, 70, 0), clGray);
    EXPECT_EQ(pixel(enabled, 139, 20), clGray);
    // clWindow names a system colour, so it is resolved to RGB before it is compared with a pixel.
    EXPECT_EQ(pixel(enabled, 72, 2), ColorToRGB(clWindow));
    const std::vector<TColor> enabledBox = boxPixels(enabled);
    // At least one pixel differs from the background, which shows that something is drawn in the
    // box. The disabled box below must be one flat colour.
    EXPECT_NE(std::count(enabledBox.begin(), enabledBox.end(), ColorToRGB(clWindow)),
              static_cast<long>(enabledBox.size()));

    field.SetEnabled(false);
    const QImage disabled = field.grab().toImage();
    EXPECT_EQ(pixel(disabled, 70, 0), clGray);
    const std::vector<TColor> disabledBox = boxPixels(disabled);
    EXPECT_EQ(std::count(disabledBox.begin(), disabledBox.end(), ColorToRGB(clBtnFace)),
              static_cast<long>(disabledBox.size()));
}

TEST(TEditPanel, KeysReachTheFieldsKeyEvents) {
    TEditPanel field;
    std::vector<std::string> seen;
    field.OnKeyDown = [&](TEditPanel&, std::uint16_t& key, TShiftState) {
        seen.push_back("down " + std::to_string(key));
    };
    field.OnKeyPress = [&](TEditPanel&, char32_t& key) {
        seen.push_back("press " + std::to_string(static_cast<int>(key)));
    };
    field.OnKeyUp = [&](TEditPanel&, std::uint16_t& key, TShiftState) {
        seen.push_back("up " + std::to_string(key));
    };
    testing_support::type(field, "a");
    testing_support::key(field, QEvent::KeyPress, Qt::Key_Down);
    // The letter comes as key 65 in down and up and as character 97 in press. The arrow key has no
    // text, so it gives no press, and no up because its release is not sent.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 65", "press 97", "up 65", "down 40"}));
}

TEST(TEditPanel, ReadOnlyDrawsInTheReadOnlyFontOnReadOnlyColor) {
    TEditPanel field;
    verdane::Font readOnly;
    readOnly.Name = "Courier";
    readOnly.Color = RGB(1, 2, 3);
    field.SetReadOnlyFont(readOnly);
    field.SetReadOnlyColor(RGB(9, 9, 9));
    field.SetPrefix("$");
    field.SetText("12");
    field.SetReadOnly(true);
    RecordingCanvas canvas;
    field.PaintField(canvas);
    for (const char* text : {"$", "12"}) {
        SCOPED_TRACE(text);
        const auto call = textCall(canvas, text);
        EXPECT_EQ(call.font.Name, "Courier");
        EXPECT_EQ(call.brush.Color, RGB(9, 9, 9));
    }
    EXPECT_EQ(callsOf(canvas, Kind::Rectangle).at(0).brush.Color, RGB(9, 9, 9));
    EXPECT_FALSE(field.ButtonDown().Enabled());
}

TEST(TEditPanel, HideTextDrawsInTheBackgroundColour) {
    TEditPanel field;
    field.SetText("secret");
    field.SetHideText(true);
    // The text is still drawn, but in the background colour. That colour changes here after the
    // hiding was set, so the text has to follow the newer one.
    field.SetFieldColor(RGB(5, 6, 7));
    RecordingCanvas canvas;
    field.PaintField(canvas);
    EXPECT_EQ(textCall(canvas, "secret").font.Color, RGB(5, 6, 7));
}

TEST(TEditPanel, EllipsisTextReplacesTheDots) {
    TEditPanel field;
    field.SetEllipsis(true);
    field.SetEllipsisText("Edit");
    EXPECT_EQ(field.ButtonMore().Caption(), "Edit");
    RecordingCanvas canvas;
    PaintMiniButton(canvas, field.ButtonMore().Look());
    EXPECT_EQ(textsDrawn(canvas), (std::vector<std::string>{"Edit"}));
    EXPECT_TRUE(callsOf(canvas, Kind::Line).empty());
    EXPECT_EQ(textCall(canvas, "Edit").font.Height, 9);
    EXPECT_TRUE(textCall(canvas, "Edit").font.Bold);
}

TEST(TEditPanel, ChangeAndValidationProtocol) {
    TEditPanel field;
    std::vector<std::string> events;
    field.OnChange = [&](TEditPanel& sender) {
        EXPECT_EQ(&sender, &field);
        // The mark is set after OnChange has run, so a handler sees the field as not changed yet.
        EXPECT_FALSE(sender.Changed());
        events.push_back("change");
    };
    field.OnValidate = [&](TEditPanel& sender) {
        // The mark is cleared after OnValidate has run, so the handler still sees the change.
        EXPECT_TRUE(sender.Changed());
        events.push_back("validate");
    };
    // Nothing has changed yet, so this fires nothing; otherwise the list below would begin with
    // "validate".
    field.ValidateIfChanged();
    field.DoChange();
    EXPECT_TRUE(field.Changed());
    field.ValidateIfChanged();
    EXPECT_FALSE(field.Changed());
    field.ValidateIfChanged();
    EXPECT_EQ(events, (std::vector<std::string>{"change", "validate"}));
}

TEST(TEditPanel, NothingFiresUnderTheLoadingGuard) {
    TEditPanel field;
    int fired = 0;
    field.OnChange = [&](TEditPanel&) { ++fired; };
    field.OnValidate = [&](TEditPanel&) { ++fired; };
    {
        TEditPanel::LoadingGuard loading(field);
        EXPECT_TRUE(field.IsLoading());
        field.DoChange();
        field.SetChanged(true);
        // Under the guard Validate neither fires nor clears the mark set just before.
        field.Validate();
        EXPECT_TRUE(field.Changed());
    }
    EXPECT_FALSE(field.IsLoading());
    // Events held back by the guard are dropped, not sent once it ends.
    EXPECT_EQ(fired, 0);
    field.Validate();
    EXPECT_EQ(fired, 1);
}

TEST(TEditPanel, AClickStartsEditingUnlessAScreenSetsItsOwn) {
    class Starting : public TEditPanel {
    public:
        int starts = 0;
        void StartEdit() override { ++starts; }
    } field;
    testing_support::click(field, {5, 5});
    EXPECT_EQ(field.starts, 1);
    int clicks = 0;
    field.OnClick = [&](TEditPanel&) { ++clicks; };
    testing_support::click(field, {5, 5});
    // With OnClick set, the click goes to the handler instead of StartEdit, so starts stays at 1.
    EXPECT_EQ(field.starts, 1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace verdane
