/*
 * Joins a TFrameDairyProd view to its tool bar, plot panel and view buttons. Clicks, drags and
 * paints are passed to the view's handlers, and the view answers through the four callbacks set in
 * the constructor, which end in showToolBar, placePlot, a repaint or the rubber band. The widget
 * keeps child pointers and no copy of the view's state, so both methods read the view afresh.
 * Showing is split: placePlot shows the plot and view buttons once it has a rectangle, while
 * showToolBar can hide them but leaves showing them to placePlot.
 */
#include "screens/20-dairy/qt/FrameDairyProdWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/ControlWidget.h"
#include "controls/DragPanel.h"
#include "controls/PaintPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/PopupMenu.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "plot/PlotFrame.h"
#include "screens/20-dairy/FrameDairyProd.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

#include <algorithm>

namespace verdane {

namespace {

// The reference is not read anywhere here; its initializer matters, because it registers this
// widget type for the view class during static initialization.
[[maybe_unused]] const TFrameDisplayClass& frameDairyProdWidget =
    RegisterFrameWidget<FrameDairyProdWidget>(TFrameDairyProd::Class());

// The index ties this table to the captions, the hints and m_views: index 1 is pvBCS, the button
// "BCS" and the hint for body condition. Reordering one without the others makes a button select
// another view than it names.
constexpr TProdView ProdViews[4] = {TProdView::pvMS, TProdView::pvBCS, TProdView::pvLwt,
                                    TProdView::pvNum};

}  // namespace

FrameDairyProdWidget::FrameDairyProdWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameDairyProd& prod = Prod();

    // The offsets leave 4 pixels between neighbours: the first button ends at 4 + 104 = 108, the
    // bar runs from 112 to 320, and the last button from 324 to 436 in a frame 440 wide.
    m_leftFrame = MakeToolFrame(pnlToolBar1(), 440);
    m_actuals = MakeToolButton(m_leftFrame, ToolButtonLook("Milk Actuals...", 4, 104));
    m_actuals->Button().OnClick = [this](TPanelButton&) { Prod().btnActualsClick(); };
    m_leftFrame->addChild(m_actuals);
    m_bar = new ControlWidget(prod.BarLactState(), m_leftFrame);
    prod.BarLactState().SetBounds(112, 3, 208, 24);
    m_leftFrame->addChild(m_bar);
    m_calibrate = MakeToolButton(m_leftFrame, ToolButtonLook("Calibrate Milk...", 324, 112));
    m_calibrate->Button().OnClick = [this](TPanelButton&) { Prod().btnCalibrateClick(); };
    m_leftFrame->addChild(m_calibrate);

    m_showFrame = MakeToolFrame(pnlToolBar1(), 80, PanelAlign::Right);
    m_show = MakeToolButton(m_showFrame, ToolButtonLook("Show", 4, 72));
    m_show->Button().SetPopupMenu(&prod.ShowMenu());
    m_showFrame->addChild(m_show);

    TPaintPanel& paint = FairReport().paintPanel();
    // Being a child of the grid's paint panel, the plot takes its rectangle in that panel's
    // coordinates. It stays hidden until placePlot has a place for it.
    m_plot = new TDragPanel(&paint);
    m_plot->hide();
    // The view receives raw pointers into m_plot here, so the destructor has to take them back.
    prod.BindPlot(&m_plot->Plot(), &m_plot->Handles());
    m_plot->OnPaint = [this](TPlotPanel&, Canvas& canvas, const TRect& rect) {
        Prod().pltProdPaint(canvas, rect);
    };
    // The drag handlers learn just whether a sender came with the event, not which panel it was.
    m_plot->OnDragStart = [this](TDragPanel* sender) { Prod().pltLwtDragStart(sender != nullptr); };
    m_plot->OnDragMove = [this](TDragPanel* sender) { Prod().pltLwtDragMove(sender != nullptr); };
    m_plot->OnDragEnd = [this](TDragPanel* sender) { Prod().pltLwtDragEnd(sender != nullptr); };
    m_plot->OnDragClick = [this](TDragPanel* sender) { Prod().pltLwtDragClick(sender != nullptr); };
    m_plot->OnDragCancel = [this](TDragPanel* sender) {
        Prod().pltLwtDragCancel(sender != nullptr);
    };
    m_plot->OnMouseDown = [this](TPlotPanel&, const MouseEvent& event) {
        if (event.Button != TMouseButton::mbRight) return;
        // The view decides whether the point offers a menu; on false nothing opens. The event's
        // position is relative to the plot, hence the mapping to global coordinates for the menu.
        if (!Prod().pltLwtRightClick(event.X, event.Y)) return;
        ShowPopupMenu(Prod().mnuDryOff(), m_plot->mapToGlobal(QPoint(event.X, event.Y)), this);
    };
    static const char* const captions[4] = {"MS", "BCS", "Lwt", "Num"};
    static const char* const hints[4] = {"Display Milk Solids", "Display Body Condition Score",
                                         "Display Live Weight", "Display Live Weight"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new PanelButtonWidget(&paint);
        button->Button().SetCaption(captions[i]);
        button->Button().SetHint(hints[i]);
        // Copied into the lambda by value, since a click comes long after the loop variable is
        // gone.
        const TProdView view = ProdViews[i];
        button->Button().OnClick = [this, view](TPanelButton&) { Prod().SetProdView(view); };
        button->hide();
        m_views[static_cast<std::size_t>(i)] = button;
    }

