/*
 * Checks the farm's list of monthly utilisation patterns: its two built-in entries, the limits on
 * editing and deleting, the lookups that create a pattern when none fits, and the stream and JSON
 * forms. The fixture is built anew for each test, so a test may edit a built-in pattern without
 * touching the next one. Patterns belong to the list and are passed around by pointer or
 * reference; setting one on a block is what makes it count as in use. Expected counts therefore
 * start from the two built-in patterns.
 */
#include "land/UtilisationList.h"

#include "Common/FileVersion.h"
#include "LandTestSupport.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace verdane::test {
namespace {

class UtilisationTest : public ::testing::Test, public LandFarm {
protected:
    TUtilisationList& patterns() { return farm.Utilisations(); }
};

TEST_F(UtilisationTest, TheBuiltInPatternsReadAsPrinted) {
    const struct {
        const char* name;
        std::array<float, 12> byMonth;
    } rows[] = {{"100%", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
                {"Dairy Default", {100, 100, 100, 100, 90, 80, 80, 80, 90, 100, 100, 100}}};
    ASSERT_EQ(patterns().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].name);
        TUtilisation& pattern = *patterns().GetUtilisation(i);
        EXPECT_EQ(pattern.Name(), rows[i].name);
        EXPECT_TRUE(pattern.System());
        EXPECT_EQ(pattern.Code(), '@');
        // Months count from 1 and the array from 0, so June (m = 6) is compared with byMonth[5],
        // which is 80 for the dairy pattern.
        for (int m = 1; m <= 12; ++m) EXPECT_EQ(pattern.GetByMonth(m), rows[i].byMonth[m - 1]);
    }
}

