/*
 * Tests the result tree of a model period: its pasture, feed and growth fields, how they are read
 * and set, and how the tree is cleared, added up and renewed. Totals are held summed over days and
 * hectares, so the reading methods divide by the day count, the grazing area or both. Recursive
 * helpers walk the tree through GetChild and also visit the start and finish parts of compound and
 * cover fields. They fill it with known numbers and flatten it to a list, so the bulk operations
 * Clear, AddFrom and Renew can be compared value by value with a slower, plainer way.
 */
#include "pasture/ModelData.h"

#include "PastureTestSupport.h"
#include "model/CompoundField.h"
#include "model/CoverField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField1.h"
#include "pasture/InputData.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Names come back in index order, so comparing the lists checks the order as well as the names.
std::vector<std::string> childNames(const TDataNode& node) {
    std::vector<std::string> names;
    for (int i = 0; i < node.GetChildCount(); ++i) names.push_back(node.GetChildName(i));
    return names;
}

TEST(PastureGSD, TotalKeepsProportionsOrSplitsEvenly) {
    TPastureGSD triple(nullptr);
    triple.SetGreen(10);
    triple.SetDead(20);
    triple.SetStem(30);
    // The parts add up to 60, so a total of 120 doubles each one: 20, 40 and 60. The stem is then
    // 60 / 120, or 50 percent.
    triple.SetTotal(120);
    EXPECT_FLOAT_EQ(triple.Green(), 20);
    EXPECT_FLOAT_EQ(triple.Dead(), 40);
    EXPECT_FLOAT_EQ(triple.Stem(), 60);
    EXPECT_FLOAT_EQ(triple.PctStem(), 50);

    TPastureGSD zeros(nullptr);
    // With all parts at 0 there are no proportions to keep, so 90 is split into 30 each.
    zeros.SetTotal(90);
    EXPECT_FLOAT_EQ(zeros.Green(), 30);
    EXPECT_FLOAT_EQ(zeros.Dead(), 30);
    EXPECT_FLOAT_EQ(zeros.Stem(), 30);
    // An empty triple answers 0 percent instead of dividing by zero.
    EXPECT_FLOAT_EQ(TPastureGSD(nullptr).PctGreen(), 0);
}

