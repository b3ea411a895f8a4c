// The dairy schedule editor headless on the price sets of the standard farm System 2: the months
// of the columns, the navigation over the price calendar, the three time frames, the cells of the
// three grids, the edits with their undo entries, the clear commands and the sample.
#include "screens/19-reproduction/FrameScheduleGroup.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "ScheduleScreenTestSupport.h"
#include "controls/model/PanelButton.h"
#include "platform/rtl/FormatFloat.h"
#include "screens/17-dialogs/FSchedule.h"
#include "screens/17-dialogs/ValueEditorWindows.h"
#include "shell/FrameTitle.h"
#include "stock/SaleCharges.h"
#include "stock/ScheduleIncrementList.h"
#include "stock/StockPriceClass.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The index of a page serves both as the group number in the main grid and as the number of its
// page button.
constexpr int PricesPage = 0;
constexpr int ChargesPage = 1;
constexpr int RelativitiesPage = 2;

// Keeps one editor per test and reads its cells and types into them without a window. The helpers
// go through the price set that is selected in the editor, so a test calls open before it uses
// them.
class DairyScheduleEditor : public StandardScheduleFarmTest {
protected:
    ~DairyScheduleEditor() override { editor.TidyUp(); }

    void open(TPrice& price) {
        editor.SetSelObject(&price);
        editor.Refresh();
    }
    // Follows the selected set, so after open(autoSet()) it returns the group of the automatic
    // set. There must be a selected price, since the pointer is dereferenced without a check.
    TDairyPrices& group() { return dairyOf(*editor.FPrice); }
    // The price set has a calendar of its own, apart from the farm's calendar. Navigation in the
    // editor moves this one.
    TCalendar& priceCal() { return editor.FPrice->PriceCal(); }
    // Month codes are year times 100 plus month, such as 202010 for October 2020. Subtracting 100
    // goes back exactly one year, but subtracting 1 is wrong in January.
    std::int32_t displayStart() { return priceCal().Display()->Start1Code(); }

    // Column first, then row. Columns 0 and 1 hold captions and averages, and the months begin in
    // column 2, one further right than in the main grid.
    std::unique_ptr<TReportCellDraw> indicatorCell(int col, int row) {
        return askScheduleCell(editor.grdIndicator().GetGroups(0).Data(), 0, col, row);
    }
    std::unique_ptr<TReportCellDraw> pageCell(int page, int col, int row) {
        return askScheduleCell(editor.FairReport().GetGroups(page).Data(), page, col, row);
    }
    std::unique_ptr<TReportCellDraw> pageHeader(int page, int col, int row) {
        return askScheduleCell(editor.FairReport().GetGroups(page).ColHeader(), page, col, row);
    }
    std::unique_ptr<TReportCellDraw> sampleCell(int col) {
        return askScheduleCell(editor.grdSample().GetGroups(0).Data(), 0, col, 0);
    }

    // Typing into a cell as the grid hands it to the after-edit handler.
    void typeIndicator(int col, int row, const std::string& text) {
        // The handler is called directly with a cell filled in by hand, so nothing checks
        // beforehand whether the grid would have let the user into it.
        TReportCellDraw cell(&editor.grdIndicator());
        cell.Col = col;
        cell.Row = row;
        cell.SetText(text);
        editor.IndicatorAfterEdit(editor.grdIndicator(), cell);
    }
    void typePage(int page, int col, int row, const std::string& text) {
        TReportCellDraw cell(&editor.FairReport());
        // One handler serves all three pages and tells them apart by the cell's group, so the page
        // number has to be set along with column and row.
        cell.Group = page;
        cell.Col = col;
        cell.Row = row;
        cell.SetText(text);
        editor.MainAfterEdit(editor.FairReport(), cell);
    }
    // The first indicator-grid column whose month has neither indicator price nor seasonal
    // factor of its own.
    int plainIndicatorColumn() {
        // Starts at 2, the first month column of this grid, and ends at FMaxCol + 1 because its
        // months stand one column further right than those of the main grid.
        for (int col = 2; col <= editor.FMaxCol + 1; ++col) {
            const std::int32_t code = editor.IndicatorColumnCode(col);
            if (!group().GetHasIndicator(code) && !group().GetHasSeasonal(code)) return col;
        }
        // ADD_FAILURE records the failure but does not leave the function, so a valid month column
        // still has to be returned.
        ADD_FAILURE() << "every month has its own indicator or factor";
        return 2;
    }
    // In both menus item 3 clears before the months shown and item 4 clears after them. Item 0 of
    // the indicator menu finds the first stored month.
    static bool entryEnabled(PopupMenuModel& menu, int index) { return menu.Item(index).Enabled; }

    TFrameDairyPrices2 editor;
};

