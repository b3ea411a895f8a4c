/*
 * Covers the milk price season through its simple kind: how the shown name, year and labels are
 * derived, what a new or cleared season holds, and how it is saved and loaded. The shown name and
 * the currency sign depend on the owners above a season, so some tests hang it in a list under a
 * named contract, optionally below a farm, while others use a season without an owner. A fixture
 * fixes the date and display currency, since an unusable year falls back to the clock. The stream
 * tests cover the versioned legacy body and the tagged, JSON and XML forms.
 */
#include "finance/MilkPriceYear.h"

#include "../farm/FarmTestSupport.h"
#include "Common/FileVersion.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "finance/SimpleMilkPriceYear.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A season inside a list whose owner is named like a contract.
struct OwnedSeason {
    // Builds the chain from the top down: above, contract, list, season. Passing a farm as above
    // lets the season find the farm's settings through its owners; with null the chain ends at the
    // contract.
    explicit OwnedSeason(const std::string& contractName, TUndoObject* above = nullptr)
        : contract(above), list(&contract) {
        contract.SetName(contractName);
        // The cast is valid because the object just handed to Add is of exactly this type.
        season = static_cast<TSimpleMilkPriceYear*>(
            list.Add(std::make_unique<TSimpleMilkPriceYear>(&list)));
    }
    // Must stay declared before the list, which is constructed with its address and has to be
    // destroyed first.
    TStoreObject contract;
    TFarmList list;
    // A plain pointer to the object handed to the list; it is not deleted here.
    TSimpleMilkPriceYear* season;
};

class MilkPriceYearTest : public ::testing::Test {
protected:
    // Source of the year 2026 that the tests expect wherever a season has no usable year of its
    // own.
    ClockOverride clock{EncodeDate(2026, 12, 15)};
    DisplayCurrencyGuard currency{TCurrency::cNZD};
};

