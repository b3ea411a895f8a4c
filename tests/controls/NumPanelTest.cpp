/*
 * Checks the number field: which keys it accepts, how values are written and read, and how the
 * range and missing values are treated. Typed text stays as it is until Enter, loss of focus or a
 * read of the value deals with it, while writes to the range or format recheck it at once. Only
 * user edits count as changes and validations; writes from code fire neither.
 */
#include "controls/NumPanel.h"

#include "ControlsTestSupport.h"
#include "controls/FieldEditBox.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

using testing_support::key;
using testing_support::type;

// A number field with its events and beeps counted.
struct NumScene {
    // Declared with the notify handler before the field, so that beeps are counted from the
    // field's construction on.
    int beeps = 0;
    NotifyHandler notify{nullptr, [this] { ++beeps; }};
    TNumPanel field;
    int changes = 0;
    int validations = 0;
    NumScene() {
        field.OnChange = [this](TEditPanel&) { ++changes; };
        field.OnValidate = [this](TEditPanel&) { ++validations; };
    }
    // Sends press and release, as a real keystroke does, so a handler on either one gets its
    // event.
    void enter() {
        key(field.Edit(), QEvent::KeyPress, Qt::Key_Return, "\r");
        key(field.Edit(), QEvent::KeyRelease, Qt::Key_Return, "\r");
    }
    std::string text() const { return field.GetText(); }
};

TEST(TNumPanel, TheKeyFilterDropsAllButNumberCharacters) {
    NumScene scene;
    type(scene.field.Edit(), "12a3,");
    EXPECT_EQ(scene.text(), "123");
    // Control characters (the clipboard shortcuts among them) are dropped too.
    key(scene.field.Edit(), QEvent::KeyPress, Qt::Key_V, QString(QChar(22)));
    EXPECT_EQ(scene.text(), "123");
    key(scene.field.Edit(), QEvent::KeyPress, Qt::Key_Backspace, "\b");
    EXPECT_EQ(scene.text(), "12");
    // Three accepted digits and one backspace. The dropped characters fire no change.
    EXPECT_EQ(scene.changes, 4);
    // OnKeyPress comes first and may change the character.
    std::vector<int> seen;
    scene.field.OnKeyPress = [&](TEditPanel&, char32_t& character) {
        seen.push_back(static_cast<int>(character));
        if (character == ',') character = '.';
    };
    type(scene.field.Edit(), ",5x");
    EXPECT_EQ(scene.text(), "12.5");
    // The handler sees the x too, which the filter drops only afterwards. The comma turned into a
    // full stop passes because the filter judges the changed character.
    EXPECT_EQ(seen, (std::vector<int>{',', '5', 'x'}));
}

