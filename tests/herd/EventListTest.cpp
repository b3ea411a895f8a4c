/*
 * Drives a mob's event list through its three stored forms: the tagged stream, the legacy stream
 * and JSON. The tests add events to the fixture's mob, write them to memory and read them back,
 * either into the same list, whose events the read replaces, or into a new mob's. The opening
 * purchase is held outside the counted events, but the two streams carry it after them, so a
 * hand-built stream needs it too. The legacy reader's layout depends on the file version in force,
 * which has to be set before the read. Further tests cover dates fitted at load, weaning lookups,
 * month sets and unit moves that follow a farm unit's deletion.
 */
#include "herd/EventList.h"

#include "Common/FarmFileForm.h"
#include "Common/FileVersion.h"
#include "MobTestSupport.h"
#include "farm/FarmletData.h"
#include "farm/RemoteMob.h"
#include "farm/UnitMove2.h"
#include "herd/EventSet.h"
#include "herd/Purchase.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace verdane::test {
namespace {

class EventListTest : public MobFixture {
protected:
    // Declared ahead of the override below, whose initialiser uses it: members are built in
    // declaration order and destroyed in reverse.
    EmptyLaterBodies m_bodies{{"FMatings"}};
    LegacyBodiesOverride m_useBodies{m_bodies};

