/*
 * Checks the feeding lines of a mob's half-month rations: how an entered value and its rule turn
 * into amounts per head, per day and as a share of demand, and how whole rations are merged,
 * scaled, typed as text, stored and converted. The tests mostly work on one June ration, add lines
 * to it through a helper and compare the answers with arithmetic on 120 head. Unit sizes are
 * chosen test by test, because they decide whether the cap at the demand bites. The last test goes
 * through the whole farm, from rations to the supplement that takes over their feeding.
 */
#include "dairy/Ration.h"

#include "Common/FileVersion.h"
#include "SupplementTestSupport.h"
#include "dairy/RationItem.h"
#include "farm/Warnings.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The first June ration of a mob of 120 dry head.
class RationTest : public SupplementFixture {
protected:
    RationTest() {
        fillThirds(120);
        meal = &addFeed("Meal", TFeedClass::fcBought);
        hay = &addFeed("Hay");
    }
    // Rations are numbered by half-months from 1, so 11 is the first half of June: (11 + 1) / 2 =
    // 6.
    TRation& june() { return m_mob->Ration(11); }
    TRationItem& line(TFeed& feed, TRationRule rule, float value) {
        auto& added = *static_cast<TRationItem*>(june().AddItem());
        // The feed goes first: changing it resets the line's value to zero, so a value set earlier
        // would be lost.
        added.SetFeed(&feed);
        added.SetRule(rule);
        added.SetValue(value);
        return added;
    }
    // The June demand a head a day as standard DM.
    float demand() {
        return list().GetMonthByCode(June, 0)->GetAvgDailyDMPerHead(TEnergyFactor::efTotal);
    }

    TFeed* meal = nullptr;
    TFeed* hay = nullptr;
};

TEST(RationRegistry, TheRationItemsChildrenKeepTheirOrderAndIDs) {
    ScratchSettings settings;
    const char* names[] = {"Name", "Amount", "Rule", "Feed"};
    // Each ID equals its row, so a child moved or inserted in the middle shifts the ones after it
    // and fails here.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TRationItem::Children().Row(i).Name, names[i]);
        EXPECT_EQ(TRationItem::Children().Row(i).ID, i);
    }
}

TEST_F(RationTest, HalfMonthsBelongToTheirCalendarMonths) {
    const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {11, 6}, {23, 12}, {24, 12}};
    for (const auto& [half, month] : cases) {
        SCOPED_TRACE(half);
        EXPECT_EQ(m_mob->Ration(half).CalHm(), half);
        EXPECT_EQ(m_mob->Ration(half).CalMonth(), month);
        EXPECT_EQ(m_mob->Ration(half).Mob(), m_mob);
    }
}

TEST_F(RationTest, APerHeadAmountIsCappedAtTheWholeDemand) {
    ASSERT_GT(demand(), 0.0f);
    // One and a half units now hold a head's whole daily demand. The 2 units entered would be 133
    // percent of it, so only 1.5 are fed, which makes 180 for the mob.
    meal->SetUnitSize(demand() / 1.5f);
    TRationItem& fed = line(*meal, TRationRule::rrDailyPerHead, 2);
    EXPECT_FLOAT_EQ(fed.AmountPerHead(), 1.5f);
    EXPECT_FLOAT_EQ(fed.AmountTotal(), 120 * 1.5f);
    EXPECT_FLOAT_EQ(fed.AmountPercent(), 100);
}

TEST_F(RationTest, ADailyTotalIsSharedByTheMonthsHeadCount) {
    // With so small a unit the cap plays no part, and 60 a day over 120 head gives 0.5 each.
    meal->SetUnitSize(0.001f);
    TRationItem& fed = line(*meal, TRationRule::rrDailyTotal, 60);
    EXPECT_FLOAT_EQ(fed.AmountPerHead(), 0.5f);
    EXPECT_FLOAT_EQ(fed.AmountTotal(), 60);
    EXPECT_FLOAT_EQ(june().GetAmountPerHead(meal), 0.5f);
    EXPECT_EQ(june().GetAmountPerHead(hay), 0.0f);
    EXPECT_FLOAT_EQ(fed.GetAmountDMPerHead(June), 0.5f * 0.001f);
    // The ration's cost is per head: half a unit at 4 makes 2, not the 240 of the whole mob.
    meal->SetCashPriceAvg(4);
    EXPECT_FLOAT_EQ(june().Cost(), 0.5f * 4);
}

