#include "farm/General.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/UndoClock.h"
#include "farm/FarmTreeAccess.h"
#include "farm/Warnings.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Stands in for the root of open farms: remembers the last used folder it is given.
class TRootStandIn : public TUndoObject, public OpenFarmsAccess {
public:
    TRootStandIn() : TUndoObject(nullptr) {}
    void SetLastUsedDir(std::string_view folder) override {
        lastUsedDir = folder;
        ++dirWrites;
    }
    std::string CloudUserName() const override { return {}; }
    // Starts as a text that no test stores, so that being given an empty folder can be told from
    // not being called.
    std::string lastUsedDir = "unset";
    int dirWrites = 0;
};

// Stands in for the farm: its calendar first, then its general options, as the farm creates
// them; counts touches of its results and icon, and the changes that reach it.
class TFarmStandIn : public TStoreObject, public FarmAccess, public GeneralFarmAccess {
public:
    // The calendar's mode is set before the options are made, so that a test can start with the
    // two in disagreement and see which one wins.
    explicit TFarmStandIn(TUndoObject* parent = nullptr, bool calendarLongTerm = false)
        : TStoreObject(parent), FCal(this) {
        FCal.SetLongTerm(calendarLongTerm);
        FGeneral = std::make_unique<TGeneral>(this);
    }
    TCalendar* FarmCal() override { return &FCal; }
    // Reads the options, which do not exist while the calendar is being made, so nothing may ask
    // for the mode until the constructor has finished.
    bool FarmLongTerm() const override { return FGeneral->LongTerm(); }
    void TouchAll() override { ++touches; }
    void TouchImage() override { ++imageTouches; }
    // Counts the change and still passes it on, so that the base class goes on working as it would
    // without the count.
    void Change() override {
        ++changes;
        TStoreObject::Change();
    }

    TCalendar& Cal() { return FCal; }
    TGeneral& General() { return *FGeneral; }
    // Creation itself may count, so tests call this before the step they measure.
    void ResetCounts() { touches = imageTouches = changes = 0; }

    int touches = 0;
    int imageTouches = 0;
    int changes = 0;

private:
    // The order matters: members go in reverse, so the options are destroyed while the calendar
    // still exists.
    TCalendar FCal;
    std::unique_ptr<TGeneral> FGeneral;
};

// Compared as a whole, line breaks included, so a new wording of the warning has to be made here
// too.
constexpr const char* SwitchBackWarning =
    "Switching from Short-Term to Long-Term and back may have caused changes\n"
    "to the initial cover, and to mating numbers.\n\n"
    "(You can use Undo to revert any such changes.)";

// The range values and the target-cover flags have no accessors of their own.
TUndoSingle& range(TGeneral& general, const std::string& key) {
    // Takes the key as JSON spells it, with a small first letter, such as newRangeBelow7. An
    // unknown name and a child of another type both end as null after the cast, and the throw then
    // names the key in the test's failure.
    auto* value = dynamic_cast<TUndoSingle*>(general.GetChildByName(key));
    if (!value) throw Error("no child " + key);
    return *value;
}

TTargetCoverInfo& cover(TGeneral& general) {
    // The target-cover flags are the child with ID 2, as the child table test below sets out.
    auto* flags = dynamic_cast<TTargetCoverInfo*>(general.GetChildByID(2));
    if (!flags) throw Error("no target-cover flags");
    return *flags;
}

class GeneralTest : public ::testing::Test {
protected:
    GeneralTest()
        : clock(EncodeDate(2020, 11, 15) + 0.5),
          warningCatcher([this](const std::string& text) { warnings.push_back(text); }) {
        // The undo clock is reset once the clock override is in place, so its times start from the
        // fixed moment.
        ResetUndoClock();
        TGeneral::ClearLongTermSwitched();
    }
    // The body of a destructor runs before the members go, so the clock is still overridden during
    // this reset.
    ~GeneralTest() override {
        TGeneral::ClearLongTermSwitched();
        ResetUndoClock();
    }

    ClockOverride clock;
    WarningHandler warningCatcher;
    std::vector<std::string> warnings;
};

// Child table and defaults ---------------------------------------------------------------------

