// The notes screen headless on a farm with its own notes: the filter, the laid-out lines and
// their cells, the editor's commands with their undo-log entries, selection and the lock.
#include "screens/24-production/FrameNotes.h"

#include "../../farm/FarmTestSupport.h"
#include "../../platform/ScratchFolder.h"
#include "Common/UndoLog.h"
#include "Common/VerdanePersist.h"
#include "Common/ZonedDates.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Notes.h"
#include "grid/PrintQueue.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/Picture.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"
#include "screens/24-production/NoteLines.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// 15 March 2021 14:05 in New Zealand (daylight time, UTC + 13).
constexpr double NotesTestNow = 44270.0 + (14.0 * 60 + 5) / (24 * 60);

// Asks the first group's data band for one cell through its OnGetCell handler. Band type, row and
// preview are set before the call so the handler can fill the cell from them. Preview stands for
// drawing on screen: with it a selected note takes the highlight, and with false the cell keeps
// its printed look.
std::unique_ptr<TReportCellDraw> notesCell(TFrameNotes& screen, int row, bool preview = true) {
    RAdudIvaruvBand& band = screen.FairReport().GetGroups(0).Data();
    auto cell = std::make_unique<TReportCellDraw>(&screen.FairReport());
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Row = row;
    cell->Preview = preview;
    band.GetOnGetCell()(screen.FairReport(), *cell);
    return cell;
}

// A queued block that records onto a canvas and writes a token file.
class NotesStubBlock : public Picture {
public:
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    int PixelsPerInch() const override { return 600; }
    // The size given here is what Width() and Height() report from then on; both are 0 until a
    // recording begins. The resolution argument is dropped, as PixelsPerInch() is fixed at 600.
    Canvas& BeginRecording(int AWidth, int AHeight, int) override {
        m_width = AWidth;
        m_height = AHeight;
        return m_canvas;
    }
    Canvas& BeginMappedRecording(int AWidth, int AHeight, int, int, int APixelsPerInch) override {
        return BeginRecording(AWidth, AHeight, APixelsPerInch);
    }
    void EndRecording() override {}
    // Leaves a real file on disk. A second save to the same name replaces the first.
    void SaveToFile(const std::string& AFileName) const override {
        std::ofstream out(AFileName, std::ios::trunc);
        out << "block";
    }
    void LoadFromFile(const std::string&) override {}

private:
    RecordingCanvas m_canvas;
    int m_width = 0;
    int m_height = 0;
};

// A farm at a fixed local time with its own settings. Member order counts: zone, clock and
// settings are in force before m_root is built and outlast it, and m_farm refers to a farm that
// m_root owns. Tests that need notes add them first and then open a screen.
class NotesScreen : public ::testing::Test {
protected:
    NotesScreen() : m_farm(*m_root.AddFarm()) {}

    // Dates the note back from NotesTestNow and not from the running clock, so daysAgo 10 gives 5
    // March 2021 2:05 pm even after a test has advanced the clock. The list keeps the note.
    TNote& addNote(double daysAgo, const std::string& text, const std::string& author) {
        auto* note = dynamic_cast<TNote*>(notes().AddItem());
        note->NoteDate().Local().SetValue(NotesTestNow - daysAgo);
        note->SetContent(text);
        note->SetAuthor(author);
        return *note;
    }
    TNoteList& notes() { return m_farm.Notes(); }
    // Each call builds a separate screen on the same farm, so a second one shows what outlives a
    // screen: settings, notes and an edit left open. Its lines can be read at once, without a
    // further refresh.
    std::unique_ptr<TFrameNotes> open() {
        auto screen = std::make_unique<TFrameNotes>();
        screen->SetSelObject(&m_farm);
        return screen;
    }
    std::vector<std::string> texts(const TFrameNotes& screen) {
        std::vector<std::string> result;
        for (const TNoteLine& line : screen.Lines()) result.push_back(line.Text);
        return result;
    }

    LocalTimeZoneGuard m_zone{"Pacific/Auckland"};
    // The offset is 13 hours as a fraction of a day and has to agree with the zone above.
    ClockOverride m_clock{NotesTestNow, 13.0 / 24};
    ScratchSettings m_settings;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
};

TEST_F(NotesScreen, TheClassCarriesItsTitle) {
    const TFrameDisplayClass* viewClass = FindFrameDisplayClass("TFrameNotes");
    ASSERT_NE(viewClass, nullptr);
    auto screen = open();
    EXPECT_EQ(screen->Title().PageName(), "Notes");
    EXPECT_EQ(screen->HelpPage(), "notes");
    EXPECT_EQ(screen->Title().UID, 328u);
}

