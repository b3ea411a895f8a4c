// The CSV cover import's windows and the recording list's printing, offscreen, on the standard farm
// of system 2 (one block of twenty paddocks, "Paddock 1" to "Paddock 20").

#include "meters/forms/FrmCSVCoversWidget.h"

#include "../../platform/ScratchFolder.h"
#include "console/UGenerator.h"
#include "controls/DatePanel.h"
#include "controls/ListPanel.h"
#include "controls/PaintPanel.h"
#include "controls/QtPrinterDevice.h"
#include "controls/ReportGridWidget.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/cFairReport.h"
#include "land/CoverLog.h"
#include "meters/RecordingList.h"
#include "platform/notify/Notify.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/PainterCanvas.h"
#include "platform/rtl/DateTime.h"

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace verdane::meters {
namespace {

using verdane::testing::ScratchFolder;

// Whole day number, used both as the import's date and to look the covers up again.
const std::int32_t csvWindowDay = static_cast<std::int32_t>(EncodeDate(2014, 3, 5));

// Paints three times and runs the events in between, so that the grids are laid out before a test
// grabs the window. The wizard shows one of its two grids at a time; the hidden one is skipped.
void csvSettle(FrmCSVCoversWidget& window) {
    for (int i = 0; i < 3; ++i) {
        window.repaint();
        for (ReportGridWidget* grid : {window.rptFields, window.rptRecords})
            if (grid->isVisible()) grid->paintPanel().repaint();
        QApplication::processEvents();
    }
}

// The text as a grid cell draws it on the screen, cut to its glyphs.
QImage csvGlyphs(const std::string& text, TColor fill, TColor ink, int points, bool isBold) {
    // Text wider than 300 or higher than 30 pixels would be cut off, so captions must stay short.
    QImage image(300, 30, QImage::Format_RGB32);
    image.fill(QColor(GetRValue(fill), GetGValue(fill), GetBValue(fill)));
    {
        // The block ends the painter before the image's pixels are read.
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        canvas.font().Name = "Arial";
        canvas.setFontSize(points);
        canvas.font().Color = ink;
        canvas.font().Bold = isBold;
        canvas.brush() = {fill, BrushStyle::Solid};
        // The offset leaves a margin, so the pixel at 0, 0 is plain background.
        canvas.textOut(5, 5, text);
    }
    const QRgb background = image.pixel(0, 0);
    // Starts as an inside-out box: the first glyph pixel pulls every side in, and `right` stays -1
    // if there is none.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Nothing drawn gives a null image, which csvShows reports as not found.
    return right < 0 ? QImage() : image.copy(left, top, right - left + 1, bottom - top + 1);
}

// Slides the glyphs over each position and compares exactly, so font, size, weight, ink and fill
// must all agree with the grid's. One differing pixel ends the comparison at that position.
bool csvShows(const QImage& image, const QImage& glyphs) {
    // An empty picture has no pixel that could differ and would match anywhere.
    if (glyphs.isNull()) return false;
    // The same format as the glyphs, so the unused alpha byte cannot make equal colours differ.
    const QImage haystack = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + glyphs.height() <= haystack.height(); ++y)
        for (int x = 0; x + glyphs.width() <= haystack.width(); ++x) {
            bool isSame = true;
            for (int gy = 0; gy < glyphs.height() && isSame; ++gy)
                for (int gx = 0; gx < glyphs.width() && isSame; ++gx)
                    isSame = haystack.pixel(x + gx, y + gy) == glyphs.pixel(gx, gy);
            if (isSame) return true;
        }
    return false;
}

// Returns what the command writes to its standard output, or an empty string if it cannot be
// started. The exit status is dropped, so callers judge by the text.
std::string csvCommandOutput(const std::string& command) {
    std::string output;
    // pclose is the deleter, so the pipe is closed and the command waited for on each way out.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return output;
    std::array<char, 512> buffer{};
    // A line longer than the buffer arrives in pieces, which are joined again here.
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
        output += buffer.data();
    return output;
}

// Gives each test a fresh farm and collects notifications instead of showing them. The message
// list is declared before the handler that writes to it.
class CSVCoversWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    CSVCoversWindow()
        : notify([this](const std::string& text) { messages.push_back(text); }, [] {}) {
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2013);
    }
    TPlan& plan() { return *farm.Plan(); }
    TPaddock& paddock(int number) {
        return *plan().Blocks().PastoralList().GetBlock(0)->Paddocks().GetPaddock(number - 1);
    }

    ScratchFolder scratch;
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    std::vector<std::string> messages;
    NotifyHandler notify;
};

