/*
 * Covers a single note and the list that holds notes together with its edit buffer. For a note it
 * checks emptiness, dating, wrapping into lines and the legacy body. For the list it follows an
 * edit from LoadEditBuffer() through typing in the buffer to SaveEditBuffer(), then the legacy,
 * tagged and JSON forms. Nearly every test runs on a fixed clock, so dates can be compared with
 * NowUTC(), and moving that clock between steps shows which step sets a date.
 */
#include "farm/Notes.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "farm/FarmTreeAccess.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Dates are doubles counted in days, so an hour is a fraction of one.
constexpr double HourInDays = 1.0 / 24.0;

// Stands in for the root of open farms: its cloud user writes new notes.
class TRootStandIn : public TUndoObject, public OpenFarmsAccess {
public:
    // Without a parent of its own, this object is the top of the tree in which a list looks for
    // the user's name.
    explicit TRootStandIn(std::string user) : TUndoObject(nullptr), userName(std::move(user)) {}
    void SetLastUsedDir(std::string_view) override {}
    std::string CloudUserName() const override { return userName; }
    void Change() override {
        ++changes;
        TUndoObject::Change();
    }
    std::string userName;
    int changes = 0;
};

// Records how many notes its list held at each change that reached it.
class TListOwner : public TUndoObject {
public:
    TListOwner() : TUndoObject(nullptr) {}
    void Change() override {
        // The list is constructed with this owner as its parent before the owner is told about it,
        // so a change that arrives in between finds a null pointer and is only passed on.
        if (list) countsAtChange.push_back(list->Count());
        TUndoObject::Change();
    }
    // Set by the test after the list exists; the owner does not own it.
    TNoteList* list = nullptr;
    std::vector<int> countsAtChange;
};

// One canvas unit per character.
class NarrowCanvas : public RecordingCanvas {
public:
    // A character is half the font height wide on this canvas, so height 2 gives a width of 1 and
    // the widths in the tests can be read as character counts.
    NarrowCanvas() { font().Height = 2; }
};

class NotesTest : public ::testing::Test {
protected:
    // Noon on 15 November 2020: the whole part of the value is the day and 0.5 is half a day.
    NotesTest() : clock(EncodeDate(2020, 11, 15) + 0.5) {}

    // Builds the expected bytes without using TNote, so a layout that is wrong in the same way for
    // writing and reading is still caught. Each text is a 32-bit byte count followed by its
    // characters with no terminator, and the date follows as a double. A note with three empty
    // texts therefore takes 12 + 8 = 20 bytes.
    static std::vector<std::uint8_t> legacyNote(const std::string& name, const std::string& author,
                                                const std::string& content, double date) {
        MemoryStream s;
        for (const std::string* text : {&name, &author, &content}) {
            s.WriteInt32(static_cast<std::int32_t>(text->size()));
            s.Write(*text);
        }
        s.WriteDouble(date);
        return s.Bytes();
    }

    ClockOverride clock;
};

// The note ---------------------------------------------------------------------------------------

TEST_F(NotesTest, ChildTableTypeCodeAndDeleteCapability) {
    TNote note(nullptr);
    // The position in this array is both the child's index and its expected ID, so a reordered
    // child table fails here.
    const char* names[] = {"Name", "Author", "Content", "NoteDate"};
    ASSERT_EQ(note.ChildCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(note.GetChildName(i), names[i]);
        EXPECT_EQ(note.GetChildID(i), i);
        EXPECT_NE(note.GetChild(i), nullptr);
    }
    EXPECT_EQ(note.Code(), 'T');
    EXPECT_FALSE(note.CanDelete());
}

TEST_F(NotesTest, ANewNoteIsEmptyAndDatedNow) {
    TNote note(nullptr);
    EXPECT_EQ(note.Author(), "");
    EXPECT_EQ(note.Content(), "");
    EXPECT_TRUE(note.Lines().empty());
    EXPECT_TRUE(note.IsEmpty());
    // Compared as UTC, because the value a note stores is not itself in UTC.
    EXPECT_DOUBLE_EQ(note.NoteDate().UTC().Value(), NowUTC());
}

