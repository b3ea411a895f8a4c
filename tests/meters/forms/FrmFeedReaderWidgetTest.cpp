// The feed-reader import's window, offscreen, on the standard farm of system 2 (one block of
// twenty paddocks, "Paddock 1" to "Paddock 20") with a feed-reader folder of its own.

#include "meters/forms/FrmFeedReaderWidget.h"

#include "../../farm/FarmTestSupport.h"
#include "../../platform/ScratchFolder.h"
#include "Common/UndoClock.h"
#include "Common/UndoDictionary.h"
#include "Common/UndoLog.h"
#include "GridPixels.h"
#include "console/UGenerator.h"
#include "controls/DatePanel.h"
#include "controls/FairListForm.h"
#include "controls/ListPanel.h"
#include "controls/PaintPanel.h"
#include "controls/PopupDateForm.h"
#include "controls/PopupListForm.h"
#include "controls/ReportGridWidget.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Paddock.h"
#include "farm/PaddockData.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "grid/cFairReport.h"
#include "land/CoverEventList.h"
#include "land/CoverLog.h"
#include "meters/FRData.h"
#include "platform/notify/Notify.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/PainterCanvas.h"
#include "platform/rtl/DateTime.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace verdane::meters {
namespace {

namespace fs = std::filesystem;
using verdane::testing::readFile;
using verdane::testing::ScratchFolder;

// A whole day number, so adding one moves to the next day: March5th + 2 is 7 March, the date in
// the name of the second session file.
const std::int32_t March5th = static_cast<std::int32_t>(EncodeDate(2014, 3, 5));

// The layout paints, and the grid's first paint lays it out and asks for another.
void settle(FrmFeedReaderWidget& window) {
    // repaint() paints at once, while processEvents() delivers the layout requests and updates
    // which that paint posted, so each round works on the outcome of the one before. The grid's
    // panel takes part once it is visible, which lets the same helper serve the stage before Go.
    for (int i = 0; i < 3; ++i) {
        window.repaint();
        if (window.FairReport1->isVisible()) window.FairReport1->paintPanel().repaint();
        QApplication::processEvents();
    }
}

// Sends a left click straight to the widget. sendEvent() returns after the event is handled, so a
// caller can check the outcome on the next line. The position is in the target's own coordinates,
// and mapToGlobal supplies the screen position that the event also carries.
void press(QWidget& target, QPoint position) {
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(position),
                     target.mapToGlobal(QPointF(position)), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&target, &down);
    // On the release the left button is the one that changed, but it is no longer held, hence
    // NoButton for the buttons still down.
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(position),
                   target.mapToGlobal(QPointF(position)), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(&target, &up);
}

// The centre of a data cell of the grid, on its paint panel.
QPoint dataCellCentre(FrmFeedReaderWidget& window, int col, int row) {
    // CellRect fills in the rectangle, and the halves of its edge sums give the middle: edges 100
    // and 180 give 140.
    RAdudIvaruv& grid = window.Model().Grid();
    TRect rect{};
    // The group's band is the one laid out on screen.
    grid.CellRect(grid.GetGroups(0).Data(), col, row, true, rect);
    return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
}

