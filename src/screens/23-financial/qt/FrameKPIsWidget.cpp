/*
 * Lays out the KPI screen inside the report widget's display panel: a horizontal splitter holds
 * the menu list in its left pane and a caption bar above the report grid in its right one. The
 * model tells of a changed sub-header through a callback, which the constructor installs and the
 * destructor clears. That callback and a palette change both end in the same method, which
 * rewrites the caption bar from the model's text and palette.
 */
#include "screens/23-financial/qt/FrameKPIsWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/ControlAlignLayout.h"
#include "controls/MenuPanelWidget.h"
#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/MenuPanel.h"
#include "screens/23-financial/FrameKPIs.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QSplitter>
#include <QVBoxLayout>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameKPIsWidget =
    RegisterFrameWidget<FrameKPIsWidget>(TFrameKPIs::Class());

constexpr int KpiListWidth = 220;
constexpr int KpiSubHeaderHeight = 24;

}  // namespace

FrameKPIsWidget::FrameKPIsWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameKPIs& kpis = KPIs();
    m_splitter = new QSplitter(Qt::Horizontal, &pnlDisplayBack());
    m_splitter->setHandleWidth(4);
    m_splitter->setChildrenCollapsible(false);
    // With any other kind of layout the cast gives null, and the splitter stays a plain child of
    // the panel without alignment.
    if (auto* layout = dynamic_cast<ControlAlignLayout*>(pnlDisplayBack().layout())) {
        layout->addWidget(m_splitter);
        layout->setAlign(m_splitter, PanelAlign::Client);
    }
    m_list = new MenuPanelWidget(kpis.MenuPanel1(), m_splitter);
    m_splitter->addWidget(m_list);
    m_client = new QWidget(m_splitter);
    auto* clientLayout = new QVBoxLayout(m_client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);
    m_subHeader = new PanelWidget(m_client);
    m_subHeader->Panel().SetBevelOuter(TPanelBevel::bvNone);
    m_subHeader->setFixedHeight(KpiSubHeaderHeight);
    clientLayout->addWidget(m_subHeader);
    // The grid's frame moves from the display panel into the client panel.
    clientLayout->addWidget(&PanelFrame(), 1);
    m_splitter->addWidget(m_client);
    // Only the right pane gets a stretch factor, so extra width goes to the grid rather than the
    // list.
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({KpiListWidth, 600});
    kpis.OnSubHeaderChanged = [this] { showSubHeader(); };
    // The callback tells only of later changes, so the present caption is shown here once.
    showSubHeader();
}

FrameKPIsWidget::~FrameKPIsWidget() {
    // The callback captures this widget and must not outlive it. The view can still be reached
    // here, because the base class is destroyed after this body.
    KPIs().OnSubHeaderChanged = nullptr;
}

TFrameKPIs& FrameKPIsWidget::KPIs() const {
    return static_cast<TFrameKPIs&>(View());
}

void FrameKPIsWidget::showSubHeader() {
    // Null until the constructor has made the caption bar. The list is made before it, so this
    // test covers m_list below as well.
    if (m_subHeader == nullptr) return;
    const TVerdanePalette& palette = KPIs().Palette();
    TCustomPanel& panel = m_subHeader->Panel();
    panel.SetCaption(KPIs().SubHeaderCaption());
    panel.SetColor(palette.Header.Face());
    Font font = panel.Font();
    font.Color = palette.Header.Text();
    font.Bold = true;
    panel.SetFont(font);
    m_list->update();
}

void FrameKPIsWidget::applyColors(const TVerdanePalette& palette) {
    FrameReportWidget::applyColors(palette);
    showSubHeader();
}

}  // namespace verdane
