#pragma once

#include "screens/17-dialogs/FMonthlyPopup.h"

#include <string>

namespace verdane {

class TAnnualSingle;

// The monthly popup over a year-cyclic series: twelve rows, January to December, each the
// series' value over that calendar month; an edit sets the month at once (the caller undoes a
// cancelled popup). The series belongs to the caller.
class TfrmMonthlyPopup2 : public TMonthlyPopupBase {
public:
    TAnnualSingle* Data = nullptr;

    int RowCount() const override { return 12; }
    std::string RowCaption(int row) const override;
    float RowValue(int row) const override;
    void SetRowValue(int row, float value) override;
};

}  // namespace verdane
