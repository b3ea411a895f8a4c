#include "screens/19-reproduction/qt/FrameMilkPricesWidget.h"

#include "controls/SmallPanelWidgets.h"
#include "controls/StringPanel.h"
#include "controls/model/PanelFrame.h"
#include "screens/19-reproduction/FrameMilkContracts.h"
#include "shell/qt/FrameWidgetRegistry.h"

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameMilkPricesWidgetClass =
    RegisterFrameWidget<FrameMilkPricesWidget>(TFrameMilkPrices::Class());

constexpr int ContractNameCaptionWidth = 90;
constexpr int ContractNameHeight = 21;

}  // namespace

FrameMilkPricesWidget::FrameMilkPricesWidget(HeldView view, QWidget* parent)
    : FrameListWidget(std::move(view), parent) {
    TFrameMilkPrices& seasons = Seasons();
    edtContractName = new TStringPanel(&pnlButtons11());
    edtContractName->SetCaption(seasons.ContractNameCaption());
    edtContractName->SetCaptionWidth(ContractNameCaptionWidth);
    edtContractName->SetFieldWidth(ContractNameWidth - ContractNameCaptionWidth);
    edtContractName->resize(ContractNameWidth, ContractNameHeight);
    edtContractName->OnChange = [this](TEditPanel& sender) {
        Seasons().ContractNameTyped(sender.GetText());
    };
    edtContractName->OnValidate = [this](TEditPanel& sender) {
        Seasons().edtContractNameValidate(sender.GetText());
    };
    controlsChanged();
}

TFrameMilkPrices& FrameMilkPricesWidget::Seasons() const {
    return static_cast<TFrameMilkPrices&>(View());
}

void FrameMilkPricesWidget::controlsChanged() {
    FrameListWidget::controlsChanged();
    if (edtContractName == nullptr) return;
    const TFrameMilkPrices& seasons = Seasons();
    // The buttons' widths, then the name field, plus 2.
    const int buttons = seasons.ButtonPanelWidth() - 2;
    pnlButtons11().Frame().SetWidth(buttons + ContractNameWidth + 2);
    edtContractName->move(buttons + 1, (pnlButtons11().height() - ContractNameHeight) / 2);
    if (edtContractName->GetText() != seasons.edtContractNameText()) {
        const TEditPanel::LoadingGuard loading(*edtContractName);
        edtContractName->SetText(seasons.edtContractNameText());
    }
    edtContractName->SetReadOnly(seasons.edtContractNameReadOnly());
}

}  // namespace verdane