// The long-term view has fixed calendar months from October to September, whereas the columns of
// the current view start wherever the price calendar's display does.
TEST_F(DairyScheduleEditor, LongTermColumnsRunFromOctoberAndCurrentColumnsFollowThePriceCalendar) {
    // A 0 marks a column that is not checked for that grid. The same number means different months
    // in the two grids: column 4 is January in the main grid but December in the indicator grid.
    const struct {
        int col;
        int mainMonth;
        int indicatorMonth;
    } columns[] = {{1, 10, 0}, {2, 11, 10}, {4, 1, 12}, {12, 9, 8}, {13, 0, 9}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.col);
        if (c.mainMonth) {
            EXPECT_EQ(TFrameScheduleGroup::MainColumnCalMonth(c.col), c.mainMonth);
        }
        if (c.indicatorMonth) {
            EXPECT_EQ(TFrameScheduleGroup::IndicatorColumnCalMonth(c.col), c.indicatorMonth);
        }
    }

    // The setting is static and shared by the editors, so it is made before the set is opened and
    // decides which view comes up.
    TFrameScheduleGroup::SetSharedLongTerm(true);
    open(userSet());
    ASSERT_EQ(editor.FStatus, TDisplayStatus::dsLongTerm);
    EXPECT_EQ(pageCell(RelativitiesPage, 1, 0)->Text(), "O");
    EXPECT_EQ(pageCell(RelativitiesPage, 4, 0)->Text(), "J");
    EXPECT_EQ(pageCell(RelativitiesPage, 12, 0)->Text(), "S");
    EXPECT_EQ(indicatorCell(2, 0)->Text(), "O");
    // The remainder by 100 leaves the month of the code, and 1 is January.
    EXPECT_EQ(editor.MainColumnCode(4) % 100, 1);

    editor.LongTermClick(false);
    ASSERT_EQ(editor.FStatus, TDisplayStatus::dsCurrent);
    EXPECT_EQ(editor.MainColumnCode(1), displayStart());
    EXPECT_EQ(editor.IndicatorColumnCode(2), displayStart());
    EXPECT_EQ(editor.MainColumnCode(12), priceCal().Display()->Months().Last()->Code());
}

// The commands move the price set's display and its run start together. The start of the farm's
// own calendar is noted first, to show at the end that it did not move.
TEST_F(DairyScheduleEditor, NavigationMovesThePriceCalendarAndLeavesTheFarmsAlone) {
    open(userSet());
    const std::int32_t farmStart = m_farm.FarmCal()->Display()->Start1Code();
    // Cuts off what is stored after September 2021, so that the price set next is certain to be
    // the last month with an indicator.
    group().DropAfter(202109, true, false);
    group().SetIndicator(202109, 6.0f);
    ASSERT_EQ(group().LastIndicatorMonth(), 202109);

    editor.FindLastIndicator();
    // The display is placed so that the month found comes last: twelve months ending in September
    // 2021 begin in October 2020.
    EXPECT_EQ(displayStart(), 202010);
    EXPECT_EQ(editor.MainColumnCode(12), 202109) << "the last month with data is the twelfth";
    EXPECT_EQ(priceCal().Run()->Start1Code(), 202010) << "the run starts where the display does";
    EXPECT_EQ(editor.DateCaption(), " " + priceCal().Display()->Caption() + "  ");

    // The moves build on each other, so their order matters. Each start is reached from the row
    // above: 202010, back to 201910, forward to 202010, on to 202011, back to 202010 and then to
    // 202110.
    const struct {
        const char* name;
        void (TFrameScheduleGroup::*command)();
        std::int32_t start;
    } moves[] = {
        {"back one year", &TFrameScheduleGroup::BackOneYear, 201910},
        {"forward one year", &TFrameScheduleGroup::ForwardOneYear, 202010},
        {"forward one month", &TFrameScheduleGroup::ForwardOneMonth, 202011},
        {"back one month", &TFrameScheduleGroup::BackOneMonth, 202010},
        {"forward one year again", &TFrameScheduleGroup::ForwardOneYear, 202110},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        (editor.*move.command)();
        EXPECT_EQ(displayStart(), move.start);
    }
    EXPECT_EQ(m_farm.FarmCal()->Display()->Start1Code(), farmStart);
    // Over the turn of the year.
    priceCal().Display()->SetStart1Code(202101);
    // January 2021 less one month must give 202012. Plain subtraction on the code would give
    // 202100, which is no month.
    editor.BackOneMonth();
    EXPECT_EQ(displayStart(), 202012);
}