    // Appends an event of class T. The defaults of 10 animals at 300 keep it from being dropped as
    // empty when a list is read; a date of 0 or a number of 0 gets it dropped.
    template <class T>
    T& add(double when, std::int32_t number = 10, float weight = 300) {
        // The cast is unchecked, so T::Info has to describe T itself.
        auto& event = static_cast<T&>(*events().AddEvent(T::Info));
        event.SetEventDate(when);
        event.SetNumber(number);
        event.SetLiveWt(weight);
        return event;
    }
    // The kinds in list order. The opening purchase is not among them, since GetEvent and Count
    // leave it out.
    std::vector<TMobEventType> kinds() {
        std::vector<TMobEventType> out;
        for (int i = 0; i < events().Count(); ++i) out.push_back(events().GetEvent(i)->EventType());
        return out;
    }
    // The list in the tagged form, rewound so that a reader starts at the count.
    MemoryStream tagged() {
        MemoryStream s;
        events().WriteStream2(s);
        s.Seek(0);
        return s;
    }
    // The same for the legacy form, whose count is a four-byte integer where the tagged form has
    // one byte for a small count.
    MemoryStream legacy() {
        MemoryStream s;
        events().WriteStream(s);
        s.Seek(0);
        return s;
    }
};

TEST_F(EventListTest, AnEmptyListWritesACountOfZeroAndTheOpeningPurchase) {
    MemoryStream s = tagged();
    // A count of zero takes a single byte, which is the 1 added to the opening purchase's size
    // below.
    EXPECT_EQ(s.Bytes().front(), 0);
    EXPECT_EQ(s.Size(), events().Size());
    EXPECT_EQ(s.Size(), 1 + events().Initial().Size());
    std::string json;
    events().WriteJSON(json, "Events", 0, "", "");
    // The 30 characters are the key and colon (9), a line end (2), the bracket (1), a line end
    // (2), the indented brace (3), a line end (2), four spaces and the start of the first member's
    // name (7). They fix the indentation and the CRLF line ends.
    EXPECT_EQ(json.substr(0, 30), "\"Events\":\r\n[\r\n  {\r\n    \"EventT");
    EXPECT_NE(json.find("\"EventType\": \"Initial\",\r\n"), std::string::npos);
    EXPECT_NE(json.find("  }\r\n]\r\n"), std::string::npos);
    // WriteJSON gives a named member, not a whole document, so braces are put round it before the
    // parser sees it.
    EXPECT_TRUE(nlohmann::json::accept("{" + json + "}"));
}

TEST_F(EventListTest, TemporaryPriorAndCalfRecordWeaningsAreNotWritten) {
    add<TPurchase>(date(2020, 7, 1));
    add<TPurchase>(date(2020, 8, 1)).SetTemporary(true);
    // Dated before the run, which starts in June 2020, so it counts as prior.
    add<TPurchase>(date(2020, 5, 1));
    // Naming a birth mob is what sets this weaning apart from the next one, which is written.
    add<TWeanIn>(date(2020, 9, 1)).SetBirthMob("Cows");
    add<TWeanIn>(date(2020, 9, 2));
    MemoryStream s = tagged();
    // Five events less the temporary purchase, the prior one and the weaning with a birth mob
    // leave two.
    EXPECT_EQ(s.Bytes().front(), 2);
    // Size has to leave out the same events as the writer, or the two would disagree here.
    EXPECT_EQ(s.Size(), events().Size());
    events().ReadStream2(s);
    EXPECT_EQ(kinds(), (std::vector{TMobEventType::etPurchase, TMobEventType::etWeanIn}));
    // The date shows which of the two weanings was kept.
    EXPECT_EQ(events().GetEvent(1)->EventDate(), date(2020, 9, 2));
}

TEST_F(EventListTest, TheThreeFormsRoundTripPurchasesTransfersAndWeanings) {
    // The quotes in the comment have to be escaped in JSON and come back unescaped.
    add<TPurchase>(date(2020, 7, 1), 12, 320).SetComment("first \"lot\"");
    auto& transfer = add<TTransferIn>(date(2020, 8, 15), 5, 280);
    transfer.SetUpdatedPricePerHead(900);
    transfer.Source().SetName("[Other] Dairy: Heifers");
    add<TWeanIn>(date(2020, 9, 20), 30, 90);
    events().Initial().SetNumber(200);
    events().Initial().SetLiveWt(450);
    // All three forms are taken before anything is read, so each pass starts from the same data.
    const std::string json = m_mob->ToJSON();
    const MemoryStream first = tagged();
    const MemoryStream old = legacy();

    // Form 0 is the tagged stream, 1 the legacy stream and 2 the JSON of the whole mob.
    for (int form = 0; form < 3; ++form) {
        SCOPED_TRACE(form);
        // Each form is read into a new mob of a new enterprise, so values left by an earlier pass
        // can't satisfy the checks.
        TEnterprise& other = *static_cast<TEnterprise*>(m_farm.Plan()->Enterprises().AddItem());
        TMob& copy = *other.Mobs().AddSpeciesItem(TSpecies::spDairy);
        MemoryStream s(form == 0 ? first.Bytes() : old.Bytes());
        if (form == 0)
            copy.Events().ReadStream2(s);
        else if (form == 1)
            copy.Events().ReadStream(s);
        else {
            MemoryStream text(json);
            copy.ReadJSON(text);
        }
        TEventList& read = copy.Events();
        ASSERT_EQ(read.Count(), 3);
        EXPECT_EQ(read.GetEvent(0)->Comment(), "first \"lot\"");
        const auto& readTransfer = static_cast<const TTransferIn&>(*read.GetEvent(1));
        EXPECT_EQ(readTransfer.Number(), 5);
        EXPECT_EQ(readTransfer.LiveWt(), 280);
        EXPECT_EQ(readTransfer.UpdatedPricePerHead(), 900);
        EXPECT_EQ(readTransfer.Source().Name(), "[Other] Dairy: Heifers");
        EXPECT_EQ(read.GetEvent(2)->EventType(), TMobEventType::etWeanIn);
        EXPECT_EQ(read.Initial().Number(), 200);
        // Reading must leave the opening purchase in its special role: its source stays psInitial
        // and it can't be deleted.
        EXPECT_EQ(read.Initial().Source1(), TPurchaseSrc::psInitial);
        EXPECT_FALSE(read.Initial().CanDelete());
        // Writing the copy again and comparing the whole output also covers fields that have no
        // check of their own above.
        MemoryStream again;
        if (form == 1) {
            read.WriteStream(again);
            EXPECT_EQ(again.Bytes(), old.Bytes());
        } else if (form == 2) {
            std::string original;
            std::string reread;
            // JSON is compared list against list, under one key and indent, so the rest of the
            // mob's text plays no part.
            events().WriteJSON(original, "events", 0, "", "");
            read.WriteJSON(reread, "events", 0, "", "");
            EXPECT_EQ(reread, original);
        } else {
            read.WriteStream2(again);
            EXPECT_EQ(again.Bytes(), first.Bytes());
        }
    }
}

TEST_F(EventListTest, TaggedEntriesOfKindsWithoutAClassArePassedOverAndUnitMovesKept) {
    TPurchase& purchase = add<TPurchase>(date(2020, 7, 1));
    TUnitMove2& move = add<TUnitMove2>(date(2020, 7, 2), 4);
    move.SetDestIndex(1);
    MemoryStream body;
    // One purchase body serves twice: as the contents of the entry to be passed over and as the
    // real purchase at the end.
    purchase.WriteStream2(body);
    MemoryStream s;
    // The count covers the entry that is passed over as well, so a count of 3 yields two events.
    TUndoObject::WriteInt(s, 3);
    s.WriteUInt8(2);  // a shearing: no class
    // The reader has to consume this body in full although it keeps nothing of it; otherwise the
    // next kind byte would be read from the wrong place.
    s.Write(body.Bytes().data(), body.Size());
    s.WriteUInt8(30);
    move.WriteStream2(s);
    s.WriteUInt8(1);
    s.Write(body.Bytes().data(), body.Size());
    // The opening purchase follows the last entry without a kind byte of its own.
    events().Initial().WriteStream2(s);
    s.Seek(0);
    events().ReadStream2(s);
    EXPECT_EQ(kinds(), (std::vector{TMobEventType::etUnitMove2, TMobEventType::etPurchase}));
    EXPECT_EQ(static_cast<TUnitMove2*>(events().GetEvent(0))->DestIndex(), 1);
}

TEST_F(EventListTest, TheLegacyFormLeavesOutUnitMovesAndRefusesKindsWithoutAClass) {
    add<TPurchase>(date(2020, 7, 1));
    add<TUnitMove2>(date(2020, 7, 2));
    MemoryStream s = legacy();
    // Two events are in the list but the count is 1: it has to match the entries written, or a
    // reader would look for a second one.
    EXPECT_EQ(s.ReadInt32(), 1);
    // Reading the count moved the position, so the stream goes back to the start for the full
    // read.
    s.Seek(0);
    events().ReadStream(s);
    EXPECT_EQ(kinds(), std::vector{TMobEventType::etPurchase});
    // A kind without a class in this form names itself: a unit move, or a kind of no class.
    for (const auto& [kind, name] :
         {std::pair<std::uint8_t, std::string>{30, "a stock event of kind 30 (UnitMove)"},
          {2, "a stock event of kind 2 (Shear)"},
          {5, "a stock event of kind 5"}}) {
        SCOPED_TRACE(kind);
        MemoryStream bad;
        bad.WriteInt32(1);
        // The kind byte alone is enough. The refusal comes before any body is read, as none
        // follows here.
        bad.WriteUInt8(kind);
        bad.Seek(0);
        try {
            events().ReadStream(bad);
            // Reached when ReadStream returns without throwing, which would otherwise let the row
            // pass unnoticed.
            ADD_FAILURE() << "read";
        } catch (const UnknownClassError& e) {
            EXPECT_EQ(e.Name(), name);
        }
    }
}

TEST_F(EventListTest, ALegacyListOlderThan5559DiscardsItsOldRecords) {
    MemoryStream s;
    s.WriteInt32(2);
    for (int record = 0; record < 2; ++record) {
        // Each record is a four-byte length, here 3, then that many bytes and 16 more: 23 bytes a
        // record, 50 in the stream with the count.
        s.WriteInt32(3);
        for (int k = 0; k < 3 + 16; ++k) s.WriteUInt8(7);
    }
    s.Seek(0);
    ReadingFileScope scope;
    // The version holds for the scope's lifetime and has to be in place before ReadStream picks a
    // layout.
    scope.SetVersion(5558);
    events().ReadStream(s);
    EXPECT_EQ(events().Count(), 0);
    // Nothing remains although no opening purchase was written, so at this version the reader must
    // not look for one after the records.
    EXPECT_EQ(s.Remaining(), 0u);
}

// An acquisition as files of version 6120 hold it: the event's head without the leading word,
// the price alone, no bought-dry flag and no unit of the price.
void writeAcquisition6120(MemoryStream& s, double when, std::int32_t number, std::uint8_t source) {
    s.WriteInt32(0);  // name
    s.WriteDouble(when);
    s.WriteUInt8(0);   // stocktake
    s.WriteInt32(0);   // PAMID
    s.WriteInt32(0);   // comment
    s.WriteSingle(0);  // actual price
    s.WriteSingle(0);  // fleece weight
    s.WriteInt32(number);
    s.WriteUInt8(source);
    s.WriteSingle(0.1f);
    s.WriteSingle(250);
}

TEST_F(EventListTest, OldPurchasesFromTransfersBecomeTransfersIn) {
    // Sources 1 and 2 turn a purchase into a transfer in at version 6120, while source 2 at 6130
    // stays a purchase. In the read column 0 means that no event is left in the list, as for the
    // 2,000,000 animals at 6310.
    const struct {
        std::int16_t version;
        std::int32_t number;
        std::uint8_t source;
        TMobEventType kind;
        std::int32_t read;
    } cases[] = {{6120, 8, 2, TMobEventType::etTransferIn, 8},
                 {6120, 8, 1, TMobEventType::etTransferIn, 8},
                 {6120, 8, 0, TMobEventType::etPurchase, 8},
                 {6310, 2000000, 0, TMobEventType::etPurchase, 0},
                 {6130, 8, 2, TMobEventType::etPurchase, 8}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.version);
        MemoryStream s;
        s.WriteInt32(1);
        // Every row is stored as kind 1, a purchase, so a transfer in can come only from the
        // reader's conversion.
        s.WriteUInt8(1);
        writeAcquisition6120(s, date(2020, 7, 1), row.number, row.source);
        writeAcquisition6120(s, date(2019, 1, 1), 100, 0);
        s.Seek(0);
        if (row.version != 6120) {
            // Later versions add the bought-dry flag (6133), the price's unit (6208), the
            // leading word (6303) and the PAMID gate (6310): rebuild the stream for them.
            MemoryStream later;
            later.WriteInt32(1);
            // Item 0 is the listed purchase and item 1 the opening one, which has 100 animals,
            // source 0 and no kind byte.
            for (int item = 0; item < 2; ++item) {
                if (item == 0) later.WriteUInt8(1);
                // Version 6310 passes all three version tests in this loop and gains 4 + 1 + 1 = 6
                // bytes an item. Version 6130 passes none, so its bytes equal those of 6120 and
                // just the version number differs.
                if (row.version > 6302) later.WriteInt32(0);
                later.WriteInt32(0);
                later.WriteDouble(item == 0 ? date(2020, 7, 1) : date(2019, 1, 1));
                later.WriteUInt8(0);
                later.WriteInt32(0);
                later.WriteInt32(0);
                later.WriteSingle(0);
                if (row.version > 6132) later.WriteUInt8(0);
                later.WriteSingle(0);
                later.WriteInt32(item == 0 ? row.number : 100);
                later.WriteUInt8(item == 0 ? row.source : 0);
                if (row.version > 6207) later.WriteUInt8(1);
                later.WriteSingle(0.1f);
                later.WriteSingle(250);
            }
            // A stream made from bytes starts at position 0, so the rebuilt one needs no Seek.
            s = MemoryStream(later.Bytes());
        }
        ReadingFileScope scope;
        scope.SetVersion(row.version);
        events().ReadStream(s);
        // An empty remainder shows that the reader took exactly the fields of this version. One
        // field too many or too few would also spoil the opening purchase, checked below.
        EXPECT_EQ(s.Remaining(), 0u);
        ASSERT_EQ(events().Count(), row.read == 0 ? 0 : 1);
        EXPECT_EQ(events().Initial().Number(), 100);
        // The list is empty for this row, so there is no event 0 to look at.
        if (row.read == 0) continue;
        const auto& acquisition = static_cast<const TAcquire&>(*events().GetEvent(0));
        EXPECT_EQ(acquisition.EventType(), row.kind);
        EXPECT_EQ(acquisition.Number(), row.read);
        EXPECT_EQ(acquisition.EventDate(), date(2020, 7, 1));
    }
}

