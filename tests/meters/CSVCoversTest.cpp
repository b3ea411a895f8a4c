// The CSV cover import wizard and its cover-day form, headless on the standard farm of system 2
// (one block of twenty paddocks, "Paddock 1" to "Paddock 20", a season from June 2013).

#include "meters/CSVCovers.h"

#include "../grid/GridFakes.h"
#include "../platform/ScratchFolder.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "PeakMemory.h"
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
#include "platform/notify/Notify.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace verdane::meters {
namespace {

// The encoded date is cut to a whole day number, the form in which the wizard and the covers take
// their dates. The day lies inside the run of the standard farm, so a cover on it is accepted.
const std::int32_t CsvMarch5th = static_cast<std::int32_t>(EncodeDate(2014, 3, 5));
const std::int32_t CsvMarch6th = CsvMarch5th + 1;

// A cell of a band as the grid asks for it, with the list when `list`.
std::unique_ptr<TReportCell> askCell(RAdudIvaruv& grid, RAdudIvaruvBand& band, int col, int row,
                                     bool list = false) {
    auto cell = std::make_unique<TReportCell>(&grid);
    cell->Col = col;
    cell->Row = row;
    cell->NeedsList = list;
    // The position and the wish for a list are set before this call, because the handler fills the
    // cell from them. Header and data bands have handlers of their own, so the caller picks the
    // band as well as the position.
    band.GetOnGetCell()(grid, *cell);
    return cell;
}

// Each test gets a fresh farm, a wizard and a list of the messages shown. The usual path is open,
// which fills step 1, then pickKind for the columns, a first OK that reads the records and a
// second OK that writes the covers. Member order matters: `farm` refers into `root`, and the
// wizard is destroyed before the farm its plan belongs to.
class CSVCoversWizard : public ::testing::Test {
protected:
    CSVCoversWizard()
        : notify([this](const std::string& text) { messages.push_back(text); }, [] {}) {
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2013);
    }

    TPlan& plan() { return *farm.Plan(); }
    TPastoralBlock& block() { return *plan().Blocks().PastoralList().GetBlock(0); }
    // Paddocks count from 1 here and from 0 in the list, so paddock(3) is index 2. The lookup goes
    // by position, so paddock(2) stays the same paddock after a test renames it.
    TPaddock& paddock(int number) { return *block().Paddocks().GetPaddock(number - 1); }

