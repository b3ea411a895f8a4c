/*
 * Checks the expense node of a financial report: 36 lines that hold a farmer and a sharemilker
 * amount, and 15 totals worked out from them. Tests set lines, directly or through fillDistinct,
 * and read totals back by accessor, item, child index or text key. Totals are derived at the time
 * of reading, so lines may be changed in any order between reads. Several totals build on others,
 * and the main differences between them lie in whether the inventory change, depreciation and the
 * run-off adjustment are counted.
 */
#include "finance/ExpFinancialData.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace verdane::test {
namespace {

using Item = TExpFinancialData::Item;

// Sets both parts, as a total adds each part separately and a part left over from before would
// show up in it.
void set(TFinancialParameter& leaf, float farmer, float milker) {
    leaf.SetFarmer(farmer);
    leaf.SetMilker(milker);
}

// Every line of a node, each a different amount per part: line i holds farmer i + 1 and
// sharemilker 100 (i + 1).
void fillDistinct(TExpFinancialData& data, float scale = 1.0f) {
    for (int i = 0; i < TExpFinancialData::ItemCount; ++i) {
        const auto item = static_cast<Item>(i);
        // Totals are computed from the lines, so filling them would be pointless.
        if (TExpFinancialData::IsTotal(item)) continue;
        // An item's enum value doubles as its child index, which lets the loop go from one to the
        // other. With scale 3 the first line holds 3 and 300; the factor of 100 between the parts
        // exposes a mix-up of farmer and milker.
        auto& leaf = static_cast<TFinancialParameter&>(*data.GetChild(i));
        set(leaf, scale * static_cast<float>(i + 1), scale * 100.0f * static_cast<float>(i + 1));
    }
}

TEST(ExpFinancialData, ChildrenAreTheLinesAndTotalsInOrder) {
    TExpFinancialData data(nullptr);
    const char* names[] = {
        "Wages",          "MgtWage",     "TotWages", "Health",        "Breeding",
        "ShedCost",       "Electricity", "TotStock", "Conservation",  "CashCrop",
        "FeedCrop",       "BoughtFeed",  "CalfFeed", "Inventory",     "TotFeed",
        "TotFeedCash",    "GrazingOff",  "RunOff",   "RunOffAdj",     "TotGrazing",
        "TotGrazingCash", "Fertiliser",  "Nitrogen", "TotFertiliser", "Irrigation",
        "Regrassing",     "WeedPest",    "Vehicles", "Fuel",          "RMLand",
        "RMPlant",        "Freight",     "Misc",     "TotWorking",    "Admin",
        "Insurance",      "ACC",         "Rates",    "TotOverheads",  "Depreciation",
        "TotOperating",   "Lease",       "Interest", "Principal",     "Drawings",
        "Taxation",       "TotOther",    "Total",    "Total1",        "CashTotal",
        "TotVariable"};
    ASSERT_EQ(data.GetChildCount(), 51);
    std::set<const TDataNode*> nodes;
    int lines = 0;
    for (int i = 0; i < 51; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(data.GetChildName(i), names[i]);
        nodes.insert(data.GetChild(i));
        // Works out from the name what IsTotal should say. The prefix "Tot" also covers "Total"
        // and "Total1", leaving CashTotal as the one total to name apart. A new line whose name
        // begins with "Tot" would be misjudged here.
        const bool total =
            std::string(names[i]).rfind("Tot", 0) == 0 || std::string(names[i]) == "CashTotal";
        EXPECT_EQ(TExpFinancialData::IsTotal(static_cast<Item>(i)), total);
        if (!total) ++lines;
    }
    EXPECT_EQ(lines, 36);
    // No two indexes may lead to the same node, or filling one line would overwrite another.
    EXPECT_EQ(nodes.size(), 51u);
    EXPECT_EQ(data.GetChild(51), nullptr);
    EXPECT_EQ(data.GetChild(-1), nullptr);
    EXPECT_EQ(data.DM(), 10000.0f);
}

TEST(ExpFinancialData, TotalsAddTheirPartsApart) {
    TExpFinancialData data(nullptr);
    set(data.Wages(), 1000.0f, 0.0f);
    set(data.MgtWage(), 200.0f, 300.0f);
    // The farmer's 1000 + 200 and the milker's 0 + 300 stay apart; neither part is derived from
    // the sum of 1500.
    EXPECT_EQ(data.TotWages().Farmer(), 1200.0f);
    EXPECT_EQ(data.TotWages().Milker(), 300.0f);
}

TEST(ExpFinancialData, FeedCountsTheInventoryChangeOnlyInTheWholeTotal) {
    TExpFinancialData data(nullptr);
    set(data.Inventory(), -500.0f, 0.0f);
    set(data.BoughtFeed(), 2000.0f, 0.0f);
    // TotFeed takes the -500 in and gives 1500, TotFeedCash leaves it out and gives 2000.
    // TotOperating and TotVariable build on the cash figure and Total on the full one, which is
    // why Total is 500 below TotOperating here.
    EXPECT_EQ(data.TotFeed().Dollars(), 1500.0f);
    EXPECT_EQ(data.TotFeedCash().Dollars(), 2000.0f);
    EXPECT_EQ(data.TotOperating().Dollars(), 2000.0f);
    EXPECT_EQ(data.Total().Dollars(), 1500.0f);
    EXPECT_EQ(data.TotVariable().Dollars(), 2000.0f);
}

TEST(ExpFinancialData, CashTotalLeavesOutDepreciationInventoryAndOwnedRunOff) {
    TExpFinancialData data(nullptr);
    set(data.Depreciation(), 700.0f, 0.0f);
    set(data.Inventory(), -500.0f, 0.0f);
    set(data.RunOffAdj(), 300.0f, 0.0f);
    set(data.Wages(), 4000.0f, 100.0f);
    const float total = data.Total().Farmer();
    // 4000 wages + 700 depreciation + 300 run-off adjustment - 500 inventory.
    EXPECT_EQ(total, 4500.0f);
    // Taking out the inventory change means subtracting -500, so it is added back: 4500 - 700 +
    // 500 - 300 = 4000, the wages alone.
    EXPECT_EQ(data.CashTotal().Farmer(), total - 700.0f + 500.0f - 300.0f);
    EXPECT_EQ(data.CashTotal().Milker(), 100.0f);
    EXPECT_EQ(data.TotGrazing().Farmer(), 300.0f);
    EXPECT_EQ(data.TotGrazingCash().Farmer(), 0.0f);
}

// Each total from the lines it is documented to add, for both parts.
TEST(ExpFinancialData, EveryTotalFollowsItsFormula) {
    TExpFinancialData data(nullptr);
    fillDistinct(data);
    // Reads the parts through Get, so a formula made of other totals, such as Total1, rests on
    // rows that are checked in their own right. The amounts are whole numbers small enough for a
    // float to hold exactly, which permits the comparison without a tolerance.
    const auto sum = [&](std::initializer_list<Item> plus, std::initializer_list<Item> minus,
                         TSharePart part) {
        double result = 0.0;
        for (const Item item : plus) result += data.Get(item).GetDollarsByShare(part);
        for (const Item item : minus) result -= data.Get(item).GetDollarsByShare(part);
        return static_cast<float>(result);
    };
    using I = Item;
    // The brace lists live as long as this local array. Moving the rows into a std::vector would
    // leave the copied initializer_lists pointing at arrays that are gone.
    const struct {
        Item total;
        std::initializer_list<Item> plus;
        std::initializer_list<Item> minus;
    } rows[] = {
        {I::TotWages, {I::Wages, I::MgtWage}, {}},
        {I::TotStock, {I::Health, I::Breeding, I::ShedCost, I::Electricity}, {}},
        {I::TotFeed,
         {I::Conservation, I::CashCrop, I::FeedCrop, I::BoughtFeed, I::Inventory, I::CalfFeed},
         {}},
        {I::TotFeedCash,
         {I::Conservation, I::CashCrop, I::FeedCrop, I::BoughtFeed, I::CalfFeed},
         {}},
        {I::TotGrazing, {I::GrazingOff, I::RunOff, I::RunOffAdj}, {}},
        {I::TotGrazingCash, {I::GrazingOff, I::RunOff}, {}},
        {I::TotFertiliser, {I::Fertiliser, I::Nitrogen}, {}},
        {I::TotWorking,
         {I::Irrigation, I::Regrassing, I::WeedPest, I::Vehicles, I::Fuel, I::RMLand, I::RMPlant,
          I::Freight, I::Misc},
         {}},
        {I::TotOverheads, {I::Admin, I::Insurance, I::ACC, I::Rates}, {}},
        {I::TotOperating,
         {I::TotWages, I::TotStock, I::TotFeedCash, I::TotGrazing, I::TotFertiliser, I::TotWorking,
          I::TotOverheads, I::Depreciation},
         {}},
        {I::TotOther, {I::Lease, I::Interest, I::Principal, I::Drawings, I::Taxation}, {}},
        {I::Total,
         {I::TotWages, I::TotStock, I::TotFeed, I::TotGrazing, I::TotFertiliser, I::TotWorking,
          I::TotOverheads, I::Depreciation, I::TotOther},
         {}},
        {I::Total1, {I::TotOperating, I::TotOther}, {}},
        {I::CashTotal, {I::Total}, {I::Depreciation, I::Inventory, I::RunOffAdj}},
        {I::TotVariable,
         {I::TotStock, I::TotFeedCash, I::Nitrogen, I::Regrassing, I::GrazingOff},
         {}},
    };
    int totals = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(data.GetChildName(static_cast<int>(row.total)));
        ++totals;
        for (const TSharePart part : {TSharePart::shFarmer, TSharePart::shMilker}) {
            const float expected = sum(row.plus, row.minus, part);
            // Rules out a row that passes because both sides are 0.
            EXPECT_NE(expected, 0.0f);
            EXPECT_EQ(data.Get(row.total).GetDollarsByShare(part), expected);
        }
    }
    // 51 children less 36 lines; a row dropped from the table fails here.
    EXPECT_EQ(totals, 15);
}

