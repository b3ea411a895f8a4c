/*
 * Checks the dry-off event: its defaults, how its target state drives rule and source, how legacy
 * bytes are read, and how a mob counts the days to its next dry-off. The tests add events to the
 * fixture's mob and then ask either the event or the mob. Two tests reach further: one compares
 * the mob's kept lists of matings and dry-offs with a walk over its events, and the other takes
 * six kinds of event through tagged, legacy and JSON storage.
 */
#include "herd/NewDryOff.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "EventTestSupport.h"
#include "MobTestSupport.h"
#include "dairy/DairyIntake.h"
#include "farm/General.h"
#include "herd/BCS.h"
#include "herd/DairyMating.h"
#include "herd/Death.h"
#include "herd/MatingHistory.h"
#include "herd/MgtEvent.h"
#include "herd/Purchase.h"
#include "herd/Relocate.h"
#include "herd/Weight.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace verdane::test {
namespace {

class NewDryOffTest : public MobFixture {
protected:
    EmptyLaterBodies m_bodies{{"FMatings"}};
    // Built from m_bodies, so it must stay declared after it: members are initialised in order of
    // declaration.
    LegacyBodiesOverride m_useBodies{m_bodies};

    // The event is added first, then dated, then given its state. Setting the state can also
    // change rule type and source, so a test that wants other values must set them after this
    // call.
    TNewDryOff& addDryOff(double when, TDryOffState state = TDryOffState::dosDry) {
        auto& dryOff =
            static_cast<TNewDryOff&>(*events().AddEventByType(TMobEventType::etNewDryOff));
        dryOff.SetEventDate(when);
        dryOff.SetNewState(state);
        return dryOff;
    }
};

TEST_F(NewDryOffTest, ANewDryOffDriesAllLactatingCowsLowestConditionFirst) {
    TNewDryOff& dryOff = addDryOff(date(2021, 4, 1));
    EXPECT_EQ(dryOff.Source(), TSaleSource::dpsLact);
    EXPECT_EQ(dryOff.RuleType(), TSaleRuleType::rtBelowCS);
    EXPECT_EQ(dryOff.Sell().Verb(), TSaleVerb::svAll);
    EXPECT_FALSE(dryOff.Keep().Active());
    EXPECT_EQ(dryOff.Caption(), "Dry Off 0");
    EXPECT_EQ(dryOff.Description(), "Drying Off");
    EXPECT_EQ(dryOff.SortOrder(), 20);
    EXPECT_TRUE(dryOff.Any());
}

// The steps build on one another. Going to dosTAD sets the source to dpsOAD, and going on to
// dosDry resets the rule type but leaves that source. At the end rtRandom serves as a marker: it
// survives because setting the state already held does nothing.
TEST_F(NewDryOffTest, TheNewStateSetsRuleTypeAndSource) {
    TNewDryOff& dryOff = addDryOff(date(2021, 4, 1));
    dryOff.SetNewState(TDryOffState::dosOAD);
    EXPECT_EQ(dryOff.RuleType(), TSaleRuleType::rtBelowCS);
    EXPECT_EQ(dryOff.Source(), TSaleSource::dpsTAD);
    EXPECT_EQ(dryOff.Caption(), "Reduce 0");
    dryOff.SetNewState(TDryOffState::dosTAD);
    EXPECT_EQ(dryOff.RuleType(), TSaleRuleType::rtAboveCS);
    EXPECT_EQ(dryOff.Source(), TSaleSource::dpsOAD);
    EXPECT_EQ(dryOff.Caption(), "Restore 0");
    dryOff.SetNewState(TDryOffState::dosDry);
    EXPECT_EQ(dryOff.RuleType(), TSaleRuleType::rtBelowCS);
    EXPECT_EQ(dryOff.Source(), TSaleSource::dpsOAD);  // left as it was
    // The same state again changes nothing.
    dryOff.SetRuleType(TSaleRuleType::rtRandom);
    dryOff.SetNewState(TDryOffState::dosDry);
    EXPECT_EQ(dryOff.RuleType(), TSaleRuleType::rtRandom);
}

// Writes the event's legacy bytes by hand and reads them back. Source codes 0, 1 and 7 become
// dpsLact, while 5 and 3 keep a meaning of their own.
TEST_F(NewDryOffTest, LegacySourcesADryOffCannotDrawFromReadAsLactating) {
    const struct {
        std::int16_t v;
        std::uint8_t source;
        TSaleSource read;
        TDryOffState state;
    } rows[] = {
        {6362, 0, TSaleSource::dpsLact, TDryOffState::dosOAD},
        {6362, 7, TSaleSource::dpsLact, TDryOffState::dosOAD},
        {6362, 1, TSaleSource::dpsLact, TDryOffState::dosOAD},
        {6362, 5, TSaleSource::dpsPreg, TDryOffState::dosOAD},
        {6362, 3, TSaleSource::dpsOAD, TDryOffState::dosOAD},
        {6361, 0, TSaleSource::dpsLact, TDryOffState::dosDry},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.v) + " source " + std::to_string(row.source));
        MemoryStream s;
        writeEventHead(s, row.v, date(2021, 4, 1));
        writeDisposalPart(s, row.v, 4, 0, 4, row.source);
        s.WriteUInt8(0);
        // The byte for the new state exists from version 6362 on. The 6361 row leaves it out and
        // must read as dosDry.
        if (row.v >= 6362) s.WriteUInt8(1);
        s.Seek(0);
        auto& dryOff =
            static_cast<TNewDryOff&>(*events().AddEventByType(TMobEventType::etNewDryOff));
        {
            // The version applies while this scope lives, so it has to enclose the read.
            ReadingFileScope scope;
            scope.SetVersion(row.v);
            dryOff.ReadStream(s);
        }
        // Nothing left over shows that the reader took exactly the bytes of that version's layout,
        // with or without the state byte.
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(dryOff.Source(), row.read);
        EXPECT_EQ(dryOff.NewState(), row.state);
    }
}

