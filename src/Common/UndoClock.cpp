#include "Common/UndoClock.h"

#include "platform/clock/Clock.h"
#include "platform/rtl/ProcessState.h"

#include <atomic>
#include <cmath>
#include <limits>

namespace verdane {

namespace {
std::atomic<double> g_lastMoment{-std::numeric_limits<double>::infinity()};
}  // namespace

double UndoNow() {
    // A worker thread stamps its changes too: the exchange keeps every moment handed out unique
    // and increasing across threads.
    const double clock = Now();
    double last = g_lastMoment.load();
    double moment = clock;
    do {
        moment =
            clock > last ? clock : std::nextafter(last, std::numeric_limits<double>::infinity());
    } while (!g_lastMoment.compare_exchange_weak(last, moment));
    return moment;
}

void ResetUndoClock() {
    g_lastMoment.store(-std::numeric_limits<double>::infinity());
}

namespace {

[[maybe_unused]] const bool undoClockResetRegistered =
    RegisterProcessStateReset("UndoClock", ResetUndoClock);

}  // namespace

}  // namespace verdane
