/*
 * Shows the nitrogen balance of one plan in a grid of two groups: a dashboard with a headline, a
 * list of contributions and two plots, and a table by month. Refresh is the one place that picks
 * the plan and its calendar, reads the denominator's area and fills FData; the cell and drawing
 * callbacks just read the result. The dashboard's pictures are drawn by hand into spanned cells,
 * found by the same row and column constants when a cell is described, drawn and clicked. The two
 * plot frames are styled once, but get their ranges and a borrowed canvas at each drawing.
 */
#include "screens/25-environment/FFrameNBalance.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "controls/model/DenomSelect.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "indicators/NBData.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Rounding.h"
#include "plot/PlotFrame.h"
#include "plot/PlotLines.h"
#include "screens/25-environment/WaterfallBar.h"
#include "shell/FrameClassRegistry.h"

#include <algorithm>
#include <vector>

namespace verdane {

const TFrameDisplayClass& TFrameNBalance::Class() {
    return DeclareFrameDisplayClass<TFrameNBalance>("TFrameNBalance", TFrameReport::Class(),
                                                    {"Nitrogen Balance", {}, 320});
}

namespace {

constexpr int nbDashGroup = 0;
constexpr int nbTableGroup = 1;
// The last row and columns carry the shadowed outer edge, so they follow the sizes declared in the
// class.
constexpr int nbLastDashRow = TFrameNBalance::DashRows - 1;
constexpr int nbLastDashCol = TFrameNBalance::DashCols - 1;
constexpr int nbLastTableCol = TFrameNBalance::TableCols - 1;

constexpr TColor nbGrey = RGB(136, 136, 136);
constexpr TColor nbOrange = RGB(219, 143, 85);
constexpr TColor nbOlive = RGB(154, 131, 50);
constexpr TColor nbBlue = RGB(78, 147, 208);
constexpr TColor nbLinkBlue = RGB(0, 0, 255);

constexpr const char* nbHelpPage = "NBalance";
constexpr const char* nbLinkText = "Click here to learn more about Nitrogen balance";

// The cells of the dashboard that hold something, by row and column.
struct NBCellAt {
    int row;
    int col;
    // Compares row and column, which lets the callbacks test a cell against the constants below.
    bool operator==(const NBCellAt&) const = default;
};
// Each constant is the top left cell of a block whose spans are set in GetDashCell. The blocks
// must not overlap: the headline takes rows 1 to 3 of columns 1 to 9, the months plot rows 11 to
// 20 of columns 1 to 8, and the icon rows 9 and 10 of column 9, just right of the list's last
// value in column 8.
constexpr NBCellAt nbHeadline{1, 1};
constexpr NBCellAt nbWaterfall{1, 10};
constexpr NBCellAt nbMonthsPlot{11, 1};
constexpr NBCellAt nbInfoIcon{9, 9};
constexpr NBCellAt nbLink{22, 1};
constexpr NBCellAt nbLogo{22, 7};

// A caption of the list of contributions with the value beside it.
struct NBContribution {
    int row;
    // Column of the caption, which spans three columns; the value stands at col + 3, so an entry
    // at 5 has its value in column 8.
    int col;
    const char* caption;
    TCellAlignment alignment;
    // Rules under (1) or over (-1) the caption and its value.
    int rule;
    // Chooses the value's colour: orange for what comes in, olive for what goes out, as in the
    // waterfall's bars.
    bool incoming;
    // A plain function pointer, so the entries' lambdas can't capture anything; the period is
    // handed in at each call.
    float (*value)(const TNBPeriod&);
};

// The order of the entries doesn't matter, since GetDashCell finds them by row and column. A new
// entry needs its caption's three columns and the value column free.
const NBContribution nbContributions[] = {
    {6, 1, "N fertiliser", TCellAlignment::caHardLeft, 0, true,
     [](const TNBPeriod& p) { return p.Fert; }},
    {6, 5, "Milk", TCellAlignment::caLeft, 0, false, [](const TNBPeriod& p) { return p.Milk; }},
    {7, 1, "Incoming Stock", TCellAlignment::caHardLeft, 1, true,
     [](const TNBPeriod& p) { return p.LwtIn; }},
    {7, 5, "Outgoing Stock", TCellAlignment::caLeft, 1, false,
     [](const TNBPeriod& p) { return p.LwtOut; }},
    {8, 1, "Purchased Feed", TCellAlignment::caHardLeft, 1, true,
     [](const TNBPeriod& p) { return p.SuppIn; }},
    {8, 5, "Sold Feed", TCellAlignment::caLeft, 1, false,
     [](const TNBPeriod& p) { return p.SuppOut; }},
    {9, 1, "Total In", TCellAlignment::caHardLeft, -1, true,
     [](const TNBPeriod& p) { return p.TotalIn(); }},
    {9, 5, "Total Out", TCellAlignment::caLeft, -1, false,
     [](const TNBPeriod& p) { return p.TotalOut(); }},
};

void nbGreyRule(TFrameSide& side) {
    side.Show();
    side.Color = nbGrey;
}

// The information icon: a blue disc with a white "i".
Bitmap nbMakeInfoIcon() {
    constexpr int size = 16;
    Bitmap icon(size, size);
    BitmapCanvas canvas(icon);
    canvas.brush() = {clWhite, BrushStyle::Solid};
    canvas.fillRect({0, 0, size, size});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distances are doubled to stay in whole numbers, as the centre lies at 7.5. In row 7,
            // x = 0 gives 225 + 1 = 226, above 225, and stays white; x = 1 gives 169 + 1 = 170 and
            // turns blue.
            const int dx = 2 * x - (size - 1);
            const int dy = 2 * y - (size - 1);
            if (dx * dx + dy * dy <= (size - 1) * (size - 1)) icon.SetPixel(x, y, nbBlue);
        }
    canvas.brush() = {clWhite, BrushStyle::Solid};
    canvas.fillRect({7, 3, 9, 5});
    canvas.fillRect({7, 6, 9, 13});
    canvas.fillRect({6, 12, 10, 13});
    return icon;
}

// The logo: three rising bars over a green field with a drop-shaped sun.
Bitmap nbMakeLogo() {
    constexpr int width = 96;
    constexpr int height = 32;
    Bitmap logo(width, height);
    BitmapCanvas canvas(logo);
    canvas.brush() = {clWhite, BrushStyle::Solid};
    canvas.fillRect({0, 0, width, height});
    canvas.brush() = {RGB(60, 140, 60), BrushStyle::Solid};
    canvas.fillRect({0, 24, width, height});
    const TColor bars[] = {nbOrange, nbOlive, nbBlue};
    for (int i = 0; i < 3; ++i) {
        canvas.brush() = {bars[i], BrushStyle::Solid};
        // Each bar is 10 wide with a gap of 4 and stands on the field's top at 24. The tops are
        // 18, 12 and 6, so the heights are 6, 12 and 18.
        canvas.fillRect({8 + 14 * i, 18 - 6 * i, 18 + 14 * i, 24});
    }
    canvas.pen() = {RGB(230, 180, 40), 1, PenStyle::Solid};
    canvas.brush() = {RGB(250, 210, 60), BrushStyle::Solid};
    canvas.polygon({{72, 4}, {80, 12}, {76, 18}, {68, 18}, {64, 12}});
    return logo;
}

// The runs of a marked-up text: 0 plain, 1 emphasised, 2 small.
struct NBMarkupRun {
    int kind;
    std::string text;
};

std::vector<NBMarkupRun> nbMarkupRuns(const std::string& text) {
    // Begins with an empty plain run, so text before the first mark has a place and back() is
    // valid. The text "N is ^12# kg" gives "N is " plain, "12" emphasised and " kg" plain.
    std::vector<NBMarkupRun> runs{{0, {}}};
    for (const char c : text) {
        // The marks are ASCII, so they can't occur inside a UTF-8 sequence and reading byte by
        // byte is enough. A mark starts a new run and is itself dropped.
        const int kind = c == '#' ? 0 : c == '^' ? 1 : c == '~' ? 2 : -1;
        if (kind >= 0)
            runs.push_back({kind, {}});
        else
            runs.back().text += c;
    }
    return runs;
}

// Sets each attribute anew for the run, because the canvas font still holds what the run before it
// left. Small text gets 0.6 of the size: 16 gives 9.6, rounded to 10.
void nbMarkupFont(Canvas& canvas, int kind, int size) {
    Font& font = canvas.font();
    font.Name = "Arial";
    font.Italic = false;
    font.Underline = false;
    font.Bold = kind == 1;
    font.Color = kind == 1 ? nbBlue : clBlack;
    canvas.setFontSize(kind == 2 ? static_cast<int>(Round(0.6 * size)) : size);
}

// The length of the UTF-8 sequence that starts with this byte.
std::size_t nbUtf8Length(unsigned char lead) {
    // Tested from the highest lead byte down. ASCII and stray continuation bytes count as one, so
    // a caller moves forward on any input.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

// Draws the runs side by side on one line, centred vertically, and returns the font size used. The
// size goes down from AMaxSize until the text is narrower than the rectangle, but not below 1,
// where the text may still be too wide. The canvas font is left changed, so a caller that needs
// its own font must save it.
int DrawNBMarkupText(Canvas& ACanvas, const TRect& ARect, const std::string& AText, int AMaxSize) {
    const std::vector<NBMarkupRun> runs = nbMarkupRuns(AText);
    auto widthAt = [&](int size) {
        int total = 0;
        for (const NBMarkupRun& run : runs) {
            // The width depends on the run's font, so measuring has to switch fonts just as the
            // drawing does.
            nbMarkupFont(ACanvas, run.kind, size);
            total += ACanvas.textWidth(run.text);
        }
        return total;
    };
    int size = std::max(AMaxSize, 1);
    while (size >= 2 && widthAt(size) >= ARect.Width()) --size;

    // Text is drawn with a clear brush so that it leaves the cell's background alone; the caller's
    // brush is put back at the end.
    const Brush brush = ACanvas.brush();
    ACanvas.brush().Style = BrushStyle::Clear;
    int x = ARect.Left;
    for (const NBMarkupRun& run : runs) {
        nbMarkupFont(ACanvas, run.kind, size);
        const int height = ACanvas.textHeight("0");
        // A small run is centred by 0.6 of its height. In a rectangle from 0 to 60, a height of 20
        // puts the top at 20, while a small run 12 high has a lift of 7.2 and its top at 26.
        const double lift = run.kind == 2 ? 0.6 * height : height;
        const int top = static_cast<int>(Round((ARect.Top + ARect.Bottom - lift) / 2.0));
        for (std::size_t i = 0; i < run.text.size();) {
            // Cut to what is left of the run, so a sequence broken off at the end is not read past
            // the text.
            const std::size_t n = std::min(nbUtf8Length(static_cast<unsigned char>(run.text[i])),
                                           run.text.size() - i);
            const std::string_view glyph(run.text.data() + i, n);
            ACanvas.textOut(x, top, glyph);
            x += ACanvas.textWidth(glyph);
            i += n;
        }
    }
    ACanvas.brush() = brush;
    return size;
}

TFrameNBalance::TFrameNBalance()
    : FData(std::make_unique<TNBData>()),
      FPlotMonths(std::make_unique<TPlotFrame>()),
      FPlotWaterfall(std::make_unique<TPlotFrame>()),
      FBars(std::make_unique<TWaterfallBarList>()),
      FLines(std::make_unique<TPlotLines>()),
      FDenom(std::make_unique<TDenomSelect>("nbalance")),
      FInfoIcon(nbMakeInfoIcon()),
      FLogo(nbMakeLogo()) {
    // These two choices are hidden before the button is attached and the selection refreshed.
    FDenom->GetByCode(u'T')->SetVisible(false);
    FDenom->GetByCode(u'H')->SetVisible(false);
    FDenom->SetButton(&FbtnDenom);
    FDenom->Refresh();
    // Attached after the selector's own refresh, so that refresh can't run the frame's Refresh
    // while the grid is still to be set up.
    FDenom->OnSelChange = [this](TButtonSelect&) { Refresh(); };
    FbtnDenom.SetWidth(110);

    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetGroupCount(2);
    grid.SetPaging(TReportPaging::rpNone);
    grid.GroupHeader().SetRowCount(0);
    grid.MaxColWidth = 100;
    grid.ResizeColumns = false;
    grid.SetBorder(false);

    RAdudIvaruvGroup& dash = grid.GetGroups(nbDashGroup);
    dash.Caption = PlotButtonCaption;
    dash.GroupHeader().SetRowCount(0);
    dash.ColHeader().SetRowCount(0);
    dash.Data().SetRowCount(DashRows);
    dash.Data().SetColCount(DashCols);
    dash.Total().SetRowCount(0);
    dash.FootNote().SetRowCount(0);
    dash.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDashCell(sender, cell);
    };
    dash.Data().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawDashCell(sender, cell);
    };
    dash.Data().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        DashClick(sender, cell);
    };

    RAdudIvaruvGroup& table = grid.GetGroups(nbTableGroup);
    table.Caption = TableButtonCaption;
    table.MaxColWidth = 80;
    table.GroupHeader().SetRowCount(0);
    table.ColHeader().SetRowCount(2);
    table.ColHeader().SetColCount(TableCols);
    // A first size; Refresh sets the row count to the number of months shown.
    table.Data().SetRowCount(12);
    table.Data().SetColCount(TableCols);
    table.Total().SetRowCount(1);
    table.Total().SetColCount(TableCols);
    table.FootNote().SetRowCount(0);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetHeaderCell(sender, cell);
    };
    // One handler serves the months and the total line; it tells them apart by the band type.
    const auto data = [this](RAdudIvaruv& sender, TReportCell& cell) { GetDataCell(sender, cell); };
    table.Data().OnGetCell = data;
    table.Total().OnGetCell = data;

    setUpPlots();
    grid.SetSelGroup(nbDashGroup);
}

