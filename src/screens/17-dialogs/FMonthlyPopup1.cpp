/*
 * Maps grid rows to the display months of a calendar, moved by a year shift, and reads and writes
 * a daily series by the resulting month code. The arrows change just the shift and rebuild the
 * grid.
 */
#include "screens/17-dialogs/FMonthlyPopup1.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/UndoDaily.h"

namespace verdane {

void TfrmMonthlyPopup1::btnPrevClick() {
    --FYearDelta;
    Rebuild();
}

void TfrmMonthlyPopup1::btnNextClick() {
    ++FYearDelta;
    Rebuild();
}

int TfrmMonthlyPopup1::RowCount() const {
    return Cal && Cal->Display() ? Cal->Display()->Count() : 0;
}

std::int32_t TfrmMonthlyPopup1::RowCode(int row) const {
    if (row < 0 || row >= RowCount()) return 0;
    const TMonth* month = Cal->Display()->Months().GetMonth(row);
    // One year is 100 in a month code, so a shift of 2 adds 200 and keeps the month. Zero marks a
    // row without a month, which is neither read nor written.
    return month ? month->Code() + 100 * FYearDelta : 0;
}

std::string TfrmMonthlyPopup1::RowCaption(int row) const {
    return MonthCodeCaption(RowCode(row));
}

float TfrmMonthlyPopup1::RowValue(int row) const {
    const std::int32_t code = RowCode(row);
    return Data && code != 0 ? Data->GetDailyByMonth(code, 0) : 0.0f;
}

void TfrmMonthlyPopup1::SetRowValue(int row, float value) {
    const std::int32_t code = RowCode(row);
    if (Data && code != 0) Data->SetDailyByMonth(code, 0, value);
}

}  // namespace verdane
