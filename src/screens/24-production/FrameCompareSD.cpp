/*
 * Computes feed supply less demand for the compared farms and shows it as a plot with a legend and
 * as a table. Refresh refills the column list, renews the farms' period sets and sizes the table,
 * but calculates no values. The table then asks FarmValue for one cell at a time, while the plot
 * reads lines that BuildLines makes at the first call of Lines after a refresh. Both paths fill
 * the same FData object, so a result must be taken from it before the next Fill. Two file-level
 * variables carry the unit tag and the shown group from a closing page to the next one opened.
 */
#include "screens/24-production/FrameCompareSD.h"

#include "Common/Calendar.h"
#include "Common/FarmObject.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "controls/model/DenomSelect.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "finance/CompareItemList.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "indicators/USupplyDemand.h"
#include "model/DietField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/Canvas.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotFrame.h"
#include "plot/USmooth.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameCompareSD::Class() {
    return DeclareFrameDisplayClass<TFrameCompareSD>("TFrameCompareSD", TFramePlotReport::Class(),
                                                     {"Supply-Demand", "comparesd", 234});
}

namespace {

// Read as DM: the unit code is the tag divided by 10.
constexpr int CompareSDStartTag = 3;
// The constructor reads this and the group below, and the destructor writes them. A page opened
// while another is still open therefore starts with the values of the page that was closed last.
int g_compareSDTag = CompareSDStartTag;
int g_compareSDGroup = 0;

// Nothing reads this constant. It exists so that the registration runs during static
// initialisation, and the registered function must put back the same starting values as the two
// definitions above.
[[maybe_unused]] const bool compareSDMemoryReset =
    RegisterProcessStateReset("FrameCompareSD.Memory", [] {
        g_compareSDTag = CompareSDStartTag;
        g_compareSDGroup = 0;
    });

constexpr int CSDPlotGroup = 0;
constexpr int CSDTableGroup = 1;
constexpr int CSDPlotRows = 20;
constexpr int CSDPlotCols = 7;
// Also the number of columns the plot cell spans: the plot takes columns 0 to 5 and the legend
// column 6, so this must stay one less than CSDPlotCols.
constexpr int CSDLegendCol = 6;
constexpr TColor CSDGrey = RGB(128, 128, 128);
constexpr TColor CSDPlotBackground = RGB(232, 232, 232);
constexpr const char* CSDSmoothSetting = "smoothsd";

// Converts a menu tag or a stored setting; a number other than 1 or 2 gives daily smoothing. The
// setting is saved as the enumerator's own number and read back through here, so siTenDaily must
// stay 1 and siMonthly 2 for a saved choice to return unchanged.
TSmoothInterval compareSDSmoothOfTag(int tag) {
    if (tag == 1) return TSmoothInterval::siTenDaily;
    if (tag == 2) return TSmoothInterval::siMonthly;
    return TSmoothInterval::siDaily;
}

const TDietField& compareSDDiet(TStockData& data) {
    return data.OnFarm().All().Demand();
}

// Reads whatever the last Fill left in the object. Positive means a surplus: a supply of 40
// against a demand of 32 gives 8, and the reverse gives -8.
float compareSDValue(const TSDData& data) {
    return data.Supply().Total() - data.Demand().Total();
}

}  // namespace

int LastCompareSDTag() {
    return g_compareSDTag;
}

int LastCompareSDGroup() {
    return g_compareSDGroup;
}

