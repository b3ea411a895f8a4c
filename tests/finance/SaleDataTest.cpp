// The stock transactions table over real herd runs.
#include "finance/SaleData.h"

#include "../farm/FarmTestSupport.h"
#include "../herd/LinkedHerd.h"
#include "Common/UndoObject.h"
#include "farm/FarmContext.h"
#include "farm/SpeciesGroupList.h"
#include "farm/UnitMove2.h"
#include "herd/Death.h"
#include "herd/EventSet.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "platform/rtl/FormatDateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {
namespace sale_data {

// The age type that makes the aggregates read the Ewes part of a row. Steers and cows are counted
// in that part too.
constexpr TAgeType Adult = TAgeType::atEwe;

// A sale of a number of head to a destination.
TSale& sellNumber(TDairy& mob, double day, std::int32_t number, TSaleDest dest) {
    // The verb makes the sale one of a fixed number of heads, which the next call supplies. The
    // reference is returned so that a test can compare a table row with the price and weight of
    // the very event it lists.
    TSale& sale = LinkedHerd::Sell(mob, day, TSaleSource::dpsAll, 0);
    sale.Sell().SetVerb(TSaleVerb::svNumber);
    sale.Sell().SetNumber(number);
    sale.SetSaleDest(dest);
    return sale;
}

// Gives each test a fresh herd and, on request, a separate mob of steers whose transactions can be
// counted without those of the herd's own mobs.
class SaleDataHerd : public ::testing::Test {
protected:
    // A mob of 40 steers of their own, beside the linked herd.
    TDairy& steers() {
        // The mob is made on the first call and reused afterwards, so repeated calls within a test
        // add events to the same mob. The pointer does not own it.
        if (!m_steers) {
            m_steers = &LinkedHerd::AddMob(herd.enterprise(), "Steers", false, 20, 40, 400);
            m_steers->MobClass().Sex().SetSex(TSexType::sxSteer);
        }
        return *m_steers;
    }
    std::vector<TMobEventType> typesOf(const TSaleData& data) {
        std::vector<TMobEventType> types;
        for (int i = 0; i < data.Count(); ++i)
            if (data.GetRow(i).Event) types.push_back(data.GetRow(i).Event->EventType());
        return types;
    }

