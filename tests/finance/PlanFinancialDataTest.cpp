#include "finance/PlanFinancialData.h"

#include "../model/ResultStandIns.h"
#include "finance/ExpFinancialData.h"
#include "finance/FeedClassFinancialData.h"
#include "finance/FeedFinancialData.h"
#include "finance/PlanFinancialPeriod.h"
#include "finance/PlanFinancialPeriodList.h"
#include "finance/PlanFinancialPeriodSet.h"
#include "finance/StockFinancialData.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Writes both parts on each call, so leaving out milker sets it to 0 and does not keep the old
// value. After the fixture gives Works 2000 and 200, setParts(Works, 3000) leaves 3000 and 0.
void setParts(TFinancialParameter& leaf, float farmer, float milker = 0.0f) {
    leaf.SetFarmer(farmer);
    leaf.SetMilker(milker);
}

// A failed lookup puts its message into output, so the failure text shows which word was missed.
// The check does not stop the test; the caller then gets that message in place of a value, and its
// own comparison fails too.
std::string readKey(const TDataNode& node, const char* key) {
    std::string output;
    EXPECT_TRUE(node.StringByName(key, output)) << key << ": " << output;
    return output;
}

TEST(PlanFinancialData, TheTenChildrenInKeyOrder) {
    TPlanFinancialData data(nullptr);
    EXPECT_FALSE(data.Intact());
    const std::vector<std::string> names = {
        "Costs",         "ModelInterest", "Revenue", "CashRevenue", "Margin",
        "Profitability", "Stock",         "Feed",    "Expenses",    "EFS"};
    ASSERT_EQ(data.ChildCount(), 10);
    for (int i = 0; i < data.ChildCount(); ++i) {
        EXPECT_EQ(data.GetChildName(i), names[static_cast<std::size_t>(i)]);
        EXPECT_EQ(data.GetChildByName(names[static_cast<std::size_t>(i)]), data.GetChild(i));
    }
    EXPECT_EQ(data.GetChild(6), &data.Stock());
    EXPECT_EQ(data.GetChild(7), &data.Feed());
    EXPECT_EQ(data.GetChild(8), &data.Expenses());
    EXPECT_EQ(data.GetChild(10), nullptr);
    EXPECT_EQ(data.GetChildName(-1), "");
    // The stored nodes hang below this one.
    EXPECT_EQ(data.Stock().Parent().Node(), &data);
    EXPECT_EQ(data.Expenses().Parent().Node(), &data);

    // DM adds the eaten feed to the sold conservation and cash crop feed: 1500 + 200 + 30 = 1730.
    // Each term has its own size, so a dropped one shows in the sum.
    data.Stock().SetDMEaten(1500.0f);
    data.Feed().Conservation().SetDMSold(200.0f);
    data.Feed().CashCrop().SetDMSold(30.0f);
    EXPECT_FLOAT_EQ(data.DM(), 1730.0f);
}

// Stored values with distinct farmer and sharemilker parts, so each derived value shows which
// terms it takes.
struct PlanDerivedFixture {
    // The sharemilker part is a tenth of the farmer part on each leaf, so one farmer figure per
    // derived value is enough to check both shares and their total. A leaf added here must keep
    // that ratio, and the expected figures of the tests that use this fixture move with it.
    PlanDerivedFixture() {
        TStockFinancialData& stock = data.Stock();
        setParts(stock.Store(), 1000, 100);
        setParts(stock.Works(), 2000, 200);
        setParts(stock.Purchases(), 300, 30);
        setParts(stock.InternalSales(), 50, 5);
        setParts(stock.GrazingOn(), 400, 40);
        setParts(stock.CapValStart(), 10000, 1000);
        setParts(stock.CapValEnd(), 10700, 1070);
        setParts(stock.Milk().Premium(), 5000, 500);
        setParts(stock.ModelHealth(), 600, 60);
        setParts(stock.ModelInterest(), 70, 7);
        TFeedFinancialData& feed = data.Feed();
        setParts(feed.CashCrop().Income(), 800, 80);
        setParts(feed.CashCrop().Cost(), 90, 9);
        setParts(feed.CashCrop().Interest(), 11, 1.1f);
        setParts(feed.Conservation().CapValStart(), 100, 10);
        setParts(feed.Conservation().CapValEnd(), 150, 15);
        setParts(feed.Conservation().Interest(), 22, 2.2f);
        // Income from non-cash crops counts in Profitability but not in the feed revenue: that is
        // 800 of cash crop income plus the capital change of 150 - 100, so 850.
        setParts(feed.NonCashCrop().Income(), 40, 4);
        setParts(feed.NitrogenCost(), 33, 3.3f);
        TExpFinancialData& expenses = data.Expenses();
        setParts(expenses.Wages(), 1200, 120);
        setParts(expenses.Health(), 250, 25);
        setParts(expenses.Inventory(), -50, -5);
        setParts(expenses.Interest(), 900, 90);
        setParts(expenses.Nitrogen(), 44, 4.4f);
    }
    TPlanFinancialData data{nullptr};
};

