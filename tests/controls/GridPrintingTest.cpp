// The grid's printing through the system printer to PDF, its band pictures and the clipboard
// over Qt, offscreen.

#include "ControlsTestSupport.h"
#include "controls/QtPrinterDevice.h"
#include "controls/ReportBandClipboard.h"
#include "grid/PrintInfo.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/qt/PainterCanvas.h"
#include "platform/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

namespace verdane {
namespace {

// The standard output of a command line, or nullopt when it could not run.
std::string commandOutput(const std::string& command) {
    // An empty string stands both for a command that wrote nothing and for a pipe that did not
    // open, so callers look for a text they expect rather than test for failure.
    std::string output;
    // pclose is the deleter, so each way out of the function closes the pipe and waits for the
    // command to end. A null pointer is not passed to it.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return output;
    std::array<char, 512> buffer{};
    // fgets reads at most 511 characters and the closing null at a time. A longer line comes in
    // pieces that join up again in the output.
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
        output += buffer.data();
    return output;
}

bool hasPopplerTools() {
    // The second lookup runs only when the first succeeds, so the name pdftotext comes out only
    // when both tools are there.
    return commandOutput("command -v pdfinfo && command -v pdftotext").find("pdftotext") !=
           std::string::npos;
}

// A report of `rows` data rows with a page footer "Page n of N".
void shapeReport(RAdudIvaruv& grid, int rows) {
    RAdudIvaruvBand& data = grid.GetGroups(0).Data();
    data.SetRowCount(rows);
    data.SetColCount(2);
    data.SetRowHeight(14);
    // The band stores no texts here: the handler gives each cell's text when asked. Rows count
    // from 0, so row 59 reads "Mob 60".
    data.OnGetCell = [](RAdudIvaruv&, TReportCell& cell) {
        cell.SetText(cell.Col == 0 ? "Mob " + std::to_string(cell.Row + 1) : "120");
    };
    grid.PageFooter().SetRowCount(1);
    grid.PageFooter().OnGetCell = [](RAdudIvaruv&, TReportCell& cell) {
        cell.SetText("Page " + std::to_string(cell.PageNum) + " of " +
                     std::to_string(cell.PageTot));
    };
}

TEST(QtPrinterDevice, ASixtyRowReportPrintsToAPdfOfThePagesItCounted) {
    ASSERT_TRUE(hasPopplerTools()) << "scripts/setup installs poppler-utils";
    // Declared before the device, the folder outlives it, and its destructor removes the PDF with
    // the folder.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QtPrinterDevice device;
    device.Printer().setOutputFormat(QPrinter::PdfFormat);
    device.Printer().setOutputFileName(path);
    EXPECT_EQ(device.PixelsPerInchX(), device.Printer().resolution());
    EXPECT_GT(device.PageHeight(), device.PageWidth());

    RAdudIvaruv grid;
    grid.JobName = "Verdane Report";
    shapeReport(grid, 60);
    // Paging depends on the size and resolution of the device, so the count is taken from the same
    // device that prints.
    const int pages = grid.PageCount(device);
    // The checks below read page 2, so a report on one page would make them pointless.
    ASSERT_GE(pages, 2);
    grid.Print(device);
    // The document must have ended by now, as the tools below need a finished file.
    EXPECT_FALSE(device.Printing());

    const std::string file = path.toStdString();
    const std::string info = commandOutput("pdfinfo '" + file + "'");
    const std::size_t count = info.find("Pages:");
    ASSERT_NE(count, std::string::npos) << info;
    // "Pages:" has six characters. stoi skips the blanks after it and stops at the end of the
    // number.
    EXPECT_EQ(std::stoi(info.substr(count + 6)), pages) << info;
    // The options -f and -l limit the text to page 2, and the last dash sends it to standard
    // output.
    const std::string second = commandOutput("pdftotext -f 2 -l 2 '" + file + "' -");
    EXPECT_NE(second.find("Page 2 of " + std::to_string(pages)), std::string::npos) << second;
    EXPECT_NE(second.find("Mob 60"), std::string::npos) << second;
    const std::string first = commandOutput("pdftotext -f 1 -l 1 '" + file + "' -");
    // The line break keeps "Mob 1" from matching "Mob 10" to "Mob 19".
    EXPECT_NE(first.find("Mob 1\n"), std::string::npos) << first;
    EXPECT_EQ(first.find("Mob 60"), std::string::npos);
}

// Without a printer the pages are those of the PDF printer, so that a preview can show them; a
// document begins only once a PDF file is named, and then goes to it.
TEST(QtPrinterDevice, WithNoPrinterPagesAreMeasuredAndOnlyAPdfFileIsPrinted) {
    if (QtPrinterDevice::SystemHasPrinter())
        GTEST_SKIP() << "a printer is installed on this machine";
    ASSERT_TRUE(hasPopplerTools()) << "scripts/setup installs poppler-utils";
    QtPrinterDevice device;
    EXPECT_GT(device.PageHeight(), device.PageWidth());
    EXPECT_GT(device.PageWidth(), 0);
    EXPECT_EQ(device.PixelsPerInchX(), 600);
    RAdudIvaruv grid;
    shapeReport(grid, 3);
    EXPECT_EQ(grid.PageCount(device), 1);
    try {
        // A try block takes the place of EXPECT_THROW because the message is compared too. The
        // failure is recorded only when BeginDoc returns.
        device.BeginDoc();
        ADD_FAILURE() << "a document began with nowhere to go";
    } catch (const PrinterError& error) {
        EXPECT_EQ(std::string(error.what()), "No printer is installed.");
    }
    EXPECT_THROW(grid.Print(device), PrinterError);
    // A print that throws must still clear Busy. The same grid prints again below.
    EXPECT_FALSE(grid.Busy);

    QTemporaryDir folder;
    const std::string file = folder.filePath(QStringLiteral("report.pdf")).toStdString();
    // The device that has just refused a document accepts one as soon as it has a file name.
    device.PrintToPdf(file);
    grid.Print(device);
    const std::string text = commandOutput("pdftotext '" + file + "' -");
    EXPECT_NE(text.find("Mob 3"), std::string::npos) << text;
}

// Three columns of texts, 20 pixels high at 96 pixels per inch.
void shapeBand(RAdudIvaruv& grid) {
    RAdudIvaruvBand& data = grid.GetGroups(0).Data();
    data.SetRowCount(1);
    data.SetColCount(3);
    // 15 units at 72 to the inch are 15 * 96 / 72 = 20 pixels.
    data.SetRowHeight(15);
    data.OnGetCell = [](RAdudIvaruv&, TReportCell& cell) { cell.SetText("x"); };
    grid.SetBorder(false);
}

// The columns of a pixel row that have the frame's silver.
std::set<int> silverColumns(const QImage& image, int y) {
    // A set makes two images comparable as a whole, whatever the number of lines.
    std::set<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (testing_support::pixel(image, x, y) == RGB(192, 192, 192)) columns.insert(x);
    return columns;
}

TEST(RAdudIvaruvBand, APictureOfABandHasItsFrameLinesWhereTheScreenHasThem) {
    RAdudIvaruv grid;
    shapeBand(grid);
    QImage screen(401, 60, QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&screen);
        PainterCanvas canvas(painter);
        grid.SetPanelSize(401, 60);
        grid.Paint(canvas);
        grid.Paint(canvas);
    }
    // The picture is one pixel wider than the screen image, yet must have the same columns: a
    // silver line at x 401 would break the equality.
    QImage picture(402, 30, QImage::Format_RGB32);
    // The black ground proves that white found later was painted by FillBitmap.
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        PainterCanvas canvas(painter);
        grid.GetGroups(0).Data().FillBitmap(canvas, 402, 30);
    }
    // Pixel row 10 is halfway down the 20 pixel row, away from the horizontal lines.
    const std::set<int> onScreen = silverColumns(screen, 10);
    // Two empty sets would be equal, so the screen must show lines first.
    ASSERT_FALSE(onScreen.empty());
    EXPECT_EQ(silverColumns(picture, 10), onScreen);
    // White where nothing is drawn: below the row and its bottom line at 20.
    EXPECT_EQ(testing_support::pixel(picture, 200, 25), clWhite);
}

