/*
 * Checks the tagged binary, JSON and XML forms of a feed, a feed list and a whole farm. A test
 * fills the fixture's own farm, writes it out, reads the result into another farm or feed and
 * compares, so a value lost or an order changed on the way shows up as a difference; XML is only
 * written here. The later tests rebuild a tagged body with some children taken out, cut it short
 * or overwrite single bytes, to pin down how the reader treats older or damaged input.
 */
#include "Common/FileVersion.h"
#include "FeedTestSupport.h"
#include "dairy/FeedList.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

class FeedFormsTest : public ::testing::Test, public FeedFarm {
protected:
    // A silage with values in every series and a calf-fed list.
    TFeed& fillFeeds() {
        // The reference is returned after five more feeds have joined the list, so the list must
        // not move its feeds when it grows.
        TFeed& silage = addFeed("Pasture Silage");
        silage.SetUnitName("bales");
        silage.SetUnitSize(600.0f);
        silage.SetDM(45.0f);
        silage.ME2().SetMean(10.2f);
        silage.ME2().SetByMonth(9, 0, 11.0f);
        silage.Util2().SetMean(85.0f);
        silage.SetCashPriceAvg(90.0f);
        silage.SetCrudeProtein(17.5f);
        silage.SetColor(0x123456);
        TFeed& oats = addFeed("Oats", TFeedClass::fcFeed);
        oats.SetFeedDelay(12);
        // A feed without a name has to survive the forms too. It sits at index 2 in the order of
        // insertion and at index 0 once the list is sorted.
        addFeed("");
        feeds().EnsureCalfFeeds();
        feeds().SetDefaultFeedIndex(1);
        return silage;
    }

    static std::vector<std::uint8_t> tagged(TUndoObject& object) {
        MemoryStream s;
        object.WriteStream2(s);
        return s.Bytes();
    }
};

TEST_F(FeedFormsTest, TheFeedsRoundTripThroughTheTaggedFormWithStableBytes) {
    fillFeeds();
    const std::vector<std::uint8_t> bytes = tagged(feeds());
    // Size() must give exactly the length that the tagged writer produces.
    EXPECT_EQ(bytes.size(), feeds().Size());

    FeedFarm other;
    MemoryStream s(bytes);
    other.feeds().ReadStream2(s);
    EXPECT_EQ(s.Remaining(), 0u);
    // Writing the copy again compares all stored bytes, so it also covers values that the checks
    // below do not name.
    EXPECT_EQ(tagged(other.feeds()), bytes);
    EXPECT_EQ(other.feeds().Count(), feeds().Count());
    EXPECT_EQ(other.feeds().DefaultFeedIndex(), 1);
    const TFeed& silage = *other.feeds().FindByName("Pasture Silage");
    EXPECT_EQ(silage.ME2().GetByMonth(9, 0), 11.0f);
    // Only month 9 was given a value of its own; month 8 falls back to the mean of 10.2.
    EXPECT_EQ(silage.ME2().GetByMonth(8, 0), 10.2f);
    EXPECT_NEAR(silage.CashPriceAvg(), 90.0f, 1e-3);
    EXPECT_EQ(silage.CrudeProtein(), 17.5f);
    EXPECT_TRUE(other.feeds().FindByName("Milk Replacer")->IsMilk());
}

TEST_F(FeedFormsTest, AFarmKeepsItsFeedsSortedThroughTaggedAndJSON) {
    fillFeeds();
    MemoryStream s;
    farm.WriteStream2(s);
    s.Seek(0);
    FeedFarm tagged;
    tagged.farm.ReadStream2(s);
    // Filled as Pasture Silage, Oats, the unnamed feed and the calf feeds, the list comes back
    // ordered by class and then by name: unnamed, Pasture Silage, Oats, Calf Meal, Colostrum/Milk,
    // Milk Replacer.
    ASSERT_EQ(tagged.feeds().Count(), 6);
    EXPECT_EQ(tagged.feeds().GetFeed(0)->Name(), "");
    EXPECT_EQ(tagged.feeds().GetFeed(5)->Name(), "Milk Replacer");
    EXPECT_EQ(tagged.feeds().GetFeed(3)->Name(), "Calf Meal");

    MemoryStream json(farm.ToJSON());
    FeedFarm fromJSON;
    fromJSON.farm.ReadJSON(json);
    ASSERT_EQ(fromJSON.feeds().Count(), 6);
    EXPECT_EQ(fromJSON.feeds().GetFeed(2)->Name(), "Oats");
    EXPECT_EQ(fromJSON.feeds().FindByName("Pasture Silage")->UnitName(), "bales");
    // The farm that was read is sorted while this one still has its order of insertion, so it is
    // sorted first; otherwise the texts would differ by order alone.
    feeds().SortByFeedClass();
    EXPECT_EQ(fromJSON.feeds().ToJSON(), feeds().ToJSON());
}

