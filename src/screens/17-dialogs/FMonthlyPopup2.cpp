/*
 * Shows a year-cyclic series as twelve calendar-month rows; without a series, rows read zero and
 * edits are dropped.
 */
#include "screens/17-dialogs/FMonthlyPopup2.h"

#include "Common/AnnualSingle.h"
#include "platform/rtl/FormatSettings.h"

#include <cstddef>

namespace verdane {

std::string TfrmMonthlyPopup2::RowCaption(int row) const {
    if (row < 0 || row >= 12) return {};
    return CurrentFormat().ShortMonthNames[static_cast<std::size_t>(row)];
}

float TfrmMonthlyPopup2::RowValue(int row) const {
    if (!Data || row < 0 || row >= 12) return 0.0f;
    // Rows count from 0 and months from 1, so row 0 reads January.
    return Data->GetByMonth(row + 1, 0);
}

void TfrmMonthlyPopup2::SetRowValue(int row, float value) {
    if (Data && row >= 0 && row < 12) Data->SetByMonth(row + 1, 0, value);
}

}  // namespace verdane