TFrameNBalance::~TFrameNBalance() {
    // Detached first, so that taking the selector down can't call Refresh on a frame that is going
    // away. The selector is then destroyed here, while the button it was given still exists.
    FDenom->OnSelChange = nullptr;
    FDenom.reset();
}

// Sets what stays the same between drawings: colours, fonts, captions and which axis parts show.
// The axis ranges depend on the data and are set in DrawMonthsPlot and DrawWaterfall.
void TFrameNBalance::setUpPlots() {
    TPlotFrame& waterfall = *FPlotWaterfall;
    waterfall.SetColorBackground(clWhite);
    waterfall.SetColorPlot(clWhite);
    waterfall.SetColorFrame(nbGrey);
    waterfall.AxisTop().SetShowFrame(false);
    waterfall.AxisRight().SetShowFrame(false);
    waterfall.AxisBottom().SetShowLabels(false);
    waterfall.AxisBottom().SetShowTickMarks(false);
    TPlotAxis& left = waterfall.AxisLeft();
    left.SetCaption1("kg N per ha");
    left.SetRotateCaptions(true);
    // The font is a copy; changing it has no effect until it is handed back to the axis.
    PlotFont caption = left.Caption1Font();
    caption.Color = nbGrey;
    left.SetCaption1Font(caption);
    PlotFont label = left.LabelFont();
    label.Color = nbGrey;
    left.SetLabelFont(label);

    TPlotFrame& months = *FPlotMonths;
    months.SetColorBackground(clWhite);
    months.SetColorPlot(clWhite);
    months.SetAspectRatio(0.0f);
    TPlotAxis& monthsLeft = months.AxisLeft();
    monthsLeft.SetShowGrid(false);
    monthsLeft.SetShowTickMarks(false);
    // The axis shows no labels of its own; DrawMonthsPlot adds a single "0" at the zero line.
    monthsLeft.SetShowLabels(false);
    TPlotAxis& bottom = months.AxisBottom();
    bottom.SetShowGrid(false);
    PlotFont bottomLabel = bottom.LabelFont();
    bottomLabel.Name = "Arial";
    bottom.SetLabelFont(bottomLabel);
    bottom.SetMinorTickSize(0);
    bottom.SetTrueMonths(true);
    months.AxisTop().SetShowFrame(false);
    months.AxisRight().SetShowFrame(false);
    PlotFont topCaption = months.AxisTop().Caption1Font();
    topCaption.Size = 10;
    topCaption.Color = nbGrey;
    months.AxisTop().SetCaption1Font(topCaption);
}