// Counts to the nearest dry-off with state dosDry on or after the date asked: 19 days from 1 April
// to 20 April, 0 on the day itself, and 19 again from 21 April to 10 May. With none ahead the
// answer is 0 too, so 0 does not tell "today" from "never".
TEST_F(NewDryOffTest, DaysToDryingOffCountToTheNextDryOffToDry) {
    EXPECT_EQ(m_mob->DaysToDryingOff(date(2021, 3, 1)), 0);  // none at all
    addDryOff(date(2021, 5, 1), TDryOffState::dosOAD);
    EXPECT_EQ(m_mob->DaysToDryingOff(date(2021, 3, 1)), 0);  // not to dry
    addDryOff(date(2021, 4, 20));
    addDryOff(date(2021, 5, 10));
    EXPECT_EQ(m_mob->DaysToDryingOff(date(2021, 4, 1)), 19);
    EXPECT_EQ(m_mob->DaysToDryingOff(date(2021, 4, 20)), 0);
    EXPECT_EQ(m_mob->DaysToDryingOff(date(2021, 4, 21)), 19);
    EXPECT_EQ(m_mob->DaysToDryingOff(date(2021, 5, 11)), 0);
    // In a long-term farm a mixed-age mob dries off again a year on.
    m_farm.General().SetLongTerm(true);
    m_mob->SetMixedAge(true);
    // After the last dry-off of 10 May the count goes on to the first one a year later, 20 April
    // 2022, which is 344 days away. Without the mixed-age flag it is 0 again, even in a long-term
    // farm.
    EXPECT_EQ(m_mob->DaysToDryingOff(date(2021, 5, 11)),
              static_cast<std::int32_t>(date(2022, 4, 20) - date(2021, 5, 11)));
    m_mob->SetMixedAge(false);
    EXPECT_EQ(m_mob->DaysToDryingOff(date(2021, 5, 11)), 0);
}

