/*
 * Shows one farm, or several side by side, as two plots over a monthly table and a block of key
 * indicators. Refresh turns the selection into farms and a calendar, sizes the grid's bands, finds
 * the plot ranges and works out the indicators; the grid then asks for its cells through the
 * handlers set in the constructor. Those handlers turn row and column numbers back into farms,
 * months and figures, so the row layout fixed in Refresh and the arithmetic in GetTableCell,
 * getIndicatorCell and DrawGroupCaption must change together.
 */
#include "screens/25-environment/FrameCompareFarm.h"

#include "Common/Calendar.h"
#include "Common/DrawingHelpers.h"
#include "Common/VerdanePalette.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/Blocks.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "finance/ExpFinancialData.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/CompoundField.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatDateTime.h"
#include "plot/PlotFrame.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>
#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameCompareFarm::Class() {
    return DeclareFrameDisplayClass<TFrameCompareFarm>(
        "TFrameCompareFarm", TFramePlotReport::Class(), {"Farm Summary", "", 222});
}

namespace {

// FindCoverRange starts its lowest cover here, so that a positive cover below it takes its place.
// When no positive cover is found, FCovMin keeps this value.
constexpr float CompareFarmNoCover = 4444.444f;
// Indexed by the group number 0 to 2 that is derived from the row. The captions, the units and the
// cases in getMonthlyCell must keep one order, or figures would stand beside another group's name.
constexpr const char* CompareFarmGroupCaptions[3] = {"Cover", "Net Pasture Growth", "Demand"};
constexpr const char* CompareFarmGroupUnits[3] = {"(kg DM/ha)", "(kg DM/ha/d)", "(kg DM/ha/d)"};

// The result can be null, and a set that is found can still be empty, so callers test the pointer
// and then Any() before they read its data.
TModelPeriodSet* compareFarmModelMonth(TPlan& plan, std::int32_t code) {
    return plan.ModelPeriods().AllUnits().GetMonthByCodeOffset(code, 0, true);
}

// Takes the same month code as the model lookup, which keeps demand in step with cover and growth
// in one table column. Callers test this result for null too.
TStockPeriodSet* compareFarmStockMonth(TPlan& plan, std::int32_t code) {
    return plan.StockPeriods().AllUnits().GetMonthByCodeOffset(code, 0, true);
}

}  // namespace

// The data band takes the plots and legend, the total band the table. The handlers capture this
// frame and read its fields at call time, so they need no new setup after a Refresh. Table rows
// and columns are not set here because they depend on the selection.
TFrameCompareFarm::TFrameCompareFarm() {
    RAdudIvaruv& grid = FairReport();
    SetUpComparedGrid(grid, PlotRows);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetPlotCell(sender, cell);
    };
    group.Data().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawPlotCell(sender, cell);
    };
    group.Total().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetTableCell(sender, cell);
    };
    group.Total().OnDrawCell = [this](RAdudIvaruv& sender, TReportCellDraw& cell) {
        DrawGroupCaption(sender, cell);
    };
    RAdudIvaruvBand& note = grid.FootNote();
    note.SetColCount(1);
    note.SetRowCount(0);
    note.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        InitRangeNoteCell(sender, cell);
    };
    SetUpComparedPlot(Plot());
}

TFrameCompareFarm::~TFrameCompareFarm() = default;

// Gives 0 without a calendar, so the loops over months simply do nothing then and displayMonth is
// not asked for a month.
int TFrameCompareFarm::monthCount() const {
    return FCal ? FCal->Display()->Months().Count() : 0;
}

TMonth* TFrameCompareFarm::displayMonth(int index) const {
    return FCal ? FCal->Display()->Months().GetMonth(index) : nullptr;
}

