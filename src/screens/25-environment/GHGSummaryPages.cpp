// The two summary pages of the greenhouse gas screen: fixed layouts of 31 rows by 36 columns
// with titles, figures, captions, comparison pictures, bars and monthly plots.
#include "Common/Calendar.h"
#include "Common/DrawingHelpers.h"
#include "controls/model/DenomSelect.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "indicators/GHData.h"
#include "model/SimpleField.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Rounding.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLines.h"
#include "screens/25-environment/FrameGHG2.h"
#include "screens/25-environment/GHGSummaryImages.h"

#include <algorithm>
#include <cstdint>

namespace verdane {

namespace {

constexpr TColor GHGTotalBlue = RGB(78, 147, 208);
constexpr TColor GHGMethaneGold = RGB(227, 200, 75);
constexpr TColor GHGNitrousOrange = RGB(215, 145, 79);
constexpr TColor GHGUreaCrimson = RGB(154, 26, 66);
constexpr TColor GHGCaptionGrey = RGB(136, 136, 136);
constexpr TColor GHGLinkBlue = RGB(0, 0, 255);

// Both layout tables place their Link entry at this row and column, and SummaryLinkClick compares
// against these two numbers. Moving the link in a table means changing them too.
constexpr int GHGLinkRow = 29;
constexpr int GHGLinkCol = 12;
// Rows and columns count from 0, so 31 rows and 36 columns end at 30 and 35. initSummaryCell uses
// these to find the cells on the outer border.
constexpr int GHGLastRow = 30;
constexpr int GHGLastCol = 35;

// The four amounts of the pages: 0 the total, 1 methane, 2 nitrous oxide, 3 urea hydrolysis CO2.
constexpr int GHGUreaField = 3;
// Indexed by the amount's number, so the order must stay total, methane, nitrous oxide, urea.
// DrawMonthPlot, DrawTotalsBars and drawGasBar all rely on it.
constexpr TColor GHGFieldColours[] = {GHGTotalBlue, GHGMethaneGold, GHGNitrousOrange,
                                      GHGUreaCrimson};

// The kind steers both halves of the work: initSummaryCell uses it to choose the cell's text and
// whether it is owner-drawn, and drawSummaryOwned uses it to choose what is painted. A new painted
// kind needs a case in each, or its drawing code is not matched with an owner-drawn cell.
enum class GHGSummaryKind : std::uint8_t {
    // Fixed text.
    Caption,
    // "from ..." beside the CO2E page's gas figures: 5 columns and size 9 on screen, 7 and 8
    // otherwise.
    SideCaption,
    // A number: the field per denominator, or its total over a divisor.
    Figure,
    // The same as text formatted "0".
    FigureText,
    // Owner-drawn markup, starting at Size; the title's text is the page's.
    Title,
    // Owner-drawn markup, centred.
    UnitMarkup,
    // "kg CO2E" or "kg raw gas".
    UnitCaption,
    // The total and its three parts as horizontal bars on one scale, painted by DrawTotalsBars.
    Bars,
    // Here the entry's field is the plot's Kind, 1 to 4, which is one more than the number of the
    // amount it shows.
    MonthPlot,
    // "vs" and the pictures.
    Picture,
    // One gas as a bar, its length measured against the largest of the three gases.
    GasBar,
    // On screen only.
    Link
};

// Fixed shows the table's text alone. TotalCO2E appends the denominator's caption and a closing
// bracket to it. Outputs ignores the table's text and picks the wording from FCO2E before
// appending the same ending.
enum class GHGTitleText : std::uint8_t { Fixed, TotalCO2E, Outputs };

// One block of a page. The entries are filled in by position, so adding or reordering members
// means changing every row of both tables and the GHG_GAS_BLOCK macro. Row and col name the
// block's top left cell, and that cell alone finds the entry.
struct GHGSummaryLayout {
    int row;
    int col;
    int colSpan;
    int rowSpan;
    GHGSummaryKind kind;
    int size;
    TColor colour;
    bool bold;
    TCellAlignment alignment;
    // Copied to the cell for every kind, but FigureText does its own formatting with "0" and so
    // does not depend on it.
    int decimals;
    const char* text;
    // The field of a figure or bar, the kind of a plot, the picture of a comparison.
    int field;
    // 0 per denominator; 1 gross margin, 2 product, 3 dry matter: the total over it.
    int divisor;
    // 'T' a caption-grey line on top, 'B' at the bottom.
    char rule;
    // Read only for entries of kind Title.
    GHGTitleText title;
};

using GHGKind = GHGSummaryKind;
constexpr TCellAlignment GHGLeft = TCellAlignment::caLeft;
constexpr TCellAlignment GHGCentre = TCellAlignment::caCenter;
constexpr TCellAlignment GHGHardLeft = TCellAlignment::caHardLeft;
constexpr TColor GHGNone = clBlack;

// The efficiency half reads as a fraction: a unit in row 26 with rule 'B' stands above a caption
// in row 27 with rule 'T', so both rules fall on the same edge and form the dividing line. The
// three columns use divisors 1, 2 and 3, and the pictures above them are 5, 4 and 3.
constexpr GHGSummaryLayout GHGCO2ELayout[] = {
    {0, 2, 16, 3, GHGKind::Title, 16, GHGNone, false, GHGCentre, 0, "Total CO^2# Equivalent ~(kg",
     0, 0, 0, GHGTitleText::TotalCO2E},
    {4, 3, 10, 12, GHGKind::Bars, 8, GHGNone, false, GHGCentre, 0, "", 0, 0, 0,
     GHGTitleText::Fixed},
    {4, 22, 12, 12, GHGKind::MonthPlot, 8, GHGNone, false, GHGCentre, 0, "", 1, 0, 0,
     GHGTitleText::Fixed},
    {5, 14, 6, 2, GHGKind::Figure, 30, GHGTotalBlue, true, GHGHardLeft, 0, "", 0, 0, 0,
     GHGTitleText::Fixed},
    {9, 14, 2, 2, GHGKind::FigureText, 12, GHGMethaneGold, true, GHGHardLeft, 0, "", 1, 0, 0,
     GHGTitleText::Fixed},
    {9, 16, 5, 2, GHGKind::SideCaption, 9, GHGCaptionGrey, false, GHGHardLeft, 0, "from Methane", 0,
     0, 0, GHGTitleText::Fixed},
    {11, 14, 2, 2, GHGKind::FigureText, 12, GHGNitrousOrange, true, GHGHardLeft, 0, "", 2, 0, 0,
     GHGTitleText::Fixed},
    {11, 16, 5, 2, GHGKind::SideCaption, 9, GHGCaptionGrey, false, GHGHardLeft, 0,
     "from Nitrous oxide", 0, 0, 0, GHGTitleText::Fixed},
    {13, 14, 2, 2, GHGKind::FigureText, 10, GHGUreaCrimson, true, GHGHardLeft, 0, "", 3, 0, 0,
     GHGTitleText::Fixed},
    {13, 16, 5, 2, GHGKind::SideCaption, 9, GHGCaptionGrey, false, GHGHardLeft, 0,
     "from Urea hydrolysis", 0, 0, 0, GHGTitleText::Fixed},
    {18, 2, 16, 2, GHGKind::Title, 16, GHGNone, false, GHGCentre, 0, "CO^2# Equivalent Efficiency",
     0, 0, 0, GHGTitleText::Fixed},
    {20, 1, 8, 3, GHGKind::Picture, 8, GHGCaptionGrey, false, GHGCentre, 0, "vs", 5, 0, 0,
     GHGTitleText::Fixed},
    {20, 14, 8, 3, GHGKind::Picture, 8, GHGCaptionGrey, false, GHGCentre, 0, "vs", 4, 0, 0,
     GHGTitleText::Fixed},
    {20, 27, 8, 3, GHGKind::Picture, 8, GHGCaptionGrey, false, GHGCentre, 0, "vs", 3, 0, 0,
     GHGTitleText::Fixed},
    {23, 1, 8, 3, GHGKind::Figure, 30, GHGTotalBlue, true, GHGCentre, 1, "", 0, 1, 0,
     GHGTitleText::Fixed},
    {23, 14, 8, 3, GHGKind::Figure, 30, GHGTotalBlue, true, GHGCentre, 1, "", 0, 2, 0,
     GHGTitleText::Fixed},
    {23, 27, 8, 3, GHGKind::Figure, 30, GHGTotalBlue, true, GHGCentre, 2, "", 0, 3, 0,
     GHGTitleText::Fixed},
    {26, 3, 4, 1, GHGKind::UnitMarkup, 8, GHGCaptionGrey, false, GHGCentre, 0, "kg CO^2#e", 0, 0,
     'B', GHGTitleText::Fixed},
    {26, 16, 4, 1, GHGKind::UnitMarkup, 8, GHGCaptionGrey, false, GHGCentre, 0, "kg CO^2#e", 0, 0,
     'B', GHGTitleText::Fixed},
    {26, 28, 6, 1, GHGKind::UnitMarkup, 8, GHGCaptionGrey, false, GHGCentre, 0, "kg CO^2#e", 0, 0,
     'B', GHGTitleText::Fixed},
    {27, 3, 4, 1, GHGKind::Caption, 8, GHGCaptionGrey, false, GHGCentre, 0, "$ gross margin", 0, 0,
     'T', GHGTitleText::Fixed},
    {27, 16, 4, 1, GHGKind::Caption, 8, GHGCaptionGrey, false, GHGCentre, 0, "kg product", 0, 0,
     'T', GHGTitleText::Fixed},
    {27, 28, 6, 1, GHGKind::Caption, 8, GHGCaptionGrey, false, GHGCentre, 0,
     "kg Dry matter consumed", 0, 0, 'T', GHGTitleText::Fixed},
    {28, 16, 4, 1, GHGKind::Caption, 7, GHGCaptionGrey, false, GHGCentre, 0, "(milk solids)", 0, 0,
     0, GHGTitleText::Fixed},
    {29, 12, 12, 1, GHGKind::Link, 8, GHGLinkBlue, false, GHGCentre, 0, "Click here to learn more",
     0, 0, 0, GHGTitleText::Fixed},
};

// One block of the breakdown page per gas at base row r.
#define GHG_GAS_BLOCK(r, gas, colour, label, labelRows)                                     \
    {r,  18,      5, 4, GHGKind::MonthPlot, 8, GHGNone, false, GHGCentre, 0,                \
     "", gas + 1, 0, 0, GHGTitleText::Fixed},                                               \
        {r + 1, 1, 4, labelRows, GHGKind::Caption,   11, GHGCaptionGrey, false, GHGLeft, 0, \
         label, 0, 0, 0,         GHGTitleText::Fixed},                                      \
        {r + 1, 6,   8, 2, GHGKind::GasBar,    8, colour, false, GHGCentre, 0,              \
         "",    gas, 0, 0, GHGTitleText::Fixed},                                            \
        {r + 1, 14,  4, 2, GHGKind::Figure,    20, colour, true, GHGCentre, 0,              \
         "",    gas, 0, 0, GHGTitleText::Fixed},                                            \
        {r + 1, 24,  3, 2, GHGKind::Figure,    20, colour, true, GHGCentre, 2,              \
         "",    gas, 1, 0, GHGTitleText::Fixed},                                            \
        {r + 1, 28,  3, 2, GHGKind::Figure,    20, colour, true, GHGCentre, 2,              \
         "",    gas, 2, 0, GHGTitleText::Fixed},                                            \
    {                                                                                       \
        r + 1, 32, 3, 2, GHGKind::Figure, 20, colour, true, GHGCentre, 2, "", gas, 3, 0,    \
            GHGTitleText::Fixed                                                             \
    }

// The gas blocks start at rows 8, 14 and 20 and take four rows each. The carbon dioxide label is
// one row high instead of two, which leaves row 22 for "(urea hydrolysis)". The spaces after "vs"
// pad the centred text to the left, since the one picture of these cells is drawn from the centre
// to the right.
constexpr GHGSummaryLayout GHGBreakdownLayout[] = {
    {0, 2, 16, 3, GHGKind::Title, 16, GHGNone, false, GHGCentre, 0, "", 0, 0, 0,
     GHGTitleText::Outputs},
    {1, 24, 3, 3, GHGKind::Picture, 8, GHGCaptionGrey, false, GHGCentre, 0, "vs        ", 5, 0, 0,
     GHGTitleText::Fixed},
    {1, 28, 3, 3, GHGKind::Picture, 8, GHGCaptionGrey, false, GHGCentre, 0, "vs        ", 4, 0, 0,
     GHGTitleText::Fixed},
    {1, 32, 3, 3, GHGKind::Picture, 8, GHGCaptionGrey, false, GHGCentre, 0, "vs        ", 3, 0, 0,
     GHGTitleText::Fixed},
    {4, 24, 3, 1, GHGKind::UnitCaption, 8, GHGCaptionGrey, false, GHGCentre, 0, "", 0, 0, 'B',
     GHGTitleText::Fixed},
    {4, 28, 3, 1, GHGKind::UnitCaption, 8, GHGCaptionGrey, false, GHGCentre, 0, "", 0, 0, 'B',
     GHGTitleText::Fixed},
    {4, 32, 3, 1, GHGKind::UnitCaption, 8, GHGCaptionGrey, false, GHGCentre, 0, "", 0, 0, 'B',
     GHGTitleText::Fixed},
    {5, 24, 3, 1, GHGKind::Caption, 8, GHGCaptionGrey, false, GHGCentre, 0, "$ Gross Margin", 0, 0,
     'T', GHGTitleText::Fixed},
    {5, 28, 3, 1, GHGKind::Caption, 8, GHGCaptionGrey, false, GHGCentre, 0, "kg Product", 0, 0, 'T',
     GHGTitleText::Fixed},
    {5, 32, 3, 1, GHGKind::Caption, 8, GHGCaptionGrey, false, GHGCentre, 0, "kg DM consumed", 0, 0,
     'T', GHGTitleText::Fixed},
    GHG_GAS_BLOCK(8, 1, GHGMethaneGold, "Methane", 2),
    GHG_GAS_BLOCK(14, 2, GHGNitrousOrange, "Nitrous oxide", 2),
    GHG_GAS_BLOCK(20, 3, GHGUreaCrimson, "Carbon dioxide", 1),
    {22, 1, 4, 1, GHGKind::Caption, 11, GHGCaptionGrey, false, GHGLeft, 0, "(urea hydrolysis)", 0,
     0, 0, GHGTitleText::Fixed},
    {29, 12, 12, 1, GHGKind::Link, 8, GHGLinkBlue, false, GHGCentre, 0, "Click here to learn more",
     0, 0, 0, GHGTitleText::Fixed},
};

#undef GHG_GAS_BLOCK

// N is taken from the table itself, so entries can be added without keeping a count. The first
// entry that starts at the cell wins, and two entries must therefore not share a starting cell. A
// cell inside a block but not at its top left gives null, as does one outside all blocks.
template <std::size_t N>
const GHGSummaryLayout* ghgFindLayout(const GHGSummaryLayout (&table)[N], int row, int col) {
    for (const GHGSummaryLayout& layout : table)
        if (layout.row == row && layout.col == col) return &layout;
    return nullptr;
}

// Setting up a cell and drawing it both look the entry up here, so they agree as long as they pass
// the same breakdown flag.
const GHGSummaryLayout* ghgSummaryLayout(bool breakdown, int row, int col) {
    return breakdown ? ghgFindLayout(GHGBreakdownLayout, row, col)
                     : ghgFindLayout(GHGCO2ELayout, row, col);
}

// Numbers other than 1, 2 and 3 fall through to the total, including the 0 that the total's own
// entries use.
const TGHGField& ghgSummaryField(const TGHPeriodData& d, int field) {
    switch (field) {
        case 1:
            return d.TotalCH4();
        case 2:
            return d.TotalN2O();
        case GHGUreaField:
            return d.HydrolysisCO2();
        default:
            return d.Total();
    }
}

}  // namespace

const TImageList& TFrameGHG2::ImageListGHG() {
    return GHGImageList();
}

// Prepares one cell in steps: clear the frame, set the outer border, copy the entry's format, then
// choose the text by kind. The frame must be hidden first, because the border and rule lines are
// switched on one by one afterwards. What cannot be shown as plain text is only marked as
// owner-drawn and left to drawSummaryOwned.
void TFrameGHG2::initSummaryCell(TReportCell& Cell, bool breakdown) {
    Cell.Color = clWhite;
    Cell.Frame.Hide();
    const GHGSummaryLayout* layout = ghgSummaryLayout(breakdown, Cell.Row, Cell.Col);
    // The outer border: lines on the left and top, shadows on the right and bottom.
    const int lastCol = Cell.Col + (layout ? layout->colSpan : 1) - 1;
    // A merged block is judged by the last cell it covers, not by its first. A block at column 27
    // spanning 8 ends at 27 + 8 - 1 = 34, one short of 35, so it gets no right shadow.
    const int lastRow = Cell.Row + (layout ? layout->rowSpan : 1) - 1;
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (lastCol >= GHGLastCol) Cell.Frame.Right.Shadow();
    if (lastRow >= GHGLastRow) Cell.Frame.Bottom.Shadow();
    // Cells without an entry stay white and empty, with at most a piece of the outer border.
    if (!layout) return;
    Cell.ColSpan = layout->colSpan;
    Cell.RowSpan = layout->rowSpan;
    Cell.Size = layout->size;
    Cell.TextColor = layout->colour;
    Cell.Bold = layout->bold;
    Cell.Alignment = layout->alignment;
    Cell.Decimals = layout->decimals;
    if (layout->rule == 'T') {
        Cell.Frame.Top.Show();
        Cell.Frame.Top.Color = GHGCaptionGrey;
    } else if (layout->rule == 'B') {
        Cell.Frame.Bottom.Show();
        Cell.Frame.Bottom.Color = GHGCaptionGrey;
    }

    // The CO2E page is always in CO2 equivalents.
    const bool co2e = !breakdown || FCO2E;
    const TGHPeriodData& display = FData->Display.Data;
    // Plots and pictures may also carry field 3, so this can be true for them, but only Figure and
    // FigureText read it.
    const bool isUnknown = layout->field == GHGUreaField && FData->UnknownFerts > 0;
    // Gives the entry's number, either the amount per the chosen denominator or its total over one
    // of the three divisors. A zero divisor sets isBlank and returns 0 instead of dividing. For
    // example a total of 12000 over a gross margin of 8000 gives 1.5.
    auto value = [&](bool& isBlank) {
        isBlank = false;
        const TSimpleField& amount = ghgSummaryField(display, layout->field).ByCode(co2e);
        if (layout->divisor == 0) return static_cast<double>(amount.GetByCode(DenomCode()));
        const float divisors[] = {FGrossMargin, FProduct, FDryMatter};
        // Divisor numbers start at 1 and the array at 0. The 0 case has already returned, so the
        // index cannot go below zero.
        const float divisor = divisors[layout->divisor - 1];
        isBlank = divisor == 0;
        return isBlank ? 0.0 : static_cast<double>(amount.Total()) / divisor;
    };
    bool isBlank = false;
    switch (layout->kind) {
        case GHGKind::Caption:
        case GHGKind::Picture:
        case GHGKind::UnitMarkup:
            Cell.SetText(layout->text);
            break;
        case GHGKind::SideCaption:
            Cell.SetText(layout->text);
            if (!Cell.Preview) {
                Cell.ColSpan = 7;
                Cell.Size = 8;
            }
            break;
        case GHGKind::Figure: {
            // "Unknown" takes precedence over a blank, and a blank leaves the text unset so that
            // the cell shows no misleading 0. Other values go in as numbers and not as text.
            const double v = value(isBlank);
            if (isUnknown)
                Cell.SetText("Unknown");
            else if (!isBlank)
                Cell.SetAsFloat(v);
            break;
        }
        case GHGKind::FigureText: {
            // isBlank is not looked at here, because the entries of this kind all have divisor 0
            // and cannot be blank.
            const double v = value(isBlank);
            Cell.SetText(isUnknown ? "Unknown" : FormatFloat("0", v));
            break;
        }
        case GHGKind::Title: {
            // The bracket closes the "(kg" that the title's text opens. The text set below still
            // holds the ^, ~ and # marks, which drawSummaryOwned takes back out of the cell.
            const std::string caption = FDenom->Caption() + ")";
            switch (layout->title) {
                case GHGTitleText::TotalCO2E:
                    Cell.SetText(layout->text + caption);
                    break;
                case GHGTitleText::Outputs:
                    Cell.SetText(
                        (FCO2E ? "CO^2# Equivalent Outputs ~(kg" : "Raw GHG Outputs ~(kg") +
                        caption);
                    break;
                default:
                    Cell.SetText(layout->text);
                    break;
            }
            Cell.OwnerDraw = true;
            break;
        }
        case GHGKind::UnitCaption:
            Cell.SetText(FCO2E ? "kg CO2E" : "kg raw gas");
            break;
        case GHGKind::Link:
            // Without Preview the block keeps its span and format but has no text.
            if (Cell.Preview) {
                Cell.SetText(layout->text);
                Cell.Underline = true;
            }
            break;
        case GHGKind::Bars:
        case GHGKind::MonthPlot:
        case GHGKind::GasBar:
            break;
    }
    // Title has already been marked above. Picture is in both switches because it has a "vs" drawn
    // as ordinary text and pictures painted on top.
    switch (layout->kind) {
        case GHGKind::UnitMarkup:
        case GHGKind::Bars:
        case GHGKind::MonthPlot:
        case GHGKind::Picture:
        case GHGKind::GasBar:
            Cell.OwnerDraw = true;
            break;
        default:
            break;
    }
}

void TFrameGHG2::GetSummaryCell(RAdudIvaruv&, TReportCell& Cell) {
    initSummaryCell(Cell, false);
}

void TFrameGHG2::GetBreakdownCell(RAdudIvaruv&, TReportCell& Cell) {
    initSummaryCell(Cell, true);
}

// The plot frames are shared by cells drawn with and without Preview, so this runs before each
// cell is drawn. The font is read, changed and set back, which keeps its other attributes, such as
// the colour DrawMonthPlot gives it. At size 6 the labels are allowed to overlap; at size 8 they
// are not.
void TFrameGHG2::setSummaryFonts(bool preview) {
    for (TPlotAxis* axis : {&Plot().AxisBottom(), &FBarPlot->AxisBottom(), &FBarPlot->AxisTop()}) {
        PlotFont font = axis->LabelFont();
        font.Size = preview ? 8 : 6;
        axis->SetLabelFont(font);
        axis->SetOverlapLabels(!preview);
    }
}

void TFrameGHG2::DrawSummaryCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    setSummaryFonts(Cell.Preview);
    drawSummaryOwned(Cell, false);
}

