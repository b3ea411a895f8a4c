/*
 * Surrounds the cover screen's report grid with its tool buttons and lays a live plot panel over
 * it. The view holds the state: it calls the hooks set in the constructor, and showToolBar and
 * placePlot read back what to show and where. Clicks and plot painting go the other way, into the
 * view. The widget class and the target range dialog are registered during static initialisation.
 */
#include "screens/21-pasture/cover/qt/FrameCover2Widget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/DragPanel.h"
#include "controls/PaintPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "plot/PlotFrame.h"
#include "screens/21-pasture/cover/FrameCover2.h"
#include "screens/21-pasture/cover/qt/CoverTargetsHostForm.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

namespace {

// The variants find this one through their base class.
[[maybe_unused]] const TFrameDisplayClass& frameCover2Widget =
    RegisterFrameWidget<FrameCover2Widget>(TFrameCover2::Class());

// "Target Range..." shows its editor in the host form wherever this widget is linked; a test's
// own dialog scope hides it while it lasts.
CoverTargetsHostForm coverTargetsHostForm;
// Must stay below coverTargetsHostForm: objects of one source file are constructed in order and
// destroyed in reverse, so the scope ends before the dialog it refers to.
const CoverTargetsDialogScope coverTargetsHostFormScope(coverTargetsHostForm);

constexpr TColor CoverPanelGrey = RGB(224, 224, 224);

}  // namespace

FrameCover2Widget::FrameCover2Widget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameCover2& cover = Cover();

    m_leftFrame = MakeToolFrame(pnlToolBar1(), 236);
    m_smooth = AddToolButton(*m_leftFrame, ToolButtonLook("Smooth Minimum", 4, 120));
    m_smooth->Button().SetArrow(true);
    m_smooth->Button().SetPopupMenu(&cover.mnuSmooth());
    m_targets = AddToolButton(*m_leftFrame, ToolButtonLook("Target Range...", 128, 104));
    m_targets->Button().OnClick = [this](TPanelButton&) { Cover().btnTargetsClick(); };

    m_showFrame = MakeToolFrame(pnlToolBar1(), 80, PanelAlign::Right);
    m_show = AddToolButton(*m_showFrame, ToolButtonLook("Show", 4, 72));
    m_show->Button().SetArrow(true);
    m_show->Button().SetPopupMenu(&cover.mnuShow());

    TPaintPanel& paint = FairReport().paintPanel();
    // A child of the grid's paint panel, so the view's plot rectangle is in that panel's
    // coordinates; hidden until the view places it.
    m_plot = new TDragPanel(&paint);
    m_plot->hide();
    cover.BindPlot(&m_plot->Plot());
    m_plot->OnPaint = [this](TPlotPanel& sender, Canvas& canvas, const TRect&) {
        Cover().pltCoverPaint(sender.Plot(), canvas);
    };
    cover.OnPlacePlot = [this] { placePlot(); };
    // update() only schedules a repaint; the painting itself comes back to the view through
    // OnPaint.
    cover.OnRepaintPlot = [this] {
        m_plot->SetFaded(Cover().Faded());
        m_plot->setColor(m_plot->Plot().ProcessColor(CoverPanelGrey));
        m_plot->update();
    };
    cover.OnToolBarChanged = [this] { showToolBar(); };
    cover.OnMakeActive = [this] { MakeActive(&FairReport()); };
    // The hook reports later changes only, so the first state is fetched here.
    showToolBar();
}

// The hooks capture this widget and the bound plot lives in m_plot, so both are taken back from
// the view before Qt deletes the child panels.
FrameCover2Widget::~FrameCover2Widget() {
    TFrameCover2& cover = Cover();
    cover.OnPlacePlot = nullptr;
    cover.OnRepaintPlot = nullptr;
    cover.OnToolBarChanged = nullptr;
    cover.OnMakeActive = nullptr;
    cover.BindPlot(nullptr);
}

TFrameCover2& FrameCover2Widget::Cover() const {
    return static_cast<TFrameCover2&>(View());
}

void FrameCover2Widget::showToolBar() {
    // m_show is the last tool bar member the constructor sets, so this one test covers the buttons
    // and frames used below.
    if (m_show == nullptr) return;
    const TFrameCover2& cover = Cover();
    pnlButtons11().setVisible(cover.ButtonsVisible());
    m_leftFrame->setVisible(!cover.Faded());
    m_targets->setVisible(cover.TargetRangeVisible());
    m_showFrame->setVisible(cover.ShowFrameVisible());
    FairReport().setVisible(cover.GridVisible());
    pnlToolBar1().Panel().SetColor(cover.BarColor());
    pnlToolBarMargin().Panel().SetColor(cover.BarColor());
    // Showing or hiding the margin changes the room for the bars, so they are arranged again only
    // when it switches.
    if (pnlToolBarMargin().Panel().Visible() != cover.MarginsVisible()) {
        pnlToolBarMargin().Panel().SetVisible(cover.MarginsVisible());
        arrangeBars();
    }
    // Only hides: showing needs the rectangle and is left to placePlot.
    if (!cover.PlotPanelVisible()) m_plot->hide();
}

void FrameCover2Widget::placePlot() {
    const TFrameCover2& cover = Cover();
    if (!cover.PlotPanelVisible()) {
        m_plot->hide();
        return;
    }
    const TRect& rect = cover.PlotPanelRect();
    // QRect takes a width and a height, so a Left of 80 and a Right of 680 become a width of 600.
    const QRect geometry(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
    if (m_plot->geometry() != geometry) m_plot->setGeometry(geometry);
    if (!m_plot->isVisible()) m_plot->show();
}

}  // namespace verdane