    // Opens `form` on the lines, as the opener does with a fixed date.
    void open(TfrmCSVCovers& form, const std::vector<std::string>& lines) {
        // The plan and the lines must be in place before FormShow, which builds the columns of
        // step 1 from them.
        form.SetPlan(&plan());
        form.Importer().CSV = lines;
        form.FormShow();
        RAdudIvaruv& fields = form.rptFields();
        // The fakes let a test read the offered items back without a window. Each grid takes
        // ownership of its own; both share one log under different names.
        fields.SetFairListForm(std::make_unique<testing::FakeListDropDown>(log, "list"));
        form.rptRecords().SetFairListForm(
            std::make_unique<testing::FakeListDropDown>(log, "records"));
    }
    void open(const std::vector<std::string>& lines) {
        // The fixed date is set first because OK stays off while the date is 0, whichever kinds
        // are picked.
        wizard.SetDate(CsvMarch5th);
        open(wizard, lines);
    }
    static testing::FakeListDropDown& list(RAdudIvaruv& grid) {
        // The cast holds only for a grid that has been given a fake list, so a test that does not
        // go through open must install one first.
        return static_cast<testing::FakeListDropDown&>(*grid.FairListForm());
    }
    // The kind list of file column j, and picking one from it.
    static std::vector<std::string> kindsOffered(TfrmCSVCovers& form, int j) {
        RAdudIvaruv& grid = form.rptFields();
        const bool rows = form.Transposed();
        // A list left open is not shown again by the next selection.
        list(grid).Hide();
        // Selecting the "Import as" cell opens its list. File column 2 is cell (3, 3) in the
        // column layout, where grid column 0 holds the row captions, and cell (3, 2) in the row
        // layout, where each file column is a grid row.
        grid.SelectCell(0, TBandType::btData, rows ? 3 : j + 1, rows ? j : 3);
        return list(grid).items;
    }
    static void pickKind(TfrmCSVCovers& form, int j, const std::string& kind) {
        // The kind is looked up by its text because its index moves: the list leaves out kinds
        // used by other columns and may or may not hold "Date". The call also selects the cell
        // that the pick below applies to.
        const std::vector<std::string> offered = kindsOffered(form, j);
        const auto found = std::find(offered.begin(), offered.end(), kind);
        // On failure this returns from the helper only, before an index past the end is used; the
        // test itself runs on.
        ASSERT_NE(found, offered.end()) << kind;
        form.rptFields().FairListForm()->SetItemIndex(static_cast<int>(found - offered.begin()));
        form.rptFields().FairListFormSelect();
    }
    static std::vector<std::string> paddocksOffered(TfrmCSVCovers& form, int row) {
        list(form.rptRecords()).Hide();
        // Column 3 is "Verdane Paddock", the column of step 2 that has a list.
        form.rptRecords().SelectCell(0, TBandType::btData, 3, row);
        return list(form.rptRecords()).items;
    }
    static void pickPaddock(TfrmCSVCovers& form, int row, int index) {
        // Called for its effect: it selects the row's cell, so the choice below goes to that
        // record. Index 0 is the "Select Paddock..." entry, which takes the paddock away again.
        paddocksOffered(form, row);
        form.rptRecords().FairListForm()->SetItemIndex(index);
        form.rptRecords().FairListFormSelect();
    }
    // The usual three columns, to step 2.
    void toRecords(TfrmCSVCovers& form, bool withDate) {
        pickKind(form, 0, "Paddock Name");
        // When the dates come from the file, OK needs this kind too; with a fixed date it is not
        // in the list and picking it would fail.
        if (withDate) pickKind(form, 1, "Date");
        pickKind(form, 2, "Cover");
        ASSERT_TRUE(form.OKEnabled());
        // The first OK leaves step 1 and reads the records. Nothing is written to the farm until
        // OK is clicked again.
        form.btnOKClick();
        ASSERT_EQ(form.Mode(), TCSVMode::cmPaddocks);
    }

    // Must stay the first member: it owns the farm that the next line refers to.
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    TfrmCSVCovers wizard;
    std::vector<std::string> log;
    std::vector<std::string> messages;
    // Declared after `messages`, which its callback fills, so the callback is gone before the list
    // is.
    NotifyHandler notify;
};

