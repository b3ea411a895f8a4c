// The standard farm generator: what each of the seven farms holds, and the cover flattening.
#include "Common/Calendar.h"
#include "Common/UndoDaily.h"
#include "StandardFarmFiles.h"
#include "console/UGenerator.h"
#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/General.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/DairyMating.h"
#include "herd/DestMobList.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/MatingHistory.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/Purchase.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "land/NitrogenList.h"
#include "land/PastureTypeList.h"
#include "land/UtilisationList.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The season runs from June of this year, so its months January to May fall in 2021.
constexpr std::int32_t GeneratedYear = 2020;

// Holds only what differs between the farms; figures common to all seven stand in the test itself.
struct Expected {
    StandardFarmVariant variant;
    float crop;  // ha of silage, 0 for none
    int nitrogen;
    std::int32_t cows;
    std::int32_t heifers;
    int matingDay;  // of October
    float maizeME;
    float maizeNDF;
};

// Rows follow the order of StandardFarmVariants. The dry and wet rows of a system carry equal
// figures, so this table does not tell those two farms apart.
const std::array<Expected, 7> Farms = {{
    {StandardFarmVariants[0], 18.0f, 4, 260, 57, 19, 10.0f, 49.0f},
    {StandardFarmVariants[1], 7.6f, 4, 300, 66, 19, 10.0f, 49.0f},
    {StandardFarmVariants[2], 0.0f, 4, 350, 77, 10, 10.5f, 49.0f},
    {StandardFarmVariants[3], 0.0f, 4, 350, 77, 10, 10.5f, 49.0f},
    {StandardFarmVariants[4], 0.0f, 5, 400, 88, 5, 10.7f, 49.0f},
    {StandardFarmVariants[5], 0.0f, 5, 400, 88, 5, 10.7f, 49.0f},
    {StandardFarmVariants[6], 0.0f, 5, 480, 105, 5, 11.2f, 35.0f},
}};

// Each test gets a root and a farm of its own, so nothing carries over from one variant to the
// next.
class StandardFarm : public ::testing::TestWithParam<Expected> {
protected:
    TFarm& generate(const StandardFarmVariant& variant) {
        TFarmGenerator().FillStandardFarm(m_farm, variant.system, variant.dry, GeneratedYear);
        return m_farm;
    }
    // Must stay declared before m_farm, whose initialiser calls AddFarm on it; members are
    // initialised in order of declaration.
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
};

// Indexes the mobs of the first enterprise in the order the generator makes them: 0 is Cows, 1
// Bobby Calves, 2 Heifer Calves, 3 Heifer Calves off farm and 4 1-Year Heifers.
TMob& mobOf(TFarm& farm, int index) {
    return *farm.Plan()->Enterprises().GetEnterprise(0)->Mobs().GetMob(index);
}