TEST_F(NotesScreen, TheFilterKeepsRecentNotesNewestFirstInAlternatingBands) {
    addNote(40, "Old", "Ann");
    addNote(10, "Middle", "Bob");
    addNote(0, "New", "Cy");
    auto screen = open();
    // Choice 0 drops the note of 40 days ago and keeps the one of 10 days ago. The stored value is
    // not the index: 0 is stored as 1, and the last choice, 4, as 0.
    screen->edtFilterChange(0);
    EXPECT_EQ(VerdanePersist().GetAsInt("NoteFilter"), 1);
    // Three characters open each line and are left out of the cell's text: the band letter, T on a
    // heading, B on the closing line. The band fits the note's place in the list with hidden notes
    // counted: Old, Middle and New come to B, A and B, so New is B although Old is filtered out.
    EXPECT_EQ(texts(*screen),
              (std::vector<std::string>{"BT Today 2:05 pm / Cy", "B  New", "B B",
                                        "AT Fri 05 Mar 2021 2:05 pm / Bob", "A  Middle", "A B"}));
    EXPECT_EQ(screen->FairReport().GetGroups(0).Data().RowCount(), 6);
    // Neighbouring notes take the two bands; the heading is italic with its top side.
    auto heading = notesCell(*screen, 0, false);
    EXPECT_EQ(heading->Color, TFrameNotes::BandB);
    EXPECT_TRUE(heading->Italic);
    EXPECT_TRUE(heading->Frame.Top.Visible);
    EXPECT_FALSE(heading->Frame.Bottom.Visible);
    EXPECT_EQ(heading->Text(), "Today 2:05 pm / Cy");
    auto closing = notesCell(*screen, 5, false);
    EXPECT_EQ(closing->Color, TFrameNotes::BandA);
    EXPECT_FALSE(closing->Italic);
    EXPECT_TRUE(closing->Frame.Bottom.Visible);
    EXPECT_EQ(closing->Text(), "");

    screen->edtFilterChange(4);
    EXPECT_EQ(VerdanePersist().GetAsInt("NoteFilter"), 0);
    EXPECT_EQ(screen->Lines().size(), 9u);
    // A later screen opens on the stored choice; an unknown one shows "All".
    screen->edtFilterChange(3);
    EXPECT_EQ(open()->FilterIndex(), 3);
    VerdanePersist().SetAsInt("NoteFilter", 5);
    EXPECT_EQ(open()->FilterIndex(), 4);
}

TEST_F(NotesScreen, HeadingsUseTheFriendlyDateAndEmptyNotesKeepTheirClosingLine) {
    TNote& old = addNote(0, "", "Jane");
    // Replaces the date addNote gave, so the first note in the list becomes the older one and is
    // laid out second.
    old.NoteDate().Local().SetValue(EncodeDateTime(2021, 3, 1, 9, 30, 0, 0));
    addNote(0, "", "Jane");
    auto screen = open();
    EXPECT_EQ(texts(*screen),
              (std::vector<std::string>{"AT Today 2:05 pm / Jane", "A B",
                                        "BT Mon 01 Mar 2021 9:30 am / Jane", "B B"}));
    // The closing line belongs to the layout alone; opening the screen must not write it into the
    // notes.
    for (int i = 0; i < notes().Count(); ++i) EXPECT_TRUE(notes().GetNote(i)->Lines().empty());
}