void TFrameGHG2::DrawBreakdownCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    setSummaryFonts(Cell.Preview);
    drawSummaryOwned(Cell, true);
}

// Lets the cell draw itself first and then paints the entry's special content over it. Cells
// without an entry, or without a canvas, end after the plain drawing.
void TFrameGHG2::drawSummaryOwned(TReportCellDraw& Cell, bool breakdown) {
    const GHGSummaryLayout* layout = ghgSummaryLayout(breakdown, Cell.Row, Cell.Col);
    const bool isMarkup =
        layout && (layout->kind == GHGKind::Title || layout->kind == GHGKind::UnitMarkup);
    // The markup has to be read before the text is cleared below. If the text were left in place,
    // Cell.Draw would also show it with its raw marks.
    const std::string markup = isMarkup ? Cell.Text() : std::string();
    // The markup is drawn here, not as the cell's text.
    if (isMarkup) Cell.SetText("");
    Cell.Draw();
    if (!layout || !Cell.Canvas) return;
    Canvas& canvas = *Cell.Canvas;
    switch (layout->kind) {
        case GHGKind::Title:
        case GHGKind::UnitMarkup: {
            CanvasStateGuard guard(canvas);
            canvas.font().Color = Cell.TextColor;
            canvas.font().Bold = Cell.Bold;
            // Only unit markup is centred. Titles start at the left edge, even though their
            // entries carry a centred alignment.
            DrawGHGMarkupText(canvas, Cell.AsRect(), Cell.Size, layout->kind == GHGKind::UnitMarkup,
                              markup);
            break;
        }
        case GHGKind::Bars:
            DrawTotalsBars(Cell);
            break;
        case GHGKind::MonthPlot:
            DrawMonthPlot(Cell, layout->field);
            break;
        case GHGKind::Picture: {
            const int cx = Cell.CenterX();
            const int cy = Cell.CenterY();
            // Pictures are squares with sides of 2q, half the cell's height. With a height of 40,
            // q is 10: the CO2E page puts the cloud from cx - 30 to cx - 10 and the other picture
            // from cx + 10 to cx + 30, leaving 20 pixels for "vs". The breakdown page draws just
            // one, from cx to cx + 20.
            const int q = Cell.Height() / 4;
            if (breakdown) {
                DrawImageStretched(ImageListGHG(), layout->field, canvas,
                                   {cx, cy - q, cx + 2 * q, cy + q});
            } else {
                DrawImageStretched(ImageListGHG(), 0, canvas, {cx - 3 * q, cy - q, cx - q, cy + q});
                DrawImageStretched(ImageListGHG(), layout->field, canvas,
                                   {cx + q, cy - q, cx + 3 * q, cy + q});
            }
            break;
        }
        case GHGKind::GasBar:
            drawGasBar(Cell, layout->field);
            break;
        default:
            break;
    }
}