TEST_F(NotesTest, ClearKeepsTheDate) {
    TNote note(nullptr);
    note.SetAuthor("Ann");
    note.SetContent("Fence the river");
    const double date = note.NoteDate().Value();
    // Time moves on before the clear, so a note that was dated afresh would no longer match.
    clock.Advance(1);
    note.Clear();
    EXPECT_EQ(note.Author(), "");
    EXPECT_EQ(note.Content(), "");
    EXPECT_EQ(note.NoteDate().Value(), date);
}

TEST_F(NotesTest, IsEmptyIgnoresBlanksAndControlCharacters) {
    struct Case {
        const char* name;
        const char* content;
        bool empty;
    };
    const Case cases[] = {{"nothing", "", true},
                          {"blanks", "   ", true},
                          {"breaks and tabs", "\r\n\t \r\n", true},
                          {"a word among blanks", "  a \r\n", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TNote note(nullptr);
        note.SetContent(c.content);
        EXPECT_EQ(note.IsEmpty(), c.empty);
    }
}

TEST_F(NotesTest, BuildLinesWrapsParagraphsByWidth) {
    struct Case {
        const char* name;
        const char* content;
        int width;
        std::vector<std::string> lines;
    };
    // A line has to be narrower than the width, not equal to it: "one two" is 7 units and fits in
    // 8, but "ab cd" is 5 and breaks at 5. A word that is too wide is kept whole on a line of its
    // own. Both a lone carriage return and a return with line feed end a paragraph, and a
    // paragraph of blanks becomes an empty line unless it stands at the start or end of the
    // content.
    const Case cases[] = {
        {"only blanks and line breaks", "  \r\n \r\n  ", 100, {}},
        {"empty line between paragraphs", "one\r\n\r\ntwo", 100, {"one", "", "two"}},
        {"two words fit", "one two three", 8, {"one two", "three"}},
        {"runs of blanks are one", "a   b", 100, {"a b"}},
        {"paragraphs are trimmed", "first\r  second line ", 100, {"first", "second line"}},
        {"blank-only paragraph", "a\r   \rb", 100, {"a", "", "b"}},
        {"a line must be narrower than the width", "ab cd", 5, {"ab", "cd"}},
        {"a wide word stands alone", "a verylongword b", 4, {"a", "verylongword", "b"}},
        {"a wide first word", "verylongword x", 3, {"verylongword", "x"}},
        {"surrounding breaks are trimmed", "\r\nx\r\n", 100, {"x"}},
    };
    NarrowCanvas canvas;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TNote note(nullptr);
        note.SetContent(c.content);
        note.BuildLines(canvas, c.width);
        EXPECT_EQ(note.Lines(), c.lines);
        // Empty lines are legitimate here as gaps between paragraphs, so they are let through
        // before the first character is looked at.
        for (const std::string& line : note.Lines()) EXPECT_TRUE(line.empty() || line[0] != ' ');
    }
}

TEST_F(NotesTest, BuildLinesReplacesTheLinesItMadeBefore) {
    NarrowCanvas canvas;
    TNote note(nullptr);
    note.SetContent("one two three");
    note.BuildLines(canvas, 8);
    ASSERT_EQ(note.Lines().size(), 2u);
    // Blank content yields no lines, so lines still present afterwards would be left over from the
    // first build.
    note.SetContent(" ");
    note.BuildLines(canvas, 8);
    EXPECT_TRUE(note.Lines().empty());
}