TEST(RAdudIvaruvBand, CopiedToTheClipboardItIsAPictureOfSixteenBitsAPixel) {
    MemoryClipboard clipboard;
    const ClipboardRegistration registration(clipboard);
    RAdudIvaruv grid;
    shapeBand(grid);
    CopyBandToClipboard(grid.GetGroups(0).Data(), 402, 30);
    const std::optional<Bitmap> bitmap = clipboard.GetBitmap();
    // The checks below dereference the optional, so the test has to stop here when it is empty.
    ASSERT_TRUE(bitmap.has_value());
    EXPECT_EQ(bitmap->Width(), 402);
    EXPECT_EQ(bitmap->Height(), 30);
    EXPECT_EQ(bitmap->Pixel(200, 25), clWhite);
    // Silver in five bits of red and blue and six of green.
    bool hasFrame = false;
    // In five bits 192 becomes 24, which widens to 24 * 8 + 24 / 4 = 198. In six bits it becomes
    // 48, which widens to 48 * 4 + 48 / 16 = 195.
    for (int x = 0; x < 402; ++x) hasFrame = hasFrame || bitmap->Pixel(x, 10) == RGB(198, 195, 198);
    EXPECT_TRUE(hasFrame);
}

TEST(QtClipboard, TextAndPicturesGoThroughTheSystemClipboard) {
    QtClipboard system;
    const ClipboardRegistration registration(system);
    CurrentClipboard().SetText("North\t12");
    // Read through Qt itself, so that the wrapper is not checked only against its own answers.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "North\t12");
    EXPECT_TRUE(CurrentClipboard().HasText());
    EXPECT_EQ(CurrentClipboard().Text(), "North\t12");
    Bitmap picture(3, 2);
    // Three different channels reveal a swap of red and blue, and a pixel in the lower of two rows
    // reveals a picture turned upside down.
    picture.SetPixel(1, 1, RGB(10, 20, 30));
    CurrentClipboard().SetBitmap(picture);
    // A picture replaces the whole clipboard content, the earlier text included.
    EXPECT_FALSE(CurrentClipboard().HasText());
    const std::optional<Bitmap> back = CurrentClipboard().GetBitmap();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, picture);
}

}  // namespace
}  // namespace verdane
