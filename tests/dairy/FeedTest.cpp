/*
 * Checks a single feed of a dairy farm through its public face: creation values, conversion
 * between units and weight or energy measures, the side effects of a class change, lookups by name
 * and class, and the drawn icon. Each test adds its feeds to a fresh farm, sets a few fields, then
 * compares what the feed reads back with worked figures. Many cases sit in local tables whose
 * loops name the row through SCOPED_TRACE. What a getter returns can depend on the feed's class or
 * the farm's region as well as on the stored value, so the order of setter calls within a test
 * matters.
 */
#include "dairy/Feed.h"

#include "Common/VerdanePalette.h"
#include "FeedTestSupport.h"
#include "farm/FarmContext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace verdane::test {
namespace {

// GoogleTest builds a new fixture for each test, so every test has its own farm and feed list and
// no feed carries over. The references addFeed returns point to items of that farm's list.
// FeedFarm resets the display currency on construction and again on destruction, which keeps that
// shared setting from leaking between tests.
class FeedTest : public ::testing::Test, public FeedFarm {};

TEST_F(FeedTest, ANewFeedHasItsCreationValues) {
    TFeed& feed = addFeed("Hay");
    EXPECT_EQ(feed.Code(), 'X');
    EXPECT_EQ(feed.FeedClass(), TFeedClass::fcConserved);
    EXPECT_EQ(feed.DM(), 100.0f);
    EXPECT_TRUE(feed.ME2().Invariant());
    EXPECT_EQ(feed.ME2().GetByMonth(1, 0), 10.8f);
    EXPECT_EQ(feed.ME2().Format(), "0.0");
    EXPECT_TRUE(feed.Util2().Invariant());
    EXPECT_EQ(feed.Util2().GetByMonth(1, 0), 100.0f);
    EXPECT_EQ(feed.Util2().Format(), "0");
    EXPECT_EQ(feed.Color(), TColor{0x80FFFF});
    EXPECT_EQ(feed.CrudeProtein(), -1.0f);
    EXPECT_TRUE(feed.SellSurplus());
    EXPECT_TRUE(feed.PostHarvest());
    EXPECT_FALSE(feed.System());
    EXPECT_FALSE(feed.IsMilk());
    // A new feed has no unit size. The conversion back to units meets this 0 as a divisor and has
    // to cope with it, as MeasureToUnitsSkipsDivisorsThatAreNotAboveZero shows.
    EXPECT_EQ(feed.UnitSize(), 0.0f);
    EXPECT_EQ(feed.CashPrices().Count(), 0);
    EXPECT_EQ(feed.LifetimeID().Status(), TIDStatus::idsInternal);
}

// The factors chain. 2 units of 500 weigh 1000 wet; 40 % dry matter leaves 400, and 80 %
// utilisation leaves 320 of that. Energy is 400 × 10.8 = 4320, or 3456 utilised. The T measures
// are the same weights divided by 1000. Standard dry matter is energy divided by 10.8, so at the
// creation energy it equals plain dry matter.
TEST_F(FeedTest, UnitsToMeasureAppliesTheFactorsOfEachMeasure) {
    TFeed& feed = addFeed("Silage");
    feed.SetUnitSize(500.0f);
    feed.SetDM(40.0f);
    feed.Util2().SetMean(80.0f);
    const struct {
        TFeedMeasure measure;
        float expected;
    } rows[] = {{TFeedMeasure::fmUnits, 2.0f},       {TFeedMeasure::fmDM, 400.0f},
                {TFeedMeasure::fmUtilDM, 320.0f},    {TFeedMeasure::fmTDM, 0.4f},
                {TFeedMeasure::fmUtilTDM, 0.32f},    {TFeedMeasure::fmME, 4320.0f},
                {TFeedMeasure::fmUtilME, 3456.0f},   {TFeedMeasure::fmStdDM, 400.0f},
                {TFeedMeasure::fmUtilStdDM, 320.0f}, {TFeedMeasure::fmWM, 1000.0f},
                {TFeedMeasure::fmTWM, 1.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.measure));
        const float converted = feed.UnitsToMeasure(2.0f, 201907, row.measure);
        EXPECT_FLOAT_EQ(converted, row.expected);
        // The way back starts from the converted figure, not the table's, so a factor applied in
        // one direction and forgotten in the other shows up as something other than 2 units.
        EXPECT_FLOAT_EQ(feed.MeasureToUnits(converted, 201907, row.measure), 2.0f);
    }
    // The year's measures without energy or utilisation are exact.
    EXPECT_EQ(feed.UnitsToMeasure(2.0f, 0, TFeedMeasure::fmTDM), 0.4f);
    EXPECT_EQ(feed.UnitsToMeasure(2.0f, 0, TFeedMeasure::fmWM), 1000.0f);
    EXPECT_EQ(feed.UnitsToMeasure(2.0f, 0, TFeedMeasure::fmUnits), 2.0f);
}