// The steps build on each other: the selection gives the farm count and the calendar, the calendar
// gives the month count, and the range searches and Indicators read both. Moving a search ahead of
// the new FCal would measure the previous months.
void TFrameCompareFarm::Refresh() {
    TFramePlotReport::Refresh();
    EnableOutputs(true, true);
    m_farms.Select(SelObject() ? StoreObject() : nullptr);
    Title().SetCompare(m_farms.Code() == 'A');
    FCal = m_farms.Cal();
    FContext = m_farms.Context();
    // Rows in order: month header, three groups of n monthly rows, a gap, two indicator headers, n
    // indicator rows and, for two farms, a difference. With n = 2 these are row 0, rows 1 to 6,
    // row 7, rows 8 and 9, rows 10 and 11, and row 12, which is 4 * 2 + 4.
    const int n = FarmCount();
    // Without a farm only the month header row is left.
    FMaxRow = n == 0 ? 0 : n == 2 ? 4 * n + 4 : 4 * n + 3;
    const int m = monthCount();
    RAdudIvaruvGroup& group = FairReport().GetGroups(0);
    group.Total().SetRowCount(FMaxRow + 1);
    // Two caption columns stand before the months, while the plot band gets six extra columns. For
    // 12 months that makes 14 and 18. GetPlotCell and DrawPlotCell add the same 6, so the three
    // places must agree.
    group.Total().SetColCount(m + 2);
    group.Data().SetColCount(m + 6);
    TFarmData* root = m_farms.Root();
    FairReport().FootNote().SetRowCount(root && root->RangeWarning() ? 1 : 0);
    // The cells set spans from the farm and month counts, so spans kept from an earlier selection
    // could merge the wrong cells.
    group.Data().ResetSpanInfo();
    group.Total().ResetSpanInfo();
    FindCoverRange();
    FindGrowthMax();
    // Position f in the vector must stay farm f, because getIndicatorCell looks its values up by
    // farm number.
    m_indicators.clear();
    for (int f = 0; f < n; ++f) m_indicators.push_back(Indicators(f));
    FairReport().Invalidate();
}

void TFrameCompareFarm::AddToPrintQueue(bool ANewItem) {
    // The destructor sets the ratio back to 0 when the function is left, even if the inherited
    // call throws.
    struct FreeAspect {
        TPlotFrame& plot;
        ~FreeAspect() { plot.SetAspectRatio(0); }
    } free{Plot()};
    Plot().SetAspectRatio(0);
    TFramePlotReport::AddToPrintQueue(ANewItem);
}

// Looks at both ends of each period because the plot draws a line from start cover to finish
// cover. Only a positive cover can become the minimum, so a zero does not pull the axis down:
// covers of 2100, 0 and 1850 give a maximum of 2100 and a minimum of 1850.
void TFrameCompareFarm::FindCoverRange() {
    float highest = 0;
    float lowest = CompareFarmNoCover;
    for (int k = 0; k < monthCount(); ++k) {
        const std::int32_t code = displayMonth(k)->Code();
        for (int f = 0; f < FarmCount(); ++f) {
            TPlan* plan = FarmPlan(f);
            TModelPeriodSet* set = plan ? compareFarmModelMonth(*plan, code) : nullptr;
            if (!set || !set->Any()) continue;
            for (int i = 0; i < set->Count(); ++i) {
                const TPastureData& pasture = set->GetPeriod(i)->Data().Pasture();
                for (const float cover : {pasture.StartCover(), pasture.FinishCover()}) {
                    highest = std::max(highest, cover);
                    if (cover > 0 && cover < lowest) lowest = cover;
                }
            }
        }
    }
    FCovMax = highest;
    FCovMin = lowest;
}

// Reads the same net growth figure that drawGrowthPlot plots, so the axis fits the line. The
// search starts at 0, so negative growth never makes the maximum negative.
void TFrameCompareFarm::FindGrowthMax() {
    float highest = 0;
    for (int k = 0; k < monthCount(); ++k) {
        const std::int32_t code = displayMonth(k)->Code();
        for (int f = 0; f < FarmCount(); ++f) {
            TPlan* plan = FarmPlan(f);
            TModelPeriodSet* set = plan ? compareFarmModelMonth(*plan, code) : nullptr;
            if (!set || !set->Any()) continue;
            for (int i = 0; i < set->Count(); ++i)
                highest = std::max(
                    highest, set->GetPeriod(i)->Data().Pasture().Growth().Net2().DailyPerGrazeHa());
        }
    }
    FPGRMax = highest;
}

// ---- The table ----

void TFrameCompareFarm::GetHeaderCell(TReportCell& Cell) {
    InitComparedHeaderCell(Cell, FCal, YearsAligned(), Palette().Printing);
}

