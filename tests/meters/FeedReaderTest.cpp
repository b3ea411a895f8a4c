/*
 * Drives the feed-reader import dialog through its handlers and checks what it does to the farm
 * and to the files. A fixture test writes CSV files into a scratch folder, shows the dialog and
 * clicks OK twice: the first click reads the chosen file and matches its records to paddocks, the
 * second stores the covers and moves the file. The outcome is read from the paddocks, the plan,
 * the folder and the messages collected by the notify handler. Other tests cover the date in a
 * file name, the grid's drop-down and drawing, and a file written by the converter.
 */
#include "meters/FeedReader.h"

#include "../farm/FarmTestSupport.h"
#include "../grid/GridFakes.h"
#include "../platform/ScratchFolder.h"
#include "Common/UndoClock.h"
#include "Common/UndoDictionary.h"
#include "Common/UndoLog.h"
#include "console/UGenerator.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "meters/FRData.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/DateTime.h"
#include "tarnwell/FRFarm.h"
#include "tarnwell/FRSequence.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace verdane::meters {
namespace {

namespace fs = std::filesystem;
using verdane::testing::readFile;
using verdane::testing::ScratchFolder;

// 5 March 2014, inside the standard farm's season from June 2013.
const std::int32_t March5th = static_cast<std::int32_t>(EncodeDate(2014, 3, 5));

// The standard farm of system 2 (one block of twenty paddocks, "Paddock 1" to "Paddock 20"), a
// feed-reader folder of its own and the messages shown.
class FeedReaderImport : public ::testing::Test {
protected:
    // The handler writes into `messages` through `this`, so a test can look at what the user would
    // have been told.
    FeedReaderImport()
        : notify([this](const std::string& text) { messages.push_back(text); }, [] {}) {
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2013);
        dialog.SetPlan(&plan());
    }

    TPlan& plan() { return *farm.Plan(); }
    TPastoralBlock& block() { return *plan().Blocks().PastoralList().GetBlock(0); }
    // Counts from 1 while the list counts from 0: paddock(3) is index 2. It goes by position and
    // not by name, so it still finds a paddock that a test has renamed.
    TPaddock& paddock(int number) { return *block().Paddocks().GetPaddock(number - 1); }
    // Has to agree with the path given to `dialog` below: the dialog is handed roaming/Verdane and
    // works in the FeedReader folder under it.
    std::string folder() const { return scratch / "roaming/Verdane/FeedReader"; }
    void addFile(const std::string& name, const std::string& text) const {
        scratch.write("roaming/Verdane/FeedReader/" + name, text);
    }
    // Shows the dialog and presses Go on the file.
    void go(const std::string& name) {
        // FormShow builds the file list, so a test has to add its files before it calls this
        // helper.
        dialog.FormShow();
        const auto& files = dialog.Files();
        const auto found = std::find(files.begin(), files.end(), name);
        // A failure here leaves only this helper; the calling test carries on.
        ASSERT_NE(found, files.end());
        dialog.ChooseFile(static_cast<int>(found - files.begin()));
        // This is the first click, "Go", which reads and matches. The farm's covers change only
        // with a second btnOKClick, which the tests make themselves.
        dialog.btnOKClick();
    }

    // The order of these members matters, as they are built from top to bottom and destroyed in
    // reverse. The scratch folder must exist before the dialog takes a path from it, `root` before
    // `farm` refers into it, and `messages` before the handler that writes to it.
    ScratchFolder scratch;
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    TfrmFeedReader dialog{scratch / "roaming/Verdane"};
    std::vector<std::string> messages;
    NotifyHandler notify;
};

