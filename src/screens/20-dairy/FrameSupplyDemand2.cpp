/*
 * Sets the supply of pasture, crop and supplements against the feed demand of the stock, as
 * smoothed lines in a plot and as a table by month or ten-day part. Refresh picks the period lists
 * that fit the selected object, renews their sets, lays out the table rows and marks the plot
 * lines stale. Table cells refill the shared FData record before they read it; the lines are built
 * from the same record, day by day, when the plot next asks for them. Unit and grid group are
 * handed to the next screen, while the smoothing choice is kept in the settings.
 */
#include "screens/20-dairy/FrameSupplyDemand2.h"

#include "Common/Calendar.h"
#include "Common/TypeCode.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "console/DataDumpFrame.h"
#include "controls/model/DenomSelect.h"
#include "farm/AggregatePlan.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "indicators/USupplyDemand.h"
#include "land/LandPeriodListSet.h"
#include "model/DietField.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/Canvas.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/ProcessState.h"
#include "plot/PlotFrame.h"
#include "plot/USmooth.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameSupplyDemand2::Class() {
    return DeclareFrameDisplayClass<TFrameSupplyDemand2>(
        "TFrameSupplyDemand2", TFramePlotReport::Class(), {"Supply/Demand", "supplydemand", 365});
}

namespace {

// Read as DM: the unit code is the tag divided by 10.
constexpr int SupplyDemandStartTag = 3;
int g_supplyDemandTag = SupplyDemandStartTag;
int g_supplyDemandGroup = 0;

// Registered once, when the constant is initialised. The reset has to cover each variable the
// destructor writes, or a choice from before the reset would reach the next screen.
[[maybe_unused]] const bool supplyDemandMemoryReset =
    RegisterProcessStateReset("FrameSupplyDemand2.Memory", [] {
        g_supplyDemandTag = SupplyDemandStartTag;
        g_supplyDemandGroup = 0;
    });

constexpr int SDPlotGroup = 0;
constexpr int SDTableGroup = 1;
// The plot is one merged cell of 20 rows by 6 columns; column 6 beside it holds the legend.
constexpr int SDPlotRows = 20;
constexpr int SDPlotCols = 7;
constexpr int SDLegendCol = 6;
constexpr TColor SDGrey = RGB(128, 128, 128);
constexpr TColor SDHeaderGrey = RGB(224, 224, 224);
constexpr TColor SDPlotBackground = RGB(232, 232, 232);
constexpr TColor SDSupplyColor = RGB(46, 139, 87);
constexpr TColor SDDemandColor = RGB(240, 128, 128);
constexpr TColor SDDeficitColor = RGB(240, 192, 192);
constexpr TColor SDNegativeColor = RGB(255, 0, 0);
constexpr float SDAspectRatio = 1.618f;
constexpr const char* SDSmoothSetting = "smoothsd";

// Takes a menu tag or the number saved in the settings; both use 0, 1 and 2, and any other number
// falls back to daily. FSmooth is cast to int for the tick and the setting, so the numbers of
// TSmoothInterval have to match these tags.
TSmoothInterval supplyDemandSmoothOfTag(int tag) {
    if (tag == 1) return TSmoothInterval::siTenDaily;
    if (tag == 2) return TSmoothInterval::siMonthly;
    return TSmoothInterval::siDaily;
}

const TDietField& supplyDemandDiet(TStockData& data) {
    return data.OnFarm().All().Demand();
}

// The screen as the Data Dump reads it: no window, a plan selected, the grid's comma text.
class SupplyDemandDataDumpFrame : public TDataDumpFrame {
public:
    void SetTenDaily(bool value) override { m_screen.TenDaily = value; }
    void SetSelObject(TStoreObject* object) override { m_screen.SetSelObject(object); }
    void SetTag1(int value) override { m_screen.Tag1 = value; }
    void GetCSV1(std::vector<std::string>& ACSV) override { m_screen.GetCSV1(ACSV); }

private:
    TFrameSupplyDemand2 m_screen;
};

const DataDumpFrameScope supplyDemandDataDumpRegistration(
    "TFrameSupplyDemand2", []() -> std::unique_ptr<TDataDumpFrame> {
        return std::make_unique<SupplyDemandDataDumpFrame>();
    });

}  // namespace

