#pragma once

#include "screens/23-financial/FrameTaxYear.h"
#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class TStringPanel;

// The widget of the tax year editor: the grid with its footnote link and the "Year" name field
// in the tool bar, where the print button is hidden.
class FrameTaxYearWidget : public FrameReportWidget {
public:
    // The view must be a TFrameTaxYear.
    explicit FrameTaxYearWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameTaxYearWidget() override;

    TFrameTaxYear& Editor() const;
    TStringPanel* edtName = nullptr;

private:
    void showFields();
};

}  // namespace verdane
