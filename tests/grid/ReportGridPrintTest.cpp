// Printing the grid on a fake printer of 500 by 400 pixels at 72 pixels per inch, so that
// points are pixels: a page header and a page footer of 10, data rows of 20.

#include "FakePrinter.h"
#include "GridScreen.h"
#include "grid/PrintInfo.h"
#include "grid/ReportCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace verdane {
namespace {

using testing::FakePrinter;
using testing::GridScreen;

// What a cell held at the moment it was drawn. The values are copied so that the tests can look at
// them after printing is over.
struct Drawn {
    int page;
    int pageTotal;
    TBandType band;
    int group;
    int row;
    bool firstRow;
    bool lastRow;
};

// A grid with a fake printer that records the cells it draws. The handlers capture this, so a
// screen has to stay where it was constructed and must not be copied or moved.
struct PrintScreen : GridScreen {
    FakePrinter printer;
    std::vector<Drawn> drawn;
    int newPages = 0;
    bool wasBusy = false;

    PrintScreen() {
        grid.OnGetCell = [this](RAdudIvaruv& sender, TReportCell& cell) {
            const auto& draw = static_cast<TReportCellDraw&>(cell);
            // The handler is also called without a canvas, when a cell is asked for but not drawn.
            // Skipping those calls keeps the counting pass out of the records; otherwise the row
            // counts in the tests would be too high.
            if (draw.Canvas == nullptr) return;
            // Sampled during drawing, because Busy is cleared again by the time the print call
            // returns.
            wasBusy = sender.Busy;
            drawn.push_back({cell.PageNum, cell.PageTot, cell.BandType(), cell.Group, cell.Row,
                             cell.FirstRow, cell.LastRow});
        };
        grid.OnNewPage = [this](RAdudIvaruv&, grid::TPrintInfo&) { ++newPages; };
        grid.PageHeader().SetRowCount(1);
        grid.PageFooter().SetRowCount(1);
    }
    // Group g's data band of `rows` rows of 20.
    void rows(int g, int count) { shape(group(g).Data(), count, 1, 20); }
    // Keeps the order of drawing. A negative g, the default, takes the band in whichever group it
    // was drawn.
    std::vector<Drawn> of(TBandType band, int g = -1) const {
        std::vector<Drawn> found;
        for (const Drawn& d : drawn)
            if (d.band == band && (g < 0 || d.group == g)) found.push_back(d);
        return found;
    }
    // Tells on which pages a band appears at all; repeated draws on one page collapse into one
    // entry.
    std::set<int> pagesOf(TBandType band, int g = -1) const {
        std::set<int> pages;
        for (const Drawn& d : of(band, g)) pages.insert(d.page);
        return pages;
    }
    // The page each data row of group g was drawn on.
    std::vector<int> rowPages(int g) const {
        // An index into the result is the row number as long as the rows before it were drawn once
        // and in order. Rows covered by a row span break that for the rows after them.
        std::vector<int> pages;
        for (const Drawn& d : of(TBandType::btData, g)) pages.push_back(d.page);
        return pages;
    }
};

TEST(GridPrint, AThreePageReportCountsItsPagesFirstAndShowsTheCountOnEveryPage) {
    PrintScreen s;
    // Page 1 holds 18 rows below the header and half the group gap, later pages 19.
    s.rows(0, 40);
    // Runs the layout without drawing, which the empty record list confirms.
    EXPECT_EQ(s.grid.PageCount(s.printer), 3);
    EXPECT_TRUE(s.drawn.empty());
    s.grid.Print(s.printer);
    EXPECT_EQ(s.printer.log,
              (std::vector<std::string>{"title Report", "begin", "new page", "new page", "end"}));
    // Three pages have two breaks between them; the first page comes with the start of the
    // document and raises no event.
    EXPECT_EQ(s.newPages, 2);
    const auto footers = s.of(TBandType::btPageFooter);
    ASSERT_EQ(footers.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(footers[i].page, i + 1);
        // The first footer already carries the total, so the pages must have been counted before
        // drawing began.
        EXPECT_EQ(footers[i].pageTotal, 3);
    }
    EXPECT_EQ(s.pagesOf(TBandType::btPageHeader), (std::set<int>{1, 2, 3}));
    const std::vector<int> pages = s.rowPages(0);
    ASSERT_EQ(pages.size(), 40u);
    // Page 1 has 400 - 10 - 10 - 10 = 370 pixels for rows, enough for 18 of 20. Page 2 lacks the
    // gap and has 380, enough for 19, so 40 - 37 = 3 rows are left for page 3.
    EXPECT_EQ(std::count(pages.begin(), pages.end(), 1), 18);
    EXPECT_EQ(std::count(pages.begin(), pages.end(), 2), 19);
    EXPECT_EQ(std::count(pages.begin(), pages.end(), 3), 3);
    EXPECT_TRUE(s.wasBusy);
    EXPECT_FALSE(s.grid.Busy);
}

TEST(GridPrint, AfterABreakTheContinuedAndColumnHeaderBandsComeAgainAndRowsAreMarked) {
    PrintScreen s;
    s.grid.Continued().SetRowCount(1);
    GridScreen::shape(s.group().ColHeader(), 1, 1, 20);
    s.rows(0, 25);
    s.grid.Print(s.printer);
    // The continued band belongs to pages that carry on a group, so page 1 has none, whereas the
    // column header comes on both.
    EXPECT_EQ(s.pagesOf(TBandType::btContinued), (std::set<int>{2}));
    EXPECT_EQ(s.pagesOf(TBandType::btColHeader), (std::set<int>{1, 2}));
    const auto data = s.of(TBandType::btData);
    // Page 1: header 10, gap 10, column header 20, then 17 rows.
    ASSERT_EQ(data.size(), 25u);
    // The 17 rows end at 40 + 340 = 380; another 20 would run into the footer at 390, so index 16
    // is the last row of page 1.
    EXPECT_EQ(data[16].page, 1);
    EXPECT_EQ(data[17].page, 2);
    EXPECT_TRUE(data[0].firstRow);
    // FirstRow and LastRow refer to the page here and not to the band: row 16 of 25 is marked last
    // because the break follows it, and row 17 is marked first.
    EXPECT_TRUE(data[16].lastRow);
    EXPECT_TRUE(data[17].firstRow);
    EXPECT_FALSE(data[18].firstRow);
    EXPECT_FALSE(data[15].lastRow);
}

TEST(GridPrint, ARowSpanningSeveralRowsMovesWholeToTheNextPage) {
    PrintScreen s;
    s.rows(0, 20);
    // The band's handler sets the span and then passes the cell on to the grid's handler, which
    // does the recording.
    s.data().OnGetCell = [&s](RAdudIvaruv& sender, TReportCell& cell) {
        // Set with or without a canvas, so that the layout pass and the drawing pass see the same
        // span and agree on where the page breaks.
        if (cell.Row == 16) cell.RowSpan = 3;
        s.grid.OnGetCell(sender, cell);
    };
    s.grid.Print(s.printer);
    const std::vector<int> pages = s.rowPages(0);
    // Rows 0-15 fill page 1 down to 340; the spanning row needs 60 more and 10 of footer.
    EXPECT_EQ(pages[15], 1);
    // 340 + 60 + 10 = 410 exceeds 400. As a single row it would have ended at 360 and stayed on
    // page 1.
    EXPECT_EQ(pages[16], 2);
}

// Group 0 of n0 rows, then group 1: a column header of 20 and 30 rows.
struct TwoGroupScreen : PrintScreen {
    // The second group has to exist before its bands can be shaped, so the group count is set
    // first.
    explicit TwoGroupScreen(int firstRows) {
        grid.SetGroupCount(2);
        rows(0, firstRows);
        shape(group(1).ColHeader(), 1, 1, 20);
        rows(1, 30);
    }
};

TEST(GridPrint, AGroupWithRoomForTwelveRowsStartsOnThePageItFindsRoomOn) {
    // There is enough room on page 1, so IsVerdane must make no difference and both settings
    // expect the same pages.
    for (const bool isVerdane : {true, false}) {
        SCOPED_TRACE(isVerdane);
        // Group 0 ends at 100; the gap of 20 leaves the header at 120 and rows from 140.
        TwoGroupScreen s(4);
        s.grid.IsVerdane = isVerdane;
        s.grid.Print(s.printer);
        EXPECT_EQ(s.pagesOf(TBandType::btColHeader, 1), (std::set<int>{1, 2}));
        const std::vector<int> pages = s.rowPages(1);
        // From 140 down to the footer at 390 there are 250 pixels, enough for 12 rows. The other
        // 18 fill page 2 exactly: header 10, column header 20 and 360 of rows end at 390.
        EXPECT_EQ(std::count(pages.begin(), pages.end(), 1), 12);
        EXPECT_EQ(std::count(pages.begin(), pages.end(), 2), 18);
    }
}

TEST(GridPrint, WithoutRoomForItsHeadersAndARowAGroupMovesToTheNextPageUnlessIsVerdane) {
    // Group 0 ends at 360, the gap puts group 1 at 380: 20 + 10 + 20 more do not fit.
    TwoGroupScreen moved(17);
    moved.grid.IsVerdane = false;
    moved.grid.Print(moved.printer);
    // 18 rows fit under the headers of page 2, the last 12 go to page 3.
    EXPECT_EQ(moved.pagesOf(TBandType::btColHeader, 1), (std::set<int>{2, 3}));
    // The sum is 380 + 20 + 10 + 20 = 430 against a page of 400, so headers and rows move on
    // together.
    EXPECT_EQ(moved.rowPages(1).front(), 2);

    TwoGroupScreen kept(17);
    kept.grid.IsVerdane = true;
    kept.grid.Print(kept.printer);
    // With IsVerdane the group is not moved as a whole: its column header is drawn on page 1
    // already, while its first row comes on page 2 under a repeated header.
    EXPECT_EQ(kept.pagesOf(TBandType::btColHeader, 1), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(kept.rowPages(1).front(), 2);
}

TEST(GridPrint, AGroupOnANewPageAndGroupsLeftOutOfPrinting) {
    PrintScreen s;
    s.grid.SetGroupCount(3);
    s.rows(0, 2);
    s.rows(1, 2);
    s.rows(2, 2);
    s.group(1).IncludeWhenPrinting = false;
    // The few rows would all fit on page 1, so nothing but NewPage can account for group 2 being
    // on page 2.
    s.group(2).NewPage = true;
    s.grid.Print(s.printer);
    EXPECT_TRUE(s.of(TBandType::btData, 1).empty());
    EXPECT_EQ(s.rowPages(0), (std::vector<int>{1, 1}));
    EXPECT_EQ(s.rowPages(2), (std::vector<int>{2, 2}));
}

TEST(GridPrint, PrintingAGroupToACanvasDrawsItAlone) {
    PrintScreen s;
    // The title has a row, as the page header and footer do, so finding none of them drawn shows
    // that they were skipped and not that they were empty.
    s.grid.Title().SetRowCount(1);
    s.grid.SubTitle().SetRowCount(1);
    s.grid.SetGroupCount(2);
    s.rows(0, 3);
    s.rows(1, 2);
    RecordingCanvas canvas;
    canvas.setPixelsPerInch(72);
    s.grid.PrintGroupToCanvas(1, canvas, {0, 0, 500, 400});
    EXPECT_TRUE(s.of(TBandType::btPageHeader).empty());
    EXPECT_TRUE(s.of(TBandType::btPageFooter).empty());
    EXPECT_TRUE(s.of(TBandType::btTitle).empty());
    EXPECT_TRUE(s.of(TBandType::btData, 0).empty());
    const auto data = s.of(TBandType::btData, 1);
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0].page, 1);
    // The group is counted on its own, so its total is 1 whatever else the report holds.
    EXPECT_EQ(data[0].pageTotal, 1);
    EXPECT_TRUE(s.printer.log.empty());
    EXPECT_FALSE(s.grid.Busy);
    EXPECT_TRUE(s.wasBusy);
}

