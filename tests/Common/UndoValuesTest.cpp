/*
 * Checks the undoable value types: which changes are remembered, how Undo and Purge treat the
 * remembered items, and how each kind reads and writes its binary, XML and JSON forms. A change is
 * remembered only while a snapshot is pending, a state set by SaveSnapshot or by Undo and used up
 * by the next real change. The history tests move a fixed clock between changes so that they can
 * undo to a moment in between, and one typed suite runs the same steps for several kinds. The
 * stream and JSON tests go through small helpers that wrap a value in a MemoryStream.
 */
#include "Common/UndoValues.h"

#include "Common/JsonText.h"
#include "Common/UndoClock.h"
#include "Common/UndoList.h"
#include "Common/UndoString.h"
#include "TestTree.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace verdane::test {
namespace {

// A fixed clock the test moves by hand, so moments between changes are known.
class UndoClockTest : public ::testing::Test {
protected:
    // The undo clock hands out increasing moments, so it carries state from one test to the next.
    // Both resets run under the fixed clock: the member is constructed before this body runs and
    // destroyed only after the destructor's body has finished.
    UndoClockTest() : clock(45000.0) { ResetUndoClock(); }
    ~UndoClockTest() override { ResetUndoClock(); }
    void at(double moment) { clock.Set(moment); }
    ClockOverride clock;
};

// Three distinct values per kind, a = initial of the tests.
template <class Kind>
struct Samples;
template <>
struct Samples<TUndoInteger> {
    // The value a must differ from the initial value of the kind, since the purge test counts the
    // change to a as a remembered one.
    static constexpr std::int32_t a = 1, b = 2, c = 3;
    // With 1, Undo reports to the owner for every old value it gives back and once more at the
    // end; with 0 only the closing report is made.
    static constexpr int reportsEach = 1;
};
template <>
struct Samples<TUndoWord> {
    static constexpr std::uint16_t a = 1, b = 2, c = 3;
    static constexpr int reportsEach = 1;
};
template <>
struct Samples<TUndoByte> {
    static constexpr std::uint8_t a = 1, b = 2, c = 3;
    static constexpr int reportsEach = 0;
};
template <>
struct Samples<TUndoSingle> {
    // Halves are exact in binary, so the tests can compare with plain equality.
    static constexpr float a = 1.5f, b = 2.5f, c = 3.5f;
    static constexpr int reportsEach = 0;
};
template <>
struct Samples<TUndoDate> {
    // The fraction in b shows that a date keeps its time of day through setting and undoing, even
    // though its text shows the day alone.
    static constexpr double a = 40000, b = 40001.5, c = 40002;
    static constexpr int reportsEach = 0;
};
// Takes over the integer samples together with reportsEach = 1, so undo reporting is expected to
// be that of an integer.
template <>
struct Samples<TUndoIntDate> : Samples<TUndoInteger> {};
template <>
struct Samples<TUndoColor> : Samples<TUndoInteger> {};

// The typed test bodies derive from a base that depends on the kind, which is why they must write
// this->at instead of at.
template <class Kind>
class UndoKinds : public UndoClockTest {};

using Kinds = ::testing::Types<TUndoInteger, TUndoWord, TUndoByte, TUndoSingle, TUndoDate,
                               TUndoIntDate, TUndoColor>;
TYPED_TEST_SUITE(UndoKinds, Kinds);

TYPED_TEST(UndoKinds, SettingTheSameValueRemembersNothingAndKeepsTheSnapshotPending) {
    using S = Samples<TypeParam>;
    ChangeCounter owner(nullptr);
    TypeParam v(&owner);
    v.SetValue(S::a);
    // Setting the first value may already have been reported, so the count starts again from here.
    owner.changes = 0;
    v.SaveSnapshot();
    v.SetValue(S::a);
    EXPECT_EQ(owner.changes, 0);
    EXPECT_FALSE(v.HasHistoryList());
    // The equal value did not use up the snapshot, so the next real change would still be
    // remembered.
    EXPECT_TRUE(v.SnapshotPending());
}

// The change to b uses up the snapshot and stores a. The change to c finds none pending and stores
// nothing, so undoing goes straight from c to a and b is never seen again.
TYPED_TEST(UndoKinds, OnlyTheFirstChangeAfterASnapshotIsRemembered) {
    using S = Samples<TypeParam>;
    TypeParam v(nullptr);
    v.SetValue(S::a);
    v.SaveSnapshot();
    this->at(45000.1);
    v.SetValue(S::b);
    this->at(45000.2);
    v.SetValue(S::c);
    EXPECT_EQ(v.HistoryCount(), 1);
    v.Undo(45000.0);
    EXPECT_EQ(v.Value(), S::a);
    // Giving back the last item removes the list itself, not just its contents.
    EXPECT_FALSE(v.HasHistoryList());
}

TYPED_TEST(UndoKinds, UndoBetweenTwoSnapshotsKeepsTheOlderItem) {
    using S = Samples<TypeParam>;
    ChangeCounter owner(nullptr);
    TypeParam v(&owner);
    v.SetValue(S::a);
    v.SaveSnapshot();
    this->at(45000.1);
    v.SetValue(S::b);
    v.SaveSnapshot();
    this->at(45000.3);
    v.SetValue(S::c);
    v.Undo(45000.2);
    EXPECT_EQ(v.Value(), S::b);
    ASSERT_EQ(v.HistoryCount(), 1);
    EXPECT_EQ(v.HistoryItem(0).Value, S::a);
    // After an undo the next change is remembered without a new snapshot.
    this->at(45000.4);
    v.SetValue(S::c);
    EXPECT_EQ(v.HistoryCount(), 2);
}

TYPED_TEST(UndoKinds, UndoPastBothSnapshotsReportsByKind) {
    using S = Samples<TypeParam>;
    ChangeCounter owner(nullptr);
    TypeParam v(&owner);
    v.SetValue(S::a);
    v.SaveSnapshot();
    this->at(45000.1);
    v.SetValue(S::b);
    v.SaveSnapshot();
    this->at(45000.2);
    v.SetValue(S::c);
    owner.changes = 0;
    // Both items are later than this moment, so the value goes from c to b and then to a. That
    // makes two single reports and a final one for the kinds that report each step.
    v.Undo(45000.0);
    EXPECT_EQ(v.Value(), S::a);
    // Integer and word kinds report each old value given back and once more at the end.
    EXPECT_EQ(owner.changes, S::reportsEach ? 3 : 1);
}

TYPED_TEST(UndoKinds, ChangesBeforeAnySnapshotCannotBeUndone) {
    using S = Samples<TypeParam>;
    TypeParam v(nullptr);
    v.SetValue(S::b);
    // Moment 0 lies before every change, yet there is no history to give back, so the value stays.
    v.Undo(0);
    EXPECT_EQ(v.Value(), S::b);
    EXPECT_TRUE(v.SnapshotPending());  // undo always sets the snapshot flag
}

TYPED_TEST(UndoKinds, PurgeKeepsItemsAtTheMomentAndDropsOlderOnes) {
    using S = Samples<TypeParam>;
    TypeParam v(nullptr);
    // A snapshot before each change gives two items: item 0 from the initial value to a, and item
    // 1 from a to b.
    v.SaveSnapshot();
    this->at(45000.1);
    v.SetValue(S::a);
    v.SaveSnapshot();
    this->at(45000.2);
    v.SetValue(S::b);
    // The moment is read back from the item instead of being written as 45000.2, because the
    // boundary needs the exact stamp.
    const double second = v.HistoryItem(1).ToDate;
    // An item stamped exactly at the given moment survives and only older ones go. One day later
    // the remaining item is older too, and the list goes with it.
    v.Purge(second);
    ASSERT_EQ(v.HistoryCount(), 1);
    EXPECT_EQ(v.HistoryItem(0).ToDate, second);
    v.Purge(second + 1);
    EXPECT_FALSE(v.HasHistoryList());
}

// The clock stands still here, yet each moment asked for is greater than the one before. Without
// that, a change and a log entry made in the same tick would share a stamp, and undoing the entry
// could take the change with it.
TEST_F(UndoClockTest, MomentsIncreaseWithinOneClockTick) {
    TUndoInteger v(nullptr);
    v.SaveSnapshot();
    v.SetValue(1);
    const double change = v.HistoryItem(0).ToDate;
    const double entry = UndoNow();  // an undo-log entry stamped in the same tick
    EXPECT_GT(entry, change);
    // The snapshot was used up by the first change, so this one leaves no item behind.
    v.SetValue(2);
    v.Undo(entry);
    EXPECT_EQ(v.Value(), 2);  // the earlier change is not undone by the later entry
}

// NaN compares unequal even to itself, so the check for an unchanged value cannot stop the second
// call and both are reported.
TEST_F(UndoClockTest, NotANumberAlwaysCountsAsAChange) {
    ChangeCounter owner(nullptr);
    TUndoSingle v(&owner);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    v.SetValue(nan);
    v.SetValue(nan);
    EXPECT_EQ(owner.changes, 2);
}

TEST_F(UndoClockTest, BooleanHelpersGoThroughTheSetter) {
    ChangeCounter owner(nullptr);
    TUndoBoolean v(&owner);
    v.SaveSnapshot();
    v.Toggle();
    EXPECT_TRUE(v.Value());
    // The value is already true after Toggle, so neither of these calls is a change and the count
    // stays at 1.
    v.Mark();
    v.Touch();
    EXPECT_EQ(owner.changes, 1);
    v.Clear();
    EXPECT_EQ(v.AsInteger(), 0);
    EXPECT_EQ(v.AsString(), "false");
    // Toggle used up the only snapshot, so Clear changed the value without adding an item.
    EXPECT_EQ(v.HistoryCount(), 1);
}

TEST(UndoWord, StoresTheLowSixteenBits) {
    TUndoWord w(nullptr);
    // The cast cuts the number before the setter sees it: 70000 - 65536 = 4464. The JSON reader
    // for the same kind refuses 70000 instead.
    w.SetValue(static_cast<std::uint16_t>(70000));
    EXPECT_EQ(w.Value(), 4464);
}

// The current value is -1, but the remembered 5 still counts as positive. Purging up to a moment
// far in the future drops that item and leaves only -1.
TEST(UndoInteger, AnyPositiveLooksAtHistory) {
    TUndoInteger v(nullptr);
    v.SetValue(5);
    v.SaveSnapshot();
    v.SetValue(-1);
    EXPECT_TRUE(v.AnyPositive());
    v.Purge(1e9);
    EXPECT_FALSE(v.AnyPositive());
}

// Binary bodies --------------------------------------------------------------------------------

template <class Kind>
std::string bodyOf(Kind& v) {
    MemoryStream s;
    v.WriteStream2(s);
    // The size a value announces must equal the number of bytes it writes. The check is made here
    // so that it covers each kind passed through this helper.
    EXPECT_EQ(v.Size(), s.Size());
    return hex(s.Bytes());
}

// Numbers are stored with the low byte first: -2 is FFFFFFFE and comes out as FE FF FF FF, and
// 0x1234 comes out as 34 12. Singles take four bytes and dates eight, in IEEE form.
TEST(ValueBodies, BytesPerKind) {
    TUndoInteger i(nullptr);
    i.SetValue(-2);
    EXPECT_EQ(bodyOf(i), "FE FF FF FF");
    TUndoWord w(nullptr);
    w.SetValue(0x1234);
    EXPECT_EQ(bodyOf(w), "34 12");
    TUndoSingle f(nullptr);
    f.SetValue(1.0f);
    EXPECT_EQ(bodyOf(f), "00 00 80 3F");
    TUndoDate d(nullptr);
    d.SetValue(1.0);
    EXPECT_EQ(bodyOf(d), "00 00 00 00 00 00 F0 3F");
    TUndoBoolean b(nullptr);
    b.SetValue(true);
    EXPECT_EQ(bodyOf(b), "01");
    TUndoByte y(nullptr);
    y.SetValue(200);
    EXPECT_EQ(bodyOf(y), "C8");
}

// The writer produces 01 for true, but the reader accepts 7F just as well.
TEST(ValueBodies, AnyNonZeroByteReadsAsTrue) {
    TUndoBoolean b(nullptr);
    MemoryStream s(std::vector<std::uint8_t>{0x7F});
    b.ReadStream(s);
    EXPECT_TRUE(b.Value());
}

TEST(ValueBodies, NotANumberInABodyIsIgnored) {
    TUndoSingle f(nullptr);
    f.SetValue(4.0f);
    MemoryStream s;
    s.WriteSingle(std::numeric_limits<float>::quiet_NaN());
    // Writing leaves the position at the end, so the stream must be rewound before it is read.
    s.Seek(0);
    f.ReadStream(s);
    EXPECT_EQ(f.Value(), 4.0f);
    // The four bytes are consumed although the value is not taken, so whatever follows in the
    // stream is still read from the right place.
    EXPECT_EQ(s.Remaining(), 0u);
}

// A number that is not finite is refused with the file error wherever it is read, and the value
// keeps what it had; a NaN in a binary single alone is passed over as before.
TEST(ValueBodies, NumbersThatAreNotFiniteAreTheFileError) {
    const float inf = std::numeric_limits<float>::infinity();
    for (float bad : {inf, -inf}) {
        SCOPED_TRACE(bad);
        TUndoSingle f(nullptr);
        f.SetValue(4.0f);
        MemoryStream s;
        s.WriteSingle(bad);
        s.Seek(0);
        EXPECT_THROW(f.ReadStream(s), FileError);
        EXPECT_EQ(f.Value(), 4.0f);
    }
    // For a double NaN belongs in the refused list, unlike for a binary single.
    for (double bad :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        TUndoDate d(nullptr);
        d.SetValue(44000.0);
        MemoryStream s;
        s.WriteDouble(bad);
        s.Seek(0);
        EXPECT_THROW(d.ReadStream(s), FileError);
        EXPECT_EQ(d.Value(), 44000.0);
    }
    // In JSON: texts that overflow a single, and the words the number conversion may take.
    for (const char* text : {"1e39", "-3.5e38", "1e400", "inf", "-inf", "nan", "INF"}) {
        SCOPED_TRACE(text);
        TUndoSingle f(nullptr);
        f.SetValue(4.0f);
        // The brace ends the value, as it would at the end of a JSON object.
        MemoryStream s(std::string(text) + "}");
        // Either error counts as a refusal, since some texts fail in the conversion itself and
        // others only because the result is not finite. EXPECT_THROW accepts a single type, hence
        // the explicit try.
        try {
            f.ReadJSON(s);
            ADD_FAILURE() << "taken as " << f.Value();
        } catch (const FileError&) {
        } catch (const ConvertError&) {
        }
        EXPECT_EQ(f.Value(), 4.0f);
    }
    // One number that does not fit makes the reading of the whole list fail, even after a good
    // first item.
    TUndoSingleList list(nullptr);
    MemoryStream items("[1, 1e39]}");
    EXPECT_THROW(list.ReadJSON(items), FileError);
    // The largest single is about 3.4028e38, so 3.4e38 must still be accepted while 1e39 is not.
    TUndoSingle largest(nullptr);
    MemoryStream s("3.4e38}");
    largest.ReadJSON(s);
    EXPECT_EQ(largest.Value(), 3.4e38f);
}

// An address means nothing outside the running process, so both directions end in AbstractError.
TEST(ValueBodies, PointerHasNoStoredForm) {
    TUndoPointer p(nullptr);
    int target = 0;
    p.SetValue(&target);
    MemoryStream s;
    EXPECT_THROW(p.WriteStream(s), AbstractError);
    EXPECT_THROW(p.ReadStream(s), AbstractError);
}

// Texts --------------------------------------------------------------------------------------

std::string label(const TUndoObject& sender) {
    // The cast is unchecked, so this function may be attached only to a TUndoInteger.
    return static_cast<const TUndoInteger&>(sender).Value() == 1 ? "Internal" : "";
}

// Labels are escaped as pointer labels are, so that the JSON stays valid whatever they hold.
TEST(ValueTexts, IntegerAndByteLabelsAreEscapedInJSON) {
    const TGetLabelEvent awkward = [](const TUndoObject&) {
        return std::string("Say \"hi\" \\ \t now");
    };
    TUndoInteger i(nullptr);
    i.SetValue(3);
    i.SetOnGetLabel(awkward);
    EXPECT_EQ(i.JSONContent(), "\"3 (Say \\\"hi\\\" \\\\ \\u0009 now)\"");
    // A separate parser confirms that the text is valid JSON, whatever exact escapes were chosen.
    EXPECT_TRUE(nlohmann::json::accept("{\"a\": " + i.JSONContent() + "}"));
    TUndoByte b(nullptr);
    b.SetValue(7);
    b.SetOnGetLabel(awkward);
    EXPECT_EQ(b.JSONContent(), "\"7 (Say \\\"hi\\\" \\\\ \\u0009 now)\"");
}

TEST(ValueTexts, XMLAndJSONPerKind) {
    TUndoInteger i(nullptr);
    i.SetValue(-42);
    EXPECT_EQ(i.XMLContent(), "-42");
    EXPECT_EQ(i.JSONContent(), "-42");
    i.SetValue(1);
    // A label turns the JSON number into a quoted text, while the XML keeps the bare number.
    i.SetOnGetLabel(&label);
    EXPECT_EQ(i.JSONContent(), "\"1 (Internal)\"");
    EXPECT_EQ(i.XMLContent(), "1");

    TUndoColor c(nullptr);
    // 5649426 is 0x563412. The lowest byte is red, so the text gives the bytes in reverse order as
    // #123456.
    c.SetValue(5649426);
    EXPECT_EQ(c.XMLContent(), "#123456");
    EXPECT_EQ(c.JSONContent(), "\"#123456\"");
    // The top byte 7F is left out of the text; only the three colour bytes are written.
    c.SetValue(0x7F123456);
    EXPECT_EQ(c.XMLContent(), "#563412");

    // Days count within a year of 365 days: 31 + 28 = 59, so day 60 is 1 March. Values outside 1
    // to 365 wrap round, with 366 giving 1 January and 0 giving 31 December.
    TUndoDayOfYear doy(nullptr);
    struct Day {
        int value;
        const char* text;
    } days[] = {{60, "03-01"}, {366, "01-01"}, {0, "12-31"}, {1, "01-01"}, {365, "12-31"}};
    for (const Day& day : days) {
        SCOPED_TRACE(day.value);
        doy.SetValue(day.value);
        EXPECT_EQ(doy.XMLContent(), day.text);
        EXPECT_EQ(doy.JSONContent(), std::string("\"") + day.text + "\"");
    }

    TUndoIntDate id(nullptr);
    // Zero stands for no date, written as an empty text in XML and as null in JSON.
    EXPECT_EQ(id.XMLContent(), "");
    EXPECT_EQ(id.JSONContent(), "null");
    id.SetValue(44159);
    EXPECT_EQ(id.JSONContent(), "\"2020-11-24\"");

    TUndoDateTime dt(nullptr);
    // The fraction is the time of day, so .5 is noon. The plain date below holds the same number
    // but writes only the day.
    dt.SetValue(44159.5);
    EXPECT_EQ(dt.XMLContent(), "2020-11-24 12:00:00");
    TUndoDate d(nullptr);
    d.SetValue(44159.5);
    EXPECT_EQ(d.XMLContent(), "2020-11-24");

    TUndoSingle f(nullptr);
    // Covers the shortest text for 0.1f, a tiny number that comes out as 0, and the exponent form
    // with a capital E.
    struct Number {
        float value;
        const char* text;
    } numbers[] = {
        {0.1f, "0.1"}, {0.000000004f, "0"}, {12.5f, "12.5"}, {1e-6f, "1E-6"}, {-3.25f, "-3.25"}};
    for (const Number& n : numbers) {
        SCOPED_TRACE(n.text);
        f.SetValue(n.value);
        EXPECT_EQ(f.XMLContent(), n.text);
        EXPECT_EQ(f.JSONContent(), n.text);
    }

    TUndoBoolean b(nullptr);
    EXPECT_EQ(b.JSONContent(), "false");
    TUndoByte y(nullptr);
    y.SetValue(7);
    EXPECT_EQ(y.JSONContent(), "7");
}

// Reads one JSON value into v from "<text>," and answers the value's delimiter.
template <class Kind>
char readJSON(Kind& v, const std::string& text) {
    // The comma stands in for the next member, so the reader has a delimiter to stop at and to
    // return.
    MemoryStream s(text + ",");
    return v.ReadJSON(s);
}

TEST(ValueJSON, IntegerAndByteReaders) {
    TUndoInteger i(nullptr);
    struct Row {
        const char* text;
        int expected;
    } rows[] = {{"12", 12}, {"-7", -7}, {"\"1 (Internal)\"", 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // A value outside the expected results shows up a reader that leaves the field untouched.
        i.SetValue(99);
        EXPECT_EQ(readJSON(i, row.text), ',');
        EXPECT_EQ(i.Value(), row.expected);
    }
    // No number is no value to take: null, nothing and a text are refused, not read as -1.
    for (const char* refused : {"null", "", "\"Internal\""}) {
        SCOPED_TRACE(refused);
        EXPECT_THROW(readJSON(i, refused), JSONTypeError);
    }
    // These bare texts fail with the conversion's own error, unlike null and the empty text above.
    EXPECT_THROW(readJSON(i, "-"), ConvertError);
    EXPECT_THROW(readJSON(i, "none"), ConvertError);
    // A byte takes null as 0, whereas an integer refuses it. A number above 255 is refused and the
    // earlier 3 stays.
    TUndoByte y(nullptr);
    y.SetValue(5);
    readJSON(y, "null");
    EXPECT_EQ(y.Value(), 0);
    readJSON(y, "\"3 (Three)\"");
    EXPECT_EQ(y.Value(), 3);
    EXPECT_THROW(readJSON(y, "300"), JSONTypeError);
    EXPECT_EQ(y.Value(), 3);
}

TEST(ValueJSON, ColourAndDayOfYearReaders) {
    TUndoColor c(nullptr);
    struct Row {
        const char* text;
        int expected;
    } colours[] = {{"\"#123456\"", 5649426}, {"\"#12345\"", 0}, {"\"#1234567\"", 0}, {"null", 0}};
    // Only a # with exactly six digits is taken. Five or seven digits and null all set 0,
    // replacing the 77.
    for (const Row& row : colours) {
        SCOPED_TRACE(row.text);
        c.SetValue(77);
        readJSON(c, row.text);
        EXPECT_EQ(c.Value(), row.expected);
    }
    TUndoDayOfYear d(nullptr);
    readJSON(d, "\"03-01\"");
    EXPECT_EQ(d.Value(), 60);
    // Null sets day 1 here; it does not leave the field as it was.
    readJSON(d, "null");
    EXPECT_EQ(d.Value(), 1);
    readJSON(d, "\"12-31\"");
    EXPECT_EQ(d.Value(), 365);
    // The year used has no 29 February, in line with 1 March being day 60.
    EXPECT_THROW(readJSON(d, "\"02-29\""), ConvertError);
}

TEST(ValueJSON, DateReaders) {
    TUndoDate d(nullptr);
    d.SetValue(123);
    // For dates null leaves the old value in place.
    readJSON(d, "null");
    EXPECT_EQ(d.Value(), 123);
    // Text after the ten characters of the date is ignored, but a date cut short is an error.
    readJSON(d, "\"2020-11-24 whatever\"");
    EXPECT_EQ(d.Value(), 44159);
    EXPECT_THROW(readJSON(d, "\"2020-11\""), ConvertError);
    TUndoDateTime dt(nullptr);
    readJSON(dt, "\"2020-11-24 12:00:00\"");
    EXPECT_EQ(dt.Value(), 44159.5);
    TUndoWordDate wd(nullptr);
    readJSON(wd, "\"2020-11-24\"");
    EXPECT_EQ(wd.Value(), 44159);
    TUndoIntDate id(nullptr);
    // Day 1 is 1899-12-31, so the count starts from 1899-12-30.
    readJSON(id, "\"1899-12-31\"");
    EXPECT_EQ(id.Value(), 1);
}

TEST(ValueJSON, WordSingleAndBooleanReaders) {
    TUndoWord w(nullptr);
    w.SetValue(9);
    readJSON(w, "null");
    EXPECT_EQ(w.Value(), 9);
    // A 16-bit field refuses what it cannot hold, instead of wrapping 70000 to 4464.
    readJSON(w, "65535");
    EXPECT_EQ(w.Value(), 65535);
    EXPECT_THROW(readJSON(w, "70000"), JSONTypeError);
    EXPECT_THROW(readJSON(w, "-1"), JSONTypeError);
    EXPECT_EQ(w.Value(), 65535);
    EXPECT_THROW(readJSON(w, "1.5"), ConvertError);

    TUndoSingle f(nullptr);
    f.SetValue(2);
    readJSON(f, "null");
    EXPECT_EQ(f.Value(), 2);
    readJSON(f, "1E-6");
    EXPECT_EQ(f.Value(), 1e-6f);
    readJSON(f, "-12.5");
    EXPECT_EQ(f.Value(), -12.5f);
    EXPECT_THROW(readJSON(f, "abc"), ConvertError);
    // A single takes only a bare number, while the integer reader also accepts a quoted text that
    // starts with one.
    EXPECT_THROW(readJSON(f, "\"12\""), JSONTypeError);

    TUndoBoolean b(nullptr);
    readJSON(b, "true");
    EXPECT_TRUE(b.Value());
    // Null keeps the current true. Only the bare lower-case words are accepted, so True and a
    // quoted "true" are type errors.
    readJSON(b, "null");
    EXPECT_TRUE(b.Value());
    readJSON(b, "false");
    EXPECT_FALSE(b.Value());
    EXPECT_THROW(readJSON(b, "True"), JSONTypeError);
    EXPECT_THROW(readJSON(b, "\"true\""), JSONTypeError);
}

// The line break between the number and the brace is skipped. The returned brace tells the caller
// that the object has ended and no further member follows.
TEST(ValueJSON, ValueEndingTheObjectAnswersTheBrace) {
    TUndoInteger i(nullptr);
    MemoryStream s(std::string("5\r\n}"));
    EXPECT_EQ(i.ReadJSON(s), '}');
    EXPECT_EQ(i.Value(), 5);
}

}  // namespace
}  // namespace verdane::test