// Menus and grid callbacks are wired here, but the row and column counts given to the table are
// starting sizes, which Refresh replaces from the calendar and the column list.
TFrameCompareSD::TFrameCompareSD()
    : FItems(std::make_unique<TCompareItemList>()),
      FData(std::make_unique<TSDData>()),
      FLines(std::make_unique<TSmoothLineList>()),
      FDenom(std::make_unique<TDenomSelect>("comparesd")) {
    m_mnuSmooth.Add("Daily").Tag = 0;
    m_mnuSmooth.Add("10-Daily").Tag = 1;
    m_mnuSmooth.Add("Monthly").Tag = 2;
    for (int i = 0; i < m_mnuSmooth.Count(); ++i)
        m_mnuSmooth.Item(i).OnClick = [this](const PopupMenuEntry& sender) {
            itmSmoothClick(sender);
        };
    // Each tag is the intake code itself, which itmUnitsClick casts straight back. The order of
    // the entries matters too, since itmDM, itmStdDM, itmME and itmSU find them by index.
    m_mnuUnits.Add("DM").Tag = static_cast<int>(TIntakeCode::icDM);
    m_mnuUnits.Add("Standard DM").Tag = static_cast<int>(TIntakeCode::icSM);
    m_mnuUnits.Add("ME").Tag = static_cast<int>(TIntakeCode::icME);
    m_mnuUnits.Add("Stock Units").Tag = static_cast<int>(TIntakeCode::icSU);
    // The entry is hidden, not left out, so index 3 stays valid and a page whose tag already
    // stands for stock units can still tick it and caption itself.
    itmSU().Visible = false;
    for (int i = 0; i < m_mnuUnits.Count(); ++i)
        m_mnuUnits.Item(i).OnClick = [this](const PopupMenuEntry& sender) {
            itmUnitsClick(sender);
        };
    SetUpDropDown(m_btnSmooth, m_mnuSmooth, 80);
    m_btnSmooth.SetCaption("Smooth");
    SetUpDropDown(m_btnUnits, m_mnuUnits, 80);
    m_btnUnits.SetCaption("Units");
    FDenom->SetButton(&m_btnDenom);
    // The selector changes its own state first and the page only has to recalculate. The handler
    // captures this page, which is why the destructor takes it off again.
    FDenom->OnSelChange = [this](TButtonSelect&) { Refresh(); };
    m_btnDenom.SetWidth(110);

    FSmooth = compareSDSmoothOfTag(VerdanePersist().GetAsInt(CSDSmoothSetting));
    // Tag1 is the lasting copy of the unit and FData follows it: Refresh loads the tag into FData
    // again each time it runs.
    Tag1 = g_compareSDTag;
    FData->SetTag(Tag1);
    Title().SetCompare(true);
    FMonthHeaderCol = 0;

    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetPaging(TReportPaging::rpNone);
    grid.GroupHeader().SetRowCount(0);
    grid.SetGroupCount(2);
    RAdudIvaruvBand& note = grid.FootNote();
    note.SetColCount(1);
    // The note takes no space until Refresh finds a range warning and gives it one row.
    note.SetRowCount(0);
    note.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };

    RAdudIvaruvGroup& plot = grid.GetGroups(CSDPlotGroup);
    plot.Caption = "Plot";
    plot.MaxColWidth = 100;
    plot.PreGroupGap = 0;
    plot.GroupHeader().SetRowCount(0);
    plot.ColHeader().SetRowCount(0);
    plot.Data().SetRowCount(CSDPlotRows);
    plot.Data().SetColCount(CSDPlotCols);
    plot.Total().SetRowCount(0);
    plot.FootNote().SetRowCount(0);
    plot.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetSDPlotCell(cell); };
    plot.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawSDPlotCell(cell); };

    RAdudIvaruvGroup& table = grid.GetGroups(CSDTableGroup);
    table.Caption = "Table";
    table.MaxColWidth = 100;
    table.PreGroupGap = 0;
    table.GroupHeader().SetRowCount(0);
    table.ColHeader().SetRowCount(3);
    table.ColHeader().SetColCount(3);
    table.FootNote().SetRowCount(0);
    table.Data().SetRowCount(13);
    table.Data().SetColCount(3);
    table.Total().SetRowCount(0);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
        GetSDHeaderCell(cell);
    };
    table.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    table.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetSDTableCell(cell); };

    TPlotFrame& frame = Plot();
    frame.SetColorBackground(CSDPlotBackground);
    frame.SetColorPlot(clWhite);
    frame.SetColorGrid(CSDGrey);
    frame.SetAspectRatio(1.618f);
    frame.AxisTop().SetCaption1("Supply less Demand");
    // This limit and the caption below are starting values. SetUpPlot replaces the caption at each
    // drawing, and the limits whenever there is a calendar.
    frame.AxisLeft().SetMaxValue(4200.0f);
    frame.AxisLeft().SetCaption1("kgDM/ha/d");
    frame.AxisLeft().SetRotateCaptions(true);
    frame.AxisLeft().SetShowGrid(true);
    frame.AxisBottom().SetShowGrid(true);
    frame.AxisBottom().SetTrueMonths(true);

    // Comes last because switching to the table needs both groups to be set up.
    if (g_compareSDGroup == CSDTableGroup) ClickSubButton(true);
}

