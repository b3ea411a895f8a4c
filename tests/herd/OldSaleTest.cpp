/*
 * Checks the old-form sale and purchase records on three levels: the text of a single rule, the
 * whole sale with its destinations and totals, and the conversion into dated events. Rule and sale
 * tests build their objects on a null owner, set fields or parse text, and read the results back.
 * Stream tests lay out the bytes by hand and read them inside a version scope, because the version
 * decides which fields the reader expects. Conversion tests run on a mob's event set, where a
 * half-month number is turned into a date of the run year.
 */
#include "herd/OldSale.h"

#include "Common/FileVersion.h"
#include "Common/UndoHistogram.h"
#include "MobTestSupport.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

using V = TOldSaleVerb;

// Writes one rule in the order the reader takes it, the verb as a byte and then the amount as a
// single. The verb is cast without a check, so a value outside the enum can be written as well.
void writeRule(MemoryStream& s, V verb, float amount) {
    s.WriteUInt8(static_cast<std::uint8_t>(verb));
    s.WriteSingle(amount);
}

TEST(OldSaleRuleTest, AnyCountsCutOffsAndSellAllEvenWithoutAnAmount) {
    // A number or percentage needs an amount above zero to count, while a cut-off of 0 is a real
    // threshold and sell-all needs no amount. An amount left beside osvNone, here 5, does not make
    // the rule count.
    const struct {
        V verb;
        float amount;
        bool any;
    } cases[] = {{V::osvNone, 5, false},    {V::osvNumber, 0, false},  {V::osvNumber, 3, true},
                 {V::osvPercent, 0, false}, {V::osvPercent, 20, true}, {V::osvCutOff, 0, true},
                 {V::osvAll, 0, true}};
    for (const auto& c : cases) {
        TOldSaleRule rule(nullptr, TOldSaleRuleType::ortAbove);
        rule.SetVerb(c.verb);
        rule.SetAmount(c.amount);
        EXPECT_EQ(rule.Any(), c.any) << static_cast<int>(c.verb) << " " << c.amount;
    }
}

TEST(OldSaleRuleTest, TextsByRuleTypeAndVerb) {
    using T = TOldSaleRuleType;
    // The prefix comes from the rule type: nothing for above, "-" for below and "^" for random,
    // with ">" or "<" for cut-offs. Amounts are cut to whole numbers rather than rounded, so 10.8
    // reads "10" and 300.5 reads "300". Sell-all gives empty text, the same as no rule, so it
    // cannot be told apart by its text.
    const struct {
        T type;
        V verb;
        float amount;
        const char* text;
        const char* display;
    } cases[] = {{T::ortAbove, V::osvNumber, 10.8f, "10", "top 10"},
                 {T::ortBelow, V::osvNumber, 4, "-4", "bottom 4"},
                 {T::ortRandom, V::osvNumber, 3, "^3", "random 3"},
                 {T::ortAbove, V::osvPercent, 20, "20%", "top 20%"},
                 {T::ortBelow, V::osvPercent, 15, "-15%", "bottom 15%"},
                 {T::ortAbove, V::osvCutOff, 450, ">450 kg", "above 450 kg"},
                 {T::ortBelow, V::osvCutOff, 300.5f, "<300 kg", "below 300 kg"},
                 {T::ortAbove, V::osvAll, 0, "", ""},
                 {T::ortAbove, V::osvNone, 0, "", ""}};
    for (const auto& c : cases) {
        TOldSaleRule rule(nullptr, c.type);
        rule.SetVerb(c.verb);
        rule.SetAmount(c.amount);
        EXPECT_EQ(rule.AsString(), c.text);
        EXPECT_EQ(rule.AsDisplayString(), c.display);
    }
}