TEST_F(UtilisationTest, SetByMonthTakesZeroToHundredOnly) {
    TUtilisation& pattern = *static_cast<TUtilisation*>(patterns().AddItem());
    EXPECT_EQ(pattern.Name(), "Utilisation");
    EXPECT_EQ(static_cast<TUtilisation*>(patterns().AddItem())->Name(), "Utilisation 2");
    // The rows run in order on one pattern. A refused value leaves the month as it was, so the
    // last three rows expect the 55.5 stored by the third, and moving them up would change what
    // they find. NaN has its own row because every ordered comparison with it is false, so a check
    // for "below 0 or above 100" alone would let it through.
    const struct {
        float value;
        float stored;
    } rows[] = {{0, 0},      {100, 100},      {55.5f, 55.5f},
                {-1, 55.5f}, {100.5f, 55.5f}, {std::nanf(""), 55.5f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        pattern.SetByMonth(7, row.value);
        EXPECT_EQ(pattern.GetByMonth(7), row.stored);
    }
}

TEST_F(UtilisationTest, BuiltInPatternsCannotBeDeletedAndUserOnesOnceUnused) {
    TUtilisation& builtIn = *patterns().GetUtilisation(0);
    EXPECT_FALSE(builtIn.IsInUse());
    EXPECT_FALSE(builtIn.CanDelete());
    TUtilisation& own = *static_cast<TUtilisation*>(patterns().AddItem());
    TPastoralBlock& block = addBlock("North");
    block.SetUtilisation(&own);
    EXPECT_TRUE(own.IsInUse());
    EXPECT_FALSE(own.CanDelete());
    // Moving the block to another pattern releases the first one, which can then be deleted.
    block.SetUtilisation(&builtIn);
    EXPECT_TRUE(own.CanDelete());
}

TEST_F(UtilisationTest, FindOrCreateCustom) {
    TUtilisation& dairy = *patterns().GetUtilisation(1);
    TUtilisation* custom = patterns().FindOrCreateCustom("North", &dairy);
    EXPECT_EQ(custom->Name(), "North Custom");
    EXPECT_EQ(custom->GetByMonth(6), 80.0f);
    EXPECT_EQ(patterns().Count(), 3);
    // The edited 70 tells a kept pattern from a refreshed one: copying the dairy template again
    // would bring June back to 80.
    custom->SetByMonth(6, 70.0f);
    // The block's current pattern is already the custom one: returned unchanged.
    EXPECT_EQ(patterns().FindOrCreateCustom("North", custom), custom);
    EXPECT_EQ(custom->GetByMonth(6), 70.0f);
    // Another template refreshes it and the custom name stays.
    EXPECT_EQ(patterns().FindOrCreateCustom("North", patterns().GetUtilisation(0)), custom);
    EXPECT_EQ(custom->GetByMonth(6), 100.0f);
    EXPECT_EQ(custom->Name(), "North Custom");
    EXPECT_EQ(patterns().Count(), 3);
    // Without a template a new one is empty.
    TUtilisation* bare = patterns().FindOrCreateCustom("South", nullptr);
    EXPECT_EQ(bare->Name(), "South Custom");
    EXPECT_EQ(bare->GetByMonth(1), 0.0f);
}

TEST_F(UtilisationTest, FindOrCreateMatchGoesByExactName) {
    TUtilisation other(nullptr);
    other.SetName("100%");
    // No month has been set on the pattern passed in, yet the built-in one is returned: the name
    // alone decides the match.
    EXPECT_EQ(patterns().FindOrCreateMatch(other), patterns().GetUtilisation(0));
    // One letter's case differs from "Dairy Default". That is enough to miss it, so a third
    // pattern is added with this name and these months.
    other.SetName("Dairy default");
    other.SetByMonth(2, 45.0f);
    TUtilisation* copy = patterns().FindOrCreateMatch(other);
    EXPECT_EQ(copy->Name(), "Dairy default");
    EXPECT_EQ(copy->GetByMonth(2), 45.0f);
    EXPECT_EQ(patterns().Count(), 3);
}

TEST_F(UtilisationTest, EveryFormRoundTrips) {
    TUtilisation& source = *patterns().GetUtilisation(1);
    source.SetByMonth(3, 42.0f);
    // Legacy: the name, twelve singles, the flag.
    MemoryStream legacy;
    source.WriteStream(legacy);
    // The sum is 66 bytes: four for the length, 13 for the characters of "Dairy Default", twelve
    // singles of four bytes each, and one for the flag.
    EXPECT_EQ(legacy.Size(), 4u + 13u + 48u + 1u);
    legacy.Seek(0);
    TUtilisation& fromLegacy = *static_cast<TUtilisation*>(patterns().AddItem());
    {
        // The version applies while this scope lives, so the legacy read has to happen inside the
        // block.
        ReadingFileScope scope;
        scope.SetVersion(6400);
        fromLegacy.ReadStream(legacy);
    }
    EXPECT_EQ(fromLegacy.Name(), "Dairy Default");
    EXPECT_EQ(fromLegacy.GetByMonth(3), 42.0f);
    EXPECT_EQ(fromLegacy.GetByMonth(6), 80.0f);
    EXPECT_TRUE(fromLegacy.System());

    source.LifetimeID().Initialise();
    MemoryStream tagged;
    source.WriteStream2(tagged);
    tagged.Seek(0);
    TUtilisation& fromTagged = *static_cast<TUtilisation*>(patterns().AddItem());
    fromTagged.ReadStream2(tagged);
    EXPECT_EQ(fromTagged.ToJSON(), source.ToJSON());

    TUtilisation& fromJSON = *static_cast<TUtilisation*>(patterns().AddItem());
    // The ID is initialised first so that the unassigned status below is the work of the read: a
    // text that carries no ID clears the one the pattern had.
    fromJSON.LifetimeID().Initialise();
    MemoryStream plainText(std::string_view("{\"name\": \"Plain\"}"));
    fromJSON.ReadJSON(plainText);
    EXPECT_EQ(fromJSON.LifetimeID().Status(), TIDStatus::idsUnassigned);
    MemoryStream text(source.ToJSON());
    fromJSON.ReadJSON(text);
    EXPECT_EQ(fromJSON.ToJSON(), source.ToJSON());
}

}  // namespace
}  // namespace verdane::test