void TFrameNBalance::Refresh() {
    TFrameReport::Refresh();
    EnableOutputs(true, true);

    // All three are cleared first, so a selection without a plan leaves nothing of the former one
    // to be shown.
    FPlan = nullptr;
    FFarm = nullptr;
    FCal = nullptr;
    TStoreObject* selected = SelObject() != nullptr ? StoreObject() : nullptr;
    if (selected != nullptr) {
        if (selected->Code() == TypeCode::Farm) {
            if (auto* farm = dynamic_cast<TFarm*>(selected)) FPlan = farm->Plan();
        } else if (selected->Code() == TypeCode::Plan) {
            FPlan = dynamic_cast<TPlan*>(selected);
        }
    }
    if (FPlan != nullptr) {
        FFarm = FPlan->Farm();
        FCal = FPlan->Cal();
    }

    // Index of the last month's row: 11 for twelve months. Without a calendar it is -1, which
    // gives the table 0 rows below.
    FMaxRow = FCal != nullptr ? FCal->Display()->Count() - 1 : -1;
    RAdudIvaruvGroup& table = FairReport().GetGroups(nbTableGroup);
    table.Data().SetRowCount(FMaxRow + 1);

    FbtnDenom.SetCaption(FDenom->Caption());
    // Stays 0 when the unit has no land periods or the selector has no usable code; the data is
    // still filled, with that 0.
    FDenomValue = 0.0f;
    FData->Clear();
    if (FPlan != nullptr && FCal != nullptr) {
        const char16_t code = FDenom->SelCode();
        TLandPeriodList* land = FPlan->LandPeriods().GetByUnit(SelUnit());
        // The code is narrowed to a char for the lookup, so codes beyond ASCII are kept out
        // instead of being cut to another code.
        if (land != nullptr && code != 0 && code <= 0x7F)
            FDenomValue = land->Display().Data().Area().GetByCode(static_cast<char>(code));
        FData->FillFromPlan(*FPlan, SelUnit(), FDenomValue);
        // One warning covers the lot: with three missing it names the first and adds "and 2 other
        // supplements purchased or sold", with one it gives the name alone.
        if (FData->MissingCP > 0) {
            std::string text = "Crude protein % is not defined for " + FData->MissingCPName;
            if (FData->MissingCP > 1)
                text += " and " + std::to_string(FData->MissingCP - 1) +
                        " other supplements purchased or sold";
            Warn(text + ".");
        }
    }

    RAdudIvaruv& grid = FairReport();
    for (int g = 0; g < grid.GroupCount(); ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        // The number of months may have changed, so spans kept from the former layout are dropped
        // before the grid is drawn again.
        group.ColHeader().ResetSpanInfo();
        group.Data().ResetSpanInfo();
        group.Total().ResetSpanInfo();
    }
    grid.Invalidate();
}

