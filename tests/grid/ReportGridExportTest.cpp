// The grid's text outputs and the clipboard on the current cell, on a headless grid whose cells
// come from a table of texts.

#include "GridScreen.h"
#include "grid/ReportCell.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace verdane {
namespace {

using testing::GridScreen;

// Cells by (group, band, column, row); the title, subtitle and report footnote by band.
struct ExportScreen : GridScreen {
    using Key = std::tuple<int, TBandType, int, int>;
    // Filled by band(), read by describe() and updated after each edit, so it stands in for the
    // data behind the grid. A position with no entry leaves the cell's text as it was.
    std::map<Key, std::string> texts;
    std::map<TBandType, std::string> reportTexts;
    std::vector<std::string> footNotes;
    // One entry for each finished edit, as "column,row text". An edit that empties a cell ends in
    // a blank, as in "0,0 ".
    std::vector<std::string> edits;

    ExportScreen() {
        // The handlers set here capture this, so a screen must not be copied or moved once built.
        grid.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { describe(cell); };
        grid.OnAfterEdit = [this](RAdudIvaruv&, TReportCellEdit& cell) {
            edits.push_back(std::to_string(cell.Col) + "," + std::to_string(cell.Row) + " " +
                            cell.Text());
            // Writes the edit back, so that the next time the grid asks for this cell it gets the
            // new text and not the old one.
            texts[{cell.Group, cell.BandType(), cell.Col, cell.Row}] = cell.Text();
        };
        // The report's own footnote rows.
        grid.FootNote().OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
            // Rows outside the list leave the cell without a text, so a row count that does not
            // match footNotes cannot read past its end.
            if (cell.Row >= 0 && cell.Row < static_cast<int>(footNotes.size()))
                cell.SetText(footNotes[cell.Row]);
        };
    }
    // Answers for a cell of the title, the subtitle or a group's band. The two report bands have
    // one text each, whatever the position; the other bands look theirs up by group, band, column
    // and row.
    void describe(TReportCell& cell) {
        const TBandType type = cell.BandType();
        if (type == TBandType::btTitle || type == TBandType::btSubTitle) {
            cell.SetText(reportTexts[type]);
            return;
        }
        // Uses find, so asking for a cell without a text adds no entry to the table.
        const auto text = texts.find({cell.Group, type, cell.Col, cell.Row});
        if (text != texts.end()) cell.SetText(text->second);
        // Editable, because the grid refuses to cut from or paste into a display cell.
        cell.SetState(TCellState::csEditable);
    }
    // The report's closing footnote rows; the groups' footnote bands, which would borrow them,
    // get none of their own.
    void reportFootNotes(const std::vector<std::string>& notes) {
        footNotes = notes;
        // The count has to be set before the loop, which recognises a borrowing group by its
        // showing this same number of rows. Call this after the groups and their bands are in
        // place, or groups added later are not covered.
        grid.FootNote().SetRowCount(static_cast<int>(notes.size()));
        for (int g = 0; g < grid.GroupCount(); ++g)
            if (group(g).FootNote().RowCount() == static_cast<int>(notes.size()) &&
                !group(g).FootNote().OnGetCell)
                group(g).FootNote().SetRowCount(0);
    }
    // Band `type` of group g, rows by columns, texts row by row.
    void band(int g, TBandType type, int columns,
              const std::vector<std::vector<std::string>>& rows) {
        // Sizes the band first, then records its texts. A row shorter than the column count leaves
        // its last cells without an entry, so they read as blank.
        RAdudIvaruvBand& target = *group(g).GetBand(type);
        target.SetRowCount(static_cast<int>(rows.size()));
        target.SetColCount(columns);
        target.SetRowHeight(14);
        // Gives the group's footnote band a handler of its own. That also marks it as not
        // borrowed, so reportFootNotes keeps its rows even when the counts agree.
        if (type == TBandType::btFootNote)
            target.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) { describe(cell); };
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
                texts[{g, type, c, r}] = rows[r][c];
    }
    // The defaults give a full export. The argument order here differs from ExportToFile, which
    // takes the caption first, then dataOnly, then the footer.
    std::string file(bool dataOnly = false, const std::string& caption = "Caption",
                     const std::string& footer = "Footer") {
        std::ostringstream out;
        grid.ExportToFile(out, caption, dataOnly, footer);
        return out.str();
    }
};