TEST_F(CSVCoversWindow, RendersTheFirstLinesThenTheRecordsHeaders) {
    FrmCSVCoversWidget window(plan());
    window.Model().SetDate(csvWindowDay);
    // Puts the lines straight into the importer, so no file is chosen. This comes before the
    // window is shown and its first grid laid out.
    window.Model().Importer().CSV = {"Paddock 3,2450", "Paddock 4,2300"};
    window.show();
    csvSettle(window);
    EXPECT_EQ(window.windowTitle().toStdString(), "CSV File Import");
    EXPECT_EQ(window.size(), QSize(529, 553));
    EXPECT_EQ(window.btnOK->text().toStdString(), "Next >");
    // Next stays off until the columns have been given their fields.
    EXPECT_FALSE(window.btnOK->isEnabled());
    EXPECT_TRUE(window.edtDate->isVisible());
    EXPECT_FALSE(window.pnlTest->isVisible());
    const TColor header = RGB(224, 224, 224);
    const TColor grey = RGB(128, 128, 128);
    const int points = window.Model().rptFields().DefaultFontSize;
    const QImage first = window.grab().toImage();
    // The grid has a third row header although the text has two lines.
    for (const char* caption : {"Row 1", "Row 2", "Row 3", "Import as"})
        EXPECT_TRUE(csvShows(first, csvGlyphs(caption, header, clBlack, points, true))) << caption;
    EXPECT_TRUE(csvShows(first, csvGlyphs("Paddock 3", RGB(255, 251, 240), grey, points, false)));
    // A column starts out ignored until a field is chosen for it.
    EXPECT_TRUE(csvShows(first, csvGlyphs("Ignore", clWhite, grey, points, false)));

    // Column 0 holds the names and column 1 the covers; with both set the wizard can go on.
    window.Model().SetKind(0, TVerdaneField::vfPaddock);
    window.Model().SetKind(1, TVerdaneField::vfCover);
    ASSERT_TRUE(window.btnOK->isEnabled());
    // Moves on to the records: the same button becomes OK and the first grid gives way to the
    // second.
    window.btnOK->click();
    csvSettle(window);
    EXPECT_EQ(window.btnOK->text().toStdString(), "OK");
    EXPECT_FALSE(window.rptFields->isVisible());
    EXPECT_TRUE(window.rptRecords->isVisible());
    EXPECT_FALSE(window.lblIntro->isVisible());
    const QImage second = window.grab().toImage();
    for (const char* caption : {"Date", "Paddock", "Cover", "Verdane Paddock"})
        EXPECT_TRUE(csvShows(second, csvGlyphs(caption, header, clBlack, points, true))) << caption;
}

// The file choice, then the wizard: OK writes the covers and closes.
TEST_F(CSVCoversWindow, LoadFileTakesTheChosenFileAndOKImportsIt) {
    scratch.write("covers.csv", "Paddock 3,2450\r\nPaddock 4,2300\r\n");
    FrmCSVCoversWidget window(plan());
    window.Model().SetDate(csvWindowDay);
    const std::string path = scratch / "covers.csv";
    // Queued first, because LoadFile blocks in the file dialog until this runs. The captured
    // references stay valid, as LoadFile returns before they go out of scope.
    QTimer::singleShot(0, [&] {
        window.OpenDialog1->selectFile(QString::fromStdString(path));
        // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(window.OpenDialog1)->accept();
    });
    ASSERT_TRUE(window.LoadFile());
    // The line break at the end of the file adds no third line.
    EXPECT_EQ(window.Model().Importer().CSV.size(), 2u);
    EXPECT_EQ(window.OpenDialog1->windowTitle().toStdString(), "Select a CSV file:");
    EXPECT_EQ(window.OpenDialog1->nameFilters(),
              (QStringList{QStringLiteral("CSV files (*.csv)"), QStringLiteral("All files (*)")}));

    window.show();
    window.Model().SetKind(0, TVerdaneField::vfPaddock);
    window.Model().SetKind(1, TVerdaneField::vfCover);
    // The first click goes to the records. Both names match paddocks of the farm, so OK is enabled
    // and the second click imports.
    window.btnOK->click();
    ASSERT_TRUE(window.btnOK->isEnabled());
    window.btnOK->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Model().Cancelled());
    EXPECT_FLOAT_EQ(paddock(3).Covers().GetMassOn(csvWindowDay), 2450.0f);
    EXPECT_FLOAT_EQ(paddock(4).Covers().GetMassOn(csvWindowDay), 2300.0f);

    // Cancelling the choice loads nothing; a file that cannot be read is reported.
    FrmCSVCoversWidget other(plan());
    QTimer::singleShot(0, [&] { other.OpenDialog1->reject(); });
    EXPECT_FALSE(other.LoadFile());
    EXPECT_TRUE(other.Model().Importer().CSV.empty());
    EXPECT_FALSE(other.Model().LoadFile(scratch / "missing.csv"));
    // The one message is from the missing file; cancelling the choice reported nothing.
    ASSERT_EQ(messages.size(), 1u);
}

