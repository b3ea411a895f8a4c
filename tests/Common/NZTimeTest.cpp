#include "Common/NZTime.h"

#include "platform/clock/Clock.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace verdane {
namespace {

TEST(NZTime, IsUniversalTimeThirteenHoursOn) {
    // Local 10:00 on 24 November 2020 in a zone two hours ahead: 08:00 universal time.
    const double local = EncodeDate(2020, 11, 24) + EncodeTime(10, 0, 0, 0);
    const ClockOverride clock(local, 2.0 / 24.0);
    EXPECT_NEAR(TNZTime::UTC13TimeNow(), EncodeDate(2020, 11, 24) + EncodeTime(21, 0, 0, 0), 1e-9);
    // Whatever the zone, the stamp is the same.
    const ClockOverride elsewhere(local - 7.0 / 24.0, -5.0 / 24.0);
    EXPECT_NEAR(TNZTime::UTC13TimeNow(), EncodeDate(2020, 11, 24) + EncodeTime(21, 0, 0, 0), 1e-9);
}

}  // namespace
}  // namespace verdane
