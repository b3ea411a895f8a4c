/*
 * Checks the calving tables of cow mobs and calf mobs: which columns and periods they show, how
 * entries are stored, cleared, refused and undone, and how the numbers page picks between them. A
 * test gives a view a mob, refreshes it and then works through the drawn cells of its header and
 * data bands. Rows match the periods of the current resolution, so a row number also serves as an
 * index into Periods(). The last chosen resolution outlives a view, so the fixture resets it
 * around each test. After a change that affects planned numbers, the model has to run before the
 * view is refreshed.
 */
#include "MatingTestSupport.h"
#include "herd/CalvingIn.h"
#include "herd/CalvingOut.h"
#include "herd/ReproSpread.h"
#include "screens/18-herd/FrameNumbers.h"
#include "screens/18-herd/UCalvingYear.h"
#include "screens/19-reproduction/FrameCalvingIn.h"
#include "screens/19-reproduction/FrameCalvingOut.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Each sum is the first column of a group plus an offset: 1 for the entered destination, 2 for the
// planned and 3 for the actual number. The heifer group starts at 3 and the all-calves group at
// 13, so the heifers' actual number is in column 6.
constexpr int HeiferPlanned = 3 + 2;
constexpr int HeiferActual = 3 + 3;
constexpr int HeiferTo = 3 + 1;
constexpr int AllTo = 13 + 1;

class CalvingNumbers : public CowsMatingTest {
protected:
    // The last resolution is static in both view classes. Resetting it before and after a test
    // keeps one test's choice from deciding which periods the next one sees.
    CalvingNumbers() {
        TFrameCalvingOut::ResetLastTimeRes();
        TFrameCalvingIn::ResetLastTimeRes();
    }
    ~CalvingNumbers() override {
        TFrameCalvingOut::ResetLastTimeRes();
        TFrameCalvingIn::ResetLastTimeRes();
    }
    // The name must belong to an existing dairy mob, since the result is dereferenced and cast
    // without a test.
    TDairy& mob(const char* name) {
        return static_cast<TDairy&>(*m_farm.Plan()->Enterprises().FindMobByName(name));
    }
    // Taking the common base class lets the same helpers read both the calving-out and the
    // calving-in view.
    static RAdudIvaruvBand& data(TFrameReport& view) {
        return view.FairReport().GetGroups(0).Data();
    }
    static RAdudIvaruvBand& header(TFrameReport& view) {
        return view.FairReport().GetGroups(0).ColHeader();
    }
    static std::string text(TFrameReport& view, int row, int col) {
        return bandCell(data(view), row, col).Text();
    }
    static std::vector<std::string> headerTexts(TFrameReport& view) {
        std::vector<std::string> texts;
        RAdudIvaruvBand& band = header(view);
        for (int row = 0; row < band.RowCount(); ++row)
            for (int col = 0; col < band.ColCount(); ++col)
                texts.push_back(bandCell(band, row, col).Text());
        return texts;
    }
    // The first row of the view whose period plans heifer calves.
    static int heiferRow(TFrameCalvingOut& view) {
        for (int row = 0; row < view.Periods()->Count(); ++row)
            if (view.Periods()->GetPeriod(row)->Calving().GetNumBest(TSex1::sxFemale) > 0)
                return row;
        return -1;
    }
    // The model run the window starts after a change, then the view's refresh.
    void runCows(TFrameCalvingOut& view) {
        cows().RunMob();
        view.Refresh();
    }
    void showCows(TFrameCalvingOut& view) {
        view.SetSelObject(&cows());
        view.Refresh();
    }
};