TEST_F(CSVCoversWizard, StepOneShowsTheFirstLinesInEitherLayout) {
    open({"Paddock,Date,Cover", "Paddock 3,05/03/2014,2450", "Paddock 4,05/03/2014,2300"});
    RAdudIvaruv& grid = wizard.rptFields();
    EXPECT_EQ(grid.ColHeader().RowCount(), 0);
    // Three file columns and a leading column of captions make four; three lines and the "Import
    // as" row make the four rows.
    EXPECT_EQ(grid.Data().ColCount(), 4);
    EXPECT_EQ(grid.Data().RowCount(), 4);
    // The caption names the layout now on show, here the one with file columns as grid columns.
    EXPECT_EQ(wizard.FormatCaption(), "Show in Columns");
    const char* rows[] = {"Row 1", "Row 2", "Row 3", "Import as"};
    for (int r = 0; r < 4; ++r) {
        const auto header = askCell(grid, grid.Data(), 0, r);
        EXPECT_EQ(header->Text(), rows[r]);
        EXPECT_TRUE(header->Bold);
    }
    // Grid column 1 is file column 0, and row 1 is the second line of the file.
    EXPECT_EQ(askCell(grid, grid.Data(), 1, 1)->Text(), "Paddock 3");
    EXPECT_EQ(askCell(grid, grid.Data(), 3, 2)->Text(), "2300");
    const auto kind = askCell(grid, grid.Data(), 2, 3, true);
    EXPECT_EQ(kind->Text(), "Ignore");
    EXPECT_EQ(kind->Style, TCellStyle::csList);
    EXPECT_EQ(kind->State(), TCellState::csEditable);
    // A fixed date: no "Date" kind.
    EXPECT_EQ(kind->Items, (std::vector<std::string>{"Ignore", "Paddock Name", "Cover"}));
    // A column still set to "Ignore" is drawn in grey and not bold, which the pick below changes.
    const auto unused = askCell(grid, grid.Data(), 1, 0);
    EXPECT_EQ(unused->TextColor, RGB(128, 128, 128));
    EXPECT_FALSE(unused->Bold);

    pickKind(wizard, 0, "Paddock Name");
    const auto used = askCell(grid, grid.Data(), 1, 0);
    EXPECT_TRUE(used->Bold);
    EXPECT_EQ(used->Color, RGB(254, 241, 181));
    // A kind another column has is not offered; the column's own stays in its list.
    EXPECT_EQ(kindsOffered(wizard, 1), (std::vector<std::string>{"Ignore", "Cover"}));
    EXPECT_EQ(kindsOffered(wizard, 0),
              (std::vector<std::string>{"Ignore", "Paddock Name", "Cover"}));

    // The layout turns round: each file column becomes a row, the three lines become columns 0 to
    // 2, and "Import as" moves from a caption in the data to column 3 of a header band.
    wizard.btnFormatClick();
    EXPECT_EQ(wizard.FormatCaption(), "Show in Rows");
    EXPECT_EQ(grid.ColHeader().RowCount(), 1);
    EXPECT_EQ(grid.Data().RowCount(), 3);
    EXPECT_EQ(grid.Data().ColCount(), 4);
    const auto importAs = askCell(grid, grid.ColHeader(), 3, 0);
    EXPECT_EQ(importAs->Text(), "Import as");
    EXPECT_EQ(importAs->ColWidth, 2);
    // The same positions now read the other way: column 0, row 2 is the third value of the first
    // line.
    EXPECT_EQ(askCell(grid, grid.Data(), 0, 2)->Text(), "Cover");
    EXPECT_EQ(askCell(grid, grid.Data(), 1, 0)->Text(), "Paddock 3");
}

TEST_F(CSVCoversWizard, ChangingTheDateChoiceOrLayoutResetsTheKinds) {
    open({"Paddock,Date,Cover", "Paddock 3,05/03/2014,2450"});
    // The two blanks after "for" are where "Date" stands when the dates come from the file.
    EXPECT_EQ(wizard.lblSelect(),
              "Select fields for  Paddock Name and Cover, then click \"Next\"...");
    EXPECT_TRUE(wizard.DateFieldVisible());
    EXPECT_FALSE(wizard.OKEnabled());
    pickKind(wizard, 0, "Paddock Name");
    EXPECT_FALSE(wizard.OKEnabled());
    pickKind(wizard, 2, "Cover");
    EXPECT_TRUE(wizard.OKEnabled());

    // Dates from the file: kinds back to "Ignore", "Date" offered and needed.
    wizard.edtChooseDateValidate(1);
    EXPECT_FALSE(wizard.OKEnabled());
    EXPECT_FALSE(wizard.DateFieldVisible());
    EXPECT_EQ(wizard.lblSelect(),
              "Select fields for Date  Paddock Name and Cover, then click \"Next\"...");
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(wizard.Importer().Fields().GetField(j).VerdaneField, TVerdaneField::vfNone);
    // "Date" comes before "Cover", which moves "Cover" from index 2 to index 3 of a full list.
    EXPECT_EQ(kindsOffered(wizard, 1),
              (std::vector<std::string>{"Ignore", "Paddock Name", "Date", "Cover"}));
    pickKind(wizard, 0, "Paddock Name");
    pickKind(wizard, 2, "Cover");
    // Paddock and cover were enough with a fixed date; now the date column is needed as well.
    EXPECT_FALSE(wizard.OKEnabled());
    pickKind(wizard, 1, "Date");
    EXPECT_TRUE(wizard.OKEnabled());

    // Turning the layout clears the kinds, the date's among them, so all three have to be picked
    // again.
    wizard.btnFormatClick();
    EXPECT_FALSE(wizard.OKEnabled());
    EXPECT_FALSE(wizard.Importer().Fields().FieldUsed(TVerdaneField::vfDate));
    // In rows the kinds are picked in column 3.
    pickKind(wizard, 0, "Paddock Name");
    pickKind(wizard, 1, "Date");
    pickKind(wizard, 2, "Cover");
    EXPECT_TRUE(wizard.OKEnabled());
}

