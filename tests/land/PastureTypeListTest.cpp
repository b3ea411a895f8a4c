/*
 * Checks the farm's pasture types against tables typed out here, then the rules for editing them
 * and the forms in which they are stored. A type joins two targets, controlled and uncontrolled,
 * with a quality for green, dead and stem; the targets give the shares by which the qualities are
 * weighted. Each test runs on a farm of its own that starts with the four built-in types, so it
 * may change them freely. The storage tests write or build a stream, rewind it, read it into a new
 * type and require that nothing is left over.
 */
#include "land/PastureTypeList.h"

#include "Common/FileVersion.h"
#include "LandTestSupport.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using Months = std::array<float, 12>;

// The tables as printed, typed again here so that a slip in either copy shows.
struct TargetRows {
    // Dead has no row, because the three shares make up 100: in table C January's 70 green and 10
    // stem leave 20 dead.
    Months green;
    Months stem;
};
const TargetRows C{{70, 70, 75, 80, 85, 90, 95, 95, 95, 90, 80, 75},
                   {10, 5, 0, 0, 0, 0, 0, 0, 0, 0, 10, 15}};
const TargetRows U{{55, 50, 60, 70, 75, 85, 90, 95, 95, 90, 75, 65},
                   {20, 15, 10, 0, 0, 0, 0, 0, 0, 0, 15, 25}};
const TargetRows K{{60, 60, 70, 75, 85, 90, 95, 95, 95, 90, 75, 65},
                   {20, 15, 0, 0, 0, 0, 0, 0, 0, 0, 15, 25}};
const TargetRows NC{{60, 60, 65, 70, 75, 80, 85, 85, 85, 85, 75, 60},
                    {10, 5, 0, 0, 0, 0, 0, 0, 0, 0, 5, 20}};
const TargetRows NU{{40, 40, 45, 55, 60, 70, 80, 85, 85, 85, 75, 55},
                    {35, 20, 10, 0, 0, 0, 0, 0, 0, 0, 5, 20}};
const TargetRows L{{40, 40, 40, 45, 50, 65, 70, 75, 75, 75, 70, 50},
                   {30, 20, 15, 5, 0, 0, 0, 0, 0, 0, 5, 25}};

// The order here is green, dead, stem, while TargetRows has stem second. Rows copied from one kind
// to the other would still compile.
struct QualityRows {
    Months green;
    Months dead;
    Months stem;
};
const QualityRows NewType{
    {10.9f, 10.9f, 10.7f, 10.7f, 10.7f, 10.4f, 10.4f, 10.8f, 11.3f, 11.3f, 11.3f, 10.9f},
    {7.9f, 7.9f, 6.3f, 6.3f, 6.3f, 5.4f, 5.4f, 5.4f, 8.1f, 8.1f, 8.1f, 7.9f},
    {9.4f, 9.4f, 5.8f, 5.8f, 5.8f, 5.0f, 5.0f, 5.0f, 10.9f, 10.9f, 10.9f, 9.4f}};
const QualityRows Irrigated{
    {12.1f, 11.9f, 12.1f, 12.4f, 12.5f, 12.7f, 13.0f, 12.7f, 12.8f, 12.6f, 12.3f, 12.2f},
    {8.8f, 8.6f, 7.1f, 7.3f, 7.3f, 6.6f, 6.8f, 6.4f, 9.2f, 9.0f, 8.8f, 8.8f},
    {10.4f, 10.3f, 6.6f, 6.7f, 6.7f, 6.1f, 6.3f, 5.9f, 12.3f, 12.1f, 11.9f, 10.5f}};