TEST_F(CalvingNumbers, CalvingOutShowsTheAllCalvesGroupUpAndTheSexesDown) {
    TFrameCalvingOut view;
    showCows(view);
    EXPECT_EQ(view.TimeRes(), TTimeRes::trMonthly);
    EXPECT_EQ(view.Year(), 2020);
    EXPECT_EQ(view.Title().PageName(), "Calving Numbers");
    EXPECT_EQ(view.Title().HelpPage(), "calving");
    ASSERT_NE(view.Periods(), nullptr);
    ASSERT_GT(data(view).RowCount(), 0);
    // Compares addresses: the view must show the mob's own month list for 2020, not an equal copy
    // of it.
    EXPECT_EQ(&*view.Periods(), &cows().ReproSpread().GetByYear(2020).Months());

    // Up: two header rows, only the all-calves columns, no entered destination.
    EXPECT_FALSE(view.MFDown());
    EXPECT_EQ(header(view).RowCount(), 2);
    // With the groups up, columns 13 and 15 onwards stay visible. Column 14, the entered
    // destination, is hidden because a destination is entered by sex.
    for (int col = 1; col < TFrameCalvingOut::Columns; ++col)
        EXPECT_EQ(view.ColumnHidden(col), col < 13 || col == 14) << col;
    EXPECT_EQ(bandCell(header(view), 0, 0).Text(), "Month");
    EXPECT_EQ(bandCell(header(view), 0, 13).Text(), "To");
    EXPECT_EQ(bandCell(header(view), 0, 15).Text(), "Number");
    EXPECT_EQ(bandCell(header(view), 1, 15).Text(), "Planned");
    EXPECT_EQ(bandCell(header(view), 1, 16).Text(), "Actual");
    EXPECT_EQ(bandCell(header(view), 1, 17).Text(), "To Date");
    const std::vector<std::string> up = headerTexts(view);
    // With a single group on show, the third header row that would name it is left out.
    EXPECT_EQ(std::count(up.begin(), up.end(), "All Calves"), 0);
    EXPECT_EQ(bandCell(data(view), 0, 14).State(), TCellState::csDisplay);

    // Down: three rows, the heifer and bull groups with their destination lists.
    view.SetMFDown(true);
    EXPECT_EQ(header(view).RowCount(), 3);
    // Columns 3 to 12 hold the two sexes, five columns each, and replace the all-calves columns
    // from 13 on.
    for (int col = 3; col < TFrameCalvingOut::Columns; ++col)
        EXPECT_EQ(view.ColumnHidden(col), col >= 13) << col;
    EXPECT_EQ(bandCell(header(view), 0, 3).Text(), "Heifer Calves");
    EXPECT_EQ(bandCell(header(view), 0, 8).Text(), "Bull Calves");
    EXPECT_EQ(bandCell(header(view), 2, HeiferTo).Text(), "Actual");
    const int row = heiferRow(view);
    ASSERT_GE(row, 0);
    TReportCellDraw& destination = bandCell(data(view), row, HeiferTo);
    EXPECT_EQ(destination.State(), TCellState::csEditable);
    EXPECT_TRUE(destination.DropDown);
    const std::vector<std::string> heifers = view.DestinationItems(TSex1::sxFemale);
    ASSERT_FALSE(heifers.empty());
    EXPECT_EQ(heifers.front(), "<None>");
    EXPECT_NE(std::find(heifers.begin(), heifers.end(), "Heifer Calves"), heifers.end());
    EXPECT_NE(std::find(heifers.begin(), heifers.end(), "Bobby Calves"), heifers.end());
    EXPECT_EQ(std::find(heifers.begin(), heifers.end(), "Cows"), heifers.end());
    const std::vector<std::string> bulls = view.DestinationItems(TSex1::sxMale);
    // Heifer calves are no destination for bulls, while the mixed bobby mob is offered to both
    // sexes.
    EXPECT_EQ(std::find(bulls.begin(), bulls.end(), "Heifer Calves"), bulls.end());
    EXPECT_NE(std::find(bulls.begin(), bulls.end(), "Bobby Calves"), bulls.end());
}