TEST(TNumPanel, ValueWritesFormatWithDecimalsAndFireNoChange) {
    struct Row {
        const char* name;
        int decimals;
        bool displayZero;
        float value;
        const char* expected;
    };
    // Halves round away from zero: 2.5 gives 3 and -0.25 gives -0.3. Values too long for seven
    // digits take the exponent form whatever the decimals.
    const Row rows[] = {
        {"two decimals", 2, true, 3.14159f, "3.14"},
        {"no decimals", 0, true, 2.5f, "3"},
        {"exponent beyond 7 digits", 2, true, 123456789.0f, "1.234568E8"},
        {"zero shown", 2, true, 0, "0.00"},
        {"zero empty", 2, false, 0, ""},
        {"negative", 1, false, -0.25f, "-0.3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NumScene scene;
        scene.field.SetDecimals(row.decimals);
        scene.field.SetDisplayZero(row.displayZero);
        // Counting starts here, so that only SetValue is judged and not the format writes before
        // it.
        scene.changes = 0;
        // Set first, so that the check below proves SetValue clears it.
        scene.field.SetChanged(true);
        scene.field.SetValue(row.value);
        EXPECT_EQ(scene.text(), row.expected);
        EXPECT_EQ(scene.changes, 0);
        EXPECT_FALSE(scene.field.Changed());
    }
}

TEST(TNumPanel, ReadingAnEmptyFieldWritesZeroOnlyWithDisplayZero) {
    NumScene scene;
    scene.field.SetDisplayZero(false);
    scene.field.SetValue(0);
    EXPECT_EQ(scene.field.Value(), 0.0f);
    EXPECT_EQ(scene.text(), "");
    scene.field.SetDisplayZero(true);
    scene.field.SetDecimals(2);
    scene.field.Edit().setText("");
    EXPECT_EQ(scene.field.Value(), 0.0f);
    // Reading the value has a side effect: with DisplayZero on, an empty box gets the zero written
    // into it.
    EXPECT_EQ(scene.text(), "0.00");
}

TEST(TNumPanel, AllowMissingKeepsAnEmptyFieldEmpty) {
    NumScene scene;
    scene.field.SetDisplayZero(false);
    scene.field.SetAllowMissing(true);
    // Allowing missing values turns DisplayZero on, although it was switched off just before.
    EXPECT_TRUE(scene.field.DisplayZero());
    scene.field.Edit().setText("");
    EXPECT_TRUE(scene.field.IsMissing());
    scene.enter();
    EXPECT_EQ(scene.text(), "");
    EXPECT_TRUE(scene.field.IsMissing());
    // A missing value reads as 0, yet the read leaves the box empty, unlike an empty field without
    // AllowMissing.
    EXPECT_EQ(scene.field.Value(), 0.0f);
    EXPECT_EQ(scene.text(), "");
    type(scene.field.Edit(), "4");
    EXPECT_FALSE(scene.field.IsMissing());
    EXPECT_EQ(scene.field.Value(), 4.0f);
    // Without AllowMissing nothing reads missing, and turning DisplayZero off ends AllowMissing.
    scene.field.SetDisplayZero(false);
    EXPECT_FALSE(scene.field.AllowMissing());
    scene.field.Edit().setText(" ");
    EXPECT_FALSE(scene.field.IsMissing());
    // Has no effect while missing values are not allowed.
    scene.field.SetIsMissing(true);
    EXPECT_FALSE(scene.field.IsMissing());
}

TEST(TNumPanel, EnterOverTheMaximumBeepsOnceAndValidatesTheMaximum) {
    NumScene scene;
    scene.field.SetRangeMax(100);
    type(scene.field.Edit(), "150");
    scene.enter();
    EXPECT_EQ(scene.beeps, 1);
    // The text is already the maximum when validation is done, and it is selected, so the next
    // typing replaces it.
    EXPECT_EQ(scene.text(), "100");
    EXPECT_EQ(scene.validations, 1);
    EXPECT_FALSE(scene.field.Changed());
    EXPECT_EQ(scene.field.Edit().selectedText(), "100");
}

TEST(TNumPanel, TextsThatAreNoNumbersValidateToZeroClampedIntoTheRange) {
    struct Row {
        const char* typed;
        bool displayZero;
        float rangeMin;
        const char* expected;
        int beeps;
    };
    // Unreadable text counts as 0 and is then put into the range. With a minimum of 5 the 0
    // becomes 5 with a beep; with -3 it is in range, and DisplayZero off shows it as empty.
    const Row rows[] = {{"-", true, -1.0E20f, "0", 0}, {"1.2.3", true, -1.0E20f, "0", 0},
                        {"-", false, -1.0E20f, "", 0}, {"1.2.3", false, -1.0E20f, "", 0},
                        {"1.2.3", true, 5, "5", 1},    {"-", false, -3, "", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        NumScene scene;
        scene.field.SetDisplayZero(row.displayZero);
        scene.field.SetRangeMin(row.rangeMin);
        // Setting the minimum rechecks the field at once and can beep, so the count restarts
        // before typing.
        scene.beeps = 0;
        scene.field.Edit().setText("");
        type(scene.field.Edit(), row.typed);
        // Makes sure the key filter let the whole text through; otherwise Enter would judge
        // another text.
        ASSERT_EQ(scene.text(), row.typed);
        scene.enter();
        EXPECT_EQ(scene.text(), row.expected);
        EXPECT_EQ(scene.beeps, row.beeps);
        EXPECT_EQ(scene.validations, 1);
    }
}

TEST(TNumPanel, RangeAndFormatWritesRecheckAtOnce) {
    NumScene scene;
    scene.field.SetValue(7);
    scene.field.SetRangeMin(10);
    EXPECT_EQ(scene.text(), "10");
    EXPECT_EQ(scene.beeps, 1);
    // The minimum is checked before the maximum, so with limits crossed the maximum has the last
    // word.
    scene.field.SetRangeMax(8);  // below the minimum: 10 only passes the maximum
    EXPECT_EQ(scene.text(), "8");
    EXPECT_EQ(scene.beeps, 2);
    // Now 8 is below the minimum and 10 above the maximum: a beep for each.
    scene.field.SetDecimals(1);
    EXPECT_EQ(scene.text(), "8.0");
    EXPECT_EQ(scene.beeps, 4);
    EXPECT_EQ(scene.validations, 0);
    EXPECT_EQ(scene.changes, 0);
}

TEST(TNumPanel, AFullStopTypedUnderADecimalCommaReadsAsTheMark) {
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    comma.ThousandSeparator = '.';
    // In force before the field is built, and until after it is gone.
    const FormatSettingsGuard format(comma);
    NumScene scene;
    scene.field.SetDecimals(1);
    scene.field.Edit().setText("");
    type(scene.field.Edit(), "3.5");
    // The full stop is the thousand separator here, yet it reads as the decimal mark and not as
    // 35. Enter then writes the text with the comma.
    EXPECT_EQ(scene.field.Value(), 3.5f);
    scene.enter();
    EXPECT_EQ(scene.text(), "3,5");
    EXPECT_EQ(scene.field.Value(), 3.5f);
}

TEST(TNumPanel, AsIntegerTruncates) {
    NumScene scene;
    scene.field.SetDecimals(1);
    // Truncation goes towards zero, so -2.7 gives -2 and not -3. 1.0E20 does not fit an int and
    // gives the greatest one, as a plain conversion would be undefined.
    const std::vector<std::pair<float, int>> rows{
        {2.7f, 2}, {-2.7f, -2}, {0, 0}, {1.0E20f, 2147483647}};
    for (const auto& [value, expected] : rows) {
        scene.field.SetValue(value);
        EXPECT_EQ(scene.field.AsInteger(), expected) << value;
    }
    scene.field.SetAsInteger(12);
    EXPECT_EQ(scene.text(), "12.0");
}

TEST(TNumPanel, LeavingAChangedFieldValidates) {
    NumScene scene;
    // Nothing was typed yet, so losing the focus validates nothing.
    testing_support::loseFocus(scene.field.Edit());
    EXPECT_EQ(scene.validations, 0);
    type(scene.field.Edit(), "5");
    testing_support::loseFocus(scene.field.Edit());
    EXPECT_EQ(scene.validations, 1);
}

TEST(TNumPanel, TheEditBoxSitsInTheEditAreaOnlyWhileEditable) {
    TNumPanel field;
    field.SetSuffix("kg");
    RecordingCanvas canvas;
    // The edit box is placed and shown or hidden during painting, so each state has to be painted
    // before it is checked.
    field.PaintField(canvas);
    const TRect area = field.Geometry(canvas).EditArea;
    EXPECT_EQ(field.Edit().geometry(), QRect(area.Left, area.Top, area.Width(), area.Height()));
    // The field itself is never shown, so isVisible would be false in both cases; isHidden tells
    // whether the box itself was hidden.
    EXPECT_FALSE(field.Edit().isHidden());
    field.SetEnabled(false);
    field.PaintField(canvas);
    EXPECT_TRUE(field.Edit().isHidden());
}

}  // namespace
}  // namespace verdane