const QualityRows NorthIsland{
    {11.3f, 11.1f, 11.0f, 11.3f, 11.7f, 11.8f, 12.0f, 12.1f, 11.7f, 11.4f, 11.3f, 11.3f},
    {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
    {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}};
const QualityRows SouthIsland{
    {11.4f, 11.2f, 11.5f, 11.7f, 11.8f, 12.0f, 12.1f, 12.1f, 12.1f, 12.1f, 11.7f, 11.6f},
    {8.3f, 8.1f, 6.8f, 6.9f, 6.9f, 6.2f, 6.3f, 6.1f, 8.7f, 8.7f, 8.4f, 8.4f},
    {9.8f, 9.7f, 6.2f, 6.3f, 6.4f, 5.8f, 5.8f, 5.6f, 11.7f, 11.7f, 11.3f, 10.0f}};
const QualityRows Kikuyu{
    {10.5f, 10.2f, 10.2f, 10.8f, 11.5f, 11.8f, 12.0f, 12.1f, 12.01f, 11.9f, 11.4f, 10.8f},
    {8.2f, 8.0f, 6.5f, 6.7f, 6.9f, 6.1f, 6.2f, 6.1f, 8.6f, 8.5f, 8.4f, 8.4f},
    {9.4f, 9.3f, 6.0f, 6.1f, 6.3f, 5.7f, 5.8f, 5.6f, 1.3f, 11.0f, 10.8f, 9.5f}};

// Compares whole months, third 0, and works out the expected dead share as the rest. The trace
// names the month in a failure.
void expectTarget(TPastureTarget& target, const TargetRows& rows) {
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_NEAR(target.GetGreen(m, 0), rows.green[m - 1], 1e-4);
        EXPECT_NEAR(target.GetStem(m, 0), rows.stem[m - 1], 1e-4);
        EXPECT_NEAR(target.GetDead(m, 0), 100.0f - rows.green[m - 1] - rows.stem[m - 1], 1e-4);
    }
}

void expectQuality(TPastureType& type, const QualityRows& rows) {
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        // Month means are summed over the days in single precision.
        EXPECT_NEAR(type.GetQualGreen(m, 0), rows.green[m - 1], 1e-4);
        EXPECT_NEAR(type.GetQualDead(m, 0), rows.dead[m - 1], 1e-4);
        EXPECT_NEAR(type.GetQualStem(m, 0), rows.stem[m - 1], 1e-4);
    }
}

// Deriving from LandFarm gives every test a new farm and lets it reach farm and addBlock directly.
class PastureTypeTest : public ::testing::Test, public LandFarm {
protected:
    TPastureTypeList& types() { return farm.PastureTypes(); }
};

TEST_F(PastureTypeTest, TheBuiltInTypesCarryEveryRowAsPrinted) {
    const struct {
        const char* name;
        const TargetRows* controlled;
        const QualityRows* quality;
    } rows[] = {{"Irrigated", &C, &Irrigated},
                {"North Island", &C, &NorthIsland},
                {"South Island", &C, &SouthIsland},
                {"Kikuyu", &K, &Kikuyu}};
    ASSERT_EQ(types().Count(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].name);
        TPastureType& type = *types().GetPastureType(i);
        EXPECT_EQ(type.Name(), rows[i].name);
        EXPECT_TRUE(type.System());
        // The four built-in types share this code and the System mark. They also share table U
        // when uncontrolled, whatever their controlled table.
        EXPECT_EQ(type.Code(), 'Y');
        expectTarget(type.Controlled(), *rows[i].controlled);
        expectTarget(type.UnControlled(), U);
        expectQuality(type, *rows[i].quality);
    }
}

TEST_F(PastureTypeTest, NewTypesAreNamedPastureThenPasture2WithTheNewTypeTables) {
    // Removes the built-in types, so that the names below start from an empty list.
    types().Clear();
    TPastureType& first = *static_cast<TPastureType*>(types().AddItem());
    TPastureType& second = *static_cast<TPastureType*>(types().AddItem());
    EXPECT_EQ(first.Name(), "Pasture");
    // The first name carries no number, and numbering begins at 2.
    EXPECT_EQ(second.Name(), "Pasture 2");
    for (TPastureType* type : {&first, &second}) {
        SCOPED_TRACE(type->Name());
        EXPECT_FALSE(type->System());
        expectTarget(type->Controlled(), NC);
        expectTarget(type->UnControlled(), NU);
        expectQuality(*type, NewType);
    }
}