// Splits the table by row number. Within the monthly rows the division gives the group and the
// remainder the farm: with two farms, row 4 gives r = 3, hence group 1 (growth) and farm 1, the
// second one.
void TFrameCompareFarm::GetTableCell(RAdudIvaruv&, TReportCell& Cell) {
    if (Cell.Row == 0) return GetHeaderCell(Cell);
    Cell.BlankZero = true;
    Cell.Bold = false;
    if (Palette().Printing) Cell.Size = 6;
    const int n = FarmCount();
    // Keeps the division by n below from running with no farms.
    if (n <= 0) return;
    if (Cell.Row <= 3 * n) {
        const int r = Cell.Row - 1;
        return getMonthlyCell(Cell, r / n, r % n);
    }
    if (Cell.Row == 3 * n + 1) {
        Cell.Color = Palette().Background.Face();
        Cell.Frame.Top.Show();
        // The indicator table below ends at column 13, so the gap row draws its lower edge only
        // that far.
        if (Cell.Col <= 13)
            Cell.Frame.Bottom.Show();
        else
            Cell.Frame.Bottom.Hide();
        Cell.Frame.Left.Hide();
        Cell.Frame.Right.Hide();
        return;
    }
    if (Cell.Row <= 3 * n + 3) return getIndicatorHeader(Cell);
    // The first row after the two indicator headers becomes farm 0. With two farms, row 12 gives
    // 2, one past the last farm, which getIndicatorCell takes as the difference row.
    getIndicatorCell(Cell, Cell.Row - (3 * n + 4));
}

// Columns 0 and 1 hold captions, so month index 0 sits in column 2. A month cell gets no value
// when its month, plan or period set is missing, or when the set is empty.
void TFrameCompareFarm::getMonthlyCell(TReportCell& Cell, int group, int farm) {
    const int n = FarmCount();
    const int last = monthCount() + 1;
    const bool firstOfGroup = farm == 0;
    if (Cell.Col == 0) {
        InitHeader1Cell(Cell, TReportFormat::rfParchment);
        Cell.ColWidth = 3.0;
        if (firstOfGroup) {
            Cell.OwnerDraw = true;
            Cell.RowSpan = n;
            // The text serves exports; the caption is drawn with its unit.
            Cell.SetText(CompareFarmGroupCaptions[group]);
        }
        if (group == 2) Cell.Frame.Bottom.Shadow();
        return;
    }
    if (Cell.Col == 1) {
        InitHeader1Cell(Cell, TReportFormat::rfParchment);
        Cell.ColWidth = 3.0;
        // A single farm needs no name beside its rows, so this column shows the group's unit
        // instead.
        Cell.SetText(n == 1 ? std::string(CompareFarmGroupUnits[group]) : FarmCaption(farm));
        if (Cell.Row == 3 * n) Cell.Frame.Bottom.Shadow();
        return;
    }
    InitComparedMonthCell(Cell, farm, n, last, 3 * n, Palette().Printing);
    TMonth* month = displayMonth(Cell.Col - 2);
    TPlan* plan = FarmPlan(farm);
    if (!month || !plan) return;
    const std::int32_t code = month->Code();
    switch (group) {
        case 0:
            // Cover is the level at the end of the month and is shown in whole numbers. Growth and
            // demand are daily rates per grazed hectare and keep one decimal.
            Cell.Decimals = 0;
            if (TModelPeriodSet* set = compareFarmModelMonth(*plan, code))
                if (set->Any()) Cell.SetAsFloat(set->Data().Pasture().FinishCover());
            break;
        case 1:
            Cell.Decimals = 1;
            if (TModelPeriodSet* set = compareFarmModelMonth(*plan, code))
                if (set->Any())
                    Cell.SetAsFloat(set->Data().Pasture().Growth().Net2().DailyPerGrazeHa());
            break;
        default:
            Cell.Decimals = 1;
            if (TStockPeriodSet* set = compareFarmStockMonth(*plan, code))
                if (set->Any())
                    Cell.SetAsFloat(
                        set->Data().OnFarm().All().Demand().Total().Eaten().DM().DailyPerGrazeHa());
            break;
    }
}

