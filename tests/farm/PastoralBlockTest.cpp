/*
 * Exercises a pastoral block of a farm plan through its setters, change notices, undo, run
 * extension and saved forms. Tests work on one fixture farm whose run starts in June 2019, mostly
 * with blocks added to its plan. For old files, small helpers build a legacy body byte by byte as
 * a given version lays it out; the block then reads it with that version in force, and the stream
 * must end exactly where the body does. A filling helper and a matching checking helper carry one
 * richly set block through the tagged, JSON and saved farm forms. Field order in the built bodies
 * must follow the reader exactly, since nothing in them names a field.
 */
#include "farm/PastoralBlock.h"

#include "../Common/TestTree.h"
#include "Common/Calendar.h"
#include "Common/FileVersion.h"
#include "Common/LifetimeID.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoClock.h"
#include "Common/UndoDaily.h"
#include "FarmTestSupport.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/FarmletData.h"
#include "farm/OverseerBlockFields.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "land/CoverLog.h"
#include "land/CropList.h"
#include "land/FertiliserList.h"
#include "land/IrrigationList.h"
#include "land/LandPeriodListSet.h"
#include "land/NitrogenList.h"
#include "model/CompoundField.h"
#include "model/SimpleField1.h"
#include "pasture/ConstraintList.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::ScratchFolder;

// Month codes are the year times 100 plus the month, so code % 100 gives the calendar month back.
constexpr std::int32_t June2019 = 201906;
constexpr std::int32_t January2020 = 202001;

// Stands in for the nutrient-budget fields, whose legacy body is not built yet, with a 32-bit
// tag; every other child reads and writes its own body.
class StandIns : public LegacyBodies {
public:
    // The value is written and compared in this class and in the bodies the tests build, so both
    // sides must use this constant.
    static constexpr std::int32_t OverseerTag = 106;
    void Read(std::string_view field, TUndoObject& child, MemoryStream& s) override {
        if (field != "FOverseer") {
            child.ReadStream(s);
            return;
        }
        // A mismatch means that the fields before this one took too many or too few bytes.
        // Throwing here stops the read at that point instead of letting the later fields take
        // shifted values.
        if (s.ReadInt32() != OverseerTag) throw FileError("not the body of " + std::string(field));
    }
    void Write(std::string_view field, TUndoObject& child, MemoryStream& s) override {
        if (field != "FOverseer")
            child.WriteStream(s);
        else
            s.WriteInt32(OverseerTag);
    }
};

class PastoralBlockTest : public ::testing::Test {
protected:
    // The run goes from June 2019 to May 2020, so January to May fall in 2020. Expected values
    // that depend on calendar months rest on this start.
    PastoralBlockTest() { farm.FarmCal()->Run()->SetStart1Code(June2019); }

    TPastoralBlockList& list() { return farm.Plan()->Blocks().PastoralList(); }
    // The cast is unchecked and relies on the pastoral list creating TPastoralBlock items. The
    // block belongs to the fixture farm's plan, so it can reach the calendar, the feeds and the
    // plan's other blocks.
    TPastoralBlock& addBlock(const std::string& name = "North") {
        auto& block = *static_cast<TPastoralBlock*>(list().AddItem());
        block.SetName(name);
        return block;
    }
    // Reads a legacy block body of `version` into a new block of the plan.
    TPastoralBlock& readLegacy(std::int16_t version, const Bytes& body) {
        // The placeholder name differs from the names in the bodies, so a later check of the name
        // shows that the body was really read.
        TPastoralBlock& block = addBlock("Unread");
        MemoryStream s = body.stream();
        // The version is in force while this scope lives, and ReadStream chooses its branches by
        // it. It must therefore be set before the read.
        ReadingFileScope scope;
        scope.SetVersion(version);
        block.ReadStream(s);
        // Bytes left over show a field that the reader missed for this version, even when the
        // values checked later happen to look right.
        EXPECT_EQ(s.Remaining(), 0u);
        return block;
    }

    ScratchSettings settings;
    TFarm farm{nullptr};
    StandIns standIns;
    LegacyBodiesOverride bodies{standIns};
};

// Fixes the state a reader starts from. Legacy versions that lack a field leave some of these
// defaults in place, so changing one also changes what old files load as.
TEST_F(PastoralBlockTest, ANewBlockHasItsDefaults) {
    TPastoralBlock& block = addBlock();
    EXPECT_EQ(block.Area(), 100.0f);
    EXPECT_EQ(block.InitialControl(), 1.0f);
    // Unset, and without a pasture type they read 0.
    EXPECT_EQ(block.InitialPctGreen(), 0.0f);
    EXPECT_EQ(block.InitialPctDead(), 0.0f);
    EXPECT_EQ(block.OldBlockType(), 0);
    EXPECT_FALSE(block.ControlPriority());
    EXPECT_EQ(block.BlockType(), TBlockType::btPastoral);
    EXPECT_EQ(block.Code(), 'B');
    EXPECT_FALSE(block.CanScale());
    EXPECT_EQ(block.PastureType(), nullptr);  // the farm has fewer than two pasture types
    EXPECT_EQ(block.Utilisation(), nullptr);  // and no utilisation pattern
    EXPECT_EQ(block.ExtendTemplate(), nullptr);
    EXPECT_EQ(block.ExtendPGR(), nullptr);
    EXPECT_EQ(block.Crops().Block(), &block);
    EXPECT_EQ(block.Blocks(), &farm.Plan()->Blocks());
}

TEST_F(PastoralBlockTest, TheCaptionIsThePlanCaptionAndTheName) {
    farm.SetName("Base");
    EXPECT_EQ(addBlock("North").Caption(), "Base : North");
}

// A paddock's change marks the cover logs of its own block and plan for rebuilding, and no
// other plan's, however often it changes.
TEST_F(PastoralBlockTest, PaddockChangesTouchTheirOwnPlansCoverLog) {
    // One plan is the farm's own and the other is added beside it, so both hang from the same farm
    // and a notice that travelled too far up would reach the wrong plan.
    TPlan& first = *farm.Plan();
    TPlan& second = *static_cast<TPlan*>(farm.Plans().AddItem());
    ASSERT_NE(&first, &second);
    auto paddockOf = [](TPlan& plan) {
        auto& block = *static_cast<TPastoralBlock*>(plan.Blocks().PastoralList().AddItem());
        return block.Paddocks().List().AddPaddock();
    };
    TPaddock* inFirst = paddockOf(first);
    TPaddock* inSecond = paddockOf(second);
    // The second round catches a mark that works once and is then taken as already set. The
    // paddock area goes to 4 and then to 5, so each call is a real change.
    for (int round = 1; round <= 2; ++round) {
        for (TPaddock* paddock : {inFirst, inSecond}) {
            TPlan& own = paddock == inFirst ? first : second;
            TPlan& other = paddock == inFirst ? second : first;
            const std::uint64_t ownBefore = own.CoverLog()->TouchGeneration();
            const std::uint64_t otherBefore = other.CoverLog()->TouchGeneration();
            const std::uint64_t blockBefore = paddock->Block()->CoverLog()->TouchGeneration();
            paddock->SetArea(3.0f + static_cast<float>(round));
            // The test asks for a higher generation, not for exactly one more, because one edit
            // may touch a log several times. The other plan's log must stay exactly equal.
            EXPECT_GT(own.CoverLog()->TouchGeneration(), ownBefore) << round;
            EXPECT_EQ(other.CoverLog()->TouchGeneration(), otherBefore) << round;
            EXPECT_GT(paddock->Block()->CoverLog()->TouchGeneration(), blockBefore) << round;
        }
    }
}