// Opens the paddock list of a row and presses the entry of that text, as the user does.
void pickPaddock(FrmFeedReaderWidget& window, int row, const std::string& entry) {
    // Column 3, counted from 0, is the paddock column, after the farm, the paddock's ID and the
    // height. An ASSERT that fails in this helper leaves the helper only, and the calling test
    // runs on.
    press(window.FairReport1->paintPanel(), dataCellCentre(window, 3, row));
    TFairListForm& list = window.FairReport1->listForm();
    ASSERT_TRUE(list.isVisible());
    QListWidget& box = list.ListBox();
    // The match has to be exact: a search by substring or prefix for "Paddock 1" would also find
    // "Paddock 10" to "Paddock 19", and the check for one hit would fail.
    const auto found = box.findItems(QString::fromStdString(entry), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << entry;
    // visualItemRect() is given in viewport coordinates, so an entry further down the list has to
    // be scrolled into view first, or the press would fall outside the viewport.
    box.scrollToItem(found[0]);
    press(*box.viewport(), box.visualItemRect(found[0]).center());
    EXPECT_FALSE(list.isVisible());
}

// Holds the farm, the scratch folder and the messages for one test. The order of the members
// matters: farm refers into root, and the callback in notify appends to messages, so root and
// messages are declared first and are destroyed later than what uses them.
class FeedReaderWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFonts(); }
    FeedReaderWindow()
        : notify([this](const std::string& text) { messages.push_back(text); }, [] {}) {
        TFarmGenerator().FillStandardFarm(farm, 2, false, 2013);
    }

    TPlan& plan() { return *farm.Plan(); }
    // Takes the number as it stands in the paddock's name, counted from 1, while the list counts
    // from 0: paddock(5) reads index 4 of the first pastoral block.
    TPaddock& paddock(int number) {
        return *plan().Blocks().PastoralList().GetBlock(0)->Paddocks().GetPaddock(number - 1);
    }
    // The window is given this root, and the session files lie in the FeedReader folder beneath
    // it. addFile writes to that same folder by its path within the scratch folder, so the two
    // paths have to change together.
    std::string appRoot() const { return scratch / "roaming/Verdane"; }
    std::string folder() const { return appRoot() + "/FeedReader"; }
    void addFile(const std::string& name, const std::string& text) const {
        scratch.write("roaming/Verdane/FeedReader/" + name, text);
    }

    ScratchFolder scratch;
    TFarmData root{nullptr};
    TFarm& farm = *root.AddFarm();
    std::vector<std::string> messages;
    NotifyHandler notify;
};

