/*
 * Shows a standard farm, and a plan, a block or the combined farms, in the supply/demand page and
 * compares the cells, axis, lines and painted calls with values worked out separately. The
 * expected numbers come from TSDData records that the tests fill themselves from the plan's stock
 * and model periods, so the page is checked against its source data. In most tests the path is the
 * same: build the farm, show an object, change a setting, then read cells back by column and row.
 * Unit, report group and smoothing outlive a page, so two tests build a second page to see them
 * taken up again. The last tests reach the page from outside, through the page menus and the data
 * dump.
 */
#include "screens/20-dairy/FrameSupplyDemand2.h"

#include "../22-farm/setup/SetupScreenTestSupport.h"
#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "console/DataDump.h"
#include "console/DataDumpFrame.h"
#include "controls/model/DenomSelect.h"
#include "farm/AggregatePlan.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/FarmContext.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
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
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/canvas/RecordingCanvas.h"
#include "plot/PlotFrame.h"
#include "plot/USmooth.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"
#include "shell/PageMenus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The report has the plot as group 0 and the table as group 1; the page also remembers the chosen
// group by this index.
constexpr int SDTableGroupIndex = 1;
constexpr TColor SDRed = RGB(255, 0, 0);

// Fixture with one page as a member. The page is built before the test body runs, so it exists
// before buildStandard() has filled the farm, and it has nothing to show until show() gives it an
// object.
class SupplyDemand : public SetupFarmTest {
protected:
    // Sets the object and the unit before the single Refresh(), so that both are in place when the
    // page reads its lists. The default unit of -1 gives the farm's all-units lists, as the first
    // test confirms.
    TFrameSupplyDemand2& show(TUndoObject& object, int unit = -1) {
        m_view.SetSelObject(&object);
        m_view.SetSelUnit(unit);
        m_view.Refresh();
        return m_view;
    }
    RAdudIvaruvGroup& table() { return m_view.FairReport().GetGroups(SDTableGroupIndex); }
    RAdudIvaruvGroup& plot() { return m_view.FairReport().GetGroups(0); }
    // The text a number cell shows for the value.
    std::string valueText(float value, int decimals) {
        // The expected text comes out of a report cell instead of a hand-written format, so
        // rounding and the handling of zero follow the same cell code as the table.
        TReportCell cell(&m_view.FairReport());
        cell.Reset();
        cell.Decimals = decimals;
        cell.BlankZero = true;
        cell.SetAsFloat(value);
        return cell.Text();
    }
    // Columns 1 to 10 of a record, in the table's order.
    static std::vector<float> columnsOf(const TSDData& data) {
        // The result is indexed from 0 while the table's number columns start at 1, so column c is
        // values[c - 1]. Entry 9 is column 10, supply less demand: a supply of 30 against a demand
        // of 34 gives -4. Column 11 is not included because it also needs the diet's bought share.
        const TSDSubData& s = data.Supply();
        const TSDSubData& d = data.Demand();
        return {s.Past, s.Crop, s.Supp,    s.Waste,   s.Total(),
                d.Past, d.Supp, d.Deficit, d.Total(), s.Total() - d.Total()};
    }

    TFrameSupplyDemand2 m_view;
};

