/*
 * Tests optional numbers, TMissingSingle and TMissingInteger, each built from two undoable
 * children: a presence flag and the number. Storing a number raises the flag, while lowering the
 * flag leaves the number in place, so an absent value can still carry one. The tests follow that
 * pair through undo, assignment, change reports and text, then through the binary, XML and JSON
 * forms. The helpers turn an object into comparable text, and TActualsRecord places optional
 * values among ordinary ones.
 */
#include "Common/OptionalValues.h"

#include "Common/UndoClock.h"
#include "TestTree.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace verdane::test {
namespace {

// A record holding an optional single between two other values, so that JSON reading can be
// seen to carry on after the optional value's own braces.
class TActualsRecord : public TUndoObject {
public:
    explicit TActualsRecord(TUndoObject* parent) : TUndoObject(parent) {}
    static const ChildTable& Children() {
        static const ChildTable table(TUndoObject::Children(),
                                      {{"Weight", 0, &ChildOf<&TActualsRecord::weight>},
                                       {"Count", 1, &ChildOf<&TActualsRecord::count>},
                                       {"Calves", 2, &ChildOf<&TActualsRecord::calves>}});
        return table;
    }
    const ChildTable& Table() const override { return Children(); }

    TMissingSingle weight{this};
    TUndoInteger count{this};
    TMissingInteger calves{this};
};

// With an empty tag the value is written bare, without a member name, so the result can be read
// back as a document of its own.
std::string optionalJsonOf(TUndoObject& object, std::string_view tag = {}) {
    std::string out;
    object.WriteJSON(out, tag, 0, "", "");
    return out;
}

// Reads into an existing object, so a test can preload values and see whether the text replaces
// them.
void readJSON(TUndoObject& object, std::string_view text) {
    MemoryStream s(text);
    object.ReadJSON(s);
}

std::string optionalLegacyBody(TUndoObject& object) {
    MemoryStream s;
    object.WriteStream(s);
    return hex(s.Bytes());
}

// Also checks that Size() matches the bytes written, so its callers cover the size calculation
// too.
std::string taggedBody(TUndoObject& object) {
    MemoryStream s;
    object.WriteStream2(s);
    EXPECT_EQ(s.Size(), object.Size());
    return hex(s.Bytes());
}

// Lookup by name ignores case: "exists" finds the child called "Exists". The base class has just
// the flag, and the number is added by the derived kinds.
TEST(MissingObject, ChildrenAreExistsThenValue) {
    TMissingSingle single(nullptr);
    ASSERT_EQ(single.ChildCount(), 2);
    EXPECT_EQ(single.GetChildName(0), "Exists");
    EXPECT_EQ(single.GetChildName(1), "Value");
    EXPECT_EQ(single.GetChildID(1), 1);
    EXPECT_EQ(single.GetChildByName("exists")->Parent(), &single);
    TMissingObject base(nullptr);
    EXPECT_EQ(base.ChildCount(), 1);
}

// AsString is empty because the value is absent, although the number behind it reads as 0.
TEST(MissingObject, NewValueIsAbsentAndZero) {
    TMissingSingle single(nullptr);
    TMissingInteger integer(nullptr);
    EXPECT_FALSE(single.Exists());
    EXPECT_TRUE(single.Missing());
    EXPECT_EQ(single.Value(), 0.0f);
    EXPECT_EQ(single.Format(), "0");
    EXPECT_EQ(single.AsString(), "");
    EXPECT_FALSE(integer.Exists());
    EXPECT_EQ(integer.Value(), 0);
    EXPECT_EQ(integer.AsString(), "");
}

// The base class holds no number to turn into text, so both directions raise.
TEST(MissingObject, AsStringIsAbstractInTheBase) {
    TMissingObject base(nullptr);
    EXPECT_THROW(base.AsString(), AbstractError);
    EXPECT_THROW(base.SetAsString("1"), AbstractError);
}

// SetMissing(true) lowers the flag and leaves 2.5 readable through Value(), so callers must check
// Exists() before trusting the number.
TEST(MissingObject, SettingTheValueMakesItPresent) {
    TMissingSingle single(nullptr);
    single.SetValue(2.5f);
    EXPECT_TRUE(single.Exists());
    EXPECT_EQ(single.V(), 2.5f);
    single.SetMissing(true);
    EXPECT_FALSE(single.Exists());
    EXPECT_EQ(single.Value(), 2.5f);
    TMissingInteger integer(nullptr);
    integer.SetValue(-4);
    EXPECT_TRUE(integer.Exists());
    EXPECT_EQ(integer.AsString(), "-4");
}

// The number is already 5, so writing it again is no change and leaves that child without history.
// The flag does go from false to true, and it alone records an entry.
TEST(MissingObject, SettingTheNumberItHoldsWhileAbsentTouchesOnlyTheFlag) {
    ResetUndoClock();
    TMissingSingle single(nullptr);
    single.SetValue(5);
    single.SetExists(false);
    single.SaveSnapshot();
    single.SetValue(5);
    EXPECT_TRUE(single.Exists());
    const auto* value = static_cast<TUndoSingle*>(single.GetChildByName("value"));
    const auto* flag = static_cast<TUndoBoolean*>(single.GetChildByName("exists"));
    EXPECT_FALSE(value->HasHistoryList());
    EXPECT_EQ(flag->HistoryCount(), 1);
}

// The snapshot is at 45000.0 and Annul at 45000.1, so undoing to 45000.05 brings back both the
// flag and the 3. The clock has to move in between, or the two states could not be told apart by
// time.
TEST(MissingObject, UndoRestoresFlagAndValueEachFromItsHistory) {
    ResetUndoClock();
    ClockOverride clock(45000.0);
    TMissingInteger integer(nullptr);
    integer.SetValue(3);
    integer.SaveSnapshot();
    clock.Set(45000.1);
    integer.Annul();
    EXPECT_FALSE(integer.Exists());
    EXPECT_EQ(integer.Value(), 0);
    integer.Undo(45000.05);
    EXPECT_TRUE(integer.Exists());
    EXPECT_EQ(integer.Value(), 3);
    // The undo clock outlives this test, so it is reset for whatever runs next.
    ResetUndoClock();
}

TEST(MissingObject, AnnulOfTheKindClearsTheNumberButTheBaseKeepsIt) {
    TMissingSingle single(nullptr);
    single.SetValue(7);
    TMissingObject& base = single;
    // Annul is chosen by the static type: through the base reference it lowers only the flag and
    // the 7 stays, while the call on the TMissingSingle itself also zeroes the number.
    base.Annul();
    EXPECT_FALSE(single.Exists());
    EXPECT_EQ(single.Value(), 7.0f);
    // Raises the flag again, so the second Annul has something to clear.
    single.SetValue(7);
    single.Annul();
    EXPECT_FALSE(single.Exists());
    EXPECT_EQ(single.Value(), 0.0f);

    TMissingInteger integer(nullptr);
    integer.SetValue(9);
    integer.Annul();
    EXPECT_FALSE(integer.Exists());
    EXPECT_EQ(integer.Value(), 0);
}

// The flag has to be copied last, because storing a number raises it: with the flag first, writing
// 4.5 would make the target present again. Unlike Annul, Assign through the base reference still
// copies the number.
TEST(MissingObject, AssignCopiesValueThenFlag) {
    TMissingSingle source(nullptr);
    source.SetValue(4.5f);
    source.SetExists(false);
    TMissingSingle target(nullptr);
    target.SetValue(1);
    TMissingObject& asBase = target;
    asBase.Assign(source);
    EXPECT_EQ(target.Value(), 4.5f);
    EXPECT_FALSE(target.Exists());

    TMissingInteger integerSource(nullptr);
    integerSource.SetValue(12);
    TMissingInteger integerTarget(nullptr);
    integerTarget.Assign(integerSource);
    EXPECT_EQ(integerTarget.Value(), 12);
    EXPECT_TRUE(integerTarget.Exists());
}

// SetValue(3) changes the number and then the flag, so the handler and the owner each hear of two
// changes. SetValue(4) finds the flag already up and makes one change; suppression keeps it from
// the owner but not from the handler, giving 3 calls against 2 reports.
TEST(MissingObject, OnChangeRunsAfterTheReportEvenWhileSuppressed) {
    ChangeCounter owner(nullptr);
    TMissingSingle single(&owner);
    int calls = 0;
    TMissingObject* sender = nullptr;
    single.SetOnChange([&](TMissingObject& s) {
        ++calls;
        sender = &s;
    });
    single.SetValue(3);  // the value, then the flag
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(owner.changes, 2);
    EXPECT_EQ(sender, &single);
    {
        SuppressGuard quiet(single);
        single.SetValue(4);
    }
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(owner.changes, 2);
}

// Blanks on both sides of a number are ignored. Text of nothing but blanks or tabs means absent
// and leaves the earlier 8 in place.
TEST(MissingObject, SettingAsString) {
    struct Row {
        const char* name;
        const char* text;
        bool exists;
        float value;
    };
    const Row rows[] = {
        {"number", "12.5", true, 12.5f},
        {"leading and trailing blanks", "  3.25 ", true, 3.25f},
        {"three blanks make it absent and keep the number", "   ", false, 8.0f},
        {"empty", "", false, 8.0f},
        {"tab and blank", "\t ", false, 8.0f},
        {"negative", "-1", true, -1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TMissingSingle single(nullptr);
        single.SetValue(8);
        single.SetAsString(row.text);
        EXPECT_EQ(single.Exists(), row.exists);
        EXPECT_EQ(single.Value(), row.value);
        if (!row.exists) {
            EXPECT_EQ(single.AsString(), "");
        }
    }
}

// The default format shows no decimals and rounds the half up, so 1234.5 gives "1235". In a format
// string the comma and point are placeholders; the characters shown come from the regional
// settings, which is why the same format later prints "1.234,50".
TEST(MissingObject, AsStringFollowsTheFormatAndTheRegionalSeparator) {
    TMissingSingle single(nullptr);
    single.SetValue(1234.5f);
    EXPECT_EQ(single.AsString(), "1235");
    single.SetFormat("#,##0.00");
    EXPECT_EQ(single.AsString(), "1,234.50");
    FormatSettings german;
    german.DecimalSeparator = ',';
    german.ThousandSeparator = '.';
    FormatSettingsGuard regional(german);
    EXPECT_EQ(single.AsString(), "1.234,50");
    single.SetAsString("2,75");
    EXPECT_EQ(single.Value(), 2.75f);
    // The point is now the thousands separator, and parsing does not accept it in place of the
    // decimal comma.
    EXPECT_THROW(single.SetAsString("2.75"), ConvertError);
}

// The flag is raised before the text is parsed. When parsing fails, a value that was absent is
// left present with its old number, 6, so a caller that catches the error must not assume nothing
// changed.
TEST(MissingObject, TextThatIsNotANumberRaisesAfterTheFlagIsSet) {
    TMissingSingle single(nullptr);
    single.SetValue(6);
    single.SetExists(false);
    EXPECT_THROW(single.SetAsString("abc"), ConvertError);
    EXPECT_TRUE(single.Exists());
    EXPECT_EQ(single.Value(), 6.0f);
    try {
        single.SetAsString("x1");
    } catch (const ConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'x1' is not a valid floating point value");
    }
}

// Integers are stricter than singles: leading blanks are skipped, but a trailing blank raises. The
// value starts absent, so the rows that throw show the flag already raised beside the untouched 5.
TEST(MissingObject, IntegerAsString) {
    struct Row {
        const char* name;
        const char* text;
        bool throws;
        bool exists;
        std::int32_t value;
    };
    const Row rows[] = {
        {"decimal", "42", false, true, 42},
        {"leading blanks are skipped", "  42", false, true, 42},
        {"trailing blank is not an integer", "42 ", true, true, 5},
        {"blank", "  ", false, false, 5},
        {"fraction", "4.2", true, true, 5},
        {"negative", "-17", false, true, -17},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TMissingInteger integer(nullptr);
        integer.SetValue(5);
        integer.SetExists(false);
        if (row.throws) {
            EXPECT_THROW(integer.SetAsString(row.text), ConvertError);
        } else {
            integer.SetAsString(row.text);
        }
        EXPECT_EQ(integer.Exists(), row.exists);
        EXPECT_EQ(integer.Value(), row.value);
    }
}

// The fraction, here 18:00, is cut off and not rounded: 44159.75 is stored as 44159, so AsDate
// cannot give the time back.
TEST(MissingObject, IntegerAsDateIsTheWholeDay) {
    TMissingInteger integer(nullptr);
    integer.SetAsDate(44159.75);
    EXPECT_TRUE(integer.Exists());
    EXPECT_EQ(integer.Value(), 44159);
    EXPECT_EQ(integer.AsDate(), 44159.0);
}

// The number is written even when the flag is down, so an absent 5 keeps its 5.
TEST(MissingObject, LegacyBodiesAreFlagThenValue) {
    TMissingInteger integer(nullptr);
    integer.SetValue(42);
    EXPECT_EQ(optionalLegacyBody(integer), "01 2A 00 00 00");
    TMissingSingle single(nullptr);
    single.SetValue(5);
    single.SetExists(false);
    EXPECT_EQ(optionalLegacyBody(single), "00 00 00 A0 40");

    // The length is passed explicitly because the bytes contain zeros, at which a plain C string
    // would end.
    MemoryStream s(std::string("\x01\x00\x00\x20\x41", 5));
    TMissingSingle read(nullptr);
    read.ReadStream(s);
    EXPECT_TRUE(read.Exists());
    EXPECT_EQ(read.Value(), 10.0f);
    MemoryStream t(std::string("\x00\xFE\xFF\xFF\xFF", 5));
    TMissingInteger readInteger(nullptr);
    readInteger.SetValue(3);
    readInteger.ReadStream(t);
    // The number is read after the flag but must not raise it, as SetValue would: the body says
    // absent with -2, and both have to hold.
    EXPECT_FALSE(readInteger.Exists());
    EXPECT_EQ(readInteger.Value(), -2);
}

// This body has no flag, so reading makes the value present only when the number is above zero.
// The number is kept either way, so -3 is absent but still -3. A present zero or negative number
// therefore comes back absent after a round trip.
TEST(MissingObject, ValueOnlyBodiesSetThePresenceFromTheSign) {
    struct Row {
        const char* name;
        std::int32_t value;
        bool exists;
    };
    const Row rows[] = {{"zero", 0, false}, {"negative", -3, false}, {"positive", 3, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryStream integerBody;
        integerBody.WriteInt32(row.value);
        integerBody.Seek(0);
        TMissingInteger integer(nullptr);
        // Starts from the opposite flag, so a reader that left it alone would fail.
        integer.SetExists(!row.exists);
        integer.ReadValueOnly(integerBody);
        EXPECT_EQ(integer.Exists(), row.exists);
        EXPECT_EQ(integer.Value(), row.value);

        MemoryStream singleBody;
        singleBody.WriteSingle(static_cast<float>(row.value));
        singleBody.Seek(0);
        TMissingSingle single(nullptr);
        single.SetExists(!row.exists);
        single.ReadValueOnly(singleBody);
        EXPECT_EQ(single.Exists(), row.exists);
        EXPECT_EQ(single.Value(), static_cast<float>(row.value));
    }
    TMissingInteger integer(nullptr);
    integer.SetValue(7);
    MemoryStream written;
    integer.WriteValueOnly(written);
    EXPECT_EQ(hex(written.Bytes()), "07 00 00 00");
    TMissingSingle single(nullptr);
    single.SetValue(1);
    MemoryStream writtenSingle;
    single.WriteValueOnly(writtenSingle);
    EXPECT_EQ(hex(writtenSingle.Bytes()), "00 00 80 3F");
}

TEST(MissingObject, TaggedBodyIsTheWalkOverBothChildren) {
    TMissingInteger integer(nullptr);
    integer.SetValue(42);
    EXPECT_EQ(taggedBody(integer), "02 01 00 01 04 01 2A 00 00 00");
    TMissingSingle single(nullptr);
    single.SetValue(5);
    EXPECT_EQ(taggedBody(single), "02 01 00 01 04 01 00 00 A0 40");
    TMissingSingle copy(nullptr);
    // The qualified call skips the class's own Assign and runs the generic copy, which must also
    // carry both number and flag.
    copy.TUndoObject::Assign(single);
    EXPECT_TRUE(copy.Exists());
    EXPECT_EQ(copy.Value(), 5.0f);
}

TEST(MissingObject, XMLIsTheGenericObject) {
    TMissingSingle single(nullptr);
    single.SetValue(2.5f);
    std::string out;
    single.WriteXML(out, "weight", 0, "");
    EXPECT_EQ(out, "<weight>\r\n  <exists>true</exists>\r\n  <value>2.5</value>\r\n</weight>\r\n");
}

// An absent zero is written out in full here; the short null form in the tests below belongs to
// TMissingSingle.
TEST(MissingObject, IntegerJSONIsTheGenericObject) {
    TMissingInteger integer(nullptr);
    EXPECT_EQ(optionalJsonOf(integer), "{\r\n  \"exists\": false,\r\n  \"value\": 0\r\n}\r\n");
    integer.SetValue(42);
    const std::string json = optionalJsonOf(integer);
    TMissingInteger read(nullptr);
    readJSON(read, json);
    EXPECT_TRUE(read.Exists());
    EXPECT_EQ(read.Value(), 42);
}

// Null stands for absent and zero together, so reading it must clear the preloaded 7 as well as
// the flag. The count behind it shows that the reader goes on to the next member.
TEST(MissingSingleJSON, AbsentZeroIsNullAndReadsBackAbsent) {
    TMissingSingle single(nullptr);
    EXPECT_EQ(optionalJsonOf(single, "weight"), "\"weight\": null\r\n");
    TActualsRecord record(nullptr);
    record.weight.SetValue(7);
    record.count.SetValue(1);
    readJSON(record, "{\r\n  \"weight\": null,\r\n  \"count\": 3\r\n}\r\n");
    EXPECT_FALSE(record.weight.Exists());
    EXPECT_EQ(record.weight.Value(), 0.0f);
    EXPECT_EQ(record.count.Value(), 3);
}

// Null would lose the 5, so an absent value with a nonzero number is written as an object. The
// indent of 2 applies to the first and last lines, the members sit two deeper, and the comma
// follows the closing brace.
TEST(MissingSingleJSON, AbsentNumberKeepsItsNumberOnFourLines) {
    TMissingSingle single(nullptr);
    single.SetValue(5);
    single.SetMissing(true);
    std::string out;
    single.WriteJSON(out, "weight", 2, ",", "");
    EXPECT_EQ(out, "  \"weight\": {\r\n    \"exists\": false,\r\n    \"value\": 5\r\n  },\r\n");
}

// NaN compares unequal to zero, so it takes the object form and not null.
TEST(MissingSingleJSON, NotANumberCountsAsNotZero) {
    TMissingSingle single(nullptr);
    single.SetValue(std::numeric_limits<float>::quiet_NaN());
    single.SetExists(false);
    EXPECT_NE(optionalJsonOf(single).find("\"exists\": false"), std::string::npos);
}

TEST(MissingSingleJSON, RecordRoundTripReadsOnAfterTheOptionalValue) {
    struct Row {
        const char* name;
        bool exists;
        float value;
    };
    const Row rows[] = {{"present", true, 12.5f},
                        {"absent with a number", false, 5.0f},
                        {"absent zero", false, 0.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TActualsRecord record(nullptr);
        record.weight.SetValue(row.value);
        // Must follow SetValue, which raises the flag; the other way round the absent rows would
        // turn into present ones.
        record.weight.SetExists(row.exists);
        record.count.SetValue(4);
        record.calves.SetValue(2);
        const std::string json = optionalJsonOf(record);
        TActualsRecord read(nullptr);
        // Neither the number nor the flag this sets matches the absent rows, so reading has to
        // overwrite both, even from null.
        read.weight.SetValue(99);
        readJSON(read, json);
        EXPECT_EQ(read.weight.Exists(), row.exists);
        EXPECT_EQ(read.weight.Value(), row.value);
        EXPECT_EQ(read.count.Value(), 4);
        EXPECT_TRUE(read.calves.Exists());
        EXPECT_EQ(read.calves.Value(), 2);
        // Writing the copy again must give the same text, which covers the whole record and not
        // just the members checked above.
        EXPECT_EQ(optionalJsonOf(read), json);
    }
}

TEST(MissingSingleJSON, AsTheLastMemberTheRecordEndsAtItsOwnBrace) {
    // The optional value's reader takes its own closing brace and answers the opening one, so
    // the record reads on to its own closing brace and no further.
    const std::string recordText = "{\"count\": 7, \"weight\": {\"exists\": true, \"value\": 2.5}}";
    TActualsRecord record(nullptr);
    // The text continues after the record with a second count. A reader that ran past the record's
    // own brace would take the 9 and move the position beyond recordText.
    MemoryStream s(recordText + ", \"count\": 9}");
    record.ReadJSON(s);
    EXPECT_EQ(s.Position(), recordText.size());
    EXPECT_EQ(record.weight.Value(), 2.5f);
    EXPECT_TRUE(record.weight.Exists());
    EXPECT_EQ(record.count.Value(), 7);
}

}  // namespace
}  // namespace verdane::test
