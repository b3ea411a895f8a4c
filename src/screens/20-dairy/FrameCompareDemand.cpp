/*
 * Compares the feed demand of several farms per day, as smoothed lines in a plot and as a table by
 * month or ten-day third. Refresh fills the list of farms, renews their stock and model periods,
 * sizes the table and marks the lines stale; the drawing handlers then compute what the grid asks
 * for, and the lines are rebuilt when first needed. Table and plot share one intake record, FData,
 * which each fill overwrites, so a result has to be read before the next fill. Units and visible
 * group outlast the page in file-level variables, the smoothing in the saved settings.
 */
#include "screens/20-dairy/FrameCompareDemand.h"

#include "Common/Calendar.h"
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

const TFrameDisplayClass& TFrameCompareDemand::Class() {
    return DeclareFrameDisplayClass<TFrameCompareDemand>(
        "TFrameCompareDemand", TFramePlotReport::Class(), {"Demand", "comparedemand", 221});
}

namespace {

// Read as DM: the unit code is the tag divided by 10.
constexpr int CompareDemandStartTag = 3;
// These two are read when a page is built and written when one is destroyed, so a new page starts
// with the units and group of the page last closed, not of one still open.
int g_compareDemandTag = CompareDemandStartTag;
int g_compareDemandGroup = 0;

// The constant exists for the side effect of its initialiser, which registers the reset during
// static initialisation; nothing reads its value.
[[maybe_unused]] const bool compareDemandMemoryReset =
    RegisterProcessStateReset("FrameCompareDemand.Memory", [] {
        g_compareDemandTag = CompareDemandStartTag;
        g_compareDemandGroup = 0;
    });

constexpr int CDPlotGroup = 0;
constexpr int CDTableGroup = 1;
constexpr int CDPlotRows = 20;
// The plot is one cell spanning columns 0 to 5 and all the rows; the last column is left for the
// legend. CDLegendCol serves both as the legend's index and as the width of that span.
constexpr int CDPlotCols = 7;
constexpr int CDLegendCol = 6;
constexpr TColor CDGrey = RGB(128, 128, 128);
constexpr TColor CDHeaderGrey = RGB(224, 224, 224);
constexpr TColor CDPlotBackground = RGB(232, 232, 232);
constexpr const char* CDSmoothSetting = "smoothsd";

// Takes a menu tag or the saved setting; any value other than 1 or 2 means daily. The setting is
// written, and the menu ticked, with the enum's own integer value, so the enum's numbering has to
// agree with these tags.
TSmoothInterval compareDemandSmoothOfTag(int tag) {
    if (tag == 1) return TSmoothInterval::siTenDaily;
    if (tag == 2) return TSmoothInterval::siMonthly;
    return TSmoothInterval::siDaily;
}

// The one source of the demand for both the table and the plot, which keeps the two on the same
// figures.
const TDietField& compareDemandDiet(TStockData& data) {
    return data.OnFarm().All().Demand();
}

}  // namespace

// Changes when a page closes or the process state is reset, not when the units are switched on an
// open page.
int LastCompareDemandTag() {
    return g_compareDemandTag;
}

int LastCompareDemandGroup() {
    return g_compareDemandGroup;
}

