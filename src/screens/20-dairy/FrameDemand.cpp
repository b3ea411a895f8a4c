/*
 * Shows the feed one head of the selected mob needs per day, as a layered plot with a legend in
 * one report group and as a monthly or ten-daily table in the other. Refresh resolves the mob, its
 * calendar and the table rows, and the cell callbacks read that state whenever a cell is wanted.
 * Dairy cows take energy figures by lactation state and other mobs take dry matter figures; both
 * are converted to the chosen units as they are read. The units, lactation state and selected
 * group outlive the page in file-level variables, which the destructor writes and the constructor
 * reads.
 */
#include "screens/20-dairy/FrameDemand.h"

#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "dairy/DairyPeriod.h"
#include "dairy/DairyPeriodSet.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/Mob.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "herd/MobSubPeriod.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotFrame.h"
#include "screens/18-herd/MobWeightParts.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "shell/WarningPanel.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockTypes.h"

namespace verdane {

const TFrameDisplayClass& TFrameDemand::Class() {
    return DeclareFrameDisplayClass<TFrameDemand>("TFrameDemand", TFramePlotReport::Class(),
                                                  {"Demand Per Head", "demand", 255});
}

namespace {

// Shared by every instance of the page, so the page destroyed last decides what the next one
// starts with. Units are 1 for standard DM and 2 for ME.
int g_demandUnits = 1;
TDairyState g_demandLactState = TDairyState::dsAll;
int g_demandGroup = 0;

// The constant exists only so that its initialiser registers the reset. The values set in the
// lambda repeat the initialisers above, so change both together.
[[maybe_unused]] const bool demandMemoryReset = RegisterProcessStateReset("FrameDemand.Memory", [] {
    g_demandUnits = 1;
    g_demandLactState = TDairyState::dsAll;
    g_demandGroup = 0;
});

constexpr int DemandPlotGroup = 0;
constexpr int DemandTableGroup = 1;
constexpr int DemandPlotRows = 20;
// Columns 0 to 5 are merged into one cell for the plot, and column 6 holds the legend.
constexpr int DemandPlotCols = 7;
constexpr int DemandLegendCol = 6;
// MJ of ME in one kg of standard DM: 108 MJ ME shows as 10 kg, and 10 kg shows as 108 MJ ME.
constexpr float DemandStdDMPerME = 10.8f;
constexpr TColor DemandGrey = RGB(128, 128, 128);
constexpr TColor DemandHeaderGrey = RGB(224, 224, 224);
constexpr TColor DemandPlotBackground = RGB(232, 232, 232);
constexpr TColor DemandMainColor = RGB(248, 188, 152);
constexpr TColor DemandGainColor = RGB(166, 202, 240);
constexpr TColor DemandPregColor = RGB(236, 151, 151);
constexpr TColor DemandLactColor = RGB(255, 255, 255);
constexpr TColor DemandPotentialColor = RGB(192, 192, 192);
// Indexed by layer - 1, so the order must follow the layers of LayerValue, from the back of the
// plot to the front.
constexpr TColor DemandLayerColors[] = {DemandPotentialColor, DemandLactColor, DemandPregColor,
                                        DemandGainColor, DemandMainColor};

// The factor of each table column from 2; column 7 is never shown.
bool demandFactorOfCol(int col, TEnergyFactor& factor) {
    // Columns 0, 1 and 7 give false and leave factor untouched; the callers then write no number
    // in the cell.
    switch (col) {
        case 2:
            factor = TEnergyFactor::efPotential;
            return true;
        case 3:
            factor = TEnergyFactor::efMain;
            return true;
        case 4:
            factor = TEnergyFactor::efGain;
            return true;
        case 5:
            factor = TEnergyFactor::efPreg;
            return true;
        case 6:
            factor = TEnergyFactor::efLact;
            return true;
        case 8:
            factor = TEnergyFactor::efTotal;
            return true;
        default:
            return false;
    }
}

}  // namespace

// Gives what the last destroyed page left behind, not the current choice of a page still open.
int LastDemandUnits() {
    return g_demandUnits;
}

TDairyState LastDemandLactState() {
    return g_demandLactState;
}

int LastDemandGroup() {
    return g_demandGroup;
}

TFrameDemand::TFrameDemand() {
    FUnits = g_demandUnits;
    // The state is restored before the handler is attached, so this call cannot run Refresh
    // through it while the page is still being built.
    FBarLactState.SetState(g_demandLactState);
    FBarLactState.OnClick = [this](TButtonBar&) { Refresh(); };
    FMonthHeaderCol = 1;

    // The tags are the values of FUnits: itmUnitsClick reads them and Refresh ticks the entry by
    // them.
    m_mnuUnits.Add("Standard DM").Tag = 1;
    m_mnuUnits.Add("ME").Tag = 2;
    for (int i = 0; i < m_mnuUnits.Count(); ++i)
        m_mnuUnits.Item(i).OnClick = [this](const PopupMenuEntry& sender) {
            itmUnitsClick(sender);
        };
    SetUpDropDown(m_btnUnits, m_mnuUnits, 80);
    m_btnUnits.SetCaption("Units");

    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetPaging(TReportPaging::rpNone);
    grid.GroupHeader().SetRowCount(0);
    grid.SetGroupCount(2);

    RAdudIvaruvGroup& plot = grid.GetGroups(DemandPlotGroup);
    plot.Caption = "Plot";
    plot.MaxColWidth = 100;
    plot.PreGroupGap = 0;
    plot.GroupHeader().SetRowCount(0);
    plot.ColHeader().SetRowCount(0);
    plot.Data().SetRowCount(DemandPlotRows);
    plot.Data().SetColCount(DemandPlotCols);
    plot.Total().SetRowCount(0);
    plot.FootNote().SetRowCount(0);
    plot.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    plot.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };

