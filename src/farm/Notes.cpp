/*
 * Keeps a farm's dated notes, wraps their text for drawing and carries one edit at a time through
 * a buffer note. An edit starts with SetBeingEdited, LoadEditBuffer copies that note or prepares
 * an empty one, and SaveEditBuffer copies text and author back. The wrapped lines are derived
 * data: changing the text does not refresh them, so BuildLines has to run again before they are
 * drawn.
 */
#include "farm/Notes.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "farm/FarmTreeAccess.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Strings.h"

namespace verdane {

const ClassInfo& TNote::Info = RegisterClass<TNote>("TNote", 'T');
const ClassInfo& TNoteList::Info = RegisterClass<TNoteList>("TNoteList");

namespace {

// The first file version whose tagged note dates are stored in native time.
constexpr std::int16_t NativeNoteDateVersion = 7100;

}  // namespace

// TNote --------------------------------------------------------------------------------------

TNote::TNote(TUndoObject* parent)
    : TStoreObject(parent), FAuthor(this), FContent(this), FNoteDate(this) {
    // A note read from a file gets its stored date afterwards, in place of this one.
    FNoteDate.SetToNow();
}

const ChildTable& TNote::Children() {
    static const ChildTable table(TStoreObject::Children(),
                                  {{"Author", 1, &ChildOf<&TNote::FAuthor>},
                                   {"Content", 2, &ChildOf<&TNote::FContent>},
                                   {"NoteDate", 3, &ChildOf<&TNote::FNoteDate>}});
    return table;
}

void TNote::Clear() {
    FContent.SetValue("");
    FAuthor.SetValue("");
}

bool TNote::IsEmpty() const {
    return Trim(FContent.Value()).empty();
}

// Splits at carriage returns, then fills each line word by word. Trimming each paragraph drops the
// line feed that may follow a return, so "a\r\n\r\nb" gives "a", an empty line and "b". Runs of
// blanks inside a paragraph shrink to one.
void TNote::BuildLines(const Canvas& canvas, int width) {
    FLines.clear();
    const std::string content = FContent.Value();
    // The views below point into content, which therefore has to stay alive to the end of the
    // method.
    const std::string_view text = Trim(content);
    if (text.empty()) return;

    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\r', start);
        const std::string_view paragraph = Trim(text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (paragraph.empty()) {
            FLines.emplace_back();
        } else {
            std::string line;
            std::size_t at = 0;
            // After the last word, at becomes size + 1, which ends the loop.
            while (at <= paragraph.size()) {
                const std::size_t blank = paragraph.find(' ', at);
                const std::size_t wordEnd =
                    blank == std::string_view::npos ? paragraph.size() : blank;
                const std::string_view word = paragraph.substr(at, wordEnd - at);
                at = wordEnd + 1;
                if (word.empty()) continue;
                std::string candidate =
                    line.empty() ? std::string(word) : line + " " + std::string(word);
                // The limit is strict: with characters 10 wide and width 50, "aa bb" measures 50
                // and is broken into "aa" and "bb".
                if (canvas.textWidth(candidate) < width) {
                    line = std::move(candidate);
                } else {
                    // A word too wide for any line stands alone rather than after an empty line.
                    if (!line.empty()) FLines.push_back(line);
                    line = std::string(word);
                }
            }
            const std::string_view last = Trim(line);
            if (!last.empty()) FLines.emplace_back(last);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

void TNote::WriteStream(MemoryStream& s) {
    TStoreObject::WriteStream(s);
    FAuthor.WriteStream(s);
    FContent.WriteStream(s);
    FNoteDate.WriteStream(s);
}

// Has to read in exactly the order WriteStream writes.
void TNote::ReadStream(MemoryStream& s) {
    TStoreObject::ReadStream(s);
    FAuthor.ReadStream(s);
    FContent.ReadStream(s);
    FNoteDate.ReadStream(s);
}

void TNote::ReadStream2(MemoryStream& s) {
    TStoreObject::ReadStream2(s);
    // Runs after the base has read its part, and must happen once per read, since a second
    // conversion would shift the date again.
    if (ReadFileVersion() < NativeNoteDateVersion) FNoteDate.ConvertFromLocal();
}

// TNoteList ----------------------------------------------------------------------------------

TNoteList::TNoteList(TUndoObject* parent, const ClassInfo* itemClass)
    : TStoreList(parent, itemClass), FEditBuffer(this) {}

TUndoObject* TNoteList::AddItem() {
    TUndoObject* note = TStoreList::AddItem();
    // The notice goes out while the new note is still empty; SaveEditBuffer fills it in
    // afterwards.
    Change();
    return note;
}

TNote* TNoteList::GetNote(int i) const {
    return static_cast<TNote*>(GetItem(i));
}

std::string TNoteList::LastNote() const {
    return Any() ? static_cast<TNote*>(Last())->Content() : std::string();
}

std::string TNoteList::LastHdr() const {
    if (!Any()) return {};
    const std::string author = static_cast<TNote*>(Last())->Author();
    return std::string(Trim(author));
}

double TNoteList::LastDateUTC13() const {
    return Any() ? static_cast<TNote*>(Last())->NoteDate().Native().Value() : 0.0;
}

void TNoteList::LoadEditBuffer() {
    if (FBeingEdited) {
        FEditBuffer.SetContent(FBeingEdited->Content());
        FEditBuffer.SetAuthor(FBeingEdited->Author());
        FEditBuffer.NoteDate().Native().SetValue(FBeingEdited->NoteDate().Native().Value());
        return;
    }
    FEditBuffer.Clear();
    // Clear leaves the date alone, so a new note needs it set here.
    FEditBuffer.NoteDate().SetToNow();
    // A list that hangs under no such root gets an empty author.
    const auto* root = GetAncestor<OpenFarmsAccess>();
    FEditBuffer.SetAuthor(root ? root->CloudUserName() : std::string());
}

// The buffer's date is not copied: an existing note keeps its own, and a new one keeps the moment
// of its creation. FBeingEdited stays set, so saving again updates the same note instead of adding
// another.
void TNoteList::SaveEditBuffer() {
    if (!FBeingEdited) FBeingEdited = static_cast<TNote*>(AddItem());
    FBeingEdited->SetContent(FEditBuffer.Content());
    FBeingEdited->SetAuthor(FEditBuffer.Author());
}

}  // namespace verdane
