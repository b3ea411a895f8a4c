// The summaries across farms headless on the standard farm System 2 of 2020: the farm summary's
// rows by farm count, its monthly values and indicators, the production summary's units and
// running totals, the monthly summary's stacked blocks, the summaries container and the pages'
// reach.
#include "../18-herd/HerdReportTestSupport.h"
#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "controls/model/DenomSelect.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/Blocks.h"
#include "farm/OpenFarmList.h"
#include "finance/ExpFinancialData.h"
#include "finance/FinancialParameter.h"
#include "finance/PlanFinancialData.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "grid/cFairReport.h"
#include "herd/StockData.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "indicators/ReportModule.h"
#include "model/CompoundField.h"
#include "model/SimpleField.h"
#include "model/SimpleField1.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/RecordingCanvas.h"
#include "screens/24-production/FrameCompareProduction.h"
#include "screens/24-production/FrameSummaries.h"
#include "screens/25-environment/ComparedFarms.h"
#include "screens/25-environment/FrameCompareFarm.h"
#include "screens/25-environment/FrameCompareFarmSummary1.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Builds the expected text of a cell apart from the grid code. Exactly zero gives an empty text,
// and the test comes before rounding, so 0.3 with no decimals gives "0" and not an empty text.
std::string summaryText(float value, int decimals) {
    if (value == 0) return "";
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s = text;
    // Thousands separators as the grid writes them.
    const std::size_t point = s.find('.');
    // Only the whole part is grouped, so counting starts at the point, or at the end of the text
    // when no decimals are asked for.
    int digits = static_cast<int>(point == std::string::npos ? s.size() : point);
    const int first = s[0] == '-' ? 1 : 0;
    // Goes leftwards, so that an insertion never shifts the places still to come: "1234567" gets a
    // comma at 4, then at 1, and ends as "1,234,567". Stopping above first keeps "-123" from
    // turning into "-,123".
    for (int at = digits - 3; at > first; at -= 3) s.insert(static_cast<std::size_t>(at), ",");
    return s;
}

// Draws one plot without a grid: GetPlotCell fills in the cell for row 0 of the column, then
// DrawPlotCell draws it onto a recording canvas of 500 x 320. The column picks the plot. It is a
// template because the farm and the production page are both drawn this way.
template <class Page>
RecordingCanvas drawnSummaryPlot(Page& page, int col) {
    RecordingCanvas canvas;
    TReportCellDraw cell(&page.FairReport());
    cell.Reset();
    cell.Row = 0;
    cell.Col = col;
    page.GetPlotCell(page.FairReport(), cell);
    cell.Preview = true;
    cell.Canvas = &canvas;
    cell.Left = 0;
    cell.Top = 0;
    cell.Right = 500;
    cell.Bottom = 320;
    page.DrawPlotCell(page.FairReport(), cell);
    return canvas;
}

// Counts line calls, not pixels. Farms are told apart by ComparisonColor(index), so a count above
// zero shows that this farm's line was drawn.
int summaryLines(const RecordingCanvas& canvas, TColor colour) {
    int lines = 0;
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Line && call.pen.Color == colour) ++lines;
    return lines;
}

// Takes the column before the row and reads the total band of group 0, where the summary tables
// stand. The plots and the legend are read through dataCell instead.
BandCell totalCellAt(TFrameReport& view, int col, int row) {
    return BandCell(view, 0, TBandType::btTotal, col, row);
}

