/*
 * Checks the forecast record alone in its legacy form, then saves a whole farm in three file forms
 * and opens each again. The farm is filled with values that differ from the defaults, so a list, a
 * field or a link between objects that a form drops shows up as a difference.
 */
#include "land/Forecast.h"

#include "Common/FileVersion.h"
#include "Common/VerdanePalette.h"
#include "LandTestSupport.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "land/PastureSite.h"
#include "land/PastureSiteList.h"
#include "land/PastureTypeList.h"
#include "land/UtilisationList.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <functional>

namespace verdane::test {
namespace {

TEST(Forecast, ANewRecordHoldsZerosAndItsLegacyBodyIsTheTwoValues) {
    TForecast forecast(nullptr);
    EXPECT_EQ(forecast.LastUpdated(), 0.0);
    EXPECT_EQ(forecast.LocationID(), 0);
    // The half day must survive: the legacy body stores the moment as an 8-byte double, followed
    // by a 4-byte location.
    forecast.SetLastUpdated(45000.5);
    forecast.SetLocationID(812);
    MemoryStream s;
    forecast.WriteStream(s);
    EXPECT_EQ(s.Size(), 8u + 4u);  // no name in the legacy body
    s.Seek(0);
    TForecast read(nullptr);
    read.ReadStream(s);
    EXPECT_EQ(read.LastUpdated(), 45000.5);
    EXPECT_EQ(read.LocationID(), 812);
}

// Inherits the farm helper, so the test uses farm and addBlock directly and starts with a new
// farm.
class FarmForms : public ::testing::Test, public LandFarm {};

// The farm's land lists, growth curves and forecast survive every stored form of the whole farm.
TEST_F(FarmForms, LandListsAndTheForecastRoundTripThroughEveryForm) {
    farm.SetName("Hill");
    farm.Forecast().SetLastUpdated(45123.0);  // a TUndoDate: JSON keeps the day only
    farm.Forecast().SetLocationID(77);
    // Index 3 is the last of the four types a farm has here, so a list cut short on reading is
    // noticed.
    TPastureType& kikuyu = *farm.PastureTypes().GetPastureType(3);
    kikuyu.Controlled().SetGreen(2, 1, 66.0f);
    kikuyu.SetEditDecay(true);
    // The custom entry is added after two existing ones, which is why it is looked up at index 2
    // after reading.
    TUtilisation* custom = farm.Utilisations().FindOrCreateCustom("North", nullptr);
    custom->SetByMonth(4, 62.5f);
    TPastoralBlock& block = addBlock("North");
    // The block refers to its type and utilisation by pointer, so a file has to store these links
    // in some other way and restore them on reading.
    block.SetPastureType(&kikuyu);
    block.SetUtilisation(custom);
    auto& curve = *static_cast<TPastureSite*>(farm.PastureCurves().AddItem());
    // The quotation marks have to be escaped in JSON and restored on reading.
    curve.SetCaption("Home \"Mean\"");
    curve.SetName("Mean");
    curve.SetNote("Seasons 2016-17 to 2019-20");
    curve.SetColor(farm.PastureCurves().NextColor());
    curve.SetStatus(1);
    curve.SetTimeStep(2);
    curve.SetByMonth(8, 3, 24.5f);
    auto& band = *static_cast<TPastureSite*>(farm.PastureCurves().AddItem());
    band.SetName("Range");
    band.SetStatus(2);
    band.SetByMonth(9, 0, 40.0f);
    band.SetRangeByMonth(9, 0, 31.0f, 55.5f);

    verdane::testing::ScratchFolder folder;
    const struct {
        const char* name;
        const char* file;
        std::function<void(TFarm&, const std::string&)> save;
    } forms[] = {
        {"zipped tagged", "Hill.vdnd", [](TFarm& f, const std::string& p) { f.SaveToZipFile2(p); }},
        {"JSON", "Hill.json", [](TFarm& f, const std::string& p) { f.SaveToJSONFile(p, ""); }},
        {"zipped JSON", "Hill.zjson",
         [](TFarm& f, const std::string& p) { f.SaveToZippedJSONFile(p, ""); }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        const std::string path = folder / form.file;
        form.save(farm, path);
        // A new root for each form, so nothing read from one file can satisfy the checks on the
        // next. The opener gets only the path and must work out the form itself.
        TFarmData root(nullptr);
        TFarm& read = OpenFarmFile(root, path);
        EXPECT_EQ(read.Forecast().LastUpdated(), 45123.0);
        EXPECT_EQ(read.Forecast().LocationID(), 77);
        ASSERT_EQ(read.PastureTypes().Count(), 4);
        TPastureType& type = *read.PastureTypes().GetPastureType(3);
        EXPECT_EQ(type.Name(), "Kikuyu");
        EXPECT_FLOAT_EQ(type.Controlled().GetGreen(2, 1), 66.0f);
        EXPECT_TRUE(type.EditDecay());
        ASSERT_EQ(read.Utilisations().Count(), 3);
        EXPECT_EQ(read.Utilisations().GetUtilisation(2)->GetByMonth(4), 62.5f);
        TPastoralBlock& readBlock = *read.Plan()->Blocks().PastoralList().GetBlock(0);
        // Compares addresses: the block must point at the type in the farm just read, not at an
        // equal copy.
        EXPECT_EQ(readBlock.PastureType(), &type);
        EXPECT_EQ(readBlock.Utilisation(), read.Utilisations().GetUtilisation(2));
        EXPECT_EQ(read.PastureTypes().ToJSON(), farm.PastureTypes().ToJSON());
        EXPECT_EQ(read.Utilisations().ToJSON(), farm.Utilisations().ToJSON());
        ASSERT_EQ(read.PastureCurves().Count(), 2);
        TPastureSite& readCurve = *read.PastureCurves().GetSite(0);
        EXPECT_EQ(readCurve.Caption(), "Home \"Mean\"");
        // The displayed name is built from the stored "Mean", so the file needs to keep only the
        // short one.
        EXPECT_EQ(readCurve.Name1(), "Mean (all available years)");
        EXPECT_EQ(readCurve.Color(), ComparisonColor(0));
        EXPECT_TRUE(readCurve.HasData(8, 3));
        // An entry that was never set must stay without data and not come back as a zero.
        EXPECT_FALSE(readCurve.HasData(8, 2));
        EXPECT_FLOAT_EQ(readCurve.GetByMonth(8, 3), 24.5f);
        // The range is text with one decimal, so 31 reads as 31.0. The middle value of 40 does not
        // appear in it.
        EXPECT_EQ(read.PastureCurves().GetSite(1)->GetRange(9, 0), "31.0 - 55.5");
        EXPECT_EQ(read.PastureCurves().ToJSON(), farm.PastureCurves().ToJSON());
    }
}

}  // namespace
}  // namespace verdane::test