TEST(PlanFinancialData, DerivedValuesForBothShares) {
    PlanDerivedFixture f;
    // Farmer parts; every sharemilker part is a tenth of them by construction.
    // Stock: net sales 2700, internal 50, grazing 400, capital change 700, milk 5000:
    // revenue 8850, cash revenue 8100, costs 670.
    // Feed: costs 90 + 33 + interest 33 = 156, revenue 800 + 50 = 850, cash revenue 800.
    // Expenses: total 1200 + 250 - 50 + 44 + 900 = 2344; operating 1200 + 250 + 44 = 1494;
    // variable 250 + 44 = 294.
    const struct {
        const char* name;
        const TFinancialParameter& value;
        float farmer;
    } rows[] = {
        {"Costs", f.data.Costs(), 826},
        {"ModelInterest", f.data.ModelInterest(), 103},
        {"Revenue", f.data.Revenue(), 9700},
        {"CashRevenue", f.data.CashRevenue(), 8900},
        // Revenue less variable expenses less the stock and the feed interest.
        {"Margin", f.data.Margin(), 9700 - 294 - 103},
        // Milk, net sales, stock capital change, cash and non-cash crop income, less Total.
        {"Profitability", f.data.Profitability(), 5000 + 2700 + 700 + 800 + 40 - 2344},
        // Revenue less the operating total, which leaves out the inventory change.
        {"EFS", f.data.EFS(), 9700 - 1494},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TDataNode* child = f.data.GetChildByName(row.name);
        ASSERT_NE(child, nullptr);
        const auto& leaf = static_cast<const TFinancialParameter&>(*child);
        EXPECT_FLOAT_EQ(leaf.Farmer(), row.farmer);
        EXPECT_FLOAT_EQ(leaf.Milker(), row.farmer / 10);
        EXPECT_FLOAT_EQ(leaf.GetDollarsByShare(TSharePart::shTot), row.farmer * 1.1f);
    }
}

TEST(PlanFinancialData, DerivedValuesFollowTheStoredOnesAtEveryRead) {
    PlanDerivedFixture f;
    const TFinancialParameter& margin = f.data.Margin();
    EXPECT_FLOAT_EQ(margin.Farmer(), 9303);
    // Feed interest rises from 33 to 36, and the margin falls by the same 3, from 9303 to 9300.
    // The next line calls Margin() again and so does not rely on the reference taken before the
    // change.
    setParts(f.data.Feed().BoughtFeed().Interest(), 3);
    EXPECT_FLOAT_EQ(f.data.Margin().Farmer(), 9300);
    setParts(f.data.Expenses().Inventory(), -1050);  // only Total takes it
    EXPECT_FLOAT_EQ(f.data.EFS().Farmer(), 9700 - 1494);
    // The inventory went from -50 to -1050, so Total drops by 1000 to 1344 and Profitability rises
    // by as much, to 7896. The extra feed interest does not touch it.
    EXPECT_FLOAT_EQ(f.data.Profitability().Farmer(), 5000 + 2700 + 700 + 800 + 40 - 1344);
}

