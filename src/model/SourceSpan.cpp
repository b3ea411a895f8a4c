/*
 * Moves a source span that misses the target's into the target's years, end by end, and passes any
 * other through unchanged.
 */
#include "model/SourceSpan.h"

#include "platform/rtl/DateTime.h"

namespace verdane {

namespace {

double inYearOf(double date, double yearSource) {
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    int targetYear = 0, targetMonth = 0, targetDay = 0;
    DecodeDate(yearSource, targetYear, targetMonth, targetDay);
    // EncodeDate needs a day that the target year has, and 29 February may not be one.
    if (month == 2 && day == 29) day = 28;
    return EncodeDate(targetYear, month, day);
}

}  // namespace

SourceSpan SourceSpan::aligned(double targetStart, double targetEnd, double sourceStart,
                               double sourceEnd) {
    if (sourceStart > targetEnd || targetStart > sourceEnd)
        return {inYearOf(sourceStart, targetStart), inYearOf(sourceEnd, targetEnd)};
    return {sourceStart, sourceEnd};
}

}  // namespace verdane