    RAdudIvaruvGroup& table = grid.GetGroups(DemandTableGroup);
    table.Caption = "Table";
    table.MaxColWidth = 100;
    table.PreGroupGap = 0;
    table.GroupHeader().SetRowCount(0);
    table.ColHeader().SetRowCount(2);
    table.FootNote().SetRowCount(0);
    for (RAdudIvaruvBand* band : {&table.ColHeader(), &table.Data(), &table.Total()})
        band->SetColCount(FMaxCol + 1);
    // The table stays empty until Refresh has a calendar to build rows from.
    table.Data().SetRowCount(0);
    table.Total().SetRowCount(1);
    table.ColHeader().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetHeaderCell(cell); };
    table.ColHeader().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawMonthHeaderCell(sender, cell);
    };
    table.ColHeader().OnClick = [this](RAdudIvaruv& sender, TReportCellID& cell) {
        MonthHeaderClick(sender, cell);
    };
    table.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetDataCell(cell); };
    table.Total().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetTotalCell(cell); };

    TPlotFrame& frame = Plot();
    frame.SetColorBackground(DemandPlotBackground);
    frame.SetColorPlot(clWhite);
    frame.SetColorGrid(DemandGrey);
    frame.SetAspectRatio(1.618f);
    frame.AxisLeft().SetRotateCaptions(true);
    frame.AxisLeft().SetShowGrid(true);
    frame.AxisBottom().SetShowGrid(true);
    frame.AxisBottom().SetTrueMonths(true);

    // Comes after both groups are configured. A remembered plot group needs no step here.
    if (g_demandGroup == DemandTableGroup) ClickSubButton(true);
}

TFrameDemand::~TFrameDemand() {
    g_demandUnits = FUnits;
    g_demandGroup = FairReport().SelGroup();
    // The lactation state is kept only if its selector was showing, so closing the page on a mob
    // without one leaves the state remembered from an earlier dairy mob.
    if (ShowLactState()) g_demandLactState = LactState();
}

std::string TFrameDemand::UnitCaption() const {
    // The conditional yields a plain character pointer, so it is wrapped in a string before the
    // suffix can be appended.
    return std::string(FUnits == 2 ? "MJ ME" : "kg StdDM") + "/hd/d";
}

void TFrameDemand::itmUnitsClick(const PopupMenuEntry& Sender) {
    // A tag other than 2 counts as 1, which keeps FUnits to the two values the conversions test
    // for.
    FUnits = Sender.Tag == 2 ? 2 : 1;
    Refresh();
}

bool TFrameDemand::nameChanges() const {
    // Decides whether the separate date column is used. Widths, header, data and total cells all
    // ask here, so their layouts agree.
    return FMob && FCal && weightPageNameChanges(*FMob, *FCal);
}

