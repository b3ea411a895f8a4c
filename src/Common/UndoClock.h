#pragma once

namespace verdane {

// The moments stamped on value histories and undo-log entries: the local clock as a day number,
// forced to increase strictly, so that an entry stamped after a change is always later than it
// even within one clock tick.
double UndoNow();

// Forgets the last moment handed out, so that a test may set the clock back.
void ResetUndoClock();

// Five minutes as a fraction of a day: history older than this is purged at each snapshot.
inline constexpr double UndoHistoryLifetime = 0.003472222222222222;

}  // namespace verdane
