/*
 * Lays a live plot panel and a legend over the report grid of the target cover editor. The editor
 * decides where both go and what they draw: it calls back to place, repaint or activate, and this
 * widget answers by reading the editor's rectangles and flags. The editor also holds pointers to
 * the plot and legend living inside these panels, so the destructor has to release them.
 */
#include "screens/21-pasture/cover/qt/FrameTargetCover2Widget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/DragPanel.h"
#include "controls/LegendPanel.h"
#include "controls/PaintPanel.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "plot/PlotFrame.h"
#include "screens/21-pasture/cover/FrameTargetCover2.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameTargetCover2Widget =
    RegisterFrameWidget<FrameTargetCover2Widget>(TFrameTargetCover2::Class());

constexpr TColor TargetPanelGrey = RGB(224, 224, 224);

}  // namespace

FrameTargetCover2Widget::FrameTargetCover2Widget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameTargetCover2& editor = Editor();

    m_help = new QLabel(&pnlToolBar1());
    const int size = 16;
    m_help->setPixmap(
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(size));
    m_help->setToolTip("Use Ctrl-Arrow to copy values between cells.");
    m_help->setGeometry(320, 7, size, size);

    TPaintPanel& paint = FairReport().paintPanel();
    // As a child of the paint panel, the plot is positioned in that panel's coordinates. It stays
    // hidden until placePlot gets a rectangle for it.
    m_plot = new TDragPanel(&paint);
    m_plot->hide();
    m_plot->setColor(TargetPanelGrey);
    editor.BindPlot(&m_plot->Plot());
    m_plot->OnPaint = [this](TPlotPanel& sender, Canvas& canvas, const TRect&) {
        Editor().pltCoverPaint(sender.Plot(), canvas);
    };
    m_legend = new TLegendPanel(&paint);
    m_legend->setColor(TargetPanelGrey);
    m_legend->hide();
    editor.BindLegendPanel(&m_legend->Legend());
    editor.OnPlacePlot = [this] { placePlot(); };
    editor.OnRepaintPlot = [this] {
        m_plot->update();
        m_legend->update();
    };
    editor.OnMakeActive = [this] { MakeActive(&FairReport()); };
}

// Callbacks are cleared before the pointers are unbound, so unbinding can't call back into this
// widget. Both steps must come before the panels are destroyed with the widget tree.
FrameTargetCover2Widget::~FrameTargetCover2Widget() {
    TFrameTargetCover2& editor = Editor();
    editor.OnPlacePlot = nullptr;
    editor.OnRepaintPlot = nullptr;
    editor.OnMakeActive = nullptr;
    editor.BindLegendPanel(nullptr);
    editor.BindPlot(nullptr);
}

TFrameTargetCover2& FrameTargetCover2Widget::Editor() const {
    return static_cast<TFrameTargetCover2&>(View());
}

// Runs when the editor asks for it. A hidden plot hides the legend too, whatever the legend's own
// flag says.
void FrameTargetCover2Widget::placePlot() {
    const TFrameTargetCover2& editor = Editor();
    if (!editor.PlotPanelVisible()) {
        m_plot->hide();
        m_legend->hide();
        return;
    }
    const TRect& rect = editor.PlotPanelRect();
    // QRect takes a width and height where TRect holds edges: Left 40 and Right 240 become a width
    // of 200.
    const QRect geometry(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
    if (m_plot->geometry() != geometry) m_plot->setGeometry(geometry);
    if (!m_plot->isVisible()) m_plot->show();
    if (editor.LegendPanelVisible()) {
        const TRect& place = editor.LegendPanelRect();
        m_legend->setGeometry(place.Left, place.Top, place.Right - place.Left,
                              place.Bottom - place.Top);
        m_legend->show();
        // The legend and the plot are siblings, so the legend is raised to stay on top where they
        // overlap.
        m_legend->raise();
    } else {
        m_legend->hide();
    }
}

}  // namespace verdane
