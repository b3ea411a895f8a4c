/*
 * Puts the calving-spread editor on screen: tool-bar buttons, a load menu, a scrolled report grid
 * and a plot whose handles can be dragged. Clicks, scrolling and drags go to the editor model,
 * which calls back to refresh the widgets, place the plot or draw the rubber band. The plot panel
 * is a child of the grid's paint panel, so it moves with the grid when that is scrolled. The model
 * holds pointers and callbacks into this widget from the constructor on, and the destructor takes
 * them back before the child widgets go.
 */
#include "screens/19-reproduction/qt/FrameCalvingSpread2Widget.h"

#include "controls/DragPanel.h"
#include "controls/PaintPanel.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PopupMenuModel.h"
#include "plot/DragHandle.h"
#include "screens/19-reproduction/FrameCalvingSpread2.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

namespace verdane {

namespace {

// Kept for its initialiser, which registers the widget for the view's class during static
// initialisation.
[[maybe_unused]] const TFrameDisplayClass& frameCalvingSpread2WidgetClass =
    RegisterFrameWidget<FrameCalvingSpread2Widget>(TFrameCalvingSpread2::Class());

constexpr int SpreadBarTop = 4;
constexpr int SpreadBarHeight = 22;

// The entries of a menu model as actions of a Qt menu, sub-menus included.
void fillSpreadMenu(QMenu& menu, PopupMenuModel& model) {
    menu.clear();
    for (int i = 0; i < model.Count(); ++i) {
        PopupMenuEntry& entry = model.Item(i);
        const QString caption = QString::fromStdString(entry.Caption);
        if (entry.SubMenu) {
            QMenu* sub = menu.addMenu(caption);
            fillSpreadMenu(*sub, *entry.SubMenu);
            // A sub-menu without entries is greyed out even when its entry is enabled.
            sub->setEnabled(entry.Enabled && entry.SubMenu->Count() > 0);
            continue;
        }
        QAction* action = menu.addAction(caption);
        action->setEnabled(entry.Enabled);
        // Only a ticked entry is made checkable; the others stay plain commands.
        action->setCheckable(entry.Checked);
        action->setChecked(entry.Checked);
        // The action refers to the model's entry and does not copy it, so the entries must stay in
        // place as long as the action can be triggered.
        QObject::connect(action, &QAction::triggered, &menu, [&entry] {
            if (entry.OnClick) entry.OnClick(entry);
        });
    }
}

}  // namespace

FrameCalvingSpread2Widget::FrameCalvingSpread2Widget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    QWidget& bar = pnlToolBar1();
    int left = 320;
    // Each call places one button and moves `left` past it: the first three stand at 320, 382 and
    // 444. The two steps of 8 set the groups apart, so the next ones stand at 514, 626 and 746.
    auto button = [&bar, &left](const char* caption, int width) {
        auto* b = new QPushButton(QString::fromUtf8(caption), &bar);
        b->setGeometry(left, SpreadBarTop, width, SpreadBarHeight);
        left += width + 2;
        return b;
    };
    btn10Daily = button("10-Daily", 60);
    btnWeekly = button("Weekly", 60);
    btnDaily = button("Daily", 60);
    left += 8;
    btnAtMating = button("Spread at Mating", 110);
    btnAtCalving = button("Spread at Calving", 110);
    left += 8;
    btnLoad = button("Load Calving Spread", 130);
    lblInCalf = new QLabel(&bar);
    lblInCalf->setGeometry(left + 8, SpreadBarTop, 200, SpreadBarHeight);
    // These five show a state, which showModel sets; the load button only opens its menu.
    for (QPushButton* b : {btn10Daily, btnWeekly, btnDaily, btnAtMating, btnAtCalving})
        b->setCheckable(true);
    mnuLoad = new QMenu(this);
    btnLoad->setMenu(mnuLoad);
    // Filled just before each opening, after the model has brought its menu up to date, so the
    // actions refer to the current entries.
    connect(mnuLoad, &QMenu::aboutToShow, this, [this] {
        Editor().btnLoadClick();
        fillSpreadMenu(*mnuLoad, Editor().mnuLoad());
    });
    auto res = [this](QPushButton* b, TTimeRes value) {
        connect(b, &QPushButton::clicked, this, [this, value] { Editor().SetTimeRes(value); });
    };
    res(btn10Daily, TTimeRes::tr10Daily);
    res(btnWeekly, TTimeRes::trWeekly);
    res(btnDaily, TTimeRes::trDaily);
    connect(btnAtMating, &QPushButton::clicked, this,
            [this] { Editor().SetView(TSpreadView::svMating); });
    connect(btnAtCalving, &QPushButton::clicked, this,
            [this] { Editor().SetView(TSpreadView::svCalving); });