TEST_F(NotesTest, BuildLinesMeasuresWithTheCanvasFont) {
    RecordingCanvas canvas;
    canvas.font().Height = 4;  // two units a character
    TNote note(nullptr);
    note.SetContent("one two three");
    // At two units a character "one two" takes 14 and fits in 16, while the whole text would need
    // 26.
    note.BuildLines(canvas, 16);
    EXPECT_EQ(note.Lines(), (std::vector<std::string>{"one two", "three"}));
}

TEST_F(NotesTest, NoteLegacyBody) {
    TNote note(nullptr);
    note.SetName("n");
    note.SetAuthor("Ann");
    // The legacy body keeps the return and line feed exactly as they are, unlike the JSON form,
    // which rewrites breaks.
    note.SetContent("Dry\r\nspell");
    note.NoteDate().SetValue(44000.25);
    MemoryStream s;
    note.WriteStream(s);
    const auto expected = legacyNote("n", "Ann", "Dry\r\nspell", 44000.25);
    EXPECT_EQ(s.Bytes(), expected);

    s.Seek(0);
    TNote read(nullptr);
    read.ReadStream(s);
    EXPECT_EQ(read.Name(), "n");
    EXPECT_EQ(read.Author(), "Ann");
    EXPECT_EQ(read.Content(), "Dry\r\nspell");
    EXPECT_EQ(read.NoteDate().Value(), 44000.25);
    // The body has to take exactly its own bytes. In a list the bodies follow one another
    // directly, so one byte too many or too few would shift every later note.
    EXPECT_EQ(s.Remaining(), 0u);
}

TEST_F(NotesTest, NoteLegacyBodyEndingEarlyFails) {
    // The body is 12 bytes of counts, 3 + 4 of text and 8 of date, 27 in all. Each cut from 0 to
    // 26 bytes must fail, including those that end exactly between two fields.
    const auto whole = legacyNote("", "Ann", "text", 44000.25);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        MemoryStream cut(std::vector<std::uint8_t>(
            whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        TNote note(nullptr);
        EXPECT_THROW(note.ReadStream(cut), FileError);
    }
}

// The list -------------------------------------------------------------------------------------

TEST_F(NotesTest, TheNewestNoteOfAnEmptyList) {
    TNoteList list(nullptr);
    EXPECT_EQ(list.LastNote(), "");
    EXPECT_EQ(list.LastHdr(), "");
    EXPECT_EQ(list.LastDateUTC13(), 0.0);
    EXPECT_FALSE(list.Editing());
    EXPECT_EQ(list.BeingEdited(), nullptr);
}

TEST_F(NotesTest, TheNewestNoteIsTheLastAdded) {
    TNoteList list(nullptr);
    TNote* first = list.GetNote(list.IndexOf(list.AddItem()));
    first->SetContent("first");
    first->SetAuthor("Bob");
    clock.Advance(1);
    auto* second = static_cast<TNote*>(list.AddItem());
    second->SetContent("second");
    // The blanks around the name are deliberate: the header is expected without them.
    second->SetAuthor("  Ann ");
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Notes(0), first);
    EXPECT_EQ(list.GetNote(1), second);
    EXPECT_EQ(list.LastNote(), "second");
    EXPECT_EQ(list.LastHdr(), "Ann");
    EXPECT_EQ(list.LastDateUTC13(), second->NoteDate().Native().Value());
    // Guards against both notes having the same date, in which case the check above could not tell
    // which note was used.
    EXPECT_NE(list.LastDateUTC13(), first->NoteDate().Native().Value());
}

TEST_F(NotesTest, AddingANoteSendsAChangeWithTheNoteInTheList) {
    TListOwner owner;
    TNoteList list(&owner);
    owner.list = &list;
    list.AddItem();
    // More than one change may arrive while a note is added. Only the last has to see the note in
    // the list, so that whoever reacts to it reads the new count.
    ASSERT_FALSE(owner.countsAtChange.empty());
    EXPECT_EQ(owner.countsAtChange.back(), 1);
}

