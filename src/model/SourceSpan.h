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

// A source's values at its start and finish read off the straight line between them, before and
// after days in from its span's ends, over its sourceDays (as they are for a source of no days):
// what a rate or cover field adds of a source whose span holds the target's.
struct SpanEnds {
    double start;
    double finish;
};
inline SpanEnds endsInside(double start, double finish, double before, double after,
                           double sourceDays) {
    const double rise = finish - start;
    const double startShare = sourceDays == 0.0 ? 0.0 : before / sourceDays * rise;
    const double finishShare = sourceDays == 0.0 ? 0.0 : after / sourceDays * rise;
    return {start + startShare, finish - finishShare};
}

}  // namespace verdane
