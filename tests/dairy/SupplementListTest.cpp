/*
 * Checks how a plan's supplement list gathers feeding from mobs, diets and crops, and when it
 * works its figures out anew. Changes only mark demands, dairy feeding and periods as stale; a
 * later reader brings them up to date, which may first run the herd. Many tests therefore look at
 * the Intact flags before they read any figure. Others cover the stock cap on diets, purging,
 * moving and extending years, and the conversion that splits a crop feed with purchases into a
 * produced and a bought version. The fixture's mob has 2 head, so 1 of dry matter a head a day
 * makes 20 in a third of ten days.
 */
#include "dairy/SupplementList.h"

#include "../platform/ScratchFolder.h"
#include "Common/UndoClock.h"
#include "Common/UndoProperty.h"
#include "SupplementTestSupport.h"
#include "farm/Blocks.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Warnings.h"
#include "herd/DairyMating.h"
#include "herd/EventList.h"
#include "herd/StockPeriodList.h"
#include "land/CropList.h"
#include "platform/notify/PleaseWait.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

class SupplementListTest : public SupplementFixture {
protected:
    // A second dairy mob fed hay, run and then made stale.
    TDairy& addStaleHayMob(TFeed& hay) {
        auto* other = static_cast<TDairy*>(m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        // There is no hay on hand, so with the inventory check on the cap could cut the removal
        // set next.
        other->Intake().SetCheckInventory(false);
        other->Intake().Feeds().FindOrCreateByType(&hay)->Dry().SetDMRemoved(June, 1, 1);
        runHerd();
        // The run leaves the mob's periods up to date, so they are marked stale only after it.
        other->MobPeriods().AllUnits().Touch();
        return *other;
    }
    SupplementListTest() { fillThirds(2); }
    TCrop& addCrop(TFeed& feed) {
        auto& block =
            *static_cast<TPastoralBlock*>(m_farm.Plan()->Blocks().PastoralList().AddItem());
        block.SetArea(20);
        auto& crop = *static_cast<TCrop*>(block.Crops().AddItem());
        crop.SetFeed(&feed);
        crop.SetDate1(date(2020, 7, 5));
        crop.SetDate2(date(2020, 8, 20));
        // 5 hectares at 2 each give a raw yield of 10. Tests that need a crop feed without any
        // stock from it set the yield to zero afterwards.
        crop.SetArea(5);
        crop.SetRawYieldPerHa(2);
        return crop;
    }
};

TEST_F(SupplementListTest, AnEmptyListAnswersZero) {
    EXPECT_EQ(supps().Count(), 0);
    EXPECT_EQ(supps().GetFedOutUtilStdDM(June, 0, TFedTo::ftTotal), 0.0f);
    EXPECT_EQ(supps().Cost(), 0.0f);
    EXPECT_EQ(supps().Income(), 0.0f);
    EXPECT_EQ(supps().TotRawDMSold(), 0.0f);
    EXPECT_EQ(supps().Colostrum(), nullptr);
    // A new plan has no mobs, so its demand is zero, and the percentage of demand below must
    // answer zero instead of dividing by it.
    TPlan& empty = *static_cast<TPlan*>(m_farm.Plans().AddItem());
    EXPECT_EQ(empty.Supps().MaxDemand(), 0.0f);
    EXPECT_EQ(empty.Supps().GetDemand(June, 0), 0.0f);
    TFeed& hay = addFeed("Hay");
    EXPECT_EQ(empty.Supps().FindOrCreateByFeed(hay)->GetTotalPctOfDemand(June, 0), 0.0f);
}

TEST_F(SupplementListTest, AMobOfThirteenMonthsIsAnAdult) {
    // The mob is 12 months old in June and 13 in July, so its demand and its feeding move from the
    // calves to the adults between the two months.
    m_mob->SetStartAge(12);
    const float june = list().GetMonthByCode(June, 1)->TotalDM();
    const float july = list().GetMonthByCode(July, 1)->TotalDM();
    ASSERT_GT(june, 0.0f);
    supps().CalculateMobDemands();
    EXPECT_TRUE(supps().MobDemandsIntact());
    EXPECT_FLOAT_EQ(supps().DairyCalfMobDemand().GetTotalByMonth(June, 1), june);
    EXPECT_EQ(supps().DairyCowMobDemand().GetTotalByMonth(June, 1), 0.0f);
    EXPECT_EQ(supps().DairyCalfMobDemand().GetTotalByMonth(July, 1), 0.0f);
    EXPECT_FLOAT_EQ(supps().DairyCowMobDemand().GetTotalByMonth(July, 1), july);
    // Being adult is not enough to count as lactating: this mob has no calving.
    EXPECT_EQ(supps().LactCowMobDemand().GetTotalByMonth(July, 1), 0.0f);
    EXPECT_TRUE(supps().DairyCalfMobDemand().NoUndo());

    TFeed& hay = addFeed("Hay");
    feedDry(hay, June, 1, 1);
    feedDry(hay, July, 1, 1);
    runHerd();
    supps().UpdateDairyFeeding();
    ASSERT_NE(supps().FindByFeed(hay), nullptr);
    TSupplement& supplement = *supps().FindByFeed(hay);
    // 2 head × 10 days × 1 = 20, all of it the calves' in June and the adults' in July.
    EXPECT_FLOAT_EQ(supplement.GetFedOut(June, 1, TFedTo::ftCalves, false), 20);
    EXPECT_EQ(supplement.GetFedOut(June, 1, TFedTo::ftAdults, false), 0.0f);
    EXPECT_FLOAT_EQ(supplement.GetFedOut(July, 1, TFedTo::ftAdults, false), 20);
    EXPECT_EQ(supplement.GetFedOut(July, 1, TFedTo::ftCalves, false), 0.0f);
    EXPECT_FLOAT_EQ(supplement.GetTotalPctOfDemand(July, 1), 20 * 100 / july);
}

// A cow mob whose events hold a calving in the year is a lactating one: its demand is the
// lactating cows' too, in every third of the run, not only in the first it is asked in.
TEST_F(SupplementListTest, ACalvingMobsDemandIsTheLactatingCowsInEveryThird) {
    m_mob->SetStartAge(24);
    auto& mating = static_cast<TDairyMating&>(*m_mob->Events().AddEvent(TDairyMating::Info));
    // Cows carry for a little over nine months, so this mating leads to a calving in late July
    // 2020, inside the year.
    mating.SetEventDate(date(2019, 10, 20));
    mating.SetMated(true);
    m_mob->Events().RefreshSets();
    ASSERT_TRUE(m_mob->IsLactatingCows());
    supps().CalculateMobDemands();
    const TMonthList& months = m_farm.FarmCal()->Run()->Months();
    // Goes through the whole run, including June, before the calving: the lactating demand depends
    // on the mob, not on whether a third comes after the event.
    for (int m = 0; m < months.Count(); ++m)
        for (std::int32_t third = 1; third <= 3; ++third) {
            const std::int32_t code = months.GetMonth(m)->Code();
            const float cows = supps().DairyCowMobDemand().GetTotalByMonth(code, third);
            EXPECT_GT(cows, 0.0f) << code << " " << third;
            EXPECT_FLOAT_EQ(supps().LactCowMobDemand().GetTotalByMonth(code, third), cows)
                << code << " " << third;
        }
}

TEST_F(SupplementListTest, ChangesAndUndoMarkTheDemandsStale) {
    m_mob->SetStartAge(24);
    supps().CalculateMobDemands();
    ASSERT_TRUE(supps().MobDemandsIntact());
    // An undo marks the demands stale even when its moment is the present one.
    supps().Undo(UndoNow());
    EXPECT_FALSE(supps().MobDemandsIntact());
    supps().CalculateMobDemands();
    TFeed& hay = addFeed("Hay");
    // Entering a purchase reaches further than its own supplement: the list's demands and dairy
    // feeding become stale along with the supplement's periods.
    supp(hay).SetBought(June, 1, 2);
    EXPECT_FALSE(supps().MobDemandsIntact());
    EXPECT_FALSE(supps().DairyFeedingIntact());
    EXPECT_FALSE(supp(hay).Periods().Intact());
}

TEST_F(SupplementListTest, OffFarmAnimalsAddNoDemand) {
    m_mob->SetStartAge(24);
    const float whole = list().GetMonthByCode(June, 2)->TotalDM();
    // One of the 2 head is off the farm in every period, so exactly half the demand is left. The
    // whole demand has to be read before this change.
    for (int i = 0; i < list().Count(); ++i) list().GetPeriod(i)->Dry().SetNumberOffFarm(1);
    supps().CalculateMobDemands();
    EXPECT_FLOAT_EQ(supps().GetDemand(June, 2), whole / 2);
}

// Inside a fill, which a run may wait on, the stale mob is left out and the feeding stays stale.
TEST_F(SupplementListTest, AMobWhosePeriodsAreStaleIsLeftOutInsideAFillAndTheFeedingStaysStale) {
    TFeed& hay = addFeed("Hay");
    feedDry(hay, June, 1, 1);
    TDairy& other = addStaleHayMob(hay);
    TStockPeriodList fill(nullptr);
    // The list serves only to have a fill in progress: filling it calls the update from inside its
    // handler.
    fill.SetOnFill([this](TPeriodList&) { supps().UpdateDairyFeeding(); });
    fill.EnsureFilled();
    // These flags are read before Count, which would itself bring the feeding up to date now that
    // the fill is over.
    EXPECT_FALSE(supps().DairyFeedingIntact());
    EXPECT_FALSE(other.MobPeriods().AllUnits().Intact());
    EXPECT_FALSE(supps().Refreshing());
    ASSERT_NE(supps().FindByFeed(hay), nullptr);
    // Only the first mob's 2 × 10 × 1 = 20 is counted; the stale mob's hay is missing, which is
    // why the feeding may not call itself intact.
    EXPECT_FLOAT_EQ(supps().FindByFeed(hay)->GetFedOut(June, 1, TFedTo::ftTotal, false), 20);
    EXPECT_EQ(supps().Count(), 1);
}

// A reader from outside a fill runs the stale mob first: the feeding is whole.
TEST_F(SupplementListTest, AReaderRunsAMobWhosePeriodsAreStaleFirst) {
    TFeed& hay = addFeed("Hay");
    feedDry(hay, June, 1, 1);
    TDairy& other = addStaleHayMob(hay);
    supps().UpdateDairyFeeding();
    EXPECT_TRUE(supps().DairyFeedingIntact());
    EXPECT_TRUE(other.MobPeriods().AllUnits().Intact());
    // The marker for a refresh in progress must be down again, even though the update ran a mob on
    // its way.
    EXPECT_FALSE(supps().Refreshing());
    ASSERT_NE(supps().FindByFeed(hay), nullptr);
    EXPECT_EQ(supps().Count(), 1);
}

TEST_F(SupplementListTest, CountBringsTheDairyFeedingUpToDateWithoutTouchingThePlan) {
    TFeed& hay = addFeed("Hay");
    feedDry(hay, June, 1, 1);
    runHerd();
    ASSERT_TRUE(m_farm.Plan()->StockPeriods().AllUnits().Intact());
    // The supplement was never entered: Count makes it from the diet. The plan's stock periods
    // must stay intact, or each count would call for a new herd run.
    EXPECT_EQ(supps().Count(), 1);
    EXPECT_TRUE(supps().DairyFeedingIntact());
    EXPECT_TRUE(m_farm.Plan()->StockPeriods().AllUnits().Intact());
    EXPECT_FLOAT_EQ(supps().GetFedOutUtilStdDM(June, 0, TFedTo::ftTotal), 20);
}

TEST_F(SupplementListTest, TheColostrumSupplementIsCachedUntilAChange) {
    TFeed& colostrum = addFeed("Colostrum/Milk", TFeedClass::fcCalfFeed);
    TFeed& hay = addFeed("Hay");
    supp(hay);
    // The answer "none" may not outlive the creation of the right supplement, nor the pointer
    // outlive its purge, so both changes have to drop the cached result.
    EXPECT_EQ(supps().Colostrum(), nullptr);
    TSupplement& milk = supp(colostrum);
    EXPECT_EQ(supps().Colostrum(), &milk);
    supps().PurgeSupplementForFeed(colostrum);
    EXPECT_EQ(supps().Colostrum(), nullptr);
}

TEST_F(SupplementListTest, RefreshAddsCropFeedsAndDropsSupplementsWithoutAFeed) {
    TFeed& silage = addFeed("Silage");
    TFeed& hay = addFeed("Hay");
    addCrop(silage);
    supp(hay);
    // Adds a supplement without a feed. The refresh drops it and adds silage for the crop, so the
    // count is 2 before and after, and only the lookups show the exchange.
    supps().AddItem();
    ASSERT_EQ(supps().Count(), 2);
    supps().Refresh();
    EXPECT_TRUE(supps().Intact());
    EXPECT_EQ(supps().Count(), 2);
    EXPECT_NE(supps().FindByFeed(silage), nullptr);
    EXPECT_NE(supps().FindByFeed(hay), nullptr);
    EXPECT_TRUE(supps().GetBeingProduced(silage));
    // Silage is grown but in no diet; being produced is enough to make the feed count as in use.
    EXPECT_FALSE(supps().GetBeingFed(silage));
    EXPECT_TRUE(silage.BeingProduced());
    EXPECT_TRUE(silage.IsInUse());
    supps().TouchAll();
    EXPECT_FALSE(supps().Intact());
}

TEST_F(SupplementListTest, EmptySupplementsArePurgedBeforeATaggedSaveUnlessMarked) {
    TFeed& hay = addFeed("Hay");
    TFeed& meal = addFeed("Meal", TFeedClass::fcBought);
    TFeed& straw = addFeed("Straw");
    TFeed& fed = addFeed("Fed");
    TFeed& sold = addFeed("Sold");
    // Of the five supplements only this one has nothing to keep it: no entry, no mark, no stock
    // and no diet line.
    supp(hay);
    // Sales with no stock to give them are cut in the inventory and kept as entered.
    supp(sold).SetSold(June, 1, 5);
    supp(meal).SetMarked(true);
    supp(straw).SetOpenOnHand(3);
    // A diet line keeps its supplement even with a removal of zero.
    feedDry(fed, June, 1, 0);
    runHerd();
    ASSERT_EQ(supps().Count(), 5);
    ASSERT_EQ(supps().FindByFeed(sold)->Periods().All().Sold(), 0.0f);
    // Asking for the size already purges, so that the size announced matches the bytes written
    // afterwards.
    const std::size_t size = supps().Size();
    EXPECT_NE(supps().FindByFeed(sold), nullptr);
    EXPECT_EQ(supps().FindByFeed(hay), nullptr);
    EXPECT_NE(supps().FindByFeed(meal), nullptr);
    EXPECT_NE(supps().FindByFeed(straw), nullptr);
    EXPECT_NE(supps().FindByFeed(fed), nullptr);
    MemoryStream written;
    supps().WriteStream2(written);
    EXPECT_EQ(written.Size(), size);
    // The mark was all that kept the meal, so the next write drops it.
    supps().UnmarkAll();
    supps().WriteStream2(written);
    EXPECT_EQ(supps().FindByFeed(meal), nullptr);
}

TEST_F(SupplementListTest, TheStockCapCutsADietLineToTheAvailableDryMatter) {
    struct Row {
        const char* name;
        TFeedClass feedClass;
        bool autoBuy;
        float removed;
    };
    // Feeding 20 to 2 head for 10 days would take 400, but 100 is on hand, which allows 5 a head a
    // day. The calf feed is not capped, and neither is the meal, which is bought automatically.
    const Row rows[] = {{"Hay", TFeedClass::fcConserved, false, 100.0f / (10 * 2)},
                        {"Colostrum/Milk", TFeedClass::fcCalfFeed, false, 20},
                        {"Meal", TFeedClass::fcBought, true, 20}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TFeed& feed = addFeed(row.name, row.feedClass);
        feed.SetAutoBuy(row.autoBuy);
        supp(feed).SetOpenOnHand(100);
        TDairyFeed& line = *m_mob->Intake().Feeds().FindOrCreateByType(&feed);
        // The cap is applied while a removal is being set, so the check must be on beforehand.
        m_mob->Intake().SetCheckInventory(true);
        line.Dry().SetDMRemoved(June, 1, 20);
        EXPECT_FLOAT_EQ(line.Dry().GetDMRemoved(June, 1), row.removed);
    }
}

// Setting no removal cannot be capped, so it must not fill the supplement (which runs the herd):
// bulk copies of a diet would otherwise fill it once for every period they set.
TEST_F(SupplementListTest, ANilRemovalLeavesTheStockOnHandUnread) {
    TFeed& hay = addFeed("Hay");
    TSupplement& supplement = supp(hay);
    supplement.SetOpenOnHand(100);
    TDairyFeed& line = *m_mob->Intake().Feeds().FindOrCreateByType(&hay);
    m_mob->Intake().SetCheckInventory(true);
    for (float removed : {0.0f, -1.0f}) {
        // Each pass starts from a stale supplement; if setting the removal read the stock, the
        // periods would come back intact. The -1 is stored as given, not turned into zero.
        supplement.Periods().Touch();
        line.Dry().SetDMRemoved(June, 2, removed);
        EXPECT_FALSE(supplement.Periods().Intact()) << removed;
        EXPECT_EQ(line.Dry().GetDMRemoved(June, 2), removed);
    }
}

TEST_F(SupplementListTest, CostsAndIncomeAreSummedByClass) {
    TFeed& meal = addFeed("Meal", TFeedClass::fcBought);
    TFeed& hay = addFeed("Hay");
    meal.CashPrices().SetDailyByMonth(June, 0, 2);
    hay.CashPrices().SetDailyByMonth(June, 0, 3);
    supp(meal).SetBought(June, 1, 10);
    // The sale of 4 needs stock behind it, since sales without any are cut in the inventory and
    // would earn nothing.
    supp(hay).SetOpenOnHand(10);
    supp(hay).SetSold(June, 1, 4);
    // Costs are the meal's 10 × 2 = 20 and income is the hay's 4 × 3 = 12. Each shows up under its
    // own feed class, and the conserved class has no cost.
    EXPECT_FLOAT_EQ(supps().Cost(), 20);
    EXPECT_FLOAT_EQ(supps().Income(), 12);
    EXPECT_FLOAT_EQ(supps().GetCostByClass(TFeedClass::fcBought), 20);
    EXPECT_EQ(supps().GetCostByClass(TFeedClass::fcConserved), 0.0f);
    EXPECT_FLOAT_EQ(supps().GetIncomeByClass(TFeedClass::fcConserved), 12);
    EXPECT_FLOAT_EQ(supps().TotRawDMSold(), 4);
}

TEST_F(SupplementListTest, YearOperationsReachEverySupplement) {
    TFeed& hay = addFeed("Hay");
    TSupplement& supplement = supp(hay);
    supplement.SetBought(June, 1, 5);
    supplement.SetBought(202105, 1, 7);
    // The month named is itself kept by both calls: after April 2021 means from May on, and before
    // July means up to June.
    supps().DropAfter(202104);
    EXPECT_EQ(supplement.GetBought(202105, 1), 0.0f);
    supps().DropBefore(July);
    EXPECT_EQ(supplement.GetBought(June, 1), 0.0f);
    supplement.SetSold(July, 2, 3);
    // A year's move takes the entries along: July 2020 becomes 202107 with its third unchanged.
    supps().MoveYear(1);
    EXPECT_EQ(supplement.GetSold(202107, 2), 3.0f);
}

TEST_F(SupplementListTest, ExtendCopiesTheTemplatesSecondLastMonthOfTheSameCalendarMonth) {
    TFeed& hay = addFeed("Hay");
    TSupplement& source = supp(hay);
    // The template runs from June 2020 to May 2022 and so holds every calendar month twice. The
    // extension reads the earlier of the two.
    setRun(202006, 24);
    source.SetBought(202006, 1, 1);
    source.SetBought(202106, 1, 9);
    source.SetSold(202105, 3, 4);
    TFarm& other = *m_root.AddFarm();
    for (TMonthRange* range : {other.FarmCal()->Run(), other.FarmCal()->Display()}) {
        range->SetStart1Code(202106);
        range->SetCount(12);
    }
    TSupplementList& extended = other.Plan()->Supps();
    extended.SetExtendTemplate(&supps());
    // Extends the last month, May 2022, from the template's May 2021, which sold 4 in its last
    // third. Feeds are matched between the farms by name.
    extended.Extend(1);
    TFeed* match = other.Feeds().FindByName("Hay");
    ASSERT_NE(match, nullptr);
    TSupplement& copy = *extended.FindByFeed(*match);
    EXPECT_EQ(copy.GetBought(202205, 1), 0.0f);
    EXPECT_EQ(copy.GetSold(202205, 3), 4.0f);
    // Now all 12 months are filled. June 2021 takes the 1 bought in June 2020, not the 9 that the
    // template has for June 2021 itself.
    extended.Extend(12);
    EXPECT_EQ(copy.GetBought(202106, 1), 1.0f);
}

TEST_F(SupplementListTest, PurchasedCropFeedsAreSplitIntoBoughtVersions) {
    TFeed& silage = addFeed("Silage");
    TFeed& hay = addFeed("Hay");
    addCrop(silage);
    TSupplement& produced = supp(silage);
    produced.SetBought(July, 1, 8);
    produced.SetNeedsUpdate(true);
    // No crop produces the hay, so it needs no split: the feed itself changes class and name. The
    // silage is both grown and bought, so its 8 bought move to a new feed and the produced one
    // keeps none.
    supp(hay).SetBought(July, 1, 3);
    std::vector<std::string> shown;
    PleaseWaitHandler progress([&shown](const std::string& text, int) { shown.push_back(text); },
                               nullptr, nullptr);
    supps().ConvertPurchasedCrops();
    EXPECT_EQ(hay.FeedClass(), TFeedClass::fcBought);
    EXPECT_EQ(hay.Name(), "Hay bought");
    TFeed* bought = m_farm.Feeds().FindByName("Silage bought");
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(supps().FindByFeed(*bought)->GetBought(July, 1), 8.0f);
    EXPECT_EQ(produced.GetBought(July, 1), 0.0f);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Updating feeds for " + m_farm.Plan()->Name() + "...");
    // The mark that asked for the conversion is cleared once it is done.
    EXPECT_FALSE(produced.NeedsUpdate());
}

TEST_F(SupplementListTest, ConvertingAWholeFarmLeavesNoHistoryInAnyPlan) {
    // Each plan's conversion ends in a purge of the whole farm's history; the farm's
    // conversion purges once, after its last plan, and leaves the same.
    TPlan& first = *m_farm.Plans().GetPlan(0);
    TPlan& second = *static_cast<TPlan*>(m_farm.Plans().AddItem());
    TPastoralBlockList& blocks = second.Blocks().PastoralList();
    // The block exists before the snapshot and is deleted after it, so the list holds it for an
    // undo. Together with the renaming this gives the purge two kinds of history to remove.
    blocks.AddItem();
    m_farm.SaveSnapshot();
    first.SetName("Renamed");
    blocks.DeleteItem(0);
    auto& name = dynamic_cast<TUndoProperty&>(*first.GetChildByName("name"));
    ASSERT_EQ(name.HistoryCount(), 1);
    ASSERT_EQ(blocks.HeldCount(), 1);
    ConvertPurchasedCrops(m_farm);
    // Only the history goes: the new name and the deletion stay in force.
    EXPECT_EQ(name.HistoryCount(), 0);
    EXPECT_EQ(blocks.HeldCount(), 0);
    EXPECT_EQ(first.Name(), "Renamed");
    EXPECT_EQ(blocks.Count(), 0);
}

TEST_F(SupplementListTest, DietFeedingThatStockCannotCoverMovesToTheBoughtVersion) {
    TFeed& silage = addFeed("Silage");
    // Without yield the crop adds no stock but still makes the silage a produced feed, so the
    // conversion splits it instead of renaming it.
    addCrop(silage).SetRawYieldPerHa(0);
    TSupplement& produced = supp(silage);
    produced.SetOpenOnHand(10);
    produced.SetBought(June, 1, 1);
    produced.SetNeedsUpdate(true);
    // 2 head × 10 days × 2 takes 40, while only 10 is on hand.
    feedDry(silage, June, 1, 2);
    EXPECT_TRUE(supps().ConvertPurchasedCrops());
    TFeed* bought = m_farm.Feeds().FindByName("Silage bought");
    ASSERT_NE(bought, nullptr);
    TDairyFeed* moved = m_mob->Intake().Feeds().GetFeedByType(bought);
    ASSERT_NE(moved, nullptr);
    const float kept = m_mob->Intake().Feeds().GetFeedByType(&silage)->Dry().GetDMRemoved(June, 1);
    EXPECT_GT(moved->Dry().GetDMRemoved(June, 1), 0.0f);
    // The split divides the line between the two feeds without changing the diet: together they
    // still give 2 a head a day.
    EXPECT_FLOAT_EQ(kept + moved->Dry().GetDMRemoved(June, 1), 2);
    // The inventory check has to be on after the conversion, or later diet entries would escape
    // the stock cap.
    EXPECT_TRUE(m_mob->Intake().CheckInventory());
}

// A split is told by the load whose read made it, never by a later one: a conversion of a farm
// in memory (a copy through the tagged form, a test) leaves nothing for the next file opened.
TEST_F(SupplementListTest, ASplitOutsideALoadIsNotToldByTheNextLoad) {
    TFeed& silage = addFeed("Silage");
    addCrop(silage).SetRawYieldPerHa(0);
    TSupplement& produced = supp(silage);
    produced.SetOpenOnHand(10);
    produced.SetBought(June, 1, 1);
    produced.SetNeedsUpdate(true);
    feedDry(silage, June, 1, 2);
    ConvertPurchasedCrops(m_farm);
    // Makes sure that the conversion really moved diet feeding; otherwise the silence checked at
    // the end would prove nothing.
    ASSERT_NE(m_mob->Intake().Feeds().GetFeedByType(m_farm.Feeds().FindByName("Silage bought")),
              nullptr);
    verdane::testing::ScratchFolder folder;
    const std::string clean = folder / "Clean.vdnd";
    {
        TFarm other(nullptr);
        other.SetName("Clean");
        other.SaveToZipFile2(clean);
    }
    std::vector<std::string> warnings;
    // Installed only now, so that it collects what opening the file says and nothing from the
    // conversion before.
    const WarningHandler shown([&warnings](const std::string& text) { warnings.push_back(text); });
    TFarmData root(nullptr);
    EXPECT_EQ(OpenFarmFile(root, clean).Name(), "Clean");
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(SupplementListTest, RemovingWholeMilkPurgesWhatTheListsKeepForIt) {
    TFeed& milk = addFeed("Whole Milk", TFeedClass::fcCalfFeed);
    supp(milk);
    // The supplement still refers to the feed, so this first call must leave it in place. Only
    // after the purge does the same call remove it.
    m_farm.Feeds().RemoveWholeMilk();
    EXPECT_NE(m_farm.Feeds().FindByName("Whole Milk"), nullptr);
    supps().PurgeSupplementForFeed(milk);
    m_farm.Feeds().RemoveWholeMilk();
    EXPECT_EQ(m_farm.Feeds().FindByName("Whole Milk"), nullptr);
    EXPECT_EQ(supps().Count(), 0);
}

// A crop fed on whole milk keeps the feed: deleted, the purge that ends a read would free it
// under the crop.
TEST_F(SupplementListTest, WholeMilkThatACropProducesStays) {
    TFeed& milk = addFeed("Whole Milk", TFeedClass::fcCalfFeed);
    TCrop& crop = addCrop(milk);
    m_farm.Feeds().RemoveWholeMilk();
    EXPECT_EQ(crop.Feed(), &milk);
    // The feed must still be in the farm's list, not merely pointed at by the crop.
    EXPECT_GE(m_farm.Feeds().IndexOf(&milk), 0);
}

}  // namespace
}  // namespace verdane::test