TEST(ExpFinancialData, TotalsAreRecomputedAtEveryRead) {
    TExpFinancialData data(nullptr);
    set(data.Lease(), 10.0f, 1.0f);
    // Read in a stale order first: Total1 must not take old values of the totals it names.
    const TFinancialParameter& total1 = data.Total1();
    // This first read leaves 10 in the total, a value that would surface below if totals were kept
    // between reads.
    EXPECT_EQ(total1.Farmer(), 10.0f);
    set(data.Wages(), 50.0f, 5.0f);
    set(data.Lease(), 20.0f, 2.0f);
    EXPECT_EQ(data.Total1().Farmer(), data.TotOperating().Farmer() + data.TotOther().Farmer());
    // Wages 50 and Lease 20 reach Total1 through TotOperating and TotOther, and the milker's 5 + 2
    // likewise.
    EXPECT_EQ(data.Total1().Farmer(), 70.0f);
    EXPECT_EQ(data.Total1().Milker(), 7.0f);
    // The holder handed out earlier is the same node and follows the read.
    EXPECT_EQ(&total1, &data.Total1());
    std::string text;
    set(data.Wages(), 60.0f, 5.0f);
    // Lookup by key has to recompute as well: 60 + 20 gives 80. The text has one decimal at this
    // size, while the amounts of 300 and more in the key test are written without.
    ASSERT_TRUE(data.StringByName("Total1.Farmer", text));
    EXPECT_EQ(text, "80.0");
}

