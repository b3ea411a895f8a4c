/*
 * Tests the diet of a dairy mob: one pasture line, a line for each supplement, and the groups that
 * add lines up. An amount is given to a line as removed, eaten, energy or units, and the feed's
 * utilisation, energy and dry matter convert between them. Groups are built from the lines when
 * asked for, and a change makes them stale. The later tests write a filled diet in each stored
 * form, read it into another mob of the same farm and compare the two.
 */
#include "dairy/DairyIntake.h"

#include "../herd/MobTestSupport.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoDaily.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "land/LandPeriodListSet.h"
#include "land/PastureTypeList.h"
#include "land/UtilisationList.h"
#include "stock/BreedObject.h"
#include "stock/MobClass.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace verdane::test {
namespace {

// Month codes are year times 100 plus month, so adding 100 moves a code on by one year. The third
// argument beside them, 0 to 3, means the whole month or one of its thirds.
constexpr std::int32_t June = 202006;
constexpr std::int32_t July = 202007;

// A dairy mob on a farm whose twelve-month run starts in June 2020, with a conserved and a
// bought feed of known quality and utilisation.
class DairyIntakeTest : public MobFixture {
protected:
    // The two feeds differ in energy, utilisation and NDF, so a mix-up between them shows in the
    // sums. Of 5 kg of silage removed 4 kg are eaten, giving 40 MJ; meal is eaten in full.
    DairyIntakeTest() {
        silage = &addFeed("Silage", TFeedClass::fcConserved, 10.0f, 80.0f, 50.0f);
        meal = &addFeed("Meal", TFeedClass::fcBought, 12.5f, 100.0f, 20.0f);
    }
    // One unit is one kg at 50 percent dry matter, so 1 kg of dry matter is two units. The farm's
    // feed list owns the new feed; the caller only gets a reference.
    TFeed& addFeed(const std::string& name, TFeedClass feedClass, float me, float util, float ndf) {
        auto& feed = *static_cast<TFeed*>(m_farm.Feeds().AddItem());
        feed.SetName(name);
        feed.SetFeedClass(feedClass);
        feed.SetUnitName("kg");
        feed.SetUnitSize(1.0f);
        feed.SetDM(50.0f);
        feed.ME2().SetMean(me);
        feed.Util2().SetMean(util);
        feed.SetNDF(ndf);
        return feed;
    }
    TDairyIntake& intake() { return m_mob->Intake(); }
    // The first call for a feed adds its line to the diet, and later calls find the same line.
    // Calling it is therefore a change to the diet, even when no amount is set.
    TDairyFeed& line(TFeed& feed) { return *intake().Feeds().FindOrCreateByType(&feed); }
    TPastoralBlock& addBlock(float area) {
        auto& block =
            *static_cast<TPastoralBlock*>(m_farm.Plan()->Blocks().PastoralList().AddItem());
        block.SetArea(area);
        return block;
    }