// Rebuilds each month's record from the stock set's diet and the model set's feed and compares it
// cell by cell with the table, first for one denominator and then for the other, followed by the
// two total rows.
TEST_F(SupplyDemand, EveryMonthRowOfSystemTwoIsItsOwnSetsRecord) {
    buildStandard();
    show(m_farm);
    EXPECT_EQ(m_view.Title().PageName(), "Supply/Demand");
    EXPECT_EQ(m_view.HelpPage(), "supplydemand");
    EXPECT_EQ(m_view.Title().UID, 365u);
    EXPECT_TRUE(m_view.UnitAware);
    EXPECT_FALSE(m_view.Title().Combined());
    TStockPeriodList& stock = plan().StockPeriods().AllUnits();
    TModelPeriodList& model = plan().ModelPeriods().AllUnits();
    // Addresses are compared, not contents: the page has to read the plan's own lists, so a copy
    // with equal numbers would fail.
    ASSERT_EQ(m_view.StockPeriods(), &stock);
    ASSERT_EQ(m_view.ModelPeriods(), &model);
    ASSERT_EQ(m_view.LandPeriods(), &plan().LandPeriods().AllUnits());
    const TMonthList& months = display().Months();
    ASSERT_EQ(table().Data().RowCount(), months.Count());
    ASSERT_EQ(table().Data().ColCount(), 12);

    // The denominator 'T' shows whole numbers everywhere; another one decimal but in "Total".
    const struct {
        const char* denom;
        int decimals;
    } cases[] = {{"T", 0}, {"G", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.denom);
        m_view.Denom().SetAsString(c.denom);
        m_view.Refresh();
        ASSERT_EQ(m_view.DenomCode(), c.denom[0]);
        // Counts the short months so that the check after the loop can prove that the red
        // colouring was met at least once. Without it a farm that is never short would pass with
        // no red cell tested.
        int negativeMonths = 0;
        for (int row = 0; row < months.Count(); ++row) {
            const TMonth& month = *months.GetMonth(row);
            SCOPED_TRACE(month.ShortCaption());
            EXPECT_EQ(setupCellText(table().Data(), 0, row), month.ShortCaption());
            // The second argument picks the part of the month: 0 is the whole month, 1 to 3 are
            // its ten-day parts, as used in the ten-day test.
            TStockPeriodSet* stockMonth = stock.GetMonthByCode(month.Code(), 0);
            TModelPeriodSet* modelMonth = model.GetMonthByCode(month.Code(), 0);
            ASSERT_TRUE(stockMonth && modelMonth);
            const TDietField& diet = stockMonth->Data().OnFarm().All().Demand();
            TSDData expected;
            expected.SetHousing(TIntakeHousing::ihField);
            expected.Fill(diet, modelMonth->Data().Feed(), false, c.denom[0]);
            const std::vector<float> values = columnsOf(expected);
            for (int col = 1; col <= 10; ++col) {
                SCOPED_TRACE(col);
                const auto cell = askSetupCell(table().Data(), col, row);
                EXPECT_EQ(cell->Text(), valueText(values[col - 1], c.decimals));
                EXPECT_EQ(cell->Alignment, TCellAlignment::caCenterRight);
            }
            // The bought column is the demand's supplement times the diet's bought share, used as
            // it stands without dividing by 100: 4 with a share of 0.5 shows 2.
            EXPECT_EQ(setupCellText(table().Data(), 11, row),
                      valueText(expected.Demand().Supp * diet.BoughtPct(), c.decimals));
            // The comparison is strict, so a month in which supply exactly meets demand is not
            // red. Only the difference column turns red; the demand total beside it must keep its
            // colour even in a short month.
            const bool isShort = values[9] < 0.0f;
            negativeMonths += isShort ? 1 : 0;
            EXPECT_EQ(askSetupCell(table().Data(), 10, row)->TextColor == SDRed, isShort);
            EXPECT_EQ(askSetupCell(table().Data(), 9, row)->TextColor == SDRed, false);
        }
        EXPECT_GT(negativeMonths, 0);

        // "Average" is the display range's daily record, "Total" its totals without decimals.
        TStockPeriodSet& stockAll = stock.Display();
        TModelPeriodSet& modelAll = model.Display();
        const TDietField& diet = stockAll.Data().OnFarm().All().Demand();
        // The same diet and feed serve both rows; only the flag handed to Fill() differs. False
        // gives the daily figures of row 0, true the sums of row 1.
        for (const bool totals : {false, true}) {
            const int row = totals ? 1 : 0;
            EXPECT_EQ(setupCellText(table().Total(), 0, row), totals ? "Total" : "Average");
            TSDData expected;
            expected.Fill(diet, modelAll.Data().Feed(), totals, c.denom[0]);
            const std::vector<float> values = columnsOf(expected);
            for (int col = 1; col <= 10; ++col) {
                SCOPED_TRACE(col);
                // The average row follows the denominator's decimals, 0 for 'T' and 1 for 'G',
                // while the total row has none in either case.
                EXPECT_EQ(setupCellText(table().Total(), col, row),
                          valueText(values[col - 1], totals ? 0 : c.decimals));
            }
            EXPECT_EQ(setupCellText(table().Total(), 11, row), "");
            EXPECT_EQ(askSetupCell(table().Total(), 10, row)->TextColor == SDRed, values[9] < 0.0f);
        }
    }
}