TEST_F(NotesTest, LoadingTheBufferForANewNote) {
    TRootStandIn root("Ann Smith");
    // The farm stands between the list and the root, so the user's name has to be found further up
    // than the direct parent.
    TUndoObject farm(&root);
    TNoteList list(&farm);
    // Leftovers from an earlier draft fill all three fields, so that one the load fails to reset
    // would show.
    list.EditBuffer().SetContent("old draft");
    list.EditBuffer().SetAuthor("Someone");
    list.EditBuffer().NoteDate().SetValue(1000);
    list.LoadEditBuffer();
    EXPECT_EQ(list.EditBuffer().Content(), "");
    EXPECT_EQ(list.EditBuffer().Author(), "Ann Smith");
    EXPECT_DOUBLE_EQ(list.EditBuffer().NoteDate().UTC().Value(), NowUTC());
    // Loading only prepares the buffer; a note joins the list when it is saved.
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(NotesTest, LoadingTheBufferOutsideARootLeavesTheAuthorEmpty) {
    TNoteList list(nullptr);
    list.EditBuffer().SetAuthor("Someone");
    list.LoadEditBuffer();
    EXPECT_EQ(list.EditBuffer().Author(), "");
}

TEST_F(NotesTest, LoadingTheBufferForTheNoteBeingEdited) {
    TRootStandIn root("Ann Smith");
    TNoteList list(&root);
    auto* note = static_cast<TNote*>(list.AddItem());
    note->SetContent("Check troughs");
    note->SetAuthor("Bob");
    note->NoteDate().SetValue(43000.5);
    // The note being edited is set before the load, because the load decides from the list's state
    // whether to copy a note or start a blank one.
    list.SetBeingEdited(note);
    list.SetEditing(true);
    list.LoadEditBuffer();
    EXPECT_EQ(list.EditBuffer().Content(), "Check troughs");
    EXPECT_EQ(list.EditBuffer().Author(), "Bob");
    EXPECT_EQ(list.EditBuffer().NoteDate().Value(), 43000.5);
}

TEST_F(NotesTest, SavingTheBufferAddsANoteOnceThenChangesIt) {
    TNoteList list(nullptr);
    list.LoadEditBuffer();
    list.EditBuffer().SetContent("draft");
    list.EditBuffer().SetAuthor("Ann");
    // Moves the clock between loading and saving, so the time of the save can be told from the
    // time put in the buffer by the load.
    clock.Advance(0.5);
    list.SaveEditBuffer();
    ASSERT_EQ(list.Count(), 1);
    TNote* saved = list.GetNote(0);
    // The first save records the note it added as the one being edited. The second save relies on
    // that to change this note instead of adding another.
    EXPECT_EQ(list.BeingEdited(), saved);
    EXPECT_EQ(saved->Content(), "draft");
    EXPECT_EQ(saved->Author(), "Ann");
    EXPECT_DOUBLE_EQ(saved->NoteDate().UTC().Value(), NowUTC());  // the time of the save
    const double savedDate = saved->NoteDate().Value();

    clock.Advance(0.5);
    list.EditBuffer().SetContent("final");
    list.SaveEditBuffer();
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(saved->Content(), "final");
    EXPECT_EQ(saved->NoteDate().Value(), savedDate);  // an edited note keeps its date
}

TEST_F(NotesTest, ListLegacyForm) {
    TNoteList list(nullptr);
    auto* note = static_cast<TNote*>(list.AddItem());
    note->SetAuthor("Ann");
    note->SetContent("one");
    note->NoteDate().SetValue(44000);
    auto* other = static_cast<TNote*>(list.AddItem());
    other->SetContent("two");
    other->NoteDate().SetValue(44001);
    MemoryStream s;
    list.WriteStream(s);
    MemoryStream expected;
    // The list form is a 32-bit count followed directly by the bodies, without separators or a
    // length for each note.
    expected.WriteInt32(2);
    for (const auto& body : {legacyNote("", "Ann", "one", 44000), legacyNote("", "", "two", 44001)})
        expected.Write(body.data(), body.size());
    EXPECT_EQ(s.Bytes(), expected.Bytes());

    s.Seek(0);
    TNoteList read(nullptr);
    read.ReadStream(s);
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.GetNote(0)->Author(), "Ann");
    EXPECT_EQ(read.GetNote(1)->Content(), "two");
    EXPECT_EQ(read.GetNote(1)->NoteDate().Value(), 44001);
    // Writing what was read back has to give the same bytes, which also covers fields not compared
    // one by one above.
    MemoryStream again;
    read.WriteStream(again);
    EXPECT_EQ(again.Bytes(), s.Bytes());
}

