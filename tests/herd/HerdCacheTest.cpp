/*
 * Exercises the herd's run of cached days: how the run grows, moves and empties, which days an
 * edit makes stale, and what figures a filled day holds. The fixture hooks the cache's update
 * callback, so reading a day's figures leads back into the herd's FillCacheDay and leaves a trace
 * of the day that was filled. The tests then compare that trace, the Intact flags and the means
 * per state with numbers worked out by hand from small herds.
 */
#include "herd/HerdCache.h"

#include "Common/SharedTypes.h"
#include "HerdTestSupport.h"
#include "herd/ConceptusWt.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <vector>

namespace verdane::test {
namespace {

using enum TDairyState;

class HerdCacheTest : public HerdFixture {
protected:
    HerdCacheTest() {
        // The day is logged before it is filled, so m_filled lists the days whose figures were
        // really worked out, in order. A day that merely exists in the run leaves no entry.
        m_herd.Cache().SetOnUpdate([this](THerdCacheDay& day) {
            m_filled.push_back(day.DateInt());
            m_herd.FillCacheDay(day);
        });
    }
    std::vector<std::int32_t> m_filled;
};

TEST_F(HerdCacheTest, DaysAreMadeOnRequestAndFilledWhenRead) {
    THerdCache& cache = m_herd.Cache();
    const std::int32_t d = today();
    cache.GetDay(d);
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_EQ(cache.StartDay(), d);
    EXPECT_TRUE(m_filled.empty());
    // Asking for a day past the end extends the run without a gap, from 1 day to 11, but reading
    // All fills just the last of them.
    cache.GetDay(d + 10).All();
    EXPECT_EQ(cache.Count(), 11);
    EXPECT_EQ(cache.EndDay(), d + 10);
    EXPECT_EQ(m_filled, std::vector<std::int32_t>{d + 10});
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(cache.GetItem(i).Intact());
    EXPECT_EQ(cache.GetItem(7).DateInt(), d + 7);
    // A day before the start is not joined to the run: the 11 days are dropped and a new run of
    // one day begins there.
    cache.GetDay(d - 3);
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_EQ(cache.StartDay(), d - 3);
}

TEST_F(HerdCacheTest, WritingTheStartDayMovesOrDropsTheRun) {
    struct Row {
        const char* name;
        int shift;
        int count;
        int start;
    };
    for (const Row& row : {Row{"earlier", -5, 25, -5},
                           {"100 back", -100, 0, 0},
                           {"later", 7, 13, 7},
                           {"to the end", 19, 0, 0},
                           {"same", 0, 20, 0}}) {
        SCOPED_TRACE(row.name);
        THerd herd(nullptr);
        herd.SetDay(today());
        THerdCache& cache = herd.Cache();
        cache.GetDay(today());
        cache.GetDay(today() + 19);
        ASSERT_EQ(cache.Count(), 20);
        // An earlier start adds days in front, 20 + 5 = 25, and a later one cuts them off, 20 - 7
        // = 13. A shift of 100 back or onto the last day empties the run and leaves the old start
        // in place.
        cache.SetStartDay(today() + row.shift);
        EXPECT_EQ(cache.Count(), row.count);
        EXPECT_EQ(cache.StartDay(), today() + row.start);
        for (int i = 0; i < cache.Count(); ++i)
            EXPECT_EQ(cache.GetItem(i).DateInt(), cache.StartDay() + i);
        // Emptied, the run is rebuilt from the kept start.
        cache.GetDay(today() + 20);
        EXPECT_EQ(cache.GetDay(today() + 20).DateInt(), today() + 20);
    }
}

TEST_F(HerdCacheTest, AnEditLeavesTheFiguresOfEarlierDays) {
    addCell(10, 400);
    const std::int32_t d = today();
    EXPECT_EQ(m_herd.GetNumber(dsAll), 10);
    m_herd.SetDay(d + 1);
    EXPECT_EQ(m_herd.GetNumber(dsAll), 10);
    m_herd.SetDay(d + 2);
    EXPECT_EQ(m_herd.GetNumber(dsAll), 10);
    m_herd.SetDay(d + 1);
    // The herd stands on d + 1 here, so the edit spoils that day and the later one, while day d
    // keeps the 10 it was filled with.
    m_herd.GetCell(0)->SetNumber(4);
    EXPECT_TRUE(m_herd.Cache().GetDay(d).Intact());
    EXPECT_FALSE(m_herd.Cache().GetDay(d + 1).Intact());
    EXPECT_FALSE(m_herd.Cache().GetDay(d + 2).Intact());
    EXPECT_EQ(m_herd.GetNumber(dsAll), 4);
    EXPECT_EQ(m_herd.Cache().GetDay(d).All().Number(), 10);
    m_filled.clear();
    // TouchAll spoils the earlier days as well, so day d is filled again from the herd as it now
    // is and gives 4.
    m_herd.Cache().TouchAll();
    EXPECT_EQ(m_herd.Cache().GetDay(d).All().Number(), 4);
    EXPECT_EQ(m_filled, std::vector<std::int32_t>{d});
    EXPECT_EQ(m_herd.Day(), d + 1);
}

TEST_F(HerdCacheTest, SubDaysHoldMeansPerState) {
    m_herd.SetBirthWt(40);
    THerdCell& milking = addCell(3, 500, 4);
    addCalving(milking, today() - 10);
    addCalving(milking, today() + 200);
    THerdCell& dry = addCell(1, 600, 6);
    addCalving(dry, today() + 100);
    addCell(4, 400, 5);
    THerdCacheDay& day = m_herd.Cache().GetDay(today());
    const THerdCacheSubDay& all = day.All();
    EXPECT_EQ(all.Number(), 8);
    EXPECT_EQ(all.PregNum(), 4);
    EXPECT_EQ(all.LactNum(), 3);
    EXPECT_FLOAT_EQ(all.LactDay(), 10);
    // A calving 200 days off means pregnancy day 79 and one 100 days off day 179. The mean runs
    // over the 4 pregnant animals: (237 + 179) / 4 = 104.
    EXPECT_FLOAT_EQ(all.PregDay(), (3 * 79 + 179) / 4.0f);
    const float conceptus =
        3 * ConceptusWtTable().ConceptusWt(79, 40) + ConceptusWtTable().ConceptusWt(179, 40);
    // Unlike the mean day, conceptus weight is spread over all 8 animals, which lets it be added
    // to the mean body weight to give live weight.
    EXPECT_FLOAT_EQ(all.PregWt(), conceptus / 8);
    EXPECT_FLOAT_EQ(all.BodyWt(), (1500 + 600 + 1600) / 8.0f);
    EXPECT_FLOAT_EQ(all.LiveWt(), all.BodyWt() + all.PregWt());
    EXPECT_FLOAT_EQ(all.PregPct(), 50);
    EXPECT_FLOAT_EQ(all.LactPct(), 37.5f);
    EXPECT_EQ(day.Dry().Number(), 5);
    EXPECT_FLOAT_EQ(day.Dry().BCS(), (6 + 20) / 5.0f);
    EXPECT_EQ(day.TAD().Number(), 3);
    const THerdCacheSubDay& once = day.OAD();
    EXPECT_EQ(once.Number(), 0);
    EXPECT_EQ(once.BodyWt(), 0);
    EXPECT_EQ(once.BCS(), 0);
    EXPECT_EQ(once.LactDay(), 0);
    EXPECT_EQ(once.PregPct(), 0);
    EXPECT_EQ(once.LactPct(), 0);
    EXPECT_EQ(m_herd.GetPregDay(dsAll), 104);
    EXPECT_EQ(m_herd.GetPregNum(dsDry), 1);
    EXPECT_FLOAT_EQ(m_herd.GetBCSMean(dsLact), 4);
}

TEST_F(HerdCacheTest, MeanDaysRoundHalvesToEven) {
    THerdCell& a = addCell(1);
    addCalving(a, today() - 10);
    THerdCell& b = addCell(1);
    addCalving(b, today() - 11);
    // The mean of 10 and 11 is 10.5 and goes down to 10; with 13 in place of 11 it is 11.5 and
    // goes up to 12.
    EXPECT_EQ(m_herd.GetLactDay(dsAll), 10);
    b.GetCalving(0)->SetCalvingDay(today() - 13);
    EXPECT_EQ(m_herd.GetLactDay(dsAll), 12);
}

TEST_F(HerdCacheTest, AStateOutsideTheFiveIsRefused) {
    THerdCacheDay& day = m_herd.Cache().GetDay(today());
    try {
        day.GetByState(static_cast<TDairyState>(9));
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "invalid state HerdCacheDay.GetByState");
    }
}

}  // namespace
}  // namespace verdane::test
