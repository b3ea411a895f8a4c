#include "platform/clock/Clock.h"

#include "platform/rtl/DateTime.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>

namespace verdane {

namespace {

// The one override in force; nested overrides save and restore it.
struct OverrideState {
    bool isActive = false;
    double localNow = 0;
    double utcOffsetDays = 0;
};

std::atomic<std::uint64_t> g_zoneChanges{0};

OverrideState& overrideState() {
    static OverrideState state;
    return state;
}

// The system clock as a day number, broken down by localtime_r or gmtime_r.
double systemNow(bool isLocal) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto seconds = time_point_cast<std::chrono::seconds>(now);
    int millisecond = static_cast<int>(duration_cast<milliseconds>(now - seconds).count());
    if (millisecond < 0) millisecond = 0;  // clocks before 1970 are not worth a negative remainder
    const std::time_t time = system_clock::to_time_t(seconds);
    // Every new object stamps its creation time, thousands per farm read: the breakdown and its
    // date, dearer than the rest, are kept for the second and the zone they belong to. Reading
    // TZ on every call would cost more than all the rest; the zone is taken as the one in force
    // when the second began, unless ClockZoneChanged says otherwise.
    struct Breakdown {
        std::time_t time = -1;
        std::uint64_t zoneChanges = 0;
        std::tm parts{};
        double date = 0;
    };
    thread_local Breakdown local, universal;
    Breakdown& cached = isLocal ? local : universal;
    const std::uint64_t zoneChanges = g_zoneChanges.load(std::memory_order_relaxed);
    if (cached.time != time || cached.zoneChanges != zoneChanges) {
        if (isLocal)
            localtime_r(&time, &cached.parts);
        else
            gmtime_r(&time, &cached.parts);
        cached.time = time;
        cached.zoneChanges = zoneChanges;
        cached.date =
            EncodeDate(cached.parts.tm_year + 1900, cached.parts.tm_mon + 1, cached.parts.tm_mday);
    }
    const std::tm& parts = cached.parts;
    // A leap second (tm_sec 60) is folded into the last second of the minute.
    return CombineDateTime(
        cached.date, EncodeTime(parts.tm_hour, parts.tm_min, parts.tm_sec > 59 ? 59 : parts.tm_sec,
                                millisecond));
}

// The moments held by the ClockHold in force, taken on first use.
struct HoldState {
    int depth = 0;
    bool hasLocal = false;
    bool hasUniversal = false;
    double local = 0;
    double universal = 0;
};

thread_local HoldState t_hold;

double heldNow(bool isLocal) {
    if (t_hold.depth == 0) return systemNow(isLocal);
    bool& has = isLocal ? t_hold.hasLocal : t_hold.hasUniversal;
    double& moment = isLocal ? t_hold.local : t_hold.universal;
    if (!has) {
        moment = systemNow(isLocal);
        has = true;
    }
    return moment;
}

}  // namespace

double Now() {
    const OverrideState& state = overrideState();
    return state.isActive ? state.localNow : heldNow(true);
}

void ClockZoneChanged() {
    g_zoneChanges.fetch_add(1, std::memory_order_relaxed);
}

double NowUTC() {
    const OverrideState& state = overrideState();
    return state.isActive ? state.localNow - state.utcOffsetDays : heldNow(false);
}

ClockHold::ClockHold() {
    if (t_hold.depth++ == 0) {
        t_hold.hasLocal = false;
        t_hold.hasUniversal = false;
    }
}

ClockHold::~ClockHold() {
    --t_hold.depth;
}

ClockOverride::ClockOverride(double localNow, double utcOffsetDays)
    : m_wasActive(overrideState().isActive),
      m_previousLocal(overrideState().localNow),
      m_previousOffset(overrideState().utcOffsetDays) {
    overrideState() = OverrideState{true, localNow, utcOffsetDays};
}

ClockOverride::~ClockOverride() {
    overrideState() = OverrideState{m_wasActive, m_previousLocal, m_previousOffset};
}

void ClockOverride::Set(double localNow) {
    overrideState().localNow = localNow;
}

void ClockOverride::Advance(double days) {
    overrideState().localNow += days;
}

}  // namespace verdane