// Green and dead may not exceed 100 together: raising one pushes the other down, and stem is what
// remains. Green 85 against dead 20 would make 105, so dead falls to 15. Dead 50 against green 70
// would make 120, so green falls to 50. Lowering green to 40 leaves dead at 20 and gives stem 40.
TEST_F(PastoralBlockTest, InitialPercentagesKeepTheirThresholdsAndRange) {
    struct Row {
        const char* name;
        // Chooses the setter under test: true for green, false for dead.
        bool green;
        float value;
        float expectedGreen;
        float expectedDead;
    };
    // The near misses lie just inside the threshold: 70.03 is 0.03 from 70 and 20.04 is 0.04 from
    // 20. Ordered comparisons with NaN are false, so a range check has to be written so that NaN
    // fails it; the last two rows hold the setters to that.
    const Row rows[] = {
        {"green up lowers dead", true, 85.0f, 85.0f, 15.0f},
        {"green within 0.05 changes nothing", true, 70.03f, 70.0f, 20.0f},
        {"green above 100 changes nothing", true, 120.0f, 70.0f, 20.0f},
        {"green below 0 changes nothing", true, -1.0f, 70.0f, 20.0f},
        {"green down keeps dead", true, 40.0f, 40.0f, 20.0f},
        {"dead up lowers green", false, 50.0f, 50.0f, 50.0f},
        {"dead within 0.05 changes nothing", false, 20.04f, 70.0f, 20.0f},
        {"green not a number changes nothing", true, std::nanf(""), 70.0f, 20.0f},
        {"dead not a number changes nothing", false, std::nanf(""), 70.0f, 20.0f},
    };
    TPastoralBlock& block = addBlock();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts again from 70 and 20. Green goes first: after the row that ends at 50
        // and 50 it pushes dead down to 30, and the next call then brings dead to 20.
        block.SetInitialPctGreen(70.0f);
        block.SetInitialPctDead(20.0f);
        ASSERT_EQ(block.InitialPctGreen(), 70.0f);
        if (row.green)
            block.SetInitialPctGreen(row.value);
        else
            block.SetInitialPctDead(row.value);
        EXPECT_FLOAT_EQ(block.InitialPctGreen(), row.expectedGreen);
        EXPECT_FLOAT_EQ(block.InitialPctDead(), row.expectedDead);
        EXPECT_FLOAT_EQ(block.InitialPctStem(), 100.0f - row.expectedGreen - row.expectedDead);
    }
}

// A refused value still raises a change notice, while a value within tolerance of the present one
// raises none. Listeners therefore cannot take a notice as proof that the value moved.
TEST_F(PastoralBlockTest, InitialControlIsRefusedOutsideItsRangeWithOnlyAChangeNotice) {
    // The counter is the block's parent here in place of a farm, and it is declared first so that
    // it outlives the block.
    ChangeCounter counter(nullptr);
    TPastoralBlock block(&counter);
    const int before = counter.changes;
    block.SetInitialControl(1.5f);
    EXPECT_EQ(block.InitialControl(), 1.0f);
    EXPECT_EQ(counter.changes, before + 1);
    // 0.9996 is within range but just 0.0004 from the present 1.0, so it counts as no change: the
    // value stays at 1.0 and the counter does not move.
    block.SetInitialControl(0.9996f);
    EXPECT_EQ(block.InitialControl(), 1.0f);
    EXPECT_EQ(counter.changes, before + 1);
    block.SetInitialControl(0.8f);
    EXPECT_EQ(block.InitialControl(), 0.8f);
    // The refused value leaves the last accepted 0.8 in place; it does not bring back the default
    // or clamp to 0.
    block.SetInitialControl(-0.1f);
    EXPECT_EQ(block.InitialControl(), 0.8f);
}

// The two guards differ in what happens afterwards: a suppressed change never reaches the land
// periods, while a suspended one is held back and delivered when the guard ends. Each write uses a
// new percentage, since an equal one would be ignored and prove nothing.
TEST_F(PastoralBlockTest, AQuietWriteLeavesTheLandPeriodsAndASuspendedOneTouchesOnResume) {
    TPastoralBlock& block = addBlock();
    TLandPeriodList& land = block.LandPeriods().AllUnits();
    // Filling makes the list intact, and a touch from the block makes it stale again. Without this
    // call the checks for an intact list would have nothing to start from.
    land.EnsureFilled();
    {
        const SuppressGuard quiet(block);
        block.SetInitialPctGreen(60.0f);
    }
    EXPECT_TRUE(land.Intact());
    {
        // The list is still intact inside the scope and stale just after it, so the guard's
        // destructor is what delivers the touch.
        const SuspendGuard held(block);
        block.SetInitialPctGreen(70.0f);
        EXPECT_TRUE(land.Intact());
    }
    EXPECT_FALSE(land.Intact());
    // The list is filled again because it is already stale; without this the last check would pass
    // whether or not the plain write touched anything.
    land.EnsureFilled();
    block.SetInitialPctGreen(80.0f);
    EXPECT_FALSE(land.Intact());
}

// With unit 2 deleted, a block in unit 3 moves down to 2, one in the deleted unit falls back to
// unit 0, and those in units 1 and 0 stay where they are.
TEST_F(PastoralBlockTest, DeletingAFarmUnitMovesTheBlocksAboveIt) {
    const struct {
        std::int32_t unit;
        std::int32_t expected;
    } rows[] = {{3, 2}, {2, 0}, {1, 1}, {0, 0}};
    TPastoralBlock& block = addBlock();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.unit);
        block.SetInitialUnit(row.unit);
        block.AdjustForUnitDeletion(2);
        EXPECT_EQ(block.InitialUnit(), row.expected);
    }
}

// A block without paddocks of its own gets 20 equal default ones when its area is set: 60 / 20 = 3
// ha each. Index 19 is the last of them.
TEST_F(PastoralBlockTest, SettingTheAreaSharesItOverTheDefaultPaddocks) {
    TPastoralBlock& block = addBlock();
    block.SetArea(60.0f);
    EXPECT_EQ(block.Area(), 60.0f);
    ASSERT_EQ(block.Paddocks().Count(), 20);
    EXPECT_TRUE(block.Paddocks().IsDefault());
    EXPECT_EQ(block.Paddocks().GetPaddock(19)->Area(), 3.0f);
    block.Paddocks().GetPaddock(0)->SetInitialCover(4000.0f);
    // One paddock at 4000 and nineteen at 2000 give 42000 / 20 = 2100. The paddocks are equal in
    // size, so a mean weighted by area comes to the same figure.
    EXPECT_FLOAT_EQ(block.InitialCover(), (4000.0f + 19 * 2000.0f) / 20.0f);
}

