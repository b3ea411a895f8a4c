// The print preview offscreen, over a queue of recorded pictures on a printer of fixed metrics,
// and printed to PDF through the system printer.

#include "controls/PrintPreview.h"

#include "../grid/FakePrinter.h"
#include "Common/SecretStore.h"
#include "Common/VerdanePersist.h"
#include "ControlsTestSupport.h"
#include "controls/Logo.h"
#include "controls/PanelButtonWidget.h"
#include "controls/QtPrinterDevice.h"
#include "controls/model/ButtonGlyphs.h"
#include "controls/model/PanelButton.h"
#include "grid/PrintQueue.h"
#include "grid/PrinterDevice.h"
#include "platform/qt/QtPicture.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QRadioButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace verdane {
namespace {

using printing::TPrintInfo;
using printing::TPrintItem;
using printing::TPrintPosition;

// Searches the subfolders too. The folder has to exist, as the iterator throws otherwise.
int emfFilesUnder(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".emf") ++count;
    return count;
}

// Runs the command through the shell and returns its standard output. The exit status is dropped
// and error output is not captured, so a failed command shows up only as missing text; a pipe that
// cannot be opened gives an empty string as well.
std::string previewCommandOutput(const std::string& command) {
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return output;
    // fgets keeps one byte for the terminator, so a line longer than 511 characters arrives in
    // pieces that the loop joins again.
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
        output += buffer.data();
    return output;
}

// A preview over its own queue, print folder and settings, on a printer of 1000 by 1283 pixels
// at 600 pixels per inch (usable height 1200).
struct PreviewScene {
    // The order of the members matters: the settings and the queue take paths inside this folder,
    // and the preview refers to the queue. Destruction runs backwards, so the preview goes first
    // and the folder is removed last.
    QTemporaryDir folder;
    std::unique_ptr<TVerdanePersist> settings = std::make_unique<TVerdanePersist>(
        folder.filePath("app").toStdString(), folder.filePath("exe").toStdString(), nullptr);
    VerdanePersistOverride settingsScope{*settings};
    PictureFactoryRegistration pictures{MakeQtPicture};
    testing::FakePrinter printer{1000, 1283};
    TPrintInfo queue{folder.filePath("print").toStdString()};
    std::unique_ptr<TfrmPrintPreview> preview;
    int choices = 0;
    bool isChoiceAccepted = true;

    PreviewScene() {
        printer.resolution = 600;
        queue.SetPrinter(&printer);
        // The state behind the first print is shared by all previews. Without the reset, a print
        // in an earlier test of the same process would keep ChoosePrinter from being asked here.
        TfrmPrintPreview::ResetFirstPrint();
        preview = std::make_unique<TfrmPrintPreview>(queue);
        // The fake stands for an installed printer.
        preview->PrinterInstalled = [] { return true; };
        // Counts the calls and answers with a flag that a test may flip at any time before
        // printing. The lambda holds this, so the scene must stay where it was built.
        preview->ChoosePrinter = [this] {
            ++choices;
            return isChoiceAccepted;
        };
    }
    // An item of one block that starts on a page of its own.
    TPrintItem& item(const std::string& caption,
                     TPrintPosition position = TPrintPosition::ppNewPage) {
        TPrintItem& added = queue.Items().Add();
        added.Heading1 = caption;
        added.Position = position;
        printing::TPrintBlock& block = added.Add();
        // Height over width, in line with the picture recorded below: 500 / 1000 = 0.5.
        block.AspectRatio = 0.5f;
        block.VerdaneFile = "North.vdnd";
        block.FileName = queue.NewBlockFileName();
        QtPicture picture;
        Canvas& canvas = picture.BeginRecording(1000, 500, 600);
        canvas.brush() = {RGB(0, 0, 200), BrushStyle::Solid};
        canvas.fillRect({0, 0, 1000, 500});
        canvas.font().Name = "Arial";
        canvas.setFontSize(12);
        canvas.textOut(50, 50, caption);
        picture.EndRecording();
        // The block refers to its picture by file name, so the file must be written before the
        // preview draws the block. It lies under the queue's folder, where emfFilesUnder counts
        // what is left after printing.
        picture.SaveToFile(block.FileName);
        return added;
    }
    void show() {
        preview->show();
        // Lets the pending show, layout and paint events run, so that the tree has its rows in
        // place before a test asks for their positions.
        QApplication::processEvents();
    }
    QTreeWidget& tree() { return preview->TreeView1(); }
    // The result is in viewport coordinates, the ones mouse() sends. The index must be that of an
    // existing top-level item, and the window must have been shown.
    QPoint nodeCentre(int index) {
        return tree().visualItemRect(tree().topLevelItem(index)).center();
    }
    // Qt's item views take mouse input on their viewport, so the events go there and not to the
    // tree itself.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        testing_support::sendMouse(*tree().viewport(), type, at, button);
    }
    // Reads the text shown in the tree, not the queue, so a test can check that the two agree.
    std::string caption(int index) { return tree().topLevelItem(index)->text(0).toStdString(); }
};

