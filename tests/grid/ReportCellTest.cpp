/*
 * Pins down how a report cell turns text, numbers, dates and booleans into one stored text and
 * reads them back, and how cell frames and print info behave, with no real screen. What was stored
 * last decides how a cell reads: the number setters mark it as a number, SetAsDate marks it as a
 * date, and SetText clears both marks. A failed conversion is reported through the notify service,
 * so tests that count messages keep a MessageCatcher alive around the calls. The colour, width and
 * page tests use a RecordingCanvas or none at all.
 */
#include "grid/ReportCell.h"

#include "grid/PrintInfo.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

// Collects the messages shown while it lives.
class MessageCatcher {
public:
    // The first callback captures this, so a catcher has to stay where it was built; copying or
    // moving it would leave the handler writing to the old object. The second callback does
    // nothing.
    MessageCatcher()
        : m_handler([this](const std::string& text) { messages.push_back(text); }, [] {}) {}
    // Declared before m_handler, so the list exists before the handler can write to it and is
    // destroyed after the handler is gone.
    std::vector<std::string> messages;

private:
    NotifyHandler m_handler;
};

// Moves the properties away from their reset values first, so that the checks below can pass only
// if Reset really writes them.
TEST(TReportCell, AResetCellIsCentredEightPointBlackOnWhiteWithSilverSides) {
    TReportCellDraw cell(nullptr);
    cell.Alignment = TCellAlignment::caLeft;
    cell.Size = 12;
    cell.Color = clBtnFace;
    cell.TextColor = RGB(1, 2, 3);
    cell.ShrinkText = false;
    cell.WideStr = "x";
    // Show("X") hides the four sides and shows the corner, the opposite of what Reset must leave
    // behind.
    cell.Frame.Show("X");
    cell.Frame.SetWidth(2);
    cell.SetText("abc");
    cell.Format = "0.0";
    cell.DateCaption = "Optional";
    cell.DateChecked = true;
    cell.FRangeErr = true;
    cell.SetState(TCellState::csEditable);
    cell.Items = {"a"};
    // Tag is the one value set here that Reset leaves alone: it still reads 7 below.
    cell.Tag = 7;
    cell.Reset();

    EXPECT_EQ(cell.Alignment, TCellAlignment::caCenter);
    EXPECT_EQ(cell.Size, 8);
    EXPECT_EQ(cell.TextColor, clBlack);
    EXPECT_EQ(cell.Color, clWhite);
    EXPECT_TRUE(cell.ShrinkText);
    // The reset value of WideStr is this text, not an empty string, so an empty check would not
    // tell whether a cell was reset.
    EXPECT_EQ(cell.WideStr, "123456");
    EXPECT_EQ(cell.Text(), "");
    EXPECT_EQ(cell.Format, "");
    EXPECT_EQ(cell.DateCaption, "");
    EXPECT_FALSE(cell.DateChecked);
    EXPECT_FALSE(cell.FRangeErr);
    EXPECT_EQ(cell.State(), TCellState::csDisplay);
    // Reset leaves the button enabled although the state is csDisplay, whereas SetState(csDisplay)
    // disables it. Resetting is therefore not the same as setting that state.
    EXPECT_TRUE(cell.ButtonEnabled);
    EXPECT_TRUE(cell.Items.empty());
    EXPECT_EQ(cell.Tag, 7);
    EXPECT_EQ(cell.RangeColor, RGB(255, 0, 0));
    // With these limits a number between -1e38 and 1e38 raises no range error until a handler
    // narrows RangeMin or RangeMax.
    EXPECT_EQ(cell.RangeMax, 1e38);
    EXPECT_EQ(cell.RangeMin, -1e38);
    EXPECT_TRUE(cell.Opaque);
    EXPECT_TRUE(cell.Preview);
    EXPECT_TRUE(cell.Highlight);
    for (int i = 0; i < 4; ++i) {
        const TFrameSide& side = *cell.Frame.GetByIndex(i);
        SCOPED_TRACE(side.Code());
        EXPECT_TRUE(side.Visible);
        EXPECT_EQ(side.Color, RGB(192, 192, 192));
        EXPECT_EQ(side.Width, 1);
    }
    // The corner is the fifth entry, outside the loop over indexes 0 to 3. It was made visible
    // above, so Reset has to hide it.
    EXPECT_FALSE(cell.Frame.BottomRight.Visible);
}

