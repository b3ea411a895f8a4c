/*
 * Checks the production table of the dairy page through its grid callbacks: which rows it builds
 * for young and old stock, what its cells show, and what clicks on the month header or on a row
 * change. A test hands a TFrameDairyProd a mob, calls Refresh after changing the plan, and then
 * asks for single cells through ProdCell, which fires the band's cell event. Month i of the
 * display calendar sits in column 2 + i. Expected numbers come from the mob's stock periods and
 * the plan's milk periods, so no farm figure is written into the tests except the milk solids they
 * enter themselves.
 */
#include "screens/20-dairy/FrameDairyProd.h"

#include "Common/MonthCode.h"
#include "Common/UndoDaily.h"
#include "DairyIntakeTestSupport.h"
#include "dairy/MilkPeriodList.h"
#include "dairy/MilkPeriodSet.h"
#include "dairy/MonthMilk.h"
#include "dairy/MonthMilkData.h"
#include "farm/Enterprise.h"
#include "herd/MobList.h"
#include "herd/StockData.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/SimpleField.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/RecordingCanvas.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using ProdTable = DairyIntakeTest;

std::vector<TProdRowType> prodRowTypes(TFrameDairyProd& view) {
    std::vector<TProdRowType> types;
    for (int i = 0; i < view.Rows().Count(); ++i) types.push_back(view.Rows().GetRow(i)->RowType());
    return types;
}

// The table band's cell of the production part, as the grid asks it on screen.
class ProdCell {
public:
    // The cell event fires once, here, so a ProdCell is a snapshot: after a Refresh or a click on
    // the view a new one has to be made. Col and Row are set after Reset so that the handler sees
    // the position asked for.
    ProdCell(TFrameDairyProd& view, int col, int row) : m_cell(&view.FairReport()) {
        RAdudIvaruv& grid = view.FairReport();
        m_cell.Reset();
        m_cell.Col = col;
        m_cell.Row = row;
        grid.GetGroups(0).Total().GetOnGetCell()(grid, m_cell);
    }
    TReportCell* operator->() { return &m_cell; }

private:
    TReportCell m_cell;
};

// Finds the first row of the given type, or -1 when the list has none, for instance rtMS in a list
// built for young stock. The index holds only until the rows are rebuilt with other contents.
int prodRowOf(TFrameDairyProd& view, TProdRowType type) {
    for (int i = 0; i < view.Rows().Count(); ++i)
        if (view.Rows().GetRow(i)->RowType() == type) return i;
    return -1;
}

// The shown number, thousands separators dropped.
double prodNumber(ProdCell& cell) {
    // std::stod stops at a comma, so "55,000" would read as 55 if the separators stayed. A blank
    // cell counts as 0, which makes a comparison with a real figure fail instead of throwing.
    std::string text = cell->Text();
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text.empty() ? 0.0 : std::stod(text);
}