TEST(PlanFinancialData, AddFromAddsTheThreeNodesAndClearEmptiesThem) {
    PlanDerivedFixture a;
    PlanDerivedFixture b;
    setParts(b.data.Stock().Works(), 3000);
    a.data.AddFrom(b.data, false);
    EXPECT_FLOAT_EQ(a.data.Stock().Works().Farmer(), 5000);
    EXPECT_FLOAT_EQ(a.data.Feed().CashCrop().Income().Farmer(), 1600);
    EXPECT_FLOAT_EQ(a.data.Expenses().Wages().Milker(), 240);
    // Derived from the added leaves: twice 9700, plus the 1000 by which the second fixture's Works
    // is larger, gives 20400.
    EXPECT_FLOAT_EQ(a.data.Revenue().Farmer(), 9700 * 2 + 1000);
    // The generic operations take the same paths.
    a.data.AddAdjacent(b.data, false, false);
    EXPECT_FLOAT_EQ(a.data.Expenses().Health().Farmer(), 750);
    // The cast picks the overload for a general node, which has to find out at run time what it
    // was given. This is the fourth helping of the same values, so the nitrogen part is 4 x 3.3 =
    // 13.2.
    a.data.AddFrom(static_cast<const TDataNode&>(b.data));
    EXPECT_FLOAT_EQ(a.data.Feed().NitrogenCost().Milker(), 13.2f);
    TStockFinancialData other(nullptr);
    EXPECT_THROW(a.data.AddFrom(static_cast<const TDataNode&>(other)), Error);

    a.data.SetIntact(true);
    a.data.Clear();
    EXPECT_FALSE(a.data.Intact());
    for (const char* key :
         {"Costs", "ModelInterest", "Revenue", "CashRevenue", "Margin", "Profitability", "EFS",
          "Stock.CapValEnd", "Stock.Milk.Premium", "Feed.NitrogenCost",
          "Feed.Conservation.CapValStart", "Expenses.Interest", "Expenses.Total"})
        EXPECT_EQ(readKey(a.data, key), "0") << key;
    EXPECT_EQ(a.data.DM(), 0.0f);
}

// Members are built in this order because each takes the address of the one before it: the list
// needs the owner, and the owner the farm. The run of twelve months from June 2021 is set after
// all three exist.
struct PlanMoneyFixture {
    PlanMoneyFixture() { farm.setRun(202106, 12); }
    // Adds a period to the list and gives it its dates, the start being the first of the month.
    // Callers then run RefreshSets to file the periods into the sets and SetIntact(true) to mark
    // the list as current, since no fill handler does it for them.
    TPlanFinancialPeriod& add(int year, int month, int lastDay) {
        TPlanFinancialPeriod& period = list.Add();
        period.SetStartDate(day(year, month, 1));
        period.SetEndDate(day(year, month, lastDay));
        return period;
    }
    TStandInFarm farm;
    TStandInOwner owner{&farm};
    TPlanFinancialPeriodList list{&owner};
};