// Legacy bodies ---------------------------------------------------------------------------------

// The start of a legacy body up to the growth rates: the leading word (above 6302), the name and
// the skipped word (below 5150).
Bytes head(std::int16_t version) {
    Bytes b;
    // The limits are exclusive: 6302 itself has no leading word and 6303 has one. The same care
    // applies to each version test in these builders.
    if (version > 6302) b.i32(0);
    b.text("Old");
    // The reader has to pass over these four bytes. If it did not, the growth rates and all that
    // follows would be read four bytes early.
    if (version < 5150) b.i32(99);
    return b;
}

// Control priority and empty crop, nitrogen, irrigation and constraint lists as each version
// carries them, with the retired word and the old nitrogen records of the oldest files.
void landEvents(Bytes& b, std::int16_t version) {
    // Version 5100 gives the retired word, the priority flag, the crop and constraint counts and
    // then 24 old records. Version 6600 gives the flag and four counts: crops, nitrogen,
    // irrigation and constraints.
    if (version < 5210) b.i32(0);
    b.u8(1);
    b.i32(0);
    // The nitrogen count appears above 5200, yet the old records last until 5209, so versions 5201
    // to 5209 carry both.
    if (version > 5200) b.i32(0);
    if (version > 6507) b.i32(0);
    b.i32(0);
    if (version < 5210) {
        for (int i = 0; i < 24; ++i) b.text("N").f32(1).f32(2).f32(3).f32(4);
    }
}

// The 24 rates are two halves for each calendar month from January, so month m takes entries 2m -
// 1 and 2m. January has 10 and 20, giving 15 on each of its days; June has 11 and 12, giving 11.5.
TEST_F(PastoralBlockTest, HalfMonthlyGrowthRatesOfOldFilesBecomeMonthlyMeans) {
    const std::int16_t version = 6100;
    Bytes b = head(version);
    for (int i = 1; i <= 24; ++i) b.f32(i == 1 ? 10.0f : i == 2 ? 20.0f : static_cast<float>(i));
    b.i32(-1);  // pasture type
    landEvents(b, version);
    b.i32(0);  // paddock data: no paddocks
    TPastoralBlock& block = readLegacy(version, b);
    EXPECT_EQ(block.Name(), "Old");
    EXPECT_TRUE(block.ControlPriority());
    const TMonth* january = farm.FarmCal()->Run()->GetMonthByCode(January2020);
    ASSERT_NE(january, nullptr);
    for (std::int32_t day = january->StartDateInt(); day <= january->EndDateInt(); ++day)
        EXPECT_EQ(block.PGRDaily().GetValueAt(day), 15.0f) << day;
    // The second argument picks a third of the month from 1 to 3, and 0 asks for the month as a
    // whole.
    EXPECT_EQ(block.PGRDaily().GetDailyByMonth(201906, 0), 11.5f);  // halves 11 and 12
    EXPECT_EQ(block.Area(), 0.0f);  // the paddocks' total before 6380
    // This version stores no initial control, so the default of a new block must survive the read.
    EXPECT_EQ(block.InitialControl(), 1.0f);
}

// Version 5100 is older than the paddock data, so the body ends with the retired nitrogen records.
// That those are skipped in full shows in readLegacy's check that no bytes remain.
TEST_F(PastoralBlockTest, TheOldestBodiesSkipTheirRetiredWordsAndNitrogenRecords) {
    const std::int16_t version = 5100;
    Bytes b = head(version);
    for (int i = 1; i <= 24; ++i) b.f32(8.0f);
    b.i32(-1);
    landEvents(b, version);
    TPastoralBlock& block = readLegacy(version, b);
    EXPECT_EQ(block.Name(), "Old");
    EXPECT_EQ(block.PGRDaily().GetDailyByMonth(January2020, 0), 8.0f);
}

// The rates are stored from January to December while the run starts in June. Placing them by
// position in the run would give June 10; placing them by calendar month gives it 60. The May
// check reads one third, so a monthly rate has to reach the parts of the month too.
TEST_F(PastoralBlockTest, TwelveMonthlyGrowthRatesGoToTheRunMonthOfTheirCalendarMonth) {
    const std::int16_t version = 6120;
    Bytes b = head(version);
    for (int month = 1; month <= 12; ++month) b.f32(static_cast<float>(month * 10));
    b.i32(-1);
    landEvents(b, version);
    b.i32(0);
    TPastoralBlock& block = readLegacy(version, b);
    EXPECT_EQ(block.PGRDaily().GetDailyByMonth(January2020, 0), 10.0f);
    EXPECT_EQ(block.PGRDaily().GetDailyByMonth(201906, 0), 60.0f);
    EXPECT_EQ(block.PGRDaily().GetDailyByMonth(202005, 2), 50.0f);
}

TEST_F(PastoralBlockTest, MonthlySeriesBodiesAreCopiedIntoTheDailyRates) {
    const std::int16_t version = 6340;
    Bytes b = head(version);
    // One month is set as a whole and the next for its first third alone, so the copy has to
    // handle both ways in which a series holds its values.
    TMonthlySingle rates(nullptr);
    rates.SetByCode(201907, 25.0f);
    rates.SetByCode1(201908, 1, 30.0f);
    // The series writes its own body straight into the stream under the builder, which keeps the
    // field order without spelling out the layout here.
    rates.WriteStream(b.s);
    b.i32(-1);  // pasture type
    b.i32(-1);  // utilisation, stored from 6336
    landEvents(b, version);
    b.i32(0);
    b.f32(0.75f).f32(60.0f).f32(25.0f);  // initial control, green, dead
    // 7 and 8 differ so that swapped reserved integers would be noticed. The fertiliser count
    // before them is zero, so no records follow it.
    b.i32(0).i32(7).i32(8);              // fertilisers and the reserved integers
    TPastoralBlock& block = readLegacy(version, b);
    EXPECT_EQ(block.PGRDaily().GetDailyByMonth(201907, 0), 25.0f);
    EXPECT_EQ(block.PGRDaily().GetDailyByMonth(201908, 1), 30.0f);
    EXPECT_EQ(block.InitialControl(), 0.75f);
    EXPECT_EQ(block.InitialPctGreen(), 60.0f);
    EXPECT_EQ(block.InitialPctDead(), 25.0f);
    EXPECT_EQ(block.FutureExpansion1(), 7);
    EXPECT_EQ(block.FutureExpansion2(), 8);
}

// This layout has no area field. The paddocks' 30 and 12.5 ha must therefore add up to 42.5 and
// replace the 100 that a new block starts with.
TEST_F(PastoralBlockTest, BeforeVersion6380TheAreaIsThePaddocksTotal) {
    const std::int16_t version = 6340;
    Bytes b = head(version);
    TMonthlySingle(nullptr).WriteStream(b.s);
    b.i32(-1).i32(-1);
    landEvents(b, version);
    b.i32(2);  // two paddocks of 6340
    // Each record starts with the name and the area; the fields after them must keep these widths,
    // or the second paddock would be read from the wrong offset.
    for (float area : {30.0f, 12.5f}) b.text("P").f32(area).f32(2000.0f).u8(1).u8(0).i32(0).i32(0);
    b.f32(1.0f).f32(-1.0f).f32(-1.0f);
    b.i32(0).i32(0).i32(0);
    TPastoralBlock& block = readLegacy(version, b);
    ASSERT_EQ(block.Paddocks().Count(), 2);
    EXPECT_EQ(block.Area(), 42.5f);
}