// The second half of the label is the last two digits of the following year, so 2099 and 1999 both
// end in 00. Years from 1900 to 2999 are shown as stored; 1899 and 3000 give way to the clock's
// 2026.
TEST_F(MilkPriceYearTest, TheShownNameIsTheContractsNameAndTheSeasonYears) {
    const struct {
        const char* name;
        std::string contract;
        std::int32_t year;
        std::string shown;
    } rows[] = {
        {"2014", "Fonterra", 2014, "Fonterra 2014-15"},
        {"2099", "Fonterra", 2099, "Fonterra 2099-00"},
        {"1999", "Own", 1999, "Own 1999-00"},
        {"unset year 1899", "X", 1899, "X 2026-27"},
        {"year 3000", "X", 3000, "X 2026-27"},
        {"year 2999", "X", 2999, "X 2999-00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        OwnedSeason owned(row.contract);
        owned.season->SetName("Stored 1234");
        owned.season->SetYear(row.year);
        EXPECT_EQ(owned.season->Name(), row.shown);
        // Naming the season does not affect the shown name, which comes from the contract, but the
        // stored text is still kept and readable.
        EXPECT_EQ(owned.season->OldName(), "Stored 1234");
    }
}

// Only a stored 0 counts as unset and sends the search to the old name. Any other stored value is
// kept, and if it lies outside 1900 to 2999 just the reported year is replaced: with 1899 stored,
// the 2008 in the name is ignored and the clock's 2026 is reported.
TEST_F(MilkPriceYearTest, YearFallsBackToTheStoredNameAndThenToTheClock) {
    const struct {
        const char* name;
        std::string oldName;
        std::int32_t stored;
        std::int32_t year;
        std::int32_t storedAfter;
    } rows[] = {
        {"name with a year", "Fonterra 2008-09", 0, 2008, 2008},
        {"name without digits", "Fonterra", 0, 2026, 2026},
        {"empty name", "", 0, 2026, 2026},
        {"first four digits", "12345", 0, 2026, 1234},
        {"below 1900 kept", "Fonterra 2008-09", 1899, 2026, 1899},
        {"3000 kept", "", 3000, 2026, 3000},
        {"1900", "", 1900, 1900, 1900},
        {"2999", "", 2999, 2999, 2999},
        {"zero digits", "S 0000", 0, 2026, 2026},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TSimpleMilkPriceYear season(nullptr);
        season.SetName(row.oldName);
        season.SetYear(row.stored);
        // Read before StoredYear, so that the next check sees what resolving the year has left
        // behind.
        EXPECT_EQ(season.Year(), row.year);
        EXPECT_EQ(season.StoredYear(), row.storedAfter);
    }
    TSimpleMilkPriceYear season(nullptr);
    season.SetName("Fonterra 2008-09");
    EXPECT_EQ(season.YearFromOldName(), 2008);
    season.SetName("none");
    EXPECT_EQ(season.YearFromOldName(), 2026);
}

// The limit applies to the whole shown name: "A 2014-15" has 9 characters and gets the extra word,
// "AB 2014-15" has 10 and does not.
TEST_F(MilkPriceYearTest, UsingLabelAddsPricesToNamesUnderTenCharacters) {
    OwnedSeason nine("A");
    nine.season->SetYear(2014);
    ASSERT_EQ(nine.season->Name().size(), 9u);
    EXPECT_EQ(nine.season->UsingLabel(), "(using A 2014-15 prices)");
    OwnedSeason ten("AB");
    ten.season->SetYear(2014);
    ASSERT_EQ(ten.season->Name().size(), 10u);
    EXPECT_EQ(ten.season->UsingLabel(), "(using AB 2014-15)");
    EXPECT_EQ(ten.season->ValueAddLabel(), "Value Add");
}

TEST_F(MilkPriceYearTest, TheSimpleSummaryShowsTheTotalWithTheContextsDollarSign) {
    TFarm farm(nullptr);
    // The farm sits above the contract, so the season reaches the farm's context through two
    // owners, the list and the contract.
    OwnedSeason owned("Simple 1", &farm);
    owned.season->SetStandard(5.0f);
    owned.season->SetValueAdd(0.5f);
    EXPECT_EQ(owned.season->Total(), 5.5f);
    EXPECT_EQ(owned.season->QAString(), "$5.50");
    // Only the context changes, not the season, yet the next summary carries the new sign, so the
    // sign has to be looked up at each call.
    farm.Context().SetRegion(11);
    EXPECT_EQ(owned.season->QAString(), "£5.50");
    owned.season->SetStandard(6.0f);
    owned.season->SetValueAdd(0.0f);
    farm.Context().SetRegion(1);
    EXPECT_EQ(owned.season->QAString(), "$6.00");
    // Outside a farm the dollar sign is the default one.
    TSimpleMilkPriceYear bare(nullptr);
    // The summary shows two decimals, so 1.234 becomes 1.23.
    bare.SetStandard(1.234f);
    EXPECT_EQ(bare.QAString(), "$1.23");
    EXPECT_EQ(bare.PriceType(), TMilkPriceType::mpSimple);
}

TEST_F(MilkPriceYearTest, ANewSeasonIsEmptyAndClearResetsTheBase) {
    TSimpleMilkPriceYear season(nullptr);
    EXPECT_EQ(season.DairyNZLevy(), 0.0f);
    // A new season stores 0, the unset year, whereas after Clear further down the stored year is
    // the clock's 2026.
    EXPECT_EQ(season.StoredYear(), 0);
    EXPECT_EQ(season.Year1(), 0);
    EXPECT_FALSE(season.IsInUse());
    EXPECT_FALSE(season.Enabled());
    EXPECT_EQ(season.LifetimeID().Status(), TIDStatus::idsInternal);
    EXPECT_EQ(season.IDString(), "~");
    EXPECT_TRUE(season.CanDelete());
    EXPECT_TRUE(season.CanDuplicate());
    EXPECT_TRUE(season.CanRename());
    EXPECT_FALSE(season.CanScale());
    // Premiums are indexed by month from 1 to 12, not from 0.
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(season.Premiums().GetValue(m), 0.0f);

    season.SetDairyNZLevy(0.036f);
    season.SetYear(2010);
    season.Premiums().SetValue(3, 0.5f);
    season.SetStandard(6.0f);
    season.SetInUse(true);
    EXPECT_TRUE(season.IsInUse());
    season.Clear();
    EXPECT_EQ(season.DairyNZLevy(), 0.0f);
    EXPECT_EQ(season.StoredYear(), 2026);
    EXPECT_EQ(season.Premiums().GetValue(3), 0.0f);
    // Clear on the season resets the levy, the year and the premiums but leaves the simple kind's
    // own price as it was.
    EXPECT_EQ(season.Standard(), 6.0f);
}

// Position and ID are separate things: the identity stands at position 4 with ID 99, and the
// kind's own fields follow it with IDs 4 and 5.
TEST_F(MilkPriceYearTest, ChildrenNumberTheKindsFromFourAfterTheIdentityAt99) {
    const TSimpleMilkPriceYear season(nullptr);
    const struct {
        const char* name;
        std::int32_t id;
    } rows[] = {{"Name", 0},        {"DairyNZLevy", 1}, {"Year", 2},    {"Premiums", 3},
                {"LifetimeID", 99}, {"Standard", 4},    {"ValueAdd", 5}};
    // Stops the test on a different count, since the loop runs to ChildCount and would otherwise
    // read past the seven rows.
    ASSERT_EQ(season.ChildCount(), 7);
    for (int i = 0; i < season.ChildCount(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(season.GetChildName(i), rows[i].name);
        EXPECT_EQ(season.GetChildID(i), rows[i].id);
    }
}

// A simple season's legacy body: the name, the premiums when given and the two prices, each
// money value as its currency byte (NZD) and float.
std::vector<std::uint8_t> legacySimple(const std::string& name, bool premiums, float standard,
                                       float valueAdd) {
    MemoryStream s;
    // The name is written as a 32-bit length followed by its characters.
    s.WriteInt32(static_cast<std::int32_t>(name.size()));
    s.Write(name);
    const auto money = [&s](float v) {
        s.WriteUInt8(static_cast<std::uint8_t>(TCurrency::cNZD));
        s.WriteSingle(v);
    };
    // Each month gets its own value, 0.01 up to 0.12, so a read shifted by a month would show in
    // the month 12 check.
    if (premiums)
        for (int m = 1; m <= 12; ++m) money(0.01f * static_cast<float>(m));
    money(standard);
    money(valueAdd);
    return s.Bytes();
}

// Tries the last version without premiums, the first with them and the current one.
TEST_F(MilkPriceYearTest, TheLegacyBodyHoldsPremiumsFromVersion6396) {
    for (const std::int16_t version :
         {std::int16_t{6395}, std::int16_t{6396}, CurrentFileVersion}) {
        SCOPED_TRACE(version);
        const bool premiums = version > 6395;
        const std::vector<std::uint8_t> bytes = legacySimple("Simple 2012", premiums, 6.5f, 0.25f);
        TSimpleMilkPriceYear season(nullptr);
        MemoryStream s(bytes);
        {
            // The version must be set before ReadStream, which decides by it whether to expect
            // premiums. The braces end the scope before anything is written.
            ReadingFileScope scope;
            scope.SetVersion(version);
            season.ReadStream(s);
        }
        // The read has to use up the body exactly; a wrong decision about the premiums would leave
        // bytes over or run short.
        EXPECT_EQ(s.Position(), s.Size());
        EXPECT_EQ(season.OldName(), "Simple 2012");
        EXPECT_EQ(season.Standard(), 6.5f);
        EXPECT_EQ(season.ValueAdd(), 0.25f);
        EXPECT_EQ(season.Premiums().GetValue(12), premiums ? 0.12f : 0.0f);
        EXPECT_EQ(season.LifetimeID().Status(), TIDStatus::idsUnassigned);
        // The body holds no year, so 2012 is taken from the name.
        EXPECT_EQ(season.Year(), 2012);
        // The written form has premiums, so only a body that had them can be compared byte for
        // byte.
        if (premiums) {
            MemoryStream out;
            season.WriteStream(out);
            EXPECT_EQ(out.Bytes(), bytes);
        }
    }
}

TEST_F(MilkPriceYearTest, TaggedAndJSONFormsRoundTripAndTakeTheStoredIdentity) {
    TSimpleMilkPriceYear source(nullptr);
    source.SetName("Old name");
    source.SetYear(2013);
    source.SetDairyNZLevy(0.036f);
    source.Premiums().SetValue(2, 0.4f);
    source.SetStandard(6.25f);
    source.SetValueAdd(0.75f);
    source.SetEnabled(true);

    MemoryStream tagged;
    source.WriteStream2(tagged);
    TSimpleMilkPriceYear copy(nullptr);
    MemoryStream in(tagged.Bytes());
    copy.ReadStream2(in);
    EXPECT_EQ(copy.OldName(), "Old name");
    EXPECT_EQ(copy.StoredYear(), 2013);
    EXPECT_EQ(copy.DairyNZLevy(), 0.036f);
    EXPECT_EQ(copy.Premiums().GetValue(2), 0.4f);
    EXPECT_EQ(copy.Standard(), 6.25f);
    EXPECT_EQ(copy.ValueAdd(), 0.75f);
    // The enabled flag lives in the legacy streams only.
    EXPECT_FALSE(copy.Enabled());
    // The copy was created with an identity of its own, so equal GUIDs show that the stored one
    // replaced it.
    EXPECT_EQ(copy.LifetimeID().GUID().AsString(), source.LifetimeID().GUID().AsString());
    MemoryStream again;
    copy.WriteStream2(again);
    EXPECT_EQ(again.Bytes(), tagged.Bytes());

    const std::string json = source.ToJSON();
    const auto parsed = nlohmann::json::parse(json);
    EXPECT_EQ(parsed["name"], "Old name");
    EXPECT_EQ(parsed["year"], 2013);
    // 6.25 has an exact binary form, so the float and the parsed double compare equal.
    EXPECT_EQ(parsed["standard"], 6.25);
    EXPECT_TRUE(parsed.contains("lifetimeID"));
    TSimpleMilkPriceYear fromJSON(nullptr);
    MemoryStream text(json);
    fromJSON.ReadJSON(text);
    // Comparing the whole text covers the fields not checked one by one, the identity among them.
    EXPECT_EQ(fromJSON.ToJSON(), json);

    // A body without an identity leaves it empty; an empty name is left out of JSON.
    TSimpleMilkPriceYear bare(nullptr);
    MemoryStream noID(std::string("{\"year\": 2011}"));
    bare.ReadJSON(noID);
    EXPECT_EQ(bare.StoredYear(), 2011);
    // A new season starts as internal, so the unassigned status shows that reading cleared the
    // identity.
    EXPECT_EQ(bare.LifetimeID().Status(), TIDStatus::idsUnassigned);
    EXPECT_FALSE(nlohmann::json::parse(bare.ToJSON()).contains("name"));

    const std::string xml = source.ToXML("Season");
    EXPECT_NE(xml.find("<year>2013</year>"), std::string::npos);
    EXPECT_NE(xml.find("<valueAdd>"), std::string::npos);
}

}  // namespace
}  // namespace verdane::test