// An open edit is saved by the notes screen's OK only: a save of the farm while it is open writes
// the notes as they are and keeps what is typed in the buffer.
TEST_F(NotesTest, ALegacyWriteWhileEditingLeavesTheOpenEditOut) {
    struct Case {
        const char* name;
        bool editNote;
    };
    const Case cases[] = {{"a new note", false}, {"the note being edited", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TNoteList list(nullptr);
        auto* existing = static_cast<TNote*>(list.AddItem());
        existing->SetContent("existing");
        // Editing with no note set means that a new note is being typed.
        list.SetBeingEdited(c.editNote ? existing : nullptr);
        list.SetEditing(true);
        list.LoadEditBuffer();
        list.EditBuffer().SetContent("typed");
        MemoryStream s;
        list.WriteStream(s);
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(existing->Content(), "existing");
        s.Seek(0);
        // The count at the start of the stream stays 1, so the typed draft was not written as a
        // second note either.
        EXPECT_EQ(s.ReadInt32(), 1);
        EXPECT_TRUE(list.Editing());
        EXPECT_EQ(list.EditBuffer().Content(), "typed");
    }
}

TEST_F(NotesTest, LegacyWriteWhenNotEditingLeavesTheNotes) {
    TNoteList list(nullptr);
    list.EditBuffer().SetContent("typed");
    MemoryStream s;
    list.WriteStream(s);
    EXPECT_EQ(list.Count(), 0);
    // Just the 32-bit count of zero: text in the buffer does not make a note by itself.
    EXPECT_EQ(s.Bytes(), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST_F(NotesTest, TaggedDatesOfOldFilesAreConvertedFromLocalTime) {
    LocalTimeZoneGuard zone("Pacific/Auckland");
    // The raw value is noon. Read as local time in July it is midnight UTC, which the converted
    // cases below depend on.
    const double stored = EncodeDate(2020, 7, 1) + 0.5;  // New Zealand standard time, UTC + 12
    TNoteList list(nullptr);
    auto* note = static_cast<TNote*>(list.AddItem());
    note->SetAuthor("Ann");
    note->SetContent("winter");
    note->NoteDate().SetValue(stored);
    MemoryStream s;
    // The same bytes are read again for every case, so only the file version set for the read can
    // make a difference.
    list.WriteStream2(s);

    struct Case {
        const char* name;
        std::int16_t version;
        bool converted;
    };
    // Conversion ends at 7100: 7099 is the last version converted, and 7100 itself is read as
    // stored.
    const Case cases[] = {{"7000", 7000, true},
                          {"7099", 7099, true},
                          {"7100", 7100, false},
                          {"current", CurrentFileVersion, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.Seek(0);
        TNoteList read(nullptr);
        {
            // The version applies only within this block, so the checks and the write further down
            // run outside the reading scope.
            ReadingFileScope scope;
            scope.SetVersion(c.version);
            read.ReadStream2(s);
        }
        ASSERT_EQ(read.Count(), 1);
        const TNote* got = read.GetNote(0);
        EXPECT_EQ(got->Author(), "Ann");
        EXPECT_EQ(got->Content(), "winter");
        if (c.converted) {
            EXPECT_NEAR(got->NoteDate().Local().Value(), stored, 1e-9);
            // Note dates are held at UTC + 13, while Auckland is at UTC + 12 in July. Local noon
            // is therefore stored as 13:00, one hour more than the file held. The tolerance of
            // 1e-9 days is less than a tenth of a millisecond.
            EXPECT_NEAR(got->NoteDate().Value(), stored + HourInDays, 1e-9);
        } else {
            EXPECT_EQ(got->NoteDate().Value(), stored);
        }
        MemoryStream again;
        // A converted date differs from the one in the file, so only the unconverted cases can
        // give back the same bytes.
        if (!c.converted) {
            read.WriteStream2(again);
            EXPECT_EQ(again.Bytes(), s.Bytes());
        }
    }
}

TEST_F(NotesTest, JSONFormOfTheList) {
    TNoteList list(nullptr);
    auto* note = static_cast<TNote*>(list.AddItem());
    note->SetAuthor("Ann \"A\"");
    // A carriage return inside the content becomes a line feed in JSON and is turned back on
    // reading; both directions are checked below.
    note->SetContent("line one\rline two");
    note->NoteDate().SetValue(EncodeDate(2020, 7, 1) + 0.5);
    auto* named = static_cast<TNote*>(list.AddItem());
    named->SetName("Pinned");
    std::string text;
    list.WriteJSON(text, "notes", 0, "", "");
    // WriteJSON() produces a named member without the enclosing object, so braces are added to
    // make the text parse on its own.
    const auto json = nlohmann::json::parse("{" + text + "}");
    const auto& items = json.at("notes");
    ASSERT_EQ(items.size(), 2u);
    // An empty name is left out altogether and not written as an empty string.
    EXPECT_FALSE(items[0].contains("name"));
    EXPECT_EQ(items[0].at("author"), "Ann \"A\"");
    EXPECT_EQ(items[0].at("content"), "line one\nline two");
    EXPECT_EQ(items[0].at("noteDate"), "2020-07-01 12:00:00.000");
    EXPECT_EQ(items[1].at("name"), "Pinned");

    // JSON dates are read as stored, whatever the file version.
    MemoryStream s(text.substr(text.find('[')));
    TNoteList read(nullptr);
    {
        ReadingFileScope scope;
        // With this version a tagged date would be shifted, so an unchanged date shows that the
        // JSON reader does not convert.
        scope.SetVersion(7000);
        read.ReadJSON(s);
    }
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.GetNote(0)->Author(), "Ann \"A\"");
    EXPECT_EQ(read.GetNote(0)->Content(), "line one\rline two");
    EXPECT_EQ(read.GetNote(0)->NoteDate().Value(), EncodeDate(2020, 7, 1) + 0.5);
    EXPECT_EQ(read.GetNote(1)->Name(), "Pinned");
    std::string again;
    read.WriteJSON(again, "notes", 0, "", "");
    EXPECT_EQ(again, text);
}

TEST_F(NotesTest, ClassesAreRegistered) {
    const ClassInfo* note = ClassRegistry::Instance().Find("TNote");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->TypeCode, 'T');
    EXPECT_EQ(note->Create(nullptr)->Code(), 'T');
    // Compares addresses: a created object has to share the registered class's table, not hold an
    // equal copy.
    EXPECT_EQ(&note->Create(nullptr)->Table(), &note->Table());
    const ClassInfo* list = ClassRegistry::Instance().Find("TNoteList");
    ASSERT_NE(list, nullptr);
    auto created = list->Create(nullptr);
    // This plain pointer looks into the object held by created and is valid only as long as that
    // is.
    auto* notes = dynamic_cast<TNoteList*>(created.get());
    ASSERT_NE(notes, nullptr);
    // The item class is what lets the list build its notes when it adds or reads them.
    EXPECT_EQ(notes->ItemClass(), &TNote::Info);
    EXPECT_EQ(&created->Table(), &list->Table());
}

}  // namespace
}  // namespace verdane::test