    sbrHorizontal = new QScrollBar(Qt::Horizontal, &pnlDisplayBack());
    sbrHorizontal->hide();
    // The model takes the position first, as placeGrid reads it back from there to shift the grid.
    connect(sbrHorizontal, &QScrollBar::valueChanged, this, [this](int value) {
        Editor().SetScrollPos(value);
        placeGrid();
    });
    pltCalving = new TDragPanel(&FairReport().paintPanel());
    pltCalving->hide();
    // A click gives the panel the keyboard focus, without which the Escape key in eventFilter
    // would not reach it.
    pltCalving->setFocusPolicy(Qt::ClickFocus);
    pltCalving->installEventFilter(this);
    TFrameCalvingSpread2& editor = Editor();
    // The model works on the panel's own plot and handles, which it borrows until the destructor
    // unbinds them.
    editor.BindPlot(&pltCalving->Plot(), &pltCalving->Handles());
    pltCalving->OnPaint = [this](TPlotPanel&, Canvas& canvas, const TRect& rect) {
        Editor().pltCalvingPaint(canvas, rect);
    };
    // Only the panel that was dragged changes the model.
    pltCalving->OnDragStart = [this](TDragPanel* sender) {
        if (sender == nullptr) return;
        // Stays false until the first move, so DragEnd can tell a mere click on a handle from a
        // real drag.
        m_isMoved = false;
        Editor().DragStart();
    };
    pltCalving->OnDragMove = [this](TDragPanel* sender) {
        TDragHandle* handle = pltCalving->Handles().Current();
        if (sender == nullptr || handle == nullptr) return;
        m_isMoved = true;
        // Tag0 tells the model which handle is meant, and NumberAt turns the handle's new pixel
        // height into a number.
        Editor().DragMove(handle->Tag0, Editor().NumberAt(handle->NewY()));
    };
    pltCalving->OnDragEnd = [this](TDragPanel* sender) {
        if (sender != nullptr) Editor().DragEnd(m_isMoved);
    };
    pltCalving->OnDragCancel = [this](TDragPanel* sender) {
        if (sender != nullptr) Editor().DragCancel();
    };
    editor.OnPlacePlot = [this] { placePlot(); };
    editor.OnRubberBand = [this](TXORLines& lines, bool erase) {
        if (erase)
            pltCalving->EraseRubberBand(lines);
        else
            pltCalving->DrawRubberBand(lines);
    };
    editor.onContentChanged = [this] { showModel(); };
}

bool FrameCalvingSpread2Widget::eventFilter(QObject* watched, QEvent* event) {
    // Escape is taken only during a drag, which it cancels; at other times it goes on to the base
    // class.
    if (watched == pltCalving && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        pltCalving->Handles().Status() == TDragStatus::dsDragging) {
        pltCalving->Handles().CancelDrag();
        return true;
    }
    return FrameReportWidget::eventFilter(watched, event);
}

// The callbacks capture this widget and the plot belongs to a child that the base destructors
// delete later, so the model must let go of both first.
FrameCalvingSpread2Widget::~FrameCalvingSpread2Widget() {
    TFrameCalvingSpread2& editor = Editor();
    editor.onContentChanged = nullptr;
    editor.OnPlacePlot = nullptr;
    editor.OnRubberBand = nullptr;
    editor.BindPlot(nullptr, nullptr);
}

