/*
 * Builds dairy mobs byte by byte in the layouts of older file versions and checks what the readers
 * make of them. A small struct holds the few values that differ from a plain mob, the write
 * functions turn it into a stream whose fields come and go with the version number, and the
 * fixture reads that stream into a new mob under the same version. The streams carry no field
 * names, so one value too many or too few shifts everything after it; most tests therefore also
 * check that no bytes are left. The later tests cover the current layout, calving records, streams
 * cut short, retired calf lists and the farm-wide conversion of old gains.
 */
#include "Common/FileVersion.h"
#include "Common/UndoDaily.h"
#include "Common/UndoHistogram.h"
#include "MobTestSupport.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/Ration.h"
#include "dairy/RationItem.h"
#include "farm/AutoBackup.h"
#include "finance/ContractPointer.h"
#include "herd/AutoDryOff.h"
#include "herd/CalvingIn.h"
#include "herd/CalvingOut.h"
#include "herd/DairyMating.h"
#include "herd/DestMobList.h"
#include "herd/Mob.h"
#include "herd/MobCluster.h"
#include "herd/MobPeriod.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobSubPeriod.h"
#include "herd/Purchase.h"
#include "herd/Sale.h"
#include "herd/SaleRule.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/BreedObject.h"
#include "stock/BreedingValue.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace verdane::test {
namespace {

// What a hand-built legacy mob holds beyond the defaults.
struct LegacyMob {
    // The default lies inside the ranges that carry the ownership code (6300 to 6508) and the
    // monthly target (6346 to 6510), so tests of those two need not set a version.
    std::int16_t version = 6400;
    TBreedType dam = TBreedType::brFriesian1;
    TBreedType sire = TBreedType::brFriesian1;
    std::array<float, 12> gains{};  // planned gains by calendar month, for files before 6136
    std::uint8_t ownershipCode = 0;
    std::int32_t deathPercent = 0;
    float monthlyTarget = 0;  // the TAD target of July 2020 in files of 6346 to 6510
    // One supplement line of the diet fed the farm's feed at this index, dry and lactating kg DM
    // removed per head per day in July 2020; none when the index is negative.
    std::int32_t dietFeed = -1;
    float dietDry = 0;
    float dietLact = 0;
    // Lines of the first July ration (half-month 13) of files before 6122: the feed at this
    // index 10, feed 0 nothing, the feed again 5, per head; none when the index is negative.
    std::int32_t rationFeed = -1;
    // Files before 5560: the old sale record of half-month 3 sells this many above weight to
    // works, the old purchase record of half-month 4 buys this many head in one 10 kg bin at
    // 300-310 kg; before 5561 the old opening record holds this many head at 200-210 kg.
    float oldSaleAbove = 0;
    float oldPurchaseHead = 0;
    float oldInitialHead = 0;
};

// An old half-monthly sale record selling `above` head above weight to works.
void writeOldSale(MemoryStream& s, std::int16_t v, float above) {
    // Up to 5170 a record has four rules and two closing bytes, 22 bytes in all; later it has five
    // rules and three closing bytes, 28 in all.
    const int rules = v > 5170 ? 5 : 4;
    for (int k = 0; k < rules; ++k) {
        // Only the first rule is switched on, and only for a positive number; the others are still
        // written as zeros because the record has a fixed length.
        s.WriteUInt8(k == 0 && above > 0 ? 1 : 0);
        s.WriteSingle(k == 0 ? above : 0);
    }
    s.WriteUInt8(1);
    s.WriteUInt8(0);
    if (v > 5170) s.WriteUInt8(0);
}

// An old purchase record of `head` head in the bin of that index (width 10 kg).
void writeOldPurchase(MemoryStream& s, std::int16_t v, float head, std::int32_t bin) {
    TUndoHist hist(nullptr);
    // At 10 kg a bin, bin 20 covers 200 to 210 kg and bin 30 covers 300 to 310 kg, so the tests
    // expect mean weights of 205 and 305.
    hist.SetUnitsPerBin(10);
    // With no head the histogram stays empty but is still written, since the layout has a record
    // in this place either way.
    if (head > 0) hist.SetData(bin, head);
    hist.WriteStream(s);
    if (v > 5170) s.WriteUInt8(0);
}

// The old copies of one diet line and its view, as version v lays them out.
void writeLegacyDietLine(MemoryStream& s, std::int16_t v, float dry, float lact) {
    // A monthly series of July 2020 alone; items carry a sub-code from 6339.
    const auto writeJuly = [&](float x) {
        // A zero amount becomes an empty series, just the count 0. An amount of 2 takes 12 bytes
        // before 6339 (count, month, value) and 16 from then on, with the sub-code.
        s.WriteInt32(x != 0 ? 1 : 0);
        if (x == 0) return;
        s.WriteInt32(202007);
        if (v >= 6339) s.WriteInt32(0);
        s.WriteSingle(x);
    };
    writeJuly(dry);
    // Up to 6323 there is one series per line, so dietLact never reaches the stream and the reader
    // has to use the dry amount for lactating cows too.
    if (v > 6323) writeJuly(lact);
    if (v > 6339) {
        s.WriteUInt8(1);
        s.WriteInt32(0);
    }
}

// A dairy intake's legacy body as version v lays it out.
void writeLegacyIntake(MemoryStream& s, const LegacyMob& mob) {
    const std::int16_t v = mob.version;
    // An empty line comes ahead of the count and is not included in it; the count that follows is
    // for the lines tied to a feed.
    writeLegacyDietLine(s, v, 0, 0);
    s.WriteInt32(mob.dietFeed < 0 ? 0 : 1);
    if (mob.dietFeed >= 0) {
        // The feed is stored as its index in the farm's feed list, so a test must add the feed to
        // the farm before it builds and reads the stream.
        s.WriteInt32(mob.dietFeed);
        writeLegacyDietLine(s, v, mob.dietDry, mob.dietLact);
    }
    if (v > 6321) s.WriteUInt8(1);
    // This 8 is the calving month the diet test expects back from 6330 on; a 6320 file has no such
    // field and is expected to give 0.
    if (v > 6329) s.WriteInt32(8);
    if (v > 6339) s.WriteInt32(30);
    // The diet test expects files with this zero byte to report an intake that has not been
    // edited, and the older ones without it (6320 to 6345 there) to report an edited one.
    if (v >= 6352) s.WriteUInt8(0);
    if (v > 6401) TDailySingle(nullptr).WriteStream(s);
}

// The body of an acquisition as version v lays it out.
void writeAcquisition(MemoryStream& s, std::int16_t v, double when, std::int32_t number) {
    if (v > 6302) s.WriteInt32(0);
    s.WriteInt32(0);
    // Up to 6117 the record has no full date, only the two bytes 1 and 6, and the argument when is
    // ignored. The 6110 case still expects 1 June 2020, so the year cannot come from this record.
    if (v > 6117) {
        s.WriteDouble(when);
    } else {
        s.WriteUInt8(1);
        s.WriteUInt8(6);
    }
    s.WriteUInt8(0);
    s.WriteInt32(0);
    if (v > 5602) s.WriteInt32(0);
    if (v < 6356) {
        s.WriteSingle(0);
    } else {
        s.WriteUInt8(0);
        if (v >= 6386) s.WriteUInt8(0);
        s.WriteSingle(0);
    }
    if (v > 6132) s.WriteUInt8(0);
    if (v > 5570) s.WriteSingle(0);
    // This becomes the head count of the mob's opening event; legacyDairy passes 120, which the
    // tests use to tell this record from the old opening histogram.
    s.WriteInt32(number);
    s.WriteUInt8(0);
    if (v > 6207) s.WriteUInt8(1);
    s.WriteSingle(0.1f);
    s.WriteSingle(420);
    if (v > 6315) {
        s.WriteSingle(5);
        s.WriteSingle(0.1f);
        // The enclosing condition leaves 6316 as the one version that takes the else branch.
        if (v > 6316) {
            s.WriteInt32(0);  // no matings
            s.WriteUInt8(0);
            if (v >= 6365)
                for (int k = 0; k < 2; ++k) {
                    s.WriteUInt8(0);
                    s.WriteInt32(0);
                }
            s.WriteInt32(0);
            s.WriteInt32(0);
        } else {
            for (int k = 0; k < 4; ++k) s.WriteInt32(0);
            s.WriteInt32(0);  // an unnamed birth spread without weeks
            s.WriteInt32(0);
            s.WriteDouble(0);
            s.WriteUInt8(0);
            s.WriteUInt8(0);
        }
    }
}

// A dairy mob's legacy body as version v lays it out, step by step of the reader.
MemoryStream legacyDairy(const LegacyMob& mob) {
    // Each condition below repeats a version limit of the reader. Keep the order of the writes as
    // well as the limits: a moved or missing field makes the reader take the next field's bytes
    // for this one.
    const std::int16_t v = mob.version;
    MemoryStream s;
    if (v > 6302) s.WriteInt32(0);
    // The names: one item, its sub-code only from 6339; before 6203 the name alone.
    if (v >= 6203) {
        s.WriteInt32(1);
        s.WriteInt32(202006);
        if (v >= 6339) s.WriteInt32(0);
    }
    // The name is a length followed by its characters, so the 4 must change together with the
    // text.
    s.WriteInt32(4);
    s.Write("Cows");
    s.WriteUInt8(static_cast<std::uint8_t>(mob.dam));
    s.WriteUInt8(static_cast<std::uint8_t>(mob.sire));
    if (v < 5560) {
        s.WriteInt32(0);
        s.WriteUInt8(0);
        s.WriteInt32(0);
    }
    s.WriteUInt8(static_cast<std::uint8_t>(TSexType::sxDairyHeifer));
    if (v >= 6132) {
        s.WriteUInt8(3);
        s.WriteUInt8(1);
    }
    // Half-months count from January, two to a month: half 3 is the first half of February and
    // half 4 the second. The mob opens in June 2020, so the tests expect these records in February
    // 2021.
    if (v < 5560)
        for (int half = 1; half <= 24; ++half) writeOldSale(s, v, half == 3 ? mob.oldSaleAbove : 0);
    if (v < 6136) {
        if (v >= 6120) {
            for (float gain : mob.gains) s.WriteSingle(gain);
        } else {
            // Before 6120 there are 24 values, and the month's gain is the one in its second half:
            // July is gains[6] at half 14. The odd halves hold -9 so that a reader taking the
            // wrong half gives an obviously wrong gain.
            for (int half = 1; half <= 24; ++half)
                s.WriteSingle(half % 2 == 0 ? mob.gains[half / 2 - 1] : -9.0f);
        }
    } else {
        TMonthlySingle(nullptr).WriteStream(s);
    }
    if (v >= 6213 && v <= 6299) {
        s.WriteUInt8(0);
        s.WriteSingle(0);
    }
    if (v >= 6128) s.WriteUInt8(1);  // capital value
    s.WriteUInt8(0);                 // not mixed-age
    if (v > 6308) s.WriteUInt8(0);
    if (v > 6309) s.WriteInt32(0);
    if (v < 6120) s.WriteInt32(0);
    s.WriteInt32(0);
    // Opening stock is written in exactly one of two places: here before 5561, or as an
    // acquisition with 120 head from 5561 on.
    if (v < 5561) writeOldPurchase(s, v, mob.oldInitialHead, 20);
    if (v < 6122)
        for (int half = 1; half <= 24; ++half) {
            // Every half-month needs its count, even when it is 0, because the reader can find the
            // next ration only by going through this one.
            if (half != 13 || mob.rationFeed < 0) {
                s.WriteInt32(0);
                continue;
            }
            const std::pair<std::int32_t, float> lines[] = {
                {mob.rationFeed, 10}, {0, 0}, {mob.rationFeed, 5}};
            s.WriteInt32(3);
            for (const auto& [feed, value] : lines) {
                s.WriteInt32(feed);
                // The ration test expects this byte back as the daily per head rule.
                s.WriteUInt8(1);
                s.WriteSingle(value);
            }
        }
    s.WriteInt32(30);  // start age
    if (v < 5560)
        for (int half = 1; half <= 24; ++half)
            writeOldPurchase(s, v, half == 4 ? mob.oldPurchaseHead : 0, 30);
    s.WriteUInt8(0);
    s.WriteInt32(0);
    // From 6109 on the percentage is left out of the stream, whatever deathPercent says.
    if (v < 6109) s.WriteInt32(mob.deathPercent);
    if (v < 6120)
        for (int k = 0; k < 24; ++k) s.WriteSingle(0);
    if (v >= 5121 && v <= 6111) s.WriteInt32(0);
    if (v > 5170) s.WriteSingle(1);
    if (v >= 5541 && v <= 5566) {
        s.WriteInt32(0);
        s.WriteInt32(0);
    }
    if (v > 5547) {
        s.WriteUInt8(static_cast<std::uint8_t>(TOpenState::osNone));
        s.WriteInt32(-1);
    }
    if (v > 5556) {
        s.WriteInt32(0);  // no events
        if (v > 5560) writeAcquisition(s, v, EncodeDate(2020, 6, 1), 120);
    }
    if (v > 6508) {
        s.WriteUInt8(0);
        s.WriteUInt8(0);
        s.WriteInt32(-1);
        s.WriteUInt8(0);
        s.WriteInt32(-1);
    }
    if (v >= 6300 && v <= 6508) {
        s.WriteUInt8(mob.ownershipCode);
        s.WriteInt32(-1);
    }
    if (v > 6305) {
        s.WriteUInt8(0);
        s.WriteInt32(0);
        s.WriteInt32(0);
    }
    if (v >= 6323 && v <= 6511)
        for (int k = 0; k < 3; ++k) s.WriteInt32(0);
    if (v > 6373) {
        // An included wedge mob whose groups hold no numbers and no records.
        s.WriteUInt8(1);
        // Two groups of four empty lists; the extra byte after each group exists only from 6378 to
        // 6402.
        for (int group = 0; group < 2; ++group) {
            for (int list = 0; list < 4; ++list) s.WriteInt32(0);
            if (v > 6377 && v < 6403) s.WriteUInt8(0);
        }
    }
    if (v > 6402) s.WriteUInt8(0);
    if (v > 6508) s.WriteUInt8(0);
    if (v > 6519) {
        s.WriteInt32(2);
        s.WriteInt32(8);
    }
    // The dairy mob's own steps.
    if (v > 6311) {
        // The five values differ so that a mix-up in their order would show: Fat is second, and a
        // test expects its base to be 2.
        for (int k = 0; k < 5; ++k) s.WriteSingle(static_cast<float>(k + 1));
        writeLegacyIntake(s, mob);
    }
    if (v > 6319) {
        s.WriteUInt8(1);
        s.WriteDouble(0);
        s.WriteDouble(0);
    }
    if (v > 6330) s.WriteUInt8(1);
    if (v > 6331) {
        s.WriteSingle(0);
        s.WriteUInt8(1);
        s.WriteInt32(0);
        if (v > 6362) s.WriteInt32(0);
    }
    if (v > 6345 && v <= 6510) {
        TMonthlySingle target(nullptr);
        // A target of 0 is left out altogether, so the series is empty rather than holding a zero
        // for July.
        if (mob.monthlyTarget != 0) target.SetByCode(202007, mob.monthlyTarget);
        target.WriteStream(s);
        for (int k = 0; k < (v > 6362 ? 3 : 2); ++k) TMonthlySingle(nullptr).WriteStream(s);
    }
    if (v > 6350) s.WriteInt32(0);
    if (v > 6362) s.WriteUInt8(static_cast<std::uint8_t>(TBreedType::brFriesian1));
    if (v > 6383) s.WriteSingle(0);
    if (v > 6500) s.WriteInt32(45);
    // Writing leaves the position at the end, so the stream is rewound for the caller to read from
    // its first byte.
    s.Seek(0);
    return s;
}

class MobLegacyTest : public MobFixture {
protected:
    // Each call adds another mob to the current enterprise, so two calls in one test give two
    // separate mobs. The list keeps the mob, which lets callers hold on to the reference; pointing
    // m_enterprise elsewhere redirects later calls.
    TDairy& read(const LegacyMob& mob) {
        MemoryStream s = legacyDairy(mob);
        TDairy& target =
            static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        // The version applies while the scope lives, so the scope must be open before ReadStream
        // runs and must use the version the stream was built for.
        ReadingFileScope scope;
        scope.SetVersion(mob.version);
        target.ReadStream(s);
        // Bytes left over mean that reader and writer disagree about the layout, even if the
        // values a test looks at happen to be right.
        EXPECT_EQ(s.Remaining(), 0u);
        return target;
    }

