#pragma once

#include "grid/CellFrame.h"
#include "grid/ReportTypes.h"
#include "platform/canvas/Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class RAdudIvaruvBand;

// The address of a report cell. The grid reuses one cell object per band for every request:
// it resets the cell, fills in the address and hands it to the owner's handlers. FReport is the
// grid the cell belongs to (may be null; not owned).
class TReportCellID {
public:
    explicit TReportCellID(RAdudIvaruv* AReport);
    virtual ~TReportCellID() = default;
    TReportCellID(const TReportCellID&) = delete;
    TReportCellID& operator=(const TReportCellID&) = delete;

    TBandType BandType() const { return FBandType; }
    // The in-place editor addresses its own cell.
    void SetBandType(TBandType AValue) { FBandType = AValue; }
    std::int32_t Col = 0;
    std::int32_t Group = 0;
    std::int32_t Row = 0;

protected:
    friend class RAdudIvaruv;
    friend class RAdudIvaruvBand;
    TBandType FBandType = TBandType::btPageHeader;
    RAdudIvaruv* FReport;
};

// The cell's value: a stored text read and written through number, date and Boolean
// conversions that use the process-wide format settings.
class TReportCellEdit : public TReportCellID {
public:
    explicit TReportCellEdit(RAdudIvaruv* AReport);

    // Display format of a date or number; empty for the default.
    std::string Format;
    // Index in Items of the entry last chosen from a list (set by the editor).
    std::int32_t ItemIndex = 0;
    // The stored text is a date serial number.
    bool IsDate = false;
    // Non-empty makes a date optional; its check box's caption.
    std::string DateCaption;
    bool DateChecked = false;
    // Bounds for dates; 0 means none.
    double MaxDate = 0;
    double MinDate = 0;
    // The last number stored lay outside RangeMin..RangeMax.
    bool FRangeErr = false;

    // A date cell formats its serial with Format or GridDateFormat(), and reads empty when it is
    // optional and not checked; any other cell gives the stored text.
    std::string Text() const;
    // Stores the text and clears IsDate and FilledAsNumber.
    void SetText(const std::string& AValue);
    // The owner last filled the cell through SetAsFloat or SetAsInteger.
    bool FilledAsNumber() const { return FFilledAsNumber; }
    // Text the user typed or copied into the cell. A cell filled as a number takes only a number
    // or an empty text: anything else is reported through notify ("'12a' is not a valid
    // number.") and leaves the cell as it was, so that no 0 reaches the owner; false then.
    bool acceptTypedText(const std::string& AValue);
    // The text as stored, without the date formatting.
    const std::string& StoredText() const { return FText; }

    // The stored text trimmed and without ","; empty gives 0. Text that is not a number is
    // reported through notify ("'12a' is not a valid number.", "date" for a date cell) and
    // gives 0; nothing is raised, as callers that paint and export rely on.
    double AsFloat() const;
    // The same parse, silent: false (and value untouched) when the text is not a number.
    bool TryAsFloat(double& AValue) const;
    double AsDate() const { return AsFloat(); }
    // Clamps to MinDate and MaxDate where they are above 0, stores the serial as "0.0000" and
    // sets IsDate.
    void SetAsDate(double AValue);
    // AsFloat in single precision, rounded half away from zero.
    std::int32_t AsInteger() const;
    // False for an empty (trimmed) text, "false", "f" (any case) and "0"; true otherwise.
    bool AsBoolean() const;
    // "TRUE" or empty; clears IsDate.
    void SetAsBoolean(bool AValue);

    virtual void SetAsFloat(double AValue) = 0;
    virtual void SetAsInteger(std::int32_t AValue) = 0;

protected:
    bool FFilledAsNumber = false;

private:
    std::string FText;
};

// The display attributes of a cell: what the owner's OnGetCell handler sets.
class TReportCell : public TReportCellEdit {
public:
    explicit TReportCell(RAdudIvaruv* AReport);

