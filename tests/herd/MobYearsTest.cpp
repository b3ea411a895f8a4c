/*
 * Checks what happens to a dairy mob when its farm's months are moved, cut, extended, copied or
 * wrapped round. The fixture names the enterprise and the mob, and the tests write values at month
 * codes such as 202007, call one operation of the mob or of its list, and read the values back at
 * the old and the new codes. Month series, names, events and calving records are checked side by
 * side because they are stored apart and must stay in step. The extension tests build on a second
 * fixture that lengthens the run first, and several tests take their source mob from a second farm
 * under the same root.
 */
#include "Common/DatedValues.h"
#include "Common/MonthCodeSeries.h"
#include "Common/UndoDaily.h"
#include "MobTestSupport.h"
#include "dairy/DairyIntake.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "herd/CalvingIn.h"
#include "herd/CalvingOut.h"
#include "herd/DairyMating.h"
#include "herd/EventSet.h"
#include "herd/MatingHistory.h"
#include "herd/Mob.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/Purchase.h"
#include "herd/Relocate.h"
#include "herd/Sale.h"
#include "land/WedgeMob.h"
#include "stock/MobClass.h"
#include "stock/SexObject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Gives the fixture's mob the sex, enterprise name and first name that the tests rely on. The name
// "Cows" is set at 202006, the first run month, so it is in force until a test sets a later one.
// The enterprise name "Dairy" and the name "Cows" also decide matches in the default template
// test.
class MobYearsTest : public MobFixture {
protected:
    MobYearsTest() {
        m_enterprise->SetName("Dairy");
        m_mob->MobClass().Sex().SetSex(TSexType::sxDairyHeifer);
        m_mob->Names().SetByCode(202006, "Cows");
    }

    // The event is created in the mob's list first and dated afterwards. The returned reference is
    // to the event in that list, so a test can keep its address and later ask the list whether it
    // is still there.
    TMobEvent& add(TMobEventType kind, double when) {
        TMobEvent& event = *events().AddEventByType(kind);
        event.SetEventDate(when);
        return event;
    }
    // Walks the events in list order and gives back pointers to those in the list, not copies.
    std::vector<TMobEvent*> ofKind(TMobEventType kind) {
        std::vector<TMobEvent*> found;
        for (int i = 0; i < events().Count(); ++i)
            if (events().GetEvent(i)->EventType() == kind) found.push_back(events().GetEvent(i));
        return found;
    }
    // Calving records and wedge numbers are addressed by whole days, so the encoded date is cut to
    // an integer here. Event dates stay doubles and are compared through date() instead.
    static std::int32_t day(int year, int month, int d) {
        return static_cast<std::int32_t>(EncodeDate(year, month, d));
    }
    // A second farm of the root with the same twelve-month run, one enterprise and one mob.
    TFarm& otherFarm() {
        // Every call adds a further farm to the root, so a test that calls this in a loop starts
        // each round with a farm that holds none of the earlier mobs.
        TFarm& farm = *m_root.AddFarm();
        // Run and display range get the same months, 202006 to 202105.
        for (TMonthRange* range : {farm.FarmCal()->Run(), farm.FarmCal()->Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12);
        }
        return farm;
    }
    // The mob is created by species and cast to the dairy type, which holds because the species
    // passed is spDairy. Its name is set at 202006 whatever the run of its farm.
    static TDairy& addMob(TEnterprise& enterprise, TSexType sex, std::int32_t startAge,
                          bool mixedAge, const std::string& name) {
        auto& mob = static_cast<TDairy&>(*enterprise.Mobs().AddSpeciesItem(TSpecies::spDairy));
        mob.MobClass().Sex().SetSex(sex);
        mob.SetStartAge(startAge);
        mob.SetMixedAge(mixedAge);
        mob.Names().SetByCode(202006, name);
        return mob;
    }
    static TEnterprise& addEnterprise(TFarm& farm, const std::string& name) {
        auto& enterprise = *static_cast<TEnterprise*>(farm.Plan()->Enterprises().AddItem());
        enterprise.SetName(name);
        return enterprise;
    }
    // Tells whether the mob's periods are filled by TFarmData::HerdRun. target() gives null when
    // the handler is empty or holds something other than a plain function pointer, such as a
    // lambda, so a handler installed by a test makes this false.
    bool fillsByHerdRun() const {
        const auto& handler = m_mob->MobPeriods().OnFill();
        const auto* target = handler.target<void (*)(TPeriodList&)>();
        return target && *target == &TFarmData::HerdRun;
    }
};