// With unit size 1 and dry matter still 100 %, one unit is 1 of dry matter, so each result is the
// energy or utilisation figure itself. July energy is 12 and July utilisation 50 %, giving 12 ×
// 0.5 = 6 utilised, while August keeps the mean of 10 set first.
TEST_F(FeedTest, ConversionsTakeTheMonthOfACodeAndTheYearForMonthZero) {
    TFeed& feed = addFeed("Maize");
    feed.SetUnitSize(1.0f);
    feed.ME2().SetMean(10.0f);
    // Must follow SetMean, which writes one value for the months and would wipe out July's 12.
    feed.ME2().SetByMonth(7, 0, 12.0f);
    feed.Util2().SetByMonth(7, 0, 50.0f);
    EXPECT_FLOAT_EQ(feed.UnitsToMeasure(1.0f, 201907, TFeedMeasure::fmME), 12.0f);
    // A bare month number, 7, works like the full code 201907: the year part does not alter the
    // result.
    EXPECT_FLOAT_EQ(feed.UnitsToMeasure(1.0f, 7, TFeedMeasure::fmME), 12.0f);
    EXPECT_FLOAT_EQ(feed.UnitsToMeasure(1.0f, 7, TFeedMeasure::fmUtilME), 6.0f);
    EXPECT_FLOAT_EQ(feed.UnitsToMeasure(1.0f, 201908, TFeedMeasure::fmME), 10.0f);
    // Compared with Mean() and not with 10, because July's own value has moved the year's mean off
    // the figure set above.
    EXPECT_FLOAT_EQ(feed.UnitsToMeasure(1.0f, 0, TFeedMeasure::fmME), feed.ME2().Mean());
    EXPECT_FLOAT_EQ(feed.MeasureToUnits(6.0f, 201907, TFeedMeasure::fmUtilME), 1.0f);
}

// A zero divisor is left out instead of giving infinity, so the amount passes through that step
// unchanged. With unit size 0, 7 of wet weight comes back as 7.
TEST_F(FeedTest, MeasureToUnitsSkipsDivisorsThatAreNotAboveZero) {
    TFeed& feed = addFeed("Nothing yet");
    EXPECT_EQ(feed.MeasureToUnits(7.0f, 0, TFeedMeasure::fmWM), 7.0f);
    EXPECT_EQ(feed.MeasureToUnits(7.0f, 0, TFeedMeasure::fmDM), 7.0f);
    feed.ME2().SetMean(0.0f);
    feed.Util2().SetMean(0.0f);
    // Energy, utilisation and unit size are all 0 here and are skipped, and dry matter at 100 %
    // divides by 1. What remains is the multiplication by the standard energy: 1 × 10.8.
    EXPECT_FLOAT_EQ(feed.MeasureToUnits(1.0f, 0, TFeedMeasure::fmUtilStdDM), 10.8f);
    // The forward direction has no such exception: it multiplies by the zeros and yields 0, so the
    // two conversions are not inverses for a feed with unset figures.
    EXPECT_EQ(feed.UnitsToMeasure(7.0f, 0, TFeedMeasure::fmME), 0.0f);
}