// The texts the group caption of row `row` draws over a 120 x 60 box.
std::vector<std::string> drawnGroupCaption(TFrameCompareFarm& page, int row) {
    // The cell has to be filled by GetTableCell before DrawGroupCaption gets it. Empty texts are
    // dropped further down, so an expected list names just the texts that show.
    RecordingCanvas canvas;
    TReportCellDraw cell(&page.FairReport());
    cell.Reset();
    cell.Row = row;
    cell.Col = 0;
    page.GetTableCell(page.FairReport(), cell);
    cell.Canvas = &canvas;
    cell.Left = 0;
    cell.Top = 0;
    cell.Right = 120;
    cell.Bottom = 60;
    page.DrawGroupCaption(page.FairReport(), cell);
    std::vector<std::string> texts;
    for (const RecordingCanvas::Call& call : canvas.calls())
        if ((call.kind == RecordingCanvas::Kind::Text ||
             call.kind == RecordingCanvas::Kind::TextRect) &&
            !call.text.empty())
            texts.push_back(call.text);
    return texts;
}

// Starts from m_farm under m_root and lets a test add more farms. plan() and months() read m_farm
// even when the page shows the root, so expected captions come from the first farm's display
// months.
class Summaries : public HerdReportTest {
protected:
    // The start year is the one thing a caller varies: 2020 gives a farm over the same months as
    // m_farm, 2021 one shifted by a year, which brings in the range note and the blank cells.
    TFarm& addFarm(int startYear) {
        TFarm& farm = *m_root.AddFarm();
        TFarmGenerator().FillStandardFarm(farm, 2, false, startYear);
        return farm;
    }
    TPlan& plan() { return *m_farm.Plan(); }
    TMonthList& months() { return plan().Cal()->Display()->Months(); }
};

TEST(ComparedPlotSplit, HalvesRoundToEven) {
    // Each split is half of the column count less one, with a tie going to the even side: 18 gives
    // 8.5 and so 8, 30 gives 14.5 and so 14, while 19 gives 9 exactly.
    const struct {
        int columns;
        int split;
    } cases[] = {{18, 8}, {30, 14}, {10, 4}, {19, 9}, {7, 3}};
    for (const auto& c : cases) EXPECT_EQ(ComparedPlotSplit(c.columns), c.split) << c.columns;
}

