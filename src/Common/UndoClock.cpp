#include "Common/UndoClock.h"

#include "platform/clock/Clock.h"
#include "platform/rtl/ProcessState.h"

#include <cmath>
#include <limits>

namespace verdane {

namespace {
double g_lastMoment = -std::numeric_limits<double>::infinity();
}  // namespace

double UndoNow() {
    double moment = Now();
    if (moment <= g_lastMoment)
        moment = std::nextafter(g_lastMoment, std::numeric_limits<double>::infinity());
    g_lastMoment = moment;
    return moment;
}

void ResetUndoClock() {
    g_lastMoment = -std::numeric_limits<double>::infinity();
}

namespace {

[[maybe_unused]] const bool undoClockResetRegistered =
    RegisterProcessStateReset("UndoClock", ResetUndoClock);

}  // namespace

}  // namespace verdane