// Showing and refreshing the editor is no edit: the price calendar keeps a run start apart from
// its display start, the farm stays saved and the page's undo entry stays empty.
TEST_F(DairyScheduleEditor, ShowingTheEditorWritesNothingIntoTheFarm) {
    TPrice& price = userSet();
    // The run start is made different from the display start, so that a refresh which lines them
    // up would be noticed. It is set before the farm is marked as saved, so that the checks below
    // measure just the opening and refreshing.
    price.PriceCal().Run()->SetStart1Code(201906);
    ASSERT_NE(price.PriceCal().Display()->Start1Code(), 201906);
    m_farm.SetSaved(true);
    UndoLog().Add("", "Schedules", "");
    open(price);
    editor.Refresh();
    EXPECT_EQ(price.PriceCal().Run()->Start1Code(), 201906);
    EXPECT_TRUE(m_farm.Saved());
    EXPECT_EQ(UndoLog().RatifiedCount(), 0);
}

TEST_F(DairyScheduleEditor, TheFindItemsNeedStoredMonths) {
    open(userSet());
    // The limit lies beyond every month the tests use, so this leaves the group without a stored
    // indicator month.
    group().DropBefore(999912, true, false);
    editor.Refresh();
    EXPECT_FALSE(entryEnabled(editor.mnuIndicator(), 0));
    EXPECT_FALSE(entryEnabled(editor.mnuIndicator(), 1));
    const std::int32_t start = displayStart();
    // The command is called although its menu item is disabled. With nothing to find it must leave
    // the display where it is.
    editor.FindFirstIndicator();
    EXPECT_EQ(displayStart(), start);

    // Two years before the display start. That gives the find item a target and also puts
    // something in front of the months shown, which is what enables the item that clears before
    // them.
    group().SetIndicator(start - 200, 5.0f);
    editor.Refresh();
    EXPECT_TRUE(entryEnabled(editor.mnuIndicator(), 0));
    EXPECT_TRUE(entryEnabled(editor.mnuIndicator(), 3)) << "clear before";
    editor.mnuIndicator().Click(0);
    EXPECT_EQ(displayStart(), start - 200);
    // The display now begins with the first stored month, so looking for it again would lead
    // nowhere and the item is disabled.
    EXPECT_FALSE(entryEnabled(editor.mnuIndicator(), 0));
}

// A group that is kept for the long term only gets a third, simpler view. There are no current
// months to move through, so the date, the navigation buttons and the button for the current
// schedule are hidden.
TEST_F(DairyScheduleEditor, ALongTermOnlyGroupOpensSimpleWithTheBoxCheckedAndNoNavigation) {
    dairyOf(userSet()).SetLongTermOnly(true);
    open(userSet());
    EXPECT_EQ(editor.FStatus, TDisplayStatus::dsSimple);
    EXPECT_TRUE(editor.btnLongTerm().Visible());
    EXPECT_TRUE(editor.btnLongTerm().Down());
    EXPECT_FALSE(editor.btnCurrent().Visible());
    EXPECT_TRUE(editor.chkLongTermOnly().Visible);
    EXPECT_TRUE(editor.chkLongTermOnly().Checked);
    EXPECT_TRUE(editor.chkLongTermOnly().Enabled);
    EXPECT_FALSE(editor.DateVisible());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(editor.btnNavigation(i).Visible()) << i;
    // The number of indicator rows differs by view: 3 here, 4 in the current view and 2 in the
    // long-term view. The 14 columns are two for captions and twelve months.
    EXPECT_EQ(editor.grdIndicator().GetGroups(0).Data().RowCount(), 3);
    EXPECT_EQ(editor.grdIndicator().GetGroups(0).Data().ColCount(), 14);
    EXPECT_EQ(editor.FairReport().GetGroups(PricesPage).Data().RowCount(), 12);
    EXPECT_EQ(editor.TopPanelHeight(), editor.IndicatorHeight() + 20);
    EXPECT_EQ(editor.IndicatorHeight(), ScheduleGridHeight(editor.grdIndicator()));
    // Three data rows and the heading make four, and each needs more than 10 in height.
    EXPECT_GT(editor.IndicatorHeight(), 4 * 10) << "four rows and more";

    // Unchecking it goes back to the current schedule at once.
    editor.chkLongTermOnlyClick(false);
    EXPECT_FALSE(dairyOf(userSet()).LongTermOnly());
    EXPECT_EQ(editor.FStatus, TDisplayStatus::dsCurrent);
    // The box that was just unchecked disappears with the view. To get it back the user first
    // switches to the long-term view.
    EXPECT_FALSE(editor.chkLongTermOnly().Visible);
    EXPECT_TRUE(editor.DateVisible());
    EXPECT_EQ(editor.grdIndicator().GetGroups(0).Data().RowCount(), 4);
    EXPECT_GT(editor.ButtonPanelWidth(), 0);
}

