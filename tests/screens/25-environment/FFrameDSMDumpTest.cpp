// The DSM report headless on the standard farm System 3 wet of the season from June 2020: the
// eight groups and their cells, the "F", "O" and text exports written through a scripted
// confirmation, their bytes against the reference file, and how the page is reached.
#include "screens/25-environment/FFrameDSMDump.h"

#include "../../farm/FarmTestSupport.h"
#include "../../platform/ScratchFolder.h"
#include "../../shell/ShellTestSupport.h"
#include "Common/Calendar.h"
#include "console/UGenerator.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "indicators/DSMData.h"
#include "indicators/DSMInfo.h"
#include "pasture/PastureSettings.h"
#include "platform/rtl/FileIO.h"
#include "screens/17-dialogs/FDSMConfirm.h"
#include "shell/DisplayFrameController.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace verdane::test {
namespace {

// The confirmation with the fields as a user typed them, or cancelled.
class ScriptedDSMDialogs : public DSMDumpDialogs {
public:
    // Stands in for the user at the confirmation. Each call is noted before the cancel switch is
    // looked at, so cancelled requests count too, and an empty result means that the user backed
    // out.
    std::optional<std::string> ConfirmDSM(TFarm& farm, bool includeMonth) override {
        asked.push_back(includeMonth);
        if (cancel) return std::nullopt;
        // Runs the real dialog object without showing it, so the file name comes from the
        // program's own rules and not from the test.
        TfrmDSMConfirm dialog;
        dialog.SetIncludeMonth(includeMonth);
        dialog.SetFarm(&farm);
        // The codes are filled in after the farm is set and before OK is pressed, in the order a
        // user would meet them.
        dialog.edtBusinessCode = businessCode;
        dialog.edtFarmCode = farmCode;
        dialog.btnOKClick();
        return dialog.FileName();
    }
    std::string businessCode = "B1";
    std::string farmCode = "F7";
    bool cancel = false;
    // One entry per request, holding whether the month was to be included. It is not cleared
    // between exports.
    std::vector<bool> asked;
};

// Asks a band for one cell in the way the grid would: a fresh cell is reset, told its band and
// position, and handed to the band's handler. What the handler leaves alone keeps its reset value.
std::unique_ptr<TReportCellDraw> askDSMCell(RAdudIvaruvBand& band, int col, int row) {
    auto cell = std::make_unique<TReportCellDraw>(&band.Report());
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Col = col;
    cell->Row = row;
    // A band without a handler gives back the reset cell instead of calling an empty function.
    if (const TCellEvent& handler = band.GetOnGetCell()) handler(band.Report(), *cell);
    return cell;
}

// Splits at CR LF pairs only, so a lone CR or LF stays inside its line. "a\r\n\r\nb" gives "a", ""
// and "b<no CR LF>": the marker shows a last line that was not ended. An ending CR LF adds no
// extra line, and empty input gives none.
std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Builds the farm, the scripted confirmation and the recording host around one DSM screen. The
// order of the members matters: the root comes before the farm it holds, the dialogs before the
// scope that registers them, and the screen comes last so that it is destroyed first.
class DSMDumpOnSystem3Wet : public ::testing::Test {
protected:
    DSMDumpOnSystem3Wet() : m_farm(*m_root.AddFarm()), m_dialogsScope(m_dialogs) {
        TFarmGenerator().FillStandardFarm(m_farm, 3, false, 2020);
        // The name holds a comma on purpose: the first line of the export must show it without
        // one.
        m_farm.SetFileName("System 3, wet");
        // The host is in place before the selection, so whatever the screen asks of it while
        // loading the farm is recorded too.
        m_screen.setHost(&m_host);
        m_screen.SetSelObject(&m_farm);
    }
    // Detaches the screen while the host is still alive; the members are destroyed only after this
    // body has run.
    ~DSMDumpOnSystem3Wet() override { m_screen.setHost(nullptr); }

    RAdudIvaruvBand& data(int group) { return m_screen.FairReport().GetGroups(group).Data(); }
    // The file the item writes into the scratch folder under the name proposed.
    std::string exportFile(bool fFile) {
        // Starts the count afresh, so after a call the list holds just the save dialogs of that
        // one export.
        m_host.saveRequests.clear();
        m_host.savePath = std::nullopt;
        // First of three runs: the confirmation is cancelled, and no save dialog should follow.
        m_dialogs.cancel = true;
        m_screen.itmExportCustom(fFile);
        m_dialogs.cancel = false;
        // Second run: the confirmation is accepted but the save dialog has no path and so counts
        // as cancelled. It is needed to learn the proposed name.
        m_screen.itmExportCustom(fFile);
        if (m_host.saveRequests.empty()) return {};
        const std::string path = m_folder / m_host.saveRequests.back().FileName;
        m_host.savePath = path;
        // Third run: the same export again, this time with a path in the scratch folder, so the
        // file is written under the name the program proposed.
        m_screen.itmExportCustom(fFile);
        return testing::readFile(path).value_or("<none>");
    }