TEST(TfrmPrintPreview, IsAStayOnTopPrintPreviewWindowOfTheDesignedSize) {
    PreviewScene s;
    EXPECT_EQ(s.preview->windowTitle().toStdString(), "Print Preview");
    EXPECT_TRUE(s.preview->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(s.preview->minimumSize(), QSize(545, 340));
    EXPECT_EQ(s.preview->size(), QSize(1122, 829));
    EXPECT_EQ(s.preview->btnPrintNow().Caption(), "Print Now");
    EXPECT_EQ(s.preview->btnLater().Caption(), "Close (Print Later)");
    EXPECT_EQ(s.preview->btnPageSetup().Caption(), "Page Setup...");
    EXPECT_EQ(s.preview->btnOnePage().Caption(), "Fit on One Page");
    EXPECT_EQ(s.preview->btnClearAll().Caption(), "Clear All");
    EXPECT_EQ(s.preview->btnProperties().Hint(), "Properties");
    EXPECT_EQ(s.preview->btnDelete().Hint(), "Delete");
    // The two buttons without a caption show their pictures.
    EXPECT_EQ(s.preview->btnProperties().Glyph(), PropertiesGlyph());
    EXPECT_EQ(s.preview->btnDelete().Glyph(), DeleteGlyph());
    const auto actions = s.preview->mnuPrintItem().actions();
    // Stops the test here on a wrong count, as the lines below index the list.
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text().toStdString(), "Delete from Queue");
    EXPECT_EQ(actions[1]->text().toStdString(), "Start on New Page");
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[3]->text().toStdString(), "Properties...");
}

// Properties and Delete have no caption: drawn, each shows its picture on its face, enabled or not.
TEST(TfrmPrintPreview, TheCaptionlessButtonsShowTheirPictures) {
    PreviewScene s;
    s.item("First", TPrintPosition::ppDefault);
    s.show();
    // The unselected pass has to come first: the click in the second pass selects the item, and
    // nothing here clears the selection again.
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "an item selected" : "none selected");
        if (selected) {
            s.mouse(QEvent::MouseButtonPress, s.nodeCentre(0));
            s.mouse(QEvent::MouseButtonRelease, s.nodeCentre(0));
            QApplication::processEvents();
        }
        for (TPanelButton* button : {&s.preview->btnProperties(), &s.preview->btnDelete()}) {
            SCOPED_TRACE(button->Hint());
            EXPECT_EQ(button->Enabled(), selected);
            PanelButtonWidget* shown = nullptr;
            for (PanelButtonWidget* widget : s.preview->findChildren<PanelButtonWidget*>())
                if (&widget->Button() == button) shown = widget;
            ASSERT_NE(shown, nullptr);
            const QImage image = shown->grab().toImage();
            // Samples the plain face near the top edge, above the picture. Taking it from the same
            // grab keeps the comparison valid for the enabled and the disabled look.
            const QRgb face = image.pixel(image.width() / 2, 3);
            // Counts the pixels in the central 13 by 13 square whose grey differs from the face by
            // more than 40. Ten of the 169 are enough to prove a picture without fixing its exact
            // shape.
            int ink = 0;
            for (int y = image.height() / 2 - 6; y <= image.height() / 2 + 6; ++y)
                for (int x = image.width() / 2 - 6; x <= image.width() / 2 + 6; ++x)
                    if (std::abs(qGray(image.pixel(x, y)) - qGray(face)) > 40) ++ink;
            EXPECT_GE(ink, 10);
        }
    }
}

