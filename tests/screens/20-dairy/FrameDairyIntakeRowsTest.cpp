/*
 * Builds the intake frame's table for the cows and checks which rows it holds, in what order, and
 * what their captions and cells say. Feeds are added to the cows' intake first, then a view is
 * given the mob, and the tests find rows by feed or type instead of fixed numbers. The last two
 * rows are the changing part: they depend on the selected row, so tests select a row and then read
 * the end of the list again.
 */
#include "Common/UUtility.h"
#include "DairyIntakeTestSupport.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "screens/20-dairy/FrameDairyIntake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

using IntakeRows = DairyIntakeTest;

// A feed of the farm's database that the cows are not fed, of a class that can or cannot be
// bought.
TFeed* unusedFeed(TFarm& farm, TDairy& mob, bool canBuy) {
    // Milk is left out by flag and also by name, because the colostrum line has captions and
    // totals of its own. The result is nullptr when no feed fits, which the caller has to check.
    for (int i = 0; i < farm.Feeds().Count(); ++i) {
        TFeed* feed = farm.Feeds().GetFeed(i);
        if (feed->CanBuy() == canBuy && !feed->IsMilk() && !mob.Intake().Using(feed) &&
            feed->Name() != "Colostrum/Milk")
            return feed;
    }
    return nullptr;
}

std::vector<TIntakeRowType> rowTypes(TFrameDairyIntake& view) {
    std::vector<TIntakeRowType> types;
    for (int i = 0; i < view.Rows().Count(); ++i) types.push_back(view.Rows().GetRow(i)->RowType);
    return types;
}

