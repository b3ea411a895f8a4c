#pragma once

#include "screens/23-financial/FrameExpenseYear.h"
#include "shell/qt/FrameReportWidget.h"

class QLabel;

namespace verdane {

class TNumPanel;

// The widget of the expense year editor: the grid, the "Year" field and the date label in the
// tool bar. It opens the editors beside the clicked cell and asks the input boxes itself.
class FrameExpenseYearWidget : public FrameReportWidget, public ExpenseYearEditors {
public:
    // The view must be a TFrameExpenseYear.
    explicit FrameExpenseYearWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameExpenseYearWidget() override;

    TFrameExpenseYear& Editor() const;
    TNumPanel* edtYear = nullptr;
    QLabel* lblDateRange = nullptr;

    std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                        const std::string& text) override;
    Place EditorPlace(int row, int col, int width) override;

private:
    void showFields();
};

}  // namespace verdane