// Switching to the long-term view brings up the relativities, and that page then stays through the
// return to the current view and a refresh. It changes when a page button is clicked.
TEST_F(DairyScheduleEditor, TheLongTermViewShowsRelativitiesUntilAnotherPageIsPicked) {
    open(userSet());
    // Begins on another page than the relativities, as otherwise the switch below would not be
    // visible.
    editor.btnPage(PricesPage).Click();
    ASSERT_EQ(editor.PageIndex(), PricesPage);

    editor.btnLongTerm().Click();
    EXPECT_EQ(editor.FStatus, TDisplayStatus::dsLongTerm);
    EXPECT_TRUE(TFrameScheduleGroup::SharedLongTerm());
    EXPECT_EQ(editor.PageIndex(), RelativitiesPage);
    EXPECT_TRUE(editor.btnPage(RelativitiesPage).Down());
    EXPECT_EQ(editor.grdIndicator().GetGroups(0).Data().RowCount(), 2);

    editor.btnCurrent().Click();
    EXPECT_EQ(editor.FStatus, TDisplayStatus::dsCurrent);
    EXPECT_EQ(editor.PageIndex(), RelativitiesPage);
    editor.Refresh();
    EXPECT_EQ(editor.PageIndex(), RelativitiesPage);

    editor.btnPage(ChargesPage).Click();
    editor.Refresh();
    EXPECT_EQ(editor.PageIndex(), ChargesPage);
    // A new editor starts from the page of the last.
    TFrameDairyPrices2 another;
    another.SetSelObject(&userSet());
    another.Refresh();
    EXPECT_EQ(another.PageIndex(), ChargesPage);
    // This second editor is a local and not the fixture's, so it has to be tidied up here before
    // it is destroyed.
    another.TidyUp();
}

// In an automatic set the factors, relativities and charges are read-only, but prices can still be
// typed over. The lock is therefore decided cell by cell and not for the page as a whole.
TEST_F(DairyScheduleEditor, AnAutomaticSetKeepsItsFactorsReadOnlyAndItsPricesEditable) {
    open(autoSet());
    // Stores an indicator a year before the display. The find item thus has something to find, and
    // the item that clears before is disabled because the set is automatic and not for lack of
    // data.
    group().SetIndicator(displayStart() - 100, 5.0f);
    editor.Refresh();
    const int col = plainIndicatorColumn();
    // The cells are all fetched while the table is built, in the view shown at that moment.
    // Changing the view in between would mix cells of different layouts.
    const struct {
        const char* name;
        std::unique_ptr<TReportCellDraw> cell;
        bool editable;
    } cells[] = {
        {"seasonal factor", indicatorCell(col, 1), false},
        {"market factor", indicatorCell(col, 2), false},
        {"indicator price", indicatorCell(col, 3), false},
        {"relativity", pageCell(RelativitiesPage, 1, 2), false},
        {"transport charge", pageCell(ChargesPage, 1, 0), false},
        {"kill charge", pageCell(ChargesPage, 4, 2), false},
        {"price", pageCell(PricesPage, 1, 2), true},
        {"store price", pageCell(PricesPage, 1, 6), true},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.cell->State() == TCellState::csEditable, c.editable);
    }
    for (PopupMenuModel* menu : {&editor.mnuIndicator(), &editor.mnuRelativity()}) {
        EXPECT_FALSE(entryEnabled(*menu, 3));
        EXPECT_FALSE(entryEnabled(*menu, 4));
    }
    EXPECT_TRUE(entryEnabled(editor.mnuIndicator(), 0)) << "finding changes nothing";
    EXPECT_FALSE(editor.chkLongTermOnly().Enabled);
    EXPECT_FALSE(pageCell(PricesPage, 0, 1)->ButtonEnabled) << "no increments";

    // The base indicator is money: editable in the long-term-only view.
    group().SetLongTermOnly(true);
    editor.Refresh();
    // In the simple view the base indicator is in column 0 of row 2, and the factors of the months
    // remain closed.
    EXPECT_EQ(indicatorCell(0, 2)->State(), TCellState::csEditable);
    EXPECT_NE(indicatorCell(3, 1)->State(), TCellState::csEditable);
}

// The lock has to hold twice: the box is disabled, and its click handler called directly changes
// nothing. The same call after unlocking does work, which shows that the lock was what stopped it.
TEST_F(DairyScheduleEditor, TheLongTermOnlyBoxIsDisabledWhileLockedAndChangesNothing) {
    open(userSet());
    // The box belongs to the long-term view, so the editor is switched to it first.
    editor.LongTermClick(true);
    editor.SetLocked(true);
    EXPECT_FALSE(editor.chkLongTermOnly().Enabled);
    editor.chkLongTermOnlyClick(true);
    EXPECT_FALSE(group().LongTermOnly());
    editor.SetLocked(false);
    EXPECT_TRUE(editor.chkLongTermOnly().Enabled);
    editor.chkLongTermOnlyClick(true);
    EXPECT_TRUE(group().LongTermOnly());
    EXPECT_EQ(editor.FStatus, TDisplayStatus::dsSimple) << "the view follows at once";
}

