#pragma once

#include "farm/ChangeTimer.h"

namespace verdane {

class TFarmData;

// The process-wide state of the farm structure, in one place: the process root of open farms,
// the timer factory its roots use, and the read-only second session.

// The process root; nullptr before the first initialisation and after the last finalisation.
TFarmData* FarmData();
// Counted: only the first initialisation creates the process root (and routes ratified undo-log
// entries to its action log), only the last finalisation frees it.
void InitialiseFarmData();
void FinaliseFarmData();

// Holds the process root for a scope (a program's run): initialised here, finalised at the end.
class FarmDataScope {
public:
    FarmDataScope() { InitialiseFarmData(); }
    ~FarmDataScope() { FinaliseFarmData(); }
    FarmDataScope(const FarmDataScope&) = delete;
    FarmDataScope& operator=(const FarmDataScope&) = delete;

    TFarmData& root() const { return *FarmData(); }
};

// The factory of the change timers of roots created from now on; an empty one gives idle timers.
void SetChangeTimerFactory(ChangeTimerFactory factory);
std::unique_ptr<ChangeTimer> MakeChangeTimer();

// Set when the user starts a second session: every farm then answers ReadOnly.
bool ReadOnlySession();
void SetReadOnlySession(bool on);

// Frees the process root whatever the count, forgets the timer factory and clears the
// read-only session (tests).
void ResetOpenFarms();

}  // namespace verdane