TEST(TReportCell, ResetSetsTheCanvasToWhiteBrushBlackPenAndBlackFont) {
    RecordingCanvas canvas;
    canvas.brush() = {RGB(9, 9, 9), BrushStyle::Cross};
    canvas.pen() = {RGB(9, 9, 9), 3, PenStyle::Dot};
    canvas.font().Color = RGB(9, 9, 9);
    TReportCellDraw cell(nullptr);
    // The canvas has to be attached before Reset, which writes the brush, pen and font colour
    // straight to it. The test above shows that Reset also works on a cell given no canvas.
    cell.Canvas = &canvas;
    cell.Reset();
    EXPECT_EQ(canvas.brush(), (Brush{clWhite, BrushStyle::Solid}));
    EXPECT_EQ(canvas.pen(), (Pen{clBlack, 1, PenStyle::Solid}));
    EXPECT_EQ(canvas.font().Color, clBlack);
}

TEST(TReportCellEdit, AsFloatRemovesCommasAndTrims) {
    struct Case {
        const char* text;
        double value;
    };
    // Commas are dropped before the number is read, so "1,234.5" becomes "1234.5". Text that is
    // empty or only blanks counts as 0 and is no error, which is why no message may appear.
    const Case cases[] = {
        {"1,234.5", 1234.5}, {"  ", 0}, {"", 0}, {" -7.25 ", -7.25}, {"1,000,000", 1e6}};
    MessageCatcher messages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TReportCellDraw cell(nullptr);
        cell.SetText(c.text);
        EXPECT_EQ(cell.AsFloat(), c.value);
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST(TReportCellEdit, AsFloatOfTextThatIsNoNumberReportsOnceAndGivesZero) {
    MessageCatcher messages;
    TReportCellDraw cell(nullptr);
    cell.SetText("12a");
    EXPECT_EQ(cell.AsFloat(), 0);
    EXPECT_EQ(messages.messages, std::vector<std::string>{"'12a' is not a valid number."});

    // Emptied so that the next comparison sees the date message alone.
    messages.messages.clear();
    // The message quotes the text as it was stored, blanks included, though reading a number trims
    // it.
    cell.SetText(" 3x ");
    // IsDate is set after SetText because SetText clears it.
    cell.IsDate = true;
    EXPECT_EQ(cell.AsDate(), 0);
    EXPECT_EQ(messages.messages, std::vector<std::string>{"' 3x ' is not a valid date."});
}

TEST(TReportCellEdit, TryAsFloatFailsSilently) {
    MessageCatcher messages;
    TReportCellDraw cell(nullptr);
    cell.SetText("12a");
    // The 5 is a marker: a failed TryAsFloat must leave the caller's variable untouched.
    double value = 5;
    EXPECT_FALSE(cell.TryAsFloat(value));
    EXPECT_EQ(value, 5);
    // The comma is removed, not taken as a decimal sign, so "2,5" reads as 25 and not 2.5.
    cell.SetText("2,5");
    EXPECT_TRUE(cell.TryAsFloat(value));
    EXPECT_EQ(value, 25);
    EXPECT_TRUE(messages.messages.empty());
}

// Filling a cell with SetAsFloat or SetAsInteger makes acceptTypedText check what is typed into
// it. Refused text gives one message, returns false and leaves both the old text "7" and the
// number mark in place, so the caller has nothing to restore.
TEST(TReportCellEdit, ACellFilledAsANumberTakesOnlyANumberOrNothingAsTypedText) {
    MessageCatcher messages;
    TReportCellDraw cell(nullptr);
    cell.SetAsFloat(7);
    ASSERT_TRUE(cell.FilledAsNumber());
    EXPECT_FALSE(cell.acceptTypedText("12a"));
    EXPECT_EQ(messages.messages, std::vector<std::string>{"'12a' is not a valid number."});
    EXPECT_EQ(cell.Text(), "7");
    EXPECT_TRUE(cell.FilledAsNumber());
    for (const char* typed : {"12,345", " 3.5 ", ""}) {
        SCOPED_TRACE(typed);
        // Filled again on each pass, so that each typed text meets a cell marked as a number.
        cell.SetAsInteger(1);
        EXPECT_TRUE(cell.acceptTypedText(typed));
        // Accepted text is kept just as typed: "12,345" keeps its comma and " 3.5 " its blanks.
        // Cleaning up is left to AsFloat when the number is read.
        EXPECT_EQ(cell.Text(), typed);
    }
    // Still the one message from "12a": the three accepted texts, the empty one among them, added
    // none.
    EXPECT_EQ(messages.messages.size(), 1u);
    // Text cells, and cells reset or given text since, take anything.
    cell.SetAsFloat(2);
    cell.SetText("2");
    EXPECT_FALSE(cell.FilledAsNumber());
    EXPECT_TRUE(cell.acceptTypedText("abc"));
    cell.SetAsFloat(2);
    cell.Reset();
    EXPECT_FALSE(cell.FilledAsNumber());
    EXPECT_TRUE(cell.acceptTypedText("abc"));
    EXPECT_EQ(cell.Text(), "abc");
    EXPECT_EQ(messages.messages.size(), 1u);
}

TEST(TReportCellEdit, AsFloatUsesTheProcessWideDecimalSeparator) {
    FormatSettings settings;
    settings.DecimalSeparator = ';';
    // The separator is process-wide, so the cell needs no setting of its own: while the guard is
    // in force, "2;5" reads as 2.5.
    const FormatSettingsGuard guard(settings);
    TReportCellDraw cell(nullptr);
    cell.SetText("2;5");
    EXPECT_EQ(cell.AsFloat(), 2.5);
}

// A date cell stores the serial day number as text and formats it only when Text is read. Changing
// Format or DateChecked afterwards therefore changes what is shown without storing the date again.
TEST(TReportCellEdit, DateTextFormatsTheSerialAndAnUncheckedOptionalDateReadsEmpty) {
    TReportCellDraw cell(nullptr);
    const double serial = EncodeDate(2020, 3, 5);
    cell.SetAsDate(serial);
    EXPECT_TRUE(cell.IsDate);
    // The stored form has four decimals; a whole day ends in ".0000". Text shows the same value
    // through the default date pattern.
    EXPECT_EQ(cell.StoredText(), std::to_string(static_cast<int>(serial)) + ".0000");
    EXPECT_EQ(cell.Text(), "05 Mar 2020");
    cell.Format = "d/m/yy";
    EXPECT_EQ(cell.Text(), "5/3/20");
    // A non-empty DateCaption makes the date optional: while DateChecked is false, Text is empty.
    // The serial is kept, so ticking the date brings 5/3/20 back.
    cell.DateCaption = "Dry off";
    EXPECT_EQ(cell.Text(), "");
    cell.DateChecked = true;
    EXPECT_EQ(cell.Text(), "5/3/20");
    cell.SetText("x");
    EXPECT_FALSE(cell.IsDate);
    EXPECT_EQ(cell.Text(), "x");
}

TEST(TReportCellEdit, AsDateClampsToPositiveBoundsOnly) {
    struct Case {
        const char* name;
        double minDate;
        double maxDate;
        double value;
        double stored;
    };
    // A bound of 0 means no bound. With MinDate 100, 50 is raised to 100; with MinDate 0, -5 stays
    // -5. With MaxDate 200, 250.5 drops to 200 and loses its fraction, while 150.25 lies inside
    // both bounds and keeps it.
    const Case cases[] = {{"below MinDate", 100, 0, 50, 100},
                          {"MinDate 0 clamps nothing", 0, 0, -5, -5},
                          {"above MaxDate", 0, 200, 250.5, 200},
                          {"inside", 100, 200, 150.25, 150.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TReportCellDraw cell(nullptr);
        cell.MinDate = c.minDate;
        cell.MaxDate = c.maxDate;
        cell.SetAsDate(c.value);
        EXPECT_EQ(cell.AsDate(), c.stored);
        EXPECT_TRUE(cell.IsDate);
    }
}

TEST(TReportCellEdit, AsBooleanReadsFalseOnlyForEmptyFalseFAndZero) {
    struct Case {
        const char* text;
        bool value;
    };
    // The text is compared, not converted: "0" is false but "0.0" is true. Case is ignored, so
    // "fALSE" is false. A lone blank reads false, yet " f" reads true because its leading blank is
    // not trimmed off before the comparison.
    const Case cases[] = {{"F", false}, {"False", false}, {"0", false},  {" ", false},
                          {"", false},  {"fALSE", false}, {"no", true},  {"TRUE", true},
                          {"1", true},  {" f", true},     {"0.0", true}, {"x", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TReportCellDraw cell(nullptr);
        cell.SetText(c.text);
        EXPECT_EQ(cell.AsBoolean(), c.value);
    }
}

TEST(TReportCellEdit, AsBooleanWritesTrueOrEmptyAndClearsIsDate) {
    TReportCellDraw cell(nullptr);
    // Starts as a date, so the test can see SetAsBoolean clear IsDate; left set, it would make
    // Text treat "TRUE" as a date serial.
    cell.SetAsDate(100);
    cell.SetAsBoolean(true);
    EXPECT_FALSE(cell.IsDate);
    EXPECT_EQ(cell.Text(), "TRUE");
    // False is stored as an empty text, which AsBoolean reads back as false.
    cell.SetAsBoolean(false);
    EXPECT_EQ(cell.Text(), "");
}

TEST(TReportCellEdit, AsIntegerRoundsHalvesAwayFromZero) {
    struct Case {
        const char* text;
        int value;
    };
    // 2.5 gives 3 and 1,234.5 gives 1235, where rounding halves to the even neighbour would give 2
    // and 1234. Negative halves go down, so -2.5 gives -3.
    const Case cases[] = {{"-2.5", -3}, {"2.5", 3}, {"2.49", 2},
                          {"-0.4", 0},  {"3.5", 4}, {"1,234.5", 1235}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TReportCellDraw cell(nullptr);
        cell.SetText(c.text);
        EXPECT_EQ(cell.AsInteger(), c.value);
    }
}

// The range check works on the number, not on the text shown, and each new value sets or clears
// FRangeErr afresh. A value out of range is still stored and shown.
TEST(TReportCell, SetAsFloatBlanksZeroAndFlagsValuesOutOfRange) {
    TReportCellDraw cell(nullptr);
    cell.BlankZero = true;
    cell.SetAsFloat(0);
    EXPECT_EQ(cell.Text(), "");
    EXPECT_FALSE(cell.FRangeErr);
    cell.RangeMax = 4;
    cell.SetAsFloat(5);
    EXPECT_EQ(cell.Text(), "5");
    EXPECT_TRUE(cell.FRangeErr);
    // The limits themselves are allowed: 4 with RangeMax 4 clears the error left by 5.
    cell.SetAsFloat(4);
    EXPECT_FALSE(cell.FRangeErr);
    cell.RangeMin = 1;
    // Zero is blanked and still checked: 0 lies below RangeMin 1, so the cell looks empty but
    // carries a range error.
    cell.SetAsInteger(0);
    EXPECT_EQ(cell.Text(), "");
    EXPECT_TRUE(cell.FRangeErr);
    cell.BlankZero = false;
    cell.SetAsInteger(0);
    EXPECT_EQ(cell.Text(), "0");
    // SetAsInteger writes plain digits, with no thousands separator.
    cell.SetAsInteger(-12345);
    EXPECT_EQ(cell.Text(), "-12345");
    cell.SetAsDate(10);
    cell.SetAsInteger(3);
    EXPECT_FALSE(cell.IsDate);
}

// Decimals of 0 or more is a fixed number of places. A negative value asks for significant
// figures, so the pattern depends on the number: with -3, 12.345 has two digits before the point,
// which leaves one decimal and gives 12.3. 98765.4 already has five, so it gets no decimals, and
// its whole part is not cut to three figures.
TEST(TReportCell, NumberFormatTakesDecimalsOrSignificantFigures) {
    struct Case {
        const char* name;
        int decimals;
        double value;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {"two decimals", 2, 1234.5, ",0.00", "1,234.50"},
        {"none", 0, 1234.5, ",0", "1,235"},
        {"halves away from zero", 0, -2.5, ",0", "-3"},
        {"three figures of a small value", -3, 0.012345, ",0.000", "0.012"},
        {"three figures of a large value", -3, 98765.4, ",0", "98,765"},
        {"three figures of a middle value", -3, 12.345, ",0.0", "12.3"},
        {"rounding up a digit", -2, 0.0996, ",0.00", "0.10"},
        {"negative", -3, -0.012345, ",0.000", "-0.012"},
        {"zero shows 0", -3, 0, ",0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TReportCellDraw cell(nullptr);
        cell.Decimals = c.decimals;
        EXPECT_EQ(cell.NumberFormat(c.value), c.pattern);
        // Filling the cell must use the same pattern that NumberFormat returned, so the shown text
        // checks both methods.
        cell.SetAsFloat(c.value);
        EXPECT_EQ(cell.Text(), c.text);
    }
}

TEST(TReportCell, AFormatIsUsedUnchanged) {
    TReportCellDraw cell(nullptr);
    cell.Decimals = 2;
    // An explicit Format wins over Decimals: one decimal is shown, not two. The percent sign is
    // only appended; 12.34 is not multiplied by 100.
    cell.Format = "0.0%";
    cell.SetAsFloat(12.34);
    EXPECT_EQ(cell.Text(), "12.3%");
}

TEST(TReportCell, StateEnablesTheButtonOnlyWhenEditable) {
    TReportCellDraw cell(nullptr);
    cell.SetState(TCellState::csSelectable);
    EXPECT_FALSE(cell.ButtonEnabled);
    cell.SetState(TCellState::csEditable);
    EXPECT_TRUE(cell.ButtonEnabled);
    cell.SetState(TCellState::csDisplay);
    EXPECT_FALSE(cell.ButtonEnabled);
}

// A button needs a reason to exist, which is a list, combo or date style, Ellipsis or DropDown. It
// then also needs Preview set and HideButton clear. HideControl takes it away only while the cell
// is not selected.
TEST(TReportCell, HasButtonNeedsAButtonStyleOnScreenAndNoHiding) {
    struct Case {
        const char* name;
        TCellStyle style;
        bool ellipsis;
        bool dropDown;
        bool preview;
        bool hideButton;
        bool hideControl;
        bool selected;
        bool hasButton;
    };
    using S = TCellStyle;
    // The refusing rows after the check box start from the "list" row, which has a button, and
    // change a single flag, so each one shows that this flag alone removes it.
    const Case cases[] = {
        {"plain text", S::csText, false, false, true, false, false, false, false},
        {"ellipsis", S::csText, true, false, true, false, false, false, true},
        {"drop-down", S::csText, false, true, true, false, false, false, true},
        {"list", S::csList, false, false, true, false, false, false, true},
        {"combo", S::csCombo, false, false, true, false, false, false, true},
        {"date", S::csDate, false, false, true, false, false, false, true},
        {"date1", S::csDate1, false, false, true, false, false, false, true},
        {"list2", S::csList2, false, false, true, false, false, false, true},
        {"check box", S::csCheckBox, false, false, true, false, false, false, false},
        {"printed", S::csList, false, false, false, false, false, false, false},
        {"hidden button", S::csList, false, false, true, true, false, false, false},
        {"hidden control", S::csList, false, false, true, false, true, false, false},
        {"hidden control selected", S::csList, false, false, true, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TReportCellDraw cell(nullptr);
        cell.Style = c.style;
        cell.Ellipsis = c.ellipsis;
        cell.DropDown = c.dropDown;
        cell.Preview = c.preview;
        cell.HideButton = c.hideButton;
        cell.HideControl = c.hideControl;
        cell.Selected = c.selected;
        EXPECT_EQ(cell.HasButton(), c.hasButton);
    }
}

TEST(TReportCell, MultiLineTextJoinsItemsUnlessTheCellIsAList) {
    TReportCellDraw cell(nullptr);
    // The comma belongs to the first item, so it shows that MultiLineText joins items with a blank
    // and leaves their own commas, and that CommaFreeText then strips them.
    cell.Items = {"Home, farm", "Unit 2"};
    EXPECT_EQ(cell.MultiLineText(), "Home, farm Unit 2");
    EXPECT_EQ(cell.CommaFreeText(), "Home farm Unit 2");
    // With a list style the items are no longer part of the text. As the cell has no text of its
    // own, the result is empty.
    cell.Style = TCellStyle::csList;
    EXPECT_EQ(cell.MultiLineText(), "");
    // The cell's own text is trimmed: " 1,5 " gives "1,5", and without its comma "15".
    cell.SetText(" 1,5 ");
    EXPECT_EQ(cell.MultiLineText(), "1,5");
    EXPECT_EQ(cell.CommaFreeText(), "15");
}

TEST(TReportCell, HTMLColorIsRedGreenBlueWithSystemColoursResolved) {
    TReportCellDraw cell(nullptr);
    cell.Color = RGB(0x12, 0xAB, 0xF0);
    EXPECT_EQ(cell.HTMLColor(), "#12ABF0");
    cell.Color = clBtnFace;
    // The expected value goes through ColorToRGB too, so the test holds whatever colour the
    // platform gives clBtnFace.
    const TColor face = ColorToRGB(clBtnFace);
    // Room for the hash sign, six hex digits and the closing null.
    char expected[8];
    std::snprintf(expected, sizeof expected, "#%02X%02X%02X", GetRValue(face), GetGValue(face),
                  GetBValue(face));
    EXPECT_EQ(cell.HTMLColor(), expected);
    EXPECT_NE(cell.HTMLColor(), "#0F0000");
}

// One call on a fresh frame: isShow picks Show or Hide, and codes is the argument passed.
struct FrameCase {
    const char* name;
    bool isShow;
    const char* codes;
    // Visibility of L, T, R, B, X.
    bool visible[5];
};

// The letters set the whole frame, not just the sides they name. Show("LR") shows those two and
// hides the other three; Hide("B") hides the bottom and shows the rest, the corner included. Hide
// with an empty string therefore shows all five.
TEST(TCellFrame, ShowAndHideWithCodeLettersSetAllFiveSides) {
    const FrameCase cases[] = {
        {"Show LR", true, "LR", {true, false, true, false, false}},
        {"Hide B", false, "B", {true, true, true, false, true}},
        {"Show X", true, "X", {false, false, false, false, true}},
        {"Hide nothing", false, "", {true, true, true, true, true}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        TCellFrame frame(nullptr);
        // A colour other than black, so that the sides the call recoloured can be told from those
        // it left alone.
        frame.SetColor(RGB(1, 2, 3));
        if (c.isShow)
            frame.Show(c.codes);
        else
            frame.Hide(c.codes);
        for (int i = 0; i < 5; ++i) {
            const TFrameSide& side = *frame.GetByIndex(i);
            SCOPED_TRACE(side.Code());
            EXPECT_EQ(side.Visible, c.visible[i]);
            // Shown sides are black; hidden ones keep their colour.
            EXPECT_EQ(side.Color, c.visible[i] ? clBlack : RGB(1, 2, 3));
        }
    }
}

TEST(TCellFrame, IndexOrderAndWriteOnlyProperties) {
    TCellFrame frame(nullptr);
    const char codes[] = {'L', 'T', 'R', 'B', 'X'};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(frame.GetByIndex(i)->Code(), codes[i]);
    // An index outside 0 to 4 gives a null pointer and no error, so a caller with a computed index
    // has to check the result.
    EXPECT_EQ(frame.GetByIndex(5), nullptr);
    EXPECT_EQ(frame.GetByIndex(-1), nullptr);

    // Width and colour reach all five entries, the corner included, unlike SetVisible.
    frame.SetWidth(3);
    frame.SetColor(RGB(4, 5, 6));
    frame.SetVisible(false);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(frame.GetByIndex(i)->Width, 3);
        EXPECT_EQ(frame.GetByIndex(i)->Color, RGB(4, 5, 6));
    }
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(frame.GetByIndex(i)->Visible);
    frame.SetVisible(true);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(frame.GetByIndex(i)->Visible);
    // The corner point is not one of the four sides Visible covers.
    EXPECT_FALSE(frame.BottomRight.Visible);

    // Without letters, Show and Hide act on the four sides only. Show puts their width back to 1,
    // while the corner keeps the 3 set above.
    frame.Show();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(frame.GetByIndex(i)->Width, 1);
    EXPECT_EQ(frame.BottomRight.Width, 3);
    frame.Hide();
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(frame.GetByIndex(i)->Visible);
}

// The presets run on one side in sequence, so each check also shows what the call before it left
// behind. Hide changes visibility only: the width of 2 from Shadow stays until Pencil sets it to
// 1.
TEST(TFrameSide, PresetsSetColourVisibilityAndWidth) {
    TFrameSide side(nullptr, 'L');
    side.Shadow();
    EXPECT_EQ(side.Color, clBlack);
    EXPECT_EQ(side.Width, 2);
    side.Hide();
    EXPECT_FALSE(side.Visible);
    EXPECT_EQ(side.Width, 2);
    side.Pencil();
    EXPECT_EQ(side.Color, RGB(192, 192, 192));
    EXPECT_TRUE(side.Visible);
    EXPECT_EQ(side.Width, 1);
    side.Show();
    EXPECT_EQ(side.Color, clBlack);
}

TEST(TPrintInfo, PixelsPerPointIsTakenFromTheFirstCanvasAndKept) {
    grid::TPrintInfo info;
    // The 0 returned without a canvas is not kept; once a canvas is attached the next call works
    // the value out.
    EXPECT_EQ(info.PixelsPerPoint(), 0);
    EXPECT_EQ(info.DestType, TPrintDestType::dtScreen);
    EXPECT_EQ(info.PageNum, 1);
    EXPECT_EQ(info.PageRect, (TRect{0, 0, 1, 1}));
    RecordingCanvas canvas;
    info.Canvas = &canvas;
    EXPECT_DOUBLE_EQ(info.PixelsPerPoint(), 96.0 / 72);
    // Both heights in this test fit 250 times the pixels per point, with the fraction dropped: 250
    // x 96 / 72 is 333.3 here, and 250 x 600 / 72 is 2083.3 below.
    EXPECT_EQ(info.MaxPlotHeight(), 333);
    // The ratio was already read at 96 pixels per inch, so a later change of the canvas has no
    // effect on this object.
    canvas.setPixelsPerInch(600);
    EXPECT_DOUBLE_EQ(info.PixelsPerPoint(), 96.0 / 72);

    // A fresh object is needed to pick up 600 pixels per inch, since the first one keeps its
    // ratio.
    grid::TPrintInfo page;
    page.Canvas = &canvas;
    EXPECT_EQ(page.MaxPlotHeight(), 2083);
    // Width and height are plain differences of the edges: 110 - 10 is 100 and 70 - 20 is 50.
    page.SetLeft(10);
    page.SetTop(20);
    page.SetRight(110);
    page.SetBottom(70);
    EXPECT_EQ(page.Width(), 100);
    EXPECT_EQ(page.Height(), 50);
}

}  // namespace
}  // namespace verdane
