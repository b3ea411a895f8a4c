/*
 * Checks the wedge's paddock list on a farm of two blocks and three paddocks: area-weighted
 * statistics, measured cover events, sort orders, the selection and its merged history. The
 * fixture runs the wedge once, which gives the paddocks their days. Tests that add a crop or an
 * application call TouchGrazing and Run again, so that the new land use reaches those days before
 * it is checked. Sorting and selecting change state kept in the list and its paddocks, and the
 * tests read the result back from there.
 */
#include "land/FWPaddockList.h"

#include "WedgeTestSupport.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "land/FWHistory.h"
#include "land/NitrogenList.h"
#include "land/PaddockDay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

class FWPaddockListTest : public ::testing::Test {
protected:
    // The paddocks exist by now, since members are initialised before this body. Run comes last
    // because the tests start from the days it fills.
    FWPaddockListTest() {
        a.SetAbbrev("Zz");
        farm.wedge().Run();
    }
    TFWPaddockList& list() { return farm.wedge().Paddocks(); }
    // Reads the sorted view, which the sorts rearrange, and not the farm order that GetPaddock
    // gives.
    std::vector<std::string> viewOrder() {
        std::vector<std::string> names;
        for (int i = 0; i < list().SortedCount(); ++i)
            names.push_back(list().GetSortedPaddock(i)->Paddock->Name());
        return names;
    }
    // The date must be a day of the run, as the looked-up day is dereferenced directly.
    TPaddockDay& paddockDay(TPaddock& paddock, std::int32_t d) {
        return *paddock.Days().GetByDate(d);
    }
    // Adds a new feed on each call, so two crops made with crop() have different feeds.
    TFeed& turnips() {
        return *farm.land.farm.Feeds().AddFeed("Turnips", TFeedClass::fcFeed, "tonnes", 1000.0f,
                                               35.0f, 10.5f, 80.0f, 70.0f, 45.0f, 5.0f, 200.0f,
                                               0.0f, 0.0f, 0.0f, 0);
    }
    // The crop goes into North's list, so the paddocks passed should be North's, as a and b are.
    // No area is set here; it is left to the paddocks.
    TCrop& crop(std::int32_t first, std::int32_t last, std::vector<TPaddock*> paddocks) {
        TCrop& added = north.Crops().AddCrop(turnips());
        added.SetDate1(first);
        added.SetDate2(last);
        for (TPaddock* paddock : paddocks) added.Paddocks().Add(paddock);
        return added;
    }

    // Declared before the farm, and therefore built before it and destroyed after it.
    WedgeViewGuard view;
    WedgeFarm farm;
    TPastoralBlock& north = farm.block("North");
    TPastoralBlock& south = farm.block("South");
    // The farm order is a, b, c, while by name it is c, b, a. The sort tests need that difference
    // to tell one order from the other.
    TPaddock& a = farm.paddock(north, "Paddock 10", 4.0f, 2000.0f);
    TPaddock& b = farm.paddock(north, "Paddock 2", 2.0f, 2600.0f);
    TPaddock& c = farm.paddock(south, "Alpha", 6.0f, 1800.0f);
};

TEST_F(FWPaddockListTest, PaddocksComeInFarmOrderWithOneDayPerRunDay) {
    ASSERT_EQ(list().Count(), 3);
    EXPECT_EQ(list().GetPaddock(0)->Paddock, &a);
    EXPECT_EQ(list().GetPaddock(2)->Paddock, &c);
    EXPECT_EQ(list().FindByPaddock(&b), list().GetPaddock(1));
    // Both end days of the run count, hence the + 1.
    EXPECT_EQ(a.Days().Count(), farm.end() - farm.start() + 1);
    EXPECT_EQ(a.Days().GetDay(0)->Date, farm.start());
    EXPECT_FLOAT_EQ(list().Area(), 12.0f);
}