    ScratchSettings m_settings;
    PastureSettingsGuard m_pasture;
    TFarmData m_root{nullptr};
    TFarm& m_farm;
    ScriptedDSMDialogs m_dialogs;
    DSMDumpDialogsScope m_dialogsScope;
    RecordingViewHost m_host;
    testing::ScratchFolder m_folder;
    TFrameDSMDump m_screen;
};

TEST_F(DSMDumpOnSystem3Wet, ThePageShowsTheEightGroupsOfTheWorkingPlan) {
    EXPECT_EQ(m_screen.Title().PageName(), "DSM Report");
    EXPECT_EQ(m_screen.HelpPage(), "dsm");
    EXPECT_EQ(m_screen.Title().UID, 257u);
    EXPECT_TRUE(m_screen.ExportAsTXT);
    EXPECT_EQ(m_screen.Plan(), m_farm.Plan());
    // The loop below fetches groups by number, so the test stops here if the report has another
    // count.
    ASSERT_EQ(m_screen.FairReport().GroupCount(), TFrameDSMDump::GroupCount);
    for (int g = 0; g < TFrameDSMDump::GroupCount; ++g) {
        SCOPED_TRACE(g);
        const RAdudIvaruvGroup& group = m_screen.FairReport().GetGroups(g);
        TDSMGroup& source = *m_screen.Data().GetGroup(g);
        // The caption is held against both the button text and the data group's name, so the three
        // cannot drift apart.
        EXPECT_EQ(group.Caption, TFrameDSMDump::GroupButtonCaptions[static_cast<std::size_t>(g)]);
        EXPECT_EQ(group.Caption, source.Name());
        EXPECT_GT(source.Count(), 0);
        EXPECT_EQ(data(g).ColCount(), source.ColCount());
        EXPECT_EQ(data(g).RowCount(), source.RowCount());
        // The seventh group, number 6, is the only one without a blank row after it; in the text
        // export the eighth group follows it directly in the same way.
        EXPECT_EQ(group.BlankRowAfter, g != 6);
    }
    // Twelve display months of three thirds after the header rows.
    EXPECT_EQ(m_farm.Plan()->Cal()->Display()->Count(), 12);
    // Three header rows and 12 months of 3 thirds, 3 + 36 = 39 rows.
    EXPECT_EQ(data(1).RowCount(), 3 + 36);
}

TEST_F(DSMDumpOnSystem3Wet, TheCellsOfAGroupBoldTheirFirstRowAndSpanTheSecond) {
    // Not transposed: row 0 bold, its first cell over the whole group.
    const auto title = askDSMCell(data(1), 0, 0);
    EXPECT_EQ(title->Text(), "Milking cow data");
    EXPECT_TRUE(title->Bold);
    EXPECT_EQ(title->ColSpan, data(1).ColCount());
    EXPECT_EQ(title->Alignment, TCellAlignment::caLeft);
    // Row 3 is the first data row after the three header rows, so bold type has ended there.
    EXPECT_FALSE(askDSMCell(data(1), 0, 3)->Bold);
    // Transposed: column 0 bold, every column twice as wide.
    const auto header = askDSMCell(data(0), 0, 0);
    EXPECT_EQ(header->Text(), "Strategy");
    EXPECT_TRUE(header->Bold);
    EXPECT_EQ(header->ColWidth, 2.0);
    EXPECT_EQ(askDSMCell(data(0), 1, 0)->ColWidth, 2.0);
    EXPECT_FALSE(askDSMCell(data(0), 1, 0)->Bold);

    // Headings of the second header row that cover several columns. They are listed by text, and
    // the loop finds their columns, so a column added in front of one does not break the test.
    const struct {
        int group;
        const char* text;
        int span;  // 0: to the end of the row
    } spans[] = {{1, "Dry matter consumed", 0},
                 {2, "Dry matter consumed", 0},
                 {5, "MILKER", 4},
                 {5, "DRY COW", 4},
                 {6, "FEED COSTS ($)", 3}};
    for (const auto& s : spans) {
        SCOPED_TRACE(s.text);
        int found = -1;
        // The condition on found ends the search at the first match and keeps that column.
        for (int c = 0; c < data(s.group).ColCount() && found < 0; ++c)
            if (askDSMCell(data(s.group), c, 1)->Text() == s.text) found = c;
        ASSERT_GE(found, 0);
        const auto cell = askDSMCell(data(s.group), found, 1);
        // A span of 0 runs from the heading to the group's last column: "Dry matter consumed"
        // stands in column 6 of group 1, so it covers ColCount() - 6 columns.
        EXPECT_EQ(cell->ColSpan, s.span > 0 ? s.span : data(s.group).ColCount() - found);
        EXPECT_EQ(cell->Alignment, TCellAlignment::caLeft);
    }
    // Odd rows shaded, even rows white.
    EXPECT_EQ(askDSMCell(data(1), 2, 4)->Color, clWhite);
    EXPECT_NE(askDSMCell(data(1), 2, 5)->Color, clWhite);
}

TEST_F(DSMDumpOnSystem3Wet, TheGroupButtonsSelectTheGroupKeptForTheNextReport) {
    m_screen.ClickGroupButton(5);
    EXPECT_EQ(m_screen.FairReport().SelGroup(), 5);
    m_screen.ClickGroupButton(2);
    EXPECT_EQ(m_screen.SelectedGroup(), 2);
    {
        // A second report picks group 4 and is gone by the end of this block, so the choice has to
        // be kept outside the object. The first screen still exists with its own pick of 2, but
        // the latest click is the one that counts.
        auto other = std::make_unique<TFrameDSMDump>();
        other->ClickGroupButton(4);
    }
    TFrameDSMDump later;
    later.SetSelObject(&m_farm);
    EXPECT_EQ(later.SelectedGroup(), 4);
    EXPECT_EQ(later.FairReport().SelGroup(), 4);
    // Puts the kept choice back to the first group, since it would otherwise reach screens made
    // after this test.
    later.ClickGroupButton(0);
}

TEST_F(DSMDumpOnSystem3Wet, TheFAndOFilesHoldTheWholeTableAsTheReferenceHas) {
    const std::string f = exportFile(true);
    const std::string o = exportFile(false);
    // Two save dialogs from the latest export, although the item ran three times: the run with the
    // cancelled confirmation opened none.
    ASSERT_EQ(m_host.saveRequests.size(), 2u);
    EXPECT_EQ(m_host.saveRequests[1].Title, "Export As...");
    EXPECT_EQ(m_host.saveRequests[1].Filter, "All file types (*)");
    // Three requests for each file. The "F" export asks for the month to be included and the "O"
    // export does not.
    EXPECT_EQ(m_dialogs.asked, (std::vector<bool>{true, true, true, false, false, false}));
    // The code typed in the confirmation has been stored with the farm.
    EXPECT_EQ(m_farm.DSM().BusinessCode(), "B1");
    // The two kinds differ in their names and in what they ask, but their bytes are the same, so
    // the checks below look at one of them.
    EXPECT_EQ(f, o);

    const std::vector<std::string> lines = crlfLines(f);
    // The lines up to number 6 are read by position below, so the file must be long enough.
    ASSERT_GT(lines.size(), 8u);
    EXPECT_EQ(lines[0], "\"Strategy\",\"System 3 wet\"");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "\"Milking cow data\"");
    EXPECT_EQ(lines[3], ",,,\"Product\",\"per cow\",,\"Dry matter consumed\"");
    // A match of rfind at position 0 means that the line starts with this text; the columns after
    // it are left open here.
    EXPECT_EQ(lines[4].rfind("\"Date\",\"Number\",\"B.C.S.\",\"Litres\",\"Fat\",\"Prot\",", 0), 0u);
    EXPECT_NE(lines[4].find("\"MEI\",\"Milk NE\""), std::string::npos);
    // The second third of June.
    EXPECT_EQ(lines[5 + 1].rfind("\"11/6\",", 0), 0u) << lines[6];
    // The placeholder "B.C.S." writes 0.
    std::stringstream june(lines[5]);
    std::string field;
    // Three reads step over Date and Number and leave the B.C.S. value in the field. Splitting at
    // commas works because none of these values holds one.
    for (int i = 0; i < 3; ++i) std::getline(june, field, ',');
    EXPECT_EQ(field, "0");