TEST(PlanFinancialPeriodSet, OpeningValuesFromTheFirstMonthAndClosingFromTheLast) {
    PlanMoneyFixture f;
    // Each month opens at the value the month before closed at. Adding the months would give 350
    // and 400, so the expected 100 and 150 show that the set takes the first opening and the last
    // closing value.
    const struct {
        int month;
        int lastDay;
        float start;
        float end;
    } months[] = {{6, 30, 100, 120}, {7, 31, 120, 130}, {8, 31, 130, 150}};
    for (const auto& m : months) {
        TPlanFinancialData& data = f.add(2021, m.month, m.lastDay).Data();
        setParts(data.Stock().CapValStart(), m.start * 0.75f, m.start * 0.25f);
        setParts(data.Stock().CapValEnd(), m.end * 0.75f, m.end * 0.25f);
        setParts(data.Stock().Works(), 10 * m.month);
        setParts(data.Stock().ModelHealth(), m.month);
        TFeedFinancialData& feed = data.Feed();
        // The position k adds 1000 x k to the capital values, which gives each class its own
        // range. NonCashCrop comes last, with k = 4, and opens June at 4100.
        TFeedClassFinancialData* classes[] = {&feed.CashCrop(), &feed.FeedCrop(),
                                              &feed.Conservation(), &feed.BoughtFeed(),
                                              &feed.NonCashCrop()};
        for (int k = 0; k < 5; ++k) {
            setParts(classes[k]->CapValStart(), m.start + 1000 * k, 1);
            setParts(classes[k]->CapValEnd(), m.end + 1000 * k, 2);
            setParts(classes[k]->Income(), m.month + k);
        }
        setParts(data.Expenses().Wages(), 500);
    }
    f.list.RefreshSets();
    f.list.SetIntact(true);

    TPlanFinancialData& sum = f.list.All().Data();
    EXPECT_TRUE(sum.Intact());
    EXPECT_FLOAT_EQ(sum.Stock().CapValStart().Dollars(), 100);
    EXPECT_FLOAT_EQ(sum.Stock().CapValStart().Farmer(), 75);
    EXPECT_FLOAT_EQ(sum.Stock().CapValEnd().Dollars(), 150);
    EXPECT_FLOAT_EQ(sum.Stock().CapValChange().Dollars(), 50);
    EXPECT_FLOAT_EQ(sum.Stock().Works().Dollars(), 210);
    EXPECT_FLOAT_EQ(sum.Stock().Costs().Dollars(), 21);
    EXPECT_FLOAT_EQ(sum.Expenses().Wages().Dollars(), 1500);
    const struct {
        const char* name;
        const TFeedClassFinancialData& node;
        float start;
        float end;
    } classes[] = {
        {"CashCrop", sum.Feed().CashCrop(), 100, 150},
        {"FeedCrop", sum.Feed().FeedCrop(), 1100, 1150},
        {"Conservation", sum.Feed().Conservation(), 2100, 2150},
        {"BoughtFeed", sum.Feed().BoughtFeed(), 3100, 3150},
        // Keeps the sums of the three months.
        {"NonCashCrop", sum.Feed().NonCashCrop(), 3 * 4000 + 350, 3 * 4000 + 400},
    };
    for (const auto& c : classes) {
        SCOPED_TRACE(c.name);
        const bool summed = std::string(c.name) == "NonCashCrop";
        EXPECT_FLOAT_EQ(c.node.CapValStart().Farmer(), c.start);
        EXPECT_FLOAT_EQ(c.node.CapValStart().Milker(), summed ? 3 : 1);
        EXPECT_FLOAT_EQ(c.node.CapValEnd().Farmer(), c.end);
        EXPECT_FLOAT_EQ(c.node.CapValEnd().Milker(), summed ? 6 : 2);
    }
    EXPECT_FLOAT_EQ(sum.Feed().FeedCrop().Income().Dollars(), 6 + 7 + 8 + 3);
    EXPECT_FLOAT_EQ(sum.Days(), 92);
    EXPECT_FLOAT_EQ(sum.Expenses().Wages().Days(), 92);
    // The periods themselves are untouched.
    EXPECT_FLOAT_EQ(f.list.GetPeriod(1)->Data().Stock().CapValStart().Dollars(), 120);
    // July closes at 130 + 4000. Taking the first and last values for the set must not write back
    // into the periods.
    EXPECT_FLOAT_EQ(f.list.GetPeriod(1)->Data().Feed().NonCashCrop().CapValEnd().Farmer(), 4130);
}

TEST(PlanFinancialPeriodSet, ReadTwiceSumsOnceAndAFillSumsAgain) {
    PlanMoneyFixture f;
    float wages = 100;
    int fills = 0;
    // wages and fills are captured by reference, so the test can change the amount between fills
    // and count the runs. The downcast fits because the handler is installed on a plan's list. It
    // clears first, as a second run would otherwise stack three more periods on the old ones, and
    // ends with RefreshSets so that the sets hold the new periods.
    f.list.SetOnFill([&](TPeriodList& sender) {
        ++fills;
        auto& list = static_cast<TPlanFinancialPeriodList&>(sender);
        list.Clear();
        for (int month = 6; month <= 8; ++month) {
            TPlanFinancialPeriod& period = list.Add();
            period.SetStartDate(day(2021, month, 1));
            period.SetEndDate(day(2021, month, month == 6 ? 30 : 31));
            setParts(period.Data().Expenses().Wages(), wages);
        }
        list.RefreshSets();
    });
    // The first read finds nothing filled and runs the handler: 3 x 100. The second read must
    // neither run it again nor add to the sum already made.
    EXPECT_FLOAT_EQ(f.list.All().Data().Expenses().Wages().Dollars(), 300);
    EXPECT_FLOAT_EQ(f.list.All().Data().Expenses().Wages().Dollars(), 300);
    // A change in a period is not seen until the list fills again.
    setParts(f.list.GetPeriod(0)->Data().Expenses().Wages(), 1000);
    // A fresh sum would be 1000 + 100 + 100 = 1200; the kept 300 shows that the set does not sum
    // again by itself.
    EXPECT_FLOAT_EQ(f.list.All().Data().Expenses().Wages().Dollars(), 300);
    EXPECT_EQ(fills, 1);
    wages = 40;
    f.list.Touch();
    // The touched list fills on this read with 3 x 40. The 1000 written by hand is gone, because
    // the fill clears the periods, and the month set below uses the same fill.
    EXPECT_FLOAT_EQ(f.list.All().Data().Expenses().Wages().Dollars(), 120);
    EXPECT_FLOAT_EQ(f.list.GetMonthByCode(202107, 0)->Data().Expenses().Wages().Dollars(), 40);
    EXPECT_EQ(fills, 2);
}