TEST_F(PastureTypeTest, TargetSettersCapAndKeepDeadAtFiveOrMore) {
    struct Case {
        const char* name;
        // The start is reached through the setters as well. Green 60 and then stem 10 leave dead
        // 30, and green 70 and then stem 5 leave dead 25.
        float green, stem;  // applied in this order before the edit (dead the rest)
        bool editGreen;
        float value;
        float green1, stem1, dead1;
    };
    // An edit of green holds dead and lets stem give way: 50 green with 30 dead leaves 20 stem,
    // while 80 with 30 is over 100, so stem goes to 0 and dead to 20. An edit of stem takes from
    // dead down to 5 and only then from green: 40 stem and 5 dead leave 55 green.
    const Case cases[] = {
        {"green 120 is stored as 95", 60, 10, true, 120, 95, 0, 5},
        {"green keeps dead when there is room", 60, 10, true, 50, 50, 20, 30},
        {"green over green + dead > 100 leaves no stem", 60, 10, true, 80, 80, 0, 20},
        {"a negative green stores nothing", 60, 10, true, -1, 60, 10, 30},
        {"stem -3 is stored as 0", 60, 10, false, -3, 60, 0, 40},
        {"a stem with no room lowers green so that dead stays 5", 70, 5, false, 40, 55, 40, 5},
        {"stem is capped at 95", 70, 5, false, 99, 0, 95, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new target for each case, so that no case starts from the shares the last one left.
        TPastureTarget target(nullptr);
        target.SetGreen(3, 0, c.green);
        target.SetStem(3, 0, c.stem);
        if (c.editGreen)
            target.SetGreen(3, 0, c.value);
        else
            target.SetStem(3, 0, c.value);
        EXPECT_FLOAT_EQ(target.GetGreen(3, 0), c.green1);
        EXPECT_FLOAT_EQ(target.GetStem(3, 0), c.stem1);
        EXPECT_FLOAT_EQ(target.GetDead(3, 0), c.dead1);
        // The other months keep the new target's 65 green and 35 dead.
        EXPECT_FLOAT_EQ(target.GetGreen(4, 0), 65.0f);
        EXPECT_FLOAT_EQ(target.GetDead(4, 0), 35.0f);
    }
}

TEST_F(PastureTypeTest, ThirdsAreSetAndReadApart) {
    TPastureTarget target(nullptr);
    target.SetGreen(5, 2, 80);
    EXPECT_FLOAT_EQ(target.GetGreen(5, 1), 65.0f);
    EXPECT_FLOAT_EQ(target.GetGreen(5, 2), 80.0f);
    // Green 80 and the new target's 35 dead exceed 100, so dead falls to 20 in this third alone.
    EXPECT_FLOAT_EQ(target.GetDead(5, 2), 20.0f);
    // The whole month is a mean weighted by days. The second third of May has 10 days and the
    // others 21 together, which gives about 69.8 and not the plain mean of three.
    EXPECT_FLOAT_EQ(target.GetGreen(5, 0), (65.0f * 21 + 80.0f * 10) / 31);
}

TEST_F(PastureTypeTest, DayInterpolationIsLinearBetweenMonthMiddles) {
    TPastureTarget& target = types().GetPastureType(0)->Controlled();
    // Table C: January green 70, December 75, June 90, July 95.
    EXPECT_FLOAT_EQ(target.GreenByDay(1, 1, true), 0.5f * 70 + 0.5f * 75);
    EXPECT_FLOAT_EQ(target.GreenByDay(12, 31, false), 0.5f * 75 + 0.5f * 70);
    EXPECT_FLOAT_EQ(target.StemByDay(1, 1, true), 0.5f * 10 + 0.5f * 15);
    // The end of 15 June of a 30-day month is its middle: June alone.
    EXPECT_FLOAT_EQ(target.GreenByDay(6, 15, false), 90.0f);
    // The end of 30 June: half June, half July.
    EXPECT_FLOAT_EQ(target.GreenByDay(6, 30, false), 92.5f);
}

TEST_F(PastureTypeTest, ReadingsByDayOffTheMonthsAnswerAsTheTargetItself) {
    for (TPastureTarget* target :
         {&types().GetPastureType(0)->Controlled(), &types().GetPastureType(1)->UnControlled()}) {
        // Edited before the months are taken, so the readings off them must show values that are
        // not in the built-in tables.
        target->SetGreen(2, 0, 61.5f);
        target->SetStem(11, 0, 17.25f);
        // A set of the month values taken once; the static readings work from it alone, without
        // the target.
        const TTargetMonths months = target->Months();
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= months.days[static_cast<std::size_t>(month - 1)]; ++day)
                for (const bool atStart : {true, false}) {
                    SCOPED_TRACE(::testing::Message() << month << "/" << day << " " << atStart);
                    // Compares the bits and not the values, so even a difference in the last
                    // place, as from another order of the sums, would fail.
                    EXPECT_EQ(
                        std::bit_cast<std::uint32_t>(
                            TPastureTarget::GreenByDay(months, month, day, atStart)),
                        std::bit_cast<std::uint32_t>(target->GreenByDay(month, day, atStart)));
                    EXPECT_EQ(std::bit_cast<std::uint32_t>(
                                  TPastureTarget::StemByDay(months, month, day, atStart)),
                              std::bit_cast<std::uint32_t>(target->StemByDay(month, day, atStart)));
                }
    }
}