TEST_F(Summaries, OneFarmShowsUnitsItsMonthsAndItsIndicators) {
    TFrameCompareFarm page;
    page.SetSelObject(&m_farm);
    EXPECT_EQ(page.Title().UID, 222u);
    EXPECT_FALSE(page.Title().Compare());
    ASSERT_EQ(page.FarmCount(), 1);
    EXPECT_EQ(page.MaxRow(), 7);
    const int m = months().Count();
    ASSERT_EQ(m, 12);
    RAdudIvaruvGroup& group = page.FairReport().GetGroups(0);
    // One farm takes 8 rows: the month header, one row each for cover, growth and demand, and from
    // row 5 the indicator part that spans three. Two columns stand before the months, so month k
    // is in column k + 2.
    EXPECT_EQ(group.Total().RowCount(), 8);
    EXPECT_EQ(group.Total().ColCount(), m + 2);
    // The plots have a column grid of their own, six wider than the months: 12 months give 18
    // columns, which hold two plots of 8 and the legend from column 16.
    EXPECT_EQ(group.Data().ColCount(), m + 6);
    EXPECT_EQ(page.FairReport().FootNote().RowCount(), 0);

    EXPECT_EQ(totalCellAt(page, 2, 0)->Text(), months().GetMonth(0)->GetShortCaption1(false));
    EXPECT_EQ(totalCellAt(page, 1, 1)->Text(), "(kg DM/ha)");
    EXPECT_EQ(totalCellAt(page, 1, 2)->Text(), "(kg DM/ha/d)");
    EXPECT_EQ(totalCellAt(page, 1, 3)->Text(), "(kg DM/ha/d)");
    EXPECT_EQ(totalCellAt(page, 0, 1)->Text(), "Cover");
    // With one farm the unit has column 1 to itself, so the caption draws its name alone. With two
    // farms the unit moves into the caption.
    EXPECT_EQ(drawnGroupCaption(page, 3), std::vector<std::string>{"Demand"});
    EXPECT_EQ(totalCellAt(page, 0, 5)->Text(), "KPIs");
    EXPECT_EQ(totalCellAt(page, 0, 5)->RowSpan, 3);
    EXPECT_EQ(totalCellAt(page, 1, 7)->Text(), m_farm.Name());

    // The monthly rows read the whole-farm sets of each display month.
    TModelPeriodListSet& model = plan().ModelPeriods();
    for (int k = 0; k < m; ++k) {
        SCOPED_TRACE(k);
        // Looked up by the month's code and not by the position k, so the check does not rely on
        // the plan's sets starting at the first display month.
        TModelPeriodSet* set = model.AllUnits().GetMonthByCode(months().GetMonth(k)->Code(), 0);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(totalCellAt(page, k + 2, 1)->Text(),
                  summaryText(set->Data().Pasture().FinishCover(), 0));
        EXPECT_EQ(totalCellAt(page, k + 2, 2)->Text(),
                  summaryText(set->Data().Pasture().Growth().Net2().DailyPerGrazeHa(), 1));
        EXPECT_FALSE(totalCellAt(page, k + 2, 3)->Text().empty());
    }

    // Milk solids are the months' net model solids; the score is the last month's closing one.
    float solids = 0;
    // Summed as float because EXPECT_FLOAT_EQ below allows a difference of just four units in the
    // last place. A month without a milk set adds nothing.
    for (int k = 0; k < m; ++k)
        if (TMilkPeriodSet* milk =
                plan().MilkPeriods().GetMonthByCode(months().GetMonth(k)->Code(), 0))
            solids += milk->Data().ModelNetMilk().Solids().Total();
    const TFrameCompareFarm::TIndicators kpi = page.Indicators(0);
    EXPECT_FLOAT_EQ(kpi.MilkSolids, solids);
    EXPECT_GT(kpi.MilkSolids, 0);
    ASSERT_TRUE(kpi.HasPerCow);
    EXPECT_GT(kpi.MilkSolidsPerCow, 0);
    EXPECT_GT(kpi.BCS, 0);
    EXPECT_TRUE(kpi.HasArea);
    // The cells must show the figures that Indicators(0) returns, the solids without decimals and
    // the score with two. The solids cell spans two columns, so in this row a column does not
    // stand for a month.
    EXPECT_EQ(totalCellAt(page, 2, 7)->Text(), summaryText(kpi.MilkSolids, 0));
    EXPECT_EQ(totalCellAt(page, 8, 7)->Text(), summaryText(kpi.BCS, 2));
    EXPECT_EQ(totalCellAt(page, 2, 7)->ColSpan, 2);

    // Both plots draw the farm's line; the legend names it.
    EXPECT_GT(summaryLines(drawnSummaryPlot(page, 0), ComparisonColor(0)), 0);
    EXPECT_GT(summaryLines(drawnSummaryPlot(page, 8), ComparisonColor(0)), 0);
    EXPECT_EQ(dataCell(page, 16, 1)->Text(), m_farm.Name());
    EXPECT_EQ(dataCell(page, 0, 0)->ColSpan, 8);
}

