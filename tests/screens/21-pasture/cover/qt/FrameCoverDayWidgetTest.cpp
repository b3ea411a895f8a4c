/*
 * Works the paddock cover day window through its buttons, menus and modal dialogs and checks what
 * reaches the paddocks' covers and the undo log. The fixture creates a cover point, gives it to
 * the view and lets a widget borrow that view. Menu clicks that open a dialog block until it
 * closes, so the steps for the dialog are queued on a timer before the click and run inside the
 * dialog's event loop. Each import is checked to leave one undo entry, however many paddocks it
 * writes.
 */
#include "screens/21-pasture/cover/qt/FrameCoverDayWidget.h"

#include "../../../../platform/ScratchFolder.h"
#include "../../WedgeFixture.h"
#include "Common/UndoLog.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/QtPrinterDevice.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PanelButton.h"
#include "farm/PastoralBlock.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "meters/forms/FrmCSVCoversWidget.h"
#include "meters/forms/FrmCoverCDaxWidget.h"
#include "platform/qt/Fonts.h"
#include "screens/21-pasture/cover/FrameCoverDay.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace verdane::test {
namespace {

// The paddock covers of North's point on the run's fortieth day, borrowed by the widget the
// cover calculator asks the registry for.
class CoverDayWidget : public ::testing::Test {
protected:
    CoverDayWidget() {
        installFonts();
        // Creates the point if that day has none yet. The view gets it before the widget is made,
        // so the widget starts on a view that already has its object.
        point = static_cast<TCoverPointB*>(wedge.north->Covers().FindOrCreateOn(wedge.day(40)));
        view.SetSelObject(point);
        widget.reset(MakeBorrowingFrameWidget(view));
        widget->resize(640, 360);
        widget->show();
        QApplication::processEvents();
    }
    // The cast is not checked here, so it needs the registry to have made this kind of widget; the
    // first test asserts that.
    FrameCoverDayWidget& day() { return *dynamic_cast<FrameCoverDayWidget*>(widget.get()); }

    // Runs `steps` on the modal window of that kind once its modal loop runs.
    template <class Window>
    static void whileModal(std::function<void(Window&)> steps) {
        // A zero timer fires when an event loop next runs, which is the modal loop of the window
        // opened next. Call whileModal before the action that opens it. The steps are copied into
        // the timer because the parameter is gone by then, but whatever they capture by reference
        // must still be alive.
        QTimer::singleShot(0, [steps] {
            auto* window = dynamic_cast<Window*>(QApplication::activeModalWidget());
            if (window == nullptr) {
                ADD_FAILURE() << "no modal window of the kind expected";
                return;
            }
            steps(*window);
            // Closes a window the steps forgot, so the blocked call returns and the test fails
            // instead of hanging.
            if (window->isVisible()) {
                ADD_FAILURE() << "the steps left the window open";
                window->reject();
            }
        });
    }
    static void choose(QFileDialog& files, const std::string& path) {
        files.selectFile(QString::fromStdString(path));
        // QFileDialog declares accept as protected, while it is public in QDialog. The call
        // through the base is virtual, so the file dialog's own version still runs.
        static_cast<QDialog&>(files).accept();
    }

