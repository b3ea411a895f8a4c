/*
 * Drives the monthly-rate library dialog without a real window and checks its lists, texts, plot
 * and table against a small data file. Each test builds the dialog on a file path. Until FormShow
 * or ShowModal has run there is no current site, so rates read 0 and the texts are blank. Picking
 * a region also picks its first site, and the total, axes, table cells and plotted line all follow
 * the current site. Load problems arrive as texts in the fixture's message list.
 */
#include "screens/17-dialogs/FPGRLibrary.h"

#include "../../platform/ScratchFolder.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/PGRLibrary.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/notify/Notify.h"
#include "plot/PlotFrame.h"
#include "screens/17-dialogs/LandDialogRunners.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Two regions named alternately, four sites.
std::string pgrLibraryFixture() {
    return std::string(VERDANE_TEST_DATA) + "/land/pgr.txt";
}

// Asks the band's cell handler for one cell, as the grid does when it draws. Reset comes before
// the band type and position are set, so the handler sees exactly the values given here. The text
// is returned by value because the cell dies with this call.
std::string pgrCellText(RAdudIvaruvBand& band, int col, int row) {
    auto cell = std::make_unique<TReportCellDraw>(&band.Report());
    cell->Reset();
    cell->SetBandType(band.BandType());
    cell->Col = col;
    cell->Row = row;
    band.GetOnGetCell()(band.Report(), *cell);
    return cell->Text();
}

class PGRLibraryDialogTest : public ::testing::Test {
protected:
    PGRLibraryDialogTest()
        : notify([this](const std::string& text) { messages.push_back(text); }, [] {}) {}

    // Declared before notify, so the list exists before the handler that appends to it and
    // outlives that handler.
    std::vector<std::string> messages;
    NotifyHandler notify;
};

// The regions alternate in the file, so the list has to merge repeats and keep the order of first
// appearance: Waikato stays ahead of Canterbury, and Lincoln ahead of Ashburton, which sorting
// would reverse.
TEST_F(PGRLibraryDialogTest, ListsEachRegionOnceWithItsSitesInFileOrder) {
    TfrmPGRLibrary dialog(pgrLibraryFixture());
    EXPECT_TRUE(dialog.Cancelled());
    EXPECT_EQ(dialog.GetPGR(1), 0.0f);
    EXPECT_EQ(dialog.SiteNamePlusComment(), "");
    dialog.FormShow();
    // The streamed front() is evaluated only when the check fails, so it is not called on an empty
    // list.
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(dialog.RegionItems(), (std::vector<std::string>{"Waikato", "Canterbury"}));
    EXPECT_EQ(dialog.RegionIndex(), 0);
    EXPECT_EQ(dialog.SiteItems(), (std::vector<std::string>{"Hamilton", "Te Awamutu"}));
    EXPECT_EQ(dialog.SiteIndex(), 0);
    EXPECT_EQ(dialog.CommentText(), "Ruakura records");
    EXPECT_EQ(dialog.SiteNamePlusComment(), "Loaded from library site Hamilton (Ruakura records).");
    // The region click alone replaces the site list and moves to its first entry. Lincoln has no
    // comment, so the description drops the brackets as well.
    dialog.edtRegionClick(1);
    EXPECT_EQ(dialog.SiteItems(), (std::vector<std::string>{"Lincoln", "Ashburton"}));
    EXPECT_EQ(dialog.CommentText(), "");
    EXPECT_EQ(dialog.SiteNamePlusComment(), "Loaded from library site Lincoln.");
    dialog.edtSiteClick(1);
    EXPECT_EQ(dialog.CommentText(), "irrigated");
    // GetPGR takes the calendar month counted from 1, so 7 is July and 10 is October, whatever
    // order the table uses.
    EXPECT_EQ(dialog.GetPGR(7), 10.0f);
    EXPECT_EQ(dialog.GetPGR(10), 60.0f);
    // A click with no entry selected changes nothing.
    dialog.edtSiteClick(-1);
    EXPECT_EQ(dialog.SelSite()->Name, "Ashburton");
}

TEST_F(PGRLibraryDialogTest, TotalsAndAxesFollowThePickedSite) {
    struct Case {
        const char* site;
        int region;
        int index;
        float axis;
        std::string total;
    };
    // The total weights the rates by days and turns kilograms into tonnes: 30 a day gives 30 * 365
    // / 1000 = 10.95. The left axis keeps at least 80, so a largest rate of 60 still gets 80,
    // while 85 raises it to 90.
    const Case cases[] = {
        {"Lincoln: 30 every month", 1, 0, 80.0f, "10.95 t/ha/yr"},
        {"Te Awamutu: largest 85", 0, 1, 90.0f, "18.08 t/ha/yr"},
        {"Ashburton: largest 60", 1, 1, 80.0f, "12.04 t/ha/yr"},
    };
    TfrmPGRLibrary dialog(pgrLibraryFixture());
    dialog.FormShow();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.site);
        dialog.edtRegionClick(row.region);
        dialog.edtSiteClick(row.index);
        EXPECT_EQ(dialog.TotalText(), row.total);
        // A new plot for each row, so no axis value can be left over from the site before.
        TPlotFrame plot;
        dialog.SetUpPlot(plot);
        EXPECT_EQ(plot.AxisLeft().MaxValue(), row.axis);
        EXPECT_EQ(plot.AxisBottom().MaxValue(), 365.0f);
        EXPECT_EQ(plot.AxisBottom().StartMonth(), 7);
        EXPECT_EQ(plot.AxisBottom().StartYear(), 2000);
        EXPECT_EQ(plot.AxisTop().Caption1(), dialog.SelSite()->Name);
    }
    // FormShow is not called here, so there is no site: the axis still gets its minimum of 80 and
    // the total stays blank.
    TfrmPGRLibrary empty(pgrLibraryFixture());
    TPlotFrame plot;
    empty.SetUpPlot(plot);
    EXPECT_EQ(plot.AxisLeft().MaxValue(), 80.0f);
    EXPECT_EQ(empty.TotalText(), "");
}