TEST_F(Summaries, TheFarmCountSetsTheRowsAndTwoFarmsTheirDifference) {
    addFarm(2021);
    TFrameCompareFarm page;
    page.SetSelObject(&m_root);
    EXPECT_TRUE(page.Title().Compare());
    ASSERT_EQ(page.FarmCount(), 2);
    // A farm takes four rows, three monthly ones and one of indicators, on top of four fixed ones.
    // Two farms also get a difference row: 4 + 4 * 2 + 1 = 13 rows, with 12 as the last index.
    EXPECT_EQ(page.MaxRow(), 12);
    EXPECT_EQ(page.FairReport().GetGroups(0).Total().RowCount(), 13);
    // The second farm starts a year later: the range note shows.
    EXPECT_EQ(page.FairReport().FootNote().RowCount(), 1);
    // The farms alternate within a block: row 1 is the first farm's cover, row 2 the second's, and
    // growth starts at row 3. Column 1 now holds the farm's caption.
    EXPECT_EQ(totalCellAt(page, 1, 2)->Text(), page.FarmCaption(1));
    EXPECT_TRUE(totalCellAt(page, 3, 2)->Italic);
    EXPECT_FALSE(totalCellAt(page, 3, 1)->Italic);
    EXPECT_EQ(totalCellAt(page, 1, 12)->Text(), "Difference");
    EXPECT_EQ(drawnGroupCaption(page, 3),
              (std::vector<std::string>{"Net Pasture Growth", "(kg DM/ha/d)"}));
    // The root shows the later farm's season: the first farm's months lie outside its run.
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(totalCellAt(page, k + 2, 1)->Text(), "");
        EXPECT_FALSE(totalCellAt(page, k + 2, 2)->Text().empty());
    }
    // With all its monthly cells blank, the first farm has no per-cow figures either.
    EXPECT_FALSE(page.Indicators(0).HasPerCow);

    // Aligned, the later farm is read a year on: both farms have every month.
    m_root.SetAlignYears(true);
    // Refresh brings the changed root setting into the page before its cells are read. The header
    // then uses the caption form of GetShortCaption1(true).
    page.Refresh();
    EXPECT_TRUE(page.YearsAligned());
    EXPECT_EQ(totalCellAt(page, 2, 0)->Text(), months().GetMonth(0)->GetShortCaption1(true));
    EXPECT_FALSE(totalCellAt(page, 2, 1)->Text().empty());
    EXPECT_EQ(page.FairReport().FootNote().RowCount(), 0);
    const TFrameCompareFarm::TIndicators first = page.Indicators(0);
    const TFrameCompareFarm::TIndicators second = page.Indicators(1);
    ASSERT_TRUE(first.HasPerCow && second.HasPerCow);
    // The difference is the second farm less the first and is rounded after the subtraction: 400.6
    // less 380.4 shows "20", where the rounded figures 401 and 380 would give 21.
    EXPECT_EQ(totalCellAt(page, 6, 12)->Text(),
              summaryText(second.MilkSolidsPerCow - first.MilkSolidsPerCow, 0));
    EXPECT_EQ(totalCellAt(page, 10, 12)->Text(), summaryText(second.Profit - first.Profit, 0));
    const RecordingCanvas cover = drawnSummaryPlot(page, 0);
    EXPECT_GT(summaryLines(cover, ComparisonColor(0)), 0);
    EXPECT_GT(summaryLines(cover, ComparisonColor(1)), 0);

    // A third farm takes the difference row away: 4 + 4 * 3 = 16 rows, so index 15 is the last and
    // belongs to the third farm.
    addFarm(2020);
    page.Refresh();
    EXPECT_EQ(page.FarmCount(), 3);
    EXPECT_EQ(page.MaxRow(), 15);
    EXPECT_EQ(totalCellAt(page, 1, 15)->Text(), page.FarmCaption(2));
}