TEST(TfrmPrintPreview, AnEmptyQueueShowsNoPageAndOffersNothingToPrintOrChange) {
    PreviewScene s;
    // A marker text: if it is still there after the show, the preview did not write a page number
    // for the empty queue.
    s.preview->btnPageNum().SetCaption("unchanged");
    s.show();
    EXPECT_FALSE(s.preview->Image1().isVisible());
    // Page numbers count from 0, and -1 stands for no page.
    EXPECT_EQ(s.preview->PageNum(), -1);
    EXPECT_EQ(s.preview->btnPageNum().Caption(), "unchanged");
    EXPECT_FALSE(s.preview->btnPrintNow().Enabled());
    EXPECT_FALSE(s.preview->btnClearAll().Enabled());
    EXPECT_FALSE(s.preview->btnProperties().Enabled());
    EXPECT_FALSE(s.preview->btnDelete().Enabled());
    EXPECT_EQ(s.preview->OnePageScale(), 100);
    EXPECT_EQ(s.preview->btnScale().Caption(), "75 %");
}

TEST(TfrmPrintPreview, TheScaleButtonsStopAtTheirBoundsAndFitOnOnePageAtItsScale) {
    PreviewScene s;
    // ppDefault lets both items share a page; with the helper's default of ppNewPage there would
    // be two pages and nothing to fit.
    s.item("Cover", TPrintPosition::ppDefault);
    s.item("Growth", TPrintPosition::ppDefault);
    s.show();
    ASSERT_EQ(s.queue.Pages().Count(), 1);
    EXPECT_TRUE(s.preview->Image1().isVisible());
    EXPECT_EQ(s.preview->btnPageNum().Caption(), "  Page 1 of 1  ");
    // Two blocks of 0.5 fit one page up to 100 %.
    EXPECT_EQ(s.preview->OnePageScale(), 100);
    EXPECT_TRUE(s.preview->btnOnePage().Enabled());
    // Takes the scale from OnePageScale. Here that is 100, which is also the upper bound, so both
    // this button and Larger become disabled.
    s.preview->FitOnOnePage();
    EXPECT_EQ(s.queue.Percent, 100);
    EXPECT_FALSE(s.preview->btnOnePage().Enabled());
    EXPECT_FALSE(s.preview->btnLarger().Enabled());
    // Calls the method directly although its button is disabled: the bound must hold in the method
    // too.
    s.preview->Larger();
    EXPECT_EQ(s.queue.Percent, 100);
    // More calls than needed: the way from 100 down to 20 takes 4 points per call over twenty
    // calls, so any larger step runs into the lower bound and has to stop there.
    for (int k = 0; k < 20; ++k) s.preview->Smaller();
    EXPECT_EQ(s.queue.Percent, 20);
    EXPECT_FALSE(s.preview->btnSmaller().Enabled());
    EXPECT_TRUE(s.preview->btnLarger().Enabled());
    EXPECT_EQ(s.preview->btnScale().Caption(), "20 %");
}

TEST(TfrmPrintPreview, AClickOnAnItemShowsThePageItsFirstBlockIsOn) {
    PreviewScene s;
    s.item("One");
    s.item("Two");
    s.item("Three");
    s.show();
    ASSERT_EQ(s.queue.Pages().Count(), 3);
    s.mouse(QEvent::MouseButtonPress, s.nodeCentre(1));
    s.mouse(QEvent::MouseButtonRelease, s.nodeCentre(1));
    EXPECT_EQ(s.preview->SelItem(), &s.queue.Items().GetItem(1));
    // PageNum counts from 0 and the caption from 1, so index 1 reads "Page 2 of 3".
    EXPECT_EQ(s.preview->PageNum(), 1);
    EXPECT_EQ(s.preview->btnPageNum().Caption(), "  Page 2 of 3  ");
    EXPECT_TRUE(s.preview->btnDelete().Enabled());
    EXPECT_TRUE(s.preview->btnPrevPage().Enabled());
    EXPECT_TRUE(s.preview->btnNextPage().Enabled());
    // Moves from index 1 to 2, the last of three pages, where there is no next page to offer.
    s.preview->NextPage();
    EXPECT_FALSE(s.preview->btnNextPage().Enabled());
}