TEST(GridTextFile, FieldsAreQuotedUnlessNumbersAndEmptyEndsAndRowsAreDropped) {
    ExportScreen s;
    // "12,5%" is quoted because it is not a number, and the quotes inside a name are doubled. In
    // the second row the empty field between 1 and 2 stays while the two at the end go. The last
    // two rows are dropped, one being empty and the other holding only a blank.
    s.band(0, TBandType::btData, 5,
           {{"-12.5", "12,5%", "Bob \"Big\" Farm", "", ""},
            {"1", "", "2", "", ""},
            {"a", "", "b", "", ""},
            {"", "", "", "", ""},
            {" ", "", "", "", ""}});
    // A group otherwise ends with a blank line, which would show up in the expected text.
    s.grid.GetGroups(0).BlankRowAfter = false;
    EXPECT_EQ(s.file(true, "", ""),
              "-12.5,\"12,5%\",\"Bob \"\"Big\"\" Farm\"\r\n"
              "1,,2\r\n"
              "\"a\",,\"b\"\r\n");
}

// A strict RFC 4180 reader: records end in CR LF (or the end of the text), a field is either
// unquoted (no quote, comma or line break inside) or quoted with inner quotes doubled and
// nothing between its closing quote and the next separator. Anything else fails the test.
std::vector<std::vector<std::string>> readCSV(const std::string& text) {
    const std::string lineEnd = "\r\n";
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::size_t i = 0;
    // Safe at the end of the text as well: there compare sees an empty rest and gives no match. It
    // would throw only for an index past the end, and i stops at text.size().
    const auto atLineEnd = [&] { return text.compare(i, lineEnd.size(), lineEnd) == 0; };
    while (i < text.size()) {
        std::string field;
        if (text[i] == '"') {
            ++i;
            while (true) {
                if (i >= text.size()) {
                    ADD_FAILURE() << "unclosed quote in " << text;
                    return records;
                }
                // A quote followed by another is one quote of the text, so both characters are
                // skipped and one is added. A single quote ends the field.
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            if (i < text.size() && text[i] != ',' && !atLineEnd()) {
                ADD_FAILURE() << "text after a closing quote at " << i << " in " << text;
                return records;
            }
        } else {
            while (i < text.size() && text[i] != ',' && !atLineEnd()) {
                // A CR LF pair has already ended the loop, so a CR or LF met here stands alone and
                // is an error in an unquoted field.
                if (text[i] == '"' || text[i] == '\r' || text[i] == '\n') {
                    ADD_FAILURE() << "bare quote or line break at " << i << " in " << text;
                    return records;
                }
                field += text[i++];
            }
        }
        record.push_back(field);
        if (i < text.size() && text[i] == ',') {
            ++i;
            if (i == text.size()) record.emplace_back();
            continue;
        }
        // A line break right after another gives a record with one empty field, not an empty
        // record. A break at the very end of the text starts no further record.
        if (atLineEnd()) i += lineEnd.size();
        records.push_back(record);
        record.clear();
    }
    return records;
}

using Records = std::vector<std::vector<std::string>>;

TEST(GridTextFile, ACSVReaderGetsTextsWithCommasAndQuotesBack) {
    ExportScreen s;
    s.reportTexts[TBandType::btTitle] = "Stock for Smith, J and Sons";
    s.band(0, TBandType::btColHeader, 3, {{"Mob", "Farm, unit", "Head"}});
    // The commas test what counts as a thousands separator. "1,234" and "(134,308)" have groups of
    // three and lose theirs. "1,2345" and "(1,2)" are not grouped in threes, and "(12,345" lacks
    // its closing bracket, so these stay as text with the comma kept and must be quoted.
    s.band(0, TBandType::btData, 3,
           {{"Cows, R2", "Bob \"Big\" Farm", "1,234"},
            {"a,b,c", "kg DM/cow\"kg DM/ha", "-12.5"},
            {"12,5%", "1,2345", "1,234,567.8"},
            {"(134,308)", "(1,2)", "(12,345"}});
    s.grid.GetGroups(0).BlankRowAfter = false;
    const Records expected = {{"Mob", "Farm, unit", "Head"},
                              {"Cows, R2", "Bob \"Big\" Farm", "1234"},
                              {"a,b,c", "kg DM/cow\"kg DM/ha", "-12.5"},
                              {"12,5%", "1,2345", "1234567.8"},
                              {"(134308)", "(1,2)", "(12,345"}};
    Records fileRecords = readCSV(s.file(false, "Caption, with comma", ""));
    // Caption, title, a blank line, the column headings and four data rows make eight records.
    ASSERT_EQ(fileRecords.size(), 8u);
    EXPECT_EQ(fileRecords[0], std::vector<std::string>{"Caption, with comma"});
    EXPECT_EQ(fileRecords[1], std::vector<std::string>{"Stock for Smith, J and Sons"});
    EXPECT_EQ(fileRecords[2], std::vector<std::string>{""});
    EXPECT_EQ(Records(fileRecords.begin() + 3, fileRecords.end()), expected);
    // The comma lines of the data dump too.
    std::vector<std::string> lines;
    // The dump has neither caption nor title, so its lines match the expected records from the
    // first one on.
    s.grid.GetCSV1(lines);
    Records lineRecords;
    for (const std::string& line : lines) {
        const Records one = readCSV(line);
        // The lines carry no line break. More than one record would mean that a break had slipped
        // into a field.
        ASSERT_EQ(one.size(), 1u) << line;
        lineRecords.push_back(one[0]);
    }
    EXPECT_EQ(lineRecords, expected);
}

// Fixes the order of the pieces: caption, title, subtitle, a blank line, the groups with their own
// headings, totals and notes, then the closing note and the footer. With data only, the totals
// stay beside the data rows, while the caption, subtitle, headings, group notes and footer go.
TEST(GridTextFile, CaptionTitleGroupsFootnotesAndFooterInTheirPlaces) {
    ExportScreen s;
    s.reportTexts[TBandType::btTitle] = "Pasture cover";
    s.reportTexts[TBandType::btSubTitle] = "North farm";
    s.grid.SetGroupCount(2);
    s.group(0).Caption = "Cows";
    s.group(1).Caption = "Heifers";
    for (int g = 0; g < 2; ++g) {
        s.band(g, TBandType::btGroupHeader, 1, {{""}});
        s.band(g, TBandType::btColHeader, 2, {{"Mob", "Head"}});
        s.band(g, TBandType::btData, 2, {{"M" + std::to_string(g), "10"}});
        s.band(g, TBandType::btTotal, 2, {{"Total", "10"}});
        s.band(g, TBandType::btFootNote, 1, {{"note " + std::to_string(g)}});
    }
    // Set after the loop, because band() has just written an empty text at these two positions.
    s.texts[{0, TBandType::btGroupHeader, 0, 0}] = "Cows";
    s.texts[{1, TBandType::btGroupHeader, 0, 0}] = "Heifers";
    // Without this the last group would add a blank line of its own before the one that sets off
    // the closing note.
    s.group(1).BlankRowAfter = false;
    // The second, empty note must leave no line. The data-only text shows this, as it ends right
    // after "Closing note".
    s.reportFootNotes({"Closing note", ""});
    EXPECT_EQ(s.file(),
              "Caption\r\nPasture cover\r\nNorth farm\r\n\r\n"
              "\"Cows\"\r\n\"Mob\",\"Head\"\r\n\"M0\",10\r\n\"Total\",10\r\n\"note 0\"\r\n"
              "\r\n"
              "\"Heifers\"\r\n\"Mob\",\"Head\"\r\n\"M1\",10\r\n\"Total\",10\r\n\"note 1\"\r\n"
              "\r\nClosing note\r\n"
              "\r\nFooter\r\n");
    // Data only: the title stays, and so does the report's footnote.
    EXPECT_EQ(s.file(true),
              "Pasture cover\r\n\r\n"
              "\"M0\",10\r\n\"Total\",10\r\n"
              "\r\n"
              "\"M1\",10\r\n\"Total\",10\r\n"
              "\r\nClosing note\r\n");
}

TEST(GridTextFile, ThousandsSeparatorsAreDroppedButNotADecimalComma) {
    ExportScreen s;
    RAdudIvaruvBand& data = s.data();
    data.SetRowCount(1);
    data.SetColCount(1);
    // Fills the cell with a number on each call, so the second export formats it again under the
    // separators then in force.
    data.OnGetCell = [](RAdudIvaruv&, TReportCell& cell) {
        cell.Decimals = 1;
        cell.SetAsFloat(1234.5);
    };
    EXPECT_EQ(s.file(true, "", ""), "1234.5\r\n");
    FormatSettings commaDecimal;
    commaDecimal.DecimalSeparator = ',';
    commaDecimal.ThousandSeparator = '.';
    const FormatSettingsGuard guard(commaDecimal);
    // The cell now shows a decimal comma and a thousands point, yet the file must have the same
    // digits with a decimal point and no grouping, so that it reads alike whatever the settings.
    EXPECT_EQ(s.file(true, "", ""), "1234.5\r\n");
    std::vector<std::string> lines;
    s.grid.GetCSV1(lines);
    EXPECT_EQ(lines, std::vector<std::string>{"1234.5"});
    // Writing the file and the dump must leave the process-wide settings as they were.
    EXPECT_EQ(CurrentFormat().DecimalSeparator, ',');
}

TEST(GridTextFile, AFailedWriteRaisesError) {
    ExportScreen s;
    s.band(0, TBandType::btData, 1, {{"x"}});
    // A stream without a buffer is in the bad state from the start, so a write to it fails. The
    // stream itself stays silent about that, and the export has to turn the failed state into an
    // Error.
    std::ostream nowhere(nullptr);
    EXPECT_THROW(s.grid.ExportToFile(nowhere, "Caption", false, ""), Error);
    EXPECT_THROW(s.grid.ExportToHTML(nowhere), Error);
}

// Unlike the file export, the comma texts keep empty rows and empty fields at the end of a row:
// three empty cells give ",,".
TEST(GridCommaText, EveryRowIsWrittenAndCoveredCellsAreLeftOut) {
    ExportScreen s;
    s.band(0, TBandType::btColHeader, 3, {{"A", "B", "C"}});
    s.band(0, TBandType::btData, 3, {{"1,000", "2", "3"}, {"", "", ""}});
    s.reportTexts[TBandType::btTitle] = "not in the comma texts";
    s.reportFootNotes({"Closing"});
    // CSV separates fields with a comma and a blank and ends rows with a lone CR. It leaves out
    // the title but takes in the closing footnote, set off by one more CR; GetCSV1 has no footnote
    // at all.
    EXPECT_EQ(s.grid.CSV(), "A, B, C\r1000, 2, 3\r, , \r\rClosing");
    std::vector<std::string> lines;
    s.grid.GetCSV1(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"A,B,C", "1000,2,3", ",,"}));
    EXPECT_EQ(s.group().CSV(), "A, B, C\r1000, 2, 3\r, , \r");
    // A position recorded as covered by a span is left out.
    s.data().AddSkip(1, 0, 0, 0);
    lines.clear();
    s.grid.GetCSV1(lines);
    // lines[0] is the heading, so this is data row 0. The covered cell in column 1 leaves no empty
    // field behind, and the row is one field shorter.
    EXPECT_EQ(lines[1], "1000,3");
}

