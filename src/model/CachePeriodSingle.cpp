/*
 * Picks the cached start, mean or finish number by position and drops the three together; returned
 * pointers lead into this object and last only as long as it does.
 */
#include "model/CachePeriodSingle.h"

namespace verdane {

TCacheSingle* TCachePeriodSingle::GetField(TPeriodPos position) {
    switch (position) {
        case TPeriodPos::ppStart:
            return &FStart;
        case TPeriodPos::ppMean:
            return &FMean;
        case TPeriodPos::ppFinish:
            return &FFinish;
    }
    return nullptr;
}

void TCachePeriodSingle::Touch() {
    FStart.Touch();
    FMean.Touch();
    FFinish.Touch();
}

}  // namespace verdane
