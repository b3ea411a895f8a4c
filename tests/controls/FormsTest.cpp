/*
 * Checks a form for ticking entries in a list and a form that shows the progress of a running
 * task. The first is driven through its list items and buttons, and its modal run is ended by a
 * timer queued beforehand. The second is registered once and then shown, updated and hidden
 * through PleaseWait objects, whose lifetime decides how long it stays visible.
 */
#include "ControlsTestSupport.h"
#include "controls/frmPleaseWait.h"
#include "controls/frmSelect.h"
#include "platform/notify/PleaseWait.h"
#include "platform/qt/Fonts.h"
#include "platform/rtl/Error.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

class Forms : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, because the font and row height checks depend
    // on the installed fonts.
    static void SetUpTestSuite() { installFonts(); }
};

// Changes the item as a user's tick would, so the OK button follows. The index must belong to an
// added item.
void tick(TfrmSelect& form, int index, bool isTicked) {
    form.CheckListBox1->item(index)->setCheckState(isTicked ? Qt::Checked : Qt::Unchecked);
}

TEST_F(Forms, TheSelectFormIsLaidOutAsDesigned) {
    TfrmSelect form;
    EXPECT_EQ(form.windowTitle().toStdString(), "Select Mobs to Print");
    EXPECT_EQ(form.size(), QSize(327, 359));
    EXPECT_EQ(form.Panel1->geometry(), QRect(0, 310, 327, 49));
    EXPECT_EQ(form.CheckListBox1->geometry(), QRect(0, 0, 327, 310));
    EXPECT_EQ(form.btnOK->geometry(), QRect(150, 10, 81, 31));
    EXPECT_EQ(form.btnCancel->geometry(), QRect(240, 10, 81, 31));
    EXPECT_EQ(form.btnSelectAll->geometry(), QRect(5, 10, 81, 31));
    EXPECT_TRUE(form.btnOK->isDefault());
    EXPECT_EQ(form.font().pixelSize(), 12);
    form.AddItem("Cows");
    EXPECT_EQ(form.CheckListBox1->sizeHintForRow(0), 15);
    const QImage image = form.grab().toImage();
    EXPECT_EQ(image.size(), QSize(327, 359));
}

TEST_F(Forms, OkNeedsATick) {
    TfrmSelect form;
    EXPECT_FALSE(form.btnOK->isEnabled());
    // With an empty list, selecting all ticks nothing, so OK stays disabled.
    form.btnSelectAllClick();
    EXPECT_FALSE(form.btnOK->isEnabled());
    form.AddItem("Cows");
    form.AddItem("Heifers");
    EXPECT_FALSE(form.btnOK->isEnabled());
    tick(form, 1, true);
    EXPECT_TRUE(form.btnOK->isEnabled());
    EXPECT_EQ(form.SelCount(), 1);
    tick(form, 1, false);
    EXPECT_FALSE(form.btnOK->isEnabled());
    form.btnSelectAll->click();
    EXPECT_EQ(form.SelCount(), 2);
    EXPECT_TRUE(form.btnOK->isEnabled());
}

TEST_F(Forms, ExecuteIsTrueExactlyWhenOkClosesIt) {
    {
        TfrmSelect form;
        form.AddItem("Cows");
        form.AddItem("Heifers");
        form.AddItem("Bulls");
        // Execute does not return until the form closes, so the clicks are queued first and run
        // inside its event loop.
        QTimer::singleShot(0, [&] {
            tick(form, 0, true);
            tick(form, 2, true);
            form.btnOK->click();
        });
        EXPECT_TRUE(form.Execute());
        // The ticks can still be read after the form has closed.
        EXPECT_TRUE(form.GetChecked(0));
        EXPECT_FALSE(form.GetChecked(1));
        EXPECT_TRUE(form.GetChecked(2));
    }
    {
        TfrmSelect form;
        form.AddItem("Cows");
        QTimer::singleShot(0, [&] {
            // An entry is ticked before cancelling, so the false result comes from the way of
            // closing and not from an empty choice.
            tick(form, 0, true);
            form.btnCancel->click();
        });
        EXPECT_FALSE(form.Execute());
    }
    {
        TfrmSelect form;
        form.AddItem("Cows");
        QTimer::singleShot(0, [&] {
            tick(form, 0, true);
            // Closing the window counts as cancelling.
            form.close();
        });
        EXPECT_FALSE(form.Execute());
    }
}

TEST_F(Forms, ThePleaseWaitFormServesTheTasksProgress) {
    QWidget main;
    main.setGeometry(100, 100, 800, 600);
    TfrmPleaseWait form(&main);
    EXPECT_EQ(form.windowTitle().toStdString(), "Please Wait");
    EXPECT_EQ(form.size(), QSize(345, 56));
    EXPECT_EQ(form.Message(), "This may take a few moments...");
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form.ProgressBar1->height(), 10);
    EXPECT_TRUE(form.lblMessage->wordWrap());
    // Connects PleaseWait to this form, so it has to stay alive while the tasks below run.
    // Declared after form, it is destroyed before it.
    const auto registration = RegisterPleaseWait(form);
    std::vector<int> progress;
    {
        // The block ends the lifetime of wait, which hides the form.
        PleaseWait wait("Updating feeds for Plan 1...", 3);
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(form.isModal());
        EXPECT_EQ(form.Message(), "Updating feeds for Plan 1...");
        EXPECT_EQ(form.ProgressMax(), 3);
        EXPECT_EQ(form.geometry().center(), main.geometry().center());
        for (int step = 0; step < 3; ++step) {
            wait.SetProgress(step);
            progress.push_back(form.Progress());
        }
    }
    EXPECT_EQ(progress, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(form.isVisible());
    try {
        PleaseWait wait("Updating feeds for Plan 2...", 3);
        wait.SetProgress(0);
        EXPECT_TRUE(form.isVisible());
        // Unwinding destroys wait before the handler is entered, so the form is hidden after a
        // failed task as well.
        throw Error("A feed is missing.");
    } catch (const Error&) {
    }
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace verdane
