#pragma once

#include "shell/qt/FrameListWidget.h"

class QCheckBox;
class QLabel;

namespace verdane {

class TFrameExpenseYears;
class PanelWidget;
class TStringPanel;

// The widget of a plan's seasons: the list view's widget with the "Expense Plan Name" field in
// the tool bar, the "Dairy NZ" check box, and the two industry notes above and below the list.
class FrameExpenseYearsWidget : public FrameListWidget {
public:
    static constexpr int PlanNameWidth = 260;

    // The view must be a TFrameExpenseYears.
    explicit FrameExpenseYearsWidget(HeldView view, QWidget* parent = nullptr);

    TFrameExpenseYears& Seasons() const;
    TStringPanel* edtExpensePlanName = nullptr;
    QCheckBox* edtDairyNZ = nullptr;
    QLabel* pnlDairyNZ = nullptr;
    QLabel* pnlDairyNZ2 = nullptr;

    // Also the name, the check box, the notes and the tool bar.
    void controlsChanged() override;

private:
    // The name field's panel on the tool bar, after the buttons.
    PanelWidget* m_namePanel = nullptr;
    // The check box in the header, in the header's text colour.
    void placeDairyNZ();
};

}  // namespace verdane
