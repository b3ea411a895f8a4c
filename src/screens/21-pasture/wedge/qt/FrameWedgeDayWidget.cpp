/*
 * Shows a day view either as a plot with a tool bar or as a scrolled list of painted rows, both
 * built once and switched by visibility. Button clicks, mouse events and keys are passed to the
 * model, which calls back through onRepaint, onPaddockMenu and onFocusEdit. showModel then reads
 * the whole state from the model again, so the widgets keep no state of their own that matters.
 * Painting is done by the model too, on the canvas the panels supply, and a plot paint can move
 * the information table.
 */
#include "screens/21-pasture/wedge/qt/FrameWedgeDayWidget.h"

#include "controls/PaintPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/PlotPanel.h"
#include "controls/PopupMenu.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PopupMenuModel.h"
#include "platform/qt/QtInput.h"
#include "plot/PlotFrame.h"
#include "screens/21-pasture/wedge/FrameWedgeDay.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

namespace verdane {

namespace {

// The hidden edit: its keys go to the view.
class WedgeFocusEdit : public QLineEdit {
public:
    WedgeFocusEdit(TFrameWedgeDay& view, QWidget* parent) : QLineEdit(parent), m_view(view) {}

protected:
    // The event is not passed on to QLineEdit, so keys never change the edit's text and act only
    // on the view.
    void keyPressEvent(QKeyEvent* event) override { m_view.KeyDown(KeyEventFromQt(*event)); }

private:
    TFrameWedgeDay& m_view;
};

// The reference itself is not used; initialising it is what registers the widget class for the
// view class.
[[maybe_unused]] const TFrameDisplayClass& wedgeDayWidget =
    RegisterFrameWidget<FrameWedgeDayWidget>(TFrameWedgeDay::Class());

constexpr int WedgeToolBarHeight = 30;
constexpr int WedgePlotBorder = 20;

}  // namespace

FrameWedgeDayWidget::FrameWedgeDayWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameWedgeDay& model = Day();
    btnPrint11().setVisible(false);
    auto* backLayout = new QVBoxLayout(&pnlDisplayBack());
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->setSpacing(0);

    pnlToolBar = new QWidget(&pnlDisplayBack());
    pnlToolBar->setFixedHeight(WedgeToolBarHeight);
    auto* barLayout = new QHBoxLayout(pnlToolBar);
    barLayout->setContentsMargins(2, 2, 2, 2);
    btnShow = new QPushButton("Show", pnlToolBar);
    barLayout->addWidget(btnShow);
    barLayout->addStretch(1);
    pnlDate = new QWidget(pnlToolBar);
    auto* dateLayout = new QHBoxLayout(pnlDate);
    dateLayout->setContentsMargins(0, 0, 0, 0);
    // Captions and buttons are matched by index, and showModel enables btnDate through a table in
    // the same order. A change of order here has to be made in both.
    static const char* const dateCaptions[] = {"<<", "<", ">", ">>"};
    static const TWedgeDateButton dateButtons[] = {
        TWedgeDateButton::BackMonth, TWedgeDateButton::BackDay, TWedgeDateButton::ForwardDay,
        TWedgeDateButton::ForwardMonth};
    lblDate = new QLabel(pnlDate);
    for (int i = 0; i < 4; ++i) {
        btnDate[i] = new QPushButton(dateCaptions[i], pnlDate);
        btnDate[i]->setFixedWidth(28);
        // Copied for each pass, so that every lambda keeps its own button after the loop has
        // ended.
        const TWedgeDateButton which = dateButtons[i];
        QObject::connect(btnDate[i], &QPushButton::clicked, this,
                         [this, which] { Day().btnDateClick(which); });
        // Placing the label just before the third button gives the row <<, <, date, >, >>.
        if (i == 2) dateLayout->addWidget(lblDate);
        dateLayout->addWidget(btnDate[i]);
    }
    barLayout->addWidget(pnlDate);
    pnlDays = new QWidget(pnlToolBar);
    auto* daysLayout = new QHBoxLayout(pnlDays);
    daysLayout->setContentsMargins(0, 0, 0, 0);
    btnDaysBack = new QPushButton("<", pnlDays);
    btnDaysForward = new QPushButton(">", pnlDays);
    edtDays = new QLineEdit(pnlDays);
    edtDays->setFixedWidth(40);
    lblDaysSuffix = new QLabel(pnlDays);
    daysLayout->addWidget(btnDaysBack);
    daysLayout->addWidget(edtDays);
    daysLayout->addWidget(lblDaysSuffix);
    daysLayout->addWidget(btnDaysForward);
    barLayout->addWidget(pnlDays);
    barLayout->addStretch(1);
    QObject::connect(btnDaysBack, &QPushButton::clicked, this,
                     [this] { Day().btnDateClick(TWedgeDateButton::DaysBack); });
    QObject::connect(btnDaysForward, &QPushButton::clicked, this,
                     [this] { Day().btnDateClick(TWedgeDateButton::DaysForward); });
    // Text that toInt cannot read, the empty text included, is not passed on, so the model keeps
    // its number of days. The typed text stays until showModel next writes DaysText into the edit.
    QObject::connect(edtDays, &QLineEdit::editingFinished, this, [this] {
        bool isNumber = false;
        const int days = edtDays->text().toInt(&isNumber);
        if (isNumber) Day().edtDaysChange(days);
    });
    QObject::connect(btnShow, &QPushButton::clicked, this, [this] {
        // The point (0, height) is the button's lower left corner, so the menu opens right below
        // it.
        ShowPopupMenu(Day().mnuShow(), btnShow->mapToGlobal(QPoint(0, btnShow->height())), this);
    });
    backLayout->addWidget(pnlToolBar);

