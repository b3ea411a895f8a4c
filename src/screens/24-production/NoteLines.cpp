/*
 * Turns notes into flat text lines whose first three letters carry the format, and turns such a
 * line back into a styled cell. LayoutNoteLines writes the letters and InitNoteLineCell reads
 * them, so the two must change together.
 */
#include "screens/24-production/NoteLines.h"

#include "Common/VerdanePersist.h"
#include "farm/Notes.h"
#include "grid/ReportCell.h"
#include "platform/canvas/Canvas.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Rounding.h"
#include "shell/FrameReport.h"

namespace verdane {

namespace {

void noteLinesSetFont(Canvas& canvas) {
    canvas.font().Name = "Arial";
    canvas.setFontSize(VerdanePersist().ScreenText());
}

}  // namespace

int NoteFilterMonths() {
    return VerdanePersist().GetAsInt("NoteFilter");
}

bool NotePassesFilter(const TNote& note, int months, double now) {
    // With 3 months, a note of 10 January passes up to the same time on 10 April.
    if (months == 0) return true;
    return now <= IncMonth(note.NoteDate().Local().Value(), months);
}

std::string NoteHeadingText(const TNote& note) {
    return note.NoteDate().Local().DateTimeAsString(TDateStringFormat::dsFriendlyUpperCase) +
           " / " + note.Author();
}

void LayoutNoteLines(TNoteList* notes, Canvas& canvas, int width, int index, bool headings,
                     bool& busy, std::vector<TNoteLine>& lines) {
    if (busy) return;
    // Created only after the busy test: a nested call that built its own flag would clear the
    // outer call's on leaving.
    NoteLayoutFlag flag(busy);
    // Set before BuildLines, which wraps on this canvas.
    noteLinesSetFont(canvas);
    lines.clear();
    if (notes == nullptr) return;
    const int months = NoteFilterMonths();
    const double now = Now();
    for (int i = notes->Count() - 1; i >= 0; --i) {
        if (index >= 0 && i != index) continue;
        TNote* note = notes->GetNote(i);
        if (note == nullptr || !NotePassesFilter(*note, months, now)) continue;
        // Taken from the list index, so filtering does not change a note's letter: index 3 is "A",
        // 4 is "B".
        const std::string letter = i % 2 == 1 ? "A" : "B";
        note->BuildLines(canvas, width);
        if (headings) lines.push_back({letter + "T " + NoteHeadingText(*note), note});
        for (const std::string& line : note->Lines()) lines.push_back({letter + "  " + line, note});
        lines.push_back({letter + " B", note});
        note->ClearLines();
    }
}

int NoteWrapWidth(Canvas& canvas, double factor) {
    noteLinesSetFont(canvas);
    return static_cast<int>(Round(factor * canvas.textWidth("AAAAAAAAAA")));
}

void InitNoteLineCell(TReportCell& Cell, const std::string& entry) {
    TFrameReport::InitBasicCell(Cell);
    Cell.Alignment = TCellAlignment::caLeft;
    Cell.ShrinkText = false;
    Cell.Frame.Top.Hide();
    Cell.Frame.Bottom.Hide();
    Cell.Highlight = false;
    Cell.SetState(TCellState::csSelectable);
    if (entry.size() > 1 && entry[1] == 'T') {
        Cell.Frame.Top.Show();
        Cell.Italic = true;
    }
    // The size tests cover entries shorter than three letters; a closing line such as "A B" has no
    // text left.
    if (entry.size() > 2 && entry[2] == 'B') Cell.Frame.Bottom.Show();
    Cell.SetText(entry.size() > 3 ? entry.substr(3) : std::string());
}

}  // namespace verdane