TEST_F(EventListTest, TheOpeningPurchaseReadsBackAtTheRunStart) {
    events().Initial().SetNumber(50);
    const MemoryStream first = tagged();
    const MemoryStream old = legacy();
    const std::string json = m_mob->ToJSON();
    // The run moves after the three forms are written, so a date of 1 June 2021 can't have come
    // from the stored data.
    setRun(202106);
    MemoryStream s1(first.Bytes());
    events().ReadStream2(s1);
    EXPECT_EQ(events().Initial().EventDate(), date(2021, 6, 1));
    // Puts the date wrong again, so that the next form has to set it itself and can't pass on the
    // last read's result.
    events().Initial().SetEventDate(date(2020, 1, 1));
    MemoryStream s2(old.Bytes());
    events().ReadStream(s2);
    EXPECT_EQ(events().Initial().EventDate(), date(2021, 6, 1));
    events().Initial().SetEventDate(date(2020, 1, 1));
    MemoryStream s3(json);
    m_mob->ReadJSON(s3);
    EXPECT_EQ(events().Initial().EventDate(), date(2021, 6, 1));
    EXPECT_EQ(events().Initial().Number(), 50);
}

// `from`'s four bytes, found once in `bytes`, replaced by `to`'s.
template <class T>
std::vector<std::uint8_t> replaceValue(std::vector<std::uint8_t> bytes, T from, T to) {
    // Limits the helper to four-byte fields, here std::int32_t and float, since the buffers and
    // the search are four bytes long.
    static_assert(sizeof(T) == 4);
    std::uint8_t a[4];
    std::uint8_t b[4];
    std::memcpy(a, &from, 4);
    std::memcpy(b, &to, 4);
    // Compares the value's bytes as they lie in memory, which finds a field because the streams
    // store them in the same order.
    const auto at = std::search(bytes.begin(), bytes.end(), a, a + 4);
    EXPECT_NE(at, bytes.end());
    EXPECT_EQ(std::search(at + 1, bytes.end(), a, a + 4), bytes.end());
    if (at != bytes.end()) std::copy(b, b + 4, at);
    return bytes;
}

