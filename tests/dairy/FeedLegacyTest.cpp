/*
 * Checks the fixed-order binary form of a feed, whose layout depends on the file version.
 * LegacyFeed builds the bytes a given version would hold, and the fixture's read() sets that
 * version and passes them to the feed reader. Nothing in the stream marks its fields, so one
 * version test that differs between writer and reader shifts all that follows; the checks that no
 * bytes remain catch this. Further tests cover the mapping of old classes, a round trip through
 * the current writer, the reading of a whole list and truncated input.
 */
#include "Common/FileVersion.h"
#include "FeedTestSupport.h"
#include "dairy/Feed.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace verdane::test {
namespace {

// The fixed-order body of a feed as a file of version v holds it, with recognisable values.
struct LegacyFeed {
    // Decides which fields bytes() emits, and must equal the version set in the ReadingFileScope
    // during the read.
    std::int16_t version;
    // The class number as stored. What it means depends on the version, so it is a raw byte and
    // not a TFeedClass.
    std::uint8_t feedClass = 0;

    // A text is a 32-bit length followed by its bytes, with no terminator.
    void writeText(MemoryStream& s, const std::string& text) const {
        s.WriteInt32(static_cast<std::int32_t>(text.size()));
        s.Write(text);
    }
    // After version 6385 a currency byte precedes each amount, so the three amounts of a feed grow
    // by three bytes in total.
    void writeCash(MemoryStream& s, float x) const {
        if (version > 6385) s.WriteUInt8(static_cast<std::uint8_t>(TCurrency::cNZD));
        s.WriteSingle(x);
    }
    // The order of the writes is the format. The tests are strict, so version 6341 still lacks the
    // byte written for "> 6341" and 6342 is the first to have it. A 5500 body comes to 48 bytes
    // and a 6396 body, with all the fields, to 132.
    MemoryStream bytes() const {
        MemoryStream s;
        if (version > 6302) s.WriteInt32(0);
        writeText(s, "Oats");
        writeText(s, "tonnes");
        s.WriteSingle(1000.0f);  // unit size
        s.WriteSingle(88.0f);    // DM
        s.WriteSingle(11.5f);    // MD
        writeCash(s, 20.0f);     // cost per unit
        writeCash(s, 300.0f);    // cost per hectare
        s.WriteSingle(6.0f);     // default yield
        writeCash(s, 350.0f);    // old price
        s.WriteUInt8(feedClass);
        s.WriteUInt8(1);  // system, not kept
        if (version > 5577) {
            s.WriteSingle(12.0f);  // on hand
            s.WriteUInt8(0);       // sell surplus
        }
        if (version > 6314) {
            // Digestibility, then NDF; the two values differ so that a swap would show.
            s.WriteSingle(77.0f);
            s.WriteSingle(33.0f);
        }
        // Files after 6395 hold twelve monthly utilisations, those from 6325 to 6395 a single one
        // for the whole year, and earlier ones none. July alone is 60, to tell a monthly read from
        // a flat one.
        if (version > 6395)
            for (int m = 1; m <= 12; ++m) s.WriteSingle(m == 7 ? 60.0f : 90.0f);
        else if (version > 6324)
            s.WriteSingle(90.0f);
        if (version > 6333) {
            s.WriteUInt8(1);
            s.WriteSingle(1600.0f);
        }
        if (version > 6338) {
            s.WriteUInt8(0);  // retired flag
            s.WriteUInt8(0);  // auto-buy
            s.WriteInt32(21);
        }
        // The post-harvest flag. Up to 6341 the reader has to derive it from the class instead.
        if (version > 6341) s.WriteUInt8(0);
        if (version > 6369) s.WriteInt32(0x112233);
        // Rewound so that the caller can read from the first byte.
        s.Seek(0);
        return s;
    }
};

class FeedLegacyTest : public ::testing::Test, public FeedFarm {
protected:
    // Reads a layout into a new feed of the fixture's list. The list owns the feed, so the
    // reference outlives this call, while the version applies only as long as the scope exists and
    // therefore has to be set before ReadStream.
    TFeed& read(const LegacyFeed& layout) {
        ReadingFileScope scope;
        scope.SetVersion(layout.version);
        TFeed& feed = *static_cast<TFeed*>(feeds().AddItem());
        MemoryStream s = layout.bytes();
        feed.ReadStream(s);
        EXPECT_EQ(s.Remaining(), 0u);
        return feed;
    }
};

TEST_F(FeedLegacyTest, EachVersionReadsTheFieldsOfItsGates) {
    // Each row lies past one or more gates that the row before it has not passed, and a field the
    // file lacks must show its default. For example, 6320 has digestibility 77 and NDF 33 from the
    // file but no utilisation, so that reads 100; 6330 reads 90 for all months, and 6396 reads 60
    // for July and 90 for August.
    const struct {
        std::int16_t version;
        float onHand;
        bool sellSurplus;
        float digestibility, ndf, julyUtil, augustUtil;
        bool hasResidual;
        float residual;
        bool autoBuy;
        std::int32_t delay;
        bool postHarvest;
        TColor color;
    } rows[] = {{5500, 0, true, 85, 40, 100, 100, false, 500, true, 0, true, 0x80FFFF},
                {6300, 12, false, 85, 40, 100, 100, false, 500, true, 0, true, 0x80FFFF},
                {6320, 12, false, 77, 33, 100, 100, false, 500, true, 0, true, 0x80FFFF},
                {6330, 12, false, 77, 33, 90, 90, false, 500, true, 0, true, 0x80FFFF},
                {6340, 12, false, 77, 33, 90, 90, true, 1600, false, 21, true, 0x80FFFF},
                {6390, 12, false, 77, 33, 90, 90, true, 1600, false, 21, false, 0x112233},
                {6396, 12, false, 77, 33, 60, 90, true, 1600, false, 21, false, 0x112233}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.version);
        // The class is left at 0, conserved, which gives a post-harvest flag of true until the
        // file holds its own, stored as 0.
        TFeed& feed = read({row.version});
        EXPECT_EQ(feed.Name(), "Oats");
        EXPECT_EQ(feed.UnitName(), "tonnes");
        EXPECT_EQ(feed.UnitSize(), 1000.0f);
        EXPECT_EQ(feed.DM(), 88.0f);
        EXPECT_EQ(feed.ME2().GetByMonth(1, 0), 11.5f);
        EXPECT_FLOAT_EQ(feed.CostUnit(), 20.0f);
        EXPECT_FLOAT_EQ(feed.CostHa(), 300.0f);
        EXPECT_EQ(feed.DefYield(), 6.0f);
        EXPECT_FALSE(feed.System());
        EXPECT_EQ(feed.OnHandAtStart(), row.onHand);
        EXPECT_EQ(feed.SellSurplus(), row.sellSurplus);
        EXPECT_EQ(feed.Digestibility(), row.digestibility);
        EXPECT_EQ(feed.NDF(), row.ndf);
        EXPECT_EQ(feed.Util2().GetByMonth(7, 0), row.julyUtil);
        EXPECT_EQ(feed.Util2().GetByMonth(8, 0), row.augustUtil);
        EXPECT_EQ(feed.HasResidual(), row.hasResidual);
        EXPECT_EQ(feed.Residual(), row.residual);
        EXPECT_EQ(feed.WasAutoBuy(), row.autoBuy);
        EXPECT_EQ(feed.FeedDelay(), row.delay);
        EXPECT_EQ(feed.PostHarvest(), row.postHarvest);
        EXPECT_EQ(feed.Color(), row.color);
        // The old price becomes the price over the display range.
        EXPECT_NEAR(feed.CashPriceAvg(), 350.0f, 1e-2);
    }
}