    // m_bodies must be declared before m_useBodies, because members are built in that order and
    // the override is built from it.
    EmptyLaterBodies m_bodies{{"FMatings", "FCalvingMobCowsNotUsed", "FCalvingMobFemaleNotUsed",
                               "FCalvingMobMaleNotUsed"}};
    LegacyBodiesOverride m_useBodies{m_bodies};
};

// Before 5531 the plan's enterprise list is one list of mobs, each after its species byte.
TEST_F(MobLegacyTest, AListBefore5531ReadsEachMobIntoTheEnterpriseOfItsSpecies) {
    // The species are interleaved on purpose: the first and third records must end up in one dairy
    // enterprise, in their order, and the second in a sheep enterprise of its own.
    const struct {
        TSpecies species;
        float head;
    } records[] = {{TSpecies::spDairy, 40}, {TSpecies::spSheep, 30}, {TSpecies::spDairy, 25}};
    MemoryStream s;
    s.WriteInt32(3);
    for (const auto& record : records) {
        LegacyMob mob;
        mob.version = 5530;
        mob.oldInitialHead = record.head;
        s.WriteUInt8(static_cast<std::uint8_t>(record.species));
        // The same writer serves the sheep record, since none of the dairy mob's own steps at the
        // end of the body applies at 5530.
        const MemoryStream body = legacyDairy(mob);
        // The body goes in without a length, so each mob's reader must stop exactly at its end for
        // the next species byte to be found.
        s.Write(body.Bytes().data(), body.Bytes().size());
    }
    s.Seek(0);
    TEnterpriseList& list = m_farm.Plan()->Enterprises();
    {
        ReadingFileScope scope;
        scope.SetVersion(5530);
        list.ReadStream(s);
    }
    EXPECT_EQ(s.Remaining(), 0u);
    ASSERT_EQ(list.Count(), 2);
    TEnterprise& dairy = *list.GetEnterprise(0);
    TEnterprise& sheep = *list.GetEnterprise(1);
    EXPECT_EQ(dairy.Name(), "Dairy");
    EXPECT_EQ(sheep.Name(), "Sheep");
    EXPECT_EQ(sheep.Species(), TSpecies::spSheep);
    ASSERT_EQ(dairy.Mobs().Count(), 2);
    ASSERT_EQ(sheep.Mobs().Count(), 1);
    EXPECT_EQ(dairy.Mobs().GetMob(0)->Events().Initial().Number(), 40);
    EXPECT_EQ(dairy.Mobs().GetMob(1)->Events().Initial().Number(), 25);
    EXPECT_EQ(sheep.Mobs().GetMob(0)->Events().Initial().Number(), 30);
    EXPECT_EQ(dairy.Mobs().GetMob(1)->Name(), "Cows");
}

TEST_F(MobLegacyTest, FilesBefore6122CarryHalfMonthRationsMergedByFeed) {
    auto& first = *static_cast<TFeed*>(m_farm.Feeds().AddItem());
    auto& meal = *static_cast<TFeed*>(m_farm.Feeds().AddItem());
    meal.SetName("Meal");
    LegacyMob mob;
    mob.version = 6121;
    // Another feed was added before this one, so the meal's index cannot be 0 and differs from
    // that of the zero line between its two amounts.
    mob.rationFeed = m_farm.Feeds().IndexOf(&meal);
    TDairy& old = read(mob);
    TRation& july = old.Ration(13);
    ASSERT_EQ(july.Count(), 1);
    EXPECT_EQ(july.GetRationItem(0)->Feed(), &meal);
    // The two lines for the meal, 10 and 5, add up to one item of 15, and the zero line leaves no
    // item behind.
    EXPECT_EQ(july.GetRationItem(0)->Value(), 15.0f);
    EXPECT_EQ(july.GetRationItem(0)->Rule(), TRationRule::rrDailyPerHead);
    EXPECT_FALSE(july.GetFeedInUse(&first));
    for (int half = 1; half <= 24; ++half) {
        EXPECT_EQ(old.Ration(half).CalHm(), half);
        if (half != 13) {
            EXPECT_EQ(old.Ration(half).Count(), 0) << half;
        }
    }
    // From 6122 the stream has no half-month rations, so the same rationFeed must now have no
    // effect.
    mob.version = 6122;
    TDairy& current = read(mob);
    EXPECT_EQ(current.Ration(13).Count(), 0);
}

TEST_F(MobLegacyTest, OldFilesCarryTwelveMonthlyGains) {
    // 6110 has 24 half-month gains, while 6120 and 6135 sit at the two ends of the range with
    // twelve monthly ones.
    for (std::int16_t v : {6110, 6120, 6135}) {
        SCOPED_TRACE(v);
        LegacyMob mob;
        mob.version = v;
        for (int month = 1; month <= 12; ++month)
            mob.gains[month - 1] = 0.1f * static_cast<float>(month);
        TDairy& dairy = read(mob);
        // Gains belong to calendar months, not to months of the run: 202007 takes gains[6], which
        // is 0.7, and 202101 takes gains[0], which is 0.1.
        EXPECT_FLOAT_EQ(dairy.GetBwg(202007), 0.7f);
        EXPECT_FLOAT_EQ(dairy.GetBwg(202101), 0.1f);
        EXPECT_FLOAT_EQ(dairy.GetBwg(202105), 0.5f);
        EXPECT_EQ(dairy.StartAge(), 30);
        EXPECT_EQ(dairy.Name(), "Cows");
        EXPECT_EQ(dairy.Events().Initial().Number(), 120);
        EXPECT_EQ(dairy.Events().Initial().EventDate(), date(2020, 6, 1));
        // Before 6120 the mob is marked as having gains that include the conceptus, a mark that
        // stays until the farm conversion has adjusted them.
        EXPECT_EQ(dairy.LegacyGainsIncludeConceptus(), v < 6120);
    }
}

TEST_F(MobLegacyTest, HalfMonthlyRecordsOfOldFilesBecomeEvents) {
    // 5100 and 5550 lie on either side of the change in record length after 5170. 5560 has lost
    // the half-monthly records but keeps the old opening one, and 5561 has neither, so its opening
    // event has 120 head.
    const struct {
        std::int16_t version;
        bool halfMonthly;  // the 24 sale and purchase records
        bool oldOpening;   // the opening record
    } cases[] = {{5100, true, true}, {5550, true, true}, {5560, false, true}, {5561, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        LegacyMob mob;
        mob.version = c.version;
        mob.oldSaleAbove = 10;
        mob.oldPurchaseHead = 19.6f;
        mob.oldInitialHead = 40;
        TDairy& dairy = read(mob);
        TEventList& list = dairy.Events();
        ASSERT_EQ(list.Count(), c.halfMonthly ? 2 : 0);
        if (c.halfMonthly) {
            auto* sale = dynamic_cast<TSale*>(list.GetEvent(0));
            ASSERT_NE(sale, nullptr);
            EXPECT_EQ(sale->EventDate(), date(2021, 2, 1));
            EXPECT_EQ(sale->RuleType(), TSaleRuleType::rtAboveWt);
            EXPECT_EQ(sale->Sell().Number(), 10);
            EXPECT_EQ(sale->SaleDest(), TSaleDest::sdWorks);
            auto* purchase = dynamic_cast<TPurchase*>(list.GetEvent(1));
            ASSERT_NE(purchase, nullptr);
            EXPECT_EQ(purchase->EventDate(), date(2021, 2, 16));
            // The bin holds 19.6 head and the event a whole number, so the expected count is the
            // rounded 20.
            EXPECT_EQ(purchase->Number(), 20);
            EXPECT_NEAR(purchase->LiveWt(), 305, 0.01);
        }
        EXPECT_EQ(list.Initial().Number(), c.oldOpening ? 40 : 120);
        if (c.oldOpening) {
            EXPECT_NEAR(list.Initial().LiveWt(), 205, 0.01);
        }
        EXPECT_EQ(list.Initial().EventDate(), date(2020, 6, 1));
    }
}

TEST_F(MobLegacyTest, AnOldRecordCutShortIsTheFileError) {
    LegacyMob mob;
    mob.version = 5550;
    MemoryStream whole = legacyDairy(mob);
    // Cut inside the old sale records, just after the sex.
    MemoryStream cut;
    // The first 20 bytes are the name with its length (8), the two breeds (2), three fields of 4,
    // 1 and 4 bytes, and the sex (1). The last 10 take in two of the five rules of the first sale
    // record.
    cut.Write(whole.Bytes().data(), 4 + 4 + 2 + 4 + 1 + 4 + 1 + 10);
    cut.Seek(0);
    TDairy& target = static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
    ReadingFileScope scope;
    scope.SetVersion(mob.version);
    EXPECT_THROW(target.ReadStream(cut), FileError);
}

TEST_F(MobLegacyTest, OldDeathPercentagesAreKeptForTheFarmConversion) {
    LegacyMob mob;
    mob.version = 6100;
    mob.deathPercent = 4;
    EXPECT_EQ(read(mob).LegacyDeathPercent(), std::optional<std::int32_t>(4));
    mob.version = 6110;
    // The result is empty rather than 0, so a file without the field can be told from one that
    // stores zero deaths; deathPercent is still 4 here but was not written.
    EXPECT_EQ(read(mob).LegacyDeathPercent(), std::nullopt);
}

TEST_F(MobLegacyTest, OwnershipCodesOfFilesBefore6509) {
    // One code gives both the ownership and the contract type: 6 and 7 both mean grazed on, with
    // contract types 4 and 5, while 4 reads as normal without a contract.
    const struct {
        std::uint8_t code;
        TOwnership ownership;
        std::uint8_t contractType;
    } cases[] = {{0, TOwnership::osNormal, 0},    {1, TOwnership::osGrazedOn, 0},
                 {2, TOwnership::osGrazedOff, 0}, {4, TOwnership::osNormal, 0},
                 {6, TOwnership::osGrazedOn, 4},  {7, TOwnership::osGrazedOn, 5}};
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.code));
        LegacyMob mob;
        mob.ownershipCode = row.code;
        TDairy& dairy = read(mob);
        EXPECT_EQ(dairy.Ownership(), row.ownership);
        // A mob grazed off has its contract in a different pointer from the others, so the check
        // must choose the pointer by ownership.
        const TContractPointer& pointer = row.ownership == TOwnership::osGrazedOff
                                              ? dairy.ContractOffRef()
                                              : dairy.ContractOnRef();
        EXPECT_EQ(static_cast<int>(pointer.ContractType()), row.contractType);
    }
}