TEST_F(NotesScreen, AddThenCancelChangesNothingAndAddThenOkIsOneUndoableStep) {
    addNote(1, "Yesterday's", "Ann");
    auto screen = open();
    screen->btnNewNoteClick();
    EXPECT_TRUE(screen->EditorShown());
    EXPECT_FALSE(screen->btnAdd1().Enabled());
    EXPECT_FALSE(screen->FilterEnabled());
    screen->MemoText = "Never kept";
    screen->btnCancelClick();
    EXPECT_FALSE(screen->EditorShown());
    EXPECT_EQ(notes().Count(), 1);
    EXPECT_TRUE(screen->btnAdd1().Enabled());

    int refreshes = 0;
    screen->OnRefreshOthers = [&refreshes] { ++refreshes; };
    // Undo goes by time, so an hour's gap sets the start of this step apart from what went before.
    m_clock.Advance(1.0 / 24);
    const int entries = UndoLog().Count();
    screen->btnNewNoteClick();
    screen->AuthorText = "jane";
    screen->MemoText = "Grass is short";
    // A second hour between opening the editor and OK shows that a new note is dated when OK is
    // clicked, not when it was begun. The tolerance of 1e-6 day below is about 0.09 seconds.
    m_clock.Advance(1.0 / 24);
    const double okAt = Now();
    screen->btnOKClick();
    ASSERT_EQ(notes().Count(), 2);
    TNote* added = notes().GetNote(1);
    EXPECT_EQ(added->Author(), "Jane");
    EXPECT_EQ(added->Content(), "Grass is short");
    EXPECT_NEAR(added->NoteDate().Local().Value(), okAt, 1e-6);
    EXPECT_EQ(screen->SelNote(), added);
    EXPECT_EQ(screen->Lines().front().Note, added);
    EXPECT_EQ(refreshes, 1);
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    const TUndoLogItem& entry = UndoLog().GetItem(entries);
    EXPECT_EQ(entry.Action(), "Add");
    EXPECT_EQ(entry.Element(), "Note");
    // Copied out because entry refers into the log, which is about to change. The data and the log
    // are wound back by separate calls with the same time.
    const double began = entry.Began();
    m_root.Undo(began);
    UndoLog().Undo(began);
    EXPECT_EQ(notes().Count(), 1);
}

TEST_F(NotesScreen, AuthorsAreCapitalisedExceptSingleLetters) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"jane", "Jane"}, {"j", "j"}, {"Bob", "Bob"}, {"1st", "1st"}};
    // Each pass adds a note to the same farm, so the one just made is the last in the list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto screen = open();
        screen->btnNewNoteClick();
        screen->AuthorText = c.typed;
        screen->MemoText = "x";
        screen->btnOKClick();
        EXPECT_EQ(notes().GetNote(notes().Count() - 1)->Author(), c.stored);
    }
}

