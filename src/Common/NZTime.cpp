/*
 * Day numbers count in days, so 13 hours are 13/24.
 */
#include "Common/NZTime.h"

#include "platform/clock/Clock.h"

namespace verdane {

double TNZTime::UTC13TimeNow() {
    return NowUTC() + 13.0 / 24.0;
}

}  // namespace verdane