TEST_F(MobLegacyTest, BreedsOfAnotherSpeciesReadAsDairyBreeds) {
    LegacyMob mob;
    mob.dam = TBreedType::brRomney;
    mob.sire = TBreedType::brRomney;
    TDairy& both = read(mob);
    EXPECT_EQ(both.MobClass().DamBreed().Breed(), TBreedType::brFriesian1);
    EXPECT_EQ(both.MobClass().SireBreed().Breed(), TBreedType::brFriesian1);
    // Only the dam changes and the sire is still a Romney. The sire is now expected to become a
    // Jersey, so a sire breed that does not fit follows the dam and not a fixed default.
    mob.dam = TBreedType::brJersey1;
    TDairy& sire = read(mob);
    EXPECT_EQ(sire.MobClass().DamBreed().Breed(), TBreedType::brJersey1);
    EXPECT_EQ(sire.MobClass().SireBreed().Breed(), TBreedType::brJersey1);
}

TEST_F(MobLegacyTest, TheMonthlyTargetOf6400IsSpreadToDays) {
    LegacyMob mob;
    mob.monthlyTarget = 1.6f;
    TDairy& dairy = read(mob);
    // Spreading copies the monthly figure to the days, so 10 July has the full 1.6 and not a
    // thirty-first of it.
    EXPECT_FLOAT_EQ(dairy.TargetMSTAD().GetValueAt(static_cast<std::int32_t>(date(2020, 7, 10))),
                    1.6f);
    EXPECT_EQ(dairy.TargetMSOAD().Count(), 0);
    // The stream has a number of days only after 6500, so at 6400 the 60 is the mob's default and
    // not the 45 of the writer.
    EXPECT_EQ(dairy.AutoDryOffDays(), 60);
    EXPECT_TRUE(dairy.AutoDryOff().DaysBeforeCalving().Exists());
    EXPECT_EQ(dairy.AutoDryOff().DaysBeforeCalving().Value(), 60);
    EXPECT_TRUE(dairy.SellBobbies());
    EXPECT_FLOAT_EQ(dairy.BV().Fat().Base(), 2.0f);
}