TEST(FeedReaderDate, IsTakenFromTheConvertersFileName) {
    // The two digits after the month are the year, so "141" still means 14. Years up to 79 fall in
    // the 2000s and those from 80 in the 1900s: 79 gives 2079, 80 gives 1980. The month must be
    // spelled with its capital, and a day that does not exist, such as 31 Feb, gives no date.
    const struct {
        const char* name;
        int year, month, day;
    } cases[] = {
        {"Home 05 Mar 14.csv", 2014, 3, 5},
        {"Home 05 Mar 141.csv", 2014, 3, 5},
        {"Farm 31 Dec 99.csv", 1999, 12, 31},
        {"Farm 01 Jan 79.csv", 2079, 1, 1},
        {"Farm 01 Jan 80.csv", 1980, 1, 1},
        // An earlier month in the farm's own name wins when it converts; one that does not
        // convert gives way to the next month.
        {"Run 07 Feb 12 05 Mar 14.csv", 2012, 2, 7},
        {"Big Jan Home 05 Mar 14.csv", 2014, 3, 5},
        {"Home 31 Feb 14.csv", 0, 0, 0},
        {"Home 05 mar 14.csv", 0, 0, 0},
        {"Home 05 Mar.csv", 0, 0, 0},
        {"Nothing.csv", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A year of 0 in the table stands for "no date", for which DateFromFileName returns 0.
        const std::int32_t expected =
            c.year ? static_cast<std::int32_t>(EncodeDate(c.year, c.month, c.day)) : 0;
        EXPECT_EQ(TfrmFeedReader::DateFromFileName(c.name), expected);
    }
}

TEST_F(FeedReaderImport, ShowingListsTheFilesAndTakesTheFirstOnesDate) {
    addFile("Home 05 Mar 141.csv", "1,50\r\n");
    addFile("Home 05 Jul 20.csv", "1,50\r\n");
    addFile("notes.txt", "x");
    EXPECT_EQ(std::string(TfrmFeedReader::Caption), "Feed Reader Import");
    EXPECT_EQ(dialog.Label(), "Select a session file and date, and click \"Go\"...");
    EXPECT_EQ(dialog.OKCaption(), "Go");
    dialog.FormShow();
    // The list is in name order, not in the order of writing or of date, and holds only the .csv
    // files.
    EXPECT_EQ(dialog.Files(),
              (std::vector<std::string>{"Home 05 Jul 20.csv", "Home 05 Mar 141.csv"}));
    // The limits are those of the farm's season, both days included in the range: 1 June 2013 to
    // 31 May 2014.
    EXPECT_EQ(dialog.DateMin(), static_cast<std::int32_t>(EncodeDate(2013, 6, 1)));
    EXPECT_EQ(dialog.DateMax(), static_cast<std::int32_t>(EncodeDate(2014, 5, 31)));
    // July 2020 lies outside the run: the date stays unset and OK stays off.
    EXPECT_EQ(dialog.Date(), 0);
    EXPECT_FALSE(dialog.OKEnabled());
    dialog.ChooseFile(1);
    EXPECT_EQ(dialog.Date(), March5th);
    EXPECT_TRUE(dialog.OKEnabled());
    // An index of -1 means that no file is chosen, which is enough to turn OK off.
    dialog.ChooseFile(-1);
    EXPECT_FALSE(dialog.OKEnabled());
}

TEST_F(FeedReaderImport, ADateThatAlreadyHasACoverEventIsRefused) {
    // A cover on a single paddock is enough to close that day to the import.
    paddock(1).Covers().FindOrCreateOn(March5th + 1)->SetMass(2100.0f);
    addFile("Home 05 Mar 14.csv", "1,50\r\n");
    dialog.SetDate(March5th);
    dialog.FormShow();
    dialog.EnterDate(March5th + 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "There is already a cover event on 06 Mar 14");
    // A refused entry leaves the earlier date standing. The next one, a free day, is taken without
    // a further message.
    EXPECT_EQ(dialog.Date(), March5th);
    dialog.EnterDate(March5th + 2);
    EXPECT_EQ(dialog.Date(), March5th + 2);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(dialog.OKEnabled());
}

TEST_F(FeedReaderImport, GoMatchesByTheStoredIdentityFirstThenByNumber) {
    // Paddock 3 was renumbered 30 after an earlier import stored its feed-reader number.
    paddock(3).IDs().SetValueFor("FR", "3");
    paddock(3).SetName("Paddock 30");
    // A name without digits has the number 0, as "West" in the file does. Two paddocks could
    // wrongly attract that record: this one by its number and paddock 19 by its stored "0".
    paddock(20).SetName("North");
    paddock(19).IDs().SetValueFor("FR", "0");
    // The seven lines try the rules in turn: a stored identity, a zero height, a plain number, a
    // number inside a name, no number, a single field, and a number that no paddock has.
    addFile("Home 05 Mar 14.csv",
            "3,80.5\r\n7,0\r\n12,90\r\nNorth 7,40\r\nWest,55\r\nOnlyAName\r\n44,61\r\n");
    go("Home 05 Mar 14.csv");
    ASSERT_TRUE(dialog.Done());
    EXPECT_EQ(dialog.OKCaption(), "OK");
    EXPECT_TRUE(dialog.GridVisible());
    EXPECT_FALSE(dialog.FootNoteVisible());
    EXPECT_EQ(dialog.Label(), "Select a Verdane paddock for each record, then click OK.");
    const TFRData& data = dialog.Data();
    ASSERT_EQ(data.Count(), 5);  // the 0 height and the one-field line are gone
    // Only the stored "3" can make this match, since the paddock's own name now says 30.
    EXPECT_EQ(data.GetRecord(0).Paddock, &paddock(3));
    EXPECT_EQ(data.GetRecord(1).Paddock, &paddock(12));
    EXPECT_EQ(data.GetRecord(2).Name, "North 7");
    EXPECT_EQ(data.GetRecord(2).Paddock, &paddock(7));
    // A name without digits does not take the paddock that stored "0".
    EXPECT_EQ(data.GetRecord(3).Paddock, nullptr);
    EXPECT_EQ(data.GetRecord(4).Paddock, nullptr);
    // Two records are still unmatched, but one match is enough for OK.
    EXPECT_TRUE(dialog.OKEnabled());
    EXPECT_EQ(dialog.Grid().Data().RowCount(), 5);
}

TEST_F(FeedReaderImport, AFileWithoutRecordsSaysSo) {
    // The line itself is valid. Its zero height is dropped after the reading, which leaves nothing
    // to match.
    addFile("Home 05 Mar 14.csv", "1,0\r\n");
    go("Home 05 Mar 14.csv");
    EXPECT_EQ(dialog.Label(), "No records found.");
    EXPECT_FALSE(dialog.OKEnabled());
}

TEST_F(FeedReaderImport, ABadFileRaisesAndLeavesTheFirstStageWithOKOff) {
    addFile("Home 05 Mar 14.csv", "1,fifty\r\n");
    dialog.FormShow();
    // The conversion error passes out of the click handler, so the caller has to deal with it. No
    // file had to be chosen, because FormShow already selects the first.
    EXPECT_THROW(dialog.btnOKClick(), ConvertError);
    EXPECT_FALSE(dialog.Done());
    EXPECT_FALSE(dialog.OKEnabled());
    // Choosing the file again turns OK back on, so the user can retry without reopening the
    // dialog.
    dialog.ChooseFile(0);
    EXPECT_TRUE(dialog.OKEnabled());
}

TEST_F(FeedReaderImport, OKStoresHeightsAsFeedReaderCoversAndMovesTheFile) {
    addFile("Home 05 Mar 14.csv", "3,80.5\r\n12,90\r\nWest,55\r\n");
    // The name is already taken in the target folder, which forces the moved file to take another.
    scratch.write("roaming/Verdane/FeedReader/Processed Files/Home 05 Mar 14.csv", "earlier");
    go("Home 05 Mar 14.csv");
    dialog.btnOKClick();
    EXPECT_TRUE(dialog.Closed());
    EXPECT_FALSE(dialog.Cancelled());

    TCoverPoint* point = paddock(3).Covers().GetByDate(March5th);
    ASSERT_NE(point, nullptr);
    // Two methods are recorded: the point says that a height was supplied, while the event for the
    // whole day says that it came from the feed reader.
    EXPECT_EQ(point->Method(), TCoverMethod::cmGenericHeight);
    EXPECT_EQ(point->Supplied(), 80.5f);
    // The mass comes from the day's calibration.
    TCoverEvent* event = plan().CoverEvents().GetByDate(March5th);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Method(), TCoverMethod2::cmFeedReader);
    // Exact equality holds because the stored mass has to come from this very conversion, by the
    // event's own calibration. Supplied keeps the height as it was read.
    EXPECT_EQ(point->Mass(), event->HeightToMass(80.5f));
    EXPECT_EQ(point->Mass(), dialog.Data().GetRecord(0).Cover(*event));
    EXPECT_GT(point->Mass(), 0.0f);
    EXPECT_EQ(paddock(12).Covers().GetByDate(March5th)->Supplied(), 90.0f);
    // The import stores the record's number with the paddock, and a later import looks there
    // first, even if the paddock has been renamed.
    EXPECT_EQ(paddock(3).IDs().GetValueFor("FR"), "3");
    EXPECT_EQ(paddock(12).IDs().GetValueFor("FR"), "12");
    // A paddock that the file does not mention gets no cover for the day.
    EXPECT_EQ(paddock(5).Covers().GetByDate(March5th), nullptr);
    ASSERT_NE(dialog.Event(), nullptr);
    EXPECT_EQ(dialog.Event(), plan().Covers().GetByDate(March5th));

    // "Processed Files" held the name, so the file took the next number.
    EXPECT_FALSE(fs::exists(folder() + "/Home 05 Mar 14.csv"));
    EXPECT_EQ(*readFile(folder() + "/Processed Files/Home 05 Mar 14.csv"), "earlier");
    EXPECT_EQ(*readFile(folder() + "/Processed Files/Home 05 Mar 14 (2).csv"),
              "3,80.5\r\n12,90\r\nWest,55\r\n");
    EXPECT_TRUE(messages.empty());
}

