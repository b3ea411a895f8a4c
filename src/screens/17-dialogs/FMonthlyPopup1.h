#pragma once

#include "screens/17-dialogs/FMonthlyPopup.h"

#include <cstdint>
#include <string>

namespace verdane {

class TCalendar;
class TDailySingle;

// The monthly popup over a daily series: one row per month of the calendar's display range,
// shifted by whole years with the title bar's arrows. A row's value is the series' whole-month
// daily value of its month; an edit sets every day of that month at once, so the caller's undo
// takes a cancelled popup back. The series and calendar belong to the caller.
class TfrmMonthlyPopup1 : public TMonthlyPopupBase {
public:
    TDailySingle* Data = nullptr;
    TCalendar* Cal = nullptr;

    std::int32_t YearDelta() const { return FYearDelta; }
    // A year earlier and a year later.
    void btnPrevClick();
    void btnNextClick();
    // The month code a row shows: the display month moved by the year shift; 0 past the rows.
    std::int32_t RowCode(int row) const;

    int RowCount() const override;
    std::string RowCaption(int row) const override;
    float RowValue(int row) const override;
    void SetRowValue(int row, float value) override;

private:
    std::int32_t FYearDelta = 0;
};

}  // namespace verdane