TEST_F(FeedLegacyTest, OldClassesAreMappedByVersion) {
    // The same byte changes meaning between versions: 1 is forage at 5500 but a cash crop at 6000,
    // and 2 is forage at 6340 but fcFeed at 6351.
    const struct {
        std::int16_t version;
        std::uint8_t stored;
        TFeedClass read;
        bool postHarvest;
    } rows[] = {{5500, 1, TFeedClass::fcForage, false},   {5500, 2, TFeedClass::fcForage, false},
                {6000, 1, TFeedClass::fcCashCrop, true},  {6340, 2, TFeedClass::fcForage, false},
                {6340, 0, TFeedClass::fcConserved, true}, {6351, 2, TFeedClass::fcFeed, false},
                {6340, 3, TFeedClass::fcBought, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.version) + " class " + std::to_string(row.stored));
        LegacyFeed layout{row.version, row.stored};
        TFeed& feed = read(layout);
        EXPECT_EQ(feed.FeedClass(), row.read);
        // Only up to 6341 does the flag follow from the class: true for conserved feeds and cash
        // crops, false for forage and bought feeds. Later files hold the flag themselves.
        if (row.version <= 6341) {
            EXPECT_EQ(feed.PostHarvest(), row.postHarvest);
        }
    }
}

TEST_F(FeedLegacyTest, ACashCropReadsFullUtilisationAndOneEnergyValue) {
    TFeed& feed = read({6396, 1});
    EXPECT_EQ(feed.FeedClass(), TFeedClass::fcCashCrop);
    // The file says 60 for July, but a cash crop must ignore the stored utilisation.
    EXPECT_EQ(feed.Util2().GetByMonth(7, 0), 100.0f);
    EXPECT_TRUE(feed.ME2().Invariant());
}

