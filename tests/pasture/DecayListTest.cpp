/*
 * Checks decay percentages kept by month or by third of a month, on single blocks and on the plan.
 * Each block has its own list of records; the plan's list is an aggregate that Build works out
 * from the blocks, that stops being intact when a block's value changes, and that passes edits on
 * to the blocks. Tests therefore call Build before they read the plan's records. The rest covers
 * daily decay, year moves, extending, saving, damaged or out-of-range input, and undo, and needs
 * the farm's calendar run set by the fixture.
 */
#include "pasture/DecayList.h"

#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "Common/UndoClock.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A month code is the year times 100 plus the month: 2021 * 100 + 5 = 202105. A year is therefore
// a step of 100.
constexpr std::int32_t May2021 = 202105;
constexpr std::int32_t June2021 = 202106;
constexpr std::int32_t July2021 = 202107;

std::int32_t date(int year, int month, int day) {
    return static_cast<std::int32_t>(EncodeDate(year, month, day));
}

// The records of a list as "code/sub=pct" texts, in list order.
std::vector<std::string> records(const TDecayList& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.Count(); ++i) {
        const TDecayRecord& r = *list.GetRecord(i);
        // The cast cuts off the fraction, so 12.5 is written as 12; tests that care about it read
        // the percentage itself as well.
        texts.push_back(std::to_string(r.MonthCode()) + "/" + std::to_string(r.SubCode()) + "=" +
                        std::to_string(static_cast<int>(r.DecayPct())));
    }
    return texts;
}

// A farm whose run is June 2021 to May 2022, with two blocks of 30 and 10 hectares.
class DecayListTest : public ::testing::Test {
protected:
    DecayListTest() {
        farm.FarmCal()->Run()->SetStart1Code(June2021);
        farm.FarmCal()->Run()->SetCount(12);
        north = &addBlock("North", 30);
        south = &addBlock("South", 10);
    }
    TPastoralBlock& addBlock(const std::string& name, float area) {
        // The block is added to the plan's own list and a reference to it is returned, so north
        // and south point into the farm and must not be deleted.
        auto& block = *static_cast<TPastoralBlock*>(farm.Plan()->Blocks().PastoralList().AddItem());
        block.SetName(name);
        block.SetArea(area);
        return block;
    }
    TDecayList& planDecay() { return farm.Plan()->Decay(); }

    ScratchSettings settings;
    TFarm farm{nullptr};
    TPastoralBlock* north = nullptr;
    TPastoralBlock* south = nullptr;
};

TEST_F(DecayListTest, AMonthHoldsEitherTheWholeMonthOrItsThirds) {
    TDecayList& list = north->Decay();
    EXPECT_FALSE(list.IsPlan());
    EXPECT_TRUE(planDecay().IsPlan());
    // Sub-code 0 stands for the whole month and 1 to 3 for its thirds.
    list.SetDecayPct(June2021, 1, 10);
    list.SetDecayPct(June2021, 3, 30);
    list.SetDecayPct(July2021, 2, 5);
    EXPECT_EQ(records(list),
              (std::vector<std::string>{"202106/1=10", "202106/3=30", "202107/2=5"}));
    // Setting the whole month removes both June thirds and adds the new record at the end, which
    // is why July now comes first.
    list.SetDecayPct(June2021, 0, 20);
    EXPECT_EQ(records(list), (std::vector<std::string>{"202107/2=5", "202106/0=20"}));
    // The other way round, a third removes the whole-month record, so the two kinds never stand
    // together in June.
    list.SetDecayPct(June2021, 2, 15);
    EXPECT_EQ(records(list), (std::vector<std::string>{"202107/2=5", "202106/2=15"}));
    EXPECT_FLOAT_EQ(list.GetDecayPct(June2021, 2), 15);
    // -1 is the answer when there is no value, which keeps it apart from a real 0 percent.
    EXPECT_FLOAT_EQ(list.GetDecayPct(June2021, 0), -1);
    EXPECT_EQ(list.GetByCode(July2021, 2), list.GetRecord(0));
}