// Puts one value in every kind of store the mob has here, moves the list by a year, and expects
// each value at the same month a year later and nothing at the old month.
TEST_F(MobYearsTest, MovingAYearShiftsEverySeriesDateAndRecordOfEveryMob) {
    TDairy& other = addMob(*m_enterprise, TSexType::sxDairyHeifer, 12, false, "Heifers");
    m_mob->Bwg().SetByCode(202007, 0.5f);
    m_mob->BCSG().SetByCode(202008, 0.02f);
    m_mob->Names().SetByCode(202101, "Old Cows");
    m_mob->FixedStartLwt1().SetByCode(202009, true);
    TMobEvent& sale = add(TMobEventType::etSale, date(2020, 8, 15));
    // Copied as a number before the move, because the same event object carries a different one
    // afterwards.
    const std::int32_t saleUID = sale.UID();
    m_mob->CalvingOut().GetByYear(2020).Records().FindOrCreateByDaySex(day(2020, 8, 1), true);
    m_mob->CalvingIn().FindOrCreateByDay(day(2020, 9, 1));
    m_mob->Intake().Past().SetDMRemoved(TDairyState::dsLact, 202011, 0, 12.0f);
    m_mob->TargetMSTAD().SetDailyByMonth(202010, 0, 1.5f);
    m_mob->TargetMSOAD().SetDailyByMonth(202012, 0, 1.1f);
    m_mob->Wedge().Milkers().Number().SetByDate(day(2020, 10, 5), 40.0f);
    other.Bwg().SetByCode(202103, 0.7f);

    // The call is on the list, not on the mob, so the second mob's gain must move as well.
    m_enterprise->Mobs().MoveYear(1);

    // Fetched by position, because the year it is filed under has changed from 2020 to 2021 by
    // now.
    TCalvingYear& calvings = *m_mob->CalvingOut().GetYear(0);
    const struct {
        const char* what;
        double before;
        double after;
        double expected;
    } cases[] = {
        {"gain", m_mob->GetBwg(202007), m_mob->GetBwg(202107), 0.5},
        {"condition gain", m_mob->GetBCSG(202008), m_mob->GetBCSG(202108), 0.02},
        {"anchor", m_mob->FixedStartLwt1().GetByCode(202009) ? 1.0 : 0.0,
         m_mob->FixedStartLwt1().GetByCode(202109) ? 1.0 : 0.0, 1},
        {"pasture intake", m_mob->Intake().Past().GetDMRemoved(TDairyState::dsLact, 202011, 0),
         m_mob->Intake().Past().GetDMRemoved(TDairyState::dsLact, 202111, 0), 12},
        {"twice-a-day target", m_mob->TargetMSTAD().GetDailyByMonth(202010, 0),
         m_mob->TargetMSTAD().GetDailyByMonth(202110, 0), 1.5},
        {"once-a-day target", m_mob->TargetMSOAD().GetDailyByMonth(202012, 0),
         m_mob->TargetMSOAD().GetDailyByMonth(202112, 0), 1.1},
        {"wedge number", m_mob->Wedge().Milkers().GetLocalNumber(day(2020, 10, 5)),
         m_mob->Wedge().Milkers().GetLocalNumber(day(2021, 10, 5)), 40},
        {"the other mob's gain", other.GetBwg(202103), other.GetBwg(202203), 0.7},
    };
    // Both readings are taken after the move: "before" means the old month code, not an earlier
    // moment. The gain set at 202007 must read 0 there and 0.5 at 202107. The comparison is in
    // single precision, since values such as 0.02 differ between float and double.
    for (const auto& c : cases) {
        EXPECT_EQ(c.before, 0) << c.what;
        EXPECT_FLOAT_EQ(static_cast<float>(c.after), static_cast<float>(c.expected)) << c.what;
    }
    // "Cows" moves from 202006 to 202106, so no name is in force in 202105. "Old Cows" moves from
    // 202101 to 202201, which leaves "Cows" in force in 202112.
    EXPECT_EQ(m_mob->Names().GetMostRecent(202105), "");
    EXPECT_EQ(m_mob->Names().GetMostRecent(202112), "Cows");
    EXPECT_EQ(m_mob->Names().GetMostRecent(202201), "Old Cows");
    EXPECT_EQ(sale.EventDate(), date(2021, 8, 15));
    EXPECT_NE(sale.UID(), saleUID);
    EXPECT_EQ(calvings.Year(), 2021);
    ASSERT_EQ(calvings.Records().Count(), 1);
    EXPECT_EQ(calvings.Records().GetRecord(0)->DateInt(), day(2021, 8, 1));
    ASSERT_EQ(m_mob->CalvingIn().Count(), 1);
    EXPECT_EQ(m_mob->CalvingIn().GetRecord(0)->DateInt(), day(2021, 9, 1));
}