// Fills the two header rows. The first carries wide headings whose spans add up to columns 0 to
// 13, the second a pair of columns for each indicator. These column numbers must match the ones
// getIndicatorCell uses.
void TFrameCompareFarm::getIndicatorHeader(TReportCell& Cell) {
    const int n = FarmCount();
    InitHeader1Cell(Cell, TReportFormat::rfParchment);
    Cell.Bold = true;
    if (Palette().Printing) Cell.Size = 6;
    if (Cell.Col == 0) Cell.ColWidth = 3.0;
    if (Cell.Col == 1) Cell.ColWidth = 3.0;
    const bool first = Cell.Row == 3 * n + 2;
    if (first) {
        switch (Cell.Col) {
            case 0:
                Cell.ColSpan = 2;
                // With one farm the heading also covers that farm's only indicator row: rows 5, 6
                // and 7. With more farms it stops after the two header rows, and the indicator
                // rows have their own merged cell.
                Cell.RowSpan = n == 1 ? 3 : 2;
                if (n == 1) Cell.Frame.Bottom.Shadow();
                Cell.SetText("KPIs");
                return;
            case 2:
                Cell.ColSpan = 6;
                Cell.SetText("Milk Solids");
                return;
            case 8:
                Cell.ColSpan = 2;
                Cell.SetText("BCS");
                return;
            case 10:
                Cell.ColSpan = 4;
                Cell.Frame.Right.Shadow();
                Cell.Frame.Bottom.Hide();
                Cell.SetText("Farm Profit before Tax");
                return;
            case 14:
                // One blank shaded cell takes up the space to the right of the indicators when
                // there are more than 12 months.
                Cell.ColSpan = 100;
                Cell.RowSpan = 100;
                Cell.Shaded = true;
                Cell.Color = GetRowShading(!Palette().Printing);
                Cell.Frame.Hide();
                Cell.Frame.Left.Shadow();
                return;
            default:
                return;
        }
    }
    // The second header row uses the currency sign of the farm context and falls back to a plain
    // dollar sign without one.
    const std::string dollar = FContext ? FContext->DollarSign() : std::string("$");
    Cell.ColSpan = 2;
    switch (Cell.Col) {
        case 2:
            Cell.SetText("kg Total");
            break;
        case 4:
            Cell.SetText("kg/ha");
            break;
        case 6:
            Cell.SetText("kg/cow");
            break;
        case 8:
            // With no line above it, the closing date reads as part of the "BCS" heading over it.
            Cell.Frame.Top.Hide();
            if (FCal) Cell.SetText(FormatDateTime("dd mmm yy", FCal->Display()->EndDate()));
            break;
        case 10:
            Cell.SetText(dollar + " Total");
            break;
        case 12:
            Cell.Frame.Right.Shadow();
            Cell.SetText(dollar + "/ha");
            break;
        default:
            Cell.ColSpan = 1;
            break;
    }
}

// Sums milk solids and profit over the display months, then derives the ratios. Without a plan or
// a calendar it returns the defaults: zeros, with HasPerCow and HasArea false so that those two
// ratios stay blank.
TFrameCompareFarm::TIndicators TFrameCompareFarm::Indicators(int farm) const {
    TIndicators result;
    TPlan* plan = FarmPlan(farm);
    if (!plan || !FCal) return result;
    float maxMilked = 0;
    for (int k = 0; k < monthCount(); ++k) {
        const std::int32_t code = displayMonth(k)->Code();
        if (TMilkPeriodSet* milk = plan->MilkPeriods().GetMonthByCodeOffset(code, 0, true)) {
            const TSimpleField& solids = milk->Data().ModelNetMilk().Solids();
            result.MilkSolids += solids.Total();
            result.MilkSolidsPerHa += solids.PerFarmHa();
            // Keeps the highest monthly number of milked cows as the divisor for solids per cow.
            // The stock set is looked up only for months that have a milk set.
            if (TStockPeriodSet* stock = compareFarmStockMonth(*plan, code))
                maxMilked = std::max(maxMilked, stock->MaxNumMilked());
        }
        if (TPlanFinancialPeriodSet* money =
                plan->FinancialPeriods().GetMonthByCodeOffset(code, 0, true))
            if (money->Any()) {
                const TPlanFinancialData& data = money->Data();
                const TExpFinancialData& expenses = data.Expenses();
                // Each month adds revenue less operating costs, interest and lease, using the
                // total share of each. Revenue of 50,000 with costs of 30,000, 5,000 and 2,000
                // adds 13,000.
                result.Profit += data.Revenue().GetDollarsByShare(TSharePart::shTot) -
                                 expenses.TotOperating().GetDollarsByShare(TSharePart::shTot) -
                                 expenses.Interest().GetDollarsByShare(TSharePart::shTot) -
                                 expenses.Lease().GetDollarsByShare(TSharePart::shTot);
            }
    }
    // Divides by the peak herd, not by an average: 90,000 kg with a peak of 250 cows gives 360 kg
    // per cow. Without milked cows the ratio is left unset, which also avoids dividing by zero.
    if (maxMilked > 0) {
        result.HasPerCow = true;
        result.MilkSolidsPerCow = result.MilkSolids / maxMilked;
    }
    // The condition score is a closing value, so only the last display month counts. It stays 0 if
    // that month has no stock data, and getIndicatorCell treats 0 as not available.
    if (TMonth* lastMonth = displayMonth(monthCount() - 1))
        if (TStockPeriodSet* stock = compareFarmStockMonth(*plan, lastMonth->Code()))
            if (stock->Any()) result.BCS = stock->Data().OnFarm().BCS().Finish().DailyPerZevare();
    const float area = plan->Blocks().GetAreaFarm(-1);
    if (area > 0) {
        result.HasArea = true;
        result.ProfitPerHa = result.Profit / area;
    }
    return result;
}