std::string replaceText(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos);
    // A second match would leave it open which field was changed, so the text searched for has to
    // be unique.
    EXPECT_EQ(text.find(from, at + 1), std::string::npos);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// What an acquisition's setters refuse (a negative number, live weight or its variation, a
// condition score or its variation outside 0 to 10) and a weight that is not finite are the file
// error in every form, for the opening purchase as for any other; the ends of the ranges read.
TEST_F(EventListTest, AnAcquisitionOutsideItsSettersRangesIsRefusedInEveryForm) {
    TPurchase& opening = events().Initial();
    // The five values are unusual on purpose: each has to occur once in the streams and in the
    // JSON to be found and replaced there.
    opening.SetNumber(4321);
    opening.SetLiveWt(321.75f);
    opening.SetLiveCV(0.1375f);
    opening.SetBCS(5.125f);
    opening.SetBCSCV(0.4375f);
    // The search below looks for the exact bytes of 321.75, so setting the other fields must not
    // have altered the weight.
    ASSERT_EQ(opening.LiveWt(), 321.75f);
    const std::vector<std::uint8_t> taggedBytes = tagged().Bytes();
    const std::vector<std::uint8_t> legacyBytes = legacy().Bytes();
    const std::string json = m_mob->ToJSON();
    const float inf = std::numeric_limits<float>::infinity();
    enum Field { Number, LiveWt, LiveCV, BCS, BCSCV };
    const struct {
        const char* name;
        Field field;
        float to;
        // JSON has no infinity, so the text differs from the number: 1e39 is above the largest
        // float, about 3.4e38.
        const char* toText;
        bool refused;
    } rows[] = {
        {"negative number", Number, -1, "-1", true},
        {"negative live weight", LiveWt, -1, "-1", true},
        {"infinite live weight", LiveWt, inf, "1e39", true},
        {"negative weight variation", LiveCV, -0.5f, "-0.5", true},
        {"condition score above 10", BCS, 10.5f, "10.5", true},
        {"negative condition score", BCS, -0.25f, "-0.25", true},
        {"condition variation above 10", BCSCV, 11, "11", true},
        {"no animals", Number, 0, "0", false},
        {"condition score 10", BCS, 10, "10", false},
        {"condition variation 0", BCSCV, 0, "0", false},
    };
    // Each row patches a fresh copy of the data captured above, so a refused read in one row has
    // no bearing on the next.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::uint8_t> t;
        std::vector<std::uint8_t> l;
        std::string j;
        switch (row.field) {
            case Number:
                t = replaceValue<std::int32_t>(taggedBytes, 4321,
                                               static_cast<std::int32_t>(row.to));
                l = replaceValue<std::int32_t>(legacyBytes, 4321,
                                               static_cast<std::int32_t>(row.to));
                // After the colon: a record's random identity may hold the digits too.
                j = replaceText(json, ": 4321", std::string(": ") + row.toText);
                break;
            case LiveWt:
                t = replaceValue(taggedBytes, 321.75f, row.to);
                l = replaceValue(legacyBytes, 321.75f, row.to);
                j = replaceText(json, "321.75", row.toText);
                break;
            case LiveCV:
                t = replaceValue(taggedBytes, 0.1375f, row.to);
                l = replaceValue(legacyBytes, 0.1375f, row.to);
                j = replaceText(json, "0.1375", row.toText);
                break;
            case BCS:
                t = replaceValue(taggedBytes, 5.125f, row.to);
                l = replaceValue(legacyBytes, 5.125f, row.to);
                j = replaceText(json, "5.125", row.toText);
                break;
            case BCSCV:
                t = replaceValue(taggedBytes, 0.4375f, row.to);
                l = replaceValue(legacyBytes, 0.4375f, row.to);
                j = replaceText(json, "0.4375", row.toText);
                break;
        }
        MemoryStream fromTagged(t);
        MemoryStream fromLegacy(l);
        MemoryStream fromJSON(j);
        if (row.refused) {
            // The patched value sits in the opening purchase, and its refusal has to fail the read
            // of the whole list or mob.
            EXPECT_THROW(events().ReadStream2(fromTagged), FileError);
            EXPECT_THROW(events().ReadStream(fromLegacy), FileError);
            EXPECT_THROW(m_mob->ReadJSON(fromJSON), FileError);
        } else {
            events().ReadStream2(fromTagged);
            events().ReadStream(fromLegacy);
            m_mob->ReadJSON(fromJSON);
            // None of the accepted rows changes the weight, so it has to come through as it was
            // set.
            EXPECT_EQ(events().Initial().LiveWt(), 321.75f);
        }
    }
}