// Cuts everything before 202101. Values are placed on both sides of the cut, and two relocates on
// the very day of the new start, to show which stores the mob clears itself.
TEST_F(MobYearsTest, DroppingTheFirstYearKeepsWhatFollowsTheNewStart) {
    m_mob->Names().SetByCode(202103, "Old Cows");
    m_mob->Bwg().SetByCode(202007, 0.5f);
    m_mob->Bwg().SetByCode(202102, 0.3f);
    m_mob->FixedStartLwt1().SetByCode(202009, true);
    TMobEvent& sale = add(TMobEventType::etSale, date(2020, 8, 15));
    // The two relocates share their date and differ in direction alone, so the direction must
    // decide which of them is removed.
    auto& bringBack = static_cast<TRelocate&>(add(TMobEventType::etRelocate, date(2021, 1, 1)));
    bringBack.SetDirection(TRelocateDirection::rdBringBack);
    auto& sendOff = static_cast<TRelocate&>(add(TMobEventType::etRelocate, date(2021, 1, 1)));
    sendOff.SetDirection(TRelocateDirection::rdSendOff);
    m_mob->CalvingOut().GetByYear(2020).Records().FindOrCreateByDaySex(day(2020, 8, 1), true);
    m_mob->CalvingOut().GetByYear(2021).Records().FindOrCreateByDaySex(day(2021, 2, 1), true);
    m_mob->CalvingIn().FindOrCreateByDay(day(2020, 9, 1));
    m_mob->CalvingIn().FindOrCreateByDay(day(2021, 3, 1));

    // The drop runs in three steps that share the DroppingFirstYear flag. The flag is up once the
    // first step is done and must be down again after the third, or the mob would still count as
    // being cut.
    m_mob->DropBefore1(202101);
    EXPECT_TRUE(m_mob->DroppingFirstYear());
    m_mob->DropBefore2(202101);
    m_mob->DropBefore3(202101);
    EXPECT_FALSE(m_mob->DroppingFirstYear());

    // A dropped month reads as zero rather than failing, while 202102, after the cut, keeps its
    // value at its own code: dropping removes months and does not renumber them.
    EXPECT_EQ(m_mob->GetBwg(202007), 0.0f);
    EXPECT_FLOAT_EQ(m_mob->GetBwg(202102), 0.3f);
    EXPECT_FALSE(m_mob->FixedStartLwt1().GetByCode(202009));
    // The name in force at the new start survives as its name.
    EXPECT_EQ(m_mob->Names().GetByCode(202101), "Cows");
    EXPECT_EQ(m_mob->Names().GetByCode(202103), "Old Cows");
    // Only the bring-backs of the new first day go: the farm's drop moves the rest.
    EXPECT_EQ(events().IndexOf(&bringBack), -1);
    EXPECT_GE(events().IndexOf(&sendOff), 0);
    // The sale of August 2020 lies before the cut and is still in the list after the three steps.
    EXPECT_GE(events().IndexOf(&sale), 0);
    // The calving of 1 August 2020 is gone, and the one of 1 February 2021 stays under its own
    // year.
    EXPECT_EQ(m_mob->CalvingOut().GetByYear(2020).Records().Count(), 0);
    EXPECT_EQ(m_mob->CalvingOut().GetByYear(2021).Records().Count(), 1);
    ASSERT_EQ(m_mob->CalvingIn().Count(), 1);
    EXPECT_EQ(m_mob->CalvingIn().GetRecord(0)->DateInt(), day(2021, 3, 1));
}