void TFrameNBalance::SubButtonClick() {
    TFrameReport::SubButtonClick();
    // Switching the group refills the data as well, unlike a mere change of the visible group.
    Refresh();
}

// ---- Group 0: the dashboard ----

std::string TFrameNBalance::HeadlineText() const {
    // The marks round the figure make it emphasised when DrawNBMarkupText draws it: a net of 123.4
    // is written as ^123#. GetDashCell takes the marks out again for the cell's text.
    return "Your forecast N balance is ^" + FormatFloat("0", FData->Display.Net()) + "# kg N" +
           FDenom->Caption();
}

std::string TFrameNBalance::MonthsCaption() const {
    if (FCal == nullptr) return {};
    const TMonthRange& display = *FCal->Display();
    // A full twelve months are named by their season; a shorter or longer range gets its own
    // caption.
    if (display.Count() == 12) return "N balance over the " + display.YearLabel() + " season";
    return "N balance " + display.Caption();
}

void TFrameNBalance::GetDashCell(RAdudIvaruv&, TReportCell& Cell) {
    // Sets the plain look and the outer edges first. Each special block then adds its spans and
    // returns, so a cell that matches none of them stays blank and white.
    InitBasicCell(Cell);
    Cell.Color = clWhite;
    Cell.Frame.Hide();
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Row == nbLastDashRow) Cell.Frame.Bottom.Shadow();
    if (Cell.Col == nbLastDashCol) Cell.Frame.Right.Shadow();

    const NBCellAt at{Cell.Row, Cell.Col};
    const TNBPeriod& display = FData->Display;
    if (at == nbHeadline) {
        Cell.RowSpan = 3;
        Cell.ColSpan = 9;
        Cell.Size = 18;
        Cell.OwnerDraw = true;
        std::string plain;
        // The cell's text must be readable without the drawing code, so the three mark characters
        // are left out.
        for (const char c : HeadlineText())
            if (c != '#' && c != '^' && c != '~') plain += c;
        Cell.SetText(plain);
        return;
    }
    if (at == nbWaterfall) {
        // The grid cuts the span at the block's last row.
        Cell.RowSpan = 25;
        Cell.ColSpan = 10;
        Cell.OwnerDraw = true;
        // The edge tests above look at the cell's own row and column, and this block starts far
        // from both edges; its spans reach them, so the shadows are set here.
        Cell.Frame.Right.Shadow();
        Cell.Frame.Bottom.Shadow();
        return;
    }
    if (at == nbMonthsPlot) {
        Cell.RowSpan = 10;
        Cell.ColSpan = 8;
        Cell.OwnerDraw = true;
        return;
    }
    if (at == nbInfoIcon) {
        Cell.RowSpan = 2;
        Cell.OwnerDraw = true;
        return;
    }
    if (at == nbLink) {
        Cell.RowSpan = 2;
        Cell.ColSpan = 6;
        Cell.Size = 9;
        Cell.Alignment = TCellAlignment::caHardLeft;
        Cell.Underline = true;
        Cell.TextColor = nbLinkBlue;
        Cell.OwnerDraw = true;
        Cell.SetText(nbLinkText);
        return;
    }
    if (at == nbLogo) {
        Cell.RowSpan = 2;
        Cell.ColSpan = 3;
        Cell.OwnerDraw = true;
        return;
    }
    // Row 4 is an empty spacer across the list's width; row 5 introduces the list.
    if (Cell.Col == 1 && (Cell.Row == 4 || Cell.Row == 5)) {
        Cell.ColSpan = 9;
        Cell.Size = 10;
        Cell.Alignment = TCellAlignment::caHardLeft;
        Cell.TextColor = Cell.Row == 4 ? nbGrey : clBlack;
        if (Cell.Row == 5) Cell.SetText("This is made up of:");
        return;
    }
    for (const NBContribution& item : nbContributions) {
        // An entry answers for two cells, its caption and its value: the one at row 7, column 5
        // matches columns 5 and 8.
        if (item.row != Cell.Row || (Cell.Col != item.col && Cell.Col != item.col + 3)) continue;
        // Applied to the caption and the value alike, so the line runs on under or over both.
        if (item.rule > 0) nbGreyRule(Cell.Frame.Bottom);
        if (item.rule < 0) nbGreyRule(Cell.Frame.Top);
        Cell.Size = 10;
        if (Cell.Col == item.col) {
            Cell.ColSpan = 3;
            Cell.Alignment = item.alignment;
            Cell.TextColor = nbGrey;
            Cell.SetText(item.caption);
        } else {
            Cell.Bold = true;
            Cell.TextColor = item.incoming ? nbOrange : nbOlive;
            // Whole numbers are shown, each rounded by itself, so the parts may seem not to add
            // up: 1.4 and 1.4 show as 1 and 1, their total 2.8 as 3.
            Cell.Decimals = 0;
            Cell.SetAsFloat(item.value(display));
        }
        return;
    }
}

