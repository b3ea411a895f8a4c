// The report view's widget offscreen: its layout, its sub-buttons, its grid painted, the blocks
// it renders as real pictures, the picture on the clipboard, and its pages printed to PDF.

#include "shell/qt/FrameReportWidget.h"

#include "../../controls/ControlsTestSupport.h"
#include "../../platform/ScratchFolder.h"
#include "../ShellTestSupport.h"
#include "Common/VerdanePersist.h"
#include "controls/Logo.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/PrintPreview.h"
#include "controls/QtPrinterDevice.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "grid/PrintLogo.h"
#include "grid/PrintQueue.h"
#include "grid/PrinterDevice.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Picture.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtPicture.h"
#include "shell/FramePlotReport.h"
#include "shell/FrameReport.h"
#include "shell/qt/ExpandImages.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/PermanentForms.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace verdane::test {
namespace {

using testing_support::pixel;

// Runs a shell command and returns what it writes to standard output, or an empty string if the
// pipe cannot be opened. The exit status is not reported, so callers judge by the text. The
// deleter closes the pipe on every return.
std::string commandText(const std::string& command) {
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return output;
    std::array<char, 512> buffer{};
    // Each read takes at most 511 characters and a terminator; a longer line arrives in pieces,
    // which the appending joins again.
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
        output += buffer.data();
    return output;
}

// Two groups (a plot and a table) of two columns and `rows` mobs.
class MobsView : public TFrameReport {
public:
    MobsView() {
        RAdudIvaruv& grid = FairReport();
        grid.SetGroupCount(2);
        for (int g = 0; g < 2; ++g) {
            RAdudIvaruvGroup& group = grid.GetGroups(g);
            group.Caption = g == 0 ? "Plot" : "Table";
            group.Data().SetColCount(2);
        }
        setRows(3);
        // Bands other than data keep the text they have. In data cells, column 0 of row 0 reads
        // "Mob 1" and the other column reads "120".
        grid.OnGetCell = [this](RAdudIvaruv&, TReportCell& cell) {
            if (cell.BandType() != TBandType::btData) return;
            cell.SetText(cell.Col == 0 ? "Mob " + std::to_string(cell.Row + 1) : "120");
        };
    }
    // Gives both groups the same number of rows, so the page search in the printing test grows
    // them together.
    void setRows(int rows) {
        for (int g = 0; g < 2; ++g) FairReport().GetGroups(g).Data().SetRowCount(rows);
    }
};

class FrameReportWidgetTest : public ShellTest {
protected:
    FrameReportWidgetTest() {
        installFonts();
        // The queue is pointed at the scratch folder before the widget exists, so the files of
        // rendered blocks land there.
        printing::ResetPrintQueue(m_printFolder.path());
        // The cast is unchecked: it relies on the registry giving report views a
        // FrameReportWidget, which the first test confirms for the plot report.
        widget.reset(
            static_cast<FrameReportWidget*>(MakeFrameWidget(std::make_unique<MobsView>())));
        widget->resize(500, 400);
        widget->show();
        settle();
    }
    // The order matters: the view is tidied while its widget is still there, the widget goes next,
    // and the queue leaves the scratch folder last. The folder itself is a member, so it is
    // destroyed after this body.
    ~FrameReportWidgetTest() override {
        view().TidyUp();
        widget.reset();
        printing::ResetPrintQueue();
    }
    // Valid because the constructor built the widget from a MobsView.
    MobsView& view() const { return static_cast<MobsView&>(widget->View()); }
    // Lays out the bars and then handles the pending events, so that geometry, visibility and
    // painting are up to date before a test reads them.
    void settle() {
        widget->arrangeBars();
        QCoreApplication::processEvents();
    }