// Expects gas to be 1, 2 or 3 and the canvas to be set; drawSummaryOwned has checked the canvas
// before it calls this. All three bars are scaled by the same maximum, so their lengths can be
// compared between blocks.
void TFrameGHG2::drawGasBar(TReportCellDraw& Cell, int gas) {
    const TGHPeriodData& display = FData->Display.Data;
    const char code = DenomCode();
    float amounts[3];
    for (int g = 1; g <= 3; ++g)
        amounts[g - 1] = ghgSummaryField(display, g).ByCode(FCO2E).GetByCode(code);
    const float m = *std::max_element(std::begin(amounts), std::end(amounts));
    const float v = amounts[gas - 1];
    // This also guards the division below: once v is above 0, the maximum m is too.
    if (v <= 0) return;
    // With a cell 200 wide and amounts of 50, 20 and 10, the bars are 200, 80 and 40 pixels long.
    const auto w = static_cast<int>(Round(static_cast<double>(Cell.Right - Cell.Left) * v / m));
    Canvas& canvas = *Cell.Canvas;
    CanvasStateGuard guard(canvas);
    canvas.brush() = {GHGFieldColours[gas], BrushStyle::Solid};
    canvas.fillRect({Cell.Left + 1, Cell.Top, Cell.Left + 1 + w, Cell.Bottom});
}

