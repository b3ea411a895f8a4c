/*
 * Puts a contract name field on the tool bar of the season list and keeps it in step with the
 * view. Typed text goes from the field to the view through OnChange and OnValidate; the view's
 * text and read-only state come back through controlsChanged. The constructor ends with that call,
 * so the field is filled as soon as it exists.
 */
#include "screens/19-reproduction/qt/FrameMilkPricesWidget.h"

#include "controls/SmallPanelWidgets.h"
#include "controls/StringPanel.h"
#include "controls/model/PanelFrame.h"
#include "screens/19-reproduction/FrameMilkContracts.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

#include <QHBoxLayout>

namespace verdane {

namespace {

// Initialising this constant does the registration; nothing in the file reads the reference
// afterwards.
[[maybe_unused]] const TFrameDisplayClass& frameMilkPricesWidgetClass =
    RegisterFrameWidget<FrameMilkPricesWidget>(TFrameMilkPrices::Class());

constexpr int ContractNameCaptionWidth = 90;
constexpr int ContractNameHeight = 21;

}  // namespace

FrameMilkPricesWidget::FrameMilkPricesWidget(HeldView view, QWidget* parent)
    : FrameListWidget(std::move(view), parent) {
    TFrameMilkPrices& seasons = Seasons();
    m_namePanel = AddToolFieldPanel(pnlButtons11(), ContractNameWidth + 2);
    edtContractName = new TStringPanel(m_namePanel);
    edtContractName->SetCaption(seasons.ContractNameCaption());
    edtContractName->SetCaptionWidth(ContractNameCaptionWidth);
    // Of the 230 in all, 90 go to the caption, which leaves 140 for the name.
    edtContractName->SetFieldWidth(ContractNameWidth - ContractNameCaptionWidth);
    edtContractName->setFixedSize(ContractNameWidth, ContractNameHeight);
    // Centred down the tool bar at whatever height it takes.
    auto* nameLayout = new QHBoxLayout(m_namePanel);
    nameLayout->setContentsMargins(1, 0, 1, 0);
    nameLayout->addWidget(edtContractName, 0, Qt::AlignLeft | Qt::AlignVCenter);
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
    // Until the constructor has made the field, only the base part of a refresh can run.
    if (edtContractName == nullptr) return;
    const TFrameMilkPrices& seasons = Seasons();
    // The buttons' widths, then the name field, plus 2.
    const int buttons = seasons.ButtonPanelWidth() - 2;
    pnlButtons11().Frame().SetWidth(buttons + ContractNameWidth + 2);
    if (edtContractName->GetText() != seasons.edtContractNameText()) {
        // The guard keeps this SetText from going back to the view as if the user had typed it.
        const TEditPanel::LoadingGuard loading(*edtContractName);
        edtContractName->SetText(seasons.edtContractNameText());
    }
    edtContractName->SetReadOnly(seasons.edtContractNameReadOnly());
}

}  // namespace verdane
