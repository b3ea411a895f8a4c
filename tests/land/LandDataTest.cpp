/*
 * Tests the land data of a period: areas stored as area-days, the areas derived from them, the
 * text keys that reach both, and the per-hectare growth figures. A value set in hectares is
 * multiplied by the period's days for storage and divided again when read, so the days must be
 * known before any area is set. Two helpers walk the whole data tree, one to fill it and one to
 * collect its stored bits. With them the tests compare the tree's own add with the generic one and
 * check that clearing reaches every stored value.
 */
#include "land/LandData.h"

#include "model/Period.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// There is no period behind the data, so the 30 days are set directly, and in the constructor,
// before a test can store an area.
struct Period30 {
    Period30() { data.SetDays(30.0f); }
    TLandData data{nullptr};
    TAreaData& area() { return data.Area(); }
};

TEST(LandData, AreasAreStoredAsAreaDaysAndDerivedAreasNeverGoNegative) {
    Period30 p;
    p.area().SetPastoral(30);
    p.area().SetForestry(5);
    p.area().SetUndeveloped(2);
    p.area().SetCashCrop(20);
    p.area().SetFeedCrop(10);
    p.area().SetConservation(10);
    EXPECT_EQ(p.area().GetChild(2)->ChildCount(), 0);
    // 30 ha over 30 days is stored as 900.
    EXPECT_FLOAT_EQ(static_cast<TSimpleField*>(p.area().GetChild(2))->Total(), 900.0f);
    EXPECT_FLOAT_EQ(p.area().Crop(), 40.0f);
    // The total is 30 + 5 + 2 = 37; the crops lie within the pastoral area and are not added
    // again.
    EXPECT_FLOAT_EQ(p.area().Total(), 37.0f);
    EXPECT_FLOAT_EQ(p.area().Farm(), 30.0f);
    // The effective area is the pastoral area less the cash crop, 30 - 20. Pasture takes off all
    // 40 ha of crops and stops at 0.
    EXPECT_FLOAT_EQ(p.area().Effective(), 10.0f);
    EXPECT_EQ(p.area().Pasture(), 0.0f);
    p.area().SetCashCrop(40);
    EXPECT_EQ(p.area().Effective(), 0.0f);
    const struct {
        char code;
        float expected;
    } rows[] = {{'A', 37}, {'E', 0}, {'F', 30}, {'G', 0}, {'H', 0}};
    // The codes are read after the cash crop rose to 40, which is why E gives 0 here and not the
    // 10 above.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_FLOAT_EQ(p.area().GetByCode(row.code), row.expected);
    }
}

TEST(LandData, ValidateAreasFitsTheCropsIntoThePastoralArea) {
    Period30 p;
    p.area().SetPastoral(30);
    p.area().SetCashCrop(20);
    p.area().SetFeedCrop(10);
    p.area().SetConservation(10);
    p.data.ValidateAreas();
    // The 40 ha of crops are scaled by 30 / 40 = 0.75, so 20 becomes 15 and each 10 becomes 7.5.
    EXPECT_FLOAT_EQ(p.area().CashCrop(), 15.0f);
    EXPECT_FLOAT_EQ(p.area().FeedCrop(), 7.5f);
    EXPECT_FLOAT_EQ(p.area().Conservation(), 7.5f);
    // The raw crop area keeps the sum from before the scaling.
    EXPECT_FLOAT_EQ(p.area().RawCrop(), 40.0f);

    Period30 fits;
    fits.area().SetPastoral(30);
    fits.area().SetFeedCrop(12);
    fits.data.ValidateAreas();
    EXPECT_FLOAT_EQ(fits.area().FeedCrop(), 12.0f);
    EXPECT_FLOAT_EQ(fits.area().RawCrop(), 12.0f);
    EXPECT_FLOAT_EQ(fits.area().Pasture(), 18.0f);
}

