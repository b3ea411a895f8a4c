#pragma once

#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class PanelButtonWidget;
class PanelFrameWidget;
class TFrameStockRec;

// The widget of the stock reconciliation page: "Options" on the first tool bar opens the
// page's options menu; the grid with its sub-buttons "Reconciliation" and "Numbers by Month".
class FrameStockRecWidget : public FrameReportWidget {
public:
    // The view must be a TFrameStockRec.
    explicit FrameStockRecWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameStockRecWidget() override;

    TFrameStockRec& StockRec() const;
    PanelButtonWidget& btnOptions() const { return *m_options; }

private:
    PanelFrameWidget* m_optionsFrame = nullptr;
    PanelButtonWidget* m_options = nullptr;
};

}  // namespace verdane
