/*
 * Exercises the milk part of the finance figures: dollar and kilogram leaves split into a farmer
 * and a milker share, the items that group them, and the totals and rates worked out from them.
 * The tests fill leaves through the references their accessors return, then read results back
 * through typed getters or dotted key paths such as Standard1.Total. Adding and clearing are
 * checked on a chosen set of leaves across the parts. The last test builds a period list, because
 * day counts, dates and dry matter reach the milk parts through their owners.
 */
#include "finance/MilkFinancialData.h"

#include "../model/ResultStandIns.h"
#include "finance/StockFinancialData.h"
#include "finance/StockFinancialPeriod.h"
#include "finance/StockFinancialPeriodList.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// Writes both shares on each call: leaving out milker puts 0 over whatever share the leaf held
// before. Taking the base type lets the helper fill leaves of the stock parameter type as well.
void setShares(TFinancialParameter& leaf, float farmer, float milker = 0.0f) {
    leaf.SetFarmer(farmer);
    leaf.SetMilker(milker);
}

TEST(MilkFinancialItem, RatesInCentsPerKilogram) {
    TMilkFinancialData milk(nullptr);
    TMilkFinancialItem& item = milk.Standard1();
    setShares(item.Fat(), 240, 60);
    // The dollars are set but the kilograms are still zero, so the rate has to come back as
    // exactly 0; a plain division of 300 by 0 would give infinity.
    EXPECT_EQ(item.FatRate(), 0.0f);  // no fat kilograms
    setShares(item.FatKg(), 60, 15);
    // Both shares count on either side of the division: (240 + 60) dollars over (60 + 15) kg is 4
    // dollars, or 400 cents, per kilogram.
    EXPECT_FLOAT_EQ(item.FatRate(), 400);
    setShares(item.Pro(), 500);
    setShares(item.ProKg(), 50);
    EXPECT_FLOAT_EQ(item.ProRate(), 1000);
    // The combined rate divides summed dollars by summed kilograms, (300 + 500) * 100 / (75 + 50)
    // = 640. Averaging the two rates of 400 and 1000 would give 700 instead.
    EXPECT_FLOAT_EQ(item.TotRate(), 800.0f * 100 / 125);
    EXPECT_FLOAT_EQ(item.TotKg().Farmer(), 110);
    EXPECT_FLOAT_EQ(item.TotKg().Milker(), 15);
    item.Fat().SetTotKg(75);
    item.Pro().SetTotKg(50);
    // Different head numbers show which one the total takes: it reports 12, the fat figure, not 99
    // or the sum 111. Kilograms on the two leaves do add up, 75 + 50 = 125.
    item.Fat().SetTotNumber(12);
    item.Pro().SetTotNumber(99);
    const TStockFinancialParameter& total = item.Tot();
    EXPECT_FLOAT_EQ(total.Farmer(), 740);
    EXPECT_FLOAT_EQ(total.Milker(), 60);
    EXPECT_FLOAT_EQ(total.TotKg(), 125);
    EXPECT_FLOAT_EQ(total.TotNumber(), 12);
}

