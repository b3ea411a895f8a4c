// The report grid as a control, offscreen: Qt's keys, presses, double clicks and wheel reach the
// grid, and the scroll bar and tab strip follow the grid's state.

#include "controls/ReportGridWidget.h"

#include "controls/FairListForm.h"
#include "controls/PaintPanel.h"
#include "controls/RAdudIvaruvEdit.h"
#include "grid/ReportCell.h"
#include "grid/cFairReport.h"
#include "platform/canvas/RecordingCanvas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace verdane {
namespace {

// 40 rows of 4 editable columns, 20 pixels a row at 96 pixels per inch; the bar leaves 385
// pixels, so columns are 96 wide.
struct GridWindow {
    QWidget window;
    // The window is the Qt parent of both controls and deletes them, so the plain pointers here
    // own nothing. Creating the grid before the line edit also puts it earlier in the tab order,
    // which the Tab test relies on.
    ReportGridWidget* widget = new ReportGridWidget(&window);
    QLineEdit* next = new QLineEdit(&window);
    std::vector<std::string> log;

    GridWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(widget);
        layout->addWidget(next);
        RAdudIvaruvBand& data = grid().GetGroups(0).Data();
        data.SetRowCount(40);
        data.SetColCount(4);
        // The height is given in points: 15 * 96 / 72 gives the 20 pixels that the positions in
        // these tests count on.
        data.SetRowHeight(15);
        // The band asks this handler for its cells, so every cell of the band comes out editable
        // without any stored data.
        data.OnGetCell = [](RAdudIvaruv&, TReportCell& cell) {
            cell.SetState(TCellState::csEditable);
        };
        data.OnDblClick = [this](RAdudIvaruv&, TReportCellID& cell) {
            log.push_back("double " + std::to_string(cell.Col) + "," + std::to_string(cell.Row));
        };
        // The width is chosen for the arithmetic: 401 less the 16 of the bar is 385, and 385 / 4
        // rounds down to columns of 96. Another width would shift the cells under the fixed mouse
        // positions.
        widget->setMinimumSize(401, 200);
        window.show();
        window.activateWindow();
        settle();
    }
    RAdudIvaruv& grid() { return widget->grid(); }
    // The layout paint and the paint it asks for.
    void settle() {
        // repaint() paints at once, and processEvents() then delivers whatever that paint has
        // queued, so the rounds let the scroll bar and tab strip catch up with the grid.
        for (int i = 0; i < 3; ++i) {
            widget->paintPanel().repaint();
            QApplication::processEvents();
        }
    }
    void mouse(QEvent::Type type, QPointF position, Qt::MouseButton button = Qt::LeftButton) {
        QWidget& panel = widget->paintPanel();
        // Qt reports in buttons() what is held after the event, so a release of the only button
        // carries none.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, position, panel.mapToGlobal(position), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&panel, &event);
    }
    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
        // Keys go to the grid control, while the mouse events above go to the paint panel inside
        // it.
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers);
        QApplication::sendEvent(widget, &release);
    }
    std::pair<int, int> selected() { return {grid().SelCol(), grid().SelRow()}; }
};

TEST(ReportGridWidget, PressesKeysAndDoubleClicksReachTheGrid) {
    GridWindow w;
    ASSERT_EQ(w.widget->paintPanel().width(), 401);
    ASSERT_EQ(w.grid().Width2, 385);
    // With columns of 96 and rows of 20, (150, 30) lies in column 1 (96 to 192) and row 1 (20 to
    // 40).
    w.mouse(QEvent::MouseButtonPress, {150, 30});
    w.mouse(QEvent::MouseButtonRelease, {150, 30});
    EXPECT_EQ(w.selected(), (std::pair{1, 1}));
    w.key(Qt::Key_Right);
    EXPECT_EQ(w.selected(), (std::pair{2, 1}));
    // Tab moves down (taDown) and stays with the grid.
    w.key(Qt::Key_Tab);
    EXPECT_EQ(w.selected(), (std::pair{2, 2}));
    // These four events are the sequence Qt sends for a real double click, where the second press
    // arrives as the double click itself. (300, 70) is column 3, row 3.
    w.mouse(QEvent::MouseButtonPress, {300, 70});
    w.mouse(QEvent::MouseButtonRelease, {300, 70});
    w.mouse(QEvent::MouseButtonDblClick, {300, 70});
    w.mouse(QEvent::MouseButtonRelease, {300, 70});
    EXPECT_EQ(w.log, std::vector<std::string>{"double 3,3"});
    EXPECT_EQ(w.selected(), (std::pair{3, 3}));
}