// The handler goes first, because it would call Refresh, which uses FDenom. The selector is then
// destroyed by hand: it was given the address of m_btnDenom, which is declared after it and would
// otherwise be destroyed before it. The tag and group are saved while the grid still exists.
TFrameCompareSD::~TFrameCompareSD() {
    FDenom->OnSelChange = nullptr;
    FDenom.reset();
    g_compareSDTag = Tag1;
    g_compareSDGroup = FairReport().SelGroup();
}

// The calendar of the comparison wins over that of the selected object. Null is a normal answer:
// Refresh then makes no month rows, SetUpPlot leaves the axis limits alone and PaintLines draws
// nothing.
TCalendar* TFrameCompareSD::Cal() const {
    if (FItems->Cal) return FItems->Cal;
    if (auto* root = dynamic_cast<TFarmData*>(SelObject())) return &root->Cal();
    if (auto* object = dynamic_cast<TFarmObject*>(SelObject())) return object->Cal();
    return nullptr;
}

// A selector without a choice gives code 0, which is read as 'T'. GetSDTableCell also tests for
// 'T' to choose between no decimals and one.
char TFrameCompareSD::DenomCode() const {
    const char16_t code = FDenom->SelCode();
    return code != 0 ? static_cast<char>(code) : 'T';
}

// SetUpPlot joins the two parts without a space, so any separator has to come from the selector's
// caption. With a caption of "/ha" the axis would read "kg DM/ha/d", and in stock units "Stock
// Units/ha".
void TFrameCompareSD::UnitCaptions(std::string& unit, std::string& denom) const {
    switch (FData->Code()) {
        case TIntakeCode::icSM:
            unit = "kg StdDM";
            break;
        case TIntakeCode::icME:
            unit = "MJ ME";
            break;
        case TIntakeCode::icSU:
            unit = "Stock Units";
            break;
        default:
            unit = "kg DM";
            break;
    }
    denom = FDenom->Caption();
    if (FData->Code() != TIntakeCode::icSU) denom += "/d";
}

// FData turns the code into a tag, and that tag must be copied to Tag1 before Refresh. Otherwise
// Refresh would load the old Tag1 into FData and undo the choice.
void TFrameCompareSD::itmUnitsClick(const PopupMenuEntry& Sender) {
    FData->SetCode(static_cast<TIntakeCode>(Sender.Tag));
    Tag1 = FData->Tag();
    Refresh();
}

// FSmooth changes before the setting is written, so the new smoothing applies to this page even
// when saving fails. An exception that is not an Error leaves the method before the refresh.
void TFrameCompareSD::itmSmoothClick(const PopupMenuEntry& Sender) {
    FSmooth = compareSDSmoothOfTag(Sender.Tag);
    // A settings file that cannot be written loses the choice, not the page.
    try {
        VerdanePersist().SetAsInt(CSDSmoothSetting, static_cast<std::int32_t>(FSmooth));
    } catch (const Error& error) {
        NotifyHandler::Message(error.what());
    }
    Refresh();
}