TEST_F(FeedFormsTest, TheJSONFormShowsTheClassLabelAndLeavesTheShadowsOut) {
    TFeed& silage = fillFeeds();
    const nlohmann::json json = nlohmann::json::parse(silage.ToJSON());
    EXPECT_EQ(json["feedClass"], "0 (Pasture Conserved)");
    EXPECT_EQ(json["fPostHarvest"], true);
    // The lowest byte of a TColor is red, while the text puts red first: 0x123456 gives 56, 34,
    // 12.
    EXPECT_EQ(json["color"], "#563412");
    for (const char* key : {"mE1", "mD", "cashPriceOld", "utilisationOld", "canBuyNotUsed"})
        EXPECT_FALSE(json.contains(key)) << key;
    for (const char* key :
         {"name",        "unitName",    "unitSize",      "system",   "dM",
          "mE",          "utilisation", "digestibility", "nDF",      "crudeProtein",
          "defYield",    "cashPrice",   "costHa",        "costUnit", "onHandAtStart",
          "sellSurplus", "hasResidual", "residual",      "autoBuy",  "feedDelay",
          "lifetimeID"})
        EXPECT_TRUE(json.contains(key)) << key;
    TFeed& oats = *feeds().FindByName("Oats");
    EXPECT_EQ(nlohmann::json::parse(oats.ToJSON())["feedClass"], "2 (Harvested Crop)");
    // No sort has run on this list, so index 2 is still the unnamed feed.
    const nlohmann::json unnamed = nlohmann::json::parse(feeds().GetFeed(2)->ToJSON());
    EXPECT_EQ(unnamed["name"], "");
}

TEST_F(FeedFormsTest, TheXMLFormHoldsEveryChild) {
    TFeed& silage = fillFeeds();
    const std::string xml = silage.ToXML("Feed");
    // Children such as mE1 and cashPriceOld, which the JSON form leaves out, must be present here.
    for (const char* tag : {"<feedClass>0</feedClass>", "<fPostHarvest>", "<mE1>", "<mD>",
                            "<cashPriceOld>", "<lifetimeID>", "<canBuyNotUsed>"})
        EXPECT_NE(xml.find(tag), std::string::npos) << tag;
}

TEST_F(FeedFormsTest, AJSONReadMarksTheMilkFeedsAndAddsNothing) {
    TFeed& replacer = addFeed("Milk Replacer", TFeedClass::fcCalfFeed);
    addFeed("Colostrum/Milk", TFeedClass::fcCalfFeed);
    addFeed("Hay");
    // The flag is set by hand on one milk feed only, yet both must carry it after the read.
    replacer.SetIsMilk(true);
    MemoryStream json(farm.ToJSON());
    FeedFarm copy;
    copy.farm.ReadJSON(json);
    ASSERT_EQ(copy.feeds().Count(), 3);
    EXPECT_TRUE(copy.feeds().FindByName("Milk Replacer")->IsMilk());
    EXPECT_TRUE(copy.feeds().FindByName("Colostrum/Milk")->IsMilk());
    EXPECT_FALSE(copy.feeds().FindByName("Hay")->IsMilk());
    // Unlike the fixed-order list read, a JSON read does not add the missing calf feeds.
    EXPECT_EQ(copy.feeds().FindByName("Calf Meal"), nullptr);
}