TEST_F(FeedReaderImport, RecordsWithoutPaddocksCreateNoCoverButTheFileStillMoves) {
    addFile("Home 05 Mar 14.csv", "West,55\r\n");
    go("Home 05 Mar 14.csv");
    dialog.btnOKClick();
    EXPECT_EQ(dialog.Event(), nullptr);
    EXPECT_EQ(plan().Covers().GetByDate(March5th), nullptr);
    // Looks through all twenty paddocks, as a stray cover could have landed on any of them.
    for (int p = 1; p <= 20; ++p) EXPECT_EQ(paddock(p).Covers().GetByDate(March5th), nullptr);
    EXPECT_TRUE(fs::exists(folder() + "/Processed Files/Home 05 Mar 14.csv"));
}

TEST_F(FeedReaderImport, CancelChangesNothing) {
    addFile("Home 05 Mar 14.csv", "3,80\r\n");
    go("Home 05 Mar 14.csv");
    // Go has already read the file and matched its record by now, so this shows that matching
    // alone stores no cover and moves no file.
    dialog.btnCancelClick();
    EXPECT_TRUE(dialog.Closed());
    EXPECT_TRUE(dialog.Cancelled());
    EXPECT_EQ(paddock(3).Covers().GetByDate(March5th), nullptr);
    EXPECT_TRUE(fs::exists(folder() + "/Home 05 Mar 14.csv"));
}