TEST(LandData, AreaKeysAnswerChildrenAndDerivedAreasInAnyCase) {
    Period30 p;
    p.area().SetPastoral(30);
    p.area().SetFeedCrop(12);
    const struct {
        const char* key;
        bool found;
        const char* output;
    } rows[] = {{"Area.graze", true, "18.0"},
                {"Area.PASTURE", true, "18.0"},
                {"area.Crop", true, "12.0"},
                {"Area.Effective", true, "30.0"},
                {"Area.Pastoral", true, "900"},
                {"Area.pastoral.Daily", true, "30.0"},
                {"Area.Meadow", false, "Meadow not found"},
                {"Forest", false, "Forest not found"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        std::string output;
        EXPECT_EQ(p.data.StringByName(row.key, output), row.found);
        EXPECT_EQ(output, row.output);
    }
}

TEST(LandData, ListingEndsTheAreasWithTheDerivedKeys) {
    Period30 p;
    std::ostringstream all;
    p.area().ListAllColumns(all, "Area", "", true);
    const std::string text = all.str();
    const std::size_t crop = text.find("Area.Crop");
    ASSERT_NE(crop, std::string::npos);
    // If the GrazeArea key were absent, find would return npos, the largest value, and this check
    // would fail too.
    EXPECT_GT(crop, text.find("Area.GrazeArea"));
    // The line end makes this match the whole key, since "Area.Graze" is also the beginning of
    // "Area.GrazeArea".
    EXPECT_NE(text.find("Area.Graze\r\n"), std::string::npos);
    std::ostringstream filtered;
    p.area().ListAllColumns(filtered, "Area", "effect", true);
    EXPECT_EQ(filtered.str().find("Area.Crop"), std::string::npos);
    EXPECT_NE(filtered.str().find("Area.Effective"), std::string::npos);
}

TEST(LandData, GrazingAreaAndGrowthPerGrazingHectare) {
    Period30 p;
    p.area().GrazeArea().SetTotal(20.0f * 30);
    // Start and finish are stored as area-days as well, hence the factor 30 on each.
    p.area().GrazeArea().Start().SetTotal(10.0f * 30);
    p.area().GrazeArea().Finish().SetTotal(30.0f * 30);
    p.area().SetPastoral(50);
    EXPECT_FLOAT_EQ(p.data.GetGrazeArea(TPeriodPos::ppStart), 10.0f);
    EXPECT_FLOAT_EQ(p.data.GetGrazeArea(TPeriodPos::ppMean), 20.0f);
    EXPECT_FLOAT_EQ(p.data.GetGrazeArea(TPeriodPos::ppFinish), 30.0f);
    EXPECT_FLOAT_EQ(p.data.GetFarmArea(TPeriodPos::ppMean), 50.0f);
    p.data.PGRAdjusted().SetTotal(40.0f * 20 * 30);
    p.data.NGrowth().SetTotal(5.0f * 20 * 30);
    // Both growths are divided by 20 ha x 30 days = 600, which gives 40 + 5. The mean grazing area
    // is the divisor, not the 50 ha of pastoral area.
    EXPECT_FLOAT_EQ(p.data.PGRWithN(), 45.0f);
    p.data.SetIntact(true);
    p.data.Clear();
    EXPECT_FALSE(p.data.Intact());
    EXPECT_EQ(p.data.PGRAdjusted().Total(), 0.0f);
    EXPECT_EQ(p.area().Pastoral(), 0.0f);
}

// Every stored float of a land tree, leaf by leaf, with the start and finish of the cover and
// compound fields.
void storedBits(const TDataNode& node, std::vector<std::uint32_t>& out) {
    // The type checks are separate, not alternatives, so a node that matches more than one adds
    // values for each. The walk order is fixed, so two trees of the same shape can be compared
    // position by position.
    if (const auto* cover = dynamic_cast<const TCoverField*>(&node)) {
        out.push_back(std::bit_cast<std::uint32_t>(cover->Start().Total()));
        out.push_back(std::bit_cast<std::uint32_t>(cover->Finish().Total()));
    }
    if (const auto* compound = dynamic_cast<const TCompoundField*>(&node)) {
        out.push_back(std::bit_cast<std::uint32_t>(compound->Start().Total()));
        out.push_back(std::bit_cast<std::uint32_t>(compound->Finish().Total()));
    }
    if (const auto* field = dynamic_cast<const TSimpleField*>(&node))
        out.push_back(std::bit_cast<std::uint32_t>(field->Total()));
    for (int i = 0; i < node.GetChildCount(); ++i) storedBits(*node.GetChild(i), out);
}

// Gives every stored float of the tree an uneven value of its own.
void fillUneven(const TDataNode& node, float& next) {
    // The running value is passed by reference and grows through the whole walk, so trees filled
    // from the same starting value get identical contents.
    if (const auto* cover = dynamic_cast<const TCoverField*>(&node)) {
        cover->Start().SetTotal(next *= 1.37f);
        cover->Finish().SetTotal(next *= 1.29f);
    }
    if (const auto* compound = dynamic_cast<const TCompoundField*>(&node)) {
        compound->Start().SetTotal(next *= 1.37f);
        compound->Finish().SetTotal(next *= 1.29f);
    }
    // The constness is cast away only to write; the callers pass trees that are not const, so the
    // write is well defined.
    if (auto* field = dynamic_cast<TSimpleField*>(const_cast<TDataNode*>(&node)))
        field->SetTotal(next *= 1.13f);
    for (int i = 0; i < node.GetChildCount(); ++i) fillUneven(*node.GetChild(i), next);
}

// The land tree's own add goes field by field with the root's dates asked once: it must store
// what the walk over the children stores, bit for bit, for a source that holds the target, one
// that only overlaps it and one of another year.
TEST(LandData, AddFromStoresWhatTheWalkOverTheChildrenStores) {
    TPeriod month(nullptr);
    month.SetStartDate(static_cast<std::int32_t>(EncodeDate(2020, 6, 1)));
    month.SetEndDate(static_cast<std::int32_t>(EncodeDate(2020, 6, 30)));
    const struct {
        const char* name;
        int fromYear, fromMonth, fromDay, toYear, toMonth, toDay;
    } rows[] = {{"holds the month", 2020, 5, 17, 2020, 7, 9},
                {"overlaps it", 2020, 6, 12, 2020, 7, 20},
                {"a year earlier", 2019, 5, 29, 2019, 7, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The span is declared before the source, so it outlives the tree that is built on its
        // address.
        TPeriod span(nullptr);
        span.SetStartDate(
            static_cast<std::int32_t>(EncodeDate(row.fromYear, row.fromMonth, row.fromDay)));
        span.SetEndDate(static_cast<std::int32_t>(EncodeDate(row.toYear, row.toMonth, row.toDay)));
        TLandData source(&span);
        float next = 3.1f;
        fillUneven(source, next);
        TLandData typed(&month);
        TLandData walked(&month);
        // The assignment resets the running value and passes it on, so both targets start from the
        // same contents.
        fillUneven(typed, next = 0.7f);
        fillUneven(walked, next = 0.7f);
        typed.AddFrom(source);
        // The qualified name calls the base class version directly, bypassing the tree's own
        // override.
        walked.TDataNode::AddFrom(source);
        std::vector<std::uint32_t> typedBits;
        std::vector<std::uint32_t> walkedBits;
        storedBits(typed, typedBits);
        storedBits(walked, walkedBits);
        EXPECT_EQ(typedBits, walkedBits);
        std::vector<std::uint32_t> before;
        TLandData untouched(&month);
        fillUneven(untouched, next = 0.7f);
        storedBits(untouched, before);
        // Guards against an empty success: if neither add changed anything, the comparison above
        // would still pass.
        EXPECT_NE(typedBits, before);
    }
}

TEST(LandData, ClearEmptiesEveryStoredValueAndTheIntactFlag) {
    TLandData data(nullptr);
    data.SetDays(30.0f);
    float next = 2.3f;
    fillUneven(data, next);
    data.SetIntact(true);
    data.Clear();
    std::vector<std::uint32_t> bits;
    storedBits(data, bits);
    // Comparing bits demands positive zero; a negative zero would have its sign bit set and fail.
    EXPECT_EQ(bits, std::vector<std::uint32_t>(bits.size(), 0u));
    // The first check would pass on an empty list, so the count pins how many values the walk
    // visits. A change to the stored fields changes this number.
    EXPECT_EQ(bits.size(), 27u);
    EXPECT_FALSE(data.Intact());
}

}  // namespace
}  // namespace verdane::test