TEST(ProdRowList, BuildsTheRowsOfYoungAndOldStockInOrder) {
    using T = TProdRowType;
    struct Case {
        const char* name;
        bool young;
        bool old;
        std::vector<T> types;
    };
    const Case cases[] = {
        {"young", true, false, {T::rtHdr, T::rtBWG, T::rtLwt}},
        {"old",
         false,
         true,
         {T::rtHdr, T::rtMS, T::rtActualMS, T::rtBCS, T::rtLwt, T::rtTot1, T::rtTot2}},
        {"calving into the cow model",
         true,
         true,
         {T::rtHdr, T::rtMS, T::rtActualMS, T::rtBCS, T::rtBWG, T::rtLwt, T::rtTot1, T::rtTot2}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TProdRowList rows;
        // Has to be set before Build, which picks the last two row types by it: rtTot1 and rtTot2
        // with the flag, rtNul1 and rtNul2 without. The young list has neither pair.
        rows.FShowTotal = true;
        rows.Build(each.young, each.old);
        std::vector<T> types;
        for (int i = 0; i < rows.Count(); ++i) types.push_back(rows.GetRow(i)->RowType());
        EXPECT_EQ(types, each.types);
    }
    // Without the flag the old-stock list is still seven rows long. Rows 5 and 6 only change type
    // and keep their captions, so showing the totals later moves no other row.
    TProdRowList rows;
    rows.Build(false, true);
    EXPECT_EQ(rows.GetRow(5)->RowType(), T::rtNul1);
    EXPECT_EQ(rows.GetRow(6)->RowType(), T::rtNul2);
    EXPECT_EQ(rows.GetRow(5)->GetCaption(), "Whole Farm");
    EXPECT_EQ(rows.GetRow(1)->GetCaption(), "Model MS (kg/hd/d)");
    EXPECT_EQ(rows.GetRow(2)->GetCaption(), "Actual MS (kg/hd/d)");
    EXPECT_EQ(rows.GetRow(3)->GetCaption(), "Actual/Forecast BCS");
    EXPECT_EQ(rows.GetRow(4)->GetCaption(), "Model Lwt (kg)");
    EXPECT_EQ(rows.GetRow(6)->GetCaption(), "Total kg MS");
}

TEST_F(ProdTable, AHeiferMobOutsideTheCowModelShowsLiveWeightOnly) {
    TDairy& heifers = static_cast<TDairy&>(
        *m_farm.Plan()->Enterprises().GetEnterprise(0)->Mobs().AddSpeciesItem(TSpecies::spDairy));
    ASSERT_FALSE(heifers.ZevareCountryAny());
    TFrameDairyProd view;
    // Chosen before the mob on purpose: selecting a mob outside the cow model has to drop it, and
    // the view ends in dsAll with the state choice hidden.
    view.SetLactState(TDairyState::dsLact);
    view.SetSelObject(&heifers);
    EXPECT_EQ(
        prodRowTypes(view),
        (std::vector<TProdRowType>{TProdRowType::rtHdr, TProdRowType::rtBWG, TProdRowType::rtLwt}));
    EXPECT_EQ(view.Title().PageName(), "Live Weight");
    EXPECT_FALSE(view.ShowLactState());
    EXPECT_EQ(view.LactState(), TDairyState::dsAll);
    EXPECT_EQ(view.ProdView(), TProdView::pvLwt);
    EXPECT_FALSE(view.ViewButtonsVisible());
}

TEST_F(ProdTable, ModelMilkSolidsArePerHeadForAllAndPerMilkerForMilkers) {
    struct Case {
        TDairyState state;
        bool perMilker;
    };
    for (const Case each : {Case{TDairyState::dsAll, false}, Case{TDairyState::dsLact, true}}) {
        SCOPED_TRACE(static_cast<int>(each.state));
        TFrameDairyProd view;
        view.SetSelObject(&cows());
        view.SetLactState(each.state);
        view.Refresh();
        const int row = prodRowOf(view, TProdRowType::rtMS);
        ASSERT_EQ(row, 1);
        TMonthList& months = cal().Display()->SubMonths();
        int shown = 0;
        for (int i = 0; i < months.Count(); ++i) {
            const std::int32_t code = months.GetMonth(i)->Code();
            SCOPED_TRACE(code);
            TStockPeriodSet* stock = cows().StockPeriods().AllUnits().GetMonthByCode(code, 0);
            ASSERT_NE(stock, nullptr);
            const TSimpleField& solids = stock->Data().InclOffFarm().GrossMilkSolids();
            // The same milk solids divided in two ways: by every head for dsAll, by the cows
            // milking at the time for dsLact.
            const float expected =
                each.perMilker ? solids.DailyPerCurrentMilker() : solids.DailyPerHead();
            ProdCell cell(view, 2 + i, row);
            // A grey cell is a month without a figure for this state. Since those are skipped, the
            // count after the loop demands at least seven compared months, or a table that is grey
            // throughout would pass.
            if (cell->Color == RGB(224, 224, 224)) continue;
            ++shown;
            EXPECT_EQ(cell->Decimals, 2);
            // Two decimals put the text at most 0.005 off, as when 1.234 shows as 1.23; the rest
            // is slack for float arithmetic.
            EXPECT_NEAR(prodNumber(cell), expected, 0.0051);
        }
        EXPECT_GT(shown, 6);
    }
    // With only dry cows chosen, the model row is grey and blank in each month of the display.
    TFrameDairyProd dries;
    dries.SetSelObject(&cows());
    dries.SetLactState(TDairyState::dsDry);
    dries.Refresh();
    for (int i = 0; i < cal().Display()->SubMonths().Count(); ++i) {
        ProdCell cell(dries, 2 + i, 1);
        EXPECT_EQ(cell->Color, RGB(224, 224, 224));
        EXPECT_EQ(cell->Text(), "");
    }
}

TEST_F(ProdTable, ActualMilkSolidsShowWhereTheBestDiffersFromTheModel) {
    constexpr std::int32_t October = 202010;
    TPlan& plan = *m_farm.Plan();
    TFrameDairyProd view;
    view.SetSelObject(&cows());
    const int actual = prodRowOf(view, TProdRowType::rtActualMS);
    // Two leading columns, then October as the month at index 4, which gives column 6. The
    // assertion below pins that index to the calendar.
    const int october = 2 + 4;
    ASSERT_EQ(cal().Display()->SubMonths().GetMonth(4)->Code(), October);
    EXPECT_EQ(ProdCell(view, october, actual)->Text(), "");

    // Enters an actual for October alone: 30,000 of fat and 25,000 of protein, together the 55,000
    // that the whole-farm row must show further down. The view was filled before this, so it needs
    // the Refresh.
    plan.UseActualNet().SetByMonth(October, 0, true);
    plan.ActualNetFat().SetTotalByMonth(October, 0, 30000.0f);
    plan.ActualNetProtein().SetTotalByMonth(October, 0, 25000.0f);
    view.Refresh();
    TMilkPeriodSet* milk = plan.MilkPeriods().GetMonthByCode(October, 0);
    ASSERT_NE(milk, nullptr);
    const float model = milk->Data().ModelGrossMilk().Solids().Total();
    const float best = milk->Data().BestGrossMilk().Solids().Total();
    // The model total is the divisor below, and the actual row stays blank where best and model
    // agree, so both conditions must hold before the cell is worth reading.
    ASSERT_GT(model, 0);
    ASSERT_NE(best, model);
    ProdCell modelCell(view, october, 1);
    const double ms = prodNumber(modelCell);
    ProdCell cell(view, october, actual);
    // The actual is the model figure scaled by best over model: with 50,000 modelled and 55,000
    // best, 1.50 would become 1.65. The tolerance covers two roundings, since ms is itself read
    // from a cell with two decimals.
    EXPECT_NEAR(prodNumber(cell), ms * best / model, 0.011);
    EXPECT_EQ(cell->TextColor, RGB(0, 0, 255));

    // The whole-farm rows stay blank until the model row is entered.
    const int total2 = view.Rows().Count() - 1;
    EXPECT_EQ(view.Rows().GetRow(total2)->RowType(), TProdRowType::rtNul2);
    EXPECT_EQ(ProdCell(view, october, total2)->Text(), "");
    // Row 1 is the model row. Entering it retypes the last two rows in place, so total2 still
    // points at the same line afterwards.
    view.FairReport().SelectCell(0, TBandType::btTotal, october, 1);
    EXPECT_TRUE(view.ShowTotMilk());
    ProdCell sent(view, october, total2);
    EXPECT_EQ(view.Rows().GetRow(total2)->RowType(), TProdRowType::rtTot2);
    EXPECT_NEAR(prodNumber(sent), 55000.0, 0.6);
    EXPECT_EQ(ProdCell(view, 1, total2)->Text(), "Actual");
    // Another row hides them again and turns the plot to its view.
    view.FairReport().SelectCell(0, TBandType::btTotal, october,
                                 prodRowOf(view, TProdRowType::rtBCS));
    EXPECT_FALSE(view.ShowTotMilk());
    EXPECT_EQ(view.ProdView(), TProdView::pvBCS);
}

// Records which expand icon the header asks for.
class RecordingImages : public TImageList {
public:
    Bitmap GetBitmap(int index) const override {
        asked.push_back(index);
        return Bitmap(16, 16);
    }
    // Mutable because GetBitmap is const; keeps the indices in the order they were asked for.
    mutable std::vector<int> asked;
};

TEST_F(ProdTable, AHeaderClickExpandsTheMonthIntoThreeColumnsUnderACollapseMark) {
    constexpr std::int32_t October = 202010;
    TFrameDairyProd view;
    view.SetSelObject(&cows());
    const int before = view.MaxCol();
    RAdudIvaruv& grid = view.FairReport();
    TReportCell click(&grid);
    click.Row = 0;
    click.Col = 2 + 4;
    grid.GetGroups(0).Total().GetOnClick()(grid, click);
    // The expansion is stored on the month of the run calendar, not in the view. One column
    // becomes three, hence MaxCol grows by 2 while the header cell spans all three.
    EXPECT_TRUE(cal().Run()->GetMonthByCode(October)->Expanded());
    EXPECT_EQ(view.MaxCol(), before + 2);
    ProdCell header(view, 2 + 4, 0);
    EXPECT_EQ(header->ColSpan, 3);
    EXPECT_EQ(header->Text(), "O");

    RecordingImages images;
    view.ImageListExpand = &images;
    TReportCellDraw& draw = grid.GetGroups(0).Total().Cell();
    RecordingCanvas canvas;
    for (const int span : {3, 1}) {
        draw.Reset();
        draw.Canvas = &canvas;
        draw.Row = 0;
        // Column 6 is the expanded October and column 5 the month before it, still collapsed. They
        // must ask for icon 2 and icon 3, in that order.
        draw.Col = span == 3 ? 6 : 5;
        draw.ColSpan = span;
        draw.Right = 60;
        draw.Bottom = 16;
        grid.GetGroups(0).Total().GetOnDrawCell()(grid, draw);
    }
    EXPECT_EQ(images.asked, (std::vector<int>{2, 3}));
}

}  // namespace
}  // namespace verdane::test