TEST_F(EventListTest, LoadStepsDropUndatedAndEmptyEventsAndFitDatesIntoTheRun) {
    // The run starts in June 2018 while writing, because an event dated before the run would not
    // be written, and the purchase of September 2018 has to reach the stream.
    setRun(201806);
    add<TPurchase>(0);
    add<TPurchase>(date(2020, 7, 1), 0);
    add<TPurchase>(date(2018, 9, 5));
    add<TPurchase>(date(2023, 3, 4));
    MemoryStream s = tagged();
    // Moving the run to June 2020 makes the read refit the dates: 5 September 2018 becomes 5
    // September 2020, and 4 March 2023 becomes 4 March 2021, the March of the year that starts in
    // June 2020.
    setRun(202006);
    events().ReadStream2(s);
    ASSERT_EQ(events().Count(), 2);
    EXPECT_EQ(events().GetEvent(0)->EventDate(), date(2020, 9, 5));
    EXPECT_EQ(events().GetEvent(1)->EventDate(), date(2021, 3, 4));
}

TEST_F(EventListTest, JSONItemsOfKindsWithoutAClassArePassedOver) {
    add<TPurchase>(date(2020, 7, 1));
    std::string json;
    events().WriteJSON(json, "events", 0, "", "");
    const std::string marker = "\"EventType\": \"Purchase\"";
    json.replace(json.find(marker), marker.size(), "\"EventType\": \"Sale\"");
    // ReadJSON takes the array alone, so the key goes, up to the first colon.
    MemoryStream s(json.substr(json.find(':') + 1));
    events().ReadJSON(s);
    EXPECT_EQ(events().Count(), 0);
}