int LastSupplyDemandTag() {
    return g_supplyDemandTag;
}

int LastSupplyDemandGroup() {
    return g_supplyDemandGroup;
}

TFrameSupplyDemand2::TFrameSupplyDemand2()
    : FData(std::make_unique<TSDData>()),
      FLines(std::make_unique<TSmoothLineList>()),
      FDenom(std::make_unique<TDenomSelect>("supplydemand")) {
    UnitAware = true;
    FData->SetHousing(TIntakeHousing::ihField);

    m_mnuSmooth.Add("Daily").Tag = 0;
    m_mnuSmooth.Add("10-Daily").Tag = 1;
    m_mnuSmooth.Add("Monthly").Tag = 2;
    for (int i = 0; i < m_mnuSmooth.Count(); ++i)
        m_mnuSmooth.Item(i).OnClick = [this](const PopupMenuEntry& sender) {
            itmSmoothClick(sender);
        };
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
    // A new denominator changes the figures of the table and the plot as well as the captions, so
    // it goes through a full Refresh.
    FDenom->OnSelChange = [this](TButtonSelect&) { Refresh(); };
    m_btnDenom.SetWidth(110);

    FSmooth = supplyDemandSmoothOfTag(VerdanePersist().GetAsInt(SDSmoothSetting));
    TickMenuEntry(m_mnuSmooth, static_cast<int>(FSmooth));
    // Tag1 carries the unit: Refresh copies it to FData, so the remembered unit has to be put here
    // and not only in FData.
    Tag1 = g_supplyDemandTag;
    FData->SetTag(Tag1);

    RAdudIvaruv& grid = FairReport();
    grid.ReadOnly = true;
    grid.SetPaging(TReportPaging::rpNone);
    grid.GroupHeader().SetRowCount(0);
    grid.SetGroupCount(2);
    RAdudIvaruvBand& note = grid.FootNote();
    note.SetColCount(1);
    note.SetRowCount(0);
    note.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };

    RAdudIvaruvGroup& plot = grid.GetGroups(SDPlotGroup);
    plot.Caption = "Plot";
    plot.MaxColWidth = 100;
    plot.PreGroupGap = 0;
    plot.GroupHeader().SetRowCount(0);
    plot.ColHeader().SetRowCount(0);
    plot.Data().SetRowCount(SDPlotRows);
    plot.Data().SetColCount(SDPlotCols);
    plot.Total().SetRowCount(0);
    plot.FootNote().SetRowCount(0);
    plot.Data().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { GetPlotCell(cell); };
    plot.Data().OnDrawCell = [this](RAdudIvaruv&, TReportCellDraw& cell) { DrawPlotCell(cell); };

    RAdudIvaruvGroup& table = grid.GetGroups(SDTableGroup);
    table.Caption = "Table";
    table.MaxColWidth = 100;
    table.PreGroupGap = 0;
    table.GroupHeader().SetRowCount(0);
    table.ColHeader().SetRowCount(3);
    table.FootNote().SetRowCount(0);
    for (RAdudIvaruvBand* band : {&table.ColHeader(), &table.Data(), &table.Total()})
        band->SetColCount(FMaxCol + 1);
    table.Data().SetRowCount(0);
    table.Total().SetRowCount(2);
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
    frame.SetColorBackground(SDPlotBackground);
    frame.SetColorPlot(clWhite);
    frame.SetColorGrid(SDGrey);
    frame.SetAspectRatio(SDAspectRatio);
    frame.AxisLeft().SetRotateCaptions(true);
    frame.AxisLeft().SetShowGrid(true);
    frame.AxisBottom().SetShowGrid(true);
    frame.AxisBottom().SetTrueMonths(true);

    if (g_supplyDemandGroup == SDTableGroup) ClickSubButton(true);
}

// The callback is cleared first, so that tearing down the selector cannot call Refresh on a screen
// that is going away. Whichever screen is destroyed last decides the unit and group the next one
// starts with.
TFrameSupplyDemand2::~TFrameSupplyDemand2() {
    FDenom->OnSelChange = nullptr;
    FDenom.reset();
    g_supplyDemandTag = Tag1;
    g_supplyDemandGroup = FairReport().SelGroup();
}