    TCellAlignment Alignment = TCellAlignment::caCenter;
    // On screen: raised bevel lines inside the frame and a one-pixel text inset.
    bool Bevel = false;
    bool BlankZero = false;
    bool Bold = false;
    bool ButtonEnabled = true;
    TColor Color = clWhite;
    std::int32_t ColSpan = 1;
    // Relative width of the cell's column; not above 0 hides the column.
    double ColWidth = 1.0;
    // Decimals of a number; negative: that many significant figures.
    std::int32_t Decimals = 0;
    bool DropDown = false;
    // Set by the editor: the in-place edit box lies over this cell. Not reset.
    bool EditorVisible = false;
    bool Ellipsis = false;
    // Set by the grid: first row drawn of the band on this page.
    bool FirstRow = false;
    // Set by the grid: the grid has the keyboard focus. Not reset.
    bool Focused = false;
    TCellFrame Frame;
    // Background graded from white to Color.
    bool GradientFill = false;
    // The button shows only while the cell is selected.
    bool HideControl = false;
    bool Highlight = true;
    std::string HTMLID;
    bool Italic = false;
    // Entries of a list cell, or the lines of a multi-line text cell.
    std::vector<std::string> Items;
    bool LastRow = false;
    // Set while the grid asks for the list entries; handlers fill Items only then.
    bool NeedsList = false;
    bool Opaque = true;
    bool OwnerDraw = false;
    // Set by the grid while printing. Not reset.
    std::int32_t PageNum = 0;
    std::int32_t PageTot = 0;
    std::string Prefix;
    // Drawn on screen; false when printing or exporting.
    bool Preview = true;
    TColor RangeColor = RGB(255, 0, 0);
    double RangeMax = 1e38;
    double RangeMin = -1e38;
    // Text turned 90 degrees, reading upwards.
    bool RotateText = false;
    std::int32_t RowSpan = 1;
    // Set by the grid: the cell is the grid's selection.
    bool Selected = false;
    bool Shaded = false;
    // Too wide a text is drawn smaller; when false it is cut and ends in "...".
    bool ShrinkText = true;
    // Points.
    std::int32_t Size = 8;
    // 0 none; above 0 a downward triangle; below 0 an upward one.
    std::int32_t SortMarker = 0;
    TCellStyle Style = TCellStyle::csText;
    std::string Suffix;
    // Free for the screens. Not reset.
    std::int32_t Tag = 0;
    TColor TextColor = clBlack;
    bool Underline = false;
    // Reference text whose width centres caCenterLeft and caCenterRight text.
    std::string WideStr = "123456";
    bool HideButton = false;
    // Grey hint shown in place of an empty text.
    std::string Prompt;

    TCellState State() const { return FState; }
    // Also enables the button exactly when the state is csEditable.
    void SetState(TCellState AValue);

    // Clears IsDate; 0 with BlankZero gives empty text, any other value the cell's number
    // format (Format when set); sets FRangeErr when the value lies outside the range.
    void SetAsFloat(double AValue) override;
    void SetAsInteger(std::int32_t AValue) override;
    // The FormatFloat pattern SetAsFloat uses for AValue when Format is empty.
    std::string NumberFormat(double AValue) const;

    bool HasButton() const;
    // The text, or when empty (and not a list style) the Items each followed by a blank;
    // trimmed.
    std::string MultiLineText() const;
    std::string CommaFreeText() const;
    // MultiLineText for the comma-separated outputs: a number's thousands grouping ("1,234.5")
    // is dropped, every other comma is kept, so a text loses nothing.
    std::string ExportText() const;
    // "#RRGGBB" of Color, a system colour resolved first.
    std::string HTMLColor() const;

    virtual void Reset();

private:
    TCellState FState = TCellState::csDisplay;
};

// A cell with the rectangle and canvas it is drawn on. Right and Bottom are the column and row
// of the cell's own right and bottom frame lines, so neighbouring cells share their boundaries.
class TReportCellDraw : public TReportCell {
public:
    explicit TReportCellDraw(RAdudIvaruv* AReport);

    std::int32_t Bottom = 0;
    // Not owned.
    verdane::Canvas* Canvas = nullptr;
    std::int32_t Left = 0;
    std::int32_t Right = 0;
    std::int32_t Top = 0;

    TRect AsRect() const { return {Left, Top, Right, Bottom}; }
    int CenterX() const { return (Left + Right) / 2; }
    int CenterY() const { return (Top + Bottom) / 2; }
    int Height() const { return Bottom - Top; }
    int Width() const { return Right - Left; }
    // 0 without the text, else its width in the cell's plain font plus 3; sets the canvas font.
    int PrefixWidth() const;
    int SuffixWidth() const;

    // Also sets the canvas (when there is one) to a solid white brush, a solid black one-pixel
    // pen and black font.
    void Reset() override;

    // The whole cell: background, buttons, marker, prefix and suffix, check box, text, frame.
    void Draw();
    // The text alone, clear of buttons, marker, prefix and suffix.
    void DrawText();
    // AText in ARect with the cell's font; may switch a centred alignment to its side.
    void DrawText1(const std::string& AText, const TRect& ARect);
    // The focus rectangle and the five sides.
    void DrawFrame();
    // The cell as a legend line with a filled square key; returns the key's rectangle.
    TRect DrawLegendItem(TColor AColor);
    // The same with a dashed key.
    TRect DrawLegendItem1(TColor AColor);
    // The same with a round dot key.
    TRect DrawLegendItem2(TColor AColor);
    // The cell with a small close box at its centre.
    void DrawCloseBox();
    // The button glyph alone.
    void DrawEllipsis();

private:
    TColor processColor(TColor color) const;
    bool hideSelection() const;
    bool showsSelection() const;
    int affixWidth(const std::string& text) const;
    void setCellFont();
    void drawButtonGlyph(const TRect& area, bool isPlainBlack);
    void drawSortMarker(const TRect& area);
    void drawAffixBox(const TRect& box, const std::string& text);
    void fillGradient(const TRect& rect);
    void drawTextIn(const std::string& AText, const TRect& ARect, bool isDrawText);
    TRect drawLegendLine();
};

// The format of date cells without one of their own: "dd mmm yyyy" unless a view changes it.
std::string& GridDateFormat();

}  // namespace verdane
