/*
 * Checks a block's crop list on a small farm: defaults, area limits, costs, wrapped dates,
 * warnings, sorting, copying into later years, and the stored forms. Google Test builds a new
 * fixture for each test, so crops added in one test don't reach the next. The fixture sets the
 * calendar and adds three feeds, and its helpers add crops to the 40 ha block or read a list under
 * a chosen file version. Many expected values follow from the block's area, its 2 ha paddocks, the
 * yield of 18 t/ha and the start in June 2019.
 */
#include "land/CropList.h"

#include "../Common/TestTree.h"
#include "Common/Calendar.h"
#include "Common/FileVersion.h"
#include "Common/VerdanePalette.h"
#include "LandTestSupport.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "land/NitrogenList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// A 40 ha block in a run and display of June 2019 to May 2020, with feeds of known costs.
class CropListTest : public ::testing::Test {
protected:
    // CostsAndFeedingDates depends on these delays. Maize is fed 20 days after its first day,
    // because PostHarvest is false, and silage 30 days after its last day.
    CropListTest() {
        land.farm.FarmCal()->Display()->SetStart1Code(201906);
        land.farm.FarmCal()->Display()->SetCount(12);
        maize = addFeed("Maize", TFeedClass::fcFeed);
        maize->SetFeedDelay(20);
        maize->SetPostHarvest(false);
        silage = addFeed("Silage", TFeedClass::fcConserved);
        silage->SetPostHarvest(true);
        silage->SetFeedDelay(30);
        wheat = addFeed("Wheat", TFeedClass::fcCashCrop);
    }
    TFeed* addFeed(const char* name, TFeedClass feedClass) {
        // 18 t DM/ha by default, 300 a hectare and 40 a tonne to grow, 250 a tonne to sell.
        return land.farm.Feeds().AddFeed(name, feedClass, "tonnes", 1000.0f, 35.0f, 10.5f, 80.0f,
                                         70.0f, 45.0f, 18.0f, 250.0f, 300.0f, 40.0f, 0.0f, 0);
    }
    TCropList& list() { return block.Crops(); }
    // The dates and the area are written after AddCrop has set the feed and its default yield. A
    // last day before the first is passed on as it stands, which the wrapped crop test relies on.
    TCrop& crop(TFeed* feed, double first, double last, float area) {
        TCrop& added = list().AddCrop(*feed);
        added.SetDate1(first);
        added.SetDate2(last);
        added.SetArea(area);
        return added;
    }
    // The version scope has to be alive while ReadStream runs, as the stream is handed over
    // without its version. The check that no bytes remain catches a reader that stops short of the
    // layout's end; it isn't reached when the read throws.
    void readLegacy(std::int16_t version, const Bytes& body, TCropList& into) {
        MemoryStream s = body.stream();
        ReadingFileScope scope;
        scope.SetVersion(version);
        into.ReadStream(s);
        EXPECT_EQ(s.Remaining(), 0u);
    }

    // Members are initialised in the order declared, so land must stay above block, which is made
    // from it.
    LandFarm land;
    TPastoralBlock& block = land.addBlock("North", 40.0f);
    TFeed* maize = nullptr;
    TFeed* silage = nullptr;
    TFeed* wheat = nullptr;
    // The same day as the start code 201906 in the constructor; the two have to change together.
    const double runStart = EncodeDate(2019, 6, 1);
};

// AddItem gives a crop the farm's first feed, AddCrop the feed passed in. In both cases the yield
// starts as that feed's default.
TEST_F(CropListTest, ANewCropHasItsDefaultsAndANameAfterItsFeed) {
    auto& plain = *static_cast<TCrop*>(list().AddItem());
    EXPECT_EQ(plain.Name(), "Crop");
    EXPECT_EQ(static_cast<TCrop*>(list().AddItem())->Name(), "Crop 2");
    EXPECT_EQ(plain.Code(), 'C');
    EXPECT_EQ(plain.Date1(), runStart);
    EXPECT_EQ(plain.Date2(), plain.Date1());
    // Both end days count, so a crop that starts and ends on the same day has 1 day, and below 10
    // days end on the first day + 9.
    EXPECT_EQ(plain.Days(), 1);
    TFeed* first = land.farm.Feeds().GetFeed(0);
    EXPECT_EQ(plain.Feed(), first);
    EXPECT_EQ(plain.RawYieldPerHa(), first->DefYield());

    // Counted after the two plain crops exist, since they already hold the farm's first feed,
    // whichever that is. The two AddCrop calls must then add exactly 2.
    const int wheatCrops = wheat->InUseByCrops();
    TCrop& named = list().AddCrop(*wheat);
    EXPECT_EQ(named.Name(), "Wheat");
    EXPECT_EQ(list().AddCrop(*wheat).Name(), "Wheat 2");
    EXPECT_EQ(named.RawYieldPerHa(), 18.0f);
    named.SetDays(10);
    EXPECT_EQ(named.Date2(), named.Date1() + 9);
    EXPECT_EQ(wheat->InUseByCrops(), wheatCrops + 2);
    EXPECT_TRUE(wheat->IsInUse());
    // The two plain crops count for silage if silage is the farm's first feed; written this way,
    // the check holds for either order of the feeds.
    EXPECT_EQ(silage->InUseByCrops(), plain.Feed() == silage ? 2 : 0);
}