TEST_F(CSVCoversWindow, TheCoverDayWindowHasNoDateControls) {
    // A mass on one paddock is enough to give its block a cover point for that day, which the
    // window needs.
    paddock(2).Covers().SetMassOn(csvWindowDay, 2000.0f);
    auto* day = static_cast<TCoverPointB*>(
        plan().Blocks().PastoralList().GetBlock(0)->Covers().GetByDate(csvWindowDay));
    // The cast keeps a null pointer null, so this check still catches a missing point.
    ASSERT_NE(day, nullptr);
    FrmCoverCSVWidget window(plan(), *day);
    window.Model().Importer().CSV = {"Paddock 3,2450"};
    window.show();
    csvSettle(window);
    EXPECT_EQ(window.windowTitle().toStdString(), "CSV File Import");
    EXPECT_FALSE(window.edtChooseDate->isVisible());
    EXPECT_FALSE(window.edtDate->isVisible());
    EXPECT_EQ(window.CoverModel().Event(), day);
}

// Printed through the system printer's PDF form, a list of two pages makes a file of two.
TEST(RecordingListPdf, TwoPagesMakeATwoPagePdf) {
    // The second command runs only if the first is found, so seeing pdftotext in the output means
    // both are there.
    const bool hasTools =
        csvCommandOutput("command -v pdfinfo && command -v pdftotext").find("pdftotext") !=
        std::string::npos;
    ASSERT_TRUE(hasTools) << "scripts/setup installs poppler-utils";
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    TFarmGenerator().FillStandardFarm(farm, 2, false, 2013);
    TPaddockList& paddocks = farm.Plan()->Blocks().PastoralList().GetBlock(0)->Paddocks().List();
    // The farm has twenty paddocks and a printed page holds many more. The name is built after the
    // paddock is added, so the first new one is "P21".
    while (paddocks.Count() < 400)
        paddocks.AddPaddock()->SetName("P" + std::to_string(paddocks.Count()));
    TCoverLogList logs;
    for (int i = 0; i < paddocks.Count(); ++i) logs.Add(&paddocks.GetPaddock(i)->Covers());

    // The folder and the PDF in it are removed when this object is destroyed.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string file = folder.filePath(QStringLiteral("list.pdf")).toStdString();
    QtPrinterDevice device;
    device.Printer().setOutputFormat(QPrinter::PdfFormat);
    device.Printer().setOutputFileName(QString::fromStdString(file));
    TRecordingList list;
    list.FPaddocks = &logs;
    // This first printing serves to learn how many paddocks a page of this device holds.
    ASSERT_TRUE(list.Print(device));
    // One paddock more than a page holds.
    const int perPage = list.GetPage(0).MaxCount();
    // Ensures that index `perPage` exists for the loop below.
    ASSERT_LT(perPage, paddocks.Count());
    logs.Clear();
    // The bound is inclusive, giving perPage + 1 logs: one full page and a single paddock on the
    // next.
    for (int i = 0; i <= perPage; ++i) logs.Add(&paddocks.GetPaddock(i)->Covers());
    // Prints to the same file name, so the two-page list replaces the first.
    ASSERT_TRUE(list.Print(device));
    ASSERT_EQ(list.Count(), 2);
    const std::string info = csvCommandOutput("pdfinfo '" + file + "'");
    const std::size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    // "Pages:" is six characters long; stoi skips the spaces after it and stops at the end of the
    // number.
    EXPECT_EQ(std::stoi(info.substr(pages + 6)), list.Count()) << info;
    // Extracts the last page alone, and the final dash sends its text to standard output. The page
    // number found there must therefore have been printed on that page.
    const std::string last =
        csvCommandOutput("pdftotext -f " + std::to_string(list.Count()) + " -l " +
                         std::to_string(list.Count()) + " '" + file + "' -");
    const std::string expected =
        "Page " + std::to_string(list.Count()) + " of " + std::to_string(list.Count());
    EXPECT_NE(last.find(expected), std::string::npos) << last;
}

}  // namespace
}  // namespace verdane::meters