// Draws one farm's row, or the difference row when farm equals the farm count. Refresh creates
// that extra row for exactly two farms, which is why the code below can read entries 0 and 1.
void TFrameCompareFarm::getIndicatorCell(TReportCell& Cell, int farm) {
    const int n = FarmCount();
    const bool difference = farm == n;
    InitDataCell(Cell, TReportFormat::rfParchment, TMonthEra::meNone);
    Cell.BlankZero = true;
    Cell.Bold = false;
    if (Palette().Printing) Cell.Size = 6;
    Cell.Color = Cell.Row % 2 == 1 ? GetRowShading(!Palette().Printing) : clWhite;
    Cell.Frame.Hide();
    Cell.Frame.Left.Show();
    Cell.Frame.Right.Show();
    if (farm == 0) Cell.Frame.Top.Show();
    if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Shadow();
    if (Cell.Col == 0) {
        InitHeader1Cell(Cell, TReportFormat::rfParchment);
        Cell.ColWidth = 3.0;
        // The merged cell includes the difference row, so two farms need a span of three.
        if (farm == 0) Cell.RowSpan = n == 2 ? 3 : n;
        Cell.Frame.Bottom.Shadow();
        return;
    }
    if (Cell.Col == 1) {
        InitHeader1Cell(Cell, TReportFormat::rfParchment);
        Cell.ColWidth = 3.0;
        Cell.SetText(difference ? std::string("Difference") : FarmCaption(farm));
        if (Cell.Row == FMaxRow) Cell.Frame.Bottom.Shadow();
        return;
    }
    // Each value spans two columns and starts on an even one. Odd columns lie under the span to
    // their left, and nothing is shown beyond column 13.
    if (Cell.Col > 13 || Cell.Col % 2 != 0) return;
    Cell.ColSpan = 2;
    if (Cell.Col == 12) Cell.Frame.Right.Shadow();
    Cell.Decimals = Cell.Col == 8 ? 2 : 0;
    // Picks the figure for the current column and reports through shown whether it exists. Farm
    // rows and the difference row share it, so both follow one rule for missing values.
    const auto valueOf = [&Cell](const TIndicators& kpi, bool& shown) -> float {
        shown = true;
        switch (Cell.Col) {
            case 2:
                return kpi.MilkSolids;
            case 4:
                return kpi.MilkSolidsPerHa;
            case 6:
                shown = kpi.HasPerCow;
                return kpi.MilkSolidsPerCow;
            case 8:
                shown = kpi.BCS > 0;
                return kpi.BCS;
            case 10:
                return kpi.Profit;
            default:
                shown = kpi.HasArea;
                return kpi.ProfitPerHa;
        }
    };
    bool shown = false;
    if (!difference) {
        const float value = valueOf(m_indicators.at(static_cast<std::size_t>(farm)), shown);
        if (shown) Cell.SetAsFloat(value);
        return;
    }
    bool firstShown = false;
    const float first = valueOf(m_indicators.at(0), firstShown);
    const float second = valueOf(m_indicators.at(1), shown);
    // The score and the profit per hectare need both farms; the other values count a missing
    // one as 0.
    if ((Cell.Col == 8 || Cell.Col == 12) && !(firstShown && shown)) return;
    // The difference is the second farm less the first: 80,000 and 95,000 kg give 15,000. If only
    // the first farm has a value per cow, say 360, the result is -360.
    Cell.SetAsFloat((shown ? second : 0.0f) - (firstShown ? first : 0.0f));
}