void TFrameCompareSD::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    FData->SetTag(Tag1);
    RAdudIvaruv& grid = FairReport();
    grid.FootNote().SetRowCount(0);

    FItems->Clear();
    // Without this, Cal would go on returning the calendar of the previous comparison when the new
    // selection fills no columns.
    FItems->Cal = nullptr;
    const auto* named = dynamic_cast<TStoreObject*>(SelObject());
    // Columns are made only for the object that stands for all farms. For another selection the
    // list stays empty, yet the months of that object's calendar are still shown.
    FIsFarms = named && named->Code() == TypeCode::AllFarms;
    auto* root = dynamic_cast<TFarmData*>(SelObject());
    if (FIsFarms && root) FItems->FillWithFarms(*root);
    for (int i = 0; i < FItems->Count(); ++i) {
        TCompareItem& item = FItems->GetItem(i);
        if (!item.IsData() || !item.StockPeriods || !item.ModelPeriods) continue;
        // The lists must be filled before their sets are renewed, and both must happen before
        // FarmValue or BuildLines reads periods from them.
        item.StockPeriods->EnsureFilled().RenewSets();
        item.ModelPeriods->EnsureFilled().RenewSets();
    }

    // Column 0 holds the months, so item i stands in column i + 1. Two farms and their difference
    // make 3 items, FMaxCol 3 and 4 table columns.
    FMaxCol = FItems->Count();
    RAdudIvaruvGroup& table = grid.GetGroups(CSDTableGroup);
    for (RAdudIvaruvBand* band : {&table.ColHeader(), &table.Data(), &table.Total()})
        band->SetColCount(FMaxCol + 1);
    // One entry per table row, a month or a ten-day third. Without a calendar the vector is empty,
    // FMaxRow becomes -1 and the table gets 0 rows. FMaxRow must follow the size of m_rows,
    // because FarmValue and GetSDTableCell check it before they index the vector.
    m_rows = Cal() ? SuppMonthRows(*Cal(), TenDaily) : std::vector<TSuppMonthRow>{};
    FMaxRow = static_cast<int>(m_rows.size()) - 1;
    table.ColHeader().SetRowCount(2);
    table.Data().SetRowCount(FMaxRow + 1);
    // Cells set their spans while being read: two rows for a difference heading, three for a month
    // in thirds. Spans from the former layout would merge the wrong cells.
    table.ColHeader().ResetSpanInfo();
    table.Data().ResetSpanInfo();
    if (FIsFarms && root && root->RangeWarning()) grid.FootNote().SetRowCount(1);

    TickMenuEntry(m_mnuSmooth, static_cast<int>(FSmooth));
    TickMenuEntry(m_mnuUnits, static_cast<int>(FData->Code()));
    m_btnUnits.SetCaption(FData->CaptionUnits());
    m_btnDenom.SetCaption(FDenom->Caption());
    // Marks the lines instead of building them, so a refresh that is followed only by reading the
    // table does not pay for a walk through the days of each farm.
    m_isLinesStale = true;
    grid.Invalidate();
}

// A false result also leaves value at 0, so the caller must test the result to tell a month
// without figures from a true balance of zero. The call overwrites FData.
bool TFrameCompareSD::FarmValue(const TCompareItem& item, int row, float& value) {
    value = 0.0f;
    if (!item.IsData() || !item.StockPeriods || !item.ModelPeriods || !item.Cal) return false;
    if (row < 0 || row > FMaxRow) return false;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(row)];
    TStockPeriodSet* stock =
        item.StockPeriods->GetMonthByCodeOffset(month.Code, month.SubCode, FIsFarms);
    TModelPeriodSet* model =
        item.ModelPeriods->GetMonthByCodeOffset(month.Code, month.SubCode, FIsFarms);
    // Both sides need periods in this month; with one missing, the result would be a bare supply
    // or a bare demand passed off as a balance.
    if (!stock || !model || !stock->Any() || !model->Any()) return false;
    if (!item.Cal->Run()->GetMonthCodeInRangeOffset(month.Code, FIsFarms)) return false;
    FData->Fill(compareSDDiet(stock->Data()), model->Data().Feed(), false, DenomCode());
    value = compareSDValue(*FData);
    return true;
}

TSmoothLineList& TFrameCompareSD::Lines() {
    if (m_isLinesStale) BuildLines();
    return *FLines;
}