TEST_F(EventListTest, JustWeanedHoldsOnTheDayAndTheTwoAfter) {
    add<TWeanIn>(date(2020, 8, 10));
    // For a weaning on the 10th the answer holds at 0, 1 and 2 days after it, and neither the day
    // before nor on the third day.
    const struct {
        int day;
        bool weaned;
    } cases[] = {{9, false}, {10, true}, {11, true}, {12, true}, {13, false}};
    for (const auto& row : cases)
        EXPECT_EQ(events().JustWeaned(date(2020, 8, row.day)), row.weaned) << row.day;
}

// With the weaning dates held by a guard, the search answers as the scan does: weanings out of
// date order, one at noon, other kinds of event between them.
TEST_F(EventListTest, TheWeaningDatesOfAGuardAnswerAsTheScan) {
    add<TWeanIn>(date(2020, 9, 20));
    add<TPurchase>(date(2020, 9, 1));
    add<TWeanIn>(date(2020, 8, 10));
    add<TWeanIn>(date(2020, 9, 2) + 0.5);
    add<TPurchase>(date(2020, 9, 21));
    // Filled before a guard exists, so these are the answers of the plain scan.
    std::vector<bool> scanned;
    const double first = date(2020, 8, 1);
    // Half-day steps are exact in a double, so both loops visit the same 123 moments over the 61
    // days, and the noons test the weaning at midday.
    for (double day = first; day <= date(2020, 10, 1); day += 0.5)
        scanned.push_back(events().JustWeaned(day));
    {
        const WeaningDatesGuard guard(events());
        {
            // Guards may nest. The inner one ends first, and the lookups after it still have to
            // agree with the scan.
            const WeaningDatesGuard inner(events());
            // 22 September is the second day after the weaning of the 20th, the last day that
            // counts.
            EXPECT_TRUE(events().JustWeaned(date(2020, 9, 22)));
        }
        std::size_t i = 0;
        for (double day = first; day <= date(2020, 10, 1); day += 0.5, ++i)
            EXPECT_EQ(events().JustWeaned(day), scanned[i]) << day - first;
    }
    // Without the guard the list scans again: a weaning added later counts.
    add<TWeanIn>(date(2020, 10, 5));
    EXPECT_TRUE(events().JustWeaned(date(2020, 10, 6)));
}