// Counts are checked with ASSERT before anything is fetched by index, so a farm with too few parts
// ends the test instead of reading past a list.
TEST_P(StandardFarm, HoldsTheSystemsFarm) {
    const Expected& expected = GetParam();
    TFarm& farm = generate(expected.variant);
    EXPECT_EQ(farm.Name(), expected.variant.name);
    // The name given by the generator still counts as a default one, and filling the farm does not
    // mark it as saved.
    EXPECT_TRUE(farm.HasDefaultName());
    EXPECT_FALSE(farm.Saved());
    EXPECT_FALSE(farm.General().LongTerm());
    EXPECT_EQ(farm.DairyRegion(), static_cast<std::uint8_t>(TDairyRegion::drWaikato));
    // A month code is the year times 100 plus the month, so 202006 is June 2020, the first month
    // of the season.
    EXPECT_EQ(farm.FarmCal()->Run()->Start1Code(), 202006);
    EXPECT_EQ(farm.FarmCal()->Display()->Start1Code(), 202006);

    TPlan& plan = *farm.Plan();
    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    ASSERT_EQ(blocks.Count(), 1);
    TPastoralBlock& block = *blocks.GetBlock(0);
    EXPECT_FLOAT_EQ(block.Area(), 100.0f);
    EXPECT_EQ(block.PastureType(), farm.PastureTypes().FindByName("North Island"));
    const std::array<float, 12> growth = {18, 15, 30, 60, 65, 51, 53, 51, 46, 38, 31, 26};
    // The growth figures start in June. For i = 0 the month is 6 and the code 202006; for i = 7,
    // (5 + 7) % 12 + 1 gives January, whose code 202101 takes the following year and the figure
    // 51.
    for (int i = 0; i < 12; ++i) {
        const int month = (5 + i) % 12 + 1;
        const std::int32_t code = (month >= 6 ? GeneratedYear : GeneratedYear + 1) * 100 + month;
        EXPECT_FLOAT_EQ(block.PGRDaily().GetDailyByMonth(code, 0),
                        growth[static_cast<std::size_t>(i)])
            << code;
    }
    TCropList& crops = block.Crops();
    // Only Systems 1 and 2 grow silage; for the others the crop list must be empty.
    if (expected.crop > 0) {
        ASSERT_EQ(crops.Count(), 1);
        const TCrop& crop = *crops.GetCrop(0);
        EXPECT_EQ(crop.Feed()->Name(), "Pasture Silage");
        EXPECT_FALSE(crop.Feed()->HasResidual());
        EXPECT_EQ(crop.Date1(), EncodeDate(GeneratedYear, 10, 10));
        EXPECT_EQ(crop.Date2(), EncodeDate(GeneratedYear, 11, 29));
        EXPECT_FLOAT_EQ(crop.RawYieldPerHa(), 2.5f);
        EXPECT_FLOAT_EQ(crop.Area(), expected.crop);
    } else {
        EXPECT_EQ(crops.Count(), 0);
    }
    ASSERT_EQ(block.Nitrogen().Count(), expected.nitrogen);
    for (int i = 0; i < block.Nitrogen().Count(); ++i) {
        // The dates overlap when the application ends on or after the crop's first day and starts
        // on or before its last.
        const TNitrogen& n = *block.Nitrogen().GetNitrogen(i);
        // A crop's land is not fertilised while the crop stands.
        const bool duringCrop = expected.crop > 0 &&
                                n.Date2() >= EncodeDate(GeneratedYear, 10, 10) &&
                                n.Date1() <= EncodeDate(GeneratedYear, 11, 29);
        // An application that overlaps the crop covers 100 - 18 = 82 ha on System 1 and 100 - 7.6
        // = 92.4 ha on System 2. Elsewhere it covers the whole block.
        EXPECT_NEAR(n.Area(), duringCrop ? 100.0f - expected.crop : 100.0f, 1e-3) << i;
        EXPECT_FLOAT_EQ(n.Response(), 10.0f);
    }

    TEnterprise& enterprise = *plan.Enterprises().GetEnterprise(0);
    const std::vector<std::string> names = {"Cows", "Bobby Calves", "Heifer Calves",
                                            "Heifer Calves off farm", "1-Year Heifers"};
    // Has to hold before mobOf is used, as that function does not check its index.
    ASSERT_EQ(enterprise.Mobs().Count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(mobOf(farm, i).Name(), names[static_cast<std::size_t>(i)]);
    TPurchase& cows = mobOf(farm, 0).Events().Initial();
    EXPECT_EQ(cows.Number(), expected.cows);
    EXPECT_FLOAT_EQ(cows.LiveWt(), 480.0f);
    EXPECT_FLOAT_EQ(cows.BCS(), 4.5f);
    EXPECT_EQ(mobOf(farm, 4).Events().Initial().Number(), expected.heifers);
    EXPECT_FLOAT_EQ(mobOf(farm, 4).Events().Initial().LiveWt(), 240.0f);
    // The calf mobs start empty; the calving rules checked below send calves to the first two of
    // them.
    for (int calves : {1, 2, 3}) EXPECT_EQ(mobOf(farm, calves).Events().Initial().Number(), 0);

    // This season's mating and the carried one, a year apart, with their calf rules.
    auto* mating = static_cast<TDairyMating*>(
        mobOf(farm, 0).Events().All().FindByType(TMobEventType::etMate2));
    // The cast above keeps a null pointer null, so checking after it is enough, and the loop below
    // can then dereference both matings.
    ASSERT_NE(mating, nullptr);
    EXPECT_EQ(mating->EventDate(), EncodeDate(GeneratedYear, 10, expected.matingDay));
    ASSERT_EQ(cows.Matings().Count(), 1);
    // Last October's mating is kept with the cows' initial record, already mated and with the
    // whole herd counted. Its calves are the ones born in the generated season.
    TDairyMating& carried = *cows.Matings().GetMating(0);
    EXPECT_EQ(carried.EventDate(), EncodeDate(GeneratedYear - 1, 10, expected.matingDay));
    EXPECT_TRUE(carried.Mated());
    EXPECT_EQ(carried.NumMated(), expected.cows);
    // Both matings must carry the same rules, or the calves of one season would be sent elsewhere
    // than those of the next.
    for (TDairyMating* m : {mating, &carried}) {
        TDestMobList& female = m->CalvingMobFemale1();
        ASSERT_EQ(female.Count(), 2);
        // Rule order matters here: the first rule sends a fixed number of heifer calves to be
        // reared and the second names Bobby Calves. The number is 57 for every system, although
        // the yearling heifers range from 57 to 105.
        EXPECT_EQ(female.GetRule(0)->MobName(), "Heifer Calves");
        EXPECT_EQ(female.GetRule(0)->Verb(), TDestMobVerb::dmvNumber);
        EXPECT_EQ(female.GetRule(0)->Number(), 57);
        EXPECT_EQ(female.GetRule(1)->MobName(), "Bobby Calves");
        ASSERT_EQ(m->CalvingMobMale1().Count(), 1);
        EXPECT_EQ(m->CalvingMobMale1().GetRule(0)->MobName(), "Bobby Calves");
    }

    EXPECT_FLOAT_EQ(blocks.InitialCover(), 2300.0f);
    // Green and dead are shares of the same cover: 80.2 + 19.8 = 100.
    EXPECT_NEAR(blocks.InitialPctGreen(), 80.2f, 1e-4);
    EXPECT_NEAR(blocks.InitialPctDead(), 19.8f, 1e-4);

    TFeed& maize = *farm.Feeds().FindByName("Maize bought");
    EXPECT_NEAR(maize.ME2().Mean(), expected.maizeME, 1e-3);
    EXPECT_FLOAT_EQ(maize.NDF(), expected.maizeNDF);
    EXPECT_FLOAT_EQ(maize.CashPriceAvg(), 340.0f);
    EXPECT_TRUE(maize.AutoBuy());

    // The list hands back a more general type, so the cast relies on the entry of this name being
    // a TUtilisation. The figures below run from January, unlike the growth figures, so month 5
    // reads index 4, which is 95.
    auto& pattern = *static_cast<TUtilisation*>(farm.Utilisations().FindByName("Dairy Default"));
    const std::array<float, 12> utilisation = {100, 100, 100, 100, 95,  90,
                                               90,  90,  95,  100, 100, 100};
    for (int month = 1; month <= 12; ++month)
        EXPECT_FLOAT_EQ(pattern.GetByMonth(month), utilisation[static_cast<std::size_t>(month - 1)])
            << month;
}

INSTANTIATE_TEST_SUITE_P(Variants, StandardFarm, ::testing::ValuesIn(Farms), [](const auto& info) {
    // GoogleTest accepts no spaces in a parameter name, so "System 3 dry" becomes "System_3_dry".
    // The names must also be unique, which the words dry and wet ensure for Systems 3 and 4.
    std::string name = info.param.variant.name;
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
});

// The JSON of a farm without the identities and times that each making draws anew.
std::string withoutIdentities(const std::string& json) {
    // Group 1 is the field's name, which is kept; group 2 is its value, either a quoted string or
    // a bare number. A null, an object or a list does not match and so stays in the comparison.
    static const std::regex identity(
        R"re("(gUID|createdOn|createdBy|iD|lastEdited|saveTime|fileName|fileNameWithPath)"\s*:\s*("[^"]*"|[-0-9.eE+]+))re");
    // Turns "iD": 12 into "iD": _, which is no longer valid JSON. The result is for comparing only
    // and cannot be loaded again.
    return std::regex_replace(json, identity, "\"$1\": _");
}

TEST(StandardFarmGenerator, DryVariantChangesOnlySystemsThreeAndFour) {
    TFarmData root(nullptr);
    TFarm& wet = *root.AddFarm();
    TFarm& dry = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(wet, 2, false, GeneratedYear);
    TFarmGenerator().FillStandardFarm(dry, 2, true, GeneratedYear);
    EXPECT_EQ(dry.Name(), "System 2");
    // Two farms made separately differ in their identities, so the raw texts could not be
    // compared.
    EXPECT_EQ(withoutIdentities(dry.ToJSON()), withoutIdentities(wet.ToJSON()));
    // The same two farms are filled a second time, now as System 4, where the dry flag must make a
    // difference.
    TFarmGenerator().FillStandardFarm(dry, 4, true, GeneratedYear);
    TFarmGenerator().FillStandardFarm(wet, 4, false, GeneratedYear);
    EXPECT_NE(withoutIdentities(dry.ToJSON()), withoutIdentities(wet.ToJSON()));
}

TEST(StandardFarmGenerator, ASystemOutsideOneToFiveChangesNothing) {
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    farm.SetName("Kept");
    // 0 and 6 lie just outside the accepted range, and -1 covers a negative number.
    for (const int index : {0, 6, -1}) {
        try {
            TFarmGenerator().FillStandardFarm(farm, index, false, GeneratedYear);
            // Reached only when nothing was thrown. FAIL returns from the test at once, so the
            // remaining numbers are not tried.
            FAIL() << index;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), "The standard farm system must be 1 to 5.");
        }
    }
    // The old name and the empty block list show that the system is checked before the farm is
    // touched.
    EXPECT_EQ(farm.Name(), "Kept");
    EXPECT_EQ(farm.Plan()->Blocks().PastoralList().Count(), 0);
}

