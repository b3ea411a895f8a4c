/*
 * Builds small lists of model periods by hand and checks what the periods, their sets and the list
 * set answer. Most tests add periods with dates and totals, then call RefreshSets to file them in
 * the list's sets and SetIntact(true) so that the readers take the list as filled. Aggregates and
 * joined data are read from the sets after that, so a later change to a period shows only after
 * another refresh. Other tests cut periods at dates, match a span of dates with or without
 * cutting, hand pasture quality over to a stock list, and follow the fill handlers that run when a
 * list is read while not intact.
 */
#include "../farm/FarmTestSupport.h"
#include "PastureTestSupport.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "herd/StockPeriod.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/SimpleField1.h"
#include "pasture/InputData.h"
#include "pasture/ModelPeriodListSet.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

// Feasibility ----------------------------------------------------------------------------------

TEST(ModelPeriod, FeasibleByDemandMetAndCovers) {
    struct Row {
        const char* name;
        float deficit;  // of a net demand of 100
        float startCover;
        float finishCover;
        float minStartCover;  // per grazing hectare
        bool feasible;
    };
    // The two low-start rows differ in the minimum alone: a start cover of 1650 fails against a
    // minimum of 1500 and passes against 1900. Being above the minimum is therefore not enough to
    // make a period feasible. A deficit of 2 on a demand of 100 leaves 0.98 met, which already
    // fails although both covers are high.
    const Row rows[] = {
        {"demand met, covers of 1800", 0, 1800, 1800, 1500, true},
        {"low start cover, low minimum", 0, 1650, 1800, 1500, false},
        {"low start cover, high minimum", 0, 1650, 1800, 1900, true},
        {"demand met 0.98", 2, 2500, 2500, 1500, false},
        {"low finish cover", 0, 1800, 1600, 1500, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ModelPeriods periods;
        periods.owner.denominators.values['G'] = 10;
        TModelPeriod& period = periods.add(day(2021, 3, 1), day(2021, 3, 1));
        ModelPeriods::setGrazeArea(period, 10);
        ModelPeriods::setCovers(period, row.startCover, row.finishCover);
        TPastureData& pasture = period.Data().Pasture();
        // The minimum covers are held as totals over the grazed area, so the figure per hectare is
        // multiplied by the 10 hectares set above: 1500 becomes 15000.
        pasture.MinCover().Start().SetTotal(row.minStartCover * 10);
        pasture.MinCover().Finish().SetTotal(1500 * 10);
        period.Data().Feed().DMNet().SetTotal(100);
        period.Data().Feed().Deficit().SetTotal(row.deficit);
        EXPECT_EQ(period.Feasible(), row.feasible);
        EXPECT_EQ(period.Color(), row.feasible ? 0 : 255);
    }
}

// Aggregates of a set --------------------------------------------------------------------------

class ModelPeriodSetTest : public ::testing::Test {
protected:
    // Files the periods added so far in the list's sets and answers the all set.
    TModelPeriodSet& all() {
        // The order matters: the sets are filed first and the list is declared intact afterwards,
        // so that reading All() does not ask for a fill. A period added after this call needs
        // another call before it counts in the aggregates.
        periods.list.RefreshSets();
        periods.list.SetIntact(true);
        return periods.list.All();
    }
    ModelPeriods periods;
};

TEST_F(ModelPeriodSetTest, CoverAxisMaximum) {
    TModelPeriod& high = periods.add(day(2021, 3, 1), day(2021, 3, 10));
    ModelPeriods::setGrazeArea(high, 10);
    ModelPeriods::setCovers(high, 2500, 3200);
    // The axis leaves a tenth of headroom above the highest cover, 3200 x 1.1 = 3520, while
    // MaxCover gives the plain maximum.
    EXPECT_FLOAT_EQ(all().MaxCover1(), 3520);
    EXPECT_FLOAT_EQ(all().MaxCover(), 3200);

    // A second list is needed because the fixture's list already holds the period that reaches
    // 3200.
    ModelPeriods low;
    TModelPeriod& below = low.add(day(2021, 3, 1), day(2021, 3, 10));
    ModelPeriods::setGrazeArea(below, 10);
    ModelPeriods::setCovers(below, 2000, 2900);
    low.list.RefreshSets();
    low.list.SetIntact(true);
    // A highest cover of 2900 lies under the floor of 3000, and the floor is answered as it is.
    // With the headroom the result would have been 2900 x 1.1 = 3190.
    EXPECT_FLOAT_EQ(low.list.All().MaxCover1(), 3000);
}

TEST_F(ModelPeriodSetTest, EmptySetDefaults) {
    // With no period to read, the axis maxima fall back to fixed values, the averages give 0
    // although their weights sum to zero, and the set counts as feasible because no period fails.
    TModelPeriodSet& empty = all();
    EXPECT_FLOAT_EQ(empty.MaxCover1(), 3000);
    EXPECT_FLOAT_EQ(empty.MaxGrowthRate1(), 60);
    EXPECT_FLOAT_EQ(empty.GetMinGrowthRate(TPGRType::pgrNet2), 0);
    EXPECT_FLOAT_EQ(empty.StartArea(), 0);
    EXPECT_FLOAT_EQ(empty.PGR(), 0);
    EXPECT_FLOAT_EQ(empty.PGRWithN(), 0);
    EXPECT_FLOAT_EQ(empty.AvgGrazeAreaX(), 0);
    EXPECT_FLOAT_EQ(empty.Decay(), 0);
    EXPECT_TRUE(empty.Feasible());
}

TEST_F(ModelPeriodSetTest, GrowthAxisMaximum) {
    struct Row {
        const char* name;
        float growth;  // kg DM/ha/day of Pot2 per farm hectare
        float axis;
    };
    // The headroom of a tenth turns 72 into 79.2 and the axis ends at 80; 100 becomes 110 and ends
    // at 120. The low rate of 40 gets 60, the same axis as an empty set.
    const Row rows[] = {
        {"72 gives 79.2", 72, 80}, {"40 stays under 50", 40, 60}, {"100", 100, 120}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ModelPeriods local;
        local.owner.denominators.values['F'] = 20;
        TModelPeriod& period = local.add(day(2021, 3, 1), day(2021, 3, 10));
        // The total is rate x hectares x days, here 20 hectares from the 'F' denominator and 10
        // days. A rate of 72 is stored as 14400 and comes back as 72 when the set divides again.
        period.Data().Pasture().Growth().Pot2().SetTotal(row.growth * 20 * 10);
        local.list.RefreshSets();
        local.list.SetIntact(true);
        EXPECT_FLOAT_EQ(local.list.All().MaxGrowthRate1(), row.axis);
    }
}

TEST_F(ModelPeriodSetTest, WeightedAggregates) {
    periods.owner.denominators.values['F'] = 10;
    TModelPeriod& first = periods.add(day(2021, 3, 1), day(2021, 3, 10));
    TModelPeriod& second = periods.add(day(2021, 3, 11), day(2021, 3, 30));
    ModelPeriods::setGrazeArea(first, 10);
    ModelPeriods::setGrazeArea(second, 5);
    ModelPeriods::setCovers(first, 2000, 2200);
    ModelPeriods::setCovers(second, 2200, 2600);
    first.SetDecay(4);
    second.SetDecay(10);
    first.SetEaten(30);
    second.SetEaten(60);
    first.Data().Input().SetPGR(30);
    second.Data().Input().SetPGR(60);
    second.Data().Input().SetNGR(15);
    first.Data().Pasture().Growth().Net2().SetTotal(250);   // 25 a day
    second.Data().Pasture().Growth().Net2().SetTotal(400);  // 20 a day
    first.Data().Pasture().Growth().Net1().SetTotal(300);   // 3 a day per farm hectare
    second.Data().Pasture().Growth().Net1().SetTotal(200);  // 1 a day per farm hectare

    TModelPeriodSet& set = all();
    // Weights: 10 ha x 10 days and 5 ha x 20 days.
    EXPECT_FLOAT_EQ(set.AvgGrazeAreaX(), (10.0f * 10 + 5 * 20) / 30);
    // Both periods weigh 100 hectare-days, so these three results are plain means: (4 + 10) / 2 =
    // 7, (30 + 60) / 2 = 45, and (2100 + 2400) / 2 = 2250 from the mean of each period's start and
    // finish cover. Weighting by days alone would give a decay of 8.
    EXPECT_FLOAT_EQ(set.Decay(), 7);
    EXPECT_FLOAT_EQ(set.Eaten(), 45);
    EXPECT_FLOAT_EQ(set.AvgCover(), 2250);
    // Growth rates are weighted by days and not by area: (30 x 10 + 60 x 20) / 30 = 50. With the
    // second period's NGR of 15 added to its PGR, the sum is (30 x 10 + 75 x 20) / 30 = 60, and 75
    // is the highest rate.
    EXPECT_FLOAT_EQ(set.PGR(), 50);
    EXPECT_FLOAT_EQ(set.PGRWithN(), 60);
    EXPECT_FLOAT_EQ(set.MaxPGR(), 75);
    EXPECT_FLOAT_EQ(set.MaxNetGrowth(), 25);
    EXPECT_FLOAT_EQ(set.StartArea(), 10);
    EXPECT_FLOAT_EQ(set.GetMaxGrowthRate(TPGRType::pgrNet1), 3);
    EXPECT_FLOAT_EQ(set.GetMinGrowthRate(TPGRType::pgrNet1), 1);
    // Setting the rate on the set writes through to the inputs of its periods, so the 60 given to
    // the second period is replaced.
    set.SetPGR(20);
    EXPECT_FLOAT_EQ(second.Data().Input().PGR(), 20);
}

TEST_F(ModelPeriodSetTest, JoinedDataRebuiltAfterEveryClear) {
    TModelPeriod& first = periods.add(day(2021, 3, 1), day(2021, 3, 10));
    TModelPeriod& second = periods.add(day(2021, 3, 11), day(2021, 3, 31));
    first.Data().Feed().Decay().SetTotal(10);
    second.Data().Feed().Decay().SetTotal(20);
    TModelPeriodSet& set = all();
    // The first read joins the two periods' data, 10 + 20, and the set keeps that result.
    EXPECT_FLOAT_EQ(set.Data().Feed().Decay().Total(), 30);
    second.Data().Feed().Decay().SetTotal(50);
    EXPECT_FLOAT_EQ(set.Data().Feed().Decay().Total(), 30);  // kept while intact
    // Refreshing files the periods again and drops the joined data, so the next read sums 10 + 50.
    periods.list.RefreshSets();
    EXPECT_FLOAT_EQ(periods.list.All().Data().Feed().Decay().Total(), 60);
}

TEST_F(ModelPeriodSetTest, DaysGivenBeforeTheFirstReadReachTheJoinedData) {
    TModelPeriod& first = periods.add(day(2021, 3, 1), day(2021, 3, 10));
    first.Data().Feed().Decay().SetTotal(10);
    TModelPeriodSet& set = all();
    // The days are given before the joined data is first read, and they outlast both Clear and
    // AddPointer. The data then reports 40 days although its only period is 10 days long, which
    // makes the daily decay 10 / 40 = 0.25.
    set.SetDays(40);
    set.Clear();
    set.AddPointer(&first);
    EXPECT_FLOAT_EQ(set.Data().Days(), 40);
    EXPECT_FLOAT_EQ(set.Data().Feed().Decay().Total(), 10);
    EXPECT_FLOAT_EQ(set.Data().Feed().Decay().Daily(), 0.25f);
    // By now the joined data exists, and the new number of days must reach it as well: 10 / 20 =
    // 0.5.
    set.SetDays(20);
    EXPECT_FLOAT_EQ(set.Data().Feed().Decay().Daily(), 0.5f);
}

// Split and split to match ---------------------------------------------------------------------

TEST(ModelPeriod, SplitGivesTheLaterPartItsShareAndTheResiduals) {
    ModelPeriods periods;
    TModelPeriod& period = periods.add(day(2021, 3, 1), day(2021, 3, 10));
    period.Data().Feed().Decay().SetTotal(100);
    period.Data().Input().SetPGR(35);
    period.Data().Input().SetNoLoss(1);
    period.SetControlled(0.75f);
    period.CtrlPct().SetPools(70, 20, 10);
    period.SetProp(0.5f);
    period.SetCropResidualTot(900);
    period.SetCropResidualArea(3);
    period.SetCropResidualDefaultArea(1);

    // Split fills a period that is already in the list, so the later part has to be added directly
    // behind the first one to keep the list in date order.
    TModelPeriod& later = periods.list.AddAfter(period);
    // The date given is the first day of the later part. Cutting ten days at the 6th leaves 1 to 5
    // and 6 to 10, and each part gets 5/10 of the decay total of 100.
    period.Split(day(2021, 3, 6), later);
    EXPECT_EQ(period.StartDateInt(), day(2021, 3, 1));
    EXPECT_EQ(period.EndDateInt(), day(2021, 3, 5));
    EXPECT_EQ(period.Days(), 5);
    EXPECT_EQ(later.StartDateInt(), day(2021, 3, 6));
    EXPECT_EQ(later.EndDateInt(), day(2021, 3, 10));
    EXPECT_EQ(later.Days(), 5);
    EXPECT_FLOAT_EQ(period.Data().Feed().Decay().Total(), 50);
    EXPECT_FLOAT_EQ(later.Data().Feed().Decay().Total(), 50);
    EXPECT_FLOAT_EQ(later.Data().Days(), 5);
    EXPECT_FLOAT_EQ(period.Data().Days(), 5);
    // Rates and settings are copied whole and not shared out by days, but NoLoss is not carried
    // over: the later part has 0 where 1 was set.
    EXPECT_FLOAT_EQ(later.Data().Input().PGR(), 35);
    EXPECT_FLOAT_EQ(later.Data().Input().NoLoss(), 0);
    EXPECT_FLOAT_EQ(later.Controlled(), 0.75f);
    EXPECT_FLOAT_EQ(later.CtrlPct().Green(), 70);
    // The later part starts with a Prop of 1 and does not take over the 0.5.
    EXPECT_FLOAT_EQ(later.Prop(), 1);
    // The crop residuals move as a whole to the later part and are zeroed in the earlier one, so
    // they are counted once.
    EXPECT_FLOAT_EQ(later.CropResidualTot(), 900);
    EXPECT_FLOAT_EQ(later.CropResidualArea(), 3);
    EXPECT_FLOAT_EQ(later.CropResidualDefaultArea(), 1);
    EXPECT_FLOAT_EQ(period.CropResidualTot(), 0);
    EXPECT_FLOAT_EQ(period.CropResidualArea(), 0);
    EXPECT_FLOAT_EQ(period.CropResidualDefaultArea(), 0);
    EXPECT_EQ(periods.list.IndexOf(&later), 1);
}

// Holds March, April and May 2021 as three periods, each with a decay total equal to its number of
// days. A share cut out of a month by days therefore reads as the number of days in the cut, which
// makes the expected totals easy to check.
class FindOrCreateToMatch : public ::testing::Test {
protected:
    FindOrCreateToMatch() {
        for (int month = 3; month <= 5; ++month) {
            // Dates are consecutive day numbers, so the day before the first of the next month is
            // the last day of this one, and the difference of the two firsts is the length of the
            // month.
            const std::int32_t first = day(2021, month, 1);
            periods.add(first, day(2021, month + 1, 1) - 1)
                .Data()
                .Feed()
                .Decay()
                .SetTotal(static_cast<float>(day(2021, month + 1, 1) - first));
        }
        periods.list.RefreshSets();
        periods.list.SetIntact(true);
    }
    // Writes each period as its first and last day of the month, without month or year, in list
    // order. A space follows every entry, the last one included, and the expected strings must end
    // the same way.
    std::string spans() {
        std::string text;
        for (int i = 0; i < periods.list.GetItemCount(); ++i) {
            const TPeriod& p = *periods.list.GetItem(i);
            text += std::to_string(p.StartDay()) + "-" + std::to_string(p.EndDay()) + " ";
        }
        return text;
    }
    ModelPeriods periods;
};

TEST_F(FindOrCreateToMatch, SplitsAMonthIntoThirdsAndResumes) {
    // The last argument is true for the first search of a run; the next call passes false and goes
    // on from the position the list remembers.
    TModelPeriodSet& middle =
        periods.list.FindOrCreateToMatch(day(2021, 3, 11), day(2021, 3, 20), true);
    // The span lies inside March, so two cuts are made, at the 11th and at the 21st, and one
    // period becomes three.
    EXPECT_EQ(spans(), "1-10 11-20 21-31 1-30 1-31 ");
    ASSERT_EQ(middle.Count(), 1);
    EXPECT_EQ(middle.GetPeriod(0)->StartDateInt(), day(2021, 3, 11));
    EXPECT_EQ(middle.Days(), 10);
    EXPECT_FLOAT_EQ(middle.Data().Feed().Decay().Total(), 10);
    EXPECT_EQ(periods.list.GetMonthByCode(202103, 2)->Count(), 1);  // the sets were rebuilt

    TModelPeriodSet& last =
        periods.list.FindOrCreateToMatch(day(2021, 3, 21), day(2021, 3, 31), false);
    // Both references name the same object, so the second call replaces what the first one
    // answered. Anything needed from a match has to be read before the next one is asked for.
    EXPECT_EQ(&last, &middle);  // one set, reused
    EXPECT_EQ(spans(), "1-10 11-20 21-31 1-30 1-31 ");
    ASSERT_EQ(last.Count(), 1);
    EXPECT_EQ(last.GetPeriod(0)->StartDateInt(), day(2021, 3, 21));
    // The remembered position is the index of the 21 to 31 part, the third entry of the list.
    EXPECT_EQ(periods.list.LastPeriod(), 2);
}

TEST_F(FindOrCreateToMatch, SpansOverSeveralPeriods) {
    TModelPeriodSet& set =
        periods.list.FindOrCreateToMatch(day(2021, 3, 1), day(2021, 4, 30), true);
    // Both ends of the span fall on period boundaries, so nothing is cut and the set holds March
    // and April, 31 + 30 = 61 days.
    EXPECT_EQ(spans(), "1-31 1-30 1-31 ");
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(set.Days(), 61);
    EXPECT_FLOAT_EQ(set.Data().Feed().Decay().Total(), 61);
}

// The match without splitting answers what the split would, and leaves the list as it is.
TEST_F(FindOrCreateToMatch, TheMatchWithoutSplittingAnswersTheSplitsDataAndKeepsTheList) {
    // With a decay of one a day, the expected decay is the number of days of the span that the
    // list covers: March 21 to April 10 takes 11 days of March and 10 of April, 21 in all, from
    // two periods. The last row lies after the list and finds nothing.
    const struct {
        const char* name;
        std::int32_t start;
        std::int32_t end;
        int periods;
        float decay;
    } spansOf[] = {{"inside a month", day(2021, 3, 11), day(2021, 3, 20), 1, 10},
                   {"across two months", day(2021, 3, 21), day(2021, 4, 10), 2, 21},
                   {"whole months", day(2021, 4, 1), day(2021, 5, 31), 2, 61},
                   {"outside the list", day(2022, 1, 1), day(2022, 1, 10), 0, 0}};
    bool first = true;
    for (const auto& span : spansOf) {
        SCOPED_TRACE(span.name);
        TModelPeriodSet& set = periods.list.matchWithoutSplitting(span.start, span.end, first);
        first = false;
        EXPECT_EQ(spans(), "1-31 1-30 1-31 ");
        ASSERT_EQ(set.Count(), span.periods);
        // The set reports the days of the matched span and not those of the whole months it was
        // taken from; an empty set reports 0.
        EXPECT_EQ(set.Days(), span.periods > 0 ? span.end - span.start + 1 : 0);
        EXPECT_FLOAT_EQ(set.Data().Feed().Decay().Total(), span.decay);
        // FindOrCreateToMatch cuts the list it searches, so every span gets a fresh copy of the
        // uncut months to be compared with.
        ModelPeriods split;
        for (int i = 0; i < periods.list.GetItemCount(); ++i) {
            const TPeriod& p = *periods.list.GetItem(i);
            split.add(p.StartDateInt(), p.EndDateInt())
                .Data()
                .Feed()
                .Decay()
                .SetTotal(static_cast<float>(p.Days()));
        }
        split.list.RefreshSets();
        split.list.SetIntact(true);
        EXPECT_FLOAT_EQ(split.list.FindOrCreateToMatch(span.start, span.end, true)
                            .Data()
                            .Feed()
                            .Decay()
                            .Total(),
                        set.Data().Feed().Decay().Total());
    }
}

TEST_F(FindOrCreateToMatch, SpanOutsideTheListSplitsNothing) {
    // No period overlaps the span, and the answer is an empty set with the list left uncut.
    TModelPeriodSet& set =
        periods.list.FindOrCreateToMatch(day(2022, 1, 1), day(2022, 1, 10), true);
    EXPECT_EQ(spans(), "1-31 1-30 1-31 ");
    EXPECT_EQ(set.Count(), 0);
}

// Readers and the pasture quality hand-over ----------------------------------------------------

TEST(ModelPeriodList, TypedReadersFillFirst) {
    ModelPeriods periods;
    int fills = 0;
    // The handler receives the base type, and the cast holds because it is attached to a model
    // period list only. It can run more than once, so it clears the list before adding; otherwise
    // the second fill would leave two periods. Marking the list intact at the end is what keeps
    // the next reader from filling it again.
    periods.list.SetOnFill([&](TPeriodList& sender) {
        ++fills;
        auto& list = static_cast<TModelPeriodList&>(sender);
        list.Clear();
        TModelPeriod& p = list.Add();
        p.SetStartDate(day(2021, 3, 1));
        p.SetEndDate(day(2021, 3, 31));
        list.RefreshSets();
        list.SetIntact(true);
    });
    // The list has not been filled yet, so this first read runs the handler. The reads after it
    // find the list intact and leave the count of fills at 1.
    EXPECT_EQ(periods.list.Count(), 1);
    EXPECT_EQ(fills, 1);
    EXPECT_NE(periods.list.GetByDate(day(2021, 3, 15)), nullptr);
    EXPECT_EQ(periods.list.GetByEndDate(day(2021, 3, 31)), periods.list.GetPeriod(0));
    // A lookup by start date wants the exact date: March 2 lies inside the period, which GetByDate
    // would find, but no period starts on it.
    EXPECT_EQ(periods.list.GetByStartDate(day(2021, 3, 2)), nullptr);
    EXPECT_EQ(periods.list.GetMonthByCode(202103, 0)->Count(), 1);
    EXPECT_EQ(periods.list.All().Count(), 1);
    EXPECT_EQ(fills, 1);
    // Touching takes the intact mark away, and the next read, this time through Display, fills the
    // list a second time.
    periods.list.Touch();
    EXPECT_EQ(periods.list.Display().Count(), 1);
    EXPECT_EQ(fills, 2);
    EXPECT_TRUE(periods.list.AllowUpdateQuality());
}

TEST(ModelPeriodList, UpdatePastureQualityHandsQualityAndDeficitsToTheStock) {
    ModelPeriods periods;
    TModelPeriod& march = periods.add(day(2021, 3, 1), day(2021, 3, 31));
    // These totals fix both results below: 1150 / 100 gives a quality of 11.5, and a deficit of
    // 100 on a demand of 400 leaves a quarter unmet.
    march.Data().Feed().EatenPastureDM().SetTotal(100);
    march.Data().Feed().EatenPastureME().SetTotal(1150);
    march.Data().Feed().DMNet().SetTotal(400);
    march.Data().Feed().Deficit().SetTotal(100);
    periods.list.RefreshSets();
    periods.list.SetIntact(true);

    // The two stock periods divide March into 10 and 21 days, so neither has a model period of
    // exactly its own dates.
    TStockPeriodList stock(&periods.owner);
    TStockPeriod& first = stock.Add();
    first.SetStartDate(day(2021, 3, 1));
    first.SetEndDate(day(2021, 3, 10));
    TStockPeriod& second = stock.Add();
    second.SetStartDate(day(2021, 3, 11));
    second.SetEndDate(day(2021, 3, 31));
    for (TStockPeriod* period : {&first, &second}) {
        for (TStockSubData* branch : {&period->Data().OnFarm(), &period->Data().InclOffFarm()}) {
            // Off farm the animals ate twice as much; their deficits are the on-farm ones.
            const float energy = branch->OnFarm() ? 2000.0f : 4000.0f;
            // Dry matter is a tenth of the energy, so each group starts with a quality of 10, and
            // the 11.5 expected later can come only from the update.
            for (TStockLact* group : {&branch->Lact(), &branch->Dry(), &branch->All()}) {
                group->Demand().Pasture().Eaten().DM().SetTotal(energy / 10);
                group->Demand().Pasture().Eaten().ME().SetTotal(energy);
                group->Demand().Pasture().Removed().DM().SetTotal(energy / 10);
                group->Demand().Pasture().Removed().ME().SetTotal(energy);
            }
        }
    }
    stock.RefreshSets();
    stock.SetIntact(true);

    periods.list.UpdatePastureQuality(&stock);
    EXPECT_EQ(periods.list.GetItemCount(), 1);  // March matched to the stock periods, not split
    for (TStockPeriod* period : {&first, &second}) {
        for (TStockSubData* branch : {&period->Data().OnFarm(), &period->Data().InclOffFarm()}) {
            for (TStockLact* group : {&branch->Lact(), &branch->Dry(), &branch->All()}) {
                // Both stock periods lie inside March and so receive the same quality, whatever
                // their length. The deficit is 2000 / 4 = 500 in both branches; a quarter of the
                // larger branch's own 4000 would have been 1000.
                EXPECT_FLOAT_EQ(group->Demand().Pasture().Qual(), 11.5f);
                // A quarter of the on-farm demand was not met.
                EXPECT_NEAR(group->Demand().Deficit().Eaten().ME().Total(), 500.0f, 0.01f);
            }
        }
    }
    // Without a stock list the call has to return quietly; there is nothing to compare afterwards.
    periods.list.UpdatePastureQuality(nullptr);
}

TEST(ModelPeriodList, NoQualityHandedOverWhenNothingWasEaten) {
    ModelPeriods periods;
    periods.add(day(2021, 3, 1), day(2021, 3, 31));
    periods.list.RefreshSets();
    periods.list.SetIntact(true);
    TStockPeriodList stock(&periods.owner);
    TStockPeriod& period = stock.Add();
    period.SetStartDate(day(2021, 3, 1));
    period.SetEndDate(day(2021, 3, 31));
    TIntakeField& pasture = period.Data().OnFarm().All().Demand().Pasture();
    pasture.Eaten().DM().SetTotal(100);
    pasture.Eaten().ME().SetTotal(1200);
    stock.RefreshSets();
    stock.SetIntact(true);
    periods.list.UpdatePastureQuality(&stock);
    // The model period has no eaten pasture to take a quality from, so the stock keeps its own,
    // 1200 / 100 = 12.
    EXPECT_FLOAT_EQ(pasture.Qual(), 12);
}

// The list set ---------------------------------------------------------------------------------

TEST(ModelPeriodListSet, AllUnitsIsTheAreaAveragedListWhenThePlanUsesBlockAverages) {
    // Declared before the farm, so the settings exist when the farm is built and are destroyed
    // after it.
    ScratchSettings settings;
    TFarm farm(nullptr);
    TModelPeriodListSet& lists = farm.Plan()->ModelPeriods();
    // The qualified name calls the base class's AllUnits directly, which gives the ordinary list
    // to compare with whatever the plan says.
    EXPECT_EQ(&lists.AllUnits(), &lists.TPeriodListSet::AllUnits());
    EXPECT_EQ(&lists.GetByUnit(3), &lists.AllUnits());
    // The plan's switch takes effect on the same list set without a rebuild. From here on the
    // lookups for units 1005 and 0 also lead to the averaged list.
    farm.Plan()->SetUseBlockAvg(true);
    EXPECT_EQ(&lists.AllUnits(), &lists.AllUnitsAvg());
    EXPECT_EQ(lists.AllUnits().UnitIndex(), -2);
    EXPECT_EQ(&lists.GetByUnit(1005), &lists.AllUnitsAvg());
    EXPECT_EQ(&lists.GetListByUnit(0), &lists.AllUnitsAvg());
}

TEST(ModelPeriodListSet, TheAveragedListFillsThroughOnFillAvgAndIsTouchedWithTheSet) {
    ModelPeriods periods;
    TModelPeriodListSet lists(&periods.owner);
    EXPECT_EQ(&lists.AllUnits(), &lists.TPeriodListSet::AllUnits());
    lists.AllUnitsAvg().EnsureFilled();  // no handler: nothing happens
    // After the touch the list is not intact, so the EnsureFilled that follows the handler's
    // registration has to call it.
    lists.Touch();
    int fills = 0;
    TPeriodList* sender = nullptr;
    // Setting the list intact is the handler's job; without it the second EnsureFilled would raise
    // the count again.
    lists.SetOnFillAvg([&](TPeriodList& list) {
        ++fills;
        sender = &list;
        list.SetIntact(true);
    });
    lists.AllUnitsAvg().EnsureFilled();
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(sender, &lists.AllUnitsAvg());
    lists.AllUnitsAvg().EnsureFilled();
    EXPECT_EQ(fills, 1);
    // Touching the set must reach the averaged list too, or it would go on serving averages of old
    // data.
    lists.Touch();
    EXPECT_FALSE(lists.AllUnitsAvg().Intact());
    lists.AllUnitsAvg().EnsureFilled();
    EXPECT_EQ(fills, 2);
}

}  // namespace
}  // namespace verdane::test
