/*
 * Checks the holder of a sex type and the catalogue list of such holders. A TSexObject stores the
 * type alone and answers name, species and kind from it, so the tests set or read a type and
 * compare the answers with fixture rows. The list tests look holders up by name within a species,
 * by type and by position.
 */
#include "stock/SexObject.h"

#include "StockFixture.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/SexList.h"
#include "stock/StockCatalogues.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

TEST(SexObject, EverySexTypeAnswersItsCatalogueRow) {
    const auto rows = readFixture("sex-types.txt");
    ASSERT_EQ(rows.size(), 14u);
    // One holder serves all the rows, so an answer kept from the previous type would show as a
    // mismatch.
    TSexObject holder(nullptr);
    for (const FixtureRow& row : rows) {
        SCOPED_TRACE(row.at(0));
        holder.SetSex(toSex(row.at(0)));
        EXPECT_EQ(static_cast<int>(holder.Sex()), toInt(row.at(1)));
        EXPECT_EQ(holder.Name(), row.at(2));
        EXPECT_EQ(holder.Species(), toSpecies(row.at(3)));
        const std::string& kind = row.at(4);
        EXPECT_EQ(holder.IsFemale(), kind == "female");
        EXPECT_EQ(holder.IsMale(), kind == "male");
        EXPECT_EQ(holder.IsNeuter(), kind == "neuter");
        EXPECT_EQ(holder.IsMixed(), kind == "mixed");
    }
}

// The types run from 0 to 13, so 14 is the first value outside. ReadStream() keeps the byte as it
// is, and the questions about it answer with fallbacks: sheep as the species, and false for all
// four kinds.
TEST(SexObject, ValueOutsideTheEnumerationIsNoKind) {
    TSexObject holder(nullptr);
    MemoryStream s;
    s.WriteUInt8(14);
    s.Seek(0);
    holder.ReadStream(s);
    EXPECT_EQ(static_cast<int>(holder.Sex()), 14);
    EXPECT_EQ(holder.Name(), "");
    EXPECT_EQ(holder.Species(), TSpecies::spSheep);
    EXPECT_FALSE(holder.IsFemale() || holder.IsMale() || holder.IsNeuter() || holder.IsMixed());
}

TEST(SexObject, StoredForms) {
    TSexObject source(nullptr);
    source.SetSex(TSexType::sxDairyHeifer);
    MemoryStream legacy;
    source.WriteStream(legacy);
    EXPECT_EQ(legacy.AsString(), std::string(1, '\x0B'));
    MemoryStream tagged;
    source.WriteStream2(tagged);
    // The length is given because the text contains a zero byte, at which a plain string
    // constructor would stop after two characters.
    EXPECT_EQ(tagged.AsString(), std::string("\x01\x01\x00\x0B", 4));
    EXPECT_EQ(source.ToJSON(), "{\r\n  \"sex\": 11\r\n}\r\n");

    TSexObject fromLegacy(nullptr), fromTagged(nullptr), fromJSON(nullptr);
    legacy.Seek(0);
    fromLegacy.ReadStream(legacy);
    tagged.Seek(0);
    fromTagged.ReadStream2(tagged);
    MemoryStream text(source.ToJSON());
    fromJSON.ReadJSON(text);
    EXPECT_EQ(fromLegacy.Sex(), TSexType::sxDairyHeifer);
    EXPECT_EQ(fromTagged.Sex(), TSexType::sxDairyHeifer);
    EXPECT_EQ(fromJSON.Sex(), TSexType::sxDairyHeifer);
}

TEST(SexList, FindsByNameWithinTheSpecies) {
    struct Row {
        TSpecies species;
        const char* caption;
        // The numeric value of the type, or -1 where the species has no such caption. The species
        // decides between equal captions: "Cow/Heifer" is 3 for beef and 11 for dairy.
        int expected;
    } rows[] = {
        {TSpecies::spBeef, "Cow/Heifer", 3}, {TSpecies::spDairy, "Cow/Heifer", 11},
        {TSpecies::spDeer, "Mixed", 10},     {TSpecies::spSheep, "Mixed", 8},
        {TSpecies::spDairy, "Bull", 12},     {TSpecies::spDeer, "Ewe", -1},
        {TSpecies::spBeef, "Steer", 5},      {TSpecies::spDairy, "Steer", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        const TSexObject* found = SexList().FindByName(row.species, row.caption);
        EXPECT_EQ(found ? static_cast<int>(found->Sex()) : -1, row.expected);
    }
}

TEST(SexList, FillListAndHolders) {
    // Starts with an entry of its own to show that FillList() replaces the contents instead of
    // adding to them.
    std::vector<std::string> list{"stale"};
    SexList().FillList(TSpecies::spBeef, list);
    EXPECT_EQ(list, (std::vector<std::string>{"Cow/Heifer", "Bull", "Steer", "Mixed"}));
    SexList().FillList(TSpecies::spDeer, list);
    EXPECT_EQ(list, (std::vector<std::string>{"Hind", "Stag", "Mixed"}));
    ASSERT_EQ(SexList().Count(), 14);
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        // Each holder's position equals the numeric value of its type, so new types have to keep
        // catalogue and enumeration in step.
        EXPECT_EQ(static_cast<int>(SexList().GetItem(i)->Sex()), i);
        EXPECT_EQ(SexList().FindBySex(static_cast<TSexType>(i)), SexList().GetItem(i));
    }
    // The two lookups fail differently: FindBySex() returns null for an unknown type, while
    // GetItem() throws for a bad index.
    EXPECT_EQ(SexList().FindBySex(static_cast<TSexType>(14)), nullptr);
    EXPECT_THROW(SexList().GetItem(-1), Error);
}

}  // namespace
}  // namespace verdane::test