// Checks the three-row header cell by cell, then how its first caption follows the unit menu and
// the denominator.
TEST_F(SupplyDemand, TheHeaderNamesItsColumnsInTheUnitAndDenominator) {
    buildStandard();
    show(m_farm);
    // The supplement label comes from the farm's context, so the expected header text is asked for
    // here and not written out. An empty label would make the comparisons below meaningless.
    const std::string plural = plan().Context()->GetLabelSupplement(true);
    ASSERT_FALSE(plural.empty());
    // Only cells that start a span are listed. Together they fill the 12 by 3 header with no
    // overlap: the top row's spans add up to 1 + 5 + 4 + 1 + 1 = 12 columns, and a cell in row 1
    // with a row span of 2 also takes its place in row 2.
    const struct {
        int row;
        int col;
        std::string text;
        int colSpan;
        int rowSpan;
    } cells[] = {
        {0, 0, "Month", 1, 3},
        {0, 1, "Supply kg DM Daily Total", 5, 1},
        {0, 6, "Demand kg DM Daily Total", 4, 1},
        {0, 10, "Difference", 1, 3},
        {0, 11, "Bought", 1, 1},
        {1, 1, "Pasture", 1, 1},
        {1, 2, "Crop", 1, 1},
        {1, 3, plural, 1, 2},
        {1, 4, "Utilisation", 1, 1},
        {1, 5, "Total", 1, 2},
        {1, 6, "Pasture", 1, 2},
        {1, 7, plural, 1, 2},
        {1, 8, "Deficit", 1, 2},
        {1, 9, "Total", 1, 2},
        {1, 11, "Supp", 1, 2},
        {2, 1, "Net Growth", 1, 1},
        {2, 2, "Adjustment", 1, 1},
        {2, 4, "Waste", 1, 1},
    };
    ASSERT_EQ(table().ColHeader().RowCount(), 3);
    for (const auto& c : cells) {
        SCOPED_TRACE(c.text);
        const auto cell = askSetupCell(table().ColHeader(), c.col, c.row);
        EXPECT_EQ(cell->Text(), c.text);
        EXPECT_EQ(cell->ColSpan, c.colSpan);
        EXPECT_EQ(cell->RowSpan, c.rowSpan);
        EXPECT_EQ(cell->Color, RGB(224, 224, 224));
    }

    // The unit menu sets the record's code, its tag into Tag1 and the button's caption.
    const struct {
        int item;
        const char* caption;
        const char* button;
        int tag;
    } units[] = {{1, "Supply kg StdDM Daily/Graze ha", "Std DM", 10},
                 {2, "Supply MJ ME Daily/Graze ha", "ME", 20},
                 {0, "Supply kg DM Daily/Graze ha", "DM", 0}};
    // No Refresh() follows this or the clicks below, so the header has to pick up the new
    // denominator and unit without one.
    m_view.Denom().SetAsString("G");
    for (const auto& u : units) {
        SCOPED_TRACE(u.caption);
        m_view.itmUnitsClick(m_view.mnuUnits().Item(u.item));
        EXPECT_EQ(m_view.Tag1, u.tag);
        EXPECT_EQ(m_view.btnUnits().Caption(), u.button);
        EXPECT_EQ(setupCellText(table().ColHeader(), 1, 0), u.caption);
        // The three items act as one choice: the clicked one is checked and the other two are not.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(m_view.mnuUnits().Item(i).Checked, i == u.item);
    }
    EXPECT_EQ(m_view.btnDenom().Caption(), "/Graze ha");
}

// The first page must be gone before the second is built, which shows that the unit and the group
// are kept outside the page objects.
TEST_F(SupplyDemand, TheUnitAndGroupOutliveThePageAndStartAsDMAndThePlot) {
    buildStandard();
    // The starting tag 3 is not one the menu stores, as its items give 0, 10 and 20. A page that
    // starts with 3 still works in DM, which is checked below through its code and its button.
    // These two lines hold only if no unit or group was chosen beforehand.
    EXPECT_EQ(LastSupplyDemandTag(), 3);
    EXPECT_EQ(LastSupplyDemandGroup(), 0);
    {
        TFrameSupplyDemand2 first;
        EXPECT_EQ(first.Tag1, 3);
        EXPECT_EQ(first.Data().Code(), TIntakeCode::icDM);
        first.SetSelObject(&m_farm);
        EXPECT_EQ(first.btnUnits().Caption(), "DM");
        first.itmUnitsClick(first.itmME());
        // Moves the report from the plot, group 0, to the table, group 1.
        first.ClickSubButton(true);
    }
    EXPECT_EQ(LastSupplyDemandTag(), 20);
    EXPECT_EQ(LastSupplyDemandGroup(), SDTableGroupIndex);
    TFrameSupplyDemand2 second;
    second.SetSelObject(&m_farm);
    EXPECT_EQ(second.Data().Code(), TIntakeCode::icME);
    EXPECT_EQ(second.FairReport().SelGroup(), SDTableGroupIndex);
}