TEST(PlanFinancialPeriodSet, ARefiledSetSumsAndCountsItsDaysAfresh) {
    PlanMoneyFixture f;
    setParts(f.add(2021, 6, 30).Data().Expenses().Wages(), 100);
    setParts(f.add(2021, 7, 31).Data().Expenses().Wages(), 50);
    f.list.RefreshSets();
    f.list.SetIntact(true);
    TPlanFinancialPeriodSet& all = f.list.All();
    EXPECT_FLOAT_EQ(all.Data().Expenses().Wages().Dollars(), 150);
    EXPECT_FLOAT_EQ(all.Data().Feed().NonCashCrop().Income().Days(), 61);
    EXPECT_FLOAT_EQ(f.list.GetMonthByCode(202107, 0)->Data().Expenses().Wages().Dollars(), 50);

    // Refilled with ten days of June alone: the kept sets answer the new sums and span.
    f.list.Clear();
    TPlanFinancialPeriod& june = f.add(2021, 6, 10);
    setParts(june.Data().Expenses().Wages(), 7);
    f.list.RefreshSets();
    f.list.SetIntact(true);
    EXPECT_FLOAT_EQ(all.Data().Expenses().Wages().Dollars(), 7);
    EXPECT_FLOAT_EQ(all.Data().Feed().NonCashCrop().Income().Days(), 10);
    EXPECT_EQ(f.list.GetMonthByCode(202107, 0)->Data().Expenses().Wages().Dollars(), 0.0f);

    // A period's leaves follow its end date, also after they have read their days.
    EXPECT_FLOAT_EQ(june.Data().Stock().Milk().Standard1().Fat().Days(), 10);
    june.SetEndDate(day(2021, 6, 20));
    EXPECT_FLOAT_EQ(june.Data().Stock().Milk().Standard1().Fat().Days(), 20);
    EXPECT_FLOAT_EQ(june.Data().Expenses().Wages().Days(), 20);
}