void TFrameCompareFarm::DrawGroupCaption(RAdudIvaruv&, TReportCellDraw& Cell) {
    const int n = FarmCount();
    if (n <= 0) return;
    // Only the caption column of the monthly rows gets the special drawing with its unit; other
    // cells draw themselves as usual.
    if (Cell.Col != 0 || Cell.Row < 1 || Cell.Row > 3 * n) {
        Cell.Draw();
        return;
    }
    // The same division as in GetTableCell: with three farms, row 7 gives (7 - 1) / 3 = 2, the
    // demand group.
    const int group = (Cell.Row - 1) / n;
    DrawComparedGroupCaption(Cell, n, CompareFarmGroupCaptions[group],
                             CompareFarmGroupUnits[group]);
}

// ---- The plots ----

void TFrameCompareFarm::GetPlotCell(RAdudIvaruv&, TReportCell& Cell) {
    InitBasicCell(Cell);
    Cell.Frame.Hide();
    Cell.Color = clWhite;
    Cell.Bevel = false;
    Cell.Shaded = false;
    Cell.OwnerDraw = true;
    // Must equal the column count Refresh gives this band. The two plots take a columns each and
    // the legend takes what is left, starting at column 2 * a.
    const int columns = monthCount() + 6;
    const int a = ComparedPlotSplit(columns);
    if (Cell.Col == 0 && Cell.Row == 0) {
        Cell.ColSpan = a;
        Cell.RowSpan = PlotRows;
        Cell.Frame.Top.Show();
        Cell.Frame.Bottom.Show();
        Cell.Frame.Left.Show();
        return;
    }
    if (Cell.Col == a && Cell.Row == 0) {
        Cell.ColSpan = a;
        Cell.RowSpan = PlotRows;
        Cell.Frame.Top.Show();
        Cell.Frame.Bottom.Show();
        return;
    }
    // From here on the cells belong to the legend. Its span is at least 1, even when the plots use
    // up the full width.
    if (Cell.Col != 2 * a) return;
    Cell.ColSpan = std::max(1, columns - 2 * a);
    Cell.Alignment = TCellAlignment::caLeft;
    if (Cell.Row == 0) Cell.Frame.Top.Show();
    if (Cell.Row == PlotRows - 1) Cell.Frame.Bottom.Show();
    if (!Palette().Printing) Cell.Frame.Right.Shadow();
    // Row 0 stays empty above the legend, so farm 0 stands in row 1. DrawPlotCell uses the same
    // offset for the colours.
    if (Cell.Row >= 1 && Cell.Row - 1 < FarmCount()) Cell.SetText(FarmCaption(Cell.Row - 1));
}

// Works out the split again from the month count, so it must use the same formula as GetPlotCell
// to find the plots and the legend. Legend entries take the colour by farm number, as the plotted
// lines do.
void TFrameCompareFarm::DrawPlotCell(RAdudIvaruv&, TReportCellDraw& Cell) {
    const int a = ComparedPlotSplit(monthCount() + 6);
    if (Cell.Col == 2 * a) {
        if (Cell.Row >= 1 && Cell.Row - 1 < FarmCount())
            Cell.DrawLegendItem(ComparisonColor(Cell.Row - 1));
        else
            Cell.Draw();
        return;
    }
    // A plot is painted once, from the top row of its merged cell. It also needs a canvas and a
    // calendar, since the plot code dereferences FCal.
    if (Cell.Row != 0 || !Cell.Canvas || !FCal) {
        Cell.Draw();
        return;
    }
    if (Cell.Col == 0) return drawCoverPlot(Cell);
    if (Cell.Col == a) return drawGrowthPlot(Cell);
    Cell.Draw();
}