TEST_F(Summaries, ProductionUnitsFollowTheDenominatorAndTotalsNeverFall) {
    TFrameCompareProduction page;
    page.SetSelObject(&m_farm);
    EXPECT_EQ(page.Title().UID, 230u);
    EXPECT_EQ(page.Denom().SelCode(), u'F');
    // The page opened with the code F. After the switch to G and a Refresh, the button and both
    // milk units must name the new area, while the score's unit has none.
    page.Denom().SetAsString("G");
    page.Refresh();
    EXPECT_EQ(page.btnDenom().Caption(), "/Graze ha");
    EXPECT_EQ(totalCellAt(page, 1, 1)->Text(), "(kg MS/Graze ha/d)");
    EXPECT_EQ(totalCellAt(page, 1, 2)->Text(), "(kg MS/Graze ha - accumulated)");
    EXPECT_EQ(totalCellAt(page, 1, 3)->Text(), "(BCS - end of month)");
    EXPECT_EQ(page.FairReport().GetGroups(0).Total().RowCount(), 4);
    EXPECT_EQ(page.FairReport().FootNote().RowCount(), 1);

    double previous = 0;
    for (int k = 0; k < months().Count(); ++k) {
        SCOPED_TRACE(k);
        // Row 2 holds the running total up to month k. A month without milk would repeat the
        // total, so the check asks for no less instead of more.
        const double total = totalCellAt(page, k + 2, 2)->AsFloat();
        EXPECT_GE(total, previous);
        previous = total;
        TStockPeriodSet* stock =
            plan().StockPeriods().AllUnits().GetMonthByCode(months().GetMonth(k)->Code(), 0);
        ASSERT_NE(stock, nullptr);
        // The score is the one at the finish of the month's last period, not a mean over the
        // month.
        const float score = stock->Last()->Data().OnFarm().BCS().Finish().DailyPerZevare();
        EXPECT_EQ(totalCellAt(page, k + 2, 3)->Text(), summaryText(score, 1));
    }
    // A row of zeros would pass the loop above, so the last total must also be above zero. The
    // plot's maximum is then compared with one unit of slack.
    EXPECT_GT(previous, 0);
    EXPECT_GE(page.MSCumMax(), previous - 1);
    EXPECT_GT(page.BCSMax(), page.BCSMin());
    EXPECT_GT(summaryLines(drawnSummaryPlot(page, 0), ComparisonColor(0)), 0);
    EXPECT_GT(summaryLines(drawnSummaryPlot(page, 9), ComparisonColor(0)), 0);

    std::string asked;
    // The handler keeps the help topic, so that the click on the note can be checked by its text.
    // It holds asked by reference, which therefore has to outlive the click.
    page.OnHelp = [&asked](TFrameDisplay&, const std::string& help) { asked = help; };
    TReportCellID note(&page.FairReport());
    note.Row = 0;
    page.AreaNoteClick(page.FairReport(), note);
    EXPECT_EQ(asked, "area");
}

TEST_F(Summaries, TheMonthlySummaryStacksItsBlocks) {
    addFarm(2020);
    TFrameCompareFarmSummary1 page;
    page.SetSelObject(&m_root);
    EXPECT_EQ(page.Title().UID, 224u);
    // Eight leading columns, then two for each of the twelve months, make 32. The first month
    // starts at column 8.
    EXPECT_EQ(page.MaxCol() + 1, 2 * 12 + 8);
    // A block is a title row and then each of its lines once per farm: two lines for two farms
    // give 5 rows, ten lines give 21.
    EXPECT_EQ(page.Block(0).RowCount(), 1 + 2 * 2);
    EXPECT_EQ(page.Block(3).RowCount(), 1 + 2 * 2);
    EXPECT_EQ(page.Block(1).RowCount(), 1 + 10 * 2);
    int rows = 0;
    for (int i = 0; i < TFrameCompareFarmSummary1::BlockCount; ++i) {
        // A block must start where the rows before it end: block 0 at 0, block 1 at 5, block 2 at
        // 5 + 21 = 26. A gap or an overlap shows up here as a wrong Y1.
        EXPECT_EQ(page.Block(i).Y1, rows) << i;
        rows += page.Block(i).RowCount();
    }
    EXPECT_EQ(page.MaxRow() + 1, rows);
    EXPECT_EQ(page.FairReport().GetGroups(0).Data().RowCount(), rows);
    EXPECT_EQ(dataCell(page, 0, 0)->Text(), "Land");
    EXPECT_EQ(dataCell(page, 0, page.Block(1).Y1)->Text(), "Stock Numbers");
    EXPECT_EQ(dataCell(page, 0, page.Block(7).Y1)->Text(), "Milk Solids");
    // The table's last row and column are shadowed.
    EXPECT_EQ(dataCell(page, 0, page.MaxRow())->Frame.Bottom.Width, 2);
    EXPECT_EQ(dataCell(page, page.MaxCol(), 1)->Frame.Right.Width, 2);
}

