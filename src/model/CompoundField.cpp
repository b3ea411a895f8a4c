/*
 * Keeps a total together with its daily rates at both ends of the period, and carries all three
 * through adding, joining, cutting and scaling. The ends are stored as rate times days, so joins
 * and cuts read them through Daily and multiply by the days that will apply. Both ways of adding a
 * source field meet in addSpan, which touches the ends only when the source's span holds this
 * field's. Lookup and listing go through two free functions that the cover field uses as well.
 */
#include "model/CompoundField.h"

#include "model/SourceSpan.h"
#include "platform/rtl/Strings.h"

#include <string>

namespace verdane {

bool startFinishByName(const TSimpleField& start, const TSimpleField& finish, std::string_view key,
                       std::string& output) {
    // "finish.daily" splits into "finish" and "daily", and the second part is asked of the finish
    // field. A bare "Start" asks with an empty rest. Blanks are not trimmed, so " Start" matches
    // nothing, and a miss leaves output untouched.
    std::string head;
    std::string rest;
    TDataNode::SplitString(key, head, rest);
    const std::string name = UpperCase(head);
    if (name == "START") return start.StringByName(rest, output);
    if (name == "FINISH") return finish.StringByName(rest, output);
    return false;
}

void listStartFinish(const TSimpleField& own, const TSimpleField& start, const TSimpleField& finish,
                     std::ostream& file, std::string_view prefix, std::string_view filter,
                     bool compact) {
    // The qualified call is needed: a virtual one would enter the override that called this
    // function and recurse without end.
    own.TSimpleField::ListAllColumns(file, prefix, filter, compact);
    start.ListAllColumns(file, std::string(prefix) + ".Start", filter, compact);
    finish.ListAllColumns(file, std::string(prefix) + ".Finish", filter, compact);
}

// Both sub-fields hang under this node and ask it for days and dates; they hold its address, which
// stays good because nodes cannot be copied.
TCompoundField::TCompoundField(TDataParent parent, TPeriodPos position)
    : TSimpleField(parent, position),
      FStart(this, TPeriodPos::ppStart),
      FFinish(this, TPeriodPos::ppFinish) {}

float TCompoundField::DailyAt(TPeriodPos position) const {
    switch (position) {
        case TPeriodPos::ppStart:
            return FStart.Daily();
        case TPeriodPos::ppMean:
            return Daily();
        case TPeriodPos::ppFinish:
            return FFinish.Daily();
    }
    return 0.0f;
}

// Equal totals over equal days make a flat line: 50 over 10 days is 5 a day at the start, on
// average and at the finish.
void TCompoundField::SetAllTotals(float total) {
    SetTotal(total);
    FStart.SetTotal(total);
    FFinish.SetTotal(total);
}

// The sub-fields keep a day count of their own once they have one, so a new count must be handed
// to them or their Daily would still divide by the old one.
void TCompoundField::SetDays(float days) {
    TSimpleField::SetDays(days);
    FStart.SetDays(days);
    FFinish.SetDays(days);
}

void TCompoundField::AddFrom(const TDataNode& source) {
    const auto& x = sameKind<TCompoundField>(source);
    const double s = GetStartDate();
    const double e = GetEndDate();
    const double sourceStart = x.GetStartDate();
    addSpan(x, s, e, sourceStart, x.GetEndDate());
}

// No kind check and no walk up the tree: the caller vouches for the kind, and the facts fetch each
// date once for a whole pass.
void TCompoundField::addFromWith(const TCompoundField& source, const TRootFacts& facts,
                                 const TRootFacts& sourceFacts) {
    const double s = facts.StartDate();
    const double e = facts.EndDate();
    const double sourceStart = sourceFacts.StartDate();
    addSpan(source, s, e, sourceStart, sourceFacts.EndDate());
}

void TCompoundField::addSpan(const TCompoundField& x, double s, double e, double sourceStart,
                             double sourceEnd) {
    const SourceSpan span = SourceSpan::aligned(s, e, sourceStart, sourceEnd);
    // With this field from 100 to 110 and an aligned source span from 90 to 130, the ends are read
    // 10 days after the source's start and 20 before its end. A source that does not hold the
    // whole span adds to the total but leaves both ends as they were.
    if (span.contains(s, e))
        addEndsInside(x.FStart.Daily(), x.FFinish.Daily(), s - span.Start, span.End - e,
                      knownDays(), x.knownDays());
    addFrom(x);
}

void TCompoundField::addValuesOver(float total, float start, float finish, float days, double s,
                                   double e, const SourceSpan& span) {
    // The values arrive as totals over days, as the sub-fields store them: a start of 300 over 30
    // days is a rate of 10. Without days the rate is 0 and nothing is divided.
    const auto daily = [days](float value) { return days > 0.0f ? value / days : 0.0f; };
    if (span.contains(s, e))
        addEndsInside(daily(start), daily(finish), s - span.Start, span.End - e, knownDays(), days);
    addFromValue(total, days);
}

void TCompoundField::addEndsInside(float startRate, float finishRate, double before, double after,
                                   double days, double sourceDays) {
    const SpanEnds ends = endsInside(startRate, finishRate, before, after, sourceDays);
    // Rates are multiplied by this field's days, not the source's, to fit what the sub-fields
    // hold: an interpolated rate of 2.5 adds 25 to a field of 10 days. Repeated adds sum up.
    FStart.SetTotal(static_cast<float>(FStart.Total() + days * ends.start));
    FFinish.SetTotal(static_cast<float>(FFinish.Total() + days * ends.finish));
}

void TCompoundField::AddAdjacent(const TDataNode& source, bool isFirst, bool isLast) {
    const auto& x = sameKind<TCompoundField>(source);
    // Restated over the target's days: a start total of 20 over 10 days is a rate of 2 and becomes
    // 60 in a target of 30 days. The target must therefore already have the day count of the
    // joined span. Pieces in the middle change neither end.
    if (isFirst) FStart.SetTotal(GetDays() * x.FStart.Daily());
    if (isLast) FFinish.SetTotal(GetDays() * x.FFinish.Daily());
    TSimpleField::AddAdjacent(x, isFirst, isLast);
}

void TCompoundField::Clear() {
    TSimpleField::Clear();
    FStart.Clear();
    FFinish.Clear();
}

void TCompoundField::CopyFrom(const TDataNode& source) {
    const auto& x = sameKind<TCompoundField>(source);
    TSimpleField::CopyFrom(x);
    // Totals are copied, not rates, so each end's Daily equals the source's only when both fields
    // have the same day count.
    FStart.SetTotal(x.FStart.Total());
    FFinish.SetTotal(x.FFinish.Total());
}

void TCompoundField::CopyScaledFrom(const TDataNode& source, float factor) {
    // A derived kind takes the two-step way, whose virtual CopyFrom and ScaleBy reach its own
    // overrides; the single pass below knows only the parts of this class.
    if (typeid(*this) != typeid(TCompoundField)) return TDataNode::CopyScaledFrom(source, factor);
    copyScaled(sameKind<TCompoundField>(source), factor);
}

void TCompoundField::copyScaled(const TCompoundField& source, float factor) {
    TSimpleField::copyScaled(source, factor);
    FStart.copyScaled(source.FStart, factor);
    FFinish.copyScaled(source.FFinish, factor);
}

void TCompoundField::KeepFirst(float days) {
    // Both rates and the old day count are read before anything is written. Cutting 10 days that
    // run from 2 to 4 a day to the first 4 gives a share of 0.4 and a new finish rate of 2.8,
    // stored as 11.2; the start stays at 2 a day, stored as 8.
    const double startRate = FStart.Daily();
    const double finishRate = FFinish.Daily();
    const double share = divideOrZero(days, GetDays());
    FFinish.SetTotal(static_cast<float>(days * (startRate + share * (finishRate - startRate))));
    FStart.SetTotal(static_cast<float>(days * startRate));
    TSimpleField::KeepFirst(days);
}

void TCompoundField::KeepLast(float days) {
    const double startRate = FStart.Daily();
    const double finishRate = FFinish.Daily();
    const double share = divideOrZero(days, GetDays());
    // The mirror case: the last 4 of those 10 days start at 4 - 0.4 * 2 = 3.2 a day, stored as
    // 12.8, and the finish is stored as 16.
    FStart.SetTotal(static_cast<float>(days * (finishRate - share * (finishRate - startRate))));
    FFinish.SetTotal(static_cast<float>(days * finishRate));
    TSimpleField::KeepLast(days);
}

void TCompoundField::ScaleBy(float factor) {
    TSimpleField::ScaleBy(factor);
    FStart.ScaleBy(factor);
    FFinish.ScaleBy(factor);
}

bool TCompoundField::StringByName(std::string_view key, std::string& output) const {
    // The simple suffixes come first, so they win over the sub-field names. When both lookups
    // miss, output keeps whatever the first one left in it.
    if (TSimpleField::StringByName(key, output)) return true;
    return startFinishByName(FStart, FFinish, key, output);
}

void TCompoundField::ListAllColumns(std::ostream& file, std::string_view prefix,
                                    std::string_view filter, bool compact) const {
    listStartFinish(*this, FStart, FFinish, file, prefix, filter, compact);
}

}  // namespace verdane