TEST_F(EventListTest, MonthSetsKeepTheirIdentityAndRanges) {
    // The second argument picks the part of the month: 3 runs from the 21st to the month's end,
    // the 29th in a leap February, and 0 ends with the month itself.
    TEventSet& third = events().GetMonthByCode(202402, 3);
    EXPECT_EQ(third.StartDate(), date(2024, 2, 21));
    EXPECT_EQ(third.EndDate(), date(2024, 2, 29));
    EXPECT_EQ(events().GetMonthByCode(202104, 0).EndDate(), date(2021, 4, 30));
    add<TPurchase>(date(2020, 9, 25));
    events().RefreshSets();
    TEventSet& september = events().GetMonthByCode(202009, 3);
    EXPECT_EQ(september.Count(), 1);
    events().RefreshSets();
    // The set has to be the same object after a refresh, since callers hold references to it, and
    // refilling it must not count the event twice.
    EXPECT_EQ(&events().GetMonthByCode(202009, 3), &september);
    EXPECT_EQ(september.Count(), 1);
    EXPECT_EQ(september.Days(), 10);
    // The 25th is the earlier of the two middle days of the 21st to the 30th.
    EXPECT_EQ(september.MidDate(), static_cast<std::int32_t>(date(2020, 9, 25)) + 0);
    EXPECT_EQ(events().Display().Count(), 1);
    EXPECT_EQ(events().DisplaySoFar().Count(), 0);
    // Month 13 is refused with an error, not carried over into the next year.
    EXPECT_THROW(events().GetMonthByCode(202013, 0), Error);
}

