#pragma once

#include "shell/qt/FrameReportWidget.h"

#include <array>

namespace verdane {

class PanelButtonWidget;
class TFrameTransactions;

// The widget of the sales, purchases and transactions screens: the type drop-down after the
// Print button (shown by the transactions screen), and the sub-tool bar's list, "By Month" and
// "To Date" radio buttons, which follow the view's buttons and choose its view when pressed.
class FrameTransactionsWidget : public FrameReportWidget {
public:
    // The view must be a TFrameTransactions.
    explicit FrameTransactionsWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameTransactionsWidget() override;

    TFrameTransactions& Transactions() const;
    PanelButtonWidget& btnTransactionType() const { return *m_type; }
    PanelButtonWidget& ViewButton(int view) const {
        return *m_views[static_cast<std::size_t>(view)];
    }

    void applyColors(const TVerdanePalette& palette) override;
    void subButtonsChanged() override;

private:
    PanelButtonWidget* m_type = nullptr;
    std::array<PanelButtonWidget*, 3> m_views{};
};

}  // namespace verdane