TEST_F(NotesScreen, EditOffersTheAuthorsOnceAndKeepsTheNotesDate) {
    // Spaces around a name do not make another author: this one and the next note's give a single
    // entry.
    addNote(3, "First", " Ann ");
    TNote& second = addNote(2, "Second", "Ann");
    addNote(1, "Third", "Bob");
    auto screen = open();
    // The newest note is laid out first: rows 0-2 are "Third", rows 3-5 "Second".
    screen->GridClick(3);
    ASSERT_EQ(screen->SelNote(), &second);
    // Held for an exact comparison after the clock has moved on a day: an edit leaves the date
    // alone, where an add takes the time of OK.
    const double dated = second.NoteDate().Local().Value();
    screen->btnEditNoteClick();
    EXPECT_EQ(screen->AuthorItems(), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(screen->DateText(), "13 Mar 21 2:05 pm");
    EXPECT_TRUE(screen->FocusOnMemo());
    EXPECT_EQ(screen->MemoText, "Second");
    screen->MemoText = "Second, changed";
    m_clock.Advance(1);
    // The count before the step is also the index its entry will have.
    const int entries = UndoLog().Count();
    screen->btnOKClick();
    EXPECT_EQ(UndoLog().GetItem(entries).Element(), "Note");
    EXPECT_EQ(UndoLog().GetItem(entries).Action(), "Edit");
    EXPECT_EQ(notes().Count(), 3);
    EXPECT_EQ(second.Content(), "Second, changed");
    EXPECT_EQ(second.NoteDate().Local().Value(), dated);
}

TEST_F(NotesScreen, ClickingTheSelectedNoteDeselectsItAndALockedScreenIgnoresDoubleClicks) {
    addNote(1, "One", "Ann");
    auto screen = open();
    // Row 1 is the note's text, and row 0, clicked further down, its heading. The second click
    // drops the selection because rows stand for their note.
    screen->GridClick(1);
    ASSERT_NE(screen->SelNote(), nullptr);
    EXPECT_TRUE(screen->btnEdit1().Enabled());
    EXPECT_TRUE(screen->btnDelete1().Enabled());
    // On screen the selected note takes the highlight; printed it keeps its band.
    EXPECT_EQ(notesCell(*screen, 0)->Color, clHighlight);
    EXPECT_EQ(notesCell(*screen, 0, false)->Color, TFrameNotes::BandB);
    screen->GridClick(0);
    EXPECT_EQ(screen->SelNote(), nullptr);
    EXPECT_FALSE(screen->btnEdit1().Enabled());
    EXPECT_FALSE(screen->btnDelete1().Enabled());

    screen->SetLocked(true);
    screen->GridDblClick(0);
    EXPECT_FALSE(screen->EditorShown());
    EXPECT_FALSE(notes().Editing());
    EXPECT_FALSE(screen->btnAdd1().Enabled());

    screen->SetLocked(false);
    screen->GridDblClick(0);
    EXPECT_TRUE(screen->EditorShown());
    EXPECT_TRUE(notes().Editing());
}

TEST_F(NotesScreen, DeleteRemovesTheSelectedNoteAsOneUndoableStep) {
    addNote(2, "Keep", "Ann");
    addNote(1, "Drop", "Ann");
    auto screen = open();
    // Row 0 belongs to the newest note, Drop, though it is second in the list.
    screen->GridClick(0);
    m_clock.Advance(1.0 / 24);
    const int entries = UndoLog().Count();
    screen->btnDeleteNoteClick();
    ASSERT_EQ(notes().Count(), 1);
    EXPECT_EQ(notes().GetNote(0)->Content(), "Keep");
    EXPECT_EQ(screen->SelNote(), nullptr);
    EXPECT_EQ(UndoLog().GetItem(entries).Action(), "Delete");
    EXPECT_EQ(UndoLog().GetItem(entries).Element(), "Note");
    EXPECT_EQ(screen->Lines().size(), 3u);
    m_root.Undo(UndoLog().GetItem(entries).Began());
    EXPECT_EQ(notes().Count(), 2);
}

TEST_F(NotesScreen, AnEditLeftOpenKeepsItsTypingForTheNextScreen) {
    auto screen = open();
    screen->btnNewNoteClick();
    screen->AuthorText = "ann";
    screen->MemoText = "Half written";
    // Called before the screen is destroyed, so the typing is put by for the next one. The author
    // returns capitalised although OK was not clicked, and the list stays empty because the add is
    // unfinished.
    screen->TidyUp();
    screen.reset();
    auto next = open();
    EXPECT_TRUE(next->EditorShown());
    EXPECT_EQ(next->AuthorText, "Ann");
    EXPECT_EQ(next->MemoText, "Half written");
    EXPECT_EQ(notes().Count(), 0);
}

TEST_F(NotesScreen, PrintingQueuesOneBlockPerShownNoteOnOneItem) {
    addNote(40, "Old", "Ann");
    addNote(10, "Middle", "Bob");
    addNote(0, "New", "Cy");
    auto screen = open();
    screen->edtFilterChange(0);
    testing::ScratchFolder folder;
    // Points the queue at the scratch folder. The reset at the end, while the folder still exists,
    // takes the queue off it again.
    printing::ResetPrintQueue(folder.path());
    {
        PictureFactoryRegistration pictures{[] { return std::make_unique<NotesStubBlock>(); }};
        screen->AddToPrintQueue(true);
        printing::TPrintItemList& items = printing::PrintQueue().Items();
        ASSERT_EQ(items.Count(), 1);
        EXPECT_EQ(items.GetItem(0).Count(), 2);
        EXPECT_TRUE(screen->PrintWithTopMargin);
        EXPECT_TRUE(screen->PrintWithBottomMargin);
        EXPECT_TRUE(screen->PrintWithHeader);
        // The screen's layout comes back afterwards.
        EXPECT_EQ(screen->Lines().size(), 6u);
    }
    printing::ResetPrintQueue();
}

TEST(NoteLayout, ANestedLayoutReturnsAtOnceAndTheFlagFallsAfterwards) {
    ScratchSettings settings;
    TNoteList notes(nullptr);
    dynamic_cast<TNote*>(notes.AddItem())->SetContent("Grass is short");
    RecordingCanvas canvas;
    std::vector<TNoteLine> lines = {{"A  kept", nullptr}};
    // With the flag already set the layout returns and leaves the lines as they are, here a marker
    // line without a note.
    bool busy = true;
    LayoutNoteLines(&notes, canvas, 500, -1, false, busy, lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Text, "A  kept");
    busy = false;
    LayoutNoteLines(&notes, canvas, 500, -1, false, busy, lines);
    EXPECT_FALSE(busy);
    // The marker is gone, so a layout replaces the old lines instead of adding to them.
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Text, "B  Grass is short");
    EXPECT_EQ(lines[1].Text, "B B");
}

}  // namespace
}  // namespace verdane::test
