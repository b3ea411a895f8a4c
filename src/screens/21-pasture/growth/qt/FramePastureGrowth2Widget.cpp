/*
 * Connects the growth screen's view to Qt widgets: tool bar buttons, a floating plot panel above
 * the report grid and a diagnostic popup menu. Clicks and paint requests go from the widgets to
 * the view, and the view answers through callbacks that place or repaint the plot and update the
 * tool bar. The view decides what is visible and where; the widget only applies it. The callbacks
 * are set in the constructor and cleared in the destructor.
 */
#include "screens/21-pasture/growth/qt/FramePastureGrowth2Widget.h"

#include "Common/VerdanePalette.h"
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
#include "screens/21-pasture/growth/FramePastureGrowth2.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

#include <QEvent>
#include <QMouseEvent>

namespace verdane {

namespace {

// Initialising this reference performs the registration that ties the widget class to its display
// class before any such screen is opened.
[[maybe_unused]] const TFrameDisplayClass& framePastureGrowth2Widget =
    RegisterFrameWidget<FramePastureGrowth2Widget>(TFramePastureGrowth2::Class());

constexpr TColor GrowthPanelGrey = RGB(224, 224, 224);

}  // namespace

FramePastureGrowth2Widget::FramePastureGrowth2Widget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFramePastureGrowth2& growth = Growth();

    m_leftFrame = MakeToolFrame(pnlToolBar1(), 160);
    m_smooth = AddToolButton(*m_leftFrame, ToolButtonLook("Smooth", 4, 72));
    m_smooth->Button().SetArrow(true);
    m_smooth->Button().SetPopupMenu(&growth.mnuSmooth());
    m_library = AddToolButton(*m_leftFrame, ToolButtonLook("Library", 80, 72));
    m_library->Button().OnClick = [this](TPanelButton&) { Growth().btnLibrary1Click(); };

    m_showHideFrame = MakeToolFrame(pnlToolBar1(), 64, PanelAlign::Right);
    m_showHide = AddToolButton(*m_showHideFrame, ToolButtonLook("Hide", 4, 56));
    m_showHide->Button().OnClick = [this](TPanelButton&) { Growth().btnShowHideClick(); };

    // The plot panel is a child of the grid's paint panel, so its rectangle is in that panel's
    // coordinates. It starts hidden until the view asks for it to be placed.
    TPaintPanel& paint = FairReport().paintPanel();
    m_plot = new TDragPanel(&paint);
    m_plot->hide();
    // The view works on the plot inside the panel, so it must be bound before the callbacks can
    // trigger any drawing.
    growth.BindPlot(&m_plot->Plot());
    m_plot->OnPaint = [this](TPlotPanel& sender, Canvas& canvas, const TRect&) {
        Growth().pltGrowthPaint(sender.Plot(), canvas);
    };
    growth.OnPlacePlot = [this] { placePlot(); };
    growth.OnRepaintPlot = [this] {
        m_plot->SetFaded(Growth().Faded());
        m_plot->setColor(m_plot->Plot().ProcessColor(GrowthPanelGrey));
        m_plot->update();
    };
    growth.OnToolBarChanged = [this] { showToolBar(); };
    growth.OnMakeActive = [this] { MakeActive(&FairReport()); };
    pnlToolBar1().installEventFilter(this);
    showToolBar();
}

// Each callback captures this widget, so all are cleared in case the view lives on. The plot goes
// away with its panel, hence the view's pointer to it is dropped too.
FramePastureGrowth2Widget::~FramePastureGrowth2Widget() {
    pnlToolBar1().removeEventFilter(this);
    TFramePastureGrowth2& growth = Growth();
    growth.OnPlacePlot = nullptr;
    growth.OnRepaintPlot = nullptr;
    growth.OnToolBarChanged = nullptr;
    growth.OnMakeActive = nullptr;
    growth.BindPlot(nullptr);
}

// The cast is unchecked and relies on the registration pairing this widget with that view class
// only.
TFramePastureGrowth2& FramePastureGrowth2Widget::Growth() const {
    return static_cast<TFramePastureGrowth2&>(View());
}

// The view is told of each mouse press on the tool bar and whether it was the right button. When
// it answers true, the menu opens at the pointer and the press is consumed; other events go on to
// the base class.
bool FramePastureGrowth2Widget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &pnlToolBar1() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (Growth().Panel1MouseDown(press->button() == Qt::RightButton)) {
            ShowPopupMenu(Growth().mnuDiagnostic(), press->globalPosition().toPoint(),
                          &pnlToolBar1());
            return true;
        }
    }
    return FrameReportWidget::eventFilter(watched, event);
}

void FramePastureGrowth2Widget::showToolBar() {
    // The library button and the show/hide frame are created before this button, so testing it
    // alone covers them.
    if (m_showHide == nullptr) return;
    const TFramePastureGrowth2& growth = Growth();
    m_library->setVisible(growth.LibraryVisible());
    m_showHideFrame->setVisible(growth.ShowHideVisible);
    m_showHide->Button().SetCaption(growth.ShowHideCaption());
    const TColor bar = growth.Palette().Background.Face();
    pnlToolBar1().Panel().SetColor(bar);
    pnlToolBarMargin().Panel().SetColor(bar);
    // Only hides the plot here; showing it needs a current rectangle and is left to placePlot.
    if (!growth.PlotPanelVisible()) m_plot->hide();
}

void FramePastureGrowth2Widget::placePlot() {
    const TFramePastureGrowth2& growth = Growth();
    if (!growth.PlotPanelVisible()) {
        m_plot->hide();
        return;
    }
    const TRect& rect = growth.PlotPanelRect();
    const QRect geometry(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
    // Geometry and visibility are touched only when they differ, which spares needless move,
    // resize and show events when the view asks repeatedly for the same place.
    if (m_plot->geometry() != geometry) m_plot->setGeometry(geometry);
    if (!m_plot->isVisible()) m_plot->show();
}

}  // namespace verdane