TEST_F(CropListTest, AreaWritesStayInsideTheBlockAndPaddocksGiveTheArea) {
    TCrop& c = crop(maize, runStart + 30, runStart + 90, 10.0f);
    c.SetMapPos1(35.0f);
    c.SetArea(10.0f);
    // 35 + 10 would pass the block's edge at 40 ha, so the crop lies at 40 - 10 = 30 instead.
    EXPECT_EQ(c.MapPos1(), 30.0f);
    c.SetArea(90.0f);
    // 90 ha is cut to the whole block, which leaves position 0 as the one place where the crop
    // fits.
    EXPECT_EQ(c.Area(), 40.0f);
    EXPECT_EQ(c.MapPos1(), 0.0f);
    c.SetArea(-1.0f);
    EXPECT_EQ(c.Area(), 0.0f);
    // 20 default paddocks of 2 ha.
    c.Paddocks().Add(block.Paddocks().GetPaddock(0));
    c.Paddocks().Add(block.Paddocks().GetPaddock(3));
    // With paddocks attached the area is their sum, 2 x 2 ha, in place of the 0 left by the
    // refused -1. At 18 t/ha that makes 72 t.
    EXPECT_EQ(c.Area(), 4.0f);
    EXPECT_EQ(c.RawYield(), 72.0f);
}