TEST(GridCommaText, AfterPaintingASpannedCellIsOneFieldAndAZeroWeightColumnNone) {
    GridScreen s;
    // Texts name their position, so "b1" is column 1 of row 1. Cell a0 asks to span two columns,
    // and column 3 asks for a width of 0.
    GridScreen::shape(s.data(), 2, 4, 14, [](TReportCell& cell) {
        cell.SetText(std::string(1, static_cast<char>('a' + cell.Col)) + std::to_string(cell.Row));
        if (cell.Col == 0 && cell.Row == 0) cell.ColSpan = 2;
        if (cell.Col == 3) cell.ColWidth = 0;
    });
    std::vector<std::string> lines;
    s.grid.GetCSV1(lines);
    // Before the grid is laid out every column weighs 1 and no position is covered yet.
    EXPECT_EQ(lines, (std::vector<std::string>{"a0,b0,c0,d0", "a1,b1,c1,d1"}));
    // Painting lays the grid out and records the covered positions. Afterwards b0 is gone because
    // a0 spans it, and d0 and d1 are gone because their column has no width. Row 1 has no span and
    // keeps b1. The same call can thus give different lines before and after a paint.
    s.paint(400, 200);
    lines.clear();
    s.grid.GetCSV1(lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"a0,c0", "a1,b1,c1"}));
}