// Uses CO2 equivalents whatever FCO2E says, since the parts can only be set against their total in
// one common unit. The frame is painted first and the bars are filled over it, placed with the
// frame's own axes.
void TFrameGHG2::DrawTotalsBars(TReportCellDraw& Cell) {
    if (!Cell.Canvas) return;
    Canvas& canvas = *Cell.Canvas;
    canvas.clearClip();
    const int a = Cell.Height() / 12;
    const TRect rect{Cell.Left + 1, Cell.Top + a, Cell.Right - 1, Cell.Bottom - a};
    const TGHPeriodData& display = FData->Display.Data;
    const char code = DenomCode();
    float values[4];
    for (int f = 0; f < 4; ++f) values[f] = ghgSummaryField(display, f).CO2E().GetByCode(code);

    TPlotFrame& bars = *FBarPlot;
    bars.SetCanvas(&canvas);
    bars.SetBoundRect(false);
    bars.SetPaintRect(rect);
    // Both horizontal axes end at the total, so the total's bar fills the width and each gas shows
    // its share of it.
    bars.AxisBottom().SetMaxValue(values[0]);
    bars.AxisTop().SetMaxValue(values[0]);
    bars.SetColorFrame(GHGCaptionGrey);
    bars.AxisTop().SetShowFrame(true);
    bars.Paint();

    CanvasStateGuard guard(canvas);
    const TPlotAxis& left = bars.AxisLeft();
    const TPlotAxis& bottom = bars.AxisBottom();
    // High and low are values on the left axis, and right is a pixel column. Callers add 1 to it
    // because the rectangle's right edge is exclusive.
    auto bar = [&](float high, float low, int right, TColor colour) {
        canvas.brush() = {bars.ProcessColor(colour), BrushStyle::Solid};
        canvas.fillRect({bottom.MinPosition(), left.Position(high), right, left.Position(low)});
    };
    bar(5, 4, bottom.MaxPosition() + 1, GHGTotalBlue);
    // The total lies between 5 and 4 on the left axis and the gases between 3 and 0, which leaves
    // an empty band from 4 to 3 between the total and its parts.
    const float rows[][2] = {{3, 2}, {2, 1}, {1, 0}};
    for (int f = 1; f < 4; ++f)
        if (values[f] > 0)
            bar(rows[f - 1][0], rows[f - 1][1], bottom.Position(values[f]) + 1, GHGFieldColours[f]);
    // FBarPlot outlives this call, so it must not keep a pointer to the canvas it was lent.
    bars.SetCanvas(nullptr);
}

