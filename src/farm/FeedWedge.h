#pragma once

#include "Common/UndoObject.h"
#include "farm/LaterBody.h"

#include <map>

namespace verdane {

struct ClassInfo;

// A plan's day-by-day feed wedge. Not built yet: it holds no days, and stored ones are passed
// over.
class TFeedWedge : public TLaterBody<TUndoObject> {
public:
    static const ClassInfo& Info;
    explicit TFeedWedge(TUndoObject* parent) : TLaterBody<TUndoObject>(parent) {}

    // Holding no days yet, there is nothing to recompute.
    void Touch();

    // The target rotation length in days in force on a day: the latest value set on or before
    // it, 0 before the first. A new wedge holds 50 from day 0. Not stored yet.
    float GetRotation(double day) const;
    void SetRotation(double day, float days);

private:
    std::map<double, float> FRotation{{0.0, 50.0f}};
};

}  // namespace verdane
