/*
 * Tests the stock record that turns a plan's mobs into fixed-length text lists, one set for each
 * species. The first two tests work on bare objects: rows added by hand and written out, then the
 * limits on days and months. The fixture tests fill the record from the standard farm with
 * UpdateFromVerdane, which builds the rows afresh on each call. WriteToFields then puts the rows
 * into the fields as text.
 */
#include "overseer/OverseerStockRec.h"

#include "OverseerTestFarm.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "overseer/OverseerFile.h"
#include "platform/rtl/Rounding.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// Each zero brings its own leading comma, so the result can be appended straight to the used
// entries: zeros(2) gives ",0,0".
std::string zeros(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += ",0";
    return text;
}

TEST(OverseerStockRec, TheListsHoldThirtyValuesAndTheMonthsRunJulyToJune) {
    TOverseerStockRec stock(nullptr);
    // One lactating, one heifer and one calf mob.
    const int classes[] = {0, 4, 5};
    for (int i = 0; i < 3; ++i) {
        TOverseerStockRecClass& row = stock.FDairy.Add();
        row.FStockClass = classes[i];
        row.FBreed = i;
        row.FMatureWt = 480.6f;
        row.FLwtStart = 100.5f + i;
        // Months are addressed by calendar number: 7 lands in the July list and 6 in the June
        // list, although July comes first in the written order.
        row.SetNumber(7, 10 * (i + 1));
        row.SetNumber(6, 5);
    }
    stock.WriteToFields();
    EXPECT_EQ(stock.GetFieldByName("count_dairy")->FNew.FValue, "3");
    EXPECT_EQ(stock.GetFieldByName("count_sheep")->FNew.FValue, "0");
    const TOverseerField& classList = *stock.GetFieldByName("stClass_dairy");
    EXPECT_TRUE(classList.FQuoted);
    // Stored codes count from 0 and are written one higher, so 0, 4, 5 becomes 1,5,6 and a written
    // 0 marks an unused place. Three used entries and 27 zeros make up the thirty.
    EXPECT_EQ(classList.FNew.FValue, "1,5,6" + zeros(27));
    EXPECT_EQ(stock.GetFieldByName("stBreed_dairy")->FNew.FValue, "1,2,3" + zeros(27));
    EXPECT_EQ(stock.GetFieldByName("stNumberJuly_dairy")->FNew.FValue, "10,20,30" + zeros(27));
    EXPECT_EQ(stock.GetFieldByName("stNumberJune_dairy")->FNew.FValue, "5,5,5" + zeros(27));
    EXPECT_EQ(stock.GetFieldByName("stNumberSept_dairy")->FNew.FValue, "0,0,0" + zeros(27));
    EXPECT_EQ(stock.GetFieldByName("stMatureWeight_dairy")->FNew.FValue, "481,481,481" + zeros(27));
    // Weights are written as whole numbers with halves going up: 100.5, 101.5 and 102.5 give 101,
    // 102 and 103. Rounding halves to even would give 100, 102 and 102.
    EXPECT_EQ(stock.GetFieldByName("stLiveWeightStart_dairy")->FNew.FValue,
              "101,102,103" + zeros(27));
    // A species without rows still writes a full list: one plain 0 and 29 more with commas.
    EXPECT_EQ(stock.GetFieldByName("stClass_deer")->FNew.FValue, "0" + zeros(29));
    // Field order: the dairy lists first, the four species in turn, then the switches.
    EXPECT_EQ(stock.GetField(0).FName, "count_dairy");
    EXPECT_EQ(stock.GetField(1).FName, "stClass_dairy");
    EXPECT_EQ(stock.GetField(3).FName, "stNumberJuly_dairy");
    // The month lists stand side by side from index 3, so June, eleven months after July, is at 3
    // + 11 = 14.
    EXPECT_EQ(stock.GetField(14).FName, "stNumberJune_dairy");
    EXPECT_EQ(stock.GetFieldByName("UseStockReconcil")->FNew.FValue, "True");
    EXPECT_EQ(stock.GetFieldByName("CalvesMilkPowder")->FNew.FValue, "False");
    EXPECT_EQ(stock.GetFieldByName("SheepWeanWt")->FNew.FValue, "0.0");
    EXPECT_EQ(stock.GetFieldByName("LambingPercent")->FNew.FValue, "0");
    EXPECT_NE(stock.GetFieldByName("DeerWeaningMonth"), nullptr);
}