TFrameCompareDemand::TFrameCompareDemand()
    : FItems(std::make_unique<TCompareItemList>()),
      FData(std::make_unique<TSDData>()),
      FLines(std::make_unique<TSmoothLineList>()),
      FDenom(std::make_unique<TDenomSelect>("comparedemand")) {
    FData->SetHousing(TIntakeHousing::ihField);
    m_mnuSmooth.Add("Daily").Tag = 0;
    m_mnuSmooth.Add("10-Daily").Tag = 1;
    m_mnuSmooth.Add("Monthly").Tag = 2;
    for (int i = 0; i < m_mnuSmooth.Count(); ++i)
        m_mnuSmooth.Item(i).OnClick = [this](const PopupMenuEntry& sender) {
            itmSmoothClick(sender);
        };
    // These tags hold the intake code itself, which itmUnitsClick casts back. They are not the
    // combined tag kept in Tag1.
    m_mnuUnits.Add("DM").Tag = static_cast<int>(TIntakeCode::icDM);
    m_mnuUnits.Add("Standard DM").Tag = static_cast<int>(TIntakeCode::icSM);
    m_mnuUnits.Add("ME").Tag = static_cast<int>(TIntakeCode::icME);
    for (int i = 0; i < m_mnuUnits.Count(); ++i)
        m_mnuUnits.Item(i).OnClick = [this](const PopupMenuEntry& sender) {
            itmUnitsClick(sender);
        };
    SetUpDropDown(m_btnSmooth, m_mnuSmooth, 80);
    m_btnSmooth.SetCaption("Smooth");
    SetUpDropDown(m_btnUnits, m_mnuUnits, 80);
    m_btnUnits.SetCaption("Units");
    FDenom->SetButton(&m_btnDenom);
    // A new denominator needs a full Refresh, because it changes the table figures, the plotted
    // lines and the captions.
    FDenom->OnSelChange = [this](TButtonSelect&) { Refresh(); };
    m_btnDenom.SetWidth(110);

    FSmooth = compareDemandSmoothOfTag(VerdanePersist().GetAsInt(CDSmoothSetting));
    // Tag1 is the page's own record of the units: Refresh sets FData from it each time, so the two
    // have to start out equal.
    Tag1 = g_compareDemandTag;
    FData->SetTag(Tag1);
    FIsFarms = true;
    FMonthHeaderCol = 0;

    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetPaging(TReportPaging::rpNone);
    grid.GroupHeader().SetRowCount(0);
    // Both groups are created here, before either is fetched and configured below.
    grid.SetGroupCount(2);
    RAdudIvaruvBand& note = grid.FootNote();
    note.SetColCount(1);
    // The note row stays hidden until Refresh finds a range warning.
    note.SetRowCount(0);
    note.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };

    RAdudIvaruvGroup& plot = grid.GetGroups(CDPlotGroup);
    plot.Caption = "Plot";
    plot.MaxColWidth = 100;
    plot.PreGroupGap = 0;
    plot.GroupHeader().SetRowCount(0);
    plot.ColHeader().SetRowCount(0);
    plot.Data().SetRowCount(CDPlotRows);
    plot.Data().SetColCount(CDPlotCols);
    plot.Total().SetRowCount(0);
    plot.FootNote().SetRowCount(0);
    plot.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    plot.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };

    RAdudIvaruvGroup& table = grid.GetGroups(CDTableGroup);
    table.Caption = "Table";
    table.MaxColWidth = 100;
    table.PreGroupGap = 0;
    table.GroupHeader().SetRowCount(0);
    table.ColHeader().SetRowCount(2);
    table.FootNote().SetRowCount(0);
    table.Data().SetRowCount(0);
    table.Total().SetRowCount(0);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    table.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    table.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };

    TPlotFrame& frame = Plot();
    frame.SetColorBackground(CDPlotBackground);
    frame.SetColorPlot(clWhite);
    frame.SetColorGrid(CDGrey);
    frame.SetAspectRatio(1.618f);
    frame.AxisTop().SetCaption1("Feed Demand");
    frame.AxisLeft().SetRotateCaptions(true);
    frame.AxisLeft().SetShowGrid(true);
    frame.AxisBottom().SetShowGrid(true);
    frame.AxisBottom().SetTrueMonths(true);

    // Comes last, so that both groups have their bands and handlers before the page switches to
    // the table.
    if (g_compareDemandGroup == CDTableGroup) ClickSubButton(true);
}

TFrameCompareDemand::~TFrameCompareDemand() {
    // Unhooked before the selector is destroyed, so that no selection change during teardown can
    // call Refresh on a half-destroyed page.
    FDenom->OnSelChange = nullptr;
    FDenom.reset();
    g_compareDemandTag = Tag1;
    // The grid is still alive at this point, because the base class is destroyed after this body
    // has run.
    g_compareDemandGroup = FairReport().SelGroup();
}

TCalendar* TFrameCompareDemand::Cal() const {
    return FItems->Cal;
}

char TFrameCompareDemand::DenomCode() const {
    // Code 0 means that nothing is selected and is read as 'T', the code for which the table shows
    // whole numbers. The cast keeps just the low byte, so codes have to fit in a char.
    const char16_t code = FDenom->SelCode();
    return code != 0 ? static_cast<char>(code) : 'T';
}

