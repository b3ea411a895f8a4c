/*
 * Checks the feed list as a collection: adding and finding feeds, ordering, default colours, the
 * built-in calf feeds, copying from another farm and undo. The tests work on the list of the
 * fixture's own farm and bring in a second farm where feeds come from elsewhere. Many compare
 * pointers and counts as well as values, because callers keep references to feeds: a lookup must
 * return the existing object, and repeated calls must not add duplicates. EnsureCalfFeeds recurs
 * throughout, since UpdateFrom also ends by adding the calf feeds.
 */
#include "dairy/FeedList.h"

#include "Common/UndoClock.h"
#include "FeedTestSupport.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

class FeedListTest : public ::testing::Test, public FeedFarm {
protected:
    // Gives the names in list order, so a comparison checks the order and the count as well.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (int i = 0; i < feeds().Count(); ++i) out.push_back(feeds().GetFeed(i)->Name());
        return out;
    }
    static std::vector<std::string> namesOf(const std::vector<TFeed*>& list) {
        std::vector<std::string> out;
        for (const TFeed* feed : list) out.push_back(feed->Name());
        return out;
    }
};

TEST_F(FeedListTest, ANewFarmHasNoFeedsAndNewFeedsAreNamedFromFeed) {
    EXPECT_EQ(feeds().Count(), 0);
    feeds().AddItem();
    feeds().AddItem();
    feeds().AddItem();
    // The first feed takes the bare name; a number starting at 1 is added only when that name is
    // taken.
    EXPECT_EQ(names(), (std::vector<std::string>{"Feed", "Feed 1", "Feed 2"}));
}

TEST_F(FeedListTest, AddFeedSetsEveryValue) {
    // Eleven numbers follow the unit name, and swapping two of them would still compile, so each
    // gets its own check: unit size, DM, energy, utilisation, digestibility, NDF, yield, price,
    // cost per hectare, cost per unit and residual.
    TFeed& feed = *feeds().AddFeed("Oats", TFeedClass::fcFeed, "tonnes", 1000.0f, 88.0f, 11.5f,
                                   85.0f, 80.0f, 30.0f, 6.0f, 300.0f, 250.0f, 20.0f, 1500.0f, 1);
    EXPECT_EQ(feed.Name(), "Oats");
    EXPECT_EQ(feed.FeedClass(), TFeedClass::fcFeed);
    EXPECT_EQ(feed.UnitName(), "tonnes");
    EXPECT_EQ(feed.UnitSize(), 1000.0f);
    EXPECT_EQ(feed.DM(), 88.0f);
    EXPECT_EQ(feed.ME2().GetByMonth(1, 0), 11.5f);
    EXPECT_EQ(feed.Util2().GetByMonth(1, 0), 85.0f);
    EXPECT_EQ(feed.Digestibility(), 80.0f);
    EXPECT_EQ(feed.NDF(), 30.0f);
    EXPECT_EQ(feed.DefYield(), 6.0f);
    // The tolerance grows with the price: for 300 it is 1e-4 times 301, about 0.03.
    EXPECT_NEAR(feed.CashPriceAvg(), 300.0f, 1e-4f * (1 + 300.0f));
    EXPECT_EQ(feed.CostHa(), 250.0f);
    EXPECT_EQ(feed.CostUnit(), 20.0f);
    EXPECT_EQ(feed.Residual(), 1500.0f);
    // The flag is not an argument but follows from the residual: 1500 sets it and the 0 of the
    // second feed leaves it off. In the same way, a last argument of 1 turns auto-buy on and 2
    // does not.
    EXPECT_TRUE(feed.HasResidual());
    EXPECT_TRUE(feed.WasAutoBuy());
    TFeed& other = *feeds().AddFeed("Hay", TFeedClass::fcConserved, "bales", 300.0f, 85.0f, 9.0f,
                                    90.0f, 65.0f, 55.0f, 0.0f, 60.0f, 0.0f, 0.0f, 0.0f, 2);
    EXPECT_FALSE(other.HasResidual());
    EXPECT_FALSE(other.WasAutoBuy());
}

