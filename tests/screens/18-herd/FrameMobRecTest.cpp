/*
 * Checks the page that lists an enterprise's mobs with their bought, sold, transferred and closing
 * numbers. A test makes a fresh view, hands it an enterprise or a whole plan through SetSelObject,
 * and then reads cells by column and row through the helpers of HerdReportTest. Farm settings and
 * stored options are set before the view is made, so that it is filled with them in place.
 * Entering a cell has two effects outside the table that are checked too: an entry in the undo log
 * and a new filter for the events panel.
 */
#include "screens/18-herd/FrameMobRec.h"

#include "Common/Calendar.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "HerdReportTestSupport.h"
#include "farm/Enterprise.h"
#include "farm/General.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "model/CompoundField.h"
#include "model/TransactionField.h"
#include "screens/18-herd/FrameNumbers.h"
#include "screens/18-herd/events/FrameAllEvents.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// Column positions in the first table. They count from 0, with the mob's name in column 0, and
// must move together when a column is added or taken out.
constexpr int MobRecAgedFromCol = 1;
constexpr int MobRecBuyCol = 5;
constexpr int MobRecSellCol = 6;
constexpr int MobRecTransferInCol = 7;
constexpr int MobRecCloseCol = 9;

class MobRecTest : public HerdReportTest {
protected:
    // The log is reached through a free function and so outlives the fixture. Clearing it here
    // lets the next test count its entries from zero.
    ~MobRecTest() override { UndoLog().Clear(); }
    TEnterprise& dairy() { return *m_farm.Plan()->Enterprises().GetEnterprise(0); }
    // A mob's place in Mobs() is also its row in the table, so the index found here can go
    // straight to dataCell. Looking rows up by name keeps the tests independent of the order of
    // the mobs.
    int rowOf(const TFrameMobRec& view, const std::string& name) {
        for (int i = 0; i < static_cast<int>(view.Mobs().size()); ++i)
            if (view.Mobs()[static_cast<std::size_t>(i)]->Name() == name) return i;
        // ADD_FAILURE is used because the fatal assertions of gtest need a function that returns
        // void.
        ADD_FAILURE() << name;
        return -1;
    }
};

TEST_F(MobRecTest, TheAgedFromColumnShowsOnLongTermFarmsOnly) {
    struct Case {
        const char* name;
        bool longTerm;
        double width;
    };
    // The column is hidden by a width of 0 and not taken out, so the columns after it keep their
    // positions on both kinds of farm. Its caption stays readable even when hidden.
    const Case cases[] = {{"short term", false, 0.0}, {"long term", true, 3.0}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        m_farm.General().SetLongTerm(row.longTerm);
        TFrameMobRec view;
        view.SetSelObject(&dairy());
        EXPECT_EQ(view.LongTerm(), row.longTerm);
        EXPECT_EQ(headerCell(view, MobRecAgedFromCol, 0)->ColWidth, row.width);
        EXPECT_EQ(headerCell(view, MobRecAgedFromCol, 0)->Text(), "Aged from");
        const int heifers = rowOf(view, "1-Year Heifers");
        EXPECT_EQ(dataCell(view, MobRecAgedFromCol, heifers)->ColWidth, row.width);
        // The heifers can be aged from another mob, so here the cell follows the farm's term
        // alone.
        EXPECT_EQ(dataCell(view, MobRecAgedFromCol, heifers).editable(), row.longTerm);
        // A mixed-age mob has no mob to age from.
        EXPECT_FALSE(dataCell(view, MobRecAgedFromCol, rowOf(view, "Cows")).editable());
    }
}