// A selector code of 0 is replaced by 'T', the same code for which the table drops its decimals.
char TFrameSupplyDemand2::DenomCode() const {
    const char16_t code = FDenom->SelCode();
    return code != 0 ? static_cast<char>(code) : 'T';
}

std::string TFrameSupplyDemand2::UnitCaption() const {
    std::string unit;
    switch (FData->Code()) {
        case TIntakeCode::icSM:
            unit = "kg StdDM";
            break;
        case TIntakeCode::icME:
            unit = "MJ ME";
            break;
        default:
            unit = "kg DM";
            break;
    }
    return unit + " Daily" + FDenom->Caption();
}

// Decides whether the legend lists the deficit: the figure for the whole display range has to be
// above 1, and exactly 1.0 does not count. The band in the plot does not depend on this test.
bool TFrameSupplyDemand2::ShowDeficit() const {
    if (!FModelPeriods || !FCal) return false;
    return FModelPeriods->Display().Data().Feed().DeficitPastureDM().PerGrazeHa1() > 1.0f;
}

void TFrameSupplyDemand2::itmUnitsClick(const PopupMenuEntry& Sender) {
    FData->SetCode(static_cast<TIntakeCode>(Sender.Tag));
    // Refresh sets FData from Tag1, so Tag1 must follow the new unit first; otherwise the refresh
    // would bring the old unit back.
    Tag1 = FData->Tag();
    Refresh();
}

void TFrameSupplyDemand2::itmSmoothClick(const PopupMenuEntry& Sender) {
    TickMenuEntry(m_mnuSmooth, Sender.Tag);
    FSmooth = supplyDemandSmoothOfTag(Sender.Tag);
    // A settings file that cannot be written loses the choice, not the page.
    try {
        VerdanePersist().SetAsInt(SDSmoothSetting, static_cast<std::int32_t>(FSmooth));
    } catch (const Error& error) {
        NotifyHandler::Message(error.what());
    }
    Refresh();
}

// Clears all five pointers before it looks at the selection, so a path that finds no farm or plan
// leaves them null and the table gets no rows. The lists belong to the model objects and are only
// borrowed here.
void TFrameSupplyDemand2::chooseLists() {
    FStockPeriods = nullptr;
    FLandPeriods = nullptr;
    FModelPeriods = nullptr;
    FCal = nullptr;
    FContext = nullptr;
    TUndoObject* selected = SelObject();
    const auto* named = dynamic_cast<TStoreObject*>(selected);
    const char code = named ? named->Code() : TypeCode::NoSelection;
    const int unit = SelUnit();
    if (code == TypeCode::AllFarms) {
        auto* root = dynamic_cast<TFarmData*>(selected);
        if (!root) root = FarmData();
        if (!root) return;
        TAggregatePlan& combined = root->Combined();
        FStockPeriods = &combined.StockPeriods();
        FLandPeriods = &combined.LandPeriods();
        FModelPeriods = &combined.ModelPeriods();
        // Refresh has set the note rows to 0 just before, so the note is seen only while the
        // warning holds.
        if (root->RangeWarning()) FairReport().FootNote().SetRowCount(1);
        FCal = &root->Cal();
        FContext = &root->Context();
    } else if (code == TypeCode::Block) {
        auto* block = dynamic_cast<TPastoralBlock*>(selected);
        if (!block) return;
        FStockPeriods = &block->StockPeriods();
        // For a block only the land list follows the selected unit; the stock and model lists are
        // taken whole.
        FLandPeriods = block->LandPeriods().GetByUnit(unit);
        FModelPeriods = &block->ModelPeriods();
        FCal = block->Cal();
        // Without a plan above the block FContext stays null, and the supplement headings are then
        // empty.
        if (TPlan* plan = block->GetAncestor<TPlan>()) FContext = plan->Context();
    } else if (code == TypeCode::Farm) {
        auto* farm = dynamic_cast<TFarm*>(selected);
        TPlan* plan = farm ? farm->Plan() : nullptr;
        if (!plan) return;
        FStockPeriods = &plan->StockPeriods().AllUnits();
        FLandPeriods = &plan->LandPeriods().AllUnits();
        FModelPeriods = &plan->ModelPeriods().AllUnits();
        FCal = plan->Cal();
        FContext = plan->Context();
    } else if (code == TypeCode::Plan) {
        TPlan* plan = selected->GetAncestor<TPlan>();
        if (!plan) return;
        // For a plan the stock and land lists follow the selected unit, but the model periods are
        // those of all units.
        FStockPeriods = &plan->StockPeriods().GetByUnit(unit);
        FLandPeriods = plan->LandPeriods().GetByUnit(unit);
        FModelPeriods = &plan->ModelPeriods().AllUnits();
        FCal = plan->Cal();
        FContext = plan->Context();
    }
}