TEST(OldSaleRuleTest, ParseReadsVerbAndAmount) {
    // The leading sign is dropped from the amount, so "-5" gives 5. A percent sign or a cut-off
    // mark picks the verb, and spaces around the text or words after the number are ignored. Any
    // zero ends as osvNone, even ">0 kg", although a cut-off of 0 set through SetVerb and
    // SetAmount stays a cut-off.
    const struct {
        const char* text;
        V verb;
        float amount;
    } cases[] = {{"20%", V::osvPercent, 20},
                 {">450 kg", V::osvCutOff, 450},
                 {" <300kg ", V::osvCutOff, 300},
                 {"-5", V::osvNumber, 5},
                 {"^12", V::osvNumber, 12},
                 {"+7", V::osvNumber, 7},
                 {"-15% of them", V::osvPercent, 15},
                 {"", V::osvNone, 0},
                 {"0", V::osvNone, 0},
                 {">0 kg", V::osvNone, 0}};
    for (const auto& c : cases) {
        TOldSaleRule rule(nullptr, TOldSaleRuleType::ortAbove);
        rule.Parse(c.text);
        EXPECT_EQ(rule.Verb(), c.verb) << c.text;
        EXPECT_EQ(rule.Amount(), c.amount) << c.text;
    }
}

TEST(OldSaleRuleTest, ParseOfTextThatIsNoNumberChangesNothing) {
    TOldSaleRule rule(nullptr, TOldSaleRuleType::ortAbove);
    // A known rule is parsed first, so that a failed parse which had already cleared or changed a
    // field would show.
    rule.Parse("20%");
    EXPECT_THROW(rule.Parse("many"), ConvertError);
    EXPECT_EQ(rule.Verb(), V::osvPercent);
    EXPECT_EQ(rule.Amount(), 20);
}

TEST(OldSaleRuleTest, NormaliseTurnsZeroAmountsOffButKeepsCutOffs) {
    // Normalise makes verb and amount agree: a zero amount switches the verb off, and osvNone
    // clears a leftover amount such as 8. Only the cut-off keeps its verb at zero. Sell-all with
    // amount 0 is switched off too, although Any() counts it before this step.
    const struct {
        V verb;
        float amount;
        V verbAfter;
        float amountAfter;
    } cases[] = {{V::osvNumber, 0, V::osvNone, 0}, {V::osvPercent, 0, V::osvNone, 0},
                 {V::osvAll, 0, V::osvNone, 0},    {V::osvCutOff, 0, V::osvCutOff, 0},
                 {V::osvNone, 8, V::osvNone, 0},   {V::osvNumber, 8, V::osvNumber, 8}};
    for (const auto& c : cases) {
        TOldSaleRule rule(nullptr, TOldSaleRuleType::ortBelow);
        rule.SetVerb(c.verb);
        rule.SetAmount(c.amount);
        rule.Normalise();
        EXPECT_EQ(rule.Verb(), c.verbAfter);
        EXPECT_EQ(rule.Amount(), c.amountAfter);
    }
}

TEST(OldSaleTest, TextFormsRoundTripThroughTheParser) {
    // "&" parts the rules and "x" ties an exception to the rule before it, while the prefix
    // decides which rule a part belongs to. In the first case "10 x 2" fills the above rule and
    // its exception, "<300 kg" the below rule and "^5%" the random rule. The display form joins
    // them with " + ".
    const struct {
        const char* input;
        const char* text;
        const char* display;
    } cases[] = {{"10 x 2 & <300 kg & ^5%", "10 x 2 & <300 kg & ^5%",
                  "top 10 (except top 2) + below 300 kg + random 5%"},
                 {"-20%", "-20%", "bottom 20%"},
                 {">450 kg x 3", ">450 kg x 3", "above 450 kg (except top 3)"},
                 {"^4", "^4", "random 4"},
                 {"0 x 5", "", ""},  // an exception without its rule is dropped
                 {"", "", ""}};
    for (const auto& c : cases) {
        TOldSale sale(nullptr);
        sale.SetAsString(c.input);
        EXPECT_EQ(sale.AsString(), c.text) << c.input;
        EXPECT_EQ(sale.AsDisplayString(), c.display) << c.input;
    }
}