TEST(TfrmPrintPreview, DraggingTheThirdItemOntoTheFirstSwapsThemAndShowsWhereTheFirstNowStarts) {
    PreviewScene s;
    s.item("One");
    s.item("Two");
    s.item("Three");
    s.show();
    // Both points are taken before the drag, while the rows are known to be in their starting
    // order.
    const QPoint third = s.nodeCentre(2);
    const QPoint first = s.nodeCentre(0);
    s.mouse(QEvent::MouseButtonPress, third);
    s.mouse(QEvent::MouseMove, third + QPoint(0, -4));
    // Within 5 pixels nothing is dragged yet.
    EXPECT_EQ(s.caption(2), "Three");
    // Now the pointer is well past the threshold, so this move starts the drag and also reaches
    // the target row.
    s.mouse(QEvent::MouseMove, first);
    s.mouse(QEvent::MouseButtonRelease, first);
    // The two items trade places. Inserting the dragged one before the target would have given
    // Three, One, Two instead.
    EXPECT_EQ(s.caption(0), "Three");
    EXPECT_EQ(s.caption(1), "Two");
    EXPECT_EQ(s.caption(2), "One");
    EXPECT_EQ(s.queue.Items().GetItem(0).Heading1, "Three");
    // The page follows the item that was dropped on, not the dragged one: "One" is now third and
    // starts on the page with index 2.
    EXPECT_EQ(s.preview->PageNum(), 2);
}

TEST(TfrmPrintPreview, StartOnNewPageTogglesAndDeleteAndClearAllEmptyTheQueue) {
    PreviewScene s;
    TPrintItem& first = s.item("One", TPrintPosition::ppDefault);
    s.item("Two");
    s.show();
    s.mouse(QEvent::MouseButtonPress, s.nodeCentre(1));
    s.mouse(QEvent::MouseButtonRelease, s.nodeCentre(1));
    // Refers to the item in the queue, which DeleteItem removes further down; it must not be used
    // after that.
    TPrintItem& second = s.queue.Items().GetItem(1);
    ASSERT_EQ(s.preview->SelItem(), &second);
    // The action works on the selected item. Without its page break "Two" moves up behind "One",
    // leaving one page; the second trigger brings the break and the second page back.
    s.preview->StartOnNewPage().trigger();
    EXPECT_EQ(second.Position, TPrintPosition::ppDefault);
    EXPECT_EQ(s.queue.Pages().Count(), 1);
    s.preview->StartOnNewPage().trigger();
    EXPECT_EQ(second.Position, TPrintPosition::ppNewPage);
    EXPECT_EQ(s.queue.Pages().Count(), 2);

    // Cleared by hand so that the check after the deletion shows that DeleteItem sets it again.
    s.queue.Ready = false;
    s.preview->DeleteItem();
    EXPECT_EQ(s.queue.Items().Count(), 1);
    // Compares addresses: the survivor must be the same object as before, not a copy of it.
    EXPECT_EQ(&s.queue.Items().GetItem(0), &first);
    EXPECT_EQ(s.preview->SelItem(), nullptr);
    EXPECT_TRUE(s.queue.Ready);
    s.preview->ClearAll();
    EXPECT_EQ(s.queue.Items().Count(), 0);
    EXPECT_EQ(s.queue.Pages().Count(), 0);
    EXPECT_EQ(s.tree().topLevelItemCount(), 0);
    EXPECT_FALSE(s.preview->Image1().isVisible());
}