// The order matters: the note row is zeroed before chooseLists may set it, the lists are renewed
// before the table and plot read their sets, and the rows are worked out before the table gets its
// size.
void TFrameSupplyDemand2::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    RAdudIvaruv& grid = FairReport();
    grid.FootNote().SetRowCount(0);
    FData->SetTag(Tag1);
    FData->SetHousing(TIntakeHousing::ihField);
    Title().SetIncludeObject(!Miniature());
    const auto* named = dynamic_cast<TStoreObject*>(SelObject());
    Title().SetCombined(named && named->Code() == TypeCode::AllFarms);

    chooseLists();
    for (TPeriodList* list :
         {static_cast<TPeriodList*>(FStockPeriods), static_cast<TPeriodList*>(FLandPeriods),
          static_cast<TPeriodList*>(FModelPeriods)})
        if (list) list->EnsureFilled().RenewSets();

    TickMenuEntry(m_mnuUnits, static_cast<int>(FData->Code()));
    TickMenuEntry(m_mnuSmooth, static_cast<int>(FSmooth));
    m_btnSmooth.SetCaption("Smooth");
    m_btnUnits.SetCaption(FData->CaptionUnits());
    m_btnDenom.SetCaption(FDenom->Caption());

    // GetDataCell reads TenDaily afresh while the rows keep the value of this moment, so a change
    // of TenDaily needs a Refresh before cells are drawn.
    m_rows = FCal ? SuppMonthRows(*FCal, TenDaily) : std::vector<TSuppMonthRow>{};
    FRowCount = static_cast<int>(m_rows.size());
    RAdudIvaruvGroup& table = grid.GetGroups(SDTableGroup);
    table.Data().SetRowCount(FRowCount);
    // A switch between monthly and ten-day rows changes the spans of the month column, so spans
    // from the last layout are dropped.
    for (int g = 0; g < grid.GroupCount(); ++g) {
        RAdudIvaruvGroup& group = grid.GetGroups(g);
        group.ColHeader().ResetSpanInfo();
        group.Data().ResetSpanInfo();
        group.Total().ResetSpanInfo();
    }
    // The lines are rebuilt only when the plot asks for them, so a refresh that shows just the
    // table is spared the walk over the days.
    m_isLinesStale = true;
    grid.Invalidate();
}

// ---- Values ----

bool TFrameSupplyDemand2::FillRow(int row) {
    // Clearing first means a failed fill leaves an empty record rather than the figures of the
    // cell asked for before.
    FData->Clear();
    m_boughtShare = 0.0f;
    if (!FStockPeriods || !FModelPeriods || row < 0 || row >= FRowCount) return false;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(row)];
    TStockPeriodSet* stock = FStockPeriods->GetMonthByCode(month.Code, month.SubCode);
    TModelPeriodSet* model = FModelPeriods->GetMonthByCode(month.Code, month.SubCode);
    // A month missing from either list gives false, and GetDataCell then leaves the cell without
    // text, the month caption included.
    if (!stock || !model) return false;
    const TDietField& diet = supplyDemandDiet(stock->Data());
    FData->Fill(diet, model->Data().Feed(), false, DenomCode());
    m_boughtShare = diet.BoughtPct();
    return true;
}

