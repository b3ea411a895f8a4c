#pragma once

#include <string>
#include <vector>

namespace verdane {

class Canvas;
class TNote;
class TNoteList;
class TReportCell;

// One output line of the notes: three format letters, then the text. Letter 1 is 'A' for a
// note at an odd index of its list and 'B' for an even one; letter 2 is 'T' on a heading line;
// letter 3 is 'B' on a note's closing line. The note is the list's.
struct TNoteLine {
    std::string Text;
    TNote* Note = nullptr;
};

// Sets a flag for a scope and clears it at the end, also on failure.
class NoteLayoutFlag {
public:
    explicit NoteLayoutFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~NoteLayoutFlag() { m_flag = false; }
    NoteLayoutFlag(const NoteLayoutFlag&) = delete;
    NoteLayoutFlag& operator=(const NoteLayoutFlag&) = delete;

private:
    bool& m_flag;
};

// The months back the notes reach, by the "NoteFilter" setting; 0 for all.
int NoteFilterMonths();
// A note passes the filter of months when now is not later than its local date plus that many
// months; with 0 every note passes.
bool NotePassesFilter(const TNote& note, int months, double now);
// The heading text: the local date and time in the friendly upper-case style, " / ", the author.
std::string NoteHeadingText(const TNote& note);

// Lays out the note at index of notes, or every note when index is negative, newest first, the
// ones the "NoteFilter" setting keeps, into lines wrapped to width on canvas (whose font becomes
// Arial at the screen text size). With headings each note starts with its heading line. Each
// note ends with a closing line; its own wrapped lines are cleared afterwards. Does nothing
// while busy is set (a nested call), which it sets for its duration. Null notes lay out none.
void LayoutNoteLines(TNoteList* notes, Canvas& canvas, int width, int index, bool headings,
                     bool& busy, std::vector<TNoteLine>& lines);

// Round(factor x the width of "AAAAAAAAAA" on canvas in Arial at the screen text size).
int NoteWrapWidth(Canvas& canvas, double factor);

// A notes line cell from its entry: the basic cell, left-aligned, not shrunk, no highlight,
// selectable, top and bottom sides hidden unless the letters show them ('T' also italic); the
// text without the letters. The fill is the caller's.
void InitNoteLineCell(TReportCell& Cell, const std::string& entry);

}  // namespace verdane