TEST_F(FeedListTest, LookupsByNameAndClassAndBoughtVersions) {
    TFeed& hay = *feeds().AddFeed("Hay", TFeedClass::fcConserved, "bales", 300.0f, 85.0f, 9.0f,
                                  90.0f, 65.0f, 55.0f, 0.0f, 60.0f, 0.0f, 0.0f, 0.0f, 0);
    TFeed& cashHay = *feeds().AddFeed("Hay", TFeedClass::fcCashCrop, "bales", 300.0f, 85.0f, 9.0f,
                                      90.0f, 65.0f, 55.0f, 0.0f, 60.0f, 0.0f, 0.0f, 0.0f, 0);
    // Both feeds are called Hay; a lookup by name alone gives the first in the list, and it is
    // case-sensitive.
    EXPECT_EQ(feeds().FindByName("Hay"), &hay);
    EXPECT_EQ(feeds().FindByName("hay"), nullptr);
    EXPECT_EQ(feeds().FindByNameAndClass("Hay", TFeedClass::fcCashCrop), &cashHay);
    EXPECT_EQ(feeds().FindByNameAndClass("Hay", TFeedClass::fcBought), nullptr);

    EXPECT_EQ(feeds().FindBoughtVersion(hay), nullptr);
    TFeed* bought = feeds().FindOrCreateBoughtVersion(hay);
    EXPECT_EQ(bought->Name(), "Hay bought");
    EXPECT_EQ(bought->FeedClass(), TFeedClass::fcBought);
    EXPECT_EQ(bought->UnitSize(), 300.0f);
    EXPECT_NEAR(bought->CashPriceAvg(), 60.0f, 1e-4f * (1 + 60.0f));
    EXPECT_EQ(feeds().FindBoughtVersion(hay), bought);
    // A feed that is bought already is its own bought version, so no "Hay bought bought" can arise
    // this way.
    EXPECT_EQ(feeds().FindBoughtVersion(*bought), bought);
    EXPECT_EQ(feeds().FindOrCreateBoughtVersion(hay), bought);
    // Two kinds of hay and one bought version: the second call to FindOrCreateBoughtVersion found
    // the first one's feed.
    EXPECT_EQ(feeds().Count(), 3);
}

TEST_F(FeedListTest, FindOrCreateMatchCopiesAFeedOfAnotherFarm) {
    FeedFarm other;
    TFeed& theirs = other.addFeed("Silage");
    theirs.SetUnitSize(500.0f);
    theirs.SetDM(35.0f);
    // NDF is set on their feed alone, and ours is still found below, so a match does not depend on
    // it.
    theirs.SetNDF(48.0f);
    TFeed& ours = addFeed("Silage");
    ours.SetUnitSize(500.0f);
    ours.SetDM(35.0f);
    EXPECT_EQ(feeds().FindOrCreateMatch(theirs), &ours);
    // One point of DM is enough to end the match. The copy then stands beside ours under the same
    // name, and it takes over NDF as well.
    theirs.SetDM(36.0f);
    TFeed* copy = feeds().FindOrCreateMatch(theirs);
    ASSERT_NE(copy, &ours);
    EXPECT_EQ(copy->Name(), "Silage");
    EXPECT_EQ(copy->DM(), 36.0f);
    EXPECT_EQ(copy->NDF(), 48.0f);
    // The copy must belong to this list and not to the farm it was copied from.
    EXPECT_EQ(copy->Parent(), &feeds());
}

TEST_F(FeedListTest, TheGenericCropIsMadeOnce) {
    TFeed* generic = feeds().GenericFeed();
    EXPECT_EQ(generic->Name(), "Generic Crop");
    EXPECT_EQ(generic->FeedClass(), TFeedClass::fcCashCrop);
    EXPECT_EQ(generic->UnitName(), "tonnes");
    EXPECT_EQ(generic->UnitSize(), 1000.0f);
    EXPECT_EQ(generic->DM(), 100.0f);
    EXPECT_EQ(generic->CostUnit(), 10.0f);
    EXPECT_EQ(generic->DefYield(), 10.0f);
    EXPECT_EQ(generic->Digestibility(), 85.0f);
    EXPECT_EQ(generic->NDF(), 40.0f);
    EXPECT_FALSE(generic->System());
    EXPECT_FALSE(generic->HasResidual());
    EXPECT_EQ(generic->Residual(), 500.0f);
    EXPECT_NEAR(generic->CashPriceAvg(), 10.0f, 1e-4f * (1 + 10.0f));
    EXPECT_EQ(generic->ME2().GetByMonth(1, 0), 10.0f);
    EXPECT_EQ(generic->Util2().GetByMonth(1, 0), 100.0f);
    // The first call adds the feed to the list; later calls must return that same object.
    EXPECT_EQ(feeds().GenericFeed(), generic);
    EXPECT_EQ(feeds().Count(), 1);
}