    // The not-transposed groups: 36 data lines after their header lines, one empty line before
    // every group but the first and none before "General".
    std::vector<std::vector<std::string>> groups(1);
    // An empty line opens a new block. Six of them make seven blocks for the eight groups: block 0
    // is the strategy, blocks 1 to 5 are one group each, and block 6 holds the farm data with
    // "General" straight after it.
    for (const std::string& line : lines) {
        // A line with the marker would mean that the file does not end in CR LF.
        ASSERT_EQ(line.find("<no CR LF>"), std::string::npos);
        if (line.empty())
            groups.emplace_back();
        else
            groups.back().push_back(line);
    }
    ASSERT_EQ(groups.size(), 7u);
    // Header lines of blocks 1 to 5. With 36 data lines the first four come to 39 lines and the
    // fifth, which has one header line more, to 40.
    const std::size_t headerLines[] = {3, 3, 3, 3, 4};
    for (std::size_t g = 1; g <= 5; ++g) EXPECT_EQ(groups[g].size(), headerLines[g - 1] + 36) << g;
    const std::vector<std::string>& farmAndGeneral = groups[6];
    EXPECT_EQ(farmAndGeneral.front(), "\"Farm data\"");
    // The farm data takes 3 header lines and 36 data lines, numbers 0 to 38, so number 39 is the
    // first line of "General".
    EXPECT_EQ(farmAndGeneral[3 + 36],
              "\"Farm size\"," + m_screen.Data().General().GetAsString(1, 0));
    // The file ends with the last item of "General", which shows that the table was written to its
    // end.
    EXPECT_EQ(lines.back(),
              "\"Total Operating Expenses ($)\"," +
                  m_screen.Data().General().GetAsString(1, m_screen.Data().General().Count() - 1));
    // The raw double quote of the "Allow" header stays as typed.
    EXPECT_NE(f.find("\"kg DM/cow\"kg DM/ha\""), std::string::npos);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "\"Nitrogen applications\""), lines.end());

    const std::string reference = std::string(VERDANE_TEST_DATA) + "/dsm/system-3-wet-2020.txt";
    // With this variable set to a text that is not empty, the reference is rewritten from the
    // current output before it is read, so the comparison below then holds by itself. Unset or
    // empty, the file is left as it is.
    if (const char* mode = std::getenv("VERDANE_WRITE_REFERENCES"); mode && *mode)
        WriteFileAtomically(reference, f);
    const auto expected = testing::readFile(reference);
    // Stops with the path when the reference cannot be read; the next line takes the value out of
    // the optional.
    ASSERT_TRUE(expected) << "missing reference " << reference;
    EXPECT_EQ(f, *expected);
}