TEST_F(MobLegacyTest, A6320FileKeepsTheDefaults) {
    LegacyMob mob;
    mob.version = 6320;
    TDairy& dairy = read(mob);
    EXPECT_FALSE(dairy.Milkers());
    // A 6320 stream ends before the monthly targets and the dry-off days, so these checks show
    // what a new mob holds when the file says nothing.
    EXPECT_EQ(dairy.TargetMSTAD().Count(), 0);
    EXPECT_TRUE(dairy.SellBobbies());
    EXPECT_EQ(dairy.AutoDryOffDays(), 60);
}

TEST_F(MobLegacyTest, TheCurrentLayoutRoundTrips) {
    m_mob->Names().SetByCode(202006, "Cows");
    m_mob->SetStartAge(14);
    m_mob->SetMixedAge(false);
    m_mob->SetOwnership(TOwnership::osGrazedOff);
    m_mob->Bwg().SetByCode(202008, 0.7f);
    m_mob->SetSellBobbies(true);
    m_mob->Events().Initial().SetNumber(80);
    MemoryStream s;
    m_mob->WriteStream(s);
    s.Seek(0);
    TDairy& copy = static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
    // No version scope is opened, because the bytes come from WriteStream itself and not from an
    // older layout.
    copy.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    MemoryStream again;
    copy.WriteStream(again);
    // Writing the copy again and comparing all bytes also covers fields that the checks below do
    // not name.
    EXPECT_EQ(again.Bytes(), s.Bytes());
    EXPECT_EQ(copy.Name(), "Cows");
    EXPECT_EQ(copy.Ownership(), TOwnership::osGrazedOff);
    EXPECT_FLOAT_EQ(copy.GetBwg(202008), 0.7f);
    EXPECT_EQ(copy.Events().Initial().Number(), 80);
}

