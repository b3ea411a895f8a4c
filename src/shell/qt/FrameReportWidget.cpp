/*
 * Puts a report's grid into the display panel and a Plot/Table switch into the second tool bar.
 * State runs both ways: a click goes to the view through ClickSubButton, and subButtonsChanged
 * copies the view's state back to the buttons. A flag shared by the click handlers and that method
 * keeps the copying from counting as a click.
 */
#include "shell/qt/FrameReportWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/ControlAlignLayout.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "grid/cFairReport.h"
#include "shell/FrameReport.h"
#include "shell/qt/ExpandImages.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

FrameReportWidget::FrameReportWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameReport& report = View();
    report.ImageListExpand = &ImageListExpand();

    pnlToolBar1().Panel().SetVisible(true);
    // The frame sizes itself to its buttons, so the form's 313 pixels hold only until then.
    pnlButtons11().Frame().SetWidth(313);

    auto* backLayout = new ControlAlignLayout(&pnlDisplayBack());
    m_panelFrame = new PanelFrameWidget(&pnlDisplayBack());
    m_panelFrame->Frame().SetAlign(PanelAlign::Client);
    m_panelFrame->Frame().SetBevelOuter(TPanelBevel::bvNone);
    m_panelFrame->Frame().SetBevelInner(TPanelBevel::bvNone);
    backLayout->addWidget(m_panelFrame);

    m_gap = new PanelWidget(m_panelFrame);
    m_gap->Panel().SetAlign(PanelAlign::Top);
    m_gap->Panel().SetBevelOuter(TPanelBevel::bvNone);
    m_gap->Panel().SetHeight(7);
    m_panelFrame->addChild(m_gap);
    m_grid = new ReportGridWidget(report.FairReport(), m_panelFrame);
    m_panelFrame->addChild(m_grid);
    // The cast is unchecked and relies on the panel frame using a ControlAlignLayout.
    static_cast<ControlAlignLayout*>(m_panelFrame->layout())->setAlign(m_grid, PanelAlign::Client);

    pnlToolBar2().Panel().SetVisible(report.SubToolBarVisible());
    // A lowered frame, as the Print button's, leaves the buttons 22 pixels of the bar's 24.
    PanelFrameWidget& sub = PanelFrameSubToolBar();
    sub.Frame().SetBevelOuter(TPanelBevel::bvLowered);
    // The buttons touch: Plot starts at 1 and is 88 wide, so Table starts at 1 + 88 = 89.
    m_plot =
        AddToolButton(sub, ToolButtonLook("Plot", 1, 88, 1, 22).Aligned(PanelAlign::Left).Radio());
    m_table = AddToolButton(
        sub, ToolButtonLook("Table", 89, 88, 1, 22).Aligned(PanelAlign::Left).Radio());
    // The argument tells the view whether the table is wanted: false here, true for the Table
    // button.
    m_plot->Button().OnClick = [this](TPanelButton&) {
        if (!m_isSyncing) View().ClickSubButton(false);
    };
    m_table->Button().OnClick = [this](TPanelButton&) {
        if (!m_isSyncing) View().ClickSubButton(true);
    };
    subButtonsChanged();
}

FrameReportWidget::~FrameReportWidget() = default;

TFrameReport& FrameReportWidget::View() const {
    return static_cast<TFrameReport&>(FrameDisplayWidget::View());
}

void FrameReportWidget::applyColors(const TVerdanePalette& palette) {
    FrameDisplayWidget::applyColors(palette);
    // The member is null until the constructor builds it, so an earlier call colours just the
    // base's bars.
    if (m_gap == nullptr) return;
    m_gap->Panel().SetColor(palette.Background.Face());
    for (PanelButtonWidget* button : {m_plot, m_table}) {
        button->Button().SetColor(palette.Button.Face());
        button->Button().SetDownColor(palette.ButtonDown.Face());
    }
    // The grid gets no colour here, only a request to repaint.
    m_grid->update();
}

void FrameReportWidget::subButtonsChanged() {
    // Calls that arrive before the buttons exist are dropped; the constructor ends with a call of
    // its own to catch up.
    if (m_plot == nullptr) return;
    const TFrameReport& report = View();
    pnlToolBar2().Panel().SetVisible(report.SubToolBarVisible());
    // SetDown can run OnClick, and without the flag the view would be told of its own state as if
    // the user had pressed.
    m_isSyncing = true;
    m_plot->Button().SetDown(report.PlotButtonDown());
    m_table->Button().SetDown(report.TableButtonDown());
    m_isSyncing = false;
    // The second bar may just have appeared or gone, so the bars need placing again.
    arrangeBars();
}

}  // namespace verdane