// Like FillRow, but for the whole display range; totals is true for the Total row and false for
// the Average row.
bool TFrameSupplyDemand2::FillDisplay(bool totals) {
    FData->Clear();
    m_boughtShare = 0.0f;
    if (!FStockPeriods || !FModelPeriods || !FCal) return false;
    const TDietField& diet = supplyDemandDiet(FStockPeriods->Display().Data());
    FData->Fill(diet, FModelPeriods->Display().Data().Feed(), totals, DenomCode());
    m_boughtShare = diet.BoughtPct();
    return true;
}

// Reading FLines directly could give the lines of an earlier refresh, so they are reached through
// here. Building them overwrites FData, so figures wanted from it have to be read before or filled
// again.
TSmoothLineList& TFrameSupplyDemand2::Lines() {
    if (m_isLinesStale) BuildLines();
    return *FLines;
}

// Adds three points for each day that has both a stock and a model period. For example, a stock
// period of ten days within one model period takes one Fill and gives 30 points, ten on each line.
// Days without a model period are left out, not set to zero.
void TFrameSupplyDemand2::BuildLines() {
    m_isLinesStale = false;
    FLines->Clear();
    FLines->SetInterval(FSmooth);
    // PaintLines finds the lines by position: 0 demand, 1 net, 2 supply. They are added before the
    // test below, so a screen without data still has three.
    TSmoothLine& demand = FLines->Add();
    TSmoothLine& net = FLines->Add();
    TSmoothLine& supply = FLines->Add();
    if (!FStockPeriods || !FModelPeriods) return;
    const char denom = DenomCode();
    TSDData& data = *FData;
    for (int i = 0; i < FStockPeriods->Count(); ++i) {
        TStockPeriod& period = *FStockPeriods->GetPeriod(i);
        const TDietField& diet = supplyDemandDiet(period.Data());
        // The days of one model period give the same figures: the record is filled once for
        // them.
        const TModelPeriod* filledFor = nullptr;
        for (std::int32_t day = period.StartDateInt(); day <= period.EndDateInt(); ++day) {
            TModelPeriod* model = FModelPeriods->GetByDate(day);
            if (!model) continue;
            // filledFor starts null for each stock period, since the diet changes with it even
            // when the model period stays the same.
            if (model != filledFor) {
                data.Fill(diet, model->Data().Feed(), false, denom);
                filledFor = model;
            }
            const float total = data.Demand().Total();
            const struct {
                TSmoothLine& line;
                float value;
            } points[] = {{demand, total},
                          {net, total - data.Demand().Deficit},
                          {supply, data.Supply().Total()}};
            for (const auto& point : points) {
                TSmoothDay& added = point.line.Days().Add();
                added.DateInt = day;
                added.Value = point.value;
            }
        }
    }
}

// ---- Group 0: the plot and legend ----

void TFrameSupplyDemand2::GetPlotCell(TReportCell& cell) {
    InitBasicCell(cell);
    cell.Color = clWhite;
    cell.Frame.Hide();
    if (cell.Col == SDLegendCol) {
        cell.ColWidth = 1.5;
        cell.Alignment = TCellAlignment::caLeft;
        if (cell.Row == 0) cell.Frame.Top.Show();
        if (cell.Row == SDPlotRows - 1) cell.Frame.Bottom.Shadow();
        if (cell.Preview) cell.Frame.Right.Shadow();
        const char* caption = nullptr;
        if (cell.Row == 1) caption = "Supply";
        if (cell.Row == 2) caption = "Demand";
        // DrawPlotCell repeats the ShowDeficit test for this row; both have to agree, or the cell
        // would have a caption without its coloured mark.
        if (cell.Row == 3 && ShowDeficit()) caption = "Deficit";
        if (caption) {
            cell.OwnerDraw = true;
            cell.SetText(caption);
        }
        return;
    }
    if (cell.Col == 0 && cell.Row == 0) {
        cell.ColSpan = SDLegendCol;
        cell.RowSpan = SDPlotRows;
        cell.OwnerDraw = true;
        cell.Frame.Top.Show();
        cell.Frame.Left.Show();
        cell.Frame.Bottom.Shadow();
    }
}

