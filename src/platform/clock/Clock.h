#pragma once

namespace verdane {

// Local "now" as a day number (days since 1899-12-30, time as the fraction), to the millisecond.
double Now();
// Universal time "now" as a day number.
double NowUTC();

// Now() breaks the clock down in the zone in force when its second began. Code that changes the
// process's zone (TZ, then tzset) calls this, so that Now() follows at once rather than from
// the next second.
void ClockZoneChanged();

// Makes Now() and NowUTC() answer fixed values for a scope (tests). NowUTC is local minus
// the given offset in days. Overrides nest: the destructor restores the one that was in force,
// and Set and Advance act on the override in force.
class ClockOverride {
public:
    explicit ClockOverride(double localNow, double utcOffsetDays = 0.0);
    ~ClockOverride();
    ClockOverride(const ClockOverride&) = delete;
    ClockOverride& operator=(const ClockOverride&) = delete;
    void Set(double localNow);
    void Advance(double days);

private:
    bool m_wasActive;
    double m_previousLocal;
    double m_previousOffset;
};

// Makes Now() and NowUTC() answer, for a scope, the moment of their first call in it: for work
// that stamps many objects made together (a file read), where one reading of the system clock
// stands for them all. Holds nest; the outermost one sets the scope. An override still wins.
class ClockHold {
public:
    ClockHold();
    ~ClockHold();
    ClockHold(const ClockHold&) = delete;
    ClockHold& operator=(const ClockHold&) = delete;
};

}  // namespace verdane