void TFrameNBalance::drawCellBackground(TReportCellDraw& Cell) const {
    // The area a plain cell fills: its right frame line is its own, its left one its neighbour's.
    Canvas& canvas = *Cell.Canvas;
    canvas.brush() = {FairReport().ProcessColor(Cell.Color), BrushStyle::Solid};
    canvas.fillRect({Cell.Left + 1, Cell.Top, Cell.Right + 1, Cell.Bottom});
}

void TFrameNBalance::DrawDashCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    // The cell may come without a canvas, and the helpers called below use it unchecked.
    if (Cell.Canvas == nullptr) return;
    const NBCellAt at{Cell.Row, Cell.Col};
    Canvas& canvas = *Cell.Canvas;
    if (at == nbHeadline) {
        DrawHeadline(Cell);
    } else if (at == nbWaterfall) {
        DrawWaterfall(Cell);
    } else if (at == nbMonthsPlot) {
        DrawMonthsPlot(Cell);
    } else if (at == nbInfoIcon) {
        drawCellBackground(Cell);
        canvas.draw(Cell.Left, Cell.Top, FInfoIcon);
        Cell.DrawFrame();
    } else if (at == nbLink) {
        drawCellBackground(Cell);
        // Undoes the font and brush changes at the end of this branch, so they don't reach the
        // cells drawn next.
        CanvasStateGuard state(canvas);
        canvas.font().Name = "Arial";
        canvas.setFontSize(9);
        // The height of a line in the font just set; drawing that far above the bottom edge rests
        // the link on the cell's lower side.
        const int x = canvas.textHeight("X");
        canvas.font().Underline = true;
        canvas.font().Color = nbLinkBlue;
        canvas.brush().Style = BrushStyle::Clear;
        canvas.textOut(Cell.Left, Cell.Bottom - x, nbLinkText);
    } else if (at == nbLogo) {
        drawCellBackground(Cell);
        canvas.draw(Cell.Left, Cell.Top, FLogo);
    } else {
        // Cells without a picture of their own get the grid's usual drawing.
        Cell.Draw();
    }
}

