/*
 * Checks the page that joins the cover screen, the growth editor and the measurements list, above
 * all where one of them has to reach another. Selecting an object on the page passes it on to all
 * three, so tests select first and act afterwards. Copy and export join the cover's output and the
 * growth's in that order, while printing queues one item for each. The display setting and the
 * splitter height outlive the page, so a page created later starts with them.
 */
#include "screens/21-pasture/cover/FramePasture.h"

#include "../../../platform/ScratchFolder.h"
#include "../../../shell/ShellTestSupport.h"
#include "../WedgeFixture.h"
#include "Common/ProgramSwitches.h"
#include "Common/UUtility.h"
#include "Common/VerdanePersist.h"
#include "farm/Farm.h"
#include "farm/Plan.h"
#include "grid/PrintQueue.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/Picture.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "screens/21-pasture/cover/FrameCover2.h"
#include "screens/21-pasture/cover/FrameCoverEvents.h"
#include "screens/21-pasture/growth/FramePastureGrowth2.h"
#include "shell/ShowHide.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace verdane::test {
namespace {

// A queued block that records onto a canvas and writes a token file.
class PastureStubBlock : public Picture {
public:
    // Width and height are 0 until a recording begins and then hold the size asked for.
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    int PixelsPerInch() const override { return 600; }
    Canvas& BeginRecording(int AWidth, int AHeight, int) override {
        m_width = AWidth;
        m_height = AHeight;
        return m_canvas;
    }
    // Drops the two unnamed mapping arguments and records as BeginRecording does, at the size
    // given.
    Canvas& BeginMappedRecording(int AWidth, int AHeight, int, int, int APixelsPerInch) override {
        return BeginRecording(AWidth, AHeight, APixelsPerInch);
    }
    void EndRecording() override {}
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

class PastureCovers : public ::testing::Test {
protected:
    // What one screen exports by itself, to compare with the page's joined file.
    std::string exportOf(TFrameDisplay& view) {
        std::ostringstream text;
        view.ExportToFile(text, false);
        return text.str();
    }
    WedgeFixture fixture;
    MemoryClipboard clipboard;
    // Declared after clipboard so that the registration ends before the clipboard it refers to is
    // destroyed.
    ClipboardRegistration clipboardScope{clipboard};
};

TEST_F(PastureCovers, EmbeddedScreensShowTheBlockOrTheFarm) {
    TFramePasture page;
    EXPECT_EQ(page.FrameGrowth().Host(), &page);
    EXPECT_FALSE(page.FrameGrowth().Hide());
    EXPECT_FALSE(page.FrameGrowth().ShowHideVisible);
    EXPECT_FALSE(page.FrameCover().ShowPGR());
    EXPECT_FALSE(page.FrameCover().Show().Active());
    const struct {
        TStoreObject* selected;
        TUndoObject* shown;
    } cases[] = {
        {fixture.north, fixture.north},
        {&fixture.home(), &fixture.home()},
        {&fixture.plan(), &fixture.home()},
    };
    // One page runs through all cases, so each selection also has to replace the one before.
    // Selecting the plan shows its farm, and Block() is null unless a block is selected.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected->Name());
        page.SetSelObject(c.selected);
        EXPECT_EQ(page.Plan(), &fixture.plan());
        EXPECT_EQ(page.Farm(), &fixture.home());
        EXPECT_EQ(page.FrameCover().SelObject(), c.shown);
        EXPECT_EQ(page.FrameGrowth().SelObject(), c.shown);
        EXPECT_EQ(page.FrameMeasure().SelObject(), c.shown);
        EXPECT_EQ(page.FrameGrowth().Block(), c.shown == fixture.north ? fixture.north : nullptr);
        EXPECT_FALSE(page.HeaderPanelVisible());
    }
    EXPECT_EQ(page.Title().PageName(), "Cover");
    EXPECT_EQ(page.Title().UID, 336u);
}

TEST_F(PastureCovers, AlwaysShowPGRKeepsTheEditorAboveAndTheMeasurementsBelow) {
    TFramePasture page;
    page.SetTopHeight(400);
    page.SetSelObject(fixture.north);
    EXPECT_EQ(page.EventsHeight(), TFramePasture::InitialEventsHeight);
    // Off: the buttons choose the lower part.
    EXPECT_TRUE(page.ToolBarVisible());
    EXPECT_TRUE(page.MeasureVisible());
    EXPECT_FALSE(page.GrowthVisible());
    page.btnGrowthRateClick();
    EXPECT_TRUE(page.GrowthRateDown());
    EXPECT_FALSE(page.MeasureVisible());
    EXPECT_TRUE(page.GrowthVisible());
    EXPECT_FALSE(page.GrowthInTop());

    // Switched on while the growth button is down. That choice is cleared, the growth moves to the
    // top and takes 200 of its 400, and the measurements come back below.
    page.SetAlwaysShowPGR(true);
    EXPECT_TRUE(VerdanePersist().GetAsBool("AlwaysShowPGR"));
    EXPECT_FALSE(page.ShowGrowthRate());
    EXPECT_FALSE(page.ToolBarVisible());
    EXPECT_TRUE(page.MeasureVisible());
    EXPECT_TRUE(page.GrowthVisible());
    EXPECT_TRUE(page.EventsVisible());
    EXPECT_TRUE(page.GrowthInTop());
    EXPECT_EQ(page.GrowthPanelHeight(), 200);

    // Another page reads the setting.
    TFramePasture other;
    other.SetSelObject(&fixture.home());
    EXPECT_TRUE(other.AlwaysShowPGR());
    EXPECT_TRUE(other.GrowthInTop());

    // Switched off again, the page returns to the measurements and not to the growth rate chosen
    // earlier with the button.
    page.SetAlwaysShowPGR(false);
    EXPECT_FALSE(VerdanePersist().GetAsBool("AlwaysShowPGR"));
    EXPECT_TRUE(page.ToolBarVisible());
    EXPECT_FALSE(page.GrowthInTop());
    EXPECT_FALSE(page.GrowthVisible());
    EXPECT_TRUE(page.MeasurementsDown());

    // The height is kept for later pages: third takes 180 without its own splitter being moved.
    page.Splitter1Moved(180);
    TFramePasture third;
    third.SetSelObject(fixture.north);
    EXPECT_EQ(third.EventsHeight(), 180);
}

TEST_F(PastureCovers, TheEditorsDiagnosticMenuSwitchesTheContainer) {
    TFramePasture page;
    page.SetSelObject(fixture.north);
    TFramePastureGrowth2& growth = page.FrameGrowth();
    {
        ProgramSwitchGuard off(TProgramSwitch::Diagnostic, false);
        EXPECT_FALSE(growth.Panel1MouseDown(true));
    }
    // The menu needs both the switch and a true argument; either by itself gives false. The inner
    // block ends the first guard before this one sets the switch.
    ProgramSwitchGuard on(TProgramSwitch::Diagnostic, true);
    EXPECT_FALSE(growth.Panel1MouseDown(false));
    ASSERT_TRUE(growth.Panel1MouseDown(true));
    EXPECT_TRUE(growth.mnuDiagnostic().Item(0).Enabled);
    EXPECT_FALSE(growth.mnuDiagnostic().Item(0).Checked);
    growth.itmAlwaysShowPGRClick();
    EXPECT_TRUE(page.AlwaysShowPGR());
    EXPECT_TRUE(page.GrowthInTop());
    // The popup handler brings the check mark up to date with the page, which the click has just
    // switched.
    growth.mnuDiagnosticPopup();
    EXPECT_TRUE(growth.mnuDiagnostic().Item(0).Checked);
    growth.itmIncludeBaseClick();
    EXPECT_TRUE(growth.IncludeBase());
    EXPECT_EQ(growth.RowKind(1), 3);

    // Without a page around it the editor has no container to switch, so the item is disabled and
    // unchecked, even though the page above left the setting on.
    TFramePastureGrowth2 alone;
    alone.SetSelObject(fixture.north);
    ASSERT_TRUE(alone.Panel1MouseDown(true));
    EXPECT_FALSE(alone.mnuDiagnostic().Item(0).Enabled);
    EXPECT_FALSE(alone.mnuDiagnostic().Item(0).Checked);
}

TEST_F(PastureCovers, ExpandingAMonthInEitherScreenReachesTheOther) {
    TFramePasture page;
    page.SetSelObject(&fixture.home());
    const int columns = page.FrameGrowth().MaxCol();
    TReportCellID click(&page.FrameCover().FairReport());
    click.Row = 0;
    click.Col = 2;
    page.FrameCover().TableClick(click);
    // Expanding puts three columns in place of one, so the count rises by 2. The growth table has
    // one column more than the cover table, so its column 3 is the month in the cover's column 2,
    // and clicking it folds that month again in both.
    EXPECT_EQ(page.FrameGrowth().MaxCol(), columns + 2);
    TReportCellID growthClick(&page.FrameGrowth().FairReport());
    growthClick.Row = 0;
    growthClick.Col = 3;
    page.FrameGrowth().TableClick(growthClick);
    EXPECT_EQ(page.FrameGrowth().MaxCol(), columns);
    EXPECT_EQ(page.FrameCover().MaxCol(), columns - 1);
}

TEST_F(PastureCovers, CopyTextIsTheCoverTextACarriageReturnAndTheGrowthText) {
    TFramePasture page;
    page.SetSelObject(&fixture.home());
    page.FrameCover().CopyTextToClipboard();
    // Each copy replaces the clipboard's text, so it is read before the next one.
    const std::string cover = clipboard.Text();
    page.FrameGrowth().CopyTextToClipboard();
    const std::string growth = clipboard.Text();
    ASSERT_FALSE(cover.empty());
    ASSERT_FALSE(growth.empty());
    page.itmCopyTextClick();
    EXPECT_EQ(clipboard.Text(), cover + "\r" + growth);
}

TEST_F(PastureCovers, PrintingAddsTheCoverAndTheGrowthItems) {
    testing::ScratchFolder folder;
    printing::ResetPrintQueue(folder.path());
    PictureFactoryRegistration pictures{[] { return std::make_unique<PastureStubBlock>(); }};
    TFramePasture page;
    RecordingViewHost host;
    page.setHost(&host);
    page.SetSelObject(fixture.north);
    // Items are added while the queue is ready, and printing clears the flag. The second click
    // therefore leaves the count at 2 and just shows the preview again.
    printing::PrintQueue().Ready = true;
    page.btnPrintClick();
    EXPECT_EQ(printing::PrintQueue().Items().Count(), 2);
    EXPECT_FALSE(printing::PrintQueue().Ready);
    EXPECT_EQ(host.previews, 1);
    // Not ready: nothing more is queued, the preview shows again.
    page.btnPrintClick();
    EXPECT_EQ(printing::PrintQueue().Items().Count(), 2);
    EXPECT_EQ(host.previews, 2);
    // host was created after page and is destroyed before it, so the page must let go of it here.
    page.setHost(nullptr);
    printing::ResetPrintQueue();
}

TEST_F(PastureCovers, ExportWritesBothTablesIntoOneFileOrNoFile) {
    testing::ScratchFolder folder;
    TFramePasture page;
    RecordingViewHost host;
    page.setHost(&host);
    page.SetSelObject(fixture.north);
    const std::string expected = exportOf(page.FrameCover()) + exportOf(page.FrameGrowth());
    // Makes sure the expected text holds the growth table; if that export were empty, a file with
    // the cover alone would match.
    ASSERT_NE(exportOf(page.FrameGrowth()).find("kgDM/ha/d"), std::string::npos);
    host.savePath = (std::filesystem::path(folder.path()) / "covers.csv").string();
    page.itmExportClick();
    ASSERT_EQ(host.saveRequests.size(), 1u);
    EXPECT_EQ(host.saveRequests[0].Title, "Export As...");
    EXPECT_EQ(host.saveRequests[0].Filter, "Comma-delimited Text (*.csv)");
    EXPECT_EQ(host.saveRequests[0].FileName, SafeFileName(page.DisplayCaption(), false) + ".csv");
    EXPECT_EQ(testing::readFile(*host.savePath).value_or(""), expected);

    // A file that cannot be written raises the file error and leaves nothing behind.
    const std::filesystem::path missing = std::filesystem::path(folder.path()) / "gone";
    host.savePath = (missing / "covers.csv").string();
    EXPECT_THROW(page.itmExportClick(), FileError);
    EXPECT_FALSE(std::filesystem::exists(missing));
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        static_cast<void>(entry);
        ++files;
    }
    // The one file is covers.csv from the first export, so the failed one left no partial file in
    // the folder.
    EXPECT_EQ(files, 1u);
    // Cancelled: nothing.
    host.savePath.reset();
    page.itmExportClick();
    page.setHost(nullptr);
}

TEST_F(PastureCovers, AnExportThatFailsPartWayLeavesTheOldFileWhole) {
    testing::ScratchFolder folder;
    const std::string path = (std::filesystem::path(folder.path()) / "covers.csv").string();
    WriteFileAtomically(path, "old");
    TFramePasture page;
    page.SetSelObject(fixture.north);
    // The growth table fails after the cover table was written.
    page.FrameGrowth().FairReport().GetGroups(0).Total().OnGetCell =
        [](RAdudIvaruv&, TReportCell&) { throw Error("no growth"); };
    EXPECT_THROW(page.ExportPage(path), Error);
    // Writing straight into the target would have replaced the old text with the cover table
    // before the growth failed. The count of one below also rules out a leftover temporary file.
    EXPECT_EQ(testing::readFile(path).value_or(""), "old");
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        static_cast<void>(entry);
        ++files;
    }
    EXPECT_EQ(files, 1u);
}

}  // namespace
}  // namespace verdane::test