TEST(OverseerStockRec, TheDaysAndMonthsAreClamped) {
    TOverseerStockRecSpecies species(0);
    species.SetWeanMonth(2);
    // The day is cut to the length of the month already set, so the month goes first: 31 in
    // February becomes 28.
    species.SetWeanDay(31);
    EXPECT_EQ(species.WeanDay(), 28);
    EXPECT_EQ(species.WeanMonthAsString(), "Feb");
    // Month 0 is accepted and lets the day run up to 31. Day 0 is valid too, and it is where a
    // negative day ends up.
    species.SetWeanMonth(0);
    species.SetWeanDay(31);
    EXPECT_EQ(species.WeanDay(), 31);
    species.SetWeanDay(40);
    EXPECT_EQ(species.WeanDay(), 31);
    species.SetWeanDay(-2);
    EXPECT_EQ(species.WeanDay(), 0);
    // Months are held between 0 and 12, so 15 becomes 12 and -1 becomes 0.
    species.SetBirthMonth(15);
    EXPECT_EQ(species.BirthMonth(), 12);
    species.SetBirthMonth(-1);
    EXPECT_EQ(species.BirthMonth(), 0);
    species.SetBirthMonth(4);
    species.SetBirthDay(31);
    EXPECT_EQ(species.BirthDay(), 30);
    // A shorter month applies the day again.
    species.SetWeanMonth(1);
    species.SetWeanDay(31);
    species.SetWeanMonth(9);
    EXPECT_EQ(species.WeanDay(), 30);
    EXPECT_EQ(species.ClassCount(), 10);
    EXPECT_EQ(species.BreedName(14), "Texel");
    EXPECT_EQ(TOverseerStockRecSpecies(3).ClassName(8), "Bulls");
    // The constructor's argument selects the species' own tables: species 0 has 10 classes,
    // species 1 has 16.
    EXPECT_EQ(TOverseerStockRecSpecies(1).ClassCount(), 16);
}

class OverseerStockFill : public OverseerFarm {
protected:
    TOverseerStockRec stock{nullptr};
};

TEST_F(OverseerStockFill, GrazedOffAndEmptyMobsGiveNoRowAndNumbersAreRoundedMeans) {
    // This mob is in the plan but opens with 0 head, so it must not take up a row.
    addDairyMob("Empty", TSexType::sxDairyHeifer, 20, 0, 350.0f);
    stock.UpdateFromVerdane(plan());
    std::vector<std::string> names;
    for (int i = 0; i < stock.FDairy.Count(); ++i)
        names.push_back(stock.FDairy.Classes(i).FMobName);
    for (const std::string& name : names) {
        EXPECT_NE(name, "Empty");
        EXPECT_NE(name, "Heifers");  // grazed off
    }
    ASSERT_GE(stock.FDairy.Count(), 1);
    const TOverseerStockRecClass& cows = stock.FDairy.Classes(0);
    EXPECT_EQ(cows.FStockClass, 0);
    // Row 0 is compared with mob 0 of the first enterprise below, which holds only while rows
    // follow the order of the mobs and that mob is not left out.
    EXPECT_TRUE(cows.FMixedAge);
    // The July number is the mob's mean head count over July, rounded.
    TMob& mob = *plan().Enterprises().GetEnterprise(0)->Mobs().GetMob(0);
    // Month codes are the year times 100 plus the month, so 201307 is July 2013, one month into
    // the run.
    const TMobPeriodSet* july = mob.MobPeriods().AllUnits().GetMonthByCode(201307, 0);
    ASSERT_NE(july, nullptr);
    EXPECT_EQ(cows.GetNumber(7), static_cast<std::int32_t>(Round(july->AvgNumber())));
    EXPECT_GT(cows.GetNumber(7), 0);
    EXPECT_EQ(cows.FMatureWt, mob.MobPeriods().AllUnits().Display().MaxLiveWt());
    EXPECT_GT(cows.FCarcassWt, 0.0f);
    EXPECT_TRUE(messages.empty());
    // The sheep, beef and deer values come from the plan; the dairy species gets none.
    EXPECT_EQ(stock.FSheep.FBirthPct, plan().GetBirthPct(TSpecies::spSheep));
    EXPECT_EQ(stock.FDairy.WeanMonth(), 0);
}

TEST_F(OverseerStockFill, MoreThanThirtyMobsOfASpeciesAreLeftOutWithOneMessage) {
    stock.UpdateFromVerdane(plan());
    const int stocked = stock.FDairy.Count();
    // Topping up from the present row count to 32 makes the excess independent of how many mobs
    // the farm starts with: 32 - 30 = 2, the number in the message.
    for (int i = stocked; i < 32; ++i)
        addDairyMob("Extra " + std::to_string(i), TSexType::sxDairyHeifer, 20, 10, 380.0f);
    stock.UpdateFromVerdane(plan());
    EXPECT_EQ(stock.FDairy.Count(), 30);
    // The first update stayed within the limit and was silent; the second reports both left-out
    // mobs in a single message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(
        messages[0],
        "Overseer only supports 30 mobs per species.\rSome mobs (2 Dairy) have not been included.");
    stock.WriteToFields();
    EXPECT_EQ(stock.GetFieldByName("count_dairy")->FNew.FValue, "30");
}

}  // namespace
}  // namespace verdane::test