TEST_F(PastureTypeTest, CtrlPctFollowsTheCoverBand) {
    TPastureControl control(nullptr);
    const struct {
        float cover, expected;
    } rows[] = {{0, 1}, {2700, 1}, {3000, 0.5f}, {3150, 0.25f}, {3300, 0}, {5000, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cover);
        EXPECT_FLOAT_EQ(control.CtrlPct(row.cover), row.expected);
    }
    control.SetEnabled(false);
    // When switched off, the control is full at any cover, 5000 included.
    for (const auto& row : rows) EXPECT_EQ(control.CtrlPct(row.cover), 1.0f);
}

TEST_F(PastureTypeTest, QualitiesWeightTheControlledShares) {
    TPastureType& type = *types().GetPastureType(0);  // Irrigated, table C
    // January: green 70, stem 10, dead 20; qualities 12.1, 8.8, 10.4.
    EXPECT_NEAR(type.GetQualCtrl(1, 0), (12.1 * 70 + 8.8 * 20 + 10.4 * 10) / 100, 1e-5);
    // Uncontrolled, table U: green 55, stem 20, dead 25.
    EXPECT_NEAR(type.GetQualUnctrl(1, 0), (12.1 * 55 + 8.8 * 25 + 10.4 * 20) / 100, 1e-5);
    // In the diet the shares count by 0.7 for green, 0.2 for dead and 0.1 for stem, so January
    // weighs 49, 4 and 1. Dividing by their sum of 54, and not by 100, gives about 11.82, above
    // the plain 11.27.
    const double wg = 0.7 * 70, wd = 0.2 * 20, ws = 0.1 * 10;
    EXPECT_NEAR(type.GetQualCtrlDiet(1, 0), (12.1 * wg + 8.8 * wd + 10.4 * ws) / (wg + wd + ws),
                1e-5);
}

TEST_F(PastureTypeTest, DietQualityWithoutWeightIs10Point8) {
    TPastureType& type = *types().GetPastureType(0);
    // Shares a damaged file can hold: green -50, dead 50, stem 100 weigh -35 + 10 + 10 < 0.
    type.Controlled().Green().SetDailyByMonth(2, 0, -50.0f);
    // Written straight into the series, because SetGreen would drop a negative share. Stem is what
    // remains of 100, here 100 + 50 - 50.
    type.Controlled().Dead().SetDailyByMonth(2, 0, 50.0f);
    EXPECT_FLOAT_EQ(type.GetQualCtrlDiet(2, 0), 10.8f);
}

TEST_F(PastureTypeTest, ANegativeQualityStoresNothing) {
    TPastureType& type = *types().GetPastureType(1);
    type.SetQualGreen(4, 0, -0.1f);
    type.SetQualDead(4, 0, -2.0f);
    type.SetQualStem(4, 1, -3.0f);
    // The values of the built-in North Island table are still in place.
    EXPECT_FLOAT_EQ(type.GetQualGreen(4, 0), 11.3f);
    EXPECT_FLOAT_EQ(type.GetQualDead(4, 0), 6.0f);
    EXPECT_FLOAT_EQ(type.GetQualStem(4, 1), 8.0f);
    // Zero is a quality like any other and is stored; only values below it are dropped.
    type.SetQualStem(4, 1, 0.0f);
    EXPECT_FLOAT_EQ(type.GetQualStem(4, 1), 0.0f);
}

TEST_F(PastureTypeTest, NoLossLooksOnlyAtTypesInUse) {
    EXPECT_TRUE(types().NoLoss());  // no block, so no type in use
    TPastureType& used = *types().GetPastureType(3);
    // A type counts as in use once a block refers to it, and from then on it cannot be deleted.
    addBlock("North").SetPastureType(&used);
    EXPECT_TRUE(used.IsInUse());
    EXPECT_FALSE(used.CanDelete());
    EXPECT_TRUE(types().GetPastureType(0)->CanDelete());  // built in, but unused
    EXPECT_FALSE(types().NoLoss());
    used.SetNoLoss(true);
    // Both marks are needed, as a type that has no loss but still decays does not count. The three
    // unused types carry neither mark and do not stand in the way.
    EXPECT_FALSE(types().NoLoss());
    used.SetNoDecay(true);
    EXPECT_TRUE(types().NoLoss());
}