TEST_F(MobLegacyTest, CalvingsBeforeTheRunAndModelOnlyRecordsAreNotKept) {
    const auto day = [](int month, int d) {
        return static_cast<std::int32_t>(date(2020, month, d));
    };
    TCalvingRecordList& records = m_mob->CalvingOut().GetByYear(2020).Records();
    // Each list gets three records: one in May with an actual number, dated before the run, one in
    // August with a model number only, and a later one in August with an actual number. The last
    // is the one that should survive.
    records.FindOrCreateByDaySex(day(5, 1), true)->NumActual().SetValue(2);
    records.FindOrCreateByDaySex(day(8, 1), true)->NumModel = 5;
    records.FindOrCreateByDaySex(day(8, 2), false)->NumActual().SetValue(3);
    TCalvingIn& in = m_mob->CalvingIn();
    in.FindOrCreateByDay(day(5, 1)).NumActual().SetValue(1);
    in.FindOrCreateByDay(day(8, 1)).Sources().FindOrCreatebyMob(m_mob).NumModel = 5;
    in.FindOrCreateByDay(day(8, 3)).NumActual().SetValue(4);
    MemoryStream backup;
    {
        // The backup must come first: it leaves all three records in place, whereas the ordinary
        // save below cuts the live lists to two each.
        AutoBackupScope automatic;
        m_mob->WriteStream(backup);
    }
    EXPECT_EQ(records.Count(), 3);
    EXPECT_EQ(in.Count(), 3);
    MemoryStream saved;
    m_mob->WriteStream(saved);
    EXPECT_EQ(records.Count(), 2);
    EXPECT_EQ(in.Count(), 2);
    // The ordinary save is 33 bytes shorter than the backup because of what it drops from the two
    // calving lists.
    EXPECT_EQ(backup.Size(), saved.Size() + 14 + 19);
    saved.Seek(0);
    TDairy& copy = static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
    copy.ReadStream(saved);
    EXPECT_EQ(saved.Remaining(), 0u);
    TCalvingRecordList& read = copy.CalvingOut().GetByYear(2020).Records();
    ASSERT_EQ(read.Count(), 1);
    EXPECT_EQ(read.GetRecord(0)->DateInt(), day(8, 2));
    ASSERT_EQ(copy.CalvingIn().Count(), 1);
    EXPECT_EQ(copy.CalvingIn().GetRecord(0)->NumActual().Value(), 4);
}