TEST_F(MobRecTest, BuySellAndTransferInFollowTheMobsOwnership) {
    struct Case {
        const char* name;
        const char* mob;
        bool offFarmTransfers;
        bool buySell;
        bool transferIn;
    };
    // Buying and selling depend on the mob, transfers in on the mob or the option: the grazed
    // heifers take transfers without it, the cows need it. The third row differs from the second
    // in the option alone, so the change in the last column can come from nothing else.
    const Case cases[] = {
        {"grazed mob", "1-Year Heifers", false, false, true},
        {"normal mob", "Cows", false, true, false},
        {"normal mob with off-farm transfers", "Cows", true, true, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The option is written for every row, also when false, so that no row inherits the value
        // of the one before.
        VerdanePersist().SetAsBool("OffFarmTransfers", row.offFarmTransfers);
        TFrameMobRec view;
        view.SetSelObject(&dairy());
        const int r = rowOf(view, row.mob);
        EXPECT_EQ(dataCell(view, MobRecBuyCol, r).editable(), row.buySell);
        EXPECT_EQ(dataCell(view, MobRecSellCol, r).editable(), row.buySell);
        EXPECT_EQ(dataCell(view, MobRecTransferInCol, r).editable(), row.transferIn);
        EXPECT_FALSE(dataCell(view, MobRecCloseCol, r).editable());
    }
}

TEST_F(MobRecTest, TheTotalCloseIsTheEnterprisesMeanNumberOverItsLastPeriod) {
    TFrameMobRec view;
    view.SetSelObject(&dairy());
    TCalendar& cal = *dairy().Cal();
    const std::int32_t lastMonth = cal.Display()->Months().Last()->Code();
    TStockPeriodSet* last = dairy().StockPeriods().AllUnits().GetMonthByCode(lastMonth, 0);
    ASSERT_NE(last, nullptr);
    // The expected value is the daily mean of the last period in the last displayed month,
    // off-farm animals included. It is read from the herd data and not from the page, so the two
    // sides are independent.
    const float mean = last->Last()->Data().InclOffFarm().All().Number().Daily();
    // Without this check an empty herd would pass, with 0 on both sides.
    EXPECT_GT(mean, 0.0f);
    EXPECT_NEAR(totalCell(view, MobRecCloseCol)->AsFloat(), mean, 1e-3);
    EXPECT_EQ(totalCell(view, 0)->Text(), "Total");
    // The monthly table's last column holds the same.
    EXPECT_NEAR(totalCell(view, view.MaxCol(), 1)->AsFloat(), mean, 1e-3);
}

TEST_F(MobRecTest, EnteringACellLogsItAndListsItsEvents) {
    TFrameMobRec view;
    view.SetSelObject(&dairy());
    const int cows = rowOf(view, "Cows");
    // Selecting the cell is enough to open a log entry; nothing has been typed yet. The entry
    // stays unratified until an edit is made, which is why RatifiedCount is still 0 further down.
    view.FairReport().SelectCell(0, TBandType::btData, MobRecSellCol, cows);
    ASSERT_GE(UndoLog().Count(), 1);
    const TUndoLogItem& entry = UndoLog().GetItem(UndoLog().Count() - 1);
    EXPECT_EQ(entry.Element(), "Sales");
    EXPECT_EQ(entry.Operand(), "Cows");
    EXPECT_EQ(view.Frame().SelObject(), view.Mobs()[static_cast<std::size_t>(cows)]);
    // The filter is a set of event types held as bits. The sell column asks for bit 0 alone, the
    // transfer column below for 0x1000, and a month code of 0 means the list is not narrowed to
    // one month.
    EXPECT_EQ(view.Frame().Filter(), 0x1u);
    EXPECT_EQ(view.Frame().MonthCode(), 0);
    EXPECT_TRUE(view.pnlEventsVisible());
    // Entering another cell without an edit drops the first entry: no empty entry remains.
    view.FairReport().SelectCell(0, TBandType::btData, MobRecTransferInCol, cows);
    EXPECT_EQ(UndoLog().RatifiedCount(), 0);
    ASSERT_EQ(UndoLog().Count(), 1);
    EXPECT_EQ(UndoLog().GetItem(0).Element(), "Transfers In");
    EXPECT_EQ(view.Frame().Filter(), 0x1000u);
}

TEST_F(MobRecTest, APlanShowsDashesPerEnterpriseAndNoEventsPanel) {
    TFrameMobRec view;
    view.SetSelObject(m_farm.Plan());
    // MaxRow is the last row's index and not a count: three enterprises would give 2.
    ASSERT_EQ(view.MaxRow(), m_farm.Plan()->Enterprises().Count() - 1);
    EXPECT_EQ(headerCell(view, 0, 0)->Text(), "Enterprise");
    EXPECT_EQ(dataCell(view, 0, 0)->Text(), dairy().Name());
    // With a plan selected a row stands for an enterprise, and the columns from 2 up to the close
    // show a dash in place of a number.
    for (int col = 2; col <= MobRecCloseCol; ++col)
        EXPECT_EQ(dataCell(view, col, 0)->Text(), "-") << col;
    EXPECT_FALSE(view.pnlEventsVisible());
    EXPECT_EQ(totalCell(view, 0)->Text(), "");
    // The monthly table holds each enterprise's numbers and the plan's total.
    EXPECT_GT(dataCell(view, 1, 0, 1)->AsFloat(), 0.0f);
    EXPECT_EQ(totalCell(view, 0, 1)->Text(), "Total");
    EXPECT_GT(totalCell(view, 1, 1)->AsFloat(), 0.0f);
}

// The events panel keeps room for the table above it, at least 20 pixels of its own, and its
// height under the page's layout key for the next page.
TEST_F(MobRecTest, TheEventsPanelsOfBothPagesKeepTheirHeightWithinThePage) {
    struct Case {
        const char* name;
        int pageHeight;
        int numbers;
        int mobRec;
    };
    // The wish is 450 pixels. At a page height of 400 the first page gives its panel 300 and the
    // second 280, so 100 and 120 pixels stay for the tables. At 60 that sum would be negative and
    // the minimum of 20 holds.
    const Case cases[] = {{"a tall page", 1000, 450, 450},
                          {"a short page", 400, 300, 280},
                          {"a tiny page", 60, 20, 20}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        {
            TFrameNumbers numbers;
            // The wish has to be set before the page is resized, since it is the resize that cuts
            // it down.
            numbers.Splitter1Moved(450);
            numbers.FrameResize(row.pageHeight);
            EXPECT_EQ(numbers.pnlEventsHeight(), row.numbers);
            TFrameMobRec mobRec;
            mobRec.Splitter1Moved(450);
            mobRec.FrameResize(row.pageHeight);
            EXPECT_EQ(mobRec.pnlEventsHeight(), row.mobRec);
        }
        // The next pages are not resized, so they show the stored height as it is. It must be the
        // 450 asked for: if the cut height were stored, a short window would shrink the panel for
        // good.
        TFrameNumbers nextNumbers;
        nextNumbers.SetSelObject(&cows());
        EXPECT_EQ(nextNumbers.pnlEventsHeight(), 450);
        TFrameMobRec nextMobRec;
        nextMobRec.SetSelObject(&dairy());
        EXPECT_EQ(nextMobRec.pnlEventsHeight(), 450);
    }
}

}  // namespace
}  // namespace verdane::test