    // Declared first, so it is ready for the constructor body and is destroyed after the widget
    // and the picture registration.
    testing::ScratchFolder m_printFolder;
    PictureFactoryRegistration m_pictures{MakeQtPicture};
    std::unique_ptr<FrameReportWidget> widget;
};

TEST_F(FrameReportWidgetTest, ReportViewsGetTheReportWidget) {
    std::unique_ptr<FrameDisplayWidget> plotWidget(
        MakeFrameWidget(std::make_unique<TFramePlotReport>()));
    EXPECT_NE(dynamic_cast<FrameReportWidget*>(plotWidget.get()), nullptr);
    plotWidget->View().TidyUp();
    // The counterpart: a plain display must not get the report widget, so the registry has to tell
    // the classes apart.
    std::unique_ptr<FrameDisplayWidget> displayWidget(
        MakeFrameWidget(std::make_unique<TFrameDisplay>()));
    EXPECT_EQ(dynamic_cast<FrameReportWidget*>(displayWidget.get()), nullptr);
}

TEST_F(FrameReportWidgetTest, TheGridSitsBelowTheGapAndTheButtonsInTheSubToolBar) {
    EXPECT_FALSE(widget->pnlToolBar1().isHidden());
    EXPECT_FALSE(widget->pnlToolBar2().isHidden());
    // The Print button's frame sizes itself to its button.
    EXPECT_EQ(widget->pnlButtons11().width(), 102);
    // Two sub-buttons of 88 and 2 more pixels: 178.
    EXPECT_EQ(widget->PanelFrameSubToolBar().width(), 2 * 88 + 2);
    const QRect back = widget->pnlDisplayBack().geometry();
    EXPECT_EQ(widget->PanelFrame().geometry(), QRect(0, 0, back.width(), back.height()));
    EXPECT_EQ(widget->pnlGapBelowToolBar().geometry(), QRect(0, 0, back.width(), 7));
    // The gap takes the top 7 pixels and the grid the rest, so the two fill the frame: a frame 300
    // high leaves the grid 293.
    EXPECT_EQ(widget->FairReport().geometry(), QRect(0, 7, back.width(), back.height() - 7));
    // Same address: the widget paints the view's own grid and holds no copy.
    EXPECT_EQ(&widget->FairReport().grid(), &view().FairReport());
    EXPECT_EQ(widget->btnPlot().size(), QSize(88, 22));
    EXPECT_EQ(widget->btnTable().size(), QSize(88, 22));
    EXPECT_EQ(widget->btnPlot().Button().Caption(), "Plot");
    EXPECT_EQ(widget->btnTable().Button().Caption(), "Table");
    EXPECT_EQ(view().ImageListExpand, &ImageListExpand());
}

TEST_F(FrameReportWidgetTest, TheSubButtonsSwitchGroupsAndFollowTheView) {
    // The first half goes from button to grid: a click must change the selected group and leave
    // only that group's button down.
    testing_support::click(widget->btnTable());
    EXPECT_EQ(view().FairReport().SelGroup(), 1);
    EXPECT_TRUE(widget->btnTable().Button().Down());
    EXPECT_FALSE(widget->btnPlot().Button().Down());
    testing_support::click(widget->btnPlot());
    EXPECT_EQ(view().FairReport().SelGroup(), 0);
    EXPECT_TRUE(widget->btnPlot().Button().Down());

    // Now the other direction: the group is changed in the grid itself, and the buttons are read
    // after a refresh has carried the change over.
    view().FairReport().SetSelGroup(1);
    view().Refresh();
    EXPECT_TRUE(widget->btnTable().Button().Down());
    view().HideTabs = true;
    view().Refresh();
    settle();
    EXPECT_TRUE(widget->pnlToolBar2().isHidden());
}

TEST_F(FrameReportWidgetTest, TheGapAndTheGridPaintInTheViewsColours) {
    view().Refresh();
    settle();
    const QImage image = widget->grab().toImage();
    // The grab covers the whole widget, so the point is mapped from the gap to the widget. Row 3
    // lies inside the strip of 7.
    const QPoint gap = widget->pnlGapBelowToolBar().mapTo(widget.get(), QPoint(50, 3));
    EXPECT_EQ(pixel(image, gap.x(), gap.y()), ColorToRGB(view().Palette().Background.Face()));
    // The data cells are white, unlike the background around them.
    const QPoint grid = widget->FairReport().mapTo(widget.get(), QPoint(0, 0));
    bool isWhiteCell = false;
    // Searches down one column and stops at the first pure white pixel, so the test does not
    // depend on how high the headings are.
    for (int y = grid.y(); y < grid.y() + 80 && !isWhiteCell; ++y)
        isWhiteCell = pixel(image, grid.x() + 60, y) == clWhite;
    EXPECT_TRUE(isWhiteCell);
}

TEST_F(FrameReportWidgetTest, TheLogoFormGivesPrintedBlocksTheirLogo) {
    const Bitmap* logo = PrintLogo();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->Width(), 1216);
    EXPECT_EQ(logo->Height(), 324);
    EXPECT_EQ(logo->Pixel(0, 0), clWhite);
    // The logo for printing is the form's own bitmap, compared by address.
    EXPECT_EQ(logo, &frmLogo().PrintedLogo());
}

TEST_F(FrameReportWidgetTest, ExpandIconsAreSixteenPixelsOnTheirKeyColour) {
    for (int index = 0; index < 8; ++index) {
        SCOPED_TRACE(index);
        const Bitmap icon = ImageListExpand().GetBitmap(index);
        ASSERT_EQ(icon.Width(), 16);
        ASSERT_EQ(icon.Height(), 16);
        // The bottom left corner must carry the key colour, and some other pixel must differ from
        // it, or the icon would be blank.
        EXPECT_EQ(icon.Pixel(0, 15), RGB(255, 0, 255));
        bool isDrawn = false;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) isDrawn = isDrawn || icon.Pixel(x, y) != RGB(255, 0, 255);
        EXPECT_TRUE(isDrawn);
    }
    EXPECT_NE(ImageListExpand().GetBitmap(6), ImageListExpand().GetBitmap(7));
    // Index 8 is one past the last icon and gives an empty bitmap.
    EXPECT_EQ(ImageListExpand().GetBitmap(8).Width(), 0);
}