// During a run the mob keeps its lists of matings and dry-offs; what it answers is what walking
// the events answers, after events are added and after kept events change.
TEST_F(NewDryOffTest, TheListsKeptDuringARunAnswerAsTheEventsDo) {
    // Collects what depends on the lists: days to drying off from three dates placed around the
    // dry-offs used below, and the calving month. UpdateIntakes comes first so that the month
    // reflects the matings as they are now.
    const auto answers = [this] {
        std::vector<std::int32_t> out;
        for (const double when : {date(2020, 12, 1), date(2021, 4, 1), date(2021, 4, 25)})
            out.push_back(m_mob->DaysToDryingOff(when));
        m_mob->UpdateIntakes();
        out.push_back(m_mob->Intake().CalvingMonth());
        return out;
    };
    TNewDryOff* dryOff = nullptr;
    TDairyMating* mating = nullptr;
    // The order is fixed: dryOff and mating are null until the second and fifth steps create them,
    // and later steps edit those same events.
    const struct {
        const char* name;
        std::function<void()> edit;
    } steps[] = {
        {"no events", [] {}},
        {"a dry-off to once a day",
         [&] { dryOff = &addDryOff(date(2021, 4, 20), TDryOffState::dosOAD); }},
        {"the dry-off now dries", [&] { dryOff->SetNewState(TDryOffState::dosDry); }},
        {"the dry-off moved", [&] { dryOff->SetEventDate(date(2021, 5, 2)); }},
        {"a mating",
         [&] {
             mating = static_cast<TDairyMating*>(events().AddEvent(TDairyMating::Info));
             mating->SetCalvingDate(date(2020, 8, 10));
         }},
        {"the mating moved", [&] { mating->SetCalvingDate(date(2020, 9, 10)); }},
        {"a carried mating",
         [&] { events().Initial().Matings().AddMating()->SetCalvingDate(date(2020, 10, 1)); }},
        {"a second dry-off", [&] { addDryOff(date(2021, 4, 10)); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.edit();
        // Taken with the lists off, as the reference. The lists are then switched on and asked
        // twice, so that both the first answer and a repeated one must agree with the walk.
        const std::vector<std::int32_t> walked = answers();
        m_mob->KeepEventLists(true);
        EXPECT_EQ(answers(), walked);
        EXPECT_EQ(answers(), walked) << "asked again from the kept lists";
        m_mob->KeepEventLists(false);
    }
    // Kept across edits of the kept events themselves.
    m_mob->KeepEventLists(true);
    // This time the lists stay on while the events change. Moving the dry-off from 2 May to 22
    // April turns the answer for 25 April from 7 into 0.
    const std::vector<std::int32_t> before = answers();
    dryOff->SetEventDate(date(2021, 4, 22));
    mating->SetCalvingDate(date(2020, 11, 3));
    const std::vector<std::int32_t> kept = answers();
    m_mob->KeepEventLists(false);
    // Guards the test itself: if the edits changed no answer, stale lists would pass the next
    // check as well.
    EXPECT_NE(kept, before);
    EXPECT_EQ(kept, answers());
}

// Every kind of this group is created by the event list and round-trips through its three forms.
TEST_F(NewDryOffTest, TheEventListCreatesAndStoresEveryMinorKind) {
    const struct {
        TMobEventType kind;
        const ClassInfo* cls;
    } kinds[] = {
        {TMobEventType::etDeath, &TDeath::Info},   {TMobEventType::etWeight, &TWeight::Info},
        {TMobEventType::etBCS, &TBCS::Info},       {TMobEventType::etRelocate, &TRelocate::Info},
        {TMobEventType::etMgte, &TMgtEvent::Info}, {TMobEventType::etNewDryOff, &TNewDryOff::Info},
    };
    for (const auto& row : kinds) {
        TMobEvent* event = events().AddEventByType(row.kind);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(ClassNameOf(*event), row.cls->Name);
        EXPECT_EQ(event->EventType(), row.kind);
        // Adding the kind's value spreads the events over different days.
        event->SetEventDate(date(2020, 9, 1 + static_cast<int>(row.kind)));
    }
    // The casts are unchecked and rely on the events standing in the order of the table above; a
    // new row there must keep these positions right.
    static_cast<TDeath*>(events().GetEvent(0))->Sell().SetNumber(3);
    static_cast<TWeight*>(events().GetEvent(1))->SetLiveWeight(470);
    static_cast<TBCS*>(events().GetEvent(2))->SetBCS(4.5f);
    static_cast<TRelocate*>(events().GetEvent(3))->SetValue(12);
    static_cast<TMgtEvent*>(events().GetEvent(4))->SetTreatment("Drench");
    static_cast<TNewDryOff*>(events().GetEvent(5))->SetNewState(TDryOffState::dosOAD);
    std::string original;
    events().WriteJSON(original, "events", 0, "", "");
    const std::string json = m_mob->ToJSON();
    EXPECT_EQ(original.find("futureExpansion"), std::string::npos);
    MemoryStream tagged, legacy;
    events().WriteStream2(tagged);
    events().WriteStream(legacy);

    // Form 0 reads the tagged stream, form 1 the legacy stream and form 2 the JSON of the whole
    // mob. Each fills a new mob in a new enterprise, so nothing from an earlier form remains.
    for (int form = 0; form < 3; ++form) {
        SCOPED_TRACE(form);
        TEnterprise& other = *static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
        TMob& copy = *other.Mobs().AddSpeciesItem(TSpecies::spDairy);
        MemoryStream s(form == 0 ? tagged.Bytes() : legacy.Bytes());
        if (form == 0)
            copy.Events().ReadStream2(s);
        else if (form == 1)
            copy.Events().ReadStream(s);
        else {
            MemoryStream text(json);
            copy.ReadJSON(text);
        }
        ASSERT_EQ(copy.Events().Count(), 6);
        if (form == 1) {
            // The legacy form keeps no identities: it is held to its own bytes.
            MemoryStream again;
            copy.Events().WriteStream(again);
            EXPECT_EQ(again.Bytes(), legacy.Bytes());
            continue;
        }
        std::string reread;
        copy.Events().WriteJSON(reread, "events", 0, "", "");
        EXPECT_EQ(reread, original);
    }
}

}  // namespace
}  // namespace verdane::test
