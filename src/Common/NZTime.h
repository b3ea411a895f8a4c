#pragma once

namespace verdane {

// The clock of the cloud service: universal time moved forward by exactly 13 hours, so that
// every stamp it makes shares one fixed offset whatever the computer's time zone.
class TNZTime {
public:
    TNZTime() = delete;
    // A day number with the time as its fraction.
    static double UTC13TimeNow();
};

}  // namespace verdane