TEST(OldSaleTest, ClearResetsRulesAndTheAboveAndBelowDestinations) {
    TOldSale sale(nullptr);
    sale.SetAsString("10 & -5");
    // The above and below destinations are set to the opposite of what Clear restores, so a Clear
    // that left them alone would fail.
    sale.SetAboveDest(TOldSaleDest::osdStore);
    sale.SetBelowDest(TOldSaleDest::osdWorks);
    sale.SetRandomDest(TOldSaleDest::osdWorks);
    sale.Clear();
    EXPECT_FALSE(sale.Any());
    EXPECT_EQ(sale.AboveDest(), TOldSaleDest::osdWorks);
    EXPECT_EQ(sale.BelowDest(), TOldSaleDest::osdStore);
    // Clear leaves the random destination as it was, so a sale object that is reused carries it
    // over.
    EXPECT_EQ(sale.RandomDest(), TOldSaleDest::osdWorks);
}

TEST(OldSaleTest, AnyIgnoresExceptionsAndDestinationsFollowTheSetRules) {
    TOldSale sale(nullptr);
    // An exception only limits its own rule, so four head excepted from a rule that is off sell
    // nothing.
    sale.AboveXcpt().SetVerb(V::osvNumber);
    sale.AboveXcpt().SetAmount(4);
    EXPECT_FALSE(sale.Any());
    EXPECT_FALSE(sale.AnyWorks());
    sale.BelowRule().SetVerb(V::osvNumber);
    sale.BelowRule().SetAmount(4);
    EXPECT_TRUE(sale.Any());
    // No destination has been set yet, so this rests on the below rule going to store by default.
    EXPECT_TRUE(sale.AnyStore());
    EXPECT_FALSE(sale.AnyWorks());
    // Sell-all counts without an amount, so this rule alone brings in the works once its
    // destination is set.
    sale.RandomRule().SetVerb(V::osvAll);
    sale.SetRandomDest(TOldSaleDest::osdWorks);
    EXPECT_TRUE(sale.AnyWorks());
}

TEST(OldSaleTest, HalfMonthsOfTheEventDay) {
    // Half-months are numbered two to a month from 1 January, so March holds 5 (2 x 3 - 1) and 6,
    // split after day 15. The nearest half-month goes by the closest start instead: day 8 already
    // moves on to 6, and day 23 to 7, the first half of April. A day outside 1 to 31 gives 0 for
    // both.
    const struct {
        std::int32_t day, month, half, nearest;
    } cases[] = {{1, 3, 5, 5},  {7, 3, 5, 5},  {8, 3, 5, 6},  {15, 3, 5, 6}, {16, 3, 6, 6},
                 {22, 3, 6, 6}, {23, 3, 6, 7}, {31, 3, 6, 7}, {0, 3, 0, 0},  {32, 3, 0, 0}};
    for (const auto& c : cases) {
        TOldSale sale(nullptr);
        sale.EventDay = c.day;
        sale.EventMonth = c.month;
        EXPECT_EQ(sale.EventHalfMonth(), c.half) << c.day;
        EXPECT_EQ(sale.NearestHalfMonth(), c.nearest) << c.day;
    }
}

TEST(OldSaleTest, TotalsWeighByHeadAndWorksFollowsTheDestinations) {
    TOldSale sale(nullptr);
    // With no head at all the mean weight is 0, not the result of dividing by zero.
    EXPECT_EQ(sale.TotalLwt(), 0);
    sale.AboveNum = 10;
    sale.AboveLwt = 500;
    sale.BelowNum = 30;
    sale.BelowLwt = 300;
    // A weight without head must not pull on the mean: (10 x 500 + 30 x 300 + 0 x 900) / 40 = 350.
    // A plain mean of the weights would give another figure.
    sale.RandomNum = 0;
    sale.RandomLwt = 900;
    EXPECT_EQ(sale.TotalNum(), 40);
    EXPECT_EQ(sale.TotalLwt(), 350);
    EXPECT_EQ(sale.TotalWorks(), 10);  // above to works, below to store
    sale.SetBelowDest(TOldSaleDest::osdWorks);
    EXPECT_EQ(sale.TotalWorks(), 40);
}