TEST(GridPrint, PrintingToACanvasRunsBothPassesWithoutADocument) {
    PrintScreen s;
    s.rows(0, 40);
    RecordingCanvas canvas;
    canvas.setPixelsPerInch(72);
    s.grid.PrintToCanvas(canvas, {0, 0, 500, 400});
    // The same 40 rows make the same three pages as on the printer. Both passes cross the two
    // breaks, so a count of 2 and not 4 shows that the event is raised in one of them.
    EXPECT_EQ(s.newPages, 2);
    EXPECT_EQ(s.of(TBandType::btPageFooter).back().pageTotal, 3);
    EXPECT_TRUE(s.printer.log.empty());
}

TEST(GridPrint, APageCountIsZeroWhenThePrinterFailsOrThereIsNone) {
    PrintScreen s;
    s.rows(0, 5);
    EXPECT_EQ(s.grid.PageCount(), 0);
    // The fake printer raises its error from the member named here. PageCount turns that error
    // into 0 and still has to clear Busy on the way out.
    s.printer.failing = "PageWidth";
    EXPECT_EQ(s.grid.PageCount(s.printer), 0);
    EXPECT_FALSE(s.grid.Busy);
    s.printer.failing.clear();
    // A named object, so the registration lasts until the end of the test; a temporary would be
    // destroyed before PageCount() could look for the printer.
    const PrinterRegistration registration(s.printer);
    EXPECT_EQ(s.grid.PageCount(), 1);
}