    pnlPlotBack = new QWidget(&pnlDisplayBack());
    auto* plotLayout = new QVBoxLayout(pnlPlotBack);
    plotLayout->setContentsMargins(WedgePlotBorder, WedgePlotBorder, WedgePlotBorder,
                                   WedgePlotBorder);
    PlotPanel1 = new TPlotPanel(pnlPlotBack);
    PlotPanel1->setColor(clWhite);
    model.SetUpPlot(PlotPanel1->Plot(), false);
    plotLayout->addWidget(PlotPanel1);
    // A child of the plot panel and in no layout, so it lies over the plot and stands where
    // placeTable puts it.
    FairReport1 = new ReportGridWidget(model.FairReport1(), PlotPanel1);
    Edit1 = new WedgeFocusEdit(model, PlotPanel1);
    // With no size the edit cannot be seen, yet it is not hidden, because a hidden widget could
    // not take the keyboard focus that onFocusEdit gives it.
    Edit1->setFixedSize(0, 0);
    // The plot area may be worked out during the paint, so it is compared before and after. The
    // table is moved only when the area differs, which spares a geometry change on each ordinary
    // repaint.
    PlotPanel1->OnPaint = [this](TPlotPanel& sender, Canvas& canvas, const TRect&) {
        const TRect before = Day().PlotArea();
        Day().PlotPanelPaint(sender.Plot(), canvas);
        if (!(Day().PlotArea() == before)) placeTable();
    };
    PlotPanel1->OnMouseDown = [this](TPlotPanel&, const MouseEvent& event) {
        Day().MouseDown(event);
    };
    PlotPanel1->OnMouseMove = [this](TPlotPanel&, const MouseEvent& event) {
        Day().MouseMove(event);
    };
    PlotPanel1->OnMouseUp = [this](TPlotPanel&, const MouseEvent& event) { Day().MouseUp(event); };
    PlotPanel1->OnKeyDown = [this](TPlotPanel&, const KeyEvent& event) { Day().KeyDown(event); };
    backLayout->addWidget(pnlPlotBack, 1);

    ScrollBox1 = new QScrollArea(&pnlDisplayBack());
    ScrollBox1->setStyleSheet("QScrollArea { border: 1px solid black; background: white; }");
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    PaintPanel1 = new TPaintPanel();
    PaintPanel1->setColor(clWhite);
    ScrollBox1->setWidget(PaintPanel1);
    // The scroll area must not resize the panel: showModel sets its size, and the height of the
    // rows is what makes the area scroll.
    ScrollBox1->setWidgetResizable(false);
    PaintPanel1->OnPaint = [this](TPaintPanel& sender, Canvas& canvas) {
        Day().PaintRows(canvas, sender.width());
    };
    PaintPanel1->OnMouseDown = [this](TPaintPanel&, const MouseEvent& event) {
        Day().MouseDown(event);
    };
    PaintPanel1->OnMouseMove = [this](TPaintPanel&, const MouseEvent& event) {
        Day().MouseMove(event);
    };
    PaintPanel1->OnMouseUp = [this](TPaintPanel&, const MouseEvent& event) {
        Day().MouseUp(event);
    };
    backLayout->addWidget(ScrollBox1, 1);

    // These three callbacks capture this and use the widgets made above, so they are set once
    // everything exists and are cleared again in the destructor.
    model.onRepaint = [this] { showModel(); };
    model.onPaddockMenu = [this](int x, int y) { showPaddockMenu(x, y); };
    model.onFocusEdit = [this] { Edit1->setFocus(); };
    resize(model.DefaultWidth(), model.DefaultHeight());
    showModel();
}

FrameWedgeDayWidget::~FrameWedgeDayWidget() {
    TFrameWedgeDay& model = Day();
    // The model must not keep callbacks into a widget that is going away; Day() still works here
    // because the base part is destroyed later.
    model.onRepaint = nullptr;
    model.onPaddockMenu = nullptr;
    model.onFocusEdit = nullptr;
}