TEST_F(PastureTypeTest, FindOrCreateMatchGoesByExactName) {
    TPastureType other(nullptr);
    other.SetName("Kikuyu");
    EXPECT_EQ(types().FindOrCreateMatch(other), types().GetPastureType(3));
    // Only the case differs, yet it is another name, so a fifth type is added. It takes the
    // qualities of the type it was made from, the edited 9.0 among them.
    other.SetName("kikuyu");
    other.SetQualGreen(1, 0, 9.0f);
    TPastureType* copy = types().FindOrCreateMatch(other);
    EXPECT_EQ(types().Count(), 5);
    EXPECT_EQ(copy->Name(), "kikuyu");
    EXPECT_FLOAT_EQ(copy->GetQualGreen(1, 0), 9.0f);
}

// Legacy bodies by file version: a hand-built stream per era.
struct LegacyTypeStream {
    std::int16_t version;
    std::string name;
    MemoryStream s;

    // Writes one value a month that tells its place: base 60 gives 60.1 for January, 60.2 for
    // February and 61.2 for December. A reader that is off by a month or a row then gets a wrong
    // number.
    void twelve(float base) {
        for (int m = 1; m <= 12; ++m) s.WriteSingle(base + static_cast<float>(m) / 10);
    }
    // Writes the fields in the order the reader takes them, with each block present only in the
    // versions that had it. Changing the order or a gate here means changing the reader too.
    void build() {
        // From version 6303 on, one more integer stands ahead of the name.
        if (version > 6302) s.WriteInt32(0);
        s.WriteInt32(static_cast<std::int32_t>(name.size()));
        s.Write(name);
        twelve(60);  // controlled green
        twelve(30);  // controlled dead
        // Before 5538 the uncontrolled shares were not stored, and the reader picks a table by the
        // words in the type's name.
        if (version >= 5538) {
            twelve(50);
            twelve(40);
        }
        // Older streams hold 24 more numbers at this place, which the reader must step over. At -1
        // they stand apart from the shares and qualities around them.
        if (version < 5450)
            for (int i = 0; i < 24; ++i) s.WriteSingle(-1.0f);
        twelve(11);  // qualities green, dead, stem
        twelve(7);
        twelve(9);
        s.WriteUInt8(1);  // System
        // Back to the start, since the same stream is read next.
        s.Seek(0);
    }
};

TEST_F(PastureTypeTest, LegacyReaderFollowsTheVersionGates) {
    // The versions stand on both sides of the gates: 5449 for the extra numbers, 5537 and 5538 for
    // the uncontrolled shares, 6302 and 6303 for the leading integer. From 5538 on a word such as
    // "Medium" no longer chooses a table.
    const struct {
        std::int16_t version;
        const char* name;
        const TargetRows* uncontrolled;  // nullptr: read from the stream
    } rows[] = {{5449, "Old Low", &L},   {5500, "Medium High", &U}, {5500, "High Medium", &U},
                {5537, "Plain", &NU},    {5538, "Medium", nullptr}, {6302, "No word", nullptr},
                {6303, "Word", nullptr}, {6400, "Arrays", nullptr}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.version) + " " + row.name);
        LegacyTypeStream stream{row.version, row.name, {}};
        stream.build();
        TPastureType& type = *static_cast<TPastureType*>(types().AddItem());
        {
            // The version holds for the reading inside this block, and the reader takes it from
            // here, not from the stream.
            ReadingFileScope scope;
            scope.SetVersion(row.version);
            type.ReadStream(stream.s);
        }
        // A gate placed wrongly would leave bytes unread or run past the end, even where the first
        // fields came out right.
        EXPECT_EQ(stream.s.Remaining(), 0u);
        EXPECT_EQ(type.Name(), row.name);
        EXPECT_TRUE(type.System());
        EXPECT_FLOAT_EQ(type.Controlled().GetGreen(2, 0), 60.2f);
        EXPECT_FLOAT_EQ(type.Controlled().GetDead(2, 0), 30.2f);
        if (row.uncontrolled) {
            // "Medium" is applied before "High", so a name with both gets table U.
            expectTarget(type.UnControlled(), *row.uncontrolled);
        } else {
            // December of base 50 is 50 + 12 / 10.
            EXPECT_FLOAT_EQ(type.UnControlled().GetGreen(12, 0), 51.2f);
            EXPECT_FLOAT_EQ(type.UnControlled().GetDead(12, 0), 41.2f);
        }
        EXPECT_FLOAT_EQ(type.GetQualGreen(3, 0), 11.3f);
        EXPECT_FLOAT_EQ(type.GetQualDead(3, 0), 7.3f);
        EXPECT_FLOAT_EQ(type.GetQualStem(3, 0), 9.3f);
    }
}