bool TFrameDemand::SetValue(TMobPeriodSet* set, TEnergyFactor factor, float& value) const {
    // Gives the average for one table cell. False means there is nothing to show: a null set, no
    // animals, or no cows in the chosen lactation state. The value is then 0 and the callers leave
    // the cell empty.
    value = 0.0f;
    if (!set) return false;
    if (FIsDairyCow) {
        auto* dairy = dynamic_cast<TDairyPeriodSet*>(set);
        if (!dairy || !dairy->GetAnyByState(LactState())) return false;
        const float me = dairy->GetMEByState(LactState(), factor, TPeriodPos::ppMean);
        // Dairy figures arrive as ME, so only the DM display divides: 216 MJ ME becomes 20 kg.
        value = FUnits == 1 ? me / DemandStdDMPerME : me;
        return true;
    }
    if (!set->Any()) return false;
    // Potential demand has its own call; the other factors share one. These figures arrive as DM,
    // so here it is the ME display that multiplies.
    const float dm = factor == TEnergyFactor::efPotential ? set->AvgPotDailyDMForLWGPerHead()
                                                          : set->GetAvgDailyDMPerHead(factor);
    value = FUnits == 1 ? dm : dm * DemandStdDMPerME;
    return true;
}

float TFrameDemand::LayerValue(TMobPeriod& period, int layer, TPeriodPos when) const {
    // Gives the height of a layer's top edge, not the thickness of its band. Layers 2 to 5 are
    // running sums painted over one another, so what stays visible is the difference. With
    // maintenance 100, growth 30, pregnancy 10 and a total of 300, the tops are 300, 140, 130 and
    // 100, leaving 160 visible for lactation.
    if (FIsDairyCow) {
        auto* dairy = dynamic_cast<TDairyPeriod*>(&period);
        if (!dairy) return 0.0f;
        const TDairyState state = LactState();
        const auto me = [&](TEnergyFactor factor) {
            return dairy->GetMEByState(state, factor, when);
        };
        float value = 0.0f;
        switch (layer) {
            case 1:
                value = dairy->GetByState(state).Any() ? me(TEnergyFactor::efPotential) : 0.0f;
                break;
            case 2:
                value = me(TEnergyFactor::efTotal);
                break;
            case 3:
                value = me(TEnergyFactor::efMain) + me(TEnergyFactor::efGain) +
                        me(TEnergyFactor::efPreg);
                break;
            case 4:
                value = me(TEnergyFactor::efMain) + me(TEnergyFactor::efGain);
                break;
            default: {
                // Weight loss lowers the maintenance layer too. With maintenance 100 and gain -20,
                // layers 4 and 5 both end at 80, so no growth band shows. Left at 100, layer 5
                // would rise above layer 4 and cover part of the layers behind it.
                const float gain = me(TEnergyFactor::efGain);
                value = me(TEnergyFactor::efMain) + (gain < 0.0f ? gain : 0.0f);
                break;
            }
        }
        return FUnits == 1 ? value / DemandStdDMPerME : value;
    }
    float value = 0.0f;
    switch (layer) {
        case 1:
            value = period.All().Any() ? period.GetPotDailyDMForLWGPerHead(when) : 0.0f;
            break;
        case 2:
            value = period.GetDailyDMPerHead(TEnergyFactor::efTotal, when);
            break;
        case 3:
            // The factors used for layers 3 to 5 are taken directly as stacked heights, so nothing
            // is added up as in the dairy branch.
            value = period.GetDailyDMPerHead(TEnergyFactor::efBodyPreg, when);
            break;
        case 4:
            value = period.GetDailyDMPerHead(TEnergyFactor::efBody, when);
            break;
        default:
            value = period.GetDailyDMPerHead(TEnergyFactor::efDispMain, when);
            break;
    }
    return FUnits == 1 ? value : value * DemandStdDMPerME;
}

bool TFrameDemand::AnyPregnant() const {
    // Affects only the legend; PaintLayers goes through all five layers whatever the answer.
    return FMob && FCal && FMob->MobPeriods().AllUnits().Display().IsPregnant();
}

bool TFrameDemand::AnyLactating() const {
    return FMob && FCal && FMob->MobPeriods().AllUnits().Display().IsLactating();
}

