/*
 * Checks that a default-built FormatSettings holds English names and separators, and that the
 * process-wide settings reached through CurrentFormat() can be swapped for a scope and put back.
 * The tests that change those shared settings do so under a FormatSettingsGuard, which brings back
 * the earlier ones when it is destroyed.
 */
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

namespace verdane {
namespace {

TEST(FormatSettings, DefaultsAreEnglish) {
    const FormatSettings settings;
    EXPECT_EQ(settings.DecimalSeparator, '.');
    EXPECT_EQ(settings.ThousandSeparator, ',');
    EXPECT_EQ(settings.ShortMonthNames[0], "Jan");
    EXPECT_EQ(settings.LongMonthNames[8], "September");
    EXPECT_EQ(settings.ShortDayNames[0], "Sun");
    EXPECT_EQ(settings.LongDayNames[6], "Saturday");
}

TEST(FormatSettings, GuardReplacesAndRestoresTheProcessWideSettings) {
    const char before = CurrentFormat().DecimalSeparator;
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    comma.LongMonthNames[0] = "janvier";
    {
        FormatSettingsGuard outer(comma);
        EXPECT_EQ(CurrentFormat().DecimalSeparator, ',');
        EXPECT_EQ(CurrentFormat().LongMonthNames[0], "janvier");
        {
            FormatSettings semicolon;
            semicolon.DecimalSeparator = ';';
            FormatSettingsGuard inner(semicolon);
            EXPECT_EQ(CurrentFormat().DecimalSeparator, ';');
            // semicolon was built from the defaults, not from comma, so "janvier" gives way to
            // "January": a guard replaces the settings whole and merges nothing.
            EXPECT_EQ(CurrentFormat().LongMonthNames[0], "January");
        }
        EXPECT_EQ(CurrentFormat().DecimalSeparator, ',');
        // A change made inside the scope is undone with it.
        CurrentFormat().ThousandSeparator = ' ';
    }
    EXPECT_EQ(CurrentFormat().DecimalSeparator, before);
    EXPECT_EQ(CurrentFormat().ThousandSeparator, ',');
}

TEST(FormatSettings, ResetRestoresTheDefaults) {
    // Guarding with the current settings changes nothing yet; it makes the edits and the reset
    // below end with this test.
    FormatSettingsGuard guard(CurrentFormat());
    CurrentFormat().DecimalSeparator = ',';
    CurrentFormat().ShortDateFormat = "yyyy";
    ResetFormatSettings();
    EXPECT_EQ(CurrentFormat().DecimalSeparator, '.');
    EXPECT_EQ(CurrentFormat().ShortDateFormat, "d/mm/yyyy");
}

}  // namespace
}  // namespace verdane
