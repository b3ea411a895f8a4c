/*
 * Adds one drop-down button to the report widget and gives the two inherited sub-buttons the
 * page's own captions. The button works on the page's model, so its state stays with the page and
 * this class only places and colours it.
 */
#include "screens/25-environment/qt/FrameNBalanceWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/PanelButtonWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "screens/25-environment/FFrameNBalance.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

namespace verdane {

namespace {

constexpr int nbPrintButtonWidth = 100;

[[maybe_unused]] const TFrameDisplayClass& nBalanceWidget =
    RegisterFrameWidget<FrameNBalanceWidget>(TFrameNBalance::Class());

}  // namespace

FrameNBalanceWidget::FrameNBalanceWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameNBalance& page = Page();
    TPanelButton& denom = page.btnDenom();
    // Starts after the Print button's 100 pixels, at 101, and takes its width from the model.
    m_denom = AddToolButton(pnlButtons11(), denom,
                            ToolButtonLook("", 1 + nbPrintButtonWidth, denom.Width(), 1, 28)
                                .Aligned(PanelAlign::Left)
                                .DropArrow());
    btnPlot().Button().SetCaption(TFrameNBalance::PlotButtonCaption);
    btnTable().Button().SetCaption(TFrameNBalance::TableButtonCaption);
}

FrameNBalanceWidget::~FrameNBalanceWidget() = default;

TFrameNBalance& FrameNBalanceWidget::Page() const {
    // The cast is unchecked, so the constructor's demand on the view's type must hold.
    return static_cast<TFrameNBalance&>(View());
}

void FrameNBalanceWidget::applyColors(const TVerdanePalette& palette) {
    FrameReportWidget::applyColors(palette);
    // The pointer is null until the constructor body has added the button.
    if (m_denom != nullptr) m_denom->Button().SetColor(palette.Button.Face());
}

}  // namespace verdane