// Narrows the display to a single short month, so that the month row, the average and the total
// all describe the same shortage.
TEST_F(SupplyDemand, AShortRangeShowsItsDifferenceRedInTheRowAndBothTotals) {
    buildStandard();
    show(m_farm);
    // The first month whose supply falls short: the display range of it alone.
    int shortRow = -1;
    // FillRow() loads the row's record into Data() and reports whether it could, so it has to come
    // first in the condition. The loop stops at the first short row because shortRow is then no
    // longer negative.
    for (int row = 0; row < m_view.RowCount() && shortRow < 0; ++row)
        if (m_view.FillRow(row) && m_view.Data().Supply().Total() < m_view.Data().Demand().Total())
            shortRow = row;
    // A value of -1 would mean that no month is short, and the index would not be valid for
    // GetMonth() below.
    ASSERT_GE(shortRow, 0);
    // The month's code is read while the list still covers the full range. Once the count is 1,
    // that month is row 0 and shortRow no longer fits the list.
    display().SetStart1Code(display().Months().GetMonth(shortRow)->Code());
    display().SetCount(1);
    m_view.Refresh();
    ASSERT_EQ(m_view.RowCount(), 1);
    EXPECT_EQ(askSetupCell(table().Data(), 10, 0)->TextColor, SDRed);
    // With one month in range both total rows share its sign: 4 short a day over 30 days is -4 in
    // the average and -120 in the total, so both are red.
    EXPECT_EQ(askSetupCell(table().Total(), 10, 0)->TextColor, SDRed);
    EXPECT_EQ(askSetupCell(table().Total(), 10, 1)->TextColor, SDRed);
    EXPECT_EQ(setupCellText(table().Data(), 10, 0).front(), '-');
}

// Checks the lines between the table's parts, its outer edges and the shading of alternate rows.
TEST_F(SupplyDemand, TheTableIsRuledGreyBetweenItsPartsAndShadedByRow) {
    buildStandard();
    show(m_farm);
    const TColor grey = RGB(128, 128, 128);
    // A grey line between two parts is carried by both cells that meet there: the right side of
    // column 0 and the left side of column 1, and likewise for 5 and 6 and for 9 and 10. Column 4
    // lies inside the supply part and has none.
    const struct {
        int col;
        bool leftGrey;
        bool rightGrey;
    } rules[] = {{0, false, true}, {1, true, false}, {4, false, false}, {5, false, true},
                 {6, true, false}, {9, false, true}, {10, true, false}};
    for (const auto& r : rules) {
        SCOPED_TRACE(r.col);
        for (RAdudIvaruvBand* band : {&table().ColHeader(), &table().Data(), &table().Total()}) {
            const auto cell = askSetupCell(*band, r.col, 0);
            // Visibility and colour are tested together, so a visible line in another colour
            // counts as not grey. That is why column 0 expects false on its left, where the data
            // row has a black edge.
            EXPECT_EQ(cell->Frame.Left.Visible && cell->Frame.Left.Color == grey, r.leftGrey);
            EXPECT_EQ(cell->Frame.Right.Visible && cell->Frame.Right.Color == grey, r.rightGrey);
        }
    }
    const auto first = askSetupCell(table().Data(), 0, 0);
    EXPECT_TRUE(first->Frame.Left.Visible);
    EXPECT_EQ(first->Frame.Left.Color, clBlack);
    const auto last = askSetupCell(table().Data(), 11, 0);
    EXPECT_TRUE(last->Frame.Right.Visible);
    EXPECT_EQ(last->Frame.Right.Width, 2);
    EXPECT_EQ(askSetupCell(table().Data(), 3, 0)->Color, clWhite);
    // Shading starts with the second row: row 0 is white and row 1 is shaded, the month caption
    // included.
    EXPECT_EQ(askSetupCell(table().Data(), 3, 1)->Color, GetRowShading(true));
    EXPECT_EQ(askSetupCell(table().Data(), 0, 1)->Color, GetRowShading(true));
    EXPECT_EQ(askSetupCell(table().Data(), 3, 1)->WideStr, "00000");
}

