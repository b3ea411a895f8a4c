// The feed wedge report pages offscreen: the daily table's header painted, the diagnostics card
// and its field, the printable report's two days laid out and printed to PDF.
#include "screens/21-pasture/wedge/qt/FrameWedgeReportWidgets.h"

#include "../../../../platform/ScratchFolder.h"
#include "../../WedgeFixture.h"
#include "controls/NumPanel.h"
#include "controls/PrintPreview.h"
#include "controls/QtPrinterDevice.h"
#include "controls/ReportGridWidget.h"
#include "grid/PrintQueue.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "land/FeedWedge.h"
#include "platform/canvas/Picture.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtPicture.h"
#include "platform/rtl/FormatDateTime.h"
#include "screens/21-pasture/wedge/FrameWedgeDaily.h"
#include "screens/21-pasture/wedge/FrameWedgeDiagnostic.h"
#include "screens/21-pasture/wedge/FrameWedgeReport.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/PermanentForms.h"
#include "shell/qt/PropertyCardWidget.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

namespace verdane::test {
namespace {

// Runs a shell command and returns what it writes to standard output; error output is not
// collected. If the command cannot be started the text is empty, so a caller searching it fails
// there.
std::string wedgeCommandText(const std::string& command) {
    std::string output;
    // The pipe is closed by pclose on every way out; a null pointer is not passed to it.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return output;
    std::array<char, 512> buffer{};
    // A read takes at most 511 characters plus the closing zero. Longer lines arrive in pieces and
    // are joined again by the appending.
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
        output += buffer.data();
    return output;
}

class WedgeReportWidgets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    WedgeFixture fixture;
};

TEST_F(WedgeReportWidgets, TheDailyReportPaintsItsGroupHeaders) {
    auto model = std::make_unique<TFrameWedgeDaily>();
    TFrameWedgeDaily& view = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    ASSERT_NE(dynamic_cast<FrameReportWidget*>(widget.get()), nullptr);
    view.SetSelObject(&fixture.home());
    // What the grid asks of the header while it paints.
    RAdudIvaruvBand& header = view.FairReport().GetGroups(0).ColHeader();
    // Kept so that the wrapper can still call it: without it the header cells would have no text
    // to record.
    const TCellEvent asked = header.GetOnGetCell();
    // A set, because the same header cell may be painted several times and just its presence
    // matters.
    std::set<std::string> painted;
    header.OnGetCell = [&](RAdudIvaruv& grid, TReportCell& cell) {
        asked(grid, cell);
        painted.insert(cell.Text());
    };
    widget->resize(900, 600);
    widget->show();
    QApplication::processEvents();
    // Grabbing paints the widget once more, so the header is asked for its cells even if the
    // offscreen window has not been painted yet.
    const QImage image = widget->grab().toImage();
    EXPECT_FALSE(image.isNull());
    EXPECT_TRUE(painted.count("Farm Level"));
    EXPECT_TRUE(painted.count("Paddock Level"));
    EXPECT_TRUE(painted.count("Date"));
    view.TidyUp();
}

TEST_F(WedgeReportWidgets, TheDiagnosticsCardShowsAndTakesTheTolerance) {
    auto model = std::make_unique<TFrameWedgeDiagnostic>();
    TFrameWedgeDiagnostic& page = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    auto* diagnostics = dynamic_cast<FrameWedgeDiagnosticWidget*>(widget.get());
    ASSERT_NE(diagnostics, nullptr);
    page.SetSelObject(&fixture.home());
    widget->resize(500, 300);
    widget->show();
    QApplication::processEvents();
    PropertyCardWidget& card = *diagnostics->CardWidgets().at(0);
    // May be null, when the card shows the caption inside the field and not as a separate label;
    // the check below accepts either form.
    QLabel* caption = card.labelOf(page.edtTolerance());
    TNumPanel* field = card.numberOf(page.edtTolerance());
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isVisible());
    const QString shown = caption ? caption->text() : QString();
    EXPECT_TRUE(shown.contains("Grazing Cover Tolerance") ||
                field->Caption() == "Grazing Cover Tolerance")
        << shown.toStdString();
    EXPECT_FLOAT_EQ(field->Value(), 100.0f);
    // Called for its effect on the wedge and not for its result, ahead of the change whose effect
    // on Intact is checked at the end.
    fixture.wedge().Paddocks();
    field->SetValue(50.0f);
    // Setting the value fills the field; validating is the step that carries it on, as when a user
    // leaves the field.
    field->Validate();
    EXPECT_FLOAT_EQ(WedgeView().WedgeGrazeTolerance, 50.0f);
    // A new tolerance changes which grazings fit, so the wedge must no longer count as up to date.
    EXPECT_FALSE(fixture.wedge().Intact());
    page.TidyUp();
}