void TFrameNBalance::DashClick(RAdudIvaruv&, TReportCellID& Cell) {
    const NBCellAt at{Cell.Row, Cell.Col};
    // The icon and the link open the same help page. Nothing happens when no help handler is set,
    // as calling an empty function would throw.
    if ((at == nbInfoIcon || at == nbLink) && OnHelp) OnHelp(*this, nbHelpPage);
}

void TFrameNBalance::DrawHeadline(TReportCellDraw& Cell) {
    drawCellBackground(Cell);
    // DrawNBMarkupText leaves its last font on the canvas; the guard puts the former one back.
    CanvasStateGuard state(*Cell.Canvas);
    DrawNBMarkupText(*Cell.Canvas, Cell.AsRect(), HeadlineText(), 16);
}

void TFrameNBalance::DrawMonthsPlot(TReportCellDraw& Cell) {
    drawCellBackground(Cell);
    Canvas& canvas = *Cell.Canvas;
    CanvasStateGuard state(canvas);
    TPlotFrame& plot = *FPlotMonths;
    // The plot lives as long as the frame, the canvas just for this drawing, so the plot must let
    // go of it on every way out. Declared after the state guard, this runs before the canvas state
    // is restored.
    struct ReleaseCanvas {
        TPlotFrame& plot;
        ~ReleaseCanvas() { plot.SetCanvas(nullptr); }
    } release{plot};

    FLines->Clear();
    TPlotLine& line = *FLines->Add();
    line.SetStyle(TPlotLineStyle::plsLine);
    line.SetColor(nbBlue);
    // The horizontal scale is in days from the start of the range, so longer months are wider.
    // Months of 31 and 28 days run from 0 to 31 and from 31 to 59.
    float days = 0.0f;
    for (int i = 0; i < FData->Months.Count(); ++i) {
        const TNBPeriod& month = *FData->Months.GetPeriod(i);
        TPlotPoint& point = *line.Add();
        point.X1 = days;
        point.X2 = days + static_cast<float>(month.Days());
        point.SetY(month.Net());
        days = point.X2;
    }
    TPlotAxis& left = plot.AxisLeft();
    float top = FLines->AxisMax();
    const float bottomValue = FLines->AxisMin();
    // Months all at 0 (or none) leave no range to scale to.
    if (top <= bottomValue) top = bottomValue + 1.0f;
    left.SetMinValue(bottomValue);
    left.SetMaxValue(top);
    TPlotLine& blobs = *FLines->Add();
    // Copies the points, so the line has to be complete by now; the same values are drawn once as
    // a line and once as blobs.
    blobs.Assign(line);
    blobs.SetStyle(TPlotLineStyle::plsBlob);

    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetMinValue(0.0f);
    if (FCal != nullptr) {
        const TMonthRange& display = *FCal->Display();
        bottom.SetStartMonth(display.StartMonth());
        bottom.SetStartYear(display.StartYear());
        // In days, like the X values of the points, so that months and points line up.
        bottom.SetMaxValue(static_cast<float>(display.Days()));
    }
    plot.AxisTop().SetCaption1(MonthsCaption());

    const TRect box = Cell.AsRect();
    PaintPlotPicture(plot, canvas, box, box, nullptr, nullptr, false);
    // Asked for after the picture is painted, when the axes have been laid out for this cell's
    // box; a position taken earlier would belong to a former layout.
    const int zero = left.Position(0.0f);
    left.DrawCustomLabel(zero, "0");
    FLines->Draw(canvas, plot);
    plot.RedrawGrid();
    // The zero line is drawn last, over the curve and the grid.
    canvas.pen() = {nbGrey, 1, PenStyle::Solid};
    canvas.moveTo(bottom.MinPosition(), zero);
    canvas.lineTo(bottom.MaxPosition(), zero);
}

