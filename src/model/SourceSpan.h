#pragma once

namespace verdane {

// The span of a source node summed into a target (AddFrom of the rate and cover fields).
struct SourceSpan {
    double Start;
    double End;

    // The source span as the target sees it: when the spans do not overlap (farms shifted by
    // years in the all-farms view), the start takes the target start's year and the end the
    // target end's year, month and day kept, and 29 February becoming 28 February.
    static SourceSpan aligned(double targetStart, double targetEnd, double sourceStart,
                              double sourceEnd);
    bool contains(double start, double end) const { return Start <= start && end <= End; }
};

}  // namespace verdane