TEST(MilkFinancialData, KeysInOrderAndTotalsComputedAtTheRead) {
    TMilkFinancialData milk(nullptr);
    const char* const names[] = {"Standard1",    "Increase1",     "ValueAdd1", "VolumeAdj1",
                                 "DairyNZLevy1", "Premium",       "Dividend1", "Increase2",
                                 "ValueAdd2",    "ValueAddIncr2", "Dividend2", "Simple"};
    // An assertion that stops the test, so that the loop below does not ask for names at indexes
    // that have no child.
    ASSERT_EQ(milk.ChildCount(), 12);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(milk.GetChildName(i), names[i]);
    EXPECT_EQ(milk.GetChildByName("Simple"), &milk.Simple());
    // The Brazilian part is reachable through its accessor but is not registered as a child and
    // lists none itself, so a walk over the children does not meet it.
    EXPECT_EQ(milk.GetChildByName("Brazil"), nullptr);
    EXPECT_EQ(milk.Brazil().ChildCount(), 0);

    setShares(milk.Standard1().Fat(), 300, 100);
    setShares(milk.Standard1().Pro(), 500);
    std::string output;
    // Nothing has asked for a total yet, so the lookup itself must compute it: 300 + 100 + 500 =
    // 900. One level deeper the path picks a single share, 100, as protein has no milker share.
    ASSERT_TRUE(milk.StringByName("Standard1.Total", output));
    EXPECT_EQ(output, "900");
    ASSERT_TRUE(milk.StringByName("Standard1.Total.Milker", output));
    EXPECT_EQ(output, "100");
    setShares(milk.Standard1().FatKg(), 20);
    setShares(milk.Standard1().ProKg(), 30);
    // The kilograms were filled after the first reads and still show up, 20 + 30 = 50, here as
    // text with one decimal.
    ASSERT_TRUE(milk.StringByName("Standard1.TotalKg", output));
    EXPECT_EQ(output, "50.0");
    setShares(milk.Simple().Base(), 40);
    setShares(milk.Simple().Premium(), 2);
    ASSERT_TRUE(milk.StringByName("Simple.Total", output));
    EXPECT_EQ(output, "42.0");
    // Total and TotalKg are children in their own right, at positions 2 and 5 beside the leaves
    // they are computed from, so the order matters to callers that ask by index.
    const char* const itemKeys[] = {"Fat", "Protein", "Total", "FatKg", "ProteinKg", "TotalKg"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(milk.Standard1().GetChildName(i), itemKeys[i]);
    const char* const simpleKeys[] = {"Base", "ValueAdd", "Premium", "Total"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(milk.Simple().GetChildName(i), simpleKeys[i]);
}

TEST(MilkFinancialData, AdjacentDataKeepTheLargerHeadNumberInEveryPart) {
    TMilkFinancialData a(nullptr);
    TMilkFinancialData b(nullptr);
    // Lists leaves that are set directly and leaves out the computed totals. The lists for a, b
    // and sum must name the same leaves: one missing from this list would end at 20 in the sum
    // instead of 30.
    TStockFinancialParameter* const partsA[] = {&a.Standard1().Fat(),
                                                &a.Standard1().Pro(),
                                                &a.Standard1().FatKg(),
                                                &a.Standard1().ProKg(),
                                                &a.Increase1().Fat(),
                                                &a.ValueAdd1().Pro(),
                                                &a.VolumeAdj1(),
                                                &a.DairyNZLevy1(),
                                                &a.Premium(),
                                                &a.Dividend1(),
                                                &a.Increase2().FatKg(),
                                                &a.ValueAdd2().Fat(),
                                                &a.ValueAddIncr2().ProKg(),
                                                &a.Dividend2(),
                                                &a.Brazil().Base(),
                                                &a.Brazil().FatAdj(),
                                                &a.Brazil().ProAdj(),
                                                &a.Brazil().VolAdj(),
                                                &a.Simple().Base(),
                                                &a.Simple().ValueAdd(),
                                                &a.Simple().Premium()};
    TStockFinancialParameter* const partsB[] = {&b.Standard1().Fat(),
                                                &b.Standard1().Pro(),
                                                &b.Standard1().FatKg(),
                                                &b.Standard1().ProKg(),
                                                &b.Increase1().Fat(),
                                                &b.ValueAdd1().Pro(),
                                                &b.VolumeAdj1(),
                                                &b.DairyNZLevy1(),
                                                &b.Premium(),
                                                &b.Dividend1(),
                                                &b.Increase2().FatKg(),
                                                &b.ValueAdd2().Fat(),
                                                &b.ValueAddIncr2().ProKg(),
                                                &b.Dividend2(),
                                                &b.Brazil().Base(),
                                                &b.Brazil().FatAdj(),
                                                &b.Brazil().ProAdj(),
                                                &b.Brazil().VolAdj(),
                                                &b.Simple().Base(),
                                                &b.Simple().ValueAdd(),
                                                &b.Simple().Premium()};
    for (TStockFinancialParameter* part : partsA) {
        setShares(*part, 10, 1);
        part->SetMaxNumber(40);
        part->SetTotKg(5);
    }
    for (TStockFinancialParameter* part : partsB) {
        setShares(*part, 20, 2);
        part->SetMaxNumber(55);
        part->SetTotKg(7);
    }
    TMilkFinancialData sum(nullptr);
    // The sum starts empty, so the first call brings the head number to 40 and the second raises
    // it to 55; adding them would give 95. Shares and kilograms do add up: 10 + 20, 1 + 2 and 5 +
    // 7.
    sum.AddFrom(a, true);
    sum.AddFrom(b, true);
    TStockFinancialParameter* const partsSum[] = {&sum.Standard1().Fat(),
                                                  &sum.Standard1().Pro(),
                                                  &sum.Standard1().FatKg(),
                                                  &sum.Standard1().ProKg(),
                                                  &sum.Increase1().Fat(),
                                                  &sum.ValueAdd1().Pro(),
                                                  &sum.VolumeAdj1(),
                                                  &sum.DairyNZLevy1(),
                                                  &sum.Premium(),
                                                  &sum.Dividend1(),
                                                  &sum.Increase2().FatKg(),
                                                  &sum.ValueAdd2().Fat(),
                                                  &sum.ValueAddIncr2().ProKg(),
                                                  &sum.Dividend2(),
                                                  &sum.Brazil().Base(),
                                                  &sum.Brazil().FatAdj(),
                                                  &sum.Brazil().ProAdj(),
                                                  &sum.Brazil().VolAdj(),
                                                  &sum.Simple().Base(),
                                                  &sum.Simple().ValueAdd(),
                                                  &sum.Simple().Premium()};
    for (std::size_t i = 0; i < std::size(partsSum); ++i) {
        // Puts the position in the list into a failure message, since the same four checks run for
        // all the leaves.
        SCOPED_TRACE(i);
        EXPECT_EQ(partsSum[i]->MaxNumber(), 55.0f);
        EXPECT_FLOAT_EQ(partsSum[i]->Farmer(), 30);
        EXPECT_FLOAT_EQ(partsSum[i]->Milker(), 3);
        EXPECT_FLOAT_EQ(partsSum[i]->TotKg(), 12);
    }
    // The pointers in partsSum are used again after this call, so Clear has to reset the leaves in
    // place; replacing them with new objects would leave the pointers dangling.
    sum.Clear();
    for (TStockFinancialParameter* part : partsSum) {
        EXPECT_EQ(part->Dollars(), 0.0f);
        EXPECT_EQ(part->MaxNumber(), 0.0f);
    }
}

TEST(MilkFinancialData, TheBrazilianPartsReachTheTotalsButNoKey) {
    TStockFinancialData data(nullptr);
    TBrazilMilkFinancialItem& brazil = data.Milk().Brazil();
    setShares(brazil.Base(), 1000, 200);
    setShares(brazil.FatAdj(), 50);
    setShares(brazil.ProAdj(), 30, 10);
    // A negative adjustment is a valid input and lowers the total.
    setShares(brazil.VolAdj(), -20);
    brazil.Base().SetTotKg(5000);
    brazil.Base().SetTotNumber(3);
    // Farmer: 1000 + 50 + 30 - 20 = 1060. Milker: 200 + 10 = 210, with the fat and volume
    // adjustments adding 0.
    EXPECT_FLOAT_EQ(brazil.Tot().Farmer(), 1060);
    EXPECT_FLOAT_EQ(brazil.Tot().Milker(), 210);
    EXPECT_FLOAT_EQ(brazil.Tot().TotKg(), 5000);
    EXPECT_FLOAT_EQ(brazil.Tot().TotNumber(), 3);
    // The other milk parts are untouched, so 1270 = 1060 + 210 can only have come from the
    // Brazilian total. It counts towards the standard and this year's milk, while last year's
    // stays 0.
    EXPECT_FLOAT_EQ(data.TotMilkStandard().Dollars(), 1270);
    EXPECT_FLOAT_EQ(data.TotMilkThisYear().Dollars(), 1270);
    EXPECT_FLOAT_EQ(data.TotMilk().Dollars(), 1270);
    EXPECT_FLOAT_EQ(data.TotMilkLastYear().Dollars(), 0);
    std::string output;
    // The lookup fails for the part and for a leaf under it, although both hold values at this
    // point.
    EXPECT_FALSE(data.StringByName("Milk.Brazil", output));
    EXPECT_FALSE(data.StringByName("Milk.Brazil.Base", output));
}

TEST(MilkFinancialData, DayCountAndDryMatterComeThroughTheOwners) {
    // The farm and the owner are declared before the list that is built on their addresses, so
    // they are destroyed after it.
    TStandInFarm farm;
    farm.setRun(202106, 12);
    TStandInOwner owner(&farm);
    TStockFinancialPeriodList list(&owner);
    TStockFinancialPeriod& period = list.Add();
    // Both end dates count: 11 to 30 June is 30 - 11 + 1 = 20 days.
    period.SetStartDate(day(2021, 6, 11));
    period.SetEndDate(day(2021, 6, 30));
    // Set once on the data object that holds the milk part; the milk data and the items inside it
    // must then report the same 1234.
    period.Data().SetDMEaten(1234);
    TMilkFinancialData& milk = period.Data().Milk();
    EXPECT_FLOAT_EQ(milk.Days(), 20);
    EXPECT_FLOAT_EQ(milk.Increase2().Days(), 20);
    EXPECT_FLOAT_EQ(milk.Brazil().Days(), 20);
    EXPECT_EQ(milk.ValueAdd1().StartDate(), day(2021, 6, 11));
    EXPECT_EQ(milk.Simple().EndDate(), day(2021, 6, 30));
    EXPECT_FLOAT_EQ(milk.DM(), 1234);
    EXPECT_FLOAT_EQ(milk.Standard1().DM(), 1234);
    EXPECT_FLOAT_EQ(milk.Brazil().DM(), 1234);
    EXPECT_FLOAT_EQ(milk.Simple().DM(), 1234);
    // Without an owner there is nowhere to find the dry matter, and the answer is 0.
    EXPECT_FLOAT_EQ(TMilkFinancialData(nullptr).DM(), 0);
}

}  // namespace
}  // namespace verdane::test