// Checks the texts and states of the cells against the group itself, so the expected numbers
// follow the farm's data and are not written down here.
TEST_F(DairyScheduleEditor, TheGridsReadThePartsCaptions) {
    open(userSet());
    auto header = askScheduleCell(editor.grdIndicator().GetGroups(0).ColHeader(), 0, 0, 0);
    EXPECT_EQ(header->Text(), "Indicator Price -- 295 kg M Bull");
    EXPECT_EQ(header->ColSpan, 14);
    const std::vector<std::string> currentCol0 = {"Season", "Average", ""};
    const std::vector<std::string> currentCol1 = {"Adjust", "Seasonal (%)", "Market (%)",
                                                  "Indicator ($/kg)"};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        // Row 3 of column 0 holds the average price and not a caption, so the loop leaves it out
        // and it is compared as a number below.
        if (row < 3) {
            EXPECT_EQ(indicatorCell(0, row)->Text(), currentCol0[row]);
        }
        EXPECT_EQ(indicatorCell(1, row)->Text(), currentCol1[row]);
    }
    EXPECT_EQ(indicatorCell(0, 3)->Text(), FormatFloat("0.00", group().AvgIndicator1()));
    EXPECT_NE(indicatorCell(0, 3)->State(), TCellState::csEditable);
    const std::int32_t start = displayStart();
    EXPECT_EQ(indicatorCell(2, 3)->Text(), FormatFloat("0.00", group().GetIndicator(start)));
    // Bold marks a month with an indicator price of its own, as opposed to one whose price is
    // worked out.
    EXPECT_EQ(indicatorCell(2, 3)->Bold, group().GetHasIndicator(start));

    EXPECT_EQ(pageHeader(PricesPage, 0, 0)->Text(), "Prices / kg");
    EXPECT_EQ(pageHeader(RelativitiesPage, 0, 0)->Text(), "Relativities");
    // Rows 0 and 4 are headings that split the classes into works and store. Their units differ
    // with the page: prices are in dollars per kg, relativities just per kg.
    EXPECT_EQ(pageCell(PricesPage, 0, 0)->Text(), "Works  ( $/kg Cwt )");
    EXPECT_EQ(pageCell(PricesPage, 0, 4)->Text(), "Store  ( $/kg Lwt )");
    EXPECT_EQ(pageCell(RelativitiesPage, 0, 0)->Text(), "Works  ( /kg Cwt )");
    EXPECT_EQ(pageCell(RelativitiesPage, 0, 4)->Text(), "Store  ( /kg Lwt )");
    EXPECT_EQ(pageCell(PricesPage, 0, 1)->Text(), "295 kg M Bull");
    // The button in the caption column opens the schedule increments. It is offered for works
    // classes on the prices page, and neither for store classes nor on the relativities page.
    EXPECT_TRUE(pageCell(PricesPage, 0, 2)->Ellipsis);
    EXPECT_TRUE(pageCell(PricesPage, 0, 2)->ButtonEnabled);
    EXPECT_FALSE(pageCell(PricesPage, 0, 5)->Ellipsis) << "a store class has no increments";
    EXPECT_FALSE(pageCell(RelativitiesPage, 0, 2)->Ellipsis);
    for (const int page : {PricesPage, RelativitiesPage}) {
        SCOPED_TRACE(page);
        // Row 1 is the class named in the indicator heading, 295 kg M Bull. Its price comes from
        // the indicator grid, so the row is black and closed to input on both pages, while row 2
        // below it can be edited.
        const auto indicatorRow = pageCell(page, 1, 1);
        EXPECT_NE(indicatorRow->State(), TCellState::csEditable);
        EXPECT_EQ(indicatorRow->TextColor, clBlack);
        EXPECT_EQ(pageCell(page, 1, 2)->State(), TCellState::csEditable);
    }
    TStockPriceClass& heifer = *group().GetRowClass(2);
    EXPECT_EQ(pageCell(PricesPage, 1, 2)->Text(), FormatFloat("0.00", heifer.GetPricePerKg(start)));
    EXPECT_EQ(pageCell(RelativitiesPage, 1, 2)->Text(),
              FormatFloat("0.00", heifer.GetRelativity(start)));

    // The empty first entry is for column 0, so that the lists can be indexed by column number.
    // Row 0 of the heading is one caption across all five columns.
    const std::vector<std::string> chargesRow1 = {"", "Transport", "Commission", "Headage",
                                                  "Killing"};
    const std::vector<std::string> chargesRow2 = {"", "$/head", "% of gross", "$/head", "$/head"};
    EXPECT_EQ(pageHeader(ChargesPage, 0, 0)->Text(), "Charges");
    EXPECT_EQ(pageHeader(ChargesPage, 0, 0)->ColSpan, 5);
    for (int col = 1; col < 5; ++col) {
        EXPECT_EQ(pageHeader(ChargesPage, col, 1)->Text(), chargesRow1[col]);
        EXPECT_EQ(pageHeader(ChargesPage, col, 2)->Text(), chargesRow2[col]);
    }
    EXPECT_EQ(pageCell(ChargesPage, 0, 2)->Text(), "Works Sales");
    EXPECT_EQ(pageCell(ChargesPage, 4, 2)->Text(),
              FormatFloat("0.00", group().Charges().KillCharge()));
    // The kill charge applies to works sales in row 2. In row 0 the cell is shaded and takes no
    // input.
    EXPECT_TRUE(pageCell(ChargesPage, 4, 0)->Shaded);
    EXPECT_NE(pageCell(ChargesPage, 4, 0)->State(), TCellState::csEditable);

    editor.LongTermClick(true);
    EXPECT_EQ(indicatorCell(0, 0)->Text(), "Long Term");
    EXPECT_EQ(indicatorCell(0, 1)->Text(), "(default)");
    // Indicator column 3 is November, month 11. Factors are stored as fractions and shown as whole
    // percentages, so 1.2 would read 120.
    EXPECT_EQ(indicatorCell(3, 1)->Text(), FormatFloat("0", group().GetLTSeasonal(11) * 100));
}

