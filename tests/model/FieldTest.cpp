/*
 * Exercises the field kinds that hold a period's amounts: reading them per day, per head or per
 * hectare, combining them, finding a reading by its text key and listing the keys. The fixture
 * builds a ten-day period inside a list and a data root under it; tests hang fields on that root
 * or on roots of their own, from which the fields get their days and denominators. AddAdjacent
 * joins a neighbour in time, AddFrom adds another entity's field, as a rule fitted to the target's
 * period, and KeepFirst, KeepLast, ScaleBy, CopyFrom and Clear reshape a field in place. Amounts
 * are held as period totals, so the day count matters to nearly every expected number, and the
 * cutting tests change it only after the cut.
 */
#include "ResultStandIns.h"
#include "StandInData.h"
#include "model/CompoundField.h"
#include "model/CoverField.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/MaxField.h"
#include "model/Period.h"
#include "model/PeriodList.h"
#include "model/SimpleField.h"
#include "model/SimpleField1.h"
#include "model/TransactionField.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace verdane::test {
namespace {

// Splits on the two-byte line end and drops it. The loop stops at the size of the text, so the
// line end after the last line adds no empty entry, and an empty text gives an empty vector.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        result.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return result;
}

// A template because it is called with field kinds of different classes. The node takes the filter
// ahead of the compact flag, the reverse of this helper's own order, which lets the filter be left
// out here.
template <class Node>
std::vector<std::string> listing(const Node& node, const char* prefix, bool compact,
                                 const char* filter = "") {
    std::ostringstream out;
    node.ListAllColumns(out, prefix, filter, compact);
    return lines(out.str());
}

// A ten-day period of a list whose owner answers denominators, with a data root under it.
class FieldTest : public ::testing::Test {
protected:
    // The period is the 11th to the 20th with both days counted, which makes ten. The denominators
    // differ from one another, so a reading that divides by the wrong one gives a wrong number:
    // 1000 over ten days is 0.5 for 'A' (200) but 1.25 for 'E' (80).
    FieldTest() {
        farm.setRun(202006, 12);
        owner.denominators.values = {{'A', 200.0f}, {'F', 100.0f}, {'E', 80.0f}, {'G', 50.0f},
                                     {'H', 250.0f}, {'M', 40.0f},  {'N', 20.0f}, {'X', 25.0f}};
        auto made = std::make_unique<TPeriod>(&list);
        made->SetStartDate(day(2020, 6, 11));
        made->SetEndDate(day(2020, 6, 20));
        // The raw pointer is taken before the move, since made is null afterwards. The list owns
        // the period from then on and the fixture only borrows it.
        period = made.get();
        list.AddPeriod(std::move(made));
        root = std::make_unique<TStandInData>(period);
        // The first area is the one at the start and the second the mean. PerGrazeHa picks by the
        // field's position, so 1000 gives 40 at ppMean (over 25) and 25 at ppStart (over 40).
        root->grazeArea = {40.0f, 25.0f, 10.0f};
        root->zevareCount = 8.0f;
        // Zero on purpose: the per-current-milker readings have to answer 0 here and not divide by
        // it.
        root->currentMilkers = 0.0f;
    }

    // The order of these members matters. The owner takes the farm's address and the list the
    // owner's, and as members are destroyed in reverse, the root goes before the list that owns
    // its period.
    TStandInFarm farm;
    TStandInOwner owner{&farm};
    TPeriodList list{&owner};
    TPeriod* period = nullptr;
    std::unique_ptr<TStandInData> root;
};

// One total of 1000 over ten days is read in each form. The PerX readings divide the total and the
// DailyPerX readings divide 100, so PerHead is 1000 / 250 = 4 and DailyPerHead is 0.4.
TEST_F(FieldTest, SimpleFieldReadings) {
    auto& field = root->add<TSimpleField>("Intake");
    field.SetTotal(1000.0f);
    EXPECT_TRUE(field.Any());
    EXPECT_EQ(field.Position(), TPeriodPos::ppMean);
    struct Row {
        const char* name;
        float actual, expected;
    } rows[] = {
        {"Daily", field.Daily(), 100.0f},
        {"Mean", field.Mean(), 100.0f},
        {"DailyPerTotalHa", field.DailyPerTotalHa(), 0.5f},
        {"DailyPerFarmHa", field.DailyPerFarmHa(), 1.0f},
        {"DailyPerEffectiveHa", field.DailyPerEffectiveHa(), 1.25f},
        {"DailyPerGrazeHa by code", field.DailyPerGrazeHa(), 2.0f},
        {"DailyPerHead", field.DailyPerHead(), 0.4f},
        {"DailyPerMilker", field.DailyPerMilker(), 2.5f},
        {"DailyPerMaxMilker", field.DailyPerMaxMilker(), 4.0f},
        {"DailyPerNetMilker", field.DailyPerNetMilker(), 5.0f},
        {"PerTotalHa", field.PerTotalHa(), 5.0f},
        {"PerFarmHa", field.PerFarmHa(), 10.0f},
        {"PerEffectiveHa", field.PerEffectiveHa(), 12.5f},
        {"PerHead", field.PerHead(), 4.0f},
        {"PerMilker", field.PerMilker(), 25.0f},
        {"PerMaxMilker", field.PerMaxMilker(), 40.0f},
        {"PerNetMilker", field.PerNetMilker(), 50.0f},
        {"PerGrazeHa at the mean area", field.PerGrazeHa(), 40.0f},
        {"PerZevare", field.PerZevare(), 125.0f},
        {"DailyPerZevare", field.DailyPerZevare(), 12.5f},
        {"PerCurrentMilker without milkers", field.PerCurrentMilker(), 0.0f},
        {"DailyPerCurrentMilker without milkers", field.DailyPerCurrentMilker(), 0.0f},
        {"GetByCode1 daily", field.GetByCode1('H', true), 0.4f},
        {"GetByCode1 period", field.GetByCode1('H', false), 4.0f},
        {"unknown code", field.GetByCode('Q'), 0.0f},
        {"total code", field.GetDailyByCode('T'), 100.0f},
        {"GetPer", field.GetPer(4.0f), 250.0f},
        {"GetPer 0", field.GetPer(0.0f), 0.0f},
        {"GetDailyPer", field.GetDailyPer(4.0f), 25.0f},
    };
    for (const Row& row : rows) {
        // Puts the row's name into the message of a failure inside the loop, which would otherwise
        // show only the two numbers.
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(row.actual, row.expected);
    }
    field.SetPosition(TPeriodPos::ppStart);
    EXPECT_FLOAT_EQ(field.PerGrazeHa(), 25.0f);
}

// An end one day before the start gives a day count of zero. Readings that divide by the days then
// answer 0, while those that divide only by a denominator still work: 10 / 250 = 0.04.
TEST_F(FieldTest, SimpleFieldOfNoDaysAnswersZero) {
    period->SetEndDate(day(2020, 6, 10));
    auto& field = root->add<TSimpleField>("Intake");
    field.SetTotal(10.0f);
    EXPECT_EQ(field.GetDays(), 0.0f);
    EXPECT_EQ(field.Daily(), 0.0f);
    EXPECT_EQ(field.DailyPerHead(), 0.0f);
    EXPECT_EQ(field.PerHead(), 0.04f);
}