TEST_F(FeedReaderImport, TheOpenersSnapshotUndoesTheImport) {
    addFile("Home 05 Mar 14.csv", "3,80\r\n12,70\r\n");
    // What the feed-wedge command does before it shows the dialog.
    UndoLog().Add("Add", "Feed Reader Cover Event", "");
    plan().SaveSnapshot();
    // The time is taken after the snapshot and before the import, because Undo is given this
    // moment to go back to. Taken after the second click, it would not lie before the changes.
    const double before = UndoNow();
    go("Home 05 Mar 14.csv");
    dialog.btnOKClick();
    // Without this check the null results after Undo would prove nothing, since the import might
    // have stored no cover at all.
    ASSERT_NE(paddock(3).Covers().GetByDate(March5th), nullptr);
    plan().Undo(before);
    EXPECT_EQ(paddock(3).Covers().GetByDate(March5th), nullptr);
    EXPECT_EQ(paddock(12).Covers().GetByDate(March5th), nullptr);
    EXPECT_EQ(plan().Covers().GetByDate(March5th), nullptr);
    // The undo also takes back the feed-reader number that OK stored with the paddock.
    EXPECT_EQ(paddock(3).IDs().GetValueFor("FR"), "");
}

TEST_F(FeedReaderImport, OKMovesTheFileWhoseRecordsItAppliedEvenAfterAnotherIsChosen) {
    addFile("Home 05 Mar 14.csv", "3,80\r\n");
    addFile("Home 06 Mar 14.csv", "4,70\r\n");
    go("Home 05 Mar 14.csv");
    // Index 1 is the file of 6 March. Choosing it after Go changes the date in the field but does
    // not read its records.
    dialog.ChooseFile(1);
    dialog.btnOKClick();
    EXPECT_TRUE(fs::exists(folder() + "/Processed Files/Home 05 Mar 14.csv"));
    EXPECT_TRUE(fs::exists(folder() + "/Home 06 Mar 14.csv"));
    // The records were the first file's, on the date then in the field.
    EXPECT_NE(paddock(3).Covers().GetByDate(March5th + 1), nullptr);
    // Paddock 4 occurs only in the second file, so a cover here would mean that the wrong records
    // had been applied.
    EXPECT_EQ(paddock(4).Covers().GetByDate(March5th + 1), nullptr);
}

