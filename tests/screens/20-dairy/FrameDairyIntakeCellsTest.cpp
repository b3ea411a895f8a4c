/*
 * Checks what the cells of the dairy intake table show: values, decimals, colours, spans,
 * warnings, and the rows of the wedge variant. The tests prepare the herd, its feeds and the
 * calendar in the model, open a view on the mob and read the cells back. Columns 0 to 3 hold
 * captions, and the months or thirds follow from column 4. Selecting a feed's row brings up its
 * purchase and stock rows at the end of the table. A view that is already open is refreshed after
 * a change to the model or the lactation state.
 */
#include "Common/MonthCode.h"
#include "DairyIntakeTestSupport.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Enterprise.h"
#include "herd/MobList.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/WedgeMob.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"
#include "screens/20-dairy/FrameDairyIntake.h"
#include "shell/WarningPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace verdane::test {
namespace {

using IntakeCells = DairyIntakeTest;

// A blank cell counts as zero. The reading stops at the first character that isn't part of a
// number, so this suits small figures without a thousands separator.
double cellNumber(TReportCell& cell) {
    return cell.Text().empty() ? 0.0 : std::stod(cell.Text());
}

// The source of a value depends on the month. In cow-model months it is the mob's intake for the
// chosen state, otherwise the stock results for the mob as a whole, whichever state is chosen.
TEST_F(IntakeCells, PastureAndTotalCellsShowTheModelsOwnValuesForTheState) {
    for (const TDairyState state : {TDairyState::dsAll, TDairyState::dsLact, TDairyState::dsDry}) {
        SCOPED_TRACE(static_cast<int>(state));
        TFrameDairyIntake view;
        view.SetSelObject(&cows());
        view.SetLactState(state);
        view.Refresh();
        const int pasture = rowOfType(view, TIntakeRowType::irtPasture);
        const int total = rowOfType(view, TIntakeRowType::irtTotal);
        // No month is expanded here, so each entry is a whole month and sub code 0 fits. The table
        // column is the index plus the four caption columns.
        TMonthList& months = cal().Display()->SubMonths();
        int shown = 0;
        for (int i = 0; i < months.Count(); ++i) {
            const std::int32_t code = months.GetMonth(i)->Code();
            SCOPED_TRACE(code);
            TStockPeriodSet* stock = cows().StockPeriods().AllUnits().GetMonthByCode(code, 0);
            ASSERT_NE(stock, nullptr);
            TStockLact& all = stock->Data().InclOffFarm().All();
            const bool cowModel = cows().GetZevareCountry(code, false);
            const float removed = cowModel ? cows().Intake().Past().GetDMRemoved(state, code, 0)
                                           : all.Demand().Pasture().Removed().DM().DailyPerHead();
            IntakeCell pastureCell = tableCell(view, 4 + i, pasture);
            IntakeCell totalCell = tableCell(view, 4 + i, total);
            // A month is skipped only when both cells are blank. If just one is blank it is
            // compared as zero, so a value lost from one row still fails.
            if (pastureCell->Text().empty() && totalCell->Text().empty()) continue;
            ++shown;
            // One decimal rounds by up to 0.05; the rest of the tolerance is for float error.
            EXPECT_NEAR(cellNumber(*pastureCell), removed, 0.051);
            EXPECT_EQ(pastureCell->Decimals, 1);
            if (!cowModel) {
                EXPECT_NEAR(cellNumber(*totalCell),
                            all.Demand().Total().Eaten().DM().DailyPerHead(), 0.051);
            } else {
                // The day-weighted mean of the thirds' diets.
                float sum = 0;
                float days = 0;
                for (int third = 1; third <= 3; ++third) {
                    // The first two thirds have ten days each and the last takes the remainder.
                    // With 31 days it runs from the 21st to the 31st, 11 days; February with 28
                    // days leaves 8. A plain mean of the thirds would be wrong for such months.
                    const float d = third < 3
                                        ? 10.0f
                                        : static_cast<float>(SubMonthEndDateInt(code, 3) -
                                                             SubMonthStartDateInt(code, 3) + 1);
                    sum += cows().Intake().Diet().GetDMEaten(state, code, third) * d;
                    days += d;
                }
                EXPECT_NEAR(cellNumber(*totalCell), sum / days, 0.051);
            }
        }
        // Each state must have shown at least one month, or the loop has compared nothing.
        EXPECT_GT(shown, 0);
    }
}

TEST_F(IntakeCells, OpeningStockTakesDecimalsByItsSize) {
    TFeed* feed = nullptr;
    // Takes the first feed that can be bought and isn't milk, so the test doesn't depend on a feed
    // name.
    for (int i = 0; i < m_farm.Feeds().Count() && feed == nullptr; ++i)
        if (m_farm.Feeds().GetFeed(i)->CanBuy() && !m_farm.Feeds().GetFeed(i)->IsMilk())
            feed = m_farm.Feeds().GetFeed(i);
    ASSERT_NE(feed, nullptr);
    // A line that feeds nothing has no row of its own. Marking it as newly added gives it one,
    // which the selection below needs.
    cows().Intake().Feeds().FindOrCreateByType(feed)->SetNewlyAdded(true);
    TSupplement* supp = m_farm.Plan()->Supps().FindOrCreateByFeed(*feed);
    TFrameDairyIntake view;
    view.SetSelObject(&cows());
    selectRow(view, rowOfFeed(view, *feed));
    // The stock row is the last one while a feed is selected, and the row type confirms it before
    // its cells are read.
    const int stock = view.Rows().Count() - 1;
    ASSERT_EQ(view.Rows().GetRow(stock)->RowType, TIntakeRowType::irtInventory);
    struct Case {
        float open;
        const char* text;
    };
    // The decimals shrink as the number grows, which keeps three digits in each case: 5.123 shows
    // two, 51.23 one, and 512.3 none.
    for (const Case& each : {Case{5.123f, "5.12"}, Case{51.23f, "51.2"}, Case{512.3f, "512"}}) {
        SCOPED_TRACE(each.text);
        supp->SetOpenOnHand(each.open);
        view.Refresh();
        IntakeCell open = tableCell(view, 2, stock);
        EXPECT_EQ(open->Text(), each.text);
        // The display range starts at the run's first month.
        EXPECT_EQ(open->State(), TCellState::csEditable);
        EXPECT_EQ(open->Color, clWhite);
    }
    // Once the display starts a month after the run, the opening figure is no longer the run's own
    // stock. The cell can then be selected but not edited, and its colour changes.
    cal().Display()->SetStart1Code(NextMonthCode(cal().Run()->Start1Code()));
    view.Refresh();
    IntakeCell later = tableCell(view, 2, stock);
    EXPECT_EQ(later->State(), TCellState::csSelectable);
    EXPECT_EQ(later->Color, RGB(255, 255, 224));
}

TEST_F(IntakeCells, ANegativeClosingStockIsRedAndAnExpandedMonthsStockSpansItsThirds) {
    TFeed* feed = &addFeed("Barley grain", TFeedClass::fcBought);
    TDairyFeed* line = cows().Intake().Feeds().FindOrCreateByType(feed);
    // Checking is switched off before the feeding is entered. Nothing is bought for the barley, so
    // its stock can run below zero in the months that follow.
    cows().Intake().SetCheckInventory(false);
    TMonthList& months = cal().Display()->Months();
    for (int i = 0; i < months.Count(); ++i)
        line->GetByState(TDairyState::dsAll)->SetDMRemoved(months.GetMonth(i)->Code(), 0, 2.0f);
    // Expanding one month puts three entries in SubMonths where Months has one. The view is
    // created afterwards and so starts with the thirds.
    const std::int32_t expanded = months.GetMonth(2)->Code();
    cal().SetExpanded(expanded, true);

    TFrameDairyIntake view;
    view.SetSelObject(&cows());
    const int row = rowOfFeed(view, *feed);
    ASSERT_GE(row, 0);
    selectRow(view, row);
    const int stock = view.Rows().Count() - 1;
    ASSERT_EQ(view.Rows().GetRow(stock)->RowType, TIntakeRowType::irtInventory);
    int negative = 0;
    TMonthList& parts = cal().Display()->SubMonths();
    for (int i = 0; i < parts.Count(); ++i) {
        IntakeCell cell = tableCell(view, 4 + i, stock);
        // Stock is kept for the whole month, so the first third's cell covers all three columns.
        // The cells of the second and third keep a span of 1.
        if (parts.GetMonth(i)->Code() == expanded && parts.GetMonth(i)->SubCode() == 1)
            EXPECT_EQ(cell->ColSpan, 3);
        else
            EXPECT_EQ(cell->ColSpan, 1);
        if (cell->Text().empty() || cellNumber(*cell) >= 0) continue;
        ++negative;
        EXPECT_EQ(cell->TextColor, RGB(255, 0, 0));
    }
    EXPECT_GT(negative, 0);
    // Header cells span the expanded month too; the purchase row likewise.
    for (int i = 0; i < parts.Count(); ++i) {
        // The span sits on the first third, so only that column is looked at. Row 0 is the header,
        // and the purchase row comes just before the stock row.
        if (parts.GetMonth(i)->Code() != expanded || parts.GetMonth(i)->SubCode() != 1) continue;
        EXPECT_EQ(tableCell(view, 4 + i, 0)->ColSpan, 3);
        EXPECT_EQ(tableCell(view, 4 + i, stock - 1)->ColSpan, 3);
        EXPECT_EQ(tableCell(view, 4 + i, 0)->Text(), parts.GetMonth(i)->Initial());
    }

    // Over-fed: the warning names the feed and its first month short.
    ASSERT_EQ(view.PanelWarning().Count(), 1);
    TSupplement* supp = m_farm.Plan()->Supps().FindByFeed(*feed);
    ASSERT_NE(supp, nullptr);
    // The expected text is put together from the supplement's own name and first deficit month, so
    // it holds whichever month runs short first.
    EXPECT_EQ(view.PanelWarning().GetWarning(0).Caption,
              "More " + supp->Name() + " has been fed than is available in " +
                  supp->Periods().All().FirstDeficitMonth());
}

TEST_F(IntakeCells, OnlyTheFirstOverFedFeedIsReported) {
    int added = 0;
    // The braced list is evaluated from left to right before the loop starts, so both feeds exist,
    // barley first, when the first line is fed.
    for (TFeed* each : {&addFeed("Barley grain", TFeedClass::fcBought),
                        &addFeed("Wheat grain", TFeedClass::fcBought)}) {
        TDairyFeed* line = cows().Intake().Feeds().FindOrCreateByType(each);
        cows().Intake().SetCheckInventory(false);
        line->GetByState(TDairyState::dsAll)
            ->SetDMRemoved(cal().Display()->Months().GetMonth(1)->Code(), 0, 3.0f);
        ++added;
    }
    ASSERT_EQ(added, 2);
    TFrameDairyIntake view;
    view.SetSelObject(&cows());
    // Both feeds are over-fed by the same amount in the same month, so the single warning is
    // decided by their order and not by the date or the size of the shortage.
    ASSERT_EQ(view.PanelWarning().Count(), 1);
    EXPECT_EQ(view.PanelWarning().GetWarning(0).Caption.rfind("More Barley grain has been fed", 0),
              0u);
}

TEST_F(IntakeCells, TheFourCaptionColumnsTakeOneFifthOfTheGrid) {
    TFrameDairyIntake view;
    view.SetSelObject(&cows());
    double captions = 0;
    double all = 0;
    for (int col = 0; col <= view.MaxCol(); ++col) {
        const double width = tableCell(view, col, 1)->ColWidth;
        all += width;
        if (col < 4) captions += width;
    }
    EXPECT_NEAR(captions / all, 0.2, 1e-6);
    // Columns 0 and 1 take three and two sevenths of the margin width. For a width of 70 that is
    // 30 and 20.
    EXPECT_NEAR(tableCell(view, 0, 1)->ColWidth, view.MarginWidth() * 3 / 7, 1e-6);
    EXPECT_NEAR(tableCell(view, 1, 1)->ColWidth, view.MarginWidth() * 2 / 7, 1e-6);
    EXPECT_EQ(view.FairReport().GetGroups(0).Total().ColCount(), view.MaxCol() + 1);
    // Four caption columns and n parts give n + 4 columns, so the last index is n + 3, which is 15
    // for twelve whole months.
    EXPECT_EQ(view.MaxCol(), cal().Display()->SubMonths().Count() + 3);
    // Column 0 of pasture is the pasture green and spans three columns; its swatch is too.
    const int pasture = rowOfType(view, TIntakeRowType::irtPasture);
    EXPECT_EQ(tableCell(view, 0, pasture)->Color, RGB(197, 215, 185));
    EXPECT_EQ(tableCell(view, 0, pasture)->ColSpan, 3);
    EXPECT_EQ(tableCell(view, 3, pasture)->Color, RGB(197, 215, 185));
    EXPECT_EQ(tableCell(view, 0, 0)->Text(), "Select a Feed");
    EXPECT_TRUE(tableCell(view, 0, rowOfType(view, TIntakeRowType::irtTotal))->Bold);
}

TEST_F(IntakeCells, AWedgeMobThatIsNoCowModelMobWorksAsDries) {
    TDairy& heifers = static_cast<TDairy&>(
        *m_farm.Plan()->Enterprises().GetEnterprise(0)->Mobs().AddSpeciesItem(TSpecies::spDairy));
    m_farm.SetAllowWedge(true);
    heifers.SetWedgeNumbers(true);
    ASSERT_TRUE(heifers.WedgeNumbers());
    ASSERT_FALSE(heifers.ZevareCountryAny1());
    TFrameDairyIntake view;
    // The milkers are chosen before the mob is selected, so it must be the selection that moves
    // the state to dries and hides the choice.
    view.SetLactState(TDairyState::dsLact);
    view.SetSelObject(&heifers);
    EXPECT_FALSE(view.ShowLactState());
    EXPECT_EQ(view.LactState(), TDairyState::dsDry);
}

TEST_F(IntakeCells, TheWedgeVariantShowsTheNumberRowsAndTheNoteForACowModelMob) {
    m_farm.SetAllowWedge(true);
    cows().SetWedgeNumbers(true);
    ASSERT_TRUE(cows().ZevareCountryAny1());
    // The variant shows its numbers from construction on, before any mob is selected.
    TFrameDairyIntake1 view;
    EXPECT_TRUE(view.ShowNumbers());
    view.SetSelObject(&cows());
    EXPECT_TRUE(view.AlwaysEditIntakes());
    // Rows 1 to 3 are read by index below, after the header in row 0, so the count is settled
    // first.
    ASSERT_GE(view.Rows().Count(), 5);
    EXPECT_EQ(view.Rows().GetRow(1)->Caption, "Number Milkers");
    EXPECT_EQ(view.Rows().GetRow(2)->Caption, "Number Dries");
    EXPECT_EQ(view.Rows().GetRow(3)->Caption, "Number Total");
    EXPECT_TRUE(view.Rows().GetRow(1)->Selectable);
    RAdudIvaruvBand& note = view.FairReport().GetGroups(0).FootNote();
    EXPECT_EQ(note.RowCount(), 4);
    EXPECT_EQ(IntakeCell(view, TBandType::btFootNote, 0, 0)->Text(),
              "This screen has three tabs (see top toolbar):");
    EXPECT_EQ(IntakeCell(view, TBandType::btFootNote, 0, 3)->Text(),
              "Dries - alternatively, use this screen to adjust numbers and feeding for "
              "non-milking stock.");
    // The number cells: editable for the state's own row, grey text for the others.
    view.SetLactState(TDairyState::dsLact);
    view.Refresh();
    EXPECT_EQ(tableCell(view, 4, 1)->State(), TCellState::csEditable);
    EXPECT_EQ(tableCell(view, 4, 2)->TextColor, RGB(128, 128, 128));
    EXPECT_EQ(tableCell(view, 1, 1)->Text(), "Milkers");

    // The same mob in the plain view has no note, so the note belongs to the variant and not to
    // the mob's wedge setting.
    TFrameDairyIntake plain;
    plain.SetSelObject(&cows());
    EXPECT_EQ(plain.FairReport().GetGroups(0).FootNote().RowCount(), 0);
}

}  // namespace
}  // namespace verdane::test
