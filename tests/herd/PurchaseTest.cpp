/*
 * Checks the events that bring stock into a mob, together with automatic dry-offs and calving-year
 * dates. Most tests add events to the fixture's mob, set a few values and read back what the event
 * derived from them: a default weight, a converted price, a caption. The order of the calls
 * matters, since setting the number fills in the weight and a refused value leaves the one set
 * before it. The calving-year test works on a plain utility object and needs no mob.
 */
#include "herd/Purchase.h"

#include "MobTestSupport.h"
#include "farm/RemoteMob.h"
#include "herd/AutoDryOff.h"
#include "herd/CalvingUtil.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"
#include "stock/StockClass.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class PurchaseTest : public MobFixture {
protected:
    // The cast down is unchecked, so T::Info must describe T itself or a type derived from it.
    template <class T>
    T& add(double when) {
        auto& event = static_cast<T&>(*events().AddEvent(T::Info));
        event.SetEventDate(when);
        return event;
    }
};

TEST_F(PurchaseTest, ABullCalfPurchaseGetsTheDefaultWeightOrAHundredKilograms) {
    m_mob->MobClass().Sex().SetSex(TSexType::sxBull);
    m_mob->SetMixedAge(false);
    m_mob->SetStartAge(-3);
    ASSERT_EQ(m_mob->GetStockClass1(202006)->Index(), 13);
    TPurchase& march = add<TPurchase>(date(2021, 3, 10));
    TPurchase& july = add<TPurchase>(date(2020, 7, 10));
    // A new purchase has no weight yet. SetNumber fills it in, and the event's date decides how:
    // the same five head get the mob's default weight in March and a flat 100 in July.
    EXPECT_EQ(march.LiveWt(), 0);
    march.SetNumber(5);
    july.SetNumber(5);
    EXPECT_GT(m_mob->GetDefaultLwt1(202006), 0);
    EXPECT_EQ(march.LiveWt(), m_mob->GetDefaultLwt1(202006));
    EXPECT_EQ(july.LiveWt(), 100);
}

TEST_F(PurchaseTest, APurchaseIsCutToTheMatureWeightATransferInIsNot) {
    const float mature = m_mob->MatureLwt();
    ASSERT_GT(mature, 0);
    TPurchase& purchase = add<TPurchase>(date(2020, 7, 1));
    TTransferIn& transfer = add<TTransferIn>(date(2020, 7, 1));
    purchase.SetLiveWt(mature + 50);
    transfer.SetLiveWt(mature + 50);
    EXPECT_EQ(purchase.LiveWt(), mature);
    EXPECT_EQ(transfer.LiveWt(), mature + 50);
    // A negative weight is refused rather than cut, so the weight from the call before stays.
    purchase.SetLiveWt(-1);
    EXPECT_EQ(purchase.LiveWt(), mature);
    EXPECT_GT(purchase.LiveWt(), 0);
    EXPECT_EQ(events().Initial().LiveWt(), m_mob->GetDefaultLwt1(202006));
}

TEST_F(PurchaseTest, ActualPricesConvertBetweenTheirUnits) {
    TPurchase& purchase = add<TPurchase>(date(2020, 7, 1));
    purchase.SetNumber(10);
    purchase.SetLiveWt(400);
    purchase.SetActualPriceTotal(1000);
    EXPECT_FALSE(purchase.ActualPriceExists());
    purchase.SetActualPriceExists(true);
    EXPECT_EQ(purchase.UserField(), TPurchaseUserField::pufPriceTotal);
    EXPECT_FLOAT_EQ(purchase.ActualPricePerHead(), 100);
    EXPECT_FLOAT_EQ(purchase.ActualPricePerKg(), 0.25f);
    EXPECT_FLOAT_EQ(purchase.PricePerHead(), 100);
    EXPECT_FLOAT_EQ(purchase.PriceTotal(), 1000);
    // Entering a price per kilogram replaces the total of 1000: 2 x 400 kg is 800 a head, and 800
    // x 10 head is 8000.
    purchase.SetActualPricePerKg(2);
    EXPECT_FLOAT_EQ(purchase.ActualPricePerHead(), 800);
    EXPECT_FLOAT_EQ(purchase.ActualPriceTotal(), 8000);
    EXPECT_TRUE(purchase.ActualPriceExists());
    purchase.SetActualPriceTotal(1000);
    // With no head to divide by, the per-head and per-kilogram prices read 0 instead of dividing
    // 1000 by zero.
    purchase.SetNumber(0);
    EXPECT_EQ(purchase.ActualPricePerHead(), 0);
    EXPECT_EQ(purchase.ActualPricePerKg(), 0);
}

TEST_F(PurchaseTest, RefusedValuesKeepTheEventAsItWas) {
    TPurchase& purchase = add<TPurchase>(date(2020, 7, 1));
    purchase.SetNumber(4);
    purchase.SetNumber(-2);
    EXPECT_EQ(purchase.Number(), 4);
    int asked = 0;
    purchase.SetOnChangeNumber([&asked](TAcquire&, bool& allow) {
        ++asked;
        allow = false;
    });
    // The handler refuses 9, so 4 stays. Setting the same 4 again or a negative number does not
    // reach the handler, hence a single call in all.
    purchase.SetNumber(9);
    EXPECT_EQ(purchase.Number(), 4);
    purchase.SetNumber(4);
    purchase.SetNumber(-1);
    EXPECT_EQ(asked, 1);
    purchase.SetBCS(11);
    purchase.SetBCSCV(-0.5f);
    purchase.SetLiveCV(-0.1f);
    EXPECT_EQ(purchase.BCS(), 5);
    EXPECT_FLOAT_EQ(purchase.BCSCV(), 0.1f);
    EXPECT_FLOAT_EQ(purchase.LiveCV(), 0.1f);
}