TEST_F(MobLegacyTest, TheDietOfEveryIntakeVersionIsFedFromItsOldCopies) {
    auto& silage = *static_cast<TFeed*>(m_farm.Feeds().AddItem());
    silage.SetName("Silage");
    struct Row {
        std::int16_t version;
        float lactExpected;  // before 6324 the lactating copy repeats the dry one
        std::int32_t calvingMonth;
        bool edited;
    };
    for (const Row& row :
         {Row{6320, 2.0f, 0, true}, Row{6330, 3.0f, 8, true}, Row{6345, 3.0f, 8, true},
          Row{6400, 3.0f, 8, false}, Row{6402, 3.0f, 8, false}}) {
        SCOPED_TRACE(row.version);
        LegacyMob mob;
        mob.version = row.version;
        mob.dietFeed = m_farm.Feeds().IndexOf(&silage);
        mob.dietDry = 2.0f;
        mob.dietLact = 3.0f;
        // The mob belongs to the enterprise's list, so the reference to its intake stays good
        // after the statement that read it.
        TDairyIntake& intake = read(mob).Intake();
        ASSERT_EQ(intake.Feeds().Count(), 1);
        TDairyFeed& line = *intake.Feeds().GetFeed(0);
        EXPECT_EQ(line.Feed(), &silage);
        EXPECT_EQ(line.IntakeView(), TIntakeView::ivDMUtil);
        EXPECT_FLOAT_EQ(line.Dry().GetDMRemoved(202007, 2), 2.0f);
        EXPECT_FLOAT_EQ(line.Lact().GetDMRemoved(202007, 0), row.lactExpected);
        // The old series held July alone, so August must get nothing and not carry the July amount
        // on.
        EXPECT_EQ(line.Lact().GetDMRemoved(202008, 0), 0.0f);
        EXPECT_EQ(intake.CalvingMonth(), row.calvingMonth);
        EXPECT_EQ(intake.HasBeenEdited(), row.edited);
        EXPECT_EQ(intake.HasDefaults(), row.version > 6321);
    }
}