// After the reserved integers come the nutrient-budget body, the growth-rate comment and the area,
// in that order. The paddock count is zero, so 64.5 can come from the stored area alone and not
// from a total over paddocks.
TEST_F(PastoralBlockTest, DailyRatesAreReadFromVersion6502WithTheLaterFields) {
    const std::int16_t version = 6600;
    Bytes b = head(version);
    TDailySingle rates(nullptr);
    rates.SetDailyByMonth(January2020, 0, 42.0f);
    rates.WriteStream(b.s);
    b.i32(-1).i32(-1);
    landEvents(b, version);
    b.i32(0);
    b.f32(1.0f).f32(-1.0f).f32(-1.0f);
    b.i32(0).i32(0).i32(0);
    b.i32(StandIns::OverseerTag);
    b.text("measured");
    b.f32(64.5f);
    TPastoralBlock& block = readLegacy(version, b);
    const TMonth* january = farm.FarmCal()->Run()->GetMonthByCode(January2020);
    // The rate was set for the whole month, so the fourth day must carry it as well as the first.
    EXPECT_EQ(block.PGRDaily().GetValueAt(january->StartDateInt() + 3), 42.0f);
    EXPECT_EQ(block.PGRComment(), "measured");
    EXPECT_EQ(block.Area(), 64.5f);
}

// The versions form two pairs, one on each side of a format change: 6305 and 6306 for fertiliser,
// 6507 and 6508 for irrigation. A limit that is off by one in the reader breaks at least one of
// them.
TEST_F(PastoralBlockTest, IrrigationAndFertiliserBodiesAreReadFromTheirVersions) {
    // Fertiliser records from 6306, irrigation events from 6508.
    for (const std::int16_t version :
         {std::int16_t{6305}, std::int16_t{6306}, std::int16_t{6507}, std::int16_t{6508}}) {
        SCOPED_TRACE(version);
        Bytes b = head(version);
        // Growth rates are a monthly series up to 6501 and a daily one from 6502, so the two later
        // versions of the loop need the other body.
        if (version > 6501)
            TDailySingle(nullptr).WriteStream(b.s);
        else
            TMonthlySingle(nullptr).WriteStream(b.s);
        b.i32(-1);  // pasture type
        if (version >= 6336) b.i32(-1);
        b.u8(0).i32(0).i32(0);  // control priority, crops, nitrogen
        if (version > 6507) {
            // One record with its fields in stored order. Days and the comment are checked below,
            // and the comment comes after three floats, so a wrong width before it would spoil the
            // text or the read.
            b.i32(1).text("Spring");
            b.s.WriteDouble(EncodeDate(2019, 10, 1));
            b.i32(14).f32(12.5f).f32(8.0f).f32(3.0f).text("pivot").i32(0);
        }
        b.i32(0);  // constraints
        b.i32(0);  // paddocks
        b.f32(1.0f).f32(-1.0f).f32(-1.0f);
        if (version > 6305) {
            // The fertiliser list and the two reserved integers share one condition: 6305 ends its
            // body after the initial percentages and has neither.
            b.i32(1).i32(0).text("Autumn").f32(32.5f).f32(1875.0f);
            b.s.WriteDouble(EncodeDate(2020, 3, 14));
            b.text("Superphosphate").f32(250.0f);
            b.i32(0).i32(0);
        }
        if (version > 6366) b.i32(StandIns::OverseerTag);
        if (version > 6370) b.text("");
        if (version > 6379) b.f32(40.0f);
        // A pointer carries the result out, because a reference declared inside the assertion
        // macro would not be visible after it.
        TPastoralBlock* read = nullptr;
        ASSERT_NO_THROW(read = &readLegacy(version, b));
        TPastoralBlock& block = *read;
        ASSERT_EQ(block.Fertilisers().Count(), version > 6305 ? 1 : 0);
        if (version > 6305) {
            EXPECT_EQ(block.Fertilisers().Get(0)->Product(), "Superphosphate");
            EXPECT_EQ(block.Fertilisers().Get(0)->Date(), EncodeDate(2020, 3, 14));
        }
        ASSERT_EQ(block.Irrigation().Count(), version > 6507 ? 1 : 0);
        if (version > 6507) {
            EXPECT_EQ(block.Irrigation().Get(0)->Days(), 14);
            EXPECT_EQ(block.Irrigation().Get(0)->Comment(), "pivot");
        }
    }
}

// Writes without a version scope and reads the result back the same way, so writer and reader must
// agree on the current layout. The values differ from a new block's defaults, so a field that was
// not read would stand out.
TEST_F(PastoralBlockTest, TheLegacyWriterWritesTheCurrentLayout) {
    TPastoralBlock& block = addBlock();
    block.SetName("River");
    block.SetArea(42.0f);
    block.SetInitialControl(0.6f);
    block.SetInitialPctGreen(55.0f);
    block.SetControlPriority(true);
    block.SetPGRComment("from the meter");
    block.PGRDaily().SetDailyByMonth(January2020, 2, 33.0f);
    MemoryStream s;
    block.WriteStream(s);
    // The stream stands at its end after the write and must be rewound before it is read.
    s.Seek(0);
    TPastoralBlock& read = addBlock("Copy");
    read.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    EXPECT_EQ(read.Name(), "River");
    EXPECT_EQ(read.Area(), 42.0f);
    EXPECT_EQ(read.Paddocks().Count(), 20);
    EXPECT_EQ(read.InitialControl(), 0.6f);
    EXPECT_EQ(read.InitialPctGreen(), 55.0f);
    EXPECT_EQ(read.InitialPctDead(), 0.0f);  // still unset; no pasture type
    EXPECT_TRUE(read.ControlPriority());
    EXPECT_EQ(read.PGRComment(), "from the meter");
    EXPECT_EQ(read.PGRDaily().GetDailyByMonth(January2020, 2), 33.0f);
    // The read block is left without an assigned identity, whereas the tagged form must give its
    // copy the source's GUID.
    EXPECT_EQ(read.LifetimeID().Status(), TIDStatus::idsUnassigned);
    MemoryStream again;
    read.WriteStream(again);
    // Comparing a second write covers fields that have no check of their own. It cannot show a
    // field that the writer itself leaves out, which is what the named checks above are for.
    EXPECT_EQ(hex(again.Bytes()), hex(s.Bytes()));
}