void TFrameNBalance::FillBars() {
    // Each bar starts where the one before ended: up for what comes in, down for what goes out.
    // With 100, 5 and 45 in and 10, 20 and 70 out, the bars run 0 to 100, 100 to 105, 105 to 150,
    // then 150 to 140, 140 to 120 and 120 to 50, the net. Positions are in pixels, so the axes
    // need their ranges and layout first.
    FBars->Clear();
    const TNBPeriod& p = FData->Display;
    const float totalIn = p.TotalIn();
    const float net = p.Net();
    const struct {
        const char* caption;
        float amount;
        float from;
        float to;
        TColor color;
    } quantities[] = {
        {"N Fertiliser", p.Fert, 0.0f, p.Fert, nbOrange},
        {"Stock In", p.LwtIn, p.Fert, p.Fert + p.LwtIn, nbOrange},
        {"Purchased Feed", p.SuppIn, p.Fert + p.LwtIn, totalIn, nbOrange},
        {"Sold Feed", p.SuppOut, totalIn, totalIn - p.SuppOut, nbOlive},
        {"Stock Out", p.LwtOut, totalIn - p.SuppOut, net + p.Milk, nbOlive},
        {"Milk", p.Milk, net + p.Milk, net, nbOlive},
    };
    TPlotAxis& left = FPlotWaterfall->AxisLeft();
    TPlotAxis& bottom = FPlotWaterfall->AxisBottom();
    for (const auto& q : quantities) {
        // Leaves out zero and negative amounts, and also NaN, for which a test for "<= 0" would be
        // false. A bar of zero would start and end at the same height, so leaving it out makes no
        // step.
        if (!(q.amount > 0.0f)) continue;
        // Counted before the bar is added, and from the bars kept, so one left out makes no empty
        // slot.
        const auto i = static_cast<float>(FBars->Count());
        TWaterfallBar& bar = FBars->Add();
        bar.FCaption = q.caption;
        bar.FColor = q.color;
        bar.FX1 = bottom.Position(i + 0.85f);
        bar.FX2 = bottom.Position(i + 1.15f);
        // Reaches the right edge of the next bar: bar 0 covers 0.85 to 1.15 and ends its third
        // position at 2.15, which is the second position of bar 1.
        bar.FX3 = bottom.Position(i + 2.15f);
        bar.FY1 = left.Position(q.from);
        bar.FY2 = left.Position(q.to);
    }
}

void TFrameNBalance::DrawWaterfall(TReportCellDraw& Cell) {
    drawCellBackground(Cell);
    Canvas& canvas = *Cell.Canvas;
    TPlotFrame& plot = *FPlotWaterfall;
    {
        // The inner block ends before the cell's frame is drawn, so the plot has released the
        // canvas and the canvas state is restored by then.
        CanvasStateGuard state(canvas);
        struct ReleaseCanvas {
            TPlotFrame& plot;
            ~ReleaseCanvas() { plot.SetCanvas(nullptr); }
        } release{plot};
        const TNBPeriod& display = FData->Display;
        TPlotAxis& left = plot.AxisLeft();
        TPlotAxis& bottom = plot.AxisBottom();
        left.SetMinValue(display.Min());
        left.SetMaxValue(display.Max());
        bottom.SetMinValue(0.0f);
        // Six bars reach 5 + 2.15 = 7.15 at most; the rest of the scale leaves room for the net
        // figure at their right.
        bottom.SetMaxValue(9.0f);
        const TRect box = Cell.AsRect();
        PaintPlotPicture(plot, canvas, box, box, nullptr, nullptr, false);

        // Must follow the painting and the ranges above, because the bars are stored as pixel
        // positions on these axes.
        FillBars();
        FBars->Draw(canvas, left.MaxPosition());
        // With no positive amount there are no bars, and so neither marker nor figure.
        if (FBars->Count() > 0) {
            const TWaterfallBar& last = FBars->GetBar(FBars->Count() - 1);
            // The marker takes axis values, so the bar's pixels are turned back into them.
            plot.DrawMarker(bottom.Value(last.FX3), left.Value(last.FY2), TMarkerStyle::msBlob,
                            clBlack);
            Font& font = canvas.font();
            font.Name = "Arial";
            font.Italic = false;
            font.Underline = false;
            font.Orientation = 0;
            canvas.setFontSize(20);
            font.Bold = true;
            font.Color = nbBlue;
            canvas.brush() = {clWhite, BrushStyle::Solid};
            const std::string figure = FormatFloat("0", display.Net());
            const int height = canvas.textHeight(figure);
            // The figure is centred on the end of the last bar and its unit starts at the figure's
            // lower edge: for an end at 100 and a height of 30, at 85 and 115.
            canvas.textOut(last.FX3 + 7, last.FY2 - height / 2, figure);
            canvas.setFontSize(10);
            font.Bold = false;
            font.Color = nbGrey;
            canvas.textOut(last.FX3 + 7, last.FY2 + height / 2, "kg N" + FDenom->Caption());
        }
        // Painted again over the bars, which may have covered the axis and the grid.
        bottom.Paint();
        plot.RedrawGrid();
    }
    Cell.DrawFrame();
}