// The model cost is 0 for a crop that starts on the run's first day and for one that follows an
// identical crop. Both also have their feeding date on their first day, without the feed's delay.
TEST_F(CropListTest, CostsAndFeedingDates) {
    const double later = EncodeDate(2019, 9, 1);
    struct Case {
        const char* name;
        TFeed* feed;
        double first;
        bool continuing;
        float cost;
        double feeding;
    };
    // 5 ha at 300 a hectare plus 90 t at 40 a tonne.
    const Case cases[] = {
        {"on the run's first day", maize, runStart, false, 0.0f, runStart},
        {"continuing an identical crop", maize, later, true, 0.0f, later},
        {"a new crop later", maize, later, false, 5100.0f, later + 20},
        {"fed after harvest", silage, later, false, 5100.0f, later + 59 + 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Crops left from the previous case could pass for predecessors, and the check after the
        // loop needs the last case's crop at index 0.
        list().Clear();
        // Ends on the day before the tested crop starts, with the same feed and area, which makes
        // it a predecessor.
        if (c.continuing) crop(c.feed, c.first - 40, c.first - 1, 5.0f);
        TCrop& grown = crop(c.feed, c.first, c.first + 59, 5.0f);
        EXPECT_EQ(grown.HasPredecessor(), c.continuing);
        EXPECT_EQ(grown.ProductionCostModel(), c.cost);
        EXPECT_EQ(grown.ProductionCostBest(), c.cost);
        EXPECT_EQ(grown.FeedingDate(), c.feeding);
    }
    // This is the silage crop of the last case, with a model cost of 5100. An actual cost, once
    // entered, takes precedence in ProductionCostBest.
    TCrop& entered = *list().GetCrop(0);
    entered.ProductionCostActual().SetValue(777.0f);
    EXPECT_EQ(entered.ProductionCostBest(), 777.0f);
    EXPECT_EQ(entered.RegrassingCostModel(), 0.0f);
}

// A first day later than the last day makes the crop wrap round the run: it stands up to 31 July
// 2019 and again from 1 April 2020. The split gives two crops with ordinary dates, one with its
// first day a year earlier and one with its last day a year later.
TEST_F(CropListTest, AWrappedCropCountsBothWaysAndSplitsIntoTwo) {
    TCrop& wrapped = crop(maize, EncodeDate(2020, 4, 1), EncodeDate(2019, 7, 31), 6.0f);
    wrapped.SetRegrassing(true);
    wrapped.SetRawYieldPerHa(12.0f);
    wrapped.RegrassingCostActual().SetValue(250.0f);
    // A cash crop, so on 1 November it counts in CropAreaOn1, which gives 3, but not in the fcFeed
    // area, which stays 0.
    crop(wheat, EncodeDate(2019, 10, 1), EncodeDate(2019, 12, 31), 3.0f);
    const struct {
        double day;
        float feedCrops;
        float all;
    } days[] = {{EncodeDate(2019, 7, 1), 6.0f, 6.0f},
                {EncodeDate(2019, 8, 1), 0.0f, 0.0f},
                {EncodeDate(2019, 11, 1), 0.0f, 3.0f},
                {EncodeDate(2020, 5, 1), 6.0f, 6.0f}};
    for (const auto& d : days) {
        SCOPED_TRACE(FormatDateTime("d mmm yy", d.day));
        EXPECT_EQ(list().CropAreaOn(d.day, TFeedClass::fcFeed), d.feedCrops);
        EXPECT_EQ(list().CropAreaOn1(d.day), d.all);
    }

    list().DuplicateWrappedCrops();
    ASSERT_EQ(list().Count(), 3);
    const TCrop& earlier = *list().GetCrop(0);
    // The added crop stands right behind its original, which moves the wheat from index 1 to 2
    // although the wheat starts earlier.
    const TCrop& added = *list().GetCrop(1);
    EXPECT_EQ(earlier.Date1(), EncodeDate(2019, 4, 1));
    EXPECT_EQ(earlier.Date2(), EncodeDate(2019, 7, 31));
    EXPECT_EQ(added.Date1(), EncodeDate(2020, 4, 1));
    EXPECT_EQ(added.Date2(), EncodeDate(2020, 7, 31));
    EXPECT_EQ(added.Name(), "Maize 2");
    EXPECT_EQ(added.Feed(), maize);
    EXPECT_EQ(added.Area(), 6.0f);
    EXPECT_EQ(added.RawYieldPerHa(), 12.0f);
    EXPECT_TRUE(added.Regrassing());
    EXPECT_TRUE(added.RegrassingCostActual().Exists());
    EXPECT_EQ(added.RegrassingCostActual().Value(), 250.0f);
    // Whether a cost was entered is copied too: the regrassing cost comes across with its value,
    // while the production cost stays absent rather than turning into an entered 0.
    EXPECT_FALSE(added.ProductionCostActual().Exists());
    EXPECT_EQ(added.MapPos1(), 0.0f);
    EXPECT_EQ(list().GetCrop(2)->Feed(), wheat);
}

TEST_F(CropListTest, MaxCropAreaAndClassTotals) {
    crop(maize, EncodeDate(2019, 9, 1), EncodeDate(2019, 9, 30), 5.0f);
    crop(silage, EncodeDate(2019, 9, 20), EncodeDate(2019, 10, 10), 7.0f);
    crop(wheat, EncodeDate(2019, 10, 5), EncodeDate(2019, 11, 5), 4.0f);
    // Maize and silage overlap from 20 to 30 September, 5 + 7 = 12 ha. The three crops are never
    // in the ground on the same day, so their sum of 16 isn't the answer.
    EXPECT_EQ(list().MaxCropAreaBetween(EncodeDate(2019, 9, 1), EncodeDate(2019, 11, 30)), 12.0f);
    // The maize has ended, so the peak is silage with wheat from 5 to 10 October, 7 + 4 = 11 ha.
    EXPECT_EQ(list().MaxCropAreaBetween(EncodeDate(2019, 10, 1), EncodeDate(2019, 11, 30)), 11.0f);
    EXPECT_EQ(list().MaxCropAreaBetween(EncodeDate(2019, 10, 11), EncodeDate(2019, 10, 12)), 4.0f);
    // A range that ends before it starts contains no days and gives 0.
    EXPECT_EQ(list().MaxCropAreaBetween(EncodeDate(2019, 10, 1), EncodeDate(2019, 9, 1)), 0.0f);
    EXPECT_EQ(list().FeedCropTotalArea(), 5.0f);
    EXPECT_EQ(list().ConservationTotalArea(), 7.0f);
    EXPECT_EQ(list().CashCropTotalArea(), 4.0f);
    // 4 ha of 18 t at 250 a tonne.
    EXPECT_EQ(list().CashCropValue(), 18000.0f);
}

// The block's land periods carry the crops' and the applications' areas; a period whose crops
// (and, for the nitrogen list, applications) cover more than the block and 0.1 ha is reported
// with its month, which stays after the excess is gone.
TEST_F(CropListTest, CropsAndNitrogenBeyondTheBlockAreaAreReportedWithTheirMonth) {
    EXPECT_FALSE(list().BlockAreaExceeded());
    EXPECT_EQ(list().WarningMonth(), "");
    crop(maize, EncodeDate(2019, 10, 15), EncodeDate(2019, 11, 20), 25.0f);
    TCrop& second = crop(silage, EncodeDate(2019, 11, 1), EncodeDate(2019, 12, 30), 15.0f);
    EXPECT_FALSE(list().BlockAreaExceeded());  // 40 ha: the block's area exactly
    // 25 + 15.2 = 40.2 ha from 1 to 20 November, just over the 40.1 ha at which reporting begins.
    second.SetArea(15.2f);
    EXPECT_TRUE(list().BlockAreaExceeded());
    EXPECT_EQ(list().WarningMonth(), "Nov 19");
    // March 2020 gets a larger excess, 30 + 30 = 60 ha from the 10th. The month reported is still
    // the earliest one over the limit, not the worst.
    TCrop& later = crop(wheat, EncodeDate(2020, 3, 1), EncodeDate(2020, 3, 31), 30.0f);
    crop(maize, EncodeDate(2020, 3, 10), EncodeDate(2020, 4, 30), 30.0f);
    EXPECT_TRUE(list().BlockAreaExceeded());
    EXPECT_EQ(list().WarningMonth(), "Nov 19");  // the first period exceeding
    // November drops to 35 ha, which leaves March as the first period over the limit.
    second.SetArea(10.0f);
    EXPECT_TRUE(list().BlockAreaExceeded());
    EXPECT_EQ(list().WarningMonth(), "Mar 20");
    later.SetArea(5.0f);
    EXPECT_FALSE(list().BlockAreaExceeded());
    EXPECT_EQ(list().WarningMonth(), "Mar 20");

    TNitrogenList& nitrogen = block.Nitrogen();
    EXPECT_FALSE(nitrogen.PastureAreaExceeded());
    auto& application = *static_cast<TNitrogen*>(nitrogen.AddItem());
    application.SetDate1(EncodeDate(2019, 8, 1));
    application.SetDays(20);
    application.SetArea(30.0f);
    EXPECT_FALSE(nitrogen.PastureAreaExceeded());  // no crop in August
    EXPECT_EQ(nitrogen.WarningMonth(), "");
    // From 11 to 20 August the crop and the application together cover 10.2 + 30 = 40.2 ha, which
    // is over the nitrogen list's limit though neither is on its own.
    crop(wheat, EncodeDate(2019, 8, 11), EncodeDate(2019, 9, 30), 10.2f);
    EXPECT_TRUE(nitrogen.PastureAreaExceeded());
    EXPECT_EQ(nitrogen.WarningMonth(), "Aug 19");
    EXPECT_FALSE(list().BlockAreaExceeded());  // the crops alone stay within the block
}

// The text is the summed area of the feed's crops in the display, with their number in brackets
// once there is more than one: 3.2 + 4.1 gives "7.3 (2)". The wheat and the 2018 crop must not add
// to it.
TEST_F(CropListTest, QualityStringOfAFeedsCrops) {
    EXPECT_EQ(list().GetQAString("Maize (ha)"), "");
    crop(maize, EncodeDate(2019, 9, 1), EncodeDate(2019, 10, 1), 3.2f);
    crop(wheat, EncodeDate(2019, 9, 1), EncodeDate(2019, 10, 1), 9.0f);
    crop(maize, EncodeDate(2018, 9, 1), EncodeDate(2018, 10, 1), 5.0f);  // before the display
    EXPECT_EQ(list().GetQAString("Maize (ha)"), "3.2");
    crop(maize, EncodeDate(2020, 3, 1), EncodeDate(2020, 4, 1), 4.1f);
    EXPECT_EQ(list().GetQAString("Maize (ha)"), "7.3 (2)");
}

TEST_F(CropListTest, TheSameYieldTouchesNothing) {
    TCrop& c = crop(maize, EncodeDate(2019, 9, 1), EncodeDate(2019, 10, 1), 3.0f);
    // The list of visible crops is kept and has an intact flag. A write that changes nothing or is
    // refused must leave the flag set, while an accepted change has to clear it, or readers would
    // go on using a stale list.
    TAuxList<TCrop>& visible = list().Visible();
    ASSERT_EQ(visible.Count(), 1);
    c.SetRawYieldPerHa(c.RawYieldPerHa());
    EXPECT_TRUE(visible.Intact());
    // Yields out of range are ignored, not cut to the nearest limit, so the old 18 stays.
    for (const float refused : {-1.0f, 100000.0f}) {
        c.SetRawYieldPerHa(refused);
        EXPECT_EQ(c.RawYieldPerHa(), 18.0f);
    }
    EXPECT_TRUE(visible.Intact());
    c.SetRawYieldPerHa(20.0f);
    EXPECT_FALSE(visible.Intact());
    EXPECT_EQ(c.RawYieldPerHa(), 20.0f);
}

// The order is by first day, then map position, then last day. A and B start together and A ends
// sooner. C and the unnamed crop have the same dates, so position 5 puts the unnamed one last.
TEST_F(CropListTest, VisibleCropsAreSortedByStartBandAndEnd) {
    crop(maize, EncodeDate(2019, 10, 1), EncodeDate(2019, 11, 1), 3.0f).SetMapPos1(5.0f);
    crop(maize, EncodeDate(2019, 9, 1), EncodeDate(2019, 11, 1), 3.0f).SetName("B");
    crop(maize, EncodeDate(2019, 9, 1), EncodeDate(2019, 10, 1), 3.0f).SetName("A");
    crop(maize, EncodeDate(2019, 10, 1), EncodeDate(2019, 11, 1), 3.0f).SetName("C");
    // Narrows the display to September and October 2019. The four crops above touch those months;
    // the March crop below doesn't and must not be listed.
    land.farm.FarmCal()->Display()->SetStart1Code(201909);
    land.farm.FarmCal()->Display()->SetCount(2);
    crop(maize, EncodeDate(2020, 3, 1), EncodeDate(2020, 4, 1), 3.0f);  // outside the display
    TAuxList<TCrop>& visible = list().Visible();
    ASSERT_EQ(visible.Count(), 4);
    EXPECT_EQ(visible.GetItem(0)->Name(), "A");
    EXPECT_EQ(visible.GetItem(1)->Name(), "B");
    EXPECT_EQ(visible.GetItem(2)->Name(), "C");
    EXPECT_EQ(visible.GetItem(3)->Name(), "Maize");
}

TEST_F(CropListTest, FindOrCreateOnAndInvalidCrops) {
    const auto day = static_cast<std::int32_t>(EncodeDate(2019, 9, 1));
    // A crop is reused when both its first day and its feed match. The same call therefore returns
    // the same object, while wheat on that day gets a crop of its own.
    TCrop& made = list().FindOrCreateOn(day, *maize);
    EXPECT_EQ(made.DateInt1(), day);
    EXPECT_EQ(&list().FindOrCreateOn(day, *maize), &made);
    EXPECT_NE(&list().FindOrCreateOn(day, *wheat), &made);
    EXPECT_EQ(list().Count(), 2);
    // Taking away the feed is what makes a crop invalid here, so the deletion removes this one and
    // keeps the wheat crop.
    made.FeedRef().SetReference(nullptr);
    list().DeleteInvalidCrops();
    ASSERT_EQ(list().Count(), 1);
    EXPECT_EQ(list().GetCrop(0)->Feed(), wheat);
}

// The 24 added months run from June 2020 to May 2022 and hold two Septembers and two Decembers.
// The target list starts empty, so its 4 crops are all copies, and none of them is dated 2019.
TEST_F(CropListTest, ExtendCopiesTheTemplatesSeptemberCropIntoEveryAddedSeptember) {
    TPastoralBlock& templ = land.addBlock("Template", 40.0f);
    TCrop& original = templ.Crops().AddCrop(*maize);
    original.SetDate1(EncodeDate(2019, 9, 10));
    original.SetDate2(EncodeDate(2019, 10, 20));
    original.SetArea(4.0f);
    original.SetRawYieldPerHa(7.5f);
    original.SetComment("good year");
    // The paddock's 2 ha replaces the 4 ha entered above, and this is the area the copies take
    // over.
    original.Paddocks().Add(templ.Paddocks().GetPaddock(2));
    EXPECT_EQ(original.Area(), 2.0f);
    TCrop& december = templ.Crops().AddCrop(*wheat);
    december.SetDate1(EncodeDate(2019, 12, 1));
    december.SetDate2(EncodeDate(2019, 12, 31));

    // The run is lengthened before Extend is called, so the months to be filled already lie inside
    // it.
    land.farm.FarmCal()->Run()->SetCount(36);
    list().Extend(templ.Crops(), 24);
    // September and December of 2020, then of 2021.
    ASSERT_EQ(list().Count(), 4);
    EXPECT_EQ(list().GetCrop(1)->Date1(), EncodeDate(2020, 12, 1));
    EXPECT_EQ(list().GetCrop(1)->Feed(), wheat);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The copies stand in date order, September and December in turn, so the September ones
        // are at 0 and 2.
        const TCrop& copy = *list().GetCrop(2 * i);
        EXPECT_EQ(copy.Date1(), EncodeDate(2020 + i, 9, 10));
        EXPECT_EQ(copy.Date2(), EncodeDate(2020 + i, 10, 20));
        EXPECT_EQ(copy.Feed(), maize);
        EXPECT_EQ(copy.RawYieldPerHa(), 7.5f);
        EXPECT_EQ(copy.Area(), 2.0f);
        // Feed, yield and area are carried over, but the paddocks, which belong to the template
        // block, and the comment are not.
        EXPECT_EQ(copy.Paddocks().Count(), 0);
        EXPECT_EQ(copy.Comment(), "");
    }
    EXPECT_EQ(original.RawYieldPerHa(), 7.5f);
    EXPECT_EQ(original.Feed(), maize);
    EXPECT_EQ(original.Comment(), "good year");
}