// With its own body, the block writes its nutrient-budget inputs and reads them back, absent
// ones absent and present ones with their values.
TEST_F(PastoralBlockTest, TheNutrientBudgetFieldsTravelInTheLegacyBody) {
    LegacyBodies plain;
    LegacyBodiesOverride real(plain);
    MemoryStream s;
    addBlock().WriteStream(s);
    // The inputs come before the growth-rate comment (empty) and the area: their flag, then 32
    // absent values of five bytes.
    std::vector<std::uint8_t> bytes = s.Bytes();
    ASSERT_GT(bytes.size(), 8u + 161u);
    // Counted from the end because the length before the inputs varies. The last 8 bytes are the
    // empty comment's four-byte length and the four-byte area, and the 161 before them are one
    // flag and 32 values of 5 bytes.
    const std::size_t inputs = bytes.size() - 8 - 161;
    EXPECT_EQ(bytes[inputs], 1);
    // Each value is a presence byte followed by a four-byte float, and an absent one still takes
    // its full five bytes, so the size of the inputs does not depend on what is set.
    for (std::size_t k = inputs + 1; k < inputs + 161; ++k) EXPECT_EQ(bytes[k], 0) << k;
    MemoryStream in(bytes);
    TPastoralBlock& copy = addBlock("Copy");
    copy.ReadStream(in);
    EXPECT_EQ(in.Remaining(), 0u);
    MemoryStream again;
    copy.WriteStream(again);
    EXPECT_EQ(hex(again.Bytes()), hex(bytes));

    // The distance from the coast present at 3 km.
    bytes[inputs + 1] = 1;
    // The presence byte is at offset 1 and the float fills offsets 2 to 5 with the low byte first.
    // 00 00 40 40 is 0x40400000, which is 3.0.
    bytes[inputs + 4] = 0x40;
    bytes[inputs + 5] = 0x40;
    MemoryStream present(bytes);
    TPastoralBlock& read = addBlock("Present");
    read.ReadStream(present);
    EXPECT_EQ(present.Remaining(), 0u);
    EXPECT_TRUE(read.Overseer().KmFromCoast().Exists());
    EXPECT_EQ(read.Overseer().KmFromCoast().Value(), 3.0f);
    // Presence belongs to each value separately, so switching one on must leave its neighbours
    // absent.
    EXPECT_FALSE(read.Overseer().Rainfall().Exists());
}

// Version 6100 expects 24 growth rates and the body stops after one, so the stream runs out inside
// the list. The caller must see FileError here, not a lower-level stream error or a block filled
// with zeros.
TEST_F(PastoralBlockTest, ATruncatedLegacyBodyGivesTheFileError) {
    Bytes b = head(6100);
    b.f32(1.0f);
    TPastoralBlock& block = addBlock();
    MemoryStream s = b.stream();
    ReadingFileScope scope;
    scope.SetVersion(6100);
    EXPECT_THROW(block.ReadStream(s), FileError);
}

// Every version branch meets cut and mutated bodies with the file error (or a read), never a
// crash, a hang or a huge allocation.
TEST_F(PastoralBlockTest, DamagedLegacyBodiesFailCleanly) {
    for (const std::int16_t version :
         {std::int16_t{5100}, std::int16_t{6100}, std::int16_t{6340}}) {
        SCOPED_TRACE(version);
        Bytes b = head(version);
        // The growth rates change from plain floats to a monthly series, so the damage meets a
        // different reader in the newest of the three versions.
        if (version >= 6136) {
            TMonthlySingle rates(nullptr);
            rates.SetByCode(201907, 25.0f);
            rates.WriteStream(b.s);
        } else {
            for (int i = 1; i <= 24; ++i) b.f32(5.0f);
        }
        b.i32(-1);
        if (version >= 6336) b.i32(-1);
        landEvents(b, version);
        if (version > 5140) b.i32(1).text("P").f32(4.0f).f32(2000.0f).u8(1).u8(0).i32(0).i32(0);
        if (version > 6124) b.f32(1.0f).f32(-1.0f).f32(-1.0f);
        if (version > 6305) b.i32(0).i32(0).i32(0);
        const std::vector<std::uint8_t> bytes = b.s.Bytes();
        // The undamaged body must read first. If the builder were wrong, the trials would fail for
        // that reason and show nothing about damage.
        ASSERT_NO_THROW(readLegacy(version, b));
        // A simple generator with a fixed seed. Unsigned 32-bit arithmetic wraps in a defined way,
        // so the same bytes are damaged on each run and a failure can be repeated.
        std::uint32_t state = 99;
        for (int trial = 0; trial < 200; ++trial) {
            std::vector<std::uint8_t> damaged = bytes;
            // A quarter of the trials cut the body and the rest overwrite up to three bytes. Trial
            // 0 leaves an empty body and trial 8 keeps the first eight bytes, so the cuts move
            // through the layout.
            if (trial % 4 == 0) {
                damaged.resize(static_cast<std::size_t>(trial) % damaged.size());
            } else {
                for (int k = 0; k < 3; ++k) {
                    state = state * 134775813u + 1u;
                    // The position comes from the whole state and the new value from its top byte.
                    // Two of the three writes may hit the same byte, which does no harm here.
                    damaged[state % damaged.size()] = static_cast<std::uint8_t>(state >> 24);
                }
            }
            TPastoralBlock& block = addBlock();
            MemoryStream s(damaged);
            ReadingFileScope scope;
            scope.SetVersion(version);
            // A damaged body may still read without complaint, and that is accepted. Errors of the
            // Error family are expected and dropped; an exception of another type escapes and
            // fails the test.
            try {
                block.ReadStream(s);
            } catch (const Error&) {
            }
        }
    }
}

// Stored forms -----------------------------------------------------------------------------------

void fillBlock(TPastoralBlock& block) {
    block.SetName("River");
    // The area comes early because setting it creates the 20 default paddocks, and the lines below
    // refer to paddocks 3, 5 and 7. Each is 42 / 20 = 2.1 ha.
    block.SetArea(42.0f);
    // Units count from 0, so this is the third one. A test that saves the whole farm has to add
    // units first if this value is to be kept.
    block.SetInitialUnit(2);
    block.SetInitialControl(0.6f);
    block.SetInitialPctGreen(55.0f);
    block.SetInitialPctDead(30.0f);
    block.SetControlPriority(true);
    block.SetPGRComment("from the meter");
    block.SetSortIndex(4);
    block.PGRDaily().SetDailyByMonth(January2020, 2, 33.0f);
    block.Constraints().AddConstraint(3, 17, TConstraintType::ctPreference);
    auto& irrigation = *static_cast<TIrrigation*>(block.Irrigation().AddItem());
    irrigation.SetName("Spring irrigation");
    irrigation.SetDate1(EncodeDate(2019, 10, 1));
    irrigation.SetDays(12);
    irrigation.SetDepthPerDay(6.5f);
    // The irrigated area is set by hand and does not match its one paddock of 2.1 ha. expectFilled
    // looks for 9, so the stored figure must win over the paddocks' total.
    irrigation.SetArea(9.0f);
    irrigation.SetComment("pivot");
    irrigation.Paddocks().Add(block.Paddocks().List().GetItem(3));
    auto& fertiliser = *static_cast<TFertiliser*>(block.Fertilisers().AddItem());
    fertiliser.SetName("Autumn fertiliser");
    fertiliser.SetProduct("Urea");
    fertiliser.SetRate(80.0f);
    // The block has to hang from a TFarm for this to work, so this helper cannot fill a block
    // created on its own.
    TFeedList& feeds = dynamic_cast<TFarm*>(block.Farm())->Feeds();
    // Feeds belong to the farm and not to the block, so an existing one is used again; filling a
    // second block of the same farm must not add another of the same name.
    TFeed* kale = feeds.FindByName("Kale");
    if (!kale)
        kale = feeds.AddFeed("Kale", TFeedClass::fcForage, "tonnes", 1000.0f, 14.0f, 11.0f, 80.0f,
                             75.0f, 30.0f, 10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0);
    TCrop& crop = block.Crops().AddCrop(*kale);
    crop.SetDate1(EncodeDate(2019, 9, 5));
    crop.SetDate2(EncodeDate(2019, 11, 20));
    crop.SetRawYieldPerHa(12.5f);
    crop.SetRegrassing(true);
    crop.SetComment("hill paddocks");
    // One default paddock gives the crop its area of 2.1 ha, which expectFilled checks. The
    // nitrogen application below gets its area in the same way.
    crop.Paddocks().Add(block.Paddocks().List().GetItem(5));
    (void)crop.Area();
    auto& nitrogen = *static_cast<TNitrogen*>(block.Nitrogen().AddItem());
    nitrogen.SetDate1(EncodeDate(2019, 11, 2));
    nitrogen.SetDays(45);
    nitrogen.SetRate(35.0f);
    nitrogen.SetFertType(TFertType::ftUrea);
    nitrogen.Paddocks().Add(block.Paddocks().List().GetItem(7));
    (void)nitrogen.Area();
}