// Follows the whole import through its two stages. The first file has one record that matches a
// paddock by number and one that doesn't, so both ways of getting a paddock end up in the stored
// covers.
TEST_F(FeedReaderWindow, GoListsTheRecordsAndOKStoresThePaddockPickedInTheGrid) {
    addFile("Home 05 Mar 14.csv", "3,80.5\r\nWest,55\r\n");
    addFile("Home 07 Mar 14.csv", "4,60\r\n");
    FrmFeedReaderWidget window(plan(), appRoot());
    window.show();
    settle(window);
    EXPECT_EQ(window.windowTitle().toStdString(), "Feed Reader Import");
    EXPECT_EQ(window.Label1->text().toStdString(),
              "Select a session file and date, and click \"Go\"...");
    EXPECT_EQ(window.edtFile->Caption(), "Session");
    EXPECT_EQ(window.edtDate->Caption(), "Date of Measurement");
    EXPECT_EQ(window.edtFile->Items(),
              (std::vector<std::string>{"Home 05 Mar 14.csv", "Home 07 Mar 14.csv"}));
    // The window opens with the first file selected and the date read from that file's name: "Home
    // 05 Mar 14.csv" gives 05 Mar 14.
    EXPECT_EQ(window.edtFile->GetText(), "Home 05 Mar 14.csv");
    EXPECT_EQ(window.edtDate->GetText(), "05 Mar 14");
    // The dates on offer span the twelve months from 1 June 2013, the year passed to
    // FillStandardFarm by the fixture.
    EXPECT_EQ(window.edtDate->Min(), EncodeDate(2013, 6, 1));
    EXPECT_EQ(window.edtDate->Max(), EncodeDate(2014, 5, 31));
    EXPECT_EQ(window.btnOK->text().toStdString(), "Go");
    EXPECT_TRUE(window.btnOK->isEnabled());
    EXPECT_FALSE(window.FairReport1->isVisible());
    EXPECT_TRUE(window.lblFootNote->isVisible());

    // Choosing a file in the field takes its date; the first one again, its own.
    TPopupListForm& files = window.edtFile->ListForm();
    window.edtFile->ToggleDropDown();
    ASSERT_TRUE(files.isVisible());
    files.SetItemIndex(1);
    files.Choose();
    EXPECT_EQ(window.edtDate->GetText(), "07 Mar 14");
    // The field's text and the model's date are checked apart, since the choice has to reach both.
    EXPECT_EQ(window.Model().Date(), March5th + 2);
    window.edtFile->ToggleDropDown();
    files.SetItemIndex(0);
    files.Choose();
    EXPECT_EQ(window.Model().FileIndex(), 0);
    EXPECT_EQ(window.edtDate->GetText(), "05 Mar 14");

    // Taken before Go, because the click changes both. The form grows by GridHeight and moves up
    // by half of that, so its middle stays where it was on the screen.
    const QPoint place = window.pos();
    const int height = window.height();
    window.btnOK->click();
    settle(window);
    EXPECT_EQ(window.height(), height + FrmFeedReaderWidget::GridHeight);
    EXPECT_EQ(window.pos(), place - QPoint(0, FrmFeedReaderWidget::GridHeight / 2));
    EXPECT_TRUE(window.FairReport1->isVisible());
    EXPECT_EQ(window.FairReport1->height(), FrmFeedReaderWidget::GridHeight);
    EXPECT_FALSE(window.lblFootNote->isVisible());
    EXPECT_EQ(window.Label1->text().toStdString(),
              "Select a Verdane paddock for each record, then click OK.");
    EXPECT_EQ(window.btnOK->text().toStdString(), "OK");
    // Record 1, "3", found paddock 3 by its number.
    EXPECT_TRUE(window.btnOK->isEnabled());

    // "West" has no number: the user picks paddock 5 for it. Paddock 3, taken above, is not
    // offered in its row.
    press(window.FairReport1->paintPanel(), dataCellCentre(window, 3, 1));
    TFairListForm& list = window.FairReport1->listForm();
    ASSERT_TRUE(list.isVisible());
    const std::vector<std::string> entries = list.Items();
    // The prompt and nineteen paddocks: the block's twenty less paddock 3, which row 0 holds.
    ASSERT_EQ(entries.size(), 20u);
    EXPECT_EQ(entries[0], "Select Paddock...");
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Paddock 3"), 0);
    // Closed here because pickPaddock opens the list with a press of its own.
    list.Hide();
    pickPaddock(window, 1, "Paddock 5");
    // Records count from 0, so this is "West". The comparison is by address: the record points at
    // the farm's own paddock, not at a copy.
    EXPECT_EQ(window.Model().Data().GetRecord(1).Paddock, &paddock(5));

    // Taking paddock 3 off row 0 leaves OK on for row 1's pick; taking that too turns it off.
    pickPaddock(window, 0, "Select Paddock...");
    EXPECT_TRUE(window.btnOK->isEnabled());
    pickPaddock(window, 1, "Select Paddock...");
    EXPECT_FALSE(window.btnOK->isEnabled());
    // Paddock 3 was given up above, so row 0's list offers it again; pickPaddock would fail if the
    // entry were absent.
    pickPaddock(window, 0, "Paddock 3");
    pickPaddock(window, 1, "Paddock 5");
    EXPECT_TRUE(window.btnOK->isEnabled());

    // The same button that read "Go" now stores the covers and closes the dialog.
    window.btnOK->click();
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.Model().Cancelled());
    // The covers are stored under the session's date, one point for each paddock that a record
    // names.
    TCoverPoint* three = paddock(3).Covers().GetByDate(March5th);
    TCoverPoint* five = paddock(5).Covers().GetByDate(March5th);
    ASSERT_NE(three, nullptr);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(three->Method(), TCoverMethod::cmGenericHeight);
    // 80.5 and 55 have exact float values, so plain equality holds here. The mass is a derived
    // figure and is only checked to be above zero.
    EXPECT_EQ(three->Supplied(), 80.5f);
    EXPECT_EQ(five->Supplied(), 55.0f);
    EXPECT_GT(five->Mass(), 0.0f);
    // Besides the points in the paddocks, the plan gets an event for the date. The event names the
    // feed reader as its method, while the points carry the generic height method.
    const TCoverEvent* event = plan().CoverEvents().GetByDate(March5th);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Method(), TCoverMethod2::cmFeedReader);
    // The record's own name for the paddock is kept with the paddock under "FR".
    EXPECT_EQ(paddock(3).IDs().GetValueFor("FR"), "3");
    // No record names paddock 4, so it gets no point on that date.
    EXPECT_EQ(paddock(4).Covers().GetByDate(March5th), nullptr);
    // The file is moved rather than copied: its text is found unchanged under "Processed Files",
    // and the first place is empty.
    EXPECT_EQ(*readFile(folder() + "/Processed Files/Home 05 Mar 14.csv"), "3,80.5\r\nWest,55\r\n");
    EXPECT_FALSE(fs::exists(folder() + "/Home 05 Mar 14.csv"));
    EXPECT_TRUE(messages.empty());
}