TEST_F(FeedReaderImport, AMoveThatFailsForAnotherReasonNamesTheFile) {
    addFile("Home 05 Mar 14.csv", "3,80\r\n");
    // A plain file where the folder should be.
    addFile("Processed Files", "in the way");
    go("Home 05 Mar 14.csv");
    dialog.btnOKClick();
    ASSERT_EQ(messages.size(), 1u);
    // rfind with position 0 tests for a prefix. The text after the colon is the reason for the
    // failure, which differs between systems, so it is left out of the comparison.
    EXPECT_EQ(messages[0].rfind(
                  "The file Home 05 Mar 14.csv could not be moved to \"Processed Files\": ", 0),
              0u)
        << messages[0];
    EXPECT_TRUE(fs::exists(folder() + "/Home 05 Mar 14.csv"));
    // The covers were stored all the same.
    EXPECT_NE(paddock(3).Covers().GetByDate(March5th), nullptr);
}

// Picks entry `index` of row `row`'s paddock list through the grid, as the drop-down does.
void pickPaddock(RAdudIvaruv& grid, int row, int index) {
    // The cell has to be selected first, because that fills the list for its row. Column 3 is the
    // paddock column. Index 0 is "Select Paddock..." and clears the match; the paddocks still on
    // offer follow from 1.
    grid.SelectCell(0, TBandType::btData, 3, row);
    grid.FairListForm()->SetItemIndex(index);
    grid.FairListFormSelect();
}

TEST_F(FeedReaderImport, TheGridListsThePaddocksNotTakenAboveAndTakesAPick) {
    addFile("Home 05 Mar 14.csv", "West,55\r\nEast,66\r\n3,80\r\n");
    go("Home 05 Mar 14.csv");
    RAdudIvaruv& grid = dialog.Grid();
    std::vector<std::string> log;
    // The fake goes in before a cell is selected, so that its `items` receive the entries. The
    // grid owns it from here, and `list` is only a view of it.
    grid.SetFairListForm(std::make_unique<testing::FakeListDropDown>(log, "list"));
    auto& list = static_cast<testing::FakeListDropDown&>(*grid.FairListForm());

    // Row 0 offers every paddock after "Select Paddock...".
    grid.SelectCell(0, TBandType::btData, 3, 0);
    // Twenty paddocks and the first entry make 21. Paddock 3 is among them although row 2 already
    // has it, because only the choices in rows above are left out.
    ASSERT_EQ(list.items.size(), 21u);
    EXPECT_EQ(list.items[0], "Select Paddock...");
    EXPECT_EQ(list.items[5], "Paddock 5");
    int changes = 0;
    // Set after the first selection, so the count covers just the pick that follows.
    dialog.OnChange = [&changes] { ++changes; };
    pickPaddock(grid, 0, 5);
    EXPECT_EQ(dialog.Data().GetRecord(0).Paddock, &paddock(5));
    // The window hears of the edit, to show OK's state.
    EXPECT_EQ(changes, 1);
    // Row 1 no longer offers paddock 5; row 0 still offers paddock 3, chosen below it.
    grid.SelectCell(0, TBandType::btData, 3, 1);
    EXPECT_EQ(std::count(list.items.begin(), list.items.end(), "Paddock 5"), 0);
    // One fewer than row 0 had: 21 less the paddock chosen above.
    EXPECT_EQ(list.items.size(), 20u);
    grid.SelectCell(0, TBandType::btData, 3, 0);
    EXPECT_EQ(std::count(list.items.begin(), list.items.end(), "Paddock 3"), 1);
    // The first entry clears the match; OK follows whether any record has a paddock.
    pickPaddock(grid, 0, 0);
    EXPECT_EQ(dialog.Data().GetRecord(0).Paddock, nullptr);
    EXPECT_TRUE(dialog.OKEnabled());
    // Row 2 held the last match, made by Go itself. Once it is cleared no record has a paddock,
    // and OK goes off.
    pickPaddock(grid, 2, 0);
    EXPECT_FALSE(dialog.OKEnabled());
}

