#pragma once

#include <array>
#include <string>

namespace verdane {

// Process-wide number and date formatting used for screen texts (never for JSON or XML,
// which always use "."). English names and "," / "." by default, whatever the machine locale.
struct FormatSettings {
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
    char DateSeparator = '/';
    char TimeSeparator = ':';
    std::string ShortDateFormat = "d/mm/yyyy";
    std::string LongDateFormat = "dddd, d mmmm yyyy";
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
    std::string ShortTimeFormat = "h:nn";
    std::string LongTimeFormat = "h:nn:ss";
    std::array<std::string, 12> ShortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 12> LongMonthNames{"January",   "February", "March",    "April",
                                               "May",       "June",     "July",     "August",
                                               "September", "October",  "November", "December"};
    std::array<std::string, 7> ShortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 7> LongDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
};

// The process-wide settings.
FormatSettings& CurrentFormat();

// Restores the English defaults (tests).
void ResetFormatSettings();

// Replaces the process-wide settings for a scope (tests, a user's regional choice).
class FormatSettingsGuard {
public:
    explicit FormatSettingsGuard(const FormatSettings& settings);
    ~FormatSettingsGuard();
    FormatSettingsGuard(const FormatSettingsGuard&) = delete;
    FormatSettingsGuard& operator=(const FormatSettingsGuard&) = delete;

private:
    FormatSettings m_previous;
};

}  // namespace verdane