TEST_F(FeedLegacyTest, AFeedWrittenInTheLegacyFormReadsBackEqual) {
    TFeed& feed = addFeed("Maize Silage", TFeedClass::fcFeed);
    // Several of these values, such as NDF 44, residual 1400 and a delay of 30, differ from what a
    // file without the field reads as, so a value that is skipped would be noticed.
    feed.Set1("Maize Silage", TFeedClass::fcFeed, "tonnes DM", 1000.0f);
    feed.Set2(35.0f, 10.5f, 72.0f, 44.0f, 85.0f);
    feed.Util2().SetByMonth(7, 0, 70.0f);
    feed.SetCostHa(900.0f);
    feed.SetCostUnit(15.0f);
    feed.SetDefYield(18.0f);
    feed.SetCashPriceAvg(280.0f);
    feed.SetOnHandAtStart(40.0f);
    feed.SetSellSurplus(false);
    feed.SetHasResidual(true);
    feed.SetResidual(1400.0f);
    feed.SetAutoBuy(true);
    feed.SetFeedDelay(30);
    feed.SetPostHarvest(false);
    feed.SetColor(0x84B6BD);
    feed.SetSystem(true);

    MemoryStream written;
    feed.WriteStream(written);
    written.Seek(0);
    TFeed& copy = *static_cast<TFeed*>(feeds().AddItem());
    // No ReadingFileScope is open here, so the reader must take the body in the layout that
    // WriteStream has just produced.
    copy.ReadStream(written);
    EXPECT_EQ(written.Remaining(), 0u);
    EXPECT_EQ(copy.Name(), "Maize Silage");
    EXPECT_EQ(copy.FeedClass(), TFeedClass::fcFeed);
    EXPECT_EQ(copy.UnitName(), "tonnes DM");
    EXPECT_EQ(copy.UnitSize(), 1000.0f);
    EXPECT_EQ(copy.DM(), 35.0f);
    EXPECT_EQ(copy.ME2().GetByMonth(1, 0), 10.5f);
    EXPECT_EQ(copy.Util2().GetByMonth(7, 0), 70.0f);
    EXPECT_EQ(copy.Util2().GetByMonth(8, 0), 85.0f);
    EXPECT_EQ(copy.Digestibility(), 72.0f);
    EXPECT_EQ(copy.NDF(), 44.0f);
    EXPECT_FLOAT_EQ(copy.CostHa(), 900.0f);
    EXPECT_FLOAT_EQ(copy.CostUnit(), 15.0f);
    EXPECT_EQ(copy.DefYield(), 18.0f);
    EXPECT_NEAR(copy.CashPriceAvg(), 280.0f, 1e-2);
    EXPECT_EQ(copy.OnHandAtStart(), 40.0f);
    EXPECT_FALSE(copy.SellSurplus());
    EXPECT_TRUE(copy.HasResidual());
    EXPECT_EQ(copy.Residual(), 1400.0f);
    EXPECT_TRUE(copy.WasAutoBuy());
    EXPECT_EQ(copy.FeedDelay(), 30);
    EXPECT_FALSE(copy.PostHarvest());
    EXPECT_EQ(copy.Color(), TColor{0x84B6BD});
    // The system flag is not kept by the fixed-order reader.
    EXPECT_FALSE(copy.System());

    MemoryStream again;
    // The reader drops this flag although the writer stores it, so it has to be set again before
    // the two sets of bytes can match.
    copy.SetSystem(true);
    copy.WriteStream(again);
    EXPECT_EQ(again.Bytes(), written.Bytes());
}