TEST_F(RationTest, SettersEndAsDailyTotals) {
    meal->SetUnitSize(demand() / 1.5f);
    TRationItem& percent = line(*meal, TRationRule::rrDailyPerHead, 0);
    // 150 percent would be 2.25 units a head. The cap holds it at 1.5, and the line then stores
    // the mob's 180 instead of the percentage.
    percent.SetAmountPercent(150);
    EXPECT_EQ(percent.Rule(), TRationRule::rrDailyTotal);
    EXPECT_FLOAT_EQ(percent.Value(), 120 * 1.5f);

    TRationItem& perHead = line(*hay, TRationRule::rrDailyPerHead, 0);
    hay->SetUnitSize(0.001f);
    perHead.SetAmountPerHead(0.25f);
    EXPECT_EQ(perHead.Rule(), TRationRule::rrDailyTotal);
    EXPECT_FLOAT_EQ(perHead.Value(), 120 * 0.25f);

    // A negative value is ignored and the 30 stays, while giving the line another feed clears it
    // to zero.
    perHead.SetValue(-1);
    EXPECT_FLOAT_EQ(perHead.Value(), 120 * 0.25f);
    perHead.SetFeed(meal);
    EXPECT_EQ(perHead.Value(), 0.0f);
}

TEST_F(RationTest, MergingAddsLaterLinesOfAFeedToItsFirstAndDropsEmptyLines) {
    line(*meal, TRationRule::rrDailyTotal, 10);
    // The empty hay line stands between the two meal lines, so the merge has to match feeds across
    // it and not just between neighbours.
    line(*hay, TRationRule::rrDailyTotal, 0);
    line(*meal, TRationRule::rrDailyTotal, 5);
    june().MergeMultipleEntries();
    ASSERT_EQ(june().Count(), 1);
    EXPECT_EQ(june().GetRationItem(0)->Feed(), meal);
    EXPECT_EQ(june().GetRationItem(0)->Value(), 15.0f);
    EXPECT_TRUE(june().GetFeedInUse(meal));
    EXPECT_FALSE(june().GetFeedInUse(hay));
}

TEST_F(RationTest, ScalingSetsTheRationsStandardDryMatter) {
    meal->SetUnitSize(0.01f);
    hay->SetUnitSize(0.02f);
    line(*meal, TRationRule::rrDailyTotal, 60);
    line(*hay, TRationRule::rrDailyPerHead, 1);
    const float old = june().AsStdDM();
    ASSERT_GT(old, 0.0f);
    // A negative target changes nothing, not even the rules of the lines.
    june().ScaleRations(-3);
    EXPECT_FLOAT_EQ(june().AsStdDM(), old);
    EXPECT_EQ(june().GetRationItem(0)->Rule(), TRationRule::rrDailyTotal);

    // Each line grows by the same factor: meal from 60 / 120 = 0.5 to 1 a head, hay from 1 to 2.
    // The results are stored per head, so the meal line loses its daily total rule.
    june().ScaleRations(2 * old);
    EXPECT_FLOAT_EQ(june().AsStdDM(), 2 * old);
    EXPECT_FLOAT_EQ(june().GetAmountPerHead(meal), 1);
    EXPECT_FLOAT_EQ(june().GetAmountPerHead(hay), 2);
    for (int i = 0; i < june().Count(); ++i)
        EXPECT_EQ(june().GetRationItem(i)->Rule(), TRationRule::rrDailyPerHead);

    june().ScaleRations(0);
    EXPECT_EQ(june().Count(), 0);
}

