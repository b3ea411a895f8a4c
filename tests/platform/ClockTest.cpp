/*
 * Compares Now and NowUTC with the C library's clock, then checks two scoped objects that change
 * their answers. ClockOverride sets a fixed time and ClockHold keeps the first reading; both work
 * through their lifetime, so the nested blocks decide when they start and end. Times are day
 * numbers: 1.0 is one day and the fraction is the time of day.
 */
#include "platform/clock/Clock.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

namespace verdane {
namespace {

constexpr double SecondDays = 1.0 / 86400.0;

// The system's own idea of now, to the second, built independently of Now().
double systemDayNumber(bool isLocal) {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    if (isLocal)
        localtime_r(&now, &parts);
    else
        gmtime_r(&now, &parts);
    // tm counts years from 1900 and months from 0. Its seconds can reach 60 in a leap second,
    // which is held at 59.
    return EncodeDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday) +
           EncodeTime(parts.tm_hour, parts.tm_min, parts.tm_sec > 59 ? 59 : parts.tm_sec, 0);
}

TEST(Clock, NowIsTheLocalSystemClock) {
    const double expected = systemDayNumber(true);
    const double now = Now();
    // The expected value is read first and lacks the fraction of a second, so now may rightly be
    // almost a second ahead of it.
    EXPECT_LT(std::fabs(now - expected), 2 * SecondDays) << now << " vs " << expected;
}

TEST(Clock, NowUTCIsTheUniversalSystemClock) {
    const double expected = systemDayNumber(false);
    const double now = NowUTC();
    EXPECT_LT(std::fabs(now - expected), 2 * SecondDays) << now << " vs " << expected;
}

TEST(Clock, NowCarriesMilliseconds) {
    // Within a few hundred readings the millisecond field is not always zero.
    bool sawMilliseconds = false;
    for (int i = 0; i < 500 && !sawMilliseconds; ++i) {
        int hour = 0, minute = 0, second = 0, millisecond = 0;
        DecodeTime(Now(), hour, minute, second, millisecond);
        sawMilliseconds = millisecond != 0;
        if (!sawMilliseconds) {
            const std::timespec pause{0, 1000000};
            nanosleep(&pause, nullptr);
        }
    }
    EXPECT_TRUE(sawMilliseconds);
}

TEST(Clock, OverrideFixesBothClocksAndNests) {
    const double moment = EncodeDateTime(2020, 11, 24, 13, 0, 0, 0);
    {
        // The second argument is how far local time runs ahead of universal time: 13:00 local is
        // 0:00 universal. The inner override below gives none, so its two clocks agree.
        ClockOverride fixed(moment, 13.0 / 24.0);
        EXPECT_EQ(Now(), moment);
        EXPECT_EQ(NowUTC(), moment - 13.0 / 24.0);
        {
            ClockOverride inner(44000.0);
            EXPECT_EQ(Now(), 44000.0);
            EXPECT_EQ(NowUTC(), 44000.0);
            inner.Advance(0.5);
            EXPECT_EQ(Now(), 44000.5);
        }
        EXPECT_EQ(Now(), moment);
        EXPECT_EQ(NowUTC(), moment - 13.0 / 24.0);
        fixed.Set(45000.0);
        EXPECT_EQ(Now(), 45000.0);
        EXPECT_EQ(NowUTC(), 45000.0 - 13.0 / 24.0);
        // Advance takes days, so 5 / 1440 is five minutes.
        fixed.Advance(5.0 / 1440.0);
        EXPECT_EQ(Now(), 45000.0 + 5.0 / 1440.0);
    }
    // Back on the system clock.
    EXPECT_LT(std::fabs(Now() - systemDayNumber(true)), 2 * SecondDays);
}

TEST(Clock, HoldAnswersItsFirstReadingUntilTheOutermostHoldEnds) {
    auto sleepMilliseconds = [](long ms) {
        const std::timespec pause{0, ms * 1000000};
        nanosleep(&pause, nullptr);
    };
    double first = 0;
    {
        ClockHold hold;
        first = Now();
        // Without the pause a fresh reading could equal the first one, and the checks would pass
        // with no hold at work.
        sleepMilliseconds(5);
        {
            ClockHold inner;
            EXPECT_EQ(Now(), first);
        }
        EXPECT_EQ(Now(), first);
        {
            // An override wins over the hold around it.
            ClockOverride fixed(44000.0);
            EXPECT_EQ(Now(), 44000.0);
        }
        EXPECT_LT(std::fabs(NowUTC() - systemDayNumber(false)), 2 * SecondDays);
    }
    sleepMilliseconds(5);
    EXPECT_GT(Now(), first);
    {
        ClockHold later;
        EXPECT_GT(Now(), first);
    }
}

}  // namespace
}  // namespace verdane