TFrameWedgeDay& FrameWedgeDayWidget::Day() const {
    return static_cast<TFrameWedgeDay&>(View());
}

// Needs the panel's current width and the plot's margin, so it runs again after a paint that
// changed the plot area and on each showModel of the plot variant.
void FrameWedgeDayWidget::placeTable() {
    const TRect table = Day().InfoTableRect(PlotPanel1->width(), PlotPanel1->Plot().Margin());
    FairReport1->setGeometry(table.Left, table.Top, table.Width(), table.Height());
}

// Copies the model's state to the widgets and may be called at any time after construction.
// Writing edtDays with setText does not emit editingFinished, so the value does not return to the
// model as if the user had entered it.
void FrameWedgeDayWidget::showModel() {
    TFrameWedgeDay& model = Day();
    const bool isList = model.ListView();
    pnlToolBar->setVisible(!isList);
    pnlPlotBack->setVisible(!isList);
    ScrollBox1->setVisible(isList);
    pnlDate->setVisible(model.DateNavigatorVisible());
    pnlDays->setVisible(model.DaysEditorVisible());
    lblDate->setText(QString::fromStdString(model.DateText()));
    edtDays->setText(QString::fromStdString(model.DaysText()));
    lblDaysSuffix->setText(QString::fromStdString(model.DaysSuffix()));
    static const TWedgeDateButton dateButtons[] = {
        TWedgeDateButton::BackMonth, TWedgeDateButton::BackDay, TWedgeDateButton::ForwardDay,
        TWedgeDateButton::ForwardMonth};
    for (int i = 0; i < 4; ++i) btnDate[i]->setEnabled(model.DateButtonEnabled(dateButtons[i]));
    btnDaysBack->setEnabled(model.DateButtonEnabled(TWedgeDateButton::DaysBack));
    btnDaysForward->setEnabled(model.DateButtonEnabled(TWedgeDateButton::DaysForward));
    if (isList) {
        // The width follows the viewport so the rows fill it, with 1 as the least value, and the
        // height comes from the model. With a viewport 400 wide and 1200 as RowPanelHeight the
        // panel becomes 400 by 1200 and scrolls vertically.
        PaintPanel1->resize(std::max(ScrollBox1->viewport()->width(), 1), model.RowPanelHeight());
        PaintPanel1->update();
    } else {
        placeTable();
        PlotPanel1->update();
        FairReport1->update();
    }
}

// Builds the menu anew each time from the model's entries, runs it and reports the choice to the
// menu model it belongs to. The coordinates are relative to the panel in use, the row panel in the
// list variant and the plot panel otherwise.
void FrameWedgeDayWidget::showPaddockMenu(int x, int y) {
    TFrameWedgeDay& model = Day();
    QWidget* surface = model.ListView() ? static_cast<QWidget*>(PaintPanel1) : PlotPanel1;
    QMenu menu;
    PopupMenuModel& paddock = model.mnuPaddock();
    // addMenu(QMenu*) does not take ownership, so the two submenus are held here and live until
    // exec has returned and the choice is handled.
    std::unique_ptr<QMenu> crops = MakeQMenu(model.mnuCrop());
    std::unique_ptr<QMenu> conserve = MakeQMenu(model.mnuConserve());
    QMenu* submenus[] = {crops.get(), conserve.get()};
    for (int i = 0; i < paddock.Count(); ++i) {
        const PopupMenuEntry& entry = paddock.Item(i);
        // The first two entries of mnuPaddock stand for the crop and conserve submenus, in that
        // order, and lend them only caption and state. The others become plain actions that carry
        // their index in the full menu: the third entry carries 2, so choosing it leads to
        // paddock.Click(2).
        if (i < 2) {
            submenus[i]->setTitle(QString::fromStdString(entry.Caption));
            submenus[i]->setEnabled(entry.Enabled);
            menu.addMenu(submenus[i]);
            continue;
        }
        QAction* action = menu.addAction(QString::fromStdString(entry.Caption));
        action->setEnabled(entry.Enabled);
        action->setData(i);
    }
    QAction* chosen = menu.exec(surface->mapToGlobal(QPoint(x, y)));
    // exec returns null when the menu is closed without a choice.
    if (!chosen) return;
    const int index = chosen->data().toInt();
    // An index alone is ambiguous, since the three menus each count from 0; the action's parent
    // tells which menu the index belongs to.
    if (chosen->parent() == crops.get())
        model.mnuCrop().Click(index);
    else if (chosen->parent() == conserve.get())
        model.mnuConserve().Click(index);
    else
        paddock.Click(index);
}

}  // namespace verdane