// Each edit writes its entry and a snapshot of the group before the setter, and an undo to the
// entry's moment takes the edit back.
TEST_F(DairyScheduleEditor, EditsStoreTheirValuesAndUndoToTheirEntry) {
    open(userSet());
    const int col = plainIndicatorColumn();
    const std::int32_t code = editor.IndicatorColumnCode(col);
    TStockPriceClass& heifer = *group().GetRowClass(2);
    TStockPriceClass& bull = *group().GetRowClass(5);
    const std::int32_t start = displayStart();
    // These values are read before the first case runs. The checks compare against them after an
    // undo, when the group must be back to what it was.
    const float inEffect = group().GetSeasonal(code);
    const float killCharge = group().Charges().KillCharge();
    const float relativity = bull.GetRelativity(start);
    // One edit with all it needs: prepare brings the group into its starting state, type makes the
    // edit, stored is checked after it and undone after the undo. The element names the expected
    // log entry.
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> type;
        const char* element;
        std::function<void()> stored;
        std::function<void()> undone;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"an emptied price cell",
         [&] { heifer.SetPriceOverride(start, 9.0f); },
         [&] { typePage(PricesPage, 1, 2, ""); },
         "Price",
         [&] {
             // Emptying the cell removes the override instead of storing 0, so the price is again
             // relativity times indicator. The undo brings back the 9.00 that was set before the
             // edit.
             EXPECT_FALSE(heifer.GetHasPriceOverride(start));
             EXPECT_FLOAT_EQ(heifer.GetPricePerKg(start),
                             heifer.GetRelativity(start) * group().GetIndicator(start));
         },
         [&] { EXPECT_FLOAT_EQ(heifer.GetPricePerKg(start), 9.0f); },
         {}},
        {"an indicator price pins the factor",
         [] {},
         [&] { typeIndicator(col, 3, "6.5"); },
         "Indicator $",
         [&] {
             // The month had no factor of its own. The seasonal factor in effect is stored for it
             // unchanged, so the typed 6.50 is reached without altering the season, and the undo
             // has to remove both the price and the factor.
             EXPECT_TRUE(group().GetHasSeasonal(code));
             EXPECT_FLOAT_EQ(group().GetSeasonal(code), inEffect);
             EXPECT_NEAR(group().GetIndicator(code), 6.5f, 1e-5f);
         },
         [&] {
             EXPECT_FALSE(group().GetHasSeasonal(code));
             EXPECT_FALSE(group().GetHasIndicator(code));
         },
         {}},
        {"market 110 %",
         [] {},
         [&] { typeIndicator(col, 2, "110"); },
         "Market %",
         [&] {
             // Stored relative to the month before, as the group keeps market factors.
             EXPECT_TRUE(group().GetHasMarket(code));
             // The typed 110 % refers to the initial indicator, but the stored factor refers to
             // the month before. If that month stands at the initial value the factor is 1.1; if
             // it already stands at 110 % of it, the factor is 1.0.
             EXPECT_NEAR(group().GetRawMarket(code),
                         group().InitialRawIndicator() * 1.1f /
                             group().GetRawIndicator(PrevMonthCode(code)),
                         1e-5f);
         },
         [&] { EXPECT_FALSE(group().GetHasMarket(code)); },
         {}},
        {"the kill charge of works sales",
         [] {},
         [&] { typePage(ChargesPage, 4, 2, "41.5"); },
         "Kill Charge",
         [&] { EXPECT_FLOAT_EQ(group().Charges().KillCharge(), 41.5f); },
         [&] { EXPECT_FLOAT_EQ(group().Charges().KillCharge(), killCharge); },
         {}},
        {"a text that is no number",
         [] {},
         [&] { typePage(RelativitiesPage, 1, 5, "12a"); },
         "Relativity",
         [&] { EXPECT_FLOAT_EQ(bull.GetRelativity(start), relativity); },
         [&] { EXPECT_FLOAT_EQ(bull.GetRelativity(start), relativity); },
         {"'12a' is not a valid number."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one editor, one farm and one message list, so messages of the case
        // before must be dropped here.
        m_messages.clear();
        c.prepare();
        // The undo of the last case and the preparation of this one changed the group outside the
        // editor, so the view is brought up to date before typing.
        editor.Refresh();
        int activations = 0;
        editor.OnMainGridActive = [&activations] { ++activations; };
        const int before = UndoLog().Count();
        c.type();
        // Exactly one entry is added per edit, even for the text that is refused, because the
        // entry is written before the value is known to be stored.
        ASSERT_EQ(UndoLog().Count(), before + 1);
        const TUndoLogItem& entry = UndoLog().GetItem(UndoLog().Count() - 1);
        EXPECT_EQ(entry.Element(), c.element);
        EXPECT_EQ(entry.Action(), "Edit");
        EXPECT_EQ(m_messages, c.messages);
        // An accepted edit reports the main grid as active once; a refused one does not.
        EXPECT_EQ(activations, c.messages.empty() ? 1 : 0);
        c.stored();
        // Undoing to the moment the entry began goes back to before the edit, as its snapshot was
        // taken ahead of the setter.
        m_farm.Undo(entry.Began());
        c.undone();
        // The callback holds a reference to activations, which ends with this round, while the
        // editor lives on. It must not be left in place.
        editor.OnMainGridActive = nullptr;
    }
    EXPECT_EQ(UndoLog().GetItem(0).Operand(), "220 kg LT Heifer");
}