TEST_F(IntakeRows, ALineThatRemovesNothingHasARowOnlyWhenNewlyAddedOrAllRowsShow) {
    TFeed* feed = unusedFeed(m_farm, cows(), true);
    ASSERT_NE(feed, nullptr);
    // Creating the line gives it no removal, so the two flags in the table below alone decide
    // whether it has a row.
    TDairyFeed* line = cows().Intake().Feeds().FindOrCreateByType(feed);
    line->SetNewlyAdded(false);
    struct Case {
        const char* name;
        bool showAll;
        bool newlyAdded;
        bool hasRow;
    };
    const Case cases[] = {
        {"hidden", false, false, false},
        {"newly added", false, true, true},
        {"all rows shown", true, false, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        VerdanePersist().SetAsBool("ShowAllFeedRows", each.showAll);
        line->SetNewlyAdded(each.newlyAdded);
        // A new view is made after both flags are set, so its rows are built under this case's
        // settings and not left from the last one.
        TFrameDairyIntake view;
        view.SetSelObject(&cows());
        EXPECT_EQ(rowOfFeed(view, *feed) >= 0, each.hasRow);
    }
}

TEST_F(IntakeRows, TheRowsRunFromTheHeaderThroughPastureAndTotalToTheTwoSelectionRows) {
    TFrameDairyIntake view;
    view.SetSelObject(&cows());
    const std::vector<TIntakeRowType> types = rowTypes(view);
    // Header, pasture, total and the two selection rows make five. Fewer would make the indexes
    // counted back from the end wrap around, as size() is unsigned.
    ASSERT_GE(types.size(), 5u);
    EXPECT_EQ(types[0], TIntakeRowType::irtHeader);
    EXPECT_EQ(types[1], TIntakeRowType::irtPasture);
    EXPECT_EQ(types[types.size() - 3], TIntakeRowType::irtTotal);
    EXPECT_EQ(types[types.size() - 2], TIntakeRowType::irtNull1);
    EXPECT_EQ(types[types.size() - 1], TIntakeRowType::irtNull2);
    // Everything between pasture and total is a feed. With 7 rows, i takes 2 and 3, and the total
    // is at 4. Adding 3 to i avoids subtracting from an unsigned size.
    for (std::size_t i = 2; i + 3 < types.size(); ++i) EXPECT_EQ(types[i], TIntakeRowType::irtFeed);
    EXPECT_EQ(view.Rows().GetRow(1)->Caption, "Pasture");
    EXPECT_EQ(view.Rows().GetRow(static_cast<int>(types.size()) - 3)->Caption, "Total (Utilised)");
    // MaxRow is the index of the last row, one less than the count.
    EXPECT_EQ(view.MaxRow(), static_cast<int>(types.size()) - 1);
    // No number rows without ShowNumbers.
    EXPECT_EQ(rowOfType(view, TIntakeRowType::irtNumberDry), -1);
}

TEST_F(IntakeRows, TheLastTwoRowsFollowTheSelectedRow) {
    TFeed* bought = &addFeed("Barley grain", TFeedClass::fcBought);
    TFeed* notBought = &addFeed("Grass hay", TFeedClass::fcConserved);
    // Neither feed has anything removed, so without this flag their lines would have no row to
    // select.
    cows().Intake().Feeds().FindOrCreateByType(bought)->SetNewlyAdded(true);
    cows().Intake().Feeds().FindOrCreateByType(notBought)->SetNewlyAdded(true);
    TFrameDairyIntake view;
    view.SetSelObject(&cows());
    // Reads the list afresh on each call, because a selection changes these rows and pointers kept
    // from before it might no longer be the current ones.
    const auto lastTwo = [&] {
        const int n = view.Rows().Count();
        return std::vector<const TDairyIntakeRow*>{view.Rows().GetRow(n - 2),
                                                   view.Rows().GetRow(n - 1)};
    };
    // Joins name and unit and splits them with the shared helper, so the expected captions follow
    // its choice of where to break the line.
    const auto linesOf = [](const TFeed& feed) {
        std::string first;
        std::string second;
        SplitInTwoLines(feed.Name() + " (" + feed.ShortUnitName() + ")", first, second);
        return std::vector<std::string>{first, second};
    };

    selectRow(view, rowOfType(view, TIntakeRowType::irtPasture));
    EXPECT_EQ(lastTwo()[0]->RowType, TIntakeRowType::irtPastQual1);
    EXPECT_EQ(lastTwo()[0]->Caption, "Pasture (diet) MJME/kgDM");
    EXPECT_EQ(lastTwo()[1]->RowType, TIntakeRowType::irtPastQual2);
    EXPECT_EQ(lastTwo()[1]->Caption, "Pasture Utilisation %");

    // An empty unit would turn the expected text into "Barley grain ()", so the test stops here
    // instead of comparing captions without a unit.
    ASSERT_FALSE(bought->ShortUnitName().empty());
    selectRow(view, rowOfFeed(view, *bought));
    EXPECT_EQ(lastTwo()[0]->RowType, TIntakeRowType::irtPurchase);
    EXPECT_EQ(lastTwo()[1]->RowType, TIntakeRowType::irtInventory);
    EXPECT_EQ(lastTwo()[0]->Feed->Feed(), bought);
    EXPECT_EQ(lastTwo()[0]->Caption, linesOf(*bought)[0]);
    EXPECT_EQ(lastTwo()[1]->Caption, linesOf(*bought)[1]);
    const int purchase = view.Rows().Count() - 2;
    EXPECT_EQ(tableCell(view, 1, purchase)->Text(), "Buy");
    EXPECT_EQ(tableCell(view, 1, purchase + 1)->Text(), "On-Hand");

    // A stock row keeps its feed.
    selectRow(view, purchase);
    // Selecting the purchase row itself must not lose the feed, or the pair would vanish as soon
    // as the user clicked into it.
    EXPECT_EQ(lastTwo()[0]->Feed->Feed(), bought);

    selectRow(view, rowOfFeed(view, *notBought));
    // A feed that can't be bought has no purchase line, so its stock fills both rows: the cells
    // checked below span two rows each.
    EXPECT_EQ(lastTwo()[0]->RowType, TIntakeRowType::irtInventory2);
    const int stock = view.Rows().Count() - 2;
    EXPECT_EQ(tableCell(view, 1, stock)->Text(), "On-Hand");
    EXPECT_EQ(tableCell(view, 1, stock)->RowSpan, 2);
    EXPECT_EQ(tableCell(view, 2, stock)->RowSpan, 2);
    EXPECT_EQ(tableCell(view, 2, stock)->ColSpan, 2);
    EXPECT_EQ(tableCell(view, 4, stock)->RowSpan, 2);

    // The total row is not selectable: selecting the pasture and then a number-less row keeps
    // the rows of the last selectable one; the header row blanks them.
    view.FairReport().SetSelRow(0);
    // The selection was set directly on the report, so Refresh is needed for the last rows to
    // follow it.
    view.Refresh();
    EXPECT_EQ(lastTwo()[0]->RowType, TIntakeRowType::irtNull1);
    EXPECT_EQ(lastTwo()[1]->RowType, TIntakeRowType::irtNull2);
    EXPECT_TRUE(lastTwo()[0]->Caption.empty());
}

TEST_F(IntakeRows, TheColostrumLineBuysWholeMilkAndBlanksTheTotalWhereItIsFed) {
    TFeed& milk = feedNamed("Colostrum/Milk");
    TDairyFeed* line = cows().Intake().Feeds().FindOrCreateByType(&milk);
    const std::int32_t code = cal().Display()->Months().First()->Code();
    // The removal gives the line a reason for a row and is put in the first displayed month only,
    // so the other months can serve as a contrast.
    line->GetByState(TDairyState::dsAll)->SetDMRemoved(code, 0, 2.0f);
    TFrameDairyIntake view;
    view.SetSelObject(&cows());
    const int row = rowOfFeed(view, milk);
    ASSERT_GE(row, 0);
    selectRow(view, row);
    const int n = view.Rows().Count();
    // The caption is shortened to "Colostrum" with the unit on the second line, unlike other
    // feeds, whose full name is split.
    EXPECT_EQ(view.Rows().GetRow(n - 2)->Caption, "Colostrum");
    EXPECT_EQ(view.Rows().GetRow(n - 1)->Caption, "(" + milk.ShortUnitName() + ")");
    // The purchase text applies just when the database lets this milk be bought, so the check
    // depends on that.
    if (milk.CanBuy()) {
        EXPECT_EQ(tableCell(view, 1, n - 2)->Text(), "Whole Milk used");
    }
    const int total = rowOfType(view, TIntakeRowType::irtTotal);
    // Column 4 is the first month, where the milk is fed, and its total is blank; column 5, the
    // next one, still shows a total.
    EXPECT_EQ(tableCell(view, 4, total)->Text(), "");
    EXPECT_NE(tableCell(view, 5, total)->Text(), "");
}

}  // namespace
}  // namespace verdane::test
