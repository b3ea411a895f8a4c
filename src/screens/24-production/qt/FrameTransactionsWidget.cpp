/*
 * Extends the report widget for three transaction screens with a type drop-down and three radio
 * buttons that use the view's own button models. The base widget's two radio buttons stay hidden,
 * as the new ones take their place on the same bar. The view signals changes through
 * OnButtonsChanged, and subButtonsChanged then marks the selected group and shows or hides the
 * bar.
 */
#include "screens/24-production/qt/FrameTransactionsWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "grid/cFairReport.h"
#include "screens/24-production/FrameTransactions.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

namespace {

// Three view classes share this widget, so whatever is done here has to suit all of them.
[[maybe_unused]] const TFrameDisplayClass& frameSalesWidget =
    RegisterFrameWidget<FrameTransactionsWidget>(TFrameSales::Class());
[[maybe_unused]] const TFrameDisplayClass& framePurchasesWidget =
    RegisterFrameWidget<FrameTransactionsWidget>(TFramePurchases::Class());
[[maybe_unused]] const TFrameDisplayClass& frameAllTransactionsWidget =
    RegisterFrameWidget<FrameTransactionsWidget>(TFrameAllTransactions::Class());

constexpr int TransTypeButtonWidth = 100;
constexpr int TransViewButtonWidth = 88;

}  // namespace

FrameTransactionsWidget::FrameTransactionsWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameTransactions& screen = Transactions();
    PanelFrameWidget& frame = *MakeToolFrame(pnlToolBar1(), TransTypeButtonWidth + 10);
    m_type = AddToolButton(frame, screen.btnTransactionType(),
                           ToolButtonLook("", 4, TransTypeButtonWidth).DropArrow());
    PanelFrameWidget& sub = PanelFrameSubToolBar();
    // The order is the view number: slot 0, 1 or 2 is compared with the report's selected group in
    // subButtonsChanged. The buttons lie side by side at x = 1, 89 and 177.
    TPanelButton* models[] = {&screen.btnPlot(), &screen.btnTable(), &screen.btnToDate()};
    for (int v = 0; v < 3; ++v)
        m_views[static_cast<std::size_t>(v)] = AddToolButton(
            sub, *models[v],
            ToolButtonLook("", 1 + TransViewButtonWidth * v, TransViewButtonWidth, 1, 22)
                .Aligned(PanelAlign::Left)
                .Radio());
    btnPlot().hide();
    btnTable().hide();
    screen.OnButtonsChanged = [this] { subButtonsChanged(); };
    subButtonsChanged();
}

// The view must not call into the widget once it is gone.
FrameTransactionsWidget::~FrameTransactionsWidget() {
    Transactions().OnButtonsChanged = nullptr;
}

TFrameTransactions& FrameTransactionsWidget::Transactions() const {
    return static_cast<TFrameTransactions&>(View());
}

void FrameTransactionsWidget::applyColors(const TVerdanePalette& palette) {
    FrameReportWidget::applyColors(palette);
    // The buttons may not have been created when colours are applied, so null ones are skipped
    // here and in the loop.
    if (m_type != nullptr) m_type->Button().SetColor(palette.Button.Face());
    for (PanelButtonWidget* button : m_views) {
        if (button == nullptr) continue;
        button->Button().SetColor(palette.Button.Face());
        button->Button().SetDownColor(palette.ButtonDown.Face());
    }
}

void FrameTransactionsWidget::subButtonsChanged() {
    FrameReportWidget::subButtonsChanged();
    // The third view button is created last, so without it the rest of the setup is not finished
    // either.
    if (m_views[2] == nullptr) return;
    // Hidden again after the base call, which works on the same bar and may have changed them.
    btnPlot().hide();
    btnTable().hide();
    // The report's own radio buttons, set above, share the bar with the three.
    const int shown = Transactions().FairReport().SelGroup();
    // One button at most is down; a selected group outside 0 to 2 leaves all three up.
    for (int v = 0; v < 3; ++v) m_views[static_cast<std::size_t>(v)]->Button().SetDown(v == shown);
    // Both conditions are needed: a faded view hides the bar even when it would otherwise show it.
    pnlToolBar2().Panel().SetVisible(Transactions().SubBarVisible() && !Transactions().Faded());
    arrangeBars();
}

}  // namespace verdane
