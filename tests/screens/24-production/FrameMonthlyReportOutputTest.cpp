// The monthly management report as one document on the standard farm System 2 of 2020: its
// export, text copy and print queue with and without notes, and the notes laid out as lines.
#include "../../platform/ScratchFolder.h"
#include "../23-financial/StatementScreenTestSupport.h"
#include "grid/PrintQueue.h"
#include "platform/canvas/Picture.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/clipboard/Clipboard.h"
#include "reports/MonthlyReport.h"
#include "reports/MonthlyReportData.h"
#include "screens/24-production/FrameMonthlyReport.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// A queued block that records onto a canvas and writes a token file.
class MmrOutputStubBlock : public Picture {
public:
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    int PixelsPerInch() const override { return 600; }
    // Keeps the requested size so that Width() and Height() report it, and hands out the same
    // canvas for each recording.
    Canvas& BeginRecording(int AWidth, int AHeight, int) override {
        m_width = AWidth;
        m_height = AHeight;
        return m_canvas;
    }
    // The mapping arguments are dropped; only the size and the resolution are passed on.
    Canvas& BeginMappedRecording(int AWidth, int AHeight, int, int, int APixelsPerInch) override {
        return BeginRecording(AWidth, AHeight, APixelsPerInch);
    }
    void EndRecording() override {}
    void SaveToFile(const std::string& AFileName) const override {
        // Only the existence of the file matters to the tests, which look for files left behind.
        std::ofstream out(AFileName, std::ios::trunc);
        out << "block";
    }
    void LoadFromFile(const std::string&) override {}

private:
    RecordingCanvas m_canvas;
    int m_width = 0;
    int m_height = 0;
};

// Splits at CR LF, and a final CR LF adds no extra entry. The text a, CR LF, CR LF gives two
// lines, "a" and "", so an empty last entry means that the text ends with an empty line.
std::vector<std::string> mmrOutputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

class MonthlyReportOutput : public StandardStatementFarmTest {
protected:
    MonthlyReportOutput() {
        // The months are set before the report is selected, so the screen opens on July to
        // September 2020.
        TMonthlyReport& report = plan().MonthlyReports().Current();
        report.SetCode1(202007);
        report.SetCode2(202009);
        m_screen.SetSelObject(&report);
    }
    TMonthlyReport& report() { return plan().MonthlyReports().Current(); }
    std::string exported() {
        std::ostringstream out;
        m_screen.ExportToFile(out, false);
        return out.str();
    }

    TFrameMonthlyReport m_screen;
};

// Listed in the order of the export; the test below searches for them in this order.
const char* const MmrOutputCaptions[] = {"General", "Reconciliation", "Land",        "Milkers",
                                         "Feeding", "Supplements",    "Transactions"};

TEST_F(MonthlyReportOutput, ExportWritesTheSevenSectionsThenTheNotesOnlyWhenThereAreAny) {
    const std::string plainText = exported();
    const std::vector<std::string> plain = mmrOutputLines(plainText);
    // Each section opens with its caption and closes with one empty line.
    std::size_t at = 0;
    for (const char* caption : MmrOutputCaptions) {
        SCOPED_TRACE(caption);
        // Each search starts behind the caption found before, so a section out of order is not
        // found.
        const auto found = std::find(plain.begin() + static_cast<std::ptrdiff_t>(at), plain.end(),
                                     std::string(caption));
        ASSERT_NE(found, plain.end());
        at = static_cast<std::size_t>(found - plain.begin()) + 1;
        // With the caption at index 5, at becomes 6 and plain[4] is the line before it. A caption
        // at index 0 has no line before it and is skipped.
        if (at > 1) {
            EXPECT_EQ(plain[at - 2], "");
        }
    }
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(plain.back(), "");
    EXPECT_EQ(std::find(plain.begin(), plain.end(), "Notes"), plain.end());

    report().SetNotes("Grass is short");
    const std::string withNotes = exported();
    const std::vector<std::string> lines = mmrOutputLines(withNotes);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "");
    EXPECT_EQ(lines[lines.size() - 2], "Notes");
    EXPECT_EQ(lines.back(), "\"Grass is short\"");
    // The notes are the last block and, unlike the sections, are not followed by an empty line.
    EXPECT_NE(withNotes.substr(withNotes.size() - 4), "\r\n\r\n");
    // rfind from position 0 tests for a prefix: adding notes must leave the text of the sections
    // unchanged.
    EXPECT_EQ(withNotes.rfind(plainText, 0), 0u);
}

TEST_F(MonthlyReportOutput, TheNotesAreOneNoteOfLinesClosedByABorderedEmptyLine) {
    // A bare carriage return separates the lines of a note.
    report().SetNotes("Grass is short\rCows are fine");
    // The notes were set on the report behind the screen's back, so they have to be read again
    // before the layout.
    m_screen.RefillNotes();
    m_screen.LayoutNotes(m_screen.NotesWrapWidth(), 0);
    std::vector<std::string> texts;
    for (const TNoteLine& line : m_screen.NoteLines()) texts.push_back(line.Text);
    // The laid-out lines carry a leading mark that the cell text checked below no longer has; the
    // third entry is the closing line.
    EXPECT_EQ(texts, (std::vector<std::string>{"B  Grass is short", "B  Cows are fine", "B B"}));
    RAdudIvaruvBand& data = m_screen.FairReport().GetGroups(0).Data();
    EXPECT_EQ(data.RowCount(), 3);
    // The last argument asks for the cell as it is printed rather than previewed.
    auto first = askStatementCell(data, 0, 0, false);
    EXPECT_EQ(first->Text(), "Grass is short");
    EXPECT_EQ(first->Color, clWhite);
    EXPECT_FALSE(first->Italic);
    EXPECT_FALSE(first->Frame.Top.Visible);
    EXPECT_FALSE(first->Frame.Bottom.Visible);
    EXPECT_TRUE(askStatementCell(data, 0, 2, false)->Frame.Bottom.Visible);
    // A note dated at the moment of output passes every filter.
    for (const int months : {1, 2, 6, 12}) {
        VerdanePersist().SetAsInt("NoteFilter", months);
        m_screen.LayoutNotes(m_screen.NotesWrapWidth(), 0);
        EXPECT_EQ(m_screen.NoteLines().size(), 3u) << months;
    }
}

