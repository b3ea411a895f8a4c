#pragma once

namespace verdane {

class TCalendar;

// The calendar of the root of open farms, which result lists use when their owner lies in no
// farm. The root registers its calendar for its lifetime; a registration restores the one
// before it when it ends, so tests can stand in for the root. One place for this process-wide
// link; nothing is registered at start.
class OpenFarmsCalendar {
public:
    explicit OpenFarmsCalendar(TCalendar& calendar);
    ~OpenFarmsCalendar();
    OpenFarmsCalendar(const OpenFarmsCalendar&) = delete;
    OpenFarmsCalendar& operator=(const OpenFarmsCalendar&) = delete;

    // nullptr while none is registered.
    static TCalendar* Current();

private:
    TCalendar* m_previous;
};

}  // namespace verdane
