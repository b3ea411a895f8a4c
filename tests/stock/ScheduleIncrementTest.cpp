/*
 * Checks the list of weight bands, where each band has a minimum weight and an increment and
 * reaches up to the next band's minimum. A list starts with one band from zero, and an initialiser
 * replaces it with a built-in table. The tests then cover lookup by weight, labels, edits that
 * keep the minimums rising, edits by position that can delete or append a band, and both stream
 * forms.
 */
#include "stock/ScheduleIncrement.h"

#include "Common/CurrencyExchange.h"
#include "Common/FileVersion.h"
#include "StockFixture.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/ScheduleIncrementList.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

namespace verdane::test {
namespace {

class ScheduleIncrementTest : public ::testing::Test {
protected:
    DisplayCurrencyGuard m_currency{TCurrency::cNZD};
    TScheduleIncrementList list{nullptr};

    // Turns a name from the fixture into a call of the matching initialiser. A name that is not in
    // the map makes at() throw, so a misspelt fixture row fails instead of testing the list left
    // by the row before.
    void initialise(const std::string& name) {
        const std::map<std::string, std::function<void()>> initialisers{{"Bull", [&] { list.InitialiseForBull(); }},
                                                                        {"Steer", [&] { list.InitialiseForSteer(); }},
                                                                        {"Heifer", [&] { list.InitialiseForHeifer(); }},
                                                                        {"Cow", [&] { list.InitialiseForCow(); }},
                                                                        {"Hind", [&] { list.InitialiseForHind(); }},
                                                                        {"Stag", [&] { list.InitialiseForStag(); }},
                                                                        {"Lamb", [&] { list.InitialiseForLamb(); }},
                                                                        {"Sheep", [&] { list.InitialiseForSheep(); }}};
        initialisers.at(name)();
    }
};

TEST_F(ScheduleIncrementTest, NewListHasOneBandFromZero) {
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetIncrement(0)->MinCwt(), 0.0f);
    EXPECT_EQ(list.GetIncrement(0)->Increment(), 0.0f);
    // The first band shows no lower limit and the last no upper one. A sole band is both, which
    // leaves just the dash.
    EXPECT_EQ(list.GetIncrement(0)->RangeLabel(), " - ");
}

TEST_F(ScheduleIncrementTest, BuiltInTablesMatchEveryCell) {
    for (const FixtureRow& row : readFixture("schedule-increments.txt")) {
        SCOPED_TRACE(row.at(0));
        initialise(row.at(0));
        const std::vector<std::string> bands = splitCells(row.at(1), ',');
        // Stops on a wrong count, since the loop below fetches each band by its fixture position.
        ASSERT_EQ(list.Count(), static_cast<int>(bands.size()));
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const std::vector<std::string> cells = splitCells(bands[i], ':');
            // An exact comparison, so the built-in numbers and the parsed cells must be the same
            // float.
            EXPECT_EQ(list.GetIncrement(static_cast<int>(i))->MinCwt(), toFloat(cells.at(0)));
            EXPECT_EQ(list.GetIncrement(static_cast<int>(i))->Increment(), toFloat(cells.at(1)));
        }
    }
}

TEST_F(ScheduleIncrementTest, FindByCwtTakesTheLastBandAtOrBelow) {
    list.InitialiseForBull();
    EXPECT_EQ(list.FindByCwt(1000.0f)->MinCwt(), 545.0f);
    // A band includes its own minimum: 195 belongs to the band from 195, while 194.9 still falls
    // in the one from 0. A weight below the first band finds none, so callers have to expect null.
    EXPECT_EQ(list.FindByCwt(195.0f)->MinCwt(), 195.0f);
    EXPECT_EQ(list.FindByCwt(194.9f)->MinCwt(), 0.0f);
    EXPECT_EQ(list.FindByCwt(-1.0f), nullptr);
}