// Names match in any case and an empty rest means the total. The text carries three significant
// digits, but whole digits are not cut: 0.4 prints as 0.400, 40 as 40.0 and 1000 as 1000. A miss
// returns false and still writes the output, naming the whole unmatched rest, as "Daily.Total"
// shows.
TEST_F(FieldTest, SimpleFieldSuffixesInAnyCase) {
    auto& field = root->add<TSimpleField>("Intake");
    field.SetTotal(1000.0f);
    struct Row {
        const char* rest;
        bool found;
        const char* output;
    } rows[] = {
        {"", true, "1000"},
        {"Total", true, "1000"},
        {"dAiLy", true, "100"},
        {"MEAN", true, "100"},
        {"DailyPerHead", true, "0.400"},
        {"perhead", true, "4.00"},
        {"PerGrazeHa", true, "40.0"},
        {"DailyPerGrazeHa", true, "2.00"},
        {"PerNetMilker", true, "50.0"},
        {"PerUWGrazeHa", false, "PerUWGrazeHa not found"},
        {"Daily.Total", false, "Daily.Total not found"},
        {"Start", false, "Start not found"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rest);
        std::string output;
        EXPECT_EQ(field.StringByName(row.rest, output), row.found);
        EXPECT_EQ(output, row.output);
    }
}

// PerUWGrazeHa is the exception to matching in any case: it has to be spelt exactly, while the
// names shared with the first kind stay free. It answers the stored value, here 12.5, and not a
// fresh 1000 / 25 = 40.
TEST_F(FieldTest, SecondKindAnswersPerUWGrazeHaWrittenExactly) {
    auto& field = root->add<TSimpleField1>("Growth");
    field.SetTotal(1000.0f);
    field.setStoredPerGrazeHa1(12.5f);
    struct Row {
        const char* rest;
        bool found;
        const char* output;
    } rows[] = {
        {"PerUWGrazeHa", true, "12.5"},
        {"perUWGrazeHa", false, "perUWGrazeHa not found"},
        {"PERUWGRAZEHA", false, "PERUWGRAZEHA not found"},
        {"daily", true, "100"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rest);
        std::string output;
        EXPECT_EQ(field.StringByName(row.rest, output), row.found);
        EXPECT_EQ(output, row.output);
    }
    std::string output;
    // The same through a tree: the root uses up "Growth." and hands on the rest, so the message
    // names only the part that failed.
    TStandInData tree(period);
    tree.add<TSimpleField1>("Growth").SetTotal(5.0f);
    EXPECT_FALSE(tree.StringByName("Growth.perUWGrazeHa", output));
    EXPECT_EQ(output, "perUWGrazeHa not found");
}

// On a single period PerGrazeHa1 works the value out from the root's mean area and stores it. On a
// set of periods it answers what was stored, which the combining calls have to keep up to date
// themselves.
TEST_F(FieldTest, SecondPerHectareValueRefreshesOnASinglePeriodOnly) {
    auto& field = root->add<TSimpleField1>("Growth");
    field.SetTotal(1000.0f);
    // SetTotal alone doesn't fill the stored value; the call to PerGrazeHa1 on the next line does,
    // with 1000 / 25 = 40.
    EXPECT_EQ(field.storedPerGrazeHa1(), 0.0f);
    EXPECT_FLOAT_EQ(field.PerGrazeHa1(), 40.0f);
    EXPECT_FLOAT_EQ(field.storedPerGrazeHa1(), 40.0f);
    EXPECT_FLOAT_EQ(field.DailyPerGrazeHa1(), 4.0f);
    // Denominator 0 is the total itself, 1 the grazed area, 2 the second per-hectare value and 3
    // the farm area (1000 / 100 = 10). Any other number, such as 4, answers 0.
    EXPECT_FLOAT_EQ(field.GetByDenom(0), 1000.0f);
    EXPECT_FLOAT_EQ(field.GetByDenom(1), 40.0f);
    EXPECT_FLOAT_EQ(field.GetByDenom(2), 40.0f);
    EXPECT_FLOAT_EQ(field.GetByDenom(3), 10.0f);
    EXPECT_EQ(field.GetByDenom(4), 0.0f);
    EXPECT_FLOAT_EQ(field.GetDailyByDenom(0), 100.0f);
    // Daily values for 1 and 2 differ though their period values are equal: 1 divides by the
    // owner's 50 (100 / 50 = 2), 2 spreads the stored 40 over ten days.
    EXPECT_FLOAT_EQ(field.GetDailyByDenom(1), 2.0f);
    EXPECT_FLOAT_EQ(field.GetDailyByDenom(2), 4.0f);
    EXPECT_FLOAT_EQ(field.GetDailyByDenom(3), 1.0f);

    TPeriodSet set(&list);
    set.AddPointer(period);
    // Called after the last pointer is added, so that the set's day count takes in its periods
    // before a field relies on it.
    set.UpdateDays();
    TStandInData joined(&set);
    // An area of 1 tells a stored value from a recomputed one: PerGrazeHa gives 1000 / 1, while
    // PerGrazeHa1 must still give the 40 brought over from the joined period.
    joined.grazeArea = {1.0f, 1.0f, 1.0f};
    auto& total = joined.add<TSimpleField1>("Growth");
    total.AddAdjacent(field, true, true);
    EXPECT_FLOAT_EQ(total.Total(), 1000.0f);
    EXPECT_FLOAT_EQ(total.PerGrazeHa1(), 40.0f);
    EXPECT_FLOAT_EQ(total.PerGrazeHa(), 1000.0f);
    // From here the stored value has to follow the total through each step: halved to 20, cut to
    // five of ten days for 10, then raised by the source's 40 to 50. A step that changed the total
    // alone would leave the two out of line, as nothing recomputes the value on a set.
    total.ScaleBy(0.5f);
    EXPECT_FLOAT_EQ(total.PerGrazeHa1(), 20.0f);
    total.KeepFirst(5.0f);
    EXPECT_FLOAT_EQ(total.Total(), 250.0f);
    EXPECT_FLOAT_EQ(total.PerGrazeHa1(), 10.0f);
    total.AddFrom(field);
    EXPECT_FLOAT_EQ(total.Total(), 1250.0f);
    EXPECT_FLOAT_EQ(total.PerGrazeHa1(), 50.0f);
    total.CopyFrom(field);
    EXPECT_FLOAT_EQ(total.PerGrazeHa1(), 40.0f);
    total.Clear();
    EXPECT_EQ(total.Total(), 0.0f);
    EXPECT_EQ(total.PerGrazeHa1(), 0.0f);
}

