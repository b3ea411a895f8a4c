#include "model/TenDailyMerge.h"

#include "PastureTestSupport.h"
#include "model/CompoundField.h"
#include "pasture/ModelData.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

// Target and sources are model period lists of one stand-in farm running from March 2021.
class TenDailyMergeTest : public ::testing::Test {
protected:
    // Shortens the 12-month run set by the target's own constructor to March and April, which
    // gives six thirds.
    TenDailyMergeTest() { target.farm.setRun(202103, 2); }

    // A source list under the target's farm with periods first..last, each grazing `area` ha.
    TModelPeriodList& source(std::vector<std::pair<std::int32_t, std::int32_t>> spans, float area) {
        // Each list is allocated on its own, so references returned earlier stay valid when a
        // later call makes the vector grow.
        auto& list = *sources.emplace_back(std::make_unique<TModelPeriodList>(&target.owner));
        // The fill handler just marks the list intact, so a fill leaves the periods added below in
        // place.
        list.SetOnFill([](TPeriodList& sender) { sender.SetIntact(true); });
        for (const auto& [first, last] : spans) {
            TModelPeriod& period = list.Add();
            period.SetStartDate(first);
            period.SetEndDate(last);
            // The dates must be set first, since the area is multiplied by the period's days.
            ModelPeriods::setGrazeArea(period, area);
        }
        // Files the periods in the list's sets, after their dates are final.
        list.RefreshSets();
        return list;
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> spans() {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        for (int i = 0; i < target.list.GetItemCount(); ++i) {
            const TPeriod& period = *target.list.GetItem(i);
            out.emplace_back(period.StartDateInt(), period.EndDateInt());
        }
        return out;
    }
    // Gives the mean area over the period, with the days divided out again, so periods of
    // different length compare directly.
    float grazeArea(int index) {
        return target.list.GetPeriod(index)->Data().GetGrazeArea(TPeriodPos::ppMean);
    }

    ModelPeriods target;
    // Declared after the target, so the sources are destroyed before the owner they point to.
    std::vector<std::unique_ptr<TModelPeriodList>> sources;
};

TEST_F(TenDailyMergeTest, WithoutSourcesGivesTheThirdsOfTheRun) {
    MergeTenDaily<TModelPeriodList>(target.list, {});
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {
        {day(2021, 3, 1), day(2021, 3, 10)},  {day(2021, 3, 11), day(2021, 3, 20)},
        {day(2021, 3, 21), day(2021, 3, 31)}, {day(2021, 4, 1), day(2021, 4, 10)},
        {day(2021, 4, 11), day(2021, 4, 20)}, {day(2021, 4, 21), day(2021, 4, 30)}};
    EXPECT_EQ(spans(), expected);
    // Without sources the periods still exist, with zero area.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(grazeArea(i), 0.0f);
    EXPECT_EQ(target.list.All().Count(), 6);
}

TEST_F(TenDailyMergeTest, SourceStartsSplitThirdsAndDataIsSummedByDay) {
    // One source of whole months, one that starts a period on 15 March; the first source spans
    // the split third, the second is split by the thirds.
    TModelPeriodList& monthly =
        source({{day(2021, 3, 1), day(2021, 3, 31)}, {day(2021, 4, 1), day(2021, 4, 30)}}, 10);
    TModelPeriodList& split =
        source({{day(2021, 3, 1), day(2021, 3, 14)}, {day(2021, 3, 15), day(2021, 4, 30)}}, 4);
    // The null entry between the two sources is passed over and adds nothing.
    MergeTenDaily<TModelPeriodList>(target.list, {&monthly, nullptr, &split});
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected = {
        {day(2021, 3, 1), day(2021, 3, 10)},  {day(2021, 3, 11), day(2021, 3, 14)},
        {day(2021, 3, 15), day(2021, 3, 20)}, {day(2021, 3, 21), day(2021, 3, 31)},
        {day(2021, 4, 1), day(2021, 4, 10)},  {day(2021, 4, 11), day(2021, 4, 20)},
        {day(2021, 4, 21), day(2021, 4, 30)}};
    EXPECT_EQ(spans(), expected);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Every period lies inside one period of each source, so the means add up to 10 + 4 = 14
        // ha.
        EXPECT_FLOAT_EQ(grazeArea(i), 14.0f);
    }
    // 15 to 20 March is 6 days, so the stored total is 84 hectare-days.
    EXPECT_FLOAT_EQ(target.list.GetPeriod(2)->Data().Feed().GrazeArea().Total(), 14.0f * 6);
}

TEST_F(TenDailyMergeTest, ExtraStartsOutsideTheRunAddNothing) {
    // Just 5 April falls inside the run. It cuts the third of 1 to 10 April into 1 to 4 and 5 to
    // 10, making seven periods.
    const std::array<std::int32_t, 3> extra = {day(2021, 2, 20), day(2021, 4, 5), day(2021, 5, 2)};
    MergeTenDaily<TModelPeriodList>(target.list, {}, extra);
    EXPECT_EQ(target.list.GetItemCount(), 7);
    EXPECT_EQ(target.list.GetItem(4)->StartDateInt(), day(2021, 4, 5));
    EXPECT_EQ(target.list.GetItem(3)->EndDateInt(), day(2021, 4, 4));
}

TEST_F(TenDailyMergeTest, SourcesOnTheThirdsBoundsAddUpHeldAsValues) {
    // Whole months and whole thirds: no third is split, each takes one period of each source,
    // and the thirds still hold their data as values.
    TModelPeriodList& monthly =
        source({{day(2021, 3, 1), day(2021, 3, 31)}, {day(2021, 4, 1), day(2021, 4, 30)}}, 1.5f);
    TModelPeriodList& thirds = source({{day(2021, 3, 1), day(2021, 3, 10)},
                                       {day(2021, 3, 11), day(2021, 3, 20)},
                                       {day(2021, 3, 21), day(2021, 3, 31)},
                                       {day(2021, 4, 1), day(2021, 4, 10)},
                                       {day(2021, 4, 11), day(2021, 4, 20)},
                                       {day(2021, 4, 21), day(2021, 4, 30)}},
                                      2.25f);
    MergeTenDaily<TModelPeriodList>(target.list, {&monthly, &thirds});
    ASSERT_EQ(target.list.GetItemCount(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const TModelPeriod& third = *target.list.GetPeriod(i);
        // Checked before the data is read, and through a const reference, so the test looks at the
        // form the merge left behind.
        EXPECT_FALSE(third.holdsTree());
        const float total =
            third.readData([](const TModelData& data) { return data.Feed().GrazeArea().Total(); });
        // The sources add to 1.5 + 2.25 = 3.75 ha: 37.5 hectare-days in a ten-day third, 41.25 in
        // the eleven days from 21 March.
        EXPECT_FLOAT_EQ(total, 3.75f * static_cast<float>(third.Days()));
    }
    EXPECT_EQ(target.list.All().Count(), 6);
}

TEST_F(TenDailyMergeTest, RefillStartsAfresh) {
    TModelPeriodList& monthly = source({{day(2021, 3, 1), day(2021, 4, 30)}}, 3);
    MergeTenDaily<TModelPeriodList>(target.list, {&monthly});
    // A second merge into the same target must replace the first; adding to it would give more
    // than six periods or an area of 6 ha instead of 3.
    MergeTenDaily<TModelPeriodList>(target.list, {&monthly});
    EXPECT_EQ(target.list.GetItemCount(), 6);
    EXPECT_FLOAT_EQ(grazeArea(5), 3.0f);
}

}  // namespace
}  // namespace verdane::test