// Cash crop masks the dry matter on reading without erasing it: the stored 40 reads as 100 and
// returns when the class changes back. Writing 100, the value already being read, leaves the 40 in
// place. Writing 55 differs from the reading and is stored, though it shows after the class has
// changed.
TEST_F(FeedTest, ACashCropReadsFullDryMatterAndWritingItStoresNothing) {
    TFeed& feed = addFeed("Barley");
    feed.SetDM(40.0f);
    feed.SetFeedClass(TFeedClass::fcCashCrop);
    EXPECT_EQ(feed.DM(), 100.0f);
    feed.SetDM(100.0f);
    feed.SetFeedClass(TFeedClass::fcFeed);
    EXPECT_EQ(feed.DM(), 40.0f);
    feed.SetFeedClass(TFeedClass::fcCashCrop);
    feed.SetDM(55.0f);
    feed.SetFeedClass(TFeedClass::fcFeed);
    EXPECT_EQ(feed.DM(), 55.0f);
}

TEST_F(FeedTest, SettersDropValuesOutOfRange) {
    TFeed& feed = addFeed("Hay");
    feed.SetUnitSize(300.0f);
    feed.SetDM(85.0f);
    feed.SetCostHa(20.0f);
    feed.SetCostUnit(30.0f);
    feed.SetDigestibility(70.0f);
    feed.SetNDF(45.0f);
    feed.SetDefYield(9.0f);
    feed.SetCashPriceAvg(120.0f);
    // NaN is tried beside -1 because it fails every ordered comparison: a guard that merely asks
    // whether the value is below zero would let it through. A refused value leaves the earlier one
    // standing; it is not clamped to 0.
    for (const float bad : {-1.0f, std::nanf("")}) {
        SCOPED_TRACE(bad);
        feed.SetUnitSize(bad);
        feed.SetDM(bad);
        feed.SetCostHa(bad);
        feed.SetCostUnit(bad);
        feed.SetDigestibility(bad);
        feed.SetNDF(bad);
        feed.SetDefYield(bad);
        feed.SetCashPriceAvg(bad);
    }
    // Dry matter is a percentage and has an upper bound too, so 100.5 is dropped and 85 stays.
    feed.SetDM(100.5f);
    EXPECT_EQ(feed.UnitSize(), 300.0f);
    EXPECT_EQ(feed.DM(), 85.0f);
    EXPECT_EQ(feed.CostHa(), 20.0f);
    EXPECT_EQ(feed.CostUnit(), 30.0f);
    EXPECT_EQ(feed.Digestibility(), 70.0f);
    EXPECT_EQ(feed.NDF(), 45.0f);
    EXPECT_EQ(feed.DefYield(), 9.0f);
    EXPECT_NEAR(feed.CashPriceAvg(), 120.0f, 1e-3);
    // Values any sign may take.
    feed.SetResidual(-5.0f);
    feed.SetCrudeProtein(-1.0f);
    EXPECT_EQ(feed.Residual(), -5.0f);
}

// Setting the average writes real price entries, so it is checked both as an average over the
// display range and as a single day's price 40 days past the range's end, where the last price
// must still apply.
TEST_F(FeedTest, ACashPriceHoldsOverTheDisplayRangeAndCarriesOn) {
    TFeed& feed = addFeed("Hay");
    feed.SetCashPriceAvg(250.0f);
    EXPECT_NEAR(feed.CashPriceAvg(), 250.0f, 1e-3);
    const std::int32_t after = farm.FarmCal()->Display()->EndDateInt() + 40;
    EXPECT_FLOAT_EQ(feed.CashPrices().GetValueAt(after), 250.0f);
}

// Each step depends on the one before. Forage clears post-harvest but leaves surplus and
// utilisation as set; cash crop turns surplus on and puts utilisation back to a flat 100, yet
// leaves post-harvest false. The flags are therefore stored and changed on transitions, not worked
// out from the current class.
TEST_F(FeedTest, AClassChangeSetsSurplusPostHarvestAndUtilisation) {
    TFeed& feed = addFeed("Crop", TFeedClass::fcBought);
    feed.SetSellSurplus(false);
    feed.Util2().SetMean(70.0f);
    feed.SetFeedClass(TFeedClass::fcForage);
    EXPECT_FALSE(feed.PostHarvest());
    EXPECT_FALSE(feed.SellSurplus());
    EXPECT_EQ(feed.Util2().GetByMonth(1, 0), 70.0f);
    feed.SetFeedClass(TFeedClass::fcCashCrop);
    EXPECT_TRUE(feed.SellSurplus());
    EXPECT_TRUE(feed.Util2().Invariant());
    EXPECT_EQ(feed.Util2().GetByMonth(1, 0), 100.0f);
    EXPECT_FALSE(feed.PostHarvest());
    feed.SetFeedClass(TFeedClass::fcFeed);
    EXPECT_TRUE(feed.PostHarvest());
    // Passing through forage first clears the flag, so the next check proves that the change to
    // conserved sets it again.
    feed.SetFeedClass(TFeedClass::fcForage);
    feed.SetFeedClass(TFeedClass::fcConserved);
    EXPECT_TRUE(feed.PostHarvest());
}

