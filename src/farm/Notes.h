#pragma once

#include "Common/StoreList.h"
#include "Common/StoreObject.h"
#include "Common/UndoString.h"
#include "Common/ZonedDates.h"

#include <string>
#include <string_view>
#include <vector>

namespace verdane {

struct ClassInfo;
class Canvas;

// A dated note with its author. Paragraphs of the text are separated by carriage returns (a
// line feed may follow). The wrapped lines are a drawing cache, rebuilt by BuildLines.
class TNote : public TStoreObject {
public:
    static const ClassInfo& Info;
    // Dated now.
    explicit TNote(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'T'; }
    bool CanDelete() const override { return false; }

    // Empties text and author; the date stays.
    void Clear();
    std::string Author() const { return FAuthor.Value(); }
    void SetAuthor(std::string_view author) { FAuthor.SetValue(author); }
    std::string Content() const { return FContent.Value(); }
    void SetContent(std::string_view content) { FContent.SetValue(content); }
    // The text holds nothing but blanks and control characters.
    bool IsEmpty() const;
    const std::vector<std::string>& Lines() const { return FLines; }
    TUndoDate13& NoteDate() { return FNoteDate; }
    const TUndoDate13& NoteDate() const { return FNoteDate; }

    // Wraps the text into lines narrower than width on the canvas, paragraph by paragraph; an
    // empty paragraph gives an empty line. A word wider than width stands on a line of its own.
    void BuildLines(const Canvas& canvas, int width);
    void ClearLines() { FLines.clear(); }

    // Legacy body: name, author, text, date.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    // Dates of tagged files before version 7100 were stored in local time.
    void ReadStream2(MemoryStream& s) override;

private:
    TUndoString FAuthor;
    TUndoString FContent;
    std::vector<std::string> FLines;
    TUndoDate13 FNoteDate;
};

// A farm's notes in the order they were added (the last is the newest), with the edit buffer of
// the notes screen: a note owned by the list but not among its items, into which the note being
// written is loaded and from which the screen's OK saves it; an edit still open is in no saved
// file. BeingEdited is one of the list's notes, or none for a new note.
class TNoteList : public TStoreList {
public:
    static const ClassInfo& Info;
    explicit TNoteList(TUndoObject* parent, const ClassInfo* itemClass = &TNote::Info);

    // Sends a change notice for the added note.
    TUndoObject* AddItem() override;
    TNote* GetNote(int i) const;
    TNote* Notes(int i) const { return GetNote(i); }

    TNote& EditBuffer() { return FEditBuffer; }
    bool Editing() const { return FEditing; }
    void SetEditing(bool editing) { FEditing = editing; }
    TNote* BeingEdited() const { return FBeingEdited; }
    void SetBeingEdited(TNote* note) { FBeingEdited = note; }

    // Of the newest note; empty texts and 0 when there is none. LastHdr is the author trimmed.
    std::string LastNote() const;
    std::string LastHdr() const;
    double LastDateUTC13() const;

    // Loads the note being edited into the buffer, or readies the buffer for a new note dated
    // now, by the signed-in cloud user.
    void LoadEditBuffer();
    // Saves the buffer's text and author into the note being edited; with none, into a new note
    // that becomes the note being edited.
    void SaveEditBuffer();

private:
    TNote FEditBuffer;
    bool FEditing = false;
    TNote* FBeingEdited = nullptr;
};

}  // namespace verdane