TEST_F(PastureTypeTest, LegacyWriterWritesTheCurrentLayoutWhichReadsBack) {
    TPastureType& source = *types().GetPastureType(3);
    // Single thirds are changed, so a form that kept only one value a month would lose them.
    source.Controlled().SetGreen(9, 2, 70.0f);
    source.SetQualStem(9, 3, 4.5f);
    MemoryStream s;
    source.WriteStream(s);
    s.Seek(0);
    TPastureType& read = *static_cast<TPastureType*>(types().AddItem());
    {
        ReadingFileScope scope;
        scope.SetVersion(CurrentFileVersion);
        read.ReadStream(s);
    }
    EXPECT_EQ(s.Remaining(), 0u);
    EXPECT_EQ(read.Name(), "Kikuyu");
    EXPECT_TRUE(read.System());
    EXPECT_FLOAT_EQ(read.Controlled().GetGreen(9, 2), 70.0f);
    EXPECT_FLOAT_EQ(read.GetQualStem(9, 3), 4.5f);
    // The first third of September was not edited and still has the table's value, so the thirds
    // did come back apart.
    EXPECT_FLOAT_EQ(read.GetQualGreen(9, 1), 12.01f);
    MemoryStream again;
    read.WriteStream(again);
    // Writing the read type again gives the same bytes, which also covers the fields without a
    // check above.
    EXPECT_EQ(again.Bytes(), s.Bytes());
}

TEST_F(PastureTypeTest, TaggedAndJSONFormsRoundTripAndClearTheIdentityFirst) {
    TPastureType& source = *types().GetPastureType(2);
    // Moves several members off their defaults, so that a member left out of either form shows up
    // in the comparison of the texts.
    source.Control().SetCover1(2500.0f);
    source.SetEditDecay(true);
    source.SetNoLoss(true);
    source.LifetimeID().Initialise();
    const std::string json = source.ToJSON();
    MemoryStream tagged;
    source.WriteStream2(tagged);

    TPastureType& fromTagged = *static_cast<TPastureType*>(types().AddItem());
    tagged.Seek(0);
    fromTagged.ReadStream2(tagged);
    EXPECT_EQ(fromTagged.ToJSON(), json);

    // A stream without an identity leaves it unassigned.
    TPastureType& fromJSON = *static_cast<TPastureType*>(types().AddItem());
    // Given an identity first, so that the read below has something to clear. Without this line
    // the check could pass on a type that never had one.
    fromJSON.LifetimeID().Initialise();
    MemoryStream plainText(std::string_view("{\"name\": \"Plain\"}"));
    fromJSON.ReadJSON(plainText);
    EXPECT_EQ(fromJSON.LifetimeID().Status(), TIDStatus::idsUnassigned);
    MemoryStream full(json);
    fromJSON.ReadJSON(full);
    // The second read goes into the same object and must replace everything the short text left
    // there.
    EXPECT_EQ(fromJSON.ToJSON(), json);
    EXPECT_TRUE(fromJSON.EditDecay());
    EXPECT_EQ(fromJSON.Control().Cover1(), 2500.0f);
}

TEST_F(PastureTypeTest, TheChildTableSkipsID11) {
    const ChildTable& table = TPastureType::Children();
    // Twelve rows with IDs up to 12: row 11 has ID 12, so past row 10 a position must not be used
    // as an ID.
    ASSERT_EQ(table.Count(), 12);
    EXPECT_EQ(table.Row(10).Name, "LifetimeID");
    EXPECT_EQ(table.Row(10).ID, 10);
    EXPECT_EQ(table.Row(11).Name, "EditDecay");
    EXPECT_EQ(table.Row(11).ID, 12);
    EXPECT_EQ(table.Row(3).Name, "Uncontrolled");
}

}  // namespace
}  // namespace verdane::test
