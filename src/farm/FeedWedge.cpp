/*
 * Keeps the target rotation length as a step function of the day, storing an entry only where the
 * value changes.
 */
#include "farm/FeedWedge.h"

#include "Common/ClassRegistry.h"

#include <iterator>

namespace verdane {

const ClassInfo& TFeedWedge::Info = RegisterClass<TFeedWedge>("TFeedWedge");

void TFeedWedge::Touch() {}

float TFeedWedge::GetRotation(double day) const {
    // Finds the first entry after the day, so the one before it is in force. With 50 from day 0
    // and 30 from day 100, day 99.5 gives 50 and day 100 gives 30.
    auto after = FRotation.upper_bound(day);
    return after == FRotation.begin() ? 0.0f : std::prev(after)->second;
}

void TFeedWedge::SetRotation(double day, float days) {
    FRotation[day] = days;
    // A value equal to the one before it adds nothing.
    float previous = 0.0f;
    // With 50, 30 and 50 from days 0, 100 and 200, setting day 100 to 50 leaves only day 0. The
    // first entry always stays, even when it is 0.
    for (auto it = FRotation.begin(); it != FRotation.end();) {
        if (it != FRotation.begin() && it->second == previous) {
            it = FRotation.erase(it);
            continue;
        }
        previous = it->second;
        ++it;
    }
}

}  // namespace verdane
