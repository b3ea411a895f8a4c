/*
 * Checks the dairy performance page, which stacks a feeding, a production and a cover part and
 * keeps them in step. A test creates a TFrameDairy, selects the cows, and then looks at how the
 * page passes on the mob, the lactation state, fading, locking and month clicks to its parts. The
 * layout tests depend on an order: choose what is visible, select the mob, paint the parts so that
 * their tables have a height, set the display size, then call FrameResize. Other tests cover the
 * note shown after an older farm file is read, the export of the three parts into one file, and
 * the print menu. The last lactation state and the shown note outlive a page, so some tests create
 * several pages in turn.
 */
#include "screens/20-dairy/FrameDairy.h"

#include "DairyIntakeTestSupport.h"
#include "controls/model/ButtonBar.h"
#include "farm/FarmFile.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "screens/20-dairy/FrameDairyProd.h"
#include "screens/20-dairy/LastLactState.h"
#include "screens/20-dairy/OfferedBasisNote.h"
#include "screens/21-pasture/cover/FrameCover2.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "shell/ShowHide.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using DairyPage = DairyIntakeTest;

// Every part's plot and table shown or hidden as asked.
void showParts(TFrameDairy& page, bool intakePlot, bool prodPlot, bool coverPlot) {
    // Called before the mob is selected, so the first layout already knows which plots are shown.
    // The tables are all switched on; a test that wants one hidden does so afterwards.
    page.FrameIntake().Show().Plot().SetVisible(intakePlot);
    page.FrameProd().Show().Plot().SetVisible(prodPlot);
    page.FrameCover().Show().Plot().SetVisible(coverPlot);
    page.FrameIntake().Show().Table().SetVisible(true);
    page.FrameProd().Show().Table().SetVisible(true);
    page.FrameCover().Show().Table().SetVisible(true);
}

// The parts' grids measure their rows once they have painted on a screen canvas.
void measureParts(TFrameDairy& page) {
    // Needs the mob selected first, since the painted rows come from it. Without this pass the
    // table heights have no measured value, which is why the layout tests assert that they are
    // above 0.
    for (TFrameReport* part :
         std::vector<TFrameReport*>{&page.FrameIntake(), &page.FrameProd(), &page.FrameCover()}) {
        RecordingCanvas canvas;
        part->FairReport().Paint(canvas);
    }
}

int heightOf(const TRect& rect) {
    return rect.Bottom - rect.Top;
}

TEST_F(DairyPage, IsThePerformancePageAndOwnsItsThreeParts) {
    const TFrameDisplayClass* found = FindFrameDisplayClass("TFrameDairy");
    ASSERT_NE(found, nullptr);
    TFrameDairy page;
    EXPECT_EQ(page.Title().PageName(), "Dairy Performance");
    EXPECT_EQ(page.HelpPage(), "dairyperf");
    EXPECT_EQ(page.Title().UID, 246u);
    EXPECT_TRUE(page.FrameCover().ShowPGR());
    EXPECT_TRUE(page.FrameIntake().Show().Active());
    EXPECT_TRUE(page.FrameProd().Show().Active());
    EXPECT_TRUE(page.FrameCover().Show().Active());
    // The production part gets its place only once a mob has been selected.
    EXPECT_FALSE(page.ProdPlaced());
    page.SetSelObject(&cows());
    EXPECT_TRUE(page.ProdPlaced());
    EXPECT_FALSE(page.HeaderPanelVisible());
    EXPECT_FALSE(page.ShowPopout());
    EXPECT_EQ(page.FrameIntake().SelObject(), &cows());
    EXPECT_EQ(page.FrameProd().SelObject(), &cows());
    // Cover is a matter of the whole farm, so this part receives the plan while the other two
    // receive the mob.
    EXPECT_EQ(page.FrameCover().SelObject(), m_farm.Plan());
}