TEST(StandardFarmGenerator, FlatteningSetsEveryPaddockAndDropsTheMeasurements) {
    TFarmData root(nullptr);
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 1, false, GeneratedYear);
    TPlan& plan = *farm.Plan();
    TCoverLog& covers = plan.Covers();
    // Puts a measurement in the middle of each of three months. The count of 3 that follows also
    // shows that the generated farm had none of its own.
    for (const int month : {7, 8, 9})
        covers.FindOrCreateOn(static_cast<std::int32_t>(EncodeDate(GeneratedYear, month, 15)))
            ->SetMass(2100.0f);
    ASSERT_EQ(covers.Count(), 3);
    TPaddockData& paddocks = plan.Blocks().PastoralList().GetBlock(0)->Paddocks();

    // The farm was generated with a cover of 2300, far enough from 2000 for the flattening to take
    // effect.
    TFarmGenerator().FlattenCoverTo(farm, 2000.0f);
    EXPECT_EQ(covers.Count(), 0);
    ASSERT_GT(paddocks.Count(), 0);
    for (int i = 0; i < paddocks.Count(); ++i)
        EXPECT_FLOAT_EQ(paddocks.GetPaddock(i)->InitialCover(), 2000.0f);

    // Within half a kilogram of the mean the paddocks are left as they are.
    paddocks.GetPaddock(0)->SetInitialCover(2000.3f);
    // One paddock is at 2000.3 and any others at 2000, so the mean lies between those two and at
    // most 0.2 from the target, however many paddocks there are. Had the flattening run, this
    // paddock would read 2000.1.
    TFarmGenerator().FlattenCoverTo(farm, 2000.1f);
    EXPECT_FLOAT_EQ(paddocks.GetPaddock(0)->InitialCover(), 2000.3f);
}