TEST_F(PGRLibraryDialogTest, TheTableRunsJulyToJune) {
    TfrmPGRLibrary dialog(pgrLibraryFixture());
    RAdudIvaruv& table = dialog.FairReport1();
    // The twelve rows and the month names are there before any site is loaded; the rate column
    // stays blank until then.
    EXPECT_EQ(table.Data().RowCount(), 12);
    EXPECT_EQ(pgrCellText(table.ColHeader(), 0, 0), "Month");
    EXPECT_EQ(pgrCellText(table.ColHeader(), 1, 0), "kgDM/ha/d");
    EXPECT_EQ(pgrCellText(table.Data(), 0, 0), "Jul");
    EXPECT_EQ(pgrCellText(table.Data(), 1, 0), "");
    dialog.FormShow();
    // Hamilton: January 51 ... July 15, June 18.
    EXPECT_EQ(pgrCellText(table.Data(), 1, 0), "15");
    // Row r shows calendar month (r + 6) % 12 + 1: row 0 is month 7, row 6 is month 1 and row 11
    // is month 6.
    EXPECT_EQ(pgrCellText(table.Data(), 0, 6), "Jan");
    EXPECT_EQ(pgrCellText(table.Data(), 1, 6), "51");
    EXPECT_EQ(pgrCellText(table.Data(), 0, 11), "Jun");
    EXPECT_EQ(pgrCellText(table.Data(), 1, 11), "18");
}

TEST_F(PGRLibraryDialogTest, DrawsTheLineFromJulyAtMidMonth) {
    TfrmPGRLibrary dialog(pgrLibraryFixture());
    dialog.FormShow();
    RecordingCanvas canvas;
    TPlotFrame plot;
    dialog.SetUpPlot(plot);
    plot.SetCanvas(&canvas);
    plot.SetPaintRect({0, 0, 500, 320});
    plot.Paint();
    // Drops what the frame itself drew, so the calls examined below come from PlotPanel1Paint
    // alone.
    canvas.clear();
    dialog.PlotPanel1Paint(plot, canvas);
    std::vector<RecordingCanvas::Call> segments;
    for (const RecordingCanvas::Call& call : canvas.calls())
        if (call.kind == RecordingCanvas::Kind::Line && call.pen.Color == RGB(84, 176, 79))
            segments.push_back(call);
    // Twelve monthly points joined in order make eleven segments. They run from x = 0.5 * 30.4 =
    // 15.2 days to 11.5 * 30.4 = 349.6 days, so the line does not wrap from June back to July.
    ASSERT_EQ(segments.size(), 11u);
    EXPECT_EQ(segments.front().points[0],
              (TPoint{plot.AxisBottom().Position(0.5f * 30.4f), plot.AxisLeft().Position(15.0f)}));
    EXPECT_EQ(segments.back().points[1],
              (TPoint{plot.AxisBottom().Position(11.5f * 30.4f), plot.AxisLeft().Position(18.0f)}));

    TfrmPGRLibrary empty(pgrLibraryFixture());
    canvas.clear();
    empty.PlotPanel1Paint(plot, canvas);
    EXPECT_TRUE(canvas.calls().empty());
}

TEST_F(PGRLibraryDialogTest, OKAndCancelSetCancelled) {
    // Stands in for the user while ShowModal runs. FormShow is not called by the test, so the
    // region click works only because ShowModal fills the lists before it hands over to the
    // runner.
    LandDialogRunnersScope runners({.PGRLibrary = [](TfrmPGRLibrary& dialog) {
        dialog.edtRegionClick(1);
        dialog.btnUseClick();
    }});
    TfrmPGRLibrary dialog(pgrLibraryFixture());
    dialog.ShowModal();
    EXPECT_FALSE(dialog.Cancelled());
    EXPECT_EQ(dialog.GetPGR(3), 30.0f);
    dialog.btnCancelClick();
    EXPECT_TRUE(dialog.Cancelled());
}

TEST_F(PGRLibraryDialogTest, AnUnreadableLibraryIsReportedAndLeavesTheListsEmpty) {
    testing::ScratchFolder folder;
    struct Case {
        const char* name;
        std::string file;
    };
    // The short-line file starts with a valid Hamilton row, so the empty lists below show that one
    // bad row discards the whole file, not just itself.
    const Case cases[] = {
        {"missing", folder / "none.txt"},
        {"a folder", folder / "."},
        {"short line", folder.write("short.txt",
                                    "Waikato,Hamilton,51,46,38,31,26,18,15,30,60,65,51,"
                                    "53\r\nWaikato,Short,1,2\r\n")},
        {"rate not whole",
         folder.write("real.txt", "Waikato,Hamilton,51,46,38,31.5,26,18,15,30,60,65,51,53\r\n")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The list is shared by all rows of the table; without this the count of one message would
        // hold for the first row only.
        messages.clear();
        TfrmPGRLibrary dialog(row.file);
        dialog.FormShow();
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_TRUE(dialog.RegionItems().empty());
        EXPECT_TRUE(dialog.SiteItems().empty());
        EXPECT_EQ(dialog.SelSite(), nullptr);
        EXPECT_EQ(dialog.GetPGR(1), 0.0f);
        EXPECT_EQ(dialog.SiteNamePlusComment(), "");
        // Use with no current site must be harmless: the rates still read 0 afterwards.
        dialog.btnUseClick();
        EXPECT_EQ(dialog.GetPGR(1), 0.0f);
    }
}

}  // namespace
}  // namespace verdane::test