TEST_F(MonthlyReportOutput, CopyingTheNotesAsTextCopiesNothingWhileTheyAreEmpty) {
    // Declared before its registration, so the clipboard is still there when the registration
    // ends.
    MemoryClipboard clipboard;
    ClipboardRegistration registration(clipboard);
    clipboard.SetText("before");
    m_screen.SubButtonClick(m_screen.PageButton(7));
    ASSERT_EQ(m_screen.SelPage(), 7);
    m_screen.CopyTextToClipboard();
    // The earlier text must survive: empty notes leave the clipboard alone instead of clearing it.
    EXPECT_EQ(clipboard.Text(), "before");
    report().SetNotes("Grass is short");
    m_screen.CopyTextToClipboard();
    EXPECT_NE(clipboard.Text().find("Grass is short"), std::string::npos) << clipboard.Text();
    m_screen.SubButtonClick(m_screen.PageButton(2));
    m_screen.CopyTextToClipboard();
    EXPECT_EQ(clipboard.Text().rfind("Land", 0), 0u) << clipboard.Text();
}

TEST_F(MonthlyReportOutput, PrintingQueuesTheHeaderTheSevenSectionsAndOneNotesBlock) {
    testing::ScratchFolder folder;
    // The queue writes its block files into the scratch folder, and is reset at the end while that
    // folder still exists.
    printing::ResetPrintQueue(folder.path());
    PictureFactoryRegistration pictures{[] { return std::make_unique<MmrOutputStubBlock>(); }};
    printing::TPrintItemList& items = printing::PrintQueue().Items();

    // The logo is off while the sections render.
    std::vector<bool> logoWhilePrinted;
    RAdudIvaruvBand& land = m_screen.rptLand().GetGroups(0).Data();
    const TCellEvent landCell = land.GetOnGetCell();
    // Wraps the original handler: it notes the logo flag for cells asked for in print and passes
    // the call on, so the output stays the same. Preview calls are not recorded.
    land.OnGetCell = [&](RAdudIvaruv& sender, TReportCell& cell) {
        if (!cell.Preview) logoWhilePrinted.push_back(m_screen.PrintWithLogo1);
        landCell(sender, cell);
    };
    m_screen.AddToPrintQueue(true);
    // Without a recorded cell the count of zero below would prove nothing.
    ASSERT_FALSE(logoWhilePrinted.empty());
    EXPECT_EQ(std::count(logoWhilePrinted.begin(), logoWhilePrinted.end(), true), 0);
    const int withoutNotes = items.Count();
    EXPECT_TRUE(m_screen.PrintWithLogo1);
    // The header item, then one item for each section.
    EXPECT_EQ(withoutNotes, 8);
    // Emptied so that the next count covers one call alone: 8 items as before and 1 for the notes,
    // 9 in all.
    items.Clear();

    report().SetNotes("Grass is short");
    m_screen.AddToPrintQueue(true);
    EXPECT_EQ(items.Count(), withoutNotes + 1);
    EXPECT_TRUE(m_screen.PrintWithLogo1);
    EXPECT_TRUE(m_screen.PrintWithTopMargin);
    EXPECT_TRUE(m_screen.PrintWithBottomMargin);
    ASSERT_GE(items.Count(), 8);
    EXPECT_EQ(items.Last()->SubHeading, m_farm.Name() + ", " + report().Caption());
    items.Clear();

    // A grid that fails to queue leaves the logo on again.
    m_screen.rptLand().GetGroups(0).Data().OnGetCell = [](RAdudIvaruv&, TReportCell&) {
        throw std::runtime_error("no cell");
    };
    // The flag has to be restored on the way out of an exception too, or later prints would lack
    // the logo.
    EXPECT_ANY_THROW(m_screen.AddToPrintQueue(true));
    EXPECT_TRUE(m_screen.PrintWithLogo1);
    printing::ResetPrintQueue();
}

TEST_F(MonthlyReportOutput, CopyingAnImageLeavesNoBlockFile) {
    testing::ScratchFolder folder;
    printing::ResetPrintQueue(folder.path());
    PictureFactoryRegistration pictures{[] { return std::make_unique<MmrOutputStubBlock>(); }};
    MemoryClipboard clipboard;
    ClipboardRegistration registration(clipboard);
    report().SetNotes("Grass is short");
    // Page 2 is a section grid and page 7 the notes, so both kinds of page are covered.
    for (const int page : {2, 7}) {
        SCOPED_TRACE(page);
        m_screen.SubButtonClick(m_screen.PageButton(page));
        m_screen.CopyImageToClipboard();
        EXPECT_TRUE(clipboard.PictureHeld().has_value());
        // Folders may remain, but a regular file would be a block that was written for the copy
        // and not removed.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            EXPECT_FALSE(entry.is_regular_file()) << entry.path();
    }
    printing::ResetPrintQueue();
}

}  // namespace
}  // namespace verdane::test
