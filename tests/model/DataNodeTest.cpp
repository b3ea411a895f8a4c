#include "model/DataNode.h"

#include "ResultStandIns.h"
#include "StandInData.h"
#include "model/MaxField.h"
#include "model/Period.h"
#include "model/PeriodList.h"
#include "model/SimpleField.h"
#include "model/SimpleField1.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <sstream>

namespace verdane::test {
namespace {

// The cut is made at the first dot, so "Feed.Growth.Daily" leaves "Growth.Daily" for the next
// level. A rest of 1200 characters keeps its first 999 and loses the others without an error.
TEST(DataNode, SplitStringCutsTheRestTo999Characters) {
    struct Row {
        const char* name;
        std::string text, head, rest;
    } rows[] = {
        {"no dot", "Growth", "Growth", ""},
        {"one dot", "Growth.Daily", "Growth", "Daily"},
        {"two dots", "Feed.Growth.Daily", "Feed", "Growth.Daily"},
        {"trailing dot", "Feed.", "Feed", ""},
        {"long rest", "A." + std::string(1200, 'x'), "A", std::string(999, 'x')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both start with old text, so the row without a dot also shows that the rest is emptied
        // and not left as it was.
        std::string head = "old", rest = "old";
        TDataNode::SplitString(row.text, head, rest);
        EXPECT_EQ(head, row.head);
        EXPECT_EQ(rest, row.rest);
    }
}

// The decimals are chosen from the value before it is rounded: 9.999 is below ten and gets two,
// which prints "10.00", and 99.96 gets one and prints "100.0". Zero is a plain "0".
TEST(DataNode, FormatValueDecimalsFollowTheMagnitude) {
    struct Row {
        float value;
        const char* expected;
    } rows[] = {{0.0f, "0"},       {0.0123f, "0.0123"}, {0.05f, "0.0500"}, {-0.05f, "-0.0500"},
                {0.5f, "0.500"},   {-5.126f, "-5.13"},  {9.999f, "10.00"}, {12.34f, "12.3"},
                {99.96f, "100.0"}, {100.0f, "100"},     {1234.4f, "1234"}, {1234567.0f, "1234567"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(TDataNode::FormatValue(row.value), row.expected);
    }
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    comma.ThousandSeparator = '.';
    FormatSettingsGuard guard(comma);
    // The decimal sign follows the settings in force, but thousands are not grouped: 1234.4 gives
    // "1234" and not "1.234".
    EXPECT_EQ(TDataNode::FormatValue(12.34f), "12,3");
    EXPECT_EQ(TDataNode::FormatValue(1234.4f), "1234");
}

// The first two names are equal once blanks and case are ignored, and the child added last is the
// one found. "Cove" shows that the start of a name is not enough.
TEST(DataNode, ChildNamesMatchTrimmedAndCaseBlindLastWins) {
    TStandInData root(nullptr);
    auto& first = root.add<TMaxField>("Growth");
    auto& second = root.add<TMaxField>(" growth\t");
    auto& other = root.add<TMaxField>("Cover");
    first.SetValue(1.0f);
    second.SetValue(2.0f);
    other.SetValue(3.0f);
    EXPECT_EQ(root.GetChildByName("GROWTH"), &second);
    EXPECT_EQ(root.GetChildByName("  Growth "), &second);
    EXPECT_EQ(root.GetChildByName("cover"), &other);
    EXPECT_EQ(root.GetChildByName("Cove"), nullptr);
    EXPECT_EQ(TDataNode(nullptr).GetChildByName("x"), nullptr);
}

TEST(DataNode, KeysResolveThroughTheTree) {
    TStandInData root(nullptr);
    auto& feed = root.add<TStandInData>("Feed");
    feed.add<TMaxField>("Peak").SetValue(12.34f);
    // 300 over the 30 days set below gives the 10.0 that the daily suffix prints.
    feed.add<TSimpleField>("Growth").SetTotal(300.0f);
    feed.SetDays(30.0f);
    struct Row {
        const char* name;
        const char* key;
        bool found;
        const char* output;
    } rows[] = {
        {"leaf", "Feed.Peak", true, "12.3"},
        {"case-blind heads", "FEED.peak", true, "12.3"},
        {"leaf suffix", "Feed.Growth.daily", true, "10.0"},
        {"missing child", "Feed.Cover.Daily", false, "Cover not found"},
        {"missing root child", "Land.Area", false, "Land not found"},
        {"leaf message", "Feed.Growth.Weekly", false, "Weekly not found"},
        {"inner node without rest", "Feed", false, " not found"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string output;
        // On failure the output names the part that could not be found, not the whole key:
        // "Feed.Cover.Daily" reports Cover. "Feed" alone uses up its only part, so the search goes
        // on with an empty name and the message starts with a blank.
        EXPECT_EQ(root.StringByName(row.key, output), row.found);
        EXPECT_EQ(output, row.output);
    }
}

TEST(DataNode, ListingPrefixesChildrenAndFilters) {
    TStandInData root(nullptr);
    auto& feed = root.add<TStandInData>("Feed");
    feed.add<TMaxField>("Peak");
    root.add<TMaxField>("PeakHead");
    std::ostringstream all;
    root.ListAllColumns(all, "", "", false);
    EXPECT_EQ(all.str(), "Feed.Peak\r\nPeakHead\r\n");
    std::ostringstream prefixed;
    root.ListAllColumns(prefixed, "model", "", true);
    EXPECT_EQ(prefixed.str(), "model.Feed.Peak\r\nmodel.PeakHead\r\n");
    std::ostringstream filtered;
    // The filter ignores case and is "peakh" here, which PeakHead contains and "Feed.Peak" does
    // not.
    root.ListAllColumns(filtered, "", "peakh", false);
    EXPECT_EQ(filtered.str(), "PeakHead\r\n");
}

TEST(DataNode, DaysAreLearntOnceFromTheParent) {
    TPeriod period(nullptr);
    period.SetStartDate(day(2020, 6, 1));
    period.SetEndDate(day(2020, 6, 10));
    TStandInData root(&period);
    auto& leaf = root.add<TMaxField>("Leaf");
    // Both end days count: 1 to 10 June is 10 days. The leaf keeps that answer, so moving the
    // period's end afterwards does not change it; SetDays on the root does, for the root and the
    // leaf alike.
    EXPECT_EQ(leaf.GetDays(), 10.0f);
    period.SetEndDate(day(2020, 6, 20));
    EXPECT_EQ(leaf.GetDays(), 10.0f);
    root.SetDays(20.0f);
    EXPECT_EQ(root.GetDays(), 20.0f);
    EXPECT_EQ(leaf.GetDays(), 20.0f);

    // A period without dates and a set without periods both give zero days, so code that divides
    // by the days has to allow for zero.
    TPeriod empty(nullptr);
    TStandInData zero(&empty);
    EXPECT_EQ(zero.GetDays(), 0.0f);
    TPeriodSet set(nullptr);
    TStandInData ofSet(&set);
    EXPECT_EQ(ofSet.GetDays(), 0.0f);
}

TEST(DataNode, DatesAndSinglePeriodFromTheRoot) {
    TPeriod first(nullptr), second(nullptr);
    first.SetStartDate(day(2020, 6, 1));
    first.SetEndDate(day(2020, 6, 10));
    second.SetStartDate(day(2020, 6, 11));
    second.SetEndDate(day(2020, 6, 20));
    TPeriodSet set(nullptr);
    set.AddPointer(&first);
    set.AddPointer(&second);

    TStandInData periodRoot(&first);
    auto& periodLeaf = periodRoot.add<TMaxField>("Leaf");
    EXPECT_EQ(periodLeaf.StartDate(), day(2020, 6, 1));
    EXPECT_EQ(periodLeaf.EndDate(), day(2020, 6, 10));
    EXPECT_TRUE(periodLeaf.IsSinglePeriod());

    TStandInData setRoot(&set);
    auto& setLeaf = setRoot.add<TMaxField>("Leaf");
    // A set runs from the start of its first period to the end of its last, here 1 to 20 June.
    EXPECT_EQ(setLeaf.StartDate(), day(2020, 6, 1));
    EXPECT_EQ(setLeaf.EndDate(), day(2020, 6, 20));
    EXPECT_FALSE(setLeaf.IsSinglePeriod());
}

// A root that counts the graze areas asked of it.
class TCountingData : public TStandInData {
public:
    using TStandInData::TStandInData;
    // Counts the question and then answers as the base class does, so the areas set on the root
    // still apply.
    float GetGrazeArea(TPeriodPos position) const override {
        ++asked;
        return TStandInData::GetGrazeArea(position);
    }
    // Mutable because the counting is done in a const method.
    mutable int asked = 0;
};

TEST(RootFacts, AskTheNodeOnceForEachPositionsGrazeArea) {
    TPeriod period(nullptr);
    period.SetStartDate(day(2020, 6, 1));
    period.SetEndDate(day(2020, 6, 10));
    TCountingData root(&period);
    root.grazeArea = {2.0f, 4.0f, 8.0f};
    auto& finish = root.add<TSimpleField1>("Finish", TPeriodPos::ppFinish);
    finish.SetTotal(80.0f);
    const TRootFacts facts(finish);
    EXPECT_TRUE(facts.IsSinglePeriod());
    // Two rounds ask six questions, yet the root is asked only three times: the facts keep the
    // area of each position after the first answer.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(facts.GrazeArea(TPeriodPos::ppStart), 2.0f);
        EXPECT_EQ(facts.GrazeArea(TPeriodPos::ppMean), 4.0f);
        EXPECT_EQ(facts.GrazeArea(TPeriodPos::ppFinish), 8.0f);
    }
    EXPECT_EQ(root.asked, 3);
    EXPECT_EQ(facts.StartDate(), day(2020, 6, 1));
    EXPECT_EQ(facts.EndDate(), day(2020, 6, 10));
    // The field's own position, and the value stored as PerGrazeHa1 stores it.
    EXPECT_EQ(finish.perGrazeHa1With(facts), 10.0f);
    EXPECT_EQ(finish.storedPerGrazeHa1(), 10.0f);
    EXPECT_EQ(root.asked, 3);

    // Under a set the stored value stands.
    TPeriodSet set(nullptr);
    set.AddPointer(&period);
    TStandInData joined(&set);
    joined.grazeArea = {1.0f, 1.0f, 1.0f};
    auto& leaf = joined.add<TSimpleField1>("Leaf");
    leaf.SetTotal(80.0f);
    // Differs from the 80 that dividing the total by an area of 1 would give, so the 3 below can
    // only be the stored value.
    leaf.setStoredPerGrazeHa1(3.0f);
    const TRootFacts setFacts(leaf);
    EXPECT_FALSE(setFacts.IsSinglePeriod());
    EXPECT_EQ(leaf.perGrazeHa1With(setFacts), 3.0f);
}

class DataNodeDenominators : public ::testing::Test {
protected:
    // Builds a list with one period, 11 to 20 June. The owner knows a denominator for 'H' only and
    // records the questions it gets. The members are declared in the order farm, owner, list,
    // because each one takes a pointer to the one before.
    DataNodeDenominators() {
        farm.setRun(202006, 12);
        owner.denominators.values['H'] = 50.0f;
        list.SetUnitIndex(1002);
        auto period = std::make_unique<TPeriod>(&list);
        period->SetStartDate(day(2020, 6, 11));
        period->SetEndDate(day(2020, 6, 20));
        list.AddPeriod(std::move(period));
    }
    TStandInFarm farm;
    TStandInOwner owner{&farm};
    TPeriodList list{&owner};
};

TEST_F(DataNodeDenominators, PeriodNodesAskTheListsOwnerOverTheirDays) {
    TStandInData root(list.GetItem(0));
    auto& leaf = root.add<TMaxField>("Leaf");
    // 'T' is answered with 1 without asking the owner, which is why it is missing from the
    // recorded calls. 'Z' is asked for, and comes back as 0.
    EXPECT_EQ(leaf.GetDenom('T'), 1.0f);
    EXPECT_EQ(leaf.GetDenom('H'), 50.0f);
    EXPECT_EQ(leaf.GetDenom('Z'), 0.0f);
    EXPECT_EQ(owner.denominators.calls,
              (std::vector<DenomCall>{{'H', day(2020, 6, 11), day(2020, 6, 20), 1002},
                                      {'Z', day(2020, 6, 11), day(2020, 6, 20), 1002}}));
}

TEST_F(DataNodeDenominators, SetNodesAskTheListAndAnswerZeroWhenEmpty) {
    // Builds the sets from the periods in the list, so it has to come before All() and
    // MonthsByCode() are used.
    list.RefreshSets();
    TStandInData root(&list.All());
    EXPECT_EQ(root.GetDenom('H'), 50.0f);
    // The list's only period lies in June, so this set for July has no periods in it.
    TPeriodSet* empty = list.MonthsByCode().GetItem(202007, 0);
    TStandInData none(empty);
    EXPECT_EQ(none.GetDenom('H'), 0.0f);
    EXPECT_EQ(none.GetDenom('T'), 1.0f);
    // The one call is for 'H' over the full set. The empty set answers zero by itself, and 'T'
    // needs no owner.
    EXPECT_EQ(owner.denominators.calls.size(), 1u);
}

TEST(DataNode, CountQuestionsAtARootThatCannotAnswerRaise) {
    TPeriod period(nullptr);
    TDataNode root(&period);
    EXPECT_THROW(root.GetHeadCount(TPeriodPos::ppMean), AbstractError);
    TStandInData data(&period);
    // In the order start, mean, finish, so the finish position reads 3.
    data.grazeArea = {1.0f, 2.0f, 3.0f};
    auto& leaf = data.add<TSimpleField>("Leaf");
    EXPECT_EQ(leaf.GetGrazeArea(TPeriodPos::ppFinish), 3.0f);
}

TEST(DataNode, CombiningWorksChildByChild) {
    TStandInData target(nullptr), source(nullptr);
    auto& targetPeak = target.add<TMaxField>("Peak");
    auto& targetSum = target.add<TSimpleField>("Sum");
    auto& sourcePeak = source.add<TMaxField>("Peak");
    auto& sourceSum = source.add<TSimpleField>("Sum");
    // The days matter for KeepFirst below, which takes its share of a total from them.
    target.SetDays(10.0f);
    source.SetDays(10.0f);
    targetPeak.SetValue(5.0f);
    sourcePeak.SetValue(7.0f);
    targetSum.SetTotal(10.0f);
    sourceSum.SetTotal(20.0f);
    // Joining neighbouring spans keeps the higher peak, 7 of 5 and 7, and adds the totals: 10 + 20
    // = 30.
    target.AddAdjacent(source, true, false);
    EXPECT_EQ(targetPeak.Value(), 7.0f);
    EXPECT_EQ(targetSum.Total(), 30.0f);
    // Unlike the joining above, this adds peaks as well: 7 + 7 = 14, and 30 + 20 = 50.
    target.AddFrom(source);
    EXPECT_EQ(targetPeak.Value(), 14.0f);
    EXPECT_EQ(targetSum.Total(), 50.0f);
    target.ScaleBy(0.5f);
    EXPECT_EQ(targetPeak.Value(), 7.0f);
    EXPECT_EQ(targetSum.Total(), 25.0f);
    // Keeping 4 of the 10 days leaves 25 × 4 / 10 = 10 of the total. A peak can't be shared out
    // over days, so it stays at 7.
    target.KeepFirst(4.0f);
    EXPECT_EQ(targetPeak.Value(), 7.0f);
    EXPECT_EQ(targetSum.Total(), 10.0f);
    // Replaces what the target held, so the total is the source's 20 and not 30.
    target.CopyFrom(source);
    EXPECT_EQ(targetPeak.Value(), 7.0f);
    EXPECT_EQ(targetSum.Total(), 20.0f);
    target.Clear();
    EXPECT_EQ(targetPeak.Value(), 0.0f);
    EXPECT_EQ(targetSum.Total(), 0.0f);
}

TEST(DataNode, CombiningNodesOfDifferentKindsRaises) {
    TStandInData target(nullptr), source(nullptr);
    target.add<TMaxField>("A");
    source.add<TSimpleField>("A");
    // The children share the name "A" but differ in kind, so an equal name is not enough to
    // combine them. A source with fewer children raises too.
    EXPECT_THROW(target.AddFrom(source), Error);
    TStandInData shorter(nullptr);
    EXPECT_THROW(target.CopyFrom(shorter), Error);
}

}  // namespace
}  // namespace verdane::test