TEST(GridPrint, APrinterErrorEndsTheDocumentAndClearsBusyBeforeTheCallerHearsOfIt) {
    PrintScreen s;
    s.rows(0, 40);
    s.printer.failing = "NewPage";
    // Starts as true so that the check after the try block also fails if no error arrives.
    bool wasBusyWhenCaught = true;
    try {
        s.grid.Print(s.printer);
        ADD_FAILURE() << "the printer error was not raised";
    } catch (const PrinterError& error) {
        // Busy has to be read inside the handler, since the test is about its value when the
        // caller first hears of the error; EXPECT_THROW would not give that moment.
        wasBusyWhenCaught = s.grid.Busy;
        EXPECT_EQ(std::string(error.what()), "The printer is out of paper.");
    }
    EXPECT_FALSE(wasBusyWhenCaught);
    // The document was begun before the first page break failed, so it must be closed even though
    // printing is abandoned.
    EXPECT_EQ(s.printer.log.back(), "end");
    // Without a printer Print raises the printer error.
    EXPECT_THROW(s.grid.Print(), PrinterError);
}

TEST(GridPrint, ASubReportPrintsAfterTheGroupsUnderTheRootsPageHeaderAndFooter) {
    PrintScreen s;
    s.rows(0, 10);
    RAdudIvaruv sub;
    // The sub report gets a page header and footer of its own precisely to show that they are left
    // out when it prints inside another report.
    sub.PageHeader().SetRowCount(1);
    sub.PageFooter().SetRowCount(1);
    GridScreen::shape(sub.GetGroups(0).Data(), 20, 1, 20);
    std::vector<Drawn> subDrawn;
    sub.OnGetCell = [&](RAdudIvaruv&, TReportCell& cell) {
        // As in PrintScreen, cells without a canvas are not being drawn and are left out.
        if (static_cast<TReportCellDraw&>(cell).Canvas != nullptr)
            subDrawn.push_back(
                {cell.PageNum, cell.PageTot, cell.BandType(), cell.Group, cell.Row, false, false});
    };
    s.grid.AddSubReport(sub);
    s.grid.Print(s.printer);
    for (const Drawn& d : subDrawn) {
        EXPECT_NE(d.band, TBandType::btPageHeader);
        EXPECT_NE(d.band, TBandType::btPageFooter);
    }
    ASSERT_EQ(subDrawn.size(), 20u);
    // The 10 rows of the root and the 20 of the sub report need 600 pixels, more than one page
    // offers, so the sub report runs on to page 2. Page number and total are those of the whole
    // print and not of the sub report.
    EXPECT_EQ(subDrawn.back().page, 2);
    EXPECT_EQ(subDrawn.back().pageTotal, 2);
    EXPECT_EQ(s.pagesOf(TBandType::btPageHeader), (std::set<int>{1, 2}));
    EXPECT_EQ(s.pagesOf(TBandType::btPageFooter), (std::set<int>{1, 2}));
}

}  // namespace
}  // namespace verdane