// Kind 1 is the large plot of the total, with axis labels and blobs on its line. Kinds 2 to 4 are
// the small gas plots, without left labels or tick marks. Other kinds, a missing canvas or a
// missing calendar draw nothing.
void TFrameGHG2::DrawMonthPlot(TReportCellDraw& Cell, int Kind) {
    if (!Cell.Canvas || !FCal || Kind < 1 || Kind > 4) return;
    Canvas& canvas = *Cell.Canvas;
    canvas.clearClip();
    // The margin is a twelfth of the height, doubled on the left: a cell 120 high gets 10 at top
    // and bottom and 20 on the left. Only Kind 1 uses this inset, the small plots fill the whole
    // cell.
    const int a = Cell.Height() / 12;
    const TRect rect{Cell.Left + 2 * a, Cell.Top + a, Cell.Right, Cell.Bottom - a};
    const int field = Kind - 1;
    // The small plots read ByCode(false) whatever FCO2E says. Their left axis has no labels, so
    // they show the course over the months and not an amount.
    const bool co2e = Kind == 1;
    const char code = DenomCode();

    // The line set is shared by all the plots, so the lines of the cell drawn before have to go
    // first.
    FLines->Clear();
    TPlotLine& line = *FLines->Add();
    line.SetStyle(TPlotLineStyle::plsLine);
    line.SetColor(GHGFieldColours[field]);
    TPlotFrame& plot = Plot();
    plot.SetColorFrame(GHGCaptionGrey);
    for (TPlotAxis* axis : {&plot.AxisBottom(), &plot.AxisLeft()}) {
        PlotFont font = axis->LabelFont();
        font.Color = GHGCaptionGrey;
        axis->SetLabelFont(font);
    }
    const std::int32_t start = FData->Display.StartDate;
    for (int m = 0; m < FData->Months.Count(); ++m) {
        const TGHPeriod& period = *FData->Months.GetPeriod(m);
        TPlotPoint& point = *line.Add();
        // Positions are days from the start of the display period. If that is 1 July, August runs
        // from X1 = 31 to X2 = 31 + 31 = 62.
        point.X1 = static_cast<float>(period.StartDate - start);
        point.X2 = point.X1 + static_cast<float>(period.Days());
        point.SetY(ghgSummaryField(period.Data, field).ByCode(co2e).GetByCode(code));
    }
    TPlotAxis& left = plot.AxisLeft();
    // Has to come after the loop, since the scale is taken from the points just added.
    left.SetMaxValue(FLines->AxisMax());
    TPlotLine& copy = *FLines->Add();
    copy.Assign(line);
    // The second line has the same points and is added after the first, so that Kind 1 has both a
    // line and blobs.
    copy.SetStyle(Kind == 1 ? TPlotLineStyle::plsBlob : TPlotLineStyle::plsLine);

    plot.SetBoundRect(Kind != 1);
    plot.SetPaintRect(Kind == 1 ? rect : Cell.AsRect());
    left.SetShowLabels(Kind == 1);
    left.SetShowTickMarks(Kind == 1);
    // The bottom axis takes its months from the calendar, while the points count days from
    // FData->Display.StartDate. The two line up only if both periods begin on the same day.
    const TMonthRange& range = *FCal->Display();
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetStartMonth(range.Start1Month());
    bottom.SetStartYear(range.Start1Year());
    bottom.SetMaxValue(static_cast<float>(range.Days()));

    verdane::Canvas* const savedCanvas = plot.Canvas();
    const TRect savedRect = plot.PaintRect();
    // The shared plot borrows the cell's canvas just for painting and gets its former one back
    // below. The lines are drawn after the frame so that they lie on top of it.
    plot.SetCanvas(&canvas);
    plot.Paint();
    FLines->Draw(canvas, plot);
    plot.SetCanvas(savedCanvas);
    plot.SetPaintRect(savedRect);
}

