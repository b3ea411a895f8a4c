#pragma once

#include "controls/PanelWidget.h"
#include "screens/18-herd/UCalvingYear.h"

#include <vector>

namespace verdane {

class PanelButtonWidget;

// The panel a host screen's widget lends its calving-year selector: each year's button shows as
// a PanelButtonWidget over the selector's own button, the row reading from the earliest year at
// the left; the selector sizes it.
class CalvingYearsPanelWidget : public PanelWidget, public TCalvingYearsPanel {
public:
    explicit CalvingYearsPanelWidget(QWidget* parent = nullptr);
    ~CalvingYearsPanelWidget() override;

    void AddButton(TPanelButton& button) override;
    void RemoveButton(TPanelButton& button) override;
    void SetLoweredWidth(int width) override;

    // The buttons' widgets from left to right.
    const std::vector<PanelButtonWidget*>& Buttons() const { return m_buttons; }

private:
    void placeButtons();

    std::vector<PanelButtonWidget*> m_buttons;
};

}  // namespace verdane
