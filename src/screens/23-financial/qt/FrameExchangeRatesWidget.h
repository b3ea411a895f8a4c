#pragma once

#include "screens/23-financial/FrameExchangeRates.h"
#include "shell/qt/FramePropertiesWidget.h"

class QLabel;
class QPushButton;

namespace verdane {

class TNumPanel;

// The widget of the exchange rate page: the NZD and BRL fields with their "Find on Web" links,
// and the copy and update buttons below them.
class FrameExchangeRatesWidget : public FramePropertiesWidget {
public:
    // The view must be a TFrameExchangeRates.
    explicit FrameExchangeRatesWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameExchangeRatesWidget() override;

    TFrameExchangeRates& Rates() const;
    TNumPanel* edtNZD = nullptr;
    TNumPanel* edtBRL = nullptr;
    QPushButton* btnSync = nullptr;
    QPushButton* btnUpdate = nullptr;
    QLabel* label1 = nullptr;
    QLabel* Label2 = nullptr;

private:
    void showFields();
};

}  // namespace verdane