// Rewrites a tagged body without the children whose IDs are listed.
std::vector<std::uint8_t> withoutChildren(const std::vector<std::uint8_t>& body,
                                          const std::set<std::uint32_t>& ids) {
    // A tagged body is a count followed by that many children, each as size, ID and then size
    // bytes of content. The size leaves out the two leading integers.
    MemoryStream in(body);
    const std::uint32_t count = TUndoObject::ReadInt(in);
    MemoryStream entries;
    std::uint32_t kept = 0;
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::uint32_t size = TUndoObject::ReadInt(in);
        const std::uint32_t id = TUndoObject::ReadInt(in);
        std::vector<std::uint8_t> child(size);
        for (std::uint8_t& b : child) b = in.ReadUInt8();
        // The child's bytes have been consumed by now, so skipping it leaves the input at the next
        // size.
        if (ids.count(id)) continue;
        ++kept;
        TUndoObject::WriteInt(entries, size);
        TUndoObject::WriteInt(entries, id);
        for (std::uint8_t b : child) entries.WriteUInt8(b);
    }
    // The count goes first but is known only after the loop, which is why the kept children were
    // gathered in a stream of their own.
    MemoryStream out;
    TUndoObject::WriteInt(out, kept);
    for (std::uint8_t b : entries.Bytes()) out.WriteUInt8(b);
    return out.Bytes();
}

TEST_F(FeedFormsTest, ATaggedStreamWithoutTheSeriesFillsThemFromTheOlderFields) {
    TFeed& silage = fillFeeds();
    silage.Util2().SetByMonth(7, 0, 60.0f);
    // The fixed-order writer refreshes the monthly utilisation; the tagged writer does not.
    MemoryStream legacy;
    silage.WriteStream(legacy);
    // Energy, utilisation, prices and the monthly energy left out.
    const std::vector<std::uint8_t> old = withoutChildren(tagged(silage), {23, 24, 25, 26});
    TFeed& copy = *static_cast<TFeed*>(feeds().AddItem());
    MemoryStream s(old);
    copy.ReadStream2(s);
    EXPECT_EQ(s.Remaining(), 0u);
    // The mean of the twelve monthly means, as one value.
    EXPECT_TRUE(copy.ME2().Invariant());
    // One month at 11.0 and eleven at 10.2 sum to 123.2, which over 12 gives about 10.267 for
    // January as for the other months.
    EXPECT_NEAR(copy.ME2().GetByMonth(1, 0), (11.0f + 11 * 10.2f) / 12, 1e-4);
    EXPECT_EQ(copy.Util2().GetByMonth(7, 0), 60.0f);
    EXPECT_EQ(copy.Util2().GetByMonth(8, 0), 85.0f);
    EXPECT_NEAR(copy.CashPriceAvg(), 90.0f, 1e-3);

    // With the monthly energy kept, the energy comes back month by month.
    const std::vector<std::uint8_t> withMonths = withoutChildren(tagged(silage), {24, 25, 26});
    TFeed& second = *static_cast<TFeed*>(feeds().AddItem());
    MemoryStream s2(withMonths);
    second.ReadStream2(s2);
    EXPECT_EQ(second.ME2().GetByMonth(9, 0), 11.0f);
    EXPECT_EQ(second.ME2().GetByMonth(8, 0), 10.2f);
}

TEST_F(FeedFormsTest, TruncatedAndMutatedTaggedBodiesGiveTheFileError) {
    fillFeeds();
    const std::vector<std::uint8_t> bytes = tagged(feeds());
    // The same list takes all the reads, so each one starts from whatever the failed read before
    // it left behind.
    FeedFarm other;
    for (std::size_t cut = 1; cut < bytes.size(); cut += 7) {
        SCOPED_TRACE(cut);
        MemoryStream s(
            std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
        EXPECT_THROW(other.feeds().ReadStream2(s), FileError);
    }
    for (std::size_t at = 0; at < bytes.size(); at += 5) {
        SCOPED_TRACE(at);
        std::vector<std::uint8_t> mutated = bytes;
        // In a count or a size this can announce far more data than there is, which must not
        // surface as an allocation or length exception.
        mutated[at] = 0xFF;
        MemoryStream s(mutated);
        // A changed byte may still read; a failure must be the file error.
        try {
            other.feeds().ReadStream2(s);
        } catch (const FileError&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

}  // namespace
}  // namespace verdane::test