// The last row casts 6, a value past the named classes, to pin the fallback: an empty caption,
// sort key 0, sellable but not buyable. The sort keys are separate from the order of the rows.
TEST_F(FeedTest, TheClassTableAnswersByClass) {
    const struct {
        TFeedClass feedClass;
        const char* caption;
        int sortKey;
        bool canBuy;
        bool canSell;
        bool hasDelay;
    } rows[] = {{TFeedClass::fcConserved, "Pasture Conserved", 0, false, true, true},
                {TFeedClass::fcCashCrop, "Cash Crop", 3, false, true, true},
                {TFeedClass::fcFeed, "Harvested Crop", 1, false, true, true},
                {TFeedClass::fcBought, "Bought Feed", 4, true, true, false},
                {TFeedClass::fcForage, "Grazed Crop", 2, false, false, true},
                {TFeedClass::fcCalfFeed, "Calf Feed", 5, true, true, false},
                {static_cast<TFeedClass>(6), "", 0, false, true, false}};
    TFeed& feed = addFeed("Feed");
    feed.SetFeedDelay(14);
    feed.SetAutoBuy(true);
    // One feed goes through all the rows so that stored settings have to survive classes that hide
    // them. The delay reads 0 as bought feed and 14 again as forage, and AutoBuy() follows
    // CanBuy() while WasAutoBuy() keeps giving the stored true.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        feed.SetFeedClass(row.feedClass);
        EXPECT_EQ(feed.FeedClassAsString(), row.caption);
        EXPECT_EQ(feed.FeedClassSortInt(), row.sortKey);
        EXPECT_EQ(feed.CanBuy(), row.canBuy);
        EXPECT_EQ(feed.CanSell(), row.canSell);
        EXPECT_EQ(feed.AutoBuy(), row.canBuy);
        EXPECT_TRUE(feed.WasAutoBuy());
        EXPECT_EQ(feed.FeedDelay(), row.hasDelay ? 14 : 0);
    }
}

TEST_F(FeedTest, OnAUKFarmTwoConservedFeedsHaveTheirUKCaptions) {
    TFeed& silage = addFeed("Pasture Silage");
    TFeed& baleage = addFeed("Baleage");
    TFeed& hay = addFeed("Hay");
    EXPECT_EQ(silage.Caption(), "Pasture Silage");
    // The region changes after the feeds exist, so captions must be worked out when read. The
    // stored names stay as they were, which is why FindByCaption finds the silage under its UK
    // caption and FindByName still needs the original name.
    farm.Context().SetRegion(11);
    EXPECT_EQ(silage.Caption(), "Clamp Silage");
    EXPECT_EQ(baleage.Caption(), "Silage Bales");
    EXPECT_EQ(hay.Caption(), "Hay");
    EXPECT_EQ(feeds().FindByCaption("Clamp Silage"), &silage);
    EXPECT_EQ(feeds().FindByName("Clamp Silage"), nullptr);
    EXPECT_EQ(feeds().FindByName("Pasture Silage"), &silage);
}

// The two forms treat case differently. The short form turns "tonnes" into "t" in any case and at
// each occurrence; the singular leaves the capital "TONNES" alone. Units other than tonnes keep
// their full name as the short form, and an empty name stays empty.
TEST_F(FeedTest, UnitNamesInTheSingularAndShort) {
    const struct {
        const char* unit;
        const char* singular;
        const char* shortName;
    } rows[] = {{"bales", "bale", "bales"},
                {"tonnes DM", "tonne DM", "t DM"},
                {"tonnes", "tonne", "t"},
                {"Tonnes", "Tonne", "t"},
                {"", "", ""},
                {"litres", "litre", "litres"},
                {"TONNES of tonnes", "TONNES of tonne", "t of t"}};
    TFeed& feed = addFeed("Feed");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.unit);
        feed.SetUnitName(row.unit);
        EXPECT_EQ(feed.UnitNameSingular(), row.singular);
        EXPECT_EQ(feed.ShortUnitName(), row.shortName);
    }
}