// The month passed is the last one kept. Values, events and calvings after December 2020 go, but a
// name set for a later month stays.
TEST_F(MobYearsTest, DroppingTheLastMonthsKeepsTheNames) {
    m_mob->Names().SetByCode(202103, "Old Cows");
    m_mob->Bwg().SetByCode(202012, 0.5f);
    m_mob->Bwg().SetByCode(202101, 0.3f);
    m_mob->FixedStartLwt1().SetByCode(202102, true);
    // These two sales stand on either side of the boundary: 31 December 2020 is the last day kept
    // and 1 January 2021 the first day dropped.
    TMobEvent& kept = add(TMobEventType::etSale, date(2020, 12, 31));
    TMobEvent& dropped = add(TMobEventType::etSale, date(2021, 1, 1));
    m_mob->CalvingOut().GetByYear(2021).Records().FindOrCreateByDaySex(day(2021, 2, 1), true);
    m_mob->CalvingIn().FindOrCreateByDay(day(2021, 3, 1));

    m_mob->DropAfter2(202012);

    EXPECT_FLOAT_EQ(m_mob->GetBwg(202012), 0.5f);
    EXPECT_EQ(m_mob->GetBwg(202101), 0.0f);
    EXPECT_FALSE(m_mob->FixedStartLwt1().GetByCode(202102));
    EXPECT_EQ(m_mob->Names().GetByCode(202103), "Old Cows");
    EXPECT_GE(events().IndexOf(&kept), 0);
    EXPECT_EQ(events().IndexOf(&dropped), -1);
    EXPECT_EQ(m_mob->CalvingOut().GetByYear(2021).Records().Count(), 0);
    EXPECT_EQ(m_mob->CalvingIn().Count(), 0);
}

// Shared by the tests of Extend. The mob may be given another mob, itself or null as its template.
class MobExtendTest : public MobYearsTest {
protected:
    // Template months June 2020 to May 2021; the run grows to 24 months.
    void extendByAYear(TMob* source) {
        // The run is lengthened before Extend is called, so the twelve new months, 202106 to
        // 202205, already belong to it when they are filled.
        setRun(202006, 24);
        m_mob->SetExtendTemplate(source);
        m_mob->Extend(12);
    }
};

// A null template is allowed: the new months stay empty, the sale is not repeated, and the periods
// are still filled by the herd run afterwards.
TEST_F(MobExtendTest, WithoutATemplateNothingChanges) {
    m_mob->Bwg().SetByCode(202007, 0.5f);
    add(TMobEventType::etSale, date(2020, 8, 15));
    extendByAYear(nullptr);
    EXPECT_EQ(m_mob->GetBwg(202107), 0.0f);
    EXPECT_EQ(events().Count(), 1);
    EXPECT_TRUE(fillsByHerdRun());
}