    // The callbacks are set after the plot and the four view buttons exist, because their targets
    // use those pointers unchecked.
    prod.OnPlacePlot = [this] { placePlot(); };
    prod.OnRepaintPlot = [this] {
        m_plot->SetFaded(Prod().Faded());
        m_plot->update();
    };
    prod.OnRubberBand = [this](TXORLines& lines, bool erase) {
        if (erase)
            m_plot->EraseRubberBand(lines);
        else
            m_plot->DrawRubberBand(lines);
    };
    prod.OnToolBarChanged = [this] { showToolBar(); };
    // The callback reports later changes, so the starting state is applied by hand.
    showToolBar();
}

// The callbacks capture this and the view holds pointers into m_plot. Both are withdrawn here,
// before the QWidget base destructor deletes the children, so the view cannot call or paint into a
// destroyed widget.
FrameDairyProdWidget::~FrameDairyProdWidget() {
    TFrameDairyProd& prod = Prod();
    prod.OnPlacePlot = nullptr;
    prod.OnRepaintPlot = nullptr;
    prod.OnRubberBand = nullptr;
    prod.OnToolBarChanged = nullptr;
    prod.BindPlot(nullptr, nullptr);
}

// The cast is unchecked: the constructor's precondition on the view type is what makes it valid.
TFrameDairyProd& FrameDairyProdWidget::Prod() const {
    return static_cast<TFrameDairyProd&>(View());
}

void FrameDairyProdWidget::showToolBar() {
    if (m_show == nullptr) return;
    const TFrameDairyProd& prod = Prod();
    const bool faded = prod.Faded();
    m_leftFrame->setVisible(!faded);
    m_bar->setVisible(prod.ShowLactState());
    m_actuals->setVisible(prod.MilkButtonsVisible());
    m_calibrate->setVisible(prod.MilkButtonsVisible());
    m_actuals->Button().SetEnabled(prod.MilkButtonsEnabled());
    m_calibrate->Button().SetEnabled(prod.MilkButtonsEnabled());
    m_showFrame->setVisible(prod.ShowButtonVisible());
    FairReport().setVisible(prod.GridVisible());
    // The bars are rearranged just when the margin's visibility really changes, not on each
    // refresh.
    if (pnlToolBarMargin().Panel().Visible() != prod.MarginsVisible()) {
        pnlToolBarMargin().Panel().SetVisible(prod.MarginsVisible());
        arrangeBars();
    }
    for (int i = 0; i < 4; ++i) {
        TPanelButton& button = m_views[static_cast<std::size_t>(i)]->Button();
        // With pvBCS current, button 1 gets the highlight colour and buttons 0, 2 and 3 the plain
        // face.
        const bool isCurrent = prod.ProdView() == ProdViews[i];
        button.SetColor(isCurrent ? clBtnHighlight : clBtnFace);
    }
    if (!prod.ViewButtonsVisible())
        for (PanelButtonWidget* button : m_views) button->hide();
    if (!prod.Show().Plot().Visible()) m_plot->hide();
}

void FrameDairyProdWidget::placePlot() {
    const TFrameDairyProd& prod = Prod();
    // Either condition failing hides the plot and leaves the view buttons as they were; hiding
    // those is showToolBar's work.
    if (!prod.PlotPanelVisible() || !prod.Show().Plot().Visible()) {
        m_plot->hide();
        return;
    }
    const TRect& rect = prod.PlotPanelRect();
    const QRect geometry(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
    if (m_plot->geometry() != geometry) m_plot->setGeometry(geometry);
    if (!m_plot->isVisible()) m_plot->show();
    // The view buttons stack at the cell's left edge, each a quarter of the plot's height but
    // at most 25 pixels; "Num" never shows.
    const TRect buttons = prod.ViewButtonsRect();
    // Two pixels are kept free, but the width does not fall below 20: a cell from 0 to 40 gives
    // 38, one from 0 to 15 gives 20 instead of 13.
    const int width = std::max(buttons.Right - buttons.Left - 2, 20);
    for (int i = 0; i < 4; ++i) {
        PanelButtonWidget* button = m_views[static_cast<std::size_t>(i)];
        // Bottom holds the height of one button here, not an edge. With Top 10 and Bottom 25 the
        // buttons start at 10, 35, 60 and 85.
        const QRect place(buttons.Left, buttons.Top + i * buttons.Bottom, width, buttons.Bottom);
        if (button->geometry() != place) button->setGeometry(place);
        button->setVisible(i < 3 && prod.ViewButtonsVisible());
    }
}

}  // namespace verdane
