/*
 * Keeps a report cell's value as text and converts it to and from numbers, dates and Booleans on
 * demand. The typed setters all go through SetText, which clears the date and number marks, so a
 * setter that needs a mark sets it afterwards. Readers parse the text anew at each call.
 * NumberFormat chooses the decimals when the cell has no format, and the plain, comma-free and
 * export texts all build on MultiLineText.
 */
#include "grid/ReportCell.h"

#include "platform/notify/Notify.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

namespace verdane {

namespace {

// Truncation of the base-10 logarithm towards zero.
int truncatedLog10(double magnitude) {
    // Below 1 this differs from rounding down: 0.05 has the logarithm -1.3 and gives -1, not -2.
    return static_cast<int>(std::trunc(std::log10(magnitude)));
}

bool isListStyle(TCellStyle style) {
    return style == TCellStyle::csList || style == TCellStyle::csCombo ||
           style == TCellStyle::csList2;
}

}  // namespace

// The reference is to one static string, so assigning to it changes the next Text() of every date
// cell without its own Format; stored serials stay as they are.
std::string& GridDateFormat() {
    static std::string format = "dd mmm yyyy";
    return format;
}

TReportCellID::TReportCellID(RAdudIvaruv* AReport) : FReport(AReport) {}

TReportCellEdit::TReportCellEdit(RAdudIvaruv* AReport) : TReportCellID(AReport) {}

std::string TReportCellEdit::Text() const {
    if (!IsDate) return FText;
    const double serial = AsFloat();
    if (!DateCaption.empty() && !DateChecked) return {};
    return FormatDateTime(Format.empty() ? GridDateFormat() : Format, serial);
}

void TReportCellEdit::SetText(const std::string& AValue) {
    FText = AValue;
    IsDate = false;
    FFilledAsNumber = false;
}

bool TReportCellEdit::acceptTypedText(const std::string& AValue) {
    if (FFilledAsNumber && !Trim(AValue).empty()) {
        // TryAsFloat parses FText, so the typed text is put there for the test and the old text
        // goes back before anything is reported.
        const std::string kept = FText;
        FText = AValue;
        double value = 0;
        const bool isNumber = TryAsFloat(value);
        FText = kept;
        if (!isNumber) {
            NotifyHandler::Message("'" + AValue + "' is not a valid number.");
            return false;
        }
    }
    SetText(AValue);
    return true;
}

bool TReportCellEdit::TryAsFloat(double& AValue) const {
    std::string text(Trim(FText));
    // SetAsFloat's default pattern groups thousands, so "1,234.5" must lose its comma before it
    // can be parsed back.
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    if (text.empty()) {
        AValue = 0;
        return true;
    }
    return TryStrToFloat(text, AValue, CurrentFormat().DecimalSeparator);
}

double TReportCellEdit::AsFloat() const {
    double value = 0;
    if (TryAsFloat(value)) return value;
    NotifyHandler::Message("'" + FText + "' is not a valid " + (IsDate ? "date" : "number") + ".");
    return 0;
}

void TReportCellEdit::SetAsDate(double AValue) {
    // The upper bound is applied last, so MaxDate wins if the two bounds cross.
    if (MinDate > 0 && AValue < MinDate) AValue = MinDate;
    if (MaxDate > 0 && AValue > MaxDate) AValue = MaxDate;
    // Four decimals of a day keep the time of day to steps of 8.64 seconds. SetText clears IsDate,
    // so the flag has to be set after it.
    SetText(FormatFloat("0.0000", AValue));
    IsDate = true;
}

std::int32_t TReportCellEdit::AsInteger() const {
    const float single = static_cast<float>(AsFloat());
    // Adding half before truncating takes 2.5 to 3 and -2.5 to -3. Single precision holds 24 bits,
    // so 16777217 already arrives here as 16777216.
    const double rounded = single >= 0 ? std::trunc(single + 0.5) : std::trunc(single - 0.5);
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // The negated test also catches NaN, which fails every comparison; it must come before the
    // cast, which is undefined for values outside the integer's range.
    if (!(rounded >= lowest)) return std::numeric_limits<std::int32_t>::min();
    if (rounded > highest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

bool TReportCellEdit::AsBoolean() const {
    if (Trim(FText).empty()) return false;
    return !(SameText(FText, "false") || SameText(FText, "f") || FText == "0");
}

void TReportCellEdit::SetAsBoolean(bool AValue) {
    SetText(AValue ? "TRUE" : "");
}

TReportCell::TReportCell(RAdudIvaruv* AReport) : TReportCellEdit(AReport), Frame(AReport) {}

void TReportCell::SetState(TCellState AValue) {
    FState = AValue;
    ButtonEnabled = AValue == TCellState::csEditable;
}

std::string TReportCell::NumberFormat(double AValue) const {
    int decimals = Decimals;
    if (decimals < 0) {
        const int figures = -decimals;
        const double magnitude = std::fabs(AValue);
        decimals = 0;
        // Zero (and a value that is not finite) has no significant figures to count: it shows
        // as "0".
        if (magnitude > 0 && std::isfinite(magnitude)) {
            const int exponent = truncatedLog10(magnitude);
            // From `figures` integer digits on no decimals are shown, whatever the rounding.
            if (exponent < figures) {
                // Rounding to the wanted figures comes first because it can add a digit. With
                // Decimals -3, 9.996 is scaled by 100, rounds to 10 and then gets 3 - 1 - 1 = 1
                // decimal: "10.0", not "10.00".
                const double scale = std::pow(10.0, figures - exponent - 1);
                const double rounded = std::nearbyint(AValue * scale) / scale;
                // With Decimals -1, 0.0004 is scaled by 1000 and rounds to 0, which has no finite
                // logarithm; the decimals then stay 0.
                if (std::isfinite(rounded) && rounded != 0)
                    decimals = std::max(0, figures - truncatedLog10(std::fabs(rounded)) - 1);
            }
        }
    }
    // The comma turns on thousands grouping: with two decimals the pattern is ",0.00" and 1234.5
    // shows as "1,234.50".
    std::string pattern = ",0";
    if (decimals > 0) pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return pattern;
}

void TReportCell::SetAsFloat(double AValue) {
    if (BlankZero && AValue == 0)
        SetText("");
    else
        SetText(FormatFloat(Format.empty() ? NumberFormat(AValue) : Format, AValue));
    // The range is tested on the value itself, not on its rounded text, and also when BlankZero
    // left the text empty.
    FRangeErr = AValue < RangeMin || AValue > RangeMax;
    FFilledAsNumber = true;
}

void TReportCell::SetAsInteger(std::int32_t AValue) {
    if (BlankZero && AValue == 0)
        SetText("");
    else
        SetText(std::to_string(AValue));
    FRangeErr = AValue < RangeMin || AValue > RangeMax;
    FFilledAsNumber = true;
}

bool TReportCell::HasButton() const {
    const bool hasButtonStyle = Ellipsis || DropDown || isListStyle(Style) ||
                                Style == TCellStyle::csDate || Style == TCellStyle::csDate1;
    // Printing and exporting clear Preview, which rules out a button whatever the style.
    return hasButtonStyle && Preview && !HideButton && !(HideControl && !Selected);
}

std::string TReportCell::MultiLineText() const {
    std::string text = Text();
    // In a list style the Items are the choices on offer, not the cell's content, so an empty list
    // cell stays empty.
    if (text.empty() && !isListStyle(Style))
        for (const std::string& item : Items) text += item + " ";
    return std::string(Trim(text));
}

std::string TReportCell::CommaFreeText() const {
    std::string text = MultiLineText();
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

namespace {

// "-1,234,567.89" or "(1,234,567.89)": digits grouped by threes with commas, an optional sign or
// enclosing brackets and decimals.
bool isGroupedNumber(std::string_view text) {
    if (text.size() > 2 && text.front() == '(' && text.back() == ')')
        text = text.substr(1, text.size() - 2);
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    const std::size_t first = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    const std::size_t lead = i - first;
    // Only one to three digits may precede the first comma, so "1234,567" is not a grouped number.
    if (lead < 1 || lead > 3) return false;
    bool isGrouped = false;
    while (i < text.size() && text[i] == ',') {
        // Exactly three digits must follow each comma: "1,2,3" fails here, and "1,234,5678" fails
        // at the end because its last digit is left over.
        for (std::size_t k = 1; k <= 3; ++k)
            if (i + k >= text.size() || text[i + k] < '0' || text[i + k] > '9') return false;
        i += 4;
        isGrouped = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    }
    // A number without commas also gives false, as there is nothing to strip from it.
    return isGrouped && i == text.size();
}

}  // namespace

std::string TReportCell::ExportText() const {
    std::string text = MultiLineText();
    // A sign or brackets survive: "(1,234.5)" becomes "(1234.5)", while "Smith, John" is left
    // alone.
    if (isGroupedNumber(text)) text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

std::string TReportCell::HTMLColor() const {
    const TColor rgb = ColorToRGB(Color);
    // Seven characters and the terminating null.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", GetRValue(rgb), GetGValue(rgb),
                  GetBValue(rgb));
    return buffer;
}

void TReportCell::Reset() {
    Alignment = TCellAlignment::caCenter;
    Bevel = false;
    BlankZero = false;
    Bold = false;
    // FState is assigned directly further down, because SetState(csDisplay) would turn this off
    // again.
    ButtonEnabled = true;
    Color = clWhite;
    ColSpan = 1;
    ColWidth = 1.0;
    Decimals = 0;
    DropDown = false;
    Ellipsis = false;
    FirstRow = false;
    Frame.Reset();
    GradientFill = false;
    HideControl = false;
    Highlight = true;
    HTMLID.clear();
    Italic = false;
    Items.clear();
    LastRow = false;
    NeedsList = false;
    Opaque = true;
    OwnerDraw = false;
    Prefix.clear();
    Preview = true;
    RangeColor = RGB(255, 0, 0);
    RangeMax = 1e38;
    RangeMin = -1e38;
    RotateText = false;
    RowSpan = 1;
    Selected = false;
    Shaded = false;
    ShrinkText = true;
    Size = 8;
    SortMarker = 0;
    FState = TCellState::csDisplay;
    Style = TCellStyle::csText;
    Suffix.clear();
    TextColor = clBlack;
    Underline = false;
    WideStr = "123456";
    HideButton = false;
    Prompt.clear();
    DateCaption.clear();
    Format.clear();
    // This also clears the mark of a number fill, so typed text is not held to numbers until the
    // owner stores one again.
    SetText("");
    DateChecked = false;
    IsDate = false;
    FRangeErr = false;
}

TReportCellDraw::TReportCellDraw(RAdudIvaruv* AReport) : TReportCell(AReport) {}

void TReportCellDraw::Reset() {
    TReportCell::Reset();
    // Without a canvas the cell's attributes have still been reset. Of the font only the colour is
    // restored here.
    if (Canvas == nullptr) return;
    Canvas->brush() = {clWhite, BrushStyle::Solid};
    Canvas->pen() = {clBlack, 1, PenStyle::Solid};
    Canvas->font().Color = clBlack;
}

}  // namespace verdane