TEST_F(MobLegacyTest, ALegacyDietFeedsAsAfterATaggedRoundTrip) {
    auto& silage = *static_cast<TFeed*>(m_farm.Feeds().AddItem());
    silage.SetName("Silage");
    LegacyMob mob;
    mob.dietFeed = m_farm.Feeds().IndexOf(&silage);
    mob.dietDry = 1.5f;
    mob.dietLact = 4.0f;
    TDairy& legacy = read(mob);
    MemoryStream s;
    legacy.WriteStream2(s);
    s.Seek(0);
    TDairy& tagged = static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
    tagged.ReadStream2(s);
    // The legacy mob is compared with itself in the inner loops, so for it the fixed figures of
    // 4.0 and 1.5 after them are the real test.
    for (TDairy* copy : {&legacy, &tagged}) {
        TDairyIntake& intake = copy->Intake();
        for (std::int32_t code : {202006, 202007, 202008})
            for (TDairyState state : {TDairyState::dsDry, TDairyState::dsLact}) {
                SCOPED_TRACE(code);
                EXPECT_FLOAT_EQ(intake.Supp().GetDMRemoved(state, code, 0),
                                legacy.Intake().Supp().GetDMRemoved(state, code, 0));
            }
        EXPECT_FLOAT_EQ(intake.Supp().GetDMRemoved(TDairyState::dsLact, 202007, 3), 4.0f);
        EXPECT_FLOAT_EQ(intake.FedOut(&silage, 202007, 1), 1.5f);  // no lactating cows yet
    }
}

TEST_F(MobLegacyTest, ALegacyMobCutAtEveryByteGivesTheFileError) {
    const MemoryStream whole = legacyDairy(LegacyMob{});
    // The loop stops one byte before the full length, because the uncut stream would read without
    // an error.
    for (std::size_t cut = 0; cut < whole.Size(); ++cut) {
        MemoryStream s(std::vector<std::uint8_t>(
            whole.Bytes().begin(), whole.Bytes().begin() + static_cast<std::ptrdiff_t>(cut)));
        // The mob is a local that is never added to the list, so the partly read mobs do not pile
        // up in the enterprise.
        TDairy target(&m_enterprise->Mobs());
        ReadingFileScope scope;
        // This must match the default version of LegacyMob, which the stream was built with.
        scope.SetVersion(6400);
        EXPECT_THROW(target.ReadStream(s), FileError) << cut;
    }
}

}  // namespace
}  // namespace verdane::test

