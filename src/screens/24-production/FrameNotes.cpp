/*
 * Shows the selected farm's notes as grid lines and edits them through an editor panel. Refresh
 * finds the farm's note list and LayoutNotes turns it into FLines, one grid row per line, which
 * the cell, click and selection code then index by row. Whether an edit is open is kept by the
 * note list, not by the screen; the buttons, the filter and the panel follow that state. An edit
 * runs from a button into the list's edit buffer, through AuthorText and MemoText, and back by
 * ReadEditor. Printing borrows the same FLines and grid, one note at a time, and then restores the
 * screen layout.
 */
#include "screens/24-production/FrameNotes.h"

#include "Common/FarmObject.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "farm/Farm.h"
#include "farm/Notes.h"
#include "grid/PrintQueue.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/ProcessState.h"
#include "shell/FrameClassRegistry.h"

#include <algorithm>
#include <cctype>

namespace verdane {

const TFrameDisplayClass& TFrameNotes::Class() {
    return DeclareFrameDisplayClass<TFrameNotes>("TFrameNotes", TFrameReport::Class(),
                                                 {"Notes", "notes", 328});
}

namespace {

// The grid's selected group of every notes screen, kept while the program runs.
int g_notesSelGroup = 0;

[[maybe_unused]] const bool notesSelGroupResetRegistered =
    RegisterProcessStateReset("FrameNotes.SelGroup", [] { g_notesSelGroup = 0; });

// Months by drop-down index. The last entry, 0, stands for "All" and sits at NotesAllIndex, so
// both arrays and that constant must change together.
constexpr int NotesFilterMonths[] = {1, 2, 6, 12, 0};
constexpr int NotesAllIndex = 4;
constexpr int NotesLayoutMargin = 40;

// Maps a stored number of months to its drop-down entry: 6 gives index 2. A number not in the
// table, such as 3, gives "All", as 0 does.
int notesFilterIndexOf(int months) {
    for (int i = 0; i < NotesAllIndex; ++i)
        if (NotesFilterMonths[i] == months) return i;
    return NotesAllIndex;
}

std::string notesTrim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

const std::vector<std::string>& TFrameNotes::FilterEntries() {
    static const std::vector<std::string> entries = {"Last month", "Last 2 months", "Last 6 months",
                                                     "Last 12 months", "All"};
    return entries;
}

// An index outside the drop-down gives 0 months, the same value as "All".
int TFrameNotes::FilterMonths(int index) {
    return index >= 0 && index <= NotesAllIndex ? NotesFilterMonths[index] : 0;
}

// Sets up a grid of one group with a single data column and no headers. The rows start at 0 and
// are counted by LayoutNotes, so nothing shows until the first Refresh. The callbacks capture
// this, and the grid and buttons they hang on belong to this screen.
TFrameNotes::TFrameNotes()
    : m_ownLayoutCanvas(std::make_unique<RecordingCanvas>()),
      m_layoutCanvas(m_ownLayoutCanvas.get()) {
    RAdudIvaruv& grid = FairReport();
    grid.SetPaging(TReportPaging::rpTab);
    grid.SetGroupCount(1);
    grid.GroupHeader().SetRowCount(0);
    RAdudIvaruvGroup& group = grid.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(0);
    group.Data().SetColCount(1);
    group.Data().SetRowCount(0);
    group.Data().SetRowHeight(10);
    group.Data().OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
        GetDataCell(sender, cell);
    };
    group.Data().OnClick = [this](RAdudIvaruv&, TReportCellID& cell) { GridClick(cell.Row); };
    group.Data().OnDblClick = [this](RAdudIvaruv&, TReportCellID& cell) { GridDblClick(cell.Row); };
    grid.SetSelGroup(g_notesSelGroup);