// Must match fillBlock value for value, so change the two together. Constraints are left out
// because the tagged and JSON forms do not carry them. A failed ASSERT returns from this helper
// alone, and the calling test goes on.
void expectFilled(TPastoralBlock& block) {
    EXPECT_EQ(block.Name(), "River");
    EXPECT_EQ(block.Area(), 42.0f);
    EXPECT_EQ(block.InitialUnit(), 2);
    EXPECT_EQ(block.InitialControl(), 0.6f);
    EXPECT_EQ(block.InitialPctGreen(), 55.0f);
    EXPECT_EQ(block.InitialPctDead(), 30.0f);
    EXPECT_TRUE(block.ControlPriority());
    EXPECT_EQ(block.PGRComment(), "from the meter");
    EXPECT_EQ(block.PGRDaily().GetDailyByMonth(January2020, 2), 33.0f);
    EXPECT_EQ(block.Paddocks().Count(), 20);
    ASSERT_EQ(block.Irrigation().Count(), 1);
    const TIrrigation& irrigation = *block.Irrigation().Get(0);
    EXPECT_EQ(irrigation.Name(), "Spring irrigation");
    EXPECT_EQ(irrigation.Days(), 12);
    EXPECT_EQ(irrigation.DepthPerDay(), 6.5f);
    EXPECT_EQ(irrigation.Area(), 9.0f);
    EXPECT_EQ(irrigation.Comment(), "pivot");
    ASSERT_EQ(irrigation.Paddocks().Count(), 1);
    // Compares addresses with this block's own paddocks. A record that kept pointing at the source
    // block's paddock, or at a copy outside the list, would fail even with equal names and areas.
    EXPECT_EQ(irrigation.Paddocks().GetItem(0), block.Paddocks().List().GetItem(3));
    ASSERT_EQ(block.Fertilisers().Count(), 1);
    EXPECT_EQ(block.Fertilisers().Get(0)->Name(), "Autumn fertiliser");
    EXPECT_EQ(block.Fertilisers().Get(0)->Product(), "Urea");
    EXPECT_EQ(block.Fertilisers().Get(0)->Rate(), 80.0f);
    ASSERT_EQ(block.Crops().Count(), 1);
    const TCrop& crop = *block.Crops().GetCrop(0);
    EXPECT_EQ(crop.Name(), "Kale");
    ASSERT_NE(crop.Feed(), nullptr);
    EXPECT_EQ(crop.Feed()->Name(), "Kale");
    EXPECT_EQ(crop.Date1(), EncodeDate(2019, 9, 5));
    EXPECT_EQ(crop.Date2(), EncodeDate(2019, 11, 20));
    EXPECT_EQ(crop.RawYieldPerHa(), 12.5f);
    EXPECT_TRUE(crop.Regrassing());
    EXPECT_EQ(crop.Comment(), "hill paddocks");
    EXPECT_EQ(crop.Area(), 2.1f);
    ASSERT_EQ(crop.Paddocks().Count(), 1);
    EXPECT_EQ(crop.Paddocks().GetItem(0), block.Paddocks().List().GetItem(5));
    ASSERT_EQ(block.Nitrogen().Count(), 1);
    const TNitrogen& nitrogen = *block.Nitrogen().GetNitrogen(0);
    EXPECT_EQ(nitrogen.Date1(), EncodeDate(2019, 11, 2));
    EXPECT_EQ(nitrogen.Days(), 45);
    EXPECT_EQ(nitrogen.Rate(), 35.0f);
    EXPECT_EQ(nitrogen.Area(), 2.1f);
    ASSERT_EQ(nitrogen.Paddocks().Count(), 1);
    EXPECT_EQ(nitrogen.Paddocks().GetItem(0), block.Paddocks().List().GetItem(7));
}

TEST_F(PastoralBlockTest, TaggedAndJSONFormsKeepEveryStoredChild) {
    TPastoralBlock& block = addBlock();
    fillBlock(block);
    block.SetOldBlockType(2);
    MemoryStream tagged;
    block.WriteStream2(tagged);
    // The size a block reports must equal the bytes it writes; the two are worked out separately
    // and drift apart when a stored field is added to one of them.
    EXPECT_EQ(tagged.Size(), block.Size());
    tagged.Seek(0);
    TPastoralBlock& fromTagged = addBlock("Copy");
    fromTagged.ReadStream2(tagged);
    expectFilled(fromTagged);
    EXPECT_EQ(fromTagged.SortIndex(), 4);
    EXPECT_EQ(fromTagged.OldBlockType(), 2);
    EXPECT_EQ(fromTagged.LifetimeID().GUID().AsString(), block.LifetimeID().GUID().AsString());
    // Constraints travel in the legacy form only.
    EXPECT_EQ(fromTagged.Constraints().Count(), 0);

    // The copy has to give exactly the same text, so key order and number formatting count too,
    // besides the values that expectFilled looks at.
    const std::string json = block.ToJSON();
    for (const char* key : {"\"pGRDaily\"", "\"initialFarmlet\"", "\"oldPaddocks\"", "\"paddocks\"",
                            "\"decay\"", "\"irrigation\"", "\"fertilisers\""})
        EXPECT_NE(json.find(key), std::string::npos) << key;
    MemoryStream s(json);
    TPastoralBlock& fromJSON = addBlock("Copy 2");
    fromJSON.ReadJSON(s);
    expectFilled(fromJSON);
    EXPECT_EQ(fromJSON.OldBlockType(), 2);
    EXPECT_EQ(fromJSON.Constraints().Count(), 0);
    EXPECT_EQ(fromJSON.ToJSON(), json);
    // The search text leaves out the first letter, so it finds the name with either a capital or a
    // small one.
    EXPECT_EQ(block.ToXML("Block").find("onstraint"), std::string::npos);
    EXPECT_NE(block.ToXML("Block").find("<irrigation>"), std::string::npos);
}