TEST(ExpFinancialData, ClearEmptiesTheLinesAndTheTotalsFollow) {
    TExpFinancialData data(nullptr);
    fillDistinct(data);
    // Makes sure there was something to clear, as the zeros below would otherwise prove nothing.
    EXPECT_TRUE(data.Total().Any());
    data.Clear();
    for (int i = 0; i < TExpFinancialData::ItemCount; ++i) {
        SCOPED_TRACE(data.GetChildName(i));
        const auto& node = static_cast<const TFinancialParameter&>(*data.GetChild(i));
        EXPECT_EQ(node.Farmer(), 0.0f);
        EXPECT_EQ(node.Milker(), 0.0f);
    }
}

// Totals are sums and differences of lines, so the totals of the summed node must equal the sums
// of the months' totals, whichever value the adjacent flag has.
TEST(ExpFinancialData, SummedMonthsGiveSummedLinesAndTotals) {
    TExpFinancialData june(nullptr);
    TExpFinancialData july(nullptr);
    fillDistinct(june);
    fillDistinct(july, 3.0f);
    set(july.Inventory(), -250.0f, 40.0f);
    for (const bool adjacent : {true, false}) {
        SCOPED_TRACE(adjacent);
        TExpFinancialData sum(nullptr);
        sum.AddFrom(june, adjacent);
        sum.AddFrom(july, adjacent);
        for (int i = 0; i < TExpFinancialData::ItemCount; ++i) {
            SCOPED_TRACE(sum.GetChildName(i));
            const auto item = static_cast<Item>(i);
            for (const TSharePart part : {TSharePart::shFarmer, TSharePart::shMilker}) {
                EXPECT_EQ(sum.Get(item).GetDollarsByShare(part),
                          june.Get(item).GetDollarsByShare(part) +
                              july.Get(item).GetDollarsByShare(part));
            }
        }
    }
}

TEST(ExpFinancialData, KeysReachLinesAndTotalsWithTheirShareWords) {
    TExpFinancialData data(nullptr);
    set(data.Wages(), 300.0f, 700.0f);
    set(data.MgtWage(), 5.0f, 0.0f);
    // A key is a line or total name with an optional share word. Case and surrounding blanks do
    // not matter, and no word means the same as "dollars", both parts together: 300 + 700 = 1000.
    // On failure the text names the piece that was not recognised, so "Wages.total" reports
    // "total" and not the whole key.
    const struct {
        const char* key;
        bool found;
        const char* text;
    } rows[] = {
        {"Wages", true, "1000"},
        {"Wages.dollars", true, "1000"},
        {"Wages.Farmer", true, "300"},
        {"wages.MILKER", true, "700"},
        {" TOTWAGES .farmer", true, "305"},
        {"Wages.total", false, "total not found"},
        {"Salaries", false, "Salaries not found"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        std::string text;
        EXPECT_EQ(data.StringByName(row.key, text), row.found);
        EXPECT_EQ(text, row.text);
    }
    std::ostringstream out;
    // The plain name stands for the whole amount, so the list has three entries and none for
    // "dollars". Each entry, the last included, ends in a carriage return and line feed.
    data.ListAllColumns(out, "financial.Expenses", "TotWages", false);
    EXPECT_EQ(out.str(),
              "financial.Expenses.TotWages\r\nfinancial.Expenses.TotWages.Farmer\r\n"
              "financial.Expenses.TotWages.Milker\r\n");
}

}  // namespace
}  // namespace verdane::test