TEST(GridCommaText, TheHeaderBandsArePresetShaded) {
    ExportScreen s;
    s.band(0, TBandType::btColHeader, 1, {{"A"}});
    s.band(0, TBandType::btData, 1, {{"1"}});
    std::vector<std::pair<TBandType, bool>> asked;
    // Replaces the screen's own handler and notes Shaded on entry. The grid must therefore have
    // shaded the heading cell before it asks, which lets a handler overrule it.
    s.grid.OnGetCell = [&](RAdudIvaruv&, TReportCell& cell) {
        asked.emplace_back(cell.BandType(), cell.Shaded);
    };
    std::vector<std::string> lines;
    s.grid.GetCSV1(lines);
    EXPECT_EQ(asked, (std::vector<std::pair<TBandType, bool>>{{TBandType::btColHeader, true},
                                                              {TBandType::btData, false}}));
}

TEST(GridExports, AGroupNotExportedIsLeftOutOfTheCommaTextsAndTheClipboardOnly) {
    ExportScreen s;
    MemoryClipboard clipboard;
    // Makes the memory clipboard the one the grid writes to during this test.
    const ClipboardRegistration registration(clipboard);
    s.grid.SetGroupCount(2);
    s.band(0, TBandType::btData, 1, {{"kept"}});
    s.band(1, TBandType::btData, 1, {{"hidden"}});
    s.group(1).IncludeWhenExporting = false;
    EXPECT_EQ(s.grid.CSV().find("hidden"), std::string::npos);
    std::vector<std::string> lines;
    s.grid.GetCSV1(lines);
    EXPECT_EQ(lines, std::vector<std::string>{"kept"});
    s.grid.CopyTextToClipboard("", "");
    EXPECT_EQ(clipboard.Text().find("hidden"), std::string::npos);
    // Checked as well as the missing text, because an empty clipboard would pass the line above.
    EXPECT_NE(clipboard.Text().find("kept"), std::string::npos);
    EXPECT_NE(s.file().find("hidden"), std::string::npos);
    EXPECT_NE(s.grid.HTML().find("hidden"), std::string::npos);
    EXPECT_NE(s.grid.HTML1().find("hidden"), std::string::npos);
}