TEST_F(CalvingNumbers, AnEnteredHeiferNumberReplacesThePlannedOneUntilCleared) {
    TFrameCalvingOut view;
    showCows(view);
    view.SetMFDown(true);
    const int row = heiferRow(view);
    ASSERT_GE(row, 0);
    // Kept to prove later that clearing or undoing an entry brings back the same plan.
    const std::string planned = text(view, row, HeiferPlanned);
    EXPECT_NE(planned, "");
    EXPECT_EQ(text(view, row, HeiferActual), "");
    EXPECT_EQ(bandCell(data(view), row, HeiferActual).State(), TCellState::csEditable);

    typeInto(data(view), row, HeiferActual, "12");
    EXPECT_EQ(lastEntry().Element(), "Calf Number");
    EXPECT_EQ(lastEntry().Operand(), "Cows");
    EXPECT_EQ(text(view, row, HeiferActual), "12");
    // An actual number takes the place of the plan, so the planned cell goes blank instead of
    // showing both.
    EXPECT_EQ(text(view, row, HeiferPlanned), "");
    const CaughtMessages caught;
    const int entries = UndoLog().Count();
    // The text is refused as a whole; reading its leading 1 as a number would overwrite the 12.
    typeInto(data(view), row, HeiferActual, "1x");
    EXPECT_EQ(UndoLog().Count(), entries) << "a refused entry writes no entry";
    EXPECT_EQ(text(view, row, HeiferActual), "12");
    EXPECT_EQ(caught.messages.size(), 1u);

    typeInto(data(view), row, HeiferActual, "");
    EXPECT_EQ(text(view, row, HeiferActual), "");
    // Clearing the entry empties the actual cell at once, but the plan is compared only after the
    // model has run again.
    runCows(view);
    EXPECT_EQ(text(view, row, HeiferPlanned), planned);

    typeInto(data(view), row, HeiferActual, "12");
    undoLastEntry();
    runCows(view);
    EXPECT_EQ(text(view, row, HeiferActual), "");
    EXPECT_EQ(text(view, row, HeiferPlanned), planned);
}

TEST_F(CalvingNumbers, AChosenCalfMobIsStoredAndNoneClearsIt) {
    TFrameCalvingOut view;
    showCows(view);
    view.SetMFDown(true);
    const int row = heiferRow(view);
    ASSERT_GE(row, 0);
    typeInto(data(view), row, HeiferTo, "Bobby Calves");
    EXPECT_EQ(lastEntry().Element(), "Calf Mob");
    // The period is fetched again after the entry, so the check reads what is stored now.
    TCalvingPeriod& again = view.Periods()->GetPeriod(row)->Calving();
    EXPECT_EQ(again.GetOtherMobNamesActual(TSex1::sxFemale), "Bobby Calves");
    // The cell shows the best name, which has to follow the entered one as soon as there is one.
    EXPECT_EQ(text(view, row, HeiferTo), again.GetOtherMobNamesBest(TSex1::sxFemale));
    EXPECT_NE(text(view, row, HeiferTo), "");

    typeInto(data(view), row, HeiferTo, "<None>");
    // Choosing <None> is stored as an empty name, not as the text of the item.
    EXPECT_EQ(view.Periods()->GetPeriod(row)->Calving().GetOtherMobNamesActual(TSex1::sxFemale),
              "");
    EXPECT_EQ(text(view, row, HeiferTo), "");

    typeInto(data(view), row, HeiferTo, "Bobby Calves");
    undoLastEntry();
    view.Refresh();
    EXPECT_EQ(view.Periods()->GetPeriod(row)->Calving().GetOtherMobNamesActual(TSex1::sxFemale),
              "");
}