TEST_F(CSVCoversWizard, AFixedDateThatHasACoverEventIsRefused) {
    // The event is made on the plan before the wizard opens, so the 6th is taken while the 5th is
    // still free.
    plan().Covers().FindOrCreateOn(CsvMarch6th);
    open({"Paddock 3,2450"});
    pickKind(wizard, 0, "Paddock Name");
    pickKind(wizard, 1, "Cover");
    wizard.edtDateValidate(CsvMarch6th);
    ASSERT_EQ(messages, (std::vector<std::string>{"There is already a cover event on 06 Mar 14"}));
    // The refused date is not kept: the wizard stays on its earlier one.
    EXPECT_EQ(wizard.Date(), CsvMarch5th);
    // The refresh returned the kinds to "Ignore".
    EXPECT_FALSE(wizard.OKEnabled());
    pickKind(wizard, 0, "Paddock Name");
    pickKind(wizard, 1, "Cover");
    // Day 0 means no date and turns OK off even though both kinds are picked.
    wizard.edtDateValidate(0);
    EXPECT_FALSE(wizard.OKEnabled());
    // The 8th has no event. OK comes back without a new pick, so an empty or accepted date keeps
    // the kinds and only the refused one above cleared them.
    wizard.edtDateValidate(CsvMarch5th + 3);
    EXPECT_TRUE(wizard.OKEnabled());
}

TEST_F(CSVCoversWizard, StepTwoMatchesByUniqueNameThenByNumber) {
    // Two paddocks now bear the name "Paddock 7", so that name is no longer unique.
    paddock(2).SetName("Paddock 7");
    open({"Name,Date,Cover", "Paddock 3,05/03/2014,2450", "Back 7,05/03/2014,2300",
          "Nowhere,05/03/2014,2000"});
    toRecords(wizard, false);
    EXPECT_EQ(wizard.OKCaption(), "OK");
    EXPECT_EQ(wizard.TopHeight(), 45);
    EXPECT_FALSE(wizard.IntroVisible());
    EXPECT_FALSE(wizard.DateControlsVisible());
    EXPECT_EQ(wizard.lblSelect(), "Select a Verdane paddock for each record, then click OK.");
    const TCSVRecordList& records = wizard.Importer().Records();
    // Four lines give three records: the heading "Cover" does not read as a number and its line is
    // dropped.
    ASSERT_EQ(records.Count(), 3);
    // "Paddock 3" is matched by its name, which only one paddock has.
    EXPECT_EQ(records.GetRecord(0).Paddock, &paddock(3));
    // The first paddock whose first digit run is 7: the renamed one, before "Paddock 7".
    EXPECT_EQ(records.GetRecord(1).Paddock, &paddock(2));
    // "Nowhere" is no paddock's name and ends in no digits, so neither way of matching finds a
    // paddock.
    EXPECT_EQ(records.GetRecord(2).Paddock, nullptr);

    RAdudIvaruv& grid = wizard.rptRecords();
    const char* headers[] = {"Date", "Paddock", "Cover", "Verdane Paddock"};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(askCell(grid, grid.ColHeader(), c, 0)->Text(), headers[c]);
    // With a fixed date the file's date column is ignored; the cell shows the wizard's date.
    EXPECT_EQ(askCell(grid, grid.Data(), 0, 1)->Text(), "05 Mar 14");
    EXPECT_EQ(askCell(grid, grid.Data(), 1, 1)->Text(), "Back 7");
    EXPECT_EQ(askCell(grid, grid.Data(), 2, 1)->Text(), "2300");
    // This column shows the matched paddock's own name, here that of the renamed paddock 2, while
    // column 1 keeps the text of the file.
    EXPECT_EQ(askCell(grid, grid.Data(), 3, 1)->Text(), "Paddock 7");
    EXPECT_EQ(askCell(grid, grid.Data(), 3, 0)->Text(), "Paddock 3");
    EXPECT_EQ(askCell(grid, grid.Data(), 3, 2)->Text(), "Select Paddock...");
}