TEST(InputData, TargetsMixControlAndInterpolateAtMidDay) {
    ModelPeriods periods;
    TModelPeriod& oneDay = periods.add(day(2021, 3, 1), day(2021, 3, 1));
    TInputData& input = oneDay.Data().Input();
    input.StartCtrl().SetGreen(0.6f);
    input.EndCtrl().SetGreen(0.8f);
    input.StartUnCtrl().SetGreen(0.2f);
    input.EndUnCtrl().SetGreen(0.4f);
    input.StartCtrl().SetStem(0.1f);
    input.EndCtrl().SetStem(0.3f);
    // Day 0 of a one-day period is read at its middle, halfway from start to end: 0.7 controlled
    // and 0.3 uncontrolled. The second argument is the controlled share, so 0.5 gives 0.5 * 0.7 +
    // 0.5 * 0.3 = 0.5.
    EXPECT_FLOAT_EQ(input.TargetGreen(0, 1.0f), 0.7f);
    EXPECT_FLOAT_EQ(input.TargetGreen(0, 0.0f), 0.3f);
    EXPECT_FLOAT_EQ(input.TargetGreen(0, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(input.TargetStem(0, 1.0f), 0.2f);

    TModelPeriod& tenDays = periods.add(day(2021, 3, 2), day(2021, 3, 11));
    tenDays.Data().Input().StartCtrl().SetGreen(0.5f);
    tenDays.Data().Input().EndCtrl().SetGreen(1.5f);
    // The day index counts from 0, so 9 is the last of ten days. Its middle is 9.5 / 10 = 0.95 of
    // the way: 0.5 + 0.95 * 1.0 = 1.45.
    EXPECT_FLOAT_EQ(tenDays.Data().Input().TargetGreen(9, 1.0f), 1.45f);
}

TEST(InputData, CopyKeepsNoLossAndNoDecay) {
    TInputData source(nullptr);
    source.SetPGR(40);
    source.SetNGR(5);
    source.SetNumber(3);
    source.Quality().SetGreen(11.5f);
    source.SetNoLoss(1);
    source.SetNoDecay(1);
    TInputData copy(nullptr);
    // The target's own value differs from both the source's 1 and the initial 0, so the check
    // shows that it was kept and not reset.
    copy.SetNoLoss(0.25f);
    copy.CopyFrom(source);
    // The rate with nitrogen is the sum of two copied fields, 40 + 5.
    EXPECT_FLOAT_EQ(copy.PGRWithN(), 45);
    EXPECT_FLOAT_EQ(copy.Number(), 3);
    EXPECT_FLOAT_EQ(copy.Quality().Green(), 11.5f);
    EXPECT_FLOAT_EQ(copy.NoLoss(), 0.25f);
    // The source holds 1 here, but the target stays at its initial 0.
    EXPECT_FLOAT_EQ(copy.NoDecay(), 0);
}

TEST(ModelData, ChildrenInOrder) {
    ModelPeriods periods;
    const TModelData& data = periods.add(day(2021, 3, 1), day(2021, 3, 10)).Data();
    EXPECT_EQ(childNames(data), (std::vector<std::string>{"Pasture", "Feed"}));
    EXPECT_EQ(childNames(data.Pasture()),
              (std::vector<std::string>{"GreenCover", "DeadCover", "StemCover", "MinCover",
                                        "Accessibility", "Growth", "Cover"}));
    EXPECT_EQ(childNames(data.Pasture().Growth()),
              (std::vector<std::string>{"Pot1", "Adj1", "Net1", "Net2", "Adj2", "Pot2", "NBoost",
                                        "LAILoss2", "Decay1", "Decay2"}));
    EXPECT_EQ(childNames(data.Pasture().Cover()),
              (std::vector<std::string>{"DM", "ME", "Green", "Stem", "Dead"}));
    // Code also reaches these fields by index, so a new field put in the middle would move the
    // ones after it.
    EXPECT_EQ(childNames(data.Feed()),
              (std::vector<std::string>{
                  "GrazeArea", "FarmArea", "HeadCount", "GrossGrowth", "EatenPastureDM",
                  "EatenPastureME", "CropResidualDM", "CropResidual1", "DeficitPastureDM", "Decay",
                  "NetGrowth", "NetGrowthStdDM", "NetGrowth1", "DMNet", "Deficit", "GrowthMult"}));
    // Index 15 is the last of the sixteen children. NetGrowthA is the accessor of the child listed
    // as NetGrowth, at index 10.
    EXPECT_EQ(data.Feed().GetChild(15), &data.Feed().GrowthMult());
    EXPECT_EQ(data.Feed().GetChild(10), &data.Feed().NetGrowthA());
}

TEST(ModelData, GrowthByType) {
    ModelPeriods periods;
    const TGrowthData& growth =
        periods.add(day(2021, 3, 1), day(2021, 3, 10)).Data().Pasture().Growth();
    EXPECT_EQ(growth.GetByType(TPGRType::pgrDecay2), growth.GetChildByName("Decay2"));
    EXPECT_EQ(growth.GetByType(TPGRType::pgrPot1), growth.GetChildByName("Pot1"));
    // The growth node has ten series, so 10 is one past the last; the answer is null, not a read
    // beyond the end.
    EXPECT_EQ(growth.GetByType(static_cast<TPGRType>(10)), nullptr);
}

TEST(ModelData, AreasAndHeadCountFromTheFeedFieldsByPosition) {
    ModelPeriods periods;
    TModelPeriod& period = periods.add(day(2021, 3, 1), day(2021, 3, 10));
    TFeedData& feed = period.Data().Feed();
    // Ten hectares over ten days make a total of 100. The start and finish parts are also held
    // times the days, and each position reads its own part: 80 / 10 = 8 and 120 / 10 = 12.
    feed.GrazeArea().SetTotal(10 * 10);
    feed.GrazeArea().Start().SetTotal(8 * 10);
    feed.GrazeArea().Finish().SetTotal(12 * 10);
    // Sets the mean, start and finish totals together, so any position reads the same 300.
    feed.HeadCount().SetAllTotals(300 * 10);
    feed.FarmArea().SetAllTotals(20 * 10);
    EXPECT_FLOAT_EQ(period.Data().GetGrazeArea(TPeriodPos::ppStart), 8);
    EXPECT_FLOAT_EQ(period.Data().GetGrazeArea(TPeriodPos::ppMean), 10);
    EXPECT_FLOAT_EQ(period.Data().GetGrazeArea(TPeriodPos::ppFinish), 12);
    EXPECT_FLOAT_EQ(period.Data().GetHeadCount(TPeriodPos::ppMean), 300);
    EXPECT_FLOAT_EQ(period.Data().GetFarmArea(TPeriodPos::ppFinish), 20);

    // A start cover total read per grazing hectare at the start.
    period.Data().Pasture().GreenCover().Start().SetTotal(1600 * 8);
    // The total of 12800 is divided by the 8 hectares at the start, not by the mean area of 10,
    // and no day count comes into it.
    EXPECT_FLOAT_EQ(period.Data().Pasture().StartCover(), 1600);
}

TEST(ModelData, CoversPerGrazingHectareAndTheirSetters) {
    ModelPeriods periods;
    TModelPeriod& period = periods.add(day(2021, 3, 1), day(2021, 3, 1));
    ModelPeriods::setGrazeArea(period, 10);
    TPastureData& pasture = period.Data().Pasture();
    // With no cover yet the share is 0, not the result of 0 / 0.
    EXPECT_FLOAT_EQ(pasture.StartPctGreen(), 0);
    // The setter scales the green, dead and stem parts that are there. With all three at 0 it has
    // no proportions to follow, so the cover stays 0.
    pasture.SetStartCover(2500);  // nothing to scale yet
    EXPECT_FLOAT_EQ(pasture.StartCover(), 0);

    pasture.GreenCover().Start().SetTotal(10000);
    pasture.DeadCover().Start().SetTotal(5000);
    pasture.StemCover().Start().SetTotal(5000);
    pasture.GreenCover().Finish().SetTotal(12000);
    // The three parts add up to 20000 on 10 hectares, which is 2000 per hectare. Without the stem
    // it is 15000 / 10 = 1500.
    EXPECT_FLOAT_EQ(pasture.StartCover(), 2000);
    EXPECT_FLOAT_EQ(pasture.StartCoverTotal(), 20000);
    EXPECT_FLOAT_EQ(pasture.StartNonStem(), 1500);
    periods.owner.denominators.values['G'] = 10;
    EXPECT_FLOAT_EQ(pasture.StartPctGreen(), 50);
    EXPECT_FLOAT_EQ(pasture.StartPctStem(), 25);

    // From 2000 to 3000 is a factor of 1.5, applied to each part: green goes from 10000 to 15000
    // and stem from 5000 to 7500.
    pasture.SetStartCover(3000);
    EXPECT_FLOAT_EQ(pasture.GreenCover().Start().Total(), 15000);
    EXPECT_FLOAT_EQ(pasture.StemCover().Start().Total(), 7500);
    // The finish side is untouched by the start setter: 12000 / 10 = 1200.
    EXPECT_FLOAT_EQ(pasture.FinishCover(), 1200);
    pasture.SetFinishCover(2400);
    EXPECT_FLOAT_EQ(pasture.GreenCover().Finish().Total(), 24000);
    // Only green was set at the finish, so there is no stem to take off and this equals the whole
    // finish cover.
    EXPECT_FLOAT_EQ(pasture.FinishNonStem(), 2400);
}

TEST(ModelData, ComputedKeysInAnyCase) {
    ModelPeriods periods;
    TModelPeriod& period = periods.add(day(2021, 3, 1), day(2021, 3, 1));
    ModelPeriods::setGrazeArea(period, 10);
    ModelPeriods::setCovers(period, 1800, 2100);
    period.Data().Pasture().SetFinalCover(2345);
    std::string output;
    // The computed names are not child nodes but are found by the same dotted path, and letter
    // case makes no difference.
    for (const char* key : {"Pasture.FinalCover", "pasture.finalcover", "PASTURE.FINALCOVER"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(period.Data().StringByName(key, output));
        EXPECT_EQ(output, "2345");
    }
    EXPECT_TRUE(period.Data().StringByName("Pasture.startCover", output));
    EXPECT_EQ(output, "1800");
    // A stored field gives its total, 2100 * 10 hectares, while the computed startCover above is
    // per hectare.
    EXPECT_TRUE(period.Data().StringByName("Pasture.GreenCover.Finish", output));
    EXPECT_EQ(output, "21000");

    // A computed value has nothing below it, so a longer path fails. The output is then
    // overwritten with a message that names the part of the path not resolved.
    EXPECT_FALSE(period.Data().StringByName("Pasture.FinalCover.x", output));
    EXPECT_EQ(output, "FinalCover.x not found");
    EXPECT_FALSE(period.Data().StringByName("Pasture.Nothing", output));
    EXPECT_EQ(output, "Nothing not found");
}

TEST(ModelData, ListingEndsWithTheElevenComputedNames) {
    ModelPeriods periods;
    const TPastureData& pasture = periods.add(day(2021, 3, 1), day(2021, 3, 1)).Data().Pasture();
    const std::vector<std::string> expected = {
        "P.StartCover",    "P.StartCoverTotal", "P.StartNonStem", "P.StartPctGreen",
        "P.StartPctDead",  "P.StartPctStem",    "P.FinishCover",  "P.FinishCoverTotal",
        "P.FinishNonStem", "P.MeanCover",       "P.FinalCover"};
    for (bool compact : {false, true}) {
        SCOPED_TRACE(compact);
        std::ostringstream listing;
        pasture.ListAllColumns(listing, "P", "", compact);
        // Only the line ends are normalised here, since getline splits at the newline and leaves a
        // carriage return behind.
        std::vector<std::string> lines;
        std::istringstream in(listing.str());
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        // Must stop the test if it fails: the iterator lines.end() - 11 below would be invalid on
        // a shorter list.
        ASSERT_GT(lines.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(lines.end() - 11, lines.end()), expected);
        // A search from the back limited to position 0 matches only at the beginning, so this asks
        // whether the first line starts with the name.
        EXPECT_EQ(lines.front().rfind("P.GreenCover", 0), 0u);
    }
    std::ostringstream filtered;
    // The filter is in lower case but still finds FinalCover, and it applies to the computed names
    // too.
    pasture.ListAllColumns(filtered, "P", "finalcover", false);
    EXPECT_NE(filtered.str().find("P.FinalCover"), std::string::npos);
    EXPECT_EQ(filtered.str().find("P.MeanCover"), std::string::npos);
}

TEST(ModelData, QualitiesAndDemandMetWithTheirDefaults) {
    ModelPeriods periods;
    TModelPeriod& period = periods.add(day(2021, 3, 1), day(2021, 3, 10));
    const TModelData& data = period.Data();
    // With no dry matter there is nothing to divide by. Cover and growth quality then fall back to
    // 10.8, eaten quality to 0, and demand counts as fully met.
    EXPECT_FLOAT_EQ(data.Pasture().Cover().Qual(), 10.8f);
    EXPECT_FLOAT_EQ(data.Pasture().Cover().Green().QualStart(), 10.8f);
    EXPECT_FLOAT_EQ(data.Feed().EatenQuality(), 0);
    EXPECT_FLOAT_EQ(data.Feed().DemandMet(), 1);
    EXPECT_FLOAT_EQ(data.Feed().Quality(), 10.8f);

    data.Pasture().Cover().DM().SetTotal(2000);
    data.Pasture().Cover().ME().SetTotal(23000);
    data.Pasture().Cover().DM().Finish().SetTotal(1000);
    data.Pasture().Cover().ME().Finish().SetTotal(12000);
    // Quality is energy over dry matter: 23000 / 2000 = 11.5, and 12000 / 1000 = 12 at the finish.
    // The start part is still empty and keeps the default.
    EXPECT_FLOAT_EQ(data.Pasture().Cover().Qual(), 11.5f);
    EXPECT_FLOAT_EQ(data.Pasture().Cover().QualFinish(), 12);
    EXPECT_FLOAT_EQ(data.Pasture().Cover().QualStart(), 10.8f);

    data.Feed().EatenPastureDM().SetTotal(100);
    data.Feed().EatenPastureME().SetTotal(1150);
    data.Feed().DMNet().SetTotal(500);
    data.Feed().Deficit().SetTotal(100);
    data.Feed().NetGrowthA().SetTotal(200);
    data.Feed().NetGrowthStdDM().SetTotal(220);
    EXPECT_FLOAT_EQ(data.Feed().EatenQuality(), 11.5f);
    // A deficit of 100 on a demand of 500 leaves 1 - 0.2 = 0.8 met.
    EXPECT_FLOAT_EQ(data.Feed().DemandMet(), 0.8f);
    // Growth quality is worked back from standard dry matter: 220 * 10.8 / 200 = 11.88.
    EXPECT_FLOAT_EQ(data.Feed().Quality(), 11.88f);
}

TEST(ModelData, ClearEmptiesResultsNotInputsAndMarksNotIntact) {
    ModelPeriods periods;
    TModelPeriod& period = periods.add(day(2021, 3, 1), day(2021, 3, 10));
    // Set first so that the change to false can be seen; cleared results must not pass for
    // complete ones.
    period.Data().SetIntact(true);
    period.Data().Input().SetPGR(30);
    period.Data().Feed().Decay().SetTotal(50);
    period.Data().Pasture().Growth().Net2().SetTotal(400);
    period.Data().Clear();
    EXPECT_FALSE(period.Data().Intact());
    EXPECT_FLOAT_EQ(period.Data().Feed().Decay().Total(), 0);
    EXPECT_FLOAT_EQ(period.Data().Pasture().Growth().Net2().Total(), 0);
    // The inputs are kept, so a cleared period can be calculated again without loading them anew.
    EXPECT_FLOAT_EQ(period.Data().Input().PGR(), 30);
}

// Every value the result tree reaches by its children, set to 7; answers how many.
int fillTree(TDataNode& node) {
    int count = 0;
    // The tests of the type are separate ifs, not a chain, because one node can be of several of
    // these types and each adds values of its own.
    if (auto* field = dynamic_cast<TSimpleField*>(&node)) {
        field->SetTotal(7);
        ++count;
    }
    // This value is set but not counted, so the list of non-zero values may be longer than the
    // count.
    if (auto* field = dynamic_cast<TSimpleField1*>(&node)) field->setStoredPerGrazeHa1(7);
    if (auto* field = dynamic_cast<TCompoundField*>(&node)) {
        field->Start().SetTotal(7);
        field->Finish().SetTotal(7);
        count += 2;
    }
    if (auto* field = dynamic_cast<TCoverField*>(&node)) {
        field->Start().SetTotal(7);
        field->Finish().SetTotal(7);
        count += 2;
    }
    for (int i = 0; i < node.GetChildCount(); ++i) count += fillTree(*node.GetChild(i));
    return count;
}

// Every such value that is not 0, by its key.
void nonZero(const TDataNode& node, const std::string& key, std::vector<std::string>& found) {
    auto check = [&](const TSimpleField& field, const std::string& at) {
        if (field.Total() != 0.0f) found.push_back(at);
    };
    if (auto* field = dynamic_cast<const TSimpleField*>(&node)) check(*field, key);
    if (auto* field = dynamic_cast<const TSimpleField1*>(&node);
        field && field->storedPerGrazeHa1() != 0.0f)
        found.push_back(key + ".PerUWGrazeHa");
    if (auto* field = dynamic_cast<const TCompoundField*>(&node)) {
        check(field->Start(), key + ".Start");
        check(field->Finish(), key + ".Finish");
    }
    if (auto* field = dynamic_cast<const TCoverField*>(&node)) {
        check(field->Start(), key + ".Start");
        check(field->Finish(), key + ".Finish");
    }
    for (int i = 0; i < node.GetChildCount(); ++i)
        nonZero(*node.GetChild(i), key + "." + node.GetChildName(i), found);
}

// Clear reaches every value under every child, as a walk of the children would.
TEST(ModelData, ClearEmptiesEveryValueOfTheTree) {
    ModelPeriods periods;
    TModelPeriod& period = periods.add(day(2021, 3, 1), day(2021, 3, 10));
    TModelData& data = period.Data();
    // Filling and listing must walk alike: the check that at least this many values are found
    // proves that the later empty list is not due to a walk that misses fields.
    const int values = fillTree(data);
    std::vector<std::string> before;
    nonZero(data, "Data", before);
    EXPECT_GT(values, 0);
    EXPECT_GE(static_cast<int>(before.size()), values);  // with the stored per-hectare values
    data.Pasture().SetFinalCover(2100);
    data.Clear();
    std::vector<std::string> after;
    nonZero(data, "Data", after);
    EXPECT_EQ(after, std::vector<std::string>{});
    // The final cover is not one of the tree's children and Clear leaves it alone; Renew, tested
    // below, sets it to 0.
    EXPECT_FLOAT_EQ(data.Pasture().FinalCover(), 2100);
}

// Every value of the tree set to its own number, from next on.
void fillDistinct(TDataNode& node, float& next) {
    auto set = [&](TSimpleField& field) { field.SetTotal(next += 1.37f); };
    // This order of types and parts fixes which number each value gets, so it must be the same for
    // every tree compared.
    if (auto* field = dynamic_cast<TSimpleField*>(&node)) set(*field);
    if (auto* field = dynamic_cast<TSimpleField1*>(&node))
        field->setStoredPerGrazeHa1(next += 0.91f);
    if (auto* field = dynamic_cast<TCompoundField*>(&node)) {
        set(field->Start());
        set(field->Finish());
    }
    if (auto* field = dynamic_cast<TCoverField*>(&node)) {
        set(field->Start());
        set(field->Finish());
    }
    for (int i = 0; i < node.GetChildCount(); ++i) fillDistinct(*node.GetChild(i), next);
}

// Every value of the tree as its bits, in the children's order.
void valueBits(const TDataNode& node, std::vector<std::uint32_t>& bits) {
    auto add = [&](float value) { bits.push_back(std::bit_cast<std::uint32_t>(value)); };
    if (auto* field = dynamic_cast<const TSimpleField*>(&node)) add(field->Total());
    if (auto* field = dynamic_cast<const TSimpleField1*>(&node)) add(field->storedPerGrazeHa1());
    if (auto* field = dynamic_cast<const TCompoundField*>(&node)) {
        add(field->Start().Total());
        add(field->Finish().Total());
    }
    if (auto* field = dynamic_cast<const TCoverField*>(&node)) {
        add(field->Start().Total());
        add(field->Finish().Total());
    }
    for (int i = 0; i < node.GetChildCount(); ++i) valueBits(*node.GetChild(i), bits);
}

// The tree's own add gives, bit for bit, what the walk child by child gives: single and
// several-day targets, sources over the same days and over a wider span.
TEST(ModelData, AddFromEqualsTheWalkOfTheChildren) {
    struct Case {
        std::int32_t first, last, sourceFirst, sourceLast;
    };
    // The wider sources run over 18 days for a ten-day target and over 8 days for a one-day
    // target, so the source's day count differs from the target's.
    const Case cases[] = {{day(2021, 3, 1), day(2021, 3, 10), day(2021, 3, 1), day(2021, 3, 10)},
                          {day(2021, 3, 1), day(2021, 3, 10), day(2021, 2, 25), day(2021, 3, 14)},
                          {day(2021, 3, 5), day(2021, 3, 5), day(2021, 3, 5), day(2021, 3, 5)},
                          {day(2021, 3, 5), day(2021, 3, 5), day(2021, 3, 1), day(2021, 3, 8)}};
    for (const Case& c : cases) {
        ModelPeriods periods;
        // The references stay in use while more periods are added, so adding must not move the
        // data of earlier ones.
        TModelData& typed = periods.add(c.first, c.last).Data();
        TModelData& walked = periods.add(c.first, c.last).Data();
        TModelData& source = periods.add(c.sourceFirst, c.sourceLast).Data();
        float next = 2.0f;
        fillDistinct(typed, next);
        // Back to the same start, so both targets are equal before anything is added. The source
        // then goes on from where the second target ended and gets numbers of its own.
        next = 2.0f;
        fillDistinct(walked, next);
        fillDistinct(source, next);
        typed.AddFrom(source);
        // The qualified name bypasses the tree's own AddFrom and runs the base class's walk over
        // the children, which serves as the reference.
        walked.TDataNode::AddFrom(source);
        std::vector<std::uint32_t> typedBits;
        std::vector<std::uint32_t> walkedBits;
        valueBits(typed, typedBits);
        valueBits(walked, walkedBits);
        EXPECT_EQ(typedBits, walkedBits) << c.first << " " << c.sourceFirst;
        // The sums did move.
        std::vector<std::uint32_t> sourceBits;
        valueBits(source, sourceBits);
        EXPECT_NE(typedBits, sourceBits);
    }
}

// Every node's day count, the start and finish parts' too, in the children's order.
void dayCounts(const TDataNode& node, std::vector<float>& days) {
    days.push_back(node.Days());
    if (auto* field = dynamic_cast<const TCompoundField*>(&node)) {
        days.push_back(field->Start().Days());
        days.push_back(field->Finish().Days());
    }
    if (auto* field = dynamic_cast<const TCoverField*>(&node)) {
        days.push_back(field->Start().Days());
        days.push_back(field->Finish().Days());
    }
    for (int i = 0; i < node.GetChildCount(); ++i) dayCounts(*node.GetChild(i), days);
}

// A period's renew leaves what Reset then SetDays leave: every value, day count and input.
TEST(ModelPeriod, RenewEqualsResetThenSetDays) {
    ModelPeriods periods;
    TModelPeriod& renewed = periods.add(day(2021, 3, 1), day(2021, 3, 10));
    TModelPeriod& reset = periods.add(day(2021, 3, 1), day(2021, 3, 10));
    // Both periods get the same disturbed state, so any difference afterwards comes from the two
    // ways of renewing.
    for (TModelPeriod* period : {&renewed, &reset}) {
        float next = 2.0f;
        fillDistinct(period->Data(), next);
        // Puts the nodes at 3 days although the period spans 10, so a count that is not restored
        // can be seen.
        period->Data().SetDays(3.0f);
        period->Data().SetIntact(true);
        period->Data().Input().SetPGR(30);
        period->Data().Pasture().SetFinalCover(2100);
        period->SetProp(0.4f);
    }
    renewed.Renew();
    reset.Reset();
    // Passes the period's own day count, 10, on to its data.
    reset.SetDays(reset.Days());
    std::vector<std::uint32_t> renewedBits;
    std::vector<std::uint32_t> resetBits;
    valueBits(renewed.Data(), renewedBits);
    valueBits(reset.Data(), resetBits);
    EXPECT_EQ(renewedBits, resetBits);
    std::vector<float> renewedDays;
    std::vector<float> resetDays;
    dayCounts(renewed.Data(), renewedDays);
    dayCounts(reset.Data(), resetDays);
    EXPECT_EQ(renewedDays, resetDays);
    // Equal lists could still share a wrong count; this shows that each node is back at 10 and
    // none is left at 3.
    EXPECT_EQ(renewedDays, std::vector<float>(renewedDays.size(), 10.0f));
    EXPECT_FALSE(renewed.Data().Intact());
    // Compares the two ways with each other only, and does not fix what the input is afterwards.
    EXPECT_FLOAT_EQ(renewed.Data().Input().PGR(), reset.Data().Input().PGR());
    EXPECT_FLOAT_EQ(renewed.Data().Pasture().FinalCover(), 0);
    // The share of 0.4 goes back to 1, the value of a whole period.
    EXPECT_FLOAT_EQ(renewed.Prop(), 1);
}

}  // namespace
}  // namespace verdane::test