TEST_F(FeedReaderImport, TheGridDrawsItsHeadersAndThePaddockColumn) {
    addFile("Home 05 Mar 14.csv", "West,55\r\n3,80.5\r\n");
    go("Home 05 Mar 14.csv");
    testing::FakeGridHost host;
    RAdudIvaruv& grid = dialog.Grid();
    grid.SetHost(&host);
    RecordingCanvas canvas;
    canvas.setPixelsPerInch(96);
    grid.SetPanelSize(500, 300);
    grid.Paint(canvas);
    // Drops the calls of the first painting, so the texts below come from the second alone.
    canvas.clear();
    grid.Paint(canvas);
    std::vector<std::string> texts;
    // Text reaches the canvas by two kinds of call, and a label may use either, so both are
    // gathered.
    for (const auto& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Text ||
            call.kind == RecordingCanvas::Kind::TextRect)
            texts.push_back(call.text);
    for (const char* text : {"FarmID", "PaddockID", "Height (mm)", "Verdane Paddock",
                             "Select Paddock...", "West", "Paddock 3", "80.5"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    // The host is a local that ends with this test, while the grid lives on in the fixture's
    // dialog. Detaching it keeps the grid from holding a pointer to a dead object.
    grid.SetHost(nullptr);
}

// A file the converter writes is read back with the same names and heights.
TEST_F(FeedReaderImport, ReadsWhatTheConverterWrites) {
    tarnwell::TFRFarm farm("Home");
    // A paddock with several readings on the day comes back as their mean: 120 and 125 give 122.5,
    // and 33, 34 and 35 give 34.
    const std::vector<std::pair<std::string, std::vector<std::int16_t>>> paddocks = {
        {"North 7", {120, 125}},
        {"A, \"B\" 8", {90}},
        {"Caf\xC3\xA9 2", {33, 34, 35}},
        {"\xE2\x98\x85 4", {61}},
        {" 10", {45}}};
    for (const auto& [name, heights] : paddocks) {
        auto paddock = std::make_unique<tarnwell::TFRPaddock>(name);
        auto sequence = std::make_unique<tarnwell::TFRSequence>("s");
        for (const std::int16_t h : heights) {
            tarnwell::TFRReading reading{};
            // The converter puts this date into the file name, from which the dialog takes it back
            // further down.
            reading.Date = March5th;
            reading.Height = h;
            sequence->Add(reading);
        }
        paddock->Add(std::move(sequence));
        farm.Paddocks().Add(std::move(paddock));
    }
    // No addFile call has made the folder in this test, so it is created before the converter
    // writes into it.
    fs::create_directories(folder());
    const std::vector<std::string> written = farm.WriteCSVFiles(folder());
    ASSERT_EQ(written.size(), 1u);
    go(fs::path(written[0]).filename().string());
    EXPECT_EQ(dialog.Date(), March5th);
    const TFRData& data = dialog.Data();
    ASSERT_EQ(data.Count(), 5);
    // The records come in the order of the numbers in their names and not as they were added
    // above: 2, 4, 7, 8, 10. Sorted as text, 10 would come before 2.
    const std::vector<std::pair<std::string, float>> expected = {{"Caf\xC3\xA9 2", 34.0f},
                                                                 {"\xE2\x98\x85 4", 61.0f},
                                                                 {"North 7", 122.5f},
                                                                 {"A, \"B\" 8", 90.0f},
                                                                 {" 10", 45.0f}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(data.GetRecord(i).Name, expected[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(data.GetRecord(i).Height, expected[static_cast<std::size_t>(i)].second);
    }
}

}  // namespace
}  // namespace verdane::meters