namespace verdane::test {
namespace {

// The retired female calf list of a mob stands in with one rule to the heifer calves.
class RetiredRulesBodies : public EmptyLaterBodies {
public:
    using EmptyLaterBodies::EmptyLaterBodies;
    void Read(std::string_view field, TUndoObject& child, MemoryStream& s) override {
        EmptyLaterBodies::Read(field, child, s);
        // The method is called with different fields and children, so the name must be checked
        // before the cast, which is right for a list of destination rules only.
        if (field != "FCalvingMobFemaleNotUsed") return;
        auto& list = static_cast<TDestMobList&>(child);
        TDestMobRule& rule = *list.AddRule();
        rule.SetMobName("Heifer Calves");
    }
};

TEST_F(MobFixture, ARetiredCalfListMovesIntoTheMatingOfEveryRunYear) {
    // The test runs on MobFixture because it installs its own bodies in place of the empty ones of
    // MobLegacyTest; that is also why it repeats the steps of read.
    RetiredRulesBodies bodies{{"FMatings", "FRations", "FCalvingOut", "FCalvingIn",
                               "FCalvingMobCowsNotUsed", "FCalvingMobFemaleNotUsed",
                               "FCalvingMobMaleNotUsed"}};
    LegacyBodiesOverride use(bodies);
    LegacyMob mob;
    // 6320 lies before the step at 6323, where the rule starts to be moved, and must create no
    // mating; the other three must give one for each of 2020 and 2021.
    for (std::int16_t v : {6320, 6323, 6400, 6402}) {
        SCOPED_TRACE(v);
        mob.version = v;
        MemoryStream s = legacyDairy(mob);
        TDairy& target =
            static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        {
            ReadingFileScope scope;
            scope.SetVersion(v);
            target.ReadStream(s);
        }
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(target.Events().FindMatingByCalvingYear1(2022), nullptr);
        for (std::int32_t year : {2020, 2021}) {
            SCOPED_TRACE(year);
            const TDairyMating* mating = target.Events().FindMatingByCalvingYear1(year);
            if (v < 6323) {
                EXPECT_EQ(mating, nullptr);
                continue;
            }
            ASSERT_NE(mating, nullptr);
            ASSERT_EQ(mating->CalvingMobFemale1().Count(), 1);
            EXPECT_EQ(mating->CalvingMobFemale1().GetRule(0)->MobName(), "Heifer Calves");
            EXPECT_EQ(mating->CalvingMobMale1().Count(), 0);
        }
    }
}

// The herd run stands in for the cow model here: each run month gets one period of the mob's
// opening head whose conceptus grows by 3.04 kg, and the second mob of an enterprise grows by
// 30.4 times the first mob's July gain as it stands when it is run.
TEST_F(MobLegacyTest, OldDeathsAndGainsConvertAlikeWhateverTheOrderOfTheMobs) {
    LegacyMob old;
    old.version = 6100;
    for (int month = 1; month <= 12; ++month)
        old.gains[month - 1] = 0.1f * static_cast<float>(month);
    std::map<const TMob*, const TMob*> partnerOf;
    // The step looks up partnerOf when it runs, not when it is installed, so the pairs can be
    // filled in after the mobs have been read.
    m_root.Cluster().SetRunStep([&partnerOf](TMob& mob, const TMobRunOptions&) {
        TMobPeriodList& list = mob.MobPeriods().AllUnits();
        // Clearing first keeps a repeated run of the same mob from adding its months a second
        // time.
        list.Clear();
        const TMonthList& months = mob.Cal()->Run()->Months();
        const auto partner = partnerOf.find(&mob);
        // A growth of 3.04 kg is 0.1 kg a day at 30.4 days a month. For a paired mob the factor
        // cancels out, so its daily conceptus growth equals the partner's July gain at that
        // moment.
        const float grown =
            partner == partnerOf.end() ? 3.04f : 30.4f * partner->second->GetBwg(202007);
        for (int m = 0; m < months.Count(); ++m) {
            TMobPeriod& period = list.Add();
            period.SetStartDate(months.GetMonth(m)->StartDateInt());
            period.SetEndDate(months.GetMonth(m)->EndDateInt());
            period.Dry().SetNumberTot(mob.Events().Initial().Number());
            period.Dry().SetStartPregWt(10.0f);
            period.Dry().SetEndPregWt(10.0f + grown);
        }
    });
    TDairy& firstA = read(old);
    TDairy& firstB = read(old);
    partnerOf[&firstB] = &firstA;
    // From here on read fills a second enterprise, where the dependent mob is read before its
    // partner, the reverse of the first enterprise.
    m_enterprise = static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
    TDairy& secondB = read(old);
    TDairy& secondA = read(old);
    partnerOf[&secondB] = &secondA;

    m_farm.ConvertLegacyMobValues();
    for (TDairy* a : {&firstA, &secondA}) {
        // July goes from 0.7 to 0.6 and May from 0.5 to 0.4, as each loses the 0.1 kg a day of
        // conceptus growth.
        EXPECT_NEAR(a->GetBwg(202007), 0.6f, 1e-5f);
        EXPECT_NEAR(a->GetBwg(202105), 0.4f, 1e-5f);
        EXPECT_FALSE(a->LegacyGainsIncludeConceptus());
    }
    for (TDairy* b : {&firstB, &secondB}) {
        // The partner's July gain must still be the unconverted 0.7, giving 0.7 - 0.7 = 0. Had the
        // partner been converted first, its 0.6 would leave 0.1 here, so no gain may change before
        // all mobs have been run.
        EXPECT_NEAR(b->GetBwg(202007), 0.0f, 1e-5f);
        EXPECT_NEAR(b->GetBwg(202105), 0.5f - 0.7f, 1e-5f);
    }
    // Converted once: a second step changes nothing.
    m_farm.ConvertLegacyMobValues();
    // A repeated conversion would take off another 0.1 and give 0.5.
    EXPECT_NEAR(firstA.GetBwg(202007), 0.6f, 1e-5f);
}

}  // namespace
}  // namespace verdane::test