TEST(PlanFinancialPeriodList, MonthSetsOfWholeMonths) {
    PlanMoneyFixture f;
    f.farm.setRun(202106, 3);
    f.list.SetOnFill([](TPeriodList& sender) {
        auto& list = static_cast<TPlanFinancialPeriodList&>(sender);
        list.Clear();
        const int lastDays[] = {30, 31, 31};
        for (int i = 0; i < 3; ++i) {
            TPlanFinancialPeriod& period = list.Add();
            period.SetStartDate(day(2021, 6 + i, 1));
            period.SetEndDate(day(2021, 6 + i, lastDays[i]));
            setParts(period.Data().Stock().Store(), 100.0f * (i + 1), 1);
        }
        list.RefreshSets();
    });
    // Only the lookups by offset below use the two years; the plain codes are not shifted.
    f.list.SetOffsetYears(2);
    EXPECT_EQ(f.list.Count(), 3);
    // Sub code 0 asks for the whole month and 1 to 3 for its thirds. A period that spans the month
    // is filed under the whole and the first third, so the other thirds are empty. Codes after the
    // run still give an empty set, not null.
    const struct {
        const char* name;
        std::int32_t code;
        std::int32_t subCode;
        int count;
        float store;
    } rows[] = {
        {"whole month", 202107, 0, 1, 201},
        {"first third holds the month", 202107, 1, 1, 201},
        {"second third", 202107, 2, 0, 0},
        {"last third", 202107, 3, 0, 0},
        {"month after the run", 202109, 0, 0, 0},
        {"third after the run", 202112, 1, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TPlanFinancialPeriodSet* month = f.list.GetMonthByCode(row.code, row.subCode);
        ASSERT_NE(month, nullptr);
        EXPECT_EQ(month->Count(), row.count);
        EXPECT_FLOAT_EQ(month->Data().Stock().Store().Dollars(), row.store);
        EXPECT_FLOAT_EQ(month->Data().Revenue().Dollars(), row.store);
        EXPECT_TRUE(month->Data().Intact());
    }
    EXPECT_EQ(f.list.GetMonthByCode(202107, 1)->GetPeriod(0), f.list.GetPeriod(1));
    // Codes before the first month of the run have no set at all, so callers must expect null
    // here, unlike after the run.
    EXPECT_EQ(f.list.GetMonthByCode(202105, 0), nullptr);
    EXPECT_EQ(f.list.GetMonthByCode(202012, 1), nullptr);
    // Offset years move the code on when asked.
    EXPECT_EQ(f.list.GetMonthByCodeOffset(201906, 0, true)->GetPeriod(0), f.list.GetPeriod(0));
    EXPECT_EQ(f.list.GetMonthByCodeOffset(201906, 0, false), nullptr);
    EXPECT_EQ(f.list.GetMonthByCodeOffset(202106, 0, false)->GetPeriod(0), f.list.GetPeriod(0));
    EXPECT_EQ(f.list.GetByDate(day(2021, 8, 15)), f.list.GetPeriod(2));
    EXPECT_EQ(f.list.GetByDate(day(2021, 9, 1)), nullptr);
    EXPECT_EQ(f.list.GetByStartDate(day(2021, 7, 1)), f.list.GetPeriod(1));
    EXPECT_EQ(f.list.GetByStartDate(day(2021, 7, 2)), nullptr);
    // The days reach the data of a period and every node below it.
    EXPECT_FLOAT_EQ(f.list.GetPeriod(1)->Data().Days(), 31);
    EXPECT_FLOAT_EQ(f.list.GetPeriod(1)->Data().Feed().NonCashCrop().Income().Days(), 31);
    EXPECT_FLOAT_EQ(f.list.GetPeriod(0)->Data().Stock().Milk().Standard1().Fat().Days(), 30);
    EXPECT_FLOAT_EQ(f.list.GetPeriod(0)->Data().Expenses().TotWages().Days(), 30);
}

TEST(PlanFinancialPeriodList, KeysOnTheDisplaySet) {
    PlanMoneyFixture f;
    // The display covers July and August of a run that starts in June, so two of the four filled
    // months count in the sums below.
    f.farm.setDisplay(202107, 2);
    f.list.SetOnFill([](TPeriodList& sender) {
        auto& list = static_cast<TPlanFinancialPeriodList&>(sender);
        list.Clear();
        for (int month = 6; month <= 9; ++month) {
            TPlanFinancialPeriod& period = list.Add();
            period.SetStartDate(day(2021, month, 1));
            period.SetEndDate(day(2021, month, 28));
            TExpFinancialData& expenses = period.Data().Expenses();
            expenses.Wages().AddValueByShare(1000, 70);   // milker 300
            expenses.MgtWage().AddValueByShare(100, 50);  // milker 50
            period.Data().Stock().Works().AddValueByShare(2000, 80);
        }
        list.RefreshSets();
    });
    const TPlanFinancialData& data = f.list.Display().Data();
    // July and August.
    EXPECT_EQ(readKey(data, "Expenses.TotWages.milker"), "700");
    // Keys ignore case and outer spaces, and a key without a share word gives both shares
    // together: 2 x (1000 + 100).
    EXPECT_EQ(readKey(data, "expenses.totwages"), "2200");
    EXPECT_EQ(readKey(data, "Revenue.Farmer"), "3200");
    EXPECT_EQ(readKey(data, "Revenue"), "4000");
    EXPECT_EQ(readKey(data, " EFS "), "1800");
    EXPECT_EQ(readKey(data, "Stock.Works.Milker"), "800");
    // The message names the word that failed, not the whole key: Stock.Bogus.Farmer reports Bogus,
    // and Revenue.total reports total, which is no word below Revenue.
    const struct {
        const char* key;
        const char* text;
    } misses[] = {
        {"Bogus", "Bogus not found"},
        {"Stock.Bogus.Farmer", "Bogus not found"},
        {"Revenue.total", "total not found"},
        {"", " not found"},
    };
    for (const auto& miss : misses) {
        SCOPED_TRACE(miss.key);
        std::string text;
        EXPECT_FALSE(data.StringByName(miss.key, text));
        EXPECT_EQ(text, miss.text);
    }
}

std::vector<std::string> listedLines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Lines end in CR LF and getline takes off only the LF; without this step the comparisons
        // with plain text would fail.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        result.push_back(line);
    }
    return result;
}