TEST_F(PurchaseTest, TheKindsAnswerTheirCaptionsAndOrders) {
    TPurchase& purchase = add<TPurchase>(date(2020, 7, 1));
    TTransferIn& transfer = add<TTransferIn>(date(2020, 7, 1));
    TWeanIn& weaning = add<TWeanIn>(date(2020, 7, 1));
    // The sub-month opening is handled as a TMonthInitial, yet reports its own event type below.
    auto& opening = static_cast<TMonthInitial&>(*events().AddEvent(TSubMonthInitial::Info));
    auto& closing = static_cast<TMonthFinal&>(*events().AddEvent(TMonthFinal::Info));
    // Read before a number is set: a weaning says None for zero, while the initial event below
    // shows 0.
    EXPECT_EQ(weaning.Caption(), "Born None");
    for (TAcquire* event :
         std::initializer_list<TAcquire*>{&purchase, &transfer, &weaning, &opening, &closing})
        event->SetNumber(3);
    EXPECT_EQ(purchase.Caption(), "Buy 3");
    purchase.SetSource1(TPurchaseSrc::psTransfer);
    EXPECT_EQ(purchase.Caption(), "Transfer 3");
    EXPECT_EQ(events().Initial().Caption(), "Initial 0");
    EXPECT_EQ(transfer.Caption(), "Transfer In 3");
    EXPECT_EQ(transfer.ShortCaption(), "Tfr In 3");
    EXPECT_EQ(weaning.Caption(), "Born 3");
    EXPECT_EQ(opening.Caption(), "Open 3");
    EXPECT_EQ(opening.EventType(), TMobEventType::etSubMonthInitial);
    EXPECT_EQ(closing.Caption(), "Close 3");
    // The orders place the opening lowest and the closing highest, with the weaning before
    // purchases and transfers, which share 40.
    const struct {
        TAcquire* event;
        bool honors;
        std::int32_t order;
    } cases[] = {{&purchase, false, 40},
                 {&transfer, true, 40},
                 {&weaning, false, 25},
                 {&opening, true, 0},
                 {&closing, true, 1000}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.event->Description());
        EXPECT_EQ(row.event->HonorLactNum(), row.honors);
        EXPECT_EQ(row.event->SortOrder(), row.order);
    }
    EXPECT_TRUE(events().Initial().IsInitial());
    EXPECT_FALSE(purchase.IsInitial());
}

TEST_F(PurchaseTest, ATransferInFromAMobOfTheFarmTakesItsSourcesPrice) {
    TTransferIn& transfer = add<TTransferIn>(date(2020, 7, 1));
    transfer.SetNumber(2);
    EXPECT_TRUE(transfer.Source().OffFarm());
    EXPECT_TRUE(transfer.CanDelete());
    transfer.Source().SetName("Dairy: Heifers");
    transfer.SetUpdatedPricePerHead(750);
    EXPECT_EQ(transfer.ModelPricePerHead(), 750);
    EXPECT_TRUE(transfer.CanDelete());
    EXPECT_EQ(transfer.SourceAsString(), "Dairy: Heifers");
    TPurchase& purchase = add<TPurchase>(date(2020, 9, 3));
    purchase.SetNumber(6);
    purchase.SetComment("from the hill");
    transfer.CopyFromPurchase(purchase);
    EXPECT_EQ(transfer.Number(), 6);
    EXPECT_EQ(transfer.EventDate(), date(2020, 9, 3));
    EXPECT_EQ(transfer.Comment(), "from the hill");
    EXPECT_EQ(purchase.SourceAsString(), "Store");
}

TEST_F(PurchaseTest, AutomaticDryOffsCaptionTheirNumber) {
    TAutoDryOff settings(nullptr);
    EXPECT_TRUE(settings.Active());
    EXPECT_EQ(settings.DaysBeforeCalving().Value(), 60);
    EXPECT_FALSE(settings.DaysAfterCalving().Exists());
    EXPECT_TRUE(settings.Empty());
    TAutoDryOffEvent& dryOff = *settings.Events().Add();
    dryOff.SetNumber(12);
    EXPECT_EQ(dryOff.Caption(), "Dry Off 12");
    EXPECT_EQ(dryOff.SortOrder(), 20);
    EXPECT_FALSE(dryOff.CanDelete());
    // Days before calving is the one of the two settings that exists, so taking it away leaves
    // neither and the settings go inactive, even though an event is present.
    settings.DaysBeforeCalving().SetExists(false);
    EXPECT_FALSE(settings.Active());
}

TEST(CalvingUtil, CalvingYearsAndDefaultMatingDates) {
    TCalvingUtil util;
    EXPECT_EQ(util.YearOf(EncodeDate(2020, 5, 31)), 2020);
    util.SetStartMonth(6);
    // A calving year is named after the calendar year it starts in: with a June start, 31 May 2020
    // still belongs to 2019 and 1 June opens 2020.
    EXPECT_EQ(util.YearOf(EncodeDate(2020, 5, 31)), 2019);
    EXPECT_EQ(util.YearOf(EncodeDate(2020, 6, 1)), 2020);
    util.SetStartMonth(1);
    // The cast gives a whole day number. Both default dates for calving year 2021 fall in 2020,
    // with year-round calving moving the date from October back to March.
    EXPECT_EQ(util.DefaultMatingDate(2021), static_cast<std::int32_t>(EncodeDate(2020, 10, 19)));
    util.SetYearRound(true);
    EXPECT_EQ(util.DefaultMatingDate(2021), static_cast<std::int32_t>(EncodeDate(2020, 3, 28)));
}

}  // namespace
}  // namespace verdane::test