TEST(OldSaleTest, FixGradeNumbersMovesHeadOneAtATimeInGradeOrder) {
    using Grades = std::array<float, 11>;
    // The grades are brought to the head sold to works, one head per step, passing over empty
    // grades. Raising 3 head to 10 adds seven over three grades: two rounds, and the odd head goes
    // to index 7 rather than index 10, so the walk does not begin at the top index. Empty grades
    // are never filled, so with no graded head nothing happens. A gap under one head, such as 2.5
    // against 2, is left alone.
    const struct {
        const char* name;
        float works;
        Grades before;
        Grades after;
    } cases[] = {{"no grades while works sold: nothing", 5, {}, {}},
                 {"two too many from 7 then 4",
                  3,
                  {0, 0, 0, 0, 2, 0, 0, 3, 0, 0, 0},
                  {0, 0, 0, 0, 1, 0, 0, 2, 0, 0, 0}},
                 {"lowering skips empty grades and empties some",
                  1,
                  {0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0},
                  {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                 {"raising cycles over the grades holding head",
                  10,
                  {0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1},
                  {0, 3, 0, 0, 0, 0, 0, 4, 0, 0, 3}},
                 {"a large gap",
                  1000002,
                  {0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0},
                  {0, 0, 500001, 0, 0, 0, 0, 500001, 0, 0, 0}},
                 {"all lowered to nothing", 0, {0, 2, 0, 0, 0, 0, 0, 3, 0, 0, 0}, {}},
                 {"less than a head apart: nothing",
                  2,
                  {0, 0, 0, 0, 0, 0, 0, 2.5f, 0, 0, 0},
                  {0, 0, 0, 0, 0, 0, 0, 2.5f, 0, 0, 0}}};
    for (const auto& c : cases) {
        TOldSale sale(nullptr);
        // The above rule goes to works by default, so this number alone is the total the grades
        // have to meet.
        sale.AboveNum = c.works;
        sale.GradeNum = c.before;
        sale.FixGradeNumbers();
        EXPECT_EQ(sale.GradeNum, c.after) << c.name;
    }
}

TEST(OldSaleTest, TheLegacyRecordHoldsARandomRuleOnlyAfter5170) {
    // The versions lie on both sides of the limit, with 5170 itself still in the shorter form.
    for (std::int16_t v : {5100, 5170, 5171, 5559}) {
        SCOPED_TRACE(v);
        const bool random = v > 5170;
        MemoryStream s;
        writeRule(s, V::osvNumber, 10);   // above
        writeRule(s, V::osvPercent, 20);  // below
        writeRule(s, V::osvNumber, 2);    // above exception
        writeRule(s, V::osvNone, 0);      // below exception
        // The random rule comes after both exceptions and its destination after the other two.
        // Reading either at the wrong version would shift the fields behind it. The zero cut-off
        // also shows that the verb is read as stored, without being switched off.
        if (random) writeRule(s, V::osvCutOff, 0);
        s.WriteUInt8(1);  // above to works
        s.WriteUInt8(0);  // below to store
        if (random) s.WriteUInt8(2);
        s.Seek(0);
        // The scope has to be alive while ReadStream runs, since the record itself carries no
        // version.
        ReadingFileScope scope;
        scope.SetVersion(v);
        TOldSale sale(nullptr);
        sale.ReadStream(s);
        // Nothing may be left over: in a larger file the next record starts right here.
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(sale.AboveRule().Amount(), 10);
        EXPECT_EQ(sale.BelowRule().Verb(), V::osvPercent);
        EXPECT_EQ(sale.AboveXcpt().Amount(), 2);
        EXPECT_EQ(sale.AboveDest(), TOldSaleDest::osdWorks);
        EXPECT_EQ(sale.BelowDest(), TOldSaleDest::osdStore);
        EXPECT_EQ(sale.RandomRule().Verb(), random ? V::osvCutOff : V::osvNone);
        // A record without the random fields leaves the random rule off and its destination at
        // store.
        EXPECT_EQ(sale.RandomDest(), random ? TOldSaleDest::osdTransfer : TOldSaleDest::osdStore);
    }
}

TEST(OldSaleTest, ACutShortOrUnknownRecordIsTheFileError) {
    ReadingFileScope scope;
    // At this version a sale holds five rules and three destinations. The stream ends after the
    // first destination, so the reader runs out of bytes partway through the record.
    scope.SetVersion(5200);
    MemoryStream shortSale;
    for (int k = 0; k < 5; ++k) writeRule(shortSale, V::osvNumber, 1);
    shortSale.WriteUInt8(1);
    shortSale.Seek(0);
    TOldSale sale(nullptr);
    EXPECT_THROW(sale.ReadStream(shortSale), FileError);

    MemoryStream badVerb;
    // The record has its full length, so only the verb value 9, which is no member of the enum,
    // can make the read fail.
    writeRule(badVerb, static_cast<V>(9), 1);
    badVerb.Seek(0);
    EXPECT_THROW(TOldSaleRule(nullptr, TOldSaleRuleType::ortAbove).ReadStream(badVerb), FileError);

    MemoryStream shortPurchase;
    TUndoHist hist(nullptr);
    hist.SetUnitsPerBin(10);
    hist.SetData(30, 4);
    hist.WriteStream(shortPurchase);  // the transfer flag is missing
    shortPurchase.Seek(0);
    TOldPurchase purchase(nullptr);
    EXPECT_THROW(purchase.ReadStream(shortPurchase), FileError);
}

TEST(OldPurchaseTest, TheLegacyRecordHoldsATransferFlagOnlyAfter5170) {
    for (std::int16_t v : {5170, 5171}) {
        SCOPED_TRACE(v);
        MemoryStream s;
        TUndoHist hist(nullptr);
        hist.SetUnitsPerBin(10);
        // The bins hold 20 and 29.6 head, and Number gives the total as a whole number of head.
        hist.SetData(30, 20);
        hist.SetData(31, 29.6f);
        hist.WriteStream(s);
        if (v > 5170) s.WriteUInt8(1);
        s.Seek(0);
        ReadingFileScope scope;
        scope.SetVersion(v);
        TOldPurchase purchase(nullptr);
        purchase.ReadStream(s);
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(purchase.Number(), 50);  // 49.6 head
        EXPECT_TRUE(purchase.Any());
        // Without the flag in the record, Transfer stays false.
        EXPECT_EQ(purchase.Transfer(), v > 5170);
        EXPECT_FLOAT_EQ(purchase.MeanLwt(), hist.Mean());
    }
}

class OldPurchaseTextTest : public MobFixture {};

TEST_F(OldPurchaseTextTest, TextsOfNumberAndWeight) {
    // This purchase needs a real mob as its owner, because the entered weight is limited by the
    // mob's mature weight.
    TOldPurchase purchase(m_mob);
    purchase.SetUnitsPerBin(5);
    purchase.DefaultLwt = 280;
    EXPECT_EQ(purchase.AsString(), "");
    purchase.SetAsString("30 @ 250 kg");
    EXPECT_EQ(purchase.Number(), 30);
    EXPECT_NEAR(purchase.MeanLwt(), 250, 0.01);
    EXPECT_EQ(purchase.AsString(), "30 @ 250 kg");
    // The decimals change only how the weight is written; the stored purchase is the same.
    purchase.LwtDecimals = 1;
    EXPECT_EQ(purchase.AsString(), "30 @ 250.0 kg");

    purchase.SetAsString("12");  // no weight: the default
    EXPECT_EQ(purchase.Number(), 12);
    EXPECT_NEAR(purchase.MeanLwt(), 280, 0.01);

    purchase.SetAsString("8 @ 5000");  // capped at the mob's mature weight
    EXPECT_NEAR(purchase.MeanLwt(), m_mob->MatureLwt(), 0.01);

    purchase.SetAsString("");
    EXPECT_EQ(purchase.Number(), 0);
    EXPECT_FALSE(purchase.Any());
    EXPECT_EQ(purchase.AsString(), "");

    purchase.SetAsString("5 @ 300");
    // The number is checked before anything is replaced, so the five head of the previous text
    // remain.
    EXPECT_THROW(purchase.SetAsString("five @ 300"), ConvertError);
    EXPECT_EQ(purchase.Number(), 5);
}

// The conversions on a run from June 2020.
class OldSaleConvertTest : public MobFixture {
protected:
    // The order of these two members matters: the override is built from m_bodies, and members are
    // initialised in the order of their declaration.
    EmptyLaterBodies m_bodies{{"FMatings"}};
    LegacyBodiesOverride m_useBodies{m_bodies};

    // Collects the sales in the order of the event set. The list is a snapshot, so call it again
    // after each conversion; the pointers are only borrowed from the event set.
    std::vector<TSale*> sales() {
        std::vector<TSale*> out;
        for (int i = 0; i < events().Count(); ++i)
            if (auto* sale = dynamic_cast<TSale*>(events().GetEvent(i))) out.push_back(sale);
        return out;
    }
};

TEST_F(OldSaleConvertTest, HalfMonthsDateInsideTheRunYear) {
    // The run starts on 1 June 2020, so half-months from 11 (2 x 6 - 1) on fall in 2020 and the
    // earlier ones in 2021. Odd numbers give the 1st of the month and even ones the 16th.
    const struct {
        std::int32_t half;
        double date;
    } cases[] = {{1, date(2021, 1, 1)},  {2, date(2021, 1, 16)},  {9, date(2021, 5, 1)},
                 {11, date(2020, 6, 1)}, {12, date(2020, 6, 16)}, {24, date(2020, 12, 16)}};
    for (const auto& c : cases) {
        TOldSale old(nullptr);
        old.AboveRule().SetVerb(V::osvNumber);
        old.AboveRule().SetAmount(1);
        events().ConvertFixedSale(c.half, old);
        // The cases are not in date order: June 2020 follows May 2021. Taking the last sale works
        // because new events are added at the end.
        EXPECT_EQ(sales().back()->EventDate(), c.date) << c.half;
    }
    EXPECT_EQ(events().All().Count(), 6);
}

TEST_F(OldSaleConvertTest, EachRuleThatSellsBecomesASaleOfTheDay) {
    TOldSale old(nullptr);
    old.SetAsString("10 x 2 & -20%");
    old.SetBelowDest(TOldSaleDest::osdStore);
    // Half-month 7 is the first half of April, which comes after the turn of the year in this run.
    // The above sale is made before the below sale, and the "x 2" exception makes no event of its
    // own.
    events().ConvertFixedSale(7, old);
    const std::vector<TSale*> made = sales();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->RuleType(), TSaleRuleType::rtAboveWt);
    EXPECT_EQ(made[0]->Sell().Verb(), TSaleVerb::svNumber);
    EXPECT_EQ(made[0]->Sell().Amount(), 10);
    EXPECT_EQ(made[0]->SaleDest(), TSaleDest::sdWorks);
    EXPECT_EQ(made[1]->RuleType(), TSaleRuleType::rtBelowWt);
    EXPECT_EQ(made[1]->Sell().Verb(), TSaleVerb::svPercent);
    EXPECT_EQ(made[1]->Sell().Amount(), 20);
    EXPECT_EQ(made[1]->SaleDest(), TSaleDest::sdStore);
    EXPECT_EQ(made[0]->EventDate(), date(2021, 4, 1));
    EXPECT_EQ(made[1]->EventDate(), date(2021, 4, 1));
    EXPECT_EQ(events().All().Count(), 2);
}

TEST_F(OldSaleConvertTest, ExceptionsAloneSellNothingAndACutOffOfZeroSells) {
    TOldSale exceptionOnly(nullptr);
    exceptionOnly.AboveXcpt().SetVerb(V::osvNumber);
    exceptionOnly.AboveXcpt().SetAmount(3);
    // Even a sell-all exception makes no sale while the below rule itself is off.
    exceptionOnly.BelowXcpt().SetVerb(V::osvAll);
    events().ConvertFixedSale(3, exceptionOnly);
    EXPECT_TRUE(sales().empty());

    TOldSale cutOff(nullptr);
    // The amount is never set, so the cut-off stays at 0 and must still make a sale, unlike a
    // number or percentage of 0.
    cutOff.RandomRule().SetVerb(V::osvCutOff);
    cutOff.SetRandomDest(TOldSaleDest::osdTransfer);
    events().ConvertFixedSale(3, cutOff);
    ASSERT_EQ(sales().size(), 1u);
    EXPECT_EQ(sales()[0]->RuleType(), TSaleRuleType::rtRandom);
    EXPECT_EQ(sales()[0]->Sell().Verb(), TSaleVerb::svCutOff);
    EXPECT_EQ(sales()[0]->Sell().CutOff(), 0);
    EXPECT_EQ(sales()[0]->SaleDest(), TSaleDest::sdTransfer);
}

TEST_F(OldSaleConvertTest, APurchaseRecordBuysItsWholeHeadAtItsMean) {
    TOldPurchase old(nullptr);
    old.SetUnitsPerBin(10);
    old.Hist().SetData(30, 49.6f);
    events().ConvertFixedPurchase(24, old);
    // An empty purchase is converted as well and must add nothing, which is why a single event is
    // expected below.
    TOldPurchase none(nullptr);
    events().ConvertFixedPurchase(2, none);
    ASSERT_EQ(events().Count(), 1);
    auto* bought = dynamic_cast<TPurchase*>(events().GetEvent(0));
    ASSERT_NE(bought, nullptr);
    // The event holds whole head, 49.6 becoming 50, while the weight is the mean of the old
    // histogram.
    EXPECT_EQ(bought->Number(), 50);
    EXPECT_FLOAT_EQ(bought->LiveWt(), old.MeanLwt());
    EXPECT_EQ(bought->EventDate(), date(2020, 12, 16));
    EXPECT_EQ(events().All().Count(), 1);
}

TEST_F(OldSaleConvertTest, TheOpeningBecomesAWeaningOnTheOldCalendarStart) {
    events().Initial().SetNumber(30);
    events().Initial().SetLiveWt(90);
    {
        ReadingFileScope scope;
        scope.SetVersion(6000);
        // Half-month 16 is the second half of August, hence 16 August 2020.
        events().ConvertInitialWeaning(16);
        // The conversion must leave the version being read as it found it, or the rest of the file
        // would be read in the wrong form.
        EXPECT_EQ(ReadFileVersion(), 6000);
    }
    ASSERT_EQ(events().Count(), 1);
    auto* weaning = dynamic_cast<TWeanIn*>(events().GetEvent(0));
    ASSERT_NE(weaning, nullptr);
    EXPECT_EQ(weaning->Number(), 30);
    EXPECT_EQ(weaning->LiveWt(), 90);
    EXPECT_EQ(weaning->EventDate(), date(2020, 8, 16));
    // The head moves to the weaning rather than being copied; left in the opening as well, the 30
    // would count twice. The opening itself goes back to the start of the run.
    EXPECT_EQ(events().Initial().Number(), 0);
    EXPECT_EQ(events().Initial().EventDate(), date(2020, 6, 1));
}

TEST_F(OldSaleConvertTest, AnOpeningOfNoHeadMakesNoWeaningButIsClearedAndRedated) {
    events().Initial().SetLiveWt(90);
    // A date other than the start of the run is set so that the redating can be seen. The weight
    // without head is cleared too.
    events().Initial().SetEventDate(date(2020, 9, 1));
    events().ConvertInitialWeaning(16);
    EXPECT_EQ(events().Count(), 0);
    EXPECT_EQ(events().Initial().LiveWt(), 0);
    EXPECT_EQ(events().Initial().EventDate(), date(2020, 6, 1));
}

}  // namespace
}  // namespace verdane::test
