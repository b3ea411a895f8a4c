#include "screens/17-dialogs/FAutoReturn.h"

#include <algorithm>

namespace verdane {

void TfrmAutoReturn::FormShow() {
    FOK = false;
    consistency();
}

void TfrmAutoReturn::edtDays1Change(std::int32_t days) {
    FDays1 = days;
    updateInterval();
}

void TfrmAutoReturn::edtDays2Change(std::int32_t days) {
    FDays2 = days;
    updateInterval();
}

void TfrmAutoReturn::edtDays1Validate(std::int32_t days) {
    FDays1 = days;
    consistency();
}

void TfrmAutoReturn::edtDays2Validate(std::int32_t days) {
    FDays2 = days;
    consistency();
}

void TfrmAutoReturn::consistency() {
    if (FDays2 < FDays1) FDays2 = FDays1;
    FDays2Min = FDays1;
    updateInterval();
}

// Widened before the subtraction, so that no pair of days overflows; an interval beyond the
// 32-bit range cannot be a number of days anyway.
void TfrmAutoReturn::updateInterval() {
    if (FDays1 < FDays2) {
        const std::int64_t interval = std::int64_t{FDays2} - FDays1 + 1;
        FInterval =
            static_cast<std::int32_t>(std::min<std::int64_t>(interval, std::int64_t{INT32_MAX}));
    } else {
        FInterval = 1;
    }
}

}  // namespace verdane