TEST_F(CSVCoversWizard, APaddockChosenInARowIsHiddenBelowOnly) {
    // No heading line here: all three lines have a cover and become records. "Somewhere" matches
    // no paddock, so its row starts without one.
    open({"Paddock 3,2450", "Paddock 4,2300", "Somewhere,2200"});
    pickKind(wizard, 0, "Paddock Name");
    pickKind(wizard, 1, "Cover");
    wizard.btnOKClick();
    const std::vector<std::string> first = paddocksOffered(wizard, 0);
    // Twenty paddocks and the "Select Paddock..." entry. Row 0 has no row above it, so nothing is
    // left out.
    ASSERT_EQ(first.size(), 21u);
    EXPECT_EQ(first[0], "Select Paddock...");
    // Row 2 leaves out what rows 0 and 1 have.
    const std::vector<std::string> third = paddocksOffered(wizard, 2);
    // 21 entries less "Paddock 3" and "Paddock 4", which the rows above have.
    EXPECT_EQ(third.size(), 19u);
    EXPECT_EQ(std::count(third.begin(), third.end(), "Paddock 4"), 0);
    // Row 1 leaves out row 0's "Paddock 3": "Paddock 9" is its eighth paddock.
    pickPaddock(wizard, 1, 8);
    EXPECT_EQ(wizard.Importer().Records().GetRecord(1).Paddock, &paddock(9));
    // Row 0 still offers the paddock chosen in row 1.
    const std::vector<std::string> above = paddocksOffered(wizard, 0);
    EXPECT_EQ(std::count(above.begin(), above.end(), "Paddock 9"), 1);
    pickPaddock(wizard, 0, 0);
    pickPaddock(wizard, 1, 0);
    // All three records are now without a paddock, which leaves nothing to import.
    EXPECT_FALSE(wizard.OKEnabled());
}