// In the long-term view a column stands for a calendar month of any year, so edits go to the
// twelve long-term values. Column 4 is typed into in both grids and must reach December in the
// indicator grid, where 120 is stored as 1.2, and January on the relativities page.
TEST_F(DairyScheduleEditor, LongTermEditsSetTheCalendarMonthsValues) {
    TFrameScheduleGroup::SetSharedLongTerm(true);
    open(userSet());
    TStockPriceClass& cow = *group().GetRowClass(3);
    typeIndicator(4, 1, "120");
    EXPECT_NEAR(group().GetLTSeasonal(12), 1.2f, 1e-5f);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), "LT Seasonal %");
    typePage(RelativitiesPage, 4, 3, "0.9");
    EXPECT_NEAR(cow.GetLTRelativity(1), 0.9f, 1e-5f);
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Element(), "LT Relativity");
    EXPECT_EQ(UndoLog().GetItem(UndoLog().Count() - 1).Operand(), "230 kg M Cow");
}

// Clearing removes all stored months before the display in one step, with a single log entry of
// the action Delete, so one undo brings them back.
TEST_F(DairyScheduleEditor, ClearingIsUndoneByOneUndoAndTheViewFollows) {
    open(userSet());
    const std::int32_t start = displayStart();
    TStockPriceClass& heifer = *group().GetRowClass(2);
    // Both kinds of data get a month exactly one year before the display. Without it the clear
    // items would be disabled and the first stored month would not be known.
    group().SetIndicator(start - 100, 5.0f);
    heifer.SetRelativity(start - 100, 1.3f);
    editor.Refresh();
    const std::string first = priceCal().Display()->Months().First()->LongCaption();
    const struct {
        const char* name;
        PopupMenuModel* menu;
        const char* element;
        std::function<std::int32_t()> firstStored;
    } clears[] = {
        {"indicators", &editor.mnuIndicator(), "Indicator Prices",
         [&] { return group().FirstIndicatorMonth(); }},
        {"relativities", &editor.mnuRelativity(), "Relativities",
         [&] { return group().FirstRelativityMonth(); }},
    };
    for (const auto& clear : clears) {
        SCOPED_TRACE(clear.name);
        // The ampersand marks the letter that serves as the menu shortcut. The caption names the
        // first month shown, so the text moves with the display.
        EXPECT_EQ(clear.menu->Item(3).Caption, "Clear all &before " + first);
        ASSERT_TRUE(clear.menu->Item(3).Enabled);
        ASSERT_EQ(clear.firstStored(), start - 100);
        clear.menu->Click(3);
        // The first stored month is 0 when nothing is left at all. Otherwise it must lie inside or
        // after the months shown, since the cleared part ends just before them.
        EXPECT_TRUE(clear.firstStored() == 0 || clear.firstStored() >= start)
            << clear.firstStored();
        EXPECT_FALSE(clear.menu->Item(3).Enabled) << "the view refreshed";
        const TUndoLogItem& entry = UndoLog().GetItem(UndoLog().Count() - 1);
        EXPECT_EQ(entry.Action(), "Delete");
        EXPECT_EQ(entry.Element(), clear.element);
        m_farm.Undo(entry.Began());
        EXPECT_EQ(clear.firstStored(), start - 100);
    }
    EXPECT_EQ(editor.mnuIndicator().Item(4).Caption,
              "Clear all &after " + priceCal().Display()->Months().Last()->LongCaption());
}