TEST_F(DairyPage, PlotsShareTheRoomLeftByTablesAndHeadersAndTheCoverTakesTheRest) {
    // The shares are what each plot adds to its part's fixed height. Three plots split 100 pixels
    // into 33 and 33, and the cover takes the remaining 34; two plots take 50 each; a part without
    // a plot adds nothing.
    struct Case {
        const char* name;
        bool intakePlot;
        bool prodPlot;
        bool coverPlot;
        int intakeShare;
        int prodShare;
    };
    // A room of 100 pixels for plots.
    const Case cases[] = {
        {"three plots", true, true, true, 33, 33},
        {"no plot", false, false, false, 0, 0},
        {"only the cover plot", false, false, true, 0, 0},
        {"feeding and cover", true, false, true, 50, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TFrameDairy page;
        showParts(page, each.intakePlot, each.prodPlot, each.coverPlot);
        page.SetSelObject(&cows());
        measureParts(page);
        const int intakeFixed =
            page.FrameIntake().TableHeight() + page.FrameIntake().HeaderHeight();
        const int prodFixed = page.FrameProd().TableHeight() + page.FrameProd().HeaderHeight();
        const int coverFixed = page.CoverTableHeight() + page.CoverHeaderHeight();
        // A height of 0 would let the sums below agree without testing the tables at all.
        ASSERT_GT(page.FrameIntake().TableHeight(), 0);
        ASSERT_GT(page.FrameProd().TableHeight(), 0);
        ASSERT_GT(page.CoverTableHeight(), 0);
        // Chosen so that exactly 100 pixels remain once every table and header has its height.
        const int height = 100 + intakeFixed + prodFixed + coverFixed;
        page.SetDisplaySize(900, height);
        page.FrameResize();
        EXPECT_EQ(page.IntakeBounds().Top, 0);
        EXPECT_EQ(page.IntakeBounds().Right, 900);
        EXPECT_EQ(heightOf(page.IntakeBounds()), intakeFixed + each.intakeShare);
        EXPECT_EQ(page.ProdBounds().Top, page.IntakeBounds().Bottom);
        EXPECT_EQ(heightOf(page.ProdBounds()), prodFixed + each.prodShare);
        EXPECT_EQ(page.CoverBounds().Top, page.ProdBounds().Bottom);
        // The cover's bottom is the page's bottom in each case, also where no plot is shown, so
        // rounding and unused room both end up there.
        EXPECT_EQ(page.CoverBounds().Bottom, height);
    }
}

TEST_F(DairyPage, AHiddenTableCountsNoHeight) {
    TFrameDairy page;
    showParts(page, true, true, true);
    page.FrameProd().Show().Table().SetVisible(false);
    page.SetSelObject(&cows());
    measureParts(page);
    ASSERT_GT(page.FrameIntake().TableHeight(), 0);
    // The production table is missing from this sum because it is hidden; only that part's header
    // counts. The 90 pixels added below are shared by three plots, 30 each.
    const int fixed = page.FrameIntake().TableHeight() + page.FrameIntake().HeaderHeight() +
                      page.FrameProd().HeaderHeight() + page.CoverTableHeight() +
                      page.CoverHeaderHeight();
    page.SetDisplaySize(900, fixed + 90);
    page.FrameResize();
    EXPECT_EQ(heightOf(page.ProdBounds()), page.FrameProd().HeaderHeight() + 30);
}

// A display area lower than the tables and headers: every table keeps its full height, the plots
// get nothing, and the page is as tall as the parts, to be scrolled.
TEST_F(DairyPage, APageTallerThanItsAreaKeepsEveryTableWhole) {
    TFrameDairy page;
    showParts(page, true, true, true);
    page.SetSelObject(&cows());
    measureParts(page);
    const int intakeFixed = page.FrameIntake().TableHeight() + page.FrameIntake().HeaderHeight();
    const int prodFixed = page.FrameProd().TableHeight() + page.FrameProd().HeaderHeight();
    const int coverFixed = page.CoverTableHeight() + page.CoverHeaderHeight();
    ASSERT_GT(page.CoverTableHeight(), 0);
    const int fixed = intakeFixed + prodFixed + coverFixed;
    // The area is 120 pixels too low for the tables and headers. That shortage must not be taken
    // from any part as a negative plot height.
    page.SetDisplaySize(900, fixed - 120);
    page.FrameResize();
    EXPECT_EQ(heightOf(page.IntakeBounds()), intakeFixed);
    EXPECT_EQ(heightOf(page.ProdBounds()), prodFixed);
    EXPECT_EQ(heightOf(page.CoverBounds()), coverFixed);
    EXPECT_EQ(page.PageHeight(), fixed);
    // With room to spare the page is the area's height.
    page.SetDisplaySize(900, fixed + 60);
    page.FrameResize();
    EXPECT_EQ(page.PageHeight(), fixed + 60);
    EXPECT_EQ(page.CoverBounds().Bottom, fixed + 60);
}

TEST_F(DairyPage, TheStateChosenOnAPartsBarIsThePagesAndTheNextPagesStart) {
    {
        TFrameDairy page;
        page.SetSelObject(&cows());
        ASSERT_EQ(page.LactState(), TDairyState::dsAll);
        // Setting the index only moves the bar; the click call is what applies it. Index 1 stands
        // for dsLact and index 2 for dsDry, and the choice has to travel through the page to the
        // other part.
        page.FrameProd().BarLactState().SetItemIndex(1);
        page.FrameProd().BarLactStateClick();
        EXPECT_EQ(page.LactState(), TDairyState::dsLact);
        EXPECT_EQ(page.FrameIntake().LactState(), TDairyState::dsLact);
        page.FrameIntake().BarLactState().SetItemIndex(2);
        page.FrameIntake().BarLactStateClick();
        EXPECT_EQ(page.LactState(), TDairyState::dsDry);
        EXPECT_EQ(page.FrameProd().LactState(), TDairyState::dsDry);
    }
    // The page is gone by now, so the state was kept outside it. The next page has it from the
    // start, before a mob is selected, and passes it to its parts.
    EXPECT_EQ(LastLactState(), TDairyState::dsDry);
    TFrameDairy next;
    EXPECT_EQ(next.LactState(), TDairyState::dsDry);
    next.SetSelObject(&cows());
    EXPECT_EQ(next.FrameIntake().LactState(), TDairyState::dsDry);
    EXPECT_EQ(next.FrameProd().LactState(), TDairyState::dsDry);
}

TEST_F(DairyPage, SettingTheStateItHasDoesNotRefresh) {
    TFrameDairy page;
    int layouts = 0;
    // Layout runs serve as the count of refreshes. Selecting the mob causes the first; the test
    // relies on the page starting in dsAll, or setting that state would itself be a change.
    page.OnLayout = [&layouts] { ++layouts; };
    page.SetSelObject(&cows());
    ASSERT_EQ(layouts, 1);
    page.SetLactState(TDairyState::dsAll);
    EXPECT_EQ(layouts, 1);
    page.SetLactState(TDairyState::dsLact);
    EXPECT_EQ(layouts, 2);
}

TEST_F(DairyPage, FadeAndLockReachEveryPart) {
    TFrameDairy page;
    page.SetSelObject(&cows());
    page.SetFaded(true);
    EXPECT_TRUE(page.FrameIntake().Faded());
    EXPECT_TRUE(page.FrameProd().Faded());
    EXPECT_TRUE(page.FrameCover().Faded());
    page.SetFaded(false);
    EXPECT_FALSE(page.FrameCover().Faded());
    page.SetLocked(true);
    EXPECT_TRUE(page.FrameIntake().Locked());
    EXPECT_TRUE(page.FrameProd().Locked());
    EXPECT_TRUE(page.FrameCover().Locked());
}

TEST_F(DairyPage, AMonthHeaderClickOnProductionRefreshesFeedingAndCover) {
    TFrameDairy page;
    page.SetSelObject(&cows());
    // The counts are taken before the click, because expanding a month turns one column into three
    // and the tables must each grow by 2.
    const int columns = page.FrameCover().MaxCol();
    const int intakeColumns = page.FrameIntake().MaxCol();
    RAdudIvaruv& grid = page.FrameProd().FairReport();
    TReportCellID cell(&grid);
    cell.Row = 0;
    cell.Col = 2;
    // Only the production grid is clicked, on its first month in column 2. The other two parts are
    // not touched, so their new columns prove that the page refreshed them.
    grid.GetGroups(0).Total().GetOnClick()(grid, cell);
    EXPECT_EQ(page.FrameCover().MaxCol(), columns + 2);
    EXPECT_EQ(page.FrameIntake().MaxCol(), intakeColumns + 2);
}

// The smallest legacy farm of a version before the offered basis: the header, then a zero word
// for every field, word and byte of that version's layout; every child body is stood in.
class ZeroBodies : public LegacyBodies {
public:
    // Takes one 32-bit word per child and leaves the object as it is, which matches the single
    // zero word written for each child in the stream below.
    void Read(std::string_view, TUndoObject&, MemoryStream& s) override { s.ReadInt32(); }
};

void readLegacyFarm6360() {
    MemoryStream s;
    s.WriteInt16(6360);
    // Each character is followed by a zero byte, as two-byte characters with the low byte first;
    // six characters take 12 bytes.
    for (const char c : std::string("\xA9VERDA")) {
        s.WriteUInt8(static_cast<std::uint8_t>(c));
        s.WriteUInt8(0);
    }
    s.WriteInt32(17);  // the farm file's type code
    // A word, FSavedBy, a word, FCal ... FExclusions, a word, FDairyRegion, FHideMinCover.
    for (int i = 0; i < 26; ++i) s.WriteInt32(0);
    s.WriteUInt8(0);
    s.WriteUInt8(0);
    // FFutureExpansion2, FTerrain, FFileName, FFileNameWithPath.
    for (int i = 0; i < 4; ++i) s.WriteInt32(0);
    // Writing has left the position at the end, so it goes back to the start before the farm
    // reads.
    s.Seek(0);
    // Declared before the scope that refers to it, so it is destroyed after the override has
    // ended.
    ZeroBodies bodies;
    const LegacyBodiesOverride scope(bodies);
    TFarm farm(nullptr);
    farm.ReadStream(s);
    // The farm must use up the stream exactly: 2 + 12 + 4 bytes of header, 26 words, 2 bytes and 4
    // more words make 140. A field too many or too few in the layout above shows up here.
    ASSERT_EQ(s.Position(), s.Size());
}

TEST_F(DairyPage, TheOfferedBasisNoteShowsOnceAfterAnOlderFileIsRead) {
    std::vector<std::string> messages;
    // Collects the messages in a list instead of showing them, so the test can count them.
    const NotifyHandler notify([&](const std::string& text) { messages.push_back(text); }, [] {});
    {
        TFrameDairy page;
        page.SetSelObject(&cows());
    }
    EXPECT_TRUE(messages.empty());
    readLegacyFarm6360();
    ASSERT_TRUE(FileBeforeOfferedBasis());
    {
        TFrameDairy page;
        page.SetSelObject(&cows());
        // A refresh of the same page must not bring the note a second time.
        page.Refresh();
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "Please note: \rSupplements in the performance screen should now be defined on an "
              "Offered basis. \rSupplement intake values from files developed in previous "
              "versions of Verdane Dairy Pro have been automatically converted to an Offered "
              "basis.");
    EXPECT_TRUE(OfferedBasisNoteShown());
    // Reading another old file after the note has been shown must not bring it back, not even on a
    // new page.
    readLegacyFarm6360();
    TFrameDairy again;
    again.SetSelObject(&cows());
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(DairyPage, ThePageExportsFeedingProductionAndCoverIntoOneFile) {
    verdane::testing::ScratchFolder folder;
    TFrameDairy page;
    page.SetSelObject(&cows());
    const std::string path = folder / "Cows.csv";
    page.ExportPage(path);
    // Opened in binary so that line ends are compared byte for byte with what the parts write.
    std::ifstream in(path, std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();

    std::ostringstream expected;
    page.FrameIntake().ExportToFile(expected, false);
    page.FrameProd().ExportToFile(expected, false);
    page.FrameCover().ExportToFile(expected, false);
    EXPECT_EQ(written.str(), expected.str());
    // Each part's block opens with its own caption line, in the parts' order.
    std::size_t at = 0;
    // Walks through the file block by block, with at as the offset where the next part must begin.
    // Ending exactly at the file's size shows that nothing follows the cover.
    for (TFrameDisplay* part :
         std::vector<TFrameDisplay*>{&page.FrameIntake(), &page.FrameProd(), &page.FrameCover()}) {
        std::ostringstream block;
        part->ExportToFile(block, false);
        // An empty block would match at any offset and hide a part that exports nothing.
        ASSERT_FALSE(block.str().empty());
        EXPECT_EQ(written.str().substr(at, block.str().size()), block.str());
        at += block.str().size();
    }
    EXPECT_EQ(at, written.str().size());
}

TEST_F(DairyPage, AnExportThatCannotBeWrittenLeavesNoFile) {
    verdane::testing::ScratchFolder folder;
    TFrameDairy page;
    page.SetSelObject(&cows());
    // The subfolder does not exist, so the file cannot be opened.
    const std::string path = folder / "missing/Cows.csv";
    EXPECT_THROW(page.ExportPage(path), FileError);
    EXPECT_FALSE(std::filesystem::exists(path));
    // Wider than the check above: the export may not have created the subfolder or left some other
    // file behind either.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(DairyPage, ThePrintMenuOffersEachPartForExportAndCopies) {
    TFrameDairy page;
    std::vector<std::string> withParts;
    for (int i = 0; i < page.PrintMenu().Count(); ++i) {
        const PopupMenuEntry& entry = page.PrintMenu().Item(i);
        // Entries without a submenu are plain commands and are passed over; the three that remain
        // must come in this order and each offer the same three parts.
        if (entry.SubMenu == nullptr) continue;
        withParts.push_back(entry.Caption);
        std::vector<std::string> parts;
        for (int j = 0; j < entry.SubMenu->Count(); ++j)
            parts.push_back(entry.SubMenu->Item(j).Caption);
        EXPECT_EQ(parts, (std::vector<std::string>{"Feed Offered", "Production", "Cover"}));
    }
    EXPECT_EQ(withParts, (std::vector<std::string>{"Export to CSV", "Copy Image to Clipboard",
                                                   "Copy Text to Clipboard"}));
}

}  // namespace
}  // namespace verdane::test
