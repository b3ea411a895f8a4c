/*
 * Checks stock money from the single leaf up to the list of periods. A leaf holds farmer and
 * milker dollars with head counts and kilograms, the data node groups such leaves and works out
 * revenue, costs and margin from them, and period sets sum the nodes over a month or the whole
 * run. Tests that fill periods by hand call RefreshSets and then SetIntact before reading a set. A
 * set keeps its sum until the next refresh, while a node's computed values follow its leaves at
 * once.
 */
#include "finance/StockFinancialData.h"

#include "../model/ResultStandIns.h"
#include "finance/StockFinancialPeriod.h"
#include "finance/StockFinancialPeriodList.h"
#include "finance/StockFinancialPeriodSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

void set(TFinancialParameter& leaf, float farmer, float milker = 0.0f) {
    leaf.SetFarmer(farmer);
    leaf.SetMilker(milker);
}

// Returns the text that the node gives for a key. An unknown key fails the test but does not stop
// it, and the output is printed with the failure.
std::string read(const TDataNode& node, const char* key) {
    std::string output;
    EXPECT_TRUE(node.StringByName(key, output)) << key << ": " << output;
    return output;
}

// The two leaves hold 40 and 55 head at most, and the way they are added decides what becomes of
// those maxima. Dollars, counted numbers and kilograms add up either way.
TEST(StockFinancialParameter, HeadMaximaStayMaximaOnlyWhenAdjacent) {
    TStockFinancialParameter a(nullptr);
    TStockFinancialParameter b(nullptr);
    a.SetMaxNumber(40);
    a.SetTotNumber(3);
    a.SetTotKg(100);
    // The second argument is the farmer's percentage: 500 at 80 gives the farmer 400 and the
    // milker 100. The other leaf gives the farmer its whole 100, hence the totals of 500 and 100.
    a.AddValueByShare(500, 80);
    b.SetMaxNumber(55);
    b.SetTotNumber(4);
    b.SetTotKg(50);
    b.AddValueByShare(100, 100);

    // Adjacent stretches of time can hold the same animals, so the larger maximum, 55, is kept.
    TStockFinancialParameter adjacent(nullptr);
    adjacent.AddFrom(a, true);
    adjacent.AddFrom(b, true);
    EXPECT_EQ(adjacent.MaxNumber(), 55.0f);
    EXPECT_EQ(adjacent.TotNumber(), 7.0f);
    EXPECT_EQ(adjacent.TotKg(), 150.0f);
    EXPECT_FLOAT_EQ(adjacent.Farmer(), 500);
    EXPECT_FLOAT_EQ(adjacent.Milker(), 100);

    // Parallel amounts stand side by side in the same time, so the maxima add: 40 + 55 = 95.
    TStockFinancialParameter parallel(nullptr);
    parallel.AddFrom(a, false);
    parallel.AddFrom(b, false);
    EXPECT_EQ(parallel.MaxNumber(), 95.0f);
    EXPECT_EQ(parallel.TotNumber(), 7.0f);
    EXPECT_EQ(parallel.TotKg(), 150.0f);

    // A plain money leaf adds only its dollars.
    TFinancialParameter plain(nullptr);
    set(plain, 10, 5);
    // The sum stood at 600 and takes 10 + 5 from the plain leaf, which has no head counts to pass
    // on.
    parallel.AddFrom(plain, false);
    EXPECT_FLOAT_EQ(parallel.Dollars(), 615);
    EXPECT_EQ(parallel.MaxNumber(), 95.0f);

    parallel.Clear();
    EXPECT_EQ(parallel.Dollars(), 0.0f);
    EXPECT_EQ(parallel.MaxNumber(), 0.0f);
    EXPECT_EQ(parallel.TotNumber(), 0.0f);
    EXPECT_EQ(parallel.TotKg(), 0.0f);
}

