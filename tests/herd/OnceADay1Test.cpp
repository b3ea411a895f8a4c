/*
 * Checks the once-a-day event from its defaults and derived numbers to its stored forms, and how
 * event lists of older versions turn it into a dry-off. The legacy bytes are put together by the
 * fixture's helpers, field by field and depending on the version, and then read inside a scope
 * that sets the same version. The calving spread is stored as an index into the farm's spreads, so
 * the tests add their spreads before reading or comparing.
 */
#include "herd/OnceADay1.h"

#include "Common/FileVersion.h"
#include "EventTestSupport.h"
#include "MobTestSupport.h"
#include "herd/EventSet.h"
#include "herd/MatingSpread.h"
#include "herd/MatingSpreadList.h"
#include "herd/NewDryOff.h"
#include "herd/Purchase.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

class OnceADay1Test : public MobFixture {
protected:
    // The cast relies on etOnceADay creating a TOnceADay1. The event belongs to the mob's event
    // set, so the reference is only borrowed.
    TOnceADay1& add() {
        return static_cast<TOnceADay1&>(*events().AddEventByType(TMobEventType::etOnceADay));
    }
    TMatingSpread& addSpread() { return *static_cast<TMatingSpread*>(spreads().AddItem()); }
    TMatingSpreadList& spreads() { return m_farm.MatingSpreads(); }

    // The body of a once-a-day event after its head.
    static void writeBody(MemoryStream& s, bool onceADay, std::int32_t spreadIndex) {
        // The four numbers, the flag and the index have to stay in this order. An index of -1
        // stands for no spread.
        s.WriteSingle(70);  // ActualPregPct
        s.WriteInt32(33);   // ActualNumberMated
        s.WriteSingle(0);
        s.WriteSingle(0);
        s.WriteUInt8(onceADay ? 1 : 0);
        s.WriteInt32(spreadIndex);
    }
    // The opening purchase of the version, of 100 head without matings.
    static void writeOpening(MemoryStream& s, std::int16_t v) {
        // Each condition has to match the version given to the reader, or all later fields shift.
        // At 6300 the bought-dry and price-unit bytes are written, but neither the byte added at
        // 6356 nor the mating block; at 6361 all of them are.
        writeEventHead(s, v, EncodeDate(2020, 6, 1));
        if (v >= 6356) s.WriteUInt8(0);
        s.WriteSingle(0);               // actual price
        if (v > 6132) s.WriteUInt8(0);  // bought dry
        s.WriteSingle(0);               // fleece weight
        s.WriteInt32(100);
        s.WriteUInt8(0);                // source
        if (v > 6207) s.WriteUInt8(1);  // price unit
        s.WriteSingle(0.1f);
        s.WriteSingle(250);
        if (v > 6315) {
            s.WriteSingle(0);
            s.WriteSingle(0);
            s.WriteInt32(0);  // no matings
            s.WriteUInt8(0);
            s.WriteInt32(0);
            s.WriteInt32(0);
        }
    }
};

TEST_F(OnceADay1Test, ANewEventPointsAtTheFarmsFirstSpreadOrNone) {
    // The spread is chosen when the event is created: the first event here has none to take, and
    // the one added later takes the first of two.
    EXPECT_EQ(add().CalvingSpread(), nullptr);
    TMatingSpread& first = addSpread();
    addSpread();
    TOnceADay1& event = add();
    EXPECT_EQ(event.CalvingSpread(), &first);
    EXPECT_EQ(event.ActualPregPct(), 100);
    EXPECT_FALSE(event.OnceADay());
    EXPECT_TRUE(event.Any());
    EXPECT_EQ(event.Description(), "Drying Off");
    EXPECT_EQ(event.SortOrder(), 20);
}

TEST_F(OnceADay1Test, PregnancyAndMatedNumbersTakeTheActualValuesWhenEntered) {
    TOnceADay1& event = add();
    event.SetInitialCount(37);
    event.SetActualPregPct(50);
    EXPECT_EQ(event.PregNum(), 18);  // 18.5 to the even 18
    EXPECT_EQ(event.BestPregPct(), 50);
    // An actual percentage of 0 means none was entered, so the best value falls back to the
    // model's 90. PregNum goes by the entered value alone and gives 0 instead of 90 percent of 37.
    event.SetActualPregPct(0);
    EXPECT_EQ(event.BestPregPct(), 90);
    EXPECT_EQ(event.ModelPregPct(), 90);
    EXPECT_EQ(event.PregNum(), 0);
    event.SetActualPregPct(70);
    EXPECT_EQ(event.PregNum(), 26);  // 25.9
    EXPECT_EQ(event.BestNumberMated(), 37);
    EXPECT_EQ(event.ModelNumberMated(), 37);
    // The same holds for the head mated: until a number is entered, the best value is the model's
    // 37.
    event.SetActualNumberMated(30);
    EXPECT_EQ(event.BestNumberMated(), 30);
}

TEST_F(OnceADay1Test, TheCaptionCountsTheLactatingCowsUnlessAlreadyOnceADay) {
    TOnceADay1& event = add();
    event.SetPreLactNum(42);
    EXPECT_EQ(event.Caption(), "Reduce 42");
    // Cows already milked once a day leave nobody to reduce, so the caption shows 0 although the
    // 42 stay set.
    event.SetAlreadyOnceADay(true);
    EXPECT_EQ(event.Caption(), "Reduce 0");
}