TEST_F(RationTest, AnEmptyRationScalesWithItsDefaultFeed) {
    june().SetDefaultFeed(m_farm.Feeds().IndexOf(hay));
    june().SetStdDMFeed(m_farm.Feeds().IndexOf(meal), 0.5f);
    EXPECT_FLOAT_EQ(june().GetStdDMFeed(m_farm.Feeds().IndexOf(meal)), 0.5f);
    june().ScaleRations(0);
    // The blanks around the number are trimmed, and the line that carries the amount is made from
    // the default feed, hay.
    june().SetAsString(" 1.5 ");
    ASSERT_EQ(june().Count(), 1);
    EXPECT_EQ(june().GetRationItem(0)->Feed(), hay);
    EXPECT_EQ(june().AsString(), "1.5");

    std::vector<std::string> warnings;
    WarningHandler catcher([&warnings](const std::string& text) { warnings.push_back(text); });
    june().ScaleRations(0);
    // With a mean ME of zero the hay yields no standard dry matter to scale by, so a target of 3
    // adds no line and gives one warning.
    hay->ME2().SetMean(0);
    june().ScaleRations(3);
    EXPECT_EQ(june().Count(), 0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Definition of Hay is incomplete. Please check the Feeds Database.");
}

TEST_F(RationTest, TheTextFormReadsTheFormatSettings) {
    EXPECT_EQ(june().AsString(), "");
    line(*meal, TRationRule::rrDailyPerHead, 1);
    // Blank text empties the ration, whereas text that is not a number throws.
    june().SetAsString("   ");
    EXPECT_EQ(june().Count(), 0);
    EXPECT_THROW(june().SetAsString("lots"), ConvertError);
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    FormatSettingsGuard guard(comma);
    june().SetDefaultFeed(m_farm.Feeds().IndexOf(meal));
    june().SetAsString("1,5");
    EXPECT_EQ(june().AsString(), "1,5");
}

TEST_F(RationTest, LegacyLinesBefore5556ArePerHead) {
    struct Row {
        std::int16_t version;
        TRationRule rule;
    };
    for (const Row& row :
         {Row{5500, TRationRule::rrDailyPerHead}, Row{5556, TRationRule::rrPercentOfDemand}}) {
        SCOPED_TRACE(row.version);
        MemoryStream s;
        s.WriteInt32(m_farm.Feeds().IndexOf(hay));
        // The rule byte is present only after version 5555: a line has 4 + 4 bytes before and 4 +
        // 1 + 4 after. Expecting it in an older line would eat the first byte of the value.
        if (row.version > 5555) s.WriteUInt8(2);
        s.WriteSingle(7);
        s.Seek(0);
        TRationItem& read = *static_cast<TRationItem*>(june().AddItem());
        ReadingFileScope scope;
        // The version must be set before the read, which picks the layout by it.
        scope.SetVersion(row.version);
        read.ReadStream(s);
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(read.Feed(), hay);
        EXPECT_EQ(read.Rule(), row.rule);
        EXPECT_EQ(read.Value(), 7.0f);
    }
    MemoryStream written;
    june().GetRationItem(1)->WriteStream(written);
    EXPECT_EQ(written.Size(), 9u);
    MemoryStream outside;
    // Index 99 lies outside the feed list. The line is still read but has no feed, and its amount
    // and cost must answer zero without one.
    outside.WriteInt32(99);
    outside.WriteUInt8(0);
    outside.WriteSingle(1);
    outside.Seek(0);
    TRationItem& none = *static_cast<TRationItem*>(june().AddItem());
    none.ReadStream(outside);
    EXPECT_EQ(none.Feed(), nullptr);
    EXPECT_EQ(none.AmountPerHead(), 0.0f);
    EXPECT_EQ(none.Cost(), 0.0f);
}

TEST_F(RationTest, TaggedAndJSONLinesRebindTheirFeed) {
    TRationItem& fed = line(*hay, TRationRule::rrPercentOfDemand, 30);
    MemoryStream tagged;
    fed.WriteStream2(tagged);
    tagged.Seek(0);
    TRationItem& copy = *static_cast<TRationItem*>(june().AddItem());
    copy.ReadStream2(tagged);
    // Compared by address: the copy must point at the farm's own feed, not at another of the same
    // name.
    EXPECT_EQ(copy.Feed(), hay);
    EXPECT_EQ(copy.Rule(), TRationRule::rrPercentOfDemand);
    EXPECT_EQ(copy.Value(), 30.0f);
    const std::string json = fed.ToJSON();
    MemoryStream jsonStream{std::string_view(json)};
    TRationItem& fromJSON = *static_cast<TRationItem*>(june().AddItem());
    fromJSON.ReadJSON(jsonStream);
    EXPECT_EQ(fromJSON.Feed(), hay);
    EXPECT_EQ(fromJSON.ToJSON(), json);
}

// Rations of older files become supplement feeding: per head × the month's head count × days.
TEST_F(RationTest, OldRationsBecomeSupplementFeedingWhateverTheOrderOfTheMobs) {
    meal->SetUnitSize(0.001f);
    auto* other = static_cast<TDairy*>(m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
    other->SetMixedAge(false);
    m_mob->Ration(11).SetAmountTotal(meal, 60);
    TRationItem& perHead = *m_mob->Ration(12).FindOrCreateByFeed(meal);
    perHead.SetRule(TRationRule::rrDailyPerHead);
    perHead.SetValue(1);
    other->Ration(11).SetAmountTotal(meal, 30);
    // Each conversion starts from an empty supplement list, so the second result cannot contain
    // the first. The -1 tells a missing supplement from one that fed nothing.
    const auto converted = [this] {
        supps().ClearWithoutUndo();
        ConvertOldRations(m_farm);
        TSupplement* supplement = supps().FindByFeed(*meal);
        return supplement ? supplement->GetFedOut(June, 0, TFedTo::ftTotal, false) : -1.0f;
    };
    const float first = converted();
    // June has two halves of 15 days: 0.5 × 120 × 15 = 900 and 1 × 120 × 15 = 1800, together 2700.
    // The other mob's 30 adds nothing.
    EXPECT_FLOAT_EQ(first, 0.5f * 120 * 15 + 1 * 120 * 15);
    EXPECT_EQ(perHead.Rule(), TRationRule::rrDailyTotal);
    EXPECT_FLOAT_EQ(perHead.Value(), 120);
    // The other mob now comes first. The per-head line has meanwhile become a daily total of 120,
    // so this pass starts from changed rules and must still reach 2700.
    m_enterprise->Mobs().Reposition(1, 0);
    EXPECT_FLOAT_EQ(converted(), first);
}

}  // namespace
}  // namespace verdane::test