// Adds to the report fixture what printing needs: a print queue working in a scratch folder and a
// factory for Qt pictures, both in place for the length of one test.
class WedgePrintWidgets : public WedgeReportWidgets {
protected:
    // The members are built before this body runs, so the folder exists when the queue is pointed
    // at it.
    WedgePrintWidgets() { printing::ResetPrintQueue(m_printFolder.path()); }
    // This body runs before the members are destroyed, so the queue lets go of the folder while it
    // still exists.
    ~WedgePrintWidgets() override { printing::ResetPrintQueue(); }
    testing::ScratchFolder m_printFolder;
    PictureFactoryRegistration m_pictures{MakeQtPicture};
};

TEST_F(WedgePrintWidgets, TheTwoDaysShareThePanelAndPrintToPdf) {
    fixture.northPaddocks[0]->SetSelected(true);
    auto model = std::make_unique<TFrameWedgeReport>();
    TFrameWedgeReport& report = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    auto* wedge = dynamic_cast<FrameWedgeReportWidget*>(widget.get());
    ASSERT_NE(wedge, nullptr);
    report.SetSelObject(&fixture.home());
    widget->resize(800, 800);
    widget->show();
    QApplication::processEvents();
    // The page is a plain sheet for print: neither the header nor the tool bar of the usual report
    // page is shown.
    EXPECT_FALSE(wedge->pnlHeader().isVisible());
    EXPECT_FALSE(wedge->pnlToolBar1().isVisible());
    EXPECT_TRUE(wedge->Day1Widget().isVisible());
    EXPECT_TRUE(wedge->Day2Widget().isVisible());
    const QRect upper = wedge->Day1Widget().geometry();
    const QRect lower = wedge->Day2Widget().geometry();
    const int height = wedge->DaysPanel().height();
    ASSERT_GT(height, 0);
    // The lower day gets half, rounded down, and the upper one the rest: a panel of 701 pixels
    // splits into 351 above and 350 below.
    EXPECT_EQ(lower.height(), height / 2);
    EXPECT_EQ(lower.bottom(), height - 1);
    EXPECT_EQ(upper.top(), 0);
    EXPECT_EQ(upper.bottom() + 1, lower.top());
    EXPECT_EQ(upper.width(), wedge->DaysPanel().width());

    const std::string path = m_printFolder / "wedge.pdf";
    // Output goes to a PDF file, so the test needs no real printer and can read the result back.
    QtPrinterDevice printer;
    printer.Printer().setOutputFormat(QPrinter::PdfFormat);
    printer.Printer().setOutputFileName(QString::fromStdString(path));
    // The queue is given the address of a local object, which is why it is set back to null before
    // the test ends.
    printing::PrintQueue().SetPrinter(&printer);
    report.btnPrintClick();
    printing::TPrintItemList& items = printing::PrintQueue().Items();
    // One click adds one item, and that item has two parts, matching the two days.
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Last()->Count(), 2);
    TfrmPrintPreview& preview = frmPrintPreview();
    EXPECT_TRUE(preview.isVisible());
    TfrmPrintPreview::ResetFirstPrint();
    // The preview is a form reached through a global function and outlives this test, so its two
    // handlers are kept here and put back after printing.
    const auto installed = preview.PrinterInstalled;
    const auto choose = preview.ChoosePrinter;
    // Both questions are answered with yes, so that printing runs through without a dialog waiting
    // for a user.
    preview.PrinterInstalled = [] { return true; };
    preview.ChoosePrinter = [] { return true; };
    preview.PrintNow();
    preview.PrinterInstalled = installed;
    preview.ChoosePrinter = choose;
    preview.hide();
    printing::PrintQueue().SetPrinter(nullptr);
    // The dash makes pdftotext write to standard output, and the quotes keep a path with spaces in
    // one piece.
    const std::string text = wedgeCommandText("pdftotext '" + path + "' -");
    // The two dates, days 10 and 20, belong to the two halves of the report; finding both shows
    // that neither half was lost in print.
    EXPECT_NE(text.find(FormatDateTime("dd mmm yy", fixture.day(10))), std::string::npos) << text;
    EXPECT_NE(text.find(FormatDateTime("dd mmm yy", fixture.day(20))), std::string::npos) << text;
    report.TidyUp();
}

}  // namespace
}  // namespace verdane::test