TEST_F(CSVCoversWizard, ImportWritesTheFirstCoverOfADayAndCountsTheRest) {
    // A computed cover puts a point on the day without a measurement, so the import must not count
    // this paddock as already measured.
    paddock(5).Covers().FindOrCreateComputedOn(CsvMarch5th)->SetComputed(1800.0f);
    open({"Paddock 3,2450", "Paddock 3,2300", "Paddock 5,2100.5", "Paddock 6,1900"});
    pickKind(wizard, 0, "Paddock Name");
    pickKind(wizard, 1, "Cover");
    wizard.btnOKClick();
    // What the feed-wedge command does before it shows the wizard.
    UndoLog().Add("Add", "Cover CSV Import", "");
    // The snapshot has to be taken before the import, as it is the state that the undo below
    // returns to.
    plan().SaveSnapshot();
    // Read between the snapshot and the writing, so undoing to this time takes back the import and
    // nothing before it.
    const double before = UndoNow();
    wizard.btnOKClick();
    EXPECT_TRUE(wizard.Closed());
    EXPECT_FALSE(wizard.Cancelled());
    // Three of four records: the second one for "Paddock 3" meets the cover that the first has
    // just written.
    EXPECT_EQ(wizard.CoversAdded(), 3);
    ASSERT_NE(paddock(3).Covers().GetByDate(CsvMarch5th), nullptr);
    EXPECT_FLOAT_EQ(paddock(3).Covers().GetByDate(CsvMarch5th)->Mass(), 2450.0f);
    // Only a computed cover: the import takes the point.
    EXPECT_FLOAT_EQ(paddock(5).Covers().GetByDate(CsvMarch5th)->Mass(), 2100.0f);
    EXPECT_FLOAT_EQ(paddock(6).Covers().GetByDate(CsvMarch5th)->Mass(), 1900.0f);
    ASSERT_NE(plan().Covers().GetByDate(CsvMarch5th), nullptr);
    // The import also leaves a cover event on the plan, marked as coming from a CSV file.
    EXPECT_EQ(plan().Covers().GetByDate(CsvMarch5th)->Event()->Method(), TCoverMethod2::cmCSV);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "1 record was not used because the paddock already had a cover "
                            "measurement."}));

    plan().Undo(before);
    for (int number : {3, 6}) EXPECT_EQ(paddock(number).Covers().GetByDate(CsvMarch5th), nullptr);
    // Paddock 5 had a computed point before the snapshot, so the check is that no measured mass is
    // left, not that the point is gone.
    EXPECT_FLOAT_EQ(paddock(5).Covers().GetMassOn(CsvMarch5th), 0.0f);
}

TEST_F(CSVCoversWizard, RecordsOutsideTheRunOrUndatedAreSkipped) {
    // These two measured covers make the records for paddocks 4 and 8 unusable and give the
    // message its plural.
    paddock(4).Covers().SetMassOn(CsvMarch6th, 2000.0f);
    paddock(8).Covers().SetMassOn(CsvMarch6th, 2000.0f);
    // Of the six records one is written (paddock 3), two meet existing covers (4 and 8) and two
    // have dates outside the run (5 in 2031, and 7, whose 40000 is read as a day number). Paddock
    // 6 has no readable date.
    open({"Paddock 3,05/03/2014,2450", "Paddock 4,06/03/2014,2300", "Paddock 8,06/03/2014,2300",
          "Paddock 5,05/03/2031,2100", "Paddock 6,someday,1900", "Paddock 7,40000,1800"});
    wizard.edtChooseDateValidate(1);
    toRecords(wizard, true);
    RAdudIvaruv& grid = wizard.rptRecords();
    EXPECT_EQ(askCell(grid, grid.Data(), 0, 0)->Text(), "05 Mar 14");
    // A date that cannot be read is shown as the file has it, with a question mark in front.
    EXPECT_EQ(askCell(grid, grid.Data(), 0, 4)->Text(), "?someday");
    wizard.btnOKClick();
    EXPECT_FLOAT_EQ(paddock(3).Covers().GetMassOn(CsvMarch5th), 2450.0f);
    EXPECT_EQ(paddock(5).Covers().GetByDate(static_cast<std::int32_t>(EncodeDate(2031, 3, 5))),
              nullptr);
    // No point at all is made for a skipped record, not even an empty one.
    EXPECT_EQ(paddock(7).Covers().GetByDate(40000), nullptr);
    // The two counts cover four records; the undated one is left out without a word.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "2 records were not used because the paddocks already had a cover "
                            "measurement. 2 records were not used because their date lies "
                            "outside the plan's run range."}));
}

