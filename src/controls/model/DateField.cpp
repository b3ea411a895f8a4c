/*
 * Formats a date for display and limits one to a range.
 */
#include "controls/model/DateField.h"

#include "platform/rtl/FormatDateTime.h"

namespace verdane {

std::string DateFieldText(double date, const std::string& format) {
    return date == 0 ? std::string() : FormatDateTime(format, date);
}

double LimitCalendarDate(double date, double minDate, double maxDate) {
    if (date < minDate) date = minDate;
    // Applied last, so maxDate wins if the bounds cross.
    if (date > maxDate) date = maxDate;
    return date;
}

}  // namespace verdane