TEST_F(FeedListTest, SortingAndTheDisplayOrder) {
    addFeed("Turnips", TFeedClass::fcForage);
    addFeed("Barley", TFeedClass::fcCashCrop);
    addFeed("Maize", TFeedClass::fcFeed);
    addFeed("hay", TFeedClass::fcConserved);
    addFeed("Baleage", TFeedClass::fcConserved);
    addFeed("PKE", TFeedClass::fcBought);
    addFeed("Calf Meal", TFeedClass::fcCalfFeed);
    addFeed("Kale", TFeedClass::fcForage);
    // The display order puts cash crops straight after conserved feeds and leaves calf feeds out,
    // so eight feeds give seven names. Within a class the order of insertion stays: hay before
    // Baleage, Turnips before Kale.
    EXPECT_EQ(
        namesOf(feeds().DisplayOrder()),
        (std::vector<std::string>{"hay", "Baleage", "Barley", "Maize", "Turnips", "Kale", "PKE"}));
    feeds().SortByFeedClass();
    // Sorting uses another class order, with cash crops after forage and calf feeds last, and goes
    // by name within a class.
    EXPECT_EQ(names(), (std::vector<std::string>{"Baleage", "hay", "Maize", "Kale", "Turnips",
                                                 "Barley", "PKE", "Calf Meal"}));
}