// Empty when the texts are equal, else the lines around the first place they differ.
std::string firstDifference(const std::string& a, const std::string& b) {
    // With equal texts out of the way, the scan below stops at a real difference or at the end of
    // the shorter text.
    if (a == b) return {};
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    // Clamped at 0, because the unsigned subtraction would wrap for a difference in the first 200
    // characters. A difference at 500 shows characters 300 to 699 of each text.
    const std::size_t from = at > 200 ? at - 200 : 0;
    return "at " + std::to_string(at) + ":\n" + a.substr(from, 400) + "\n----\n" +
           b.substr(from, 400);
}

// Empty when the JSON texts are equal but for numbers within a relative 1e-6 of each other, else
// the place of the first difference. The JSON form keeps 8 decimals, so a value read from it can
// lose the last bits of a single, and what the herd writes back from such inputs its last digit.
std::string firstDifferenceBeyondRounding(const std::string& a, const std::string& b) {
    // Finds every run of digits, including those inside quoted names and dates, which are
    // therefore compared as numbers too.
    static const std::regex number(R"([-+]?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?)");
    std::sregex_iterator ia(a.begin(), a.end(), number), ib(b.begin(), b.end(), number), end;
    std::size_t fromA = 0, fromB = 0;
    // Steps through both texts number by number. fromA and fromB mark the end of the last pair, so
    // the text between two numbers is compared exactly and only the numbers get a tolerance.
    for (; ia != end && ib != end; ++ia, ++ib) {
        const std::size_t atA = static_cast<std::size_t>(ia->position());
        const std::size_t atB = static_cast<std::size_t>(ib->position());
        // Leaves the loop without a result; the check after it compares the rest from the same
        // positions and reports this difference.
        if (a.compare(fromA, atA - fromA, b, fromB, atB - fromB) != 0) break;
        const double x = std::stod(ia->str()), y = std::stod(ib->str());
        // The tolerance follows the larger number: 2000 and 2000.001 pass, as 0.001 is under
        // 0.002, while 2000.003 fails. Two zeros pass, but zero against any other number fails.
        if (std::fabs(x - y) > 1e-6 * std::max(std::fabs(x), std::fabs(y)))
            return firstDifference(a.substr(atA), b.substr(atB));
        fromA = atA + ia->str().size();
        fromB = atB + ib->str().size();
    }
    // Catches a text with more numbers than the other, as well as a difference after the last
    // number, which the loop does not look at.
    if ((ia == end) != (ib == end) || a.compare(fromA, std::string::npos, b, fromB) != 0)
        return firstDifference(a.substr(fromA), b.substr(fromB));
    return {};
}