bool TFrameDemand::LegendRow(int row, std::string& caption, TColor& color) const {
    struct Entry {
        const char* caption;
        TColor color;
    };
    // Legend rows start at 1, leaving row 0 blank. A mob that is pregnant but not lactating gets
    // Maintenance, Growth, Pregnancy and Potential in rows 1 to 4, and row 5 returns false.
    // GetPlotCell and DrawPlotCell both ask here, so caption and colour stay paired.
    std::vector<Entry> entries = {{"Maintenance", DemandMainColor}, {"Growth", DemandGainColor}};
    if (AnyPregnant()) entries.push_back({"Pregnancy", DemandPregColor});
    if (AnyLactating()) entries.push_back({"Lactation", DemandLactColor});
    entries.push_back({"Potential", DemandPotentialColor});
    if (row < 1 || row > static_cast<int>(entries.size())) return false;
    caption = entries[static_cast<std::size_t>(row - 1)].caption;
    color = entries[static_cast<std::size_t>(row - 1)].color;
    return true;
}

void TFrameDemand::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    // A selection that is not a mob gives null here, and so no calendar either; the table then has
    // no rows and PaintLayers draws nothing.
    FMob = dynamic_cast<TMob*>(SelObject());
    FCal = FMob ? FMob->Cal() : nullptr;
    // A dairy mob that fails the last test is handled like any other species, through the DM
    // figures and without the lactation selector.
    FIsDairyCow = FMob && FMob->Species() == TSpecies::spDairy && FCal && FMob->ZevareCountryAny();
    SetShowLactState(FIsDairyCow);
    if (Miniature()) Title().SetPageName("Intake");
    // Cleared first, so a warning for the previously selected mob does not remain.
    PanelWarning().Clear();
    if (FMob && FMob->Ownership() == TOwnership::osGrazedOff)
        Warn("NB: This off-farm mob does not contribute to farm intake or cover.");

    RAdudIvaruv& grid = FairReport();
    // The merged cells depend on the mob's name changes and on the ten-daily setting, both of
    // which may differ from the last refresh, so old spans are dropped.
    for (int g = 0; g < grid.GroupCount(); ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        group.ColHeader().ResetSpanInfo();
        group.Data().ResetSpanInfo();
        group.Total().ResetSpanInfo();
    }
    if (FCal) {
        const TMonthRange& display = *FCal->Display();
        Plot().AxisBottom().SetStartMonth(display.StartMonth());
        // The bottom axis counts days from the start of the display range, the same scale on which
        // PaintLayers places the periods.
        Plot().AxisBottom().SetMaxValue(static_cast<float>(display.Days()));
    }
    m_rows = FCal ? SuppMonthRows(*FCal, TenDaily) : std::vector<TSuppMonthRow>{};
    // The index of the last row, or -1 without a calendar. Twelve months give 11, or 35 when
    // ten-daily, with three rows a month.
    FMaxRow = static_cast<int>(m_rows.size()) - 1;
    grid.GetGroups(DemandTableGroup).Data().SetRowCount(FMaxRow + 1);

    TickMenuEntry(m_mnuUnits, FUnits);
    m_btnUnits.SetCaption(FUnits == 2 ? "ME" : "Std DM");
    grid.Invalidate();
}

// ---- Group 0: the plot and legend ----

void TFrameDemand::GetPlotCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Color = clWhite;
    cell.Frame.Hide();
    if (cell.Col == DemandLegendCol) {
        cell.ColWidth = 1.5;
        cell.Alignment = TCellAlignment::caLeft;
        if (cell.Row == 0) cell.Frame.Top.Show();
        if (cell.Row == DemandPlotRows - 1) cell.Frame.Bottom.Shadow();
        if (cell.Preview) cell.Frame.Right.Shadow();
        std::string caption;
        TColor color = clWhite;
        if (LegendRow(cell.Row, caption, color)) {
            cell.OwnerDraw = true;
            cell.SetText(caption);
        }
        return;
    }
    // One cell covers the whole plot area and is drawn by DrawPlotCell; the cells beneath it get
    // no content.
    if (cell.Col == 0 && cell.Row == 0) {
        cell.ColSpan = DemandLegendCol;
        cell.RowSpan = DemandPlotRows;
        cell.OwnerDraw = true;
        cell.Frame.Top.Show();
        cell.Frame.Left.Show();
        cell.Frame.Bottom.Shadow();
    }
}