TEST(GridClipboardText, TabsBetweenFieldsCRLFAfterRowsAndTheReportsPieces) {
    ExportScreen s;
    MemoryClipboard clipboard;
    const ClipboardRegistration registration(clipboard);
    s.reportTexts[TBandType::btTitle] = "Title";
    s.band(0, TBandType::btColHeader, 2, {{"Mob", "Head"}});
    // The row of empty cells is left out, but "South" keeps the tab before its empty second field.
    // The file export would drop that field.
    s.band(0, TBandType::btData, 2, {{"North", "12"}, {"", ""}, {"South", ""}});
    s.reportFootNotes({"Note"});
    s.grid.CopyTextToClipboard("Caption", "Footer");
    // A blank line follows the caption and another comes before the note. The footer ends the text
    // with no line break after it.
    EXPECT_EQ(clipboard.Text(),
              "Caption\r\n\r\nTitle\r\n"
              "Mob\tHead\r\nNorth\t12\r\nSouth\t\r\n"
              "\r\nNote\r\nFooter");
}

TEST(GridHTML, TheFirstFormOfAOneCellGridIsExact) {
    ExportScreen s;
    s.band(0, TBandType::btData, 1, {{"5"}});
    // The outer cell's dark background shows through the one-pixel cell spacing of the inner table
    // and draws the grid lines, so both tables are needed for the look.
    EXPECT_EQ(s.grid.HTML(),
              "<table border=0 cellpadding=0 cellspacing=0><tr><td bgcolor=\"#444444\" "
              "id=\"bgreporttable\"><table border=0 cellpadding=4 cellspacing=1 width=100% "
              "id=\"reporttable\"><tr bgcolor=\"#ffffff\" align=center><TD>5</TD></TR>"
              "</table></td></tr></table>");
    EXPECT_EQ(s.grid.HTML1(), "<table><tr><TD>5</TD></TR></table>");
    std::ostringstream out;
    s.grid.ExportToHTML1(out);
    // The stream form of the second layout adds one line break after the same text.
    EXPECT_EQ(out.str(), "<table><tr><TD>5</TD></TR></table>\r\n");
}