TEST(StockFinancialParameter, AnyNumbersAndRates) {
    struct Row {
        const char* name;
        float farmer, milker, maxNumber, totNumber, kg;
        bool any;
        float perHead, perKg, kgPerHead, best;
    };
    // The rates divide by the counted number if there is one, otherwise by the maximum. With 800
    // dollars, 4 counted head give 200 each although the maximum is 10, and with none counted the
    // same 10 give 80. A zero divisor gives a rate of 0.
    const std::vector<Row> rows = {
        {"only negative dollars", -5, 0, 0, 0, 0, false, 0, 0, 0, 0},
        {"dollars", 600, 200, 0, 0, 0, true, 0, 0, 0, 0},
        {"no kilograms", 600, 200, 0, 4, 0, true, 200, 0, 0, 4},
        {"by the counted number", 600, 200, 10, 4, 100, true, 200, 8, 25, 4},
        {"by the maximum", 600, 200, 10, 0, 100, true, 80, 8, 10, 10},
        {"a number alone", 0, 0, 3, 0, 0, true, 0, 0, 0, 3},
        {"kilograms alone", 0, 0, 0, 0, 7, true, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TStockFinancialParameter leaf(nullptr);
        set(leaf, row.farmer, row.milker);
        leaf.SetMaxNumber(row.maxNumber);
        leaf.SetTotNumber(row.totNumber);
        leaf.SetTotKg(row.kg);
        // A positive amount, a number or kilograms are each enough for Any. Negative dollars alone
        // are not.
        EXPECT_EQ(leaf.Any(), row.any);
        EXPECT_FLOAT_EQ(leaf.GetDollarsPerHead(TSharePart::shTot), row.perHead);
        EXPECT_FLOAT_EQ(leaf.GetDollarsPerKg(TSharePart::shTot), row.perKg);
        EXPECT_FLOAT_EQ(leaf.KgPerHead(), row.kgPerHead);
        EXPECT_FLOAT_EQ(leaf.BestNumber(), row.best);
    }
    TStockFinancialParameter leaf(nullptr);
    set(leaf, 600, 200);
    leaf.SetTotKg(100);
    // Per share, the rate divides that share's dollars by the leaf's whole kilograms: 600 / 100
    // and 200 / 100.
    EXPECT_FLOAT_EQ(leaf.GetDollarsPerKg(TSharePart::shFarmer), 6);
    EXPECT_FLOAT_EQ(leaf.GetDollarsPerKg(TSharePart::shMilker), 2);
}

// The arguments are dollars, kilograms and the farmer's percentage. The first call adds 750 and
// 250, the second 100 and 0, which gives 850 and 250 over 450 kilograms.
TEST(StockFinancialParameter, AddAndSetValue2SplitTheDollarsAndCountKilograms) {
    TStockFinancialParameter leaf(nullptr);
    leaf.AddValue2(1000, 400, 75);
    leaf.AddValue2(100, 50, 100);
    EXPECT_FLOAT_EQ(leaf.Farmer(), 850);
    EXPECT_FLOAT_EQ(leaf.Milker(), 250);
    EXPECT_FLOAT_EQ(leaf.TotKg(), 450);
    // Setting replaces the dollars of both shares and the kilograms, so nothing of the earlier
    // 850, 250 and 450 is left.
    leaf.SetValue2(200, 20, 50);
    EXPECT_FLOAT_EQ(leaf.Farmer(), 100);
    EXPECT_FLOAT_EQ(leaf.Milker(), 100);
    EXPECT_FLOAT_EQ(leaf.TotKg(), 20);
    std::string output;
    // The key is matched without regard to the case of its first letter here, since other reads
    // use Farmer.
    EXPECT_TRUE(leaf.StringByName("farmer", output));
    EXPECT_EQ(output, "100");
    // Kilograms can be read through the method but are not reachable by key.
    EXPECT_FALSE(leaf.StringByName("TotKg", output));
}

// Pins names and positions together, as children are reached by index as well as by name.
// Inserting a key in the middle would shift all those after it.
TEST(StockFinancialData, TheTwentyNineKeysInIndexOrder) {
    TStockFinancialData data(nullptr);
    const char* const names[] = {"CapValStart",
                                 "CapValEnd",
                                 "CapValChange",
                                 "Costs",
                                 "CostsExclInterest",
                                 "GrazingOn",
                                 "InternalSales",
                                 "InternalPurchases",
                                 "Margin",
                                 "Milk",
                                 "NetSales",
                                 "NetInternalSales",
                                 "Purchases",
                                 "Revenue",
                                 "CashRevenue",
                                 "Store",
                                 "TotMilk",
                                 "TotMilkStandard",
                                 "TotMilkValueAdd",
                                 "TotMilkPremium",
                                 "TotMilkDividend",
                                 "TotMilkLastYear",
                                 "TotMilkThisYear",
                                 "Works",
                                 "ModelGrazingOff",
                                 "ModelHealth",
                                 "ModelBreeding",
                                 "ModelInterest",
                                 "ModelShedCost"};
    ASSERT_EQ(data.ChildCount(), 29);
    for (int i = 0; i < 29; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(data.GetChildName(i), names[i]);
        EXPECT_NE(data.GetChild(i), nullptr);
    }
    // The 14 stored children must be the very objects that the accessors return, so a write
    // through one is seen through the other. The remaining 15 keys are computed values.
    const struct {
        const char* key;
        const TDataNode* leaf;
    } stored[] = {{"CapValStart", &data.CapValStart()},
                  {"CapValEnd", &data.CapValEnd()},
                  {"GrazingOn", &data.GrazingOn()},
                  {"InternalSales", &data.InternalSales()},
                  {"InternalPurchases", &data.InternalPurchases()},
                  {"Milk", &data.Milk()},
                  {"Purchases", &data.Purchases()},
                  {"Store", &data.Store()},
                  {"Works", &data.Works()},
                  {"ModelGrazingOff", &data.ModelGrazingOff()},
                  {"ModelHealth", &data.ModelHealth()},
                  {"ModelBreeding", &data.ModelBreeding()},
                  {"ModelInterest", &data.ModelInterest()},
                  {"ModelShedCost", &data.ModelShedCost()}};
    for (const auto& row : stored) EXPECT_EQ(data.GetChildByName(row.key), row.leaf) << row.key;
}

TEST(StockFinancialData, NetSalesByShareReadThroughItsKey) {
    TStockFinancialData data(nullptr);
    set(data.Store(), 800, 200);
    set(data.Works(), 500);
    set(data.Purchases(), 300);
    // A key without a share gives the total: 800 + 200 from the store and 500 from the works, less
    // 300 of purchases.
    EXPECT_EQ(read(data, "NetSales"), "1200");
    EXPECT_EQ(read(data, "NetSales.Farmer"), "1000");
    EXPECT_EQ(read(data, "NetSales.Milker"), "200");
    // Recomputed at every read.
    set(data.Purchases(), 400);
    EXPECT_EQ(read(data, "NetSales.Farmer"), "900");
}

// The leaves get amounts that differ enough for a wrongly included or forgotten part to show in
// the totals. The expected sums are written out term by term to show which leaves belong to each
// value.
TEST(StockFinancialData, ComputedValuesForBothShares) {
    TStockFinancialData data(nullptr);
    set(data.CapValStart(), 10000, 1000);
    set(data.CapValEnd(), 12000, 1500);
    set(data.Store(), 800, 200);
    set(data.Works(), 500);
    set(data.Purchases(), 300);
    set(data.InternalSales(), 90, 10);
    set(data.InternalPurchases(), 40);
    set(data.GrazingOn(), 70, 30);
    set(data.ModelHealth(), 100, 20);
    set(data.ModelGrazingOff(), 50);
    set(data.ModelShedCost(), 30, 30);
    set(data.ModelBreeding(), 20);
    set(data.ModelInterest(), 400, 100);
    TMilkFinancialData& milk = data.Milk();
    set(milk.Standard1().Fat(), 3000, 1000);
    set(milk.Standard1().Pro(), 6000, 2000);
    milk.Standard1().Fat().SetTotKg(450);
    milk.Standard1().Pro().SetTotKg(350);
    set(milk.Increase1().Fat(), 100);
    set(milk.Increase2().Pro(), 200);
    milk.Increase2().Pro().SetTotKg(30);
    set(milk.ValueAdd1().Fat(), 50);
    set(milk.ValueAdd2().Fat(), 25);
    set(milk.ValueAddIncr2().Pro(), 5);
    set(milk.VolumeAdj1(), -60, -20);
    set(milk.DairyNZLevy1(), -30, -10);
    set(milk.Premium(), 40);
    set(milk.Dividend1(), 300, 100);
    set(milk.Dividend2(), 20);
    set(milk.Brazil().Base(), 11);
    set(milk.Brazil().VolAdj(), 1);
    set(milk.Simple().Base(), 7);
    set(milk.Simple().ValueAdd(), 3);
    set(milk.Simple().Premium(), 2);

    // This year's milk of 9124, last year's 230 and the dividends of 320 make up the total of
    // 9674, with no leaf counted twice. Cash revenue differs from revenue by leaving out internal
    // sales and the change in capital value.
    const struct {
        const char* name;
        const TFinancialParameter& value;
        float farmer;
        float milker;
    } rows[] = {
        {"CapValChange", data.CapValChange(), 2000, 500},
        {"CostsExclInterest", data.CostsExclInterest(), 200, 50},
        {"Costs", data.Costs(), 600, 150},
        {"NetSales", data.NetSales(), 1000, 200},
        {"NetInternalSales", data.NetInternalSales(), 50, 10},
        {"TotMilkStandard", data.TotMilkStandard(), 9000 + 100 + 200 - 60 - 30 + 12 + 7,
         3000 - 20 - 10},
        {"TotMilkValueAdd", data.TotMilkValueAdd(), 50 + 25 + 5 + 3, 0},
        {"TotMilkPremium", data.TotMilkPremium(), 42, 0},
        {"TotMilkDividend", data.TotMilkDividend(), 320, 100},
        {"TotMilk", data.TotMilk(), 9229 + 83 + 42 + 320, 2970 + 100},
        {"TotMilkLastYear", data.TotMilkLastYear(), 200 + 25 + 5, 0},
        {"TotMilkThisYear", data.TotMilkThisYear(), 9000 + 100 + 50 + 12 - 60 - 30 + 40 + 7 + 3 + 2,
         3000 - 20 - 10},
        {"Revenue", data.Revenue(), 1000 + 50 + 70 + 2000 + 9674, 200 + 10 + 30 + 500 + 3070},
        {"CashRevenue", data.CashRevenue(), 1000 + 70 + 9674, 200 + 30 + 3070},
        {"Margin", data.Margin(), 12794 - 600, 3810 - 150},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(row.value.Farmer(), row.farmer);
        EXPECT_FLOAT_EQ(row.value.Milker(), row.milker);
    }
    // Kilograms come from the first standard payment, 450 + 350. The 30 on the later increase pay
    // for milk already counted, so they appear in last year's value and not in the total.
    EXPECT_FLOAT_EQ(data.TotMilkStandard().TotKg(), 800);
    EXPECT_FLOAT_EQ(data.TotMilk().TotKg(), 800);
    EXPECT_FLOAT_EQ(data.TotMilkLastYear().TotKg(), 30);
    EXPECT_EQ(data.TotMilk().MaxNumber(), 0.0f);
    EXPECT_EQ(data.TotMilk().TotNumber(), 0.0f);
}

// Covers the typed AddFrom, the generic node operations and Clear. Computed values are not added
// themselves; they follow from the stored parts.
TEST(StockFinancialData, AddFromAndClearTouchTheStoredPartsOnly) {
    TStockFinancialData a(nullptr);
    TStockFinancialData b(nullptr);
    set(a.Store(), 100);
    a.Store().SetMaxNumber(40);
    set(b.Store(), 50);
    b.Store().SetMaxNumber(55);
    a.SetDMEaten(1000);
    b.SetDMEaten(500);
    set(b.Milk().Standard1().Fat(), 300);
    set(b.ModelShedCost(), 9);
    TStockFinancialData sum(nullptr);
    sum.AddFrom(a, true);
    sum.AddFrom(b, true);
    EXPECT_FLOAT_EQ(sum.Store().Dollars(), 150);
    EXPECT_EQ(sum.Store().MaxNumber(), 55.0f);
    EXPECT_FLOAT_EQ(sum.DMEaten(), 1500);
    EXPECT_FLOAT_EQ(sum.DM(), 1500);
    EXPECT_FLOAT_EQ(sum.Milk().Standard1().Fat().Dollars(), 300);
    EXPECT_FLOAT_EQ(sum.ModelShedCost().Dollars(), 9);
    // Through the generic node operations: AddFrom is parallel, AddAdjacent adjacent.
    TStockFinancialData generic(nullptr);
    // The cast selects the base class's AddFrom, which has no adjacency argument and adds the
    // maxima: 40 + 55 = 95.
    static_cast<TDataNode&>(generic).AddFrom(a);
    static_cast<TDataNode&>(generic).AddFrom(b);
    EXPECT_EQ(generic.Store().MaxNumber(), 95.0f);
    // Adding 55 once more as adjacent leaves the larger 95, where a parallel add would have given
    // 150.
    static_cast<TDataNode&>(generic).AddAdjacent(b, false, true);
    EXPECT_EQ(generic.Store().MaxNumber(), 95.0f);

    // The flag is raised first so that the check after Clear shows it being lowered, not merely
    // never set.
    sum.SetIntact(true);
    sum.Clear();
    EXPECT_FALSE(sum.Intact());
    EXPECT_EQ(sum.DMEaten(), 0.0f);
    EXPECT_EQ(sum.Store().Dollars(), 0.0f);
    EXPECT_EQ(sum.Store().MaxNumber(), 0.0f);
    EXPECT_EQ(sum.Milk().Standard1().Fat().Dollars(), 0.0f);
    EXPECT_EQ(sum.TotMilk().Dollars(), 0.0f);
    EXPECT_EQ(sum.Margin().Dollars(), 0.0f);
}

struct MoneyListFixture {
    MoneyListFixture() { farm.setRun(202106, 12); }
    TStockFinancialPeriod& add(std::int32_t first, std::int32_t last) {
        TStockFinancialPeriod& period = list.Add();
        period.SetStartDate(first);
        period.SetEndDate(last);
        return period;
    }
    // The order matters: the owner takes the farm's address and the list the owner's, and
    // destruction in reverse ends the list first.
    TStandInFarm farm;
    TStandInOwner owner{&farm};
    TStockFinancialPeriodList list{&owner};
};

// Capital values are balances, so a set takes the start of its first period and the end of its
// last. Adding them up would count the same stock once per period.
TEST(StockFinancialPeriodSet, CapitalValuesFromTheEndsWhateverLiesBetween) {
    MoneyListFixture f;
    // The values jump between periods, from 1100 to 5000 and from 7000 to 9000, so a set that
    // added up the changes would not reach 9900 - 1000 = 8900.
    const float starts[] = {1000, 5000, 9000};
    const float ends[] = {1100, 7000, 9900};
    const std::int32_t firsts[] = {day(2021, 6, 1), day(2021, 7, 1), day(2021, 8, 1)};
    const std::int32_t lasts[] = {day(2021, 6, 30), day(2021, 7, 31), day(2021, 8, 31)};
    for (int i = 0; i < 3; ++i) {
        TStockFinancialPeriod& period = f.add(firsts[i], lasts[i]);
        set(period.Data().CapValStart(), starts[i] * 0.9f, starts[i] * 0.1f);
        set(period.Data().CapValEnd(), ends[i]);
        period.Data().CapValStart().SetTotNumber(10);
        set(period.Data().Works(), 100);
        period.Data().Works().SetMaxNumber(20.0f + 10.0f * i);
    }
    f.list.RefreshSets();
    // The periods were put in by hand and the list has no fill handler, so it is marked intact
    // before its sets are read.
    f.list.SetIntact(true);
    TStockFinancialData& data = f.list.All().Data();
    EXPECT_FLOAT_EQ(data.CapValStart().Farmer(), 900);
    EXPECT_FLOAT_EQ(data.CapValStart().Milker(), 100);
    EXPECT_FLOAT_EQ(data.CapValEnd().Dollars(), 9900);
    EXPECT_FLOAT_EQ(data.CapValStart().TotNumber(), 30);  // numbers stay as summed
    EXPECT_FLOAT_EQ(data.CapValChange().Dollars(), 8900);
    EXPECT_FLOAT_EQ(data.Works().Dollars(), 300);
    // Periods follow one another in time, so the maxima of 20, 30 and 40 head give 40 and not 90.
    EXPECT_EQ(data.Works().MaxNumber(), 40.0f);
    EXPECT_TRUE(data.Intact());
    EXPECT_FLOAT_EQ(data.Days(), 92);
    // Kept until the sets are refreshed.
    set(f.list.GetPeriod(1)->Data().Works(), 1000);
    // The set still answers 300 although a period now holds 1000. After the refresh it is 100 +
    // 1000 + 100 = 1200.
    EXPECT_FLOAT_EQ(f.list.All().Data().Works().Dollars(), 300);
    f.list.RefreshSets();
    EXPECT_FLOAT_EQ(f.list.All().Data().Works().Dollars(), 1200);
    EXPECT_FLOAT_EQ(f.list.GetMonthByCode(202107, 0)->Data().CapValStart().Dollars(), 5000);
    EXPECT_EQ(f.list.GetByDate(day(2021, 8, 15)), f.list.GetPeriod(2));
    EXPECT_EQ(f.list.GetByStartDate(day(2021, 7, 1)), f.list.GetPeriod(1));
    // The set holds the list's own period, not a copy, as the equal pointers show.
    EXPECT_EQ(f.list.GetMonthByCodeOffset(202108, 0, false)->GetPeriod(0), f.list.GetPeriod(2));
}

// Sets outlive a Clear of the list, so a set that has already been read must drop both its old sum
// and its old day count.
TEST(StockFinancialPeriodSet, ARefiledSetSumsAndCountsItsDaysAfresh) {
    MoneyListFixture f;
    set(f.add(day(2021, 6, 1), day(2021, 6, 30)).Data().Works(), 100);
    set(f.add(day(2021, 7, 1), day(2021, 7, 31)).Data().Works(), 50);
    f.list.RefreshSets();
    f.list.SetIntact(true);
    // This reference is taken before the list is emptied and is used again afterwards, which
    // relies on the list keeping its set objects.
    TStockFinancialPeriodSet& all = f.list.All();
    EXPECT_FLOAT_EQ(all.Data().Works().Dollars(), 150);
    // Both end days count: 30 days of June and 31 of July.
    EXPECT_FLOAT_EQ(all.Data().Works().Days(), 61);
    EXPECT_FLOAT_EQ(f.list.GetMonthByCode(202107, 0)->Data().Works().Dollars(), 50);

    // Refilled with ten days of June alone: the kept sets answer the new sums and span.
    f.list.Clear();
    TStockFinancialPeriod& june = f.add(day(2021, 6, 1), day(2021, 6, 10));
    set(june.Data().Works(), 7);
    f.list.RefreshSets();
    f.list.SetIntact(true);
    EXPECT_FLOAT_EQ(all.Data().Works().Dollars(), 7);
    EXPECT_FLOAT_EQ(all.Data().Works().Days(), 10);
    EXPECT_FLOAT_EQ(all.Data().Milk().Standard1().Fat().Days(), 10);
    // July has no period any more, yet its set still exists and must answer zero instead of the
    // earlier 50.
    EXPECT_EQ(f.list.GetMonthByCode(202107, 0)->Data().Works().Dollars(), 0.0f);

    // A period's leaves follow its end date, also after they have read their days.
    EXPECT_FLOAT_EQ(june.Data().Works().Days(), 10);
    june.SetEndDate(day(2021, 6, 20));
    EXPECT_FLOAT_EQ(june.Data().Works().Days(), 20);
    EXPECT_FLOAT_EQ(june.Data().Milk().Standard1().Fat().Days(), 20);
}

// DataToAdd is another way to hand a set's figures to a sum. Adding it must give the same result
// as adding Data, for a month of two periods and for a month of one.
TEST(StockFinancialPeriodSet, DataToAddAddsAsTheSumWould) {
    // Two thirds of June and one whole July: the June month set holds two periods.
    MoneyListFixture f;
    const std::int32_t spans[][2] = {{day(2021, 6, 1), day(2021, 6, 10)},
                                     {day(2021, 6, 11), day(2021, 6, 30)},
                                     {day(2021, 7, 1), day(2021, 7, 31)}};
    // The amount doubles per period, 100, 200 and 400, so a mix-up of periods would change the
    // sums.
    float dollars = 100;
    for (const auto& span : spans) {
        TStockFinancialData& data = f.add(span[0], span[1]).Data();
        set(data.Works(), dollars, dollars / 4);
        data.Works().SetMaxNumber(dollars / 10);
        data.Works().SetTotNumber(3);
        set(data.CapValStart(), dollars * 2);
        set(data.CapValEnd(), dollars * 3);
        data.SetDMEaten(dollars * 5);
        set(data.Milk().Standard1().Fat(), dollars / 2);
        dollars *= 2;
    }
    f.list.RefreshSets();
    f.list.SetIntact(true);
    for (const std::int32_t code : {202106, 202107}) {
        SCOPED_TRACE(code);
        TStockFinancialPeriodSet& month = *f.list.GetMonthByCode(code, 0);
        TStockFinancialData added(nullptr);
        TStockFinancialData summed(nullptr);
        // Both targets start with a dollar in each share, which shows that the figures are added
        // to what is there and do not replace it.
        for (TStockFinancialData* into : {&added, &summed}) set(into->Works(), 1, 1);
        added.AddFrom(month.DataToAdd(), false);
        summed.AddFrom(month.Data(), false);
        for (const TStockFinancialData* data : {&added, &summed}) {
            // June gives 1 + 100 + 200 = 301 and July 1 + 400 = 401. June's maximum is the larger
            // of 10 and 20, since its two periods are adjacent.
            EXPECT_FLOAT_EQ(data->Works().Farmer(), code == 202106 ? 301 : 401);
            EXPECT_FLOAT_EQ(data->Works().MaxNumber(), code == 202106 ? 20 : 40);
        }
        EXPECT_EQ(added.Works().Milker(), summed.Works().Milker());
        EXPECT_EQ(added.Works().TotNumber(), summed.Works().TotNumber());
        EXPECT_EQ(added.CapValStart().Dollars(), summed.CapValStart().Dollars());
        EXPECT_EQ(added.CapValEnd().Dollars(), summed.CapValEnd().Dollars());
        EXPECT_EQ(added.DMEaten(), summed.DMEaten());
        EXPECT_EQ(added.Milk().Standard1().Fat().Dollars(),
                  summed.Milk().Standard1().Fat().Dollars());
    }
    // An emptied month adds nothing.
    f.list.Clear();
    f.list.RefreshSets();
    f.list.SetIntact(true);
    TStockFinancialData added(nullptr);
    added.AddFrom(f.list.GetMonthByCode(202107, 0)->DataToAdd(), false);
    EXPECT_EQ(added.Works().Dollars(), 0.0f);
    EXPECT_EQ(added.DMEaten(), 0.0f);
}

// A month inside the run has a set even when no period falls in it, so readers get zeros and not a
// null pointer.
TEST(StockFinancialPeriodSet, AnEmptySetIsAllZeros) {
    MoneyListFixture f;
    f.list.RefreshSets();
    f.list.SetIntact(true);
    TStockFinancialPeriodSet* month = f.list.GetMonthByCode(202107, 0);
    ASSERT_NE(month, nullptr);
    const TStockFinancialData& data = month->Data();
    for (int i = 0; i < data.ChildCount(); ++i) {
        // The index follows the key order tested above. This child is a group of leaves and not a
        // leaf, so the cast below would not fit it.
        if (i == 9) continue;  // the milk node
        const auto* leaf = dynamic_cast<const TFinancialParameter*>(data.GetChild(i));
        ASSERT_NE(leaf, nullptr) << data.GetChildName(i);
        EXPECT_EQ(leaf->Dollars(), 0.0f) << data.GetChildName(i);
    }
    EXPECT_EQ(data.DMEaten(), 0.0f);
}

// Each kind of read, by count, by the whole-run set or by month, must run the handler first if the
// list was touched. The counter shows that it runs once per Touch.
TEST(StockFinancialPeriodList, ReadersFillTheListFirst) {
    MoneyListFixture f;
    int fills = 0;
    f.list.SetOnFill([&](TPeriodList& sender) {
        ++fills;
        auto& list = static_cast<TStockFinancialPeriodList&>(sender);
        // The handler starts by emptying the list, as it runs again after every Touch and would
        // otherwise pile up June periods. It ends by filing the new period into the sets.
        list.Clear();
        TStockFinancialPeriod& period = list.Add();
        period.SetStartDate(day(2021, 6, 1));
        period.SetEndDate(day(2021, 6, 30));
        set(period.Data().Store(), 250);
        list.RefreshSets();
    });
    EXPECT_EQ(f.list.Count(), 1);
    EXPECT_EQ(fills, 1);
    f.list.Touch();
    EXPECT_FLOAT_EQ(f.list.All().Data().Store().Dollars(), 250);
    EXPECT_EQ(fills, 2);
    f.list.Touch();
    EXPECT_NE(f.list.GetMonthByCode(202106, 1), nullptr);
    EXPECT_EQ(fills, 3);
    // A stock money period's days reach its data and the leaves below.
    EXPECT_FLOAT_EQ(f.list.GetPeriod(0)->Data().Milk().Standard1().Fat().Days(), 30);
}

}  // namespace
}  // namespace verdane::test