// The name can outrank the class: "straw" gives category 3 for bought, conserved and harvested
// feeds alike. The type number has meaning only within its category, as Oats and Kale both give 3
// under categories 4 and 5. The final row uses a class outside the enumeration and expects
// category 1.
TEST_F(FeedTest, NutrientBudgetCategoryAndType) {
    const struct {
        const char* name;
        TFeedClass feedClass;
        int category;
        int type;
    } rows[] = {{"Barley Straw", TFeedClass::fcBought, 3, 1},
                {"Wheat straw", TFeedClass::fcConserved, 3, 2},
                {"Corn stover straw", TFeedClass::fcFeed, 3, 6},
                {"Meadow Hay", TFeedClass::fcConserved, 1, 2},
                {"Lucerne Hay", TFeedClass::fcConserved, 1, 5},
                {"Pasture Silage", TFeedClass::fcConserved, 2, 2},
                {"Maize Silage", TFeedClass::fcConserved, 2, 5},
                {"Baleage", TFeedClass::fcConserved, 2, 4},
                {"Oats", TFeedClass::fcCashCrop, 4, 3},
                {"Soya", TFeedClass::fcCashCrop, 4, 6},
                {"Barley", TFeedClass::fcCashCrop, 4, 1},
                {"Kale", TFeedClass::fcForage, 5, 3},
                {"Turnips", TFeedClass::fcFeed, 5, 2},
                {"Green maize", TFeedClass::fcFeed, 5, 9},
                {"Palm Kernel", TFeedClass::fcBought, 7, 7},
                {"Brewers grain", TFeedClass::fcBought, 7, 1},
                {"Calf Meal", TFeedClass::fcCalfFeed, 7, 1},
                {"Lucerne", static_cast<TFeedClass>(9), 1, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TFeed& feed = addFeed(row.name, row.feedClass);
        EXPECT_EQ(feed.OverseerCategory(), row.category);
        EXPECT_EQ(feed.OverseerType(), row.type);
    }
}

// A name may match several columns, and the later one wins whatever the order of the words. "Kale
// and Turnips" differs from plain "Kale" in every field but the start day, and "Hay and kale"
// gives exactly the Kale figures even though its class is conserved.
TEST_F(FeedTest, CropDefaultsTakeTheLastMatchingColumn) {
    const struct {
        const char* name;
        TFeedClass feedClass;
        int months, daysExt, startMonth, startDay;
        bool regrassing;
    } rows[] = {{"Oats", TFeedClass::fcFeed, 4, 0, 0, 1, false},
                {"Round bales", TFeedClass::fcConserved, 2, 0, 9, 15, false},
                {"Maize silage", TFeedClass::fcFeed, 2, 0, 9, 15, false},
                {"Baleage", TFeedClass::fcBought, 2, 0, 0, 1, false},
                {"Kale", TFeedClass::fcForage, 6, 0, 12, 1, false},
                {"Kale and Turnips", TFeedClass::fcForage, 5, 8, 10, 1, true},
                {"Hay and kale", TFeedClass::fcConserved, 6, 0, 12, 1, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TFeed& feed = addFeed(row.name, row.feedClass);
        EXPECT_EQ(feed.DefMonths(), row.months);
        EXPECT_EQ(feed.DefDaysExt(), row.daysExt);
        EXPECT_EQ(feed.DefStartMonth(), row.startMonth);
        EXPECT_EQ(feed.DefStartDay(), row.startDay);
        EXPECT_EQ(feed.DefRegrassing(), row.regrassing);
    }
}

// The name is matched without regard to case, but the name alone is not enough: the same feed
// stops being silage once its class is bought. The expected colours come from the palette's own
// helpers, so what is tested is the choice between darker and lighter.
TEST_F(FeedTest, SilageAndContrastColours) {
    TFeed& feed = addFeed("Pasture SILAGE");
    EXPECT_TRUE(feed.IsSilage());
    feed.SetFeedClass(TFeedClass::fcBought);
    EXPECT_FALSE(feed.IsSilage());
    feed.SetColor(0x80FFFF);
    EXPECT_EQ(feed.ContrastColor(), DarkenColor(0x80FFFF, 50));
    feed.SetColor(0x000040);
    EXPECT_EQ(feed.ContrastColor(), LightenColor(0x000040, 50));
    // 250 exactly darkens.
    feed.SetColor(0x0000FA);
    EXPECT_EQ(feed.ContrastColor(), DarkenColor(0x0000FA, 50));
}

TEST_F(FeedTest, NearEnoughComparesNameDryMatterClassEnergyAndUnitSize) {
    TFeed& base = addFeed("Hay");
    base.Set1("Hay", TFeedClass::fcConserved, "bales", 300.0f);
    base.Set2(85.0f, 9.0f, 70.0f, 50.0f, 90.0f);
    EXPECT_EQ(base.UnitName(), "bales");
    // Set2 takes five floats in a row, so swapped arguments would still compile. These reads pin
    // which position holds which figure.
    EXPECT_EQ(base.Digestibility(), 70.0f);
    EXPECT_EQ(base.NDF(), 50.0f);
    EXPECT_EQ(base.Util2().GetByMonth(1, 0), 90.0f);
    const struct {
        const char* what;
        void (*change)(TFeed&);
        bool near;
    } rows[] = {{"same", [](TFeed&) {}, true},
                {"unit name", [](TFeed& f) { f.SetUnitName("big bales"); }, true},
                {"name case", [](TFeed& f) { f.SetName("hay"); }, false},
                {"dm", [](TFeed& f) { f.SetDM(84.0f); }, false},
                {"class", [](TFeed& f) { f.SetFeedClass(TFeedClass::fcBought); }, false},
                {"energy", [](TFeed& f) { f.ME2().SetMean(9.5f); }, false},
                {"unit size", [](TFeed& f) { f.SetUnitSize(301.0f); }, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TFeed& other = addFeed("x");
        other.Set1("Hay", TFeedClass::fcConserved, "bales", 300.0f);
        // Digestibility, NDF and utilisation differ from the base on purpose. The "same" row still
        // expects a match, which shows that the comparison ignores them, as it does the unit name.
        other.Set2(85.0f, 9.0f, 60.0f, 40.0f, 80.0f);
        row.change(other);
        EXPECT_EQ(base.NearEnough(other), row.near);
    }
}

TEST_F(FeedTest, TheTreeIconIsDrawnInTheFeedsColourOnTheListFace) {
    TFeed& feed = addFeed("Hay");
    feed.SetColor(0x00FF00);
    // Held by value, so it keeps the first drawing for the comparison at the end, after the colour
    // change has made the feed draw its icon anew.
    const Bitmap first = feed.Image();
    EXPECT_EQ(first.Width(), 15);
    EXPECT_EQ(first.Height(), 13);
    EXPECT_EQ(first.Pixel(0, 0), VerdanePalette().ListView.Face());
    EXPECT_EQ(first.Pixel(6, 7), TColor{0x00FF00});
    feed.SetColor(0x0000FF);
    EXPECT_EQ(feed.Image().Pixel(6, 7), TColor{0x0000FF});
    EXPECT_NE(feed.Image(), first);
}

// A new feed is neither grown nor fed, so nothing blocks deletion. The system flag must then
// refuse it by itself, with the usage unchanged.
TEST_F(FeedTest, AnUnusedFeedCanBeDeletedUnlessItIsASystemFeed) {
    TFeed& feed = addFeed("Hay");
    EXPECT_FALSE(feed.IsInUse());
    EXPECT_FALSE(feed.BeingProduced());
    EXPECT_FALSE(feed.BeingFed());
    EXPECT_EQ(feed.InUseByCrops(), 0);
    EXPECT_TRUE(feed.CanDelete());
    feed.SetSystem(true);
    EXPECT_FALSE(feed.CanDelete());
}

}  // namespace
}  // namespace verdane::test