std::string TFrameCompareDemand::UnitName() const {
    switch (FData->Code()) {
        case TIntakeCode::icSM:
            return "kg StdDM";
        case TIntakeCode::icME:
            return "MJ ME";
        default:
            return "kg DM";
    }
}

void TFrameCompareDemand::itmUnitsClick(const PopupMenuEntry& Sender) {
    FData->SetCode(static_cast<TIntakeCode>(Sender.Tag));
    // Tag1 has to follow the new code, because Refresh sets FData from Tag1 and would otherwise
    // bring back the former units.
    Tag1 = FData->Tag();
    Refresh();
}

void TFrameCompareDemand::itmSmoothClick(const PopupMenuEntry& Sender) {
    FSmooth = compareDemandSmoothOfTag(Sender.Tag);
    // A settings file that cannot be written loses the choice, not the page.
    try {
        VerdanePersist().SetAsInt(CDSmoothSetting, static_cast<std::int32_t>(FSmooth));
    } catch (const Error& error) {
        NotifyHandler::Message(error.what());
    }
    // Runs after a failed save as well, so the new smoothing shows for as long as the page is
    // open.
    Refresh();
}

void TFrameCompareDemand::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    FData->SetTag(Tag1);
    FData->SetHousing(TIntakeHousing::ihField);
    Title().SetCompare(true);
    RAdudIvaruv& grid = FairReport();
    grid.FootNote().SetRowCount(0);

    FItems->Clear();
    auto* root = dynamic_cast<TFarmData*>(SelObject());
    // When the selection is not farm data, the page falls back on the global farm data; with
    // neither, the list stays empty and so does the table.
    if (!root) root = FarmData();
    if (root) FItems->FillWithFarms(*root);
    for (int i = 0; i < FItems->Count(); ++i) {
        TCompareItem& item = FItems->GetItem(i);
        // The difference column has no periods of its own to renew.
        if (!item.IsData() || !item.StockPeriods || !item.ModelPeriods) continue;
        // Done before any figure is read, since FarmValue and BuildLines take these lists as they
        // find them.
        item.StockPeriods->EnsureFilled().RenewSets();
        item.ModelPeriods->EnsureFilled().RenewSets();
    }
    const auto* named = dynamic_cast<TStoreObject*>(SelObject());
    // Decides whether an item's CalDelta is applied: the farms' years are shifted against each
    // other when all farms are selected, and not otherwise.
    FIsFarms = named && named->Code() == TypeCode::AllFarms;

    // Column 0 holds the months. Two farms and a difference make 3 items, so 4 columns, and
    // FMaxCol is 3.
    FColCount = FItems->Count() + 1;
    FMaxCol = FItems->Count();
    RAdudIvaruvGroup& table = grid.GetGroups(CDTableGroup);
    for (RAdudIvaruvBand* band : {&table.ColHeader(), &table.Data(), &table.Total()})
        band->SetColCount(FColCount);
    table.ColHeader().SetRowCount(2);
    m_rows =
        Cal() && FItems->Any() ? SuppMonthRows(*Cal(), TenDaily) : std::vector<TSuppMonthRow>{};
    // Kept in step with m_rows, since FarmValue and GetDataCell check a row against FMaxRow before
    // indexing the vector. With no rows it is -1, which rejects every row.
    FMaxRow = static_cast<int>(m_rows.size()) - 1;
    table.Data().SetRowCount(FMaxRow + 1);
    for (int g = 0; g < grid.GroupCount(); ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        group.ColHeader().ResetSpanInfo();
        group.Data().ResetSpanInfo();
        group.Total().ResetSpanInfo();
    }
    if (root && root->RangeWarning()) grid.FootNote().SetRowCount(1);

    TickMenuEntry(m_mnuSmooth, static_cast<int>(FSmooth));
    TickMenuEntry(m_mnuUnits, static_cast<int>(FData->Code()));
    m_btnUnits.SetCaption(FData->CaptionUnits());
    m_btnDenom.SetCaption(FDenom->Caption());
    // The lines are only marked here, not rebuilt, so a page showing the table does not pay for
    // them. Units, denominator and smoothing all reach the plot through this flag.
    m_isLinesStale = true;
    grid.Invalidate();
}