// Takes the raw periods of each farm, not the month rows, so the plot does not depend on how the
// table is divided.
void TFrameCompareSD::BuildLines() {
    m_isLinesStale = false;
    FLines->Clear();
    FLines->SetInterval(FSmooth);
    const char denom = DenomCode();
    for (int c = 0; c < FItems->Count(); ++c) {
        const TCompareItem& item = FItems->GetItem(c);
        if (!item.IsData()) continue;
        // The line is added before the checks, so a farm without results still gets an empty one.
        // PaintLines relies on this: it moves on one line per data column, and a missing line
        // would give later farms the wrong colours.
        TSmoothLine& line = FLines->Add();
        if (!item.StockPeriods || !item.ModelPeriods || !item.Cal) continue;
        const int offsetYears = FIsFarms ? item.Cal->OffsetYears() : 0;
        TStockPeriodSet& all = item.StockPeriods->All();
        for (int i = 0; i < all.Count(); ++i) {
            TStockPeriod& period = *all.GetPeriod(i);
            TModelPeriodSet& model = item.ModelPeriods->FindOrCreateToMatch(
                period.StartDateInt(), period.EndDateInt(), i == 0);
            FData->Fill(compareSDDiet(period.Data()), model.Data().Feed(), false, denom);
            const float value = compareSDValue(*FData);
            // Both end dates count. A period from day 100 to day 104 adds five entries with the
            // same rate, so a longer period carries more entries into the smoothing.
            for (std::int32_t day = period.StartDateInt(); day <= period.EndDateInt(); ++day) {
                TSmoothDay& added = line.Days().Add();
                // Moves the days of an aligned farm onto the comparison's years. An offset of 1
                // goes back 12 months, so 15 March 2021 is stored as 15 March 2020; floor drops
                // any time of day.
                added.DateInt = offsetYears == 0
                                    ? day
                                    : static_cast<std::int32_t>(std::floor(
                                          IncMonth(static_cast<double>(day), -12 * offsetYears)));
                added.Value = value;
            }
        }
    }
}

// ---- Group 0: the plot and legend ----

void TFrameCompareSD::GetSDPlotCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Color = clWhite;
    cell.Frame.Hide();
    cell.OwnerDraw = true;
    if (cell.Col == CSDLegendCol) {
        cell.ColWidth = 1.5;
        cell.Alignment = TCellAlignment::caLeft;
        if (cell.Row == 0) cell.Frame.Top.Show();
        if (cell.Row == CSDPlotRows - 1) cell.Frame.Bottom.Shadow();
        if (cell.Preview) cell.Frame.Right.Shadow();
        // Row 0 stays blank, so item i has its name in row i + 1. DrawSDPlotCell makes the same
        // test, and the two must agree for a name to get its line sample.
        if (cell.Row >= 1 && cell.Row <= FItems->Count()) {
            const TCompareItem& item = FItems->GetItem(cell.Row - 1);
            if (item.IsData()) cell.SetText(item.Name);
        }
        return;
    }
    // Only the top left cell describes the plot. It covers the six columns and 20 rows left of the
    // legend, and DrawSDPlotCell paints the whole picture through it.
    if (cell.Col == 0 && cell.Row == 0) {
        cell.ColSpan = CSDLegendCol;
        cell.RowSpan = CSDPlotRows;
        cell.Frame.Top.Show();
        cell.Frame.Left.Show();
        cell.Frame.Bottom.Shadow();
    }
}

void TFrameCompareSD::DrawSDPlotCell(TReportCellDraw& cell) {
    if (cell.Col == CSDLegendCol) {
        if (cell.Row >= 1 && cell.Row <= FItems->Count() && FItems->GetItem(cell.Row - 1).IsData())
            cell.DrawLegendItem(FItems->GetItem(cell.Row - 1).LineColor);
        else
            cell.Draw();
        return;
    }
    if (cell.Col != 0 || cell.Row != 0 || !cell.Canvas) {
        cell.Draw();
        return;
    }
    Canvas& canvas = *cell.Canvas;
    const TRect box = cell.AsRect();
    canvas.brush().Color = clWhite;
    canvas.brush().Style = BrushStyle::Solid;
    canvas.fillRect(box);
    TPlotFrame& plot = Plot();
    plot.SetColorBackground(clWhite);
    if (FItems->None()) return cell.DrawFrame();
    const bool printing = !cell.Preview;
    SetUpPlot(plot, printing);
    // The plot frame belongs to the page and is used again, while the canvas is known to be good
    // only for this drawing. The destructor detaches it on each way out, also when painting
    // throws.
    struct PlotCanvasRelease {
        TPlotFrame& plot;
        ~PlotCanvasRelease() {
            plot.SetPrinting(false);
            plot.SetCanvas(nullptr);
        }
    } release{plot};
    PaintPlotPicture(
        plot, canvas, box, box, [this, &plot](Canvas&, const TRect&) { PaintLines(plot); }, nullptr,
        false);
    plot.RedrawGrid();
    cell.DrawFrame();
}

