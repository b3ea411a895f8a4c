/*
 * Drives a real TcePopupPanel with Qt events and checks what opens it, what closes it and which
 * presses reach their target. PopupScene holds the popup, a second window and counters that the
 * handlers raise, so a test sends an event and then compares visibility with the counts.
 * OpenPopup() is shared by the whole class, so each test leaves it empty, by hiding its popup or
 * by destroying it. The last test checks the placement arithmetic of FitPopupOnScreen and needs no
 * widget.
 */
#include "controls/cePopupPanel.h"

#include "ControlsTestSupport.h"
#include "controls/PaintPanel.h"
#include "controls/PopupScreen.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QtGui/qevent.h>
#include <gtest/gtest.h>

#include <memory>

namespace verdane {
namespace {

using testing_support::sendMouse;

// A popup with one child, and another window with a control of its own.
struct PopupScene {
    // Each window stands before the child that takes its address, since members are initialized in
    // declaration order. The windows own the children made with new and delete them.
    TcePopupPanel popup;
    TPaintPanel* inside = new TPaintPanel(&popup);
    QWidget form;
    TPaintPanel* other = new TPaintPanel(&form);
    int hides = 0;
    int insidePresses = 0;
    int otherPresses = 0;

    // The handlers capture this, so a scene must stay where it was built. Only the form is shown
    // here; each test shows the popup itself.
    PopupScene() {
        inside->setGeometry(10, 10, 50, 50);
        other->setGeometry(0, 0, 50, 50);
        popup.OnHide = [this](TcePopupPanel& sender) {
            EXPECT_EQ(&sender, &popup);
            ++hides;
        };
        inside->OnMouseDown = [this](TPaintPanel&, const MouseEvent&) { ++insidePresses; };
        other->OnMouseDown = [this](TPaintPanel&, const MouseEvent&) { ++otherPresses; };
        form.show();
    }
};

TEST(TcePopupPanel, IsAHiddenFramelessToolWindowOnTop) {
    TcePopupPanel popup;
    EXPECT_TRUE(popup.isWindow());
    EXPECT_TRUE(popup.isHidden());
    EXPECT_EQ(popup.size(), QSize(160, 160));
    EXPECT_TRUE(popup.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(popup.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Together with WA_ShowWithoutActivating this leaves the keyboard focus where it was when the
    // popup appears.
    EXPECT_TRUE(popup.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_EQ(popup.windowType(), Qt::Tool);
    EXPECT_TRUE(popup.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(popup.HasRaisedBevel());
}

TEST(TcePopupPanel, ShowsAtItsScreenPlaceAndBecomesTheOpenPopup) {
    TcePopupPanel popup;
    popup.SetLeft(300);
    popup.SetTop(200);
    popup.Show();
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.pos(), QPoint(300, 200));
    EXPECT_EQ(TcePopupPanel::OpenPopup(), &popup);
    popup.Hide();
    EXPECT_EQ(TcePopupPanel::OpenPopup(), nullptr);
}

TEST(TcePopupPanel, APressInsideReachesItsTarget) {
    PopupScene scene;
    scene.popup.Show();
    sendMouse(*scene.inside, QEvent::MouseButtonPress, {5, 5});
    sendMouse(*scene.inside, QEvent::MouseButtonRelease, {5, 5});
    // (1, 1) lies on the popup's own surface, since the child starts at (10, 10). It counts as
    // inside, so the popup stays open, and the child's count stays at 1.
    sendMouse(scene.popup, QEvent::MouseButtonPress, {1, 1});
    EXPECT_EQ(scene.insidePresses, 1);
    EXPECT_TRUE(scene.popup.isVisible());
    EXPECT_EQ(scene.hides, 0);
    scene.popup.Hide();
}

TEST(TcePopupPanel, APressOutsideClosesThePopupAndIsSwallowed) {
    // Qt reports the second press of a double click as MouseButtonDblClick, not as a press, so
    // both types have to close the popup.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}) {
        PopupScene scene;
        scene.popup.Show();
        sendMouse(*scene.other, type, {5, 5});
        EXPECT_EQ(scene.otherPresses, 0);
        EXPECT_FALSE(scene.popup.isVisible());
        EXPECT_EQ(scene.hides, 1);
        EXPECT_EQ(TcePopupPanel::OpenPopup(), nullptr);
        // Closed: presses reach the control again.
        sendMouse(*scene.other, QEvent::MouseButtonPress, {5, 5});
        EXPECT_EQ(scene.otherPresses, 1);
    }
}

TEST(TcePopupPanel, MovesAndReleasesOutsideDoNotClose) {
    PopupScene scene;
    scene.popup.Show();
    sendMouse(*scene.other, QEvent::MouseButtonRelease, {5, 5});
    sendMouse(*scene.other, QEvent::MouseMove, {6, 6}, Qt::NoButton);
    EXPECT_TRUE(scene.popup.isVisible());
    scene.popup.Hide();
    EXPECT_EQ(scene.hides, 1);
}

TEST(TcePopupPanel, TheApplicationTurningInactiveClosesIt) {
    PopupScene scene;
    scene.popup.Show();
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    // sendEvent delivers before it returns and does not take ownership, so an event on the stack
    // will do and the result can be checked at once.
    QCoreApplication::sendEvent(qApp, &inactive);
    EXPECT_FALSE(scene.popup.isVisible());
    EXPECT_EQ(scene.hides, 1);
    // No popup open: turning active again shows nothing.
    QApplicationStateChangeEvent active(Qt::ApplicationActive);
    QCoreApplication::sendEvent(qApp, &active);
    EXPECT_FALSE(scene.popup.isVisible());
}

TEST(TcePopupPanel, FocusMovingOutsideClosesItButNotInside) {
    PopupScene scene;
    scene.popup.Show();
    // The arguments are the widget losing the focus and the one gaining it. Closing takes both a
    // loser inside the popup and a gainer outside it: inside to popup stays open, other to form
    // stays open, inside to other closes.
    scene.popup.FocusMoved(scene.inside, &scene.popup);
    EXPECT_TRUE(scene.popup.isVisible());
    scene.popup.FocusMoved(scene.other, &scene.form);
    EXPECT_TRUE(scene.popup.isVisible());
    scene.popup.FocusMoved(scene.inside, scene.other);
    EXPECT_FALSE(scene.popup.isVisible());
    EXPECT_EQ(scene.hides, 1);
}

TEST(TcePopupPanel, HideOfAClosedPopupFiresNothing) {
    TcePopupPanel popup;
    int hides = 0;
    popup.OnHide = [&](TcePopupPanel&) { ++hides; };
    popup.Hide();
    popup.Show();
    popup.Hide();
    popup.Hide();
    // Of the three Hide calls only the middle one finds the popup visible, so OnHide runs once.
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(popup.isHidden());
}

TEST(TcePopupPanel, ASecondPopupBecomesTheOneOutsidePressesClose) {
    PopupScene scene;
    TcePopupPanel second;
    TPaintPanel* secondInside = new TPaintPanel(&second);
    int secondPresses = 0;
    secondInside->OnMouseDown = [&](TPaintPanel&, const MouseEvent&) { ++secondPresses; };
    scene.popup.Show();
    second.Show();
    EXPECT_EQ(TcePopupPanel::OpenPopup(), &second);
    sendMouse(*secondInside, QEvent::MouseButtonPress, {2, 2});
    EXPECT_EQ(secondPresses, 1);
    // A press inside the first now counts as outside.
    sendMouse(*scene.inside, QEvent::MouseButtonPress, {2, 2});
    EXPECT_EQ(scene.insidePresses, 0);
    EXPECT_FALSE(second.isVisible());
    // Closing the second popup does not make the first one the open popup again, although it is
    // still visible.
    EXPECT_EQ(TcePopupPanel::OpenPopup(), nullptr);
    // The first popup was never closed by the press, so its own Hide still fires OnHide.
    scene.popup.Hide();
    EXPECT_EQ(scene.hides, 1);
}

TEST(TcePopupPanel, DestroyingTheOpenPopupEndsTheHook) {
    QWidget form;
    TPaintPanel* other = new TPaintPanel(&form);
    int presses = 0;
    other->OnMouseDown = [&](TPaintPanel&, const MouseEvent&) { ++presses; };
    {
        TcePopupPanel popup;
        // The popup is still shown when the scope ends, so its destructor has to clear OpenPopup()
        // and stop the swallowing of presses.
        popup.Show();
    }
    EXPECT_EQ(TcePopupPanel::OpenPopup(), nullptr);
    sendMouse(*other, QEvent::MouseButtonPress, {2, 2});
    EXPECT_EQ(presses, 1);
}

TEST(TcePopupPanel, FreeingAPopupWhoseChildHasTheFocusIsSafe) {
    auto popup = std::make_unique<TcePopupPanel>();
    auto* inside = new QLineEdit(popup.get());
    popup->Show();
    QApplication::setActiveWindow(popup.get());
    inside->setFocus();
    QApplication::processEvents();
    // An ASSERT, because without the focus in the child the deletion below would not exercise the
    // case.
    ASSERT_EQ(QApplication::focusWidget(), inside);
    // The child gives up the focus while QWidget frees it, after the popup's own destructor.
    popup.reset();
    EXPECT_EQ(TcePopupPanel::OpenPopup(), nullptr);
}

// Through the window system's mouse, which a modal dialog filters for the windows it blocks.
TEST(TcePopupPanel, APopupOpenedInAModalDialogTakesPresses) {
    QDialog dialog;
    TcePopupPanel popup;
    TPaintPanel* inside = new TPaintPanel(&popup);
    inside->setGeometry(0, 0, 50, 50);
    int presses = 0;
    inside->OnMouseDown = [&](TPaintPanel&, const MouseEvent&) { ++presses; };
    // The timer is queued before exec(), which blocks until the dialog ends, so the lambda runs
    // inside the modal loop.
    QTimer::singleShot(0, [&] {
        popup.Show();
        QApplication::processEvents();
        // windowHandle() is null until the native window exists, so the click has to follow
        // Show().
        QTest::mouseClick(popup.windowHandle(), Qt::LeftButton, Qt::NoModifier, {10, 10});
        popup.Hide();
        // Ends the modal loop; without it exec() would not return.
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(presses, 1);
}

TEST(FitPopupOnScreen, OpensLeftOrAboveNearTheEdges) {
    const PopupScreen screen{800, 600, 17};
    struct Row {
        const char* name;
        TRect popup;
        TPoint expected;
    };
    // An edge that is only touched still fits. Past it, the popup moves back by its own size: 801
    // > 800 gives left 661 - 140 = 521, and 571 > 600 - 30 gives top 371 - 200 = 171. The axes are
    // independent, so "both" moves by 140 and by 100.
    const Row rows[] = {
        {"fits", {100, 100, 240, 300}, {100, 100}},
        {"right edge exactly", {660, 100, 800, 300}, {660, 100}},
        {"past the right edge", {661, 100, 801, 300}, {521, 100}},
        {"bottom less 30 exactly", {100, 370, 240, 570}, {100, 370}},
        {"past the bottom less 30", {100, 371, 240, 571}, {100, 171}},
        {"both", {700, 500, 840, 600}, {560, 400}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FitPopupOnScreen(row.popup, screen), row.expected);
    }
}

}  // namespace
}  // namespace verdane
