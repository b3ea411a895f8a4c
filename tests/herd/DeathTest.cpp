/*
 * Exercises deaths, weighings and condition scores as events of one mob, both freshly added and
 * read back from streams. Bodies in older layouts are written by hand after a shared event head,
 * then read under a scope that sets the file version. Current layouts are written by the events
 * themselves and read the same way. A separate group of checks compares dotted program versions,
 * the comparison that decides whether a stored rule type is kept.
 */
#include "herd/Death.h"

#include "Common/FileVersion.h"
#include "EventTestSupport.h"
#include "MobTestSupport.h"
#include "herd/BCS.h"
#include "herd/Weight.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class DeathTest : public MobFixture {
protected:
    // The cast is unchecked, so T has to be the class that the event list creates for kind. The
    // list holds the event and callers get a reference to it.
    template <class T>
    T& add(TMobEventType kind) {
        auto& event = static_cast<T&>(*events().AddEventByType(kind));
        event.SetEventDate(date(2020, 9, 1));
        return event;
    }
    // Rewinds the stream first, so a test can pass one it has just finished writing. The version
    // scope is set before ReadStream and lasts until the return. No bytes may remain, which proves
    // that the reader consumed exactly the layout of version v.
    template <class T>
    T& read(TMobEventType kind, MemoryStream& s, std::int16_t v) {
        s.Seek(0);
        T& event = add<T>(kind);
        ReadingFileScope scope;
        scope.SetVersion(v);
        event.ReadStream(s);
        EXPECT_EQ(s.Remaining(), 0u);
        return event;
    }
};

TEST_F(DeathTest, ANewDeathIsARandomDisposalOfItsOwnKind) {
    TDeath& death = add<TDeath>(TMobEventType::etDeath);
    EXPECT_EQ(death.RuleType(), TSaleRuleType::rtRandom);
    EXPECT_EQ(death.Sell().Verb(), TSaleVerb::svNumber);
    EXPECT_TRUE(death.SellDry());
    EXPECT_EQ(death.Caption(), "Died 0");
    // The died count feeds the captions, while Any() goes by the Sell() number: with 4 died it is
    // still false, and it turns true once that number is 2.
    death.SetDied(4);
    EXPECT_EQ(death.ShortCaption(), "Died 4");
    EXPECT_EQ(death.Description(), "Deaths");
    EXPECT_EQ(death.SortOrder(), 10);
    EXPECT_FALSE(death.Any());  // a number of 0 takes nothing
    death.Sell().SetNumber(2);
    EXPECT_TRUE(death.Any());
}

TEST_F(DeathTest, ADeathBefore6318IsACountSoldAtRandomNotDry) {
    MemoryStream s;
    writeEventHead(s, 6300, date(2020, 9, 1));
    // After the head, the body at 6300 is a single count. The reader has to supply the rest, and
    // it must turn SellDry off, since a new death starts with it on.
    s.WriteInt32(5);
    TDeath& death = read<TDeath>(TMobEventType::etDeath, s, 6300);
    EXPECT_EQ(death.Sell().Verb(), TSaleVerb::svNumber);
    EXPECT_EQ(death.Sell().Number(), 5);
    EXPECT_EQ(death.RuleType(), TSaleRuleType::rtRandom);
    EXPECT_FALSE(death.SellDry());
    EXPECT_EQ(death.EventDate(), date(2020, 9, 1));
}

// From 6362 the rule type is kept unless the file was saved by a program before 6.3.62.6, the
// versions compared as numbers.
TEST_F(DeathTest, TheRuleTypeIsKeptByTheSavingProgramsVersion) {
    const struct {
        std::int16_t v;
        const char* savedBy;
        TSaleRuleType type;
    } rows[] = {
        {6361, "6.3.62.6", TSaleRuleType::rtRandom},  {6365, "6.3.61.9", TSaleRuleType::rtRandom},
        {6365, "6.3.62.6", TSaleRuleType::rtAboveWt}, {6365, "6.3.62.10", TSaleRuleType::rtAboveWt},
        {6365, "6.3.62.5", TSaleRuleType::rtRandom},  {6365, "6.10.0.0", TSaleRuleType::rtAboveWt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.savedBy) + " " + std::to_string(row.v));
        // The saving program is a property of the farm and not part of the event's bytes, so it
        // must be set before the read that consults it.
        m_farm.SetSavedBy(row.savedBy);
        MemoryStream s;
        writeEventHead(s, row.v, date(2020, 9, 1));
        writeDisposalPart(s, row.v, 0, 3, 1);
        EXPECT_EQ(read<TDeath>(TMobEventType::etDeath, s, row.v).RuleType(), row.type);
    }
}