TEST(ReportGridWidget, TheScrollBarAndTheGridAgreeAfterAWheelAndABarMove) {
    GridWindow w;
    QScrollBar& bar = w.widget->scrollBar();
    ASSERT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.maximum(), w.grid().VScrollBar().Max);
    // 40 rows of 20 pixels make 800: the bar counts pixels, not rows.
    EXPECT_EQ(bar.maximum(), 800);
    EXPECT_EQ(bar.pageStep(), w.grid().VScrollBar().Page());
    EXPECT_EQ(bar.geometry(), QRect(386, 0, 16, w.grid().Height2 + w.grid().Height3));
    QWidget& panel = w.widget->paintPanel();
    // A wheel notch is 120 in Qt's angle units, so -240 is two notches towards the end. Each notch
    // scrolls 20 pixels, one row, which gives position 40.
    QWheelEvent wheel(QPointF(50, 50), panel.mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&panel, &wheel);
    EXPECT_TRUE(wheel.isAccepted());
    EXPECT_EQ(w.grid().VScrollBar().Position, 40);
    EXPECT_EQ(bar.value(), 40);
    // Moving the bar from its own side must reach the grid as well, since setValue() signals the
    // change just as a drag would.
    bar.setValue(300);
    EXPECT_EQ(w.grid().VScrollBar().Position, 300);
    EXPECT_EQ(w.grid().TopRow, 300);
    // TopRow is a pixel offset here. A press at y = 10 is 310 pixels into the rows, and 310 / 20
    // gives row 15.
    w.mouse(QEvent::MouseButtonPress, {50, 10});
    EXPECT_EQ(w.selected(), (std::pair{0, 15}));
}

TEST(ReportGridWidget, WithTaBlurTabLeavesTheGrid) {
    GridWindow w;
    w.grid().TabAction = TTabAction::taBlur;
    w.widget->setFocus();
    QApplication::processEvents();
    // Without focus on the grid there is nothing for Tab to move, so the test is skipped instead
    // of failing on the platform's behaviour.
    if (!w.widget->hasFocus()) GTEST_SKIP() << "the offscreen window took no focus";
    w.key(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(w.next->hasFocus());
    EXPECT_FALSE(w.widget->hasFocus());
}

TEST(ReportGridWidget, TabPagingShowsATabPerGroupAndATabClickSelectsItsGroup) {
    GridWindow w;
    w.grid().SetGroupCount(2);
    w.grid().GetGroups(0).Caption = "Cows";
    w.grid().GetGroups(1).Caption = "Heifers";
    w.grid().SetPaging(TReportPaging::rpTab);
    // The strip is brought up to date by the paint passes, so visibility and tab count are read
    // only after them.
    w.settle();
    TFairTabControl& tabs = w.widget->tabControl();
    ASSERT_TRUE(tabs.isVisible());
    ASSERT_EQ(tabs.count(), 2);
    EXPECT_EQ(tabs.tabText(1).toStdString(), "Heifers");
    EXPECT_EQ(w.widget->paintPanel().y(), tabs.height());
    // Setting the index stands in for the click; the strip reports the change and the grid selects
    // the group.
    tabs.setCurrentIndex(1);
    EXPECT_EQ(w.grid().SelGroup(), 1);
    w.grid().SetPaging(TReportPaging::rpNone);
    // No settle() comes before these checks, so turning paging off must hide the strip and move
    // the panel back up within the call itself.
    EXPECT_FALSE(tabs.isVisible());
    EXPECT_EQ(w.widget->paintPanel().y(), 0);
}

TEST(ReportGridWidget, HostsAGridItDoesNotOwnAndLeavesItHeadlessWhenItGoes) {
    // The grid is declared outside the inner block, so it outlives the window and the control that
    // hosts it.
    RAdudIvaruv grid;
    RAdudIvaruvBand& data = grid.GetGroups(0).Data();
    data.SetRowCount(3);
    data.SetColCount(2);
    data.OnGetCell = [](RAdudIvaruv&, TReportCell& cell) { cell.SetText("x"); };
    {
        QWidget window;
        auto* widget = new ReportGridWidget(grid, &window);
        widget->resize(200, 100);
        window.show();
        widget->paintPanel().repaint();
        QApplication::processEvents();
        EXPECT_EQ(&widget->grid(), &grid);
        EXPECT_NE(grid.Host(), nullptr);
        // The control's form is compared as the base type that the grid knows it by. The cast
        // matters because a base part may lie at another address than the whole object.
        EXPECT_EQ(grid.FairListForm(), static_cast<ReportListDropDown*>(&widget->listForm()));
        EXPECT_EQ(grid.FairReportEdit(), static_cast<ReportCellEditor*>(&widget->editor()));
        EXPECT_EQ(grid.PanelWidth(), 200);
    }
    // The control died with its window at the end of the block. Any of these pointers left set
    // would now point at deleted objects, and the next selection or paint would use them.
    EXPECT_EQ(grid.Host(), nullptr);
    EXPECT_EQ(grid.FairListForm(), nullptr);
    EXPECT_EQ(grid.FairDateForm(), nullptr);
    EXPECT_EQ(grid.FairDateForm1(), nullptr);
    EXPECT_EQ(grid.FairReportEdit(), nullptr);
    // Headless again: a selection and a paint reach no window.
    grid.SelectCell(0, TBandType::btData, 1, 1);
    RecordingCanvas canvas;
    // Two paints, as in settle(): the first does the layout and the second paints with it.
    grid.Paint(canvas);
    grid.Paint(canvas);
    EXPECT_FALSE(canvas.calls().empty());
}

}  // namespace
}  // namespace verdane
