/*
 * Puts the location view on screen and carries input back to it. The constructor builds the
 * tool-bar controls, the events pane and the drag panel, then gives the view callbacks for
 * everything it wants shown or asked. User actions call the view's methods, and showModel copies
 * the view's state into the controls whenever onContentChanged fires. placePlot separately keeps
 * the drag panel on the rectangle the view reports. The view also works on the drag panel's own
 * plot and handles, so the destructor must take those and the callbacks back.
 */
#include "screens/26-monitoring/qt/FrameLocationWidget.h"

#include "controls/DragPanel.h"
#include "controls/PaintPanel.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelFrame.h"
#include "plot/DragHandle.h"
#include "plot/PlotAxis.h"
#include "plot/PlotFrame.h"
#include "screens/17-dialogs/qt/FrmAutoReturnWidget.h"
#include "screens/18-herd/events/FrameAllEvents.h"
#include "screens/18-herd/qt/HerdEventsPanelWidget.h"
#include "screens/26-monitoring/FrameLocation.h"
#include "shell/qt/ExpandImages.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace verdane {

namespace {

// Registration happens as a side effect of initialising this reference; the name itself is not
// read again.
[[maybe_unused]] const TFrameDisplayClass& frameLocationWidgetClass =
    RegisterFrameWidget<FrameLocationWidget>(TFrameLocation::Class());

constexpr int LocationBarTop = 4;
constexpr int LocationBarHeight = 22;
constexpr int LocationDetailWidth = 60;
constexpr int LocationHintWidth = 260;

QString locationColorSheet(TColor color) {
    return QString("background-color: rgb(%1, %2, %3);")
        .arg(GetRValue(color))
        .arg(GetGValue(color))
        .arg(GetBValue(color));
}

}  // namespace

FrameLocationWidget::FrameLocationWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameLocation& page = Location();
    m_autoReturnFrame = MakeToolFrame(pnlToolBar1(), 0);
    // The hint's width is fixed, so its frame gets 260 + 8 = 268 at once, 4 pixels on either side
    // of the label. The auto-return frame starts at 0 because showModel works out its width from
    // the controls.
    m_hintFrame = MakeToolFrame(pnlToolBar1(), LocationHintWidth + 8);
    pnlAutoReturnBack = new QWidget(m_autoReturnFrame);
    pnlAutoReturn = new QWidget(pnlAutoReturnBack);
    pnlAutoReturn->setAutoFillBackground(true);
    edtAutoReturn = new QCheckBox(
        "Return dry cows on farm before calving and keep all milkers on farm.", pnlAutoReturn);
    // The text and font decide this width. With a size hint of 400, checkWidth is 408: the box
    // spans 4 to 408, its panel 0 to 408, and the Details button 409 to 469.
    const int checkWidth = edtAutoReturn->sizeHint().width() + 8;
    edtAutoReturn->setGeometry(4, 0, checkWidth - 4, LocationBarHeight);
    pnlAutoReturn->setGeometry(0, 0, checkWidth, LocationBarHeight);
    btnDetail = new QPushButton("Details", pnlAutoReturnBack);
    btnDetail->setGeometry(checkWidth + 1, 0, LocationDetailWidth, LocationBarHeight);
    Panel1 = new QLabel("(Drag nodes down to send stock off-farm) ", m_hintFrame);
    Panel1->setAutoFillBackground(true);
    // clicked comes from the user only; setChecked in showModel does not emit it.
    connect(edtAutoReturn, &QCheckBox::clicked, this,
            [this](bool checked) { Location().edtAutoReturnClick(checked); });
    connect(btnDetail, &QPushButton::clicked, this, [this] { Location().btnDetailClick(); });

    pnlEvents =
        new HerdEventsPanelWidget(*this, [this](int height) { Location().Splitter1Moved(height); });
    pltLocation = new TDragPanel(&FairReport().paintPanel());
    pltLocation->hide();
    // The panel needs the keyboard focus for Escape to reach eventFilter, and a click, which also
    // starts a drag, gives it.
    pltLocation->setFocusPolicy(Qt::ClickFocus);
    pltLocation->installEventFilter(this);
    // Lends the view pointers into pltLocation, which keeps ownership; they must be withdrawn
    // before the panel goes.
    page.BindPlot(&pltLocation->Plot(), &pltLocation->Handles());
    page.ImageListExpand = &ImageListExpand();
    pltLocation->OnPaint = [this](TPlotPanel&, Canvas& canvas, const TRect& rect) {
        Location().pltLocationPaint(canvas, rect);
    };
    // Only the panel that was dragged changes the model.
    pltLocation->OnDragStart = [this](TDragPanel* sender) {
        if (sender == pltLocation) Location().DragStart();
    };
    pltLocation->OnDragMove = [this](TDragPanel* sender) {
        // The view gets a value on the left axis, not a pixel position, together with the handle's
        // Tag0. Without a current handle there is nothing to move.
        const TDragHandle* handle = pltLocation->Handles().Current();
        if (sender != pltLocation || handle == nullptr) return;
        TFrameLocation& location = Location();
        location.DragMove(handle->Tag0, location.pltLocation().AxisLeft().Value(handle->NewY()));
    };
    pltLocation->OnDragEnd = [this](TDragPanel* sender) {
        if (sender == pltLocation) Location().DragEnd();
    };
    pltLocation->OnDragClick = [this](TDragPanel* sender) {
        if (sender == pltLocation) Location().DragClick();
    };
    pltLocation->OnDragCancel = [this](TDragPanel* sender) {
        if (sender == pltLocation) Location().DragCancel();
    };
    page.OnPlacePlot = [this] { placePlot(); };
    page.OnRubberBand = [this](TXORLines& lines, bool erase) {
        if (erase)
            pltLocation->EraseRubberBand(lines);
        else
            pltLocation->DrawRubberBand(lines);
    };
    page.OnMakeActive = [this] { FairReport().setFocus(); };
    // The days go in and out by reference. They are written only after OK, so on a cancelled
    // dialog the caller keeps its values and gets false. The dialog opens with its corner at the
    // lower left of the Details button.
    page.OnShowAutoReturn = [this](std::int32_t& days1, std::int32_t& days2) {
        FrmAutoReturnWidget dialog(this);
        dialog.SetDays1(days1);
        dialog.SetDays2(days2);
        dialog.move(btnDetail->mapToGlobal(QPoint(0, btnDetail->height())));
        dialog.ShowModal();
        if (!dialog.OK()) return false;
        days1 = dialog.Days1();
        days2 = dialog.Days2();
        return true;
    };
    page.onContentChanged = [this] { showModel(); };
    // The callback reports later changes only, so the first fill is done by hand, once every
    // control that showModel touches exists.
    showModel();
}