// Gives one farm's demand for one table row. False means that there is no figure, which the caller
// leaves blank, as distinct from a true result of 0.
bool TFrameCompareDemand::FarmValue(const TCompareItem& item, int row, float& value) {
    value = 0.0f;
    if (!item.IsData() || !item.StockPeriods || !item.ModelPeriods || !item.Cal) return false;
    if (row < 0 || row > FMaxRow) return false;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(row)];
    // Moves the row's month code into the farm's own years. Years count in hundreds, so a CalDelta
    // of 200 reads the same month two years on.
    const std::int32_t code = month.Code + (FIsFarms ? item.CalDelta : 0);
    if (!item.Cal->Run()->GetMonthCodeInRange(code)) return false;
    TStockPeriodSet* stock = item.StockPeriods->GetMonthByCode(code, month.SubCode);
    TModelPeriodSet* model = item.ModelPeriods->GetMonthByCode(code, month.SubCode);
    if (!stock || !model) return false;
    // Fill overwrites the shared record, so the total is copied out at once; the difference column
    // calls this for two farms in succession.
    FData->Fill(compareDemandDiet(stock->Data()), model->Data().Feed(), false, DenomCode());
    value = FData->Demand().Total();
    return true;
}

// Reach the lines through here, not through FLines, or the plot may show those from before the
// last Refresh.
TSmoothLineList& TFrameCompareDemand::Lines() {
    if (m_isLinesStale) BuildLines();
    return *FLines;
}

void TFrameCompareDemand::BuildLines() {
    m_isLinesStale = false;
    FLines->Clear();
    FLines->SetInterval(FSmooth);
    const char denom = DenomCode();
    for (int c = 0; c < FItems->Count(); ++c) {
        const TCompareItem& item = FItems->GetItem(c);
        if (!item.IsData()) continue;
        // A line is added before the check for periods, so each data item has one even if it is
        // empty. PaintLines pairs lines with data items by position, and a missing line would give
        // the following farms the wrong colours.
        TSmoothLine& line = FLines->Add();
        if (!item.StockPeriods || !item.ModelPeriods) continue;
        // The reverse of the shift in FarmValue: a CalDelta of 200 gives 2, and the days are later
        // moved back by 24 months, so that all farms lie on the first calendar's time axis.
        const int offsetYears = FIsFarms ? item.CalDelta / 100 : 0;
        for (int i = 0; i < item.StockPeriods->Count(); ++i) {
            TStockPeriod& period = *item.StockPeriods->GetPeriod(i);
            // Each stock period has its own diet, so the fill has to be repeated at its first day
            // even where the model period runs on from the previous one.
            const TDietField& diet = compareDemandDiet(period.Data());
            // The days of one model period give the same figures: the record is filled once.
            const TModelPeriod* filledFor = nullptr;
            // The end date belongs to the period, so a period starting and ending on the same day
            // gives one value.
            for (std::int32_t day = period.StartDateInt(); day <= period.EndDateInt(); ++day) {
                TModelPeriod* model = item.ModelPeriods->GetByDate(day);
                // A day without a model period adds nothing, which leaves a gap in the data and
                // not a demand of 0.
                if (!model) continue;
                if (model != filledFor) {
                    FData->Fill(diet, model->Data().Feed(), false, denom);
                    filledFor = model;
                }
                TSmoothDay& added = line.Days().Add();
                added.DateInt = offsetYears == 0
                                    ? day
                                    : static_cast<std::int32_t>(std::floor(
                                          IncMonth(static_cast<double>(day), -12 * offsetYears)));
                added.Value = FData->Demand().Total();
            }
        }
    }
}

// ---- Group 0: the plot and legend ----