TEST_F(FWPaddockListTest, StatisticsWeighPasturePaddocksByArea) {
    const std::int32_t d = farm.start() + 3;
    // Takes b out of pasture from d - 1 to d + 1. On d that leaves 4 + 6 = 10 ha, and the mean
    // cover is (8000 + 10800) / 10 = 1880, without b's 2600.
    crop(d - 1, d + 1, {&b});
    farm.wedge().TouchGrazing();
    farm.wedge().Run();
    EXPECT_FLOAT_EQ(list().GetPastureArea1(d), 10.0f);
    EXPECT_FLOAT_EQ(list().GetPreCover(d), (4.0f * 2000.0f + 6.0f * 1800.0f) / 10.0f);
    EXPECT_FLOAT_EQ(list().GetPostCover(d, d), (4.0f * 2000.0f + 6.0f * 1800.0f) / 10.0f);
    EXPECT_EQ(list().GetPostCover(d, d - 1), 0.0f);
    // d - 5 lies two days before the run, and the missing days must not pull the minimum down to
    // 0.
    EXPECT_FLOAT_EQ(list().GetCoverMin(d - 5, d), 1800.0f);
    EXPECT_FLOAT_EQ(list().GetCoverMax(d - 5, d), 2600.0f);  // b is pasture before its crop
    EXPECT_EQ(list().GetEaten(d), 0.0f);
    // Past the run's end there are no days to look at, and the result is 0 rather than an error.
    EXPECT_EQ(list().GetCoverMin(farm.end() + 1, farm.end() + 5), 0.0f);
    EXPECT_EQ(list().GetPastureArea1(farm.end() + 1), 0.0f);
    EXPECT_EQ(list().LongestName(), "Paddock 10");
    EXPECT_EQ(list().LongestBlockName(), "North");
    EXPECT_EQ(list().LongestAbbrev(), "Zz");
}

