// How the window thread waits for a cloud request, offscreen: it repaints, the progress window's
// Later ends a download, and nothing else of the program runs meanwhile.

#include "cloud/forms/CloudRequestWait.h"

#include "../CloudConnectFixture.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudError.h"
#include "cloud/forms/FrmCloudSyncDialogWidget.h"
#include "controls/PanelButtonWidget.h"
#include "platform/rtl/MemoryStream.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>

namespace verdane::test {
namespace {

using testing::CloudStandIn;
using testing::StandInTls;

// Counts the paints that happen while the flag it watches is set.
class PaintCounter : public QWidget {
public:
    // The flag is kept by reference and read at paint time, so it must outlive the widget.
    PaintCounter(const bool& isWatched, QWidget* parent)
        : QWidget(parent), m_isWatched(isWatched) {}
    int Paints() const { return m_paints; }

protected:
    // Paints from the first show, or from after the request, arrive while the flag is false and
    // are not counted.
    void paintEvent(QPaintEvent*) override {
        if (m_isWatched) ++m_paints;
    }

private:
    const bool& m_isWatched;
    int m_paints = 0;
};

// The events are posted, not sent: they stay in the queue until some event loop runs, which lets a
// test place a click that arrives in the middle of a blocking request. Qt takes ownership of
// posted events and deletes them. The release reports no held button, since the state is the one
// after the event.
void postClick(QWidget& widget) {
    const QPointF centre(widget.width() / 2.0, widget.height() / 2.0);
    const QPointF global = widget.mapToGlobal(centre);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            &widget,
            new QMouseEvent(type, centre, global, Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
}

// Each pass handles events for at most about 20 ms before the clock is read again, so the wait can
// overrun slightly but does not end early.
void processEventsFor(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

class CloudRequestWaitTest : public CloudConnectFixture {};

TEST_F(CloudRequestWaitTest, WindowsRepaintButNoOtherInputTimerOrCloseGetsIn) {
    CloudStandIn server(StandInTls::Trusted);
    // The answer is held back for 800 ms, far longer than the 50 ms timer below, so the timer
    // falls due while the request is still running.
    server.Route(
        {"GET", "/cloud/production/api/files/8", 200, {}, "PK", std::chrono::milliseconds(800)});
    bool isRunning = false;
    QWidget main;
    main.resize(240, 120);
    auto* canvas = new PaintCounter(isRunning, &main);
    canvas->setGeometry(0, 0, 240, 80);
    auto* open = new QPushButton("Open", &main);
    open->setGeometry(0, 80, 100, 30);
    int clicks = 0;
    QObject::connect(open, &QPushButton::clicked, [&clicks] { ++clicks; });
    main.show();
    // The first paints are over before the flag is set, so a counted paint belongs to the request.
    // Showing the window also creates the windowHandle() used further down.
    processEventsFor(100);
    bool isTimerFired = false;
    bool isTimerFiredDuringRequest = false;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(50);
    // The handler notes whether the request was running at the moment it fired, which tells a
    // held-back timer from one that got in.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        isTimerFired = true;
        isTimerFiredDuringRequest = isRunning;
    });

    // The callbacks supply the progress window and its state. Both give null here, so there is no
    // window whose input could be let through. The object must stay alive across Get2.
    const CloudRequestWait wait([] { return nullptr; }, [] { return nullptr; });
    auto connect = connectTo(server);
    // Signing in comes before anything is queued, so that the posted click and close are still
    // waiting when Get2 starts.
    connect->Authenticate();
    connect->URL = "files/8";
    // update() merely schedules a paint, so the canvas is redrawn once events are handled, which
    // is during Get2.
    canvas->update();
    timer.start();
    postClick(*open);
    // As the window system asks: the close reaches the window before its widget.
    QCoreApplication::postEvent(main.windowHandle(), new QCloseEvent);
    MemoryStream stream;
    isRunning = true;
    const bool isOK = connect->Get2(stream);
    isRunning = false;

    EXPECT_TRUE(isOK) << connect->ErrMessage();
    EXPECT_GE(canvas->Paints(), 1) << "the window repaints during the request";
    EXPECT_FALSE(isTimerFiredDuringRequest);
    // Normal event handling resumes for 300 ms. The timer gets its turn, and a click that had
    // merely been postponed would arrive now, so a count of zero proves that it was dropped.
    processEventsFor(300);
    EXPECT_TRUE(isTimerFired) << "a timer held back fires after the request";
    EXPECT_EQ(clicks, 0) << "a click during the request is dropped";
    EXPECT_TRUE(main.isVisible()) << "a close request during the request is refused";
}

TEST_F(CloudRequestWaitTest, LaterInTheProgressWindowEndsARunningDownloadAndStaysOnline) {
    CloudStandIn server(StandInTls::Trusted);
    // With an answer 10 seconds away and a limit of 4 seconds below, Get2 cannot pass by simply
    // waiting for the server.
    server.Route(
        {"GET", "/cloud/production/api/files/8", 200, {}, "PK", std::chrono::milliseconds(10000)});
    TfrmCloudSyncDialog state;
    state.SetText("Downloading Files");
    state.SetAllowCancel(true);
    // The state must be shown before Follow, because the presenter opens no window for a hidden
    // one.
    state.Show();
    CloudSyncWindowPresenter presenter(nullptr);
    presenter.Follow(&state);
    ASSERT_NE(presenter.Window(), nullptr);
    processEventsFor(100);
    // This time the callbacks return the real progress window and its state, which is what lets
    // the click on Later through while other input is held off.
    const CloudRequestWait wait([&presenter]() -> QWidget* { return presenter.Window(); },
                                [&state]() -> const TfrmCloudSyncDialog* { return &state; });
    auto connect = connectTo(server);
    connect->Authenticate();
    connect->URL = "files/8";
    // Queued before Get2, the click is delivered while the request waits. Sent directly, it would
    // cancel before the download had begun.
    postClick(presenter.Window()->CancelButton());
    const auto start = std::chrono::steady_clock::now();
    MemoryStream stream;
    EXPECT_FALSE(connect->Get2(stream));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_TRUE(state.Cancelled());
    EXPECT_TRUE(connect->Cancelled());
    // rfind with position 0 matches at the start alone, so this checks the prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(connect->ErrMessage().rfind("EHttpCancelledError", 0), 0u) << connect->ErrMessage();
    // Called on purpose after the cancel: it must show no message, and the connection must still
    // count as online.
    connect->DisplayErrorMessage();
    EXPECT_TRUE(shown.empty()) << "a cancelled download is no failure of the service";
    EXPECT_TRUE(connect->Online());
}

}  // namespace
}  // namespace verdane::test