TEST(TfrmPrintPreview, TheItemPropertiesOfACompactOneBlockItemOpenAtDefault) {
    PreviewScene s;
    TPrintItem& item = s.item("Cover", TPrintPosition::ppCompact);
    item.Heading1 = "Cover";
    TfrmPrintItemProperties dialog(item);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Properties for Cover");
    EXPECT_TRUE(dialog.edtTogether().isChecked());
    // Opening the dialog has already turned ppCompact into ppDefault in the item itself, before OK
    // is pressed.
    EXPECT_EQ(item.Position, TPrintPosition::ppDefault);
    // The dialog counts as cancelled until ButtonOKClick runs, so closing it any other way leaves
    // this true.
    EXPECT_TRUE(dialog.Cancelled());
    dialog.edtNewColumn().setChecked(true);
    dialog.ButtonOKClick();
    EXPECT_FALSE(dialog.Cancelled());
    EXPECT_EQ(item.Position, TPrintPosition::ppNewColumn);

    // Through the preview, at the last press.
    s.show();
    // The right press selects the item and marks the spot where the dialog is to open. It also
    // brings up the item menu, which is hidden again so that it does not stay open during the
    // test.
    s.mouse(QEvent::MouseButtonPress, s.nodeCentre(0), Qt::RightButton);
    s.preview->mnuPrintItem().hide();
    QPoint shownAt;
    // Stands in for running the dialog modally, which would block the test: it makes the choice,
    // presses OK and returns 1, the value of QDialog::Accepted. The cast is unchecked and relies
    // on Properties() passing its own dialog type.
    s.preview->RunDialog = [&](QDialog& shown) {
        auto& properties = static_cast<TfrmPrintItemProperties&>(shown);
        // Read before the dialog is shown, since a window system may still move a window when it
        // appears.
        shownAt = shown.pos();
        properties.show();
        properties.edtNewPage().setChecked(true);
        properties.ButtonOKClick();
        return 1;
    };
    s.preview->Properties();
    EXPECT_EQ(item.Position, TPrintPosition::ppNewPage);
    EXPECT_EQ(shownAt, s.tree().viewport()->mapToGlobal(s.nodeCentre(0)));
}

TEST(TfrmPrintPreview, ThePagePanelIsCentredAtTheShapeOfThePage) {
    PreviewScene s;
    s.printer.width = 4800;
    s.printer.height = 6600;
    // The page is fitted to the height: 600 less 30 above and below is 540, and 540 * 4800 / 6600
    // gives a width of about 393. Centred in 800 that leaves 203.5 on the left, rounded to 204.
    s.preview->pnlClient().resize(800, 600);
    s.preview->LayoutPagePanel();
    EXPECT_EQ(s.preview->pnlPage().geometry(), QRect(204, 30, 393, 540));
}