TEST_F(FWPaddockListTest, ACoverEventScalesUnmeasuredPaddocksAndBlendsBack) {
    struct Row {
        const char* name;
        float measuredA;
        float coverB, coverC;  // working covers before the event
        float expectB, expectC;
    };
    const std::int32_t e = dayOf(2019, 7, 20);
    // Unmeasured b and c are scaled so their mean is the event's cover: the plan point's mass.
    for (const Row& row :
         {Row{"scaled to the event", 2500.0f, 2000.0f, 1000.0f, 0.0f, 0.0f},
          Row{"paddocks at 0 take the event cover", 2500.0f, 0.0f, 0.0f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(row.name);
        // Only a is measured. In the first row b and c average (2 * 2000 + 6 * 1000) / 8 = 1250,
        // so both are multiplied by display / 1250 and b stays twice c. In the second row the mean
        // is 0 and there is nothing to scale, so both take the event's cover itself.
        a.Covers().SetMassOn(e, row.measuredA);
        farm.wedge().Run();
        TCoverPoint& event = *farm.plan().Covers().GetByDate(e);
        const float display = event.Display();
        a.SetCover(1800.0f);
        b.SetCover(row.coverB);
        c.SetCover(row.coverC);
        // Strips the days to their bare dates, so that the figures checked below come from the
        // event alone and not from the run before it.
        for (TPaddock* p : {&a, &b, &c})
            for (int i = 0; i < p->Days().Count(); ++i)
                *p->Days().GetDay(i) = TPaddockDay(p->Days().GetDay(i)->Date);
        list().ApplyCoverEvent(event);
        EXPECT_TRUE(list().GetPaddock(0)->Flagged);
        EXPECT_FALSE(list().GetPaddock(1)->Flagged);
        EXPECT_EQ(a.Cover(), row.measuredA);
        const float mean = (2.0f * row.coverB + 6.0f * row.coverC) / 8.0f;
        const float newB = mean > 0.0f ? row.coverB * display / mean : display;
        const float newC = mean > 0.0f ? row.coverC * display / mean : display;
        EXPECT_FLOAT_EQ(b.Cover(), newB);
        EXPECT_FLOAT_EQ(c.Cover(), newC);
        EXPECT_FLOAT_EQ((2.0f * b.Cover() + 6.0f * c.Cover()) / 8.0f, display);
        // The blend runs from 1 June (the previous month's start) to the event: 50 days.
        const float step = (row.measuredA - 1800.0f) / 50.0f;
        EXPECT_FLOAT_EQ(paddockDay(a, e).PostGrowth, 50.0f * step);
        EXPECT_FLOAT_EQ(paddockDay(a, e).PreGraze, 49.0f * step);
        EXPECT_FLOAT_EQ(paddockDay(a, farm.start()).PreGraze, 0.0f);
        EXPECT_FLOAT_EQ(paddockDay(a, farm.start()).PostGrowth, step);
    }
}

TEST_F(FWPaddockListTest, ACoverEventWithEveryPasturePaddockMeasuredChangesOnlyThose) {
    const std::int32_t e = farm.start() + 40;
    for (TPaddock* p : {&a, &b, &c}) p->Covers().SetMassOn(e, 2000.0f + p->Area());
    farm.wedge().Run();
    // With no unmeasured paddock left there is nothing to scale. The 100 is replaced by each
    // paddock's own measurement, 2004, 2002 or 2006, which differ so that a mix-up would show.
    for (TPaddock* p : {&a, &b, &c}) p->SetCover(100.0f);
    list().ApplyCoverEvent(*farm.plan().Covers().GetByDate(e));
    for (TPaddock* p : {&a, &b, &c}) EXPECT_EQ(p->Cover(), 2000.0f + p->Area());
}

TEST_F(FWPaddockListTest, SortsOrderTheViewListAndReverse) {
    const std::int32_t d = farm.start() + 3;
    crop(d - 1, d + 1, {&b});
    farm.wedge().TouchGrazing();
    farm.wedge().Run();
    struct Row {
        const char* name;
        // Lambdas without captures convert to this plain function pointer. One signature serves
        // all the sorts, and those that need no day ignore it.
        void (*sort)(TFWPaddockList&, std::int32_t, bool);
        bool reverse;
        std::vector<std::string> order;
    };
    // Numbers within names compare by value, so Paddock 2 comes before Paddock 10. In the cover
    // sort b is in crop on d and leads despite its 2600; reversing turns the whole order round, so
    // b moves to the end.
    const Row rows[] = {
        {"name",
         [](TFWPaddockList& l, std::int32_t, bool r) { l.SortByName(r); },
         false,
         {"Alpha", "Paddock 2", "Paddock 10"}},
        {"name reversed",
         [](TFWPaddockList& l, std::int32_t, bool r) { l.SortByName(r); },
         true,
         {"Paddock 10", "Paddock 2", "Alpha"}},
        {"area",
         [](TFWPaddockList& l, std::int32_t, bool r) { l.SortByArea(r); },
         false,
         {"Paddock 2", "Paddock 10", "Alpha"}},
        {"block",
         [](TFWPaddockList& l, std::int32_t, bool r) { l.SortByBlock(r); },
         false,
         {"Paddock 2", "Paddock 10", "Alpha"}},
        {"status",
         [](TFWPaddockList& l, std::int32_t day, bool r) { l.SortByStatus(day, r); },
         false,
         {"Alpha", "Paddock 10", "Paddock 2"}},
        {"cover, crops first",
         [](TFWPaddockList& l, std::int32_t day, bool r) { l.SortByCover(day, r); },
         false,
         {"Paddock 2", "Alpha", "Paddock 10"}},
        {"cover reversed, crops last",
         [](TFWPaddockList& l, std::int32_t day, bool r) { l.SortByCover(day, r); },
         true,
         {"Paddock 10", "Alpha", "Paddock 2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.sort(list(), d, row.reverse);
        EXPECT_EQ(viewOrder(), row.order);
    }
}

TEST_F(FWPaddockListTest, TheGrazingOrderPutsPastureFirstAndBreaksTiesByFarmOrder) {
    const std::int32_t d = farm.start() + 3;
    crop(d - 1, d + 1, {&a});
    farm.wedge().TouchGrazing();
    farm.wedge().Run();
    // Puts Alpha ahead of Paddock 2 in the view. The tie at 2000 below must still come out in farm
    // order, so the result can't rest on what an earlier sort left behind.
    list().SortByName(false);
    // The highest cover of the three, yet a comes last because it is in crop on d.
    a.SetCover(5000.0f);
    b.SetCover(2000.0f);
    c.SetCover(2000.0f);
    list().SortByCover1(d);
    EXPECT_EQ(viewOrder(), (std::vector<std::string>{"Paddock 2", "Alpha", "Paddock 10"}));
    EXPECT_EQ(b.Tag(), 1);
    c.SetCover(2999.0f);
    b.SetInUse(true);
    b.SetCover(4000.0f);
    list().SortByCover1(d);
    EXPECT_EQ(viewOrder(), (std::vector<std::string>{"Paddock 2", "Alpha", "Paddock 10"}));
    list().ClearInUseFlags();
    EXPECT_FALSE(b.InUse());
}

TEST_F(FWPaddockListTest, TheSelectionHasItsCaptionCoverAndState) {
    int redraws = 0;
    // Selecting a paddock reports it here, and clearing SelIntact has the list gather its
    // selection again. The count shows that selecting b a second time reports nothing.
    farm.wedge().OnRedraw = [&](TUndoObject* sender) {
        EXPECT_EQ(dynamic_cast<TPaddock*>(sender) != nullptr, true);
        list().SelIntact = false;
        ++redraws;
    };
    EXPECT_EQ(list().SelCaption(), "No selection");
    EXPECT_EQ(list().GetSelState(farm.start()), "");
    b.SetSelected(true);
    b.SetSelected(true);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(list().SelCaption(), "Paddock 2");
    a.SetSelected(true);
    c.SetSelected(true);
    EXPECT_EQ(list().SelCaption(), "3 Paddocks");
    EXPECT_EQ(list().SelCount(), 3);
    EXPECT_EQ(list().GetSelPaddock(3), nullptr);
    EXPECT_FLOAT_EQ(list().SelArea(), 12.0f);
    // (8000 + 5200 + 10800) / 12 = 2000.
    EXPECT_FLOAT_EQ(list().GetSelCover(farm.start()),
                    (4.0f * 2000.0f + 2.0f * 2600.0f + 6.0f * 1800.0f) / 12.0f);
    EXPECT_EQ(list().GetSelState(farm.start()), "Pasture");
    // A paddock with nitrogen still counts as pasture, so the state doesn't change. One paddock in
    // a feed crop is enough to make it Mixed.
    a.Days().GetByDate(farm.start())->Status = TPaddockStatus::psNitrogen;
    EXPECT_EQ(list().GetSelState(farm.start()), "Pasture");
    b.Days().GetByDate(farm.start())->Status = TPaddockStatus::psFeedCrop;
    EXPECT_EQ(list().GetSelState(farm.start()), "Mixed");
    list().ClearSelection();
    EXPECT_EQ(list().SelCount(), 0);
}

TEST_F(FWPaddockListTest, TheMergedHistoryListsACropOfTwoSelectedPaddocksOnce) {
    TCrop& turnipCrop = crop(farm.start() + 10, farm.start() + 40, {&a, &b});
    // Set before any history is built, because building one is what takes the flag from the crop.
    turnipCrop.SetFlagged(true);
    auto& application = *static_cast<TNitrogen*>(north.Nitrogen().AddItem());
    application.SetDate1(farm.start() + 5);
    application.SetDays(10);
    application.Paddocks().Add(&b);
    farm.wedge().TouchGrazing();
    farm.wedge().Run();
    // No redraw handler is set in this test, so the selection is marked stale by hand, here and
    // again after the two paddocks are selected.
    list().SelIntact = false;
    a.SetSelected(true);
    b.SetSelected(true);
    list().SelIntact = false;
    TFWHistory& merged = list().SelHistory();
    // Paddock a has two events and b three, but the crop's start and end are shared, so the merged
    // list has 3 entries and not 5.
    ASSERT_EQ(merged.Count(), 3);
    EXPECT_EQ(merged.GetEvent(0)->Caption, "Apply N");
    EXPECT_EQ(merged.GetEvent(1)->Caption, "Into Turnips");
    EXPECT_TRUE(merged.GetEvent(1)->Flagged);
    EXPECT_TRUE(merged.GetEvent(1)->CanDelete);
    EXPECT_EQ(merged.GetEvent(2)->Caption, "Out of Turnips");
    EXPECT_FALSE(merged.GetEvent(2)->CanDelete);
    EXPECT_EQ(merged.GetEvent(2)->DataCode, TDataCode::dcCrop);
    // The flag moved into the first history built; building b's does not repeat it.
    EXPECT_FALSE(turnipCrop.Flagged());
    EXPECT_TRUE(list().FindByPaddock(&a)->History().GetEvent(0)->Flagged);
    // Index 1, because b's history begins with the nitrogen application.
    EXPECT_FALSE(list().FindByPaddock(&b)->History().GetEvent(1)->Flagged);
    EXPECT_EQ(list().FindByPaddock(&c)->History().Count(), 0);
    // A paddock without events has an empty history that still counts as built.
    EXPECT_TRUE(list().FindByPaddock(&c)->History().Intact());
}

TEST_F(FWPaddockListTest, OutsideLongTermModeEachPaddockStartsFromItsInitialCover) {
    EXPECT_EQ(paddockDay(a, farm.start()).PreGraze, 2000.0f);
    EXPECT_EQ(paddockDay(c, farm.start()).PreGraze, 1800.0f);
}

}  // namespace
}  // namespace verdane::test