// Fills a mob of another farm and expects its values twelve months later in this mob: 202007 gives
// 202107, and 202010 gives 202110. Values that belong to part of a month must keep their index.
TEST_F(MobExtendTest, NewMonthsTakeTheTemplatesMonthAYearEarlier) {
    TFarm& farm = otherFarm();
    TEnterprise& enterprise = addEnterprise(farm, "Dairy");
    TDairy& source = addMob(enterprise, TSexType::sxDairyHeifer, 0, false, "Cows");
    auto& meal = *static_cast<TFeed*>(farm.Feeds().AddItem());
    meal.SetName("Meal");
    meal.SetFeedClass(TFeedClass::fcBought);
    source.Bwg().SetByCode(202007, 0.5f);
    source.Bwg().SetByCode1(202008, 2, 0.25f);
    source.Intake().Past().SetDMRemoved(TDairyState::dsLact, 202009, 0, 11.0f);
    source.Intake().Past().SetDMRemoved(TDairyState::dsDry, 202009, 3, 7.0f);
    TDairyFeed& sourceLine = *source.Intake().Feeds().FindOrCreateByType(&meal);
    sourceLine.Lact().SetDMRemoved(202010, 1, 2.0f);
    sourceLine.Dry().SetDMRemoved(202010, 0, 1.0f);
    TMobEvent& sale = *source.Events().AddEventByType(TMobEventType::etSale);
    sale.SetEventDate(date(2020, 8, 15));
    // Counted beforehand because the fixture's farm may hold feeds already; what matters is that
    // exactly one is added.
    const int feedsBefore = m_farm.Feeds().Count();

    extendByAYear(&source);

    EXPECT_FLOAT_EQ(m_mob->GetBwg(202107), 0.5f);
    EXPECT_FLOAT_EQ(m_mob->GetBwg1(202108, 2), 0.25f);
    // Index 2 of the month was set in the template, so index 1 must stay zero: the copy works part
    // by part and does not spread a value over the month.
    EXPECT_EQ(m_mob->GetBwg1(202108, 1), 0.0f);
    EXPECT_FLOAT_EQ(m_mob->Intake().Past().GetDMRemoved(TDairyState::dsLact, 202109, 0), 11.0f);
    EXPECT_FLOAT_EQ(m_mob->Intake().Past().GetDMRemoved(TDairyState::dsDry, 202109, 3), 7.0f);
    // The feed is matched in this farm's database, made there when missing.
    ASSERT_EQ(m_farm.Feeds().Count(), feedsBefore + 1);
    TFeed* matched = m_farm.Feeds().FindByNameAndClass("Meal", TFeedClass::fcBought);
    ASSERT_NE(matched, nullptr);
    // The line is looked up by this farm's own feed. The template's feed object belongs to the
    // other farm.
    TDairyFeed* line = m_mob->Intake().Feeds().GetFeedByType(matched);
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->Lact().GetDMRemoved(202110, 1), 2.0f);
    EXPECT_FLOAT_EQ(line->Dry().GetDMRemoved(202110, 0), 1.0f);
    EXPECT_EQ(line->Lact().GetDMRemoved(202110, 2), 0.0f);
    // The events extend too.
    const std::vector<TMobEvent*> sales = ofKind(TMobEventType::etSale);
    // This test adds its one sale to the template, dated 15 August 2020, so the sale found here is
    // the copy made a year later.
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0]->EventDate(), date(2021, 8, 15));
    // The lines above add no relocate to either mob, yet one is expected in this mob once it has
    // been extended.
    EXPECT_EQ(ofKind(TMobEventType::etRelocate).size(), 1u);
    EXPECT_TRUE(fillsByHerdRun());
}