// The records are in the reverse order of the test above, so the grid shows a row without a match
// first and a matched row beneath it.
TEST_F(FeedReaderWindow, TheRenderShowsTheGridHeadersOnceGoListsTheRecords) {
    addFile("Home 05 Mar 14.csv", "West,55\r\n3,80.5\r\n");
    FrmFeedReaderWidget window(plan(), appRoot());
    window.show();
    settle(window);
    // The fill has to be the header's own colour, since the smoothed edges of the glyphs blend
    // with what lies behind them and the search compares exact pixels. The size comes from the
    // grid for the same reason.
    const TColor headerFill = RGB(224, 224, 224);
    const int points = window.Model().Grid().DefaultFontSize;
    const QImage first = window.grab().toImage();
    // Before Go the caption must not be found. Without this check, finding it later would not show
    // that Go brought it up.
    EXPECT_FALSE(shows(first, captionPixels("FarmID", headerFill, points, true)));

    window.btnOK->click();
    settle(window);
    const QImage image = window.grab().toImage();
    // Equal sizes mean one image pixel for each unit of the window. On a scaled screen the grab
    // would be larger, and the captions drawn at plain size would not match it.
    EXPECT_EQ(image.size(), window.size());
    for (const char* caption : {"FarmID", "PaddockID", "Height (mm)", "Verdane Paddock"})
        EXPECT_TRUE(shows(image, captionPixels(caption, headerFill, points, true))) << caption;
    // Row 0's paddock cell, on white, asks for a paddock; row 1's names the match.
    EXPECT_TRUE(shows(image, captionPixels("Select Paddock...", clWhite, points)));
    EXPECT_TRUE(shows(image, captionPixels("Paddock 3", clWhite, points)));
    EXPECT_TRUE(shows(image, captionPixels("West", clWhite, points)));
}

// "fifty" stands where the height should be a number. The message has to quote that text, so the
// user can find the bad value in the file.
TEST_F(FeedReaderWindow, AFileThatCannotBeReadIsReportedAndTheDialogStaysInItsFirstStage) {
    addFile("Home 05 Mar 14.csv", "1,fifty\r\n");
    FrmFeedReaderWidget window(plan(), appRoot());
    window.show();
    settle(window);
    window.btnOK->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("fifty"), std::string::npos) << messages[0];
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.FairReport1->isVisible());
    // After the failure the button stays off until a file is chosen, so the same Go can't simply
    // be pressed again.
    EXPECT_FALSE(window.btnOK->isEnabled());
    const int grown = window.height();
    // The file, chosen again, enables the button; a second failing Go grows the form no more.
    window.edtFile->ToggleDropDown();
    // This is the entry already selected. Choosing it again still counts as a choice and turns the
    // button back on.
    window.edtFile->ListForm().SetItemIndex(0);
    window.edtFile->ListForm().Choose();
    EXPECT_TRUE(window.btnOK->isEnabled());
    window.btnOK->click();
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(window.height(), grown);
}

TEST_F(FeedReaderWindow, ADateWithACoverEventIsRefusedAndTheFieldGoesBack) {
    // A cover in a single paddock is enough to make 6 March a taken date, while 5 March, the
    // file's own date, stays free.
    paddock(1).Covers().FindOrCreateOn(March5th + 1)->SetMass(2100.0f);
    addFile("Home 05 Mar 14.csv", "3,80\r\n");
    FrmFeedReaderWidget window(plan(), appRoot());
    window.show();
    settle(window);
    window.Model().SetDate(March5th);
    TPopupDateForm& calendar = window.edtDate->DateForm();
    // What a press on the calendar's day does.
    const auto pickDate = [&](std::int32_t day) {
        calendar.SetDate(day);
        calendar.OnSelect(calendar);
    };
    // The refused day gives one message and leaves the field on 5 March. The free day after it is
    // accepted by field and model, and the message count stays at one.
    pickDate(March5th + 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "There is already a cover event on 06 Mar 14");
    EXPECT_EQ(window.edtDate->DateInt(), March5th);
    pickDate(March5th + 2);
    EXPECT_EQ(window.edtDate->DateInt(), March5th + 2);
    EXPECT_EQ(window.Model().Date(), March5th + 2);
    EXPECT_EQ(messages.size(), 1u);
}

