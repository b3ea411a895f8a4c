// The feedback survey's window offscreen, and the survey as the main window reaches it: its
// menu command and its shut-down hook, against the stand-in service.
#include "screens/17-dialogs/qt/FrmNPSDialog.h"

#include "../../../controls/ControlsTestSupport.h"
#include "../../../shell/FVerdaneMainTestSupport.h"
#include "CloudStandIn.h"
#include "Common/VerdanePersist.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudData.h"
#include "farm/FarmData.h"
#include "platform/qt/Fonts.h"
#include "shell/MainDialogs.h"
#include "shell/qt/FVerdaneMainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

namespace verdane::test {
namespace {

using verdane::testing_support::pixel;

// Sends a left press with no release, so a test that uses it shows that the survey's grids act on
// the press alone. sendEvent delivers at once: when this returns, the handler has already run.
void npsClick(QWidget& widget, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), widget.mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

// Keeps the event loop turning for at least this long, so that timers of the dialog can fire. A
// plain sleep would block the thread that has to run them, and the page would not change.
void npsWait(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Points the survey at a local test server that knows a single tag, a positive one, and records
// what the survey did when it came up modally. The constructor body may use the server because
// members are built before it runs.
class NPSWindow : public MainFormTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    NPSWindow() {
        TCloudConnect& connect = root().Cloud().Connect();
        connect.SetTargetDB(3);
        connect.SetOffline(false);
        VerdanePersist().SetAsString("NPSLocalURL", server.BaseURL());
        server.Route({"GET",
                      "/nps/tags",
                      200,
                      {},
                      R"([{"IsPositive": true, "TagID": 1, "Tag": "Ease of use"}])"});
    }
    // Records the survey when it is shown and closes it with "Ask me later".
    void answerLaterWhenShown() {
        // Must be queued before the call that opens the survey, since that call blocks until the
        // survey closes. The timer then fires inside the modal loop. When no survey is up, it
        // returns without touching the counters, which is how a test proves that nothing was
        // shown.
        QTimer::singleShot(0, [this] {
            auto* dialog = dynamic_cast<FrmNPSDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            ++shown;
            shownPage = dialog->pages->currentIndex();
            dialog->btnLater->click();
        });
    }

    testing::CloudStandIn server;
    int shown = 0;
    // No page has the index -1, so a survey that never showed can't be mistaken for one on the
    // score page, which is 0.
    int shownPage = -1;
};

TEST_F(NPSWindow, TheScorePageDrawsTenCirclesAndTheClickedOneNavy) {
    TfrmNPS form;
    FrmNPSDialog dialog(form);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.size(), QSize(880, 532));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    NPSScoreGrid& grid = *dialog.grdScore;
    // A fifth of the grid's height is the diameter, in whole pixels: a height of 204 would give 40
    // and a radius of 20.
    const int radius = grid.height() / 5 / 2;
    QImage image = grid.grab().toImage();
    for (int column = 1; column <= 10; ++column) {
        SCOPED_TRACE(column);
        const QPoint centre = grid.CircleCentre(column);
        EXPECT_EQ(pixel(image, centre.x(), centre.y()), RGB(255, 255, 255));
        // The outline is looked for in five pixels around the right-hand edge of the circle, from
        // radius - 2 to radius + 2, so that rounding or smoothing by a pixel or two doesn't fail
        // the test.
        bool isOutlined = false;
        for (int x = centre.x() + radius - 2; x <= centre.x() + radius + 2; ++x)
            isOutlined = isOutlined || pixel(image, x, centre.y()) != RGB(255, 255, 255);
        EXPECT_TRUE(isOutlined) << "a circle is drawn";
    }
    EXPECT_EQ(pixel(image, grid.CircleCentre(0).x(), grid.CircleCentre(0).y()), RGB(255, 255, 255))
        << "no circle in column 0";
    npsClick(grid, grid.CircleCentre(7));
    QApplication::processEvents();
    image = grid.grab().toImage();
    int navy = 0;
    for (int column = 1; column <= 10; ++column) {
        const QPoint centre = grid.CircleCentre(column);
        const TColor colour = pixel(image, centre.x(), centre.y());
        if (colour == RGB(0, 0, 128)) ++navy;
        EXPECT_EQ(colour, column == 7 ? RGB(0, 0, 128) : RGB(255, 255, 255)) << column;
    }
    EXPECT_EQ(navy, 1);
    EXPECT_EQ(form.Data.Score(), 7);
    // Checked straight after the click, before the delay is over. The wait below is twice the 200
    // ms, which leaves room for a slow machine.
    EXPECT_EQ(dialog.pages->currentIndex(), 0) << "the tags page follows after 200 ms";
    npsWait(400);
    EXPECT_EQ(dialog.pages->currentIndex(), 1);
    EXPECT_EQ(dialog.lblTagsHeading->text().toStdString(), "What features do you value the most?");
}

TEST_F(NPSWindow, ATagClickedOnTheGridTurnsItsColour) {
    TfrmNPS form;
    // Initialise comes after the connection is set and before the dialog is built over the form.
    // If it fails the test stops here, as the tag grid checks below would mean nothing.
    form.Data.Connect = &root().Cloud().Connect();
    ASSERT_TRUE(form.Initialise());
    FrmNPSDialog dialog(form);
    dialog.show();
    // A score of 3 leads to the negative tags, which is why the checks below read Data.Negative,
    // while the server's one tag is positive.
    npsClick(*dialog.grdScore, dialog.grdScore->CircleCentre(3));
    npsWait(400);
    ASSERT_EQ(dialog.pages->currentIndex(), 1);
    NPSTagGrid& grid = *dialog.grdTags;
    EXPECT_EQ(grid.height(), 7 * NPSTagGrid::RowHeight);
    // This cell has no tag of its own from the server: the click on it has to produce a custom
    // tag, which the checks then find at index 0, already selected.
    const QRect custom = grid.CellRect(1, 2);
    npsClick(grid, custom.center());
    QApplication::processEvents();
    ASSERT_TRUE(form.Data.Negative.GetTag(0)->Custom);
    EXPECT_TRUE(form.Data.Negative.GetTag(0)->Selected);
    const QImage image = grid.grab().toImage();
    // Sampled four pixels in from the left edge, at half height, to read the fill rather than any
    // text in the middle of the cell.
    EXPECT_EQ(pixel(image, custom.left() + 4, custom.center().y()), RGB(255, 140, 140));
    // With a custom tag selected, OK goes on to page 2, where its text is typed.
    dialog.btnTagsOK->click();
    EXPECT_EQ(dialog.pages->currentIndex(), 2) << "the custom page";
    EXPECT_TRUE(dialog.memCustom->hasFocus());
}

TEST_F(NPSWindow, TheMenuCommandShowsTheSurveyAtOnce) {
    const TMainFormItemStates states = MainFormItemStates(false, true);
    EXPECT_TRUE(states.NetPromoterScore.Enabled);
    EXPECT_FALSE(states.NetPromoterScore.Hint.has_value());
    // Set on purpose: the menu command has to show the survey even when NPSBlocked is on.
    VerdanePersist().SetAsBool("NPSBlocked", true);
    VerdanePersist().SetAsString2("CloudToken", "token");  // a signed-in user starts online
    TConsoleParams params;
    const std::unique_ptr<FVerdaneMainWindow> window = ShowMainWindow({}, params);
    // Stopped so that its timeout can't fire while the survey's modal loop is running below.
    window->StartTimer().stop();
    TMainMenuItem& item = window->Form().MainMenu1.Item("itmNetPromoterScore");
    EXPECT_TRUE(item.Enabled);
    answerLaterWhenShown();
    item.OnClick(item);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(shownPage, 0) << "the score page";
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Target, "/nps/tags");
    // The menu command leaves the session count alone even though the survey was answered with
    // "Ask me later". After the same answer the shut-down hook leaves 5.
    EXPECT_EQ(VerdanePersist().GetAsInt("NPSSessionCount"), 0) << "nothing counted";
}

TEST_F(NPSWindow, TheShutDownHookShowsTheSurveyAtTheEleventhClosing) {
    ASSERT_TRUE(MainDialogs().NetPromoterScoreAtClose);
    TCloudConnect& connect = root().Cloud().Connect();
    for (int closing = 1; closing <= 10; ++closing) {
        answerLaterWhenShown();
        MainDialogs().NetPromoterScoreAtClose(connect);
        // Runs the queued callback while no survey is open. Without this, ten of them would still
        // be waiting at the eleventh closing and would fire there too, which could spoil the
        // count.
        QApplication::processEvents();
    }
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(server.Requests().empty());
    answerLaterWhenShown();
    MainDialogs().NetPromoterScoreAtClose(connect);
    EXPECT_EQ(shown, 1);
    // After "Ask me later" the count stands at 5, neither at 0 nor at the eleven closings made
    // here.
    EXPECT_EQ(VerdanePersist().GetAsInt("NPSSessionCount"), 5) << "Later";
}

}  // namespace
}  // namespace verdane::test