// Reading a source of a single period for a copy answers what its PerGrazeHa1 would, and leaves
// the value stored in the source, which "PerUWGrazeHa" answers, as it was.
TEST_F(FieldTest, ACopyOfTheSecondKindLeavesTheSourcesStoredValue) {
    auto& source = root->add<TSimpleField1>("Growth");
    source.SetTotal(1000.0f);
    source.setStoredPerGrazeHa1(12.5f);
    TStandInData other(period);
    other.grazeArea = {40.0f, 25.0f, 10.0f};
    auto& copy = other.add<TSimpleField1>("Growth");
    copy.CopyFrom(source);
    EXPECT_FLOAT_EQ(copy.Total(), 1000.0f);
    // The copy holds 1000 / 25 = 40, not the 12.5 that the source has stored.
    EXPECT_FLOAT_EQ(copy.storedPerGrazeHa1(), 40.0f);
    EXPECT_FLOAT_EQ(source.storedPerGrazeHa1(), 12.5f);
    std::string output;
    ASSERT_TRUE(source.StringByName("PerUWGrazeHa", output));
    EXPECT_EQ(output, "12.5");
}

// AddFrom fits the source to the target's days, so 300 over 30 days adds 100 to a ten-day target
// (50 + 100 = 150). AddAdjacent takes the neighbour whole, so the same source then adds 300 and
// gives 450. KeepLast(4) leaves four tenths of that, 180.
TEST_F(FieldTest, SimpleFieldCombineRules) {
    auto& target = root->add<TSimpleField>("Target");
    TStandInData other(nullptr);
    auto& source = other.add<TSimpleField>("Source");
    other.SetDays(30.0f);
    source.SetTotal(300.0f);
    target.SetTotal(50.0f);
    target.AddFrom(source);
    EXPECT_FLOAT_EQ(target.Total(), 150.0f);
    target.AddAdjacent(source, false, false);
    EXPECT_FLOAT_EQ(target.Total(), 450.0f);
    target.KeepLast(4.0f);
    EXPECT_FLOAT_EQ(target.Total(), 180.0f);
    // The position belongs to the target: CopyFrom brings the source's total across but leaves
    // ppFinish in place.
    target.SetPosition(TPeriodPos::ppFinish);
    target.CopyFrom(source);
    EXPECT_FLOAT_EQ(target.Total(), 300.0f);
    EXPECT_EQ(target.Position(), TPeriodPos::ppFinish);
    TMaxField max(nullptr);
    // Only like kinds combine here; a simple field given a maximum as its source throws.
    EXPECT_THROW(target.AddFrom(max), Error);
}

// Joining in time keeps the larger value, max(5, 3) = 5, but joining entities adds them, 5 + 3 =
// 8. A cut to fewer days leaves the value alone, since a peak isn't spread over days.
TEST_F(FieldTest, MaxFieldKeepsTheLargestInTimeAndAddsOverEntities) {
    TMaxField max(nullptr), other(nullptr);
    max.SetValue(5.0f);
    other.SetValue(3.0f);
    max.AddAdjacent(other, true, true);
    EXPECT_EQ(max.Value(), 5.0f);
    max.AddFrom(other);
    EXPECT_EQ(max.Value(), 8.0f);
    max.KeepFirst(1.0f);
    max.KeepLast(1.0f);
    EXPECT_EQ(max.Value(), 8.0f);
    // This kind has one value and no suffixes, so whatever follows its name is accepted and gives
    // that value. The listing accordingly has a single key in both forms.
    for (const char* rest : {"", "anything.at.all", "Daily"}) {
        SCOPED_TRACE(rest);
        std::string output;
        EXPECT_TRUE(max.StringByName(rest, output));
        EXPECT_EQ(output, "8.00");
    }
    EXPECT_EQ(listing(max, "Peak", false), (std::vector<std::string>{"Peak"}));
    EXPECT_EQ(listing(max, "Peak", true), (std::vector<std::string>{"Peak"}));
}

// Three ten-day periods of a month joined into the month set.
TEST_F(FieldTest, CompoundFieldJoinedInTimeKeepsTheOuterRates) {
    // The set only points at the periods. The vectors own them and their data trees, and moving a
    // unique_ptr into a vector leaves the object where it is, so the pointers taken earlier stay
    // good.
    TPeriodSet set(&list);
    std::vector<std::unique_ptr<TPeriod>> periods;
    std::vector<std::unique_ptr<TStandInData>> roots;
    const float starts[] = {10.0f, 20.0f, 30.0f};
    const float finishes[] = {12.0f, 22.0f, 32.0f};
    for (int i = 0; i < 3; ++i) {
        auto p = std::make_unique<TPeriod>(&list);
        p->SetStartDate(day(2020, 6, 1 + 10 * i));
        p->SetEndDate(day(2020, 6, 10 + 10 * i));
        set.AddPointer(p.get());
        auto data = std::make_unique<TStandInData>(p.get());
        auto& field = data->add<TCompoundField>("Rate");
        // Start and Finish are held like the total, as a rate times the days, hence the factor of
        // ten before each rate.
        field.Start().SetTotal(10.0f * starts[i]);
        field.Finish().SetTotal(10.0f * finishes[i]);
        field.SetTotal(10.0f * (starts[i] + finishes[i]) / 2.0f);
        periods.push_back(std::move(p));
        roots.push_back(std::move(data));
    }
    set.UpdateDays();
    TStandInData joinedRoot(&set);
    auto& joined = joinedRoot.add<TCompoundField>("Rate");
    joined.Clear();
    for (int i = 0; i < 3; ++i)
        joined.AddAdjacent(*roots[static_cast<std::size_t>(i)]->GetChild(0), i == 0, i == 2);
    EXPECT_EQ(joined.GetDays(), 30.0f);
    // The joined start is the first period's rate and the joined finish the last one's, chosen by
    // the two flags of AddAdjacent. The totals add up to 10 * (11 + 21 + 31) = 630, which over 30
    // days is 21.
    EXPECT_FLOAT_EQ(joined.Start().Daily(), 10.0f);
    EXPECT_FLOAT_EQ(joined.Finish().Daily(), 32.0f);
    EXPECT_FLOAT_EQ(joined.Daily(), 21.0f);
}

// The source's rate is a straight line from 10 to 40 over 30 days, one unit a day. The target
// begins after ten of those days and ends after twenty, so it reads 20 and 30. Its total is the
// source's share by days, 750 * 10 / 30 = 250.
TEST_F(FieldTest, CompoundFieldSummedIntoAThirdReadsTheSourceLine) {
    TPeriod month(nullptr);
    month.SetStartDate(day(2020, 6, 1));
    month.SetEndDate(day(2020, 6, 30));
    TStandInData monthRoot(&month);
    auto& source = monthRoot.add<TCompoundField>("Rate");
    source.Start().SetTotal(30.0f * 10.0f);
    source.Finish().SetTotal(30.0f * 40.0f);
    source.SetTotal(30.0f * 25.0f);
    auto& target = root->add<TCompoundField>("Rate");
    target.AddFrom(source);
    EXPECT_FLOAT_EQ(target.Start().Daily(), 20.0f);
    EXPECT_FLOAT_EQ(target.Finish().Daily(), 30.0f);
    EXPECT_FLOAT_EQ(target.Total(), 250.0f);
}