TEST_F(ScheduleIncrementTest, CaptionsOfBands) {
    list.InitialiseForBull();
    EXPECT_EQ(list.GetIncrement(0)->RangeLabel(), " - 195");
    EXPECT_EQ(list.GetIncrement(9)->RangeLabel(), "545 - ");
    EXPECT_EQ(list.GetIncrement(1)->RangeLabel(), "195 - 220");
    EXPECT_EQ(list.GetIncrement(0)->MinCwtAsString(), "<");
    EXPECT_EQ(list.GetIncrement(9)->MaxCwtAsString(), ">");
    EXPECT_EQ(list.GetIncrement(1)->MinCwtAsString(), "195");
    EXPECT_EQ(list.GetIncrement(1)->MaxCwtAsString(), "220");
    // The last band has no upper limit and reports 0 for it, so 0 here must not be used as a
    // weight.
    EXPECT_EQ(list.GetIncrement(9)->MaxCwt(), 0.0f);
    // The format is set on the list, yet it changes the text that its bands give.
    list.SetLwtFormat("0.0");
    EXPECT_EQ(list.GetIncrement(1)->MinCwtAsString(), "195.0");
}

TEST_F(ScheduleIncrementTest, BandsStayInOrder) {
    list.InitialiseForCow();  // 0, 145, 170, 195, 220
    // Raising band 1 to 180 overtakes band 2 at 170, which is pushed to 181, one above. Band 3 at
    // 195 is already higher and stays.
    list.GetIncrement(1)->SetMinCwt(180.0f);
    EXPECT_EQ(list.GetIncrement(1)->MinCwt(), 180.0f);
    EXPECT_EQ(list.GetIncrement(2)->MinCwt(), 181.0f);
    EXPECT_EQ(list.GetIncrement(3)->MinCwt(), 195.0f);
    // A minimum at or below the previous band's is lifted to one above it: 0.5 becomes 181 + 1 =
    // 182. In the same way, -4 on band 2 becomes 180 + 1 = 181.
    list.GetIncrement(3)->SetMinCwt(0.5f);
    EXPECT_EQ(list.GetIncrement(3)->MinCwt(), 182.0f);
    list.GetIncrement(2)->SetMinCwt(-4.0f);
    EXPECT_EQ(list.GetIncrement(2)->MinCwt(), 181.0f);
}

TEST_F(ScheduleIncrementTest, GridEditsDeleteAppendAndSet) {
    list.InitialiseForHeifer();  // 5 bands
    // A minimum of zero deletes the band, and the later ones move down a position, so 220 is now
    // found at index 1.
    list.SetMinCwt(1, 0.0f);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.GetIncrement(1)->MinCwt(), 220.0f);
    // Index 4 equals the count at this point, which appends a band. An index inside the list
    // changes that band.
    list.SetMinCwt(4, 300.0f);
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(list.GetIncrement(4)->MinCwt(), 300.0f);
    list.SetMinCwt(2, 250.0f);
    EXPECT_EQ(list.GetIncrement(2)->MinCwt(), 250.0f);
    // Position 7 lies past the append position, so neither the weight nor the zero has an effect.
    // SetIncrement() on position 9 is ignored likewise.
    list.SetMinCwt(7, 400.0f);
    list.SetMinCwt(7, 0.0f);
    EXPECT_EQ(list.Count(), 5);
    list.SetIncrement(0, 0.25f);
    list.SetIncrement(9, 1.0f);
    EXPECT_EQ(list.GetIncrement(0)->Increment(), 0.25f);
    list.Scale(2.0f);
    EXPECT_EQ(list.GetIncrement(0)->Increment(), 0.5f);
}

TEST_F(ScheduleIncrementTest, LegacyFormIsCountThenIncrementAndWeight) {
    list.InitialiseForLamb();
    MemoryStream s;
    list.WriteStream(s);
    // Count, then per band a money value (currency byte and single) and a single.
    EXPECT_EQ(s.Size(), 4u + 5u * (5u + 4u));
    s.Seek(0);
    TScheduleIncrementList copy(nullptr);
    copy.ReadStream(s);
    ASSERT_EQ(copy.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(copy.GetIncrement(i)->MinCwt(), list.GetIncrement(i)->MinCwt());
        EXPECT_EQ(copy.GetIncrement(i)->Increment(), list.GetIncrement(i)->Increment());
    }
    MemoryStream tagged;
    list.WriteStream2(tagged);
    tagged.Seek(0);
    TScheduleIncrementList copy2(nullptr);
    copy2.ReadStream2(tagged);
    ASSERT_EQ(copy2.Count(), 5);
    // Increments may be negative: the last lamb band takes 1.6 off.
    EXPECT_EQ(copy2.GetIncrement(4)->Increment(), -1.6f);
}

}  // namespace
}  // namespace verdane::test