TEST_F(DecayListTest, TheSamePercentageAgainLeavesTheAggregateIntact) {
    north->Decay().SetDecayPct(June2021, 0, 20);
    planDecay().Build();
    ASSERT_TRUE(planDecay().Intact());
    // Setting an equal value must not count as a change, or the aggregate would be rebuilt for
    // nothing; the 25 below does count.
    north->Decay().SetDecayPct(June2021, 0, 20);
    EXPECT_TRUE(planDecay().Intact());
    EXPECT_EQ(records(north->Decay()), (std::vector<std::string>{"202106/0=20"}));
    north->Decay().SetDecayPct(June2021, 0, 25);
    EXPECT_FALSE(planDecay().Intact());
    planDecay().Build();
    // Any block can make the aggregate stale, and a record that has no percentage yet is enough to
    // do it.
    south->Decay().SetHasDecay(July2021, 0, true);
    EXPECT_FALSE(planDecay().Intact());
}

TEST_F(DecayListTest, PresenceWithoutAValue) {
    TDecayList& list = north->Decay();
    list.SetHasDecay(June2021, 2, true);
    EXPECT_TRUE(list.GetHasDecay(June2021, 2));
    EXPECT_FLOAT_EQ(list.GetDecayPct(June2021, 2), -1);
    // The cover is filled in so that the negative daily decay can only come from the missing
    // percentage.
    list.GetRecord(0)->FCover = 2000;
    EXPECT_LT(list.GetDecayOn(date(2021, 6, 15)), 0);
    // Asking again for a record that exists must not add a second one.
    list.SetHasDecay(June2021, 2, true);
    EXPECT_EQ(list.Count(), 1);
    list.SetHasDecay(June2021, 2, false);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(DecayListTest, DailyDecayOfTheRecordHoldingTheDay) {
    TDecayList& list = north->Decay();
    list.SetDecayPct(June2021, 2, 30);
    TDecayRecord& record = *list.GetRecord(0);
    // The middle third of June runs from the 11th to the 20th, both days included, which makes 10
    // days.
    EXPECT_EQ(record.Date1(), date(2021, 6, 11));
    EXPECT_EQ(record.Date2(), date(2021, 6, 20));
    EXPECT_EQ(record.Days(), 10);
    record.FCover = 2000;
    // 30 percent of a cover of 2000 is 600, and spread over 10 days that is 60 a day.
    EXPECT_FLOAT_EQ(record.DailyDecay(), 60);
    EXPECT_FLOAT_EQ(list.GetDecayOn(date(2021, 6, 11)), 60);
    EXPECT_FLOAT_EQ(list.GetDecayOn(date(2021, 6, 20)), 60);
    // The days just outside the third, the 21st and the 10th, have no record and give -1.
    EXPECT_FLOAT_EQ(list.GetDecayOn(date(2021, 6, 21)), -1);
    EXPECT_FLOAT_EQ(list.GetDecayOn(date(2021, 6, 10)), -1);
}

TEST_F(DecayListTest, YearOperationsThroughTheBlock) {
    TDecayList& list = north->Decay();
    list.SetDecayPct(May2021, 0, 5);
    list.SetDecayPct(June2021, 0, 10);
    list.SetDecayPct(202201, 3, 15);

    // Each code falls by 100, so 202106 becomes 202006, and the records' dates have to move with
    // the codes.
    north->MoveYear(-1);
    EXPECT_EQ(records(list),
              (std::vector<std::string>{"202005/0=5", "202006/0=10", "202101/3=15"}));
    EXPECT_EQ(list.GetRecord(1)->Date1(), date(2020, 6, 1));
    EXPECT_EQ(list.GetRecord(1)->Date2(), date(2020, 6, 30));
    // Moves the codes back, since the steps below work with the 2021 months again.
    north->MoveYear(1);

    // The named month itself is kept: May stays while June and the following January go.
    // DropBefore below keeps its own month in the same way.
    north->DropAfter(May2021);
    EXPECT_EQ(records(list), (std::vector<std::string>{"202105/0=5"}));
    list.SetDecayPct(June2021, 0, 10);
    north->DropBefore(June2021);
    EXPECT_EQ(records(list), (std::vector<std::string>{"202106/0=10"}));
}

TEST_F(DecayListTest, ThePlansListIsTheAreaWeightedMeanAndEditsReachTheBlocks) {
    north->Decay().SetDecayPct(June2021, 0, 20);
    south->Decay().SetDecayPct(June2021, 0, 40);
    north->Decay().SetDecayPct(July2021, 1, 10);  // not in every block
    planDecay().Build();
    EXPECT_TRUE(planDecay().Intact());
    // The mean is weighted by area: (20 * 30 + 40 * 10) / 40 = 25. The July third exists only in
    // North, so the plan gets no record for it.
    EXPECT_EQ(records(planDecay()), (std::vector<std::string>{"202106/0=25"}));
    EXPECT_FLOAT_EQ(planDecay().GetDecayPct(June2021, 0), 25);

    // An edit of the plan's list is written to the blocks, and the aggregate is then stale until
    // the next Build.
    planDecay().SetDecayPct(202108, 2, 12);
    EXPECT_FLOAT_EQ(north->Decay().GetDecayPct(202108, 2), 12);
    EXPECT_FLOAT_EQ(south->Decay().GetDecayPct(202108, 2), 12);
    EXPECT_FALSE(planDecay().Intact());
    planDecay().SetHasDecay(July2021, 1, false);
    EXPECT_FALSE(north->Decay().GetHasDecay(July2021, 1));
    planDecay().Build();
    // Both blocks hold 12 for the August third, so their mean is 12 whatever their areas.
    EXPECT_EQ(records(planDecay()), (std::vector<std::string>{"202106/0=25", "202108/2=12"}));
    planDecay().Build();  // intact: nothing happens
    EXPECT_EQ(planDecay().Count(), 2);
}

TEST_F(DecayListTest, ExtendCopiesTheTemplateMonthsAsTheyStand) {
    TDecayList& list = north->Decay();
    list.SetDecayPct(June2021, 0, 20);
    list.SetDecayPct(July2021, 1, 5);
    list.SetDecayPct(July2021, 3, 7);
    // The run is doubled first, to May 2023, so that the months copied below lie inside it.
    farm.FarmCal()->Run()->SetCount(24);
    north->SetExtendTemplate(north);
    // The list is its own source here, with a shift of 12 months, so 202106 is copied to 202206.
    // Only the records that were there before may be copied: three become six.
    list.Extend(list, 12);
    EXPECT_FLOAT_EQ(list.GetDecayPct(202206, 0), 20);
    // A copy keeps the shape of its month: a whole month stays whole, and the thirds that were
    // missing stay missing.
    EXPECT_FALSE(list.GetHasDecay(202206, 1));
    EXPECT_FLOAT_EQ(list.GetDecayPct(202207, 1), 5);
    EXPECT_FLOAT_EQ(list.GetDecayPct(202207, 3), 7);
    EXPECT_FALSE(list.GetHasDecay(202207, 0));
    EXPECT_FALSE(list.GetHasDecay(202207, 2));
    EXPECT_EQ(list.Count(), 6);
}

TEST_F(DecayListTest, RecordsSurviveSaveAndReopen) {
    verdane::testing::ScratchFolder folder;
    north->Decay().SetDecayPct(June2021, 2, 30);
    // The fraction tests that a save keeps more than whole numbers; the text form shows 12, so the
    // exact value is checked separately after reopening.
    north->Decay().SetDecayPct(July2021, 0, 12.5f);
    const struct {
        const char* name;
        const char* file;
        std::function<void(TFarm&, const std::string&)> save;
    } forms[] = {
        {"zipped tagged", "Decay.vdnd",
         [](TFarm& f, const std::string& p) { f.SaveToZipFile2(p); }},
        {"JSON", "Decay.json", [](TFarm& f, const std::string& p) { f.SaveToJSONFile(p, ""); }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        const std::string path = folder / form.file;
        form.save(farm, path);
        // Each form is opened into a root of its own, so nothing carries over from the form
        // before.
        TFarmData root(nullptr);
        TFarm& opened = OpenFarmFile(root, path);
        TPastoralBlockList& blocks = opened.Plan()->Blocks().PastoralList();
        ASSERT_EQ(blocks.Count(), 2);
        const TDecayList& list = blocks.GetBlock(0)->Decay();
        EXPECT_EQ(records(list), (std::vector<std::string>{"202106/2=30", "202107/0=12"}));
        EXPECT_FLOAT_EQ(list.GetDecayPct(July2021, 0), 12.5f);
        // The dates and the day count have to be right after loading too: the second third of June
        // starts on the 11th, and the whole of July has 31 days.
        EXPECT_EQ(list.GetRecord(0)->Date1(), date(2021, 6, 11));
        EXPECT_EQ(list.GetRecord(1)->Days(), 31);
        EXPECT_EQ(blocks.GetBlock(1)->Decay().Count(), 0);
    }
    EXPECT_NE(north->ToXML("Block").find("<monthCode>202106</monthCode>"), std::string::npos);
}

TEST_F(DecayListTest, AStoredCodeThatNamesNoMonthGetsNoDates) {
    TDecayList& list = north->Decay();
    list.SetDecayPct(June2021, 0, 10);
    std::string json = north->ToJSON();
    const std::size_t at = json.find("202106");
    ASSERT_NE(at, std::string::npos);
    // 99 is no month, so the code can still be read as a number but cannot be turned into dates.
    json.replace(at, 6, "202199");
    TPastoralBlock& copy = addBlock("Copy", 5);
    MemoryStream s(json);
    copy.ReadJSON(s);
    ASSERT_EQ(copy.Decay().Count(), 1);
    // The record is kept, but with no days it holds no date, so asking for a day in June finds
    // nothing.
    EXPECT_EQ(copy.Decay().GetRecord(0)->Days(), 0);
    EXPECT_FLOAT_EQ(copy.Decay().GetDecayOn(date(2021, 6, 1)), -1);
}

// A percentage is held to 0 to 100, where it is set and where it is read: above 100 is 100,
// and a negative one is a record without a value.
TEST_F(DecayListTest, PercentagesAreHeldWithinNoneToAll) {
    TDecayList& list = north->Decay();
    // 300 is cut to 100, while -5 becomes -1, the mark for no value. The limits 0 and 100 are kept
    // as they are.
    const struct { float set, kept; } rows[] = {{300, 100}, {100, 100}, {35, 35}, {0, 0}, {-5, -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.set);
        list.SetDecayPct(June2021, 1, row.set);
        EXPECT_FLOAT_EQ(list.GetDecayPct(June2021, 1), row.kept);
        // The record's own setter has to apply the same limits as the list's.
        list.GetByCode(June2021, 1)->SetDecayPct(row.set);
        EXPECT_FLOAT_EQ(list.GetDecayPct(June2021, 1), row.kept);
    }

    list.SetDecayPct(June2021, 1, 40);
    std::string json = north->ToJSON();
    // The search for 40 starts at the percentage's name, so a 40 earlier in the text is not
    // changed by mistake.
    const std::size_t at = json.find("40", json.find("ecayPct"));
    ASSERT_NE(at, std::string::npos);
    json.replace(at, 2, "300");
    TPastoralBlock& copy = addBlock("Copy", 5);
    MemoryStream s(json);
    copy.ReadJSON(s);
    ASSERT_EQ(copy.Decay().Count(), 1);
    // The stored 300 skipped both setters, so the limit must also be applied while reading.
    EXPECT_FLOAT_EQ(copy.Decay().GetDecayPct(June2021, 1), 100);
}

TEST_F(DecayListTest, UndoingAYearMoveTakesTheDatesBack) {
    TDecayList& list = north->Decay();
    list.SetDecayPct(June2021, 2, 30);
    // The moment is taken before the snapshot and the move, so that undoing to it restores the
    // 2021 code.
    const double moment = UndoNow();
    farm.SaveSnapshot();
    north->MoveYear(1);
    EXPECT_EQ(list.GetRecord(0)->Date1(), date(2022, 6, 11));
    farm.Undo(moment);
    EXPECT_EQ(list.GetRecord(0)->MonthCode(), June2021);
    // The date must follow the restored code; one left over from the move would still be in 2022.
    EXPECT_EQ(list.GetRecord(0)->Date1(), date(2021, 6, 11));
    list.GetRecord(0)->FCover = 1000;
    // 30 percent of 1000 is 300, over 10 days 30 a day. It is found only if the record's dates are
    // back in 2021.
    EXPECT_FLOAT_EQ(list.GetDecayOn(date(2021, 6, 15)), 30);
}

TEST_F(DecayListTest, AYearMoveThatWouldWrapLeavesTheCode) {
    TDecayList& list = north->Decay();
    list.SetDecayPct(June2021, 0, 10);
    // The largest 32-bit integer is 2147483647. A year more would give 2147483700, which does not
    // fit, so the code stays; a year less gives 2147483500, which does.
    list.GetRecord(0)->SetMonthCode(2147483600);
    list.MoveYear(1);
    EXPECT_EQ(list.GetRecord(0)->MonthCode(), 2147483600);
    list.MoveYear(-1);
    EXPECT_EQ(list.GetRecord(0)->MonthCode(), 2147483500);
}

}  // namespace
}  // namespace verdane::test