TEST_F(OnceADay1Test, TheLegacyBodyResolvesItsSpreadUnlessTheEnterpriseIsImporting) {
    addSpread();
    TMatingSpread& second = addSpread();
    // Index 1 is read in both passes. During an import it is kept but not looked up, so the event
    // still points at the first spread, which it took when it was created.
    for (const bool importing : {false, true}) {
        SCOPED_TRACE(importing);
        m_enterprise->SetImporting(importing);
        MemoryStream s;
        writeEventHead(s, 6361, date(2020, 9, 3));
        writeBody(s, false, 1);
        s.Seek(0);
        TOnceADay1& event = add();
        {
            ReadingFileScope scope;
            scope.SetVersion(6361);
            event.ReadStream(s);
        }
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(event.EventDate(), date(2020, 9, 3));
        EXPECT_EQ(event.ActualPregPct(), 70);
        EXPECT_EQ(event.ActualNumberMated(), 33);
        EXPECT_EQ(event.CalvingSpreadRef().PIndex(), 1);
        EXPECT_EQ(event.CalvingSpread(), importing ? spreads().GetSpread(0) : &second);
    }
    m_enterprise->SetImporting(false);
}

TEST_F(OnceADay1Test, TheWriterMarksTheEventOnceADay) {
    addSpread();
    TMatingSpread& second = addSpread();
    TOnceADay1& event = add();
    event.SetEventDate(date(2020, 9, 3));
    // The second spread is used because a new event already points at the first; a reader that
    // ignored the index would otherwise pass unnoticed.
    event.SetCalvingSpread(&second);
    MemoryStream s;
    event.WriteStream(s);
    // The flag was never set here: writing the event turns it on, in the object as well as in the
    // stream.
    EXPECT_TRUE(event.OnceADay());
    s.Seek(0);
    TOnceADay1& read = add();
    read.ReadStream(s);
    EXPECT_EQ(s.Remaining(), 0u);
    EXPECT_TRUE(read.OnceADay());
    EXPECT_EQ(read.CalvingSpread(), &second);
    MemoryStream tagged;
    event.WriteStream2(tagged);
    tagged.Seek(0);
    TOnceADay1& fromTagged = add();
    fromTagged.ReadStream2(tagged);
    EXPECT_EQ(fromTagged.CalvingSpread(), &second);
}

TEST_F(OnceADay1Test, OlderListsTurnOnceADayEventsIntoDryOffsOfTheirDate) {
    // Up to version 6361 each such event becomes a dry-off, whose state follows the stored flag;
    // from 6362 on it stays as it is. The state in the last row is not compared, since the loop
    // moves on before that check.
    const struct {
        std::int16_t version;
        bool onceADay;
        TMobEventType kind;
        TDryOffState state;
    } cases[] = {{6300, true, TMobEventType::etNewDryOff, TDryOffState::dosOAD},
                 {6300, false, TMobEventType::etNewDryOff, TDryOffState::dosDry},
                 {6361, true, TMobEventType::etNewDryOff, TDryOffState::dosOAD},
                 {6362, true, TMobEventType::etOnceADay, TDryOffState::dosDry}};
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.version) + (row.onceADay ? " once a day" : " dry"));
        MemoryStream s;
        // The list starts with its count, then each event has a type byte, its head and its body.
        // The opening purchase follows at the end and is not part of the count of 2.
        s.WriteInt32(2);
        s.WriteUInt8(static_cast<std::uint8_t>(TMobEventType::etOnceADay));
        writeEventHead(s, row.version, date(2020, 9, 3));
        writeBody(s, row.onceADay, -1);
        s.WriteUInt8(static_cast<std::uint8_t>(TMobEventType::etOnceADay));
        writeEventHead(s, row.version, date(2020, 10, 7));
        writeBody(s, false, -1);
        writeOpening(s, row.version);
        s.Seek(0);
        {
            ReadingFileScope scope;
            scope.SetVersion(row.version);
            events().ReadStream(s);
        }
        EXPECT_EQ(s.Remaining(), 0u);
        EXPECT_EQ(events().Initial().Number(), 100);
        ASSERT_EQ(events().Count(), 2);
        // Both views still hold two events, so a dry-off takes the place of its event instead of
        // being added beside it.
        ASSERT_EQ(events().All().Count(), 2);
        const TMobEvent& first = *events().All().GetEvent(0);
        EXPECT_EQ(first.EventType(), row.kind);
        EXPECT_EQ(first.EventDate(), date(2020, 9, 3));
        EXPECT_EQ(events().All().GetEvent(1)->EventDate(), date(2020, 10, 7));
        if (row.kind != TMobEventType::etNewDryOff) continue;
        const auto& dryOff = static_cast<const TNewDryOff&>(first);
        EXPECT_EQ(dryOff.NewState(), row.state);
        // The old event covered the whole mob, so the dry-off made from it applies to all head.
        EXPECT_EQ(dryOff.Sell().Verb(), TSaleVerb::svAll);
        EXPECT_EQ(static_cast<const TNewDryOff&>(*events().All().GetEvent(1)).NewState(),
                  TDryOffState::dosDry);
    }
}

}  // namespace
}  // namespace verdane::test