void TFrameDemand::DrawPlotCell(TReportCellDraw& cell) {
    if (cell.Col == DemandLegendCol) {
        std::string caption;
        TColor color = clWhite;
        if (LegendRow(cell.Row, caption, color))
            cell.DrawLegendItem(color);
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
    const bool printing = !cell.Preview;
    SetUpPlot(plot, printing);
    // The plot frame outlives this call but the canvas need not, so the destructor detaches it and
    // ends printing mode on every way out, including an exception.
    struct PlotCanvasRelease {
        TPlotFrame& plot;
        ~PlotCanvasRelease() {
            plot.SetPrinting(false);
            plot.SetCanvas(nullptr);
        }
    } release{plot};
    PaintPlotPicture(
        plot, canvas, box, box, [this, &plot](Canvas&, const TRect&) { PaintLayers(plot); },
        nullptr, false);
    // The filled layers cover the grid, so it is drawn again on top, and the cell's border comes
    // last.
    plot.RedrawGrid();
    cell.DrawFrame();
}

void TFrameDemand::SetUpPlot(TPlotFrame& plot, bool printing) {
    plot.SetSolidGrids(printing);
    plot.SetPrinting(printing);
    TPlotAxis& left = plot.AxisLeft();
    left.SetMinValue(0.0f);
    // The scale is fixed rather than fitted to the mob, so plots in the same units can be compared
    // by eye. The two limits are not exact equivalents: 40 kg is 432 MJ ME, so a curve's height
    // shifts a little when the units change.
    left.SetMaxValue(FUnits == 2 ? 400.0f : 40.0f);
    left.SetCaption1(UnitCaption());
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetMinValue(0.0f);
    if (FCal) {
        const TMonthRange& display = *FCal->Display();
        bottom.SetStartMonth(display.StartMonth());
        bottom.SetStartYear(display.StartYear());
        bottom.SetMaxValue(static_cast<float>(display.Days()));
    }
}

void TFrameDemand::PaintLayers(TPlotFrame& plot) {
    Canvas* target = plot.Canvas();
    if (!target || !FMob || !FCal) return;
    TMobPeriodSet& periods = FMob->MobPeriods().AllUnits().Display();
    const int count = periods.Count();
    // A whole layer is finished before the next begins, because the later, lower layers must cover
    // the earlier ones.
    for (int layer = 1; layer <= 5; ++layer) {
        // Handed from bar to bar within a layer and started afresh for the next, so one layer's
        // state does not run into another.
        int previous = 0;
        float x1 = 0.0f;
        for (int i = 0; i < count; ++i) {
            TMobPeriod& period = *periods.GetPeriod(i);
            // Periods are laid end to end by length: 31 days and then 28 occupy 0 to 31 and 31 to
            // 59.
            const float x2 = x1 + static_cast<float>(period.Days());
            // A clear style fills the layer in its colour; solid would fill it black.
            plot.DrawPolyBar(x1, LayerValue(period, layer, TPeriodPos::ppStart), x2,
                             LayerValue(period, layer, TPeriodPos::ppFinish),
                             DemandLayerColors[layer - 1], BrushStyle::Clear, i == 0,
                             i == count - 1, previous);
            x1 = x2;
        }
    }
    // Drawn after the layers, which would otherwise paint over the lines.
    weightPageNameLines(plot, *target, *FMob, *FCal);
}

// ---- Group 1: the table ----

void TFrameDemand::setColumnWidth(TReportCell& cell) const {
    // Columns are hidden by zero width, not removed, so column numbers keep their meaning. The
    // header, data and total cells all call this and must agree. Without a mob, the pregnancy and
    // lactation columns are hidden as well.
    if (cell.Col == 0) cell.ColWidth = nameChanges() ? 0.5 : 0.0;
    if (cell.Col == 7) cell.ColWidth = 0.0;
    const bool isFemale = FMob && FMob->MobClass().Sex().IsFemale();
    if ((cell.Col == 5 || cell.Col == 6) && !isFemale) cell.ColWidth = 0.0;
}

void TFrameDemand::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfParchment);
    cell.Color = DemandHeaderGrey;
    setColumnWidth(cell);
    if (cell.Row == 0) cell.Frame.Top.Show();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    static const char* const Components[] = {
        "", "", "Potential", "Maintenance", "Growth", "Pregnancy", "Lactation", "", "Total"};
    if (cell.Col == 0) {
        if (!nameChanges() || cell.Row != 0) return;
        // Takes in the month column as well, which is why column 1 writes nothing when names
        // change.
        cell.ColSpan = 2;
        cell.RowSpan = 2;
        return cell.SetText("Date");
    }
    if (cell.Col == 1) {
        if (cell.Row != 0 || nameChanges()) return;
        cell.RowSpan = 2;
        cell.OwnerDraw = true;
        return cell.SetText("Month");
    }
    if (cell.Row == 0) {
        if (cell.Col != 2) return;
        // Spans from column 2 to the last column, the hidden one included.
        cell.ColSpan = FMaxCol - 1;
        return cell.SetText("Feed Demand " + UnitCaption());
    }
    cell.SetText(Components[cell.Col]);
}

