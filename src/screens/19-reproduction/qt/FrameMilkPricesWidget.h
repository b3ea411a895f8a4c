#pragma once

#include "shell/qt/FrameListWidget.h"

namespace verdane {

class TFrameMilkPrices;
class PanelWidget;
class TStringPanel;

// The widget of a contract's seasons: the list view's widget with the "Contract Name" field in
// the tool bar beside the New, Duplicate and Delete buttons.
class FrameMilkPricesWidget : public FrameListWidget {
public:
    static constexpr int ContractNameWidth = 230;

    // The view must be a TFrameMilkPrices.
    explicit FrameMilkPricesWidget(HeldView view, QWidget* parent = nullptr);

    TFrameMilkPrices& Seasons() const;
    TStringPanel* edtContractName = nullptr;

    // Also the contract's name and whether it may change.
    void controlsChanged() override;

private:
    // The name field's panel on the tool bar, after the buttons.
    PanelWidget* m_namePanel = nullptr;
};

}  // namespace verdane