TEST_F(GeneralTest, ChildTableNamesAndIDs) {
    // IDs are what the tagged form stores, so they must not shift: 0 to 7 for the single values, 8
    // to 20 for the 13 upper ranges and 21 to 33 for the 13 lower ones, 34 in all.
    std::vector<std::pair<std::string, std::int32_t>> expected = {
        {"Name", 0},     {"AutoRun", 1},    {"Cover", 2},        {"Harrowby", 3},
        {"LongTerm", 4}, {"PriceIndex", 5}, {"LastFileName", 6}, {"RememberFile", 7}};
    for (int i = 0; i <= 12; ++i) expected.emplace_back("NewRangeAbove" + std::to_string(i), 8 + i);
    for (int i = 0; i <= 12; ++i)
        expected.emplace_back("NewRangeBelow" + std::to_string(i), 21 + i);
    TGeneral general(nullptr);
    ASSERT_EQ(general.ChildCount(), 34);
    for (int i = 0; i < general.ChildCount(); ++i) {
        SCOPED_TRACE(expected[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(general.GetChildName(i), expected[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(general.GetChildID(i), expected[static_cast<std::size_t>(i)].second);
        EXPECT_NE(general.GetChild(i), nullptr);
        // The name is left out of JSON as long as it is empty. Setting it, as below, brings it in.
        EXPECT_EQ(general.GetIncludeChildInJSON(i), i != 0);
    }
    general.SetName("Options");
    EXPECT_TRUE(general.GetIncludeChildInJSON(0));
}

TEST_F(GeneralTest, DefaultsAtCreation) {
    TGeneral general(nullptr);
    EXPECT_TRUE(general.AutoRun());
    EXPECT_FALSE(general.LongTerm());
    EXPECT_EQ(general.PriceIndex(), 0);
    EXPECT_EQ(general.LastUsedFileName(), "");
    EXPECT_FALSE(general.RememberFile());
    EXPECT_EQ(general.FarmDesc(), "");
    EXPECT_EQ(general.LongTermAsString(), "Short Term");
    EXPECT_EQ(general.LongTermAsString1(), "Short");
    // Ranges have 13 places, 0 to 12, while the target covers below have one for each month from 1
    // to 12.
    for (int m = 0; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(general.GetRangeAbove(m), 200.0f);
        EXPECT_EQ(general.GetRangeBelow(m), 200.0f);
    }
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(general.GetTargetStartCoverM(m), 0.0f);
        EXPECT_EQ(general.GetTargetEndCoverM(m), 0.0f);
    }
    TTargetCoverInfo& targetCover = cover(general);
    EXPECT_TRUE(targetCover.ShowTarget());
    EXPECT_TRUE(targetCover.ShowRange());
    EXPECT_TRUE(targetCover.ShowPlan());
    EXPECT_TRUE(targetCover.ShowActual());
}

TEST_F(GeneralTest, MonitoringFlagDefaults) {
    THarrowbyInfo flags(nullptr);
    struct Flag {
        const char* name;
        bool value;
    };
    // The two arrays are matched by position, so a flag that is added or moved has to change in
    // both at the same place.
    const Flag expected[] = {
        {"ShowArea", true},         {"ShowPGR", true},     {"ShowNitrogen", true},
        {"ShowCrops", true},        {"ShowCover", true},   {"ShowDeaths", false},
        {"ShowFeeds", false},       {"ShowGraphs", false}, {"ShowIntake", false},
        {"ShowLand", true},         {"ShowLwg", false},    {"ShowLwt", true},
        {"ShowNum", true},          {"ShowOpen", false},   {"ShowPurchases", false},
        {"ShowSummary", false},     {"ShowSales", false},  {"ShowTransferIn", false},
        {"ShowTransferOut", false}, {"ShowWeans", false}};
    const bool actual[] = {
        flags.ShowArea(),   flags.ShowPGR(),        flags.ShowNitrogen(),    flags.ShowCrops(),
        flags.ShowCover(),  flags.ShowDeaths(),     flags.ShowFeeds(),       flags.ShowGraphs(),
        flags.ShowIntake(), flags.ShowLand(),       flags.ShowLwg(),         flags.ShowLwt(),
        flags.ShowNum(),    flags.ShowOpen(),       flags.ShowPurchases(),   flags.ShowSummary(),
        flags.ShowSales(),  flags.ShowTransferIn(), flags.ShowTransferOut(), flags.ShowWeans()};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(actual[i], expected[i].value);
    }
}

TEST_F(GeneralTest, MonitoringAndTargetCoverChildTables) {
    THarrowbyInfo flags(nullptr);
    // Just four of the monitoring flags are children and so reach the tagged and JSON forms. Their
    // order here differs from the legacy form, which writes feeds, graphs, land and summary.
    const char* harrowby[] = {"ShowLand", "ShowFeeds", "ShowGraphs", "ShowSummary"};
    ASSERT_EQ(flags.ChildCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(harrowby[i]);
        EXPECT_EQ(flags.GetChildName(i), harrowby[i]);
        EXPECT_EQ(flags.GetChildID(i), i);
    }
    TTargetCoverInfo targetCover(nullptr);
    const char* covers[] = {"ShowActual", "ShowPlan", "ShowRange", "ShowTarget"};
    ASSERT_EQ(targetCover.ChildCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(covers[i]);
        EXPECT_EQ(targetCover.GetChildName(i), covers[i]);
        EXPECT_EQ(targetCover.GetChildID(i), i);
    }
}

TEST_F(GeneralTest, CreationCopiesTheModeIntoTheFarmCalendar) {
    // The calendar begins as long-term and the options as short-term. After creation both are
    // short-term, so the options overrule the calendar.
    TFarmStandIn farm(nullptr, /*calendarLongTerm=*/true);
    EXPECT_FALSE(farm.Cal().LongTerm());
    EXPECT_FALSE(farm.FarmLongTerm());
}

// Setters --------------------------------------------------------------------------------------

TEST_F(GeneralTest, LastFileNameAndRememberFileReachNobody) {
    TFarmStandIn farm;
    farm.ResetCounts();
    farm.General().SetLastUsedFileName("/farms/home.vdnd");
    farm.General().SetRememberFile(true);
    // Neither value affects results, so storing them must not count as a change to the farm.
    // AutoRun below does count as one, but still leaves the results untouched.
    EXPECT_EQ(farm.changes, 0);
    EXPECT_EQ(farm.General().LastUsedFileName(), "/farms/home.vdnd");
    EXPECT_TRUE(farm.General().RememberFile());
    farm.General().SetAutoRun(false);
    EXPECT_EQ(farm.changes, 1);
    EXPECT_FALSE(farm.General().AutoRun());
    EXPECT_EQ(farm.touches, 0);
}

TEST_F(GeneralTest, ANewPriceIndexTouchesTheFarm) {
    TFarmStandIn farm;
    farm.ResetCounts();
    // Writing the value already held is no change. The second write of 4 below checks the same for
    // a value other than the default.
    farm.General().SetPriceIndex(0);
    EXPECT_EQ(farm.touches, 0);
    EXPECT_EQ(farm.changes, 0);
    farm.General().SetPriceIndex(4);
    EXPECT_EQ(farm.General().PriceIndex(), 4);
    EXPECT_EQ(farm.touches, 1);
    farm.General().SetPriceIndex(4);
    EXPECT_EQ(farm.touches, 1);
}

TEST_F(GeneralTest, LastUsedFileNameGivesTheRootItsFolder) {
    struct Case {
        const char* name;
        const char* fileName;
        const char* folder;
    };
    // The folder runs up to and including the last separator, of either kind and whatever platform
    // the test runs on. In the mixed case that is the backslash after 2020, not the slash before
    // it.
    const Case cases[] = {{"Linux path", "/home/ann/farms/home.vdnd", "/home/ann/farms/"},
                          {"Windows path", "C:\\Farms\\home.vdnd", "C:\\Farms\\"},
                          {"mixed separators", "C:\\Farms/2020\\home.vdnd", "C:\\Farms/2020\\"},
                          {"no folder", "home.vdnd", ""},
                          {"empty", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRootStandIn root;
        // A plain object stands between the root and the farm, so the options have to climb past
        // it to find the root.
        TUndoObject farmList(&root);
        TFarmStandIn farm(&farmList);
        farm.General().SetLastUsedFileName(c.fileName);
        EXPECT_EQ(farm.General().LastUsedFileName(), c.fileName);
        EXPECT_EQ(root.lastUsedDir, c.folder);
        // The root is told once even when the folder is empty, which is why its starting text is
        // not the empty one.
        EXPECT_EQ(root.dirWrites, 1);
    }
}

TEST_F(GeneralTest, LastUsedFileNameOutsideARootIsOnlyStored) {
    TFarmStandIn farm;
    farm.General().SetLastUsedFileName("/farms/home.vdnd");
    EXPECT_EQ(farm.General().LastUsedFileName(), "/farms/home.vdnd");
    TGeneral loose(nullptr);
    loose.SetLastUsedFileName("/farms/x.vdnd");
    EXPECT_EQ(loose.LastUsedFileName(), "/farms/x.vdnd");
    TRootStandIn root;
    // Having a root above is not enough. The options here have no farm between, so the root must
    // hear nothing.
    TGeneral underRootWithoutFarm(&root);
    underRootWithoutFarm.SetLastUsedFileName("/farms/y.vdnd");
    EXPECT_EQ(root.dirWrites, 0);
}

TEST_F(GeneralTest, FarmDescriptionIsAPlainField) {
    TFarmStandIn farm;
    farm.ResetCounts();
    farm.General().SetFarmDesc("copy");
    EXPECT_EQ(farm.General().FarmDesc(), "copy");
    // The description raises no change, unlike the name or the price index, yet Clear has to empty
    // it like the other values.
    EXPECT_EQ(farm.changes, 0);
    farm.General().Clear();
    EXPECT_EQ(farm.General().FarmDesc(), "");
}

// The long-term switch -------------------------------------------------------------------------

TEST_F(GeneralTest, WritingTheCurrentModeDoesNothing) {
    TFarmStandIn farm;
    farm.ResetCounts();
    farm.General().SetLongTerm(false);
    EXPECT_EQ(farm.touches, 0);
    EXPECT_EQ(farm.imageTouches, 0);
    EXPECT_EQ(farm.changes, 0);
    EXPECT_TRUE(warnings.empty());
    farm.General().SetLongTerm(true);
    // The switch to long-term has counted by now, so the counts go back to 0 before the same mode
    // is written again.
    farm.ResetCounts();
    farm.General().SetLongTerm(true);
    EXPECT_EQ(farm.touches, 0);
    EXPECT_EQ(farm.imageTouches, 0);
    EXPECT_EQ(farm.changes, 0);
}

TEST_F(GeneralTest, SwitchingToLongTermKeepsTheCalendarInStepAndTouches) {
    TFarmStandIn farm;
    farm.ResetCounts();
    farm.General().SetLongTerm(true);
    EXPECT_TRUE(farm.General().LongTerm());
    EXPECT_TRUE(farm.Cal().LongTerm());
    EXPECT_EQ(farm.General().LongTermAsString(), "Long Term");
    EXPECT_EQ(farm.General().LongTermAsString1(), "Long");
    // One switch makes one touch of the results, one of the icon and one change. More would mean
    // that writing the calendar's mode set off the farm a second time.
    EXPECT_EQ(farm.touches, 1);
    EXPECT_EQ(farm.imageTouches, 1);
    EXPECT_EQ(farm.changes, 1);
    EXPECT_TRUE(TGeneral::LongTermSwitched());
    EXPECT_TRUE(warnings.empty());

    farm.General().SetLongTerm(false);
    EXPECT_FALSE(farm.Cal().LongTerm());
    // The counts were not reset, so 2 is one for each direction.
    EXPECT_EQ(farm.touches, 2);
    EXPECT_EQ(farm.imageTouches, 2);
    // The flag marks a switch to long-term that has not been undone by hand yet. Switching back
    // uses it up.
    EXPECT_FALSE(TGeneral::LongTermSwitched());
}

TEST_F(GeneralTest, SwitchingBackWarnsOnceForEachRound) {
    TFarmStandIn farm;
    farm.General().SetLongTerm(true);
    EXPECT_TRUE(warnings.empty());
    farm.General().SetLongTerm(false);
    // The warning comes with the step back to short-term, not with the step before it. As the flag
    // is set anew by each switch to long-term, a second round warns again.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], SwitchBackWarning);
    farm.General().SetLongTerm(true);
    farm.General().SetLongTerm(false);
    EXPECT_EQ(warnings.size(), 2u);
}

// The flag is shared by the class, so options made for another farm clear it for this one too. The
// first farm then counts as one that was long-term from the start.
TEST_F(GeneralTest, AFarmStartedLongTermSwitchesBackWithoutWarning) {
    TFarmStandIn farm;
    farm.General().SetLongTerm(true);
    TFarmStandIn opened;  // creating general options clears the flag
    EXPECT_FALSE(TGeneral::LongTermSwitched());
    farm.General().SetLongTerm(false);
    EXPECT_TRUE(warnings.empty());
}

// The other options have no farm and never change mode, yet their coming and going still clears
// the flag that this farm's switch had set.
TEST_F(GeneralTest, DestroyingGeneralOptionsClearsTheFlag) {
    TFarmStandIn farm;
    farm.General().SetLongTerm(true);
    { TGeneral other(nullptr); }
    EXPECT_FALSE(TGeneral::LongTermSwitched());
}

TEST_F(GeneralTest, SwitchingBackAfterAnUndoDoesNotWarn) {
    TFarmStandIn farm;
    farm.General().SetLongTerm(true);
    // The snapshot is taken after the switch, so the undo brings back a long-term farm and takes
    // back just the price index.
    farm.General().SaveSnapshot();
    const double mark = UndoNow();
    farm.General().SetPriceIndex(4);
    farm.General().Undo(mark);
    EXPECT_EQ(farm.General().PriceIndex(), 0);
    EXPECT_TRUE(farm.General().LongTerm());
    // Restoring a state clears the flag even where the mode stays the same, so the switch that
    // follows gives no warning.
    EXPECT_FALSE(TGeneral::LongTermSwitched());
    farm.General().SetLongTerm(false);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(GeneralTest, UndoCopiesTheRestoredModeIntoTheCalendar) {
    TFarmStandIn farm;
    // This snapshot is from before the switch, so the undo changes the mode itself. The calendar
    // is not part of the snapshot taken here and has to be brought into step by the options.
    farm.General().SaveSnapshot();
    const double mark = UndoNow();
    farm.General().SetLongTerm(true);
    ASSERT_TRUE(farm.Cal().LongTerm());
    farm.General().Undo(mark);
    EXPECT_FALSE(farm.General().LongTerm());
    EXPECT_FALSE(farm.Cal().LongTerm());
}

TEST_F(GeneralTest, ClearMakesALongTermFarmShortTermThroughTheSwitch) {
    TFarmStandIn farm;
    farm.General().SetLongTerm(true);
    farm.General().SetPriceIndex(3);
    farm.General().SetAutoRun(false);
    // A range is set as well, to show that Clear returns it to 200 and not to 0.
    range(farm.General(), "newRangeBelow7").SetValue(50);
    farm.ResetCounts();
    farm.General().Clear();
    EXPECT_FALSE(farm.General().LongTerm());
    EXPECT_FALSE(farm.Cal().LongTerm());
    EXPECT_EQ(farm.General().PriceIndex(), 0);
    EXPECT_TRUE(farm.General().AutoRun());
    EXPECT_EQ(farm.General().GetRangeBelow(7), 200.0f);
    EXPECT_EQ(farm.touches, 2);  // the switch, then the price index
    EXPECT_EQ(farm.imageTouches, 1);
    EXPECT_TRUE(warnings.empty());  // the flag is cleared first
}

// Legacy form ----------------------------------------------------------------------------------

void writeText(MemoryStream& s, const std::string& text) {
    // The length in bytes comes first, in four bytes, and no end mark follows the text.
    s.WriteInt32(static_cast<std::int32_t>(text.size()));
    s.Write(text);
}

// A legacy body of the given version, laid out field by field as that version wrote it, with
// recognisable values: old half-monthly ranges 1000 + i above and 2000 + i below, old covers
// 1500 + i and 1600 + i, new ranges 300 + i above and 400 + i below.
MemoryStream legacyStream(std::int16_t version, int startMonth, int startYear, int currentNumber) {
    // Held as an int for the comparisons below. A field is present when the version lies inside
    // its limits, and the order of the writes is the order of the layout, so the blocks cannot be
    // rearranged.
    const int v = version;
    MemoryStream s;
    writeText(s, "Gen");
    if (v < 6136) s.WriteInt32(startMonth);
    // The start year was stored in fewer versions than the start month. Below 5563 the reader gets
    // a month alone and has to find the year itself.
    if (v > 5562 && v < 6136) s.WriteInt32(startYear);
    if (v > 5563) writeText(s, "V-1");
    writeText(s, "Old Farm");
    s.WriteInt32(2);                // price index
    if (v > 5160) s.WriteUInt8(1);  // long-term
    // Filled with a striking value, so that a reader which does not skip all 96 bytes takes
    // nonsense into the next field.
    if (v > 5380 && v < 5460)
        for (int i = 0; i < 96; ++i) s.WriteUInt8(0xEE);
    // Written as 0 on purpose: the reader is expected to turn AutoRun on whatever the file says.
    if (v > 5510) s.WriteUInt8(0);  // AutoRun
    if (v > 5547 && v < 6136) s.WriteUInt8(0x77);
    // The upper ranges came before the lower ones, so versions 5549 to 5572 have the first set of
    // 24 values and not the second.
    if (v > 5548 && v < 6112)
        for (int i = 1; i <= 24; ++i) s.WriteSingle(1000.0f + static_cast<float>(i));
    if (v > 5572 && v < 6112)
        for (int i = 1; i <= 24; ++i) s.WriteSingle(2000.0f + static_cast<float>(i));
    // These 13 values of each kind replace the 24 half-monthly ones. The limits meet at 6111 and
    // 6112, so no version writes both.
    if (v > 6111) {
        for (int i = 0; i <= 12; ++i) s.WriteSingle(300.0f + static_cast<float>(i));
        for (int i = 0; i <= 12; ++i) s.WriteSingle(400.0f + static_cast<float>(i));
    }
    if (v > 5572 && v < 6112) {
        for (int i = 1; i <= 24; ++i) s.WriteSingle(1500.0f + static_cast<float>(i));
        for (int i = 1; i <= 24; ++i) s.WriteSingle(1600.0f + static_cast<float>(i));
    }
    if (v > 5556 && v < 6136) s.WriteInt32(currentNumber);
    if (v > 6131) {
        // The two groups differ from the defaults in several places, such as feeds on and actual
        // off, so the tests can see whether they were read.
        for (std::uint8_t b : {1, 1, 0, 1}) s.WriteUInt8(b);  // feeds, graphs, land, summary
        for (std::uint8_t b : {0, 1, 0, 1}) s.WriteUInt8(b);  // actual, plan, range, target
    }
    s.Seek(0);
    return s;
}

void readLegacy(TGeneral& general, MemoryStream& s, std::int16_t version) {
    // The version is not in the body. It is given through the scope object, which therefore has to
    // exist while ReadStream runs.
    ReadingFileScope scope;
    scope.SetVersion(version);
    general.ReadStream(s);
}

// The identifier is not exposed; it is the second text of the legacy body written back.
std::string writtenIdentifier(TGeneral& general) {
    MemoryStream out;
    general.WriteStream(out);
    out.Seek(0);
    // The first text is the name: its length is read and that many bytes are skipped, which leaves
    // the stream at the length of the identifier.
    out.Skip(static_cast<std::size_t>(out.ReadInt32()));
    return out.ReadBytes(static_cast<std::size_t>(out.ReadInt32()));
}

TEST_F(GeneralTest, LegacyVersionBranches) {
    struct Row {
        const char* name;
        std::int16_t version;
        // A start year or month number of 0 in a row is either not written for that version or
        // stands for a value that was left unset.
        int startMonth, startYear, currentNumber;
        // The month number is a calendar month, placed within the 12 months of the run. With a
        // start in June 2019, 3 is March 2020, and versions before the change move it one month
        // back, to 202002. From 6109 on it is kept, so a run from January 2019 gives 201903.
        std::int32_t runStart, runCount, current;
        bool longTerm;
        const char* identifier;
        // The old ranges take the second half of a month: month 1 comes from place 2, giving 1002,
        // and month 12 from place 24, giving 1024. Place 0 has no old value and stays at 200.
        // Version 5575 has the ranges in its body but still ends with 200 throughout.
        float above0, above1, above12, below1, below12;
        // The start cover is from the first half of a month and the end cover from the second, so
        // month 2 starts with place 3, 1503, and month 1 ends with place 2, 1602.
        float startCoverM2, endCoverM1;
        bool showFeeds, showActual;
    };
    // Before the read the run starts June 2020 with 24 months, and the current month is Sep 2020.
    const Row rows[] = {
        {"5160 has no mode", 5160, 7, 0, 0, 202007, 12, 0, false, "", 200, 200, 200, 200, 200, 0, 0,
         false, true},
        {"5400 skips the retired array", 5400, 7, 0, 0, 202007, 12, 0, true, "", 200, 200, 200, 200,
         200, 0, 0, false, true},
        {"5500", 5500, 7, 0, 0, 202007, 12, 0, true, "", 200, 200, 200, 200, 200, 0, 0, false,
         true},
        {"5550 reads AutoRun and a skipped byte", 5550, 7, 0, 0, 202007, 12, 0, true, "", 200, 200,
         200, 200, 200, 0, 0, false, true},
        {"5560 reads the current month", 5560, 8, 0, 3, 202008, 12, 202102, true, "", 200, 200, 200,
         200, 200, 0, 0, false, true},
        {"5563 reads the start year", 5563, 6, 2005, 1, 200506, 12, 200512, true, "", 200, 200, 200,
         200, 200, 0, 0, false, true},
        {"5564 reads the identifier", 5564, 6, 2005, 12, 200506, 12, 200511, true, "V-1", 200, 200,
         200, 200, 200, 0, 0, false, true},
        {"5575 reads old covers", 5575, 6, 2010, 0, 201006, 12, 0, true, "V-1", 200, 200, 200, 200,
         200, 1503, 1602, false, true},
        {"5577 converts old ranges", 5577, 6, 2010, 0, 201006, 12, 0, true, "V-1", 200, 1002, 1024,
         2002, 2024, 1503, 1602, false, true},
        {"6000 month number 0", 6000, 6, 2010, 0, 201006, 12, 0, true, "V-1", 200, 1002, 1024, 2002,
         2024, 1503, 1602, false, true},
        {"6100 moves the month back", 6100, 6, 2019, 3, 201906, 12, 202002, true, "V-1", 200, 1002,
         1024, 2002, 2024, 1503, 1602, false, true},
        {"6109 keeps the month", 6109, 1, 2019, 3, 201901, 12, 201903, true, "V-1", 200, 1002, 1024,
         2002, 2024, 1503, 1602, false, true},
        {"6112 reads the new ranges", 6112, 1, 2019, 3, 201901, 12, 201903, true, "V-1", 300, 301,
         312, 401, 412, 0, 0, false, true},
        {"6132 reads the display flags", 6132, 1, 2019, 0, 201901, 12, 0, true, "V-1", 300, 301,
         312, 401, 412, 0, 0, true, false},
        {"6136 leaves the calendar", 6136, 0, 0, 0, 202006, 24, 202009, true, "V-1", 300, 301, 312,
         401, 412, 0, 0, true, false},
        {"current", CurrentFileVersion, 0, 0, 0, 202006, 24, 202009, true, "V-1", 300, 301, 312,
         401, 412, 0, 0, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TFarmStandIn farm;
        farm.SetName("Now");
        // The calendar is set to values that no old body gives. Versions from 6136 on carry no
        // calendar fields, and these values must still be there after the read.
        farm.Cal().Run()->SetCount(24);
        farm.Cal().SetCurrent1Code(202009);
        farm.General().SetFarmDesc("desc");
        TFarmStandIn switched;  // sets the switch flag, which the read clears
        switched.General().SetLongTerm(true);
        farm.ResetCounts();
        MemoryStream s =
            legacyStream(row.version, row.startMonth, row.startYear, row.currentNumber);
        readLegacy(farm.General(), s, row.version);
        TGeneral& general = farm.General();

        // Nothing may be left over: a field missed or read twice would show here even where its
        // value is not checked.
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(general.Name(), "Gen");
        // The body carries the farm's name besides the options' own, and the read passes it up to
        // the farm.
        EXPECT_EQ(farm.Name(), "Old Farm");
        EXPECT_EQ(general.FarmDesc(), "");
        EXPECT_EQ(general.PriceIndex(), 2);
        // The body holds 0 where it has this value at all, so a reader that took it over would
        // fail here.
        EXPECT_TRUE(general.AutoRun());
        EXPECT_EQ(general.LongTerm(), row.longTerm);
        EXPECT_EQ(farm.Cal().LongTerm(), row.longTerm);
        EXPECT_FALSE(TGeneral::LongTermSwitched());
        // A read stores its values without the touches that the setters make.
        EXPECT_EQ(farm.touches, 0);
        EXPECT_EQ(farm.Cal().Run()->Start1Code(), row.runStart);
        EXPECT_EQ(farm.Cal().Run()->Count(), row.runCount);
        EXPECT_EQ(farm.Cal().StoredCurrent1Code(), row.current);
        EXPECT_EQ(general.GetRangeAbove(0), row.above0);
        EXPECT_EQ(general.GetRangeAbove(1), row.above1);
        EXPECT_EQ(general.GetRangeAbove(12), row.above12);
        EXPECT_EQ(general.GetRangeBelow(1), row.below1);
        EXPECT_EQ(general.GetRangeBelow(12), row.below12);
        EXPECT_EQ(general.GetTargetStartCoverM(2), row.startCoverM2);
        EXPECT_EQ(general.GetTargetEndCoverM(1), row.endCoverM1);
        EXPECT_EQ(general.Harrowby().ShowFeeds(), row.showFeeds);
        EXPECT_EQ(cover(general).ShowActual(), row.showActual);
        EXPECT_TRUE(warnings.empty());
        // The identifier has no accessor, so it is checked through a write, which adds it to the
        // body for versions that never stored one as an empty text.
        EXPECT_EQ(writtenIdentifier(general), row.identifier);
    }
}

// The start month and year of files before 6136 are checked before they are stored: a year of
// 2147483647 once overflowed the month code.
TEST_F(GeneralTest, LegacyStartsThatMakeNoMonthAreTheFileError) {
    struct Row {
        const char* name;
        std::int16_t version;
        int startMonth;
        // The code is the year times 100 plus the month. The largest 32-bit number is 2147483647,
        // so the year 21474837 gives 2147483700 and is the first that does not fit, while 21474836
        // still would.
        int startYear;
    } rows[] = {{"year overflowing the code", 6100, 6, 2147483647},
                {"year just overflowing the code", 6100, 6, 21474837},
                {"negative year", 6100, 6, -2019},
                {"month 13", 6100, 13, 2019},
                {"negative month", 6100, -1, 2019},
                {"month overflowing the code", 5500, 2147483647, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TFarmStandIn farm;
        // A start unlike any in the rows, so the last check shows that a rejected value has not
        // been stored in part or replaced by a default.
        farm.Cal().Run()->SetStart1Code(201907);
        MemoryStream s = legacyStream(row.version, row.startMonth, row.startYear, 0);
        EXPECT_THROW(readLegacy(farm.General(), s, row.version), FileError);
        EXPECT_EQ(farm.Cal().Run()->Start1Code(), 201907);
    }
}

TEST_F(GeneralTest, LegacyStandardisesTheDisplayWithTheRun) {
    TFarmStandIn farm;
    // The display is moved away from the run in both start and length, so that its return to the
    // run's 12 months cannot be chance.
    farm.Cal().Display()->SetStart1Code(202101);
    farm.Cal().Display()->SetCount(3);
    MemoryStream s = legacyStream(6000, 7, 2018, 0);
    readLegacy(farm.General(), s, 6000);
    EXPECT_EQ(farm.Cal().Display()->Start1Code(), 201807);
    EXPECT_EQ(farm.Cal().Display()->Count(), 12);
}

TEST_F(GeneralTest, OldTargetCoversByMonthHalves) {
    TFarmStandIn farm;
    MemoryStream s = legacyStream(6000, 6, 2010, 0);
    readLegacy(farm.General(), s, 6000);
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        // With m = 3 the places are 5 and 6: the start cover is 1505, the end cover 1606, and the
        // ranges are 1006 and 2006.
        EXPECT_EQ(farm.General().GetTargetStartCoverM(m), 1500.0f + static_cast<float>(2 * m - 1));
        EXPECT_EQ(farm.General().GetTargetEndCoverM(m), 1600.0f + static_cast<float>(2 * m));
        EXPECT_EQ(farm.General().GetRangeAbove(m), 1000.0f + static_cast<float>(2 * m));
        EXPECT_EQ(farm.General().GetRangeBelow(m), 2000.0f + static_cast<float>(2 * m));
    }
}

TEST_F(GeneralTest, OldVersionsResetRangesAndCoversReadBefore) {
    // Both bodies are read into the same options. The older one has no ranges or covers, so those
    // of the first read would remain unless the reader sets them back to the defaults.
    TFarmStandIn farm;
    MemoryStream newer = legacyStream(6000, 6, 2010, 0);
    readLegacy(farm.General(), newer, 6000);
    // Makes sure the first read did leave other values behind, without which the resets below
    // would prove nothing.
    ASSERT_EQ(farm.General().GetRangeAbove(3), 1006.0f);
    ASSERT_EQ(farm.General().GetTargetStartCoverM(3), 1505.0f);
    MemoryStream older = legacyStream(5500, 6, 0, 0);
    readLegacy(farm.General(), older, 5500);
    for (int m = 0; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(farm.General().GetRangeAbove(m), 200.0f);
        EXPECT_EQ(farm.General().GetRangeBelow(m), 200.0f);
    }
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(farm.General().GetTargetStartCoverM(m), 0.0f);
        EXPECT_EQ(farm.General().GetTargetEndCoverM(m), 0.0f);
    }
}

// A stored year of 0 leaves a month without a year, and the year is then taken from the clock.
// June, which has passed by November 2020, becomes June 2020; December becomes December 2021.
TEST_F(GeneralTest, LegacyReadGivesAnUnsetStartYearAValidOne) {
    struct Case {
        const char* name;
        int startMonth;
        std::int32_t runStart;
    };
    // The clock stands at 15 November 2020.
    const Case cases[] = {{"start month before now", 6, 202006},
                          {"start month after now", 12, 202112}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFarmStandIn farm;
        MemoryStream s = legacyStream(5570, c.startMonth, 0, 0);
        readLegacy(farm.General(), s, 5570);
        EXPECT_EQ(farm.Cal().Run()->Start1Code(), c.runStart);
    }
}

TEST_F(GeneralTest, LegacyCurrentMonthNumbersOutsideTheYearGiveNoMonth) {
    // Month numbers run from 1 to 12, so these lie just below, just above and far above. They give
    // no current month and are not an error, unlike a bad start month.
    for (int number : {-1, 13, 100}) {
        SCOPED_TRACE(number);
        TFarmStandIn farm;
        MemoryStream s = legacyStream(6120, 6, 2019, number);
        readLegacy(farm.General(), s, 6120);
        EXPECT_EQ(farm.Cal().StoredCurrent1Code(), 0);
        // The number is still taken from the stream, so the fields after it are read from the
        // right place.
        EXPECT_EQ(s.Remaining(), 0u);
    }
}

TEST_F(GeneralTest, LegacyReadSwitchesBackWithoutWarning) {
    TFarmStandIn farm;
    farm.General().SetLongTerm(true);
    MemoryStream s = legacyStream(CurrentFileVersion, 0, 0, 0);
    readLegacy(farm.General(), s, CurrentFileVersion);
    // The farm is long-term after the read because the file says so, not through a switch by hand.
    // The flag from the earlier switch must be gone, or the next line would warn.
    ASSERT_TRUE(farm.General().LongTerm());
    farm.General().SetLongTerm(false);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(GeneralTest, LegacyBodyEndingEarlyFails) {
    // Three layouts: one with the retired array, one with the old ranges and covers, and the
    // current one.
    for (std::int16_t version : {std::int16_t{5400}, std::int16_t{6000}, CurrentFileVersion}) {
        const MemoryStream whole = legacyStream(version, 6, 2010, 3);
        // Stops one short of the full size, since the whole body can be read. A cut between two
        // fields has to fail as surely as one inside a number or a text.
        for (std::size_t length = 0; length < whole.Size(); ++length) {
            SCOPED_TRACE(std::to_string(version) + " cut at " + std::to_string(length));
            MemoryStream cut(std::vector<std::uint8_t>(
                whole.Bytes().begin(),
                whole.Bytes().begin() + static_cast<std::ptrdiff_t>(length)));
            // A new farm for each cut, so that what a failed read has already stored does not
            // reach the next one.
            TFarmStandIn farm;
            EXPECT_THROW(readLegacy(farm.General(), cut, version), FileError);
        }
    }
}

TEST_F(GeneralTest, LegacyWriteLayoutAndReadBack) {
    TFarmStandIn farm;
    farm.SetName("Home");
    TGeneral& general = farm.General();
    general.SetName("G");
    general.SetPriceIndex(3);
    general.SetLongTerm(true);
    general.SetAutoRun(false);
    range(general, "newRangeAbove0").SetValue(150);
    range(general, "newRangeBelow12").SetValue(250);
    general.Harrowby().SetShowFeeds(true);
    general.Harrowby().SetShowLand(false);
    cover(general).SetShowPlan(false);
    // The legacy layout has no place for this. The bytes below do not contain it, and the farm
    // that reads them ends with an empty file name.
    general.SetLastUsedFileName("/not/in/legacy.vdnd");

    // AutoRun is the one byte that changes on the way round: it is written as 0 but read as on, so
    // the second write has 1 there. The rest must be the same both times.
    auto expectedBytes = [](bool autoRun) {
        MemoryStream s;
        writeText(s, "G");
        // The identifier of options that were never read from a file is empty, which still takes
        // the four bytes of its length.
        writeText(s, "");
        writeText(s, "Home");
        s.WriteInt32(3);
        s.WriteUInt8(1);
        s.WriteUInt8(autoRun ? 1 : 0);
        s.WriteSingle(150);
        // The 13 upper ranges are 150 and then twelve of 200. The lower ones are twelve of 200 and
        // then 250, so the two values set lie at the outer ends of the block.
        for (int i = 1; i <= 12; ++i) s.WriteSingle(200);
        for (int i = 0; i < 12; ++i) s.WriteSingle(200);
        s.WriteSingle(250);
        for (std::uint8_t b : {1, 0, 0, 0}) s.WriteUInt8(b);  // feeds, graphs, land, summary
        for (std::uint8_t b : {1, 0, 1, 1}) s.WriteUInt8(b);  // actual, plan, range, target
        return s.Bytes();
    };
    MemoryStream written;
    general.WriteStream(written);
    EXPECT_EQ(written.Bytes(), expectedBytes(false));

    TFarmStandIn other;
    written.Seek(0);
    readLegacy(other.General(), written, CurrentFileVersion);
    EXPECT_EQ(other.Name(), "Home");
    EXPECT_EQ(other.General().Name(), "G");
    EXPECT_EQ(other.General().PriceIndex(), 3);
    EXPECT_TRUE(other.General().LongTerm());
    EXPECT_TRUE(other.Cal().LongTerm());
    EXPECT_TRUE(other.General().AutoRun());  // the reader always sets it
    EXPECT_EQ(other.General().GetRangeAbove(0), 150.0f);
    EXPECT_EQ(other.General().GetRangeBelow(12), 250.0f);
    EXPECT_TRUE(other.General().Harrowby().ShowFeeds());
    EXPECT_FALSE(other.General().Harrowby().ShowLand());
    EXPECT_FALSE(cover(other.General()).ShowPlan());
    EXPECT_EQ(other.General().LastUsedFileName(), "");
    MemoryStream again;
    other.General().WriteStream(again);
    EXPECT_EQ(again.Bytes(), expectedBytes(true));
}

TEST_F(GeneralTest, LegacyWriteCarriesTheFarmsCurrentName) {
    // The options hold no copy of the farm's name but ask for it at each write. The two empty
    // texts before it are just their lengths, four bytes each.
    TFarmStandIn farm;
    farm.SetName("First");
    MemoryStream one;
    farm.General().WriteStream(one);
    farm.SetName("Second");
    MemoryStream two;
    farm.General().WriteStream(two);
    one.Seek(8);  // past the empty name and identifier
    two.Seek(8);
    EXPECT_EQ(one.ReadBytes(static_cast<std::size_t>(one.ReadInt32())), "First");
    EXPECT_EQ(two.ReadBytes(static_cast<std::size_t>(two.ReadInt32())), "Second");
}

TEST_F(GeneralTest, MonitoringAndTargetCoverLegacyOrder) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> harrowby;  // feeds, graphs, land, summary
        std::vector<std::uint8_t> cover;     // actual, plan, range, target
    };
    // One flag is on at a time, so two flags that swapped places in the layout would be seen. A
    // single mixed pattern could hide that.
    const Case cases[] = {{"first only", {1, 0, 0, 0}, {1, 0, 0, 0}},
                          {"second only", {0, 1, 0, 0}, {0, 1, 0, 0}},
                          {"third only", {0, 0, 1, 0}, {0, 0, 1, 0}},
                          {"fourth only", {0, 0, 0, 1}, {0, 0, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        THarrowbyInfo flags(nullptr);
        MemoryStream h(c.harrowby);
        flags.ReadStream(h);
        EXPECT_EQ(flags.ShowFeeds(), c.harrowby[0] == 1);
        EXPECT_EQ(flags.ShowGraphs(), c.harrowby[1] == 1);
        EXPECT_EQ(flags.ShowLand(), c.harrowby[2] == 1);
        EXPECT_EQ(flags.ShowSummary(), c.harrowby[3] == 1);
        MemoryStream hOut;
        flags.WriteStream(hOut);
        // Writing has to use the same order as reading. Checking the flags in between rules out an
        // error that cancels itself out.
        EXPECT_EQ(hOut.Bytes(), c.harrowby);

        TTargetCoverInfo targetCover(nullptr);
        MemoryStream t(c.cover);
        targetCover.ReadStream(t);
        EXPECT_EQ(targetCover.ShowActual(), c.cover[0] == 1);
        EXPECT_EQ(targetCover.ShowPlan(), c.cover[1] == 1);
        EXPECT_EQ(targetCover.ShowRange(), c.cover[2] == 1);
        EXPECT_EQ(targetCover.ShowTarget(), c.cover[3] == 1);
        MemoryStream tOut;
        targetCover.WriteStream(tOut);
        EXPECT_EQ(tOut.Bytes(), c.cover);
    }
}

// Tagged and JSON forms ------------------------------------------------------------------------

void fillOptions(TFarmStandIn& farm) {
    TGeneral& general = farm.General();
    general.SetPriceIndex(3);
    // A real switch, which sets the shared flag. Tests that look at the flag after a read clear it
    // first.
    general.SetLongTerm(true);
    general.SetAutoRun(false);
    general.SetLastUsedFileName("/farms/home.vdnd");
    general.SetRememberFile(true);
    for (int i = 0; i <= 12; ++i) {
        // Each place gets its own value, 100 to 112 above and 50.5 to 62.5 below, so a value read
        // into the wrong month shows. Halves are exact in a float and can be compared as equal.
        range(general, "newRangeAbove" + std::to_string(i))
            .SetValue(100.0f + static_cast<float>(i));
        range(general, "newRangeBelow" + std::to_string(i)).SetValue(50.5f + static_cast<float>(i));
    }
    general.Harrowby().SetShowSummary(true);
    general.Harrowby().SetShowLand(false);
    cover(general).SetShowRange(false);
}

// Has to match fillOptions value for value. It also looks at ShowTarget, which was left alone, to
// show that an untouched flag keeps its default.
void expectFilledOptions(TFarmStandIn& farm) {
    TGeneral& general = farm.General();
    EXPECT_EQ(general.PriceIndex(), 3);
    EXPECT_TRUE(general.LongTerm());
    EXPECT_FALSE(general.AutoRun());
    EXPECT_EQ(general.LastUsedFileName(), "/farms/home.vdnd");
    EXPECT_TRUE(general.RememberFile());
    for (int i = 0; i <= 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(general.GetRangeAbove(i), 100.0f + static_cast<float>(i));
        EXPECT_EQ(general.GetRangeBelow(i), 50.5f + static_cast<float>(i));
    }
    EXPECT_TRUE(general.Harrowby().ShowSummary());
    EXPECT_FALSE(general.Harrowby().ShowLand());
    EXPECT_FALSE(cover(general).ShowRange());
    EXPECT_TRUE(cover(general).ShowTarget());
}

TEST_F(GeneralTest, TaggedFormWalksTheChildrenByID) {
    TFarmStandIn farm;
    fillOptions(farm);
    MemoryStream s;
    farm.General().WriteStream2(s);
    // Size has to foretell the bytes written exactly, as the form stores the length of a child
    // ahead of its content.
    EXPECT_EQ(s.Size(), farm.General().Size());

    s.Seek(0);
    ASSERT_EQ(TUndoObject::ReadInt(s), 34u);
    for (std::uint32_t id = 0; id < 34; ++id) {
        SCOPED_TRACE(id);
        // The length comes before the ID and covers the content alone, so skipping that many bytes
        // after both reads leads to the next child.
        const std::uint32_t size = TUndoObject::ReadInt(s);
        EXPECT_EQ(TUndoObject::ReadInt(s), id);
        s.Skip(size);
    }
    EXPECT_EQ(s.Remaining(), 0u);
}

TEST_F(GeneralTest, TaggedReadSetsValuesWithoutTheSwitch) {
    TFarmStandIn farm;
    fillOptions(farm);
    MemoryStream s;
    farm.General().WriteStream2(s);
    // Clears what fillOptions set, so that a flag found at the end could have come from the read
    // alone.
    TGeneral::ClearLongTermSwitched();

    TFarmStandIn other;
    // The code 12 is December of no year. The read completes the start of the calendar as well,
    // and with the clock at November 2020 this becomes 202112.
    other.Cal().Run()->SetStart1Code(12);  // no start year
    other.ResetCounts();
    s.Seek(0);
    other.General().ReadStream2(s);
    expectFilledOptions(other);
    EXPECT_TRUE(other.Cal().LongTerm());
    EXPECT_EQ(other.Cal().Run()->Start1Code(), 202112);
    EXPECT_EQ(other.touches, 0);
    EXPECT_EQ(other.imageTouches, 0);
    EXPECT_FALSE(TGeneral::LongTermSwitched());

    // Writing the copy again must give the same bytes, which also covers values that
    // expectFilledOptions does not look at.
    MemoryStream again;
    other.General().WriteStream2(again);
    EXPECT_EQ(again.Bytes(), s.Bytes());
}

TEST_F(GeneralTest, JSONKeysInChildOrder) {
    TFarmStandIn farm;
    fillOptions(farm);
    // The ordered kind of JSON object keeps the keys as they stand in the text. The plain kind
    // sorts them and would hide a wrong order.
    const auto json = nlohmann::ordered_json::parse(farm.General().ToJSON());
    std::vector<std::string> expected = {"autoRun",    "cover",        "harrowby",    "longTerm",
                                         "priceIndex", "lastFileName", "rememberFile"};
    for (int i = 0; i <= 12; ++i) expected.push_back("newRangeAbove" + std::to_string(i));
    for (int i = 0; i <= 12; ++i) expected.push_back("newRangeBelow" + std::to_string(i));
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(json.at("autoRun"), false);
    EXPECT_EQ(json.at("longTerm"), true);
    EXPECT_EQ(json.at("priceIndex"), 3);
    EXPECT_EQ(json.at("lastFileName"), "/farms/home.vdnd");
    EXPECT_EQ(json.at("rememberFile"), true);
    EXPECT_EQ(json.at("newRangeBelow2"), 52.5);
    EXPECT_EQ(json.at("harrowby").dump(),
              R"({"showLand":false,"showFeeds":false,"showGraphs":false,"showSummary":true})");
    EXPECT_EQ(json.at("cover").dump(),
              R"({"showActual":true,"showPlan":true,"showRange":false,"showTarget":true})");

    farm.General().SetName("Options");
    const auto named = nlohmann::ordered_json::parse(farm.General().ToJSON());
    // The name has the lowest ID, so once it is set it comes before autoRun.
    EXPECT_EQ(named.begin().key(), "name");
    EXPECT_EQ(named.at("name"), "Options");
}

TEST_F(GeneralTest, JSONReadBack) {
    TFarmStandIn farm;
    fillOptions(farm);
    farm.General().SetName("Options");
    const std::string text = farm.General().ToJSON();
    TGeneral::ClearLongTermSwitched();

    TFarmStandIn other;
    // June of no year, which the read completes to June 2020, as that month has passed by the
    // clock's November.
    other.Cal().Run()->SetStart1Code(6);  // no start year
    other.ResetCounts();
    MemoryStream s(text);
    other.General().ReadJSON(s);
    expectFilledOptions(other);
    EXPECT_EQ(other.General().Name(), "Options");
    EXPECT_TRUE(other.Cal().LongTerm());
    EXPECT_EQ(other.Cal().Run()->Start1Code(), 202006);
    EXPECT_EQ(other.touches, 0);
    EXPECT_FALSE(TGeneral::LongTermSwitched());
    // The text must come back unchanged, key order and number format included.
    EXPECT_EQ(other.General().ToJSON(), text);
}

TEST_F(GeneralTest, ClassesAreRegistered) {
    for (const char* name : {"TGeneral", "THarrowbyInfo", "TTargetCoverInfo"}) {
        SCOPED_TRACE(name);
        const ClassInfo* info = ClassRegistry::Instance().Find(name);
        ASSERT_NE(info, nullptr);
        auto object = info->Create(nullptr);
        ASSERT_NE(object, nullptr);
        // Compares addresses: the object has to use the very table its class registered, not an
        // equal copy.
        EXPECT_EQ(&object->Table(), &info->Table());
        EXPECT_EQ(info->TypeCode, '\0');
        for (const ChildRow& row : info->Table().Rows()) {
            ASSERT_NE(row.Get, nullptr) << row.Name;
            // Each row's getter is called on an object made without a parent, so a child that is
            // made later or needs the farm would show up as null.
            EXPECT_NE(row.Get(*object), nullptr) << row.Name;
        }
    }
}

}  // namespace
}  // namespace verdane::test