// The mob is its own template here. The name in force in the last old month, 202105, is compared
// with the one the template has in its first month, 202006. In the first case both are "Cows", so
// the changes of 202010 and 202012 are repeated at 202110 and 202112, with nothing set at 202106.
// In the second, "Heifers" does not meet "Calves", and no name is copied.
TEST_F(MobExtendTest, NamesFollowTheTemplateOnlyWhenTheyMeetAtTheFirstNewMonth) {
    const struct {
        const char* what;
        std::vector<std::pair<std::int32_t, const char*>> names;
        std::vector<std::pair<std::int32_t, const char*>> expected;
    } cases[] = {
        {"the year ends with the name it began with",
         {{202006, "Cows"}, {202010, "Dry Cows"}, {202012, "Cows"}},
         {{202106, ""}, {202110, "Dry Cows"}, {202112, "Cows"}, {202111, ""}}},
        {"the year ends with another name",
         {{202006, "Calves"}, {202103, "Heifers"}},
         {{202106, ""}, {202110, ""}, {202203, ""}}},
    };
    // Names and run length are reset for each case, because the extension before it left a run of
    // 24 months and perhaps copied names.
    for (const auto& c : cases) {
        m_mob->Names().Clear();
        setRun(202006, 12);
        for (const auto& [code, name] : c.names) m_mob->Names().SetByCode(code, name);
        extendByAYear(m_mob);
        for (const auto& [code, name] : c.expected)
            EXPECT_EQ(m_mob->Names().GetByCode(code), name) << c.what << " at " << code;
    }
    // Reads the state left by the second case: with no new names, the last old one stays in force
    // up to the final month.
    EXPECT_EQ(m_mob->Names().GetMostRecent(202205), "Heifers");
}

// Makes the extension throw halfway and checks that the handler for filling the mob's periods is
// put back all the same.
TEST_F(MobExtendTest, AFailedExtensionStillGivesTheHerdRunBack) {
    // The copy of a feed line reads the feed's stock on hand, whose periods fail to fill.
    auto& meal = *static_cast<TFeed*>(m_farm.Feeds().AddItem());
    meal.SetName("Meal");
    meal.SetFeedClass(TFeedClass::fcBought);
    TDairyFeed& line = *m_mob->Intake().Feeds().FindOrCreateByType(&meal);
    TSupplement& stock = *m_farm.Plan()->Supps().FindOrCreateByFeed(meal);
    // The amount is in 202006, the template month of the first new month, so the failing copy is
    // reached straight away.
    line.Lact().SetDMRemoved(202006, 1, 2.0f);
    stock.Periods().SetOnFill([](TPeriodList&) { throw std::runtime_error("no stock periods"); });
    m_mob->Bwg().SetByCode(202006, 0.5f);
    // A do-nothing handler replaces the herd run first. Without it the check after the throw could
    // pass merely because the handler had never changed.
    m_mob->MobPeriods().SetOnFill([](TPeriodList&) {});
    EXPECT_THROW(extendByAYear(m_mob), std::runtime_error);
    EXPECT_TRUE(fillsByHerdRun());
    // It failed inside the first new month, after that month's gain was copied.
    EXPECT_FLOAT_EQ(m_mob->GetBwg(202106), 0.5f);
}

// Gains and names go over by month code, while anchors go over by position in the run. The two
// farms start their runs a year apart to make the difference visible.
TEST_F(MobYearsTest, CopyingByMonthTakesGainsNamesAndAnchors) {
    TFarm& farm = otherFarm();
    farm.FarmCal()->Run()->SetStart1Code(201906);
    TDairy& source =
        addMob(addEnterprise(farm, "Dairy"), TSexType::sxDairyHeifer, 0, false, "Heifers");
    source.Bwg().SetByCode(202007, 0.4f);
    source.FixedStartLwt1().SetByCode(201908, true);
    // The source has no gain in this month, so the copy must overwrite 0.9 with zero rather than
    // merge the two series.
    m_mob->Bwg().SetByCode(202009, 0.9f);

    m_mob->CopyArraysByMonth(source);

    EXPECT_FLOAT_EQ(m_mob->GetBwg(202007), 0.4f);
    EXPECT_EQ(m_mob->GetBwg(202009), 0.0f);
    EXPECT_EQ(m_mob->Names().GetMostRecent(202101), "Heifers");
    // Anchors are laid out from the other mob's own first run month.
    EXPECT_TRUE(m_mob->FixedStartLwt1().GetByCode(202008));
}