TEST_F(CropListTest, MoveDropAndDefaultMapPositions) {
    crop(maize, EncodeDate(2019, 6, 1), EncodeDate(2019, 7, 31), 30.0f);
    crop(maize, EncodeDate(2019, 8, 1), EncodeDate(2019, 9, 30), 8.0f);
    crop(maize, EncodeDate(2019, 10, 1), EncodeDate(2020, 1, 31), 5.0f);
    // Crops are laid side by side even though their dates don't overlap: the second starts at 30,
    // where the first ends. The third would reach 38 + 5 = 43 ha, past the edge at 40, so it goes
    // back to 0.
    list().SetDefaultMapPositions();
    EXPECT_EQ(list().GetCrop(0)->MapPos1(), 0.0f);
    EXPECT_EQ(list().GetCrop(1)->MapPos1(), 30.0f);
    EXPECT_EQ(list().GetCrop(2)->MapPos1(), 0.0f);
    // The crops now run from June to July 2020, August to September 2020 and October 2020 to
    // January 2021. DropBefore(202008) removes the first and DropAfter(202009) the last; the
    // middle one touches both limit months and is kept.
    list().MoveYear(1);
    EXPECT_EQ(list().GetCrop(2)->Date2(), EncodeDate(2021, 1, 31));
    list().DropBefore(202008);
    EXPECT_EQ(list().Count(), 2);
    list().DropAfter(202009);
    ASSERT_EQ(list().Count(), 1);
    EXPECT_EQ(list().GetCrop(0)->Date1(), EncodeDate(2020, 8, 1));
}