    // Members are built in this order and destroyed in reverse, so the settings exist before the
    // herd and outlive it.
    ScratchSettings settings;
    LinkedHerd herd{1};
    TDairy* m_steers = nullptr;
};

TEST_F(SaleDataHerd, WorksAndStoreSalesGiveTwoChannelsThreeTotalsAndAHeadWeightedMeanDate) {
    const double day = EncodeDate(2020, 9, 10);
    sellNumber(steers(), day, 10, TSaleDest::sdWorks);
    TSale& store = sellNumber(steers(), day + 4, 30, TSaleDest::sdStore);
    // The event sets are refreshed after the events are added and before the table is filled, an
    // order kept by each test here that adds events.
    steers().Events().RefreshSets();
    TSaleData data;
    // Unit -1 sets no limit to a single unit. The last argument asks for the lambs to be kept
    // apart.
    data.FillFromMob(steers(), -1, TTransType::ttSales, false);
    ASSERT_EQ(data.Count(), 2);
    EXPECT_EQ(data.GetRow(0).RowType, TSaleType::stWorks);
    EXPECT_EQ(data.GetRow(0).Ewes.Number, 10);
    EXPECT_EQ(data.GetRow(1).GroupType, TSaleType::stStore);
    EXPECT_EQ(data.GetRow(1).Ewes.Number, 30);
    // Income is the total for the sale and not a price per head.
    EXPECT_FLOAT_EQ(data.GetRow(1).Ewes.Income, store.PriceTotal());
    EXPECT_FLOAT_EQ(data.GetRow(1).Ewes.Weight, store.Weight());
    EXPECT_GT(data.GetRow(1).Ewes.Weight, 0.0f);
    EXPECT_EQ(data.GetRow(1).MobName, "Steers");
    EXPECT_EQ(data.GetRow(1).EntName(), "Dairy");
    EXPECT_EQ(data.GetRow(1).DestName(), "Store");
    EXPECT_EQ(data.GetRow(0).DestName(), "Works");
    // The destination name is worked out when it is asked for and not stored by the fill: the same
    // row reads "Works" before the region changes and "Slaughter" after it.
    herd.farm().Context().SetRegion(11);
    EXPECT_EQ(data.GetRow(0).DestName(), "Slaughter");

    // Each date is weighted by its heads: (10 * 0 + 30 * 4) / 40 = 3 days after the first sale. An
    // unweighted mean would give 2.
    EXPECT_DOUBLE_EQ(data.GetMeanDate(TSaleType::stTotal), day + 3);
    EXPECT_EQ(data.GetMeanDateAsString(TSaleType::stTotal),
              "[" + FormatDateTime("dd mmm yy", day + 3) + "]");
    // The literal pins the text itself, since the check above formats its expected value with
    // FormatDateTime.
    EXPECT_EQ(data.GetMeanDateAsString(TSaleType::stTotal), "[13 Sep 20]");
    EXPECT_DOUBLE_EQ(data.GetMeanDate(TSaleType::stWorks), day);
    EXPECT_EQ(data.GetNumber(TSaleType::stTotal, Adult), 40);
    EXPECT_EQ(data.GetNumber(TSaleType::stInternal, Adult), 0);
    // The steers graze unit 0 all season.
    for (const auto& [unit, rows] : {std::pair{0, 2}, std::pair{1, 0}}) {
        // A new table for each unit, so that no rows from an earlier pass are counted.
        TSaleData inUnit;
        inUnit.FillFromMob(steers(), unit, TTransType::ttSales, false);
        EXPECT_EQ(inUnit.Count(), rows) << unit;
    }

    // Adds one total for each of the two channels that have rows and one for all of them: 2 + 3 =
    // 5. No total appears for internal sales, as there are none.
    data.AddSummaryRows();
    ASSERT_EQ(data.Count(), 5);
    EXPECT_TRUE(data.AnyCwt());
    EXPECT_TRUE(data.AnyLwt());
    EXPECT_FALSE(data.AnyLambs());
    EXPECT_FALSE(data.AnyDuplicates());
    // Here the group type is counted, and all three added rows have stTotal as their group. In
    // GetNumber the same value asks for the sum over all channels.
    EXPECT_EQ(data.GetCountByType(TSaleType::stTotal), 3);
    // Totals do not count in the aggregates.
    EXPECT_EQ(data.GetNumber(TSaleType::stTotal, Adult), 40);

    // The group goes before the date: the store sale comes first although it is four days later
    // than the works sale.
    data.SortByDate();
    // Each pair is the group type, then the row type. They agree on a sale; on a total, the group
    // is stTotal and the row type tells which channel it sums.
    const std::vector<std::pair<TSaleType, TSaleType>> order = {
        {TSaleType::stStore, TSaleType::stStore},
        {TSaleType::stWorks, TSaleType::stWorks},
        {TSaleType::stTotal, TSaleType::stStore},
        {TSaleType::stTotal, TSaleType::stWorks},
        {TSaleType::stTotal, TSaleType::stTotal}};
    for (int i = 0; i < data.Count(); ++i) {
        EXPECT_EQ(data.GetRow(i).GroupType, order[i].first) << i;
        EXPECT_EQ(data.GetRow(i).RowType, order[i].second) << i;
    }
    // First and Last go by the place in the whole table and not within a group: row 0 is the only
    // store sale and still is not Last.
    EXPECT_TRUE(data.GetRow(0).First());
    EXPECT_FALSE(data.GetRow(0).Last());
    EXPECT_TRUE(data.GetRow(4).Last());
    // A total belongs to no mob, so its mob pointer is null and its enterprise name is empty. Code
    // that walks the rows has to allow for both.
    EXPECT_EQ(data.GetRow(4).Mob(), nullptr);
    EXPECT_EQ(data.GetRow(4).EntName(), "");

    data.Clear();
    EXPECT_EQ(data.Count(), 0);
    EXPECT_EQ(data.GetNumber(TSaleType::stTotal, Adult), 0);
    EXPECT_EQ(data.GetIncome(TSaleType::stTotal, Adult), 0.0f);
    EXPECT_EQ(data.GetWeight(TSaleType::stTotal, Adult), 0.0f);
    // With no rows there are no heads or kilograms to divide by, and the ratios answer 0.
    EXPECT_EQ(data.GetIncomePerKg(TSaleType::stTotal, Adult), 0.0f);
    EXPECT_EQ(data.GetMeanDate(TSaleType::stTotal), 0.0);
    // A mean date of 0 means no date and gives empty text, not a formatted day zero.
    EXPECT_EQ(data.GetMeanDateAsString(TSaleType::stTotal), "");
}

TEST_F(SaleDataHerd, EventsOfNoHeadsOrOutsideTheRangeGiveNoRow) {
    // The reference is kept so that the loop below can check that this very event is not listed.
    auto& none =
        static_cast<TPurchase&>(*steers().Events().AddEventByType(TMobEventType::etPurchase));
    none.SetEventDate(EncodeDate(2020, 8, 1));
    none.SetNumber(0);
    auto& death = static_cast<TDeath&>(*steers().Events().AddEventByType(TMobEventType::etDeath));
    death.SetEventDate(EncodeDate(2020, 8, 2));
    death.Sell().SetVerb(TSaleVerb::svNumber);
    death.Sell().SetNumber(0);
    auto& bought =
        static_cast<TPurchase&>(*steers().Events().AddEventByType(TMobEventType::etPurchase));
    bought.SetEventDate(EncodeDate(2020, 8, 3));
    bought.SetNumber(5);
    bought.SetLiveWt(300);
    // After the display range.
    sellNumber(steers(), EncodeDate(2021, 7, 1), 5, TSaleDest::sdStore);
    steers().Events().RefreshSets();
    // The table of deaths stays empty only if the death of 0 heads is dropped, and the table of
    // sales only if the sale of 1 July 2021 is.
    for (TTransType kind : {TTransType::ttDeaths, TTransType::ttSales}) {
        TSaleData data;
        data.FillFromMob(steers(), -1, kind, false);
        EXPECT_EQ(data.Count(), 0) << static_cast<int>(kind);
    }
    TSaleData bought5;
    bought5.FillFromMob(steers(), -1, TTransType::ttPurchases, false);
    // The events are looked up by address and the matches counted, so other purchases of the mob
    // may be listed without upsetting the test.
    int five = 0;
    for (int i = 0; i < bought5.Count(); ++i) {
        EXPECT_NE(bought5.GetRow(i).Event, &none);
        if (bought5.GetRow(i).Event == &bought) {
            ++five;
            EXPECT_EQ(bought5.GetRow(i).Ewes.Number, 5);
            // The weight is per head: 300 as set on the event, not 5 * 300 = 1500.
            EXPECT_FLOAT_EQ(bought5.GetRow(i).Ewes.Weight, 300.0f);
            // A plain purchase is typed stStore; stInternal is kept for transfers and moves.
            EXPECT_EQ(bought5.GetRow(i).RowType, TSaleType::stStore);
        }
    }
    EXPECT_EQ(five, 1);
}

TEST_F(SaleDataHerd, DeathIsListedWithItsCommentCutToTwentyCharacters) {
    auto& death = static_cast<TDeath&>(*steers().Events().AddEventByType(TMobEventType::etDeath));
    death.SetEventDate(EncodeDate(2020, 8, 2));
    death.Sell().SetVerb(TSaleVerb::svNumber);
    death.Sell().SetNumber(2);
    death.SetComment("Struck by lightning in the storm");
    steers().Events().RefreshSets();
    TSaleData data;
    data.FillFromMob(steers(), -1, TTransType::ttDeaths, false);
    ASSERT_EQ(data.Count(), 1);
    EXPECT_EQ(data.GetRow(0).Ewes.Number, 2);
    // A death brings no income, and its row carries no weight either.
    EXPECT_EQ(data.GetRow(0).Ewes.Income, 0.0f);
    EXPECT_EQ(data.GetRow(0).Ewes.Weight, 0.0f);
    // For a death the destination column shows the event's comment. The cut falls after 6 + 1 + 2
    // + 1 + 9 + 1 = 20 characters, so the space after "lightning" stays.
    EXPECT_EQ(data.GetRow(0).DestName(), "Struck by lightning ");
    EXPECT_EQ(data.GetRow(0).DestName().size(), 20u);
}

TEST(SaleDataAggregates, WeightIgnoresWeightlessRowsWhileIncomePerKgTakesAllHeads) {
    TSaleData data;
    // The middle row has heads and income but no weight, which is what makes the averages below
    // differ from one another.
    const struct {
        std::int32_t number;
        float income, weight;
    } rows[] = {{10, 1000.0f, 200.0f}, {30, 3000.0f, 0.0f}, {10, 2000.0f, 300.0f}};
    for (const auto& r : rows) {
        TSaleRow& row = data.Add();
        row.Ewes.Number = r.number;
        row.Ewes.Income = r.income;
        row.Ewes.Weight = r.weight;
    }
    // Only the first and last rows have a weight: 10 + 10 = 20 heads, and 10 * 200 + 10 * 300 =
    // 5000 kilograms. The mean weight is 5000 / 20 = 250, where dividing by all 50 heads would
    // give 100.
    EXPECT_EQ(data.GetNumberWithWt(TSaleType::stTotal, Adult), 20);
    EXPECT_FLOAT_EQ(data.GetTotWt(TSaleType::stTotal, Adult), 5000.0f);
    EXPECT_FLOAT_EQ(data.GetWeight(TSaleType::stTotal, Adult), 250.0f);
    EXPECT_FLOAT_EQ(data.GetIncomePerHead(TSaleType::stTotal, Adult), 6000.0f / 50.0f);
    // The mean weight of 250 is applied to all 50 heads, so the divisor is 12500 and the result
    // 0.48. Dividing by the 5000 kilograms on record would give 1.2, because the income of the
    // weightless row would have no kilograms against it.
    EXPECT_FLOAT_EQ(data.GetIncomePerKg(TSaleType::stTotal, Adult), 6000.0f / (250.0f * 50.0f));
    // A row without weight gives 0 instead of a division by zero. The first row gives 1000 / (10 *
    // 200) = 0.5.
    EXPECT_FLOAT_EQ(data.GetRow(1).Ewes.IncomePerKg(), 0.0f);
    EXPECT_FLOAT_EQ(data.GetRow(0).Ewes.IncomePerKg(), 0.5f);
    EXPECT_FLOAT_EQ(data.GetRow(0).Ewes.IncomePerHead(), 100.0f);
    EXPECT_EQ(data.GetNumber(TSaleType::stTotal, TAgeType::atLamb), 0);
    // The pointer leads to the row's own part and not to a copy. An age type without a part, such
    // as the value 2, gives null, so callers must check it.
    EXPECT_EQ(data.GetRow(0).GetSubRow(TAgeType::atLamb), &data.GetRow(0).Lambs);
    EXPECT_EQ(data.GetRow(0).GetSubRow(static_cast<TAgeType>(2)), nullptr);
    // No events: no mean date.
    EXPECT_EQ(data.GetMeanDateAsString(TSaleType::stTotal), "");
}

// Offers the herd built with 2 and adds no mob to it, so the tables come from the events the herd
// brings along. The settings again stand before the herd and outlive it.
class SaleDataSteadyHerd : public ::testing::Test {
protected:
    ScratchSettings settings;
    LinkedHerd herd{2};
};

TEST_F(SaleDataSteadyHerd, CullsAndPurchasesAreListedWhileTheUnvaluedTransferIsNot) {
    TSaleData cows;
    cows.FillFromMob(herd.cows(), -1, TTransType::ttSales, false);
    // Every sale of some head within the range, in event order: the May culls (the February
    // sales of empties find none and give no row).
    std::vector<TMobEvent*> sold;
    // The expected rows are picked from the event set directly, so the table can be checked for
    // identity and order as well as for its count.
    TEventSet& shown = herd.cows().Events().Display();
    for (int i = 0; i < shown.Count(); ++i)
        if (shown.GetEvent(i)->EventType() == TMobEventType::etSale &&
            static_cast<TSale&>(*shown.GetEvent(i)).Sold() > 0)
            sold.push_back(shown.GetEvent(i));
    ASSERT_EQ(cows.Count(), static_cast<int>(sold.size()));
    // The fixed count keeps the comparison above from passing with two empty lists.
    ASSERT_EQ(cows.Count(), 2);
    // A month code is the year times 100 plus the month, so 202105 is May 2021.
    EXPECT_EQ(cows.GetRow(0).Event->MonthCode(), 202105);
    EXPECT_EQ(cows.GetRow(1).Event->MonthCode(), 202205);
    for (int i = 0; i < cows.Count(); ++i) {
        EXPECT_EQ(cows.GetRow(i).Event, sold[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(cows.GetRow(i).Ewes.Number,
                  static_cast<TDisposeEvent&>(*cows.GetRow(i).Event).Sold())
            << i;
        // The channel follows the destination of the sale: sdWorks gives stWorks, and a different
        // destination gives stStore.
        const bool works =
            static_cast<TSale&>(*cows.GetRow(i).Event).SaleDest() == TSaleDest::sdWorks;
        EXPECT_EQ(cows.GetRow(i).RowType, works ? TSaleType::stWorks : TSaleType::stStore) << i;
    }

    // Within one enterprise the heifers' transfer to the cows is not valued.
    TSaleData heifers;
    heifers.FillFromMob(herd.heifers(), -1, TTransType::ttSales, false);
    EXPECT_EQ(heifers.Count(), 0);
    TSaleData bought;
    bought.FillFromMob(herd.heifers(), -1, TTransType::ttPurchases, false);
    // Stops the test on an empty table, for which the loop below would pass without checking
    // anything.
    ASSERT_GT(bought.Count(), 0);
    for (int i = 0; i < bought.Count(); ++i) {
        EXPECT_EQ(bought.GetRow(i).RowType, TSaleType::stStore) << i;
        EXPECT_EQ(bought.GetRow(i).Ewes.Number, 50) << i;
    }
    TSaleData cowsIn;
    cowsIn.FillFromMob(herd.cows(), -1, TTransType::ttPurchases, false);
    // The receiving side agrees: the transfer from the heifers gives the cows no internal
    // purchase.
    EXPECT_EQ(cowsIn.GetCountByType(TSaleType::stInternal), 0);
}

TEST_F(SaleDataHerd, TransferToAnotherEnterpriseIsAnInternalSaleAndPurchaseOfEqualHeads) {
    // A second enterprise is needed, because a transfer is valued, and so listed, only when it
    // crosses from one enterprise to another.
    auto& runoff = static_cast<TEnterprise&>(*herd.plan().Enterprises().AddItem());
    runoff.SetName("Runoff");
    TDairy& grazers = LinkedHerd::AddMob(runoff, "Grazers", false, 20, 10, 400);
    grazers.MobClass().Sex().SetSex(TSexType::sxSteer);
    // AddEventByType returns the general event type, so the cast has to match the type asked for
    // in the call.
    auto& transfer =
        static_cast<TTransferOut&>(*steers().Events().AddEventByType(TMobEventType::etTransferOut));
    transfer.SetEventDate(EncodeDate(2020, 8, 1));
    transfer.Sell().SetVerb(TSaleVerb::svNumber);
    transfer.Sell().SetNumber(15);
    transfer.Dest().SetName("Runoff: Grazers");
    // The destination was given as text, enterprise and then mob. It is resolved before the sets
    // are refreshed, so that both mobs show their side of the transfer.
    herd.root().ResolveAllTransfers();
    steers().Events().RefreshSets();
    grazers.Events().RefreshSets();
    ASSERT_TRUE(transfer.Dest().Valued());

    TSaleData out;
    out.FillFromMob(steers(), -1, TTransType::ttSales, false);
    ASSERT_EQ(out.Count(), 1);
    EXPECT_EQ(out.GetRow(0).Event, &transfer);
    EXPECT_EQ(out.GetRow(0).RowType, TSaleType::stInternal);
    EXPECT_EQ(out.GetRow(0).Ewes.Number, 15);
    EXPECT_FLOAT_EQ(out.GetRow(0).Ewes.Income, transfer.PriceTotal());
    EXPECT_FLOAT_EQ(out.GetRow(0).Ewes.Weight, transfer.Weight());
    EXPECT_EQ(out.GetRow(0).DestName(), transfer.Dest().Name());
    TSaleData in;
    in.FillFromMob(grazers, -1, TTransType::ttPurchases, false);
    ASSERT_EQ(in.GetCountByType(TSaleType::stInternal), 1);
    // The grazers may have other purchases, so rows that are not internal are passed over; the
    // count asserted above makes sure that one is checked.
    for (int i = 0; i < in.Count(); ++i) {
        if (in.GetRow(i).RowType != TSaleType::stInternal) continue;
        // The receiver's row refers to an event of its own, a transfer in, and not to the sender's
        // event. Its 15 heads match those sent.
        EXPECT_EQ(in.GetRow(i).Event->EventType(), TMobEventType::etTransferIn);
        EXPECT_EQ(in.GetRow(i).Ewes.Number, 15);
        EXPECT_EQ(in.GetRow(i).EntName(), "Runoff");
    }

    // The same transfer to a mob of its own enterprise is not valued and not listed.
    transfer.Dest().SetName("Cows");
    // The changed name has no effect on the links until the transfers are resolved again.
    herd.root().ResolveAllTransfers();
    steers().Events().RefreshSets();
    ASSERT_FALSE(transfer.Dest().Valued());
    // Drops the row of the first fill, so that the count below speaks for the second one alone.
    out.Clear();
    out.FillFromMob(steers(), -1, TTransType::ttSales, false);
    EXPECT_EQ(out.Count(), 0);
}

TEST_F(SaleDataHerd, MoveBetweenUnitsIsAnInternalSaleOfItsSourceAndPurchaseOfItsDestination) {
    // The periods of all units are filled before the moves exist. Intact, further down, checks
    // that adding the moves did not discard these results.
    steers().MobPeriods().AllUnits().EnsureFilled();
    TUnitMove2* move = nullptr;
    TUnitMove2* empty = nullptr;
    {
        // Placed after the run, which keeps its results.
        const SuppressGuard quiet(steers());
        // The mob and its event list are held quiet separately. Both guards last until the closing
        // brace, so the refresh of the sets is covered as well.
        const SuppressGuard quietEvents(steers().Events());
        // Walks over the addresses of the two pointers, so that both moves are built alike from
        // unit 1 to unit 2. They differ in the date and the number: 30 heads on 1 September for
        // move, none on 2 September for empty.
        for (TUnitMove2** made : {&move, &empty}) {
            *made = static_cast<TUnitMove2*>(
                steers().Events().AddEventByType(TMobEventType::etUnitMove2));
            (*made)->SetEventDate(EncodeDate(2020, 9, made == &move ? 1 : 2));
            (*made)->SetSourceIndex(1);
            (*made)->SetDestIndex(2);
            (*made)->SetNumber(made == &move ? 30 : 0);
            (*made)->SetLiveWt(410);
        }
        steers().Events().RefreshSets();
    }
    ASSERT_TRUE(steers().MobPeriods().AllUnits().Intact());
    // Returns the moves found in one fill, in table order, and checks the type and name of each.
    // Other transactions are passed over and cannot disturb the comparisons.
    const auto moves = [&](int unit, TTransType kind, bool lambsApart) {
        TSaleData data;
        data.FillFromMob(steers(), unit, kind, lambsApart);
        std::vector<TMobEvent*> listed;
        for (int i = 0; i < data.Count(); ++i)
            if (data.GetRow(i).Event->EventType() == TMobEventType::etUnitMove2) {
                listed.push_back(data.GetRow(i).Event);
                EXPECT_EQ(data.GetRow(i).RowType, TSaleType::stInternal);
                EXPECT_EQ(data.GetRow(i).DestName(), "Farmlet Move");
            }
        return listed;
    };
    using Moves = std::vector<TMobEvent*>;
    // Seen from one unit, a move has one side only: a sale in unit 1, which it leaves, and a
    // purchase in unit 2, which it enters.
    EXPECT_EQ(moves(1, TTransType::ttSales, false), Moves{move});
    EXPECT_EQ(moves(1, TTransType::ttPurchases, false), Moves{});
    EXPECT_EQ(moves(2, TTransType::ttPurchases, false), Moves{move});
    EXPECT_EQ(moves(2, TTransType::ttSales, false), Moves{});
    // With no unit a move is both; with the lambs apart even the empty one is listed.
    EXPECT_EQ(moves(-1, TTransType::ttSales, false), Moves{move});
    EXPECT_EQ(moves(-1, TTransType::ttPurchases, false), Moves{move});
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(moves(-1, TTransType::ttPurchases, true), (Moves{move, empty}));

    TSaleData data;
    data.FillFromMob(steers(), 2, TTransType::ttPurchases, false);
    ASSERT_EQ(data.Count(), 1);
    EXPECT_EQ(data.GetRow(0).Ewes.Number, 30);
    // As with a purchase, the weight is per head, while the income is the total for all 30 heads.
    EXPECT_FLOAT_EQ(data.GetRow(0).Ewes.Weight, 410.0f);
    EXPECT_FLOAT_EQ(data.GetRow(0).Ewes.Income, move->PriceTotal());
}

TEST_F(SaleDataHerd, PlanGroupAndEnterpriseFillsWalkEveryMobAndTheSortOrdersByDateThenName) {
    // Two sales on one day: the mob names decide, by character code.
    auto& runoff = static_cast<TEnterprise&>(*herd.plan().Enterprises().AddItem());
    runoff.SetName("Runoff");
    TDairy& grazers = LinkedHerd::AddMob(runoff, "Grazers", false, 20, 10, 400);
    grazers.MobClass().Sex().SetSex(TSexType::sxSteer);
    const double day = EncodeDate(2020, 9, 10);
    sellNumber(grazers, day, 10, TSaleDest::sdStore);
    sellNumber(steers(), day, 40, TSaleDest::sdStore);
    grazers.Events().RefreshSets();
    steers().Events().RefreshSets();

    TSaleData plan;
    plan.FillFromPlan(herd.plan(), -1, TTransType::ttSales, false);
    TSaleData group;
    // The group must reach the mobs of both enterprises, or its count would fall short of the two
    // enterprise fills together.
    group.FillFromGroup(*herd.plan().SpeciesGroups().GetGroup(3), -1, TTransType::ttSales, false);
    TSaleData enterprises;
    enterprises.FillFromEnterprise(herd.enterprise(), -1, TTransType::ttSales, false);
    // A second fill adds to the rows already there, so this table ends up with both enterprises in
    // turn.
    enterprises.FillFromEnterprise(runoff, -1, TTransType::ttSales, false);
    ASSERT_EQ(plan.Count(), enterprises.Count());
    ASSERT_EQ(group.Count(), enterprises.Count());
    for (int i = 0; i < plan.Count(); ++i) {
        // Comparing the events themselves checks the order in which the mobs are walked, not just
        // the number of rows.
        EXPECT_EQ(plan.GetRow(i).Event, enterprises.GetRow(i).Event) << i;
        EXPECT_EQ(group.GetRow(i).Event, enterprises.GetRow(i).Event) << i;
    }
    // The herd's own sales, then the grazers' last.
    EXPECT_EQ(plan.GetRow(plan.Count() - 1).MobName, "Grazers");

    plan.AddSummaryRows();
    plan.SortByDate();
    // Dates run upwards within a group only, so the last date starts again at 0 whenever the group
    // changes.
    double lastDate = 0.0;
    TSaleType lastGroup = TSaleType::stStore;
    for (int i = 0; i < plan.Count(); ++i) {
        const TSaleRow& row = plan.GetRow(i);
        // Relies on the order of the enumeration values, with stStore, the starting value, as the
        // lowest group allowed.
        EXPECT_GE(row.GroupType, lastGroup) << i;
        if (row.GroupType != lastGroup) lastDate = 0.0;
        lastGroup = row.GroupType;
        // Totals have no event and so no date to compare. The group check above still covers them.
        if (!row.Event) continue;
        EXPECT_GE(row.Event->EventDate(), lastDate) << i;
        lastDate = row.Event->EventDate();
    }
    EXPECT_EQ(plan.GetRow(plan.Count() - 1).RowType, TSaleType::stTotal);
    EXPECT_EQ(plan.GetRow(plan.Count() - 1).GroupType, TSaleType::stTotal);
    std::vector<std::string> sameDay;
    for (int i = 0; i < plan.Count(); ++i)
        if (plan.GetRow(i).Event && plan.GetRow(i).Event->EventDate() == day)
            sameDay.push_back(plan.GetRow(i).MobName);
    // The fill put the grazers last, after the steers, so "Grazers" before "Steers" can only come
    // from the sort by name.
    EXPECT_EQ(sameDay, (std::vector<std::string>{"Grazers", "Steers"}));
}

TEST_F(SaleDataHerd, RowTakesTheMobNameInForceAtTheEventsMonth) {
    // The new name applies from month code 202010, October 2020. The two sales fall on the last
    // day before that month and on its first day.
    steers().Names().SetByCode(202010, "Big Steers");
    sellNumber(steers(), EncodeDate(2020, 9, 30), 5, TSaleDest::sdStore);
    sellNumber(steers(), EncodeDate(2020, 10, 1), 5, TSaleDest::sdStore);
    steers().Events().RefreshSets();
    TSaleData data;
    data.FillFromMob(steers(), -1, TTransType::ttSales, false);
    ASSERT_EQ(data.Count(), 2);
    // The name is looked up for each event and kept in its row, so a single mob can appear under
    // two names in one table.
    EXPECT_EQ(data.GetRow(0).MobName, "Steers");
    EXPECT_EQ(data.GetRow(1).MobName, "Big Steers");
}

}  // namespace sale_data
}  // namespace
}  // namespace verdane::test