// Checks the row count, the shared month caption and the values when each month is split into
// three parts.
TEST_F(SupplyDemand, TenDayModeGivesThreeRowsAMonthUnderOneCaption) {
    buildStandard();
    // Set before show(), because the refresh in there is what lays out the rows.
    m_view.TenDaily = true;
    show(m_farm);
    const TMonthList& months = display().Months();
    ASSERT_EQ(m_view.RowCount(), months.Count() * 3);
    ASSERT_EQ(table().Data().RowCount(), months.Count() * 3);
    TStockPeriodList& stock = plan().StockPeriods().AllUnits();
    TModelPeriodList& model = plan().ModelPeriods().AllUnits();
    // The plot is the same either way.
    const int points = m_view.Lines().GetLine(0).Days().Count();
    // Switches the mode off and on again to compare the number of plotted days, and ends in
    // ten-day mode because the rows below depend on it.
    m_view.TenDaily = false;
    m_view.Refresh();
    EXPECT_EQ(m_view.Lines().GetLine(0).Days().Count(), points);
    m_view.TenDaily = true;
    m_view.Refresh();
    // Six rows cover two months. The quotient by 3 gives the month and the remainder plus 1 the
    // part: row 4 is month 1, part 4 % 3 + 1 = 2.
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        const TMonth& month = *months.GetMonth(row / 3);
        const auto caption = askSetupCell(table().Data(), 0, row);
        // Only the first of the three rows carries the month's name, and it spans all three. The
        // caption stays white in every row here, unlike the monthly table, where row 1 is shaded.
        EXPECT_EQ(caption->Text(), row % 3 == 0 ? month.ShortCaption() : "");
        EXPECT_EQ(caption->RowSpan, row % 3 == 0 ? 3 : 1);
        EXPECT_EQ(caption->Color, clWhite);
        TSDData expected;
        expected.Fill(
            stock.GetMonthByCode(month.Code(), row % 3 + 1)->Data().OnFarm().All().Demand(),
            model.GetMonthByCode(month.Code(), row % 3 + 1)->Data().Feed(), false, 'T');
        // The denominator has not been touched in this test, so the page's starting 'T' with whole
        // numbers is what the expected text uses.
        EXPECT_EQ(setupCellText(table().Data(), 1, row), valueText(expected.Supply().Past, 0));
        EXPECT_EQ(setupCellText(table().Data(), 9, row), valueText(expected.Demand().Total(), 0));
    }
}

// Shows a block, the plan and an enterprise in turn in the same page, so each step also proves
// that the lists of the object before it were let go.
TEST_F(SupplyDemand, EachObjectShowsItsOwnLists) {
    buildStandard();
    TPastoralBlock& block = *plan().Blocks().PastoralList().GetPastoralBlock(0);
    show(block, 0);
    // For a block, stock and model periods are the block's own lists, and only the land periods
    // are picked by unit.
    EXPECT_EQ(m_view.StockPeriods(), &block.StockPeriods());
    EXPECT_EQ(m_view.LandPeriods(), block.LandPeriods().GetByUnit(0));
    EXPECT_EQ(m_view.ModelPeriods(), &block.ModelPeriods());
    EXPECT_EQ(m_view.Context(), plan().Context());
    EXPECT_EQ(m_view.Cal(), block.Cal());
    EXPECT_FALSE(setupCellText(table().Data(), 0, 0).empty());

    show(plan(), 0);
    // For one unit of the plan, stock and land periods are that unit's, but the model periods
    // remain the list for all units.
    EXPECT_EQ(m_view.StockPeriods(), &plan().StockPeriods().GetByUnit(0));
    EXPECT_EQ(m_view.LandPeriods(), plan().LandPeriods().GetByUnit(0));
    EXPECT_EQ(m_view.ModelPeriods(), &plan().ModelPeriods().AllUnits());

    // Another object finds no lists: no rows, no numbers.
    show(*plan().Enterprises().GetEnterprise(0));
    // The plan was shown just before, so null here means that its lists were dropped. The page
    // must cope with having none: no rows, and an empty total cell instead of a number.
    EXPECT_EQ(m_view.StockPeriods(), nullptr);
    EXPECT_EQ(m_view.RowCount(), 0);
    EXPECT_EQ(setupCellText(table().Total(), 1, 0), "");
}

// Shows the root of all farms twice, once with a range the farm covers and once with a shifted
// one, and expects the footnote only the second time.
TEST(SupplyDemandOfAllFarms, ShowsTheCombinedListsAndNotesFarmsOutsideTheRange) {
    // These objects are declared ahead of the view, so they are destroyed after it and the farm
    // data outlives the page that points into it.
    ScratchSettings settings;
    PastureSettingsGuard pasture;
    const FarmDataScope scope;
    TFarmData& root = scope.root();
    TFarmGenerator().FillStandardFarm(*root.AddFarm(), 2, false, 2020);
    TFrameSupplyDemand2 view;
    // Taken before the loop, since each case overwrites the display start.
    const std::int32_t start = root.Cal().Display()->Start1Code();
    const struct {
        std::int32_t displayStart;
        int notes;
    } cases[] = {{start, 0}, {start + 100, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.displayStart);
        root.Cal().Display()->SetStart1Code(c.displayStart);
        root.Cal().Display()->SetCount(12);
        // Confirms the precondition of the case: the shifted range really leaves a farm uncovered,
        // and the original one does not.
        ASSERT_EQ(root.RangeWarning(), c.notes == 1);
        view.SetSelObject(&root);
        view.Refresh();
        EXPECT_TRUE(view.Title().Combined());
        EXPECT_EQ(view.StockPeriods(), &root.Combined().StockPeriods());
        EXPECT_EQ(view.LandPeriods(), &root.Combined().LandPeriods());
        EXPECT_EQ(view.ModelPeriods(), &root.Combined().ModelPeriods());
        EXPECT_EQ(view.Cal(), &root.Cal());
        EXPECT_EQ(view.Context(), &root.Context());
        RAdudIvaruvBand& note = view.FairReport().FootNote();
        EXPECT_EQ(note.RowCount(), c.notes);
        // The note has no row when the range is covered, so its text is only read when a row is
        // expected.
        if (c.notes > 0) {
            EXPECT_EQ(setupCellText(note, 0, 0),
                      "NB: One or more farms do not cover the whole reporting period.");
        }
    }
}

