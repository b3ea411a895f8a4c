#pragma once

#include <string>

namespace verdane {

// The date field's plain rules; TDatePanel and its calendar apply them.

// The shown text of a date: empty for 0, else the date through `format` and the process-wide
// date settings.
std::string DateFieldText(double date, const std::string& format);

// A date written to the calendar: raised to minDate, then lowered to maxDate. A bound of 0
// limits too, so a date written before both bounds are set becomes 0.
double LimitCalendarDate(double date, double minDate, double maxDate);

}  // namespace verdane