// Entering a price cell of a works class makes its class and month the sample, and the sample row
// shows the price per head for them. Nothing is typed here; moving through the grid is enough.
TEST_F(DairyScheduleEditor, EnteringAWorksCellSetsTheSample) {
    open(userSet());
    TReportCellDraw entered(&editor.FairReport());
    entered.Group = PricesPage;
    entered.Col = 3;
    entered.Row = 2;
    editor.MainEnterCell(editor.FairReport(), entered);
    const std::int32_t code = editor.MainColumnCode(3);
    EXPECT_EQ(group().SampleMonthCode(), code);
    TStockPriceClass& heifer = *group().GetRowClass(2);
    EXPECT_EQ(group().SampleClass(), &heifer);
    EXPECT_EQ(sampleCell(0)->Text(), "Net Sample Price");
    EXPECT_EQ(sampleCell(1)->Text(),
              "220 kg LT Heifer, " + MonthCodeCaption(code) + ", 220 kg Cwt, Works");
    // The expected price is calculated from the class with the same 220 kg that the caption names.
    // It must be above zero, or the text compared below would say little.
    const float perHead = heifer.PricePerHead(code, 220.0f, false, false);
    EXPECT_GT(perHead, 0.0f);
    EXPECT_EQ(sampleCell(2)->Text(), "$ " + FormatFloat("0", perHead) + " / head");

    // A heading row clears the sample class.
    entered.Row = 0;
    editor.MainEnterCell(editor.FairReport(), entered);
    EXPECT_EQ(group().SampleClass(), nullptr);
    EXPECT_EQ(sampleCell(2)->Text(), "");
}

// The popup edits the class's own list of increments, placed beside the caption cell it was opened
// from. An undo entry naming the class goes with it.
TEST_F(DairyScheduleEditor, TheEllipsisOpensTheIncrementsOfTheWorksClass) {
    open(userSet());
    TStockPriceClass& bull = *group().GetRowClass(1);
    TfrmSchedule* shown = nullptr;
    TScheduleIncrementList* schedule = nullptr;
    // Starts as true although false is expected, so the check fails if the hook does not set it.
    bool locked = true;
    TPoint placed;
    TValueEditorWindows windows;
    windows.Schedule = [&](TfrmSchedule& form) {
        shown = &form;
        schedule = form.Schedule;
        locked = form.Locked;
        placed = {form.Left, form.Top};
    };
    const ValueEditorWindowsScope scope(std::move(windows));
    // Moves grid points by 1000 and 500, so that a position not converted to screen coordinates
    // would be far off. This is why 1004 and 524 are expected below: 1000 + 4 and 500 + 24.
    editor.OnGridToScreen = [](TPoint point) { return TPoint{point.X + 1000, point.Y + 500}; };
    TReportCellDraw cell(&editor.FairReport());
    cell.Group = PricesPage;
    cell.Row = 1;
    editor.MainEllipsis(editor.FairReport(), cell);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(schedule, bull.Increments());
    EXPECT_FALSE(locked);
    // At the cell's right edge + 4 and its top + 24, on the virtual desktop.
    TRect rect;
    editor.FairReport().CellRect(editor.FairReport().GetGroups(PricesPage).Data(), 0, 1, true,
                                 rect);
    EXPECT_EQ(placed.X, rect.Right + 1004);
    EXPECT_EQ(placed.Y, rect.Top + 524);
    const TUndoLogItem& entry = UndoLog().GetItem(UndoLog().Count() - 1);
    EXPECT_EQ(entry.Element(), "Schedule Increments");
    EXPECT_EQ(entry.Operand(), "295 kg M Bull");

    // Nothing for the automatic set.
    shown = nullptr;
    open(autoSet());
    editor.MainEllipsis(editor.FairReport(), cell);
    EXPECT_EQ(shown, nullptr);
}

}  // namespace
}  // namespace verdane::test
