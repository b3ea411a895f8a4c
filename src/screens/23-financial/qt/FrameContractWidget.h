#pragma once

#include "screens/23-financial/FrameContract.h"
#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class TStringPanel;

// The widget of the contract editor: the report grid of fees, with the contract's "Name" field in
// the tool bar. The field shows what the view loaded and hands typed and validated text to it.
class FrameContractWidget : public FrameReportWidget, public FrameContractHost {
public:
    static constexpr int NameWidth = 260;

    // The view must be a TFrameContract.
    explicit FrameContractWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameContractWidget() override;

    TFrameContract& Editor() const;
    TStringPanel* edtName = nullptr;

    void nameShown() override;
    // The name field goes beside the print button once the buttons are laid out.
    void Loaded() override;
};

}  // namespace verdane