    // Both point into the farm's feed list and are not owned here.
    TFeed* silage = nullptr;
    TFeed* meal = nullptr;
};

TEST(DairyIntakeRegistry, TheFeedListMakesDietFeeds) {
    ScratchSettings settings;
    EXPECT_EQ(TDairyFeedList(nullptr).ItemClass(), &TDairyFeed::Info);
}

// The run covers June 2020 to May 2021. The loop reads its first month, one in the middle and its
// last, as a third and as a whole month; the month after the run answers zero.
TEST_F(DairyIntakeTest, ANewIntakeHasPastureOnlyAtSixAndAHalfKilograms) {
    EXPECT_EQ(intake().Feeds().Count(), 0);
    EXPECT_TRUE(intake().Pasture().IsPasture());
    EXPECT_EQ(intake().Pasture().Caption(), "Pasture");
    EXPECT_EQ(intake().Pasture().IntakeView(), TIntakeView::ivDMTot);
    EXPECT_EQ(intake().StartAge(), 999);
    EXPECT_EQ(intake().CalvingMonth(), 0);
    EXPECT_FALSE(intake().HasBeenEdited());
    EXPECT_TRUE(intake().CheckInventory());
    for (std::int32_t code : {June, 202012, 202105})
        for (TDairyState state : {TDairyState::dsDry, TDairyState::dsLact}) {
            SCOPED_TRACE(code);
            EXPECT_FLOAT_EQ(intake().Past().GetDMRemoved(state, code, 2), 6.5f);
            EXPECT_FLOAT_EQ(intake().Diet().GetDMRemoved(state, code, 0), 6.5f);
        }
    EXPECT_EQ(intake().Past().GetDMRemoved(TDairyState::dsDry, 202106, 0), 0.0f);  // after the run
}

// A group without lines has nothing to average, so it answers fixed values: 12 MJ, no NDF and full
// utilisation. An amount set on it is dropped, because there is no line to hold it.
TEST_F(DairyIntakeTest, AnEmptyGroupAnswersItsDefaults) {
    TDairyFeedGroup empty;
    EXPECT_EQ(empty.GetMD(TDairyState::dsLact, July, 0), 12.0f);
    EXPECT_EQ(empty.GetNDF(TDairyState::dsLact, July, 0), 0.0f);
    EXPECT_EQ(empty.GetUtilisation(TDairyState::dsLact, July, 0), 1.0f);
    EXPECT_EQ(intake().Supp().Count(), 0);
    EXPECT_EQ(intake().Supp().GetMD(TDairyState::dsDry, July, 1), 12.0f);
    empty.SetDMRemoved(TDairyState::dsDry, July, 1, 3.0f);  // nowhere to go
    EXPECT_EQ(empty.GetDMRemoved(TDairyState::dsDry, July, 1), 0.0f);
}

// Conserved feed goes to Cons and bought feed to Conc, and both count in Supp. Diet holds these
// two and the pasture line, hence 3.
TEST_F(DairyIntakeTest, LinesJoinTheirGroupsByFeedClass) {
    line(*silage);
    line(*meal);
    EXPECT_EQ(intake().Past().Count(), 1);
    EXPECT_EQ(intake().Diet().Count(), 3);
    EXPECT_EQ(intake().Supp().Count(), 2);
    ASSERT_EQ(intake().Cons().Count(), 1);
    EXPECT_EQ(intake().Cons().GetFeed(0)->Feed(), silage);
    ASSERT_EQ(intake().Conc().Count(), 1);
    EXPECT_EQ(intake().Conc().GetFeed(0)->Feed(), meal);
    EXPECT_EQ(intake().Feeds().GetFeedByType(meal), &line(*meal));  // found, not added again
    EXPECT_TRUE(intake().Using(silage));
    EXPECT_EQ(intake().Feeds().Colostrum(), nullptr);
}

// While the group's total is zero there is no ratio to keep, so the whole amount goes to the first
// line. Once something is fed, each line is multiplied by the new total over the old one. Only the
// state named in the call changes.
TEST_F(DairyIntakeTest, AGroupChangeGoesToTheFirstLineOrScalesEveryLine) {
    TDairyFeed& first = line(*silage);
    TDairyFeed& second = line(*meal);
    TDairyFeedGroup& supp = intake().Supp();
    supp.SetDMRemoved(TDairyState::dsLact, July, 1, 4.0f);
    EXPECT_FLOAT_EQ(first.Lact().GetDMRemoved(July, 1), 4.0f);
    EXPECT_EQ(second.Lact().GetDMRemoved(July, 1), 0.0f);
    EXPECT_EQ(first.Dry().GetDMRemoved(July, 1), 0.0f);

    second.Lact().SetDMRemoved(July, 1, 2.0f);
    // The total is 4 + 2 = 6 here, and a change smaller than 1e-5 leaves the lines exactly as they
    // were, which is why the next two checks compare without tolerance.
    intake().Supp().SetDMRemoved(TDairyState::dsLact, July, 1, 6.0f + 5e-6f);  // below 1e-5
    EXPECT_EQ(first.Lact().GetDMRemoved(July, 1), 4.0f);
    EXPECT_EQ(second.Lact().GetDMRemoved(July, 1), 2.0f);

    // From 6 to 3 the factor is one half, so 4 and 2 become 2 and 1.
    intake().Supp().SetDMRemoved(TDairyState::dsLact, July, 1, 3.0f);
    EXPECT_FLOAT_EQ(first.Lact().GetDMRemoved(July, 1), 2.0f);
    EXPECT_FLOAT_EQ(second.Lact().GetDMRemoved(July, 1), 1.0f);

    // Eaten: silage at 80 %, meal at 100 %, scaled alike.
    intake().Supp().SetDMEaten(TDairyState::dsLact, July, 1, 5.2f);
    // Before the call 2 kg of silage at 80 percent and 1 kg of meal made 1.6 + 1 = 2.6 kg eaten.
    // The target of 5.2 doubles both lines.
    EXPECT_FLOAT_EQ(first.Lact().GetDMEaten(July, 1), 3.2f);
    EXPECT_FLOAT_EQ(second.Lact().GetDMEaten(July, 1), 2.0f);
}

TEST_F(DairyIntakeTest, GroupsWeighQualityAndNDFByWhatIsEaten) {
    TDairyFeed& first = line(*silage);
    TDairyFeed& second = line(*meal);
    TDairyFeedGroup& supp = intake().Supp();
    // Nothing eaten: the first line's values.
    EXPECT_FLOAT_EQ(supp.GetMD(TDairyState::dsDry, July, 0), 10.0f);
    EXPECT_FLOAT_EQ(supp.GetNDF(TDairyState::dsDry, July, 0), 50.0f);
    first.Dry().SetDMRemoved(July, 0, 5.0f);   // 4 kg eaten, 40 MJ
    second.Dry().SetDMRemoved(July, 0, 4.0f);  // 4 kg eaten, 50 MJ
    // Averages weigh each line by what is eaten. Energy is (40 + 50) / 8 = 11.25 MJ a kg and NDF
    // is (4 * 50 + 4 * 20) / 8 = 35. Energy removed counts the wasted silage as well: 5 * 10 + 4 *
    // 12.5 = 100.
    EXPECT_FLOAT_EQ(supp.GetDMEaten(TDairyState::dsDry, July, 0), 8.0f);
    EXPECT_FLOAT_EQ(supp.GetMEEaten(TDairyState::dsDry, July, 0), 90.0f);
    EXPECT_FLOAT_EQ(supp.GetMERemoved(TDairyState::dsDry, July, 0), 100.0f);
    // Standard dry matter restates the 90 MJ eaten as kilograms of a feed with 10.8 MJ.
    EXPECT_FLOAT_EQ(supp.GetStdDMEaten(TDairyState::dsDry, July, 0), 90.0f / 10.8f);
    EXPECT_FLOAT_EQ(supp.GetMD(TDairyState::dsDry, July, 0), 11.25f);
    EXPECT_FLOAT_EQ(supp.GetNDF(TDairyState::dsDry, July, 0), 35.0f);
    EXPECT_FLOAT_EQ(supp.GetUtilisation(TDairyState::dsDry, July, 0), 8.0f / 9.0f);
    // The last argument chooses between removed (false) and eaten (true): 9 kg were removed, and
    // 90 of the 100 MJ were eaten.
    EXPECT_FLOAT_EQ(supp.GetDM1(TDairyState::dsDry, July, 0, false), 9.0f);
    EXPECT_FLOAT_EQ(supp.GetME1(TDairyState::dsDry, July, 0, true), 90.0f);
}

// The comparisons are exact, not within a tolerance. Whoever changes Summarise or one of the
// separate getters has to keep the arithmetic the same in both, down to the rounding.
TEST_F(DairyIntakeTest, ASummaryAnswersExactlyWhatTheSeparateQuestionsDo) {
    TDairyFeed& first = line(*silage);
    TDairyFeed& second = line(*meal);
    TDairyFeedGroup empty;
    auto expectSameAnswers = [&](const char* name) {
        // The groups are asked for anew in each call, so the second round sees the lines as they
        // are after the feeding below.
        const std::pair<const char*, TDairyFeedGroup*> groups[] = {
            {"empty", &empty},
            {"pasture", &intake().Past()},
            {"diet", &intake().Diet()},
            {"supplements", &intake().Supp()},
            {"conserved", &intake().Cons()}};
        for (const auto& [groupName, group] : groups)
            for (TDairyState state : {TDairyState::dsAll, TDairyState::dsDry, TDairyState::dsLact})
                for (std::int32_t sub = 0; sub <= 3; ++sub) {
                    SCOPED_TRACE(std::string(name) + " " + groupName + " state " +
                                 std::to_string(static_cast<int>(state)) + " sub " +
                                 std::to_string(sub));
                    const TDietGroupSummary summary = group->Summarise(state, July, sub, true);
                    EXPECT_EQ(summary.DMEaten, group->GetDMEaten(state, July, sub));
                    EXPECT_EQ(summary.Utilisation, group->GetUtilisation(state, July, sub));
                    EXPECT_EQ(summary.MD, group->GetMD(state, July, sub));
                    EXPECT_EQ(summary.NDF, group->GetNDF(state, July, sub));
                    // NDF is worked out only on request; without the last argument set it stays
                    // zero.
                    EXPECT_EQ(group->Summarise(state, July, sub, false).NDF, 0.0f);
                }
    };
    expectSameAnswers("nothing fed");
    // Uneven amounts are spread over states and thirds, so the second round meets groups with both
    // lines fed, with one fed and with none. A zero pasture amount and a block without land
    // periods are covered too.
    first.Dry().SetDMRemoved(July, 1, 5.3f);
    second.Dry().SetDMRemoved(July, 1, 1.7f);
    second.Lact().SetDMRemoved(July, 2, 3.1f);
    intake().Pasture().Lact().SetDMRemoved(July, 3, 0.0f);
    addBlock(40.0f);
    expectSameAnswers("fed");
}

// Whatever view is used to set an amount, the others follow from it: 40 MJ at 10 MJ a kg is 4 kg
// eaten, at 80 percent utilisation 5 kg removed, and at 50 percent dry matter 10 units.
TEST_F(DairyIntakeTest, AnItemConvertsBetweenItsViews) {
    TDietSubItem& dry = line(*silage).Dry();
    dry.SetIntakeByView(July, 2, TIntakeView::ivME, 40.0f);  // 4 kg eaten at 10 MJ
    EXPECT_FLOAT_EQ(dry.GetDMEaten(July, 2), 4.0f);
    EXPECT_FLOAT_EQ(dry.GetDMRemoved(July, 2), 5.0f);
    EXPECT_FLOAT_EQ(dry.GetIntakeByView(July, 2, TIntakeView::ivUnits), 10.0f);  // 50 % DM
    // Here the third argument selects the quantity: 1 is energy, 5 kg removed * 10 MJ = 50, and 0
    // is dry matter, as the set below shows. 2 answers zero.
    EXPECT_FLOAT_EQ(dry.GetIntake(July, 2, 1, 0), 50.0f);
    EXPECT_EQ(dry.GetIntake(July, 2, 2, 0), 0.0f);
    dry.SetIntake(July, 2, 0, 0, 1.0f);
    EXPECT_FLOAT_EQ(dry.GetIntakeByView(July, 2, TIntakeView::ivDMTot), 1.0f);
    // 6 units at 50 percent dry matter are 3 kg; below, 20 MJ removed at 10 MJ a kg are 2 kg.
    dry.SetUNRemoved(July, 2, 6.0f);
    EXPECT_FLOAT_EQ(dry.GetDMRemoved(July, 2), 3.0f);
    dry.SetMERemoved(July, 2, 20.0f);
    EXPECT_FLOAT_EQ(dry.GetDMRemoved(July, 2), 2.0f);
    EXPECT_TRUE(dry.Any());
    EXPECT_TRUE(dry.AnyVisible());
    // A feed of no energy takes no energy target.
    TFeed& water = addFeed("Water", TFeedClass::fcBought, 0.0f, 100.0f, 0.0f);
    // Reaching 10 MJ would mean dividing by an energy content of zero, so the amount stays at
    // nothing.
    line(water).Dry().SetMEEaten(July, 2, 10.0f);
    EXPECT_EQ(line(water).Dry().GetDMRemoved(July, 2), 0.0f);
}

// The combined item has no series of its own, so DM() is null. A write to it goes to the dry and
// the lactating item alike, and code that needs the series has to go to one of those two.
TEST_F(DairyIntakeTest, TheCombinedItemSetsBothStates) {
    TDairyFeed& fed = line(*meal);
    fed.All().SetDMRemoved(July, 1, 2.0f);
    EXPECT_FLOAT_EQ(fed.Dry().GetDMRemoved(July, 1), 2.0f);
    EXPECT_FLOAT_EQ(fed.Lact().GetDMRemoved(July, 1), 2.0f);
    EXPECT_FLOAT_EQ(fed.All().GetDMRemoved(July, 1), 2.0f);
    EXPECT_TRUE(fed.All().Combined());
    EXPECT_EQ(fed.All().DM(), nullptr);
    EXPECT_EQ(fed.GetByState(TDairyState::dsAll), &fed.All());
    EXPECT_EQ(fed.GetByState(TDairyState::dsOAD), nullptr);
    // Clearing one state leaves the other, so the combined item still reports something fed.
    fed.ClearAllFeeding(TDairyState::dsLact);
    EXPECT_EQ(fed.Lact().GetDMRemoved(July, 1), 0.0f);
    EXPECT_FLOAT_EQ(fed.Dry().GetDMRemoved(July, 1), 2.0f);
    EXPECT_TRUE(fed.All().Any());
    EXPECT_FLOAT_EQ(intake().FedOut(meal, July, 1), fed.All().GetDMRemoved(July, 1));
    EXPECT_EQ(intake().FedOut(silage, July, 1), 0.0f);
}

// A milk line starts out shown in units, while other supplements start in dry matter eaten.
// Colostrum() returns the line of this feed, and null as long as the diet has none.
TEST_F(DairyIntakeTest, AMilkFeedIsShownInItsUnits) {
    m_farm.Feeds().EnsureCalfFeeds();
    TFeed* colostrum = m_farm.Feeds().FindByName("Colostrum/Milk");
    ASSERT_NE(colostrum, nullptr);
    TDairyFeed& fed = line(*colostrum);
    EXPECT_EQ(fed.IntakeView(), TIntakeView::ivUnits);
    EXPECT_EQ(intake().Feeds().Colostrum(), &fed);
    EXPECT_EQ(line(*meal).IntakeView(), TIntakeView::ivDMUtil);
    EXPECT_EQ(fed.GetDMAvailableAtOpen(July, 1), -1.0f);
}

// A litre of milk is 0.125 kg of dry matter at 25.6 MJ a kg: 3.2 MJ a litre, as before it was
// counted as one kg of dry matter; the series keeps the litres farm files have always held.
TEST_F(DairyIntakeTest, AMilkLineCountsTheSolidsOfItsLitresAndKeepsTheirEnergy) {
    // The rows reach the same 5 litres by three routes: directly, from 16 MJ at 3.2 MJ a litre,
    // and from 0.625 kg at 0.125 kg a litre.
    m_farm.Feeds().EnsureCalfFeeds();
    TFeed& replacer = *m_farm.Feeds().FindByName("Milk Replacer");
    TFeed& colostrum = *m_farm.Feeds().FindByName("Colostrum/Milk");
    const struct {
        const char* how;
        TFeed* feed;
        void (*feedFive)(TDietSubItem&);
    } rows[] = {
        {"litres", &colostrum,
         [](TDietSubItem& item) { item.SetIntakeByView(July, 1, TIntakeView::ivUnits, 5); }},
        {"energy", &replacer,
         [](TDietSubItem& item) { item.SetIntakeByView(July, 1, TIntakeView::ivME, 16); }},
        {"dry matter", &replacer, [](TDietSubItem& item) { item.SetDMRemoved(July, 1, 0.625f); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        TDietSubItem& dry = line(*row.feed).Dry();
        // The second and third row use the same replacer line, so it is emptied first; otherwise
        // the third row could pass on what the second left behind.
        dry.Clear();
        row.feedFive(dry);
        EXPECT_FLOAT_EQ(dry.GetUNRemoved(July, 1), 5.0f);
        EXPECT_FLOAT_EQ(dry.GetDMRemoved(July, 1), 0.625f);
        EXPECT_FLOAT_EQ(dry.GetDMEaten(July, 1), 0.625f);
        EXPECT_FLOAT_EQ(dry.GetMEEaten(July, 1), 16.0f);
        EXPECT_FLOAT_EQ(dry.GetQuality(July, 1), 25.6f);
        // The stored series holds litres, not kilograms. Reading it directly as dry matter would
        // overstate a milk line eight times.
        EXPECT_FLOAT_EQ(dry.DM()->GetDailyByMonth(July, 1), 5.0f);
    }
    // The groups add the solids and the energy.
    line(*meal).Dry().SetDMRemoved(July, 1, 1.0f);
    // Both milk lines are still fed from the loop, so the sums are 2 * 0.625 + 1 = 2.25 kg and 2 *
    // 16 + 12.5 = 44.5 MJ.
    TDairyFeedGroup& supplements = intake().Supp();
    EXPECT_FLOAT_EQ(supplements.GetDMEaten(TDairyState::dsDry, July, 1), 0.625f * 2 + 1.0f);
    EXPECT_FLOAT_EQ(supplements.GetMEEaten(TDairyState::dsDry, July, 1), 16.0f * 2 + 12.5f);
}

TEST_F(DairyIntakeTest, LinesWithoutAFeedGoWhenTheGroupsAreBuilt) {
    line(*silage);
    line(*meal).SetFeed(nullptr);
    // The line without a feed still counts until a group is asked for. Supp() below builds the
    // groups and removes it from the list, so the order of these three checks matters.
    EXPECT_EQ(intake().Feeds().Count(), 2);
    EXPECT_EQ(intake().Supp().Count(), 1);
    EXPECT_EQ(intake().Feeds().Count(), 1);
    EXPECT_EQ(intake().Feeds().GetFeed(0)->Feed(), silage);
}

TEST_F(DairyIntakeTest, FeedsFedInADietAreInUse) {
    EXPECT_FALSE(silage->IsInUse());
    // No amount is set: having a line in a diet is enough to mark the feed as in use and to stop
    // its deletion.
    line(*silage);
    EXPECT_TRUE(silage->IsInUse());
    EXPECT_FALSE(silage->CanDelete());
    EXPECT_FALSE(meal->IsInUse());
}

TEST_F(DairyIntakeTest, PastureQualityByThirdAndMonth) {
    const float standard = 10.8f;
    EXPECT_FLOAT_EQ(intake().GetPastQual(July, 1), standard);
    intake().PastQualActual().SetDailyByMonth(July, 1, 12.0f);
    intake().PastQualModel().SetDailyByMonth(July, 3, 11.0f);
    EXPECT_FLOAT_EQ(intake().GetPastQual(July, 1), 12.0f);
    EXPECT_FLOAT_EQ(intake().GetPastQual(July, 2), standard);
    EXPECT_FLOAT_EQ(intake().GetPastQual(July, 3), 11.0f);
    // The month's value weighs the thirds by their days. July has 10, 10 and 11, so (120 + 108 +
    // 121) / 31 is about 11.26.
    EXPECT_FLOAT_EQ(intake().GetPastQual(July, 0), (12.0f * 10 + standard * 10 + 11.0f * 11) / 31);
    EXPECT_FLOAT_EQ(intake().Pasture().GetMD(July, 1), 12.0f);
    // Pasture has no NDF of its own; it is derived from the energy, here 87.45 - 3.85 * 12 =
    // 41.25.
    EXPECT_FLOAT_EQ(intake().Pasture().GetNDF(July, 1), 87.45f - 3.85f * 12.0f);
    intake().Pasture().Dry().SetDMRemoved(July, 1, 10.0f);
    EXPECT_FLOAT_EQ(intake().Past().GetMEEaten(TDairyState::dsDry, July, 1), 120.0f);
}

// The quality of a diet from a pasture type's controlled targets of a month and third.
float targetQuality(TPastureType& type, int month, int third) {
    // The month is 1 to 12 here, not a month code. Green, dead and stem count at 70, 20 and 10
    // percent of their targets, and dividing by their sum gives energy per kg, so the sum must not
    // be zero.
    TPastureTarget& target = type.Controlled();
    const float green = 0.7f * target.GetGreen(month, third);
    const float dead = 0.2f * target.GetDead(month, third);
    const float stem = 0.1f * target.GetStem(month, third);
    const float me = type.GetQualGreen(month, third) * green +
                     type.GetQualDead(month, third) * dead + type.GetQualStem(month, third) * stem;
    return me / (green + dead + stem);
}

// The model value is the mean over the blocks' pasture types, weighted by area; 30 and 10 give
// 0.75 and 0.25. It is refreshed by UpdatePastureQual, which is called again after the blocks are
// added.
TEST_F(DairyIntakeTest, ModelPastureQualityComesFromTheBlocksPastureTypes) {
    if (m_farm.PastureTypes().Count() < 3) m_farm.PastureTypes().LoadDefaults();
    TPastureTypeList& types = m_farm.PastureTypes();
    ASSERT_GE(types.Count(), 3);
    intake().UpdatePastureQual();  // no blocks: the second type
    EXPECT_NEAR(intake().GetPastQual(July, 2), targetQuality(*types.GetPastureType(1), 7, 2), 1e-4);
    EXPECT_NEAR(intake().GetPastQual(202101, 3), targetQuality(*types.GetPastureType(1), 1, 3),
                1e-4);

    // The blocks take the first and third type, so a result that still came from the second type,
    // the one used without blocks, would not match.
    addBlock(30.0f).SetPastureType(types.GetPastureType(0));
    addBlock(10.0f).SetPastureType(types.GetPastureType(2));
    intake().UpdatePastureQual();
    const float expected = 0.75f * targetQuality(*types.GetPastureType(0), 7, 2) +
                           0.25f * targetQuality(*types.GetPastureType(2), 7, 2);
    EXPECT_NEAR(intake().GetPastQual(July, 2), expected, 1e-4);
    // An entered value wins; the model value is never stored.
    intake().PastQualActual().SetDailyByMonth(July, 2, 9.0f);
    EXPECT_FLOAT_EQ(intake().GetPastQual(July, 2), 9.0f);
}

// Pasture gets its utilisation from the blocks, not from a feed. The mean is weighted by the
// pastoral area of the land periods in the month, not by the block's own area.
TEST_F(DairyIntakeTest, PastureUtilisationIsTheBlocksMeanWeightedByPastureArea) {
    TUtilisationList& patterns = m_farm.Utilisations();
    auto& high = *static_cast<TUtilisation*>(patterns.AddItem());
    auto& low = *static_cast<TUtilisation*>(patterns.AddItem());
    high.SetByMonth(7, 80.0f);
    low.SetByMonth(7, 60.0f);
    TPastoralBlock& north = addBlock(30.0f);
    TPastoralBlock& south = addBlock(10.0f);
    north.SetUtilisation(&high);
    south.SetUtilisation(&low);
    TPastoralBlockList& blocks = m_farm.Plan()->Blocks().PastoralList();
    // No land periods: no weight, so pasture counts as fully used. (Adding the second block has
    // filled the first's, to weigh its cover.)
    for (TPastoralBlock* block : {&north, &south}) {
        // The list is emptied and then marked intact, so that it is taken as it stands, without
        // periods.
        block->LandPeriods().AllUnits().Clear();
        block->LandPeriods().AllUnits().SetIntact(true);
    }
    // The block list answers 0 when nothing has weight. The pasture line turns that into 1, since
    // a utilisation of zero would make all grazed pasture count as waste.
    EXPECT_EQ(blocks.GetAvgUtil(July), 0.0f);
    EXPECT_EQ(intake().Pasture().GetUtilisation(July), 1.0f);
    for (auto [block, area] : {std::pair{&north, 30.0f}, std::pair{&south, 10.0f}}) {
        TLandPeriodList& land = block->LandPeriods().AllUnits();
        TLandPeriod& period = land.Add();
        // Each period covers the whole of July, so only the areas weigh: (30 * 80 + 10 * 60) / 40
        // = 75 percent. Of 12 kg removed 9 are then eaten.
        period.SetStartDate(SubMonthStartDateInt(July, 0));
        period.SetEndDate(SubMonthEndDateInt(July, 0));
        period.Data().Area().SetPastoral(area);
        land.SetIntact(true);
    }
    EXPECT_FLOAT_EQ(blocks.GetAvgUtil(July), 75.0f);
    EXPECT_FLOAT_EQ(intake().Pasture().GetUtilisation(July), 0.75f);
    intake().Pasture().Lact().SetDMRemoved(July, 1, 12.0f);
    EXPECT_FLOAT_EQ(intake().Past().GetDMEaten(TDairyState::dsLact, July, 1), 9.0f);
}

// Setting a calving month fills the pasture line with a yearly pattern scaled by the dam's breed.
// Against Friesian, Jersey gets 0.8 and Ayrshire 0.9: 15 kg in August become 12 and 13.5.
TEST_F(DairyIntakeTest, CalvingMonthDefaultsByBreed) {
    struct Row {
        const char* name;
        TBreedType dam;
        float august;
        float november;
        float julyDry;
    };
    for (const Row& row : {Row{"Friesian", TBreedType::brFriesian1, 15.0f, 18.5f, 6.0f},
                           Row{"Jersey", TBreedType::brJersey1, 12.0f, 14.8f, 4.8f},
                           Row{"Ayrshire", TBreedType::brAyrshire, 13.5f, 16.65f, 5.4f}}) {
        SCOPED_TRACE(row.name);
        TDairy& mob = static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        // The breed has to be set before the calving month, because the pattern is filled in at
        // that moment. Each row uses a new mob, so nothing carries over.
        mob.MobClass().DamBreed().SetBreed(row.dam);
        TDairyIntake& diet = mob.Intake();
        diet.SetCalvingMonth(8);
        EXPECT_EQ(diet.CalvingMonth(), 8);
        EXPECT_FLOAT_EQ(diet.Past().GetDMRemoved(TDairyState::dsLact, 202008, 0), row.august);
        EXPECT_FLOAT_EQ(diet.Past().GetDMRemoved(TDairyState::dsLact, 202011, 2), row.november);
        EXPECT_FLOAT_EQ(diet.Past().GetDMRemoved(TDairyState::dsDry, 202107 - 100, 0), row.julyDry);
    }
}

// Month zero puts the flat 6.5 kg back in both states.
TEST_F(DairyIntakeTest, CalvingMonthZeroGivesSixAndAHalfAndAnEditedDietIsKept) {
    intake().SetCalvingMonth(8);
    intake().SetCalvingMonth(0);
    for (std::int32_t code : {June, 202008, 202011, 202103})
        for (TDairyState state : {TDairyState::dsDry, TDairyState::dsLact})
            EXPECT_FLOAT_EQ(intake().Past().GetDMRemoved(state, code, 1), 6.5f) << code;

    // Once the diet is marked as edited, a calving month is only stored and the amounts stay: 11
    // in August as entered, and 6.5 in November where the pattern would give more.
    intake().SetHasBeenEdited(true);
    intake().Pasture().Lact().SetDMRemoved(202008, 0, 11.0f);
    intake().SetCalvingMonth(8);
    EXPECT_EQ(intake().CalvingMonth(), 8);
    EXPECT_FLOAT_EQ(intake().Past().GetDMRemoved(TDairyState::dsLact, 202008, 0), 11.0f);
    EXPECT_FLOAT_EQ(intake().Past().GetDMRemoved(TDairyState::dsLact, 202011, 0), 6.5f);
}

// The rows sit on the edges of the table: milk runs from day 6 to day 115 and meal starts on day
// 36. Outside these days, including negative ages, both are zero.
TEST(CalfDietByAge, FollowsTheTableByAgeInDays) {
    struct Row {
        std::int32_t days;
        float milk;
        float meal;
    };
    for (const Row& row : {Row{5, 0, 0}, Row{6, 5, 0}, Row{35, 5, 0}, Row{36, 5, 0.06f},
                           Row{40, 5, 0.06f}, Row{55, 5, 0.15f}, Row{65, 5, 0.23f},
                           Row{75, 5, 0.3f}, Row{85, 5, 0.38f}, Row{95, 5, 0.45f},
                           Row{105, 5, 0.52f}, Row{115, 5, 0.59f}, Row{116, 0, 0}, Row{-1, 0, 0}}) {
        SCOPED_TRACE(row.days);
        const TCalfDiet diet = CalfDietByAge(row.days);
        EXPECT_EQ(diet.Milk, row.milk);
        EXPECT_EQ(diet.Meal, row.meal);
    }
}

// Setting the start age fills the calf feeds third by third, each with the age at its first day.
// The replacer gets a line but no amount.
TEST_F(DairyIntakeTest, ACalfOfOneMonthIsFedMilkAndMealByAge) {
    m_farm.Feeds().EnsureCalfFeeds();
    TFeedList& feeds = m_farm.Feeds();
    intake().SetStartAge(1);  // 30 days at the start of June
    EXPECT_EQ(intake().StartAge(), 1);
    EXPECT_EQ(intake().Feeds().Count(), 3);
    TDairyFeed* milk = intake().Feeds().GetFeedByType(feeds.FindByName("Colostrum/Milk"));
    TDairyFeed* calfMeal = intake().Feeds().GetFeedByType(feeds.FindByName("Calf Meal"));
    TDairyFeed* replacer = intake().Feeds().GetFeedByType(feeds.FindByName("Milk Replacer"));
    ASSERT_NE(milk, nullptr);
    ASSERT_NE(calfMeal, nullptr);
    ASSERT_NE(replacer, nullptr);
    EXPECT_FALSE(replacer->Dry().Any());
    struct Row {
        std::int32_t code;
        std::int32_t third;
        float milk;
        float meal;
    };
    // 30, 40 and 50 days in June; 60 days on 1 July; 111 on 21 August and 122 on 1 September.
    for (const Row& row :
         {Row{June, 1, 5, 0}, Row{June, 2, 5, 0.06f}, Row{June, 3, 5, 0.15f},
          Row{July, 1, 5, 0.23f}, Row{202008, 3, 5, 0.59f}, Row{202009, 1, 0, 0}}) {
        // The month code and the third are joined into one number, so a failure in the second
        // third of June shows 2020062.
        SCOPED_TRACE(row.code * 10 + row.third);
        // Milk is compared in litres and meal in kilograms eaten, the measures in which the table
        // by age gives them.
        EXPECT_NEAR(milk->Dry().GetUNRemoved(row.code, row.third), row.milk, 1e-5);
        EXPECT_NEAR(calfMeal->Dry().GetDMEaten(row.code, row.third), row.meal, 1e-6);
    }
    EXPECT_FALSE(milk->Lact().Any());
    EXPECT_TRUE(intake().AnyMilk(June, 0) == m_mob->GetColostrumCountry(June));
}

// Starting at three months adds no lines to an empty diet.
TEST_F(DairyIntakeTest, OlderCalvesGetNoNewLinesAndBobbySellersNoMeal) {
    m_farm.Feeds().EnsureCalfFeeds();
    intake().SetStartAge(3);
    EXPECT_EQ(intake().Feeds().Count(), 0);

    // This is set before the start age, because the feeds are filled in when the age is set. From
    // age zero, meal would begin at 40 days in July; that the whole meal line stays empty is due
    // to selling bobbies.
    m_mob->SetSellBobbies(true);
    intake().SetStartAge(0);  // 0, 10 and 20 days in June
    TDairyFeed* milk = intake().Feeds().Colostrum();
    TDairyFeed* calfMeal = intake().Feeds().GetFeedByType(m_farm.Feeds().FindByName("Calf Meal"));
    ASSERT_NE(milk, nullptr);
    ASSERT_NE(calfMeal, nullptr);
    // The first third is age 0, before milk starts on day 6; the second is day 10 and gets the
    // full 5 litres.
    EXPECT_EQ(milk->Dry().GetUNRemoved(June, 1), 0.0f);
    EXPECT_NEAR(milk->Dry().GetUNRemoved(June, 2), 5.0f, 1e-5);
    EXPECT_FALSE(calfMeal->Dry().Any());
}

// SetPreWeanME shares a target among the three calf feeds in an order set by the feed last fed.
// Each feed keeps at most the energy it had, the last in the order takes whatever remains, and
// other feeds are cleared.
TEST_F(DairyIntakeTest, PreWeaningEnergyFollowsTheFeedLastFed) {
    m_farm.Feeds().EnsureCalfFeeds();
    TFeedList& feeds = m_farm.Feeds();
    TDairyFeed& replacer = line(*feeds.FindByName("Milk Replacer"));
    TDairyFeed& calfMeal = line(*feeds.FindByName("Calf Meal"));
    TDairyFeed& milk = line(*feeds.FindByName("Colostrum/Milk"));
    TDairyFeed& other = line(*silage);
    // Refills all four lines before each case, because the call under test changes them. The
    // silage always gets 2 MJ, to show that it is taken out.
    const auto feed = [&](float r, float m, float c) {
        replacer.Dry().SetMEEaten(July, 1, r);
        calfMeal.Dry().SetMEEaten(July, 1, m);
        milk.Dry().SetMEEaten(July, 1, c);
        other.Dry().SetMEEaten(July, 1, 2.0f);
    };
    const auto me = [&](TDairyFeed& fed) { return fed.Dry().GetMEEaten(July, 1); };

    feed(25, 3, 0);
    // The target of 20 fits within the replacer's 25, so nothing is left for the others.
    intake().SetPreWeanME(July, 1, 20);  // nothing last fed: milk replacer first
    EXPECT_NEAR(me(replacer), 20, 1e-4);
    EXPECT_NEAR(me(calfMeal), 0, 1e-6);
    EXPECT_NEAR(me(milk), 0, 1e-6);
    EXPECT_NEAR(me(other), 0, 1e-6);

    feed(25, 3, 0);
    intake().LastFedName().SetByCode(July, "Calf Meal");
    // Meal keeps its 3, and the replacer covers the other 17 of its 25.
    intake().SetPreWeanME(July, 1, 20);  // meal, replacer, milk
    EXPECT_NEAR(me(calfMeal), 3, 1e-4);
    EXPECT_NEAR(me(replacer), 17, 1e-4);
    EXPECT_NEAR(me(milk), 0, 1e-6);

    feed(2, 3, 4);
    intake().LastFedName().SetByCode(July, "Colostrum/Milk");
    // Milk keeps 4 and the replacer 2. The remaining 14 go to the meal, well above the 3 it had,
    // because it is last.
    intake().SetPreWeanME(July, 1, 20);  // milk, replacer, meal takes the rest
    EXPECT_NEAR(me(milk), 4, 1e-4);
    EXPECT_NEAR(me(replacer), 2, 1e-4);
    EXPECT_NEAR(me(calfMeal), 14, 1e-4);
    EXPECT_NEAR(intake().GetPreWeanME(July, 1),
                intake().Diet().GetMEEaten(TDairyState::dsAll, July, 1), 1e-4);
}

// Pasture takes up a change first, and supplements are cut only when pasture has reached zero.
// Targets are in kilograms eaten, not removed.
TEST_F(DairyIntakeTest, ScalingTheEatenDiet) {
    TDairyFeed& pasture = intake().Pasture();
    TDairyFeed& fed = line(*silage);
    const auto reset = [&] {
        pasture.Lact().SetDMRemoved(July, 1, 10.0f);  // pasture used in full without blocks
        fed.Lact().SetDMRemoved(July, 1, 5.0f);       // 4 kg eaten
    };
    const auto eaten = [&] { return intake().Diet().GetDMEaten(TDairyState::dsLact, July, 1); };
    reset();
    ASSERT_FLOAT_EQ(eaten(), 14.0f);
    // A rise of 0.1 kg is too small to be written, so pasture stays at 10. The fall below is just
    // as small but is written.
    intake().ScaleUtilisedDietTo(TDairyState::dsLact, July, 1, 14.1f);
    EXPECT_FLOAT_EQ(pasture.Lact().GetDMRemoved(July, 1), 10.0f);
    // A fall, however small, is written.
    intake().ScaleUtilisedDietTo(TDairyState::dsLact, July, 1, 13.9f);
    EXPECT_FLOAT_EQ(pasture.Lact().GetDMRemoved(July, 1), 9.9f);

    reset();
    intake().ScaleUtilisedDietTo(TDairyState::dsLact, July, 1, 13.5f);
    EXPECT_FLOAT_EQ(pasture.Lact().GetDMRemoved(July, 1), 9.5f);
    EXPECT_FLOAT_EQ(fed.Lact().GetDMRemoved(July, 1), 5.0f);

    reset();
    intake().ScaleUtilisedDietTo(TDairyState::dsLact, July, 1, 16.0f);
    EXPECT_FLOAT_EQ(pasture.Lact().GetDMRemoved(July, 1), 12.0f);

    reset();
    // Pasture can give up only 10 of the 12 kg to be cut. The silage falls by the other 2, from 4
    // kg eaten to 2.
    intake().ScaleUtilisedDietTo(TDairyState::dsLact, July, 1, 2.0f);
    EXPECT_EQ(pasture.Lact().GetDMRemoved(July, 1), 0.0f);
    EXPECT_FLOAT_EQ(fed.Lact().GetDMEaten(July, 1), 2.0f);
    EXPECT_FLOAT_EQ(eaten(), 2.0f);
    EXPECT_FLOAT_EQ(pasture.Dry().GetDMRemoved(July, 1), 6.5f);  // other state untouched
}

// The three flags stand for December, January and February, and the year is that of December.
// Nothing happens unless the farm has a feed named "Maize bought".
TEST_F(DairyIntakeTest, TheSummerSupplementShareMovesPastureToMaize) {
    constexpr bool all = true;
    EXPECT_EQ(intake().GetPctSuppSummer(all, all, all, 2020), 0.0f);
    intake().SetPctSuppSummer(all, all, all, 2020, 30.0f);  // no "Maize bought": nothing
    EXPECT_EQ(intake().Feeds().Count(), 0);
    EXPECT_FLOAT_EQ(intake().Past().GetDMRemoved(TDairyState::dsLact, 202012, 0), 6.5f);

    TFeed& maize = addFeed("Maize bought", TFeedClass::fcBought, 10.5f, 90.0f, 40.0f);
    // The present share is 0, and a target less than one percentage point away changes nothing, so
    // no line is added either.
    intake().SetPctSuppSummer(all, all, false, 2020, 0.5f);  // within 1 of the share
    EXPECT_EQ(intake().Feeds().Count(), 0);
    intake().SetPctSuppSummer(all, all, false, 2020, 40.0f);
    // This local name hides the fixture's line() for the rest of the test.
    TDairyFeed* line = intake().Feeds().GetFeedByType(&maize);
    ASSERT_NE(line, nullptr);
    for (std::int32_t code : {202012, 202101}) {
        // 40 percent of 6.5 kg is 2.6, which moves from pasture to maize, so the total stays at
        // 6.5.
        EXPECT_FLOAT_EQ(line->Lact().GetDMRemoved(code, 0), 2.6f);
        EXPECT_FLOAT_EQ(intake().Past().GetDMRemoved(TDairyState::dsLact, code, 0), 3.9f);
    }
    EXPECT_EQ(line->Lact().GetDMRemoved(202102, 0), 0.0f);
    EXPECT_FLOAT_EQ(intake().Past().GetDMRemoved(TDairyState::dsDry, 202012, 0), 6.5f);
    EXPECT_NEAR(intake().GetPctSuppSummer(all, all, false, 2020), 40.0f, 1e-4);
    // With February included the 5.2 kg of maize are set against three months of 6.5 kg, about
    // 26.7 percent.
    EXPECT_NEAR(intake().GetPctSuppSummer(all, all, all, 2020), 100.0f * 5.2f / 19.5f, 1e-4);
}

// The amounts move with their third, and the month they came from is left empty, so this is a
// shift and not a copy.
TEST_F(DairyIntakeTest, MovingYearsShiftsEveryItemAndTheEnteredQuality) {
    TDairyFeed& fed = line(*meal);
    fed.Lact().SetDMRemoved(July, 2, 3.0f);
    intake().PastQualActual().SetDailyByMonth(July, 2, 11.5f);
    intake().Pasture().Dry().SetDMRemoved(July, 2, 9.0f);
    intake().MoveYear(1);
    EXPECT_FLOAT_EQ(fed.Lact().GetDMRemoved(202107, 2), 3.0f);
    EXPECT_EQ(fed.Lact().GetDMRemoved(July, 2), 0.0f);
    EXPECT_FLOAT_EQ(intake().GetPastQual(202107, 2), 11.5f);
    EXPECT_FLOAT_EQ(intake().Pasture().Dry().GetDMRemoved(202107, 2), 9.0f);
}

// Asking for a group builds all groups and marks them intact. A change, and equally the undoing of
// one, must clear that mark, or the next reader would get groups that no longer fit the lines.
TEST_F(DairyIntakeTest, AnUndoneChangeLeavesTheGroupsStale) {
    line(*meal);
    intake().Supp();
    EXPECT_TRUE(intake().GroupsIntact());
    intake().SetHasDefaults(true);
    EXPECT_FALSE(intake().GroupsIntact());
    intake().Supp();
    intake().Undo(0);
    EXPECT_FALSE(intake().GroupsIntact());
}

// Stored forms ----------------------------------------------------------------------------------

class DairyIntakeFormsTest : public DairyIntakeTest {
protected:
    DairyIntakeFormsTest() {
        intake().SetCalvingMonth(9);
        intake().SetHasDefaults(true);
        intake().PastQualActual().SetDailyByMonth(July, 3, 11.2f);
        TDairyFeed& fed = line(*meal);
        fed.Lact().SetDMRemoved(July, 1, 2.5f);
        fed.Dry().SetDMRemoved(202008, 0, 1.0f);
        fed.SetIntakeView(TIntakeView::ivME);
        line(*silage).Lact().SetDMRemoved(June, 2, 4.0f);
    }
    // The copy belongs to a new mob in the same enterprise, so its lines can find the same feeds
    // as the original.
    TDairyIntake& another() {
        return static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy))
            .Intake();
    }
    void expectSameDiet(TDairyIntake& copy) {
        EXPECT_EQ(copy.CalvingMonth(), 9);
        EXPECT_TRUE(copy.HasDefaults());
        EXPECT_FLOAT_EQ(copy.GetPastQual(July, 3), 11.2f);
        ASSERT_EQ(copy.Feeds().Count(), 2);
        TDairyFeed& fed = *copy.Feeds().GetFeed(0);
        EXPECT_EQ(fed.Feed(), meal);
        EXPECT_EQ(fed.IntakeView(), TIntakeView::ivME);
        EXPECT_FLOAT_EQ(fed.Lact().GetDMRemoved(July, 1), 2.5f);
        // The amount was set for the whole of August, so each third, here the last, has to hold
        // it.
        EXPECT_FLOAT_EQ(fed.Dry().GetDMRemoved(202008, 3), 1.0f);
        EXPECT_FLOAT_EQ(copy.Feeds().GetFeed(1)->Lact().GetDMRemoved(June, 2), 4.0f);
        // Pasture was filled by the calving month, so it is compared with the source diet instead
        // of with fixed numbers.
        for (std::int32_t code : {June, 202009, 202012})
            for (TDairyState state : {TDairyState::dsDry, TDairyState::dsLact})
                EXPECT_FLOAT_EQ(copy.Past().GetDMRemoved(state, code, 1),
                                intake().Past().GetDMRemoved(state, code, 1))
                    << code;
    }
};

TEST_F(DairyIntakeFormsTest, TheTaggedFormRoundTripsAndRefreshesTheOldCopies) {
    MemoryStream s;
    intake().WriteStream2(s);
    // Writing has already refreshed the old copies as a side effect; the two checks below depend
    // on coming after it.
    TDairyFeed& fed = *intake().Feeds().GetFeed(0);
    EXPECT_FLOAT_EQ(fed.DMLactOld().GetByCode1(July, 1), 2.5f);
    EXPECT_FLOAT_EQ(fed.DMDryOld().GetByCode1(202008, 2), 1.0f);
    s.Seek(0);
    TDairyIntake& copy = another();
    copy.ReadStream2(s);
    EXPECT_EQ(s.Remaining(), 0u);
    expectSameDiet(copy);
    MemoryStream again;
    copy.WriteStream2(again);
    // Writing the copy gives the same bytes, so a field that is lost or altered on the way would
    // show even if expectSameDiet does not look at it.
    EXPECT_EQ(again.Bytes(), s.Bytes());
}

// The old copies are refreshed only as a line is written, for every third of the run, so they
// are stale from an edit or a change of run to the next write; the stated size is the size of
// what the write then holds, for the farm, the mob and a line, and asking it leaves the copies
// as they were.
TEST_F(DairyIntakeFormsTest, TheStatedSizeForeseesTheRefreshOfTheOldCopies) {
    TDairyFeed& fed = *intake().Feeds().GetFeed(0);
    EXPECT_EQ(fed.DMLactOld().ValidCount(), 0);
    (void)m_farm.Size();
    EXPECT_EQ(fed.DMLactOld().ValidCount(), 0);
    // Each object written, with a line whose copies its write refreshes.
    const struct {
        const char* name;
        TUndoObject* object;
        TDairyFeed* line;
    } cases[] = {{"farm", &m_farm, &fed},
                 {"mob", m_mob, &fed},
                 {"pasture", &intake().Pasture(), &intake().Pasture()},
                 {"line", &fed, &fed}};
    std::int32_t months = 12;
    for (const auto& c : cases) {
        // The run grows from 12 to 21 months in steps of 3, so the copies left by the previous
        // case are stale again each time.
        setRun(June, months);
        c.line->Lact().SetDMRemoved(202009, 1, 1.0f);
        // The size has to be asked before the write. Afterwards the copies are fresh, and the
        // check would no longer test what Size foresees.
        const std::size_t stated = c.object->Size();
        MemoryStream s;
        c.object->WriteStream2(s);
        EXPECT_EQ(stated, s.Size()) << c.name << ", a run of " << months << " months";
        // Three values a month: 36 for the run of 12 months, 63 for that of 21.
        EXPECT_EQ(c.line->DMLactOld().ValidCount(), 3 * months) << c.name;
        months += 3;
    }
    EXPECT_FLOAT_EQ(fed.DMLactOld().GetByCode1(July, 1), 2.5f);
}

TEST_F(DairyIntakeFormsTest, ACutStreamOfEitherFormGivesTheFileError) {
    MemoryStream tagged;
    intake().WriteStream2(tagged);
    MemoryStream legacy;
    intake().WriteStream(legacy);
    for (const MemoryStream* whole : {&tagged, &legacy}) {
        // Cuts every 7 bytes, starting with an empty stream; at least two bytes are left off, so
        // each read has to run out. It must end in a FileError and in no other exception.
        for (std::size_t cut = 0; cut + 1 < whole->Size(); cut += 7) {
            MemoryStream s(std::vector<std::uint8_t>(
                whole->Bytes().begin(), whole->Bytes().begin() + static_cast<std::ptrdiff_t>(cut)));
            TDairyIntake copy(m_mob);
            if (whole == &tagged)
                EXPECT_THROW(copy.ReadStream2(s), FileError) << cut;
            else
                EXPECT_THROW(copy.ReadStream(s), FileError) << cut;
        }
    }
}

TEST_F(DairyIntakeFormsTest, TheJSONFormRoundTrips) {
    const std::string json = intake().ToJSON();
    const nlohmann::json parsed = nlohmann::json::parse(json);
    EXPECT_TRUE(parsed.contains("pasture"));
    EXPECT_TRUE(parsed.contains("pastQualActual"));
    TDairyIntake& copy = another();
    MemoryStream s(json);
    copy.ReadJSON(s);
    expectSameDiet(copy);
    // The copy writes the same text again, so the order and the form of the values are kept as
    // well.
    EXPECT_EQ(copy.ToJSON(), json);
}

TEST_F(DairyIntakeFormsTest, TheXMLFormHoldsTheLinesAndItems) {
    const std::string xml = intake().ToXML("Intake");
    // The tags are searched without their closing bracket, so attributes may follow the name.
    for (const char* tag : {"<pasture", "<feeds", "<dMDryOld", "<lact", "<calvingMonth"})
        EXPECT_NE(xml.find(tag), std::string::npos) << tag;
}

// This form carries a line's amounts as its two old copies, without the items, so the amounts must
// survive being rebuilt from them.
TEST_F(DairyIntakeFormsTest, TheFixedOrderFormRoundTripsThroughTheOldCopies) {
    MemoryStream s;
    intake().WriteStream(s);
    s.Seek(0);
    TDairyIntake& copy = another();
    {
        // The reader takes the file version from this scope, which therefore has to be open during
        // the read; it ends before the copy is used.
        ReadingFileScope scope;
        scope.SetVersion(CurrentFileVersion);
        copy.ReadStream(s);
    }
    EXPECT_EQ(s.Remaining(), 0u);
    expectSameDiet(copy);
    MemoryStream again;
    copy.WriteStream(again);
    EXPECT_EQ(again.Bytes(), s.Bytes());
}

TEST_F(DairyIntakeFormsTest, LinesReadWithoutTheirItemsAreRebuiltFromTheOldCopies) {
    // A line as a writer without items left it: the old copies only.
    for (int i = 0; i < intake().Feeds().Count(); ++i)
        intake().Feeds().GetFeed(i)->RefreshOldCopies();
    // The items are removed from the text only after the old copies have been refreshed above;
    // otherwise no amounts would be left to rebuild from.
    nlohmann::json json = nlohmann::json::parse(intake().ToJSON());
    for (auto& fed : json["feeds"]) {
        fed.erase("dry");
        fed.erase("lact");
    }
    TDairyIntake& copy = another();
    MemoryStream s(json.dump());
    copy.ReadJSON(s);
    ASSERT_EQ(copy.Feeds().Count(), 2);
    TDairyFeed& fed = *copy.Feeds().GetFeed(0);
    // The item is still empty after the read and yet answers 2.5 below, so the amount comes from
    // the old copies.
    EXPECT_TRUE(fed.Lact().Empty());
    EXPECT_FLOAT_EQ(fed.Lact().GetDMRemoved(July, 1), 2.5f);
    EXPECT_FLOAT_EQ(fed.Dry().GetDMRemoved(202008, 0), 1.0f);
}

// Files hold a milk line's litres; every form, and the old copies that rebuild a line read
// without its items, read them back as litres.
TEST_F(DairyIntakeFormsTest, AMilkLineKeepsItsLitresInEveryForm) {
    m_farm.Feeds().EnsureCalfFeeds();
    TFeed& milk = *m_farm.Feeds().FindByName("Colostrum/Milk");
    // 4 litres at 0.125 kg are 0.5 kg of dry matter. If a form took the stored 4 for kilograms,
    // the copy would answer 32 litres.
    line(milk).Dry().SetIntakeByView(July, 2, TIntakeView::ivUnits, 4.0f);
    TDairyFeed& fed = *intake().Feeds().GetFeedByType(&milk);
    fed.RefreshOldCopies();
    EXPECT_FLOAT_EQ(fed.DMDryOld().GetByCode1(July, 2), 4.0f);
    // The ASSERT returns only from this lambda, so the forms that follow are still tested after a
    // failure.
    const auto expectFourLitres = [&](TDairyIntake& copy) {
        TDairyFeed* read = copy.Feeds().GetFeedByType(&milk);
        ASSERT_NE(read, nullptr);
        EXPECT_FLOAT_EQ(read->Dry().GetUNRemoved(July, 2), 4.0f);
        EXPECT_FLOAT_EQ(read->Dry().GetDMRemoved(July, 2), 0.5f);
    };
    {
        SCOPED_TRACE("JSON");
        nlohmann::json json = nlohmann::json::parse(intake().ToJSON());
        TDairyIntake& copy = another();
        MemoryStream s(json.dump());
        copy.ReadJSON(s);
        expectFourLitres(copy);
    }
    {
        SCOPED_TRACE("old copies");
        nlohmann::json json = nlohmann::json::parse(intake().ToJSON());
        // The loop variable hides the fixture's line() inside the loop.
        for (auto& line : json["feeds"]) {
            line.erase("dry");
            line.erase("lact");
        }
        TDairyIntake& copy = another();
        MemoryStream s(json.dump());
        copy.ReadJSON(s);
        expectFourLitres(copy);
    }
    {
        SCOPED_TRACE("fixed order");
        MemoryStream s;
        intake().WriteStream(s);
        s.Seek(0);
        TDairyIntake& copy = another();
        ReadingFileScope scope;
        scope.SetVersion(CurrentFileVersion);
        copy.ReadStream(s);
        expectFourLitres(copy);
    }
}

// While the enterprise is importing, a line that is read keeps no feed, and ResolveFeedsEtc passes
// it over. Only after the flag is cleared does the next resolve connect the lines to their feeds.
TEST_F(DairyIntakeFormsTest, AnImportingEnterpriseLeavesTheFeedsForTheirResolve) {
    MemoryStream s;
    intake().WriteStream(s);
    s.Seek(0);
    TDairyIntake& copy = another();
    // The flag is set before the read, as the read would otherwise connect the feeds at once.
    m_enterprise->SetImporting(true);
    {
        ReadingFileScope scope;
        scope.SetVersion(CurrentFileVersion);
        copy.ReadStream(s);
    }
    ASSERT_EQ(copy.Feeds().Count(), 2);
    EXPECT_EQ(copy.Feeds().GetFeed(0)->Feed(), nullptr);
    m_farm.Plan()->ResolveFeedsEtc();
    EXPECT_EQ(copy.Feeds().GetFeed(0)->Feed(), nullptr);
    m_enterprise->SetImporting(false);
    m_farm.Plan()->ResolveFeedsEtc();
    EXPECT_EQ(copy.Feeds().GetFeed(0)->Feed(), meal);
    EXPECT_EQ(copy.Feeds().GetFeed(1)->Feed(), silage);
}

// The record is written by hand in the order in which ReadStream takes it, so both must change
// together. The 4 comes back as the calving month and the 2 as the start age.
TEST_F(DairyIntakeTest, AnIntakeOlderThan6352CountsAsEdited) {
    for (std::int16_t v : {6351, 6352}) {
        SCOPED_TRACE(v);
        MemoryStream s;
        TMonthlySingle(nullptr).WriteStream(s);  // the pasture line's two old copies
        TMonthlySingle(nullptr).WriteStream(s);
        s.WriteUInt8(0);
        s.WriteInt32(0);
        s.WriteInt32(0);  // no supplement lines
        s.WriteUInt8(1);
        s.WriteInt32(4);
        s.WriteInt32(2);
        // The edited flag is in the file from version 6352 on. An older file has no such byte and
        // counts as edited, so that a later calving month does not overwrite its amounts.
        if (v >= 6352) s.WriteUInt8(0);
        s.Seek(0);
        TDairy& mob = static_cast<TDairy&>(*m_enterprise->Mobs().AddSpeciesItem(TSpecies::spDairy));
        ReadingFileScope scope;
        scope.SetVersion(v);
        mob.Intake().ReadStream(s);
        // Nothing may be left over: a reader that expected the extra byte in the wrong version
        // would stop short or run out.
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(mob.Intake().HasBeenEdited(), v < 6352);
        EXPECT_EQ(mob.Intake().CalvingMonth(), 4);
        EXPECT_EQ(mob.Intake().StartAge(), 2);
        // The pasture line's empty old copies make an empty pasture diet.
        EXPECT_EQ(mob.Intake().Past().GetDMRemoved(TDairyState::dsLact, July, 0), 0.0f);
    }
}

}  // namespace
}  // namespace verdane::test