// ---- Group 1: the table ----

void TFrameNBalance::GetHeaderCell(RAdudIvaruv&, TReportCell& Cell) {
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Frame.Hide();
    Cell.ShrinkText = false;
    Cell.ColWidth = 1.0;
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == 1) Cell.Frame.Bottom.Show();
    if (Cell.Col == 0) Cell.Frame.Left.Show();
    if (Cell.Col == nbLastTableCol) Cell.Frame.Right.Shadow();
    if (Cell.Row == 0) {
        switch (Cell.Col) {
            case 0:
                // The first and last columns have one heading over both header rows; the second
                // row's captions for them are therefore empty.
                Cell.RowSpan = 2;
                Cell.Frame.Bottom.Show();
                Cell.Frame.Right.Show();
                Cell.SetText("Month");
                break;
            case 1:
            case 5:
                // Covers columns 1 to 4 or 5 to 8, the three parts and their total. The dividing
                // lines here, in the second row and in GetDataCell must keep to the same columns.
                Cell.ColSpan = 4;
                Cell.Frame.Left.Show();
                Cell.Frame.Right.Show();
                Cell.SetText(Cell.Col == 1 ? "Incoming" : "Outgoing");
                break;
            case nbLastTableCol:
                Cell.RowSpan = 2;
                Cell.Frame.Bottom.Show();
                Cell.SetText("Balance");
                break;
            default:
                break;
        }
        return;
    }
    static const char* const captions[] = {"",     "Fertiliser", "Stock", "Feed",  "Total",
                                           "Milk", "Stock",      "Feed",  "Total", ""};
    // The clamp keeps a column outside the table from reading past the captions.
    Cell.SetText(captions[std::clamp(Cell.Col, 0, nbLastTableCol)]);
    if (Cell.Col == 1 || Cell.Col == 5) Cell.Frame.Left.Show();
    if (Cell.Col == 4 || Cell.Col == 8) Cell.Frame.Right.Show();
}

void TFrameNBalance::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.Frame.Hide();
    Cell.Decimals = 2;
    Cell.BlankZero = true;
    Cell.Color = Cell.Row % 2 == 1 ? GetRowShading(Cell.Preview) : clWhite;
    const bool isTotal = Cell.BandType() == TBandType::btTotal;
    if (isTotal) {
        Cell.Frame.Top.Show();
        Cell.Frame.Bottom.Shadow();
    } else {
        if (Cell.Row == 0) Cell.Frame.Top.Show();
        // FMaxRow comes from Refresh and matches the band's row count, so the line falls under the
        // last month.
        if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Show();
    }
    if (Cell.Col == 0) {
        Cell.Frame.Left.Show();
        Cell.Frame.Right.Show();
    }
    if (Cell.Col == 4 || Cell.Col == 8) Cell.Frame.Right.Show();
    if (Cell.Col == 5 || Cell.Col == nbLastTableCol) Cell.Frame.Left.Show();
    if (Cell.Col == nbLastTableCol) Cell.Frame.Right.Shadow();

    // The total line reads the same period as the dashboard, so the two agree. A row without a
    // month keeps its frame and colour but gets no text.
    const TNBPeriod* period = isTotal ? &FData->Display : FData->Months.GetPeriod(Cell.Row);
    if (period == nullptr) return;
    if (Cell.Col == 0) {
        Cell.SetText(isTotal ? "Total" : MonthCodeCaption(period->MonthCode));
        return;
    }
    float value = 0.0f;
    // The order must match the captions in GetHeaderCell; the last column, the balance, falls to
    // the default.
    switch (Cell.Col) {
        case 1:
            value = period->Fert;
            break;
        case 2:
            value = period->LwtIn;
            break;
        case 3:
            value = period->SuppIn;
            break;
        case 4:
            value = period->TotalIn();
            break;
        case 5:
            value = period->Milk;
            break;
        case 6:
            value = period->LwtOut;
            break;
        case 7:
            value = period->SuppOut;
            break;
        case 8:
            value = period->TotalOut();
            break;
        default:
            value = period->Net();
            break;
    }
    Cell.SetAsFloat(value);
}

}  // namespace verdane