TEST(TfrmPrintPreview, TheFirstPrintNowAsksForAPrinterAndLaterOnesPrintAtOnce) {
    PreviewScene s;
    s.item("One");
    s.item("Two");
    s.show();
    ASSERT_EQ(s.queue.Pages().Count(), 2);
    // Refusing the printer must leave everything as it was: nothing sent to the printer, both
    // items queued and the window still open and on top.
    s.isChoiceAccepted = false;
    s.preview->PrintNow();
    EXPECT_EQ(s.choices, 1);
    EXPECT_TRUE(s.printer.log.empty());
    EXPECT_EQ(s.queue.Items().Count(), 2);
    EXPECT_TRUE(s.preview->isVisible());
    EXPECT_TRUE(s.preview->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    s.preview->PrintNow();
    // Still 1: the question is used up by the first attempt even though it was refused, and this
    // second call prints without asking.
    EXPECT_EQ(s.choices, 1);
    // "begin" opens the first page, so two pages need a single "new page" between them.
    EXPECT_EQ(s.printer.log,
              (std::vector<std::string>{"title Verdane Report", "begin", "new page", "end"}));
    std::vector<TRect> pages;
    for (const auto& call : s.printer.page.calls())
        if (call.kind == RecordingCanvas::Kind::Picture) pages.push_back(call.rect);
    // Each page is drawn as one picture over the whole 1000 by 1283 page, with 999 and 1282 as its
    // last pixels.
    EXPECT_EQ(pages, (std::vector<TRect>{{0, 0, 999, 1282}, {0, 0, 999, 1282}}));
    EXPECT_EQ(s.queue.Items().Count(), 0);
    EXPECT_EQ(s.queue.Pages().Count(), 0);
    EXPECT_EQ(s.queue.Frames().Count(), 0);
    EXPECT_TRUE(s.queue.Ready);
    EXPECT_EQ(emfFilesUnder(s.queue.Folder()), 0);
    EXPECT_FALSE(s.preview->isVisible());
}

TEST(TfrmPrintPreview, APrinterErrorEndsTheJobAndKeepsTheQueue) {
    PreviewScene s;
    s.item("One");
    s.item("Two");
    s.show();
    // Uses up the printer question and empties the queue, so that the failure below happens in a
    // later print that goes straight to the printer.
    s.preview->PrintNow();
    ASSERT_EQ(s.choices, 1);
    EXPECT_EQ(s.printer.log.size(), 4u);
    s.printer.log.clear();
    s.item("Three");
    s.item("Four");
    // The first print closed the preview, and the new items were added behind its back; this
    // brings it up to date with the queue before printing.
    s.preview->FormShow();
    s.printer.failing = "NewPage";
    EXPECT_THROW(s.preview->PrintNow(), PrinterError);
    // The failed page leaves no "new page" entry, yet "end" follows "begin": the job is closed
    // before the exception reaches the caller.
    EXPECT_EQ(s.printer.log, (std::vector<std::string>{"title Verdane Report", "begin", "end"}));
    EXPECT_EQ(s.queue.Items().Count(), 2);
}

TEST(TfrmLogo, HoldsTheLogoPictureOfItsAspectRatio) {
    TfrmLogo logo;
    EXPECT_FALSE(logo.isVisible());
    ASSERT_FALSE(logo.imgNewLogo4().pixmap().isNull());
    EXPECT_EQ(logo.imgNewLogo4().pixmap().size(), QSize(1216, 324));
    EXPECT_DOUBLE_EQ(TfrmLogo::AspectRatio(), 3.7530863);
    // The constant is the quotient cut to seven decimals. 1216 / 324 is 3.75308642, about 1e-7
    // away and so within the tolerance.
    EXPECT_NEAR(1216.0 / 324.0, TfrmLogo::AspectRatio(), 1e-6);
}

TEST(TfrmPrintPreview, PrintedToAPdfTheQueuesPagesCarryTheirFooters) {
    // Because of the &&, the path of pdftotext is printed only if pdfinfo was found too, so one
    // search covers both tools.
    ASSERT_NE(previewCommandOutput("command -v pdfinfo && command -v pdftotext").find("pdftotext"),
              std::string::npos)
        << "scripts/setup installs poppler-utils";
    PreviewScene s;
    QtPrinterDevice device;
    const QString pdf = s.folder.filePath("queue.pdf");
    // The output format and file name are set on the device before printing, so PrintNow can take
    // its usual path for an installed printer and still produce a file.
    device.Printer().setOutputFormat(QPrinter::PdfFormat);
    device.Printer().setOutputFileName(pdf);
    s.queue.SetPrinter(&device);
    EXPECT_EQ(device.PixelsPerInchX(), 600);
    s.item("First");
    s.item("Second");
    s.show();
    ASSERT_EQ(s.queue.Pages().Count(), 2);
    s.preview->PrintNow();
    EXPECT_EQ(s.choices, 1);
    const std::string file = pdf.toStdString();
    const std::string info = previewCommandOutput("pdfinfo '" + file + "'");
    const std::size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    // Skips the six characters of "Pages:"; stoi passes over the blanks before the number.
    EXPECT_EQ(std::stoi(info.substr(pages + 6)), 2);
    // The final "-" makes pdftotext write to standard output, where the pipe can read it.
    const std::string text = previewCommandOutput("pdftotext '" + file + "' -");
    EXPECT_NE(text.find("Page 1 of 2"), std::string::npos) << text;
    EXPECT_NE(text.find("Page 2 of 2"), std::string::npos) << text;
    EXPECT_NE(text.find("Second"), std::string::npos) << text;
    EXPECT_EQ(s.queue.Items().Count(), 0);
    EXPECT_EQ(emfFilesUnder(s.queue.Folder()), 0);
}

// Answers the next file dialog once it shows: accepted with the file, or cancelled for none.
void answerFileDialog(const QString& file) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, file] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // No modal window, one of another type or one not yet visible: try again at the next tick.
        if (!dialog || !dialog->isVisible()) return;
        // Stopped before the dialog is touched, so that no further tick can answer it a second
        // time.
        poll->stop();
        poll->deleteLater();
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed as a user types it: selectFile with a whole path may leave the name the
        // dialog was opened with while its folder is still being read.
        dialog->setDirectory(QFileInfo(file).absolutePath());
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(QFileInfo(file).fileName());
        else
            dialog->selectFile(file);
        // Called by name through the meta-object system, because accept() is protected in
        // QFileDialog.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    poll->start();
}