TEST_F(CalvingNumbers, ResolutionsGiveTheirPeriodsAndTheLastOneIsRemembered) {
    // Monthly comes last, so it is tested as a change from daily and not just as the state after a
    // reset.
    const struct {
        TTimeRes res;
        const char* heading;
    } cases[] = {{TTimeRes::tr10Daily, "Period"},
                 {TTimeRes::trWeekly, "Week"},
                 {TTimeRes::trDaily, "Day"},
                 {TTimeRes::trMonthly, "Month"}};
    TReproSpreadYear& year = cows().ReproSpread().GetByYear(2020);
    for (const auto& c : cases) {
        {
            // This view is destroyed at the end of the inner block, before the next one is
            // created. The resolution found there can therefore only come from what is remembered
            // outside the views.
            TFrameCalvingOut view;
            showCows(view);
            view.SetTimeRes(c.res);
            EXPECT_EQ(bandCell(header(view), 0, 0).Text(), c.heading);
            TReproPeriodList* expected = c.res == TTimeRes::tr10Daily  ? &year.SubMonths()
                                         : c.res == TTimeRes::trWeekly ? &year.Weeks()
                                         : c.res == TTimeRes::trDaily  ? &year.Days()
                                                                       : &year.Months();
            EXPECT_EQ(view.Periods(), expected) << c.heading;
            EXPECT_EQ(data(view).RowCount(), expected->Count());
            // Month rows are left out of this comparison; for the other resolutions the first cell
            // must equal the period's own caption.
            if (c.res != TTimeRes::trMonthly) {
                EXPECT_EQ(text(view, 0, 0), expected->GetPeriod(0)->Caption());
            }
        }
        TFrameCalvingOut next;
        EXPECT_EQ(next.TimeRes(), c.res);
    }
}

TEST_F(CalvingNumbers, ALockedCalvingTableTakesNoEntries) {
    TFrameCalvingOut view;
    showCows(view);
    view.SetMFDown(true);
    // Locking comes after the refresh here, and the cells must stop being editable without another
    // one.
    view.SetLocked(true);
    const int row = heiferRow(view);
    ASSERT_GE(row, 0);
    EXPECT_NE(bandCell(data(view), row, HeiferActual).State(), TCellState::csEditable);
    EXPECT_NE(bandCell(data(view), row, HeiferTo).State(), TCellState::csEditable);
    const int entries = UndoLog().Count();
    // Typing anyway checks that the lock holds for the entry itself and not just for the look of
    // the cell.
    typeInto(data(view), row, HeiferActual, "12");
    EXPECT_EQ(UndoLog().Count(), entries);
    EXPECT_FALSE(view.Periods()->GetPeriod(row)->Calving().GetAnyActualNums(TSex1::sxFemale));

    TFrameCalvingIn in;
    in.SetSelObject(&mob("Heifer Calves"));
    in.SetLocked(true);
    in.Refresh();
    ASSERT_GT(data(in).RowCount(), 0);
    // Columns 5 and 8 take the calf number and the calf weight, the two values the entry test
    // below types in.
    for (int col : {5, 8}) EXPECT_NE(bandCell(data(in), 0, col).State(), TCellState::csEditable);
}

TEST_F(CalvingNumbers, CalvingInShowsPricesOnlyForBobbySales) {
    TFrameCalvingIn view;
    view.SetSelObject(&mob("Heifer Calves"));
    view.Refresh();
    EXPECT_EQ(view.Title().PageName(), "Calving Numbers");
    EXPECT_TRUE(view.ColumnHidden(9));
    EXPECT_TRUE(view.ColumnHidden(10));
    EXPECT_FALSE(view.ColumnHidden(7));
    ASSERT_NE(view.Periods(), nullptr);
    TCalvingInYear& year = mob("Heifer Calves").CalvingIn().Years().GetByYear(view.Year());
    EXPECT_EQ(view.Periods(), &year.Months());
    EXPECT_EQ(bandCell(header(view), 0, 3).Text(), "From");
    EXPECT_EQ(bandCell(header(view), 0, 4).Text(), "Number");
    EXPECT_EQ(bandCell(header(view), 1, 5).Text(), "Actual");
    EXPECT_EQ(bandCell(header(view), 0, 7).Text(), "Wt (kg)");

    TFrameCalvingIn sales;
    TDairy& bobbies = mob("Bobby Calves");
    ASSERT_TRUE(bobbies.SellBobbies());
    // Set before the mob is selected and the view refreshed, so that the title, the price columns
    // and the periods all come up as sales.
    sales.FIsSales = true;
    sales.SetSelObject(&bobbies);
    sales.Refresh();
    EXPECT_EQ(sales.Title().PageName(), "Bobby Sales");
    EXPECT_FALSE(sales.ColumnHidden(9));
    EXPECT_FALSE(sales.ColumnHidden(10));
    TCalvingInYear& saleYear = bobbies.CalvingIn().Years().GetByYear(sales.Year());
    ASSERT_EQ(sales.Periods(), &saleYear.SaleMonths());
    sales.SetTimeRes(TTimeRes::trDaily);
    ASSERT_EQ(sales.Periods(), &saleYear.SaleDays());
    ASSERT_GT(saleYear.Days().Count(), 0);
    // Sales run four days behind births: if the first birth day is the 25th, the first sale day is
    // the 29th.
    EXPECT_EQ(saleYear.SaleDays().First()->Date1(), saleYear.Days().First()->Date1() + 4);
    EXPECT_EQ(bandCell(header(sales), 0, 9).Text(), "$/head");
}