void TFrameSupplyDemand2::DrawPlotCell(TReportCellDraw& cell) {
    if (cell.Col == SDLegendCol) {
        if (cell.Row == 1)
            cell.DrawLegendItem(SDSupplyColor);
        else if (cell.Row == 2)
            cell.DrawLegendItem(SDDemandColor);
        else if (cell.Row == 3 && ShowDeficit())
            cell.DrawLegendItem(SDDeficitColor);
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
    // The plot frame outlives this call, so its canvas and printing state are taken back at the
    // end of the scope, also when painting throws. Otherwise the frame would keep a pointer to a
    // canvas that may be gone.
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
    // The band in PaintLines is filled solid, so the grid is drawn again over it. The cell's frame
    // follows because fillRect has painted the whole box.
    plot.RedrawGrid();
    cell.DrawFrame();
}

void TFrameSupplyDemand2::SetUpPlot(TPlotFrame& plot, bool printing) {
    plot.SetSolidGrids(printing);
    plot.SetPrinting(printing);
    TPlotAxis& left = plot.AxisLeft();
    left.SetMinValue(0.0f);
    left.SetCaption1(UnitCaption());
    TPlotAxis& bottom = plot.AxisBottom();
    bottom.SetMinValue(0.0f);
    if (FCal) {
        const TMonthRange& display = *FCal->Display();
        bottom.SetStartMonth(display.StartMonth());
        bottom.SetStartYear(display.StartYear());
        bottom.SetMaxValue(static_cast<float>(display.Days()));
        // The top of the axis lies a tenth above the highest line: a maximum of 50 gives 55.
        // Lines() may build the lines here, before any of them is painted.
        left.SetMaxValue(1.1f * Lines().GetMaxValue1(*FCal));
    }
}

void TFrameSupplyDemand2::PaintLines(TPlotFrame& plot) {
    Canvas* target = plot.Canvas();
    if (!target || !FCal) return;
    Canvas& canvas = *target;
    TSmoothLineList& lines = Lines();
    if (lines.Count() < 3) return;
    // Half a millimetre on the target device: at 4 pixels per millimetre the pen is 2 pixels wide.
    const int width = static_cast<int>(std::lround(plot.PixelsPerMm() * 0.5f));
    const std::int32_t start = FCal->Display()->StartDateInt();
    TPlotAxis& bottom = plot.AxisBottom();
    TPlotAxis& left = plot.AxisLeft();
    // Turns a period's date into the two edges of a step one day wide, counted from the first
    // display day. A period 3 days after the start runs from 3 to 4 on the axis.
    const auto xOf = [&](const TSmoothPeriod& period, int& x1, int& x2) {
        const float at = static_cast<float>(period.DateInt() - start);
        x1 = bottom.Position(at);
        x2 = bottom.Position(at + 1.0f);
    };

    TSmoothPeriodList& demand = lines.GetLine(0).Output();
    TSmoothPeriodList& net = lines.GetLine(1).Output();
    canvas.brush().Color = plot.ProcessColor(SDDeficitColor);
    canvas.brush().Style = BrushStyle::Solid;
    canvas.pen().Style = PenStyle::Clear;
    int previousX2 = 0;
    int previousY0 = 0;
    int previousY1 = 0;
    const int bandCount = std::min(demand.Count(), net.Count());
    for (int i = 0; i < bandCount; ++i) {
        int x1 = 0;
        int x2 = 0;
        xOf(demand.GetPeriod(i), x1, x2);
        const int y0 = left.Position(demand.GetPeriod(i).Value());
        const int y1 = left.Position(net.GetPeriod(i).Value());
        // Each polygon takes in the slope from the previous period's right edge and then this
        // period's flat step. The first period has no such edge to join and only supplies one for
        // the next.
        if (i > 0)
            canvas.polygon({{previousX2, previousY0},
                            {x1, y0},
                            {x2, y0},
                            {x2, y1},
                            {x1, y1},
                            {previousX2, previousY1}});
        previousX2 = x2;
        previousY0 = y0;
        previousY1 = y1;
    }

    // The lines come after the band so that they lie on top of it. The net line is one pixel wide
    // in the demand colour and marks the lower edge of the band.
    const struct {
        int line;
        int width;
        TColor color;
    } pens[] = {{0, width, SDDemandColor}, {1, 1, SDDemandColor}, {2, width, SDSupplyColor}};
    for (const auto& style : pens) {
        canvas.pen().Style = PenStyle::Solid;
        canvas.pen().Width = style.width;
        canvas.pen().Color = plot.ProcessColor(style.color);
        TSmoothPeriodList& periods = lines.GetLine(style.line).Output();
        for (int i = 0; i < periods.Count(); ++i) {
            int x1 = 0;
            int x2 = 0;
            xOf(periods.GetPeriod(i), x1, x2);
            const int y = left.Position(periods.GetPeriod(i).Value());
            // The first step starts the path; later ones are joined to the step before by a line
            // to x1 and then drawn flat to x2.
            if (i == 0)
                canvas.moveTo(x1, y);
            else
                canvas.lineTo(x1, y);
            canvas.lineTo(x2, y);
        }
    }
    canvas.pen().Width = 1;
}

// ---- Group 1: the table ----

void TFrameSupplyDemand2::setTableFrame(TReportCell& cell) {
    // Hide comes first because it would undo the edges set below. The columns form blocks: 0
    // month, 1 to 5 supply, 6 to 9 demand, then difference and bought from 10. Each border between
    // blocks is set on both neighbouring cells.
    cell.Frame.Hide();
    if (cell.Col == 0) cell.Frame.Left.Show();
    if (cell.Col == FMaxCol) cell.Frame.Right.Shadow();
    if (cell.Col == 0 || cell.Col == 5 || cell.Col == 9) {
        cell.Frame.Right.Show();
        cell.Frame.Right.Color = SDGrey;
    }
    if (cell.Col == 1 || cell.Col == 6 || cell.Col == 10) {
        cell.Frame.Left.Show();
        cell.Frame.Left.Color = SDGrey;
    }
}

void TFrameSupplyDemand2::setNumberCell(TReportCell& cell, int decimals) {
    cell.Alignment = TCellAlignment::caCenterRight;
    cell.Decimals = decimals;
    cell.BlankZero = true;
    cell.WideStr = "00000";
}

void TFrameSupplyDemand2::GetHeaderCell(TReportCell& cell) {
    InitHeader1Cell(cell, TReportFormat::rfClassic);
    cell.Color = SDHeaderGrey;
    setTableFrame(cell);
    if (cell.Row == 0) cell.Frame.Top.Show();
    const std::string supplements = FContext ? FContext->GetLabelSupplement(true) : std::string();
    const auto spanRows = [&cell](int rows, const std::string& text) {
        cell.RowSpan = rows;
        cell.SetText(text);
    };
    // The key is row times 100 plus column, so row 1, column 6 is 106; it is unique while there
    // are no more than 100 columns. Positions covered by a cell that spans rows or columns have no
    // case and keep only their format.
    switch (cell.Row * 100 + cell.Col) {
        case 0:
            cell.OwnerDraw = true;
            return spanRows(3, "Month");
        case 1:
            cell.ColSpan = 5;
            return cell.SetText("Supply " + UnitCaption());
        case 6:
            cell.ColSpan = 4;
            return cell.SetText("Demand " + UnitCaption());
        case 10:
            return spanRows(3, "Difference");
        case 11:
            return cell.SetText("Bought");
        case 101:
            return cell.SetText("Pasture");
        case 106:
            return spanRows(2, "Pasture");
        case 102:
            return cell.SetText("Crop");
        case 103:
        case 107:
            return spanRows(2, supplements);
        case 104:
            return cell.SetText("Utilisation");
        case 105:
        case 109:
            return spanRows(2, "Total");
        case 108:
            return spanRows(2, "Deficit");
        case 111:
            return spanRows(2, "Supp");
        case 201:
            return cell.SetText("Net Growth");
        case 202:
            return cell.SetText("Adjustment");
        case 204:
            return cell.SetText("Waste");
        default:
            return;
    }
}

void TFrameSupplyDemand2::GetDataCell(TReportCell& cell) {
    if (cell.Row < 0 || cell.Row >= FRowCount) return;
    const TSuppMonthRow& month = m_rows[static_cast<std::size_t>(cell.Row)];
    InitDataCell(cell, TReportFormat::rfClassic, TMonthEra::meNone);
    setTableFrame(cell);
    cell.Color = cell.Row % 2 == 1 ? GetRowShading(cell.Preview) : clWhite;
    // Ten-day rows come in threes: the first part of a month opens the block with a top border and
    // the third closes it.
    if (TenDaily) {
        if (month.SubCode == 1) {
            cell.Frame.Top.Show();
            cell.Frame.Top.Color = SDGrey;
        }
        if (month.SubCode == 3) {
            cell.Frame.Bottom.Show();
            cell.Frame.Bottom.Color = SDGrey;
        }
    }
    // FillRow runs for each cell, since FData holds one row at a time and the plot lines write to
    // it too.
    if (!FillRow(cell.Row)) return;
    if (cell.Col == 0) {
        cell.Alignment = TCellAlignment::caCenter;
        if (TenDaily) {
            cell.Color = clWhite;
            // The first part's cell spans the three rows of its month, so the other two leave
            // theirs empty.
            if (month.SubCode != 1) return;
            cell.RowSpan = 3;
        }
        if (month.Month) cell.SetText(month.Month->ShortCaption());
        return;
    }
    // Code 'T' shows whole numbers and any other denominator one decimal.
    setNumberCell(cell, DenomCode() == 'T' ? 0 : 1);
    const TSDSubData& supply = FData->Supply();
    const TSDSubData& demand = FData->Demand();
    switch (cell.Col) {
        case 1:
            return cell.SetAsFloat(supply.Past);
        case 2:
            return cell.SetAsFloat(supply.Crop);
        case 3:
            return cell.SetAsFloat(supply.Supp);
        case 4:
            return cell.SetAsFloat(supply.Waste);
        case 5:
            return cell.SetAsFloat(supply.Total());
        case 6:
            return cell.SetAsFloat(demand.Past);
        case 7:
            return cell.SetAsFloat(demand.Supp);
        case 8:
            return cell.SetAsFloat(demand.Deficit);
        case 9:
            return cell.SetAsFloat(demand.Total());
        case 10: {
            const float difference = supply.Total() - demand.Total();
            if (difference < 0.0f) cell.TextColor = SDNegativeColor;
            return cell.SetAsFloat(difference);
        }
        case 11:
            // Bought feed is the supplement part of demand times the diet's bought share: 10 at a
            // share of 0.25 shows 2.5. The share was set by the FillRow call above.
            return cell.SetAsFloat(demand.Supp * m_boughtShare);
        default:
            return;
    }
}

void TFrameSupplyDemand2::GetTotalCell(TReportCell& cell) {
    InitDataCell(cell, TReportFormat::rfClassic, TMonthEra::meNone);
    setTableFrame(cell);
    cell.Color = clWhite;
    const bool isTotal = cell.Row == 1;
    if (isTotal) cell.Frame.Bottom.Show();
    if (cell.Col == 0) {
        cell.Alignment = TCellAlignment::caCenter;
        return cell.SetText(isTotal ? "Total" : "Average");
    }
    // The columns let through here index the ten entries of values, so FMaxCol must not exceed 11.
    // FillDisplay stands last and runs only for columns that show a figure; column FMaxCol gets
    // none in these rows.
    if (cell.Col < 1 || cell.Col >= FMaxCol || !FillDisplay(isTotal)) return;
    setNumberCell(cell, isTotal || DenomCode() == 'T' ? 0 : 1);
    const TSDSubData& supply = FData->Supply();
    const TSDSubData& demand = FData->Demand();
    const float values[] = {
        supply.Past, supply.Crop, supply.Supp,    supply.Waste,   supply.Total(),
        demand.Past, demand.Supp, demand.Deficit, demand.Total(), supply.Total() - demand.Total()};
    const float value = values[cell.Col - 1];
    if (cell.Col == 10 && value < 0.0f) cell.TextColor = SDNegativeColor;
    cell.SetAsFloat(value);
}

}  // namespace verdane