TEST_F(DSMDumpOnSystem3Wet, TextsAreWrittenInWindows1252WithoutControlCharacters) {
    // Names go in as UTF-8 and come out in one byte per character: C3 A9 becomes E9 and E2 82 AC
    // becomes 80. The Greek letter has no place in Windows-1252 and turns into a question mark.
    // Tab, CR, LF and comma are dropped with nothing put in their place, so "Tab", "here" and
    // "and" run together.
    const struct {
        const char* fileName;
        const char* firstLine;
    } names[] = {{"Caf\xC3\xA9 \xE2\x82\xAC", "\"Strategy\",\"Caf\xE9 \x80\""},
                 {"Farm \xCE\xA9", "\"Strategy\",\"Farm ?\""},
                 {"Tab\there\r\nand, comma", "\"Strategy\",\"Tabhereand comma\""}};
    for (const auto& n : names) {
        SCOPED_TRACE(n.firstLine);
        m_farm.SetFileName(n.fileName);
        // The name changed after the farm was selected, so the screen has to build its table again
        // before the export.
        m_screen.Refresh();
        const std::vector<std::string> lines = crlfLines(exportFile(true));
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], n.firstLine);
    }
}

TEST_F(DSMDumpOnSystem3Wet, TheProposedNamesKeepNoPathSeparator) {
    // The start of a name is the kind, the business code and the farm code, joined by hyphens. An
    // empty code keeps its place, which gives "f--F7-". A slash becomes an underscore while dots
    // stay, so "../x" turns into ".._x".
    const struct {
        const char* business;
        const char* farm;
        bool fFile;
        const char* start;
    } names[] = {{"", "F7", true, "f--F7-"},
                 {"../x", "F7", true, "f-.._x-F7-"},
                 {"B1", "a/b", false, "o-B1-a_b-"}};
    for (const auto& n : names) {
        SCOPED_TRACE(n.start);
        m_dialogs.businessCode = n.business;
        m_dialogs.farmCode = n.farm;
        // Cleared in each round, so the single request checked below belongs to this pair of
        // codes.
        m_host.saveRequests.clear();
        m_host.savePath = std::nullopt;
        m_screen.itmExportCustom(n.fFile);
        ASSERT_EQ(m_host.saveRequests.size(), 1u);
        const std::string& name = m_host.saveRequests[0].FileName;
        // Only the start of the name is fixed here; what follows the farm code is left open.
        EXPECT_EQ(name.rfind(n.start, 0), 0u) << name;
        EXPECT_EQ(name.find('/'), std::string::npos);
        // The replacement touches the file name alone: the farm keeps the code as it was typed,
        // "../x" included.
        EXPECT_EQ(m_farm.DSM().BusinessCode(), n.business);
    }
    // The save dialog had no path in the whole test, so proposing a name must not create a file.
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.path()));
}