// Runs the choice of a template mob over a table in which each row lets one rule decide against a
// tempting other candidate.
TEST_F(MobYearsTest, DefaultTemplatesAreChosenStageByStage) {
    struct Candidate {
        const char* enterprise;
        TSexType sex;
        std::int32_t startAge;
        bool mixedAge;
        const char* name;
    };
    constexpr TSexType heifer = TSexType::sxDairyHeifer;
    constexpr TSexType bull = TSexType::sxDairyBull;
    // Candidates are created in the order given, which matters where the first match wins. In the
    // enterprise of the same name, a mob starting at 0 prefers age 14 to age 20, as 10 to 14
    // months are inclusive. Elsewhere the bounds are exclusive: 14 and 10 both miss, and the first
    // older mob, the one of 14, is taken.
    const struct {
        const char* what;
        std::int32_t startAge;
        bool mixedAge;
        std::vector<Candidate> candidates;
        int expected;  // index into candidates, -1 for none
    } cases[] = {
        {"the enterprise of the same name first",
         0,
         false,
         {{"Herd", heifer, 12, false, "A"}, {"Dairy", heifer, 24, false, "B"}},
         1},
        {"there 10 to 14 months older, inclusive",
         0,
         false,
         {{"Dairy", heifer, 20, false, "A"}, {"Dairy", heifer, 14, false, "B"}},
         1},
        {"there the youngest older",
         0,
         false,
         {{"Dairy", heifer, 30, false, "A"}, {"Dairy", heifer, 16, false, "B"}},
         1},
        {"there the mixed-age namesake",
         0,
         true,
         {{"Dairy", heifer, 40, false, "A"}, {"Dairy", heifer, 0, true, "Cows"}},
         1},
        {"an enterprise without a match is passed over",
         0,
         false,
         {{"Dairy", bull, 12, false, "A"}, {"Herd", heifer, 12, false, "B"}},
         1},
        {"then the mixed-age namesake",
         0,
         true,
         {{"Herd", heifer, 30, false, "A"}, {"Herd", heifer, 0, true, "Cows"}},
         1},
        {"then more than 10 and less than 14 months older",
         0,
         false,
         {{"Herd", heifer, 24, false, "A"},
          {"Herd", bull, 12, false, "B"},
          {"Herd", heifer, 12, false, "C"}},
         2},
        {"10 and 14 are not, so the first older",
         0,
         false,
         {{"Herd", heifer, 14, false, "A"}, {"Herd", heifer, 10, false, "B"}},
         0},
        {"then the same start age",
         6,
         false,
         {{"Herd", heifer, 3, false, "A"}, {"Herd", heifer, 6, false, "B"}},
         1},
        {"nothing of the sex", 0, false, {{"Herd", bull, 12, false, "A"}}, -1},
    };
    // A new farm for each row keeps the candidates of earlier rows out of the search, which covers
    // the plan passed in.
    for (const auto& c : cases) {
        TFarm& farm = otherFarm();
        std::vector<TMob*> made;
        for (const Candidate& candidate : c.candidates) {
            TEnterpriseList& enterprises = farm.Plan()->Enterprises();
            // Rows that repeat an enterprise name put their mobs into one enterprise instead of
            // making two of the same name.
            TEnterprise* enterprise = enterprises.FindByName(candidate.enterprise);
            if (!enterprise) enterprise = &addEnterprise(farm, candidate.enterprise);
            made.push_back(&addMob(*enterprise, candidate.sex, candidate.startAge,
                                   candidate.mixedAge, candidate.name));
        }
        m_mob->SetStartAge(c.startAge);
        m_mob->SetMixedAge(c.mixedAge);
        // The template starts as the mob itself, so the row without a match shows that the call
        // sets it to null and does not just leave it alone.
        m_mob->SetExtendTemplate(m_mob);
        m_mob->SetDefaultExtendMob(*farm.Plan());
        EXPECT_EQ(m_mob->ExtendTemplate(),
                  c.expected < 0 ? nullptr : made[static_cast<std::size_t>(c.expected)])
            << c.what;
    }
}