// The share of a picture's pixels that are not white.
double inkedShare(const QImage& image) {
    // A picture that failed to load counts as blank; this also avoids dividing by a size of zero.
    if (image.isNull()) return 0;
    qint64 inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++inked;
    // Converts to double before multiplying, so that a large picture cannot overflow int and the
    // division keeps its fraction.
    return static_cast<double>(inked) / (static_cast<double>(image.width()) * image.height());
}

// Without a printer the preview still lays the pages out, and every "Print Now" names a PDF file
// in a save dialog and writes the pages into it; a cancelled dialog prints nothing.
TEST(TfrmPrintPreview, WithoutAPrinterEachPrintNowWritesThePdfFileItsDialogNames) {
    ASSERT_NE(previewCommandOutput("command -v pdftoppm").find("pdftoppm"), std::string::npos)
        << "scripts/setup installs poppler-utils";
    PreviewScene s;
    QtPrinterDevice device;
    s.queue.SetPrinter(&device);
    // Replaces the scene's answer, so that PrintNow takes the way through the save dialog.
    s.preview->PrinterInstalled = [] { return false; };
    s.item("First");
    s.show();
    ASSERT_TRUE(s.preview->isVisible());
    ASSERT_EQ(s.queue.Pages().Count(), 1);

    // An empty name cancels the dialog. The item must stay queued and the window open, so that the
    // next PrintNow can print the same page.
    answerFileDialog({});
    s.preview->PrintNow();
    EXPECT_EQ(s.choices, 0) << "no printer dialog without a printer";
    EXPECT_EQ(s.queue.Items().Count(), 1);
    EXPECT_TRUE(s.preview->isVisible());

    const QString pdf = s.folder.filePath("report.pdf");
    answerFileDialog(pdf);
    s.preview->PrintNow();
    EXPECT_EQ(s.queue.Items().Count(), 0);
    EXPECT_FALSE(s.preview->isVisible());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString stem = s.folder.filePath("page");
    // Renders page 1 as a PNG at 40 dots per inch, which is enough to tell ink from blank paper.
    // pdftoppm adds the page number to the stem, giving "page-1.png" for this one-page file.
    previewCommandOutput("pdftoppm -png -r 40 -f 1 -l 1 '" + pdf.toStdString() + "' '" +
                         stem.toStdString() + "'");
    const QImage page(stem + "-1.png");
    ASSERT_FALSE(page.isNull()) << "pdftoppm wrote no picture of page 1";
    // The item's picture is a solid blue block, so a page that was really drawn lies well above 5
    // %.
    EXPECT_GT(inkedShare(page), 0.05) << "the first page is blank";
}

TEST(TfrmPrintPreview, ThePreviewLayoutIsSavedOnCloseAndRestoredOnShow) {
    PreviewScene s;
    s.show();
    s.preview->setGeometry(50, 60, 900, 700);
    s.preview->Splitter1().setSizes({300, 600});
    // Closes the window without printing, which is the moment the layout is saved.
    s.preview->PrintLater();
    EXPECT_FALSE(s.preview->isVisible());
    // A second preview over the same queue and settings. It has never been resized itself, so the
    // sizes checked below can only come from what the first one saved.
    TfrmPrintPreview again(s.queue);
    again.show();
    // The splitter shares out its width once the window is laid out, so the events have to run
    // before its sizes are read.
    QApplication::processEvents();
    EXPECT_EQ(again.size(), QSize(900, 700));
    EXPECT_EQ(again.Splitter1().sizes().value(0), 300);
}

}  // namespace
}  // namespace verdane