// One handler can serve both pages because their links start at the same cell. Without an OnHelp
// handler a click does nothing.
void TFrameGHG2::SummaryLinkClick(RAdudIvaruv&, TReportCellID& Cell) {
    if (Cell.Row == GHGLinkRow && Cell.Col == GHGLinkCol && OnHelp) OnHelp(*this, "GHG");
}

// Draws text in which ^ lowers, ~ raises and # returns to normal; a mark holds until the next one
// and is not drawn itself. The first pass sorts the letters by mode to measure and shrink the
// text, the second places them one by one. Only the brush style is put back at the end, while the
// font size stays changed, so the caller has to protect the font.
void TFrameGHG2::DrawGHGMarkupText(Canvas& ACanvas, const TRect& ARect, int StartSize, bool Centred,
                                   const std::string& AText) {
    enum class Mode : std::uint8_t { Normal, Lowered, Raised };
    std::string parts[3];
    Mode mode = Mode::Normal;
    // "CO^2# Equivalent" becomes "CO Equivalent" in the normal part and "2" in the lowered part.
    // The order is lost, which does not matter for adding up widths.
    for (const char ch : AText) {
        if (ch == '^')
            mode = Mode::Lowered;
        else if (ch == '~')
            mode = Mode::Raised;
        else if (ch == '#')
            mode = Mode::Normal;
        else
            parts[static_cast<int>(mode)] += ch;
    }
    auto measure = [&](int size) {
        ACanvas.setFontSize(size);
        int width = ACanvas.textWidth(parts[0]);
        ACanvas.setFontSize(static_cast<int>(Round(size * 0.4)));
        width += ACanvas.textWidth(parts[1]);
        ACanvas.setFontSize(static_cast<int>(Round(size * 0.6)));
        width += ACanvas.textWidth(parts[2]);
        return width;
    };
    int size = StartSize;
    int width = measure(size);
    // Each size is measured anew, and the text must be narrower than the rectangle, not just equal
    // to it. The loop ends at size 1 at the latest, so a very narrow rectangle can still be
    // overrun.
    while (width >= ARect.Width() && size >= 2) {
        --size;
        width = measure(size);
    }

    const BrushStyle savedStyle = ACanvas.brush().Style;
    // A clear brush keeps each letter from painting a background box over what the cell has
    // already drawn.
    ACanvas.brush().Style = BrushStyle::Clear;
    int x = Centred ? (ARect.Left + ARect.Right - width) / 2 : ARect.Left;
    const int top = ARect.Top;
    const int bottom = ARect.Bottom;
    mode = Mode::Normal;
    for (const char ch : AText) {
        if (ch == '^' || ch == '~' || ch == '#') {
            mode = ch == '^' ? Mode::Lowered : ch == '~' ? Mode::Raised : Mode::Normal;
            continue;
        }
        double y = 0;
        switch (mode) {
            case Mode::Normal: {
                ACanvas.setFontSize(size);
                // The height of "0" stands for all letters, so those of one mode share a line
                // whatever their own shape. With the rectangle from 0 to 40 and h = 20, y is 10.
                const int h = ACanvas.textHeight("0");
                y = (top + bottom - h) / 2.0;
                break;
            }
            case Mode::Lowered: {
                ACanvas.setFontSize(static_cast<int>(Round(size * 0.5)));
                const int h = ACanvas.textHeight("0");
                // The text starts just below the middle: from 0 to 40 with h = 10, y is 40.5 / 2 =
                // 20.25, which rounds to 20.
                y = (top + bottom + 0.05 * h) / 2.0;
                break;
            }
            case Mode::Raised: {
                ACanvas.setFontSize(static_cast<int>(Round(size * 0.6)));
                const int h = ACanvas.textHeight("0");
                // The text starts 0.3 of its height above the middle: from 0 to 40 with h = 12, y
                // is 32.8 / 2 = 16.4, which rounds to 16.
                y = (top + bottom - 0.6 * h) / 2.0;
                break;
            }
        }
        const std::string_view letter(&ch, 1);
        ACanvas.textOut(x, static_cast<int>(Round(y)), letter);
        // The width must be taken while this letter's font size is still set, because the next
        // letter may change it.
        x += ACanvas.textWidth(letter);
    }
    ACanvas.brush().Style = savedStyle;
}

}  // namespace verdane