// The second word of each line, each run of equal words once.
std::vector<std::string> childWords(const std::vector<std::string>& listed) {
    std::vector<std::string> words;
    for (const std::string& line : listed) {
        const std::size_t first = line.find('.');
        // The child's word ends at a dot or, in compact lines, at the bracket. For financial.Costs
        // neither follows, so end is npos and substr clips the oversized length to the rest of the
        // line.
        const std::size_t end = line.find_first_of(".[", first + 1);
        std::string word = line.substr(first + 1, end - first - 1);
        // Only neighbouring repeats are dropped, so a child listed in two separate places would
        // appear twice and break the comparison with the ten names.
        if (words.empty() || words.back() != word) words.push_back(std::move(word));
    }
    return words;
}

TEST(PlanFinancialData, ListingWalksTheTenChildrenThenWhatLiesBelow) {
    TPlanFinancialData data(nullptr);
    const std::vector<std::string> names = {
        "Costs",         "ModelInterest", "Revenue", "CashRevenue", "Margin",
        "Profitability", "Stock",         "Feed",    "Expenses",    "EFS"};
    std::ostringstream full;
    data.ListAllColumns(full, "financial", "", false);
    const std::vector<std::string> fullLines = listedLines(full.str());
    ASSERT_GE(fullLines.size(), 3u);
    EXPECT_EQ(fullLines[0], "financial.Costs");
    EXPECT_EQ(fullLines[1], "financial.Costs.Farmer");
    EXPECT_EQ(fullLines[2], "financial.Costs.Milker");
    EXPECT_EQ(fullLines.back(), "financial.EFS.Milker");
    EXPECT_EQ(childWords(fullLines), names);

    std::ostringstream compact;
    data.ListAllColumns(compact, "financial", "", true);
    const std::vector<std::string> compactLines = listedLines(compact.str());
    ASSERT_FALSE(compactLines.empty());
    EXPECT_EQ(compactLines[0], "financial.Costs[.{Farmer|Milker}]");
    EXPECT_EQ(compactLines.back(), "financial.EFS[.{Farmer|Milker}]");
    EXPECT_EQ(childWords(compactLines), names);
    EXPECT_LT(compactLines.size(), fullLines.size());

    // Below Stock, Feed and Expenses come their own children, each ended by the share words.
    const struct {
        const TDataNode& node;
        const char* prefix;
    } parts[] = {{data.Stock(), "financial.Stock"},
                 {data.Feed(), "financial.Feed"},
                 {data.Expenses(), "financial.Expenses"}};
    for (const auto& part : parts) {
        SCOPED_TRACE(part.prefix);
        std::ostringstream own;
        part.node.ListAllColumns(own, part.prefix, "", false);
        // The part's own listing must appear in the full one as one unbroken run. The next check
        // is needed as well, since an empty text would be found anywhere.
        EXPECT_NE(full.str().find(own.str()), std::string::npos);
        EXPECT_FALSE(own.str().empty());
    }
    EXPECT_NE(full.str().find("financial.Expenses.TotWages.Milker\r\n"), std::string::npos);
    EXPECT_NE(full.str().find("financial.Feed.NonCashCrop.CapValEnd.Farmer"), std::string::npos);
    EXPECT_NE(compact.str().find("financial.Stock.CapValStart"), std::string::npos);

    // The filter picks lines out of the same walk.
    std::ostringstream filtered;
    // The filter ignores case and matches inside a line: efs.m is found in financial.EFS.Milker
    // but not in financial.EFS.Farmer.
    data.ListAllColumns(filtered, "financial", "efs.m", false);
    EXPECT_EQ(filtered.str(), "financial.EFS.Milker\r\n");
}

}  // namespace
}  // namespace verdane::test