// The line is read only when the source contains the target once its dates are moved into the
// target's year. June of 2019 and of 2022 both become June 2020 and give the same 20 and 30. The
// source from 15 June begins after the target does, so neither rate is filled and both stay 0.
TEST_F(FieldTest, CompoundFieldSourceInAnotherYearIsMovedIntoTheTargetsYear) {
    struct Row {
        const char* name;
        std::int32_t sourceStart, sourceEnd;
        float start, finish;
    } rows[] = {
        {"a year earlier", day(2019, 6, 1), day(2019, 6, 30), 20.0f, 30.0f},
        {"two years later", day(2022, 6, 1), day(2022, 6, 30), 20.0f, 30.0f},
        {"overlapping but not containing", day(2020, 6, 15), day(2020, 7, 14), 0.0f, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TPeriod source(nullptr);
        source.SetStartDate(row.sourceStart);
        source.SetEndDate(row.sourceEnd);
        TStandInData sourceRoot(&source);
        auto& x = sourceRoot.add<TCompoundField>("Rate");
        x.Start().SetTotal(30.0f * 10.0f);
        x.Finish().SetTotal(30.0f * 40.0f);
        TStandInData targetRoot(period);
        auto& target = targetRoot.add<TCompoundField>("Rate");
        target.AddFrom(x);
        EXPECT_FLOAT_EQ(target.Start().Daily(), row.start);
        EXPECT_FLOAT_EQ(target.Finish().Daily(), row.finish);
    }
}

TEST_F(FieldTest, SourceEndingOn29FebruaryMovesTo28February) {
    // A target of February 2021 and a source of February 2020 (29 days): moved, the source ends
    // on 28 February 2021, so it contains the target and both rates come straight across.
    TPeriod target(nullptr);
    target.SetStartDate(day(2021, 2, 1));
    target.SetEndDate(day(2021, 2, 28));
    TPeriod source(nullptr);
    source.SetStartDate(day(2020, 2, 1));
    source.SetEndDate(day(2020, 2, 29));
    TStandInData sourceRoot(&source);
    auto& x = sourceRoot.add<TCoverField>("Cover");
    x.Start().SetTotal(2000.0f);
    // A rise of 290 over 29 days is 10 a day, which makes the case sharp: taking the rate after 28
    // of 29 days would give 2280, while the whole line moved to end on the 28th gives 2290.
    x.Finish().SetTotal(2290.0f);
    TStandInData targetRoot(&target);
    auto& cover = targetRoot.add<TCoverField>("Cover");
    cover.AddFrom(x);
    EXPECT_FLOAT_EQ(cover.Start().Total(), 2000.0f);
    EXPECT_FLOAT_EQ(cover.Finish().Total(), 2290.0f);
}

// A cut at a day reads the new end rate off the line and leaves the other end as it was. The first
// ten days run from 10 to 20, the last twenty from 20 to 40.
TEST_F(FieldTest, CompoundFieldCutAtADay) {
    TPeriod month(nullptr);
    month.SetStartDate(day(2020, 6, 1));
    month.SetEndDate(day(2020, 6, 30));
    TStandInData firstRoot(&month), secondRoot(&month);
    auto& first = firstRoot.add<TCompoundField>("Rate");
    first.Start().SetTotal(30.0f * 10.0f);
    first.Finish().SetTotal(30.0f * 40.0f);
    first.SetTotal(750.0f);
    auto& second = secondRoot.add<TCompoundField>("Rate");
    // Copied before the first field is cut, so that both cuts start from the same whole month.
    second.CopyFrom(first);
    first.KeepFirst(10.0f);
    // The day count changes after the cut, because the share kept is worked out against the
    // month's 30 days; the Daily readings below then divide by 10.
    first.SetDays(10.0f);
    EXPECT_FLOAT_EQ(first.Start().Daily(), 10.0f);
    EXPECT_FLOAT_EQ(first.Finish().Daily(), 20.0f);
    // The total is cut by days, 750 * 10 / 30 = 250, and isn't rebuilt from the new end rates,
    // whose mean of 15 would give 150. The last twenty days likewise get 500.
    EXPECT_FLOAT_EQ(first.Total(), 250.0f);
    second.KeepLast(20.0f);
    second.SetDays(20.0f);
    EXPECT_FLOAT_EQ(second.Start().Daily(), 20.0f);
    EXPECT_FLOAT_EQ(second.Finish().Daily(), 40.0f);
    EXPECT_FLOAT_EQ(second.Total(), 500.0f);
    second.ScaleBy(0.5f);
    EXPECT_FLOAT_EQ(second.Start().Daily(), 10.0f);
    // Writes the one value into the total, the start and the finish alike.
    second.SetAllTotals(7.0f);
    EXPECT_EQ(second.Total(), 7.0f);
    EXPECT_EQ(second.Start().Total(), 7.0f);
    EXPECT_EQ(second.Finish().Total(), 7.0f);
}

// The one-pass copy and scale of each kind gives what CopyFrom then ScaleBy gives, a derived
// kind's own rules (the cover keeps its rates) included.
TEST_F(FieldTest, CopyScaledFromIsCopyThenScale) {
    TStandInData sourceRoot(period), oneRoot(period), twoRoot(period);
    sourceRoot.grazeArea = {40.0f, 25.0f, 10.0f};
    // Totals are compared with EXPECT_EQ, not within a tolerance, so the one-pass path has to give
    // the very same float as the two steps. The returned flag guards against a pass where both
    // sides are merely zero.
    auto check = [](auto& source, auto& one, auto& two) {
        one.CopyScaledFrom(source, 0.3f);
        two.CopyFrom(source);
        two.ScaleBy(0.3f);
        EXPECT_EQ(one.Total(), two.Total());
        return one.Total() != 0.0f;
    };
    auto& simple = sourceRoot.add<TSimpleField>("Simple");
    simple.SetTotal(123.4f);
    EXPECT_TRUE(
        check(simple, oneRoot.add<TSimpleField>("Simple"), twoRoot.add<TSimpleField>("Simple")));

    auto& second = sourceRoot.add<TSimpleField1>("Second");
    second.SetTotal(1000.0f);
    auto& secondOne = oneRoot.add<TSimpleField1>("Second");
    auto& secondTwo = twoRoot.add<TSimpleField1>("Second");
    EXPECT_TRUE(check(second, secondOne, secondTwo));
    // The second per-hectare value is scaled as well: 1000 / 25 = 40, times 0.3, is 12.
    EXPECT_FLOAT_EQ(secondOne.storedPerGrazeHa1(), 12.0f);
    EXPECT_EQ(secondOne.storedPerGrazeHa1(), secondTwo.storedPerGrazeHa1());

    // The field type appears in no argument, so it can't be deduced, and the calls below have to
    // name it through operator().
    auto checkRates = [&]<class Field>(const char* name, float finish) {
        auto& source = sourceRoot.add<Field>(name);
        source.Start().SetTotal(2000.0f);
        source.Finish().SetTotal(2600.0f);
        source.SetTotal(23000.0f);
        auto& one = oneRoot.add<Field>(name);
        auto& two = twoRoot.add<Field>(name);
        EXPECT_TRUE(check(source, one, two));
        EXPECT_EQ(one.Start().Total(), two.Start().Total());
        EXPECT_EQ(one.Finish().Total(), two.Finish().Total());
        EXPECT_FLOAT_EQ(one.Finish().Total(), finish);
    };
    // The same finish of 2600 tells the kinds apart: a compound scales it to 780, a cover leaves
    // it at 2600.
    checkRates.operator()<TCompoundField>("Compound", 780.0f);
    checkRates.operator()<TCoverField>("Cover", 2600.0f);
}

// A cover's Start and Finish totals are the cover itself on that day, not multiplied by the days
// as in a compound field. Only the main total is a sum over days, 30 * 2300 = 69000 here.
TEST_F(FieldTest, CoverFieldRules) {
    TPeriod month(nullptr);
    month.SetStartDate(day(2020, 6, 1));
    month.SetEndDate(day(2020, 6, 30));
    TStandInData firstRoot(&month), secondRoot(&month);
    auto& first = firstRoot.add<TCoverField>("Cover");
    first.Start().SetTotal(2000.0f);
    first.Finish().SetTotal(2600.0f);
    first.SetTotal(30.0f * 2300.0f);
    auto& second = secondRoot.add<TCoverField>("Cover");
    second.CopyFrom(first);
    // Ten of thirty days take a third of the rise of 600, so the finish becomes 2200, and a third
    // of the sum, 23000.
    first.KeepFirst(10.0f);
    EXPECT_FLOAT_EQ(first.Start().Total(), 2000.0f);
    EXPECT_FLOAT_EQ(first.Finish().Total(), 2200.0f);
    EXPECT_FLOAT_EQ(first.Total(), 23000.0f);
    second.KeepLast(20.0f);
    EXPECT_FLOAT_EQ(second.Start().Total(), 2200.0f);
    EXPECT_FLOAT_EQ(second.Finish().Total(), 2600.0f);

    // KeepLast(20) had left 46000. Scaling halves that sum but not the two end values, since a
    // part of the amount doesn't mean a lower cover.
    second.ScaleBy(0.5f);
    EXPECT_FLOAT_EQ(second.Total(), 23000.0f);
    EXPECT_FLOAT_EQ(second.Start().Total(), 2200.0f);
    EXPECT_FLOAT_EQ(second.Finish().Total(), 2600.0f);

    auto& summed = root->add<TCoverField>("Cover");
    TStandInData sourceRoot(&month);
    auto& source = sourceRoot.add<TCoverField>("Cover");
    source.Start().SetTotal(2000.0f);
    source.Finish().SetTotal(2300.0f);
    // The source rises 300 over the month, 10 a day, so the 11th to the 20th goes from 2100 to
    // 2200.
    summed.AddFrom(source);
    EXPECT_FLOAT_EQ(summed.Start().Total(), 2100.0f);
    EXPECT_FLOAT_EQ(summed.Finish().Total(), 2200.0f);

    TStandInData joinedRoot(nullptr);
    auto& joined = joinedRoot.add<TCoverField>("Cover");
    // The flags pick the ends, 2000 from the first part and 2600 from the last, and the sums add
    // up to 23000 + 23000.
    joined.AddAdjacent(first, true, false);
    joined.AddAdjacent(second, false, true);
    EXPECT_FLOAT_EQ(joined.Start().Total(), 2000.0f);
    EXPECT_FLOAT_EQ(joined.Finish().Total(), 2600.0f);
    EXPECT_FLOAT_EQ(joined.Total(), 46000.0f);
    joined.Clear();
    EXPECT_EQ(joined.Start().Total(), 0.0f);
}

// A key is resolved a part at a time and in any case, and a miss names the part at which the
// search stopped: "Weekly" below Finish, "Middle" below the field. Start and Finish take the same
// suffixes as a simple field, so Cover.Start.PerHead is 2000 / 250 = 8.
TEST_F(FieldTest, CompoundAndCoverKeysReachStartAndFinish) {
    auto& field = root->add<TCompoundField>("Rate");
    field.SetTotal(100.0f);
    field.Start().SetTotal(50.0f);
    field.Finish().SetTotal(200.0f);
    auto& cover = root->add<TCoverField>("Cover");
    cover.Start().SetTotal(2000.0f);
    struct Row {
        const char* key;
        bool found;
        const char* output;
    } rows[] = {
        {"Rate", true, "100"},
        {"Rate.Daily", true, "10.0"},
        {"Rate.Start", true, "50.0"},
        {"Rate.start.daily", true, "5.00"},
        {"Rate.FINISH.Daily", true, "20.0"},
        {"Rate.Finish.Weekly", false, "Weekly not found"},
        {"Rate.Middle", false, "Middle not found"},
        {"Cover.Start", true, "2000"},
        {"Cover.Start.PerHead", true, "8.00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        std::string output;
        EXPECT_EQ(root->StringByName(row.key, output), row.found);
        EXPECT_EQ(output, row.output);
    }
}

// Three kinds of behaviour hang on two flags. An initial field is a stock at the start of the
// period, a final one a stock at its end, and a field with neither flag is a flow that adds up.
TEST_F(FieldTest, TransactionFieldRules) {
    TStandInData openingRoot(period);
    auto& opening = openingRoot.add<TTransactionField>("Opening");
    opening.SetIsInitial(true);
    TStandInData closingRoot(period);
    auto& closing = closingRoot.add<TTransactionField>("Closing");
    closing.SetIsFinal(true);
    TStandInData saleRoot(period);
    auto& sale = saleRoot.add<TTransactionField>("Sales");

    std::vector<std::unique_ptr<TStandInData>> sources;
    for (int i = 0; i < 3; ++i) {
        auto data = std::make_unique<TStandInData>(period);
        auto& x = data->add<TTransactionField>("T");
        x.SetCount(10.0f * (i + 1));
        x.SetTotLiveWt(4000.0f * (i + 1));
        sources.push_back(std::move(data));
    }
    for (int i = 0; i < 3; ++i) {
        // Counts of 10, 20 and 30 make the rule visible: the initial field keeps the first, the
        // final one the last, and the flow takes the sum of 60.
        const TDataNode& x = *sources[static_cast<std::size_t>(i)]->GetChild(0);
        opening.AddAdjacent(x, i == 0, i == 2);
        closing.AddAdjacent(x, i == 0, i == 2);
        sale.AddAdjacent(x, i == 0, i == 2);
    }
    EXPECT_EQ(opening.Count(), 10.0f);
    EXPECT_EQ(closing.Count(), 30.0f);
    EXPECT_EQ(sale.Count(), 60.0f);
    // Weights are held as totals and the reading is an average per count: (4000 + 8000 + 12000) /
    // 60 = 400. A count of zero answers 0.
    EXPECT_EQ(sale.LiveWt(), 400.0f);
    EXPECT_EQ(TTransactionField(nullptr).LiveWt(), 0.0f);

    // Summed from a month: the opening stock of the same first day whole, sales pro rata.
    TPeriod month(nullptr);
    month.SetStartDate(day(2020, 6, 11));
    month.SetEndDate(day(2020, 7, 10));
    TStandInData monthRoot(&month);
    auto& x = monthRoot.add<TTransactionField>("T");
    x.SetCount(30.0f);
    x.SetTotCarcWt(600.0f);
    TStandInData targetRoot(period);
    auto& openingTarget = targetRoot.add<TTransactionField>("Opening");
    openingTarget.SetIsInitial(true);
    auto& closingTarget = targetRoot.add<TTransactionField>("Closing");
    closingTarget.SetIsFinal(true);
    auto& saleTarget = targetRoot.add<TTransactionField>("Sales");
    openingTarget.AddFrom(x);
    closingTarget.AddFrom(x);
    saleTarget.AddFrom(x);
    // The month ends on another day than the target, so its closing count isn't the target's and
    // is shared by days like a flow, 30 * 10 / 30 = 10. The average weight survives the sharing:
    // 200 / 10 = 20.
    EXPECT_FLOAT_EQ(openingTarget.Count(), 30.0f);
    EXPECT_FLOAT_EQ(closingTarget.Count(), 10.0f);
    EXPECT_FLOAT_EQ(saleTarget.Count(), 10.0f);
    EXPECT_FLOAT_EQ(saleTarget.CarcWt(), 20.0f);
    // Subtracting fits the source to the target's days just as adding does, so it takes the same
    // 10 away.
    saleTarget.SubtractFrom(x);
    EXPECT_FLOAT_EQ(saleTarget.Count(), 0.0f);

    // Dropping the first days loses the opening day, so the count is shared out, 10 * 5 / 10 = 5.
    // KeepFirst still holds that day and changes nothing. A final field is the mirror case, which
    // is why KeepLast leaves the closing count at 30.
    opening.KeepLast(5.0f);
    EXPECT_EQ(opening.Count(), 5.0f);
    opening.KeepFirst(5.0f);
    EXPECT_EQ(opening.Count(), 5.0f);
    closing.KeepLast(5.0f);
    EXPECT_EQ(closing.Count(), 30.0f);
    sale.ScaleBy(0.5f);
    EXPECT_EQ(sale.Count(), 30.0f);
    // Copying and clearing touch the amounts only; the flag says what the target is and stays with
    // it.
    closing.CopyFrom(sale);
    EXPECT_EQ(closing.Count(), 30.0f);
    EXPECT_TRUE(closing.IsFinal());
    closing.Clear();
    EXPECT_EQ(closing.TotLiveWt(), 0.0f);
    EXPECT_TRUE(closing.IsFinal());
}

// Unlike the simple kinds, these names must match in case, an empty rest isn't a key and no suffix
// may follow. A miss returns false and leaves the output as it was, with no "not found" text,
// which the "kept" string shows.
TEST_F(FieldTest, TransactionKeysAreExact) {
    auto& field = root->add<TTransactionField>("Sales");
    field.SetCount(4.0f);
    field.SetTotLiveWt(2000.0f);
    struct Row {
        const char* rest;
        bool found;
        const char* output;
    } rows[] = {
        {"Count", true, "4.00"},    {"LiveWt", true, "500"}, {"TotLiveWt", true, "2000"},
        {"CarcWt", true, "0"},      {"count", false, ""},    {"", false, ""},
        {"Count.Daily", false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rest);
        std::string output;
        EXPECT_EQ(field.StringByName(row.rest, output), row.found);
        EXPECT_EQ(output, row.output);
    }
    std::string output = "kept";
    EXPECT_FALSE(field.StringByName("LIVEWT", output));
    EXPECT_EQ(output, "kept");
}

TEST_F(FieldTest, IntakeQualityUtilisationAndStockUnits) {
    auto& intake = root->add<TIntakeField>("Pasture");
    EXPECT_FLOAT_EQ(intake.Eaten().Qual(), 10.8f);
    EXPECT_FLOAT_EQ(intake.Util(), 1.0f);
    intake.Eaten().ME().SetTotal(1627.4f);
    // GetByCode answers per day, and with 'T' undivided: ME is 162.74 and standard dry matter that
    // over 10.8. GetTotalByCode and GetByCode1 answer for the whole period, so the stock units go
    // from 10 here to 100 below.
    EXPECT_NEAR(intake.Eaten().GetByCode(TIntakeCode::icSU, 'T'), 10.0f, 0.0005f);
    EXPECT_FLOAT_EQ(intake.Eaten().GetByCode(TIntakeCode::icME, 'T'), 162.74f);
    EXPECT_FLOAT_EQ(intake.Eaten().GetByCode(TIntakeCode::icSM, 'T'), 162.74f / 10.8f);
    EXPECT_FLOAT_EQ(intake.Eaten().GetTotalByCode(TIntakeCode::icME, 'H'), 1627.4f / 250.0f);
    // Setting the quality keeps ME and works DM out from it, 1627.4 / 11 = 147.945. A quality of
    // zero is ignored, so the earlier 11 stays.
    intake.SetQual(11.0f);
    EXPECT_FLOAT_EQ(intake.Eaten().DM().Total(), 147.94545f);
    EXPECT_FLOAT_EQ(intake.Qual(), 11.0f);
    intake.SetQual(0.0f);
    EXPECT_FLOAT_EQ(intake.Qual(), 11.0f);
    EXPECT_FLOAT_EQ(intake.Eaten().GetByCode(TIntakeCode::icDM, 'T'), 14.794545f);
    EXPECT_FLOAT_EQ(intake.Eaten().GetByCode1('D', 'T'), 147.94545f);
    EXPECT_FLOAT_EQ(intake.Eaten().GetByCode1('M', 'T'), 1627.4f);
    EXPECT_FLOAT_EQ(intake.Eaten().GetByCode1('S', 'T'), 1627.4f / 10.8f);
    EXPECT_NEAR(intake.Eaten().GetByCode1('U', 'T'), 100.0f, 0.005f);
    EXPECT_EQ(intake.Eaten().GetByCode1('X', 'T'), 0.0f);

    // Setting the utilisation keeps what was eaten and works out what was removed: 1627.4 / 0.8 =
    // 2034.25. A negative value is ignored. Waste is removed less eaten, here per day, (2034.25 -
    // 1627.4) / 10.
    intake.SetUtil(0.8f);
    EXPECT_FLOAT_EQ(intake.Removed().ME().Total(), 2034.25f);
    EXPECT_FLOAT_EQ(intake.Util(), 0.8f);
    intake.SetUtil(-1.0f);
    EXPECT_FLOAT_EQ(intake.Util(), 0.8f);
    EXPECT_FLOAT_EQ(intake.GetWaste(TIntakeCode::icME, 'T'), (2034.25f - 1627.4f) / 10.0f);

    // Addresses are compared because the call hands back the field itself, so writing through the
    // result changes the intake. The plain measure maps to Removed and the Util ones to Eaten.
    EXPECT_EQ(&intake.GetByMeasure(TFeedMeasure::fmDM), &intake.Removed().DM());
    EXPECT_EQ(&intake.GetByMeasure(TFeedMeasure::fmUtilDM), &intake.Eaten().DM());
    EXPECT_EQ(&intake.GetByMeasure(TFeedMeasure::fmUtilME), &intake.Eaten().ME());
    EXPECT_FLOAT_EQ(intake.GetByMeasure(TFeedMeasure::fmUtilStdDM).Total(), 1627.4f / 10.8f);
    // Caught by hand so that the text of the error can be checked as well as its type.
    try {
        intake.GetByMeasure(TFeedMeasure::fmTWM);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "measure not supported");
    }
    EXPECT_EQ(intake.GetByCode(TIntakeUtil::iuRemoved), &intake.Removed());
    // A value outside the enumeration answers null, so a caller passing an unchecked number has to
    // test the result.
    EXPECT_EQ(intake.GetByCode(static_cast<TIntakeUtil>(2)), nullptr);
}

// Standard dry matter is ME / 10.8, refreshed along with its days at each call of StdDM. It is one
// object used again, so a reference kept from an earlier call shows the new values too, and it
// isn't counted among the two children.
TEST_F(FieldTest, StandardDryMatterFollowsItsSourceOnEveryRequest) {
    auto& sub = root->add<TIntakeSubField>("Eaten");
    sub.ME().SetTotal(108.0f);
    TSimpleField1& std1 = sub.StdDM();
    EXPECT_FLOAT_EQ(std1.Total(), 10.0f);
    // The per-hectare value goes through the same conversion: 108 over the mean area of 25 is
    // 4.32, and over 10.8 it is 0.4.
    EXPECT_FLOAT_EQ(std1.storedPerGrazeHa1(), 108.0f / 25.0f / 10.8f);
    EXPECT_EQ(std1.GetDays(), 10.0f);
    sub.ME().SetTotal(216.0f);
    sub.SetDays(5.0f);
    TSimpleField1& std2 = sub.StdDM();
    EXPECT_EQ(&std2, &std1);
    EXPECT_FLOAT_EQ(std2.Total(), 20.0f);
    EXPECT_EQ(std2.GetDays(), 5.0f);
    EXPECT_EQ(sub.GetChildCount(), 2);
}

// Derived fields are reachable by key like stored ones. Total adds pasture and supplement, 1000 +
// 200, while Net takes the pasture's ME alone, 1000 / 10.8 = 92.6; with the supplement it would be
// 111.
TEST_F(FieldTest, IntakeChildrenByName) {
    auto& diet = root->add<TDietField>("Diet");
    diet.Pasture().Eaten().ME().SetTotal(1000.0f);
    diet.Supplement().Eaten().ME().SetTotal(200.0f);
    diet.Supplement().Eaten().DM().SetTotal(20.0f);
    struct Row {
        const char* key;
        bool found;
        const char* output;
    } rows[] = {
        {"Diet.Pasture.Eaten.ME", true, "1000"},
        {"Diet.pasture.eaten.me.Daily", true, "100"},
        {"Diet.Total.Eaten.ME", true, "1200"},
        {"Diet.TOTAL.Eaten.DM.Daily", true, "2.00"},
        {"Diet.Net", true, "92.6"},
        {"Diet.Supplement.Eaten.DM.PerUWGrazeHa", true, "0.800"},
        {"Diet.Deficit.Removed.DM", true, "0"},
        {"Diet.Supplement.Wasted.DM", false, "Wasted not found"},
        {"Diet.Feed.ME", false, "Feed not found"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        std::string output;
        EXPECT_EQ(root->StringByName(row.key, output), row.found);
        EXPECT_EQ(output, row.output);
    }
}

// Shares are fractions, and the bool argument asks for a daily value. The main share applies to
// all dry matter eaten, 150 * 0.5 = 75, and the bought share to the supplement alone, 50 * 0.4 =
// 20, or 2 a day.
TEST_F(FieldTest, DietDerivedFieldsAndShares) {
    auto& diet = root->add<TDietField>("Diet");
    diet.Pasture().Eaten().ME().SetTotal(1080.0f);
    diet.Pasture().Eaten().DM().SetTotal(100.0f);
    diet.Supplement().Eaten().DM().SetTotal(50.0f);
    diet.Pasture().Removed().ME().SetTotal(1500.0f);
    diet.SetMainPct(0.5f);
    diet.SetBoughtPct(0.4f);
    EXPECT_FLOAT_EQ(diet.GetTotDMEaten(false), 150.0f);
    EXPECT_FLOAT_EQ(diet.GetTotDMEaten(true), 15.0f);
    EXPECT_FLOAT_EQ(diet.GetMainDMEaten(false), 75.0f);
    EXPECT_FLOAT_EQ(diet.GetTotSuppDM(false), 50.0f);
    EXPECT_FLOAT_EQ(diet.GetBoughtSuppDM(true), 2.0f);
    EXPECT_FLOAT_EQ(diet.Total().Eaten().DM().Total(), 150.0f);
    EXPECT_FLOAT_EQ(diet.NetX().Total(), 100.0f);

    // The argument is the part of the need that the pasture meets, so the deficit is the remaining
    // quarter of its amounts: 1080 gives 270, 100 gives 25 and 1500 gives 375.
    diet.CalculateDeficits(0.75f);
    EXPECT_FLOAT_EQ(diet.Deficit().Eaten().ME().Total(), 270.0f);
    EXPECT_FLOAT_EQ(diet.Deficit().Eaten().DM().Total(), 25.0f);
    EXPECT_FLOAT_EQ(diet.Deficit().Removed().ME().Total(), 375.0f);

    // Net is worked out again on request and held at zero or above, so a negative intake doesn't
    // come through.
    diet.Pasture().Eaten().ME().SetTotal(-50.0f);
    EXPECT_EQ(diet.NetX().Total(), 0.0f);

    diet.SetDays(5.0f);
    // The day count has to reach the derived fields as well as the stored ones, or their daily
    // readings would divide by the old ten days.
    EXPECT_EQ(diet.Total().GetDays(), 5.0f);
    EXPECT_EQ(diet.NetX().GetDays(), 5.0f);
    EXPECT_EQ(diet.Pasture().Eaten().DM().GetDays(), 5.0f);
}

TEST_F(FieldTest, DietJoinWeighsTheShares) {
    TStandInData aRoot(period), bRoot(period);
    auto& a = aRoot.add<TDietField>("Diet");
    auto& b = bRoot.add<TDietField>("Diet");
    a.Pasture().Eaten().DM().SetTotal(100.0f);
    a.SetMainPct(1.0f);
    b.Pasture().Eaten().DM().SetTotal(200.0f);
    b.Supplement().Eaten().DM().SetTotal(100.0f);
    b.SetMainPct(0.5f);
    b.SetBoughtPct(0.5f);
    TStandInData joinedRoot(nullptr);
    auto& joined = joinedRoot.add<TDietField>("Diet");
    joined.AddAdjacent(a, true, false);
    EXPECT_FLOAT_EQ(joined.MainPct(), 1.0f);
    EXPECT_EQ(joined.BoughtPct(), 0.0f);
    joined.AddAdjacent(b, false, true);
    // The main share is weighed by all dry matter eaten: (1.0 * 100 + 0.5 * 300) / 400 = 0.625.
    // The bought share is weighed by the supplement, and as the first diet has none, the second
    // one's 0.5 stands unchanged.
    EXPECT_FLOAT_EQ(joined.MainPct(), 250.0f / 400.0f);
    EXPECT_FLOAT_EQ(joined.BoughtPct(), 0.5f);
    EXPECT_FLOAT_EQ(joined.Pasture().Eaten().DM().Total(), 300.0f);

    TStandInData summedRoot(period);
    auto& summed = summedRoot.add<TDietField>("Diet");
    summed.AddFrom(b);
    EXPECT_FLOAT_EQ(summed.MainPct(), 0.5f);
    EXPECT_FLOAT_EQ(summed.Pasture().Eaten().DM().Total(), 200.0f);

    // Clear empties the amounts but leaves the shares, whereas CopyFrom replaces both.
    summed.Clear();
    EXPECT_FLOAT_EQ(summed.MainPct(), 0.5f);
    EXPECT_EQ(summed.Pasture().Eaten().DM().Total(), 0.0f);
    summed.CopyFrom(a);
    EXPECT_FLOAT_EQ(summed.MainPct(), 1.0f);
    EXPECT_EQ(summed.BoughtPct(), 0.0f);
    summed.ScaleBy(2.0f);
    EXPECT_FLOAT_EQ(summed.Pasture().Eaten().DM().Total(), 200.0f);
    summed.KeepFirst(5.0f);
    EXPECT_FLOAT_EQ(summed.Pasture().Eaten().DM().Total(), 100.0f);
}

TEST_F(FieldTest, ListingsOfTheLeafKinds) {
    TSimpleField simple(nullptr);
    const auto simpleLines = listing(simple, "G", false);
    // The bare name, Total, Daily and Mean make four keys, and eight denominators with and without
    // "Daily" make sixteen more. The compact form writes the same keys as one pattern, brackets
    // for optional parts and braces for alternatives.
    EXPECT_EQ(simpleLines.size(), 20u);
    EXPECT_EQ(simpleLines.front(), "G");
    EXPECT_EQ(simpleLines[1], "G.Daily");
    EXPECT_EQ(simpleLines[6], "G.DailyPerGrazeHa");
    EXPECT_EQ(simpleLines[14], "G.PerGrazeHa");
    EXPECT_EQ(simpleLines.back(), "G.Total");
    EXPECT_EQ(listing(simple, "G", true),
              (std::vector<std::string>{"G[.{Total|Daily|Mean|[Daily]Per{Head|[Max|Net]Milker|{"
                                        "Total|Farm|Effective|Graze}Ha}}]"}));

    TSimpleField1 second(nullptr);
    const auto secondLines = listing(second, "G", false);
    EXPECT_EQ(secondLines.size(), 21u);
    EXPECT_EQ(secondLines.back(), "G.PerUWGrazeHa");
    EXPECT_EQ(
        listing(second, "G", true),
        (std::vector<std::string>{
            "G[.{Total|Daily|Mean|[Daily]Per{Head|[Max|Net]Milker|{Total|Farm|Effective|Graze}Ha}|"
            "PerUWGrazeHa}]"}));

    TCompoundField compound(nullptr);
    const auto compoundLines = listing(compound, "R", false);
    // The field's own 20 keys come first, then 20 for Start and 20 for Finish, so the blocks begin
    // at 0, 20 and 40. The compact form has one pattern for each block.
    EXPECT_EQ(compoundLines.size(), 60u);
    EXPECT_EQ(compoundLines[20], "R.Start");
    EXPECT_EQ(compoundLines[40], "R.Finish");
    EXPECT_EQ(compoundLines[59], "R.Finish.Total");
    const auto compoundCompact = listing(compound, "R", true);
    EXPECT_EQ(compoundCompact.size(), 3u);
    EXPECT_EQ(compoundCompact[1].substr(0, 8), "R.Start[");
    TCoverField cover(nullptr);
    EXPECT_EQ(listing(cover, "C", false).size(), 60u);

    TTransactionField transaction(nullptr);
    EXPECT_EQ(listing(transaction, "S", false),
              (std::vector<std::string>{"S.Count", "S.LiveWt", "S.CarcWt", "S.WoolWt",
                                        "S.TotLiveWt", "S.TotCarcWt", "S.TotWoolWt"}));
    EXPECT_EQ(listing(transaction, "S", true),
              (std::vector<std::string>{"S.{Count|[Tot]{LiveWt|CarcWt|WoolWt}}"}));

    TDietField diet(nullptr);
    const auto dietLines = listing(diet, "D", true);
    // Four intakes, each with Eaten and Removed, each with ME and DM, make 16 patterns, and Net
    // adds one. In full the 16 have 21 keys each and Net, a field of the simple kind, has 20.
    EXPECT_EQ(dietLines.size(), 17u);
    EXPECT_EQ(dietLines[0].substr(0, 20), "D.Pasture.Eaten.ME[.");
    EXPECT_EQ(dietLines[12].substr(0, 18), "D.Total.Eaten.ME[.");
    EXPECT_EQ(dietLines[16].substr(0, 6), "D.Net[");
    EXPECT_EQ(listing(diet, "D", false).size(), 16u * 21u + 20u);
}

// The filter is looked for anywhere in a key, so "perhead" finds both PerHead and DailyPerHead.
// This is looser than the lookup by name: "UWGRAZE" lists PerUWGrazeHa, which can be read only in
// its exact spelling.
TEST_F(FieldTest, FilteredListingKeepsKeysHoldingTheFilterInAnyCase) {
    TSimpleField1 field(nullptr);
    EXPECT_EQ(listing(field, "G", false, "perhead"),
              (std::vector<std::string>{"G.DailyPerHead", "G.PerHead"}));
    EXPECT_EQ(listing(field, "G", false, "UWGRAZE"), (std::vector<std::string>{"G.PerUWGrazeHa"}));
    EXPECT_EQ(listing(field, "G", true, "nothing"), (std::vector<std::string>{}));
}

}  // namespace
}  // namespace verdane::test