TEST_F(FrameReportWidgetTest, ARenderedBlockIsAPictureOfTheQueueFolder) {
    const std::string fileName =
        view().RenderGroupToMetafile(view().FairReport(), "Mob Numbers", "Home Farm", 1, true);
    QtPicture block;
    block.LoadFromFile(fileName);
    EXPECT_EQ(block.Width(), 20000);
    EXPECT_GT(block.Height(), 0);
    EXPECT_EQ(std::filesystem::path(fileName).parent_path(), printing::PrintQueue().Folder());

    // Drawn: black frame lines and text on white.
    const QImage image = imageFromPicture(block, 800, 800 * block.Height() / block.Width());
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 100);
}

TEST_F(FrameReportWidgetTest, CopyImagePutsAnImageOnTheSystemClipboard) {
    QtClipboard system;
    // Declared after the clipboard it refers to, so it is destroyed first.
    const ClipboardRegistration registration(system);
    // Cleared so that an image found afterwards can only come from the copy command.
    QGuiApplication::clipboard()->clear();
    view().itmCopyImageClick();
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(image.isNull());
    // 200 / 25.4 * 300 = 2362.2, cut to whole pixels.
    EXPECT_EQ(image.width(), 2362);  // 200 mm at 300 pixels per inch
    // The copy must leave no picture file behind in the queue's folder.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(printing::PrintQueue().Folder()))
        files += entry.path().extension() == ".emf" ? 1 : 0;
    EXPECT_EQ(files, 0);
}

TEST_F(FrameReportWidgetTest, ThePrintCommandShowsThePreviewWithTheViewQueued) {
    QtPrinterDevice printer;
    printer.Printer().setOutputFormat(QPrinter::PdfFormat);
    printer.Printer().setOutputFileName(QString::fromStdString(m_printFolder / "preview.pdf"));
    // The queue keeps a pointer to this local printer, so it is set back to null before the test
    // ends.
    printing::PrintQueue().SetPrinter(&printer);
    view().btnPrintClick();
    EXPECT_TRUE(frmPrintPreview().isVisible());
    // One print command queues two items for the view with its two groups; the second command
    // below adds two more, making four.
    EXPECT_EQ(printing::PrintQueue().Items().Count(), 2);
    EXPECT_GE(printing::PrintQueue().Pages().Count(), 1);
    EXPECT_EQ(frmPrintPreview().TreeView1().topLevelItemCount(), 2);
    // Shown already: its show handler runs again and lists the items queued since.
    view().Refresh();
    view().btnPrintClick();
    EXPECT_EQ(printing::PrintQueue().Items().Count(), 4);
    EXPECT_EQ(frmPrintPreview().TreeView1().topLevelItemCount(), 4);
    frmPrintPreview().hide();
    printing::PrintQueue().SetPrinter(nullptr);
}

// Without a printer the pages are laid out as a PDF file's, and the preview shows them.
TEST_F(FrameReportWidgetTest, WithoutAPrinterThePrintCommandShowsThePreview) {
    // An installed printer could supply the page layout instead, and the case under test would not
    // arise.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed on this machine";
    QtPrinterDevice printer;
    printing::PrintQueue().SetPrinter(&printer);
    frmPrintPreview().hide();
    EXPECT_NO_THROW(view().btnPrintClick());
    EXPECT_TRUE(frmPrintPreview().isVisible());
    EXPECT_GE(printing::PrintQueue().Pages().Count(), 1);
    EXPECT_EQ(VerdanePersist().ScreenText(), 8);
    frmPrintPreview().hide();
    printing::PrintQueue().SetPrinter(nullptr);
}

TEST_F(FrameReportWidgetTest, PrintedThroughTheGridPageTwoOfFiveSaysSo) {
    const std::string path = m_printFolder / "report.pdf";
    QtPrinterDevice printer;
    printer.Printer().setOutputFormat(QPrinter::PdfFormat);
    printer.Printer().setOutputFileName(QString::fromStdString(path));
    // The view's Print is given no printer, so the device is registered for it beforehand.
    const PrinterRegistration registration(printer);
    view().ControlText = "Mob Numbers";
    // Rows of 12 points, as the view prints them, enough for five pages of both groups.
    view().FairReport().SetRowHeight(12);
    int rows = 10;
    // Adds ten rows to both groups at a time until the page count is exactly five. If that never
    // happens, the bound of 2000 ends the search and the assertion below fails.
    for (; rows < 2000; rows += 10) {
        view().setRows(rows);
        if (view().FairReport().PageCount(printer) == 5) break;
    }
    ASSERT_EQ(view().FairReport().PageCount(printer), 5);
    view().Print();

    // Extracts page 2 alone, so text found here cannot come from another page; the final dash
    // sends it to standard output.
    const std::string second = commandText("pdftotext -f 2 -l 2 '" + path + "' -");
    EXPECT_NE(second.find("Page 2 of 5"), std::string::npos) << second;
    EXPECT_NE(second.find("Mob Numbers"), std::string::npos) << second;
    const std::string info = commandText("pdfinfo '" + path + "'");
    const std::size_t count = info.find("Pages:");
    ASSERT_NE(count, std::string::npos) << info;
    // Skips the six characters of "Pages:"; stoi passes over the blanks after it and stops at the
    // end of the number.
    EXPECT_EQ(std::stoi(info.substr(count + 6)), 5) << info;
}

}  // namespace
}  // namespace verdane::test
