#pragma once

#include <cstdint>

namespace verdane {

class TUndoObject;
// Raises StoredValueError, naming the event, for a stored event date that is not a finite day
// number of the years 1 to 9999, so that nothing read can make the date arithmetic of a later
// step overflow or loop.
void CheckStoredEventDate(double date, const TUndoObject* event);

class TAcquire;
// Raises the file error for a stored acquisition whose number, live weight or its variation is
// negative, or whose condition score or its variation lies outside 0 to 10: what its setters
// refuse.
void CheckStoredAcquisition(const TAcquire& event);

// The date moved by whole years the way that many 12-month steps move it: a 29 February taken
// into another year becomes the 28th and stays there. Years may be negative.
double StepYears(double date, std::int64_t years);

// The least number of 12-month steps forward (or back, when `back`) that brings the date to or
// past the bound; 0 when it is there already.
std::int64_t YearStepsTo(double date, double bound, bool back);

}  // namespace verdane
