/*
 * Checks how date and time patterns turn a day number into text. Tables of patterns run through
 * one helper that passes the settings explicitly, while the test of names installs them
 * process-wide and calls without them. The meaning of a letter can depend on its neighbours, so
 * many rows differ only in where a field stands.
 */
#include "platform/rtl/FormatDateTime.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane {
namespace {

struct Row {
    const char* pattern;
    double dateTime;
    const char* expected;
};

void expectRows(const Row* begin, const Row* end, const FormatSettings& settings) {
    for (const Row* row = begin; row != end; ++row) {
        SCOPED_TRACE(std::string(row->pattern) + " of " + std::to_string(row->dateTime));
        EXPECT_EQ(FormatDateTime(row->pattern, row->dateTime, settings), row->expected);
    }
}

// 2020-11-24 (a Tuesday) at 13:05:09.007.
const double Afternoon = EncodeDateTime(2020, 11, 24, 13, 5, 9, 7);

TEST(FormatDateTime, DateFields) {
    // One letter writes no leading zero and two letters pad. Lengths without a form of their own
    // take a near one: yyy writes four digits, y writes two, and mmmmm writes the full month name.
    // Upper case means the same as lower case.
    const Row rows[] = {
        {"yyyy-mm-dd", 44159.5, "2020-11-24"},
        {"mmm yy", 44159.5, "Nov 20"},
        {"d/m/yyyy", EncodeDate(2021, 3, 7), "7/3/2021"},
        {"dd/mm/yy", EncodeDate(2021, 3, 7), "07/03/21"},
        {"mmmm", 44159, "November"},
        {"mmmmm", 44159, "November"},
        {"ddd dddd", 44159, "Tue Tuesday"},
        {"dddd, d mmmm yyyy", 44159, "Tuesday, 24 November 2020"},
        {"yyy", 44159, "2020"},
        {"y", 44159, "20"},
        {"yyyy-mm-dd", EncodeDate(5, 3, 7), "0005-03-07"},
        {"yy", EncodeDate(2005, 1, 1), "05"},
        {"DD MMM YYYY", 44159, "24 Nov 2020"},
        {"yyyy-mm-dd", -1.25, "1899-12-29"},
    };
    expectRows(std::begin(rows), std::end(rows), FormatSettings{});
}

TEST(FormatDateTime, TimeFields) {
    // The letter m means minutes directly after an hour field and the month elsewhere: "hh:mm"
    // gives 13:05, but "hh:nn:ss m" ends in 11. The doubled quote closes one quoted part and opens
    // the next, so no apostrophe is written.
    const Row rows[] = {
        {"yyyy-mm-dd hh:nn:ss", 44159.5, "2020-11-24 12:00:00"},
        {"yyyy-mm-dd hh:nn:ss.zzz", Afternoon, "2020-11-24 13:05:09.007"},
        {"h:n:s.z", Afternoon, "13:5:9.7"},
        {"hhh:nnn:sss", Afternoon, "13:05:09"},
        {"zzzz", Afternoon, "007"},
        {"hh:mm", Afternoon, "13:05"},
        {"h 'o''clock' m", Afternoon, "13 oclock 5"},
        {"hh:nn:ss m", Afternoon, "13:05:09 11"},
        {"m hh", Afternoon, "11 13"},
        {"t", Afternoon, "13:05"},
        {"tt", Afternoon, "13:05:09"},
        {"hh:nn:ss", -1.25, "06:00:00"},
    };
    expectRows(std::begin(rows), std::end(rows), FormatSettings{});
}

TEST(FormatDateTime, TwelveHourClock) {
    // A marker anywhere in the pattern switches the hours to twelve, even those written before it,
    // so the pattern has to be searched ahead. A quoted marker does not count and leaves 13:05.
    // Midnight and noon are both written as 12. A lone a is plain text.
    const Row rows[] = {
        {"h:nn am/pm", 44159.5, "12:00 pm"},
        {"h:nn am/pm", 44159.25, "6:00 am"},
        {"h:nn am/pm", 44159.0, "12:00 am"},
        {"h:nn AM/PM", Afternoon, "1:05 PM"},
        {"hh:nn Am/Pm", Afternoon, "01:05 Pm"},
        {"h:nn a/p", Afternoon, "1:05 p"},
        {"h:nn A/P", 44159.25, "6:00 A"},
        {"h:nn ampm", Afternoon, "1:05 PM"},
        {"h:nn ampm", 44159.25, "6:00 AM"},
        {"h:nn 'am/pm'", Afternoon, "13:05 am/pm"},
        {"am/pm h", Afternoon, "pm 1"},
        {"aaa aaaa", 44159, "Tue Tuesday"},
        {"a", 44159, "a"},
    };
    expectRows(std::begin(rows), std::end(rows), FormatSettings{});
}

TEST(FormatDateTime, SeparatorsAndNestedFormatsComeFromTheSettings) {
    FormatSettings settings;
    settings.DateSeparator = '-';
    settings.TimeSeparator = '.';
    settings.TimeAMString = "vm";
    settings.TimePMString = "nm";
    // An unquoted slash or colon stands for the separator in the settings, while quoted text stays
    // as written. The format c leaves out the time at midnight, so 44159 gives the date alone.
    // Only ampm takes its words from the settings.
    const Row rows[] = {
        {"d/mm/yyyy", 44159, "24-11-2020"},
        {"hh:nn", Afternoon, "13.05"},
        {"'d/m' d", 44159, "d/m 24"},
        {"\"hh:nn\"", Afternoon, "hh:nn"},
        {"c", Afternoon, "24-11-2020 13.05.09"},
        {"c", 44159, "24-11-2020"},
        {"", Afternoon, "24-11-2020 13.05.09"},
        {"ddddd", 44159, "24-11-2020"},
        {"dddddd", 44159, "Tuesday, 24 November 2020"},
        {"h ampm", Afternoon, "1 nm"},
    };
    expectRows(std::begin(rows), std::end(rows), settings);
}

TEST(FormatDateTime, NamesComeFromTheSettings) {
    FormatSettings settings;
    // Both arrays start at 0, the months with January and the days with Sunday, so 10 is November
    // and 2 is Tuesday.
    settings.ShortMonthNames[10] = "nov.";
    settings.LongDayNames[2] = "mardi";
    FormatSettingsGuard guard(settings);
    EXPECT_EQ(FormatDateTime("dddd d mmm", 44159), "mardi 24 nov.");
}

TEST(FormatDateTime, ASettingsFormatNamingItselfStops) {
    FormatSettings settings;
    // ddddd expands to this format, which names ddddd again. The inner one writes nothing, so
    // expansion ends and "x " remains.
    settings.ShortDateFormat = "x ddddd";
    EXPECT_EQ(FormatDateTime("ddddd", 44159, settings), "x ");
}

}  // namespace
}  // namespace verdane