void TFrameCompareDemand::GetPlotCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Color = clWhite;
    cell.Frame.Hide();
    if (cell.Col == CDLegendCol) {
        cell.ColWidth = 1.5;
        cell.Alignment = TCellAlignment::caLeft;
        if (cell.Row == 0) cell.Frame.Top.Show();
        if (cell.Row == CDPlotRows - 1) cell.Frame.Bottom.Shadow();
        if (cell.Preview) cell.Frame.Right.Shadow();
        // Row 0 is left empty above the legend, so item 0 stands in row 1. A difference item keeps
        // its row but gets no entry, as it has no line.
        if (cell.Row >= 1 && cell.Row <= FItems->Count()) {
            const TCompareItem& item = FItems->GetItem(cell.Row - 1);
            if (item.IsData()) {
                cell.OwnerDraw = true;
                cell.SetText(item.Name);
            }
        }
        return;
    }
    // The other cells of the first six columns lie under this span and stay plain white.
    if (cell.Col == 0 && cell.Row == 0) {
        cell.ColSpan = CDLegendCol;
        cell.RowSpan = CDPlotRows;
        cell.OwnerDraw = true;
        cell.Frame.Top.Show();
        cell.Frame.Left.Show();
        cell.Frame.Bottom.Shadow();
    }
}