TEST_F(CropListTest, BinaryFormsLeaveOutPriorCropsAndJSONKeepsThem) {
    // Ends before the run starts, which is what makes a crop prior.
    TCrop& old = crop(maize, EncodeDate(2018, 9, 1), EncodeDate(2018, 10, 1), 2.0f);
    old.SetName("Old");
    TCrop& current = crop(silage, EncodeDate(2019, 9, 1), EncodeDate(2019, 10, 15), 6.0f);
    current.SetName("Current");
    current.SetComment("river flats");
    current.SetRegrassing(true);
    current.SetRawYieldPerHa(3.5f);
    current.SetMapPos1(12.0f);
    current.ProductionCostActual().SetValue(900.0f);
    current.Paddocks().Add(block.Paddocks().GetPaddock(4));
    current.Paddocks().Add(block.Paddocks().GetPaddock(5));
    EXPECT_TRUE(old.Prior());
    EXPECT_FALSE(current.Prior());
    EXPECT_EQ(current.Area(), 4.0f);

    MemoryStream legacy;
    list().WriteStream(legacy);
    MemoryStream tagged;
    list().WriteStream2(tagged);
    // Size() has to match the bytes WriteStream2 writes, so it must leave out the prior crop as
    // well.
    EXPECT_EQ(tagged.Size(), list().Size());
    const std::string json = list().ToJSON();
    const std::string xml = list().ToXML("Crops");
    EXPECT_NE(json.find("\"Old\""), std::string::npos);
    EXPECT_NE(xml.find("Old"), std::string::npos);

    TPastoralBlock& other = land.addBlock("South", 40.0f);
    TCropList& copy = other.Crops();
    // Shared by the three reads below. The last check compares with South's own sixth paddock: a
    // crop must refer to the paddocks of the block it was read into, not to those of North where
    // it was written.
    const auto expectCurrent = [&](int index) {
        const TCrop& c = *copy.GetCrop(index);
        EXPECT_EQ(c.Name(), "Current");
        EXPECT_EQ(c.Feed(), silage);
        EXPECT_EQ(c.Date1(), EncodeDate(2019, 9, 1));
        EXPECT_EQ(c.Date2(), EncodeDate(2019, 10, 15));
        EXPECT_EQ(c.Area(), 4.0f);
        EXPECT_EQ(c.MapPos1(), 12.0f);
        EXPECT_EQ(c.Comment(), "river flats");
        EXPECT_TRUE(c.Regrassing());
        EXPECT_EQ(c.RawYieldPerHa(), 3.5f);
        EXPECT_TRUE(c.ProductionCostActual().Exists());
        EXPECT_EQ(c.ProductionCostActual().Value(), 900.0f);
        ASSERT_EQ(c.Paddocks().Count(), 2);
        EXPECT_EQ(c.Paddocks().GetItem(1), other.Paddocks().List().GetItem(5));
    };
    {
        legacy.Seek(0);
        // The enclosing braces end this scope before the tagged and JSON reads, so the old version
        // applies to the legacy read alone.
        ReadingFileScope scope;
        scope.SetVersion(OldFormatFileVersion);
        copy.ReadStream(legacy);
        copy.ResolvePaddocks();
        ASSERT_EQ(copy.Count(), 1);
        expectCurrent(0);
        MemoryStream again;
        copy.WriteStream(again);
        // Writing the list just read must give back the same bytes, which shows that reading and
        // writing agree on the whole legacy layout.
        EXPECT_EQ(again.Bytes(), legacy.Bytes());
    }
    tagged.Seek(0);
    copy.ReadStream2(tagged);
    copy.ResolvePaddocks();
    // Still 1, because a read replaces the crops already in the list instead of adding to them.
    ASSERT_EQ(copy.Count(), 1);
    expectCurrent(0);
    // JSON keeps the crop before the run; its reader does not purge.
    MemoryStream s(json);
    copy.ReadJSON(s);
    copy.ResolvePaddocks();
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.GetCrop(0)->Name(), "Old");
    expectCurrent(1);
    EXPECT_EQ(copy.ToJSON(), json);
}