TEST_F(FeedLegacyTest, AListReadMakesSureOfTheCalfFeedsAndColoursFilesBefore6392) {
    // The versions lie on either side of 6392, and both reads go into the same list. A count of 4
    // after the second one shows that a read replaces the old content.
    for (const std::int16_t version : {std::int16_t{6390}, std::int16_t{6396}}) {
        SCOPED_TRACE(version);
        MemoryStream s;
        // A list is its count, the feed bodies and then the default feed index. The index of 2 is
        // kept although only one feed is stored.
        s.WriteInt32(1);
        const MemoryStream feed = LegacyFeed{version, 0}.bytes();
        s.Write(feed.Bytes().data(), feed.Size());
        s.WriteInt32(2);
        s.Seek(0);
        ReadingFileScope scope;
        scope.SetVersion(version);
        feeds().ReadStream(s);
        EXPECT_EQ(s.Remaining(), 0u);
        ASSERT_EQ(feeds().Count(), 4);
        EXPECT_EQ(feeds().DefaultFeedIndex(), 2);
        // Both files store 0x112233. Before 6392 the list read replaces it with the default colour
        // of a conserved feed, whereas a single feed read at 6390 keeps the stored one.
        EXPECT_EQ(feeds().GetFeed(0)->Color(),
                  version < 6392 ? TColor{0x6085DD} : TColor{0x112233});
        for (const char* name : {"Calf Meal", "Colostrum/Milk", "Milk Replacer"}) {
            TFeed* calf = feeds().FindByName(name);
            ASSERT_NE(calf, nullptr) << name;
            EXPECT_TRUE(calf->System());
            EXPECT_EQ(calf->FeedClass(), TFeedClass::fcCalfFeed);
        }
        // The form holds no identity, so no feed the read makes has one, the calf feeds it adds
        // included: each read of the file gives the same feeds.
        for (int i = 0; i < feeds().Count(); ++i) {
            TLifetimeID& id = feeds().GetFeed(i)->LifetimeID();
            EXPECT_EQ(id.Status(), TIDStatus::idsUnassigned) << feeds().GetFeed(i)->Name();
            EXPECT_EQ(id.CreatedOn().Value(), 0.0);
        }
    }
}

TEST_F(FeedLegacyTest, ATruncatedBodyGivesTheFileError) {
    const MemoryStream whole = LegacyFeed{6396}.bytes();
    // A cut at 2 falls inside the first integer, one at 9 after the first letter of the name (4
    // bytes, 4 of length, 1 of text), and the last one inside the colour.
    for (std::size_t cut : {std::size_t{2}, std::size_t{9}, whole.Size() - 1}) {
        SCOPED_TRACE(cut);
        MemoryStream s{std::string_view(reinterpret_cast<const char*>(whole.Bytes().data()), cut)};
        ReadingFileScope scope;
        scope.SetVersion(6396);
        TFeed& feed = *static_cast<TFeed*>(feeds().AddItem());
        EXPECT_THROW(feed.ReadStream(s), FileError);
    }
    // A name longer than the bytes left.
    MemoryStream hostile;
    hostile.WriteInt32(0);
    // The length is positive, so a check for negative values would let it through. It has to be
    // compared with the bytes left, or the read would ask for almost 2 GiB and could fail with
    // something other than FileError.
    hostile.WriteInt32(0x7FFFFFF0);
    hostile.Seek(0);
    ReadingFileScope scope;
    scope.SetVersion(6396);
    EXPECT_THROW(static_cast<TFeed*>(feeds().AddItem())->ReadStream(hostile), FileError);
}

}  // namespace
}  // namespace verdane::test
