#include "herd/CalvingUtil.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace verdane {
namespace {

// The span of a calving year holds exactly the days YearOf gives that year, whatever the start
// month, also the out-of-range ones YearOf reads as calendar years or as the year before.
TEST(CalvingUtilTest, YearDaysHoldExactlyTheDaysOfTheYear) {
    const struct {
        std::int32_t startMonth;
        std::int32_t firstMonth;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {6, 6}, {7, 7}, {12, 12}, {13, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startMonth);
        TCalvingUtil util;
        util.SetStartMonth(c.startMonth);
        for (const std::int32_t year : {2019, 2020, 2023}) {
            std::int32_t first = 0, last = 0;
            util.YearDays(year, first, last);
            const std::int32_t calendarYear = c.startMonth > 12 ? year + 1 : year;
            EXPECT_EQ(first, static_cast<std::int32_t>(EncodeDate(calendarYear, c.firstMonth, 1)));
            EXPECT_EQ(util.YearOf(first), year);
            EXPECT_EQ(util.YearOf(last), year);
            EXPECT_EQ(util.YearOf(first - 1), year - 1);
            EXPECT_EQ(util.YearOf(last + 1), year + 1);
        }
    }
}

}  // namespace
}  // namespace verdane