// Covers what the current-layout test leaves empty: irrigation, fertiliser and constraint records.
// This is the form that carries constraints, so they are expected back here.
TEST_F(PastoralBlockTest, TheLegacyFormKeepsEveryListBody) {
    TPastoralBlock& block = addBlock();
    fillBlock(block);
    MemoryStream s;
    block.WriteStream(s);
    s.Seek(0);
    TPastoralBlock& read = addBlock("Copy");
    {
        // The scope ends before the second write, so the version in force for reading does not
        // reach the writer.
        ReadingFileScope scope;
        scope.SetVersion(OldFormatFileVersion);
        read.ReadStream(s);
    }
    EXPECT_EQ(s.Remaining(), 0u);
    ASSERT_EQ(read.Irrigation().Count(), 1);
    // Comparing the records as JSON covers all the fields that form stores, without listing them
    // one by one.
    EXPECT_EQ(read.Irrigation().Get(0)->ToJSON(), block.Irrigation().Get(0)->ToJSON());
    ASSERT_EQ(read.Fertilisers().Count(), 1);
    EXPECT_EQ(read.Fertilisers().Get(0)->ToJSON(), block.Fertilisers().Get(0)->ToJSON());
    ASSERT_EQ(read.Constraints().Count(), 1);
    EXPECT_EQ(read.Constraints().GetLevel(3, 17), TConstraintType::ctPreference);
    MemoryStream again;
    read.WriteStream(again);
    EXPECT_EQ(hex(again.Bytes()), hex(s.Bytes()));
}