    FBtnAdd1.SetCaption("Add Note");
    FBtnAdd1.SetHint("Add Note");
    FBtnAdd1.OnClick = [this](TPanelButton&) { btnNewNoteClick(); };
    FBtnEdit1.SetCaption("Edit");
    FBtnEdit1.SetHint("Edit Note");
    FBtnEdit1.OnClick = [this](TPanelButton&) { btnEditNoteClick(); };
    FBtnDelete1.SetCaption("Delete");
    FBtnDelete1.SetHint("Delete Note");
    FBtnDelete1.OnClick = [this](TPanelButton&) { btnDeleteNoteClick(); };
    FBtnOK.SetCaption("OK");
    FBtnOK.OnClick = [this](TPanelButton&) { btnOKClick(); };
    FBtnCancel.SetCaption("Cancel");
    FBtnCancel.OnClick = [this](TPanelButton&) { btnCancelClick(); };
    m_filterIndex = notesFilterIndexOf(NoteFilterMonths());
}

TFrameNotes::~TFrameNotes() {
    g_notesSelGroup = FairReport().SelGroup();
}

// The canvas is borrowed: its owner must pass null, which puts the screen's own canvas back,
// before destroying it.
void TFrameNotes::SetLayoutCanvas(Canvas* canvas) {
    m_layoutCanvas = canvas != nullptr ? canvas : m_ownLayoutCanvas.get();
}

void TFrameNotes::stateChanged() {
    if (OnStateChanged) OnStateChanged();
}

int TFrameNotes::screenLayoutWidth() const {
    return GridClientWidth - NotesLayoutMargin;
}

// ANoteIndex -1 lays out the whole list for the screen; 0 or more lays out that note alone, for
// printing, and then the grid is not repainted. FRepaginating is handed to LayoutNoteLines by
// reference and turns away a call that arrives while it is set. The row count must follow FLines,
// since cells and clicks index it by row.
void TFrameNotes::LayoutNotes(int AWidth, int ANoteIndex) {
    if (FRepaginating) return;
    LayoutNoteLines(FNotes, *m_layoutCanvas, AWidth, ANoteIndex, true, FRepaginating, FLines);
    FairReport().GetGroups(0).Data().SetRowCount(static_cast<int>(FLines.size()));
    if (ANoteIndex < 0) FairReport().Invalidate();
}

TNote* TFrameNotes::noteAtRow(int row) const {
    if (row < 0 || row >= static_cast<int>(FLines.size())) return nullptr;
    return FLines[static_cast<std::size_t>(row)].Note;
}

void TFrameNotes::GetDataCell(RAdudIvaruv&, TReportCell& Cell) {
    if (Cell.Row < 0 || Cell.Row >= static_cast<int>(FLines.size())) return;
    const TNoteLine& line = FLines[static_cast<std::size_t>(Cell.Row)];
    InitNoteLineCell(Cell, line.Text);
    // The first character of the line's text chooses the band: 'A' the darker grey, anything else
    // or an empty line the lighter one.
    Cell.Color = !line.Text.empty() && line.Text[0] == 'A' ? BandA : BandB;
    // The highlight is for preview cells only, so a selected note prints in its ordinary band
    // colour. Every line of the note is highlighted, as each carries the same note pointer.
    if (Cell.Preview && line.Note != nullptr && line.Note == FSelNote) {
        Cell.Color = clHighlight;
        Cell.TextColor = clHighlightText;
    }
}

// Call this after any change to the selection, the lock or the editing state. While a note is
// edited, adding, editing, deleting, filtering and printing are all off. Printing depends on the
// list's full count, not on the lines that the filter leaves.
void TFrameNotes::EnableNoteButtons() {
    const bool editing = FNotes != nullptr && FNotes->Editing();
    const bool canAdd = FNotes != nullptr && !Locked() && !editing;
    FBtnAdd1.SetEnabled(canAdd);
    FBtnEdit1.SetEnabled(canAdd && FSelNote != nullptr);
    FBtnDelete1.SetEnabled(canAdd && FSelNote != nullptr);
    m_isFilterEnabled = !Locked() && !editing;
    m_isPrintEnabled = !editing && FNotes != nullptr && FNotes->Count() > 0;
    EnableOutputs(m_isPrintEnabled, m_isPrintEnabled);
    stateChanged();
}

void TFrameNotes::GridClick(int Row) {
    TNote* note = noteAtRow(Row);
    // Clicking the selected note again, or clicking outside the rows, clears the selection.
    FSelNote = note != nullptr && note != FSelNote ? note : nullptr;
    FairReport().Invalidate();
    EnableNoteButtons();
}

void TFrameNotes::GridDblClick(int Row) {
    if (Locked()) return;
    TNote* note = noteAtRow(Row);
    if (note == nullptr) return;
    // The note is set outright rather than toggled, because single clicks may just have selected
    // or cleared it.
    FSelNote = note;
    FairReport().Invalidate();
    btnEditNoteClick();
}

void TFrameNotes::btnNewNoteClick() {
    if (FNotes == nullptr || FNotes->Editing() || Locked()) return;
    // No note being edited is the mark of a new one; btnOKClick reads it to name the undo step. It
    // is set before LoadEditBuffer.
    FNotes->SetBeingEdited(nullptr);
    FNotes->SetEditing(true);
    FNotes->LoadEditBuffer();
    ShowEditor();
    EnableNoteButtons();
}

void TFrameNotes::btnEditNoteClick() {
    if (FNotes == nullptr || FNotes->Editing() || FSelNote == nullptr || Locked()) return;
    FNotes->SetBeingEdited(FSelNote);
    FNotes->SetEditing(true);
    FNotes->LoadEditBuffer();
    ShowEditor();
    EnableNoteButtons();
}

void TFrameNotes::ShowEditor() {
    if (FNotes == nullptr) return;
    TNote& buffer = FNotes->EditBuffer();
    m_authorItems.clear();
    // Offers each author once, trimmed and compared exactly: "Ann" and " Ann " give one entry,
    // "ann" another. Blank names are left out.
    auto offer = [this](const std::string& author) {
        const std::string trimmed = notesTrim(author);
        if (!trimmed.empty() &&
            std::find(m_authorItems.begin(), m_authorItems.end(), trimmed) == m_authorItems.end())
            m_authorItems.push_back(trimmed);
    };
    for (int i = 0; i < FNotes->Count(); ++i) offer(FNotes->GetNote(i)->Author());
    offer(buffer.Author());
    m_dateText = FormatDateTime("dd mmm yy h:nn am/pm", buffer.NoteDate().Local().Value());
    // Half the screen height, but at least 1, since a height of 0 means the editor is hidden. A
    // screen of 600 gives 300.
    m_editorHeight = std::max(1, ScreenHeight / 2);
    AuthorText = buffer.Author();
    MemoText = buffer.Content();
    // With an author already filled in, typing starts in the text; otherwise the author is asked
    // for first.
    m_isFocusOnMemo = !AuthorText.empty();
    stateChanged();
}

void TFrameNotes::ReadEditor() {
    if (FNotes == nullptr) return;
    std::string author = AuthorText;
    // A first letter from a to z is capitalised when the name is longer than one character: "bob"
    // becomes "Bob", "b" stays. Other letters, accented ones included, are left alone.
    if (author.size() > 1 && author[0] >= 'a' && author[0] <= 'z')
        author[0] = static_cast<char>(author[0] - 'a' + 'A');
    TNote& buffer = FNotes->EditBuffer();
    buffer.SetAuthor(author);
    buffer.SetContent(MemoText);
}

void TFrameNotes::HideEditor() {
    ReadEditor();
    m_editorHeight = 0;
    stateChanged();
}

void TFrameNotes::btnOKClick() {
    if (FNotes == nullptr || !FNotes->Editing()) return;
    // Must be read first, as the steps below change and finally clear BeingEdited. The undo entry
    // and the snapshot come before the buffer is written, so that they hold the state before the
    // edit.
    const bool isNew = FNotes->BeingEdited() == nullptr;
    UndoLog().Add(isNew ? "Add" : "", "Note", "");
    FNotes->SaveSnapshot();
    // HideEditor carries the typed text into the buffer, so it has to run before SaveEditBuffer
    // stores the buffer.
    HideEditor();
    FNotes->SaveEditBuffer();
    FSelNote = FNotes->BeingEdited();
    FNotes->SetEditing(false);
    FNotes->SetBeingEdited(nullptr);
    EnableNoteButtons();
    LayoutNotes(screenLayoutWidth(), -1);
    if (OnRefreshOthers) OnRefreshOthers();
}

void TFrameNotes::btnCancelClick() {
    if (FNotes == nullptr) return;
    HideEditor();
    FNotes->SetEditing(false);
    FNotes->SetBeingEdited(nullptr);
    EnableNoteButtons();
    if (OnRefreshOthers) OnRefreshOthers();
}

void TFrameNotes::btnDeleteNoteClick() {
    if (FNotes == nullptr || FNotes->Editing() || FSelNote == nullptr || Locked()) return;
    const int index = FNotes->IndexOf(FSelNote);
    if (index >= 0) {
        UndoLog().Add("Delete", "Note", "");
        FNotes->SaveSnapshot();
        FNotes->DeleteItem(index);
    }
    FSelNote = nullptr;
    Refresh();
}

void TFrameNotes::edtFilterChange(int index) {
    m_filterIndex = index >= 0 && index <= NotesAllIndex ? index : NotesAllIndex;
    // The setting is saved before the layout, because LayoutNotes is given no filter and the
    // list's reach comes from this setting.
    VerdanePersist().SetAsInt("NoteFilter", FilterMonths(m_filterIndex));
    LayoutNotes(screenLayoutWidth(), -1);
    printing::PrintQueue().Ready = true;
    stateChanged();
}

void TFrameNotes::Refresh() {
    TFrameReport::Refresh();
    auto* farm = dynamic_cast<TFarm*>(SelObject() != nullptr ? FindFarm(SelObject()) : nullptr);
    TNoteList* notes = farm != nullptr ? &farm->Notes() : nullptr;
    // A selection from another farm's list must not survive the change of list; the check below
    // also drops a note that has left the same list.
    if (notes != FNotes) FSelNote = nullptr;
    FNotes = notes;
    if (FNotes != nullptr && FSelNote != nullptr && FNotes->IndexOf(FSelNote) < 0)
        FSelNote = nullptr;
    EnableNoteButtons();
    const bool editing = FNotes != nullptr && FNotes->Editing();
    // The panel is opened or closed only when it disagrees with the list. Calling ShowEditor on
    // every refresh would overwrite what the user is typing with the older buffer.
    if (editing && !EditorShown())
        ShowEditor();
    else if (!editing && EditorShown())
        HideEditor();
    LayoutNotes(screenLayoutWidth(), -1);
}

void TFrameNotes::FrameResize() {
    TFrameReport::FrameResize();
    LayoutNotes(screenLayoutWidth(), -1);
    if (EditorShown()) m_editorHeight = std::max(1, ScreenHeight / 2);
    stateChanged();
}

void TFrameNotes::RefreshScale() {
    TFrameReport::RefreshScale();
    FrameResize();
}

void TFrameNotes::TidyUp() {
    TFrameReport::TidyUp();
    // The edit stays open: the buffer keeps what was typed.
    if (FNotes != nullptr && FNotes->Editing()) ReadEditor();
}

void TFrameNotes::AddToPrintQueue(bool ANewItem) {
    if (FNotes == nullptr) return;
    const int width = NoteWrapWidth(*m_layoutCanvas, 8.0 * 7.0 / 6.0);
    // A first pass finds the first and last notes that have lines, because the margins and header
    // depend on them. With five notes of which only 1 and 3 have lines, first is 1 and last is 3,
    // and note 2 is skipped in both passes.
    int first = -1;
    int last = -1;
    for (int i = 0; i < FNotes->Count(); ++i) {
        LayoutNotes(width, i);
        if (FLines.empty()) continue;
        if (first < 0) first = i;
        last = i;
    }
    const bool topMargin = PrintWithTopMargin;
    const bool bottomMargin = PrintWithBottomMargin;
    const bool header = PrintWithHeader;
    // Its destructor puts back the three print flags and the screen layout on every way out from
    // here, including the return when there is nothing to print and an exception while queueing.
    struct Restore {
        TFrameNotes& screen;
        bool top, bottom, header;
        ~Restore() {
            screen.PrintWithTopMargin = top;
            screen.PrintWithBottomMargin = bottom;
            screen.PrintWithHeader = header;
            screen.LayoutNotes(screen.screenLayoutWidth(), -1);
        }
    } restore{*this, topMargin, bottomMargin, header};
    if (first < 0) return;
    for (int i = first; i <= last; ++i) {
        LayoutNotes(width, i);
        if (FLines.empty()) continue;
        PrintWithTopMargin = i == first;
        PrintWithBottomMargin = i == last;
        PrintWithHeader = i == first;
        // Each note goes to the queue as a grid of its own, but only the first may start a new
        // print item; the others continue it.
        AddGridToPrintQueue(FairReport(), "*", "*", ANewItem && i == first);
    }
}

}  // namespace verdane