// Wrap carries the state at the end of the run into the opening purchase: number, weight,
// condition, their spreads and the matings.
TEST_F(MobYearsTest, WrappingOpensWithTheClosingState) {
    useHerdRun();
    TPurchase& opening = events().Initial();
    opening.SetNumber(20);
    opening.SetLiveWt(300.0f);
    m_mob->Bwg().SetByCode(202006, 0.5f);
    m_mob->MobPeriods().AllUnits().ForceRun(true);
    // The gain set for June has to lift the weight above the opening 300, or the weight check
    // after Wrap would pass without anything being carried over.
    ASSERT_GT(m_mob->FinalWeight(), 300.0f);
    // Set by hand after the forced run, so the closing number that Wrap takes up is a known half.
    m_mob->SetFinalNumber(18.5f);
    TDairyMating& last = *m_mob->FinalMatings().AddMating();
    last.SetEventDate(date(2020, 10, 20));
    last.SetNumMated(18);

    m_mob->Wrap();

    EXPECT_EQ(opening.Number(), 18);  // 18.5 rounds to even
    EXPECT_FLOAT_EQ(opening.LiveWt(), m_mob->FinalWeight());
    EXPECT_FLOAT_EQ(opening.LiveCV(), m_mob->FinalWeightCV());
    EXPECT_FLOAT_EQ(opening.BCS(), m_mob->FinalBCS());
    EXPECT_FLOAT_EQ(opening.BCSCV(), m_mob->FinalBCSCV());
    ASSERT_EQ(opening.Matings().Count(), 1);
    // The end of the run becomes its beginning, so the mating goes back a year, from 20 October
    // 2020 to 20 October 2019.
    EXPECT_EQ(opening.Matings().GetMating(0)->EventDate(), date(2019, 10, 20));
}

// A mob without animals is deleted unless it has a transfer-in or wean-in event, since animals may
// still arrive through those.
TEST_F(MobYearsTest, EmptyMobsGoUnlessTheyTakeTransfersOrWeanings) {
    useHerdRun();
    TMobList& mobs = m_enterprise->Mobs();
    TMob& empty = *m_mob;
    TDairy& stocked = addMob(*m_enterprise, TSexType::sxDairyHeifer, 0, false, "Stocked");
    stocked.Events().Initial().SetNumber(10);
    TDairy& takesTransfers = addMob(*m_enterprise, TSexType::sxDairyHeifer, 0, false, "In");
    takesTransfers.Events()
        .AddEventByType(TMobEventType::etTransferIn)
        ->SetEventDate(date(2020, 9, 1));
    TDairy& weans = addMob(*m_enterprise, TSexType::sxDairyHeifer, 0, false, "Weaned");
    weans.Events().AddEventByType(TMobEventType::etWeanIn)->SetEventDate(date(2020, 9, 1));
    // One empty mob stands first in the list and one last, with the three to keep between them, so
    // deletion is tried at both ends.
    TDairy& alsoEmpty = addMob(*m_enterprise, TSexType::sxDairyHeifer, 0, false, "Empty");

    // After this call the two empty mobs are used by address alone; m_mob must not be read any
    // more in this test.
    mobs.DeleteEmptyMobs();

    EXPECT_EQ(mobs.IndexOf(&empty), -1);
    EXPECT_EQ(mobs.IndexOf(&alsoEmpty), -1);
    ASSERT_EQ(mobs.Count(), 3);
    // The survivors keep their relative order and close up to positions 0 to 2.
    EXPECT_EQ(mobs.GetMob(0), &stocked);
    EXPECT_EQ(mobs.GetMob(1), &takesTransfers);
    EXPECT_EQ(mobs.GetMob(2), &weans);
}

}  // namespace
}  // namespace verdane::test
