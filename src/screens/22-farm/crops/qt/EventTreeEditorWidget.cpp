/*
 * Shows an event tree with its buttons on the left and a borrowed frame's widget on the right.
 * EventTreeWidget passes painting, mouse, keys and focus to the tree model, and the model's
 * OnChange brings back a new height and a repaint. EventTreeEditorWidget gets its models from the
 * view through partsOf, and showModel makes the detail widget once there is a frame for it. That
 * widget then stays until releaseDetail deletes it.
 */
#include "screens/22-farm/crops/qt/EventTreeEditorWidget.h"

#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/PopupMenu.h"
#include "controls/model/PanelButton.h"
#include "platform/qt/PainterCanvas.h"
#include "platform/qt/QtInput.h"
#include "screens/22-farm/crops/EventTreeView.h"
#include "shell/FrameDisplay.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace verdane {

EventTreeWidget::EventTreeWidget(TEventTreeView& tree, QWidget* parent)
    : QWidget(parent), m_tree(tree) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    // The model holds a callback into this widget, which the destructor has to take back. The
    // direct call after it sets the height for what the tree already contains.
    m_tree.OnChange = [this] { TreeChanged(); };
    TreeChanged();
}

EventTreeWidget::~EventTreeWidget() {
    // The tree is only referenced and can live longer than the widget; a later change would
    // otherwise call into a destroyed object.
    m_tree.OnChange = nullptr;
}

void EventTreeWidget::TreeChanged() {
    // The scroll area fits this widget to its viewport but not below the minimum height, which is
    // what makes a long tree scroll.
    setMinimumHeight(m_tree.ContentHeight());
    update();
}

void EventTreeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PainterCanvas canvas(painter);
    canvas.font().Name = "Arial";
    canvas.setFontSize(8);
    m_tree.Paint(canvas, width());
}

void EventTreeWidget::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    m_tree.MouseDown(MouseEventFromQt(*event));
}

void EventTreeWidget::keyPressEvent(QKeyEvent* event) {
    m_tree.KeyDown(KeyEventFromQt(*event).Key);
}

void EventTreeWidget::keyReleaseEvent(QKeyEvent* event) {
    // A held key makes Qt send repeated releases as well as presses. Only the real release reaches
    // KeyUp, while KeyDown gets each repeat.
    if (!event->isAutoRepeat()) m_tree.KeyUp(KeyEventFromQt(*event).Key);
}

void EventTreeWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    m_tree.SetFocused(true);
}

void EventTreeWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    m_tree.SetFocused(false);
}

// The view has been moved into the base by the time partsOf runs, so the parts are taken from the
// base's View() and not from the emptied parameter.
EventTreeEditorWidget::EventTreeEditorWidget(HeldView view, PartsOf partsOf, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent), m_parts(partsOf(FrameDisplayWidget::View())) {
    auto* backLayout = new QHBoxLayout(&pnlDisplayBack());
    backLayout->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Horizontal, &pnlDisplayBack());
    Splitter1->setHandleWidth(4);
    backLayout->addWidget(Splitter1);

    pnlLeft = new QWidget(Splitter1);
    auto* leftLayout = new QVBoxLayout(pnlLeft);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    auto* toolBar = new QWidget(pnlLeft);
    toolBar->setFixedHeight(m_parts.ToolBarHeight);
    auto* barLayout = new QHBoxLayout(toolBar);
    barLayout->setContentsMargins(1, 4, 1, 4);
    barLayout->setSpacing(1);
    btnNew = new PanelButtonWidget(m_parts.NewButton, toolBar);
    btnNew->setFixedWidth(m_parts.NewButtonWidth);
    btnDelete1 = new PanelButtonWidget(m_parts.DeleteButton, toolBar);
    btnDelete1->setFixedWidth(m_parts.DeleteButtonWidth);
    barLayout->addWidget(btnNew);
    barLayout->addWidget(btnDelete1);
    barLayout->addStretch(1);
    leftLayout->addWidget(toolBar);
    pnlTree = new QScrollArea(pnlLeft);
    pnlTree->setWidgetResizable(true);
    TreeView1 = new EventTreeWidget(m_parts.Tree, pnlTree);
    pnlTree->setWidget(TreeView1);
    leftLayout->addWidget(pnlTree, 1);
    Splitter1->addWidget(pnlLeft);

    pnlPlot = new QWidget(Splitter1);
    auto* plotLayout = new QVBoxLayout(pnlPlot);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    Splitter1->addWidget(pnlPlot);
    // Extra width goes to the plot side when the window grows.
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({m_parts.LeftWidth, 400});
}

EventTreeEditorWidget::~EventTreeEditorWidget() {
    // The detail widget borrows its frame, so it is deleted here, before the base class and the
    // view it holds are torn down.
    releaseDetail();
}

void EventTreeEditorWidget::releaseDetail() {
    delete m_detail;
    // The null pointer lets the next showModel make a new widget, and makes a second call
    // harmless.
    m_detail = nullptr;
}

void EventTreeEditorWidget::popupAt(int x, int y) {
    // The coordinates are relative to the tree widget, which moves inside the scroll area, so
    // mapping from it takes the scrolling into account.
    ShowPopupMenu(m_parts.ListMenu, TreeView1->mapToGlobal(QPoint(x, y)), TreeView1);
}

void EventTreeEditorWidget::showModel() {
    pnlPlot->setVisible(m_parts.PlotVisible());
    TFrameDisplay* frame = m_parts.Frame();
    // While m_detail is set, a different frame is not picked up, so releaseDetail has to come
    // before a change of frame.
    if (frame && !m_detail) {
        m_detail = MakeBorrowingFrameWidget(*frame, pnlPlot);
        pnlPlot->layout()->addWidget(m_detail);
        // Qt does not show a child by itself when it is added to a parent that is already visible.
        m_detail->show();
    }
    btnNew->update();
    btnDelete1->update();
    TreeView1->update();
}

}  // namespace verdane