TEST_F(PastoralBlockTest, IrrigationAndFertiliserRecordsSurviveASavedFarm) {
    ScratchFolder folder;
    // The block lies in the third farm unit, which the saved farm keeps.
    farm.Plan()->Farmlets().List().AddItem();
    // fillBlock puts its block in unit 2, and with two units added to the plan that index exists
    // when the farm is opened again.
    farm.Plan()->Farmlets().List().AddItem();
    fillBlock(addBlock());
    const struct {
        const char* name;
        const char* file;
        std::function<void(TFarm&, const std::string&)> save;
    } forms[] = {
        {"zipped tagged", "Hill.vdnd", [](TFarm& f, const std::string& p) { f.SaveToZipFile2(p); }},
        {"JSON", "Hill.json", [](TFarm& f, const std::string& p) { f.SaveToJSONFile(p, ""); }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        const std::string path = folder / form.file;
        form.save(farm, path);
        // A new root for each form, so the second file is opened into an empty tree and cannot
        // pass on data left by the first.
        TFarmData root(nullptr);
        TFarm& opened = OpenFarmFile(root, path);
        TPastoralBlockList& blocks = opened.Plan()->Blocks().PastoralList();
        ASSERT_EQ(blocks.Count(), 1);
        expectFilled(*blocks.GetBlock(0));
    }
}

// A cover supplied for the block itself, as the farm's cover table takes it, is kept by every
// saved form.
TEST_F(PastoralBlockTest, ABlocksOwnCoversAreSavedInEveryForm) {
    ScratchFolder folder;
    TPastoralBlock& block = addBlock();
    block.SetArea(20.0f);
    // EncodeDate gives a floating-point date whose whole part is the day number; the cover log is
    // keyed by that whole day.
    const auto day = static_cast<std::int32_t>(EncodeDate(2019, 7, 31));
    block.Covers().SetMassOn(day, 2300.0f);
    const struct {
        const char* name;
        const char* file;
        std::function<void(TFarm&, const std::string&)> save;
    } forms[] = {
        {"zipped tagged", "Hill.vdnd", [](TFarm& f, const std::string& p) { f.SaveToZipFile2(p); }},
        {"JSON", "Hill.json", [](TFarm& f, const std::string& p) { f.SaveToJSONFile(p, ""); }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        const std::string path = folder / form.file;
        form.save(farm, path);
        TFarmData root(nullptr);
        TFarm& opened = OpenFarmFile(root, path);
        TCoverLog& read = opened.Plan()->Blocks().PastoralList().GetBlock(0)->Covers();
        ASSERT_EQ(read.Count(), 1);
        EXPECT_EQ(read.GetPoint(0)->Date(), day);
        EXPECT_EQ(read.GetMassOn(day), 2300.0f);
        // Where the value came from must survive as well as its mass, since a cover that was
        // supplied is marked apart from other covers.
        EXPECT_EQ(read.GetFromOn(day), TCoverFrom::cfSupplied);
    }
    const std::string xml = block.ToXML("Block");
    const std::size_t covers = xml.find("<covers>");
    ASSERT_NE(covers, std::string::npos);
    // The search starts at the covers element, so the same digits earlier in the text cannot
    // satisfy it.
    EXPECT_NE(xml.find("2300", covers), std::string::npos);
}

// A typed block cover and a purged day are each taken back by undo, as every other edit is.
TEST_F(PastoralBlockTest, ABlocksOwnCoversAreUndone) {
    // Undo goes by time, so the test sets the clock itself. Each undo time lies between a snapshot
    // and the edit after it: 45000.0005 falls after the first state at 45000.0 and before the edit
    // at 45000.001.
    ClockOverride clock{45000.0};
    ResetUndoClock();
    TPastoralBlock& block = addBlock();
    block.SetArea(20.0f);
    const auto day = static_cast<std::int32_t>(EncodeDate(2019, 7, 31));
    block.Covers().SetMassOn(day, 2300.0f);
    // The snapshot has to be taken before the clock moves and the edit is made, since it records
    // the state that undo returns to.
    farm.SaveSnapshot();
    clock.Set(45000.001);
    block.Covers().SetMassOn(day, 2600.0f);
    farm.Undo(45000.0005);
    EXPECT_EQ(block.Covers().GetMassOn(day), 2300.0f);
    farm.SaveSnapshot();
    clock.Set(45000.002);
    block.Covers().DeleteByDate(day, true);
    // Confirms that the day is really gone. If the deletion did nothing, the last check would pass
    // without any undo.
    ASSERT_EQ(block.Covers().GetByDate(day), nullptr);
    farm.Undo(45000.0015);
    EXPECT_EQ(block.Covers().GetMassOn(day), 2300.0f);
}

// Extension ------------------------------------------------------------------------------------

// Second model results of 10, 20 and 30 kg DM per farm hectare per day for the thirds of June
// and 40 for every third of any other month, on 5 ha.
void fillSecondModelResults(TPastoralBlock& block) {
    // The list runs this callback when it has to fill itself, which may be well after this
    // function returns. The block is captured by reference and must outlive the list's use of it.
    block.ModelPeriods2().SetOnFill([&block](TPeriodList& list) {
        auto& periods = static_cast<TModelPeriodList&>(list);
        // Clearing first keeps a second fill from adding the same periods again.
        periods.Clear();
        TMonthList& months = block.Cal()->Run()->Months();
        for (int m = 0; m < months.Count(); ++m) {
            const std::int32_t code = months.GetMonth(m)->Code();
            for (int third = 1; third <= 3; ++third) {
                TModelPeriod& period = periods.Add();
                period.SetStartDate(SubMonthStartDateInt(code, third));
                period.SetEndDate(SubMonthEndDateInt(code, third));
                const auto days = static_cast<float>(period.Days());
                const float rate = code % 100 == 6 ? 10.0f * static_cast<float>(third) : 40.0f;
                // The figures are totals over the period, not daily rates, so the rate is found by
                // dividing growth by area. For the second third of June over ten days, growth is
                // 20 x 5 x 10 = 1000 and area is 5 x 10 = 50, giving 20 again.
                period.Data().Feed().FarmArea().SetAllTotals(5.0f * days);
                period.Data().Pasture().Growth().Pot2().SetTotal(rate * 5.0f * days);
            }
        }
        // Called once after the last period is in, so the sets are worked out from the complete
        // list.
        periods.RefreshSets();
    });
}

TEST_F(PastoralBlockTest, ExtendingFillsTheNewMonthsFromTheTemplatesSameMonths) {
    TPastoralBlock& block = addBlock();
    fillSecondModelResults(block);
    // The block serves as its own template, so its new months repeat what its own model results
    // gave a year earlier.
    block.SetExtendTemplate(&block);
    // Must run while the calendar still has its old length: it takes the template's rates from the
    // present run and keeps them for Extend.
    block.BeforeExtend();
    ASSERT_NE(block.ExtendPGR(), nullptr);
    EXPECT_EQ(block.ExtendPGR()->GetByCode1(June2019, 2), 20.0f);
    // July has 40 in each third, so it is held as one monthly value with no separate thirds.
    // June's thirds differ and are kept apart.
    EXPECT_FALSE(block.ExtendPGR()->AnyNonZeroSubCodes(201907));
    EXPECT_EQ(block.ExtendPGR()->GetByCode(201907), 40.0f);

    // The calendar grows first, so the months that Extend fills already exist. The argument is the
    // number of months the run had before.
    farm.FarmCal()->Run()->SetCount(24);
    block.Extend(12);
    EXPECT_EQ(block.PGRDaily().GetDailyByMonth(202006, 1), 10.0f);
    EXPECT_EQ(block.PGRDaily().GetDailyByMonth(202006, 3), 30.0f);
    EXPECT_EQ(block.PGRDaily().GetDailyByMonth(202007, 0), 40.0f);
    // May 2021 is the last month of the longer run, so the fill must reach its end.
    EXPECT_EQ(block.PGRDaily().GetDailyByMonth(202105, 0), 40.0f);
    EXPECT_EQ(block.PGRDaily().GetDailyByMonth(June2019, 0), 0.0f);  // the old run is not touched
}

// Without a template the new months exist in the calendar but keep a rate of 0, and no growth-rate
// series is created.
TEST_F(PastoralBlockTest, ExtendingWithoutATemplateDoesNothing) {
    TPastoralBlock& block = addBlock();
    farm.FarmCal()->Run()->SetCount(24);
    block.Extend(12);
    EXPECT_EQ(block.ExtendPGR(), nullptr);
    EXPECT_EQ(block.PGRDaily().GetDailyByMonth(202006, 0), 0.0f);
}

// A version-6100 block with real crop and nitrogen bodies: a crop in June and May (so wrapping
// round the run's year), two applications and one paddock of 40 ha.
TEST_F(PastoralBlockTest, OldLegacyBlocksSplitWrappedCropsAndPlaceTheirLandEvents) {
    farm.Feeds().AddFeed("Maize", TFeedClass::fcFeed, "tonnes", 1000.0f, 35.0f, 10.5f, 80.0f, 70.0f,
                         45.0f, 18.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0);
    const std::int16_t version = 6100;
    Bytes b = head(version);
    for (int i = 1; i <= 24; ++i) b.f32(8.0f);
    b.i32(-1);  // pasture type
    b.u8(0);    // control priority
    b.i32(1).text("Maize").i32(0).u8(1).i32(0).f32(9.0f);
    // The flags run over calendar half-months from January, counted from 0. Indices 8 and 9 are
    // May, 10 and 11 are June. These lie at opposite ends of a run from June to May, so one stored
    // crop touches both ends.
    for (int half = 0; half < 24; ++half) b.u8(half >= 8 && half <= 11 ? 1 : 0);
    b.i32(0).f32(3.5f);  // retired list, area
    b.i32(2);
    // The second number is the starting half-month counted from 1: 18 is the second half of
    // September and 5 the first half of March. The first is the length in half-months, and the
    // last float is the area.
    b.text("Spring").i32(4).i32(18).f32(30.0f).f32(8.0f).i32(0).f32(12.0f);
    b.text("Autumn").i32(2).i32(5).f32(20.0f).f32(9.0f).i32(0).f32(30.0f);
    b.i32(0);  // constraints
    b.i32(1).text("P").f32(40.0f).f32(2000.0f).u8(1).u8(0).i32(0).i32(0);
    TPastoralBlock& block = readLegacy(version, b);
    EXPECT_EQ(block.Area(), 40.0f);

    // The one stored crop becomes two, one for each May and June that meets the run. The earlier
    // starts in May 2019, before the run does, and the later ends after it; their dates are not
    // trimmed to the run.
    ASSERT_EQ(block.Crops().Count(), 2);
    const TCrop& earlier = *block.Crops().GetCrop(0);
    const TCrop& later = *block.Crops().GetCrop(1);
    EXPECT_EQ(earlier.Date1(), EncodeDate(2019, 5, 1));
    EXPECT_EQ(earlier.Date2(), EncodeDate(2019, 6, 30));
    EXPECT_EQ(later.Date1(), EncodeDate(2020, 5, 1));
    EXPECT_EQ(later.Date2(), EncodeDate(2020, 6, 30));
    EXPECT_EQ(later.Area(), 3.5f);
    EXPECT_EQ(later.RawYieldPerHa(), 9.0f);
    EXPECT_TRUE(later.Regrassing());
    EXPECT_EQ(earlier.MapPos1(), 0.0f);
    // The later crop is placed above the earlier one, so it starts at that crop's 3.5 ha.
    EXPECT_EQ(later.MapPos1(), 3.5f);

    ASSERT_EQ(block.Nitrogen().Count(), 2);
    const TNitrogen& spring = *block.Nitrogen().GetNitrogen(0);
    const TNitrogen& autumn = *block.Nitrogen().GetNitrogen(1);
    EXPECT_EQ(spring.Date1(), EncodeDate(2019, 9, 16));
    EXPECT_EQ(spring.Days(), 61);
    EXPECT_EQ(autumn.Date1(), EncodeDate(2020, 3, 1));
    // Two half-months give 30 days although March has 31, so the length does not follow the
    // calendar month. The four half-months above come to 61.
    EXPECT_EQ(autumn.Days(), 30);
    EXPECT_EQ(autumn.Rate(), 20.0f);
    // Placed one above the other until the block is full, then from the bottom again.
    EXPECT_EQ(spring.MapPos1(), 0.0f);
    // The first application takes 12 ha, and another 30 would reach 42 on a block of 40, so this
    // one starts again at 0.
    EXPECT_EQ(autumn.MapPos1(), 0.0f);
    EXPECT_EQ(autumn.Area(), 30.0f);
}

}  // namespace
}  // namespace verdane::test