TEST_F(Summaries, TheContainerHoldsBothSummariesAndThePagesOpenTheirScreens) {
    TFrameSummaries container;
    // Asserted, because the calls below index buttons and frames 0 and 1.
    ASSERT_EQ(container.Count(), 2);
    EXPECT_EQ(container.GetButton(0).Caption(), "Farm");
    EXPECT_EQ(container.GetButton(1).Caption(), "Production");
    EXPECT_EQ(&container.GetFrame(0).ClassType(), &TFrameCompareFarm::Class());
    EXPECT_EQ(&container.GetFrame(1).ClassType(), &TFrameCompareProduction::Class());

    // The name must lead to the farm summary with and without the trailing space; the menu's own
    // caption, "Farm Summary ", has one.
    const struct {
        const char* page;
        TStoreObject* object;
        const TFrameDisplayClass* opens;
    } cases[] = {
        {"farm summary", &m_root, &TFrameCompareFarm::Class()},
        {"farm summary ", &m_farm, &TFrameCompareFarm::Class()},
        {"production summary", &m_farm, &TFrameCompareProduction::Class()},
        {"summaries", &m_farm, &TFrameSummaries::Class()},
        {"monthly summary", &m_root, &TFrameCompareFarmSummary1::Class()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDisplayFrameController().FrameByName(c.object, -1, c.page), c.opens) << c.page;
}

TEST_F(Summaries, ProfitAndMilkSolidsPerCowAreSummedByMonth) {
    TFrameCompareFarm page;
    page.SetSelObject(&m_farm);
    // Works out the indicators again from the plan's monthly sets, so that the page is checked
    // against its sources and not against its own cells.
    double profit = 0;
    float maxMilked = 0;
    float solids = 0;
    for (int k = 0; k < months().Count(); ++k) {
        const std::int32_t code = months().GetMonth(k)->Code();
        if (TMilkPeriodSet* milk = plan().MilkPeriods().GetMonthByCode(code, 0)) {
            solids += milk->Data().ModelNetMilk().Solids().Total();
            // Nested under the milk set, so a month without one cannot raise the maximum. The
            // divisor is the highest number milked in a month, not the mean: 120,000 kg with 250,
            // 300 and 280 cows gives 400 per cow.
            if (TStockPeriodSet* stock = plan().StockPeriods().AllUnits().GetMonthByCode(code, 0))
                maxMilked = std::max(maxMilked, stock->MaxNumMilked());
        }
        TPlanFinancialPeriodSet* money = plan().FinancialPeriods().GetMonthByCode(code, 0);
        // The lookup can return null, so this must come before Data(). A month whose set is empty
        // is left out as well.
        if (!money || !money->Any()) continue;
        const TPlanFinancialData& data = money->Data();
        // Revenue less operating expenses, interest and lease: 900 less 600, 100 and 50 leaves 150
        // for the month.
        profit += data.Revenue().GetDollarsByShare(TSharePart::shTot) -
                  data.Expenses().TotOperating().GetDollarsByShare(TSharePart::shTot) -
                  data.Expenses().Interest().GetDollarsByShare(TSharePart::shTot) -
                  data.Expenses().Lease().GetDollarsByShare(TSharePart::shTot);
    }
    const TFrameCompareFarm::TIndicators kpi = page.Indicators(0);
    // Guards the division on the next line.
    ASSERT_GT(maxMilked, 0);
    EXPECT_FLOAT_EQ(kpi.MilkSolidsPerCow, solids / maxMilked);
    // Money is compared within 1.0, and within 0.1 per hectare, as the two sums need not round
    // alike. Ruling out zero keeps a plan without any money from passing.
    EXPECT_NEAR(kpi.Profit, profit, 1.0);
    EXPECT_NE(kpi.Profit, 0);
    EXPECT_NEAR(kpi.ProfitPerHa, profit / plan().Blocks().GetAreaFarm(-1), 0.1);
}

TEST_F(Summaries, TheDisplayLengthSetsThePlotColumnsAndTheHeaderCaptions) {
    // The columns are the months plus 6. Thirteen months is the first length past a year: the
    // header changes to initials, and the odd 19 columns split at 9, which leaves one column for
    // the legend instead of two.
    const struct {
        int months;
        int columns;
        int split;
        bool initials;
    } cases[] = {{12, 18, 8, false}, {13, 19, 9, true}, {24, 30, 14, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.months);
        // Set before the page is made, so each pass builds a new page on the length it is to show.
        m_farm.FarmCal()->Display()->SetCount(c.months);
        TFrameCompareFarm page;
        page.SetSelObject(&m_farm);
        ASSERT_EQ(months().Count(), c.months);
        EXPECT_EQ(page.FairReport().GetGroups(0).Data().ColCount(), c.columns);
        EXPECT_EQ(dataCell(page, 0, 0)->ColSpan, c.split);
        // Both plots are equally wide and the legend takes what is left, from column 16, 18 or 28.
        EXPECT_EQ(dataCell(page, c.split, 0)->ColSpan, c.split);
        EXPECT_EQ(dataCell(page, 2 * c.split, 1)->Text(), m_farm.Name());
        EXPECT_EQ(totalCellAt(page, 2, 0)->Text(),
                  c.initials ? months().GetMonth(0)->Initial()
                             : months().GetMonth(0)->GetShortCaption1(false));
    }
}

TEST_F(Summaries, WithoutAFarmOnlyTheMonthHeaderRowIsLeft) {
    // The farm stays under the root and is just left out of the reports, so the pages meet a root
    // that has a farm but nothing to show.
    m_farm.SetIncludeInReports(false);
    TFrameCompareFarm farm;
    farm.SetSelObject(&m_root);
    EXPECT_EQ(farm.FarmCount(), 0);
    EXPECT_EQ(farm.FairReport().GetGroups(0).Total().RowCount(), 1);
    TFrameCompareProduction production;
    production.SetSelObject(&m_root);
    EXPECT_EQ(production.FairReport().GetGroups(0).Total().RowCount(), 1);
    // The plots must still draw when there is no farm. The braced list keeps both canvases alive
    // for the whole loop.
    for (const RecordingCanvas& canvas :
         {drawnSummaryPlot(farm, 0), drawnSummaryPlot(production, 0)})
        for (const RecordingCanvas::Call& call : canvas.calls())
            EXPECT_FALSE(call.kind == RecordingCanvas::Kind::Line &&
                         call.pen.Color == ComparisonColor(0));
    // The monthly summary serves the root only: on a farm its grid is empty.
    TFrameCompareFarmSummary1 monthly;
    monthly.SetSelObject(&m_farm);
    EXPECT_EQ(monthly.FairReport().GetGroups(0).Data().RowCount(), 0);
}

TEST_F(Summaries, TheMonthlySummaryAlignsItsTitlesAndFramesItsBlocks) {
    addFarm(2021);
    TFrameCompareFarmSummary1 page;
    page.SetSelObject(&m_root);
    // The root shows the later season: the first farm's cells are blank and the note shows.
    EXPECT_EQ(page.FairReport().FootNote().RowCount(), 1);
    const int land = page.Block(0).Y1;
    // Below the title row, land + 1 is the first farm and land + 2 the second, both read in the
    // first month's column.
    EXPECT_EQ(dataCell(page, 8, land + 1)->Text(), "");
    EXPECT_FALSE(dataCell(page, 8, land + 2)->Text().empty());

    m_root.SetAlignYears(true);
    page.Refresh();
    EXPECT_EQ(page.FairReport().FootNote().RowCount(), 0);
    // Each block repeats the month captions in its own title row, so they are checked at every Y1
    // and not just at the top of the table.
    for (int i = 0; i < TFrameCompareFarmSummary1::BlockCount; ++i)
        EXPECT_EQ(dataCell(page, 8, page.Block(i).Y1)->Text(),
                  months().GetMonth(0)->GetShortCaption1(true))
            << i;
    // The row under the land block shows its top side, facing the block.
    TReportModule& block = page.Block(0);
    // The row after Y2 already belongs to the next block, yet the land block has to recognise it
    // as its neighbour.
    ASSERT_TRUE(block.GetJustBelow(0, block.Y2() + 1));
    EXPECT_TRUE(dataCell(page, 0, block.Y2() + 1)->Frame.Top.Visible);
}

TEST_F(Summaries, TheContainerReopensOnTheTabLastChosen) {
    {
        // The inner scope destroys this container before the stored index is read, so the choice
        // has to last in the persisted settings and not in the object.
        TFrameSummaries container;
        container.SetSelObject(&m_farm);
        container.TabButtonClick(container.GetButton(1));
        EXPECT_EQ(container.SelIndex(), 1);
    }
    EXPECT_EQ(VerdanePersist().GetAsInt("summariesindex"), 1);
    TFrameSummaries reopened;
    reopened.SetSelObject(&m_farm);
    // The frame is checked along with the index, because a restored index alone would not show
    // that the matching page is the selected one.
    EXPECT_EQ(reopened.SelIndex(), 1);
    EXPECT_EQ(reopened.SelectedFrame(), &reopened.GetFrame(1));
}

// The class the page entry of the menu opens for the object; null when the menu has none.
const TFrameDisplayClass* summaryOpened(PageMenuKind kind, const std::string& caption,
                                        TStoreObject& object, bool reportContainers) {
    // Facts other than ReportContainers keep their defaults.
    PageMenuFacts facts;
    facts.ReportContainers = reportContainers;
    // The caption has to match exactly, trailing space included. An entry that would not be added
    // is passed over and the search goes on, so a later entry with the same caption can still be
    // found.
    for (const PageMenuEntry& entry : PageMenuEntries(kind, facts)) {
        if (entry.Caption != caption) continue;
        if (!IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn)) continue;
        // Looks the page up by the entry's own caption, so one call covers both the menu and the
        // name lookup.
        return TDisplayFrameController().FrameByName(&object, -1, entry.Caption);
    }
    return nullptr;
}