// Checks the daily points behind the three lines, then the axis limits and the legend derived from
// them.
TEST_F(SupplyDemand, TheLinesTakeEveryDayOfTheRunAndTheAxisTheirDisplayMaximum) {
    buildStandard();
    show(m_farm);
    TStockPeriodList& stock = plan().StockPeriods().AllUnits();
    TModelPeriodList& model = plan().ModelPeriods().AllUnits();
    int days = 0;
    // The stock periods' lengths add up to the number of days in the run, which each line must
    // match with one point a day. The range is the whole run, not just the display.
    for (int i = 0; i < stock.Count(); ++i) days += stock.GetPeriod(i)->Days();
    TSmoothLineList& lines = m_view.Lines();
    ASSERT_EQ(lines.Count(), 3);
    for (int l = 0; l < 3; ++l) ASSERT_EQ(lines.GetLine(l).Days().Count(), days);
    // Sample days: each is its stock period's diet against its model period's feed.
    TStockPeriod& period = *stock.GetPeriod(stock.Count() / 2);
    // Sums the days before the middle period to get the position of its first day. With four
    // periods of 10 days the middle one is number 2 and the index is 20.
    int index = 0;
    for (int i = 0; i < stock.Count() / 2; ++i) index += stock.GetPeriod(i)->Days();
    const std::int32_t day = period.StartDateInt();
    TSDData expected;
    // The model period is looked up by date and not by position, so the test does not assume that
    // both lists divide the run alike.
    expected.Fill(period.Data().OnFarm().All().Demand(), model.GetByDate(day)->Data().Feed(), false,
                  'T');
    EXPECT_EQ(lines.GetLine(0).Days().GetDay(index).DateInt, day);
    EXPECT_FLOAT_EQ(lines.GetLine(0).Days().GetDay(index).Value, expected.Demand().Total());
    EXPECT_FLOAT_EQ(lines.GetLine(1).Days().GetDay(index).Value,
                    expected.Demand().Total() - expected.Demand().Deficit);
    EXPECT_FLOAT_EQ(lines.GetLine(2).Days().GetDay(index).Value, expected.Supply().Total());
    // Kept between reads, made anew after a refresh.
    EXPECT_EQ(&m_view.Lines().GetLine(0), &lines.GetLine(0));

    TPlotFrame& frame = m_view.Plot();
    m_view.SetUpPlot(frame, false);
    const float highest = lines.GetMaxValue1(*m_view.Cal());
    EXPECT_GT(highest, 0.0f);
    // The axis leaves a tenth of headroom above the highest displayed value: 40 gives an axis up
    // to 44.
    EXPECT_FLOAT_EQ(frame.AxisLeft().MaxValue(), 1.1f * highest);
    EXPECT_EQ(frame.AxisLeft().Caption1(), "kg DM Daily Total");
    EXPECT_FLOAT_EQ(frame.AxisBottom().MaxValue(), static_cast<float>(display().Days()));

    // The legend: supply, demand, and the deficit only above 1 kg DM per grazing hectare.
    EXPECT_EQ(setupCellText(plot().Data(), 6, 1), "Supply");
    EXPECT_EQ(setupCellText(plot().Data(), 6, 2), "Demand");
    const float deficit = model.Display().Data().Feed().DeficitPastureDM().PerGrazeHa1();
    // The limit itself does not count: a deficit of exactly 1 leaves the legend's third text
    // empty.
    EXPECT_EQ(m_view.ShowDeficit(), deficit > 1.0f);
    EXPECT_EQ(setupCellText(plot().Data(), 6, 3), deficit > 1.0f ? "Deficit" : "");
    const auto cell = askSetupCell(plot().Data(), 0, 0);
    // The picture takes columns 0 to 5 over 20 rows, which leaves column 6 for the legend.
    EXPECT_EQ(cell->ColSpan, 6);
    EXPECT_EQ(cell->RowSpan, 20);
    EXPECT_EQ(askSetupCell(plot().Data(), 6, 0)->ColWidth, 1.5);
}