TEST(GridHTML, SpansShadingColoursClassesAndEscapedText) {
    ExportScreen s;
    s.grid.SetGroupCount(2);
    // Two headings above five data columns: the last heading is stretched over what is left, hence
    // the column span of 4.
    s.band(0, TBandType::btColHeader, 2, {{"Mob", "Head"}});
    s.band(0, TBandType::btData, 5, {{"<b>&", "\"q\"", "3", "4", "5"}});
    s.band(1, TBandType::btData, 1, {{"x"}});
    s.group(0).HTMLClass = "herd";
    s.group(0).Data().SetHTMLClass("rows");
    // A handler on the band itself takes the place of the grid's for these cells, so it calls
    // describe first to get the text and then adds its own settings.
    s.data().OnGetCell = [&s](RAdudIvaruv&, TReportCell& cell) {
        s.describe(cell);
        if (cell.Col == 2) cell.Color = RGB(255, 0, 0);
        // The span covers column 4, so the text "5" must not appear in the page, and the position
        // is recorded as skipped.
        if (cell.Col == 3) {
            cell.ColSpan = 2;
            cell.HTMLID = "c3";
        }
    };
    s.reportFootNotes({"a < b"});
    const std::string html = s.grid.HTML();
    EXPECT_NE(
        html.find("<TH bgcolor=\"#c0c0c0\">Mob</TH><TH bgcolor=\"#c0c0c0\" colspan =4>Head</TH>"),
        std::string::npos)
        << html;
    EXPECT_NE(html.find("<div class=\"rows\"><tr bgcolor=\"#ffffff\" align=center>"
                        "<TD>&lt;b&gt;&amp;</TD><TD>&quot;q&quot;</TD>"
                        "<TD bgcolor=\"#FF0000\">3</TD><TD colspan =2 id=\"c3\">4</TD></TR></div>"),
              std::string::npos)
        << html;
    EXPECT_EQ(html.find(">5<"), std::string::npos);
    EXPECT_TRUE(s.data().IsSkipped(4, 0));
    EXPECT_NE(html.find("</table></td></tr></table><BR><table border=0"), std::string::npos);
    // The last 12 characters are the line break tag and the note with its "<" escaped.
    EXPECT_EQ(html.substr(html.size() - 12), "<BR>a &lt; b");
    const std::string second = s.grid.HTML1();
    // The second form leaves colours out. It carries classes: the group's on the table and the
    // band's on a div around its rows.
    EXPECT_EQ(second.find("bgcolor"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // text begins.
    EXPECT_EQ(
        second.rfind("<table class=\"herd\"><tr><TH>Mob</TH><TH colspan =4>Head</TH></TR>", 0), 0u)
        << second;
    // The second group was given no class, so its table tag is bare.
    EXPECT_NE(second.find("</TR></div></table><BR><table><tr><TD>x</TD></TR></table>"),
              std::string::npos)
        << second;
}

TEST(GridCellClipboard, CopyCutAndPasteWorkOnTheCurrentCell) {
    ExportScreen s;
    MemoryClipboard clipboard;
    const ClipboardRegistration registration(clipboard);
    s.band(0, TBandType::btData, 2, {{"North", "12"}});
    s.paint(401, 200);
    s.grid.SelectCell(0, TBandType::btData, 0, 0);
    ASSERT_TRUE(s.grid.CanUseClipboard());
    s.grid.CopyToClipboard();
    EXPECT_EQ(clipboard.Text(), "North");
    // Cutting copies the text and then empties the cell through the same edit event as typing,
    // which is why an edit with an empty text is logged.
    s.grid.CutToClipboard();
    EXPECT_EQ(clipboard.Text(), "North");
    EXPECT_EQ(s.edits, std::vector<std::string>{"0,0 "});
    EXPECT_EQ(s.grid.Cell().Text(), "");
    clipboard.SetText("South");
    s.grid.SelectCell(0, TBandType::btData, 1, 0);
    s.grid.PasteFromClipboard();
    EXPECT_EQ(s.edits.back(), "1,0 South");
    EXPECT_EQ(s.grid.LastText, "South");
    // A display cell takes no cut or paste.
    s.data().OnGetCell = [](RAdudIvaruv&, TReportCell& cell) { cell.SetText("fixed"); };
    s.grid.SelectCell(0, TBandType::btData, 0, 0);
    EXPECT_FALSE(s.grid.CanUseClipboard());
    s.grid.PasteFromClipboard();
    s.grid.CutToClipboard();
    // One cut and one paste from before; the two refused calls raised no edit event.
    EXPECT_EQ(s.edits.size(), 2u);
    s.grid.CopyToClipboard();
    EXPECT_EQ(clipboard.Text(), "fixed");
}

TEST(GridCellClipboard, PastingTextThatIsNoNumberIntoANumberCellIsRefused) {
    ExportScreen s;
    MemoryClipboard clipboard;
    const ClipboardRegistration registration(clipboard);
    std::vector<std::string> messages;
    const NotifyHandler catcher([&](const std::string& text) { messages.push_back(text); }, [] {});
    s.band(0, TBandType::btData, 1, {{""}});
    // SetAsFloat marks the cell as a number, so pasted text has to pass the same check as typed
    // text. An editable state alone would let "12a" through.
    s.data().OnGetCell = [](RAdudIvaruv&, TReportCell& cell) {
        cell.SetState(TCellState::csEditable);
        cell.SetAsFloat(3);
    };
    s.paint(401, 200);
    s.grid.SelectCell(0, TBandType::btData, 0, 0);
    clipboard.SetText("12a");
    s.grid.PasteFromClipboard();
    // Refused text must not reach OnAfterEdit, or the code behind the grid would store it; the
    // user sees only the message.
    EXPECT_TRUE(s.edits.empty());
    EXPECT_EQ(messages, std::vector<std::string>{"'12a' is not a valid number."});
}

}  // namespace
}  // namespace verdane