// The modal opener, driven from inside its loop. (That a popup of a modal dialog takes the
// window system's presses is the popup's own test: the offscreen platform activates every window
// it shows, which takes the focus from the grid and closes its list.)
class ModalFeedReader : public FeedReaderWindow {
protected:
    // Runs `steps` on the open dialog once the modal loop runs.
    static void whileOpen(std::function<void(FrmFeedReaderWidget&)> steps) {
        // The timer can fire only once an event loop runs, and that is the dialog's modal loop, so
        // whileOpen has to be called before ShowFeedReaderImport. The steps are captured by copy
        // because whileOpen has returned by then.
        QTimer::singleShot(0, [steps] {
            auto* dialog = dynamic_cast<FrmFeedReaderWidget*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                ADD_FAILURE() << "no modal feed-reader dialog";
                return;
            }
            settle(*dialog);
            steps(*dialog);
            // A failed ASSERT inside the steps only leaves the steps, with the dialog still open.
            // Without the reject() here the modal loop would not end and the test run would hang.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the steps left the dialog open";
                dialog->reject();
            }
        });
    }
};

TEST_F(ModalFeedReader, OKAfterAPickInTheGridAppliesTheFile) {
    addFile("Home 05 Mar 14.csv", "West,55\r\n");
    UndoLog().Add("Add", "Feed Reader Cover Event", "");
    plan().SaveSnapshot();
    // Read before the dialog opens, so that Undo(before) below asks for the plan as it stood
    // without the new cover.
    const double before = UndoNow();
    whileOpen([this](FrmFeedReaderWidget& dialog) {
        dialog.btnOK->click();
        ASSERT_TRUE(dialog.FairReport1->isVisible());
        // The only record, "West", has no match, so after Go the button waits for a pick.
        EXPECT_FALSE(dialog.btnOK->isEnabled());
        settle(dialog);
        pickPaddock(dialog, 0, "Paddock 8");
        EXPECT_EQ(dialog.Model().Data().GetRecord(0).Paddock, &paddock(8));
        ASSERT_TRUE(dialog.btnOK->isEnabled());
        dialog.btnOK->click();
    });
    // Blocks until the steps above close the dialog, and answers true because they closed it with
    // OK.
    EXPECT_TRUE(ShowFeedReaderImport(plan(), nullptr, appRoot()));
    ASSERT_NE(paddock(8).Covers().GetByDate(March5th), nullptr);
    EXPECT_EQ(paddock(8).Covers().GetByDate(March5th)->Supplied(), 55.0f);
    EXPECT_TRUE(fs::exists(folder() + "/Processed Files/Home 05 Mar 14.csv"));
    // The opener's snapshot takes it back.
    plan().Undo(before);
    EXPECT_EQ(paddock(8).Covers().GetByDate(March5th), nullptr);
}

TEST_F(ModalFeedReader, CancelAfterGoChangesNothing) {
    addFile("Home 05 Mar 14.csv", "3,80\r\n");
    whileOpen([](FrmFeedReaderWidget& dialog) {
        dialog.btnOK->click();
        // Record "3" finds its paddock by number, so OK was ready to be pressed: it is Cancel, and
        // not a missing match, that keeps the cover from being stored.
        ASSERT_TRUE(dialog.btnOK->isEnabled());
        dialog.btnCancel->click();
    });
    EXPECT_FALSE(ShowFeedReaderImport(plan(), nullptr, appRoot()));
    EXPECT_EQ(paddock(3).Covers().GetByDate(March5th), nullptr);
    // The session file also stays in its place, so it can be imported later.
    EXPECT_TRUE(fs::exists(folder() + "/Home 05 Mar 14.csv"));
}

}  // namespace
}  // namespace verdane::meters