TEST(DottedVersions, CompareByNumberNotByText) {
    EXPECT_LT(CompareDottedVersions("6.3.62.6", "6.3.62.10"), 0);
    EXPECT_GT(CompareDottedVersions("6.3.62.6", "6.3.61.9"), 0);
    EXPECT_EQ(CompareDottedVersions("6.3.62.6", "6.3.62.6"), 0);
    // A missing part counts as 0, so three parts can equal four.
    EXPECT_EQ(CompareDottedVersions("6.3.62", "6.3.62.0"), 0);
    EXPECT_LT(CompareDottedVersions("", "6.3.62.6"), 0);
}

TEST_F(DeathTest, AWeighingIsWithinSevenPercentOfTheModel) {
    // The sign of the delta is ignored: 30 on 500 is 6 percent and passes either way, 40 is 8
    // percent and fails. A recorded weight of 0 is not within the limit even when the delta is 0.
    const struct {
        float recorded;
        float delta;
        bool within;
    } rows[] = {{500, 30, true}, {500, -30, true}, {500, 40, false}, {0, 0, false}};
    TWeight& weight = add<TWeight>(TMobEventType::etWeight);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.delta);
        weight.SetLiveWeight(row.recorded);
        weight.SetDelta(row.delta);
        EXPECT_EQ(weight.WithinCooey(), row.within);
    }
    EXPECT_EQ(weight.Caption(), "Weigh");
    EXPECT_EQ(weight.Description(), "Weighing");
    EXPECT_TRUE(weight.Any());
}

TEST_F(DeathTest, WeighingAndScoringLegacyBodies) {
    MemoryStream old;
    writeEventHead(old, 6212, date(2020, 9, 1));
    // At 6212 the weight is the whole body, so the estimate flag must come out false without being
    // read.
    old.WriteSingle(480);
    TWeight& weight = read<TWeight>(TMobEventType::etWeight, old, 6212);
    EXPECT_EQ(weight.LiveWeight(), 480.0f);
    EXPECT_FALSE(weight.Estimate());

    weight.SetEstimate(true);
    weight.SetNumberWeighed(12);
    MemoryStream current;
    // WriteStream writes its own head, so no writeEventHead is needed here. The flag and the count
    // missing from the old layout must now survive beside the 480.
    weight.WriteStream(current);
    TWeight& back = read<TWeight>(TMobEventType::etWeight, current, CurrentFileVersion);
    EXPECT_TRUE(back.Estimate());
    EXPECT_EQ(back.NumberWeighed(), 12);
    EXPECT_EQ(back.LiveWeight(), 480.0f);

    TBCS& score = add<TBCS>(TMobEventType::etBCS);
    EXPECT_TRUE(score.ResetBCS());
    EXPECT_EQ(score.Caption(), "BCS");
    EXPECT_EQ(score.SortOrder(), 51);
    // ResetBCS is left at its starting value of true, so the copy checks that it is stored along
    // with the three values set here.
    score.SetBCS(4.5f);
    score.SetAppliesTo(2);
    score.SetNumberScored(30);
    MemoryStream s;
    score.WriteStream(s);
    TBCS& copy = read<TBCS>(TMobEventType::etBCS, s, CurrentFileVersion);
    EXPECT_EQ(copy.BCS(), 4.5f);
    EXPECT_EQ(copy.AppliesTo(), 2);
    EXPECT_EQ(copy.NumberScored(), 30);
    EXPECT_TRUE(copy.ResetBCS());
}

}  // namespace
}  // namespace verdane::test