// A crop body of version 6100: no reserved word, the feed index, the regrassing flag, a retired
// word, the yield, 24 half-month flags, a retired integer list and the area.
Bytes version6100Crop(const std::vector<int>& halvesSet) {
    // The feed index counts from 0, so 1 is the farm's second feed. The retired list is a length
    // of 2 and the values 7 and 8; a reader has to step over all three words to find the area of
    // 3.5. Entries of halvesSet must be from 0 to 23.
    Bytes b;
    b.text("Old crop").i32(1).u8(1).i32(0).f32(9.0f);
    std::vector<std::uint8_t> flags(24, 0);
    for (const int half : halvesSet) flags[static_cast<std::size_t>(half)] = 1;
    for (const std::uint8_t flag : flags) b.u8(flag);
    b.i32(2).i32(7).i32(8).f32(3.5f);
    return b;
}

// Flag 17 is 8 * 2 + 1, the second half of September, and 20 the first half of November, hence 16
// September to 15 November. The flags carry no year: April and May fall in 2020 because the run
// starts in June 2019.
TEST_F(CropListTest, HalfMonthFlagsOfAVersion6100CropGiveItsDates) {
    struct Case {
        const char* name;
        std::vector<int> halves;  // calendar month (January 0) * 2 + half
        double date1;
        double date2;
    };
    const Case cases[] = {
        {"second half of September to first of November",
         {17, 18, 19, 20},
         EncodeDate(2019, 9, 16),
         EncodeDate(2019, 11, 15)},
        {"from April to the run's end",
         {6, 7, 8, 9},
         EncodeDate(2020, 4, 1),
         EncodeDate(2020, 5, 31)},
        {"June only", {10, 11}, EncodeDate(2019, 6, 1), EncodeDate(2019, 6, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list().Clear();
        Bytes body;
        // The number of crops comes first, then the bodies one after another.
        body.i32(1);
        const Bytes crop = version6100Crop(c.halves);
        body.s.Write(crop.s.Bytes().data(), crop.s.Bytes().size());
        readLegacy(6100, body, list());
        ASSERT_EQ(list().Count(), 1);
        const TCrop& read = *list().GetCrop(0);
        EXPECT_EQ(read.Name(), "Old crop");
        EXPECT_EQ(read.Feed(), land.farm.Feeds().GetFeed(1));
        EXPECT_TRUE(read.Regrassing());
        EXPECT_EQ(read.RawYieldPerHa(), 9.0f);
        EXPECT_EQ(read.Area(), 3.5f);
        EXPECT_EQ(read.Date1(), c.date1);
        EXPECT_EQ(read.Date2(), c.date2);
    }
}

TEST_F(CropListTest, LegacyDatesAreClampedIntoTheRunAndDamageGivesTheFileError) {
    // Starts before the run and ends after it, so after the read both dates are expected at the
    // run's own limits.
    TCrop& c = crop(maize, EncodeDate(2019, 5, 20), EncodeDate(2020, 7, 1), 2.0f);
    MemoryStream legacy;
    list().WriteStream(legacy);
    Bytes good;
    good.s.Write(legacy.Bytes().data(), legacy.Bytes().size());
    list().Clear();
    readLegacy(OldFormatFileVersion, good, list());
    ASSERT_EQ(list().Count(), 1);
    EXPECT_EQ(list().GetCrop(0)->Date1(), runStart);
    EXPECT_EQ(list().GetCrop(0)->Date2(), EncodeDate(2020, 5, 31));
    (void)c;

    const std::vector<std::uint8_t> bytes = legacy.Bytes();
    // Tries each length short of the whole file, 0 included. A cut anywhere must give FileError,
    // not some other exception or a half-read crop; the length is printed on failure.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        Bytes truncated;
        truncated.s.Write(bytes.data(), cut);
        list().Clear();
        EXPECT_THROW(readLegacy(OldFormatFileVersion, truncated, list()), FileError) << cut;
    }
}

TEST_F(CropListTest, TheIconShowsTheFeedsColoursOnceTheCropHasArea) {
    maize->SetColor(0x0000C000);
    TCrop& c = crop(maize, EncodeDate(2019, 9, 1), EncodeDate(2019, 10, 1), 0.0f);
    // Takes one pixel from the upper part of the icon and one from the lower, which show the
    // feed's colour and a darker shade of it. Image() is asked again on each call, so the result
    // reflects the crop's present state.
    const auto pixels = [&c] {
        const Bitmap& icon = c.Image();
        EXPECT_EQ(icon.Width(), 16);
        EXPECT_EQ(icon.Height(), 16);
        return std::pair{icon.Pixel(8, 6), icon.Pixel(8, 10)};
    };
    EXPECT_EQ(pixels(), (std::pair<TColor, TColor>{clSilver, clSilver}));
    EXPECT_EQ(c.Image().Pixel(4, 4), clBlack);
    c.SetArea(2.0f);
    // Changes to another feed and back, so the icon has to show maize's colours and nothing kept
    // from the wheat or from the empty crop.
    c.SetFeed(wheat);
    c.SetFeed(maize);
    EXPECT_EQ(pixels(), (std::pair<TColor, TColor>{0x0000C000, DarkenColor(0x0000C000, 50)}));
}

TEST_F(CropListTest, StoredDatesNoDayCanHoldGiveTheFileError) {
    // Neither NaN nor 1e300 can be converted to a day number. The setter and both writers let them
    // through, so it is the readers that have to refuse them.
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), 1e300}) {
        list().Clear();
        crop(maize, EncodeDate(2019, 9, 1), EncodeDate(2019, 10, 1), 2.0f).SetDate2(bad);
        MemoryStream legacy;
        list().WriteStream(legacy);
        MemoryStream tagged;
        list().WriteStream2(tagged);
        TCropList& other = land.addBlock("Other", 40.0f).Crops();
        Bytes body;
        body.s.Write(legacy.Bytes().data(), legacy.Bytes().size());
        EXPECT_THROW(readLegacy(OldFormatFileVersion, body, other), FileError);
        tagged.Seek(0);
        EXPECT_THROW(other.ReadStream2(tagged), FileError);
    }
}