// Needs the lines, so the first drawing after a refresh builds them here through Lines.
void TFrameCompareSD::SetUpPlot(TPlotFrame& plot, bool printing) {
    plot.SetSolidGrids(printing);
    plot.SetPrinting(printing);
    std::string unit;
    std::string denom;
    UnitCaptions(unit, denom);
    TPlotAxis& left = plot.AxisLeft();
    left.SetCaption1(unit + denom);
    TPlotAxis& bottom = plot.AxisBottom();
    // The bottom axis counts days from the start of the display range, so 0 is its first day.
    // PaintLines subtracts the same start date from each point.
    bottom.SetMinValue(0.0f);
    if (TCalendar* cal = Cal()) {
        const TMonthRange& display = *cal->Display();
        bottom.SetStartMonth(display.StartMonth());
        bottom.SetStartYear(display.StartYear());
        bottom.SetMaxValue(static_cast<float>(display.Days()));
        const float largest = Lines().GetMaxValue1(*cal);
        const float smallest = Lines().GetMinValue1(*cal);
        // Leaves a tenth of the largest value free above and below. With a largest value of 50 and
        // a smallest of -20, the axis runs from -25 to 55.
        left.SetMaxValue(1.1f * largest);
        left.SetMinValue(smallest - 0.1f * largest);
    }
}

void TFrameCompareSD::PaintLines(TPlotFrame& plot) {
    Canvas* target = plot.Canvas();
    TCalendar* cal = Cal();
    if (!target || !cal) return;
    Canvas& canvas = *target;
    TSmoothLineList& lines = Lines();
    // Half a millimetre in pixels, so lines look equally thick on screen and paper: at 4 pixels
    // per millimetre the width is 2.
    const int width = static_cast<int>(std::lround(plot.PixelsPerMm() * 0.5f));
    const std::int32_t start = cal->Display()->StartDateInt();
    TPlotAxis& bottom = plot.AxisBottom();
    TPlotAxis& left = plot.AxisLeft();
    // The zero line across the plot area.
    canvas.pen().Style = PenStyle::Solid;
    canvas.pen().Width = width;
    canvas.pen().Color = plot.ProcessColor(clBlack);
    // Drawn before the farms so that their lines lie on top of it.
    const int zero = left.Position(0.0f);
    canvas.moveTo(bottom.Position(0.0f), zero);
    canvas.lineTo(bottom.Position(static_cast<float>(cal->Display()->Days())), zero);
    int line = 0;
    for (int c = 0; c < FItems->Count() && line < lines.Count(); ++c) {
        const TCompareItem& item = FItems->GetItem(c);
        if (!item.IsData()) continue;
        canvas.pen().Style = PenStyle::Solid;
        canvas.pen().Width = width;
        canvas.pen().Color = plot.ProcessColor(item.LineColor);
        TSmoothPeriodList& periods = lines.GetLine(line++).Output();
        for (int i = 0; i < periods.Count(); ++i) {
            // Each value is drawn as a level step one day wide. A value of 12 on day 5 runs from 5
            // to 6; if day 6 has 15, the next lineTo starts at the same x and so rises vertically
            // before its own step.
            const float at = static_cast<float>(periods.GetPeriod(i).DateInt() - start);
            const int x1 = bottom.Position(at);
            const int x2 = bottom.Position(at + 1.0f);
            const int y = left.Position(periods.GetPeriod(i).Value());
            if (i == 0)
                canvas.moveTo(x1, y);
            else
                canvas.lineTo(x1, y);
            canvas.lineTo(x2, y);
        }
    }
    // The same canvas is used afterwards to redraw the grid, which should not inherit the thick
    // pen.
    canvas.pen().Width = 1;
}