TEST_F(CalvingNumbers, CalvingInEntriesClearWhenEmptyAndUndo) {
    TFrameCalvingIn view;
    view.SetSelObject(&mob("Heifer Calves"));
    view.Refresh();
    ASSERT_GT(data(view).RowCount(), 0);
    int row = -1;
    // Finds the first period in which the model has calves; the test on row ends the loop at the
    // first hit.
    for (int r = 0; r < view.Periods()->Count() && row < 0; ++r)
        if (view.Periods()->GetPeriod(r)->NumModel() > 0) row = r;
    ASSERT_GE(row, 0);
    typeInto(data(view), row, 5, "7");
    EXPECT_EQ(lastEntry().Element(), "Calf Number");
    EXPECT_EQ(text(view, row, 5), "7");
    typeInto(data(view), row, 8, "42");
    EXPECT_EQ(lastEntry().Element(), "Calf Weight");
    EXPECT_EQ(text(view, row, 8), "42");
    typeInto(data(view), row, 8, "");
    EXPECT_EQ(text(view, row, 8), "");
    // The last entry is the clearing of the weight, so one undo must bring back 42 and leave the
    // calf number 7 alone.
    undoLastEntry();
    view.Refresh();
    EXPECT_EQ(text(view, row, 8), "42");
    // A lone space counts as empty and clears the number; it is not refused as bad text.
    typeInto(data(view), row, 5, " ");
    EXPECT_EQ(text(view, row, 5), "");
}

TEST_F(CalvingNumbers, TheNumbersPageShowsTheCalvingTablesForItsCalvingAndBirthCells) {
    // The calvings column of a cow mob, the births column of a calf mob.
    const struct {
        const char* mob;
        int col;
        TNumbersEventsView shown;
        const TFrameDisplayClass* viewClass;
    } cases[] = {{"Cows", 4, TNumbersEventsView::CalvingOut, &TFrameCalvingOut::Class()},
                 {"Heifer Calves", 6, TNumbersEventsView::CalvingIn, &TFrameCalvingIn::Class()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mob);
        TFrameNumbers page;
        page.SetSelObject(&mob(c.mob));
        TFrameDisplay* table = c.shown == TNumbersEventsView::CalvingOut ? page.FrameCalvingOut()
                                                                         : page.FrameCalvingIn();
        ASSERT_NE(table, nullptr);
        // Compares the address of the class object, so a view of a derived class would not pass.
        EXPECT_EQ(&table->ClassType(), c.viewClass);
        // The selected column alone tells the cases apart: 4 on the cow page leads to calving out,
        // 6 on the calf page to calving in.
        page.FairReport().SelectCell(0, TBandType::btData, c.col, 7);
        EXPECT_EQ(page.EventsView(), c.shown);
        EXPECT_EQ(table->SelObject(), &mob(c.mob));
        // Casting to a reference throws if the table is not a report view, which fails the test
        // before its rows are read.
        auto& report = dynamic_cast<TFrameReport&>(*table);
        EXPECT_GT(data(report).RowCount(), 0);
    }
}

}  // namespace
}  // namespace verdane::test