TEST_F(CropListTest, FodderCodesOfForageCropsAndTheMonthsACropTouches) {
    // The code depends on the name, whatever its case, and on the forage class: KALE gives 3, but
    // Kale as an ordinary feed gives 0. Swede Turnips shares words with two other entries and
    // still has its own code, so matching a single word isn't enough.
    const struct {
        const char* name;
        TFeedClass feedClass;
        int code;
    } feeds[] = {
        {"Swede Turnips", TFeedClass::fcForage, 1}, {"Globe turnips", TFeedClass::fcForage, 2},
        {"KALE", TFeedClass::fcForage, 3},          {"Rape and oats", TFeedClass::fcForage, 4},
        {"Swedes", TFeedClass::fcForage, 5},        {"Maize silage", TFeedClass::fcForage, 8},
        {"Chicory", TFeedClass::fcForage, 0},       {"Kale", TFeedClass::fcFeed, 0}};
    for (const auto& f : feeds) {
        SCOPED_TRACE(f.name);
        TCrop& c = crop(addFeed(f.name, f.feedClass), EncodeDate(2019, 9, 1),
                        EncodeDate(2019, 10, 1), 1.0f);
        EXPECT_EQ(c.FodderCode(), f.code);
        EXPECT_EQ(c.IsFodder(), f.code > 0);
    }
    // Six of the eight feeds have a code. GetFodderCrop counts just those crops, so index 5 is the
    // maize silage and index 6, past the end, gives null.
    EXPECT_EQ(list().FodderCount(), 6);
    EXPECT_EQ(list().GetFodderCrop(5)->FodderCode(), 8);
    EXPECT_EQ(list().GetFodderCrop(6), nullptr);
    // This crop runs from 1 September to 1 October; a single day is enough for October to count.
    const TCrop& first = *list().GetCrop(0);
    EXPECT_FALSE(first.GetIncludesMonth(201908));
    EXPECT_TRUE(first.GetIncludesMonth(201909));
    EXPECT_TRUE(first.GetIncludesMonth(201910));
    EXPECT_FALSE(first.GetIncludesMonth(201911));
}

}  // namespace
}  // namespace verdane::test