TFrameCalvingSpread2& FrameCalvingSpread2Widget::Editor() const {
    return static_cast<TFrameCalvingSpread2&>(FrameReportWidget::View());
}

void FrameCalvingSpread2Widget::showModel() {
    TFrameCalvingSpread2& editor = Editor();
    const TTimeRes res = editor.TimeRes();
    // setChecked does not emit clicked, so showing the state does not send it back to the model.
    btn10Daily->setChecked(res == TTimeRes::tr10Daily);
    btnWeekly->setChecked(res == TTimeRes::trWeekly);
    btnDaily->setChecked(res == TTimeRes::trDaily);
    btnAtMating->setChecked(editor.View() == TSpreadView::svMating);
    btnAtCalving->setChecked(editor.View() == TSpreadView::svCalving);
    btnAtCalving->setEnabled(editor.CalvingViewEnabled());
    btnLoad->setEnabled(editor.LoadEnabled());
    btnLoad->setVisible(editor.LoadVisible());
    lblInCalf->setText(QString::fromStdString(editor.InCalfCaption()));
    lblInCalf->setVisible(editor.InCalfVisible());
    placeGrid();
    pltCalving->update();
    // Asked for during a paint, an update of the same panel would be lost.
    QTimer::singleShot(0, pltCalving, [plot = pltCalving] { plot->update(); });
}

void FrameCalvingSpread2Widget::placePlot() {
    const TFrameCalvingSpread2& editor = Editor();
    if (!editor.PlotPanelVisible()) {
        pltCalving->hide();
        return;
    }
    // The model's rectangle holds edges while QRect wants a size: Left 40 and Right 240 give a
    // width of 200.
    const TRect& rect = editor.PlotPanelRect();
    const QRect geometry(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
    // An unchanged geometry or visibility is not set again, which spares needless repaints.
    if (pltCalving->geometry() != geometry) pltCalving->setGeometry(geometry);
    if (!pltCalving->isVisible()) pltCalving->show();
}

void FrameCalvingSpread2Widget::placeGrid() {
    TFrameCalvingSpread2& editor = Editor();
    QWidget& back = pnlDisplayBack();
    ReportGridWidget& grid = FairReport();
    // Without scrolling only the bar is hidden; the grid keeps the geometry it has.
    if (!editor.ScrollVisible()) {
        sbrHorizontal->hide();
        return;
    }
    const int barHeight = sbrHorizontal->sizeHint().height();
    // Changing the range or value would emit valueChanged, whose handler calls this method again
    // and would store a clamped position in the model.
    const QSignalBlocker quiet(sbrHorizontal);
    sbrHorizontal->setGeometry(0, back.height() - barHeight, back.width(), barHeight);
    // The range ends where the last page begins: a ScrollMax of 1500 with a page of 900 gives 0 to
    // 600. A page wider than the content gives 0, not a negative end.
    sbrHorizontal->setRange(0, std::max(0, editor.ScrollMax() - editor.ScrollPage()));
    sbrHorizontal->setPageStep(editor.ScrollPage());
    sbrHorizontal->setSingleStep(TFrameCalvingSpread2::ScrollSmallStep);
    // Set after the range, since a scroll bar clamps its value to the range in force.
    sbrHorizontal->setValue(editor.ScrollPos());
    sbrHorizontal->show();
    sbrHorizontal->raise();
    // The grid is laid out at full width and shifted left by the position, so the back panel shows
    // a window of it. Its height stops above the scroll bar, which is raised so that the grid
    // cannot cover it.
    grid.setGeometry(-editor.ScrollPos(), grid.y(), editor.GridWidth(),
                     back.height() - barHeight - grid.y());
}

void FrameCalvingSpread2Widget::resizeEvent(QResizeEvent* event) {
    FrameReportWidget::resizeEvent(event);
    // The model needs the new width before placeGrid asks it whether to scroll and how far.
    Editor().SetClientWidth(pnlDisplayBack().width());
    placeGrid();
}

}  // namespace verdane