// Clicks the monthly interval and follows it into the stored setting, the regrouped lines and a
// newly built page.
TEST_F(SupplyDemand, TheSmoothingIsSavedAndRegroupsTheLines) {
    buildStandard();
    show(m_farm);
    // Must be counted before the click, which replaces the daily grouping.
    const int daily = m_view.Lines().GetLine(2).Output().Count();
    m_view.itmSmoothClick(m_view.itmMonthly());
    EXPECT_EQ(m_view.Smooth(), TSmoothInterval::siMonthly);
    EXPECT_EQ(VerdanePersist().GetAsInt("smoothsd"), 2);
    EXPECT_TRUE(m_view.itmMonthly().Checked);
    EXPECT_FALSE(m_view.itmDaily().Checked);
    const int monthly = m_view.Lines().GetLine(2).Output().Count();
    EXPECT_LT(monthly, daily);
    // Monthly grouping gives one point for each month of the run, not of the display range.
    EXPECT_EQ(monthly, run().Months().Count());
    // This page is given no object, so the interval and its check mark must already come from the
    // stored setting when it is built.
    TFrameSupplyDemand2 next;
    EXPECT_EQ(next.Smooth(), TSmoothInterval::siMonthly);
    EXPECT_TRUE(next.itmMonthly().Checked);
}

// Paints onto a canvas that records its calls, then picks out the series by colour to check the
// shape of the deficit band and of the lines.
TEST_F(SupplyDemand, ThePlotPaintsTheDeficitBandAndEachPeriodAsAOneDayStep) {
    buildStandard();
    show(m_farm);
    m_view.itmSmoothClick(m_view.itmMonthly());
    TPlotFrame& frame = m_view.Plot();
    // The axes have to be set before painting, because the lines are placed by axis position and
    // the checks below use the same axes.
    m_view.SetUpPlot(frame, false);
    RecordingCanvas canvas;
    PaintPlotPicture(
        frame, canvas, {0, 0, 900, 560}, {0, 0, 900, 560},
        [this, &frame](Canvas&, const TRect&) { m_view.PaintLines(frame); }, nullptr, false);
    TSmoothPeriodList& demand = m_view.Lines().GetLine(0).Output();
    TSmoothPeriodList& supply = m_view.Lines().GetLine(2).Output();
    ASSERT_GT(supply.Count(), 2);
    // The wide pen is half a millimetre in whole pixels: at 4 pixels a millimetre it is 2.
    const int width = static_cast<int>(std::lround(frame.PixelsPerMm() * 0.5f));
    int bands = 0;
    std::vector<RecordingCanvas::Call> supplyLines;
    std::vector<int> netWidths;
    for (const RecordingCanvas::Call& call : canvas.calls()) {
        // The band is recognised by its fill colour. Each piece joins two neighbouring periods, so
        // there is one fewer than there are periods, and it is drawn without an outline.
        if (call.kind == RecordingCanvas::Kind::Polygon && call.brush.Color == RGB(240, 192, 192)) {
            ++bands;
            EXPECT_EQ(call.points.size(), 6u);
            EXPECT_EQ(call.pen.Style, PenStyle::Clear);
        }
        if (call.kind != RecordingCanvas::Kind::Line) continue;
        if (call.pen.Color == RGB(46, 139, 87)) supplyLines.push_back(call);
        // Both demand lines use this colour and differ only in pen width, so the widths are
        // collected to tell them apart at the end.
        if (call.pen.Color == RGB(240, 128, 128)) netWidths.push_back(call.pen.Width);
    }
    EXPECT_EQ(bands, demand.Count() - 1);
    // A step and a joining segment a period, the first period its step only.
    ASSERT_EQ(static_cast<int>(supplyLines.size()), 2 * supply.Count() - 1);
    const std::int32_t start = m_view.Cal()->Display()->StartDateInt();
    for (int i = 0; i < supply.Count(); ++i) {
        SCOPED_TRACE(i);
        // The calls are in painting order: step 0, then a joining segment and a step for each
        // later period. So step i is at 2 * i, with period 2 at index 4 and its joining segment at
        // 3.
        const RecordingCanvas::Call& step =
            supplyLines[static_cast<std::size_t>(i == 0 ? 0 : 2 * i)];
        const float at = static_cast<float>(supply.GetPeriod(i).DateInt() - start);
        EXPECT_EQ(step.pen.Width, width);
        EXPECT_EQ(step.points[0].X, frame.AxisBottom().Position(at));
        // The level part is one day long even though the value stands for a month; the joining
        // segments cover the distance between.
        EXPECT_EQ(step.points[1].X, frame.AxisBottom().Position(at + 1.0f));
        EXPECT_EQ(step.points[0].Y, frame.AxisLeft().Position(supply.GetPeriod(i).Value()));
        EXPECT_EQ(step.points[1].Y, step.points[0].Y);
    }
    // Demand at the wide pen, demand net of the deficit at one pixel.
    EXPECT_NE(std::find(netWidths.begin(), netWidths.end(), width), netWidths.end());
    EXPECT_NE(std::find(netWidths.begin(), netWidths.end(), 1), netWidths.end());
}