TEST_F(FeedListTest, DefaultColoursByClassThenByNameInTableOrder) {
    // A name in the colour table overrides the colour of the class: Maize Silage does not get the
    // 0x6085DD that Pasture Silage has as a conserved feed. Wheat Silage also differs from Wheat,
    // so the longer name has to win. Barley matches nothing and keeps the colour it had.
    const struct {
        const char* name;
        TFeedClass feedClass;
        TColor color;
    } rows[] = {{"Pasture Silage", TFeedClass::fcConserved, 0x6085DD},
                {"Oats", TFeedClass::fcFeed, 0x80FFFF},
                {"Calf pellets", TFeedClass::fcCalfFeed, 0x87B8D2},
                {"Barley", TFeedClass::fcCashCrop, 0x123456},
                {"Wheat", TFeedClass::fcCashCrop, 0x4080FF},
                {"Wheat Silage", TFeedClass::fcConserved, 0x80FFFF},
                {"Maize Silage", TFeedClass::fcConserved, 0x84B6BD},
                {"Hay big bales", TFeedClass::fcConserved, 0xA0A0A0},
                {"Kale", TFeedClass::fcForage, 0x7400E8},
                {"Milk Replacer", TFeedClass::fcCalfFeed, 0x84D8F5}};
    for (const auto& row : rows) {
        TFeed& feed = addFeed(row.name, row.feedClass);
        feed.SetColor(0x123456);
    }
    feeds().SetDefaultColors();
    // The index serves both lists, which works because addFeed appends and SetDefaultColors does
    // not reorder.
    for (int i = 0; i < feeds().Count(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(feeds().GetFeed(i)->Color(), rows[i].color);
    }
}

TEST_F(FeedListTest, LoadDefaultsEmptiesTheList) {
    addFeed("Hay");
    feeds().LoadDefaults();
    // The calf feeds are not added here either; that takes a separate call to EnsureCalfFeeds.
    EXPECT_EQ(feeds().Count(), 0);
}

TEST_F(FeedListTest, CalfFeedsAreAddedWithEveryValue) {
    feeds().EnsureCalfFeeds();
    ASSERT_EQ(feeds().Count(), 3);
    const struct {
        const char* name;
        const char* unit;
        float size, dm, digestibility, ndf, me, util, price;
        bool milk;
        TColor color;
    } rows[] = {{"Calf Meal", "tonnes", 1000, 89, 85, 42, 13, 90, 650, false, 0x87B8D2},
                {"Colostrum/Milk", "litres", 1, 100, 100, 0, 3.2f, 100, 0, true, 0xBBFFFF},
                {"Milk Replacer", "litres", 1, 100, 100, 0, 3.2f, 100, 0.4f, true, 0x84D8F5}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TFeed* feed = feeds().FindByName(row.name);
        ASSERT_NE(feed, nullptr);
        EXPECT_EQ(feed->FeedClass(), TFeedClass::fcCalfFeed);
        EXPECT_TRUE(feed->System());
        EXPECT_EQ(feed->UnitName(), row.unit);
        EXPECT_EQ(feed->UnitSize(), row.size);
        EXPECT_EQ(feed->DM(), row.dm);
        EXPECT_EQ(feed->Digestibility(), row.digestibility);
        EXPECT_EQ(feed->NDF(), row.ndf);
        EXPECT_EQ(feed->ME2().GetByMonth(1, 0), row.me);
        EXPECT_EQ(feed->Util2().GetByMonth(1, 0), row.util);
        EXPECT_NEAR(feed->CashPriceAvg(), row.price, 1e-4f * (1 + row.price));
        EXPECT_FALSE(feed->HasResidual());
        EXPECT_TRUE(feed->AutoBuy());
        EXPECT_EQ(feed->IsMilk(), row.milk);
        EXPECT_EQ(feed->Color(), row.color);
        // The calf feeds are system feeds, and the user cannot delete them.
        EXPECT_FALSE(feed->CanDelete());
    }
    // A second call finds all three by name and must add nothing.
    feeds().EnsureCalfFeeds();
    EXPECT_EQ(feeds().Count(), 3);
}

// The table counts milk as litres of one kg at 100 % and 3.2 MJ each; the dry matter of a litre
// is its solids, and a litre keeps its energy in every measure.
TEST_F(FeedListTest, ALitreOfMilkIsItsSolidsOfDryMatterAndKeepsItsEnergy) {
    feeds().EnsureCalfFeeds();
    // A litre of milk gives 0.125 kg of dry matter at 25.6 MJ/kg, which is the 3.2 MJ of the
    // table. A tonne of Calf Meal at 89 % gives 890 kg at 13 MJ/kg, or 11570 MJ. Its utilisation
    // of 90 % plays no part in these conversions.
    const struct {
        const char* name;
        float kgDM, mePerKgDM;
    } rows[] = {{"Colostrum/Milk", 0.125f, 25.6f},
                {"Milk Replacer", 0.125f, 25.6f},
                {"Calf Meal", 890.0f, 13.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TFeed& feed = *feeds().FindByName(row.name);
        const float me = row.kgDM * row.mePerKgDM;
        EXPECT_FLOAT_EQ(feed.UnitsToMeasure(1, 9, TFeedMeasure::fmDM), row.kgDM);
        EXPECT_FLOAT_EQ(feed.UnitsToMeasure(1, 9, TFeedMeasure::fmTDM), row.kgDM / 1000);
        EXPECT_FLOAT_EQ(feed.UnitsToMeasure(1, 9, TFeedMeasure::fmME), me);
        // Standard dry matter is the energy divided by 10.8 MJ/kg, so a litre of milk counts as
        // about 0.296 kg.
        EXPECT_FLOAT_EQ(feed.UnitsToMeasure(1, 9, TFeedMeasure::fmStdDM), me / 10.8f);
        // The way back must use the same dry matter per unit, or amounts would change each time
        // they are converted.
        EXPECT_FLOAT_EQ(feed.MeasureToUnits(row.kgDM, 9, TFeedMeasure::fmDM), 1);
        EXPECT_FLOAT_EQ(feed.MeasureToUnits(me, 9, TFeedMeasure::fmME), 1);
        EXPECT_FLOAT_EQ(feed.UnitsToMeasure(1, 9, TFeedMeasure::fmME) /
                            feed.UnitsToMeasure(1, 9, TFeedMeasure::fmDM),
                        row.mePerKgDM);
    }
    // What the table shows and stores stays the litre's.
    const TFeed& milk = *feeds().FindByName("Colostrum/Milk");
    EXPECT_EQ(milk.DM(), 100.0f);
    EXPECT_EQ(milk.ME2().GetByMonth(9, 0), 3.2f);
}

TEST_F(FeedListTest, CalfFeedsKeepTheUsersValuesAndAnOldColostrumIsRenamed) {
    // All three feeds start in the wrong class. EnsureCalfFeeds has to convert them in place, so
    // the references taken here stay valid and the count stays at 3.
    TFeed& meal = addFeed("Calf Meal", TFeedClass::fcBought);
    meal.SetDM(80.0f);
    TFeed& colostrum = addFeed("Colostrum", TFeedClass::fcBought);
    colostrum.SetDM(50.0f);
    colostrum.SetCashPriceAvg(0.2f);
    TFeed& replacer = addFeed("Milk Replacer", TFeedClass::fcBought);
    replacer.SetCashPriceAvg(0.0f);
    feeds().EnsureCalfFeeds();
    EXPECT_EQ(feeds().Count(), 3);
    EXPECT_EQ(meal.FeedClass(), TFeedClass::fcCalfFeed);
    EXPECT_TRUE(meal.System());
    EXPECT_EQ(meal.DM(), 80.0f);
    EXPECT_EQ(colostrum.Name(), "Colostrum/Milk");
    // The renamed feed gets the DM of the table, 100 instead of 50, but keeps its price. Calf Meal
    // keeps its own DM of 80.
    EXPECT_EQ(colostrum.DM(), 100.0f);
    EXPECT_NEAR(colostrum.CashPriceAvg(), 0.2f, 1e-4f * (1 + 0.2f));
    EXPECT_TRUE(colostrum.IsMilk());
    // A price of zero counts as not set and is filled from the table; the 0.55 set next must
    // survive another call.
    EXPECT_NEAR(replacer.CashPriceAvg(), 0.4f, 1e-4f * (1 + 0.4f));
    replacer.SetCashPriceAvg(0.55f);
    feeds().EnsureCalfFeeds();
    EXPECT_NEAR(replacer.CashPriceAvg(), 0.55f, 1e-4f * (1 + 0.55f));
}

TEST_F(FeedListTest, UpdateFromTakesNewAndUnusedFeedsThenTheCalfFeeds) {
    FeedFarm other;
    TFeed& theirHay = other.addFeed("Hay");
    theirHay.SetUnitSize(250.0f);
    other.addFeed("Oats", TFeedClass::fcFeed);
    TFeed& ourHay = addFeed("Hay");
    ourHay.SetUnitSize(300.0f);
    feeds().UpdateFrom(other.feeds());
    // Nothing uses our Hay, so it is overwritten in place with their unit size.
    EXPECT_EQ(ourHay.UnitSize(), 250.0f);
    EXPECT_NE(feeds().FindByNameAndClass("Oats", TFeedClass::fcFeed), nullptr);
    EXPECT_NE(feeds().FindByName("Calf Meal"), nullptr);
    // Hay, Oats and the three calf feeds.
    EXPECT_EQ(feeds().Count(), 5);
}

TEST_F(FeedListTest, UpdateFromChangesNothingOnAReferenceFarm) {
    FeedFarm other;
    other.addFeed("Oats", TFeedClass::fcFeed);
    TFeed& ours = addFeed("Hay");
    farm.SetReference(true);
    feeds().UpdateFrom(other.feeds());
    // Not even the calf feeds are added: the reference flag stops the whole update.
    EXPECT_EQ(feeds().Count(), 1);
    EXPECT_EQ(feeds().GetFeed(0), &ours);
}

TEST_F(FeedListTest, RemoveWholeMilkDeletesTheFeedNoSupplementHolds) {
    addFeed("Hay");
    addFeed("Whole Milk", TFeedClass::fcCalfFeed);
    feeds().RemoveWholeMilk();
    EXPECT_EQ(names(), (std::vector<std::string>{"Hay"}));
    // With no such feed left, the call must do nothing.
    feeds().RemoveWholeMilk();
    EXPECT_EQ(feeds().Count(), 1);
}

TEST_F(FeedListTest, TheDefaultFeedIndexIsUndoneWithTheList) {
    addFeed("Hay");
    // The index is not held to the size of the list: 2 is accepted with one feed, and 5 below with
    // fewer than six.
    feeds().SetDefaultFeedIndex(2);
    farm.SaveSnapshot();
    // The time has to be taken after the snapshot and before the changes, because Undo goes back
    // to the state that held at that moment.
    const double before = UndoNow();
    feeds().SetDefaultFeedIndex(5);
    addFeed("Oats");
    feeds().Undo(before);
    // The index and the feeds are restored together, so the index cannot end up belonging to
    // another state of the list.
    EXPECT_EQ(feeds().DefaultFeedIndex(), 2);
    EXPECT_EQ(feeds().Count(), 1);
}

}  // namespace
}  // namespace verdane::test