void TFrameDemand::nameCell(TReportCell& cell, int row) const {
    // Needs a mob and a calendar, which GetDataCell ensures by testing nameChanges first.
    if (!TenDaily) return weightPageNameCell(cell, *FMob, *FCal, row);
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(row)];
    if (!month.IsFirst()) return;
    // The shared helper counts in months, while ten-daily rows come three to a month. Row 6 is
    // therefore month row 2, and a name that spans 2 months must span 6 rows here.
    const int monthRow = row / 3;
    weightPageNameCell(cell, *FMob, *FCal, monthRow);
    cell.RowSpan *= 3;
}

void TFrameDemand::GetDataCell(TReportCell& cell) {
    // The row test also protects the index into m_rows on the next line.
    if (cell.Row < 0 || cell.Row > FMaxRow || !FMob) return;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(cell.Row)];
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    setColumnWidth(cell);
    cell.Color = cell.Row % 2 == 1 ? GetRowShading(cell.Preview) : clWhite;
    if (TenDaily) {
        // The name and month cells span several rows, so they stay white instead of taking the
        // shading of their first row.
        if (cell.Col <= 1) cell.Color = clWhite;
        if (month.SubCode == 1) {
            cell.Frame.Top.Show();
            cell.Frame.Top.Color = DemandGrey;
        }
        if (month.SubCode == 3) {
            cell.Frame.Bottom.Show();
            cell.Frame.Bottom.Color = DemandGrey;
        }
    }
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    if (cell.Col == 0) {
        if (nameChanges()) nameCell(cell, cell.Row);
        return;
    }
    if (cell.Col == 1) {
        cell.Alignment = TCellAlignment::caCenter;
        if (TenDaily) {
            // Only the first of a month's three rows carries the caption; its span covers the
            // other two.
            if (!month.IsFirst()) return;
            cell.RowSpan = 3;
        }
        if (month.Month) cell.SetText(" " + month.Month->ShortCaption());
        return;
    }
    TEnergyFactor factor{};
    if (!demandFactorOfCol(cell.Col, factor)) return;
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.Decimals = FUnits == 1 ? 2 : 1;
    cell.BlankZero = true;
    cell.WideStr = "0000";
    float value = 0.0f;
    // SetValue accepts a null set, so the lookup result is passed on unchecked.
    if (SetValue(FMob->MobPeriods().AllUnits().GetMonthByCode(month.Code, month.SubCode), factor,
                 value))
        cell.SetAsFloat(value);
}

void TFrameDemand::GetTotalCell(TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfParchment, TMonthEra::meNone);
    setColumnWidth(cell);
    cell.Color = clWhite;
    cell.Frame.Bottom.Shadow();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    if (cell.Col == 0) {
        if (!nameChanges()) return;
        cell.ColSpan = 2;
        cell.Alignment = TCellAlignment::caCenter;
        return cell.SetText("Total /hd");
    }
    if (cell.Col == 1) {
        cell.Alignment = TCellAlignment::caCenter;
        if (!nameChanges()) cell.SetText("Total /hd");
        return;
    }
    TEnergyFactor factor{};
    // The mob and calendar are both dereferenced below, so the cell stays empty without them.
    if (!FMob || !FCal || !demandFactorOfCol(cell.Col, factor)) return;
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.Decimals = 0;
    cell.BlankZero = true;
    cell.WideStr = "0000";
    float value = 0.0f;
    if (SetValue(&FMob->MobPeriods().AllUnits().Display(), factor, value))
        cell.SetAsFloat(value * static_cast<float>(FCal->Display()->Days()));
}

}  // namespace verdane