// The callbacks capture this widget, and the bound plot belongs to a child that the base
// destructor deletes. All are cleared here, so the view cannot reach a widget that is gone.
FrameLocationWidget::~FrameLocationWidget() {
    TFrameLocation& page = Location();
    page.onContentChanged = nullptr;
    page.OnPlacePlot = nullptr;
    page.OnRubberBand = nullptr;
    page.OnMakeActive = nullptr;
    page.OnShowAutoReturn = nullptr;
    page.ImageListExpand = nullptr;
    page.BindPlot(nullptr, nullptr);
    pnlEvents->releaseViews();
}

TFrameLocation& FrameLocationWidget::Location() const {
    return static_cast<TFrameLocation&>(View());
}

// Escape is swallowed only while a handle is being dragged; at other times it goes on to the base
// class with its usual effect.
bool FrameLocationWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pltLocation && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        pltLocation->Handles().Status() == TDragStatus::dsDragging) {
        pltLocation->Handles().CancelDrag();
        return true;
    }
    return FrameReportWidget::eventFilter(watched, event);
}

void FrameLocationWidget::showModel() {
    TFrameLocation& page = Location();
    {
        // Showing the view's state must not sound like a change made by the user.
        const QSignalBlocker quiet(edtAutoReturn);
        edtAutoReturn->setChecked(page.edtAutoReturnChecked());
    }
    btnDetail->setEnabled(page.btnDetailEnabled());
    const int backWidth =
        TFrameLocation::AutoReturnBackWidth(pnlAutoReturn->width(), btnDetail->width());
    // The frame is 8 wider than its content, which starts at 4, so the margins match those of the
    // hint's frame.
    m_autoReturnFrame->Frame().SetWidth(backWidth + 8);
    pnlAutoReturnBack->setGeometry(4, LocationBarTop, backWidth, LocationBarHeight);
    Panel1->setGeometry(4, LocationBarTop, LocationHintWidth, LocationBarHeight);
    const QString face = locationColorSheet(TFrameLocation::ToolPanelColor());
    pnlAutoReturn->setStyleSheet(face);
    Panel1->setStyleSheet(face);
    // A grazed mob's ownership places it: no return option and no drag hint.
    pnlAutoReturnBack->setVisible(page.RelocationShown());
    m_autoReturnFrame->control().SetVisible(page.RelocationShown());
    m_hintFrame->control().SetVisible(page.RelocationShown());
    // Comes after the widths and visibility above, so that the bars are laid out from the current
    // values.
    arrangeBars();
    FairReport().setVisible(page.ContentVisible());
    pnlEvents->showPanel(page.pnlEventsVisible(), page.pnlEventsHeight());
    // A hidden pane gets no view at all, rather than one it does not show.
    pnlEvents->showView(page.pnlEventsVisible() ? &page.Frame() : nullptr);
    // Only hides; showing the panel again is left to placePlot, which knows its rectangle.
    if (!page.ContentVisible()) pltLocation->hide();
    pltLocation->update();
    // Asked for during a paint, an update of the same panel would be lost.
    QTimer::singleShot(0, pltLocation, [plot = pltLocation] { plot->update(); });
}

void FrameLocationWidget::placePlot() {
    const TFrameLocation& page = Location();
    if (!page.PlotPanelVisible() || !page.ContentVisible()) {
        pltLocation->hide();
        return;
    }
    const TRect& rect = page.PlotPanelRect();
    // Right and Bottom lie just outside the area: Left 40 and Right 640 give a width of 600.
    const QRect geometry(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
    // Comparing first means that a repeated call with the same rectangle changes nothing.
    if (pltLocation->geometry() != geometry) pltLocation->setGeometry(geometry);
    if (!pltLocation->isVisible()) pltLocation->show();
}

}  // namespace verdane