// Follows the way a user reaches the page: the menu entry must be offered and enabled, and its
// caption must lead the controller to the right frame class.
TEST_F(SupplyDemand, PageMenusOfAFarmAPlanAndABlockOpenIt) {
    buildStandard();
    TPastoralBlock& block = *plan().Blocks().PastoralList().GetPastoralBlock(0);
    PageMenuFacts facts;
    facts.Pastoral = true;
    facts.UnitsShown = true;
    const struct {
        PageMenuKind kind;
        TStoreObject* object;
    } reaches[] = {{PageMenuKind::Farm, &m_farm},
                   {PageMenuKind::Plan, &plan()},
                   {PageMenuKind::Block, &block}};
    const TDisplayFrameController controller;
    for (const auto& r : reaches) {
        SCOPED_TRACE(static_cast<int>(r.kind));
        // Stays false when the caption is not in the menu at all, so an absent entry fails in the
        // same way as a hidden or disabled one.
        bool shown = false;
        for (const PageMenuEntry& entry : PageMenuEntries(r.kind, facts))
            if (entry.Caption == "Supply/Demand")
                shown = IsPageItemAdded(entry.Kind, entry.Visible, facts.DiagnosticsOn) &&
                        entry.Enabled;
        EXPECT_TRUE(shown);
        const TFrameDisplayClass* viewClass = controller.FrameByName(r.object, -1, "Supply/Demand");
        ASSERT_NE(viewClass, nullptr);
        EXPECT_EQ(viewClass->ClassName, "TFrameSupplyDemand2");
        ASSERT_TRUE(viewClass->Create);
    }
}

// A Data Dump section of no lines, for the screens a build may not have yet.
class SupplyDemandEmptyDumpFrame : public TDataDumpFrame {
public:
    void SetTenDaily(bool) override {}
    void SetSelObject(TStoreObject*) override {}
    void SetTag1(int) override {}
    // Leaves the vector as it is, so the section contributes no lines.
    void GetCSV1(std::vector<std::string>&) override {}
};

// Takes the page's section out of a full data dump and compares it with the text the page gives
// when asked directly.
TEST_F(SupplyDemand, TheDataDumpsBlockIsThePagesCommaText) {
    buildStandard();
    // Empty frames are registered only under names that are not found, so existing screens are
    // left in place. The vector keeps the registrations for the rest of the test, which the dump
    // needs when it looks the frames up.
    std::vector<std::unique_ptr<DataDumpFrameScope>> standIns;
    for (const char* name :
         {"TFrameProfitability", "TFrameDairySumm", "TFrameNetGrowth1", "TFrameMilkReport"})
        if (!FindDataDumpFrame(name))
            standIns.push_back(std::make_unique<DataDumpFrameScope>(
                name, [] { return std::make_unique<SupplyDemandEmptyDumpFrame>(); }));
    ASSERT_TRUE(FindDataDumpFrame("TFrameSupplyDemand2"));
    TDataDump dump;
    dump.FillCSV(plan());
    const std::vector<std::string>& csv = dump.CSV();
    const auto caption = std::find(csv.begin(), csv.end(), "*** SUPPLY DEMAND ***");
    ASSERT_NE(caption, csv.end());
    // The section runs from the line after its caption to the first empty line, which is itself
    // left out.
    const auto end = std::find(caption + 1, csv.end(), std::string());
    const std::vector<std::string> block(caption + 1, end);

    std::vector<std::string> page;
    {
        TFrameSupplyDemand2 screen;
        screen.SetSelObject(&plan());
        screen.GetCSV1(page);
    }
    // The dump's section lacks the lines that hold only commas and spaces, so they are removed
    // from the page's text before the comparison. An empty line goes too, since all_of is true for
    // an empty range.
    std::erase_if(page, [](const std::string& line) {
        return std::all_of(line.begin(), line.end(), [](char c) { return c == ',' || c == ' '; });
    });
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(block, page);
    // Guards against two texts that agree but hold no table: a header field must begin with this
    // text, either at the start of a line or right after a comma.
    EXPECT_NE(std::find_if(block.begin(), block.end(),
                           [](const std::string& line) {
                               return line.find("Net Growth") == 0 ||
                                      line.find(",Net Growth") != std::string::npos;
                           }),
              block.end());
}

}  // namespace
}  // namespace verdane::test