    WedgeFixture wedge;
    TCoverPointB* point = nullptr;
    // Declared before the widget that borrows it, so the widget is destroyed first and never
    // outlives its view.
    TFrameCoverDay view;
    std::unique_ptr<FrameDisplayWidget> widget;
};

TEST_F(CoverDayWidget, TheToolBarFollowsTheSelectionAndTheUnits) {
    ASSERT_NE(dynamic_cast<FrameCoverDayWidget*>(widget.get()), nullptr);
    EXPECT_TRUE(day().pnlToolBar1().isVisible());
    for (PanelButtonWidget* button :
         {&day().btnNew(), &day().btnDelete(), &day().btnCovers(), &day().btnUnits()})
        EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(day().btnNew().Button().Caption(), "New Paddock");
    EXPECT_EQ(day().btnCovers().Button().PopupMenu(), &view.CoversMenu());
    EXPECT_EQ(day().btnUnits().Button().PopupMenu(), &view.UnitsMenu());

    // Delete is enabled while a paddock row is selected.
    EXPECT_FALSE(day().btnDelete().Button().Enabled());
    const int paddocks = view.Paddocks().Count();
    // Row 0 is selected next, so the day needs at least one paddock.
    ASSERT_GT(paddocks, 0);
    view.SelectRow(0);
    EXPECT_TRUE(day().btnDelete().Button().Enabled());

    EXPECT_EQ(day().btnUnits().Button().Caption(), "Mass");
    // Switched there and back, since the caption has to follow the setting in both directions.
    view.SetShowHeight(true);
    EXPECT_EQ(day().btnUnits().Button().Caption(), "Height");
    view.SetShowHeight(false);
    EXPECT_EQ(day().btnUnits().Button().Caption(), "Mass");

    // "New Paddock" adds a row through the button.
    day().btnNew().Button().Click();
    EXPECT_EQ(view.Paddocks().Count(), paddocks + 1);
}

// The window's C-Dax import of the day: "Import (C-Dax Pasture Meter) ..." opens it on this
// point; Test and OK write the records into the day as one undo step.
TEST_F(CoverDayWidget, TheCDaxImportWritesIntoTheDay) {
    // Brings the menu up to date before its items are read by position.
    view.Refresh();
    const PopupMenuEntry& item = view.CoversMenu().Item(2);
    EXPECT_EQ(item.Caption, "Import (C-Dax Pasture Meter) ...");
    ASSERT_TRUE(item.Enabled);
    EXPECT_EQ(item.Hint, "");
    const int entries = UndoLog().Count();
    bool isOpen = false;
    // Queued before the click, which does not return until the dialog has closed. If no such
    // dialog is active, isOpen stays false and the assertion after the click reports it.
    QTimer::singleShot(0, [&isOpen] {
        auto* dialog = dynamic_cast<meters::FrmCoverCDaxWidget*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        isOpen = true;
        dialog->pnlTest->click();
        dialog->btnOK->click();
    });
    view.CoversMenu().Click(2);
    ASSERT_TRUE(isOpen);
    const std::int32_t date = wedge.day(40);
    ASSERT_NE(wedge.northPaddocks[1]->Covers().GetByDate(date), nullptr);
    EXPECT_EQ(wedge.northPaddocks[1]->Covers().GetByDate(date)->Supplied(), 96.0f);
    EXPECT_EQ(wedge.plan().CoverEvents().GetByDate(date)->Method(), TCoverMethod2::cmCDAX);
    // One new entry for the whole import. Log indexes start at 0, so the old count is the index of
    // the new entry: with 5 entries before, it is item 5.
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    EXPECT_EQ(UndoLog().GetItem(entries).Caption(), "Add CDAX Cover Event");
}

// With the window's dialogs the covers menu imports a CSV file into the day, and the print menu
// prints the recording list (to a PDF file on a machine without a printer).
TEST_F(CoverDayWidget, TheWindowImportsACSVFileIntoTheDayAndPrintsTheRecordingList) {
    const verdane::testing::ScratchFolder folder;
    const std::string csv = folder / "covers.csv";
    // Binary mode keeps the line ends exactly as written. The stream is a temporary, so the file
    // is closed and complete at the end of this statement, before the import opens it.
    std::ofstream(csv, std::ios::binary) << "N3,01/01/2030,2450\r\nN5,01/01/2030,2150\r\n";
    view.Refresh();
    PopupMenuModel& covers = view.CoversMenu();
    ASSERT_EQ(covers.Item(1).Caption, "Import (CSV File) ...");
    ASSERT_TRUE(covers.Item(1).Enabled);
    const int entries = UndoLog().Count();
    // Two dialogs follow each other. The steps for the CSV form are queued while the file dialog
    // is still open, just before choose accepts it, so they run in the form's loop and not in this
    // one.
    whileModal<QFileDialog>([&](QFileDialog& files) {
        whileModal<meters::FrmCoverCSVWidget>([](meters::FrmCoverCSVWidget& form) {
            // The file has no heading row, so the test names the fields itself: column 0 is the
            // paddock and column 2 the cover. It sets no kind for the date in column 1.
            form.Model().SetKind(0, meters::TVerdaneField::vfPaddock);
            form.Model().SetKind(2, meters::TVerdaneField::vfCover);
            form.btnOK->click();
            // The form has to be closed after this second click, or whileModal records a failure.
            form.btnOK->click();
        });
        choose(files, csv);
    });
    covers.Click(1);
    // N3 is at index 2 and N5 at index 4. The covers are found on the point's day, although the
    // file's rows carry another date.
    EXPECT_FLOAT_EQ(wedge.northPaddocks[2]->Covers().GetMassOn(wedge.day(40)), 2450.0f);
    EXPECT_FLOAT_EQ(wedge.northPaddocks[4]->Covers().GetMassOn(wedge.day(40)), 2150.0f);
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    EXPECT_EQ(UndoLog().GetItem(entries).Caption(), "Add Cover CSV Import");

    // Skipping ends the test here; the import checks above have already run and still count.
    if (QtPrinterDevice::SystemHasPrinter()) GTEST_SKIP() << "a printer is installed";
    PopupMenuModel& print = view.PrintMenu();
    // Finds the item by its caption, so its place in the menu may change. If it is not found, -1
    // fails the assertion before it can be used as an index.
    int recording = -1;
    for (int i = 0; i < print.Count(); ++i)
        if (print.Item(i).Caption == "Print Recording List...") recording = i;
    ASSERT_GE(recording, 0);
    ASSERT_TRUE(print.Item(recording).Enabled);
    const std::string pdf = folder / "list.pdf";
    // Queued before the click, to answer the file dialog with the PDF's path.
    whileModal<QFileDialog>([&](QFileDialog& files) { choose(files, pdf); });
    print.Click(recording);
    // The process's printer forgets the file again.
    CurrentQtPrinter().Printer().setOutputFileName(QString());
    EXPECT_TRUE(std::filesystem::exists(pdf));
    // An output file can exist and still be empty, so its size is checked too.
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
}

}  // namespace
}  // namespace verdane::test