// Empty when every element of the XML text is closed in order under one root, else the first
// tag out of place.
std::string unbalancedTag(const std::string& xml) {
    // The names of the elements still open, innermost last.
    std::vector<std::string> open;
    int roots = 0;
    for (std::size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1)) {
        // A tag is taken to end at the first '>', so attribute values must not contain that
        // character.
        const std::size_t end = xml.find('>', at);
        if (end == std::string::npos) return "unclosed '<' at " + std::to_string(at);
        const std::string tag = xml.substr(at + 1, end - at - 1);
        // Skips the XML declaration, which is never closed.
        if (tag.empty() || tag[0] == '?') continue;
        if (tag[0] == '/') {
            // A closing tag must name the innermost open element. For <a><b></a> the top is b, so
            // "/a" is returned.
            if (open.empty() || open.back() != tag.substr(1)) return tag;
            open.pop_back();
        } else if (tag.back() != '/') {
            // An element opened while none is open counts as a root. Tags ending in '/' close
            // themselves, so they are neither pushed nor counted.
            if (open.empty()) ++roots;
            // Drops the attributes so that the closing tag can match; without a space, find
            // returns npos and the whole tag is kept.
            open.push_back(tag.substr(0, tag.find(' ')));
        }
    }
    if (roots != 1) return std::to_string(roots) + " roots";
    return open.empty() ? std::string() : open.back();
}

// The farm as made, once written (a tagged write refreshes the diet's old copies first), is the
// farm that every form reads back: the program's own file and JSON.
TEST(StandardFarmGenerator, EveryFarmReadsBackFromItsFiles) {
    verdane::testing::ScratchFolder folder;
    for (const StandardFarmVariant& variant : StandardFarmVariants) {
        SCOPED_TRACE(variant.name);
        const std::string tagged = folder / (std::string(variant.name) + ".vdnd");
        const std::string asJson = folder / (std::string(variant.name) + ".json");
        // Declared outside the block because the farm it describes is gone, with its root, before
        // the files are read back.
        std::string json;
        {
            TFarmData root(nullptr);
            TFarm& made = *root.AddFarm();
            TFarmGenerator().FillStandardFarm(made, variant.system, variant.dry, GeneratedYear);
            made.SaveToZipFile2(tagged);
            made.SaveToJSONFile(asJson, {});
            // Taken after both saves, so that it describes the farm as it was left by writing.
            json = withoutIdentities(made.ToJSON());
            // The XML form is checked only for its nesting and is not read back.
            const std::string xml = made.ToXML("Farm");
            EXPECT_EQ(unbalancedTag(xml), "");
        }
        {
            TFarmData root(nullptr);
            // The program's own file must give back the same text exactly; only the JSON file
            // below is allowed rounding.
            EXPECT_EQ(firstDifference(withoutIdentities(OpenFarmFile(root, tagged).ToJSON()), json),
                      "");
        }
        TFarmData root(nullptr);
        EXPECT_EQ(firstDifferenceBeyondRounding(
                      withoutIdentities(OpenFarmFile(root, asJson).ToJSON()), json),
                  "");
    }
}

}  // namespace
}  // namespace verdane::test