void TFrameCompareDemand::DrawPlotCell(TReportCellDraw& cell) {
    if (cell.Col == CDLegendCol) {
        if (cell.Row >= 1 && cell.Row <= FItems->Count() && FItems->GetItem(cell.Row - 1).IsData())
            cell.DrawLegendItem(FItems->GetItem(cell.Row - 1).LineColor);
        else
            cell.Draw();
        return;
    }
    // Without a canvas the plot cannot be painted, so the cell falls back on its ordinary drawing.
    if (cell.Col != 0 || cell.Row != 0 || !cell.Canvas) {
        cell.Draw();
        return;
    }
    Canvas& canvas = *cell.Canvas;
    const TRect box = cell.AsRect();
    canvas.brush().Color = clWhite;
    canvas.brush().Style = BrushStyle::Solid;
    canvas.fillRect(box);
    if (FItems->None()) return cell.DrawFrame();
    TPlotFrame& plot = Plot();
    const bool printing = !cell.Preview;
    // Has to precede the painting, because PaintLines turns days and values into pixels through
    // the axis ranges set here.
    SetUpPlot(plot, printing);
    // The plot frame is shared between draws. This guard clears its printing state and canvas at
    // the end of the function, even when painting throws, so that it does not hold on to a canvas
    // that belongs to this one cell.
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

void TFrameCompareDemand::SetUpPlot(TPlotFrame& plot, bool printing) {
    plot.SetSolidGrids(printing);
    plot.SetPrinting(printing);
    TPlotAxis& left = plot.AxisLeft();
    left.SetMinValue(0.0f);
    left.SetCaption1(UnitName() + FDenom->Caption() + "/d");
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetMinValue(0.0f);
    if (TCalendar* cal = Cal()) {
        const TMonthRange& display = *cal->Display();
        bottom.SetStartMonth(display.StartMonth());
        bottom.SetStartYear(display.StartYear());
        // The axis counts days from the start of the display range, so a range of 365 days runs
        // from 0 to 365.
        bottom.SetMaxValue(static_cast<float>(display.Days()));
        const float largest = Lines().GetMaxValue1(*cal);
        // Leaves a tenth of headroom: a largest value of 50 gives an axis up to 55. With no
        // positive value the axis ends at 1, so its range does not collapse to zero.
        left.SetMaxValue(largest > 0.0f ? 1.1f * largest : 1.0f);
    }
}

void TFrameCompareDemand::PaintLines(TPlotFrame& plot) {
    Canvas* target = plot.Canvas();
    TCalendar* cal = Cal();
    if (!target || !cal) return;
    Canvas& canvas = *target;
    TSmoothLineList& lines = Lines();
    // Half a millimetre in the plot's resolution: at 12 pixels per mm the pen is 6 pixels wide.
    const int width = static_cast<int>(std::lround(plot.PixelsPerMm() * 0.5f));
    const std::int32_t start = cal->Display()->StartDateInt();
    TPlotAxis& bottom = plot.AxisBottom();
    TPlotAxis& left = plot.AxisLeft();
    // Counts lines apart from items, because a difference item has no line and must not advance
    // it.
    int line = 0;
    for (int c = 0; c < FItems->Count() && line < lines.Count(); ++c) {
        const TCompareItem& item = FItems->GetItem(c);
        if (!item.IsData()) continue;
        canvas.pen().Style = PenStyle::Solid;
        canvas.pen().Width = width;
        canvas.pen().Color = plot.ProcessColor(item.LineColor);
        TSmoothPeriodList& periods = lines.GetLine(line++).Output();
        for (int i = 0; i < periods.Count(); ++i) {
            // Each value is drawn as a level stroke one day wide: an entry four days after the
            // start runs from 4 to 5. The next entry is joined to its end, which makes a vertical
            // step when the days are consecutive and a slanting line across a gap.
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
    // Puts the pen back to width 1, so that later drawing on this canvas does not inherit the
    // thick lines.
    canvas.pen().Width = 1;
}

// ---- Group 1: the table ----

void TFrameCompareDemand::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Color = CDHeaderGrey;
    cell.Frame.Hide();
    cell.Frame.Left.Show();
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    if (cell.Col == 0) {
        // Column 0 names the unit in the first row and the denominator per day in the second.
        cell.OwnerDraw = cell.Row == 0;
        return cell.SetText(cell.Row == 0 ? UnitName() : FDenom->Caption() + "/d");
    }
    if (cell.Col > FItems->Count()) return;
    const TCompareItem& item = FItems->GetItem(cell.Col - 1);
    // The difference has a single name, which spans both header rows, so its second row is left
    // alone.
    if (item.Difference) {
        if (cell.Row != 0) return;
        cell.RowSpan = 2;
        return cell.SetText(item.Name1());
    }
    cell.SetText(cell.Row == 0 ? item.Name1() : item.Name2());
}

void TFrameCompareDemand::GetDataCell(TReportCell& cell) {
    if (cell.Row < 0 || cell.Row > FMaxRow) return;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(cell.Row)];
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    cell.Frame.Hide();
    cell.Frame.Left.Show();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    if (cell.Row == FMaxRow) cell.Frame.Bottom.Shadow();
    // Odd rows are shaded. In the ten-day view the month column stays white, because its cell
    // spans three rows that would alternate in colour.
    cell.Color = cell.Row % 2 == 1 ? GetRowShading(cell.Preview) : clWhite;
    if (TenDaily) {
        if (cell.Col == 0) cell.Color = clWhite;
        if (month.SubCode == 1) {
            cell.Frame.Top.Show();
            cell.Frame.Top.Color = CDGrey;
        }
        if (month.SubCode == 3) {
            cell.Frame.Bottom.Show();
            cell.Frame.Bottom.Color = CDGrey;
        }
    }
    if (cell.Col == 0) {
        cell.Alignment = TCellAlignment::caCenter;
        if (TenDaily) {
            // The second and third thirds lie under the month cell of the first.
            if (!month.IsFirst()) return;
            cell.RowSpan = 3;
        }
        // Finds the farm data in the same way as Refresh, so that the month labels follow the
        // setting of the farms listed.
        const TFarmData* root = dynamic_cast<TFarmData*>(SelObject());
        if (!root) root = FarmData();
        const bool aligned = root && root->AlignYears();
        if (month.Month)
            cell.SetText(aligned ? month.Month->AsString4() : month.Month->AsString3());
        return;
    }
    if (cell.Col > FItems->Count()) return;
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.Decimals = DenomCode() == 'T' ? 0 : 1;
    // A demand of exactly 0, or a difference of 0, therefore looks the same as a missing figure.
    cell.BlankZero = true;
    cell.TextColor = clBlack;
    const TCompareItem& item = FItems->GetItem(cell.Col - 1);
    float value = 0.0f;
    if (item.IsData()) {
        if (FarmValue(item, cell.Row, value)) cell.SetAsFloat(value);
        return;
    }
    // A difference needs both farms and itself in the list, hence at least 3 items.
    if (!item.Difference || FItems->Count() < 3) return;
    float first = 0.0f;
    float second = 0.0f;
    // Second farm minus first: 40 and 46 give 6. If either has no figure for the month the cell
    // stays blank, since the 0 that FarmValue leaves would otherwise pass for a real demand.
    if (FarmValue(FItems->GetItem(0), cell.Row, first) &&
        FarmValue(FItems->GetItem(1), cell.Row, second))
        cell.SetAsFloat(second - first);
}

}  // namespace verdane