TEST_F(CSVCoversWizard, NoCoversGiveAnEmptyGridAndOKWritesNothing) {
    // Neither "Cover" nor "none" reads as a number, so both lines are dropped and no record is
    // left.
    open({"Paddock,Cover", "Paddock 3,none"});
    pickKind(wizard, 0, "Paddock Name");
    pickKind(wizard, 1, "Cover");
    wizard.btnOKClick();
    EXPECT_EQ(wizard.rptRecords().Data().RowCount(), 0);
    // OK keeps its state from step 1.
    EXPECT_TRUE(wizard.OKEnabled());
    wizard.btnOKClick();
    EXPECT_FALSE(wizard.Cancelled());
    EXPECT_EQ(wizard.CoversAdded(), 0);
    EXPECT_TRUE(messages.empty());
    // An import without records makes no cover event on the plan either.
    EXPECT_EQ(plan().Covers().GetByDate(CsvMarch5th), nullptr);
}

// Step 1 needs only the first three lines: a large file shows them without being read whole;
// its records are read at "Next >".
TEST_F(CSVCoversWizard, StepOneOfALargeFileReadsOnlyItsFirstLines) {
    using testing::MiB;
    const testing::ScratchFolder scratch;
    const std::string path = scratch / "large.csv";
    {
        std::ofstream out(path, std::ios::binary);
        out << "Paddock,Date,Cover\n";
        // Each line is 25 bytes, so the file comes to a little over 25 MiB, far above the 4 MiB
        // that step 1 may use. The closing brace flushes the file before its size is taken.
        for (int i = 0; i < (1 << 20); ++i) out << "Paddock 3,5/03/2014,2450\n";
    }
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(path));
    std::int64_t stepOne = 0;
    {
        // The probe covers the load and the first showing only; the records are read outside its
        // block.
        const testing::PeakMemoryProbe probe;
        wizard.SetPlan(&plan());
        wizard.SetDate(CsvMarch5th);
        ASSERT_TRUE(wizard.LoadFile(path));
        wizard.FormShow();
        stepOne = probe.Works() ? probe.Growth() : 0;
    }
    ASSERT_EQ(wizard.Importer().Fields().Count(), 3);
    EXPECT_EQ(wizard.Importer().Fields().GetField(2).Caption[1], "2450");
    std::cout << "step 1 of a " << size / MiB << " MiB file: peak growth " << stepOne / MiB
              << " MiB\n";
    if (testing::PeakMemoryMeasured) {
        EXPECT_LE(stepOne, 4 * MiB);
    }
    // The shared open is not used, as it would put its own lines in place of the loaded file. Only
    // the grid of kinds needs a list here.
    wizard.rptFields().SetFairListForm(std::make_unique<testing::FakeListDropDown>(log, "list"));
    pickKind(wizard, 0, "Paddock Name");
    pickKind(wizard, 2, "Cover");
    wizard.btnOKClick();
    ASSERT_EQ(wizard.Mode(), TCSVMode::cmPaddocks);
    // The heading line drops out, and each of the repeated lines gives a record.
    EXPECT_EQ(wizard.Importer().Records().Count(), 1 << 20);
}

// The cover day's form: the day of an existing cover point, its paddocks in walk order.
class CoverDayCSV : public CSVCoversWizard {
protected:
    CoverDayCSV() {
        for (int number = 1; number <= 20; ++number)
            paddock(number).Covers().SetWalkOrder(21 - number);
        // Writing a mass for one paddock puts a cover point on the block for that day, which the
        // next line looks up.
        paddock(10).Covers().SetMassOn(CsvMarch6th, 2000.0f);
        day = static_cast<TCoverPointB*>(block().Covers().GetByDate(CsvMarch6th));
        form.SetEvent(day);
    }
    TfrmCoverCSV form;
    // Not owned: it points to a cover point of the block.
    TCoverPointB* day = nullptr;
};