TEST_F(EventListTest, DeletingAFarmUnitRenumbersTheUnitMoves) {
    TFarmletData& units = m_farm.Plan()->Farmlets();
    units.EnsureAtLeastOneUnitExists();
    while (units.Count() < 3) units.List().AddItem();
    TUnitMove2& toFirst = add<TUnitMove2>(date(2020, 7, 1));
    toFirst.SetDestIndex(1);
    TUnitMove2& toSecond = add<TUnitMove2>(date(2020, 7, 2));
    toSecond.SetDestIndex(2);
    TUnitMove2& toNone = add<TUnitMove2>(date(2020, 7, 3));
    toNone.SetDestIndex(0);
    // Deleting unit 1 renumbers the moves in place, so the references stay good: the move to 1
    // falls to 0, the move to 2 becomes 1 and the 0 stays as it is.
    units.List().DeleteItem(1);
    EXPECT_EQ(toFirst.DestIndex(), 0);
    EXPECT_EQ(toSecond.DestIndex(), 1);
    EXPECT_EQ(toNone.DestIndex(), 0);
    toSecond.SetDestIndex(7);
    // Index 7 gets the name of the unit that GetUnit returns for -1.
    EXPECT_EQ(toSecond.Caption(), "Move To " + units.GetUnit(-1)->Name());
    EXPECT_EQ(toSecond.DatedAltCaption(), "02 Jul 20  Move From " + units.GetUnit(0)->Name());
}

// Every cut of a list's stream ends in the file error, never a crash or a hang.
TEST_F(EventListTest, StreamsCutAtEveryByteGiveTheFileError) {
    // The comment and the source name give the streams text of varying length, so cuts also fall
    // inside strings.
    add<TPurchase>(date(2020, 7, 1)).SetComment("cut");
    add<TTransferIn>(date(2020, 8, 1)).Source().SetName("Dairy: Heifers");
    add<TWeanIn>(date(2020, 9, 1));
    for (int form = 0; form < 2; ++form) {
        const MemoryStream whole = form == 0 ? tagged() : legacy();
        // The bound leaves out the complete stream, which would read; cut 0 is an empty one.
        for (std::size_t cut = 0; cut < whole.Size(); ++cut) {
            MemoryStream s(std::vector<std::uint8_t>(
                whole.Bytes().begin(), whole.Bytes().begin() + static_cast<std::ptrdiff_t>(cut)));
            // A new list for each cut, so nothing left by a failed read reaches the next.
            TEventList list(m_mob);
            if (form == 0)
                EXPECT_THROW(list.ReadStream2(s), FileError) << cut;
            else
                EXPECT_THROW(list.ReadStream(s), FileError) << cut;
        }
    }
    std::string json;
    events().WriteJSON(json, "e", 0, "", "");
    json = json.substr(json.find(':') + 1);
    // At the last cut the text stops just before the closing bracket. Longer cuts would hold the
    // complete array and lose no more than the line end.
    for (std::size_t cut = 0; cut <= json.rfind(']'); ++cut) {
        MemoryStream s(json.substr(0, cut));
        TEventList list(m_mob);
        EXPECT_THROW(list.ReadJSON(s), FileError) << cut;
    }
}

}  // namespace
}  // namespace verdane::test