TEST_F(Summaries, ThePageMenusReachTheSummaries) {
    // The farm menu is asked for the container page with ReportContainers on and for the single
    // pages with it off. Each row expects a class, so a null from summaryOpened fails too.
    const struct {
        PageMenuKind kind;
        const char* caption;
        TStoreObject* object;
        bool containers;
        const TFrameDisplayClass* opens;
    } cases[] = {
        {PageMenuKind::AllFarms, "Farm Summary ", &m_root, false, &TFrameCompareFarm::Class()},
        {PageMenuKind::AllFarms, "Production Summary", &m_root, false,
         &TFrameCompareProduction::Class()},
        {PageMenuKind::AllFarms, "Monthly Summary", &m_root, false,
         &TFrameCompareFarmSummary1::Class()},
        {PageMenuKind::Farm, "Summaries", &m_farm, true, &TFrameSummaries::Class()},
        {PageMenuKind::Farm, "Farm Summary ", &m_farm, false, &TFrameCompareFarm::Class()},
        {PageMenuKind::Farm, "Production Summary", &m_farm, false,
         &TFrameCompareProduction::Class()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(summaryOpened(c.kind, c.caption, *c.object, c.containers), c.opens)
            << c.caption << (c.containers ? " (containers)" : "");
}

}  // namespace
}  // namespace verdane::test