// ---- Group 1: the table ----

void TFrameCompareSD::GetSDHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Frame.Hide();
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == 1) cell.Frame.Bottom.Show();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    cell.Frame.Left.Show();
    if (cell.Col == 0) {
        cell.OwnerDraw = cell.Row == 0;
        std::string unit;
        std::string denom;
        UnitCaptions(unit, denom);
        return cell.SetText(cell.Row == 0 ? unit : denom);
    }
    if (cell.Col > FItems->Count()) return;
    const TCompareItem& item = FItems->GetItem(cell.Col - 1);
    cell.Color = item.BackColor;
    // The heading of a difference is one cell over both header rows, so row 1 sets no text of its
    // own.
    if (item.Difference) {
        if (cell.Row != 0) return;
        cell.RowSpan = 2;
        return cell.SetText(item.Name1());
    }
    cell.SetText(cell.Row == 0 ? item.Name1() : item.Name2());
}

void TFrameCompareSD::GetSDTableCell(TReportCell& cell) {
    if (cell.Row < 0 || cell.Row > FMaxRow) return;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(cell.Row)];
    if (cell.Col == 0)
        InitHeader2Cell(cell, TReportFormat::rfParchment);
    else
        InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    cell.BlankZero = true;
    cell.Frame.Hide();
    if (TenDaily) {
        // Thirds 1 and 3 get the grey rules, which boxes each month as a block of three rows. The
        // black edges of the table are set after this and replace the grey where they meet.
        if (month.SubCode == 1) {
            cell.Frame.Top.Show();
            cell.Frame.Top.Color = CSDGrey;
        }
        if (month.SubCode == 3) {
            cell.Frame.Bottom.Show();
            cell.Frame.Bottom.Color = CSDGrey;
        }
        if (cell.Col == 0) cell.Frame.Right.Show();
        if (cell.Col == 1) cell.Frame.Left.Show();
    }
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Row == FMaxRow) cell.Frame.Bottom.Shadow();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    // Odd rows are shaded. With ten-day rows the month column stays white, since its cell covers
    // three rows that would differ in colour.
    const bool isPlain = cell.Row % 2 == 0 || (TenDaily && cell.Col == 0);
    cell.Color = isPlain ? clWhite : GetRowShading(cell.Preview);
    cell.Decimals = DenomCode() == 'T' ? 0 : 1;
    if (cell.Col == 0) {
        cell.Alignment = TCellAlignment::caCenter;
        if (TenDaily) {
            if (!month.IsFirst()) return;
            cell.RowSpan = 3;
            // The merged cell takes its frame from its first row, so the table's bottom edge has
            // to be set there. With 36 rows FMaxRow is 35, and the last month starts in row 33,
            // where 33 + 2 reaches it.
            if (cell.Row + 2 >= FMaxRow) cell.Frame.Bottom.Shadow();
        }
        const auto* root = dynamic_cast<TFarmData*>(SelObject());
        const bool aligned = FIsFarms && root && root->AlignYears();
        if (month.Month)
            cell.SetText(aligned ? month.Month->AsString4() : month.Month->AsString3());
        return;
    }
    if (cell.Col > FItems->Count()) return;
    cell.Alignment = TCellAlignment::caCenterRight;
    const TCompareItem& item = FItems->GetItem(cell.Col - 1);
    float value = 0.0f;
    if (item.IsData()) {
        // On false the cell gets no number, so a month without results stays empty.
        if (FarmValue(item, cell.Row, value)) cell.SetAsFloat(value);
        return;
    }
    // The difference needs two farms and itself, three items in all, with the farms as items 0 and
    // 1.
    if (!item.Difference || FItems->Count() < 3) return;
    float first = 0.0f;
    float second = 0.0f;
    // Both farms must have a figure for the month. Each call refills FData, which is why the
    // results are kept in two variables. Farms at 12 and 15 give 3: the second less the first.
    if (FarmValue(FItems->GetItem(0), cell.Row, first) &&
        FarmValue(FItems->GetItem(1), cell.Row, second))
        cell.SetAsFloat(second - first);
}

}  // namespace verdane