TEST_F(CoverDayCSV, EveryCoverGoesOnTheDaysDateAndNoDateColumnIsRead) {
    ASSERT_NE(day, nullptr);
    // The dates in the file are neither the event's day nor, in the second line, near it, so a
    // date read by mistake would show.
    open(form, {"Paddock 3,05/03/2014,2450", "Paddock 4,01/01/2030,2300"});
    EXPECT_FALSE(form.DateControlsVisible());
    EXPECT_EQ(form.lblSelect(),
              "Select fields for  Paddock Name and Cover, then click \"Next\"...");
    EXPECT_EQ(kindsOffered(form, 1), (std::vector<std::string>{"Ignore", "Paddock Name", "Cover"}));
    pickKind(form, 0, "Paddock Name");
    EXPECT_FALSE(form.OKEnabled());
    pickKind(form, 2, "Cover");
    EXPECT_TRUE(form.OKEnabled());
    form.btnOKClick();
    RAdudIvaruv& grid = form.rptRecords();
    // All records share the event's day, so the date column stays blank, heading included.
    EXPECT_EQ(askCell(grid, grid.ColHeader(), 0, 0)->Text(), "");
    EXPECT_EQ(askCell(grid, grid.Data(), 0, 0)->Text(), "");
    // Walk order: Paddock 20 first.
    const std::vector<std::string> offered = paddocksOffered(form, 0);
    // Paddock 10 is still offered although it has a cover on this day: the list leaves out only
    // paddocks chosen in rows above.
    ASSERT_EQ(offered.size(), 21u);
    EXPECT_EQ(offered[1], "Paddock 20");
    form.btnOKClick();
    EXPECT_FLOAT_EQ(paddock(3).Covers().GetMassOn(CsvMarch6th), 2450.0f);
    EXPECT_FLOAT_EQ(paddock(4).Covers().GetMassOn(CsvMarch6th), 2300.0f);
    EXPECT_EQ(paddock(3).Covers().GetByDate(CsvMarch5th), nullptr);
    EXPECT_TRUE(messages.empty());
}

TEST_F(CoverDayCSV, TwoPaddocksOfOneNameAreToldApartByPosition) {
    paddock(15).SetName("Twin");
    paddock(12).SetName("Twin");
    // The names match no paddock and end in no digits, so both rows start without a paddock.
    open(form, {"Unknown A,2450", "Unknown B,2300"});
    pickKind(form, 0, "Paddock Name");
    pickKind(form, 1, "Cover");
    form.btnOKClick();
    // Walk order runs from paddock 20 down: paddock 15 is the first "Twin", paddock 12 the second.
    const std::vector<std::string> offered = paddocksOffered(form, 0);
    const auto first = std::find(offered.begin(), offered.end(), "Twin");
    ASSERT_NE(first, offered.end());
    const auto second = std::find(first + 1, offered.end(), "Twin");
    ASSERT_NE(second, offered.end());
    // The choice is passed as a position in the list. Walk orders 6 and 9 put the two at indexes 6
    // and 9, and the name alone could not tell which was meant.
    pickPaddock(form, 0, static_cast<int>(second - offered.begin()));
    EXPECT_EQ(form.Importer().Records().GetRecord(0).Paddock, &paddock(12));
    // Row 1 no longer offers it: the only "Twin" left is paddock 15.
    const std::vector<std::string> below = paddocksOffered(form, 1);
    const auto only = std::find(below.begin(), below.end(), "Twin");
    ASSERT_NE(only, below.end());
    pickPaddock(form, 1, static_cast<int>(only - below.begin()));
    EXPECT_EQ(form.Importer().Records().GetRecord(1).Paddock, &paddock(15));
    form.btnOKClick();
    // Each cover reaches its own "Twin", so the records hold paddocks and not names.
    EXPECT_FLOAT_EQ(paddock(12).Covers().GetMassOn(CsvMarch6th), 2450.0f);
    EXPECT_FLOAT_EQ(paddock(15).Covers().GetMassOn(CsvMarch6th), 2300.0f);
}

}  // namespace
}  // namespace verdane::meters
