/*
 * Exercises a sale event on a mob: its default rules, rule texts, price conversions, grades,
 * scaling and the reading of old stream layouts. The fixture adds sales to the mob's event list,
 * and destination wording, weight and price follow the mob's age at the moment they are asked for.
 * Stream tests write the bytes of a given version by hand, rewind, and read them into a newly
 * added sale under that version. Tests that compare model prices set up the price schedule first,
 * because the price class is looked up there.
 */
#include "herd/Sale.h"

#include "Common/FileVersion.h"
#include "MobTestSupport.h"
#include "herd/MobCluster.h"
#include "herd/SaleGrades.h"
#include "model/Stability.h"
#include "stock/DairyPrices.h"
#include "stock/MobClass.h"
#include "stock/Price.h"
#include "stock/PriceList.h"
#include "stock/SexObject.h"
#include "stock/StockPriceClass.h"
#include "stock/StockPrices.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane::test {
namespace {

class SaleTest : public MobFixture {
protected:
    // The cast is unchecked, so it holds only while the event list answers etSale with a TSale.
    // Several sales may be added in one test, and earlier references stay in use after later
    // additions.
    TSale& addSale(double when) {
        auto& sale = static_cast<TSale&>(*events().AddEventByType(TMobEventType::etSale));
        sale.SetEventDate(when);
        return sale;
    }
    // The legacy head of an event of the version: leading word, name, date, stocktake flag,
    // PAMID and comment.
    static void writeHead(MemoryStream& s, std::int16_t v, double when) {
        // Above 6302 two 32-bit zeros open the head; up to 6302 there is one. The gate must match
        // the reader, or each later field is read four bytes off.
        if (v > 6302) s.WriteInt32(0);
        s.WriteInt32(0);
        if (v > 6117) {
            s.WriteDouble(when);
        } else {
            // Up to version 6117 only the day and month go out, one byte each, so the year of the
            // given date never reaches the stream.
            int year = 0, month = 0, day = 0;
            DecodeDate(when, year, month, day);
            s.WriteUInt8(static_cast<std::uint8_t>(day));
            s.WriteUInt8(static_cast<std::uint8_t>(month));
        }
        s.WriteUInt8(0);
        s.WriteInt32(0);
        s.WriteInt32(0);
    }
    // The active byte exists only above 6394; for older versions the last argument has no effect.
    // The number sits between two singles written as 0, and the verb byte closes the rule.
    static void writeRule(MemoryStream& s, std::int16_t v, std::int32_t number, std::uint8_t verb,
                          bool active = true) {
        if (v > 6394) s.WriteUInt8(active ? 1 : 0);
        s.WriteSingle(0);
        s.WriteInt32(number);
        s.WriteSingle(0);
        s.WriteUInt8(verb);
    }
    // The disposal's part from 6128.
    static void writeDisposal(MemoryStream& s, std::int16_t v, float weight, std::uint8_t ruleType,
                              std::int32_t number, std::uint8_t verb) {
        // The gates stack up by version: 6300 writes one rule and one trailing byte, 6360 adds a
        // 32-bit zero, 6363 one more byte, and 6400 also a second, inactive rule right after the
        // first.
        s.WriteSingle(weight);
        s.WriteUInt8(ruleType);
        writeRule(s, v, number, verb);
        if (v > 6394) writeRule(s, v, 0, 0, false);
        if (v > 6108) s.WriteUInt8(1);
        if (v > 6352) s.WriteInt32(0);
        if (v > 6361) s.WriteUInt8(0);
    }
    // Rewinds first, since the writer leaves the position at the end. The version holds while the
    // scope object lives, so it must be set before ReadStream. Nothing may remain afterwards: a
    // layout read with one field too few would otherwise pass unnoticed.
    TSale& readSale(MemoryStream& s, std::int16_t v) {
        s.Seek(0);
        TSale& sale = addSale(0);
        ReadingFileScope scope;
        scope.SetVersion(v);
        sale.ReadStream(s);
        EXPECT_EQ(s.Remaining(), 0u);
        return sale;
    }
    TPrice& schedule() {
        // The automatic price has to exist before Schedule() is asked for, because the result is
        // dereferenced and cast without a null check.
        m_farm.Schedules().EnsureAutoPriceExists();
        return *static_cast<TPrice*>(m_enterprise->Schedule());
    }
};

TEST_F(SaleTest, ANewDisposalIsRandomInAMixedAgeMobAndAboveWeightElsewhere) {
    // The flag is set before each sale is added, as the default rule type depends on it: mixed age
    // gives rtRandom, otherwise rtAboveWt. The other defaults are checked on the second sale only.
    m_mob->SetMixedAge(true);
    EXPECT_EQ(addSale(date(2020, 8, 1)).RuleType(), TSaleRuleType::rtRandom);
    m_mob->SetMixedAge(false);
    TSale& sale = addSale(date(2020, 8, 1));
    EXPECT_EQ(sale.RuleType(), TSaleRuleType::rtAboveWt);
    EXPECT_EQ(sale.Sell().Verb(), TSaleVerb::svNumber);
    EXPECT_TRUE(sale.Sell().Active());
    EXPECT_FALSE(sale.Keep().Active());
    EXPECT_EQ(sale.Keep().Verb(), TSaleVerb::svNone);
    EXPECT_TRUE(sale.SellDry());
    EXPECT_EQ(sale.Source(), TSaleSource::dpsAll);
    EXPECT_EQ(sale.SaleDest(), TSaleDest::sdWorks);
    EXPECT_EQ(sale.UserField(), TSaleUserField::sufPricePerHead);
}

TEST_F(SaleTest, ACalvingDateDisposalTurnsRandomUnlessDrawnFromThePregnant) {
    TSale& sale = addSale(date(2020, 8, 1));
    sale.SetRuleType(TSaleRuleType::rtEarly);
    sale.SetSource(TSaleSource::dpsPreg);
    EXPECT_EQ(sale.RuleType(), TSaleRuleType::rtEarly);
    // The rule type changes as a side effect of SetSource: rtEarly survives dpsPreg but not
    // dpsLact. The new source itself is kept, so it is the rule that gives way.
    sale.SetSource(TSaleSource::dpsLact);
    EXPECT_EQ(sale.RuleType(), TSaleRuleType::rtRandom);
    EXPECT_EQ(sale.Source(), TSaleSource::dpsLact);
}

TEST_F(SaleTest, RulesRefuseOutOfRangeValuesAndReadTheirAmountByVerb) {
    TSale& sale = addSale(date(2020, 8, 1));
    TSaleRule& rule = sale.Sell();
    rule.SetNumber(5);
    // A refused value leaves the earlier one in place instead of being clamped: -1 keeps 5, 101
    // percent keeps 20, and a cut-off of 1001 keeps 450.
    rule.SetNumber(-1);
    rule.SetPercent(20);
    rule.SetPercent(101);
    rule.SetCutOff(450);
    rule.SetCutOff(1001);
    EXPECT_EQ(rule.Number(), 5);
    EXPECT_EQ(rule.Percent(), 20);
    EXPECT_EQ(rule.CutOff(), 450);
    EXPECT_EQ(rule.Amount(), 5);
    // SetAmount writes to the value the verb selects, here the number, and 7.5 is rounded to 8.
    // Under svAll there is no amount: reading gives 0, and writing 3 leaves the stored 8 alone.
    // Any() is still true for svAll until the rule is made inactive.
    rule.SetAmount(7.5f);
    EXPECT_EQ(rule.Number(), 8);
    rule.SetVerb(TSaleVerb::svAll);
    EXPECT_EQ(rule.Amount(), 0);
    rule.SetAmount(3);
    EXPECT_EQ(rule.Number(), 8);
    EXPECT_TRUE(rule.Any());
    rule.SetActive(false);
    EXPECT_FALSE(rule.Any());
}

TEST_F(SaleTest, APercentOfZeroHasNoAnyAndReadsNone) {
    TSale& sale = addSale(date(2020, 8, 1));
    sale.SetRuleType(TSaleRuleType::rtAboveWt);
    sale.Sell().SetVerb(TSaleVerb::svPercent);
    sale.Sell().SetPercent(0);
    EXPECT_FALSE(sale.Sell().Any());
    EXPECT_FALSE(sale.Any());
    // The sale's own text is "None" with a capital when nothing would be sold, unlike the
    // lower-case "none" a single rule gives for svNone.
    EXPECT_EQ(sale.RuleAsString(), "None");
    sale.Sell().SetPercent(20);
    EXPECT_EQ(sale.RuleAsString(), "top Wt20%");
}

TEST_F(SaleTest, RuleTextsFollowVerbAndRuleType) {
    TSale& sale = addSale(date(2020, 8, 1));
    const struct {
        TSaleVerb verb;
        TSaleRuleType type;
        float amount;
        const char* text;
        const char* suffix;
    } cases[] = {
        {TSaleVerb::svNone, TSaleRuleType::rtAboveWt, 0, "none", ""},
        {TSaleVerb::svAll, TSaleRuleType::rtAboveWt, 0, "all", ""},
        {TSaleVerb::svNumber, TSaleRuleType::rtAboveWt, 5, "top Wt5", ""},
        {TSaleVerb::svNumber, TSaleRuleType::rtBelowWt, 5, "bottom Wt5", ""},
        {TSaleVerb::svNumber, TSaleRuleType::rtRandom, 5, "5", ""},
        {TSaleVerb::svNumber, TSaleRuleType::rtAboveCS, 5, "top CS5", ""},
        {TSaleVerb::svNumber, TSaleRuleType::rtBelowCS, 5, "bottom CS5", ""},
        {TSaleVerb::svNumber, TSaleRuleType::rtEarly, 5, "5 earliest calving", ""},
        {TSaleVerb::svPercent, TSaleRuleType::rtLate, 20, "20% latest calving", "%"},
        {TSaleVerb::svCutOff, TSaleRuleType::rtAboveWt, 450, "above 450kg", "kg"},
        {TSaleVerb::svCutOff, TSaleRuleType::rtBelowWt, 300, "below 300kg", "kg"},
        {TSaleVerb::svCutOff, TSaleRuleType::rtAboveCS, 4.5f, "above 4.5CS", "CS"},
        {TSaleVerb::svCutOff, TSaleRuleType::rtBelowCS, 4, "below 4.0CS", "CS"},
        {TSaleVerb::svCutOff, TSaleRuleType::rtEarly, 3, "calving before 3 wks", "wks"},
        {TSaleVerb::svCutOff, TSaleRuleType::rtLate, 3, "calve after 3 wks", "wks"},
        {TSaleVerb::svCutOff, TSaleRuleType::rtLongLact, 200, "lactation above 200 days", "days"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        sale.SetRuleType(row.type);
        // The verb must be set before the amount, because SetAmount picks the number, percent or
        // cut-off by it. One sale serves all rows, so values from earlier rows stay behind under
        // other verbs and must not show in the text. Condition scores print one decimal, 4 as
        // "4.0CS", while whole weights and weeks print none.
        sale.Sell().SetVerb(row.verb);
        sale.Sell().SetAmount(row.amount);
        EXPECT_EQ(sale.Sell().AsString(), row.text);
        EXPECT_EQ(sale.Sell().Suffix(), row.suffix);
    }
}

TEST_F(SaleTest, ActualPricesConvertWithTheWeightAndNumberSold) {
    TSale& sale = addSale(date(2020, 8, 1));
    sale.SetSaleDest(TSaleDest::sdStore);
    sale.SetActualSoldLiveWt(300);
    sale.SetActualPricePerHead(900);
    sale.SetActualPriceExists(true);
    // Until a number is sold the weight reads 0, and the prices per kilogram answer 0 rather than
    // dividing by it, although 300 kg and 900 per head are already entered.
    EXPECT_EQ(sale.Weight(), 0);
    EXPECT_EQ(sale.ActualPricePerKg(), 0);
    EXPECT_EQ(sale.PricePerKg(), 0);
    sale.SetSold(10);
    EXPECT_EQ(sale.Weight(), 300);
    // With 10 sold at 300 kg: 900 / 300 = 3 per kilogram, 900 * 10 = 9000 in total, and 300 * 10 =
    // 3000 kg live weight.
    EXPECT_FLOAT_EQ(sale.ActualPricePerKg(), 3);
    EXPECT_FLOAT_EQ(sale.ActualPriceTotal(), 9000);
    EXPECT_FLOAT_EQ(sale.PricePerKg(), 3);
    EXPECT_FLOAT_EQ(sale.PriceTotal(), 9000);
    EXPECT_EQ(sale.TotalSoldLiveWt(), 3000);
    // Setting a price in another unit also makes that unit the entered one, and the others are
    // derived from it: 9000 / 10 = 900 per head, then 3 * 300 * 10 = 9000 in total.
    sale.SetActualPriceTotal(9000);
    EXPECT_EQ(sale.UserField(), TSaleUserField::sufPriceTotal);
    EXPECT_FLOAT_EQ(sale.ActualPricePerHead(), 900);
    sale.SetActualPricePerKg(3);
    EXPECT_FLOAT_EQ(sale.ActualPriceTotal(), 9000);
}

TEST_F(SaleTest, TheRunsSoldNumberReportsToTheRootsSalesItem) {
    TSale& sale = addSale(date(2020, 8, 1));
    TStability& stability = m_root.Stability();
    EXPECT_EQ(&stability, &m_root.Cluster().Stability());
    // Setting 0 on a new sale reports no change, while 40 marks the sales item unstable. ClearSold
    // after MakeStable empties the sale without reporting, so the root stays stable.
    sale.SetSold(0);
    EXPECT_TRUE(stability.Stable());
    sale.SetSold(40);
    EXPECT_TRUE(stability.Sales().Unstable());
    EXPECT_EQ(sale.Caption(), "Sell 40");
    stability.MakeStable();
    sale.ClearSold();
    EXPECT_TRUE(stability.Stable());
    EXPECT_TRUE(sale.None());
}

TEST_F(SaleTest, AFiveMonthDairyMobsWorksSaleIsABobbySaleWithoutCharges) {
    TPrice& prices = schedule();
    m_mob->SetMixedAge(false);
    m_mob->SetStartAge(3);
    TSale& sale = addSale(date(2020, 8, 1));
    // The sale stays sdWorks; it is the mob's age below 6 that turns it into a bobby sale. The
    // assertion stops the test if the start age of 3 no longer leads there.
    ASSERT_LT(m_mob->GetAgeByDate(sale.EventDate()), 6);
    EXPECT_EQ(sale.DestAsString(), "Bobby");
    EXPECT_EQ(sale.DestAsShortString(), "bby");
    EXPECT_EQ(sale.PriceClass(), prices.StockPrices().Dairy().Bobby());
    sale.Sell().SetNumber(10);
    sale.SetSold(10);
    sale.SetModelSoldLiveWt(40);
    sale.SetModelSoldCarcassWt(15);
    // Both model weights are set so that the choice shows: the bobby sale takes the live 40, and
    // once the start age is 20 the same works sale takes the carcass 15.
    EXPECT_EQ(sale.Weight(), 40);
    const TStockPriceClass& bobby = *prices.StockPrices().Dairy().Bobby();
    const float free = bobby.PricePerHead(sale.MonthCode(), 40, false, true);
    EXPECT_GT(free, 0);
    EXPECT_FLOAT_EQ(sale.ModelPricePerHead(), free);
    EXPECT_FLOAT_EQ(sale.PriceTotal(), free * 10);
    sale.SetSaleDest(TSaleDest::sdStore);
    EXPECT_EQ(sale.DestAsString(), "Store");
    EXPECT_EQ(sale.DestAsShortString(), "str");
    sale.SetSaleDest(TSaleDest::sdTransfer);
    EXPECT_EQ(sale.DestAsString(), "");
    m_mob->SetStartAge(20);
    sale.SetSaleDest(TSaleDest::sdWorks);
    EXPECT_EQ(sale.DestAsString(), "Works");
    EXPECT_EQ(sale.Weight(), 15);
}

TEST_F(SaleTest, AGrownWorksSaleIsPricedByItsGrades) {
    schedule();
    m_mob->SetMixedAge(false);
    m_mob->SetStartAge(30);
    m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
    TSale& sale = addSale(date(2020, 8, 1));
    sale.Sell().SetNumber(3);
    sale.SetSold(3);
    sale.SetModelSoldCarcassWt(200);
    ASSERT_NE(sale.PriceClass(), nullptr);
    TSaleGrade& light = sale.Grades().Add();
    light.SetNumber(1);
    light.SetCarcassWt(180);
    TSaleGrade& heavy = sale.Grades().Add();
    heavy.SetNumber(2);
    heavy.SetCarcassWt(210);
    // One head at 180 and two at 210 average (180 + 420) / 3 = 200. The price per head is the
    // graded total over those 3 head, and the price per kilogram divides that again by 200.
    EXPECT_FLOAT_EQ(sale.Grades().CarcassWt(), 200);
    const float total = sale.PriceClass()->PricePerHead(sale.MonthCode(), 180, false, false) +
                        2 * sale.PriceClass()->PricePerHead(sale.MonthCode(), 210, false, false);
    EXPECT_FLOAT_EQ(sale.Grades().PriceTotal(), total);
    EXPECT_FLOAT_EQ(sale.ModelPricePerHead(), total / 3);
    EXPECT_FLOAT_EQ(sale.ModelPricePerKg(), total / 3 / 200);
    // The sold number is still 3 and the grades are still filled, yet a sell rule for 0 head
    // brings the model price to 0.
    sale.Sell().SetNumber(0);
    EXPECT_EQ(sale.ModelPricePerHead(), 0);
}

// Grades are adjusted until they sum to the target, with empty ones left out. In the first case 3
// + 5 + 2 = 10 must lose 2, giving 2, 4, 2. From 1, 0, 1 to 6 the four extra head go two to each
// end. If no grade holds any head, nothing can be added and the sum stays 0.
TEST(SaleGrades, FixNumbersWorksFromTheMiddleOutwards) {
    const struct {
        const char* name;
        std::vector<std::int32_t> numbers;
        std::int32_t n;
        std::vector<std::int32_t> fixed;
    } cases[] = {
        {"two too many", {3, 5, 2}, 8, {2, 4, 2}},
        {"already right", {3, 5, 2}, 10, {3, 5, 2}},
        {"empty grades stay empty", {0, 4, 0, 1}, 3, {0, 3, 0, 0}},
        {"too few", {1, 0, 1}, 6, {3, 0, 3}},
        {"none at all", {0, 0}, 4, {0, 0}},
        {"take everything", {2, 1}, 0, {0, 0}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        TSaleGrades grades(nullptr);
        for (std::int32_t number : row.numbers) grades.Add().SetNumber(number);
        grades.FixNumbers(row.n);
        std::vector<std::int32_t> fixed;
        for (int i = 0; i < grades.Count(); ++i) fixed.push_back(grades.GetGrade(i).Number());
        EXPECT_EQ(fixed, row.fixed);
    }
    // A lone grade takes the whole target, which still fits in 32 signed bits. Without a sale
    // behind the grades, the price per head is 0.
    TSaleGrades grades(nullptr);
    grades.Add().SetNumber(1);
    grades.FixNumbers(2000000000);
    EXPECT_EQ(grades.GetGrade(0).Number(), 2000000000);
    EXPECT_EQ(grades.PricePerHead(), 0);
}

TEST_F(SaleTest, SimplifyAndScaleFixTheRulesToNumbers) {
    TSale& sale = addSale(date(2020, 8, 1));
    sale.Sell().SetVerb(TSaleVerb::svPercent);
    sale.Sell().SetPercent(30);
    sale.Keep().SetVerb(TSaleVerb::svAll);
    sale.SetSold(12);
    sale.SetKept(4);
    EXPECT_FALSE(sale.Bounded());
    EXPECT_EQ(sale.SortOrder(), 30);
    // Simplify replaces both verbs with the counts of the run: 30 percent becomes the 12 sold and
    // "all" becomes the 4 kept. It needs those counts set beforehand. Scale then works on the rule
    // numbers: 12 * 1.5 = 18 and 4 * 1.5 = 6.
    sale.Simplify();
    EXPECT_EQ(sale.Sell().Verb(), TSaleVerb::svNumber);
    EXPECT_EQ(sale.Sell().Number(), 12);
    EXPECT_EQ(sale.Keep().Number(), 4);
    EXPECT_TRUE(sale.Bounded());
    sale.Scale(1.5f);
    EXPECT_EQ(sale.Sell().Number(), 18);
    EXPECT_EQ(sale.Keep().Number(), 6);
    sale.Sell().SetVerb(TSaleVerb::svAll);
    // The keep rule still names 6 head but is inactive, so it does not count. Making it active is
    // enough to end selling all.
    EXPECT_TRUE(sale.SellingAll());
    sale.Keep().SetActive(true);
    EXPECT_FALSE(sale.SellingAll());
    EXPECT_EQ(sale.SortOrder(), 31);
}

TEST_F(SaleTest, ExtendingForgetsActualWeightsAndPrice) {
    TSale& sale = addSale(date(2020, 8, 1));
    sale.SetActualSoldLiveWt(300);
    sale.SetActualSoldCarcassWt(150);
    sale.SetActualPricePerHead(900);
    sale.SetActualPriceExists(true);
    sale.SetComment("old");
    sale.Extend(12);
    EXPECT_EQ(sale.EventDate(), date(2021, 8, 1));
    EXPECT_EQ(sale.ActualSoldLiveWt(), 0);
    EXPECT_EQ(sale.ActualSoldCarcassWt(), 0);
    EXPECT_FALSE(sale.ActualPriceExists());
    EXPECT_EQ(sale.ActualPrice(), 0);
    EXPECT_EQ(sale.Comment(), "");
}

TEST_F(SaleTest, TheLegacyStreamKeepsABobbySalesLiveWeightAndAGrownSalesCarcassWeight) {
    m_mob->SetMixedAge(false);
    for (std::int32_t startAge : {3, 30}) {
        SCOPED_TRACE(startAge);
        m_mob->SetStartAge(startAge);
        TSale& sale = addSale(date(2020, 8, 1));
        // Only the weight that goes with the mob's age is set, the other staying 0, because the
        // stream has room for one. The copy is read into the same mob before the start age
        // changes, so the weight returns to the same field. Writing the copy again must give
        // identical bytes.
        sale.SetActualSoldLiveWt(startAge == 3 ? 45.0f : 0.0f);
        sale.SetActualSoldCarcassWt(startAge == 3 ? 0.0f : 260.0f);
        sale.Sell().SetNumber(6);
        sale.SetActualPricePerKg(4);
        sale.SetActualPriceExists(true);
        MemoryStream s;
        sale.WriteStream(s);
        TSale& back = readSale(s, CurrentFileVersion);
        EXPECT_EQ(back.ActualSoldLiveWt(), sale.ActualSoldLiveWt());
        EXPECT_EQ(back.ActualSoldCarcassWt(), sale.ActualSoldCarcassWt());
        EXPECT_EQ(back.Sell().Number(), 6);
        EXPECT_EQ(back.UserField(), TSaleUserField::sufPricePerKg);
        EXPECT_TRUE(back.ActualPriceExists());
        MemoryStream again;
        back.WriteStream(again);
        EXPECT_EQ(again.Bytes(), s.Bytes());
    }
}

TEST_F(SaleTest, ARetiredDownToVerbKeepsTheNumberItNamed) {
    const std::int16_t v = 6400;
    MemoryStream s;
    writeHead(s, v, date(2020, 8, 1));
    // Verb byte 5 with number 25 is read as a pair of rules: sell all, and keep 25. The keep rule
    // comes back inactive, so SellingAll still holds. At 6400 two bytes precede the price, where
    // version 6360 has one.
    writeDisposal(s, v, 0, 7, 25, 5);
    s.WriteUInt8(0);
    s.WriteUInt8(0);
    s.WriteSingle(0);
    s.WriteUInt8(1);
    s.WriteUInt8(0);
    TSale& sale = readSale(s, v);
    EXPECT_EQ(sale.Sell().Verb(), TSaleVerb::svAll);
    EXPECT_EQ(sale.Keep().Verb(), TSaleVerb::svNumber);
    EXPECT_EQ(sale.Keep().Number(), 25);
    EXPECT_FALSE(sale.Keep().Active());
    EXPECT_TRUE(sale.SellingAll());
    EXPECT_EQ(sale.Source(), TSaleSource::dpsEmpty);
    EXPECT_EQ(sale.RuleType(), TSaleRuleType::rtRandom);
    EXPECT_EQ(sale.SaleDest(), TSaleDest::sdStore);
}

TEST_F(SaleTest, LegacyPricesBeforeAndAfterTheirFlagWasStored) {
    // Version 6300 stores no flag, so a price above 0 counts as entered and 0 does not. The flag
    // byte is written as 1 from 6356 on; at 6363 it is believed for a price of 0, but at 6360 a
    // late event with price 0 reads as not entered.
    const struct {
        const char* name;
        std::int16_t version;
        float price;
        double when;
        bool entered;
    } cases[] = {{"value only, above 0", 6300, 500, date(2020, 8, 1), true},
                 {"value only, 0", 6300, 0, date(2020, 8, 1), false},
                 {"flag, 0 late in 6360", 6360, 0, date(2021, 7, 1), false},
                 {"flag, 0 early in 6360", 6360, 0, date(2020, 8, 1), true},
                 {"flag, 0 late in 6363", 6363, 0, date(2021, 7, 1), true}};
    // The run goes in before any reading and covers both dates: August 2020 is in its third month,
    // July 2021 in its fourteenth.
    setRun(202006, 24);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        MemoryStream s;
        writeHead(s, row.version, row.when);
        writeDisposal(s, row.version, 0, 2, 4, 1);
        if (row.version > 6355) s.WriteUInt8(1);
        s.WriteSingle(row.price);
        s.WriteUInt8(1);
        s.WriteUInt8(0);
        TSale& sale = readSale(s, row.version);
        EXPECT_EQ(sale.ActualPriceExists(), row.entered);
        EXPECT_EQ(sale.ActualPrice(), row.price);
    }
}

TEST_F(SaleTest, TheOldLayoutBefore6128HoldsOneWeightByDestination) {
    const struct {
        std::int16_t version;
        std::uint8_t dest;
        float live;
        float carcass;
        std::int32_t tempIndex;
        std::int32_t keep;
    } cases[] = {{6127, 1, 0, 210, 9, 0}, {6110, 0, 210, 0, -1, 0}, {6120, 0, 210, 0, -1, 3}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.version);
        MemoryStream s;
        // Version 6110 gets the head with day and month only, the other two the full date, so the
        // rows cover both head forms.
        writeHead(s, row.version, date(2020, 8, 1));
        s.WriteSingle(650);
        s.WriteSingle(210);
        s.WriteUInt8(row.dest);
        if (row.version == 6127) s.WriteInt32(row.tempIndex);
        s.WriteUInt8(0);
        writeRule(s, row.version, 7, 1);
        s.WriteUInt8(0);
        if (row.version < 6121) writeRule(s, row.version, row.keep, 1);
        TSale& sale = readSale(s, row.version);
        EXPECT_EQ(sale.ActualSoldLiveWt(), row.live);
        EXPECT_EQ(sale.ActualSoldCarcassWt(), row.carcass);
        EXPECT_EQ(sale.TempIndex(), row.tempIndex);
        EXPECT_EQ(sale.Sell().Number(), 7);
        EXPECT_EQ(sale.Keep().Number(), row.keep);
        EXPECT_FALSE(sale.SellDry());
        EXPECT_TRUE(sale.ActualPriceExists());
        EXPECT_EQ(sale.ActualPrice(), 650);
    }
}

}  // namespace
}  // namespace verdane::test