// Both plots are painted through the one plot frame, so each sets its own captions and axis limits
// before painting. Otherwise the limits of the plot drawn before would still apply.
void TFrameCompareFarm::drawCoverPlot(TReportCellDraw& Cell) {
    Cell.Shaded = false;
    Cell.Color = clWhite;
    Cell.Frame.Bottom.Hide();
    Cell.Draw();
    TPlotFrame& plot = Plot();
    SetComparedTopCaption(plot, "Cover");
    TPlotAxis& left = plot.AxisLeft();
    left.SetCaption1("kgDM/ha");
    // Leaves a margin of a tenth at both ends: covers from 1800 to 2600 give an axis from 1620 to
    // 2860.
    left.SetMinValue(FCovMin * 0.9f);
    left.SetMaxValue(FCovMax * 1.1f);
    PaintComparedPlot(plot, Cell, *FCal, [this](TPlotFrame& frame) {
        if (!frame.Canvas()) return;
        Canvas& canvas = *frame.Canvas();
        TPlotAxis& bottom = frame.AxisBottom();
        TPlotAxis& axis = frame.AxisLeft();
        for (int i = 0; i < FarmCount(); ++i) {
            TPlan* plan = FarmPlan(i);
            if (!plan) continue;
            SetComparedPen(frame, ComparisonColor(i));
            float x = ComparedRunStart(*FCal, *plan);
            TModelPeriodSet& all = plan->ModelPeriods().AllUnits().All();
            for (int p = 0; p < all.Count(); ++p) {
                TModelPeriod& period = *all.GetPeriod(p);
                // The horizontal position counts in days. Each period starts where the one before
                // ended, so x must advance for every period.
                const float x2 = x + static_cast<float>(period.Days());
                const TPastureData& pasture = period.Data().Pasture();
                const int px1 = bottom.Position(x);
                const int py1 = axis.Position(pasture.StartCover());
                const bool dashed = ComparedDashed(*plan, period.MonthCode());
                // The first period places the pen at its start cover. Later ones first join the
                // previous finish to their own start, which shows a step if the two covers differ,
                // and then draw on to their finish.
                if (p == 0)
                    canvas.moveTo(px1, py1);
                else
                    DashedLineTo(canvas, px1, py1, dashed);
                DashedLineTo(canvas, bottom.Position(x2), axis.Position(pasture.FinishCover()),
                             dashed);
                x = x2;
            }
        }
    });
}

void TFrameCompareFarm::drawGrowthPlot(TReportCellDraw& Cell) {
    Cell.Draw();
    TPlotFrame& plot = Plot();
    SetComparedTopCaption(plot, "Net Pasture Growth");
    TPlotAxis& left = plot.AxisLeft();
    left.SetCaption1("kgDM/ha/d");
    // The axis starts at zero, unlike the cover axis, and ends a tenth above the highest growth:
    // 60 gives 66.
    left.SetMinValue(0);
    left.SetMaxValue(FPGRMax * 1.1f);
    plot.AxisRight().SetCaption1("");
    PaintComparedPlot(plot, Cell, *FCal, [this](TPlotFrame& frame) {
        if (!frame.Canvas()) return;
        Canvas& canvas = *frame.Canvas();
        TPlotAxis& bottom = frame.AxisBottom();
        TPlotAxis& axis = frame.AxisLeft();
        for (int i = 0; i < FarmCount(); ++i) {
            TPlan* plan = FarmPlan(i);
            if (!plan) continue;
            SetComparedPen(frame, ComparisonColor(i));
            float x = ComparedRunStart(*FCal, *plan);
            TModelPeriodSet& all = plan->ModelPeriods().AllUnits().All();
            for (int p = 0; p < all.Count(); ++p) {
                TModelPeriod& period = *all.GetPeriod(p);
                const float x2 = x + static_cast<float>(period.Days());
                const int y =
                    axis.Position(period.Data().Pasture().Growth().Net2().DailyPerGrazeHa());
                // Each period has one growth value. The first only places the pen at its start
                // day; later ones draw a line to their end day. With periods of 10 days from day
                // 0, the line goes from day 0 to day 20 and then to day 30.
                if (p == 0)
                    canvas.moveTo(bottom.Position(x), y);
                else
                    DashedLineTo(canvas, bottom.Position(x2), y,
                                 ComparedDashed(*plan, period.MonthCode()));
                x = x2;
            }
        }
    });
}

}  // namespace verdane
