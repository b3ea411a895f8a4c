#include "land/LandData.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace verdane::test {
namespace {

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
    EXPECT_FLOAT_EQ(static_cast<TSimpleField*>(p.area().GetChild(2))->Total(), 900.0f);
    EXPECT_FLOAT_EQ(p.area().Crop(), 40.0f);
    EXPECT_FLOAT_EQ(p.area().Total(), 37.0f);
    EXPECT_FLOAT_EQ(p.area().Farm(), 30.0f);
    EXPECT_FLOAT_EQ(p.area().Effective(), 10.0f);
    EXPECT_EQ(p.area().Pasture(), 0.0f);
    p.area().SetCashCrop(40);
    EXPECT_EQ(p.area().Effective(), 0.0f);
    const struct {
        char code;
        float expected;
    } rows[] = {{'A', 37}, {'E', 0}, {'F', 30}, {'G', 0}, {'H', 0}};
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
    EXPECT_FLOAT_EQ(p.area().CashCrop(), 15.0f);
    EXPECT_FLOAT_EQ(p.area().FeedCrop(), 7.5f);
    EXPECT_FLOAT_EQ(p.area().Conservation(), 7.5f);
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
    EXPECT_GT(crop, text.find("Area.GrazeArea"));
    EXPECT_NE(text.find("Area.Graze\r\n"), std::string::npos);
    std::ostringstream filtered;
    p.area().ListAllColumns(filtered, "Area", "effect", true);
    EXPECT_EQ(filtered.str().find("Area.Crop"), std::string::npos);
    EXPECT_NE(filtered.str().find("Area.Effective"), std::string::npos);
}

TEST(LandData, GrazingAreaAndGrowthPerGrazingHectare) {
    Period30 p;
    p.area().GrazeArea().SetTotal(20.0f * 30);
    p.area().GrazeArea().Start().SetTotal(10.0f * 30);
    p.area().GrazeArea().Finish().SetTotal(30.0f * 30);
    p.area().SetPastoral(50);
    EXPECT_FLOAT_EQ(p.data.GetGrazeArea(TPeriodPos::ppStart), 10.0f);
    EXPECT_FLOAT_EQ(p.data.GetGrazeArea(TPeriodPos::ppMean), 20.0f);
    EXPECT_FLOAT_EQ(p.data.GetGrazeArea(TPeriodPos::ppFinish), 30.0f);
    EXPECT_FLOAT_EQ(p.data.GetFarmArea(TPeriodPos::ppMean), 50.0f);
    p.data.PGRAdjusted().SetTotal(40.0f * 20 * 30);
    p.data.NGrowth().SetTotal(5.0f * 20 * 30);
    EXPECT_FLOAT_EQ(p.data.PGRWithN(), 45.0f);
    p.data.SetIntact(true);
    p.data.Clear();
    EXPECT_FALSE(p.data.Intact());
    EXPECT_EQ(p.data.PGRAdjusted().Total(), 0.0f);
    EXPECT_EQ(p.area().Pastoral(), 0.0f);
}

}  // namespace
}  // namespace verdane::test