TEST_F(DSMDumpOnSystem3Wet, NoRegisteredDialogOrAnUnwritableFolderWritesNothing) {
    {
        struct NoDialogs : DSMDumpDialogs {
            std::optional<std::string> ConfirmDSM(TFarm&, bool) override { return {}; }
        } none;
        // Takes the place of the scripted dialogs until the block ends; the export after the block
        // needs the scripted ones again to get as far as the save dialog.
        const DSMDumpDialogsScope scope(none);
        // A path that could be written is offered, so the empty confirmation is the only thing
        // left to stop the export.
        m_host.savePath = m_folder / "f";
        m_screen.itmExportCustom(true);
        EXPECT_TRUE(m_host.saveRequests.empty());
    }
    const std::string locked = m_folder.makeFolder("locked");
    // The owner keeps the rights to list and enter the folder, which the check for emptiness below
    // needs, and loses the right to write.
    std::filesystem::permissions(
        locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Where permissions do not stop this user, a folder that does not exist stands in.
    const std::string target =
        ::access(locked.c_str(), W_OK) == 0 ? m_folder / "missing/f-x" : locked + "/f-x";
    m_host.savePath = target;
    m_screen.itmExportCustom(true);
    // The failure must reach the user once, and the message names the path that was chosen.
    ASSERT_EQ(m_host.messages.size(), 1u);
    EXPECT_EQ(m_host.messages[0], "Could not write to this file (" + target + ").  \r\r" +
                                      "It may in use by some other program.");
    // Neither the target nor some other leftover file, such as a partly written one, may remain.
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_TRUE(std::filesystem::is_empty(locked));
    // Gives the owner full rights again before the fixture's scratch folder is cleaned up.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

TEST_F(DSMDumpOnSystem3Wet, TheTextExportWritesTheSameBytesAsTxt) {
    // The bytes of the custom export serve as the yardstick for the text export below.
    const std::string f = exportFile(true);
    m_host.saveRequests.clear();
    m_host.savePath = m_folder / "table.txt";
    m_screen.itmExportToTxtClick();
    // The text item is run once with a path ready, so there is one save dialog, unlike the two
    // that exportFile leaves behind.
    ASSERT_EQ(m_host.saveRequests.size(), 1u);
    const std::string& proposed = m_host.saveRequests[0].FileName;
    // Compares the last four characters of the proposed name. A name shorter than four would make
    // substr throw instead of giving a wrong match.
    EXPECT_EQ(proposed.substr(proposed.size() - 4), ".txt");
    EXPECT_EQ(testing::readFile(m_folder / "table.txt").value_or(""), f);
    // Cleared afterwards, also when the save dialog is cancelled.
    EXPECT_FALSE(m_screen.ExportAsTXT);
    m_screen.ExportAsTXT = false;
    // Without a path the save dialog counts as cancelled.
    m_host.savePath = std::nullopt;
    m_screen.itmExportToTxtClick();
    EXPECT_FALSE(m_screen.ExportAsTXT);
}

TEST_F(DSMDumpOnSystem3Wet, TheFarmPageRowOpensTheReport) {
    const TDisplayFrameController controller;
    // The page must be reachable from the farm and from its plan; the casts bring both to the one
    // base type the list needs.
    for (TStoreObject* object :
         {static_cast<TStoreObject*>(&m_farm), static_cast<TStoreObject*>(m_farm.Plan())}) {
        const TFrameDisplayClass* viewClass = controller.FrameByName(object, -1, "DSM Report");
        ASSERT_NE(viewClass, nullptr);
        // Compares addresses, so the controller has to return the screen's own class object and
        // not just one with the same name.
        EXPECT_EQ(viewClass, &TFrameDSMDump::Class());
        const std::unique_ptr<TFrameDisplay> view = viewClass->Create();
        view->SetSelObject(object);
        // Whether the farm or the plan was selected, the new view ends up on the farm's plan. The
        // cast to a reference throws if the class created another kind of view.
        EXPECT_EQ(dynamic_cast<TFrameDSMDump&>(*view).Plan(), m_farm.Plan());
    }
}

}  // namespace
}  // namespace verdane::test
